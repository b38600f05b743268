#pragma once

// Issued and fiscalized till receipts on the test database, for the corrections made after the
// sale: the till of the receipt tests pointed at the fake fiscal service, a card, and receipts
// rung up and issued through the payment flow.

#include "../../tests/BlagajnaTestOkolina.h"
#include "admin/TfrmPostavkeOpce.h"
#include "admin/tests/OpcePostavke.h"
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "funkcije/FiskalniRacun.h"
#include "pos/nakon/PripremaRacuna.h"
#include "pos/naplata/IzdavanjeRacuna.h"
#include "pos/prodaja/UpisStavke.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "shell/SettingsPassword.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <functional>

namespace nakontest {

using Fake = testsupport::FakeFiscalService;
using postest::g;

// The observer of an issue's steps (IzdavanjeRacuna::promatrac).
using ProtokIzdavanja = std::function<void(const QString& korak, const QString& zaglavljeID)>;

struct Placanje {
    double gotovina = 0, kartice = 0, ostalo = 0, cekovi = 0, uplata = 0;
};

struct Stavka {
    const pos::prodaja::RobaZaStavku* roba;
    double kolicina;
};

class IzdaniRacuni : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    postest::Blagajna b{c};
    pos::prodaja::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    pos::prodaja::RobaZaStavku sok = b.roba("Sok", 2.50, 13);
    QString kartica, kartica2;

