// The rules of a reservation, as the reservation form and the planner use them: the name split,
// the totals and discounts, the exchange rate, the numbering, the price list, and the writes with
// the database's refusal of two reservations of one room for the same night.
#include "reception/tests/Recepcija.h"

#include "reception/Rezervacije.h"
#include "testsupport/CekanjeZakljucavanja.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"

#include <gtest/gtest.h>

#include <optional>

using namespace reception;
using rtl::Currency;

namespace {

// The text has to be one that Currency::parse accepts, because the result is dereferenced
// unchecked. Writing amounts as text keeps expected values in exact decimal digits, such as
// "12.5", with no binary fraction between the test and the comparison.
Currency c(const char* s) {
    return *Currency::parse(QString::fromLatin1(s));
}

// Cijena is a fixed 200, which is four nights at 50, whatever dates are passed in; a test in which
// the stored total matters sets its own. An empty soba with null dates serves the group tests,
// where rooms and dates come from the list instead. PopustPosto is not set here.
PodaciRezervacije rezervacija(const Hotel& h, const QString& soba, QDate od, QDate do_, const QString& broj) {
    PodaciRezervacije r;
    r.PoslovnaJedinicaID = h.jedinica;
    r.PoslovniPartnerID = soba;
    r.VrstaUslugeID = h.nocenje;
    // The reservation date stays in 2026 even when the stay lies elsewhere, so the numbering test
    // has to replace it along with the number.
    r.DatumRezervacije = QDate(2026, 3, 1);
    r.Rezervacija = broj;
    r.OrganizacijskaJedinica = QStringLiteral("Horvat Ana");
    r.ImeIPrezime = QStringLiteral("Ana Horvat");
    r.SmjestajOdDatuma = od;
    r.SmjestajDoDatuma = do_;
    r.BrojOsoba = 2;
    // A share of 100 marks the row that pays for the room. This matters to the night checks: a row
    // with the same number and a share of zero may stand beside it as a further guest.
    r.PostotakZaCjenuSmjestaja = c("100");
    r.JedinicnaCijena = c("50");
    r.Cijena = c("200");
    return r;
}

// Gives every test a hotel of its own under a fresh code. The tests count rows by room or by a
// number built from that code, so what one test leaves behind does not enter another's counts.
class Rezervacije : public ::testing::Test {
protected:
    void SetUp() override {
        // Static because GoogleTest builds a new fixture object for each test: a plain member
        // would start from 0 again and every hotel would be called R1.
        static int n = 0;
        oznaka = QStringLiteral("R%1").arg(++n);
        h.napravi(oznaka, QStringLiteral("recepcioner_rezervacije"));
    }
    Hotel h;
    QString oznaka;
};

} // namespace

// The first word is the surname and the rest, however many words, the given name: "Kovač Ivan
// Marko" gives "Ivan Marko" and "Kovač". A single word counts as a given name with an empty
// surname, and since the two are still joined with a space, "Ana" becomes "Ana " with the space at
// its end.
TEST(ImeGostaTest, SurnameFirstSplitsIntoGivenNameAndSurname) {
    struct Slucaj {
        const char* naziv;
        const char* prezime;
        const char* ime;
        const char* imeIPrezime;
    } const slucajevi[] = {
        {"  Kovač Ivan Marko  ", "Kovač", "Ivan Marko", "Ivan Marko Kovač"},
        {"Horvat Ana", "Horvat", "Ana", "Ana Horvat"},
        {"Ana", "", "Ana", "Ana "},
    };
    for (const Slucaj& s : slucajevi) {
        const ImeGosta g = InitImeIPrezime(QString::fromUtf8(s.naziv));
        // The full name is kept in the order typed, without the outer spaces, so the split loses
        // nothing.
        EXPECT_EQ(g.OrganizacijskaJedinica, QString::fromUtf8(s.naziv).trimmed());
        EXPECT_EQ(g.Prezime, QString::fromUtf8(s.prezime)) << s.naziv;
        EXPECT_EQ(g.Ime, QString::fromUtf8(s.ime)) << s.naziv;
        EXPECT_EQ(g.ImeIPrezime, QString::fromUtf8(s.imeIPrezime)) << s.naziv;
    }
}

