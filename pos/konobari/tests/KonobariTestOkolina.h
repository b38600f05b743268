#pragma once

// The waiters' server on the test database: the till of the receipt tests with a catalogue
// (groups kept in the classifiers' register, goods with and without a price list, kitchen
// messages, the kitchen's printer, the shipped cards), the server listening on a
// free loopback port with the till data filled, and a client that talks to it over HTTP.

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Sifarnici.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/konobari/POSHttpServer.h"
#include "pos/konobari/UredjajiKonobara.h"
#include "pos/konobari/UslugeKonobara.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QStringList>
#include <mutex>
#include <nlohmann/json.hpp>

namespace konobaritest {

using Json = nlohmann::ordered_json;
using postest::g;

class Konobari : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QString valuta, hrana, pica, ostalo, prazna, printer, kava, sok, burek, voda, torta, salata, nula;
    std::mutex m;
    std::string tajna;          // the secret of the device paired with the till
    QStringList prikazano;      // messages shown to the cashier
    QList<int> ispisaniStolovi; // tables whose slips were printed

    void SetUp() override {
        // Rows of earlier tests leave the catalogue: their goods and groups no longer qualify.
        c.Execute("UPDATE FakturiranjeRoba SET Oznaka = NULL, PrikazUPosBlagajni = 1");
        for (const char* t :
             {"FakturiranjeProdajniCjenikStavke", "FakturiranjeProdajniCjenikZaglavlja",
              "FakturiranjeRobaAtributi", "POSBlagajnaPozicije", "POSBlagajnaZaglavljaPaymentPOS"})
            c.Execute(QStringLiteral("DELETE FROM ") + t);
        // The clerks' OIBs and marks typed into the clerks' register, and Eva, who no longer works,
        // added there inactive.
        ASSERT_TRUE(
            postest::izmijeniDjelatnikaURegistru(b.djelatnik, {{"OIB", "12345678903"}, {"Oznaka", "ANA"}}));
        ASSERT_TRUE(postest::izmijeniDjelatnikaURegistru(b.djelatnikIvo, {{"OIB", "94577403194"}}));
        ASSERT_FALSE(postest::djelatnikIzRegistra({{"Ime", "Eva"},
                                                   {"Naziv", "Eva"},
                                                   {"Identifikator", "33"},
                                                   {"OIB", "69435151530"},
                                                   {"Oznaka", "EVA"},
                                                   {"NijeAktivan", 1}})
                         .isEmpty());
        // The home currency: the shipped euro and its period.
        valuta = postest::domacaValuta(c);
        hrana = grupa("Hrana", "01", "H");
        pica = grupa("Pića", "02", "P");
        ostalo = grupa("Ostalo", "03", "");
        prazna = grupa("Prazna", "04", "X");
        // The kitchen's printer, the only one: the administrator has removed the others in the
        // printers' register and added it there. The cards are the shipped ones.
        postest::ukloniPrintere();
        printer =
            "{" +
            postest::spremiURegistarPOS("TfrmPOSPrinteri", {{"Oznaka", 2}, {"Naziv", "Kuhinja"}}).toUpper() +
            "}";
        kava = roba("Kava", "101", pica, 2.00, 2.00);
        sok = roba("Sok", "102", pica, 3.00, 3.10);
        burek = roba("Burek", "201", hrana, 4.50, 4.50, true);
        voda = roba("Voda", "103", pica, 0, 0);
        torta = roba("Torta", "T1", hrana, 5.00, 5.00);
        salata = roba("Salata", "301", ostalo, 6.00, 6.00);
        nula = roba("Nula", "401", prazna, 0, 0);
        const QString cjenik = postest::id(c, "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (Naziv, "
                                              "Vazeci, ValutaID, PoslovnaJedinicaID) VALUES "
                                              "('Cjenik šanka', 1, " +
                                                  g(valuta) + ", " + g(b.pj) + ")");
        c.Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                  "CijenaSPDV) "
                  "VALUES (" +
                  g(cjenik) + ", " + g(kava) + ", 1, 1.20, 1.50), (" + g(cjenik) + ", " + g(kava) +
                  ", 2, 1.44, 1.80)");
        for (const auto& [r, o, n] : {std::tuple{burek, "S1", "Bez luka"}, std::tuple{voda, "V1", "Hladna"},
                                      std::tuple{torta, "T", "Mala"}})
            c.Execute("INSERT INTO FakturiranjeRobaAtributi (RobaID, Oznaka, Naziv) VALUES (" + g(r) + ", '" +
                      o + "', '" + n + "')");
        c.Execute("INSERT INTO POSBlagajnaPozicije (prOznaka, stOznaka) VALUES ('Terasa', 1), ('Terasa', 2), "
                  "('Sala', 7)");

