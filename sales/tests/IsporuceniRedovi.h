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

// The shipped euro and kuna (the home currencies: the kuna until 2022, the euro from 2023).
inline QString euro() {
    return isporuceni(QStringLiteral("Valute"), QStringLiteral("TroslovnaOznaka = 'EUR'"));
}
inline QString kuna() {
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
