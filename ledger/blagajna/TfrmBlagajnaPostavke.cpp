/*
 * Describes the cash desk's settings as data and runs the dialog in which a user edits them.
 * StranicePostavkiBlagajne turns the tables below into pages, from which the constructor has the
 * framework build the controls, keeping the returned fields in polja_. FormShow and
 * btnPotvrdiClick pass that same list to load and save one row of BlagajnaPostavke. FormShow has
 * to run before a save, because it sets redak_, the condition that selects the user's row.
 */
#include "ledger/blagajna/TfrmBlagajnaPostavke.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "ledger/blagajna/PravilaBlagajne.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace ledger::blagajna {

using framework::PoljePostavke;
using framework::StranicaPostavki;
using framework::VrstaPolja;

namespace {

const char* const kStraneBlagajne = "SELECT ID, Naziv FROM Strane ORDER BY Naziv";
// Offers only the tax books whose description is named 'IRA'. A book without a matching
// description drops out through the inner join.
const char* const kKnjigeBlagajne =
    "SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID "
    "WHERE o.Naziv = 'IRA' ORDER BY k.Naziv";

// One ledger's page: its posting documents, chart and rule columns.
struct StranicaPravilaBlagajne {
    const char* naslov;
    // This member and konta hold whole queries that fill the choices. The members from dokument on
    // hold column names of BlagajnaPostavke.
    const char* dokumenti;
    const char* konta;
    const char* dokument;
    const char* ukupno;
    // The side of the total is kept in two separate yes/no columns, while each VAT account has one
    // column with the ID of its side.
    const char* ukupnoDugovna;
    const char* ukupnoPotrazna;
    // The first index is the rate, in the order of natpisiPDV. In the second, 0 is the column of
    // the account and 1 the column of its side.
    const char* pdv[3][2];
    const char* opis;
    const char* knjiga;
    const char* neDodavati;
};

// The two ledgers' columns differ by more than a prefix: PravilaKnjizenjaKontoUkupnoID stands
// beside NeprofitnoPravilaKnjizenjaUkupnoKontoID. Each name is therefore written out in full and
// cannot be derived from the other ledger's. The initializers follow the order of the struct's
// members, so a new member needs its value at the same place in both entries.
const StranicaPravilaBlagajne kStranicePravila[] = {
    {"Financijsko - Knjiženje blagajne",
     "SELECT d.ID, d.Naziv FROM FinancijskoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
     "d.OpisDokumentaKnjizenjaID WHERE o.Naziv IN ('BLA', 'IRA') ORDER BY d.Naziv",
     "SELECT ID, concat_ws(' - ', Konto, Naziv) FROM KontniPlan ORDER BY Konto",
     "PravilaKnjizenjaDokumentID",
     "PravilaKnjizenjaKontoUkupnoID",
     "PravilaKnjizenjaUkupnoDugovna",
     "PravilaKnjizenjaUkupnoPotrazna",
     {{"PravilaKnjizenjaKontoPDV10ID", "PravilaKnjizenjaKontoPDV10StranaID"},
      {"PravilaKnjizenjaKontoPDV22ID", "PravilaKnjizenjaKontoPDV22StranaID"},
      {"PravilaKnjizenjaKontoPDV23ID", "PravilaKnjizenjaKontoPDV23StranaID"}},
     "PravilaKnjizenjaOpis",
     "PravilaKnjizenjaKnjigaID",
     "PravilaKnjizenjaNeDodavatiPDVKodPrihoda"},
    {"Neprofitno - Knjiženje blagajne",
     "SELECT d.ID, d.Naziv FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = "
     "d.OpisDokumentaKnjizenjaID WHERE o.Naziv IN ('BLA', 'IRA') ORDER BY d.Naziv",
     "SELECT ID, concat_ws(' - ', Konto, Naziv) FROM NeprofitnoKontniPlan ORDER BY Konto",
     "NeprofitnoPravilaKnjizenjaDokumentID",
     "NeprofitnoPravilaKnjizenjaUkupnoKontoID",
     "NeprofitnoPravilaKnjizenjaUkupnoDugovna",
     "NeprofitnoPravilaKnjizenjaUkupnoPotrazna",
     {{"NeprofitnoPravilaKnjizenjaPDV10KontoID", "NeprofitnoPravilaKnjizenjaPDV10StranaID"},
      {"NeprofitnoPravilaKnjizenjaPDV22KontoID", "NeprofitnoPravilaKnjizenjaPDV22StranaID"},
      {"NeprofitnoPravilaKnjizenjaPDV23KontoID", "NeprofitnoPravilaKnjizenjaPDV23StranaID"}},
     "NeprofitnoPravilaKnjizenjaOpis",
     "NeprofitnoPravilaKnjizenjaKnjigaIRAID",
     "NeprofitnoPravilaKnjizenjaNeDodavatiPDVKodPrihoda"},
};

} // namespace

