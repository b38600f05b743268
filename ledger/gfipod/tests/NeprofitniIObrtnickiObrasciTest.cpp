// The non-profit statement G-PR-IZ-NPF, the non-profit reference page and the craftsman's P-PPI
// as their bookkeeper fills them: the bookkeeper (a program user with the ledgers' rights) maps
// the accounts through the statements' mapping, posts the years through the ledger's own
// voucher routine (and the craftsman's book rows through the book's), and fills the forms.
//
// The non-profit body "Udruga Plavi grad", worked by hand:
//
//  date        account                                  debit     credit   G-PR-IZ  BIL   PR-RAS
//  01.02.2025  1111 Novac na računu / 3211 Članarine  1.000,00  1.000,00   031/002  066   -/003
//  01.06.2025  4244 Zakupnine / 1111                    300,00    300,00   022      -     060
//  01.01.2026  1111 700,00, 0221 Uredska oprema 2.000,00 / 5111 Vlastiti izvori 2.700,00
//                                                                          (010, 197 in BIL)
//  10.03.2026  1111 / 3511 Donacije iz drž. proračuna 5.000,00  5.000,00   005      -     006
//  01.04.2026  1131 Novac u blagajni / 1111             200,00    200,00   032      067
//  15.05.2026  1111 1.100,00 / 3211 800,00, 3512 Donacije iz lok. proračuna 300,00   006
//  30.06.2026  4111 Plaće / 1111                      3.000,00  3.000,00   017      -     047
//  31.07.2026  4244 / 1111                              600,00    600,00
//  30.09.2026  4431 Bankarske usluge / 1111              25,50     25,50   024      -     090
//  31.12.2026  4311 Amortizacija / 0292 Ispravak         400,00    400,00  -        017 (credit bal.)
//
// Methods: receipts credit, expenses debit, cash and assets debit balance, own sources and the
// value adjustment credit balance.

#include "crafts/KnjigaPrimitaka.h"
#include "crafts/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/TfrmFinancijskoPostavke.h"
#include "ledger/gfipod/Mapiranje.h"
#include "ledger/gfipod/Modul.h"
#include "ledger/gfipod/ObrazacGPRIZNPF.h"
#include "ledger/gfipod/ObrazacPPPI.h"
#include "ledger/gfipod/RefStrFINO.h"
#include "ledger/gfipod/TfrmNeprofitnoIspisObrazacFINORefStr.h"
#include "ledger/gfipod/TfrmNeprofitnoIspisObrazacGPRIZNPF.h"
#include "ledger/gfipod/TfrmObrtniciIspisObrazacPPPI.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/tests/KorisnikKnjigovodstva.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace ledger::gfipod;
using ledger::neprofitno::StavkaTemeljnice;
using ledgertest::kljuc;
using ledgertest::korisnik;
using ledgertest::skalar;
using ledgertest::vlasnik;

// ---------------------------------------------------------------- the rules without a database

TEST(GPRIZNPFBrojevi, AmountsAreWholeNumbersPaddedToTheirWidth) {
    // The cases are (input, width, output). The dots are dropped as thousands separators and the
    // decimals are cut, not rounded: "1.234.567,89" gives 1234567 and "-15,7" gives -15. A number
    // too long for its width comes out as blanks, not shortened: nine digits in width 8 give eight
    // spaces. "0,4" still prints its 0 here, while ProvjeriUpisaneIznose below turns the same
    // input into an empty amount.
    const std::tuple<const char*, int, const char*> slucajevi[] = {{"1.234.567,89", 12, "     1234567"},
                                                                   {"-15,7", 12, "         -15"},
                                                                   {"123456789", 8, "        "},
                                                                   {"1234567", 8, " 1234567"},
                                                                   {"", 3, "   "},
                                                                   {"0,4", 4, "   0"}};
    for (const auto& [ulaz, sirina, izlaz] : slucajevi)
        EXPECT_EQ(npf::OblikujBroj(QString::fromUtf8(ulaz), sirina, QLatin1Char(' ')),
                  QString::fromUtf8(izlaz))
            << ulaz;
    // One amount for each rule of the check: 1 loses separators and decimals, 2 keeps its sign, 3
    // falls to zero and is emptied, and 11 has thirteen digits. Position 40 is left alone in both
    // columns, even when it holds letters or when column 4 is off.
    npf::IznosiNpf i;
    i.tek[1] = "1.234.567,89";
    i.tek[2] = "-15,7";
    i.tek[3] = "0,4";
    i.tek[11] = "1234567890123";
    i.pre[1] = "100";
    i.pre[40] = "77";
    i.tek[40] = "abc";
    // The second argument says whether the previous year's column is wanted. With false, pre[1] is
    // emptied although "100" is a valid amount.
    npf::ProvjeriUpisaneIznose(i, false);
    EXPECT_EQ(i.tek[1], QString("1234567"));
    EXPECT_EQ(i.tek[2], QString("-15"));
    EXPECT_EQ(i.tek[3], QString());
    EXPECT_EQ(i.tek[11], QString()); // more than 12 digits
    EXPECT_EQ(i.pre[1], QString());  // column 4 not computed
    EXPECT_EQ(i.pre[40], QString("77"));
    EXPECT_EQ(i.tek[40], QString("abc")); // the check sum is the user's
}

TEST(GPRIZNPFZbrojevi, SumsOfReceiptsExpensesAndTheirDifference) {
    npf::IznosiNpf i;
    // Each amount is chosen so that a wrong term shows in the sum. Position 30 holds 999 and must
    // enter none of them.
    const std::pair<int, const char*> tek[] = {{1, "10"},  {5, "100"}, {10, "1"}, {11, "1000"}, {14, "2"},
                                               {17, "50"}, {18, "5"},  {19, "7"}, {27, "3"},    {30, "999"}};
    for (const auto& [n, v] : tek)
        i.tek[size_t(n)] = QString::fromLatin1(v);
    npf::DajZbrojeve(i);
    // Worked from the inputs: 4 is 100 + 1 = 101, 15 is 10 + 101 + 1000 + 2 = 1113, 16 is 50 + 5 =
    // 55, 28 is 55 + 7 + 3 = 65, and 29 is 1113 - 65 = 1048.
    EXPECT_EQ(i.tek[4], QString("101"));
    EXPECT_EQ(i.tek[15], QString("1113"));
    EXPECT_EQ(i.tek[16], QString("55"));
    EXPECT_EQ(i.tek[28], QString("65"));
    EXPECT_EQ(i.tek[29], QString("1048"));
    // The previous year's column has no amounts, so its sums must stay empty and not become "0".
    // The form and the print then leave the field blank.
    for (const int n : {4, 15, 16, 28, 29})
        EXPECT_EQ(i.pre[size_t(n)], QString()) << n;
    // IzKnjiga adds 1 for each position that is filled from the ledger. A change in which
    // positions can be mapped has to change this count too.
    int izKnjiga = 0;
    for (int n = 1; n <= npf::kBrojPozicija; ++n)
        izKnjiga += npf::IzKnjiga(n);
    EXPECT_EQ(izKnjiga, 31);
}

