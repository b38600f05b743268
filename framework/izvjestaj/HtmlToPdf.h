#pragma once

#include <QString>

namespace framework::izvjestaj {

// Converts the user's HTML report ({program folder}izvjestaji/{user}.html) into the given
// PDF file and, when asked, opens it. A report of tables and text is drawn by the program
// itself (simpleHtmlToPdf), any other page is rendered off screen by the same browser engine
// as the report viewer; the call returns once the PDF is written. False (after a message) when
// the conversion failed.
// *opened tells whether a program took the file.
bool PretvoriHTMLUPDF(const QString& targetPdf, bool openAfter, bool* opened = nullptr);

// The file a document exported to PDF goes to: in the folder (made when missing), named after
// what the document is, its kind and number ("Racun 7.pdf"), else after the window's title
// without its module ("Kartica konta.pdf"), in plain letters; " (2)", " (3)" ... when the name
// is taken. Another document (a workbook, ".xlsx") is named the same way with its extension.
QString NazivPdfDatoteke(const QString& folder, const QString& kind, const QString& number,
                         const QString& title, const QString& extension = QStringLiteral(".pdf"));

// The conversion itself: renders an HTML (or, with plainText, windows-1250 text) file
// into a PDF on A4 with the given margins in millimetres. Error text in *error.
bool renderFileToPdf(const QString& source, const QString& targetPdf, bool plainText = false,
                     double marginMm = 10.0, QString* error = nullptr);

// Prepares the process for the browser engine before its first use (off-screen platform,
// running as root without Chromium's sandbox).
void prepareWebEngine();

} // namespace framework::izvjestaj
