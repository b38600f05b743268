// Users made on the users screen: a plain login made through KreirajKorisnika with its rights
// and settings rows; the user logs in, reads the rights it was given and nothing of the
// withheld credentials; deleting refuses "dbo" and a user who is connected.
#include "admin/AdministracijaKorisnika.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QDate>
#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>

using namespace admin;

namespace {

QString identAdministracijaKorisnika(const QString& s) {
    return '"' + QString(s).replace('"', "\"\"") + '"';
}

class Korisnici : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testsupport::haveTestCluster())
            GTEST_SKIP() << "no test cluster";
        ime = "welmo_test_blagajnica_" + QString::number(QCoreApplication::applicationPid());
        odbaci(ime);
        odbaci(ime + "]'x");
        conn().Execute("INSERT INTO Moduli (Naziv, RedniBroj) VALUES ('Prodaja', 1), ('POS blagajna', 2) "
                       "ON CONFLICT (Naziv) DO NOTHING");
    }
    void TearDown() override {
        if (!testsupport::haveTestCluster())
            return;
        korisnik_.reset();
        odbaci(ime);
        odbaci(ime + "]'x");
    }
    static void odbaci(const QString& uloga) {
        ado::TADOConnection su;
        su.Open(testsupport::superuserParams());
        su.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = '" +
                   QString(uloga).replace('\'', "''") + "'");
        su.Execute("DROP ROLE IF EXISTS " + identAdministracijaKorisnika(uloga));
    }
    static ado::TADOConnection& conn() { return testsupport::connOwner(); }

    // The user's own connection, as the program logs in.
    ado::TADOConnection& korisnik() {
        if (!korisnik_) {
            ado::ConnectionParams p = testsupport::suiteParams();
            p.User = ime;
            p.Password = "Lozinka.1";
            korisnik_ = std::make_unique<ado::TADOConnection>();
            korisnik_->Open(p);
        }
        return *korisnik_;
    }

    QString ime;
    std::unique_ptr<ado::TADOConnection> korisnik_;
};

int broj(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toInt();
}

} // namespace

TEST_F(Korisnici, NewUserIsAPlainLoginWithAllRowsAndNoRights) {
    AdministracijaKorisnika a(conn());
    const int uid = a.DodajKorisnika(ime, "Lozinka.1");
    ASSERT_GT(uid, 1);
    const QString u = QString::number(uid);
    EXPECT_EQ(conn().ExecuteScalar("SELECT UserNAME FROM Prava WHERE UserID = " + u).toString(), ime);
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM PravaModuli WHERE UserID = " + u),
              broj(conn(), "SELECT count(*) FROM Moduli"));
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM PravaModuli WHERE UserID = " + u +
                               " AND (Pristup + Dodavanje + Izmjena + Brisanje + Pregled) > 0"),
              0);
    for (const QString& t : TablicePostavkiKorisnika()) {
        if (conn().ExecuteScalar("SELECT to_regclass('" + t.toLower() + "')").isNull())
            continue;
        EXPECT_EQ(broj(conn(), "SELECT count(*) FROM " + t + " WHERE UserID = " + u), 1) << t.toStdString();
    }
    EXPECT_EQ(conn()
                  .ExecuteScalar("SELECT format('%s %s %s', rolsuper::int, rolcreaterole::int, "
                                 "rolcreatedb::int) FROM pg_roles "
                                 "WHERE rolname = '" +
                                 ime + "'")
                  .toString(),
              "0 0 0");

    // Made again: refused, nothing doubled.
    try {
        a.DodajKorisnika(ime, "Druga.2");
        FAIL() << "a second user of the same name";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Korisnik '" + ime + "' već postoji u bazi i ima login na serveru!");
    }
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM Prava WHERE UserID = " + u), 1);
}

// A new user's password never leaves the program: the statements carry its SCRAM verifier only,
// and the user logs in with the password.
TEST_F(Korisnici, NewUsersPasswordGoesToTheServerOnlyAsItsVerifier) {
    QStringList naredbe;
    conn().OnWillExecute = [&naredbe](const QString& sql) { naredbe << sql; };
    const int uid = AdministracijaKorisnika(conn()).DodajKorisnika(ime, "Lozinka.1");
    conn().OnWillExecute = nullptr;
    ASSERT_GT(uid, 1);
    EXPECT_FALSE(naredbe.join('\n').contains("Lozinka.1"));
    const QStringList kreiranje = naredbe.filter("KreirajKorisnika");
    ASSERT_EQ(kreiranje.size(), 1) << naredbe.join('\n').toStdString();
    EXPECT_TRUE(kreiranje[0].contains("'SCRAM-SHA-256$4096:")) << kreiranje[0].toStdString();
    EXPECT_EQ(korisnik().ExecuteScalar("SELECT session_user").toString(), ime);
}

