// A work order on the test database: the till's settings, the working tables and their
// numbers, items, serial numbers, closing into the till document and the sales documents,
// and a closing that fails half-way. Expected values are worked by hand.
#include "pos/radninalozi/BlagajnaRadnogNaloga.h"
#include "pos/radninalozi/IspisRadnogNaloga.h"
#include "pos/radninalozi/SerijskiBrojevi.h"
#include "pos/radninalozi/StavkeRadnogNaloga.h"
#include "pos/radninalozi/TabliceRadnogNaloga.h"
#include "pos/radninalozi/TfrmPOSUnosSerijskihBrojeva.h"
#include "pos/radninalozi/ZakljucakRadnogNaloga.h"

#include "platform/rtl/SqlLiteral.h"
#include "pos/tests/BlagajnaTestOkolina.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include "testsupport/blagajne/BlagajnaURegistru.h"

#include <gtest/gtest.h>

namespace {

using postest::g;

// Shared ground for the work-order tests on till 3. SetUp leaves t naming a fresh set of working
// tables that hold one header row, no items and no product, and bl holding the till's settings as
// they were at that moment. Tests add items and a product with napuni, and a test that changes the
// till in the register has to load bl again before it closes.
class RadniNalog : public ::testing::Test {
protected:
    // Declared before b because members are built in the order of their declaration and b takes
    // the connection in its initialiser.
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    QString razduzenje, zaduzenje, kom;
    pos::prodaja::NaziviTempTablica t;
    pos::radninalozi::BlagajnaRadnogNaloga bl;
    pos::prodaja::RobaZaStavku vijak, ljepilo, stol;

    void SetUp() override {
        // Working tables have generated names, so the loop drops whatever an earlier run left by
        // prefix. An open work order counts when the next number is given, as the numbering test
        // shows, so a leftover could turn the expected number 1 into 2. starts_with takes the
        // underscores literally, which LIKE would not.
        testsupport::vlasnikVeze(c).Execute(
            "DO $$ DECLARE t text; BEGIN FOR t IN SELECT tablename FROM pg_tables WHERE schemaname = "
            "'public' AND starts_with(tablename, '_rn_') LOOP EXECUTE format('DROP TABLE %I CASCADE', t); "
            "END LOOP; END $$");
        // The discharge and the charge get document kinds of their own, created anew for each
        // test. Counting documents by these ids therefore counts just what the test produced, and
        // the numbering of both kinds starts at 1.
        razduzenje =
            postest::id(testsupport::vlasnikVeze(c),
                        "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Razduženje radnog naloga')");
        zaduzenje =
            postest::id(testsupport::vlasnikVeze(c),
                        "INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Zaduženje radnog naloga')");
        // The work-order till's documents as the administrator sets them in the tills' register.
        EXPECT_TRUE(testsupport::izmijeniBlagajnuURegistru(b.blagajna,
                                                           {{"PoslovnaJedinicaID", b.pj},
                                                            {"DefDokumentFakturiranjaID", b.dok},
                                                            {"DefDokRazduzenjaRadnogNalogaID", razduzenje},
                                                            {"DefDokZaduzenjaRadnogNalogaID", zaduzenje}},
                                                           b.ro));
        // The shipped unit of pieces.
        kom = postest::sifra(c, "FakturiranjeJediniceMjere", "Oznaka = 'KOM'");
        // The prices include 25 % VAT: the table at 62.50 is 50.00 without it, which is where the
        // 125 and 100 in the closing test come from for two pieces.
        vijak = b.roba("Vijak M8", 2.50, 25);
        ljepilo = b.roba("Ljepilo za drvo", 4.00, 25);
        stol = b.roba("Stol hrastov", 62.50, 25);
        // The unit matters for the product, since the print test expects KOM beside it. The glue
        // keeps the unit it was created with.
        c.Execute("UPDATE FakturiranjeRoba SET JedinicaMjereID = " + g(kom) + " WHERE ID IN (" + g(vijak.ID) +
                  ", " + g(stol.ID) + ")");
        // The register must already hold both document kinds here, because otvori loads the till
        // and blagajna fails the test when the charge kind is missing.
        t = pos::radninalozi::NoviNaziviRadnogNaloga(3);
        otvori(t);
    }

