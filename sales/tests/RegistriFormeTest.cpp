// The business units, partners and goods registers as a user drives them (offscreen, through
// the dialog seam): rows typed and saved, rules refusing, secrets stored scrambled, prices
// computed while typed and carried into the valid price list after the save.
#include "documents/Modul.h"
#include "fiskal/Potpisnik.h"
#include "fiskal/dijalozi/KWFPodaciCertifikata.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBCheckBox.h"
#include "framework/TDBEdit.h"
#include "framework/TDBGrid.h"
#include "framework/TDBNavigator.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "framework/TfrmLookup.h"
#include "framework/TfrmLookupForm.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/PreduvjetiIzdavanja.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/ERacunRadneOrganizacije.h"
#include "masterdata/KPDIzbornik.h"
#include "masterdata/Modul.h"
#include "masterdata/TfrmFakturiranjeDodajTag.h"
#include "masterdata/TfrmFakturiranjeProdajniCjenik.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeFilter.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeFilterDodatno.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "masterdata/TfrmMaticniPoslovniPartneriFilter.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmPoslovneJediniceDodaj.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/UslugePartnera.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/net/HttpClient.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/Modul.h"
#include "sales/ispis/Modul.h"
#include "sales/ispis/TfrmFakturiranjeIspisProdajniCjenik.h"
#include "sales/ispis/TfrmFakturiranjeRobaUslugeDodatno.h"
#include "shell/CommonRights.h"
#include "shell/PostavkeIni.h"
#include "shell/SettingsPassword.h"
#include "testsupport/CekanjeZakljucavanja.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeCourtRegister.h"

#include "masterdata/tests/IsporuceniRedovi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace framework;

namespace {

QString id(const QString& sql) {
    return db().ExecuteScalar(sql + " RETURNING ID").toString();
}

// The official KPD 2025 rows of hair care a test stands on, in the sector of the other services,
// which is in use: shipped with the initial data, and written by the administrator as the statistics
// office publishes them where the database has none. The sector is named by its own row.
const char* const kKpdFrizera[][2] = {
    {"T", "OSTALE USLUGE"},
    {"96", "Osobne usluge"},
    {"96.2", "Usluge frizerskih salona, salona za uljepšavanje, dnevnih spa tretmana i slične usluge"},
    {"96.21", "Frizerske i brijačke usluge te ljudska kosa, neobrađena"},
    {"96.21.1", "Frizerske i brijačke usluge"},
    {"96.21.11", "Frizerske usluge za žene i djevojčice"},
    {"96.21.12", "Frizerske i brijačke usluge za muškarce i dječake"},
};
void sluzbeniKpdFrizera() {
    ado::TADOConnection& admin = testsupport::connOwner();
    admin.Execute(
        "INSERT INTO KPDSektori (Oznaka, Naziv, KoristiSe) SELECT 'T', 'OSTALE USLUGE', 1 WHERE NOT "
        "EXISTS (SELECT 1 FROM KPDSektori WHERE Oznaka = 'T')");
    for (const auto& [oznaka, naziv] : kKpdFrizera)
        admin.Execute(
            QString("INSERT INTO KPD (Sektor, Oznaka, Naziv) SELECT 'T', %1, %2 WHERE NOT EXISTS "
                    "(SELECT 1 FROM KPD WHERE Oznaka = %1)")
                .arg(rtl::QuotedStr(QString::fromLatin1(oznaka)), rtl::QuotedStr(QString::fromUtf8(naziv))));
}
// "Odabrali ste KPD" of an official hair-care code: the sector and each parent with its name.
QString odabraniKpdFrizera(const QString& oznaka, const QString& naziv) {
    return "Odabrali ste KPD: \r\nT: OSTALE USLUGE\r\n96: Osobne usluge\r\n96.2: Usluge "
           "frizerskih salona, salona za uljepšavanje, dnevnih spa tretmana i slične usluge\r\n"
           "96.21: Frizerske i brijačke usluge te ljudska kosa, neobrađena\r\n"
           "96.21.1: Frizerske i brijačke usluge\r\n" +
           oznaka + ": " + naziv;
}

// With WELMO_SCREENSHOT_DIR set, a picture of the window for docs/.
void slika(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    w.resize(1280, 860);
    QApplication::processEvents();
    w.grab().save(dir + "/" + ime);
}

class Registri : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        auto& h = shellHooks();
        h.connMain = &db();
        db().Execute(
            "DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE Naziv IS NULL OR Naziv LIKE 'Test F%';"
            "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%';"
            "DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test F%'");
        // The entity is the administrator's.
        testsupport::connOwner().Execute(
            "UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = NULL WHERE Naziv = 'Test F ro';"
            "DELETE FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test F%';"
            "DELETE FROM RadneOrganizacije WHERE Naziv = 'Test F ro'");
        ro = noviAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test F ro')");
        // The clerk's own rights: the important master data's right, which some tests' work needs,
        // is the administrator's again (taken back as he takes it) whatever test ran before.
        testsupport::oduzmiOpcePravo("VazniMaticniIFiskalniPodaci");
        seam.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        if (form) {
            auto* f = qobject_cast<TfrmInheritAzuriranje*>(form.data());
            if (f && ado::InEditModes(f->qMain->State())) {
                seam.answer(QMessageBox::No);
                Guard([f] { f->qMain->Cancel(); });
            }
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
    }
    template <class T> T* otvori() {
        auto* f = new T(nullptr, QString(), ro);
        f->RunCreate();
        f->show();
        QApplication::setActiveWindow(f);
        form = f;
        return f;
    }
    void type(const QString& field, const QString& text) {
        auto* e = form->findChild<TDBEdit*>("edt" + field);
        ASSERT_TRUE(e) << field.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(text); // as typed (keyClicks knows no Croatian letters)
        e->UpdateRecord();
    }
    void klikni(const QString& field) {
        auto* c = form->findChild<TDBCheckBox*>("chk" + field);
        ASSERT_TRUE(c) << field.toStdString();
        c->click();
    }
    static void dodaj(TfrmInheritAzuriranje* f) { f->dbnCommand->Button(nbInsert)->click(); }
    static void spremi(TfrmInheritAzuriranje* f) { f->dbnPC->Button(nbPost)->click(); }

    testsupport::ScriptedDialogs seam;
    QString ro;
    QPointer<QWidget> form;
};

} // namespace

TEST_F(Registri, EveryRegisterIsReachedThroughTheModulesEntryPoint) {
    FormRegistry registry;
    masterdata::registriraj(registry);
    documents::registriraj(registry);
    sales::registriraj(registry);
    for (const char* k : {"TfrmRadneOrganizacije", "TfrmPoslovneJedinice", "TfrmMaticniPoslovniPartneri",
                          "TfrmFakturiranjeRobaUsluge", "TfrmFakturiranjeProdajniCjenik"})
        EXPECT_TRUE(registry.hasForm(k)) << k;
}

TEST_F(Registri, BusinessUnitSavedWithItsEntityAndAScrambledCertificatePassword) {
    auto* f = otvori<masterdata::TfrmPoslovneJedinice>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    type("Naziv", "Test F  dućan");
    type("FiskalnaOznakaPJ", "pp-1");
    f->edtLozinkaCertifikata->setText("Tajna1");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(),
              "Fiskalna oznaka poslovnog prostora može sadržavati samo slova slova (A-Z) i brojeve (0-9).");
    type("FiskalnaOznakaPJ", "PP1");
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse);
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText("SELECT Naziv, RadnaOrganizacijaID, FisCertifikatPass, FisNoviEncodeDecodePass, "
                  "AutomatskaOdjavaTurista FROM FakturiranjePoslovneJedinice WHERE Naziv LIKE 'Test F%'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Naziv").AsString(), "Test F dućan");
    EXPECT_EQ(q.FieldByName("RadnaOrganizacijaID").AsString().toLower().remove('{').remove('}'),
              ro.toLower());
    EXPECT_NE(q.FieldByName("FisCertifikatPass").AsString(), "Tajna1");
    EXPECT_EQ(masterdata::OtkrijTajnu(q.FieldByName("FisCertifikatPass").AsString()), "Tajna1");
    EXPECT_TRUE(q.FieldByName("FisNoviEncodeDecodePass").AsBoolean());
    EXPECT_TRUE(q.FieldByName("AutomatskaOdjavaTurista").AsBoolean());
    EXPECT_EQ(f->edtLozinkaCertifikata->text(), "******");
    slika(*f, "maticni-poslovne-jedinice.png");

    // Confirming the premises registration records the time; confirming again offers to cancel it.
    // The entity has no fiscalization control date: a notice, and the confirmation goes on.
    seam.answer(QMessageBox::Ok, "morate upisati datum kontrole fiskalizacije");
    seam.answer(QMessageBox::Yes, "Želite potvrditi prijavu poslovnog prostora?");
    f->chkBezFizickeAdrese->setChecked(true);
    type("FisOstaliTipPoslovnogProstora", "Internet trgovina");
    spremi(f);
    f->btnPoslovniProstorClick();
    EXPECT_FALSE(f->qMain->FieldByName("FisDatumVrijemeSlanja").IsNull());
    seam.answer(QMessageBox::Ok, "morate upisati datum kontrole fiskalizacije");
    seam.answer(QMessageBox::Yes, "Želite li poništiti prijavu?");
    f->btnPoslovniProstorClick();
    EXPECT_TRUE(f->qMain->FieldByName("FisDatumVrijemeSlanja").IsNull());
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

TEST_F(Registri, PartnerOpensOnActivePartnersAndKeepsTheFtpPasswordScrambled) {
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('Test F stari', 1), ('Test "
                 "F novi', 0)");
    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    EXPECT_FALSE(f->qMain->Locate("Naziv1", "Test F stari", {}));
    EXPECT_TRUE(f->qMain->Locate("Naziv1", "Test F novi", {}));
    EXPECT_EQ(f->lblFilter->text(), "Filter: Samo aktivni partneri");
    dodaj(f);
    type("Naziv1", "Test F Kupac&Co");
    type("KontaktOsoba", "Ana Anić");
    type("PorezniBroj", "12345678901");
    f->edtFTPLozinka->setText("ftp-tajna");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_TRUE(seam.lastText().startsWith("Neispravan OIB:"));
    type("PorezniBroj", "94577403194");
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse);
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText(
        "SELECT Naziv1, Oznaka, eRacunKontaktOsoba, eRacunFTP_pass FROM PoslovniPartneri WHERE Naziv1 LIKE "
        "'Test F Kupac%'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("Naziv1").AsString(), "Test F Kupac & Co");
    EXPECT_FALSE(q.FieldByName("Oznaka").AsString().isEmpty());
    EXPECT_EQ(q.FieldByName("eRacunKontaktOsoba").AsString(), "Ana Anić");
    EXPECT_EQ(masterdata::OtkrijTajnu(q.FieldByName("eRacunFTP_pass").AsString()), "ftp-tajna");
    EXPECT_NE(q.FieldByName("eRacunFTP_pass").AsString(), "ftp-tajna");
}

// A program user without the right to the stored credentials opens the partners, changes one
// and saves it: the FTP password box is off and the stored password stays as it was.
TEST_F(Registri, PartnerRegisterOpensAndSavesForAUserWithoutTheCredentials) {
    // A sales clerk the administrator made, who keeps the partners.
    const QString ime = "partneri_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Tajna-7");
    for (const char* pravo : {"Pristup", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(ime, "Prodaja", pravo);
    ado::TADOConnection& korisnik = *veza;
    const QString tajna = masterdata::SakrijTajnu("ftp-stara");
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno, eRacunFTP_pass) VALUES ('Test F "
                 "korisnik', 0, " +
                 rtl::QuotedStr(tajna) + ")");
    EXPECT_THROW(korisnik.ExecuteScalar("SELECT eRacunFTP_pass FROM PoslovniPartneri"), ado::EDatabaseError);
    shellHooks().connMain = &korisnik;
    // The form goes before the user's connection, however the test ends.
    struct Zatvori {
        QPointer<QWidget>& form;
        ~Zatvori() {
            delete form.data();
            shellHooks().connMain = &db();
        }
    } zatvori{form};

    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
    EXPECT_FALSE(f->edtFTPLozinka->isEnabled());
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F korisnik", {}));
    f->qMain->Edit();
    type("KontaktOsoba", "Iva Ivić");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT KontaktOsoba FROM PoslovniPartneri WHERE Naziv1 = 'Test F korisnik'")
                  .toString(),
              "Iva Ivić");
    EXPECT_EQ(
        db().ExecuteScalar("SELECT eRacunFTP_pass FROM PoslovniPartneri WHERE Naziv1 = 'Test F korisnik'")
            .toString(),
        tajna);
}

// "<< Poslovne jedinice " on the contacts page asks the e-invoice intermediary for the units of
// the partner's OIB and shows its answer; an empty OIB is refused before any call, an empty answer
// (the call told its failure) shows nothing more.
TEST_F(Registri, PartnersBusinessUnitsButtonAsksTheIntermediaryWithTheTrimmedOib) {
    db().Execute(
        "INSERT INTO PoslovniPartneri (Naziv1, PorezniBroj, StatusNeaktivno) VALUES ('Test F s oibom', "
        "' 98765432106 ', 0), ('Test F bez oiba', NULL, 0)");
    QStringList pitani;
    QString odgovor = QString::fromUtf8("U međuspremnik su vam kopirane oznake poslovnih jedinica.\r\n\r\n"
                                        "Centar: PJ1\r\n\r\n");
    masterdata::uslugePartnera().PoslovneJediniceERacuna = [&](const QString& oib) {
        pitani << oib;
        return odgovor;
    };
    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    ASSERT_EQ(f->btnPoslovneJediniceERacuna->text(), "<< Poslovne jedinice ");
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F bez oiba", {}));
    const int prije = seam.shown().size();
    const auto prikazano = [&] { return seam.shown().size() - prije; };
    f->btnPoslovneJediniceERacuna->click();
    EXPECT_TRUE(pitani.isEmpty());
    EXPECT_EQ(seam.lastText(), "Oib poslovnog partnera je prazan");
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F s oibom", {}));
    f->btnPoslovneJediniceERacuna->click();
    EXPECT_EQ(pitani, QStringList{"98765432106"});
    EXPECT_EQ(seam.lastText(), odgovor);
    if (auto* stranice = f->findChild<QTabWidget*>())
        for (int i = 0; i < stranice->count(); ++i)
            if (stranice->tabText(i) == "Poslovne jedinice / Kontakti")
                stranice->setCurrentIndex(i);
    testsupport::SlikaSPorukom(*f, "ostalo-2-poslovne-jedinice-partnera.png", QSize(1100, 700),
                               [&] { f->btnPoslovneJediniceERacuna->click(); });
    const int pitanja = pitani.size();
    odgovor = "  ";
    f->btnPoslovneJediniceERacuna->click();
    EXPECT_EQ(pitani.size(), pitanja + 1);
    EXPECT_EQ(prikazano(), 2); // the refusal and the units; the empty answer showed nothing
    masterdata::uslugePartnera().PoslovneJediniceERacuna.reset();
}

// The entity and business-unit registers for a program user without the right to the
// stored credentials: each opens, the secret's boxes are off, a changed row is saved and the
// stored secret stays as it was.
TEST_F(Registri, EntityAndUnitRegistersOpenAndSaveForAUserWithoutTheCredentials) {
    // A user the administrator made, who keeps the entities (the important master data's right)
    // and the sales units.
    const QString ime = "registri_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Tajna-8");
    for (const char* pravo : {"Pristup", "Izmjena"})
        testsupport::dajPravoModulaKorisniku(ime, "Prodaja", pravo);
    testsupport::dajOpcePravoKorisniku(ime, "VazniMaticniIFiskalniPodaci");
    ado::TADOConnection& korisnik = *veza;
    const QString tajna = masterdata::SakrijTajnu("stara-tajna");
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET parametarLozinka_eRacun = " + rtl::QuotedStr(tajna) +
        ", parametarWebApiKey_eRacun = " + rtl::QuotedStr(tajna) + " WHERE ID = " + rtl::QuotedStr(ro) +
        "; INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID, FisCertifikatPass) "
        "VALUES ('Test F korisnik', " +
        rtl::QuotedStr(ro) + ", " + rtl::QuotedStr(tajna) + ")");
    shellHooks().connMain = &korisnik;
    struct Zatvori {
        QPointer<QWidget>& form;
        ~Zatvori() {
            delete form.data();
            shellHooks().connMain = &db();
        }
    } zatvori{form};

    struct Slucaj {
        const char* registar;
        std::function<TfrmInheritAzuriranje*()> otvori;
        const char* trazi; // column and value that find the row
        const char* vrijednost;
        const char* polje;       // a column the user changes
        QStringList tajniOkviri; // the secret's controls, all off
        const char* tajnaUBazi;  // the stored secret afterwards
    };
    const Slucaj slucajevi[] = {
        {"units",
         [this] { return otvori<masterdata::TfrmPoslovneJedinice>(); },
         "Naziv",
         "Test F korisnik",
         "UlicaIBroj",
         {"edtLozinkaCertifikata", "chkFisNoviEncodeDecodePass"},
         "SELECT FisCertifikatPass FROM FakturiranjePoslovneJedinice WHERE Naziv = 'Test F korisnik'"},
        {"entities",
         [this] {
             auto* f = new masterdata::TfrmRadneOrganizacije(nullptr);
             f->TrenutnaRadnaOrganizacijaID = ro;
             f->RunCreate();
             f->show();
             form = f;
             return f;
         },
         "Naziv",
         "Test F ro",
         "Adresa",
         {"edtLozinkaERacun", "edtApiKljucERacun", "edtparametarAPI_eRacunID"},
         "SELECT parametarLozinka_eRacun || '/' || parametarWebApiKey_eRacun FROM RadneOrganizacije WHERE "
         "Naziv = "
         "'Test F ro'"},
    };
    const QString tajneUBazi[] = {tajna, tajna + '/' + tajna};
    for (size_t i = 0; i < std::size(slucajevi); ++i) {
        const Slucaj& c = slucajevi[i];
        SCOPED_TRACE(c.registar);
        TfrmInheritAzuriranje* f = c.otvori();
        ASSERT_TRUE(f->qMain->Active()) << seam.lastText().toStdString();
        for (const QString& okvir : c.tajniOkviri) {
            auto* w = f->findChild<QWidget*>(okvir);
            ASSERT_TRUE(w) << okvir.toStdString();
            EXPECT_FALSE(w->isEnabled()) << okvir.toStdString();
        }
        ASSERT_TRUE(f->qMain->Locate(c.trazi, c.vrijednost, {}));
        f->qMain->Edit();
        type(c.polje, "Ulica korisnika 1");
        spremi(f);
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(db().ExecuteScalar(QString("SELECT count(*) FROM %1 WHERE %2 = '%3' AND %4 = 'Ulica "
                                             "korisnika 1'")
                                         .arg(i == 0 ? "FakturiranjePoslovneJedinice" : "RadneOrganizacije",
                                              c.trazi, c.vrijednost, c.polje))
                      .toInt(),
                  1);
        EXPECT_EQ(db().ExecuteScalar(c.tajnaUBazi).toString(), tajneUBazi[i]);
        delete form.data();
    }
}