TEST(FINOPokazatelji, SurplusAndDeficitFollowTheirSteps) {
    // A case names only the positions that matter, and the expected figures hold only if the
    // positions left out count as zero. The order of the members is the order of the braces below:
    // PR-RAS amounts, BIL amounts, then surplus, deficit, expenses, assets and liabilities.
    struct Slucaj {
        std::map<int, double> prRas, bil;
        double visak, manjak, rashodi, imovina, obveze;
    };
    // The first case is a plain surplus, 1000 - 600 = 400. In the second the year's deficit of 400
    // and the carried deficit of 300 in position 137 add up to 700. In the fourth the stock rises
    // from 100 to 300, so the result improves by 200 while the expenses stay 1000. In the last the
    // assets are 1000 - 50 = 950 and the liabilities 100 - 10 = 90.
    const Slucaj slucajevi[] = {
        {{{3, 1000}, {47, 600}}, {}, 400, 0, 600, 0, 0},
        {{{3, 600}, {47, 1000}, {137, 300}}, {}, 0, 700, 1000, 0, 0},
        // The floor after 135 drops the year's deficit before the carried surplus is added.
        {{{3, 600}, {47, 1000}, {136, 500}}, {}, 500, 0, 1000, 0, 0},
        // A rise of the stock lowers the expenses of the result, not the figure 133.
        {{{3, 1000}, {47, 1000}, {129, 100}, {130, 300}}, {}, 200, 0, 1000, 0, 0},
        // 017 lowers the assets; 165, 166 and 201 change nothing; 200 lowers the liabilities.
        {{}, {{10, 1000}, {17, 50}, {165, 7}, {166, 8}, {201, 9}, {197, 100}, {200, 10}}, 0, 0, 0, 950, 90},
    };
    for (const Slucaj& s : slucajevi) {
        fino::IznosiStupca i;
        for (const auto& [n, v] : s.prRas)
            i.prRas[n] = v;
        for (const auto& [n, v] : s.bil)
            i.bil[n] = v;
        const fino::Pokazatelji p = fino::Izracunaj(i);
        EXPECT_DOUBLE_EQ(p.visak, s.visak);
        EXPECT_DOUBLE_EQ(p.manjak, s.manjak);
        EXPECT_DOUBLE_EQ(p.rashodi, s.rashodi);
        // The expenses of the shortened statement must equal those of the full one, so both are
        // compared with the same expected number.
        EXPECT_DOUBLE_EQ(p.sRashodi, s.rashodi);
        EXPECT_DOUBLE_EQ(p.imovina, s.imovina);
        EXPECT_DOUBLE_EQ(p.obveze, s.obveze);
    }
}

TEST(PPPIBrojevi, AmountsShowTwoDecimalsAndTheSums) {
    // Unlike the G-PR-IZ-NPF amounts, these keep two decimals and get thousands separators. A zero
    // is shown as an empty field, the same as no amount.
    EXPECT_EQ(pppi::OblikujBroj(QString("1234,5")), QString("1.234,50"));
    EXPECT_EQ(pppi::OblikujBroj(QString("0")), QString());
    EXPECT_EQ(pppi::OblikujBroj(QString()), QString());
    pppi::IznosiPPPI i;
    i[1] = "1.000,00";
    i[2] = "500";
    // Position 4 is an amount of its own: it gets its decimals but must not enter the sum in 7.
    // With it, 7 would be 1.477,00 instead of 1.400,00.
    i[4] = "77";
    i[6] = "100";
    i[8] = "1.2"; // a dot is a thousands separator: 12
    // Position 15 is subtracted in 16, so a negative amount raises the expenses: 12 - (-250) =
    // 262.
    i[15] = "-250,00";
    i[18] = "3";
    i[20] = "10";
    i[25] = "x";
    pppi::DajZbrojeve(i);
    // 7 is 1000 + 500 - 100 = 1400, where position 6 is taken off. 17 is 1400 - 262 = 1138, and 19
    // takes the 10 of position 20.
    EXPECT_EQ(i[7], QString("1.400,00"));
    EXPECT_EQ(i[16], QString("262,00"));
    EXPECT_EQ(i[17], QString("1.138,00"));
    EXPECT_EQ(i[19], QString("10,00"));
    EXPECT_EQ(i[8], QString("12,00"));
    EXPECT_EQ(i[4], QString("77,00"));
    // Position 18 is not treated as an amount: "3" stays "3" and does not become "3,00". Position
    // 25 is treated as one, so text that is no number is emptied.
    EXPECT_EQ(i[18], QString("3"));
    EXPECT_EQ(i[25], QString());
    // With no input the sums are zero, and a zero is shown as empty. An untouched form must not
    // print 0,00.
    pppi::IznosiPPPI prazno;
    pppi::DajZbrojeve(prazno);
    for (const int n : {7, 16, 17, 19})
        EXPECT_EQ(prazno[size_t(n)], QString()) << n;
}

// ---------------------------------------------------------------- through the books

class ObrasciKnjige : public ::testing::Test {
protected:
    // The keys of the two entities are static because SetUpTestSuite creates them once and the
    // tests share them. What a test posts for one of them stays there for the tests that run after
    // it.
    static inline QString udruga, obrt;
    testsupport::ScriptedDialogs dialogs;
    // Each test has its own registry, filled in SetUp, so the forms are created by their class
    // names as the program does it.
    framework::FormRegistry registar;
    // The reports' program folder for one test. The directory and what was printed into it are
    // deleted with the fixture.
    QTemporaryDir program;
    // Windows handed to openMdiForm belong to the fixture from then on and are destroyed with it.
    std::vector<std::unique_ptr<QWidget>> prozori;
    // The entity that the forms see as the current one. The hook set in SetUp reads it at the
    // moment of the call, so forma() can change it for each form without setting the hook again.
    QString ro;

    // The key of an account in the given chart. The table is a parameter because the non-profit
    // and the craftsman's ledger each have a chart of their own, and a key from one means nothing
    // in the other.
    static QString konto(const char* tablica, const char* broj) {
        return skalar(vlasnik(), "SELECT ID FROM " + QString::fromLatin1(tablica) + " WHERE Konto = '" +
                                     QString::fromLatin1(broj) + "'");
    }

    // Maps one account to position n of a statement. The two flags choose the method: dugovni
    // takes the debit side and otherwise the credit side, and saldo takes the balance instead of
    // the turnover. For example, (false, true) for account 0292 means its credit balance.
    static void mapiraj(const ledger::Knjiga& knjiga, const char* stupac, const char* sufiks,
                        const char* broj, int n, bool dugovni, bool saldo) {
        MapiranjeAop m(korisnik(), Oznaka(n), QString::fromLatin1(stupac), knjiga,
                       QString::fromLatin1(sufiks));
        // Dodaj returns an empty text on success and the reason for a refusal otherwise. The
        // assertion leaves just this helper, so after a failed mapping the setup goes on with the
        // next one.
        ASSERT_EQ(m.Dodaj(konto(knjiga.kontniPlan, broj), dugovni, !dugovni, saldo), QString()) << broj;
    }

