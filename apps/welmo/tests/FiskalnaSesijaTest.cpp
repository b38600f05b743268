// A real session fiscalizes: the program's composition on a fresh database, the fiscal service
// settings typed into the general settings form, the unit's certificate into the unit's form,
// the cash kind's till mark into the document kinds' window over the shipped code lists, the premises'
// working hours the cash invoice form asks the service for, a cash invoice closed through that form, and the
// JIR the service over loopback HTTPS answered stored in the receipt's header. Nothing here touches the
// fiscal object: the session loads what the forms saved.
#include "admin/TfrmPostavkeOpce.h"
#include "apps/welmo/Sesija.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeNacinPlacanja.h"
#include "shell/frmMain.h"
#include "shell/tests/ShellTestDb.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/fakes/FakeFiscalService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <utility>

using namespace shelltest;
using Fake = testsupport::FakeFiscalService;

namespace {

QString lit(const QString& t) {
    return sql(t);
}

// The receipt's progress dialog closes by itself after a clean answer; after an error the
// cashier closes it.
void pustiDijalog(testsupport::ScriptedDialogs& seam) {
    seam.onShownDialog([](QDialog& d) {
        fiskaltest::doKrajaObrade(d, 30000);
        if (d.isVisible())
            d.reject();
    });
}

} // namespace

