#pragma once
// The posting period of a connection's user in a ledger's settings table (the general ledger's
// by default, or "ObrtniciPostavke", "NeprofitnoPostavke"), set as the administrator sets it on
// the ledger settings (only a user with the settings right, or the owner, sets a period): the
// database refuses every voucher dated outside it, and a new settings row starts with the
// current year, so a test that writes vouchers of other years opens the years it works in first
// (its row made when he has none). A user of the suite's database gets it through the owner's
// connection.
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QString>

namespace testsupport {

inline void postaviRazdobljeKnjizenja(ado::TADOConnection& c,
                                      const QString& od = QStringLiteral("1900-01-01"),
                                      const QString& doDatuma = QStringLiteral("2099-12-31"),
                                      const QString& tablica = QStringLiteral("FinancijskoPostavke")) {
    const ado::ConnectionParams& p = c.Params();
    ado::TADOConnection& a =
        haveTestCluster() && p.Database == suiteDatabaseName() && p.User != QLatin1String(kOwnerName)
            ? connOwner()
            : c;
    const QString uid = QStringLiteral("(SELECT uid FROM sysusers WHERE login = '%1' LIMIT 1)")
                            .arg(QString(p.User).replace('\'', QLatin1String("''")));
    a.Execute("INSERT INTO " + tablica + " (UserID) SELECT " + uid + " WHERE NOT EXISTS (SELECT 1 FROM " +
              tablica + " WHERE UserID = " + uid + ")");
    a.Execute("UPDATE " + tablica + " SET KnjizenjeOdDatuma = '" + od + "', KnjizenjeDoDatuma = '" +
              doDatuma + "' WHERE UserID = " + uid);
}

} // namespace testsupport
