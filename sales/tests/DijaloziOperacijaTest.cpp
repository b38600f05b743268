// The dialogs of the operations on whole documents, opened from the sales document form's posting
// menu offscreen as a user would: the storno of the current invoice (offered for the statuses the
// storno itself accepts) and its copy into an offer, shown in a window of its own kind and unit.
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKopirajDokument.h"
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokument.h"

#include "documents/Modul.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "masterdata/Modul.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "sales/dokumenti/StornoDokumenta.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QUuid>
#include <gtest/gtest.h>

using namespace framework;
using sales::dokumenti::TfrmFakturiranjeKnjizenje;

namespace {

// IDs as the data layer shows them: braced and upper case.
QString idDijaloziOperacija(const QString& sql) {
    return "{" + db().ExecuteScalar(sql).toString().toUpper() + "}";
}

class DijaloziOperacija : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFakturiranjeKnjizenje> form;
    framework::FormRegistry registar;
    QString ro, pj, skladiste, racuni, ponude, partner, djelatnik, nacin, vijak;

    void SetUp() override {
        // The storno adds a document: the user may add sales documents.
        testsupport::dajPravoModula("Prodaja", "Dodavanje");
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::postaviNeutralneKuke();
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeZaglavljaReference; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja");
        ASSERT_FALSE(salestest::isporuceniRed("StatusiKnjizenja", "Oznaka = 'S'").isEmpty());
        ro = salestest::uViticama(
            testsupport::connOwner()
                .ExecuteScalar("INSERT INTO RadneOrganizacije (Naziv, ProdajaRokPlacanjaDana) VALUES "
                               "('Trgovina d.o.o.', '30') "
                               "RETURNING ID")
                .toString());
        pj = idDijaloziOperacija(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "Prodaja) VALUES ('" +
            ro + "', 'Centrala', 'C', 'PJ1', 1) RETURNING ID");
        skladiste = idDijaloziOperacija(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "Prodaja) VALUES ('" +
            ro + "', 'Skladište', 'S', 'PJ2', 1) RETURNING ID");
        // The shipped invoices (an outgoing kind of the class "Računi") and offers (of the class
        // "Prodaja"), the e-invoice kind 380 and process P1. The invoices' till mark and e-invoice
        // settings are typed into the document kinds' register; the offers made an outgoing kind
        // there by the administrator, who alone sets a kind's direction.
        const QString kr = salestest::isporuceniRed("FakturiranjeKlaseDokumenata", "Naziv = 'Računi'");
        const QString kp = salestest::isporuceniRed("FakturiranjeKlaseDokumenata", "Naziv = 'Prodaja'");
        const QString ev = salestest::isporuceniRed("eRacunVrsteDokumenata", "Oznaka = '380'");
        const QString ep = salestest::isporuceniRed("FakturiranjePoslovniProcesi", "Oznaka = 'P1'");
        racuni = salestest::uViticama(salestest::vrstaDokumenta("Računi"));
        ponude = salestest::uViticama(salestest::vrstaDokumenta("Ponude"));
        ASSERT_EQ(tekst("SELECT KlasaID || '|' || Izlazni FROM FakturiranjeDokumenti WHERE ID = '" +
                        racuni.mid(1, 36) + "'"),
                  kr + "|1");
        ASSERT_EQ(tekst("SELECT KlasaID FROM FakturiranjeDokumenti WHERE ID = '" + ponude.mid(1, 36) + "'"),
                  kp);
        ASSERT_EQ(salestest::postaviVrstuDokumenta("Računi", {{"FiskalnaOznakaBlagajne", "1"},
                                                              {"eRacunVrstaDokumentaID", ev},
                                                              {"PoslovniProcesID", ep},
                                                              {"eRacunStornoVrstaDokumentaID", ev},
                                                              {"eRacunStornoPoslovniProcesID", ep}}),
                  QString());
        ASSERT_EQ(
            salestest::postaviVrstuDokumenta("Ponude", {{"Izlazni", 1}}, "Prodaja", testsupport::connOwner()),
            QString());
        // The screw from the goods register, the buyer from the partners' register, the shipped
        // bank transfer.
        static int broj = 0;
        const QString n = QString::number(++broj);
        vijak = salestest::uViticama(salestest::robaIzRegistra(ro, "Vijak", "DOP-V" + n, "PDV25"));
        // The buyer is saved once for the suite's tests.
        static const QString kupac = salestest::partnerIzRegistra(ro, "Kupac d.d.");
        ASSERT_FALSE(kupac.isEmpty());
        partner = salestest::uViticama(kupac);
        djelatnik =
            idDijaloziOperacija("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana') RETURNING ID");
        nacin = salestest::uViticama(salestest::isporuceniRed("FakturiranjeNaciniPlacanja", "Oznaka = 'T'"));
        auto& h = shellHooks();
        h.connMain = &db();
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
        h.OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
        dokumentServisi().PodatakRadneOrganizacije = [this](const QString& kolona) -> QString {
            if (kolona == "ID")
                return ro;
            if (kolona == "ProdajaRokPlacanjaDana")
                return "30";
            if (kolona == "ProdajaDefaultPoslovnaJedinicaID")
                return pj;
            if (kolona == "RobnoNeProvjeravajOdlazakRobeUMinus")
                return "True";
            return {};
        };
        dokumentServisi().Korisnik = [] { return QStringLiteral("ana"); };
        dokumentServisi().DohvatiIznosPredujmova = [](const QString&) { return 0.0; };
        masterdata::registriraj(registar);
        documents::registriraj(registar);
        sales::registriraj(registar);
        dokumentServisi().OtvoriDijalog = [this](TfrmInheritZaglavljaStavke& f, const QString& ime,
                                                 double iznos) {
            return registar.runDocumentDialog(ime, f, iznos);
        };
        framework::FormArgs args;
        args.Modul = "Prodaja";
        form = qobject_cast<TfrmFakturiranjeKnjizenje*>(
            registar.create("TfrmFakturiranjeKnjizenje", nullptr, args));
        ASSERT_TRUE(form);
        form->show();
        QApplication::setActiveWindow(form);
        form->postaviVrstuDokumenta("Klasa = 'Računi'", "Računi", {});
        // An invoice entered in the form, with one item of 2 × 10.00 + 25 % = 25.00.
        Guard([&] { form->qZaglavlja->Insert(); });
        Guard([&] {
            form->qZaglavlja->FieldByName("PoslovniPartnerID").SetValue(partner);
            form->qZaglavlja->FieldByName("FakturiraID").SetValue(djelatnik);
            form->qZaglavlja->FieldByName("NacinPlacanjaID").SetValue(nacin);
            form->qZaglavlja->Post();
        });
        ASSERT_EQ(form->qZaglavlja->State(), ado::dsBrowse) << seam.lastText().toStdString();
        racun = form->qZaglavlja->FieldByName("ID").AsString();
        // The form opens a new line after the header; none is entered.
        Guard([&] {
            if (ado::InEditModes(form->qStavke->State()))
                form->qStavke->Cancel();
        });
        form->btnZaglavljaClick();
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlaznaCijena, "
            "PorezNaDodanuVrijednostPosto, IzlazniIznos) VALUES ('" +
            racun + "', 1, '" + vijak + "', 2, 10, 25, 25)");
    }
    void TearDown() override {
        for (TfrmFakturiranjeKnjizenje* f : {form.data(), otvorena.data()})
            if (f) {
                for (ado::TADOQuery* q : {f->qStavke, f->qZaglavlja})
                    if (ado::InEditModes(q->State()))
                        Guard([&] { q->Cancel(); });
                delete f;
            }
        framework::FormRegistry::instance().unregister("TfrmFakturiranjeKnjizenje");
        testsupport::postaviNeutralneKuke();
    }
    static void potvrdi(QDialog& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "&Potvrdi")
                b->click();
    }
    QString racun;
    // A window the program opened for a document, as the main window shows it.
    QPointer<TfrmFakturiranjeKnjizenje> otvorena;
    int otvoreno = 0;
    void prozoriProdaje() {
        framework::FormRegistry::instance().registerForm(
            "TfrmFakturiranjeKnjizenje", [this](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                ++otvoreno;
                otvorena = qobject_cast<TfrmFakturiranjeKnjizenje*>(
                    registar.create("TfrmFakturiranjeKnjizenje", owner, args));
                otvorena->show();
                return otvorena.data();
            });
    }
};

