// Goods: the save checks (required columns, KPD code, duplicate codes with their messages),
// the fiscal flags a click clears, new codes with a prefix; the four prices kept consistent
// (expected values worked by hand, with a conversion rate of 7.53450 kuna to the euro).
#include "masterdata/CijeneRobe.h"
#include "masterdata/PravilaRobe.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "masterdata/tests/PravaMaticnihPodataka.h"
#include "shell/KlasifikacijaKPD.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace masterdata;

namespace {

class Roba : public ::testing::Test {
protected:
    void SetUp() override {
        db().Execute("DELETE FROM FakturiranjeRoba WHERE Naziv LIKE 'Test R%'");
        db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, BarCode) VALUES "
                     "('Test R čavao', 'R1', 'K-1', '3850000000011'), ('Test R vijak', '', '', '')");
    }
    static Zapis artikl(std::initializer_list<std::pair<const char*, const char*>> polja) {
        Zapis z{{"ID", "{00000000-0000-0000-0000-0000000000CD}"},
                {"Naziv", "Test R novi"},
                {"JedinicaMjereID", "x"},
                {"KlasifikatorID", "x"},
                {"PorezNaDodanuVrijednostID", "x"}};
        for (const auto& [k, v] : polja)
            z[k] = QString::fromUtf8(v);
        return z;
    }
};

} // namespace

TEST_F(Roba, SaveChecksInOrder) {
    struct {
        std::initializer_list<std::pair<const char*, const char*>> polja;
        const char* kpd;
        QStringList poruke; // beginnings of the messages, in order
    } const slucajevi[] = {
        {{{"Naziv", " "}, {"JedinicaMjereID", ""}},
         "",
         {"Niste upisali naziv.\r\nNiste izabrali jedinicu mjere."}},
        {{{"JedinicaMjereID", ""}}, "", {"Niste izabrali jedinicu mjere."}},
        {{{"KlasifikatorID", ""}}, "", {"Niste izabrali klasifikator."}},
        {{{"PorezNaDodanuVrijednostID", ""}}, "", {"Niste izabrali PDV."}},
        {{{"ProizvodnjaAutomatskoZaduzenje", "1"}, {"ProizvodnjaAutomatskoZaduzenjeSklRepro", "1"}},
         "",
         {"Ne može biti istovremeno uključeno i Automatsko zaduženje"}},
        {{}, "22.22.1", {"Odabrani KPD se ne može spremiti, odaberite KPD sa 6 brojeva u oznaci"}},
        {{}, "22.22.19", {}},
        {{{"Oznaka", ""}, {"KataloskaOznaka", ""}, {"BarCode", ""}}, "", {}}, // empty codes never collide
        {{{"BarCode", "3850000000011"}},
         "",
         {"Već postoji roba/usluga s tim barkodom.\r\nOznaka: R1\r\nNaziv: Test R čavao"}},
        {{{"Oznaka", "r1"}, {"KataloskaOznaka", "K-1"}},
         "",
         {"Već postoji roba/usluga s tom oznakom.", "Već postoji roba/usluga s tom kataloškom oznakom."}},
    };
    PravilaRobe pravila(db());
    for (const auto& s : slucajevi) {
        Zapis z = artikl(s.polja);
        const QList<Greska> g = pravila.ProvjeriSpremanje(z, s.kpd);
        ASSERT_EQ(g.size(), s.poruke.size()) << s.kpd;
        for (int i = 0; i < g.size(); ++i)
            EXPECT_TRUE(g[i].redak.startsWith(s.poruke[i])) << g[i].redak.toStdString();
    }
}

TEST_F(Roba, AnEditDoesNotCollideWithItselfAndSavesNormalisedWithZeroFlags) {
    const QString id = db().ExecuteScalar("SELECT ID FROM FakturiranjeRoba WHERE Oznaka = 'R1'").toString();
    Zapis z = artikl({{"Oznaka", "R1"}, {"BarCode", "3850000000011"}, {"Naziv", "Test R  čavao&vijak"}});
    z["ID"] = id;
    EXPECT_TRUE(PravilaRobe(db()).ProvjeriSpremanje(z, "").isEmpty());
    EXPECT_EQ(z.value("Naziv"), "Test R čavao & vijak");
    EXPECT_EQ(z.value("StatusAktivnosti"), "0");
    EXPECT_EQ(z.value("Ambalaza"), "0");
}

