// A new installation's year to its statements: the d.o.o. of the year's suite (GodinaNoveInstalacije.h)
// on a database holding only the shipped data, its January payroll run by the payroll clerk, its
// sales invoices saved, closed and posted by the sales clerk and the ledger's automatic posting, its
// purchases booked by the bookkeeper (the voucher "Ulazni računi" entered in the journal window, its
// input-VAT book row made in the dialog the journal opens), June's cash on the main cash desk (its settings,
// services, a receipt and a payout on their windows, the month's cash report, the month posted by the cash
// desk's run), three fixed assets entered on the card form, the
// year's depreciation calculated and posted through its window, classes 4 and 7 closed through their dialogs
// on the rules a new user's settings row is made with, the result and the profit tax booked on a "Temeljnica"
// in the journal window; then GFI-POD 2017, the long-term assets list DI, the annual VAT return PDV-K and the
// VAT returns of the months, each made by its window and checked against the table below, worked by hand from
// the rules in force (VAT act 25 % and 13 %, the depreciation rules: from the month after the asset is put
// into use, the statutory group rates; profit tax 10 % for revenue up to 1.000.000,00; the shipped chart's
// mapping of accounts to the statement's positions).
//
// The company: "Godina Prva d.o.o.", the employees Ivo (gross 2.000,00) and Ema (8.000,00) paid
// for January 2026 (their JOPPD figures are the other suite's table): net pay 1.370,00 + 5.200,00
// = 6.570,00, income tax 230,00 + 1.200,00 = 1.430,00, pension contributions 20 % 2.000,00, health
// 16,5 % on the gross 1.650,00. The bookkeeper's payroll posting rules (net 2300 / 4200, pension
// I and II 2430 / 4220, health 2440 / 4230, tax 2420 / 4210) post the run on 31 January: 4200
// 6.570,00, 4210 1.430,00, 4220 1.500,00 and 500,00, 4230 1.650,00 against 2300 6.570,00, 2420
// 1.430,00, 2430 1.500,00 and 500,00, 2440 1.650,00.
//
// Sales to "Kupac Jedan d.o.o." (goods, in the shipped sales posting rules: 1200 debit, the
// revenue from goods 7600 and the output VAT 2400 / 2401 credit):
//   S1 16.02.2026  Stol    8 x 250,00 =  2.000,00  VAT 25 %   500,00  total  2.500,00
//   S2 18.03.2026  Knjiga 50 x  20,00 =  1.000,00  VAT 13 %   130,00  total  1.130,00
//   S3 14.04.2026  Stol   80 x 250,00 = 20.000,00  VAT 25 % 5.000,00  total 25.000,00
// Purchases from "Dobavljač Jedan d.o.o." (2200 credit, input VAT 25 % 1400 debit, all deductible):
//   U1 10.02.2026  material          4000   800,00 + 200,00   =  1.000,00
//   U2 02.03.2026  computer          0221 2.400,00 + 600,00   =  3.000,00
//   U3 16.03.2026  machine           0220 4.000,00 + 1.000,00 =  5.000,00
//   U4 10.04.2026  delivery van      0231 16.000,00 + 4.000,00 = 20.000,00
//
// The main cash desk "Glavna blagajna" in June (the posting rules a new user's cash-desk settings are
// made with: the cash on 1020 debited, the VAT of 25 % on 2400 credited, the main output-VAT book):
//   receipt   12.06.2026  goods sold for cash (7600, VAT 25 %)  1.250,00 = 1.000,00 + 250,00
//   payout    15.06.2026  postage (4100, no VAT)                  100,00
// The cash report of June: turnover 1.250,00 in / 100,00 out, nothing before, balance 1.150,00. The run
// of 1.6.-30.6. posts the voucher "Blagajna" of 30.06.2026: 1020 debit 1.250,00 and credit 100,00,
// 7600 credit 1.000,00, 2400 credit 250,00, 4100 debit 100,00; the receipt's row in the book of issued
// invoices: base 25 % 1.000,00, VAT 250,00, total 1.250,00.
//
// Fixed assets (book "Osnovna sredstva u upotrebi"), put into use on the purchase day, depreciated
// from the next month to December at the shipped group's rate, months / 12 x value x rate:
//   | card            | accounts    | group (rate)                                 | months  | 2026     |
//   |-----------------|-------------|----------------------------------------------|---------|----------|
//   | Računalo        | 0221 / 0292 | Računala, računalna oprema ... (50 %)        | 4-12: 9 |   900,00 |
//   | Stroj           | 0220 / 0292 | Nematerijalna imovina, oprema, vozila (25 %) | 4-12: 9 |   750,00 |
//   | Dostavno vozilo | 0231 / 0293 | Nematerijalna imovina, oprema, vozila (25 %) | 5-12: 8 | 2.666,67 |
// Its voucher of 31.12.2026: 4300 debit 4.316,67; 0292 credit 1.650,00, 0293 credit 2.666,67.
// Form DI marks each asset with the balance-sheet position it is shown in: 0220 and 0221 plant and
// equipment (013), 0231 transport assets (014).
//
// Profit and loss: revenue 7600 23.000,00 + 1.000,00 = 24.000,00; costs 4000 800,00 + 4100 100,00 +
// payroll 11.650,00 + depreciation 4.316,67 = 16.866,67; the closing of class 4 (each account credited
// by its balance through 4900 into 7000) and of class 7 (reversed side for side, the difference to
// 7900): profit before tax 7.133,33 on 7900. Profit tax 10 % of 7.133,33 = 713,33; the result voucher
// of 31.12.2026: 7900 / 8000 7.133,33, 8200 / 2410 713,33, 8000 / 8200 713,33, 8000 / 8400 6.420,00,
// 8400 / 9500 6.420,00.
//
// GFI-POD 2026 (column b; column a, 2025, is empty: the company's first year):
//   013 = 4.000 + 2.400 - 1.650 = 4.750,00; 014 = 16.000 - 2.666,67 = 13.333,33; 010 = 002 =
//   18.083,33; 049 = 2.500 + 1.130 + 25.000 = 28.630,00; 051 = 200 + 600 + 1.000 + 4.000 = 5.800,00;
//   046 = 34.430,00; 063 (cash) = 1.250 - 100 = 1.150,00; 037 = 046 + 063 = 35.580,00; 065 =
//   18.083,33 + 35.580,00 = 53.663,33.
//   085 = 084 = 067 = 6.420,00; 115 = 29.000,00; 117 = 6.570,00; 118 = 5.500 + 250 + 130 + 713,33 +
//   1.430 + 2.000 + 1.650 = 11.673,33; 107 = 47.243,33; 123 = 53.663,33 (= 065).
//   127 = 125 = 177 = 24.000,00; 134 = 800,00; 136 = 100,00; 133 = 900,00; 138 = 6.570,00; 139 =
//   3.430,00; 140 = 1.650,00; 137 = 11.650,00; 141 = 4.316,67; 131 = 178 = 16.866,67; 179 = 180 =
//   7.133,33; 182 = 713,33; 183 = 184 = 6.420,00; additional data: 232 (trade) 24.000,00, 278
//   investments 22.400,00 = 280 (plant and equipment) 6.400,00 + 281 (transport) 16.000,00; 287 (unpaid
//   persons) 0, left empty. Head counts: both employees in the year's only run: 2; by hours (160 + 160) over
//   the full-time fund of January, its 22 weekdays at 8 hours (the two public holidays among them) = 320 /
//   176 = 1,82, raised to 2. The statement's control rules pass, but for the hint on taxes that do not depend
//   on profit (none).
//
// VAT: the annual return PDV-K: II 25 % 22.000,00 + 1.000,00 (the cash desk) = 23.000,00 / 5.500,00 +
// 250,00 = 5.750,00, 13 % 1.000,00 / 130,00, together 24.000,00 / 5.880,00; III 25 % 23.200,00 /
// 5.800,00; IV 5.880,00 - 5.800,00 = 80,00 (payable). The return of April: II.3 20.000,00 / 5.000,00;
// III.3 16.000,00 / 4.000,00; IV 1.000,00. The return of June: II.3 (the cash desk's sales)
// 1.000,00 / 250,00; III nothing; IV 250,00. The return of February: II.3 (S1) 2.000,00 / 500,00,
// II 2.000,00 / 500,00; III.3 (U1) 800,00 / 200,00; IV 500,00 - 200,00 = 300,00. The return of March:
// II.2 (S2) 1.000,00 / 130,00, II 1.000,00 / 130,00; III.3 (U2 and U3, the computer and the machine:
// input VAT of an asset bought for taxable supplies is deducted in the month of the invoice as any
// other) 2.400,00 + 4.000,00 = 6.400,00 / 600,00 + 1.000,00 = 1.600,00; IV 130,00 - 1.600,00 =
// -1.470,00, the refund claimed. The months add up to the annual return: II 2.000 + 1.000 + 20.000 +
// 1.000 = 24.000,00 / 500 + 130 + 5.000 + 250 = 5.880,00; III 800 + 6.400 + 16.000 = 23.200,00. The revenue
// account of cash sales (7600, described "BLA") carries the VAT position of domestic taxable supplies (201),
// so its book rows reach the returns.
#include "apps/welmo/tests/GodinaNoveInstalacije.h"
#include "apps/welmo/tests/PozicijaKonta.h"
#include "assets/TfrmOsnovnaDijalozi.h"
#include "assets/TfrmOsnovnaKnjizenje.h"
#include "assets/TfrmOsnovnaObracunAmortizacije.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/FormRegistry.h"
#include "framework/TCalcEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "ledger/blagajna/Modul.h"
#include "ledger/blagajna/TfrmBlagajnaIspisBlagajnickiIzvjestaj.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenje.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenjeBlagajne.h"
#include "ledger/blagajna/TfrmBlagajnaPostavke.h"
#include "ledger/gfipod/Kontrole.h"
#include "ledger/gfipod/Modul.h"
#include "ledger/gfipod/Pozicije.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201701.h"
#include "ledger/knjizenje/tests/UnosTemeljnice.h"
#include "ledger/pdv/Modul.h"
#include "ledger/pdv/Okruzenje.h"
#include "ledger/pdv/tests/OtvaranjeKnjige.h"
#include "ledger/zakljucak/TfrmFinancijskoZatvaranjeKlase.h"
#include "masterdata/PravilaDjelatnika.h"
#include "masterdata/PravilaPoslovneJedinice.h"
#include "payroll/obracun/KnjizenjePlaca.h"
#include "platform/excel/Workbook.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "tax/PunjenjePDV.h"
#include "tax/TfrmZajednickiIspis_ObrazacPDV_v202601.h"
#include "tax/stari/Modul.h"
#include "tax/stari/TfrmIspisObrazacPDVStari.h"
#include "testsupport/PredlozakRadneKnjige.h"
#include "testsupport/RazdobljeKnjizenja.h"
#include "testsupport/ShemaXML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <memory>
#include <vector>

