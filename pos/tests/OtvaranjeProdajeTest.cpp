// The POS tab's "Izdavanje novih računa - pozicije" as the module registers it: the main
// window's till context in, the clerk's sign-in, the sale screen opened as a window of the
// main window on a new table set, and the chosen till and clerk written back.
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "pos/Modul.h"
#include "pos/klasicna/TfrmPOSKnjizenje.h"
#include "pos/prodaja/OkruzenjeOtvaranjaProdaje.h"
#include "pos/prodaja/TfrmIzborPOSBlagajne.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmPorukaInput.h"
#include "net/POSFitosanitarniSustavPrijavaProdaje.h"
#include "shell/RawPrint.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <memory>

namespace {

using postest::g;

class Domacin : public framework::IRibbonHost {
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

class OtvaranjeProdaje : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    testsupport::ScriptedDialogs dijalozi;
    Domacin domacin;
    framework::FormRegistry registar;
    shell::vrpca::POSKontekst spremljeno;
    ado::TADOConnection* prijasnja = framework::shellHooks().connMain;

    void SetUp() override {
        framework::shellHooks().connMain = &c;
        // The till's clerks as they may work at a till: with their OIB and mark, typed into the
        // clerks' register (the till's unit and receipts' kind are the fixture's); the entity's
        // fiscalization date in its register.
        ASSERT_TRUE(
            postest::izmijeniDjelatnikaURegistru(b.djelatnik, {{"OIB", "12345678903"}, {"Oznaka", "11"}}));
        ASSERT_TRUE(
            postest::izmijeniDjelatnikaURegistru(b.djelatnikIvo, {{"OIB", "94577403194"}, {"Oznaka", "22"}}));
        ASSERT_TRUE(
            postest::izmijeniSubjektURegistru(b.ro, {{"DatumPrimjeneFiskalizacije", QDate(2013, 1, 1)}}));
        c.Execute("DELETE FROM POSBlagajnaPozicije");
        c.Execute(
            "INSERT INTO POSBlagajnaPozicije (Naziv, prName, stOznaka, stName) VALUES ('Stol 5', 'soba1', 5, "
            "'stol5')");
        if (c.ExecuteScalar("SELECT COUNT(*) FROM PostavkeOpce").toInt() == 0)
            testsupport::vlasnikVeze(c).Execute(
                "INSERT INTO PostavkeOpce (POSNovaFormaZaUnosPoPozicijama) VALUES (1)");
        else
            testsupport::vlasnikVeze(c).Execute("UPDATE PostavkeOpce SET POSNovaFormaZaUnosPoPozicijama = 1");
        pos::registriraj(registar);
        pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
        u.DajStanjeGlavnogProzora = [this] {
            pos::prodaja::StanjeGlavnogProzora s;
            s.kontekst.DefaultPOSBlagajna = 3;
            s.kontekst.DefaultPOSBlagajnaID = b.blagajna;
            s.kontekst.PostojePrekinutiPOSRacuni = false;
            s.TouchScreen = true;
            s.DefaultPOSDatum = b.datum;
            s.RadnaOrganizacijaID = b.ro;
            s.korisnik = "Ana";
            return s;
        };
        u.SpremiKontekstBlagajne = [this](const shell::vrpca::POSKontekst& k) { spremljeno = k; };
        postest::postaviStartZaslona(b);
        pos::prodaja::uslugeProdaje().ObavijestiNaCekanju = [] { return false; };
    }
    void TearDown() override {
        framework::shellHooks().connMain = prijasnja;
        domacin.otvoreno.clear();
        pos::prodaja::uslugeProdaje().DajStanjeGlavnogProzora = nullptr;
        pos::prodaja::uslugeProdaje().SpremiKontekstBlagajne = nullptr;
        postest::ocistiStartZaslona();
        testsupport::vlasnikVeze(c).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_pos_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
    }

