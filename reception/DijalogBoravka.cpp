/*
 * Builds a stay dialog's pages from captioned edits, each filed under the column it shows, and
 * moves a whole row between those edits and the caller. A derived dialog asks Grupa for a group
 * and passes it to Tekst, Popis, Datum or Zastavica, which put the new edit into polja_;
 * PrikaziRed and Red then walk that map and tell the kind of edit by its class. Edits must
 * therefore exist before a row is shown. PrikaziRed also keeps the row in red_, from which Red
 * starts. The first showing runs FormShow, and done puts the main window's title back.
 */
#include "reception/DijalogBoravka.h"

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace reception {

namespace {

// Brings a key to one form, so that "{AB12}" and "ab12" are equal. Popis stores its keys this way
// and PrikaziRed searches with the same form; both sides must keep using it or the search misses.
QString kljuc(const QString& id) {
    return id.trimmed().remove(QLatin1Char('{')).remove(QLatin1Char('}')).toLower();
}

// A time box the receptionist types a whole time into ("1400" is 14:00) however she comes into it:
// a click that brings the focus selects the hours, as the Tab key does, so that the typed digits
// replace the time shown instead of being refused behind it.
class PoljeVremena : public QTimeEdit {
public:
    // Mouse events go to the inner line edit, not to the time box itself, so they can be seen only
    // through a filter on it.
    explicit PoljeVremena(QWidget* owner) : QTimeEdit(owner) {
        setDisplayFormat(QStringLiteral("HH:mm"));
        lineEdit()->installEventFilter(this);
    }

protected:
    // Only a focus gained by mouse arms the selection in eventFilter; a focus gained any other way
    // keeps Qt's own behaviour.
    void focusInEvent(QFocusEvent* e) override {
        QTimeEdit::focusInEvent(e);
        klikomUsla_ = e->reason() == Qt::MouseFocusReason;
    }
    // Acts on the release because the press still places the cursor and would undo a selection
    // made earlier. The flag is cleared at once, so a later click in the box that already has the
    // focus can pick the minutes. The event is still passed on.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == lineEdit() && e->type() == QEvent::MouseButtonRelease && klikomUsla_) {
            klikomUsla_ = false;
            setCurrentSection(QDateTimeEdit::HourSection);
            setSelectedSection(QDateTimeEdit::HourSection);
        }
        return QTimeEdit::eventFilter(o, e);
    }

private:
    bool klikomUsla_ = false;
};

// A list the receptionist chooses from by typing: the whole text typed so far (a pause of a second
// begins a new one) chooses the first entry beginning with it, whatever its case; a text no entry
// begins with leaves the entry chosen as it was. "Soba 101" chooses "Soba 101", never another room
// that merely has the same last key. A space that begins a text opens the list, as it always does.
class PopisPretrage : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    // Printable keys build up the search text, Backspace shortens it, and the remaining keys, such
    // as arrows and Enter, go to the combo box unchanged.
    void keyPressEvent(QKeyEvent* e) override {
        const QString znak = e->text();
        // Shift is not among the excluded modifiers, so capitals count as typing, while shortcuts
        // with Ctrl, Alt or Meta do not.
        const bool tipka = !znak.isEmpty() && znak.at(0).isPrint() &&
                           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // The timer is invalid until the first typed key, so that key begins a new text.
        const bool nastavak = zadnjaTipka_.isValid() && zadnjaTipka_.elapsed() <= stanka();
        if (!nastavak)
            upisano_.clear();
        // Restarts the pause as a typed key does. When the last character goes, odaberi does
        // nothing and the chosen entry stays.
        if (e->key() == Qt::Key_Backspace && nastavak && !upisano_.isEmpty()) {
            upisano_.chop(1);
            zadnjaTipka_.start();
            odaberi();
            e->accept();
            return;
        }
        if (!tipka || (znak == QStringLiteral(" ") && upisano_.isEmpty())) {
            QComboBox::keyPressEvent(e);
            return;
        }
        upisano_ += znak;
        zadnjaTipka_.start();
        odaberi();
        e->accept();
    }

