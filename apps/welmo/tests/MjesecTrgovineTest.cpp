// A trading company's month through the running program, each step as the program user whose job
// it is (the installation's first administrator, the database's owner, sets up and makes the
// others through the users screen's routine, each with his module's rights): every document is
// made by its module's form or rule, nothing of the month is written behind the program's back,
// and the modules agree at their seams. All documents are dated on the day of the run, so the
// month is the current one. The figures below are worked by hand; work them again from here.
//
// The month (euro; 25 %, 13 % and 5 % VAT; every amount rounded to the cent, halves up):
//
// Set-up (administrator): "Trgovina Mjesec d.o.o." (OIB 94577403194, in the VAT system,
// fiscalizing from 1 January, main account HR1210010051863000160), the unit "Skladište Centar"
// (purchase, stock and sales, premises PP1), the clerk Ana (identifier 7), the goods Kava 25 %,
// Ulje 13 %, Kruh 5 % (no price of their own), the customers "Kupac d.d." (OIB 69435151530) and
// "Kunde GmbH" (Germany, DE811569869) and the supplier "Veletrgovina Sirovina d.o.o." (OIB
// 33392005961), the till "Blagajna 1" of the unit (fiscal mark 3, its receipts gathered into the
// day's "Računi krajnja potrošnja"). The users nabava (purchase, stock), prodaja (sales), blagajna
// (main cash desk), blagajnik (the till), knjigovodja (general ledger, main cash desk, sales,
// payroll), kadrovska (human resources) and place (payroll); each chooses the company at his first
// start and makes it his default there. The product web service is set up in the API settings;
// the start-up loads its KPD list (Kava 10.83.11, Ulje 10.41.54, Kruh 10.71.11, sector C in use)
// and the goods' codes are typed on the goods form.
//
// Purchase (nabava), receipt note "Prijemni listovi" 1 of the supplier's invoice R-77/1 of 322,70:
//   goods  qty  price  disc.  purchase  margin  net sale  with VAT        value
//   Kava    20  10,00  10 %     9,00     20 %    10,80    13,50 (25 %)   180,00
//   Ulje    10   4,00   0 %     4,00     25 %     5,00     5,65 (13 %)    40,00
//   Kruh    50   1,00   0 %     1,00     20 %     1,20     1,26 (5 %)     50,00
//   purchase value 270,00; input VAT 45,00 + 5,20 + 2,50 = 52,70; the invoice 322,70.
//   Stock 20 / 10 / 50. The selling prices go to the unit's price list that sales reads: the
//   sales form offers Kava at 10,80, Ulje at 5,00, Kruh at 1,20 (without VAT).
//
// Sales (prodaja), invoice "Računi" 1 to Kupac d.d., paid by transfer, document discount 10 %:
//   goods  qty  price  gross   line rebate  net     doc. discount  base    VAT
//   Kava    10  10,80  108,00  10 % 10,80   97,20   9,72           87,48   21,87 (25 %)
//   Ulje     4   5,00   20,00   0 %          20,00   2,00           18,00    2,34 (13 %)
//   Kruh    20   1,20   24,00   0 %          24,00   2,40           21,60    1,08 (5 %)
//   net 141,20 (169,30 with VAT), the discount 14,12, base 127,08, VAT 25,29, total 152,37.
//   Purchase value of what was sold 90,00 + 16,00 + 20,00 = 126,00, margin 1,08.
//   Its e-invoice (the goods' KPD codes 10.83.11, 10.41.54, 10.71.11 loaded from the product web
//   service): lines 141,20, allowance 14,12, without VAT 127,08, VAT 25,29, with VAT and payable
//   152,37; by rate 25 % 87,48 / 21,87, 13 % 18,00 / 2,34, 5 % 21,60 / 1,08.
//   Invoice 2 to Kupac d.d.: Ulje 2 at 5,00 = 10,00 + 1,30 VAT = 11,30, closed, then cancelled by
//   its storno (invoice 3, -11,30, closed; invoice 2 marked "S"): Ulje's stock back at 6.
//   The supply within the EU (after the analyses, so not in them): invoice 4 to Kunde GmbH under
//   the VAT treatment "EUD" (the administrator gives it the EU issued-invoice book and account 1210
//   "Kupci u inozemstvu"): Kava 5 at 10,80 = 54,00, no VAT; Kava's stock left 5.
//   A cash invoice "Računi krajnja potrošnja" 1: Kruh 5 at 1,26 with VAT = 6,30 (6,00 + 0,30),
//   paid in cash. Stock left 10 / 6 / 25.
//   The analyses: by customer, Kupac d.d. 169,30 | discount 14,12 | 127,08 | 25,29 | 152,37; by
//   customer and goods (invoice 2 and its storno cancel out) the three rows above with their
//   purchase values and margins (Kava -2,52,
//   Ulje 2,00, Kruh 1,60); by goods and customers the same rows with VAT after the line rebate
//   (Kava 121,50), all 39 pieces 175,60 | 14,12 | 133,08 | 25,59 | 158,67 with the cash sale; the
//   turnover book of the month one day, cash 6,30 (the cash invoice), no storno, no services,
//   turnover 6,30.
//
// Books (knjigovodja), posted automatically by the rules a new installation ships:
//   the invoice: 1200 debit 152,37; 7600 credit 87,48, 18,00 and 21,60; 2400 credit 21,87
//   (25 %), 2401 credit 2,34 (13 %), 2402 credit 1,08 (5 %);
//   invoice 2: 1200 debit 11,30, 2401 credit 1,30, 7600 credit 10,00; the EU supply 1210 debit
//   54,00, 7600 credit 54,00; its storno the same
//   amounts negated on the same sides (so the trial balance does not grow);
//   the receipt note: 6600 debit 270,00; 1400 45,00, 1401 5,20, 1402 2,50 debit; 2200 credit 322,70;
//   the cash invoice: 1020 debit 6,30; 1200 debit and credit 6,30; 7600 credit 6,00; 2402 credit 0,30.
//   Output VAT book: 152,37 (87,48 / 21,87, 18,00 / 2,34, 21,60 / 1,08), 11,30 and -11,30
//   (10,00 / 1,30 at 13 %, negated), 6,30 (6,00 / 0,30) and 54,00 (no base at a rate) in the EU
//   book "Knjiga izlaznih računa - EU i treće zemlje" as a supply of goods within the EU 54,00;
//   the ZP of the month: one line, DE 811569869, goods 54,00 (I1), total 54,00;
//   input VAT book: 322,70 (180,00 / 45,00, 40,00 / 5,20, 50,00 / 2,50).
//   The VAT return: I.3 (supplies of goods within the EU) 54,00, II.1 (5 %) 27,60 / 1,38,
//   II.2 (13 %) 18,00 / 2,34, II.3 (25 %) 87,48 / 21,87; III.1 50,00 / 2,50, III.2 40,00 / 5,20,
//   III.3 180,00 / 45,00 = the VAT accounts' balances.
//   The revenue account 7600 holds the books' bases: 127,08 + 10,00 - 10,00 + 54,00 + 6,00 = 187,08.
//   The goods account 6600 holds the purchases, 270,00: the invoices post no cost of goods sold
//   (issue notes would, and this month has none), so it is not the stock left, 5 x 9,00 +
//   6 x 4,00 + 25 x 1,00 = 94,00 at the receipt's prices (270,00 less the 176,00 sold: 126,00 on
//   invoice 1, 45,00 to the EU, 5,00 for cash).
//   The customers' accounts 152,37 (1200) and 54,00 (1210), the supplier's -322,70. Every voucher
//   balances; the trial balance of the month 541,67 on both sides.
//
// Cash desk (blagajna): the cashier enters the service "Podizanje gotovine" (no VAT, account 1000);
// the cashier and the bookkeeper each set the main cash desk and the posting rules in their cash
// desk settings (ledger document "Blagajna", the total on 1020 debit, VAT 13/25/5 % on 2401/2400/2402
// credit, the output VAT book). A receipt voucher "Uplatnica" 1 of the main cash desk, cash drawn
// from the bank 200,00, posted by the bookkeeper into the general ledger: 1020 debit
// 200,00, 1000 credit 200,00; the cash desk's balance 200,00. The posted voucher is held: a change
// is refused; deleting its ledger voucher releases it, and the next posting takes it again, once.
//
// Bank (knjigovodja): the FINA "MN" statement 1 of the main account for the day: credit (mark
// "20") 152,37 from Kupac d.d. "Plaćanje računa 1", debit (mark "10") 322,70 to the supplier
// "Plaćanje R-77/1"; its totals debit 322,70, credit 152,37, 2 transactions. Posted in the
// journal's bank statements: 1200 Kupac d.d. credit 152,37 matched against invoice 1's 152,37,
// 2200 the supplier debit 322,70 matched against the receipt note's 322,70, 1000 debit 152,37 and
// credit 322,70. Both invoices and both payments closed (0,00 open). The customer's card on 1200:
// 152,37 + 11,30 - 11,30 debit, 152,37 credit, balance 0,00; his open items: invoice 2 11,30 and its
// storno -11,30 (the storno is not matched against its invoice), total 0,00 = the card's balance.
// The supplier's card on 2200: 322,70 credit, 322,70 debit, balance 0,00; nothing open. The trial
// balance 541,67 + 200,00 (cash desk) + 475,07 = 1.216,74 on both sides.
//
// Till day (blagajnik, clerk Ana 7, the till's float 0,00): the till sells at the unit's list with
// VAT, Kava 13,50, Ulje 5,65, Kruh 1,26.
//   receipt  goods             total  cash   card (Maestro)  handed over
//   1        Kava 1            13,50  13,50   -              20,00
//   2        Ulje 2            11,30   -     11,30
//   3        Kava 1, Kruh 5    19,80  10,00   9,80           10,00
//   the day 44,60: cash 23,50, cards 21,10; by rate 25 % 21,60 / 5,40 (Kava 2 x 13,50 = 27,00),
//   13 % 10,00 / 1,30, 5 % 6,00 / 0,30. Stock left Kava 3, Ulje 4, Kruh 20. Unfiscalized (no
//   certificate), so the closing offers their subsequent fiscalization (declined). The closing
//   "Saldo / zaključak blagajne": cash 23,50, cards 21,10, turnover 44,60; the day closed. The
//   day's sales document, number 2 of "Računi krajnja potrošnja": cash 23,50, cards 21,10, closed,
//   lines Kava 2 27,00, Kruh 5 6,30, Ulje 2 11,30. Posted (knjigovodja) by the cash sales' rules:
//   1020 debit 23,50, 1590 debit 21,10, 1200 debit and credit 44,60, 7600 credit 21,60, 10,00 and
//   6,00, 2400 credit 5,40, 2401 1,30, 2402 0,30; its output VAT book row 44,60 (21,60 / 5,40,
//   10,00 / 1,30, 6,00 / 0,30). The VAT return of the month then: II.1 33,60 / 1,68, II.2 28,00 / 3,64,
//   II.3 109,08 / 27,27 = 2402, 2401, 2400. The trial balance 1.216,74 + 89,20 = 1.305,94 on both sides.
//
// The accounts of the month (knjigovodja, "Stanje po kontima"), debit / credit turnover and the
// balance on its side, summed from the vouchers above:
//   1000 152,37 / 522,70, credit 370,33    1020 229,80 / 0,00 (6,30 + 200,00 + 23,50)
//   1200 203,27 / 203,27 (152,37 + 11,30 - 11,30 + 6,30 + 44,60; 6,30 + 152,37 + 44,60), 0,00
//   1210 54,00   1400 45,00   1401 5,20   1402 2,50   1590 21,10   2200 322,70 / 322,70, 0,00
//   2400 credit 27,27 (21,87 + 5,40)   2401 3,64 (2,34 + 1,30 - 1,30 + 1,30)   2402 1,68
//   6600 270,00   7600 credit 224,68 (127,08 + 10,00 - 10,00 + 54,00 + 6,00 + 37,60);
//   totals 1.305,94 on both sides, the balances 627,60 on both sides.
//
// Stock card (nabava): first the month's purchase-price processing of the output documents (the
// till's day document carries no purchase price of its own; every output of Kava is costed at the
// one receipt's 9,00). Kava at the purchase price, debit / credit / balance: the receipt note 1 in
// 20, 180,00 / 0,00 / 180,00; invoice 1 out 10 (10 left), 0,00 / 90,00 / 90,00; invoice 4 out 5
// (5 left), 0,00 / 45,00 / 45,00; the till's day document 2 out 2 (3 left), 0,00 / 18,00 / 27,00;
// total 20 in, 17 out, 3 left, 180,00 / 153,00 / 27,00 (3 x 9,00).
//
// A dependent cost (nabava): receipt note 2 of the supplier's invoice R-91/1 of 10,50, Kruh 10 at
// 1,00 (10,00 + 0,50 VAT at 5 %), transport 10 % on the line (1,00, the carrier's cost, not on this
// invoice): purchase price 1,10, value 11,00, margin 20 % 1,32 without VAT, 1,386 -> 1,39 with it.
// The list has today's price from receipt 1 already; the clerk keeps it (1,20 / 1,26). Stock of
// Kruh 20 + 10 = 30. Posted (knjigovodja) as its invoice: 6600 debit 10,00, 1402 debit 0,50, 2200
// credit 10,50; the stock's purchase value grows by 11,00, the goods account by the invoice's
// 10,00 (the transport reaches it with the carrier's invoice).
//
// Payroll: at set-up the administrator names the company's payroll contact (Iva Ivić,
// place@trgovina-mjesec.hr) on the entity, and enters the post office 10430 Samobor and the job
// "Prodavač" (100 points) in the HR code lists. The HR clerk enters on the employee record "Marko
// Radnik" (OIB 72836401252, living at Trg kralja Tomislava 5, 10430 Samobor, municipality Samobor),
// his work place in the company from the first of the month (pay received, working in Zagreb, full
// time, coefficient 1, 100 points), the personal allowance factor 1, the contribution group
// "Radnik - I. i II. stup mirovinskog osiguranja" and the tax group "Porez na dohodak" from the
// first, his pay account HR3523600003101234561 at Zagrebačka banka. The payroll clerk makes the wage kind
// "Plaća u bruto iznosu" (an amount in gross, JOPPD recipient 0001, receipt 0001, paid to the
// account, a full month of insurance) and the month's run 1 in the run parameters, calculated and
// paid on the month's last day (the JOPPD mark: the year's last two digits and that day of the
// year), puts the employee in with a gross of 1.500,00 and calculates it. By hand (a Samobor
// resident, its lower rate 20 %):
//   gross 1.500,00; MIO I 15 % 225,00, MIO II 5 % 75,00 (the base reduction is nil above 1.300,00);
//   income 1.200,00, the personal allowance 600,00, tax base 600,00, tax 20 % 120,00, no surtax;
//   net payout 1.200,00 - 120,00 = 1.080,00; health 16,5 % on the gross 247,50; the cost 1.747,50.
//   JOPPD of the run: one person, one page-B line: 11, 12 and 17 1.500,00, 12.1 225,00, 12.2 75,00,
//   12.3 247,50, 13.3 1.200,00, 13.4 600,00, 13.5 600,00, 14.1 120,00, 14.2 0,00, 16.1 "1", 16.2
//   1.080,00; page A V.1 = V.1.1 120,00, VI.1.1 225,00, VI.2.1 75,00, VI.3.1 247,50.
//   Payment orders: contributions MIO I 225,00 to HR1210010051863000160, MIO II 75,00 to
//   HR7610010051700036001, health 247,50 to HR6510010051550100001 (547,50); the tax 120,00 to
//   Samobor's account HR7510010051738012004; the net 1.080,00 to the employee's account; 1.747,50.
//   The bookkeeper sets his payroll posting rules (ledger document "Temeljnica"; the net on 2300
//   credit, its cost 4200 debit; MIO I and II on 2430 credit, their cost 4220 debit; health on 2440
//   credit, its cost 4230 debit; the tax and surtax on 2420 credit, their cost 4210 debit) and posts
//   the run on the month's last day: 4200 debit 1.080,00, 4210 120,00, 4220 225,00 and 75,00 (the
//   gross 1.500,00 as its cost), 4230 247,50; 2300 credit 1.080,00, 2420 120,00, 2430 225,00 and
//   75,00, 2440 247,50; the voucher 1.747,50 on both sides. The trial balance of the month then
//   1.305,94 + 10,50 (receipt note 2) + 1.747,50 = 3.063,94 on both sides.
//
// Closing: the bookkeeper (given the settings right by the administrator) closes the month in his
// ledger settings (his posting period starts on the first of the next month); a new bank statement
// voucher dated in the month is refused by the journal with "Datum je izvan perioda." and nothing
// is saved; deleting the cash desk's voucher of the closed month is refused with the same reason,
// and the voucher stays.
#include "admin/AdministracijaKorisnika.h"
#include "apps/welmo/Sesija.h"
#include "apps/welmo/tests/DatotekaKonstanti.h"
#include "apps/welmo/tests/NovaInstalacija.h"
#include "einvoice/razmjena/IzvozERacuna.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "goods/alati/TfrmSkladisnoObradaNabavneCijene.h"
#include "goods/izvjestaji/TfrmSkladisnoIspisKarticaRobe.h"
#include "goods/nabava/PravilaNabavnogDokumenta.h"
#include "goods/skladiste/TfrmSkladisnoKnjizenje.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "ledger/blagajna/PravilaBlagajne.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenje.h"
#include "ledger/blagajna/TfrmBlagajnaKnjizenjeBlagajne.h"
#include "ledger/blagajna/TfrmBlagajnaPostavke.h"
#include "ledger/izvjestaji/KarticaPartnera.h"
#include "ledger/izvjestaji/OtvoreneStavke.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/izvodi/MNIzvadak.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/knjizenje/TfrmFinancijskoKnjizenje.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "net/PostavkeApi.h"
#include "payroll/hr/TfrmKadrovskaDjelatnici.h"
#include "payroll/nalozi/NaloziPlaca.h"
#include "payroll/obracun/ObracunPlace.h"
#include "payroll/obracun/TfrmPlaceKnjizenjePlaca.h"
#include "payroll/obrasci/JoppdXml.h"
#include "payroll/obrasci/ObrazacJOPPD.h"
#include "payroll/parametri/Registri.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/Hook.h"
#include "pos/naplata/TfrmPOSKnjizenjeNacinPlacanjaNovo.h"
#include "pos/postavke/TfrmPOSBlagajne.h"
#include "pos/prodaja/PopustNaRacunPOS.h"
#include "pos/prodaja/RobaProdaje.h"
#include "pos/prodaja/StartProdaje.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/zakljucak/TfrmPOSIspisSaldoZakljucakBlagajne.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama.h"
#include "sales/analize/TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima.h"
#include "sales/analize/TfrmFakturiranjeIspisKnjigaPrometa.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeNacinPlacanja.h"
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokument.h"
#include "shell/UslugeMreze.h"
#include "shell/dmMain.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/tests/ShellTestDb.h"
#include "shell/vrpca/Ribbon.h"
#include "tax/PunjenjePDV.h"
#include "tax/TfrmZajednickiIspis_ObrazacZP_v202001.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/ShemaXML.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/ZapisiMNIzvatka.h"
#include "testsupport/fakes/FakeProductWebService.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace shelltest;
using namespace krozforme;
using framework::Guard;