TEST_F(DijaloziOperacija, StornoFromThePostingMenuSelectsTheNewStorno) {
    // The base command offers the storno of a closed document.
    ASSERT_FALSE(salestest::isporuceniRed("StatusiKnjizenja", "Oznaka = 'Z'").isEmpty());
    db().Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja WHERE Oznaka "
        "= 'Z') WHERE ID = '" +
        racun + "'");
    Guard([&] {
        form->qZaglavlja->Requery();
        form->qZaglavlja->Locate("ID", racun);
    });
    ASSERT_EQ(form->qZaglavlja->FieldByName("StatusKnjizenja").AsString(), "Z");
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<sales::dokumenti::TfrmFakturiranjeStornirajDokument&>(d);
        // Proposed: the form's kind and unit, the source's buyer, the next number, 30 days.
        EXPECT_EQ(dlg.leDokumentNazivP->currentText(), "Računi");
        EXPECT_EQ(dlg.lePoslovnaJedinicaNazivP->currentText(), "Centrala");
        EXPECT_EQ(dlg.lePoslovniPartnerP->currentText(), "Kupac d.d.");
        EXPECT_EQ(dlg.edtBrojP->text(), "2");
        EXPECT_EQ(dlg.edtRokPlacanjaDana->text(), "30");
        potvrdi(d);
        return d.result();
    });
    form->mnuStornirajDokumentClick();
    ASSERT_NE(form->qZaglavlja->FieldByName("ID").AsString(), racun) << seam.lastText().toStdString();
    EXPECT_EQ(tekst("SELECT s.Oznaka FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                    "z.StatusKnjizenjaID WHERE z.ID = '" +
                    racun + "'"),
              "S");
    const QString storno = form->qZaglavlja->FieldByName("ID").AsString();
    EXPECT_NE(storno, racun);
    EXPECT_EQ(tekst("SELECT Broj || ' ' || IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = '" +
                    storno + "'"),
              "2 -25.0000");
}

