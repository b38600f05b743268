// The program's composition root built for real, offscreen: every hook the base forms, the
// report output and the fiscal engine call is set by the session, an unset one raises an
// error naming it, and the main window's own commands are registered and work.
#include "admin/TfrmPostavkeMoje.h"
#include "admin/TfrmPostavkeOpce.h"
#include "admin/TfrmPreuzimanjeNoveVerzije.h"
#include "apps/welmo/Sesija.h"
#include "einvoice/razmjena/FakturiranjeERacuni.h"
#include "einvoice/registri/UvozXMLERacuna.h"
#include "einvoice/tests/DokumentUvoza.h"
#include "fiskal/TKWF.h"
#include "fiskalmodul/ERacuniPomocne.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/IspisPodataka.h"
#include "framework/izvjestaj/PrinterList.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "framework/izvjestaj/TfrmPomoc.h"
#include "funkcije/PregledDokumenta.h"
#include "masterdata/Sifarnici.h"
#include "net/MrezneUsluge.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "razmjena/TfrmPostavkeWebAPI.h"
#include "razmjena/TfrmWebApiMarkerImport.h"
#include "razmjena/WebShopIzvoz.h"
#include "reports/UslugeAnaliza.h"
#include "sales/ispis/IspisDokumenata.h"
#include "shell/CommonRights.h"
#include "shell/IzborAutorizacijaKorisnika.h"
#include "shell/MdiRegistry.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/RadnoMjesto.h"
#include "shell/RawPrint.h"
#include "shell/SettingsPassword.h"
#include "shell/UslugePoslovnogSubjekta.h"
#include "shell/frmMain.h"
#include "shell/frmOProgramu.h"
#include "shell/frmPrijava.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/tests/ShellTestDb.h"
#include "shell/vrpca/Ribbon.h"
#include "shell/vrpca/RibbonData.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"
#include "testsupport/fakes/FakeHttpsServer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <utility>

using namespace shelltest;

namespace {

struct Seed {
    QString alfa, beta;
    QString ime = uloga("ana");
};

Seed& seed() {
    static Seed s;
    return s;
}

} // namespace

class Composition : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Seed& s = seed();
        s.alfa = subjekt("Alfa");
        s.beta = subjekt("Beta");
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE RadneOrganizacije SET PorezniBroj = '12345678903' WHERE Naziv = 'Alfa'");
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE RadneOrganizacije SET PorezniBroj = '98765432106' WHERE Naziv = 'Beta'");
        const int uid = korisnik(s.ime, "Ana-1");
        postavke(uid, s.alfa, QString());
        // The administrator's rights row, as the initial data ship it.
        ASSERT_EQ(db().ExecuteScalar("SELECT count(*) FROM Prava WHERE UserID = 1").toInt(), 1);
        // The fiscal service settings of the installation, which each session loads, typed by the
        // administrator into the general settings window.
        ASSERT_EQ(db().ExecuteScalar("SELECT count(*) FROM PostavkeOpce").toInt(), 1);
        opcePostavke({{"FisSOAP_URL", "https://cis.example.hr/FiskalizacijaService"},
                      {"FisSOAP_Port", "8449"},
                      {"FisSOAP_Timeout", "7000"},
                      {"FisSOAP_URL_Test", "https://cistest.example.hr/FiskalizacijaServiceTest"},
                      {"FisSOAP_Port_Test", "8449"},
                      {"FisTimeoutStatusa", "9000"}});
        // The report folder beside the program, as an installation has it.
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }

    // A run as the program makes it, logged in as Ana on Alfa.
    void SetUp() override {
        ponovoPokreni(ini);
        sesija->glavniProzor().FormShow();
        ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    }
    void TearDown() override {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }

    // Fields of the general settings window typed in by the administrator (a box ticked by "1",
    // cleared by "0") and saved with "Potvrdi".
    static void opcePostavke(const QList<std::pair<const char*, QString>>& polja) {
        testsupport::ScriptedDialogs poruke;
        admin::TfrmPostavkeOpce f(nullptr, testsupport::connOwner());
        for (const auto& [stupac, tekst] : polja) {
            if (auto* kvacica = f.findChild<QCheckBox*>(stupac))
                kvacica->setChecked(tekst == "1");
            else if (auto* polje = f.findChild<QLineEdit*>(stupac))
                polje->setText(tekst);
            else
                ADD_FAILURE() << "no field " << stupac << " in the general settings";
        }
        f.btnPotvrdiClick();
        ASSERT_EQ(f.result(), QDialog::Accepted) << poruke.lastText().toStdString();
    }
    // Ana's own weather widget switched on (at Zagreb) or off in "Moje postavke" of her running program.
    void mojeVrijeme(bool ukljuci) {
        dialogs.onDialog([ukljuci](QDialog& d) {
            auto& f = dynamic_cast<admin::TfrmPostavkeMoje&>(d);
            f.findChild<QCheckBox*>("Vrijeme")->setChecked(ukljuci);
            f.findChild<QLineEdit*>("VrijemeLokacija1")->setText(ukljuci ? "Zagreb" : QString());
            f.btnPotvrdiClick();
            return f.result();
        });
        ASSERT_TRUE(vrpca().izvrsi("actPostavke"));
        ASSERT_EQ(db().ExecuteScalar("SELECT Vrijeme FROM Postavke WHERE UserID = (SELECT uid FROM sysusers "
                                     "WHERE name = " +
                                     sql(seed().ime) + ")")
                      .toInt(),
                  ukljuci ? 1 : 0)
            << dialogs.lastText().toStdString();
    }

    // Alfa's web API settings saved in her running program's "Postavke za web API": a Marker shop
    // over the API with its two codes and import address, and what `polja` types of the automatic
    // runs.
    void webApi(const std::function<void(ado::TDataSet&)>& polja) {
        razmjena::TfrmPostavkeWebAPI f(nullptr, seed().alfa);
        f.RunCreate();
        f.show();
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsInsert) << dialogs.lastText().toStdString();
        framework::Guard([&] {
            f.qMain->FieldByName("WebApiAccessCode").SetValue("pristup");
            f.qMain->FieldByName("WebApiUserCode").SetValue("korisnik");
            f.qMain->FieldByName("WebApiURLImport").SetValue("https://trgovina.example.hr/api");
            polja(*f.qMain);
        });
        f.rbMarker->setChecked(true);
        f.rbNacinPrijenosaAPI->setChecked(true);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << dialogs.lastText().toStdString();
    }

    // The entity choice answered by picking the entity with that ID.
    static testsupport::ScriptedDialogs::DialogHandler odaberiSubjekt(const QString& id) {
        return [id](QDialog& d) {
            auto& izbor = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
            izbor.show();
            EXPECT_TRUE(izbor.odaberi(id));
            izbor.btnPotvrdi->click();
            return izbor.result();
        };
    }
    // Ana's run started again, not yet shown, with another settings file.
    void ponovoPokreni(const Postavke& postavke) { pokreniKao(postavke, seed().ime, "Ana-1"); }
    // A run of the program signed in by the switch as the given user, not yet shown.
    void pokreniKao(const Postavke& postavke, const QString& ime, const QString& lozinka) {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
        rtl::resetHooks();
        delete shell::GlobalniParametri;
        shell::GlobalniParametri = nullptr;
        delete shell::GlobalniDatabaseIpAdresa;
        shell::GlobalniDatabaseIpAdresa = nullptr;
        sesija = std::make_unique<welmo::Sesija>(QStringList{postavke.sw(), "/login", ime, lozinka, "/nobg"},
                                                 false);
    }
    shell::vrpca::Ribbon& vrpca() { return *sesija->glavniProzor().ribbonTabs(); }
    QList<QWidget*> mdi() { return framework::shellHooks().OtvoreneForme(); }

    testsupport::ScriptedDialogs dialogs;
    Postavke ini{{{QString::fromUtf8("RawPrinteri/Šank"), "socket://127.0.0.1:9100"}}};
    std::unique_ptr<welmo::Sesija> sesija;
};