namespace {

const QString kLozinkaMjeseca = "Mjesec-1";

QString ulogaMjeseca(const char* p) {
    return uloga(QString::fromLatin1(p));
}

} // namespace

class MjesecTrgovine : public NovaInstalacija {
protected:
    static void SetUpTestSuite() {
        // The suite's database, made from the template and owned by the installation's first
        // administrator. Its modules and rights come from its initial data only.
        testsupport::oduzmiZadanaPrava();
        ASSERT_TRUE(postaviDatotekuKonstanti());
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }
    static void TearDownTestSuite() {
        for (const char* p :
             {"nabava", "prodaja", "blagajna", "blagajnik", "knjigovodja", "kadrovska", "place"})
            if (!jedno("SELECT 1 FROM pg_roles WHERE rolname = " + sql(ulogaMjeseca(p))).isEmpty())
                testsupport::connSuperuser().Execute("DROP OWNED BY \"" + ulogaMjeseca(p) +
                                                     "\"; DROP ROLE IF EXISTS \"" + ulogaMjeseca(p) + "\"");
    }
    void TearDown() override {
        netio::HttpClient::setDefaultCaFile({}); // the program's start-up took it from the settings
        NovaInstalacija::TearDown();
    }
    ado::TADOConnection& veza() { return *framework::shellHooks().connMain; }
    // The program started as the user, on the entity his settings name. Its main window, once
    // active, offers the subsequent fiscalization of unfiscalized receipts of each module whose
    // receipts are left (naknadne: the modules, in the order offered): not now.
    void prijavi(const QString& korisnik, const QString& lozinka = kLozinkaMjeseca,
                 const QStringList& naknadne = {}) {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
        rtl::resetHooks();
        // A user's first start, with no entity of his own yet: he chooses the company in the
        // entity choice and makes it his default there, so that later starts open it at once.
        const bool prviPut =
            !ro.isEmpty() &&
            jedno("SELECT count(*) FROM Postavke p JOIN sysusers u ON u.uid = p.UserID WHERE u.name = " +
                  sql(korisnik) + " AND p.DefaultRadnaOrganizacijaID IS NOT NULL") == "0";
        bool izabrao = false;
        if (prviPut)
            dialogs.onShownDialog([&](QDialog& d) {
                auto* izbor = dynamic_cast<shell::TfrmRadnaOrganizacija*>(&d);
                ASSERT_TRUE(izbor) << d.metaObject()->className();
                ASSERT_TRUE(izbor->odaberi(ro));
                izbor->btnDefault->click();
                ASSERT_TRUE(izbor->odaberi(ro));
                izbor->btnPotvrdi->click();
                izabrao = true;
            });
        sesija = std::make_unique<welmo::Sesija>(QStringList{ini.sw(), "/login", korisnik, lozinka, "/nobg"},
                                                 false);
        sesija->glavniProzor().FormShow();
        sesija->glavniProzor().show();
        ASSERT_TRUE(sesija->glavniProzor().prijavljen()) << poruke();
        ASSERT_EQ(izabrao, prviPut);
        if (prviPut) {
            // Read by the user himself, as the program reads his settings.
            EXPECT_EQ(
                veza()
                    .ExecuteScalar("SELECT '{' || upper(p.DefaultRadnaOrganizacijaID::text) || '}' FROM "
                                   "Postavke p JOIN sysusers u ON u.uid = p.UserID WHERE u.name = " +
                                   sql(korisnik))
                    .toString(),
                ro)
                << korisnik.toStdString();
        }
        QStringList ponudjene;
        for (int i = 0; i < naknadne.size(); ++i)
            dialogs.onDialog([&](QDialog& d) {
                ponudjene << d.windowTitle();
                return int(QDialog::Rejected);
            });
        QApplication::setActiveWindow(&sesija->glavniProzor());
        QStringList ocekivane;
        for (const QString& m : naknadne)
            ocekivane << m + QString::fromUtf8(" - Naknadna fiskalizacija računa");
        ASSERT_EQ(ponudjene, ocekivane);
    }

    // The report the last "Prikaži" wrote, its main table's rows with their cells joined by " | ".
    static QString tablicaIzvjestaja() {
        QFile f(framework::izvjestaj::reportEnvironment().reportFile(false));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString html = framework::izvjestaj::fromCp1250(f.readAll());
        const QString t = html.mid(html.indexOf(QRegularExpression("<table[^>]*width: 100%")));
        QStringList redovi;
        auto tr = QRegularExpression("<tr>(.*?)</tr>", QRegularExpression::DotMatchesEverythingOption)
                      .globalMatch(t);
        while (tr.hasNext()) {
            QStringList celije;
            auto td = QRegularExpression("<t[hd][^>]*>(.*?)</t[hd]>",
                                         QRegularExpression::DotMatchesEverythingOption)
                          .globalMatch(tr.next().captured(1));
            while (td.hasNext())
                celije << td.next()
                              .captured(1)
                              .replace("<br>", " ")
                              .replace("&nbsp;", " ")
                              .remove(QRegularExpression("<[^>]*>"))
                              .simplified();
            redovi << celije.join(" | ");
        }
        return redovi.join("\n");
    }
    // A voucher's items, account, debit and credit to the cent, by account.
    static std::string temeljnica(const QString& zaglavljeID) {
        return jedno("SELECT string_agg(k.Konto || ' ' || s.Dugovni::numeric(19, 2) || ' ' || "
                     "s.Potrazni::numeric(19, 2), ', ' ORDER BY k.Konto, s.Dugovni, s.Potrazni) FROM "
                     "FinancijskoStavke s "
                     "JOIN KontniPlan k ON k.ID = s.KontoID WHERE s.ZaglavljeID = " +
                     sql(zaglavljeID))
            .toStdString();
    }
    // An item of the open invoice: the goods (the price the unit's list offers, when given, is
    // checked), the quantity and the line rebate, saved.
    void stavkaRacuna(sales::dokumenti::TfrmFakturiranjeKnjizenje& f, const QString& roba, double kolicina,
                      double rabat = 0, std::optional<double> ponudjena = std::nullopt) {
        if (!ado::InEditModes(f.qStavke->State()))
            tipka(f, Qt::Key_Plus);
        ASSERT_TRUE(ado::InEditModes(f.qStavke->State())) << poruke();
        postavi(f.qStavke->FieldByName("RobaID"), roba);
        if (ponudjena) {
            EXPECT_DOUBLE_EQ(f.qStavke->FieldByName("IzlaznaCijena").AsFloat(), *ponudjena) << poruke();
        }
        postavi(f.qStavke->FieldByName("IzlaznaKolicina"), kolicina);
        if (rabat != 0)
            postavi(f.qStavke->FieldByName("IzlazniRabatPosto"), rabat);
        tipka(f, Qt::Key_F12);
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << poruke();
    }
    static void zakljuci(sales::dokumenti::TfrmFakturiranjeKnjizenje& f) {
        f.pcZaglavljaStavke->setCurrentWidget(f.tsZaglavlja);
        Guard([&] { f.mnuZakljuciDokumentClick(); });
    }
    // The analysis of the month opened from the ribbon, `prije` setting its options: its table.
    template <class T> QString analiza(const char* akcija, const std::function<void(T&)>& prije = {}) {
        auto* f = otvori<T>(akcija);
        EXPECT_TRUE(f) << poruke();
        if (!f)
            return {};
        f->dtpOdDatuma->SetDate(prviDan());
        f->dtpDoDatuma->SetDate(zadnjiDan());
        if (prije)
            prije(*f);
        f->btnPrikazi->click();
        const QString t = tablicaIzvjestaja();
        f->close();
        return t;
    }
    static QDate prviDan() { return QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1); }
    static QDate zadnjiDan() { return prviDan().addMonths(1).addDays(-1); }

    // The steps of the month, in their order.
    void postavljanje();
    void nabava();
    void prodaja();
    void analize();
    void eRacun();
    void isporukaEU();
    void knjige();
    void blagajna();
    void banka();
    void danBlagajne();
    void stanjePoKontima();
    void karticaRobe();
    void zavisniTrosak();
    void placa();
    void zatvaranje();

    // A row added to the code list the ribbon command opens, its fields given, saved.
    void sifra(const char* akcija, const QList<std::pair<QString, QVariant>>& polja) {
        auto* f = otvori<framework::TfrmInheritAzuriranje>(akcija);
        ASSERT_TRUE(f) << akcija << " " << poruke();
        f->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert) << akcija << " " << poruke();
        for (const auto& [polje, vrijednost] : polja)
            postavi(f->qMain->FieldByName(polje), vrijednost);
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << akcija << " " << poruke();
        f->close();
    }

    testsupport::FakeProductWebService proizvodi;
    // The settings file names the certificate authority of the (fake) product web service.
    Postavke ini{QMap<QString, QString>{{"TLS/CAFile", proizvodi.caFile()}}};
    QString ro, pj, kava, ulje, kruh, kupac, kupacEU, dobavljac, primka, racun, racunEU, storno, gotovinski,
        uplatnica, temeljnicaBlagajne;
};

// The administrator of a new installation: the entity, its unit, goods, partners and the users.
void MjesecTrgovine::postavljanje() {
    upisiSubjektUPrvomPokretanju("Trgovina Mjesec d.o.o.", "94577403194");
    // The database's owner is the installation's first administrator.
    prijavi(QString::fromLatin1(testsupport::kOwnerName), QString::fromLatin1(testsupport::kOwnerPassword));
    ro = idIz("RadneOrganizacije", "Naziv = 'Trgovina Mjesec d.o.o.'");
    ASSERT_FALSE(ro.isEmpty());

    // The unit that buys, keeps stock and sells.
    pj = upisiJedinicu("Skladište Centar", true);
    ASSERT_FALSE(pj.isEmpty());
    // The unit is the entity's default for sales, stock and purchase.
    ASSERT_NO_FATAL_FAILURE(urediSubjekt([&](framework::TfrmInheritAzuriranje& registar) {
        // Its full name, the prefix of its payment references and its main bank account, which
        // the e-invoice states.
        postavi(registar.qMain->FieldByName("Naziv1"), "Trgovina Mjesec d.o.o.");
        postavi(registar.qMain->FieldByName("RacuniPozivNaBrojPrefiks"), "HR00");
        // Its address, tax office and the bookkeeping's contact, which the tax forms state.
        for (const auto& [polje, vrijednost] :
             {std::pair{"Mjesto", QString("Zagreb")}, std::pair{"Adresa", QString("Ilica")},
              std::pair{"Adresa_KucniBroj", QString("10")},
              std::pair{"ImeKontaktOsobeKnjigovodstvo", QString("Iva")},
              std::pair{"PrezimeKontaktOsobeKnjigovodstvo", QString::fromUtf8("Ivić")},
              std::pair{"PoreznaUpravaIspostavaID",
                        idIz("PorezneUpraveIspostave", "Naziv = 'Ispostava Zagreb - Centar'")}})
            postavi(registar.qMain->FieldByName(polje), vrijednost);
        if (auto* subjekt = dynamic_cast<masterdata::TfrmRadneOrganizacije*>(&registar))
            Guard([&] {
                subjekt->qRacuni->Append();
                subjekt->qRacuni->FieldByName("Broj").SetAsString("HR1210010051863000160");
                subjekt->qRacuni->FieldByName("Glavni").SetValue(1);
                subjekt->qRacuni->Post();
            });
        for (const char* polje : {"ProdajaDefaultPoslovnaJedinicaID", "SkladisnoDefaultPoslovnaJedinicaID",
                                  "NabavaDefaultPoslovnaJedinicaID"})
            if (registar.qMain->FindField(polje))
                postavi(registar.qMain->FieldByName(polje), pj);
    }));

    // The clerk who issues the invoices.
    ASSERT_NO_FATAL_FAILURE(upisiDjelatnicu());

    // The shop's till: number 1 of the unit, fiscal mark 3, its receipts gathered into the day's
    // "Računi krajnja potrošnja".
    {
        auto* f = otvori<pos::postavke::TfrmPOSBlagajne>("actPOSMaticniPodaciBlagajne");
        ASSERT_TRUE(f) << poruke();
        f->dbnPC->Button(framework::nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert) << poruke();
        for (const auto& [polje, vrijednost] :
             {std::pair{"Naziv", QString("Blagajna 1")}, std::pair{"Oznaka", QString("1")},
              std::pair{"FiskalnaOznakaBlagajne", QString("3")}, std::pair{"PoslovnaJedinicaID", pj},
              std::pair{"DefDokumentFakturiranjaID",
                        idIz("FakturiranjeDokumenti", "Naziv = 'Računi krajnja potrošnja'")}})
            postavi(f->qMain->FieldByName(polje), vrijednost);
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }

    // The invoices' kind: the register's fiscal mark, the business process and e-invoice kind.
    {
        auto* f = otvori<masterdata::TfrmSkladisnoDokumenti>("actFakturiranjeDokumenti");
        ASSERT_TRUE(f);
        ASSERT_NO_FATAL_FAILURE(upisiOznakeBlagajni(*f));
        ASSERT_TRUE(f->qMain->Locate("Naziv", QString::fromUtf8("Računi"), {}));
        f->dbnCommand->Button(framework::nbEdit)->click();
        postavi(f->qMain->FieldByName("PoslovniProcesID"),
                idIz("FakturiranjePoslovniProcesi", "Oznaka = 'P1'"));
        postavi(f->qMain->FieldByName("eRacunVrstaDokumentaID"),
                idIz("eRacunVrsteDokumenata", "Oznaka = '380'"));
        postavi(f->qMain->FieldByName("eRacunStornoVrstaDokumentaID"),
                idIz("eRacunVrsteDokumenata", "Oznaka = '381'"));
        postavi(f->qMain->FieldByName("eRacunStornoPoslovniProcesID"),
                idIz("FakturiranjePoslovniProcesi", "Oznaka = 'P1'"));
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }

    // The product web service in the API settings; the start-up step of a run where it answered
    // loads its KPD list and sectors (the fake answers three codes of sector C, in use).
    {
        auto* f = otvori<net::TfrmPostavkeApi>("actPostavkeAPIServera");
        ASSERT_TRUE(f) << poruke();
        f->dbnCommand->Button(framework::nbInsert)->click();
        postavi(f->qMain->FieldByName("Naziv"), "welmoapi");
        postavi(f->qMain->FieldByName("ApiRootURL"), proizvodi.root());
        postavi(f->qMain->FieldByName("ApiKorisnickoIme"), "api");
        f->edtApiLozinka->setText("tajna");
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }
    proizvodi.setReply("kpd2025", testsupport::FakeHttpsServer::Reply::json(
                                      R"({"kpd":[{"Sektor":"C","Oznaka":"10.83.11","Naziv":"Kava, pržena"},)"
                                      R"({"Sektor":"C","Oznaka":"10.41.54","Naziv":"Suncokretovo ulje"},)"
                                      R"({"Sektor":"C","Oznaka":"10.71.11","Naziv":"Svježi kruh"}]})"));
    proizvodi.setReply("kpdsektori2025",
                       testsupport::FakeHttpsServer::Reply::json(
                           R"({"s":[{"Oznaka":"C","Naziv":"Prerađivačka industrija","KoristiSe":"True"}]})"));
    shell::uslugeMreze().WebServisPonudjen = [] { return true; };
    ASSERT_TRUE(framework::FormRegistry::instance().run(
        "KPDTabliceSubjekta", {sesija->glavniProzor(), "KPDTabliceSubjekta", {}, "web"}));
    EXPECT_EQ(jedno("SELECT string_agg(Oznaka, ', ' ORDER BY Oznaka) FROM KPD"),
              "10.41.54, 10.71.11, 10.83.11")
        << poruke() << proizvodi.problems().join(" | ").toStdString();

    // The VAT treatment of supplies of goods within the EU: into the EU issued-invoice book, the
    // customer on the foreign customers' account.
    {
        auto* f = otvori<framework::TfrmInheritAzuriranje>("actFakturiranjeObracuniPDVa");
        ASSERT_TRUE(f) << poruke();
        ASSERT_TRUE(f->qMain->Locate("Oznaka", "EUD", {}));
        f->dbnCommand->Button(framework::nbEdit)->click();
        postavi(f->qMain->FieldByName("InicijalnaKnjigaIRAID"),
                idIz("PorezneKnjige", "Naziv = 'Knjiga izlaznih računa - EU i treće zemlje'"));
        postavi(f->qMain->FieldByName("InicijalniKontoID"), idIz("KontniPlan", "Konto = '1210'"));
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }

    // Goods at the three rates: pieces, classified as goods, each with its KPD code.
    {
        auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>("actFakturiranjeRoba");
        ASSERT_TRUE(f);
        f->Pitaj = [](const QString&) { return true; };
        const struct {
            const char *naziv, *pdv, *kpd;
        } roba[] = {
            {"Kava", "PDV25", "10.83.11"}, {"Ulje", "PDV13", "10.41.54"}, {"Kruh", "PDV5", "10.71.11"}};
        for (const auto& [naziv, pdv, kpd] : roba) {
            ASSERT_NO_FATAL_FAILURE(novaRoba(*f, naziv, pdv));
            f->edtKPDOznaka->setFocus();
            f->edtKPDOznaka->setText(kpd);
            emit f->edtKPDOznaka->editingFinished();
            f->dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << naziv << " " << poruke();
        }
        f->close();
    }
    kava = idIz("FakturiranjeRoba", "Naziv = 'Kava'");
    ulje = idIz("FakturiranjeRoba", "Naziv = 'Ulje'");
    kruh = idIz("FakturiranjeRoba", "Naziv = 'Kruh'");
    EXPECT_EQ(
        jedno("SELECT string_agg(r.Naziv || ' ' || k.Oznaka, ', ' ORDER BY r.Naziv) FROM FakturiranjeRoba r "
              "JOIN KPD k ON k.ID = r.KpdID"),
        "Kava 10.83.11, Kruh 10.71.11, Ulje 10.41.54");

    // The partners: a Croatian customer, an EU customer with its VAT number, the supplier.
    {
        auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>("actFakturiranjePoslovniPartneri");
        ASSERT_TRUE(f);
        const struct {
            const char *naziv, *broj, *drzava;
        } partneri[] = {{"Kupac d.d.", "69435151530", "HR"},
                        {"Kunde GmbH", "DE811569869", "DE"},
                        {"Veletrgovina Sirovina d.o.o.", "33392005961", "HR"}};
        for (const auto& [naziv, broj, drzava] : partneri)
            ASSERT_NO_FATAL_FAILURE(noviPartner(*f, QString::fromUtf8(naziv), broj, drzava));
        f->close();
    }
    kupac = idIz("PoslovniPartneri", "Naziv1 = 'Kupac d.d.'");
    kupacEU = idIz("PoslovniPartneri", "Naziv1 = 'Kunde GmbH'");
    dobavljac = idIz("PoslovniPartneri", "Naziv1 = 'Veletrgovina Sirovina d.o.o.'");

    // The users, made as the users screen makes them, each with his module's rights.
    admin::AdministracijaKorisnika a(veza());
    const struct {
        const char* posao;
        QStringList moduli;
    } poslovi[] = {{"nabava", {"Nabava", "Skladišno poslovanje"}},
                   {"prodaja", {"Prodaja"}},
                   {"blagajna", {"Glavna blagajna"}},
                   {"blagajnik", {"POS blagajna"}},
                   {"knjigovodja", {"Financijsko knjigovodstvo", "Glavna blagajna", "Prodaja", "Plaće"}},
                   {"kadrovska", {"Kadrovska evidencija"}},
                   {"place", {"Plaće"}}};
    for (const auto& p : poslovi) {
        int uid = 0;
        Guard([&] { uid = a.DodajKorisnika(ulogaMjeseca(p.posao), kLozinkaMjeseca); });
        ASSERT_GT(uid, 0) << p.posao << " " << poruke();
        for (const QString& m : p.moduli)
            for (const QString& o : admin::OperacijeModula())
                a.PostaviPravoModula(uid, m, o, true);
        // The bookkeeper closes the month in his own ledger settings: the settings right.
        if (QLatin1String(p.posao) == QLatin1String("knjigovodja"))
            Guard([&] { a.PostaviPravo(uid, "Postavke", true); });
    }

    // For the payroll month: the company's payroll contact, whom its JOPPD names, and the HR code
    // rows of the employee's post office and job.
    ASSERT_NO_FATAL_FAILURE(urediSubjekt([&](framework::TfrmInheritAzuriranje& registar) {
        for (const auto& [polje, vrijednost] :
             {std::pair{"ImeKontaktOsobePlace", QString("Iva")},
              std::pair{"PrezimeKontaktOsobePlace", QString::fromUtf8("Ivić")},
              std::pair{"EmailKontaktOsobePlace", QString("place@trgovina-mjesec.hr")}})
            postavi(registar.qMain->FieldByName(polje), vrijednost);
    }));
    ASSERT_NO_FATAL_FAILURE(sifra("actKadrovskaPoste", {{"Broj", "10430"}, {"Naziv", "Samobor"}}));
    ASSERT_NO_FATAL_FAILURE(
        sifra("actKadrovskaRadnaMjesta", {{"Naziv", QString::fromUtf8("Prodavač")}, {"BrojBodova", 100}}));
}

