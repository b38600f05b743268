#include "masterdata/PravaKorisnika.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"

#include <QRegularExpression>

#include <stdexcept>

namespace masterdata {

bool JeVlasnikBaze(ado::TADOConnection& conn) {
    return framework::UidKorisnika(conn) == 1;
}

namespace {

// The user's Prava column as 0 or 1 (0 without a row); the name must be a plain column name.
bool stupacPrava(ado::TADOConnection& conn, const QString& stupac) {
    static const QRegularExpression ime(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!ime.match(stupac).hasMatch())
        throw std::invalid_argument("Not a column of Prava: " + stupac.toStdString());
    // The column name is checked above; it cannot be a bound value.
    return conn.ExecuteScalar("SELECT isnull(max(Prava." + stupac +
                              "::integer), 0) FROM Prava WHERE Prava.UserID = " +
                              QString::number(framework::UidKorisnika(conn)))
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

} // namespace masterdata