    // Posts one voucher and returns the key of its header. The items keep the order of the list,
    // on which the book rows of the craftsman's test rely when they look up an item by its number.
    // Amounts are written with a decimal point ("25.50"), unlike the forms' fields, where a point
    // separates thousands.
    static QString proknjizi(const ledger::Knjiga& k, const QString& ro, const char* dokument, QDate datum,
                             std::initializer_list<std::tuple<const char*, const char*, const char*>> s) {
        std::vector<StavkaTemeljnice> stavke;
        for (const auto& [broj, d, p] : s)
            stavke.push_back({konto(k.kontniPlan, broj),
                              {},
                              {},
                              {},
                              QStringLiteral("Stavka"),
                              QString::fromLatin1(d),
                              QString::fromLatin1(p)});
        // The document type is looked up by its name in the tables of the given ledger. The name
        // is read as UTF-8 because "Početno stanje" has a letter that Latin-1 cannot hold; the
        // account numbers and amounts are plain ASCII.
        const QString dok = skalar(vlasnik(), "SELECT ID FROM " + k.Tablica("DokumentiKnjizenja") +
                                                  " WHERE Naziv = '" + QString::fromUtf8(dokument) + "'");
        return ledger::neprofitno::Proknjizi(korisnik(), {ro, dok, 0, datum, stavke}, k);
    }

    // Runs once before the first test of the fixture. The order matters: the posting period must
    // be open before anything is posted, the entities must exist before their vouchers, and the
    // shipped mappings must be gone before the new ones are added.
    static void SetUpTestSuite() {
        // The bookkeeper's settings rows of both ledgers, their posting period set by the administrator.
        const QString uid = skalar(korisnik(), "SELECT uid FROM sysusers WHERE login = current_user LIMIT 1");
        for (const char* t : {"NeprofitnoPostavke", "ObrtniciPostavke"}) {
            const QString tablica = QString::fromLatin1(t);
            // The row is inserted only when the user has none, so the setup can also run on a
            // database where the settings already exist.
            korisnik().Execute("INSERT INTO " + tablica + " (UserID) SELECT " + uid +
                               " WHERE NOT EXISTS (SELECT 1 FROM " + tablica + " WHERE UserID = " + uid +
                               ")");
            // The period covers both years of the worked example, from the first voucher on 1
            // February 2025 to the last on 31 December 2026. A voucher added outside it needs a
            // wider period here.
            vlasnik().Execute("UPDATE " + tablica +
                              " SET KnjizenjeOdDatuma = '2025-01-01', KnjizenjeDoDatuma = "
                              "'2026-12-31' WHERE UserID = " +
                              uid);
        }
        // The shipped post office, county and municipality of Rijeka.
        const QString posta =
            skalar(vlasnik(), "SELECT ID FROM Poste WHERE Broj = '51000' AND Naziv = 'Rijeka'");
        const QString zupanija =
            skalar(vlasnik(), "SELECT ID FROM Zupanije WHERE Naziv = 'Primorsko-goranska' AND Sifra = '08'");
        const QString opcina =
            skalar(vlasnik(), "SELECT ID FROM Opcine WHERE Naziv = 'Rijeka' AND SifraOpcineREGOS = '3735'");
        // A missing place would leave an empty key in the inserts below, so the setup stops here
        // with a clear failure instead.
        ASSERT_FALSE(posta.isEmpty() || zupanija.isEmpty() || opcina.isEmpty());
        // Several values are deliberately stored in another shape than the statement shows them.
        // 'S 94.99' has to become 9499, '051 / 123-456' has to become 051123456, and the seven
        // digits of the registration number are to be printed as 01234567. Tidying them here would
        // leave those conversions untested.
        udruga = skalar(
            vlasnik(),
            "INSERT INTO RadneOrganizacije (Naziv, MaticniBroj, PorezniBroj, "
            "BrojRegistraNeprofitneOrganizacije, "
            "SifraDjelatnosti, Adresa, Adresa_KucniBroj, Mjesto, Email, ImeKontaktOsobeKnjigovodstvo, "
            "PrezimeKontaktOsobeKnjigovodstvo, TelefonKontaktOsobeKnjigovodstvo, Telefax, ImeOdgovorneOsobe, "
            "PostaID, OpcinaID, ZupanijaID) VALUES ('Udruga Plavi grad', '1234567', '98765432106', "
            "'0012345', 'S 94.99', 'Korzo', '5', 'Rijeka', 'udruga@plavi.hr', 'Maja', 'Marić', "
            "'051 / 123-456', '051 123 457', 'Ivo Ivić', " +
                kljuc(posta) + ", " + kljuc(opcina) + ", " + kljuc(zupanija) + ") RETURNING ID");
        // The main account is stored with dashes, and the form is expected to show it without
        // them.
        vlasnik().Execute("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES (" + kljuc(udruga) +
                          ", 'HR12-2340009-1110000001', 1)");
        // The street and the place are kept apart from the post office: the form is expected to
        // join them to "Ulica 3 Kastav, 51000 Rijeka".
        obrt = skalar(vlasnik(),
                      "INSERT INTO RadneOrganizacije (Naziv, Adresa, Mjesto, PorezniBroj, PostaID, "
                      "USustavuPDVa) VALUES ('Obrt Stolar Marko', 'Ulica 3', 'Kastav', '11111111119', " +
                          kljuc(posta) + ", 1) RETURNING ID");
        const ledger::Knjiga& n = ledger::Neprofitno();
        // The installation's chart ships positions of BIL-NPF and PR-RAS-NPF: the bookkeeper takes
        // them off through the mapping before he maps the accounts his own way.
        for (const auto& [stupac, sufiks] : {std::pair{"AopOznakaObrazacBILNPF", "ObrazacBILNPF"},
                                             std::pair{"AopOznakaObrazacPRRASNPF", "ObrazacPRRASNPF"}}) {
            // The position is left empty because this object is used just for taking accounts off,
            // whatever position they are mapped to.
            MapiranjeAop m(korisnik(), QString(), QString::fromLatin1(stupac), n,
                           QString::fromLatin1(sufiks));
            // The keys are read in one go before the first removal, since each removal changes the
            // column that the query filters on. When no account is mapped, string_agg gives null
            // and the list is empty, so the loop does nothing.
            const QStringList mapirani =
                skalar(korisnik(), "SELECT string_agg(ID::text, ' ') FROM NeprofitnoKontniPlan WHERE " +
                                       QString::fromLatin1(stupac) + " <> ''")
                    .split(' ', Qt::SkipEmptyParts);
            for (const QString& k : mapirani)
                m.Ukloni(k);
        }
        const char* g = "AopOznakaObrazacPRIZNPF";
        const char* gs = "ObrazacPRIZNPF";
        // Receipts are mapped by credit turnover and expenses by debit turnover. The money
        // accounts 1111 and 1131 are mapped by debit balance, so that payments out of them reduce
        // the amount.
        mapiraj(n, g, gs, "3211", 2, false, false);
        mapiraj(n, g, gs, "3511", 5, false, false);
        mapiraj(n, g, gs, "3512", 6, false, false);
        mapiraj(n, g, gs, "4111", 17, true, false);
        mapiraj(n, g, gs, "4244", 22, true, false);
        mapiraj(n, g, gs, "4431", 24, true, false);
        mapiraj(n, g, gs, "1111", 31, true, true);
        mapiraj(n, g, gs, "1131", 32, true, true);
        // The same account can stand in several statements at once, since each statement has its
        // own column in the chart: 1111 is in 031 of G-PR-IZ-NPF and in 066 of BIL-NPF.
        mapiraj(n, "AopOznakaObrazacBILNPF", "ObrazacBILNPF", "1111", 66, true, true);
        mapiraj(n, "AopOznakaObrazacBILNPF", "ObrazacBILNPF", "1131", 67, true, true);
        mapiraj(n, "AopOznakaObrazacBILNPF", "ObrazacBILNPF", "0221", 10, true, true);
        mapiraj(n, "AopOznakaObrazacBILNPF", "ObrazacBILNPF", "0292", 17, false, true);
        mapiraj(n, "AopOznakaObrazacBILNPF", "ObrazacBILNPF", "5111", 197, false, true);
        // Account 3512 gets no PR-RAS-NPF position. Its 300 therefore counts in the receipts of
        // G-PR-IZ-NPF (6100) but not in the income on the reference page (5800).
        mapiraj(n, "AopOznakaObrazacPRRASNPF", "ObrazacPRRASNPF", "3211", 3, false, false);
        mapiraj(n, "AopOznakaObrazacPRRASNPF", "ObrazacPRRASNPF", "3511", 6, false, false);
        mapiraj(n, "AopOznakaObrazacPRRASNPF", "ObrazacPRRASNPF", "4111", 47, true, false);
        mapiraj(n, "AopOznakaObrazacPRRASNPF", "ObrazacPRRASNPF", "4244", 60, true, false);
        mapiraj(n, "AopOznakaObrazacPRRASNPF", "ObrazacPRRASNPF", "4431", 90, true, false);
        // The two vouchers of 2025 leave 1000 - 300 = 700 on account 1111, which is what the
        // opening entry of 2026 carries over.
        proknjizi(n, udruga, "Temeljnica", {2025, 2, 1}, {{"1111", "1000", "0"}, {"3211", "0", "1000"}});
        proknjizi(n, udruga, "Temeljnica", {2025, 6, 1}, {{"4244", "300", "0"}, {"1111", "0", "300"}});
        // The opening entry gives the state at 1 January: 700 + 2000 = 2700 in assets against 2700
        // in own sources. The balance of 1111 for 2026 starts from it, 700 + 5000 - 200 + 1100 -
        // 3000 - 600 - 25,50 = 2974,50. Adding the postings of 2025 once more would give 3674,50.
        proknjizi(n, udruga, "Početno stanje", {2026, 1, 1},
                  {{"1111", "700", "0"}, {"0221", "2000", "0"}, {"5111", "0", "2700"}});
        proknjizi(n, udruga, "Temeljnica", {2026, 3, 10}, {{"1111", "5000", "0"}, {"3511", "0", "5000"}});
        proknjizi(n, udruga, "Temeljnica", {2026, 4, 1}, {{"1131", "200", "0"}, {"1111", "0", "200"}});
        proknjizi(n, udruga, "Temeljnica", {2026, 5, 15},
                  {{"1111", "1100", "0"}, {"3211", "0", "800"}, {"3512", "0", "300"}});
        proknjizi(n, udruga, "Temeljnica", {2026, 6, 30}, {{"4111", "3000", "0"}, {"1111", "0", "3000"}});
        proknjizi(n, udruga, "Temeljnica", {2026, 7, 31}, {{"4244", "600", "0"}, {"1111", "0", "600"}});
        // The one amount with cents in this example. It shows where a statement cuts the decimals:
        // before its sums or after them.
        proknjizi(n, udruga, "Temeljnica", {2026, 9, 30}, {{"4431", "25.50", "0"}, {"1111", "0", "25.50"}});
        // Account 4311 is mapped to no position, so this voucher moves just the value adjustment
        // in 017 of BIL-NPF. The mapping dialog's test also needs 4311 to be free.
        proknjizi(n, udruga, "Temeljnica", {2026, 12, 31}, {{"4311", "400", "0"}, {"0292", "0", "400"}});
    }

