// GFI-POD in its layouts 2009.03 and 2010.01 as the bookkeeper files it: the chart's accounts
// mapped to the positions of these layouts through the mapping, two years posted in the
// journal, the statement filled, summed and printed; beside it the number rule and the sums as
// the captions write them.
//
// The books (entity "Godišnji d.o.o."), worked by hand into the expected table below:
//
//  date        account                              debit      credit    mapped to (method)
//  01.01.2025  1000 Transakcijski račun         10.000,00               057 (debit balance)
//              9000 Temeljni kapital                       10.000,00    063 (credit balance)
//  30.06.2025  4120 Zakupnine / 1000              3.000,00   3.000,00   117 (debit)
//  01.01.2026  1000                               7.000,00
//              9410 Preneseni gubitak             3.000,00              073 (debit balance)
//              9000                                        10.000,00
//  10.02.2026  1200 Kupci u zemlji               12.500,00              044 (debit balance)
//              7500 Prihodi od prodaje proizvoda           10.000,00    108, 232 (credit)
//              2400 Obveza za PDV 25%                       2.500,00    098 (credit balance)
//  15.03.2026  1000 / 1200                       10.000,00  10.000,00
//  01.04.2026  0220 Postrojenja i oprema          4.000,00              013, 178 (debit balance)
//              1400 Pretporez 25%                 1.000,00              047 (debit balance)
//              2200 Dobavljači u zemlji                     5.000,00    095 (credit balance)
//  31.12.2026  4300 Amortizacija / 0292             800,00     800,00   122 (debit)
//  31.12.2026  4690 Ostali troškovi / 1290          250,00     250,00   126 (debit)
//
// 0292 (credit balance) corrects 0220 and 1290 (credit balance) corrects 1200, as shipped.

#include "framework/FormRegistry.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/gfipod/IspisGfiPodV2009.h"
#include "ledger/gfipod/Mapiranje.h"
#include "ledger/gfipod/Modul.h"
#include "ledger/gfipod/PozicijeV2009.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v200903.h"
#include "ledger/gfipod/TfrmFinancijskoIspisObrazacGFIPOD_v201001.h"
#include "ledger/gfipod/tests/KnjizenjeUDnevnik.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <map>

