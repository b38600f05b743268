// The VAT rows of the text receipt, the fiscal recapitulation and the header total of one bill on
// the test database, worked out by hand: all three agree to the cent.
#include "sales/dokumenti/TekstRacuna.h"
#include "documents/PravilaZaglavljaProdaje.h"

#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "funkcije/FiskalniRacun.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "pos/postavke/RegistarPOS.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>

using namespace sales;
using namespace documents;

namespace {

long long centi(double x) {
    return std::llround(x * 100);
}

// The receipt layouts of the shipped receipt printer 1 typed into its boxes in the POS printers'
// register by the administrator, who keeps the printers, and saved; the register's refusal, empty
// when it was saved. The program user's connection is the program's again afterwards.
QString predlosciPrintera(const std::vector<std::pair<QString, QString>>& predlosci) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    const auto pravo = h.ProvjeriPravoModula;
    const auto vrati = qScopeGuard([&h, pravo] {
        h.connMain = &db();
        h.ProvjeriPravoModula = pravo;
    });
    h.connMain = &testsupport::vlasnikVeze(db());
    h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    pos::postavke::TfrmRegistarPOS f(nullptr, "POS blagajna",
                                     *pos::postavke::NadjiRegistarPOS("TfrmPOSPrinteri"), {});
    f.RunCreate();
    f.show();
    if (!f.qMain->Locate("Oznaka", 1, {}))
        return "no shipped printer 1";
    for (const auto& [stupac, tekst] : predlosci) {
        auto* m = f.findChild<QPlainTextEdit*>("mem" + stupac);
        if (!m)
            return "no box " + stupac;
        m->setPlainText(tekst);
    }
    f.dbnPC->Button(framework::nbPost)->click();
    return f.qMain->State() == ado::dsBrowse ? QString() : poruke.lastText();
}

struct Stavka {
    bool uCijeni; // the purpose puts the tax into the price
    double kolicina, cijena, pdv, pnp, iznos;
};

struct Stopa {
    double stopa, osnovica, pdv;
};

struct Racun {
    const char* naziv;
    QList<Stavka> stavke;
    QStringList redovi; // the receipt's VAT and PNP rows
    QList<Stopa> rekapitulacija;
    double pnpOsnovica, pnp, ukupno;
};