// "Sudski registar >" on a partner being typed: the OIB still in its box is the one asked
// for; what the user typed stays, the empty columns take the register's answer (the street
// and house number in one column).
TEST_F(Registri, PartnerTakesTheEmptyColumnsFromTheCourtRegister) {
    testsupport::FakeCourtRegister fake;
    netio::HttpClient::setDefaultCaFile(fake.server.caFile());
    fake.setClient("klijent", "tajna");
    fake.addSubject("94577403194", R"({"mbs":80012345,"skracena_tvrtka":{"ime":"Žuti ćuk d.o.o."},
        "tvrtka":{"naznaka_imena":"ŽUTI ĆUK"},"sjediste":{"ulica":"Ilica","kucni_broj":12,
        "naziv_naselja":"Zagreb","naziv_opcine":"Test F općina"}})");
    testsupport::connOwner().Execute(
        "DELETE FROM PostavkeAPI WHERE Naziv = 'sudski_registar'; DELETE FROM Poste WHERE Naziv = "
        "'Test F općina'");
    const QString posta =
        noviAdministratora("INSERT INTO Poste (Broj, Naziv) VALUES ('99997', 'Test F općina')");
    ado::TADOQuery q;
    q.SetConnection(&testsupport::connOwner()); // the installation's services are the administrator's
    q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) "
                  "VALUES ('sudski_registar', :r, 'klijent', :l)");
    q.Parameters.ParamByName("r").SetValue(fake.root());
    q.Parameters.ParamByName("l").SetValue(shell::sakrijLozinkuZaPostavke("tajna"));
    q.ExecSQL();
    struct Pocisti {
        ~Pocisti() {
            netio::HttpClient::setDefaultCaFile({});
            testsupport::connOwner().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'sudski_registar'");
        }
    } pocisti;

    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    dodaj(f);
    type("Naziv1", "Test F moj naziv");
    auto* oib = f->findChild<TDBEdit*>("edtPorezniBroj");
    ASSERT_TRUE(oib);
    oib->setFocus();
    oib->insert("94577403194"); // typed, the box not yet left
    f->btnSudskiRegistar->click();
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
    EXPECT_EQ(f->qMain->FieldByName("Naziv1").AsString(), "Test F moj naziv")
        << seam.lastText().toStdString();
    EXPECT_EQ(f->qMain->FieldByName("SkraceniNaziv").AsString(), "ŽUTI ĆUK");
    EXPECT_EQ(f->qMain->FieldByName("MaticniBroj").AsString(), "80012345");
    EXPECT_EQ(f->qMain->FieldByName("Adresa").AsString(), "Ilica 12");
    EXPECT_EQ(f->qMain->FieldByName("Mjesto").AsString(), "Zagreb");
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT PostaID = " + rtl::QuotedStr(posta) +
                                 "::uuid FROM PoslovniPartneri WHERE Naziv1 = 'Test F moj naziv'")
                  .toBool(),
              true);
}

// "Ispis omotnice za poslovnog partnera": the partner's names, address and post office in a block
// placed for a window envelope, written as text (a name is never markup), and the viewer opens.
TEST_F(Registri, PartnerEnvelopePrintsItsAddressBlock) {
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkdir("izvjestaji"));
    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    env.programFolder = program.path() + "/";
    env.userName = "ana";
    env.connection = &db();
    std::vector<std::unique_ptr<QWidget>> prozori;
    env.openMdiForm = [&prozori](QWidget* w) { prozori.emplace_back(w); };
    testsupport::connOwner().Execute("DELETE FROM Poste WHERE Naziv = 'Test F Mjesto'");
    const QString posta =
        noviAdministratora("INSERT INTO Poste (Broj, Naziv) VALUES ('99998', 'Test F Mjesto')");
    id("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Adresa, PostaID, StatusNeaktivno) VALUES ('Test F "
       "<Omotnica> & co', 'Odjel nabave', 'Ilica 1', " +
       rtl::QuotedStr(posta) + ", 0)");
    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F <Omotnica> & co", {}));
    f->actIspisOmotnice->trigger();
    QFile datoteka(env.reportFile(false));
    ASSERT_TRUE(datoteka.open(QIODevice::ReadOnly));
    const QString html = framework::izvjestaj::fromCp1250(datoteka.readAll());
    EXPECT_TRUE(html.contains("<title>\r\nPoslovni partneri - Omotnica\r\n</title>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<div style=\"position: absolute; left: 14cm; top: 4.5cm; font-size: 4mm\">\r\n"
                              "<b>Test F &lt;Omotnica&gt; &amp; co</b><br>\r\n<b>Odjel nabave</b><br>\r\n"
                              "Ilica 1<br>\r\n99998 Test F Mjesto<br>\r\n</div>"))
        << html.toStdString();
    EXPECT_EQ(prozori.size(), 1u);
    delete form.data();
    testsupport::connOwner().Execute(
        "DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test F%'; DELETE FROM Poste WHERE Naziv = "
        "'Test F Mjesto'");
}

// "+" beside a contact's charged unit: the quick-add proposes the contact's unit name, ties
// the new unit to the partner and the contact, numbers it and buys and sells with it; the
// contact is then charged to it. An empty name is refused first; a dialog that cannot be
// opened says so.
TEST_F(Registri, ContactGetsANewOwnBusinessUnitFromTheQuickAdd) {
    const QString partner =
        id("INSERT INTO PoslovniPartneri (Naziv1, StatusNeaktivno) VALUES ('Test F pj', 0)");
    const QString kontakt = id("INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, ImeIPrezime, "
                               "OrganizacijskaJedinica) VALUES (" +
                               rtl::QuotedStr(partner) + ", 'Iva', 'Test F PJ Sjever')");
    ASSERT_FALSE(salestest::jedinicaIzRegistra(ro, "Test F postojeća", {{"Oznaka", "41"}}).isEmpty());
    const int najvecaOznaka =
        db().ExecuteScalar("SELECT max(Oznaka::integer) FROM FakturiranjePoslovneJedinice WHERE Oznaka ~ "
                           "'^[0-9]+$'")
            .toInt();
    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F pj", {}));
    ASSERT_EQ(f->qKontakti->RecordCount(), 1);
    QString predlozeno;
    seam.onShownDialog([&](QDialog& d) {
        auto& pj = dynamic_cast<masterdata::TfrmPoslovneJediniceDodaj&>(d);
        predlozeno = pj.qMain->FieldByName("Naziv").AsString();
        pj.qMain->FieldByName("Naziv").SetAsString("");
        pj.btnPotvrdi->click();
        EXPECT_EQ(seam.lastText(), "Morate upisati Naziv.");
        pj.qMain->FieldByName("Naziv").SetAsString(predlozeno);
        pj.btnPotvrdi->click();
    });
    f->btnNovaPoslovnaJedinica->click();
    EXPECT_EQ(predlozeno, "Test F PJ Sjever");
    ado::TADOQuery q;
    q.SetConnection(&db());
    q.SQL.SetText(
        "SELECT ID, Oznaka, RadnaOrganizacijaID, PoslovniPartnerID, PoslovniPartnerKontaktID, Nabava, "
        "Prodaja, PoCijeniSaPDVom, PoslovniPartnerStrogoOgranici FROM FakturiranjePoslovneJedinice "
        "WHERE Naziv = 'Test F PJ Sjever'");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << seam.lastText().toStdString();
    EXPECT_EQ(q.FieldByName("Oznaka").AsString(), QString::number(najvecaOznaka + 1));
    EXPECT_EQ(q.FieldByName("RadnaOrganizacijaID").AsString().toLower(), "{" + ro.toLower() + "}");
    EXPECT_EQ(q.FieldByName("PoslovniPartnerID").AsString().toLower(), "{" + partner.toLower() + "}");
    EXPECT_EQ(q.FieldByName("PoslovniPartnerKontaktID").AsString().toLower(), "{" + kontakt.toLower() + "}");
    for (const char* z : {"Nabava", "Prodaja", "PoCijeniSaPDVom", "PoslovniPartnerStrogoOgranici"})
        EXPECT_TRUE(q.FieldByName(z).AsBoolean()) << z;
    ASSERT_TRUE(ado::InEditModes(f->qKontakti->State()));
    EXPECT_EQ(f->qKontakti->FieldByName("ZaduzenjePoslovnaJedinicaID").AsString(),
              q.FieldByName("ID").AsString());

    // A dialog that cannot be opened: its reason is shown and the contact keeps its unit.
    f->qKontakti->Post();
    seam.clear();
    seam.onShownDialog([](QDialog&) { throw ado::EDatabaseError("veza s bazom je prekinuta"); });
    f->btnNovaPoslovnaJedinica->click();
    EXPECT_EQ(seam.lastText(),
              "Greška pri otvaranju forme za unos nove poslovne jedinice!\r\n\r\nveza s bazom je prekinuta");
    EXPECT_EQ(f->qKontakti->State(), ado::dsBrowse);
    EXPECT_EQ(f->qKontakti->FieldByName("ZaduzenjePoslovnaJedinicaID").AsString(),
              q.FieldByName("ID").AsString());
}

// A new installation sets up a unit's certificate without typing a path: "<<" makes the default
// folders in the data folder (where the settings file the program started with lies), never
// beside the program, "..." picks the certificate file (only its name is kept) and the
// request folder, and "Provjera certifikata" shows the certificate's data dialog.
TEST_F(Registri, BusinessUnitsCertificateSetUpThroughThePickers) {
    QTemporaryDir program, drugdje;
    const QString prijasnjiIni = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = program.filePath("postavke.ini");
    const auto vratiIni = qScopeGuard([&] { shell::PostavkeIniDatoteka = prijasnjiIni; });
    ASSERT_FALSE(
        salestest::jedinicaIzRegistra(ro, "Test F fiskalna", {{"FiskalnaOznakaPJ", "PJ1"}}).isEmpty());
    auto* f = otvori<masterdata::TfrmPoslovneJedinice>();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F fiskalna", {}));
    // Before a certificate is set, the check says what is missing instead of doing nothing.
    seam.clear();
    f->btnProvjeraCertifikata->click();
    EXPECT_EQ(
        seam.lastText(),
        QString::fromUtf8("Poslovna jedinica nema upisan certifikat: na stranici \"Fiskalizacija\" izaberite "
                          "mapu i datoteku certifikata, upišite njegovu lozinku i spremite, pa ponovite "
                          "provjeru."));
    const auto gumb = [f](const char* ime) {
        auto* b = f->findChild<QPushButton*>(ime);
        EXPECT_TRUE(b) << ime;
        return b;
    };
    const auto izaberi = [this](const QString& put) {
        seam.onDialog([put](QDialog& d) {
            auto& fd = dynamic_cast<QFileDialog&>(d);
            fd.selectFile(put);
            return int(QDialog::Accepted);
        });
    };
    gumb("btnZadaneMapeCertifikata")->click();
    EXPECT_EQ(f->qMain->State(), ado::dsEdit) << "the unit is put into editing";
    const struct {
        const char *stupac, *mapa;
    } mape[] = {{"FisPutanjaCertifikat", "certifikati"},
                {"FisPutanjaZahtjevXML", "zahtjevi"},
                {"FisPutanjaOdgovorXML", "odgovori"}};
    for (const auto& m : mape) {
        EXPECT_EQ(f->qMain->FieldByName(m.stupac).AsString(), program.path() + "/" + m.mapa + "/")
            << m.stupac;
        EXPECT_TRUE(QDir(program.filePath(m.mapa)).exists()) << m.mapa;
        EXPECT_FALSE(QDir(shell::PutanjaPrograma() + m.mapa).exists()) << m.mapa;
    }
    // The certificate, made with the openssl tool in the certificate folder.
    const QString k = drugdje.filePath("k.pem"), c = drugdje.filePath("c.pem");
    for (const QStringList& a :
         {QStringList{"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj",
                      "/C=HR/O=Test Ducan d.o.o. HR94577403194/L=Zagreb/CN=FISKAL 1", "-keyout", k, "-out",
                      c},
          QStringList{"pkcs12", "-export", "-in", c, "-inkey", k, "-passout", "pass:Tajna1", "-out",
                      program.filePath("certifikati/pj.p12")}}) {
        QProcess p;
        p.start("openssl", a);
        ASSERT_TRUE(p.waitForFinished(60000));
    }
    izaberi(program.filePath("certifikati/pj.p12"));
    gumb("btnDatotekaCertifikata")->click();
    EXPECT_EQ(f->qMain->FieldByName("FisCertifikatFile").AsString(), "pj.p12");
    izaberi(drugdje.path());
    gumb("btnMapaZahtjeva")->click();
    EXPECT_EQ(f->qMain->FieldByName("FisPutanjaZahtjevXML").AsString(), drugdje.path() + "/");
    f->edtLozinkaCertifikata->setText("Tajna1");
    for (int i = 0; i < f->pcUnos->count(); ++i)
        if (f->pcUnos->tabText(i) == "Fiskalizacija")
            f->pcUnos->setCurrentIndex(i);
    testsupport::SlikaProzora(*f, "maticni-poslovna-jedinica-certifikat.png", QSize(1500, 1100));
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    // The save stored the certificate's key for the clerks who may not read its password: the
    // database gives back the certificate the openssl tool made.
    QProcess der;
    der.start("openssl", {"x509", "-in", c, "-outform", "DER"});
    ASSERT_TRUE(der.waitForFinished(20000));
    EXPECT_EQ(fiskal::CertifikatKljucaUBazi(db(), f->qMain->FieldByName("ID").AsString()),
              der.readAllStandardOutput());

    QString oib, podaciGreske, sazetak;
    seam.onShownDialog([&](QDialog& d) {
        auto& p = dynamic_cast<fiskal::dijalozi::TKWFPodaciCertifikata&>(d);
        oib = p.edOIB->text();
        sazetak = p.labSazetak->text();
        testsupport::SlikaProzora(p, "maticni-poslovna-jedinica-podaci-certifikata.png", QSize(640, 480));
        p.accept();
    });
    f->btnProvjeraCertifikata->click();
    EXPECT_EQ(oib, "94577403194");
    // The certificate made above for 30 days from today.
    EXPECT_EQ(sazetak,
              QString::fromUtf8("Certifikat je važeći.\nVlasnik: Test Ducan d.o.o. HR94577403194, OIB "
                                "94577403194\nVrijedi od ") +
                  QDate::currentDate().toString("dd.MM.yyyy.") + " do " +
                  QDate::currentDate().addDays(30).toString("dd.MM.yyyy."));
    // While editing, the check is refused.
    f->dbnCommand->Button(nbEdit)->click();
    f->btnProvjeraCertifikata->click();
    EXPECT_EQ(seam.lastText(), "Prvo spremite podatke pa onda obavite provjeru certifikata.");
    // The receipts' archive: "<<" makes POS_racuni in the data folder.
    gumb("btnZadanaMapaArhive")->click();
    EXPECT_EQ(f->qMain->FieldByName("RobnoPutanjaZaExportRacuna").AsString(),
              program.path() + "/POS_racuni/");
    EXPECT_TRUE(QDir(program.filePath("POS_racuni")).exists());
    EXPECT_FALSE(QDir(shell::PutanjaPrograma() + "POS_racuni").exists());
}

// Every save of a unit's certificate by who may set it puts the key the clerks without its
// password sign with in step with the file: a certificate renewed under the same file name is
// stored in place of the old one, a wrong password or a cleared certificate deletes the held key
// with a notice, and the conditions of issuing list the unit whose certificate is set but whose key
// is not stored.
TEST_F(Registri, BusinessUnitsKeyFollowsEverySaveOfItsCertificate) {
    QTemporaryDir program, drugdje;
    ASSERT_FALSE(
        salestest::jedinicaIzRegistra(
            ro, "Test F ključ", {{"FiskalnaOznakaPJ", "PJK"}, {"FisOznakaSlijednosti", "P"}, {"Prodaja", 1}})
            .isEmpty());
    QDir().mkpath(program.filePath("certifikati"));
    // A certificate made with the openssl tool as certifikati/pj.p12 (password Tajna1); its DER.
    const auto certifikat = [&](const QString& cn) {
        const QString k = drugdje.filePath("k.pem"), c = drugdje.filePath("c.pem");
        for (const QStringList& a :
             {QStringList{"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj",
                          "/C=HR/O=Test Ducan d.o.o. HR94577403194/L=Zagreb/CN=" + cn, "-keyout", k, "-out",
                          c},
              QStringList{"pkcs12", "-export", "-in", c, "-inkey", k, "-passout", "pass:Tajna1", "-out",
                          program.filePath("certifikati/pj.p12")},
              QStringList{"x509", "-in", c, "-outform", "DER", "-out", drugdje.filePath("c.der")}}) {
            QProcess p;
            p.start("openssl", a);
            EXPECT_TRUE(p.waitForFinished(60000));
            EXPECT_EQ(p.exitCode(), 0) << a.join(' ').toStdString();
        }
        QFile der(drugdje.filePath("c.der"));
        EXPECT_TRUE(der.open(QIODevice::ReadOnly));
        return der.readAll();
    };
    const QByteArray prvi = certifikat("FISKAL 1");
    auto* f = otvori<masterdata::TfrmPoslovneJedinice>();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F ključ", {}));
    const QString pj = f->qMain->FieldByName("ID").AsString();
    const auto uBazi = [&] { return fiskal::CertifikatKljucaUBazi(db(), pj); };
    const auto nedostajeKljuc = [&] {
        const QString trazeni = "ključ certifikata poslovne jedinice \"Test F ključ\" pohranjen za korisnike "
                                "bez lozinke certifikata";
        for (const funkcije::NedostajuciPodatak& n : funkcije::PreduvjetiIzdavanja(db()).ZaPrveRacune(ro))
            if (n.podatak == trazeni)
                return true;
        return false;
    };
    const auto spremiSLozinkom = [&](const QString& datoteka, const QString& lozinka) {
        seam.clear();
        f->dbnCommand->Button(nbEdit)->click();
        f->qMain->FieldByName("FisPutanjaCertifikat").SetAsString(program.filePath("certifikati") + "/");
        f->qMain->FieldByName("FisCertifikatFile").SetAsString(datoteka);
        f->edtLozinkaCertifikata->setText(lozinka);
        spremi(f);
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    };
    spremiSLozinkom("pj.p12", "Tajna1");
    EXPECT_EQ(uBazi(), prvi);
    EXPECT_FALSE(nedostajeKljuc());
    // Renewed under the same name: the save stores the new certificate's key.
    const QByteArray drugi = certifikat("FISKAL 2");
    ASSERT_NE(drugi, prvi);
    spremiSLozinkom("pj.p12", "Tajna1");
    EXPECT_EQ(uBazi(), drugi);
    // A password the file does not open with: the old key is deleted, and the notice says so.
    spremiSLozinkom("pj.p12", "Kriva1");
    EXPECT_EQ(uBazi(), QByteArray());
    EXPECT_EQ(seam.lastText(),
              "Ključ certifikata nije pohranjen za korisnike bez lozinke certifikata (prijašnji "
              "ključ je obrisan pa njihovi računi ostaju bez zaštitnog koda dok ga ne "
              "pohranite).\r\n\r\nCertifikat nije moguće pročitati. Provjerite lozinku "
              "certifikata.");
    EXPECT_TRUE(nedostajeKljuc());
    spremiSLozinkom("pj.p12", "Tajna1");
    EXPECT_EQ(uBazi(), drugi);
    EXPECT_FALSE(nedostajeKljuc());
    // The certificate cleared: its key goes with it.
    spremiSLozinkom("", "Tajna1");
    EXPECT_EQ(uBazi(), QByteArray());
    EXPECT_EQ(seam.lastText(), "Certifikat poslovne jedinice nije postavljen pa je obrisan ključ certifikata "
                               "pohranjen za korisnike bez lozinke certifikata: njihovi računi ostaju bez "
                               "zaštitnog koda dok ne spremite certifikat.");
    EXPECT_FALSE(nedostajeKljuc());
}

