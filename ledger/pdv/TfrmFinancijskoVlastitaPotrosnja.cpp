/*
 * Posts the own-consumption share of a received invoice and then opens the matching output-VAT
 * entry. Pripremi, called after construction and before the dialog is shown, reads the user's
 * settings, fills the lists and applies the default one of the sets A, B and C. Later changes of
 * the percentage go through cmbPostotakChange to UcitajSkup and postaviIznose, while ucitavanje_
 * keeps the dialog's own changes of the box out of that path. btnPotvrdiClick checks the input,
 * posts it and prefills a TfrmFinancijskoIRA from the invoice's dataset, which the dialog only
 * borrows.
 */
#include "ledger/pdv/TfrmFinancijskoVlastitaPotrosnja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/PravilaKnjiga.h"
#include "ledger/pdv/TfrmFinancijskoIRA.h"
#include "ledger/pdv/VlastitaPotrosnja.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledger::pdv {

namespace {

// Row 0 is a blank entry with a null key. izaberi falls back to it, and btnPotvrdiClick recognises
// "nothing chosen" by that null. With sifra the text is account, space, name, the same form
// UcitajSkup builds for its search by text.
void napuniPopis(QComboBox* c, ado::TADOConnection& conn, const QString& sql, bool sifra) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    c->clear();
    c->addItem(QString(), QVariant());
    for (; !q.Eof(); q.Next())
        c->addItem(sifra ? q.FieldByName("Konto").AsString() + " " + q.FieldByName("Naziv").AsString()
                         : q.FieldByName("Naziv").AsString(),
                   q.FieldByName("ID").Value());
}

// The box positioned on the set's row by its key, else by the text the set shows for it.
void izaberi(QComboBox* c, const QVariant& id, const QString& prikaz) {
    // A null key goes straight to the blank row, and so does a key found neither by value nor by
    // text. Trimming matters when account and name are both empty: the lone space between them
    // becomes an empty text, which matches the blank row.
    int i = id.isNull() ? -1 : c->findData(id);
    if (i < 0 && !id.isNull())
        i = c->findText(prikaz.trimmed());
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// An amount box read as the user wrote it: "." dropped, decimal comma.
std::optional<rtl::Currency> iznosIzTeksta(const QString& tekst) {
    // Amounts share the parser of the percentage; an empty optional means the text is not a
    // number, which btnPotvrdiClick reports.
    return ProcitajPostotak(tekst);
}

} // namespace