TEST_F(Composition, QtsOwnFileDialogsAndButtonsSpeakCroatian) {
    // The file dialog Qt draws itself (as on a workstation without a desktop's own dialogs).
    QFileDialog d(nullptr, QStringLiteral("Spremi izvještaj"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    const auto tekst = [&d](const char* ime) {
        const QLabel* l = d.findChild<QLabel*>(QString::fromLatin1(ime));
        return l ? l->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(tekst("lookInLabel"), QStringLiteral("Pogledaj u:"));
    EXPECT_EQ(tekst("fileNameLabel"), QStringLiteral("&Ime datoteke:"));
    EXPECT_EQ(tekst("fileTypeLabel"), QStringLiteral("Datoteke ove vrste:"));
    const QDialogButtonBox* gumbi = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(gumbi, nullptr);
    EXPECT_EQ(gumbi->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Odustani"));
    EXPECT_EQ(QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg("a.pdf"),
              QString::fromUtf8("a.pdf već postoji.\nŽeliš li je zamijeniti?"));
}

TEST_F(Composition, EveryHookOfTheBasesReportsAndFiscalEngineIsSet) {
    // Every hook of the bases is set.
    EXPECT_EQ(rtl::unsetHooks(), QStringList{});
    const framework::ShellHooks& h = framework::shellHooks();
    EXPECT_EQ(h.connMain, &sesija->dm().connMain);
    EXPECT_EQ(h.PodatkovniModul, &sesija->dm());
    EXPECT_EQ(h.GlavniProzor(), &sesija->glavniProzor());
    EXPECT_EQ(h.NazivRadneOrganizacije(), "Alfa");

    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    EXPECT_EQ(env.mainWindow, &sesija->glavniProzor());
    EXPECT_EQ(env.connection, &sesija->dm().connMain);
    // The user's report file lies in the data folder (where the settings file lies).
    EXPECT_EQ(env.reportFile(false), shell::PutanjaPodataka() + "izvjestaji/" + seed().ime + ".html");
    EXPECT_EQ(framework::izvjestaj::reportEntityId(), seed().alfa);

    // Fiscal files are named from the current entity's tax number.
    EXPECT_EQ(sesija->kwf().OIBRadneOrganizacije(), "12345678903");
    EXPECT_TRUE(sesija->kwf().SakrijLozinku);
    EXPECT_TRUE(sesija->kwf().OtkrijLozinku);

    // The fiscal module's receipt and tip hooks reach the request builders, which read the
    // program's database: a header that is not there is reported in their problem box.
    const fiskalmodul::FiskalneUsluge& u = fiskalmodul::fiskalneUsluge();
    ASSERT_TRUE(u.FiskalizirajNagradu.isSet());
    EXPECT_FALSE(u.FiskalizirajRacun("POSBlagajna", "{00000000-0000-0000-0000-0000000000F1}", true, false));
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("POZOR!\r\n\r\n- Ne postoji zaglavlje računa za fiskalizaciju."));
    // The shared document preview prints its body with the sales print.
    EXPECT_TRUE(funkcije::pregledDokumentaUsluge().IspisiDokumentFakturiranja.isSet());
    // The upload of e-invoice payments reaches the e-invoice module's client, which names
    // the missing address of the service as a failure of the service's call.
    const QString placanja =
        fiskalmodul::eRacunUsluge().OznaciPlaceneERacuneKodPosrednika({}, QStringLiteral("URA"));
    EXPECT_TRUE(placanja.startsWith("[Dravik_api] Adresa servisa eRačuna nije postavljena"))
        << placanja.toStdString();
}

// The till and the sales analyses work on the main window's workstation: what the sale screens
// read is its state, the till chosen at the opener and the shift go back into it (and the receipt
// printer into the report output); without a main window the hooks refuse instead of guessing.
TEST_F(Composition, TheTillAndTheAnalysesReadAndWriteTheMainWindowsWorkstation) {
    shell::StanjeRadnogMjesta& r = sesija->glavniProzor().radnoMjesto();
    r.DefaultPOSBlagajna = 4;
    r.DefaultPOSBlagajnaID = "{B4}";
    r.DefaultPOSPoslovnaJedinicaID = "{PJ4}";
    r.DefaultGOTDokumentFakturiranjaID = "{GOT}";
    r.OznakaPosPrinteraKuhinje = 2;
    r.IndexPosPrinteraKuhinje = 1;
    r.TouchScreen = true;
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    const pos::prodaja::StanjeGlavnogProzora s = u.DajStanjeGlavnogProzora();
    EXPECT_EQ(s.kontekst.DefaultPOSBlagajna, 4);
    EXPECT_EQ(s.kontekst.DefaultPOSBlagajnaID, "{B4}");
    EXPECT_TRUE(s.TouchScreen);
    EXPECT_EQ(s.RadnaOrganizacijaID, seed().alfa);
    const pos::prodaja::PrinteriRadnogMjesta p = u.DajPrintereRadnogMjesta();
    EXPECT_EQ(p.OznakaPosPrinteraKuhinje, 2);
    EXPECT_EQ(p.IndexPosPrinteraKuhinje, 1);

    shell::vrpca::POSKontekst izbor = s.kontekst;
    izbor.DefaultPOSBlagajna = 7;
    izbor.DefaultPOSBlagajnaID = "{B7}";
    izbor.OznakaPosPrintera = 3;
    izbor.IndexPosPrintera = 0;
    izbor.DefaultFakturiraDjelatnikID = "{D1}";
    u.SpremiKontekstBlagajne(izbor);
    u.SpremiSmjenuIDatum(2, QDate(2026, 3, 4));
    EXPECT_EQ(r.DefaultPOSBlagajna, 7);
    EXPECT_EQ(r.DefaultPOSBlagajnaID, "{B7}");
    EXPECT_EQ(r.OznakaPosPrintera, 3);
    EXPECT_EQ(r.DefaultFakturiraDjelatnikID, "{D1}");
    EXPECT_EQ(r.DefaultPOSSmjena, 2);
    EXPECT_EQ(r.DefaultPOSDatum, QDate(2026, 3, 4));
    EXPECT_EQ(framework::izvjestaj::reportEnvironment().oznakaPosPrintera, 3);
    EXPECT_EQ(framework::izvjestaj::reportEnvironment().indexPosPrintera, 0);

    const reports::UslugeAnaliza& a = reports::uslugeAnaliza();
    EXPECT_EQ(a.DefaultPOSBlagajnaID(), "{B7}");
    EXPECT_EQ(a.DefaultPOSPoslovnaJedinicaID(), "{PJ4}");
    EXPECT_EQ(a.DefaultGOTDokumentFakturiranjaID(), "{GOT}");

    sesija.reset();
    EXPECT_FALSE(shell::postojiRadnoMjesto());
    EXPECT_THROW(u.DajPrintereRadnogMjesta(), std::logic_error);
    EXPECT_THROW(a.DefaultPOSBlagajnaID(), std::logic_error);
}

TEST_F(Composition, AnUnsetHookRaisesAnErrorNamingIt) {
    rtl::resetHooks();
    try {
        framework::shellHooks().GlavniProzor();
        FAIL() << "an unset hook must raise";
    } catch (const rtl::EHookNotSet& e) {
        EXPECT_EQ(e.hook(), "ShellHooks::GlavniProzor");
    }
    EXPECT_THROW(sesija->kwf().OIBRadneOrganizacije(), rtl::EHookNotSet);
    EXPECT_THROW(framework::izvjestaj::reportEnvironment().openMdiForm(nullptr), rtl::EHookNotSet);
}

TEST_F(Composition, TheShellsCommandsAreRegisteredAndModuleWindowsAreNot) {
    for (const char* akcija : {"actIzlaz", "actOdjaviSe", "actRadnaOrganizacija", "actPomocOProgramu",
                               "actOsvjeziIPAdresu", "actPomocTeamViewer"})
        EXPECT_TRUE(vrpca().omogucena(akcija)) << akcija;
    // Windows of modules this program does not have, and actions without a handler: each bar
    // item says why it is disabled.
    for (const char* akcija : {"actPomocSadrzaj", "Action8"}) {
        EXPECT_FALSE(vrpca().omogucena(akcija)) << akcija;
        const QString razlog = vrpca().razlogNedostupnosti(akcija);
        EXPECT_FALSE(razlog.isEmpty()) << akcija;
        for (QAction* a : vrpca().stavke(akcija))
            EXPECT_EQ(a->statusTip(), "Nedostupno. " + razlog) << akcija;
    }
}

// A purchasing clerk opens "Uvoz podataka iz eRačuna" from the purchasing tab: the e-invoice files'
// picker, which imports into the incoming e-invoices; with no file chosen it asks for one and stays.
TEST_F(Composition, ThePurchasingTabOpensTheEInvoiceFilesImport) {
    const QString referent = uloga("uvoz_eracuna");
    testsupport::kreirajKorisnikaPrograma(referent, "Uvoz-1");
    testsupport::dajPravoModulaKorisniku(referent, QStringLiteral("Nabava"), "Pristup");
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    pokreniKao(ini, referent, "Uvoz-1");
    sesija->glavniProzor().FormShow();
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    EXPECT_TRUE(vrpca().omogucena("actUvozPodatakaIzERacuna"));
    bool prikazan = false;
    dialogs.onDialog([&](QDialog& d) {
        prikazan = true;
        auto* uvoz = dynamic_cast<einvoice::registri::TfrmNabavaUvozPodatakaIzERacuna*>(&d);
        EXPECT_TRUE(uvoz);
        EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nabava - Uvoz podataka iz eRačuna"));
        if (uvoz) {
            uvoz->FormShow();
            EXPECT_EQ(uvoz->DatotekeZaUvozTreeView->topLevelItem(0)->text(0), QString::fromUtf8("eRačuni"));
            dialogs.answer(QMessageBox::Ok, "Dodajte datoteku za uvoz. ");
            uvoz->btnPotvrdiClick();
            EXPECT_NE(d.result(), framework::mrOk);
        }
        d.reject();
        return d.result();
    });
    ASSERT_TRUE(vrpca().izvrsi("actUvozPodatakaIzERacuna"));
    EXPECT_TRUE(prikazan);
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// A purchasing clerk with purchasing's rights alone imports a supplier's e-invoice file from the
// purchasing tab: the window ends with "Završen uvoz podataka. " and the incoming e-invoices hold
// the document with the supplier the administrator keeps in the partners.
TEST_F(Composition, APurchasingClerkImportsAnEInvoiceFileFromThePurchasingTab) {
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj) SELECT 'Dobavljač d.d.', '98765432106' "
        "WHERE NOT EXISTS (SELECT 1 FROM PoslovniPartneri WHERE PorezniBroj = '98765432106')");
    QTemporaryDir mapa;
    const QString datoteka = mapa.filePath("racun.xml");
    {
        QFile f(datoteka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(einvoice::test::xmlUvoza(einvoice::test::DokumentUvoza{}).toUtf8());
    }
    const QString referent = uloga("nabava_eracuna");
    testsupport::kreirajKorisnikaPrograma(referent, "Uvoz-2");
    for (const char* pravo : {"Pristup", "Dodavanje", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(referent, QStringLiteral("Nabava"), QString::fromLatin1(pravo));
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    pokreniKao(ini, referent, "Uvoz-2");
    sesija->glavniProzor().FormShow();
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    bool prikazan = false;
    dialogs.onDialog([&](QDialog& d) {
        prikazan = true;
        auto* uvoz = dynamic_cast<einvoice::registri::TfrmNabavaUvozPodatakaIzERacuna*>(&d);
        EXPECT_TRUE(uvoz);
        if (uvoz) {
            uvoz->FormShow();
            uvoz->DodajXmlDatotekuZaUvoz({datoteka});
            dialogs.answer(QMessageBox::Ok, "Završen uvoz podataka. ");
            uvoz->btnPotvrdiClick();
            EXPECT_TRUE(uvoz->memDetalji->toPlainText().contains("Datoteka je uvezena! "))
                << uvoz->memDetalji->toPlainText().toStdString();
        }
        return d.result();
    });
    ASSERT_TRUE(vrpca().izvrsi("actUvozPodatakaIzERacuna"));
    EXPECT_TRUE(prikazan);
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();
    EXPECT_EQ(
        db().ExecuteScalar("SELECT concat_ws('|', r.BrojRacuna, r.Datum::date, r.IznosRacuna, p.PorezniBroj) "
                           "FROM FinancijskoUlazniERacuni r JOIN PoslovniPartneri p ON p.ID = "
                           "r.PoslovniPartnerID WHERE r.RadnaOrganizacijaID = " +
                           sql(seed().alfa))
            .toString(),
        "7-PJ1-1|2026-03-02|125.0000|98765432106");
}

// Every window shows the program's own icon, and Qt's own controls write dates in Croatian.
TEST_F(Composition, TheProgramsIconAndCroatianDatesOnEveryWindow) {
    const QIcon ikona = QApplication::windowIcon();
    ASSERT_FALSE(ikona.isNull());
    EXPECT_EQ(ikona.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {256, 256}}));
    EXPECT_EQ(ikona.pixmap(32).toImage(),
              QImage(":/welmo/welmo-32.png").convertToFormat(ikona.pixmap(32).toImage().format()));
    EXPECT_EQ(sesija->glavniProzor().windowIcon().cacheKey(), ikona.cacheKey());
    QDateEdit datum(QDate(2026, 12, 17));
    EXPECT_TRUE(datum.text().contains("17") && datum.text().contains("12") && datum.text().contains("2026"))
        << datum.text().toStdString();
    EXPECT_EQ(QLocale().decimalPoint(), ",");
}

TEST_F(Composition, TheWindowMenuWorksOnlyWhileAWindowIsOpen) {
    const char* prozorske[] = {"WindowClose2",        "WindowCascade2",     "WindowTileHorizontal2",
                               "WindowTileVertical2", "WindowMinimizeAll2", "WindowArrange2"};
    // Each action and every bar item that runs it.
    auto stanje = [&](bool ocekivano) {
        for (const char* akcija : prozorske) {
            EXPECT_EQ(vrpca().omogucena(akcija), ocekivano) << akcija;
            const QList<QAction*> stavke = vrpca().stavke(akcija);
            EXPECT_FALSE(stavke.isEmpty()) << akcija;
            for (QAction* a : stavke)
                EXPECT_EQ(a->isEnabled(), ocekivano) << akcija;
        }
    };
    stanje(false);
    auto* prozor = new QWidget;
    prozor->setWindowTitle("Probe - Prozor");
    shell::OtvoriMDIFormu(prozor);
    stanje(true);
    ASSERT_TRUE(vrpca().izvrsi("WindowClose2"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mdi().isEmpty());
    stanje(false);
}

TEST_F(Composition, AboutOpensItsDialogEachTime) {
    int otvoren = 0;
    for (int i = 0; i < 2; ++i)
        dialogs.onDialog([&](QDialog& d) {
            auto& o = dynamic_cast<shell::TfrmOProgramu&>(d);
            EXPECT_EQ(o.parentWidget(), &sesija->glavniProzor());
            ++otvoren;
            return int(QDialog::Accepted);
        });
    ASSERT_TRUE(vrpca().izvrsi("actPomocOProgramu"));
    ASSERT_TRUE(vrpca().izvrsi("actPomocOProgramu"));
    EXPECT_EQ(otvoren, 2);
}

TEST_F(Composition, ExitAsksAndLogsTheLogout) {
    shell::TfrmMain& main = sesija->glavniProzor();
    main.show();
    dialogs.answer(QMessageBox::No, "Želite izaći iz programa?");
    vrpca().izvrsi("actIzlaz");
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(brojAktivnosti("ODJAVA"), 0);
    dialogs.answer(QMessageBox::Yes, "Želite izaći iz programa?");
    vrpca().izvrsi("actIzlaz");
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(brojAktivnosti("ODJAVA"), 1);
}

TEST_F(Composition, ChangeOfEntityMovesTheFiscalTaxNumber) {
    dialogs.onDialog(odaberiSubjekt(seed().beta));
    ASSERT_TRUE(vrpca().izvrsi("actRadnaOrganizacija"));
    EXPECT_EQ(sesija->glavniProzor().panel(1), "Poslovni subjekt: Beta");
    EXPECT_EQ(sesija->kwf().OIBRadneOrganizacije(), "98765432106");
    EXPECT_EQ(framework::izvjestaj::reportEntityId(), seed().beta);
}

TEST_F(Composition, TheSessionLoadsTheFiscalServiceSettingsAtStartUp) {
    fiskal::TKWF& kwf = sesija->kwf();
    EXPECT_EQ(kwf.SOAPParametri().URL, "https://cis.example.hr/FiskalizacijaService");
    EXPECT_EQ(kwf.SOAPParametri().Port, 8449);
    EXPECT_EQ(kwf.SOAPParametri().Timeout, 7000);
    EXPECT_EQ(kwf.SOAPTestParametri().URL, "https://cistest.example.hr/FiskalizacijaServiceTest");
    EXPECT_EQ(kwf.TimeOutStatusa(), 9000);
}

// Receipt printers on the network are named in the settings file; the till's printer list
// offers them beside the system's print queues.
TEST_F(Composition, TheSessionReadsTheRawPrintersOfTheSettingsFile) {
    bool nadjen = false;
    for (const shell::RawPrinter& p : shell::PopisPrintera())
        nadjen = nadjen || (p.name == QString::fromUtf8("Šank") && p.port == "socket://127.0.0.1:9100");
    EXPECT_TRUE(nadjen);
    // Every printer choice and print by index counts in that same list.
    EXPECT_EQ(framework::izvjestaj::installedPrinters().value(0), QString::fromUtf8("Šank"));
}

TEST_F(Composition, ChangeOfEntityWarnsOfItsUnfiscalizedReceipts) {
    // Beta has one till receipt with its protective code and no JIR.
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE RadneOrganizacije SET DatumPrimjeneFiskalizacije = '2020-01-01' WHERE ID = '" + seed().beta +
        "'");
    const QString pj =
        db().ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv,"
                           " FiskalnaOznakaPJ) VALUES ('" +
                           seed().beta + "', 'Dućan', 'PJ1') RETURNING ID")
            .toString();
    // The till is the administrator's, made in the tills' register.
    const QString blagajna = testsupport::blagajnaIzRegistra(
        {{"Oznaka", 1}, {"PoslovnaJedinicaID", pj}, {"FiskalnaOznakaBlagajne", "1"}}, seed().beta);
    db().Execute(
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID,"
        " Broj, Datum, FisZastitniKodIzdavatelja) VALUES ('" +
        seed().beta + "', '" + pj + "', '" + blagajna +
        "', 1, current_date, '0123456789abcdef0123456789abcdef')");
    dialogs.onDialog(odaberiSubjekt(seed().beta));
    ASSERT_TRUE(vrpca().izvrsi("actRadnaOrganizacija"));
    QStringList upozorenja;
    for (const auto& d : dialogs.shown())
        if (d.text.startsWith("POZOR!"))
            upozorenja << d.text;
    EXPECT_EQ(upozorenja,
              QStringList{QString::fromUtf8("POZOR!\r\n\r\nPostoje nefiskalizirani računi (ukupno 1).")});
}

TEST_F(Composition, LogoutClosesTheWindowsAndLogsInAgain) {
    auto* prozor = new QWidget;
    prozor->setWindowTitle("Probe - Prozor");
    shell::OtvoriMDIFormu(prozor);
    ASSERT_EQ(mdi().size(), 1);
    dialogs.onDialog([&](QDialog& d) {
        auto& prijava = dynamic_cast<shell::TfrmPrijava&>(d);
        prijava.show();
        prijava.edtKorisnickoIme->setText(seed().ime);
        prijava.edtLozinka->setText("Ana-1");
        prijava.btnPotvrdi->click();
        return prijava.result();
    });
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    ASSERT_TRUE(vrpca().izvrsi("actOdjaviSe"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mdi().isEmpty());
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_EQ(sesija->glavniProzor().panel(0), "Korisnik: " + seed().ime);
    EXPECT_EQ(framework::izvjestaj::reportEnvironment().userName, seed().ime);
}

// A window that will not close (its own closing refuses) keeps its user signed in, and no sign-out is
// logged; once it lets itself be closed, the sign-out is logged after it has closed and before the
// login dialog asks for the next user.
TEST_F(Composition, SigningOutIsLoggedOnlyOnceEveryWindowHasClosed) {
    struct Tvrdoglav : QWidget {
        bool odbija = true;
        void closeEvent(QCloseEvent* e) override {
            if (odbija)
                e->ignore();
            else
                QWidget::closeEvent(e);
        }
    };
    auto* prozor = new Tvrdoglav;
    prozor->setWindowTitle("Probe - Tvrdoglav prozor");
    QPointer<Tvrdoglav> pazi(prozor);
    shell::OtvoriMDIFormu(prozor);
    ASSERT_EQ(mdi().size(), 1);
    // The sign-outs of the user in the program log.
    const auto odjave = [&] {
        shell::IsprazniZapisnik();
        QFile zapisnik(QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log");
        if (!zapisnik.open(QIODevice::ReadOnly))
            return 0;
        return int(QString::fromUtf8(zapisnik.readAll())
                       .count(QString::fromUtf8("<ODJAVA> • Odjava korisnika ") + seed().ime));
    };
    const int prije = odjave();
    ASSERT_TRUE(vrpca().izvrsi("actOdjaviSe"));
    EXPECT_EQ(odjave(), prije);
    EXPECT_EQ(mdi().size(), 1);
    EXPECT_EQ(sesija->glavniProzor().panel(0), "Korisnik: " + seed().ime);

    ASSERT_FALSE(pazi.isNull());
    pazi->odbija = false;
    QString prijePrijave;
    dialogs.onDialog([&](QDialog& d) {
        auto& prijava = dynamic_cast<shell::TfrmPrijava&>(d);
        prijePrijave =
            QString::number(mdi().size()) + " prozora, odjava " + QString::number(odjave() - prije);
        prijava.show();
        prijava.edtKorisnickoIme->setText(seed().ime);
        prijava.edtLozinka->setText("Ana-1");
        prijava.btnPotvrdi->click();
        return prijava.result();
    });
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    ASSERT_TRUE(vrpca().izvrsi("actOdjaviSe"));
    EXPECT_EQ(prijePrijave, "0 prozora, odjava 1");
    EXPECT_EQ(odjave(), prije + 1);
    EXPECT_EQ(sesija->glavniProzor().panel(0), "Korisnik: " + seed().ime);
}

// The administrator signs out with his windows open: the users' register, the banks' register
// with a new bank typed but not saved, and the code-page conversion in a window of its own. A
// receptionist signs in. Each window is closed as its own closing would close it (the bank's
// register asks whether to save, here not) before the login dialog asks for the next user, who
// finds neither the windows nor their tabs.
TEST_F(Composition, SigningOutClosesThePreviousUsersWindowsBeforeTheNextUserSignsIn) {
    const QString administrator = uloga("administrator");
    const QString recepcionar = uloga("recepcionar");
    testsupport::kreirajKorisnikaPrograma(administrator, "Admin-1");
    testsupport::dajOpcePravoKorisniku(administrator, "Korisnici");
    testsupport::dajPravoModulaKorisniku(administrator, "Financijsko knjigovodstvo", "Pristup");
    testsupport::kreirajKorisnikaPrograma(recepcionar, "Recepcija-1");
    testsupport::dajPravoModulaKorisniku(recepcionar, "Recepcija", "Pristup");
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    pokreniKao(ini, administrator, "Admin-1");
    sesija->glavniProzor().FormShow();
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    ASSERT_TRUE(vrpca().izvrsi("actKorisnici"));
    ASSERT_TRUE(vrpca().izvrsi("actBanke"));
    ASSERT_EQ(mdi().size(), 2) << dialogs.lastText().toStdString();
    auto* banke = qobject_cast<framework::TfrmInheritAzuriranje*>(mdi().last());
    ASSERT_TRUE(banke);
    banke->dbnPC->Button(framework::nbInsert)->click();
    ASSERT_EQ(banke->qMain->State(), ado::dsInsert) << dialogs.lastText().toStdString();
    framework::Guard([&] { banke->qMain->FieldByName("Naziv").SetValue("Neupisana banka"); });
    ASSERT_TRUE(vrpca().izvrsi("actAdministriranjeKonverzijaSlova"));
    const auto slobodniProzori = [] {
        QStringList naslovi;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<shell::TfrmMain*>(w) && !w->isModal())
                naslovi << w->windowTitle();
        return naslovi;
    };
    ASSERT_EQ(slobodniProzori().size(), 1);
    QList<QPointer<QWidget>> prozori{mdi().first(), mdi().last()};

    QTabBar* kartice = sesija->glavniProzor().tsMain;
    ASSERT_EQ(kartice->count(), 2);
    dialogs.answer(QMessageBox::No, QString::fromUtf8("Želite spremiti promjene?"));
    QString kodPrijave;
    dialogs.onDialog([&](QDialog& d) {
        auto& prijava = dynamic_cast<shell::TfrmPrijava&>(d);
        kodPrijave = QString::number(mdi().size()) + " prozora, " + QString::number(kartice->count()) +
                     " kartica, slobodni: " + slobodniProzori().join(", ");
        prijava.show();
        prijava.edtKorisnickoIme->setText(recepcionar);
        prijava.edtLozinka->setText("Recepcija-1");
        prijava.btnPotvrdi->click();
        return prijava.result();
    });
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    ASSERT_TRUE(vrpca().izvrsi("actOdjaviSe"));
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << "asked whether to save the typed bank";
    EXPECT_EQ(kodPrijave, "0 prozora, 0 kartica, slobodni: ");
    EXPECT_TRUE(prozori[0].isNull() && prozori[1].isNull());
    EXPECT_EQ(sesija->glavniProzor().panel(0), "Korisnik: " + recepcionar);
    EXPECT_TRUE(mdi().isEmpty());
    EXPECT_TRUE(slobodniProzori().isEmpty());
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM Banke WHERE Naziv = 'Neupisana banka'").toInt(), 0);
}

TEST_F(Composition, RegistryPrintWritesTheUsersReportIntoAWindowOfTheMainWindow) {
    ado::TADOQuery q(nullptr, "qMain");
    q.SetConnection(&sesija->dm().connMain);
    q.SQL.SetText("SELECT ID, Naziv FROM RadneOrganizacije ORDER BY Naziv");
    q.Open();
    QWidget form;
    dialogs.onDialog([](QDialog& d) {
        auto& ispis = dynamic_cast<framework::izvjestaj::TfrmIspis&>(d);
        ispis.rbSvi->setChecked(true);
        ispis.rbTablica->setChecked(true);
        ispis.btnPotvrdiClick();
        return ispis.result();
    });
    framework::shellHooks().PrikaziIspis(&form, &q);
    QFile report(framework::izvjestaj::reportEnvironment().reportFile(false));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(report.readAll());
    EXPECT_TRUE(html.contains("Alfa") && html.contains("Beta"));
    const QList<QWidget*> prozori = mdi();
    ASSERT_EQ(prozori.size(), 1);
    EXPECT_NE(dynamic_cast<framework::izvjestaj::TfrmIzvjestaj*>(prozori.first()), nullptr);
}

TEST_F(Composition, HelpKeyOpensTheHelpWindowInTheMainWindow) {
    QWidget form;
    framework::shellHooks().OtvoriPomoc(&form, nullptr);
    const QList<QWidget*> prozori = mdi();
    ASSERT_EQ(prozori.size(), 1);
    EXPECT_NE(dynamic_cast<framework::izvjestaj::TfrmPomoc*>(prozori.first()), nullptr);
}

TEST_F(Composition, DocumentDialogsAreTheOnesModulesRegister) {
    framework::TfrmInheritZaglavljaStavke dokument(nullptr, "Proba");
    framework::FormRegistry& reg = sesija->registar();
    QWidget* primio = nullptr;
    double iznos = 0;
    reg.registerDocumentDialog("StornirajDokument", [&](QWidget& forma, double i) {
        primio = &forma;
        iznos = i;
        return true;
    });
    EXPECT_TRUE(framework::dokumentServisi().OtvoriDijalog(dokument, "StornirajDokument", 12.5));
    EXPECT_EQ(primio, &dokument);
    EXPECT_EQ(iznos, 12.5);
    reg.unregister("StornirajDokument");
    try {
        framework::dokumentServisi().OtvoriDijalog(dokument, "StornirajDokument", 0);
        FAIL() << "a dialog no module registered must raise";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("StornirajDokument"), std::string::npos);
    }
}

// An administrator who may change the important master and fiscal data opens "Postavke API servera" from
// the program's tab: its caption names the program in front, as a settings window names its module.
TEST_F(Composition, TheAPISettingsCaptionNamesTheProgram) {
    const QString administrator = uloga("api_postavke");
    testsupport::kreirajKorisnikaPrograma(administrator, "Api-1");
    testsupport::dajOpcePravoKorisniku(administrator, "VazniMaticniIFiskalniPodaci");
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    pokreniKao(ini, administrator, "Api-1");
    sesija->glavniProzor().FormShow();
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    ASSERT_TRUE(vrpca().izvrsi("actPostavkeAPIServera"));
    ASSERT_EQ(mdi().size(), 1) << dialogs.lastText().toStdString();
    EXPECT_EQ(mdi().first()->windowTitle(), "Program - Postavke API servera");
}

TEST_F(Composition, TheNetworkModulesScreensAndLastStartUpStepsAreWired) {
    EXPECT_TRUE(vrpca().omogucena("actPostavkeAPIServera"));

    for (const char* forma :
         {"TfrmPostavkeApi", "TfrmFTPPrijenos", "TfrmFisValidacijaKupca",
          "TfrmFakturiranjeUparivanjeFisKataloga", "TfrmPOSFitosanitarniSustavPrijavaProdaje"})
        EXPECT_TRUE(sesija->registar().hasForm(forma)) << forma;
    // No administration connection (Alfa does not use it): the authorization offers no help
    // by it.
    {
        shell::TfrmIzborAutorizacijaKorisnika autorizacija;
        autorizacija.show();
        EXPECT_FALSE(autorizacija.btnPomoc->isVisible());
    }
    // Goods going below their stock with no program user who may let them go: the authorization the
    // sales documents ask for through the main window says so and names where the administrator
    // gives that right in the users' window, its page and caption; another filter names the window.
    ASSERT_EQ(db().ExecuteScalar("SELECT count(*) FROM Prava JOIN sysusers ON sysusers.uid = Prava.UserID "
                                 "WHERE sysusers.name <> 'dbo' AND Prava.RobnoDozvoliOdlazakRobeUMinus = 1")
                  .toInt(),
              0);
    const struct {
        const char* filter;
        const char* mjesto;
    } odbijanja[] = {
        {"RobnoDozvoliOdlazakRobeUMinus = 1", ", stranica \"Robno\", pravo \"Dozvoli odlazak robe u minus\""},
        {"RobnoDozvoliOdlazakRobeUMinus = 1 AND POSNeDozvoliUnosCijene = 1", ""},
    };
    for (const auto& o : odbijanja) {
        SCOPED_TRACE(o.filter);
        QString poruka;
        dialogs.onShownDialog([&](QDialog& d) {
            QApplication::processEvents();
            poruka = dialogs.lastText();
            d.reject();
        });
        EXPECT_FALSE(sesija->glavniProzor().AutorizirajKorisnika(
            o.filter, QString(), "Autorizacija korisnika za odlazak robe u minus",
            "Pravo za odlazak robe u minus", false));
        EXPECT_EQ(
            poruka.toStdString(),
            (QString::fromUtf8("Nema korisnika s potrebnim pravima: \r\nPravo za odlazak robe u minus\r\n"
                               "Tekući korisnik: ") +
             shell::GlobalniParametri->User +
             QString::fromUtf8("\r\n\r\nTo pravo korisniku daje administrator u prozoru \"Korisnici\" "
                               "(Program > Matični podaci > Korisnici") +
             QString::fromUtf8(o.mjesto) + ").")
                .toStdString());
    }
    // Ana has not switched the weather on: no widget, the minute timer stays off.
    EXPECT_FALSE(sesija->glavniProzor().findChild<QLabel*>("imgVrijemeTekst"));
    EXPECT_FALSE(sesija->glavniProzor().tmrVrijeme->isActive());

    // With the weather on (Ana's own settings), the start-up builds the
    // widget, starts a refresh (its page does not answer here: "Nema podataka") and the minute timer.
    mojeVrijeme(true);
    Postavke sVremenom({{"Vrijeme/Adresa",
                         QString("http://127.0.0.1:%1/croa_n.html").arg(testsupport::unusedLoopbackPort())}});
    ponovoPokreni(sVremenom);
    sesija->glavniProzor().FormShow();
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    mojeVrijeme(false);
    EXPECT_TRUE(sesija->glavniProzor().findChild<QLabel*>("imgVrijemeTekst"));
    EXPECT_TRUE(sesija->glavniProzor().tmrVrijeme->isActive());
    net::TVrijeme* vrijeme = net::mrezneUsluge().Vrijeme;
    ASSERT_TRUE(vrijeme);
    QEventLoop cekaj;
    QObject::connect(vrijeme, &net::TVrijeme::osvjezeno, &cekaj, &QEventLoop::quit);
    QTimer::singleShot(20000, &cekaj, &QEventLoop::quit);
    cekaj.exec();
    EXPECT_EQ(vrijeme->nacrtano, QStringList({"8|Nema podataka"}));
    // The network services stop with the main window.
    sesija.reset();
    EXPECT_FALSE(net::mrezneUsluge().Vrijeme);
    EXPECT_FALSE(net::mrezneUsluge().GlobalniERacuniSocketIO);
}

// A notification's "URA"/"IRA" opens the e-invoice register of that book with its open
// conversations, once: the second time the open one comes to the front.
TEST_F(Composition, TheNotificationSocketOpensTheEInvoiceRegisters) {
    net::TERacuniSocketIO* socket = net::mrezneUsluge().GlobalniERacuniSocketIO.get();
    ASSERT_TRUE(socket);
    auto registri = [this](const char* klasa) {
        QList<QWidget*> nadjeni;
        for (QWidget* w : mdi())
            if (QByteArray(w->metaObject()->className()).endsWith(klasa))
                nadjeni << w;
        return nadjeni;
    };
    for (int put = 0; put < 2; ++put) {
        socket->FilterERacuni("URA");
        ASSERT_EQ(registri("TfrmUlazniERacuni").size(), 1) << dialogs.lastText().toStdString();
        auto* otvorena =
            registri("TfrmUlazniERacuni").front()->findChild<QRadioButton*>("rbKomunikacijaOtvorena");
        ASSERT_TRUE(otvorena);
        EXPECT_TRUE(otvorena->isChecked());
    }
    EXPECT_TRUE(registri("TfrmIzlazniERacuni").isEmpty());
    socket->FilterERacuni("IRA");
    EXPECT_EQ(registri("TfrmIzlazniERacuni").size(), 1);
}

// The batch print's hand-over opens the e-invoice batch export as a window of the main window,
// on the print's period, with the whole selection to export.
TEST_F(Composition, TheBatchPrintOpensTheEInvoiceExportOnItsSelection) {
    sales::ispis::OdabirZaERacune o;
    o.OdDatuma = QDate(2026, 3, 1);
    o.DoDatuma = QDate(2026, 3, 31);
    o.OdBroja = 1;
    o.DoBroja = 7;
    sales::ispis::uslugeIspisaDokumenata().OtvoriIzvozERacuna(o);
    einvoice::razmjena::TfrmFakturiranjeERacuni* izvoz = nullptr;
    for (QWidget* w : mdi())
        if (auto* f = qobject_cast<einvoice::razmjena::TfrmFakturiranjeERacuni*>(w))
            izvoz = f;
    ASSERT_TRUE(izvoz);
    EXPECT_EQ(izvoz->FModul, "Fakturiranje knjizenje");
    EXPECT_TRUE(izvoz->FViseDokumenata);
    EXPECT_EQ(izvoz->dtpOdDatuma->date(), QDate(2026, 3, 1));
    EXPECT_EQ(izvoz->dtpDoDatuma->date(), QDate(2026, 3, 31));
    EXPECT_EQ(izvoz->FDoBrojaDokumenta, 7);
    EXPECT_FALSE(izvoz->grdMain->isEnabled());
}

// A new installation sells without SQL: the clerks, the document kinds and the sales code
// lists are reached from every tab that names them.
TEST_F(Composition, TheSalesRegistersOfANewInstallationAreOnTheirTabs) {
    for (const char* akcija :
         {"actFakturiranjeDjelatnici", "actNabavaDjelatnici", "actPOSMaticniDjelatnici",
          "actProizvodnjaDjelatnici", "actRecepcijaDjelatnici", "actSkladisnoDjelatnici",
          "actFakturiranjeDokumenti", "actNabavaDokumenti", "actProizvodnjaDokumenti",
          "actSkladisnoDokumenti", "actFakturiranjeJediniceMjere", "actFakturiranjeKlasifikatori",
          "actFakturiranjeObracuniPDVa", "actFakturiranjeVrstePosla", "actPOSMaticniPodaciRobaAtributi",
          "actFisKatalog", "actPosFisKatalog"})
        EXPECT_TRUE(vrpca().omogucena(akcija)) << akcija;
    // Every action of the trading tabs and the main cash desk that opens one of these registers or the sales
    // settings, as the tabs' tables list them.
    const QSet<QString> registri = {
        "TfrmFakturiranjeDjelatnici",    "TfrmSkladisnoDokumenti",         "TfrmFakturiranjeJediniceMjere",
        "TfrmFakturiranjeKlasifikatori", "TfrmFakturiranjeGrupeProizvoda", "TfrmFakturiranjeObracuniPDVa",
        "TfrmFakturiranjeVrstePosla",    "TfrmFakturiranjeFisKatalog",     "TfrmFakturiranjeRobaAtributi",
        "TfrmMaticniAtributiRobe",       "TfrmFakturiranjePostavke"};
    int akcija = 0;
    for (const char* list : {"tsFakturiranje", "tsPOS", "tsNabava", "tsSkladisno", "tsProizvodnja",
                             "tsRecepcija", "tsGlavnaBlagajna"}) {
        const shell::vrpca::Kartica* k = shell::vrpca::kartica(list);
        ASSERT_TRUE(k) << list;
        for (const shell::vrpca::Akcija& a : k->akcije)
            if (a.cilj && registri.contains(QString::fromLatin1(a.cilj))) {
                ++akcija;
                EXPECT_TRUE(vrpca().omogucena(QString::fromLatin1(a.naziv))) << a.naziv << " / " << a.cilj;
            }
    }
    EXPECT_GE(akcija, 30);
}

// A clerk who may enter sales, purchasing, the general ledger and reception opens the sales
// currencies and the payment methods from each tab that lists them: each window is captioned by the
// tab's module and tells him he only reads the administration's important data.
TEST_F(Composition, TheCurrenciesAndPaymentMethodsOpenFromEveryTabThatListsThem) {
    const QString referent = uloga("valute");
    testsupport::kreirajKorisnikaPrograma(referent, "Valute-2");
    for (const char* modul : {"Prodaja", "Nabava", "Financijsko knjigovodstvo", "Recepcija"})
        testsupport::dajPravoModulaKorisniku(referent, QString::fromUtf8(modul), "Pristup");
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    pokreniKao(ini, referent, "Valute-2");
    sesija->glavniProzor().FormShow();
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    // On screen, so that an opened window shows (and reads its user's rights) as it opens.
    sesija->glavniProzor().show();
    const struct {
        const char* akcija;
        const char* naslov;
    } slucajevi[] = {
        {"actFakturiranjeValute", "Prodaja - Valute"},
        {"actFakturiranjeNaciniPlacanja", "Prodaja - Načini plaćanja"},
        {"actNabavaValute", "Nabava - Valute"},
        {"actFinancijskoValute", "Financijsko knjigovodstvo - Valute"},
        {"actRecepcijaValute", "Recepcija - Valute"},
        {"actRecepcijaNaciniPlacanja", "Recepcija - Načini plaćanja"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.akcija);
        EXPECT_TRUE(vrpca().omogucena(c.akcija));
        ASSERT_TRUE(vrpca().izvrsi(c.akcija));
        ASSERT_EQ(mdi().size(), 1) << dialogs.lastText().toStdString();
        std::unique_ptr<QWidget> prozor(mdi().first());
        EXPECT_EQ(prozor->windowTitle(), QString::fromUtf8(c.naslov));
        auto* registar = qobject_cast<masterdata::TfrmSifarnik*>(prozor.get());
        ASSERT_TRUE(registar);
        EXPECT_TRUE(registar->qMain->Active());
        EXPECT_FALSE(registar->qMain->IsEmpty());
        ASSERT_TRUE(registar->lblSamoPregled);
        EXPECT_TRUE(registar->lblSamoPregled->isVisible());
    }
}

// The batch generators of the sales and production tabs open their windows.
TEST_F(Composition, TheDocumentGeneratorsAreWired) {
    for (const char* akcija :
         {"actFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje",
          "actProdajaGeneriranjeRacunaPoOtpremnicama", "actProizodnjaGeneriranjeRacunaPoOtpremnicama",
          "actFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu",
          "actFakturiranjeGeneriranjeZapisnikaOPromjeniPoreza",
          "actFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena",
          "actFakturiranjeGeneriranjeZapisnikaOFinancijskomIzravnanju"})
        EXPECT_TRUE(vrpca().omogucena(akcija)) << akcija;
}

TEST_F(Composition, TheAdministrationActionsAreWired) {
    // Backup and restore, users, the general and the own settings, and the data protection of
    // the sales, POS and reception tabs.
    for (const char* akcija : {"actBackup", "actBackupRestore", "actKorisnici", "actPostavkeOpce",
                               "actPostavke", "actProdajaBackup", "actRecepcijaZastitaPodataka"})
        EXPECT_TRUE(vrpca().omogucena(akcija)) << akcija;
}

// An entity with an access password of its own opens only when it is typed: at a change of
// entity and as the default entity at start-up; every answer is in the program log.
TEST_F(Composition, AnEntityWithItsOwnPasswordOpensOnlyWithIt) {
    auto lozinkaSubjekta = [](const QString& id, const QString& lozinka) {
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE RadneOrganizacije SET IdentifikacijaZaPristupPoslovnomSubjektu = " +
            (lozinka.isEmpty() ? QString("NULL") : sql(shell::sakrijLozinkuZaPostavke(lozinka))) +
            " WHERE ID = " + sql(id));
    };
    auto upisi = [this](const QString& tekst) {
        dialogs.onDialog([tekst](QDialog& d) {
            auto& unos = dynamic_cast<QInputDialog&>(d);
            EXPECT_EQ(unos.windowTitle(), QString::fromUtf8("Identifikacija za pristup poslovnom subjektu"));
            unos.setTextValue(tekst);
            return int(QDialog::Accepted);
        });
    };
    const auto vrati = qScopeGuard([&] {
        lozinkaSubjekta(seed().alfa, {});
        lozinkaSubjekta(seed().beta, {});
    });
    lozinkaSubjekta(seed().beta, "Beta-7");

    // A wrong password leaves the choice open and Alfa the entity.
    dialogs.onDialog([](QDialog& d) {
        auto& izbor = dynamic_cast<shell::TfrmRadnaOrganizacija&>(d);
        izbor.show();
        EXPECT_TRUE(izbor.odaberi(seed().beta));
        izbor.btnPotvrdi->click();
        EXPECT_TRUE(izbor.isVisible());
        izbor.reject();
        return izbor.result();
    });
    upisi("beta-7");
    ASSERT_TRUE(vrpca().izvrsi("actRadnaOrganizacija"));
    EXPECT_EQ(sesija->glavniProzor().panel(1), "Poslovni subjekt: Alfa");
    EXPECT_EQ(framework::izvjestaj::reportEntityId(), seed().alfa);
    EXPECT_EQ(dialogs.lastText(), "Neispravna lozinka za pristup poslovnom subjektu.");

    // The right one opens Beta.
    dialogs.onDialog(odaberiSubjekt(seed().beta));
    upisi("Beta-7");
    ASSERT_TRUE(vrpca().izvrsi("actRadnaOrganizacija"));
    EXPECT_EQ(sesija->glavniProzor().panel(1), "Poslovni subjekt: Beta");

    // At start-up a refused default entity (Alfa) is not opened: the entity choice follows.
    lozinkaSubjekta(seed().alfa, "Alfa-3");
    ponovoPokreni(ini);
    dialogs.clear();
    upisi("Alfa-4");
    dialogs.onDialog(odaberiSubjekt(seed().alfa));
    upisi("Alfa-3");
    sesija->glavniProzor().FormShow();
    ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    EXPECT_EQ(sesija->glavniProzor().panel(1), "Poslovni subjekt: Alfa");
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    EXPECT_TRUE(std::any_of(dialogs.shown().begin(), dialogs.shown().end(), [](const auto& p) {
        return p.text == "Neispravna lozinka za pristup poslovnom subjektu.";
    }));

    shell::IsprazniZapisnik();
    QFile zapisnik(QFileInfo(ini.path()).absolutePath() + "/LOG/welmo.log");
    ASSERT_TRUE(zapisnik.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(zapisnik.readAll());
    for (const char* redak : {"Lozinka poslovnog subjekta \"Beta\": neispravna, subjekt nije otvoren",
                              "Lozinka poslovnog subjekta \"Beta\": ispravna, subjekt je otvoren",
                              "Lozinka poslovnog subjekta \"Alfa\": neispravna, subjekt nije otvoren",
                              "Lozinka poslovnog subjekta \"Alfa\": ispravna, subjekt je otvoren"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(redak))) << redak;
    EXPECT_FALSE(log.contains("Beta-7") || log.contains("Alfa-3")) << "never a password";
}

// The document bases' checks before a save are the shared functions': triggers that no longer
// fire stop the save and the program, and a remote workstation bound to one business unit
// changes documents of that unit only.
TEST_F(Composition, DocumentSavesRunTheTriggerTestAndTheRemoteUnitRule) {
    framework::DokumentServisi& d = framework::dokumentServisi();
    opcePostavke({{"ProvjeravajTrigere", "1"}});
    EXPECT_NO_THROW(d.ProvjeriOkidanjeTrigera());
    testsupport::vlasnikVeze(db()).Execute("ALTER TABLE PostavkeOpce DISABLE TRIGGER USER");
    dialogs.answer(QMessageBox::Ok,
                   QString::fromUtf8("Okidanje trigera je iz nepoznatih razloga onemogućeno."));
    EXPECT_THROW(d.ProvjeriOkidanjeTrigera(), ado::EAbort);
    testsupport::vlasnikVeze(db()).Execute("ALTER TABLE PostavkeOpce ENABLE TRIGGER USER");
    opcePostavke({{"ProvjeravajTrigere", "0"}});

    const QString pjA =
        db().ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv)"
                           " VALUES (" +
                           sql(seed().alfa) + ", 'Skladište A') RETURNING ID")
            .toString();
    const QString pjB =
        db().ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv)"
                           " VALUES (" +
                           sql(seed().alfa) + ", 'Skladište B') RETURNING ID")
            .toString();
    auto vitice = [](const QString& id) { return "{" + id.toUpper() + "}"; };
    db().Execute(
        "INSERT INTO RemoteDesktopKlijenti (RadnaOrganizacijaID, Naziv, IUDPoslovnaJedinicaID) VALUES (" +
        sql(seed().alfa) + ", 'KASA-2', " + sql(pjA) + ")");
    const auto vrati = qScopeGuard([] {
        qunsetenv("XRDP_SESSION");
        qunsetenv("CLIENTNAME");
        db().Execute("DELETE FROM RemoteDesktopKlijenti");
    });
    // On the computer itself every unit may be changed.
    EXPECT_TRUE(d.ProvjeriPravoAzuriranjaPJ(vitice(pjB)));
    qputenv("XRDP_SESSION", "1");
    qputenv("CLIENTNAME", "KASA-2");
    EXPECT_TRUE(d.ProvjeriPravoAzuriranjaPJ(vitice(pjA)));
    dialogs.answer(QMessageBox::Ok,
                   QString::fromUtf8("Nije dozvoljeno ažuriranje za ovu poslovnu jedinicu."));
    EXPECT_FALSE(d.ProvjeriPravoAzuriranjaPJ(vitice(pjB)));
    // Another remote client without a unit of its own is not restricted.
    qputenv("CLIENTNAME", "KASA-9");
    EXPECT_TRUE(d.ProvjeriPravoAzuriranjaPJ(vitice(pjB)));
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

