#pragma once

// The batch export of e-invoices: the sales documents of a selection (period, number range,
// document kind, business unit) each written as its UBL e-invoice into a file of its own, or
// each handed to the sending road of the active intermediary. A document is written whole or
// not at all: its file appears only once complete, and a failed send takes its fiscal closing
// back (the sending road does that).

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace einvoice::razmjena {

// The selection a print hands over; an empty field does not restrict.
struct OdabirIzvozaERacuna {
    QDate odDatuma, doDatuma;
    int odBroja = 0, doBroja = 0; // 0: no bound
    QString dokumentFakturiranjaID;
    QString poslovnaJedinicaID;
};

// The entity's sales documents of the selection (ID, Datum, Broj, PoslovniPartnerID,
// PoslovniPartner), by year and number; every value a parameter.
void PripremiDokumenteIzvoza(ado::TADOQuery& q, const QString& radnaOrganizacijaID,
                             const OdabirIzvozaERacuna& odabir);

// The file of one e-invoice: the name, "_", the invoice number with every character that is
// not a letter, digit, "_" or "-" turned into "_", ".xml".
QString NazivDatotekeERacuna(const QString& naziv, const QString& brojRacuna);

struct IshodIzvozaERacuna {
    QStringList datoteke; // the files written, in the order of the documents
    QStringList poruke;   // one line per document that was not exported or had something to say
    int izvezeno = 0;
};

// Each document built by the e-invoice writer ("HR" rules) with the attachments and written
// into the folder; a document the writer refuses, or whose file cannot be written, leaves no
// file and gets its line.
IshodIzvozaERacuna IzveziERacuneUDatoteke(ado::TADOConnection& conn, const QStringList& dokumenti,
                                          const QString& mapa, const QString& naziv,
                                          const QStringList& prilozi);

// Each document handed in turn to the sending road with the attachments; its message, when it
// has one, becomes the document's line.
IshodIzvozaERacuna PosaljiERacune(ado::TADOConnection& conn, const QStringList& dokumenti,
                                  const QStringList& prilozi);

// The files copied into another folder, each whole or not at all: the lines of the files that
// could not be copied, empty when all were.
QStringList KopirajDatotekeERacuna(const QStringList& datoteke, const QString& mapa);

// The report shown after an export: how many of how many, then the lines.
QString TekstIshodaIzvoza(const IshodIzvozaERacuna& ishod, int ukupno);

} // namespace einvoice::razmjena
