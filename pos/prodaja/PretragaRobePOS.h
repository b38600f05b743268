#pragma once

// The till's goods search box read as data: a scale code (13 digits starting "21": goods mark
// and weight), a bar code, a mark or catalogue mark (a short number), or a text that filters
// the goods list for the pick list. The screen locates the row and shows the messages.

#include <QString>

namespace pos::prodaja {

struct PretragaRobePOS {
    enum Nacin { Greska, Trazi, Lista };
    Nacin nacin = Greska;
    QString Kolona;            // Trazi: BarCode, Oznaka or KataloskaOznaka; Lista: Naziv or KataloskaOznaka
    QString Vrijednost;        // Trazi: the value to locate
    double Kolicina = 1;       // the quantity to add (a scale code gives it)
    QString Filter;            // Lista: the filter of the goods list
    QString Poruka;            // Greska: shown at once; Trazi: shown when nothing is found
    QString PorukaBezKolicine; // Trazi of a scale code: shown when it carries no weight
};

// `novi`: the new sale screen (its bar-code message reads "Bar kodom").
PretragaRobePOS ProtumaciPretraguRobePOS(const QString& tekst, bool traziPoKataloskojOznaci,
                                         bool razmakKaoAND, bool novi = false);

} // namespace pos::prodaja