namespace {

using namespace ledger::gfipod;

// The dot is read as a thousands separator and dropped, so "12.50" becomes 1250 and not 12. The
// comma starts the decimals, which are cut and not rounded: "-12,9" gives -12. A result of zero,
// as from "0,9", and text that is no number both give the empty string, which is how an empty
// position is held.
TEST(GfiPodStariIzgled, ATypedAmountKeepsItsWholePartOnly) {
    const std::pair<const char*, const char*> slucajevi[] = {{"1.234,56", "1234"}, {"-12,9", "-12"},
                                                             {"12.50", "1250"},    {"0", ""},
                                                             {"0,00", ""},         {" ", ""},
                                                             {"abc", ""},          {"7", "7"},
                                                             {"0,9", ""},          {"1.000.000", "1000000"}};
    for (const auto& [ulaz, izlaz] : slucajevi)
        EXPECT_EQ(v2009::OblikujBroj(QString::fromUtf8(ulaz)), QString::fromUtf8(izlaz)) << ulaz;
}

// Each case fills a few positions, lets DajZbrojeve compute the sums and compares only the
// positions it names. The cases follow the chain of the profit and loss account from income and
// expenses to the result before and after tax, then the balance sheet and the additional data.
TEST(GfiPodStariIzgled, TheSumsFollowTheCaptions) {
    struct Slucaj {
        // The amounts typed in. DajZbrojeve writes its sums into this same object, so after the
        // call it holds both input and result.
        IznosiGfiPod ulaz;
        // The expected sums by position number, for column b, the current year. Column a is left
        // empty in these cases and is not compared.
        std::map<int, const char*> b;
    };
    // Not const, because the sums are written into the cases. With income 1000 and expenses 400
    // the profit 144 is 600. A tax of 100 in 146 leaves 147 = 500, while a tax of 700 turns the
    // profit into the loss 148 = 100. A loss of 600 grows with a tax of 50 to 650. For 065 the
    // position 068 is subtracted: 100 + 20 - 30 + 10 = 100. For 062 the sum is 10000 - 3000 - 500
    // + 1 = 6501.
    Slucaj slucajevi[] = {
        // Nothing typed: every sum "0", the results too.
        {gfipodtest::iznosi({}),
         {{2, "0"}, {60, "0"}, {103, "0"}, {144, "0"}, {145, "0"}, {147, "0"}, {148, "0"}, {277, "0"}}},
        {gfipodtest::iznosi({{108, "", "1000"}, {115, "", "400"}}),
         {{107, "1000"}, {114, "400"}, {111, "400"}, {142, "1000"}, {143, "400"}, {144, "600"}, {145, "0"}}},
        {gfipodtest::iznosi({{108, "", "1000"}, {115, "", "400"}, {146, "", "100"}}),
         {{147, "500"}, {148, "0"}}},
        {gfipodtest::iznosi({{108, "", "1000"}, {115, "", "400"}, {146, "", "700"}}),
         {{147, "0"}, {148, "100"}}},
        {gfipodtest::iznosi({{108, "", "400"}, {115, "", "1000"}, {146, "", "50"}}),
         {{144, "0"}, {145, "600"}, {147, "0"}, {148, "650"}}},
        {gfipodtest::iznosi({{66, "", "100"}, {67, "", "20"}, {68, "", "30"}, {70, "", "10"}}),
         {{65, "100"}, {62, "100"}}},
        // 032 counts in 002, 057 only in 033; 060 takes 001, 002, 033, 058, 059.
        {gfipodtest::iznosi(
             {{1, "", "1"}, {32, "", "10"}, {57, "", "100"}, {58, "", "1000"}, {59, "", "10000"}}),
         {{2, "10"}, {33, "100"}, {60, "11111"}}},
        // 188 adds gross and net values alike; 274 and 277 the other data.
        {gfipodtest::iznosi({{170, "", "100"},
                             {171, "", "60"},
                             {186, "", "5"},
                             {269, "", "3"},
                             {273, "", "2112"},
                             {275, "", "1"},
                             {276, "", "1"}}),
         {{188, "165"}, {274, "2115"}, {277, "2"}}},
        // 062 subtracts the carried loss and the loss of the year.
        {gfipodtest::iznosi({{63, "", "10000"}, {73, "", "3000"}, {75, "", "500"}, {76, "", "1"}}),
         {{62, "6501"}}},
    };
    // Numbers the cases from 0 for the failure message, since several cases check the same
    // positions and the number of the position alone would not tell them apart.
    int k = 0;
    for (Slucaj& s : slucajevi) {
        // Has to run before the comparison: until then the sum positions of the case are still
        // empty.
        v2009::DajZbrojeve(s.ulaz);
        for (const auto& [n, v] : s.b)
            EXPECT_EQ(s.ulaz.b[size_t(n)], QString::fromUtf8(v)) << "slučaj " << k << " AOP " << n;
        ++k;
    }
}

// Sorts the positions into three kinds: sums, those mapped to accounts, and those typed by hand,
// which are neither of the two. The counts 43 + 218 + 16 make 277, the number of positions, so no
// position is both a sum and mapped. Such an overlap would be counted twice and push the total
// above 277.
TEST(GfiPodStariIzgled, RowsAreSumsEnteredOrMapped) {
    int zbrojeva = 0, mapiranih = 0, upisanih = 0;
    for (int n = 1; n <= v2009::kBrojPozicija; ++n) {
        EXPECT_FALSE(v2009::NazivPozicije(n).isEmpty()) << n;
        // The bool counts as 1 or 0, so each of these lines counts the positions for which its
        // condition holds.
        zbrojeva += v2009::JeZbroj(n);
        mapiranih += v2009::ImaMapiranje(n);
        upisanih += !v2009::JeZbroj(n) && !v2009::ImaMapiranje(n);
    }
    EXPECT_EQ(zbrojeva, 43);
    EXPECT_EQ(mapiranih, 218);
    EXPECT_EQ(upisanih, 16);
    // Numbers just outside 1 to 277 give an empty name, so a caller can ask for them without a
    // range check of its own.
    EXPECT_TRUE(v2009::NazivPozicije(0).isEmpty());
    EXPECT_TRUE(v2009::NazivPozicije(278).isEmpty());
    // The leading spaces are part of the name: they carry the indentation of the caption.
    EXPECT_EQ(v2009::NazivPozicije(4), QString::fromUtf8("      1. Izdaci za razvoj"));
    // The two sides of each page boundary. The balance sheet ends at 106, the profit and loss
    // account runs from 107 to 152, and the additional data start at 153. Each page keeps its
    // mapping in a column of its own, which is why one account can stand on a position of more
    // than one page.
    EXPECT_EQ(v2009::StupacMapiranja(106), QString("AopOznakaGfiPodBil"));
    EXPECT_EQ(v2009::StupacMapiranja(107), QString("AopOznakaGfiPodRdg"));
    EXPECT_EQ(v2009::StupacMapiranja(152), QString("AopOznakaGfiPodRdg"));
    EXPECT_EQ(v2009::StupacMapiranja(153), QString("AopOznakaGfiPodDop"));
}

// General data that pass the check of both layouts. The contact person and the telephone stand
// under two pairs of names, one read by each layout, so the same map serves both. The tests spoil
// or shorten one field of a fresh copy.
OpciPodaci podaciStarogIzgleda() {
    return {{"cbGodina", "2026"},
            {"edtMaticniBroj", "01234567"},
            {"edtNaziv", "Godišnji d.o.o."},
            {"edtBrojPoste", "10000"},
            {"edtNazivPoste", "Zagreb"},
            {"edtAdresa", "Ilica 1"},
            {"edtSifraZupanije", "21"},
            {"edtSifraOpcine", "133"},
            {"edtSifraNKD", "6920"},
            {"edtImeKontaktOsobeKnjigovodstvo", "Knjigović Ana"},
            {"edtTelefonKontaktOsobeKnjigovodstvo", "01 2345 678"},
            {"edtOsobaZaKontakt", "Knjigović Ana"},
            {"edtTelefon", "01 1111 111"},
            {"edtBilancaNaDan", "31.12.2026"},
            {"edtRacunOdDatuma", "01.01.2026"},
            {"edtRacunDoDatuma", "31.12.2026"},
            {"edtRacunPotpisMjesto", "Zagreb"},
            {"edtRacunpotpisDatum", "15.02.2027"},
            {"edtRacunPotpisOsoba", "Ivo Ivić"},
            {"edtDodatnoZaGodinu", "2026"},
            {"edtDodatnoPotpisMjesto", "Zagreb"},
            {"edtDodatnoPotpisDatum", "15.02.2027"},
            {"edtDodatnoPotpisOsoba", "Ivo Ivić"}};
}

// Each case spoils one field of otherwise correct data and expects exactly one warning. The years
// 1999 and 2100 are the nearest refused values on either side of the accepted range. For the
// registration number 6 and 9 digits are refused, while 8 are accepted as they are and 7 are
// padded.
TEST(GfiPodStariIzgled, MissingGeneralDataIsWarnedAbout) {
    struct Slucaj {
        const char* polje;
        const char* vrijednost;
        const char* poruka;
        // The layout the case is checked in. The default serves the fields common to both layouts
        // and those of 2010.01; only the contact person and telephone under their 2009.03 names
        // need the other one.
        v2009::Izgled izgled = v2009::Izgled::v201001;
    };
    const Slucaj slucajevi[] = {
        {"cbGodina", "1999", "- Neispravno upisana godina na prvoj stranici"},
        {"cbGodina", "2100", "- Neispravno upisana godina na prvoj stranici"},
        {"edtMaticniBroj", "123456", "- Neispravan Matični broj"},
        {"edtMaticniBroj", "123456789", "- Neispravan Matični broj"},
        {"edtNaziv", " ", "- Neupisan Naziv poduzetnika"},
        {"edtBrojPoste", "", "- Neupisan Poštanski broj"},
        {"edtNazivPoste", "", "- Neupisano Mjesto"},
        {"edtAdresa", "", "- Neupisana Adresa"},
        {"edtSifraZupanije", "1", "- Neispravna Oznaka županije"},
        {"edtSifraOpcine", "13", "- Neispravna Oznaka grada/općine"},
        {"edtSifraNKD", "692", "- Neispravna Šifra NKD"},
        {"edtImeKontaktOsobeKnjigovodstvo", " ", "- Neupisana Osoba za kontakt"},
        {"edtTelefonKontaktOsobeKnjigovodstvo", "", "- Neupisan Telefon"},
        {"edtOsobaZaKontakt", "", "- Neupisana Osoba za kontakt", v2009::Izgled::v200903},
        {"edtTelefon", "", "- Neupisan Telefon", v2009::Izgled::v200903},
        {"edtBilancaNaDan", "", "- Neupisan Datum u obrascu POD-BIL"},
        {"edtRacunOdDatuma", "", "- Neupisan Datum od u obrascu POD-RDG"},
        {"edtRacunDoDatuma", "", "- Neupisan Datum do u obrascu POD-RDG"},
        {"edtRacunPotpisMjesto", "", "- Neupisano Mjesto potpisa u obrascu POD-RDG"},
        {"edtRacunpotpisDatum", "", "- Neupisan Datum potpisa u obrascu POD-RDG"},
        {"edtRacunPotpisOsoba", "", "- Neupisana Osoba ovlaštena za zastupanje u obrascu POD-RDG"},
        {"edtDodatnoZaGodinu", "x", "- Neispravno upisana Godina u obrascu POD-DOP"},
        {"edtDodatnoPotpisMjesto", "", "- Neupisano Mjesto potpisa u obrascu POD-DOP"},
        {"edtDodatnoPotpisDatum", "", "- Neupisan Datum potpisa u obrascu POD-DOP"},
        {"edtDodatnoPotpisOsoba", "", "- Neupisana Osoba ovlaštena za zastupanje u obrascu POD-DOP"},
    };
    for (const Slucaj& s : slucajevi) {
        // A new copy for each case, so that an earlier spoiled field, or a number the check has
        // rewritten, does not reach the next one.
        OpciPodaci p = podaciStarogIzgleda();
        p[QString::fromLatin1(s.polje)] = QString::fromUtf8(s.vrijednost);
        // The whole text is compared, not searched. A second warning caused by the same field
        // would therefore fail the case, and so would a missing line end after the message.
        EXPECT_EQ(v2009::ProvjeriOpcePodatke(p, s.izgled), QString::fromUtf8(s.poruka) + "\r\n") << s.polje;
    }
    // Correct data warn of nothing; 7 digits get their leading zero.
    for (const auto izgled : {v2009::Izgled::v200903, v2009::Izgled::v201001}) {
        // The check takes the map by reference and writes the padded number back into it, so the
        // number is read from p only after the call.
        OpciPodaci p = podaciStarogIzgleda();
        p["edtMaticniBroj"] = "1234567";
        EXPECT_EQ(v2009::ProvjeriOpcePodatke(p, izgled), QString());
        EXPECT_EQ(p["edtMaticniBroj"], QString("01234567"));
    }
}

// ---------------------------------------------------------------- through the books

class GfiPodStariKnjige : public ::testing::Test {
protected:
    // Set once for the suite and shared by its tests: the entity whose books are kept and the
    // partner used in the postings. A test that changes the entity or its chart has to put it
    // back.
    static inline QString ro, partner;
    testsupport::ScriptedDialogs dialogs;
    framework::FormRegistry registar;
    // Stands in for the program's folder, so the report goes to a temporary place that is removed
    // with the fixture.
    QTemporaryDir program;
    // Owns the windows handed to openMdiForm. Declared last and so destroyed first, while the
    // temporary folder, the registry and the dialogs still exist.
    std::vector<std::unique_ptr<QWidget>> prozori;

