#pragma once

// The entity's e-invoice account and access identification: the secrets are kept
// scrambled in RadneOrganizacije and exist in clear only in the register's masked boxes;
// the intermediary's kind follows from its root URL.

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <nlohmann/json.hpp>

namespace masterdata {

// The secret columns of RadneOrganizacije.
inline constexpr const char* kTajneRadneOrganizacije[] = {
    "IdentifikacijaZaPristupPoslovnomSubjektu", "parametarLozinka_eRacun", "parametarWebApiKey_eRacun"};

// Stored form of a secret and back (the program's scrambler; the same length as the text).
QString SakrijTajnu(const QString& jasno);
QString OtkrijTajnu(const QString& pohranjeno);

// The kind of an intermediary from its root URL, first match wins: the product's own
// service ("Dravik", its host or a local service on port 4000), "ePoslovanje", "Moj-eRačun",
// else empty.
QString VrstaPosrednika(const QString& apiRootUrl);
// Host of the product's own e-invoice service (a setting of the installation; empty: only
// a local instance on port 4000 counts).
extern QString HostVlastitogERacunServisa;

// Rows of PostavkeAPI offered as intermediaries (ID, Naziv, ApiRootURL), by name.
QString SqlPosrednika();

// What the API-key request lacks ("Nedostaje korisničko ime", "Nedostaje lozinka", each
// with a line break); empty when both are given.
QString NedostajeZaApiKljuc(const QString& korisnik, const QString& lozinka);
// The body of the API-key request.
nlohmann::ordered_json ZahtjevApiKljuca(const QString& korisnik, const QString& lozinka, const QString& oib);

// The prepared object of the e-invoice registration, from the entity's stored row: the
// OIBs, and the stored account by the intermediary's kind (unscrambled).
struct RedakERacuna {
    QString PorezniBroj, MaticniBrojKnjigovodstvenogServisa, ApiRootURL, Korisnik, LozinkaPohranjena,
        ApiKeyPohranjen;
};
nlohmann::ordered_json RegistracijaERacuna(const RedakERacuna& r);

} // namespace masterdata
