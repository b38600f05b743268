#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace goods::nabava {

// A table of an outside file read whole: its column names (upper case) and the rows as text
// (blanks at the end trimmed), each row with its record number in the file (from 1).
struct TablicaDatoteke {
    QString Datoteka;
    QStringList Stupci;
    QList<QStringList> Redovi;
    QList<int> Zapisi;
    int Stupac(const QString& ime) const { return Stupci.indexOf(ime.toUpper()); }
};

// What a step expects of a column: its name, whether it holds a number (a dBASE numeric or a
// decimal text), the longest text the target column takes (0: no limit) and whether it holds a
// date ('yyyymmdd', as a dBASE date reads, or empty).
struct OcekivaniStupac {
    QString Naziv;
    bool Broj = false;
    int NajvecaDuljina = 0;
    bool Datum = false;
};

// Checks the rows against the expected columns: every column present, every number readable,
// no text longer than its target. Throws std::runtime_error with a Croatian message naming the
// file and the record.
void ProvjeriStupce(const TablicaDatoteke& t, const QList<OcekivaniStupac>& stupci);

// A decimal text of an outside file as a number ("12,5", "12.5", " 7"); an empty text is 0.
bool CitajBroj(const QString& tekst, double& broj);

// The 8-bit code pages of the older program's tables.
enum class KodnaStranica { Cp852, Cp1250 };

// A dBASE IV table read whole with shapelib (records marked deleted left out), its texts turned
// from the code page the header's language mark names (852, or 1250; no mark is 852) into
// Unicode. A missing file, a header that is no dBASE header, a file shorter than its header says
// or a code page the program does not know throws std::runtime_error with a Croatian message.
TablicaDatoteke CitajDBF(const QString& putanja);

// One column of a dBASE table written by the program: 'C' text, 'N' number, 'L' logical.
struct PoljeDBF {
    const char* Naziv;
    char Vrsta;
    int Sirina;
    int Decimale;
};

// Checks that every value of the rows fits its column of the table (the file's widths when it
// exists, else the layout's) before anything is written; a name (NAZIV, NAZ) longer than its
// column is cut to it when written. Throws std::runtime_error naming the file, the column and the
// value that does not fit, and (with `cijeliUpis`, the rows being written together) that nothing
// was written.
void ProvjeriZaDBF(const QString& putanja, const QList<PoljeDBF>& raspored, const QList<QStringList>& redovi,
                   bool cijeliUpis = true);

// Appends the rows (texts in the column order of the layout; a logical is "T" or "F") to the
// dBASE table, creating it with the layout in code page 852 when the file does not exist. The
// rows are checked first (ProvjeriZaDBF): a value that does not fit appends nothing.
void DodajUDBF(const QString& putanja, const QList<PoljeDBF>& raspored, const QList<QStringList>& redovi);

// Marks deleted every record of the table for which `obrisi` (given the record's texts by
// column name) says so; a missing file deletes nothing. Gives the number of records deleted.
int ObrisiIzDBF(const QString& putanja,
                const std::function<bool(const std::function<QString(const char*)>&)>& obrisi);

} // namespace goods::nabava