    // Maps an account to position n, in the column of the page n belongs to. The debit and credit
    // flags are each other's opposite, and saldo chooses the balance instead of the turnover:
    // (true, true) is a debit balance, (false, false) a credit turnover. Dodaj answers with an
    // error text, empty on success. A failed ASSERT leaves only this function, so the setup goes
    // on with the next account.
    static void mapiraj(const char* konto, int n, bool dugovni, bool saldo) {
        MapiranjeAop m(testsupport::connMain(), Oznaka(n), v2009::StupacMapiranja(n));
        ASSERT_EQ(m.Dodaj(gfipodtest::konto(konto), dugovni, !dugovni, saldo), QString()) << konto;
    }

    // Runs once for the suite. The entity comes first, because the postings need ro and partner;
    // then the accounts are mapped and the entries of both years are posted. The tests only read
    // these books, apart from changes they undo themselves.
    static void SetUpTestSuite() {
        std::tie(ro, partner) = gfipodtest::pripremiPoduzetnika();
        // The accounts of these books on the positions of the older layouts.
        mapiraj("1000", 57, true, true);
        mapiraj("9000", 63, false, true);
        mapiraj("4120", 117, true, false);
        mapiraj("9410", 73, true, true);
        mapiraj("1200", 44, true, true);
        // Income stands on two positions, 108 of the profit and loss account and 232 of the
        // additional data. That is possible because the two pages use different columns of the
        // account.
        mapiraj("7500", 108, false, false);
        mapiraj("7500", 232, false, false);
        mapiraj("2400", 98, false, true);
        // The equipment also has two positions, its net value in the balance sheet and its gross
        // value in 178. The method sits in the account's row of KontniPlan and is shared by its
        // positions, so both calls pass the same flags.
        mapiraj("0220", 13, true, true);
        mapiraj("0220", 178, true, true);
        mapiraj("1400", 47, true, true);
        mapiraj("2200", 95, false, true);
        mapiraj("4300", 122, true, false);
        mapiraj("4690", 126, true, false);
        // The fixture's own dialogs belong to a single test and do not exist yet here, so the
        // postings get an object of their own. It lets notices through unanswered and keeps them
        // for the check below.
        testsupport::ScriptedDialogs tiho;
        tiho.allowUnscriptedNotices(true);
        // Binds the entity and the partner, so that each posting below shows only its date and its
        // items of account, debit and credit.
        const auto knjizi = [](const QDate& d,
                               std::initializer_list<std::tuple<const char*, const char*, const char*>> s) {
            gfipodtest::knjizi(ro, partner, d, s);
        };
        // After these two entries the bank account stands at 10000 - 3000 = 7000, and the rent of
        // 3000 is the whole loss of 2025.
        knjizi({2025, 1, 1}, {{"1000", "10000", "0"}, {"9000", "0", "10000"}});
        knjizi({2025, 6, 30}, {{"4120", "3000", "0"}, {"1000", "0", "3000"}});
        // The opening entry repeats the closing balances of 2025, with the loss carried to 9410:
        // 7000 + 3000 = 10000. The statement of 2026 must therefore take only the entries of its
        // own year. Adding up both years would give the bank 24000 instead of 7000 + 10000 =
        // 17000.
        knjizi({2026, 1, 1}, {{"1000", "7000", "0"}, {"9410", "3000", "0"}, {"9000", "0", "10000"}});
        knjizi({2026, 2, 10}, {{"1200", "12500", "0"}, {"7500", "0", "10000"}, {"2400", "0", "2500"}});
        knjizi({2026, 3, 15}, {{"1000", "10000", "0"}, {"1200", "0", "10000"}});
        knjizi({2026, 4, 1}, {{"0220", "4000", "0"}, {"1400", "1000", "0"}, {"2200", "0", "5000"}});
        // The depreciation is credited to the correcting account 0292, which is not mapped here.
        // It lowers the net equipment in 013 to 4000 - 800 = 3200 and leaves the gross value in
        // 178 at 4000.
        knjizi({2026, 12, 31}, {{"4300", "800", "0"}, {"0292", "0", "800"}});
        // In the same way 1290 lowers the receivables in 044: 12500 - 10000 - 250 = 2250.
        knjizi({2026, 12, 31}, {{"4690", "250", "0"}, {"1290", "0", "250"}});
        // Notices passed without an answer, so an error shown by a posting would go unseen. This
        // check makes it fail here and not later as a wrong amount in the statement.
        for (const auto& m : tiho.shown())
            EXPECT_NE(m.kind, framework::MessageKind::Error) << m.text.toStdString();
        testsupport::postaviNeutralneKuke();
    }

