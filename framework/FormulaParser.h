#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace framework {

// The calculator edit's small expression language: numbers ("." or "," as the decimal
// point), + - * / ^, unary signs, parentheses; the variables VAR0 ... VAR100; the constants
// PI and E; TODAY and NOW as day numbers counted from 30.12.1899; the one-argument functions
// SIN COS TAN ATAN SQRT SQR ABS TRUNC INT ROUND FRAC LN LOG EXP YEAR MONTH DAY; the
// program's own one-argument functions; and names of other components, whose value the
// component-reference callback gives. Names are not case-sensitive.
class FormulaParser {
public:
    static constexpr int kVariables = 101;

    struct Callbacks {
        // Whether Func is a function of the program (it may rewrite the name).
        std::function<bool(QString& func)> isCustomFunction;
        // The program's function Func of param, computed in place.
        std::function<void(QString& func, double& param)> calcCustomFunction;
        // The value of a referenced component, or nullopt when there is none of that name.
        std::function<std::optional<double>(const QString& name)> componentValue;
    };

    FormulaParser(const QString& expression, const double* variables, Callbacks callbacks);

    // Evaluates the expression; false on an error, whose 1-based position ErrorPosition gives.
    bool Calc(double& result);
    int ErrorPosition() const { return errorPos_; }

private:
    double expr();
    double term();
    double power();
    double unary();
    double primary();
    double call(const QString& name, int at);
    void skipBlanks();
    [[noreturn]] void fail(int at);

    QString text_;
    const double* vars_;
    Callbacks cb_;
    int pos_ = 0;
    int errorPos_ = 0;
};

} // namespace framework
