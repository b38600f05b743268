// The mandatory-data check: each missing datum gives its Croatian line, and a document that
// misses anything is refused before a byte is written.

#include "einvoice/zapis/ProvjeraERacuna.h"
#include "einvoice/tests/PrimjeriERacuna.h"
#include "einvoice/zapis/PisacERacuna.h"

#include <functional>
#include <gtest/gtest.h>

using namespace einvoice;
using namespace einvoice::test;
using namespace einvoice::zapis;

namespace {

// An empty result means nothing is missing. The other tests rely on this: they damage the same
// base and expect only the faults they put in.
TEST(ProvjeraERacuna, ACompleteInvoicePasses) {
    EXPECT_EQ(NedostajuciPodaciERacuna(OsnovniRacun()).toStdString(), "");
}

TEST(ProvjeraERacuna, EachMissingHeaderDatumIsNamed) {
    // Each row pairs one change to a valid document with the one line it must produce. Rows with
    // the same text cover both ends of a rule: a document number of 1 character is too short and
    // one of 129 too long, and the issue dates lie one day outside each limit.
    const struct {
        const char* greska;
        std::function<void(ERacun&)> pokvari;
    } slucajevi[] = {
        {"- Poslovni proces oznaka", [](ERacun& r) { r.poslovniProces.clear(); }},
        {"- Jedinstveni broj računa", [](ERacun& r) { r.broj = "1"; }},
        {"- Jedinstveni broj računa", [](ERacun& r) { r.broj = QString(129, 'A'); }},
        {"- Datum izdavanja", [](ERacun& r) { r.datumIzdavanja = {}; }},
        {"- Vrijeme izdavanja", [](ERacun& r) { r.vrijemeIzdavanja = {}; }},
        {"- Valuta", [](ERacun& r) { r.valuta = "EU"; }},
        {"- Vrsta računa", [](ERacun& r) { r.vrstaRacuna.clear(); }},
        {"- OIB dobavljača", [](ERacun& r) { r.prodavatelj.oib.clear(); }},
        {"- Puni naziv dobavljača", [](ERacun& r) { r.prodavatelj.puniNaziv = "X"; }},
        // "&" counts as its five escaped characters: 25 of them make 125, 26 make 130.
        {"- Puni naziv kupca", [](ERacun& r) { r.kupac.puniNaziv = QString(26, '&'); }},
        {"- OIB kupca", [](ERacun& r) { r.kupac.oib.clear(); }},
        {"- Datum narudžbenice (u Welmou: datum isporuke)", [](ERacun& r) { r.datumNarudzbe = {}; }},
        {"- Model", [](ERacun& r) { r.model = " "; }},
        {"- Poziv na broj", [](ERacun& r) { r.pozivNaBroj.clear(); }},
        {"- Opis plaćanja", [](ERacun& r) { r.opisPlacanja.clear(); }},
        {"- IBAN izdavatelja", [](ERacun& r) { r.iban.clear(); }},
        {"- Datum plaćanja", [](ERacun& r) { r.datumDospijeca = {}; }},
        {"- eRačun oznaka operatora prodavatelja", [](ERacun& r) { r.oznakaOperatera.clear(); }},
        {"- eRačun oib operatora prodavatelja", [](ERacun& r) { r.oibOperatera.clear(); }},
        {"- Datum isporuke", [](ERacun& r) { r.datumIsporuke = {}; }},
        {"- Poslovni proces oznaka (P1 do P12 ili P99:oznaka kupca)",
         [](ERacun& r) { r.poslovniProces = "P13"; }},
        {"- Poslovni proces oznaka (P1 do P12 ili P99:oznaka kupca)",
         [](ERacun& r) { r.poslovniProces = "P99:"; }},
        {"- Datum izdavanja mora biti od 01.01.2026. do 31.12.2099.",
         [](ERacun& r) { r.datumIzdavanja = QDate(2025, 12, 31); }},
        {"- Datum izdavanja mora biti od 01.01.2026. do 31.12.2099.",
         [](ERacun& r) { r.datumIzdavanja = QDate(2100, 1, 1); }},
        {"- Elektronička adresa kupca (identifikator ili GLN)",
         [](ERacun& r) {
             // The foreign country lifts the demand for an OIB. Without it, the cleared OIB would
             // be reported as "- OIB kupca" and the missing electronic address would not be what
             // the row tests.
             r.kupac.vatDrzava = "DE";
             r.kupac.oib.clear();
             r.kupac.gln.clear();
         }},
        {"- OIB kupca nije validan", [](ERacun& r) { r.kupac.oib = "98765432105"; }},
        {"- OIB poslovnice nije validan", [](ERacun& r) { r.dostavaOIB = "98765432105"; }},
        {"- OIB dobavljača nije validan", [](ERacun& r) { r.prodavatelj.oib = "12345678900"; }},
        {"- OIB operatera prodavatelja nije validan", [](ERacun& r) { r.oibOperatera = "11111111111"; }},
        {"- Greška u šifriranju priloženog dokumenta (binary) racun.pdf",
         [](ERacun& r) {
             // A named attachment with no content; its name ends the message. The next row is the
             // reverse, content under a blank name, so each check is reached alone.
             r.prilozi = {{"racun.pdf", {}}};
         }},
        {"- Greška u nazivu priloženog dokumenta.",
         [](ERacun& r) {
             r.prilozi = {{" ", "%PDF"}};
         }},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.greska);
        // A new document for each row keeps the faults from adding up.
        ERacun r = OsnovniRacun();
        s.pokvari(r);
        const QString popis = NedostajuciPodaciERacuna(r);
        // The heading repeats the number as it stands, even one that is itself refused, such as
        // "1".
        EXPECT_TRUE(
            popis.startsWith("Za račun broj: " + (r.broj.trimmed().isEmpty() ? "?" : r.broj) + "\r\n\r\n"))
            << popis.toStdString();
        // Dropping the empty parts removes the blank line after the heading, and mid(1) the
        // heading itself, so only fault lines remain. Exactly one may be left: a change that sets
        // off a second rule fails here, and ASSERT ends the test before the index below is used.
        const QStringList redovi = popis.split("\r\n", Qt::SkipEmptyParts).mid(1);
        ASSERT_EQ(redovi.size(), 1) << popis.toStdString();
        // Trimmed because some fault lines end in a space, such as "- IBAN izdavatelja ".
        EXPECT_EQ(redovi[0].trimmed().toStdString(), s.greska);
    }
}

