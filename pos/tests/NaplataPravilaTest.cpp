// The payment dialog's rules without a screen: how the add and zero buttons split the receipt
// total over the methods, the money handed over, and the checks before issue with the lines
// they give (each case's expected split and messages worked out by hand).
#include "pos/naplata/NaciniPlacanja.h"
#include "pos/naplata/ProvjeraPlacanja.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using pos::naplata::NacinPlacanja;

// Amounts that have no parameter here (document, credit, deferral, cheques) stay at their
// defaults, and a case that needs one sets it afterwards. The total is taken as given and not
// summed from the methods, so a case can describe a receipt whose payments do not add up.
pos::prodaja::PlacanjaZaglavlja placanja(double ukupno, double gotovina, double kartice, double ostalo,
                                         double uplata) {
    pos::prodaja::PlacanjaZaglavlja p;
    p.IznosUkupnoPotrazuje = rtl::Currency::fromDouble(ukupno);
    p.Gotovina = rtl::Currency::fromDouble(gotovina);
    p.Kartice = rtl::Currency::fromDouble(kartice);
    p.Ostalo = rtl::Currency::fromDouble(ostalo);
    p.Uplata = rtl::Currency::fromDouble(uplata);
    return p;
}

// The split as "cash/cards/document/credit/deferral/other/transaction | handed over".
std::string raspodjela(const pos::prodaja::PlacanjaZaglavlja& p) {
    // The columns follow the order of NaciniPlacanja(), so a method added to or moved in that list
    // shifts all the expected strings below. QString::number writes at most six significant
    // digits: 57.3 stays "57.3", but 1234.567 would read "1234.57", so the cases keep to short
    // amounts.
    QStringList d;
    for (const pos::naplata::OpisNacinaPlacanja& o : pos::naplata::NaciniPlacanja())
        d << QString::number(pos::naplata::Iznos(p, o.nacin).toDouble());
    return (d.join('/') + " | " + QString::number(p.Uplata.toDouble())).toStdString();
}

