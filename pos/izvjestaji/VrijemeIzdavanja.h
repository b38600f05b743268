#pragma once

// "Vrijeme izdavanja računa po djelatnicima": per employee, posting day and register, the issue
// times of the first and the last receipt and the span between them, with the spans' sum per
// employee.

#include "pos/izvjestaji/ParametriPOS.h"

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

// A span "hhh:mm" with up to two leading zeros taken off ("007:05" -> "7:05").
QString KraciRazmak(QString razmak);
// The employee's total of spans given as whole hours and remaining minutes.
QString ZbrojRazmaka(long long sati, long long minute);

QString UpitVremenaIzdavanja(const ParametriPOS& p);
void IspisiVrijemeIzdavanja(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