    // Loads the settings of till 3 from the database at each call. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value; value_or then hands back default
    // settings, so a failed load is reported with its reason instead of dereferencing an empty
    // optional.
    pos::radninalozi::BlagajnaRadnogNaloga blagajna() {
        QString razlog;
        const std::optional<pos::radninalozi::BlagajnaRadnogNaloga> r =
            pos::radninalozi::UcitajBlagajnuRadnogNaloga(c, b.ro, 3, razlog);
        EXPECT_TRUE(r) << razlog.toStdString();
        return r.value_or(pos::radninalozi::BlagajnaRadnogNaloga{});
    }

    // A new work order of the till in the tables: the header row and no items.
    void otvori(const pos::prodaja::NaziviTempTablica& tablice) {
        // The settings come first because the header below takes its document kind from them. They
        // go into the member and not into a result, since ASSERT needs a void function.
        bl = blagajna();
        QString greska;
        ASSERT_TRUE(pos::radninalozi::FormirajTabliceRadnogNaloga(c, tablice, false, greska))
            << greska.toStdString();
        // No number is set here: UpisiZaglavljeRadnogNaloga gives it when it writes the row, and
        // the tests read it back from the header table.
        pos::radninalozi::PodaciZaglavljaRadnogNaloga p;
        p.oznakaBlagajne = 3;
        p.RadnaOrganizacijaID = b.ro;
        p.PoslovnaJedinicaID = b.pj;
        p.PosBlagajnaBlagajnaID = b.blagajna;
        // A work order starts under the discharge kind, also on a till that makes charges alone;
        // closing in that mode puts the charge kind on the till document instead.
        p.DokumentFakturiranjaID = bl.DefDokRazduzenjaRadnogNalogaID;
        p.SmjenaID = b.smjena;
        p.SmjenaOznaka = 1;
        p.Datum = b.datum;
        p.FakturiraID = b.djelatnik;
        p.FakturiraIME = "Ana";
        ASSERT_EQ(pos::radninalozi::UpisiZaglavljeRadnogNaloga(c, tablice, p), "");
    }

    // Vijak 3 x 2.50 (last purchase 2.00) and Ljepilo 2 x 4.00 (1.255); product Stol 2 x 62.50.
    QStringList napuni(const pos::prodaja::NaziviTempTablica& tablice) {
        // Returns the ids of the screws and the glue, in that order, so that s[0] and s[1] in the
        // tests mean these two items. The items table has to be empty beforehand, see the price
        // update below.
        pos::radninalozi::StavkeRadnogNaloga st(c, tablice, b.uvjeti());
        const QString v = st.DodajStavku(vijak, b.datum);
        st.PromijeniStavku(v, pos::prodaja::PromijenjenaKolona::Kolicina, 3, vijak);
        const QString l = st.DodajStavku(ljepilo, b.datum);
        st.PromijeniStavku(l, pos::prodaja::PromijenjenaKolona::Kolicina, 2, ljepilo);
        // Gives the purchase prices from which closing works out the material cost: 3 x 2.00 =
        // 6.00 and 2 x 1.255 = 2.51, together 8.51. The third decimal is deliberate, as a price
        // rounded to 1.26 first would give 2.52. The ELSE branch reaches every row other than the
        // screws, so items already in the table would be repriced too.
        c.Execute("UPDATE " + tablice.Stavke + " SET ZadnjaUlaznaNabavnaCijena = CASE WHEN ID = " +
                  g("{" + v + "}") + " THEN 2.00 ELSE 1.255 END");
        // The product is prepared in memory first: its price, then the quantity, which makes the
        // amount 2 x 62.50 = 125. UpisiProizvodNaloga then stores it in the header row, not among
        // the items.
        pos::radninalozi::ProizvodNaloga p = pos::radninalozi::IzaberiProizvod(62.50, std::nullopt);
        pos::radninalozi::PromijeniKolicinuProizvoda(p, 2);
        pos::radninalozi::UpisiProizvodNaloga(c, tablice, stol.ID, p, b.pdv[25], 25, QString(), 0);
        return {v, l};
    }