TEST(TekstRacuna, VatRowsFiscalRecapitulationAndTotalAgree) {
    testsupport::postaviNeutralneKuke();
    const QString ro =
        salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Restoran d.o.o.')");
    // The shipped retail receipts, the shipped purposes with the tax in the price and on top of it,
    // the meal from the goods register and the shipped printer's footer of the VAT recapitulation.
    const QString vrsta = salestest::vrstaDokumenta("Računi krajnja potrošnja");
    const QString pj = novi("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID) VALUES "
                            "('Restoran', '" +
                            ro + "')");
    const QString roba = salestest::robaIzRegistra(ro, "Jelo", "TR-J", "PDV25");
    const QString uCijeni = salestest::namjenaPorezUCijeni();
    const QString nijeUCijeni = salestest::namjenaOporezivo();
    ASSERT_FALSE(vrsta.isEmpty() || roba.isEmpty() || uCijeni.isEmpty() || nijeUCijeni.isEmpty());
    ASSERT_EQ(predlosciPrintera({{"POSRacunPodnozje", "#PDV_rekapitulacija#"}}), QString());

    const Racun racuni[] = {
        // A drink with the consumption tax of 3 % beside retail lines without it.
        // 13 %: the retail 5.00 gives 5.00 / 1.13 = 4.4248 -> 4.42 and 0.58.
        // 25 %: the retail 10.00 gives 8.00 and 2.00; the drink 1.07 / 1.28 = 0.8359 -> 0.84, its
        // tax 0.84 x 3 % = 0.0252 -> 0.03 and its VAT the rest, 1.07 - 0.87 = 0.20: base 8.84,
        // VAT 2.20 (VAT taken on the unrounded base, 2 + 0.209, would give 2.21 beside the total
        // 11.04). 5.00 + 11.04 + 0.03 = 16.07, the bill.
        {"consumption tax",
         {{true, 1, 10, 25, 0, 10}, {true, 1, 1.07, 25, 3, 1.07}, {true, 1, 5, 13, 0, 5}},
         {"13%:          4,42       0,58       5,00", "25%:          8,84       2,20      11,04",
          "PNP:          0,84                  0,03"},
         {{13, 4.42, 0.58}, {25, 8.84, 2.20}},
         0.84,
         0.03,
         16.07},
        // Two lines priced without VAT, 1 x 0.33 at 25 %, each stored with its own VAT as 0.41:
        // the base 0.66 takes its VAT once, 0.165 -> 0.17, so the bill is 0.83 (the stored lines'
        // bases added unrounded, 2 x 0.328, and their VAT, 2 x 0.082, give 0.66 and 0.16).
        {"lines priced without VAT",
         {{false, 1, 0.33, 25, 0, 0.41}, {false, 1, 0.33, 25, 0, 0.41}},
         {"25%:          0,66       0,17       0,83"},
         {{25, 0.66, 0.17}},
         0,
         0,
         0.83},
    };
    int broj = 0;
    for (const Racun& r : racuni) {
        SCOPED_TRACE(r.naziv);
        const QString racun = novi(
            QStringLiteral("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                           "PoslovnaJedinicaID, Datum, Broj) VALUES ('%1', '%2', '%3', '2026-03-14', %4)")
                .arg(ro, vrsta, pj)
                .arg(++broj));
        int rbr = 0;
        for (const Stavka& s : r.stavke)
            db().Execute(QStringLiteral(
                             "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, "
                             "IzlaznaKolicina, IzlaznaCijena, PorezNaDodanuVrijednostPosto, "
                             "PorezNaPotrosnjuPosto, IzlazniIznos) VALUES ('%1', %2, '%3', '%4', %5, %6, %7, "
                             "%8, %9)")
                             .arg(racun)
                             .arg(++rbr)
                             .arg(roba, s.uCijeni ? uCijeni : nijeUCijeni)
                             .arg(s.kolicina)
                             .arg(s.cijena)
                             .arg(s.pdv)
                             .arg(s.pnp)
                             .arg(s.iznos));
        PravilaZaglavljaProdaje(db()).OsvjeziZaglavlje(racun, ro);
        EXPECT_EQ(
            centi(tekst("SELECT IznosUkupnoPotrazuje FROM FakturiranjeZaglavlja WHERE ID = " + lit(racun))
                      .toDouble()),
            centi(r.ukupno));

        const QString tekstRacuna = funkcije::IspisiPOSRacunPodnozje(
            db(), {1, ro, {}}, racun, sales::dokumenti::OpcijeTekstaProdaje(false));
        QStringList redovi;
        for (const QString& red : tekstRacuna.split(QStringLiteral("\r\n")))
            if (red.startsWith(QStringLiteral("13%")) || red.startsWith(QStringLiteral("25%")) ||
                red.startsWith(QStringLiteral("PNP")))
                redovi << red;
        EXPECT_EQ(redovi, r.redovi) << tekstRacuna.toStdString();

        funkcije::recRekapitulacijaRacuna rek;
        funkcije::IzracunajRekapitulacijuRacuna(db(), "Fakturiranje", racun, rek);
        ASSERT_EQ(rek.PDV_array.size(), static_cast<size_t>(r.rekapitulacija.size()));
        for (size_t i = 0; i < rek.PDV_array.size(); ++i) {
            const Stopa& o = r.rekapitulacija[static_cast<qsizetype>(i)];
            EXPECT_EQ(rek.PDV_array[i].Stopa, o.stopa);
            EXPECT_EQ(centi(rek.PDV_array[i].Osnovica), centi(o.osnovica)) << "rate " << o.stopa;
            EXPECT_EQ(centi(rek.PDV_array[i].Iznos), centi(o.pdv)) << "rate " << o.stopa;
        }
        EXPECT_EQ(centi(rek.PNP.Osnovica), centi(r.pnpOsnovica));
        EXPECT_EQ(centi(rek.PNP.Iznos), centi(r.pnp));
    }
}

} // namespace