// The general page comes first, then one page for each entry of kStranicePravila, three in all.
// FormShow relies on this order when it opens page 0 and puts the focus on Godina.
QList<StranicaPostavki> StranicePostavkiBlagajne() {
    QList<StranicaPostavki> s = {
        {"Knjiženje",
         {{"Godina u kojoj je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:",
           {{"Godina", "Godina:", VrstaPolja::Broj},
            {"DefBlagajnaID", "Pretpostavljena blagajna:", VrstaPolja::Sifra,
             "SELECT ID, Naziv FROM BlagajnaVrste ORDER BY Naziv"}}}}},
    };
    // The captions pair with the columns by index, not by the number in the column's name: index 0
    // shows the PDV10 columns as 13%, index 1 PDV22 as 25% and index 2 PDV23 as 5%. Reordering one
    // list without the other would put accounts under the wrong rate.
    const char* const natpisiPDV[3] = {"PDV 13%:", "PDV 25%:", "PDV 5%:"};
    for (const StranicaPravilaBlagajne& p : kStranicePravila) {
        QList<PoljePostavke> polja = {{p.dokument, "Dokument:", VrstaPolja::Sifra, p.dokumenti},
                                      {p.ukupno, "Ukupan iznos:", VrstaPolja::Sifra, p.konta},
                                      {p.ukupnoDugovna, "Dugovna", VrstaPolja::DaNe},
                                      {p.ukupnoPotrazna, "Potražna", VrstaPolja::DaNe}};
        // Each rate adds its account and then, with an empty caption, the buttons for its side.
        // With the four fields before the loop and the three after it, a ledger's page has 4 + 3 *
        // 2 + 3 = 13 fields.
        for (int i = 0; i < 3; ++i) {
            polja.append({p.pdv[i][0], natpisiPDV[i], VrstaPolja::Sifra, p.konta});
            polja.append({p.pdv[i][1], "", VrstaPolja::Gumbi, kStraneBlagajne});
        }
        polja.append({p.opis, "Opis:", VrstaPolja::Tekst});
        polja.append({p.knjiga, "Knjga IRA:", VrstaPolja::Sifra, kKnjigeBlagajne});
        polja.append({p.neDodavati, "Knjiga IRA - ne treba dodavati PDV kod prihoda", VrstaPolja::DaNe});
        s.append({p.naslov, {{"Pravila knjiženja blagajne:", polja}}});
    }
    return s;
}

