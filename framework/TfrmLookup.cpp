/*
 * Specialises the base pick list for the kind of list named in LookupModul, which is read again at
 * each event, so it must stay unchanged while the form is open. Showing the form fixes its size
 * and font, remembers the main window's title and lets the base save the query's filter before a
 * partner filter goes on. Key handlers then move, filter or search that query through the base
 * helpers. Accepting writes the key and name to the caller's targets first and then closes through
 * done, which puts the title back and leaves the filter and row to the base.
 */
#include "framework/TfrmLookup.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "platform/ado/TDataSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace framework {

QString LookupModul;
QString LookupPoslovniPartnerID;
rtl::Hook<void(const QString&, QWidget*)> TfrmLookup::OtvoriRegistar{"TfrmLookup::OtvoriRegistar"};

namespace {
// The scale of the first lookup shown while the screen scale is set; later ones take it.
struct Skaliranje {
    bool obavljeno = false;
    QSize velicina;
    int font = 0;
};
Skaliranje& skaliranje() {
    static Skaliranje s;
    return s;
}
QWidget* glavniProzor() {
    return shellHooks().GlavniProzor();
}
} // namespace

TfrmLookup::TfrmLookup(QWidget* owner) : TfrmLookupForm(owner) {
    setWindowTitle(QStringLiteral("[frm] Traži"));
    prilagodiStupce_ = false;
    // This caption lasts until the first PostaviFilter call rewrites it; the base click handler
    // takes any text but "&Daj sve" as a request to filter.
    btnFiltriraj->setText(QStringLiteral("F6 &Filtriraj"));
    btnDodaj = new QPushButton(QStringLiteral("&Dodaj"), this);
    btnDodaj->setAutoDefault(false);
    pnlDodatno = new QWidget(this);
    cbSviPoslovniPartneri = new QCheckBox(QStringLiteral("Svi poslovni partneri"), pnlDodatno);
    pnlDodatno->hide();
    // The cast relies on the base constructor having installed a QGridLayout; its widgets fill
    // rows 0 to 2, so row 3 is free.
    auto* g = static_cast<QGridLayout*>(layout());
    g->addWidget(pnlDodatno, 3, 0, 1, 4);
    g->addWidget(btnDodaj, 3, 5);
    On(btnDodaj, &QPushButton::clicked, this, [this] { btnDodajClick(); });
    On(cbSviPoslovniPartneri, &QCheckBox::clicked, this, [this] { cbSviPoslovniPartneriClick(); });
}

QString TfrmLookup::KreirajKPDTekuciFilter(const QString& text) {
    if (text.trimmed().isEmpty())
        return {};
    // The text stays one phrase, unlike in KreirajTekuciFilter: "drvo bor" gives Naziv LIKE '%drvo
    // bor%', not a condition per word.
    return QStringLiteral("Naziv LIKE ") + QuotedStr('%' + text + '%');
}

QString TfrmLookup::filterPartnera() const {
    return QStringLiteral("PoslovniPartnerID = ") + QuotedStr(LookupPoslovniPartnerID) + ' ';
}

void TfrmLookup::FormShow() {
    const int skala = shellHooks().SkalaEkrana();
    if (windowTitle() != QLatin1String("POS: Izbor artikla - robe/usluge") && skala > 0) {
        Skaliranje& s = skaliranje();
        if (!s.obavljeno) {
            // At a scale of 125, a 10 point font becomes 12.5 and a width of 850 becomes 1062 or
            // 1063.
            QFont f = font();
            f.setPointSizeF(f.pointSizeF() * skala / 100.0);
            setFont(f);
            resize(size() * skala / 100);
            s = {true, size(), f.pointSize()};
        } else {
            QFont f = font();
            f.setPointSize(s.font);
            setFont(f);
            resize(s.velicina);
        }
    }
    if (QWidget* main = glavniProzor(); main && main != this)
        CaptionPozivneForme = main->windowTitle();
    // The base FormShow stretches the form almost to the screen, so the size is kept here and put
    // back after it.
    const QSize size = this->size();
    TfrmLookupForm::FormShow();
    resize(size);
    btnDodaj->setVisible(!LookupModul.isEmpty());
    if (LookupModul == QLatin1String("ZadnjiProdajniUvjeti")) {
        pnlDodatno->show();
        // This must follow the base FormShow: set earlier, the partner filter would be saved as
        // the query's own and left on it after closing.
        if (!LookupPoslovniPartnerID.trimmed().isEmpty())
            PostaviFilter(filterPartnera());
    }
}

