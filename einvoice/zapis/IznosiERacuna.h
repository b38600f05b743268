#pragma once

// The amounts of an e-invoice, computed once from its lines, discounts and charges so that
// every sum the rule sets check adds up to the cent, by the document amounts rule of
// funkcije/IznosiDokumenta (the sales document's own). A document priced without VAT:
// line amount = round(quantity × price − discount, 2), the base of a rate is the sum of its
// line amounts and its VAT is round(base × rate, 2). A document priced with VAT: the line
// amount with VAT is round(quantity × price − discount, 2), the base of a rate is
// round(sum / (1 + rate), 2) and its VAT is the sum less the base; each line's net amount is
// its own amount without VAT, and what the rounded net lines miss of the base goes to the
// first line of the rate. Charges add to their row; document discounts then compound per
// breakdown row on every row, those outside the VAT base too, each step rounded to the cent
// (VAT then round(base × rate, 2)), as the printed page discounts them.

#include "einvoice/zapis/PodaciERacuna.h"

#include <QList>

namespace einvoice::zapis {

// The values written on one line (in the document's currency, without VAT).
struct IznosStavke {
    double iznos = 0;  // net line amount
    double cijena = 0; // net unit price
    double popust = 0; // line discount
    double osnovicaPopusta = 0;
};

// One row of a VAT breakdown: the category, the amount before document discounts, the
// taxable amount after them (charges included) and the VAT.
struct RedRaspodjele {
    PoreznaKategorija kategorija;
    double osnovica = 0;
    double oporezivo = 0;
    double porez = 0;
};

// One document discount written: its row's category, rate, base and amount.
struct PopustDokumenta {
    QString razlog;
    double postotak = 0;
    double osnovica = 0;
    double iznos = 0;
    PoreznaKategorija kategorija;
};

class IznosiERacuna {
public:
    // Two decimals, half away from zero (a value a hair below a half cent still counts).
    static double Zaokruzi(double vrijednost);
    static IznosiERacuna Izracunaj(const ERacun& racun);

    QList<IznosStavke> stavke;
    QList<RedRaspodjele> raspodjela;   // EN 16931 breakdown, one row per category and rate
    QList<RedRaspodjele> raspodjelaHR; // the Croatian extension's finer breakdown
    QList<PopustDokumenta> popusti;
    double zbrojStavki = 0;
    double popustiUkupno = 0;
    double troskoviUkupno = 0;
    double bezPDV = 0;
    double pdv = 0;
    double sPDV = 0;
    double izvanOsnovice = 0; // taxable amounts outside the VAT base
    double placenoUnaprijed = 0;
    double zaPlatiti = 0;
};

} // namespace einvoice::zapis
