// Tax rates, price lists and last prices, on the test database.
#include "funkcije/Cijene.h"

#include "IsporuceniPodaci.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/IstodobneVeze.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace funkcije;

namespace {

// A key in the form the routines hand keys back: braced and upper case.
QString kljuc(const QString& id) {
    // id() yields keys bare, while the routines return them in braces and upper case, so an
    // expected key passes through here first. A missing key is compared with "" directly, because
    // an empty id would come out as "{}".
    return "{" + id.toUpper() + "}";
}

// Midnight at the start of the day. Cases that need an hour within the day build their QDateTime
// themselves.
QDateTime dan(int g, int m, int d) {
    return QDateTime(QDate(g, m, d), QTime(0, 0));
}

// Fixture for the price tests. SetUp empties the documents, price lists, exchange rates and goods,
// then makes a fresh unit, article and document kinds, so a test sees only its own rows in those
// tables. Partners and tax headers stay from test to test and are therefore looked up before they
// are inserted. A test builds its data top down: dokument() or cjenik() returns the ID of a
// header, and stavka() adds a line for the one article to a document header.
class Cijene : public ::testing::Test {
protected:
    ado::TADOConnection& conn = testsupport::connMain();
    // Keys filled by SetUp. They are spliced between single quotes into SQL, so none may be empty
    // when a helper uses it.
    QString ro, pj, hrk, eur, pdv, pnp, roba, primka, interna, racun, kupac;

    QString id(const QString& sql) { return conn.ExecuteScalar(sql).toString(); }

