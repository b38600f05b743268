/*
 * Checks formula evaluation at two levels: the parser alone, and the edit that shows a formula's
 * result. The parser gets its text, a variable array and optional callbacks, and Calc reports
 * success while handing the value back through its argument. The edit keeps the typed formula
 * apart from the displayed text, swapping them as focus comes and goes. It can also take values
 * from other edits on the form by object name and follow their changes while linked.
 */
#include "framework/FormulaParser.h"
#include "framework/TCalcEdit.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>

using namespace framework;

TEST(FormulaParser, EvaluatesTheLanguage) {
    double vars[FormulaParser::kVariables] = {};
    vars[3] = 2.5;
    struct Case {
        const char* expr;
        double value;
    };
    // Powers group from the right, so 2^3^2 is 2^9 = 512 and not 8^2 = 64, and they bind tighter
    // than a leading minus, so -2^2 is -4. Comma and point both serve as decimal separator.
    // round(2.5) goes up to 3 rather than to the even 2.
    const Case cases[] = {{"100+20*3", 160}, {"(100+20)*3", 360},     {"2^3^2", 512},
                          {"-2^2", -4},      {"10/4", 2.5},           {"1,5+1.5", 3},
                          {"var3*2", 5},     {"sqrt(16)+abs(-1)", 5}, {"trunc(2.7)", 2},
                          {"round(2.5)", 3}, {"year(46007)", 2025},   {" 7 - - 2 ", 9}};
    for (const Case& c : cases) {
        double r = 0;
        FormulaParser p(QString::fromUtf8(c.expr), vars, {});
        ASSERT_TRUE(p.Calc(r)) << c.expr;
        EXPECT_DOUBLE_EQ(r, c.value) << c.expr;
    }
    double pi = 0;
    FormulaParser p("PI", vars, {});
    ASSERT_TRUE(p.Calc(pi));
    EXPECT_NEAR(pi, M_PI, 1e-12);
}

TEST(FormulaParser, ReportsTheErrorPosition) {
    struct Case {
        const char* expr;
        int pos;
    };
    // Positions count from 1. A formula that ends too early is reported one past its last
    // character, a division by zero at the operator, and an unknown name or a bad argument at the
    // start of the name.
    const Case cases[] = {{"1+", 3}, {"2*(3+4", 7}, {"5/0", 2}, {"1 $ 2", 3}, {"foo+1", 1}, {"sqrt(-1)", 1}};
    for (const Case& c : cases) {
        // A failed Calc must leave the caller's value alone; 42 makes a stray write visible.
        double r = 42;
        FormulaParser p(QString::fromUtf8(c.expr), nullptr, {});
        EXPECT_FALSE(p.Calc(r)) << c.expr;
        EXPECT_EQ(p.ErrorPosition(), c.pos) << c.expr;
        EXPECT_EQ(r, 42) << c.expr;
    }
}

TEST(FormulaParser, ProgramFunctionsAndComponentReferences) {
    FormulaParser::Callbacks cb;
    cb.isCustomFunction = [](QString& f) { return f.compare("PDV", Qt::CaseInsensitive) == 0; };
    // The argument is replaced in place by the result: 80 * 1.25 = 100, and the formula then adds
    // 1.
    cb.calcCustomFunction = [](QString&, double& p) { p *= 1.25; };
    cb.componentValue = [](const QString& name) -> std::optional<double> {
        if (name == "edtIznos")
            return 80.0;
        // An empty optional means there is no component of that name, which differs from a value
        // of zero.
        return std::nullopt;
    };
    double r = 0;
    FormulaParser p("pdv(edtIznos)+1", nullptr, cb);
    ASSERT_TRUE(p.Calc(r));
    EXPECT_DOUBLE_EQ(r, 101);
}

struct CalcForm : ::testing::Test {
    QWidget form;
    TCalcEdit* calc = new TCalcEdit(&form);
    QLineEdit* other = new QLineEdit(&form);
    void SetUp() override {
        auto* l = new QVBoxLayout(&form);
        l->addWidget(calc);
        l->addWidget(other);
        // Formulas refer to this edit by its object name.
        other->setObjectName("edtIznos");
        form.show();
        QApplication::setActiveWindow(&form);
        // Focus starts outside the calculator, so that moving it there and back is a real change.
        other->setFocus();
    }
};

TEST_F(CalcForm, ShowsResultAfterLeavingAndExpressionWhenFocused) {
    calc->setFocus();
    QTest::keyClicks(calc, "100+20*3");
    other->setFocus();
    EXPECT_EQ(calc->text(), "160,00");
    EXPECT_EQ(calc->FormulaResult(), 160);
    // Text() returns the formula, while text() of the line edit returns what is on screen.
    EXPECT_EQ(calc->Text(), "100+20*3");
    calc->setFocus();
    EXPECT_EQ(calc->text(), "100+20*3");
    other->setFocus();
    calc->SetResultFormat("%.3f");
    EXPECT_EQ(calc->text(), "160,000");
}

TEST_F(CalcForm, ErrorsKeepTheLastResultAndEmptyTextChangesNothing) {
    int errorAt = -1;
    calc->OnCalcError = [&](QObject*, int pos) { errorAt = pos; };
    calc->SetText("2*21");
    EXPECT_EQ(calc->FormulaResult(), 42);
    calc->SetText("2*(");
    // One past the three characters of "2*(".
    EXPECT_EQ(errorAt, 4);
    EXPECT_EQ(calc->FormulaResult(), 42);
    EXPECT_EQ(calc->text(), "42,00");
    calc->SetText("");
    EXPECT_EQ(calc->text(), "42,00");
    // With the formula shown, new text is displayed but not evaluated here: the result stays 42
    // instead of becoming 2.
    calc->SetShowFormula(true);
    calc->SetText("1+1");
    EXPECT_EQ(calc->text(), "1+1");
    EXPECT_EQ(calc->FormulaResult(), 42);
}

TEST_F(CalcForm, VariablesAreBoundedAndLinkedEditsRecalculate) {
    EXPECT_THROW(calc->Variable(100), ECalcEditError);
    EXPECT_THROW(calc->SetVariable(-1, 1), ECalcEditError);
    calc->SetVariable(0, 3);
    other->setText("10");
    calc->SetText("edtIznos*VAR0");
    EXPECT_EQ(calc->FormulaResult(), 30);
    // Linking hooks the edits named in the formula, so the new text 5 recalculates to 5 * 3 = 15
    // at once. After unlinking, 7 would give 21, but the result stays 15.
    calc->SetLink(true);
    EXPECT_EQ(calc->Hooks(), QStringList{"edtIznos"});
    other->setText("5");
    EXPECT_EQ(calc->FormulaResult(), 15);
    calc->SetLink(false);
    other->setText("7");
    EXPECT_EQ(calc->FormulaResult(), 15);
}

TEST(KWEdit, RightAlignmentKeepsText) {
    TKWEdit e;
    e.setText("12,50");
    // Tested with a mask, as the alignment can carry vertical flags too.
    EXPECT_TRUE(e.Alignment() & Qt::AlignLeft);
    e.SetAlignment(Qt::AlignRight);
    EXPECT_TRUE(e.Alignment() & Qt::AlignRight);
    EXPECT_EQ(e.text(), "12,50");
}
