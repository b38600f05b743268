// The recalculation after a price correction on the test database: the output items of open
// documents re-priced from the contract or sales price list with the discount by its rule, the
// input items' selling prices and margin, the rows left alone (posted to the ledger, closed,
// other classes, goods without a list price), the controls that stop before anything is written,
// and one run over a thousand documents. Expected values are worked by hand in the comments.
#include "sales/dokumenti/PreracunZbogKorekcije.h"

#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace sales;

namespace {

class Preracun : public ::testing::Test {
protected:
    QString ro, pj, partner, drugi, racuni, prijemni, nabava, racun, primka, narudzba, namjena, pdv, vijak,
        matica, samoMaticna, eur;

    // A shipped class of document kinds by its name.
    static QString klasa(const char* naziv) {
        return salestest::isporuceniRed(QStringLiteral("FakturiranjeKlaseDokumenata"),
                                        "Naziv = " + lit(QString::fromUtf8(naziv)));
    }

    void SetUp() override {
        // The clerk who recalculates has the general right the recalculation asks.
        testsupport::dajOpcePravo("RobnoOmoguciPreracunZbogKorekcije");
        // He works on the sales and stock documents it recalculates: the sales module's "Izmjena".
        testsupport::dajPravoModula("Prodaja", "Izmjena");
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeFinancijsko; DELETE FROM FakturiranjeStavke; DELETE FROM "
            "FakturiranjeZaglavlja; DELETE FROM "
            "FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeUgovorniCjenikZaglavlja; DELETE "
            "FROM PoslovniPartneriUvjetiProdaje");
        // The closed and processed statuses, the classes, kinds, purpose and rate as a new installation
        // ships them.
        for (const char* oznaka : {"Z", "O"})
            salestest::isporuceniRed(QStringLiteral("StatusiKnjizenja"),
                                     "Oznaka = " + lit(QString::fromLatin1(oznaka)));
        eur = salestest::euro();
        ro = salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Dućan d.o.o.')");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, PoCijeniSaPDVom) "
                  "VALUES (" +
                  lit(ro) + ", 'Dućan', 0)");
        partner = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Ugovorni kupac')");
        drugi = novi("INSERT INTO PoslovniPartneri (Naziv1) VALUES ('Kupac s popustom')");
        racuni = klasa("Računi");
        prijemni = klasa("Prijemni list");
        nabava = klasa("Narudžbenice dobavljaču");
        racun = salestest::vrstaDokumenta(QStringLiteral("Računi"));
        primka = salestest::vrstaDokumenta(QStringLiteral("Prijemni listovi"));
        // A kind of another class, neither sales nor receipt.
        narudzba = salestest::vrstaDokumenta(QStringLiteral("Narudžbenica dobavljaču"));
        namjena = salestest::namjenaOporezivo();
        pdv = salestest::pdv(QStringLiteral("PDV25"));
        ASSERT_FALSE(pdv.isEmpty());
        vijak = novi("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Vijak', " +
                     lit(pdv) + ")");
        matica = novi("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Matica', " +
                      lit(pdv) + ")");
        samoMaticna =
            novi("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Podloška', " +
                 lit(pdv) + ")");
        // The unit's valid sales list: Vijak 12.50 with VAT, rebate 10 %; Matica 2.50, no rebate.
        const QString prodajni = novi("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                      "PoslovnaJedinicaID, ValutaID, Vazeci) VALUES (" +
                                      lit(ro) + ", " + lit(pj) + ", " + lit(eur) + ", 1)");
        db().Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoProdajniCjenikID = " + lit(prodajni) +
                     " WHERE ID = " + lit(pj));
        db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV, "
                     "Rabat) VALUES (" +
                     lit(prodajni) + ", " + lit(vijak) + ", 1, 9, 11.25, 0), (" + lit(prodajni) + ", " +
                     lit(vijak) + ", 2, 10, 12.50, 10), (" + lit(prodajni) + ", " + lit(matica) +
                     ", 1, 2, 2.50, 0)");
        // The contract list of the first partner: Vijak 10.00 with VAT, rebate 5 %.
        const QString ugovorni =
            novi("INSERT INTO FakturiranjeUgovorniCjenikZaglavlja (RadnaOrganizacijaID, "
                 "PoslovnaJedinicaID, PoslovniPartnerID, ValutaID, Vazeci) VALUES (" +
                 lit(ro) + ", " + lit(pj) + ", " + lit(partner) + ", " + lit(eur) + ", 1)");
        db().Execute("INSERT INTO FakturiranjeUgovorniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                     "CijenaSPDV, Rabat) VALUES (" +
                     lit(ugovorni) + ", " + lit(vijak) + ", 1, 8, 10, 5)");
        // The second partner's rebate group gives 20 % beside an item.
        const QString skupina = novi("INSERT INTO FakturiranjeRabatneSkupineZaglavlja (Naziv) VALUES ('B')");
        db().Execute(
            "INSERT INTO FakturiranjeRabatneSkupineStavke (ZaglavljeID, OdDatuma, PopustUzStavku) VALUES (" +
            lit(skupina) + ", '2020-01-01', 20)");
        db().Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (PoslovniPartnerID, OdDatuma, "
                     "RabatnaSkupinaID) VALUES (" +
                     lit(drugi) + ", '2020-01-01', " + lit(skupina) + ")");
    }

    // A header of the kind, each with its own number, with one item: 2 pieces (input: 4) of the
    // goods at 8.00 net.
    int broj = 0;
    QString dokument(const QString& dok, const QString& kupac, const QString& roba,
                     const QString& status = {}) {
        const QString z =
            novi("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                 "DokumentFakturiranjaID, Datum, "
                 "Broj, PoslovniPartnerID, StatusKnjizenjaID) VALUES (" +
                 lit(ro) + ", " + lit(pj) + ", " + lit(dok) + ", '2026-03-05', " + QString::number(++broj) +
                 ", " + lit(kupac) + ", (SELECT ID FROM StatusiKnjizenja WHERE Oznaka = " +
                 (status.isEmpty() ? QString("NULL") : "'" + status + "'") + "))");
        testsupport::vlasnikVeze(db()).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlaznaKolicina, "
            "IzlaznaCijena, IzlazniRabatPosto, PorezNaDodanuVrijednostPosto, IzlazniIznos, UlaznaKolicina, "
            "UlaznaNabavnaCijenaIznos) VALUES (" +
            lit(z) + ", 1, " + lit(roba) + ", " + lit(namjena) + ", 2, 8, 0, 25, 20, 4, 30)");
        return z;
    }
    // Price, discount %, discount per unit, discount amount and amount, 4 decimals each ("-" for none).
    QString stavka(const QString& z) {
        QStringList polja;
        for (const char* c : {"IzlaznaCijena", "IzlazniRabatPosto", "IzlazniRabatCijena", "IzlazniRabatIznos",
                              "IzlazniIznos"})
            polja << QString("ISNULL(CAST(round(CAST(%1 AS numeric), 4) AS text), '-')").arg(c);
        return tekst("SELECT " + polja.join(" || ' ' || ") +
                     " FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(z));
    }
    // A clerk who may only open and look at sales, with the recalculation's general right, over
    // his own login.
    static QString prijavaReferenta() {
        return "preracun_" + QString::number(QCoreApplication::applicationPid());
    }
    std::unique_ptr<ado::TADOConnection> referentKojiSamoGleda() {
        const QString login = prijavaReferenta();
        auto referent = testsupport::vezaNovogKorisnika(login, "Preracun-Lozinka-1");
        testsupport::dajPravoModulaKorisniku(login, "Prodaja", "Pristup");
        testsupport::dajPravoModulaKorisniku(login, "Prodaja", "Pregled");
        ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
        const QString uid = tekst("SELECT uid FROM sysusers WHERE login = " + lit(login));
        vlasnik.Execute("INSERT INTO Prava (ID, UserID, UserNAME) VALUES (gen_random_uuid(), " + uid + ", " +
                        lit(login) + ")");
        vlasnik.Execute("SELECT PostaviPravoKorisnika(" + uid +
                        ", 'RobnoOmoguciPreracunZbogKorekcije', true)");
        return referent;
    }
    sales::dokumenti::ParametriPreracuna filter() const {
        sales::dokumenti::ParametriPreracuna p;
        p.cijeneIzCjenika = true;
        p.odDatuma = QDate(2026, 3, 1);
        p.doDatuma = QDate(2026, 3, 31);
        return p;
    }
};

