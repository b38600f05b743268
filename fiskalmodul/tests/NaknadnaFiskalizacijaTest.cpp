// Subsequent fiscalization against the fake fiscal service: a receipt the service did not
// answer is found and fiscalized, one with a JIR is never sent again, one without a
// protective code is never listed. The receipts are rung up and issued at the till as its
// payment flow issues them (pos/naplata), by the till's program user, the service answering or not.
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "fiskal/dijalozi/KWFProgress.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalnePomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "funkcije/FiskalniRacun.h"
#include "pos/naplata/IzdavanjeRacuna.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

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
using postest::g;

namespace {

// How a receipt was issued at the till.
enum class Izdan {
    NaDokument, // on a document of a kind not fiscalized: no protective code
    BezJIR,     // left to the subsequent fiscalization: its protective code formed, not sent
    SJIR,       // sent, and the service answered with its JIR
};

// A key as the subsequent fiscalization's list gives it.
QString kljucRacuna(const QString& id) {
    return QString(id).remove('{').remove('}').toLower();
}

class NaknadnaFiskalizacijaTest : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    postest::Blagajna b{conn};
    pos::prodaja::RobaZaStavku kava = b.roba("Kava", 12.5, 25);
    QString ro = b.ro, pj = b.pj, blagajna = b.blagajna;
    int pozicija = 0;

