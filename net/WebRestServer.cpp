/*
 * Answers HTTPS requests of outside applications with JSON, through one TLS server and one
 * listening thread per bound port. GET and POST meet in ObradiNaredbu, which calls izvrsiZahtjev
 * for the login or the token check and the routes, then derives the HTTP status from the finished
 * text. Settings are read once, at construction, while the signing key is made anew by a start
 * that finds its certificate files. Request threads share both through copies taken under the
 * mutex, so neither the database nor the token work runs while it is held.
 */
#include "net/WebRestServer.h"

#include "net/OgranicenoSlusanje.h"
#include "net/PoolVeza.h"
#include "net/PrigusivacPrijava.h"
#include "net/WebRestRute.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/SettingsPassword.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <httplib.h>
#include <mutex>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <thread>
#include <unordered_map>
#include <vector>

namespace net {

namespace {

using rest::Json;

// A connection above the cap (net::VezaPrekoGranice on its thread) is closed by the TLS layer
// at the start of its handshake, before a byte is waited for.
void naPocetkuRukovanja(const SSL* ssl, int gdje, int) {
    // `gdje` is a set of bits, so the start of the handshake is tested with a mask and not by
    // equality. The socket is only shut down, not closed: the descriptor still belongs to the HTTP
    // library, which closes it itself.
    if ((gdje & SSL_CB_HANDSHAKE_START) && VezaPrekoGranice()) {
        const int fd = SSL_get_fd(ssl);
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
}

// Compared with the serialized answer byte for byte, so the member order and the lack of spaces
// must stay as dump() writes them. The first is a refused login, the second a refused token.
const char* const kZabranjeno1 = R"({"user":{"code":"403"}})";
const char* const kZabranjeno2 = R"({"code":"403"})";

const char* const kPrigusena = R"({"user":{"code":"429"}})";

// DajStatusOdgovora: 400 for an empty text, 403 for the two refusals, 429 for a login of a
// throttled address or name, else 200.
int DajStatusOdgovora(const std::string& tekst) {
    if (tekst.empty())
        return 400;
    if (tekst == kZabranjeno1 || tekst == kZabranjeno2)
        return 403;
    if (tekst == kPrigusena)
        return 429;
    return 200;
}

} // namespace

// State shared by the owner's thread and the request threads. Handlers copy what they need under
// `m` and release it before any longer work.
struct TWebServer::Impl {
    Opcije o;
    PoolVeza pool;
    mutable std::mutex m;
    // Runs parallel to `dretve`: each bound port adds one server here and one thread there, and
    // the thread holds a bare pointer to its server.
    std::vector<std::unique_ptr<httplib::SSLServer>> posluzitelji;
    std::vector<std::thread> dretve;
    QList<int> portovi;
    QString greska;
    TServerPostavkeRec postavke;
    // Shared ownership lets a request finish with the signer it copied even when a new start
    // replaces this one.
    std::shared_ptr<const TJwtSigner> potpisnik;
    std::atomic<bool> slusa{false};
    PrigusivacPrijava prigusivac;

    // `o` must stay declared before `pool`: members are initialized in the order of declaration,
    // and the pool is built from o.baza after `opc` has been moved away.
    explicit Impl(Opcije opc) : o(std::move(opc)), pool(o.baza) {}

    // Fills a local record and publishes it in one step at the end, so readers of `postavke` see
    // either the old settings or the complete new ones. Without a row the record stays empty, and
    // then no login can succeed.
    void ucitajPostavke() {
        VezaZahtjeva v(pool);
        const Json redovi = rest::RedoviKaoJson(
            *v.v,
            "SELECT ID, ApiKorisnickoIme, ApiLozinka, TrajniKolacici, ApiRootURL FROM PostavkeAPI WHERE "
            "Naziv = " +
                rtl::QuotedStr(u"webServer"));
        TServerPostavkeRec p;
        if (redovi.is_array() && !redovi.empty()) {
            const Json& r = redovi.front();
            p.ApiImeKorisnika = QString::fromStdString(r.value("ApiKorisnickoIme", ""));
            p.ApiLozinkaKorisnika =
                shell::otkrijLozinkuIzPostavki(QString::fromStdString(r.value("ApiLozinka", "")));
            // The column arrives as text: "True" becomes "true", anything else, an empty NULL
            // included, becomes "false".
            p.ApiTrajniKolacic = r.value("TrajniKolacici", "") == "True" ? "true" : "false";
            p.ApiRootURL = QString::fromStdString(r.value("ApiRootURL", ""));
        }
        std::lock_guard l(m);
        postavke = p;
    }

