#pragma once

// The e-invoice data of a sales document read from the database: its header with the
// business entity as seller and the partner as buyer, its items as lines (the return fees of
// packaged goods as lines of their own, the levies as document charges), its discounts and
// its references to earlier invoices.

#include "einvoice/zapis/PisacERacuna.h"
#include "einvoice/zapis/PodaciERacuna.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace einvoice::zapis {

struct IzvorERacuna {
    ERacun racun;
    QString greska; // "- Nije pronađeno zaglavlje računa ..." when the document is missing
};

// oznakaFormata "HR": the fiscal number with premises and till marks, the type code of the
// document's e-invoice kind; any other: the number with the year and type code "380".
IzvorERacuna UcitajERacun(ado::TADOConnection& conn, const QString& zaglavljeID,
                          const QString& oznakaFormata = QStringLiteral("HR"));

// A list of missing data as the connected user reads it: where he enters each item, and for the
// items of pages that need the right to the important data, when he lacks it, that the
// administrator sets them.
QString PorukaNedostajucihPodataka(ado::TADOConnection& conn, const QString& popis);
// The refusal of a written document as the connected user reads it (the message above for
// missing data, the writer's own otherwise); empty when the document was written.
QString PorukaOdbijanja(ado::TADOConnection& conn, const RezultatERacuna& rez);

} // namespace einvoice::zapis
