// The payment dialog's rules without a screen: how the add and zero buttons split the receipt
// total over the methods, the money handed over, and the checks before issue with the lines
// they give (each case's expected split and messages worked out by hand).
#include "pos/naplata/NaciniPlacanja.h"
#include "pos/naplata/ProvjeraPlacanja.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using pos::NacinPlacanja;

pos::PlacanjaZaglavlja placanja(double ukupno, double gotovina, double kartice, double ostalo,
                                double uplata) {
    pos::PlacanjaZaglavlja p;
    p.IznosUkupnoPotrazuje = ukupno;
    p.Gotovina = gotovina;
    p.Kartice = kartice;
    p.Ostalo = ostalo;
    p.Uplata = uplata;
    return p;
}

// The split as "cash/cards/document/credit/deferral/other/transaction | handed over".
std::string raspodjela(const pos::PlacanjaZaglavlja& p) {
    QStringList d;
    for (const pos::OpisNacinaPlacanja& o : pos::NaciniPlacanja())
        d << QString::number(pos::Iznos(p, o.nacin));
    return (d.join('/') + " | " + QString::number(p.Uplata)).toStdString();
}

TEST(NaciniPlacanja, AddButtonsPutTheWholeTotalOrTheRestOnTheirMethod) {
    struct Slucaj {
        const char* opis;
        pos::PlacanjaZaglavlja prije;
        NacinPlacanja gumb;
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
        pos::PlacanjaZaglavlja p = s.prije;
        pos::DodajNa(p, s.gumb);
        EXPECT_EQ(raspodjela(p), s.poslije);
    }
}

TEST(NaciniPlacanja, InitialSplitZeroButtonAndMoneyHandedOver) {
    pos::PlacanjaZaglavlja p = placanja(57.3, 3, 4, 5, 6);
    pos::PocetnaRaspodjela(p, false);
    EXPECT_EQ(raspodjela(p), "57.3/0/0/0/0/0/0 | 57.3");
    pos::PocetnaRaspodjela(p, true);
    EXPECT_EQ(raspodjela(p), "0/57.3/0/0/0/0/0 | 0");
    pos::Nuliraj(p, NacinPlacanja::Kartice);
    EXPECT_EQ(raspodjela(p), "0/0/0/0/0/0/0 | 0");

    EXPECT_EQ(pos::ProvjeraUplate(placanja(20, 20, 0, 0, 15)),
              QString::fromUtf8(pos::kUplataManjaOdGotovine));
    EXPECT_TRUE(pos::ProvjeraUplate(placanja(20, 20, 0, 0, 20)).isEmpty());
    EXPECT_TRUE(pos::ProvjeraUplate(placanja(20, 0, 20, 0, 0)).isEmpty());
}

// A receipt of 10,00 paid in cash with 10,00 handed over, one item: passes every check.
pos::PodaciProvjere ispravan() {
    pos::PodaciProvjere p;
    p.placanja = placanja(10, 10, 0, 0, 10);
    p.brojStavki = 1;
    p.iznosStavki = 10;
    p.broj = 7;
    p.datum = "14.03.2026";
    p.pozicija = 2;
    p.glavniRacun = "HR1210010051863000160";
    return p;
}

