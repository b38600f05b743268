// A suite's database that holds the module rights is an installation after its first run: the
// shipped modules are in, and the sales clerk the suites play writes the tables of his module's
// work and no others until the administrator gives him the right.
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Whether the default user may write the table so (a held column aside: an update or insert of
// its other columns counts).
bool smije(const QString& tablica, const QString& pisanje) {
    const QString provjera =
        pisanje == QLatin1String("DELETE") ? "has_table_privilege" : "has_any_column_privilege";
    return testsupport::connMain()
               .ExecuteScalar(QString("SELECT %1(current_user, '%2', '%3')").arg(provjera, tablica, pisanje))
               .toString() == QLatin1String("t");
}

// Every privilege on a table, view or column of the public schema: "table column role privilege
// grantable/grantor", a group role of this database's rights with its database's number left out.
std::set<std::string> povlastice() {
    ado::TADOQuery q;
    q.SetConnection(&testsupport::connOwner());
    q.SQL.SetText(
        "WITH stavke AS (SELECT c.relname::text AS tablica, '-' AS stupac, x.* FROM pg_class c CROSS JOIN "
        "LATERAL aclexplode(c.relacl) x WHERE c.relnamespace = 'public'::regnamespace UNION ALL SELECT "
        "c.relname::text, a.attname::text, x.* FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid "
        "CROSS JOIN LATERAL aclexplode(a.attacl) x WHERE c.relnamespace = 'public'::regnamespace) "
        "SELECT s.tablica || ' ' || s.stupac || ' ' || regexp_replace(CASE s.grantee WHEN 0 THEN 'PUBLIC' "
        "ELSE s.grantee::regrole::text END, '^(welmo_[mvo]_)' || (SELECT d.oid::text FROM pg_database d "
        "WHERE d.datname = current_database()) || '(_|$)', '\\1*\\2') || ' ' || s.privilege_type || ' ' || "
        "s.is_grantable::text || '/' || s.grantor::regrole::text AS p FROM stavke s");
    q.Open();
    std::set<std::string> p;
    for (; !q.Eof(); q.Next())
        p.insert(q.FieldByName("p").AsString().toStdString());
    return p;
}

// The entries of one set that the other lacks, the first few.
std::string razlika(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string r;
    int n = 0;
    for (const std::string& e : a)
        if (!b.count(e) && n++ < 10)
            r += e + '\n';
    return r;
}

} // namespace

TEST(PravaModula, TheDatabaseHasTheShippedModules) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    // The twenty modules of the initial data's [Moduli], sales under its shipped key.
    EXPECT_EQ(testsupport::connMain().ExecuteScalar("SELECT count(*) FROM Moduli").toInt(), 20);
    EXPECT_EQ(testsupport::connMain()
                  .ExecuteScalar("SELECT ID::text FROM Moduli WHERE Naziv = 'Prodaja'")
                  .toString(),
              "b8e3de62-62ce-423b-aa8c-a0a8d913b92b");
}

TEST(PravaModula, TheClerkWritesOnlyWhatHisRightsGive) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    struct Slucaj {
        const char* tablica;
        const char* pisanje;
        bool prodavac;     // the sales clerk's rights alone
        const char* modul; // the module right that gives it (none: a general right)
        const char* operacija;
    };
    // From the tables' owners in the list of the modules' tables: units of measure and partners
    // are sales' (among others), the journal the general ledger's, the entities and VAT rates the
    // important master data's.
    const Slucaj slucajevi[] = {
        {"fakturiranjejedinicemjere", "INSERT", true, nullptr, nullptr},
        {"poslovnipartneri", "UPDATE", true, nullptr, nullptr},
        {"financijskozaglavlja", "INSERT", false, "Financijsko knjigovodstvo", "Dodavanje"},
        {"financijskozaglavlja", "DELETE", false, "Financijsko knjigovodstvo", "Brisanje"},
        {"radneorganizacije", "UPDATE", false, nullptr, "VazniMaticniIFiskalniPodaci"},
        {"porezinadodanuvrijednostzaglavlja", "INSERT", false, nullptr, "VazniMaticniIFiskalniPodaci"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(smije(s.tablica, s.pisanje), s.prodavac) << s.tablica << ' ' << s.pisanje;
    // A refused write is the database's refusal, not a rule of the screen.
    try {
        testsupport::connMain().Execute("INSERT INTO FinancijskoZaglavlja (Opis) VALUES ('bez prava')");
        ADD_FAILURE() << "the clerk wrote a voucher without the ledger's right";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.sqlState(), "42501") << e.message().toStdString();
    }
    for (const Slucaj& s : slucajevi) {
        if (s.prodavac)
            continue;
        if (s.modul)
            testsupport::dajPravoModula(QString::fromUtf8(s.modul), QString::fromLatin1(s.operacija));
        else
            testsupport::dajOpcePravo(QString::fromLatin1(s.operacija));
        EXPECT_TRUE(smije(s.tablica, s.pisanje)) << s.tablica << ' ' << s.pisanje << " after " << s.operacija;
    }
}

