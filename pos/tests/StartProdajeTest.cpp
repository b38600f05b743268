// The corrective checks of the sale screen's start: the entity's VAT status and
// previous-year stock flag follow the day, receipts never confirmed are reported, and the
// interrupted receipts of the till's tables keep their date, shift and clerk; the float of a
// new day is entered once and confirmed when it differs from the till's own.
#include "pos/prodaja/StartProdaje.h"

#include "BlagajnaTestOkolina.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using postest::g;
using postest::id;

// Fixture for the start checks: a till with its entity and unit, and a fixed day in place of
// today.
class StartProdajeTest : public ::testing::Test {
protected:
    ado::TADOConnection& c = testsupport::connMain();
    postest::Blagajna b{c};
    // The constructor copies this day into b.datum, so the receipts built from b and the checks
    // given dan agree on the date.
    const QDate dan{2026, 3, 14};

    // These rules are handed today's date by the caller: the receipts keep a fixed day.
    StartProdajeTest() { b.datum = dan; }

    // Builds a new object for each call, so a check cannot lean on anything an earlier one kept in
    // memory; what carries over is in the database.
    pos::prodaja::StartProdaje start() const { return pos::prodaja::StartProdaje(c, b.ro, b.pj); }
    // Reads a mark of the entity afresh from the database. -1 stands for NULL, which keeps an
    // unset mark apart from 0. stupac goes into the SQL as it is, so it must be a column name.
    int zastavica(const char* stupac) {
        return c
            .ExecuteScalar(QString("SELECT ISNULL(%1, -1) FROM RadneOrganizacije WHERE ID = ").arg(stupac) +
                           g(b.ro))
            .toInt();
    }
};

TEST_F(StartProdajeTest, PreviousYearStockFlagIsOnExactlyWithoutAnOpeningBalance) {
    // The shipped opening balance's kind.
    const QString temeljnica =
        postest::sifra(c, "FakturiranjeDokumenti", "Naziv = 'Temeljnica početnog stanja' AND Oznaka = 'TPS'");
    // The four pairings of stored flag and opening balance. zastavica is the flag before the check
    // and nova the flag after it; promjena says whether the check had to write. For example, flag
    // 0 without an opening balance becomes 1 and is reported as a change.
    const struct {
        int zastavica;
        bool temeljnica;
        bool promjena;
        int nova;
    } slucajevi[] = {{1, false, false, 1}, {0, false, true, 1}, {1, true, true, 0}, {0, true, false, 0}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(QString("%1 %2").arg(s.zastavica).arg(s.temeljnica).toStdString());
        // Each case starts without documents. Otherwise the fourth case would insert the same year
        // and number as the third.
        testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " +
                                            g(b.ro));
        if (s.temeljnica)
            c.Execute("INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                      "DokumentFakturiranjaID, Godina, Broj, Datum) VALUES (" +
                      g(b.ro) + ", " + g(b.pj) + ", " + g(temeljnica) + ", 2026, 1, '2026-01-01')");
        ASSERT_TRUE(
            postest::izmijeniSubjektURegistru(b.ro, {{"RobnoStanjeIZaPrethodnuGodinu", s.zastavica}}));
        const pos::prodaja::IshodProvjere i = start().UskladiStanjePrethodneGodine(dan);
        EXPECT_EQ(i.promijenjenePostavke, s.promjena);
        // The message and the change go together: a corrected flag asks the user to enter the till
        // again, an unchanged one lets the start go on in silence.
        EXPECT_EQ(i.greska.isEmpty(), !s.promjena);
        if (s.promjena) {
            EXPECT_EQ(i.greska, "Program će podesiti podatak\r\n\"Kod prikaza stanja zaliha uzmi u obzir i "
                                "prethodnu godinu\" \r\n\r\nPonovite otvaranje i ulazak u POS blagajnu\r\n");
        }
        // Read back from the database, so a change that was reported but not saved would fail
        // here.
        EXPECT_EQ(zastavica("RobnoStanjeIZaPrethodnuGodinu"), s.nova);
    }
    // The last case leaves an opening balance behind, which would turn the result for later tests
    // of this entity.
    testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " +
                                        g(b.ro));
}

