// A till is the administration's important data: the administrator types its texts and QR codes
// into the tills' register; the sales clerk (the tests' program user) over his own plain login
// neither changes any of its row (the texts, its number, unit, documents, printer, fiscal mark)
// nor makes or deletes a till, while the float the till's start keeps stays his to write; a user
// given the right to the important data keeps the till in the register's window.
#include "funkcije/PologBlagajne.h"

#include "BlagajnaTestOkolina.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using postest::g;

// The SQLSTATE a statement is refused with; empty when it ran.
QString stanjeNaredbe(ado::TADOConnection& c, const QString& sql) {
    try {
        c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

class TekstoviBlagajne : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
};

TEST_F(TekstoviBlagajne, ASalesClerkChangesNothingOfATillButItsFloat) {
    ASSERT_TRUE(postest::izmijeniURegistruPOS(
        "TfrmPOSBlagajne", "Oznaka", 3,
        {{"TekstNaRacunu", "Hvala na posjeti"}, {"QrCodePodnozjePosRnData", "https://kavana.hr/jelovnik"}},
        b.ro));
    const QString redak =
        "SELECT concat_ws('|', TekstNaRacunu, QrCodePodnozjePosRnData, "
        "coalesce(NeIspisujFiskalniQrKodNaPosPrinteru, 0)) FROM POSBlagajnaBlagajne WHERE ID = " +
        g(b.blagajna);
    const QString postavljeno = "Hvala na posjeti|https://kavana.hr/jelovnik|0";
    ASSERT_EQ(testsupport::vlasnikVeze(c).ExecuteScalar(redak).toString(), postavljeno);

    const QString uBlagajni = " WHERE ID = " + g(b.blagajna);
    const QString cijeliRed =
        "SELECT concat_ws('|', Oznaka, Naziv, PoslovnaJedinicaID, DefDokumentFakturiranjaID, "
        "DefDokumentNaKreditID, POSPrinterID, FiskalnaOznakaBlagajne, PaymentPosID, "
        "OdmahIspisiRacun) FROM POSBlagajnaBlagajne" +
        uBlagajni;
    const QString prijeNapada = testsupport::vlasnikVeze(c).ExecuteScalar(cijeliRed).toString();
    const QString napadi[] = {
        "UPDATE POSBlagajnaBlagajne SET TekstNaRacunu = 'Uplate samo na HR1210010051863000160'" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET TekstNaRacunu = NULL" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET QrCodePodnozjePosRnData = 'https://kavana-povrat.example'" +
            uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET QrCodePodnozjePosKalkulatorRnData = 'https://x.example', "
        "IspisQrCodeKalkulatorPovrataNovca = 1" +
            uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET NeIspisujFiskalniQrKodNaPosPrinteru = 1" + uBlagajni,
        // The rest of the row: the kinds it books into, its unit, number, fiscal mark and devices.
        "UPDATE POSBlagajnaBlagajne SET DefDokumentFakturiranjaID = NULL" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET DefDokumentNaKreditID = DefDokumentFakturiranjaID" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET PoslovnaJedinicaID = NULL" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET Oznaka = 4, Naziv = 'Tuđa'" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET FiskalnaOznakaBlagajne = '999'" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET POSPrinterID = NULL, PaymentPosID = NULL, OdmahIspisiRacun = 1" +
            uBlagajni,
        "DELETE FROM POSBlagajnaBlagajne" + uBlagajni,
        "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka, Naziv, "
        "TekstNaRacunu) VALUES (" +
            g(b.ro) + ", " + g(b.pj) + ", '9', 'Druga', 'Uplate samo na HR1210010051863000160')",
        "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka, Naziv, "
        "DefDokumentFakturiranjaID, FiskalnaOznakaBlagajne) VALUES (" +
            g(b.ro) + ", " + g(b.pj) + ", '9', 'Druga', " + g(b.dok) + ", '9')",
    };
    for (const QString& n : napadi)
        EXPECT_EQ(stanjeNaredbe(c, n), "42501") << n.toStdString();
    EXPECT_EQ(testsupport::vlasnikVeze(c).ExecuteScalar(redak).toString(), postavljeno);
    EXPECT_EQ(testsupport::vlasnikVeze(c).ExecuteScalar(cijeliRed).toString(), prijeNapada);
    EXPECT_EQ(testsupport::vlasnikVeze(c)
                  .ExecuteScalar("SELECT count(*) FROM POSBlagajnaBlagajne WHERE Oznaka = '9' AND "
                                 "RadnaOrganizacijaID = " +
                                 g(b.ro))
                  .toString(),
              "0");

    // The float the till's start saves as the till's own, in euro from 2023.
    EXPECT_TRUE(funkcije::RobnoSpremiPologBlagajne(c, "POS", b.blagajna, {}, QDate(2026, 3, 14),
                                                   rtl::Currency::fromInt(50)));
    EXPECT_EQ(testsupport::vlasnikVeze(c)
                  .ExecuteScalar("SELECT PologBlagajneEUR::numeric(10, 2)::text FROM POSBlagajnaBlagajne" +
                                 uBlagajni)
                  .toString(),
              "50.00");

    // A user given the right to the important data changes the till's text and fiscal mark in the
    // register's window over his own login, and makes and deletes a till there.
    const QString ime = "vazni_podaci_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(ime, "Vazni-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    testsupport::dajPravoModulaKorisniku(ime, QStringLiteral("POS blagajna"), QStringLiteral("Pristup"));
    EXPECT_TRUE(testsupport::izmijeniBlagajnuURegistru(
        b.blagajna, {{"TekstNaRacunu", QString::fromUtf8("Dobro došli")}, {"FiskalnaOznakaBlagajne", "7"}},
        b.ro, administrator.get()));
    EXPECT_EQ(testsupport::vlasnikVeze(c).ExecuteScalar(redak).toString(),
              QString::fromUtf8("Dobro došli|https://kavana.hr/jelovnik|0"));
    EXPECT_EQ(testsupport::vlasnikVeze(c)
                  .ExecuteScalar("SELECT FiskalnaOznakaBlagajne FROM POSBlagajnaBlagajne" + uBlagajni)
                  .toString(),
              "7");
    const QString druga = testsupport::blagajnaIzRegistra({{"Oznaka", 9},
                                                           {"Naziv", "Druga"},
                                                           {"PoslovnaJedinicaID", b.pj},
                                                           {"DefDokumentFakturiranjaID", b.dok}},
                                                          b.ro, administrator.get());
    ASSERT_FALSE(druga.isEmpty());
    EXPECT_TRUE(testsupport::obrisiBlagajnuURegistru(druga, b.ro, administrator.get()));
    EXPECT_EQ(testsupport::vlasnikVeze(c)
                  .ExecuteScalar("SELECT count(*) FROM POSBlagajnaBlagajne WHERE ID = '" + druga + "'")
                  .toString(),
              "0");
}

} // namespace
