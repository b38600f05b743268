#pragma once

// The start-up notice of fiscal certificates of the entity's business units that have expired
// or expire within 30 days.

#include "platform/ado/TADOConnection.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace funkcije {

// End of validity (local time) of the certificate in a PKCS #12 file; invalid when the file
// cannot be read, parsed or opened with the password.
QDateTime IstekCertifikataPKCS12(const QString& datoteka, const QByteArray& lozinka);

struct CertifikatJedinice {
    QString naziv;     // the business unit's name
    QDateTime istjece; // end of validity
};
// The notice for the units at the moment `sada`: expired ones and those expiring within 30
// days, in the given order; empty when none is due.
QString TekstIstekaCertifikata(const QList<CertifikatJedinice>& certifikati, const QDateTime& sada);

// Reads the certificates of the entity's units (folder, file and password, the password
// unscrambled with the program's scrambler); units whose certificate does not load are passed
// over. A failed query of the units aborts silently.
QString ProvjeriIstekFiskalnogCertifikata(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QDateTime& sada = QDateTime::currentDateTime());

} // namespace funkcije
