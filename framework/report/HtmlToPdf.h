#pragma once

#include <QString>

namespace framework {

// Converts the user's HTML report ({program folder}izvjestaji/{user}.html) into the given
// PDF file and, when asked, opens it. The page is rendered off screen by the same browser
// engine as the report viewer; the call returns once the PDF is written. False (after a
// message) when the conversion failed.
bool PretvoriHTMLUPDF(const QString& targetPdf, bool openAfter);

// The conversion itself: renders an HTML (or, with plainText, windows-1250 text) file
// into a PDF on A4 with the given margins in millimetres. Error text in *error.
bool renderFileToPdf(const QString& source, const QString& targetPdf, bool plainText = false,
                     double marginMm = 10.0, QString* error = nullptr);

// Prepares the process for the browser engine before its first use (off-screen platform,
// running as root without Chromium's sandbox).
void prepareWebEngine();

} // namespace framework