    // Runs before each test and points the shared hooks and the report environment at this
    // fixture. Both are global, so a test must not count on what another one has set in them.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        // The forms work on the bookkeeper's connection and not on the owner's, so the tests also
        // prove that his rights are enough.
        framework::shellHooks().connMain = &korisnik();
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "knjigovoda";
        env.connection = &korisnik();
        // The function captures the fixture and not the value, because ro is still empty when
        // SetUp runs.
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        registriraj(registar);
    }

    // Creates a form by its registered name and opens it for the entity. It returns null when the
    // class is unknown or is not a T, and the caller has to stop on that, since the expectation
    // here does not end the test.
    template <typename T> std::unique_ptr<T> forma(const char* klasa, const QString& subjekt) {
        // The entity has to be set before the form is created, because from then on the form may
        // ask for the current one.
        ro = subjekt;
        std::unique_ptr<T> f(dynamic_cast<T*>(registar.create(QString::fromLatin1(klasa), nullptr, {})));
        EXPECT_TRUE(f) << klasa;
        // The form is not put on the screen, so its opening step is called directly. It proposes
        // the year and fills the general data.
        if (f)
            f->FormShow();
        return f;
    }

    // The text of the last printed report. The file is written in code page 1250 and has to be
    // decoded before its Croatian letters can be compared. If it is missing, the text is empty and
    // the callers' searches fail as well.
    static QString izvjestaj() {
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    }
};