TEST_F(Preracun, OutputItemsTakeTheListPriceAndTheDiscountByItsRule) {
    struct Slucaj {
        const char* naziv;
        QString z;
        QString ocekivano; // price, discount %, discount per unit, discount amount, amount
    };
    const QList<Slucaj> slucajevi{
        // Contract list 10.00 / 1.25 = 8 net, its own 5 %: 2 × 1.25 × 8 × 0.95 = 19.00.
        {"contract price", dokument(racun, partner, vijak), "8.0000 5.0000 0.4000 0.8000 19.0000"},
        // Sales list 12.50 / 1.25 = 10; no contract rebate, so the rebate group's 20 %: 2 × 12.5 × 0.8.
        {"sales list with the item discount", dokument(racun, drugi, vijak, "O"),
         "10.0000 20.0000 2.0000 4.0000 20.0000"},
        // Matica 2.50 / 1.25 = 2 with the sales list's 0 %.
        {"sales list", dokument(racun, partner, matica), "2.0000 0.0000 0.0000 0.0000 5.0000"},
        // Left alone: closed, another class, goods without a list price.
        {"closed", dokument(racun, partner, vijak, "Z"), "8.0000 0.0000 - - 20.0000"},
        {"another class", dokument(narudzba, partner, vijak), "8.0000 0.0000 - - 20.0000"},
        {"master data only", dokument(racun, partner, samoMaticna), "8.0000 0.0000 - - 20.0000"}};
    // Posted to the ledger: never changed.
    const QString proknjizen = dokument(racun, partner, vijak);
    db().Execute("INSERT INTO FakturiranjeFinancijsko (FakturiranjeZaglavljeID) VALUES (" + lit(proknjizen) +
                 ")");

    const sales::dokumenti::RezultatPreracuna r =
        sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(filter());
    EXPECT_TRUE(r.imaStavaka);
    EXPECT_TRUE(r.kontrola.isEmpty());
    EXPECT_EQ(r.promijenjeno, 3);
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        EXPECT_EQ(stavka(s.z), s.ocekivano);
    }
    EXPECT_EQ(tekst("SELECT IzlazniIznos FROM FakturiranjeStavke WHERE ZaglavljeID = " + lit(proknjizen)),
              "20.0000");

    // One document by its ID; a filter without items answers false.
    sales::dokumenti::ParametriPreracuna p;
    p.zaglavljeID = proknjizen;
    EXPECT_FALSE(sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(p).imaStavaka);
    p = filter();
    p.odDatuma = p.doDatuma = QDate(2026, 4, 1);
    EXPECT_FALSE(sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(p).imaStavaka);
}

