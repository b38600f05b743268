#pragma once

// The e-invoice data of a sales document read from the database: its header with the
// business entity as seller and the partner as buyer, its items as lines (the return fees of
// packaged goods as lines of their own, the levies as document charges), its discounts and
// its references to earlier invoices.

#include "einvoice/writer/PodaciERacuna.h"

#include <QString>

namespace ado {
class TADOConnection;
}

namespace einvoice {

struct IzvorERacuna {
    ERacun racun;
    QString greska; // "- Nije pronađeno zaglavlje računa ..." when the document is missing
};

// oznakaFormata "HR": the fiscal number with premises and till marks, the type code of the
// document's e-invoice kind; any other: the number with the year and type code "380".
IzvorERacuna UcitajERacun(ado::TADOConnection& conn, const QString& zaglavljeID,
                          const QString& oznakaFormata = QStringLiteral("HR"));

} // namespace einvoice
