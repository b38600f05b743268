// Purchase-price costing, first in first out, on the test database; many connections at once.
#include "funkcije/NabavnaCijena.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace funkcije;

namespace {

class NabavnaCijena : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QString ro, pj, primka, otpremnica, roba, usluga;

    QString id(const QString& sql) { return "{" + conn.ExecuteScalar(sql).toString().toUpper() + "}"; }

    // The entities are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return "{" + testsupport::connOwner().ExecuteScalar(sql).toString().toUpper() + "}";
    }
    static QString g(const QString& id) { return "'" + id.mid(1, 36) + "'"; }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeNabavnaCijena; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Skladište') RETURNING ID");
        primka = id("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primka', 1) RETURNING ID");
        otpremnica =
            id("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Otpremnica', 1) RETURNING ID");
        roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Vijak') RETURNING ID");
        usluga = id("INSERT INTO FakturiranjeRoba (Naziv, Usluga) VALUES ('Montaža', 1) RETURNING ID");
    }
    QString zaglavlje(const QString& dok, const QString& datum, int broj) {
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, "
                  "Datum, Broj) VALUES (" +
                  g(ro) + ", " + g(pj) + ", " + g(dok) + ", '" + datum + "', " + QString::number(broj) +
                  ") RETURNING ID");
    }
    QString ulaz(const QString& datum, int broj, const QString& kolicina, const QString& cijena,
                 const QString& r = {}) {
        return id("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, RedniBroj, UlaznaKolicina, "
                  "UlaznaNabavnaCijena, StanjeNabavno) VALUES (" +
                  g(zaglavlje(primka, datum, broj)) + ", " + g(r.isEmpty() ? roba : r) + ", 1, " + kolicina +
                  ", " + cijena + ", " + kolicina + ") RETURNING ID");
    }
    int brojIzlaza = 0; // each delivery note its own number, in the order written
    QString izlaz(const QString& kolicina, const QString& r = {}) {
        return id(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, RedniBroj, IzlaznaKolicina) VALUES (" +
            g(zaglavlje(otpremnica, "2025-02-01", ++brojIzlaza)) + ", " + g(r.isEmpty() ? roba : r) +
            ", 1, " + kolicina + ") RETURNING ID");
    }
    QString red(const QString& stavka) {
        return conn
            .ExecuteScalar(
                "SELECT ISNULL(StanjeNabavno::text, '-') || '|' || ISNULL(IzlaznaNabavnaCijena::text, '-') "
                "|| '|' || ISNULL(IzlaznaNabavnaCijenaIznos::text, '-') FROM FakturiranjeStavke WHERE ID = " +
                g(stavka))
            .toString();
    }
    QString zapisi(const QString& izlazID) {
        return conn
            .ExecuteScalar("SELECT string_agg(Kolicina::float8 || '@' || NabavnaCijena::float8, ',' ORDER BY "
                           "NabavnaCijena) FROM "
                           "FakturiranjeNabavnaCijena WHERE FakturiranjeIzlazID = " +
                           g(izlazID))
            .toString();
    }
};

} // namespace

TEST_F(NabavnaCijena, OldestReceiptsAreConsumedFirst) {
    const QString u2 = ulaz("2025-01-20", 2, "10", "3");
    const QString u1 = ulaz("2025-01-10", 7, "10", "2");
    const QString i1 = izlaz("15");
    EXPECT_NEAR(RobnoObradiNabavnuCijenu(conn, ro, i1, roba, pj, 15), 35.0 / 15.0, 1e-12);
    EXPECT_EQ(red(u1), "0.0000|-|-");
    EXPECT_EQ(red(u2), "5.0000|-|-");
    EXPECT_EQ(red(i1), "0.0000|2.3300|34.9500"); // nothing left uncovered; 15 x 2,33
    EXPECT_EQ(zapisi(i1), "10@2,5@3");

    // The next issue takes the rest and more: the uncovered part stays on the issue line.
    const QString i2 = izlaz("25");
    EXPECT_DOUBLE_EQ(RobnoObradiNabavnuCijenu(conn, ro, i2, roba, pj, 25), 3);
    EXPECT_EQ(red(u2), "0.0000|-|-");
    EXPECT_EQ(red(i2), "20.0000|3.0000|75.0000");
    EXPECT_EQ(zapisi(i2), "5@3");

    // Nothing in stock: nothing is written.
    const QString i3 = izlaz("1");
    EXPECT_EQ(RobnoObradiNabavnuCijenu(conn, ro, i3, roba, pj, 1), 0);
    EXPECT_EQ(red(i3), "-|-|-");
    EXPECT_EQ(zapisi(i3), "");
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
}

TEST_F(NabavnaCijena, ReceiptsOfTwentyFiveAgainstTwoLines) {
    const QString u1 = ulaz("2025-01-10", 1, "10", "2");
    const QString u2 = ulaz("2025-01-20", 2, "10", "3");
    const QString i = izlaz("25");
    EXPECT_DOUBLE_EQ(RobnoObradiNabavnuCijenu(conn, ro, i, roba, pj, 25), 2.5);
    EXPECT_EQ(red(u1), "0.0000|-|-");
    EXPECT_EQ(red(u2), "0.0000|-|-");
    EXPECT_EQ(red(i), "5.0000|2.5000|62.5000");
}