TEST_F(ObrasciKnjige, GPRIZNPFFillsEveryPositionAsWorkedByHand) {
    auto f = forma<TfrmNeprofitnoIspisObrazacGPRIZNPF>("TfrmNeprofitnoIspisObrazacGPRIZNPF", udruga);
    ASSERT_TRUE(f);
    // This statement proposes the past year when it opens, while the reference page proposes the
    // current one.
    EXPECT_EQ(f->edtGodina->text(), QString::number(QDate::currentDate().year() - 1));
    f->edtGodina->setText("2026");
    // Setting the text from code does not make the field lose focus, so the step that checks the
    // year and derives the period is called by hand.
    f->edtGodinaExit();
    EXPECT_EQ(f->edtAopRazdoblja->text(), QString("2026-12"));
    f->btnUcitaj->click();
    // The pairs are (previous year, current year). For 2026, 15 is 800 + 5300 = 6100 and 28 is
    // 3000 + 600 + 25 = 3625. The 25,50 in 24 is cut before it is summed, so 29 is 6100 - 3625 =
    // 2475, although the exact difference is 2474,50. Position 31 is the ledger's own balance of
    // 2974,50, cut to 2974.
    const std::map<int, std::pair<const char*, const char*>> ocekivano = {
        {2, {"1000", "800"}},   {4, {"", "5300"}},     {5, {"", "5000"}},     {6, {"", "300"}},
        {15, {"1000", "6100"}}, {16, {"", "3000"}},    {17, {"", "3000"}},    {22, {"300", "600"}},
        {24, {"", "25"}},       {28, {"300", "3625"}}, {29, {"700", "2475"}}, {31, {"700", "2974"}},
        {32, {"", "200"}}};
    const npf::IznosiNpf i = f->Iznosi();
    // The loop goes over all positions and not just the expected ones, so an amount that turns up
    // in a wrong place fails too.
    for (int n = 1; n <= npf::kBrojPozicija; ++n) {
        const auto it = ocekivano.find(n);
        EXPECT_EQ(i.pre[size_t(n)], it == ocekivano.end() ? QString() : QString::fromUtf8(it->second.first))
            << n;
        EXPECT_EQ(i.tek[size_t(n)], it == ocekivano.end() ? QString() : QString::fromUtf8(it->second.second))
            << n;
    }
    // The general data of the organisation.
    EXPECT_EQ(f->Edit("edtZiroRacun")->text(), QString("HR1223400091110000001"));
    // The section letter, the space and the point are dropped from the stored 'S 94.99'.
    EXPECT_EQ(f->Edit("edtSifraDjelatnosti")->text(), QString("9499"));
    // The municipality is stored with four digits, 3735, and the statement takes the first three.
    EXPECT_EQ(f->Edit("edtOznakaOpcine")->text(), QString("373"));
    EXPECT_EQ(f->Edit("edtAdresa")->text(), QString("Korzo 5, Rijeka"));
    EXPECT_EQ(f->Edit("edtOsobaZaKontakt")->text(), QString::fromUtf8("Maja Marić"));
    EXPECT_EQ(f->Edit("edtTelefonZaKontakt")->text(), QString("051123456"));
    EXPECT_EQ(f->Edit("edtTelefax")->text(), QString("051123457"));
    // Column 4 cleared: the previous year's figures go with the next normalising.
    f->cbStupac4->setChecked(false);
    // The check sum is typed by the user. It has to survive the recalculation, which normalises
    // the other fields.
    f->Edit("tekAOP040")->setText("12345");
    f->btnPreracunaj->click();
    EXPECT_EQ(f->Edit("preAOP002")->text(), QString());
    EXPECT_EQ(f->Edit("preAOP015")->text(), QString());
    EXPECT_EQ(f->Edit("tekAOP015")->text(), QString("6100"));
    EXPECT_EQ(f->Edit("tekAOP040")->text(), QString("12345"));
    // A year that is no number is refused and proposed again.
    dialogs.answer(QMessageBox::Ok, "Neispravno upisana godina razdoblja!");
    // The answer has to be queued before the step that raises the message, and its text must
    // match. The count of pending answers at the end proves that the message really appeared.
    f->edtGodina->setText("26");
    f->edtGodinaExit();
    // After a refused year the form proposes the current year, not the past one it opens with.
    EXPECT_EQ(f->edtGodina->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST_F(ObrasciKnjige, GPRIZNPFPrintWarnsOfTheGeneralDataAndShowsTheFigures) {
    auto f = forma<TfrmNeprofitnoIspisObrazacGPRIZNPF>("TfrmNeprofitnoIspisObrazacGPRIZNPF", udruga);
    ASSERT_TRUE(f);
    f->edtGodina->setText("2026");
    f->btnUcitaj->click();
    // Three fields are spoiled after loading, since loading fills them from the entity. A too
    // short account, a one-digit county and an empty e-mail address each add one line to the
    // warning.
    f->Edit("edtZiroRacun")->setText("HR12");
    f->Edit("edtOznakaZupanije")->setText("8");
    f->Edit("edtEmail")->clear();
    // The faults are collected into a single message in the order of the fields. It is just a
    // warning: after OK the report is still made.
    dialogs.answer(QMessageBox::Ok,
                   QString::fromUtf8("- Neispravan Žiro-račun\r\n- Neispravna Oznaka županije\r\n- "
                                     "Neupisan E-mail za kontakt\r\n"));
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // Printing also brings the fields to their fixed width. The registration number is filled with
    // a zero on the left, but the county code with a space, which is why "8" is reported and then
    // shown as " 8".
    EXPECT_EQ(f->Edit("edtMaticniBroj")->text(), QString("01234567"));
    EXPECT_EQ(f->Edit("edtOznakaZupanije")->text(), QString(" 8"));
    const QString html = izvjestaj();
    // The figures are searched together with the marks around them, so 2475 is found as the whole
    // content of a cell and not as a part of a longer number.
    for (const char* t : {"NEPROFITNO KNJIGOVODSTVO - OBRAZAC G-PR-IZ-NPF (v.4.0.0 od 15.03.2015.)",
                          "GODIŠNJI FINANCIJSKI IZVJEŠTAJ O PRIMICIMA I IZDACIMA", "Obrazac G-PR-IZ-NPF",
                          "za razdoblje 01.01. - 31.12.2026.", "P R I M I C I", "I Z D A C I",
                          "DODATNI PODACI", ">2475&nbsp;<", ">6100&nbsp;<", ">&nbsp;01234567</td>",
                          "Zakonski zastupnik: Ivo Ivić", "td { padding: 1mm }"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
}

TEST_F(ObrasciKnjige, TheMappingDialogOfGPRIZNPFWorksOnTheNonProfitChart) {
    auto f = forma<TfrmNeprofitnoIspisObrazacGPRIZNPF>("TfrmNeprofitnoIspisObrazacGPRIZNPF", udruga);
    ASSERT_TRUE(f);
    f->edtGodina->setText("2025");
    // Position 015 is a sum and 037 does not come from the ledger, so neither may offer a button
    // for mapping accounts.
    EXPECT_FALSE(f->findChild<QPushButton*>("btnKonta015"));
    EXPECT_FALSE(f->findChild<QPushButton*>("btnKonta037"));
    // The handler has to be in place before the button is clicked: the dialog is modal, and the
    // click returns only after the dialog has closed. The handler therefore does all its work on
    // the open dialog and ends with reject.
    dialogs.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfrmNeprofitnoIspisObrazacGPRIZNPFKonta&>(d);
        EXPECT_EQ(dlg.windowTitle(),
                  QString("Neprofitno knjigovodstvo - Obrazac G-PR-IZ-NPF - Konta - AOP: 031"));
        ASSERT_EQ(dlg.grdKonta->rowCount(), 1);
        EXPECT_EQ(dlg.grdKonta->item(0, 0)->text(), QString("1111"));
        // The free accounts with their sums of 2025: 4311 none, 3211 its membership fees.
        const int i = dlg.leKonto->findText("3211 - ", Qt::MatchStartsWith);
        EXPECT_EQ(i, -1); // mapped to 002 already
        // An account is free when this statement's column has no position for it. 4311 qualifies,
        // and its number is followed by the name in the list, so it is looked up by its beginning.
        const int k = dlg.leKonto->findText("4311 - ", Qt::MatchStartsWith);
        ASSERT_GE(k, 0);
        dlg.leKonto->setCurrentIndex(k);
        dlg.cbDugovni->setChecked(true);
        dlg.btnDodaj->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 2);
        // Removing asks for confirmation, so the answer is queued just before the click. The new
        // account stands in the second row, after 1111.
        dialogs.answer(QMessageBox::Yes, "Želite ukloniti ovaj konto?");
        dlg.grdKonta->selectRow(1);
        dlg.btnUkloni->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 1);
        d.reject();
    });
    f->findChild<QPushButton*>("btnKonta031")->click();
    // Removing an account must clear both its position and its method. The result is "--" only if
    // both are null; an empty text left in the position would give a single dash. It also leaves
    // the shared chart as the other tests expect it.
    EXPECT_EQ(
        skalar(vlasnik(),
               "SELECT coalesce(AopOznakaObrazacPRIZNPF, '-') || coalesce(KontoDugovniObrazacPRIZNPF::text, "
               "'-') FROM NeprofitnoKontniPlan WHERE Konto = '4311'"),
        QString("--"));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The progress windows shown while it lives: caption, range and whether its cancel was offered.
class PrikazaniNapredak : public QObject {
public:
    // A filter on the application sees the events of its widgets, so progress windows that the
    // form creates for itself are caught without access to them.
    PrikazaniNapredak() { qApp->installEventFilter(this); }
    ~PrikazaniNapredak() override { qApp->removeEventFilter(this); }
    // Just watches: it returns false so that the event goes on to its window as usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* p = qobject_cast<framework::TfrmProgress*>(o)) {
                // The values are read when the window is shown, so the caption, the range and the
                // state of the cancel button must be set before that. A window with an enabled
                // cancel would end in " odustani".
                prikazani << QStringLiteral("%1 %2-%3%4")
                                 .arg(p->windowTitle())
                                 .arg(p->Progress->minimum())
                                 .arg(p->Progress->maximum())
                                 .arg(p->btnOdustani->isEnabled() ? " odustani" : "");
                prozori << p;
            }
        return false;
    }
    // None of them still on the screen.
    bool zatvoreni() const {
        // A window may be hidden or already destroyed by the time of this check. The guarded
        // pointer becomes null in the second case, and both count as closed.
        for (const QPointer<framework::TfrmProgress>& p : prozori)
            if (p && p->isVisible())
                return false;
        return true;
    }
    // One line for each showing, in order, so a window shown twice leaves two entries and fails a
    // comparison with a single one.
    QStringList prikazani;
    QList<QPointer<framework::TfrmProgress>> prozori;
};