TEST_F(DijaloziOperacija, TheStornoMenuOffersWhatTheStornoAccepts) {
    // From the storno's own rules: an open, closed, posted or reserved document is cancelled; a
    // cancelled, invoiced or unprofitable one is not.
    struct Slucaj {
        const char* oznaka;
        bool storno;
    };
    const Slucaj slucajevi[] = {{"", true},   {"Z", true},  {"K", true}, {"R", true},
                                {"S", false}, {"F", false}, {"X", false}};
    StatusiKnjizenja statusi(db());
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.oznaka);
        const QString status = QString::fromLatin1(s.oznaka);
        testsupport::vlasnikVeze(db()).Execute(
            "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = " +
            (status.isEmpty() ? QStringLiteral("NULL") : "'" + statusi.IDStatusa(status) + "'") +
            " WHERE ID = '" + racun + "'");
        Guard([&] {
            form->qZaglavlja->Requery();
            form->qZaglavlja->Locate("ID", racun);
        });
        ASSERT_EQ(form->qZaglavlja->FieldByName("ID").AsString(), racun);
        // The menu: a dialog not scripted here fails the test.
        int ponudjen = 0;
        if (s.storno)
            seam.onDialog([&](QDialog& d) {
                EXPECT_NE(dynamic_cast<sales::dokumenti::TfrmFakturiranjeStornirajDokument*>(&d), nullptr);
                ++ponudjen;
                return static_cast<int>(QDialog::Rejected);
            });
        form->mnuStornirajDokumentClick();
        EXPECT_EQ(ponudjen, s.storno ? 1 : 0);
        // The operation, asked without the menu.
        sales::dokumenti::ZahtjevStorna z;
        z.izvorID = racun;
        z.radnaOrganizacijaID = ro;
        z.poslovnaJedinicaID = pj;
        z.dokumentID = racuni;
        z.datum = QDate::currentDate();
        z.valuta = z.datum.addDays(30);
        z.klasaVlasnika = "Računi";
        z.korisnik = "ana";
        try {
            sales::dokumenti::StornoDokumenta(db()).Storniraj(z);
            EXPECT_TRUE(s.storno) << "the storno took a document the menu does not offer";
        } catch (const std::runtime_error& e) {
            EXPECT_FALSE(s.storno) << e.what();
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "Dokument s tim statusom knjiženja ne može se stornirati.");
        }
    }
}

