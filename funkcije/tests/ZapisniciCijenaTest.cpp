// The discount-approval and price-change records: which sales items get a line and with what
// prices (worked by hand), one line per source item, one header per unit, kind and day, the
// switch-off, deleting, errors inside and outside the caller's transaction, and the price-change
// line with its own document kind.
#include "funkcije/ZapisniciCijena.h"

#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/SqlKratice.h"
#include "testsupport/TestDatabase.h"

#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

using namespace funkcije;

// Each test runs against its own entity, unit, document kinds, goods and tax tables, which SetUp
// inserts before the test body. The helpers then build sales headers and items on them. Every
// helper passes IDs around as text and lit() turns them into SQL literals. The record lines are
// read back through the ID of the source item.
class ZapisniciCijena : public ::testing::Test {
protected:
    // Collects the messages the code under test would show and holds the answers prepared for its
    // questions. A test can therefore check both that a message came and that none did.
    testsupport::ScriptedDialogs dialogs;
    QString ro, pj, izlazni, ulazni, zapisnik, roba, usluga, pdv, pnp;

    void SetUp() override {
        // The suite's user also sets up the document kinds it works on, which are the
        // administration's important data: he holds that right.
        testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
        // The flag starts at 0, so price records are written. OneLinePerItemOneHeaderPerDay sets
        // it to 1 on this same entity and then expects no line.
        ro = noviAdministratora(
            "INSERT INTO RadneOrganizacije (Naziv, RobnoNeRadiAutomatskuNivelaciju) VALUES ('Zap "
            "d.o.o.', 0)");
        pj = novi("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, PorezNaPotrosnju, "
                  "PoCijeniSaPDVom) VALUES (" +
                  lit(ro) + ", 'Trgovina', 1, 1)");
        izlazni = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Izlazni) VALUES ('Otpremnica', 1)");
        ulazni = novi("INSERT INTO FakturiranjeDokumenti (Naziv, Ulazni) VALUES ('Primka', 1)");
        // With no kind set here the function has to find its kind by name.
        // TheRecordKindFromTheSettingsOrByNameOrNone fills the setting to check the other way.
        testsupport::connOwner().Execute(
            "UPDATE PostavkeOpce SET DefDokumentZapisnikOOdobrenomPopustuID = NULL");
        // The rows go in the order of their references: record lines, then their headers, then the
        // kinds. A filled IzlazniDokumentID marks a record line, so ordinary items stay. The kinds
        // must go too, because the price-change test expects its kind to be created anew.
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeStavke WHERE IzlazniDokumentID IS NOT NULL");
        testsupport::vlasnikVeze(db()).Execute(
            "DELETE FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID IN (SELECT ID FROM "
            "FakturiranjeDokumenti WHERE Naziv LIKE 'Zapisnik o%')");
        db().Execute("DELETE FROM FakturiranjeDokumenti WHERE Naziv LIKE 'Zapisnik o%'");
        // The name counts here: it is what the lookup without a setting goes by, and the message
        // for a missing kind quotes it.
        zapisnik = novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Zapisnik o odobrenom popustu')");
        // VAT 25 % until 2025, 13 % from 2026 for the goods: rates of the test's own beside the
        // shipped ones, which the administrator keeps.
        pdv = noviAdministratora("INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Naziv) VALUES ('PDV robe')");
        // The documents of these tests are dated 2026, so this table gives 13 %, while stavka()
        // stores 25 % on an item unless told otherwise. The two differ on purpose in the checks:
        // StariPDVPosto is expected as 13 from the table, and the price without VAT is worked out
        // with the percentage stored on the item.
        testsupport::connOwner().Execute(
            "INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) VALUES (" + lit(pdv) +
            ", '2020-01-01', 25), (" + lit(pdv) + ", '2026-01-01', 13)");
        pnp = noviAdministratora("INSERT INTO PoreziNaPotrosnjuZaglavlja (Naziv) VALUES ('PNP')");
        roba = novi("INSERT INTO FakturiranjeRoba (Naziv, PorezNaDodanuVrijednostID) VALUES ('Sok', " +
                    lit(pdv) + ")");
        // A service has no VAT table of its own here. It serves the case of an item well under its
        // list price that must still get no line.
        usluga = novi("INSERT INTO FakturiranjeRoba (Naziv, Usluga) VALUES ('Dostava', 1)");
    }

    int broj = 0; // each header its own number
    // Inserts a document header of the given kind and day and returns its ID. The first arg() call
    // fills %1 to %4 together, and each later call fills the lowest number left. So %7, the
    // document number, is filled last although it stands before %5 in the statement.
    QString zaglavlje(const QString& vrsta, const QString& datum, double popust1 = 0, double popust2 = 0) {
        return novi(QString("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                            "DokumentFakturiranjaID, Datum, Broj, Popust1, Popust2) VALUES (%1, %2, %3, "
                            "'%4', %7, %5, %6)")
                        .arg(lit(ro), lit(pj), lit(vrsta), datum)
                        .arg(popust1)
                        .arg(popust2)
                        .arg(++broj));
    }

    // A sales item: quantity, amount with VAT, list price without and with VAT, fee, VAT and PNP %.
    QString stavka(const QString& z, const QString& r, double kol, double iznos, double cjenik,
                   double cjenikSPDV, double naknada = 0, double pdvPosto = 25, double pnpPosto = 0) {
        // Both %7 marks take the same fee, once as the amount and once as the price per piece, so
        // a case with a fee needs quantity 1 to be consistent. The PNP table is linked only when
        // its percentage is not 0; otherwise the column stays NULL.
        return novi(
            QString("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, IzlaznaKolicina, IzlazniIznos, "
                    "IzlaznaCijenaCjenik, IzlaznaCijenaCjenikSPDVom, PovratnaNaknadaIznos, "
                    "PovratnaNaknadaCijena, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
                    "PorezNaPotrosnjuID, PorezNaPotrosnjuPosto) VALUES (%1, %2, %3, %4, %5, %6, %7, %7, %8, "
                    "%9, %10, %11)")
                .arg(lit(z), lit(r))
                .arg(kol)
                .arg(iznos)
                .arg(cjenik)
                .arg(cjenikSPDV)
                .arg(naknada)
                .arg(lit(pdv))
                .arg(pdvPosto)
                .arg(pnpPosto ? lit(pnp) : QString("NULL"))
                .arg(pnpPosto));
    }

    // Returns the chosen columns of the record line of one source item, joined with a bar.
    // IzlazniDokumentID holds the ID of that item, not of a document. concat_ws leaves out NULL
    // columns together with their bar, so an empty column shortens the text instead of leaving a
    // gap.
    QString linija(const QString& izvor, const QString& stupci) {
        return db()
            .ExecuteScalar("SELECT concat_ws('|', " + stupci +
                           ") FROM FakturiranjeStavke WHERE IzlazniDokumentID = " + lit(izvor))
            .toString();
    }
    // Counts the record lines of one source item; 0 and 1 are the counts the tests expect, since
    // saving an item again must not add a second.
    int brojLinija(const QString& izvor) {
        return db()
            .ExecuteScalar("SELECT count(*) FROM FakturiranjeStavke WHERE IzlazniDokumentID = " + lit(izvor))
            .toInt();
    }
};