// The report viewer takes a configured printer's margins in inches, from the table of its kind:
// the receipt printers for "POS", the A4 printers for "A4"; the millimetres kept there are
// converted (1 mm = 0.03937 in).
TEST_F(Composition, PrinterMarginsReachTheViewerInInchesFromTheirOwnTable) {
    // The printers as the administrator keeps them in their windows.
    ado::TADOConnection& administrator = testsupport::vlasnikVeze(db());
    administrator.Execute("DELETE FROM POSPrinteri; DELETE FROM POSPrinteriA4");
    administrator.Execute(
        "INSERT INTO POSPrinteri (Oznaka, MarginaLijevo, MarginaGore, PonistiFooter) VALUES (1, 5, 0, 1)");
    administrator.Execute(
        "INSERT INTO POSPrinteriA4 (Oznaka, MarginaLijevo, MarginaDesno, PonistiFooter) VALUES (1, 25, "
        "13, 0), (2, NULL, 10, 1)");
    const auto vrati = qScopeGuard(
        [&administrator] { administrator.Execute("DELETE FROM POSPrinteri; DELETE FROM POSPrinteriA4"); });
    const framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    struct Slucaj {
        const char* vrsta;
        const char* margina;
        int oznaka;
        const char* inci;
    };
    for (const Slucaj& c :
         {Slucaj{"POS", "MarginaLijevo", 1, "0.19685"}, Slucaj{"POS", "MarginaGore", 1, "0.00000"},
          Slucaj{"POS", "MarginaDesno", 1, ""}, Slucaj{"A4", "MarginaLijevo", 1, "0.98425"},
          Slucaj{"A4", "MarginaDesno", 1, "0.51181"}, Slucaj{"A4", "MarginaLijevo", 2, ""},
          Slucaj{"A4", "MarginaDesno", 2, "0.39370"}, Slucaj{"A4", "MarginaDesno", 3, ""}})
        EXPECT_EQ(env.marginaPrintera(c.vrsta, c.margina, c.oznaka), c.inci)
            << c.vrsta << ' ' << c.margina << ' ' << c.oznaka;
    EXPECT_TRUE(env.ponistiFooterPrintera("POS", 1));
    EXPECT_FALSE(env.ponistiFooterPrintera("A4", 1));
    EXPECT_TRUE(env.ponistiFooterPrintera("A4", 2));
}

