#pragma once

// Small network helpers: a plain download of a text, a GET or POST that only reports whether
// the server answered well, the test of an internet connection and the flat JSON object that
// several REST clients send as their body.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace funkcije {

// GET of the address; the body as text with the Croatian letters replaced by plain ones.
// A failure (no answer, an error status) raises EHttpGreska (HttpKlijent.h).
QString PreuzmiSadrzajURLa(const QString& url);

// GET or POST (other methods send nothing) with cookies, redirects and the read time-out.
// True for an answer below 400; the status text carries the code and the reason phrase, the
// error text says why the server was not reached or refused. Never raises.
bool PosaljiHTTPZahtjev(const QString& url, const QString& metoda, const QString& contentType,
                        const QByteArray& tijelo, int vrijemeCitanjaMs, QString& status, QString& greska);

// True when the computer has a way out: a default route over an interface that is up.
bool PostojiInternetVeza();
// The test itself over the text of /proc/net/route.
bool ImaZadanuRutu(const QString& tablicaRuta);

// One field of a request object, in the order of the object's declaration. The value's type
// decides its text: int (an Integer; 0 is left out), qlonglong, double (decimal comma), bool
// ("True"/"False"), QDateTime or QDate (a TDateTime; the empty date is left out), QString.
struct PoljeObjekta {
    QString naziv; // the member's name, e.g. "FIznos"
    QVariant vrijednost;
};

// The fields as one compact JSON object of string members, the key being the name without
// its leading capital "F"; empty names and texts are left out. UTF-8.
QByteArray PretvoriObjektUJSON(const QList<PoljeObjekta>& polja);

} // namespace funkcije
