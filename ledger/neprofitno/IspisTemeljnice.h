#pragma once

// "Pregled" of the non-profit posting screen: the voucher's print "Neprofitno knjigovodstvo -
// Temeljnica" in the report viewer. The entity's header names "Neprofitna organizacija:"; one
// table of the voucher's date, number and document over eight columns, one row per item in order
// (account, its name, partner followed by profit centre, description, debit, credit) and the
// totals of both sides. Values from the database are escaped. A cancel in the progress window
// closes the report without showing it (false), as does a voucher that is not there.

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace ledger::neprofitno {

bool IspisiTemeljnicu(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivSubjekta);

} // namespace ledger::neprofitno
