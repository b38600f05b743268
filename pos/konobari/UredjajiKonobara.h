#pragma once

// The waiters' handheld devices paired with a till. Pairing issues a secret the device sends
// with every request ("Authorization: Bearer <secret>"); the database keeps only its SHA-256,
// so the secret is shown once, at pairing. A device is served only while it is active and only
// for its own entity, business unit and till.

#include <QList>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::konobari {

struct UredjajKonobara {
    QString ID, Naziv;
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, PosBlagajnaBlagajnaID;
    bool Aktivan = true;
};

// Pairs a new device of that name with the till; returns the device's secret (43 characters,
// 256 random bits). An empty name is refused (std::invalid_argument, the Croatian message).
QString UpariUredjaj(ado::TADOConnection& veza, const QString& naziv, const QString& radnaOrganizacijaID,
                     const QString& poslovnaJedinicaID, const QString& blagajnaID, QString* id = nullptr);
// Revokes the device: its secret is refused from now on.
void OpozoviUredjaj(ado::TADOConnection& veza, const QString& id);
// The active device that holds the secret; none for an unknown, revoked or malformed one.
std::optional<UredjajKonobara> UredjajPoTajni(ado::TADOConnection& veza, const QString& tajna);
// The till's devices, active first, by name.
QList<UredjajKonobara> UredjajiBlagajne(ado::TADOConnection& veza, const QString& blagajnaID);
// True when the device belongs to the till whose data the server holds.
bool UredjajBlagajne(const UredjajKonobara& u, const QString& radnaOrganizacijaID,
                     const QString& poslovnaJedinicaID, const QString& blagajnaID);

} // namespace pos::konobari
