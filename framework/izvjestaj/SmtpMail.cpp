/*
 * Builds an e-mail message with text, HTML and attachments, delivers it through libcurl's SMTP
 * client, and turns a failed delivery into advice for the user. sendSmtp sets up a fresh handle
 * for each call, and the debug callback keeps the server's latest reply while the transfer runs. A
 * refusal found there is joined to libcurl's own error text. explainSmtpError later searches that
 * joined text and the curl code for known phrases, so the wording stored in the result is what
 * links the two steps.
 */
#include "framework/izvjestaj/SmtpMail.h"

#include "framework/izvjestaj/Cp1250.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <curl/curl.h>
#include <memory>

namespace framework::izvjestaj {
namespace {

// Chosen values of the outside services the explanation recognises.
constexpr const char* kSpamBlockListZone = "zen.spamhaus.org";
constexpr const char* kGoogleSmtpHost = "smtp.gmail.com";

// Process-wide libcurl setup, run from the constructor so that a static local in sendSmtp performs
// it once, on the first send, even if several threads start sending together.
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// Header values never carry line breaks of their own (they would start new headers).
QString oneLine(QString text) {
    // Each character is replaced separately, so a CR LF pair becomes two spaces: "A\r\nB" gives "A
    // B".
    return text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Makes a header value pure ASCII. Text of plain characters passes unchanged; one character from
// 0x80 up, or a control character such as a tab, makes the whole value a base64 encoded word. For
// example "č" is byte E8 in windows-1250 and becomes "=?windows-1250?B?6A==?=".
QByteArray encodedWord(const QString& text) {
    bool ascii = true;
    for (const QChar ch : text)
        if (ch.unicode() >= 0x80 || ch.unicode() < 0x20)
            ascii = false;
    if (ascii)
        return text.toLatin1();
    return "=?windows-1250?B?" + toCp1250(text).toBase64() + "?=";
}

// Picks the MIME type from what follows the last dot, ignoring case: "A.PDF" is application/pdf,
// while "a.tar.gz" or a name without a dot falls to the general binary type. The charset is only a
// label; the file's bytes are not converted to it.
QByteArray contentTypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return "application/pdf";
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html; charset=windows-1250";
    if (suffix == QLatin1String("css"))
        return "text/css";
    if (suffix == QLatin1String("txt"))
        return "text/plain; charset=windows-1250";
    if (suffix == QLatin1String("xml"))
        return "application/xml";
    if (suffix == QLatin1String("mht") || suffix == QLatin1String("mhtml"))
        return "message/rfc822";
    return "application/octet-stream";
}

int debugCallback(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    // libcurl hands over server replies as incoming headers, one line at a time, so each
    // overwrites the one before and the last stays. The data has no terminating zero, hence the
    // explicit size.
    if (type == CURLINFO_HEADER_IN) {
        auto* last = static_cast<QByteArray*>(user);
        *last = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
    }
    // libcurl requires 0 from this callback.
    return 0;
}

} // namespace

QString smtpUrl(const QString& host, int port, bool secure) {
    const QString scheme = (secure && port != 587) ? QStringLiteral("smtps") : QStringLiteral("smtp");
    return scheme + QStringLiteral("://") + host + QLatin1Char(':') + QString::number(port);
}

SmtpResult sendSmtp(const SmtpSettings& settings, const MailMessage& message) {
    static CurlGlobal global;
    SmtpResult result;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.curlCode = CURLE_FAILED_INIT;
        result.errorText = QStringLiteral("curl_easy_init failed");
        return result;
    }
    CURL* h = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    QByteArray lastReply;
    const QByteArray url = smtpUrl(settings.host, settings.port, settings.secure).toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for its timeouts, which would be a problem in a program
    // with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    // Limits the whole transfer, attachments included, not just the wait for a reply; libcurl
    // takes 0 as no limit.
    curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(settings.timeoutSeconds));
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &lastReply);
    // The debug callback is called only while verbose mode is on, so without this line no server
    // reply would reach the error text.
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    const QByteArray user = settings.user.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    const QByteArray caFile = QFile::encodeName(settings.caFile);
    if (settings.secure) {
        // Demands TLS: if the server does not offer the upgrade, the send fails instead of going
        // on in plain text. The login is set only in this branch, so a plain connection never
        // carries the user name or password.
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        // The lower and upper limits are combined in one value, which pins the connection to
        // exactly TLS 1.2.
        curl_easy_setopt(h, CURLOPT_SSLVERSION,
                         static_cast<long>(CURL_SSLVERSION_TLSv1_2) |
                             static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
        curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
        if (!caFile.isEmpty())
            curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    }

    const QByteArray from = message.from.toUtf8();
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
    // The list is the envelope, which decides who receives the mail; the To header below is only
    // what the reader sees. Appending returns the list's head, so ownership is released before
    // each call and taken back after it. libcurl does not copy the list, so it must live until the
    // transfer ends.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> rcpt(nullptr, curl_slist_free_all);
    for (const QString& recipient : message.recipients)
        rcpt.reset(curl_slist_append(rcpt.release(), recipient.trimmed().toUtf8().constData()));
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());

    // The C locale keeps day and month names in English whatever the machine's language. In the
    // subject, line breaks are replaced before encoding, since a break would otherwise count as a
    // control character and force an encoded word.
    QStringList headers = {
        QStringLiteral("Date: ") +
            QLocale::c().toString(QDateTime::currentDateTime(),
                                  QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")) +
            QDateTime::currentDateTime().toString(QStringLiteral("t")).remove(QLatin1Char(':')),
        QStringLiteral("From: ") + oneLine(message.from),
        QStringLiteral("To: ") + oneLine(message.recipients.join(QStringLiteral(", "))),
        QStringLiteral("Subject: ") + QString::fromLatin1(encodedWord(oneLine(message.subject))),
        QStringLiteral("Message-ID: <") + QUuid::createUuid().toString(QUuid::WithoutBraces) +
            QStringLiteral("@welmo>")};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(nullptr, curl_slist_free_all);
    for (const QString& header : headers)
        headerList.reset(curl_slist_append(headerList.release(), header.toUtf8().constData()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());

    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(h), curl_mime_free);
    const QByteArray text = toCp1250(message.textBody);
    // An empty text part is still written when there is no HTML either, so the message always has
    // a body. When both are given, the text part comes first.
    if (!message.textBody.isEmpty() || message.htmlBodyCp1250.isEmpty()) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_data(part, text.constData(), static_cast<size_t>(text.size()));
        curl_mime_type(part, "text/plain; charset=windows-1250");
        curl_mime_encoder(part, "quoted-printable");
    }
    if (!message.htmlBodyCp1250.isEmpty()) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_data(part, message.htmlBodyCp1250.constData(),
                       static_cast<size_t>(message.htmlBodyCp1250.size()));
        curl_mime_type(part, "text/html; charset=windows-1250");
        curl_mime_encoder(part, "quoted-printable");
    }
    for (const QString& file : message.attachmentFiles) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        // The file is checked here but its content is read during the transfer, so it must stay in
        // place until then. One unavailable attachment ends the call before any connection is
        // made, and nothing is sent.
        if (curl_mime_filedata(part, QFile::encodeName(file).constData()) != CURLE_OK) {
            result.curlCode = CURLE_READ_ERROR;
            result.errorText = QStringLiteral("Datoteka privitka nije dostupna: ") + file;
            return result;
        }
        // Gives the recipient the bare file name, without the folder, in UTF-8.
        curl_mime_filename(part, QFileInfo(file).fileName().toUtf8().constData());
        curl_mime_type(part, contentTypeOf(file).constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());

    // Blocks until the server has accepted the message or the transfer has failed or timed out.
    const CURLcode code = curl_easy_perform(h);
    result.ok = code == CURLE_OK;
    result.curlCode = code;
    if (!result.ok) {
        // The buffer can stay empty on some failures; the general text for the code is used then.
        result.errorText = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        // SMTP refusals start with a code from 400 up. "550 User unknown" is appended, while "250
        // OK", left from an earlier step that went well, is not. A reply without a leading number
        // converts to 0 and is left out too.
        if (!lastReply.isEmpty() && lastReply.left(3).toInt() >= 400)
            result.errorText += QStringLiteral(": ") + QString::fromUtf8(lastReply);
    }
    return result;
}

