/*
 * Supplies the date ranges of report windows. One function reads the signed-in user's stored
 * period from the settings table of the chosen module; the other works out a button's range from
 * the dates handed to it, without the database, and needs the stored period only for 'G'.
 */
#include "funkcije/RazdobljeIzvjestaja.h"

#include "framework/Upit.h"

namespace funkcije {

QPair<QDate, QDate> RazdobljeKnjizenja(ado::TADOConnection& conn, PostavkeModula postavke) {
    const char* tablica = postavke == PostavkeModula::Skladisno     ? "SkladisnoPostavke"
                          : postavke == PostavkeModula::Nabava      ? "NabavaPostavke"
                          : postavke == PostavkeModula::Proizvodnja ? "ProizvodnjaPostavke"
                                                                    : "FakturiranjePostavke";
    const int uid = framework::UidKorisnika(conn);
    // Table and column names come from the fixed texts in this function and are put into the
    // statement; only the user's ID is a bound parameter.
    const auto datum = [&](const char* stupac) {
        return framework::Skalar(conn,
                                 QStringLiteral("SELECT p.%1 FROM %2 p WHERE p.UserID = :k")
                                     .arg(QString::fromLatin1(stupac), QString::fromLatin1(tablica)),
                                 {{QStringLiteral("k"), uid}})
            .toDate();
    };
    return {datum("KnjizenjeOdDatuma"), datum("KnjizenjeDoDatuma")};
}

QPair<QDate, QDate> DatumiGumba(char gumb, const QDate& danas, const QPair<QDate, QDate>& knjizenje) {
    switch (gumb) {
    case 'J':
        return {danas.addDays(-1), danas.addDays(-1)};
    case 'G': {
        // Each end falls back to the current year by itself: a period from 2022-03-01 with no end,
        // asked in 2024, gives 2022-01-01 to 2024-12-31.
        const int od = knjizenje.first.isValid() ? knjizenje.first.year() : danas.year();
        const int do_ = knjizenje.second.isValid() ? knjizenje.second.year() : danas.year();
        return {QDate(od, 1, 1), QDate(do_, 12, 31)};
    }
    case 'T':
        return {QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)};
    case 'P':
        return {QDate(danas.year() - 1, 1, 1), QDate(danas.year() - 1, 12, 31)};
    case 'M': {
        // Counting from the first of the month avoids short-month trouble: 2024-03-31 gives
        // 2024-02-01 to 2024-02-29, and January gives December of the year before.
        const QDate prvi = QDate(danas.year(), danas.month(), 1).addMonths(-1);
        return {prvi, prvi.addMonths(1).addDays(-1)};
    }
    default:
        return {danas, danas};
    }
}

} // namespace funkcije