// The web-shop timers follow the web API settings of the entity that is open, while the
// settings file switches the web API on.
TEST_F(Composition, TheWebShopTimersFollowTheOpenEntitysWebApiSettings) {
    webApi([](ado::TDataSet& w) {
        w.FieldByName("WebApiAutoImportRobe").SetValue(1);
        w.FieldByName("WebApiAutoImportRobeIntervalSec").SetValue(120);
        w.FieldByName("WebApiAutoExportNarudzbe").SetValue(0);
        w.FieldByName("WebApiAutoExportNarudzbeIntervalSec").SetValue(60);
    });
    const auto vrati = qScopeGuard([] { testsupport::vlasnikVeze(db()).Execute("DELETE FROM WebAPI"); });
    shell::TfrmMain& glavni = sesija->glavniProzor();
    // Without the settings file's switch nothing runs.
    EXPECT_FALSE(glavni.timerWebApiImportNaWeb->isActive());

    Postavke sWebApijem({{"WebAPI/Aktivan", "1"}});
    ponovoPokreni(sWebApijem);
    // The switch and the timers are read under the start-up progress text of their own.
    QStringList napredak;
    QTimer pogled;
    QObject::connect(&pogled, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<framework::TfrmProgressKruzni*>(w);
                p && p->isVisible() && !napredak.contains(p->labPoruka->text()))
                napredak << p->labPoruka->text();
    });
    pogled.start(0);
    sesija->glavniProzor().FormShow();
    pogled.stop();
    EXPECT_TRUE(napredak.contains("Inicijalizacija Web API...")) << napredak.join('|').toStdString();
    shell::TfrmMain& s = sesija->glavniProzor();
    ASSERT_TRUE(s.prijavljen());
    EXPECT_TRUE(s.timerWebApiImportNaWeb->isActive());
    EXPECT_EQ(s.timerWebApiImportNaWeb->interval(), 120000);
    EXPECT_TRUE(s.WebApiAutoImportRobeUkljucen);
    EXPECT_FALSE(s.timerWebApiExportSaWeba->isActive());
    EXPECT_FALSE(s.WebApiAutoExportNarudzbeUkljucen);
    // Beta has no web API settings: a change of entity stops the timer.
    dialogs.onDialog(odaberiSubjekt(seed().beta));
    ASSERT_TRUE(vrpca().izvrsi("actRadnaOrganizacija"));
    EXPECT_FALSE(s.timerWebApiImportNaWeb->isActive());
    EXPECT_FALSE(s.WebApiAutoImportRobeUkljucen);
}

