/*
 * Sorts e-invoice intermediaries by their root URL and builds the JSON bodies for the API key and
 * the registration. VrstaPosrednika gives the kind, and RegistracijaERacuna lets that kind decide
 * which account keys get values, unscrambling the stored secrets only at that point. The host
 * setting feeds both the sorting and the SQL list, so it has to be assigned before either is used.
 */
#include "masterdata/ERacunRadneOrganizacije.h"

#include "shell/SettingsPassword.h"

#include <QRegularExpression>
#include <QUrl>

namespace masterdata {

QString HostVlastitogERacunServisa;

QString SakrijTajnu(const QString& jasno) {
    return shell::sakrijLozinkuZaPostavke(jasno);
}

QString OtkrijTajnu(const QString& pohranjeno) {
    return shell::otkrijLozinkuIzPostavki(pohranjeno);
}

namespace {

bool vlastitiServis(const QString& url) {
    // fromUserInput supplies a missing scheme: in "localhost:4000/api" a plain QUrl would take
    // "localhost" for the scheme and leave the host empty.
    const QUrl u = QUrl::fromUserInput(url);
    const QString host = u.host().toLower();
    if (!HostVlastitogERacunServisa.isEmpty() && host == HostVlastitogERacunServisa.toLower())
        return true;
    const bool lokalni = host == "localhost" || host == "127.0.0.1" || host == "::1";
    return lokalni && u.port() == 4000;
}

} // namespace

QString VrstaPosrednika(const QString& apiRootUrl) {
    const QString url = apiRootUrl.toLower();
    if (url.trimmed().isEmpty())
        return {};
    if (vlastitiServis(url))
        return QStringLiteral("Dravik");
    if (url.contains("eposlovanje"))
        return QStringLiteral("ePoslovanje");
    if (url.contains("eracun"))
        return QStringLiteral("Moj-eRačun");
    return {};
}

QString SqlPosrednika() {
    // The product's own host and the local port are matched in code; the list offers
    // every row whose URL names an intermediary or a local service on port 4000.
    QString sql = "SELECT ID, Naziv, ApiRootURL FROM PostavkeAPI WHERE ApiRootURL LIKE '%eracun%' OR "
                  "ApiRootURL LIKE '%eposlovanje%' OR ApiRootURL LIKE '%localhost:4000%' OR "
                  "ApiRootURL LIKE '%127.0.0.1:4000%'";
    if (!HostVlastitogERacunServisa.isEmpty()) {
        QString h = HostVlastitogERacunServisa;
        // The host is spliced into an SQL literal, so quotes and other characters foreign to a
        // host name are dropped first.
        h.remove(QRegularExpression("[^A-Za-z0-9.-]"));
        sql += " OR ApiRootURL LIKE '%" + h + "%'";
    }
    return sql + " ORDER BY Naziv";
}

QString NedostajeZaApiKljuc(const QString& korisnik, const QString& lozinka) {
    QString s;
    if (korisnik.trimmed().isEmpty())
        s += "Nedostaje korisničko ime\r\n";
    if (lozinka.trimmed().isEmpty())
        s += "Nedostaje lozinka\r\n";
    return s;
}

nlohmann::ordered_json ZahtjevApiKljuca(const QString& korisnik, const QString& lozinka, const QString& oib) {
    return {{"username", korisnik.toStdString()},
            {"password", lozinka.toStdString()},
            {"softwareId", "Welmo-001"},
            {"vatId", oib.toStdString()}};
}

// All eight keys are present whatever the kind; those that do not apply stay null, and an unknown
// kind leaves the whole account null. The result carries the secrets in clear.
nlohmann::ordered_json RegistracijaERacuna(const RedakERacuna& r) {
    nlohmann::ordered_json j = {
        {"username", nullptr},           {"password", nullptr},        {"oib", r.PorezniBroj.toStdString()},
        {"oib_knjigovodstva", nullptr},  {"posrednik", nullptr},       {"posrednik_username", nullptr},
        {"posrednik_password", nullptr}, {"posrednik_apikey", nullptr}};
    const QString knjig = r.MaticniBrojKnjigovodstvenogServisa.trimmed();
    // An entity with no bookkeeping service sends its own OIB in both places.
    j["oib_knjigovodstva"] = (knjig.isEmpty() ? r.PorezniBroj : knjig).toStdString();
    const QString vrsta = VrstaPosrednika(r.ApiRootURL);
    if (vrsta == "Dravik") {
        j["username"] = r.Korisnik.toStdString();
        j["password"] = OtkrijTajnu(r.LozinkaPohranjena).toStdString();
    } else if (!vrsta.isEmpty()) {
        j["posrednik"] = vrsta.toStdString();
        j["posrednik_username"] = r.Korisnik.toStdString();
        j["posrednik_password"] = OtkrijTajnu(r.LozinkaPohranjena).toStdString();
        j["posrednik_apikey"] = OtkrijTajnu(r.ApiKeyPohranjen).toStdString();
    }
    return j;
}

} // namespace masterdata