    // The entities are the administrator's rows.
    QString idAdministratora(const QString& sql) {
        return testsupport::connOwner().ExecuteScalar(sql).toString();
    }
    // A buyer of the documents, made once for the suite.
    QString partner(const QString& naziv) {
        const QString n = "'" + naziv + "'";
        // One statement finds or inserts the partner. On the first call postoji is empty and novi
        // returns the new ID; on the next one postoji has the row and novi inserts nothing. Both
        // parts read the table as it was before the statement, so a row just inserted does not
        // come back twice.
        return id("WITH postoji AS (SELECT ID FROM PoslovniPartneri WHERE Naziv1 = " + n +
                  "), novi AS (INSERT INTO PoslovniPartneri (Naziv1) SELECT " + n +
                  " WHERE NOT EXISTS (SELECT 1 FROM postoji) RETURNING ID) "
                  "SELECT ID FROM postoji UNION ALL SELECT ID FROM novi");
    }

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // Some tests count whole tables, for example exactly 0 and later 1 price list header, so
        // rows left by an earlier test have to go first. Document lines are deleted before their
        // headers, and the goods last.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeStavke; DELETE FROM FakturiranjeZaglavlja;"
            " DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM "
            "FakturiranjeUgovorniCjenikZaglavlja;"
            " DELETE FROM FakturiranjeTecajevi; DELETE FROM FakturiranjeRoba;");
        ro = idAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Tvrtka d.o.o.') RETURNING ID");
        // Only PoCijeniSaPDVom is set; the flag for purchase prices is left out, and
        // UnitFlagsAndExchangeRates expects it to read as false. The unit is new for each test, so
        // queries by unit do not meet rows of another one.
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (Naziv, PoCijeniSaPDVom) VALUES ('Trgovina', 1) "
                "RETURNING ID");
        // The shipped home currencies: the kuna through 2022, the euro from 2023.
        const funkcijetest::DomaceValute valute = funkcijetest::domaceValute();
        hrk = valute.kuna;
        eur = valute.euro;
        // A VAT rate of the test's own that changed on 1.1.2024 (the administrator keeps the rates),
        // beside the shipped ones.
        pdv = funkcijetest::isporuceniRed("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = 'PDVT'",
                                          "INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv)"
                                          " VALUES ('PDVT', 'PDV 25 % pa 13 %')");
        // Gives three periods to test: no rate through 2012, 25 from 1.1.2013 and 13 from
        // 1.1.2024. The header outlives the test, so the rates are added only while it has none;
        // otherwise each SetUp would add the pair again.
        testsupport::connOwner().Execute(
            "INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) SELECT '" + pdv +
            "'::uuid, d::timestamp, s FROM (VALUES ('2013-01-01', 25), ('2024-01-01', 13)) v(d, s) WHERE NOT "
            "EXISTS"
            " (SELECT 1 FROM PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = '" +
            pdv + "')");
        // The shipped consumption tax of 3 %.
        pnp = funkcijetest::isporuceniRed("PoreziNaPotrosnjuZaglavlja", "Oznaka = 'PNP3'",
                                          "INSERT INTO PoreziNaPotrosnjuZaglavlja (Oznaka, Naziv) VALUES "
                                          "('PNP3', 'Porez na potrošnju 3%')");
        // The same guard as for VAT: if the header already has a rate, nothing is added.
        testsupport::connOwner().Execute(
            "INSERT INTO PoreziNaPotrosnjuStavke (ZaglavljeID, OdDatuma, Stopa) SELECT '" + pnp +
            "', '2002-01-01', 3 WHERE NOT EXISTS (SELECT 1 FROM PoreziNaPotrosnjuStavke WHERE ZaglavljeID = "
            "'" +
            pnp + "')");
        // The article has a VAT header but no consumption tax header. TaxRatesOnADate relies on
        // that to get 0 and an empty ID for "PNP".
        roba = id("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Kava', '" + pdv +
                  "') RETURNING ID");
        primka = id("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primka', 1) RETURNING ID");
        // Ulazni is set here as on the Primka, so InterniPrijemniList alone separates the two
        // kinds. DajZadnjuNabavnuCijenu passes this kind over, while
        // DajZadnjuNabavnuCijenuSvihUlaza counts it.
        interna = id("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni, InterniPrijemniList) VALUES "
                     "('Interni prijemni list', 1, 1)"
                     " RETURNING ID");
        racun = id("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Račun', 1) RETURNING ID");
        kupac = partner("Kupac cijena");
    }

    QString dokument(const QString& vrsta, const QString& datum, int broj, const QString& partner = {}) {
        // Without a partner the column gets a bare NULL, since a quoted empty string is not a
        // valid uuid.
        return id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "DokumentFakturiranjaID, Datum,"
                  " Broj, PoslovniPartnerID) VALUES ('" +
                  ro + "', '" + pj + "', '" + vrsta + "', '" + datum + "', " + QString::number(broj) + ", " +
                  (partner.isEmpty() ? QString("NULL") : "'" + partner + "'") + ") RETURNING ID");
    }
    // Writes both prices on each line, with 0 for the one not given, so a purchase line carries a
    // sale price of 0 and the other way round. Lines of one document need rising rb values where a
    // test depends on which of them is last.
    void stavka(const QString& z, double nabavna, double izlazna = 0, double rabat = 0, int rb = 1) {
        testsupport::vlasnikVeze(conn).Execute(
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaNabavnaCijena, "
            "IzlaznaCijena, IzlazniRabatPosto,"
            " RedniBroj) VALUES ('" +
            z + "', '" + roba + "', " + QString::number(nabavna) + ", " + QString::number(izlazna) + ", " +
            QString::number(rabat) + ", " + QString::number(rb) + ")");
    }
    // Sets the Vazeci flag as given and does not touch other lists, so a test can hold several
    // lists of a unit in any mix of valid and not valid.
    QString cjenik(const QString& datum, int vazeci, const QString& valuta) {
        return id("INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                  "ValutaID, Naziv,"
                  " Oznaka, Datum, Vazeci) VALUES ('" +
                  ro + "', '" + pj + "', '" + valuta + "', 'Cjenik', 'C', '" + datum + "', " +
                  QString::number(vazeci) + ") RETURNING ID");
    }
};

} // namespace

