// The stock of goods and its rebuild from the document items, on the test database.
#include "funkcije/StanjeZaliha.h"

#include "framework/ShellHooks.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/OdbijenePromjene.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace funkcije;

namespace {

QString g(char c) {
    return QString("5a000000-0000-4000-8000-00000000000%1").arg(c);
}
QString kljuc(char c) {
    return "{" + g(c).toUpper() + "}";
}
// Entities 1, 2; units 3, 4; goods a, b; kinds: c input, d output, e neither, f both.
const char kRO1 = '1', kRO2 = '2', kPJ1 = '3', kPJ2 = '4', kA = 'a', kB = 'b';

class StanjeZaliha : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs dialogs;
    QStringList aktivnosti;

    void SetUp() override {
        framework::ShellHooks& h = framework::shellHooks();
        h.NazivRadneOrganizacije = [] { return QString("Subjekt"); };
        h.UpisiAktivnost = [this](const QString& ro, const QString& modul, const QString& forma,
                                  const QString& akcija, const QString& podatak) {
            aktivnosti << QStringList{ro, modul, forma, akcija, podatak}.join('|');
        };
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStanje; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja");
        testsupport::connOwner().Execute(
            QString(
                "INSERT INTO RadneOrganizacije (ID, Naziv) VALUES ('%1', 'RO1'), ('%2', 'RO2') "
                "ON CONFLICT DO NOTHING;"
                "INSERT INTO FakturiranjePoslovneJedinice (ID, Naziv) VALUES ('%3', 'PJ1'), ('%4', 'PJ2') "
                "ON CONFLICT DO NOTHING;"
                "INSERT INTO FakturiranjeRoba (ID, Naziv) VALUES ('%5', 'A'), ('%6', 'B') "
                "ON CONFLICT DO NOTHING;"
                "INSERT INTO FakturiranjeDokumenti (ID, Naziv, Ulazni, Izlazni) VALUES "
                "('%7', 'Primka', 1, 0), ('%8', 'Račun', 0, 1), ('%9', 'Ponuda', 0, 0), "
                "('%10', 'Međuskladišnica', 1, 1) ON CONFLICT DO NOTHING")
                .arg(g(kRO1), g(kRO2), g(kPJ1), g(kPJ2), g(kA), g(kB), g('c'), g('d'), g('e'))
                .arg(g('f')));
    }
    void TearDown() override {
        framework::shellHooks().UpisiAktivnost.reset();
        framework::shellHooks().NazivRadneOrganizacije.reset();
    }
    // One document with one item: kind, entity, unit, year, goods, quantity in, quantity out.
    void stavka(char vrsta, char ro, char pj, int godina, char roba, const char* ulaz, const char* izlaz) {
        conn.Execute(
            QString("WITH z AS (INSERT INTO FakturiranjeZaglavlja (Godina, RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, DokumentFakturiranjaID) VALUES (%1, '%2', '%3', '%4') RETURNING ID) "
                    "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaKolicina, IzlaznaKolicina) "
                    "SELECT ID, '%5', %6, %7 FROM z")
                .arg(godina)
                .arg(g(ro), g(pj), g(vrsta), g(roba), ulaz, izlaz));
    }
    // A stock row as a stale or hand-made level is: the owner's (no program user writes the levels).
    void redak(char ro, char pj, int godina, char roba, const char* ulaz, const char* izlaz,
               const char* stanje) {
        testsupport::vlasnikVeze(conn).Execute(
            QString(
                "INSERT INTO FakturiranjeStanje (Godina, RadnaOrganizacijaID, PoslovnaJedinicaID, RobaID, "
                "Ulaz, Izlaz, Stanje, UpdateTime) VALUES (%1, '%2', '%3', '%4', %5, %6, %7, "
                "'2020-01-01')")
                .arg(godina)
                .arg(g(ro), g(pj), g(roba), ulaz, izlaz, stanje));
    }
    // Every stock row as "entity unit year goods Ulaz Izlaz Stanje changed", ordered.
    QStringList retci() {
        QStringList r;
        const QString sql = "SELECT string_agg(right(RadnaOrganizacijaID::text, 1) || ' ' || "
                            "right(PoslovnaJedinicaID::text, 1) || ' ' "
                            "|| Godina || ' ' || right(RobaID::text, 1) || ' ' || Ulaz || ' ' || Izlaz || ' "
                            "' || Stanje || ' ' || "
                            "(UpdateTime > '2020-01-01')::int, ';' ORDER BY RadnaOrganizacijaID, "
                            "PoslovnaJedinicaID, Godina, RobaID) "
                            "FROM FakturiranjeStanje";
        return conn.ExecuteScalar(sql).toString().split(';', Qt::SkipEmptyParts);
    }
    void dokumenti() {
        stavka('c', kRO1, kPJ1, 2024, kA, "10", "0");
        stavka('c', kRO1, kPJ1, 2024, kA, "2.5", "NULL");
        stavka('d', kRO1, kPJ1, 2024, kA, "0", "3");
        stavka('e', kRO1, kPJ1, 2024, kA, "100", "100"); // neither kind: counts nowhere
        stavka('f', kRO1, kPJ1, 2024, kA, "1", "0.5");   // both kinds: both columns
        stavka('d', kRO1, kPJ1, 2025, kA, "7", "4");
        stavka('c', kRO2, kPJ1, 2024, kA, "7", "0");
        stavka('c', kRO1, kPJ2, 2024, kA, "5", "0");
        stavka('c', kRO1, kPJ2, 2024, kB, "9", "0");
        stavka('c', kRO1, kPJ1, 2024, kB, "1", "0");
        redak(kRO1, kPJ1, 2024, kA, "99", "89", "10.0004"); // 10.000 at 3 decimals: left alone
        redak(kRO1, kPJ2, 2024, kA, "5", "0", "5.0006");    // 5.001: rewritten
        redak(kRO1, kPJ1, 2023, kA, "3", "0", "3");         // no items any more: stays
    }
};

} // namespace