    // Runs before each test. The hooks and the report environment are global, so they are pointed
    // anew at this fixture's connection, folder and window list.
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        dialogs.allowUnscriptedNotices(true);
        framework::shellHooks().connMain = &testsupport::connMain();
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = "knjigovoda";
        env.connection = &testsupport::connMain();
        env.currentEntityId = [] { return ro; };
        // Captures this, so it holds only as long as the current fixture lives; the next SetUp
        // replaces it. The window passed in becomes the property of prozori.
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
        // Fills the registry that obrazac creates the forms from by class name, so it has to come
        // before the first call of obrazac.
        registriraj(registar);
    }

    // Creates a form by its class name, runs FormShow by hand and enters the year 2026. A class
    // that is not registered, or is of another type, gives a null pointer and a recorded failure.
    // It is an EXPECT because an ASSERT cannot stand in a function that returns a value, so
    // callers assert the result before using it.
    std::unique_ptr<TfrmGfiPodStariIzgled> obrazac(const char* klasa) {
        framework::FormArgs a;
        a.Modul = "Financijsko knjigovodstvo";
        std::unique_ptr<TfrmGfiPodStariIzgled> f(
            dynamic_cast<TfrmGfiPodStariIzgled*>(registar.create(QString::fromLatin1(klasa), nullptr, a)));
        EXPECT_TRUE(f) << klasa;
        if (f) {
            f->FormShow();
            // The year is set after FormShow, so the dates that follow the year box are those of
            // 2026 whatever the day the test runs.
            f->cbGodina->setEditText("2026");
        }
        return f;
    }

