#pragma once

// The income kind of a payroll registry. (The rows that hold on a day, a tax group's tax row, a
// contribution group's contributions, a municipality's rates, are the database's functions
// PlacaPorezNaDan, PlacaDoprinosiNaDan and PlacaStopeOpcineNaDan that the calculation calls.)

#include <QString>

namespace ado {
class TADOConnection;
}

namespace payroll::parametri {

// The income kind a registry serves: "Plaća" for the module "Plaće", "Drugi dohodak" for any
// other; its ID (empty when the table has no such row).
QString VrstaDohotkaModula(ado::TADOConnection& conn, const QString& modul);

} // namespace payroll::parametri