private:
    // The pause is at least one second, and longer when the system's own keyboard input interval
    // is longer.
    static qint64 stanka() { return qMax<qint64>(QApplication::keyboardInputInterval(), 1000); }
    void odaberi() {
        if (upisano_.isEmpty())
            return;
        // Without the case-sensitive flag the match ignores case, and the first hit in list order
        // wins. With "Soba 101" and "Soba 102" listed, "so" chooses the first and going on to
        // "soba 102" moves to the second.
        const int i = findText(upisano_, Qt::MatchStartsWith);
        if (i >= 0)
            setCurrentIndex(i);
    }
    QString upisano_;
    QElapsedTimer zadnjaTipka_;
};

} // namespace

// Leaves pcUnos without pages; they appear as Grupa is called. Confirming only calls the derived
// dialog's btnPotvrdiClick under Guard, so closing after a successful confirmation is up to that
// method, while cancelling closes here.
TDijalogBoravka::TDijalogBoravka(QWidget* owner, ado::TADOConnection& conn, const QString& naslov)
    : TModalDialog(owner), conn_(conn) {
    setWindowTitle(naslov);
    auto* glavni = new QVBoxLayout(this);
    pcUnos = new QTabWidget(this);
    glavni->addWidget(pcUnos);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    dno->addWidget(btnOdustani);
    dno->addWidget(btnPotvrdi);
    glavni->addLayout(dno);
    framework::On(btnPotvrdi, &QPushButton::clicked, this,
                  [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
}

// Returns the same form layout for the same page and title, so edits can be added to a group in
// several calls. The page is made when its first group is asked for, which makes the order of
// first calls the order of the tabs.
QFormLayout* TDijalogBoravka::Grupa(const QString& stranica, const QString& naslov) {
    // The page is part of the key, so two pages may each have a group with the same title.
    const QString k = stranica + QLatin1Char('|') + naslov;
    if (QFormLayout* g = grupe_.value(k))
        return g;
    QWidget* s = stranice_.value(stranica);
    if (!s) {
        s = new QWidget(pcUnos);
        new QVBoxLayout(s);
        pcUnos->addTab(s, stranica);
        stranice_.insert(stranica, s);
    }
    auto* box = new QGroupBox(naslov, s);
    auto* f = new QFormLayout(box);
    // The cast holds because the pages in stranice_ are made only above, with a QVBoxLayout.
    static_cast<QVBoxLayout*>(s->layout())->addWidget(box);
    grupe_.insert(k, f);
    return f;
}

// The validator does more than limit typing: Red and PrikaziRed take an edit with a validator for
// a number and convert its separators. A text edit given a validator would lose its dots in Red.
QLineEdit* TDijalogBoravka::Tekst(QFormLayout* g, const QString& natpis, const QString& stupac, bool broj) {
    auto* e = new QLineEdit(g->parentWidget());
    e->setObjectName(QStringLiteral("edt") + stupac);
    if (broj) {
        e->setAlignment(Qt::AlignRight);
        e->setValidator(new QDoubleValidator(-1e12, 1e12, 4, e));
    }
    g->addRow(natpis, e);
    polja_.insert(stupac, e);
    return e;
}

// The query must give the key in its first column and the shown text in its second. With an empty
// query the caller fills the list itself; entries added without a key are then saved by their
// text.
QComboBox* TDijalogBoravka::Popis(QFormLayout* g, const QString& natpis, const QString& stupac,
                                  const QString& sql) {
    auto* cb = new PopisPretrage(g->parentWidget());
    cb->setObjectName(QStringLiteral("cb") + stupac);
    // The blank entry has to stay at index 0: it means no choice, and PrikaziRed falls back to it.
    cb->addItem(QString(), QString());
    if (!sql.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            cb->addItem(q.Fields(1).AsString(), kljuc(q.Fields(0).AsString()));
    }
    g->addRow(natpis, cb);
    polja_.insert(stupac, cb);
    return cb;
}

// Puts the date and, if asked for, a time box and a flag on one form row. Passing null for vrijeme
// or zastavica leaves that part out; otherwise the new widget is handed back through the pointer.
framework::TKWDateEdit* TDijalogBoravka::Datum(QFormLayout* g, const QString& natpis, const QString& stupac,
                                               QTimeEdit** vrijeme, QCheckBox** zastavica,
                                               const QString& natpisZastavice,
                                               const QString& stupacZastavice) {
    auto* red = new QWidget(g->parentWidget());
    auto* l = new QHBoxLayout(red);
    l->setContentsMargins(0, 0, 0, 0);
    auto* d = new framework::TKWDateEdit(red);
    d->setObjectName(QStringLiteral("de") + stupac);
    l->addWidget(d);
    polja_.insert(stupac, d);
    if (vrijeme) {
        *vrijeme = new PoljeVremena(red);
        auto* sada = new QPushButton(QStringLiteral("<"), red);
        sada->setMaximumWidth(30);
        // The handler captures the widget itself, since vrijeme points to the caller's variable
        // and may be gone when the button is clicked.
        QTimeEdit* t = *vrijeme;
        framework::On(sada, &QPushButton::clicked, this, [t] { t->setTime(QTime::currentTime()); });
        l->addWidget(t);
        l->addWidget(sada);
        // Filed under the date's column and not in polja_, because date and time together make one
        // value in the row.
        vremena_.insert(stupac, t);
    }
    if (zastavica) {
        *zastavica = new QCheckBox(natpisZastavice, red);
        (*zastavica)->setObjectName(QStringLiteral("chk") + stupacZastavice);
        l->addWidget(*zastavica);
        // The flag is a column of its own, read and filled independently of the date beside it.
        polja_.insert(stupacZastavice, *zastavica);
    }
    l->addStretch();
    g->addRow(natpis, red);
    return d;
}

QCheckBox* TDijalogBoravka::Zastavica(QFormLayout* g, const QString& natpis, const QString& stupac) {
    auto* c = new QCheckBox(g->parentWidget());
    c->setObjectName(QStringLiteral("chk") + stupac);
    g->addRow(natpis, c);
    polja_.insert(stupac, c);
    return c;
}

RedPrijave TDijalogBoravka::Red() const {
    // Starting from the row last shown carries along columns that have no edit, such as keys,
    // which would otherwise be missing from the result.
    RedPrijave r = red_;
    for (auto it = polja_.cbegin(); it != polja_.cend(); ++it) {
        const QString& s = it.key();
        // A date edit is a line edit too: it is asked first.
        if (auto* d = qobject_cast<framework::TKWDateEdit*>(it.value())) {
            const QVariant v = d->Date();
            if (v.isNull()) {
                r[s] = QVariant();
            } else {
                const QTimeEdit* t = vremena_.value(s);
                // A date without a time box is given midnight.
                r[s] = QDateTime(v.toDate(), t ? t->time() : QTime(0, 0));
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            QString t = e->text().trimmed();
            // Turns Croatian notation into a plain decimal: "1.234,50" becomes "1234.50". The dots
            // must go first, or the new decimal point would be removed with them.
            if (e->validator())
                t.replace(QLatin1Char('.'), QString()).replace(QLatin1Char(','), QLatin1Char('.'));
            r[s] = t.isEmpty() ? QVariant() : QVariant(t);
        } else if (auto* cb = qobject_cast<QComboBox*>(it.value())) {
            // A list of keys gives the key; a list of texts (the sex) its text.
            const QString k = cb->currentData().toString();
            const QString t = cb->currentText().trimmed();
            // The blank entry has neither key nor text and gives null.
            r[s] = !k.isEmpty() ? QVariant(k) : t.isEmpty() ? QVariant() : QVariant(t);
        } else if (auto* c = qobject_cast<QCheckBox*>(it.value())) {
            // Gives 1 or 0, so a column that was null comes back as 0 when its box is not ticked.
            r[s] = c->isChecked() ? 1 : 0;
        }
    }
    return r;
}

// Fills the edits bound so far; a column missing from the row clears its edit. The row is kept
// first, for Red to build on.
void TDijalogBoravka::PrikaziRed(const RedPrijave& r) {
    red_ = r;
    for (auto it = polja_.cbegin(); it != polja_.cend(); ++it) {
        const QVariant v = r.value(it.key());
        if (auto* d = qobject_cast<framework::TKWDateEdit*>(it.value())) {
            // A plain date has no time of its own and is taken at the start of its day.
            const QDateTime t = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            d->SetDate(t.isValid() ? QVariant(t.date()) : QVariant());
            if (QTimeEdit* te = vremena_.value(it.key()))
                te->setTime(t.isValid() ? t.time() : QTime(0, 0));
        } else if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            // Writes the notation that Red reads back: 1234.5 is shown as "1.234,50". A null goes
            // the other way and leaves the edit empty rather than showing 0,00.
            if (e->validator() && !v.isNull())
                e->setText(QLocale(QLocale::Croatian).toString(v.toDouble(), 'f', 2));
            else
                e->setText(v.toString());
        } else if (auto* cb = qobject_cast<QComboBox*>(it.value())) {
            // Looks for the value as a key first, then as an entry's text, which serves lists
            // without keys, and otherwise chooses the blank entry.
            const int i = cb->findData(kljuc(v.toString()));
            if (i >= 0)
                cb->setCurrentIndex(i);
            else if (cb->findText(v.toString()) >= 0)
                cb->setCurrentIndex(cb->findText(v.toString()));
            else
                cb->setCurrentIndex(0);
        } else if (auto* c = qobject_cast<QCheckBox*>(it.value())) {
            c->setChecked(!v.isNull() && v.toInt() != 0);
        }
    }
}

// Switches the page before setting the focus, since an edit on a hidden page cannot take it. A
// column without an edit still gets its page shown.
void TDijalogBoravka::FokusNa(const QString& stranica, const QString& stupac) {
    if (QWidget* s = stranice_.value(stranica.startsWith(QLatin1Char('&')) ? stranica : QString()))
        pcUnos->setCurrentWidget(s);
    // Compares without the "&" of the shortcut letter, so the caller may give the page's name with
    // or without it.
    for (auto it = stranice_.cbegin(); it != stranice_.cend(); ++it)
        if (QString(it.key()).remove(QLatin1Char('&')) == QString(stranica).remove(QLatin1Char('&')))
            pcUnos->setCurrentWidget(it.value());
    if (QWidget* p = polja_.value(stupac))
        p->setFocus();
}

// A dialog can be shown more than once, but the title is taken and FormShow run only the first
// time. The title is read before FormShow, so a title set there is not the one restored. FormShow
// cannot be called from the constructor, where the derived override is not yet in effect.
void TDijalogBoravka::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    if (prikazano_)
        return;
    prikazano_ = true;
    if (QWidget* glavni =
            framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr)
        CaptionPozivneForme = glavni->windowTitle();
    framework::Guard([this] { FormShow(); });
}

// Confirming, cancelling and Escape all end in done, so the title is restored here and not in the
// button handlers. It is null until the first showing, and a dialog closed before that leaves the
// main window alone.
void TDijalogBoravka::done(int r) {
    if (QWidget* glavni =
            framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr)
        if (!CaptionPozivneForme.isNull())
            glavni->setWindowTitle(CaptionPozivneForme);
    TModalDialog::done(r);
}

} // namespace reception
