#pragma once

#include <QString>

class QWidget;

namespace framework::izvjestaj {

class TfrmIzvjestaj;

// The report writer: one report at a time per program, written to
// {program folder}izvjestaji/{user}.html or .txt in windows-1250 with CR LF line ends.
void RepBegin(int Count, bool Txt);
// Text as HTML: the report's values (names, descriptions, anything read from the database)
// go into a page through this, so that they show as written and never act as markup.
QString HtmlTekst(const QString& text);
// The open report needs JavaScript in the viewer (off for every other report, so that no
// page script can read local files). RepBegin clears the mark.
void RepTrebaSkripte();
void RepWrite(const QString& Text, bool NewLine = true);
void RepAppend(const QString& Text);
void RepClear();
void RepHeader(const QString& Vrsta, const QString& Naziv);
bool RepStep();
TfrmIzvjestaj* RepEnd(QWidget* Form, bool Txt);
void RepClose(QWidget* Form = nullptr, bool Txt = false);
// Writes the start of an HTML report up to the opened body: doctype, code page, the print
// style sheet and the title (plain text, escaped here).
void RepPocetakHTML(const QString& naslov);

// The viewer title that RepEnd builds from the report form's caption.
QString reportViewerTitle(const QWidget* Form);
// The header template with every placeholder replaced by the given values. The business
// entity's values are escaped as HTML; kind, name and parameters are the callers' HTML.
struct ReportHeaderValues {
    QString vrsta, naziv, param;
    QString roNaziv, roNaziv1, roAdresa, roMail, roOib, roMb, roRacun, roBanka, roTel, roFax;
};
QString fillReportHeader(QString templ, const ReportHeaderValues& values);

// The default header template that new databases and the general settings start from.
QString defaultReportHeaderTemplate();

// The parameter buffer, as the next RepHeader will place it.
QString reportParameters();

} // namespace framework::izvjestaj