    int broj(const QString& sql) { return c.ExecuteScalar(sql).toInt(); }
    double iznos(const QString& sql) { return c.ExecuteScalar(sql).toDouble(); }
};

// A plain TEST without the fixture: the till of b has no work-order document kinds here, which the
// last case needs. RadniNalog::SetUp would set both and the till would open.
TEST(BlagajnaRadnogNaloga, ReasonsTheTillDoesNotOpen) {
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    struct {
        int oznaka;
        const char* razlog;
    } const slucajevi[] = {
        {0, "U pozivu Welmoa nije definiran parametar /POS Blagajna.\r\n"},
        {-2, "U pozivu Welmoa neispravno je definiran parametar /POS Blagajna = -2\r\n"},
        {9, "U matičnim podacima nije definirana POS blagajna s oznakom 9.\r\n"},
        // Neither unit nor either kind: only the last check, the charge kind, is named.
        {3, "U matičnim podacima POS blagajne nije definiran dokument zaduženja radnog naloga.\r\n"},
    };
    // Each case gets its own razlog, so a text left by the previous one cannot make the comparison
    // pass or fail. Comparing the whole text also shows that reasons are not strung together.
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.oznaka);
        QString razlog;
        EXPECT_FALSE(pos::radninalozi::UcitajBlagajnuRadnogNaloga(c, b.ro, s.oznaka, razlog));
        EXPECT_EQ(razlog, QString::fromUtf8(s.razlog));
    }
}

// Two work orders of the same till stay open side by side, t with number 1 and drugi with number
// 2, and then the second is restarted twice, once with a new number and once keeping it.
TEST_F(RadniNalog, NumbersOfOpenWorkOrdersAndTheRestart) {
    // The first work order of the till takes the discharge kind's next number; a second one
    // opened beside it the first one's + 1.
    EXPECT_EQ(broj("SELECT Broj FROM " + t.Zaglavlja), 1);
    // A second call for the same till gives other table names, so drugi can be filled, restarted
    // and dropped without touching t.
    const pos::prodaja::NaziviTempTablica drugi = pos::radninalozi::NoviNaziviRadnogNaloga(3);
    otvori(drugi);
    EXPECT_EQ(broj("SELECT Broj FROM " + drugi.Zaglavlja), 2);
    // Puts a product and its amount into the header; without them the checks for NULL after the
    // restart would prove nothing.
    napuni(drugi);
    // Restarted with a new number: the product and the partner lines are emptied, the date stays.
    ASSERT_EQ(
        pos::radninalozi::InicirajNovoZaglavljeRadnogNaloga(c, drugi, 3, true, b.djelatnik, "Ivo", false),
        "");
    // The restart moves on from 2 to 3 while the first work order still holds 1.
    EXPECT_EQ(broj("SELECT Broj FROM " + drugi.Zaglavlja), 3);
    // All conditions stand in one WHERE, so the count drops to 0 if a single one fails. The
    // posting date is empty because this restart is made without receipt entry.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + drugi.Zaglavlja +
                   " WHERE RNProizvodID IS NULL AND RNIznos IS NULL "
                   "AND FakturiraIME = 'Ivo' AND Datum = '" +
                   b.datum.toString(Qt::ISODate) + "' AND DatumKnjizenja IS NULL"),
              1);
    // Restarted keeping the number, with receipt entry: the posting date is the header's date.
    ASSERT_EQ(
        pos::radninalozi::InicirajNovoZaglavljeRadnogNaloga(c, drugi, 3, false, b.djelatnik, "Ana", true),
        "");
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + drugi.Zaglavlja + " WHERE Broj = 3 AND DatumKnjizenja = Datum"),
              1);
    pos::radninalozi::ObrisiTabliceRadnogNaloga(c, drugi);
    // The pattern puts % where the header table's name has its middle part, so it matches the
    // other tables of the same set as well and 0 means the whole set is gone. The name is lowered
    // first because PostgreSQL stores unquoted names in lower case.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM pg_tables WHERE tablename LIKE " +
                   rtl::QuotedStr(drugi.Zaglavlja.toLower().replace("_zaglavlja_", "%"))),
              0);
}

