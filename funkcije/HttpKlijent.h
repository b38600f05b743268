#pragma once

// One HTTP exchange for the small network helpers of the shared functions, sent through the
// program's HTTP client (platform/net): TLS 1.2 or newer, the server certificate and name checked
// against [TLS] CAFile of the settings file or the system store, nothing shared between calls.

#include "platform/net/HttpClient.h"
#include "platform/net/NetError.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace funkcije {

struct HttpZahtjev {
    QString url;
    QString metoda = QStringLiteral("GET"); // GET or POST
    QByteArray tijelo;                      // body of a POST
    QList<QByteArray> zaglavlja;            // "Name: value"
    int vrijemeCitanjaMs = 0;               // no byte for this long ends the exchange; 0: no limit
    qint64 najveciOdgovor = netio::HttpClient::kDefaultMaxResponseBytes; // the longest body accepted
    bool kolacici = false;                                               // keep cookies across redirects
    bool preusmjeravanja = false;                                        // follow redirects
    // Received and total bytes of the body as they come (total 0 while unknown); false stops.
    std::function<bool(qint64 primljeno, qint64 ukupno)> napredak;
};

struct HttpOdgovor {
    bool odgovoreno = false;                  // the server answered with a status line
    std::optional<netio::NetErrorKind> vrsta; // why it did not, when it did not
    long kod = 0;                             // HTTP status code
    QString statusTekst;                      // reason phrase of the last status line ("OK", "Not Found")
    QString statusRedak;                      // the whole last status line ("HTTP/1.1 404 Not Found")
    QByteArray contentType;
    QByteArray tijelo;
    QString greska; // the client's sentence of a failed exchange
};

HttpOdgovor PosaljiHttp(const HttpZahtjev& zahtjev);

// A failed download: no answer (vrsta set) or an error status (httpKod 400 and above). The
// message is the client's sentence or the status line.
class EHttpGreska : public std::runtime_error {
public:
    EHttpGreska(const QString& poruka, std::optional<netio::NetErrorKind> vrsta, long httpKod)
        : std::runtime_error(poruka.toStdString()), poruka_(poruka), vrsta_(vrsta), httpKod_(httpKod) {}
    const QString& poruka() const { return poruka_; }
    std::optional<netio::NetErrorKind> vrsta() const { return vrsta_; }
    long httpKod() const { return httpKod_; }

private:
    QString poruka_;
    std::optional<netio::NetErrorKind> vrsta_;
    long httpKod_;
};

// GET of the address; the body, or EHttpGreska.
HttpOdgovor PreuzmiIliBaci(const QString& url);

// The text of a body by the charset of its content type; without one, UTF-8 when the bytes
// are valid UTF-8, else windows-1250 (the code page of Croatian texts).
QString TekstTijela(const QByteArray& tijelo, const QByteArray& contentType);

} // namespace funkcije