// Builds the controls and the query text but reads no data; that is left to Pripremi. The item is
// kept as a copy, whereas ulaz is a plain pointer whose dataset must outlive the dialog.
TfrmFinancijskoVlastitaPotrosnja::TfrmFinancijskoVlastitaPotrosnja(QWidget* owner, StavkaKnjige stavka,
                                                                   ado::TDataSet* ulaz)
    : TfrmInheritForm(owner), stavka_(std::move(stavka)), ulaz_(ulaz) {
    setObjectName("frmFinancijskoVlastitaPotrosnja");
    SetCaption("Financijsko knjigovodstvo - Vlastita potrošnja");
    setModal(true);
    qPostavke_ = AddQuery("qPostavke");
    // The user's settings with the display values of each set's document and accounts.
    QString prikaz;
    // Each pass adds five subselects for one set, with aliases such as VlastitaPotrosnjaADokument.
    // UcitajSkup puts the same names together from the letter, so an alias changed here must
    // change there too.
    for (const char* x : {"A", "B", "C"})
        prikaz +=
            QString(", (SELECT Naziv FROM FinancijskoDokumentiKnjizenja WHERE ID = "
                    "p.VlastitaPotrosnja%1DokumentID) "
                    "AS VlastitaPotrosnja%1Dokument, (SELECT Konto FROM KontniPlan WHERE ID = "
                    "p.VlastitaPotrosnja%1KontoPDVaID) AS VlastitaPotrosnja%1KontoPDVa, (SELECT Naziv FROM "
                    "KontniPlan WHERE ID = p.VlastitaPotrosnja%1KontoPDVaID) AS "
                    "VlastitaPotrosnja%1NazivKontaPDVa, "
                    "(SELECT Konto FROM KontniPlan WHERE ID = p.VlastitaPotrosnja%1KontoTroskovaID) AS "
                    "VlastitaPotrosnja%1KontoTroskova, (SELECT Naziv FROM KontniPlan WHERE ID = "
                    "p.VlastitaPotrosnja%1KontoTroskovaID) AS VlastitaPotrosnja%1NazivKontaTros")
                .arg(x);
    qPostavke_->SQL.SetText("SELECT p.*" + prikaz + " FROM FinancijskoPostavke p WHERE p.UserID = :UserID");

    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    cmbPostotak = new QComboBox(this);
    cmbPostotak->setObjectName("cmbPostotak");
    // Editable, so that a percentage outside the three sets can be typed as well.
    cmbPostotak->setEditable(true);
    f->addRow("Postotak:", cmbPostotak);
    lblOpis = new QLabel(this);
    lblOpis->setObjectName("lblOpis");
    f->addRow(QString(), lblOpis);
    cmbDokument = new QComboBox(this);
    cmbDokument->setObjectName("cmbDokument");
    f->addRow("Dokument:", cmbDokument);
    v->addLayout(f);
    auto* g = new QGridLayout;
    const char* const naslovi[] = {"Konto", "Opis", "Dugovni", "Potražni"};
    for (int i = 0; i < 4; ++i)
        g->addWidget(new QLabel(naslovi[i], this), 0, i + 1);
    // The pointers are taken by reference, so the lambda fills the members of the form.
    // stupacIznosa puts the amount under a heading: 4 is "Potražni" for the VAT row, 3 is
    // "Dugovni" for the cost row.
    auto red = [this, g](int r, const char* natpis, QComboBox*& konto, QLineEdit*& opis, QLineEdit*& iznos,
                         const char* ime, int stupacIznosa) {
        g->addWidget(new QLabel(natpis, this), r, 0);
        konto = new QComboBox(this);
        konto->setObjectName(QString("cmbKonto") + ime);
        opis = new QLineEdit(this);
        opis->setObjectName(QString("edtOpis") + ime);
        // The limit also cuts text set by the program, so a long partner name with the invoice
        // description is shortened to 50 characters.
        opis->setMaxLength(50);
        iznos = new QLineEdit(this);
        iznos->setObjectName(QString("edtIznos") + ime);
        iznos->setAlignment(Qt::AlignRight);
        g->addWidget(konto, r, 1);
        g->addWidget(opis, r, 2);
        g->addWidget(iznos, r, stupacIznosa);
    };
    red(1, "PDV:", cmbKontoPDV, edtOpisPDV, edtIznosPDV, "PDV", 4);
    red(2, "Troškovi:", cmbKontoTroskova, edtOpisTroskova, edtIznosTroskova, "Troskova", 3);
    v->addLayout(g);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch(1);
    btnPotvrdi = new QPushButton("&Potvrdi", this);
    btnPotvrdi->setObjectName("btnPotvrdi");
    btnOdustani = new QPushButton("&Odustani", this);
    btnOdustani->setObjectName("btnOdustani");
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    v->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    // Fires for typing, for picking and for changes made by the code. Without the flag,
    // setCurrentIndex in UcitajSkup would lead back into cmbPostotakChange.
    connect(cmbPostotak, &QComboBox::currentTextChanged, this, [this] {
        if (!ucitavanje_)
            framework::Guard([this] { cmbPostotakChange(); });
    });
}

// Gives an invalid QVariant while the query is closed or when the user has no settings row;
// callers then see an empty text, 0 or null.
QVariant TfrmFinancijskoVlastitaPotrosnja::postavka(const QString& stupac) const {
    return qPostavke_->Active() && !qPostavke_->IsEmpty() ? qPostavke_->FieldByName(stupac).Value()
                                                          : QVariant();
}

void TfrmFinancijskoVlastitaPotrosnja::Pripremi() {
    ado::TADOConnection& conn = veza();
    qPostavke_->Close();
    qPostavke_->Parameters.ParamByName("UserID").SetValue(okruzenje().KorisnikID());
    qPostavke_->Open();
    napuniPopis(cmbDokument, conn, "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv",
                false);
    napuniPopis(cmbKontoPDV, conn, "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", true);
    napuniPopis(cmbKontoTroskova, conn, "SELECT ID, Konto, Naziv FROM KontniPlan ORDER BY Konto", true);
    ucitavanje_ = true;
    cmbPostotak->clear();
    // One item is added per set even if its percentage is null, so that the indexes 0, 1 and 2
    // always mean A, B and C.
    for (const char* skup : {"A", "B", "C"}) {
        const QVariant p = postavka(QString("VlastitaPotrosnja%1Postotak").arg(skup));
        cmbPostotak->addItem(p.isNull() ? QString() : ado::text::formatNumber(p.toDouble()));
    }
    // Adding the first item to an empty box selects it, so the selection and the text are cleared
    // again; otherwise set A would appear chosen.
    cmbPostotak->setCurrentIndex(-1);
    cmbPostotak->setEditText(QString());
    ucitavanje_ = false;
    // With anything but A, B or C as the default the dialog opens without a percentage and waits
    // for the user.
    const QString skup = postavka("VlastitaPotrosnjaPretpostavljeno").toString().trimmed().toUpper();
    if (skup == "A" || skup == "B" || skup == "C") {
        UcitajSkup(skup);
        postaviIznose(true);
    }
}