using namespace joppdtest;
using godinatest::GodinaNoveInstalacije;

namespace {

class GodinaNoveInstalacijeZakljucak : public GodinaNoveInstalacije {
public:
    void SetUp() override {
        GodinaNoveInstalacije::SetUp();
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.programFolder = program.path() + "/";
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override {
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        env.connection = &referent();
        koristi(referent());
        knjige.reset();
        prodaja.reset();
        GodinaNoveInstalacije::TearDown();
    }

    // A voucher of the bookkeeper entered in the journal window on the kind of voucher `dokument`
    // (of the description `vrsta`): its header of the date, its items (account, debit, credit,
    // partner when given) with the text `opis`, numbered by the window; its ID and the first item's ID.
    std::pair<QString, QString> nalog(const QString& vrsta, const QString& dokument, const QDate& datum,
                                      const QString& opis,
                                      const std::vector<knjizenjetest::StavkaTemeljnice>& stavke) {
        knjizenjetest::UnosTemeljnice unos(vrsta, dokument, seam);
        return unos.unesi(datum, opis, stavke);
    }

    // A card of the asset book entered on the card form with its acquisition and value-adjustment
    // accounts, its group and its line of putting into use, its rows read as the bookkeeper reads them.
    void kartica(ado::TADOConnection& c, assets::TfrmOsnovnaKnjizenje& f, const QString& naziv,
                 const char* grupa, const char* nabava, const char* ispravak, const QDate& datum,
                 const char* iznos) {
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsInsert);
        f.qMain->FieldByName("Naziv").SetAsString(naziv);
        f.qMain->FieldByName("AmortizacijskaSkupinaID")
            .SetAsString(skalar(c, "SELECT ID::text FROM OsnovnaAmortizacijskeSkupine WHERE Naziv = " +
                                       rtl::QuotedStr(QString::fromUtf8(grupa))));
        f.qMain->FieldByName("KontoNabaveID")
            .SetAsString(id("KontniPlan", "Konto = '" + QString::fromLatin1(nabava) + "'"));
        f.qMain->FieldByName("KontoIspravkaID")
            .SetAsString(id("KontniPlan", "Konto = '" + QString::fromLatin1(ispravak) + "'"));
        f.qMain->FieldByName("DatumNabave").SetValue(QDateTime(datum, QTime()));
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        ado::TADOQuery* q = f.qStavke;
        q->Append();
        q->FieldByName("VeznaOznaka").SetAsInteger(1);
        q->FieldByName("Datum").SetValue(QDateTime(datum, QTime()));
        q->FieldByName("DokumentID")
            .SetAsString(skalar(c, "SELECT ID::text FROM OsnovnaDokumenti WHERE Naziv = 'Upotreba'"));
        q->FieldByName("NabavniDugovniIznos").SetAsString(QString::fromLatin1(iznos));
        q->Post();
        ASSERT_EQ(q->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }

    // A service of the main cash desk saved on the services' register window: its VAT rate (by its
    // mark) and its account of the general chart picked from the window's lists; its ID.
    QString uslugaGotovine(const QString& naziv, const char* pdv, const char* konto) {
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        std::unique_ptr<framework::TfrmInheritAzuriranje> f(qobject_cast<framework::TfrmInheritAzuriranje*>(
            registar.create("TfrmBlagajnaUsluge", nullptr, {.Modul = "Glavna blagajna"})));
        EXPECT_TRUE(f);
        if (!f)
            return {};
        f->show();
        f->dbnCommand->Button(framework::nbInsert)->click();
        f->qMain->FieldByName("Naziv").SetAsString(naziv);
        f->qMain->FieldByName("Cijena").SetAsCurrency(rtl::Currency());
        const auto izaberi = [&](const char* polje, const char* stupac, const char* vrijednost) {
            auto* e = f->findChild<framework::TKWLookupEdit*>("edt" + QString::fromLatin1(polje));
            EXPECT_TRUE(e && e->LookupDataSet) << polje;
            if (!e || !e->LookupDataSet)
                return;
            if (!e->LookupDataSet->Active())
                e->LookupDataSet->Open();
            EXPECT_TRUE(e->LookupDataSet->Locate(stupac, QString::fromLatin1(vrijednost), {})) << polje;
            f->qMain->FieldByName(polje).SetAsString(e->LookupDataSet->FieldByName("ID").AsString());
        };
        izaberi("PorezNaDodanuVrijednostID", "Oznaka", pdv);
        izaberi("KontoID", "Konto", konto);
        f->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        return f->qMain->FieldByName("ID").AsString();
    }

    // A cash voucher of the document (receipt or payout) with one item of the service and amount,
    // entered on the main cash desk's voucher window.
    void nalogBlagajne(ado::TADOConnection& c, const char* dokument, QDate datum, const QString& usluga,
                       const char* iznos) {
        ledger::blagajna::TfrmBlagajnaKnjizenje f(nullptr, QStringLiteral("Glavna blagajna"),
                                                  QStringLiteral("Glavna blagajna"));
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qZaglavlja->Active()) << seam.lastText().toStdString();
        f.qZaglavlja->Append();
        f.qZaglavlja->FieldByName("DokumentID")
            .SetAsString(skalar(c, "SELECT ID::text FROM BlagajnaDokumenti WHERE Naziv = " +
                                       rtl::QuotedStr(QString::fromLatin1(dokument))));
        f.qZaglavlja->FieldByName("Datum").SetAsDateTime(QDateTime(datum, QTime(0, 0)));
        f.qZaglavlja->Post();
        ASSERT_EQ(f.qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        if (f.qStavke->State() != ado::dsInsert)
            f.qStavke->Append();
        f.qStavke->FieldByName("UslugaID").SetAsString(usluga);
        f.qStavke->FieldByName("Cijena").SetAsCurrency(*rtl::Currency::parse(QString::fromLatin1(iznos)));
        f.qStavke->FieldByName("Kolicina").SetAsCurrency(rtl::Currency::fromInt(1));
        f.qStavke->Post();
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    }

    // The year's steps in the order the books are kept; each leaves in the members below what the
    // later steps take.
    void placaSijecnja();
    void prodajaVeljaceDoTravnja();
    void knjizenjeIzlaznihRacuna();
    void knjizenjePlace();
    void ulazniRacuni();
    void postavkeBlagajne();
    void blagajnaLipnja();
    void knjizenjeBlagajne();
    void imovinaIAmortizacija();
    void temeljniceGodine();
    void zakljucakGodine();
    void gfiPod2026();
    void obrazacDI();
    void pdvK();
    void prijaveMjeseci();
    void kontoBezPozicije();

    // The items of the vouchers of the entity that meet `uvjet`, as "konto debit credit", by account.
    std::string temeljnica(const QString& uvjet);

    QString ro, run, dobavljac, racuni, temeljnicaPlace, blagajna;
    std::unique_ptr<ado::TADOConnection> prodaja, knjige;
    QTemporaryDir program;
    std::vector<std::unique_ptr<QWidget>> prozori;
};

// What the year's books give each position of GFI-POD 2026 (column b), from the hand table above;
// every other position is empty (a sum: 0), 287 too: no unpaid person worked in the year.
const std::map<int, const char*> kGfiPod2026 = {
    {2, "18083,33"},   {10, "18083,33"},  {13, "4750"},      {14, "13333,33"},  {37, "35580"},
    {46, "34430"},     {49, "28630"},     {51, "5800"},      {63, "1150"},      {65, "53663,33"},
    {67, "6420"},      {84, "6420"},      {85, "6420"},      {107, "47243,33"}, {115, "29000"},
    {117, "6570"},     {118, "11673,33"}, {123, "53663,33"}, {125, "24000"},    {127, "24000"},
    {131, "16866,67"}, {133, "900"},      {134, "800"},      {136, "100"},      {137, "11650"},
    {138, "6570"},     {139, "3430"},     {140, "1650"},     {141, "4316,67"},  {177, "24000"},
    {178, "16866,67"}, {179, "7133,33"},  {180, "7133,33"},  {182, "713,33"},   {183, "6420"},
    {184, "6420"},     {232, "24000"},    {278, "22400"},    {280, "6400"},     {281, "16000"}};

void GodinaNoveInstalacijeZakljucak::placaSijecnja() {
    // January's payroll by the payroll clerk.
    run = obracunMjeseca(2026, 1, ro);
    const QString ivo =
        zaposlenik("Ivo", 11, "Zagreb", 2000, "Ilica 5", "10000", "ZABA", "HR3523600003101234561");
    const QString ema =
        zaposlenik("Ema", 12, "Rijeka", 8000, "Korzo 1", "51000", "RZBH", "HR2524840081106543210");
    upisiStrucnuSpremu("SSS");
    isplati(run, {ivo, ema}, id("PlacaVrsteZarada", "Naziv = 'Plaća'"));
}

void GodinaNoveInstalacijeZakljucak::prodajaVeljaceDoTravnja() {
    // The administrator's registers: the unit that sells, its clerk, the partners and the goods.
    const auto [pj, fakturira] = jedinicaIDjelatnica(ro);
    const QString kupac = partner("Kupac Jedan d.o.o.", "69435151530");
    dobavljac = partner("Dobavljač Jedan d.o.o.", "33392005961");
    const QString stol = roba("Stol", "STOL", "PDV25"), knjiga = roba("Knjiga", "KNJIGA", "PDV13");

    // The sales clerk's invoices of February to April, saved and closed by the sales rules.
    prodaja = korisnik("prodaja", {"Prodaja"});
    const QStringList izdani = {
        racun(*prodaja, ro, pj, fakturira, kupac, stol, "Stol", "PDV25", 8, 250, 25, QDate(2026, 2, 16)),
        racun(*prodaja, ro, pj, fakturira, kupac, knjiga, "Knjiga", "PDV13", 50, 20, 13, QDate(2026, 3, 18)),
        racun(*prodaja, ro, pj, fakturira, kupac, stol, "Stol", "PDV25", 80, 250, 25, QDate(2026, 4, 14))};
    racuni = id("FakturiranjeDokumenti", "Naziv = 'Računi'");
    EXPECT_EQ(sales::dokumenti::PravilaGotovinskogRacuna(*prodaja).ZakljuciViseDokumenata(
                  "Fakturiranje", ro, racuni, pj, {}, QDate(2026, 1, 1), QDate(2026, 12, 31)),
              3);
    // Issued in the order of their dates under the unit's premises PJ1 and the kind's register 1.
    for (int i = 0; i < izdani.size(); ++i)
        EXPECT_EQ(fiskal::DohvatiBrojRacunaZaIspis(*prodaja, izdani[i], QDate::currentDate()),
                  QString("%1-PJ1-1").arg(i + 1));
}

void GodinaNoveInstalacijeZakljucak::knjizenjeIzlaznihRacuna() {
    // The bookkeeper (ledger and fixed assets) posts the invoices by the shipped rules.
    knjige =
        korisnik("knjige", {"Financijsko knjigovodstvo", "Osnovna sredstva", "Plaće", "Glavna blagajna"});
    testsupport::postaviRazdobljeKnjizenja(*knjige, "2026-01-01", "2026-12-31");
    koristi(*knjige);
    // His session's entity and name, which the journal window reads.
    framework::dokumentServisi().PodatakRadneOrganizacije = [ro = ro](const QString& k) {
        return k == "ID" ? ro : k == "Naziv" ? QStringLiteral("Godina Prva d.o.o.") : QString();
    };
    const QString login = knjige->Params().User;
    framework::dokumentServisi().Korisnik = [login] { return login; };
    QStringList javljeno;
    ledger::automatsko::OkruzenjeKnjizenja o{
        *knjige, ro, knjige->Params().User, QDate(2026, 12, 31), [&](const QString& t) { javljeno << t; },
        {}};
    {
        ledger::automatsko::AutomatskoKnjizenje k(o);
        EXPECT_EQ(k.KnjiziIzlazneRacune({}, racuni, true, QDate(2026, 1, 1), QDate(2026, 12, 31), true), 3)
            << javljeno.join(" | ").toStdString();
    }
}

void GodinaNoveInstalacijeZakljucak::knjizenjePlace() {
    // The bookkeeper's payroll posting rules in the payroll settings, and January's run posted by
    // the payroll posting.
    otvori("TfrmPlacePostavke");
    ASSERT_EQ(forma->qMain->RecordCount(), 1) << seam.lastText().toStdString();
    uredi();
    const auto kljucU = [&](const QString& tablica, const QString& uvjet) {
        return skalar(*knjige, "SELECT ID::text FROM " + tablica + " WHERE " + uvjet);
    };
    const QString dugovna = kljucU("Strane", "Naziv = 'Dugovna'"),
                  potrazna = kljucU("Strane", "Naziv = 'Potražna'");
    polje("PKDokumentID", kljucU("FinancijskoDokumentiKnjizenja", "Naziv = 'Temeljnica'"));
    polje("PKOpis", QStringLiteral("Plaća"));
    const struct {
        const char *iznos, *konto, *trosak;
    } pravila[] = {
        {"Neto", "2300", "4200"},        {"MIO1", "2430", "4220"},    {"MIO2", "2430", "4220"},
        {"Zdravstveno", "2440", "4230"}, {"Nesreca", "2440", "4230"}, {"Zaposljavanje", "2440", "4230"},
        {"Porez", "2420", "4210"},       {"Prirez", "2420", "4210"},  {"PosebanPorez", "2420", "4210"}};
    for (const auto& r : pravila) {
        const QString k = QString::fromLatin1(r.iznos);
        polje("PK" + k + "KontoID", kljucU("KontniPlan", "Konto = '" + QString::fromLatin1(r.konto) + "'"));
        polje("PK" + k + "StranaID", potrazna);
        polje("PK" + k + "TrosakKontoID",
              kljucU("KontniPlan", "Konto = '" + QString::fromLatin1(r.trosak) + "'"));
        polje("PK" + k + "TrosakStranaID", dugovna);
    }
    polje("PKNaknadeKontoID", kljucU("KontniPlan", "Konto = '2300'"));
    polje("PKNaknadeStranaID", potrazna);
    spremi();
    ASSERT_EQ(stanje(), ado::dsBrowse) << seam.lastText().toStdString();
    zatvori();
    payroll::obracun::KnjizenjePlaca placa(*knjige, ro);
    EXPECT_EQ(placa.DatumKnjizenja(run), QDate(2026, 1, 31));
    temeljnicaPlace = placa.Knjizi(run, QDate(2026, 1, 31));
    ASSERT_FALSE(temeljnicaPlace.isEmpty()) << placa.Greska().toStdString();
}

void GodinaNoveInstalacijeZakljucak::ulazniRacuni() {
    // The supplier's invoices, each with its input-VAT book row made in its dialog and confirmed.
    ledger::pdv::registriraj(framework::FormRegistry::instance());
    const int uid = skalar(*knjige, "SELECT uid FROM sysusers WHERE login = session_user::citext").toInt();
    ledger::pdv::okruzenje().RadnaOrganizacijaID = [ro = ro] { return ro; };
    ledger::pdv::okruzenje().KorisnikID = [uid] { return uid; };
    const struct {
        QDate datum;
        const char *opis, *konto, *osnovica, *pdv, *ukupno, *knjiga;
    } ulazni[] = {
        {QDate(2026, 2, 10), "R-11/2026", "4000", "800", "200", "1000", "1000.00 800.00 200.00"},
        {QDate(2026, 3, 2), "R-19/2026", "0221", "2400", "600", "3000", "3000.00 2400.00 600.00"},
        {QDate(2026, 3, 16), "R-23/2026", "0220", "4000", "1000", "5000", "5000.00 4000.00 1000.00"},
        {QDate(2026, 4, 10), "R-31/2026", "0231", "16000", "4000", "20000", "20000.00 16000.00 4000.00"}};
    // Each confirmed as the dialog proposes it: when the journal opens it on the supplier's item,
    // and when the bookkeeper opens the item's row again from the item.
    const auto potvrdiKnjigu = [&] {
        seam.onDialog([&](QDialog& d) {
            d.show();
            auto* potvrdi = d.findChild<QPushButton*>("btnPotvrdi");
            EXPECT_NE(potvrdi, nullptr);
            if (potvrdi)
                potvrdi->click();
            return d.result();
        });
    };
    for (const auto& u : ulazni) {
        SCOPED_TRACE(u.opis);
        potvrdiKnjigu();
        const QString obveza =
            nalog("URA", "Ulazni računi", u.datum, QString::fromLatin1(u.opis),
                  {{"2200", "0", u.ukupno, dobavljac}, {u.konto, u.osnovica, "0"}, {"1400", u.pdv, "0"}})
                .second;
        ASSERT_FALSE(obveza.isEmpty());
        potvrdiKnjigu();
        ASSERT_TRUE(knjigepdvtest::otvoriKnjiguStavke("TfrmFinancijskoURA", obveza))
            << seam.lastText().toStdString();
        EXPECT_EQ(
            skalar(*knjige, "SELECT concat_ws(' ', UkupniIznos::numeric(19, 2), Osnovica25::numeric(19, "
                            "2), Pretporez25MSO::numeric(19, 2)) FROM FinancijskoURA WHERE StavkaID = '" +
                                obveza + "'")
                .toStdString(),
            u.knjiga);
    }
}

void GodinaNoveInstalacijeZakljucak::postavkeBlagajne() {
    // The main cash desk of June. The bookkeeper's settings window of the cash desk proposes the
    // posting rules a new user's row is made with on the shipped chart; he types the posting year
    // and confirms them as they stand.
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.connection = knjige.get();
    env.currentEntityId = [ro = ro] { return ro; };
    env.userName = knjige->Params().User;
    {
        framework::FormRegistry registar;
        ledger::blagajna::registriraj(registar);
        std::unique_ptr<ledger::blagajna::TfrmBlagajnaPostavke> f(
            qobject_cast<ledger::blagajna::TfrmBlagajnaPostavke*>(
                registar.create("TfrmBlagajnaPostavke", nullptr, {})));
        ASSERT_TRUE(f);
        f->show();
        const std::pair<const char*, const char*> predlozeno[] = {
            {"DefBlagajnaID", "Glavna blagajna"},
            {"PravilaKnjizenjaDokumentID", "Blagajna"},
            {"PravilaKnjizenjaKontoUkupnoID", "1020 - Blagajna"},
            {"PravilaKnjizenjaKontoPDV10ID", "2401 - Obveza za PDV 13%"},
            {"PravilaKnjizenjaKontoPDV22ID", "2400 - Obveza za PDV 25%"},
            {"PravilaKnjizenjaKontoPDV23ID", "2402 - Obveza za PDV 5%"},
            {"PravilaKnjizenjaKnjigaID", "Knjiga izlaznih računa"}};
        for (const auto& [polje, tekst] : predlozeno) {
            auto* c = f->findChild<QComboBox*>(QString::fromLatin1(polje));
            ASSERT_TRUE(c) << polje;
            EXPECT_EQ(c->currentText().toStdString(), tekst) << polje;
        }
        auto* dugovna = f->findChild<QCheckBox*>("PravilaKnjizenjaUkupnoDugovna");
        ASSERT_TRUE(dugovna);
        EXPECT_TRUE(dugovna->isChecked());
        for (const char* strana :
             {"rbFinancijskoPDV10Potrazna", "rbFinancijskoPDV22Potrazna", "rbFinancijskoPDV23Potrazna"}) {
            auto* b = f->findChild<QRadioButton*>(QString::fromLatin1(strana));
            ASSERT_TRUE(b) << strana;
            EXPECT_TRUE(b->isChecked()) << strana;
        }
        auto* godina = f->findChild<QLineEdit*>("Godina");
        ASSERT_TRUE(godina);
        godina->setText("2026");
        f->btnPotvrdi->click();
        ASSERT_EQ(f->result(), QDialog::Accepted) << seam.lastText().toStdString();
    }
}

void GodinaNoveInstalacijeZakljucak::blagajnaLipnja() {
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    // The goods sold for cash at 25 % (revenue 7600) and the postage paid in cash (4100, no VAT),
    // on the services' register; the receipt of 12 June and the payout of 15 June on the voucher
    // window.
    const QString gotovina = uslugaGotovine("Prodaja robe za gotovinu", "PDV25", "7600");
    const QString postarina = uslugaGotovine("Poštarina", "PDV0", "4100");
    ASSERT_NO_FATAL_FAILURE(nalogBlagajne(*knjige, "Uplatnica", QDate(2026, 6, 12), gotovina, "1250"));
    ASSERT_NO_FATAL_FAILURE(nalogBlagajne(*knjige, "Isplatnica", QDate(2026, 6, 15), postarina, "100"));
    // The cash report of June: nothing before it, the month's receipts and payouts, the balance.
    {
        ledger::blagajna::TfrmBlagajnaIspisBlagajnickiIzvjestaj d(nullptr, false);
        d.RunCreate();
        d.show();
        EXPECT_EQ(d.leBlagajna->currentText(), "Glavna blagajna");
        d.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
        d.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 6, 30), QTime(0, 0)));
        const size_t prije = prozori.size();
        d.btnPrikazi->click();
        ASSERT_EQ(prozori.size(), prije + 1) << seam.lastText().toStdString();
        QFile stranica(env.reportFile(false));
        ASSERT_TRUE(stranica.open(QIODevice::ReadOnly));
        const QString html = framework::izvjestaj::fromCp1250(stranica.readAll());
        const auto zbroj = [&html](const char* natpis) {
            const QRegularExpression r("<b>" + QRegularExpression::escape(QString::fromLatin1(natpis)) +
                                       "</b></td>((?:<td[^>]*>[^<]*</td>)+)</tr>");
            return QString(r.match(html).captured(1))
                .replace(QRegularExpression("</td><td[^>]*>"), "|")
                .remove(QRegularExpression("<[^>]*>"))
                .toStdString();
        };
        EXPECT_EQ(zbroj("Promet blagajne:"), "1.250,00|100,00");
        EXPECT_EQ(zbroj("Prethodno stanje:"), "0,00|0,00");
        EXPECT_EQ(zbroj("STANJE:"), "1.250,00|100,00");
        EXPECT_EQ(zbroj("PRETHODNI SALDO:"), "0,00");
        EXPECT_EQ(zbroj("SALDO:"), "1.150,00");
    }
}

