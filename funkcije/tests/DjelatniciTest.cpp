// Employees' identifiers and the facsimile on documents; receipt template placeholders and
// the storno check, on the test database.
#include "funkcije/Djelatnici.h"
#include "funkcije/POSRacuniKonstante.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

class Djelatnici : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;

    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }
    static QString g(const QString& id) { return "'" + id.mid(1, 36) + "'"; }
    QString djelatnik(const QString& ident, const QString& magnetni, int neaktivan) {
        return id("INSERT INTO FakturiranjeDjelatnici (Naziv, Identifikator, IdentifikatorMagnetni, "
                  "NijeAktivan) VALUES "
                  "('D', " +
                  ident + ", " + magnetni + ", " + QString::number(neaktivan) + ") RETURNING ID");
    }
};

} // namespace

TEST_F(Djelatnici, CardIdentifiers) {
    conn.Execute("DELETE FROM FakturiranjeDjelatnici");
    const QString a = djelatnik("'111'", "'M1'", 0);
    const QString b = djelatnik("'111'", "''", 0);
    djelatnik("'222'", "''", 1);
    djelatnik("'222'", "''", 1);
    const QString c = djelatnik("''", "'M2'", 0);
    djelatnik("''", "NULL", 0);
    EXPECT_EQ(BrojDuplihIdentifikatoraDjelatnika(conn, false), 1);
    EXPECT_EQ(BrojDuplihIdentifikatoraDjelatnika(conn, true), 0);
    EXPECT_TRUE(PostojiDjelatnik(conn, a));
    EXPECT_FALSE(PostojiDjelatnik(conn, ""));
    EXPECT_FALSE(PostojiDjelatnik(conn, "{0D0D0D0D-0000-4000-8000-000000000001}"));

    EXPECT_TRUE(IdentifikatorDjelatnikaZauzet(conn, a, "111", false)); // b holds it too
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, a, "M1", true));  // his own
    EXPECT_TRUE(IdentifikatorDjelatnikaZauzet(conn, c, "M1", true));
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, c, "222", false)); // only inactive ones hold it
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, c, "", false));
    EXPECT_TRUE(IdentifikatorDjelatnikaZauzet(conn, "", "111", false)); // without an ID: more than one
    EXPECT_FALSE(IdentifikatorDjelatnikaZauzet(conn, "", "M1", true));
    Q_UNUSED(b);
}

TEST_F(Djelatnici, FacsimileOnADocument) {
    conn.Execute(
        "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja; DELETE FROM StatusiKnjizenja");
    const QString a = djelatnik("NULL", "NULL", 0), b = djelatnik("NULL", "NULL", 0);
    const QString z = id("INSERT INTO FakturiranjeZaglavlja (Broj) VALUES (1) RETURNING ID");
    EXPECT_FALSE(PostaviFaksimilNaDokumentu(conn, true, z, a)); // no "Z" status in the code table
    const QString zak =
        id("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('Z', 'Zaključen dokument') RETURNING ID");
    auto stanje = [&] {
        return conn
            .ExecuteScalar("SELECT ISNULL(Faksimil_Ispisi::text, '-') || '|' || (Faksimil_DatumUkljucenja IS "
                           "NOT NULL)::text "
                           "|| '|' || ISNULL(upper(Faksimil_DjelatnikID::text), '-') FROM "
                           "FakturiranjeZaglavlja WHERE ID = " +
                           g(z))
            .toString();
    };
    ASSERT_TRUE(PostaviFaksimilNaDokumentu(conn, true, z, a));
    EXPECT_EQ(stanje(), "1|true|" + a.mid(1, 36));
    EXPECT_TRUE(PostaviFaksimilNaDokumentu(conn, false, z, b)); // another employee: nothing changes
    EXPECT_EQ(stanje(), "1|true|" + a.mid(1, 36));
    conn.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " + g(zak));
    EXPECT_TRUE(PostaviFaksimilNaDokumentu(conn, false, z, a)); // closed: nothing changes
    EXPECT_EQ(stanje(), "1|true|" + a.mid(1, 36));
    conn.Execute("UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL");
    EXPECT_TRUE(PostaviFaksimilNaDokumentu(conn, false, z, a));
    EXPECT_EQ(stanje(), "-|false|-");
    EXPECT_FALSE(PostaviFaksimilNaDokumentu(conn, true, "", a));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    const QString pomoc = DohvatiPomocZaFaksimil();
    EXPECT_EQ(pomoc.size(), 711);
    EXPECT_TRUE(pomoc.startsWith(QString::fromUtf8("Rad s faksimilom (slika pečata i potpisa):\r\n---")));
    EXPECT_TRUE(pomoc.endsWith("   -> Isključi ispis faksimila na dokumentu"));
}

TEST(POSRacuniKonstante, PlaceholdersOfTemplates) {
    const struct {
        QString predlozak, naziv;
        QString rNaziv;
        int pocetak, duljina;
    } slucajevi[] = {
        {"x #Roba#[30] y", "#Roba#", "#Roba#[30]", 1, 30},
        {"#RO_Naziv#[5,20]", "#RO_Naziv#", "#RO_Naziv#[5,20]", 5, 20},
        {"#Roba#", "#Roba#", "#Roba#", 1, 40},
        {"#Roba#[x]", "#Roba#", "#Roba#[x]", 1, 40},
        {"#Roba#[a,7]", "#Roba#", "#Roba#[a,7]", 1, 7},
        {"#Roba#[3,b]", "#Roba#", "#Roba#[3,b]", 3, 40},
        {"#Roba#[12", "#Roba#", "#Roba#", 1, 40},
        {"#Roba# i #Roba#[8]", "#Roba#", "#Roba#[8]", 1, 8},
        {"#Roba#[8] i #Roba#[9]", "#Roba#", "#Roba#[8]", 1, 8},
    };
    for (const auto& s : slucajevi) {
        const auto r = POSRacuniParsirajKonstantu(s.predlozak, s.naziv, 40);
        EXPECT_EQ(r.Naziv, s.rNaziv) << s.predlozak.toStdString();
        EXPECT_EQ(r.Pocetak, s.pocetak) << s.predlozak.toStdString();
        EXPECT_EQ(r.Duljina, s.duljina) << s.predlozak.toStdString();
    }
}

TEST_F(Djelatnici, CancelledReceipts) {
    const QString a = id("INSERT INTO POSBlagajnaZaglavlja (Broj) VALUES (1) RETURNING ID");
    const QString b = id("INSERT INTO POSBlagajnaZaglavlja (Broj) VALUES (2) RETURNING ID");
    conn.Execute("INSERT INTO POSBlagajnaZaglavlja (Broj, StorniranoZaglavljeID) VALUES (3, " + g(a) +
                 "), (4, " + g(a) + ")");
    EXPECT_TRUE(POSRacunStorniran(conn, a)); // cancelled twice still counts
    EXPECT_FALSE(POSRacunStorniran(conn, b));
    EXPECT_FALSE(POSRacunStorniran(conn, "nije GUID"));
}
