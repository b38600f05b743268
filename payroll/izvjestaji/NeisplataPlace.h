#pragma once

// The list of an unpaid wage's obligations of one employee in one run, kept in a temporary
// table of the session while the payslip dialog is open: built from the run's rows, every row
// ticked; the clerk's ticks and edits written back; the unticked rows deleted before the print.
// A temporary table is the session's own, so two clerks building their lists at the same time
// never see each other's rows.

#include "payroll/izvjestaji/PlatniListici.h"

#include <QList>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace payroll::izvjestaji {

class TempNeisplata {
public:
    TempNeisplata(ado::TADOConnection& conn, const QString& naziv);
    ~TempNeisplata() = default;
    TempNeisplata(const TempNeisplata&) = delete;
    TempNeisplata& operator=(const TempNeisplata&) = delete;

    const QString& Naziv() const { return naziv_; }
    // Drops the table (errors ignored: the session's end drops it too).
    void ObrisiTablicu();
    // Makes the table anew and fills it with the five statements' rows of an amount above 0;
    // each failure is told. False when the table could not be made or read, or when the last
    // statement that gave rows or failed did fail; the list is then closed.
    bool PopuniqTempNeisplata(const QString& djelatnikID, const QString& obracunID, bool place);
    // Whether the list is open (built and not yet printed).
    bool Otvoren() const { return otvoren_; }
    void Zatvori() { otvoren_ = false; }
    // The rows in the order they were written.
    QList<StavkaNeisplate> Stavke() const;
    // Writes the clerk's ticks and edits of the rows back, then deletes the unticked ones; a
    // failure of either is told. iznos: the amount of the ticked net pay row, 0 without one.
    enum class Ishod { Uspjeh, NeuspjehUpisa, NeuspjehBrisanja };
    Ishod UkloniNeoznaceneStavkeIzqTempNeisplata(const QList<StavkaNeisplate>& stavke, double& iznos);

private:
    bool UpisiStavkeUqTempNeisplata(const QList<StavkaNeisplate>& stavke, bool placa, const QString& upit);

    ado::TADOConnection& conn_;
    QString naziv_;
    bool otvoren_ = false;
};

} // namespace payroll::izvjestaji
