#pragma once

// The items of a receipt changed by the database owner in the receipt register, and the owner's
// delete of a receipt header. The price arithmetic follows the item's purpose: with the tax in
// the price the unit price holds VAT and the return fee, without it neither; the return fee is
// added after VAT and the amount is the quantity times the gross unit price, to the cent.
// Every change of several rows is one transaction.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos {

// Q quantity, C unit price, R rebate %, p VAT %, f return fee per unit, F its amount; the rest
// follows from them.
struct CijeneStavkeEvidencije {
    double Q = 0, C = 0, R = 0, p = 0, f = 0, F = 0;
    bool porezUCijeni = false;
    bool naknadaUpisiva = false; // the unit keeps return fees: F follows f × Q
    double RC = 0, RI = 0;       // rebate per unit and of the line
    double S = 0, SI = 0;        // rebated unit price (without fee) and its amount
    double V = 0, VI = 0;        // VAT per unit and of the line
    double G = 0;                // gross unit price with the fee, to the cent
    double A = 0;                // the line's amount, to the cent
};

// Quantity, price or rebate changed: every derived value again.
void ObracunajStavkuEvidencije(CijeneStavkeEvidencije& c);
// The purpose changed to one with (or without) the tax in the price and the rate p: the price
// is converted to the new treatment and everything recalculated.
void PreracunajPoNamjeni(CijeneStavkeEvidencije& c, bool porezUCijeni, double p);

struct StavkaEvidencije {
    QString ID; // empty: a new item
    QString ZaglavljeID, RobaID, RobaNaziv, NamjenaID, PorezNaDodanuVrijednostID, Opis, Napomena;
    CijeneStavkeEvidencije c;
};

enum class PromjenaEvidencije { Dodavanje, Izmjena, Brisanje };

inline constexpr char kNijeDozvoljenoBrisanje[] = "Nije dozvoljeno brisanje podataka.";
inline constexpr char kNijeDozvoljenaIzmjena[] = "Nije dozvoljena izmjena podataka.";
inline constexpr char kRacunSaZastitnimKodom[] = "Račun sa zaštitnim kodom nije dozvoljeno mijenjati.";
inline constexpr char kPostojeStavke[] = "Brisanje nije dozvoljeno dok postoje stavke.";
inline constexpr char kRacunUDokumentu[] =
    "Od računa je izrađen dokument fakturiranja; brisanje nije dozvoljeno.";

// Why the receipt's items may not be changed; empty when they may: only the database owner
// changes them, never on a receipt with a protective code or of a closed till day.
QString ZabranaPromjeneStavki(ado::TADOConnection& conn, const QString& ZaglavljeID, bool vlasnikBaze,
                              PromjenaEvidencije promjena);

// The goods chosen for the item: name, the purpose with the tax in the price (the VAT of rate 0
// outside the VAT system or for goods without VAT), quantity 1, the goods' price with VAT on the
// receipt's date, the rebate 0; the return fee when the unit keeps one.
void PostaviRobuStavke(ado::TADOConnection& conn, StavkaEvidencije& s, bool uSustavuPDV);

// Writes the item (a new one gets the next line number); its key.
QString UpisiStavkuEvidencije(ado::TADOConnection& conn, StavkaEvidencije& s);
// Deletes the item with its serial numbers and attributes.
void ObrisiStavkuEvidencije(ado::TADOConnection& conn, const QString& StavkaID);

// Why the receipt header may not be deleted; empty when it may: only the owner, never a receipt
// with a protective code, of a closed till day or made into a sales document, and one with
// items only when `iStavke` (Ctrl+Shift held).
QString ZabranaBrisanjaRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID, bool vlasnikBaze,
                              bool iStavke);
// Deletes the header with its items and their serial numbers and attributes.
void ObrisiRacunEvidencije(ado::TADOConnection& conn, const QString& ZaglavljeID);

} // namespace pos
