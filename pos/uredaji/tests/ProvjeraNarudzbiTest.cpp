// The review of online orders: the service's answer read into the review tables, the order
// list by filter, an order taken onto its table in the till's working items (once, also from
// two workstations at once) or rejected; the window offscreen over the same rules.
#include "pos/uredaji/ProvjeraNarudzbi.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/uredaji/TfrmPOSWelmoServiceProvjeraNarudzbi.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SlikeProzora.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace pos::uredaji;

namespace {

// The service's answer: a list of orders beside other members. n1 has an item on sale with
// its options (one of unknown goods), an item of unknown goods and one without a mark; n2 is
// taken, n3 rejected, n4 carries a member that is no column, n5 has no table number.
const char kOdgovor[] = R"({
  "poruka": "ok",
  "prazno": [],
  "narudzbe": [
    {"_id": "n1", "narudzbaId": "W-1", "brojstola": "5", "naruciteljIme": "Ana", "naruciteljPrezime": null,
     "checkdeliverytoaddress": false, "checktakesoveratthebar": true, "narudzbaPreuzeta": false,
     "narudzbaOdbijena": false, "datumNarudzbe": "2026-12-18T09:30:00.000Z",
     "stavke": [
       {"itemlabel": "KAVA", "itemname": "Kava s mlijekom", "itemamount": 2, "itemprice": 10, "itemOnSale": true,
        "itempriceSale": 8, "napomena": "bez šećera", "mainItemInPriceList": true, "slika": "kava.png",
        "veznegrupechecked": [
          {"_id": "o1", "itemlabel": "MLIJEKO", "itemname": "Zobeno mlijeko", "itemname2": null,
           "itemprice": 0.5, "itemamount": 9, "showInPriceList": true, "VezanaGrupaName": "Mlijeko",
           "itemdescription1": false, "": "x"},
          {"itemlabel": "NEMA", "itemname": "Sirup", "itemprice": 1}]},
       {"itemlabel": "CEDEVITA", "itemname": "Cedevita", "itemamount": 1, "itemprice": 3, "itemOnSale": false,
        "itempriceSale": 0, "veznegrupechecked": []},
       {"itemlabel": " ", "itemname": "Bez oznake", "itemamount": 1, "itemprice": 1, "itemOnSale": false}]},
    {"_id": "n2", "brojstola": "5", "datumNarudzbe": "2026-12-18T10:00:00.000Z", "narudzbaPreuzeta": true,
     "stavke": [{"itemlabel": "MLIJEKO", "itemname": "Mlijeko", "itemamount": 1, "itemprice": 2,
                 "itemOnSale": false, "veznegrupechecked": []}]},
    {"_id": "n3", "brojstola": "7", "datumNarudzbe": "2026-12-17T08:00:00.000Z", "narudzbaOdbijena": true,
     "razlogOdbijanja": "Zatvoreno", "stavke": []},
    {"_id": "n4", "brojstola": "8", "datumNarudzbe": "2026-12-18T11:00:00.000Z", "nepoznato": "x",
     "stavke": [{"itemlabel": "KAVA", "itemname": "Kava", "itemamount": 1, "itemprice": 2}]},
    {"_id": "n5", "brojstola": "šank", "datumNarudzbe": "2026-12-16T08:00:00.000Z"}
  ]
})";

// One recorded call: the operation's name and its parameters. The HTTP method is not kept, because
// poziv() checks it on the spot.
struct Poziv {
    QString operacija;
    QMap<QString, QString> parametri;
};

// The web service as the rules see it: a fixed answer to "getorders", every call recorded.
struct Servis {
    // An empty optional stands for a service that gave no answer, while an object without a list
    // of orders is an answer that holds nothing to store. It is read at the moment of the call, so
    // a test can change it between two loads and the next load sees the new orders.
    std::optional<QJsonObject> odgovor = QJsonDocument::fromJson(kOdgovor).object();
    // Guards the record of calls, since the test with two workstations calls the service from a
    // second thread.
    std::mutex m;
    QList<Poziv> pozivi;

