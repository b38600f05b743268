/*
 * Runs the embedded HTTP listener that serves the waiters' devices and keeps its process-wide
 * state. A start creates the one Slusac, binds its port and runs the accept loop on a separate
 * thread. A GET or POST request then passes the connection limit, the throttle and the device and
 * waiter check before UsmjeriZahtjev lets the matching endpoints fill a JSON document. Three
 * mutexes guard the shared state: one for the listener pointer, one for the status text, log and
 * till data, one for the kept answers. When the first two are held together, gSlusacMutex is taken
 * first.
 */
#include "pos/konobari/POSHttpServer.h"

#include "net/OgranicenoSlusanje.h"
#include "net/PoolVeza.h"
#include "net/PrigusivacPrijava.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/konobari/RacuniKonobara.h"
#include "pos/konobari/SifarnikKonobara.h"
#include "pos/konobari/StoloviKonobara.h"
#include "pos/konobari/UredjajiKonobara.h"
#include "pos/konobari/ZahtjevKonobara.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <httplib.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace pos::konobari {

namespace {

using Krajnja = void (*)(ZahtjevKonobara&, Json&);

// One path and the function that answers it. The path is compared whole, so a trailing slash or
// another letter case matches nothing.
struct Ruta {
    const char* putanja;
    Krajnja krajnja;
};

// The first group answers GET, POST and HEAD; the second only POST. Tested in this order.
const Ruta kSveMetode[] = {
    {"/api/users", DodajKorisnike},
    {"/api/grupets", DodajGrupe},
    {"/api/artikliFull", DodajArtikleFull},
    {"/api/table", DodajStol},
    {"/api/openTables", DodajOtvoreneStolove},
    {"/api/initall", DodajInitAll},
    {"/api/alltables", DodajSveStolove},
    {"/api/allarticles", DodajArtikle},
    {"/api/allatributes", DodajAtribute},
};
const Ruta kSamoPost[] = {
    {"/api/sendtable", ZaprimiNarudzbu},
    {"/api/sendracun", ZaprimiNarudzbuRacuna},
    {"/api/sendpos_kartica", DodajKarticnuTransakciju},
    {"/api/izdajracun", IzdajRacun},
    {"/api/test_zak", ProvjeriZakljucak},
    {"/api/dodajtip", DodajNapojnicu},
    {"/api/ispisiracun", IspisiRacun},
    {"/api/getracuni", DodajRacune},
};

// UsmjeriZahtjev: every endpoint whose path equals the request's adds its members.
Json UsmjeriZahtjev(ZahtjevKonobara& z) {
    // An unknown path leaves this object empty, and ObradiZahtjev sends an empty object as "null".
    Json dokument = Json::object();
    for (const Ruta& r : kSveMetode)
        if (z.putanja == r.putanja)
            r.krajnja(z, dokument);
    // Endpoints that issue, charge or store something sit behind this test: a GET of
    // "/api/izdajracun" runs nothing and is answered with "null".
    if (z.metoda == "POST")
        for (const Ruta& r : kSamoPost)
            if (z.putanja == r.putanja)
                r.krajnja(z, dokument);
    return dokument;
}

// Answers of the catalogue paths kept for two seconds per path and business unit: devices poll
// them, and the same document is sent again without being built anew.
const char* const kPrirucnePutanje[] = {"/api/grupets", "/api/artikliFull", "/api/allarticles",
                                        "/api/allatributes"};

// The mutex guards the map, not the building of an answer: ObradiZahtjev lets go of it while an
// endpoint runs.
struct PrirucniOdgovori {
    std::mutex m;
    struct Tijelo {
        // Taken before the build starts, so the build time counts towards the age: an answer that
        // took 1.5 s to build is fresh for only another 0.5 s.
        std::chrono::steady_clock::time_point kada;
        std::string tekst;
        bool obnavlja = false; // one request builds it anew; the others send the one kept
    };
    // Keyed by path, '|' and business unit.
    std::map<std::string, Tijelo> tijela;
};

PrirucniOdgovori& prirucniOdgovori() {
    static PrirucniOdgovori p;
    return p;
}

// The catalogue cache is emptied while this mutex is still held, so IsprazniPrirucniSifarnik must
// not lead back to code that locks it; std::mutex is not recursive.
void isprazniPrirucne() {
    std::lock_guard l(prirucniOdgovori().m);
    prirucniOdgovori().tijela.clear();
    IsprazniPrirucniSifarnik();
}

// The error log is kept to its last part.
constexpr qsizetype kNajduziDnevnik = 64 * 1024;

// All fields are read and written under m, and the accessors hand out copies, so no caller keeps a
// reference into it.
struct Stanje {
    std::mutex m;
    QString poruka;
    QString greske;
    // An index into greske. Whoever shortens the log must move it back by the same amount, as
    // ZapisiGreskuPOSHttpServera does.
    qsizetype prikazanoDo = 0; // the log up to here has been shown to the cashier
    TPodaciPOSBlagajne blagajna;
};

Stanje& stanje() {
    static Stanje s;
    return s;
}

// The entries not shown yet, from now on counted as shown.
QString noveGreske() {
    // The tail is copied and the mark moved under one lock; otherwise two requests ending together
    // could both show the same entry.
    std::lock_guard l(stanje().m);
    Stanje& s = stanje();
    const QString nove = s.greske.mid(s.prikazanoDo);
    s.prikazanoDo = s.greske.size();
    return nove;
}

// The listener with its pool, throttle and thread; kept until the program ends.
struct Slusac {
    OpcijeKonobara o;
    std::unique_ptr<net::PoolVeza> pool;
    net::PrigusivacPrijava prigusivac;
    // Plain HTTP, or HTTPS with the REST server's certificate (the settings' choice).
    std::unique_ptr<httplib::Server> server;
    // Runs the accept loop, which uses server and, through the handlers, pool and prigusivac. It
    // must be joined before any of them is destroyed.
    std::thread dretva;
    std::atomic<bool> aktivan{false};
    int port = 0;

