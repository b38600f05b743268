#pragma once

// The items of a receipt changed by the database owner in the receipt register, and the owner's
// delete of a receipt header (the price arithmetic is ObracunStavkeEvidencije). Every change of
// several rows is one transaction.

#include "pos/registar/ObracunStavkeEvidencije.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace pos::registar {

struct StavkaEvidencije {
    QString ID; // empty: a new item
    QString ZaglavljeID, RobaID, RobaNaziv, NamjenaID, PorezNaDodanuVrijednostID, Opis, Napomena;
    CijeneStavkeEvidencije c;
    // The goods' prices when chosen (without VAT; the same with VAT, to the cent).
    double IzlaznaCijenaCjenik = 0, IzlaznaOsnovnaCijena = 0;
    double IzlaznaCijenaCjenikSPDVom = 0, IzlaznaOsnovnaCijenaSPDVom = 0;
    // The price-list block of the goods: price and purchase price of the sales price list.
    double CijenaIzProdajnogCjenika = 0, NabavnaCijenaIzProdajnogCjenika = 0;
    // The row versions read with the item and its header: a save or delete is refused when
    // another workstation changed either meanwhile.
    QString VerzijaStavke, VerzijaZaglavlja;
};

inline constexpr char kSpremanjeMijenjano[] =
    "Ne možete spremiti podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.";
inline constexpr char kBrisanjeMijenjano[] =
    "Ne možete brisati podatke jer su u međuvremenu mijenjani.\r\nOsvježite podatke.";

// The header values the goods were last read with; the list is read again when they differ.
struct RobaParametriEvidencije {
    QString RobaParametriPoslovniPartnerID, RobaParametriPoslovnaJedinicaID, RobaParametriRadnaOrganizacijaID;
    QDate RobaParametriDatum;
    bool operator==(const RobaParametriEvidencije&) const = default;
};
RobaParametriEvidencije ParametriRobeRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID);

// The goods list of the item panel (goods shown in sales and active, by name): the seven lookup
// columns Oznaka, BarCode, KataloskaOznaka, Klasifikator, Naziv, Naziv2, Naziv3, with ID, Usluga,
// Slika, JedinicaMjere, and the stock of the header's year (Stanje over every unit, Veleprodaja
// of the header's unit; the previous year's added when the entity counts it).
QString SqlPopisaRobeEvidencije();
void OtvoriPopisRobeEvidencije(ado::TADOQuery& q, const RobaParametriEvidencije& p);

// The stock of the goods for the receipt: over every unit, of the receipt's unit, and per unit
// (by unit name), to 4 decimals.
struct StanjeRobeEvidencije {
    double Stanje = 0, Veleprodaja = 0;
    std::vector<std::pair<QString, double>> poJedinicama;
};
StanjeRobeEvidencije ProcitajStanjeRobe(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                        const QString& RobaID);

// "Molimo Vas da provjerite da li artikal-roba: ..." for a new item of goods (not a service) of
// an output document kind whose stock over every unit falls below 0 by its quantity; none
// otherwise or when the user is not to be warned. It never stops the save.
std::optional<QString> UpozorenjeNaMinusEvidencije(ado::TADOConnection& conn, const StavkaEvidencije& s,
                                                   bool RobnoNeUpozoriNaMinus);

// The margin of the item's sale over the purchase price of the sales price list.
double RUCProdajniStavke(const StavkaEvidencije& s);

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

// The goods chosen for the item: name, VAT (the goods' own in the VAT system, else the VAT of
// rate 0), quantity 1, the price of the chain (the partner's contract price list, the unit's sales
// price list, the goods' own price; from the price with VAT less the return fee in a unit that
// keeps prices with VAT), the rebate of the chain (the partner's item discount instead of the
// sales list's), the return fee when the unit keeps one; then the purpose with the tax in the
// price. Cleared goods leave quantity 1 and nothing else.
void PostaviRobuStavke(ado::TADOConnection& conn, StavkaEvidencije& s, bool uSustavuPDV);

// The price-list block of the item's goods: price and purchase price of the unit's sales price
// list on the receipt's date.
void UcitajCjenikStavke(ado::TADOConnection& conn, StavkaEvidencije& s);

// Writes the item (a new one gets the next line number); its key. Refused with
// kSpremanjeMijenjano when the item or its header changed since they were read.
QString UpisiStavkuEvidencije(ado::TADOConnection& conn, StavkaEvidencije& s);
// After a save: the item's purchase price costed, its discount-approval lines deleted and, in a
// unit that keeps prices with VAT, written again; true when a discount-approval record was
// written.
bool NakonUpisaStavkeEvidencije(ado::TADOConnection& conn, const StavkaEvidencije& s);
// Deletes the item with its serial numbers, attributes and purchase-price rows (its
// discount-approval lines after the question); refused with kBrisanjeMijenjano when the item
// changed since `verzija` was read (empty: no check).
void ObrisiStavkuEvidencije(ado::TADOConnection& conn, const QString& StavkaID, const QString& verzija = {});
// The item's row version as stored; empty when there is no such item.
QString VerzijaStavkeEvidencije(ado::TADOConnection& conn, const QString& StavkaID);

// Why the receipt header may not be deleted; empty when it may: only the owner, never a receipt
// with a protective code, of a closed till day or made into a sales document, and one with
// items only when `iStavke` (Ctrl+Shift held).
QString ZabranaBrisanjaRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID, bool vlasnikBaze,
                              bool iStavke);
// Deletes the header with its items and their serial numbers and attributes.
void ObrisiRacunEvidencije(ado::TADOConnection& conn, const QString& ZaglavljeID);

} // namespace pos::registar
