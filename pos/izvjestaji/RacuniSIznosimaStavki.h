#pragma once

// "Pregled računa s iznosima iz stavki": receipt lines that meet conditions on quantity, price,
// amount, goods and the receipt total, under their receipts, by business unit.

#include "pos/izvjestaji/ParametriPOS.h"

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

// A value edit read as the form reads it: every "." dropped, "," the decimal sign; not a number
// gives 0. Answers the number in SQL form and in the general format the edit then shows.
struct VrijednostUvjeta {
    QString sql, prikaz;
};
VrijednostUvjeta ProcitajVrijednostUvjeta(const QString& tekst);
// The operators a condition may use.
bool DozvoljenaOperacija(const QString& op);

QString UpitRacunaSIznosimaStavki(const ParametriPOS& p);
void IspisiRacuneSIznosimaStavki(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