    void SetUp() override {
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja");
        // The entity's OIB and fiscalization date, the unit's fiscal marks and certificate, the
        // till's fiscal mark and the clerks' OIB typed into their registers; the fiscalization
        // service's addresses into the general settings' window, as the administrator sets them.
        ASSERT_TRUE(
            postest::izmijeniSubjektURegistru(b.ro, {{"PorezniBroj", fiskaltest::pki().clientOib},
                                                     {"DatumPrimjeneFiskalizacije", QDate(2020, 1, 1)}}));
        ASSERT_TRUE(fiskalnaJedinica());
        ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                                  {{"FiskalnaOznakaBlagajne", "3"}}, b.ro));
        ASSERT_TRUE(postest::izmijeniDjelatnikaURegistru(b.djelatnik, {{"OIB", "12345678903"}}));
        ASSERT_TRUE(postest::izmijeniDjelatnikaURegistru(b.djelatnikIvo, {{"OIB", "94577403194"}}));
        ASSERT_TRUE(opcePostavke({{"FisSOAP_URL", fake.url()},
                                  {"FisSOAP_Port", QString::number(fake.port())},
                                  {"FisSOAP_Action", fake.action()},
                                  {"FisSOAP_Timeout", "5000"},
                                  {"FisTimeoutZatvaranjaForme", "0"},
                                  {"FisSOAP_URL_Test", fake.url()},
                                  {"FisSOAP_Port_Test", QString::number(fake.port())},
                                  {"FisSOAP_Action_Test", fake.action()},
                                  {"FisSOAP_Timeout_Test", "5000"},
                                  {"FisSOAP_CAFile", fiskaltest::pki().serviceCaPem}}));
        // The cards are the shipped ones.
        kartica = postest::sifra(c, "FakturiranjeKartice", "Naziv = 'Visa'");
        kartica2 = postest::sifra(c, "FakturiranjeKartice", "Naziv = 'Maestro'");
    }
    void TearDown() override { funkcije::promatracFiskalizacije() = nullptr; }

    // The unit's premises and sequence marks, its certificate (folder, file, the password typed
    // into its box) and the folders of the requests and answers saved in the units' register.
    bool fiskalnaJedinica() {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        const postest::RadAdministratora administrator;
        masterdata::TfrmPoslovneJedinice f(nullptr, QStringLiteral("POS blagajna"), b.ro);
        f.RunCreate();
        f.show();
        if (!f.qMain->Locate("ID", b.pj, {}))
            return false;
        f.dbnCommand->Button(framework::nbEdit)->click();
        framework::Guard([&] {
            for (const auto& [polje, vrijednost] :
                 postest::PoljaRegistraPOS{{"FiskalnaOznakaPJ", "PJ1"},
                                           {"FisOznakaSlijednosti", "P"},
                                           {"FisPutanjaCertifikat", env.path("certifikati")},
                                           {"FisCertifikatFile", "fiskal.pfx"},
                                           {"FisNoviEncodeDecodePass", 1},
                                           {"FisPutanjaZahtjevXML", env.path("zahtjevi/")},
                                           {"FisPutanjaOdgovorXML", env.path("odgovori/")}})
                f.qMain->FieldByName(polje).SetValue(vrijednost);
        });
        f.findChild<QLineEdit*>("edtLozinkaCertifikata")->setText(fiskaltest::pki().clientPassword);
        f.dbnPC->Button(framework::nbPost)->click();
        const bool spremljeno = f.qMain->State() == ado::dsBrowse;
        if (!spremljeno)
            ADD_FAILURE() << "the unit's fiscal settings were not saved: " << poruke.lastText().toStdString();
        return spremljeno;
    }

    // Text settings typed into their boxes of the general settings' window and confirmed.
    bool opcePostavke(const QList<QPair<QString, QString>>& polja) {
        testsupport::ScriptedDialogs poruke;
        poruke.allowUnscriptedNotices(true);
        admin::TfrmPostavkeOpce f(nullptr, testsupport::vlasnikVeze(c));
        for (const auto& [polje, vrijednost] : polja) {
            auto* e = f.findChild<QLineEdit*>(polje);
            if (!e) {
                ADD_FAILURE() << "no box " << polje.toStdString();
                return false;
            }
            e->setText(vrijednost);
        }
        f.btnPotvrdiClick();
        if (f.result() != QDialog::Accepted)
            ADD_FAILURE() << "the general settings were not saved: " << poruke.lastText().toStdString();
        return f.result() == QDialog::Accepted;
    }

    // Every progress dialog runs until it closes by itself or, its run ended, waits to be closed.
    void dijalozi(int n) {
        for (int i = 0; i < n; ++i)
            seam.onShownDialog([](QDialog& d) { fiskaltest::doKrajaObrade(d); });
    }

    // The open receipt at the position issued through the payment flow and fiscalized; the
    // observer, when given, is told the steps.
    pos::naplata::IshodIzdavanja izdajPoziciju(int pozicija, const ProtokIzdavanja& promatrac = {}) {
        pos::naplata::ZahtjevIzdavanja z;
        z.tablice = b.t;
        z.pozicija = pozicija;
        dijalozi(1);
        pos::naplata::IzdavanjeRacuna izdavanje(c);
        izdavanje.promatrac = promatrac;
        pos::naplata::IshodIzdavanja ishod = izdavanje.Izdaj(z, *env.kwf, false);
        EXPECT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        EXPECT_TRUE(ishod.imaJIR) << ishod.greske.toStdString();
        return ishod;
    }

    // A receipt rung up at a position with the items and payments, issued and fiscalized.
    QString racun(int pozicija, const QList<Stavka>& stavke, const Placanje& p,
                  const ProtokIzdavanja& promatrac = {}) {
        pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(pozicija));
        pos::prodaja::UpisStavke upis(c, b.t, b.uvjeti(), pozicija);
        for (const Stavka& s : stavke)
            upis.DodajStavku(*s.roba, s.kolicina, std::nullopt, b.datum);
        pos::prodaja::ZakljucakProdaje(c, b.t, pozicija).SpremiUkupanIznos();
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Gotovina = " + QString::number(p.gotovina) +
                  ", Kartice = " + QString::number(p.kartice) + ", Ostalo = " + QString::number(p.ostalo) +
                  ", Cekovi = " + QString::number(p.cekovi) + ", Uplata = " + QString::number(p.uplata) +
                  ", IznosNaDokument = 0, Kredit = 0, Odgoda = 0, KarticaID = " +
                  (p.kartice != 0 ? g(kartica) : QString("NULL")) +
                  ", FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp) WHERE Pozicija = " +
                  QString::number(pozicija));
        return izdajPoziciju(pozicija, promatrac).ZaglavljeID;
    }

    pos::nakon::OkvirIspravka okvir() const {
        pos::nakon::OkvirIspravka o;
        o.RadnaOrganizacijaID = b.ro;
        o.PoslovnaJedinicaID = b.pj;
        o.BlagajnaID = b.blagajna;
        o.DokumentID = b.dok;
        o.DefaultPOSDatum = QDate::currentDate();
        o.tablice = b.t;
        return o;
    }

    QVariant jedna(const QString& sql) { return c.ExecuteScalar(sql); }
    QString polje(const QString& tablica, const QString& id, const QString& kolona) {
        return jedna("SELECT " + kolona + " FROM " + tablica + " WHERE ID = '" +
                     id.mid(id.startsWith('{') ? 1 : 0, 36) + "'")
            .toString();
    }
    QString racunPolje(const QString& id, const QString& kolona) {
        return polje("POSBlagajnaZaglavlja", id, kolona);
    }
    QString statusRacuna(const QString& id) {
        return jedna("SELECT s.Oznaka FROM POSBlagajnaZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = "
                     "z.StatusKnjizenjaID WHERE z.ID = '" +
                     id + "'")
            .toString()
            .trimmed();
    }
};

} // namespace nakontest