TEST_F(DijaloziOperacija, ACopyOfAnotherKindOpensInAWindowOfItsKindAndUnit) {
    prozoriProdaje();
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKopirajDokument&>(d);
        dlg.leDokumentNaziv->setCurrentIndex(dlg.leDokumentNaziv->findText("Ponude"));
        dlg.lePoslovnaJedinicaNaziv->setCurrentIndex(dlg.lePoslovnaJedinicaNaziv->findText("Skladište"));
        potvrdi(d);
        return d.result();
    });
    form->mnuKopirajDokumentUNoviClick();
    // The form's invoice and its copy are the only headers.
    const QString kopija =
        idDijaloziOperacija("SELECT ID FROM FakturiranjeZaglavlja WHERE ID <> '" + racun + "'");
    ASSERT_EQ(otvoreno, 1) << seam.lastText().toStdString();
    ASSERT_TRUE(otvorena);
    EXPECT_EQ(otvorena->FModul, "Prodaja");
    EXPECT_EQ(otvorena->qFilter->FieldByName("Naziv").AsString(), "Ponude");
    EXPECT_EQ(otvorena->cmbPoslovnaJedinica->currentData().toString(), skladiste);
    EXPECT_EQ(otvorena->qZaglavlja->FieldByName("ID").AsString(), kopija);
    // The window the copy was made from stays on its invoice.
    EXPECT_EQ(form->qZaglavlja->FieldByName("ID").AsString(), racun);
}

TEST_F(DijaloziOperacija, ACopyOfTheSameKindAndUnitIsSelectedInTheSameWindow) {
    prozoriProdaje();
    seam.onDialog([&](QDialog& d) {
        potvrdi(d);
        return d.result();
    });
    form->mnuKopirajDokumentUNoviClick();
    EXPECT_EQ(otvoreno, 0);
    const QString kopija = form->qZaglavlja->FieldByName("ID").AsString();
    EXPECT_NE(kopija, racun);
    EXPECT_EQ(
        tekst("SELECT d.Naziv || ' ' || z.Broj FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d "
              "ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = '" +
              kopija + "'"),
        "Računi 2");
}

// A cash receipt made from the form's document, as the sale of a reservation is.
TEST_F(DijaloziOperacija, ACashReceiptComesToTheOpenCashWindowOrOpensAfterTheClerkSignsIn) {
    // The shipped cash invoices, an outgoing kind of the cash class.
    const QString vrsta = salestest::uViticama(salestest::vrstaDokumenta("Gotovinski računi"));
    const QString racunG = idDijaloziOperacija(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Datum, Broj, Godina) VALUES ('" +
        ro + "', '" + pj + "', '" + vrsta + "', CURRENT_DATE, 1, year(CURRENT_DATE)) RETURNING ID");
    int blagajni = 0;
    framework::FormRegistry::instance().registerForm(
        "TfrmFakturiranjeGotovinskiRacuni",
        [&blagajni](QWidget*, const framework::FormArgs& args) -> QWidget* {
            EXPECT_EQ(args.VrijednostFiltera, "Gotovinski računi");
            EXPECT_EQ(args.Modul, "Prodaja");
            ++blagajni;
            return nullptr;
        });
    QString djelatnik = "-";
    sales::dokumenti::gotovinskiServisi().PostaviDjelatnika = [&djelatnik](const QString& d) {
        djelatnik = d;
    };
    // No cash window open: the clerk signs in first, and without him nothing opens.
    seam.onDialog([](QDialog& d) {
        EXPECT_NE(dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d), nullptr);
        return static_cast<int>(framework::mrCancel);
    });
    EXPECT_EQ(sales::dokumenti::PrikaziNastaliDokument(*form, racunG, true), nullptr);
    EXPECT_EQ(blagajni, 0);
    EXPECT_TRUE(djelatnik.isEmpty());
    // An open cash window takes the receipt, and nobody is asked to sign in.
    {
        sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni blagajna(nullptr, "Prodaja");
        shellHooks().OtvoreneForme = [&] { return QList<QWidget*>{form.data(), &blagajna}; };
        EXPECT_EQ(sales::dokumenti::PrikaziNastaliDokument(*form, racunG, true), &blagajna);
        EXPECT_EQ(blagajni, 0);
        // A copy opens a window of its own all the same, after the sign-in.
        seam.onDialog([](QDialog& d) {
            dynamic_cast<funkcije::TfrmIzborPOSDjelatnika&>(d).DefaultFakturiraDjelatnikID = "{D1}";
            return static_cast<int>(framework::mrOk);
        });
        sales::dokumenti::PrikaziNastaliDokument(*form, racunG);
        EXPECT_EQ(blagajni, 1);
        EXPECT_EQ(djelatnik, "{D1}");
        shellHooks().OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
    }
    framework::FormRegistry::instance().unregister("TfrmFakturiranjeGotovinskiRacuni");
    sales::dokumenti::gotovinskiServisi().PostaviDjelatnika = [](const QString&) {};
}

