#pragma once
// The rows the sales suites stand on as a new installation has them: the code lists it ships
// (currencies, VAT rates, post offices, units of measure ...) looked up by their natural key, and
// the administrator's rows (the business entities, their bank accounts) written as he writes them.
// Shared by the test folders of sales, whose databases hold the module rights.
#include "testsupport/TestDatabase.h"

#include "platform/ado/TADOConnection.h"

#include <QString>

namespace salestest {

// The key of a shipped row (as the database gives it) found by its natural key; empty if missing.
inline QString isporuceni(const QString& tablica, const QString& uvjet) {
    return testsupport::connMain().ExecuteScalar("SELECT ID FROM " + tablica + " WHERE " + uvjet).toString();
}

// On a database without the initial data (a suite that does not hold the module rights) the home
// currencies and their periods written by the administrator as the installation ships them
// (shell/constantvalues.ini, [Valute] and [ValuteTecajevi]).
inline void domaceValute() {
    if (testsupport::drziPravaModula() ||
        !isporuceni(QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'HRK'")).isEmpty())
        return;
    testsupport::connOwner().Execute(
        "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK'), ('Euro', '€', "
        "'EUR'); "
        "INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma, IskazivanjeCijenaUDrugojValuti, "
        "ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja, TecajValute) SELECT v.ID, "
        "v.Naziv, "
        "p.pocetak, p.kraj, 1, d.ID, p.iod, p.ido, p.op, 7.5345 FROM (VALUES ('HRK', 'EUR', DATE "
        "'1994-05-30', DATE "
        "'2022-12-31', DATE '2022-09-05', DATE '2022-12-31', '/'), ('EUR', 'HRK', DATE '2023-01-01', DATE "
        "'2099-12-31', DATE '2023-01-01', DATE '2023-12-31', '*')) p (v, d, pocetak, kraj, iod, ido, op) "
        "JOIN "
        "Valute v "
        "ON v.TroslovnaOznaka = p.v JOIN Valute d ON d.TroslovnaOznaka = p.d");
}

// The shipped euro and kuna (the home currencies: the kuna until 2022, the euro from 2023).
inline QString euro() {
    domaceValute();
    return isporuceni(QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'EUR'"));
}
inline QString kuna() {
    domaceValute();
    return isporuceni(QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'HRK'"));
}

// A shipped VAT rate by its code ("PDV25", "PDV13", "PDV5", "PDV0").
inline QString pdv(const QString& oznaka) {
    return isporuceni(QStringLiteral("PoreziNaDodanuVrijednostZaglavlja"), "Oznaka = '" + oznaka + "'");
}

// A row only the administrator writes (an INSERT without its RETURNING): its key.
inline QString redAdministratora(const QString& insert) {
    return testsupport::connOwner().ExecuteScalar(insert + " RETURNING ID").toString();
}

// A key as the data layer shows it: braced and upper case.
inline QString uViticama(const QString& id) {
    return "{" + id.toUpper() + "}";
}

} // namespace salestest