// A changed password goes the same way as a new one: the statements carry its verifier only,
// and the user then logs in with the new password, no longer with the old.
TEST_F(Korisnici, ChangedPasswordGoesToTheServerOnlyAsItsVerifier) {
    AdministracijaKorisnika a(conn());
    ASSERT_GT(a.DodajKorisnika(ime, "Lozinka.1"), 1);
    QStringList naredbe;
    conn().OnWillExecute = [&naredbe](const QString& sql) { naredbe << sql; };
    a.PromijeniLozinku(ime, "Promijenjena.2");
    conn().OnWillExecute = nullptr;
    EXPECT_FALSE(naredbe.join('\n').contains("Promijenjena.2")) << naredbe.join('\n').toStdString();
    const QStringList promjena = naredbe.filter("promijenilozinkukorisnika");
    ASSERT_EQ(promjena.size(), 1) << naredbe.join('\n').toStdString();
    EXPECT_TRUE(promjena[0].contains("'SCRAM-SHA-256$4096:")) << promjena[0].toStdString();
    const auto prijava = [this](const QString& lozinka) {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = ime;
        p.Password = lozinka;
        ado::TADOConnection c;
        c.Open(p);
        return c.ExecuteScalar("SELECT session_user").toString();
    };
    EXPECT_EQ(prijava("Promijenjena.2"), ime);
    EXPECT_ANY_THROW(prijava("Lozinka.1"));
}

// The identification of the additional status control leaves the program only as its salted
// digest, bound; the server keeps that digest and checks the typed text against it; a password
// sent to the server as it is, the old way, is refused and the identification kept.
TEST_F(Korisnici, IdentificationGoesToTheServerOnlyAsItsDigest) {
    AdministracijaKorisnika a(conn());
    const int uid = a.DodajKorisnika(ime, "Lozinka.1");
    ASSERT_GT(uid, 1);
    QStringList naredbe;
    conn().OnWillExecute = [&naredbe](const QString& sql) { naredbe << sql; };
    a.PostaviIdentifikacijuStatusa(uid, "Tajna-7");
    conn().OnWillExecute = nullptr;
    EXPECT_FALSE(naredbe.join('\n').contains("Tajna-7")) << naredbe.join('\n').toStdString();
    const QStringList postavljanje = naredbe.filter("PostaviIdentifikacijuStatusaKorisnika");
    ASSERT_EQ(postavljanje.size(), 1) << naredbe.join('\n').toStdString();
    EXPECT_TRUE(postavljanje[0].contains("'$2a$06$")) << postavljanje[0].toStdString();
    const auto prolazi = [this](const QString& tekst) {
        return korisnik()
                   .ExecuteScalar("SELECT ProvjeriIdentifikacijuStatusa('" + tekst + "')::int")
                   .toInt() == 1;
    };
    EXPECT_TRUE(prolazi("Tajna-7"));
    EXPECT_FALSE(prolazi("tajna-7"));
    try {
        conn().Execute("SELECT PostaviIdentifikacijuStatusaKorisnika(" + QString::number(uid) +
                       ", 'Druga-8')");
        FAIL() << "a password taken as it is";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("Identifikacija se sprema samo kao sažetak lozinke."))
            << e.message().toStdString();
    }
    EXPECT_TRUE(prolazi("Tajna-7"));
    EXPECT_FALSE(prolazi("Druga-8"));
    // An empty one removes it.
    a.PostaviIdentifikacijuStatusa(uid, "");
    EXPECT_FALSE(a.ImaIdentifikacijuStatusa(uid));
    EXPECT_FALSE(prolazi("Tajna-7"));
}

