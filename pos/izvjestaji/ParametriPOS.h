#pragma once

// What the POS reports are asked for: one set of parameters that every report reads the part of
// it needs. A choice left empty (no id) means "all".

#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>

namespace pos::izvjestaji {

struct Izbor {
    QString id;    // the chosen row's key; empty: all
    QString naziv; // what the parameter lines show ("code - name" for cashiers and shifts)
    bool jedan() const { return !id.isEmpty(); }
};

// One condition of the receipts with item amounts: a column compared with a number.
struct UvjetStavke {
    bool ukljucen = false;
    QString operacija = QStringLiteral("=");
    QString vrijednost = QStringLiteral("0"); // as the edit shows it after reading
};

// The display modes of the sales by receipt and partner.
enum class NacinPrikaza { UkupnoZaPartnera, PoRacunima, SviRacuni };

// The payment kinds in their order on the forms and in the receipt header.
enum PlacanjePOS { Gotovina, Kartice, Dokument, Kredit, Odgoda, Ostalo, BrojPlacanja };

struct ParametriPOS {
    QString radnaOrganizacijaID;
    QString modul = QStringLiteral("POS blagajna");
    QDate od, do_;
    Izbor jedinica, blagajna, djelatnik, smjena, partner, roba, kartica, dokument;
    Izbor kontaktPartnera;  // the buyer's own unit (PoslovniPartneriKontakti)
    Izbor dokumentPlacanja; // the document kind beside "Dokument:" of the payment kinds
    QString robaPolje;      // the goods field the card was chosen by: Naziv, Oznaka, BarCode, KataloskaOznaka
    QString robaVrijednost; // that field's value
    QString partnerMjesto;  // the chosen partner's place, for the item card's parameter line
    bool izradjen = true;   // "Dokument izrađen:" with the time below
    QDateTime sada;         // the creation time the pages show
    // the item card
    bool opisiDokumenata = false, oibIAdresa = true, serijskiBrojevi = true;
    // the sales by receipt and partner, the limit analysis
    NacinPrikaza nacin = NacinPrikaza::UkupnoZaPartnera;
    bool poJedinicamaKupaca = false;
    std::array<bool, BrojPlacanja> placanja{true, true, true, true, true, true};
    // the EKO-PG form
    bool ekoPG = true, plaviDizel = false, poDanima = false, poSmjenama = false, izProdaje = false,
         nazivRobe = true;
    // the receipts with item amounts: quantity, price, amount of the line; the receipt total
    std::array<UvjetStavke, 4> uvjeti{};
};

} // namespace pos::izvjestaji
