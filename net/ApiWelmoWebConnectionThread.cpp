#include "net/ApiWelmoWebConnectionThread.h"
#include "net/CekanjePoziva.h"

#include "net/HttpCustom.h"
#include "platform/ado/TADOQuery.h"
#include "shell/SettingsPassword.h"

#include <QRegularExpression>
#include <stdexcept>

namespace net {

namespace webapi_detail {

// An unset service of the start-up: never turned into an empty answer.
class EUslugaNijePostavljena : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class F> const F& uslugaWebApi(const F& f, const char* ime) {
    if (!f)
        throw EUslugaNijePostavljena(std::string("WebApiServisi::") + ime + " is not set");
    return f;
}

#define USLUGA(ime) uslugaWebApi(webApiServisi().ime, #ime)

// Operations that turn every failure into no object.
bool cuvanaOperacija(const QString& op) {
    return op == "kpd2025" || op == "kpdsektori2025" || op == "getJM" || op == "register_eracuni" ||
           op == "send_welmonotif";
}

const QStringList& poznateOperacije() {
    static const QStringList ops = {"check_connection",
                                    "welmoversion",
                                    "errornadogradnjawelmoa",
                                    "updatenadogradnjawelmoa",
                                    "errorbackupwelmoa",
                                    "nefiskaliziraniracuni",
                                    "checkwelmoposlovnisubjektidatabases",
                                    "checkwelmoposlovnejedinice",
                                    "checkwelmoposlovnisubjektisoftware",
                                    "getorders",
                                    "setorders_narudzbapreuzeta",
                                    "welmokwpublicconnection",
                                    "getkwwelmokwpublicconnection",
                                    "welmoobavjesti",
                                    "welmoupiti",
                                    "kpd2025",
                                    "kpdsektori2025",
                                    "register_eracuni",
                                    "getJM",
                                    "send_welmonotif"};
    return ops;
}

// Delphi's StrToBoolDef: "true"/"false" in any case, or a number (0 is false).
bool tekstUBool(const QString& t, bool zadano) {
    const QString s = t.trimmed();
    if (s.compare("true", Qt::CaseInsensitive) == 0)
        return true;
    if (s.compare("false", Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v != 0 : zadano;
}

QString mjesecPrviWebApi(const QDateTime& t) {
    return t.toString(QStringLiteral("MM.dd.yyyy. HH:mm:ss"));
}

QString danPrviWebApi(const QDateTime& t) {
    return t.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"));
}

std::string js(const QString& t) {
    return t.toStdString();
}

// State of one call.
struct WebApiPoziv {
    QString operacija;
    TParametriWebApi p;
    TCustomIdHTTP http;
    QString baza; // root + "welmoapi/"
    QString korisnik;
    QString lozinka;

    // One request; the trimmed answer text. Error status 400-505: empty (variant A) or
    // the error body (variant B). Transport failures raise.
    QByteArray posalji(const QString& ime, bool post, const JsonObjekt* tijelo, bool varijantaB = false) {
        http.ReadTimeout = webApiServisi().ReadTimeoutMs;
        const QString url = baza + ime;
        const TCekanjePoziva cekanje(http, QStringLiteral("WELMO web servis: ") + ime);
        const netio::HttpResponse r =
            post ? http.Post(url, tijelo ? QByteArray::fromStdString(tijelo->dump()) : QByteArray(""))
                 : http.Get(url);
        if (r.status >= 400 && r.status <= 505)
            return varijantaB ? r.body.trimmed() : QByteArray();
        return r.body.trimmed();
    }

    QString par(const QString& k) const { return p.value(k); }
};

// Parses an answer: none for empty or invalid JSON; a failure for JSON that is not an object.
std::optional<JsonObjekt> rasclaniWebApi(const QByteArray& odgovor) {
    if (odgovor.isEmpty())
        return std::nullopt;
    JsonObjekt j =
        JsonObjekt::parse(odgovor.constData(), odgovor.constData() + odgovor.size(), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    if (!j.is_object())
        throw std::runtime_error("the answer is not a JSON object");
    return j;
}

JsonObjekt blokObavijesti(const WebApiPoziv& c) {
    JsonObjekt o = JsonObjekt::object();
    o["PorezniBroj"] = js(USLUGA(PorezniBroj)());
    o["dbServer"] = js(USLUGA(DbServer)());
    o["dbName"] = js(USLUGA(DbName)());
    o["NazivRacunala"] = js(USLUGA(NazivRacunala)());
    o["Datum"] = js(mjesecPrviWebApi(QDateTime::currentDateTime()));
    return o;
}

void dodajClanove(JsonObjekt& u, const JsonObjekt& iz) {
    for (auto it = iz.begin(); it != iz.end(); ++it)
        u[it.key()] = it.value();
}

JsonObjekt izvjestajGreske(const WebApiPoziv& c) {
    JsonObjekt o = JsonObjekt::object();
    o["PorezniBroj"] = js(USLUGA(PorezniBroj)());
    o["dbServer"] = js(USLUGA(DbServer)());
    o["dbName"] = js(USLUGA(DbName)());
    o["DatumVrijemeGreske"] = js(mjesecPrviWebApi(QDateTime::currentDateTime()));
    if (c.p.contains("L_CodeGreske"))
        o["CodeGreske"] = js(c.par("L_CodeGreske"));
    if (c.p.contains("L_OpisGreske"))
        o["OpisGreske"] = js(c.par("L_OpisGreske"));
    return o;
}

// Raw JSON text inserted as it stands (an invalid text fails the call).
JsonObjekt sirovJson(const QString& tekst) {
    const QByteArray b = tekst.toUtf8();
    return JsonObjekt::parse(b.constData(), b.constData() + b.size());
}

ado::TADOConnection& vezaWebApi() {
    return USLUGA(Veza)();
}

QString poljeJedinice(ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(ime).AsString();
}

// Day-first text of a date-time column, empty for NULL.
QString danPrviPolje(ado::TADOQuery& q, const char* ime) {
    const auto& f = q.FieldByName(ime);
    return f.IsNull() ? QString() : danPrviWebApi(f.AsDateTime());
}

// End of validity of a unit's fiscal certificate, day first; empty when unreadable.
QString certifikatVrijediDo(ado::TADOQuery& q) {
    QString mapa = poljeJedinice(q, "FisPutanjaCertifikat");
    if (!mapa.isEmpty() && !mapa.endsWith('/') && !mapa.endsWith('\\'))
        mapa += '/';
    const QString datoteka = mapa + poljeJedinice(q, "FisCertifikatFile");
    const QString pohranjena = poljeJedinice(q, "FisCertifikatPass");
    QString lozinka;
    if (q.FieldByName("FisNoviEncodeDecodePass").AsBoolean())
        lozinka = shell::otkrijLozinkuIzPostavki(pohranjena);
    else
        lozinka = USLUGA(KodirajLozinku)(pohranjena, poljeJedinice(q, "FiskalnaOznakaPJ"));
    QDate d;
    try {
        d = USLUGA(CertifikatVrijediDo)(datoteka, lozinka);
    } catch (const EUslugaNijePostavljena&) {
        throw;
    } catch (const std::exception&) {
        d = {};
    }
    return d.isValid() ? danPrviWebApi(QDateTime(d, QTime(0, 0))) : QString();
}

const char* kJediniceSql = "SELECT pj.*, p.Broj AS PttBroj FROM FakturiranjePoslovneJedinice pj "
                           "LEFT JOIN Poste p ON p.ID = pj.PostaID";

void poslovneJedinice(WebApiPoziv& c) {
    ado::TADOConnection& conn = vezaWebApi();
    const QString server = USLUGA(DbServer)();
    const QString baza = USLUGA(DbName)();
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QString::fromLatin1(kJediniceSql) + " ORDER BY pj.Oznaka");
        q.Open();
        if (!q.Eof()) {
            JsonObjekt data = JsonObjekt::array();
            for (q.First(); !q.Eof(); q.Next()) {
                if (poljeJedinice(q, "FisCertifikatFile").trimmed().isEmpty())
                    continue;
                JsonObjekt e = JsonObjekt::object();
                e["dbServer"] = js(server);
                e["dbName"] = js(baza);
                e["RadnaOrganizacijaServerID"] = js(poljeJedinice(q, "RadnaOrganizacijaID"));
                e["PoslovnaJedinicaServerID"] = js(poljeJedinice(q, "ID"));
                const auto& dws = q.FieldByName("DatumWebService");
                e["DatumWebServiceUpdate"] =
                    js(dws.IsNull() ? QString() : mjesecPrviWebApi(dws.AsDateTime()));
                e["KeksPayCid"] = js(poljeJedinice(q, "KeksPayCid"));
                e["KeksPayTid"] = js(poljeJedinice(q, "KeksPayTid"));
                data.push_back(e);
            }
            JsonObjekt tijelo = {{"Data", data}};
            const auto odgovor = rasclaniWebApi(c.posalji("checkwelmoposlovnejedinice", true, &tijelo));
            QStringList ids;
            if (odgovor && odgovor->contains("document") && (*odgovor)["document"].is_array())
                for (const auto& id : (*odgovor)["document"])
                    if (id.is_string())
                        ids << QString::fromStdString(id.get<std::string>());
            if (!ids.isEmpty()) {
                // The listed IDs go in as parameter values, never as query text.
                QStringList mjesta;
                for (int i = 0; i < ids.size(); ++i)
                    mjesta << QStringLiteral("CAST(:id%1 AS uuid)").arg(i);
                ado::TADOQuery l;
                l.SetConnection(&conn);
                l.SQL.SetText(QString::fromLatin1(kJediniceSql) + " WHERE pj.ID IN (" + mjesta.join(", ") +
                              ") ORDER BY pj.Oznaka");
                bool valjano = true;
                for (int i = 0; i < ids.size(); ++i) {
                    const QString id = ids[i].trimmed().remove('{').remove('}');
                    if (!QRegularExpression("^[0-9A-Fa-f-]{36}$").match(id).hasMatch())
                        valjano = false;
                    l.Parameters.ParamByName(QStringLiteral("id%1").arg(i)).SetValue(id);
                }
                if (valjano) {
                    l.Open();
                    if (!l.Eof()) {
                        const QString oib = USLUGA(PorezniBroj)();
                        JsonObjekt data2 = JsonObjekt::array();
                        for (l.First(); !l.Eof(); l.Next()) {
                            if (poljeJedinice(l, "FisCertifikatFile").trimmed().isEmpty())
                                continue;
                            JsonObjekt e = JsonObjekt::object();
                            e["dbServer"] = js(server);
                            e["dbName"] = js(baza);
                            e["RadnaOrganizacijaServerID"] = js(poljeJedinice(l, "RadnaOrganizacijaID"));
                            e["PoslovnaJedinicaServerID"] = js(poljeJedinice(l, "ID"));
                            e["OIB"] = js('"' + oib + '"');
                            e["DatumWebServiceUpdate"] = js(danPrviPolje(l, "DatumWebService"));
                            for (const char* k :
                                 {"Naziv", "Oznaka", "UlicaIBroj", "PoCijeniSaPDVom", "PorezNaPotrosnju",
                                  "FiskalnaOznakaPJ", "FisAdresaUlica", "FisAdresaKucniBroj",
                                  "FisAdresaDodatakKucnomBroju", "FisAdresaBrojPoste", "FisAdresaNaselje",
                                  "FisAdresaOpcina"})
                                e[k] = js(poljeJedinice(l, k));
                            e["FisRadnoVrijeme"] = js(poljeJedinice(l, "FisRadnoVrijeme")
                                                          .replace("\r\n", " ")
                                                          .replace('\r', ' ')
                                                          .replace('\n', ' ')
                                                          .trimmed());
                            for (const char* k :
                                 {"FisOznakaZatvaranja", "FisOznakaSlijednosti", "FisCertifikatFile"})
                                e[k] = js(poljeJedinice(l, k));
                            e["PttBroj"] = js(poljeJedinice(l, "PttBroj"));
                            e["FisCertifikatVrijediDo"] = js(certifikatVrijediDo(l));
                            e["KeksPayCid"] = js(poljeJedinice(l, "KeksPayCid"));
                            e["KeksPayTid"] = js(poljeJedinice(l, "KeksPayTid"));
                            data2.push_back(e);
                        }
                        JsonObjekt tijelo2 = {{"Data", data2}};
                        if (!c.posalji("insertwelmoposlovnejedinice", true, &tijelo2).isEmpty()) {
                            try {
                                conn.Execute(
                                    "UPDATE FakturiranjePoslovneJedinice SET DatumWebService = getdate()");
                            } catch (const std::exception&) {
                            }
                        }
                    }
                }
            }
        }
    } catch (const EUslugaNijePostavljena&) {
        throw;
    } catch (const std::exception&) {
        // The certificate report below is sent whatever happened above.
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QString::fromLatin1(kJediniceSql) + " ORDER BY pj.Oznaka");
    q.Open();
    if (q.Eof())
        return;
    JsonObjekt data = JsonObjekt::array();
    for (q.First(); !q.Eof(); q.Next()) {
        JsonObjekt e = JsonObjekt::object();
        e["dbServer"] = js(server);
        e["dbName"] = js(baza);
        e["RadnaOrganizacijaServerID"] = js(poljeJedinice(q, "RadnaOrganizacijaID"));
        e["PoslovnaJedinicaServerID"] = js(poljeJedinice(q, "ID"));
        e["DatumWebServiceUpdate"] = js(danPrviPolje(q, "DatumWebService"));
        e["FisCertifikatVrijediDo"] = js(certifikatVrijediDo(q));
        data.push_back(e);
    }
    JsonObjekt tijelo = {{"Data", data}};
    c.posalji("checkcertvazidodatuma", true, &tijelo);
}

// The login before an online-order request; false when it failed.
bool prijavaWebApi(WebApiPoziv& c, QString& korisnik, QString& jedinica) {
    korisnik.clear();
    jedinica.clear();
    if (c.korisnik.isEmpty() || c.lozinka.isEmpty())
        return true;
    JsonObjekt tijelo = {{"user", {{"username", js(c.korisnik)}, {"password", js(c.lozinka)}}}};
    const auto odgovor = rasclaniWebApi(c.posalji("apilogin", true, &tijelo));
    QString greske;
    if (odgovor) {
        korisnik = JsonTekst(*odgovor, "username");
        jedinica = JsonTekst(*odgovor, "poslovnajedinica");
        greske = JsonTekst(*odgovor, "errors");
        // The token is held for this call only; no request of the service takes it.
        (void)JsonTekst(*odgovor, "token");
    }
    if (!greske.isEmpty()) {
        USLUGA(Poruka)(greske);
        return false;
    }
    return true;
}

std::optional<JsonObjekt> izvrsiWebApi(WebApiPoziv& c) {
    const QString& op = c.operacija;
    auto objekt = [&](const QByteArray& odgovor) { return rasclaniWebApi(odgovor); };
    if (op == "check_connection" || op == "welmoversion" || op == "kpd2025" || op == "kpdsektori2025")
        return objekt(c.posalji(op, false, nullptr));
    if (op == "getJM") {
        QByteArray odgovor = c.posalji(op, false, nullptr);
        if (odgovor.isEmpty())
            return std::nullopt;
        return objekt("{\"data\":" + odgovor + "}");
    }
    if (op == "errornadogradnjawelmoa" || op == "errorbackupwelmoa" || op == "nefiskaliziraniracuni") {
        const JsonObjekt t = izvjestajGreske(c);
        c.posalji(op, true, &t);
        return std::nullopt;
    }
    if (op == "updatenadogradnjawelmoa") {
        JsonObjekt t = JsonObjekt::object();
        t["PorezniBroj"] = js(USLUGA(PorezniBroj)());
        t["dbServerName"] = js(USLUGA(DbServer)());
        t["dbBaseName"] = js(USLUGA(DbName)());
        t["DatumNadogradnje"] = js(mjesecPrviWebApi(QDateTime::currentDateTime()));
        c.posalji(op, true, &t);
        return std::nullopt;
    }
    if (op == "checkwelmoposlovnisubjektidatabases") {
        ado::TADOQuery q;
        q.SetConnection(&vezaWebApi());
        q.SQL.SetText("SELECT * FROM RetciZaKorisnika(NULL::PostavkeOpce) LIMIT 1");
        q.Open();
        if (q.Eof())
            return std::nullopt;
        auto f = [&](const char* k) { return q.FindField(k) ? q.FieldByName(k).AsString() : QString(); };
        JsonObjekt t = JsonObjekt::object();
        t["PorezniBroj"] = js(USLUGA(PorezniBroj)());
        t["dbServerName"] = js(USLUGA(DbServer)());
        t["dbBaseName"] = js(USLUGA(DbName)());
        t["IPJavnaAdresa"] = js(USLUGA(JavnaIPAdresa)());
        t["VerzijaBaze"] = js(f("VerzijaBaze"));
        t["VerzijaWelmoa"] = js(f("VerzijaWelmoa"));
        t["VarzijaWelmoaRobno"] = js(f("ZadnjaVerzijaWelmoaRobno"));
        t["VerzijaWelmoaUgostiteljstvo"] = js(f("ZadnjaVerzijaWelmoaUgostiteljstvo"));
        t["VerzijaWelmoaKnjigovodstvo"] = js(f("ZadnjaVerzijaWelmoaKnjigovodstvo"));
        t["Neaktivno"] = "false";
        t["NadogradnjaNeuspjela"] = "false";
        t["Rezervirano"] = "false";
        c.posalji(op, true, &t);
        return std::nullopt;
    }
    if (op == "checkwelmoposlovnisubjektisoftware") {
        JsonObjekt t = JsonObjekt::object();
        t["PorezniBroj"] = js(USLUGA(PorezniBroj)());
        t["dbServerName"] = js(USLUGA(DbServer)());
        t["dbSoftwareName"] = "WELMO";
        t["VerzijaWelmoa"] = js(USLUGA(VerzijaPrograma)().trimmed());
        t["dbSoftwareBaza"] = js(USLUGA(DbName)());
        t["NazivRacunala"] = js(USLUGA(NazivRacunala)());
        t["ZadnjaKonekcija"] = js(mjesecPrviWebApi(QDateTime::currentDateTime()));
        c.posalji(op, true, &t);
        return std::nullopt;
    }
    if (op == "checkwelmoposlovnejedinice") {
        poslovneJedinice(c);
        return std::nullopt;
    }
    if (op == "getorders") {
        QString korisnik, jedinica;
        if (!prijavaWebApi(c, korisnik, jedinica) || korisnik.isEmpty() || jedinica.isEmpty())
            return std::nullopt;
        JsonObjekt t = JsonObjekt::object();
        t["username"] = js(korisnik);
        t["poslovnajedinica"] = js(jedinica);
        if (!c.par("startdate").isEmpty() && !c.par("enddate").isEmpty()) {
            t["startdate"] = js(c.par("startdate"));
            t["enddate"] = js(c.par("enddate"));
        }
        if (!c.par("narudzbaPreuzeta").isEmpty() && !c.par("narudzbaOdbijena").isEmpty()) {
            t["narudzbaPreuzeta"] = js(c.par("narudzbaPreuzeta"));
            t["narudzbaOdbijena"] = js(c.par("narudzbaOdbijena"));
        }
        if (!c.par("pozicija").isEmpty())
            t["tablenumber"] = js(c.par("pozicija"));
        return objekt(c.posalji(op, true, &t));
    }
    if (op == "setorders_narudzbapreuzeta") {
        JsonObjekt t = JsonObjekt::object();
        t["_id"] = js(c.par("_id"));
        t["narudzbaPreuzeta"] = js(c.p.value("narudzbaPreuzeta", "0"));
        t["narudzbaOdbijena"] = js(c.p.value("narudzbaOdbijena", "0"));
        t["vrijemeDostave"] = js(c.par("vrijemeDostave"));
        t["razlogOdbijanja"] = js(c.par("razlogOdbijanja"));
        return objekt(c.posalji(op, true, &t));
    }
    if (op == "welmokwpublicconnection") {
        const QString ip = USLUGA(JavnaIPAdresa)().trimmed();
        if (ip.isEmpty())
            return std::nullopt;
        JsonObjekt t = JsonObjekt::object();
        t["email"] = js(USLUGA(EmailJavneVeze)());
        t["updatedIPAdressAt"] = js(mjesecPrviWebApi(QDateTime::currentDateTime()));
        t["ipPublicConnection"] = js(ip);
        c.posalji(op, true, &t);
        return std::nullopt;
    }
    if (op == "getkwwelmokwpublicconnection") {
        JsonObjekt t = {{"email", js(c.par("Email").trimmed())}};
        return objekt(c.posalji(op, true, &t));
    }
    if (op == "welmoobavjesti") {
        if (!c.p.contains("Obavjest")) {
            c.posalji(op, true, nullptr);
            return std::nullopt;
        }
        JsonObjekt t = {{"Obavjest", js(c.par("Obavjest"))}};
        dodajClanove(t, blokObavijesti(c));
        c.posalji(op, true, &t);
        return std::nullopt;
    }
    if (op == "welmoupiti") {
        JsonObjekt t = JsonObjekt::object();
        if (c.p.contains("Upit"))
            t["Upit"] = js(c.par("Upit"));
        if (c.p.contains("NazivKorisnika"))
            t["NazivKorisnika"] = js(c.par("NazivKorisnika"));
        dodajClanove(t, blokObavijesti(c));
        c.posalji(op, true, &t);
        return std::nullopt;
    }
    if (op == "register_eracuni") {
        JsonObjekt t = JsonObjekt::object();
        if (c.p.contains("data"))
            t["data"] = js(c.par("data").remove('\r').remove('\n'));
        if (c.p.contains("x-timestamp"))
            t["x-timestamp"] = js(c.par("x-timestamp"));
        if (c.p.contains("x-oib"))
            t["x-oib"] = js(c.par("x-oib"));
        t["korisnik_data"] = sirovJson(c.par("korisnik_data"));
        return objekt(c.posalji(op, true, &t, true));
    }
    if (op == "send_welmonotif") {
        JsonObjekt t = {{"data", sirovJson(c.par("data"))}};
        dodajClanove(t, blokObavijesti(c));
        return objekt(c.posalji(op, true, &t, true));
    }
    return std::nullopt;
}

} // namespace webapi_detail

using namespace webapi_detail;

WebApiServisi& webApiServisi() {
    static WebApiServisi s;
    return s;
}

QString JsonTekst(const JsonObjekt& o, const char* clan) {
    if (!o.is_object() || !o.contains(clan))
        return {};
    const auto& v = o[clan];
    if (v.is_string())
        return QString::fromStdString(v.get<std::string>());
    if (v.is_number_integer())
        return QString::number(v.get<long long>());
    if (v.is_number())
        return QString::number(v.get<double>());
    return {};
}

std::optional<JsonObjekt> PozoviWebApi(const QString& Operacija, const QString& Metoda,
                                       const TParametriWebApi* Parametri) {
    (void)Metoda; // each operation has its own method
    const JsonObjekt prazan = JsonObjekt::object();
    if (!USLUGA(ServisUkljucen)())
        return prazan;
    WebApiPoziv c;
    c.operacija = Operacija;
    if (Parametri)
        c.p = *Parametri;

    if (tekstUBool(c.par("UcitajIzIniPostavki"), false)) {
        QString root = USLUGA(IniRootUrl)();
        if (!root.endsWith('/'))
            root += '/';
        c.baza = root + "welmoapi/";
    } else {
        try {
            ado::TADOQuery q;
            q.SetConnection(&vezaWebApi());
            q.SQL.SetText(
                "SELECT ApiRootURL, ApiKorisnickoIme, ApiLozinka FROM PostavkeAPI WHERE Naziv = :Naziv");
            q.Parameters.ParamByName("Naziv").SetValue(QStringLiteral("welmoapi"));
            q.Open();
            if (q.Eof())
                return prazan;
            const QString root = q.FieldByName("ApiRootURL").AsString().trimmed();
            c.baza = root + (root.endsWith('/') ? "welmoapi/" : "/welmoapi/");
            c.korisnik = q.FieldByName("ApiKorisnickoIme").AsString().trimmed();
            c.lozinka = shell::otkrijLozinkuIzPostavki(q.FieldByName("ApiLozinka").AsString().trimmed());
        } catch (const EUslugaNijePostavljena&) {
            throw;
        } catch (const std::exception&) {
            return prazan;
        }
    }

    c.http.AllowCookies = false;
    c.http.ReadTimeout = 15000;
    c.http.HandleRedirects = true;
    c.http.ContentType = "application/json";
    c.http.AcceptCharset = "utf-8";
    c.http.Accept = "application/json";

    if (!poznateOperacije().contains(Operacija))
        return std::nullopt;
    try {
        return izvrsiWebApi(c);
    } catch (const EUslugaNijePostavljena&) {
        throw;
    } catch (...) {
        if (cuvanaOperacija(Operacija))
            return std::nullopt;
        return prazan;
    }
}

bool ProvjeriNaziveRobeUStavkama() {
    ado::TADOConnection& conn = vezaWebApi();
    QString obavijest;
    bool nadeno = false;
    const std::pair<const char*, const char*> tablice[] = {
        {"FakturiranjeStavke", "Pronađeno je FakturiranjeStavke.RobaNaziv koji je NULL."},
        {"POSBlagajnaStavke", "Pronađeno je POSBlagajnaStavke.RobaNaziv koji je NULL."}};
    for (const auto& [tablica, tekst] : tablice) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.CommandTimeout = 300;
        q.SQL.SetText(
            QStringLiteral("SELECT ID, RobaID FROM %1 WHERE RobaNaziv IS NULL LIMIT 50").arg(tablica));
        q.Open();
        if (q.Eof())
            continue;
        nadeno = true;
        obavijest += QString::fromUtf8(tekst) + "[";
        for (q.First(); !q.Eof(); q.Next())
            obavijest += q.FieldByName("ID").AsString() + ";";
        obavijest += "]";
        try {
            conn.Execute(QStringLiteral("UPDATE %1 SET RobaNaziv = r.Naziv FROM FakturiranjeRoba r "
                                        "WHERE %1.RobaID = r.ID AND %1.RobaNaziv IS NULL")
                             .arg(tablica));
        } catch (const std::exception&) {
        }
    }
    if (!obavijest.isEmpty()) {
        TParametriWebApi p;
        p["Obavjest"] = obavijest.trimmed();
        PozoviWebApi("welmoobavjesti", "POST", &p);
    }
    return nadeno;
}

} // namespace net
