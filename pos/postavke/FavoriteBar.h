#pragma once

// The favourites bar of the sale screen: the button geometry of the entity's first till,
// where each button stands, the renumbering that keeps the positions 1..n without gaps, and
// the bar built at once from the best-selling receipt lines.

#include "pos/postavke/PravilaBlagajne.h"

#include <QDate>
#include <QRect>
#include <vector>

namespace ado {
class TADOConnection;
}

namespace pos::postavke {

struct GeometrijaFavorita {
    int visina = 77;
    int sirina = 77;
    int komada = 15; // buttons per row
    int razmak = 6;
};

// The geometry of the entity's first till (by Oznaka, then Naziv); NULLs take the defaults.
GeometrijaFavorita UcitajGeometrijuFavorita(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
// Where button k (from 0) stands: column k mod K, row k div K.
QRect PolozajGumbaFavorita(const GeometrijaFavorita& g, int k);

// Positions 1, 2, 3 ... in the order of RedniBroj, ties broken by InsertTime and UpdateTime:
// ascending when the button moved down or stayed (the position it was selected at is not 0
// and the new one is not below it), descending when it moved up or is new. Nothing for a
// position of 0 or less. One statement.
void PosloziRedniBroj(ado::TADOConnection& conn, int pozicija, int odabranaPozicija);

// The bar built from the receipt lines: emptied, then the first `broj` items by quantity sold
// (one button per distinct quantity), classifier and number of lines, within the dates when
// both are valid. One transaction; the number of buttons made.
int InicijalnoFormirajMeni(ado::TADOConnection& conn, int broj, const QDate& od, const QDate& do_);
// The first day of the previous month (1 December of the previous year in January).
QDate PocetakPrethodnogMjeseca(const QDate& danas);

// A button needs its position and its item.
std::vector<GreskaPOS> ProvjeriFavorit(ado::TADOConnection& conn, const ZapisPOS& z);

} // namespace pos::postavke
