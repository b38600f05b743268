// Orders from the waiters' devices over loopback: the lines that land in the till's
// temporary tables and their values, the tables read back, hostile input, a dropped
// connection, and twenty devices ordering onto one table at once.
#include "KonobariTestOkolina.h"

#include "platform/ado/TADOQuery.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using konobaritest::Json;

// The helpers read through the fixture's own connection, while the server answers on its request
// threads over connections of its own, so what they return is what the orders really left in the
// till's temporary tables.
class NarudzbeKonobara : public konobaritest::Konobari {
protected:
    // The lines of a table as "line|goods code|quantity|amount|note|course|kwOrder".
    QStringList linije(int stol) {
        QStringList out;
        ado::TADOQuery q;
        q.SetConnection(&c);
        // A NULL operand makes a whole || chain NULL, hence ISNULL around the columns that may be
        // empty; '<null>' keeps a missing note apart from an empty one. The casts to numeric(10,2)
        // fix the decimals, so 3.6 is compared as "3.60".
        q.SQL.SetText("SELECT t.RedniBroj::text || '|' || r.Oznaka || '|' || "
                      "t.IzlaznaKolicina::numeric(10,2) || '|' || "
                      "t.IzlazniIznos::numeric(10,2) || '|' || ISNULL(t.Napomena, '<null>') || '|' || "
                      "ISNULL(t.Slijed, 0) || '|' || ISNULL(t.kw_order_narudzba, 0) AS L FROM " +
                      b.t.Stavke + " t JOIN FakturiranjeRoba r ON r.ID = t.RobaID WHERE t.Pozicija = " +
                      QString::number(stol) + " ORDER BY t.RedniBroj");
        q.Open();
        for (; !q.Eof(); q.Next())
            out << q.FieldByName("L").AsString();
        return out;
    }
    // The expression goes into the SELECT as SQL text, so callers join several columns into one
    // string and compare them at once. A NULL result comes back as an empty text, which is why
    // they wrap nullable columns in ISNULL.
    QString stupci(int stol, int redniBroj, const QString& izraz) {
        return skalar("SELECT " + izraz + " FROM " + b.t.Stavke + " WHERE Pozicija = " +
                      QString::number(stol) + " AND RedniBroj = " + QString::number(redniBroj))
            .toString();
    }
    // For a message code such as 900, Naziv carries the message text. Popust and Poruke are left
    // out here; tests that need them add them to the returned object.
    static Json linija(const char* sifra, double kolicina, double cijena, const char* status = "New",
                       int slijed = 1, const char* naziv = "") {
        return Json{{"ArtSifra", sifra}, {"Naziv", naziv},   {"Kolicina", kolicina},
                    {"Cijena", cijena},  {"Status", status}, {"Slijed", slijed}};
    }
};

