#pragma once

// Writing texts into cells of a workbook the user chose, in place: the spreadsheet program of
// the computer (LibreOffice, run headless through its Python bridge) opens the workbook, sets
// each cell of one worksheet to a text and saves it in the format it had (.xls stays .xls).
// Names and texts go to it in a JSON file, never on a command line.

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace excel {

struct CellText {
    QString address; // "B5"
    QString text;
};

// No spreadsheet program that can write workbooks on this computer.
class ESpreadsheetMissing : public std::runtime_error {
public:
    ESpreadsheetMissing() : std::runtime_error("spreadsheet program missing") {}
};

// The spreadsheet program found on the search path; empty when there is none.
QString spreadsheetProgram();

// Sets the cells of the worksheet (its name compared regardless of case) to the texts and saves
// the workbook. Throws ESpreadsheetMissing when there is no spreadsheet program, and
// std::runtime_error with a Croatian message when the workbook has no such worksheet or could
// not be opened or saved, or when the spreadsheet program did not finish within timeoutMs (the
// file is then as it was).
void writeCellTexts(const QString& path, const QString& sheet, const std::vector<CellText>& cells,
                    int timeoutMs = 300000);

// A cell of any worksheet: a number is set as a number, else the text.
struct SheetCellValue {
    QString sheet; // compared regardless of case
    QString address;
    QString text;
    std::optional<double> number;
};

// Sets the cells of the worksheets named, works every formula of the workbook out anew and saves
// it in its format; the same failures as writeCellTexts.
void writeSheetCells(const QString& path, const std::vector<SheetCellValue>& cells, int timeoutMs = 300000);

} // namespace excel
