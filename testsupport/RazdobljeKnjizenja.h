#pragma once
// The general-ledger posting period of a connection's user, set as he sets it on the ledger
// settings: the database refuses every voucher dated outside it, and a new settings row starts
// with the current year, so a test that writes vouchers of other years opens the years it works
// in first (its row made when he has none).
#include "platform/ado/TADOConnection.h"

#include <QString>

namespace testsupport {

inline void postaviRazdobljeKnjizenja(ado::TADOConnection& c,
                                      const QString& od = QStringLiteral("1900-01-01"),
                                      const QString& doDatuma = QStringLiteral("2099-12-31")) {
    const QString uid = QStringLiteral("(SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)");
    c.Execute("INSERT INTO FinancijskoPostavke (UserID) SELECT " + uid +
              " WHERE NOT EXISTS (SELECT 1 FROM FinancijskoPostavke WHERE UserID = " + uid + ")");
    c.Execute("UPDATE FinancijskoPostavke SET KnjizenjeOdDatuma = '" + od + "', KnjizenjeDoDatuma = '" +
              doDatuma + "' WHERE UserID = " + uid);
}

} // namespace testsupport
