/*
 * Opens a PKCS#12 file through loadPkcs12 and turns the certificate in it into plain text fields
 * and local times. Loading failures become exceptions carrying the caller's wording, and
 * PodaciCertifikata turns those into a flag and a message in its result. Names are first flattened
 * to one "/key=value" string, and the single fields are then cut out of that string by marker, so
 * the flattening and the markers must agree on the key spelling.
 */
#include "fiskal/Certifikat.h"

#include "fiskal/EFiskalizacija.h"

#include <QTimeZone>

#include <openssl/x509.h>

namespace fiskal {

namespace {

QDateTime asn1TimeToDateTime(const ASN1_TIME* t) {
    struct tm tmv {};
    // A null or unparsable time gives an invalid QDateTime, not an exception.
    if (!t || ASN1_TIME_to_tm(t, &tmv) != 1)
        return {};
    // The tm structure counts years from 1900 and months from 0, so 125 and 0 become January 2025.
    // The fields are in UTC and must be labelled so before the conversion to local time.
    const QDateTime utc(QDate(tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday),
                        QTime(tmv.tm_hour, tmv.tm_min, tmv.tm_sec), QTimeZone::utc());
    return utc.toLocalTime();
}

// One-line form of a name: "/" key "=" value for each entry. The organization identifier
// is written by its number 2.5.4.97, as certificate readers commonly show it.
QString oneLine(const X509_NAME* name) {
    QString out;
    for (int i = 0; i < X509_NAME_entry_count(name); ++i) {
        const X509_NAME_ENTRY* e = X509_NAME_get_entry(name, i);
        const ASN1_OBJECT* obj = X509_NAME_ENTRY_get_object(e);
        const int nid = OBJ_obj2nid(obj);
        QString key;
        // A type unknown to OpenSSL has no short name of its own, so its dotted number serves as
        // the key.
        if (nid == NID_organizationIdentifier || nid == NID_undef) {
            char buf[80];
            OBJ_obj2txt(buf, sizeof buf, obj, 1);
            key = QString::fromLatin1(buf);
        } else {
            key = QString::fromLatin1(OBJ_nid2sn(nid));
        }
        unsigned char* utf8 = nullptr;
        const int n = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(e));
        // A negative length means the conversion failed: the key is still written, with an empty
        // value, and utf8 stays null, which OPENSSL_free accepts.
        const QString value = n >= 0 ? QString::fromUtf8(reinterpret_cast<const char*>(utf8), n) : QString();
        OPENSSL_free(utf8);
        out += '/' + key + '=' + value;
    }
    return out;
}

// The trimmed text after the first occurrence of the marker up to the next "/".
QString TekstIzmedjuOznaka(const QString& text, const QString& marker) {
    // The marker carries its leading "/" and its "=", so "/C=" can't match inside "/CN=". From
    // "/C=HR/O=FIRMA/L=ZAGREB" the marker "/O=" gives "FIRMA"; a missing marker gives an empty
    // string.
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = at + marker.size();
    const qsizetype end = text.indexOf('/', start);
    return (end < 0 ? text.mid(start) : text.mid(start, end - start)).trimmed();
}

} // namespace

QString toHexUpper(const unsigned char* data, std::size_t n) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(n)).toHex().toUpper());
}

// The private key and certificate of a PKCS#12 file (kept between calls); the messages
// are the caller's.
std::shared_ptr<const Pkcs12Content> procitajPkcs12(const QString& path, const QString& password,
                                                    const char* msgStream, const char* msgRead,
                                                    const char* msgPkcs12, const char* msgParse,
                                                    const char* msgNoKey) {
    Pkcs12Result r = loadPkcs12(path, password);
    switch (r.failure) {
    case Pkcs12Failure::None:
        break;
    case Pkcs12Failure::Missing:
    case Pkcs12Failure::NoMemory:
        throw EFiskalizacija(QString::fromUtf8(msgStream));
    case Pkcs12Failure::Unreadable:
    case Pkcs12Failure::Empty:
        throw EFiskalizacija(QString::fromUtf8(msgRead));
    case Pkcs12Failure::NotPkcs12:
        throw EFiskalizacija(QString::fromUtf8(msgPkcs12));
    case Pkcs12Failure::WrongPassword:
        throw EFiskalizacija(QString::fromUtf8(msgParse));
    }
    // Content is touched only here, after every failure has thrown.
    if (!r.content->key && msgNoKey)
        throw EFiskalizacija(QString::fromUtf8(msgNoKey));
    // The move is explicit because a member of a local variable isn't moved implicitly on return.
    return std::move(r.content);
}

TX509Podaci PodaciCertifikata(const QString& aPCKS12Datoteka, const QString& aPCKS12Lozinka) {
    TX509Podaci x;
    try {
        // The null last argument accepts a file without a private key, since only certificate data
        // is read here.
        const auto p =
            procitajPkcs12(aPCKS12Datoteka, aPCKS12Lozinka, "Potpis RSASHA: nije stvoren objekt certifikata.",
                           "Potpis RSASHA: nije učitana datoteka certifikata.",
                           "Potpis RSASHA: nije učitan pkcs#12 certifikat.",
                           "Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen", nullptr);
        if (!p->cert)
            throw EFiskalizacija("Potpis RSASHA: Certifikat iz pcks#12 nije prihvaćen");
        x.filename = aPCKS12Datoteka;
        // The get0 calls return pointers owned by the certificate; p keeps it alive, and they must
        // not be freed.
        x.x509_notbefore = asn1TimeToDateTime(X509_get0_notBefore(p->cert));
        x.x509_notafter = asn1TimeToDateTime(X509_get0_notAfter(p->cert));
        const QString subject = oneLine(X509_get_subject_name(p->cert));
        x.x509_subject = subject;
        x.x509_sub_Country = TekstIzmedjuOznaka(subject, "/C=");
        x.x509_sub_Organization = TekstIzmedjuOznaka(subject, "/O=");
        QString oib;
        // Thirteen characters hold "HR" and eleven digits: "FIRMA HR12345678901" gives
        // "12345678901". Otherwise the last eleven characters of the organization identifier are
        // taken.
        const QString tail = x.x509_sub_Organization.right(13);
        if (tail.contains(QLatin1String("HR")))
            oib = tail.right(11);
        if (oib.size() != 11)
            oib = TekstIzmedjuOznaka(subject, "/2.5.4.97=").right(11);
        x.x509_sub_OIB = oib;
        x.x509_sub_location = TekstIzmedjuOznaka(subject, "/L=");
        x.x509_sub_type = TekstIzmedjuOznaka(subject, "/CN=");
        const QString issuer = oneLine(X509_get_issuer_name(p->cert));
        // Absent parts leave their dots, so an issuer without OU starts with ".".
        x.x509_issuer = TekstIzmedjuOznaka(issuer, "/OU=") + "." + TekstIzmedjuOznaka(issuer, "/O=") + "." +
                        TekstIzmedjuOznaka(issuer, "/C=");
        const ASN1_INTEGER* serial = X509_get0_serialNumber(p->cert);
        x.x509_serialnumber =
            toHexUpper(ASN1_STRING_get0_data(serial), static_cast<std::size_t>(ASN1_STRING_length(serial)));
        x.UspjesnaObrada = true;
    } catch (const EFiskalizacija& e) {
        // Both throws come before the first field is filled, so a failed result carries only the
        // flag and the message. Other exception types pass through to the caller.
        x.UspjesnaObrada = false;
        x.PorukaGreske = e.message();
    }
    return x;
}

} // namespace fiskal
