#pragma once

// One request of a waiter's device as the endpoints see it: path, method, query parameters,
// body, the till data read at its start, the request's own database connection (taken from
// the server's pool on first use) and the error log of the server.

#include "pos/konobari/UredjajiKonobara.h"
#include "pos/konobari/UslugeKonobara.h"

#include <QString>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace ado {
class TADOConnection;
}

namespace pos::konobari {

using Json = nlohmann::ordered_json;

struct ZahtjevKonobara {
    std::string metoda;
    std::string putanja;
    std::multimap<std::string, std::string> parametri;
    std::string tijelo;
    TPodaciPOSBlagajne blagajna;
    UredjajKonobara uredjaj; // the paired device that sent it
    QString konobar;         // the waiter signed in on it (his identifier; empty for "/api/users")
    std::function<ado::TADOConnection&()> veza;
    // Appends an entry to the server's error log: prefix + message.
    std::function<void(const QString& prefiks, const QString& poruka)> zapisiGresku;

    // The first query parameter of the name; empty when absent.
    QString parametar(const char* ime) const;
    // The body as a JSON object; an empty body, text that is not JSON or JSON that is no
    // object raises ENeispravnoTijelo.
    Json tijeloKaoObjekt() const;
};

// A body the endpoint cannot read: the request fails and the device is told it sent a bad one.
struct ENeispravnoTijelo : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member of a body object as text: a string as it is, a number in its JSON form, absent or
// null as empty.
QString TekstClana(const Json& objekt, const char* clan);

} // namespace pos::konobari