TEST(RobaZastavice, FiscalFlagsAClickClears) {
    const QStringList svi = {"FiskalizacijaOslobodenoPlacanjaPDVa", "FiskalizacijaNePodlijezeOporezivanju",
                             "FiskalizacijaPosebanPostupakPutnickeAgencije",
                             "FiskalizacijaPosebanPostupakUmjetnickaDjela",
                             "FiskalizacijaPosebanPostupakKolekcionarskiPredmeti"};
    QStringList marza =
        PravilaRobe::FiskalneZastaviceZaBrisanje("FiskalizacijaPosebanPostupakOporezivanjaMarze");
    marza.sort();
    QStringList ocekivano = svi;
    ocekivano.sort();
    EXPECT_EQ(marza, ocekivano);
    // Not subject to tax and the travel-agency scheme may stay together.
    EXPECT_FALSE(PravilaRobe::FiskalneZastaviceZaBrisanje("FiskalizacijaNePodlijezeOporezivanju")
                     .contains("FiskalizacijaPosebanPostupakPutnickeAgencije"));
    EXPECT_TRUE(PravilaRobe::FiskalneZastaviceZaBrisanje("FiskalizacijaPosebanPostupakUmjetnickaDjela")
                    .contains("FiskalizacijaPosebanPostupakKolekcionarskiPredmeti"));
    EXPECT_EQ(PravilaRobe::KPDZaSifruDjelatnosti(" 4711 "), "47.11");
    EXPECT_EQ(PravilaRobe::KPDZaSifruDjelatnosti("47111"), "47111");
}

// The codes the code buttons offer: the next one and the first free one with the raw-material
// prefix, the next one among one classifier's articles (the shipped "Roba"), the next catalogue code.
TEST_F(Roba, NewCodesAfterTheArticlesCodes) {
    const QString kl = salestest::isporuceniRed("FakturiranjeKlasifikatori", "Naziv = 'Roba'");
    ASSERT_FALSE(kl.isEmpty());
    db().Execute("INSERT INTO FakturiranjeRoba (Naziv, Oznaka, KataloskaOznaka, KlasifikatorID) VALUES "
                 "('Test R a', 'Z1', NULL, NULL), ('Test R b', 'Z2', NULL, NULL), ('Test R c', 'Z3', NULL, "
                 "NULL), ('Test R d', 'Z5', NULL, NULL), ('Test R e', 'Z6', NULL, NULL), ('Test R f', 'Z7', "
                 "NULL, NULL), ('Test R k1', 'Y1', '7001', " +
                 lit(kl) + "), ('Test R k2', 'Y4', '7003', " + lit(kl) + "), ('Test R x', 'Y9', NULL, NULL)");
    const PravilaRobe pravila(db());
    const struct {
        const char* slucaj;
        std::function<QString()> oznaka;
        const char* ocekivano;
    } slucajevi[] = {
        {"the next raw-material code", [&] { return pravila.SljedecaOznaka("Z", 2); }, "Z8"},
        {"the first free raw-material code", [&] { return pravila.SljedecaOznaka("Z", 1); }, "Z4"},
        {"Y9 is of another classifier", [&] { return pravila.SljedecaOznakaKlasifikatora("Y", kl); }, "Y5"},
        {"the next catalogue code", [&] { return pravila.SljedecaKataloskaOznaka(2); }, "7004"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.oznaka(), s.ocekivano) << s.slucaj;
    db().Execute("DELETE FROM FakturiranjeRoba WHERE Oznaka LIKE 'Z%' OR Oznaka LIKE 'Y%'");
}

// Choosing a classifier copies each of its defaults over the article's value; a default the
// classifier does not set clears the article's; its brand and tags come with a new classifier.
TEST_F(Roba, ClassifierDefaultsReplaceTheArticlesValues) {
    db().Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Naziv LIKE 'Test R%';"
                 "DELETE FROM FakturiranjeBrand WHERE Naziv = 'Test R brand'");
    // The brand and the classifier with its defaults (the shipped 13 % among them) added in their
    // registers.
    const QString pdv = salestest::isporuceniRed("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV13'");
    const QString brand = salestest::redSifarnika("TfrmMaticniBrand", {{"Naziv", "Test R brand"}});
    const QString puni =
        salestest::redSifarnika("TfrmFakturiranjeKlasifikatori", {{"Oznaka", "TRP"},
                                                                  {"Naziv", "Test R puni"},
                                                                  {"DefPorezNaDodanuVrijednostID", pdv},
                                                                  {"DefProizvod", 1},
                                                                  {"DefUsluga", 0},
                                                                  {"NarudzbaProizvodnji", 1},
                                                                  {"BrandID", brand},
                                                                  {"Tagovi", "alat,vrt"}});
    ASSERT_FALSE(pdv.isEmpty() || brand.isEmpty() || puni.isEmpty());
    // A classifier whose brand is gone: no register writes one.
    const QString prazni =
        db().ExecuteScalar("INSERT INTO FakturiranjeKlasifikatori (Naziv, BrandID) VALUES ('Test R prazni', "
                           "'00000000-0000-0000-0000-0000000000EE') RETURNING ID")
            .toString();
    PravilaRobe pravila(db());
    const Zapis a = pravila.ZadaneVrijednostiKlasifikatora(puni, true);
    EXPECT_EQ(a.value("PorezNaDodanuVrijednostID").toLower(), "{" + pdv.toLower() + "}");
    EXPECT_EQ(a.value("Proizvod"), "1");
    EXPECT_EQ(a.value("Usluga"), "0");
    EXPECT_EQ(a.value("NarudzbaProizvodnji"), "1");
    EXPECT_EQ(a.value("BrandID").toLower(), "{" + brand.toLower() + "}");
    EXPECT_EQ(a.value("Tagovi"), "alat,vrt");
    EXPECT_TRUE(a.contains("Repromaterijal") && a.value("Repromaterijal").isEmpty()) << "NULL default clears";

    const Zapis b = pravila.ZadaneVrijednostiKlasifikatora(prazni, true);
    EXPECT_TRUE(b.contains("PorezNaDodanuVrijednostID") && b.value("PorezNaDodanuVrijednostID").isEmpty());
    EXPECT_TRUE(b.contains("BrandID") && b.value("BrandID").isEmpty()) << "a brand that does not exist";
    EXPECT_TRUE(b.contains("Tagovi") && b.value("Tagovi").isEmpty());
    EXPECT_FALSE(pravila.ZadaneVrijednostiKlasifikatora(puni, false).contains("BrandID"));
    db().Execute("DELETE FROM FakturiranjeKlasifikatori WHERE Naziv LIKE 'Test R%';"
                 "DELETE FROM FakturiranjeBrand WHERE Naziv = 'Test R brand'");
}