TEST_F(NarudzbeKonobara, SendTableWritesNewLinesAndHangsMessagesOnTheLastOne) {
    // Six lines of which two may be stored: 101 and 201. The codes 900 and 9000 are messages for
    // the line before them, 102 is already Locked, and 999 is no goods code.
    const Json n{
        {"Racun", ""},
        {"Stol", "1"},
        {"Operater", "11"},
        {"Stavke", Json::array({linija("101", 2, 1.8), linija("900", 0, 0, "New", 1, "bez šećera"),
                                linija("9000", 0, 0, "New", 1, "topla"), linija("102", 1, 3.1, "Locked"),
                                linija("201", 3, 1.115, "New", 2), linija("999", 1, 1)})}};
    // This endpoint answers a JSON null, while /api/sendracun answers an object with a status. An
    // order that got no reply also yields null from post(), but there the helper has already
    // recorded a failure.
    EXPECT_EQ(post("/api/sendtable", n), nullptr);
    // Kava is 2 x 1.80 = 3.60 and Burek 3 x 4.50 = 13.50, not 3 x the 1.115 sent. Each message is
    // put into the note with a space before it, so the note begins with one. Stored lines are
    // numbered 1 and 2 without gaps for those passed over.
    EXPECT_EQ(linije(1),
              (QStringList{"1|101|2.00|3.60| bez šećera topla|1|1", "2|201|3.00|13.50|<null>|2|1"}));
    // Price-list price with VAT for Kava; the goods' own price for Burek; 25 % VAT on the date.
    EXPECT_EQ(
        stupci(1, 1,
               "IzlaznaCijenaCjenik::numeric(10,2) || '/' || IzlaznaOsnovnaCijena::numeric(10,2) || '/' || "
               "IzlaznaCijenaCjenikSPDVom::numeric(10,2) || '/' || PorezNaDodanuVrijednostPosto::int"),
        "1.80/1.80/1.80/25");
    // Burek has no row in the price list, so its price-list column stays NULL and shows as "-".
    EXPECT_EQ(
        stupci(1, 2, "ISNULL(IzlaznaCijenaCjenik::text, '-') || '/' || IzlaznaOsnovnaCijena::numeric(10,2)"),
        "-/4.50");
    // The fixture keeps IDs in braces and the database prints them bare and in lower case, so the
    // braces are cut off and the case lowered before comparing.
    EXPECT_EQ(stupci(1, 1, "NamjenaID::text"), b.oporezivo.mid(1, 36).toLower());
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toInt(), 1);
    // The slips are asked for once per order, not once per line.
    EXPECT_EQ(ispisaniStolovi, QList<int>{1});
    // Passing over the locked line and the unknown code 999 is no error: nothing is logged for
    // either.
    EXPECT_EQ(pos::konobari::POSHttpServerGreske(), "");
}

// An order line sent to a table keeps as its list price the price it is charged at, so that
// issuing the table's receipt sees no discount (nor asks for a discount record): the price list
// with VAT, else the goods' euro price with VAT, never the old kuna price.
TEST_F(NarudzbeKonobara, AnOrderedLineIsListedAtThePriceItIsCharged) {
    const QString kolac = roba("Kolač", "501", hrana, 0, 2.40);
    // The helper always writes a number, so the missing kuna price has to be set to NULL
    // afterwards; only the euro price of 2.40 is left to charge.
    c.Execute("UPDATE FakturiranjeRoba SET CijenaSPDV = NULL WHERE ID = " + postest::g(kolac));
    // All three lines are sent at price 0, so whatever is stored can only have come from the
    // till's own prices.
    const Json n{{"Stol", "4"},
                 {"Operater", "11"},
                 {"Stavke", Json::array({linija("101", 1, 0), linija("102", 2, 0), linija("501", 3, 0)})}};
    EXPECT_EQ(post("/api/sendtable", n), nullptr);
    const struct {
        int redniBroj;
        const char* ocekivano; // charged / list / list with VAT
    } slucajevi[] = {
        {1, "1.80/1.80/1.80"}, // the price list's 1,80
        {2, "3.10/3.10/3.10"}, // the goods' euro 3,10, not the kuna 3,00
        {3, "2.40/2.40/2.40"}, // euro only
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.redniBroj);
        // The three prices are compared as one text, so a mismatch shows at once which of them
        // parted from the others.
        EXPECT_EQ(stupci(4, s.redniBroj,
                         "IzlaznaCijena::numeric(10,2) || '/' || IzlaznaOsnovnaCijena::numeric(10,2) || '/' "
                         "|| IzlaznaOsnovnaCijenaSPDVom::numeric(10,2)"),
                  s.ocekivano);
    }
}