// A till's on-document receipt of an e-invoice kind: its invoice is sent from the sales
// documents window, the open one brought to the invoice kinds, the kind and the invoice, or a
// new one; the sending runs on that window with the invoice current.
TEST_F(DijaloziOperacija, TheTillsEInvoiceIsSentFromTheSalesWindowOnItsInvoice) {
    prozoriProdaje();
    QStringList poslano; // the window's kind, unit and current header at each sending
    framework::FormRegistry::instance().registerDocumentDialog(
        "SlanjeERacuna", [&poslano](QWidget& w, double) {
            auto& f = dynamic_cast<TfrmFakturiranjeKnjizenje&>(w);
            poslano << f.cmbFilter->currentText() + "|" + f.cmbPoslovnaJedinica->currentText() + "|" +
                           QUuid(f.qZaglavlja->FieldByName("ID").AsString()).toString();
            return true;
        });
    const QString ocekivano = "Računi|Centrala|" + QUuid(racun).toString();
    // The open window stands on offers: it is brought to the invoice.
    form->postaviVrstuDokumenta("", "Ponude", {});
    ASSERT_EQ(form->cmbFilter->currentText(), "Ponude");
    sales::dokumenti::PosaljiERacunRacunaBlagajne(racun, pj, "Računi");
    EXPECT_EQ(poslano, QStringList{ocekivano});
    EXPECT_EQ(otvoreno, 0) << "the open window is used";
    // No window open: a new one opens on the invoice.
    shellHooks().OtvoreneForme = [] { return QList<QWidget*>{}; };
    sales::dokumenti::PosaljiERacunRacunaBlagajne(racun, pj, "Računi");
    EXPECT_EQ(otvoreno, 1);
    EXPECT_EQ(poslano, QStringList({ocekivano, ocekivano}));
    // An invoice that is not there is not sent.
    sales::dokumenti::PosaljiERacunRacunaBlagajne(QUuid::createUuid().toString(), pj, "Računi");
    EXPECT_EQ(poslano.size(), 2);
    shellHooks().OtvoreneForme = [this] { return QList<QWidget*>{form.data()}; };
    framework::FormRegistry::instance().unregister("SlanjeERacuna");
}

TEST_F(DijaloziOperacija, CopyIntoAnOfferFromThePostingMenu) {
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKopirajDokument&>(d);
        dlg.leDokumentNaziv->setCurrentIndex(dlg.leDokumentNaziv->findText("Ponude"));
        // The number follows the chosen kind: the first offer.
        EXPECT_EQ(dlg.edtBroj->text(), "1");
        potvrdi(d);
        return d.result();
    });
    form->mnuKopirajDokumentUNoviClick();
    EXPECT_EQ(
        tekst("SELECT d.Naziv || ' ' || z.Broj || ' ' || (SELECT SUM(IzlazniIznos) FROM FakturiranjeStavke "
              "WHERE ZaglavljeID = z.ID) FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
              "z.DokumentFakturiranjaID WHERE z.ID <> '" +
              racun + "'"),
        "Ponude 1 25.0000");
}

} // namespace
