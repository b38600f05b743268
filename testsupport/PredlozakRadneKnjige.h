#pragma once

// A workbook of an official template's shape for the tests that fill one: each sheet with its
// captions (bold on a grey fill), its input cells (empty, with the amount format and a border, as
// the official forms have them) and its formula cells (the sums of the form, with their format).
// Read back, a part of the workbook's zip is handed over as its XML text, and a cell's element of
// a sheet's XML as written (`<c r="J71" s="3">...</c>`).

#include <QString>

#include <vector>

namespace testsupport {

struct ListPredloska {
    QString naziv;
    std::vector<std::pair<QString, QString>> natpisi; // address, caption
    std::vector<QString> polja;                       // input cells
    std::vector<std::pair<QString, QString>> formule; // address, formula ("=SUM(J9:J10)")
};

// Writes the workbook (.xlsx) at putanja; its sheets in the order given are the parts
// xl/worksheets/sheet1.xml, sheet2.xml ...
void napraviPredlozak(const QString& putanja, const std::vector<ListPredloska>& listovi);

// The XML text of a part of the workbook (empty when it has none).
QString dioRadneKnjige(const QString& putanja, const QString& dio);

// The element of the cell at the address in a sheet's XML, empty when the sheet has none.
QString celijaXml(const QString& xmlLista, const QString& adresa);

// An attribute of that cell element ("s": its style), empty when it has none.
QString atributCelije(const QString& xmlLista, const QString& adresa, const QString& atribut);

// The workbook converted by the spreadsheet program (LibreOffice, headless) into the format named
// ("xls", "xlsx"), in the folder given under the same name; the converted file's path, empty when
// there is no LibreOffice or the conversion failed.
QString pretvoriRadnuKnjigu(const QString& putanja, const QString& oblik, const QString& mapa);

} // namespace testsupport
