#pragma once

// Table positions of the touch sale screen as rules: whether a position is open, its clerk
// and the taking over by another clerk, the serving courses (the course given to new items:
// the last course, or the next one once the till's minutes have passed since its last item;
// the change of the current course or of an item's; the course totals), and the items moved
// to another position after its own lines.

#include "pos/prodaja/TempTablice.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

class PozicijeProdaje {
public:
    PozicijeProdaje(ado::TADOConnection& conn, NaziviTempTablica tablice)
        : conn_(conn), t_(std::move(tablice)) {}

    // The position has a header row.
    bool OtvorenaPozicija(int pozicija) const;
    // The screen takes the position's lock (Aktivan) unless another screen or a waiter's
    // device holds it; one statement, so of two parties taking it at once one gets it.
    bool ZauzmiPoziciju(int pozicija);
    static constexpr const char* PorukaZauzetePozicije = "Pozicija je zaključana.";

    // The clerk of an open position and its number of items; empty ID when none.
    struct Vlasnik {
        QString FakturiraID, FakturiraIME;
        int stavki = 0;
    };
    Vlasnik VlasnikPozicije(int pozicija) const;
    // Another active clerk takes the position over (its ID and name into the header); false when
    // that clerk is not among the active staff.
    bool PreuzmiPoziciju(int pozicija, const QString& djelatnikID);
    static QString PitanjePreuzimanja(int pozicija, const QString& ime);

    // The course for new items of the position: that of its item with the highest course
    // (the latest among equals), one more once `brMinuta` minutes have passed since that item
    // was written; none when the position has no items.
    std::optional<int> SljedeciSlijed(int pozicija, std::optional<int> brMinuta, const QDateTime& sada) const;

    // "P+" and "P-" change the current course, "+" and "-" the item's; a course stays above 0.
    // False for an unknown sign. The item's course is written at once.
    bool UpravljanjeSlijedom(const QString& znak, const QString& stavkaID, int& trenutniSlijed);

    // The position's (all positions' when below 0) amounts summed by course, as shown.
    QString RekapitulacijaSlijeda(int pozicija) const;

    // The items go to the position after its last line, in one statement; its lines are then
    // numbered 1, 2, 3 ... again.
    void PrebaciNaPoziciju(const QStringList& stavkeIDs, int pozicija);

    // The item list's filter of a position, and of one course in it.
    static QString FilterPozicije(int pozicija);
    static QString FilterSlijeda(int pozicija, int slijed);

private:
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
};

} // namespace pos::prodaja