// A new user enters documents of today at once: each module's settings row he reads with his
// own login holds the current year as its posting and display period (the cash desk its year).
TEST_F(Korisnici, NewUsersPeriodInEveryModuleIsTheCurrentYear) {
    AdministracijaKorisnika a(conn());
    const int uid = a.DodajKorisnika(ime, "Lozinka.1");
    ASSERT_GT(uid, 1);
    const int godina = QDate::currentDate().year();
    const QString cijelaGodina = QStringLiteral("%1 %1-01-01 %1-12-31 %1-01-01 %1-12-31").arg(godina);
    for (const char* t :
         {"NabavaPostavke", "SkladisnoPostavke", "FakturiranjePostavke", "ProizvodnjaPostavke",
          "FinancijskoPostavke", "NeprofitnoPostavke", "ObrtniciPostavke"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(
            korisnik()
                .ExecuteScalar(
                    QStringLiteral("SELECT concat_ws(' ', p.KnjizenjeGodina, p.KnjizenjeOdDatuma::date, "
                                   "p.KnjizenjeDoDatuma::date, p.PrikazOdDatuma::date, "
                                   "p.PrikazDoDatuma::date) FROM %1 p JOIN sysusers u ON u.uid = "
                                   "p.UserID WHERE u.name = current_user")
                        .arg(QLatin1String(t)))
                .toString(),
            cijelaGodina);
    }
    EXPECT_EQ(
        korisnik()
            .ExecuteScalar("SELECT b.Godina FROM BlagajnaPostavke b JOIN sysusers u ON u.uid = b.UserID "
                           "WHERE u.name = current_user")
            .toInt(),
        godina);
}

TEST_F(Korisnici, UserSeesTheRightsGivenAndNoWithheldSecret) {
    AdministracijaKorisnika a(conn());
    const int uid = a.DodajKorisnika(ime, "Lozinka.1");
    a.PostaviPravo(uid, "VracanjeSigurnosneKopije", true);
    a.PostaviPravo(uid, "Postavke", true);
    a.PostaviPravo(uid, "Postavke", false);
    a.PostaviPravo(uid, "RobnoDozvoliOdlazakRobeUMinus", true);
    a.PostaviPravoModula(uid, "POS blagajna", "Pristup", true);
    a.PostaviPravoModula(uid, "POS blagajna", "Brisanje", true);
    a.PostaviPravoModula(uid, "Prodaja", "Pregled", true);

    // What the program reads for the logged-in user: the general right of an action, or the
    // module right of an operation.
    const QString mojRedak = "UserID = (SELECT uid FROM sysusers WHERE login = current_user)";
    const struct {
        const char* akcija;
        QString provjera;
        bool dopusteno;
    } slucajevi[] = {
        {"Vraćanje sigurnosne kopije",
         "SELECT isnull(VracanjeSigurnosneKopije, 0) FROM Prava WHERE " + mojRedak, true},
        {"Postavke (granted, then taken back)", "SELECT isnull(Postavke, 0) FROM Prava WHERE " + mojRedak,
         false},
        {"Robno: odlazak robe u minus",
         "SELECT isnull(RobnoDozvoliOdlazakRobeUMinus, 0) FROM Prava WHERE " + mojRedak, true},
        {"POS blagajna: unos cijene zabranjen",
         "SELECT isnull(POSNeDozvoliUnosCijene, 0) FROM Prava WHERE " + mojRedak, false},
        {"Korisnici", "SELECT isnull(Korisnici, 0) FROM Prava WHERE " + mojRedak, false},
        {"Poslovni subjekti", "SELECT isnull(RadneOrganizacije, 0) FROM Prava WHERE " + mojRedak, false},
        {"POS blagajna: Pristup",
         "SELECT isnull(Pristup, 0) FROM PravaModuli JOIN Moduli ON Moduli.ID = ModulID WHERE Naziv = 'POS "
         "blagajna' "
         "AND " +
             mojRedak,
         true},
        {"POS blagajna: Brisanje",
         "SELECT isnull(Brisanje, 0) FROM PravaModuli JOIN Moduli ON Moduli.ID = ModulID WHERE Naziv = 'POS "
         "blagajna' "
         "AND " +
             mojRedak,
         true},
        {"POS blagajna: Izmjena",
         "SELECT isnull(Izmjena, 0) FROM PravaModuli JOIN Moduli ON Moduli.ID = ModulID WHERE Naziv = 'POS "
         "blagajna' "
         "AND " +
             mojRedak,
         false},
        {"Prodaja: Pregled",
         "SELECT isnull(Pregled, 0) FROM PravaModuli JOIN Moduli ON Moduli.ID = ModulID WHERE Naziv = "
         "'Prodaja' AND " +
             mojRedak,
         true},
        {"Prodaja: Pristup",
         "SELECT isnull(Pristup, 0) FROM PravaModuli JOIN Moduli ON Moduli.ID = ModulID WHERE Naziv = "
         "'Prodaja' AND " +
             mojRedak,
         false},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(korisnik().ExecuteScalar(s.provjera).toInt() == 1, s.dopusteno) << s.akcija;

    EXPECT_THROW(a.PostaviPravo(uid, "Prava; DROP TABLE Prava", true), std::invalid_argument);
    EXPECT_THROW(a.PostaviPravoModula(uid, "Prodaja", "Sve", true), std::invalid_argument);
    EXPECT_THROW(a.PostaviPravoModula(uid, "Nepostojeći modul", "Pristup", true), std::runtime_error);

    // The stored credentials stay the owner's.
    try {
        korisnik().ExecuteScalar("SELECT EMail_Pass FROM PostavkeOpce");
        FAIL() << "a plain user read the e-mail password";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "42501");
    }
}

TEST_F(Korisnici, NameWithBracketAndQuoteIsMadeAsTyped) {
    const QString neobicno = ime + "]'x";
    const int uid = AdministracijaKorisnika(conn()).DodajKorisnika(neobicno, "Lo'zinka]");
    EXPECT_EQ(
        conn().ExecuteScalar("SELECT name FROM sysusers WHERE uid = " + QString::number(uid)).toString(),
        neobicno);
}

TEST_F(Korisnici, DeleteRefusesDboAndAConnectedUserThenRemovesTheRows) {
    AdministracijaKorisnika a(conn());
    const int uid = a.DodajKorisnika(ime, "Lozinka.1");
    const struct {
        QString ime;
        const char* poruka;
    } odbijeni[] = {
        {"dbo", "Ne možete obrisati [dbo] korisnika!"},
        {ime, "Taj korisnik je još uvijek prijavljen na SQL serveru!\r\nPokušajte brisanje nakon što ponovo "
              "pokrenete Welmo."},
    };
    korisnik();
    for (const auto& s : odbijeni) {
        try {
            a.ObrisiKorisnika(s.ime);
            ADD_FAILURE() << s.ime.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(s.poruka));
        }
    }
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM Prava WHERE UserID = " + QString::number(uid)), 1);

    korisnik_.reset();
    // His closed session leaves the server's list a moment later; a loaded machine may take seconds.
    for (int i = 0;
         i < 1200 && broj(conn(), "SELECT count(*) FROM pg_stat_activity WHERE usename = '" + ime + "'") > 0;
         ++i)
        conn().Execute("SELECT pg_sleep(0.05)");
    a.ObrisiKorisnika(ime);
    for (const QString& t : QStringList{"Prava", "PravaModuli", "Postavke"})
        EXPECT_EQ(broj(conn(), "SELECT count(*) FROM " + t + " WHERE UserID = " + QString::number(uid)), 0)
            << t.toStdString();
}

