#pragma once

// What a goods item brings to an item of a document when it is chosen: its prices from the
// partner's valid contract price list, from the valid sales price list of the unit, or its own
// price; the rebate from the contract list, the partner's contract rebates (by goods, then by
// classifier) or the sales list; its taxes, return fee and special taxes; and the partner's item
// discount. The sales documents and the till's receipt register read goods through it.

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace funkcije {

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

} // namespace funkcije
