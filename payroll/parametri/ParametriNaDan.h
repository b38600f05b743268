#pragma once

// The parameter rows that hold on a day, as the calculation reads them: a tax group's tax row,
// a contribution group's contributions with their values, a municipality's tax rates. A dated
// row holds from its VaziOdDatuma until the next row's date. Values are the database's decimal
// texts (amounts are never carried as floating point), keyed by the lower-case column name;
// dates are ISO days, flags "1" or "0".

#include "masterdata/PravilaPoslovnogSubjekta.h"

#include <QDate>
#include <QList>

namespace ado {
class TADOConnection;
}

namespace payroll::parametri {

// The tax row of the group on the day; empty when none holds yet.
sales::Zapis PorezNaDan(ado::TADOConnection& conn, const QString& grupaPorezaID, const QDate& dan);
// The contributions of the group on the day in their order (RedniBroj, Sifra,
// OsnovniDoprinosiStavkeID, VaziOdDatuma, BrutoPostotak, DoprinosIzPlace).
QList<sales::Zapis> DoprinosiNaDan(ado::TADOConnection& conn, const QString& grupaDoprinosaID,
                                   const QDate& dan);
// The municipality's own rates and limits on the day; empty when it has none.
sales::Zapis StopeOpcineNaDan(ado::TADOConnection& conn, const QString& opcinaID, const QDate& dan);

// The income kind a registry serves: "Plaća" for the module "Plaće", "Drugi dohodak" for any
// other; its ID (empty when the table has no such row).
QString VrstaDohotkaModula(ado::TADOConnection& conn, const QString& modul);

} // namespace payroll::parametri
