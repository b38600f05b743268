/*
 * Helpers shared by the forms, each working only on what it is given. They move the focus and send
 * keys, compare record keys, turn the error texts of a failed save into messages, take table names
 * out of SQL text, and build rows of buttons. For a save error the column name is cut from the
 * text by StupacIzGreske and matched to a control by KontrolaPolja, or to a grid column, so that
 * the user lands where input is missing.
 */
#include "framework/FormHelpers.h"

#include "platform/rtl/SqlLiteral.h"

#include "framework/Cursor.h"
#include "framework/Poruke.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUuid>

namespace framework {

void FokusirajPrvuKontrolu(QWidget* container) {
    if (!container)
        return;
    try {
        // A page control's own tab headers are not controls of its pages.
        if (auto* pages = qobject_cast<QTabWidget*>(container)) {
            // Only the page in front is searched; with no page the nested call gets null and
            // returns.
            FokusirajPrvuKontrolu(pages->currentWidget());
            return;
        }
        QWidget* w = container->nextInFocusChain();
        // The focus chain is a ring that also runs through widgets outside the container, hence
        // the isAncestorOf test and the stop on coming round to the start.
        while (w && w != container) {
            // isVisibleTo asks whether the widget would show if the container did, so this also
            // works before the form is on screen.
            if (container->isAncestorOf(w) && w->isVisibleTo(container) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QTabBar*>(w)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
            w = w->nextInFocusChain();
        }
    } catch (...) {
    }
}

void PosaljiTipku(int key, Qt::KeyboardModifiers shift, const QString& text) {
    // The key is sent once control is back in the event loop, after the handler that asked for it
    // has ended. The target is therefore whatever has the focus then, not at the time of the call.
    QTimer::singleShot(0, qApp, [key, shift, text] {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, key, shift, text);
        QApplication::sendEvent(target, &press);
        // The press may have moved the focus or closed the window, so the focus is asked for
        // again: the release goes to the new widget, or nowhere if there is none.
        if (QWidget* after = QApplication::focusWidget()) {
            QKeyEvent release(QEvent::KeyRelease, key, shift, text);
            QApplication::sendEvent(after, &release);
        }
    });
}

QString NoviGUID() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// Brings keys to one form for comparing. Where normalizeGuid gives nothing, the key is taken as
// plain text, trimmed and in capitals: " ab1 " becomes "AB1".
QString NormaliziraniKljuc(const QString& kljuc) {
    const QString guid = ado::text::normalizeGuid(kljuc.trimmed());
    return guid.isEmpty() ? kljuc.trimmed().toUpper() : guid;
}

bool IstiKljuc(const QString& a, const QString& b) {
    return NormaliziraniKljuc(a) == NormaliziraniKljuc(b);
}

int IndeksKljuca(const QComboBox* c, const QString& kljuc, int uloga) {
    const QString n = NormaliziraniKljuc(kljuc);
    // An empty key finds nothing, not even an item whose own data is empty.
    if (!c || n.isEmpty())
        return -1;
    for (int i = 0; i < c->count(); ++i)
        if (NormaliziraniKljuc(c->itemData(i, uloga).toString()) == n)
            return i;
    return -1;
}

// Finds the first control under the form that is bound to the column. A lookup control is bound to
// the lookup field, while an error names the key column behind it, so KeyFields is compared as
// well. It is compared as a whole, so a lookup with several key fields doesn't match one of them.
QWidget* KontrolaPolja(QWidget* form, ado::TDataSet* dataSet, const QString& column, bool skipReadOnly) {
    if (!form)
        return nullptr;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        auto* aware = dynamic_cast<TDataAware*>(w);
        if (!aware || aware->BoundDataSet() != dataSet)
            continue;
        if (skipReadOnly && aware->BoundReadOnly())
            continue;
        const QString name = aware->BoundFieldName();
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return w;
        ado::TField* f = dataSet ? dataSet->FindField(name) : nullptr;
        if (f && f->Lookup() && f->KeyFields.compare(column, Qt::CaseInsensitive) == 0)
            return w;
    }
    return nullptr;
}

