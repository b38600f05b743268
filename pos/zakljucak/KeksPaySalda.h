#pragma once

// KEKS Pay at the till balance: what the program recorded (card payments whose card is the
// KEKS Pay card) against the totals the service booked on the unit's terminal ("tipssum").

#include "platform/rtl/Currency.h"

#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::zakljucak {

struct UvjetiSalda;

struct ProgramKeksPay {
    rtl::Currency iznos, napojnice;
    QDateTime prviUnos, zadnjiUnos; // insert times of the day's first and last receipt (any till)
};

// The unit's KEKS Pay receipts of the days (every till unless one is given; clerk and shift
// of the run), each sum rounded to cents.
ProgramKeksPay ProgramskiKeksPay(ado::TADOConnection& conn, const UvjetiSalda& u, const QDate& od,
                                 const QDate& doDatuma, bool samoBlagajna);

struct ServisKeksPay {
    rtl::Currency iznos, napojnice;
    QString poruke; // the client's messages; the figures are 0 when there are any
};
// The service's totals of the unit's terminal in the period.
ServisKeksPay ServisniKeksPay(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                              const QDateTime& od, const QDateTime& doVremena);

// The separate check's summary (trimmed); the clerk and shift lines when one is chosen.
QString SazetakKeksPay(const QDateTime& DatumVrijemeOd, const QDateTime& DatumVrijemeDo,
                       const QString& djelatnik, const QString& smjena, const ServisKeksPay& servis,
                       const ProgramKeksPay& program);

inline constexpr char kKeksPayRazlika[] =
    "Ukupan iznos računa na KeksPay servisu je različit od ukupnog iznosa "
    "evidentiranih računa izdanih na Keks pay u WELMO-u! ";

} // namespace pos::zakljucak