// The purchasing clerk's receipt note with its incoming invoice.
void MjesecTrgovine::nabava() {
    prijavi(ulogaMjeseca("nabava"));
    auto* f = otvori<goods::skladiste::TfrmSkladisnoKnjizenje>("actNabavaPrijemniList");
    ASSERT_TRUE(f) << poruke();
    tipka(*f, Qt::Key_Plus);
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsInsert) << poruke();
    postavi(f->qZaglavlja->FieldByName("PoslovniPartnerID"), dobavljac);
    postavi(f->qZaglavlja->FieldByName("UlazniDokumentID"),
            idIz("FakturiranjeUlazniDokumenti", "Oznaka = 'R'"));
    postavi(f->qZaglavlja->FieldByName("UlazniDokumentBroj"), "R-77/1");
    postavi(f->qZaglavlja->FieldByName("URUkupniIznos"), 322.70);
    tipka(*f, Qt::Key_F12);
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
    const struct {
        QString roba;
        double kolicina, cijena, rabat, ruc;
    } stavke[] = {{kava, 20, 10, 10, 20}, {ulje, 10, 4, 0, 25}, {kruh, 50, 1, 0, 20}};
    for (const auto& s : stavke) {
        if (!ado::InEditModes(f->qStavke->State()))
            tipka(*f, Qt::Key_Plus);
        ASSERT_TRUE(ado::InEditModes(f->qStavke->State())) << poruke();
        postavi(f->qStavke->FieldByName("RobaID"), s.roba);
        postavi(f->qStavke->FieldByName("UlaznaKolicina"), s.kolicina);
        postavi(f->qStavke->FieldByName("UlaznaCijena"), s.cijena);
        postavi(f->qStavke->FieldByName("UlazniRabatPosto"), s.rabat);
        postavi(f->qStavke->FieldByName("RUCPosto"), s.ruc);
        tipka(*f, Qt::Key_F12);
        ASSERT_EQ(f->qStavke->State(), ado::dsBrowse) << poruke();
    }
    primka = f->qZaglavlja->FieldByName("ID").AsString();
    EXPECT_EQ(
        jedno("SELECT string_agg(r.Naziv || ' ' || s.UlaznaNabavnaCijena::numeric(19, 2) || ' ' || "
              "s.UlaznaNabavnaCijenaIznos::numeric(19, 2) || ' ' || s.ProdajnaCijenaBezPDVa::numeric(19, 2) "
              "|| ' ' || s.ProdajnaCijenaSPDVom::numeric(19, 2), ', ' ORDER BY r.Naziv) FROM "
              "FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = " +
              sql(primka)),
        "Kava 9.00 180.00 10.80 13.50, Kruh 1.00 50.00 1.20 1.26, Ulje 4.00 40.00 5.00 5.65")
        << poruke();
    f->btnZaglavljaClick();
    tipka(*f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->qZaglavlja->FieldByName("StatusKnjizenja").AsString(), "Z") << poruke();
    // The stock the database keeps.
    EXPECT_EQ(jedno("SELECT string_agg(r.Naziv || ' ' || s.Stanje::numeric(19, 2), ', ' ORDER BY r.Naziv) "
                    "FROM FakturiranjeStanje s JOIN FakturiranjeRoba r ON r.ID = s.RobaID"),
              "Kava 20.00, Kruh 50.00, Ulje 10.00");
    f->close();
}

// The sales clerk's invoice: the price the list offers, a line rebate and the document discount.
void MjesecTrgovine::prodaja() {
    prijavi(ulogaMjeseca("prodaja"));
    auto* f = otvori<sales::dokumenti::TfrmFakturiranjeKnjizenje>("actFakturiranjeRacuni");
    ASSERT_TRUE(f) << poruke();
    const QString ana = idIz("FakturiranjeDjelatnici", "Ime = 'Ana'");
    racun = zaglavljeRacuna(*f, kupac, "Transakcijski račun", [&] {
        postavi(f->qZaglavlja->FieldByName("FakturiraID"), ana);
        postavi(f->qZaglavlja->FieldByName("Popust1"), 10);
    });
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
    // Each goods at the price the receipt note set, offered by the unit's price list.
    const struct {
        QString roba;
        double kolicina, rabat, ponudjena;
    } stavke[] = {{kava, 10, 10, 10.80}, {ulje, 4, 0, 5.00}, {kruh, 20, 0, 1.20}};
    for (const auto& s : stavke)
        ASSERT_NO_FATAL_FAILURE(stavkaRacuna(*f, s.roba, s.kolicina, s.rabat, s.ponudjena));
    EXPECT_EQ(jedno("SELECT Broj || '/' || IznosUkupnoPotrazuje::numeric(19, 2) FROM FakturiranjeZaglavlja "
                    "WHERE ID = " +
                    sql(racun)),
              "1/152.37")
        << poruke();
    zakljuci(*f);
    EXPECT_EQ(jedno("SELECT (SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID) FROM "
                    "FakturiranjeZaglavlja WHERE ID = " +
                    sql(racun)),
              "Z")
        << poruke();
    EXPECT_EQ(jedno("SELECT string_agg(r.Naziv || ' ' || s.Stanje::numeric(19, 2), ', ' ORDER BY r.Naziv) "
                    "FROM FakturiranjeStanje s JOIN FakturiranjeRoba r ON r.ID = s.RobaID"),
              "Kava 10.00, Kruh 30.00, Ulje 6.00");

    // A second invoice, two Ulje (10,00 + 1,30 VAT = 11,30), closed and cancelled by its storno
    // through the form's storno dialog; the storno, closed too, takes the stock back.
    zaglavljeRacuna(*f, kupac, "Transakcijski račun",
                    [&] { postavi(f->qZaglavlja->FieldByName("FakturiraID"), ana); });
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
    ASSERT_NO_FATAL_FAILURE(stavkaRacuna(*f, ulje, 2));
    zakljuci(*f);
    dialogs.onDialog([](QDialog& d) {
        auto* s = dynamic_cast<sales::dokumenti::TfrmFakturiranjeStornirajDokument*>(&d);
        EXPECT_TRUE(s);
        if (!s)
            return int(QDialog::Rejected);
        s->show();
        s->btnPrikazi->click();
        return s->result();
    });
    Guard([&] { f->mnuStornirajDokumentClick(); });
    storno = idIz("FakturiranjeZaglavlja", "IznosUkupnoPotrazuje < 0");
    ASSERT_FALSE(storno.isEmpty()) << poruke();
    ASSERT_EQ(f->qZaglavlja->FieldByName("ID").AsString(), storno);
    zakljuci(*f);
    EXPECT_EQ(jedno("SELECT string_agg(Broj || ' ' || IznosUkupnoPotrazuje::numeric(19, 2) || ' ' || (SELECT "
                    "Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID), ', ' ORDER BY Broj) FROM "
                    "FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = (SELECT ID FROM "
                    "FakturiranjeDokumenti WHERE Naziv = 'Računi')")
                  .toStdString(),
              "1 152.37 Z, 2 11.30 S, 3 -11.30 Z");
    EXPECT_EQ(jedno("SELECT Stanje::numeric(19, 2) FROM FakturiranjeStanje WHERE RobaID = " + sql(ulje)),
              "6.00");
    f->close();

    // A cash sale to a final consumer: the clerk identifies, the day's first receipt takes its
    // float, five loaves at the list's 1,26 with VAT, paid in cash and closed (no certificate, so
    // left unfiscalized): 6,30 = 6,00 + 0,30 VAT.
    auto* g = gotovinskiRacun(kruh, 5);
    ASSERT_TRUE(g) << poruke();
    gotovinski = g->qZaglavlja->FieldByName("ID").AsString();
    EXPECT_EQ(jedno("SELECT (SELECT Oznaka FROM StatusiKnjizenja WHERE ID = StatusKnjizenjaID) || '/' || "
                    "Gotovina::numeric(19, 2) || '/' || IznosUkupnoPotrazuje::numeric(19, 2) FROM "
                    "FakturiranjeZaglavlja WHERE ID = " +
                    sql(gotovinski)),
              "Z/6.30/6.30")
        << poruke();
    g->close();
    EXPECT_EQ(jedno("SELECT Stanje::numeric(19, 2) FROM FakturiranjeStanje WHERE RobaID = " + sql(kruh)),
              "25.00");
}

// The sales clerk's analyses by customer and by goods take the document discount: 169,30 with VAT
// before it, 14,12 off (net of VAT), base 127,08, VAT 25,29, 152,37.
void MjesecTrgovine::analize() {
    using namespace sales::analize;
    const struct {
        const char* naziv;
        QString tablica;
        std::vector<const char*> redovi;
    } analize[] = {
        {"by customer",
         analiza<TfrmFakturiranjeIspisAnalizaPoKupcima>("actFakturiranjeIzvjestajAnalizaPoKupcima"),
         {"UKUPNO IZLAZNI DOKUMENTI ZA PARTNERA: | 169,30 | 14,12 | 127,08 | 25,29 | 152,37"}},
        // Each row: the net before the line rebate, both discounts, the purchase value of the
        // receipt's prices and the margin left: Kava 108,00 less 10,80 and 9,72, bought for 90,00.
        {"by customer and goods",
         analiza<TfrmFakturiranjeIspisAnalizaPoKupcimaIRobiUslugama>(
             "actFakturiranjeIzvjestajAnalizaPoKupcimaIRobi"),
         {"Kava | 1 | 10,000 | 108,00 | -20,52 | 90,00 | -2,52 | 87,48 | 21,87 | 109,35",
          "Ulje | 2 | 4,000 | 20,00 | -2,00 | 16,00 | 2,00 | 18,00 | 2,34 | 20,34",
          "Kruh | 3 | 20,000 | 24,00 | -2,40 | 20,00 | 1,60 | 21,60 | 1,08 | 22,68",
          "Ukupno za sve: | 34,000 | 152,00 | -24,92 | 126,00 | 1,08 | 127,08 | 25,29 | 152,37"}},
        // By goods, then customers: each goods' row with VAT after the line rebate (Kava 97,20 +
        // 24,30 = 121,50), the document discount net of VAT, base, VAT and total.
        {"by goods and customers",
         analiza<TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima>(
             "actFakturiranjeIzvjestajAnalizaPoRobiIKupcima",
             [](TfrmFakturiranjeIspisAnalizaPoRobiUslugamaIKupcima& f) {
                 f.nabavna->cbIspisNabavneCijene->setChecked(false);
             }),
         {"Kupac d.d. |  |  | 10,0000 | 121,50 | 9,72 | 87,48 | 21,87 | 109,35",
          "Kupac d.d. |  |  | 4,0000 | 22,60 | 2,00 | 18,00 | 2,34 | 20,34",
          "Kupac d.d. |  |  | 20,0000 | 25,20 | 2,40 | 21,60 | 1,08 | 22,68",
          "Ukupno za sve: | 39,0000 | 175,60 | 14,12 | 133,08 | 25,59 | 158,67"}},
        // The turnover book of the month's sales documents: the cash invoice's 6,30 on its day,
        // the invoices paid by transfer not in it.
        {"turnover book",
         analiza<TfrmFakturiranjeIspisKnjigaPrometa>("actProdajaIspisKnjigaPrometa"),
         {"Redni broj | Datum prodaje | Iznos gotovine | Storno gotovine | Ukupno gotovine | Ukupno usluge | "
          "Ukupan promet",
          "| 6,30 | 0,00 | 6,30 | 0,00 | 6,30\n", "UKUPNO: | 6,30 | 0,00 | 6,30 | 0,00 | 6,30"}}};
    for (const auto& a : analize)
        for (const char* red : a.redovi)
            EXPECT_TRUE(a.tablica.contains(QString::fromUtf8(red))) << a.naziv << ": " << red << "\n"
                                                                    << a.tablica.toStdString() << poruke();
}

