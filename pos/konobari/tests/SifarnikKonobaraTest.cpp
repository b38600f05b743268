// The catalogue and start-up endpoints over loopback, against a hand-made catalogue: which
// groups, goods and messages a device sees, with which numbers and prices.
#include "KonobariTestOkolina.h"

namespace {

using konobaritest::Json;

class SifarnikKonobara : public konobaritest::Konobari {};

Json red(const char* grupa, const char* sifra, const char* buton, const char* prvi, const char* naziv,
         const char* cijena) {
    return Json{{"grupa", grupa}, {"ArtSifra", sifra}, {"buton", buton}, {"color", ""},     {"prvi", prvi},
                {"drugi", ""},    {"treci", ""},       {"naziv", naziv}, {"cijena", cijena}};
}

TEST_F(SifarnikKonobara, GroupsAreNumberedByNameAndListedByMark) {
    // "Ostalo" has no quick-access mark and "Prazna" only goods without a price.
    EXPECT_EQ(get("/api/grupets"), (Json{{"grupets", Json::array({red("1", "1", "H", "Hrana", "", "0"),
                                                                  red("2", "2", "P", "Pića", "", "0")})}}));
}

TEST_F(SifarnikKonobara, GoodsWithTheirCurrentPricesAndMessages) {
    const std::string nulaPrinter = "{00000000-0000-0000-0000-000000000000}";
    auto artikl = [](Json r, const char* kuhinji, const std::string& printer) {
        r["kuhinji"] = kuhinji;
        r["printer_id"] = printer;
        return r;
    };
    // By name: Burek (own price in euro), Kava (the price list's newest row), Sok (own euro
    // price, not the kuna-era one); Voda has no price, Torta no numeric code, Salata and Nula
    // no numbered group.
    EXPECT_EQ(
        get("/api/allarticles"),
        (Json{{"artikli",
               Json::array(
                   {artikl(red("1", "201", "201", "Burek", "Burek", "4.5000"), "True", printer.toStdString()),
                    artikl(red("2", "101", "101", "Kava", "Kava", "1.8000"), "False", nulaPrinter),
                    artikl(red("2", "102", "102", "Sok", "Sok", "3.1000"), "False", nulaPrinter)})}}));
    // Messages by their name, also of goods without a price; none of the goods without a code.
    const Json poruke = Json::array(
        {red("", "201", "S1", "Bez luka", "Bez luka", "0"), red("", "103", "V1", "Hladna", "Hladna", "0")});
    EXPECT_EQ(get("/api/allatributes"), (Json{{"atributi", poruke}}));
    EXPECT_EQ(get("/api/artikliFull"),
              (Json{{"artikli", Json::array({red("1", "201", "201", "Burek", "Burek", "4.5000"),
                                             red("2", "101", "101", "Kava", "Kava", "1.8000"),
                                             red("2", "102", "102", "Sok", "Sok", "3.1000"),
                                             red("90", "900201", "S1", "Bez luka", "Bez luka", "0"),
                                             red("90", "900103", "V1", "Hladna", "Hladna", "0"),
                                             red("90", "9000", "TEKST", "TEKST", "TEKST", "0")})}}));
}

TEST_F(SifarnikKonobara, EmptyListsAreNullButTheFullListKeepsItsTextRow) {
    c.Execute("UPDATE FakturiranjeRoba SET PrikazUPosBlagajni = 1");
    EXPECT_EQ(get("/api/grupets"), (Json{{"grupets", nullptr}}));
    EXPECT_EQ(get("/api/allarticles"), (Json{{"artikli", nullptr}}));
    EXPECT_EQ(get("/api/artikliFull"),
              (Json{{"artikli", Json::array({red("90", "9000", "TEKST", "TEKST", "TEKST", "0")})}}));
}

TEST_F(SifarnikKonobara, WaitersCountedByIdentifier) {
    const std::pair<const char*, const char*> slucajevi[] = {
        {"/api/users?id=11", "1"},    // active, OIB and mark set
        {"/api/users?id=22", "0"},    // no mark
        {"/api/users?id=33", "0"},    // not active
        {"/api/users?id=77", "0"},    // nobody
        {"/api/users", "0"},          // no parameter
        {"/api/users?id=11'--", "0"}, // a quote is part of the text
    };
    for (const auto& [putanja, broj] : slucajevi)
        EXPECT_EQ(get(putanja), (Json{{"id", broj}})) << putanja;
}

TEST_F(SifarnikKonobara, StartUpDataInItsOrder) {
    ASSERT_TRUE(
        postest::izmijeniSubjektURegistru(b.ro, {{"PorezniBroj", "12345678903"}, {"Naziv1", "Kavana"}}));
    ASSERT_TRUE(
        postest::izmijeniJedinicuURegistru(b.ro, b.pj, {{"Mjesto", "Split"}, {"UlicaIBroj", "Riva 1"}}));
    // The café does not take Diners: the administrator has switched the shipped card off.
    ASSERT_TRUE(postest::izmijeniURegistruPOS("TfrmFakturiranjeKartice", "Naziv", "Diners",
                                              {{"KarticaNijeAktivna", 1}}));
    c.Execute(
        "INSERT INTO POSBlagajnaZaglavljaPaymentPOS (ID, BrojRacuna7Pay) VALUES (gen_random_uuid(), 7), "
        "(gen_random_uuid(), 12)");
    const Json j = get("/api/initall");
    std::vector<std::string> clanovi;
    for (auto& [k, v] : j.items())
        clanovi.push_back(k);
    EXPECT_EQ(clanovi,
              (std::vector<std::string>{"grupets", "artikli", "atributi", "poslovnajedinica", "printeri",
                                        "identifikator", "kartice", "sequence_number", "racuni"}));
    EXPECT_EQ(j["poslovnajedinica"], Json::array({Json{{"id", b.pj.mid(1, 36).toStdString()},
                                                       {"oib", "12345678903"},
                                                       {"PJ", "Kavana"},
                                                       {"Mjesto", "Split"},
                                                       {"UlicaIBroj", "Riva 1"},
                                                       {"RO", "Kavana d.o.o."},
                                                       {"RO1", "Kavana"}}}));
    EXPECT_EQ(j["printeri"],
              Json::array({Json{{"id", printer.mid(1, 36).toStdString()}, {"naziv", "Kuhinja"}}}));
    // The six shipped cards by name, Diners switched off.
    std::vector<std::string> kartice;
    for (const Json& k : j["kartice"])
        kartice.push_back(k["kartica"].get<std::string>() + "|" + k["nije_aktivna"].get<std::string>());
    EXPECT_EQ(kartice, (std::vector<std::string>{"American Express|False", "Diners|True", "KEKS Pay|False",
                                                 "Maestro|False", "Mastercard|False", "Visa|False"}));
    EXPECT_EQ(j["sequence_number"], Json::array({Json{{"max_sequence_number", "12"}}}));
    EXPECT_EQ(j["racuni"], nullptr);
    // The waiters a device may offer, by name and mark: never the codes they sign in with.
    EXPECT_EQ(j["identifikator"], Json::array({Json{{"naziv", ""}, {"oznaka", "ANA"}}}));
    EXPECT_EQ(j.dump().find("\"11\""), std::string::npos);
    EXPECT_EQ(j["grupets"].size(), 2U);
    EXPECT_EQ(j["artikli"].size(), 3U);
}

TEST_F(SifarnikKonobara, BeforeTheTillDataIsFilledNoDeviceIsServed) {
    pos::konobari::PostaviPodatkePOSBlagajne({});
    auto r = klijent().Get("/api/grupets");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 401);
    EXPECT_EQ(r->body, "");
}

} // namespace