// The four headers share a day but differ in discount and kind, so each case isolates one
// condition for getting a line. Items of the three outgoing documents must end up under a single
// record header.
TEST_F(ZapisniciCijena, DiscountLinesOnlyForItemsOffTheirListPrice) {
    const QString z = zaglavlje(izlazni, "2026-03-05", 10);
    const QString z2 = zaglavlje(izlazni, "2026-03-05", 0, 5);
    const QString z0 = zaglavlje(izlazni, "2026-03-05");
    const QString zUlaz = zaglavlje(ulazni, "2026-03-05");
    // The item is inserted while the table is being filled, and stavka keeps its ID. The expected
    // text is compared only where linija is true.
    struct Slucaj {
        const char* naziv;
        QString stavka;
        bool linija;
        const char*
            ocekivano; // UlaznaKolicina|StariPDVPosto|ProdajnaCijenaBezPDVa|ProdajnaCijenaSPDVom|
                       // StaraProdajnaCijenaBezPDVa|StaraProdajnaCijenaSPDVom|ProdajniIznosSPDVom|PNP %
    };
    // All items exist before the first record is generated. The seventh expected value is the
    // price difference times the quantity: (11.25 - 12.50) x 2 = -2.50 in the first case. In the
    // case 0.02 below, 9.98 / 1.25 = 7.984 and (9.98 - 10.00) x 1 = -0.02. A difference of exactly
    // 0.01 still counts as the list price.
    const Slucaj slucajevi[] = {
        // At the list price with the header's 10 %: 25 x 0.9 / 2 = 11.25; 25 / 1.25 x 0.9 / 2 = 9.
        {"header discount", stavka(z, roba, 2, 25, 10, 12.5), true,
         "2.0000|13.0000|9.0000|11.2500|10.0000|12.5000|-2.5000|0.0000"},
        // The unit charges PNP (13 + 3 %), a fee of 0.10 and the header's 5 %:
        // 11.10 x 0.95 = 10.545; (11.10 - 0.10) / 1.16 x 0.95 = 9.00862... -> 9.0086.
        {"fee and PNP", stavka(z2, roba, 1, 11.10, 9.5, 11.10, 0.10, 13, 3), true,
         "1.0000|13.0000|9.0086|10.5450|9.5000|11.1000|-0.5550|3.0000"},
        {"exactly 0.01 below", stavka(z0, roba, 1, 9.99, 8, 10), false, ""},
        {"0.02 below", stavka(z0, roba, 1, 9.98, 8, 10), true,
         "1.0000|13.0000|7.9840|9.9800|8.0000|10.0000|-0.0200|0.0000"},
        {"a service", stavka(z, usluga, 1, 50, 40, 100), false, ""},
        {"list price 0", stavka(z, roba, 1, 5, 0, 0), false, ""},
        {"quantity 0", stavka(z, roba, 0, 5, 4, 5), false, ""},
        {"not an output kind", stavka(zUlaz, roba, 1, 5, 4, 10), false, ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        EXPECT_EQ(GenerirajZapisnikOOdobrenomPopustu(db(), s.stavka), s.linija)
            << dialogs.lastText().toStdString();
        // Checked apart from the returned value, so a line written in spite of a false result is
        // noticed as well.
        EXPECT_EQ(brojLinija(s.stavka), s.linija ? 1 : 0);
        if (s.linija) {
            // The values come back as text with four decimals, so they are compared exactly and
            // without a tolerance.
            EXPECT_EQ(linija(s.stavka,
                             "UlaznaKolicina, StariPDVPosto, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, "
                             "StaraProdajnaCijenaBezPDVa, StaraProdajnaCijenaSPDVom, ProdajniIznosSPDVom, "
                             "PorezNaPotrosnjuPosto"),
                      QString::fromLatin1(s.ocekivano));
        }
    }
    // An item that needs no line is an ordinary outcome: the function returns false and shows
    // nothing.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Goods name, fee and the record header: the lines of one unit and day share one header.
    EXPECT_EQ(linija(slucajevi[1].stavka, "RobaNaziv, PovratnaNaknadaCijena, StaraPovratnaNaknadaCijena"),
              "Sok|0.1000|0.1000");
    // The count covers the whole table, which works because SetUp has removed the record lines
    // left by earlier tests.
    EXPECT_EQ(db().ExecuteScalar("SELECT count(DISTINCT ZaglavljeID) FROM FakturiranjeStavke WHERE "
                                 "IzlazniDokumentID IS NOT NULL")
                  .toInt(),
              1);
}

// Items a and b belong to two documents of the same day, and c to a document of the next day. This
// separates grouping by day from grouping by source document.
TEST_F(ZapisniciCijena, OneLinePerItemOneHeaderPerDay) {
    const QString z1 = zaglavlje(izlazni, "2026-03-05", 10);
    const QString z2 = zaglavlje(izlazni, "2026-03-05", 10);
    const QString z3 = zaglavlje(izlazni, "2026-03-06", 10);
    const QString a = stavka(z1, roba, 2, 25, 10, 12.5);
    ASSERT_TRUE(GenerirajZapisnikOOdobrenomPopustu(db(), a));
    // The item changes and is saved again: its one line is rewritten.
    testsupport::vlasnikVeze(db()).Execute("UPDATE FakturiranjeStavke SET IzlazniIznos = 20 WHERE ID = " +
                                           lit(a));
    ASSERT_TRUE(GenerirajZapisnikOOdobrenomPopustu(db(), a));
    EXPECT_EQ(brojLinija(a), 1);
    // 20 x 0.9 / 2 = 9.00 and (9.00 - 12.50) x 2 = -7.00. The line keeps its position 1 when it is
    // rewritten.
    EXPECT_EQ(linija(a, "ProdajnaCijenaSPDVom, ProdajniIznosSPDVom, RedniBroj"), "9.0000|-7.0000|1");
    const QString b = stavka(z2, roba, 1, 10, 8, 12.5);
    const QString c = stavka(z3, roba, 1, 10, 8, 12.5);
    ASSERT_TRUE(GenerirajZapisnikOOdobrenomPopustu(db(), b));
    ASSERT_TRUE(GenerirajZapisnikOOdobrenomPopustu(db(), c));
    // The second position shows that b joined the record header made for a, although it was sold
    // on another document.
    EXPECT_EQ(linija(b, "RedniBroj"), "2");
    // Describes the record header over an item's line by number, day and whether it belongs to the
    // test's unit. Unlike concat_ws, the || operator gives NULL as soon as one part is NULL, so a
    // missing value cannot go unnoticed.
    auto zaglavljeLinije = [&](const QString& s) {
        return db()
            .ExecuteScalar(
                "SELECT h.Broj || '|' || to_char(h.Datum, 'YYYY-MM-DD') || '|' || (h.PoslovnaJedinicaID = " +
                lit(pj) +
                ")::text FROM FakturiranjeStavke l JOIN FakturiranjeZaglavlja h ON h.ID = l.ZaglavljeID "
                "WHERE l.IzlazniDokumentID = " +
                lit(s))
            .toString();
    };
    EXPECT_EQ(zaglavljeLinije(a), zaglavljeLinije(b));
    EXPECT_EQ(zaglavljeLinije(a), "1|2026-03-05|true");
    // The next day gets a header of its own, and its number goes on from the previous day's 1 to
    // 2.
    EXPECT_EQ(zaglavljeLinije(c), "2|2026-03-06|true");

    // With the entity's automatic levelling off nothing is written.
    testsupport::connOwner().Execute(
        "UPDATE RadneOrganizacije SET RobnoNeRadiAutomatskuNivelaciju = 1 WHERE ID = " + lit(ro));
    // This item would otherwise get a line: 10 x 0.9 = 9.00 against a list price of 12.50. Only
    // the switch on the entity can be the reason for the false below.
    const QString d = stavka(z1, roba, 1, 10, 8, 12.5);
    EXPECT_FALSE(GenerirajZapisnikOOdobrenomPopustu(db(), d));
    EXPECT_EQ(brojLinija(d), 0);
}

TEST_F(ZapisniciCijena, TheRecordKindFromTheSettingsOrByNameOrNone) {
    const QString z = zaglavlje(izlazni, "2026-04-01", 10);
    const QString vlastiti = novi("INSERT INTO FakturiranjeDokumenti (Naziv) VALUES ('Moj zapisnik')");
    testsupport::connOwner().Execute("UPDATE PostavkeOpce SET DefDokumentZapisnikOOdobrenomPopustuID = " +
                                     lit(vlastiti));
    const QString a = stavka(z, roba, 2, 25, 10, 12.5);
    ASSERT_TRUE(GenerirajZapisnikOOdobrenomPopustu(db(), a));
    // The kind named in SetUp still exists at this point, so the check proves that the setting
    // goes before the name.
    EXPECT_EQ(
        db().ExecuteScalar("SELECT h.DokumentFakturiranjaID FROM FakturiranjeStavke l JOIN "
                           "FakturiranjeZaglavlja h ON h.ID = l.ZaglavljeID WHERE l.IzlazniDokumentID = " +
                           lit(a))
            .toString(),
        vlastiti);
    // Takes away both ways to find a kind. The header written above belongs to the test's own
    // kind, so no record of this test refers to the one being deleted.
    testsupport::connOwner().Execute(
        "UPDATE PostavkeOpce SET DefDokumentZapisnikOOdobrenomPopustuID = NULL; DELETE FROM "
        "FakturiranjeDokumenti WHERE ID = " +
        lit(zapisnik));
    const QString b = stavka(z, roba, 2, 25, 10, 12.5);
    // Item b has the same figures as a, which did get its line. A missing kind is reported with a
    // message, unlike an item that simply needs no record.
    EXPECT_FALSE(GenerirajZapisnikOOdobrenomPopustu(db(), b));
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8(
                  "Nije moguće formirati zapisnik jer ne postoji dokument Zapisnik o odobrenom popustu."));
}

