/*
 * Runs SQL against one user's row of a settings table over other logins and checks what the server
 * allows. One routine makes the acting user's own row, counts the rows he sees, then runs a list
 * of statements, each paired with its expected SQLSTATE. The other makes a fresh login, gives it
 * rights and returns how many rows its update touched.
 */
#include "testsupport/SvojRedakPostavki.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

const QString kSvoj = QStringLiteral("(SELECT uid FROM sysusers WHERE login = session_user)");

// The SQLSTATE a statement is refused with (empty when it ran) and the rows it touched.
QString stanje(ado::TADOConnection& c, const QString& sql, int* redaka) {
    // When Execute throws, the assignment never happens, so *redaka keeps the caller's value.
    try {
        *redaka = c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

QString broj(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toString();
}

} // namespace

void provjeriTudjiRedakPostavki(ado::TADOConnection& napadac, const TudjiRedakPostavki& r) {
    const QString t = r.tablica;
    const QString njegov = " WHERE UserID = " + r.uid;
    // Must come first: the last case moves this row onto the other user, and without it that
    // update would find nothing to move. NOT EXISTS lets the step run again.
    napadac.Execute("INSERT INTO " + t +
                    " (UserID) SELECT uid FROM sysusers WHERE login = session_user AND NOT " +
                    "EXISTS (SELECT 1 FROM " + t + " p WHERE p.UserID = sysusers.uid)");
    EXPECT_EQ(broj(napadac, "SELECT count(*) FROM " + t + njegov), "0") << t.toStdString();
    EXPECT_EQ(broj(napadac, "SELECT count(*) FROM " + t + " WHERE UserID <> " + kSvoj), "0")
        << t.toStdString();
    struct Slucaj {
        QString sql;
        QString stanje; // the SQLSTATE, empty: runs and touches no row
    };
    QList<Slucaj> slucajevi;
    for (const QString& izmjena : r.izmjene)
        slucajevi.append({"UPDATE " + t + " SET " + izmjena + njegov, {}});
    slucajevi.append({"DELETE FROM " + t + njegov, {}});
    slucajevi.append(
        {"INSERT INTO " + t + " (UserID, " + r.stupac + ") VALUES (" + r.uid + ", " + r.vrijednost + ")",
         QStringLiteral("42501")});
    slucajevi.append({"UPDATE " + t + " SET UserID = " + r.uid + ", " + r.stupac + " = " + r.vrijednost +
                          " WHERE UserID = " + kSvoj,
                      QStringLiteral("42501")});
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.sql.toStdString());
        // -1 is no possible row count, so a statement that was refused cannot pass for one that
        // touched 0 rows.
        int redaka = -1;
        EXPECT_EQ(stanje(napadac, s.sql, &redaka), s.stanje);
        if (s.stanje.isEmpty())
            EXPECT_EQ(redaka, 0);
    }
}

int izmjenaNositeljaPostavki(const TudjiRedakPostavki& r, const QString& izmjena, bool* vidi,
                             const QString& pravo) {
    // For example postavke_obrtnicipostavke_4711: the process id keeps suites running side by side
    // from sharing a login.
    const QString ime = pravo.toLower() + "_" + r.tablica.toLower() + "_" +
                        QString::number(QCoreApplication::applicationPid());
    auto nositelj = vezaNovogKorisnika(ime, QStringLiteral("Postavke-1"));
    dajOpcePravoKorisniku(ime, pravo);
    if (pravo != QLatin1String("Postavke"))
        dajPravoModulaKorisniku(ime, QStringLiteral("Prodaja"), QStringLiteral("Pristup"));
    const QString njegov = " WHERE UserID = " + r.uid;
    if (vidi)
        *vidi = broj(*nositelj, "SELECT count(*) FROM " + r.tablica + njegov) == "1";
    // A refusal is not caught here as in stanje; the EDatabaseError reaches the test.
    return nositelj->Execute("UPDATE " + r.tablica + " SET " + izmjena + njegov);
}

} // namespace testsupport