TEST_F(NarudzbeKonobara, SendRacunCarriesRebateAndMessagesOnEachLine) {
    Json kava = linija("101", 2, 2.00);
    kava["Popust"] = 10;
    // The stray blanks are deliberate: the expected note loses those at its start but keeps two
    // spaces between the messages.
    kava["Poruke"] = Json::array({"  bez leda ", "s limunom"});
    const Json n{{"Stol", "2"},
                 {"Operater", "11"},
                 {"Stavke", Json::array({kava, linija("900103", 1, 0), linija("102", 1, 3.10)})}};
    EXPECT_EQ(post("/api/sendracun", n), (Json{{"status", "ok"}}));
    // The amount is after the rebate: 1.80 less 10 % is 1.62, and 2 x 1.62 = 3.24.
    EXPECT_EQ(linije(2),
              (QStringList{"1|101|2.00|3.24|bez leda  s limunom|1|1", "2|102|1.00|3.10|<null>|1|1"}));
    // 10 % off the till's 1,80, not off the 2,00 the device sent.
    EXPECT_EQ(stupci(2, 1,
                     "IzlaznaCijena::numeric(10,2) || '/' || IzlazniRabatPosto::numeric(10,2) || '/' || "
                     "IzlazniRabatCijena::numeric(10,2) || '/' || IzlazniRabatIznos::numeric(10,2) || '/' || "
                     "PopustPostoNaStavku::numeric(10,2)"),
              "1.80/10.00/0.18/0.36/10.00");
    // Net price-list price, else the goods' net euro price (3.10 / 1.25); with VAT as listed.
    EXPECT_EQ(
        stupci(2, 1, "IzlaznaCijenaCjenik::numeric(10,2) || '/' || IzlaznaCijenaCjenikSPDVom::numeric(10,2)"),
        "1.44/1.80");
    // IzlaznaOsnovnaCijena is net here, 2.48, whereas /api/sendtable stores the price with VAT in
    // the same column, 3.10 for the same goods. Code that reads the column must allow for both.
    EXPECT_EQ(
        stupci(2, 2,
               "ISNULL(IzlaznaCijenaCjenik::text, '-') || '/' || IzlaznaOsnovnaCijena::numeric(10,2) || '/' "
               "|| IzlaznaOsnovnaCijenaSPDVom::numeric(10,2)"),
        "-/2.48/3.10");
}

TEST_F(NarudzbeKonobara, OrdersWithoutLinesOrWithoutNewLines) {
    EXPECT_EQ(post("/api/sendtable", Json{{"Stol", "1"}, {"Operater", "11"}, {"Stavke", Json::array()}}),
              nullptr);
    // An order with an empty list ends before the header is made, so it does not open the table.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja).toInt(), 0);
    EXPECT_TRUE(ispisaniStolovi.isEmpty());
    // All lines already sent: the header is made and the slips are printed, nothing else.
    EXPECT_EQ(post("/api/sendtable", Json{{"Stol", "7"},
                                          {"Operater", "11"},
                                          {"Stavke", Json::array({linija("101", 1, 1.8, "Locked")})}}),
              nullptr);
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 7").toInt(), 1);
    EXPECT_TRUE(linije(7).isEmpty());
    // Only table 7 is in the list, which also proves that the empty order for table 1 printed
    // nothing.
    EXPECT_EQ(ispisaniStolovi, QList<int>{7});
    // A message before any line of the table changes nothing.
    post("/api/sendtable", Json{{"Stol", "7"},
                                {"Operater", "11"},
                                {"Stavke", Json::array({linija("900", 0, 0, "New", 1, "hitno")})}});
    // Counted over all tables, so a message stored under some other table would be noticed too.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Stavke).toInt(), 0);
}