TEST_F(NabavnaCijena, FreeReceiptsServicesAndTheEntitySwitch) {
    const QString u = ulaz("2025-01-10", 1, "4", "0");
    const QString i = izlaz("3");
    EXPECT_NEAR(RobnoObradiNabavnuCijenu(conn, ro, i, roba, pj, 3), 0.0001, 1e-15);
    EXPECT_EQ(red(u), "1.0000|-|-");
    EXPECT_EQ(zapisi(i), "3@0.0001");
    EXPECT_EQ(red(i), "0.0000|0.0000|0.0000"); // rounded to 2 decimals

    ulaz("2025-01-10", 2, "2", "12.5", usluga);
    const QString s = izlaz("2", usluga);
    EXPECT_DOUBLE_EQ(RobnoObradiNabavnuCijenu(conn, ro, s, usluga, pj, 2), 12.5);
    EXPECT_EQ(red(s), "0.0000|0.0000|0.0000");
    EXPECT_EQ(zapisi(s), "2@12.5");

    ASSERT_TRUE(RobnoObrisiNabavnuCijenu(conn, ro, i)) << dialogs.lastText().toStdString();
    EXPECT_EQ(zapisi(i), "");
    EXPECT_EQ(zapisi(s), "2@12.5");
    EXPECT_EQ(red(u), "1.0000|-|-"); // the rest is not given back

    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET RobnoNeObradjujNabavnuCijenuAutomatski = 1 WHERE ID = " + g(ro));
    const QString j = izlaz("1");
    EXPECT_EQ(RobnoObradiNabavnuCijenu(conn, ro, j, roba, pj, 1), 0);
    EXPECT_EQ(red(u), "1.0000|-|-");
    EXPECT_FALSE(RobnoObrisiNabavnuCijenu(conn, ro, ""));
    EXPECT_EQ(zapisi(s), "2@12.5");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(NabavnaCijena, ManyWorkstationsNeverConsumeOneRestTwice) {
    ulaz("2025-01-10", 1, "10", "2");
    ulaz("2025-01-20", 2, "15", "4");
    constexpr int n = 20;
    std::vector<QString> izlazi;
    for (int i = 0; i < n; ++i)
        izlazi.push_back(izlaz("1"));
    std::vector<std::thread> niti;
    std::vector<double> cijene(n);
    for (int i = 0; i < n; ++i)
        niti.emplace_back([&, i] {
            auto c = testsupport::newConnection();
            cijene[i] = RobnoObradiNabavnuCijenu(*c, ro, izlazi[i], roba, pj, 1);
        });
    for (auto& t : niti)
        t.join();
    // 20 single pieces: 10 at 2,00 and 10 at 4,00, whatever the order of the workstations.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(StanjeNabavno::text, ',' ORDER BY UlaznaNabavnaCijena) FROM "
                           "FakturiranjeStavke WHERE UlaznaKolicina IS NOT NULL")
            .toString(),
        "0.0000,5.0000");
    EXPECT_EQ(conn.ExecuteScalar("SELECT SUM(Kolicina)::float8 || '|' || SUM(Kolicina * "
                                 "NabavnaCijena)::float8 || '|' || COUNT(*) "
                                 "FROM FakturiranjeNabavnaCijena")
                  .toString(),
              "20|60|20");
    double zbroj = 0;
    for (double c : cijene)
        zbroj += c;
    EXPECT_DOUBLE_EQ(zbroj, 60);
}

// The costing records are the owner's: a login without rights, over a plain connection, neither
// writes them nor records a slice of a receipt line he did not write, and the routine that removes
// a line's records leaves those of a line he did not write; the clerk's costing and removal go on.
// By hand: a receipt of 10 at 2,00, an issue of 4 costed 4 x 2,00, so the receipt keeps 6.
TEST_F(NabavnaCijena, NoUserWritesTheRecordsOtherThanThroughTheCosting) {
    const QString u = ulaz("2025-01-10", 1, "10", "2");
    const QString i = izlaz("4");
    EXPECT_DOUBLE_EQ(RobnoObradiNabavnuCijenu(conn, ro, i, roba, pj, 4), 2);
    EXPECT_EQ(zapisi(i), "4@2");
    EXPECT_EQ(red(u), "6.0000|-|-");

    const QString login = QStringLiteral("welmo_nabavna_bez_prava"), lozinka = QStringLiteral("Nabavna-1");
    auto veza = testsupport::vezaNovogKorisnika(login, lozinka);
    const QStringList napadi = {
        "UPDATE FakturiranjeNabavnaCijena SET Kolicina = 0",
        "DELETE FROM FakturiranjeNabavnaCijena",
        "INSERT INTO FakturiranjeNabavnaCijena (RobaID, FakturiranjeIzlazID, FakturiranjeUlazID, "
        "NabavnaCijena, "
        "Kolicina) VALUES (" +
            g(roba) + ", " + g(i) + ", " + g(u) + ", 2, 100)",
        "SELECT ZapisiNabavniUdio(" + g(i) + ", " + g(u) + ", 2, 100)",
    };
    testsupport::provjeriOdbijenePromjene(*veza, napadi, {"FakturiranjeNabavnaCijena"});
    EXPECT_EQ(
        veza->ExecuteScalar("SELECT ObrisiNabavneUdjele(ARRAY[" + g(i) + ", " + g(u) + "]::uuid[])").toInt(),
        0);
    EXPECT_EQ(zapisi(i), "4@2");
    EXPECT_EQ(red(u), "6.0000|-|-");

    // The clerk, who may change the issue line, removes its records (the rest not given back).
    ASSERT_TRUE(RobnoObrisiNabavnuCijenu(conn, ro, i)) << dialogs.lastText().toStdString();
    EXPECT_EQ(zapisi(i), "");
    EXPECT_EQ(red(u), "6.0000|-|-");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}
