#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

namespace framework::izvjestaj {

// A report's HTML drawn straight into a PDF, without the browser engine, when the report is
// made only of what the reports of tables and text write: the head (title, meta, style sheets),
// paragraphs and divisions of text, tables of rows and cells (width, align, valign, colspan,
// cellspacing, cellpadding, no frame), bold text, line breaks, the common character references,
// forced page breaks ("page-break-before: always" on a paragraph, a division or a row), and
// style rules on a tag, a class or a tag with a class setting padding, font size and weight,
// text alignment, background colour and cell borders. The pages are laid out as the engine
// lays such a page out with its defaults (a serif font of 16 px, the body's margin of 8 px,
// a paragraph's 1em above and below, a table's columns shared out by their longest lines);
// a row that does not fit on the page begins the next one. The text is drawn in the order of the
// HTML, so that it reads back in that order.
//
// Empty, with what the engine is needed for in *notSimple, when the HTML holds anything else
// (another tag, attribute or style, a cell spanning rows, a picture, a table wider than the
// page or a row taller than it); the caller then prints
// it through the engine. folder is where a linked style sheet is looked for (a missing one is
// passed over, as the engine passes it over).
QByteArray simpleHtmlToPdf(const QByteArray& html, const QString& folder, const QPageLayout& layout,
                           QString* notSimple = nullptr);

} // namespace framework::izvjestaj