TEST_F(Preracun, InputItemsGetSellingPricesAndMargin) {
    const QString z = dokument(primka, partner, matica);
    sales::dokumenti::ParametriPreracuna p = filter();
    p.ulazni = true;
    p.odabir = "ulazni";
    const sales::dokumenti::RezultatPreracuna r = sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(p);
    EXPECT_EQ(r.promijenjeno, 1);
    // Matica: 2.50 / 1.25 = 2, sales list rebate 0: net 2, 4 pieces 8; with VAT 2.50 and 10;
    // margin 8 - 30 = -22, per piece -5.5, (8 / 30 - 1) × 100 = -73.3333 %.
    EXPECT_EQ(
        tekst(
            "SELECT ProdajnaCijenaBezPDVa || ' ' || ProdajniIznosBezPDVa || ' ' || ProdajnaCijenaSPDVom || ' "
            "' "
            "|| ProdajniIznosSPDVom || ' ' || RUCIznos || ' ' || RUCCijena || ' ' || round(CAST(RUCPosto AS "
            "numeric), 4) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
            lit(z)),
        "2.0000 8.0000 2.5000 10.0000 -22.0000 -5.5000 -73.3333");
}

// A clerk who may only open and look at sales, with the recalculation's general right, runs it
// from the sales screens: the database lets him write the selected documents' prices, as they
// come out for the clerk with sales' "Izmjena" (the hand-worked values above), and stamps each
// line he changed with his login.
TEST_F(Preracun, AClerkWhoOnlyLooksAtSalesRecalculatesWithHisGeneralRight) {
    const QString login = prijavaReferenta();
    auto referent = referentKojiSamoGleda();
    const QString ugovorni = dokument(racun, partner, vijak);
    const QString obradjen = dokument(racun, drugi, vijak, "O");
    const QString zakljucen = dokument(racun, partner, vijak, "Z");
    const QString ulazni = dokument(primka, partner, matica);
    // His login cannot write the lines by himself.
    EXPECT_THROW(referent->Execute("UPDATE FakturiranjeStavke SET IzlaznaCijena = 8 WHERE ZaglavljeID = " +
                                   lit(ugovorni)),
                 ado::EDatabaseError);

    const sales::dokumenti::RezultatPreracuna r =
        sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(filter());
    EXPECT_TRUE(r.kontrola.isEmpty());
    // The contract invoice, the processed one and the receipt's input line; the closed one stays.
    EXPECT_EQ(r.promijenjeno, 3);
    EXPECT_EQ(stavka(ugovorni), "8.0000 5.0000 0.4000 0.8000 19.0000");
    EXPECT_EQ(stavka(obradjen), "10.0000 20.0000 2.0000 4.0000 20.0000");
    EXPECT_EQ(stavka(zakljucen), "8.0000 0.0000 - - 20.0000");
    sales::dokumenti::ParametriPreracuna p = filter();
    p.ulazni = true;
    p.odabir = "ulazni";
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(
        tekst("SELECT ProdajnaCijenaBezPDVa || ' ' || ProdajniIznosBezPDVa || ' ' || ProdajnaCijenaSPDVom "
              "|| ' ' || ProdajniIznosSPDVom || ' ' || RUCIznos || ' ' || RUCCijena || ' ' || "
              "round(CAST(RUCPosto AS numeric), 4) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
              lit(ulazni)),
        "2.0000 8.0000 2.5000 10.0000 -22.0000 -5.5000 -73.3333");
    EXPECT_EQ(
        tekst("SELECT string_agg(coalesce(s.UpdateUser::text, '-'), ' ' ORDER BY z.Broj) FROM "
              "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID WHERE z.ID IN (" +
              lit(ugovorni) + ", " + lit(obradjen) + ", " + lit(ulazni) + ")"),
        login + " " + login + " " + login);
}