// A unit's partner unit is chosen among the contacts of the unit's own partner only, and the
// list follows a change of the partner.
TEST_F(Registri, UnitsPartnerUnitLookupListsOnlyThatPartnersContacts) {
    const QString a = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test F partner A')");
    const QString b = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test F partner B')");
    db().Execute(
        "INSERT INTO PoslovniPartneriKontakti (PoslovniPartnerID, ImeIPrezime, OrganizacijskaJedinica) "
        "VALUES (" +
        rtl::QuotedStr(a) + ", 'Ana', 'A sjever'), (" + rtl::QuotedStr(a) + ", 'Ante', 'A jug'), (" +
        rtl::QuotedStr(b) + ", 'Branka', 'B centar')");
    ASSERT_FALSE(
        salestest::jedinicaIzRegistra(ro, "Test F uz partnera", {{"PoslovniPartnerID", a}}).isEmpty());
    ASSERT_FALSE(salestest::jedinicaIzRegistra(ro, "Test F bez partnera").isEmpty());
    auto* f = otvori<masterdata::TfrmPoslovneJedinice>();
    auto* e = f->findChild<TKWLookupEdit*>("edtPoslovniPartnerKontaktID");
    ASSERT_TRUE(e && e->LookupDataSet);
    const auto ponudjeni = [&] {
        QStringList n;
        for (e->LookupDataSet->First(); !e->LookupDataSet->Eof(); e->LookupDataSet->Next())
            n << e->LookupDataSet->FieldByName("OrganizacijskaJedinica").AsString();
        n.sort();
        return n;
    };
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F uz partnera", {}));
    EXPECT_EQ(ponudjeni(), QStringList({"A jug", "A sjever"}));
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F bez partnera", {}));
    EXPECT_EQ(ponudjeni(), QStringList());
    f->dbnCommand->Button(nbEdit)->click();
    f->qMain->FieldByName("PoslovniPartnerID").SetAsString(b);
    EXPECT_EQ(ponudjeni(), QStringList({"B centar"}));
    db().Execute("DELETE FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID IN (" + rtl::QuotedStr(a) +
                 ", " + rtl::QuotedStr(b) + ")");
}

// The unit quick-add's duplicate message: the database holds a unit's name and code unique
// within its entity.
TEST_F(Registri, UnitQuickAddReportsAUnitWithTheSameNameAndCode) {
    ASSERT_FALSE(salestest::jedinicaIzRegistra(ro, "Test F trgovina", {{"Oznaka", "7"}}).isEmpty());
    QStringList dnevnik;
    shellHooks().UpisiAktivnost = [&](const QString&, const QString&, const QString&, const QString& akcija,
                                      const QString&) { dnevnik << akcija; };
    const struct {
        const char *naziv, *oznaka;
        bool dodana;
    } slucajevi[] = {
        {"Test F trgovina", "7", false}, {"test f TRGOVINA", "7", false}, {"Test F trgovina", "8", true}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(std::string(c.naziv) + " " + c.oznaka);
        masterdata::TfrmPoslovneJediniceDodaj d(nullptr, ro);
        d.pjNaziv = c.naziv;
        d.show();
        QApplication::processEvents();
        d.qMain->FieldByName("Oznaka").SetAsString(c.oznaka);
        d.btnPotvrdi->click();
        EXPECT_EQ(d.result(), c.dodana ? framework::mrOk : framework::mrCancel);
        if (!c.dodana) {
            EXPECT_TRUE(
                seam.lastText().startsWith("Poslovna jedinica s tim Nazivom i Oznakom već postoji!\r\n"
                                           "Potražite je u popisu poslovnih jedinica.\r\n\r\n"))
                << seam.lastText().toStdString();
            EXPECT_EQ(dnevnik.last(), "Dodavanje nije uspjelo");
        }
    }
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
                           rtl::QuotedStr(ro))
            .toInt(),
        2);
}

// Choosing a classifier in the goods register brings its defaults; the code buttons number the
// article with the entity's prefix of raw material or of other goods.
TEST_F(Registri, GoodsTakeTheClassifiersDefaultsAndNumberedCodes) {
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET RobnoPrefiksOznakeKodOtvaranjaNoveRobe = 'TG', "
        "RobnoPrefiksOznakeKodOtvaranjaRepromaterijala = 'TR' WHERE ID = " +
        rtl::QuotedStr(ro));
    // The classifier of raw material the clerk adds in the classifiers' register, with the shipped
    // 13 % as its VAT.
    const QString pdv = salestest::pdv("PDV13");
    const QString kl =
        salestest::redSifarnika("TfrmFakturiranjeKlasifikatori", {{"Oznaka", "TFRM"},
                                                                  {"Naziv", "Test F repromat"},
                                                                  {"DefPorezNaDodanuVrijednostID", pdv},
                                                                  {"DefRepromaterijal", 1},
                                                                  {"Tagovi", "sirovina"}});
    ASSERT_FALSE(kl.isEmpty());
    db().Execute(
        "INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Test F r1', 'TR1'), ('Test F r3', 'TR3'), "
        "('Test F g7', 'TG7')");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(f->qMain->FieldByName("Oznaka").AsString(), "TG8") << "a new article: the goods prefix";
    f->qMain->FieldByName("KlasifikatorID").SetAsString(kl);
    EXPECT_EQ(f->qMain->FieldByName("PorezNaDodanuVrijednostID").AsString().toLower(),
              "{" + pdv.toLower() + "}");
    EXPECT_TRUE(f->qMain->FieldByName("Repromaterijal").AsBoolean());
    EXPECT_EQ(f->qMain->FieldByName("Tagovi").AsString(), "sirovina");
    const auto klik = [f](const char* ime) {
        auto* b = f->findChild<QPushButton*>(ime);
        ASSERT_TRUE(b) << ime;
        b->click();
    };
    // Raw material now: its prefix, the first free and the next number.
    klik("btnOznakaPrva");
    EXPECT_EQ(f->qMain->FieldByName("Oznaka").AsString(), "TR2");
    klik("btnOznakaSljedeca");
    EXPECT_EQ(f->qMain->FieldByName("Oznaka").AsString(), "TR4");
    // Counted among the articles of the classifier (none yet), skipping the codes other articles
    // hold: TR1 is taken.
    klik("btnOznakaKlasifikatora");
    EXPECT_EQ(f->qMain->FieldByName("Oznaka").AsString(), "TR2") << seam.lastText().toStdString();
    seam.answer(QMessageBox::No);
    Guard([f] { f->qMain->Cancel(); });
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'; DELETE FROM FakturiranjeKlasifikatori "
        "WHERE Naziv = 'Test F repromat'");
}

// Luxury tax and customs are chosen from their registers, each header with its rate valid
// today (a rate from a later date not yet, a header without rates with none).
TEST_F(Registri, GoodsLuxuryTaxAndCustomsOfferedWithTodaysRate) {
    testsupport::connOwner().Execute(
        "DELETE FROM PoreziNaLuksuzneProizvodeZaglavlja WHERE Oznaka = 'TFL'; DELETE FROM "
        "CarineZaglavlja WHERE Oznaka = 'TFC'");
    const QString luksuz = noviAdministratora(
        "INSERT INTO PoreziNaLuksuzneProizvodeZaglavlja (Oznaka, Naziv) VALUES ('TFL', 'Test F luksuz')");
    testsupport::connOwner().Execute(
        "INSERT INTO PoreziNaLuksuzneProizvodeStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" +
        rtl::QuotedStr(luksuz) + ", '2010-01-01', 30), (" + rtl::QuotedStr(luksuz) + ", '2099-01-01', 50)");
    const QString carina =
        noviAdministratora("INSERT INTO CarineZaglavlja (Oznaka, Naziv) VALUES ('TFC', 'Test F carina')");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    const struct {
        const char* polje;
        QString id;
        const char* naziv;
        QVariant stopa;
    } slucajevi[] = {{"PorezNaLuksuzneProizvodeID", luksuz, "Test F luksuz", 30},
                     {"CarinaID", carina, "Test F carina", QVariant()}};
    dodaj(f);
    for (const auto& c : slucajevi) {
        auto* e = f->findChild<TKWLookupEdit*>(QString("edt") + c.polje);
        ASSERT_TRUE(e && e->LookupDataSet) << c.polje;
        if (!e->LookupDataSet->Active())
            e->LookupDataSet->Open();
        ASSERT_TRUE(e->LookupDataSet->Locate("ID", c.id, {})) << c.polje;
        const ado::TField& stopa = e->LookupDataSet->FieldByName("Stopa");
        EXPECT_EQ(stopa.IsNull() ? QVariant() : QVariant(stopa.AsFloat()), c.stopa) << c.polje;
        f->qMain->FieldByName(c.polje).SetAsString(c.id);
        EXPECT_EQ(e->text(), c.naziv) << c.polje;
    }
    seam.answer(QMessageBox::No);
    Guard([f] { f->qMain->Cancel(); });
    testsupport::connOwner().Execute(
        "DELETE FROM PoreziNaLuksuzneProizvodeZaglavlja WHERE Oznaka = 'TFL'; DELETE FROM "
        "CarineZaglavlja WHERE Oznaka = 'TFC'");
}

// Two workstations saving the same code: the second one's check passed before the first
// committed, so the database refuses it, and the user sees the same message as from the check.
TEST_F(Registri, GoodsCodeSavedMeanwhileElsewhereIsRefusedWithTheCheckMessage) {
    // The shipped unit, classifier and VAT.
    const QString jm = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'KOM'"),
                  kl = salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Roba'"),
                  pdv = salestest::pdv("PDV25");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    type("Naziv", "Test F ovdje");
    f->qMain->FieldByName("Oznaka").SetAsString("TF-77");
    f->qMain->FieldByName("JedinicaMjereID").SetAsString(jm);
    f->qMain->FieldByName("KlasifikatorID").SetAsString(kl);
    f->qMain->FieldByName("PorezNaDodanuVrijednostID").SetAsString(pdv);
    // The other workstation's article is written but not yet committed when this save checks.
    auto druga = testsupport::newConnection();
    druga->BeginTrans();
    druga->Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, BarCode) VALUES ('Test F drugdje', 'TF-77', "
                   "'3850000000017')");
    // Committed once this save is seen waiting for it, not after a guessed time.
    ado::TADOConnection nadzor;
    nadzor.Open(testsupport::superuserParams());
    const QString pid = db().ExecuteScalar("SELECT pg_backend_pid()").toString();
    EXPECT_EQ(testsupport::pustiKadCeka(
                  nadzor, "pid = " + pid, [&druga] { druga->CommitTrans(); }, [&] { spremi(f); }),
              1)
        << "the save did not wait for the other workstation's article";
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(), "Već postoji roba/usluga s tom oznakom.\r\nOznaka: TF-77\r\nNaziv: Test F "
                               "drugdje\r\nKataloška oznaka: \r\nBar kod: 3850000000017");
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM FakturiranjeRoba WHERE Oznaka = 'TF-77'").toInt(), 1);
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'");
}

// "Inicijaliziraj" beside a limit: the partner's turnover of credit-side documents (of every
// year and entity) offered as the limit; only while the sales conditions are being edited.
TEST_F(Registri, PartnerLimitInitialisedFromTheTurnover) {
    const QString partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test F limit')");
    // The kinds are the administrator's.
    const QString potrazni =
        noviAdministratora("INSERT INTO FakturiranjeDokumenti (Naziv, Potrazni) VALUES ('Test F račun', 1)");
    const QString drugi =
        noviAdministratora("INSERT INTO FakturiranjeDokumenti (Naziv, Potrazni) VALUES ('Test F ponuda', 0)");
    db().Execute("INSERT INTO FakturiranjeZaglavlja (PoslovniPartnerID, DokumentFakturiranjaID, Datum, Broj, "
                 "IznosUkupnoPotrazuje) VALUES (" +
                 rtl::QuotedStr(partner) + ", " + rtl::QuotedStr(potrazni) +
                 ", '2023-03-01', -5, 100.25), (" + rtl::QuotedStr(partner) + ", " +
                 rtl::QuotedStr(potrazni) + ", '2024-03-01', -6, 50), (" + rtl::QuotedStr(partner) + ", " +
                 rtl::QuotedStr(drugi) + ", '2024-03-01', -7, 1000)");
    db().Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma) VALUES (" +
                 rtl::QuotedStr(partner) + ", '2024-01-01')");
    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F limit", {}));
    ASSERT_EQ(f->qUvjeti->RecordCount(), 1);
    // The limits explain themselves (their captions' help is their hint too).
    EXPECT_TRUE(
        f->findChild<QWidget*>("edtOdobreniLimit")
            ->toolTip()
            .startsWith(
                "ODOBRENI LIMIT ZA PLAĆANJE NA ODGODU:\r\n\r\nPrije određivanja prvog iznosa limita"));
    auto* odgoda = f->findChild<QPushButton*>("btnInicijalizirajLimit");
    auto* dokument = f->findChild<QPushButton*>("btnInicijalizirajLimitNaDokument");
    ASSERT_TRUE(odgoda && dokument);
    const int prije = seam.shown().size();
    odgoda->click();
    EXPECT_EQ(seam.shown().size(), prije) << "outside editing nothing is asked";
    f->qUvjeti->Edit();
    seam.answer(QMessageBox::Yes);
    odgoda->click();
    EXPECT_TRUE(seam.lastText().startsWith("Ukupan promet za poslovnog partnera iznosi 150,25 "));
    EXPECT_TRUE(
        seam.lastText().endsWith(".\r\n\r\nŽelita taj iznos upisati u odobreni limit za prodaju na odgodu?"));
    EXPECT_DOUBLE_EQ(f->qUvjeti->FieldByName("OdobreniLimit").AsFloat(), 150.25);
    seam.answer(QMessageBox::No);
    dokument->click();
    EXPECT_TRUE(seam.lastText().endsWith("prodaju na dokument?"));
    EXPECT_TRUE(f->qUvjeti->FieldByName("OdobreniLimitNaDokument").IsNull());
    f->qUvjeti->Cancel();
    testsupport::vlasnikVeze(db()).Execute(
        "DELETE FROM FakturiranjeZaglavlja WHERE PoslovniPartnerID = " + rtl::QuotedStr(partner) +
        "; DELETE FROM PoslovniPartneriUvjetiProdaje WHERE PoslovniPartnerID = " + rtl::QuotedStr(partner) +
        "; DELETE FROM FakturiranjeDokumenti WHERE Naziv LIKE 'Test F%'");
}

// The list's popup "Prikaži limit na dokument" opens the till's limit dialog on the current
// partner (a stand-in here: the till is another module), refuses while the sales terms are
// being edited, and reads the terms again afterwards for the limit approved there.
TEST_F(Registri, PartnerListShowsTheTillsPerDocumentLimitOfTheCurrentPartner) {
    const QString partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test F limit na dokument')");
    QStringList otvoreno;
    FormRegistry::instance().registerForm(
        "TfrmPOSProvjeraPoslovnogPartnera", [&](QWidget* owner, const FormArgs& a) -> QWidget* {
            otvoreno << a.Modul + " " + a.nazivNacina + "=" + a.vrijednostNacina;
            db().Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, "
                         "OdobreniLimitNaDokument) VALUES (" +
                         rtl::QuotedStr(partner) + ", CURRENT_DATE, 500)");
            return new QDialog(owner);
        });
    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F limit na dokument", {}));
    auto* akcija = f->findChild<QAction*>("actPrikaziLimitNaDokument");
    ASSERT_TRUE(akcija);
    EXPECT_TRUE(akcija->isEnabled());
    EXPECT_TRUE(f->grdMain->actions().contains(akcija));
    EXPECT_EQ(f->qUvjeti->RecordCount(), 0);

    f->qUvjeti->Insert();
    akcija->trigger();
    EXPECT_EQ(seam.lastText(), "Prvo spremite izmjene u uvjetima prodaje.");
    EXPECT_TRUE(otvoreno.isEmpty());
    f->qUvjeti->Cancel();

    seam.onShownDialog([](QDialog& d) { d.reject(); });
    akcija->trigger();
    ASSERT_EQ(otvoreno.size(), 1);
    const auto kljuc = [](QString t) { return t.remove('{').remove('}').toLower(); };
    EXPECT_EQ(kljuc(otvoreno[0]), kljuc("POS blagajna PoslovniPartnerID=" + partner));
    ASSERT_EQ(f->qUvjeti->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f->qUvjeti->FieldByName("OdobreniLimitNaDokument").AsFloat(), 500);
    FormRegistry::instance().unregister("TfrmPOSProvjeraPoslovnogPartnera");
    db().Execute("DELETE FROM PoslovniPartneriUvjetiProdaje WHERE PoslovniPartnerID = " +
                 rtl::QuotedStr(partner));
}

TEST_F(Registri, PartnerFilterDialogSetsTheListsFilter) {
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, Kupac, StatusNeaktivno) VALUES "
                 "('Test F O''Brien', 'kupac', 1, 1), ('Test F O''Brien', 'nije kupac', 0, 0), "
                 "('Test F drugi', NULL, 1, 0)");
    auto* f = otvori<masterdata::TfrmMaticniPoslovniPartneri>();
    const auto filtriraj =
        [&](const std::function<void(masterdata::TfrmMaticniPoslovniPartneriFilter&)>& unos) {
            seam.onShownDialog([&](QDialog& d) {
                auto* dlg = qobject_cast<masterdata::TfrmMaticniPoslovniPartneriFilter*>(&d);
                ASSERT_TRUE(dlg);
                unos(*dlg);
                dlg->btnFiltriraj->click();
            });
            f->btnFiltriraj->click();
            QStringList nazivi;
            for (f->qMain->First(); !f->qMain->Eof(); f->qMain->Next())
                if (f->qMain->FieldByName("Naziv1").AsString().startsWith("Test F"))
                    nazivi << f->qMain->FieldByName("Naziv1").AsString() + "/" +
                                  f->qMain->FieldByName("Naziv2").AsString();
            nazivi.sort(Qt::CaseInsensitive);
            return nazivi;
        };
    // A contained name with an apostrophe: partners of every status.
    QStringList r = filtriraj([](auto& d) {
        d.tekstovi[0].edit->setText("f o'b");
        slika(d, "maticni-partneri-filter.png");
    });
    EXPECT_EQ(seam.lastText(), "Naziv1 <> '' AND Naziv1 LIKE '%f o''b%' ");
    EXPECT_TRUE(f->qMain->Filtered());
    EXPECT_EQ(r, QStringList({"Test F O'Brien/kupac", "Test F O'Brien/nije kupac"}));
    // The same with the buyer flag and only inactive partners.
    r = filtriraj([](auto& d) {
        d.tekstovi[0].edit->setText("f o'b");
        d.statusi[1].box->setChecked(true);
        d.chkSamoNeaktivni->setChecked(true);
    });
    EXPECT_EQ(seam.lastText(),
              "Naziv1 <> '' AND Naziv1 LIKE '%f o''b%' AND Kupac = 1 AND StatusNeaktivno = 1");
    EXPECT_EQ(r, QStringList({"Test F O'Brien/kupac"}));
    // Nothing entered: active partners only, as the register opens.
    r = filtriraj([](auto&) {});
    EXPECT_EQ(seam.lastText(), "(StatusNeaktivno = 0 OR StatusNeaktivno = NULL)");
    EXPECT_EQ(r, QStringList({"Test F drugi/", "Test F O'Brien/nije kupac"}));
    ASSERT_TRUE(f->qMain->Locate("Naziv1", "Test F drugi", ado::loCaseInsensitive));
    slika(*f, "maticni-partneri.png");
}