void GodinaNoveInstalacijeZakljucak::knjizenjeBlagajne() {
    // June posted by the cash desk's run on 30 June: one voucher "Blagajna" and the receipt's row in
    // the output-VAT book.
    {
        ledger::blagajna::TfrmBlagajnaKnjizenjeBlagajne d(nullptr);
        d.RunCreate();
        d.show();
        EXPECT_EQ(d.windowTitle(), "Blagajna - Knjiženje u Financijsko knjigovodstvo");
        d.dtpOdDatuma->SetDate(QDateTime(QDate(2026, 6, 1), QTime(0, 0)));
        d.dtpDoDatuma->SetDate(QDateTime(QDate(2026, 6, 30), QTime(0, 0)));
        d.dtpNaDatum->SetDate(QDateTime(QDate(2026, 6, 30), QTime(0, 0)));
        seam.clear();
        d.btnPotvrdi->click();
        EXPECT_EQ(seam.lastText().toStdString(), "Knjiženje je završeno!");
        blagajna = d.zadnjeKnjizenje.ZaglavljeID;
    }
    ASSERT_FALSE(blagajna.isEmpty());
    EXPECT_EQ(
        skalar(*knjige, "SELECT d.Naziv || ' ' || z.Datum::date FROM FinancijskoZaglavlja z JOIN "
                        "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID WHERE z.ID = " +
                            rtl::QuotedStr(blagajna))
            .toStdString(),
        "Blagajna 2026-06-30");
    EXPECT_EQ(
        skalar(*knjige,
               "SELECT string_agg(concat_ws(' ', k.Naziv, i.Osnovica25::numeric(19, 2), "
               "i.Porez25::numeric(19, 2), i.UkupanIznos::numeric(19, 2)), ', ') FROM FinancijskoIRA i "
               "JOIN FinancijskoStavke s ON s.ID = i.StavkaID JOIN PorezneKnjige k ON k.ID = i.KnjigaID "
               "WHERE s.ZaglavljeID = " +
                   rtl::QuotedStr(blagajna))
            .toStdString(),
        "Knjiga izlaznih računa 1000.00 250.00 1250.00");
}

