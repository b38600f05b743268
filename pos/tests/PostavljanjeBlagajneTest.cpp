// A till set up from nothing through the setup windows, the way a new installation does it:
// a receipt printer on a raw TCP printer (factory footer, edited items, preview, QR test
// page), a card kind, a card terminal tried on its demo page, a shift, the till with its fiscal mark
// and that printer, a room with a table, a favourites button; then the sale screen opened on
// that table with the button among its favourites.
#include "admin/TfrmPostavkeOpce.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "pos/Modul.h"
#include "pos/postavke/PredlosciPOS.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/TfrmPOSBlagajne.h"
#include "pos/postavke/TfrmPOSFavoriteBar.h"
#include "pos/postavke/TfrmPOSPozicije.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmPorukaInput.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestajPrinter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/RawPrint.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCardTerminal.h"
#include "testsupport/fakes/FakeRawPrinter.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <memory>

namespace {

using postest::g;

class DomacinPostave : public framework::IRibbonHost {
public:
    QWidget* ownerWidget() override { return nullptr; }
    bool ProvjeriPravoModula(const QString&, const QString&, bool) override { return true; }
    bool posebnoPravo(const QString&) override { return true; }
    bool jeVlasnikBaze() override { return false; }
    bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&, bool) override {
        return false;
    }
    void OtvoriMDIFormu(QWidget* forma) override { otvoreno.emplace_back(forma); }
    void ZatvoriOtvoreneForme(const QString&, bool) override {}
    std::vector<std::unique_ptr<QWidget>> otvoreno;
};

// The entity, its unit, the sales document, clerks, shift and VAT rates come from their own
// registers (the fixture's morning shift too); nothing else of the till's setup exists.
class PostavljanjeBlagajne : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    testsupport::ScriptedDialogs seam;
    DomacinPostave domacin;
    framework::FormRegistry registar;
    shell::vrpca::POSKontekst spremljeno;

    QTemporaryDir program; // the program's folder, with its report folder

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        QDir(program.path()).mkdir("izvjestaji");
        framework::izvjestaj::reportEnvironment().programFolder = program.path() + "/";
        framework::izvjestaj::reportEnvironment().userName = "blagajnik";
        auto& h = framework::shellHooks();
        h.connMain = &c;
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        // The till is set up in its windows by the user who keeps the installation's data.
        testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
        c.Execute("DELETE FROM POSBlagajnaSmjene WHERE Oznaka = '2'");
        for (const char* t : {"POSBlagajnaBlagajne", "POSPrinteri", "PostavkePaymentPOS",
                              "POSBlagajnaPozicije", "POSBlagajnaFavorite"})
            testsupport::vlasnikVeze(c).Execute(QStringLiteral("DELETE FROM %1").arg(t));
        c.Execute("DELETE FROM FakturiranjeKartice WHERE Naziv = 'Maestro'");
        ASSERT_TRUE(
            postest::izmijeniSubjektURegistru(b.ro, {{"DatumPrimjeneFiskalizacije", QDate(2013, 1, 1)}}));
        // "Nova forma za unos po pozicijama" ticked in the general settings' window, as the
        // administrator saves it.
        {
            admin::TfrmPostavkeOpce postavke(nullptr, testsupport::vlasnikVeze(c));
            auto* polje = postavke.findChild<QCheckBox*>("POSNovaFormaZaUnosPoPozicijama");
            ASSERT_TRUE(polje);
            polje->setChecked(true);
            postavke.btnPotvrdiClick();
        }
        ASSERT_EQ(c.ExecuteScalar("SELECT ISNULL(MAX(POSNovaFormaZaUnosPoPozicijama), 0) FROM PostavkeOpce")
                      .toInt(),
                  1);
        pos::registriraj(registar);
        postest::postaviStartZaslona(b);
        pos::prodaja::uslugeProdaje().ObavijestiNaCekanju = [] { return false; };
    }
    void TearDown() override {
        shell::PostaviRawPrintere({});
        domacin.otvoreno.clear();
        pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = nullptr;
        pos::prodaja::uslugeProdaje().SpremiKontekstBlagajne = nullptr;
        postest::ocistiStartZaslona();
        testsupport::postaviNeutralneKuke();
    }

    // Types into the window's edit box of that field, as the user does.
    static void upisi(QWidget& f, const QString& polje, const QString& tekst) {
        auto* e = f.findChild<QLineEdit*>("edt" + polje);
        ASSERT_TRUE(e) << polje.toStdString();
        ASSERT_TRUE(e->isEnabled()) << polje.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(tekst); // an edit by the user, letters beyond ASCII too
        QTest::keyClick(e, Qt::Key_Tab);
    }
    static void spremi(pos::postavke::TfrmRegistarPOS& f, testsupport::ScriptedDialogs& seam) {
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_FALSE(ado::InEditModes(f.qMain->State())) << seam.lastText().toStdString();
    }
    QString jedno(const QString& sql) { return c.ExecuteScalar(sql).toString(); }
};