// Normally the total is unit price times nights, less the percentage: 50 * 4 = 200, less 10 % is
// 180. For the service marked "(po osobi)" persons take the place of nights and do not multiply
// them: 10 * 4 persons = 40, although the stay has 3 nights. Nothing but the service's name tells
// the function which way to count, so renaming a service can change its totals.
TEST(CijenaTest, TotalByNightsOrPersonsLessTheDiscount) {
    struct Slucaj {
        const char* jedinicna;
        int nocenja;
        const char* usluga;
        // Empty means that no number of persons is given; a service charged per person then counts
        // one, so the total is 10 and not 0.
        std::optional<int> osobe;
        const char* popust;
        const char* ukupno;
    } const slucajevi[] = {
        {"50", 4, "Noćenje s doručkom", 2, "10", "180"},
        {"50", 4, "Noćenje s doručkom", 2, "0", "200"},
        {"10", 3, "Dnevni odmor (po osobi)", 4, "0", "40"},
        {"10", 3, "Dnevni odmor (po osobi)", std::nullopt, "0", "10"},
        {"50", 0, "Noćenje", 1, "0", "0"},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(
            IzracunajCijenu(c(s.jedinicna), s.nocenja, QString::fromUtf8(s.usluga), s.osobe, c(s.popust)),
            c(s.ukupno))
            << s.usluga << " " << s.nocenja;
}

// The reverse of IzracunajCijenu: the full price is 4 * 50 = 200, a typed total of 150 is 50 below
// it, and 50 of 200 is 25 %.
TEST(CijenaTest, DiscountFromATotalTypedByHand) {
    EXPECT_EQ(PopustIzUkupneCijene(c("50"), 4, c("150")).popust, c("25"));
    EXPECT_FALSE(PopustIzUkupneCijene(c("50"), 4, c("150")).prevelika);
    // A total of 250 lies above the full price of 200 and would need a negative discount. The
    // function reports it through prevelika and leaves the discount at zero, so a caller has to
    // look at the flag to tell this from a total with no discount.
    const PopustUkupne previse = PopustIzUkupneCijene(c("50"), 4, c("250"));
    EXPECT_TRUE(previse.prevelika);
    EXPECT_EQ(previse.popust, Currency());
    // Without a unit price, or with no nights as on the next line, there is no full price to take
    // a percentage of, and the discount is zero.
    EXPECT_EQ(PopustIzUkupneCijene(std::nullopt, 4, c("150")).popust, Currency());
    EXPECT_EQ(PopustIzUkupneCijene(c("50"), 0, c("150")).popust, Currency());
}

TEST(TecajTest, AmountAtTheRateRoundedToCents) {
    EXPECT_EQ(IznosPoTecaju(c("100"), 7.5345), c("753.45"));
    // Exactly half a cent goes up. Rounding halves to the even digit would give 10.00 here, so
    // this case holds the rounding mode in place.
    EXPECT_EQ(IznosPoTecaju(c("10.005"), 1.0), c("10.01"));
    // A rate of zero gives a zero amount, with no error raised.
    EXPECT_EQ(IznosPoTecaju(c("100"), 0.0), Currency());
}

// Nights are the days between the two dates, so 3 to 5 March is 2. Equal or reversed dates give 0
// and not a negative count, which would otherwise turn into a negative total.
TEST(BrojNocenjaTest, WholeDaysOnlyWhenTheStartIsBeforeTheEnd) {
    EXPECT_EQ(BrojNocenja(QDate(2026, 3, 3), QDate(2026, 3, 5)), 2);
    EXPECT_EQ(BrojNocenja(QDate(2026, 3, 5), QDate(2026, 3, 5)), 0);
    EXPECT_EQ(BrojNocenja(QDate(2026, 3, 6), QDate(2026, 3, 5)), 0);
}

// A number is made of the unit's code, the year and a serial. The serial follows the highest one
// found, not the count of rows: 1998 holds two rows here, yet the next serial is 18, because 17 is
// the highest that can be read as a number.
TEST_F(Rezervacije, NumbersRunPerYearOverAllUnitsAndSkipTextMarks) {
    ado::TADOConnection& r = *h.recepcioner;
    // A year no test writes in starts at 1.
    EXPECT_EQ(NoviBrojRezervacije(r, oznaka, 1999), oznaka + QStringLiteral("-1999-1"));
    auto a = rezervacija(h, h.soba101, QDate(1998, 7, 1), QDate(1998, 7, 3), QStringLiteral("X9-1998-17"));
    // Date and number are both put in 1998, so the row belongs to that year whichever of the two
    // is looked at.
    a.DatumRezervacije = QDate(1998, 2, 1);
    SpremiRezervaciju(r, a);
    auto b =
        rezervacija(h, h.soba102, QDate(1998, 7, 1), QDate(1998, 7, 3), oznaka + QStringLiteral("-1998-ABC"));
    b.DatumRezervacije = QDate(1998, 5, 1);
    SpremiRezervaciju(r, b);
    // Another unit's 17 counts; the text mark is ignored; the code is the asking unit's.
    EXPECT_EQ(NoviBrojRezervacije(r, oznaka, 1998), oznaka + QStringLiteral("-1998-18"));
    // Without a unit code, or with year 0 on the next line, the result is an empty string and not
    // a number with a part left out.
    EXPECT_EQ(NoviBrojRezervacije(r, QString(), 1998), QString());
    EXPECT_EQ(NoviBrojRezervacije(r, oznaka, 0), QString());
}

// An item's price depends on the list's period, the room and the service together. Both ends of
// the stay must fall within one list: 30 August to 2 September gets 0, although the summer list
// has 85 for the room and the autumn list 60.
TEST_F(Rezervacije, UnitPriceFromTheOnePriceListHoldingTheWholeStay) {
    const QString ljeto = h.noviRecepcije(
        "INSERT INTO FakturiranjeCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, Naziv,"
        " DatumOd, DatumDo) VALUES (" +
        lit(h.ro) + ", " + lit(h.jedinica) + ", 'Ljeto', '2026-06-01', '2026-08-31')");
    const QString jesen = h.noviRecepcije(
        "INSERT INTO FakturiranjeCjenikZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, Naziv,"
        " DatumOd, DatumDo) VALUES (" +
        lit(h.ro) + ", " + lit(h.jedinica) + ", 'Jesen', '2026-09-01', '2026-10-31')");
    // Only soba101 gets items, one in each list; soba102 is left without so that the lookup of a
    // missing item can be checked below.
    h.recepcioner->Execute(
        "INSERT INTO FakturiranjeCjenikStavke (ZaglavljeID, PoslovniPartnerID, RobaID, CijenaSPDV) VALUES (" +
        lit(ljeto) + ", " + lit(h.soba101) + ", " + lit(h.nocenje) + ", 85), (" + lit(jesen) + ", " +
        lit(h.soba101) + ", " + lit(h.nocenje) + ", 60)");
    ado::TADOConnection& r = *h.recepcioner;
    EXPECT_EQ(DohvatiJedinicnuCijenuIzCjenika(r, h.jedinica, h.nocenje, h.soba101, QDate(2026, 7, 10),
                                              QDate(2026, 7, 14)),
              c("85"));
    EXPECT_EQ(DohvatiJedinicnuCijenuIzCjenika(r, h.jedinica, h.nocenje, h.soba101, QDate(2026, 9, 2),
                                              QDate(2026, 9, 4)),
              c("60"));
    // A stay over two lists, a room without an item, an empty service: 0.
    EXPECT_EQ(DohvatiJedinicnuCijenuIzCjenika(r, h.jedinica, h.nocenje, h.soba101, QDate(2026, 8, 30),
                                              QDate(2026, 9, 2)),
              Currency());
    EXPECT_EQ(DohvatiJedinicnuCijenuIzCjenika(r, h.jedinica, h.nocenje, h.soba102, QDate(2026, 7, 10),
                                              QDate(2026, 7, 14)),
              Currency());
    EXPECT_EQ(DohvatiJedinicnuCijenuIzCjenika(r, h.jedinica, QString(), h.soba101, QDate(2026, 7, 10),
                                              QDate(2026, 7, 14)),
              Currency());
}

TEST_F(Rezervacije, AReservationIsWrittenAndReadBackWithItsValues) {
    ado::TADOConnection& r = *h.recepcioner;
    auto a =
        rezervacija(h, h.soba101, QDate(2026, 4, 10), QDate(2026, 4, 14), oznaka + QStringLiteral("-2026-1"));
    a.PopustPosto = c("12.5");
    a.RecepcijaOpis = QStringLiteral("Kasni dolazak");
    const QString id = SpremiRezervaciju(r, a);
    const auto b = UcitajRezervaciju(r, id);
    ASSERT_TRUE(b);
    // Identifiers are compared in upper case and without braces, since the same identifier may be
    // written either way.
    EXPECT_EQ(b->PoslovniPartnerID.toUpper().remove('{').remove('}'),
              h.soba101.toUpper().remove('{').remove('}'));
    EXPECT_EQ(b->SmjestajOdDatuma, QDate(2026, 4, 10));
    EXPECT_EQ(b->SmjestajDoDatuma, QDate(2026, 4, 14));
    // A discount with a fraction shows that the percentage is not cut to a whole number on its way
    // through the database.
    EXPECT_EQ(b->PopustPosto, c("12.5"));
    EXPECT_EQ(b->RecepcijaOpis, QStringLiteral("Kasni dolazak"));
    // The test does not fill in InsertUser, so the name found here is that of the login whose
    // connection wrote the row.
    EXPECT_EQ(tekst("SELECT InsertUser FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)),
              QStringLiteral("recepcioner_rezervacije"));
}

// A stay holds the nights from arrival up to, but not including, departure: 10 to 14 May takes the
// nights of the 10th to the 13th. Arriving on the 13th therefore collides and arriving on the 14th
// does not. Accepted cases stay in the table for the cases after them, so a new case must be
// checked against those stays too.
TEST_F(Rezervacije, TheRoomsNightsBelongToOneReservation) {
    ado::TADOConnection& r = *h.recepcioner;
    SpremiRezervaciju(r,
                      rezervacija(h, h.soba101, QDate(2026, 5, 10), QDate(2026, 5, 14), oznaka + "-2026-1"));
    struct Slucaj {
        const char* opis;
        QDate od, do_;
        QString broj;
        bool odbijena;
    } const slucajevi[] = {
        {"one night inside", QDate(2026, 5, 12), QDate(2026, 5, 13), oznaka + "-2026-2", true},
        {"covering it", QDate(2026, 5, 8), QDate(2026, 5, 20), oznaka + "-2026-3", true},
        {"arriving on its last night", QDate(2026, 5, 13), QDate(2026, 5, 16), oznaka + "-2026-4", true},
        {"arriving on its departure day", QDate(2026, 5, 14), QDate(2026, 5, 16), oznaka + "-2026-5", false},
        {"leaving on its arrival day", QDate(2026, 5, 7), QDate(2026, 5, 10), oznaka + "-2026-6", false},
        {"a further guest of the same reservation", QDate(2026, 5, 10), QDate(2026, 5, 14),
         oznaka + "-2026-1", false},
    };
    for (const Slucaj& s : slucajevi) {
        auto b = rezervacija(h, h.soba101, s.od, s.do_, s.broj);
        // A further guest of a reservation pays no share of the room (the reservation row does).
        if (s.broj == oznaka + "-2026-1")
            b.PostotakZaCjenuSmjestaja = Currency();
        // A refused case is caught by hand, not with EXPECT_THROW, because the message of the
        // exception is examined as well.
        if (s.odbijena) {
            try {
                SpremiRezervaciju(r, b);
                ADD_FAILURE() << s.opis << " was saved";
            } catch (const EZauzeto& e) {
                // The first check ties the message to the room asked for. The second fixes its
                // opening words, which the first would not notice changing, as both of its sides
                // come from the same wording.
                EXPECT_EQ(e.poruka(), PorukaZauzeto(h.naziv(h.soba101)));
                EXPECT_TRUE(e.poruka().startsWith(QStringLiteral("Smještajna jedinica Soba 101-")));
            }
        } else {
            EXPECT_NO_THROW(SpremiRezervaciju(r, b)) << s.opis;
        }
    }
    // The same nights in another room are free.
    EXPECT_NO_THROW(SpremiRezervaciju(
        r, rezervacija(h, h.soba102, QDate(2026, 5, 10), QDate(2026, 5, 14), oznaka + "-2026-7")));
}

// The stays of 1 to 5 and 3 to 8 June share the nights of the 3rd and 4th. While the first booking
// is uncommitted, the second cannot yet know whether those nights are taken: it has to wait for
// the outcome, and is refused once the first commits.
TEST_F(Rezervacije, TwoWorkstationsBookingOneRoomAtOnceOnlyOneSucceeds) {
    auto druga = Hotel::drugaVeza();
    ado::TADOConnection& prva = *h.recepcioner;
    // The backend's pid is asked for beforehand, because druga will be busy with its own write
    // when the wait has to be recognised from another connection.
    const QString pid = druga->ExecuteScalar("SELECT pg_backend_pid()").toString();
    prva.BeginTrans();
    SpremiRezervaciju(prva,
                      rezervacija(h, h.soba201, QDate(2026, 6, 1), QDate(2026, 6, 5), oznaka + "-2026-1"));
    bool drugaOdbijena = false;
    // The first callback commits prva, which is what lets the booking in the second one finish.
    // The result is checked to be 1 so that the test does not pass when the two bookings merely
    // ran one after the other.
    const int cekanja = testsupport::pustiKadCeka(
        testsupport::connSuperuser(), QStringLiteral("pid = ") + pid, [&prva] { prva.CommitTrans(); },
        [&] {
            try {
                SpremiRezervaciju(*druga, rezervacija(h, h.soba201, QDate(2026, 6, 3), QDate(2026, 6, 8),
                                                      oznaka + "-2026-2"));
            } catch (const EZauzeto&) {
                // The refusal is turned into a flag inside the callback and checked after both
                // sides are done. Only EZauzeto counts; another exception is not taken for a
                // refusal.
                drugaOdbijena = true;
            }
        });
    EXPECT_EQ(cekanja, 1);
    EXPECT_TRUE(drugaOdbijena);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba201)),
        QStringLiteral("1"));
}