class FiskalnaSesija : public ::testing::Test {
protected:
    // An entity fiscalizing with the test authority's certificate, one unit without a
    // certificate yet, the cash document kind, a clerk, VAT 25 % and goods at 12,50 with VAT.
    void SetUp() override {
        const auto& pki = testsupport::FiscalTestPki::get();
        ime = uloga("fiskalna");
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        vlasnik.Execute("DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja");
        // The code lists a new installation ships: the closed document's status, the cash invoices'
        // class and kind, the purposes of the lines and VAT at 25 %.
        const auto isporuceni = [](const QString& tablica, const QString& uvjet) {
            const QString id =
                db().ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet + " LIMIT 1").toString();
            EXPECT_FALSE(id.isEmpty()) << "the initial data hold no row of " << tablica.toStdString()
                                       << " where " << uvjet.toStdString();
            return id;
        };
        isporuceni("StatusiKnjizenja", "Oznaka = 'Z'");
        ro = subjekt("Fisk");
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE RadneOrganizacije SET PorezniBroj = " + lit(pki.clientOib) +
            ", DatumPrimjeneFiskalizacije = '2020-01-01', USustavuPDVa = 1, "
            "ProdajaRokPlacanjaDana = '15', RobnoNeProvjeravajOdlazakRobeUMinus = 1 WHERE ID = " +
            lit(ro));
        // A new unit: neither sent to the tax administration nor its working hours registered through
        // the program, so the cash window asks the service for them.
        pj = noviId("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, Prodaja, "
                    "FiskalnaOznakaPJ, FisOznakaSlijednosti, FisPutanjaZahtjevXML, FisPutanjaOdgovorXML) "
                    "VALUES (" +
                    lit(ro) + ", 'Dućan', 'D', 1, 'PJ1', 'P', " + lit(dir.filePath("zahtjevi")) + ", " +
                    lit(dir.filePath("odgovori")) + ") RETURNING ID");
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = " + lit(pj) +
            " WHERE ID = " + lit(ro));
        const QString klasa = isporuceni("FakturiranjeKlaseDokumenata", "Naziv = 'Gotovinski računi'");
        isporuceni("FakturiranjeDokumenti",
                   "Naziv = 'Računi krajnja potrošnja' AND Izlazni = 1 AND KlasaID = " + lit(klasa));
        djelatnik =
            noviId("INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Naziv, Identifikator, "
                   "OIB, Oznaka) VALUES (" +
                   lit(ro) + ", 'Ana', 'Ana', '7', '12345678903', 'AN') RETURNING ID");
        for (const auto& [oporezivo, uCijeni] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{1, 0}})
            isporuceni("FakturiranjeNamjene",
                       QString("Oporezivo = %1 AND PorezUCijeni = %2").arg(oporezivo).arg(uCijeni));
        const QString pdv = isporuceni("PoreziNaDodanuVrijednostZaglavlja",
                                       "Oznaka = 'PDV25' AND ID IN (SELECT ZaglavljeID FROM "
                                       "PoreziNaDodanuVrijednostStavke WHERE Stopa = 25)");
        testsupport::vlasnikVeze(db()).Execute(
            "ALTER TABLE FakturiranjeRoba ADD COLUMN IF NOT EXISTS Cijena numeric(19, 4), "
            "ADD COLUMN IF NOT EXISTS CijenaEuro numeric(19, 4)");
        vijak = noviId("INSERT INTO FakturiranjeRoba (Naziv, Cijena, CijenaEuro, PorezNaDodanuVrijednostID) "
                       "VALUES ('Vijak', 75.345, 10, " +
                       lit(pdv) + ") RETURNING ID");
        // The clerk, a program user the administrator makes, whose work needs the stored credentials of
        // the fiscal service (the owner adds him to their readers).
        testsupport::kreirajKorisnikaPrograma(ime, "Fisk-1");
        testsupport::connOwner().Execute("GRANT welmo_tajne TO \"" + ime + "\"");
        const int uid = db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + lit(ime)).toInt();
        postavke(uid, ro, QString());
        // He keeps the settings, the important and fiscal data and works in sales, as the users screen
        // gives it.
        for (const char* pravo : {"Postavke", "VazniMaticniIFiskalniPodaci"})
            testsupport::dajOpcePravoKorisniku(ime, pravo);
        for (const char* operacija : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModulaKorisniku(ime, "Prodaja", operacija);
        // The unit's certificate folder as the installer lays it: the issuer's certificate and
        // the service's answer-signing certificate.
        certifikati = dir.filePath("certifikati");
        QDir().mkpath(certifikati);
        QFile::copy(pki.clientPfx, certifikati + "/fiskal.pfx");
        QFile::copy(pki.serviceCertPem, certifikati + "/fiskalcis.pem");
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }
    void TearDown() override {
        if (form)
            delete form.data();
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }

    void pokreni() {
        if (form)
            delete form.data();
        sesija.reset();
        testsupport::postaviNeutralneKuke();
        rtl::resetHooks();
        delete shell::GlobalniParametri;
        shell::GlobalniParametri = nullptr;
        delete shell::GlobalniDatabaseIpAdresa;
        shell::GlobalniDatabaseIpAdresa = nullptr;
        sesija =
            std::make_unique<welmo::Sesija>(QStringList{ini.sw(), "/login", ime, "Fisk-1", "/nobg"}, false);
        sesija->glavniProzor().FormShow();
        ASSERT_TRUE(sesija->glavniProzor().prijavljen());
    }
    QWidget* otvori(const QString& klasa, const QString& filter = {}) {
        framework::FormArgs args;
        args.Modul = "Prodaja";
        args.VrijednostFiltera = filter;
        QWidget* w = sesija->registar().create(klasa, nullptr, args);
        form = w;
        return w;
    }
    // A field of the page the user sees, typed in.
    void upisi(QWidget& stranica, const QString& stupac, const QString& tekst) {
        auto* e = stranica.findChild<QLineEdit*>(stupac);
        ASSERT_TRUE(e) << stupac.toStdString();
        e->setText(tekst);
    }
    void upisiPolje(QWidget& f, const QString& stupac, const QString& tekst) {
        auto* e = f.findChild<framework::TDBEdit*>("edt" + stupac);
        ASSERT_TRUE(e) << stupac.toStdString();
        e->setFocus();
        e->selectAll();
        e->insert(tekst);
        e->UpdateRecord();
    }
    void key(sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni& f, int k) {
        framework::Guard([&] {
            int down = k;
            f.FormKeyDown(down, Qt::NoModifier);
            f.FormKeyUp(k, Qt::NoModifier);
        });
    }

    QTemporaryDir dir;
    QString certifikati, ime, ro, pj, djelatnik, vijak;
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Postavke ini;
    std::unique_ptr<welmo::Sesija> sesija;
    QPointer<QWidget> form;
};