TEST_F(StanjeZaliha, RebuildOfOneGoodsItemInOneUnit) {
    dokumenti();
    ASSERT_TRUE(RobnoAzurirajStanjeZaliha(conn, kljuc(kPJ1), kljuc(kA))) << dialogs.lastText().toStdString();
    EXPECT_EQ(retci(), (QStringList{
                           "1 3 2023 a 3.0000 0.0000 3.0000 0",
                           "1 3 2024 a 99.0000 89.0000 10.0004 0",
                           "1 3 2025 a 0.0000 4.0000 -4.0000 1",
                           "1 4 2024 a 5.0000 0.0000 5.0006 0",
                           "2 3 2024 a 7.0000 0.0000 7.0000 1",
                       }));
    EXPECT_EQ(aktivnosti,
              QStringList{QString::fromUtf8("Subjekt|Robno|Ažuriranje stanja zaliha|Pokrenuto iz "
                                            "[function RobnoAzurirajStanjeZaliha]|Ažuriranje obavljeno")});
}

TEST_F(StanjeZaliha, RebuildOfEverything) {
    dokumenti();
    ASSERT_TRUE(RobnoAzurirajStanjeZaliha(conn, "", ""));
    const QStringList sve = {
        "1 3 2023 a 3.0000 0.0000 3.0000 0", "1 3 2024 a 99.0000 89.0000 10.0004 0",
        "1 3 2024 b 1.0000 0.0000 1.0000 1", "1 3 2025 a 0.0000 4.0000 -4.0000 1",
        "1 4 2024 a 5.0000 0.0000 5.0000 1", "1 4 2024 b 9.0000 0.0000 9.0000 1",
        "2 3 2024 a 7.0000 0.0000 7.0000 1",
    };
    EXPECT_EQ(retci(), sve);
    // A second rebuild finds nothing to write.
    testsupport::vlasnikVeze(conn).Execute("UPDATE FakturiranjeStanje SET UpdateTime = '2020-01-01'");
    ASSERT_TRUE(RobnoAzurirajStanjeZaliha(conn, "", ""));
    for (const QString& r : retci())
        EXPECT_TRUE(r.endsWith(" 0")) << r.toStdString();

    // The unit's stock: with a moment after the last change nothing counts.
    EXPECT_EQ(DajStanjeZaliha(conn, kljuc(kRO1), kljuc(kPJ2), kljuc(kB), 2024),
              rtl::Currency::fromRaw(90000));
    EXPECT_EQ(DajStanjeZaliha(conn, kljuc(kRO1), kljuc(kPJ2), kljuc(kB), 2024,
                              QDateTime(QDate(2019, 12, 31), QTime())),
              rtl::Currency::fromRaw(90000));
    EXPECT_EQ(DajStanjeZaliha(conn, kljuc(kRO1), kljuc(kPJ2), kljuc(kB), 2024,
                              QDateTime(QDate(2020, 1, 2), QTime())),
              rtl::Currency());
    EXPECT_EQ(DajStanjeZaliha(conn, kljuc(kRO1), kljuc(kPJ2), kljuc(kB), 2025), rtl::Currency());
    EXPECT_EQ(DajStanjeZaliha(conn, kljuc(kRO2), kljuc(kPJ2), kljuc(kB), 2024), rtl::Currency());
    EXPECT_EQ(DajStanjeZaliha(conn, kljuc(kRO1), kljuc(kPJ1), kljuc(kA), 2025),
              rtl::Currency::fromRaw(-40000));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(StanjeZaliha, AFailedRebuildChangesNothing) {
    dokumenti();
    // The row of goods b in unit 2 cannot be written: the rows before it are undone too.
    testsupport::vlasnikVeze(conn).Execute(
        QString("CREATE FUNCTION funk_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                "IF NEW.RobaID = '%1' AND NEW.PoslovnaJedinicaID = '%2' THEN RAISE EXCEPTION 'odbijeno'; "
                "END IF; RETURN NEW; END $$; CREATE TRIGGER funk_odbij BEFORE INSERT ON FakturiranjeStanje "
                "FOR EACH ROW EXECUTE FUNCTION funk_odbij()")
            .arg(g(kB), g(kPJ2)));
    const QStringList prije = retci();
    dialogs.answer(QMessageBox::Ok, "Dohvat podataka nije uspio!\r\n\r\n");
    EXPECT_FALSE(RobnoAzurirajStanjeZaliha(conn, "", ""));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(dialogs.lastText().contains("odbijeno"));
    EXPECT_EQ(retci(), prije);
    EXPECT_TRUE(aktivnosti.isEmpty());
    testsupport::vlasnikVeze(conn).Execute(
        "DROP TRIGGER funk_odbij ON FakturiranjeStanje; DROP FUNCTION funk_odbij()");
}

// The levels are the owner's: a program user writes none of them over a plain connection, nor moves
// one through the header trigger's helper; the rebuild, the owner's routine, runs only for a user
// whose rights reach the documents. A login without them (the fixed assets' clerk) is refused and
// nothing changes; given the stock module's rights he rebuilds to the hand-worked rows.
TEST_F(StanjeZaliha, TheRebuildRunsOnlyForARightThatReachesTheDocumentsAndNoUserWritesTheLevels) {
    dokumenti();
    const QString login = QStringLiteral("welmo_stanje_bez_dokumenata"), lozinka = QStringLiteral("Stanje-1");
    auto veza = testsupport::vezaNovogKorisnika(login, lozinka);
    // His rights row as the users screen writes it for a new user, then a right outside the documents.
    testsupport::connOwner().Execute(
        "SELECT UpisiPravaNovogKorisnika((SELECT uid FROM sysusers WHERE login = '" + login + "'), '" +
        login + "')");
    testsupport::dajPravoModulaKorisniku(login, QStringLiteral("Osnovna sredstva"),
                                         QStringLiteral("Izmjena"));
    const auto stanje = [&](const QString& sql) {
        try {
            veza->Execute(sql);
            return QString();
        } catch (const ado::EDatabaseError& e) {
            return e.sqlState();
        }
    };
    const QStringList prije = retci();
    const QString jedan = "'" + g(kRO1) + "', '" + g(kPJ1) + "', 2024, '" + g(kA) + "'";
    const QStringList napadi = {
        "UPDATE FakturiranjeStanje SET Stanje = 1000",
        "DELETE FROM FakturiranjeStanje",
        "INSERT INTO FakturiranjeStanje (RadnaOrganizacijaID, PoslovnaJedinicaID, Godina, RobaID, Ulaz, "
        "Izlaz, Stanje) VALUES (" +
            jedan + ", 500, 0, 500)",
        "SELECT SkladisnoPomakniStanje('" + g(kRO1) + "', '" + g(kPJ1) + "', '" + g(kA) + "', 2024, 500, 0)",
        "SELECT * FROM ObnoviStanjaZaliha(NULL, NULL, true, NULL)",
        "SELECT SpojiStanjaRobe('" + g(kA) + "', ARRAY['" + g(kB) + "']::uuid[])",
    };
    testsupport::provjeriOdbijenePromjene(*veza, napadi, {"FakturiranjeStanje"});
    dialogs.answer(QMessageBox::Ok, "Dohvat podataka nije uspio!\r\n\r\n");
    EXPECT_FALSE(RobnoAzurirajStanjeZaliha(*veza, "", ""));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(dialogs.lastText().contains(QString::fromUtf8("Nemate pravo na ažuriranje stanja zaliha")))
        << dialogs.lastText().toStdString();
    EXPECT_EQ(retci(), prije);
    EXPECT_TRUE(aktivnosti.isEmpty());

    // Given the stock module's rights (a goods clerk), the same login rebuilds the rows of
    // RebuildOfEverything, and his own writes stay refused.
    for (const char* o : {"Pristup", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(login, QString::fromUtf8("Skladišno poslovanje"),
                                             QString::fromLatin1(o));
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = login;
    p.Password = lozinka;
    veza = std::make_unique<ado::TADOConnection>();
    veza->Open(p);
    EXPECT_EQ(stanje("UPDATE FakturiranjeStanje SET Stanje = 1000"), "42501");
    ASSERT_TRUE(RobnoAzurirajStanjeZaliha(*veza, "", "")) << dialogs.lastText().toStdString();
    EXPECT_EQ(retci(), (QStringList{
                           "1 3 2023 a 3.0000 0.0000 3.0000 0",
                           "1 3 2024 a 99.0000 89.0000 10.0004 0",
                           "1 3 2024 b 1.0000 0.0000 1.0000 1",
                           "1 3 2025 a 0.0000 4.0000 -4.0000 1",
                           "1 4 2024 a 5.0000 0.0000 5.0000 1",
                           "1 4 2024 b 9.0000 0.0000 9.0000 1",
                           "2 3 2024 a 7.0000 0.0000 7.0000 1",
                       }));
}
