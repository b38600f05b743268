// The dialogs of the operations on whole documents, opened from the sales document form's posting
// menu offscreen as a user would: the storno of the current invoice and its copy into an offer.
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKopirajDokument.h"
#include "sales/dokumenti/TfrmFakturiranjeStornirajDokument.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "sales/Modul.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace framework;
using sales::TfrmFakturiranjeKnjizenje;

namespace {

ado::TADOConnection& db() {
    return testsupport::connMain();
}

// IDs as the data layer shows them: braced and upper case.
QString id(const QString& sql) {
    return "{" + db().ExecuteScalar(sql).toString().toUpper() + "}";
}

QString tekst(const QString& sql) {
    return db().ExecuteScalar(sql).toString();
}

class DijaloziOperacija : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QPointer<TfrmFakturiranjeKnjizenje> form;
    framework::FormRegistry registar;
    QString ro, pj, racuni, ponude, partner, djelatnik, nacin, vijak;

    void SetUp() override {
        testsupport::postaviNeutralneKuke();
        db().Execute(
            "DELETE FROM FakturiranjeZaglavljaReference; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja; DELETE FROM StatusiKnjizenja; DELETE FROM FakturiranjeNamjene");
        db().Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('S', 'Storniran dokument')");
        ro = id(
            "INSERT INTO RadneOrganizacije (Naziv, ProdajaRokPlacanjaDana) VALUES ('Trgovina d.o.o.', '30') "
            "RETURNING ID");
        pj = id(
            "INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka, FiskalnaOznakaPJ, "
            "Prodaja) VALUES ('" +
            ro + "', 'Centrala', 'C', 'PJ1', 1) RETURNING ID");
        const QString kr = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Računi', 1) "
                              "RETURNING ID");
        const QString kp =
            id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv, Prodaja) VALUES ('Prodaja', 1) "
               "RETURNING ID");
        const QString ev = id("INSERT INTO eRacunVrsteDokumenata (Oznaka) VALUES ('380') RETURNING ID");
        const QString ep = id("INSERT INTO FakturiranjePoslovniProcesi (Oznaka) VALUES ('P1') RETURNING ID");
        racuni = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni, FiskalnaOznakaBlagajne, "
                    "eRacunVrstaDokumentaID, PoslovniProcesID, eRacunStornoVrstaDokumentaID, "
                    "eRacunStornoPoslovniProcesID) VALUES ('Računi', '" +
                    kr + "', 1, '1', '" + ev + "', '" + ep + "', '" + ev + "', '" + ep + "') RETURNING ID");
        ponude = id("INSERT INTO FakturiranjeDokumenti (Naziv, KlasaID, Izlazni) VALUES ('Ponude', '" + kp +
                    "', 1) RETURNING ID");
        db().Execute("INSERT INTO FakturiranjeNamjene (Naziv, Oporezivo, PorezUCijeni) VALUES ('Porez nije u "
                     "cijeni', 1, 0)");
        vijak = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Vijak') RETURNING ID");
        partner = id("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac d.d.') RETURNING ID");
        djelatnik = id("INSERT INTO FakturiranjeDjelatnici (Ime) VALUES ('Ana') RETURNING ID");
        nacin =
            id("INSERT INTO FakturiranjeNaciniPlacanja (Naziv) VALUES ('Transakcijski račun') RETURNING ID");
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
        db().Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, IzlaznaKolicina, IzlaznaCijena, "
            "PorezNaDodanuVrijednostPosto, IzlazniIznos) VALUES ('" +
            racun + "', 1, '" + vijak + "', 2, 10, 25, 25)");
    }
    void TearDown() override {
        if (form) {
            for (ado::TADOQuery* q : {form->qStavke, form->qZaglavlja})
                if (ado::InEditModes(q->State()))
                    Guard([&] { q->Cancel(); });
            delete form.data();
        }
        testsupport::postaviNeutralneKuke();
    }
    static void potvrdi(QDialog& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "&Potvrdi")
                b->click();
    }
    QString racun;
};

TEST_F(DijaloziOperacija, StornoFromThePostingMenuSelectsTheNewStorno) {
    // The base command offers the storno of a closed document.
    db().Execute("INSERT INTO StatusiKnjizenja (Oznaka, Naziv) VALUES ('Z', 'Zaključen dokument')");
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
        auto& dlg = dynamic_cast<sales::TfrmFakturiranjeStornirajDokument&>(d);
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

TEST_F(DijaloziOperacija, CopyIntoAnOfferFromThePostingMenu) {
    seam.onDialog([&](QDialog& d) {
        auto& dlg = dynamic_cast<sales::TfrmFakturiranjeKopirajDokument&>(d);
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