// Follows one set of items through serial numbers, the stock test and deletion. The steps build on
// each other: the third item added for the stock test is also the one renumbered at the end.
TEST_F(RadniNalog, ItemsSerialNumbersAndStock) {
    const QStringList s = napuni(t);
    const pos::prodaja::NaziviTempTablica& tt = t;
    // 3 x 2.50 + 2 x 4.00 = 7.50 + 8.00. The product in the header has no part in the sum over the
    // items.
    EXPECT_DOUBLE_EQ(iznos("SELECT SUM(IzlazniIznos) FROM " + tt.Stavke), 15.50);
    // Serial numbers of the screws: the same number twice is accepted; a row without one is not written.
    pos::radninalozi::SerijskiBrojeviStavke sb(c, tt.StavkeSerijskiBrojevi, s[0]);
    sb.Spremi({QString(), "SN-1", 1, "prvi"});
    // Spremi gives back the id of the row it wrote. Keeping it lets the later call with that id
    // change this row, where a row without an id is added as new.
    const QString drugi = sb.Spremi({QString(), "SN-1", 1, QString()});
    EXPECT_EQ(sb.Spremi({QString(), "  ", 1, QString()}), "");
    // Two rows of one piece each; the row of blanks added nothing.
    EXPECT_EQ(sb.DajBrojUpisanih(), 2);
    sb.Spremi({drugi, "SN-2", 2, QString()});
    // The count adds up quantities, not rows: the second row now stands for 2 pieces, so 1 + 2 = 3
    // while Ucitaj still returns two rows.
    EXPECT_EQ(sb.DajBrojUpisanih(), 3);
    // ASSERT and not EXPECT, because the next line reads the second element.
    ASSERT_EQ(sb.Ucitaj().size(), 2);
    EXPECT_EQ(sb.Ucitaj()[1].SerijskiBroj, "SN-2");

    // A third item of the screws: the stock test sums both lines (stock 4 against 3 + 2).
    pos::radninalozi::StavkeRadnogNaloga st(c, tt, b.uvjeti());
    const QString treci = st.DodajStavku(vijak, b.datum);
    st.PromijeniStavku(treci, pos::prodaja::PromijenjenaKolona::Kolicina, 2, vijak);
    // The minus check is switched on in a copy of the conditions, and the stock of 4 is set in a
    // copy of the goods, so the items already entered keep what they were made with.
    pos::prodaja::UvjetiBlagajne u = b.uvjeti();
    u.KontrolaOdlaskaUMinus = true;
    pos::prodaja::RobaZaStavku malo = vijak;
    malo.Stanje = 4;
    // RobaUMinusu asks this function for the goods of an item by id. The id is compared without
    // braces and without regard to case; vijak.ID carries braces, so mid(1, 36) cuts out the 36
    // characters between them. Any other id is answered with the glue, the one other goods in the
    // table.
    auto nadji = [&](const QString& id) -> std::optional<pos::prodaja::RobaZaStavku> {
        if (QString(id).remove('{').remove('}').compare(vijak.ID.mid(1, 36), Qt::CaseInsensitive) == 0)
            return malo;
        return ljepilo;
    };
    // Neither line alone would exceed the stock, as 3 and 2 are both below 4. One message for the
    // goods with the summed quantity 5 shows that the lines are added up first.
    EXPECT_EQ(pos::radninalozi::RobaUMinusu(c, tt, u, nadji),
              QStringList{QString::fromUtf8("- Vijak M8, stanje zaliha: 4, količina na radnom nalogu: 5")});
    // A service has no stock to run out of, so the same quantities now pass. The lambda captures
    // malo by reference and sees the change.
    malo.Usluga = true;
    EXPECT_TRUE(pos::radninalozi::RobaUMinusu(c, tt, u, nadji).isEmpty());

    // Deleting the first item takes its serial numbers and renumbers the rest 1 and 2.
    st.ObrisiStavku(s[0]);
    // Both serial rows belonged to the deleted screws, so the table has to be empty. The glue and
    // the third item remain and close the gap in the numbering.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + tt.StavkeSerijskiBrojevi), 0);
    EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM " + tt.Stavke)
                  .toString(),
              "1,2");
}