// The sales clerk's e-invoice of the R1 invoice, exported as the program exports it: valid under
// the UBL schema and both rule sets, its amounts those of the invoice.
void MjesecTrgovine::eRacun() {
    QTemporaryDir mapa;
    const einvoice::razmjena::IshodIzvozaERacuna ishod =
        einvoice::razmjena::IzveziERacuneUDatoteke(veza(), {racun}, mapa.path(), "Trgovina", {});
    ASSERT_EQ(ishod.izvezeno, 1) << ishod.poruke.join(" | ").toStdString();
    const QString datoteka = ishod.datoteke.value(0);
    const QString izvor = qEnvironmentVariable("WELMO_SOURCE_DIR");
    EXPECT_EQ(testsupport::greskeSheme(datoteka, izvor + "/xsd/ubl-2.1-hr/maindoc/UBL-Invoice-2.1.xsd"),
              QString());
    for (const char* pravila :
         {"/xsd/en16931-ubl/EN16931-UBL-validation.xslt", "/xsd/hr-cius/HR-CIUS-EXT-EN16931-UBL.xslt"})
        EXPECT_EQ(testsupport::pogreskePravila(datoteka, izvor + pravila).join("\n").toStdString(), "")
            << pravila;
    // The document's totals and its VAT by rate, read from the XML: base, VAT, rate.
    QFile f(datoteka);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xr(&f);
    QStringList put, ukupno, stope;
    QString osnovica, porez;
    while (!xr.atEnd()) {
        xr.readNext();
        if (xr.isStartElement()) {
            put << xr.name().toString();
            const QString roditelj = put.value(put.size() - 2);
            const QString ime = xr.name().toString();
            if (put.size() == 3 && roditelj == "LegalMonetaryTotal")
                ukupno << ime + " " + xr.readElementText();
            else if (put.size() == 3 && roditelj == "TaxTotal" && ime == "TaxAmount")
                ukupno << "TaxAmount " + xr.readElementText();
            else if (put.size() == 4 && roditelj == "TaxSubtotal" && ime == "TaxableAmount")
                osnovica = xr.readElementText();
            else if (put.size() == 4 && roditelj == "TaxSubtotal" && ime == "TaxAmount")
                porez = xr.readElementText();
            else if (put.size() == 5 && roditelj == "TaxCategory" && ime == "Percent")
                stope << xr.readElementText() + " % " + osnovica + " / " + porez;
            else
                continue;
            put.removeLast();
        } else if (xr.isEndElement()) {
            put.removeLast();
        }
    }
    EXPECT_FALSE(xr.hasError()) << xr.errorString().toStdString();
    EXPECT_EQ(ukupno.join(", ").toStdString(),
              "TaxAmount 25.29, LineExtensionAmount 141.20, TaxExclusiveAmount 127.08, TaxInclusiveAmount "
              "152.37, AllowanceTotalAmount 14.12, ChargeTotalAmount 0.00, PayableAmount 152.37");
    stope.sort();
    EXPECT_EQ(stope.join(", ").toStdString(), "13 % 18.00 / 2.34, 25 % 87.48 / 21.87, 5 % 21.60 / 1.08");
}

// The sales clerk's supply of goods to the German customer, exempt as a supply within the EU.
void MjesecTrgovine::isporukaEU() {
    auto* f = otvori<sales::dokumenti::TfrmFakturiranjeKnjizenje>("actFakturiranjeRacuni");
    ASSERT_TRUE(f) << poruke();
    racunEU = zaglavljeRacuna(*f, kupacEU, "Transakcijski račun", [&] {
        postavi(f->qZaglavlja->FieldByName("FakturiraID"), idIz("FakturiranjeDjelatnici", "Ime = 'Ana'"));
        postavi(f->qZaglavlja->FieldByName("FakturiranjeObracunPDVaID"),
                idIz("FakturiranjeObracuniPDVa", "Oznaka = 'EUD'"));
    });
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
    ASSERT_NO_FATAL_FAILURE(stavkaRacuna(*f, kava, 5, 0, 10.80));
    zakljuci(*f);
    EXPECT_EQ(
        jedno("SELECT Broj || ' ' || IznosUkupnoPotrazuje::numeric(19, 2) || ' ' || (SELECT Oznaka FROM "
              "StatusiKnjizenja WHERE ID = StatusKnjizenjaID) || ' ' || (SELECT "
              "sum(PorezNaDodanuVrijednostPosto)::numeric(19, 2) FROM FakturiranjeStavke WHERE ZaglavljeID "
              "= z.ID) FROM FakturiranjeZaglavlja z WHERE ID = " +
              sql(racunEU)),
        "4 54.00 Z 0.00")
        << poruke();
    EXPECT_EQ(jedno("SELECT Stanje::numeric(19, 2) FROM FakturiranjeStanje WHERE RobaID = " + sql(kava)),
              "5.00");
    f->close();
}

// The bookkeeper posts the month's documents by the rules a new installation ships; every voucher
// balances, and the VAT return is the VAT accounts.
void MjesecTrgovine::knjige() {
    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, {"Prodaja"});
    QStringList javljeno;
    ledger::automatsko::OkruzenjeKnjizenja o{veza(),
                                             ro,
                                             ulogaMjeseca("knjigovodja"),
                                             QDate::currentDate(),
                                             [&](const QString& t) { javljeno << t; },
                                             {}};
    {
        ledger::automatsko::AutomatskoKnjizenje k(o);
        EXPECT_EQ(k.KnjiziIzlazneRacune({}, idIz("FakturiranjeDokumenti", "Naziv = 'Računi'"), true,
                                        prviDan(), zadnjiDan(), true),
                  4)
            << javljeno.join(" | ").toStdString();
        ASSERT_EQ(k.Rezultat().Temeljnice.size(), 4);
        // The supply within the EU: the foreign customer, the revenue, no VAT.
        EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[3]), "1210 54.00 0.00, 7600 0.00 54.00");
        // The second invoice and its storno, the storno's amounts negated on the same sides.
        EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[1]), "1200 11.30 0.00, 2401 0.00 1.30, 7600 0.00 10.00");
        EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[2]),
                  "1200 -11.30 0.00, 2401 0.00 -1.30, 7600 0.00 -10.00");
        // The customer, the goods' revenue by rate, the VAT by rate: 25 % on 2400, 13 % on 2401, 5 % on 2402.
        EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[0]),
                  "1200 152.37 0.00, 2400 0.00 21.87, 2401 0.00 2.34, "
                  "2402 0.00 1.08, 7600 0.00 18.00, 7600 0.00 21.60, "
                  "7600 0.00 87.48");
    }
    {
        ledger::automatsko::AutomatskoKnjizenje k(o);
        EXPECT_EQ(k.KnjiziPrijemneListove({}, idIz("FakturiranjeDokumenti", "Naziv = 'Prijemni listovi'"),
                                          true, prviDan(), zadnjiDan(), true),
                  1)
            << javljeno.join(" | ").toStdString();
        ASSERT_EQ(k.Rezultat().Temeljnice.size(), 1);
        // The supplier 322,70; the goods 270,00; input VAT 45,00 (25 %), 5,20 (13 %), 2,50 (5 %).
        EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[0]),
                  "1400 45.00 0.00, 1401 5.20 0.00, 1402 2.50 0.00, 2200 0.00 322.70, 6600 270.00 0.00");
    }
    {
        ledger::automatsko::AutomatskoKnjizenje k(o);
        EXPECT_EQ(
            k.KnjiziGotovinskeRacune({}, idIz("FakturiranjeDokumenti", "Naziv = 'Računi krajnja potrošnja'"),
                                     true, prviDan(), zadnjiDan()),
            1)
            << javljeno.join(" | ").toStdString();
        ASSERT_EQ(k.Rezultat().Temeljnice.size(), 1);
        // The cash 6,30, revenue 6,00 and VAT 0,30 at 5 %, through the customers' account.
        EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[0]),
                  "1020 6.30 0.00, 1200 0.00 6.30, 1200 6.30 0.00, 2402 0.00 0.30, 7600 0.00 6.00");
    }
    // The output VAT book holds the two sales, the input book the supplier's invoice.
    EXPECT_EQ(
        jedno("SELECT string_agg(concat_ws(' ', UkupanIznos::numeric(19, 2), Osnovica25::numeric(19, 2), "
              "Porez25::numeric(19, 2), Osnovica13::numeric(19, 2), Porez13::numeric(19, 2), "
              "Osnovica5::numeric(19, 2), Porez5::numeric(19, 2)), ', ' ORDER BY UkupanIznos) FROM "
              "FinancijskoIRA")
            .toStdString(),
        "-11.30 0.00 0.00 -10.00 -1.30 0.00 0.00, 6.30 0.00 0.00 0.00 0.00 6.00 0.30, 11.30 0.00 0.00 10.00 "
        "1.30 "
        "0.00 0.00, 54.00 0.00 0.00 0.00 0.00 0.00 0.00, 152.37 87.48 21.87 18.00 2.34 21.60 1.08");
    // The EU book holds the supply within the EU, and the ZP states it: one line for the German
    // buyer's VAT number without its country code.
    EXPECT_EQ(
        jedno("SELECT string_agg(k.Naziv || ' ' || i.IsporukaDobaraUnutarEU::numeric(19, 2), ', ') FROM "
              "FinancijskoIRA i JOIN PorezneKnjige k ON k.ID = i.KnjigaID WHERE k.KnjigaEU = 1")
            .toStdString(),
        "Knjiga izlaznih računa - EU i treće zemlje 54.00");
    {
        auto* f = otvori<tax::TfrmZajednickiIspis_ObrazacZP_v202001>("actFinancijskoIspisObrazacZP_v202001");
        ASSERT_TRUE(f) << poruke();
        f->dtpOdDatuma->SetDate(prviDan());
        f->dtpDoDatuma->SetDate(zadnjiDan());
        f->leKnjigaIRA->setCurrentIndex(
            f->leKnjigaIRA->findText(QString::fromUtf8("Knjiga izlaznih računa - EU i treće zemlje")));
        ASSERT_GE(f->leKnjigaIRA->currentIndex(), 0);
        f->btnPrikazi->click();
        EXPECT_EQ(testsupport::greskeSheme(f->DatotekaXml(), qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                                 "/xsd/zp-v1-0/ObrazacZP-v1-0.xsd")
                      .toStdString(),
                  "");
        QFile zp(f->DatotekaXml());
        ASSERT_TRUE(zp.open(QIODevice::ReadOnly)) << poruke();
        const QString xml = QString::fromUtf8(zp.readAll()).remove(QRegularExpression("\\s"));
        EXPECT_TRUE(
            xml.contains("<Isporuke><Isporuka><RedBr>1</RedBr><KodDrzave>DE</KodDrzave><PDVID>811569869</"
                         "PDVID><I1>54.00</I1><I2>0.00</I2><I3>0.00</I3><I4>0.00</I4></Isporuka></"
                         "Isporuke><IsporukeUkupno><I1>54.00</I1>"))
            << xml.toStdString();
        f->close();
    }
    EXPECT_EQ(
        jedno("SELECT string_agg(concat_ws(' ', UkupniIznos::numeric(19, 2), Osnovica25::numeric(19, 2), "
              "(ISNULL(Pretporez25MSO, 0) + ISNULL(Pretporez25NMSO, 0))::numeric(19, 2), "
              "Osnovica13::numeric(19, 2), (ISNULL(Pretporez13MSO, 0) + ISNULL(Pretporez13NMSO, "
              "0))::numeric(19, 2), "
              "Osnovica5::numeric(19, 2), (ISNULL(Pretporez5MSO, 0) + ISNULL(Pretporez5NMSO, "
              "0))::numeric(19, 2)), "
              "', ') FROM FinancijskoURA")
            .toStdString(),
        "322.70 180.00 45.00 40.00 5.20 50.00 2.50");
    // The supplier's account holds his invoice, the customer's account the invoice not yet paid.
    EXPECT_EQ(
        jedno("SELECT string_agg(Konto || ' ' || Naziv1 || ' ' || saldo::numeric(19, 2), ', ' ORDER BY "
              "Konto) FROM (SELECT k.Konto, p.Naziv1, sum(s.Dugovni) - sum(s.Potrazni) AS saldo FROM "
              "FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID JOIN PoslovniPartneri p ON p.ID = "
              "s.PoslovniPartnerID WHERE k.Konto IN ('1200', '1210', '2200') GROUP BY k.Konto, p.Naziv1) x")
            .toStdString(),
        "1200 Kupac d.d. 152.37, 1210 Kunde GmbH 54.00, 2200 Veletrgovina Sirovina d.o.o. -322.70");
    // The goods account and the stock are kept apart: the receipt note put the purchase value on
    // 6600, the invoices post revenue only (the cost of what they sold reaches the ledger through
    // issue notes, which this month has none of), so 6600 holds the month's purchases while the
    // stock left is worth 94,00 at the receipt's prices.
    EXPECT_EQ(jedno("SELECT (sum(s.Dugovni) - sum(s.Potrazni))::numeric(19, 2) FROM FinancijskoStavke s JOIN "
                    "KontniPlan k ON k.ID = s.KontoID WHERE k.Konto = '6600'"),
              "270.00");
    EXPECT_EQ(jedno("SELECT sum(st.Stanje * s.UlaznaNabavnaCijena)::numeric(19, 2) FROM FakturiranjeStavke s "
                    "JOIN FakturiranjeStanje st ON st.RobaID = s.RobaID WHERE s.ZaglavljeID = " +
                    sql(primka)),
              "94.00");
    // Every voucher of the month balances, and so does the trial balance.
    EXPECT_EQ(
        jedno("SELECT count(*) FROM FinancijskoZaglavlja z WHERE z.RadnaOrganizacijaID = " + sql(ro) +
              " AND (SELECT sum(Dugovni) - sum(Potrazni) FROM FinancijskoStavke WHERE ZaglavljeID = z.ID) "
              "<> 0"),
        "0");
    EXPECT_EQ(jedno("SELECT sum(s.Dugovni)::numeric(19, 2) || ' ' || sum(s.Potrazni)::numeric(19, 2) FROM "
                    "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                    "z.RadnaOrganizacijaID = " +
                    sql(ro)),
              "541.67 541.67");
    // The VAT return of the month: output 5 %, 13 %, 25 % (II.1-II.3), input the same three (III.1-III.3).
    const tax::RazdobljePDV mjesec{ro, prviDan(), zadnjiDan()};
    tax::IznosiObrascaPDV iznosi;
    tax::DohvatiIznoseZa(veza(), "Financijsko", mjesec, iznosi);
    const struct {
        const char* redak;
        rtl::Currency osn, pdv;
        const char* osnovica;
        const char* porez;
    } obrazac[] = {{"II.1", iznosi.II(1).osn, iznosi.II(1).pdv, "27.6000", "1.3800"},
                   {"II.2", iznosi.II(2).osn, iznosi.II(2).pdv, "18.0000", "2.3400"},
                   {"II.3", iznosi.II(3).osn, iznosi.II(3).pdv, "87.4800", "21.8700"},
                   {"III.1", iznosi.III(1).osn, iznosi.III(1).pdv, "50.0000", "2.5000"},
                   {"III.2", iznosi.III(2).osn, iznosi.III(2).pdv, "40.0000", "5.2000"},
                   {"III.3", iznosi.III(3).osn, iznosi.III(3).pdv, "180.0000", "45.0000"}};
    for (const auto& r : obrazac) {
        EXPECT_EQ(r.osn.toSqlString(), r.osnovica) << r.redak;
        EXPECT_EQ(r.pdv.toSqlString(), r.porez) << r.redak;
    }
    // I.3, supplies of goods within the EU: the EU book.
    EXPECT_EQ(iznosi.I(3).toSqlString(), "54.0000");
    EXPECT_TRUE(tax::RedoviBezPozicije(veza(), "Financijsko", mjesec).isEmpty());
    // The revenue account holds the output books' bases: 127,08 (invoice 1) + 10,00 - 10,00
    // (invoice 2 and its storno) + 54,00 (the EU supply) + 6,00 (the cash sale) = 187,08.
    EXPECT_EQ(jedno("SELECT sum(ISNULL(Osnovica25, 0) + ISNULL(Osnovica13, 0) + ISNULL(Osnovica5, 0) + "
                    "ISNULL(IsporukaDobaraUnutarEU, 0))::numeric(19, 2) FROM FinancijskoIRA"),
              "187.08");
    EXPECT_EQ(jedno("SELECT (sum(s.Potrazni) - sum(s.Dugovni))::numeric(19, 2) FROM FinancijskoStavke s JOIN "
                    "KontniPlan k ON k.ID = s.KontoID WHERE k.Konto = '7600'"),
              "187.08");
    // The VAT accounts hold what the return says.
    EXPECT_EQ(
        jedno("SELECT string_agg(k.Konto || ' ' || (sum_p - sum_d)::numeric(19, 2), ', ' ORDER BY k.Konto) "
              "FROM (SELECT s.KontoID, sum(s.Dugovni) sum_d, sum(s.Potrazni) sum_p FROM FinancijskoStavke s "
              "GROUP BY s.KontoID) x JOIN KontniPlan k ON k.ID = x.KontoID WHERE k.Konto LIKE '240_' OR "
              "k.Konto LIKE '140_'"),
        "1400 -45.00, 1401 -5.20, 1402 -2.50, 2400 21.87, 2401 2.34, 2402 1.38");
}

