#include "masterdata/PravaKorisnika.h"

#include "framework/Poruke.h"

#include <QRegularExpression>

#include <stdexcept>

namespace sales {

bool JeVlasnikBaze(ado::TADOConnection& conn) {
    return conn.ExecuteScalar("SELECT count(*) FROM sysusers WHERE login = current_user AND uid = 1")
               .toInt() > 0;
}

namespace {

// The user's Prava column as 0 or 1 (0 without a row); the name must be a plain column name.
bool stupacPrava(ado::TADOConnection& conn, const QString& stupac) {
    static const QRegularExpression ime(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ime.match(stupac).hasMatch())
        throw std::invalid_argument("Not a column of Prava: " + stupac.toStdString());
    // The column name is checked above; it cannot be a bound value.
    return conn.ExecuteScalar("SELECT isnull(max(Prava." + stupac +
                              "::integer), 0) FROM Prava INNER JOIN sysusers ON sysusers.uid = Prava.UserID "
                              "WHERE sysusers.login = current_user")
               .toInt() == 1;
}

} // namespace

bool ImaPravo(ado::TADOConnection& conn, const QString& pravo) {
    static const QRegularExpression ime(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ime.match(pravo).hasMatch())
        return false;
    if (JeVlasnikBaze(conn))
        return true;
    return stupacPrava(conn, pravo);
}

bool ImaZabranu(ado::TADOConnection& conn, const QString& zabrana) {
    return !JeVlasnikBaze(conn) && stupacPrava(conn, zabrana);
}

bool ProvjeriPravo(ado::TADOConnection& conn, const QString& pravo, const QString& poruka) {
    if (ImaPravo(conn, pravo))
        return true;
    framework::ShowMessage(poruka);
    return false;
}

} // namespace sales
