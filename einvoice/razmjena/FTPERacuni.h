#pragma once

// The pickup of e-invoice files that partners leave on their own FTP servers: for every
// partner with complete FTP settings the files named for the entity (OIB, file mark) are
// downloaded into the entity's folder of incoming files, deleted on the server once they
// arrived, and imported as incoming e-invoices. Names from the server are taken only as plain
// file names inside that folder; a file that did not arrive stays on the server.

#include <QString>
#include <QStringList>

namespace einvoice::razmjena {

// The file mask of a pickup: OIB + "_" + mark + "_*.*", or OIB + "__*.*" without a mark.
QString MaskaERacunaSFTPa(const QString& oib, const QString& oznaka);

// The pickup of all partners for the current entity; the result text (empty when the entity
// has no OIB, no business unit or no partner with FTP settings).
QString UveziERacuneSFTPa(const QString& oznaka);

// The files of one partner that match the mask, downloaded into the folder; the local paths
// of those that arrived (which are then deleted on the server).
QStringList PreuzmiERacuneSFTPa(const QString& host, const QString& korisnik, const QString& lozinka,
                                bool autoLogin, bool pasivno, int port, const QString& nazivPartnera,
                                const QString& oznaka, const QString& oibSubjekta, const QString& mapa);

// Deletes the named files on the server; a name that cannot be deleted is logged and skipped.
void ObrisiERacuneSFTPa(const QString& host, const QString& korisnik, const QString& lozinka,
                        const QStringList& datoteke, bool autoLogin, bool pasivno, int port);

} // namespace einvoice::razmjena