TEST(ProvjeraPlacanja, EachFailedCheckGivesItsLineInTheOrderOfTheChecks) {
    struct Slucaj {
        const char* opis;
        std::function<void(pos::PodaciProvjere&)> promjena;
        QStringList greske;
    };
    const Slucaj slucajevi[] = {
        {"a correct receipt", [](pos::PodaciProvjere&) {}, {}},
        {"amounts equal after rounding to cents",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 10.004;
             p.placanja.Uplata = 10.004;
         },
         {}},
        {"no items",
         [](pos::PodaciProvjere& p) {
             p.brojStavki = 0;
             p.iznosStavki = 0;
         },
         {"- Ne postoje stavke računa.", "- Ukupan iznos računa (10,00) ne može biti različit\r\n   od "
                                         "ukupnog iznosa u stavkama (0,00).\r\n   * "
                                         "Račun br: 7 od 14.03.2026 Pozicija: 2"}},
        {"payments short of the total",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 6;
             p.iznosStavki = 6;
         },
         {"- Zbroj načina plaćanja (6) ne može biti različit\r\n   od ukupnog iznosa računa (10).",
          "- Ukupan iznos nije jednak iznosu računa."}},
        {"less handed over than cash",
         [](pos::PodaciProvjere& p) { p.placanja.Uplata = 5; },
         {"- Ukupan iznos uplate ne može biti manji od iznosa gotovine."}},
        {"a card amount without its kind",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 0;
             p.placanja.Kartice = 10;
         },
         {"- Morate izabrati vrstu kartice."}},
        {"a card amount paid at the terminal needs no kind",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 0;
             p.placanja.Kartice = 10;
             p.epayPosTerminal = true;
         },
         {}},
        {"part on credit, no credit document",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 4;
             p.placanja.Kredit = 6;
         },
         {"- U postavkama blagajne nije definiran dokument za prodaju na kredit.",
          "- Ako ide na kredit, mora ići cijeli iznos računa."}},
        {"all on credit without the buyer",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 0;
             p.placanja.Kredit = 10;
             p.DefDokumentNaKreditID = "k";
             p.PoslovniPartnerID = "p";
         },
         {"- Ako ide na kredit, morate izabrati i poslovnog partnera i kupca."}},
        {"all deferred without a partner",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 0;
             p.placanja.Odgoda = 10;
         },
         {"- Ako ide na odgodu, morate izabrati poslovnog partnera."}},
        {"part deferred without a partner",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 4;
             p.placanja.Odgoda = 6;
         },
         {}},
        {"on document without document and partner",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 0;
             p.placanja.IznosNaDokument = 10;
         },
         {"- Ako iznos ide na dokument, morate izabrati dokument."}},
        {"on document for a partner with business units but none chosen",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 0;
             p.placanja.IznosNaDokument = 10;
             p.izabranDokument = p.izabranPartner = true;
             p.PoslovniPartnerID = "p";
             p.brojKontakataPartnera = 2;
             p.partnerNeDozvoljavaDokument = true;
         },
         {"- Za tog poslovnog partnera nije dozvoljeno izdavanje robe na dokument.",
          "- Ako ide na ovog poslovnog partnera, morate izabrati poslovnu jedinicu."}},
        {"a card chosen without a card amount",
         [](pos::PodaciProvjere& p) { p.izabranaKartica = true; },
         {"- Ako je izabrana kartica, morate upisati iznos koji ide na karticu."}},
        {"goods that need a partner",
         [](pos::PodaciProvjere& p) { p.robaSObveznimPartnerom = 1; },
         {"- Postoji roba za koju je obavezan unos poslovnog partnera."}},
        {"paragon ticked without its mark",
         [](pos::PodaciProvjere& p) { p.paragonOznacen = true; },
         {"- Izabrali ste dostavu paragon računa pa morate upisati oznaku paragon računa."}},
        {"transaction account with cash beside it and no citizen buyer",
         [](pos::PodaciProvjere& p) {
             p.placanja.Gotovina = 4;
             p.placanja.Cekovi = 6;
             p.glavniRacun.clear();
         },
         {"- Ne postoji IBAN glavnog računa za odabranog poslovnog partnera.",
          "- Ako je izabran transakcijski račun, morate upisati poslovnog partnera koji je označen kao kupac "
          "građanin.",
          "- Ako je izabran transakcijski račun, zabranjeno je više vrsta plaćanja."}},
        {"mandatory buyer data missing",
         [](pos::PodaciProvjere& p) {
             p.ObavezanUnosPoslovnogPartnera = true;
             p.Opis1 = "Ivo";
         },
         {"- Unos poslovnog partnera (Naziv1, Adresa, Mjesto i OIB) je obavezan!"}},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.opis);
        pos::PodaciProvjere p = ispravan();
        s.promjena(p);
        const pos::IshodProvjerePlacanja r = pos::ProvjeriUpisano(p);
        EXPECT_EQ(r.greske, s.greske);
        EXPECT_FALSE(r.pitajZaDokument);
    }
}

TEST(ProvjeraPlacanja, TheBuyersOwnDocumentIsAskedAboutOnlyWhenNothingElseFailed) {
    pos::PodaciProvjere p = ispravan();
    p.placanja.Gotovina = 0;
    p.placanja.IznosNaDokument = 10;
    p.izabranDokument = p.izabranPartner = p.izabranKontakt = true;
    p.PoslovniPartnerID = "p";
    p.DokumentFakturiranjaID = "racun";
    p.defDokumentPartnera = "otpremnica";
    p.defDokumentKontakta = "racun";
    EXPECT_TRUE(pos::ProvjeriUpisano(p).ispravno()); // the contact's kind wins and is the chosen one
    p.defDokumentKontakta.clear();
    pos::IshodProvjerePlacanja r = pos::ProvjeriUpisano(p);
    EXPECT_TRUE(r.pitajZaDokument);
    EXPECT_TRUE(r.greske.isEmpty());
    p.brojKontakataPartnera = 2; // an earlier check fails: the line instead of the question
    p.izabranKontakt = false;
    r = pos::ProvjeriUpisano(p);
    EXPECT_FALSE(r.pitajZaDokument);
    EXPECT_EQ(r.greske.last(), QString::fromUtf8(pos::kDokumentNijePretpostavljeni));

    EXPECT_EQ(pos::PorukaProvjere({"- a", "- b"}),
              "Pozor!\r\n\r\n- a\r\n- b\r\n\r\nNe možete nastaviti s izdavanjem "
              "računa.");
}

} // namespace