        pos::konobari::UslugeKonobara& u = pos::konobari::uslugeKonobara();
        u.ParametriVeze = [] { return testsupport::suiteParams(); };
        u.PrikaziGresku = [this](const QString& p) {
            std::lock_guard l(m);
            prikazano << p;
        };
        u.IspisiPrimljenuNarudzbu = [this](int stol, const pos::konobari::TPodaciPOSBlagajne&,
                                           std::function<void(const QString&)>) {
            std::lock_guard l(m);
            ispisaniStolovi << stol;
        };
        c.Execute("DELETE FROM POSUredjajiKonobara");
        tajna = pos::konobari::UpariUredjaj(c, "Šank 1", b.ro, b.pj, b.blagajna).toStdString();
        pokreni();
        pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    }

    void TearDown() override {
        pos::konobari::UgasiPOSHttpServer();
        // The next fixture makes the tax rates and purposes anew.
        c.Execute("UPDATE FakturiranjeRoba SET PorezNaDodanuVrijednostID = NULL");
        c.Execute("DELETE FROM POSBlagajnaZaglavljaPaymentPOS");
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaStavke");
        pos::konobari::UslugeKonobara& u = pos::konobari::uslugeKonobara();
        u.ParametriVeze = nullptr;
        u.PrikaziGresku = nullptr;
        u.IspisiPrimljenuNarudzbu = nullptr;
    }

    virtual void pokreni(pos::konobari::OpcijeKonobara o = {}) {
        pos::konobari::TPOSHttpServer([](fiskal::TPOSHttpServerParametri& p) { p.Port = 0; }, o);
        ASSERT_TRUE(pos::konobari::POSHttpServerAktivan())
            << pos::konobari::POSHttpServerGreske().toStdString();
    }

    pos::konobari::TPodaciPOSBlagajne podaci() const {
        pos::konobari::TPodaciPOSBlagajne p;
        p.NazivTabliceZaglavlja = b.t.Zaglavlja;
        p.NazivTabliceStavke = b.t.Stavke;
        p.RadnaOrganizacijaID = b.ro;
        p.PoslovnaJedinicaID = b.pj;
        p.DokumentFakturiranjaID = b.dok;
        p.PosBlagajnaBlagajnaID = b.blagajna;
        p.SmjenaID = b.smjena;
        p.SmjenaOznaka = 1;
        p.Datum = b.datum.startOfDay();
        p.OznakaBlagajne = 3;
        return p;
    }

    // A group of the catalogue: a classifier the administrator keeps in the classifiers' register
    // (its name, mark and quick-access letter), saved there by the suite's first test and taken
    // again by the later ones, a letter belonging to one classifier.
    QString grupa(const QString& naziv, const QString& oznaka, const QString& brzi) {
        const QString postoji =
            c.ExecuteScalar("SELECT ID::text FROM FakturiranjeKlasifikatori WHERE Naziv = " +
                            rtl::QuotedStr(naziv) + " AND Oznaka = " + rtl::QuotedStr(oznaka))
                .toString();
        if (!postoji.isEmpty())
            return "{" + postoji.toUpper() + "}";
        testsupport::ScriptedDialogs poruke;
        framework::ShellHooks& h = framework::shellHooks();
        ado::TADOConnection* prije = h.connMain;
        h.connMain = &testsupport::vlasnikVeze(c);
        QString id;
        {
            masterdata::TfrmSifarnik f(nullptr, "Prodaja",
                                       *masterdata::NadjiSifarnik("TfrmFakturiranjeKlasifikatori"));
            f.RunCreate();
            f.dbnCommand->Button(framework::nbInsert)->click();
            if (f.qMain->State() == ado::dsInsert) {
                framework::Guard([&] {
                    f.qMain->FieldByName("Naziv").SetValue(naziv);
                    f.qMain->FieldByName("Oznaka").SetValue(oznaka);
                    if (!brzi.isEmpty())
                        f.qMain->FieldByName("BrziPristup").SetValue(brzi);
                });
                f.dbnPC->Button(framework::nbPost)->click();
            }
            if (f.qMain->State() == ado::dsBrowse)
                id = "{" + f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toUpper() + "}";
            else
                ADD_FAILURE() << naziv.toStdString() << " not saved: " << poruke.lastText().toStdString();
        }
        h.connMain = prije;
        return id;
    }

    QString roba(const QString& naziv, const QString& oznaka, const QString& grupa, double cijena,
                 double euro, bool kuhinja = false) {
        return postest::id(
            c, QString(
                   "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KlasifikatorID, CijenaSPDV, CijenaSPDVEuro, "
                   "CijenaEuro, NarudzbaProizvodnji, POSPrinterNarudzbeKuhinjiID, PorezNaDodanuVrijednostID) "
                   "VALUES ('%1', '%2', %3, %4, %5, %6, %7, %8, %9)")
                   .arg(naziv, oznaka, g(grupa))
                   .arg(cijena)
                   .arg(euro)
                   .arg(euro / 1.25)
                   .arg(kuhinja ? 1 : 0)
                   .arg(kuhinja ? g(printer) : QString("NULL"), g(b.pdv[25])));
    }

    // A client of the paired device with the waiter signed in on it (none: no waiter header).
    httplib::Client klijent(const std::string& identifikator = "11") const {
        httplib::Client k("127.0.0.1", pos::konobari::POSHttpServerPort());
        k.set_read_timeout(30);
        httplib::Headers h{{"Authorization", "Bearer " + tajna}};
        if (!identifikator.empty())
            h.emplace("X-Konobar", identifikator);
        k.set_default_headers(h);
        return k;
    }

    // The answer of a request as JSON (the status must be 200).
    Json get(const std::string& putanja) {
        auto r = klijent().Get(putanja);
        EXPECT_TRUE(r) << putanja;
        if (!r)
            return Json();
        EXPECT_EQ(r->status, 200) << putanja;
        return Json::parse(r->body);
    }
    Json post(const std::string& putanja, const Json& tijelo) {
        auto r = klijent().Post(putanja, tijelo.dump(), "application/json");
        EXPECT_TRUE(r) << putanja;
        if (!r)
            return Json();
        EXPECT_EQ(r->status, 200) << putanja << " " << r->body;
        return Json::parse(r->body);
    }

    QVariant skalar(const QString& sql) { return c.ExecuteScalar(sql); }
};

} // namespace konobaritest