// The marks are written by the owner's routine under the till's access right alone: a user of
// the program without it (a storekeeper opening the till's screen) has nothing of the entity
// written, and is told why.
TEST_F(StartProdajeTest, AUserWithoutTheTillsAccessHasNoMarkOfTheEntityWritten) {
    // The process number keeps test runs in different processes from using the same user name.
    const QString ime = "start_bez_blagajne_" + QString::number(QCoreApplication::applicationPid());
    testsupport::kreirajKorisnikaPrograma(ime, "Lozinka-1");
    // A second connection, logged in as the new user. Only the check under test uses it; preparing
    // and reading back still go through c.
    const auto veza = testsupport::vezaNovogKorisnika(ime, "Lozinka-1");
    testsupport::vlasnikVeze(c).Execute("DELETE FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " +
                                        g(b.ro));
    // Flag 0 without an opening balance is the state in which the check must write. If it stays 0
    // below, the refusal is the cause, not a lack of work.
    ASSERT_TRUE(postest::izmijeniSubjektURegistru(b.ro, {{"RobnoStanjeIZaPrethodnuGodinu", 0}}));
    const pos::prodaja::IshodProvjere i =
        pos::prodaja::StartProdaje(*veza, b.ro, b.pj).UskladiStanjePrethodneGodine(dan);
    // A refusal must not pass for a change: the outcome carries an error text, but
    // promijenjenePostavke stays false.
    EXPECT_FALSE(i.promijenjenePostavke);
    EXPECT_TRUE(i.greska.startsWith("Podaci poslovnog subjekta za POS blagajnu nisu usklađeni:"))
        << i.greska.toStdString();
    EXPECT_TRUE(i.greska.contains("Nemate pravo pokretanja POS blagajne.")) << i.greska.toStdString();
    EXPECT_EQ(zastavica("RobnoStanjeIZaPrethodnuGodinu"), 0);
    // The till's cashier has it put right by the same start.
    EXPECT_TRUE(start().UskladiStanjePrethodneGodine(dan).promijenjenePostavke);
    // The same entity and day over the usual connection do get the flag written, which shows that
    // the access right made the difference.
    EXPECT_EQ(zastavica("RobnoStanjeIZaPrethodnuGodinu"), 1);
}

TEST_F(StartProdajeTest, StoredVatStatusFollowsTheDay) {
    // spremljeno is text because the mark has three states: 1, 0 and NULL. A VAT period covering
    // the day overrides a stored 0. Without a period a stored 1 or 0 stands, while NULL is written
    // as 0 and counts as a change.
    const struct {
        const char* spremljeno;
        bool razdoblje; // a period of the VAT system from 1 January 2026
        bool uSustavu, promjena;
        int novo;
    } slucajevi[] = {
        {"1", false, true, false, 1},
        {"0", true, true, true, 1},
        {"NULL", false, false, true, 0},
        {"0", false, false, false, 0},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(std::string(s.spremljeno) + (s.razdoblje ? " s razdobljem" : ""));
        // A period left from the second case would put the entity in the VAT system in the two
        // cases after it.
        testsupport::vlasnikVeze(c).Execute(
            "DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = " + g(b.ro));
        if (s.razdoblje)
            ASSERT_TRUE(postest::dodajRazdobljePDVaURegistru(b.ro, QDate(2026, 1, 1), 1));
        const QString spremljeno = s.spremljeno;
        // An empty QVariant stores NULL; toInt on the word NULL would give 0 and merge the third
        // case with the fourth.
        ASSERT_TRUE(postest::izmijeniSubjektURegistru(
            b.ro, {{"USustavuPDVa", spremljeno == "NULL" ? QVariant() : QVariant(spremljeno.toInt())}}));
        // Starts as the opposite of the expected answer, so the comparison passes only if the
        // check really sets its output argument.
        bool uSustavu = !s.uSustavu;
        const pos::prodaja::IshodProvjere i = start().UskladiPDVStatus(dan, uSustavu);
        EXPECT_EQ(uSustavu, s.uSustavu);
        EXPECT_EQ(i.promijenjenePostavke, s.promjena);
        if (s.promjena) {
            EXPECT_EQ(i.greska, "Došlo je do promjene podataka \"U sustavu PDV-a\".\r\nPonovite otvaranje i "
                                "ulazak u POS blagajnu. \r\n");
        } else {
            EXPECT_TRUE(i.greska.isEmpty());
        }
        // For the NULL case this must read 0, not -1: the unset mark has been replaced by a
        // definite one.
        EXPECT_EQ(zastavica("USustavuPDVa"), s.novo);
    }
    testsupport::vlasnikVeze(c).Execute(
        "DELETE FROM RadneOrganizacijePravnostIPDV WHERE RadnaOrganizacijaID = " + g(b.ro));
}

