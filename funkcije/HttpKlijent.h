#pragma once

// One HTTP exchange over libcurl for the small network helpers of the shared functions:
// plain HTTP or HTTPS by the address, the status line kept, nothing shared between calls.

#include <QByteArray>
#include <QList>
#include <QString>
#include <stdexcept>

namespace funkcije {

struct HttpZahtjev {
    QString url;
    QString metoda = QStringLiteral("GET"); // GET or POST
    QByteArray tijelo;                      // body of a POST
    QList<QByteArray> zaglavlja;            // "Name: value"
    int vrijemeCitanjaMs = 0;               // 0: no limit of its own
    bool kolacici = false;                  // keep cookies across redirects
    bool preusmjeravanja = false;           // follow redirects
};

struct HttpOdgovor {
    bool odgovoreno = false; // the server answered with a status line
    int curlKod = 0;         // libcurl's result code, 0 when the exchange completed
    long kod = 0;            // HTTP status code
    QString statusTekst;     // reason phrase of the last status line ("OK", "Not Found")
    QString statusRedak;     // the whole last status line ("HTTP/1.1 404 Not Found")
    QByteArray contentType;
    QByteArray tijelo;
    QString greska; // libcurl's text of a failed exchange
};

HttpOdgovor PosaljiHttp(const HttpZahtjev& zahtjev);

// A failed download: no answer (curlKod set) or an error status (httpKod 400 and above). The
// message is libcurl's text or the status line.
class EHttpGreska : public std::runtime_error {
public:
    EHttpGreska(const QString& poruka, int curlKod, long httpKod)
        : std::runtime_error(poruka.toStdString()), poruka_(poruka), curlKod_(curlKod), httpKod_(httpKod) {}
    const QString& poruka() const { return poruka_; }
    int curlKod() const { return curlKod_; }
    long httpKod() const { return httpKod_; }

private:
    QString poruka_;
    int curlKod_;
    long httpKod_;
};

// GET of the address; the body, or EHttpGreska.
HttpOdgovor PreuzmiIliBaci(const QString& url);

// The text of a body by the charset of its content type; without one, UTF-8 when the bytes
// are valid UTF-8, else windows-1250 (the code page of Croatian texts).
QString TekstTijela(const QByteArray& tijelo, const QByteArray& contentType);

} // namespace funkcije