// The order timer downloads no order: a tick while the web API settings are being edited asks
// that they be saved first and the timer keeps running; the next tick after the save stops it and
// says the automatic download is not there yet.
TEST_F(Composition, TheOrderTimerAsksForTheSettingsToBeSavedThenStops) {
    webApi([](ado::TDataSet& w) {
        w.FieldByName("WebApiAutoImportRobe").SetValue(0);
        w.FieldByName("WebApiAutoImportRobeIntervalSec").SetValue(60);
        w.FieldByName("WebApiAutoExportNarudzbe").SetValue(1);
        w.FieldByName("WebApiAutoExportNarudzbeIntervalSec").SetValue(90);
    });
    // Ana keeps the important master data, the settings among them (the rights routine, as the
    // users screen gives and takes the right).
    testsupport::dajOpcePravoKorisniku(seed().ime, "VazniMaticniIFiskalniPodaci");
    const auto vrati = qScopeGuard([] {
        testsupport::vlasnikVeze(db()).Execute("DELETE FROM WebAPI");
        testsupport::connOwner().Execute(
            "SELECT PostaviPravoKorisnika((SELECT uid FROM sysusers WHERE name = " + sql(seed().ime) +
            "), 'VazniMaticniIFiskalniPodaci', false)");
    });
    Postavke sWebApijem({{"WebAPI/Aktivan", "1"}});
    ponovoPokreni(sWebApijem);
    sesija->glavniProzor().FormShow();
    shell::TfrmMain& s = sesija->glavniProzor();
    ASSERT_TRUE(s.prijavljen());
    ASSERT_TRUE(s.timerWebApiExportSaWeba->isActive());
    EXPECT_EQ(s.timerWebApiExportSaWeba->interval(), 90000);

    ASSERT_TRUE(vrpca().izvrsi("actPostavkeWebAPI"));
    razmjena::TfrmPostavkeWebAPI* postavke = nullptr;
    for (QWidget* w : mdi())
        if (auto* f = dynamic_cast<razmjena::TfrmPostavkeWebAPI*>(w))
            postavke = f;
    ASSERT_NE(postavke, nullptr) << dialogs.lastText().toStdString();
    ASSERT_TRUE(postavke->qMain->Active());
    postavke->qMain->Edit();
    const qsizetype prije = dialogs.shown().size();
    for (int tik = 0; tik < 2; ++tik)
        QMetaObject::invokeMethod(s.timerWebApiExportSaWeba, "timeout");
    ASSERT_EQ(dialogs.shown().size(), prije + 2);
    EXPECT_EQ(dialogs.lastText(), "Prvo spremite podatke na formi \"Postavke za web API\"");
    EXPECT_TRUE(s.timerWebApiExportSaWeba->isActive());

    dialogs.answer(QMessageBox::No, "spremiti");
    postavke->qMain->Cancel();
    QMetaObject::invokeMethod(s.timerWebApiExportSaWeba, "timeout");
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("Web API autoexport narudžbi s weba je u fazi izrade..."));
    EXPECT_FALSE(s.timerWebApiExportSaWeba->isActive());
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM WebAPI WHERE WebApiZadnjiBrojNarudzbe IS NULL").toInt(), 1);
}

