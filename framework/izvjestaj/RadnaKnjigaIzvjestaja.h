#pragma once

// A report page as a workbook for the spreadsheet ("U Excel"): the cells of its tables row by
// row, written by the program itself (libxlsxwriter) into one worksheet of a new .xlsx file, and
// whether the computer has a spreadsheet program that shows it.

#include <QList>
#include <QString>
#include <QStringList>

namespace framework::izvjestaj {

// The rows of a report page as the spreadsheet takes them: each row of a table a row of cells in
// its columns (a cell spanning several keeps its text in the first, the others empty), each text
// outside the tables (a heading, a line under a table) a row of one cell; empty rows left out.
QList<QStringList> RedoviIzvjestaja(const QString& html);

// A cell's text as a number when it is an amount as the reports write it ("1.234,56", "-12,00",
// "0,5"; thousands dots, a decimal comma); false for any other text (dates, ordinals "1.", codes).
bool IznosCelije(const QString& tekst, double* iznos);

// Writes the report page into a new workbook at the path (the sheet "Izvještaj"): amounts as
// numbers shown with two decimals, every other text as text. Empty when written, else the
// reason in Croatian (the file then is not left behind).
QString ZapisiRadnuKnjigu(const QString& html, const QString& datoteka);

// The program of the office suite that shows a document on the screen: LibreOffice ("soffice")
// on the search path with a graphical interface beside it (a headless installation, as the
// program's own one for filling workbooks, has none); empty when there is none.
QString UredskiProgramSPrikazom();

} // namespace framework::izvjestaj