TEST(KPDDjelatnosti, TheActivityCodeNamesAKPDCode) {
    const std::pair<const char*, const char*> slucajevi[] = {
        {"6201", "62.01"}, {" 4711 ", "47.11"}, {"62.01", "62.01"}, {"620", ""}, {"", ""}, {"620100", ""}};
    for (const auto& [sifra, oznaka] : slucajevi)
        EXPECT_EQ(masterdata::KPDOznakaDjelatnosti(sifra), oznaka) << sifra;
}

// "..." beside "KPD oznaka:" opens the KPD codes of the sectors in use at the entity's
// activity, and the code picked goes into the box.
TEST_F(Registri, GoodsFilterKPDPickStartsAtTheEntitysActivity) {
    testsupport::connOwner().Execute(
        "DELETE FROM KPD WHERE Naziv LIKE 'Test F%'; DELETE FROM KPDSektori WHERE Naziv LIKE 'Test F%';"
        "INSERT INTO KPDSektori (Oznaka, Naziv, KoristiSe) VALUES ('TFJ', 'Test F sektor', 1), "
        "('TFX', 'Test F sektor izvan', 0);"
        "INSERT INTO KPD (Sektor, Oznaka, Naziv) VALUES ('TFJ', '00.99', 'Test F programiranje'), "
        "('TFJ', '00.98', 'Test F savjetovanje'), ('TFX', '00.97', 'Test F izvan');"
        "UPDATE RadneOrganizacije SET SifraDjelatnosti = '0099' WHERE ID = " +
        rtl::QuotedStr(ro));
    masterdata::TfrmFakturiranjeRobaUslugeFilter dlg(nullptr, db(), nullptr, nullptr);
    dlg.RadnaOrganizacijaID = ro;
    QString naPocetku;
    int ponudjeno = 0;
    seam.onDialog([&](QDialog& d) {
        auto& l = dynamic_cast<framework::TfrmLookup&>(d);
        naPocetku = l.LookupDataSet()->FieldByName("Oznaka").AsString();
        for (l.LookupDataSet()->First(); !l.LookupDataSet()->Eof(); l.LookupDataSet()->Next())
            ponudjeno += l.LookupDataSet()->FieldByName("Naziv").AsString().startsWith("Test F") ? 1 : 0;
        EXPECT_TRUE(l.LookupDataSet()->Locate("Oznaka", "00.98", {}));
        return static_cast<int>(QDialog::Accepted);
    });
    dlg.btnKPD->click();
    EXPECT_EQ(naPocetku, "00.99");
    EXPECT_EQ(ponudjeno, 2) << "only the sectors in use";
    EXPECT_EQ(dlg.edtKPDOznaka->text(), "00.98");
    EXPECT_EQ(dlg.lblKPDNaziv->text(), "Test F savjetovanje");
    testsupport::connOwner().Execute(
        "DELETE FROM KPD WHERE Naziv LIKE 'Test F%'; DELETE FROM KPDSektori WHERE Naziv LIKE 'Test F%'");
}

TEST_F(Registri, GoodsFilterDialogSetsTheListsFilterAndLabel) {
    testsupport::connOwner().Execute("DELETE FROM KPD WHERE Naziv LIKE 'Test F%'");
    const QString kpd62 = noviAdministratora(
        "INSERT INTO KPD (Sektor, Oznaka, Naziv) VALUES ('J', '62.01', 'Test F programiranje')");
    const QString kpd63 =
        noviAdministratora("INSERT INTO KPD (Sektor, Oznaka, Naziv) VALUES ('J', '63.11', 'Test F obrada')");
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Roba, Usluga, StatusAktivnosti, KpdID) VALUES "
                 "('Test F program', 'TF1', 0, 1, 0, '" +
                 kpd62 +
                 "'), ('Test F d''jus', 'TF2', 1, 0, 1, NULL), "
                 "('Test F obrada', 'TF3', 0, 1, 0, '" +
                 kpd63 + "')");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    const auto filtriraj =
        [&](const std::function<void(masterdata::TfrmFakturiranjeRobaUslugeFilter&)>& unos) {
            seam.onShownDialog([&](QDialog& d) {
                auto* dlg = qobject_cast<masterdata::TfrmFakturiranjeRobaUslugeFilter*>(&d);
                ASSERT_TRUE(dlg);
                unos(*dlg);
                dlg->btnFiltriraj->click();
            });
            f->btnFiltriraj->click();
            QStringList nazivi;
            for (f->qMain->First(); !f->qMain->Eof(); f->qMain->Next())
                if (f->qMain->FieldByName("Naziv").AsString().startsWith("Test F"))
                    nazivi << f->qMain->FieldByName("Naziv").AsString();
            return nazivi;
        };
    // A contained name with an apostrophe among all articles, inactive ones too.
    QStringList r = filtriraj([](auto& d) {
        d.tekstovi[1].edit->setText("f d'j");
        d.chkSviArtikli->setChecked(true);
        slika(d, "maticni-roba-filter.png");
    });
    EXPECT_EQ(f->lblFilter->text(), "Filter: Naziv sadrži „f d'j“");
    EXPECT_EQ(r, QStringList({"Test F d'jus"}));
    // A KPD code prefix and a kind: the service coded 62.01 only.
    r = filtriraj([](auto& d) {
        d.edtKPDOznaka->setText("62");
        d.vrste[1].box->setChecked(true);
    });
    EXPECT_EQ(f->lblFilter->text(), "Filter: KPD oznaka počinje s „62“, usluga, samo aktivni artikli");
    EXPECT_EQ(r, QStringList({"Test F program"}));
    slika(*f, "maticni-roba.png");
    // Nothing with every article: unfiltered, no label; without, the active articles.
    r = filtriraj([](auto& d) { d.chkSviArtikli->setChecked(true); });
    EXPECT_FALSE(f->qMain->Filtered());
    EXPECT_EQ(f->lblFilter->text(), "");
    EXPECT_EQ(r.size(), 3);
    r = filtriraj([](auto&) {});
    EXPECT_TRUE(f->qMain->Filtered());
    EXPECT_EQ(r, QStringList({"Test F obrada", "Test F program"}));
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'; DELETE FROM KPD WHERE Naziv LIKE "
        "'Test F%'");
}

TEST_F(Registri, QuickAddOfAPartnerHandsBackTheNewPartnerOrTheReason) {
    testsupport::connOwner().Execute("DELETE FROM Drzave WHERE Naziv = 'Test F Njemačka'");
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, Naziv2) VALUES ('Test F brzi', 'X')");
    const QString njemacka = noviAdministratora("INSERT INTO Drzave (Naziv) VALUES ('Test F Njemačka')");
    QStringList dnevnik;
    shellHooks().UpisiAktivnost = [&](const QString&, const QString& modul, const QString& forma,
                                      const QString& akcija, const QString& podatak) {
        dnevnik << modul + "|" + forma + "|" + akcija + "|" + podatak;
    };
    const auto dijalog = [&] {
        auto d = std::make_unique<masterdata::TfrmMaticniPoslovniPartneriDodaj>();
        d->show();
        QApplication::processEvents();
        return d;
    };
    const auto upisi = [](masterdata::TfrmMaticniPoslovniPartneriDodaj& d, const char* polje,
                          const QString& tekst) { d.qMain->FieldByName(polje).SetAsString(tekst); };
    {
        auto d = dijalog();
        ASSERT_EQ(d->qMain->State(), ado::dsInsert);
        EXPECT_FALSE(d->qMain->FieldByName("Oznaka").AsString().isEmpty()) << "numbered on opening";
        d->btnPotvrdi->click();
        EXPECT_EQ(seam.lastText(), "Morate upisati Naziv 1.");
        EXPECT_EQ(d->qMain->State(), ado::dsInsert);
        // A country-less partner's tax number must be an OIB.
        upisi(*d, "Naziv1", "Test F bez države");
        upisi(*d, "PorezniBroj", "123");
        d->btnPotvrdi->click();
        EXPECT_EQ(d->qMain->State(), ado::dsInsert);
        EXPECT_EQ(d->result(), 0);
    }
    // The same two names are refused by the database, also when the second name is empty
    // (stored as NULL by one path and as a blank by another).
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Test F bez drugog'), ('Test F prazni')");
    db().Execute("UPDATE PoslovniPartneri SET Naziv2 = '' WHERE Naziv1 = 'Test F prazni'");
    const struct {
        const char *naziv1, *naziv2;
    } isti[] = {{"Test F brzi", "X"}, {"Test F bez drugog", ""}, {"Test F prazni", ""}, {"test f BRZI", "x"}};
    for (const auto& p : isti) {
        SCOPED_TRACE(p.naziv1);
        auto d = dijalog();
        upisi(*d, "Naziv1", p.naziv1);
        if (*p.naziv2)
            upisi(*d, "Naziv2", p.naziv2);
        d->btnPotvrdi->click();
        EXPECT_TRUE(seam.lastText().startsWith("Poslovni partner s tim Nazivom 1 i Nazivom 2 već postoji!\r\n"
                                               "Potražite ga u popisu poslovnih partnera.\r\n\r\n"));
        EXPECT_EQ(d->result(), framework::mrCancel);
        EXPECT_TRUE(d->ppID.isEmpty());
        ASSERT_FALSE(dnevnik.isEmpty());
        EXPECT_TRUE(dnevnik.last().startsWith(
            "Matični podaci|Poslovni partneri - Dodavanje|Dodavanje nije uspjelo|"));
    }
    EXPECT_EQ(db().ExecuteScalar("SELECT count(*) FROM PoslovniPartneri WHERE Naziv1 IN ('Test F brzi', "
                                 "'Test F bez drugog', 'Test F prazni')")
                  .toInt(),
              3);
    {
        // A foreign partner's tax number is not checked.
        auto d = dijalog();
        upisi(*d, "Naziv1", "Test F novi");
        upisi(*d, "PorezniBroj", "DE123");
        upisi(*d, "DrzavaID", njemacka);
        d->btnPotvrdi->click();
        ASSERT_EQ(d->result(), framework::mrOk) << seam.lastText().toStdString();
        EXPECT_EQ(d->ppNaziv1, "Test F novi");
        EXPECT_EQ(d->property("ppID").toString(), d->ppID);
        EXPECT_EQ(db().ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " +
                                     QString("'%1'").arg(QString(d->ppID).remove('{').remove('}')))
                      .toString(),
                  "Test F novi");
        EXPECT_EQ(dnevnik.last(), "Matični podaci|Poslovni partneri - Dodavanje|Dodavanje obavljeno|ID: " +
                                      d->ppID + "\r\nNaziv1: Test F novi");
    }
    testsupport::connOwner().Execute(
        "DELETE FROM PoslovniPartneri WHERE Naziv1 LIKE 'Test F%'; DELETE FROM Drzave WHERE Naziv = "
        "'Test F Njemačka'");
}

// Prices are typed the Croatian way (decimal comma, grouping dots) and shown the same way; a
// text that is no number is refused in Croatian and leaves the price as it was.
TEST_F(Registri, GoodsPriceTypedWithADecimalCommaAndGroupingDots) {
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    const struct {
        const char* upisano;
        double cijena;
    } slucajevi[] = {{"1609,50", 1609.5}, {"1.609,50", 1609.5}, {"12.345.678,9", 12345678.9}, {"0,05", 0.05}};
    for (const auto& c : slucajevi) {
        Guard([&] { type("CijenaSPDVEuro", c.upisano); });
        EXPECT_DOUBLE_EQ(f->qMain->FieldByName("CijenaSPDVEuro").AsFloat(), c.cijena) << c.upisano;
    }
    const qsizetype poruke = seam.shown().size();
    Guard([&] { type("CijenaSPDVEuro", "1,609,50"); });
    ASSERT_EQ(seam.shown().size(), poruke + 1);
    EXPECT_EQ(seam.lastText(), "Vrijednost polja 'CijenaSPDVEuro' nije ispravan broj (1,609,50).");
    EXPECT_DOUBLE_EQ(f->qMain->FieldByName("CijenaSPDVEuro").AsFloat(), 0.05);
    seam.answer(QMessageBox::No);
    Guard([f] { f->qMain->Cancel(); });
}

TEST_F(Registri, GoodsPricedWhileTypedAndCarriedIntoTheValidList) {
    const QString pj = salestest::jedinicaIzRegistra(ro, "Test F prodaja");
    ASSERT_FALSE(pj.isEmpty());
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = '" +
                                     pj + "' WHERE ID = '" + ro + "'");
    // The shipped home currencies: the kuna through 2022, the euro from 2023.
    const QString hrk = salestest::kuna(), eur = salestest::euro();
    // The shipped unit, classifier and VAT of 25 %.
    const QString jm = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'KOM'"),
                  kl = salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Roba'"),
                  pdv = salestest::pdv("PDV25");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    f->Pretvorbe = {[](double x) { return x / 7.5345; }, [](double x) { return x * 7.5345; }};
    QStringList pitanja;
    f->Pitaj = [&pitanja](const QString& t) {
        pitanja << t;
        return true;
    };
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    type("Naziv", "Test F čaša");
    f->qMain->FieldByName("JedinicaMjereID").SetAsString(jm);
    f->qMain->FieldByName("KlasifikatorID").SetAsString(kl);
    f->qMain->FieldByName("PorezNaDodanuVrijednostID").SetAsString(pdv);
    f->qMain->FieldByName("CijenaEuro").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(f->qMain->FieldByName("CijenaSPDVEuro").AsFloat(), 12.50);
    EXPECT_DOUBLE_EQ(f->qMain->FieldByName("Cijena").AsFloat(), 75.345);
    // The flags: inactive hides the article everywhere, the margin scheme clears the others.
    klikni("FiskalizacijaNePodlijezeOporezivanju");
    klikni("FiskalizacijaPosebanPostupakOporezivanjaMarze");
    EXPECT_FALSE(f->qMain->FieldByName("FiskalizacijaNePodlijezeOporezivanju").AsBoolean());
    klikni("StatusAktivnosti");
    EXPECT_TRUE(f->qMain->FieldByName("PrikazUPosBlagajni").AsBoolean());
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT CijenaSPDVEuro FROM FakturiranjeRoba WHERE Naziv = 'Test F čaša'")
                  .toDouble(),
              12.5);
    // Today's home currency (euro) has no valid list of the default unit: one is created
    // and the price added when the user agrees.
    ASSERT_EQ(pitanja.size(), 1);
    EXPECT_EQ(
        pitanja[0],
        "Ne postoji cijena u Prodajnom EUR cjeniku.\r\nDa li želite dodati cijenu u Prodajni EUR cjenik?");
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT s.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke s JOIN "
                      "FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Vazeci = 1 AND "
                      "z.PoslovnaJedinicaID = '" +
                      pj + "'")
                  .toDouble(),
              12.5);
    // Saved again with the same price: nothing is asked.
    f->dbnCommand->Button(nbEdit)->click();
    type("Naziv2", "staklena");
    spremi(f);
    EXPECT_EQ(pitanja.size(), 1);
}

// A statutory change of a VAT rate does not lock the goods priced at the old rate: an item saved at
// 13 % (10,00 + 13 % = 11,30), its VAT given 5 % from today in the VAT register, is saved with a
// new name and its prices as they were; changed to another VAT, its prices follow that rate
// (10,00 + 25 % = 12,50) and are saved.
TEST_F(Registri, GoodsPricedBeforeARateChangeSaveAndFollowANewVat) {
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F sok%'; DELETE FROM "
        "PoreziNaDodanuVrijednostZaglavlja WHERE Oznaka = 'TFPR'");
    const QString pdv = salestest::redSifarnikaSaStavkama(
        "TfrmMaticniPoreziNaDodanuVrijednost",
        {{"Oznaka", "TFPR"}, {"Naziv", "PDV promjena"}, {"IzlazniPDV", 1}},
        {{{"OdDatuma", QDateTime(QDate(2014, 1, 1), QTime(0, 0))}, {"Stopa", 13}}}, testsupport::connOwner());
    ASSERT_FALSE(pdv.isEmpty());
    // The shipped litre and classifier.
    const QString jm = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'L'"),
                  kl = salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Roba'");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    f->Pitaj = [](const QString&) { return false; };
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    type("Naziv", "Test F sok");
    f->qMain->FieldByName("JedinicaMjereID").SetAsString(jm);
    f->qMain->FieldByName("KlasifikatorID").SetAsString(kl);
    f->qMain->FieldByName("PorezNaDodanuVrijednostID").SetAsString(pdv);
    f->qMain->FieldByName("CijenaEuro").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(f->qMain->FieldByName("CijenaSPDVEuro").AsFloat(), 11.30);
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // The administrator enters the new rate in the VAT register.
    ASSERT_EQ(
        salestest::stavkaSifarnika("TfrmMaticniPoreziNaDodanuVrijednost", pdv,
                                   {{"OdDatuma", QDateTime(QDate::currentDate(), QTime(0, 0))}, {"Stopa", 5}},
                                   testsupport::connOwner()),
        "");
    const auto spremljeno = [] {
        return db()
            .ExecuteScalar(
                "SELECT Naziv || ' ' || CijenaEuro::numeric(12, 2) || ' ' || "
                "CijenaSPDVEuro::numeric(12, 2) FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F sok%'")
            .toString();
    };
    f->dbnCommand->Button(nbEdit)->click();
    type("Naziv", "Test F sok jabuka");
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(spremljeno(), "Test F sok jabuka 10.00 11.30");

    f->dbnCommand->Button(nbEdit)->click();
    f->qMain->FieldByName("PorezNaDodanuVrijednostID").SetAsString(salestest::pdv("PDV25"));
    EXPECT_DOUBLE_EQ(f->qMain->FieldByName("CijenaSPDVEuro").AsFloat(), 12.50);
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(spremljeno(), "Test F sok jabuka 10.00 12.50");
}

// The price history: an article with three items shows its current one, all three (newest
// first) after "Prikaži sve cijene", and the current one again after "Prikaži zadnju cijenu".
TEST_F(Registri, PriceListShowsThePriceHistoryOnRequest) {
    const QString lista =
        id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, RadnaOrganizacijaID) "
           "VALUES ('Test F povijest', '2024-06-01', " +
           rtl::QuotedStr(ro) + ")");
    const QString kapa = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test F kapa')");
    const QString sal = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test F šal')");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, CijenaSPDV, "
                 "CijenaSPDV3, Rabat_VP) VALUES (" +
                 rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(kapa) + ", 1, 10, 9, 5), (" +
                 rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(sal) + ", 2, 20, 18, 0), (" +
                 rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(kapa) + ", 3, 11, 8, 5), (" +
                 rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(kapa) + ", 4, 12, 10, 7)");
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    ASSERT_TRUE(f->qMain->Locate("ID", lista, {}));
    const auto redovi = [f] {
        QStringList r;
        for (f->qStavke->First(); !f->qStavke->Eof(); f->qStavke->Next())
            r << f->qStavke->FieldByName("Roba").AsString() + " " +
                     f->qStavke->FieldByName("CijenaSPDV").AsString() + "/" +
                     f->qStavke->FieldByName("CijenaSPDV3").AsString() + "/" +
                     f->qStavke->FieldByName("Rabat_VP").AsString();
        return r;
    };
    EXPECT_EQ(redovi(), QStringList({"Test F kapa 12/10/7", "Test F šal 20/18/0"}));
    f->btnSveCijene->click();
    EXPECT_EQ(f->btnSveCijene->text(), "Prikaži zadnju cijenu");
    EXPECT_EQ(redovi(), QStringList({"Test F kapa 12/10/7", "Test F kapa 11/8/5", "Test F kapa 10/9/5",
                                     "Test F šal 20/18/0"}));
    f->btnSveCijene->click();
    EXPECT_EQ(f->btnSveCijene->text(), "Prikaži sve cijene");
    EXPECT_EQ(redovi().size(), 2);
    // The further price levels and rebates have their boxes on the item panel.
    for (const char* s : {"CijenaSPDV3", "CijenaSPDV7", "Rabat_VP", "Rabat_akcija"})
        EXPECT_TRUE(f->findChild<TDBEdit*>(QStringLiteral("edt") + s)) << s;
}