TEST_F(StartProdajeTest, ReceiptsNeverConfirmedAreCounted) {
    // Needs a table without unconfirmed receipts; rows left by another test would show up here
    // first.
    EXPECT_TRUE(start().ProvjeraNepotvrdenihRacuna().isEmpty());
    // Both 0 and NULL count as unconfirmed, so the message below says 2 of these 3 rows.
    c.Execute("INSERT INTO POSBlagajnaZaglavlja (PotvrdiZapis) VALUES (1), (0), (NULL)");
    EXPECT_EQ(start().ProvjeraNepotvrdenihRacuna(),
              "POZOR!\r\n\r\nMožda postoji problem sa knjiženjem računa!\r\n\r\nOBAVEZNO prijaviti problem u "
              "Dravik!\r\n\r\n[2 x POSBlagajnaZaglavlja.PotvrdiZapis=0]");
}

TEST_F(StartProdajeTest, InterruptedReceiptsKeepTheirDateShiftAndClerk) {
    using pos::prodaja::StartProdaje;
    // Opens interrupted receipts at positions 1 and 2 of the till's own tables. An empty text
    // means that the header was stored.
    ASSERT_TRUE(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(1)).isEmpty());
    ASSERT_TRUE(pos::prodaja::DodajTempZaglavlje(c, 3, b.pozicija(2, "22")).isEmpty());

    // Dated 14 March: a notice today, nothing on that day itself.
    EXPECT_EQ(StartProdaje::ProvjeraDatumaPrekinutogRacuna(c, b.t, 1, QDate(2026, 12, 18)),
              "Blagajna nije zaključena za datum 14.03.2026.\r\njer postoje nezavršeni POS računi!");
    // The date asked about is compared with the receipt's own: the same position gives no notice
    // on 14 March.
    EXPECT_TRUE(StartProdaje::ProvjeraDatumaPrekinutogRacuna(c, b.t, 1, dan).isEmpty());
    // Position 7 has no receipt, so there is nothing to report even on a later day.
    EXPECT_TRUE(StartProdaje::ProvjeraDatumaPrekinutogRacuna(c, b.t, 7, QDate(2026, 12, 18)).isEmpty());

    // Another shift chosen: both positions differ; "No" moves only the start position.
    const QString druga = postest::sifra(c, "POSBlagajnaSmjene", "Oznaka = '2' AND Naziv = 'Popodnevna'");
    // Counts the positions whose shift is not the one given: none against the shift they were
    // opened in, both against the other.
    EXPECT_EQ(StartProdaje::BrojPozicijaDrugeSmjene(c, b.t, b.smjena), 0);
    EXPECT_EQ(StartProdaje::BrojPozicijaDrugeSmjene(c, b.t, druga), 2);
    // The last argument limits the move to position 1, so position 2 still counts as different
    // afterwards. Left out, as in the second call, the move covers both positions and the count
    // falls to 0.
    StartProdaje::PromijeniSmjenu(c, b.t, druga, 2, 1);
    EXPECT_EQ(StartProdaje::BrojPozicijaDrugeSmjene(c, b.t, druga), 1);
    StartProdaje::PromijeniSmjenu(c, b.t, druga, 2);
    EXPECT_EQ(StartProdaje::BrojPozicijaDrugeSmjene(c, b.t, druga), 0);

    // The clerk found takes the shift chosen now; a clerk that is gone is named in the question.
    c.Execute("UPDATE " + b.t.Zaglavlja + " SET FakturiraIME = 'stari naziv'");
    // The name in the headers was just made stale and both positions were moved to shift 2. The
    // right name and shift 1 can therefore only come from this call, which looks the clerk up and
    // rewrites the header.
    StartProdaje::PrekinutiRacun r = StartProdaje::DjelatnikPrekinutogRacuna(c, b.t, 1, b.smjena, 1);
    EXPECT_EQ(r.stanje, StartProdaje::DjelatnikPrekinutog::Pronaden);
    EXPECT_EQ(r.djelatnikID, b.djelatnik);
    EXPECT_EQ(c.ExecuteScalar("SELECT FakturiraIME || '/' || PosBlagajnaSmjenaOZNAKA FROM " + b.t.Zaglavlja +
                              " WHERE Pozicija = 1")
                  .toString(),
              "Ana/1");
    // The header still holds the ID of the deleted clerk. The name in the question must come from
    // the header, so this step relies on the call above having refreshed it.
    c.Execute("DELETE FROM FakturiranjeDjelatnici WHERE ID = " + g(b.djelatnik));
    r = StartProdaje::DjelatnikPrekinutogRacuna(c, b.t, 1, b.smjena, 1);
    EXPECT_EQ(r.stanje, StartProdaje::DjelatnikPrekinutog::Nepostojeci);
    EXPECT_EQ(
        StartProdaje::PitanjeBrisanjaPrekinutih(r.ime),
        "Nije moguće locirati djelatnika za izdavanje prekinutog računa.\r\nProvjerite da li je djelatnik "
        "Ana aktivan i s upisanim potrebnim podacima.\r\n\r\nŽelite obrisati sve prekinute račune i "
        "nastaviti s izdavanjem novih računa?");
    // A position without a header is its own outcome, kept apart from a clerk who cannot be found.
    EXPECT_EQ(StartProdaje::DjelatnikPrekinutogRacuna(c, b.t, 9, b.smjena, 1).stanje,
              StartProdaje::DjelatnikPrekinutog::BezZaglavlja);
}

