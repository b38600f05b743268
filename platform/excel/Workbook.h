#pragma once

// Reading the cells of a spreadsheet workbook the user chose: an Office Open XML workbook
// (.xlsx, the sheet XML read from the zip) or an Excel 97-2003 one (.xls). A cell is read by
// its sheet's name and its address ("C5"), and answers its value as text, the way the
// spreadsheet hands a value over: numbers with the decimal separator of the format settings
// and no grouping, dates as "dd.mm.yyyy.", strings as written; a formula cell answers the result
// the spreadsheet stored for it. Nothing is ever written.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace excel {

class Workbook {
public:
    virtual ~Workbook() = default;

    // Opens the workbook for reading; throws std::runtime_error with a message for the user
    // when the file is missing or is no workbook.
    static std::unique_ptr<Workbook> open(const QString& path);

    virtual QStringList sheetNames() const = 0;
    // The value of a cell as text (empty for an empty cell); nothing when the workbook has no
    // sheet of that name (compared regardless of case) or the address is no cell address.
    virtual std::optional<QString> cellText(const QString& sheet, const QString& address) = 0;
    // The number (from 1) of the sheet's last row that holds a value; 0 for an empty sheet or
    // when the workbook has no sheet of that name.
    virtual int lastRow(const QString& sheet) = 0;
};

// A cell address "C5" or "$C$5": its row and column, both from 0; false when it is none
// (columns A to XFD, rows 1 to 1048576).
bool parseCellAddress(const QString& address, int& row, int& column);

// A number as a spreadsheet hands it over as text: up to 15 significant digits, the format
// settings' decimal separator, no grouping.
QString numberText(double value);

} // namespace excel
