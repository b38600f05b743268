/*
 * Runs FTP transfers, listings and deletions over one libcurl handle that is kept between calls,
 * so that its control connection can be reused. The public methods that talk to the server go
 * through Impl::perform, which resets the handle, sets the common options, lets the method's setup
 * lambda add or override some, and throws ENetError on failure. Data moves through the C callbacks
 * at the top, straight between libcurl and a QFile or a bounded buffer. Because the handle is
 * shared state, one client can run only one call at a time, and results read from the handle must
 * be fetched before the next call resets it.
 */
#include "platform/net/FtpClient.h"

#include "platform/net/CurlSupport.h"
#include "platform/net/HttpClient.h"

#include <QFile>
#include <QUrl>

namespace netio {

namespace ftp_detail {

size_t ftpPisi(char* data, size_t size, size_t n, void* out) {
    auto* f = static_cast<QFile*>(out);
    // A refused write returns -1, which as size_t cannot match the count libcurl offered, so the
    // transfer stops with a write error.
    return static_cast<size_t>(f->write(data, static_cast<qint64>(size * n)));
}

size_t ftpCitaj(char* data, size_t size, size_t n, void* in) {
    auto* f = static_cast<QFile*>(in);
    const qint64 got = f->read(data, static_cast<qint64>(size * n));
    // A count of 0 tells libcurl the file has ended, so a failed read needs the abort code to be
    // told apart from a normal end.
    return got < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(got);
}

// A listing collected in memory up to its bound: a longer one stops the transfer (the short
// count makes libcurl give up) and says so.
struct ListaDoGranice {
    QByteArray* out;
    qint64 granica;
    bool prevelika = false;
};

size_t ftpSkupi(char* data, size_t size, size_t n, void* out) {
    auto* l = static_cast<ListaDoGranice*>(out);
    const qint64 dolazi = static_cast<qint64>(size * n);
    // Checked before appending, so the buffer stays within the bound: with a bound of 100 and 90
    // bytes held, a block of 20 is refused whole and the 90 remain.
    if (l->granica > 0 && l->out->size() + dolazi > l->granica) {
        l->prevelika = true;
        return 0;
    }
    l->out->append(data, static_cast<qsizetype>(dolazi));
    return size * n;
}

size_t ftpOdbaci(char*, size_t size, size_t n, void*) {
    return size * n;
}

} // namespace ftp_detail

using namespace ftp_detail;

struct FtpClient::Impl {
    CURL* curl = nullptr;
    ~Impl() {
        if (curl)
            curl_easy_cleanup(curl);
    }