TEST_F(Cijene, TaxRatesOnADate) {
    // The prethodna flag asks for the rate before the one in force: on 15.3.2024 the rate is 13
    // and the previous one 25. With a single rate in force, as in 2013, the flag still gives that
    // rate, and before the first rate the result is 0.
    struct Slucaj {
        QDateTime datum;
        bool prethodna;
        double ocekivano;
    } slucajevi[] = {
        {QDateTime(QDate(2024, 3, 15), QTime(17, 45)), false, 13},
        {QDateTime(QDate(2024, 3, 15), QTime(17, 45)), true, 25},
        {dan(2013, 3, 15), true, 25}, // one rate only: the flag has nothing earlier
        {QDateTime(QDate(2024, 1, 1), QTime(23, 59)), false, 13}, // cut to the day
        {dan(2012, 12, 31), false, 0},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(DajStopuPDVa(conn, pdv, s.prethodna, s.datum), s.ocekivano)
            << s.datum.toString().toStdString();
    EXPECT_EQ(DajStopuPNP(conn, pnp, false, dan(2024, 1, 1)), 3);
    // An empty header ID gives rate 0 and no error.
    EXPECT_EQ(DajStopuPDVa(conn, "", false, dan(2024, 1, 1)), 0);

    EXPECT_EQ(DajStopuPorezaRobe(conn, "PDV", roba, dan(2024, 6, 1)), 13);
    EXPECT_EQ(DajStopuPorezaRobe(conn, "PNP", roba, dan(2024, 6, 1)), 0); // no consumption-tax header
    EXPECT_EQ(DajStopuPorezaRobe(conn, "PDV", roba, dan(2010, 6, 1)), 0); // no rate valid yet
    // The result keeps two situations apart: 0 means the article is known but has no such tax or
    // no rate yet, and -1 means the article or the tax name is unknown. The name is matched with
    // case, so "pdv" below gives -1 as well.
    EXPECT_EQ(DajStopuPorezaRobe(conn, "PDV", "{00000000-0000-4000-8000-000000000009}", dan(2024, 6, 1)), -1);
    EXPECT_EQ(DajStopuPorezaRobe(conn, "pdv", roba, dan(2024, 6, 1)), -1);
    EXPECT_EQ(DajIDPorezaRobe(conn, "PDV", roba), kljuc(pdv));
    EXPECT_EQ(DajIDPorezaRobe(conn, "PNP", roba), "");
}

TEST_F(Cijene, UnitFlagsAndExchangeRates) {
    EXPECT_TRUE(DajPoCijeniSaPDVom(conn, pj));
    EXPECT_FALSE(DajPoNabavnojCijeni(conn, pj));
    conn.Execute("INSERT INTO FakturiranjeTecajevi (ValutaID, Datum, Tecaj) VALUES ('" + eur +
                 "', '2022-12-30', 7.5345), ('" + eur + "', '2022-12-01', 7.55)");
    // The newest rate dated on or before the day applies, however old it is: 15.12.2022 takes the
    // rate of 1.12., and 1.6.2023 still takes that of 30.12.2022. A day before the first rate
    // gives 0.
    EXPECT_DOUBLE_EQ(DajTecajValute(conn, eur, dan(2022, 12, 15)), 7.55);
    EXPECT_DOUBLE_EQ(DajTecajValute(conn, eur, dan(2023, 6, 1)), 7.5345);
    EXPECT_EQ(DajTecajValute(conn, eur, dan(2022, 11, 30)), 0);
}

TEST_F(Cijene, PricesComeFromTheGoodsNewestRowOfTheList) {
    const QString stari = cjenik("2024-01-01", 0, eur);
    const QString vazeci = cjenik("2024-06-01", 1, eur);
    // The valid list holds the article twice, in rows 3 and 7, and the old list in row 9. The
    // highest RedniBroj wins, but only within the chosen list, so the price expected below is 2,
    // neither 1.5 nor 9.
    conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena, CijenaSPDV,"
        " NabavnaCijena, RUC, Rabat) VALUES"
        " ('" +
        vazeci + "', '" + roba +
        "', 3, 1.5, 1.875, 1, 0.5, 0),"
        " ('" +
        vazeci + "', '" + roba +
        "', 7, 2, 2.5, 1.2, 0.8, 5),"
        " ('" +
        stari + "', '" + roba + "', 9, 9, 9, 9, 9, 9)");
    // The last argument is matched with the Vazeci flag of the list: 1 finds the list in force, 0
    // the old one, and 2 finds nothing.
    EXPECT_EQ(DajIDCjenika(conn, ro, "Prodajni", pj, eur, {}, 1), kljuc(vazeci));
    EXPECT_EQ(DajIDCjenika(conn, ro, "Prodajni", pj, eur, {}, 0), kljuc(stari));
    EXPECT_EQ(DajIDCjenika(conn, ro, "Ugovorni", pj, eur, {}, 1), ""); // contract lists need a partner
    EXPECT_EQ(DajIDCjenika(conn, ro, "Prodajni", pj, eur, {}, 2), "");

    const recCijenaIzCjenika c = DajCijenuIzCjenika(conn, ro, "Prodajni", {}, roba, pj, eur, {}, 1);
    EXPECT_TRUE(c.Pronadjeno);
    EXPECT_EQ(c.Cijena, 2);
    EXPECT_EQ(c.CijenaSPDV, 2.5);
    EXPECT_EQ(c.NabavnaCijena, 1.2);
    EXPECT_EQ(c.RUC, 0.8);
    EXPECT_EQ(c.Rabat, 5);
    // With the list given by its ID, the unit and currency may stay empty, and -1 leaves the
    // validity open: the list that is not valid still gives its price of 9.
    EXPECT_EQ(DajCijenuIzCjenika(conn, ro, "Prodajni", stari, roba, {}, {}, {}, -1).Cijena, 9);
    EXPECT_FALSE(DajCijenuIzCjenika(conn, ro, "Prodajni", {}, roba, pj, hrk, {}, 1).Pronadjeno);
    EXPECT_EQ(DajVrijednostIzVazecegCjenika(conn, ro, roba, pj, eur, "NabavnaCijena"), 1.2);
    // The column is passed by name. A text that is not exactly a column name gives 0, and the list
    // keeps its rows, as the next check shows.
    EXPECT_EQ(DajVrijednostIzVazecegCjenika(conn, ro, roba, pj, eur, "NabavnaCijena; DELETE"), 0);
    EXPECT_TRUE(RobaPostojiUCjeniku(conn, vazeci, roba));
    EXPECT_FALSE(RobaPostojiUCjeniku(conn, "", roba));
    EXPECT_FALSE(RobaPostojiUCjeniku(conn, vazeci, "{7A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}"));
    EXPECT_TRUE(PostojiVazeciCjenikPJ(conn, ro, pj, eur));
    EXPECT_FALSE(PostojiVazeciCjenikPJ(conn, ro, pj, hrk));

    // The till's write appends row 8; the registry's overwrite changes the current row.
    RobnoUpisiCijenuUVazeciCjenik(conn, ro, roba, pj, eur, {}, {}, 2.2, 2.75, false, false);
    // The new row takes the highest number plus one, 7 + 1 = 8, and the earlier rows stay as the
    // history of the price.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT string_agg(RedniBroj || ':' || Cijena::float8, ',' ORDER BY RedniBroj)"
                           " FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = '" +
                           vazeci + "'")
            .toString(),
        "3:1.5,7:2,8:2.2");
    // The last argument, now true, overwrites the current row in place: row 8 goes from 2.2 and
    // 2.75 to 2.4 and 3, and the named column NabavnaCijena gets 1.3. Row 7 must stay as it was.
    RobnoUpisiCijenuUVazeciCjenik(conn, ro, roba, pj, eur, "NabavnaCijena", 1.3, 2.4, 3, true, true);
    // ISNULL matters here: a NULL in the chain of || would turn the row's whole text into NULL,
    // and string_agg would drop the row from the result without a trace.
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT string_agg(RedniBroj || ':' || Cijena::float8 || ':' || CijenaSPDV::float8 || ':' ||"
                " ISNULL(NabavnaCijena, 0)::float8, ',' ORDER BY RedniBroj) FROM "
                "FakturiranjeProdajniCjenikStavke"
                " WHERE ZaglavljeID = '" +
                vazeci + "' AND RedniBroj >= 7")
            .toString(),
        "7:2:2.5:1.2,8:2.4:3:1.3");
}

