// The work-order rules without a screen: the save checks, the status moves, renumbering in
// number order, and the sales document made from an order with its links.
#include "sales/servis/PravilaRadnogNaloga.h"

#include "PrimjerNaloga.h"
#include "framework/Upit.h"
#include "testsupport/TestDatabase.h"

#include <QDateTime>
#include <tuple>

namespace sales::servis::test {
namespace {

using PravilaNaloga = PrimjerNaloga;

// One order, number 4 of unit pj dated 2026-03-10, is stored first, and the rows are then checked
// against it as if each were a new order. A row passes when both the message and the name of the
// field at fault match.
TEST_F(PravilaNaloga, SaveChecksRefuseInTheirOrder) {
    const QString postojeci = nalog(4, "2026-03-10");
    PravilaRadnogNaloga p(conn);
    // Empty poruka and polje mean that the save must be accepted.
    struct Slucaj {
        const char* opis;
        QString jedinica;
        int broj;
        QDate datum;
        QString partnerID;
        QString nazivDokumenta;
        QString poruka, polje;
    };
    const QDate od(2026, 1, 1), doD(2026, 12, 31);
    // The number is unique per unit and year, not per date: 4 on 2026-06-01 clashes with 4 on
    // 2026-03-10. Without a unit the same 4 is free, and in 2025 it is free too, so that row gets
    // as far as the period check and is refused for its date.
    const QList<Slucaj> slucajevi = {
        {"number taken in the unit and year",
         pj,
         4,
         {2026, 6, 1},
         partner,
         "Radni nalozi",
         "Već postoji zaglavlje s tim brojem.",
         "Broj"},
        {"the same number without unit", {}, 4, {2026, 6, 1}, partner, "Radni nalozi", {}, {}},
        {"the same number in another year",
         pj,
         4,
         {2025, 6, 1},
         partner,
         "Radni nalozi",
         "Datum je izvan perioda.",
         "Datum"},
        {"date after the period",
         pj,
         5,
         {2027, 1, 1},
         partner,
         "Radni nalozi",
         "Datum je izvan perioda.",
         "Datum"},
        {"no customer",
         pj,
         5,
         {2026, 6, 1},
         {},
         "Radni nalozi",
         "Niste izabrali poslovnog partnera.",
         "PoslovniPartnerID"},
        {"no customer on the retail kind", pj, 5, {2026, 6, 1}, {}, "Računi krajnja potrošnja", {}, {}},
        {"a free number", pj, 5, {2026, 6, 1}, partner, "Radni nalozi", {}, {}},
    };
    for (const Slucaj& c : slucajevi) {
        NalogZaProvjeru n;
        // The key carries kind, entity, unit and date. No year is passed separately, so the year
        // in which the number must be unique comes from this date.
        n.kljuc = {nalozi, ro, c.jedinica, c.datum};
        n.broj = c.broj;
        n.poslovniPartnerID = c.partnerID;
        n.nazivDokumenta = c.nazivDokumenta;
        n.knjizenjeOd = od;
        n.knjizenjeDo = doD;
        // The id stays unset, which marks the order as not yet stored; any order found with the
        // same number therefore counts as another one.
        const documents::Odbijanje o = p.ProvjeriSpremanje(n);
        EXPECT_EQ(o.poruka, c.poruka) << c.opis;
        EXPECT_EQ(o.polje, c.polje) << c.opis;
    }
    // The order itself does not clash with its own number.
    NalogZaProvjeru sam;
    // With its own id set, the same unit, year and number that were refused in the first row must
    // pass. The booking period and the kind's name are left unset here, and that alone must not
    // cause a refusal either.
    sam.id = postojeci;
    sam.kljuc = {nalozi, ro, pj, {2026, 3, 10}};
    sam.broj = 4;
    sam.poslovniPartnerID = partner;
    EXPECT_FALSE(p.ProvjeriSpremanje(sam));
}

// These rules are static and depend on the status mark alone, plus the warranty flag on saving, so
// a plain table covers them.
TEST_F(PravilaNaloga, StatusMovesOfTheCommands) {
    struct Slucaj {
        QString status;
        bool garancija;
        QString nakonSpremanja;
        bool rucni, knjizenje;
    };
    // The warranty flag counts only while the status is empty: then a save gives "G" with warranty
    // and leaves it empty without. A mark already set survives, so "F" with warranty stays "F".
    // "Z" and "R" stop a manual change but still allow posting; "X", "F", "S" and "K" stop both.
    const QList<Slucaj> slucajevi = {
        {"", true, "G", true, true},     {"", false, "", true, true},     {"Z", true, "Z", false, true},
        {"R", false, "R", false, true},  {"X", true, "X", false, false},  {"F", true, "F", false, false},
        {"S", false, "S", false, false}, {"K", false, "K", false, false},
    };
    for (const Slucaj& c : slucajevi) {
        EXPECT_EQ(PravilaRadnogNaloga::StatusNakonSpremanja(c.status, c.garancija), c.nakonSpremanja)
            << c.status.toStdString();
        EXPECT_EQ(PravilaRadnogNaloga::MozeRucniStatus(c.status), c.rucni) << c.status.toStdString();
        EXPECT_EQ(PravilaRadnogNaloga::MozeKnjiziti(c.status), c.knjizenje) << c.status.toStdString();
    }
    // Both checks below return the message to show, and an empty string means the step may go on.
    // The {} here is a null date, that is, an order with no completion date entered.
    EXPECT_EQ(PravilaRadnogNaloga::ProvjeriZakljucivanje({}),
              "Na radnom nalogu prije zaključivanja treba upisati datum završetka naloga!");
    EXPECT_EQ(PravilaRadnogNaloga::ProvjeriZakljucivanje({2026, 12, 1}), "");
    // The argument is the name of the document class, not of the document kind.
    EXPECT_EQ(PravilaRadnogNaloga::ProvjeriKnjizenje("Prodaja"), "Klasa nisu računi.");
    EXPECT_EQ(PravilaRadnogNaloga::ProvjeriKnjizenje("Računi"), "");
}

// This suite needs no database, so it uses TEST. Its name has to differ from the fixture's,
// because GoogleTest does not let TEST and TEST_F share one suite name.
TEST(PravilaRadnogNaloga, CompletionTimeAsTypedAndAsShown) {
    const QDate dan(2026, 3, 2);
    struct Slucaj {
        const char* tekst;
        bool ispravno;
        QVariant vrijednost;
    };
    // There are three outcomes: a time joined to the given day, a null value when the field is
    // blank, and no value at all when the text is refused. A mask with nothing filled in, such as
    // "  :  " or "__:__", counts as blank and clears the time, while the half-filled "12:  " is
    // refused.
    const Slucaj slucajevi[] = {
        {"14:30", true, QDateTime(dan, QTime(14, 30))},
        {" 9:05", true, QDateTime(dan, QTime(9, 5))},
        {"00:00", true, QDateTime(dan, QTime(0, 0))},
        {"23:59", true, QDateTime(dan, QTime(23, 59))},
        {"", true, QVariant()},
        {"  :  ", true, QVariant()},
        {"__:__", true, QVariant()},
        {"24:00", false, {}},
        {"12:60", false, {}},
        {"12:  ", false, {}},
    };
    for (const Slucaj& c : slucajevi) {
        const std::optional<QVariant> v = PravilaRadnogNaloga::VrijemeZavrsetka(c.tekst, dan);
        // This must be an ASSERT: the lines below dereference v, which is not allowed when the
        // optional is empty.
        ASSERT_EQ(v.has_value(), c.ispravno) << c.tekst;
        if (c.ispravno) {
            // Nullness is compared separately so that a cleared time is told apart from a real
            // one; "00:00" is midnight and must not turn into null.
            EXPECT_EQ(v->isNull(), c.vrijednost.isNull()) << c.tekst;
            EXPECT_EQ(v->toDateTime(), c.vrijednost.toDateTime()) << c.tekst;
        }
    }
    EXPECT_EQ(PravilaRadnogNaloga::TekstVremenaZavrsetka(QVariant()), "");
    // Only the time is shown, with leading zeros; the date part is dropped.
    EXPECT_EQ(PravilaRadnogNaloga::TekstVremenaZavrsetka(QDateTime(QDate(2026, 3, 1), QTime(7, 5))), "07:05");
}

TEST(PravilaRadnogNaloga, StockWarningOnlyBelowZero) {
    struct Slucaj {
        double stanje, kolicina;
        const char* poruka;
    };
    // The warning depends on stock minus quantity: 5 - 5 = 0 gives no text, 1 - 3 = -2 and 2,5 - 3
    // = -0,5 do. The total at the end of the message is the stock before the issue, and numbers
    // are written with a decimal comma and no trailing zeros.
    const Slucaj slucajevi[] = {
        {5, 5, ""},
        {1, 3,
         "Molimo Vas da provjerite da li artikal-roba:\r\n\r\nZaslon X1 - Oznaka: ZX1 - Kat.oznaka: "
         "K-9\r\n\r\nodlazi "
         "u minus: -2 kom\r\n\r\nUkupno stanje zaliha na svim poslovnim jedinicama: 1 kom"},
        {2.5, 3,
         "Molimo Vas da provjerite da li artikal-roba:\r\n\r\nZaslon X1 - Oznaka: ZX1 - Kat.oznaka: "
         "K-9\r\n\r\nodlazi "
         "u minus: -0,5 kom\r\n\r\nUkupno stanje zaliha na svim poslovnim jedinicama: 2,5 kom"},
    };
    for (const Slucaj& c : slucajevi)
        EXPECT_EQ(
            PravilaRadnogNaloga::UpozorenjeStanja("Zaslon X1", "ZX1", "K-9", "kom", c.stanje, c.kolicina)
                .toStdString(),
            c.poruka);
}

TEST_F(PravilaNaloga, RenumberingKeepsTheOldNumberOrderWithinUnitAndYear) {
    // Dates run against the numbers, so an order by date would give another result.
    const QString a = nalog(5, "2026-03-01");
    const QString b = nalog(2, "2026-05-01");
    const QString c = nalog(9, "2026-01-15");
    const QString lani = nalog(7, "2025-11-02");
    const QString bezJedinice = nalog(8, "2026-02-02");
    // The helper writes the unit pj into every order, so the unit has to be removed afterwards.
    conn.Execute("UPDATE FakturiranjeZaglavlja SET PoslovnaJedinicaID = NULL WHERE ID = '" + bezJedinice +
                 "'");
    // Only the year of the key's date matters: 2026-07-01 picks up the orders of January, March
    // and May. The result, 3, matches the orders renumbered; the one from 2025 and the one without
    // a unit are outside the key.
    EXPECT_EQ(PravilaRadnogNaloga(conn).Prenumeriraj({nalozi, ro, pj, {2026, 7, 1}}), 3);
    auto broj = [this](const QString& id) {
        return conn.ExecuteScalar("SELECT Broj FROM FakturiranjeZaglavlja WHERE ID = '" + id + "'").toInt();
    };
    // Old numbers 2, 5 and 9 become 1, 2 and 3, which closes the gaps. By date the order would
    // have been c, a, b instead.
    EXPECT_EQ(broj(b), 1);
    EXPECT_EQ(broj(a), 2);
    EXPECT_EQ(broj(c), 3);
    EXPECT_EQ(broj(lani), 7);
    EXPECT_EQ(broj(bezJedinice), 8);
    // The orders without unit are numbered among themselves.
    EXPECT_EQ(PravilaRadnogNaloga(conn).Prenumeriraj({nalozi, ro, {}, {2026, 7, 1}}), 1);
    EXPECT_EQ(broj(bezJedinice), 1);
}

TEST_F(PravilaNaloga, InvoiceFromAnOrderIsWrittenByTheSalesRulesWithItsLinks) {
    // The order: spare part 1 x 120,00 + 25 % = 150,00; work 1,5 h x 40,00 less 10 % + 25 % = 67,50;
    // 10 % discount on the whole order: 217,50 x 0,9 = 195,75.
    const QString id = nalog(3, "2026-11-20", ", Popust1, Popust2, Provizija", ", 10, 0, 0");
    stavka(id, 1, zaslon, porezNijeUCijeni, 1, 120, 0, 150);
    stavka(id, 2, popravak, porezNijeUCijeni, 1.5, 40, 10, 67.5);
    // The request names no unit, so the invoice has to take the order's own unit, pj; the check of
    // the written rows below relies on that.
    ZahtjevRacuna z;
    z.nalogID = id;
    z.dokumentID = racuni;
    z.datum = QDate(2026, 12, 2);
    z.korisnik = "ana";
    // The second of margin on either side absorbs small differences between the clock read here
    // and the issue time as stored.
    const QDateTime prije = QDateTime::currentDateTime().addSecs(-1);
    const NapravljeniRacun r = PravilaRadnogNaloga(conn).NapraviRacun(z);
    const QDateTime poslije = QDateTime::currentDateTime().addSecs(1);
    // The queries below put this id into their SQL text, so the test must stop here if no invoice
    // was made.
    ASSERT_FALSE(r.id.isEmpty());
    EXPECT_TRUE(r.postojeci.isEmpty());
    EXPECT_EQ(r.broj, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(r.iznos), 195.75);
    // An open document, as every save leaves one: issued now, with the open counter's first number.
    auto fiskalno = [this](const QString& zaglavlje) {
        // The values are handed back as variants, not numbers, so that the caller can still tell
        // NULL from 0.
        return std::tuple(
            conn.ExecuteScalar("SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = '" + zaglavlje +
                               "'"),
            conn.ExecuteScalar("SELECT Zakljucen FROM FakturiranjeZaglavlja WHERE ID = '" + zaglavlje + "'"),
            conn.ExecuteScalar("SELECT DatumIzdavanja FROM FakturiranjeZaglavlja WHERE ID = '" + zaglavlje +
                               "'")
                .toDateTime());
    };
    {
        const auto [broj, zakljucen, izdan] = fiskalno(r.id);
        EXPECT_EQ(broj.toInt(), 1);
        EXPECT_FALSE(broj.isNull());
        EXPECT_EQ(zakljucen.toInt(), 0);
        // A NULL also converts to 0, so the check above alone would not show that the column was
        // really written.
        EXPECT_FALSE(zakljucen.isNull());
        EXPECT_GE(izdan, prije);
        EXPECT_LE(izdan, poslije);
    }
    // The lines and their header are folded into one string, in line order. MAX merely picks the
    // single header's value, as the aggregate requires. The database gives the unit's id without
    // braces, hence the mid(1, 36), and upper-casing the result makes its letter case match. The
    // lines keep 150 and 67,50; the order's 10 % discount shows only in the total checked above.
    EXPECT_EQ(conn.ExecuteScalar(
                      "SELECT string_agg(s.RedniBroj || ':' || s.RobaNaziv || ':' || s.IzlaznaKolicina || "
                      "':' || s.IzlazniIznos, ' ' ORDER BY s.RedniBroj) || '|' || MAX(z.Broj) || '|' || "
                      "MAX(z.PoslovniPartner) || '|' || MAX(CAST(z.PoslovnaJedinicaID AS text)) FROM "
                      "FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
                      "WHERE s.ZaglavljeID = '" +
                      r.id + "'")
                  .toString()
                  .toUpper(),
              QString("1:ZASLON X1:1.0000:150.0000 2:ZAMJENA ZASLONA:1.5000:67.5000|1|IVAN HORVAT|" +
                      pj.mid(1, 36)));
    // The invoice is tied to its order in two tables, and each must hold exactly one row for the
    // pair.
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + id +
                                 "' AND RacunID = '" + r.id + "'")
                  .toInt(),
              1);
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeRacuniOtpremnice WHERE OtpremnicaID = '" +
                                 id + "' AND RacunID = '" + r.id + "'")
                  .toInt(),
              1);
    // The LEFT JOIN keeps a header without a status in the result, so such a document reads as an
    // empty string.
    auto status = [this](const QString& zaglavlje) {
        return conn
            .ExecuteScalar(
                "SELECT s.Oznaka FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = "
                "z.StatusKnjizenjaID WHERE z.ID = '" +
                zaglavlje + "'")
            .toString();
    };
    EXPECT_EQ(status(id), "F");
    EXPECT_EQ(status(r.id), "");

    // A second request writes nothing and names the invoice; the order keeps "F".
    testsupport::vlasnikVeze(conn).Execute(
        "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = NULL WHERE ID = '" + id + "'");
    // An empty id together with a text in postojeci is how the caller learns that the order was
    // already invoiced.
    const NapravljeniRacun opet = PravilaRadnogNaloga(conn).NapraviRacun(z);
    EXPECT_TRUE(opet.id.isEmpty());
    EXPECT_EQ(opet.postojeci,
              "Za taj dokument napravljen je Računi br. 1 u posl. jed. Servis centar s datumom "
              "02.12.2026.");
    // The status was set to NULL just before the call, so this "F" was written by the refused
    // request itself and is not left over from the first one.
    EXPECT_EQ(status(id), "F");
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                           racuni + "'")
            .toInt(),
        1);

    // The next order's invoice takes the open counter's next number.
    const QString drugi = nalog(4, "2026-11-21");
    stavka(drugi, 1, zaslon, porezNijeUCijeni, 1, 120, 0, 150);
    // Kind, date and unit are unchanged, so the second invoice draws on the same counter: 2
    // follows 1 for both the document number and the fiscal number.
    z.nalogID = drugi;
    const NapravljeniRacun r2 = PravilaRadnogNaloga(conn).NapraviRacun(z);
    ASSERT_FALSE(r2.id.isEmpty());
    EXPECT_EQ(r2.broj, 2);
    EXPECT_EQ(std::get<0>(fiskalno(r2.id)).toInt(), 2);
    EXPECT_EQ(std::get<1>(fiskalno(r2.id)).toInt(), 0);
}