// The same clerk's run over a large receipt is not refused for the margin's rounding: 20000
// pieces of Matica bought for 30002.00 sell at 2.00 net (2.50 with VAT), 40000.00 and 50000.00;
// the margin 40000 - 30002 = 9998.00, 0.4999 a piece, (40000 / 30002 - 1) × 100 = 33.32444…,
// stored as 33.3244, which is 0.0135 short of the margin on that purchase amount.
TEST_F(Preracun, TheViewOnlyClerksRunOverALargeReceiptKeepsItsRoundedMarginPerCent) {
    auto referent = referentKojiSamoGleda();
    const QString ulazni = dokument(primka, partner, matica);
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeStavke SET UlaznaKolicina = 20000, UlaznaNabavnaCijenaIznos = 30002 WHERE "
        "ZaglavljeID = " +
        lit(ulazni));
    sales::dokumenti::ParametriPreracuna p = filter();
    p.ulazni = true;
    p.odabir = "ulazni";
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(
        tekst("SELECT ProdajnaCijenaBezPDVa || ' ' || ProdajniIznosBezPDVa || ' ' || ProdajnaCijenaSPDVom "
              "|| ' ' || ProdajniIznosSPDVom || ' ' || RUCIznos || ' ' || RUCCijena || ' ' || "
              "round(CAST(RUCPosto AS numeric), 4) || ' ' || UpdateUser FROM FakturiranjeStavke WHERE "
              "ZaglavljeID = " +
              lit(ulazni)),
        "2.0000 40000.0000 2.5000 50000.0000 9998.0000 0.4999 33.3244 " + prijavaReferenta());
}

// The window's one class "Inventura" takes its documents as input ones, whatever the selection of
// input or output documents says: the view-only clerk's run over a stock-taking document of a
// kind not marked as input, with the window's default output selection, writes the selling
// prices and margin the clerk with "Izmjena" gets. Matica from the sales list: 2.50 / 1.25 = 2.00
// net, 4 pieces 8.00, with VAT 2.50 and 10.00; margin 8 - 30 = -22.00, -5.50 a piece,
// (8 / 30 - 1) × 100 = -73.3333 %.
TEST_F(Preracun, TheViewOnlyClerkRecalculatesAStockTakingOfTheOneClassChosen) {
    auto referent = referentKojiSamoGleda();
    // The shipped stock-taking kind, not marked as input.
    const QString inventure = klasa("Inventura");
    const QString inventura = salestest::vrstaDokumenta(QStringLiteral("Inventura"));
    ASSERT_EQ(tekst("SELECT ISNULL(Ulazni, 0) FROM FakturiranjeDokumenti WHERE ID = " + lit(inventura)), "0");
    const QString z = dokument(inventura, partner, matica);
    sales::dokumenti::ParametriPreracuna p = filter();
    p.klasaID = inventure;
    p.klasa = "Inventura";
    p.odabir = "izlazni";
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(
        tekst("SELECT ProdajnaCijenaBezPDVa || ' ' || ProdajniIznosBezPDVa || ' ' || ProdajnaCijenaSPDVom "
              "|| ' ' || ProdajniIznosSPDVom || ' ' || RUCIznos || ' ' || RUCCijena || ' ' || "
              "round(CAST(RUCPosto AS numeric), 4) || ' ' || UpdateUser FROM FakturiranjeStavke WHERE "
              "ZaglavljeID = " +
              lit(z)),
        "2.0000 8.0000 2.5000 10.0000 -22.0000 -5.5000 -73.3333 " + prijavaReferenta());
}