TEST_F(Cijene, AWriteWithoutAValidListCreatesOneUnlessTold) {
    testsupport::ScriptedDialogs dialogs;
    // With the flag before the last one true, a missing valid list is left missing and the price
    // is not written. With false, as in the second call, a list is created and dated with the day
    // passed in.
    RobnoUpisiCijenuUVazeciCjenik(conn, ro, roba, pj, eur, {}, {}, 4, 5, true, false);
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeProdajniCjenikZaglavlja").toInt(), 0);
    RobnoUpisiCijenuUVazeciCjenik(conn, ro, roba, pj, eur, {}, {}, 4, 5, false, false, QDate(2025, 2, 3));
    // Reads the created header and its row together: the list is valid at once, carries the
    // currency of the call, and the price becomes row 1.
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT z.Naziv || '|' || z.Oznaka || '|' || z.Datum::date || '|' || z.Vazeci || '|' ||"
                      " (z.ValutaID = '" +
                      eur +
                      "') || '|' || s.RedniBroj || '|' || s.Cijena::float8 || '|' || s.CijenaSPDV::float8"
                      " FROM FakturiranjeProdajniCjenikZaglavlja z JOIN FakturiranjeProdajniCjenikStavke s"
                      " ON s.ZaglavljeID = z.ID")
                  .toString(),
              "Novi cjenik|NC|2025-02-03|1|true|1|4|5");
}

