#pragma once

// The fixture of the suites of a new installation's year: a d.o.o. in the VAT system entered by the
// administrator in the entities' register on a database holding only the shipped data (the first
// run's routine loads it), its registers' rows typed into their windows and saved by them, the HR clerk's
// employees, the payroll clerk's runs, the payment orders and SEPA files of a run, the unit, clerk and goods
// that sell and the sales clerk's invoice, and program users made by KreirajKorisnika with the rights of
// their job.

#include "apps/welmo/tests/ObrazacPDVGodine.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "payroll/nalozi/NaloziPlaca.h"
#include "payroll/nalozi/TfrmPlaceIspisNalozi.h"
#include "payroll/obrasci/tests/Joppd.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include <memory>
#include <utility>
#include <vector>

namespace godinatest {

using namespace joppdtest;
using payroll::nalozi::VrstaNaloga;

inline const char* const kRacunTvrtke = "HR3623400091101234567";

class GodinaNoveInstalacije : public JoppdTest {
public:
    // A Croatian partner of the entity saved in the partners' register.
    QString partner(const QString& naziv, const QString& oib) {
        return partnerURegistru(tvrtka(), naziv, oib, id("Drzave", "OznakaDvoslovna = 'HR'"), seam);
    }

    // The administrator enters the company in the entities' register, then its main account on the
    // window's page of accounts, each saved by the window with its rules. Its ID.
    QString tvrtka() {
        static const QString ro =
            subjektURegistru(uZagrebu({{"Naziv", "  Godina   Prva d.o.o. "},
                                       {"PorezniBroj", "55310123453"},
                                       {"Adresa", "Ilica"},
                                       {"Adresa_KucniBroj", "20"},
                                       {"Mjesto", "Zagreb"},
                                       {"EmailKontaktOsobePlace", "place@godina-prva.hr"},
                                       {"ImeKontaktOsobePlace", "Iva"},
                                       {"PrezimeKontaktOsobePlace", "Ivić"},
                                       {"ImeKontaktOsobeKnjigovodstvo", "Marta"},
                                       {"PrezimeKontaktOsobeKnjigovodstvo", "Marić"},
                                       {"TelefonKontaktOsobeKnjigovodstvo", "01/234-5678"},
                                       {"EmailKontaktOsobeKnjigovodstvo", "knjige@godina-prva.hr"},
                                       {"USustavuPDVa", "1"},
                                       {"PravnaOsoba", "1"}},
                                      "Poduzeće", id),
                             kRacunTvrtke, "PBZGHR2X", seam);
        return ro;
    }

    // The HR clerk's employee with his home address on the record's page of residences and his pay
    // account at a bank of the shipped banks' list on its page "Plaće", each typed into the
    // employee record and saved by it.
    QString zaposlenik(const QString& prezime, int broj, const QString& opcina, int bruto,
                       const QString& adresa, const QString& posta, const QString& banka,
                       const QString& racun) {
        const QString ro = tvrtka();
        const QString d = zaposli(prezime, oib(broj), false, opcina, ro, bruto);
        kadrovska();
        EXPECT_TRUE(hrtest::promijeni(
            ro, d, &payroll::hr::TfrmKadrovskaDjelatnici::qPrebivalista,
            {{"PostaID", id("Poste", "Broj = '" + posta + "'")}, {"Adresa", adresa}, {"Mjesto", opcina}}));
        EXPECT_TRUE(hrtest::promijeni(
            ro, d, nullptr,
            {{"PlaceBankaID", id("Banke", "Oznaka = '" + banka + "'")}, {"PlaceBrojTekucegRacuna", racun}}));
        return d;
    }

    // The payer's model of the net pay orders (a reference by the payer's OIB, model HR67), as the
    // shipped bank carries it on its page "Plaće".
    void modelZaduzenja(const QString& banka) {
        EXPECT_EQ(testsupport::connMain()
                      .ExecuteScalar("SELECT PlaceVirmanZaduzenjeModel::text FROM Banke WHERE Oznaka = " +
                                     rtl::QuotedStr(banka))
                      .toString(),
                  "HR67")
            << banka.toStdString();
    }

    // The payment orders of a kind for the run executed on the day given, every payee checked as the form
    // checks them: each payee's account and amount, sorted, and the SEPA file the form writes of them (its
    // path).
    std::pair<QStringList, QString> nalozi(const QString& run, VrstaNaloga v, const QString& msgId,
                                           const QDate& izvrsenje) {
        payroll::nalozi::NaloziPlaca n(referent(), tvrtka(), "Plaće");
        n.OdaberiObracune(run, false);
        payroll::nalozi::OpcijeNaloga o;
        const QList<payroll::nalozi::RacunPlatitelja> racuni = n.Racuni();
        EXPECT_EQ(racuni.size(), 1);
        o.racun = racuni.value(0).Broj;
        o.datumIzvrsenja = izvrsenje;
        for (const auto& s : n.Lista(v))
            o.oznaceni << s.ID;
        QString poruka;
        const QList<payroll::nalozi::Nalog> svi = n.Nalozi(v, o, &poruka);
        EXPECT_EQ(poruka, QString());
        QStringList r;
        for (const auto& x : svi)
            r << x.xml.PrimateljRacun + " " + payroll::nalozi::IznosXML(x.xml.Iznos);
        r.sort();
        payroll::nalozi::ParametriSepaDatoteke d;
        d.mapa = mapa.path() + "/";
        d.naziv = msgId + ".xml";
        d.msgId = msgId;
        d.pmtInfId = payroll::nalozi::NaloziPlaca::OznakaPlacanja(v);
        d.datum = o.datumIzvrsenja;
        d.iban = o.racun;
        d.bic = racuni.value(0).SWIFT;
        d.valuta = "EUR";
        seam.clear();
        const QString put = payroll::nalozi::PisiSepaDatoteku(n.CitajPlatitelja(), svi, d);
        EXPECT_TRUE(seam.lastText().startsWith("XML datoteka je formirana."))
            << seam.lastText().toStdString();
        return {r, put};
    }

