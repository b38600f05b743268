#pragma once

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// The note a later document carries on what an earlier one charged: the label by the earlier
// document's class and kind ("Plaćeno po računu", "Plaćeno po stornom dokumentu", "Plaćeno po
// računu za predujam" ...) with its printable number, per VAT rate the base and the tax, and the
// total, one line each; empty for an empty ID.
QString OpisiPlacanjePoDokumentima(ado::TADOConnection& conn, const QString& dokumentID, bool storno,
                                   const QDate& danas = QDate::currentDate());

} // namespace sales::dokumenti