// While the main window sends the goods by itself, the transfer form's three buttons start
// nothing: the two uploads list the switch among their reasons, the delete says so in its own words.
TEST_F(Composition, TheTransferFormsButtonsWaitWhileTheGoodsGoByThemselves) {
    webApi([](ado::TDataSet& w) {
        w.FieldByName("WebApiAutoImportRobe").SetValue(1);
        w.FieldByName("WebApiAutoImportRobeIntervalSec").SetValue(120);
    });
    // Ana works in sales (the shipped module), as the users screen lets her.
    const auto pravo = [](bool da) {
        testsupport::vlasnikVeze(db()).Execute(
            "SELECT PostaviPravoModulaKorisnika((SELECT uid FROM sysusers WHERE name = " + sql(seed().ime) +
            "), 'Prodaja', 'Pristup', " + (da ? "true" : "false") + ")");
    };
    pravo(true);
    const auto vrati = qScopeGuard([&pravo] {
        testsupport::vlasnikVeze(db()).Execute("DELETE FROM WebAPI");
        pravo(false);
    });
    Postavke sWebApijem({{"WebAPI/Aktivan", "1"}});
    ponovoPokreni(sWebApijem);
    sesija->glavniProzor().FormShow();
    shell::TfrmMain& s = sesija->glavniProzor();
    ASSERT_TRUE(s.prijavljen());
    ASSERT_TRUE(s.WebApiAutoImportRobeUkljucen);

    ASSERT_TRUE(vrpca().izvrsi("actProdajaWebApiImport"));
    razmjena::TfrmWebApiMarkerImport* f = nullptr;
    for (QWidget* w : mdi())
        if (auto* x = dynamic_cast<razmjena::TfrmWebApiMarkerImport*>(w))
            f = x;
    ASSERT_NE(f, nullptr) << dialogs.lastText().toStdString();
    const QString razlog = QString::fromUtf8(
        "\r\n- Uključen je automatski prijenos podataka na web.\r\n  Za ručni prijenos podataka na web "
        "isključite tu opciju.\r\n  [Program -> Matični podaci -> Postavke web API]");
    for (QPushButton* gumb : {f->btnIzveziRobuNaWeb, f->btnAzurirajCijeneIStanjeRobeNaWebu}) {
        dialogs.clear();
        gumb->click();
        EXPECT_TRUE(
            dialogs.lastText().startsWith(QString::fromUtf8("Ne možete nastaviti iz ovih razloga:") + razlog))
            << dialogs.lastText().toStdString();
    }
    QMouseEvent dvoklik(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f->gbFilterRobe, &dvoklik);
    ASSERT_TRUE(f->btnObrisiRobuNaWebu->isEnabled());
    dialogs.clear();
    f->btnObrisiRobuNaWebu->click();
    EXPECT_EQ(
        dialogs.lastText(),
        QString::fromUtf8("Uključen je automatski prijenos podataka na web.\r\nZa ručni prijenos podataka "
                          "na web isključite tu opciju.\r\n[Program -> Matični podaci -> Postavke web API]"));
    EXPECT_FALSE(razmjena::ImportNaWebUTijeku());
}

