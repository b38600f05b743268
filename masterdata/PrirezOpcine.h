#pragma once

// The surtax history of a municipality (OpcinePrirez): each row gives the surtax rate and the
// income-tax rates and bands from its date on. Since 1.1.2024 there is no surtax.

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace masterdata {

// The refusal of a surtax row's save (the rate refused at once from 2024 on, else the
// missing items collected); empty when the row can be saved.
QString ProvjeriPrirez(const QDate& odDatuma, const std::optional<double>& stopa);
// The same for the row of a data set (VaziOdDatuma, PrirezPostotak), and a row from 2024 on with
// the municipality's own rates (PrvaPoreznaStopa, DrugaPoreznaStopa) held as ProvjeriStopeOpcine
// holds them, its empty monthly limits filled as DopuniGraniceStopa fills them.
QString ProvjeriPrirez(ado::TDataSet& d);
// A municipality without any surtax row gets one: no surtax from 1.1.2017. Answers the
// refusal text of a failed insert, empty otherwise.
QString DodajPrviPrirez(ado::TADOConnection& conn, const QString& opcinaID);

} // namespace masterdata