// DodajNa works on two situations seen in the table: when another method holds the whole total,
// the pressed one takes it over (cash 100 becomes cards 100); otherwise the pressed one gets the
// rest (100 - 30 = 70). The money handed over follows the cash: it drops to 0 once no cash is
// left, stays at 50 while 30 in cash remains, and is set to the new cash amount when cash itself
// is pressed.
TEST(NaciniPlacanja, AddButtonsPutTheWholeTotalOrTheRestOnTheirMethod) {
    struct Slucaj {
        const char* opis;
        pos::prodaja::PlacanjaZaglavlja prije;
        NacinPlacanja gumb;
        // Written in the format of raspodjela, so one string checks the seven methods and the
        // money handed over together.
        const char* poslije;
    };
    const Slucaj slucajevi[] = {
        {"total 0: every method 0", placanja(0, 0, 0, 0, 0), NacinPlacanja::Kartice, "0/0/0/0/0/0/0 | 0"},
        {"cash holds all, cards pressed", placanja(100, 100, 0, 0, 100), NacinPlacanja::Kartice,
         "0/100/0/0/0/0/0 | 0"},
        {"cash 30 typed, cards take the rest", placanja(100, 30, 0, 0, 50), NacinPlacanja::Kartice,
         "30/70/0/0/0/0/0 | 50"},
        {"cash 60 and cards 40, on document takes 0 and clears cards", placanja(100, 60, 40, 0, 60),
         NacinPlacanja::NaDokument, "60/0/0/0/0/0/0 | 60"},
        {"other holds all, transaction account takes it", placanja(100, 0, 0, 100, 0),
         NacinPlacanja::Transakcijski, "0/0/0/0/0/0/100 | 0"},
        {"cards 40, cash takes the rest and as much handed over", placanja(100, 0, 40, 0, 0),
         NacinPlacanja::Gotovina, "60/40/0/0/0/0/0 | 60"},
        {"nothing anywhere, cash takes all", placanja(100, 0, 0, 0, 0), NacinPlacanja::Gotovina,
         "100/0/0/0/0/0/0 | 100"},
        {"cash holds all, deferral takes it", placanja(100, 100, 0, 0, 100), NacinPlacanja::Odgoda,
         "0/0/0/0/100/0/0 | 0"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        // DodajNa changes the payments in place, so it works on a copy of the constant table row.
        pos::prodaja::PlacanjaZaglavlja p = s.prije;
        pos::naplata::DodajNa(p, s.gumb);
        EXPECT_EQ(raspodjela(p), s.poslije);
    }
}

// The calls run on the same object, so each starts from what the one before left. The leftovers 3,
// 4, 5 and 6 must vanish in the first split.
TEST(NaciniPlacanja, InitialSplitZeroButtonAndMoneyHandedOver) {
    pos::prodaja::PlacanjaZaglavlja p = placanja(57.3, 3, 4, 5, 6);
    // The flag chooses the method that gets the whole total: false puts 57.3 on cash with as much
    // handed over, true puts it on cards with nothing handed over.
    pos::naplata::PocetnaRaspodjela(p, false);
    EXPECT_EQ(raspodjela(p), "57.3/0/0/0/0/0/0 | 57.3");
    pos::naplata::PocetnaRaspodjela(p, true);
    EXPECT_EQ(raspodjela(p), "0/57.3/0/0/0/0/0 | 0");
    pos::naplata::Nuliraj(p, NacinPlacanja::Kartice);
    EXPECT_EQ(raspodjela(p), "0/0/0/0/0/0/0 | 0");

    // The money handed over is compared with the cash part and not with the total: 15 against 20
    // in cash gives the message, exactly 20 passes, and 0 passes when the whole 20 is on cards.
    EXPECT_EQ(pos::naplata::ProvjeraUplate(placanja(20, 20, 0, 0, 15)),
              QString::fromUtf8(pos::naplata::kUplataManjaOdGotovine));
    EXPECT_TRUE(pos::naplata::ProvjeraUplate(placanja(20, 20, 0, 0, 20)).isEmpty());
    EXPECT_TRUE(pos::naplata::ProvjeraUplate(placanja(20, 0, 20, 0, 0)).isEmpty());
}

// A receipt of 10,00 paid in cash with 10,00 handed over, one item: passes every check.
pos::naplata::PodaciProvjere ispravan() {
    // The cases below start from this receipt and break one thing or a few, so a new check that
    // this receipt fails would add its line to nearly all of them.
    pos::naplata::PodaciProvjere p;
    p.placanja = placanja(10, 10, 0, 0, 10);
    p.brojStavki = 1;
    // Must agree with the payments of 10, or the line about the amount in the items would appear
    // in cases that test something else.
    p.iznosStavki = rtl::Currency::fromDouble(10);
    // Number, date and position are quoted word for word in the expected line of the "no items"
    // case. The position is also what the item positions are compared with in the test of items
    // from another position.
    p.broj = 7;
    p.datum = "14.03.2026";
    p.pozicija = 2;
    // Filled here so that the line about the missing main account comes up just in the transaction
    // account case, which clears it.
    p.glavniRacun = "HR1210010051863000160";
    return p;
}

// The lists are compared whole, so a missing line, an extra line or a changed order of the checks
// fails the case.
TEST(ProvjeraPlacanja, EachFailedCheckGivesItsLineInTheOrderOfTheChecks) {
    struct Slucaj {
        const char* opis;
        // Applied to a fresh ispravan(), so the changes of one case do not reach the next.
        std::function<void(pos::naplata::PodaciProvjere&)> promjena;
        QStringList greske;
    };
    const Slucaj slucajevi[] = {
        {"a correct receipt", [](pos::naplata::PodaciProvjere&) {}, {}},
        {"amounts equal after rounding to cents",
         [](pos::naplata::PodaciProvjere& p) {
             // Currency keeps four decimals, so 10,0040 differs from the total of 10,0000 until
             // both are rounded to cents. An unrounded comparison would refuse this receipt.
             p.placanja.Gotovina = rtl::Currency::fromDouble(10.004);
             p.placanja.Uplata = rtl::Currency::fromDouble(10.004);
         },
         {}},
        {"no items",
         [](pos::naplata::PodaciProvjere& p) {
             // The number of items and their sum are checked separately, so an empty receipt gives
             // two lines: none found, and 10,00 against 0,00.
             p.brojStavki = 0;
             p.iznosStavki = rtl::Currency::fromDouble(0);
         },
         {"- Ne postoje stavke računa.", "- Ukupan iznos računa (10,00) ne može biti različit\r\n   od "
                                         "ukupnog iznosa u stavkama (0,00).\r\n   * "
                                         "Račun br: 7 od 14.03.2026 Pozicija: 2"}},
        {"payments short of the total",
         [](pos::naplata::PodaciProvjere& p) {
             // The item sum goes down to 6 with the cash, and no line about the items is expected
             // although the receipt's total is still 10. The two lines come from the payments
             // alone, 6 against 10.
             p.placanja.Gotovina = rtl::Currency::fromDouble(6);
             p.iznosStavki = rtl::Currency::fromDouble(6);
         },
         {"- Zbroj načina plaćanja (6) ne može biti različit\r\n   od ukupnog iznosa računa (10).",
          "- Ukupan iznos nije jednak iznosu računa."}},
        {"less handed over than cash",
         [](pos::naplata::PodaciProvjere& p) { p.placanja.Uplata = rtl::Currency::fromDouble(5); },
         {"- Ukupan iznos uplate ne može biti manji od iznosa gotovine."}},
        {"a card amount without its kind",
         [](pos::naplata::PodaciProvjere& p) {
             // Cash and cards change together so that the payments still add up to 10 and the
             // missing card kind is the one check that fails. The 10 still handed over does no
             // harm without cash.
             p.placanja.Gotovina = rtl::Currency::fromDouble(0);
             p.placanja.Kartice = rtl::Currency::fromDouble(10);
         },
         {"- Morate izabrati vrstu kartice."}},
        {"a card amount paid at the terminal needs no kind",
         [](pos::naplata::PodaciProvjere& p) {
             p.placanja.Gotovina = rtl::Currency::fromDouble(0);
             p.placanja.Kartice = rtl::Currency::fromDouble(10);
             // The terminal flag takes the place of a chosen card kind: the amounts are those of
             // the case before, and the line is gone.
             p.epayPosTerminal = true;
         },
         {}},
        {"part on credit, no credit document",
         [](pos::naplata::PodaciProvjere& p) {
             // 4 + 6 keeps the sum at 10. The missing credit document and the partial amount are
             // both reported, but the absent partner is not: that line comes when the whole
             // receipt is on credit, as in the next case.
             p.placanja.Gotovina = rtl::Currency::fromDouble(4);
             p.placanja.Kredit = rtl::Currency::fromDouble(6);
         },
         {"- U postavkama blagajne nije definiran dokument za prodaju na kredit.",
          "- Ako ide na kredit, mora ići cijeli iznos računa."}},
        {"all on credit without the buyer",
         [](pos::naplata::PodaciProvjere& p) {
             p.placanja.Gotovina = rtl::Currency::fromDouble(0);
             p.placanja.Kredit = rtl::Currency::fromDouble(10);
             // The credit document is filled to silence its own line. The partner alone is not
             // enough on credit, because the buyer must be chosen as well.
             p.DefDokumentNaKreditID = "k";
             p.PoslovniPartnerID = "p";
         },
         {"- Ako ide na kredit, morate izabrati i poslovnog partnera i kupca."}},
        {"all deferred without a partner",
         [](pos::naplata::PodaciProvjere& p) {
             p.placanja.Gotovina = rtl::Currency::fromDouble(0);
             p.placanja.Odgoda = rtl::Currency::fromDouble(10);
         },
         {"- Ako ide na odgodu, morate izabrati poslovnog partnera."}},
        {"part deferred without a partner",
         [](pos::naplata::PodaciProvjere& p) {
             // With 4 in cash and 6 deferred no partner is demanded, while the case before, with
             // all 10 deferred, demands one.
             p.placanja.Gotovina = rtl::Currency::fromDouble(4);
             p.placanja.Odgoda = rtl::Currency::fromDouble(6);
         },
         {}},
        {"on document without document and partner",
         [](pos::naplata::PodaciProvjere& p) {
             // Neither document nor partner is chosen, yet one line is expected: the missing
             // document is reported and the missing partner adds nothing of its own.
             p.placanja.Gotovina = rtl::Currency::fromDouble(0);
             p.placanja.IznosNaDokument = rtl::Currency::fromDouble(10);
         },
         {"- Ako iznos ide na dokument, morate izabrati dokument."}},
        {"on document for a partner with business units but none chosen",
         [](pos::naplata::PodaciProvjere& p) {
             p.placanja.Gotovina = rtl::Currency::fromDouble(0);
             p.placanja.IznosNaDokument = rtl::Currency::fromDouble(10);
             // Document and partner count as chosen so that their own lines stay away. What is
             // left is a partner who has two contacts with none chosen and who is barred from
             // sales on document, with the bar reported first.
             p.izabranDokument = p.izabranPartner = true;
             p.PoslovniPartnerID = "p";
             p.brojKontakataPartnera = 2;
             p.partnerNeDozvoljavaDokument = true;
         },
         {"- Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument.",
          "- Ako ide na ovog poslovnog partnera, morate izabrati poslovnu jedinicu."}},
        {"a card chosen without a card amount",
         [](pos::naplata::PodaciProvjere& p) { p.izabranaKartica = true; },
         {"- Ako je izabrana kartica, morate upisati iznos koji ide na karticu."}},
        {"goods that need a partner",
         [](pos::naplata::PodaciProvjere& p) { p.robaSObveznimPartnerom = 1; },
         {"- Postoji roba za koju je obavezan unos poslovnog partnera."}},
        {"paragon ticked without its mark",
         [](pos::naplata::PodaciProvjere& p) { p.paragonOznacen = true; },
         {"- Izabrali ste dostavu paragon računa pa morate upisati oznaku paragon računa."}},
        {"transaction account with cash beside it and no citizen buyer",
         [](pos::naplata::PodaciProvjere& p) {
             // The amount for the transaction account travels in Cekovi. With 4 in cash beside it,
             // an empty main account and no partner, the three rules of that method fail together.
             p.placanja.Gotovina = rtl::Currency::fromDouble(4);
             p.placanja.Cekovi = rtl::Currency::fromDouble(6);
             p.glavniRacun.clear();
         },
         {"- Ne postoji IBAN glavnog računa za odabranog poslovnog partnera.",
          "- Ako je izabran transakcijski račun, morate upisati poslovnog partnera koji je označen kao kupac "
          "građanin.",
          "- Ako je izabran transakcijski račun, zabranjeno je više vrsta plaćanja."}},
        {"mandatory buyer data missing",
         [](pos::naplata::PodaciProvjere& p) {
             // A name in Opis1 does not satisfy the rule on its own: the other buyer fields are
             // empty, and one line covers them together.
             p.ObavezanUnosPoslovnogPartnera = true;
             p.Opis1 = "Ivo";
         },
         {"- Unos poslovnog partnera (Naziv1, Adresa, Mjesto i OIB) je obavezan!"}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::naplata::PodaciProvjere p = ispravan();
        s.promjena(p);
        // Called without steps, ProvjeriUpisano cannot ask the cashier anything and reports an
        // open question through pitajZaDokument. No case in this table sets a default document for
        // the buyer, so the flag must stay false.
        const pos::naplata::IshodProvjerePlacanja r = pos::naplata::ProvjeriUpisano(p);
        EXPECT_EQ(r.greske, s.greske);
        EXPECT_FALSE(r.pitajZaDokument);
    }
}

TEST(ProvjeraPlacanja, TheBuyersOwnDocumentIsAskedAboutOnlyWhenNothingElseFailed) {
    pos::naplata::PodaciProvjere p = ispravan();
    p.placanja.Gotovina = rtl::Currency::fromDouble(0);
    p.placanja.IznosNaDokument = rtl::Currency::fromDouble(10);
    // The three choices are made up front so that no other line for a sale on document gets in the
    // way of the question.
    p.izabranDokument = p.izabranPartner = p.izabranKontakt = true;
    p.PoslovniPartnerID = "p";
    p.DokumentFakturiranjaID = "racun";
    p.defDokumentPartnera = "otpremnica";
    p.defDokumentKontakta = "racun";
    EXPECT_TRUE(pos::naplata::ProvjeriUpisano(p).ispravno()); // the contact's kind wins and is the chosen one
    // Without the contact's kind the partner's "otpremnica" applies. It differs from the chosen
    // "racun", so the question is raised while the list of errors stays empty.
    p.defDokumentKontakta.clear();
    pos::naplata::IshodProvjerePlacanja r = pos::naplata::ProvjeriUpisano(p);
    EXPECT_TRUE(r.pitajZaDokument);
    EXPECT_TRUE(r.greske.isEmpty());
    p.brojKontakataPartnera = 2; // an earlier check fails: the line instead of the question
    p.izabranKontakt = false;
    r = pos::naplata::ProvjeriUpisano(p);
    EXPECT_FALSE(r.pitajZaDokument);
    EXPECT_EQ(r.greske.last(), QString::fromUtf8(pos::naplata::kDokumentNijePretpostavljeni));

    // The lines go in unchanged and in order, one to a row, with an empty row after the heading
    // and another before the closing sentence.
    EXPECT_EQ(pos::naplata::PorukaProvjere({"- a", "- b"}),
              "Pozor!\r\n\r\n- a\r\n- b\r\n\r\nNe možete nastaviti s izdavanjem "
              "računa.");
}

// The checks that ask or show their own box run in their place: the buyer's document question
// before the monthly limit, the buyer's limits only while everything passed, and a refused
// question's line before the lines of the later checks.
TEST(ProvjeraPlacanja, TheDocumentQuestionComesBeforeTheMonthlyLimitAndTheLimitsOnlyWhileAllPassed) {
    const QString nijePretpostavljeni = QString::fromUtf8(pos::naplata::kDokumentNijePretpostavljeni);
    const QString paragon =
        QStringLiteral("- Izabrali ste dostavu paragon računa pa morate upisati oznaku paragon računa.");
    const struct {
        const char* opis;
        // The first three are what the steps return. ranijaGreska takes the contact away so that
        // an earlier check fails, and bezParagona ticks the paragon without its mark so that a
        // later one does.
        bool odgovor, mjesecni, limiti, ranijaGreska, bezParagona;
        // koraci lists the steps expected to run, in order. A step that is skipped must be absent:
        // the partner's limits are missing as soon as anything before them failed, while the
        // monthly limit runs in all the cases.
        QStringList koraci, greske;
        // Checked apart from the errors, because a refused monthly limit or partner's limit makes
        // the receipt incorrect without adding a line to greske.
        bool ispravno;
    } slucajevi[] = {
        {"all passed", true, true, true, false, false, {"dokument", "mjesečni", "limiti"}, {}, true},
        {"the question answered No",
         false,
         true,
         true,
         false,
         false,
         {"dokument", "mjesečni"},
         {nijePretpostavljeni},
         false},
        {"the monthly limit exceeded", true, false, true, false, false, {"dokument", "mjesečni"}, {}, false},
        {"a limit refused", true, true, false, false, false, {"dokument", "mjesečni", "limiti"}, {}, false},
        {"an earlier check failed: no question",
         true,
         true,
         true,
         true,
         false,
         {"mjesečni"},
         {"- Ako ide na ovog poslovnog partnera, morate izabrati poslovnu jedinicu.", nijePretpostavljeni},
         false},
        {"a later line after the question's",
         false,
         true,
         true,
         false,
         true,
         {"dokument", "mjesečni"},
         {nijePretpostavljeni, paragon},
         false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::naplata::PodaciProvjere p = ispravan();
        p.placanja.Gotovina = rtl::Currency::fromDouble(0);
        p.placanja.IznosNaDokument = rtl::Currency::fromDouble(10);
        p.izabranDokument = p.izabranPartner = true;
        p.izabranKontakt = !s.ranijaGreska;
        p.PoslovniPartnerID = "p";
        p.PoslovniPartnerKontaktID = s.ranijaGreska ? QString() : QStringLiteral("k");
        // One contact is enough to make the choice of a business unit obligatory, so leaving it
        // out under ranijaGreska gives the line about the unit.
        p.brojKontakataPartnera = 1;
        p.DokumentFakturiranjaID = "racun";
        // Differs from the chosen "racun", and no contact's kind is set to override it, so the
        // document question is due in all the cases unless an earlier check has failed.
        p.defDokumentPartnera = "otpremnica";
        p.paragonOznacen = s.bezParagona;
        // Declared inside the loop so that the record starts empty for each case. The steps below
        // hold it by reference and are used before the iteration ends.
        QStringList koraci;
        pos::naplata::KoraciProvjere k;
        // Answering No puts the line about the document that is not the default one into the
        // errors, and the later checks still run and add theirs after it.
        k.nastavitiSDokumentom = [&] {
            koraci << "dokument";
            return s.odgovor;
        };
        k.mjesecniLimit = [&] {
            koraci << "mjesečni";
            return s.mjesecni;
        };
        k.limitiPartnera = [&] {
            koraci << "limiti";
            return s.limiti;
        };
        // With the steps given, the question is put during this call and its answer is already
        // part of the result.
        const pos::naplata::IshodProvjerePlacanja r = pos::naplata::ProvjeriUpisano(p, k);
        EXPECT_EQ(koraci, s.koraci);
        EXPECT_EQ(r.greske, s.greske);
        EXPECT_EQ(r.ispravno(), s.ispravno);
    }
}

// Items of another position than the header's: the header row of their position becomes the
// receipt's, or the cashier is told to start the till again.
TEST(ProvjeraPlacanja, ItemsOfAnotherPositionTakeItsHeaderOrAreRefused) {
    // The header is at position 2. Items at 2 and 2 change nothing. Items at 2 and 3, where a
    // header for the last item exists, move the receipt to position 3. Items at 3 and 3 without
    // such a header are refused, and the line names position 3 once.
    const struct {
        QList<int> pozicije;
        bool postoji;
        std::optional<int> zaglavlje;
        QStringList greske;
    } slucajevi[] = {
        {{2, 2}, false, std::nullopt, {}},
        {{2, 3}, true, 3, {}},
        {{3, 3},
         false,
         std::nullopt,
         {"- Pozicije u stavkama [3] moraju biti iste kao pozicija u zaglavlju [2].\r\n   Zatvorite i ponovo "
          "pokrenite POS blagajnu."}},
    };
    for (const auto& s : slucajevi) {
        pos::naplata::PodaciProvjere p = ispravan();
        p.pozicijeStavki = s.pozicije;
        p.postojiZaglavljeZadnjeStavke = s.postoji;
        const pos::naplata::IshodProvjerePlacanja r = pos::naplata::ProvjeriUpisano(p);
        // An empty value means the receipt keeps its header; a number is the position whose header
        // it takes over.
        EXPECT_EQ(r.pozicijaZaglavlja, s.zaglavlje);
        EXPECT_EQ(r.greske, s.greske);
    }
}

// The buyer's limits: which box comes (refusal, the two grid questions, approvals), for
// receipts of 100 worked out by hand against the limits, turnover and open invoices.
std::string ishodLimita(const pos::naplata::IshodLimitaPartnera& r) {
    // Puts the outcome into one string in a fixed order: refusal, question on the number of unpaid
    // invoices, question on the balance, approvals. An outcome with none of these gives an empty
    // string, which is how the cases say "nothing is limited".
    QStringList d;
    // The second row of the box names the kind of payment, such as "ZA PLAĆANJE NA ODGODU". That
    // is enough to tell the boxes apart here, and their full text is checked in the test of the
    // labels below.
    if (!r.odbijanje.isEmpty())
        d << "odbijeno " + r.odbijanje.section("\r\n", 1, 1);
    if (!r.pitanjeBrojNeplacenih.isEmpty())
        d << "pitanje: " + r.pitanjeBrojNeplacenih;
    if (!r.pitanjeNeplaceno.isEmpty())
        d << "pitanje: " + r.pitanjeNeplaceno;
    for (const QString& o : r.odobrenja)
        d << "odobreno " + o.section("\r\n", 1, 1);
    return d.join(" | ").toStdString();
}

TEST(ProvjeraPlacanja, TheBuyersLimitsRefuseAskOrApprove) {
    struct Slucaj {
        const char* opis;
        double odgoda, naDokument; // the rest of the 100 is cash
        std::function<void(pos::naplata::PodaciLimitaPartnera&)> podaci;
        const char* ishod;
    };
    // The checks on unpaid invoices and on the open balance count only with a ledger period, so
    // cases that expect a question call this, and two cases leave it out to show that nothing is
    // asked.
    auto razdoblje = [](pos::naplata::PodaciLimitaPartnera& l) {
        l.razdobljeKnjizenja = true;
        l.knjizenjeOd = QDate(2026, 1, 1);
        l.knjizenjeDo = QDate(2026, 12, 31);
    };
    const Slucaj slucajevi[] = {
        {"deferral within the limit: 850 + 100 <= 1000", 100, 0,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             l.limitOdgode = rtl::Currency::fromDouble(1000);
             l.promet = rtl::Currency::fromDouble(850);
         },
         "odobreno ZA PLAĆANJE NA ODGODU"},
        {"deferral exactly up to the limit", 100, 0,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             l.limitOdgode = rtl::Currency::fromDouble(1000);
             l.promet = rtl::Currency::fromDouble(900);
         },
         "odobreno ZA PLAĆANJE NA ODGODU"},
        {"deferral up to a limit with cents: 8,21 + 100,00 = 108,21", 100, 0,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             // Raw values are ten-thousandths: 82100 is 8,21, the receipt adds 1000000, and the
             // sum 1082100 equals the limit exactly. Reaching the limit is still allowed, so the
             // comparison must have no rounding error.
             l.limitOdgode = rtl::Currency::fromRaw(1082100);
             l.promet = rtl::Currency::fromRaw(82100);
         },
         "odobreno ZA PLAĆANJE NA ODGODU"},
        {"deferral a cent over the limit", 100, 0,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             // 900,01 + 100,00 = 1000,01, one cent past the limit of 1000.
             l.limitOdgode = rtl::Currency::fromDouble(1000);
             l.promet = rtl::Currency::fromDouble(900.01);
         },
         "odbijeno ZA PLAĆANJE NA ODGODU"},
        {"partial deferral is not limited", 60, 0,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             // The other 40 is paid in cash. 1000 + 60 is far above the limit of 100, yet nothing
             // is refused, because the deferral limit applies when the whole receipt is deferred.
             l.limitOdgode = rtl::Currency::fromDouble(100);
             l.promet = rtl::Currency::fromDouble(1000);
         },
         ""},
        {"deferral with no approved limit is not limited", 100, 0,
         [](pos::naplata::PodaciLimitaPartnera& l) { l.promet = rtl::Currency::fromDouble(1e6); }, ""},
        {"document within limit plus initial amount: 500 + 100 >= 500 + 100", 0, 100,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             l.limitDokumenta = rtl::Currency::fromDouble(500);
             l.InitIznosLimita = rtl::Currency::fromDouble(100);
             l.promet = rtl::Currency::fromDouble(500);
         },
         "odobreno ZA PLAĆANJE NA DOKUMENT"},
        {"document over the limit without an initial amount", 0, 100,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             // 500 + 100 = 600 against 500. The same turnover passes in the case before, where the
             // initial amount raises the bound to 600.
             l.limitDokumenta = rtl::Currency::fromDouble(500);
             l.promet = rtl::Currency::fromDouble(500);
         },
         "odbijeno ZA PLAĆANJE NA DOKUMENT"},
        {"document refused: the unpaid invoices are not asked about", 0, 100,
         [&](pos::naplata::PodaciLimitaPartnera& l) {
             l.limitDokumenta = rtl::Currency::fromDouble(500);
             l.promet = rtl::Currency::fromDouble(500);
             // 5 unpaid against 3 allowed would bring the question in a ledger period, but the
             // refusal over the limit ends the check first.
             l.odobreniBrojNeplacenih = 3;
             l.brojNeplacenih = 5;
             razdoblje(l);
         },
         "odbijeno ZA PLAĆANJE NA DOKUMENT"},
        {"as many unpaid invoices as allowed: asked, the approval forgotten", 0, 100,
         [&](pos::naplata::PodaciLimitaPartnera& l) {
             // The document limit alone would approve the sale, 0 + 100 against 1000. The count of
             // 3 reaches the allowed 3, so the question takes the place of the approval; the next
             // case, with 2, keeps the approval.
             l.limitDokumenta = rtl::Currency::fromDouble(1000);
             l.odobreniBrojNeplacenih = 3;
             l.brojNeplacenih = 3;
             razdoblje(l);
         },
         "pitanje: Za ovog poslovnog partnera ograničen je broj neplaćenih računa na 3.\r\nUkupan broj "
         "neplaćenih računa s današnjim datumom je 3."},
        {"fewer unpaid invoices than allowed", 0, 100,
         [&](pos::naplata::PodaciLimitaPartnera& l) {
             l.limitDokumenta = rtl::Currency::fromDouble(1000);
             l.odobreniBrojNeplacenih = 3;
             l.brojNeplacenih = 2;
             razdoblje(l);
         },
         "odobreno ZA PLAĆANJE NA DOKUMENT"},
        {"unpaid invoices not counted without the ledger period", 0, 100,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             l.odobreniBrojNeplacenih = 3;
             l.brojNeplacenih = 5;
         },
         ""},
        {"an unpaid balance on the watched account, with a deferral approved", 100, 0,
         [&](pos::naplata::PodaciLimitaPartnera& l) {
             // The limit approves the deferral, 0 + 100 against 1000, and the open balance asks as
             // well. Unlike the question about the number of invoices, this one leaves the
             // approval standing.
             l.limitOdgode = rtl::Currency::fromDouble(1000);
             razdoblje(l);
             l.kontoOtvorenih = "1200";
             l.neplaceno = rtl::Currency::fromDouble(1250.5);
             l.domacaValuta = "EUR";
         },
         "pitanje: Za ovog poslovnog partnera postoje neplaćeni računi u iznosu od 1.250,50 EUR. | odobreno "
         "ZA PLAĆANJE NA ODGODU"},
        {"a balance in the buyer's favour asks nothing", 0, 0,
         [&](pos::naplata::PodaciLimitaPartnera& l) {
             razdoblje(l);
             l.kontoOtvorenih = "1200";
             // A negative balance is in the buyer's favour, so the question needs an amount above
             // zero, not just one that differs from it.
             l.neplaceno = rtl::Currency::fromDouble(-30);
         },
         ""},
        {"a balance but no ledger period", 0, 0,
         [](pos::naplata::PodaciLimitaPartnera& l) {
             l.kontoOtvorenih = "1200";
             l.neplaceno = rtl::Currency::fromDouble(30);
         },
         ""},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::naplata::PodaciProvjere p = ispravan();
        p.PoslovniPartnerID = "p";
        // Cash takes what the other two leave, so the methods always add up to 100: a deferral of
        // 60 leaves 40 in cash.
        p.placanja = placanja(100, 100 - s.odgoda - s.naDokument, 0, 0, 100);
        p.placanja.Odgoda = rtl::Currency::fromDouble(s.odgoda);
        p.placanja.IznosNaDokument = rtl::Currency::fromDouble(s.naDokument);
        pos::naplata::PodaciLimitaPartnera l;
        s.podaci(l);
        EXPECT_EQ(ishodLimita(pos::naplata::ProvjeriLimitePartnera(p, l)), s.ishod);
        // Repeats the check with the same limits and amounts, so the empty outcome can come only
        // from the missing partner.
        p.PoslovniPartnerID.clear(); // without a buyer nothing is limited
        EXPECT_EQ(ishodLimita(pos::naplata::ProvjeriLimitePartnera(p, l)), "");
    }
}

