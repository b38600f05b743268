#pragma once

// A new installation set up through the running program's forms, for the suites that start the
// composition offscreen and enter a company as its first administrator: the session with its
// scripted dialogs, the windows the ribbon opens, and the set-up steps those suites share (the
// entity in the first run's register, a unit with its premises reported, the clerk Ana, the
// registers' fiscal marks of the two invoice kinds, goods and partners on their registers, a
// cash invoice closed in cash).

#include "apps/welmo/Sesija.h"
#include "apps/welmo/tests/UnosKrozForme.h"
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmPorukaInputBroj.h"
#include "funkcije/TfrmIzborPOSDjelatnika.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/rtl/Hook.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeNacinPlacanja.h"
#include "shell/frmRadnaOrganizacija.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace krozforme {

class NovaInstalacija : public ::testing::Test {
protected:
    void SetUp() override {
        rtl::resetHooks();
        dialogs.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }

    // Every message shown so far, for a failure's report.
    std::string poruke() const {
        QStringList t;
        for (const auto& p : dialogs.shown())
            t << p.text;
        return t.join(" | ").toStdString();
    }
    shell::vrpca::Ribbon& vrpca() { return *sesija->glavniProzor().ribbonTabs(); }

    // The window the ribbon command opened among the main window's windows.
    template <class T> T* otvori(const char* akcija) {
        EXPECT_TRUE(vrpca().izvrsi(akcija)) << akcija << " " << poruke();
        T* nadjen = nullptr;
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* f = dynamic_cast<T*>(w))
                nadjen = f;
        return nadjen;
    }

    // At the first run's entity choice (to come with the next login), the entity entered in its
    // register (OIB, a company in the VAT system, fiscalizing from the start of the year) and
    // chosen.
    void upisiSubjektUPrvomPokretanju(const QString& naziv, const QString& oib) {
        dialogs.onShownDialog([this, naziv, oib](QDialog& d) {
            auto* izbor = dynamic_cast<shell::TfrmRadnaOrganizacija*>(&d);
            ASSERT_TRUE(izbor) << d.metaObject()->className() << " " << d.windowTitle().toStdString();
            dialogs.onDialog([this, naziv, oib](QDialog& r) {
                auto& registar = dynamic_cast<framework::TfrmInheritAzuriranje&>(r);
                registar.show();
                registar.dbnPC->Button(framework::nbInsert)->click();
                upisi(registar, "Naziv", naziv);
                upisi(registar, "PorezniBroj", oib);
                postavi(registar.qMain->FieldByName("OblikRadneOrganizacijeID"),
                        idIz("ObliciRadnihOrganizacija", "Naziv = 'Poduzeće'"));
                postavi(registar.qMain->FieldByName("USustavuPDVa"), 1);
                postavi(registar.qMain->FieldByName("PravnaOsoba"), 1);
                postavi(registar.qMain->FieldByName("DatumPrimjeneFiskalizacije"),
                        QDate(QDate::currentDate().year(), 1, 1));
                registar.dbnPC->Button(framework::nbPost)->click();
                EXPECT_EQ(registar.qMain->State(), ado::dsBrowse) << poruke();
                registar.close();
                return int(QDialog::Rejected);
            });
            izbor->btnAzuriranje->click();
            ASSERT_TRUE(izbor->odaberi(idIz("RadneOrganizacije", "Naziv = " + shelltest::sql(naziv))));
            izbor->btnPotvrdi->click();
        });
    }

    // The entity's register opened from the ribbon on the user's entity, edited: `izmjene` sets
    // its fields before the save.
    void urediSubjekt(const std::function<void(framework::TfrmInheritAzuriranje&)>& izmjene) {
        bool otvoren = false;
        dialogs.onDialog([&](QDialog& r) {
            auto& registar = dynamic_cast<framework::TfrmInheritAzuriranje&>(r);
            registar.show();
            otvoren = true;
            registar.dbnCommand->Button(framework::nbEdit)->click();
            izmjene(registar);
            registar.dbnPC->Button(framework::nbPost)->click();
            EXPECT_EQ(registar.qMain->State(), ado::dsBrowse) << poruke();
            registar.close();
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(vrpca().izvrsi("actRadneOrganizacije"));
        ASSERT_TRUE(otvoren);
    }

    // A business unit that sells (and, with `skladisteINabava`, keeps stock and buys) with its
    // premises mark PP1, its premises and working hours reported as registered; its ID.
    QString upisiJedinicu(const QString& naziv, bool skladisteINabava) {
        auto* f = otvori<masterdata::TfrmPoslovneJedinice>("actFakturiranjePoslovneJedinice");
        EXPECT_TRUE(f);
        if (!f)
            return {};
        // The window fills the main window's area and no more: its last buttons stay on the
        // screen (on a 1024-pixel screen they stood past its right edge).
        auto* okvir = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        EXPECT_TRUE(okvir && okvir->mdiArea());
        if (okvir && okvir->mdiArea()) {
            EXPECT_LE(okvir->width(), okvir->mdiArea()->viewport()->width());
        }
        f->dbnCommand->Button(framework::nbInsert)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsInsert);
        upisi(*f, "Naziv", naziv);
        upisi(*f, "Oznaka", "1");
        upisi(*f, "FiskalnaOznakaPJ", "PP1");
        upisi(*f, "FisOznakaSlijednosti", "P");
        postavi(f->qMain->FieldByName("Prodaja"), 1);
        if (skladisteINabava) {
            postavi(f->qMain->FieldByName("Skladisno"), 1);
            postavi(f->qMain->FieldByName("Nabava"), 1);
        }
        f->chkBezFizickeAdrese->setChecked(true);
        upisi(*f, "FisOstaliTipPoslovnogProstora", "Internet trgovina");
        f->dbnPC->Button(framework::nbPost)->click();
        EXPECT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        dialogs.answer(QMessageBox::Yes, "Želite potvrditi prijavu poslovnog prostora?");
        f->btnPoslovniProstorClick();
        f->btnRadnoVrijemeClick();
        EXPECT_FALSE(f->qMain->FieldByName("FisDatumVrijemeSlanja").IsNull()) << poruke();
        f->close();
        return idIz("FakturiranjePoslovneJedinice", "Naziv = " + shelltest::sql(naziv));
    }

    // The clerk Ana (identifier 7, with her OIB) who issues the documents; `prijeZatvaranja`
    // sees the register before it closes.
    void upisiDjelatnicu(const std::function<void(QWidget&)>& prijeZatvaranja = {}) {
        auto* f = otvori<masterdata::TfrmFakturiranjeDjelatnici>("actFakturiranjeDjelatnici");
        ASSERT_TRUE(f);
        f->dbnCommand->Button(framework::nbInsert)->click();
        upisi(*f, "Ime", "Ana");
        upisi(*f, "Naziv", "Ana Anić");
        upisi(*f, "Oznaka", "AA");
        upisi(*f, "OIB", "12345678903");
        upisi(*f, "Identifikator", "7");
        f->dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f->qMain->State(), ado::dsBrowse) << poruke();
        if (prijeZatvaranja)
            prijeZatvaranja(*f);
        f->close();
    }

    // The registers' fiscal marks of the final consumers' invoices (1) and of the invoices (2),
    // on the open document kinds' register.
    void upisiOznakeBlagajni(masterdata::TfrmSkladisnoDokumenti& f) {
        for (const auto& [vrsta, oznaka] : {std::pair{"Računi krajnja potrošnja", "1"}, {"Računi", "2"}}) {
            ASSERT_TRUE(f.qMain->Locate("Naziv", QString::fromUtf8(vrsta), {})) << vrsta;
            f.dbnCommand->Button(framework::nbEdit)->click();
            upisi(f, "FiskalnaOznakaBlagajne", oznaka);
            f.dbnPC->Button(framework::nbPost)->click();
            ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << poruke();
        }
    }

    // A new goods row on the open goods register: a piece, classified as goods, at the VAT of
    // `pdv` ("PDV25" ...); left in insert for the caller's fields and its save.
    static void novaRoba(masterdata::TfrmFakturiranjeRobaUsluge& f, const QString& naziv,
                         const QString& pdv) {
        f.dbnCommand->Button(framework::nbInsert)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsInsert);
        upisi(f, "Naziv", naziv);
        postavi(f.qMain->FieldByName("JedinicaMjereID"), idIz("FakturiranjeJediniceMjere", "Oznaka = 'KOM'"));
        postavi(f.qMain->FieldByName("KlasifikatorID"), idIz("FakturiranjeKlasifikatori", "Naziv = 'Roba'"));
        postavi(f.qMain->FieldByName("PorezNaDodanuVrijednostID"),
                idIz("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = " + shelltest::sql(pdv)));
    }

    // A partner saved on the open partners' register: its name, tax number (an OIB or an EU VAT
    // number) and, when given, its country's two-letter mark.
    void noviPartner(masterdata::TfrmMaticniPoslovniPartneri& f, const QString& naziv, const QString& broj,
                     const QString& drzava = {}) {
        f.dbnCommand->Button(framework::nbInsert)->click();
        upisi(f, "Naziv1", naziv);
        if (!drzava.isEmpty())
            postavi(f.qMain->FieldByName("DrzavaID"),
                    idIz("Drzave", "OznakaDvoslovna = " + shelltest::sql(drzava)));
        upisi(f, "PorezniBroj", broj);
        f.dbnPC->Button(framework::nbPost)->click();
        ASSERT_EQ(f.qMain->State(), ado::dsBrowse) << naziv.toStdString() << " " << poruke();
    }

    // A new invoice header on the open invoices' form: the buyer, the payment method by name and
    // what `dodatno` sets (the clerk, discounts, the VAT treatment), saved; its ID.
    QString zaglavljeRacuna(sales::dokumenti::TfrmFakturiranjeKnjizenje& f, const QString& partner,
                            const QString& placanje, const std::function<void()>& dodatno = {}) {
        tipka(f, Qt::Key_Plus);
        EXPECT_EQ(f.qZaglavlja->State(), ado::dsInsert) << poruke();
        postavi(f.qZaglavlja->FieldByName("PoslovniPartnerID"), partner);
        postavi(f.qZaglavlja->FieldByName("NacinPlacanjaID"),
                idIz("FakturiranjeNaciniPlacanja", "Naziv = " + shelltest::sql(placanje)));
        if (dodatno)
            dodatno();
        tipka(f, Qt::Key_F12);
        EXPECT_EQ(f.qZaglavlja->State(), ado::dsBrowse) << poruke();
        return f.qZaglavlja->FieldByName("ID").AsString();
    }

    // A cash invoice to a final consumer on its form: the clerk identifies as 7, the day's first
    // receipt takes a float of 0, one item of the goods, paid in cash in the payment dialog and
    // closed. `prijeStavke` runs before the item is saved (a question the save asks). The form,
    // still open on the invoice.
    sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni*
    gotovinskiRacun(const QString& roba, double kolicina, const std::function<void()>& prijeStavke = {},
                    const std::function<void()>& nakonPlacanja = {}) {
        dialogs.onDialog([](QDialog& d) {
            auto* izbor = dynamic_cast<funkcije::TfrmIzborPOSDjelatnika*>(&d);
            EXPECT_TRUE(izbor);
            if (!izbor)
                return int(QDialog::Rejected);
            izbor->show();
            izbor->edtIdentifikator->setText("7");
            izbor->btnPotvrdi->click();
            return izbor->result();
        });
        auto* g =
            otvori<sales::dokumenti::TfrmFakturiranjeGotovinskiRacuni>("actFakturiranjeGotovinskiiRacuni");
        EXPECT_TRUE(g) << poruke();
        if (!g)
            return nullptr;
        // The command's kind is one of the cash invoices in a new installation: the form opens
        // on it.
        EXPECT_EQ(g->cmbFilter->currentText(), "Računi krajnja potrošnja");
        tipka(*g, Qt::Key_Plus);
        EXPECT_EQ(g->qZaglavlja->State(), ado::dsInsert) << poruke();
        dialogs.onDialog([](QDialog& d) {
            auto* polog = dynamic_cast<framework::TfrmPorukaInputBroj*>(&d);
            EXPECT_TRUE(polog);
            if (polog)
                polog->edtPoruka->setText("0");
            return int(QDialog::Accepted);
        });
        tipka(*g, Qt::Key_F12);
        EXPECT_EQ(g->qZaglavlja->State(), ado::dsBrowse) << poruke();
        EXPECT_TRUE(ado::InEditModes(g->qStavke->State()));
        postavi(g->qStavke->FieldByName("RobaID"), roba);
        postavi(g->qStavke->FieldByName("IzlaznaKolicina"), kolicina);
        if (prijeStavke)
            prijeStavke();
        tipka(*g, Qt::Key_F12);
        EXPECT_EQ(g->qStavke->State(), ado::dsBrowse) << poruke();
        dialogs.onDialog([](QDialog& d) {
            auto* p = dynamic_cast<sales::dokumenti::TfrmFakturiranjeKnjizenjeNacinPlacanja*>(&d);
            EXPECT_TRUE(p);
            if (p)
                p->btnPotvrdiClick();
            return d.result();
        });
        // What the confirmed payment opens next (the fiscalization's progress).
        if (nakonPlacanja)
            nakonPlacanja();
        tipka(*g, Qt::Key_F10);
        return g;
    }

    testsupport::ScriptedDialogs dialogs;
    std::unique_ptr<welmo::Sesija> sesija;
};

} // namespace krozforme