// The cashier's receipt voucher of the main cash desk, posted by the bookkeeper: the two agree, the
// posted voucher is held, and deleting its ledger voucher releases it.
void MjesecTrgovine::blagajna() {
    // The cashier's service: cash drawn from the bank account (no VAT, account 1000).
    prijavi(ulogaMjeseca("blagajna"), kLozinkaMjeseca, {"Prodaja"});
    {
        auto* f = otvori<framework::TfrmInheritAzuriranje>("actBlagajnaRobaUsluge");
        ASSERT_TRUE(f) << poruke();
        f->dbnCommand->Button(framework::nbInsert)->click();
        postavi(f->qMain->FieldByName("Naziv"), "Podizanje gotovine");
        postavi(f->qMain->FieldByName("PorezNaDodanuVrijednostID"),
                idIz("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV0'"));
        postavi(f->qMain->FieldByName("Cijena"), 0);
        postavi(f->qMain->FieldByName("KontoID"), idIz("KontniPlan", "Konto = '1000'"));
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }
    const QString usluga = idIz("BlagajnaUsluge", "Naziv = 'Podizanje gotovine'");
    ASSERT_FALSE(usluga.isEmpty());
    const QString glavna = idIz("BlagajnaVrste", "Naziv = 'Glavna blagajna'");
    // Each user's cash-desk settings: the main cash desk, and the posting rules (the cash on 1020
    // debit, the output VAT accounts credit, the sales book).
    const auto postavkeBlagajne = [&] {
        auto* f = otvori<ledger::blagajna::TfrmBlagajnaPostavke>("actBlagajnaPostavke");
        ASSERT_TRUE(f) << poruke();
        const auto izaberi = [&](const char* polje, const QString& pocetak) {
            auto* c = f->findChild<QComboBox*>(QString::fromLatin1(polje));
            ASSERT_TRUE(c) << polje;
            int i = c->count() - 1;
            while (i > 0 && !c->itemText(i).startsWith(pocetak))
                --i;
            QStringList ponudjeno;
            for (int j = 1; j < c->count(); ++j)
                ponudjeno << c->itemText(j);
            ASSERT_GT(i, 0) << polje << " " << pocetak.toStdString() << ": "
                            << ponudjeno.join(", ").toStdString();
            c->setCurrentIndex(i);
        };
        izaberi("DefBlagajnaID", "Glavna blagajna");
        izaberi("PravilaKnjizenjaDokumentID", "Blagajna");
        izaberi("PravilaKnjizenjaKontoUkupnoID", "1020 ");
        f->findChild<QCheckBox*>("PravilaKnjizenjaUkupnoDugovna")->setChecked(true);
        izaberi("PravilaKnjizenjaKontoPDV10ID", "2401 ");
        izaberi("PravilaKnjizenjaKontoPDV22ID", "2400 ");
        izaberi("PravilaKnjizenjaKontoPDV23ID", "2402 ");
        for (const char* strana :
             {"rbFinancijskoPDV10Potrazna", "rbFinancijskoPDV22Potrazna", "rbFinancijskoPDV23Potrazna"})
            f->findChild<QRadioButton*>(strana)->setChecked(true);
        f->findChild<QLineEdit*>("PravilaKnjizenjaOpis")->setText("Blagajna");
        izaberi("PravilaKnjizenjaKnjigaID", QString::fromUtf8("Knjiga izlaznih računa"));
        f->btnPotvrdi->click();
    };
    ASSERT_NO_FATAL_FAILURE(postavkeBlagajne());
    {
        auto* f = otvori<ledger::blagajna::TfrmBlagajnaKnjizenje>("actBlagajnaKnjizenje");
        ASSERT_TRUE(f) << poruke();
        Guard([&] {
            f->qZaglavlja->Append();
            f->qZaglavlja->FieldByName("DokumentID")
                .SetAsString(idIz("BlagajnaDokumenti", "Naziv = 'Uplatnica'"));
            f->qZaglavlja->FieldByName("Datum").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(9, 0)));
            f->qZaglavlja->Post();
            if (f->qStavke->State() != ado::dsInsert)
                f->qStavke->Append();
            f->qStavke->FieldByName("UslugaID").SetAsString(usluga);
            f->qStavke->FieldByName("Cijena").SetAsCurrency(rtl::Currency::fromDouble(200));
            f->qStavke->FieldByName("Kolicina").SetAsCurrency(rtl::Currency::fromDouble(1));
            f->qStavke->Post();
        });
        ASSERT_EQ(f->qStavke->State(), ado::dsBrowse) << poruke();
        uplatnica = f->qZaglavlja->FieldByName("ID").AsString();
        f->close();
    }
    EXPECT_EQ(jedno("SELECT Broj || ' ' || (SELECT sum(Iznos) FROM BlagajnaStavke WHERE ZaglavljeID = z.ID)::"
                    "numeric(19, 2) FROM BlagajnaZaglavlja z WHERE ID = " +
                    sql(uplatnica)),
              "1 200.00");

    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, {"Prodaja"});
    ASSERT_NO_FATAL_FAILURE(postavkeBlagajne());
    EXPECT_EQ(
        jedno("SELECT string_agg(DISTINCT concat_ws(' ', (SELECT Naziv FROM BlagajnaVrste WHERE ID = "
              "b.DefBlagajnaID), (SELECT Konto FROM KontniPlan WHERE ID = PravilaKnjizenjaKontoUkupnoID), "
              "PravilaKnjizenjaUkupnoDugovna, (SELECT Konto FROM KontniPlan WHERE ID = "
              "PravilaKnjizenjaKontoPDV23ID), (SELECT Naziv FROM Strane WHERE ID = "
              "PravilaKnjizenjaKontoPDV23StranaID)), ', ') FROM BlagajnaPostavke b WHERE UserID IN "
              "(SELECT uid FROM sysusers WHERE name IN (" +
              sql(ulogaMjeseca("blagajna")) + ", " + sql(ulogaMjeseca("knjigovodja")) + "))")
            .toStdString(),
        "Glavna blagajna 1020 1 2402 Potražna");
    const auto proknjizi = [&] {
        QString nova;
        dialogs.onDialog([&](QDialog& d) {
            auto* k = dynamic_cast<ledger::blagajna::TfrmBlagajnaKnjizenjeBlagajne*>(&d);
            EXPECT_TRUE(k);
            if (!k)
                return int(QDialog::Rejected);
            k->show();
            k->dtpOdDatuma->SetDate(QDateTime(prviDan(), QTime()));
            k->dtpDoDatuma->SetDate(QDateTime(zadnjiDan(), QTime(23, 59)));
            k->dtpNaDatum->SetDate(QDateTime(QDate::currentDate(), QTime()));
            k->btnPotvrdi->click();
            nova = k->zadnjeKnjizenje.ZaglavljeID;
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(vrpca().izvrsi("actBlagajnaKnjizenjeBlagajne")) << poruke();
        return nova;
    };
    temeljnicaBlagajne = proknjizi();
    ASSERT_FALSE(temeljnicaBlagajne.isEmpty()) << poruke();
    // The cash desk and its voucher agree: 200,00 into the cash, out of the bank account.
    EXPECT_EQ(temeljnica(temeljnicaBlagajne), "1000 0.00 200.00, 1020 200.00 0.00");
    const ledger::blagajna::SumeBlagajne sume =
        ledger::blagajna::SumeBlagajneUGodini(veza(), ro, glavna, QDate::currentDate().year());
    EXPECT_EQ(sume.saldo().toSqlString(), "200.0000");
    // Posted, the cash voucher is held as the ledger took it ...
    EXPECT_EQ(ledger::blagajna::ZabranaIzmjeneBlagajne(veza(), uplatnica, false),
              "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.");
    QString odbijeno;
    EXPECT_FALSE(veza().InTransaction());
    try {
        veza().Execute("UPDATE BlagajnaStavke SET Iznos = 150, Cijena = 150 WHERE ZaglavljeID = " +
                       sql(uplatnica));
    } catch (const std::exception& e) {
        odbijeno = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(odbijeno, "Dokument se ne može mijenjati jer je proknjižen u financijsko knjigovodstvo.");
    // ... until its ledger voucher is deleted in the journal; then a new posting takes it again, once.
    EXPECT_EQ(ledger::knjizenje::ObrisiTemeljnicu(veza(), temeljnicaBlagajne).poruka, QString());
    EXPECT_EQ(ledger::blagajna::ZabranaIzmjeneBlagajne(veza(), uplatnica, false), QString());
    temeljnicaBlagajne = proknjizi();
    ASSERT_FALSE(temeljnicaBlagajne.isEmpty()) << poruke();
    EXPECT_EQ(temeljnica(temeljnicaBlagajne), "1000 0.00 200.00, 1020 200.00 0.00");
    EXPECT_TRUE(proknjizi().isEmpty()) << "posted once";
}

// The bank statement of the month: the customer pays invoice 1 (a credit, signed "+"), the company
// pays the supplier (a debit, signed "-" as the layout signs money leaving the account).
// The bookkeeper reads the FINA file, posts it in the journal's "Bankovni izvodi" matching each
// payment against its open item, and the partner card and the open-items report agree.
void MjesecTrgovine::banka() {
    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, {"Prodaja"});
    using testsupport::poSirinama;
    const QString danas = QDate::currentDate().toString("yyyyMMdd");
    const QString racunRO = "HR1210010051863000160";
    const std::vector<QString> zapisi{
        poSirinama(testsupport::k900, {{1, "0000001"}, {2, "FINA"}, {5, danas}, {7, "900"}}),
        poSirinama(
            testsupport::k903,
            {{3, racunRO}, {4, "EUR"}, {5, "Trgovina Mjesec d.o.o."}, {9, "1"}, {11, danas}, {15, "903"}}),
        poSirinama(testsupport::k905, {{1, "20"},
                                       {2, "HR2824020061100000001"},
                                       {3, "Kupac d.d."},
                                       {12, "+"},
                                       {13, "15237"},
                                       {15, "HR01 1-1"},
                                       {17, QString::fromUtf8("Plaćanje računa 1")},
                                       {21, "905"}}),
        poSirinama(testsupport::k905, {{1, "10"},
                                       {2, "HR6423400091110000002"},
                                       {3, "Veletrgovina Sirovina d.o.o."},
                                       {12, "-"},
                                       {13, "32270"},
                                       {15, "HR00 77-1"},
                                       {17, QString::fromUtf8("Plaćanje R-77/1")},
                                       {21, "905"}}),
        poSirinama(testsupport::k907, {{1, racunRO},
                                       {2, "EUR"},
                                       {4, "001"},
                                       {6, danas},
                                       {15, "+"},
                                       {16, "32270"},
                                       {17, "+"},
                                       {18, "15237"},
                                       {24, "2"},
                                       {27, "907"}}),
        poSirinama(testsupport::k909, {{1, danas}, {2, "1"}, {3, "5"}, {5, "909"}}),
        poSirinama(testsupport::k999, {{2, "999"}})};
    QByteArray datoteka;
    for (const QString& z : zapisi) {
        ASSERT_EQ(z.size(), 1000);
        datoteka += framework::izvjestaj::toCp1250(z) + "\r\n";
    }
    // The statement as the statement window reads it: the entity's own account, two transactions.
    const ledger::izvodi::MNIzvadak izvadak = ledger::izvodi::ProcitajMNIzvadak(datoteka);
    ASSERT_NO_THROW(ledger::izvodi::ProvjeriRacuneIzvatka(veza(), izvadak, ro));
    EXPECT_EQ(izvadak.RbrIzvatka, "001");
    EXPECT_EQ(izvadak.DatumIzvatka, QDate::currentDate());
    ASSERT_EQ(izvadak.Stavke.size(), 2);
    EXPECT_EQ(izvadak.Stavke[0].OznakaTransakcije, "20");
    EXPECT_EQ(izvadak.Stavke[0].Potrazni->toSqlString(), "152.3700");
    EXPECT_EQ(izvadak.Stavke[0].VeznaOznaka, "HR01 1-1");
    EXPECT_EQ(izvadak.Stavke[1].OznakaTransakcije, "10");
    EXPECT_EQ(izvadak.Stavke[1].Dugovni->toSqlString(), "322.7000");
    EXPECT_FALSE(ledger::izvodi::UpisiMNIzvadak(veza(), izvadak).isEmpty());
    // (the working tables are the bookkeeper's connection's own)
    EXPECT_EQ(
        veza()
            .ExecuteScalar("SELECT string_agg(COALESCE(Dugovni, 0)::numeric(19, 2) || '/' || "
                           "COALESCE(Potrazni, 0)::numeric(19, 2), ', ' ORDER BY Dugovni NULLS FIRST) FROM "
                           "pg_temp._xtempFinancijskoObradaMNIzvatka_Stavke")
            .toString(),
        "0.00/152.37, 322.70/0.00");

    // Posted in the journal's bank statements: each payment on its partner's account, matched
    // by "Zatvori" against the one open item of its amount, and the bank account.
    auto* form = otvori<ledger::knjizenje::TfrmFinancijskoKnjizenje>("actFinancijskoBankovniIzvodi");
    ASSERT_TRUE(form) << poruke();
    const auto tipka = [&](int k) {
        Guard([&] {
            int dolje = k;
            form->FormKeyDown(dolje, Qt::NoModifier);
            form->FormKeyUp(k, Qt::NoModifier);
        });
    };
    const auto polje = [&](const char* p, const QVariant& v) {
        Guard([&] { form->qStavke->FieldByName(p).SetValue(v); });
    };
    tipka(Qt::Key_Plus);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert) << poruke();
    tipka(Qt::Key_F12);
    ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << poruke();
    const QString izvod = form->qZaglavlja->FieldByName("ID").AsString();
    const auto stavka = [&](const char* konto, const QString& partner, const QString& opis, const char* dug,
                            const char* pot) {
        if (form->qStavke->State() != ado::dsInsert)
            tipka(Qt::Key_Plus);
        ASSERT_EQ(form->qStavke->State(), ado::dsInsert) << poruke();
        polje("KontoID", idIz("KontniPlan", QString("Konto = '%1'").arg(konto)));
        if (!partner.isEmpty())
            polje("PoslovniPartnerID", partner);
        polje("Opis", opis);
        polje("Dugovni", QString::fromLatin1(dug));
        polje("Potrazni", QString::fromLatin1(pot));
        tipka(Qt::Key_F12);
        ASSERT_EQ(form->qStavke->State(), ado::dsBrowse) << poruke();
    };
    // The item's own open item, and the one the matching offers.
    const auto zatvori = [&](const QString& racunID) {
        ASSERT_TRUE(form->btnZatvori->isEnabled());
        form->btnZatvori->click();
        ASSERT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsZatvaranje) << poruke();
        ASSERT_EQ(form->qOtvoreneStavke->RecordCount(), 1) << "the invoice of equal amount only";
        EXPECT_EQ(QUuid(form->qOtvoreneStavke->FieldByName("ID").AsString()), QUuid(racunID));
        form->btnPotvrdi->click();
        EXPECT_EQ(form->pcZaglavljaStavke->currentWidget(), form->tsStavke) << poruke();
    };
    // The invoice's and the receipt note's items on the partners' accounts.
    const auto stavkaRacuna = [&](const char* konto, const QString& partner, const char* strana) {
        return jedno("SELECT s.ID::text FROM FinancijskoStavke s JOIN KontniPlan k ON k.ID = s.KontoID WHERE "
                     "k.Konto = '" +
                     QString::fromLatin1(konto) + "' AND s.PoslovniPartnerID = " + sql(partner) + " AND s." +
                     QString::fromLatin1(strana));
    };
    const QString otvorenRacun = stavkaRacuna("1200", kupac, "Dugovni = 152.37"),
                  otvorenaPrimka = stavkaRacuna("2200", dobavljac, "Potrazni = 322.70");
    ASSERT_FALSE(otvorenRacun.isEmpty());
    ASSERT_FALSE(otvorenaPrimka.isEmpty());
    ASSERT_NO_FATAL_FAILURE(stavka("1200", kupac, QString::fromUtf8("Plaćanje računa 1"), "0", "152,37"));
    ASSERT_NO_FATAL_FAILURE(zatvori(otvorenRacun));
    ASSERT_NO_FATAL_FAILURE(stavka("2200", dobavljac, QString::fromUtf8("Plaćanje R-77/1"), "322,70", "0"));
    ASSERT_NO_FATAL_FAILURE(zatvori(otvorenaPrimka));
    ASSERT_NO_FATAL_FAILURE(stavka("1000", {}, "Izvod 1", "152,37", "0"));
    dialogs.answer(QMessageBox::Yes, "Temeljnica je uparena. Da li ste završili?");
    ASSERT_NO_FATAL_FAILURE(stavka("1000", {}, "Izvod 1", "0", "322,70"));
    form->close();
    EXPECT_EQ(temeljnica(izvod), "1000 0.00 322.70, 1000 152.37 0.00, 1200 0.00 152.37, 2200 322.70 0.00");
    // Both invoices and both payments closed.
    EXPECT_EQ(
        jedno("SELECT string_agg(k.Konto || ' ' || s.DugovniOtvoren::numeric(19, 2) || '/' || "
              "s.PotrazniOtvoren::numeric(19, 2), ', ' ORDER BY k.Konto, s.Dugovni) FROM FinancijskoStavke "
              "s JOIN KontniPlan k ON k.ID = s.KontoID WHERE s.ID IN (" +
              sql(otvorenRacun) + ", " + sql(otvorenaPrimka) + ") OR (s.ZaglavljeID = " + sql(izvod) +
              " AND k.Konto <> '1000')"),
        "1200 0.00/0.00, 1200 0.00/0.00, 2200 0.00/0.00, 2200 0.00/0.00");

    // The partner card and the open-items report of the month, for the customer and the supplier.
    const auto izvjestaj = [&](ledger::izvjestaji::Izvjestaj& i, const QString& partner) {
        ledger::izvjestaji::Filteri f;
        f.RadnaOrganizacijaID = ro;
        f.Od = prviDan();
        f.Do = zadnjiDan();
        f.PrikazOdDatuma = QDate(QDate::currentDate().year(), 1, 1);
        f.DatumNovogKontnogPlana = QDate(2016, 1, 1);
        f.DomacaValuta = "EUR";
        f.PartnerID = partner;
        ledger::izvjestaji::Pokreni(veza(), i, f, nullptr);
        return tablicaIzvjestaja();
    };
    // Dates and due dates follow the day of the run: read as "d".
    const auto bezDatuma = [](QString t) {
        return t.replace(QRegularExpression("\\d\\d\\.\\d\\d\\.\\d{4}\\."), "d").toStdString();
    };
    const char* glava =
        "Datum | Dokument | Datum | Broj | Datum | Opis | Dugovni | Potražni | Ukupno | Saldo\n"
        "knjiženja | dokumenta | valute | Dugovni | Potražni\n";
    const char* glavaOtvorenih =
        "Datum | Dokument | Datum | Broj | Opis | Datum | Dugovni | Potražni | Ukupno\n"
        "knjiženja | dokumenta | valute | Dugovni | Potražni\n";
    // The customer: invoice 1 paid, invoice 2 and its storno left open against each other; the
    // card's balance 0,00 is the open items' total.
    ledger::izvjestaji::KarticaPartnera kartica;
    EXPECT_EQ(
        bezDatuma(izvjestaj(kartica, kupac)),
        std::string(glava) +
            "Konto: 1200 Kupci u zemlji\n"
            "d | Bankovni izvod |  | 1 |  | Plaćanje računa 1 | 0,00 | 152,37 | 0,00 | 152,37 | -152,37\n"
            "d | Izlazni računi | d | 1 | d | Račun 1-PP1-2 | 152,37 | 0,00 | 152,37 | 152,37 | 0,00\n"
            "d | Izlazni računi | d | 2 | d | Račun 2-PP1-2 | 11,30 | 0,00 | 163,67 | 152,37 | 11,30\n"
            "d | Izlazni računi | d | 3 | d | Račun 3-PP1-2 | -11,30 | 0,00 | 152,37 | 152,37 | 0,00\n"
            " | 152,37 | 152,37 | 0,00");
    ledger::izvjestaji::OtvoreneStavke otvorene;
    EXPECT_EQ(bezDatuma(izvjestaj(otvorene, kupac)),
              std::string("Poslovni partner: | Kupac d.d. OIB: 69435151530\n\nKonto: 1200 Kupci u zemlji\n") +
                  glavaOtvorenih +
                  "d | Izlazni računi | d | 2 | Račun 2-PP1-2 | d | 11,30 | 0,00 | 11,30 | 0,00\n"
                  "d | Izlazni računi | d | 3 | Račun 3-PP1-2 | d | -11,30 | 0,00 | -11,30 | 0,00\n"
                  " | 0,00 | 0,00 | 0,00 | 0,00\n"
                  " | 0,00 | 0,00 | 0,00 | 0,00");
    // The supplier: his invoice paid whole; the card's balance 0,00, nothing open.
    EXPECT_EQ(bezDatuma(izvjestaj(kartica, dobavljac)),
              std::string(glava) +
                  "Konto: 2200 Dobavljači u zemlji\n"
                  "d | Ulazni računi | d | 1 | d | R | 0,00 | 322,70 | 0,00 | 322,70 | -322,70\n"
                  "d | Bankovni izvod |  | 1 |  | Plaćanje R-77/1 | 322,70 | 0,00 | 322,70 | 322,70 | 0,00\n"
                  " | 322,70 | 322,70 | 0,00");
    EXPECT_EQ(bezDatuma(izvjestaj(otvorene, dobavljac)), "");
    // The statement's voucher balances, and the trial balance grows by its 475,07.
    EXPECT_EQ(jedno("SELECT sum(s.Dugovni)::numeric(19, 2) || ' ' || sum(s.Potrazni)::numeric(19, 2) FROM "
                    "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                    "z.RadnaOrganizacijaID = " +
                    sql(ro)),
              "1216.74 1216.74");
}