// A user whose rows cannot be written is not left half-made: the login made for him goes again
// (a login without its rights row would connect as a user the rights' holds do not know), and
// once the fault is gone the same name is made whole.
TEST_F(Korisnici, NewUserWhoseRowsFailLeavesNoLogin) {
    conn().Execute("ALTER TABLE Postavke ADD CONSTRAINT welmo_test_odbija CHECK (false) NOT VALID");
    auto vrati = qScopeGuard(
        [] { conn().Execute("ALTER TABLE Postavke DROP CONSTRAINT IF EXISTS welmo_test_odbija"); });
    AdministracijaKorisnika a(conn());
    try {
        a.DodajKorisnika(ime, "Lozinka.1");
        ADD_FAILURE() << "the user was made without his settings row";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "23514") << e.message().toStdString();
    }
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'"), 0);
    vrati.dismiss();
    conn().Execute("ALTER TABLE Postavke DROP CONSTRAINT welmo_test_odbija");
    const int uid = a.DodajKorisnika(ime, "Lozinka.1");
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM Prava WHERE UserID = " + QString::number(uid)), 1);
    EXPECT_EQ(korisnik().ExecuteScalar("SELECT session_user").toString(), ime);
}

// A login the server will not drop (a right on another database's table holds it) leaves this
// database with its rows: it no longer connects here, where it would work with no rights row.
// Added again on the users screen, it comes back with new rows.
TEST_F(Korisnici, DeletedUserWhoseLoginStaysNoLongerConnects) {
    AdministracijaKorisnika a(conn());
    ASSERT_GT(a.DodajKorisnika(ime, "Lozinka.1"), 1);
    const QString tablica = "welmo_test_drzi_" + QString::number(QCoreApplication::applicationPid());
    ado::TADOConnection su;
    su.Open(testsupport::superuserParams());
    su.Execute("CREATE TABLE " + tablica + " (x integer)");
    const auto ukloni = qScopeGuard([&] { su.Execute("DROP TABLE IF EXISTS " + tablica); });
    su.Execute("GRANT SELECT ON " + tablica + " TO " + identAdministracijaKorisnika(ime));
    try {
        a.ObrisiKorisnika(ime);
        ADD_FAILURE() << "the login was dropped";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            "Korisnik je uklonjen iz baze, ali njegov login nije obrisan sa servera:"))
            << e.what();
    }
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM pg_roles WHERE rolname = '" + ime + "'"), 1);
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM sysusers WHERE login = '" + ime + "'"), 0);
    try {
        korisnik();
        ADD_FAILURE() << "the deleted user connected";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_TRUE(e.message().contains("nema pravo prijave")) << e.message().toStdString();
        EXPECT_TRUE(e.serverText().contains("CONNECT")) << e.serverText().toStdString();
    }
    korisnik_.reset();
    const int uid = a.DodajKorisnika(ime, "Lozinka.1");
    EXPECT_EQ(broj(conn(), "SELECT count(*) FROM Prava WHERE UserID = " + QString::number(uid)), 1);
    EXPECT_EQ(korisnik().ExecuteScalar("SELECT session_user").toString(), ime);
}