// Takes over the document, accounts and descriptions of one set and leaves the amounts to the
// caller. skup must be A, B or C, which both callers ensure; its place in "ABC" is also the index
// in the percentage box.
void TfrmFinancijskoVlastitaPotrosnja::UcitajSkup(const QString& skup) {
    const QString x = "VlastitaPotrosnja" + skup;
    ucitavanje_ = true;
    const int i = QStringLiteral("ABC").indexOf(skup);
    cmbPostotak->setCurrentIndex(i);
    ucitavanje_ = false;
    lblOpis->setText(postavka(x + "Opis").toString());
    izaberi(cmbDokument, postavka(x + "DokumentID"), postavka(x + "Dokument").toString());
    izaberi(cmbKontoPDV, postavka(x + "KontoPDVaID"),
            postavka(x + "KontoPDVa").toString() + " " + postavka(x + "NazivKontaPDVa").toString());
    izaberi(cmbKontoTroskova, postavka(x + "KontoTroskovaID"),
            postavka(x + "KontoTroskova").toString() + " " + postavka(x + "NazivKontaTros").toString());
    QString partner;
    if (!stavka_.PoslovniPartnerID.isEmpty())
        partner = framework::Skalar(veza(), "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = :ID",
                                    {{"ID", stavka_.PoslovniPartnerID}})
                      .toString();
    const QString opis = partner + " - " + stavka_.Opis;
    edtOpisPDV->setText(opis);
    edtOpisTroskova->setText(opis);
}

// Writes the same amount to both sides of the posting. r2Izbor is true only when Pripremi applies
// the default set; a percentage changed by the user skips the R2 test. Text that is not a number
// gives 0,00 on both sides.
void TfrmFinancijskoVlastitaPotrosnja::postaviIznose(bool r2Izbor) {
    const std::optional<rtl::Currency> p = ProcitajPostotak(cmbPostotak->currentText());
    if (!p) {
        edtIznosPDV->setText("0,00");
        edtIznosTroskova->setText("0,00");
        return;
    }
    bool r2 = false;
    if (r2Izbor) {
        const QDateTime datum = ulaz_->FieldByName("DatumDokumenta").AsDateTime();
        const QVariant kontoR2 =
            framework::Skalar(veza(), "SELECT R2R2IznosKontoID FROM PostavkeOpce LIMIT 1");
        // All four conditions must hold: the organisation is in the VAT system on the document
        // date, automatic R2 posting is set to 1, an R2 account is defined, and it is the account
        // of this item.
        r2 = funkcije::USustavuPDVaNaDan(veza(), stavka_.RadnaOrganizacijaID, datum) &&
             postavka("AutomatskoKnjizenjeR2Racuna").toInt() == 1 && !kontoR2.isNull() &&
             kontoR2.toString().compare(stavka_.KontoID, Qt::CaseInsensitive) == 0;
    }
    const QString iznos = shell::FormatirajIznos(IznosVlastitePotrosnje(*ulaz_, *p, r2, !r2Izbor), 2);
    edtIznosPDV->setText(iznos);
    edtIznosTroskova->setText(iznos);
}

// If the text equals a set's percentage, the whole set is loaded; any other text keeps the
// document and accounts already chosen. The amounts are recalculated in both cases, by the
// percentage in the box.
void TfrmFinancijskoVlastitaPotrosnja::cmbPostotakChange() {
    const QString t = cmbPostotak->currentText();
    QString skup;
    for (const char* s : {"A", "B", "C"})
        if (cmbPostotak->itemText(QStringLiteral("ABC").indexOf(QLatin1String(s))) == t && !t.isEmpty())
            skup = s;
    if (!skup.isEmpty())
        UcitajSkup(skup);
    postaviIznose(false);
}