    explicit Slusac(OpcijeKonobara opcije) : o(std::move(opcije)) {}
    // Destroying a std::thread that is still joinable ends the program, so the destructor has to
    // go through zaustavi.
    ~Slusac() { zaustavi(); }

    // The stop comes first because it is what makes the accept loop return; joining first would
    // wait forever. A second call finds nothing to join and does no harm.
    void zaustavi() {
        if (server)
            server->stop();
        if (dretva.joinable())
            dretva.join();
        aktivan = false;
    }

    // A waiter known by the identifier: the rule of "/api/users".
    bool poznatDjelatnik(ado::TADOConnection& v, const std::string& identifikator) {
        // An empty or overlong identifier is refused without a query: 100 bytes pass, 101 do not.
        if (identifikator.empty() || identifikator.size() > 100)
            return false;
        return v.ExecuteScalar(UpitBrojaDjelatnika(QString::fromStdString(identifikator))).toInt() > 0;
    }

    // ObradiZahtjev: one request on the listener's thread.
    void ObradiZahtjev(const httplib::Request& req, httplib::Response& res) {
        // Set ahead of the early returns, so the 503, 429 and 401 answers carry it too.
        res.set_header("Access-Control-Allow-Origin", "*");
        if (net::VezaPrekoGranice()) {
            res.status = 503;
            res.set_header("Connection", "close");
            return;
        }
        const std::vector<std::string> kljucevi{"adresa:" + req.remote_addr};
        // Tested before any connection is taken from the pool, so a throttled address costs no
        // database work.
        if (!prigusivac.dopusteno(kljucevi, o.neuspjelihPrijava,
                                  std::chrono::seconds(o.prozorPrijavaSekundi))) {
            res.status = 429;
            return;
        }
        std::optional<net::VezaZahtjeva> v;
        // The first call takes a connection from the pool and later calls return the same one, so
        // the whole request works on a single connection. The lambda refers to local variables and
        // must not be kept beyond this request.
        const auto veza = [&]() -> ado::TADOConnection& {
            if (!v)
                v.emplace(*pool);
            return *v->v;
        };
        const std::string autorizacija = req.get_header_value("Authorization");
        const std::string nositelj = "Bearer ";
        std::string tajna;
        // Without this exact prefix tajna stays empty, and the lookup below decides on that.
        if (autorizacija.compare(0, nositelj.size(), nositelj) == 0)
            tajna = autorizacija.substr(nositelj.size());
        const std::string konobar = req.get_header_value("X-Konobar");
        // One copy serves both the check and the endpoint, so a till changed by the sale screen
        // meanwhile cannot split the request between two tills.
        const TPodaciPOSBlagajne blagajna = PodaciPOSBlagajne();
        std::optional<UredjajKonobara> uredjaj;
        try {
            // A paired, active device of this till; and, but for the sign-in check, a waiter
            // the till serves.
            uredjaj = UredjajPoTajni(veza(), QString::fromStdString(tajna));
            // The order matters: the device must exist before it is dereferenced, and the waiter
            // is queried last. Each reason for refusal counts as a failure and gives the same bare
            // 401, so the caller does not learn which part was wrong.
            if (!uredjaj ||
                !UredjajBlagajne(*uredjaj, blagajna.RadnaOrganizacijaID, blagajna.PoslovnaJedinicaID,
                                 blagajna.PosBlagajnaBlagajnaID) ||
                (req.path != "/api/users" && !poznatDjelatnik(veza(), konobar))) {
                prigusivac.neuspjeh(kljucevi);
                res.status = 401;
                return;
            }
        } catch (const std::exception&) {
            // A database failure says nothing about the caller, so it is not counted against the
            // address.
            res.status = 503;
            return;
        }
        ZahtjevKonobara z;
        z.metoda = req.method;
        z.putanja = req.path;
        for (const auto& p : req.params)
            z.parametri.insert(p);
        // A form body has become parameters; it reaches no endpoint as a body.
        if (req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) != 0)
            z.tijelo = req.body;
        z.blagajna = blagajna;
        z.uredjaj = *uredjaj;
        // On the sign-in check the header was not verified, so the endpoint gets no waiter from
        // it.
        z.konobar = req.path == "/api/users" ? QString() : QString::fromStdString(konobar);
        z.veza = veza;
        z.zapisiGresku = ZapisiGreskuPOSHttpServera;
        res.status = 200;
        std::string tijelo;
        const bool prirucan = std::any_of(std::begin(kPrirucnePutanje), std::end(kPrirucnePutanje),
                                          [&](const char* p) { return z.putanja == p; });
        // The business unit is part of the key, so a till moved to another unit does not receive
        // the former unit's catalogue.
        const std::string kljuc = z.putanja + '|' + z.blagajna.PoslovnaJedinicaID.toStdString();
        const auto sada = std::chrono::steady_clock::now();
        try {
            PrirucniOdgovori& p = prirucniOdgovori();
            std::unique_lock l(p.m);
            auto it = prirucan ? p.tijela.find(kljuc) : p.tijela.end();
            const bool svjez = it != p.tijela.end() && sada - it->second.kada < std::chrono::seconds(2);
            // An answer 1.2 s old is sent as it is. At 3 s the first request marks it and
            // rebuilds, while the others still get the old text. With no entry there is nothing to
            // mark, so requests arriving together each build their own.
            if (it != p.tijela.end() && (svjez || it->second.obnavlja)) {
                tijelo = it->second.tekst;
            } else {
                if (it != p.tijela.end())
                    it->second.obnavlja = true;
                // Endpoints query the database and may wait for another thread; holding the lock
                // meanwhile would stop the other requests at this point.
                l.unlock();
                try {
                    const Json dokument = UsmjeriZahtjev(z);
                    tijelo = dokument.empty() ? "null" : dokument.dump();
                } catch (...) {
                    l.lock();
                    // Without this reset the old text would be sent from then on, since a marked
                    // entry is never rebuilt. The count test matters because isprazniPrirucne may
                    // have removed the entry, and operator[] would create one with an empty text.
                    if (prirucan && p.tijela.count(kljuc))
                        p.tijela[kljuc].obnavlja = false;
                    throw;
                }
                if (prirucan) {
                    l.lock();
                    // Replaces the entry whole, which also clears the mark, and creates it again
                    // if it was removed during the build.
                    p.tijela[kljuc] = {sada, tijelo, false};
                }
            }
        } catch (const ENeispravnoTijelo& e) {
            ZapisiGreskuPOSHttpServera(QString::fromUtf8(kPrefiksSlanja), QString::fromUtf8(e.what()));
            res.status = 400;
        } catch (const std::exception& e) {
            ZapisiGreskuPOSHttpServera(QString::fromUtf8(kPrefiksSlanja), QString::fromUtf8(e.what()));
        }
        // Gives the connection back to the pool before the message is shown, so a slow display
        // does not hold it.
        v.reset();
        // A sign-in check that finds no waiter counts as a failed identification of the address:
        // a paired device cannot try the waiters' codes one after another.
        if (req.path == "/api/users" && tijelo == R"({"id":"0"})")
            prigusivac.neuspjeh(kljucevi);
        res.set_content(tijelo, "application/json; charset=UTF-8");
        // Each entry of the log is shown once, with the request that made it (or the next).
        const QString greske = noveGreske();
        if (!greske.isEmpty()) {
            try {
                uslugeKonobara().PrikaziGresku(QStringLiteral("Greška: ") + greske);
            } catch (const std::exception&) {
                // The message could not be shown; the log keeps the failure.
            }
        }
    }