// Gives the text between the first two apostrophes: in "Field 'Naziv'" they stand at 6 and 12, so
// five characters from 7 are taken, "Naziv". With fewer than two apostrophes the result is empty.
QString StupacIzGreske(const QString& errorText) {
    const int a = errorText.indexOf('\'');
    if (a < 0)
        return {};
    const int b = errorText.indexOf('\'', a + 1);
    return b < 0 ? QString() : errorText.mid(a + 1, b - a - 1);
}

// True means the user has been told; false means the text was not recognised and the caller still
// has to report it. The errors are told apart by their wording, so the ado::kTekst constants must
// match what the data layer puts at the start of its messages.
bool ObradiGreskuSpremanja(QWidget* panel, ado::TDataSet* query, const QString& errorText) {
    // Ends the hourglass first, so that it doesn't stay on over the message box.
    NormalCursor();
    const QString neispravan = QString::fromUtf8(ado::kTekstNeispravanPodatak);
    const QString dupli = QString::fromUtf8(ado::kTekstDupliKljuc);
    if (errorText.startsWith(neispravan) || errorText.contains(QLatin1String("Non-nullable")) ||
        errorText.startsWith(dupli)) {
        if (errorText.startsWith(neispravan))
            ShowMessage(QStringLiteral("Niste ispravno upisali podatke."));
        else if (errorText.contains(QLatin1String("Non-nullable")))
            ShowMessage(QStringLiteral("Niste upisali sve potrebne podatke."));
        else
            ErrorBox(QStringLiteral("Taj podatak već postoji."));
        FokusirajPrvuKontrolu(panel);
        return true;
    }
    if (errorText.startsWith(QString::fromUtf8(ado::kTekstObavezanPodatak))) {
        const QString column = StupacIzGreske(errorText);
        QString label = column;
        // Read-only controls are passed over because the user couldn't fill them in. Without a
        // panel or a match, the message shows the raw column name.
        if (QWidget* w = KontrolaPolja(panel ? panel->window() : nullptr, query, column, true)) {
            w->setFocus();
            // The control can't be reached, for instance on a page not in front; its object name
            // tells which one it is.
            if (!w->hasFocus() && !w->isVisible())
                ShowMessage(QStringLiteral("Nije moguće fokusirati ") + w->objectName());
            // The cast can't fail, as KontrolaPolja returns only widgets that passed it. The label
            // comes from the field the control is bound to, so for a lookup it is the lookup's
            // label and not the key column's.
            auto* aware = dynamic_cast<TDataAware*>(w);
            if (ado::TField* f = query->FindField(aware->BoundFieldName()))
                label = f->DisplayLabel();
        }
        ErrorBox(QStringLiteral("Nije upisan traženi podatak.\r\n[") + label + ']');
        return true;
    }
    return false;
}

// The grid's counterpart of ObradiGreskuSpremanja, with the same meaning of the result. Instead of
// focusing a control it selects the column in the grid.
bool ObradiGreskuSpremanjaGrida(TDBGrid* grid, const QString& errorText) {
    NormalCursor();
    if (errorText.startsWith(QString::fromUtf8(ado::kTekstNeispravanPodatak))) {
        ShowMessage(QStringLiteral("Niste ispravno upisali podatke."));
        return true;
    }
    if (errorText.startsWith(QString::fromUtf8(ado::kTekstDupliKljuc))) {
        ErrorBox(QStringLiteral("Taj podatak već postoji."));
        return true;
    }
    if (errorText.contains(QLatin1String("NON-NULLABLE"), Qt::CaseInsensitive)) {
        ErrorBox(QStringLiteral("Niste upisali obavezan podatak."));
        return true;
    }
    if (errorText.startsWith(QString::fromUtf8(ado::kTekstObavezanPodatak))) {
        const QString column = StupacIzGreske(errorText);
        QString label = column;
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            ado::TField* f = grid->ColumnField(c);
            if (!f)
                continue;
            // As in KontrolaPolja, a missing key column is matched to the lookup column that fills
            // it.
            if (f->FieldName().compare(column, Qt::CaseInsensitive) == 0 ||
                (f->Lookup() && f->KeyFields.compare(column, Qt::CaseInsensitive) == 0)) {
                grid->SetSelectedIndex(c);
                label = f->DisplayLabel();
                break;
            }
        }
        ShowMessage(QStringLiteral("Niste upisali: ") + label);
        return true;
    }
    return false;
}