    // The clerk types the identifier into the sign-in dialog and confirms it.
    void prijava(const QString& identifikator) {
        dijalozi.onDialog([identifikator](QDialog& d) {
            auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
            EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
            if (!izbor)
                return int(QDialog::Rejected);
            EXPECT_EQ(d.windowTitle(), "Identifikacija djelatnika");
            EXPECT_EQ(izbor->edtIdentifikator->echoMode(), QLineEdit::Password);
            izbor->edtIdentifikator->setText(identifikator);
            izbor->btnPotvrdi->click();
            return izbor->result();
        });
    }
    void pokreni() {
        registar.run("POSKnjizenjeIzdavanjeNovihRacuna",
                     framework::RoutineCall{domacin, "actPOSKnjizenjeIzdavanjeNovihRacunaPozicije",
                                            "POS blagajna", "Nacin=pozicije"});
    }
};

TEST_F(OtvaranjeProdaje, PositionsActionSignsTheClerkInAndOpensTheSaleScreen) {
    prijava("99"); // no such clerk: told so, and asked again
    prijava("11");
    pokreni();
    EXPECT_TRUE(dijalozi.shown().size() >= 1);
    EXPECT_EQ(dijalozi.shown().first().text, "Neispravan identifikator.");
    ASSERT_EQ(domacin.otvoreno.size(), 1u);
    auto* zaslon = qobject_cast<pos::prodaja::TfrmPOSKnjizenjeNovo*>(domacin.otvoreno.front().get());
    ASSERT_TRUE(zaslon);
    EXPECT_EQ(spremljeno.DefaultFakturiraDjelatnikID.toUpper(), b.djelatnik);
    // A new set of the till's tables, started on the table chosen on the floor plan.
    EXPECT_TRUE(zaslon->tablice().Zaglavlja.startsWith("_POS_Pozicije_3_Zaglavlja_"));
    postest::potvrdiSmjenu(dijalozi, b);
    postest::izaberiStol(dijalozi, "stol5");
    zaslon->show();
    QApplication::processEvents();
    EXPECT_FALSE(zaslon->formaPrekinuta) << dijalozi.lastText().toStdString();
    EXPECT_EQ(zaslon->pozicija, 5);
}

// The clerks' register writes clerks without an entity: they sign in at every entity's till;
// a clerk tied to another entity does not, and the identifier is only ever a value.
TEST_F(OtvaranjeProdaje, TheClerkOfTheRegisterSignsInAndAnotherEntitysClerkDoesNot) {
    const QString drugi = postest::subjektIzRegistra({{"Naziv", "Druga d.o.o."}});
    ASSERT_FALSE(
        postest::djelatnikIzRegistra(
            {{"Ime", "Iz registra"}, {"Identifikator", "4711"}, {"OIB", "52601815906"}, {"Oznaka", "R1"}})
            .isEmpty());
    // Clerks tied to an entity are no window's rows (the register writes none), so they are written
    // directly, as an older database holds them.
    c.Execute(
        "INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Identifikator, OIB, Oznaka) VALUES "
        "('" +
        drugi + "', 'Druga blagajna', '4712', '12345678903', 'D1')");
    // One identifier in both entities: the other entity's clerk comes first by name.
    c.Execute(
        "INSERT INTO FakturiranjeDjelatnici (RadnaOrganizacijaID, Ime, Naziv, Identifikator, OIB, Oznaka) "
        "VALUES ('" +
        drugi + "', 'Ante', 'Ante Drugi', '4713', '12345678903', 'D2'), (" + g(b.ro) +
        ", 'Zora', 'Zora Svoja', '4713', '12345678903', 'S2')");
    const struct {
        const char* identifikator;
        const char* ime; // empty: refused
    } slucajevi[] = {
        {"4711", "Iz registra"}, {"4712", ""}, {"11", "Ana"}, {"4713", "Zora"}, {"' OR '1'='1", ""},
    };
    for (const auto& s : slucajevi) {
        prijava(QString::fromUtf8(s.identifikator));
        const shell::vrpca::PrijavaDjelatnika p =
            pos::prodaja::PrijavaDjelatnikaIdentifikatorom(nullptr, c, b.ro);
        const QString ime =
            p.djelatnikID.isEmpty()
                ? QString()
                : c.ExecuteScalar("SELECT Ime FROM FakturiranjeDjelatnici WHERE ID = '" + p.djelatnikID + "'")
                      .toString();
        EXPECT_EQ(ime, QString::fromUtf8(s.ime)) << s.identifikator;
        EXPECT_EQ(p.rezultat, *s.ime ? 1 : 0) << s.identifikator;
    }
}

// A till set to start the identification in card mode opens "Identifikacija djelatnika" with
// "Magnetna identifikacija" chosen, so a swiped card signs the clerk in; a till without it takes the
// same card as a typed identifier and refuses it.
TEST_F(OtvaranjeProdaje, ATillInCardModeSignsTheClerkInByTheCard) {
    ASSERT_TRUE(
        postest::izmijeniDjelatnikaURegistru(b.djelatnik, {{"IdentifikatorMagnetni", "KARTICA-0011"}}));
    const auto vrati = qScopeGuard([&] {
        postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                      {{"InicijalnoUkljuciMagnetniIdentifikatorDjelatnika", 0}}, b.ro);
    });
    const struct {
        int kartica;     // InicijalnoUkljuciMagnetniIdentifikatorDjelatnika of the till
        bool prihvacena; // the swiped card signs the clerk in
    } slucajevi[] = {{1, true}, {0, false}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.kartica);
        ASSERT_TRUE(postest::izmijeniURegistruPOS(
            "TfrmPOSBlagajne", "Oznaka", 3, {{"InicijalnoUkljuciMagnetniIdentifikatorDjelatnika", s.kartica}},
            b.ro));
        dijalozi.clear();
        domacin.otvoreno.clear();
        spremljeno = {};
        QList<bool> karticom; // "Magnetna identifikacija" chosen when each dialog opened
        const auto provuci = [&](const QString& unos) {
            dijalozi.onDialog([&karticom, unos](QDialog& d) {
                auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
                EXPECT_TRUE(izbor) << d.windowTitle().toStdString();
                if (!izbor)
                    return int(QDialog::Rejected);
                izbor->show(); // as the modal run shows it
                karticom << izbor->rbMagnetnaIdentifikacija->isChecked();
                izbor->edtIdentifikator->setText(unos); // a typed identifier of full length confirms
                if (izbor->result() == 0)
                    izbor->btnPotvrdi->click();
                return izbor->result();
            });
        };
        provuci("KARTICA-0011");
        if (!s.prihvacena)
            provuci("11"); // typed by hand after the refusal
        pokreni();
        const QList<bool> ocekivano = s.prihvacena ? QList<bool>{true} : QList<bool>{false, false};
        EXPECT_EQ(karticom, ocekivano);
        EXPECT_EQ(dijalozi.shown().isEmpty() ? QString() : dijalozi.shown().first().text,
                  s.prihvacena ? QString() : QString("Neispravan identifikator."));
        ASSERT_EQ(domacin.otvoreno.size(), 1u);
        EXPECT_EQ(spremljeno.DefaultFakturiraDjelatnikID.toUpper(), b.djelatnik);
    }
}