    // The returned function keeps a pointer to this object, so the Servis must outlive each
    // ProvjeraNarudzbi and window that was given it. In the fixture it does: it is a member, while
    // those are locals of the test body.
    PozivWebServisa poziv() {
        return [this](const QString& operacija, const QString& metoda, const QMap<QString, QString>& p) {
            // The lock also covers the reading of odgovor below. The tests write odgovor without
            // it, so replace the answer only while no other thread may be calling.
            std::lock_guard<std::mutex> l(m);
            EXPECT_EQ(metoda, "POST");
            pozivi.append({operacija, p});
            // Every other operation gets an empty object, which counts as an answer, so accepting
            // and rejecting run as if the service had replied.
            return operacija == "getorders" ? odgovor : std::optional<QJsonObject>(QJsonObject{});
        };
    }
    // Leaves out the loads, so a test can count the status reports no matter how often the list
    // was fetched. It returns a copy taken under the lock; the mutex is not recursive, so this
    // must not be called from inside poziv().
    QList<Poziv> postavljanja() {
        std::lock_guard<std::mutex> l(m);
        QList<Poziv> r;
        for (const Poziv& p : pozivi)
            if (p.operacija != "getorders")
                r << p;
        return r;
    }
};

// Gives each test the same start: new working tables, no order recorded as taken, and just two of
// the four marks in the answer known as goods. KAVA has both taxes and the milk has none, so one
// accepted order shows a line with tax columns filled and a line with them empty.
class ProvjeraNarudzbiTest : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    pos::prodaja::NaziviTempTablica t =
        pos::prodaja::NaziviTempTablica::novi(9, pos::prodaja::VrstaEkrana::Novi);
    Servis servis;
    QString kava, mlijeko, namjena, pdv, pnp;

    // Adds the RETURNING clause itself, so the statement must be an INSERT without one, into a
    // table that has an ID column.
    QString umetni(const QString& sql) { return c.ExecuteScalar(sql + " RETURNING ID::text").toString(); }
    // Uses EXPECT rather than ASSERT because ASSERT returns without a value and does not compile
    // in a function that returns one. A missing row is therefore reported with its table and
    // condition, and the test goes on with an empty ID.
    QString sifra(const QString& tablica, const QString& uvjet) {
        const QString id = c.ExecuteScalar("SELECT ID::text FROM " + tablica + " WHERE " + uvjet).toString();
        EXPECT_FALSE(id.isEmpty()) << tablica.toStdString() << ": " << uvjet.toStdString();
        return id;
    }
    static QString b(const QString& id) { return '{' + id.toUpper() + '}'; }

    void SetUp() override {
        QStringList greske;
        ASSERT_TRUE(pos::prodaja::FormirajTempTablice(c, t, pos::prodaja::VrstaEkrana::Novi, false, greske))
            << greske.join("; ").toStdString();
        // A row left by an earlier test would make n1 count as already taken, and its accept would
        // be refused.
        c.Execute("DELETE FROM POSWelmoServiceNarudzbePreuzete");
        // All four marks are removed although just two are inserted again below: the tests need
        // CEDEVITA and NEMA to be unknown goods.
        c.Execute("DELETE FROM FakturiranjeRoba WHERE Oznaka IN ('KAVA', 'MLIJEKO', 'CEDEVITA', 'NEMA')");
        // The shipped purpose and tax rates.
        namjena = sifra("FakturiranjeNamjene", "Naziv = 'Oporezivo, porez u cijeni'");
        pdv = sifra("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDV25'");
        pnp = sifra("PoreziNaPotrosnjuZaglavlja", "Oznaka = 'PNP3'");
        // These two tax keys are where the 25 and the 3 expected by the accept test come from. The
        // insert names no purpose, yet that test expects one on the written line.
        kava = umetni(
            "INSERT INTO FakturiranjeRoba (Naziv, Oznaka, PorezNaDodanuVrijednostID, PorezNaPotrosnjuID) "
            "VALUES ('Kava', 'KAVA', '" +
            pdv + "', '" + pnp + "')");
        // The mark is in lower case here and in capitals in the orders, so the accept test also
        // shows that goods are found regardless of case. Without tax keys the line's tax columns
        // stay empty.
        mlijeko = umetni("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Mlijeko', 'mlijeko')");
    }
    // The fixture holds a reference to the connection, which lives on after the test, so the
    // working tables have to be dropped by hand.
    void TearDown() override {
        for (const QString& n : {t.StavkeSerijskiBrojevi, t.Stavke, t.Zaglavlja})
            funkcije::ObrisiTablicu(c, n);
    }

    // The review ID of the service's order.
    QString narudzba(ado::TADOConnection& veza, const QString& id) {
        // The connection is a parameter because the review tables are temporary and belong to one
        // connection: the same _id has a different review ID on each workstation.
        return veza
            .ExecuteScalar(QStringLiteral("SELECT ID FROM %1 WHERE _id = '%2'").arg(kNarudzbeZaglavlja, id))
            .toString();
    }
    // Folds a query of one text column into a list. The rows are joined in the order of the inner
    // query, so n1 and n5 become "n1 | n5" and are split again into two elements. No value may
    // contain the separator, a NULL row is dropped, and a query without rows aggregates to NULL
    // and gives an empty list.
    QStringList upit(const QString& sql) {
        QStringList r;
        const QVariant v = c.ExecuteScalar("SELECT string_agg(x, ' | ') FROM (" + sql + ") s(x)");
        if (!v.isNull())
            r = v.toString().split(" | ");
        return r;
    }
    // The working items of a table, in line order.
    QStringList stavkeStola(int stol) {
        return upit(
            "SELECT concat_ws(' ', RedniBroj, r.Oznaka, IzlaznaKolicina::float8, IzlaznaCijena::float8, "
            "IzlazniIznos::float8, Slijed, s.Napomena) FROM " +
            t.Stavke + " s JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE Pozicija = " +
            QString::number(stol) + " ORDER BY RedniBroj");
    }
};