void TfrmFinancijskoVlastitaPotrosnja::btnPotvrdiClick() {
    // A blank account on either side ends the dialog as a cancel, before the other checks and with
    // nothing posted.
    if (cmbKontoPDV->currentData().isNull() || cmbKontoTroskova->currentData().isNull()) {
        reject();
        return;
    }
    const std::optional<rtl::Currency> p = ProcitajPostotak(cmbPostotak->currentText());
    // Both limits are allowed: 0 and 100 pass, 100,01 does not.
    if (!p || *p < rtl::Currency() || *p > rtl::Currency::fromInt(100)) {
        framework::WarningBox(QStringLiteral("Postotak mora biti broj od 0 do 100."));
        cmbPostotak->setFocus();
        return;
    }
    const std::optional<rtl::Currency> pdv = iznosIzTeksta(edtIznosPDV->text());
    const std::optional<rtl::Currency> troskovi = iznosIzTeksta(edtIznosTroskova->text());
    // Checks the VAT amount before the cost amount and stops at the first bad one, with the focus
    // on it. After the loop both optionals hold a value, which the dereferencing below relies on.
    for (const auto& [iznos, polje] : {std::pair{pdv, edtIznosPDV}, std::pair{troskovi, edtIznosTroskova}}) {
        if (!iznos) {
            framework::WarningBox("Niste ispravno upisali iznos: " + polje->text() + ".");
            polje->setFocus();
            return;
        }
        if (*iznos < rtl::Currency()) {
            framework::WarningBox(QStringLiteral("Iznos vlastite potrošnje ne može biti negativan."));
            polje->setFocus();
            return;
        }
    }
    if (cmbDokument->currentData().isNull()) {
        framework::WarningBox(QStringLiteral("Niste odabrali dokument."));
        cmbDokument->setFocus();
        return;
    }
    KnjizenjeVlastitePotrosnje k;
    k.RadnaOrganizacijaID = stavka_.RadnaOrganizacijaID;
    k.DokumentID = cmbDokument->currentData().toString();
    k.KontoPDVID = cmbKontoPDV->currentData().toString();
    k.KontoTroskovaID = cmbKontoTroskova->currentData().toString();
    k.MjestoTroskaID = stavka_.MjestoTroskaID;
    k.OpisPDV = edtOpisPDV->text();
    k.OpisTroskova = edtOpisTroskova->text();
    k.Datum = stavka_.Datum;
    k.IznosPDV = pdv->roundedTo(2);
    k.IznosTroskova = troskovi->roundedTo(2);
    // An empty text means the posting may go ahead; otherwise it is the reason shown to the user,
    // and the dialog stays open.
    if (const QString razlog = ProvjeriVlastituPotrosnju(k); !razlog.isEmpty()) {
        framework::WarningBox(razlog);
        edtIznosPDV->setFocus();
        return;
    }
    const ProknjizenaVlastitaPotrosnja r = ProknjiziVlastituPotrosnju(veza(), k);

    // The cost item's output-VAT entry, prefilled with the same share of the invoice.
    TfrmFinancijskoIRA ira(this);
    // The posting is done by now, so the dialog closes with accept() even if the entry cannot be
    // opened; its result after ShowModal is not looked at either.
    if (!ira.OtvoriPrazno(r.StavkaTroskovaID)) {
        accept();
        return;
    }
    const QString skup = postavka("VlastitaPotrosnjaPretpostavljeno").toString().trimmed().toUpper();
    if (skup.isEmpty())
        framework::ShowMessage(QStringLiteral("Nisu definirane postavke za vlastitu potrošnju."));
    // The book is looked up in two steps: the one of the default set, then the user's
    // DefKnjigaIRAID if there is no default set or it names no book.
    QString knjiga =
        skup.isEmpty() ? QString() : postavka("VlastitaPotrosnja" + skup + "KnjigaIRAID").toString();
    if (knjiga.isEmpty())
        knjiga = postavka("DefKnjigaIRAID").toString();
    ira.PostaviKnjigu(knjiga);
    ado::TDataSet& red = *ira.qMain;
    red.FieldByName("DatumDokumenta").SetAsDate(stavka_.Datum);
    // The due date is 15 days after the item's date: 10 March gives 25 March.
    red.FieldByName("DatumValute").SetAsDate(stavka_.Datum.addDays(15));
    for (const char* stupac :
         {"NePodlijezeOporezivanju", "OslobodjenoIzvoz", "OslobodjenoTuzemstvo", "OslobodjenoOstalo"})
        PostaviIznos(red, stupac, {});
    // The prefill follows the percentage and the invoice's columns, not the amounts typed in the
    // two boxes: 30 % of a total of 1.250,00 gives 375,00. Multiplying before dividing by 100
    // keeps decimals that a percentage divided first could lose.
    const rtl::Currency sto = rtl::Currency::fromInt(100);
    PostaviIznos(red, "UkupanIznos", *p * Iznos(*ulaz_, "UkupniIznos") / sto);
    PostaviIznos(red, "VrijednostIsporuke0", *p * Iznos(*ulaz_, "Osnovica0") / sto);
    PostaviIznos(red, "Osnovica10", *p * Iznos(*ulaz_, "Osnovica10") / sto);
    PostaviIznos(red, "Osnovica22", *p * Iznos(*ulaz_, "Osnovica22") / sto);
    framework::ShowModal(ira);
    accept();
}

} // namespace ledger::pdv