// A start-up whose web API settings cannot be read is stopped by the error, and the start-up
// progress of that step goes with it.
TEST_F(Composition, AStartUpThatCannotReadTheWebApiSettingsLeavesNoProgressWindow) {
    ponovoPokreni(ini);
    shell::uslugePoslovnogSubjekta().UcitajWebApiParametre = [](bool, QTimer&, QTimer&, bool&, bool&) {
        throw ado::EDatabaseError("Veza s bazom podataka je prekinuta.", "08006");
    };
    EXPECT_THROW(sesija->glavniProzor().FormShow(), ado::EDatabaseError);
    QStringList otvoreni;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<framework::TfrmProgressKruzni*>(w); p && p->isVisible())
            otvoreni << p->labPoruka->text();
    EXPECT_TRUE(otvoreni.isEmpty()) << otvoreni.join('|').toStdString();
}

namespace {

// How the running program reaches a form or routine of the shared functions and the network
// module, or which subsystem brings its opener.
enum class Put {
    Akcija,     // a ribbon action that is enabled
    Izbornik,   // a menu item or button (object name) of a registered window: "Prozor/objekt"
    Pokretanje, // a start-up step the main window runs by name
    Kuka,       // a hook the program sets and its own code calls (at start-up, a change of
                // entity, a save ...)
    Ceka,       // the opener comes with subsystem `podsustav`: its window is not in the program
};

struct Dosezanje {
    const char* dio; // what is reached
    Put put;
    const char* kroz;  // action, "window/object", routine, hook, or the awaited opener window
    int podsustav = 0; // for Ceka
};

const Dosezanje kDosezanje[] = {
    {"TfrmPostavkeApi", Put::Akcija, "actPostavkeAPIServera"},
    {"TfrmFakturiranjeFisKatalog", Put::Akcija, "actFisKatalog"},
    {"TfrmFakturiranjeFisKatalog", Put::Akcija, "actPosFisKatalog"},
    {"TfrmDijeljeniMaticniIspisListaRobeUsluga", Put::Izbornik,
     "TfrmFakturiranjeRobaUsluge/actIspisListeRobeUsluga"},
    {"DohvatiSudskiRegistar", Put::Izbornik, "TfrmMaticniPoslovniPartneri/btnSudskiRegistar"},
    {"ProvjeraOkruzenjaPriPokretanju", Put::Pokretanje, "ProvjeraOkruzenjaPriPokretanju"},
    {"ProvjeriOkidanjeTrigera, POSUvozAktivan", Put::Pokretanje, "ProvjereNakonPrijave"},
    {"UcitajFiskalneSOAPPostavke", Put::Pokretanje, "UcitajFiskalnePostavke"},
    {"ProvjeriIstekFiskalnogCertifikata", Put::Pokretanje, "ObavijestiPriPokretanju"},
    {"ProvjeriLozinkuPoslovnogSubjekta", Put::Kuka,
     "UslugePoslovnogSubjekta::ProvjeriLozinkuPoslovnogSubjekta"},
    {"UcitajWebApiParametre", Put::Kuka, "UslugePoslovnogSubjekta::UcitajWebApiParametre"},
    {"ProvjeriOkidanjeTrigera (spremanje)", Put::Kuka, "DokumentServisi::ProvjeriOkidanjeTrigera"},
    {"ProvjeriPravoAzuriranjaPJ", Put::Kuka, "DokumentServisi::ProvjeriPravoAzuriranjaPJ"},
    {"BrojNefiskaliziranihRacuna", Put::Kuka, "UslugeFiskalizacije::BrojNefiskaliziranihRacuna"},
    {"PregledDokumenta", Put::Kuka, "PregledDokumentaUsluge::IspisiDokumentFakturiranja"},
    {"PonovoIspisiPOSRacun (IspisiPOSRacun)", Put::Kuka, "PonovniIspisRacunaUsluge::IspisiPOSRacun"},
    {"DohvatiMarginuPOSPrintera", Put::Kuka, "ReportEnvironment::marginaPrintera"},
    {"PozoviWebApi", Put::Kuka, "UslugeMreze::PozoviWebApi"},
    {"TVrijeme, TWebServer, ERacuniSocketIO, AdministracijaSocketIO", Put::Kuka,
     "UslugeMreze::PokreniNaKrajuStarta"},
    // The new sale screen starts the waiters' server, which issues receipts through the
    // payment dialog's classes on the user-interface thread.
    {"TPOSHttpServer", Put::Kuka, "pos::prodaja::UslugeProdaje::PokreniPosHttpServer"},
    {"IzdajRacun (izdajracun)", Put::Kuka, "pos::konobari::UslugeKonobara::IzdajNaGlavnojDretvi"},
    // The sale screen of the till opens the buyer validation, the pairing and the report of
    // sales to the phytosanitary system; the registers of e-invoices open the chat through their hook; the
    // contract price list opens its price change; the data transfers of the tills open the FTP
    // transfer.
    {"TfrmFisValidacijaKupca", Put::Ceka, "TfrmPOSKnjizenje", 9},
    {"TfrmFakturiranjeUparivanjeFisKataloga", Put::Ceka, "TfrmPOSKnjizenje", 9},
    {"TfrmPOSFitosanitarniSustavPrijavaProdaje", Put::Ceka, "TfrmPOSKnjizenje", 9},
    {"TfrmERacuniChat (OtvoriChat)", Put::Kuka, "UslugeRegistara::OtvoriChat"},
    // The batch print of sales documents opens the e-invoice batch export through its hook.
    {"TfrmFakturiranjeERacuni", Put::Kuka, "UslugeIspisaDokumenata::OtvoriIzvozERacuna"},
    {"PromjenaCijenaUgovornogCjenika", Put::Izbornik,
     "TfrmFakturiranjeUgovorniCjenik/btnStavkePromjenaCijena"},
    {"TfrmFTPPrijenos", Put::Izbornik, "TfrmPOSUvozPodataka/rbMjestoFTP"},
    {"TfrmFTPPrijenos", Put::Izbornik, "TfrmPOSIzvozPodataka/rbMjestoFTP"},
};

} // namespace

