#pragma once

// The mandatory-data check of an e-invoice: every datum that a Croatian e-invoice must carry
// and that the document lacks, one line each, in Croatian. While the list is not empty the
// invoice is not written.

#include "einvoice/zapis/PodaciERacuna.h"

#include <QString>

namespace einvoice::zapis {

// The faults of the header: "Za račun broj: N" and one "- ..." line per missing datum, CR LF
// between them; empty when the header is complete.
QString ProvjeriZaglavljeERacuna(const ERacun& racun);
// The faults of one line, after the line's name; empty when the line is complete.
QString ProvjeriStavkuERacuna(const ERacun& racun, const StavkaERacuna& stavka);
// The whole list: the header's faults, and only when the header passes, those of every line.
QString NedostajuciPodaciERacuna(const ERacun& racun);
// The message shown for the list, with where each item is entered; for a user who may not set the
// important data (`postavljaVaznePodatke` false) the entity's and the fiscal marks' items say that
// the administrator sets them, naming no page he cannot open.
QString PorukaNedostajucihPodataka(const QString& popis, bool postavljaVaznePodatke);

} // namespace einvoice::zapis
