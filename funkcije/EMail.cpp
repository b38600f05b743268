/*
 * Sends an e-mail with one attachment using settings read from the database, checks address lists
 * against a pattern, and converts files to and from Base64 text. Sending runs in a fixed order:
 * read the settings, choose the sender, refuse incomplete input, build the message, then hand it
 * to sendSmtp. Failures while sending go to the caller's log function, whereas the Base64
 * functions show a message. The functions share no changing state.
 */
#include "funkcije/EMail.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/SmtpMail.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/WholeFile.h"
#include "shell/KWFunctions.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

// Has to stand before the include: it maps the pcre2 names to their 16-bit versions, which read
// the UTF-16 text of a QString without conversion.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace funkcije {
namespace {

// Brings a JSON value to text whatever the column's type: a port 587 gives "587" and true gives
// "1", so a flag can be compared with "1" whether it is stored as a number or a boolean. A missing
// or null value gives an empty text.
QString emailJsonTekst(const QJsonObject& o, const char* kljuc) {
    const QJsonValue v = o.value(QLatin1String(kljuc));
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return v.toString();
}

// The address pattern of the check: a bare address or a display name followed by the address
// in angle brackets; a dotted or quoted local part; a domain of labels ending in at least two
// letters, or a bracketed address literal.
const QString& emailUzorak() {
    // The group named angle remembers an opening bracket, and the condition near the end demands
    // the closing one only if it matched. The anchors at both ends make the pattern cover the
    // whole text.
    static const QString uzorak = QStringLiteral(
        R"(^((?>[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+\x20*|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*"\x20*)*(?<angle><))?((?!\.)(?>\.?[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+)+|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*")@(((?!-)[a-zA-Z\d\-]+(?<!-)\.)+[a-zA-Z]{2,}|\[(((?(?<!\[)\.)(25[0-5]|2[0-4]\d|[01]?\d?\d)){4}|[a-zA-Z\d\-]*[a-zA-Z\d]:((?=[\x01-\x7f])[^\\\[\]]|\\[\x01-\x7f])+)\])(?(angle)>)$)");
    return uzorak;
}

} // namespace

bool PosaljiEMail(ado::TADOConnection& conn, int userId, const QString& RadnaOrganizacijaID,
                  const QString& primatelji, const QString& privitak, const QString& naslov,
                  const QString& tijelo, const std::function<void(const QString&)>& dnevnik) {
    // The log function is optional; an empty one is skipped, as calling it would throw.
    auto zapisi = [&dnevnik](const QString& naslovGreske, const QString& poruka) {
        if (dnevnik) {
            dnevnik(QStringLiteral("{now}{@15} ") + naslovGreske);
            dnevnik(QStringLiteral("* ") + poruka);
        }
    };
    framework::izvjestaj::SmtpSettings postavke;
    framework::izvjestaj::MailMessage poruka;
    try {
        // One round trip fetches the three settings rows as a single JSON object. A row that does
        // not exist arrives as null and becomes an empty object below, so its fields read as empty
        // and no error arises here.
        const QString sql = "SELECT json_build_object("
                            " 'po', (SELECT row_to_json(p) FROM PostavkeOpce p LIMIT 1),"
                            " 'u', (SELECT row_to_json(u) FROM Postavke u WHERE u.UserID = " +
                            QString::number(userId) +
                            " LIMIT 1),"
                            " 'ro', (SELECT row_to_json(r) FROM RadneOrganizacije r WHERE r.ID = " +
                            GuidLiteral(RadnaOrganizacijaID) + "))::text";
        const QJsonObject sve = QJsonDocument::fromJson(conn.ExecuteScalar(sql).toString().toUtf8()).object();
        const QJsonObject po = sve.value(QStringLiteral("po")).toObject();
        const QJsonObject u = sve.value(QStringLiteral("u")).toObject();
        const QJsonObject ro = sve.value(QStringLiteral("ro")).toObject();
        postavke.host = emailJsonTekst(po, "emailserver");
        postavke.port = emailJsonTekst(po, "email_smtp_port").toInt();
        postavke.secure = emailJsonTekst(po, "email_smtp_secure") == QLatin1String("1");
        postavke.user = emailJsonTekst(po, "email_user");
        postavke.password =
            QString::fromLatin1(shell::SifrirajTekst(emailJsonTekst(po, "email_pass").toLatin1()));
        // The sender is the user's own address, else the general one, else that of the
        // organisation.
        QString od = emailJsonTekst(u, "email_from");
        if (od.isEmpty())
            od = emailJsonTekst(po, "emailadresa");
        if (od.isEmpty())
            od = emailJsonTekst(ro, "email");
        poruka.from = od;
    } catch (const std::exception& e) {
        zapisi(QStringLiteral("Greška pri formiranju e-maila:"), TekstGreske(e));
        return false;
    }
    // The attachment is required. This refusal and the two after it return false without a log
    // entry, unlike a failure to read the settings or to send.
    if (privitak.isEmpty() || !QFileInfo(privitak).isFile())
        return false;
    if (postavke.host.isEmpty() || postavke.port == 0 || poruka.from.isEmpty() || primatelji.isEmpty() ||
        naslov.isEmpty() || tijelo.isEmpty())
        return false;
    // A login is demanded only for a secure connection; without one it is cleared further down and
    // the mail goes out with no user or password.
    if (postavke.secure && (postavke.user.isEmpty() || postavke.password.isEmpty()))
        return false;
    // Works on a copy, since a notice not to reply is added when the sender's address contains
    // "noreply".
    QString tekst = tijelo;
    if (poruka.from.contains(QLatin1String("noreply")))
        tekst += QStringLiteral(
            "\r\n\r\nOva poruka je generirana automatski pa vas molimo da na nju ne odgovarate.");
    // The recipients text is a list: addresses separated by "," or ";".
    for (const QString& p : primatelji.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
        if (!p.trimmed().isEmpty())
            poruka.recipients << p.trimmed();
    poruka.subject = naslov;
    poruka.textBody = tekst;
    poruka.attachmentFiles << privitak;
    if (!postavke.secure) {
        postavke.user.clear();
        postavke.password.clear();
    }
    const framework::izvjestaj::SmtpResult rezultat = framework::izvjestaj::sendSmtp(postavke, poruka);
    if (!rezultat.ok)
        zapisi(QStringLiteral("Greška pri slanju e-maila:"), rezultat.errorText);
    return rezultat.ok;
}

bool OdgovaraRegularnomIzrazu(const QString& tekst, const QString& izraz) {
    int kodGreske = 0;
    PCRE2_SIZE pomak = 0;
    // The length is passed explicitly, so the pattern needs no terminator. An expression that does
    // not compile is answered with false, the same as a text that does not match.
    pcre2_code* kod =
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(izraz.utf16()), static_cast<PCRE2_SIZE>(izraz.size()),
                      PCRE2_UTF, &kodGreske, &pomak, nullptr);
    if (!kod)
        return false;
    pcre2_match_data* podaci = pcre2_match_data_create_from_pattern(kod, nullptr);
    const int rezultat = pcre2_match(kod, reinterpret_cast<PCRE2_SPTR>(tekst.utf16()),
                                     static_cast<PCRE2_SIZE>(tekst.size()), 0, 0, podaci, nullptr);
    pcre2_match_data_free(podaci);
    pcre2_code_free(kod);
    // pcre2_match gives a negative number for no match and for an error alike. A match anywhere in
    // the text is enough unless the expression has anchors.
    return rezultat >= 0;
}