TfrmBlagajnaPostavke::TfrmBlagajnaPostavke(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmBlagajnaPostavke"));
    SetCaption(QStringLiteral("Postavke"));
    auto* glavni = new QVBoxLayout(this);
    pcPostavke = new QTabWidget(this);
    pcPostavke->setObjectName(QStringLiteral("pcPostavke"));
    glavni->addWidget(pcPostavke);
    polja_ = framework::DodajStranice(pcPostavke, StranicePostavkiBlagajne(), &conn_);
    // The side buttons of the VAT accounts under their own names.
    const char* const strane[][3] = {
        {"PravilaKnjizenjaKontoPDV10StranaID", "Dugovna", "rbFinancijskoPDV10Dugovna"},
        {"PravilaKnjizenjaKontoPDV10StranaID", "Potražna", "rbFinancijskoPDV10Potrazna"},
        {"PravilaKnjizenjaKontoPDV22StranaID", "Dugovna", "rbFinancijskoPDV22Dugovna"},
        {"PravilaKnjizenjaKontoPDV22StranaID", "Potražna", "rbFinancijskoPDV22Potrazna"},
        {"PravilaKnjizenjaKontoPDV23StranaID", "Dugovna", "rbFinancijskoPDV23Dugovna"},
        {"PravilaKnjizenjaKontoPDV23StranaID", "Potražna", "rbFinancijskoPDV23Potrazna"},
        {"NeprofitnoPravilaKnjizenjaPDV10StranaID", "Dugovna",
         "rbNeprofitnoPravilaKnjizenjaPDV10StranaDugovna"},
        {"NeprofitnoPravilaKnjizenjaPDV10StranaID", "Potražna",
         "rbNeprofitnoPravilaKnjizenjaPDV10StranaPotrazna"},
        {"NeprofitnoPravilaKnjizenjaPDV22StranaID", "Dugovna",
         "rbNeprofitnoPravilaKnjizenjaPDV22StranaDugovna"},
        {"NeprofitnoPravilaKnjizenjaPDV22StranaID", "Potražna",
         "rbNeprofitnoPravilaKnjizenjaPDV22StranaPotrazna"},
        {"NeprofitnoPravilaKnjizenjaPDV23StranaID", "Dugovna",
         "rbNeprofitnoPravilaKnjizenjaPDV23StranaDugovna"},
        {"NeprofitnoPravilaKnjizenjaPDV23StranaID", "Potražna",
         "rbNeprofitnoPravilaKnjizenjaPDV23StranaPotrazna"}};
    // A button is looked up as column, underscore and side:
    // PravilaKnjizenjaKontoPDV10StranaID_Dugovna becomes rbFinancijskoPDV10Dugovna. The side is
    // decoded as UTF-8 because of the ž in "Potražna"; the other two strings are plain ASCII. A
    // button that is not found is skipped silently.
    for (const auto& [stupac, strana, ime] : strane)
        if (auto* b = findChild<QRadioButton*>(QString::fromLatin1(stupac) + '_' + QString::fromUtf8(strana)))
            b->setObjectName(QString::fromLatin1(ime));
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setObjectName(QStringLiteral("btnPotvrdi"));
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // Closing this way does not save the fields; writing them is left to btnPotvrdiClick.
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmBlagajnaPostavke::FormShow() {
    TfrmInheritForm::FormShow();
    const int uid = UidKorisnika(conn_);
    // A negative number means that the user was not found. The exception leaves before redak_ is
    // set and before a row is inserted.
    if (uid < 0)
        throw std::runtime_error("Prijavljeni korisnik nije u popisu korisnika baze.");
    // For user 7 the condition is "UserID = 7". The value is an int, so it needs no quoting in the
    // SQL text.
    redak_ = "UserID = " + QString::number(uid);
    // A user's first opening: the row with only its user.
    framework::Izvrsi(
        conn_,
        QStringLiteral("INSERT INTO BlagajnaPostavke (UserID) SELECT :u WHERE NOT EXISTS (SELECT 1 "
                       "FROM BlagajnaPostavke WHERE UserID = :u)"),
        {{QStringLiteral("u"), uid}});
    // The read follows the insert, so the user's row exists on the first opening too. An existing
    // row is left as it is by the NOT EXISTS condition.
    framework::PostaviVrijednosti(
        this, polja_, framework::UcitajPostavke(conn_, QStringLiteral("BlagajnaPostavke"), redak_, polja_));
    pcPostavke->setCurrentIndex(0);
    if (auto* g = findChild<QWidget*>(QStringLiteral("Godina")))
        g->setFocus();
}

void TfrmBlagajnaPostavke::btnPotvrdiClick() {
    // Stays false when reading or saving the fields throws. The dialog then remains open after the
    // message, with the entered values still in the controls for another attempt.
    bool spremljeno = false;
    try {
        framework::SpremiPostavke(conn_, QStringLiteral("BlagajnaPostavke"), redak_, polja_,
                                  framework::ProcitajVrijednosti(this, polja_));
        spremljeno = true;
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
    framework::UpisiAktivnost(QStringLiteral("Blaganja"), QStringLiteral("Postavke"),
                              QStringLiteral("Ažuriranje"), QString());
    if (spremljeno)
        accept();
}

} // namespace ledger::blagajna