void GodinaNoveInstalacijeZakljucak::imovinaIAmortizacija() {
    // The three assets on the card form, then the year's depreciation through its window.
    {
        assets::TfrmOsnovnaKnjizenje kartice(nullptr, "Osnovna sredstva", ro);
        kartice.RunCreate();
        kartice.show();
        kartice.cbKnjiga->setCurrentIndex(kartice.cbKnjiga->findText("Osnovna sredstva u upotrebi"));
        const char* const oprema = "Nematerijalna imovina, oprema, vozila, strojevi";
        ASSERT_NO_FATAL_FAILURE(kartica(*knjige, kartice, "Računalo",
                                        "Računala, računalna oprema i programi, mobiteli", "0221", "0292",
                                        QDate(2026, 3, 2), "2400.00"));
        ASSERT_NO_FATAL_FAILURE(
            kartica(*knjige, kartice, "Stroj", oprema, "0220", "0292", QDate(2026, 3, 16), "4000.00"));
        ASSERT_NO_FATAL_FAILURE(kartica(*knjige, kartice, "Dostavno vozilo", oprema, "0231", "0293",
                                        QDate(2026, 4, 10), "16000.00"));
    }
    {
        assets::TfrmOsnovnaObracunAmortizacije obracun(nullptr, "Osnovna sredstva", ro);
        obracun.RunCreate();
        obracun.show();
        obracun.edtZaGodinu->setText("2026");
        obracun.btnPotvrdi->click();
        EXPECT_EQ(
            skalar(*knjige,
                   "SELECT string_agg(concat_ws(' ', Naziv, OdDatuma::date, NabavniIznos::numeric(19, 2), "
                   "Stopa::numeric(9, 2), IznosAmortizacije::numeric(19, 2)), ', ' "
                   "ORDER BY Naziv) FROM OsnovnaObracunAmortizacije WHERE RadnaOrganizacijaID = '" +
                       ro + "'")
                .toStdString(),
            "Dostavno vozilo 2026-05-01 16000.00 25.00 2666.67, Računalo 2026-04-01 2400.00 50.00 900.00, "
            "Stroj "
            "2026-04-01 4000.00 25.00 750.00");
        seam.clear();
        obracun.btnKnjizi->click();
        EXPECT_EQ(seam.lastText().section("\r\n", 0, 0).toStdString(), "Ukupno proknjiženih stavki: 3");
    }
}

