// The selling price list after a price-change record item is saved: which lists get an entry,
// the questions asked on the way, the correction of an edited item, and all or nothing.
#include "sales/cjenik/AzuriranjeCjenika.h"
#include "masterdata/tests/IsporuceniRedovi.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

using namespace sales::cjenik;

namespace {

// Answers the questions in order (No when the answers run out) and records what was said.
struct Razgovor {
    // An answer is used up by each question, so a test that calls the update twice has to fill the
    // list again.
    QList<bool> odgovori;
    QStringList pitanja, obavijesti;
    // Both callbacks write into this object through its pointer, so it has to outlive the value
    // returned here.
    RazgovorCjenika r() {
        return {[this](const QString& p) {
                    pitanja << p;
                    return odgovori.isEmpty() ? false : odgovori.takeFirst();
                },
                [this](const QString& p) { obavijesti << p; }};
    }
};

// One price list entry as the tests compare it: its number, the price without and with VAT, and
// the document item that wrote it (empty when there is none).
struct Unos {
    int rb;
    double cijena, cijenaSPDV;
    QString primka;
    // The prices are compared exactly. That works because test values such as 12.5 and 13.75 have
    // an exact binary form; a price like 0.1 that went through arithmetic might not match.
    bool operator==(const Unos&) const = default;
};

// GoogleTest finds this function by the argument's type and uses it to print an entry in readable
// form when a comparison fails.
void PrintTo(const Unos& u, std::ostream* os) {
    *os << u.rb << " " << u.cijena << " " << u.cijenaSPDV << " " << u.primka.toStdString();
}

class AzuriranjeCjenika : public ::testing::Test {
protected:
    // The connection is shared and outlives a single test, so rows left by one test are visible to
    // the next until SetUp clears them.
    ado::TADOConnection& conn = testsupport::connMain();
    QString ro, pj, kuna, euro, vrsta, roba;
    // Today is a fixed date handed to the update, so the results do not depend on the day the
    // tests run.
    const QDate danas{2026, 3, 2};

    // IDs as the data layer shows them: braced and upper case.
    QString id(const QString& sql) {
        // RETURNING is added to the end of the text, so sql has to be a single INSERT without a
        // closing semicolon.
        return "{" + conn.ExecuteScalar(sql + " RETURNING ID").toString().toUpper() + "}";
    }

    void SetUp() override {
        testsupport::oslobodiJedinstvenePodatke(testsupport::connMain());
        // Lists, items and headers are emptied before each test because several checks count the
        // rows of a whole table.
        testsupport::vlasnikVeze(conn).Execute(
            "DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeStavke;"
            "DELETE FROM FakturiranjeZaglavlja");
        ro = salestest::uViticama(
            salestest::redAdministratora("INSERT INTO RadneOrganizacije (Naziv) VALUES ('Test ZPC')"));
        pj = id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, Oznaka) VALUES ('" +
                ro + "', 'Trgovina', 'T1')");
        kuna = salestest::uViticama(salestest::kuna());
        euro = salestest::uViticama(salestest::euro());
        // The shipped price-change records' kind.
        vrsta = salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Zapisnik o promjeni cijena")));
        roba = id("INSERT INTO FakturiranjeRoba (Naziv, Oznaka) VALUES ('Kava', 'K1')");
    }