// The purchase price and the margin of a price list's items: shown to the owner and to users
// without the bar, hidden from the grid and the item panel and not typable for a barred user.
TEST_F(Registri, PriceListHidesPurchasePriceAndMarginFromBarredUsers) {
    const QString lista =
        id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, RadnaOrganizacijaID) "
           "VALUES ('Test F nabavne', '2024-06-01', " +
           rtl::QuotedStr(ro) + ")");
    const QString roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test F nabavna')");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena, RUC) VALUES (" +
        rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(roba) + ", 1, 10, 12.5, 8, 2)");
    // A sales clerk the administrator made, who looks at the price lists.
    const QString ime = "cjenik_" + QString::number(QCoreApplication::applicationPid());
    const std::unique_ptr<ado::TADOConnection> veza = testsupport::vezaNovogKorisnika(ime, "Tajna-9");
    testsupport::dajPravoModulaKorisniku(ime, "Prodaja", "Pristup");
    ado::TADOConnection& korisnik = *veza;
    const struct {
        const char* tko;
        ado::TADOConnection* veza;
        const char* prava; // the user's Prava row, none when empty
        bool vidi;
    } slucajevi[] = {{"owner", &db(), "", true},
                     {"user without a row", &korisnik, "", true},
                     {"user allowed", &korisnik, "0", true},
                     {"user barred", &korisnik, "1", false}};
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.tko);
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM Prava WHERE UserID = (SELECT uid FROM sysusers WHERE login = " +
            rtl::QuotedStr(ime) + ")");
        if (*c.prava)
            testsupport::vlasnikVeze(db()).Execute(
                QString("INSERT INTO Prava (UserID, NeUvidNabavneCijene) SELECT uid, %1 FROM sysusers WHERE "
                        "login = ")
                    .arg(c.prava) +
                rtl::QuotedStr(ime));
        shellHooks().connMain = c.veza;
        auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
        ASSERT_TRUE(f->qMain->Locate("ID", lista, {}));
        auto* grid = f->findChild<TDBGrid*>("grdStavke");
        ASSERT_TRUE(grid);
        const QStringList stupci = testsupport::VidljiviStupci(*grid);
        EXPECT_TRUE(stupci.contains("Cijena"));
        for (const char* s : {"NabavnaCijena", "RUC"}) {
            EXPECT_EQ(stupci.contains(s), c.vidi) << s;
            auto* e = f->findChild<TDBEdit*>(QStringLiteral("edt") + s);
            ASSERT_TRUE(e) << s;
            EXPECT_EQ(!e->isHidden(), c.vidi) << s;
            EXPECT_EQ(e->isReadOnly(), !c.vidi) << s;
        }
        // The price rules still keep the margin for a barred user.
        f->qStavke->Edit();
        f->qStavke->FieldByName("Cijena").SetAsFloat(11);
        EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("RUC").AsFloat(), 3);
        f->qStavke->Cancel();
        delete form.data();
        shellHooks().connMain = &db();
    }
    testsupport::vlasnikVeze(db()).Execute(
        "DELETE FROM Prava WHERE UserID = (SELECT uid FROM sysusers WHERE login = " + rtl::QuotedStr(ime) +
        ")");
}

// The goods search of a price list: a text that finds several articles offers them in the
// lookup, and the item of the one picked is shown; a cancelled pick moves nothing.
TEST_F(Registri, PriceListSearchOffersTheArticlesFoundAndShowsThePickedItem) {
    const QString lista =
        id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, RadnaOrganizacijaID) "
           "VALUES ('Test F trazi', '2024-06-01', " +
           rtl::QuotedStr(ro) + ")");
    QStringList artikli;
    for (const char* naziv : {"Test F kapa", "Test F kaput", "Test F šal"}) {
        artikli << id("INSERT INTO FakturiranjeRoba (Naziv) VALUES (" +
                      rtl::QuotedStr(QString::fromUtf8(naziv)) + ")");
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV) VALUES (" +
                     rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(artikli.last()) + ", 1, 1, 1.25)");
    }
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    ASSERT_TRUE(f->qMain->Locate("ID", lista, {}));
    ASSERT_EQ(f->qStavke->RecordCount(), 3);
    const auto robaStavke = [f] { return f->qStavke->FieldByName("RobaID").AsString().toLower(); };
    f->qStavke->First();
    const QString prije = robaStavke();

    for (const bool odabir : {false, true}) {
        SCOPED_TRACE(odabir ? "picked" : "cancelled");
        int ponudjeno = -1;
        seam.onDialog([&](QDialog& d) {
            auto& l = dynamic_cast<framework::TfrmLookup&>(d);
            ponudjeno = l.LookupDataSet()->RecordCount();
            if (!odabir)
                return static_cast<int>(QDialog::Rejected);
            EXPECT_TRUE(l.LookupDataSet()->Locate("Naziv", "Test F kaput", {}));
            return static_cast<int>(QDialog::Accepted);
        });
        f->edtTraziRobu->setText("%F kap");
        f->edtTraziRobuExit();
        EXPECT_EQ(ponudjeno, 2) << "kapa and kaput";
        EXPECT_EQ(robaStavke(), odabir ? "{" + artikli[1].toLower() + "}" : prije);
    }
}

TEST_F(Registri, PriceListHeaderCurrencyByDateAndItemPrices) {
    // The shipped home currencies: the kuna through 2022, the euro from 2023.
    const QString hrk = salestest::kuna(), eur = salestest::euro();
    // The shipped 13 %.
    const QString pdv = salestest::pdv("PDV13");
    const QString roba =
        id("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Test F sok', '" + pdv +
           "')");
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(f->qMain->FieldByName("ValutaID").AsString().toLower().remove('{').remove('}'), eur.toLower());
    EXPECT_TRUE(f->qMain->FieldByName("Naziv").AsString().startsWith("Prodajni cjenik "));
    f->qMain->FieldByName("Datum").SetValue(QDateTime(QDate(2022, 6, 1), QTime(0, 0)));
    f->qMain->FieldByName("Naziv").SetAsString("Test F cjenik");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsInsert);
    EXPECT_EQ(seam.lastText(),
              "Ne možete nastaviti iz ovih razloga:\r\n- Cjenik do 31.12.2022. godine mora biti u "
              "Kunama.\r\n");
    f->qMain->FieldByName("Datum").SetValue(QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse);
    // The saved list takes its items at once, without opening it for a change.
    TDBNavigator* stavke = nullptr;
    for (auto* n : f->findChildren<TDBNavigator*>())
        if (n->DataSource() == f->dsStavke)
            stavke = n;
    ASSERT_NE(stavke, nullptr);
    ASSERT_TRUE(stavke->isEnabled() && stavke->Button(framework::nbInsert)->isEnabled());
    stavke->Button(framework::nbInsert)->click();
    ASSERT_EQ(f->qStavke->State(), ado::dsInsert);
    f->qStavke->FieldByName("RobaID").SetAsString(roba);
    f->qStavke->FieldByName("NabavnaCijena").SetAsFloat(8);
    f->qStavke->FieldByName("Cijena").SetAsFloat(10);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("CijenaSPDV").AsFloat(), 11.30);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("RUC").AsFloat(), 2);
    f->qStavke->FieldByName("RUC").SetAsFloat(3);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("Cijena").AsFloat(), 11);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("CijenaSPDV").AsFloat(), 11.30);
    Guard([f] { f->qStavke->Post(); });
    slika(*f, "maticni-prodajni-cjenik.png");
    EXPECT_EQ(db().ExecuteScalar("SELECT RedniBroj FROM FakturiranjeProdajniCjenikStavke WHERE RobaID = '" +
                                 roba + "'")
                  .toInt(),
              1);
}

// A list saved and its first item added at once, without "Izmijeni": "Dodaj" puts the focus into
// the item's first field (not the list's search box) and a price typed there is saved; a saved
// item's price clicked from the search box takes the typing too. By hand at the shipped 13 %:
// 10 -> 10 x 1,13 = 11,30; 20 -> 22,60.
TEST_F(Registri, PriceListItemAddedRightAfterTheListIsSavedTakesTheTyping) {
    const QString roba = id("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Test F "
                            "kava', '" +
                            salestest::pdv("PDV13") + "')");
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    QApplication::processEvents();
    dodaj(f);
    f->qMain->FieldByName("Datum").SetValue(QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    f->qMain->FieldByName("Naziv").SetAsString("Test F jutro");
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    TDBNavigator* stavke = nullptr;
    for (auto* n : f->findChildren<TDBNavigator*>())
        if (n->DataSource() == f->dsStavke)
            stavke = n;
    ASSERT_NE(stavke, nullptr);
    f->pcUnos->setCurrentWidget(f->findChild<QWidget*>("tsStavke"));
    QApplication::processEvents();
    auto* cijena = f->findChild<QLineEdit*>("edtCijena");
    ASSERT_NE(cijena, nullptr);
    const auto utipkaj = [&](const char* tekst) {
        cijena->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_EQ(fokus, cijena) << (fokus ? fokus->objectName().toStdString() : "no focus");
        cijena->selectAll();
        // Typed where the focus is, key by key, as the clerk types.
        for (const char* c = tekst; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
        stavke->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    };
    const auto spremljeno = [&] {
        return db()
            .ExecuteScalar("SELECT CAST(Cijena::numeric(9, 4) AS text) || ' ' || "
                           "CAST(CijenaSPDV::numeric(9, 2) AS text) FROM "
                           "FakturiranjeProdajniCjenikStavke WHERE RobaID = '" +
                           roba + "'")
            .toString()
            .toStdString();
    };
    stavke->Button(framework::nbInsert)->click();
    ASSERT_EQ(f->qStavke->State(), ado::dsInsert) << seam.lastText().toStdString();
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_NE(fokus, nullptr);
    EXPECT_EQ(fokus->objectName().toStdString(), "edtRobaOznaka");
    f->qStavke->FieldByName("RobaID").SetAsString(roba);
    utipkaj("10");
    EXPECT_EQ(spremljeno(), "10.0000 11.30");

    f->edtTrazi->setFocus();
    QApplication::processEvents();
    utipkaj("20");
    EXPECT_EQ(spremljeno(), "20.0000 22.60");
}

// The read-only boxes beside an item's prices show them in the display currency of the list
// date: all four when an item edit begins, one when its price changes (also by a price rule).
// Expected by hand for a 2022 list shown in euro at 7,5345 kn: 100 kn = 13,27228 EUR,
// 125 = 16,5903, 150,69 = 20, 37,67 = 4,99967, 75,345 = 10 and 7,5345 = 1.
TEST_F(Registri, PriceListShowsItemPricesInTheDisplayCurrency) {
    // The shipped kuna, shown in euro from 5 September 2022 to the end of the year.
    salestest::kuna();
    const QString lista =
        id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, RadnaOrganizacijaID) "
           "VALUES ('Test F iskaz', '2022-10-01', " +
           rtl::QuotedStr(ro) + ")");
    const QString roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test F iskaz')");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                 "CijenaSPDV, CijenaSPDVExtra, CijenaSPDVParty) VALUES (" +
                 rtl::QuotedStr(lista) + ", " + rtl::QuotedStr(roba) + ", 1, 100, 125, 150.69, 37.67)");
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    ASSERT_TRUE(f->qMain->Locate("ID", lista, {}));
    const auto iskazi = [f] {
        QStringList r;
        for (const char* c : {"Cijena", "CijenaSPDV", "CijenaSPDVExtra", "CijenaSPDVParty"}) {
            auto* e = f->findChild<QLineEdit*>(QStringLiteral("edtIskaz") + c);
            r << (e ? e->text() : QStringLiteral("(no box)"));
            EXPECT_TRUE(e && e->isReadOnly()) << c;
        }
        return r.join(" | ");
    };
    f->qStavke->Edit();
    EXPECT_EQ(iskazi(), "13,2723 | 16,59 | 20,00 | 5,00");
    f->qStavke->FieldByName("CijenaSPDVExtra").SetAsFloat(75.345);
    EXPECT_EQ(iskazi(), "13,2723 | 16,59 | 10,00 | 5,00");
    // The price rule writes the price with VAT too (no VAT rate: the same amount).
    f->qStavke->FieldByName("Cijena").SetAsFloat(7.5345);
    EXPECT_EQ(iskazi(), "1,0000 | 1,00 | 10,00 | 5,00");
    f->qStavke->Cancel();
}

// The items page of a price list: an article typed into any of its edits (here by catalogue
// code) fills the other edits and takes its purchase price, old prices and VAT from the goods
// list of the list's unit (the unit's valid list); the classifier filter shows the items of a
// classifier until it is cancelled or the page changes. A new list starts with tomorrow's name,
// the unit of the list in view and the home currency; leaving its date follows the date.
TEST_F(Registri, PriceListItemsChooseTheArticleByAnyEditAndFilterByClassifier) {
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Naziv LIKE 'Test F kl%'");
    // The shipped home currencies: the kuna through 2022, the euro from 2023.
    const QString kuna = salestest::kuna(), euro = salestest::euro();
    // The unit and the two classifiers the clerk adds in their registers; the shipped 25 %.
    const QString pj = salestest::jedinicaIzRegistra(ro, "Test F pj cjenik", {{"Oznaka", "TFC"}});
    const QString klA = salestest::redSifarnika("TfrmFakturiranjeKlasifikatori",
                                                {{"Oznaka", "TFKA"}, {"Naziv", "Test F kl kape"}});
    const QString klB = salestest::redSifarnika("TfrmFakturiranjeKlasifikatori",
                                                {{"Oznaka", "TFKB"}, {"Naziv", "Test F kl kaputi"}});
    ASSERT_FALSE(pj.isEmpty() || klA.isEmpty() || klB.isEmpty());
    const QString pdv = salestest::pdv("PDV25");
    const auto roba = [&](const char* naziv, const char* oznaka, const char* kataloska, const QString& kl) {
        return id(QString("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, KlasifikatorID, "
                          "PorezNaDodanuVrijednostID) VALUES ('%1', '%2', '%3', '%4', '%5')")
                      .arg(QString::fromUtf8(naziv), oznaka, kataloska, kl, pdv));
    };
    const QString kapa = roba("Test F kapa", "TFR1", "TFK-KAPA", klA);
    const QString kaput = roba("Test F kaput", "TFR2", "TFK-KAPUT", klB);
    const QString sesir = roba("Test F šešir", "TFR3", "TFK-SESIR", klA);
    const QString eur = funkcije::IDDomaceValute(db(), QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    const auto lista = [&](const char* naziv, const char* datum) {
        return id(
            QString("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, RadnaOrganizacijaID, "
                    "PoslovnaJedinicaID, ValutaID, Datum, Vazeci) VALUES ('%1', '%2', '%3', '%4', '%5', 1)")
                .arg(naziv, ro, pj, eur, datum));
    };
    const QString stari = lista("Test F stari", "2024-01-01");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV, "
        "NabavnaCijena) VALUES ('" +
        stari + "', '" + sesir + "', 1, 16, 20, 12)");
    const QString novi = lista("Test F novi", "2024-06-01");
    for (const QString& r : {kapa, kaput})
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV) VALUES ('" +
                     novi + "', '" + r + "', 1, 4, 5)");
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    ASSERT_TRUE(f->qMain->Locate("ID", novi, {}));
    QWidget* stavke = f->findChild<QWidget*>("tsStavke");
    ASSERT_TRUE(stavke);
    f->pcUnos->setCurrentWidget(stavke);
    ASSERT_EQ(f->qStavke->RecordCount(), 2);

    f->qStavke->Insert();
    auto* kataloska = f->findChild<TKWLookupEdit*>("edtRobaKataloskaOznaka");
    ASSERT_TRUE(kataloska);
    kataloska->setFocus();
    QTest::keyClicks(kataloska, "TFK-S");
    EXPECT_EQ(f->qStavke->FieldByName("RobaID").AsString().toLower(), "{" + sesir.toLower() + "}");
    const struct {
        const char* edit;
        const char* tekst;
    } prikaz[] = {{"edtRobaOznaka", "TFR3"},
                  {"edtRobaNaziv", "Test F šešir"},
                  {"edtRobaKlasifikator", "Test F kl kape"}};
    for (const auto& p : prikaz)
        EXPECT_EQ(f->findChild<TKWLookupEdit*>(p.edit)->text(), QString::fromUtf8(p.tekst)) << p.edit;
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("NabavnaCijena").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("RobaCijena").AsFloat(), 16);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("RobaCijenaSPDVom").AsFloat(), 20);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("RobaPorez").AsFloat(), 25);
    f->qStavke->FieldByName("Cijena").SetAsFloat(20);
    EXPECT_DOUBLE_EQ(f->qStavke->FieldByName("RUC").AsFloat(), 8);
    Guard([f] { f->qStavke->Post(); });
    ASSERT_EQ(f->qStavke->RecordCount(), 3) << seam.lastText().toStdString();

    const auto artikli = [f] {
        QStringList r;
        for (f->qStavke->First(); !f->qStavke->Eof(); f->qStavke->Next())
            r << f->qStavke->FieldByName("Roba").AsString();
        return r;
    };
    f->edtFilterKlasifikator->setText("test f kl KAPE");
    f->btnFiltriraj->click();
    EXPECT_EQ(artikli(), QStringList({"Test F kapa", "Test F šešir"}));
    f->btnPonistiFilter->click();
    EXPECT_EQ(artikli().size(), 3);
    EXPECT_TRUE(f->edtFilterKlasifikator->text().isEmpty());
    f->edtFilterKlasifikator->setText("Test F kl kaputi");
    f->btnFiltriraj->click();
    EXPECT_EQ(artikli(), QStringList({"Test F kaput"}));
    f->pcUnos->setCurrentWidget(f->tsOpcenito);
    EXPECT_EQ(artikli().size(), 3) << "a page change drops the filter";

    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    const QString sutra = QDate::currentDate().addDays(1).toString("dd.MM.yyyy.");
    EXPECT_EQ(f->qMain->FieldByName("Naziv").AsString(), "Prodajni cjenik " + sutra);
    EXPECT_EQ(f->qMain->FieldByName("Oznaka").AsString(), "PC " + sutra);
    EXPECT_EQ(f->qMain->FieldByName("PoslovnaJedinicaID").AsString().toLower(), "{" + pj.toLower() + "}");
    EXPECT_TRUE(f->qMain->FieldByName("Vazeci").AsBoolean());
    const auto troslovna = [f] {
        return db()
            .ExecuteScalar("SELECT TroslovnaOznaka FROM Valute WHERE ID = " +
                           rtl::QuotedStr(f->qMain->FieldByName("ValutaID").AsString()))
            .toString();
    };
    EXPECT_EQ(troslovna(), "EUR");
    f->qMain->FieldByName("Datum").SetValue(QDateTime(QDate(2022, 12, 31), QTime(0, 0)));
    auto* datum = f->findChild<TKWDateEdit*>("edtDatum");
    ASSERT_TRUE(datum);
    emit datum->exited();
    EXPECT_EQ(troslovna(), "HRK");
    seam.answer(QMessageBox::No);
    Guard([f] { f->qMain->Cancel(); });
    delete form.data();
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjeProdajniCjenikZaglavlja WHERE Naziv LIKE 'Test F%'; DELETE FROM "
        "FakturiranjeRoba WHERE Naziv LIKE 'Test F%'; DELETE FROM FakturiranjeKlasifikatori WHERE Naziv "
        "LIKE 'Test F kl%'");
}

