// The rows each user keeps for himself, as two clerks made on the users screen meet them over
// their own plain logins: each reads every user's settings, his till's settings, the numbers held
// and the workstations as before, and writes only his own; the administrator (the owner) still
// writes anyone's.
#include "admin/AdministracijaKorisnika.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace admin;

namespace {

const QString kLozinka = QStringLiteral("Lozinka.7");

QString stanjeNaredbe(ado::TADOConnection& c, const QString& sql, int* redaka = nullptr) {
    try {
        const int n = c.Execute(sql);
        if (redaka)
            *redaka = n;
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

class RedciKorisnika : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::connOwner().Execute("INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1) "
                                         "ON CONFLICT (Naziv) DO NOTHING");
        const QString pid = QString::number(QCoreApplication::applicationPid());
        for (const QString& ime : {"redci_ana_" + pid, "redci_ivo_" + pid}) {
            AdministracijaKorisnika a(testsupport::connOwner());
            const int uid = a.DodajKorisnika(ime, kLozinka);
            // Any module's access: the rows every user's own work keeps are his to write.
            a.PostaviPravoModula(uid, QStringLiteral("Prodaja"), QStringLiteral("Pristup"), true);
            korisnici().push_back({ime, uid});
        }
    }
    struct Korisnik {
        QString ime;
        int uid;
    };
    static void TearDownTestSuite() {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        for (const Korisnik& k : korisnici()) {
            su.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '" + k.ime +
                       "'");
            try {
                su.Execute("DROP ROLE IF EXISTS " + k.ime);
            } catch (const ado::EDatabaseError&) {
                // Still named by a grant of another database: the cluster's end takes it.
            }
        }
    }
    static std::vector<Korisnik>& korisnici() {
        static std::vector<Korisnik> k;
        return k;
    }
    static std::unique_ptr<ado::TADOConnection> kao(const Korisnik& k) {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = k.ime;
        p.Password = kLozinka;
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    }
    static QString vrijednost(const QString& sql) {
        return testsupport::connOwner().ExecuteScalar(sql).toString();
    }
};

} // namespace

// Ana's settings row and her till's settings row (both made for her by the users screen): Ivo
// reads them but neither changes, moves, deletes nor adds one in her name; his own he writes.
TEST_F(RedciKorisnika, ASettingsRowIsWrittenByItsOwnUserOnly) {
    const Korisnik& ana = korisnici()[0];
    const Korisnik& ivo = korisnici()[1];
    auto veza = kao(ivo);
    const struct {
        const char* tablica;
        const char* stupac;
    } tablice[] = {{"Postavke", "Moduli"}, {"POSBlagajnaPostavke", "KnjizenjeGodina"}};
    for (const auto& tb : tablice) {
        const QString t = QString::fromLatin1(tb.tablica);
        const QString stupac = QString::fromLatin1(tb.stupac);
        SCOPED_TRACE(t.toStdString());
        const QString njezin = " WHERE UserID = " + QString::number(ana.uid);
        const QString njegov = " WHERE UserID = " + QString::number(ivo.uid);
        ASSERT_EQ(vrijednost("SELECT count(*) FROM " + t + njezin), "1");
        ASSERT_EQ(vrijednost("SELECT count(*) FROM " + t + njegov), "1");
        const QString redak = "SELECT concat_ws('|', ID, " + stupac + ") FROM " + t;
        const QString prije = vrijednost(redak + njezin);
        EXPECT_EQ(veza->ExecuteScalar("SELECT count(*) FROM " + t + njezin).toString(), "1")
            << "read as before";

        const struct {
            QString sql;
            const char* stanje;
            int redaka;
        } slucajevi[] = {
            {"UPDATE " + t + " SET " + stupac + " = '1999'" + njezin, "", 0},
            {"UPDATE " + t + " SET UserID = " + QString::number(ivo.uid) + njezin, "", 0},
            {"DELETE FROM " + t + njezin, "", 0},
            {"INSERT INTO " + t + " (UserID, " + stupac + ") VALUES (" + QString::number(ana.uid) +
                 ", '1999')",
             "42501", -1},
            {"UPDATE " + t + " SET UserID = " + QString::number(ana.uid) + njegov, "42501", -1},
            {"UPDATE " + t + " SET " + stupac + " = '2031'" + njegov, "", 1},
        };
        for (const auto& c : slucajevi) {
            int redaka = -1;
            EXPECT_EQ(stanjeNaredbe(*veza, c.sql, &redaka), QString::fromLatin1(c.stanje))
                << c.sql.toStdString();
            EXPECT_EQ(redaka, c.redaka) << c.sql.toStdString();
        }
        EXPECT_EQ(vrijednost(redak + njezin), prije);
        EXPECT_EQ(vrijednost("SELECT count(*) FROM " + t + njezin), "1");
        EXPECT_EQ(vrijednost("SELECT " + stupac + " FROM " + t + njegov), "2031");
        // The administrator writes anyone's row.
        EXPECT_EQ(testsupport::connOwner().Execute("UPDATE " + t + " SET " + stupac + " = '2030'" + njezin),
                  1);
    }
}

