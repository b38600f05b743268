/*
 * Builds one INSERT ... SELECT that gives the logged-in user a PlacaPostavke row copied from the
 * row of UserID 1. The column list is generated once and used twice, as the target columns and,
 * with the alias P in front, as the source columns, so both lists keep the same order.
 */
#include "payroll/parametri/PostavkeKorisnika.h"

#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"

#include <QStringList>

namespace payroll::parametri {

namespace {

// The posting rules of a settings row: the voucher's document kind and description, the cost
// centre switch, and the account and side of each amount and of its cost.
QString StupciPravila() {
    QStringList s = {QStringLiteral("PKDokumentID"), QStringLiteral("PKOpis"),
                     QStringLiteral("PKKnjizenjeTroskovaPoMjestuTroska")};
    for (const char* iznos : {"Neto", "Naknade", "MIO1", "MIO2", "Zdravstveno", "Nesreca", "Zaposljavanje",
                              "Porez", "Prirez", "PosebanPorez"}) {
        const QString i = QString::fromLatin1(iznos);
        s << "PK" + i + "KontoID"
          << "PK" + i + "StranaID";
        // Naknade has no cost account or side, so it adds two columns where the other amounts add
        // four.
        if (i != QLatin1String("Naknade"))
            s << "PK" + i + "TrosakKontoID"
              << "PK" + i + "TrosakStranaID";
    }
    return s.join(QStringLiteral(", "));
}

} // namespace

bool PripremiPostavkeKorisnika(ado::TADOConnection& conn) {
    const QString stupci = StupciPravila();
    QString izvor = stupci;
    // The names hold PK only at their start, so the replace just adds the alias: PKOpis becomes
    // P.PKOpis.
    izvor.replace(QStringLiteral("PK"), QStringLiteral("P.PK"));
    try {
        // LEFT JOIN ... ON true keeps the user's line when UserID 1 has no settings, leaving the
        // rule columns null. NOT EXISTS makes a repeated call insert nothing.
        conn.Execute(
            "INSERT INTO PlacaPostavke (UserID, " + stupci + ") SELECT u.uid, " + izvor +
            " FROM (SELECT uid FROM sysusers WHERE uid = " + QString::number(framework::UidKorisnika(conn)) +
            ") u LEFT JOIN LATERAL "
            "(SELECT * FROM PlacaPostavke WHERE UserID = 1 ORDER BY ID LIMIT 1) P ON true WHERE NOT "
            "EXISTS (SELECT 1 FROM PlacaPostavke X WHERE X.UserID = u.uid)");
    } catch (const ado::EDatabaseError&) {
        return false;
    }
    // True also when the row was already there.
    return true;
}

} // namespace payroll::parametri