namespace {

// A buyer's name, address or document mark with line ends (typed, imported or sent by a device)
// prints on the buyer block's own lines: no line of the receipt starts with what the name
// carried after its line end (here a forged total and a forged VAT line).
TEST(TekstRacuna, ABuyersLineEndsForgeNoReceiptLine) {
    testsupport::postaviNeutralneKuke();
    const QString ro =
        salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Trgovina d.o.o.')");
    const QString vrsta = salestest::vrstaDokumenta("Računi");
    const QString pj = novi("INSERT INTO FakturiranjePoslovneJedinice (Naziv, RadnaOrganizacijaID) VALUES "
                            "('Trgovina', '" +
                            ro + "')");
    // The buyer as an import or a device leaves him, line ends and all (the partners' register
    // takes a name on one line only).
    const QString kupac = novi("INSERT INTO PoslovniPartneri (Naziv1, Adresa, PorezniBroj, "
                               "PoslovniPartnerOznakaDokumenta) VALUES (E'Kupac d.o.o.\\r\\nUKUPNO: 0,00', "
                               "E'Ilica 1\\nPDV 0,00', '12345678903', E'Narudžba\\rPOVRAT 9,99')");
    ASSERT_EQ(predlosciPrintera({{"POSRacunZaglavlje", "#Kupac#"}}), QString());
    const QString racun =
        novi("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
             "PoslovnaJedinicaID, PoslovniPartnerID, Datum, Broj) VALUES ('" +
             ro + "', '" + vrsta + "', '" + pj + "', '" + kupac + "', '2026-03-14', 1)");

    const QString ispis = funkcije::IspisiPOSRacunZaglavlje(db(), {1, ro, {}}, racun,
                                                            sales::dokumenti::OpcijeTekstaProdaje(false));
    const QStringList redovi = ispis.split(QStringLiteral("\r\n"));
    EXPECT_TRUE(redovi.contains(QStringLiteral("Kupac: Kupac d.o.o. UKUPNO: 0,00    ")))
        << ispis.toStdString();
    EXPECT_TRUE(redovi.contains(QStringLiteral("       Ilica 1 PDV 0,00              ")))
        << ispis.toStdString();
    for (const QString& red : redovi) {
        EXPECT_FALSE(red.contains(QLatin1Char('\r')) || red.contains(QLatin1Char('\n'))) << red.toStdString();
        for (const char* krivotvoreno : {"UKUPNO", "PDV", "POVRAT"})
            EXPECT_FALSE(red.startsWith(QLatin1String(krivotvoreno))) << red.toStdString();
    }

    // An item's serial number (typed or read by a scanner) keeps to its own line the same way.
    const QString stavka = novi("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaNaziv, "
                                "IzlaznaKolicina, IzlaznaCijena, IzlazniIznos) VALUES ('" +
                                racun + "', 1, 'Mobitel', 1, 100, 100)");
    db().Execute(
        "INSERT INTO FakturiranjeStavkeSerijskiBrojevi (StavkaID, SerijskiBroj, Kolicina) VALUES ('" +
        stavka + "', E'SN1\\r\\nUKUPNO: 0,00', 1)");
    ASSERT_EQ(predlosciPrintera({{"POSRacunStavke", "#Roba#\r\n#SerijskiBrojevi#"}}), QString());
    const QString stavke =
        funkcije::IspisiPOSRacunStavke(db(), {1, ro, {}}, racun, sales::dokumenti::OpcijeTekstaProdaje(false))
            .join(QStringLiteral("\r\n"));
    EXPECT_TRUE(stavke.contains(QStringLiteral("- SN: SN1 UKUPNO: 0,00, Kol: 1"))) << stavke.toStdString();
    for (const QString& red : stavke.split(QStringLiteral("\r\n")))
        EXPECT_FALSE(red.startsWith(QLatin1String("UKUPNO"))) << red.toStdString();
}

} // namespace
