#include "framework/FormulaParser.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace framework {

namespace {
struct ParseError {
    int at;
};

const QDate kDayZero(1899, 12, 30);

double dayNumber(const QDateTime& t) {
    return static_cast<double>(kDayZero.daysTo(t.date())) + t.time().msecsSinceStartOfDay() / 86400000.0;
}

QDate dateOf(double dayNo) {
    return kDayZero.addDays(static_cast<qint64>(std::floor(dayNo)));
}
} // namespace

FormulaParser::FormulaParser(const QString& expression, const double* variables, Callbacks callbacks)
    : text_(expression), vars_(variables), cb_(std::move(callbacks)) {}

void FormulaParser::fail(int at) {
    throw ParseError{at};
}

bool FormulaParser::Calc(double& result) {
    pos_ = 0;
    errorPos_ = 0;
    try {
        const double v = expr();
        skipBlanks();
        if (pos_ < text_.size())
            fail(pos_);
        if (!std::isfinite(v))
            fail(0);
        result = v;
        return true;
    } catch (const ParseError& e) {
        errorPos_ = e.at + 1;
        return false;
    }
}

void FormulaParser::skipBlanks() {
    while (pos_ < text_.size() && text_[pos_].isSpace())
        ++pos_;
}

double FormulaParser::expr() {
    double v = term();
    for (;;) {
        skipBlanks();
        if (pos_ >= text_.size())
            return v;
        const QChar c = text_[pos_];
        if (c == '+') {
            ++pos_;
            v += term();
        } else if (c == '-') {
            ++pos_;
            v -= term();
        } else {
            return v;
        }
    }
}

double FormulaParser::term() {
    double v = unary();
    for (;;) {
        skipBlanks();
        if (pos_ >= text_.size())
            return v;
        const QChar c = text_[pos_];
        if (c == '*') {
            ++pos_;
            v *= unary();
        } else if (c == '/') {
            const int at = pos_++;
            const double d = unary();
            if (d == 0)
                fail(at);
            v /= d;
        } else {
            return v;
        }
    }
}

double FormulaParser::unary() {
    skipBlanks();
    if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+')) {
        const bool minus = text_[pos_++] == '-';
        const double v = unary();
        return minus ? -v : v;
    }
    return power();
}

double FormulaParser::power() {
    const double base = primary();
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '^') {
        const int at = pos_++;
        const double r = std::pow(base, unary());
        if (!std::isfinite(r))
            fail(at);
        return r;
    }
    return base;
}

double FormulaParser::primary() {
    skipBlanks();
    if (pos_ >= text_.size())
        fail(pos_);
    const int start = pos_;
    const QChar c = text_[pos_];
    if (c == '(') {
        ++pos_;
        const double v = expr();
        skipBlanks();
        if (pos_ >= text_.size() || text_[pos_] != ')')
            fail(pos_);
        ++pos_;
        return v;
    }
    if (c.isDigit() || c == '.' || c == ',') {
        QString number;
        bool point = false;
        while (pos_ < text_.size()) {
            const QChar d = text_[pos_];
            if (d.isDigit()) {
                number += d;
            } else if ((d == '.' || d == ',') && !point) {
                point = true;
                number += '.';
            } else {
                break;
            }
            ++pos_;
        }
        bool ok = false;
        const double v = number.toDouble(&ok);
        if (!ok)
            fail(start);
        return v;
    }
    if (c.isLetter() || c == '_') {
        while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == '_'))
            ++pos_;
        const QString name = text_.mid(start, pos_ - start);
        return call(name, start);
    }
    fail(start);
}

double FormulaParser::call(const QString& name, int at) {
    const QString up = name.toUpper();
    skipBlanks();
    const bool hasArgument = pos_ < text_.size() && text_[pos_] == '(';
    if (!hasArgument) {
        if (up == QLatin1String("PI"))
            return M_PI;
        if (up == QLatin1String("E"))
            return M_E;
        if (up == QLatin1String("TODAY"))
            return static_cast<double>(kDayZero.daysTo(QDate::currentDate()));
        if (up == QLatin1String("NOW"))
            return dayNumber(QDateTime::currentDateTime());
        if (up.startsWith(QLatin1String("VAR"))) {
            bool ok = false;
            const int i = up.mid(3).toInt(&ok);
            if (ok && i >= 0 && i < kVariables)
                return vars_ ? vars_[i] : 0.0;
        }
        if (cb_.componentValue)
            if (const auto v = cb_.componentValue(name))
                return *v;
        fail(at);
    }
    ++pos_;
    double arg = expr();
    skipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != ')')
        fail(pos_);
    ++pos_;
    QString func = name;
    if (cb_.isCustomFunction && cb_.isCustomFunction(func)) {
        if (cb_.calcCustomFunction)
            cb_.calcCustomFunction(func, arg);
        else
            arg = 0;
        return arg;
    }
    double r;
    if (up == QLatin1String("SIN"))
        r = std::sin(arg);
    else if (up == QLatin1String("COS"))
        r = std::cos(arg);
    else if (up == QLatin1String("TAN"))
        r = std::tan(arg);
    else if (up == QLatin1String("ATAN"))
        r = std::atan(arg);
    else if (up == QLatin1String("SQRT"))
        r = arg < 0 ? NAN : std::sqrt(arg);
    else if (up == QLatin1String("SQR"))
        r = arg * arg;
    else if (up == QLatin1String("ABS"))
        r = std::fabs(arg);
    else if (up == QLatin1String("TRUNC") || up == QLatin1String("INT"))
        r = std::trunc(arg);
    else if (up == QLatin1String("ROUND"))
        r = std::round(arg);
    else if (up == QLatin1String("FRAC"))
        r = arg - std::trunc(arg);
    else if (up == QLatin1String("LN"))
        r = arg <= 0 ? NAN : std::log(arg);
    else if (up == QLatin1String("LOG"))
        r = arg <= 0 ? NAN : std::log10(arg);
    else if (up == QLatin1String("EXP"))
        r = std::exp(arg);
    else if (up == QLatin1String("YEAR"))
        r = dateOf(arg).year();
    else if (up == QLatin1String("MONTH"))
        r = dateOf(arg).month();
    else if (up == QLatin1String("DAY"))
        r = dateOf(arg).day();
    else
        fail(at);
    if (!std::isfinite(r))
        fail(at);
    return r;
}

} // namespace framework