namespace {

const double kTecaj = 7.53450;
const PretvorbeValuta kPretvorbe{[](double kn) { return kn / kTecaj; },
                                 [](double eur) { return eur * kTecaj; }};

} // namespace

TEST(CijeneRobe, EachTypedPriceRewritesTheOtherThree) {
    struct {
        const char* stupac;
        CijeneRobe ulaz;
        double stopa, depHRK, depEUR;
        CijeneRobe izlaz;
    } const slucajevi[] = {
        // 10 * 1.25 = 12.50; 10 / 7.5345 = 1.32723...; 12.5 / 7.5345 = 1.65904...
        {"Cijena", {10, 0, 0, 0}, 25, 0, 0, {10, 12.50, 1.3272, 1.66}},
        {"CijenaSPDV", {0, 12.50, 0, 0}, 25, 0, 0, {10, 12.50, 1.3272, 1.66}},
        // deposit 0.07: 0.07 + 1.25 = 1.32; (1.32 - 0.07) / 1.25 = 1
        {"Cijena", {1, 0, 0, 0}, 25, 0.07, 0, {1, 1.32, 0.1327, 0.18}},
        {"CijenaSPDV", {0, 1.32, 0, 0}, 25, 0.07, 0, {1, 1.32, 0.1327, 0.18}},
        // a price with VAT of 0 leaves the deposit's negative share: -0.07 / 1.25 = -0.056
        {"CijenaSPDV", {0, 0, 0, 0}, 25, 0.07, 0, {-0.056, 0, -0.0074, 0}},
        // euro 2 at 13 %: 2.26; kuna 2 * 7.5345 = 15.069; 2.26 * 7.5345 = 17.02797
        {"CijenaEuro", {0, 0, 2, 0}, 13, 0, 0, {15.069, 17.03, 2, 2.26}},
        {"CijenaSPDVEuro", {0, 0, 0, 2.26}, 13, 0, 0, {15.069, 17.03, 2, 2.26}},
    };
    for (const auto& s : slucajevi) {
        const CijeneRobe c = IzracunajCijenu(s.stupac, s.ulaz, s.stopa, s.depHRK, s.depEUR, kPretvorbe);
        EXPECT_DOUBLE_EQ(c.Cijena, s.izlaz.Cijena) << s.stupac;
        EXPECT_DOUBLE_EQ(c.CijenaSPDV, s.izlaz.CijenaSPDV) << s.stupac;
        EXPECT_DOUBLE_EQ(c.CijenaEuro, s.izlaz.CijenaEuro) << s.stupac;
        EXPECT_DOUBLE_EQ(c.CijenaSPDVEuro, s.izlaz.CijenaSPDVEuro) << s.stupac;
    }
}