// Closes one work order and follows its figures through the till document, the discharge, the
// charge and the data for printing.
TEST_F(RadniNalog, ClosingInProductModeWritesTheTillDocumentAndBothSalesDocuments) {
    const QStringList s = napuni(t);
    // The serial number goes to the second item on purpose. Closing writes the items as new rows,
    // and the join further down shows whether the number still hangs on the glue and not on the
    // first line.
    pos::radninalozi::SerijskiBrojeviStavke(c, t.StavkeSerijskiBrojevi, s[1])
        .Spremi({QString(), "LJ-77", 2, "kanta"});
    EXPECT_EQ(pos::radninalozi::ProvjeraPrijeZakljucka(c, bl, t), "");
    const pos::radninalozi::RezultatZakljucka r = pos::radninalozi::ZakljuciRadniNalog(c, bl, t, false);
    const QString pos = g("{" + r.posZaglavljeID + "}");
    EXPECT_EQ(r.broj, 1);
    // One row has to meet everything at once: both confirmation flags, the product's quantity and
    // price, the discharge kind, and the link to the charge document that closing returned.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ID = " + pos +
                   " AND PotvrdiZapis = 1 AND "
                   "PotvrdiObradu = 1 AND RNKolicina = 2 AND RNCijena = 62.5 AND DokumentFakturiranjaID = " +
                   g(razduzenje) +
                   " AND GeneriranFakturiranjeZaglavljaID::text = " + rtl::QuotedStr(r.zaduzenjeID)),
              1);
    // The cast to numeric(10,2) fixes the number of decimals, so the text compared does not depend
    // on how the column stores the amount.
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT string_agg(RedniBroj || ':' || RobaNaziv || ':' || IzlazniIznos::numeric(10,2), "
                   "',' ORDER BY RedniBroj) FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
                   pos)
                  .toString(),
              "1:Vijak M8:7.50,2:Ljepilo za drvo:8.00");
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT x.SerijskiBroj || ':' || x.Kolicina::int || ':' || s.RobaNaziv FROM "
                   "POSBlagajnaStavkeSerijskiBrojevi x JOIN POSBlagajnaStavke s ON s.ID = x.StavkaID WHERE "
                   "s.ZaglavljeID = " +
                   pos)
                  .toString(),
              "LJ-77:2:Ljepilo za drvo");
    // The discharge: both items at their last purchase price, 6.00 + 2.51.
    const QString raz = rtl::QuotedStr(r.razduzenjeID);
    // The discharge values the goods at cost, not at the selling prices of 7.50 and 8.00 that the
    // till document carries.
    EXPECT_EQ(
        c.ExecuteScalar("SELECT string_agg(RedniBroj || ':' || IzlaznaNabavnaCijenaIznos::numeric(10,2), ',' "
                        "ORDER BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID::text = " +
                        raz)
            .toString(),
        "1:6.00,2:2.51");
    // The charge: the product at the material cost 8.51 for 2 pieces.
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText("SELECT RobaNaziv, UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, "
                  "ProdajniIznosSPDVom, ProdajniIznosBezPDVa, RUCIznos FROM FakturiranjeStavke WHERE "
                  "ZaglavljeID::text = " +
                  rtl::QuotedStr(r.zaduzenjeID));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("RobaNaziv").AsString(), "Stol hrastov");
    EXPECT_DOUBLE_EQ(q.FieldByName("UlaznaKolicina").AsFloat(), 2);
    // 8.51 / 2 = 4.255. The price per piece keeps its third decimal, so that price times quantity
    // gives the material cost again.
    EXPECT_DOUBLE_EQ(q.FieldByName("UlaznaNabavnaCijena").AsFloat(), 4.255);
    EXPECT_DOUBLE_EQ(q.FieldByName("UlaznaNabavnaCijenaIznos").AsFloat(), 8.51);
    EXPECT_DOUBLE_EQ(q.FieldByName("ProdajniIznosSPDVom").AsFloat(), 125);
    // 125 / 1.25 = 100 without VAT, and the margin below is 100 - 8.51 = 91.49.
    EXPECT_DOUBLE_EQ(q.FieldByName("ProdajniIznosBezPDVa").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(q.FieldByName("RUCIznos").AsFloat(), 91.49);
    // The charge has the product as its single line; the screws and the glue must not appear in
    // it.
    q.Next();
    EXPECT_TRUE(q.Eof());
    // The right side is the number of statuses marked Z in the database. With one such status the
    // discharge must carry it; in a database without it both sides are 0 and the check says
    // nothing.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja z JOIN StatusiKnjizenja s ON s.ID = "
                   "z.StatusKnjizenjaID WHERE s.Oznaka = 'Z' AND z.ID::text = " +
                   raz),
              broj("SELECT COUNT(*) FROM StatusiKnjizenja WHERE Oznaka = 'Z'"));

    // What the print reads back: the written number, the header and the items in line order.
    const pos::radninalozi::PodaciIspisaNaloga p =
        pos::radninalozi::ProcitajPodatkeIspisa(c, bl, r.posZaglavljeID, t.Stavke, t.Zaglavlja);
    EXPECT_EQ(p.broj, 1);
    // Day and month are printed without leading zeros, so 5 March 2026 reads 5.3.2026.
    EXPECT_EQ(p.datum, b.datum.toString("d.M.yyyy."));
    EXPECT_EQ(p.djelatnik, "Ana");
    EXPECT_EQ(p.RNProizvodNaziv, "Stol hrastov");
    EXPECT_EQ(p.RNProizvodJedinicaMjere, "KOM");
    EXPECT_DOUBLE_EQ(p.RNIznos, 125);
    ASSERT_EQ(p.stavke.size(), 2);
    EXPECT_EQ(p.stavke[1].naziv, "Ljepilo za drvo");
    EXPECT_DOUBLE_EQ(p.stavke[1].zadnjaNabavnaCijena, 1.255);
}