    void SetUp() override {
        env.pointAt(fake);
        // The till of the unit "Caffe" (premises PJ1, device 1) with its certificate, in an entity
        // fiscalizing since 2020.
        testsupport::connOwner().Execute(
            "UPDATE RadneOrganizacije SET PorezniBroj = '" + pki().clientOib +
            "', DatumPrimjeneFiskalizacije = '2020-01-01' WHERE ID = " + g(b.ro));
        fiskalmodul::Izvrsi(
            conn,
            "UPDATE FakturiranjePoslovneJedinice SET Naziv = 'Caffe', FiskalnaOznakaPJ = 'PJ1',"
            " FisOznakaSlijednosti = 'P', FisPutanjaCertifikat = :Mapa, FisCertifikatFile = "
            "'fiskal.pfx', FisCertifikatPass = :Lozinka, FisNoviEncodeDecodePass = 1, "
            "FisPutanjaZahtjevXML = :Z, FisPutanjaOdgovorXML = :O WHERE ID = :PJ",
            {{"Mapa", env.path("certifikati")},
             {"Lozinka", shell::sakrijLozinkuZaPostavke(pki().clientPassword)},
             {"Z", env.path("zahtjevi/")},
             {"O", env.path("odgovori/")},
             {"PJ", pj}});
        // The till as the administrator sets it in the tills' register.
        EXPECT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna,
                                                           {{"PoslovnaJedinicaID", b.pj},
                                                            {"Naziv", QString::fromUtf8("Šank")},
                                                            {"FiskalnaOznakaBlagajne", "1"},
                                                            {"DefDokumentFakturiranjaID", b.dok}},
                                                           b.ro));
        conn.Execute("UPDATE FakturiranjeDjelatnici SET OIB = '12345678903'");
        // The service settings subsequent fiscalization reads back when it ends.
        fiskalmodul::Izvrsi(
            testsupport::connOwner(),
            "UPDATE PostavkeOpce SET FisSOAP_URL = :U, FisSOAP_Port = :P, FisSOAP_Action = :A,"
            " FisSOAP_Timeout = 5000, FisSOAP_URL_Test = :U, FisSOAP_Port_Test = :P,"
            " FisSOAP_Action_Test = :A, FisSOAP_Timeout_Test = 5000, FisTimeoutZatvaranjaForme = 700,"
            " FisTimeoutStatusa = 9000, FisSOAP_CAFile = :CA",
            {{"U", fake.url()}, {"P", fake.port()}, {"A", fake.action()}, {"CA", pki().serviceCaPem}});
        // Each receipt goes to the service through the receipt builder, as the program sends it.
        fiskalmodul::fiskalneUsluge().FiskalizirajRacun = [this](const QString& prefiks, const QString& id,
                                                                 bool ignoriraj, bool preskoci) {
            EXPECT_EQ(prefiks, "POSBlagajna");
            return funkcije::FiskalizirajRacun(conn, *env.kwf, prefiks, id, ignoriraj, preskoci);
        };
    }
    void TearDown() override { fiskalmodul::fiskalneUsluge().FiskalizirajRacun.reset(); }

    // A coffee of 12,50 rung up on the till's next position, paid in cash (or on a document),
    // issued on `dan` at `izdavanje` (none: the payment dialog set no issue time) as the payment
    // flow issues it. Returns the receipt's key; the service's requests of the issue are forgotten.
    QString racun(Izdan kako, const QDate& dan = QDate::currentDate(),
                  const QDateTime& izdavanje = QDateTime::currentDateTime()) {
        const int p = ++pozicija;
        b.datum = dan;
        EXPECT_EQ(pos::prodaja::DodajTempZaglavlje(conn, 3, b.pozicija(p)), QString());
        pos::prodaja::UpisStavke(conn, b.t, b.uvjeti(), p).DodajStavku(kava, 1, std::nullopt, b.datum);
        pos::prodaja::ZakljucakProdaje(conn, b.t, p).SpremiUkupanIznos();
        const bool naDokument = kako == Izdan::NaDokument;
        fiskalmodul::Izvrsi(
            conn,
            "UPDATE " + b.t.Zaglavlja +
                " SET Gotovina = :G, Kartice = 0, Uplata = 0, Cekovi = 0, IznosNaDokument = :D,"
                " Kredit = 0, Ostalo = 0, Odgoda = 0, FisDatumVrijemeIzdavanja = CAST(:I AS "
                "timestamp) WHERE Pozicija = :P",
            {{"G", naDokument ? 0 : 12.5},
             {"D", naDokument ? 12.5 : 0},
             {"I", izdavanje.isValid() ? QVariant(izdavanje.toString("yyyy-MM-dd HH:mm:ss")) : QVariant()},
             {"P", p}});
        pos::naplata::ZahtjevIzdavanja z;
        z.tablice = b.t;
        z.pozicija = p;
        pos::naplata::IzdavanjeRacuna izdavanje_(conn);
        if (kako != Izdan::NaDokument)
            dijaloziDoKraja(1);
        const pos::naplata::IshodIzdavanja ishod = izdavanje_.Izdaj(z, *env.kwf, kako != Izdan::SJIR);
        fake.clearReceived();
        EXPECT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        EXPECT_EQ(ishod.imaJIR, kako == Izdan::SJIR) << ishod.greske.toStdString();
        return kljucRacuna(ishod.ZaglavljeID);
    }
    // Every receipt dialog runs until it closes by itself or, its run ended, waits to be closed.
    void dijaloziDoKraja(int n) {
        for (int i = 0; i < n; ++i)
            seam.onShownDialog([](QDialog& d) { fiskaltest::doKrajaObrade(d); });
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
    // Receipt 1 is issued while the service cannot be reached: its protective code is stored, no
    // JIR. Receipt 2 is answered; receipt 3, on a document of a kind not fiscalized, has no
    // protective code and is never listed.
    const QString a = racun(Izdan::BezJIR);
    const QString saJIR = racun(Izdan::SJIR);
    racun(Izdan::NaDokument);
    const auto jir = [this](const QString& id) {
        return fiskalmodul::JednaVrijednost(
                   conn, "SELECT coalesce(FisJIR, '') FROM POSBlagajnaZaglavlja WHERE ID = :ID", {{"ID", id}})
            .toString();
    };
    EXPECT_EQ(jir(a), "");
    const QString jirDrugog = jir(saJIR);
    ASSERT_FALSE(jirDrugog.isEmpty());

    fiskalmodul::NaknadnaFiskalizacija n(conn, *env.kwf, "POS blagajna", ro);
    const auto lista = n.Ucitaj();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(kljucRacuna(lista[0].ID), a);
    EXPECT_EQ(lista[0].OznakaProstora, "PJ1");
    EXPECT_EQ(lista[0].OznakaUredjaja, "1");
    dijaloziDoKraja(1);
    EXPECT_EQ(n.Fiskaliziraj(lista), 1);
    EXPECT_EQ(poslaniBrojevi(), QStringList{"1"});
    EXPECT_FALSE(jir(a).isEmpty());
    EXPECT_EQ(jir(saJIR), jirDrugog);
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
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        racun(Izdan::BezJIR);
        env.kwf->SOAPParametri().Timeout = s.soap;
        int status = -2;
        seam.onShownDialog([&status](QDialog& d) {
            status = dynamic_cast<fiskal::dijalozi::TKWFProgressRacun&>(d).TimerOmoguciPrekid->interval();
            fiskaltest::doKrajaObrade(d);
        });
        fiskalmodul::NaknadnaFiskalizacija n(conn, *env.kwf, "POS blagajna", ro);
        EXPECT_EQ(n.Fiskaliziraj(n.Ucitaj()), 1);
        EXPECT_EQ(status, s.status);
    }
}

