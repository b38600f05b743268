#pragma once

// The output of the VAT returns of 2010.01, 2012.03 and 2013.01: the e-filing file
// ObrazacPDV of schema 4.0, 5.0 or 6.0 and the printable HTML page, both from the row table
// and the window's texts; the checks of the taxpayer's data the file needs.

#include "tax/MaticniPodaciPDV.h"
#include "tax/XmlEPorezne.h"
#include "tax/stari/RedoviObrascaPDVStari.h"

#include <QDate>
#include <QMap>
#include <QString>

namespace tax::stari {

// What the writers take: the window's edit texts by name (rows, header and footer), the
// period and the business entity's row.
struct SadrzajObrasca {
    Izgled izgled = Izgled::v201301;
    Knjigovodstvo knjigovodstvo = Knjigovodstvo::Financijsko;
    QMap<QString, QString> polja;
    QDate od, do_;
    MaticniPodaciPDV obveznik;
    QString polje(const QString& naziv) const { return polja.value(naziv); }
};

// The house number as the file writes it: number and suffix, "bb" when both are empty.
QString KucniBroj(const MaticniPodaciPDV& p);

// The defect lines of the taxpayer's data, each ended by CR LF; empty when all pass.
QString ProvjeriObveznika(const MaticniPodaciPDV& p);

XmlRedovi XmlObrasca(const SadrzajObrasca& s, const Metapodaci& m);
Metapodaci MetapodaciObrasca(Izgled i);

// Writes the page line by line through the report writer (RepWrite).
void UpisiHtmlObrasca(const SadrzajObrasca& s);

} // namespace tax::stari