    // The root address is copied under the lock, then serves as script source, allowed origin and
    // referer. Browsers refuse a wildcard origin together with allowed credentials, so the origin
    // has to be a concrete one.
    void zajednickaZaglavlja(httplib::Response& res) const {
        std::string root;
        {
            std::lock_guard l(m);
            root = postavke.ApiRootURL.toStdString();
        }
        res.set_header("Content-Security-Policy", "script-src 'self' " + root);
        res.set_header("Access-Control-Allow-Origin", root);
        res.set_header("Access-Control-Allow-Methods", "GET, POST, OPTIONS, PUT, PATCH, DELETE");
        res.set_header("Access-Control-Allow-Headers",
                       "Content-Type,X-Amz-Date,Authorization,X-Api-Key,X-Amz-Security-Token");
        res.set_header("Access-Control-Allow-Credentials", "true");
        res.set_header("Referer", root);
        res.set_header("Connection", "keep-alive");
    }

    // Gives the value of the "user" member: null when the user, password or signer is missing, a
    // "code" object for a refusal, or "_id" and "token". The null case returns before the
    // throttle, so it counts no failure.
    Json prijaviKorisnika(const Json& tijelo, const std::string& klijent) {
        TServerPostavkeRec p;
        std::shared_ptr<const TJwtSigner> s;
        {
            std::lock_guard l(m);
            p = postavke;
            s = potpisnik;
        }
        if (p.ApiImeKorisnika.isEmpty() || p.ApiLozinkaKorisnika.isEmpty() || !s)
            return nullptr;
        const QString ime = rest::Tekst(tijelo, "email");
        // Counted by the address, and by the name only together with the address: nobody
        // elsewhere can lock the API user out by failing under his name.
        const std::vector<std::string> kljucevi{"adresa:" + klijent, "adresa+korisnik:" + klijent + "|" +
                                                                         ime.toLower().toStdString()};
        // For the client K and the name "Kasa" the keys are "adresa:K" and
        // "adresa+korisnik:K|kasa". Lower case serves the counting only; the comparison with the
        // settings below is case-sensitive. The check comes before the password is looked at, so a
        // throttled client is refused even with the right one.
        if (!prigusivac.dopusteno(kljucevi, o.neuspjelihPrijava,
                                  std::chrono::seconds(o.prozorPrijavaSekundi)))
            return Json{{"code", "429"}};
        if (p.ApiImeKorisnika == ime && p.ApiLozinkaKorisnika == rest::Tekst(tijelo, "password")) {
            prigusivac.uspjeh(kljucevi);
            Json u = Json::object();
            // A new random identifier for each login, in upper case and with the braces QUuid
            // writes; the token does not depend on it.
            u["_id"] = QUuid::createUuid().toString().toUpper().toStdString();
            u["token"] = s->Issue(p.ApiImeKorisnika).toStdString();
            return u;
        }
        prigusivac.neuspjeh(kljucevi);
        return Json{{"code", "403"}};
    }

    // Expects "Basic", a space and the token: "Basic abc" splits at index 5 and verifies "abc". An
    // empty header, a leading space or "basic" in lower case is refused before the signer is
    // asked.
    bool provjeriToken(const std::string& zaglavlje) const {
        const QString tekst = QString::fromStdString(zaglavlje);
        const int razmak = tekst.indexOf(' ');
        if (razmak < 0)
            return false;
        if (tekst.left(razmak).trimmed() != "Basic")
            return false;
        std::shared_ptr<const TJwtSigner> s;
        {
            std::lock_guard l(m);
            s = potpisnik;
        }
        // The signer is null until a start has created one, and then every token is refused.
        // Verify signals refusal by an empty text.
        return s && !s->Verify(tekst.mid(razmak + 1).trimmed()).isEmpty();
    }