void TfrmLookup::cbSviPoslovniPartneriClick() {
    // An empty filter brings back the filter the query had when the form opened.
    PostaviFilter(cbSviPoslovniPartneri->isChecked() || LookupPoslovniPartnerID.trimmed().isEmpty()
                      ? QString()
                      : filterPartnera());
}

void TfrmLookup::edtPretrazivanjeKeyDown(int key) {
    ado::TDataSet* ds = LookupDataSet();
    if (!ds)
        return;
    switch (key) {
    case Qt::Key_Down:
        ds->Next();
        break;
    case Qt::Key_Up:
        ds->Prior();
        break;
    case Qt::Key_PageDown:
        // Focus goes first so that the forwarded key reaches the grid, which then does the paging
        // itself.
        grdLookup->setFocus();
        PosaljiTipku(Qt::Key_PageDown);
        return;
    case Qt::Key_End:
        ds->Last();
        break;
    default:
        return;
    }
    grdLookup->setFocus();
}

void TfrmLookup::edtPretrazivanjeKeyUp(int key, const QString& text) {
    if (LookupModul == QLatin1String("KPD2025") &&
        (key == Qt::Key_Backspace ||
         (!text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() <= 254))) {
        PostaviFilter(KreirajKPDTekuciFilter(edtPretrazivanje->text()));
        return;
    }
    TfrmLookupForm::edtPretrazivanjeKeyUp(key, text);
}

QString TfrmLookup::searchFieldText() const {
    ado::TDataSet* ds = LookupDataSet();
    if (!ds)
        return {};
    // Field 2 needs at least three fields in the query; with fewer the result is an empty string.
    const int field = LookupModul == QLatin1String("KPD2025") ? 2 : 1;
    return ds->FieldCount() > field ? ds->Fields(field).AsString() : QString();
}

void TfrmLookup::grdLookupKeyUp(int key, const QString& text) {
    ado::TDataSet* ds = tipkaZaPretrazivanje(key, text);
    if (!ds)
        return;
    edtPretrazivanje->setFocus();
    ado::TField* column = grdLookup->ColumnField(1);
    // The search starts afresh from the one typed character. If "b" finds "Boja", the edit shows
    // "Boja" with "oja" selected, so the next character typed replaces that tail.
    if (column && ds->Locate(column->FieldName(), text.left(1), ado::loCaseInsensitive | ado::loPartialKey)) {
        const QString found = ds->Fields(1).AsString();
        edtPretrazivanje->setText(found);
        edtPretrazivanje->setSelection(1, static_cast<int>(found.size()) - 1);
    } else {
        edtPretrazivanje->clear();
    }
}

void TfrmLookup::grdLookupDblClick() {
    ado::TDataSet* ds = LookupDataSet();
    try {
        if (Field && ds)
            Field->SetValue(ds->Fields(0).Value());
    } catch (const std::exception&) {
    }
    done(mrOk);
}

void TfrmLookup::btnPrikaziClick() {
    ado::TDataSet* ds = LookupDataSet();
    if (ds && ds->Active() && ds->FieldCount() > 1) {
        // Key and name are read before done, which lifts the filter and may move the current row.
        const QString key = ds->Fields(0).AsString();
        const QString name = ds->Fields(1).AsString();
        ID = key;
        if (Field)
            Field->SetValue(key.isEmpty() ? QVariant() : ds->Fields(0).Value());
        if (Edit)
            Edit->setText(name);
        if (Memo)
            Memo->setPlainText(name);
    }
    done(mrOk);
}

void TfrmLookup::btnDodajClick() {
    try {
        if ((LookupModul == QLatin1String("FakturiranjeRobaUsluge") ||
             LookupModul == QLatin1String("MaticniPoslovniPartneri")))
            OtvoriRegistar(LookupModul, this);
    } catch (const EAbort&) {
        // Passed on unchanged, so an abort shows no message box here.
        throw;
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Greška:\r\n\r\n") + QString::fromUtf8(e.what()));
    }
}

void TfrmLookup::done(int result) {
    // An empty caption means no title was remembered, so the main window is left alone.
    if (QWidget* main = glavniProzor(); main && main != this && !CaptionPozivneForme.isEmpty())
        main->setWindowTitle(CaptionPozivneForme);
    TfrmLookupForm::done(result);
}

} // namespace framework
