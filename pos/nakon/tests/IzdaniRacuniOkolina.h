#pragma once

// Issued and fiscalized till receipts on the test database, for the corrections made after the
// sale: the till of the receipt tests pointed at the fake fiscal service, a card, and receipts
// rung up and issued through the payment flow.

#include "../../tests/BlagajnaTestOkolina.h"
#include "fiskal/TKWF.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "fiskalmodul/FiskalneUsluge.h"
#include "funkcije/FiskalniRacun.h"
#include "pos/nakon/PripremaRacuna.h"
#include "pos/naplata/IzdavanjeRacuna.h"
#include "pos/sale/UpisStavke.h"
#include "pos/sale/ZakljucakProdaje.h"
#include "shell/SettingsPassword.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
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
    const pos::RobaZaStavku* roba;
    double kolicina;
};

class IzdaniRacuni : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    testsupport::ScriptedDialogs seam;
    Fake fake;
    fiskaltest::Env env;
    postest::Blagajna b{c};
    pos::RobaZaStavku kava = b.roba("Kava", 1.60, 25);
    pos::RobaZaStavku sok = b.roba("Sok", 2.50, 13);
    QString kartica, kartica2;

    void SetUp() override {
        env.pointAt(fake);
        env.kwf->setTimeOutZatvaranja(0);
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeStavke");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja");
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE RadneOrganizacije SET PorezniBroj = '" + fiskaltest::pki().clientOib +
            "', DatumPrimjeneFiskalizacije = '2020-01-01' WHERE ID = " + g(b.ro));
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE FakturiranjePoslovneJedinice SET FiskalnaOznakaPJ = 'PJ1', FisOznakaSlijednosti = 'P', "
            "FisPutanjaCertifikat = '" +
            env.path("certifikati") + "', FisCertifikatFile = 'fiskal.pfx', FisCertifikatPass = '" +
            shell::sakrijLozinkuZaPostavke(fiskaltest::pki().clientPassword) +
            "', FisNoviEncodeDecodePass = 1, FisPutanjaZahtjevXML = '" + env.path("zahtjevi/") +
            "', FisPutanjaOdgovorXML = '" + env.path("odgovori/") + "' WHERE ID = " + g(b.pj));
        testsupport::vlasnikVeze(c).Execute("UPDATE POSBlagajnaBlagajne SET PoslovnaJedinicaID = " + g(b.pj) +
                                            ", FiskalnaOznakaBlagajne = '3', DefDokumentFakturiranjaID = " +
                                            g(b.dok) + " WHERE ID = " + g(b.blagajna));
        testsupport::vlasnikVeze(c).Execute("UPDATE FakturiranjeDjelatnici SET OIB = '12345678903'");
        testsupport::vlasnikVeze(c).Execute(
            "UPDATE PostavkeOpce SET FisSOAP_URL = '" + fake.url() +
            "', FisSOAP_Port = " + QString::number(fake.port()) + ", FisSOAP_Action = '" + fake.action() +
            "', FisSOAP_Timeout = 5000, FisTimeoutZatvaranjaForme = 0, FisSOAP_URL_Test = '" + fake.url() +
            "', FisSOAP_Port_Test = " + QString::number(fake.port()) + ", FisSOAP_Action_Test = '" +
            fake.action() + "', FisSOAP_Timeout_Test = 5000, FisSOAP_CAFile = '" +
            fiskaltest::pki().serviceCaPem + "'");
        // The cards are the shipped ones.
        kartica = postest::sifra(c, "FakturiranjeKartice", "Naziv = 'Visa'");
        kartica2 = postest::sifra(c, "FakturiranjeKartice", "Naziv = 'Maestro'");
    }
    void TearDown() override { funkcije::promatracFiskalizacije() = nullptr; }

    // Every progress dialog runs until it closes by itself.
    void dijalozi(int n) {
        for (int i = 0; i < n; ++i)
            seam.onShownDialog(
                [](QDialog& d) { testsupport::posluzujDok([&d] { return !d.isVisible(); }, 20000); });
    }

    // The open receipt at the position issued through the payment flow and fiscalized; the
    // observer, when given, is told the steps.
    pos::IshodIzdavanja izdajPoziciju(int pozicija, const ProtokIzdavanja& promatrac = {}) {
        pos::ZahtjevIzdavanja z;
        z.tablice = b.t;
        z.pozicija = pozicija;
        dijalozi(1);
        pos::IzdavanjeRacuna izdavanje(c);
        izdavanje.promatrac = promatrac;
        pos::IshodIzdavanja ishod = izdavanje.Izdaj(z, *env.kwf, false);
        EXPECT_TRUE(ishod.upisan) << ishod.greske.toStdString();
        EXPECT_TRUE(ishod.imaJIR) << ishod.greske.toStdString();
        return ishod;
    }

    // A receipt rung up at a position with the items and payments, issued and fiscalized.
    QString racun(int pozicija, const QList<Stavka>& stavke, const Placanje& p,
                  const ProtokIzdavanja& promatrac = {}) {
        pos::DodajTempZaglavlje(c, 3, b.pozicija(pozicija));
        pos::UpisStavke upis(c, b.t, b.uvjeti(), pozicija);
        for (const Stavka& s : stavke)
            upis.DodajStavku(*s.roba, s.kolicina, std::nullopt, b.datum);
        pos::ZakljucakProdaje(c, b.t, pozicija).SpremiUkupanIznos();
        c.Execute("UPDATE " + b.t.Zaglavlja + " SET Gotovina = " + QString::number(p.gotovina) +
                  ", Kartice = " + QString::number(p.kartice) + ", Ostalo = " + QString::number(p.ostalo) +
                  ", Cekovi = " + QString::number(p.cekovi) + ", Uplata = " + QString::number(p.uplata) +
                  ", IznosNaDokument = 0, Kredit = 0, Odgoda = 0, KarticaID = " +
                  (p.kartice != 0 ? g(kartica) : QString("NULL")) +
                  ", FisDatumVrijemeIzdavanja = date_trunc('second', localtimestamp) WHERE Pozicija = " +
                  QString::number(pozicija));
        return izdajPoziciju(pozicija, promatrac).ZaglavljeID;
    }

    pos::OkvirIspravka okvir() const {
        pos::OkvirIspravka o;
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
