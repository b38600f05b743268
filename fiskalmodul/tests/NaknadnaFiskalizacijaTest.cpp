// Subsequent fiscalization against the fake fiscal service: a receipt the service did not
// answer is found and fiscalized, one with a JIR is never sent again, one without a
// protective code is never listed.
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "TestniRacuni.h"
#include "fiskal/dijalozi/KWFProgress.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "shell/SettingsPassword.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <tuple>

using namespace fiskaltest;
using Fake = testsupport::FakeFiscalService;

namespace {

class NaknadnaFiskalizacijaTest : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    QString ro, pj, blagajna;

    void SetUp() override {
        env.pointAt(fake);
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM POSBlagajnaStavke; DELETE FROM POSBlagajnaZaglavlja;");
        ro = testsupport::connOwner()
                 .ExecuteScalar(
                     "INSERT INTO RadneOrganizacije (Naziv, PorezniBroj, DatumPrimjeneFiskalizacije)"
                     " VALUES ('Test', '" +
                     pki().clientOib + "', '2020-01-01') RETURNING ID")
                 .toString();
        pj = fiskal::JednaVrijednost(
                 conn,
                 "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, FiskalnaOznakaPJ,"
                 " FisOznakaSlijednosti, FisPutanjaCertifikat, FisCertifikatFile, FisCertifikatPass,"
                 " FisNoviEncodeDecodePass, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) VALUES (:RO, "
                 "'Caffe', 'PJ1',"
                 " 'P', :Mapa, 'fiskal.pfx', :Lozinka, 1, :Z, :O) RETURNING ID",
                 {{"RO", ro},
                  {"Mapa", env.path("certifikati")},
                  {"Lozinka", shell::sakrijLozinkuZaPostavke(pki().clientPassword)},
                  {"Z", env.path("zahtjevi/")},
                  {"O", env.path("odgovori/")}})
                 .toString();
        blagajna = fiskal::JednaVrijednost(
                       conn,
                       "INSERT INTO POSBlagajnaBlagajne (RadnaOrganizacijaID, PoslovnaJedinicaID,"
                       " Naziv, FiskalnaOznakaBlagajne) VALUES (:RO, :PJ, 'Šank', '1') RETURNING ID",
                       {{"RO", ro}, {"PJ", pj}})
                       .toString();
        // The service settings subsequent fiscalization reads back when it ends.
        fiskal::Izvrsi(
            testsupport::connOwner(),
            "UPDATE PostavkeOpce SET FisSOAP_URL = :U, FisSOAP_Port = :P, FisSOAP_Action = :A,"
            " FisSOAP_Timeout = 5000, FisSOAP_URL_Test = :U, FisSOAP_Port_Test = :P,"
            " FisSOAP_Action_Test = :A, FisSOAP_Timeout_Test = 5000, FisTimeoutZatvaranjaForme = 700,"
            " FisTimeoutStatusa = 9000, FisSOAP_CAFile = :CA",
            {{"U", fake.url()}, {"P", fake.port()}, {"A", fake.action()}, {"CA", pki().serviceCaPem}});
        fiskal::fiskalneUsluge().FiskalizirajRacun = [this](const QString& prefiks, const QString& id, bool,
                                                            bool) {
            EXPECT_EQ(prefiks, "POSBlagajna");
            return fiskalizirajPOSRacun(conn, *env.kwf, id);
        };
    }
    void TearDown() override { fiskal::fiskalneUsluge().FiskalizirajRacun.reset(); }

    QString racun(int broj, const QString& jir, const QString& zki) {
        return fiskal::JednaVrijednost(
                   conn,
                   "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                   "PosBlagajnaBlagajnaID,"
                   " Datum, Broj, FisIznosUkupno, FisJIR, FisZastitniKodIzdavatelja) VALUES (:RO, :PJ, :B,"
                   " localtimestamp, :Broj, 12.5, :JIR, :ZKI) RETURNING ID",
                   {{"RO", ro}, {"PJ", pj}, {"B", blagajna}, {"Broj", broj}, {"JIR", jir}, {"ZKI", zki}})
            .toString();
    }
    // Every receipt dialog runs until it closes by itself.
    void dijaloziDoKraja(int n) {
        for (int i = 0; i < n; ++i)
            seam.onShownDialog(
                [](QDialog& d) { testsupport::posluzujDok([&d] { return !d.isVisible(); }, 20000); });
    }
    QStringList poslaniBrojevi() {
        QStringList b;
        for (const auto& r : fake.received())
            if (r.element == "RacunZahtjev")
                b << QRegularExpression("<tns:BrOznRac>(\\d+)</tns:BrOznRac>").match(r.body).captured(1);
        return b;
    }
};

} // namespace

