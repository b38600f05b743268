#pragma once

// The goods posting journal ("Dnevnik knjiženja"): every item of every goods document of the
// period, by date and document, with quantity, purchase price and amount, VAT rate and the
// amounts without VAT, of VAT and with VAT, a total per document and a grand total.

#include "goods/izvjestaji/FiltriRobe.h"

class QWidget;

namespace goods::izvjestaji {

struct ParametriDnevnika : FiltriRobe {
    QString djelatnikID, djelatnikNaziv;
    bool poInsertTime = true; // "Datum + InsertTime dokumenta"; else date, unit, kind, number
    QString uvjet = QStringLiteral(" (1=1) "); // the document-class condition (fixed text, no input)
};

QString SqlDnevnika(const ParametriDnevnika& p);
void IspisiDnevnik(ado::TADOConnection& conn, QWidget* forma, const ParametriDnevnika& p);

} // namespace goods::izvjestaji
