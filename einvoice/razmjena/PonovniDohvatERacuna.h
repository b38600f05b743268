#pragma once

// The XML file of a register row: its name built from the entity, number, year (and supplier),
// found in the entity's folder, and fetched again from the intermediary when it is lost.

#include <QDateTime>
#include <QString>

namespace einvoice::posrednici {
struct recObradaERacunDatoteke;
} // namespace einvoice::posrednici

namespace einvoice::razmjena {

// The file of the import record: the given path, or without one (and with a number) the name
// by the register (FtablicaKategorije) in defERacunPutanjaURAIRADatoteke: outgoing
// "eRacun_<OIB>_<number>_<year>.xml", incoming the same with "_<supplier OIB>" before ".xml".
void PostaviPutanjuXMLERacuna(posrednici::recObradaERacunDatoteke& o, const QString& putanja);

// Finds the XML file of a register row before its attachments are shown; a missing file may be
// fetched again (the user is asked). True when the file is there.
bool PronadjiDatotekuERacuna(posrednici::recObradaERacunDatoteke& o, const QString& oibSubjekta,
                             const QString& id, const QDateTime& datumIzdavanja, const QString& tablica,
                             const QString& putanja, const QString& brojRacuna);

// Fetches the document of a register row again from the active intermediary (by its
// identifiers, or found by its number in the box of the month around its date) into the path.
// Every refusal is shown and nothing is written; so is a file the disk refuses, of which
// nothing is left.
void PonovnoDohvatiERacun(posrednici::recObradaERacunDatoteke& o, const QString& tablica,
                          const QString& nazivDokumenta, const QString& id, const QDateTime& datumIzdavanja,
                          const QString& putanja);

} // namespace einvoice::razmjena