QString explainSmtpError(const SmtpResult& result, const SmtpSettings& settings, const QString& from,
                         const QString& recipients) {
    const QString& e = result.errorText;
    // The phrases are matched with exact case.
    auto has = [&e](const char* part) { return e.contains(QString::fromUtf8(part)); };
    const QString port = QString::number(settings.port);
    // The rules below are independent: several can match one failure and their lines add up in
    // this order. When none matches, the returned text is empty.
    QStringList lines;
    auto add = [&lines](std::initializer_list<QString> more) { lines.append(more); };
    // The time-out code also covers a send that connected but ran past the overall limit.
    const bool unreachable = has("Socket Error # 10060") || result.curlCode == CURLE_COULDNT_CONNECT ||
                             result.curlCode == CURLE_OPERATION_TIMEDOUT;
    if (unreachable)
        add({QStringLiteral("- Postoji mogućnost da su vam davatelj usluge"),
             QStringLiteral("  ili vatrozid blokirali izlaz pošte.")});
    if (has("Recipient address rejected: Domain not found"))
        add({QStringLiteral("- Neispravna domena adrese primatelja."),
             QStringLiteral("  To: ") + recipients});
    if (has("Recipient address rejected: User unknown"))
        add({QStringLiteral("- Nepoznata adresa primatelja."), QStringLiteral("  To: ") + recipients});
    if (has("The recipient address") && has("is not a valid RFC"))
        add({QStringLiteral("- Neispravno upisana adresa primatelja."),
             QStringLiteral("  To: ") + recipients});
    if (has("Sender Address Rejected: Domain not found"))
        add({QStringLiteral("- Neispravna domena e-mail adrese pošiljatelja.")});
    if (has("Request failed") && has("Mailbox unavailable"))
        add({QStringLiteral("- From adresa mora biti ista kao Username adresa."),
             QStringLiteral("  From: ") + from, QStringLiteral("  User: ") + settings.user});
    if (has("6.6.0 Error sending message for delivery"))
        add({QStringLiteral("- Trenutno nije moguće slanje na: ") + recipients,
             QStringLiteral("  Pokušajte kasnije.")});
    if (has("Client host rejected") && has("Access denied"))
        add({QStringLiteral("- Provjerite da li vaš operater"),
             QStringLiteral("  preporučuje upisani SMTP server."), QStringLiteral("  SMTP: ") + settings.host,
             QStringLiteral("  Port: ") + port, QStringLiteral("  From: ") + from});
    if (has("Connection Closed Gracefully") || result.curlCode == CURLE_GOT_NOTHING)
        add({QStringLiteral("- Server odbija SSL/TLS autentifikaciju."),
             QStringLiteral("  SMTP: ") + settings.host, QStringLiteral("  Port: ") + port});
    // A failed handshake alone is not enough; the text must also point to a protocol mismatch, as
    // when a port answers a TLS greeting in plain text.
    if ((has("Error connecting with SSL") || result.curlCode == CURLE_SSL_CONNECT_ERROR) &&
        (has("unknown protocol") || has("wrong version number")))
        add({QStringLiteral("- Nije moguće uspostaviti SSL vezu preko tog protokola."),
             QStringLiteral("  SMTP: ") + settings.host, QStringLiteral("  Port: ") + port});
    const qsizetype blocked = e.indexOf(QStringLiteral("blocked using"));
    // The search starts at the phrase, so the zone counts only after it: in "blocked using
    // zen.spamhaus.org" it is found 14 characters further on. When it is missing, -1 fails the
    // comparison.
    if (blocked >= 0 && e.indexOf(QString::fromLatin1(kSpamBlockListZone), blocked) > blocked)
        add({QStringLiteral("- Server zahtjeva SSL/TLS autentifikaciju."),
             QStringLiteral("  SMTP: ") + settings.host, QStringLiteral("  Port: ") + port});
    if (has("Username and Password not accepted") || result.curlCode == CURLE_LOGIN_DENIED) {
        add({QStringLiteral("- Korisničko ime ili lozinka nisu prihvaćeni.")});
        // The host must match in full, ignoring case, for the account advice to follow the general
        // login line.
        if (settings.host.compare(QString::fromLatin1(kGoogleSmtpHost), Qt::CaseInsensitive) == 0)
            add({QStringLiteral("  Google račun mora imati pristup u jednom koraku"),
                 QStringLiteral("  i dopušten pristup manje sigurnim aplikacijama.")});
    }
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace framework::izvjestaj
