#pragma once

// The amount store of a VAT return: the 99 amounts of sections I to III, each named by the
// edit control that shows it (edt101osn, edt201osnDisable, edt201osn, edt201pdv ... edt315pdv).
// Amounts are exact decimals; a fill sets or adds values already rounded to cents.

#include "platform/rtl/Currency.h"

#include <QString>
#include <QStringList>
#include <array>

namespace tax {

// The three amounts of a line of sections II and III: the base as booked, the base worked
// back from the VAT, and the VAT.
struct IznosRetka {
    rtl::Currency osnDisable, osn, pdv;
    IznosRetka& operator+=(const IznosRetka& o) {
        osnDisable += o.osnDisable;
        osn += o.osn;
        pdv += o.pdv;
        return *this;
    }
    bool operator==(const IznosRetka&) const = default;
};

class IznosiObrascaPDV {
public:
    // NulirajVarijableIznosa: every amount 0.
    void Nuliraj() { *this = IznosiObrascaPDV(); }

    // Line I.n (n 1..11), II.n (1..15), III.n (1..14); III.15 has the VAT only.
    rtl::Currency& I(int n) { return odjeljakI_.at(n - 1); }
    IznosRetka& II(int n) { return odjeljakII_.at(n - 1); }
    IznosRetka& III(int n) { return odjeljakIII_.at(n - 1); }
    rtl::Currency& pdv315() { return pdv315_; }
    rtl::Currency I(int n) const { return odjeljakI_.at(n - 1); }
    const IznosRetka& II(int n) const { return odjeljakII_.at(n - 1); }
    const IznosRetka& III(int n) const { return odjeljakIII_.at(n - 1); }
    rtl::Currency pdv315() const { return pdv315_; }

    // The 99 control names in the order the edits are written (edt101osn ... edt315pdv).
    static const QStringList& NaziviKontrola();
    // The amount of a control by its name; std::out_of_range for a name not in the store.
    rtl::Currency Iznos(const QString& kontrola) const;

private:
    std::array<rtl::Currency, 11> odjeljakI_{};
    std::array<IznosRetka, 15> odjeljakII_{};
    std::array<IznosRetka, 14> odjeljakIII_{};
    rtl::Currency pdv315_;
};

} // namespace tax
