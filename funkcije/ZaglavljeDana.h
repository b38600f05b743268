#pragma once

// Headers the shared routines add by themselves (the daily records and charge documents, the
// raw-material issue notes): numbered in the kind's sequence of the unit and year under the
// fiscal-number rule, and found again by entity, unit, kind and day under a transaction lock on
// those keys, so that two workstations never add two headers for one day.

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// Further columns of a new header: name and SQL expression (a literal made by the literal helpers).
using StupciZaglavlja = QList<QPair<QString, QString>>;

// Inserts the header; answers its key (bare lower-case text), empty when no number could be given.
// Database errors reach the caller.
QString DodajNumeriranoZaglavlje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                                 const QDateTime& datum, const StupciZaglavlja& stupci = {});

// The header of the entity, unit, kind and date (equal `Datum`); added when missing. With a path
// past the hold on closed documents named (`NazivPuta`), only a header that path may still write
// counts, so a posted one gets a new header of the day beside it; the header found is then held
// until the commit and asked again once held (a posting run that held it may have posted it).
// Must run in a transaction (its locks last until the end of it).
QString DajIliDodajZaglavljeDana(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                                 const QDateTime& datum, const StupciZaglavlja& stupci = {},
                                 const QString& put = {});

} // namespace funkcije