    // Reads the settings, attaches the handlers and listens; throws on failure.
    void pokreni(const std::function<void(fiskal::TPOSHttpServerParametri&)>& ucitaj) {
        fiskal::TPOSHttpServerParametri p;
        ucitaj(p);
        // Must exist before the listening thread starts, because requests dereference it without a
        // test.
        pool = std::make_unique<net::PoolVeza>(uslugeKonobara().ParametriVeze(), QStringLiteral("Welmo POS"));
        if (p.TLS) {
            const QString mapa = QDir(p.CertifikatiMapa).absolutePath() + '/';
            // QDir turns an empty folder into the working directory, so the setting itself is
            // tested and not only the files.
            if (p.CertifikatiMapa.trimmed().isEmpty() || !QFileInfo::exists(mapa + "ca.crt") ||
                !QFileInfo::exists(mapa + "ca.key"))
                throw std::runtime_error(("Nema certifikata ili ključa u " + mapa).toStdString());
            auto s = std::make_unique<httplib::SSLServer>(QFile::encodeName(mapa + "ca.crt").constData(),
                                                          QFile::encodeName(mapa + "ca.key").constData());
            if (!s->is_valid())
                throw std::runtime_error(("Certifikat ili ključ u " + mapa + " nije ispravan.").toStdString());
            server = std::move(s);
        } else {
            server = std::make_unique<httplib::Server>();
        }
        httplib::Server& srv = *server;
        net::PostaviSlusanje(srv, {o.dretve, o.najviseVeza, o.rokMirovanja, o.rokCitanja, o.najviseTijelo,
                                      o.rokZahtjeva, o.najviseSAdrese});
        // The handler captures this, so the Slusac must not move; it lives behind gSlusac and
        // joins its thread before its members go.
        const auto h = [this](const httplib::Request& req, httplib::Response& res) {
            ObradiZahtjev(req, res);
        };
        const auto ostale = [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Access-Control-Allow-Origin", "*");
            res.set_content("null", "application/json; charset=UTF-8");
        };
        srv.Get(".*", h); // HEAD takes the GET handler
        srv.Post(".*", h);
        // These methods are answered with "null" without identification, and no endpoint runs for
        // them.
        srv.Put(".*", ostale);
        srv.Patch(".*", ostale);
        srv.Delete(".*", ostale);
        srv.Options(".*", ostale);
        // Keeps the low 16 bits: 70000 becomes 4464, and 65536 becomes 0, which asks for any free
        // port.
        const int trazeni = p.Port & 0xFFFF;
        const std::string adresa =
            (p.Adresa.trimmed().isEmpty() ? QStringLiteral("127.0.0.1") : p.Adresa.trimmed()).toStdString();
        errno = 0;
        // Binding happens on the calling thread, so a taken port can be reported by an exception;
        // only the accept loop moves to the new thread.
        port = trazeni == 0 ? srv.bind_to_any_port(adresa)
                            : (srv.bind_to_port(adresa, trazeni) ? trazeni : -1);
        net::ProsiriRedPrihvata(srv, port);
        if (port <= 0) {
            port = 0;
            throw std::runtime_error(errno == EADDRINUSE
                                         ? QString("Port %1 je zauzet.").arg(trazeni).toStdString()
                                         : QString("Port %1 nije dostupan.").arg(trazeni).toStdString());
        }
        dretva = std::thread([this] { server->listen_after_bind(); });
        // Until it runs, a stop would be lost and the thread never joined.
        for (int i = 0; i < 2000 && !srv.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        aktivan = true;
    }
};

// Held during the whole start and during StopPOSHttpServer, which joins the thread. Code that runs
// inside a request must not lock it, or the stop would never finish.
std::mutex gSlusacMutex;
std::unique_ptr<Slusac> gSlusac;

} // namespace

