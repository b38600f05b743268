// The OIB check and the duplicate lookups of employees, business entities and partners.
#include "funkcije/ProvjeraOIB.h"

#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// Each fault line carries its own closing line break, so a case with two faults expects their
// plain concatenation, length first and characters second, as "12A" does.
const char* const kDuljina = "- OIB mora imati niz od 11 brojeva.\r\n";
const char* const kZnamenke = "- OIB mora sadržavati samo brojeve.\r\n";
const char* const kKontrolna = "- Neispravna kontrolna znamenka OIB-a.\r\n";

// Control digits worked out separately (ISO 7064 MOD 11,10 by hand and with a script).
TEST(ProvjeriOIB, TableOfCases) {
    // greske is the exact text expected from GreskeOIB, empty for a valid number. The control
    // digit is reported only when length and characters are right: "12345678901" gives that line
    // alone, "1234567890" only the length line. A trailing space is not trimmed but counts as an
    // eleventh character that is no digit. For 12345678903 the running product starts at 10 and
    // stands at 8 after ten digits, so the control digit is 11 - 8 = 3.
    struct Case {
        const char* oib;
        QString greske;
    } cases[] = {
        {"12345678903", ""},
        {"69435151530", ""}, // 11 - 1 = 10 becomes control digit 0
        {"00000000001", ""},
        {"99999999994", ""},
        {"11111111119", ""},
        {"12345678901", kKontrolna},
        {"12345678900", kKontrolna},
        {"69435151531", kKontrolna},
        {"1234567890", kDuljina},
        {"123456789031", kDuljina},
        {"1234567890A", QString::fromUtf8(kZnamenke)},
        {"12A", kDuljina + QString::fromUtf8(kZnamenke)},
        {"1234567890 ", QString::fromUtf8(kZnamenke)},
        {"", kDuljina},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oib);
        EXPECT_EQ(GreskeOIB(c.oib), c.greske);
        // A new recorder for each case, so its list holds just this call. With false as the second
        // argument ProvjeriOIB gives its verdict without a dialog, for faulty numbers too.
        testsupport::ScriptedDialogs dialogs;
        EXPECT_EQ(ProvjeriOIB(c.oib, false), c.greske.isEmpty());
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
}

TEST(ProvjeriOIB, MessageListsEveryFault) {
    testsupport::ScriptedDialogs dialogs;
    EXPECT_FALSE(ProvjeriOIB("12A", true));
    // ASSERT ends the test if the count differs, since the next check indexes the list.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text,
              QString::fromUtf8("Neispravan OIB:\r\n- OIB mora imati niz od 11 brojeva.\r\n"
                                "- OIB mora sadržavati samo brojeve.\r\n\r\n"
                                "Upišite ispravan OIB ili ga uklonite."));
    // Without this the dialog of the faulty number would still be listed and fail the emptiness
    // check below.
    dialogs.clear();
    EXPECT_TRUE(ProvjeriOIB("12345678903", true));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Two entities share one OIB, two employees share another and the single partner has a third. The
// expected lists of the tests rest on this layout, so a row added in SetUp can change them.
class DuplikatiOIB : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro1, ro2, ana, ivo, partner;

    // The lookups have to accept an ID in this form, braces and upper case, as well as the plain
    // text the database returns.
    QString braced(const QString& id) { return '{' + id.toUpper() + '}'; }

    void SetUp() override {
        // The employees' records are a payroll clerk's to read and write.
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Plaće"), QString::fromLatin1(o));
        // Rows left by other tests would turn up in the exact lists compared below. The positions
        // go first because they refer to employees and entities by ID.
        conn.Execute("DELETE FROM KadrovskaDjelatniciRadnaMjesta; DELETE FROM KadrovskaDjelatnici;"
                     " DELETE FROM PoslovniPartneri");
        testsupport::connOwner().Execute("DELETE FROM RadneOrganizacije");
        ro1 = testsupport::connOwner()
                  .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Naziv1, Naziv2, PorezniBroj)"
                                 " VALUES ('Alfa', 'Alfa d.o.o.', 'Zagreb', '12345678903') RETURNING ID")
                  .toString();
        ro2 = testsupport::connOwner()
                  .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, Naziv1, Naziv2, PorezniBroj)"
                                 " VALUES ('Beta', 'Beta j.d.o.o.', 'Split', '12345678903') RETURNING ID")
                  .toString();
        ana = conn.ExecuteScalar("INSERT INTO KadrovskaDjelatnici (Ime, Prezime, OIB)"
                                 " VALUES ('Ana', 'Horvat', '69435151530') RETURNING ID")
                  .toString();
        ivo = conn.ExecuteScalar("INSERT INTO KadrovskaDjelatnici (Ime, Prezime, OIB)"
                                 " VALUES ('Ivo', 'Kovač', '69435151530') RETURNING ID")
                  .toString();
        // Only Ivo gets a position, and only in ro2; Ana stays without one although she has the
        // same OIB.
        conn.Execute("INSERT INTO KadrovskaDjelatniciRadnaMjesta (DjelatnikID, RadnaOrganizacijaID, "
                     "PrimaPlacu) VALUES ('" +
                     ivo + "', '" + ro2 + "', 1)");
        partner = conn.ExecuteScalar("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, PorezniBroj)"
                                     " VALUES ('Gama', 'Osijek', '00000000001') RETURNING ID")
                      .toString();
    }
};