void GodinaNoveInstalacijeZakljucak::temeljniceGodine() {
    EXPECT_EQ(temeljnica("z.ID = (SELECT FinancijskoZaglavljeID FROM OsnovnaStavke WHERE "
                         "FinancijskoZaglavljeID IS NOT NULL LIMIT 1)"),
              "0292 0.00 1650.00, 0293 0.00 2666.67, 4300 4316.67 0.00");

    // The cash desk's voucher: the cash debited by the receipt and credited by the payout, the
    // revenue at the net amount, its VAT, the postage at the amount paid.
    EXPECT_EQ(temeljnica("z.ID = '" + QString(blagajna).remove('{').remove('}') + "'"),
              "1020 1250.00 100.00, 2400 0.00 250.00, 4100 100.00 0.00, 7600 0.00 1000.00");

    EXPECT_EQ(temeljnica("z.ID = '" + QString(temeljnicaPlace).remove('{').remove('}') + "'"),
              "2300 0.00 6570.00, 2420 0.00 1430.00, 2430 0.00 500.00, 2430 0.00 1500.00, 2440 0.00 1650.00, "
              "4200 6570.00 0.00, 4210 1430.00 0.00, 4220 500.00 0.00, 4220 1500.00 0.00, 4230 1650.00 0.00");
}