    // Adds an empty list for the test's unit. Whether it is the valid list or a prepared one
    // depends on the last argument alone.
    QString cjenik(const QString& valuta, const char* datum, bool vazeci) {
        return id(
            QString(
                "INSERT INTO FakturiranjeProdajniCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "ValutaID, Datum, Vazeci) VALUES ('%1', '%2', '%3', '%4', %5)")
                .arg(ro, pj, valuta, datum, vazeci ? "1" : "0"));
    }
    // A document item priced b without VAT and g with, on a record of the date (each record its
    // own number).
    int broj = 0;
    // Creates a new header for each item, so every item can have its own record date. The numbers
    // start again at 1 in each test, as GoogleTest builds a new fixture object for it.
    QString stavka(const char* datum, double b, double g) {
        const QString z =
            id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
               "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
               ro + "', '" + pj + "', '" + vrsta + "', '" + datum + "', " + QString::number(++broj) + ")");
        return id(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, ProdajnaCijenaBezPDVa, "
                    "ProdajnaCijenaSPDVom) VALUES ('%1', 1, '%2', %3, %4)")
                .arg(z, roba)
                .arg(b)
                .arg(g));
    }
    // Puts an entry straight into a list, bypassing the code under test. An empty primka is stored
    // as NULL, which stands for an entry that no document item wrote.
    void unos(const QString& lista, int rb, double c, double g, const QString& primka) {
        conn.Execute(
            QString("INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, "
                    "CijenaSPDV, PrimkaID) VALUES ('%1', %2, '%3', %4, %5, %6)")
                .arg(lista)
                .arg(rb)
                .arg(roba)
                .arg(c)
                .arg(g)
                .arg(primka.isEmpty() ? "NULL" : "'" + primka + "'"));
    }
    // Reads in the order of the entry numbers, so last() is the entry with the highest number.
    // Columns that are NULL come back as 0 or an empty string.
    QList<Unos> unosi(const QString& lista) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT RedniBroj, Cijena, CijenaSPDV, PrimkaID FROM FakturiranjeProdajniCjenikStavke "
                      "WHERE ZaglavljeID = :l ORDER BY RedniBroj");
        q.Parameters.ParamByName("l").SetValue(lista);
        q.Open();
        QList<Unos> l;
        for (; !q.Eof(); q.Next())
            l.append({q.Fields(0).AsInteger(), q.Fields(1).AsFloat(), q.Fields(2).AsFloat(),
                      q.Fields(3).AsString()});
        return l;
    }
    // The saved record item: purchase 8, margin 2, 10 without and 12.50 with VAT.
    StavkaZaCjenik spremljena(const QString& stavkaID, const QDate& datum) {
        // The prices match the 10 and 12.5 that most tests give to stavka. The field izUnosa keeps
        // its default here; the test of an edited item sets it to false.
        StavkaZaCjenik s;
        s.ID = stavkaID;
        s.RobaID = roba;
        s.UlaznaNabavnaCijena = 8;
        s.RUCCijena = 2;
        s.ProdajnaCijenaBezPDVa = 10;
        s.ProdajnaCijenaSPDVom = 12.5L;
        s.RadnaOrganizacijaID = ro;
        s.PoslovnaJedinicaID = pj;
        s.Datum = datum;
        s.NazivDokumenta = "Zapisnik o promjeni cijena";
        return s;
    }
};

} // namespace

TEST_F(AzuriranjeCjenika, FirstRecordOfAUnitCreatesTheValidList) {
    const QString st = stavka("2026-02-10", 10, 12.5);
    Razgovor r;
    const IshodCjenika i = AzurirajCjenikIzZapisnika(conn, spremljena(st, {2026, 2, 10}), r.r(), danas);
    // With no list at all there is neither a newer list to offer nor a current price to protect,
    // so nothing is asked.
    EXPECT_TRUE(r.pitanja.isEmpty());
    EXPECT_TRUE(i.stvorenVazeci);
    EXPECT_TRUE(i.osvjezi);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT l.ID, l.RadnaOrganizacijaID, l.ValutaID, to_char(l.Datum, 'YYYY-MM-DD') AS D, l.Vazeci, "
        "s.NabavnaCijena, s.RUC FROM FakturiranjeProdajniCjenikZaglavlja l "
        "JOIN FakturiranjeProdajniCjenikStavke s ON s.ZaglavljeID = l.ID");
    q.Open();
    // Stops the test here unless exactly one list with one entry exists, since the checks below
    // read that row.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("ValutaID").AsString(), euro);
    EXPECT_EQ(q.FieldByName("RadnaOrganizacijaID").AsString(), ro);
    EXPECT_EQ(q.FieldByName("D").AsString(), "2026-03-02"); // today, not the record date
    EXPECT_EQ(q.FieldByName("Vazeci").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("NabavnaCijena").AsFloat(), 8);
    EXPECT_EQ(q.FieldByName("RUC").AsFloat(), 2);
    // The first entry of the new list is number 1 and carries the ID of the record item that wrote
    // it.
    EXPECT_EQ(unosi(q.FieldByName("ID").AsString()), (QList<Unos>{{1, 10, 12.5, st}}));
}