// True when the current row holds nothing in the grid's columns: each is null, zero or an empty
// text. A row of 0 and "" gives true, and the first 5 or "a" ends the search with false. Columns
// without a field are not counted.
bool ProvjeriObaveznaPoljaGrida(TDBGrid* grid) {
    for (int c = 0; c < grid->ColumnCount(); ++c) {
        ado::TField* f = grid->ColumnField(c);
        if (!f || f->IsNull())
            continue;
        switch (f->DataType()) {
        case ado::ftSmallint:
        case ado::ftInteger:
        case ado::ftLargeint:
        case ado::ftFloat:
        case ado::ftCurrency:
        case ado::ftBCD:
            if (f->AsFloat() != 0)
                return false;
            break;
        case ado::ftString:
        case ado::ftMemo:
        case ado::ftGuid:
            if (!f->AsString().isEmpty())
                return false;
            break;
        default:
            // For the other types, a date or a boolean say, being not null is enough to count as
            // content, even if the boolean is false.
            return false;
        }
    }
    return true;
}

// Collects the first field of each row. The data set must be open, and its cursor is left at the
// end, not put back.
QStringList NapuniListuIzSkupa(ado::TDataSet* dataSet, bool emptyFirst) {
    QStringList list;
    if (emptyFirst)
        list << QString();
    // Keeps bound controls from following the cursor through the rows. It has to be paired with
    // EnableControls on both ways out, hence the catch that rethrows.
    dataSet->DisableControls();
    try {
        dataSet->First();
        while (!dataSet->Eof()) {
            list << dataSet->Fields(0).AsString();
            dataSet->Next();
        }
    } catch (...) {
        dataSet->EnableControls();
        throw;
    }
    dataSet->EnableControls();
    return list;
}

// Gives the word after the first FROM, which must be in capitals. Line breaks and runs of blanks
// are first made single blanks, so that the name ends at a blank. In "SELECT * FROM Roba WHERE x"
// FROM stands at 9, the rest from 14 is "Roba WHERE x", and the result is "Roba".
QString TablicaIzSQL(const QString& sql) {
    QString s = sql;
    s.remove('\t');
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace('\n', ' ');
    while (s.contains(QLatin1String("  ")))
        s.replace(QLatin1String("  "), QLatin1String(" "));
    const int p = s.indexOf(QLatin1String("FROM"));
    if (p < 0)
        return {};
    const QString rest = s.mid(p + 5);
    const int blank = rest.indexOf(' ');
    return blank < 0 ? rest : rest.left(blank);
}

// After a change made through mainQuery, reloads the other data set if its SQL mentions the same
// table. This is a plain search for the name, with case counted, so "Roba" is also found inside
// "RobaGrupa".
void OsvjeziUpitZaTablicu(ado::TDataSet* mainQuery, ado::TDataSet* other, bool ignoreErrors) {
    const QString table = TablicaIzSQL(ado::registry::sqlTextOf(mainQuery));
    if (table.isEmpty() || !other->Active())
        return;
    if (!ado::registry::sqlTextOf(other).contains(table))
        return;
    try {
        if (auto* q = dynamic_cast<ado::TCustomADODataSet*>(other))
            q->Requery();
        else
            other->Refresh();
    } catch (...) {
        if (!ignoreErrors)
            throw;
    }
}

