#pragma once

// Wrapping of a long text into lines of a fixed width (the VAT statement on the footer of
// text receipts).

#include <QStringList>

namespace funkcije {

// Lines of at most `sirina` characters: a line ends at the last blank that fits, a word
// longer than the width is cut hard. The trimmed text is wrapped; lines are not trimmed
// further. Empty for an empty text or a width below 1.
QStringList PrelomiTekst(const QString& tekst, int sirina);

} // namespace funkcije