TEST_F(NarudzbeKonobara, TablesReadBack) {
    // An empty text means success. The 3 is the till's mark that podaci() hands to the server, so
    // the cashier and the devices work on the same position header.
    ASSERT_EQ(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)), "");
    // The cashier's line is written first and takes number 1, so the device's coffee on the same
    // table must continue with 2.
    pos::prodaja::UpisStavke blagajnik(c, b.t, b.uvjeti(), 1);
    pos::prodaja::GotovaStavka s;
    s.RobaID = torta; // a code that is not numeric: the device does not see the line
    s.IzlaznaKolicina = 1;
    s.IzlaznaCijena = s.IzlazniIznos = 5;
    blagajnik.UpisiGotovuStavku(s);
    post("/api/sendtable",
         Json{{"Stol", "1"}, {"Operater", "11"}, {"Stavke", Json::array({linija("101", 2, 1.8)})}});
    Json kava = linija("102", 1, 3.10);
    // Together with the till's price of 3.10 this gives an amount that needs rounding, which the
    // sum of the open tables below shows.
    kava["Popust"] = 12.5;
    post("/api/sendracun", Json{{"Stol", "2"}, {"Operater", "11"}, {"Stavke", Json::array({kava})}});

    // JedCijena is the unit price and Cijena the amount of the line, 2 x 1.8. The hidden cake
    // still shows as a gap, as the first line listed has number 2, and it counts in the table's
    // sum. An ordered_json compares its members in sequence, so the order of the keys is checked
    // as well.
    EXPECT_EQ(get("/api/table?id=1"), (Json{{"Racun", ""},
                                            {"Stol", "1"},
                                            {"Operater", "TRUE"},
                                            {"Stavke", Json::array({Json{{"ArtSifra", "101"},
                                                                         {"RedniBroj", "2"},
                                                                         {"Naziv", "Kava"},
                                                                         {"Kolicina", 2},
                                                                         {"JedCijena", 1.8},
                                                                         {"Cijena", 3.6},
                                                                         {"Popust", 0},
                                                                         {"Poruke", Json::array()},
                                                                         {"Status", "Locked"},
                                                                         {"Slijed", 1}}})}}));
    // A table with nothing on it is a normal answer, with Operater "FALSE" instead of "TRUE".
    // Without an id even that stays empty.
    EXPECT_EQ(get("/api/table?id=5"),
              (Json{{"Racun", ""}, {"Stol", "5"}, {"Operater", "FALSE"}, {"Stavke", Json::array()}}));
    EXPECT_EQ(get("/api/table"),
              (Json{{"Racun", ""}, {"Stol", ""}, {"Operater", ""}, {"Stavke", Json::array()}}));
    // Sums with a decimal point: 5 + 3.60 on table 1, 3.10 less 12.5 % (2.7125 -> 2.71) on table 2.
    EXPECT_EQ(get("/api/openTables"),
              (Json{{"otvoreniStolovi",
                     Json::array({Json{{"stol", "1"}, {"iznos", "8.6000"}, {"operater", ""}},
                                  Json{{"stol", "2"}, {"iznos", "2.7100"}, {"operater", ""}}})}}));
    // The list holds the positions of the register, not the tables in use: 7 is there though
    // nothing was ordered on it, and 5, asked for above, is not. Tables with an order are locked.
    EXPECT_EQ(
        get("/api/alltables"),
        (Json{{"stolovi", Json::array({Json{{"stol", "1"}, {"grupa", "Terasa"}, {"status", "locked"}},
                                       Json{{"stol", "2"}, {"grupa", "Terasa"}, {"status", "locked"}},
                                       Json{{"stol", "7"}, {"grupa", "Sala"}, {"status", "unlocked"}}})}}));
}