    // Reads the printed report back from its file. The file is in Windows-1250 and is converted to
    // Unicode first, otherwise captions with Croatian letters would not be found in it.
    static QString izvjestaj() {
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    }
};

// The statement of 2026 (b) and 2025 (a) worked by hand from the books above; every position
// not named is empty, every sum not named "0".
std::map<int, std::pair<const char*, const char*>> ocekivanoStari() {
    // Each pair is {2025, 2026}. Assets of 2026: 3200 + 2250 + 1000 + 17000 = 23450. Capital and
    // liabilities: 7000 + 7500 = 14500. The difference of 8950 is the profit in 147, that is 10000
    // - 1050, which is not posted to the capital in these books. In 2025 the same gap, 10000 -
    // 7000, is the loss of 3000 in 148. The control sum 188 adds gross and net: 4000 + 3200 =
    // 7200.
    return {
        {2, {"0", "3200"}},      {10, {"0", "3200"}},     {13, {"", "3200"}},       {33, {"7000", "20250"}},
        {42, {"0", "3250"}},     {44, {"", "2250"}},      {47, {"", "1000"}},       {57, {"7000", "17000"}},
        {60, {"7000", "23450"}}, {62, {"10000", "7000"}}, {63, {"10000", "10000"}}, {73, {"", "3000"}},
        {90, {"0", "7500"}},     {95, {"", "5000"}},      {98, {"", "2500"}},       {103, {"10000", "14500"}},
        {107, {"0", "10000"}},   {108, {"", "10000"}},    {111, {"3000", "1050"}},  {114, {"3000", "0"}},
        {117, {"3000", ""}},     {122, {"", "800"}},      {124, {"0", "250"}},      {126, {"", "250"}},
        {142, {"0", "10000"}},   {143, {"3000", "1050"}}, {144, {"0", "8950"}},     {145, {"3000", "0"}},
        {147, {"0", "8950"}},    {148, {"3000", "0"}},    {178, {"", "4000"}},      {179, {"", "3200"}},
        {188, {"0", "7200"}},    {232, {"", "10000"}},    {234, {"0", "10000"}},    {275, {"1", "1"}},
        {276, {"1", "1"}},       {277, {"2", "2"}},
    };
}

// Both layouts have to give the same amounts from the same books. After the comparison by position
// the test checks the sums against their own rules, then a correction typed by hand, a second fill
// and a fill refused for its year.
TEST_F(GfiPodStariKnjige, BothLayoutsFillEveryPositionAsWorkedByHand) {
    for (const char* klasa :
         {"TfrmFinancijskoIspisObrazacGFIPOD_v201001", "TfrmFinancijskoIspisObrazacGFIPOD_v200903"}) {
        auto f = obrazac(klasa);
        ASSERT_TRUE(f);
        // Values left over from before the fill: an amount in 061, which no account of these books
        // feeds, and a note at 013. Both must be gone afterwards, which shows that the fill clears
        // and does not only overwrite what it finds.
        f->Edit("edtAOP061b")->setText("99");
        f->Edit("edtAOPBilj013")->setText("4");
        f->btnUcitaj->click();
        // A copy of the amounts taken right after the fill; the edits further down do not change
        // it.
        const IznosiGfiPod i = f->Iznosi();
        const auto o = ocekivanoStari();
        for (int n = 1; n <= v2009::kBrojPozicija; ++n) {
            // A position missing from the expected table must still have the right kind of
            // nothing: "0" where it is a sum, an empty text where it is not.
            const QString zadano = v2009::JeZbroj(n) ? QString("0") : QString();
            const auto it = o.find(n);
            EXPECT_EQ(i.a[size_t(n)], it == o.end() ? zadano : QString::fromUtf8(it->second.first))
                << klasa << " AOP " << n << "a";
            EXPECT_EQ(i.b[size_t(n)], it == o.end() ? zadano : QString::fromUtf8(it->second.second))
                << klasa << " AOP " << n << "b";
        }
        // The fill empties the notes; every sum rule holds on the filled form.
        EXPECT_EQ(f->Edit("edtAOPBilj013")->text(), QString());
        // Recomputes each sum from its rule and the amounts on the form, for both years. This ties
        // the table of rules to what the form shows, also for sums the hand-worked table leaves at
        // "0".
        for (const v2009::PraviloZbroja& p : v2009::PravilaZbroja())
            for (const char s : {'a', 'b'}) {
                // A rule may have a second list of terms. The first list applies when its leading
                // position is above zero, otherwise the second one does; with no second list the
                // first always applies.
                const bool prvi = p.inace.empty() || i.vrijednost(p.clanovi.front().second, s) > 0;
                double zbroj = 0;
                for (const auto& [znak, n] : prvi ? p.clanovi : p.inace)
                    zbroj += znak * i.vrijednost(n, s);
                // A rule marked samoPozitivno does not go below zero: terms that add up to -3000
                // are expected as 0.
                EXPECT_DOUBLE_EQ(i.vrijednost(p.cilj, s), p.samoPozitivno && zbroj <= 0 ? 0 : zbroj)
                    << p.cilj;
            }
        // A correction typed in is summed by "&Izračunaj sume" and lost to the next fill.
        f->Edit("edtAOP058b")->setText("1.000,7");
        // The button first cuts the decimals of what was typed, so 1.000,7 counts as 1000 and 060
        // becomes 23450 + 1000 = 24450.
        f->btnPreracunaj->click();
        EXPECT_EQ(f->Edit("edtAOP058b")->text(), QString("1000"));
        EXPECT_EQ(f->Edit("edtAOP060b")->text(), QString("24450"));
        // The second fill button does the same work as the first: 058 has no account in these
        // books, so the typed amount disappears.
        f->btnUcitaj1->click();
        EXPECT_EQ(f->Edit("edtAOP058b")->text(), QString());
        f->cbGodina->setEditText("2100");
        // Queued before the click, because the message is answered while the click is still being
        // handled.
        dialogs.answer(QMessageBox::Ok, "Neispravno upisana godina");
        f->btnUcitaj->click();
        // The refused year stops the fill before anything is cleared. Had it gone on, 057 would be
        // empty, as there are no postings in 2100.
        EXPECT_EQ(f->Edit("edtAOP057b")->text(), QString("17000"));
        // No answer left over means that the warning was really shown.
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
    }
}