// The view-only clerk's runs with the window's other options pass the database as they come out:
//  - "Sva komisiona skladišta": the main web warehouse's sales list, Vijak 15.00 with VAT: 12.00
//    net; the second buyer's rebate group gives 20 % beside it: 2.40 a piece, 4.80 for two,
//    2 × 1.25 × 12 × 0.8 = 24.00;
//  - no list price, in a unit that keeps prices with tax: the net price the amount gives, 25.00
//    for two: 12.50 / 1.25 = 10.00, the rest as it was;
//  - a production receipt priced by the plan (the unit's planned list is the contract list:
//    8 less 5 % = 7.60): 4 × 7.60 = 30.40 purchase; the contract list's 8.00 net less its 5 %
//    sells at 7.60, 30.40 for four, with VAT 9.50 and 38.00; margin 30.40 - 30.40 = 0.
TEST_F(Preracun, TheViewOnlyClerksRunsWithTheWindowsOtherOptionsPass) {
    auto referent = referentKojiSamoGleda();
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    const QString web = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                             "PoCijeniSaPDVom, WebGlavnoSkladiste) VALUES (" +
                             lit(ro) + ", 'Web skladište', 0, 1)");
    const QString webCjenik = novi("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, "
                                   "PoslovnaJedinicaID, ValutaID, Vazeci) VALUES (" +
                                   lit(ro) + ", " + lit(web) + ", " + lit(eur) + ", 1)");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                 "CijenaSPDV, Rabat) VALUES (" +
                 lit(webCjenik) + ", " + lit(vijak) + ", 1, 12, 15, 0)");
    const QString komisija = dokument(racun, drugi, vijak);
    sales::dokumenti::ParametriPreracuna p;
    p.zaglavljeID = komisija;
    p.cijeneIzCjenika = true;
    p.svaKomisionaSkladista = true;
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(stavka(komisija), "12.0000 20.0000 2.4000 4.8000 24.0000");

    const QString bezCjenika = dokument(racun, partner, vijak);
    vlasnik.Execute("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = 1 WHERE ID = " + lit(pj));
    vlasnik.Execute("UPDATE FakturiranjeStavke SET IzlazniIznos = 25 WHERE ZaglavljeID = " + lit(bezCjenika));
    p = {};
    p.zaglavljeID = bezCjenika;
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(stavka(bezCjenika), "10.0000 0.0000 - - 25.0000");
    vlasnik.Execute("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = 0 WHERE ID = " + lit(pj));

    // No installation ships a kind of the production receipts' class: the clerk who keeps the
    // registers adds one priced at the plan in the document kinds' register.
    testsupport::dajPravoModula("Prodaja", "Dodavanje");
    const QString proizvodnja = klasa("Primke proizvodnje");
    const QString planska = salestest::novaVrstaDokumenta(
        QStringLiteral("Primka proizvodnje"), {{QStringLiteral("KlasaID"), proizvodnja},
                                               {QStringLiteral("Ulazni"), 1},
                                               {QStringLiteral("NabavnaCijenaDokumentaJePlanskaCijena"), 1}});
    ASSERT_FALSE(planska.isEmpty());
    vlasnik.Execute("UPDATE FakturiranjePoslovneJedinice SET RobnoPlanskiCjenikID = (SELECT ID FROM "
                    "FakturiranjeUgovorniCjenikZaglavlja WHERE PoslovniPartnerID = " +
                    lit(partner) + ") WHERE ID = " + lit(pj));
    const QString primkaProizvodnje = dokument(planska, partner, vijak);
    p = {};
    p.zaglavljeID = primkaProizvodnje;
    p.cijeneIzCjenika = true;
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(
        tekst("SELECT UlaznaCijena || ' ' || UlaznaNabavnaCijena || ' ' || UlaznaNabavnaCijenaIznos || "
              "' ' || ProdajnaCijenaBezPDVa || ' ' || ProdajniIznosBezPDVa || ' ' || ProdajnaCijenaSPDVom "
              "|| ' ' || ProdajniIznosSPDVom || ' ' || RUCIznos || ' ' || RUCCijena || ' ' || "
              "round(CAST(RUCPosto AS numeric), 4) FROM FakturiranjeStavke WHERE ZaglavljeID = " +
              lit(primkaProizvodnje)),
        "7.6000 7.6000 30.4000 7.6000 30.4000 9.5000 38.0000 0.0000 0.0000 0.0000");
}

// A receipt's line with no purchase amount: the recalculation writes it as 0 beside the selling
// prices, and the view-only clerk's run passes. Matica: 2.00 net, 8.00 for four, with VAT 2.50
// and 10.00; the margin 8 - 0 = 8.00, 2.00 a piece, 0 % of no purchase amount.
TEST_F(Preracun, TheViewOnlyClerkRecalculatesAReceiptLineWithoutItsPurchaseAmount) {
    auto referent = referentKojiSamoGleda();
    const QString z = dokument(primka, partner, matica);
    testsupport::vlasnikVeze(db()).Execute(
        "UPDATE FakturiranjeStavke SET UlaznaNabavnaCijenaIznos = NULL WHERE ZaglavljeID = " + lit(z));
    sales::dokumenti::ParametriPreracuna p;
    p.zaglavljeID = z;
    p.cijeneIzCjenika = true;
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(
        tekst("SELECT ProdajnaCijenaBezPDVa || ' ' || ProdajniIznosBezPDVa || ' ' || ProdajnaCijenaSPDVom "
              "|| ' ' || ProdajniIznosSPDVom || ' ' || UlaznaNabavnaCijenaIznos || ' ' || RUCIznos || ' ' "
              "|| RUCCijena || ' ' || round(CAST(RUCPosto AS numeric), 4) FROM FakturiranjeStavke WHERE "
              "ZaglavljeID = " +
              lit(z)),
        "2.0000 8.0000 2.5000 10.0000 0.0000 8.0000 2.0000 0.0000");
}