void GodinaNoveInstalacijeZakljucak::zakljucakGodine() {
    // The year end: classes 4 and 7 closed through their dialogs on the rules the bookkeeper's
    // settings row is made with, then the result and the profit tax booked.
    const auto zatvori = [&](ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase& d, const QString& poruka) {
        d.dtpOdDatuma->SetDate(QDate(2026, 1, 1));
        d.dtpDoDatuma->SetDate(QDate(2026, 12, 31));
        d.dtpNaDatum->SetDate(QDate(2026, 12, 31));
        seam.answer(QMessageBox::Ok, poruka);
        d.btnPotvrdi->click();
        EXPECT_EQ(seam.pendingAnswers(), 0) << seam.lastText().toStdString();
    };
    {
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase4 k4(nullptr);
        zatvori(k4, "Knjiženje klase 4 je završeno.");
        ledger::zakljucak::TfrmFinancijskoZatvaranjeKlase7 k7(nullptr);
        zatvori(k7, "Knjiženje klase 7 je završeno.");
    }
    EXPECT_EQ(temeljnica("k.Konto = '7900'"), "7900 0.00 7133.33");
    // Every account of classes 4 and 7 closed to nothing but the result's.
    EXPECT_EQ(skalar(*knjige,
                     "SELECT string_agg(Konto || ' ' || saldo, ', ' ORDER BY Konto) FROM (SELECT k.Konto, "
                     "sum(s.Dugovni - s.Potrazni)::numeric(19, 2) AS saldo FROM FinancijskoStavke s JOIN "
                     "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = s.KontoID "
                     "WHERE z.RadnaOrganizacijaID = '" +
                         ro + "' AND (k.Konto LIKE '4%' OR k.Konto LIKE '7%') GROUP BY k.Konto) x")
                  .toStdString(),
              "4000 0.00, 4100 0.00, 4200 0.00, 4210 0.00, 4220 0.00, 4230 0.00, 4300 0.00, 4900 0.00, 7000 "
              "0.00, 7600 0.00, 7900 -7133.33");
    nalog("TEM", "Temeljnica", QDate(2026, 12, 31), "Rezultat 2026",
          {{"7900", "7133.33", "0"},
           {"8000", "0", "7133.33"},
           {"8200", "713.33", "0"},
           {"2410", "0", "713.33"},
           {"8000", "713.33", "0"},
           {"8200", "0", "713.33"},
           {"8000", "6420", "0"},
           {"8400", "0", "6420"},
           {"8400", "6420", "0"},
           {"9500", "0", "6420"}});
    EXPECT_EQ(
        skalar(*knjige, "SELECT sum(s.Dugovni - s.Potrazni)::numeric(19, 2) FROM FinancijskoStavke s JOIN "
                        "FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.RadnaOrganizacijaID = '" +
                            ro + "'")
            .toStdString(),
        "0.00");
}

void GodinaNoveInstalacijeZakljucak::gfiPod2026() {
    // GFI-POD 2026 filled from the books by its window.
    framework::FormRegistry registar;
    ledger::gfipod::registriraj(registar);
    framework::FormArgs a;
    a.Modul = "Financijsko knjigovodstvo";
    std::unique_ptr<ledger::gfipod::TfrmFinancijskoIspisObrazacGFIPOD_v201701> gfi(
        dynamic_cast<ledger::gfipod::TfrmFinancijskoIspisObrazacGFIPOD_v201701*>(
            registar.create("TfrmFinancijskoIspisObrazacGFIPOD_v201701", nullptr, a)));
    ASSERT_TRUE(gfi);
    gfi->FormShow();
    gfi->cbGodina->setEditText("2026");
    gfi->cbStatusAutonomnosti->setCurrentIndex(0);
    gfi->btnUcitaj->click();
    const ledger::gfipod::IznosiGfiPod iznosi = gfi->Iznosi();
    for (int n = 1; n <= ledger::gfipod::kBrojPozicija; ++n) {
        const bool prazanZbroj = !ledger::gfipod::JeZbroj(n) || n == 180 || n == 181 || n == 184 ||
                                 n == 185 || (n >= 192 && n <= 198);
        const auto it = kGfiPod2026.find(n);
        EXPECT_EQ(iznosi.b[size_t(n)].toStdString(), it != kGfiPod2026.end() ? it->second
                                                     : prazanZbroj           ? ""
                                                                             : "0")
            << "AOP " << n;
        // The year before is the company's none: nothing of it.
        EXPECT_EQ(iznosi.a[size_t(n)].toStdString(), prazanZbroj ? "" : "0") << "AOP " << n << "a";
    }
    EXPECT_EQ(iznosi.b[65].toStdString(), iznosi.b[123].toStdString());
    {
        ledger::gfipod::OpciPodaci podaci = gfi->Podaci();
        ledger::gfipod::IznosiGfiPod provjera = iznosi;
        const ledger::gfipod::NalazKontrole n = ledger::gfipod::ProvjeriObrazac(podaci, provjera);
        EXPECT_FALSE(n.bilancaNijeUskladjena) << n.poruka.toStdString();
        // Of the statement's rules only the hint on the taxes that do not depend on profit: the
        // year booked none (the general data's lines ask for what the register lacks).
        QStringList iznosa;
        for (const QString& r : n.poruka.split("\r\n", Qt::SkipEmptyParts))
            if (r.contains("AOP"))
                iznosa << r;
        EXPECT_EQ(iznosa.join('|').toStdString(),
                  "- Porezi koji ne ovise o dobitku i pristojbe (AOP 264) trebali bi biti veći od nule");
    }
    EXPECT_EQ(gfi->Edit("edtBrojZaposlenihKrajemRazdobljaTekuceGodine")->text().toStdString(), "2");
    EXPECT_EQ(gfi->Edit("edtBrojZaposlenihTemeljemSatiRadaTekuceGodine")->text().toStdString(), "2");
    EXPECT_EQ(gfi->Edit("edtOIB")->text(), "55310123453");

    // The print with "Upis u XLS" fills a copy of the official workbook (.xls): the year's amounts
    // in their positions' cells, the sums left to the workbook's formulas, which LibreOffice works
    // out on the save. The template holds the sums the year's amounts go through: 010 = 011..019,
    // 002 = 003 + 010 + 020 + 031 + 036, 046 = 047..052, 037 = 038 + 046 + 053 + 063, 065 = 001 +
    // 002 + 037 + 064; 084 = 085 - 086, 067 = 084, 107 = 108..120, 123 = 067 + 107. Hand-worked:
    // 065 = (4.750 + 13.333,33) + (28.630 + 5.800 + 1.150) = 53.663,33; 123 = 6.420 + (29.000 +
    // 6.570 + 11.673,33) = 53.663,33.
    {
        QTemporaryDir mapa;
        QDir(mapa.path()).mkdir("izvor");
        const QString xlsx = mapa.filePath("izvor/ObrazacGFI-POD303.xlsx");
        testsupport::napraviPredlozak(
            xlsx, {{"RefStr", {{"A27", "OIB:"}}, {"C27"}, {}},
                   {"Bilanca",
                    {{"A8", "Naziv pozicije"}, {"I8", "Prethodna godina"}, {"J8", "Tekuća godina"}},
                    {"J21", "J22", "J57", "J59", "J71", "J94", "J124", "J126", "J127"},
                    {{"J18", "=SUM(J19:J27)"},
                     {"J10", "=J11+J18+J28+J39+J44"},
                     {"J54", "=SUM(J55:J60)"},
                     {"J45", "=J46+J54+J61+J71"},
                     {"J73", "=J9+J10+J45+J72"},
                     {"J93", "=J94-J95"},
                     {"J76", "=J93"},
                     {"J116", "=SUM(J117:J129)"},
                     {"J132", "=J76+J116"}}},
                   {"RDG", {{"A7", "Naziv pozicije"}}, {"J10"}, {}},
                   {"Dodatni", {{"A8", "Naziv pozicije"}}, {"J26"}, {}},
                   {"Naslovna", {{"A1", "GODIŠNJI FINANCIJSKI IZVJEŠTAJ"}}, {}, {}}});
        const QString predlozak = testsupport::pretvoriRadnuKnjigu(xlsx, "xls", mapa.path());
        ASSERT_EQ(predlozak, mapa.filePath("ObrazacGFI-POD303.xls"));
        gfi->cbUpisUXLSdatoteku->click();
        gfi->Edit("edtNazivDatoteke")->setText(predlozak);
        seam.clear();
        seam.answer(QMessageBox::Ok, "AOP 264");
        seam.answer(QMessageBox::Ok, "Podaci su spremljeni na mjestu: ");
        gfi->btnPrikazi->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        const QString kopija = mapa.filePath("ObrazacGFI-POD303_ispunjeni.xls");
        EXPECT_TRUE(
            seam.lastText().startsWith("Podaci su spremljeni na mjestu: " + QDir::toNativeSeparators(kopija)))
            << seam.lastText().toStdString();
        auto knjiga = excel::Workbook::open(kopija);
        for (const auto& [celija, iznos] :
             std::vector<std::pair<const char*, const char*>>{{"J21", "4750"},
                                                              {"J22", "13333,33"},
                                                              {"J71", "1150"},
                                                              {"J73", "53663,33"},
                                                              {"J132", "53663,33"}})
            EXPECT_EQ(knjiga->cellText("Bilanca", celija).value_or("?").toStdString(), iznos) << celija;
        EXPECT_EQ(knjiga->cellText("RefStr", "C27").value_or("?"), "55310123453");
    }
}