TEST_F(ObrasciKnjige, TheReferencePageComputesItsFiguresFromTheLedger) {
    auto f = forma<TfrmNeprofitnoIspisObrazacFINORefStr>("TfrmNeprofitnoIspisObrazacFINORefStr", udruga);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->edtGodina->text(), QString::number(QDate::currentDate().year()));
    EXPECT_EQ(f->Edit("edtVrstaPosla")->text(), QString("709"));
    f->edtGodina->setText("2026");
    // Must be created before the click, because the window appears and goes while the click is
    // being handled.
    PrikazaniNapredak napredak;
    f->btnUcitaj->click();
    // The computation showed its progress over the 220 positions of its passes, without a cancel,
    // and the window is gone.
    EXPECT_EQ(napredak.prikazani, QStringList{QString::fromUtf8("Generiranje izvještaja 1-220")});
    EXPECT_TRUE(napredak.zatvoreni());
    // The amounts are computed with cents and cut at the end. BIL 001 is 2974,50 + 200 + 2000 -
    // 400 = 4774,50, shown as 4774. PR-RAS 139 is 5800 - 3625,50 = 2174,50, shown as 2174. For the
    // same reason G-PR-IZ 029 is 2474 here, while the statement itself, which sums whole numbers,
    // shows 2475. Position 140 is empty because neither year has a deficit.
    const std::map<QString, std::pair<const char*, const char*>> ocekivano = {
        {"BILNPFAOP001", {"2700", "4774"}},    {"BILNPFAOP145", {"2700", "2700"}},
        {"PRRASNPFAOP001", {"1000", "5800"}},  {"PRRASNPFAOP133", {"300", "3625"}},
        {"PRRASNPFAOP139", {"700", "2174"}},   {"PRRASNPFAOP140", {"", ""}},
        {"SPRRASNPFAOP001", {"1000", "5800"}}, {"SPRRASNPFAOP009", {"300", "3625"}},
        {"GPRIZNPFAOP015", {"1000", "6100"}},  {"GPRIZNPFAOP028", {"300", "3625"}},
        {"GPRIZNPFAOP029", {"700", "2474"}}};
    for (const auto& [ime, v] : ocekivano) {
        EXPECT_EQ(f->Edit("pre" + ime)->text(), QString::fromLatin1(v.first)) << ime.toStdString();
        EXPECT_EQ(f->Edit("tek" + ime)->text(), QString::fromLatin1(v.second)) << ime.toStdString();
        // The figures come from the ledger alone, so the user cannot type over them.
        EXPECT_TRUE(f->Edit("tek" + ime)->isReadOnly());
    }
    // The print: the bank account is not checked; a year typed wrong stays as typed.
    f->Edit("edtZiroRacun")->setText("1");
    dialogs.answer(QMessageBox::Ok, "Neispravno upisana godina razdoblja!");
    f->edtGodina->setText("x");
    f->edtGodinaExit();
    EXPECT_EQ(f->edtGodina->text(), QString("x"));
    // A year that is no number stays in the field here, but the period still needs one and falls
    // back to the current year.
    EXPECT_EQ(f->edtAopRazdoblja->text(), QString::number(QDate::currentDate().year()) + "-12");
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    const QString html = izvjestaj();
    for (const char* t :
         {"NEPROFITNO KNJIGOVODSTVO - Referentna stranica (v.3.0.0 od 08.04.2015.)",
          "FINANCIJSKI IZVJEŠTAJI NEPROFITNIH ORGANIZACIJA", "Referentna stranica", "Vrsta posla: 709",
          "Neki financijski pokazatelji iz obrasca: ", "Stanje 1. siječnja",
          "Ostvareno u istom razdoblju prethodne godine", "Ostvareno u tekućoj poslovnoj godini",
          ">4774&nbsp;<", ">2474&nbsp;<", "VIŠAK PRIHODA raspoloživ u sljedećem razdoblju"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
    // The page does not print the account number at all, which is why the wrong one typed above
    // raises no warning.
    EXPECT_FALSE(html.contains(QString::fromUtf8("Žiro-račun")));
}

TEST_F(ObrasciKnjige, AssetsWrittenOffToTheCentShowNoAmountOnTheReferencePage) {
    // A second organisation: cash 100,10 and 200,20 on BIL-NPF 066 and 067, their value
    // adjustment of 300,30 on 017; the assets net to zero, the own sources are 300,30.
    const QString druga = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Udruga Drugi "
                                            "grad') RETURNING ID");
    // It is posted for an entity of its own, so the worked figures of the first organisation stay
    // as they are. Account 4311 balances the voucher at 600,60 on each side and has no position in
    // the statements.
    proknjizi(ledger::Neprofitno(), druga, "Temeljnica", {2026, 2, 1},
              {{"1111", "100.10", "0"},
               {"1131", "200.20", "0"},
               {"4311", "300.30", "0"},
               {"5111", "0", "300.30"},
               {"0292", "0", "300.30"}});
    auto f = forma<TfrmNeprofitnoIspisObrazacFINORefStr>("TfrmNeprofitnoIspisObrazacFINORefStr", druga);
    ASSERT_TRUE(f);
    f->edtGodina->setText("2026");
    f->btnUcitaj->click();
    // The page computes in double, which cannot hold 100,10, 200,20 and 300,30 exactly, so their
    // difference may leave a tiny remainder. It must be shown as no amount, not as a zero or a
    // minus zero.
    EXPECT_EQ(f->Edit("tekBILNPFAOP001")->text(), QString());
    EXPECT_EQ(f->Edit("tekBILNPFAOP145")->text(), QString("300"));
    // There is no opening entry for this organisation, so the state at 1 January is empty.
    EXPECT_EQ(f->Edit("preBILNPFAOP001")->text(), QString());
}

