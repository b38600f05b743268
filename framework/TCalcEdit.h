#pragma once

#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <stdexcept>

namespace framework {

// A bad variable index of the calculator edit.
class ECalcEditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An edit into which the user types an arithmetic expression: while focused it shows the
// expression, on leaving it the expression is evaluated and the result is shown formatted
// with ResultFormat. Text() is always the expression.
class TCalcEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TCalcEdit(QWidget* owner = nullptr);

    void Calculate();
    void Hook();
    void UnHook();
    // To be called once the form has built its components (the form description's load).
    void Loaded();

    double FormulaResult() const { return FLastResult; }
    double Variable(int index) const;
    void SetVariable(int index, double value);

    bool Link() const { return FLink; }
    void SetLink(bool on);
    QString ResultFormat() const { return FResultFormat; }
    void SetResultFormat(const QString& format);
    QString Text() const { return FExpression; }
    void SetText(const QString& expression);
    bool ShowFormula() const { return FShowFormula; }
    void SetShowFormula(bool on);

    std::function<void(QObject* sender, int errorPosition)> OnCalcError;
    std::function<void(QObject* sender, QString& func, bool& match)> OnIsCustomFunction;
    std::function<void(QObject* sender, QString& func, double& param)> OnCalcCustomFunction;

    // The value formatted as Delphi's Format does with one floating-point argument, with
    // the local decimal comma.
    static QString FormatValue(const QString& format, double value);

    const QStringList& Hooks() const { return FHooks; }

signals:
    void exited();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool evaluate(double& value, int& errorPosition, QStringList* references);
    QWidget* componentNamed(const QString& name) const;

    std::array<double, 101> FExprVars{};
    QString FExpression;
    double FLastResult = 0;
    QString FResultFormat = QStringLiteral("%.2f");
    bool FShowFormula = false;
    QStringList FHooks;
    bool FLink = false;
    QList<QMetaObject::Connection> hookConnections_;
};

// A plain edit with a text alignment of its own (left, right or centre).
class TKWEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TKWEdit(QWidget* owner = nullptr);
    Qt::Alignment Alignment() const { return alignment(); }
    void SetAlignment(Qt::Alignment a) { setAlignment(a | Qt::AlignVCenter); }
};

} // namespace framework