// Runs the same two closings with the setting off and then on. Off, both share one discharge and
// one charge; on, each closing makes its own pair.
TEST_F(RadniNalog, SecondWorkOrderOfTheDayJoinsTheDaysDocumentsUnlessOneEach) {
    for (const bool poseban : {false, true}) {
        SCOPED_TRACE(poseban);
        // Clears what the previous round wrote, as otherwise its documents could be joined again.
        // The item rows have to go before the headers, because they are found through the headers'
        // document kind. Sales documents of other kinds stay.
        testsupport::vlasnikVeze(c).Execute("DELETE FROM POSBlagajnaZaglavlja");
        testsupport::vlasnikVeze(c).Execute(
            "DELETE FROM FakturiranjeStavke WHERE ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja "
            "WHERE DokumentFakturiranjaID IN (" +
            g(razduzenje) + ", " + g(zaduzenje) + "))");
        testsupport::vlasnikVeze(c).Execute(
            "DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID IN (" + g(razduzenje) + ", " +
            g(zaduzenje) + ")");
        // The till's setting as the administrator types it into the tills' register.
        EXPECT_TRUE(postest::izmijeniURegistruPOS(
            "TfrmPOSBlagajne", "Oznaka", 3, {{"GenerirajPosebanDokumentZaSvakiRadniNalog", poseban ? 1 : 0}},
            b.ro));
        // Closing works from the settings it is handed, and bl still holds those loaded before the
        // register was changed.
        bl = blagajna();
        napuni(t);
        const pos::radninalozi::RezultatZakljucka prvi =
            pos::radninalozi::ZakljuciRadniNalog(c, bl, t, false);
        // Closing leaves the items in the working tables. Without this the second work order would
        // hold four items and the purchase price update in napuni would reach the old ones.
        pos::radninalozi::IsprazniStavkeRadnogNaloga(c, t);
        napuni(t);
        const pos::radninalozi::RezultatZakljucka drugi =
            pos::radninalozi::ZakljuciRadniNalog(c, bl, t, false);
        // The till's own number goes up with each closing in both modes; the setting concerns the
        // sales documents.
        EXPECT_EQ(drugi.broj, prvi.broj + 1);
        EXPECT_EQ(drugi.razduzenjeID == prvi.razduzenjeID, !poseban);
        EXPECT_EQ(drugi.zaduzenjeID == prvi.zaduzenjeID, !poseban);
        // Item numbers continue in a shared document.
        EXPECT_EQ(c.ExecuteScalar("SELECT string_agg(RedniBroj::text, ',' ORDER BY RedniBroj) FROM "
                                  "FakturiranjeStavke WHERE ZaglavljeID::text = " +
                                  rtl::QuotedStr(drugi.razduzenjeID))
                      .toString(),
                  poseban ? "1,2" : "1,2,3,4");
        // Counts numbers of the charge kind: two closings give one number when the document is
        // shared and two when each has its own.
        EXPECT_EQ(
            broj("SELECT COUNT(DISTINCT Broj) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                 g(zaduzenje)),
            poseban ? 2 : 1);
        // Leaves the tables empty for the second round, which starts with napuni.
        pos::radninalozi::IsprazniStavkeRadnogNaloga(c, t);
    }
}

// In this mode there is no product and no discharge: the goods on the work order are themselves
// received by the charge document.
TEST_F(RadniNalog, ChargeOnlyModeChargesTheItemsThemselves) {
    postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3,
                                  {{"GenerirajSamoDokumentZaduzenjaRadnogNaloga", 1}}, b.ro);
    bl = blagajna();
    napuni(t);
    // napuni has set a product, so it is taken out again here. In product mode the same header
    // would be stopped before closing.
    c.Execute("UPDATE " + t.Zaglavlja + " SET RNProizvodID = NULL");
    EXPECT_EQ(pos::radninalozi::ProvjeraPrijeZakljucka(c, bl, t), ""); // no product needed
    const pos::radninalozi::RezultatZakljucka r = pos::radninalozi::ZakljuciRadniNalog(c, bl, t, false);
    EXPECT_EQ(r.razduzenjeID, "");
    // The till document bears the charge kind although otvori wrote the discharge kind into the
    // header, so closing chooses the kind by the till's mode.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE RNProizvodID IS NULL AND "
                   "DokumentFakturiranjaID = " +
                   g(zaduzenje) + " AND ID::text = " + rtl::QuotedStr(r.posZaglavljeID)),
              1);
    EXPECT_EQ(
        broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " + g(razduzenje)),
        0);
    // Each item at its own material cost: 3 x 2.00 and 2 x 1.255.
    EXPECT_EQ(c.ExecuteScalar(
                   "SELECT string_agg(RobaNaziv || ':' || UlaznaKolicina::int || ':' || "
                   "UlaznaNabavnaCijenaIznos::numeric(10,2) || ':' || ProdajniIznosSPDVom::numeric(10,2), "
                   "',' ORDER BY RedniBroj) FROM FakturiranjeStavke WHERE ZaglavljeID::text = " +
                   rtl::QuotedStr(r.zaduzenjeID))
                  .toString(),
              "Vijak M8:3:6.00:7.50,Ljepilo za drvo:2:2.51:8.00");
}

