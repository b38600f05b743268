#pragma once

// The statistical report SPL on the salaries paid in a month up to a chosen payout: the fifteen
// AOP values from the payroll items of the period (from the first of the month to the payout)
// and the employer's statistical data, printed.

#include "payroll/obrasci/ObrazacTMP.h"
#include "platform/excel/WorkbookWriter.h"

#include <QDateTime>
#include <array>

namespace payroll::obrasci {

struct ObracunSPL {
    QString ID;
    int Godina = 0, Mjesec = 0, Broj = 0;
    QDate DatumObracuna;
    QDateTime DatumIsplate;
};

// AOP 01 to 15.
using PodaciSPL = std::array<Currency, 15>;

class ObrazacSPL {
public:
    ObrazacSPL(ado::TADOConnection& conn, QString radnaOrganizacijaID, const QString& modul);

    std::vector<ObracunSPL> Obracuni() const;
    // The values up to the chosen payout; AOP 01 by the hours of regular work over the runs'
    // monthly hours, or (alternativni) as the persons with regular work in the period.
    PodaciSPL Izracunaj(const ObracunSPL& obracun, bool alternativni) const;
    static QString Html(const QString& modul, const QDate& isplata, const PodaciSPL& p,
                        const PoslodavacTMP& r, bool osjencaj, const QString& datum);
    // The checks of the employer's data before the workbook is written: one line (ending in CR LF)
    // for each failed check, empty when all pass.
    static QString GreskePoslodavca(const PoslodavacTMP& r);
    // The cells of the worksheet "Podaci" of the official workbook and their texts: the employer,
    // the period of the payout's month, AOP 01 counted by the formula (aop01), AOP 02, 03 and 05 to
    // 15 as whole numbers without grouping (AOP 04 is the workbook's own formula) and the persons.
    static std::vector<excel::CellText> CelijeXLS(const QDate& isplata, const PodaciSPL& p,
                                                  const Currency& aop01, const PoslodavacTMP& r);

private:
    ado::TADOConnection& conn_;
    QString ro_, vrstaDohotkaID_;
};

} // namespace payroll::obrasci