// The till day: the cashier opens the day with the till's float, rings up a cash, a card and a
// split receipt through the till's routines and pays each in its payment dialog, then closes the
// day in "Saldo / zaključak blagajne"; the bookkeeper posts the day's sales document, which is
// the closing's figures.
void MjesecTrgovine::danBlagajne() {
    prijavi(ulogaMjeseca("blagajnik"), kLozinkaMjeseca, {"Prodaja"});
    const QDate danas = QDate::currentDate();
    const QString blagajna = idIz("POSBlagajnaBlagajne", "Oznaka = '1'"),
                  smjena = idIz("POSBlagajnaSmjene", "Oznaka = '1'"),
                  vrsta = idIz("FakturiranjeDokumenti", "Naziv = 'Računi krajnja potrošnja'");
    ASSERT_FALSE(blagajna.isEmpty());
    ASSERT_FALSE(smjena.isEmpty());
    // The day's float: the till's own, nothing.
    pos::prodaja::DijaloziPologa polog;
    polog.unos = [](const QString&, rtl::Currency inicijalni, const QDate&) {
        return std::optional<pos::prodaja::UnosPologa>(pos::prodaja::UnosPologa{inicijalni, {}, {}});
    };
    polog.pitaj = [](const QString& pitanje) {
        ADD_FAILURE() << pitanje.toStdString();
        return false;
    };
    ASSERT_EQ(
        pos::prodaja::StartProdaje(veza(), ro, pj).UpisPologaBlagajne(blagajna, "1", vrsta, danas, polog),
        QString());
    // The sale screen's receipt tables of the till.
    const pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::novi(1, pos::prodaja::VrstaEkrana::Novi);
    QStringList greske;
    ASSERT_TRUE(pos::prodaja::FormirajTempTablice(veza(), t, pos::prodaja::VrstaEkrana::Novi, false, greske))
        << greske.join(" | ").toStdString();
    // The goods on sale at the prices with VAT the receipt note put in the unit's list.
    QMap<QString, pos::prodaja::RobaProdaje> roba;
    for (const pos::prodaja::RobaProdaje& r : pos::prodaja::UcitajRobuProdaje(veza(), ro, pj, danas, 0))
        roba.insert(r.Naziv, r);
    ASSERT_EQ(roba.size(), 3);
    EXPECT_DOUBLE_EQ(roba["Kava"].CijenaSPDVom, 13.50);
    EXPECT_DOUBLE_EQ(roba["Ulje"].CijenaSPDVom, 5.65);
    EXPECT_DOUBLE_EQ(roba["Kruh"].CijenaSPDVom, 1.26);
    pos::prodaja::UvjetiBlagajne uvjeti;
    uvjeti.RadnaOrganizacijaID = ro;
    uvjeti.PoslovnaJedinicaID = pj;
    uvjeti.roUSustavuPDV = true;
    const QString maestro = idIz("FakturiranjeKartice", "Naziv = 'Maestro'");
    const struct {
        int pozicija;
        std::vector<std::pair<const char*, double>> stavke;
        const char* ukupno;
        double gotovina, kartice, uplata;
    } racuni[] = {{1, {{"Kava", 1}}, "13,50", 13.50, 0, 20.00},
                  {2, {{"Ulje", 2}}, "11,30", 0, 11.30, 0},
                  {3, {{"Kava", 1}, {"Kruh", 5}}, "19,80", 10.00, 9.80, 10.00}};
    QStringList izdani;
    for (const auto& r : racuni) {
        SCOPED_TRACE(r.pozicija);
        ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(veza(), 1,
                                                   pos::prodaja::PostaviPodatkeTempZaglavlja(
                                                       "7", QString::number(r.pozicija), danas, 1, smjena,
                                                       blagajna, vrsta, pj, ro, t.Stavke, t.Zaglavlja)),
                  QString());
        pos::prodaja::UpisStavke upis(veza(), t, uvjeti, r.pozicija);
        for (const auto& [naziv, kolicina] : r.stavke)
            ASSERT_FALSE(upis.DodajStavku(roba[naziv], kolicina, std::nullopt, danas).isEmpty()) << naziv;
        pos::prodaja::ZakljucakProdaje(veza(), t, r.pozicija).SpremiUkupanIznos();
        // The payment dialog as the sale screen opens it.
        pos::naplata::TfrmPOSKnjizenjeNacinPlacanjaNovo d(nullptr, veza(), t, r.pozicija,
                                                          shell::FiskalniObjekt);
        d.InicijalizirajPopust1NaRacun = [&] {
            pos::prodaja::PopustNaRacunPOS(veza(), t, d.PozicijaNacinPlacanja, d.slijedPlacanja)
                .InicijalizirajPopust1NaRacun(blagajna);
        };
        d.Pripremi();
        EXPECT_EQ(d.labUkupanIznos->text(), r.ukupno);
        d.iznosi[pos::naplata::NacinPlacanja::Gotovina]->setValue(r.gotovina);
        d.iznosi[pos::naplata::NacinPlacanja::Kartice]->setValue(r.kartice);
        if (r.kartice != 0)
            d.leKartica->setCurrentIndex(d.leKartica->findData(maestro));
        d.dbeUplata->setValue(r.uplata);
        d.btnPotvrdiBezIspisa->click();
        ASSERT_TRUE(d.ishod.uspjeh) << d.ishod.poruka.toStdString() << poruke();
        izdani << d.ishod.izdavanje.ZaglavljeID;
    }
    // The receipts as issued: number, total, cash, cards.
    EXPECT_EQ(jedno("SELECT string_agg(Broj || ' ' || IznosUkupnoPotrazuje::numeric(19, 2) || ' ' || "
                    "Gotovina::numeric(19, 2) || ' ' || Kartice::numeric(19, 2), ', ' ORDER BY Broj) FROM "
                    "POSBlagajnaZaglavlja WHERE POSBlagajnaBlagajnaID = " +
                    sql(blagajna)),
              "1 13.50 13.50 0.00, 2 11.30 0.00 11.30, 3 19.80 10.00 9.80");

    // The closing of the day: the cashier confirms it once.
    {
        // The day's receipts are unfiscalized (no certificate): their subsequent fiscalization is
        // offered, not now.
        QString ponudjena;
        dialogs.onDialog([&](QDialog& d) {
            ponudjena = d.windowTitle();
            return int(QDialog::Rejected);
        });
        auto* f = otvori<pos::zakljucak::TfrmPOSIspisSaldoZakljucakBlagajne>(
            "actPOSIzvjestajSaldoZakljucakBlagajne");
        ASSERT_TRUE(f) << poruke();
        f->dtpZaDatum->setDate(danas);
        f->rbNaslovZakljucak->setChecked(true);
        dialogs.answer(QMessageBox::Yes, QString::fromUtf8("ŽELITE ZAKLJUČITI POS BLAGAJNU?"));
        f->btnPrikaziClick();
        EXPECT_EQ(f->zadnji.IznosGotovina.toSqlString(), "23.5000") << poruke();
        EXPECT_EQ(f->zadnji.IznosKartice.toSqlString(), "21.1000");
        EXPECT_EQ(f->zadnji.UkupnoPromet.toSqlString(), "44.6000");
        EXPECT_EQ(ponudjena, QString::fromUtf8("POS blagajna - Naknadna fiskalizacija računa"));
        f->close();
    }
    EXPECT_TRUE(funkcije::POSBlagajnaZakljucena(veza(), pj, blagajna, danas));
    // The day's sales document: number 2 of the kind (the cash invoice was 1), the payments of the
    // three receipts (its total is its lines', 44,60: the header keeps none), each goods on one
    // line, closed; the stock left.
    const QString dokumentDana =
        idIz("FakturiranjeZaglavlja", "ID IN (SELECT GeneriranFakturiranjeZaglavljaID FROM "
                                      "POSBlagajnaZaglavlja WHERE POSBlagajnaBlagajnaID = " +
                                          sql(blagajna) + ")");
    ASSERT_FALSE(dokumentDana.isEmpty());
    EXPECT_EQ(jedno("SELECT Broj || ' ' || (DokumentFakturiranjaID = " + sql(vrsta) +
                    ") FROM FakturiranjeZaglavlja WHERE ID = " + sql(dokumentDana)),
              "2 true");
    EXPECT_EQ(jedno("SELECT concat_ws(' ', Gotovina::numeric(19, 2), "
                    "Kartice::numeric(19, 2), (SELECT Oznaka FROM StatusiKnjizenja WHERE ID = "
                    "StatusKnjizenjaID)) FROM FakturiranjeZaglavlja WHERE ID = " +
                    sql(dokumentDana)),
              "23.50 21.10 Z");
    EXPECT_EQ(jedno("SELECT string_agg(r.Naziv || ' ' || s.IzlaznaKolicina::numeric(19, 2) || ' ' || "
                    "s.IzlazniIznos::numeric(19, 2), ', ' ORDER BY r.Naziv) FROM FakturiranjeStavke s JOIN "
                    "FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = " +
                    sql(dokumentDana)),
              "Kava 2.00 27.00, Kruh 5.00 6.30, Ulje 2.00 11.30");
    EXPECT_EQ(jedno("SELECT string_agg(r.Naziv || ' ' || s.Stanje::numeric(19, 2), ', ' ORDER BY r.Naziv) "
                    "FROM FakturiranjeStanje s JOIN FakturiranjeRoba r ON r.ID = s.RobaID"),
              "Kava 3.00, Kruh 20.00, Ulje 4.00");

    // The bookkeeper posts the day by the cash sales' rules: the cash 23,50 on 1020, the cards
    // 21,10 on 1590, through the customers' account, revenue and VAT by rate.
    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, {"POS blagajna", "Prodaja"});
    QStringList javljeno;
    ledger::automatsko::AutomatskoKnjizenje k(
        {veza(), ro, ulogaMjeseca("knjigovodja"), danas, [&](const QString& p) { javljeno << p; }, {}});
    EXPECT_EQ(k.KnjiziGotovinskeRacune({}, vrsta, true, prviDan(), zadnjiDan()), 1)
        << javljeno.join(" | ").toStdString();
    ASSERT_EQ(k.Rezultat().Temeljnice.size(), 1);
    EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[0]),
              "1020 23.50 0.00, 1200 0.00 44.60, 1200 44.60 0.00, 1590 21.10 0.00, 2400 0.00 5.40, "
              "2401 0.00 1.30, 2402 0.00 0.30, 7600 0.00 6.00, 7600 0.00 10.00, 7600 0.00 21.60");
    EXPECT_EQ(
        jedno("SELECT concat_ws(' ', UkupanIznos::numeric(19, 2), Osnovica25::numeric(19, 2), "
              "Porez25::numeric(19, 2), Osnovica13::numeric(19, 2), Porez13::numeric(19, 2), "
              "Osnovica5::numeric(19, 2), Porez5::numeric(19, 2)) FROM FinancijskoIRA WHERE UkupanIznos = "
              "44.60"),
        "44.60 21.60 5.40 10.00 1.30 6.00 0.30");
    // The VAT return of the month with the day, its fields the books' and the VAT accounts':
    // 5 % 27,60 + 6,00 = 33,60 / 1,38 + 0,30 = 1,68; 13 % 18,00 + 10,00 = 28,00 / 2,34 + 1,30 =
    // 3,64; 25 % 87,48 + 21,60 = 109,08 / 21,87 + 5,40 = 27,27.
    {
        tax::IznosiObrascaPDV iznosi;
        tax::DohvatiIznoseZa(veza(), "Financijsko", tax::RazdobljePDV{ro, prviDan(), zadnjiDan()}, iznosi);
        QStringList polja;
        for (int i = 1; i <= 3; ++i)
            polja << "II." + QString::number(i) + " " + iznosi.II(i).osn.toSqlString() + " / " +
                         iznosi.II(i).pdv.toSqlString();
        EXPECT_EQ(polja.join(", ").toStdString(),
                  "II.1 33.6000 / 1.6800, II.2 28.0000 / 3.6400, II.3 109.0800 / 27.2700");
        EXPECT_EQ(
            jedno("SELECT string_agg(k.Konto || ' ' || (sum_p - sum_d)::numeric(19, 2), ', ' ORDER BY "
                  "k.Konto) FROM (SELECT s.KontoID, sum(s.Dugovni) sum_d, sum(s.Potrazni) sum_p FROM "
                  "FinancijskoStavke s GROUP BY s.KontoID) x JOIN KontniPlan k ON k.ID = x.KontoID WHERE "
                  "k.Konto LIKE '240_'")
                .toStdString(),
            "2400 27.27, 2401 3.64, 2402 1.68");
    }
    // The trial balance takes the day: 1.216,74 + 89,20.
    EXPECT_EQ(jedno("SELECT sum(s.Dugovni)::numeric(19, 2) || ' ' || sum(s.Potrazni)::numeric(19, 2) FROM "
                    "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                    "z.RadnaOrganizacijaID = " +
                    sql(ro)),
              "1305.94 1305.94");
}