// The extra filter: the plain list carries no occurrence counts; a choice that filters
// re-reads the list with the counts of the chosen unit and labels the articles left; "all
// articles" drops an earlier criteria filter and keeps the unit; no unit is refused.
TEST_F(Registri, GoodsExtraFilterCountsOccurrencesInTheChosenUnit) {
    const auto pocisti = [] {
        db().Execute("DELETE FROM ProizvodnjaSastavniceZaglavlja WHERE ProizvodID IN (SELECT ID FROM "
                     "FakturiranjeRoba WHERE Naziv LIKE 'Test F%')");
    };
    pocisti();
    const QString a = salestest::jedinicaIzRegistra(ro, "Test F pj A", {{"Oznaka", "TFA"}});
    const QString b = salestest::jedinicaIzRegistra(ro, "Test F pj B", {{"Oznaka", "TFB"}});
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    testsupport::connOwner().Execute("UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = '" + a +
                                     "' WHERE ID = '" + ro + "'");
    const QString eur = salestest::euro(); // the shipped home currency from 2023
    const QString valuta = funkcije::IDDomaceValute(db(), QDateTime::currentDateTime());
    ASSERT_FALSE(valuta.isEmpty());
    const auto artikl = [](const QString& naziv, int proizvod, int izvedena) {
        return id(
            "INSERT INTO FakturiranjeRoba (Naziv, Roba, Proizvod, IzvedenaRoba, StatusAktivnosti) VALUES (" +
            rtl::QuotedStr(naziv) + ", 1, " + QString::number(proizvod) + ", " + QString::number(izvedena) +
            ", 0)");
    };
    const QString uCjeniku = artikl("Test F u cjeniku", 0, 0);
    const QString uCjenikuB = artikl("Test F u cjeniku B", 0, 0);
    const QString proizvodSa = artikl("Test F proizvod sa", 1, 0);
    const QString proizvodBez = artikl("Test F proizvod bez", 1, 0);
    artikl("Test F izvedena", 0, 1);
    const auto cjenik = [&](const QString& pj, const QString& roba) {
        const QString z =
            id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, PoslovnaJedinicaID, ValutaID) "
               "VALUES ('Test F cjenik', '" +
               pj + "', '" + valuta + "')");
        db().Execute(
            "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID) VALUES ('" + z +
            "', 1, '" + roba + "')");
    };
    cjenik(a, uCjeniku);
    cjenik(b, uCjenikuB);
    db().Execute("INSERT INTO ProizvodnjaSastavniceZaglavlja (PoslovnaJedinicaID, ProizvodID) VALUES ('" + a +
                 "', '" + proizvodSa + "'), ('" + b + "', '" + proizvodBez + "')");

    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    EXPECT_EQ(f->FilterDodatno_PoslovnaJedinicaNaziv, "Test F pj A") << "the entity's default sales unit";
    EXPECT_FALSE(f->qMain->FindField("BrojPojavljivanjaUProdajnomCjeniku"))
        << "the plain list reads no counts";
    const auto filtriraj =
        [&](const std::function<void(masterdata::TfrmFakturiranjeRobaUslugeFilterDodatno&)>& unos) {
            seam.onShownDialog([&](QDialog& d) {
                auto* dlg = qobject_cast<masterdata::TfrmFakturiranjeRobaUslugeFilterDodatno*>(&d);
                ASSERT_TRUE(dlg);
                unos(*dlg);
                dlg->btnFiltriraj->click();
            });
            f->actDodatnoFiltriranje->trigger();
            QStringList nazivi;
            int ukupno = 0;
            for (f->qMain->First(); !f->qMain->Eof(); f->qMain->Next(), ++ukupno)
                if (f->qMain->FieldByName("Naziv").AsString().startsWith("Test F"))
                    nazivi << f->qMain->FieldByName("Naziv").AsString();
            return std::make_pair(nazivi, ukupno);
        };
    const struct {
        const char* izbor;
        QStringList ostali;
        QString natpis;
    } slucajevi[] = {
        {"rbNemaUCjeniku",
         {"Test F izvedena", "Test F proizvod bez", "Test F proizvod sa", "Test F u cjeniku B"},
         "Filter: Samo artikli kojih nema u važećem prodajnom cjeniku za PJ Test F pj A"},
        {"rbProizvodi",
         {"Test F proizvod bez"},
         "Filter: Samo proizvodi koji nemaju sastavnice proizvodnje u PJ Test F pj A"},
        {"rbIzvedeni",
         {"Test F izvedena"},
         "Filter: Samo izvedena roba koja nema sastavnice proizvodnje u PJ Test F pj A"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.izbor);
        const auto [nazivi, ukupno] = filtriraj([&](auto& d) {
            EXPECT_EQ(d.edtPoslovnaJedinicaOznaka->text(), "TFA");
            d.template findChild<QRadioButton*>(s.izbor)->setChecked(true);
            if (QLatin1String(s.izbor) == QLatin1String("rbNemaUCjeniku"))
                slika(d, "maticni-roba-dodatni-filter.png");
        });
        EXPECT_EQ(nazivi, s.ostali);
        EXPECT_EQ(f->lblFilter->text(), s.natpis + " (ukupno: " + QString::number(ukupno) + ")");
    }
    // Unit B by its code, every article: the criteria filter and the label go, the unit stays.
    f->PostaviFilter("StatusAktivnosti = 0");
    filtriraj([](auto& d) {
        d.edtPoslovnaJedinicaOznaka->setText("TFB");
        emit d.edtPoslovnaJedinicaOznaka->textEdited("TFB");
        d.rbSvi->setChecked(true);
    });
    EXPECT_FALSE(f->qMain->Filtered());
    EXPECT_EQ(f->lblFilter->text(), "");
    EXPECT_EQ(f->FilterDodatno_PoslovnaJedinicaID.mid(1, 36).toLower(), b);
    EXPECT_EQ(f->FilterDodatno_PoslovnaJedinicaNaziv, "Test F pj B");
    // B's price list holds the other article.
    const auto [nazivi, ukupno] = filtriraj([](auto& d) { d.rbNemaUCjeniku->setChecked(true); });
    Q_UNUSED(ukupno);
    EXPECT_TRUE(nazivi.contains("Test F u cjeniku"));
    EXPECT_FALSE(nazivi.contains("Test F u cjeniku B"));
    // An unknown code leaves no unit: refused, the dialog stays.
    int rezultat = -1;
    seam.onShownDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<masterdata::TfrmFakturiranjeRobaUslugeFilterDodatno&>(d);
        dlg.edtPoslovnaJedinicaOznaka->setText("nema");
        emit dlg.edtPoslovnaJedinicaOznaka->textEdited("nema");
        dlg.btnFiltriraj->click();
        rezultat = dlg.result();
        dlg.btnOdustani->click();
    });
    f->actDodatnoFiltriranje->trigger();
    EXPECT_EQ(seam.lastText(), "Morate izabrati poslovnu jedinicu.");
    EXPECT_EQ(rezultat, 0);
    pocisti();
}

// "Sudski registar >" in the partner quick-add: the OIB still in its box is asked for; only
// the empty names, address, place, post office and e-mail are filled (the dialog keeps no
// short name or registration number), and the partner is saved with them.
TEST_F(Registri, QuickAddTakesTheEmptyColumnsFromTheCourtRegister) {
    testsupport::FakeCourtRegister fake;
    netio::HttpClient::setDefaultCaFile(fake.server.caFile());
    fake.setClient("klijent", "tajna");
    fake.addSubject("94577403194", R"({"mbs":80012345,"skracena_tvrtka":{"ime":"Žuti ćuk d.o.o."},
        "tvrtka":{"naznaka_imena":"ŽUTI ĆUK"},"sjediste":{"ulica":"Ilica","kucni_broj":12,
        "naziv_naselja":"Zagreb","naziv_opcine":"Test F općina"},
        "email_adrese":[{"adresa":"ured@zuticuk.hr"}]})");
    testsupport::connOwner().Execute(
        "DELETE FROM PostavkeAPI WHERE Naziv = 'sudski_registar'; DELETE FROM Poste WHERE Naziv = "
        "'Test F općina'");
    const QString posta =
        noviAdministratora("INSERT INTO Poste (Broj, Naziv) VALUES ('99997', 'Test F općina')");
    ado::TADOQuery q;
    q.SetConnection(&testsupport::connOwner());
    q.SQL.SetText("INSERT INTO PostavkeAPI (Naziv, ApiRootURL, ApiKorisnickoIme, ApiLozinka) "
                  "VALUES ('sudski_registar', :r, 'klijent', :l)");
    q.Parameters.ParamByName("r").SetValue(fake.root());
    q.Parameters.ParamByName("l").SetValue(shell::sakrijLozinkuZaPostavke("tajna"));
    q.ExecSQL();
    struct Pocisti {
        ~Pocisti() {
            netio::HttpClient::setDefaultCaFile({});
            testsupport::connOwner().Execute("DELETE FROM PostavkeAPI WHERE Naziv = 'sudski_registar'");
        }
    } pocisti;

    masterdata::TfrmMaticniPoslovniPartneriDodaj d;
    d.show();
    QApplication::processEvents();
    ASSERT_EQ(d.qMain->State(), ado::dsInsert);
    d.qMain->FieldByName("Naziv1").SetAsString("Test F brzi sud");
    d.qMain->FieldByName("Adresa").SetAsString("Vlaška 1");
    auto* oib = d.findChild<TDBEdit*>("edtPorezniBroj");
    ASSERT_TRUE(oib);
    oib->setFocus();
    oib->insert("94577403194"); // typed, the box not yet left
    d.btnSudskiRegistar->click();
    EXPECT_TRUE(fake.problems().isEmpty()) << fake.problems().join("; ").toStdString();
    EXPECT_EQ(d.qMain->FieldByName("Naziv1").AsString(), "Test F brzi sud") << seam.lastText().toStdString();
    EXPECT_EQ(d.qMain->FieldByName("Adresa").AsString(), "Vlaška 1") << "typed, so kept";
    EXPECT_EQ(d.qMain->FieldByName("Mjesto").AsString(), "Zagreb");
    EXPECT_EQ(d.qMain->FieldByName("EMail").AsString(), "ured@zuticuk.hr");
    slika(d, "maticni-partner-brzo-dodavanje.png");
    d.btnPotvrdi->click();
    EXPECT_EQ(d.result(), framework::mrOk) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT PorezniBroj || '|' || Mjesto || '|' || EMail || '|' || (PostaID = " +
                                 rtl::QuotedStr(posta) +
                                 "::uuid)::text FROM PoslovniPartneri WHERE Naziv1 = 'Test F brzi sud'")
                  .toString(),
              "94577403194|Zagreb|ured@zuticuk.hr|true");

    // An empty OIB box: refused before asking.
    masterdata::TfrmMaticniPoslovniPartneriDodaj prazan;
    prazan.show();
    QApplication::processEvents();
    prazan.btnSudskiRegistar->click();
    EXPECT_EQ(seam.lastText(), "Prije otvaranja sudskog registra obavezno popunite polje OIB.");
}

// An article's tags take a classifier's tags after its own; its KPD code is picked from the
// sectors in use and shown with its parents, and goes into KpdID.
TEST_F(Registri, ArticleTakesClassifierTagsAndAKpdCodeWithItsParents) {
    sluzbeniKpdFrizera();
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Naziv LIKE 'Test F%'");
    // The classifier of wines the clerk adds in the classifiers' register, with its tags.
    ASSERT_FALSE(
        salestest::redSifarnika("TfrmFakturiranjeKlasifikatori",
                                {{"Oznaka", "TFV"}, {"Naziv", "Test F vina"}, {"Tagovi", "vino,crno"}})
            .isEmpty());
    db().Execute(
        "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, Tagovi, StatusAktivnosti) VALUES ('Test F merlot', "
        "'TFM', 'akcija', 0)");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F merlot", {}));
    seam.onShownDialog([](QDialog& d) {
        auto& t = dynamic_cast<masterdata::TfrmFakturiranjeDodajTag&>(d);
        ASSERT_TRUE(t.qMain->Locate("Naziv", "Test F vina", {}));
        t.btnPotvrdi->click();
    });
    f->btnDodajTag->click();
    EXPECT_EQ(f->qMain->FieldByName("Tagovi").AsString(), "akcija,vino,crno");
    seam.onDialog([](QDialog& d) {
        auto& l = dynamic_cast<framework::TfrmLookup&>(d);
        EXPECT_EQ(l.windowTitle(), "KPD 2025");
        EXPECT_TRUE(l.LookupDataSet()->Locate("Oznaka", "96.21.11", {}));
        return static_cast<int>(QDialog::Accepted);
    });
    f->btnKPD->click();
    EXPECT_EQ(seam.lastText().toStdString(),
              odabraniKpdFrizera("96.21.11", "Frizerske usluge za žene i djevojčice").toStdString());
    EXPECT_EQ(f->edtKPDOznaka->text(), "96.21.11");
    EXPECT_EQ(f->lblKPDNaziv->text(), "Frizerske usluge za žene i djevojčice");
    EXPECT_EQ(f->qMain->FieldByName("KpdID").AsString().mid(1, 36).toLower(),
              db().ExecuteScalar("SELECT ID FROM KPD WHERE Oznaka = '96.21.11'").toString());
    seam.answer(QMessageBox::No);
    Guard([f] { f->qMain->Cancel(); });
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'; DELETE FROM KPD WHERE Naziv LIKE 'Test "
        "F%'; DELETE FROM KPDSektori WHERE Naziv LIKE 'Test F%'; DELETE FROM FakturiranjeKlasifikatori "
        "WHERE Naziv LIKE 'Test F%'");
}

// A KPD code typed into the article's box is looked up in the KPD table: a known code goes into
// KpdID with its name and parents, an unknown one is refused with a message and changes nothing,
// an emptied box clears the code.
TEST_F(Registri, ATypedKpdCodeIsCheckedAgainstTheTable) {
    sluzbeniKpdFrizera();
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti) VALUES ('Test F frizura', "
                 "'TFF', 0)");
    const QString zenska = db().ExecuteScalar("SELECT ID FROM KPD WHERE Oznaka = '96.21.11'").toString();
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F frizura", {}));
    const auto upisi = [&](const QString& tekst) {
        f->edtKPDOznaka->setFocus();
        f->edtKPDOznaka->selectAll();
        QTest::keyClicks(f->edtKPDOznaka, tekst);
        if (tekst.isEmpty())
            QTest::keyClick(f->edtKPDOznaka, Qt::Key_Backspace);
        QTest::keyClick(f->edtKPDOznaka, Qt::Key_Return);
    };
    const QString nepoznata =
        "KPD oznaka 96.21.99 ne postoji u tablici KPD.\r\nUpišite postojeću oznaku ili je "
        "odaberite gumbom \"...\".";
    const QString zenskaNaziv = "Frizerske usluge za žene i djevojčice";
    struct Slucaj {
        QString upisano, poruka, oznaka, naziv, kpdID;
    };
    const QList<Slucaj> slucajevi = {
        {"96.21.11", odabraniKpdFrizera("96.21.11", zenskaNaziv), "96.21.11", zenskaNaziv, zenska},
        {"96.21.99", nepoznata, "96.21.11", zenskaNaziv, zenska},
        {"", "", "", "", ""},
        {"96.21.99", nepoznata, "", "", ""},
    };
    for (const Slucaj& c : slucajevi) {
        const int prije = seam.shown().size();
        upisi(c.upisano);
        QApplication::processEvents();
        if (c.poruka.isEmpty())
            EXPECT_EQ(seam.shown().size(), prije) << c.upisano.toStdString();
        else
            EXPECT_EQ(seam.lastText(), c.poruka) << c.upisano.toStdString();
        EXPECT_EQ(f->edtKPDOznaka->text(), c.oznaka) << c.upisano.toStdString();
        EXPECT_EQ(f->lblKPDNaziv->text(), c.naziv) << c.upisano.toStdString();
        EXPECT_EQ(f->qMain->FieldByName("KpdID").AsString().remove('{').remove('}').toLower(), c.kpdID)
            << c.upisano.toStdString();
    }
    seam.answer(QMessageBox::No);
    Guard([f] { f->qMain->Cancel(); });
    db().Execute("DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'");
}

// A code typed into the KPD box and saved at once from the navigator (whose buttons take no
// focus, so the box is never left) is saved with the row; an unknown code, or one of a sector
// that is not in use (the lookup does not offer it), stops the save and changes nothing.
TEST_F(Registri, ATypedKpdCodeIsSavedWithTheRowOrStopsTheSave) {
    testsupport::connOwner().Execute(
        "DELETE FROM KPD WHERE Naziv LIKE 'Test F%'; DELETE FROM KPDSektori WHERE Naziv LIKE 'Test F%';"
        "INSERT INTO KPDSektori (Oznaka, Naziv, KoristiSe) VALUES ('TFN', 'Test F sektor izvan uporabe', 0);"
        "INSERT INTO KPD (Sektor, Oznaka, Naziv) VALUES ('TFN', '00.00.11', 'Test F izvan uporabe')");
    sluzbeniKpdFrizera();
    // The shipped unit, classifier and VAT.
    const QString jm = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'KOM'"),
                  kl = salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Roba'"),
                  pdv = salestest::pdv("PDV25");
    const QString sisanje = db().ExecuteScalar("SELECT ID FROM KPD WHERE Oznaka = '96.21.11'").toString();
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti, JedinicaMjereID, "
                 "KlasifikatorID, PorezNaDodanuVrijednostID, KpdID) VALUES ('Test F frizura', 'TFF', 0, " +
                 rtl::QuotedStr(jm) + ", " + rtl::QuotedStr(kl) + ", " + rtl::QuotedStr(pdv) + ", " +
                 rtl::QuotedStr(sisanje) + ")");
    const auto spremljeno = [&] {
        return db()
            .ExecuteScalar(
                "SELECT k.Oznaka FROM FakturiranjeRoba r JOIN KPD k ON k.ID = r.KpdID WHERE r.Naziv = "
                "'Test F frizura'")
            .toString();
    };
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F frizura", {}));
    EXPECT_EQ(f->edtKPDOznaka->text(), "96.21.11");
    struct Slucaj {
        QString upisano, poruka, spremljeno;
        bool spremljen;
    };
    const QList<Slucaj> slucajevi = {
        {"96.21.99",
         "KPD oznaka 96.21.99 ne postoji u tablici KPD.\r\nUpišite postojeću oznaku ili je odaberite gumbom "
         "\"...\".",
         "96.21.11", false},
        {"00.00.11",
         "KPD oznaka 00.00.11 pripada skupini KPD TFN koja se ne koristi.\r\nUključite skupinu u \"KPD "
         "izbornik\" - \"Skupine KPD\" ili upišite drugu oznaku.",
         "96.21.11", false},
        {"96.21.12", "", "96.21.12", true},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.upisano.toStdString());
        f->dbnCommand->Button(nbEdit)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsEdit);
        f->edtKPDOznaka->setFocus();
        f->edtKPDOznaka->selectAll();
        QTest::keyClicks(f->edtKPDOznaka, c.upisano); // typed, the box not left
        const int prije = seam.shown().size();
        spremi(f);
        EXPECT_EQ(spremljeno(), c.spremljeno);
        if (c.spremljen) {
            EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        } else {
            EXPECT_EQ(f->qMain->State(), ado::dsEdit);
            ASSERT_GT(seam.shown().size(), prije);
            EXPECT_EQ(seam.shown()[prije].text, c.poruka);
            EXPECT_EQ(f->edtKPDOznaka->text(), "96.21.11") << "the stored code shown again";
            seam.answer(QMessageBox::No);
            Guard([f] { f->qMain->Cancel(); });
        }
    }
    // Left and come back to: the box shows the saved code.
    f->qMain->First();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F frizura", {}));
    EXPECT_EQ(f->edtKPDOznaka->text(), "96.21.12");
    EXPECT_EQ(f->lblKPDNaziv->text(), "Frizerske i brijačke usluge za muškarce i dječake");
    testsupport::connOwner().Execute(
        "DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'; DELETE FROM KPD WHERE Naziv LIKE "
        "'Test F%'; DELETE FROM KPDSektori WHERE Naziv LIKE 'Test F%'");
}

