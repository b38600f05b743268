#pragma once

// Unit ApiWelmoWebConnectionThread: the client of the product web service. Despite the
// unit's name a call runs on its caller's thread and blocks until the answer, a failure
// or the read time-out.

#include <QDateTime>
#include <QMap>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace net {

using TParametriWebApi = QMap<QString, QString>;
using JsonObjekt = nlohmann::ordered_json;

// What the client needs of the running program. The program's start-up fills every
// member; calling a member left unset raises std::logic_error with its name.
struct WebApiServisi {
    std::function<bool()> ServisUkljucen;       // the main window's switch
    std::function<ado::TADOConnection&()> Veza; // the caller's connection
    std::function<QString()> IniRootUrl;        // [DatabaseIpAdresa] KWWelmoApiRootUrl
    std::function<QString()> PorezniBroj;       // the installation's tax number
    std::function<QString()> DbServer;          // server name of the login
    std::function<QString()> DbName;            // database name of the login
    std::function<QString()> VerzijaPrograma;   // file version of the running program
    std::function<QString()> NazivRacunala;     // the workstation's name
    std::function<QString()> JavnaIPAdresa;     // the computer's public address
    std::function<QString()> EmailJavneVeze;    // [UpdateIpAdreseBaze] Email
    std::function<QDate(const QString& pfx, const QString& lozinka)> CertifikatVrijediDo;
    std::function<QString(const QString& lozinka, const QString& kljuc)> KodirajLozinku;
    std::function<void(const QString&)> Poruka; // a plain message box
    int ReadTimeoutMs = 32000;                  // per request
};
WebApiServisi& webApiServisi();

// One operation of the product web service. The result is a JSON object (possibly
// empty: switched off, no settings, failure) or none (no answer, error status, an
// operation that has no answer or is unknown).
std::optional<JsonObjekt> PozoviWebApi(const QString& Operacija, const QString& Metoda,
                                       const TParametriWebApi* Parametri = nullptr);

// Start-up repair of item lines without an item name; true when any was found. Reports
// what it repaired as a notice to the service.
bool ProvjeriNaziveRobeUStavkama();

// A member of an answer as text: strings as they are, numbers as their text, other kinds
// and missing members empty.
QString JsonTekst(const JsonObjekt& o, const char* clan);

} // namespace net