// The bookkeeper's balances of the month's accounts through the ledger's report "Stanje po
// kontima" (turnover and the balance on its side), the opening comment's last trial balance.
void MjesecTrgovine::stanjePoKontima() {
    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, {"POS blagajna", "Prodaja"});
    const QString t =
        analiza<ledger::izvjestaji::TfrmFinancijskoIspis>("actFinancijskoIzvjestajStanjePoKontima");
    EXPECT_EQ(t.toStdString(),
              "Rbr. | Konto | Naziv konta | Dugovni | Potražni | Saldo\n"
              "Dugovni | Potražni\n"
              "1 | 1000 | Transakcijski račun | 152,37 | 522,70 | 0,00 | 370,33\n"
              "2 | 1020 | Blagajna | 229,80 | 0,00 | 229,80 | 0,00\n"
              "3 | 1200 | Kupci u zemlji | 203,27 | 203,27 | 0,00 | 0,00\n"
              "4 | 1210 | Kupci u inozemstvu | 54,00 | 0,00 | 54,00 | 0,00\n"
              "5 | 1400 | Pretporez 25% | 45,00 | 0,00 | 45,00 | 0,00\n"
              "6 | 1401 | Pretporez 13% | 5,20 | 0,00 | 5,20 | 0,00\n"
              "7 | 1402 | Pretporez 5% | 2,50 | 0,00 | 2,50 | 0,00\n"
              "8 | 1590 | Ostala kratkotrajna potraživanja | 21,10 | 0,00 | 21,10 | 0,00\n"
              "9 | 2200 | Dobavljači u zemlji | 322,70 | 322,70 | 0,00 | 0,00\n"
              "10 | 2400 | Obveza za PDV 25% | 0,00 | 27,27 | 0,00 | 27,27\n"
              "11 | 2401 | Obveza za PDV 13% | 0,00 | 3,64 | 0,00 | 3,64\n"
              "12 | 2402 | Obveza za PDV 5% | 0,00 | 1,68 | 0,00 | 1,68\n"
              "13 | 6600 | Roba na skladištu | 270,00 | 0,00 | 270,00 | 0,00\n"
              "14 | 7600 | Prihodi od prodaje robe u zemlji | 0,00 | 224,68 | 0,00 | 224,68\n"
              " | 1.305,94 | 1.305,94 | 627,60 | 627,60")
        << poruke();
}

// The purchasing clerk's stock card of Kava for the month, at the purchase price, after the
// month's purchase-price processing: every document that moved it, its value on the side its
// kind stands on, the stock running down to what the database keeps (20 in, 10 + 5 + 2 out, 3 left).
void MjesecTrgovine::karticaRobe() {
    prijavi(ulogaMjeseca("nabava"), kLozinkaMjeseca, {"POS blagajna", "Prodaja"});
    {
        auto* o = otvori<goods::alati::TfrmSkladisnoObradaNabavneCijene>("actSkladisnoObradaNabavneCijene");
        ASSERT_TRUE(o) << poruke();
        o->dtpOdDatuma->SetDate(prviDan());
        o->dtpDoDatuma->SetDate(zadnjiDan());
        Guard([&] { o->btnPrikaziClick(); });
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text.toStdString(), "Obrada je završena.") << poruke();
    }
    auto* f = otvori<goods::izvjestaji::TfrmSkladisnoIspisKarticaRobe>("actNabavaIspisKarticaRobe");
    ASSERT_TRUE(f) << poruke();
    f->dtpOdDatuma->SetDate(prviDan());
    f->dtpDoDatuma->SetDate(zadnjiDan());
    f->rbCijenaNabavna->click();
    f->rbRobaJedna->click();
    f->leRobaNaziv->setCurrentIndex(f->leRobaNaziv->findText("Kava"));
    ASSERT_EQ(f->leRobaNaziv->currentText(), "Kava");
    f->btnPrikazi->click();
    // Each row's document, number, partner, quantities in, out and left, purchase price and the
    // values on the debit and credit side with the balance (the dates follow the day of the run).
    QStringList redovi;
    for (const QString& red : tablicaIzvjestaja().split('\n')) {
        QStringList c = red.split(" | ");
        if (c.size() >= 12 && c[2].contains(QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4}\\.?$")))
            redovi << QStringList{c[0], c[1], c[3], c[4], c[5], c[6], c[7], c[9], c[10], c[11]}.join(" | ");
        else if (c.size() >= 9 && c[0].startsWith("Ukupno:"))
            redovi << QStringList{c[0], c[1], c[2], c[3], c[6], c[7], c[8]}.join(" | ");
    }
    EXPECT_EQ(
        redovi.join("\n").toStdString(),
        "Prijemni listovi | 1 | Veletrgovina Sirovina d.o.o. | 20,000 | 0,000 | 20,000 | 9,00 | 180,00 | "
        "0,00 | 180,00\n"
        "Računi | 1 | Kupac d.d. | 0,000 | 10,000 | 10,000 | 9,00 | 0,00 | 90,00 | 90,00\n"
        "Računi | 4 | Kunde GmbH | 0,000 | 5,000 | 5,000 | 9,00 | 0,00 | 45,00 | 45,00\n"
        "Računi krajnja potrošnja | 2 |  | 0,000 | 2,000 | 3,000 | 9,00 | 0,00 | 18,00 | 27,00\n"
        "Ukupno: | 20,000 | 17,000 | 3,000 | 180,00 | 153,00 | 27,00")
        << poruke();
    f->close();
}

// A second receipt note with a dependent cost, as the purchasing clerk: ten loaves of the same
// supplier (invoice R-91/1, 10,00 + 0,50 VAT) with 10 % transport on the line (the carrier's, not
// on this invoice), the purchase price 1,10 and its margin; the list keeps its price (the clerk
// answers No to the same-day price); posted by the bookkeeper as its invoice.
void MjesecTrgovine::zavisniTrosak() {
    prijavi(ulogaMjeseca("nabava"), kLozinkaMjeseca, {"POS blagajna", "Prodaja"});
    auto* f = otvori<goods::skladiste::TfrmSkladisnoKnjizenje>("actNabavaPrijemniList");
    ASSERT_TRUE(f) << poruke();
    tipka(*f, Qt::Key_Plus);
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsInsert) << poruke();
    postavi(f->qZaglavlja->FieldByName("PoslovniPartnerID"), dobavljac);
    postavi(f->qZaglavlja->FieldByName("UlazniDokumentID"),
            idIz("FakturiranjeUlazniDokumenti", "Oznaka = 'R'"));
    postavi(f->qZaglavlja->FieldByName("UlazniDokumentBroj"), "R-91/1");
    postavi(f->qZaglavlja->FieldByName("URUkupniIznos"), 10.50);
    tipka(*f, Qt::Key_F12);
    ASSERT_EQ(f->qZaglavlja->State(), ado::dsBrowse) << poruke();
    tipka(*f, Qt::Key_Plus);
    ASSERT_TRUE(ado::InEditModes(f->qStavke->State())) << poruke();
    postavi(f->qStavke->FieldByName("RobaID"), kruh);
    postavi(f->qStavke->FieldByName("UlaznaKolicina"), 10);
    postavi(f->qStavke->FieldByName("UlaznaCijena"), 1);
    postavi(f->qStavke->FieldByName("TTransportPosto"), 10);
    postavi(f->qStavke->FieldByName("RUCPosto"), 20);
    dialogs.answer(QMessageBox::No, QString::fromUtf8("Postoji cijena sa istim datumom u cjeniku."));
    tipka(*f, Qt::Key_F12);
    ASSERT_EQ(f->qStavke->State(), ado::dsBrowse) << poruke();
    const QString druga = f->qZaglavlja->FieldByName("ID").AsString();
    // Price without VAT, transport, purchase price and value, selling price without and with VAT.
    EXPECT_EQ(
        jedno("SELECT string_agg(r.Naziv || ' ' || s.UlaznaCijenaBezPDVa::numeric(19, 2) || ' ' || "
              "s.TTransportIznos::numeric(19, 2) || ' ' || s.UlaznaNabavnaCijena::numeric(19, 2) || ' ' || "
              "s.UlaznaNabavnaCijenaIznos::numeric(19, 2) || ' ' || s.ProdajnaCijenaBezPDVa::numeric(19, 2) "
              "|| ' ' || s.ProdajnaCijenaSPDVom::numeric(19, 2), ', ') FROM FakturiranjeStavke s JOIN "
              "FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = " +
              sql(druga))
            .toStdString(),
        "Kruh 1.00 1.00 1.10 11.00 1.32 1.39")
        << poruke();
    f->btnZaglavljaClick();
    tipka(*f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f->qZaglavlja->FieldByName("StatusKnjizenja").AsString(), "Z") << poruke();
    EXPECT_EQ(jedno("SELECT Stanje::numeric(19, 2) FROM FakturiranjeStanje WHERE RobaID = " + sql(kruh))
                  .toStdString(),
              "30.00");
    // The list still sells Kruh at 1,26 with VAT (1,20 without).
    const auto cijena = goods::nabava::PravilaNabavnogDokumenta(veza()).TrenutnaCijenaUCjeniku(
        pj, kruh, QDate::currentDate());
    EXPECT_EQ(cijena.CijenaSPDV.roundedTo(2).toSqlString() + " " + cijena.Cijena.roundedTo(2).toSqlString(),
              "1.2600 1.2000");
    f->close();

    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, {"POS blagajna", "Prodaja"});
    QStringList javljeno;
    ledger::automatsko::OkruzenjeKnjizenja o{veza(),
                                             ro,
                                             ulogaMjeseca("knjigovodja"),
                                             QDate::currentDate(),
                                             [&](const QString& t) { javljeno << t; },
                                             {}};
    ledger::automatsko::AutomatskoKnjizenje k(o);
    EXPECT_EQ(k.KnjiziPrijemneListove({}, idIz("FakturiranjeDokumenti", "Naziv = 'Prijemni listovi'"), true,
                                      prviDan(), zadnjiDan(), true),
              1)
        << javljeno.join(" | ").toStdString();
    ASSERT_EQ(k.Rezultat().Temeljnice.size(), 1);
    // The invoice's base on the goods account, its VAT, the supplier; the transport is not on it.
    EXPECT_EQ(temeljnica(k.Rezultat().Temeljnice[0]), "1402 0.50 0.00, 2200 0.00 10.50, 6600 10.00 0.00");
}