// The statement switch of the price lists: a click on the bottom panel turns it on, the next
// copy puts its statement on the clipboard and turns it off; the copy adds the items.
TEST_F(Registri, PriceListCopyShowsItsStatementWhenAsked) {
    const QString eur = salestest::euro(); // the shipped home currency from 2023
    const QString roba = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Test F kopija')");
    const QString izvor =
        id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, RadnaOrganizacijaID) "
           "VALUES ('Test F izvor', '2024-01-01', '" +
           ro + "')");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, CijenaSPDV) "
        "VALUES ('" +
        izvor + "', 1, '" + roba + "', 8, 10), ('" + izvor + "', 2, '" + roba + "', 12, 15)");
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    QTest::mouseClick(f->pnlBottom, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(seam.lastText(), "Prikaz upita aktiviran.");
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F izvor", {}));
    f->btnKopiraj->click();
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    f->qMain->FieldByName("Naziv").SetAsString("Test F kopija cjenika");
    f->qMain->FieldByName("Datum").SetValue(QDateTime(QDate(2024, 6, 1), QTime(0, 0)));
    QGuiApplication::clipboard()->clear();
    spremi(f);
    ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const bool poruka = std::any_of(seam.shown().begin(), seam.shown().end(),
                                    [](const auto& s) { return s.text == "SQL.Text je u Clipboardu..."; });
    EXPECT_TRUE(poruka);
    EXPECT_TRUE(
        QGuiApplication::clipboard()->text().startsWith("INSERT INTO FakturiranjeProdajniCjenikStavke"));
    EXPECT_FALSE(f->PrikaziSQL) << "the switch turns off after one copy";
    EXPECT_EQ(db().ExecuteScalar(
                      "SELECT Cijena::text || '/' || RedniBroj FROM FakturiranjeProdajniCjenikStavke s "
                      "JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.Naziv = "
                      "'Test F kopija cjenika'")
                  .toString(),
              "12.000000/1");
    // An item not made by a receipt has no document to open.
    f->qStavke->First();
    f->btnOtvoriDokument->click();
    EXPECT_EQ(seam.lastText(), "Ova stavka nije nastala unošenjem primke ni zapisnika o promjeni cijena.");
}

// With the touch screen on, the partner quick-add keeps the on-screen keyboard beside it on
// every resize and sends it back to its place when it closes.
TEST_F(Registri, QuickAddPlacesTheOnScreenKeyboardBesideItself) {
    QStringList mjesta;
    shellHooks().PrikaziTouchKeyBoard = [] { return true; };
    shellHooks().PostaviTipkovnicuNaEkranu = [&mjesta](QWidget*, const QString& mjesto) { mjesta << mjesto; };
    {
        masterdata::TfrmMaticniPoslovniPartneriDodaj d;
        d.show();
        QApplication::processEvents();
        mjesta.clear();
        d.resize(d.width() + 40, d.height());
        QApplication::processEvents();
        EXPECT_EQ(mjesta, QStringList{"POSDijalog"});
        d.btnOdustani->click();
    }
    ASSERT_FALSE(mjesta.isEmpty());
    EXPECT_EQ(mjesta.last(), "POSKnjizenje") << "back to its place on close";
}

// The vehicle and chemical buttons are there only for an entity that deals in them. Each opens
// the dialog another module registers for the current article, or its refusal when the article
// is not marked as such; "&Vozilo" is off while the article is edited.
TEST_F(Registri, GoodsVehicleAndChemicalButtonsOpenTheRegisteredDialogs) {
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET ProdajaVozila = 0, OpasneKemikalije = 1 WHERE ID = '" + ro + "'");
    const QString klor =
        id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, OpasnaKemikalija, StatusAktivnosti) VALUES ('Test F "
           "klor', 'TFK', 1, 0)");
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, OpasnaKemikalija, StatusAktivnosti) VALUES "
                 "('Test F sol', 'TFS', 0, 0)");
    db().Execute("DELETE FROM FakturiranjeRobaKemikalije WHERE RobaID = '" + klor + "'");
    FormRegistry& registar = FormRegistry::instance();
    sales::ispis::registriraj(registar);
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    EXPECT_TRUE(f->btnVozilo->isHidden());
    EXPECT_FALSE(f->btnKemikalije->isHidden());

    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F sol", {}));
    seam.clear();
    f->btnKemikalije->click();
    EXPECT_EQ(seam.lastText(),
              "Pristup nije omogućen, u kartici Podjela treba označiti da je roba opasna kemikalija.");

    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F klor", {}));
    QString naslov;
    seam.onShownDialog([&naslov](QDialog& d) {
        auto& k = dynamic_cast<sales::ispis::TfrmFakturiranjeRobaUslugeKemikalije&>(d);
        naslov = k.windowTitle();
        k.qKemikalije->FieldByName("SastavOpasneKemikalije").SetValue("NaOCl 5 %");
        k.btnPrikazi->click();
    });
    f->btnKemikalije->click();
    EXPECT_EQ(naslov, "Prodaja - Roba/usluge - Opasne kemikalije");
    EXPECT_EQ(
        db().ExecuteScalar("SELECT SastavOpasneKemikalije FROM FakturiranjeRobaKemikalije WHERE RobaID = '" +
                           klor + "'")
            .toString(),
        "NaOCl 5 %");

    f->qMain->Edit();
    EXPECT_FALSE(f->btnVozilo->isEnabled());
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    Guard([f] { f->qMain->Cancel(); });
    EXPECT_TRUE(f->btnVozilo->isEnabled());
    dodaj(f);
    EXPECT_FALSE(f->btnVozilo->isEnabled());
    seam.answer(QMessageBox::No, "Želite spremiti promjene?");
    Guard([f] { f->qMain->Cancel(); });
    EXPECT_TRUE(f->btnVozilo->isEnabled());

    // Without the module that registers the dialog the button says so instead of doing nothing.
    registar.clear();
    seam.clear();
    f->btnKemikalije->click();
    EXPECT_TRUE(seam.lastText().contains("KemikalijeRobe")) << seam.lastText().toStdString();
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET ProdajaVozila = 1, OpasneKemikalije = NULL WHERE ID = '" + ro + "'");
    delete form.data();
    f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    EXPECT_FALSE(f->btnVozilo->isHidden());
    EXPECT_TRUE(f->btnKemikalije->isHidden());
    db().Execute("DELETE FROM FakturiranjeRobaKemikalije WHERE RobaID = '" + klor + "'");
}

// "Ispiši" on the headers page and "Pregled" on the items page open the price-list print on
// the list shown, with the view right of sales; without it nothing opens.
TEST_F(Registri, PriceListPrintOpensFromBothPagesWithTheViewRight) {
    const QString cjenik = id(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, RadnaOrganizacijaID) VALUES ('Test F "
        "ispis', '2024-01-01', '" +
        ro + "')");
    FormRegistry& registar = FormRegistry::instance();
    sales::ispis::registriraj(registar);
    QStringList otvoreni;
    izvjestaj::reportEnvironment().openMdiForm = [&otvoreni](QWidget* w) {
        auto* ispis = qobject_cast<sales::ispis::TfrmFakturiranjeIspisProdajniCjenik*>(w);
        otvoreni << (ispis ? ispis->CjenikID.mid(1, 36).toLower() : QStringLiteral("?"));
        delete w;
    };
    QStringList pitano;
    bool pravo = true;
    shellHooks().ProvjeriPravoModula = [&](const QString& modul, const QString& p, bool) {
        pitano << modul + "/" + p;
        return pravo;
    };
    auto* f = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F ispis", {}));
    pitano.clear();
    f->btnIspisiCjenik->click();
    f->btnPregledCjenika->click();
    EXPECT_EQ(otvoreni, (QStringList{cjenik, cjenik}));
    EXPECT_EQ(pitano, (QStringList{"Prodaja/Pregled", "Prodaja/Pregled"}));
    pravo = false;
    f->btnIspisiCjenik->click();
    EXPECT_EQ(otvoreni.size(), 2);
    registar.clear();
}

// "Klasus aplikacija" opens the address of the installation's settings file in the browser,
// and refuses one that is no web address.
TEST_F(Registri, KlasusOpensTheAddressOfTheSettingsFile) {
    QTemporaryDir mapa;
    ASSERT_TRUE(mapa.isValid());
    const QString staro = shell::PostavkeIniDatoteka;
    shell::PostavkeIniDatoteka = mapa.filePath("postavke.ini");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    QList<QUrl> otvoreno;
    f->KPD->OtvoriAdresu = [&otvoreno](const QUrl& u) {
        otvoreno << u;
        return true;
    };
    f->KPD->actKlasus->trigger(); // no settings file yet: the statistics office's address
    shell::pisiPostavku("KPD/KlasusAdresa", "https://klasus.primjer.hr/kpd");
    f->KPD->actKlasus->trigger();
    shell::pisiPostavku("KPD/KlasusAdresa", "file:///etc/passwd");
    seam.clear();
    f->KPD->actKlasus->trigger();
    shell::PostavkeIniDatoteka = staro;
    EXPECT_EQ(otvoreno, (QList<QUrl>{QUrl("https://klasus.dzs.hr/"), QUrl("https://klasus.primjer.hr/kpd")}));
    EXPECT_EQ(seam.lastText(),
              "Adresa Klasus aplikacije u postavkama nije ispravna web adresa:\r\nfile:///etc/passwd");
}

// "KPD izbornik": "Inicijalni KPD" edits the entity's activity on a page of its own that
// "Potvrdi" saves (for a user with the right to the entity's data; one without it is told who
// writes them) and "Odustani" leaves unsaved; "Skupine KPD" edits which sectors are in use.
// Both pages hide again on their buttons.
TEST_F(Registri, KPDMenuEditsTheEntitysActivityAndTheSectorsInUse) {
    testsupport::connOwner().Execute(
        "DELETE FROM KPDSektori WHERE Naziv LIKE 'Test F%';"
        "INSERT INTO KPDSektori (Oznaka, Naziv, KoristiSe) VALUES ('TFS', 'Test F sektor', 0);"
        "UPDATE RadneOrganizacije SET SifraDjelatnosti = '4711', PodrucjeDjelatnosti = 'G' WHERE ID = " +
        rtl::QuotedStr(ro));
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    masterdata::KPDIzbornik& m = *f->KPD;
    const auto vidljiva = [f](QWidget* s) { return f->pcUnos->isTabVisible(f->pcUnos->indexOf(s)); };
    const auto djelatnost = [this] {
        return db()
            .ExecuteScalar("SELECT SifraDjelatnosti || '/' || PodrucjeDjelatnosti FROM RadneOrganizacije "
                           "WHERE ID = " +
                           rtl::QuotedStr(ro))
            .toString();
    };
    EXPECT_FALSE(vidljiva(m.tsKPDDjelatnost));
    EXPECT_FALSE(vidljiva(m.tsKPDSektori));
    m.actInicijalniKPD->trigger();
    EXPECT_TRUE(vidljiva(m.tsKPDDjelatnost));
    EXPECT_EQ(f->pcUnos->currentWidget(), m.tsKPDDjelatnost);
    EXPECT_EQ(m.edtSifraDjelatnosti->text(), "4711");
    EXPECT_EQ(m.edtPodrucjeDjelatnosti->text(), "G");
    // A bookkeeper without the right to the entity's data is told who writes them, in Croatian,
    // before the database would refuse him; the page stays and nothing is written.
    EXPECT_TRUE(m.edtSifraDjelatnosti->isReadOnly());
    m.tsKPDDjelatnost->findChild<QPushButton*>("btnKPDDjelatnostPotvrdi")->click();
    EXPECT_EQ(seam.lastText(), masterdata::PorukaBezPravaDjelatnosti());
    EXPECT_TRUE(seam.lastText().startsWith(
        "Djelatnost poslovnog subjekta (NKD oznaku i sektor) upisuje administrator ili korisnik s pravom"));
    EXPECT_EQ(djelatnost(), "4711/G");
    EXPECT_TRUE(vidljiva(m.tsKPDDjelatnost));
    // With the right (the administrator's "Ažuriranje važnih matičnih i fiskalnih podataka") it is saved.
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    m.actInicijalniKPD->trigger();
    EXPECT_FALSE(m.edtSifraDjelatnosti->isReadOnly());
    m.edtSifraDjelatnosti->setText(" 0111 ");
    m.edtPodrucjeDjelatnosti->setText("A");
    m.tsKPDDjelatnost->findChild<QPushButton*>("btnKPDDjelatnostPotvrdi")->click();
    EXPECT_EQ(djelatnost(), "0111/A");
    EXPECT_FALSE(vidljiva(m.tsKPDDjelatnost));
    m.actInicijalniKPD->trigger();
    m.edtSifraDjelatnosti->setText("9999");
    m.tsKPDDjelatnost->findChild<QPushButton*>("btnKPDDjelatnostOdustani")->click();
    EXPECT_EQ(djelatnost(), "0111/A");
    EXPECT_FALSE(vidljiva(m.tsKPDDjelatnost));

    m.actSkupineKPD->trigger();
    EXPECT_TRUE(vidljiva(m.tsKPDSektori));
    EXPECT_EQ(m.qKPDSektori->FieldByName("KoristiSe").DisplayLabel(), "Koristi se");
    ASSERT_TRUE(m.qKPDSektori->Locate("Oznaka", "TFS", {}));
    m.qKPDSektori->Edit();
    m.qKPDSektori->FieldByName("KoristiSe").SetAsBoolean(true);
    m.tsKPDSektori->findChild<QPushButton*>("btnKPDSektoriPovratak")->click();
    EXPECT_FALSE(vidljiva(m.tsKPDSektori));
    EXPECT_EQ(db().ExecuteScalar("SELECT KoristiSe FROM KPDSektori WHERE Oznaka = 'TFS'").toInt(), 1);
    testsupport::connOwner().Execute("DELETE FROM KPDSektori WHERE Naziv LIKE 'Test F%'");
}

// A new installation has no KPD rows and no sectors: the user adds the code in the register
// "KPD 2025", the sector with Insert on the grid of "Skupine KPD" (switched on), and the typed code
// is then taken by the goods. The code is the real KPD 2025 code of durum wheat in sector A.
TEST_F(Registri, AKpdCodeAddedInTheRegisterWithItsSectorIsTakenByTheGoods) {
    // Where the installation shipped the classification, its sector A and durum wheat are put back
    // as they were once the test is over, however it ends.
    struct VratiIsporuceno {
        QString sektor, kod;
        VratiIsporuceno()
            : sektor(testsupport::connOwner()
                         .ExecuteScalar("SELECT string_agg(format('(%L, %L, %L, %s)', ID, Oznaka, Naziv, "
                                        "coalesce(KoristiSe, 0)), ', ') FROM KPDSektori WHERE Oznaka = 'A'")
                         .toString()),
              kod(testsupport::connOwner()
                      .ExecuteScalar(
                          "SELECT string_agg(format('(%L, %L, %L, %L)', ID, Sektor, Oznaka, Naziv), "
                          "', ') FROM KPD WHERE Oznaka = '01.11.11' AND Sektor = 'A'")
                      .toString()) {}
        ~VratiIsporuceno() {
            if (!sektor.isEmpty())
                testsupport::connOwner().Execute(
                    "INSERT INTO KPDSektori (ID, Oznaka, Naziv, KoristiSe) VALUES " + sektor);
            if (!kod.isEmpty())
                testsupport::connOwner().Execute("INSERT INTO KPD (ID, Sektor, Oznaka, Naziv) VALUES " + kod);
        }
    };
    const auto pocisti = [] {
        testsupport::connOwner().Execute(
            "UPDATE FakturiranjeRoba SET KpdID = NULL WHERE Naziv = 'Test F durum';"
            "DELETE FROM FakturiranjeRoba WHERE Naziv = 'Test F durum';"
            "DELETE FROM KPD WHERE Oznaka = '01.11.11' AND Sektor = 'A';"
            "DELETE FROM KPDSektori WHERE Oznaka = 'A'");
    };
    const VratiIsporuceno isporuceno;
    pocisti();
    struct Pocisti {
        std::function<void()> korak;
        ~Pocisti() { korak(); }
    } pocistiNaKraju{pocisti};
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    FormRegistry registry;
    masterdata::registriraj(registry);
    documents::registriraj(registry);
    sales::registriraj(registry);
    FormArgs args;
    args.Modul = "Prodaja";
    auto* r = qobject_cast<TfrmInheritAzuriranje*>(registry.create("TfrmMaticniKPD2025", nullptr, args));
    ASSERT_TRUE(r) << seam.lastText().toStdString();
    form = r;
    r->show();
    dodaj(r);
    ASSERT_EQ(r->qMain->State(), ado::dsInsert);
    type("Sektor", "A");
    type("Oznaka", "01.11.11");
    type("Naziv", "Durum pšenica");
    spremi(r);
    ASSERT_EQ(r->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    delete form.data();
    EXPECT_EQ(db().ExecuteScalar("SELECT Sektor || '/' || Naziv FROM KPD WHERE Oznaka = '01.11.11' AND "
                                 "Sektor = 'A'")
                  .toString(),
              "A/Durum pšenica");

    // The shipped kilogram, classifier and VAT.
    const QString jm = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'KG'"),
                  kl = salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Roba'"),
                  pdv = salestest::pdv("PDV25");
    db().Execute(
        "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti, JedinicaMjereID, KlasifikatorID, "
        "PorezNaDodanuVrijednostID) VALUES ('Test F durum', 'TFD', 0, " +
        rtl::QuotedStr(jm) + ", " + rtl::QuotedStr(kl) + ", " + rtl::QuotedStr(pdv) + ")");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    masterdata::KPDIzbornik& m = *f->KPD;
    m.actSkupineKPD->trigger();
    auto* grid = m.tsKPDSektori->findChild<TDBGrid*>("grdKPDSektori");
    ASSERT_TRUE(grid);
    // Clicked while the goods row is only browsed, the grid keeps the focus (the register's
    // entry pages would hand it to the search box) and takes the key.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    ASSERT_EQ(m.qKPDSektori->State(), ado::dsInsert);
    m.qKPDSektori->FieldByName("Oznaka").SetAsString("A");
    m.qKPDSektori->FieldByName("Naziv").SetAsString("Poljoprivreda, šumarstvo i ribarstvo");
    m.qKPDSektori->FieldByName("KoristiSe").SetAsBoolean(true);
    m.tsKPDSektori->findChild<QPushButton*>("btnKPDSektoriPovratak")->click();
    EXPECT_EQ(
        db().ExecuteScalar("SELECT count(*) FROM KPDSektori WHERE Oznaka = 'A' AND KoristiSe = 1").toInt(),
        1);

    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F durum", {}));
    f->dbnCommand->Button(nbEdit)->click();
    ASSERT_EQ(f->qMain->State(), ado::dsEdit);
    f->edtKPDOznaka->setFocus();
    f->edtKPDOznaka->selectAll();
    QTest::keyClicks(f->edtKPDOznaka, "01.11.11");
    spremi(f);
    EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
    EXPECT_EQ(db().ExecuteScalar("SELECT k.Oznaka || '/' || k.Naziv FROM FakturiranjeRoba r JOIN KPD k ON "
                                 "k.ID = r.KpdID WHERE r.Naziv = 'Test F durum'")
                  .toString(),
              "01.11.11/Durum pšenica");
    delete form.data();
}

// The goods register as a clerk with the right to master data opens it: the grid lists the
// active articles alone, in the order of their names as Croatian sorts them (c, č, ć, d), the
// label names the filter, the keys of the code lists are hidden, and the first row is current.
TEST_F(Registri, GoodsRegisterOpensOnTheActiveArticlesInNameOrderWithItsKeysHidden) {
    testsupport::dajOpcePravo("MaticniPodaci");
    const QString jm = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, JedinicaMjereID, StatusAktivnosti) VALUES "
                 "('Test F dunja', 'TFA4', " +
                 rtl::QuotedStr(jm) + ", 0), ('Test F čaj', 'TFA2', " + rtl::QuotedStr(jm) +
                 ", 0), ('Test F ćevap', 'TFA3', NULL, 0), ('Test F cimet', 'TFA1', " + rtl::QuotedStr(jm) +
                 ", 0), ('Test F čokolada', 'TFA9', " + rtl::QuotedStr(jm) + ", 1)");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    EXPECT_EQ(f->lblFilter->text(), "Filter: Samo aktivni artikli");

    TDBGrid& grid = *f->grdMain;
    QStringList stupci;
    int naziv = -1;
    int oznaka = -1;
    for (int c = 0; c < grid.ColumnCount(); ++c) {
        const QString ime = grid.ColumnField(c)->FieldName();
        stupci << ime;
        if (ime == "Naziv")
            naziv = c;
        if (ime == "Oznaka")
            oznaka = c;
    }
    ASSERT_GE(naziv, 0) << stupci.join(",").toStdString();
    ASSERT_GE(oznaka, 0) << stupci.join(",").toStdString();
    for (const char* kljuc :
         {"ID", "JedinicaMjereID", "KlasifikatorID", "PorezNaDodanuVrijednostID", "KpdID"}) {
        EXPECT_FALSE(stupci.contains(kljuc, Qt::CaseInsensitive)) << kljuc;
        const ado::TField* polje = f->qMain->FindField(kljuc);
        ASSERT_TRUE(polje) << kljuc;
        EXPECT_FALSE(polje->Visible()) << kljuc;
    }

    // The rows as the grid shows them: as many as the active articles, ours among them in
    // their order, the inactive one nowhere.
    const QAbstractItemModel& model = *grid.model();
    const int aktivnih =
        db().ExecuteScalar("SELECT count(*) FROM FakturiranjeRoba WHERE StatusAktivnosti = 0").toInt();
    EXPECT_EQ(model.rowCount(), aktivnih);
    QStringList nasi;
    for (int r = 0; r < model.rowCount(); ++r) {
        const QString n = model.index(r, naziv).data().toString();
        if (n.startsWith("Test F"))
            nasi << n + " " + model.index(r, oznaka).data().toString();
    }
    EXPECT_EQ(nasi, (QStringList{"Test F cimet TFA1", "Test F čaj TFA2", "Test F ćevap TFA3",
                                 "Test F dunja TFA4"}));
    EXPECT_EQ(f->qMain->RecNo(), 1);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(f->qMain->FieldByName("Naziv").AsString(), model.index(0, naziv).data().toString());
    delete form.data();
    db().Execute("DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'");
}