    // IzvrsiZahtjev: the login, or the token check and then every route that matches.
    Json izvrsiZahtjev(const std::string& metoda, const std::string& putanja, const std::string& autorizacija,
                       const std::string& tijelo, const std::string& klijent) {
        Json odgovor = Json::object();
        // Has to precede the token check, since a client gets its token only here.
        if (metoda == "POST" && putanja == "/api/auth/login") {
            odgovor["user"] = prijaviKorisnika(rest::TijeloKaoObjekt(tijelo), klijent);
            return odgovor;
        }
        if (!provjeriToken(autorizacija)) {
            odgovor["code"] = "403";
            return odgovor;
        }
        // These two match anywhere in the path and for GET as well as POST, so a path holding both
        // parts runs both routes into the same answer, the search first.
        const bool imaPretragu = putanja.find("/Pretraga/") != std::string::npos;
        const bool imaPodatke = putanja.find("/podaci/") != std::string::npos;
        const bool zadaniFilter = metoda == "POST" && putanja == "/api/DefFilterReport";
        // Bodies are parsed before the database is touched, so a malformed one gets its
        // status without any data.
        Json parametri = Json::object();
        if (imaPretragu || imaPodatke || zadaniFilter)
            parametri = rest::TijeloKaoObjekt(tijelo);
        std::optional<VezaZahtjeva> v;
        // Takes a connection from the pool at the first route that asks and keeps it for the rest
        // of the request. The sample report asks for none and so needs no database.
        auto veza = [&]() -> ado::TADOConnection& {
            if (!v)
                v.emplace(pool);
            return *v->v;
        };
        try {
            if (metoda == "GET" && putanja == "/api/mainData/RadneOrganizacije")
                rest::DajRadneOrganizacije(veza(), odgovor);
            if (imaPretragu)
                rest::Pretrazi(veza(), putanja, parametri, odgovor);
            if (zadaniFilter)
                rest::DajZadaniFilter(veza(), parametri, odgovor);
            if (imaPodatke)
                rest::Podaci(veza(), putanja, parametri, odgovor);
            if (metoda == "POST" && putanja == "/api/JsonHtmlReportTest")
                rest::DajTestniHtmlIzvjestaj(odgovor);
        } catch (const rest::ENeispravanZahtjev&) {
            // Must be caught ahead of std::exception, its base class; otherwise a wrongly typed
            // parameter would be swallowed below and never reach ObradiNaredbu as a client error.
            throw;
        } catch (const std::exception&) {
            // A database error ends the routes quietly; the members added before it stay.
        }
        return odgovor;
    }