// Each reservation form numbers its reservation when it opens, so two workstations opening the
// form at once are given one number; the room is still held for one of them.
TEST_F(Rezervacije, TwoNewReservationsGivenOneNumberAtOnceDoNotBothHoldTheRoom) {
    // Asking for a number does not reserve it: with nothing saved in between, both connections get
    // the same one. That is the delicate case, because a shared number is also what marks a
    // further guest, who may share the room's nights.
    auto druga = Hotel::drugaVeza();
    ado::TADOConnection& prva = *h.recepcioner;
    const QString broj = NoviBrojRezervacije(prva, oznaka, 2026);
    ASSERT_EQ(NoviBrojRezervacije(*druga, oznaka, 2026), broj);
    const QString pid = druga->ExecuteScalar("SELECT pg_backend_pid()").toString();
    prva.BeginTrans();
    SpremiRezervaciju(prva, rezervacija(h, h.soba201, QDate(2026, 6, 1), QDate(2026, 6, 5), broj));
    bool drugaOdbijena = false;
    const int cekanja = testsupport::pustiKadCeka(
        testsupport::connSuperuser(), QStringLiteral("pid = ") + pid, [&prva] { prva.CommitTrans(); },
        [&] {
            try {
                // This row keeps the full share of 100 from rezervacija(), so it claims the room
                // for itself. With a share of zero the same number over the same nights would be
                // accepted, as TheRoomsNightsBelongToOneReservation shows.
                auto b = rezervacija(h, h.soba201, QDate(2026, 6, 3), QDate(2026, 6, 8), broj);
                b.OrganizacijskaJedinica = QStringLiteral("Kovač Ivo");
                b.ImeIPrezime = QStringLiteral("Ivo Kovač");
                SpremiRezervaciju(*druga, b);
            } catch (const EZauzeto& e) {
                drugaOdbijena = e.poruka() == PorukaZauzeto(h.naziv(h.soba201));
            }
        },
        5000);
    EXPECT_EQ(cekanja, 1);
    EXPECT_TRUE(drugaOdbijena);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba201)),
        QStringLiteral("1"));
    // One after the other the same: the number's nights in that room are taken, its departure day
    // and another room are free.
    EXPECT_THROW(
        SpremiRezervaciju(*druga, rezervacija(h, h.soba201, QDate(2026, 6, 4), QDate(2026, 6, 6), broj)),
        EZauzeto);
    // The stay of 1 to 5 June leaves on the 5th, so a stay that begins that day shares no night
    // with it.
    EXPECT_NO_THROW(
        SpremiRezervaciju(*druga, rezervacija(h, h.soba201, QDate(2026, 6, 5), QDate(2026, 6, 7), broj)));
    EXPECT_NO_THROW(
        SpremiRezervaciju(*druga, rezervacija(h, h.soba102, QDate(2026, 6, 1), QDate(2026, 6, 5), broj)));
    // A group under that number over one of those nights in that room writes none of its rooms.
    const QVector<recListaGrupnaRezervacija> lista{
        {"1", h.naziv(h.soba101), QDate(2026, 6, 1), QDate(2026, 6, 4)},
        {"2", h.naziv(h.soba201), QDate(2026, 6, 2), QDate(2026, 6, 3)}};
    // The first room of the list is free and the second collides on the night of 2 June. In this
    // order a save that stopped halfway would leave a row for soba101, which the next count would
    // find.
    EXPECT_THROW(SpremiGrupnuRezervaciju(*druga, rezervacija(h, QString(), QDate(), QDate(), broj), lista),
                 EZauzeto);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE PoslovniPartnerID = " + lit(h.soba101)),
        QStringLiteral("0"));
    // The three rows are the first booking, the stay from 5 June in the same room and the one in
    // soba102; the refused attempts add none.
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE Rezervacija = '" + broj + "'"),
              QStringLiteral("3"));
}