// A workstation Ana registered is hers: Ivo sees it, cannot change or delete it, and one he
// registers in her name is his (the server signs it).
TEST_F(RedciKorisnika, AWorkstationRowIsWrittenByTheLoginThatRegisteredIt) {
    const Korisnik& ana = korisnici()[0];
    const Korisnik& ivo = korisnici()[1];
    auto njezina = kao(ana);
    auto njegova = kao(ivo);
    const QString naziv = "RDP-" + ana.ime;
    njezina->Execute("INSERT INTO RemoteDesktopKlijenti (Naziv) VALUES ('" + naziv + "')");
    const QString gdje = " WHERE Naziv = '" + naziv + "'";
    EXPECT_EQ(vrijednost("SELECT InsertUser FROM RemoteDesktopKlijenti" + gdje), ana.ime);
    EXPECT_EQ(njegova->ExecuteScalar("SELECT count(*) FROM RemoteDesktopKlijenti" + gdje).toString(), "1");
    EXPECT_EQ(njegova->Execute("UPDATE RemoteDesktopKlijenti SET UvidUOstalePoslovneJedinice = 1" + gdje), 0);
    EXPECT_EQ(njegova->Execute("DELETE FROM RemoteDesktopKlijenti" + gdje), 0);
    EXPECT_EQ(vrijednost("SELECT count(*) FROM RemoteDesktopKlijenti" + gdje +
                         " AND UvidUOstalePoslovneJedinice IS NULL"),
              "1");

    njegova->Execute("INSERT INTO RemoteDesktopKlijenti (Naziv, InsertUser) VALUES ('" + naziv + "-2', '" +
                     ana.ime + "')");
    EXPECT_EQ(vrijednost("SELECT InsertUser FROM RemoteDesktopKlijenti WHERE Naziv = '" + naziv + "-2'"),
              ivo.ime);
    EXPECT_EQ(njezina->Execute("DELETE FROM RemoteDesktopKlijenti WHERE Naziv = '" + naziv + "-2'"), 0);
    EXPECT_EQ(njezina->Execute("UPDATE RemoteDesktopKlijenti SET UvidUOstalePoslovneJedinice = 1" + gdje), 1);

    // The list is the administration's: given the right of its window, Ivo changes and deletes
    // Ana's workstation too.
    testsupport::dajOpcePravoKorisniku(ivo.ime, QStringLiteral("RadneOrganizacije"));
    auto administrator = kao(ivo);
    EXPECT_EQ(
        administrator->Execute("UPDATE RemoteDesktopKlijenti SET UvidUOstalePoslovneJedinice = 0" + gdje), 1);
    EXPECT_EQ(administrator->Execute("DELETE FROM RemoteDesktopKlijenti" + gdje), 1);
    EXPECT_EQ(vrijednost("SELECT count(*) FROM RemoteDesktopKlijenti" + gdje), "0");
}

// A number Ana's connection holds while she enters a document: Ivo's connection neither rewrites,
// gives up nor takes it in her connection's name; once her connection is gone, his next request
// of the counter gives it up and hands the number out again.
TEST_F(RedciKorisnika, ANumberHeldIsWrittenByItsConnectionOnly) {
    const Korisnik& ana = korisnici()[0];
    const Korisnik& ivo = korisnici()[1];
    auto njezina = kao(ana);
    auto njegova = kao(ivo);
    const QString kljuc = "redci-" + ana.ime;
    const QString upit = "SELECT 7";
    const QString zahtjev = "SELECT FunkcijeSljedeciBroj('" + kljuc + "', '" + upit + "')";
    EXPECT_EQ(njezina->ExecuteScalar(zahtjev).toString(), "7");
    const QString pid = njezina->ExecuteScalar("SELECT pg_backend_pid()").toString();
    const QString gdje = " WHERE Kljuc = '" + kljuc + "'";
    int redaka = -1;
    EXPECT_EQ(stanjeNaredbe(*njegova, "UPDATE FunkcijeRezervacijeBrojeva SET Broj = 1" + gdje, &redaka), "");
    EXPECT_EQ(redaka, 0);
    EXPECT_EQ(stanjeNaredbe(*njegova, "DELETE FROM FunkcijeRezervacijeBrojeva" + gdje, &redaka), "");
    EXPECT_EQ(redaka, 0);
    EXPECT_EQ(stanjeNaredbe(*njegova, "INSERT INTO FunkcijeRezervacijeBrojeva (Kljuc, Broj, Pid) VALUES ('" +
                                          kljuc + "', 8, " + pid + ")"),
              "42501");
    EXPECT_EQ(
        vrijednost("SELECT concat_ws('|', count(*), max(Broj), max(Pid)) FROM FunkcijeRezervacijeBrojeva" +
                   gdje),
        "1|7|" + pid);
    // While hers is held, his request gets the next number.
    EXPECT_EQ(njegova->ExecuteScalar(zahtjev).toString(), "8");

    njezina.reset();
    for (int i = 0; i < 100 && vrijednost("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid) != "0";
         ++i)
        QThread::msleep(50);
    EXPECT_EQ(njegova->ExecuteScalar(zahtjev).toString(), "7");
    EXPECT_EQ(vrijednost("SELECT count(*) FROM FunkcijeRezervacijeBrojeva" + gdje), "1");
}
