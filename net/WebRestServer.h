#pragma once

// The REST API server: outside applications log in at "/api/auth/login" with the user and
// password of the outside-API settings row "webServer", receive an HS256 token valid for 60
// minutes and read entities, code lists, POS receipts and reports as JSON over HTTPS.
//
// The listener runs on cpp-httplib's own threads; every request reads the database through a
// connection of the server's pool (never the screen's connMain), so requests run in parallel
// and never wait for the main thread.

#include "net/Jwt.h"
#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QString>
#include <memory>

namespace net {

// The server's outside-API settings; the password is kept unscrambled in memory.
struct TServerPostavkeRec {
    QString ApiImeKorisnika;
    QString ApiLozinkaKorisnika;
    QString ApiTrajniKolacic; // "true" / "false"; read, not used
    QString ApiRootURL;
};

class TWebServer {
public:
    struct Opcije {
        ado::ConnectionParams baza;    // how the request threads connect
        QString certifikatiMapa;       // folder holding ca.crt and ca.key
        QList<int> portovi{443, 8081}; // 0: a free port chosen by the system
        // The address listened on: the computer itself unless the settings name another.
        QString adresa = "127.0.0.1";
        int dretve = 32; // request threads per port
        // Connections of a port being served or waiting for a thread; more are closed at once,
        // so idle or slow clients can neither starve the others nor use up the descriptors.
        int najviseVeza = 64;
        // Seconds a client may take for the TLS handshake or a request, and keep an idle
        // connection open.
        int rokCitanja = 5;
        int rokMirovanja = 2;
        // Failed logins of one address, or for one user name, within the window: beyond them
        // every login of that address or name is refused until the window has passed.
        int neuspjelihPrijava = 5;
        int prozorPrijavaSekundi = 300;
    };

    // Builds the listener and starts it; never raises: a failure (no certificate, no port to
    // be had) leaves it stopped with the reason in Greska(). A port that cannot be bound (in
    // use, or privileged) is left out while the others listen; Greska() names it.
    explicit TWebServer(Opcije opcije);
    ~TWebServer();
    TWebServer(const TWebServer&) = delete;
    TWebServer& operator=(const TWebServer&) = delete;

    // Starts listening with a new signing key (every token of an earlier start fails).
    bool StartHttpServer();
    bool StopHttpServer();
    bool Slusa() const;
    // The ports bound by the last start, in the order of the options.
    QList<int> Portovi() const;
    QString Greska() const;
    TServerPostavkeRec Postavke() const;
    // The signer of the current start.
    std::shared_ptr<const TJwtSigner> Potpisnik() const;

    // Every answer's body and status for a request, without the listener (the HTTP
    // handlers call it; so do the benchmarks).
    struct Odgovor {
        int status = 200;
        std::string tijelo;
    };
    // `klijent` is the client's address (the login throttle counts by it).
    Odgovor ObradiNaredbu(const std::string& metoda, const std::string& putanja,
                          const std::string& autorizacija, const std::string& tijelo,
                          const std::string& klijent = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace net