// The group's common values come from one reservation without room or dates, and each list entry
// supplies a room, by its name, and its own dates. One room may appear twice if the nights differ,
// as soba102 does.
TEST_F(Rezervacije, AGroupIsWrittenWholeOrNotAtAll) {
    ado::TADOConnection& r = *h.recepcioner;
    auto grupa = rezervacija(h, QString(), QDate(), QDate(), oznaka + "-2026-1");
    grupa.PopustPosto = c("7.5");
    const QVector<recListaGrupnaRezervacija> lista{
        {"1", h.naziv(h.soba101), QDate(2026, 7, 1), QDate(2026, 7, 4)},
        {"2", h.naziv(h.soba102), QDate(2026, 7, 1), QDate(2026, 7, 4)},
        {"3", h.naziv(h.soba102), QDate(2026, 7, 10), QDate(2026, 7, 12)}};
    // The result is the number of rows written, one for each list entry and not for each different
    // room. The query after it checks that the common discount reached all of them.
    EXPECT_EQ(SpremiGrupnuRezervaciju(r, grupa, lista), 3);
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE Rezervacija = '" + oznaka +
                    "-2026-1' AND PopustPosto = 7.5"),
              QStringLiteral("3"));
    // A second group meeting a night of the first one writes none of its rows.
    const QVector<recListaGrupnaRezervacija> druga{
        {"1", h.naziv(h.soba201), QDate(2026, 7, 1), QDate(2026, 7, 4)},
        {"2", h.naziv(h.soba101), QDate(2026, 7, 3), QDate(2026, 7, 5)}};
    EXPECT_THROW(
        SpremiGrupnuRezervaciju(r, rezervacija(h, QString(), QDate(), QDate(), oznaka + "-2026-2"), druga),
        EZauzeto);
    EXPECT_EQ(
        tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE Rezervacija = '" + oznaka + "-2026-2'"),
        QStringLiteral("0"));
}