    // One transfer on the kept handle: the options every call shares, then `setup`,
    // then perform; failures raise.
    template <class Setup>
    void perform(FtpClient& k, const QString& serverName, qint64 offset, Setup&& setup) {
        // The name becomes part of the FTP commands, where a CR or LF would end the line; it is
        // refused before the handle is touched.
        for (const QChar ch : serverName)
            if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
                throw ENetError(
                    NetErrorKind::Other,
                    QStringLiteral("Naziv datoteke za poslužitelj %1 sadrži nedopušten znak.").arg(k.Host),
                    serverName);
        CURL* c = curl;
        if (!c)
            throw ENetError(NetErrorKind::Other, ENetError::sentence(NetErrorKind::Other, k.Host), "curl");
        // Reset clears the options but keeps the live connection. Without it the NOBODY set by
        // Login, Size or Delete would carry over, and a following Get would fetch nothing.
        curl_easy_reset(c);
        char errbuf[CURL_ERROR_SIZE] = {0};
        QUrl u;
        u.setScheme("ftp");
        u.setHost(k.Host);
        u.setPort(k.Port);
        u.setPath("/" + serverName);
        const QByteArray url = u.toEncoded();
        const QByteArray user = k.Username.toUtf8();
        const QByteArray pass = k.Password.toUtf8();
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, pass.constData());
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        // IPv4 only, which goes with EPSV being turned off below: the plain PASV reply can carry
        // only an IPv4 address.
        curl_easy_setopt(c, CURLOPT_IPRESOLVE, static_cast<long>(CURL_IPRESOLVE_V4));
        curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
        // The control connection is silent while a long file moves on the data connection;
        // keepalive probes stop routers from dropping it as idle.
        curl_easy_setopt(c, CURLOPT_TCP_KEEPALIVE, 1L);
        curl_easy_setopt(c, CURLOPT_TCP_KEEPIDLE, 30L);
        curl_easy_setopt(c, CURLOPT_TCP_KEEPINTVL, 30L);
        if (k.ConnectTimeout > 0)
            curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(k.ConnectTimeout));
        // "-" lets libcurl choose the local address it announces to the server for an active data
        // connection.
        if (!k.Passive)
            curl_easy_setopt(c, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 0L);
        const QByteArray ca = QFile::encodeName(k.CaFile.isEmpty() ? HttpClient::defaultCaFile() : k.CaFile);
        if (k.Tls != FtpTls::None) {
            // CURLUSESSL_ALL fails the transfer when TLS cannot be had, while CURLUSESSL_TRY goes
            // on without it.
            curl_easy_setopt(c, CURLOPT_USE_SSL,
                             static_cast<long>(k.Tls == FtpTls::Required ? CURLUSESSL_ALL : CURLUSESSL_TRY));
            curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
            curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
            if (!ca.isEmpty())
                curl_easy_setopt(c, CURLOPT_CAINFO, ca.constData());
        }
        // libcurl would otherwise write received data to standard output. This must come before
        // setup, where Get and List put their own write function in its place.
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ftpOdbaci);
        detail::ProgressWatch watch;
        watch.callback = k.OnProgress;
        watch.readTimeoutMs = k.ReadTimeout;
        watch.offset = offset;
        watch.install(c);
        setup(c);
        // Started after setup, so that the idle clock covers only the transfer itself.
        watch.start();
        const CURLcode rc = curl_easy_perform(c);
        if (rc != CURLE_OK)
            throw detail::curlError(rc, k.Host, errbuf, watch.idleTimedOut);
    }
};

// The global set-up has to come before the first handle. A handle that could not be created stays
// null and is reported by perform at the first call.
FtpClient::FtpClient() : d(std::make_unique<Impl>()) {
    detail::ensureCurl();
    d->curl = curl_easy_init();
}

// Defined here because unique_ptr can destroy Impl only where its full definition is known.
FtpClient::~FtpClient() = default;

void FtpClient::Login() {
    // With an empty name and no body, libcurl connects and logs in but requests no listing.
    d->perform(*this, {}, 0, [](CURL* c) { curl_easy_setopt(c, CURLOPT_NOBODY, 1L); });
}

void FtpClient::Put(const QString& localFile, const QString& serverName, bool resume) {
    QFile f(localFile);
    if (!f.open(QIODevice::ReadOnly))
        throw ENetError(NetErrorKind::LocalFile, ENetError::sentence(NetErrorKind::LocalFile, Host),
                        localFile + ": " + f.errorString());
    qint64 od = 0;
    if (resume) {
        od = Size(serverName);
        // The part on the server counts only if it can be a beginning of this file. With 1000
        // bytes here, 400 there resumes at 400, while -1 (size unknown) or 1200 sends the whole
        // file again.
        if (od < 0 || od > f.size())
            od = 0;
        f.seek(od);
    }
    const qint64 size = f.size();
    d->perform(*this, serverName, od, [&](CURL* c) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, ftpCitaj);
        curl_easy_setopt(c, CURLOPT_READDATA, &f);
        // Only the bytes still to be sent: 600 when resuming at 400 of 1000.
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size - od));
        // Append adds to the server file; a plain upload would replace the part already there.
        if (od > 0)
            curl_easy_setopt(c, CURLOPT_APPEND, 1L);
    });
}

