#pragma once

#include "platform/net/NetError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace netio {

// An FTP client on libcurl: one control connection kept between calls, binary transfers,
// passive or active data connections. Names on the server are paths relative to the
// login folder; a name with a control character is refused before anything is sent.
// Failures raise ENetError (Login for a refused user or password, NotFound for a missing
// server file, Dropped for a connection that broke off, Timeout after ReadTimeout ms
// without a byte moving). Explicit TLS (FTPS, AUTH TLS, 1.2 or newer) is asked for on the
// control and the data connections: used where the server offers it, with its certificate and
// host name checked as the HTTPS client checks them; a server that does not offer it is used
// as plain FTP, unless TLS is required.
enum class FtpTls {
    None,        // plain FTP only
    IfSupported, // FTPS where the server offers it, else plain FTP
    Required,    // FTPS or nothing
};

class FtpClient {
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    QString Host;
    int Port = 21;
    QString Username;
    QString Password;
    bool Passive = true;
    FtpTls Tls = FtpTls::IfSupported;
    QString CaFile;             // PEM bundle of trusted authorities; empty: HttpClient's process-wide one
    int ConnectTimeout = 15000; // ms
    int ReadTimeout = 30000;    // ms without a byte moving
    // Called while bytes move (done and total of the whole file, a resumed part included);
    // returning false stops the transfer (ENetError Aborted).
    std::function<bool(qint64 done, qint64 total)> OnProgress;
    // The longest directory listing accepted (bytes); a longer one stops the listing (ENetError
    // Aborted, with the bound in its message). Bounded as every HTTP answer is; 0: no limit.
    static constexpr qint64 kDefaultMaxListingBytes = 8 * 1024 * 1024;
    qint64 MaxListingBytes = kDefaultMaxListingBytes;

    // Connects and logs in (nothing else is done).
    void Login();
    // Stores a local file under the server name, replacing it; with resume, continues a
    // server file that an earlier transfer left short.
    void Put(const QString& localFile, const QString& serverName, bool resume = false);
    // Retrieves a server file into a local file, overwriting it; with resume, continues a
    // local file that an earlier transfer left short. A local file the disk refuses, as the
    // bytes arrive or at its last flush and close, raises LocalFile (the file and the system's
    // reason in detail()) and is removed.
    void Get(const QString& serverName, const QString& localFile, bool resume = false);
    // The server's size of a file; -1 when the server does not say.
    qint64 Size(const QString& serverName);
    // The detailed listing of the login folder, its raw lines in server order.
    QStringList List();
    // Deletes a server file (NotFound or Other when the server refuses).
    void Delete(const QString& serverName);
    // Drops the control connection.
    void Disconnect();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace netio
