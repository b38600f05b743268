#pragma once

// "Kartica evidencije rada": the staff's log-in and log-out records of a range of dates with the
// whole minutes worked per record and per employee (runs of the same name), or only each
// employee's total. Records of every business entity; a stay still open is not listed.

#include <QDate>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace sales::izvjestaji {

struct ParametriKartice {
    QString modul; // empty from the till's ribbon
    QDate od, do_;
    QString djelatnikID, djelatnik;
    bool samoUkupno = false;
};

// Minutes as hours and minutes, "%2.2d:%2.2d" (6000 -> "100:00").
QString SatiIMinute(qint64 minute);
QString UpitKartice(const ParametriKartice& p);
void IspisiKarticu(ado::TADOConnection& conn, const ParametriKartice& p);
bool PrikaziKarticu(QWidget* forma, ado::TADOConnection& conn, const ParametriKartice& p);

} // namespace sales::izvjestaji
