#pragma once

// What a goods item brings to a sales item when it is chosen: its prices from the partner's
// valid contract price list, from the valid sales price list of the unit, or its own price;
// the discount from the contract list, the partner's contract discounts (by goods, then by
// classifier) or the sales list; its taxes, return fee and special taxes. Then the item's
// price, discount and fee for the header (currency factor, gross-price unit, VAT purpose,
// consumption tax or return fee, the kind keeping the discount in the price).

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>
#include <optional>

namespace sales {

// The goods query's parameters of one header.
struct ParametriRobe {
    QString poslovniPartnerID;
    QDate datum;
    QString radnaOrganizacijaID;
    QString poslovnaJedinicaID;
    QString prodajniCjenikPoslovnaJedinicaID; // whose sales price list applies
    QString ugovorCjenikPoslovnaJedinicaID;   // whose contract price lists and discounts apply
    QString valutaID;                         // home currency on the date
};

// The parameters of a header: both price-list units are the header's unit, a consignment
// store's replaced by the main web store, then redirected by the contract unit's
// UgovorniRabatiCjenikID and ProdajniCjenikID.
ParametriRobe ParametriRobeZaglavlja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                     const QString& poslovnaJedinicaID, const QString& poslovniPartnerID,
                                     const QDate& datum);

// One goods row as the item panel offers it.
struct UvjetiRobe {
    bool pronadjena = false;
    QString naziv;
    bool usluga = false;
    bool proizvod = false;
    bool fiskalnoNeoporezivo = false; // any of the five fiscal flags of a special procedure
    QString porezNaDodanuVrijednostID;
    double porez = 0; // VAT rate on the date
    QString porezNaPotrosnjuID;
    double porezPotrosnja = 0;
    // Contract price list of the partner (null: the goods is not in it).
    std::optional<double> cijenaIzUgovornogCjenika, cijenaSPDVUgovorni, rabatUgovorni;
    QString ugovorniCjenikValutaID;
    // Sales price list of the unit.
    std::optional<double> cijenaIzProdajnogCjenika, cijenaSPDVProdajniCjenik, rabatProdajni;
    double nabavnaCijenaIzProdajnogCjenika = 0, rabatVP = 0, rabatAkcija = 0;
    QString prodajniCjenikValutaID;
    double cijenaUzRobu = 0; // own price: kuna before 1.1.2023, euro from that day
    std::optional<double> ugovorniRabatRobe, ugovorniRabatKlasifikatora;
    double naknada = 0, naknadaEUR = 0; // return fee of the packaging
    double posebniPorez1 = 0, posebniPorez2 = 0, posebniPorez3 = 0;

    bool imaUgovornuCijenu() const;
    bool imaProdajnuCijenu() const;
    // Contract price, else sales price-list price, else the own price.
    double Cijena() const;
    // Contract price with VAT, else the sales list's, else the own price with the VAT rate.
    double CijenaSPDVom() const;
    // Contract list's discount when it has a price; else the partner's discount for the goods,
    // for its classifier; else the sales list's discount when it has a price; else 0.
    double Rabat() const;
    bool RabatIzProdajnogCjenika() const;
    double RUCOsnovni() const;
};

UvjetiRobe UcitajUvjeteRobe(ado::TADOConnection& conn, const ParametriRobe& p, const QString& robaID);

// The partner's item discount (PopustUzStavku) of the discount group named by its sales
// conditions valid on the date (the group's latest row not after it); none when it has none.
std::optional<double> PopustUzStavkuPartnera(ado::TADOConnection& conn, const QString& poslovniPartnerID,
                                             const QDate& datum);

// The header and item circumstances of the price.
struct OkolnostiStavke {
    bool poCijeniSaPDVom = false;         // gross-price unit
    bool porezNaPotrosnju = false;        // consumption-tax mode (else return-fee mode)
    bool naknadaUpisiva = false;          // the unit keeps return fees on its items
    bool neoporezivo = false;             // the purpose "Neoporezivo" is checked
    bool porezUCijeni = false;            // the purpose "Porez je u cijeni" is checked
    double V = 0, P = 0;                  // VAT and consumption-tax rates the item takes
    QString valutaZaglavljaID;            // header's foreign currency (URUkupniIznosValutaID)
    double tecajZaglavlja = 0;            // its rate (0 counts as 1)
    bool domacaValutaHRK = false;         // the home currency on the document date is the kuna
    bool cijenaSRabatom = false;          // the kind keeps the discount in the price
    std::optional<double> popustUzStavku; // the partner's item discount
};

struct CijenaStavke {
    double p = 1; // currency factor
    double C = 0, R = 0;
    std::optional<double> N;      // return fee per unit, when the item takes it
    std::optional<double> PU, VU; // consumption tax and VAT per unit shown in consumption-tax mode
    double IzlaznaCijenaCjenik = 0, IzlaznaOsnovnaCijena = 0;
    double IzlaznaCijenaCjenikSPDVom = 0, IzlaznaOsnovnaCijenaSPDVom = 0;
};

CijenaStavke IzracunajCijenuStavke(const UvjetiRobe& u, const OkolnostiStavke& o);

} // namespace sales