// Opens both layouts at once on the same entity. What they share is checked in one loop, then the
// fields that only one of them has or that behave differently.
TEST_F(GfiPodStariKnjige, TheGeneralDataDifferBetweenTheLayouts) {
    auto novi = obrazac("TfrmFinancijskoIspisObrazacGFIPOD_v201001");
    auto stari = obrazac("TfrmFinancijskoIspisObrazacGFIPOD_v200903");
    ASSERT_TRUE(novi && stari);
    EXPECT_EQ(novi->windowTitle(), QString("Financijsko knjigovodstvo - Obrazac GFI-POD (v.2010.01)"));
    EXPECT_EQ(stari->windowTitle(), QString("Financijsko knjigovodstvo - Obrazac GFI-POD (v.2009.03)"));
    for (auto* f : {novi.get(), stari.get()}) {
        EXPECT_EQ(f->Edit("edtAdresa")->text(), QString("Ilica 1"));
        EXPECT_EQ(f->Edit("edtSifraOpcine")->text(), QString("133"));
        EXPECT_EQ(f->Edit("edtBilancaNaDan")->text(), QString("31.12.2026"));
        EXPECT_EQ(f->Edit("edtRacunOdDatuma")->text(), QString("01.01.2026"));
        EXPECT_EQ(f->Edit("edtDodatnoZaGodinu")->text(), QString("2026"));
        // The entity has no payroll runs, so the count is 0. An empty field would instead mean
        // that the user has no right to view the payroll.
        EXPECT_EQ(f->Edit("edtBrojZaposlenihKrajemRazdobljaTekuceGodine")->text(), QString("0"));
        EXPECT_EQ(f->cbOznakaVlasnistva->currentText(), QString("21 - privatno - od osnivanja"));
        EXPECT_EQ(f->cbKonsolidiraniIzvjestaj->currentText(), QString("NE"));
        EXPECT_TRUE(f->Kvacica("cbPopis2")->isChecked());
        EXPECT_FALSE(f->Kvacica("cbPopis3")->isChecked());
        // The amounts of sum rows cannot be typed; net values and other data have no "K".
        EXPECT_FALSE(f->Edit("edtAOP060a")->isEnabled());
        EXPECT_FALSE(f->findChild<QPushButton*>("btnKonta179"));
        EXPECT_FALSE(f->findChild<QPushButton*>("btnKonta269"));
        EXPECT_TRUE(f->findChild<QPushButton*>("btnKonta178"));
        // Edit gives null for a field the form does not have. The checks of missing fields below
        // rely on this as well.
        EXPECT_FALSE(f->Edit("edtAOPBilj153"));
    }
    EXPECT_EQ(novi->Edit("edtImeOdgovorneOsobe")->text(), QString::fromUtf8("Ivo Ivić"));
    EXPECT_EQ(novi->Edit("edtImeKontaktOsobeKnjigovodstvo")->text(), QString::fromUtf8("Knjigović Ana"));
    // The check boxes of the page are the same in both layouts.
    EXPECT_EQ(novi->Kvacica("cbPopis2")->text(), QString("Dopunski podaci"));
    EXPECT_TRUE(novi->Edit("edtVrstaPosla")->isEnabled());
    EXPECT_FALSE(novi->Edit("edtZastupnik"));
    EXPECT_EQ(stari->Edit("edtZastupnik")->text(), QString::fromUtf8("Ivo Ivić"));
    EXPECT_EQ(stari->Edit("edtOsobaZaKontakt")->text(), QString::fromUtf8("Knjigović Ana"));
    EXPECT_EQ(stari->Kvacica("cbPopis2")->text(), QString("Dopunski podaci"));
    // In 2009.03 this field is present but disabled, unlike the person fields below, which the
    // layout does not have at all.
    EXPECT_FALSE(stari->Edit("edtVrstaPosla")->isEnabled());
    EXPECT_FALSE(stari->Edit("edtImeOdgovorneOsobe"));
    // A year box on its way to a number leaves the dates as they were (2010.01 dates the balance
    // sheet at the end of this year); the amounts are never touched by it.
    novi->Edit("edtAOP001b")->setText("5");
    // "20x" is no year. The 2010.01 layout then dates the balance sheet by the current year, so
    // the expected date is built from today, while the start of the profit and loss period stays
    // in 2026.
    novi->cbGodina->setEditText("20x");
    EXPECT_EQ(novi->Edit("edtBilancaNaDan")->text(), QString("31.12.%1").arg(QDate::currentDate().year()));
    EXPECT_EQ(novi->Edit("edtRacunOdDatuma")->text(), QString("01.01.2026"));
    stari->cbGodina->setEditText("20x");
    EXPECT_EQ(stari->Edit("edtBilancaNaDan")->text(), QString("31.12.2026"));
    novi->cbGodina->setEditText("2025");
    EXPECT_EQ(novi->Edit("edtBilancaNaDan")->text(), QString("31.12.2025"));
    // The amount typed into 001 has survived two changes of the year; only a fill replaces
    // amounts.
    EXPECT_EQ(novi->Edit("edtAOP001b")->text(), QString("5"));
}