// Twenty workstations writing a price of one article at once: into a list that has the
// article each appends a row with a number of its own; where the unit has no valid list, one
// list is created and all twenty rows land in it, numbered 1 to 20.
TEST_F(Cijene, PriceWritesAtOnceNumberTheirRowsApartAndCreateOneList) {
    // Records any message the writers might raise; the check at the end of the test expects none.
    testsupport::ScriptedDialogs dialogs;
    constexpr int kVeza = 20;
    const QString lista = cjenik("2024-06-01", 1, eur);
    conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RobaID, RedniBroj, Cijena) VALUES ('" +
        lista + "', '" + roba + "', 1, 1)");
    // A second unit without any list, so that the writers compete to create the first one.
    const QString pj2 =
        id("INSERT INTO FakturiranjePoslovneJedinice (Naziv) VALUES ('Skladište') RETURNING ID");
    const struct {
        const char* opis;
        QString jedinica;
    } slucajevi[] = {{"list with the article", pj}, {"no valid list", pj2}};
    for (const auto& s : slucajevi) {
        // Each writer works on the connection v handed to it. Using conn inside would put the
        // writes on one connection, and they would no longer compete.
        testsupport::istodobnoNaVezama(kVeza, 1, [&](ado::TADOConnection& v) {
            RobnoUpisiCijenuUVazeciCjenik(v, ro, roba, s.jedinica, eur, {}, {}, 2, 2.5, false, false,
                                          QDate(2025, 2, 3));
            return 0;
        });
        // Four numbers show the outcome: lists, rows, distinct row numbers and the highest number.
        // Distinct numbers equal to the rows mean that none was given twice, and a highest number
        // equal to them means there is no gap.
        const QString brojevi =
            conn.ExecuteScalar(
                    "SELECT count(DISTINCT z.ID) || '|' || count(*) || '|' || count(DISTINCT "
                    "s.RedniBroj) || '|' || max(s.RedniBroj) FROM FakturiranjeProdajniCjenikZaglavlja "
                    "z JOIN FakturiranjeProdajniCjenikStavke s ON s.ZaglavljeID = z.ID WHERE "
                    "z.PoslovnaJedinicaID = '" +
                    s.jedinica + "' AND s.RobaID = '" + roba + "'")
                .toString();
        // The first unit's list already had row 1, so twenty writes give "1|21|21|21". The second
        // unit starts from nothing and ends with "1|20|20|20".
        const int ukupno = s.jedinica == pj ? kVeza + 1 : kVeza;
        EXPECT_EQ(brojevi, QString("1|%1|%1|%1").arg(ukupno)) << s.opis;
    }
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.lastText().toStdString();
}