    // Stops all servers first, which makes their listen calls return, and only then joins. The
    // servers are destroyed last because the threads use them by bare pointer. With empty lists it
    // does nothing but reset the flag, so it may be called repeatedly; ports, settings and signer
    // are kept.
    void zaustavi() {
        for (auto& s : posluzitelji)
            s->stop();
        for (auto& t : dretve)
            if (t.joinable())
                t.join();
        dretve.clear();
        posluzitelji.clear();
        slusa = false;
    }
};

// A failed read of the settings ends construction without a start, leaving the reason in `greska`.
// The result of the start is not returned either: callers ask Slusa() and Greska().
TWebServer::TWebServer(Opcije opcije) : d(std::make_unique<Impl>(std::move(opcije))) {
    try {
        d->ucitajPostavke();
    } catch (const std::exception& e) {
        d->greska = QString::fromUtf8(e.what());
        return;
    }
    StartHttpServer();
}

TWebServer::~TWebServer() {
    // The handlers capture `this`, so their threads must have ended before the members go away.
    d->zaustavi();
}

TWebServer::Odgovor TWebServer::ObradiNaredbu(const std::string& metoda, const std::string& putanja,
                                              const std::string& autorizacija, const std::string& tijelo,
                                              const std::string& klijent) {
    Odgovor o;
    try {
        const Json dokument = d->izvrsiZahtjev(metoda, putanja, autorizacija, tijelo, klijent);
        // An empty object, as from a path no route matches, is sent as "null" and gets status 200.
        // dump() raises on text that is not valid UTF-8, which ends in the 503 branch.
        o.tijelo = dokument.empty() ? "null" : dokument.dump();
        o.status = DajStatusOdgovora(o.tijelo);
    } catch (const rest::ENeispravanZahtjev&) {
        // A body that is not the JSON object the route reads: no data, a client error.
        o.status = 400;
        o.tijelo.clear();
    } catch (const std::exception&) {
        // No database, or anything else unforeseen: the client learns nothing of it.
        o.status = 503;
        o.tijelo.clear();
    }
    return o;
}

// Returns true when at least one port listens, and at once if the server already runs. With 443
// taken and 8081 free it succeeds, Portovi() gives 8081 and Greska() names 443.
bool TWebServer::StartHttpServer() {
    if (d->slusa)
        return true;
    const QString mapa = QDir(d->o.certifikatiMapa).absolutePath() + '/';
    // OpenSSL opens the files by C strings, so the names are encoded the way the file system
    // expects; the arrays must live as long as the loop that uses constData().
    const QByteArray cert = QFile::encodeName(mapa + "ca.crt");
    const QByteArray key = QFile::encodeName(mapa + "ca.key");
    if (!QFileInfo::exists(mapa + "ca.crt") || !QFileInfo::exists(mapa + "ca.key")) {
        d->greska = "Nema certifikata ili ključa u " + mapa;
        return false;
    }
    {
        std::lock_guard l(d->m);
        d->potpisnik = std::make_shared<TJwtSigner>();
    }
    QList<int> vezani;
    QStringList nedostupni;
    for (int port : d->o.portovi) {
        auto s = std::make_unique<httplib::SSLServer>(cert.constData(), key.constData());
        if (!s->is_valid()) {
            d->greska = "Certifikat ili ključ u " + mapa + " nije ispravan";
            // The same pair serves every port, so a bad one ends the whole start, including ports
            // already listening from earlier rounds.
            d->zaustavi();
            return false;
        }
        SSL_CTX_set_min_proto_version(s->ssl_context(), TLS1_2_VERSION);
        SSL_CTX_set_info_callback(s->ssl_context(), naPocetkuRukovanja);
        net::PostaviSlusanje(*s,
                             {d->o.dretve, d->o.najviseVeza, d->o.rokMirovanja, d->o.rokCitanja, 1 << 20});
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            d->zajednickaZaglavlja(res);
            const Odgovor o = ObradiNaredbu(req.method, req.path, req.get_header_value("Authorization"),
                                            req.body, req.remote_addr);
            res.status = o.status;
            res.set_content(o.tijelo, "text/plain; charset=utf-8");
        };
        // Every other method gets the common headers only.
        auto ostale = [this](const httplib::Request&, httplib::Response& res) {
            d->zajednickaZaglavlja(res);
            res.status = 200;
        };
        // The patterns accept every path; the choice of route is made in izvrsiZahtjev alone.
        s->Get(".*", handler);
        s->Post(".*", handler);
        s->Options(".*", ostale);
        s->Put(".*", ostale);
        s->Patch(".*", ostale);
        s->Delete(".*", ostale);
        const std::string adresa = d->o.adresa.toStdString();
        int vezan = port;
        // Cleared for each port, so that EADDRINUSE left by an earlier one is not reported for
        // this one.
        errno = 0;
        // With port 0 the system picks the number and bind_to_any_port returns it, so Portovi()
        // shows the real port and not 0.
        if (port == 0)
            vezan = s->bind_to_any_port(adresa);
        else if (!s->bind_to_port(adresa, port))
            vezan = -1;
        net::ProsiriRedPrihvata(*s, vezan);
        // A port that cannot be had (in use, or below 1024 for an ordinary user) is left out;
        // the server listens on the others.
        if (vezan <= 0) {
            nedostupni << (errno == EADDRINUSE
                               ? QString("Port %1 nije dostupan: zauzet je (na njemu već sluša drugi program "
                                         "ili druga pokrenuta kopija Welma)")
                                     .arg(port)
                               : QString("Port %1 nije dostupan").arg(port));
            continue;
        }
        vezani << vezan;
        // Taken before the move below empties `s`. The vector moves only the owning pointers when
        // it grows, so the server's own address stays valid for the thread.
        httplib::SSLServer* p = s.get();
        d->posluzitelji.push_back(std::move(s));
        d->dretve.emplace_back([p] { p->listen_after_bind(); });
    }
    if (vezani.isEmpty()) {
        d->greska = nedostupni.join("; ");
        d->zaustavi();
        return false;
    }
    {
        std::lock_guard l(d->m);
        d->portovi = vezani;
        // Also clears the reason of an earlier failure when every port was bound, as joining an
        // empty list gives an empty text.
        d->greska = nedostupni.join("; ");
    }
    d->slusa = true;
    return true;
}

// The pool is emptied only after the listening threads have been joined, when no handler can still
// hold a connection. A later start uses the settings read at construction.
bool TWebServer::StopHttpServer() {
    d->zaustavi();
    d->pool.isprazni();
    return true;
}

bool TWebServer::Slusa() const {
    return d->slusa;
}

QList<int> TWebServer::Portovi() const {
    std::lock_guard l(d->m);
    return d->portovi;
}

QString TWebServer::Greska() const {
    std::lock_guard l(d->m);
    return d->greska;
}

TServerPostavkeRec TWebServer::Postavke() const {
    std::lock_guard l(d->m);
    return d->postavke;
}

// Null until a start has got past the check for the certificate files; stopping does not reset it.
std::shared_ptr<const TJwtSigner> TWebServer::Potpisnik() const {
    std::lock_guard l(d->m);
    return d->potpisnik;
}

} // namespace net
