#pragma once

#include "platform/rtl/TextClean.h"

// Text and date utilities of units Common and KWFunctions.

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// Set once at start-up by NormalizirajFormatDatuma, read by the date routines and edits.
extern rtl::FormatSettings PostavkeFormataDatuma;
extern QString FormatDatuma;
extern QString PrazanDatumTekst;

QString VelikaSlova(const QString& tekst);
QString MalaSlova(const QString& tekst);
QString NoviRed();
// Every CR together with the character after it becomes "<br>".
QString ZamijeniNoveRedoveSBr(const QString& tekst);
QString ZamijeniNoveRedoveRazmakom(const QString& tekst);
QString UkloniVodeceNule(const QString& tekst);
QString PonoviTekst(const QString& tekst, int n);
bool SadrziSamoZnakove(const QString& tekst, const QString& dopusteni);
bool SamoSlovaIBrojke(const QString& tekst);
bool SamoSlovaIBrojke2(const QString& tekst);
// The whole text reads as a number with "." as decimal point.
bool JeBroj(const QString& tekst);
using rtl::UkloniDijakritike;
using rtl::UkloniZnakoveNazivaDatoteke;
bool SadrziDijakritike(const QString& tekst);
QString TekstIzmedjuOznaka(const QString& tekst, const QString& pocetak, const QString& kraj);
QString LogickaUTekst(bool vrijednost);

// The identifier of an enumeration value declared with Q_ENUM / Q_ENUM_NS.
template <typename E> QString NazivEnumVrijednosti(E vrijednost) {
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(vrijednost)));
}

void DodajUNizTekstova(QStringList& niz, const QString& tekst);
template <typename Node> void DodajUNizCvorova(QList<Node*>& niz, Node* cvor) {
    niz.append(cvor);
}
template <typename Node> int BrojCvorova(const QList<Node*>& niz) {
    return static_cast<int>(niz.size());
}

// The five weight digits of a scale barcode: 01234 gives 1,234; 0 when they do not read.
double TezinaIzBarkoda(const QString& pet);

bool JeDatum(const QString& tekst);
bool JeVrijeme(const QString& tekst);
// rtl::EConvertError for a month outside 1-12.
QDate PrviDanMjeseca(int mjesec, int godina);
QDate ZadnjiDanMjeseca(int mjesec, int godina);
int PrethodniMjesec(const QDate& datum);
int SljedeciMjesec(const QDate& datum);
// 1 January, 31 December of the year (0: this year) in FormatDatuma; empty and a message
// for an invalid year.
QString PocetakGodine(int godina);
QString KrajGodine(int godina);
QDateTime PrethodnaNedjelja(const QDateTime& datum);
QDateTime SljedeciPonedjeljak(const QDateTime& datum);
std::optional<QDate> DatumIzYYYYMMDD(const QString& tekst);
// dd.mm.yyyyThh:nn:ss; rtl::EConvertError "<text> po formatu ... nije valjan datum/vrijeme".
QDateTime TekstUDatumVrijeme(const QString& tekst);
// A card terminal's date (format "yy/mm/dd") and time (hh:nn:ss.zz); invalid QDateTime
// (the zero date) when the date is missing or incomplete. Two-digit years are 2000-2099.
QDateTime TekstECRUDatumVrijeme(const QString& format, const QString& datum, const QString& vrijeme);
QStringList DatumVrijemeUNiz(const QDateTime& datum);
// Pads the one-character month, day, hour, minute and second texts in the list itself.
QString DatumVrijemeIzNiza(QStringList& niz);

// Normalises the user's short date format (no blanks) and sets the three values above.
void NormalizirajFormatDatuma();

} // namespace shell