TEST_F(RadniNalog, ClosingThatFailsHalfWayLeavesNothing) {
    napuni(t);
    // The counts are taken before closing and compared afterwards, so rows that were in the
    // database already do not disturb the test.
    const int posPrije = broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja");
    const int dokPrije = broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja");
    const int stavkePrije = broj("SELECT COUNT(*) FROM FakturiranjeStavke");
    // The charge line of the product is refused by the database, after the till document,
    // its items and the discharge were written.
    testsupport::vlasnikVeze(c).Execute(
        "CREATE OR REPLACE FUNCTION rn_test_odbij() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF "
        "NEW.RobaNaziv = 'Stol hrastov' THEN RAISE EXCEPTION 'odbijeno'; END IF; RETURN NEW; END $$");
    // The trigger looks at each new sales item but raises for the table's name alone. The
    // discharge lines, screws and glue, get through, and the failure comes at the charge.
    testsupport::vlasnikVeze(c).Execute(
        "CREATE TRIGGER rn_test_odbij BEFORE INSERT ON FakturiranjeStavke FOR EACH ROW EXECUTE FUNCTION "
        "rn_test_odbij()");
    // Stays empty when nothing is thrown, and the startsWith check below then fails, so a closing
    // that wrongly succeeds is noticed too.
    QString poruka;
    try {
        pos::radninalozi::ZakljuciRadniNalog(c, bl, t, false);
    } catch (const pos::radninalozi::GreskaZakljucka& e) {
        poruka = e.poruka;
    }
    // The trigger goes before the function it depends on, and both go before the last step, which
    // closes the same work order again and must not be refused.
    testsupport::vlasnikVeze(c).Execute("DROP TRIGGER rn_test_odbij ON FakturiranjeStavke");
    testsupport::vlasnikVeze(c).Execute("DROP FUNCTION rn_test_odbij()");
    EXPECT_TRUE(poruka.startsWith(
        QString::fromUtf8("Neuspio upis iz temp tablice u FakturiranjeStavke (zaduženje).")))
        << poruka.toStdString();
    // The closing's own text names the step that failed and the database's message follows it, so
    // both have to be present.
    EXPECT_TRUE(poruka.contains("odbijeno"));
    EXPECT_EQ(broj("SELECT COUNT(*) FROM POSBlagajnaZaglavlja"), posPrije);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeZaglavlja"), dokPrije);
    EXPECT_EQ(broj("SELECT COUNT(*) FROM FakturiranjeStavke"), stavkePrije);
    // The work order is still there to be closed again, under the same number.
    EXPECT_EQ(broj("SELECT COUNT(*) FROM " + t.Stavke), 2);
    // Number 1 again: the closing that was undone used up no number.
    EXPECT_EQ(pos::radninalozi::ZakljuciRadniNalog(c, bl, t, false).broj, 1);
}

