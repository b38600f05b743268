// A sales clerk without the stored secrets (no member of welmo_tajne) reaches the fiscal
// certificate of his unit: he is told in words that fiscalizing is another user's right, the
// certificate is not handed to the fiscal object, and the database's refusal never shows.
#include "fiskal/TKWF.h"
#include "funkcije/Fiskalizacija.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(CertifikatBezTajne, AClerkWithoutTheSecretsIsToldAndGetsNoCertificate) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP() << "no test cluster";
    // The clerk as the administrator makes him in "Korisnici".
    const QString ime = "prodavac_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Prodaja-7");
    ado::TADOConnection& blagajnik = *veza;
    ASSERT_FALSE(blagajnik
                     .ExecuteScalar("SELECT has_column_privilege('fakturiranjeposlovnejedinice', "
                                    "'fiscertifikatpass', 'SELECT')::int")
                     .toInt() == 1)
        << "the clerk holds the secrets";
    const QString ro =
        testsupport::connOwner()
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj) VALUES ('Dućan', '12345678903') "
                "RETURNING '{' || upper(ID::text) || '}'")
            .toString();
    const QString pj =
        testsupport::connOwner()
            .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID, "
                           "FiskalnaOznakaPJ, FisCertifikatFile, FisCertifikatPass) VALUES "
                           "('Dućan Ilica', '" +
                           QString(ro).remove('{').remove('}') +
                           "', 'PP1', 'FISKAL 1.p12', 'x') RETURNING '{' || upper(ID::text) || '}'")
            .toString();
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnscriptedNotices(true);
    fiskal::TKWF kwf;
    EXPECT_FALSE(funkcije::UcitajFiskalniCertifikatPJ(blagajnik, pj, kwf));
    EXPECT_TRUE(kwf.Certifikat().cert_file.isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(
        dialogs.lastText(),
        "Nemate pravo na podatke certifikata za fiskalizaciju poslovne jedinice (dodjeljuje ga "
        "administrator).\r\nRačuni se ne fiskaliziraju s ovog korisnika: fiskalizira ih naknadno korisnik "
        "s tim pravom (Fiskaliziraj račune).");
    EXPECT_FALSE(dialogs.lastText().contains("permission denied"));
}

} // namespace
