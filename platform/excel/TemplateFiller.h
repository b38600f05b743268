#pragma once

// Filling a workbook the user chose (an official template, .xlsx or .xls) with the program's values:
// the template is copied beside itself as "<name>_ispunjeni.xlsx" (".xls") and the named cells of
// that copy are written, everything else of the workbook kept as it was (formulas, styles, merged
// cells, other sheets). An .xlsx copy is written in its sheet XML: the cells keep their style, the
// formulas lose the results they held and are worked out anew by the spreadsheet program when it
// opens the copy. An .xls copy is written by the spreadsheet program itself (LibreOffice), which
// works the formulas out before it saves; it opens on the sheet the template opened on. A chosen file whose
// name holds "_ispunjeni" is itself the copy and is filled in place.

#include <QString>
#include <stdexcept>
#include <vector>

namespace excel {

// One value for a cell of a sheet. A number is written as a number when its text is one
// ("-1234,56", the decimal comma or point, no grouping), else as the text; a text is written as
// text; an empty text empties the cell (its style kept).
struct TemplateCell {
    QString sheet;   // the sheet's name, compared regardless of case
    QString address; // "C27"
    QString text;
    bool number = false;
};

// The copy a chosen template is filled into: itself when its file name holds "_ispunjeni", else
// the name with "_ispunjeni" before its extension, in the same folder.
QString filledCopyName(const QString& chosen);

struct FillOutcome {
    bool written = false;
    QString message; // for the user: where the data are, or what is wrong
    QString file;    // the copy written
    // The workbook was there but could not be filled (or the template not copied): nothing was
    // written, and the print that asked for it does not go on as if it had been.
    bool failed = false;
};

// Copies the chosen template over its copy (when the template is there; an older copy is filled
// when only it is) and writes the cells into the copy: the template's copy is filled under a
// working name and takes the copy's name only once written, so that a refused fill leaves no copy
// of its own and an older copy as it was; activeSheet, when given, is the sheet the
// workbook opens on. The messages: an empty name "Upišite putanju i naziv XLS datoteke.", a folder
// that is not there "\r\n- Nije pronađena putanja: <folder>", neither template nor copy there
// "\r\n- Nije pronađena XLS datoteka.", a workbook that cannot be written (no .xlsx workbook, a
// sheet it lacks, an .xls with no LibreOffice) "Upis podataka u XLS datoteku nije uspio:" with the reason;
// written: "Podaci su spremljeni na mjestu: <copy>".
FillOutcome fillTemplateCopy(const QString& chosen, const std::vector<TemplateCell>& cells,
                             const QString& activeSheet = {});

// Writes the cells into the workbook at path in place (an .xls one through LibreOffice). Throws
// std::runtime_error with a Croatian message when it is no .xlsx (.xls) workbook, lacks a sheet
// named, cannot be saved, or is an .xls with no LibreOffice to write it (the file is then as it
// was).
void writeTemplateCells(const QString& path, const std::vector<TemplateCell>& cells,
                        const QString& activeSheet = {});

} // namespace excel
