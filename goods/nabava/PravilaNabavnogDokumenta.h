#pragma once

// The model of purchase documents over one connection, beside the stock rules they extend: the
// item's price chain read from and written into a row, the header's dependent costs and the split
// of the incoming invoice's total, the header and item save checks, the whole-document write, the
// selling price written into the valid sales price list, the last prices of a goods item and the
// printed document; the purchase form's queries, what a goods choice puts into an item and the
// posting check. The purchase form, the benchmark and the goods receipt from an e-invoice call
// them.

#include "framework/Odbijanje.h"
#include "goods/nabava/IspisPrijemnogLista.h"
#include "goods/nabava/LanacNabavneCijene.h"
#include "goods/nabava/SusenjeZita.h"
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace goods::nabava {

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
// The incoming-invoice columns of a header row.
UlazniRacun UlazniRacunIzSloga(const ado::TDataSet& d);

// A header column and the amount a rule writes into it.
struct IznosStupca {
    QString stupac;
    Currency iznos;
};
// The invoice's standard-rate columns of the date (the 25 % base from 1 March 2012, else the 5 %
// one, its deductible tax, the non-deductible tax 0) after RazdijeliUkupniIznos.
QList<IznosStupca> StupciStandardneStope(const UlazniRacun& r, const QDate& datum);
// The invoice total typed: outside the VAT rules the bases and taxes stay the user's own; otherwise
// a note with lines takes the bases by its lines' rates (osnovice), one without fills the standard
// rate of the date only. Then the purchase value, and the header costs given as a percent
// (postoTroskova) at that share of it. The columns in the order they are written.
QList<IznosStupca> RazdiobaUkupnogIznosa(UlazniRacun r, const QList<OsnovicaStope>& osnovice, bool uvjetPDVa,
                                         const QDate& datum,
                                         const std::array<double, kBrojTroskova>& postoTroskova);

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
    documents::KljucBroja kljuc;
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
    framework::Odbijanje odbijanje; // set: nothing written, the rest empty
    QString id;
    int broj = 0;
    Currency nabavnaVrijednost;
    Currency prodajnaVrijednost;
};

// The price-list step of a saved item: the rows written, or why nothing was.
struct ZapisaneCijeneStavke {
    framework::Odbijanje odbijanje;
    int zapisano = 0;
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

// The header's unit keeps a return fee, and sells with consumption tax.
struct SvojstvaJediniceNabave {
    bool povratnaNaknada = false;
    bool porezNaPotrosnju = false;
};

// What the item's selling fields may take: raw material on a kind that gives it no selling price
// has none, and the seven selling fields are locked for it or for goods in stock whose selling
// price the entity does not let a receipt change and that have a price in the valid list.
struct ProdajnaPoljaStavke {
    bool repromaterijal = false;
    bool zakljucano = false;
};

// What the goods choice of an item reads of the document and the form.
struct OdabirRobe {
    QString radnaOrganizacijaID, poslovnaJedinicaID;
    QString dokumentID; // the kind of the document
    QString stavkaID;
    QString robaID;
    QDateTime datum;
    bool inventura = false;
    SvojstvaJediniceNabave jedinica;
    long double masa = 0; // the weight rule's mass of the goods
    UvjetiLanca uvjeti;   // the chain's conditions of the item
};
// What the goods put into an item: its VAT and consumption tax, the quantity, the margin, the
// return fee, the prices of the goods' current price-list row (with the receipt behind it), the
// classifier's prices under the weight rule, else the last receipt line; the chain run on them and
// the selling price of the list or of the goods themselves written.
struct PrijedlogStavke {
    bool ima = false; // the goods were found
    CijeneStavke cijene;
    QVariant porezNaDodanuVrijednostID;
    QVariant porezNaPotrosnjuID; // only in a unit that sells with consumption tax
    ZadnjaCijena izCjenika, izStavki;
    QStringList greske; // the reads that failed, told to the user
};

// The last prices of an item's goods for the last-price panel: the valid list's current row (with
// the receipt behind it), and, without a purchase price there, the last receipt line.
struct ZadnjeCijeneStavke {
    ZadnjaCijena izCjenika, izStavki;
    QStringList greske; // the reads that failed, told to the user
};

// The goods' initial supplier and commission mark.
struct DobavljacRobe {
    bool ima = false;
    QString dobavljacID, dobavljac;
    bool komisiona = false;
};

// The grain data of a goods item for its drying dialog.
struct ZitoRobe {
    bool ima = false;
    SusenjeRobe susenje;
    double kaloKodPovrata = 0;
    QString jedinicaMjere;
};

// What the posting of a receipt note checks on its header.
struct KnjizenjeZaglavlja {
    QString dokumentID; // the kind
    bool imaKnjigu = false, imaDatum = false, imaDatumDokumenta = false, imaUkupniIznos = false;
};

class PravilaNabavnogDokumenta {
public:
    explicit PravilaNabavnogDokumenta(ado::TADOConnection& conn) : conn_(conn) {}

