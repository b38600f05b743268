#pragma once

// The template language of the notes to the annual financial statements. A template is the
// HTML of the rich editor (so "<" and ">" of its text stand as "&lt;" and "&gt;") with three
// constructs filled from a GFI-POD workbook:
//   $funct |if| #Sheet[C5] <> 0 |begin| text |end| functend$   keeps or drops the text by the
//       cell compared with zero (<>, <=, >=, >, <, =; whatever number is written, it is zero);
//   {Parameter}    a parameter of the table below ({OznakaValute}, {BiljeskaRedniBroj} ...);
//   #Sheet[C5]#, #Sheet[C5]|&euro;||#    a cell's text, optionally as an amount.
// A template whose blocks or braces do not close is refused before anything is filled.

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace excel {
class Workbook;
}

namespace ledger::izvjestaji {

struct TParamsRecord {
    QString ID;
    QString parametar; // the placeholder as written in a template
    QString value;     // the text that replaces it
    QString funkcija;  // how the value is formed (a note only)
};
using Parametri = QMap<QString, TParamsRecord>;

// The parameters of a filling: the currency mark, the note number, the lettered sub-note and
// the date of the filling.
void AddInitJParams(Parametri& p, const QDate& danas = QDate::currentDate());

// The refusal of a template that does not parse (a block without its end, a block inside a
// block, a block without "|if|", "|begin|" and "|end|" in order or without a cell and a
// comparison in its condition, a "{" without a "}" after it), naming the line of the template;
// empty when it parses.
QString ProvjeriPredlozak(const QString& sadrzaj);

// The trimmed text of a cell; empty when the sheet or the address cannot be read.
QString GetExcelValue(excel::Workbook& knjiga, const QString& list, const QString& celija);

// The text with its function blocks evaluated against the workbook.
QString ParseFunctions(excel::Workbook& knjiga, QString t);
// Reads "RefStr"!F12 and sets the currency mark and the date; false when it cannot be read
// (the parameters then stay in the text).
bool AddParametersFromDoc(excel::Workbook& knjiga, Parametri& p, const QDate& danas = QDate::currentDate());
// The text with every "{...}" replaced: a parameter by its value (the note numbers counted),
// anything else between braces by nothing.
QString ParseParamString(QString t, const Parametri& p);
// The pieces of the text between "#" signs, as the cell references are looked for.
QStringList PopisReferenci(const QString& t);
// Every "#" + reference + "#" of the list replaced by its cell's text (as HTML text), formatted
// as an amount for the formats "&euro;" (two decimals) and "kn" (none).
QString ZamijeniReference(excel::Workbook& knjiga, QString t, const QStringList& reference);

// The whole filling of a template (checked first; see ProvjeriPredlozak): blocks, parameters,
// then cell references. Throws std::runtime_error with the refusal when it does not parse.
QString PopuniPredlozak(excel::Workbook& knjiga, const QString& sadrzaj, Parametri& p,
                        const QDate& danas = QDate::currentDate());

// The editor's HTML cleaned for storing: the first "<BODY...>" and every "<HTML>", "</BODY>"
// and "</HTML>" removed, trimmed.
QString RtfToHTMLPredloska(const QString& html);
// The same for printing, with the tags the editor writes in capitals written in small letters.
QString RtfToHTMLIspisa(const QString& html);

// The help text of the template registry's "?" button.
QString PomocPredloska();

} // namespace ledger::izvjestaji
