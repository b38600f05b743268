#pragma once

// The waiters' server: an HTTP/JSON listener inside the program through which the waiters'
// handheld devices and the kitchen-order application read the catalogue and the tables of
// the till on which the new sale screen is open, send orders onto a table and issue, cancel,
// list and reprint receipts.
//
// One listener per program run, created at the first start and kept until the program ends.
// Requests run on the listener's own threads, each with a database connection of the
// server's pool (never the screen's). A device proves itself with the secret the till issued
// when it was paired ("Authorization: Bearer <secret>") and names the waiter signed in on it
// ("X-Konobar: <identifier>"); a request of no active device of this till, or without a known
// active waiter, gets status 401 and nothing else, and an address that keeps failing is
// refused for a while. Only "/api/users" (the waiter's sign-in check) needs no waiter. The
// listener binds to the address of the settings ([POSHttpServer] Adresa, the computer itself
// unless another is named) and speaks HTTPS with the REST server's certificate when [POSHttpServer]
// TLS is on (plain HTTP otherwise, for devices that speak nothing else). Bodies and connections
// are bounded.

#include "fiskal/TKWF.h"
#include "pos/konobari/UslugeKonobara.h"

#include <QString>
#include <functional>

namespace pos::konobari {

// Limits of the listener; the port comes from the settings.
struct OpcijeKonobara {
    int dretve = 16;                   // request threads
    int najviseVeza = 48;              // connections served or waiting; more get 503 at once
    size_t najviseTijelo = 256 * 1024; // bytes of a request body; more get 413
    int rokCitanja = 5;                // seconds a client may take to send its request
    int rokMirovanja = 5;              // seconds an idle kept connection stays open
    int rokZahtjeva = 0;    // seconds for the whole of a request however it trickles (0: the listener's rule)
    int najviseSAdrese = 8; // connections of one device's address; more are shut at once
    int neuspjelihPrijava = 10; // failed identifications of an address within the window
    int prozorPrijavaSekundi = 300;
};

class TPOSHttpServer {
public:
    // Starts the server: clears the status text and the error log; the first start creates the
    // listener, reads the settings ("POSHttpServer") and listens on their port. A later start
    // leaves the listener as it is.
    explicit TPOSHttpServer(std::function<void(fiskal::TPOSHttpServerParametri&)> ucitajParametre,
                            OpcijeKonobara opcije = {});
    // Deactivates the listener when it listens; always true.
    bool StopPOSHttpServer();
};

// The status text of the last start and the error log.
QString POSHttpServerPoruka();
QString POSHttpServerGreske();
// The listener exists and listens; the port it listens on (0 when none).
bool POSHttpServerAktivan();
int POSHttpServerPort();

// The till data: written by the sale screen, read by every request.
void PostaviPodatkePOSBlagajne(const TPodaciPOSBlagajne& p);
TPodaciPOSBlagajne PodaciPOSBlagajne();

// Appends an entry to the error log (also used by the printing on the user-interface thread).
void ZapisiGreskuPOSHttpServera(const QString& prefiks, const QString& poruka);

// Ends the listener and its threads at the program's end.
void UgasiPOSHttpServer();

inline constexpr char kPrefiksPokretanja[] = "Greška prilikom pokretanja POS HTTP servera: ";
inline constexpr char kPrefiksSlanja[] = "Greška prilikom slanja podataka: ";
inline constexpr char kPrefiksNarudzbe[] = "Greška prilikom zaprimanja narudžbe: ";
inline constexpr char kPrefiksIspisa[] = "Ispis primljene narudžbe: ";

} // namespace pos::konobari
