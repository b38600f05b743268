#pragma once

// Writing an item into the till's temporary item table, without a screen: the sale screens,
// the waiter server and the tests call it alike. Each call writes whole or not at all, two
// parties writing into one receipt at once get distinct line numbers, and a change made
// meanwhile by another party is refused, not overwritten.

#include "pos/prodaja/ObracunStavkePOS.h"
#include "pos/prodaja/TempTablice.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// The goods row the item is written from, as the sale screen's goods list gives it (prices
// by the chosen calculation and the rates valid on the receipt date).
struct RobaZaStavku {
    QString ID;
    double xCijenaSPDVom = 0;
    double Cijena = 0;
    double CijenaSPDVom = 0;
    std::optional<double> CijenaIzProdajnogCjenika;
    std::optional<double> NabavnaCijenaIzProdajnogCjenika;
    double Rabat = 0;
    int RabatIzProdajnogCjenika = 0;
    QString PorezNaDodanuVrijednostID;
    double Porez = 0;
    QString PorezNaPotrosnjuID;
    double PorezNaPotrosnjuPosto = 0;
    double AmbalazaIznosPovratneNaknade = 0;
    double AmbalazaIznosPovratneNaknadeEUR = 0;
    bool FiskalizacijaOslobodenoPlacanjaPDVa = false;
    bool FiskalizacijaPosebanPostupakOporezivanjaMarze = false;
    bool FiskalizacijaNePodlijezeOporezivanju = false;
    bool Usluga = false, Proizvod = false, Poluproizvod = false, IzvedenaRoba = false;
    bool DozvoljeniOdlazakUMinus = false;
    bool PromjenaCijeneKodProdaje = false;  // set: the price may not be changed at sale
    bool PromjenaIznosaKodProdaje = false;  // set: the amount may be changed at sale
    bool PromjenaPopustaKodProdaje = false; // set: the discount may not be changed at sale
    double Stanje = 0;
    QString JedinicaMjere, Naziv, Oznaka, KataloskaOznaka;
};

// What the till and its user decide about every item.
struct UvjetiBlagajne {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QString PJRobnoPlanskiCjenikID; // the unit's plan price list (purchase price of products)
    bool roUSustavuPDV = true;
    bool obracunajPorezNaPotrosnju = false;
    bool obracunajPovratnuNaknadu = false;
    bool KontrolaOdlaskaUMinus = false;
    bool RobnoNeUpozoriNaMinus = false;
    // The classic screen of an entity selling plant-protection products: a new item carries its
    // goods' catalogue use code as its course, and code 1 marks it verified (NarudzbaKuhinji).
    bool FitoOznakeStavki = false;
};

// A write that failed: its message is the one the cashier sees; nothing was written.
class GreskaUpisaStavke : public std::runtime_error {
public:
    explicit GreskaUpisaStavke(const QString& poruka);
    QString poruka;
};

// "Provjerite da li artikal-roba odlazi u minus ..." when the goods would fall below zero
// stock by the quantity under the till's and user's settings; nothing otherwise.
std::optional<QString> ProvjeriOdlazakUMinus(const RobaZaStavku& roba, double kolicina,
                                             const UvjetiBlagajne& u);

// Why the cashier may not change the column of an item of these goods in the entry dialog
// ("IzlaznaCijena", "IzlazniIznos", "PopustPostoNaStavku"); nothing when allowed.
std::optional<QString> ZabranaNaknadnogUnosa(const QString& kolona, const RobaZaStavku& roba);
// The reasons against the extended entry (price and discount), gathered; nothing when allowed.
std::optional<QString> ZabranaProsirenogUnosa(const RobaZaStavku& roba);

// An item whose values were settled elsewhere (an online order taken into the till): the
// columns are written as given; a column left unset stays empty.
struct GotovaStavka {
    QString RobaID;
    QString NamjenaID;
    QString Napomena;
    double IzlaznaKolicina = 0;
    double IzlaznaCijena = 0;
    double IzlazniIznos = 0;
    QString PorezNaDodanuVrijednostID;
    std::optional<double> PorezNaDodanuVrijednostPosto;
    QString PorezNaPotrosnjuID;
    std::optional<double> PorezNaPotrosnjuPosto;
    std::optional<double> IzlaznaCijenaCjenik, IzlaznaOsnovnaCijena;
    std::optional<double> IzlaznaCijenaCjenikSPDVom, IzlaznaOsnovnaCijenaSPDVom;
    std::optional<double> PopustPostoNaStavku;
    std::optional<double> IzlazniRabatPosto, IzlazniRabatCijena, IzlazniRabatIznos;
    std::optional<int> Slijed;
    bool kwOrderNarudzba = false; // came from the kitchen-order application: never sent back to it
};

class UpisStavke {
public:
    // `pozicija` is the new screen's table position; none for the classic screen.
    UpisStavke(ado::TADOConnection& conn, NaziviTempTablica tablice, UvjetiBlagajne uvjeti,
               std::optional<int> pozicija);

    // A new item of the goods with the quantity; `popustKupca` is the buyer's discount per
    // item (none without a buyer or sales conditions), `datum` the receipt date, `slijed` the
    // current serving course. Returns the item's ID. Warnings go to `poruke`.
    QString DodajStavku(const RobaZaStavku& roba, double kolicina, std::optional<double> popustKupca,
                        const QDate& datum, int slijed = 1);
    // The buyer's discount per item of the receipt's header (of the position) on the date: none
    // without a buyer or without sales conditions that name one.
    std::optional<double> PopustKupca(const QDate& datum) const;
    // Writes the settled item with the next line number of the position; returns its ID.
    QString UpisiGotovuStavku(const GotovaStavka& s);
    // The cashier changed a column of a written item to `vrijednost` (quantity, unit price,
    // rebate % or line amount); the row is recalculated and written. Given the item's goods,
    // the minus warning for the item's quantity goes to `poruke`, as for a new item.
    void PromijeniStavku(const QString& stavkaID, PromijenjenaKolona kolona, double vrijednost,
                         const RobaZaStavku* roba = nullptr);
    // Cancels the item (its serial numbers and attributes go with it) and renumbers the lines.
    void ObrisiStavku(const QString& stavkaID);

    // Warnings of the last call (a missing purpose, goods going into minus).
    QStringList poruke;

private:
    QString uvjetPozicije() const;
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
    UvjetiBlagajne u_;
    std::optional<int> pozicija_;
    QString namjene_[2]; // the untaxed and the taxed purpose, once found
};

} // namespace pos::prodaja