QString TablicaStavkeIzSQL(const QString& sql) {
    QString t = sql;
    int p = t.indexOf(QLatin1String("SELECT"));
    if (p >= 0)
        t = t.mid(p + 7);
    // Passes over subqueries in the column list: as long as a SELECT comes before the next FROM,
    // that FROM belongs to the subquery. From "a, (SELECT b FROM X) c FROM Y" one round leaves "X)
    // c FROM Y"; no SELECT is left, so the FROM found next is the outer one and the result is "Y".
    // Each round shortens t, so the loop ends.
    for (;;) {
        const int sel = t.indexOf(QLatin1String("SELECT"));
        const int from = t.indexOf(QLatin1String("FROM"));
        if (sel < 0 || from < 0 || sel > from)
            break;
        t = t.mid(from + 5);
    }
    p = t.indexOf(QLatin1String("FROM"));
    if (p >= 0)
        t = t.mid(p + 5);
    // The codes from '0' to 'z' take in digits, letters, the underscore and square brackets. A
    // blank, comma, parenthesis or dot ends the name, so "dbo.Roba" gives "dbo".
    auto inRange = [](QChar c) { return c.unicode() >= 48 && c.unicode() <= 122; };
    int i = 0;
    while (i < t.size() && !inRange(t[i]))
        ++i;
    int j = i;
    while (j < t.size() && inRange(t[j]))
        ++j;
    return t.mid(i, j - i);
}

QString NaslovSVrstom(const QString& caption, const QString& naziv) {
    const int p = caption.indexOf(':');
    if (p < 0)
        return caption + QStringLiteral(": ") + naziv;
    // Keeps the colon and the one character after it, the blank this function itself writes, so
    // repeated calls replace the name instead of adding to it: "Artikli: A" has its colon at 7,
    // left(9) is "Artikli: ", and the new name follows.
    return caption.left(p + 2) + naziv;
}

// Makes the lookup and date controls bound to this data set show their field again; other controls
// are left alone.
void PrikaziTekstovePolja(QWidget* form, ado::TDataSet& d) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        auto* aware = dynamic_cast<TDataAware*>(w);
        if (!aware || aware->BoundDataSet() != &d)
            continue;
        auto* lookup = qobject_cast<TKWLookupEdit*>(w);
        auto* date = qobject_cast<TKWDateEdit*>(w);
        if (!lookup && !date)
            continue;
        if (lookup)
            lookup->PrikaziPolje();
        else
            date->PrikaziPolje();
    }
}

// Each new button is stored through the pointer given with its caption. The buttons share the
// group as parent, which makes them exclusive in Qt; none is checked here, and placing the group
// is up to the caller.
QGroupBox* GrupaIzbora(QWidget* parent, const QString& naslov,
                       std::initializer_list<std::pair<QRadioButton**, QString>> izbori) {
    auto* group = new QGroupBox(naslov, parent);
    auto* layout = new QVBoxLayout(group);
    for (const auto& [button, caption] : izbori) {
        *button = new QRadioButton(caption, group);
        layout->addWidget(*button);
    }
    return group;
}

// Only the closing button is connected, to reject(). The confirming one is returned for the caller
// to connect, since what it does differs by dialog.
QPushButton* DodajPotvrdiZatvori(QDialog* dialog, QBoxLayout* layout, const QString& zatvori) {
    auto* buttons = new QHBoxLayout;
    auto* btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), dialog);
    auto* btnZatvori = new QPushButton(zatvori, dialog);
    buttons->addWidget(btnPotvrdi);
    buttons->addWidget(btnZatvori);
    layout->addLayout(buttons);
    QObject::connect(btnZatvori, &QPushButton::clicked, dialog, &QDialog::reject);
    return btnPotvrdi;
}

// Like DodajPotvrdiZatvori, but for a window that need not be a QDialog, so it is closed with
// close() instead of reject(). The first button of the pair is not connected here.
std::pair<QPushButton*, QPushButton*> DodajPrikaziZatvori(QWidget* prozor, QBoxLayout* stupac,
                                                          const QString& potvrdi, const QString& zatvori) {
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    auto* prikazi = new QPushButton(potvrdi, prozor);
    prikazi->setObjectName(QStringLiteral("btnPrikazi"));
    prikazi->setDefault(true);
    auto* zatvoriGumb = new QPushButton(zatvori, prozor);
    zatvoriGumb->setObjectName(QStringLiteral("btnZatvori"));
    gumbi->addWidget(prikazi);
    gumbi->addWidget(zatvoriGumb);
    stupac->addLayout(gumbi);
    QObject::connect(zatvoriGumb, &QPushButton::clicked, prozor, [prozor] { prozor->close(); });
    return {prikazi, zatvoriGumb};
}

} // namespace framework
