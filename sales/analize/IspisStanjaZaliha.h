#pragma once

// The outputs of the stock level report over its statement: the HTML report in the viewer, the
// 40-column printout for the receipt printer, the semicolon-separated export file and the summary
// register of retail sales of hazardous chemicals ("Obrazac 9.").

#include "reports/StanjeZaliha.h"

#include <QStringList>

class QWidget;

namespace sales::analize {

// HTML: writes the report file and shows it; the rows walked once. Each output answers false,
// writing nothing, when the statement has no rows.
// uPreglednik false: the report file only (the viewer not opened).
bool IspisiStanjeZaliha(ado::TADOConnection& conn, QWidget* forma, const reports::ParametriStanja& p,
                        bool uPreglednik = true);
// The receipt-printer lines of the statement (between the printer's header and footer).
QStringList TekstStanjaZaliha(ado::TADOConnection& conn, const reports::ParametriStanja& p,
                              int oznakaPrintera);
// Printed on the workstation's receipt printer through the report file.
bool IspisiStanjeZalihaNaPOS(ado::TADOConnection& conn, QWidget* forma, const reports::ParametriStanja& p);
// The export lines (unit code; goods code; bar code; name; price; stock;), only rows of price 0
// with samoCijena0.
QStringList RedoviIzvoza(ado::TADOConnection& conn, const reports::ParametriStanja& p, bool samoCijena0);
// Written to the file, its contents replaced, CR LF line ends, windows-1250. A file the disk
// refuses is shown with the system's reason and none of it is left: false.
bool IzveziStanjeZaliha(ado::TADOConnection& conn, const reports::ParametriStanja& p, bool samoCijena0,
                        const QString& datoteka);
// "Obrazac 9.": the chemicals sold in the period; datumIspunjavanja as the user typed it.
bool IspisiZbirniOcevidnik(ado::TADOConnection& conn, QWidget* forma, const reports::ParametriStanja& p,
                           const QString& datumIspunjavanja);

} // namespace sales::analize
