#pragma once

// The arithmetic of the VAT return's edits: an amount read from its text, the check of a
// typed amount, and the totals recomputed from the texts of the edits. Amounts are exact
// decimals throughout.

#include "platform/rtl/Currency.h"

#include <QString>
#include <functional>

namespace tax {

// DajBroj: every "." removed, "," as the decimal separator; a text that is no amount (an
// empty one too) gives 0.
rtl::Currency DajBroj(const QString& tekst);

// The refusal of a typed amount, empty when the text is an amount the form takes: empty, or
// an optional minus, digits (grouped by "." or not) and at most two decimals after ",".
// Text, NaN, infinity and a third decimal are refused; a negative amount too where the
// field takes none.
QString GreskaIznosa(const QString& tekst, bool smijeBitiNegativan = true);

// DajZbrojeve: reads the edits' texts by control name and writes every total line
// (edt100osn, edt200osnDisable, edt200osn, edt200pdv, edt300..., edt000osn, edt400pdv,
// edt610) formatted with two decimals.
using CitajPolje = std::function<QString(const QString& kontrola)>;
using PisiPolje = std::function<void(const QString& kontrola, const QString& tekst)>;
void DajZbrojeve(const CitajPolje& citaj, const PisiPolje& pisi);

} // namespace tax