// The till's printer is found by its number in the printer register and its name in the
// workstation's printer list; a printer not installed here has no index.
TEST_F(OtvaranjeProdaje, TheTillsPrinterIsFoundInThePrinterList) {
    shell::PostaviRawPrintere({{"Kuhinja", "socket://127.0.0.1:9101"},
                               {QString::fromUtf8("Šank Epson"), "socket://127.0.0.1:9100"}});
    // The printers as the administrator keeps them in their register.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM POSPrinteri WHERE Oznaka IN (7, 8)");
    testsupport::vlasnikVeze(c).Execute(QString::fromUtf8(
        "INSERT INTO POSPrinteri (Oznaka, Naziv, NazivPrintera) VALUES (7, 'Šank', 'Šank Epson'), "
        "(8, 'Stari', 'Nema ga')"));
    pos::prodaja::StanjeGlavnogProzora stanje;
    pos::prodaja::OkruzenjeOtvaranjaProdaje okruzenje(c, domacin, stanje);
    const shell::vrpca::PrinterBlagajne sank = okruzenje.printerBlagajne(7);
    EXPECT_EQ(sank.naziv, QString::fromUtf8("Šank Epson"));
    EXPECT_EQ(sank.index, 1);
    EXPECT_EQ(okruzenje.printerBlagajne(8).index, -1);
    EXPECT_EQ(okruzenje.printerBlagajne(0).index, -1);
    shell::PostaviRawPrintere({});
}

