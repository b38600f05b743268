/*
 * Rounds, formats and parses numbers through the rtl helpers and one shared Croatian locale.
 */
#include "framework/NumberText.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Rounding.h"

#include <QLocale>

namespace framework {

namespace {
const QLocale& local() {
    static const QLocale l(QLocale::Croatian, QLocale::Croatia);
    return l;
}
} // namespace

double RoundTo(int decimals, double value) {
    return static_cast<double>(rtl::RoundTo(decimals, value));
}

QString FormatAmount(int decimals, double value) {
    // The arguments swap places here: rtl::FormatAmount takes the value first.
    return rtl::FormatAmount(value, decimals);
}

bool ParseLocalNumber(const QString& text, double& value) {
    bool ok = false;
    const double v = local().toDouble(text.trimmed(), &ok);
    // A failed parse leaves the caller's value untouched.
    if (ok)
        value = v;
    return ok;
}

bool ParseLocalInteger(const QString& text, qlonglong& value) {
    bool ok = false;
    // Text with a decimal part, such as "1,5", fails.
    const qlonglong v = local().toLongLong(text.trimmed(), &ok);
    if (ok)
        value = v;
    return ok;
}

QString ShortDateFormat() {
    return QStringLiteral("dd.MM.yyyy.");
}

} // namespace framework
