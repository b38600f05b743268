/*
 * Carries one request value through the program's HTTP client and gives back a reply value, in
 * which a network error is data and not an exception. The plain download builds on that exchange
 * and turns both a missing answer and an error status into EHttpGreska. Decoding a body is a
 * separate step, given the bytes together with their content type.
 */
#include "funkcije/HttpKlijent.h"

#include "platform/net/HttpClient.h"
#include "platform/rtl/CodePage.h"

#include <QStringDecoder>

namespace funkcije {

HttpOdgovor PosaljiHttp(const HttpZahtjev& zahtjev) {
    HttpOdgovor odgovor;
    netio::HttpClient klijent;
    klijent.ConnectTimeout = 30000;
    // A negative limit is treated like 0.
    klijent.ReadTimeout = zahtjev.vrijemeCitanjaMs > 0 ? zahtjev.vrijemeCitanjaMs : 0;
    klijent.AllowCookies = zahtjev.kolacici;
    klijent.HandleRedirects = zahtjev.preusmjeravanja;
    klijent.RedirectMaximum = 10;
    klijent.MaxResponseBytes = zahtjev.najveciOdgovor;
    klijent.OnProgress = zahtjev.napredak;
    for (const QByteArray& z : zahtjev.zaglavlja) {
        // The first colon divides name from value, so a value may hold colons itself; a line
        // without a name before the colon is skipped.
        const qsizetype dvotocka = z.indexOf(':');
        if (dvotocka > 0)
            klijent.setHeader(z.left(dvotocka).trimmed(), z.mid(dvotocka + 1).trimmed());
    }
    // Only ENetError is caught. It leaves odgovoreno false and kod 0, so callers must look at
    // odgovoreno before the code.
    try {
        const netio::HttpResponse r = zahtjev.metoda == QLatin1String("POST")
                                          ? klijent.Post(zahtjev.url, zahtjev.tijelo)
                                          : klijent.Get(zahtjev.url);
        odgovor.odgovoreno = true;
        odgovor.kod = r.status;
        odgovor.statusTekst = QString::fromLatin1(r.reason);
        odgovor.statusRedak = QString::fromLatin1(r.statusLine);
        odgovor.contentType = r.contentType();
        odgovor.tijelo = r.body;
    } catch (const netio::ENetError& e) {
        odgovor.vrsta = e.kind();
        odgovor.greska = e.message();
    }
    return odgovor;
}

HttpOdgovor PreuzmiIliBaci(const QString& url) {
    HttpZahtjev zahtjev;
    zahtjev.url = url;
    HttpOdgovor odgovor = PosaljiHttp(zahtjev);
    if (!odgovor.odgovoreno)
        throw EHttpGreska(odgovor.greska, odgovor.vrsta, 0);
    // With the default request redirects are not followed, so a 3xx answer passes here as a
    // result.
    if (odgovor.kod >= 400)
        throw EHttpGreska(odgovor.statusRedak, std::nullopt, odgovor.kod);
    return odgovor;
}

QString TekstTijela(const QByteArray& tijelo, const QByteArray& contentType) {
    const qsizetype i = contentType.toLower().indexOf("charset=");
    if (i >= 0) {
        // The 8 is the length of "charset=". From `text/html; charset="UTF-8"; x=1` this leaves
        // UTF-8.
        QByteArray charset = contentType.mid(i + 8).trimmed();
        const qsizetype kraj = charset.indexOf(';');
        if (kraj >= 0)
            charset = charset.left(kraj).trimmed();
        charset.replace('"', "");
        const QByteArray malo = charset.toLower();
        if (malo == "windows-1250" || malo == "cp1250")
            return rtl::fromWindows1250(tijelo);
        // A charset name the decoder does not know falls through to the UTF-8 trial below.
        QStringDecoder dekoder(charset.constData());
        if (dekoder.isValid())
            return dekoder.decode(tijelo);
    }
    // Stateless makes a sequence cut off at the end count as an error too, so such a body is read
    // as windows-1250.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8.decode(tijelo);
    if (!utf8.hasError())
        return tekst;
    return rtl::fromWindows1250(tijelo);
}

} // namespace funkcije
