/*
 * Checks the rules for a business entity's bank accounts and for its dated VAT periods. The
 * account and period tests insert rows by SQL under the entity that the fixture creates, then put
 * a proposed change to the rule class, which works on the same connection. The answer is the
 * message for the user, and an empty text means accepted. The IBAN tests and the edit warning call
 * plain functions and need no rows. The IBAN table test also needs its data file, found through a
 * path fixed at build time.
 */
#include "masterdata/PeriodiPDV.h"
#include "masterdata/RacuniPoslovnogSubjekta.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// A fresh entity for each test, removed with its rows afterwards.
class Subjekt : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes an entity left behind by a run that broke off before TearDown.
        db().Execute("DELETE FROM RadneOrganizacije WHERE Naziv = 'Test periodi'");
        ro = db().ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test periodi') RETURNING ID")
                 .toString();
    }
    void TearDown() override {
        // Accounts and periods carry the entity's ID, so they go first and the entity last.
        db().Execute("DELETE FROM Racuni WHERE RadnaOrganizacijaID = '" + ro + "'");
        db().Execute("DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = '" + ro + "'");
        db().Execute("DELETE FROM RadneOrganizacije WHERE ID = '" + ro + "'");
    }
    // Writes the account directly, without asking ProvjeriRacun, so a test can set up whatever
    // state it needs. Returns the new row's ID, by which the check recognises the account being
    // edited.
    QString racun(const QString& broj, int glavni) {
        return db()
            .ExecuteScalar("INSERT INTO Racuni (RadnaOrganizacijaID, Broj, Glavni) VALUES ('" + ro + "', '" +
                           broj + "', " + QString::number(glavni) + ") RETURNING ID")
            .toString();
    }
    // Both dates are pasted in as SQL, so the caller supplies the quotes himself: "'2020-01-01'"
    // for a day, "NULL" for a period still open.
    QString period(const char* od, const char* doD) {
        return db()
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacijePravnostIPDV (RadnaOrganizacijaID, OdDatuma, DoDatuma) "
                "VALUES ('" +
                ro + "', " + od + ", " + doD + ") RETURNING ID")
            .toString();
    }
    testsupport::ScriptedDialogs seam;
    QString ro;
};

// The control digits are right when the number, with its first four characters moved to the end
// and letters turned into numbers (H = 17, R = 27), leaves 1 when divided by 97.
// HR1210010051863000160 becomes 10010051863000160172712 and leaves 1; with the last digit changed
// to 1 it leaves 28, and with the control digits swapped to 21 it leaves 10.
TEST(IBAN, ControlDigitsAsTheRegistryPublishesThem) {
    struct {
        const char* iban;
        bool ispravan;
    } const slucajevi[] = {
        {"HR1210010051863000160", true}, // the registry's Croatian example
        {"HR12 1001 0051 8630 0016 0", true},
        {"hr1210010051863000160", true},
        {"DE89370400440532013000", true}, // German example
        {"GB82WEST12345698765432", true}, // letters inside the account
        {"HR1210010051863000161", false}, // last digit changed
        {"HR2110010051863000160", false}, // control digits swapped
        {"HR12100100", false},            // too short
        {"1210010051863000160HR", false},
        {"HR12-10010051863000160", true}, // a dash is only grouping
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(IspravanIBAN(s.iban), s.ispravan) << s.iban;
}

// Every country of the IBAN registry: a valid number, grouped with blanks, dashes or dots, in
// small letters, with wrong control digits, a character too many or too few, a letter for a
// digit; made-up country codes; Croatian numbers as people mistype them. The answers and the
// normalised forms are python3-stdnum's (data/iban.py writes data/iban.txt).
TEST(IBAN, RegistryFormatsAsStdnumJudgesThem) {
    QFile f(QStringLiteral(WELMO_MASTERDATA_TEST_DATA "/iban.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int slucajeva = 0, ispravnih = 0;
    // Empty pieces are skipped, or the line break at the end of the file would count as a row
    // without its three columns.
    for (const QString& redak : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        // The columns are the number as typed, 1 for a valid one, and the normalised form. Empty
        // columns are kept here, so a refused number still needs both its tabs.
        const QStringList p = redak.split('\t');
        ASSERT_EQ(p.size(), 3) << redak.toStdString();
        const bool ispravan = p[1] == "1";
        EXPECT_EQ(IspravanIBAN(p[0]), ispravan) << "[" << p[0].toStdString() << "]";
        // The normalised form is compared for valid numbers only.
        if (ispravan) {
            EXPECT_EQ(NormaliziraniIBAN(p[0]), p[2]) << "[" << p[0].toStdString() << "]";
            ++ispravnih;
        }
        ++slucajeva;
    }
    // With an empty or cut-off file the loop would pass without checking much, so a minimum of
    // rows, and of valid ones among them, is required.
    EXPECT_GT(slucajeva, 800);
    EXPECT_GT(ispravnih, 400);
}

TEST_F(Subjekt, OneMainAccountAndANumberAreRequired) {
    RacuniPoslovnogSubjekta r(db());
    const QString prvi = racun("HR1210010051863000160", 1);
    const QString drugi = racun("HR1723600001101234565", 0);
    const QString vecGlavni = "Već postoji račun označen kao Glavni.\r\nSamo jedan račun može biti glavni.";
    // The check gets the entity, the account's ID, whether it is to be main, and the number. It
    // saves nothing, so the second account stays unmarked in the table and each call below starts
    // from the same two rows.
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, true, "HR1723600001101234565"), vecGlavni);
    EXPECT_EQ(r.ProvjeriRacun(ro, prvi, true, "HR1210010051863000160"), "") << "the main account itself";
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, false, "  "), "Morate upisati broj računa.");
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, false, "HR1723600001101234566"),
              "Neispravan IBAN: HR1723600001101234566\r\nProvjerite upisani broj računa.");
    // Digits and a dash without letters pass as a domestic number, with no control digits checked.
    // A letter makes the text be judged as an IBAN, and a slash brings the other message, as the
    // cases below show.
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, false, "2360000-1101234565"), "") << "not written as an IBAN";
    // Copied with the word in front or with an invisible character: the number is checked as what
    // it is; something else with letters is refused, and so is a domestic number with other signs.
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, false, "IBAN HR1723600001101234565"), "");
    // The message repeats the text as typed, with the word in front and the blanks, not the
    // normalised number.
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, false, "IBAN: HR17 2360 0001 1012 3456 6"),
              "Neispravan IBAN: IBAN: HR17 2360 0001 1012 3456 6\r\nProvjerite upisani broj računa.");
    EXPECT_EQ(
        r.ProvjeriRacun(ro, drugi, false, QString::fromUtf8("HR17\u200B23600001101234566")),
        QString::fromUtf8("Neispravan IBAN: HR17\u200B23600001101234566\r\nProvjerite upisani broj računa."));
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, false, "Zaba 1101234565"),
              "Neispravan IBAN: Zaba 1101234565\r\nProvjerite upisani broj računa.");
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, false, "2360000/1101234565"),
              "Neispravan broj računa: 2360000/1101234565\r\nUpišite IBAN (npr. HR1210010051863000160).");
    // Normalising drops the word in front, the blanks and the invisible character, and writes the
    // letters large.
    EXPECT_EQ(NormaliziraniIBAN(QString::fromUtf8("IBAN: hr17\u200B2360 0001 1012 3456 5")),
              "HR1723600001101234565");
    // Unmarking the first, then marking the second, is accepted.
    db().Execute("UPDATE Racuni SET Glavni = 0 WHERE ID = '" + prvi + "'");
    // The same object now accepts what it refused above, so it reads the marks from the table at
    // each call.
    EXPECT_EQ(r.ProvjeriRacun(ro, drugi, true, "HR1723600001101234565"), "");
    EXPECT_FALSE(r.ViseGlavnihRacuna(ro, QString()));
    // ProvjeriRacun would refuse a second main account, so this state is made by SQL.
    db().Execute("UPDATE Racuni SET Glavni = 1");
    EXPECT_TRUE(r.ViseGlavnihRacuna(ro, QString())) << "two main accounts already in the database";
}

