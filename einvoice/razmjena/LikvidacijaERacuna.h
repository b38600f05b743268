#pragma once

// Approval for payment and rejection of incoming e-invoices at the Dravik service: one request
// for all the rows, the service's answer naming those that failed, and the register rows of the
// others marked approved (with the time) or rejected. A failed call marks nothing.

#include <QString>
#include <QStringList>

namespace einvoice::razmjena {

// The rows (IDs of FinancijskoUlazniERacuni of the current entity) approved, or with odbij
// rejected with the reason and its code ("N", "U", "O"); the report, empty when every row
// went through.
QString LikvidirajERacuneKodDravika(const QStringList& ids, bool odbij, const QString& razlog = {},
                                    const QString& kod = {});

} // namespace einvoice::razmjena
