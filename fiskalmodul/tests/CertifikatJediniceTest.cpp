// The unit's fiscal certificate is read for fiscalizing by the users whose work needs it
// (members of welmo_tajne); to a plain program user the stored password is closed.
#include "fiskalmodul/FiskalnePomocne.h"
#include "shell/SettingsPassword.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Stores one unit with a hidden certificate password, then reads it back as two new login roles,
// each over its own connection. Both hold welmo_program and differ in welmo_tajne alone, so a
// refusal in the second pass comes from that missing membership and not from the data.
TEST(CertifikatJedinice, OnlyUsersWhoMayReadCredentialsGetThePassword) {
    ado::TADOConnection& conn = testsupport::connMain();
    // The letters čćž lie outside ASCII, so the later equality check also covers the encoding on
    // the way into the database and back.
    const QString lozinka = QString::fromUtf8("Certifikat čćž-1");
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('PJ', '12345678903') "
                           "RETURNING ID")
            .toString();
    const QString pj =
        fiskalmodul::JednaVrijednost(conn,
                                     "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID,"
                                     " Naziv, FiskalnaOznakaPJ, FisCertifikatFile, FisCertifikatPass,"
                                     " FisNoviEncodeDecodePass) VALUES (:RO, 'PJ', 'PJ1', 'fiskal.pfx',"
                                     " :L, 1) RETURNING ID",
                                     {{"RO", ro}, {"L", shell::sakrijLozinkuZaPostavke(lozinka)}})
            .toString();

    // Roles belong to the whole PostgreSQL server, not to one database, so the process id keeps
    // test runs going on at the same time from sharing a name.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const struct {
        QString ime;
        bool tajne;
    } korisnici[] = {{"welmo_test_pj_voditelj_" + pid, true}, {"welmo_test_pj_blagajnik_" + pid, false}};
    for (const auto& k : korisnici) {
        SCOPED_TRACE(k.ime.toStdString());
        testsupport::createLoginRole(k.ime, "Lozinka-1");
        // GRANT takes no bound parameters, so the name is joined into the text. Unquoted names are
        // folded to lower case, which is why the names hold no capitals.
        testsupport::connSuperuser().Execute("GRANT welmo_program TO " + k.ime);
        if (k.tajne)
            testsupport::connSuperuser().Execute("GRANT welmo_tajne TO " + k.ime);
        ado::ConnectionParams p = testsupport::suiteParams();
        p.User = k.ime;
        p.Password = "Lozinka-1";
        ado::TADOConnection veza;
        veza.Open(p);
        if (k.tajne) {
            const fiskalmodul::PodaciCertifikataJedinice c = fiskalmodul::CitajCertifikatJedinice(veza, pj);
            EXPECT_TRUE(c.nadjena);
            EXPECT_EQ(c.lozinka, lozinka);
            EXPECT_EQ(c.datoteka, "fiskal.pfx");
            EXPECT_EQ(c.oib, "12345678903");
        } else {
            try {
                fiskalmodul::CitajCertifikatJedinice(veza, pj);
                ADD_FAILURE() << "a plain user read the certificate's password";
            } catch (const ado::EDatabaseError& e) {
                // 42501 is PostgreSQL's insufficient_privilege. Checking the state keeps another
                // database error, such as a misspelt column, from passing as the refusal.
                EXPECT_EQ(e.sqlState(), "42501");
            }
            // What it may see of the unit it still sees.
            EXPECT_EQ(
                fiskalmodul::JednaVrijednost(veza,
                                             "SELECT FiskalnaOznakaPJ FROM FakturiranjePoslovneJedinice "
                                             "WHERE ID = :ID",
                                             {{"ID", pj}})
                    .toString(),
                "PJ1");
        }
    }
}
