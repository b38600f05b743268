#pragma once

// The routes of the REST API server behind the token check: the entity list, the search
// lists and default filter of the report screens, the sample report, the POS receipts and
// the reports. Each adds its members to the answer. SQL is built only from the server's own
// texts; every value from the request enters through the literal helpers.

#include "platform/ado/TADOConnection.h"

#include <nlohmann/json.hpp>
#include <string>

namespace net::rest {

using Json = nlohmann::ordered_json;

// Rows of a query as an array of objects, one member per column named by its alias, every
// value the column's text form (empty for NULL); null when there is no row.
Json RedoviKaoJson(ado::TADOConnection& veza, const QString& sql);

// The request body as an object: an empty body is an empty object; other JSON or a text that
// is not JSON raises ENeispravanZahtjev.
struct ENeispravanZahtjev : std::runtime_error {
    using std::runtime_error::runtime_error;
};
Json TijeloKaoObjekt(const std::string& tijelo);
// A string member; absent or null gives empty text, another type raises ENeispravanZahtjev.
QString Tekst(const Json& objekt, const char* clan);

void DajRadneOrganizacije(ado::TADOConnection& veza, Json& odgovor);
void Pretrazi(ado::TADOConnection& veza, const std::string& putanja, const Json& tijelo, Json& odgovor);
void DajZadaniFilter(ado::TADOConnection& veza, const Json& tijelo, Json& odgovor);
void DajTestniHtmlIzvjestaj(Json& odgovor);
// Every path containing "/podaci/".
void Podaci(ado::TADOConnection& veza, const std::string& putanja, const Json& tijelo, Json& odgovor);

} // namespace net::rest