TEST(ProvjeraERacuna, ADocumentWithoutNumberIsNamedByAQuestionMark) {
    ERacun r = OsnovniRacun();
    r.broj.clear();
    // Compared whole, which also fixes the blank line after the heading and that nothing follows
    // the last fault.
    EXPECT_EQ(NedostajuciPodaciERacuna(r).toStdString(), "Za račun broj: ?\r\n\r\n- Jedinstveni broj računa");
}

TEST(ProvjeraERacuna, AForeignBuyerNeedsNoOibAndTwentyFiveAmpersandsStillFit) {
    ERacun r = OsnovniRacun();
    r.kupac.vatDrzava = "DE";
    // Not a possible OIB, so this passes only if the check digit is not tested for a foreign
    // buyer; the same holds for the delivery place below.
    r.kupac.oib = "DE-123";
    r.dostavaOIB = "DE-123";
    r.kupac.puniNaziv = QString(25, '&');
    EXPECT_EQ(NedostajuciPodaciERacuna(r).toStdString(), "");
    // The first and last days the rules allow, and P12 and a buyer's own process mark, pass.
    for (const auto& [datum, proces] :
         {std::pair{QDate(2026, 1, 1), "P12"}, std::pair{QDate(2099, 12, 31), "P99:NABAVA"}}) {
        // Only the issue date moves. The due date stays in March 2026, so the 2099 case also shows
        // that the check does not compare the two.
        r.datumIzdavanja = datum;
        r.poslovniProces = proces;
        EXPECT_EQ(NedostajuciPodaciERacuna(r).toStdString(), "") << proces;
    }
    // With no country the buyer counts as domestic and "DE-123" is no longer accepted. The search
    // text is the start of both the missing and the invalid OIB message, so either would satisfy
    // it.
    r.kupac.vatDrzava.clear();
    EXPECT_NE(NedostajuciPodaciERacuna(r).indexOf("- OIB kupca"), -1);
}

