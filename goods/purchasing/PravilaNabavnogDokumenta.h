#pragma once

// The rules of purchase documents over one connection, beside the stock rules they extend: the
// item's price chain read from and written into a row, the header's dependent costs and the split
// of the incoming invoice's total, the header and item save checks, the whole-document write, the
// selling price written into the valid sales price list, the last prices of a goods item and the
// printed document. The purchase form, the benchmark and the goods receipt from an e-invoice call
// them.

#include "goods/purchasing/IspisPrijemnogLista.h"
#include "goods/purchasing/LanacNabavneCijene.h"
#include "goods/stock/PravilaSkladisnogDokumenta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace purchasing {

// The classes whose kinds the purchase form offers.
QStringList KlaseNabavnihDokumenata();

// The item's chain columns read from and written into a row of FakturiranjeStavke. The input VAT
// rate is not stored: it is told from the stored prices (UlazniPDVPostoStavke without a goods rate).
CijeneStavke CijeneIzSloga(const ado::TDataSet& d);
// The input VAT rate of a stored item: the goods' input rate when it gives the item's stored VAT per
// unit and for the item (the prices are kept to four decimals, so their ratio alone can miss the
// rate), else the rate their ratio gives, else (no price yet) the goods' rate, or 25.
long double UlazniPDVPostoStavke(const CijeneStavke& c, std::optional<long double> stopaRobe);
void UpisiCijeneUSlog(ado::TDataSet& d, const CijeneStavke& c);

// The incoming-invoice data of a header (its UR columns) and the split of its total.
struct UlazniRacun {
    Currency URUkupniIznos;
    Currency URNeoporezivo;
    Currency UROsnovica0;
    Currency UROsnovica22; // the 25 % base
    Currency UROsnovica10; // the 13 % base
    Currency UROsnovica23; // the 5 % base
    Currency URPretporez22MSO, URPretporez22NMSO;
    Currency URPretporez10MSO, URPretporez10NMSO;
    Currency URPretporez23MSO, URPretporez23NMSO;
    Currency URPretporez() const;
    Currency UROsnovica() const;
    // The invoice total as the split gives it.
    Currency URUkupno() const { return UROsnovica() + URPretporez(); }
    // The purchase value: the total less all input tax.
    Currency NabavniIznos() const { return URUkupniIznos - URPretporez(); }
};
// The total (less the non-taxable amount and the 0 % base) split at the standard rate of the
// date (25 % from 1 March 2012, else 5 %), the deductible tax at that rate; only in the VAT
// system with a book that enters the VAT return.
void RazdijeliUkupniIznos(UlazniRacun& r, const QDate& datum, bool uPDVu);

// The deductible input tax of a base at the rate its column holds ("22" 25 %, "10" 13 %, "23" 5 %).
Currency PretporezOsnovice(Currency osnovica, const QString& stupac);

// The input base of a document's lines at one input VAT rate.
struct OsnovicaStope {
    long double stopa = 0;
    Currency osnovica;
};
// The invoice's bases and deductible input tax from its lines' bases by rate: 0 % fills the 0 %
// base, 5 %, 13 % and 25 % their columns with the tax of each at its rate (as a base typed on the
// header takes it), the non-deductible taxes 0. The non-taxable amount and the total stay as typed.
// Lines at a rate no column holds are left out; their rates are returned.
QList<long double> RazdijeliPoStavkama(UlazniRacun& r, const QList<OsnovicaStope>& stavke);
// The rate of the currency on the day (its latest rate not after it); null when there is none.
QVariant TecajValuteNaDan(ado::TADOConnection& conn, const QString& valutaID, const QDate& datum);
// A foreign amount at a rate, to four decimals.
Currency IznosPoTecaju(Currency iznos, double tecaj);

// A header cost typed as a percent, price or amount of the invoice's purchase value.
enum class PoljeTroska { Posto, Cijena, Iznos };
void UpisiTrosakZaglavlja(ZavisniTrosak& z, Trosak t, PoljeTroska polje, long double vrijednost,
                          Currency nabavniIznos);

// A value of the home currency shown in the display currency: times the rate for the operator
// "*", divided by it for "/", 0 for any other operator or a rate of 0; to four decimals.
Currency UDrugojValuti(Currency vrijednost, double tecaj, const QString& operatorPretvaranja);