TEST_F(NarudzbeKonobara, SqlMetacharactersInEveryFieldChangeNothing) {
    // Put into a statement as it is, the quote would close the literal and the second statement
    // would drop the goods table.
    const std::string zlo = "1'); DROP TABLE FakturiranjeRoba; --";
    const int robe = skalar("SELECT COUNT(*) FROM FakturiranjeRoba").toInt();
    // Each order carries the text in a different field and is built so that, taken as plain data,
    // it stores nothing: no such table or code, a message with no line to hang on, a status other
    // than New, or the unknown code 999.
    const std::vector<Json> narudzbe{
        Json{{"Stol", zlo}, {"Operater", "11"}, {"Stavke", Json::array({linija("101", 1, 1.8)})}},
        Json{{"Stol", "1"}, {"Operater", "11"}, {"Stavke", Json::array({linija(zlo.c_str(), 1, 1.8)})}},
        Json{{"Stol", "1"},
             {"Operater", "11"},
             {"Stavke", Json::array({linija("900", 0, 0, "New", 1, zlo.c_str())})}},
        Json{
            {"Stol", "1"}, {"Operater", "11"}, {"Stavke", Json::array({linija("101", 1, 1.8, zlo.c_str())})}},
        Json{{"Racun", zlo},
             {"Stol", "1"},
             {"Operater", zlo},
             {"Stavke", Json::array({linija("999", 1, 1.8)})}},
    };
    for (const Json& n : narudzbe) {
        // Both endpoints get every order, since each reads the lines in its own way. The helper
        // expects status 200, so such values have to be passed over as not matching, not turned
        // down.
        post("/api/sendtable", n);
        post("/api/sendracun", n);
    }
    get("/api/table?id=" + httplib::detail::encode_query_param(zlo));
    get("/api/users?id=" + httplib::detail::encode_query_param(zlo));
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM FakturiranjeRoba").toInt(), robe);
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Stavke).toInt(), 0);
    // The catalogue still answers in full, so the server goes on working after these requests.
    EXPECT_EQ(get("/api/allarticles")["artikli"].size(), 3U);
}

TEST_F(NarudzbeKonobara, ADeviceThatDropsTheConnectionMidOrderLeavesNothing) {
    const std::string tijelo = Json{{"Stol", "1"},
                                    {"Operater", "11"},
                                    {"Stavke", Json::array({linija("101", 1, 1.8), linija("102", 1, 3.1)})}}
                                   .dump();
    {
        // A raw socket is used because an HTTP client would send the whole body; here the
        // connection has to break in the middle of it.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(pos::konobari::POSHttpServerPort()));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
        // Content-Length announces the whole body while only half of it follows, so the server is
        // still waiting for the rest when the socket closes. The secret and the waiter are valid,
        // so the request cannot fail on them instead.
        const std::string zahtjev =
            "POST /api/sendtable HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + tajna +
            "\r\nX-Konobar: 11\r\n"
            "Content-Type: application/json\r\nContent-Length: " +
            std::to_string(tijelo.size()) + "\r\n\r\n" + tijelo.substr(0, tijelo.size() / 2);
        ASSERT_EQ(::send(fd, zahtjev.data(), zahtjev.size(), 0), ssize_t(zahtjev.size()));
        ::close(fd);
    }
    // No answer will come to wait for, so the server gets a moment to notice the closed connection
    // before the tables are counted.
    usleep(300 * 1000);
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Stavke).toInt(), 0);
    // The header is counted too: half an order must not open the table either.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja).toInt(), 0);
    // The server goes on: the whole order from another connection lands.
    post("/api/sendtable", Json::parse(tijelo));
    EXPECT_EQ(linije(1).size(), 2);
}

