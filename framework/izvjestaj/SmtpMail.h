#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace framework::izvjestaj {

// Outgoing mail server as the general settings give it.
struct SmtpSettings {
    QString host;
    int port = 0;
    bool secure = false; // TLS 1.2 with a login; STARTTLS on port 587, TLS from the first byte elsewhere
    QString user;
    QString password; // in clear text
    QString caFile;   // trusted certificates (PEM); empty means the system's store
    int timeoutSeconds = 60;
};

struct MailMessage {
    QString from;
    QStringList recipients; // every one an ordinary recipient
    QString subject;
    QString textBody;            // plain text part (windows-1250), when not empty
    QByteArray htmlBodyCp1250;   // HTML part in windows-1250 bytes, when not empty
    QStringList attachmentFiles; // full file names
};

struct SmtpResult {
    bool ok = false;
    int curlCode = 0;
    QString errorText; // the library's text and the server's last reply
};

// The URL of the server: smtp:// (plain or STARTTLS) or smtps:// (TLS from the start).
QString smtpUrl(const QString& host, int port, bool secure);
SmtpResult sendSmtp(const SmtpSettings& settings, const MailMessage& message);

// The Croatian explanation of a failed send, one line per matching rule, each ending with
// CR LF.
QString explainSmtpError(const SmtpResult& result, const SmtpSettings& settings, const QString& from,
                         const QString& recipients);

} // namespace framework::izvjestaj
