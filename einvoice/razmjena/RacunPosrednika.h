#pragma once

// The small REST calls made directly against ePoslovanje, outside its intermediary client:
// availability, the API key of an account, the account's Fiscalization-2.0 settings, the
// publication of a company on AMS (the register of e-invoice recipients) and the business
// units registered for a partner. Ping, AMS and business units carry the program's
// integrator key; the settings call carries the account's API key; the key request none.

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace einvoice::razmjena {

// ePoslovanje's root address and the program's integrator key, from the settings file
// ([eRacun] ePoslovanjeRoot, and ePoslovanjeIntegratorKljuc kept scrambled); tests set them.
struct PostavkeEPoslovanja {
    QString root;
    QString integratorskiKljuc;
};
PostavkeEPoslovanja& postavkeEPoslovanja();
void UcitajPostavkeEPoslovanja();

bool ProvjeriDostupnostPosrednika();
bool ProvjeriObjavuNaAMS(const QString& oib);
// The message to show ("U međuspremnik su vam kopirane oznake poslovnih jedinica." and the
// units, or "Ne postoje registrirane poslovne jedinice za poslovnog partnera"); the units
// go to the clipboard.
QString DohvatiPoslovneJedinicePartnera(const QString& root, const QString& oibPartnera);
// The key, empty when the service gave none.
QString DohvatiApiKljucPosrednika(const nlohmann::ordered_json& tijelo, const QString& root);
// The answer object (for status 400 the error body); none when there is no JSON answer.
std::optional<nlohmann::ordered_json> DohvatiF2PostavkePosrednika(const QString& root,
                                                                  const QString& apiKljuc);

} // namespace einvoice::razmjena
