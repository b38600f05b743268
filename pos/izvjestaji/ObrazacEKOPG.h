#pragma once

// "Obrazac EKO-PG" and the blue diesel register: the buyers of one goods item in a period, from the
// receipts of one till or from the output documents of sales, as one form or one form per day or
// per shift.

#include "pos/izvjestaji/ParametriPOS.h"

#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace pos::izvjestaji {

// The reasons the form cannot be printed, one a line: invalid dates (date mode), no unit, no till
// (till source), no goods.
QStringList RazloziObrascaEKOPG(const ParametriPOS& p, bool datumiIspravni);
// The first and last day of a month of the form's lists ("Mjesečni:"); invalid dates when the
// month or year is out of range.
QPair<QDate, QDate> MjesecObrasca(int mjesec, int godina);

QString UpitObrascaEKOPG(const ParametriPOS& p);
void IspisiObrazacEKOPG(ado::TADOConnection& conn, const ParametriPOS& p, const QString& valuta);

} // namespace pos::izvjestaji