TEST_F(Cijene, TheNewestListBecomesTheValidOne) {
    EXPECT_FALSE(PostaviVazeciProdajniCjenik(conn, ro, pj, eur)); // no list at all
    // The older euro list is valid and the newer one is not, so the call has something to change.
    // The kuna list is there to show that the change stays within one currency.
    const QString a = cjenik("2024-01-01", 1, eur);
    const QString b = cjenik("2024-07-01", 0, eur);
    const QString kuna = cjenik("2022-01-01", 1, hrk);
    EXPECT_TRUE(PostojiNoviProdajniCjenik(conn, ro, pj, dan(2024, 7, 1)));
    EXPECT_FALSE(PostojiNoviProdajniCjenik(conn, ro, pj, dan(2024, 6, 30))); // not started yet
    EXPECT_TRUE(PostaviVazeciProdajniCjenik(conn, ro, pj, eur));
    // Shows a NULL flag as 'null', so that an unset value cannot pass for 0.
    auto vazeci = [&](const QString& id) {
        return conn
            .ExecuteScalar(
                "SELECT ISNULL(Vazeci::text, 'null') FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = '" +
                id + "'")
            .toString();
    };
    EXPECT_EQ(vazeci(a), "0");
    EXPECT_EQ(vazeci(b), "1");
    EXPECT_EQ(vazeci(kuna), "1"); // another currency is left alone
    EXPECT_FALSE(PostojiNoviProdajniCjenik(conn, ro, pj, dan(2024, 7, 1)));
    // xmin is PostgreSQL's system column with the transaction that wrote the row version. An
    // UPDATE changes it even when it stores the same values, so equal lists before and after prove
    // that the repeated call wrote to no row, though it still returns true.
    const QString xmin =
        conn.ExecuteScalar(
                "SELECT string_agg(xmin::text, ',' ORDER BY ID) FROM FakturiranjeProdajniCjenikZaglavlja")
            .toString();
    EXPECT_TRUE(PostaviVazeciProdajniCjenik(conn, ro, pj, eur));
    EXPECT_EQ(
        conn.ExecuteScalar(
                "SELECT string_agg(xmin::text, ',' ORDER BY ID) FROM FakturiranjeProdajniCjenikZaglavlja")
            .toString(),
        xmin);
    EXPECT_TRUE(PostojiVazeciCjenikPJ(conn, ro, pj, eur));
    EXPECT_FALSE(PostojiVazeciCjenikPJ(conn, ro, pj, ""));
}