TEST_F(Subjekt, DatedPeriodsFollowTheDateRules) {
    PeriodiPDV p(db());
    // The starting point: one closed period, then one open from 2023-01-01.
    const QString prvi = period("'2020-01-01'", "'2022-12-31'");
    period("'2023-01-01'", "NULL");
    const QString greska = "Neispravno upisan datum:\r\n\r\n";
    // Each case breaks one rule and expects the common heading followed by exactly one line. So a
    // missing start is reported alone, and a repeated start does not also bring the line about the
    // open period.
    struct {
        const char* opis;
        QDate od, doD;
        const char* redak; // empty: accepted
    } const slucajevi[] = {
        {"no start", {}, {}, "- \"Od datuma\" ne može biti prazan.\r\n"},
        {"end before start",
         {2024, 5, 1},
         {2024, 4, 1},
         "- \"Od datuma\" ne može biti veći od \"Do datuma\".\r\n"},
        {"same start as another", {2023, 1, 1}, {}, "- Upisani \"Od datuma\" već postoji.\r\n"},
        {"open after an open period", {2024, 1, 1}, {}, "- Prvo upišite \"Do datuma\" prethodne stavke.\r\n"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(p.ProvjeriPeriod(true, QString(), ro, s.od, s.doD), greska + s.redak) << s.opis;
    // Closes the period that blocked the start on 2024-01-01; the same proposal is then accepted,
    // starting the day after this end.
    db().Execute(
        "UPDATE RadneOrganizacijePravnostIPDV SET DoDatuma = '2023-12-31' WHERE OdDatuma = '2023-01-01' "
        "AND RadnaOrganizacijaID = '" +
        ro + "'");
    EXPECT_EQ(p.ProvjeriPeriod(true, QString(), ro, {2024, 1, 1}, {}), "")
        << "once the older period is closed";
    // The first argument false, with the row's ID, means an edit: the period's own start
    // 2020-01-01 is not taken for a duplicate. The earlier end leaves 2022-07-01 to 2022-12-31
    // uncovered, and that is accepted.
    EXPECT_EQ(p.ProvjeriPeriod(false, prvi, ro, {2020, 1, 1}, {2022, 6, 30}), "")
        << "editing the first period";
}

// The arguments are the record's position, counted from 1, and the number of records. Only when
// they are equal, as 3 of 3 or 1 of 1, is the warning empty.
TEST(PeriodiPDV, OnlyTheNewestPeriodIsEditedWithoutAWarning) {
    EXPECT_EQ(PeriodiPDV::UpozorenjeIzmjene(1, 3), "Pozor! Mijenjate zapis koji nije zadnji.");
    EXPECT_EQ(PeriodiPDV::UpozorenjeIzmjene(2, 3), "Pozor! Mijenjate zapis koji nije zadnji.");
    EXPECT_EQ(PeriodiPDV::UpozorenjeIzmjene(3, 3), "");
    EXPECT_EQ(PeriodiPDV::UpozorenjeIzmjene(1, 1), "");
}

} // namespace
