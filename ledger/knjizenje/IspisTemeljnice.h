#pragma once

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace ledger::knjizenje {

// The voucher's print: the heading with its date, number and kind, one row per item in
// order (account, its name, partner followed by cost centre, description, debit, credit)
// and the totals of both sides. Values from the database are escaped.
QString TijeloIspisaTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID);

// "Pregled" of the journal: "Financijsko knjigovodstvo - Temeljnica" under the company header
// with the entity's name as its parameter, shown in the report viewer. False when nothing was
// shown.
bool IspisiTemeljnicu(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivSubjekta);

} // namespace ledger::knjizenje
