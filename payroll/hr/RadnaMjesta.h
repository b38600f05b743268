#pragma once

// Work places: the points scaled by the weekly hours, the checks before a work place is
// saved, the form-ID identifier a saved work place gives the employee, and the copy of a work
// place into a new period (the dates the dialog proposes and checks, and the new row).

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace payroll::hr {

// Contracted points x (weekly hours / contracted hours); nothing when the contracted hours
// are 0 or a value is missing.
std::optional<double> BrojBodova(std::optional<double> ugovoreniBodovi, std::optional<double> brojRadnihSati,
                                 std::optional<double> ugovoreniSati);

struct PrimanjaRadnogMjesta {
    bool primaPlacu = false, primaDrugiDohodak = false, nemaPrimanja = false;
};

// The message that refuses the save (empty when it may be saved): "Nema primanja" with another
// kind, then the period check over all the employee's work places.
QString ProvjeriRadnoMjesto(ado::TADOConnection& conn, bool novi, const QString& id,
                            const QString& djelatnikID, const QDate& od, const QDate& do_,
                            const PrimanjaRadnogMjesta& p);
// The database refused a work place without any income kind.
bool OdbijenoBezPrimanja(const QString& tekstGreske);
QString PorukaBezPrimanja();

// The form-ID identifier code a saved work place gives the employee: "3" self-employed, "1" not.
QString OznakaIdentifikatora(bool samostalniPoduzetnik);

// The dates the copy dialog proposes (closing date, new from-date) on a day: 31.12.2025 and
// 1.1.2026 up to 1.3.2026, else none.
std::optional<std::pair<QDate, QDate>> PredlozeniDatumiKopije(const QDate& danas);
// The dialog's check of the two dates against the old from-date: the messages that keep it
// open (empty: accepted). Empty dates are not compared.
QString ProvjeriDatumeKopije(const QDate& zakljucenje, const QDate& noviOd, const QDate& minDatum);

// Inserts the copy of a saved work place directly: every column but the key, the audit
// columns and DoDatuma, with the new from-date when given. Answers the new row's key.
QString KopirajRadnoMjesto(ado::TADOConnection& conn, const QString& radnoMjestoID, const QDate& noviOd);

} // namespace payroll::hr