// In a unit that keeps prices with tax the recalculation always rounds the unit price with tax to
// cents: Zakovica at 1.01 with VAT, 0.808 net, the second buyer's group rebate of 20 % beside it:
// 0.1616 a piece, 0.3232 for two; 1.25 × 0.808 × 0.8 = 0.808, 0.81 rounded, 1.62 for two. The
// view-only clerk's run writes that; over a plain connection on the opened path he cannot write
// the unrounded 1.616.
TEST_F(Preracun, InAUnitWithPricesWithTaxTheAmountIsOfTheRoundedUnitPrice) {
    auto referent = referentKojiSamoGleda();
    ado::TADOConnection& vlasnik = testsupport::vlasnikVeze(db());
    const QString zakovica = novi("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES "
                                  "('Zakovica', " +
                                  lit(pdv) + ")");
    db().Execute("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, "
                 "CijenaSPDV, Rabat) SELECT ID, " +
                 lit(zakovica) +
                 ", 1, 0.808, 1.01, 0 FROM FakturiranjeProdajniCjenikZaglavlja WHERE "
                 "PoslovnaJedinicaID = " +
                 lit(pj));
    vlasnik.Execute("UPDATE FakturiranjePoslovneJedinice SET PoCijeniSaPDVom = 1 WHERE ID = " + lit(pj));
    const QString prvi = dokument(racun, drugi, zakovica);
    const QString drugiRacun = dokument(racun, drugi, zakovica);
    sales::dokumenti::ParametriPreracuna p;
    p.zaglavljeID = prvi;
    p.cijeneIzCjenika = true;
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(*referent).Preracunaj(p).promijenjeno, 1);
    EXPECT_EQ(stavka(prvi), "0.8080 20.0000 0.1616 0.3232 1.6200");
    QString stanje;
    referent->BeginTrans();
    try {
        referent->Execute(
            "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije'); "
            "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije', ARRAY[" +
            lit(drugiRacun) +
            "]::uuid[]); UPDATE FakturiranjeStavke SET PorezNaDodanuVrijednostID = " + lit(pdv) +
            ", IzlaznaCijena = 0.808, IzlazniRabatPosto = 20, IzlazniRabatCijena = 0.1616, "
            "IzlazniRabatIznos = 0.3232, IzlazniIznos = 1.616 WHERE ZaglavljeID = " +
            lit(drugiRacun));
    } catch (const ado::EDatabaseError& e) {
        stanje = e.sqlState();
    }
    referent->RollbackTrans();
    EXPECT_EQ(stanje.toStdString(), "42501");
    EXPECT_EQ(stavka(drugiRacun), "8.0000 0.0000 - - 20.0000");
}

