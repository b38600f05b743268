/*
 * Sends JSON requests to the intermediary's REST interface and reduces each outcome to a bool, a
 * text or an optional JSON value. Each call builds a new client, adds its authorization if it
 * needs one, joins the address and parses the body without throwing. Exceptions are caught inside
 * each call, so callers see only an empty or false result, in some cases after a message box. The
 * integrator key, and the root for the ping and AMS calls, come from one shared settings object
 * that has to be filled beforehand.
 */
#include "einvoice/razmjena/RacunPosrednika.h"

#include "einvoice/posrednici/PosrednikTipovi.h"
#include "framework/Poruke.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetError.h"
#include "shell/PostavkeIni.h"

#include <QUrl>

#include <QClipboard>
#include <QGuiApplication>
#include <memory>

namespace einvoice::razmjena {

namespace {

// The client set-up every one of these calls uses.
std::unique_ptr<netio::HttpClient> klijentRacuna() {
    // A new client for each call keeps headers, above all Authorization, from carrying over to the
    // next one.
    auto c = std::make_unique<netio::HttpClient>();
    c->AllowCookies = false;
    c->ReadTimeout = posrednici::postavkePosrednika().citanjeMs;
    c->HandleRedirects = true;
    c->AcceptCharset = "utf-8";
    c->ContentType = "application/json";
    c->Accept = "*/*";
    c->CaFile = posrednici::postavkePosrednika().caDatoteka;
    c->Resolve = posrednici::postavkePosrednika().resolve;
    c->MaxResponseBytes = posrednici::postavkePosrednika().najvecaVelicinaOdgovora;
    c->setHeader("Connection", "keep-alive");
    return c;
}

// Accepts the root with or without a closing slash: "host" and "host/" with "api/v2/ping" both
// give "host/api/v2/ping". The path must therefore come without a leading slash.
QString adresaRacuna(QString root, const QString& putanja) {
    root = root.trimmed();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    return root + putanja;
}

// The last parse argument turns exceptions off, so a broken or empty body becomes nullopt. A valid
// JSON null is still a value, and callers have to test the type themselves.
std::optional<nlohmann::ordered_json> jsonTijela(const QByteArray& tijelo) {
    auto j =
        nlohmann::ordered_json::parse(tijelo.constData(), tijelo.constData() + tijelo.size(), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    return j;
}

// A string comes back without quotes, another type as its JSON text, so 12 gives "12". A missing
// member or a value that is not an object gives empty text.
QString tekstClana(const nlohmann::ordered_json& j, const char* kljuc) {
    if (!j.is_object() || !j.contains(kljuc))
        return {};
    const auto& v = j[kljuc];
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
}

// A network error carries its own message; for other exceptions what() is read as UTF-8.
QString porukaIznimkeRacuna(const std::exception& e) {
    if (const auto* n = dynamic_cast<const netio::ENetError*>(&e))
        return n->message();
    return QString::fromUtf8(e.what());
}

const QString kNeuspjehKljuca = QStringLiteral("Nesupješan dohvat api ključa: \r\n\r\n");

} // namespace

// One instance, created at first use and shared by reference. Both members are empty until they
// are loaded or set.
PostavkeEPoslovanja& postavkeEPoslovanja() {
    static PostavkeEPoslovanja p;
    return p;
}

// Overwrites both members at each call, including values set by hand.
void UcitajPostavkeEPoslovanja() {
    postavkeEPoslovanja().root =
        shell::citajPostavku(QStringLiteral("eRacun/ePoslovanjeRoot")).toString().trimmed();
    postavkeEPoslovanja().integratorskiKljuc =
        shell::citajLozinku(QStringLiteral("eRacun/ePoslovanjeIntegratorKljuc"));
}

// Needs an answer without error, a JSON body and the exact status "OK". It shows no message, so it
// can serve as a silent test before other work.
bool ProvjeriDostupnostPosrednika() {
    try {
        auto c = klijentRacuna();
        c->setHeader("Authorization", postavkeEPoslovanja().integratorskiKljuc.toUtf8());
        const auto r = c->Get(adresaRacuna(postavkeEPoslovanja().root, QStringLiteral("api/v2/ping")));
        const auto j = jsonTijela(r.body);
        return !r.isError() && j && tekstClana(*j, "status") == QLatin1String("OK");
    } catch (const std::exception&) {
        return false;
    }
}

// False covers both a company that is not published and a check that could not be completed.
bool ProvjeriObjavuNaAMS(const QString& oib) {
    try {
        auto c = klijentRacuna();
        c->setHeader("Authorization", postavkeEPoslovanja().integratorskiKljuc.toUtf8());
        nlohmann::ordered_json tijelo{{"schema", "9934"}, {"identifier", oib.toStdString()}};
        const auto r = c->Post(adresaRacuna(postavkeEPoslovanja().root, QStringLiteral("api/v2/ams/check")),
                               QByteArray::fromStdString(tijelo.dump()));
        // Taken before the general error test because the body of a 400 is shown to the user;
        // other error statuses end silently.
        if (r.status == 400) {
            framework::ShowMessage(kNeuspjehKljuca + QString::fromUtf8(r.body));
            return false;
        }
        if (r.isError())
            return false;
        const auto j = jsonTijela(r.body);
        // The tests run from left to right, so get<bool> is reached only for a Boolean member; a
        // missing or null one counts as not published.
        return j && j->is_object() && j->contains("publishedOnAms") && (*j)["publishedOnAms"].is_boolean() &&
               (*j)["publishedOnAms"].get<bool>();
    } catch (const std::exception& e) {
        framework::ShowMessage(kNeuspjehKljuca + porukaIznimkeRacuna(e));
        return false;
    }
}

// Empty text means the request failed; after a 400 or an exception the user has already seen why.
QString DohvatiPoslovneJedinicePartnera(const QString& root, const QString& oibPartnera) {
    const QString prefiks = QStringLiteral("Nesupješan dohvat poslovnih jedinica: \r\n\r\n");
    try {
        auto c = klijentRacuna();
        c->setHeader("Authorization", postavkeEPoslovanja().integratorskiKljuc.toUtf8());
        // Encoding the number keeps a slash or question mark in it from changing the path.
        const auto r = c->Get(adresaRacuna(root, QStringLiteral("api/v2/businessunits/")) +
                              QString::fromLatin1(QUrl::toPercentEncoding(oibPartnera.trimmed())));
        if (r.status == 400) {
            framework::ShowMessage(prefiks + QString::fromUtf8(r.body));
            return {};
        }
        if (r.isError())
            return {};
        const auto j = jsonTijela(r.body);
        // An empty list and an answer that is not a list give the same text, and the clipboard
        // keeps its content.
        if (!j || !j->is_array() || j->empty())
            return QStringLiteral("Ne postoje registrirane poslovne jedinice za poslovnog partnera");
        QString poruka = QStringLiteral("U međuspremnik su vam kopirane oznake poslovnih jedinica.\r\n\r\n");
        QString medjuspremnik;
        for (const auto& e : *j) {
            // Name "Skladište" with code "01" gives "Skladište: 01". The message puts a blank line
            // between units, the clipboard one unit on each line.
            const QString jedinica = tekstClana(e, "name") + QStringLiteral(": ") + tekstClana(e, "code");
            poruka += jedinica + QStringLiteral("\r\n\r\n");
            medjuspremnik += jedinica + QStringLiteral("\r\n");
        }
        if (auto* cb = QGuiApplication::clipboard())
            cb->setText(medjuspremnik);
        return poruka;
    } catch (const std::exception& e) {
        framework::ShowMessage(prefiks + porukaIznimkeRacuna(e));
        return {};
    }
}

// The credentials travel in the body, so no Authorization header is set. A 400 or an exception is
// shown here; callers only need to test for an empty key.
QString DohvatiApiKljucPosrednika(const nlohmann::ordered_json& tijelo, const QString& root) {
    try {
        auto c = klijentRacuna();
        const auto r = c->Post(adresaRacuna(root, QStringLiteral("api/v2/account/apikey")),
                               QByteArray::fromStdString(tijelo.dump()));
        if (r.status == 400) {
            framework::ShowMessage(kNeuspjehKljuca + QString::fromUtf8(r.body));
            return {};
        }
        if (r.isError())
            return {};
        const auto j = jsonTijela(r.body);
        return j ? tekstClana(*j, "apiKey") : QString();
    } catch (const std::exception& e) {
        framework::ShowMessage(kNeuspjehKljuca + porukaIznimkeRacuna(e));
        return {};
    }
}

std::optional<nlohmann::ordered_json> DohvatiF2PostavkePosrednika(const QString& root,
                                                                  const QString& apiKljuc) {
    try {
        auto c = klijentRacuna();
        c->setHeader("Authorization", apiKljuc.trimmed().toUtf8());
        const auto r = c->Get(adresaRacuna(root, QStringLiteral("api/v2/account/f2settings")));
        // A 400 is let through so that its error body reaches the caller, who tells a refused key
        // by it.
        if (r.isError() && r.status != 400)
            return std::nullopt;
        return jsonTijela(r.body);
    } catch (const std::exception& e) {
        // The exception text is tried as JSON: an error object in it is returned like a 400 body,
        // while ordinary text does not parse and gives nullopt.
        return jsonTijela(porukaIznimkeRacuna(e).toUtf8());
    }
}

} // namespace einvoice::razmjena