TEST_F(Cijene, ANewListIsCreatedOncePerMoment) {
    testsupport::ScriptedDialogs dialogs;
    const QDateTime t(QDate(2025, 3, 1), QTime(8, 0));
    EXPECT_TRUE(RobnoFormirajNoviProdajniCjenikZaPJ(conn, ro, pj, eur, "Proljeće", "P25", t));
    // The same moment a second time is refused. The next call has a free moment, a day later, but
    // an empty name, and is refused too. Both refusals come back as false without a message, which
    // leaves one list.
    EXPECT_FALSE(RobnoFormirajNoviProdajniCjenikZaPJ(conn, ro, pj, eur, "Proljeće", "P25", t));
    EXPECT_FALSE(RobnoFormirajNoviProdajniCjenikZaPJ(conn, ro, pj, eur, "", "P25", t.addDays(1)));
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeProdajniCjenikZaglavlja").toInt(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(Cijene, LastPurchasePriceStaysInTheCurrencyPeriodOfTheDate) {
    stavka(dokument(primka, "2022-11-10", 1), 10);  // kuna
    stavka(dokument(primka, "2022-12-20", 2), 80);  // kuna, the newest purchase of all below
    stavka(dokument(primka, "2023-01-05", 1), 1.5); // euro
    stavka(dokument(interna, "2023-02-01", 1), 1.7);
    stavka(dokument(primka, "2023-03-01", 2), 0); // a zero price is no price
    stavka(dokument(racun, "2023-03-02", 1), 9);  // not an incoming kind
    // For a date in 2023 only documents from 1.1.2023 on are considered, so the later 0 and the
    // sale are skipped and 1.5 remains. The wider call below also takes the internal receipt of
    // 1.2., which is newer, and gives 1.7.
    EXPECT_DOUBLE_EQ(DajZadnjuNabavnuCijenu(conn, roba, pj, dan(2023, 6, 1)), 1.5);
    EXPECT_DOUBLE_EQ(DajZadnjuNabavnuCijenuSvihUlaza(conn, roba, pj, dan(2023, 6, 1)), 1.7);
    // For a date in 2022 the kuna purchases count, up to that date: 80 on 31.12., but 10 on 1.12.,
    // because the purchase of 20.12. comes later. On 2.1.2023 the 80 would be the newest price,
    // yet it belongs to the kuna period, so the result is 0.
    EXPECT_DOUBLE_EQ(DajZadnjuNabavnuCijenu(conn, roba, pj, dan(2022, 12, 31)), 80);
    EXPECT_DOUBLE_EQ(DajZadnjuNabavnuCijenu(conn, roba, pj, dan(2022, 12, 1)), 10);
    EXPECT_DOUBLE_EQ(DajZadnjuNabavnuCijenu(conn, roba, pj, dan(2023, 1, 2)), 0); // nothing in euro yet
    EXPECT_EQ(DajZadnjuNabavnuCijenu(conn, "", pj, dan(2023, 6, 1)), 0);

    const QString klasa = id("INSERT INTO FakturiranjeKlaseDokumenata (Naziv) VALUES ('Prijemni listovi "
                             "proizvodnje') RETURNING ID");
    conn.Execute("UPDATE FakturiranjeDokumenti SET KlasaID = '" + klasa + "' WHERE ID = '" + interna + "'");
    // The date is not an upper limit here as it is in the calls above: the receipt of 1.2.2023 is
    // found although 1.1.2023 is passed. The kind has only just received its class, and one
    // matching name in the list is enough.
    EXPECT_DOUBLE_EQ(
        DajZadnjuNabavnuCijenuPoKlasama(
            conn, roba, pj, {"Prijemni listovi proizvodnje", "Izdatnice proizvodnje"}, dan(2023, 1, 1)),
        1.7);
    // A class name is compared as a whole value, quotes included, so this text matches no class
    // and the price is 0.
    EXPECT_EQ(DajZadnjuNabavnuCijenuPoKlasama(conn, roba, pj, {"x') OR ('1' = '1"}, dan(2023, 1, 1)), 0);
}

TEST_F(Cijene, LastSalePriceToThePartner) {
    const QString r1 = dokument(racun, "2023-02-01", 1, kupac);
    // Two lines of the same article in one document: the one with the higher RedniBroj counts, so
    // the pair of price and discount expected is 3.4 and 5.
    stavka(r1, 0, 3.2, 10, 1);
    stavka(r1, 0, 3.4, 5, 2);
    stavka(dokument(racun, "2022-12-01", 5, kupac), 0, 25, 0); // kuna
    stavka(dokument(racun, "2023-04-01", 2, partner("Drugi kupac")), 0, 4, 0);
    // Stands for the document being written. Its own line at 99 must not be offered back as the
    // last price, so the document is passed in to be left out.
    const QString novi = dokument(racun, "2023-05-01", 3, kupac);
    stavka(novi, 0, 99, 0);
    EXPECT_EQ(DajZadnjuProdajnuCijenuPartneru(conn, novi, roba, kupac), std::make_pair(3.4, 5.0));
    // Without a partner the newest sale to anyone counts, here the 4.0 of 1.4.2023 to the other
    // buyer.
    EXPECT_EQ(DajZadnjuProdajnuCijenuPartneru(conn, novi, roba, {}), std::make_pair(4.0, 0.0));
    // The document's own date selects the currency period: from 20.12.2022 the search finds the
    // kuna sale of 1.12. at 25 and not the euro sales of 2023.
    const QString kunski = dokument(racun, "2022-12-20", 6, kupac);
    EXPECT_EQ(DajZadnjuProdajnuCijenuPartneru(conn, kunski, roba, kupac), std::make_pair(25.0, 0.0));
}