TEST(ProvjeraPlacanja, LimitBoxesListTheAmountsUnderTheirLabels) {
    const QString crta(75, '-');
    // The gaps between labels and amounts are plain spaces and part of the expected text, so a
    // changed label or column width in the boxes must be matched here.
    auto sp = [](int n) { return QString(n, ' '); };
    pos::naplata::PodaciProvjere p = ispravan();
    p.PoslovniPartnerID = "p";
    p.placanja = placanja(100, 0, 0, 0, 0);
    p.placanja.Odgoda = rtl::Currency::fromDouble(100);
    pos::naplata::PodaciLimitaPartnera l;
    // What is left is the limit less the turnover, 1000,00 - 900,01 = 99,99. The new charge of
    // 100,00 exceeds it by a cent, so the box refuses and lists that charge after the amount left.
    l.limitOdgode = rtl::Currency::fromDouble(1000);
    l.promet = rtl::Currency::fromDouble(900.01);
    EXPECT_EQ(pos::naplata::ProvjeriLimitePartnera(p, l).odbijanje,
              "Nije dozvoljena prodaja zbog prekoračenog limita\r\nZA PLAĆANJE NA ODGODU\r\n\r\n" + crta +
                  "\r\n\r\n" + sp(15) + "- Odobreni limit:" + sp(13) + "1.000,00\r\n\r\n" + sp(15) +
                  "- Do sada iskorišteno:" + sp(4) + "900,01\r\n\r\n" + sp(15) +
                  "- Ostalo za iskoristiti:" + sp(8) + "99,99\r\n\r\n" + crta + "\r\n\r\n" + sp(15) +
                  "- Novo zaduženje:" + sp(13) + "100,00");
    // On document the initial amount counts towards the test but not towards what is left.
    p.placanja.Odgoda = rtl::Currency::fromDouble(0);
    p.placanja.IznosNaDokument = rtl::Currency::fromDouble(100);
    l.limitDokumenta = rtl::Currency::fromDouble(500);
    l.InitIznosLimita = rtl::Currency::fromDouble(100);
    // The test is 450 + 100 = 550 against 500 + 100 = 600, so the sale is approved. What is left
    // is counted after the new charge and without the initial amount: 500 - 450 - 100 = -50.
    l.promet = rtl::Currency::fromDouble(450);
    const pos::naplata::IshodLimitaPartnera r = pos::naplata::ProvjeriLimitePartnera(p, l);
    // The deferral limit is still set from above, but nothing is deferred now, so it must add no
    // approval of its own. The size is asserted first because reading element 0 of an empty list
    // is not allowed.
    ASSERT_EQ(r.odobrenja.size(), 1);
    EXPECT_EQ(r.odobrenja[0], "Prodaja je odobrena - korisnik ima odobreni limit\r\nZA PLAĆANJE NA "
                              "DOKUMENT\r\n\r\n" +
                                  crta + "\r\n\r\n" + sp(5) + "- Odobreni limit:" + sp(18) +
                                  "500,00 (+100,00) \r\n\r\n" + sp(5) + "- Do sada iskorišteno:" + sp(9) +
                                  "450,00\r\n\r\n" + sp(5) + "- Novo zaduženje:" + sp(18) + "100,00\r\n\r\n" +
                                  crta + "\r\n\r\n" + sp(5) + "- Ostalo za iskoristiti:" + sp(9) + "-50,00");
}

} // namespace