struct ZaglavljeNabave {
    QDate datum;
    QString poslovnaJedinicaID;
    QString poslovniPartnerID;
    QDate knjizenjeOd, knjizenjeDo;
};

// A purchase document written without the screen.
struct NoviNabavniDokument {
    sales::KljucBroja kljuc;
    QString poslovniPartnerID;
    QString URBroj;
    QDate URDatum;
    UlazniRacun racun;
    std::array<ZavisniTrosak, kBrojTroskova> troskovi{}; // the header's dependent costs
    UvjetiLanca uvjeti;
    QString korisnik;
};
struct NovaStavkaNabave {
    QString robaID;
    QString robaNaziv;
    Currency kolicina;
    Currency cijena;
    long double rabatPosto = 0;
    long double ulazniPDVPosto = 25;
    long double prodajniPDVPosto = 25;
    std::optional<long double> rucPosto; // the margin typed, else the price list's price stays
};
struct SpremljeniNabavniDokument {
    QString id;
    int broj = 0;
    Currency nabavnaVrijednost;
    Currency prodajnaVrijednost;
};

// The last receipt line of a goods item in a unit and kind up to a date (newest date, number and
// line first); with the home currency EUR none before 2023.
struct ZadnjaCijena {
    bool nadjena = false;
    QDate datum;
    Currency UlaznaCijena;
    long double UlazniRabatPosto = 0;
    Currency UlaznaCijenaBezPDVa;
    Currency UlaznaNabavnaCijena;
    long double RUCPosto = 0;
    Currency RUCCijena;
    Currency ProdajnaCijenaBezPDVa;
    Currency ProdajnaCijenaSPDVom;
    // From the price list: its price with VAT and purchase price (the row may have no receipt behind it).
    Currency CijenaSPDV, NabavnaCijena;
};

class PravilaNabavnogDokumenta {
public:
    explicit PravilaNabavnogDokumenta(ado::TADOConnection& conn) : conn_(conn) {}

    static sales::Odbijanje ProvjeriZaglavlje(const ZaglavljeNabave& z);
    static sales::Odbijanje ProvjeriStavku(const QString& robaID, const CijeneStavke& c);

    // Writes the whole document in one transaction: the number under the counter's lock, the
    // header with its invoice data and costs, the items with the header's cost percentages and
    // their chains, and each item's selling price into the valid price list. All or nothing.
    SpremljeniNabavniDokument Spremi(const NoviNabavniDokument& d, const QList<NovaStavkaNabave>& stavke);

    // The lines' input bases (without VAT) of a header by their input rate, lowest rate first. The
    // rate is not stored: it is the one the line's stored input tax gives over its base, to a whole
    // percent (the rates in use are whole). Lines without a base are left out.
    QList<OsnovicaStope> OsnoviceStavaka(const QString& zaglavljeID) const;
    // Writes the header's incoming-invoice split from its lines (RazdijeliPoStavkama), the total,
    // when none was typed, as the split gives it, and the purchase value the total less the input
    // tax. Nothing is written when no line has a base. The rates no column holds are returned.
    QList<long double> UpisiUlazniRacunIzStavaka(const QString& zaglavljeID) const;

    // The input VAT rate of a goods item on a date: its own input tax's rate, else its VAT's; none
    // when neither has a rate on that date.
    std::optional<long double> UlaznaStopaRobe(const QString& robaID, const QDate& datum) const;

    // Every price list below is the unit's list in the home currency of the document's date (the one
    // sales and the till read); a list made here carries that currency.
    QString ValutaCjenika(const QDate& datum) const;
    // The current selling price with VAT of a goods item in the valid price list of a unit (0 when none).
    Currency CijenaIzCjenika(const QString& poslovnaJedinicaID, const QString& robaID,
                             const QDate& datum) const;
    // Writes a saved item's prices as the goods item's new current row of the unit's valid price
    // list (made, dated today, when the unit has none), replacing the row the item wrote before.
    // False when the item has no selling price.
    bool ZapisiCijenuUCjenik(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                             const QString& stavkaID) const;
    // The same into the list cjenikID, the row linked to the item when sPrimkom.
    bool ZapisiCijenuUCjenik(const QString& cjenikID, const QString& stavkaID, bool sPrimkom) const;

