#pragma once

// The one way an e-invoice document reaches the registers: the document read once by
// TeRacunFis2, its mapped values laid into a new row of each target table, the partner
// found or created, the row refused when the register already holds the same invoice or the
// document is not the entity's (as buyer of an incoming, as seller of an outgoing one). The
// partner and the row are written in one transaction, under a lock on the entity and number,
// so two workstations importing the same document never make two rows. The three viewing
// modes of the registers run through the same routine without writing anything.
//
// A list of ledger tables (FinancijskoZaglavlja, FinancijskoStavke, FinancijskoURA/IRA, or the
// craftsmen's) posts the document into that ledger and VAT book (KnjizenjeERacuna.h).

#include "einvoice/posrednici/ObradaERacuna.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace einvoice::razmjena {

// The document (file, text, or the register row's stored copy) imported into each of the
// tables in order, or shown in a viewing mode; the accumulated error text, empty for
// success.
QString UveziERacunUKnjige(posrednici::recObradaERacunDatoteke& Obrada, const QString& OIBKupca,
                           const QString& BrojRacuna, const QDateTime& DatumIzdavanja,
                           const QStringList& Tablice, const QString& TablicaKategorije,
                           const QString& PutanjaXML, const QString& XMLTekst, bool Vizualizacija,
                           bool PrikazDodataka, bool PrikazXMLa);

// The duplicate and ownership check of a register row about to be written; the refusal
// text, empty when the row may be written.
QString ProvjeriERacunPrijeUvoza(const posrednici::recObradaERacunDatoteke& Obrada, const QString& tablica);

// Finds the document's partner by tax number (or GLN; a foreign number with its country code
// also as the number without it of a partner of that country), gives a partner of exactly that
// name without one (or with the same number spelt otherwise) the number, or creates it; fills
// FPoslovniPartner. The one partner of that name holding another number keeps it, and the
// document is left without a partner. The message
// about several partners of one number or about that partner, or empty.
QString PronadjiIliDodajPoslovnogPartnera(posrednici::recObradaERacunDatoteke& Obrada);

} // namespace einvoice::razmjena