// The payroll month: the employee entered by the HR clerk, the run made and calculated by the
// payroll clerk, its JOPPD and payment orders, its posting by the bookkeeper.
void MjesecTrgovine::placa() {
    // The values read as the user who works at the time reads them (the payroll's rows are his
    // module's).
    const auto iz = [this](const QString& upit) { return veza().ExecuteScalar(upit).toString(); };
    const auto idU = [&](const QString& tablica, const QString& uvjet) {
        return iz("SELECT '{' || upper(ID::text) || '}' FROM " + tablica + " WHERE " + uvjet);
    };
    const QStringList naknadne{"POS blagajna", "Prodaja"};
    // The HR clerk's employee record, each page's row through its navigator.
    const QDateTime prvi(prviDan(), QTime());
    prijavi(ulogaMjeseca("kadrovska"), kLozinkaMjeseca, naknadne);
    {
        auto* f = otvori<payroll::hr::TfrmKadrovskaDjelatnici>("actKadrovskaMaticnaKnjiga");
        ASSERT_TRUE(f) << poruke();
        f->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert) << poruke();
        for (const auto& [polje, vrijednost] :
             {std::pair{"Ime", QString("Marko")}, std::pair{"Prezime", QString("Radnik")},
              std::pair{"OIB", QString("72836401252")},
              std::pair{"PlaceBankaID", idU("Banke", "Oznaka = 'ZABA'")},
              std::pair{"PlaceBrojTekucegRacuna", QString("HR3523600003101234561")}})
            postavi(f->qMain->FieldByName(polje), vrijednost);
        const auto dijete = [&](ado::TADOQuery* q, const QList<std::pair<QString, QVariant>>& polja) {
            auto* n = f->findChild<framework::TDBNavigator*>("dbn" + q->Name().mid(1));
            ASSERT_TRUE(n) << q->Name().toStdString();
            n->Button(framework::nbInsert)->click();
            ASSERT_EQ(q->State(), ado::dsInsert) << q->Name().toStdString() << " " << poruke();
            for (const auto& [polje, vrijednost] : polja)
                postavi(q->FieldByName(polje), vrijednost);
            n->Button(framework::nbPost)->click();
            ASSERT_FALSE(ado::InEditModes(q->State())) << q->Name().toStdString() << " " << poruke();
        };
        ASSERT_NO_FATAL_FAILURE(dijete(f->qPrebivalista, {{"OdDatuma", prvi},
                                                          {"OpcinaID", idU("Opcine", "Naziv = 'Samobor'")},
                                                          {"Adresa", "Trg kralja Tomislava 5"},
                                                          {"Mjesto", "Samobor"},
                                                          {"PostaID", idU("Poste", "Broj = '10430'")}}));
        ASSERT_NO_FATAL_FAILURE(dijete(
            f->qRadnaMjesta,
            {{"OdDatuma", prvi},
             {"PrimaPlacu", 1},
             {"RadnoMjestoID", idU("KadrovskaRadnaMjesta", "Naziv = 'Prodavač'")},
             {"RadnoVrijemeID", idU("KadrovskaRadnaVremena", "Naziv = 'Puno radno vrijeme'")},
             {"OpcinaRadaID", idU("Opcine", "Naziv = 'Zagreb'")},
             {"KoeficijentRada", 1},
             {"BrojBodova", 100},
             {"StatusDjelatnikaID", idU("KadrovskaStatusiDjelatnika", "Naziv = 'Neodređeno vrijeme'")}}));
        ASSERT_NO_FATAL_FAILURE(dijete(f->qOslobodjenja, {{"OdDatuma", prvi}, {"FaktorOsobni", 1}}));
        ASSERT_NO_FATAL_FAILURE(
            dijete(f->qDoprinosiZaPlace,
                   {{"VaziOdDatuma", prvi},
                    {"GrupaDoprinosaID", idU("PlacaGrupaDoprinosa",
                                             "Naziv = 'Radnik - I. i II. stup mirovinskog osiguranja'")}}));
        ASSERT_NO_FATAL_FAILURE(dijete(
            f->qPoreziZaPlace, {{"VaziOdDatuma", prvi},
                                {"GrupaPorezaID", idU("PlacaGrupaPoreza", "Naziv = 'Porez na dohodak'")}}));
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_FALSE(ado::InEditModes(f->qMain->State())) << poruke();
        f->close();
    }
    const QString radnik = idU("KadrovskaDjelatnici", "OIB = '72836401252'");
    ASSERT_FALSE(radnik.isEmpty());

    // The payroll clerk's wage kind, run and calculation.
    prijavi(ulogaMjeseca("place"), kLozinkaMjeseca, naknadne);
    ASSERT_NO_FATAL_FAILURE(
        sifra("actPlaceVrsteZarada",
              {{"Naziv", QString::fromUtf8("Plaća u bruto iznosu")},
               {"JMZaradaID", idU("PlacaJMZarada", "Naziv = 'Iznos bruto'")},
               {"ObracunDoprinosa", true},
               {"ObracunPoreza", true},
               {"KoeficijentVrsteZarada", 1},
               {"StjecateljPrimitakaID", idU("PlacaStjecateljiPrimitaka", "Oznaka = '0001'")},
               {"Primitak_ObvezaDoprinosaID", idU("PlacaPrimici_ObvezeDoprinosa", "Oznaka = '0001'")},
               {"NacinIsplateID", idU("PlacaNaciniIsplate", "Oznaka = '1'")},
               {"OznakaMjesecaUOSiguranjuID", idU("PlacaOznakeMjesecaUOsiguranju", "Oznaka = '3'")},
               {"NaloziVrstaOsobnogPrimanjaID", idU("NaloziVrsteOsobnihPrimanja", "Oznaka = '100'")}}));
    const QString bruto = idU("PlacaVrsteZarada", "Naziv = 'Plaća u bruto iznosu'");
    ASSERT_FALSE(bruto.isEmpty());
    const QDate zadnji = zadnjiDan();
    const QString oznaka = QStringLiteral("%1%2")
                               .arg(zadnji.year() % 100, 2, 10, QChar('0'))
                               .arg(zadnji.dayOfYear(), 3, 10, QChar('0'));
    QString run;
    {
        auto* f = otvori<payroll::parametri::TfrmPlaceObracunParametri>("actPlaceParametriObracuna");
        ASSERT_TRUE(f) << poruke();
        f->dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsInsert) << poruke();
        postavi(f->qMain->FieldByName("DatumObracuna"), QDateTime(zadnji, QTime()));
        Guard([&] { f->btnPridruziClick(); });
        for (const auto& [polje, vrijednost] :
             {std::pair{"DatumIsplate", QVariant(QDateTime(zadnji, QTime()))},
              std::pair{"OznakaObrascaJOPPD", QVariant(oznaka)},
              std::pair{"BrojObracunaUMjesecu", QVariant(1)}, std::pair{"MjesecnaSatnica", QVariant(176)},
              std::pair{"PodnositeljIzvjescaID", QVariant(idU("PlacaPodnositeljiIzvjesca", "Oznaka = '1'"))}})
            postavi(f->qMain->FieldByName(polje), vrijednost);
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        run = f->qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        f->close();
    }
    ASSERT_FALSE(run.isEmpty());
    payroll::obracun::ObracunPlace calc(veza());
    const QString zaglavlje = calc.DodajDjelatnika(run, QString(radnik).remove('{').remove('}').toLower());
    ASSERT_FALSE(zaglavlje.isEmpty()) << calc.Greska().toStdString();
    ASSERT_FALSE(
        calc.DodajStavku(zaglavlje, QString(bruto).remove('{').remove('}').toLower(), "1500.00").isEmpty())
        << calc.Greska().toStdString();
    ASSERT_TRUE(calc.Izracunaj(run)) << calc.Greska().toStdString();
    // The payroll as the calculation stored it: gross, MIO I, MIO II, health, income, allowance,
    // tax base, tax, surtax, payout.
    EXPECT_EQ(
        iz("SELECT concat_ws(' ', Z.BrutoUkupno::numeric(19, 2), (SELECT sum(D.IznosDoprinosa) FILTER "
           "(WHERE B.Sifra LIKE 'izMIO1%')::numeric(19, 2) || ' ' || sum(D.IznosDoprinosa) FILTER (WHERE "
           "B.Sifra LIKE 'izMIO2%')::numeric(19, 2) || ' ' || sum(D.IznosDoprinosa) FILTER (WHERE B.Sifra "
           "LIKE 'naZDRAVSTVENO%')::numeric(19, 2) FROM PlacaDoprinosiPrometna D JOIN "
           "PlacaOsnovniDoprinosiStavke S ON S.ID = D.OsnovniDoprinosiStavkeID JOIN PlacaOsnovniDoprinosi "
           "B ON B.ID = S.ZaglavljeID WHERE D.ZaglavljeID = Z.ID), Z.NetoUkupno::numeric(19, 2), "
           "Z.PorezIznos::numeric(19, 2), Z.PrirezIznos::numeric(19, 2), (Z.NetoUkupno - Z.PorezIznos - "
           "Z.PrirezIznos)::numeric(19, 2)) FROM PlacaZaglavlja Z WHERE Z.ID = " +
           sql(zaglavlje))
            .toStdString(),
        "1500.00 225.00 75.00 247.50 1200.00 120.00 0.00 1080.00")
        << poruke();

    // Its JOPPD: one line of page B and the sums of page A.
    {
        payroll::obrasci::ObrazacJOPPD j(veza(), ro, "Plaće");
        payroll::obrasci::IzborJOPPD izbor;
        izbor.Obracuni = {run};
        ASSERT_TRUE(j.Obradi(izbor)) << j.Poruka().toStdString();
        ASSERT_EQ(j.Linije().size(), 1u);
        const payroll::obrasci::LinijaB& l = j.Linije()[0];
        const auto i = [](const rtl::Currency& c) { return payroll::obrasci::IznosXml(c).toStdString(); };
        EXPECT_EQ(l.p2, "03808");
        EXPECT_EQ(l.p3, "01333");
        EXPECT_EQ(l.p4, "72836401252");
        EXPECT_EQ(l.p101, prviDan());
        EXPECT_EQ(l.p102, zadnji);
        const std::vector<std::string> stranaB{i(l.p11),  i(l.p12),  i(l.p121), i(l.p122),
                                               i(l.p123), i(l.p133), i(l.p134), i(l.p135),
                                               i(l.p141), i(l.p142), i(l.p162), i(l.p17)};
        EXPECT_EQ(stranaB,
                  (std::vector<std::string>{"1500.00", "1500.00", "225.00", "75.00", "247.50", "1200.00",
                                            "600.00", "600.00", "120.00", "0.00", "1080.00", "1500.00"}));
        EXPECT_EQ(l.p161, "1");
        EXPECT_EQ(j.A().OznakaIzvjesca, oznaka);
        EXPECT_EQ(j.A().BrojOsoba, 1);
        EXPECT_EQ(j.A().BrojRedaka, 1);
        const payroll::obrasci::SumeStraneA& a = j.Sume();
        const std::vector<std::string> stranaA{i(a.V1), i(a.V11), i(a.VI1[0]), i(a.VI2[0]), i(a.VI3[0])};
        EXPECT_EQ(stranaA, (std::vector<std::string>{"120.00", "120.00", "225.00", "75.00", "247.50"}));
        // The salary entered by its gross with no hours on its line: page B's checks warn of 10. = 0.
        EXPECT_EQ(j.ProvjereStraneB(),
                  QStringList{"Ovo su greške upozorenja, XML će proći provjeru:\r\n\r\n- Marko Radnik - broj "
                              "sati rada (10.) je 0: sate rada upišite u stavci plaće (stupac \"Sati\"), "
                              "inače ostaje 0.\r\n"});
    }

    // The payment orders of the run: payee account and amount of each, and their sum.
    {
        using payroll::nalozi::VrstaNaloga;
        payroll::nalozi::NaloziPlaca n(veza(), ro, "Plaće");
        n.OdaberiObracune(run, false);
        rtl::Currency ukupno;
        const auto nalozi = [&](VrstaNaloga v) {
            payroll::nalozi::OpcijeNaloga o;
            o.racun = "HR1210010051863000160";
            o.datumIzvrsenja = zadnji;
            for (const auto& s : n.Lista(v))
                o.oznaceni << s.ID;
            QString poruka;
            QStringList r;
            for (const auto& x : n.Nalozi(v, o, &poruka)) {
                r << x.xml.PrimateljRacun + " " + payroll::nalozi::IznosXML(x.xml.Iznos);
                ukupno += x.xml.Iznos;
            }
            r.sort();
            return (r.join(", ") + (poruka.isEmpty() ? QString() : " (" + poruka + ")")).toStdString();
        };
        EXPECT_EQ(nalozi(VrstaNaloga::Doprinosi),
                  "HR1210010051863000160 225.00, HR6510010051550100001 247.50, "
                  "HR7610010051700036001 75.00");
        EXPECT_EQ(nalozi(VrstaNaloga::Porezi), "HR7510010051738012004 120.00");
        EXPECT_EQ(nalozi(VrstaNaloga::NetoPlaca), "HR3523600003101234561 1080.00");
        EXPECT_EQ(payroll::nalozi::IznosXML(ukupno).toStdString(), "1747.50");
    }

    // The bookkeeper's posting rules on the payroll settings, and the run posted.
    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, naknadne);
    {
        auto* f = otvori<framework::TfrmInheritAzuriranje>("actPlacePostavke");
        ASSERT_TRUE(f) << poruke();
        ASSERT_EQ(f->qMain->RecordCount(), 1) << poruke();
        f->dbnCommand->Button(framework::nbEdit)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsEdit) << poruke();
        const QString dugovna = idU("Strane", "Naziv = 'Dugovna'");
        const QString potrazna = idU("Strane", "Naziv = 'Potražna'");
        postavi(f->qMain->FieldByName("PKDokumentID"),
                idU("FinancijskoDokumentiKnjizenja", "Naziv = 'Temeljnica'"));
        postavi(f->qMain->FieldByName("PKOpis"), QString::fromUtf8("Plaća"));
        const struct {
            const char *iznos, *konto, *trosak;
        } pravila[] = {
            {"Neto", "2300", "4200"},        {"MIO1", "2430", "4220"},    {"MIO2", "2430", "4220"},
            {"Zdravstveno", "2440", "4230"}, {"Nesreca", "2440", "4230"}, {"Zaposljavanje", "2440", "4230"},
            {"Porez", "2420", "4210"},       {"Prirez", "2420", "4210"},  {"PosebanPorez", "2420", "4210"}};
        for (const auto& p : pravila) {
            const QString k = QString::fromLatin1(p.iznos);
            postavi(f->qMain->FieldByName("PK" + k + "KontoID"),
                    idU("KontniPlan", "Konto = " + sql(p.konto)));
            postavi(f->qMain->FieldByName("PK" + k + "StranaID"), potrazna);
            postavi(f->qMain->FieldByName("PK" + k + "TrosakKontoID"),
                    idU("KontniPlan", "Konto = " + sql(p.trosak)));
            postavi(f->qMain->FieldByName("PK" + k + "TrosakStranaID"), dugovna);
        }
        postavi(f->qMain->FieldByName("PKNaknadeKontoID"), idU("KontniPlan", "Konto = '2300'"));
        postavi(f->qMain->FieldByName("PKNaknadeStranaID"), potrazna);
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        f->close();
    }
    QString temeljnicaPlace;
    {
        auto* f = otvori<payroll::obracun::TfrmPlaceKnjizenjePlaca>("actPlaceKnjizenjePlaca");
        ASSERT_TRUE(f) << poruke();
        ASSERT_EQ(f->grdObracuni->rowCount(), 1);
        EXPECT_EQ(f->AktivniObracunID().remove('{').remove('}').toLower(), run);
        EXPECT_EQ(f->edtDatumKnjizenja->date(), zadnji);
        bool proknjizeno = false;
        Guard([&] { proknjizeno = f->btnPotvrdiClick(); });
        ASSERT_TRUE(proknjizeno) << poruke();
        ASSERT_FALSE(dialogs.shown().isEmpty());
        EXPECT_EQ(dialogs.shown().last().text, payroll::obracun::PorukaKnjizenjeZavrseno());
    }
    // The run carries its voucher.
    temeljnicaPlace =
        iz("SELECT FinancijskoZaglavljeID::text FROM PlacaObracunParametri WHERE ID = " + sql(run));
    ASSERT_FALSE(temeljnicaPlace.isEmpty());
    EXPECT_EQ(temeljnica(temeljnicaPlace),
              "2300 0.00 1080.00, 2420 0.00 120.00, 2430 0.00 75.00, 2430 0.00 225.00, 2440 0.00 247.50, "
              "4200 1080.00 0.00, 4210 120.00 0.00, 4220 75.00 0.00, 4220 225.00 0.00, 4230 247.50 0.00");
    // The voucher balances; the gross is the cost of 4200, 4210 and 4220.
    EXPECT_EQ(iz("SELECT sum(Dugovni)::numeric(19, 2) || ' ' || sum(Potrazni)::numeric(19, 2) || ' ' || "
                 "sum(Dugovni) FILTER (WHERE KontoID IN (SELECT ID FROM KontniPlan WHERE Konto IN ('4200', "
                 "'4210', '4220')))::numeric(19, 2) FROM FinancijskoStavke WHERE ZaglavljeID = " +
                 sql(temeljnicaPlace))
                  .toStdString(),
              "1747.50 1747.50 1500.00");
    EXPECT_EQ(
        iz("SELECT to_char(Datum, 'YYYY-MM-DD') FROM FinancijskoZaglavlja WHERE ID = " + sql(temeljnicaPlace))
            .toStdString(),
        zadnji.toString(Qt::ISODate).toStdString());
    // The payroll's accounts over the month's ledger hold the voucher's amounts alone.
    EXPECT_EQ(
        iz("SELECT string_agg(k.Konto || ' ' || x.d::numeric(19, 2) || ' ' || x.p::numeric(19, 2), ', ' "
           "ORDER BY k.Konto) FROM (SELECT s.KontoID, sum(s.Dugovni) d, sum(s.Potrazni) p FROM "
           "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
           "z.RadnaOrganizacijaID = " +
           sql(ro) +
           " GROUP BY s.KontoID) x JOIN KontniPlan k ON k.ID = x.KontoID WHERE k.Konto LIKE '23%' OR "
           "k.Konto LIKE '242%' OR k.Konto LIKE '243%' OR k.Konto LIKE '244%' OR k.Konto LIKE '42%'")
            .toStdString(),
        "2300 0.00 1080.00, 2420 0.00 120.00, 2430 0.00 300.00, 2440 0.00 247.50, 4200 1080.00 0.00, "
        "4210 120.00 0.00, 4220 300.00 0.00, 4230 247.50 0.00");
    // The trial balance of the month: 1.305,94 + 10,50 + 1.747,50.
    EXPECT_EQ(iz("SELECT sum(s.Dugovni)::numeric(19, 2) || ' ' || sum(s.Potrazni)::numeric(19, 2) FROM "
                 "FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID WHERE "
                 "z.RadnaOrganizacijaID = " +
                 sql(ro))
                  .toStdString(),
              "3063.94 3063.94");
}

// The month closed in the bookkeeper's posting period: a posting into it is refused.
void MjesecTrgovine::zatvaranje() {
    prijavi(ulogaMjeseca("knjigovodja"), kLozinkaMjeseca, {"POS blagajna", "Prodaja"});
    // The bookkeeper's ledger settings, opened from the ribbon: the posting period starts on the
    // first of the next month.
    const QDate sljedeci = zadnjiDan().addDays(1);
    // On the ledger's ribbon page the status bar shows the period; the saved one at once.
    QTabWidget* vrpcaStranice = sesija->glavniProzor().pcRibbon;
    for (int i = 0; i < vrpcaStranice->count(); ++i)
        if (vrpcaStranice->widget(i)->objectName() == QLatin1String("tsFinancijsko"))
            vrpcaStranice->setCurrentIndex(i);
    const QString noviPocetak = "Od datuma: " + sljedeci.toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_NE(sesija->glavniProzor().panel(2), noviPocetak);
    {
        auto* p = otvori<ledger::TfrmFinancijskoPostavke>("actFinancijskoPostavke");
        ASSERT_TRUE(p) << poruke();
        auto* od = p->findChild<QDateEdit*>("KnjizenjeOdDatuma");
        auto* doDatuma = p->findChild<QDateEdit*>("KnjizenjeDoDatuma");
        ASSERT_TRUE(od && doDatuma);
        od->setDate(sljedeci);
        doDatuma->setDate(zadnjiDan().addYears(1));
        const QPointer<QDialog> otvoren(p);
        Guard([&] { p->btnPotvrdiClick(); });
        if (otvoren)
            otvoren->close();
    }
    EXPECT_EQ(sesija->glavniProzor().panel(2), noviPocetak);
    // Read as the owner: a user's settings row is his alone.
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar(
                      "SELECT p.KnjizenjeOdDatuma::date::text FROM FinancijskoPostavke p JOIN sysusers u "
                      "ON u.uid = p.UserID WHERE u.name = " +
                      sql(ulogaMjeseca("knjigovodja")))
                  .toString()
                  .toStdString(),
              sljedeci.toString(Qt::ISODate).toStdString())
        << poruke();
    // A bank statement voucher dated in the closed month: the journal refuses it, nothing saved.
    const QString prije =
        jedno("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + sql(ro));
    {
        auto* form = otvori<ledger::knjizenje::TfrmFinancijskoKnjizenje>("actFinancijskoBankovniIzvodi");
        ASSERT_TRUE(form) << poruke();
        const auto tipka = [&](int k) {
            Guard([&] {
                int dolje = k;
                form->FormKeyDown(dolje, Qt::NoModifier);
                form->FormKeyUp(k, Qt::NoModifier);
            });
        };
        tipka(Qt::Key_Plus);
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsInsert) << poruke();
        Guard([&] { form->qZaglavlja->FieldByName("Datum").SetAsDate(QDate::currentDate()); });
        const qsizetype vidjeno = dialogs.shown().size();
        tipka(Qt::Key_F12);
        EXPECT_NE(form->qZaglavlja->State(), ado::dsBrowse) << poruke();
        ASSERT_GT(dialogs.shown().size(), vidjeno) << poruke();
        EXPECT_EQ(dialogs.shown().last().text.toStdString(), "Datum je izvan perioda.");
        Guard([&] { form->qZaglavlja->Cancel(); });
        form->close();
    }
    EXPECT_EQ(jedno("SELECT count(*) FROM FinancijskoZaglavlja WHERE RadnaOrganizacijaID = " + sql(ro)),
              prije);
    QString odbijeno;
    try {
        ledger::knjizenje::ObrisiTemeljnicu(veza(), temeljnicaBlagajne);
    } catch (const std::exception& e) {
        odbijeno = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(odbijeno, "Datum je izvan perioda.");
    EXPECT_EQ(temeljnica(temeljnicaBlagajne), "1000 0.00 200.00, 1020 200.00 0.00");
}

TEST_F(MjesecTrgovine, AMonthOfATradingCompanyAgreesAcrossTheModules) {
    ASSERT_NO_FATAL_FAILURE(postavljanje());
    ASSERT_NO_FATAL_FAILURE(nabava());
    ASSERT_NO_FATAL_FAILURE(prodaja());
    ASSERT_NO_FATAL_FAILURE(analize());
    ASSERT_NO_FATAL_FAILURE(eRacun());
    ASSERT_NO_FATAL_FAILURE(isporukaEU());
    ASSERT_NO_FATAL_FAILURE(knjige());
    ASSERT_NO_FATAL_FAILURE(blagajna());
    ASSERT_NO_FATAL_FAILURE(banka());
    ASSERT_NO_FATAL_FAILURE(danBlagajne());
    ASSERT_NO_FATAL_FAILURE(stanjePoKontima());
    ASSERT_NO_FATAL_FAILURE(karticaRobe());
    ASSERT_NO_FATAL_FAILURE(zavisniTrosak());
    ASSERT_NO_FATAL_FAILURE(placa());
    ASSERT_NO_FATAL_FAILURE(zatvaranje());
}
