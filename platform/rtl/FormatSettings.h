#pragma once

#include <QChar>
#include <QString>

namespace rtl {

// The regional number and date settings used when reading numbers and dates from text
// and for the short date format. Date formats use the Delphi letters: d, dd, m, mm (month
// in a date, minutes after an hour), yy, yyyy, h, hh, n, nn, s, ss, z, zzz.
struct FormatSettings {
    QChar DecimalSeparator = ',';
    QChar ThousandSeparator = '.';
    QChar DateSeparator = '.';
    QChar TimeSeparator = ':';
    QString ShortDateFormat = "dd.MM.yyyy.";
    QString LongTimeFormat = "hh:nn:ss";
};

// Croatian settings: decimal ",", thousands ".", dates dd.MM.yyyy. (with the closing dot).
FormatSettings croatianFormatSettings();

// The user's regional settings of this process (Croatian until changed). Callers on the
// main thread may change them; readers on other threads take a copy first.
FormatSettings& userFormatSettings();

} // namespace rtl