TEST(ProvjeraERacuna, LineFaultsFollowTheLineNamesAndWaitForACompleteHeader) {
    ERacun r = OsnovniRacun();
    StavkaERacuna a = Stavka("A", 1, 1, Pdv(25), QString());
    StavkaERacuna b = Stavka("B", 1, 1, Pdv(25));
    b.jedinicaMjere.clear();
    // A packaging fee makes the packaging classification mandatory, so this line has two faults,
    // the missing unit being the other.
    b.ambalazaIznos = 0.1;
    // The faultless C stands between the two faulty lines to show that it gets no heading. The
    // list also has no "Za račun broj" heading, unlike one with header faults.
    r.stavke = {a, Stavka("C", 1, 1, Pdv(25)), b};
    EXPECT_EQ(NedostajuciPodaciERacuna(r).toStdString(),
              "A: \r\n- Nedostaje KPD oznaka artikla\r\nB: \r\n- Jedinica mjere \r\n- Nedostaje KPD oznaka "
              "ambalaže");
    // A fee of 0.10 for a package of 24 is 0.004 a piece: nothing that can be stated.
    ERacun sitno = OsnovniRacun();
    sitno.stavke = {Stavka("C", 1, 1, Pdv(25))};
    sitno.stavke[0].ambalazaIznos = 0.1 / 24;
    // The classification is given so that only the amount, which rounds to 0.00, can be at fault.
    sitno.stavke[0].ambalazaKpd = "22.22.14";
    EXPECT_EQ(NedostajuciPodaciERacuna(sitno).toStdString(), "C: \r\n- Nedostaje iznos ambalaže");

    // An advance invoice and a credit note need no classification on their lines.
    ERacun predujam = r;
    // Keeps only the line without classification, the one reported above, so an empty result can
    // come only from the document type. Code 386 is enough here; racunZaPredujam is not set.
    predujam.stavke = {a};
    predujam.vrstaRacuna = "386";
    EXPECT_EQ(NedostajuciPodaciERacuna(predujam).toStdString(), "");
    predujam.vrstaRacuna = "381";
    predujam.odobrenje = true;
    EXPECT_EQ(NedostajuciPodaciERacuna(predujam).toStdString(), "");

    // The lines still have their faults, but one header fault is enough to hold them back: the
    // user sees the header list first and the line list only once the header is complete.
    r.model.clear();
    EXPECT_EQ(NedostajuciPodaciERacuna(r).indexOf("Nedostaje KPD"), -1);
}

TEST(ProvjeraERacuna, TheWriterRefusesAnIncompleteDocumentWithTheWholeList) {
    // Two faults, so that the expected text proves the list does not stop at the first and that
    // the hints at its end cover both.
    ERacun r = OsnovniRacun();
    r.iban.clear();
    r.oibOperatera.clear();
    const RezultatERacuna rez = NapraviERacun(r);
    EXPECT_TRUE(rez.xml.isEmpty());
    EXPECT_EQ(rez.greska.toStdString(),
              "[eRacun - Fis2.0] NEDOSTAJU OBVEZNI PODACI: \r\n" + std::string(52, '-') +
                  "\r\n\r\nZa račun broj: 12-PP1-1\r\n\r\n- IBAN izdavatelja \r\n"
                  "- eRačun oib operatora prodavatelja"
                  // and where the user enters each
                  "\r\n\r\nGdje se upisuju:\r\n"
                  "- IBAN: Program > Poslovni subjekti, stranica \"IBAN računi\" (glavni "
                  "račun)\r\n"
                  "- Operater: Prodaja > Djelatnici / Operateri (oznaka i OIB)");
    // The two header values are restored so that the missing lines are the only reason left for
    // refusal; otherwise the expectation would hold even if an invoice without lines were
    // accepted.
    r.stavke.clear();
    r.iban = "HR1210010051863000160";
    r.oibOperatera = "11111111119";
    EXPECT_FALSE(NapraviERacun(r).uspjeh());
}

} // namespace
