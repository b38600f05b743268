#pragma once
// The rows a new installation ships that the function tests stand on: the home currencies and
// their periods, the VAT rates, the card types. On a database with the initial data they are
// looked up by their natural keys; where the database has none (a template without modules)
// the administrator writes them as they ship (shell/constantvalues.ini), so that a test sees the
// same rows either way. The code lists are the administrator's rows: written over the owner's
// connection.
#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QString>

namespace funkcijetest {

// The key (plain text, as the database gives it) of a row found by its natural key, made by the
// administrator with `umetni` (an INSERT without RETURNING) where there is none.
inline QString isporuceniRed(const QString& tablica, const QString& uvjet, const QString& umetni) {
    ado::TADOConnection& a = testsupport::connOwner();
    const QString id =
        a.ExecuteScalar("SELECT ID::text FROM " + tablica + " WHERE " + uvjet + " LIMIT 1").toString();
    return id.isEmpty() ? a.ExecuteScalar(umetni + " RETURNING ID::text").toString() : id;
}

struct DomaceValute {
    QString kuna, euro;
};

// The shipped home currencies, the kuna ("kn", HRK) and the euro ("€", EUR), and their shipped
// periods written anew (a test may have changed them): the kuna from 30.5.1994 to 31.12.2022 with
// the euro shown from 5.9.2022 at "/" 7,5345, the euro from 1.1.2023 to 31.12.2099 with the kuna
// shown through 2023 at "*" 7,5345.
inline DomaceValute domaceValute() {
    DomaceValute v;
    v.kuna =
        isporuceniRed("Valute", "TroslovnaOznaka = 'HRK'",
                      "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Kuna', 'kn', 'HRK')");
    v.euro = isporuceniRed("Valute", "TroslovnaOznaka = 'EUR'",
                           "INSERT INTO Valute (Naziv, Oznaka, TroslovnaOznaka) VALUES ('Euro', '€', 'EUR')");
    testsupport::connOwner().Execute(
        "DELETE FROM ValuteTecajevi; INSERT INTO ValuteTecajevi (ValutaID, Naziv, OdDatuma, DoDatuma,"
        " IskazivanjeCijenaUDrugojValuti, ValutaIskazaID, IskazOdDatuma, IskazDoDatuma, OperatorPretvaranja,"
        " TecajValute) VALUES ('" +
        v.kuna + "', 'Kuna', '1994-05-30', '2022-12-31', 1, '" + v.euro +
        "', '2022-09-05', '2022-12-31', '/', 7.5345), ('" + v.euro +
        "', 'Euro', '2023-01-01', '2099-12-31', 1, '" + v.kuna +
        "', '2023-01-01', '2023-12-31', '*', 7.5345)");
    return v;
}

// A currency of the invoicing register (FakturiranjeValute) by its code, as it ships.
inline QString valutaFakturiranja(const QString& kod, const QString& naziv) {
    return isporuceniRed("FakturiranjeValute", "TroslovnaOznaka = '" + kod + "'",
                         "INSERT INTO FakturiranjeValute (Naziv, TroslovnaOznaka) VALUES ('" + naziv +
                             "', '" + kod + "')");
}

// A shipped VAT rate by its code (PDV25, PDV13 ...), with its shipped rate from its shipped date.
inline QString isporuceniPDV(const QString& oznaka, const QString& naziv, const QString& odDatuma,
                             const QString& stopa) {
    const QString id =
        isporuceniRed("PoreziNaDodanuVrijednostZaglavlja", "Oznaka = '" + oznaka + "'",
                      "INSERT INTO PoreziNaDodanuVrijednostZaglavlja (Oznaka, Naziv, IzlazniPDV,"
                      " UlazniPDV) VALUES ('" +
                          oznaka + "', '" + naziv + "', 1, 1)");
    testsupport::connOwner().Execute(
        "INSERT INTO PoreziNaDodanuVrijednostStavke (ZaglavljeID, OdDatuma, Stopa) SELECT '" + id + "', '" +
        odDatuma + "', " + stopa +
        " WHERE NOT EXISTS (SELECT 1 FROM PoreziNaDodanuVrijednostStavke WHERE"
        " ZaglavljeID = '" +
        id + "')");
    return id;
}

} // namespace funkcijetest