// An order may be saved without a unit, but its invoice is never numbered in a counter of no
// unit: it takes the unit asked for (the kind's), else the order's, else the entity's default
// sales unit when that is an active unit of the entity; with none of them nothing is written.
TEST_F(PravilaNaloga, InvoiceOfAnOrderWithoutUnitTakesTheDefaultSalesUnitOrIsRefused) {
    const QString prodaja =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, FiskalnaOznakaPJ, "
           "Prodaja) VALUES ('" +
           ro + "', 'P1', 'Prodaja centar', 'PJ2', 1)");
    // This is a sales unit of the same entity, so the inactive flag is all that rules it out as
    // the default.
    const QString zatvorena =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, FiskalnaOznakaPJ, "
           "Prodaja, StatusNijeAktivna) VALUES ('" +
           ro + "', 'P9', 'Zatvorena', 'PJ9', 1, 1)");
    const QString drugiServis =
        id("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Oznaka, Naziv, FiskalnaOznakaPJ, "
           "Servis, Prodaja) VALUES ('" +
           ro + "', 'S2', 'Servis Split', 'PJ3', 1, 1)");
    const QString odbijeno = "Morate definirati pretpostavljenu poslovnu jedinicu prodaje.\r\n[Program - "
                             "Matični podaci - Poslovni subjekti - Robno ...]";
    // An empty ocekivana means that the invoice must be refused; an empty jedinicaNaloga means
    // that the order has no unit.
    struct Slucaj {
        const char* opis;
        QString zatrazena, zadanaProdaje, ocekivana, jedinicaNaloga = {};
    };
    const Slucaj slucajevi[] = {
        {"the kind's unit", pj, prodaja, pj},
        {"the order's own unit before the entity's default", {}, prodaja, drugiServis, drugiServis},
        {"the entity's default sales unit", {}, prodaja, prodaja},
        {"no default sales unit", {}, {}, {}},
        {"an inactive default sales unit", {}, zatvorena, {}},
    };
    auto racuna = [this] {
        return conn
            .ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = '" +
                           racuni + "'")
            .toInt();
    };
    int broj = 10;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // The default is written for each row, as NULL when there is none, so that the previous
        // row's setting does not carry over.
        testsupport::vlasnikVeze(conn).Execute(
            "UPDATE RadneOrganizacije SET ProdajaDefaultPoslovnaJedinicaID = " +
            (c.zadanaProdaje.isEmpty() ? QString("NULL") : "'" + c.zadanaProdaje + "'") + " WHERE ID = '" +
            ro + "'");
        // The numbers run from 11, one per row, since every order is first inserted under pj and
        // only then moved to its row's unit. From here to the end of the loop body this local
        // hides the fixture's id() helper, so the units have to be inserted before the loop.
        const QString id = nalog(++broj, "2026-11-20");
        conn.Execute("UPDATE FakturiranjeZaglavlja SET PoslovnaJedinicaID = " +
                     (c.jedinicaNaloga.isEmpty() ? QString("NULL") : "'" + c.jedinicaNaloga + "'") +
                     " WHERE ID = '" + id + "'");
        stavka(id, 1, zaslon, porezNijeUCijeni, 1, 120, 0, 150);
        // Invoices of earlier rows stay in the table, so a refusal is proved by an unchanged
        // count, not by zero.
        const int prije = racuna();
        ZahtjevRacuna z;
        z.nalogID = id;
        z.dokumentID = racuni;
        z.poslovnaJedinicaID = c.zatrazena;
        z.datum = QDate(2026, 12, 2);
        z.korisnik = "ana";
        const NapravljeniRacun r = PravilaRadnogNaloga(conn).NapraviRacun(z);
        const QString status =
            conn.ExecuteScalar("SELECT ISNULL(s.Oznaka, '') FROM FakturiranjeZaglavlja z LEFT JOIN "
                               "StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID WHERE z.ID = '" +
                               id + "'")
                .toString();
        // A refusal must come with its reason and leave no trace: no new invoice, no link to the
        // order and no status on it, so the order can still be invoiced once a default unit is
        // set.
        if (c.ocekivana.isEmpty()) {
            EXPECT_TRUE(r.id.isEmpty());
            EXPECT_EQ(r.odbijanje, odbijeno);
            EXPECT_EQ(racuna(), prije);
            EXPECT_EQ(
                conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeVeze WHERE NaTemeljuID = '" + id + "'")
                    .toInt(),
                0);
            EXPECT_EQ(status, "");
            continue;
        }
        ASSERT_FALSE(r.id.isEmpty());
        // The accepted rows end in three different units, pj, drugiServis and prodaja, so each one
        // opens its own counter and gets 1. A counter shared between units would give 2 to the
        // second row.
        EXPECT_TRUE(r.odbijanje.isEmpty());
        // The first invoice of its unit's counter, with the fiscal number of that counter.
        EXPECT_EQ(r.broj, 1);
        EXPECT_EQ(conn.ExecuteScalar("SELECT CAST(PoslovnaJedinicaID AS text) || '|' || FiskalniBroj FROM "
                                     "FakturiranjeZaglavlja WHERE ID = '" +
                                     r.id + "'")
                      .toString()
                      .toUpper(),
                  c.ocekivana.mid(1, 36) + "|1");
        EXPECT_EQ(status, "F");
    }
}

// Everything written for an invoice must be undone together when one step fails, or a half-made
// document would block or mislabel the order.
TEST_F(PravilaNaloga, AFailedInvoiceLeavesNothingBehind) {
    const QString id = nalog(3, "2026-11-20");
    stavka(id, 1, zaslon, porezNijeUCijeni, 1, 120, 0, 150);
    ZahtjevRacuna z;
    z.nalogID = id;
    z.dokumentID = racuni;
    z.datum = QDate(2026, 12, 2);
    // A unit that does not exist breaks the header's insert after the counter and lock.
    z.poslovnaJedinicaID = "{00000000-0000-0000-0000-00000000ABCD}";
    EXPECT_ANY_THROW(PravilaRadnogNaloga(conn).NapraviRacun(z));
    // The one header left is the order itself.
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja").toInt(), 1);
    EXPECT_EQ(conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeVeze").toInt(), 0);
    // The order must not be marked as invoiced when no invoice exists.
    EXPECT_EQ(
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE StatusKnjizenjaID IS NOT NULL")
            .toInt(),
        0);
}

} // namespace
} // namespace sales::servis::test