TEST_F(NaknadnaFiskalizacijaTest, ReceiptLeftWithoutJirByAnUnreachableServiceIsFiscalizedOnce) {
    const QString a = racun(1, QString(), "NEDODIJELJEN");
    const QString b = racun(2, "11111111-2222-3333-4444-555555555555", "0123456789abcdef0123456789abcdef");
    racun(3, QString(), QString()); // no protective code: never listed
    // The first attempt meets a service that drops the connection: no JIR.
    fake.setMode(Fake::Mode::Drop);
    dijaloziDoKraja(1);
    EXPECT_FALSE(fiskalizirajPOSRacun(conn, *env.kwf, a));
    fake.setMode(Fake::Mode::Normal);
    fake.clearReceived();

    fiskal::NaknadnaFiskalizacija n(conn, *env.kwf, "POS blagajna", ro);
    const auto lista = n.Ucitaj();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].ID, a);
    EXPECT_EQ(lista[0].OznakaProstora, "PJ1");
    EXPECT_EQ(lista[0].OznakaUredjaja, "1");
    dijaloziDoKraja(1);
    EXPECT_EQ(n.Fiskaliziraj(lista), 1);
    EXPECT_EQ(poslaniBrojevi(), QStringList{"1"});
    EXPECT_FALSE(
        fiskal::JednaVrijednost(conn, "SELECT FisJIR FROM POSBlagajnaZaglavlja WHERE ID = :ID", {{"ID", a}})
            .toString()
            .isEmpty());
    EXPECT_EQ(
        fiskal::JednaVrijednost(conn, "SELECT FisJIR FROM POSBlagajnaZaglavlja WHERE ID = :ID", {{"ID", b}})
            .toString(),
        "11111111-2222-3333-4444-555555555555");
    // The settings are read back from the general settings when the run ends.
    EXPECT_EQ(env.kwf->TimeOutZatvaranja(), 700);
    EXPECT_EQ(env.kwf->TimeOutStatusa(), 9000);
    // Nothing is left: a second run sends nothing. It too reads the settings back, the
    // service's trusted authorities with them.
    EXPECT_TRUE(n.Ucitaj().empty());
    env.kwf->SOAPParametri().CAFile.clear();
    EXPECT_EQ(n.Fiskaliziraj(n.Ucitaj()), 0);
    EXPECT_EQ(env.kwf->SOAPParametri().CAFile, pki().serviceCaPem);
    EXPECT_EQ(poslaniBrojevi(), QStringList{"1"});
}

// The receipts' dialogs offer to give up half a second after the service's own time-out; with
// that time-out left empty in the settings they wait the dialog's default instead.
TEST_F(NaknadnaFiskalizacijaTest, AnEmptyServiceTimeOutLeavesTheDialogsTheirDefaultStatusWait) {
    const struct {
        const char* naziv;
        int soap;
        int status;
    } slucajevi[] = {{"empty", -1, 10000}, {"set", 4000, 4500}};
    int broj = 20;
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        racun(++broj, QString(), "NEDODIJELJEN");
        env.kwf->SOAPParametri().Timeout = s.soap;
        int status = -2;
        seam.onShownDialog([&status](QDialog& d) {
            status = dynamic_cast<fiskal::TKWFProgressRacun&>(d).TimerOmoguciPrekid->interval();
            testsupport::posluzujDok([&d] { return !d.isVisible(); }, 20000);
        });
        fiskal::NaknadnaFiskalizacija n(conn, *env.kwf, "POS blagajna", ro);
        EXPECT_EQ(n.Fiskaliziraj(n.Ucitaj()), 1);
        EXPECT_EQ(status, s.status);
    }
}

// A receipt left without its JIR is listed at the time it was issued (14:20), not at its
// document date's midnight; one without an issue time keeps its document date.
TEST_F(NaknadnaFiskalizacijaTest, TheListShowsEachReceiptsIssueTime) {
    // Receipts as the till writes them when the service does not answer: issued, with their
    // protective code and no JIR.
    for (const auto& [broj, datum, izdan] : {std::tuple{7, "2026-03-02", QVariant("2026-03-02 14:20:00")},
                                             std::tuple{8, "2026-03-03", QVariant()}})
        fiskal::Izvrsi(
            conn,
            "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
            "PosBlagajnaBlagajnaID, Datum, FisDatumVrijemeIzdavanja, Broj, FisIznosUkupno, "
            "FisZastitniKodIzdavatelja) VALUES (:RO, :PJ, :B, CAST(:D AS timestamp), "
            "CAST(:I AS timestamp), :Broj, 12.5, 'NEDODIJELJEN')",
            {{"RO", ro}, {"PJ", pj}, {"B", blagajna}, {"D", QString(datum)}, {"I", izdan}, {"Broj", broj}});
    fiskal::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
    f.FDefaultPoslovnaJedinicaID = pj;
    f.FDefaultBlagajnaID = blagajna;
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.BrojUListi(), 2);
    EXPECT_EQ(f.grdRacuni->item(0, 2)->text(), "7");
    EXPECT_EQ(f.grdRacuni->item(0, 3)->text(), "02.03.2026. 14:20:00");
    EXPECT_EQ(f.grdRacuni->item(1, 3)->text(), "03.03.2026. 00:00:00");
}