    static framework::Odbijanje ProvjeriZaglavlje(const ZaglavljeNabave& z);
    static framework::Odbijanje ProvjeriStavku(const QString& robaID, const CijeneStavke& c);
    // A receipt note posted to the ledger: with a kind that posts it as an incoming invoice, every
    // missing piece of the invoice (book, booking date, document date, total), each its refusal.
    QList<framework::Odbijanje> ProvjeriKnjizenje(const KnjizenjeZaglavlja& z) const;

    // The purchase form's queries: the stock form's kind list, headers and items with the marks,
    // invoice columns, chain columns and dependent costs of purchasing.
    static QString UpitVrsta(const QString& upitSkladisnogDokumenta);
    static QString UpitZaglavlja(const QString& upitSkladisnogDokumenta);
    static QString UpitStavki(const QString& upitSkladisnogDokumenta);
    // The incoming-invoice dialog's lists: the books of received invoices (with whether they stay
    // out of the VAT return) and the sales currencies, by name and code.
    static QString UpitKnjigaURA();
    static QString UpitValuta();
    // The fields those header and item queries add, which the grids do not show.
    static QStringList DodanaPoljaZaglavlja();
    static QStringList DodanaPoljaStavki();

    // The weight rule of a goods item: its mass when the entity prices received goods by mass, else 0.
    long double MasaPravila(const QString& radnaOrganizacijaID, const QString& robaID) const;
    SvojstvaJediniceNabave SvojstvaJedinice(const QString& poslovnaJedinicaID) const;
    bool JeRepromaterijal(const QString& robaID) const;
    // Base goods or raw material, whose receipt gives the products made of them a new cost.
    bool OsnovnaRobaIliRepromaterijal(const QString& robaID) const;
    // bezProdajneZaRepromaterijal: the kind gives raw material no selling price.
    ProdajnaPoljaStavke ProdajnaPolja(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                      const QString& robaID, const QDate& datum,
                                      bool bezProdajneZaRepromaterijal) const;
    // The VAT rules apply to the invoice: the entity in the VAT system on the date and a book that
    // enters the VAT return (or none).
    bool UvjetPDVa(const QString& knjigaID, const QString& radnaOrganizacijaID, const QDateTime& datum) const;
    // The book of a new header: the user's default book of the ledger, else the book of incoming
    // invoices a new installation ships.
    QVariant ZadanaKnjigaURA() const;
    PrijedlogStavke PredloziStavku(const OdabirRobe& o, CijeneStavke c) const;
    ZadnjeCijeneStavke ZadnjeCijene(const QString& poslovnaJedinicaID, const QString& dokumentID,
                                    const QString& robaID, const QDate& datum, const QString& stavkaID) const;
    QString NazivRobe(const QString& robaID) const;
    // An item's row made ready for its save: the goods' name, no issue figures but those of a
    // return to the supplier (its quantity out of stock at the item's purchase price), and the
    // received quantity as the stock left of a receipt (ulazni).
    void PripremiStavku(ado::TDataSet& d, bool povratDobavljacu, bool ulazni) const;
    // A field of the header's incoming invoice typed: under the VAT rules the non-taxable amount or
    // the 0 % base splits the total at the standard rate (on a note without lines) and a base takes
    // its deductible tax; the invoice's date its due date 15 days on; the currency its rate of the
    // document date; the foreign amount or the rate the total.
    void UpisiPromjenuUlaznogRacuna(ado::TDataSet& z, const QString& polje,
                                    const QString& radnaOrganizacijaID) const;
    // The header before its save: the incoming invoice's own date, which its posting needs, is the
    // invoice date typed on the header until the book dialog gives another; its due date follows
    // it 15 days on.
    static void UpisiDatumeRacuna(ado::TDataSet& z);
    // A header cost typed into its percent, price or amount field: the other two from the
    // header's purchase value.
    static void UpisiTrosakZaglavljaUSlog(ado::TDataSet& z, Trosak t, PoljeTroska polje);
    QString NazivPartnera(const QString& partnerID) const;
    DobavljacRobe Dobavljac(const QString& robaID) const;
    // The sales discount of the goods' classifier.
    double RabatKlasifikatora(const QString& robaID) const;
    ZitoRobe Zito(const QString& robaID) const;

    // Writes the whole document in one transaction: the number under the counter's lock, the
    // header with its invoice data and costs, the items with the header's cost percentages and
    // their chains, and each item's selling price into the valid price list. All or nothing: a
    // header or an item the checks refuse is refused before anything is written (an item's
    // message "Stavka N: ...").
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
        Currency staraNabavnaCijena, staraRUCCijena;
        long double stariRUCPosto = 0;
        Currency staraCijenaBezPDVa, staraCijenaSPDVom;
    };
    // The old prices of a price-change record: the last-price panel's figures when it shows a
    // selling price, else the valid list's current row.
    static ZapisnikPromjene ZapisnikIz(long double kolicina, const ZadnjaCijena& zadnja,
                                       const TrenutnaCijena& staraUCjeniku);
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
    // price-change record when one is given. A failed record undoes the rows (refused: "Zapisnik o
    // promjeni cijena nije generiran.").
    ZapisaneCijeneStavke ZapisiCijeneStavke(const QString& radnaOrganizacijaID,
                                            const QString& poslovnaJedinicaID, const QString& stavkaID,
                                            const QStringList& noviji, bool uVazeci, bool sPrimkom,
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

} // namespace goods::nabava