// Each case has a valid list of 1 January, an older one and a prepared one of 1 April. The answers
// decide which of the valid and the prepared list receive the price.
TEST_F(AzuriranjeCjenika, PreparedListsDatedAfterTheValidOneAreOffered) {
    const struct {
        const char* opis;
        QList<bool> odgovori;
        int pitanja;
        bool uPripremljeni, uVazeci;
    } slucajevi[] = {
        {"yes to both", {true, true}, 2, true, true},
        {"no to the prepared list: the valid one without a second question", {false}, 1, false, true},
        {"yes to the prepared list, no to the valid one", {true, false}, 2, true, false},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The cases share one database, so the lists of the previous case must go first; otherwise
        // they would be offered as well.
        conn.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja");
        const QString vazeci = cjenik(euro, "2026-01-01", true);
        cjenik(euro, "2025-12-01", false); // older than the valid list: never offered
        const QString pripremljeni = cjenik(euro, "2026-04-01", false);
        const QString st = stavka("2026-02-10", 10, 12.5);
        Razgovor r;
        // In the second case the only answer is used up by the first question. A second question
        // would get No and leave the valid list empty, so the expected entry there also shows that
        // none was asked.
        r.odgovori = c.odgovori;
        AzurirajCjenikIzZapisnika(conn, spremljena(st, {2026, 2, 10}), r.r(), danas);
        // The count has to be right before the questions are read by index.
        ASSERT_EQ(r.pitanja.size(), c.pitanja);
        // The date of the prepared list, 2026-04-01, is written in the question without leading
        // zeros.
        EXPECT_EQ(r.pitanja[0],
                  QString::fromUtf8("Postoji cjenik novijeg datuma (1.4.2026) od trenutno važećeg "
                                    "cjenika.\r\nŽelite zapisati cijenu i u njega?"));
        if (c.pitanja > 1) {
            EXPECT_EQ(
                r.pitanja[1],
                QString::fromUtf8("Cijena je već zapisana.\r\nŽelite zapisati cijenu i u važeći cjenik?"));
        }
        EXPECT_EQ(unosi(pripremljeni).size(), c.uPripremljeni ? 1 : 0);
        EXPECT_EQ(unosi(vazeci).size(), c.uVazeci ? 1 : 0);
    }
}

// The saved record is dated 10 February in every case. Only the date and the price behind the
// current entry vary, and they decide between a question, a notice and a silent write.
TEST_F(AzuriranjeCjenika, CurrentPriceOfAnotherDocument) {
    const struct {
        const char* opis;
        const char* datumTrenutne; // date of the document behind the current entry; null: no document
        double cijenaTrenutne;
        QList<bool> odgovori;
        bool pitano, obavijest, upisano;
    } slucajevi[] = {
        {"set later, other price, No", "2026-02-20", 1000, {false}, true, false, false},
        {"set later, other price, Yes", "2026-02-20", 1000, {true}, true, false, true},
        {"set later, same price without VAT: no question", "2026-02-20", 10, {}, false, false, true},
        {"set on the same date, other price: written with the notice",
         "2026-02-10",
         1000,
         {},
         false,
         true,
         true},
        {"set earlier, other price: written silently", "2026-01-10", 1000, {}, false, false, true},
        {"current entry written by no document item", nullptr, 1000, {}, false, false, true},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        conn.Execute("DELETE FROM FakturiranjeProdajniCjenikZaglavlja; DELETE FROM FakturiranjeZaglavlja");
        const QString vazeci = cjenik(euro, "2026-01-01", true);
        // Entry 1 is an older price at 5 in every case. It is there so that the update has to pick
        // the newest entry, number 2, as the current one.
        unos(vazeci, 1, 5, 6.25, c.datumTrenutne ? stavka(c.datumTrenutne, 5, 6.25) : QString());
        // The price with VAT is 1250 even where the price without VAT is the same 10, so that case
        // shows that only the price without VAT is compared. The document item is priced at 1, so
        // the amounts in the question can only come from the list entry.
        unos(vazeci, 2, c.cijenaTrenutne, 1250, c.datumTrenutne ? stavka(c.datumTrenutne, 1, 1) : QString());
        const QString st = stavka("2026-02-10", 10, 12.5);
        Razgovor r;
        r.odgovori = c.odgovori;
        const IshodCjenika i = AzurirajCjenikIzZapisnika(conn, spremljena(st, {2026, 2, 10}), r.r(), danas);
        // The question names the price with VAT first and the one without VAT in brackets.
        EXPECT_EQ(
            r.pitanja,
            c.pitano
                ? QStringList{QString::fromUtf8(
                      "Pozor!\r\nDatum trenutne primke manji je od datuma u cjeniku.\r\nTrenutna prodajna "
                      "cijena je: 1.250,00 (1.000,00)\r\nŽelite da cijena s ove primke postane prodajna "
                      "cijena?")}
                : QStringList{});
        EXPECT_EQ(r.obavijesti,
                  c.obavijest
                      ? QStringList{QString::fromUtf8(
                            "Pozor!\r\nUnosom ovog dokumenta promijenili ste trenutnu prodajnu cijenu.")}
                      : QStringList{});
        // Two entries were there beforehand, so a written price makes three, and a refused one
        // leaves two and asks for no refresh.
        EXPECT_EQ(unosi(vazeci).size(), c.upisano ? 3 : 2);
        EXPECT_EQ(i.osvjezi, c.upisano);
        if (c.upisano) {
            // The new price is added as number 3 after the highest existing number; the earlier
            // entries are not overwritten.
            EXPECT_EQ(unosi(vazeci).last(), (Unos{3, 10, 12.5, st}));
        }
    }
}