TEST_F(NarudzbeKonobara, TwentyDevicesOnOneTableEveryLineOnceInOrderPerDevice) {
    // 20 devices x 5 orders x 3 lines make 300 lines, all on table 1.
    constexpr int kUredaja = 20, kNarudzbi = 5, kLinija = 3;
    // The test's devices share one loopback address, as the devices of a network do not: the
    // listener takes no count of addresses here.
    pos::konobari::UgasiPOSHttpServer();
    pos::konobari::OpcijeKonobara o;
    o.najviseSAdrese = 0;
    pokreni(o);
    // The till data is handed over again after the restart, in the same order as in SetUp: first
    // the server, then its data.
    pos::konobari::PostaviPodatkePOSBlagajne(podaci());
    std::atomic<int> spremni{0}, greske{0};
    std::mutex ishodiMutex;
    std::vector<int>
        ishodi; // each failed order: its status (-100 - the client error without one), its number
    std::vector<std::thread> uredaji;
    for (int u = 0; u < kUredaja; ++u)
        uredaji.emplace_back([&, u] {
            // Each thread has a client of its own, so the orders travel over separate connections,
            // as from separate devices.
            httplib::Client k = klijent();
            ++spremni;
            // Nobody sends before all twenty are ready; otherwise the first devices could finish
            // before the last ones start and the orders would hardly meet.
            while (spremni < kUredaja)
                std::this_thread::yield();
            for (int n = 0; n < kNarudzbi; ++n) {
                Json stavke = Json::array();
                for (int l = 0; l < kLinija; ++l) {
                    Json s = linija("101", 1, 1.8);
                    // The note names the device and a running number of its line: for device 4,
                    // its third order (n = 2) and second line (l = 1) it is "4:7". The checks
                    // below read both back from the stored note.
                    s["Poruke"] = Json::array({std::to_string(u) + ":" + std::to_string(n * kLinija + l)});
                    stavke.push_back(s);
                }
                // A busy server answers 503 before it writes anything; the device sends again
                // for as long as the server stays busy (a loaded machine may keep it busy for
                // seconds).
                const std::string tijelo = Json{{"Stol", "1"}, {"Operater", "11"}, {"Stavke", stavke}}.dump();
                // The limit runs anew for each order, so one long wait does not shorten the next.
                const auto rok = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                auto r = k.Post("/api/sendracun", tijelo, "application/json");
                // Only a 503 is sent again. After a missing reply it is unknown whether the order
                // was written, and a repeat could store its lines twice.
                while (r && r->status == 503 && std::chrono::steady_clock::now() < rok) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    r = k.Post("/api/sendracun", tijelo, "application/json");
                }
                if (!r || r->status != 200) {
                    ++greske;
                    // The vector is shared by all the threads; the lock also keeps the two numbers
                    // of one failure next to each other.
                    const std::lock_guard<std::mutex> l(ishodiMutex);
                    // Client errors are moved below -100, so error 4 becomes -104 and cannot be
                    // taken for an HTTP status.
                    ishodi.push_back(r ? r->status : -100 - static_cast<int>(r.error()));
                    ishodi.push_back(n);
                }
            }
        });
    // All threads have to end before the results are read, and before the counters and the mutex
    // they hold by reference go out of scope.
    for (auto& t : uredaji)
        t.join();
    EXPECT_EQ(greske, 0) << ::testing::PrintToString(ishodi);
    EXPECT_EQ(pos::konobari::POSHttpServerGreske(), "");
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText("SELECT RedniBroj, Napomena FROM " + b.t.Stavke + " WHERE Pozicija = 1 ORDER BY RedniBroj");
    q.Open();
    QMap<int, int> zadnji; // device -> its last sequence number seen
    QSet<QString> vidjeni;
    int redova = 0;
    for (; !q.Eof(); q.Next()) {
        ++redova;
        // Comparing with the running count catches both a gap and a number given twice.
        EXPECT_EQ(q.FieldByName("RedniBroj").AsInteger(), redova); // one unbroken sequence
        const QString oznaka = q.FieldByName("Napomena").AsString();
        EXPECT_FALSE(vidjeni.contains(oznaka)) << oznaka.toStdString();
        vidjeni.insert(oznaka);
        const int u = oznaka.section(':', 0, 0).toInt(), s = oznaka.section(':', 1, 1).toInt();
        // A device's numbers must rise but need not be neighbours, as lines of other devices may
        // lie between them. They start at 0, so -1 stands for a device not seen yet.
        EXPECT_GT(s, zadnji.value(u, -1)) << "device " << u;
        zadnji[u] = s;
    }
    // With the notes found to be all different, the full count means that no line was lost and
    // none stored twice.
    EXPECT_EQ(redova, kUredaja * kNarudzbi * kLinija);
    // All twenty devices may find the table without a header at the same time; still only one may
    // be made.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja + " WHERE Pozicija = 1").toInt(), 1);
}