TEST_F(PostavljanjeBlagajne, NewTillIsSetUpThroughTheFormsAndOpensForSale) {
    // The receipt printer: the Epson factory footer, the items edited, previewed, the QR test page.
    testsupport::FakeRawPrinter printer;
    shell::PostaviRawPrintere({{"Šank Epson", printer.uri()}});
    framework::izvjestaj::reportEnvironment().popisPrintera = shell::NaziviPrintera; // as the program sets it
    {
        pos::postavke::TfrmRegistarPOS f(nullptr, "POS blagajna",
                                         *pos::postavke::NadjiRegistarPOS("TfrmPOSPrinteri"), b.ro);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
        f.dbnPC->Button(framework::nbInsert)->click();
        upisi(f, "Oznaka", "1");
        upisi(f, "Naziv", "Šank");
        // The network printer of the settings is chosen from the list beside the system's queues.
        seam.onShownDialog([](QDialog& d) {
            auto& izbor = static_cast<framework::izvjestaj::TfrmIzborPrinteraIzWinListe&>(d);
            const auto nadjeni = izbor.lbPrinteri->findItems("Šank Epson", Qt::MatchExactly);
            ASSERT_EQ(nadjeni.size(), 1);
            izbor.lbPrinteri->setCurrentItem(nadjeni.front());
            izbor.btnIzaberi->click();
        });
        f.findChild<QPushButton*>("btnIzaberiPrinter")->click();
        f.findChild<QPushButton*>("btnEpsonPOSRacunPodnozje")->click();
        f.findChild<QPlainTextEdit*>("memPOSRacunStavke")->setPlainText("#Roba#[20]\n#IzlazniIznos#");
        f.findChild<QPushButton*>("btnPregledPOSRacunPodnozje")->click();
        EXPECT_TRUE(
            f.findChild<QPlainTextEdit*>("prePOSRacunPodnozje")->toPlainText().contains("UKUPNO EUR"));
        spremi(f, seam);
        f.findChild<QPushButton*>("btnTestirajQR")->click();
        const QList<QByteArray> poslovi = printer.waitForJobs(1);
        ASSERT_EQ(poslovi.size(), 1);
        EXPECT_TRUE(poslovi[0].startsWith("Test QR koda:\r\n"));
    }
    EXPECT_EQ(jedno("SELECT concat_ws('|', Oznaka, Naziv, NazivPrintera, POSRacunStavke) FROM POSPrinteri"),
              "1|Šank|Šank Epson|#Roba#[20]\r\n#IzlazniIznos#");
    EXPECT_EQ(jedno("SELECT POSRacunPodnozje FROM POSPrinteri"),
              pos::postavke::NadjiVrstuPredloska("POSRacunPodnozje")->epson);

    // A card kind.
    {
        pos::postavke::TfrmRegistarPOS f(nullptr, "POS blagajna",
                                         *pos::postavke::NadjiRegistarPOS("TfrmFakturiranjeKartice"), b.ro);
        f.RunCreate();
        f.show();
        f.dbnPC->Button(framework::nbInsert)->click();
        upisi(f, "Naziv", "Maestro");
        upisi(f, "Provizija", "2");
        spremi(f, seam);
    }
    EXPECT_EQ(jedno("SELECT Provizija FROM FakturiranjeKartice WHERE Naziv = 'Maestro'").toDouble(), 2.0);

    // The card terminal: the test preset, the fake terminal's address, a sale sent on the demo page.
    testsupport::FakeCardTerminal terminal;
    {
        pos::postavke::TfrmRegistarPOS f(nullptr, "POS blagajna",
                                         *pos::postavke::NadjiRegistarPOS("TfrmPostavkePaymentPOS"), b.ro);
        f.RunCreate();
        f.show();
        f.dbnPC->Button(framework::nbInsert)->click();
        seam.answer(QMessageBox::Ok, "POS terminal [info]");
        f.findChild<QPushButton*>("btnEPayTest")->click();
        EXPECT_EQ(seam.pendingAnswers(), 0);
        upisi(f, "TCP_IP", "127.0.0.1");
        f.qMain->FieldByName("TCP_Port").SetAsString(terminal.portTekst());
        spremi(f, seam);
        f.pcUnos->setCurrentWidget(f.Stranica("Demo"));
        f.findChild<QPushButton*>("btnConnect")->click();
        const QString log = f.findChild<QPlainTextEdit*>("memLog")->toPlainText();
        EXPECT_TRUE(log.endsWith("]\nConnected!")) << log.toStdString();
        terminal.dodaj(testsupport::FakeCardTerminal::odobri());
        f.findChild<QLineEdit*>("edtRaw")->setText("62350498|010||1250|||||ML||||||");
        f.findChild<QPushButton*>("btnPosalji")->click();
        EXPECT_EQ(terminal.zahtjevi(), QStringList{"62350498|010||1250|||||ML||||||"});
        EXPECT_TRUE(terminal.greske().isEmpty()) << terminal.greske().join("; ").toStdString();
    }

    // A shift of the tills.
    {
        pos::postavke::TfrmRegistarPOS f(nullptr, "POS blagajna",
                                         *pos::postavke::NadjiRegistarPOS("TfrmPOSSmjene"), b.ro);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
        f.dbnPC->Button(framework::nbInsert)->click();
        upisi(f, "Oznaka", "2");
        upisi(f, "Naziv", "Popodnevna");
        upisi(f, "OdSati", "14");
        spremi(f, seam);
    }
    EXPECT_EQ(jedno("SELECT concat_ws('|', Naziv, OdSati) FROM POSBlagajnaSmjene WHERE Oznaka = '2'"),
              "Popodnevna|14");

    // The till: number 3 of the unit, the sales document, fiscal mark 3, the printer, cash preset.
    {
        pos::postavke::TfrmPOSBlagajne f(nullptr, "POS blagajna",
                                         *pos::postavke::NadjiRegistarPOS("TfrmPOSBlagajne"), b.ro);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
        EXPECT_EQ(f.qMain->RecordCount(), 0);
        f.dbnPC->Button(framework::nbInsert)->click();
        upisi(f, "Naziv", "Šank");
        upisi(f, "Oznaka", "3");
        upisi(f, "FiskalnaOznakaBlagajne", "3");
        f.qMain->FieldByName("PoslovnaJedinicaID").SetAsString(b.pj);
        f.qMain->FieldByName("DefDokumentFakturiranjaID").SetAsString(b.dok);
        f.qMain->FieldByName("POSPrinterID").SetAsString(jedno("SELECT ID FROM POSPrinteri"));
        f.rbNaciniPlacanja[0]->click();
        spremi(f, seam);
    }
    const QString blagajna = "{" + jedno("SELECT ID FROM POSBlagajnaBlagajne").toUpper() + "}";
    EXPECT_EQ(jedno("SELECT concat_ws('|', RadnaOrganizacijaID = " + g(b.ro) +
                    ", Oznaka, "
                    "FiskalnaOznakaBlagajne, POSPrinterID = (SELECT ID FROM POSPrinteri), "
                    "InicNacinPlacanjaGotovina) FROM POSBlagajnaBlagajne"),
              "t|3|3|t|1");

    // A room with one table, drawn on the empty plan of till 3.
    {
        pos::postavke::TfrmPOSPozicije f(nullptr, "POS blagajna",
                                         *pos::postavke::NadjiRegistarPOS("TfrmPOSPozicije"), b.ro, 3);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
        seam.onShownDialog([](QDialog& d) {
            auto& dlg = static_cast<pos::postavke::TfrmPOSPozicijePorukaInsert&>(d);
            dlg.edtNoviProstor->setText("Terasa");
            dlg.btnPotvrdi->click();
        });
        f.dbnPC->Button(framework::nbInsert)->click();
        f.chkInicijalniCjenik->setChecked(false);
        spremi(f, seam);
        EXPECT_NE(f.Objekt("stol1"), nullptr);
    }
    EXPECT_EQ(jedno("SELECT concat_ws('|', Naziv, prOznaka, stOznaka) FROM POSBlagajnaPozicije"),
              "stol 1|Terasa|1");

    // A favourites button with the coffee.
    const pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.6, 25);
    {
        pos::postavke::TfrmPOSFavoriteBar f(nullptr, "POS blagajna",
                                            *pos::postavke::NadjiRegistarPOS("TfrmPOSFavoriteBar"), b.ro);
        f.RunCreate();
        f.show();
        ASSERT_TRUE(f.qMain->Active()) << seam.lastText().toStdString();
        f.dbnPC->Button(framework::nbInsert)->click();
        upisi(f, "RedniBroj", "1");
        f.qMain->FieldByName("RobaID").SetAsString(kava.ID);
        spremi(f, seam);
    }
    EXPECT_EQ(jedno("SELECT RedniBroj || ' ' || (RobaID = " + g(kava.ID) + ") FROM POSBlagajnaFavorite"),
              "1 true");

    // The sale screen of till 3 opens on the table drawn, with the coffee among its favourites.
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    u.DajStanjeGlavnogProzora = [this, blagajna] {
        pos::prodaja::StanjeGlavnogProzora s;
        s.kontekst.DefaultPOSBlagajna = 3;
        s.kontekst.DefaultPOSBlagajnaID = blagajna;
        s.kontekst.PostojePrekinutiPOSRacuni = false;
        s.TouchScreen = true;
        s.DefaultPOSDatum = b.datum;
        s.RadnaOrganizacijaID = b.ro;
        s.korisnik = "Ana";
        return s;
    };
    u.SpremiKontekstBlagajne = [this](const shell::vrpca::POSKontekst& k) { spremljeno = k; };
    // Ana's OIB and mark typed into the clerks' register (she signs in).
    ASSERT_TRUE(
        postest::izmijeniDjelatnikaURegistru(b.djelatnik, {{"OIB", "12345678903"}, {"Oznaka", "11"}}));
    seam.onDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
        EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
        if (!izbor)
            return int(QDialog::Rejected);
        izbor->edtIdentifikator->setText("11");
        izbor->btnPotvrdi->click();
        return izbor->result();
    });
    registar.run("POSKnjizenjeIzdavanjeNovihRacuna",
                 framework::RoutineCall{domacin, "actPOSKnjizenjeIzdavanjeNovihRacunaPozicije",
                                        "POS blagajna", "Nacin=pozicije"});
    ASSERT_EQ(domacin.otvoreno.size(), 1u) << seam.lastText().toStdString();
    auto* zaslon = qobject_cast<pos::prodaja::TfrmPOSKnjizenjeNovo*>(domacin.otvoreno.front().get());
    ASSERT_TRUE(zaslon);
    EXPECT_EQ(spremljeno.DefaultFakturiraDjelatnikID.toUpper(), b.djelatnik);
    postest::potvrdiSmjenu(seam, b);
    postest::izaberiStol(seam, "stol1");
    zaslon->show();
    QApplication::processEvents();
    EXPECT_FALSE(zaslon->formaPrekinuta) << seam.lastText().toStdString();
    EXPECT_EQ(zaslon->pozicija, 1);
    // The bar's buttons as the screen read them (the bar shows where the workstation asks for it).
    ASSERT_EQ(zaslon->favoriti.size(), 1);
    EXPECT_EQ(zaslon->favoriti[0].RedniBroj, 1);
    EXPECT_EQ(zaslon->favoriti[0].RobaNaziv, "Kava");
}

} // namespace