// A VAT change works the prices again from the price the article keeps, and a save refuses a
// euro price with VAT the rate does not give (to the cent, the deposit of the typed currency in).
TEST(CijeneRobe, TheVatKeepsThePriceWithoutVatAndASaveChecksTheEuroPair) {
    struct {
        CijeneRobe c;
        const char* stupac;
    } const stupci[] = {
        {{602.76, 681.12, 80, 90.40}, "CijenaEuro"},
        {{0, 0, 0, 113}, "CijenaSPDVEuro"},
        {{10, 12.50, 0, 0}, "Cijena"},
        {{0, 12.50, 0, 0}, "CijenaSPDV"},
        {{0, 0, 0, 0}, ""},
    };
    for (const auto& s : stupci)
        EXPECT_EQ(StupacNakonPromjenePDVa(s.c), QString::fromLatin1(s.stupac)) << s.stupac;
    struct {
        CijeneRobe c;
        double stopa, depHRK, depEUR;
        const char* poruka; // the beginning of the refusal; nullptr: saved
    } const slucajevi[] = {
        // 80 x 1,25 = 100,00, not 90,40 (13 %)
        {{602.76, 681.12, 80, 90.40},
         25,
         0,
         0,
         "Cijena s PDV-om (EUR) 90,40 ne odgovara cijeni bez PDV-a 80,0000 "
         "uz PDV 25 %: s tim PDV-om iznosi 100,00."},
        {{602.76, 753.45, 80, 100.00}, 25, 0, 0, nullptr},
        // worked from kuna 10 at 25 %: 1,3272 x 1,25 = 1,659 = 1,66
        {{10, 12.50, 1.3272, 1.66}, 25, 0, 0, nullptr},
        // euro deposit 0,07: 0,07 + 1 x 1,25 = 1,32; without it 1,25
        {{0, 0, 1, 1.32}, 25, 0, 0.07, nullptr},
        {{0, 0, 1, 1.32},
         25,
         0,
         0,
         "Cijena s PDV-om (EUR) 1,32 ne odgovara cijeni bez PDV-a 1,0000 uz PDV 25 %: s "
         "tim PDV-om iznosi 1,25."},
        // worked from kuna 10 with a kuna deposit of 0,50: (0,50 + 12,50) / 7,5345 = 1,7254 = 1,73, and
        // 0,50 / 7,5345 + 1,3272 x 1,25 = 0,0664 + 1,6590 = 1,73
        {{10, 13.00, 1.3272, 1.73}, 25, 0.50, 0, nullptr},
        // no euro prices: nothing to check
        {{10, 12.50, 0, 0}, 13, 0, 0, nullptr},
    };
    for (const auto& s : slucajevi) {
        const QString p = NeuskladjeneCijene(s.c, s.stopa, s.depHRK, s.depEUR, kPretvorbe);
        if (!s.poruka)
            EXPECT_TRUE(p.isEmpty()) << p.toStdString();
        else
            EXPECT_TRUE(p.startsWith(QString::fromUtf8(s.poruka))) << p.toStdString();
    }
}