TEST_F(ObrasciKnjige, PPPIFillsFromTheBookOfReceiptsAndExpenses) {
    const ledger::Knjiga& o = ledger::Obrtnici();
    // This mapping feeds position 20. Account 1020 is debited with 1.250 in February and with 100
    // in July, but only the July item has a row in the auxiliary book, and the expected amount is
    // 100,00.
    mapiraj(o, "AopOznakaPPPI", "ObrazacPPPI", "1020", 521, true, false);
    crafts::KnjigaPrimitaka kpi(korisnik());
    const QString knjiga =
        skalar(vlasnik(), "SELECT ID FROM PorezneKnjige WHERE Naziv = 'Knjiga primitaka i izdataka'");
    const QString pomocna =
        skalar(vlasnik(), QString::fromUtf8("SELECT ID FROM PorezneKnjige WHERE Naziv = 'Pomoćne "
                                            "evidencije'"));
    // The shipped books must be there: without their keys the rows below would belong to no book.
    ASSERT_FALSE(knjiga.isEmpty());
    ASSERT_FALSE(pomocna.isEmpty());
    // A voucher and the book row of its item (the item's position in the voucher, from 1).
    const auto red = [&](QDate d, std::initializer_list<std::tuple<const char*, const char*, const char*>> s,
                         int rb, const QString& kn, const std::function<void(crafts::RedKPI&)>& iznosi) {
        // The voucher comes first, because a book row refers to an item that must already be
        // posted.
        const QString z = proknjizi(o, obrt, "Ulazni računi", d, s);
        crafts::RedKPI r;
        r.KnjigaID = kn;
        // The item is found by its header and its number, so rb has to follow the order of the
        // list passed in. In the first voucher, 2 is the revenue account 7510.
        r.StavkaID = skalar(korisnik(), "SELECT ID FROM ObrtniciStavke WHERE ZaglavljeID = " + kljuc(z) +
                                            " AND RedniBroj = " + QString::number(rb));
        iznosi(r);
        kpi.Spremi(r);
    };
    using rtl::Currency;
    // The cash and bank amounts include the tax: 1.250 received in cash contains 250 of it. The
    // form shows the whole amount in position 1 and collects the tax of both receipts, 250 + 400,
    // in position 6.
    red({2026, 2, 10}, {{"1020", "1250", "0"}, {"7510", "0", "1000"}, {"2400", "0", "250"}}, 2, knjiga,
        [](crafts::RedKPI& r) {
            r.PrimitakGotovina = Currency::fromInt(1250);
            r.PrimitakPDV = Currency::fromInt(250);
        });
    red({2026, 3, 5}, {{"1000", "2000", "0"}, {"7500", "0", "1600"}, {"2400", "0", "400"}}, 2, knjiga,
        [](crafts::RedKPI& r) {
            r.PrimitakZiro = Currency::fromInt(2000);
            r.PrimitakPDV = Currency::fromInt(400);
        });
    red({2026, 4, 1}, {{"4000", "500", "0"}, {"1400", "125", "0"}, {"1000", "0", "625"}}, 1, knjiga,
        [](crafts::RedKPI& r) {
            r.IzdatakZiro = Currency::fromInt(625);
            r.IzdatakPDV = Currency::fromInt(125);
        });
    // An expense in kind, posted on 4100. That account is later chosen as the depreciation
    // account, so the same 300 also appears in position 11.
    red({2026, 5, 1}, {{"4100", "300", "0"}, {"1020", "0", "300"}}, 1, knjiga,
        [](crafts::RedKPI& r) { r.IzdatakNarav = Currency::fromInt(300); });
    // The same 250 is entered twice on purpose, as a cash expense for position 8 and in
    // IzdatakClanak, which position 15 shows with a minus.
    red({2026, 6, 1}, {{"4000", "250", "0"}, {"1020", "0", "250"}}, 1, knjiga, [](crafts::RedKPI& r) {
        r.IzdatakGotovina = Currency::fromInt(250);
        r.IzdatakClanak = Currency::fromInt(250);
    });
    // Goes to the auxiliary book, so it must not reach the receipts in positions 1 to 7.
    red({2026, 7, 1}, {{"1020", "100", "0"}, {"7520", "0", "100"}}, 1, pomocna,
        [](crafts::RedKPI& r) { r.PrimitakNarav = Currency::fromInt(100); });
    auto f = forma<TfrmObrtniciIspisObrazacPPPI>("TfrmObrtniciIspisObrazacPPPI", obrt);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->cbKnjiga->currentText(), QString("Knjiga primitaka i izdataka"));
    EXPECT_EQ(f->edtImePrezime->text(), QString("Obrt Stolar Marko"));
    EXPECT_EQ(f->edtAdresaPrebivalista->text(), QString("Ulica 3 Kastav, 51000 Rijeka"));
    // The period covers every row posted above; the amounts are taken by dates here and not by a
    // year.
    f->dtpOdDatuma->SetDate(QDate(2026, 1, 1));
    f->dtpDoDatuma->SetDate(QDate(2026, 12, 31));
    // A new user's settings name the shipped depreciation account; once he has cleared it, the
    // question; answered No, the write-off stays empty.
    const QString mojePostavke = " FROM ObrtniciPostavke p WHERE p.UserID = (SELECT uid FROM sysusers WHERE "
                                 "login = current_user LIMIT 1)";
    // The settings are found through current_user, so this query has to run on the bookkeeper's
    // connection. On the owner's it would look for another user's row.
    EXPECT_EQ(skalar(korisnik(), "SELECT k.Konto || ' ' || k.Naziv FROM ObrtniciKontniPlan k WHERE k.ID = "
                                 "(SELECT p.KontoAmortizacijeID" +
                                     mojePostavke + ")"),
              "4300 Amortizacija nematerijalne i materijalne imovine");
    // The craftsman's settings window, its depreciation account chosen (the empty entry for none)
    // and confirmed.
    const auto kontoAmortizacije = [](const QString& konto) {
        // Takes the key of an account, not its number. Each call opens a new settings window, so
        // it starts from what is stored, and confirming it writes the choice back.
        ledger::TfrmFinancijskoPostavke p(nullptr, korisnik(), ledger::Obrtnici());
        auto* c = p.findChild<QComboBox*>(QStringLiteral("KontoAmortizacijeID"));
        ASSERT_TRUE(c);
        const int i = konto.isEmpty() ? c->findText(QString()) : c->findData(konto);
        ASSERT_GE(i, 0) << konto.toStdString();
        c->setCurrentIndex(i);
        p.btnPotvrdiClick();
    };
    kontoAmortizacije({});
    ASSERT_EQ(skalar(korisnik(), "SELECT count(*)" + mojePostavke + " AND p.KontoAmortizacijeID IS NULL"),
              "1");
    // Answering No must not stop the loading: it goes on without the depreciation.
    dialogs.answer(QMessageBox::No, "Nije definiran konto amortizacije.\r\nŽelite ga sada definirati?");
    f->btnUcitaj->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(f->Edit("tekAOP011")->text(), QString());
    // Answered Yes, the craftsmen's settings open on their depreciation page, at its account;
    // closed without one, the write-off stays empty.
    framework::FormRegistry& program = framework::FormRegistry::instance();
    // The question opens the settings through the program's own registry and not through the
    // fixture's. That registry outlives the test, so the module is registered only if it is not
    // there yet.
    if (!program.hasForm("TfrmObrtniciPostavke"))
        crafts::registriraj(program);
    dialogs.answer(QMessageBox::Yes, "Nije definiran konto amortizacije.\r\nŽelite ga sada definirati?");
    QString stranica;
    bool naPolju = false;
    // Notes the open page and the focus while the window is shown, since both are gone once it
    // closes. The test compares them afterwards.
    dialogs.onShownDialog([&](QDialog& d) {
        auto* p = qobject_cast<ledger::TfrmFinancijskoPostavke*>(&d);
        ASSERT_TRUE(p);
        stranica = p->pcPostavke->tabText(p->pcPostavke->currentIndex());
        QWidget* polje = p->findChild<QWidget*>("KontoAmortizacijeID");
        QWidget* fokus = p->focusWidget();
        // The focus may lie on a widget inside the field, such as the edit line of a combo box, so
        // a child of the field counts as well.
        naPolju = polje && fokus && (fokus == polje || polje->isAncestorOf(fokus));
        d.reject();
    });
    f->btnUcitaj->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(stranica, "Amortizacija");
    EXPECT_TRUE(naPolju);
    EXPECT_EQ(f->Edit("tekAOP011")->text(), QString());
    // With 4100 chosen, no question is asked any more, and the write-off is the 300 debited to
    // that account in May.
    kontoAmortizacije(konto("ObrtniciKontniPlan", "4100"));
    ASSERT_EQ(skalar(korisnik(),
                     "SELECT k.Konto FROM ObrtniciKontniPlan k WHERE k.ID = (SELECT p.KontoAmortizacijeID" +
                         mojePostavke + ")"),
              "4100");
    f->btnUcitaj1->click();
    // 7 is 1250 + 2000 - 650 = 2600. 16 agrees with 250 + 625 + 300 - 125 + 250 = 1300: the 300
    // counts once although 10 and 11 both show it, and the -250 in 15 is subtracted. 17 is 2600 -
    // 1300 = 1300.
    const std::map<int, const char*> ocekivano = {
        {1, "1.250,00"},  {2, "2.000,00"},  {6, "650,00"},  {7, "2.600,00"}, {8, "250,00"},
        {9, "625,00"},    {10, "300,00"},   {11, "300,00"}, {14, "125,00"},  {15, "-250,00"},
        {16, "1.300,00"}, {17, "1.300,00"}, {19, "100,00"}, {20, "100,00"}};
    const pppi::IznosiPPPI i = f->Iznosi();
    for (int n = 1; n <= pppi::kBrojPozicija; ++n) {
        const auto it = ocekivano.find(n);
        EXPECT_EQ(i[size_t(n)], it == ocekivano.end() ? QString() : QString::fromUtf8(it->second)) << n;
    }
    // A typed correction is summed; the print shows the amounts as they stand.
    f->Edit("tekAOP004")->setText("10");
    f->Edit("tekAOP003")->setText("1.000");
    f->btnPreracunaj->click();
    EXPECT_EQ(f->Edit("tekAOP007")->text(), QString("3.600,00"));
    EXPECT_EQ(f->Edit("tekAOP004")->text(), QString("10,00"));
    // Prints without loading again, so the report must carry the corrected 3.600,00 and not the
    // 2.600,00 from the book.
    f->btnPrikazi->click();
    const QString html = izvjestaj();
    for (const char* t :
         {"OBRTNICI - OBRAZAC P-PPI      (od 01.02.2021.)", "Obrazac P-PPI &nbsp;&nbsp;",
          "OSTVARENIH U 2026 GODINI", "I. OPĆI PODACI O POREZNOM OBVEZNIKU", "11111111119",
          "IZNOS (u valuti obračuna)", "DODATAK PREGLEDU POSLOVNIH PRIMITAKA I IZDATAKA",
          "<b>UKUPNI PRIMICI (1.+2.+3.-6.)</b>", ">3.600,00<", ">-250,00<", "POTPIS POREZNOG OBVEZNIKA"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
}

} // namespace
