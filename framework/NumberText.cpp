#include "framework/NumberText.h"

#include <QLocale>
#include <cmath>

namespace framework {

namespace {
const QLocale& local() {
    static const QLocale l(QLocale::Croatian, QLocale::Croatia);
    return l;
}
} // namespace

double RoundTo(int decimals, double value) {
    if (value > 0)
        value += 1e-10;
    else if (value < 0)
        value -= 1e-10;
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString FormatAmount(int decimals, double value) {
    const double r = RoundTo(decimals, value);
    QString digits = QString::number(std::fabs(r), 'f', decimals);
    QString whole = digits.section('.', 0, 0);
    const QString frac = decimals > 0 ? digits.section('.', 1, 1) : QString();
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, '.');
    QString out = (r < 0 ? "-" : "") + whole;
    if (decimals > 0)
        out += ',' + frac;
    return out;
}

bool ParseLocalNumber(const QString& text, double& value) {
    bool ok = false;
    const double v = local().toDouble(text.trimmed(), &ok);
    if (ok)
        value = v;
    return ok;
}

bool ParseLocalInteger(const QString& text, qlonglong& value) {
    bool ok = false;
    const qlonglong v = local().toLongLong(text.trimmed(), &ok);
    if (ok)
        value = v;
    return ok;
}

QString ShortDateFormat() {
    return QStringLiteral("dd.MM.yyyy.");
}

} // namespace framework