// The first run's grants are the suite's database's own: its group roles hold the writes, no role
// of the template it was copied from holds anything here nor is recorded as holding it, and the
// administrator's grants run again find nothing to give or take.
TEST(PravaModula, TheFirstRunsGrantsAreHeldByTheDatabasesOwnRoles) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const std::set<std::string> prije = povlastice();
    // Sales' adding of units of measure, as the list of the modules' tables gives it.
    EXPECT_TRUE(prije.count("fakturiranjejedinicemjere - welmo_m_*_b8e3de6262ce423baa8ca0a8d913b92b_d INSERT "
                            "false/welmo_vlasnik_testova"));
    // A group role of the rights of the template this database was copied from.
    const QString predloska = " JOIN pg_roles r ON r.oid = %1 WHERE r.rolname ~ ('^welmo_[mvo]_' || (SELECT "
                              "d.oid::text FROM pg_database d WHERE d.datname = 'kwbaza_template_moduli') || "
                              "'(_|$)')";
    for (const QString& izvor :
         {"pg_class c CROSS JOIN LATERAL aclexplode(c.relacl) x" + predloska.arg("x.grantee"),
          "pg_attribute a CROSS JOIN LATERAL aclexplode(a.attacl) x" + predloska.arg("x.grantee"),
          "pg_shdepend d" + predloska.arg("d.refobjid") +
              " AND d.refclassid = 'pg_authid'::regclass AND d.dbid = (SELECT oid FROM pg_database WHERE "
              "datname = current_database())"})
        EXPECT_EQ(vlasnik.ExecuteScalar("SELECT count(*) FROM " + izvor).toInt(), 0) << izvor.toStdString();
    // The default user is in this database's role of sales' adding.
    EXPECT_EQ(
        vlasnik
            .ExecuteScalar("SELECT pg_has_role(" + QString("'%1'").arg(testsupport::suiteParams().User) +
                           ", UlogaPrava((SELECT ID FROM Moduli WHERE Naziv = 'Prodaja'), 'Dodavanje'), "
                           "'MEMBER')")
            .toString(),
        "t");
    vlasnik.Execute("SELECT UrediPravaKorisnika()");
    const std::set<std::string> poslije = povlastice();
    EXPECT_EQ(razlika(prije, poslije), "") << "held before the grants ran again only";
    EXPECT_EQ(razlika(poslije, prije), "") << "given by the grants run again only";
    EXPECT_GT(prije.size(), 1000u);
}

// A right is given again when the user's row holds it but his group role does not (here taken
// away by the server's superuser behind the rights routine's back), and giving it twice leaves it
// as once: a module's right and a general right that writes tables, for a program user the
// administrator made.
TEST(PravaModula, ARightHeldInTheRowButNotByItsRoleIsGivenAgain) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    struct Slucaj {
        const char* tablica;
        const char* pisanje;
        const char* modul; // none: a general right
        const char* pravo;
    };
    const Slucaj slucajevi[] = {
        {"financijskozaglavlja", "DELETE", "Financijsko knjigovodstvo", "Brisanje"},
        {"radneorganizacije", "UPDATE", nullptr, "VazniMaticniIFiskalniPodaci"},
    };
    const QString korisnik = "ponovo_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(korisnik, "Ponovo-Pravo-1");
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const auto smijeLi = [&](const Slucaj& s) {
        const QString provjera =
            s.pisanje == QLatin1String("DELETE") ? "has_table_privilege" : "has_any_column_privilege";
        return vlasnik
                   .ExecuteScalar(
                       QString("SELECT %1('%2', '%3', '%4')").arg(provjera, korisnik, s.tablica, s.pisanje))
                   .toString() == QLatin1String("t");
    };
    for (const Slucaj& s : slucajevi) {
        const QString pravo = QString::fromLatin1(s.pravo);
        const QString modul = s.modul ? QString::fromUtf8(s.modul) : QString();
        const QString uloga =
            vlasnik
                .ExecuteScalar(s.modul ? "SELECT UlogaPrava((SELECT ID FROM Moduli WHERE Naziv = '" + modul +
                                             "'), '" + pravo + "')"
                                       : QString("SELECT UlogaPrava(NULL, NULL)"))
                .toString();
        const QString red =
            s.modul
                ? "SELECT p." + pravo +
                      " FROM PravaModuli p JOIN Moduli m ON m.ID = p.ModulID JOIN sysusers u ON u.uid = "
                      "p.UserID WHERE m.Naziv = '" +
                      modul + "' AND u.login = '" + korisnik + "'"
                : "SELECT p." + pravo +
                      " FROM Prava p JOIN sysusers u ON u.uid = p.UserID WHERE u.login = '" + korisnik + "'";
        const auto daj = [&] {
            if (s.modul)
                testsupport::dajPravoModulaKorisniku(korisnik, modul, pravo);
            else
                testsupport::dajOpcePravoKorisniku(korisnik, pravo);
        };
        ASSERT_FALSE(smijeLi(s)) << s.pravo;
        daj();
        daj();
        ASSERT_TRUE(smijeLi(s)) << s.pravo;
        EXPECT_EQ(vlasnik.ExecuteScalar(red).toString(), "1") << s.pravo;
        testsupport::connSuperuser().Execute(QString("REVOKE \"%1\" FROM \"%2\"").arg(uloga, korisnik));
        ASSERT_FALSE(smijeLi(s)) << s.pravo;
        EXPECT_EQ(vlasnik.ExecuteScalar(red).toString(), "1") << s.pravo;
        daj();
        EXPECT_TRUE(smijeLi(s)) << s.pravo << " given again";
    }
}