// The same clerk over a plain connection, on the path the recalculation opens for its documents:
// he writes only the prices the recalculation derives from the database, never a price of his
// own that merely hangs together. The contract invoice of Vijak: 10.00 with VAT / 1.25 = 8.00 net,
// its 5 %: 0.40 a piece, 0.80 for two, 2 × 1.25 × 8 × 0.95 = 19.00. The receipt of Matica: the
// sales list's 2.50 / 1.25 = 2.00 net, 4 pieces 8.00, with VAT 2.50 and 10.00, margin 8 - 30 =
// -22.00, -5.50 a piece, (8 / 30 - 1) × 100 = -73.3333 %.
TEST_F(Preracun, TheViewOnlyClerkWritesOnTheRecalculationsPathOnlyThePricesItDerives) {
    auto referent = referentKojiSamoGleda();
    const QString ugovorni = dokument(racun, partner, vijak);
    const QString ulazni = dokument(primka, partner, matica);
    // Ten million pieces of Vijak on the contract list: 10000000 × 1.25 × 8 × 0.95 = 95000000.00,
    // the rebate 10000000 × 0.40 = 4000000.00.
    const QString velika = dokument(racun, partner, vijak);
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeStavke SET IzlaznaKolicina = 10000000, "
                                           "IzlazniIznos = 100000000 WHERE ZaglavljeID = " +
                                           lit(velika));
    const auto naPutu = [&](const QString& z, const QString& stupci) {
        return "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije'); "
               "SELECT welmo_putevi.OtvoriPut('preracun_zbog_korekcije', ARRAY[" +
               lit(z) + "]::uuid[]); UPDATE FakturiranjeStavke SET PorezNaDodanuVrijednostID = " + lit(pdv) +
               ", " + stupci + " WHERE ZaglavljeID = " + lit(z);
    };
    const QString margina = ", RUCIznos = %1, RUCCijena = %2, RUCPosto = %3";
    const struct {
        const char* sto;
        QString sql;
        const char* stanje;
    } slucajevi[] = {
        {"the contract list's price and rebate",
         naPutu(ugovorni, "IzlaznaCijena = 8, IzlazniRabatPosto = 5, IzlazniRabatCijena = 0.4, "
                          "IzlazniRabatIznos = 0.8, IzlazniIznos = 19"),
         ""},
        // The list's values with the amount a cent a piece above 19.00.
        {"the list's price with its amount a cent a piece off",
         naPutu(ugovorni, "IzlaznaCijena = 8, IzlazniRabatPosto = 5, IzlazniRabatCijena = 0.4, "
                          "IzlazniRabatIznos = 0.8, IzlazniIznos = 19.02"),
         "42501"},
        // 2 × 0.01 × 1.25 = 0.025: a price and amount that hang together, of no list.
        {"a cent a piece", naPutu(ugovorni, "IzlaznaCijena = 0.01, IzlazniIznos = 0.025"), "42501"},
        // 2 × 1.25 × 7 = 17.50.
        {"a price below the list's", naPutu(ugovorni, "IzlaznaCijena = 7, IzlazniIznos = 17.5"), "42501"},
        // The list's price without its rebate: 2 × 1.25 × 8 = 20.00.
        {"the list price without its rebate",
         naPutu(ugovorni, "IzlaznaCijena = 8, IzlazniRabatPosto = 0, IzlazniRabatCijena = 0, "
                          "IzlazniRabatIznos = 0, IzlazniIznos = 20"),
         "42501"},
        // The sales list's 12.50 / 1.25 = 10 with its 10 %: 2 × 1.25 × 10 × 0.9 = 22.50, 1.00 a
        // piece; the contract list comes first for this buyer.
        {"the sales list's price where the contract list rules",
         naPutu(ugovorni, "IzlaznaCijena = 10, IzlazniRabatPosto = 10, IzlazniRabatCijena = 1, "
                          "IzlazniRabatIznos = 2, IzlazniIznos = 22.5"),
         "42501"},
        // An invoice's line takes no selling prices of a receipt: 2 net, 4 pieces 8, with VAT 2.50.
        {"a receipt's selling prices on an invoice's line",
         naPutu(ugovorni, "ProdajnaCijenaBezPDVa = 2, ProdajniIznosBezPDVa = 8, ProdajnaCijenaSPDVom = 2.5, "
                          "ProdajniIznosSPDVom = 10"),
         "42501"},
        {"the sales list's selling prices and the margin on the receipt",
         naPutu(ulazni, "ProdajnaCijenaBezPDVa = 2, ProdajniIznosBezPDVa = 8, ProdajnaCijenaSPDVom = 2.5, "
                        "ProdajniIznosSPDVom = 10" +
                            margina.arg("-22", "-5.5", "-73.3333")),
         ""},
        // The margin a cent a piece off: -5.509 × 4 = -22.036; and off in per cent: -73.36 % of 30
        // is -22.008.
        {"the receipt's margin a piece off",
         naPutu(ulazni, "ProdajnaCijenaBezPDVa = 2, ProdajniIznosBezPDVa = 8, ProdajnaCijenaSPDVom = 2.5, "
                        "ProdajniIznosSPDVom = 10" +
                            margina.arg("-22", "-5.509", "-73.3333")),
         "42501"},
        {"the receipt's margin in per cent off",
         naPutu(ulazni, "ProdajnaCijenaBezPDVa = 2, ProdajniIznosBezPDVa = 8, ProdajnaCijenaSPDVom = 2.5, "
                        "ProdajniIznosSPDVom = 10" +
                            margina.arg("-22", "-5.5", "-73.36")),
         "42501"},
        {"the list's values on ten million pieces",
         naPutu(velika, "IzlaznaCijena = 8, IzlazniRabatPosto = 5, IzlazniRabatCijena = 0.4, "
                        "IzlazniRabatIznos = 4000000, IzlazniIznos = 95000000"),
         ""},
        {"nine cents over the list's amount of ten million pieces",
         naPutu(velika, "IzlaznaCijena = 8, IzlazniRabatPosto = 5, IzlazniRabatCijena = 0.4, "
                        "IzlazniRabatIznos = 4000000, IzlazniIznos = 95000000.09"),
         "42501"},
        // 3 net, 4 pieces 12, with VAT 3.75 and 15; margin 12 - 30 = -18, -4.5 a piece, -60 %.
        {"selling prices of his own on the receipt",
         naPutu(ulazni, "ProdajnaCijenaBezPDVa = 3, ProdajniIznosBezPDVa = 12, ProdajnaCijenaSPDVom = 3.75, "
                        "ProdajniIznosSPDVom = 15" +
                            margina.arg("-18", "-4.5", "-60")),
         "42501"},
        // The receipt's kind keeps no planned purchase price: 4 × 7.50 = 30 by a price of 7.50.
        {"a purchase price on a receipt not priced by the plan",
         naPutu(ulazni, "UlaznaCijena = 7.5, UlaznaNabavnaCijena = 7.5, UlaznaNabavnaCijenaIznos = 30"),
         "42501"},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.sto);
        referent->BeginTrans();
        QString stanje;
        try {
            referent->Execute(c.sql);
        } catch (const ado::EDatabaseError& e) {
            stanje = e.sqlState();
        }
        referent->RollbackTrans();
        EXPECT_EQ(stanje.toStdString(), c.stanje);
    }
    EXPECT_EQ(stavka(ugovorni), "8.0000 0.0000 - - 20.0000");
}

