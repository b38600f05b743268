/*
 * Decides whether a package on the FTP server is newer than the unit's last download, without
 * fetching the package itself. ProvjeriFTPUvozNaPOS reads the unit's mark and last download time,
 * builds the file name from them and the two keys, and only then lets VrijemeDatoteke ask the
 * server. Failures there come back as -1 and end as false, so false covers both "nothing newer"
 * and "could not find out".
 */
#include "funkcije/FTPUvoz.h"

#include "fiskal/TKWF.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QUrl>
#include <curl/curl.h>
#include <exception>
#include <memory>

namespace funkcije {

namespace {

// Modification time of the file on the server (seconds since the epoch), -1 when unknown.
qint64 VrijemeDatoteke(const fiskal::TFTPParametri& ftp, const QString& datoteka) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> c(curl_easy_init(), &curl_easy_cleanup);
    if (!c)
        return -1;
    QUrl url;
    url.setScheme("ftp");
    url.setHost(ftp.Host);
    url.setPort(ftp.Port > 0 ? ftp.Port : 21);
    url.setPath("/" + datoteka);
    // toEncoded percent-encodes what a URL cannot carry raw, such as the braces of the GUIDs in
    // the file name; curl decodes the path again before it names the file to the server.
    const QByteArray u = url.toEncoded(), korisnik = ftp.UserName.toUtf8(), lozinka = ftp.Password.toUtf8();
    curl_easy_setopt(c.get(), CURLOPT_URL, u.constData());
    curl_easy_setopt(c.get(), CURLOPT_USERNAME, korisnik.constData());
    curl_easy_setopt(c.get(), CURLOPT_PASSWORD, lozinka.constData());
    // NOBODY asks about the file without downloading it, and FILETIME has to be set before the
    // transfer, or no time is there to read afterwards.
    curl_easy_setopt(c.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(c.get(), CURLOPT_FILETIME, 1L);
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT, 30L);
    // Keeps libcurl from using signals for its time-outs, which is unsafe in a program with
    // several threads.
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    // What the transfer reports of the file is dropped; only its time is read.
    curl_write_callback odbaci = [](char*, size_t size, size_t n, void*) { return size * n; };
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, odbaci);
    curl_easy_setopt(c.get(), CURLOPT_HEADERFUNCTION, odbaci);
    // Passive mode is curl's default; "-" switches to active mode and leaves the choice of the
    // local address to the library.
    if (!ftp.Passive)
        curl_easy_setopt(c.get(), CURLOPT_FTPPORT, "-");
    if (curl_easy_perform(c.get()) != CURLE_OK)
        return -1;
    // The transfer can succeed although the server reports no time; the value is then still -1,
    // which the caller reads as unknown.
    curl_off_t vrijeme = -1;
    if (curl_easy_getinfo(c.get(), CURLINFO_FILETIME_T, &vrijeme) != CURLE_OK)
        return -1;
    return static_cast<qint64>(vrijeme);
}

} // namespace

bool ProvjeriFTPUvozNaPOS(ado::TADOConnection& conn, const fiskal::TFTPParametri& ftp,
                          const QString& RadnaOrganizacijaID, const QString& PoslovnaJedinicaID) {
    const QString pj = KljucLiteral(PoslovnaJedinicaID), ro = KljucLiteral(RadnaOrganizacijaID);
    if (pj.isEmpty() || ro.isEmpty() || ftp.Host.isEmpty())
        return false;
    QString oznaka;
    QDateTime zadnje;
    try {
        ado::TADOQuery q(nullptr, "qFTPUvoz");
        q.SetConnection(&conn);
        q.SQL.SetText("SELECT OznakaDatotekeIzvoza, FTPDatumVrijemeZadnjegPreuzimanja FROM "
                      "FakturiranjePoslovneJedinice WHERE ID = " +
                      pj);
        q.Open();
        if (q.IsEmpty())
            return false;
        oznaka = q.FieldByName("OznakaDatotekeIzvoza").AsString().trimmed();
        zadnje = DatumIzVrijednosti(q.FieldByName("FTPDatumVrijemeZadnjegPreuzimanja").AsVariant());
    } catch (const std::exception&) {
        return false;
    }
    // The mark is part of a file name on the server: plain names only.
    if (oznaka.isEmpty() || !JeNaziv(oznaka))
        return false;
    if (!zadnje.isValid())
        zadnje = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    const QString datoteka = "naPOS_" + oznaka + "_" + KljucTekst(RadnaOrganizacijaID.toUpper()) + "_" +
                             KljucTekst(PoslovnaJedinicaID.toUpper()) + ".zip";
    // Asked last, because this call can block for up to 30 seconds. The comparison halves both
    // times: 1001 and 1000 seconds both give 500, so the file is not newer, while 1002 gives 501
    // and is.
    const qint64 vrijeme = VrijemeDatoteke(ftp, datoteka);
    if (vrijeme < 0)
        return false;
    // File times count in steps of two seconds.
    return vrijeme / 2 > zadnje.toSecsSinceEpoch() / 2;
}

} // namespace funkcije