TEST_F(ZapisniciCijena, AFailingLineInsideAndOutsideTheCallersTransaction) {
    // The trigger stops only inserts with IzlazniDokumentID filled, so stavka() can still create
    // source items. The record header is not blocked either, which makes the failure come after
    // the header and lets the test see whether that header is taken back.
    testsupport::vlasnikVeze(db()).Execute(
        "CREATE OR REPLACE FUNCTION test_zabrana_zapisnika() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN RAISE EXCEPTION 'zabranjeno'; END $$; "
        "DROP TRIGGER IF EXISTS test_zabrana ON FakturiranjeStavke; "
        "CREATE TRIGGER test_zabrana BEFORE INSERT ON FakturiranjeStavke FOR EACH ROW WHEN "
        "(NEW.IzlazniDokumentID IS NOT NULL) EXECUTE FUNCTION test_zabrana_zapisnika()");
    const QString z = zaglavlje(izlazni, "2026-05-02", 10);
    const QString a = stavka(z, roba, 2, 25, 10, 12.5);
    // The kind was inserted by this test's SetUp, so the count starts at 0 and headers of other
    // tests cannot disturb it.
    auto zaglavljaZapisnika = [&] {
        return db()
            .ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = " +
                           lit(zapisnik))
            .toInt();
    };
    // On its own: the message, false, and no header left behind.
    EXPECT_FALSE(GenerirajZapisnikOOdobrenomPopustu(db(), a));
    // The message names the step that failed, then a blank line, then the text from the database,
    // here the one raised by the trigger.
    EXPECT_TRUE(dialogs.lastText().startsWith(
        QString::fromUtf8("Greška pri generiranju zapisnika o odobrenom popustu (upis stavke)!\r\n\r\n")));
    EXPECT_TRUE(dialogs.lastText().contains("zabranjeno"));
    EXPECT_EQ(zaglavljaZapisnika(), 0);
    // Inside the caller's transaction: the error reaches the caller, no message.
    dialogs.clear();
    // With a transaction already open the function must not end it or swallow the error, because
    // the caller decides what happens to the rest of its work.
    db().BeginTrans();
    EXPECT_THROW(GenerirajZapisnikOOdobrenomPopustu(db(), a), ado::EDatabaseError);
    // After a failed statement PostgreSQL accepts nothing more in the transaction until it is
    // rolled back, so the count below needs this first.
    db().RollbackTrans();
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The trigger would block the record lines of the tests that follow. The checks above are
    // EXPECT and not ASSERT, so a failed one still lets the test get here.
    testsupport::vlasnikVeze(db()).Execute("DROP TRIGGER test_zabrana ON FakturiranjeStavke");
    EXPECT_EQ(zaglavljaZapisnika(), 0);
}