TEST_F(AzuriranjeCjenika, AnEditedItemCorrectsItsOwnEntryOnly) {
    const QString vazeci = cjenik(euro, "2026-01-01", true);
    const QString st = stavka("2026-02-10", 10, 12.5);
    const QString kasnija = stavka("2026-02-20", 11, 13.75);
    // Entry 1 holds what the item wrote when first saved, 9 and 11.25. The edit brings it to 10
    // and 12.50 under the same number.
    unos(vazeci, 1, 9, 11.25, st);
    unos(vazeci, 2, 11, 13.75, kasnija);
    StavkaZaCjenik s = spremljena(st, {2026, 2, 10});
    // Marks the save as an edit. As a new item, the same data would meet a later record with
    // another price and lead to a question.
    s.izUnosa = false;
    Razgovor r;
    const IshodCjenika i = AzurirajCjenikIzZapisnika(conn, s, r.r(), danas);
    EXPECT_TRUE(r.pitanja.isEmpty());
    EXPECT_TRUE(i.ispravljeno);
    EXPECT_TRUE(i.osvjezi);
    // The later entry stays the goods' current price.
    EXPECT_EQ(unosi(vazeci), (QList<Unos>{{1, 10, 12.5, st}, {2, 11, 13.75, kasnija}}));
}

// The unit has two valid lists at once, one for each currency. Croatia adopted the euro on 1
// January 2023, so a 2022 record belongs to the kuna list although today is in 2026.
TEST_F(AzuriranjeCjenika, TheRecordDateChoosesTheCurrency) {
    const QString kunski = cjenik(kuna, "2022-01-01", true);
    const QString eurski = cjenik(euro, "2023-01-01", true);
    Razgovor r;
    const QString st2024 = stavka("2024-05-05", 10, 12.5);
    AzurirajCjenikIzZapisnika(conn, spremljena(st2024, {2024, 5, 5}), r.r(), danas);
    EXPECT_EQ(unosi(kunski).size(), 0);
    EXPECT_EQ(unosi(eurski).size(), 1);
    // The second record is saved after the 2024 one, which shows that the order of saving does not
    // matter, only the record date.
    const QString st2022 = stavka("2022-05-05", 10, 12.5);
    AzurirajCjenikIzZapisnika(conn, spremljena(st2022, {2022, 5, 5}), r.r(), danas);
    EXPECT_EQ(unosi(kunski), (QList<Unos>{{1, 10, 12.5, st2022}}));
    // Still the single entry from the 2024 record.
    EXPECT_EQ(unosi(eurski).size(), 1);
}

TEST_F(AzuriranjeCjenika, DiscountRecordsWriteNoPrice) {
    // A valid list is present, so an empty result can only come from the kind of document.
    const QString vazeci = cjenik(euro, "2026-01-01", true);
    StavkaZaCjenik s = spremljena(stavka("2026-02-10", 10, 12.5), {2026, 2, 10});
    s.NazivDokumenta = "Zapisnik o odobrenom popustu";
    Razgovor r;
    EXPECT_FALSE(AzurirajCjenikIzZapisnika(conn, s, r.r(), danas).osvjezi);
    EXPECT_TRUE(unosi(vazeci).isEmpty());
}