void GodinaNoveInstalacijeZakljucak::obrazacDI() {
    // Form DI of 2026: each asset with its values and the balance-sheet position of its account.
    {
        assets::TfrmOsnovnaIspis di(nullptr, assets::VrstaIspisa::DugotrajnaImovina, ro);
        di.RunCreate();
        di.show();
        di.dtpOdDatuma->setText("1.1.2026");
        di.dtpDoDatuma->setText("31.12.2026");
        di.rbStavke.at(3)->setChecked(true);
        di.cbFormirajXmlDatoteku->click();
        ASSERT_TRUE(di.btnPrikaziClick()) << seam.lastText().toStdString();
        QFile datoteka(di.PutanjaXml());
        ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly)) << datoteka.fileName().toStdString();
        const QString xml = QString::fromUtf8(datoteka.readAll());
        // Each asset's line: cost, book value at the start (its cost, bought in the year), rate,
        // the year's write-off, the book value at the year's end and the AOP mark.
        QStringList redovi;
        const QRegularExpression stavka("<Stavka>(.*?)</Stavka>",
                                        QRegularExpression::DotMatchesEverythingOption);
        for (auto it = stavka.globalMatch(xml); it.hasNext();) {
            const QString s = it.next().captured(1);
            QStringList r;
            for (const char* e :
                 {"NazivStvariIliPrava", "NabavnaVrijednost", "KnjigVrijednost", "StopaOtpisa", "SvotaOtpisa",
                  "KnjigVrijedNaKrajuGodine", "SifraAopOznakeDugIm"}) {
                const QString oznaka = QString::fromLatin1(e);
                r << QRegularExpression("<" + oznaka + ">([^<]*)</" + oznaka + ">").match(s).captured(1);
            }
            redovi << r.join(' ');
        }
        redovi.sort();
        EXPECT_EQ(redovi.join(", ").toStdString(),
                  "Dostavno vozilo 16000.00 16000.00 25.00 2666.67 13333.33 014, Računalo 2400.00 2400.00 "
                  "50.00 900.00 1500.00 013, Stroj 4000.00 4000.00 25.00 750.00 3250.00 013")
            << xml.toStdString();
    }
}

void GodinaNoveInstalacijeZakljucak::pdvK() {
    // The annual VAT return PDV-K of 2026 filled by its window (the shared layout of its latest
    // version).
    {
        framework::FormRegistry r;
        tax::stari::registriraj(r);
        framework::FormArgs pa;
        pa.Modul = "Financijsko knjigovodstvo";
        pa.nazivNacina = "Obrazac";
        pa.vrijednostNacina = "PDV-K";
        auto* k = dynamic_cast<tax::stari::TfrmIspisObrazacPDVStari*>(
            r.create("TfrmZajednickiIspis_ObrazacPDV_PDVK_v201401", nullptr, pa));
        ASSERT_TRUE(k);
        prozori.emplace_back(k);
        k->RunCreate();
        k->show();
        k->dtpDatumOd->SetDate(QDate(2026, 1, 1));
        k->dtpDatumDo->SetDate(QDate(2026, 12, 31));
        k->btnPopuniObrazac->click();
        const std::pair<const char*, const char*> pdvk[] = {
            {"edt202osn", "1.000,00"},  {"edt202pdv", "130,00"},    {"edt203osn", "23.000,00"},
            {"edt203pdv", "5.750,00"},  {"edt200osn", "24.000,00"}, {"edt200pdv", "5.880,00"},
            {"edt303osn", "23.200,00"}, {"edt303pdv", "5.800,00"},  {"edt300pdv", "5.800,00"},
            {"edt400pdv", "80,00"}};
        for (const auto& [polje, iznos] : pdvk)
            EXPECT_EQ(k->Polje(QString::fromLatin1(polje))->text().toStdString(), iznos) << polje;
        // Its e-filing file (the project holds no schema of it): well-formed, with the same totals.
        seam.clear();
        k->btnPrikazi->click();
        EXPECT_TRUE(seam.lastText().startsWith("XML datoteka je formirana."))
            << seam.lastText().toStdString();
        QFile d(k->PutanjaDoXmlDatoteke() + k->NazivXmlDatoteke());
        ASSERT_TRUE(d.open(QIODevice::ReadOnly)) << d.fileName().toStdString();
        const QByteArray sadrzaj = d.readAll();
        QXmlStreamReader citac(sadrzaj);
        while (!citac.atEnd())
            citac.readNext();
        EXPECT_FALSE(citac.hasError()) << citac.errorString().toStdString();
        QString bezRazmaka = QString::fromUtf8(sadrzaj);
        bezRazmaka.remove(QRegularExpression("\\s"));
        for (const char* dio :
             {"<Podatak200><Vrijednost>24000.00</Vrijednost><Porez>5880.00</Porez></Podatak200>",
              "<Podatak202><Vrijednost>1000.00</Vrijednost><Porez>130.00</Porez></Podatak202>",
              "<Podatak203><Vrijednost>23000.00</Vrijednost><Porez>5750.00</Porez></Podatak203>",
              "<Podatak303><Vrijednost>23200.00</Vrijednost><Porez>5800.00</Porez></Podatak303>",
              "<Podatak400>80.00</Podatak400>"})
            EXPECT_TRUE(bezRazmaka.contains(QString::fromLatin1(dio))) << dio;
    }
}

