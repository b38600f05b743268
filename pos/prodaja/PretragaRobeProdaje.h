#pragma once

// The goods search box of the sale screens over the goods on sale: a scale code, a bar code or
// a mark finds the goods (the scale code with its weight), a text opens the pick list of the
// goods whose name (or, after "#", catalogue mark) matches, by the user's search settings.
// The screens show the messages and add the item.

#include "pos/prodaja/RobaProdaje.h"

#include <QList>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// The signed-in user's search settings (Postavke): a short number is a catalogue mark; a blank
// in a name joins words (each word anywhere in the name).
struct PostavkePretrageRobe {
    bool traziPoKataloskojOznaci = false;
    bool razmakKaoAND = false;
};
PostavkePretrageRobe UcitajPostavkePretrageRobe(ado::TADOConnection& conn);

struct IshodPretrageRobe {
    enum Vrsta { Odbijeno, Nadjena, Lista };
    Vrsta vrsta = Odbijeno;
    int indeks = -1;     // Nadjena: the goods in the list on sale
    double kolicina = 1; // Nadjena: the quantity (a scale code's weight)
    QString poruka;      // Odbijeno: why; Lista: shown when nothing matches
    QString filter;      // Lista: the filter of the goods (column LIKE ...)
};

// `novi`: the touch screen (its bar-code message reads "Bar kodom").
IshodPretrageRobe PotraziRobuProdaje(const QList<RobaProdaje>& roba, const QString& tekst,
                                     const PostavkePretrageRobe& postavke, bool novi);

// "POS: Izbor artikla - robe/usluge" over the goods on sale (`roba`) that match the filter: the
// chosen goods' ID, empty when the cashier gives up; `nema` tells that no goods matches (no
// dialog then).
QString IzborRobeSListe(QWidget* owner, ado::TADOConnection& conn, const QList<RobaProdaje>& roba,
                        const QString& filter, bool& nema);

} // namespace pos::prodaja