// The screen's rules run on the database's functions: a program user with the right to
// administer users sets another user's rights; one without it is refused by the server
// whatever he sends, and nothing of the rights or settings changes.
TEST_F(Korisnici, RightsChangeOnlyWithTheUsersRight) {
    const int uid = AdministracijaKorisnika(conn()).DodajKorisnika(ime, "Lozinka.1");
    const QString u = QString::number(uid);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString upravitelj = "welmo_test_upravitelj_" + pid;
    const QString blagajnik = "welmo_test_bez_prava_" + pid;
    for (const QString& k : {upravitelj, blagajnik})
        testsupport::kreirajKorisnikaPrograma(k, "Uprava-1");
    conn().Execute(
        "INSERT INTO Prava (ID, UserID, UserNAME, Korisnici) SELECT gen_random_uuid(), uid, name, 1 "
        "FROM sysusers WHERE login = '" +
        upravitelj + "'");
    const auto prijava = [](const QString& k) {
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = k;
        p.Password = "Uprava-1";
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(p);
        return c;
    };
    const QString stanje =
        "SELECT (SELECT format('%s %s', isnull(Postavke, 0), isnull(Korisnici, 0)) FROM Prava "
        "WHERE UserID = " +
        u +
        ") || ' ' || (SELECT sum(Pristup + Dodavanje + Izmjena + Brisanje + Pregled) FROM "
        "PravaModuli WHERE UserID = " +
        u + ") || ' ' || (SELECT count(*) FROM Postavke WHERE UserID = " + u + ")";
    ASSERT_EQ(conn().ExecuteScalar(stanje).toString().toStdString(), "0 0 0 1");

    {
        auto c = prijava(blagajnik);
        AdministracijaKorisnika a(*c);
        const std::function<void()> pokusaji[] = {
            [&] { a.PostaviPravo(uid, "Korisnici", true); },
            [&] { a.PostaviPravoModula(uid, "Prodaja", "Pristup", true); },
            [&] { a.ObrisiKorisnika(ime); },
        };
        for (const auto& p : pokusaji) {
            try {
                p();
                ADD_FAILURE() << "a user without the users right changed rights";
            } catch (const ado::EDatabaseError& e) {
                EXPECT_EQ(e.sqlState(), "42501");
                EXPECT_TRUE(e.message().contains("Nemate pravo ažuriranja korisnika."))
                    << e.message().toStdString();
            }
        }
    }
    EXPECT_EQ(conn().ExecuteScalar(stanje).toString().toStdString(), "0 0 0 1");

    auto c = prijava(upravitelj);
    AdministracijaKorisnika a(*c);
    a.PostaviPravo(uid, "Postavke", true);
    a.PostaviPravoModula(uid, "Prodaja", "Pristup", true);
    a.PostaviPravoModula(uid, "POS blagajna", "Pregled", true);
    EXPECT_EQ(conn().ExecuteScalar(stanje).toString().toStdString(), "1 0 2 1");
    // Still only through the functions.
    EXPECT_THROW(c->Execute("UPDATE Prava SET Korisnici = 1 WHERE UserID = " + u), ado::EDatabaseError);
}
