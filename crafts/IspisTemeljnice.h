#pragma once

#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace crafts {

// The print of a craftsman's voucher: its date, number and document over eight columns, then one
// row per item in order (account, its name, partner followed by profit centre, description,
// debit, credit) and the totals of both sides. An item needs its account and the voucher its
// document to print. Values from the database are escaped. Empty when there is no such voucher.
QString TijeloIspisaTemeljnice(ado::TADOConnection& conn, const QString& zaglavljeID);

// "&Pregled" of the posting screen: "Knjigovodstvo obrtnika - Temeljnica" with the heading
// "KNJIGOVODSTVO OBRTNIKA - TEMELJNICA" and the entity's name, shown in the report viewer.
// False when nothing was shown.
bool IspisiTemeljnicu(QWidget* forma, ado::TADOConnection& conn, const QString& zaglavljeID,
                      const QString& nazivSubjekta);

} // namespace crafts