// Both layouts' "Šifra NKD:" take the four digits of the entity's class of activity, however the
// register holds it: as the classification writes it ("69.20", with its section's letter) or bare;
// "69.20" as stored failed the layouts' own check "- Neispravna Šifra NKD".
TEST_F(GfiPodStariKnjige, TheClassOfActivityIsItsFourDigitsInBothLayouts) {
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // Puts the bare code back at the end of the test, also when an ASSERT leaves it early. The
    // entity is shared by the suite, and the next test would otherwise start from the last
    // spelling tried here.
    const auto vrati = qScopeGuard([&] {
        vlasnik.Execute("UPDATE RadneOrganizacije SET SifraDjelatnosti = '6920' WHERE ID = " +
                        gfipodtest::sqlTekst(ro));
    });
    for (const char* upisano : {"69.20", "M 69.20", " 69.20 "}) {
        vlasnik.Execute("UPDATE RadneOrganizacije SET SifraDjelatnosti = " +
                        gfipodtest::sqlTekst(QString::fromLatin1(upisano)) +
                        " WHERE ID = " + gfipodtest::sqlTekst(ro));
        for (const char* klasa :
             {"TfrmFinancijskoIspisObrazacGFIPOD_v201001", "TfrmFinancijskoIspisObrazacGFIPOD_v200903"}) {
            // A new form for each spelling, since the general data are read from the entity when
            // the form is opened.
            auto f = obrazac(klasa);
            ASSERT_TRUE(f) << klasa;
            EXPECT_EQ(f->Edit("edtSifraNKD")->text(), QString("6920")) << klasa << " " << upisano;
        }
    }
}