void GodinaNoveInstalacijeZakljucak::prijaveMjeseci() {
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    // The VAT return of every month that holds invoices or cash (January holds the payroll alone,
    // May and the months after June nothing: none is filed empty), each made by its window, its
    // file saved by the validating save and equal to the month's hand table.
    env.currentEntityId = [ro = ro] { return "{" + ro.toUpper() + "}"; };
    const struct {
        int mjesec;
        std::vector<godinatest::PoljeObrascaPDV> polja;
        std::vector<const char*> dijelovi;
    } mjeseci[] = {{2,
                    {{"edt202osn", "0,00"},
                     {"edt203osn", "2.000,00"},
                     {"edt203pdv", "500,00"},
                     {"edt200osn", "2.000,00"},
                     {"edt200pdv", "500,00"},
                     {"edt303osn", "800,00"},
                     {"edt303pdv", "200,00"},
                     {"edt300pdv", "200,00"},
                     {"edt400pdv", "300,00"}},
                    {"<Podatak203><Vrijednost>2000.00</Vrijednost><Porez>500.00</Porez></Podatak203>",
                     "<Podatak303><Vrijednost>800.00</Vrijednost><Porez>200.00</Porez></Podatak303>",
                     "<Podatak400>300.00</Podatak400>"}},
                   {3,
                    {{"edt202osn", "1.000,00"},
                     {"edt202pdv", "130,00"},
                     {"edt203osn", "0,00"},
                     {"edt200osn", "1.000,00"},
                     {"edt200pdv", "130,00"},
                     {"edt303osn", "6.400,00"},
                     {"edt303pdv", "1.600,00"},
                     {"edt300pdv", "1.600,00"},
                     {"edt400pdv", "-1.470,00"}},
                    {"<Podatak202><Vrijednost>1000.00</Vrijednost><Porez>130.00</Porez></Podatak202>",
                     "<Podatak303><Vrijednost>6400.00</Vrijednost><Porez>1600.00</Porez></Podatak303>",
                     "<Podatak400>-1470.00</Podatak400>"}},
                   {4,
                    {{"edt203osn", "20.000,00"},
                     {"edt203pdv", "5.000,00"},
                     {"edt200osn", "20.000,00"},
                     {"edt200pdv", "5.000,00"},
                     {"edt303osn", "16.000,00"},
                     {"edt303pdv", "4.000,00"},
                     {"edt300pdv", "4.000,00"},
                     {"edt400pdv", "1.000,00"}},
                    {"<Podatak203><Vrijednost>20000.00</Vrijednost><Porez>5000.00</Porez></Podatak203>",
                     "<Podatak303><Vrijednost>16000.00</Vrijednost><Porez>4000.00</Porez></Podatak303>",
                     "<Podatak400>1000.00</Podatak400>"}},
                   // The cash desk's sales alone.
                   {6,
                    {{"edt203osn", "1.000,00"},
                     {"edt203pdv", "250,00"},
                     {"edt200osn", "1.000,00"},
                     {"edt200pdv", "250,00"},
                     {"edt300pdv", "0,00"},
                     {"edt400pdv", "250,00"}},
                    {"<Podatak203><Vrijednost>1000.00</Vrijednost><Porez>250.00</Porez></Podatak203>",
                     "<Podatak400>250.00</Podatak400>"}}};
    for (const auto& m : mjeseci) {
        SCOPED_TRACE(m.mjesec);
        const QDate od(2026, m.mjesec, 1);
        QByteArray b;
        ASSERT_NO_FATAL_FAILURE(godinatest::obrazacPDV(prozori, seam, "Financijsko knjigovodstvo", od,
                                                       od.addMonths(1).addDays(-1), m.polja, b));
        QString datoteka = QString::fromUtf8(b);
        datoteka.remove(QRegularExpression("\\s"));
        for (const char* dio : m.dijelovi)
            EXPECT_TRUE(datoteka.contains(QString::fromLatin1(dio))) << dio;
    }
}

void GodinaNoveInstalacijeZakljucak::kontoBezPozicije() {
    // On a chart whose cash-sales account has no VAT position (as a bookkeeper may keep it), the
    // return by invoices names the cash desk's book row it cannot place, the first "Blagajna" voucher
    // of the year; by collected fees the cash vouchers count by themselves and need none.
    koristi(*knjige);
    EXPECT_EQ(godinatest::pozicijaKonta(QStringLiteral("7600"), QString()), "");
    const tax::RazdobljePDV lipanjRazdoblje{ro, QDate(2026, 6, 1), QDate(2026, 6, 30)};
    EXPECT_EQ(tax::RedoviBezPozicije(*knjige, "Financijsko", lipanjRazdoblje),
              QStringList{"IRA, konto 7600, temeljnica 1"});
    EXPECT_EQ(tax::RedoviBezPozicije(*knjige, "Financijsko", lipanjRazdoblje, true), QStringList{});
    EXPECT_EQ(godinatest::pozicijaKonta(QStringLiteral("7600"), QStringLiteral("201")), "");
}

std::string GodinaNoveInstalacijeZakljucak::temeljnica(const QString& uvjet) {
    return skalar(*knjige,
                  "SELECT string_agg(k.Konto || ' ' || s.Dugovni::numeric(19, 2) || ' ' || "
                  "s.Potrazni::numeric(19, 2), ', ' ORDER BY k.Konto, s.Dugovni, s.Potrazni) FROM "
                  "FinancijskoStavke "
                  "s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN KontniPlan k ON k.ID = "
                  "s.KontoID WHERE z.RadnaOrganizacijaID = '" +
                      ro + "' AND " + uvjet)
        .toStdString();
}

TEST_F(GodinaNoveInstalacijeZakljucak, TheYearsBooksCloseIntoStatementsEqualToTheHandTable) {
    ro = tvrtka();
    ASSERT_NO_FATAL_FAILURE(placaSijecnja());
    ASSERT_NO_FATAL_FAILURE(prodajaVeljaceDoTravnja());
    ASSERT_NO_FATAL_FAILURE(knjizenjeIzlaznihRacuna());
    ASSERT_NO_FATAL_FAILURE(knjizenjePlace());
    ASSERT_NO_FATAL_FAILURE(ulazniRacuni());
    ASSERT_NO_FATAL_FAILURE(postavkeBlagajne());
    ASSERT_NO_FATAL_FAILURE(blagajnaLipnja());
    ASSERT_NO_FATAL_FAILURE(knjizenjeBlagajne());
    ASSERT_NO_FATAL_FAILURE(imovinaIAmortizacija());
    ASSERT_NO_FATAL_FAILURE(temeljniceGodine());
    ASSERT_NO_FATAL_FAILURE(zakljucakGodine());
    ASSERT_NO_FATAL_FAILURE(gfiPod2026());
    ASSERT_NO_FATAL_FAILURE(obrazacDI());
    ASSERT_NO_FATAL_FAILURE(pdvK());
    ASSERT_NO_FATAL_FAILURE(prijaveMjeseci());
    ASSERT_NO_FATAL_FAILURE(kontoBezPozicije());
}

} // namespace