TEST_F(DuplikatiOIB, ListsOtherRecordsAndPassesOverTheEditedOne) {
    EXPECT_EQ(DohvatiDjelatnikeZaOIB(conn, "69435151530", ""),
              QString::fromUtf8("- Ana Horvat\r\n- Ivo Kovač\r\n"));
    // The last argument is the record being edited, which must not be reported as its own
    // duplicate. An empty one, as above, leaves nobody out.
    EXPECT_EQ(DohvatiDjelatnikeZaOIB(conn, "69435151530", braced(ana)), QString::fromUtf8("- Ivo Kovač\r\n"));
    EXPECT_EQ(DohvatiRadneOrganizacijeZaOIB(conn, "12345678903", braced(ro1)),
              "- Beta - Beta j.d.o.o. - Split\r\n");
    EXPECT_EQ(DohvatiPoslovnePartnereZaOIB(conn, "00000000001", ""), "- Gama - Osijek\r\n");
    EXPECT_EQ(DohvatiPoslovnePartnereZaOIB(conn, "00000000001", braced(partner)), "");

    // Still true with ro1 left out, because ro2 carries the same OIB. The partner below has no
    // such twin, so leaving it out gives false.
    EXPECT_TRUE(PostojiRadnaOrganizacijaSOIB(conn, "12345678903", braced(ro1)));
    EXPECT_FALSE(PostojiRadnaOrganizacijaSOIB(conn, "99999999994", ""));
    EXPECT_TRUE(PostojiPoslovniPartnerSOIB(conn, "00000000001", ""));
    EXPECT_FALSE(PostojiPoslovniPartnerSOIB(conn, "00000000001", braced(partner)));
}

TEST_F(DuplikatiOIB, EmployeeCountsOnlyWithAPositionInTheEntity) {
    EXPECT_TRUE(PostojiDjelatnikSOIB(conn, braced(ro2), "69435151530", ""));
    // Leaving Ana out changes nothing, as Ivo's position in ro2 still counts. Leaving Ivo out
    // gives false: Ana has the OIB but no position there.
    EXPECT_TRUE(PostojiDjelatnikSOIB(conn, braced(ro2), "69435151530", braced(ana)));
    EXPECT_FALSE(PostojiDjelatnikSOIB(conn, braced(ro2), "69435151530", braced(ivo)));
    EXPECT_FALSE(PostojiDjelatnikSOIB(conn, braced(ro1), "69435151530", ""));
}

TEST_F(DuplikatiOIB, DatabaseErrorIsShownWithTheRoutinesSentence) {
    testsupport::ScriptedDialogs dialogs;
    // Renaming the table makes both lookups fail with a real database error.
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE PoslovniPartneri RENAME TO PoslovniPartneriPrivremeno");
    const QString lista = DohvatiPoslovnePartnereZaOIB(conn, "00000000001", "");
    const bool postoji = PostojiPoslovniPartnerSOIB(conn, "00000000001", "");
    // The name is restored before the checks: a failed ASSERT leaves the test at once and would
    // leave the table renamed for the tests that follow.
    testsupport::vlasnikVeze(conn).Execute(
        "ALTER TABLE PoslovniPartneriPrivremeno RENAME TO PoslovniPartneri");
    // On an error the results equal those for "no duplicate"; only the dialog tells the two apart.
    EXPECT_EQ(lista, "");
    EXPECT_FALSE(postoji);
    ASSERT_EQ(dialogs.shown().size(), 2);
    // Just the opening sentence is compared, and it differs between the two functions, so each
    // call is seen to report its own failure.
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QString::fromUtf8("Greška pri traženju poslovnog partnera za OIB.\r\n")));
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(
        QString::fromUtf8("Greška pri traženju poslovnog partnera po OIB-u.\r\n")));
}

} // namespace
