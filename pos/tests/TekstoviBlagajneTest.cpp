// A till is the administration's important data: the administrator types its texts and QR codes
// into the tills' register; the sales clerk (the tests' program user) over his own plain login
// neither changes any of its row (the texts, its number, unit, documents, printer, fiscal mark)
// nor makes or deletes a till, while the float the till's start keeps stays his to write; a user
// given the right to the important data keeps the till in the register's window. The printers the
// tills print on are the settings right's.
#include "funkcije/PologBlagajne.h"

#include "BlagajnaTestOkolina.h"
#include "IsporuceniRedoviBlagajne.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/EDatabaseError.h"
#include "pos/postavke/RegistarPOS.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <QCoreApplication>
#include <QScopeGuard>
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

// The printers' rows as the owner reads them.
QString redoviPrintera() {
    return testsupport::connOwner()
        .ExecuteScalar(
            "SELECT (SELECT string_agg(concat_ws('|', Oznaka, Naziv, NazivPrintera, KodnaStranica, "
            "EscKodLadice, POSRacunPodnozje), ';' ORDER BY Oznaka) FROM POSPrinteri) || ' / ' || "
            "coalesce((SELECT string_agg(concat_ws('|', Oznaka, MarginaLijevo), ';' ORDER BY Oznaka) "
            "FROM POSPrinteriA4), '')")
        .toString();
}

// The till's and the A4 printers are kept in their registers by a user with the settings right
// ("Postavke"), whose right alone opens them: a cashier with every right of the till and a sales
// clerk with every right of sales, over their own plain logins, neither change a printer (its
// device, code page, the drawer's opening code, the receipt's templates) nor add or delete one;
// a user given the settings right alone changes the drawer's code in the register's window.
TEST(PrinteriBlagajne, OnlyTheSettingsRightKeepsThePrinters) {
    if (!testsupport::haveTestCluster())
        GTEST_SKIP();
    // The receipt printer as the administrator sets it up in the printers' register.
    postest::ukloniPrintere();
    ASSERT_FALSE(postest::spremiURegistarPOS("TfrmPOSPrinteri",
                                             {{"Oznaka", 1}, {"Naziv", "Epson"}, {"KodnaStranica", "852"}})
                     .isEmpty());
    const QString prije = redoviPrintera();

    const QString napadi[] = {
        "UPDATE POSPrinteri SET EscKodLadice = '#LadicaEpson##LadicaEpson#'",
        "UPDATE POSPrinteri SET NazivPrintera = 'Tuđi', KodnaStranica = '437'",
        "UPDATE POSPrinteri SET POSRacunPodnozje = 'Uplate samo na HR1210010051863000160'",
        "INSERT INTO POSPrinteri (Oznaka, Naziv) VALUES (9, 'Drugi')",
        "DELETE FROM POSPrinteri",
        "INSERT INTO POSPrinteriA4 (Oznaka, MarginaLijevo) VALUES (9, 50)",
        "UPDATE POSPrinteriA4 SET MarginaLijevo = 50",
        "DELETE FROM POSPrinteriA4",
    };
    const QString pid = QString::number(QCoreApplication::applicationPid());
    for (const char* modul : {"POS blagajna", "Prodaja"}) {
        SCOPED_TRACE(modul);
        const QString ime = "printeri_" + QString::fromUtf8(modul).left(3).toLower() + "_" + pid;
        auto napadac = testsupport::vezaNovogKorisnika(ime, "Printer-1");
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje", "Pregled"})
            testsupport::dajPravoModulaKorisniku(ime, QString::fromUtf8(modul), QString::fromLatin1(o));
        for (const QString& n : napadi)
            EXPECT_EQ(stanjeNaredbe(*napadac, n).toStdString(), "42501") << n.toStdString();
    }
    EXPECT_EQ(redoviPrintera().toStdString(), prije.toStdString());

    // The settings right alone: the register opened as the program's tab opens it, on his login.
    const QString ime = "printeri_postavke_" + pid;
    auto nositelj = testsupport::vezaNovogKorisnika(ime, "Printer-1");
    testsupport::dajOpcePravoKorisniku(ime, QStringLiteral("Postavke"));
    framework::ShellHooks& h = framework::shellHooks();
    const auto vrati = qScopeGuard([&h, veza = h.connMain] { h.connMain = veza; });
    h.connMain = nositelj.get();
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    pos::postavke::TfrmRegistarPOS f(nullptr, QString(), *pos::postavke::NadjiRegistarPOS("TfrmPOSPrinteri"),
                                     {});
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("Oznaka", 1, {}));
    f.dbnCommand->Button(framework::nbEdit)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsEdit) << poruke.lastText().toStdString();
    f.qMain->FieldByName("EscKodLadice").SetValue(QStringLiteral("#LadicaEpson#"));
    f.dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke.lastText().toStdString();
    EXPECT_EQ(testsupport::connOwner()
                  .ExecuteScalar("SELECT EscKodLadice FROM POSPrinteri WHERE Oznaka = 1")
                  .toString(),
              "#LadicaEpson#");
}

} // namespace