bool ProvjeriEMailAdresu(const QString& adrese) {
    QString tekst = adrese;
    // Spaces are removed everywhere, also inside a display name, and one closing ";" is allowed.
    // "a;b;" is checked as "a" and "b", but "a;;" leaves an empty item, which fails the pattern.
    tekst.remove(QLatin1Char(' '));
    if (tekst.endsWith(QLatin1Char(';')))
        tekst.chop(1);
    if (tekst.isEmpty())
        return false;
    const QStringList stavke = tekst.split(QLatin1Char(';'));
    for (const QString& adresa : stavke)
        if (!OdgovaraRegularnomIzrazu(adresa, emailUzorak()))
            return false;
    return true;
}

QByteArray KodirajDatotekuUBase64(const QString& putanja) {
    QFile f(putanja);
    if (!f.open(QIODevice::ReadOnly)) {
        framework::ShowMessage("Neuspjelo enkodiranje datoteke u Base64 string." + kCRLF + "[" + putanja +
                               "]" + kCRLF + kCRLF + f.errorString());
        return {};
    }
    const QByteArray b64 = f.readAll().toBase64();
    QByteArray rezultat;
    // Lines hold 76 characters with a CRLF between them and none at the end. A file of 150 bytes
    // gives 200 characters in lines of 76, 76 and 48, and the reserve of 200 + 200 / 76 * 2 = 204
    // bytes fits exactly.
    rezultat.reserve(b64.size() + b64.size() / 76 * 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        if (i > 0)
            rezultat += "\r\n";
        rezultat += b64.mid(i, 76);
    }
    return rezultat;
}

bool DekodirajBase64UDatoteku(const QString& putanja, const QByteArray& base64) {
    QByteArray cisto = base64;
    // The strict decoding below stops at a character outside the Base64 alphabet, so the line
    // breaks that KodirajDatotekuUBase64 puts in must go first.
    cisto.replace("\r", "").replace("\n", "");
    const auto dekodirano = QByteArray::fromBase64Encoding(cisto, QByteArray::AbortOnBase64DecodingErrors);
    QString greska;
    bool zapisano = false;
    // Nothing is written unless the whole text decodes. A bad text and a failed write both leave
    // zapisano false and share the message below, with greska holding the reason.
    if (!dekodirano)
        greska = QStringLiteral("Neispravan Base64 tekst.");
    else
        zapisano = rtl::writeWholeFile(putanja, dekodirano.decoded, &greska);
    if (!zapisano) {
        framework::ShowMessage("Neuspjelo dekodiranje Base64 stringa u datoteku." + kCRLF + "[" + putanja +
                               "]" + kCRLF + kCRLF + greska);
        return false;
    }
    return true;
}

} // namespace funkcije