QString ZahtjevKonobara::parametar(const char* ime) const {
    const auto it = parametri.find(ime);
    return it == parametri.end() ? QString() : QString::fromStdString(it->second);
}

// A blank body, broken JSON and JSON that is not an object, such as [1], all throw
// ENeispravnoTijelo, which ObradiZahtjev answers with 400. Parsing runs with exceptions off, hence
// the is_discarded test.
Json ZahtjevKonobara::tijeloKaoObjekt() const {
    if (tijelo.find_first_not_of(" \t\r\n") == std::string::npos)
        throw ENeispravnoTijelo("Zahtjev nema tijela.");
    Json j = Json::parse(tijelo, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw ENeispravnoTijelo("Tijelo zahtjeva nije JSON objekt.");
    return j;
}

// Devices may send a value as text or as a number: "12" and 12 both give "12", and true gives
// "true". An absent or null member gives an empty text; an object or array throws.
QString TekstClana(const Json& objekt, const char* clan) {
    const auto it = objekt.find(clan);
    if (it == objekt.end() || it->is_null())
        return {};
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    if (it->is_primitive())
        return QString::fromStdString(it->dump());
    throw ENeispravnoTijelo(std::string("Član ") + clan + " nije tekst ni broj.");
}

TPOSHttpServer::TPOSHttpServer(std::function<void(fiskal::TPOSHttpServerParametri&)> ucitajParametre,
                               OpcijeKonobara opcije) {
    {
        // The log and the kept answers are cleared even when the listener already exists and the
        // constructor returns early.
        std::lock_guard l(stanje().m);
        stanje().poruka.clear();
        stanje().greske.clear();
        stanje().prikazanoDo = 0;
    }
    isprazniPrirucne();
    std::lock_guard l(gSlusacMutex);
    if (gSlusac)
        return;
    gSlusac = std::make_unique<Slusac>(std::move(opcije));
    try {
        gSlusac->pokreni(ucitajParametre);
        std::lock_guard ls(stanje().m);
        stanje().poruka = gSlusac->aktivan
                              ? QStringLiteral("POS HTTP server je pokrenut na portu %1.").arg(gSlusac->port)
                              : QStringLiteral("POS HTTP server nije pokrenut.");
    } catch (const std::exception& e) {
        // A failed start is not thrown to the caller: the status text stays empty and the log
        // holds the reason. The lock ls was released on leaving the try block, so this call can
        // take the same mutex.
        ZapisiGreskuPOSHttpServera(QString::fromUtf8(kPrefiksPokretanja), QString::fromUtf8(e.what()));
    }
}

bool TPOSHttpServer::StopPOSHttpServer() {
    std::lock_guard l(gSlusacMutex);
    if (gSlusac && gSlusac->aktivan)
        gSlusac->zaustavi();
    return true;
}

QString POSHttpServerPoruka() {
    std::lock_guard l(stanje().m);
    return stanje().poruka;
}

QString POSHttpServerGreske() {
    std::lock_guard l(stanje().m);
    return stanje().greske;
}

bool POSHttpServerAktivan() {
    std::lock_guard l(gSlusacMutex);
    return gSlusac && gSlusac->aktivan;
}

int POSHttpServerPort() {
    std::lock_guard l(gSlusacMutex);
    return gSlusac && gSlusac->aktivan ? gSlusac->port : 0;
}

void PostaviPodatkePOSBlagajne(const TPodaciPOSBlagajne& p) {
    std::lock_guard l(stanje().m);
    stanje().blagajna = p;
}

TPodaciPOSBlagajne PodaciPOSBlagajne() {
    std::lock_guard l(stanje().m);
    return stanje().blagajna;
}

void ZapisiGreskuPOSHttpServera(const QString& prefiks, const QString& poruka) {
    // The opening characters mark where an entry begins; the trimming below searches for the same
    // text, so the two must change together.
    const QString unos = QStringLiteral("\r\n- [POS_HTTPServer ") +
                         QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + "] " +
                         prefiks + poruka;
    std::lock_guard l(stanje().m);
    Stanje& s = stanje();
    s.greske += unos;
    // Lengths are in QChar units. A log of 66000 is searched from 464; if the next entry starts at
    // 500, the first 500 go, and a shown mark of 600 becomes 100 while one of 300 becomes 0.
    if (s.greske.size() > kNajduziDnevnik) {
        // The oldest entries go, whole.
        qsizetype rez =
            s.greske.indexOf(QStringLiteral("\r\n- [POS_HTTPServer "), s.greske.size() - kNajduziDnevnik);
        // No entry starts within the last 65536 units when the newest one alone is longer. It is
        // then kept whole, above the limit.
        if (rez < 0)
            rez = s.greske.size() - unos.size();
        s.greske.remove(0, rez);
        s.prikazanoDo = qMax<qsizetype>(0, s.prikazanoDo - rez);
    }
}

void UgasiPOSHttpServer() {
    std::unique_ptr<Slusac> s;
    {
        std::lock_guard l(gSlusacMutex);
        // The pointer is moved out and the thread joined without the lock, so POSHttpServerAktivan
        // and the like do not wait for the shutdown and already report no listener.
        s = std::move(gSlusac);
    }
    s.reset();
    // Cleared only after the listener has ended; a request still running could otherwise fill the
    // caches and the log again.
    isprazniPrirucne();
    std::lock_guard l(stanje().m);
    stanje().poruka.clear();
    stanje().greske.clear();
    stanje().prikazanoDo = 0;
    stanje().blagajna = {};
}

} // namespace pos::konobari