// Every form and routine of the shared functions and the network module is reached by the
// running program, or the subsystem that brings its opener is named (and is not here yet).
TEST_F(Composition, EveryFormAndRoutineIsReachedOrWaitsForItsOpener) {
    framework::FormRegistry& reg = sesija->registar();
    QStringList kuke;
    for (const Dosezanje& d : kDosezanje) {
        const QString kroz = QString::fromUtf8(d.kroz);
        switch (d.put) {
        case Put::Akcija:
            EXPECT_TRUE(vrpca().omogucena(kroz)) << d.dio << " / " << d.kroz;
            break;
        case Put::Izbornik: {
            const QString prozor = kroz.section('/', 0, 0);
            const QString objekt = kroz.section('/', 1, 1);
            std::unique_ptr<QWidget> w(reg.create(prozor, nullptr, {}));
            ASSERT_TRUE(w) << d.kroz;
            QObject* o = w->findChild<QObject*>(objekt);
            ASSERT_TRUE(o) << d.kroz;
            if (auto* a = qobject_cast<QAction*>(o)) {
                EXPECT_TRUE(a->isVisible()) << d.kroz;
            }
            if (QString::fromUtf8(d.dio).startsWith("Tfrm")) {
                EXPECT_TRUE(reg.hasForm(QString::fromUtf8(d.dio))) << d.dio;
            }
            break;
        }
        case Put::Pokretanje:
            EXPECT_TRUE(reg.hasRoutine(kroz)) << d.dio << " / " << d.kroz;
            break;
        case Put::Kuka:
            EXPECT_FALSE(rtl::unsetHooks().contains(kroz)) << d.dio << " / " << d.kroz;
            kuke << kroz;
            break;
        case Put::Ceka:
            EXPECT_GT(d.podsustav, 0) << d.dio;
            EXPECT_FALSE(reg.hasForm(kroz)) << d.dio << ": its opener " << d.kroz << " of subsystem "
                                            << d.podsustav << " is here; reach it from there";
            break;
        }
    }
    // Every hook named above exists (unset, it shows in the list of unset hooks).
    rtl::resetHooks();
    const QStringList nepostavljene = rtl::unsetHooks();
    for (const QString& k : kuke)
        EXPECT_TRUE(nepostavljene.contains(k)) << k.toStdString();
}

// "Dravik udaljena korisnička podrška" from the ribbon: without the tool's folder beside the
// program it says the support is not installed; with the folder and no tool in it, the update
// window opens in its tool mode.
TEST_F(Composition, RemoteSupportFromTheRibbonOpensTheUpdateWindowInItsToolMode) {
    const QString mapa = QCoreApplication::applicationDirPath() + "/TeamViewer";
    QDir(mapa).removeRecursively();
    const auto pospremi = qScopeGuard([mapa] { QDir(mapa).removeRecursively(); });
    const QList<QAction*> stavke = vrpca().stavke("actPomocTeamViewer");
    ASSERT_FALSE(stavke.isEmpty());
    dialogs.answer(QMessageBox::Ok, "Udaljena korisnička podrška nije instalirana.");
    stavke.first()->trigger();
    EXPECT_EQ(dialogs.pendingAnswers(), 0) << dialogs.lastText().toStdString();

    ASSERT_TRUE(QDir().mkpath(mapa));
    QStringList naslovi;
    dialogs.onDialog([&naslovi](QDialog& d) {
        auto& prozor = dynamic_cast<admin::TfrmPreuzimanjeNoveVerzije&>(d);
        naslovi << prozor.lblNaslov1->text() << prozor.lblNaslov2->text() << prozor.btnPokreni->text();
        return static_cast<int>(QDialog::Rejected);
    });
    stavke.first()->trigger();
    EXPECT_EQ(naslovi, QStringList({"Dostupna je nova verzija korisničke podrške",
                                    "Želite preuzeti novu verziju?", "Preuzmi novu verziju"}));
}