TEST_F(OtvaranjeProdaje, WithoutATillTheTillIsChosenFromTheEntitysTills) {
    pos::prodaja::UslugeProdaje& u = pos::prodaja::uslugeProdaje();
    auto stanje = u.DajStanjeGlavnogProzora;
    u.DajStanjeGlavnogProzora = [stanje] {
        pos::prodaja::StanjeGlavnogProzora s = stanje();
        s.kontekst.DefaultPOSBlagajna = 0;
        s.kontekst.DefaultPOSBlagajnaID.clear();
        return s;
    };
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                              {{"Naziv", "Šank"}, {"UkljuciTouchScreen", 1}}, b.ro));
    dijalozi.onDialog([](QDialog& d) {
        auto* izbor = dynamic_cast<pos::prodaja::TfrmIzborPOSBlagajne*>(&d);
        EXPECT_TRUE(izbor);
        if (!izbor)
            return int(QDialog::Rejected);
        EXPECT_EQ(izbor->windowTitle(), "Izbor POS blagajne");
        EXPECT_EQ(izbor->cbBlagajna->currentText(), "3 - Šank"); // the entity's only till
        izbor->btnIzaberi->click();
        return izbor->result();
    });
    prijava("11");
    pokreni();
    EXPECT_EQ(spremljeno.DefaultPOSBlagajna, 3);
    EXPECT_EQ(spremljeno.DefaultPOSBlagajnaID, b.blagajna);
    EXPECT_TRUE(spremljeno.DefaultPOSBlagajna_UkljuciTouchScreen);
    ASSERT_EQ(domacin.otvoreno.size(), 1u);
}

TEST_F(OtvaranjeProdaje, CancelledSignInOpensNothing) {
    dijalozi.onDialog([](QDialog&) { return int(QDialog::Rejected); });
    pokreni();
    EXPECT_TRUE(domacin.otvoreno.empty());
    EXPECT_TRUE(spremljeno.DefaultFakturiraDjelatnikID.isEmpty());
}

// An entity with plant-protection sales not yet reported is asked at the opening of the till; "Da"
// opens the later report's window over the opening, which then goes on to the sale screen.
TEST_F(OtvaranjeProdaje, TheLaterReportOfPlantProtectionSalesOpensItsWindow) {
    ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 1}}));
    c.Execute(
        "INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID, "
        "Datum, Broj, FitoPotrebnaPrijavaProdaje) VALUES (" +
        g(b.ro) + ", " + g(b.pj) + ", " + g(b.blagajna) + ", CURRENT_DATE, 41, 1)");
    framework::FormRegistry& forme = framework::FormRegistry::instance();
    const bool registrirana = forme.hasForm("TfrmPOSFitosanitarniSustavPrijavaProdaje");
    if (!registrirana)
        forme.registerForm("TfrmPOSFitosanitarniSustavPrijavaProdaje",
                           [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                               return framework::CreateForm<net::TfrmPOSFitosanitarniSustavPrijavaProdaje>(
                                   owner, args.Modul);
                           });
    const auto vrati = qScopeGuard([&] {
        if (!registrirana)
            forme.unregister("TfrmPOSFitosanitarniSustavPrijavaProdaje");
        postest::izmijeniSubjektURegistru(b.ro, {{"OpasneKemikalije", 0}});
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
    });
    dijalozi.answer(QMessageBox::Yes, "Postoji roba za koju nije obavljena fitosanitarna prijava prodaje.");
    bool prijavaProdaje = false;
    dijalozi.onDialog([&prijavaProdaje](QDialog& d) {
        prijavaProdaje = qobject_cast<net::TfrmPOSFitosanitarniSustavPrijavaProdaje*>(&d) != nullptr;
        return int(QDialog::Rejected);
    });
    prijava("11");
    registar.run("POSKnjizenjeIzdavanjeNovihRacuna",
                 framework::RoutineCall{domacin, "actPOSKnjizenjeIzdavanjeNovihRacuna", "POS blagajna",
                                        "Nacin=racuni"});
    EXPECT_TRUE(prijavaProdaje);
    ASSERT_EQ(domacin.otvoreno.size(), 1u) << dijalozi.lastText().toStdString();
    EXPECT_TRUE(qobject_cast<pos::klasicna::TfrmPOSKnjizenje*>(domacin.otvoreno[0].get()));
}

} // namespace
