/*
 * Evaluates an expression typed into a line edit and swaps the box between the expression and its
 * formatted result. FExpression is the source: focus puts it into the box, leaving the box reads
 * it back, and Calculate turns it into FLastResult and the shown text. Names in the expression
 * resolve to other widgets of the same window, and Hook subscribes to those edits so that a change
 * in one recalculates this one.
 */
#include "framework/TCalcEdit.h"

#include "framework/FormulaParser.h"
#include "framework/NumberText.h"

#include <QRegularExpression>

namespace framework {

TCalcEdit::TCalcEdit(QWidget* owner) : QLineEdit(owner) {}

double TCalcEdit::Variable(int index) const {
    if (index < 0 || index > 99)
        throw ECalcEditError("Variable index out of bounds");
    return FExprVars[static_cast<size_t>(index)];
}

void TCalcEdit::SetVariable(int index, double value) {
    if (index < 0 || index > 99)
        throw ECalcEditError("Variable index out of bounds");
    FExprVars[static_cast<size_t>(index)] = value;
}

// Replaces the first floating-point conversion in the format and keeps the text around it: "=
// %.2n" with 1234.5 gives "= 1234,50". A format without a conversion comes back unchanged.
QString TCalcEdit::FormatValue(const QString& format, double value) {
    static const QRegularExpression spec(QStringLiteral("%-?\\d*(\\.\\d+)?[fFeEgGnm]"));
    const auto m = spec.match(format);
    if (!m.hasMatch())
        return format;
    QString conversion = m.captured(0);
    const QChar kind = conversion.back().toLower();
    // printf reads n as a pointer to write through, so n and m must become f before the double is
    // passed.
    if (kind == 'n' || kind == 'm')
        conversion.back() = 'f';
    QString number = QString::asprintf(conversion.toLatin1().constData(), value);
    number.replace('.', ',');
    return format.left(m.capturedStart()) + number + format.mid(m.capturedEnd());
}

QWidget* TCalcEdit::componentNamed(const QString& name) const {
    QWidget* owner = parentWidget() ? window() : nullptr;
    return owner ? owner->findChild<QWidget*>(name) : nullptr;
}

bool TCalcEdit::evaluate(double& value, int& errorPosition, QStringList* references) {
    FormulaParser::Callbacks cb;
    cb.isCustomFunction = [this](QString& func) {
        bool match = false;
        if (OnIsCustomFunction)
            OnIsCustomFunction(this, func, match);
        return match;
    };
    cb.calcCustomFunction = [this](QString& func, double& param) {
        if (OnCalcCustomFunction)
            OnCalcCustomFunction(this, func, param);
        else
            param = 0;
    };
    cb.componentValue = [this, references](const QString& name) -> std::optional<double> {
        QWidget* w = componentNamed(name);
        if (!w)
            return std::nullopt;
        if (references && !references->contains(name))
            references->append(name);
        // Another calculator edit gives its last result, since its box may show the expression
        // instead; other line edits are parsed, and a widget of another kind counts as 0.
        if (auto* calc = qobject_cast<TCalcEdit*>(w))
            return calc->FormulaResult();
        double v = 0;
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            ParseLocalNumber(edit->text(), v);
        return v;
    };
    FormulaParser parser(FExpression, FExprVars.data(), std::move(cb));
    const bool ok = parser.Calc(value);
    errorPosition = parser.ErrorPosition();
    return ok;
}

void TCalcEdit::Calculate() {
    if (FShowFormula || FExpression.isEmpty())
        return;
    double value = 0;
    int errorPosition = 0;
    if (evaluate(value, errorPosition, nullptr)) {
        // Stored before the text is set: setText emits textChanged, and a hooked calculator edit
        // then reads FormulaResult at once.
        FLastResult = value;
        QLineEdit::setText(FormatValue(FResultFormat, value));
    } else if (OnCalcError) {
        OnCalcError(this, errorPosition);
    }
}

void TCalcEdit::SetText(const QString& expression) {
    FExpression = expression;
    if (hasFocus() || FShowFormula)
        QLineEdit::setText(FExpression);
    else
        Calculate();
}

void TCalcEdit::SetResultFormat(const QString& format) {
    FResultFormat = format;
    if (!hasFocus())
        QLineEdit::setText(FormatValue(FResultFormat, FLastResult));
}

void TCalcEdit::SetShowFormula(bool on) {
    FShowFormula = on;
    if (on)
        QLineEdit::setText(FExpression);
    else if (hasFocus())
        Calculate();
}

void TCalcEdit::SetLink(bool on) {
    if (on == FLink)
        return;
    FLink = on;
    if (on)
        Hook();
    else
        UnHook();
}

void TCalcEdit::Loaded() {
    if (FLink)
        Hook();
    Calculate();
}

void TCalcEdit::Hook() {
    UnHook();
    FHooks.clear();
    double ignored = 0;
    int errorPosition = 0;
    // Evaluated only for the names it meets; the value and an error are ignored. The edit itself
    // is skipped below, as its own textChanged would make it calculate again.
    evaluate(ignored, errorPosition, &FHooks);
    for (const QString& name : FHooks) {
        auto* edit = qobject_cast<QLineEdit*>(componentNamed(name));
        if (!edit || edit == this)
            continue;
        hookConnections_.append(connect(edit, &QLineEdit::textChanged, this, [this] { Calculate(); }));
    }
}

void TCalcEdit::UnHook() {
    for (const auto& c : hookConnections_)
        disconnect(c);
    hookConnections_.clear();
}

void TCalcEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    QLineEdit::setText(FExpression);
}

void TCalcEdit::focusOutEvent(QFocusEvent* e) {
    // The box still holds the expression here; Calculate replaces it with the result, so it must
    // be read first.
    FExpression = QLineEdit::text();
    Calculate();
    QLineEdit::focusOutEvent(e);
    emit exited();
}

TKWEdit::TKWEdit(QWidget* owner) : QLineEdit(owner) {
    SetAlignment(Qt::AlignLeft);
}

} // namespace framework
