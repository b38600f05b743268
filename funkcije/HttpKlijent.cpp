#include "funkcije/HttpKlijent.h"

#include "platform/rtl/CodePage.h"

#include <QStringDecoder>

#include <curl/curl.h>
#include <memory>

namespace funkcije {
namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

size_t pisiTijelo(char* data, size_t size, size_t n, void* user) {
    static_cast<QByteArray*>(user)->append(data, static_cast<qsizetype>(size * n));
    return size * n;
}

// Keeps the last status line (redirects give several) and the content type of its answer.
size_t pisiZaglavlje(char* data, size_t size, size_t n, void* user) {
    auto* odgovor = static_cast<HttpOdgovor*>(user);
    const QByteArray redak = QByteArray(data, static_cast<qsizetype>(size * n)).trimmed();
    if (redak.startsWith("HTTP/")) {
        odgovor->statusRedak = QString::fromLatin1(redak);
        const QList<QByteArray> dijelovi = redak.split(' ');
        odgovor->statusTekst =
            dijelovi.size() > 2 ? QString::fromLatin1(redak.mid(dijelovi[0].size() + dijelovi[1].size() + 2))
                                : QString();
        odgovor->contentType.clear();
    } else if (redak.toLower().startsWith("content-type:")) {
        odgovor->contentType = redak.mid(13).trimmed();
    }
    return size * n;
}

} // namespace

HttpOdgovor PosaljiHttp(const HttpZahtjev& zahtjev) {
    static CurlGlobal global;
    HttpOdgovor odgovor;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        odgovor.curlKod = CURLE_FAILED_INIT;
        odgovor.greska = QStringLiteral("curl_easy_init failed");
        return odgovor;
    }
    CURL* h = curl.get();
    char greska[CURL_ERROR_SIZE] = {};
    const QByteArray url = zahtjev.url.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, greska);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    if (zahtjev.vrijemeCitanjaMs > 0)
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(zahtjev.vrijemeCitanjaMs));
    if (zahtjev.kolacici)
        curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
    if (zahtjev.preusmjeravanja) {
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, pisiTijelo);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &odgovor.tijelo);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, pisiZaglavlje);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &odgovor);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> zaglavlja(nullptr, curl_slist_free_all);
    for (const QByteArray& z : zahtjev.zaglavlja)
        zaglavlja.reset(curl_slist_append(zaglavlja.release(), z.constData()));
    if (zaglavlja)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, zaglavlja.get());
    if (zahtjev.metoda == QLatin1String("POST")) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, zahtjev.tijelo.constData());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(zahtjev.tijelo.size()));
    }
    const CURLcode kod = curl_easy_perform(h);
    odgovor.curlKod = kod;
    if (kod != CURLE_OK) {
        odgovor.greska = QString::fromUtf8(greska[0] ? greska : curl_easy_strerror(kod));
        return odgovor;
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &odgovor.kod);
    odgovor.odgovoreno = true;
    return odgovor;
}

HttpOdgovor PreuzmiIliBaci(const QString& url) {
    HttpZahtjev zahtjev;
    zahtjev.url = url;
    HttpOdgovor odgovor = PosaljiHttp(zahtjev);
    if (!odgovor.odgovoreno)
        throw EHttpGreska(odgovor.greska, odgovor.curlKod, 0);
    if (odgovor.kod >= 400)
        throw EHttpGreska(odgovor.statusRedak, 0, odgovor.kod);
    return odgovor;
}

QString TekstTijela(const QByteArray& tijelo, const QByteArray& contentType) {
    const qsizetype i = contentType.toLower().indexOf("charset=");
    if (i >= 0) {
        QByteArray charset = contentType.mid(i + 8).trimmed();
        const qsizetype kraj = charset.indexOf(';');
        if (kraj >= 0)
            charset = charset.left(kraj).trimmed();
        charset.replace('"', "");
        const QByteArray malo = charset.toLower();
        if (malo == "windows-1250" || malo == "cp1250")
            return rtl::fromWindows1250(tijelo);
        QStringDecoder dekoder(charset.constData());
        if (dekoder.isValid())
            return dekoder.decode(tijelo);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8.decode(tijelo);
    if (!utf8.hasError())
        return tekst;
    return rtl::fromWindows1250(tijelo);
}

} // namespace funkcije
