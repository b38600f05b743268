#pragma once

// The period of a report's parameter window: the user's posting period of the sales settings
// and the dates of the period shortcut buttons, shared by the sales and the till reports.

#include <QDate>
#include <QPair>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace funkcije {

// The module settings that hold a user's posting period.
enum class PostavkeModula { Fakturiranje, Skladisno, Nabava, Proizvodnja };

// The signed-in user's posting period of a module's settings (the sales settings unless said
// otherwise); null dates when not set.
QPair<QDate, QDate> RazdobljeKnjizenja(ado::TADOConnection& conn,
                                       PostavkeModula postavke = PostavkeModula::Fakturiranje);

// The dates a shortcut button gives ('D' today, 'J' yesterday, 'G' the whole posting years,
// 'T' the current year, 'P' last year, 'M' last month), from today and the posting period;
// any other button gives today.
QPair<QDate, QDate> DatumiGumba(char gumb, const QDate& danas, const QPair<QDate, QDate>& knjizenje);

} // namespace funkcije
