#pragma once

// The income-tax rates of the municipalities and cities: a municipality's lower and higher rate
// from a date, written into its dated row (OpcinePrirez) with the monthly limits of the general
// salary tax row of that date, and the import of the tax administration's yearly table of them (a
// workbook, .xlsx or .xls: a heading row naming the municipality, its code, the lower and the
// higher rate, then a row for each). A row is matched by its five-digit code, else by the
// municipality's name; a row that names no known municipality or whose rates are no rates is
// refused with its row number and reason, the others are written, all in one transaction.

#include <QDate>
#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace masterdata {

// The refusal of a municipality's lower and higher rate that are no rates (empty when they are):
// the register's rows and its routine below check them alike.
QString ProvjeriStopeOpcine(double nizaStopa, double visaStopa);

// A register row with the municipality's rates and no monthly limits (PrvaPoreznaGranica,
// DrugaPoreznaGranica empty or 0) gets the limits of the general salary tax row of its date, as
// the routine below writes them: without them every euro would be taxed at the higher rate. The
// refusal's text when they are not known, empty otherwise.
QString DopuniGraniceStopa(ado::TADOConnection& conn, ado::TDataSet& stavka);

// Writes the municipality's rates from the date (replacing its row of that date, no surtax): the
// refusal's text, empty when they are written. Runs in the caller's transaction.
QString SpremiStopeOpcine(ado::TADOConnection& conn, const QString& opcinaID, const QDate& odDatuma,
                          double nizaStopa, double visaStopa);

struct UvozStopa {
    int preuzeto = 0;     // rows written
    QStringList odbijeni; // "red 7 (Naziv): reason"
    QString greska;       // the whole import refused (nothing written)
    // The report for the user, in Croatian.
    QString Izvjestaj(const QDate& odDatuma) const;
};

// Reads the workbook's first sheet and writes its rates from the date in one transaction.
UvozStopa UveziStopeOpcina(ado::TADOConnection& conn, const QString& datoteka, const QDate& odDatuma);

// The register's addition: "Uvoz stopa Porezne uprave..." beside its navigator (the file, then the
// date the rates apply from, 1 January of the coming year proposed).
class TfrmSifarnik;
void StopeOpcinaDodaci(TfrmSifarnik& forma);
// The chosen workbook imported from the register: the date asked ("Stope vrijede od datuma:"), the
// import's report shown, the lines read again.
void UvozStopaURegistru(TfrmSifarnik& forma, const QString& datoteka);

} // namespace masterdata