TEST_F(NarudzbeKonobara, TheTillsPriceCountsAndABadQuantityOrDiscountRefusesTheWholeOrder) {
    // A coffee of 1,80 sent at 0,01 is sold at 1,80, and the order naming another waiter is the
    // signed-in waiter's.
    EXPECT_EQ(
        post("/api/sendracun",
             Json{{"Stol", "1"}, {"Operater", "22"}, {"Stavke", Json::array({linija("101", 1, 0.01)})}}),
        (Json{{"status", "ok"}}));
    EXPECT_EQ(linije(1), QStringList{"1|101|1.00|1.80|<null>|1|1"});
    // The client is signed in as 11 while the body names 22; the header must carry the clerk of
    // the sign-in.
    EXPECT_EQ(skalar("SELECT COUNT(*) FROM " + b.t.Zaglavlja +
                     " WHERE Pozicija = 1 AND FakturiraID = " + postest::g(b.djelatnik))
                  .toInt(),
              1);
    const auto sPopustom = [](double kolicina, double popust) {
        Json l = linija("101", kolicina, 1.8);
        l["Popust"] = popust;
        return l;
    };
    // Values just outside what a line may have: a quantity has to be above zero and its amount
    // within bounds, a discount neither below 0 nor above 100 %.
    const struct {
        const char* opis;
        Json stavka;
    } odbijene[] = {
        {"no quantity", sPopustom(0, 0)},
        {"a negative quantity", sPopustom(-1, 0)},
        {"a receipt of 9.999.999.999.997,21", sPopustom(5555555555554.0, 0)},
        {"a discount of 150 %", sPopustom(1, 150)},
        {"a negative discount", sPopustom(1, -5)},
    };
    for (const auto& s : odbijene) {
        SCOPED_TRACE(s.opis);
        // The bad line comes last: the good one before it is not written either.
        auto r = klijent().Post("/api/sendracun",
                                Json{{"Stol", "2"},
                                     {"Operater", "11"},
                                     {"Stavke", Json::array({linija("102", 1, 3.1), s.stavka})}}
                                    .dump(),
                                "application/json");
        // The request goes through the client directly, as post() would fail on any status but
        // 200. The result is asserted first because the next line dereferences it.
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400);
        EXPECT_TRUE(linije(2).isEmpty());
    }
    // A discount needs the sale screen's right of the till's user; the rights are set as the
    // administrator sets them (over the owner's connection).
    const QString korisnik = testsupport::suiteParams().User;
    // The user may have no row of rights yet, and the update below would then change nothing. The
    // row is added only where it is missing, so repeated runs do not double it.
    ado::TADOConnection& administrator = testsupport::connOwner();
    administrator.Execute("INSERT INTO Prava (UserID) SELECT uid FROM sysusers WHERE login = '" + korisnik +
                          "' AND NOT EXISTS (SELECT 1 FROM Prava p JOIN sysusers u ON u.uid = p.UserID WHERE "
                          "u.login = '" +
                          korisnik + "')");
    // The flag is a prohibition: 1 takes the right away. The 10 % sent next is a discount that is
    // accepted while the flag is not set.
    administrator.Execute("UPDATE Prava SET POSNeDozvoliUnosPopusta = 1 WHERE UserID = (SELECT uid FROM "
                          "sysusers WHERE login = '" +
                          korisnik + "')");
    auto r = klijent().Post(
        "/api/sendracun",
        Json{{"Stol", "2"}, {"Operater", "11"}, {"Stavke", Json::array({sPopustom(1, 10)})}}.dump(),
        "application/json");
    // Put back before the checks: a failed ASSERT leaves the test at once, and the prohibition
    // would stay for the tests that follow.
    administrator.Execute("UPDATE Prava SET POSNeDozvoliUnosPopusta = 0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);
    EXPECT_TRUE(linije(2).isEmpty());
    // The refusal is also written to the server's log; the text is searched for, not compared,
    // since an entry has a prefix before the message.
    EXPECT_TRUE(pos::konobari::POSHttpServerGreske().contains("Nemate pravo unosa popusta."));
}

} // namespace