TEST_F(StartProdajeTest, ReceiptsNotChargedByTheirBillsOfMaterialsAreChargedOnce) {
    // Receipt 1 is already charged and receipt 2 has NULL, which counts as not charged, so one
    // receipt is left to do.
    c.Execute("INSERT INTO POSBlagajnaZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, Datum, Broj, "
              "PotvrdiObradu) VALUES (" +
              g(b.ro) + ", " + g(b.pj) + ", '2026-03-14', 1, 1), (" + g(b.ro) + ", " + g(b.pj) +
              ", '2026-03-14', 2, NULL)");
    // Counts the calls of the notice that the charging is given.
    int najava = 0;
    start().ObradiRacunePoSastavnicama([&najava] { ++najava; });
    EXPECT_EQ(najava, 1);
    // No receipt may stay open, with NULL read as 0, as the processing has to treat it.
    EXPECT_EQ(c.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaZaglavlja WHERE ISNULL(PotvrdiObradu, 0) = 0")
                  .toInt(),
              0);
    // With nothing left to charge the notice is not called again, so the counter stays at 1.
    start().ObradiRacunePoSastavnicama([&najava] { ++najava; });
    EXPECT_EQ(najava, 1);
}

TEST_F(StartProdajeTest, TheFloatOfANewDayIsEnteredOnceAndConfirmedWhenItDiffers) {
    using rtl::Currency;
    // One entry into the till: the day, what the user answers, and what must be stored afterwards.
    // The expected amounts are text, so that "no row", "row with NULL" and an amount can be told
    // apart.
    struct Slucaj {
        const char* opis;
        QDate datum;
        std::optional<pos::prodaja::UnosPologa> unos; // none: the dialog is cancelled
        std::vector<bool> odgovori;                   // the answers to the questions, in turn
        const char* greska;
        int pitanja;
        const char* polog;         // the row's IznosPologa, "" without a row
        const char* eurHrk;        // the row's IznosPologaEUR/HRK
        const char* pologBlagajne; // the till's stored float afterwards
    };
    const Currency sto = Currency::fromInt(100), dvjesto = Currency::fromInt(200);
    // Each case has its own day, since a day that already has its row is not asked again. The
    // first question confirms the amount and the second keeps it as the till's own float. With yes
    // and no, the day gets 200 while the till stays at 100. The last two cases enter the same euro
    // and kuna amounts: 14 January 2023 stores them, 15 January leaves both NULL.
    const Slucaj slucajevi[] = {
        {"the stored float",
         {2026, 3, 14},
         pos::prodaja::UnosPologa{sto, {}, {}},
         {},
         "",
         0,
         "100.0000",
         "-/-",
         "100.0000"},
        {"another float confirmed and kept",
         {2026, 3, 15},
         pos::prodaja::UnosPologa{dvjesto, {}, {}},
         {true, true},
         "",
         2,
         "200.0000",
         "-/-",
         "200.0000"},
        {"another float confirmed only",
         {2026, 3, 16},
         pos::prodaja::UnosPologa{dvjesto, {}, {}},
         {true, false},
         "",
         2,
         "200.0000",
         "-/-",
         "100.0000"},
        {"another float refused",
         {2026, 3, 17},
         pos::prodaja::UnosPologa{dvjesto, {}, {}},
         {false},
         "Molimo Vas da ponovite ulazak u POS blagajnu.\r\n",
         1,
         "",
         "",
         "100.0000"},
        {"cancelled",
         {2026, 3, 18},
         std::nullopt,
         {},
         "Nije potvrđen upis pologa za POS blagajnu.\r\n",
         0,
         "",
         "",
         "100.0000"},
        {"kuna and euro in the changeover",
         {2023, 1, 14},
         pos::prodaja::UnosPologa{sto, Currency::fromInt(60), Currency::fromInt(301)},
         {},
         "",
         0,
         "100.0000",
         "60.0000/301.0000",
         "100.0000"},
        {"euro alone after it",
         {2023, 1, 15},
         pos::prodaja::UnosPologa{sto, Currency::fromInt(60), Currency::fromInt(301)},
         {},
         "",
         0,
         "100.0000",
         "-/-",
         "100.0000"},
    };
    for (const Slucaj& s : slucajevi) {
        // The second case raises the till's float to 200. Without this reset, 200 in the third
        // case would equal it and no question would be asked.
        ASSERT_TRUE(
            postest::izmijeniURegistruPOS("TfrmPOSBlagajne", "Oznaka", 3, {{"PologBlagajneEUR", 100}}, b.ro));
        QStringList pitanja;
        QString naslov;
        Currency inicijalni;
        pos::prodaja::DijaloziPologa d;
        // Stands in for the entry dialog: it records the heading and the proposed amount, then
        // returns the scripted entry, or nothing for a cancelled dialog.
        d.unos = [&](const QString& n, Currency i, const QDate&) {
            naslov = n;
            inicijalni = i;
            return s.unos;
        };
        // The question is recorded first, so the first one has size 1 and reads answer 0. A
        // question beyond the script gets "no" without reading past the end, and the count below
        // then exposes it.
        d.pitaj = [&](const QString& p) {
            pitanja << p;
            return pitanja.size() <= int(s.odgovori.size()) && s.odgovori[pitanja.size() - 1];
        };
        // An empty text lets the user into the till; a refused or cancelled float returns the
        // reason.
        EXPECT_EQ(start().UpisPologaBlagajne(b.blagajna, "3", b.dok, s.datum, d), QString::fromUtf8(s.greska))
            << s.opis;
        // Only the entry dialog fills the heading, so this also proves that it was opened, even in
        // the cancelled case.
        EXPECT_EQ(naslov, "POLOG BLAGAJNE 3 na dan " + s.datum.toString("dd.MM.yyyy")) << s.opis;
        EXPECT_EQ(inicijalni, sto) << s.opis;
        EXPECT_EQ(pitanja.size(), s.pitanja) << s.opis;
        // Till, document kind and day together pick out the row of this case.
        const QString uvjet = " FROM POSBlagajnaStatusiBlagajne WHERE POSBlagajnaID = " + g(b.blagajna) +
                              " AND DokumentFakturiranjaID = " + g(b.dok) + " AND Datum = '" +
                              s.datum.toString(Qt::ISODate) + "'";
        // Without a row the scalar is empty, which is how the refused and cancelled cases prove
        // that nothing was stored.
        EXPECT_EQ(c.ExecuteScalar("SELECT IznosPologa::text" + uvjet).toString(), QString(s.polog)) << s.opis;
        // Joining text with NULL gives NULL, so missing amounts become "-". "-/-" is thus a row
        // without the two amounts, and an empty text is no row at all.
        EXPECT_EQ(
            c.ExecuteScalar("SELECT ISNULL(IznosPologaEUR::text, '-') || '/' || ISNULL(IznosPologaHRK::text, "
                            "'-')" +
                            uvjet)
                .toString(),
            QString(s.eurHrk))
            << s.opis;
        // The till's own float changes only after two confirmations; a single one affects the
        // day's row alone.
        EXPECT_EQ(c.ExecuteScalar("SELECT PologBlagajneEUR::text FROM POSBlagajnaBlagajne WHERE ID = " +
                                  g(b.blagajna))
                      .toString(),
                  QString(s.pologBlagajne))
            << s.opis;
    }
    // The questions name both amounts.
    EXPECT_EQ(
        pos::prodaja::StartProdaje::PitanjePotvrdePologa(dvjesto, Currency::fromInt(1250)),
        QString::fromUtf8("Novi iznos pologa (200,00) je različit od inicijalnog pologa (1.250,00).\r\n\r\n"
                          "Molimo vas potvrdu unesenog pologa!\r\n"));
    // A day that has its row is not asked again.
    pos::prodaja::DijaloziPologa nikad;
    // Only the entry is set, and it reports a failure when called: the check must find the
    // existing row and return before any dialog.
    nikad.unos = [](const QString&, Currency, const QDate&) -> std::optional<pos::prodaja::UnosPologa> {
        ADD_FAILURE() << "the float was asked again";
        return std::nullopt;
    };
    // Relies on the first case of the loop, which stored the row for 14 March 2026.
    EXPECT_TRUE(start().UpisPologaBlagajne(b.blagajna, "3", b.dok, {2026, 3, 14}, nikad).isEmpty());
}

} // namespace