// A move takes two steps: PripremiPremjestanje works out the new total and the reminder, and
// PromjeniPodatkeZaRezervaciju writes the room, the dates and the total handed to it. Between the
// two the row is unchanged, so the second step must get the same room and dates as the first.
TEST_F(Rezervacije, AMovedOrStretchedStayGetsItsPriceAndTheReminder) {
    ado::TADOConnection& r = *h.recepcioner;
    auto a = rezervacija(h, h.soba101, QDate(2026, 8, 2), QDate(2026, 8, 4), oznaka + "-2026-1");
    // Two nights at 50; the 200 set by rezervacija() would not fit this stay.
    a.Cijena = c("100");
    const QString id = SpremiRezervaciju(r, a);
    const QString soba = h.naziv(h.soba101);
    // Stretched from two to three nights.
    const PremjestanjeRezervacije p =
        PripremiPremjestanje(r, id, soba, soba, QDate(2026, 8, 2), QDate(2026, 8, 5));
    EXPECT_EQ(p.novaCijena, c("150"));
    EXPECT_EQ(p.podsjetnik,
              QStringLiteral("Obavezno provjerite prodajne cijene.\r\nProdajna cijena je 150,00\r\n"
                             "(50,00 * 3 dana (popust 0%))\r\n"));
    EXPECT_TRUE(
        PromjeniPodatkeZaRezervaciju(r, id, soba, QDate(2026, 8, 2), QDate(2026, 8, 5), p.novaCijena));
    EXPECT_EQ(tekst("SELECT Cijena::text FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)),
              QStringLiteral("150.0000"));
    // Moved to another room with a discount of 10 %.
    db().Execute("UPDATE PoslovniPartneriKontakti SET JedinicnaCijena = 60, PopustPosto = 10 WHERE ID = " +
                 lit(id));
    const QString druga = h.naziv(h.soba102);
    // The price is worked from the row as it now stands in the database: 60 * 3 = 180, less 10 %
    // is 162. Since the room names differ, the reminder opens with the change of room.
    const PremjestanjeRezervacije m =
        PripremiPremjestanje(r, id, soba, druga, QDate(2026, 8, 2), QDate(2026, 8, 5));
    EXPECT_EQ(m.novaCijena, c("162"));
    EXPECT_EQ(m.podsjetnik,
              QStringLiteral("Došlo je do promjene smještajne jedinice.\r\nObavezno provjerite prodajne "
                             "cijene.\r\nProdajna cijena je 162,00\r\n(60,00 * 3 dana (popust 10%))\r\n"));
    EXPECT_TRUE(
        PromjeniPodatkeZaRezervaciju(r, id, druga, QDate(2026, 8, 2), QDate(2026, 8, 5), m.novaCijena));
    EXPECT_EQ(tekst("SELECT PoslovniPartnerID FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)).toUpper(),
              h.soba102.toUpper());
    // A stay without a unit price moves without a reminder and keeps its total.
    db().Execute("UPDATE PoslovniPartneriKontakti SET JedinicnaCijena = NULL WHERE ID = " + lit(id));
    // Without a unit price there is nothing to multiply, and the prepared value, handed on as it
    // is, must leave the stored 162 in place and not overwrite it with zero.
    const PremjestanjeRezervacije bez =
        PripremiPremjestanje(r, id, druga, druga, QDate(2026, 8, 3), QDate(2026, 8, 6));
    EXPECT_TRUE(bez.podsjetnik.isEmpty());
    EXPECT_TRUE(
        PromjeniPodatkeZaRezervaciju(r, id, druga, QDate(2026, 8, 3), QDate(2026, 8, 6), bez.novaCijena));
    EXPECT_EQ(tekst("SELECT Cijena::text FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)),
              QStringLiteral("162.0000"));
}

// The move to 11 to 13 September meets the other reservation on the night of the 11th. The check
// therefore covers changes of existing rows as well as new ones.
TEST_F(Rezervacije, AMoveOntoAnotherReservationsNightsIsRefused) {
    ado::TADOConnection& r = *h.recepcioner;
    SpremiRezervaciju(r,
                      rezervacija(h, h.soba102, QDate(2026, 9, 10), QDate(2026, 9, 12), oznaka + "-2026-1"));
    const QString id = SpremiRezervaciju(
        r, rezervacija(h, h.soba101, QDate(2026, 9, 10), QDate(2026, 9, 12), oznaka + "-2026-2"));
    EXPECT_THROW(
        PromjeniPodatkeZaRezervaciju(r, id, h.naziv(h.soba102), QDate(2026, 9, 11), QDate(2026, 9, 13), {}),
        EZauzeto);
    // After the refusal the row is still in its old room, so a failed move leaves no partial
    // change.
    EXPECT_EQ(tekst("SELECT PoslovniPartnerID FROM PoslovniPartneriKontakti WHERE ID = " + lit(id)).toUpper(),
              h.soba101.toUpper());
    // Two partners of one name: nothing is written.
    db().Execute("INSERT INTO PoslovniPartneri (Naziv1, Naziv2, SmjestajnaJedinica) VALUES ('Dvojnik " +
                 oznaka + "', 'A', 1), ('Dvojnik " + oznaka + "', 'B', 1)");
    // The target room is looked up by name. When two partners bear it, the function does not pick
    // one but returns false, so a caller has to check the result besides catching EZauzeto.
    EXPECT_FALSE(
        PromjeniPodatkeZaRezervaciju(r, id, "Dvojnik " + oznaka, QDate(2026, 9, 10), QDate(2026, 9, 12), {}));
}

TEST_F(Rezervacije, OnlyAReservationNotCheckedInMayBeDeleted) {
    ado::TADOConnection& r = *h.recepcioner;
    const QString slobodna = SpremiRezervaciju(
        r, rezervacija(h, h.soba101, QDate(2026, 10, 1), QDate(2026, 10, 3), oznaka + "-2026-1"));
    const QString prijavljena = SpremiRezervaciju(
        r, rezervacija(h, h.soba102, QDate(2026, 10, 1), QDate(2026, 10, 3), oznaka + "-2026-2"));
    const QString naEVisitoru = SpremiRezervaciju(
        r, rezervacija(h, h.soba201, QDate(2026, 10, 1), QDate(2026, 10, 3), oznaka + "-2026-3"));
    // The check-in state is set directly in the table, so the test depends on the stored columns
    // alone and not on the check-in procedure.
    db().Execute(
        "UPDATE PoslovniPartneriKontakti SET Prijavljen = 1, BoravakOdDatuma = '2026-10-01' WHERE ID = " +
        lit(prijavljena));
    db().Execute("UPDATE PoslovniPartneriKontakti SET eVisitorID = gen_random_uuid() WHERE ID = " +
                 lit(naEVisitoru));
    EXPECT_TRUE(MozeSeObrisati(r, slobodna));
    EXPECT_FALSE(MozeSeObrisati(r, prijavljena));
    // An eVisitor identifier is enough to block the deletion, even though this row was not marked
    // as checked in.
    EXPECT_FALSE(MozeSeObrisati(r, naEVisitoru));
    // ObrisiRezervaciju refuses by itself, returning false and not throwing, so the rule holds
    // even for a caller that did not ask MozeSeObrisati first.
    EXPECT_FALSE(ObrisiRezervaciju(r, prijavljena));
    EXPECT_TRUE(ObrisiRezervaciju(r, slobodna));
    // For a row that no longer exists the answer is false too; false does not by itself mean that
    // the guest is checked in.
    EXPECT_FALSE(MozeSeObrisati(r, slobodna));
    EXPECT_EQ(tekst("SELECT count(*) FROM PoslovniPartneriKontakti WHERE ID IN (" + lit(slobodna) + ", " +
                    lit(prijavljena) + ")"),
              QStringLiteral("1"));
}

TEST_F(Rezervacije, AUserWithoutReceptionsRightsWritesNoReservation) {
    // The administrator's step after the scripts: the modules' tables to their rights.
    testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
    auto skladistar = testsupport::vezaNovogKorisnika(QStringLiteral("skladistar_rezervacije"),
                                                      QStringLiteral("Skladiste.2026"));
    // The exception is the database's own error and not EZauzeto: the refusal comes from the
    // rights of the login. The receptionist then saves the same room and night, which would be
    // refused as taken had this attempt left a row.
    EXPECT_THROW(SpremiRezervaciju(*skladistar, rezervacija(h, h.soba101, QDate(2026, 11, 1),
                                                            QDate(2026, 11, 2), oznaka + "-2026-1")),
                 ado::EDatabaseError);
    // The receptionist still writes them.
    EXPECT_NO_THROW(SpremiRezervaciju(*h.recepcioner, rezervacija(h, h.soba101, QDate(2026, 11, 1),
                                                                  QDate(2026, 11, 2), oznaka + "-2026-1")));
}
