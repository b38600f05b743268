#pragma once

// Promotional sales conditions: in a period, on the weekdays ticked, the tills sell from
// another price list of the business unit (0 sales, 1 promotional, 2 extra).

#include <QDateTime>
#include <QStringList>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace pos::postavke {

class TfrmRegistarPOS;

// The price list of the condition in force at that moment (active, the moment within its
// period inclusive, the moment's weekday ticked), newest first; -1 when none is.
int CjenikProdajnogUvjeta(ado::TADOConnection& conn, const QDateTime& trenutak);
// The three price lists by the names the business unit of the entity's first till gives
// them: "Prodajna", its promotional name or "Akcijska", its extra name or "Ekstra".
QStringList NaziviCjenikaUvjeta(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
// The register's list of price lists and a new row's values (sales list, now to now, active).
QStringList NaziviCjenikaForme(TfrmRegistarPOS& forma);
void NoviProdajniUvjet(TfrmRegistarPOS& forma, ado::TDataSet& d);

} // namespace pos::postavke
