#pragma once

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTime>

namespace rtl {

// Date-time values as the program keeps them: a QDateTime in local time. The zero date
// 30.12.1899 00:00 (Delphi's value 0) and an invalid QDateTime both mean "no date".
inline const QDate kZeroDate{1899, 12, 30};
bool isZeroDate(const QDateTime& dt);
bool isZeroDate(const QDate& d);

// Delphi's TDateTime number (days since 30.12.1899, time of day as the fraction) and back.
double toDelphiDateTime(const QDateTime& dt);
QDateTime fromDelphiDateTime(double value);

// EncodeDate / EncodeTime: throw EConvertError on invalid parts.
QDate EncodeDate(int year, int month, int day);
QTime EncodeTime(int hour, int minute, int second, int msec);
int DaysInAMonth(int year, int month);

// FormatDateTime with the Delphi letters (see FormatSettings); "/" and ":" write the
// settings' date and time separators; text in quotes is written as it is.
QString FormatDateTime(QStringView format, const QDateTime& dt,
                       const FormatSettings& fs = userFormatSettings());

// StrToDate and StrToTime as Delphi reads them: the numbers of the text separated by the
// date (time) separator, in the order of the short date format; a missing year is the
// current year, a two-digit year lies within 50 years of the current one; seconds and
// milliseconds of a time are optional.
bool TryStrToDate(QStringView text, QDate& date, const FormatSettings& fs = userFormatSettings());
bool TryStrToTime(QStringView text, QTime& time, const FormatSettings& fs = userFormatSettings());
// A date, optionally followed by a blank and a time.
bool TryStrToDateTime(QStringView text, QDateTime& dt, const FormatSettings& fs = userFormatSettings());
QDate StrToDate(QStringView text, const FormatSettings& fs = userFormatSettings());
QTime StrToTime(QStringView text, const FormatSettings& fs = userFormatSettings());

} // namespace rtl
