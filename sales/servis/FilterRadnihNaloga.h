#pragma once

#include <QDate>
#include <QString>

namespace sales::servis {

// The criteria of the work-order filter dialog; an empty text, an invalid date or an empty
// ID counts as not filled.
struct KriterijiFiltera {
    QDate odDatuma, doDatuma;
    QString brojNaloga;
    QString predmetID, partnerID, statusID, otvorioID;
    QString naTemelju;
    QDate datumZavrsetka;
    QString prioritet;
    bool otvoreniNalozi = false;
    QDate predvidenoDo;
    QString opis, napomena;
};

// The filter expression over the loaded work orders: the filled criteria in their fixed
// order joined by " AND ", every value as a quoted filter literal; empty when nothing is filled.
// A number or priority that is not a whole number is refused (std::invalid_argument naming
// the criterion) rather than put into the expression.
QString UvjetFiltera(const KriterijiFiltera& k);

} // namespace sales::servis