// The goods list shows no key columns (the unit, classifier and tax keys are no text for a
// reader); the code and the name stay.
TEST_F(Registri, GoodsListShowsNoKeyColumns) {
    db().Execute(
        "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti) VALUES ('Test F ulje', 'TFU', 0)");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    QStringList stupci;
    for (int c = 0; c < f->grdMain->ColumnCount(); ++c)
        stupci << f->grdMain->ColumnField(c)->FieldName();
    EXPECT_TRUE(stupci.contains("Oznaka") && stupci.contains("Naziv")) << stupci.join(",").toStdString();
    for (const QString& s : stupci)
        EXPECT_FALSE(s.endsWith("ID", Qt::CaseInsensitive)) << s.toStdString();
    delete form.data();

    // A price list's items show the article by its name.
    const QString cjenik = id(
        "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, Datum, RadnaOrganizacijaID) VALUES ('Test F "
        "stupci', '2024-01-01', '" +
        ro + "')");
    db().Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, CijenaSPDV) "
        "SELECT '" +
        cjenik + "', 1, ID, 8, 10 FROM FakturiranjeRoba WHERE Naziv = 'Test F ulje'");
    auto* c = otvori<masterdata::TfrmFakturiranjeProdajniCjenik>();
    ASSERT_TRUE(c->qMain->Locate("Naziv", "Test F stupci", {}));
    auto* stavke = c->findChild<TDBGrid*>("grdStavke");
    ASSERT_TRUE(stavke);
    QStringList vidljivi;
    for (int col = 0; col < stavke->ColumnCount(); ++col)
        vidljivi << stavke->ColumnField(col)->FieldName();
    for (const QString& s : vidljivi)
        EXPECT_FALSE(s.endsWith("ID", Qt::CaseInsensitive)) << s.toStdString();
    ASSERT_TRUE(vidljivi.contains("Roba")) << vidljivi.join(",").toStdString();
    EXPECT_EQ(c->qStavke->FieldByName("Roba").AsString(), "Test F ulje");
}

// On a small screen (the test screen is 800 wide) the entity's and the business unit's forms
// stay on it whole: their button rows narrow to the captions instead of pushing the fields'
// side and its Potvrdi / Odustani off the screen.
TEST_F(Registri, TheEntityAndUnitFormsFitASmallScreen) {
    auto provjeri = [](framework::TfrmInheritAzuriranje& f) {
        const QRect ekran = f.screen()->availableGeometry();
        ASSERT_LT(ekran.width(), 1024) << "the test screen is smaller than the smallest supported one";
        EXPECT_LE(f.width(), ekran.width());
        EXPECT_LE(f.minimumSizeHint().width(), ekran.width());
        // The fields' pages scroll; the buttons beside and under them do not.
        const QWidget* stranice = f.findChild<QWidget*>("sbxUnos");
        ASSERT_TRUE(stranice);
        for (QPushButton* b : f.findChildren<QPushButton*>()) {
            if (!b->isVisibleTo(&f) || stranice->isAncestorOf(b))
                continue;
            const QRect r(b->mapTo(&f, QPoint(0, 0)), b->size());
            EXPECT_LE(r.right(), f.width()) << b->text().toStdString();
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')))
                << b->text().toStdString() << " shows its whole caption";
        }
    };
    {
        auto* f = new masterdata::TfrmRadneOrganizacije(nullptr);
        form = f;
        f->RunCreate();
        f->show();
        QApplication::processEvents();
        SCOPED_TRACE("Poslovni subjekti");
        provjeri(*f);
        delete f;
    }
    auto* f = otvori<masterdata::TfrmPoslovneJedinice>();
    QApplication::processEvents();
    SCOPED_TRACE("Poslovne jedinice");
    provjeri(*f);
}

// A sector is added in the grid of "Skupine KPD" as it is typed: Insert, the letter, Tab, the name,
// Tab and Space for "Koristi se"; "Povratak" saves it. A new row left untouched is no sector. The
// sectors decide the codes every article may carry: a user without the right to change important
// master data sees them and changes nothing.
TEST_F(Registri, ASectorIsTypedIntoANewRowOfTheSectorGrid) {
    testsupport::connOwner().Execute("DELETE FROM KPDSektori WHERE Oznaka = 'C' OR Oznaka IS NULL");
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    testsupport::vlasnikVeze(db()).Execute("UPDATE Prava SET VazniMaticniIFiskalniPodaci = 0 WHERE UserID = "
                                           "(SELECT uid FROM sysusers WHERE login = " +
                                           rtl::QuotedStr(testsupport::suiteParams().User) + ")");
    const auto sektori = [] {
        return db()
            .ExecuteScalar(
                "SELECT string_agg(coalesce(Oznaka, '-') || '/' || coalesce(Naziv, '-') || '/' || "
                "coalesce(KoristiSe, 0), ';') FROM KPDSektori WHERE Oznaka = 'C' OR Oznaka IS NULL")
            .toString();
    };
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    masterdata::KPDIzbornik& m = *f->KPD;
    const auto tipke = [](const QString& tekst) {
        for (const QChar z : tekst)
            QTest::keyClick(QApplication::focusWidget(), z.toLatin1());
    };
    m.actSkupineKPD->trigger();
    auto* grid = m.tsKPDSektori->findChild<TDBGrid*>("grdKPDSektori");
    ASSERT_TRUE(grid);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(grid, Qt::Key_Insert);
    tipke("C");
    QApplication::processEvents();
    EXPECT_EQ(m.qKPDSektori->State(), ado::dsBrowse);
    m.tsKPDSektori->findChild<QPushButton*>("btnKPDSektoriPovratak")->click();
    EXPECT_EQ(sektori(), "");

    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    m.actSkupineKPD->trigger();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(grid, Qt::Key_Insert);
    ASSERT_EQ(m.qKPDSektori->State(), ado::dsInsert);
    m.tsKPDSektori->findChild<QPushButton*>("btnKPDSektoriPovratak")->click();
    EXPECT_EQ(sektori(), "");

    m.actSkupineKPD->trigger();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClick(grid, Qt::Key_Insert);
    ASSERT_EQ(m.qKPDSektori->State(), ado::dsInsert);
    tipke("C");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents(); // the cell's editor hands its text over queued
    tipke("Test F industrija");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(grid->currentIndex().column(), 2);
    QTest::keyClick(grid, Qt::Key_Space);
    m.tsKPDSektori->findChild<QPushButton*>("btnKPDSektoriPovratak")->click();
    EXPECT_EQ(sektori(), "C/Test F industrija/1");
    testsupport::connOwner().Execute("DELETE FROM KPDSektori WHERE Oznaka = 'C' OR Oznaka IS NULL");
}

// What is typed into a sector's cell while the article is only browsed is the sector's text:
// "-", "+" and "=" do not delete or add an article and Enter confirms the cell.
TEST_F(Registri, KeysTypedIntoTheKpdSectorsAreTheSectorsText) {
    testsupport::dajOpcePravo("VazniMaticniIFiskalniPodaci");
    testsupport::connOwner().Execute(
        "DELETE FROM KPDSektori WHERE Oznaka = 'C';"
        "INSERT INTO KPDSektori (Oznaka, Naziv, KoristiSe) VALUES ('C', 'Test F C', 1)");
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, StatusAktivnosti) VALUES ('Test F staklenka', "
                 "'TFS', 0)");
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    ASSERT_TRUE(f->qMain->Locate("Naziv", "Test F staklenka", {}));
    masterdata::KPDIzbornik& m = *f->KPD;
    m.actSkupineKPD->trigger();
    auto* grid = m.tsKPDSektori->findChild<TDBGrid*>("grdKPDSektori");
    ASSERT_TRUE(grid);
    for (const char* naziv : {"Test F odjeljci 10-33", "Test F prerada + popravak", "Test F C = 10..33"}) {
        SCOPED_TRACE(naziv);
        seam.clear();
        ASSERT_TRUE(m.qKPDSektori->Locate("Oznaka", "C", {}));
        const QRect celija = grid->visualRect(grid->model()->index(grid->currentIndex().row(), 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, celija.center());
        ASSERT_EQ(QApplication::focusWidget(), grid);
        // Key by key to what has the focus: the first key opens the cell's editor.
        for (const QChar z : QString::fromUtf8(naziv))
            QTest::keyClick(QApplication::focusWidget(), z.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents(); // the cell's editor hands its text over queued
        EXPECT_TRUE(seam.shown().isEmpty()) << seam.lastText().toStdString();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse);
        EXPECT_EQ(m.qKPDSektori->FieldByName("Naziv").AsString(), naziv);
        m.tsKPDSektori->findChild<QPushButton*>("btnKPDSektoriPovratak")->click();
        EXPECT_EQ(db().ExecuteScalar("SELECT Naziv FROM KPDSektori WHERE Oznaka = 'C'").toString(), naziv);
        EXPECT_EQ(
            db().ExecuteScalar("SELECT count(*) FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F staklenka%'")
                .toInt(),
            1);
        m.actSkupineKPD->trigger();
    }
    testsupport::connOwner().Execute("DELETE FROM KPDSektori WHERE Oznaka = 'C'");
}

// The article's pages are many: on a small screen their tab row scrolls, and its right arrow takes
// the row to the last page the user may open ("Proizvodnja" with the kitchen printer stands near the
// end), the KPD pages the menu opens not being pages of the row until then.
TEST_F(Registri, EveryGoodsPageIsReachedThroughItsTabRowOnASmallScreen) {
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    QApplication::processEvents();
    QTabBar* red = f->pcUnos->tabBar();
    auto* desno = red->findChild<QToolButton*>("ScrollRightButton");
    ASSERT_TRUE(desno);
    ASSERT_TRUE(desno->isVisible()) << "the test screen is too wide for the row to scroll";
    int zadnja = -1;
    for (int i = 0; i < red->count(); ++i)
        if (red->isTabVisible(i))
            zadnja = i;
    const int proizvodnja = f->pcUnos->indexOf(f->findChild<QWidget*>("tsProizvodnja"));
    ASSERT_GE(proizvodnja, 0);
    EXPECT_GT(red->tabRect(proizvodnja).right(), desno->x()) << "the page starts past the arrows";
    for (int klik = 0; klik < 30 && desno->isEnabled(); ++klik) {
        desno->click();
        QApplication::processEvents();
    }
    const int kraj = red->findChild<QToolButton*>("ScrollLeftButton")->x();
    for (int i : {proizvodnja, zadnja}) {
        EXPECT_LE(red->tabRect(i).right(), kraj) << red->tabText(i).toStdString() << " is reached";
        EXPECT_GE(red->tabRect(i).left(), 0) << red->tabText(i).toStdString();
    }
    // The KPD menu's page joins the row while it is open and leaves it again.
    f->KPD->PrikaziKPDStranicu(1);
    EXPECT_EQ(f->pcUnos->currentWidget(), f->KPD->tsKPDDjelatnost);
    f->KPD->PrikaziKPDStranicu(0);
    EXPECT_FALSE(f->pcUnos->isTabVisible(f->pcUnos->indexOf(f->KPD->tsKPDDjelatnost)));
}

// A new article as the clerk types it: the proposed code is selected in its box, so the code he
// types replaces it (not "1" followed by his code); the classifier is picked from its list by its
// code and Enter, and the shipped "Usluge" makes the article a service.
TEST_F(Registri, ANewArticlesTypedCodeReplacesTheProposedOneAndEnterPicksTheClassifier) {
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    dodaj(f);
    ASSERT_EQ(f->qMain->State(), ado::dsInsert);
    QApplication::processEvents();
    auto* oznaka = f->findChild<TDBEdit*>("edtOznaka");
    ASSERT_TRUE(oznaka);
    ASSERT_EQ(QApplication::focusWidget(), oznaka) << "a new article starts in its code";
    const QString predlozena = f->qMain->FieldByName("Oznaka").AsString();
    ASSERT_FALSE(predlozena.isEmpty()) << "the next free code is proposed";
    EXPECT_EQ(oznaka->text(), predlozena);
    EXPECT_EQ(oznaka->selectedText(), predlozena);
    QTest::keyClicks(oznaka, "TF42");
    EXPECT_EQ(oznaka->text(), "TF42");
    type("Naziv", "Test F savjetovanje");

    auto* klasifikator = f->findChild<TKWLookupEdit*>("edtKlasifikatorID");
    ASSERT_TRUE(klasifikator);
    bool prikazan = false;
    seam.onShownDialog([&](QDialog& d) {
        prikazan = true;
        auto& dlg = static_cast<TfrmLookupForm&>(d);
        dlg.edtPretrazivanje->setFocus();
        // The shipped classifiers: 1 "Roba", 2 "Usluge"; the code finds the row, Enter takes it.
        QTest::keyClicks(dlg.edtPretrazivanje, "2");
        QTest::keyClick(dlg.edtPretrazivanje, Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible()) << "Enter closes the list";
    });
    klasifikator->setFocus();
    QTest::keyClick(klasifikator, Qt::Key_F8);
    ASSERT_TRUE(prikazan);
    QApplication::processEvents();
    EXPECT_EQ(klasifikator->text(), "Usluge");
    EXPECT_EQ(
        f->qMain->FieldByName("KlasifikatorID").AsString().toLower().remove('{').remove('}'),
        db().ExecuteScalar("SELECT ID FROM FakturiranjeKlasifikatori WHERE Naziv = 'Usluge'").toString());
    EXPECT_TRUE(f->qMain->FieldByName("Usluga").AsBoolean()) << "the classifier's default";
    EXPECT_EQ(f->qMain->FieldByName("Oznaka").AsString(), "TF42");
}

// A service typed into the register under the goods' classifier, its kind ticked on "Podjela": saved
// without a revenue account of its own, it takes the services' revenue of the shipped chart, 7510
// "Prihodi od prodaje usluga u zemlji" (which the shipped "Usluge" names), so that its invoices do
// not post to the goods' 7600; goods keep none, and an account chosen by hand stays.
TEST_F(Registri, AServiceSavedWithoutARevenueAccountTakesTheServicesRevenue) {
    const QString jm = salestest::isporuceniRed("FakturiranjeJediniceMjere", "Oznaka = 'SAT'"),
                  roba = salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Roba'"),
                  pdv = salestest::pdv("PDV25");
    const auto konto = [](const char* broj) {
        return db()
            .ExecuteScalar(QString("SELECT ID FROM KontniPlan WHERE Konto = '%1'").arg(broj))
            .toString();
    };
    ASSERT_EQ(db().ExecuteScalar("SELECT Naziv FROM KontniPlan WHERE Konto = '7510'").toString(),
              "Prihodi od prodaje usluga u zemlji");
    const struct {
        const char* naziv;
        bool usluga;
        const char* odabrani; // the account chosen by hand, if any
        const char* spremljeni;
    } slucajevi[] = {{"Test F montaža", true, nullptr, "7510"},
                     {"Test F vijak", false, nullptr, ""},
                     {"Test F najam", true, "7500", "7500"}};
    auto* f = otvori<masterdata::TfrmFakturiranjeRobaUsluge>();
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        dodaj(f);
        ASSERT_EQ(f->qMain->State(), ado::dsInsert);
        type("Naziv", QString::fromUtf8(c.naziv));
        f->qMain->FieldByName("JedinicaMjereID").SetAsString(jm);
        f->qMain->FieldByName("KlasifikatorID").SetAsString(roba);
        f->qMain->FieldByName("PorezNaDodanuVrijednostID").SetAsString(pdv);
        ASSERT_FALSE(f->qMain->FieldByName("Usluga").AsBoolean()) << "the goods' classifier makes goods";
        if (c.usluga)
            klikni("Usluga");
        if (c.odabrani)
            f->qMain->FieldByName("KontoID").SetAsString(konto(c.odabrani));
        spremi(f);
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();
        EXPECT_EQ(
            db().ExecuteScalar("SELECT r.Usluga::int || ' ' || coalesce(k.Konto, '') FROM FakturiranjeRoba "
                               "r LEFT JOIN KontniPlan k ON k.ID = r.KontoID WHERE r.Naziv = " +
                               rtl::QuotedStr(QString::fromUtf8(c.naziv)))
                .toString()
                .toStdString(),
            QString("%1 %2").arg(c.usluga ? 1 : 0).arg(c.spremljeni).toStdString());
    }
    testsupport::connOwner().Execute("DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test F%'");
}
