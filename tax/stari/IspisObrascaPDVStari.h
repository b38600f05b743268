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
    // The shared return: line 870 ticked, amounts changed by hand since the last fill.
    bool naplaceneNaknade = false, rucnoMijenjano = false;
    QString polje(const QString& naziv) const { return polja.value(naziv); }
};

// The house number as the file writes it: number and suffix, "bb" when both are empty.
QString KucniBroj(const MaticniPodaciPDV& p);

// The defect lines of the taxpayer's data, each ended by CR LF; empty when all pass.
QString ProvjeriObveznika(const MaticniPodaciPDV& p);

XmlRedovi XmlObrasca(const SadrzajObrasca& s, const Metapodaci& m);
// The namespace of the root element of the layout's file (XmlObrasca), and of the shared return's
// (XmlZajednickogObrasca).
QString ImenskiProstorObrasca(Izgled i);
QString ImenskiProstorZajednickogObrasca(Izgled i);

// The shared return of 2013.07 to 2015.01: the header as its edits show it (the period by
// dates), lines 000 to 700 and, where the layout files it, section VIII.
XmlRedovi XmlZajednickogObrasca(const SadrzajObrasca& s, const Metapodaci& m);
// The defect lines of the shared return's header edits (house number "bb" when empty).
QString ProvjeriZaglavljeZajednickog(const SadrzajObrasca& s);
// The file's words: "ObrazacPDV" or "ObrazacPDVK", the schema version "9-0".
QString VerzijaDatoteke(Izgled i);
Metapodaci MetapodaciObrasca(Izgled i);

// Writes the page line by line through the report writer (RepWrite).
void UpisiHtmlObrasca(const SadrzajObrasca& s);

} // namespace tax::stari
