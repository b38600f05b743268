#pragma once

// The cash float of a till on a date as the cashier enters it: the total in euro and, in the
// days of the changeover from kuna (before 15 January 2023), its split into euro and kuna notes
// at the fixed conversion rate. Nothing is stored here: the caller keeps the three amounts.

#include <QDate>
#include <QString>

namespace pos::nakon {

class PologDodatno {
public:
    // The initial float, its date and the kuna per euro (0: no rate, the split is not computed).
    PologDodatno(double polog, const QDate& datum, double tecaj);

    double Polog() const { return polog_; }
    double PologEUR() const { return eur_; }
    double PologHRK() const { return hrk_; }

    // The euro and kuna parts are shown only for dates before 1 January 2023.
    bool PrikaziPodjelu() const;
    // ... but split and checked for dates before 15 January 2023.
    bool RacunaPodjelu() const;

    void PostaviPolog(double v);
    // The other part follows (while the split is computed).
    void PostaviEUR(double v);
    void PostaviHRK(double v);

    // The warnings of the confirmation, each answered Yes or Cancel; empty when not due.
    QString UpozorenjePodjele() const;
    QString UpozorenjeMinusa() const;

private:
    double polog_, eur_, hrk_ = 0;
    QDate datum_;
    double tecaj_;
};

// The conversion rate for the split: the display currency's rate covering 1 January 2023.
inline const QDate kPrviDanEura{2023, 1, 1};
inline const QDate kKrajDvojnogOptjecaja{2023, 1, 15};

} // namespace pos::nakon