// Cents where binary fractions go wrong, worked out by hand: 0,30 - (0,10 + 0,20) is 0 for
// "Ostalo"; 1,00 - 0,70 is 0,30 in cash, which 0,30 handed over covers; 100,00 handed over for
// 99,99 gives back 0,01.
TEST(NaciniPlacanja, TheSplitAndTheChangeAreExactToTheCent) {
    // Currency counts in ten-thousandths, so a cent is 100 raw units: centi(30) is 3000, that is
    // 0,30. Building the expected values from whole numbers keeps binary fractions out of them.
    const auto centi = [](int64_t c) { return rtl::Currency::fromRaw(c * 100); };
    pos::prodaja::PlacanjaZaglavlja p = placanja(0.30, 0.10, 0.20, 0, 0.10);
    pos::naplata::DodajNa(p, NacinPlacanja::Ostalo);
    // Compared with an exact zero: in doubles 0.3 - (0.1 + 0.2) leaves a tiny negative amount,
    // which would fail here.
    EXPECT_EQ(p.Ostalo, rtl::Currency());
    EXPECT_EQ(pos::prodaja::IzracunajZaglavlje(p).Ukupno, centi(30));

    // In doubles 1.00 - 0.70 comes out slightly above 0.30, and 0,30 handed over would then count
    // as less than the cash.
    p = placanja(1.00, 0, 0.70, 0, 0);
    pos::naplata::DodajNa(p, NacinPlacanja::Gotovina);
    EXPECT_EQ(p.Gotovina, centi(30));
    // Set by hand to exactly 0,30, so the check and the change below do not depend on what DodajNa
    // put there.
    p.Uplata = centi(30);
    EXPECT_TRUE(pos::naplata::ProvjeraUplate(p).isEmpty());
    EXPECT_EQ(pos::prodaja::IzracunajZaglavlje(p).ZaVratiti, rtl::Currency());

    // The change is the money handed over less the cash part: 100,00 - 99,99 = 0,01, which must be
    // exactly 100 raw units.
    p = placanja(99.99, 99.99, 0, 0, 100.00);
    EXPECT_EQ(pos::prodaja::IzracunajZaglavlje(p).ZaVratiti, centi(1));
}