TEST_F(NaknadnaFiskalizacijaTest, WindowWithBothDefaultsLoadsAtOnceAndReportsAnEmptyList) {
    racun(5, QString(), "NEDODIJELJEN");
    racun(6, QString(), "NEDODIJELJEN");
    fiskal::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
    f.FDefaultPoslovnaJedinicaID = pj;
    f.FDefaultBlagajnaID = blagajna;
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.rbJedanProstor->isChecked());
    EXPECT_EQ(f.BrojUListi(), 2);
    EXPECT_EQ(f.labBroj->text(), QString::fromUtf8("Nefiskaliziranih računa: 2"));
    EXPECT_EQ(f.labMod->text(), "Mod fiskalizatora: PRODUKCIJSKI");
    dijaloziDoKraja(2);
    f.btnFiskaliziraj->click();
    EXPECT_EQ(poslaniBrojevi(), (QStringList{"5", "6"}));
    EXPECT_EQ(f.labBroj->text(), QString::fromUtf8("Svi računi su fiskalizirani."));
    EXPECT_EQ(f.btnOdgodi->text(), "ZATVORI");
    // "One" premises with the choice emptied refuses to load.
    f.leOznakaProstora->setCurrentIndex(-1);
    f.ProvjeriRacune();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste izabrali poslovni prostor."));
}

TEST_F(NaknadnaFiskalizacijaTest, WithoutAddressAndCertificateTheRunSaysWhatIsMissingAndWhere) {
    racun(5, QString(), "NEDODIJELJEN");
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET FisSOAP_URL = NULL; UPDATE FakturiranjePoslovneJedinice SET "
        "FisCertifikatFile = NULL WHERE ID = '" +
        pj + "'");
    fiskal::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
    f.FDefaultPoslovnaJedinicaID = pj;
    f.FDefaultBlagajnaID = blagajna;
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.BrojUListi(), 1);
    EXPECT_EQ(f.labMod->text(), QString::fromUtf8("Mod fiskalizatora: postavke za produkciju nisu upisane"));
    f.btnFiskaliziraj->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("Računi se ne mogu fiskalizirati jer nije upisano:\r\n\r\n"
                                "- adresa servisa fiskalizacije: Program -> Postavke -> Fiskalizacija, "
                                "\"Postavke za PRODUKCIJU\" -> URL\r\n"
                                "- certifikat poslovne jedinice \"Caffe\": Prodaja -> Poslovne jedinice -> "
                                "Fiskalizacija -> Certifikat i Datoteka"));
    EXPECT_TRUE(fake.received().empty());
    // In test mode only the test address counts: the certificate is the test one.
    EXPECT_EQ(fiskal::NedostajuPostavkeFiskalizacije(conn, ro, QString(), true), QStringList());
    EXPECT_EQ(fiskal::NedostajuPostavkeFiskalizacije(conn, ro, QString(), false).size(), 2);
}

TEST_F(NaknadnaFiskalizacijaTest, AUnitWhoseArchiveFolderIsMissingStopsTheRun) {
    racun(7, QString(), "NEDODIJELJEN");
    fiskal::Izvrsi(conn,
                   "UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 1,"
                   " RobnoPutanjaZaExportRacuna = :M WHERE ID = :PJ",
                   {{"M", env.path("nema-arhive")}, {"PJ", pj}});
    fiskal::NaknadnaFiskalizacija n(conn, *env.kwf, "POS blagajna", ro);
    EXPECT_EQ(n.JediniceBezMapeArhive(n.Ucitaj()), QStringList{"Caffe"});

    fiskal::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
    f.FDefaultPoslovnaJedinicaID = pj;
    f.FDefaultBlagajnaID = blagajna;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je "
                                "arhiviranje računa u mapu koja ne postoji\r\nza ove poslovne "
                                "jedinice:\r\n\r\n- Caffe\r\n\r\nMorate ažurirati ove podatke "
                                "kako bi nastavili s radom."));
    seam.clear();
    f.btnFiskaliziraj->click();
    EXPECT_EQ(seam.lastText(),
              QString::fromUtf8("U Matičnim podacima -> Poslovne jedinice -> Ostalo\r\noznačeno je "
                                "arhiviranje računa u mapu koja ne postoji.\r\nMorate ažurirati "
                                "ove podatke kako bi nastavili s radom."));
    EXPECT_TRUE(fake.received().empty());

    // With the folder made the run goes ahead.
    QDir().mkpath(env.path("nema-arhive"));
    EXPECT_TRUE(n.JediniceBezMapeArhive(n.Ucitaj()).isEmpty());
}
