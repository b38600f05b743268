#pragma once

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// The purchase prices of internal transfers carried to the documents generated from them: every
// item of a generated document with the goods, line number and quantity of a transfer item gets
// the transfer item's output purchase price and value (the first such item only). Transfers of the
// entity dated in the range, of one unit and one transfer kind or all. The number of items updated;
// `izvornih` (may be null) gets the number of transfer items found.
int UskladiNabavneCijeneNaInternimDokumentima(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                              const QDate& od, const QDate& doDatuma,
                                              const QString& PoslovnaJedinicaID, const QString& DokumentID,
                                              int* izvornih = nullptr);

} // namespace goods::nabava