void FtpClient::Get(const QString& serverName, const QString& localFile, bool resume) {
    QFile f(localFile);
    const bool nastavi = resume && f.exists() && f.size() > 0;
    if (!f.open(nastavi ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate)))
        throw ENetError(NetErrorKind::LocalFile, ENetError::sentence(NetErrorKind::LocalFile, Host),
                        localFile + ": " + f.errorString());
    const qint64 od = nastavi ? f.size() : 0;
    // The file is written through a buffer: a disk that refuses the bytes says so as they arrive
    // or only when the last of them are flushed and the file closed. What it took is no file to
    // read, so none of it is left; a transfer that broke off keeps its part for the resume.
    const auto odbijeno = [&] {
        // Copied first, since close() resets the error string.
        const QString razlog = f.errorString();
        f.close();
        QFile::remove(localFile);
        return ENetError(NetErrorKind::LocalFile, ENetError::sentence(NetErrorKind::LocalFile, Host),
                         localFile + ": " + razlog);
    };
    try {
        d->perform(*this, serverName, od, [&](CURL* c) {
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ftpPisi);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &f);
            if (od > 0)
                curl_easy_setopt(c, CURLOPT_RESUME_FROM_LARGE, static_cast<curl_off_t>(od));
        });
    } catch (const ENetError&) {
        // An error on the file means the disk, not the connection, ended the transfer, so the
        // exception is replaced and the file removed. Otherwise the partial file stays for a later
        // resume.
        if (f.error() != QFileDevice::NoError)
            throw odbijeno();
        throw;
    }
    if (!f.flush())
        throw odbijeno();
    f.close();
    if (f.error() != QFileDevice::NoError)
        throw odbijeno();
}

qint64 FtpClient::Size(const QString& serverName) {
    curl_off_t size = -1;
    d->perform(*this, serverName, 0, [](CURL* c) {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(c, CURLOPT_HEADER, 0L);
    });
    // Read from the handle right after perform, as the next call's reset would lose it.
    curl_easy_getinfo(d->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    return static_cast<qint64>(size);
}

QStringList FtpClient::List() {
    QByteArray out;
    ListaDoGranice lista{&out, MaxListingBytes};
    try {
        d->perform(*this, {}, 0, [&](CURL* c) {
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ftpSkupi);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &lista);
        });
    } catch (const ENetError&) {
        // Going over the bound also appears as a failed transfer; it is let through here so that
        // the clearer message below is thrown in its place.
        if (!lista.prevelika)
            throw;
    }
    if (lista.prevelika)
        throw ENetError(NetErrorKind::Aborted,
                        QStringLiteral("Popis datoteka poslužitelja %1 veći je od dopuštenih %2 bajtova.")
                            .arg(Host)
                            .arg(MaxListingBytes),
                        QStringLiteral("listing above MaxListingBytes"));
    QStringList lines;
    for (const QByteArray& l : out.split('\n')) {
        // Server lines end in CR LF, so "a\r\nb\r\n" gives "a" and "b"; the empty piece after the
        // last newline is dropped.
        const QByteArray t = l.endsWith('\r') ? l.chopped(1) : l;
        if (!t.isEmpty())
            lines << QString::fromUtf8(t);
    }
    return lines;
}

void FtpClient::Delete(const QString& serverName) {
    // The name travels inside a command and not as perform's serverName, so perform's own check
    // does not see it. An empty name is refused too.
    bool dobro = !serverName.isEmpty();
    for (const QChar ch : serverName)
        dobro = dobro && ch.unicode() >= 0x20 && ch.unicode() != 0x7F;
    if (!dobro)
        throw ENetError(NetErrorKind::Other,
                        QStringLiteral("Naziv datoteke za poslužitelj %1 sadrži nedopušten znak.").arg(Host),
                        serverName);
    const QByteArray naredba = "DELE " + serverName.toUtf8();
    // libcurl does not copy the list, so it must live until perform returns and is then freed on
    // both the normal and the throwing path.
    curl_slist* naredbe = curl_slist_append(nullptr, naredba.constData());
    try {
        d->perform(*this, {}, 0, [&](CURL* c) {
            // The command runs right after login; without NOBODY a listing of the folder would
            // follow it.
            curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
            curl_easy_setopt(c, CURLOPT_QUOTE, naredbe);
        });
    } catch (...) {
        curl_slist_free_all(naredbe);
        throw;
    }
    curl_slist_free_all(naredbe);
}

void FtpClient::Disconnect() {
    if (d->curl)
        curl_easy_cleanup(d->curl);
    // The connection belonged to the old handle; with a fresh one the next call simply connects
    // and logs in again.
    d->curl = curl_easy_init();
}

} // namespace netio