// The last argument decides about the question: false asks before deleting, true deletes at once.
// The result tells whether something was deleted, so it is false both with no line and after the
// answer No.
TEST_F(ZapisniciCijena, DeletingTheLinesOfAnItem) {
    const QString z = zaglavlje(izlazni, "2026-06-01", 10);
    const QString a = stavka(z, roba, 2, 25, 10, 12.5);
    EXPECT_FALSE(ObrisiStavkuZapisnikaOOdobrenomPopustu(db(), a, true)); // nothing to delete
    ASSERT_TRUE(GenerirajZapisnikOOdobrenomPopustu(db(), a));
    // The answer is prepared before the call, with a piece of the question it belongs to. After No
    // the line must still be there.
    dialogs.answer(QMessageBox::No, "Za ovu stavku postoji Zapisnik o odobrenom popustu");
    EXPECT_FALSE(ObrisiStavkuZapisnikaOOdobrenomPopustu(db(), a, false));
    EXPECT_EQ(brojLinija(a), 1);
    dialogs.answer(QMessageBox::Yes, QString::fromUtf8("Želite nastaviti s brisanjem?"));
    EXPECT_TRUE(ObrisiStavkuZapisnikaOOdobrenomPopustu(db(), a, false));
    EXPECT_EQ(brojLinija(a), 0);
    // Nothing left over means that both prepared questions were really asked.
    EXPECT_EQ(dialogs.pendingAnswers(), 0);
    ASSERT_TRUE(GenerirajZapisnikOOdobrenomPopustu(db(), a));
    EXPECT_TRUE(ObrisiStavkuZapisnikaOOdobrenomPopustu(db(), a, true)); // silent: no question
    EXPECT_EQ(brojLinija(a), 0);
}