TEST_F(Preracun, AControlListsGoodsWithoutPriceAndWritesNothing) {
    const QString a = dokument(racun, partner, samoMaticna);
    const QString b = dokument(racun, drugi, vijak);
    sales::dokumenti::ParametriPreracuna p = filter();
    p.kontrolaUgovornogCjenika = true;
    const sales::dokumenti::RezultatPreracuna r = sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(p);
    EXPECT_EQ(r.kontrola, "Preračun nije moguć jer ova roba nema cijenu u ugovornom cjeniku: ");
    // The first partner has no contract price for Podloška, the second no contract list at all.
    EXPECT_EQ(r.bezCijene, (QList<QPair<QString, QString>>{{"Kupac s popustom", "Vijak"},
                                                           {"Ugovorni kupac", "Podloška"}}));
    EXPECT_EQ(r.promijenjeno, 0);
    EXPECT_EQ(stavka(b), "8.0000 0.0000 - - 20.0000");
    EXPECT_EQ(tekst("SELECT SUM(IzlazniIznos) FROM FakturiranjeStavke"), "40.0000");

    p = filter();
    p.kontrolaProdajnogCjenika = true;
    const sales::dokumenti::RezultatPreracuna r2 =
        sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(p);
    EXPECT_EQ(r2.kontrola, "Preračun nije moguć jer ova roba nema cijenu u prodajnom cjeniku: ");
    EXPECT_EQ(r2.bezCijene, (QList<QPair<QString, QString>>{{"Ugovorni kupac", "Podloška"}}));
    (void)a;
}

TEST_F(Preracun, AThousandDocumentsInOneStatement) {
    // 1,000 open invoices of the rebate-group partner, each 2 × Vijak at 8.00.
    db().Execute(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Datum, Broj, PoslovniPartnerID) SELECT " +
        lit(ro) + ", " + lit(pj) + ", " + lit(racun) + ", '2026-03-05', g, " + lit(drugi) +
        " FROM generate_series(1, 1000) g");
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlaznaKolicina, "
        "IzlaznaCijena, IzlazniRabatPosto, IzlazniIznos) SELECT ID, 1, " +
        lit(vijak) + ", " + lit(namjena) + ", 2, 8, 0, 20 FROM FakturiranjeZaglavlja");
    const sales::dokumenti::RezultatPreracuna r =
        sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(filter());
    EXPECT_EQ(r.promijenjeno, 1000);
    // Each 2 × 12.50 × 0.8 = 20.00 with the 20 % item discount: 1,000 × 20.00; discount 1,000 × 4.00.
    EXPECT_EQ(tekst("SELECT SUM(IzlazniIznos) || ' ' || SUM(IzlazniRabatIznos) || ' ' || COUNT(DISTINCT "
                    "IzlaznaCijena) FROM FakturiranjeStavke"),
              "20000.0000 4000.0000 1");
    // The number range counts only when both ends are above 0.
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeStavke SET IzlaznaCijena = 8");
    sales::dokumenti::ParametriPreracuna p = filter();
    p.odBroja = 10;
    p.doBroja = 19;
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(p).promijenjeno, 10);
    p.doBroja = 0;
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(p).promijenjeno, 1000);
}

// A failure on the last of 1,000 items (a trigger refusing document 1000) leaves every item as
// it was: the recalculation is one statement in one transaction.
TEST_F(Preracun, AFailureOnTheLastOfAThousandDocumentsLeavesThemAllAsBefore) {
    db().Execute(
        "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, DokumentFakturiranjaID, "
        "Datum, Broj, PoslovniPartnerID) SELECT " +
        lit(ro) + ", " + lit(pj) + ", " + lit(racun) + ", '2026-03-05', g, " + lit(drugi) +
        " FROM generate_series(1, 1000) g");
    testsupport::vlasnikVeze(db()).Execute(
        "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, NamjenaID, IzlaznaKolicina, "
        "IzlaznaCijena, IzlazniRabatPosto, IzlazniIznos) SELECT ID, 1, " +
        lit(vijak) + ", " + lit(namjena) + ", 2, 8, 0, 20 FROM FakturiranjeZaglavlja");
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE FUNCTION pg_temp.odbij_zadnji() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF (SELECT Broj "
        "FROM FakturiranjeZaglavlja WHERE ID = NEW.ZaglavljeID) = 1000 THEN RAISE EXCEPTION 'zadnja stavka "
        "odbijena'; END IF; RETURN NEW; END $$; CREATE TRIGGER odbij_zadnji BEFORE UPDATE ON "
        "FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION pg_temp.odbij_zadnji()");
    EXPECT_THROW(sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(filter()), std::exception);
    testsupport::vlasnikVeze(db()).Execute("DROP TRIGGER odbij_zadnji ON FakturiranjeStavke");
    EXPECT_EQ(tekst("SELECT COUNT(*) || ' ' || SUM(IzlazniIznos) || ' ' || MIN(IzlaznaCijena) || ' ' || "
                    "MAX(IzlaznaCijena) FROM FakturiranjeStavke"),
              "1000 20000.0000 8.000000 8.000000");
    // Without the refusal the same run writes all of them.
    EXPECT_EQ(sales::dokumenti::PreracunZbogKorekcije(db()).Preracunaj(filter()).promijenjeno, 1000);
}

} // namespace