// Prints a filled form with one field missing. The warning does not stop the print: the report is
// still written, and its captions, number format, page breaks and order of fields are checked in
// the text of the file.
TEST_F(GfiPodStariKnjige, ThePrintWarnsAndShowsTheStatementOnFourPages) {
    auto f = obrazac("TfrmFinancijskoIspisObrazacGFIPOD_v200903");
    ASSERT_TRUE(f);
    f->btnUcitaj->click();
    // Seven digits, padded by the check that runs before the print. The eight-digit number must
    // then show both in the field and in the report.
    f->Edit("edtMaticniBroj")->setText("1234567");
    // Not recalculated by hand before the print; the report must still show it without decimals
    // and with grouped thousands, as 1.234.567.
    f->Edit("edtAOP058b")->setText("1234567,8");
    f->Kvacica("cbPopis1")->setChecked(false);
    f->Edit("edtTelefon")->clear();
    dialogs.answer(QMessageBox::Ok, "- Neupisan Telefon\r\n");
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    // The button is usable again once the print is done, so a second print needs no new form.
    EXPECT_TRUE(f->btnPrikazi->isEnabled());
    EXPECT_EQ(f->Edit("edtMaticniBroj")->text(), QString("01234567"));
    const QString html = izvjestaj();
    for (const char* t : {"<title>FINANCIJSKO KNJIGOVODSTVO - OBRAZAC GFI-POD</title>",
                          "charset=windows-1250",
                          "print.css",
                          "za 2026. godinu",
                          "Matični broj subjekta (MBS):",
                          "Osobni identifikacijski broj:",
                          "Dopunski podaci",
                          "B I L A N C A",
                          "stanje na dan 31.12.2026",
                          "Obrazac POD-RDG",
                          "RACUN DOBITI I GUBITKA",
                          "od 01.01.2026. do 31.12.2026.",
                          "DODATNI PODACI",
                          "za 2026. godinu",
                          "(iznosi bez decimala)",
                          "display: table-header-group",
                          "Prethodna godina<br>neto",
                          "DODATAK BILANCI (popunjava poduzetnik koji sastavlja konsolidirani godišnji "
                          "financijski izvještaj)",
                          "OSTALI PODACI",
                          ">&nbsp;01234567&nbsp;<",
                          "(osoba ovlaštena za zastupanje)"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
    // The place and today's date stand once on each of the four pages.
    EXPECT_EQ(html.count("Zagreb, " + QDate::currentDate().toString("dd.MM.yyyy") + "."), 4);
    // Whole numbers with grouped thousands, an empty position "0"; the first check box "NE".
    EXPECT_TRUE(html.contains(">&nbsp;1.234.567</td>"));
    EXPECT_TRUE(html.contains(">&nbsp;17.000</td>"));
    EXPECT_TRUE(html.contains(">&nbsp;0</td>"));
    EXPECT_TRUE(
        html.contains(QString::fromUtf8(">NE</td><td width=\"95%\" class=\"fontSrednji\">&nbsp;Bilanca "
                                        "i Račun dobiti i gubitka")));
    // Three breaks make four pages, as the first page needs none before it.
    EXPECT_EQ(html.count("page-break-before: always"), 3);
    // 2009.03: the representative follows the internet address; the county comes first.
    EXPECT_LT(html.indexOf("Internet adresa:"),
              html.indexOf(QString::fromUtf8("Osoba ovlaštena za zastupanje:")));
    // The county before the town is the order of 2009.03; the test of the 2010.01 print expects
    // the reverse.
    EXPECT_LT(html.indexOf(QString::fromUtf8("Šifra županije:")),
              html.indexOf(QString::fromUtf8("Šifra općine/grada:")));
    // The sums of POD-DOP bold, the captions of POD-BIL not.
    EXPECT_TRUE(html.contains("<b>Kontrolni zbroj (153 do 168)</b>"));
}

// Prints a form that was never filled, with a year just below the accepted range. Unlike the fill,
// which refuses such a year, the print only warns and then goes on.
TEST_F(GfiPodStariKnjige, The2010PrintEndsWithTheRepresentativeAndAYearOutOfRangeIsWarned) {
    auto f = obrazac("TfrmFinancijskoIspisObrazacGFIPOD_v201001");
    ASSERT_TRUE(f);
    // The year of the additional data follows the year box, so this one entry causes two warnings,
    // in the order of the pages.
    f->cbGodina->setEditText("1999");
    dialogs.answer(QMessageBox::Ok, "- Neispravno upisana godina na prvoj stranici\r\n- Neispravno upisana "
                                    "Godina u obrascu POD-DOP\r\n");
    f->btnPrikazi->click();
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    const QString html = izvjestaj();
    // The report carries the year as typed, although it was warned about.
    EXPECT_TRUE(html.contains("za 1999. godinu"));
    EXPECT_TRUE(html.contains("Dodatni podaci"));
    EXPECT_TRUE(html.contains("Matični broj suda (MBS):"));
    EXPECT_LT(html.indexOf(QString::fromUtf8("Šifra općine/grada:")),
              html.indexOf(QString::fromUtf8("Šifra županije:")));
    EXPECT_GT(html.indexOf(QString::fromUtf8("Osoba ovlaštena za zastupanje:")),
              html.indexOf("Adresa e-pošte<"));
    // Nothing filled: every amount prints "0" and no check box but the first two is ticked.
    EXPECT_FALSE(html.contains(">&nbsp;17.000</td>"));
    // The count covers the whole report, so a third ticked box anywhere in it would fail the test.
    EXPECT_EQ(html.count(">DA</td>"), 2);
}

// Opens the account dialog of one position, reads the mapping made in the setup, adds a second
// account and looks it up in the database. The handler has to be set before the button is clicked,
// because the click does not return until the dialog is closed.
TEST_F(GfiPodStariKnjige, TheMappingDialogOfTheLayoutWorksOnItsPageColumn) {
    auto f = obrazac("TfrmFinancijskoIspisObrazacGFIPOD_v200903");
    ASSERT_TRUE(f);
    // "K" of 178: the equipment account mapped above, its method shown; a free account added.
    dialogs.onShownDialog([&](QDialog& d) {
        // The cast to a reference throws if another dialog opens, so the test cannot go on with
        // the wrong one.
        auto& dlg = dynamic_cast<TfrmFinancijskoIspisObrazacGFIPODKonta_v200903&>(d);
        EXPECT_EQ(dlg.windowTitle(),
                  QString("Financijsko knjigovodstvo - Obrazac GFI-POD - Konta (v.2009.03) - AOP: 178"));
        // Exactly one account, the one mapped in the setup. The count relies on other tests
        // leaving position 178 as they found it.
        ASSERT_EQ(dlg.grdKonta->rowCount(), 1);
        EXPECT_EQ(dlg.grdKonta->item(0, 0)->text(), QString("0220"));
        EXPECT_EQ(dlg.grdKonta->item(0, 4)->text(), QString("DA"));
        // Found by the start of its text, the account number and the dash, so the name of the
        // account does not matter. A missing account gives -1 and ends the handler at the next
        // line.
        const int i = dlg.leKonto->findText("0291 - ", Qt::MatchStartsWith);
        ASSERT_GE(i, 0);
        dlg.leKonto->setCurrentIndex(i);
        dlg.cbDugovni->setChecked(true);
        dlg.cbSaldo->setChecked(true);
        dlg.btnDodaj->click();
        EXPECT_EQ(dlg.grdKonta->rowCount(), 2);
        // Closing by reject does not take the added account back: it was stored by the click on
        // btnDodaj, as the query below shows.
        d.reject();
    });
    f->findChild<QPushButton*>("btnKonta178")->click();
    // Written into the column of the additional data only.
    EXPECT_EQ(
        gfipodtest::skalar("SELECT AopOznakaGfiPodDop || coalesce(AopOznakaGfiPodBil, '-') || KontoDugovni "
                           "|| KontoSaldo FROM KontniPlan WHERE Konto = '0291'"),
        QString("178-11"));
    // Removes the added account from the shared chart; left there, it would make the dialog of 178
    // open with two rows when the test is repeated.
    MapiranjeAop(testsupport::connMain(), "178", v2009::StupacMapiranja(178))
        .Ukloni(gfipodtest::konto("0291"));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

} // namespace
