/*
 * Turns a failed network call into text. The constructor joins message and detail into the what()
 * string for logs and keeps both parts for the accessors, while sentence() picks the user's
 * wording by kind and puts the host into it. The constructor does not call sentence(), so whoever
 * raises the error passes the wording in.
 */
#include "platform/net/NetError.h"

namespace netio {

namespace neterror_detail {
// Without a detail the text is the message alone; otherwise "message (detail)", as UTF-8, so
// Croatian letters survive in what().
std::string whatText(const QString& message, const QString& detail) {
    return (detail.isEmpty() ? message : message + QStringLiteral(" (") + detail + QStringLiteral(")"))
        .toStdString();
}
} // namespace neterror_detail

using namespace neterror_detail;

// The base class is initialised before the members, so whatText works from the parameters and not
// from message_ or detail_.
ENetError::ENetError(NetErrorKind kind, const QString& message, const QString& detail)
    : std::runtime_error(whatText(message, detail)), kind_(kind), message_(message), detail_(detail) {}

QString ENetError::sentence(NetErrorKind kind, const QString& host) {
    switch (kind) {
    case NetErrorKind::Timeout:
        return QStringLiteral("Isteklo je vrijeme čekanja odgovora poslužitelja %1.").arg(host);
    case NetErrorKind::Refused:
        return QStringLiteral("Poslužitelj %1 odbija vezu.").arg(host);
    case NetErrorKind::HostNotFound:
        return QStringLiteral("Poslužitelj %1 nije pronađen.").arg(host);
    case NetErrorKind::Certificate:
        return QStringLiteral("Certifikat poslužitelja %1 nije valjan ili mu se ne vjeruje.").arg(host);
    case NetErrorKind::Tls:
        return QStringLiteral("Sigurna veza (TLS 1.2 ili noviji) s poslužiteljem %1 nije uspostavljena.")
            .arg(host);
    case NetErrorKind::Dropped:
        return QStringLiteral("Veza s poslužiteljem %1 prekinuta je prije kraja odgovora.").arg(host);
    case NetErrorKind::NotJson:
        return QStringLiteral("Odgovor poslužitelja %1 nije u JSON obliku.").arg(host);
    case NetErrorKind::Login:
        return QStringLiteral("Prijava na poslužitelj %1 nije uspjela: provjerite korisničko ime i lozinku.")
            .arg(host);
    case NetErrorKind::NotFound:
        return QStringLiteral("Datoteka nije pronađena na poslužitelju %1.").arg(host);
    case NetErrorKind::Aborted:
        return QStringLiteral("Prijenos s poslužiteljem %1 je prekinut.").arg(host);
    case NetErrorKind::LocalFile:
        return QStringLiteral("Lokalna datoteka za prijenos s poslužiteljem %1 nije dostupna.").arg(host);
    // Other leaves the switch for the general sentence below. With no default label, a compiler
    // can warn when a new kind has no case here.
    case NetErrorKind::Other:
        break;
    }
    return QStringLiteral("Greška u komunikaciji s poslužiteljem %1.").arg(host);
}

} // namespace netio
