// The texts and QR codes a till prints on every receipt are the administration's important data:
// the administrator types them into the tills' register; the sales clerk (the tests' program
// user, whose sales rights write the tills' set-up) neither changes them nor makes a till with
// them over his own plain login, while the float the till's start keeps stays his to write; a
// user given the right to the important data changes them.
#include "funkcije/PologBlagajne.h"

#include "BlagajnaTestOkolina.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/TestDatabase.h"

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

TEST_F(TekstoviBlagajne, ASalesClerkChangesNoTextTheTillPrintsOnItsReceipts) {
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
    const QString napadi[] = {
        "UPDATE POSBlagajnaBlagajne SET TekstNaRacunu = 'Uplate samo na HR1210010051863000160'" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET TekstNaRacunu = NULL" + uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET QrCodePodnozjePosRnData = 'https://kavana-povrat.example'" +
            uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET QrCodePodnozjePosKalkulatorRnData = 'https://x.example', "
        "IspisQrCodeKalkulatorPovrataNovca = 1" +
            uBlagajni,
        "UPDATE POSBlagajnaBlagajne SET NeIspisujFiskalniQrKodNaPosPrinteru = 1" + uBlagajni,
        "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID, Oznaka, Naziv, "
        "TekstNaRacunu) VALUES (" +
            g(b.ro) + ", " + g(b.pj) + ", '9', 'Druga', 'Uplate samo na HR1210010051863000160')",
    };
    for (const QString& n : napadi)
        EXPECT_EQ(stanjeNaredbe(c, n), "42501") << n.toStdString();
    EXPECT_EQ(testsupport::vlasnikVeze(c).ExecuteScalar(redak).toString(), postavljeno);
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

    // With the right to the important data, the same clerk's job changes the receipt's text.
    const QString ime = "vazni_podaci_" + QString::number(QCoreApplication::applicationPid());
    auto administrator = testsupport::vezaNovogKorisnika(ime, "Vazni-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("VazniMaticniIFiskalniPodaci"));
    EXPECT_EQ(
        administrator->Execute("UPDATE POSBlagajnaBlagajne SET TekstNaRacunu = 'Dobro došli'" + uBlagajni),
        1);
    EXPECT_EQ(testsupport::vlasnikVeze(c).ExecuteScalar(redak).toString(),
              QString::fromUtf8("Dobro došli|https://kavana.hr/jelovnik|0"));
}

} // namespace