// A receipt left without its JIR is listed at the time it was issued (14:20), not at its
// document date's midnight; one without an issue time keeps its document date.
TEST_F(NaknadnaFiskalizacijaTest, TheListShowsEachReceiptsIssueTime) {
    // Receipts as the till issues them when the service does not answer: with their protective
    // code and no JIR; the second one's payment gave no issue time.
    racun(Izdan::BezJIR, QDate(2026, 3, 2), QDateTime(QDate(2026, 3, 2), QTime(14, 20)));
    racun(Izdan::BezJIR, QDate(2026, 3, 3), QDateTime());
    fiskalmodul::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
    f.FDefaultPoslovnaJedinicaID = pj;
    f.FDefaultBlagajnaID = blagajna;
    f.show();
    QApplication::processEvents();
    ASSERT_EQ(f.BrojUListi(), 2);
    EXPECT_EQ(f.grdRacuni->item(0, 2)->text(), "1");
    EXPECT_EQ(f.grdRacuni->item(0, 3)->text(), "02.03.2026. 14:20:00");
    EXPECT_EQ(f.grdRacuni->item(1, 3)->text(), "03.03.2026. 00:00:00");
}

TEST_F(NaknadnaFiskalizacijaTest, WindowWithBothDefaultsLoadsAtOnceAndReportsAnEmptyList) {
    racun(Izdan::BezJIR);
    racun(Izdan::BezJIR);
    fiskalmodul::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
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
    EXPECT_EQ(poslaniBrojevi(), (QStringList{"1", "2"}));
    EXPECT_EQ(f.labBroj->text(), QString::fromUtf8("Svi računi su fiskalizirani."));
    EXPECT_EQ(f.btnOdgodi->text(), "ZATVORI");
    // "One" premises with the choice emptied refuses to load.
    f.leOznakaProstora->setCurrentIndex(-1);
    f.ProvjeriRacune();
    EXPECT_EQ(seam.lastText(), QString::fromUtf8("Niste izabrali poslovni prostor."));
}

TEST_F(NaknadnaFiskalizacijaTest, WithoutAddressAndCertificateTheRunSaysWhatIsMissingAndWhere) {
    racun(Izdan::BezJIR);
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET FisSOAP_URL = NULL; UPDATE FakturiranjePoslovneJedinice SET "
        "FisCertifikatFile = NULL WHERE ID = '" +
        pj + "'");
    fiskalmodul::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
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
    EXPECT_EQ(fiskalmodul::NedostajuPostavkeFiskalizacije(conn, ro, QString(), true), QStringList());
    EXPECT_EQ(fiskalmodul::NedostajuPostavkeFiskalizacije(conn, ro, QString(), false).size(), 2);
}

TEST_F(NaknadnaFiskalizacijaTest, AUnitWhoseArchiveFolderIsMissingStopsTheRun) {
    racun(Izdan::BezJIR);
    fiskalmodul::Izvrsi(conn,
                        "UPDATE FakturiranjePoslovneJedinice SET RobnoRadiExportRacuna = 1,"
                        " RobnoPutanjaZaExportRacuna = :M WHERE ID = :PJ",
                        {{"M", env.path("nema-arhive")}, {"PJ", pj}});
    fiskalmodul::NaknadnaFiskalizacija n(conn, *env.kwf, "POS blagajna", ro);
    EXPECT_EQ(n.JediniceBezMapeArhive(n.Ucitaj()), QStringList{"Caffe"});

    fiskalmodul::TfrmFiskalizatorNaknadnaFiskalizacija f(nullptr, "POS blagajna", conn, *env.kwf, ro);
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
