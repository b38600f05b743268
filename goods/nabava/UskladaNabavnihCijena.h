#pragma once

#include <QDate>
#include <QString>
#include <utility>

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

// The readings of the alignment's screen: its parameter row (every column null), its lookups (the
// entity's units (:ro) and the internal transfer kinds, by name) and the period of the user's
// invoicing settings (this year where none is set).
class UpitiUskladeNabavnihCijena {
public:
    static QString SqlParametara();
    static QString SqlJedinica();
    static QString SqlPrijenosnica();
    static std::pair<QDate, QDate> Razdoblje(ado::TADOConnection& conn,
                                             const QDate& danas = QDate::currentDate());
};

} // namespace goods::nabava