TEST_F(AzuriranjeCjenika, AFailureHalfWayLeavesNothing) {
    // No valid list yet and one prepared list: the update creates the valid list and writes
    // into both. The write into the valid list fails: the list created and the entry already
    // written into the prepared list go too.
    const QString pripremljeni = cjenik(euro, "2026-04-01", false);
    // The trigger rejects an entry only if its list is the valid one. The write into the prepared
    // list therefore goes through first and there is something to roll back.
    testsupport::vlasnikVeze(conn).Execute(
        "CREATE FUNCTION test_odbij_vazeci() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "IF (SELECT Vazeci FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = NEW.ZaglavljeID) = 1 THEN "
        "RAISE EXCEPTION 'odbijeno'; END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER test_odbij BEFORE INSERT ON FakturiranjeProdajniCjenikStavke FOR EACH ROW "
        "EXECUTE FUNCTION test_odbij_vazeci()");
    const QString st = stavka("2026-02-10", 10, 12.5);
    Razgovor r;
    r.odgovori = {true, true};
    EXPECT_ANY_THROW(AzurirajCjenikIzZapisnika(conn, spremljena(st, {2026, 2, 10}), r.r(), danas));
    // The trigger is removed before the checks, so that the repeated update below can write and
    // later tests are not affected.
    testsupport::vlasnikVeze(conn).Execute(
        "DROP TRIGGER test_odbij ON FakturiranjeProdajniCjenikStavke; DROP FUNCTION test_odbij_vazeci()");
    EXPECT_FALSE(conn.InTransaction());
    // Only the prepared list remains; the valid list that the update had created was rolled back.
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeProdajniCjenikZaglavlja").toInt(), 1);
    EXPECT_TRUE(unosi(pripremljeni).isEmpty());
    // Without the fault the same update writes both.
    r.odgovori = {true, true};
    // The first run used up its answers, so both were given again. The same item can be saved once
    // more because the failed run left nothing behind.
    AzurirajCjenikIzZapisnika(conn, spremljena(st, {2026, 2, 10}), r.r(), danas);
    // One entry in the prepared list and one in the valid list that this run created.
    EXPECT_EQ(conn.ExecuteScalar("SELECT COUNT(*) FROM FakturiranjeProdajniCjenikStavke").toInt(), 2);
}

// One record has two items, coffee and tea. The coffee's entry is still its current price, while
// the tea's entry 2 was followed by entry 3, which belongs to no document.
TEST_F(AzuriranjeCjenika, DeletedItemsTakeTheirEntriesAndTheDeleteNamesCurrentPrices) {
    const QString vazeci = cjenik(euro, "2026-01-01", true);
    const QString z = id("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                         "DokumentFakturiranjaID, Datum, Broj) VALUES ('" +
                         ro + "', '" + pj + "', '" + vrsta + "', '2026-02-10', 7)");
    const QString caj = id("INSERT INTO FakturiranjeRoba (Naziv) VALUES ('Čaj')");
    const QString kava =
        id("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv) VALUES ('" + z +
           "', 1, '" + roba + "', 'Kava')");
    const QString cajStavka =
        id("INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv) VALUES ('" + z +
           "', 2, '" + caj + "', 'Čaj')");
    unos(vazeci, 1, 10, 12.5, kava);
    conn.Execute(
        "INSERT INTO FakturiranjeProdajniCjenikStavke (ZaglavljeID, RedniBroj, RobaID, Cijena, PrimkaID) "
        "VALUES ('" +
        vazeci + "', 2, '" + caj + "', 3, '" + cajStavka + "'), ('" + vazeci + "', 3, '" + caj +
        "', 4, NULL)");
    // The coffee's entry is still its newest; the tea's was overtaken.
    EXPECT_EQ(VazeceCijeneZaglavlja(conn, z), QStringList{"Kava"});
    // The same record under the shipped discount records' kind sets no valid price.
    const QString popust =
        salestest::uViticama(salestest::vrstaDokumenta(QStringLiteral("Zapisnik o odobrenom popustu")));
    // Only the kind of the header changes; the items and entries stay as they were, so the empty
    // answer is due to the kind alone.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = '" + popust + "' WHERE ID = '" +
                 z + "'");
    EXPECT_TRUE(VazeceCijeneZaglavlja(conn, z).isEmpty());
    conn.Execute("UPDATE FakturiranjeZaglavlja SET DokumentFakturiranjaID = '" + vrsta + "' WHERE ID = '" +
                 z + "'");

    // A plain DELETE is enough to remove the coffee's entry: the database does it, with no call to
    // the code that updates the lists. Three entries become two.
    testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeStavke WHERE ID = '" + kava + "'");
    EXPECT_EQ(unosi(vazeci).size(), 2);
    testsupport::vlasnikVeze(conn).Execute("DELETE FROM FakturiranjeZaglavlja WHERE ID = '" + z + "'");
    // Deleting the header removes its remaining item and with it the tea's entry 2. Entry 3 stays
    // because no item wrote it; its price with VAT was never set and reads as 0.
    EXPECT_EQ(unosi(vazeci), (QList<Unos>{{3, 4, 0, ""}}));
}