// The checks come in a fixed order: product, quantity, price, items. The new work order lacks all
// of them and the product is named; each later step repairs one thing so that the next check
// speaks.
TEST_F(RadniNalog, ChecksBeforeClosingInProductMode) {
    EXPECT_EQ(pos::radninalozi::ProvjeraPrijeZakljucka(c, bl, t), "Nije definiran proizvod za radni nalog.");
    napuni(t);
    c.Execute("UPDATE " + t.Zaglavlja + " SET RNKolicina = 0");
    EXPECT_EQ(pos::radninalozi::ProvjeraPrijeZakljucka(c, bl, t),
              QString::fromUtf8("Nije upisana količina za proizvod."));
    // A quantity of -1 gets past the quantity check, which shows that zero is refused but a
    // negative quantity is accepted.
    c.Execute("UPDATE " + t.Zaglavlja + " SET RNKolicina = -1, RNCijena = NULL");
    EXPECT_EQ(pos::radninalozi::ProvjeraPrijeZakljucka(c, bl, t), "Nije upisana cijena za proizvod.");
    c.Execute("UPDATE " + t.Zaglavlja + " SET RNCijena = 5");
    // Emptying the items leaves the product in the header, so the check for items is reached and
    // not the one for the product.
    pos::radninalozi::IsprazniStavkeRadnogNaloga(c, t);
    EXPECT_EQ(pos::radninalozi::ProvjeraPrijeZakljucka(c, bl, t), "Ne postoje stavke radnog naloga.");
}

// The serial-number dialog over the item's rows: a new row the database refuses is reported,
// a changed row it refuses and a row without a serial number are left silently.
TEST_F(RadniNalog, SerialNumbersTheDatabaseRefusesAreReportedOnlyWhenNew) {
    const QStringList s = napuni(t);
    // A constraint on the working table makes the database refuse one chosen value. It needs no
    // removal of its own, as it goes with the table that the next SetUp drops.
    testsupport::vlasnikVeze(c).Execute("ALTER TABLE " + t.StavkeSerijskiBrojevi +
                                        " ADD CONSTRAINT zzBezOdbijenih CHECK (SerijskiBroj <> 'ODBIJEN')");
    testsupport::ScriptedDialogs dijalozi;
    // No answers are scripted here; notices may appear and are examined afterwards through
    // shown().
    dijalozi.allowUnscriptedNotices(true);
    pos::radninalozi::TfrmPOSUnosSerijskihBrojeva d(nullptr, c, true, t.StavkeSerijskiBrojevi, s[0],
                                                    "Vijak M8", 3);
    // Reads the table and not the grid, because a refused text may still stand in a cell.
    // string_agg over no rows gives NULL, which COALESCE turns into empty text.
    const auto upisani = [&] {
        return c
            .ExecuteScalar("SELECT COALESCE(string_agg(SerijskiBroj, ',' ORDER BY SerijskiBroj), '') FROM " +
                           t.StavkeSerijskiBrojevi)
            .toString();
    };
    // The cases run in order on one open dialog. The SN-1 written by the first is the row 0 that
    // the third tries to change, and it must survive all the others.
    const struct {
        const char* slucaj;
        int red; // -1: a new row
        const char* broj;
        const char* poruka; // the start of the one message shown, or none
        const char* upisano;
    } slucajevi[] = {
        {"new row written", -1, "SN-1", nullptr, "SN-1"},
        {"new row refused", -1, "ODBIJEN", "Greška pri insertu:\r\n", "SN-1"},
        {"change refused: the row stays", 0, "ODBIJEN", nullptr, "SN-1"},
        {"new row without a number", -1, "", nullptr, "SN-1"},
    };
    for (const auto& sl : slucajevi) {
        SCOPED_TRACE(sl.slucaj);
        // Forgets the messages of the previous case, so the count of one below refers to this
        // case.
        dijalozi.clear();
        int red = sl.red;
        if (red < 0) {
            d.Dodaj();
            // Dodaj puts the new row at the end of the grid, so its index is read after the call.
            red = d.grdUnos->rowCount() - 1;
        }
        // Setting the text of the cell is what makes the dialog write the row; there is no
        // separate save step.
        d.grdUnos->item(red, 0)->setText(sl.broj);
        if (sl.poruka) {
            ASSERT_EQ(dijalozi.shown().size(), 1u);
            EXPECT_TRUE(dijalozi.shown().front().text.startsWith(QString::fromUtf8(sl.poruka)))
                << dijalozi.shown().front().text.toStdString();
            // PostgreSQL folds the unquoted constraint name to lower case, hence the comparison
            // without regard to case. Finding it proves that the database's own reason reaches the
            // user.
            EXPECT_TRUE(dijalozi.shown().front().text.contains("zzbezodbijenih", Qt::CaseInsensitive));
        } else {
            EXPECT_TRUE(dijalozi.shown().empty());
        }
        EXPECT_EQ(upisani(), sl.upisano);
    }
}

} // namespace