// Quotes and square brackets turn into spaces and the ends are trimmed after that. In the second
// case the space before "[" and the one replacing it leave two spaces before the x, and the space
// made from "]" is gone; trimming first would have left it at the end.
TEST(VrijednostClanaTest, ConvertsTheJsonTextOfAMember) {
    const struct {
        QJsonValue v;
        const char* ocekivano;
    } slucajevi[] = {
        {QJsonValue("Ana"), "Ana"}, {QJsonValue("  O'Brien [x] "), "O Brien  x"}, {QJsonValue(true), "1"},
        {QJsonValue(false), "0"},   {QJsonValue(QJsonValue::Null), ""},           {QJsonValue(2.5), "2.5"},
        {QJsonValue(10), "10"},     {QJsonValue(QJsonArray{1, 2}), "1,2"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(VrijednostClana(s.v), QString::fromUtf8(s.ocekivano)) << s.ocekivano;
}

TEST_F(ProvjeraNarudzbiTest, LoadingStoresOrdersItemsAndOptions) {
    ProvjeraNarudzbi p(c, t.Stavke, servis.poziv());
    QStringList koraci;
    // The callback hears the name of each stage before the result is returned; the other tests
    // leave it out.
    const UcitavanjeNarudzbi u = p.OsvjeziPodatke({}, [&](const QString& k) { koraci << k; });
    ASSERT_TRUE(u.tabliceFormirane);
    EXPECT_EQ(koraci, QStringList({"Formiranje privremene tablice (zaglavlja)...",
                                   "Formiranje privremene tablice (stavke)...",
                                   "Formiranje privremene tablice (vezne grupe)..."}));
    // The order with a member that is no column is not stored; its items are.
    ASSERT_EQ(u.poruke.size(), 1);
    // n4 fails because its unknown member has no column to go into. The failure costs that header
    // alone: n5, which comes after it, is stored, as the next check shows.
    EXPECT_TRUE(u.poruke[0].startsWith("[GREŠKA] Uvoz zaglavlja: ")) << u.poruke[0].toStdString();
    EXPECT_TRUE(u.poruke[0].contains("nepoznato"));
    EXPECT_EQ(upit(QString("SELECT _id FROM %1 ORDER BY _id").arg(kNarudzbeZaglavlja)),
              QStringList({"n1", "n2", "n3", "n5"}));
    // The brackets tell an empty text from NULL. A NULL between them makes the whole piece NULL,
    // which concat_ws leaves out, so "[]" proves that a JSON null was stored as empty text. In the
    // option check below, NEMA has no itemname2 member at all and therefore shows no brackets.
    EXPECT_EQ(upit(QString("SELECT concat_ws('/', naruciteljIme, '[' || naruciteljPrezime || ']', "
                           "checkdeliverytoaddress, checktakesoveratthebar, narudzbaPreuzeta, "
                           "to_char(datumNarudzbe, 'YYYY-MM-DD HH24:MI')) FROM %1 WHERE _id = 'n1'")
                       .arg(kNarudzbeZaglavlja)),
              QStringList({"Ana/[]/0/1/0/2026-12-18 09:30"}));
    // ZaglavljeID holds the header's ID as text in capitals and braces, so the key has to be
    // brought into that form to join. "KAVA:-" is the item of n4, left without its header, and
    // ":n1" is the item whose mark was a single blank, trimmed to empty text.
    EXPECT_EQ(upit(QString("SELECT s.itemlabel || ':' || isnull(z._id, '-') FROM %1 s LEFT JOIN %2 z "
                           "ON '{' || upper(z.ID::text) || '}' = s.ZaglavljeID ORDER BY s.itemname")
                       .arg(kNarudzbeStavke, kNarudzbeZaglavlja)),
              QStringList({":n1", "CEDEVITA:n1", "KAVA:-", "KAVA:n1", "MLIJEKO:n2"}));
    // The condition on the name keeps out the item of n4, which has the mark KAVA as well.
    EXPECT_EQ(
        upit(QString("SELECT concat_ws('/', s.itemname, s.itemamount, s.itemprice, s.itemOnSale, "
                     "s.itempriceSale, s.napomena, s.mainItemInPriceList) FROM %1 s WHERE itemlabel = 'KAVA' "
                     "AND itemname <> 'Kava'")
                 .arg(kNarudzbeStavke)),
        QStringList({"Kava s mlijekom/2/10/1/8/bez šećera/1"}));
    // Options carry their item's amount; null stored as empty, false as 0.
    EXPECT_EQ(
        upit(QString(
                 "SELECT concat_ws('/', g.itemlabel, g.itemname, '[' || g.itemname2 || ']', "
                 "g.itemamount, g.itemprice, g.VezanaGrupaName, g.itemdescription1, s.itemname) "
                 "FROM %1 g JOIN %2 s ON '{' || upper(s.ID::text) || '}' = g.StavkaID ORDER BY g.itemlabel")
                 .arg(kNarudzbeVezneGrupe, kNarudzbeStavke)),
        QStringList(
            {"MLIJEKO/Zobeno mlijeko/[]/2/0.5/Mlijeko/0/Kava s mlijekom", "NEMA/Sirup/2/1/Kava s mlijekom"}));
}

// An empty table number must send no parameter at all, rather than an empty one.
TEST_F(ProvjeraNarudzbiTest, TheTableNumberIsAskedForOnlyWhenSet) {
    const struct {
        const char* pozicija;
        QMap<QString, QString> parametri;
    } slucajevi[] = {{"", {}}, {"12", {{"pozicija", "12"}}}};
    for (const auto& s : slucajevi) {
        // Each case counts its own call, so the record starts empty.
        servis.pozivi.clear();
        ProvjeraNarudzbi p(c, t.Stavke, servis.poziv());
        p.OsvjeziPodatke(QString::fromUtf8(s.pozicija));
        ASSERT_EQ(servis.pozivi.size(), 1);
        EXPECT_EQ(servis.pozivi[0].operacija, "getorders");
        EXPECT_EQ(servis.pozivi[0].parametri, s.parametri) << s.pozicija;
    }
}

// The two cases are no answer at all and an answer whose one array is empty. Neither is an error
// to the user: there is no message, and the tables are still created, so the queries that read
// them afterwards work.
TEST_F(ProvjeraNarudzbiTest, NoAnswerOrNoListLeavesTheTablesEmpty) {
    for (const std::optional<QJsonObject>& odgovor :
         {std::optional<QJsonObject>(),
          std::optional<QJsonObject>(QJsonObject{{"poruka", "ok"}, {"x", QJsonArray{}}})}) {
        servis.odgovor = odgovor;
        ProvjeraNarudzbi p(c, t.Stavke, servis.poziv());
        const UcitavanjeNarudzbi u = p.OsvjeziPodatke({});
        EXPECT_TRUE(u.tabliceFormirane);
        EXPECT_TRUE(u.poruke.isEmpty());
        for (const char* tablica : {kNarudzbeZaglavlja, kNarudzbeStavke, kNarudzbeVezneGrupe})
            EXPECT_EQ(c.ExecuteScalar(QStringLiteral("SELECT count(*) FROM ") + tablica).toInt(), 0)
                << tablica;
    }
}

// By date the stored orders run n2 (18 December, 10:00), n1 (the same day, 09:30), n3 (the 17th),
// n5 (the 16th). n5 carries neither flag and still counts as active, so a missing flag means not
// set. n4 would be the newest, but its header was not stored.
TEST_F(ProvjeraNarudzbiTest, FiltersListNewestFirst) {
    ProvjeraNarudzbi p(c, t.Stavke, servis.poziv());
    p.OsvjeziPodatke({});
    const struct {
        FilterNarudzbi f;
        QStringList narudzbe;
    } slucajevi[] = {
        {FilterNarudzbi::Aktivne, {"n1", "n5"}},
        {FilterNarudzbi::Potvrdjene, {"n2"}},
        {FilterNarudzbi::Odbijene, {"n3"}},
        {FilterNarudzbi::Sve, {"n2", "n1", "n3", "n5"}},
    };
    // The filter's query is used as a subquery here, so its text must stay a plain SELECT that can
    // stand in parentheses.
    for (const auto& s : slucajevi)
        EXPECT_EQ(upit("SELECT _id FROM (" + ProvjeraNarudzbi::UpitZaglavlja(s.f) + ") n"), s.narudzbe)
            << static_cast<int>(s.f);
}

TEST_F(ProvjeraNarudzbiTest, AcceptWritesTheItemsOntoTheTableOnce) {
    ProvjeraNarudzbi p(c, t.Stavke, servis.poziv());
    p.OsvjeziPodatke({});
    const PrihvatNarudzbe r = p.Prihvati(narudzba(c, "n1"));
    EXPECT_TRUE(r.preuzeta);
    EXPECT_EQ(r.brojStola, "5");
    // Unknown goods do not stop the accept: their lines are left out and named in one message for
    // the options and one for the items, in that order.
    EXPECT_EQ(r.poruke,
              QStringList({"[Vezne grupe]\r\n- Ne može se identificirati roba pod oznakom: NEMA. ",
                           "[Stavke]\r\n- Ne može se identificirati roba pod oznakom: CEDEVITA. \r\n"
                           "- Ne može se identificirati roba bez oznake. "}));
    // On sale: 2 × 8 = 16, 20 % off the list price 10, which is 8 without 25 % VAT.
    EXPECT_EQ(stavkeStola(5), QStringList({"1 KAVA 2 8 16 1 bez šećera", "2 mlijeko 2 0.5 1"}));
    // The discount is (10 - 8) / 10 = 20 %. The net list price is 10 / 1.25 = 8; the 3 %
    // consumption tax is recorded but stays out of the division, as 10 / 1.28 would give 7.81. The
    // two 8s here are thus net list prices that happen to equal the sale price, and the two 10s
    // are the same prices with VAT.
    EXPECT_EQ(upit("SELECT concat_ws(' ', PopustPostoNaStavku, IzlaznaCijenaCjenik::float8, "
                   "IzlaznaOsnovnaCijena::float8, IzlaznaCijenaCjenikSPDVom::float8, "
                   "IzlaznaOsnovnaCijenaSPDVom::float8, PorezNaDodanuVrijednostPosto::float8, "
                   "PorezNaPotrosnjuPosto::float8, NamjenaID = '" +
                   namjena + "', PorezNaDodanuVrijednostID = '" + pdv + "', PorezNaPotrosnjuID = '" + pnp +
                   "') FROM " + t.Stavke + " WHERE RobaID = '" + kava + "'"),
              QStringList({"20 8 8 10 10 25 3 t t t"}));
    // The option's other columns stay empty.
    EXPECT_EQ(upit("SELECT concat_ws(' ', NamjenaID, PopustPostoNaStavku, IzlaznaCijenaCjenikSPDVom, Slijed, "
                   "PorezNaDodanuVrijednostID, 'kraj') FROM " +
                   t.Stavke + " WHERE RobaID = '" + mlijeko + "'"),
              QStringList({"kraj"}));
    const QList<Poziv> pozivi = servis.postavljanja();
    ASSERT_EQ(pozivi.size(), 1);
    EXPECT_EQ(pozivi[0].operacija, "setorders_narudzbapreuzeta");
    // The flags travel as the texts "1" and "0", and no reason is sent with an accept.
    EXPECT_EQ(pozivi[0].parametri,
              (QMap<QString, QString>{{"_id", "n1"}, {"narudzbaPreuzeta", "1"}, {"narudzbaOdbijena", "0"}}));

    // The next order on the same table is the next serving course.
    EXPECT_TRUE(p.Prihvati(narudzba(c, "n2")).preuzeta);
    // Line numbers go on from the lines already on the table (3 after 2), while the last figure
    // rises from 1 to 2 for the new order.
    EXPECT_EQ(stavkeStola(5).last(), "3 mlijeko 1 2 2 2");

    // Taken once: a second accept writes nothing and tells the service nothing.
    const PrihvatNarudzbe ponovo = p.Prihvati(narudzba(c, "n1"));
    // A refusal comes back as an ordinary result with a message, not as an exception.
    EXPECT_FALSE(ponovo.preuzeta);
    EXPECT_EQ(ponovo.poruke, QStringList({"Narudžba je već preuzeta na drugoj blagajni."}));
    EXPECT_EQ(stavkeStola(5).size(), 3);
    // The two reports are those of n1 and n2; the refused repeat added none.
    EXPECT_EQ(servis.postavljanja().size(), 2);
}

TEST_F(ProvjeraNarudzbiTest, AnOrderWithoutATableNumberIsNotTaken) {
    ProvjeraNarudzbi p(c, t.Stavke, servis.poziv());
    p.OsvjeziPodatke({});
    const PrihvatNarudzbe r = p.Prihvati(narudzba(c, "n5"));
    EXPECT_FALSE(r.preuzeta);
    EXPECT_EQ(r.poruke, QStringList({"Broj stola narudžbe nije ispravan: \"šank\"."}));
    EXPECT_TRUE(servis.postavljanja().isEmpty());
    // The table number is checked before anything is kept: the order is neither recorded as taken
    // nor reported, so the refusal leaves no trace.
    EXPECT_EQ(c.ExecuteScalar("SELECT count(*) FROM POSWelmoServiceNarudzbePreuzete").toInt(), 0);
}

TEST_F(ProvjeraNarudzbiTest, TwoWorkstationsAcceptingTheSameOrderTakeItOnce) {
    // A second connection is needed both for a separate set of review tables and for a transaction
    // that can wait on the first one.
    auto c2 = testsupport::newConnection();
    ProvjeraNarudzbi prva(c, t.Stavke, servis.poziv());
    ProvjeraNarudzbi druga(*c2, t.Stavke, servis.poziv());
    prva.OsvjeziPodatke({});
    druga.OsvjeziPodatke({});
    // Each workstation has its own review rows.
    const QString id1 = narudzba(c, "n1"), id2 = narudzba(*c2, "n1");
    ASSERT_NE(id1, id2);

    // The first is still writing when the second accepts: the second waits, then is refused.
    c.BeginTrans();
    // Runs inside the transaction opened above, so the record that n1 is taken is not yet visible
    // to the other connection.
    ASSERT_TRUE(prva.Prihvati(id1).preuzeta);
    PrihvatNarudzbe drugi;
    // The thread may reach the accept before or after the commit below; the expected outcome is
    // the same both ways, so the test does not depend on timing.
    std::thread nit([&] { drugi = druga.Prihvati(id2); });
    // The commit must come before the join. The other way round, this thread would wait for the
    // second accept while that one waits for this transaction to end.
    c.CommitTrans();
    // drugi is written by the thread, so it may be read only from here on.
    nit.join();
    EXPECT_FALSE(drugi.preuzeta);
    EXPECT_EQ(drugi.poruke, QStringList({"Narudžba je već preuzeta na drugoj blagajni."}));
    EXPECT_EQ(stavkeStola(5).size(), 2);
    EXPECT_EQ(servis.postavljanja().size(), 1);
}

// A reject sends the same two flags as an accept with their values swapped, adds the reason, and
// writes nothing to the table.
TEST_F(ProvjeraNarudzbiTest, RejectReportsTheTrimmedReason) {
    ProvjeraNarudzbi p(c, t.Stavke, servis.poziv());
    p.OsvjeziPodatke({});
    p.Odbij(narudzba(c, "n1"), "  Nema robe  ");
    const QList<Poziv> pozivi = servis.postavljanja();
    ASSERT_EQ(pozivi.size(), 1);
    EXPECT_EQ(pozivi[0].parametri, (QMap<QString, QString>{{"_id", "n1"},
                                                           {"narudzbaPreuzeta", "0"},
                                                           {"narudzbaOdbijena", "1"},
                                                           {"razlogOdbijanja", "Nema robe"}}));
    EXPECT_EQ(stavkeStola(5).size(), 0);
}

// Adds scripted answers for the message boxes, so the window can run without a user. The answers
// are queued before the step that shows the box.
class ProvjeraNarudzbiProzor : public ProvjeraNarudzbiTest {
protected:
    testsupport::ScriptedDialogs seam;

    // The table names and the table number are set before FormShow(), because that is where the
    // window loads the orders.
    std::unique_ptr<TfrmPOSWelmoServiceProvjeraNarudzbi> prozor(const QString& pozicija = {}) {
        auto f = std::make_unique<TfrmPOSWelmoServiceProvjeraNarudzbi>(nullptr, c, servis.poziv());
        f->FNazivTabliceZaglavlja = t.Zaglavlja;
        f->FNazivTabliceStavke = t.Stavke;
        f->FPozicija = pozicija;
        return f;
    }
};

TEST_F(ProvjeraNarudzbiProzor, ButtonsFollowTheSelectedOrder) {
    // n4 raises its import message during the load, so the answer has to be waiting before
    // FormShow().
    seam.answer(QMessageBox::Ok, "[GREŠKA] Uvoz zaglavlja");
    auto f = prozor("5");
    f->FormShow();
    EXPECT_EQ(f->lbPozicija->text(), "Pozicija: 5");
    EXPECT_TRUE(f->cbAktivne->isChecked());
    // The window opens on the active orders, n1 and n5. The first row is already selected, hence
    // the three items of n1 in the lower grid.
    ASSERT_EQ(f->grdNarudzbe->rowCount(), 2);
    EXPECT_EQ(f->grdStavke->rowCount(), 3);
    EXPECT_TRUE(f->btnPotvrdi->isEnabled());
    EXPECT_TRUE(f->btnOdbij->isEnabled());
    testsupport::SlikaProzora(*f, "pos-provjera-narudzbi.png", QSize(1000, 560));

    // The filter boxes exclude one another: choosing all orders clears the active one.
    f->cbSve->click();
    EXPECT_FALSE(f->cbAktivne->isChecked());
    EXPECT_EQ(f->grdNarudzbe->rowCount(), 4);
    // The rows are now n2, n1, n3, n5. Each button is disabled just for the state it would set: a
    // taken order can still be rejected, and a rejected one accepted.
    f->grdNarudzbe->setCurrentCell(0, 0); // n2, taken
    EXPECT_FALSE(f->btnPotvrdi->isEnabled());
    EXPECT_TRUE(f->btnOdbij->isEnabled());
    f->grdNarudzbe->setCurrentCell(2, 0); // n3, rejected
    EXPECT_TRUE(f->btnPotvrdi->isEnabled());
    EXPECT_FALSE(f->btnOdbij->isEnabled());
    EXPECT_EQ(f->edtRazlogOdbijanja->text(), "Zatvoreno");
    EXPECT_EQ(seam.pendingAnswers(), 0);
}

// With no order selected there is nothing to accept or reject. No answer is queued, since this
// load has no message to show.
TEST_F(ProvjeraNarudzbiProzor, AnEmptyAnswerLeavesTheButtonsDisabled) {
    servis.odgovor.reset();
    auto f = prozor();
    f->FormShow();
    EXPECT_EQ(f->lbPozicija->text(), "Pozicija: -");
    EXPECT_EQ(f->grdNarudzbe->rowCount(), 0);
    EXPECT_FALSE(f->btnPotvrdi->isEnabled());
    EXPECT_FALSE(f->btnOdbij->isEnabled());
}

TEST_F(ProvjeraNarudzbiProzor, AcceptClosesWithTheTableNumber) {
    seam.answer(QMessageBox::Ok, "[GREŠKA] Uvoz zaglavlja");
    // The answers follow the order of the boxes: first the load's message, then the accept's two,
    // options before items.
    seam.answer(QMessageBox::Ok, "[Vezne grupe]");
    seam.answer(QMessageBox::Ok, "[Stavke]");
    auto f = prozor();
    f->FormShow();
    f->btnPotvrdi->click();
    EXPECT_EQ(seam.pendingAnswers(), 0);
    EXPECT_EQ(f->result(), framework::mrOk);
    EXPECT_EQ(f->FOutBrojStola, "5");
    EXPECT_EQ(stavkeStola(5).size(), 2);
    // Closing drops the review tables even though the window object still exists; to_regclass
    // gives NULL for a table that is not there. Whatever the caller needs, such as FOutBrojStola,
    // has to be copied out before that.
    EXPECT_EQ(c.ExecuteScalar(
                   QStringLiteral("SELECT (to_regclass('pg_temp.%1') IS NULL)::int").arg(kNarudzbeZaglavlja))
                  .toInt(),
              1);
}

// Three answers are queued because the list is loaded three times, at opening and after each
// reject, and n4 raises its import message in every load.
TEST_F(ProvjeraNarudzbiProzor, RejectingTheLastActiveOrderClosesWithCancel) {
    // Two active orders: the first reject reloads the list, the last closes the window.
    for (int i = 0; i < 3; ++i)
        seam.answer(QMessageBox::Ok, "[GREŠKA] Uvoz zaglavlja");
    auto f = prozor();
    f->FormShow();
    // This click just opens the panel for the reason and hides the accept button; the service is
    // told when btnOdbijPotvrdi is clicked.
    f->btnOdbij->click();
    EXPECT_FALSE(f->btnPotvrdi->isVisibleTo(f.get()));
    EXPECT_TRUE(f->pnlOdbij->isVisibleTo(f.get()));
    f->edtRazlogOdbijanja->setText("Kuhinja zatvorena");
    // The service now answers without n1 among the active ones.
    QJsonObject o = *servis.odgovor;
    // Qt's JSON values are copies, so the changed order has to be written back into the array, the
    // array into the object and the object into the answer.
    QJsonArray n = o["narudzbe"].toArray();
    QJsonObject prva = n[0].toObject();
    prva["narudzbaOdbijena"] = true;
    n[0] = prva;
    o["narudzbe"] = n;
    servis.odgovor = o;
    f->btnOdbijPotvrdi->click();
    // A result of 0 means the window is still open, with n5 as the one active order left.
    EXPECT_EQ(f->result(), 0);
    ASSERT_EQ(f->grdNarudzbe->rowCount(), 1);
    // Index 4 is n5. Without it the answer has n1 and n3 rejected, n2 taken and n4 not storable,
    // so no active order remains.
    n.removeAt(4);
    o["narudzbe"] = n;
    servis.odgovor = o;
    f->btnOdbijPotvrdi->click();
    EXPECT_EQ(f->result(), framework::mrCancel);
    EXPECT_EQ(seam.pendingAnswers(), 0);
    const QList<Poziv> pozivi = servis.postavljanja();
    ASSERT_EQ(pozivi.size(), 2);
    EXPECT_EQ(pozivi[0].parametri.value("razlogOdbijanja"), "Kuhinja zatvorena");
    // The second reject concerned n5 without any click in the grid: the reload had selected the
    // remaining row.
    EXPECT_EQ(pozivi[1].parametri.value("_id"), "n5");
}

} // namespace