// The KPD code picked for an article is shown with its parents: the sector by its own name and
// the codes of 2, 4, 5 and 7 characters, each with its own name, from the classification a new
// installation ships; a register whose sector has no row of its own names it by its first code.
TEST(RobaKPD, PickedCodeShownWithItsParents) {
    shell::UcitajPocetniKPD(testsupport::connOwner(), qEnvironmentVariable("WELMO_SOURCE_DIR") + "/shell/" +
                                                          QString::fromLatin1(shell::kDatotekaKPD));
    EXPECT_EQ(
        PravilaRobe(db()).HijerarhijaKPD("10.83.11", "C"),
        "Odabrali ste KPD: \r\nC: PROIZVODI PRERAĐIVAČKE INDUSTRIJE\r\n10: Prehrambeni proizvodi\r\n10.8: "
        "Ostali prehrambeni proizvodi\r\n10.83: Prerađeni čaj i kava\r\n10.83.1: Prerađeni čaj i "
        "kava\r\n10.83.11: Kava, bez kofeina ili pržena");
    db().Execute("DELETE FROM KPD WHERE Sektor = 'TR';"
                 "INSERT INTO KPD (Sektor, Oznaka, Naziv) VALUES ('TR', '9A', 'Prva u sektoru'), "
                 "('TR', '9B', 'Odjeljak'), ('TR', '9B.1', 'Skupina'), ('TR', '9B.12', 'Razred'), "
                 "('TR', '9B.12.3', 'Kategorija'), ('TR', '9B.12.34', 'Podkategorija')");
    const PravilaRobe p(db());
    EXPECT_EQ(p.HijerarhijaKPD("9B.12.34", "TR"),
              "Odabrali ste KPD: \r\nTR: Prva u sektoru\r\n9B: Odjeljak\r\n9B.1: Skupina\r\n9B.12: Razred\r\n"
              "9B.12.3: Kategorija\r\n9B.12.34: Podkategorija");
    EXPECT_EQ(p.HijerarhijaKPD("9B.12.3", "TR"), "") << "only a code of 8 characters";
    EXPECT_EQ(p.HijerarhijaKPD("", "TR"), "");
    db().Execute("DELETE FROM KPD WHERE Sektor = 'TR'");
}

TEST(RobaTagovi, ClassifierTagsAppendedAfterAComma) {
    const struct {
        const char* tagovi;
        const char* novi;
        const char* rezultat;
    } slucajevi[] = {
        {"", "vino,crno", "vino,crno"},
        {"akcija", "vino", "akcija,vino"},
        {"akcija", "", "akcija"},
        {"", "", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(PravilaRobe::DodajTagove(s.tagovi, s.novi), s.rezultat) << s.tagovi << " + " << s.novi;
}

// A picture goes into the folder under its own name; one already there is not overwritten.
TEST(RobaSlike, CopiedUnderItsNameWithoutOverwriting) {
    QTemporaryDir izvor, mapa;
    ASSERT_TRUE(izvor.isValid() && mapa.isValid());
    const auto pisi = [](const QString& put, const QByteArray& sadrzaj) {
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sadrzaj);
    };
    pisi(izvor.filePath("caša.png"), "nova");
    EXPECT_EQ(PravilaRobe::KopirajSliku(izvor.filePath("caša.png"), mapa.path()), "caša.png");
    QFile kopija(mapa.filePath("caša.png"));
    ASSERT_TRUE(kopija.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopija.readAll(), "nova");
    kopija.close();
    QDir(izvor.path()).mkdir("druga");
    pisi(izvor.filePath("druga/caša.png"), "druga");
    EXPECT_EQ(PravilaRobe::KopirajSliku(izvor.filePath("druga/caša.png"), mapa.path()), "caša.png");
    ASSERT_TRUE(kopija.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopija.readAll(), "nova") << "the file already there stays";
}

// "Klasus aplikacija" opens the address of the installation setting, the statistics
// office's classification search when it is blank; only a whole http or https address.
TEST(RobaKlasus, OnlyAWebAddressIsOpened) {
    const struct {
        const char* postavka;
        const char* adresa; // empty: refused
    } slucajevi[] = {
        {"", "https://klasus.dzs.hr/"},
        {"   ", "https://klasus.dzs.hr/"},
        {" http://klasus.primjer.hr/trazi?q=47 ", "http://klasus.primjer.hr/trazi?q=47"},
        {"HTTPS://Klasus.dzs.hr/", "https://klasus.dzs.hr/"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"/usr/bin/xterm", ""},
        {"klasus.dzs.hr", ""},
        {"https://", ""},
        {"ftp://klasus.dzs.hr/", ""},
        {"https://klasus dzs.hr/", ""},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(PravilaRobe::AdresaKlasusa(s.postavka).toString(), s.adresa) << s.postavka;
}