    // The goods' current row in the unit's valid price list.
    struct TrenutnaCijena {
        bool ima = false;
        Currency NabavnaCijena, RUC, Cijena, CijenaSPDV;
    };
    TrenutnaCijena TrenutnaCijenaUCjeniku(const QString& poslovnaJedinicaID, const QString& robaID,
                                          const QDate& datum) const;
    // The unit's price lists that are not valid and are dated on or after the valid one (every
    // one of them when the unit has no valid list), oldest first.
    struct Cjenik {
        QString id;
        QDate datum;
    };
    QList<Cjenik> NovijiCjenici(const QString& poslovnaJedinicaID, const QDate& datum) const;

    // The price-change record of an item that changed the selling price: the quantity the old price
    // applied to and the old prices.
    struct ZapisnikPromjene {
        long double kolicina = 0;
        long double staraNabavnaCijena = 0, stariRUCPosto = 0, staraRUCCijena = 0;
        long double staraCijenaBezPDVa = 0, staraCijenaSPDVom = 0;
    };
    // Whether a written price asks for the record: the entity levels prices automatically, the class
    // is one of the receipt notes, the old price with VAT (to the cent) is not 0 and differs.
    bool TrebaZapisnik(const QString& radnaOrganizacijaID, const QString& klasa, Currency staraCijenaSPDVom,
                       Currency novaCijenaSPDVom) const;
    // The quantity the old price applied to: the goods' stock in the unit for the year less the item's
    // quantity, to three decimals.
    long double KolicinaZaZapisnik(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                   const QString& stavkaID) const;

    // The whole price-list step of a saved item in one transaction: the item's prices into the
    // chosen newer lists and (uVazeci) the valid one (made, dated today, when there is none), each
    // row linked to the item when sPrimkom, the rows the item wrote before replaced, and the
    // price-change record when one is given. A failed record undoes the rows ("Zapisnik o promjeni
    // cijena nije generiran." thrown). The number of rows written.
    int ZapisiCijeneStavke(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                           const QString& stavkaID, const QStringList& noviji, bool uVazeci, bool sPrimkom,
                           const std::optional<ZapisnikPromjene>& zapisnik) const;
    // The price list not written: the goods' current row in the valid list takes the item's purchase
    // price and margin, its selling prices stay. False when there is no such row.
    bool AzurirajNabavnuCijenuUCjeniku(const QString& poslovnaJedinicaID, const QString& stavkaID) const;
    // The item wrote the goods' current price of a valid list (its delete takes that price with it).
    bool StavkaDrziVazecuCijenu(const QString& stavkaID) const;

    // What a saved item meets in the valid list before its price is written: the goods' current
    // row (with the date of the receipt that wrote it) when its price without VAT differs, to the
    // cent, from the item's.
    struct SukobCijene {
        enum Vrsta { Nema, Kasnija, IstiDatum, Ranija } vrsta = Nema;
        Currency cijena, cijenaSPDV;
    };
    SukobCijene ProvjeriCijenuUCjeniku(const QString& poslovnaJedinicaID, const QString& stavkaID) const;

    // The same for every item of a document at once; the number of rows written.
    int ZapisiCijeneDokumenta(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                              const QString& zaglavljeID) const;

    // The goods' current row of the unit's valid list with a price with VAT, with the receipt line
    // that wrote it (empty purchase values for a row entered by hand); not found without such a row.
    ZadnjaCijena Dohvati_qZadnjeCijeneIzCjenika(const QString& poslovnaJedinicaID, const QString& robaID,
                                                const QDate& datum) const;
    ZadnjaCijena Dohvati_qZadnjeCijeneIzStavki(const QString& poslovnaJedinicaID, const QString& dokumentID,
                                               const QString& robaID, const QDate& datum,
                                               const QString& bezStavke = {}) const;

    // The printed document: supplier, invoice data, items with the column groups of the variant,
    // totals and, with all three groups, the recapitulation and (in the VAT system) the tax
    // recapitulation by rate.
    QString IspisHTML(const QString& zaglavljeID, const QString& nazivDokumenta,
                      const VarijantaIspisa& v = {}, const OkruzenjeIspisaNabave& o = {},
                      QString* email = nullptr) const;

private:
    // The unit's valid price list of the currency, made (dated today) when there is none.
    QString vazeciCjenik(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                         const QString& valutaID) const;
    // The home currency of the date of the item's document.
    QString valutaStavke(const QString& stavkaID) const;
    ado::TADOConnection& conn_;
};

} // namespace purchasing