TEST_F(FiskalnaSesija, CashInvoiceOfAFreshInstallationGetsTheServicesJir) {
    const auto& pki = testsupport::FiscalTestPki::get();
    pokreni();

    // The fiscal service settings, typed into the general settings form.
    auto* postavke = dynamic_cast<admin::TfrmPostavkeOpce*>(otvori("TfrmPostavkeOpce"));
    ASSERT_TRUE(postavke);
    auto* stranice = postavke->findChild<QTabWidget*>();
    ASSERT_TRUE(stranice);
    int fiskalizacija = -1;
    for (int i = 0; i < stranice->count(); ++i)
        if (stranice->tabText(i) == "Fiskalizacija")
            fiskalizacija = i;
    ASSERT_GE(fiskalizacija, 0);
    ASSERT_TRUE(stranice->isTabVisible(fiskalizacija));
    stranice->setCurrentIndex(fiskalizacija);
    QWidget& stranica = *stranice->widget(fiskalizacija);
    upisi(stranica, "FisSOAP_URL", fake.url());
    upisi(stranica, "FisSOAP_Port", QString::number(fake.port()));
    upisi(stranica, "FisSOAP_Action", fake.action());
    upisi(stranica, "FisSOAP_Timeout", "5000");
    upisi(stranica, "FisSOAP_CAFile", pki.serviceCaPem);
    upisi(stranica, "FisTimeoutZatvaranjaForme", "0");
    // With WELMO_SCREENSHOT_DIR set, the filled page as a picture for docs/.
    if (const QString slike = qEnvironmentVariable("WELMO_SCREENSHOT_DIR"); !slike.isEmpty()) {
        postavke->resize(760, 720);
        QApplication::processEvents();
        postavke->grab().save(slike + "/admin-opce-postavke-fiskalizacija.png");
    }
    postavke->btnPotvrdi->click();
    ASSERT_EQ(postavke->result(), QDialog::Accepted) << seam.lastText().toStdString();

    // The unit's certificate, typed into the unit's form.
    auto* jedinice = dynamic_cast<masterdata::TfrmPoslovneJedinice*>(otvori("TfrmPoslovneJedinice"));
    ASSERT_TRUE(jedinice);
    jedinice->show();
    QApplication::setActiveWindow(jedinice);
    ASSERT_TRUE(jedinice->qMain->Locate("ID", pj));
    framework::Guard([&] { jedinice->qMain->Edit(); });
    upisiPolje(*jedinice, "FisPutanjaCertifikat", certifikati);
    upisiPolje(*jedinice, "FisCertifikatFile", "fiskal.pfx");
    jedinice->edtLozinkaCertifikata->setText(pki.clientPassword);
    jedinice->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(jedinice->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // The cash kind's till mark, typed into the document kinds' window.
    auto* vrste = dynamic_cast<masterdata::TfrmSkladisnoDokumenti*>(otvori("TfrmSkladisnoDokumenti"));
    ASSERT_TRUE(vrste);
    vrste->show();
    QApplication::setActiveWindow(vrste);
    ASSERT_TRUE(vrste->qMain->Locate("Naziv", QString::fromUtf8("Računi krajnja potrošnja"), {}));
    framework::Guard([&] { vrste->qMain->Edit(); });
    upisiPolje(*vrste, "FiskalnaOznakaBlagajne", "7");
    vrste->dbnPC->Button(framework::nbPost)->click();
    ASSERT_EQ(vrste->qMain->State(), ado::dsBrowse) << seam.lastText().toStdString();

    // The premises' working hours, registered by the taxpayer in ePorezna.
    fake.registerWorkingHours(pki.clientOib, "PJ1", QDate(2026, 1, 1));

    // The program started again, as after the installation: it loads the saved settings.
    pokreni();
    sesija->glavniProzor().radnoMjesto().DefaultFakturiraDjelatnikID = djelatnik;
    fake.clearReceived();
    // The cash window asks the service for the premises' hours and shows them to be confirmed.
    QString radnoVrijeme;
    seam.onShownDialog([&](QDialog& d) {
        radnoVrijeme = d.windowTitle();
        d.accept();
    });
    auto* racuni = qobject_cast<sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni*>(
        otvori("TfrmFakturiranjeGotovinskiRacuni", "Računi krajnja potrošnja"));
    ASSERT_TRUE(racuni) << seam.lastText().toStdString();
    racuni->show();
    QApplication::setActiveWindow(racuni);
    QApplication::processEvents();
    ASSERT_EQ(fake.received().size(), 1u) << seam.lastText().toStdString();
    EXPECT_EQ(fake.received()[0].element, "DohvatiRadnoVrijemeZahtjev");
    EXPECT_TRUE(fake.received()[0].schemaValid) << fake.received()[0].schemaErrors.toStdString();
    EXPECT_TRUE(fake.received()[0].signatureValid);
    EXPECT_EQ(fake.received()[0].certificateOib, pki.clientOib) << "signed with the unit's certificate";
    EXPECT_EQ(radnoVrijeme, "Radno vrijeme");
    ASSERT_TRUE(racuni->isVisible()) << seam.lastText().toStdString();
    EXPECT_FALSE(
        db().ExecuteScalar("SELECT FisDatumVrijemeSlanja FROM FakturiranjePoslovneJedinice WHERE ID = " +
                           lit(pj))
            .isNull());

    // A receipt of two pieces, 25,00 in cash.
    key(*racuni, Qt::Key_Plus);
    seam.onDialog([](QDialog& d) {
        dynamic_cast<framework::TfrmPorukaInputBroj&>(d).edtPoruka->setText("0");
        return int(QDialog::Accepted);
    });
    key(*racuni, Qt::Key_F12);
    ASSERT_EQ(racuni->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
    const QString id = racuni->qZaglavlja->FieldByName("ID").AsString();
    framework::Guard([&] {
        racuni->qStavke->FieldByName("RobaID").SetValue(vijak);
        racuni->qStavke->FieldByName("IzlaznaKolicina").SetAsFloat(2);
    });
    key(*racuni, Qt::Key_F12);
    ASSERT_EQ(racuni->qStavke->State(), ado::dsBrowse) << seam.lastText().toStdString();
    racuni->btnZaglavljaClick();
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeNacinPlacanja&>(d);
        framework::Guard([&] {
            racuni->qZaglavlja->FieldByName("Gotovina").SetAsFloat(25);
            racuni->qZaglavlja->FieldByName("Uplata").SetAsFloat(25);
        });
        dlg.btnPotvrdiClick();
        return d.result();
    });
    pustiDijalog(seam);
    key(*racuni, Qt::Key_F10);

    std::vector<Fake::Received> primljeni;
    for (const Fake::Received& r : fake.received())
        if (r.element == "RacunZahtjev")
            primljeni.push_back(r);
    ASSERT_EQ(primljeni.size(), 1u) << seam.lastText().toStdString();
    EXPECT_TRUE(primljeni[0].schemaValid) << primljeni[0].schemaErrors.toStdString();
    EXPECT_TRUE(primljeni[0].signatureValid);
    EXPECT_EQ(primljeni[0].certificateOib, pki.clientOib);
    ASSERT_FALSE(primljeni[0].jir.isEmpty());
    EXPECT_EQ(db().ExecuteScalar("SELECT FisJIR FROM FakturiranjeZaglavlja WHERE ID = " + lit(id)).toString(),
              primljeni[0].jir);
}