// No kind for price changes exists when the test starts, since SetUp deletes those whose names
// begin with the same words. The function creates it, whereas a missing kind for discounts is an
// error.
TEST_F(ZapisniciCijena, PriceChangeLineWithItsOwnKind) {
    const QString z = zaglavlje(ulazni, "2026-07-01");
    // The source line holds the new prices. The quantity and the previous prices are not on it and
    // are passed to the function as arguments.
    const QString s =
        novi("INSERT INTO FakturiranjeStavke (ZaglavljeID, RobaID, UlaznaNabavnaCijena, RUCPosto, "
             "RUCCijena, RUCIznos, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, PovratnaNaknadaCijena, "
             "PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto) VALUES (" +
             lit(z) + ", " + lit(roba) + ", 4.3333, 22.5, 0.9750, 2.925, 5.3083, 6.00, 0.07, " + lit(pdv) +
             ", 13)");
    // The arguments after the item are the quantity, then the previous purchase price, margin
    // percentage, margin, price without VAT and price with VAT: 4.00 x 20 % = 0.80 and 4.00 + 0.80
    // = 4.80. The check below names seventeen columns but expects sixteen values, because
    // StariPDVPosto is NULL on this line and concat_ws leaves it out.
    ASSERT_TRUE(GenerirajZapisnikOPromjeniCijena(db(), s, 3, 4.00, 20, 0.80, 4.80, 5.50))
        << dialogs.lastText().toStdString();
    // 3 x 4.3333 = 12.9999 -> 13.00; (6.00 - 5.50) x 3 = 1.50.
    EXPECT_EQ(
        linija(
            s,
            "UlaznaKolicina, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, RUCPosto, RUCCijena, RUCIznos, "
            "ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, StaraProdajnaCijenaBezPDVa, "
            "StaraProdajnaCijenaSPDVom, StaraNabavnaCijena, StariRUCPosto, StaraRUCCijena, "
            "ProdajniIznosSPDVom, PovratnaNaknadaCijena, StaraPovratnaNaknadaCijena, StariPDVPosto"),
        "3.0000|4.3333|13.0000|22.5000|0.9750|2.9250|5.3083|6.0000|4.8000|5.5000|4.0000|20.0000|0.8000|"
        "1.5000|0.0700|0.0700");
    // Rewritten, not doubled, with other previous prices.
    ASSERT_TRUE(GenerirajZapisnikOPromjeniCijena(db(), s, 2, 4.00, 20, 0.80, 4.80, 5.00));
    EXPECT_EQ(brojLinija(s), 1);
    // With the new quantity and previous price the amount is (6.00 - 5.00) x 2 = 2.00.
    EXPECT_EQ(linija(s, "UlaznaKolicina, ProdajniIznosSPDVom"), "2.0000|2.0000");
    // The kind was added: code ZOPC, only the debit flag, its class marked for sales.
    EXPECT_EQ(db()
                  .ExecuteScalar(QString::fromUtf8(
                      "SELECT d.Oznaka || '|' || coalesce(d.Dugovni, 0) || coalesce(d.Potrazni, 0) || "
                      "coalesce(d.Ulazni, 0) || coalesce(d.Izlazni, 0) || '|' || k.Naziv || '|' || "
                      "coalesce(k.Prodaja, 0) FROM FakturiranjeDokumenti d JOIN "
                      "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.Naziv = 'Zapisnik o "
                      "promjeni cijena'"))
                  .toString(),
              QString::fromUtf8("ZOPC|1000|Zapisnik o promjeni cijena|1"));
    // Creating the missing kind and its class happens without a message or a question.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