    // The administrator's unit that sells ("Prodaja Centar") and its clerk Ana, each typed into its
    // register's window and saved by it: their IDs. The unit's premises mark "PJ1" and the register
    // mark "1" of the kind "Računi" (typed into the document kinds' register) make its invoices'
    // numbers 1-PJ1-1 ...
    std::pair<QString, QString> jedinicaIDjelatnica(const QString& ro) {
        const KaoAdministrator admin;
        QString pj, djelatnica;
        {
            masterdata::TfrmPoslovneJedinice f(nullptr, QString(), ro);
            f.RunCreate();
            f.show();
            pj = upisi(seam, f,
                       {{"Naziv", "Prodaja Centar"},
                        {"Oznaka", "1"},
                        {"Prodaja", "1"},
                        {"FiskalnaOznakaPJ", "PJ1"}});
        }
        EXPECT_EQ(salestest::postaviVrstuDokumenta("Računi", {{"FiskalnaOznakaBlagajne", 1}},
                                                   QStringLiteral("Prodaja"), testsupport::connOwner()),
                  QString());
        {
            masterdata::TfrmFakturiranjeDjelatnici f(nullptr, QString());
            f.RunCreate();
            f.show();
            djelatnica = upisi(
                seam, f, {{"Ime", "Ana"}, {"Naziv", "Ana Anić"}, {"Oznaka", "AA"}, {"OIB", "12345678903"}});
        }
        return {pj, djelatnica};
    }

    // Goods typed into the goods register's window by the administrator and saved by it: its name
    // and code, the shipped classifier "Roba" (which brings its defaults, so the unit and the rate
    // are chosen after it), the shipped unit "KOM" and the VAT rate of `pdv` ("PDV25" ...); its ID.
    QString roba(const char* naziv, const char* oznaka, const char* pdv) {
        const QString ro = tvrtka();
        const KaoAdministrator admin;
        masterdata::TfrmFakturiranjeRobaUsluge f(nullptr, QString(), ro);
        f.RunCreate();
        f.show();
        f.Pitaj = [](const QString&) { return true; };
        return upisi(seam, f,
                     {{"Naziv", QString::fromUtf8(naziv)},
                      {"Oznaka", QString::fromLatin1(oznaka)},
                      {"KlasifikatorID", id("FakturiranjeKlasifikatori", "Naziv = 'Roba'")},
                      {"JedinicaMjereID", id("FakturiranjeJediniceMjere", "Oznaka = 'KOM'")},
                      {"PorezNaDodanuVrijednostID", id("PoreziNaDodanuVrijednostZaglavlja",
                                                       "Oznaka = '" + QString::fromLatin1(pdv) + "'")}});
    }

    // The sales clerk's invoice of the unit to the buyer "Kupac Jedan d.o.o." (paid by transfer in
    // 15 days), one taxable item of the goods at the VAT rate, saved by the sales rules; its ID.
    static QString racun(ado::TADOConnection& prodaja, const QString& ro, const QString& pj,
                         const QString& fakturira, const QString& kupac, const QString& roba,
                         const char* naziv, const char* pdv, double q, double c, double v,
                         const QDate& datum) {
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {id("FakturiranjeDokumenti", "Naziv = 'Računi'"), ro, pj, datum};
        d.poslovniPartnerID = kupac;
        d.poslovniPartner = "Kupac Jedan d.o.o.";
        d.fakturiraID = fakturira;
        d.nacinPlacanjaID = id("FakturiranjeNaciniPlacanja", "Naziv = 'Transakcijski račun'");
        d.valuta = datum.addDays(15);
        d.korisnik = prodaja.Params().User;
        sales::dokumenti::NovaStavkaProdaje st;
        st.robaID = roba;
        st.robaNaziv = QString::fromUtf8(naziv);
        st.namjenaID = id("FakturiranjeNamjene", "Naziv = 'Oporezivo'");
        st.porezNaDodanuVrijednostID =
            id("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = '" + QString::fromLatin1(pdv) + "'");
        st.vrijednosti.Q = q;
        st.vrijednosti.C = c;
        st.vrijednosti.V = v;
        return sales::dokumenti::SpremiDokumentProdaje(prodaja, d, {st}).id;
    }

    // A program user made by the administrator with every operation of his job's modules.
    static std::unique_ptr<ado::TADOConnection> korisnik(const QString& posao, const QStringList& moduli) {
        const QString ime = posao + "_" + QString::number(QCoreApplication::applicationPid());
        auto c = testsupport::vezaNovogKorisnika(ime, "Godina-26");
        for (const QString& m : moduli)
            for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
                testsupport::dajPravoModulaKorisniku(ime, m, QString::fromLatin1(o));
        return c;
    }
};

} // namespace godinatest
