/*
 * Turns a filter text into a tree of conditions that is then asked, row by row, whether the row
 * stays. FilterExpr::compile has the Lexer cut the text into tokens, and the Parser builds nodes
 * from them by recursive descent, with OR binding loosest, then AND, then NOT. What can be settled
 * from the text alone, such as reading a literal as the field's kind of value or folding a LIKE
 * pattern, is settled while building. After that, eval takes the values of fields through a
 * callback, and toSql gives the same condition as SQL where a node can express it. The nodes point
 * to fields they do not own, so an expression must not be evaluated once those fields are gone.
 */
#include "platform/ado/detail/Filter.h"

#include <QStringList>

#include <cmath>
#include <string>
#include <vector>

namespace ado::detail {

namespace {

// The user reads which condition the program could not apply; the reason, in the earlier platform's
// words, stays with the error for the log.
[[noreturn]] void fail(const QString& text, const QString& why) {
    // The two-argument arg() fills both places in one pass. Chained calls would also replace a
    // "%1" that happens to stand inside the reason, and filter texts with LIKE are full of percent
    // signs.
    throw EDatabaseError(QString::fromUtf8("Uvjet izdvajanja podataka nije ispravan: %1").arg(text), {},
                         ErrorCategory::DataSet, QString("Filter cannot be applied: %1 [%2]").arg(why, text));
}

// The text case-folded into `out` (its buffer reused): code point by code point, which is
// what QString::toCaseFolded gives, without a new string per call.
void foldInto(const QString& in, std::u16string& out) {
    const qsizetype n = in.size();
    // The output has exactly as many UTF-16 units as the input, so each branch below writes by
    // index, and a pair of surrogates must fill both of its places.
    out.resize(static_cast<size_t>(n));
    const char16_t* s = reinterpret_cast<const char16_t*>(in.constData());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(c, s[i + 1]));
            if (QChar::requiresSurrogates(f)) {
                out[static_cast<size_t>(i)] = QChar::highSurrogate(f);
                out[static_cast<size_t>(i) + 1] = QChar::lowSurrogate(f);
            } else { // never seen, but keep the length
                out[static_cast<size_t>(i)] = static_cast<char16_t>(f);
                out[static_cast<size_t>(i) + 1] = s[i + 1];
            }
            // The pair took two units; the loop's own step covers the first and this one the
            // second.
            ++i;
        } else if (c < 0x80) { // ASCII folds to itself but for A-Z
            out[static_cast<size_t>(i)] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
        } else {
            out[static_cast<size_t>(i)] = QChar::toCaseFolded(c);
        }
    }
}

// LIKE over texts already folded (see likeMatch).
bool likeMatchFolded(const std::u16string& v, const std::u16string& p) {
    const size_t n = v.size(), m = p.size();
    size_t i = 0, j = 0;
    size_t starJ = 0, starI = 0;
    bool star = false;
    while (i < n) {
        // Wildcards are tested before plain characters: a value that itself holds '*' would
        // otherwise use up the pattern's '*' as an ordinary match, and the run would be lost. The
        // wildcard first takes nothing: j moves past it while i stays.
        if (j < m && (p[j] == u'%' || p[j] == u'*')) {
            starJ = ++j;
            starI = i;
            star = true;
        } else if (j < m && (p[j] == u'_' || p[j] == u'?' || p[j] == v[i])) {
            ++i;
            ++j;
        } else if (star) {
            // Goes back to just after the last run wildcard and lets it take one character more.
            // With "abbc" and "%bc", 'a' fails and the wildcard takes it; then "b" fits but the
            // second 'b' is not 'c', so the wildcard takes "ab" and "bc" matches the rest.
            j = starJ;
            i = ++starI;
        } else {
            return false;
        }
    }
    // The value is used up, so what is left of the pattern may only be run wildcards, which match
    // nothing: "ab" fits "ab%" but not "ab_". An empty pattern fits only an empty value.
    while (j < m && (p[j] == u'%' || p[j] == u'*'))
        ++j;
    return j == m;
}

// Besides naming tokens, these values serve as Operand::literalKind, where End means that no
// literal was set.
enum class Tok {
    End,
    Ident,
    String,
    Number,
    Date,
    Op,
    LParen,
    RParen,
    And,
    Or,
    Not,
    Like,
    Is,
    Null,
    True,
    False
};

struct Token {
    Tok kind = Tok::End;
    // For literals and quoted names, the content without its delimiters; for words, the spelling
    // as typed, which the error messages show.
    QString text;
};

// Cuts the whole text into tokens in one pass from left to right. Each branch must move i forward
// or throw, or the loop would not end.
class Lexer {
public:
    explicit Lexer(const QString& s) : s_(s) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        const int n = s_.size();
        int i = 0;
        while (i < n) {
            const QChar c = s_[i];
            if (c.isSpace()) {
                ++i;
            } else if (c == '(') {
                out.push_back({Tok::LParen, "("});
                ++i;
            } else if (c == ')') {
                out.push_back({Tok::RParen, ")"});
                ++i;
            } else if (c == '\'' || c == '#') {
                // 'text' with '' inside; #date# as some filters write dates
                const QChar q = c;
                QString v;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (s_[i] == q) {
                        // A doubled apostrophe is one apostrophe of the content, so 'O''Brien'
                        // gives O'Brien. A second '#' has no such meaning and simply ends the
                        // date.
                        if (q == '\'' && i + 1 < n && s_[i + 1] == '\'') {
                            v += '\'';
                            i += 2;
                            continue;
                        }
                        closed = true;
                        ++i;
                        break;
                    }
                    v += s_[i++];
                }
                if (!closed)
                    fail(s_, "unterminated literal");
                out.push_back({q == '#' ? Tok::Date : Tok::String, v});
            } else if (c == '[' || c == '"') {
                // A name in brackets or double quotes runs to the next closing sign, with no way
                // to escape that sign. It may hold spaces, and it is not checked against the
                // keywords, so [Like] is a field name while a bare Like is the operator.
                const QChar close = c == '[' ? ']' : '"';
                const int end = s_.indexOf(close, i + 1);
                if (end < 0)
                    fail(s_, "unterminated name");
                out.push_back({Tok::Ident, s_.mid(i + 1, end - i - 1)});
                i = end + 1;
            } else if (c == '<' || c == '>' || c == '=' || c == '!') {
                QString op(c);
                if (i + 1 < n && (s_[i + 1] == '=' || (c == '<' && s_[i + 1] == '>')))
                    op += s_[i + 1];
                if (op == "!")
                    fail(s_, "unexpected '!'");
                // Both spellings of "not equal" become one, so the parser knows only "<>". They
                // are equally long, so the step over the operator below still fits.
                if (op == "!=")
                    op = "<>";
                out.push_back({Tok::Op, op});
                i += static_cast<int>(op.size());
            } else if (c.isDigit() ||
                       ((c == '-' || c == '+') && i + 1 < n && s_[i + 1].isDigit() &&
                        (out.empty() || out.back().kind == Tok::Op || out.back().kind == Tok::LParen))) {
                const int start = i++;
                while (i < n && (s_[i].isDigit() || s_[i] == '.' || s_[i] == ','))
                    ++i;
                QString v = s_.mid(start, i - start);
                const auto dots = v.count('.');
                // One dot can be a decimal point, two or more make the text a date. "1.2.2020
                // 10:30" is first read as "1.2.2020"; the look-ahead then finds a colon two places
                // into "10:30" and joins the time to the same token with a single space.
                if (dots >= 2) {
                    // an unquoted date, maybe with a time after it
                    int j = i;
                    while (j < n && s_[j] == ' ')
                        ++j;
                    if (j + 4 < n && s_[j].isDigit() && (s_[j + 1] == ':' || s_[j + 2] == ':')) {
                        int k = j;
                        while (k < n && (s_[k].isDigit() || s_[k] == ':' || s_[k] == '.'))
                            ++k;
                        v += ' ' + s_.mid(j, k - j);
                        i = k;
                    }
                    out.push_back({Tok::Date, v});
                } else {
                    out.push_back({Tok::Number, v});
                }
            } else if (c.isLetter() || c == '_') {
                const int start = i;
                while (i < n && (s_[i].isLetterOrNumber() || s_[i] == '_' || s_[i] == '.'))
                    ++i;
                const QString w = s_.mid(start, i - start);
                const QString u = w.toUpper();
                // A word is a field name unless it is one of the keywords, compared in upper case,
                // so "and" and "And" work as AND.
                Tok k = Tok::Ident;
                if (u == "AND")
                    k = Tok::And;
                else if (u == "OR")
                    k = Tok::Or;
                else if (u == "NOT")
                    k = Tok::Not;
                else if (u == "LIKE")
                    k = Tok::Like;
                else if (u == "IS")
                    k = Tok::Is;
                else if (u == "NULL")
                    k = Tok::Null;
                else if (u == "TRUE")
                    k = Tok::True;
                else if (u == "FALSE")
                    k = Tok::False;
                out.push_back({k, w});
            } else {
                fail(s_, QString("unexpected '%1'").arg(c));
            }
        }
        // The closing End token lets the parser look at the current token without checking for the
        // end of the list.
        out.push_back({Tok::End, {}});
        return out;
    }

private:
    // Only a reference: the text must live until run() returns. The tokens hold strings of their
    // own.
    const QString& s_;
};

// One side of a comparison.
struct Operand {
    // Points into the data set and is not owned. When set, this side is a field and the literal
    // members are not used.
    const TField* field = nullptr;
    Tok literalKind = Tok::End;
    QVariant literal;
    bool isNull() const { return !field && literalKind == Tok::Null; }
};

// The set of rules by which two values are compared; it follows from the field's type and decides
// how the literal beside it is read.
enum class Domain { Text, Guid, Number, Date, Boolean };

Domain domainOf(TFieldType t) {
    switch (t) {
    case ftGuid:
        return Domain::Guid;
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat:
    case ftBCD:
    case ftCurrency:
        return Domain::Number;
    case ftDate:
    case ftDateTime:
    case ftTime:
        return Domain::Date;
    case ftBoolean:
        return Domain::Boolean;
    default:
        return Domain::Text;
    }
}

// Reads a value as a double and reports through ok whether that worked. Text is first tried as a
// plain number with a decimal point, so "1.500" is 1.5; only what fails there, such as "1,5", goes
// to text::parseNumber.
double numberOf(const QVariant& v, bool& ok) {
    ok = true;
    if (v.metaType() == QMetaType::fromType<rtl::Currency>())
        return v.value<rtl::Currency>().toDouble();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    if (v.typeId() == QMetaType::QString) {
        bool k = false;
        const double d = v.toString().trimmed().toDouble(&k);
        if (k)
            return d;
        auto p = text::parseNumber(v.toString());
        ok = p.has_value();
        return p.value_or(0);
    }
    return v.toDouble(&ok);
}

// Brings dates, times and texts to one type so that they can be ordered. A bare date counts as its
// midnight, so a field holding 1.2.2020 10:30 is greater than the literal 1.2.2020, not equal to
// it. A bare time is put on 30 December 1899, the zero day of TDateTime, so two times compare by
// the clock alone.
QDateTime dateOf(const QVariant& v, bool& ok) {
    ok = true;
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QTime)
        return QDateTime(QDate(1899, 12, 30), v.toTime());
    auto p = text::parseDateTime(v.toString());
    ok = p.has_value();
    return p.value_or(QDateTime());
}

// Text must be true, false, 1 or 0, in any case and with spaces around it allowed; other text is
// refused. Values that are not text go by number, where anything but zero is true, so the number 2
// passes and the text "2" does not.
bool boolOf(const QVariant& v, bool& ok) {
    ok = true;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare("true", Qt::CaseInsensitive) == 0 || s == "1")
            return true;
        if (s.compare("false", Qt::CaseInsensitive) == 0 || s == "0")
            return false;
        ok = false;
        return false;
    }
    return numberOf(v, ok) != 0;
}

// A field's value is compared as the field's textOf writes it; a literal has no field and is taken
// as it stands.
QString textOfValue(const TField* f, const QVariant& v) {
    if (f)
        return f->textOf(v);
    return v.toString();
}

// <0, 0, >0; throws when the two cannot be compared.
int compareValues(Domain d, const Operand& l, const QVariant& a, const Operand& r, const QVariant& b,
                  const QString& text) {
    // Each reader sets its own flag, so that a failure on the left is not covered up by a success
    // on the right.
    bool ok1 = true, ok2 = true;
    switch (d) {
    case Domain::Number: {
        const double x = numberOf(a, ok1), y = numberOf(b, ok2);
        if (!ok1 || !ok2)
            fail(text, "a number is compared with a value that is no number");
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case Domain::Date: {
        const QDateTime x = dateOf(a, ok1), y = dateOf(b, ok2);
        if (!ok1 || !ok2)
            fail(text, "a date is compared with a value that is no date");
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case Domain::Boolean: {
        const bool x = boolOf(a, ok1), y = boolOf(b, ok2);
        if (!ok1 || !ok2)
            fail(text, "a Boolean is compared with a value that is no Boolean");
        return int(x) - int(y);
    }
    case Domain::Guid: {
        QString x = text::normalizeGuid(a.toString()), y = text::normalizeGuid(b.toString());
        // A text that normalizeGuid turns into nothing is compared as written, so a malformed key
        // does not raise an error here.
        if (x.isEmpty())
            x = a.toString();
        if (y.isEmpty())
            y = b.toString();
        return x.compare(y, Qt::CaseInsensitive);
    }
    default:
        return textOfValue(l.field, a).compare(textOfValue(r.field, b), Qt::CaseInsensitive);
    }
}

class Node : public FilterExpr {};

// Terms joined by a word, each in parentheses; false when one does not translate.
bool joined(const std::vector<std::unique_ptr<FilterExpr>>& terms, const char* word,
            const FilterExpr::SqlColumn& column, QString& out) {
    // The parentheses keep the tree's grouping: an OR under an AND must come out as (a OR b) AND
    // (c). One term that does not translate makes the whole run fail, and out is written only
    // after the last term has succeeded.
    QStringList parts;
    for (const auto& t : terms) {
        QString part;
        if (!t->toSql(column, part))
            return false;
        parts << '(' + part + ')';
    }
    out = parts.join(QLatin1String(word));
    return !parts.isEmpty();
}

// A run of terms joined by OR (or by AND), held flat so that a long chain never makes a
// deep tree (evaluating or freeing it would recurse once per term).
class OrNode : public Node {
public:
    explicit OrNode(std::vector<std::unique_ptr<FilterExpr>> terms) : terms_(std::move(terms)) {}
    bool eval(const ValueOf& v) const override {
        // Stops at the first true term, so later terms are not evaluated for that row, nor can
        // they throw.
        for (const auto& t : terms_)
            if (t->eval(v))
                return true;
        return false;
    }
    bool toSql(const SqlColumn& column, QString& out) const override {
        return joined(terms_, " OR ", column, out);
    }

private:
    std::vector<std::unique_ptr<FilterExpr>> terms_;
};

// The counterpart of OrNode: the first false term decides, and the terms after it are not
// evaluated.
class AndNode : public Node {
public:
    explicit AndNode(std::vector<std::unique_ptr<FilterExpr>> terms) : terms_(std::move(terms)) {}
    bool eval(const ValueOf& v) const override {
        for (const auto& t : terms_)
            if (!t->eval(v))
                return false;
        return true;
    }
    bool toSql(const SqlColumn& column, QString& out) const override {
        return joined(terms_, " AND ", column, out);
    }

private:
    std::vector<std::unique_ptr<FilterExpr>> terms_;
};

// Turns round a plain true or false; there is no third state for null. With F null, F = 5 is
// false, so NOT F = 5 keeps the row, where SQL would drop it. That is why toSql is left at the
// base class's refusal.
class NotNode : public Node {
public:
    explicit NotNode(std::unique_ptr<FilterExpr> a) : a_(std::move(a)) {}
    bool eval(const ValueOf& v) const override { return !a_->eval(v); }

private:
    std::unique_ptr<FilterExpr> a_;
};

// A field is asked for its value in the current row, a literal gives the same value each time. The
// NULL literal gives an empty QVariant, which the nodes see as null.
QVariant valueOf(const Operand& o, const FilterExpr::ValueOf& v) {
    return o.field ? v(*o.field) : o.literal;
}

// Serves IS NULL and IS NOT NULL as well as = NULL and <> NULL. It answers true or false for a
// null value, unlike the comparisons, which drop the row.
class IsNullNode : public Node {
public:
    IsNullNode(Operand o, bool negate) : o_(std::move(o)), negate_(negate) {}
    bool eval(const ValueOf& v) const override {
        const QVariant x = valueOf(o_, v);
        // An empty text in a field that is neither string nor memo stands for a missing value, for
        // example in a date field. In string and memo fields, and in a literal, it is a value like
        // any other.
        const bool isNull =
            x.isNull() || (x.typeId() == QMetaType::QString && x.toString().isEmpty() && o_.field &&
                           o_.field->DataType() != ftString && o_.field->DataType() != ftMemo);
        return isNull != negate_;
    }
    bool toSql(const SqlColumn& column, QString& out) const override {
        // An empty text counts as null here, so only fields that cannot hold text translate.
        if (!o_.field || domainOf(o_.field->DataType()) == Domain::Text)
            return false;
        const QString c = column(*o_.field);
        if (c.isEmpty())
            return false;
        out = c + (negate_ ? " IS NOT NULL" : " IS NULL");
        return true;
    }

private:
    Operand o_;
    bool negate_;
};

// Compares two operands in one of two ways. A field against a literal is "prepared": the literal
// is converted once in the constructor, and each row only converts the field's value. Two fields
// or two literals go through compareValues, which converts both sides on each call.
class CompareNode : public Node {
public:
    CompareNode(Operand l, const QString& op, Operand r, const QString& text)
        : l_(std::move(l)), r_(std::move(r)), text_(text) {
        op_ = op == "=" ? Eq : op == "<>" ? Ne : op == "<" ? Lt : op == ">" ? Gt : op == "<=" ? Le : Ge;
        const Operand& f = l_.field ? l_ : r_;
        // With fields on both sides the left one decides the domain.
        domain_ = f.field ? domainOf(f.field->DataType()) : Domain::Text;
        // Two literals compare as text unless one is an unquoted number: '10' > '9' is false as
        // text, but '10' > 9 is true because both are read as numbers.
        if (!l_.field && !r_.field && (l_.literalKind == Tok::Number || r_.literalKind == Tok::Number))
            domain_ = Domain::Number;
        // A field against a literal: the literal is read once, in the field's terms.
        if ((l_.field != nullptr) != (r_.field != nullptr)) {
            fieldLeft_ = l_.field != nullptr;
            field_ = fieldLeft_ ? l_.field : r_.field;
            // Taken from the members, since the parameters l and r have already been moved from.
            const QVariant lit = fieldLeft_ ? r_.literal : l_.literal;
            bool ok = true;
            switch (domain_) {
            case Domain::Number:
                number_ = numberOf(lit, ok);
                break;
            case Domain::Date:
                date_ = dateOf(lit, ok);
                break;
            case Domain::Boolean:
                boolean_ = boolOf(lit, ok);
                break;
            case Domain::Guid:
                text_ = text::normalizeGuid(lit.toString());
                if (text_.isEmpty())
                    text_ = lit.toString();
                break;
            default:
                text_ = lit.toString();
            }
            // Thrown while the filter is compiled, so a literal that does not fit is reported even
            // if the data set has no rows. The message uses the parameter text, because text_ may
            // hold the literal by now.
            if (!ok)
                fail(text,
                     QString("'%1' does not fit the field %2").arg(lit.toString(), field_->FieldName()));
            prepared_ = true;
        }
        source_ = text;
    }
    bool eval(const ValueOf& v) const override {
        if (prepared_) {
            const QVariant a = v(*field_);
            // Null fails before the operator is looked at, so F <> 5 does not keep rows where F is
            // null.
            if (a.isNull())
                return false;
            const int c = compareToLiteral(a);
            // The comparison is made field against literal. When the literal stood on the left the
            // sign is turned: for 5 < F with F = 7 it gives 1, turned to -1, which satisfies "<".
            return test(fieldLeft_ ? c : -c);
        }
        const QVariant a = valueOf(l_, v), b = valueOf(r_, v);
        if (a.isNull() || b.isNull())
            return false;
        return test(compareValues(domain_, l_, a, r_, b, source_));
    }
    bool toSql(const SqlColumn& column, QString& out) const override {
        // A number or Boolean field against a literal: a null field fails both here and on
        // the server; texts, dates and keys compare by rules of their own and stay here.
        if (!prepared_ || (domain_ != Domain::Number && domain_ != Domain::Boolean))
            return false;
        // On Boolean fields only equality and inequality are sent to the server.
        if (domain_ == Domain::Boolean && op_ != Eq && op_ != Ne)
            return false;
        // Whole numbers only: a decimal literal is read as a double here and exactly there.
        if (domain_ == Domain::Number &&
            (!std::isfinite(number_) || std::trunc(number_) != number_ || std::fabs(number_) >= 1e15))
            return false;
        const QString c = column(*field_);
        if (c.isEmpty())
            return false;
        // Indexed by Op, so the order must stay that of the enum.
        static const char* const kOps[] = {"=", "<>", "<", ">", "<=", ">="};
        // The literal on the right: a literal on the left turns the comparison round.
        Op op = op_;
        // 5 < F becomes F > 5. Equality and inequality read the same both ways and stay.
        if (!fieldLeft_)
            op = op == Lt ? Gt : op == Gt ? Lt : op == Le ? Ge : op == Ge ? Le : op;
        // The limit of 1e15 checked above lies below 2^53, so the double holds the whole number
        // exactly and the cast to qint64 loses nothing.
        const QString literal = domain_ == Domain::Boolean ? QString(boolean_ ? "1" : "0")
                                                           : QString::number(static_cast<qint64>(number_));
        // A Boolean column is cast to int because its literal is written as 1 or 0.
        out = (domain_ == Domain::Boolean ? "(" + c + ")::int" : c) + ' ' + kOps[op] + ' ' + literal;
        return true;
    }

private:
    // The order is shared with kOps in toSql.
    enum Op { Eq, Ne, Lt, Gt, Le, Ge };

    bool test(int c) const {
        switch (op_) {
        case Eq:
            return c == 0;
        case Ne:
            return c != 0;
        case Lt:
            return c < 0;
        case Gt:
            return c > 0;
        case Le:
            return c <= 0;
        default:
            return c >= 0;
        }
    }

    int compareToLiteral(const QVariant& a) const {
        bool ok = true;
        switch (domain_) {
        case Domain::Number: {
            const double x = numberOf(a, ok);
            return x < number_ ? -1 : (x > number_ ? 1 : 0);
        }
        case Domain::Date: {
            const QDateTime x = dateOf(a, ok);
            return x < date_ ? -1 : (x > date_ ? 1 : 0);
        }
        case Domain::Boolean:
            return int(boolOf(a, ok)) - int(boolean_);
        case Domain::Guid:
            return a.toString().compare(text_, Qt::CaseInsensitive);
        default:
            return field_->textOf(a).compare(text_, Qt::CaseInsensitive);
        }
    }

    Operand l_;
    Op op_;
    Operand r_;
    // The whole filter text, kept for the error messages of compareValues.
    QString source_;
    Domain domain_;
    // True for a field against a literal; only then are field_, fieldLeft_ and the converted
    // literal below meaningful.
    bool prepared_ = false;
    bool fieldLeft_ = true;
    const TField* field_ = nullptr;
    double number_ = 0;
    QDateTime date_;
    bool boolean_ = false;
    // For a prepared text or key comparison, the literal. In the other cases it still holds the
    // filter text and is not read.
    QString text_;
};

// LIKE and NOT LIKE. A null value or pattern fails both forms, since negate_ is applied only to a
// finished match: F NOT LIKE 'a%' drops a row with F null, while NOT F LIKE 'a%', built from a
// NotNode, keeps it.
class LikeNode : public Node {
public:
    LikeNode(Operand value, Operand pattern, bool negate)
        : value_(std::move(value)), pattern_(std::move(pattern)), negate_(negate) {
        // A literal pattern is folded once, not once per row.
        if (!pattern_.field && !pattern_.literal.isNull())
            foldInto(textOfValue(nullptr, pattern_.literal), literalPattern_);
    }
    bool eval(const ValueOf& v) const override {
        const QVariant x = valueOf(value_, v);
        if (x.isNull())
            return false;
        // Rows are filtered one after another on one thread: the folded texts reuse their buffers.
        thread_local std::u16string value, pattern;
        foldInto(textOfValue(value_.field, x), value);
        // A pattern that comes from a field can differ from row to row, so it is folded on each
        // call.
        if (pattern_.field) {
            const QVariant p = valueOf(pattern_, v);
            if (p.isNull())
                return false;
            foldInto(textOfValue(pattern_.field, p), pattern);
            return likeMatchFolded(value, pattern) != negate_;
        }
        if (pattern_.literal.isNull())
            return false;
        return likeMatchFolded(value, literalPattern_) != negate_;
    }

private:
    Operand value_, pattern_;
    bool negate_;
    std::u16string literalPattern_;
};

// Reads the tokens by recursive descent, one method for each level of precedence. Errors are
// thrown, so a caller gets either a whole tree or none.
class Parser {
public:
    // The text is cut up completely before parsing starts, so an unterminated literal at its end
    // is reported ahead of a grammar error nearer the beginning.
    Parser(const QString& text, const TDataSet& ds) : text_(text), ds_(ds), toks_(Lexer(text).run()) {}

    std::unique_ptr<FilterExpr> parse() {
        auto e = orExpr();
        // Whatever remains after a complete expression is an error, as the second bracket in "(A =
        // 1))".
        if (peek().kind != Tok::End)
            fail(text_, QString("unexpected '%1'").arg(peek().text));
        return e;
    }

private:
    const Token& peek() const { return toks_[pos_]; }
    // Returns a copy and moves on. It can step past End only in operand(), which throws at once in
    // that case, so peek() is not called beyond the list.
    Token take() { return toks_[pos_++]; }
    bool accept(Tok k) {
        if (peek().kind == k) {
            ++pos_;
            return true;
        }
        return false;
    }

    // "a OR b AND c OR d" gives one OrNode with three terms: a, an AndNode of b and c, and d. A
    // single term is passed on without a node around it.
    std::unique_ptr<FilterExpr> orExpr() {
        std::vector<std::unique_ptr<FilterExpr>> terms;
        terms.push_back(andExpr());
        while (accept(Tok::Or))
            terms.push_back(andExpr());
        return terms.size() == 1 ? std::move(terms.front()) : std::make_unique<OrNode>(std::move(terms));
    }
    std::unique_ptr<FilterExpr> andExpr() {
        std::vector<std::unique_ptr<FilterExpr>> terms;
        terms.push_back(notExpr());
        while (accept(Tok::And))
            terms.push_back(notExpr());
        return terms.size() == 1 ? std::move(terms.front()) : std::make_unique<AndNode>(std::move(terms));
    }
    // Parentheses and NOT nest by recursion: the depth is limited, so that no text can
    // exhaust the stack.
    struct Level {
        // If this throws, the destructor does not run and the count stays raised; the exception
        // ends the parse, so nobody reads it again.
        explicit Level(Parser& p) : p_(p) {
            if (++p_.depth_ > kFilterMaxDepth)
                throw EDatabaseError(QString("Filter je preduboko ugniježđen: dopušteno je najviše %1 razina "
                                             "zagrada i negacija.")
                                         .arg(kFilterMaxDepth),
                                     {}, ErrorCategory::DataSet);
        }
        ~Level() { --p_.depth_; }
        Parser& p_;
    };
    // NOT takes the nearest comparison or bracket, so NOT A = 1 AND B = 2 means (NOT A = 1) AND B
    // = 2. "NOT (" uses two levels of the permitted depth, one for the word and one for the
    // bracket.
    std::unique_ptr<FilterExpr> notExpr() {
        if (accept(Tok::Not)) {
            const Level level(*this);
            return std::make_unique<NotNode>(notExpr());
        }
        if (accept(Tok::LParen)) {
            const Level level(*this);
            auto e = orExpr();
            if (!accept(Tok::RParen))
                fail(text_, "missing ')'");
            return e;
        }
        return comparison();
    }

    Operand operand() {
        const Token t = take();
        Operand o;
        switch (t.kind) {
        case Tok::Ident:
            o.field = ds_.FindField(t.text);
            if (!o.field)
                fail(text_, QString("field '%1' not found").arg(t.text));
            return o;
        case Tok::String:
            o.literalKind = Tok::String;
            o.literal = t.text;
            return o;
        case Tok::Number:
            o.literalKind = Tok::Number;
            // The digits stay as written until the other side is known: 007 equals 7 against a
            // number field, but against a text field it is compared as "007".
            o.literal = t.text;
            return o;
        case Tok::Date:
            o.literalKind = Tok::Date;
            if (auto d = text::parseDateTime(t.text))
                o.literal = *d;
            else
                fail(text_, QString("'%1' is not a valid date").arg(t.text));
            return o;
        case Tok::Null:
            o.literalKind = Tok::Null;
            return o;
        case Tok::True:
        case Tok::False:
            // True and False become the numbers 1 and 0, which number fields and Boolean fields
            // both accept.
            o.literalKind = Tok::Number;
            o.literal = t.kind == Tok::True ? 1 : 0;
            return o;
        default:
            fail(text_,
                 t.kind == Tok::End ? QString("unexpected end") : QString("unexpected '%1'").arg(t.text));
        }
    }

    std::unique_ptr<FilterExpr> comparison() {
        Operand l = operand();
        if (accept(Tok::Is)) {
            const bool negate = accept(Tok::Not);
            if (!accept(Tok::Null))
                fail(text_, "NULL expected after IS");
            return std::make_unique<IsNullNode>(std::move(l), negate);
        }
        // Looking one token further is within the list, because a NOT always has at least End
        // after it. A NOT without LIKE is not consumed, so it ends up in the error below.
        const bool notLike = peek().kind == Tok::Not && toks_[pos_ + 1].kind == Tok::Like;
        if (notLike)
            ++pos_;
        if (accept(Tok::Like))
            return std::make_unique<LikeNode>(std::move(l), operand(), notLike);
        // A field alone is no condition, not even a Boolean one: it has to be written as Active =
        // True.
        if (peek().kind != Tok::Op)
            fail(text_, peek().kind == Tok::End ? QString("comparison expected")
                                                : QString("unexpected '%1'").arg(peek().text));
        const QString op = take().text;
        Operand r = operand();
        // "X = NULL" and "X <> NULL" are null tests.
        if (r.isNull() || l.isNull()) {
            Operand& other = r.isNull() ? l : r;
            if (op == "=")
                return std::make_unique<IsNullNode>(std::move(other), false);
            if (op == "<>")
                return std::make_unique<IsNullNode>(std::move(other), true);
            fail(text_, "NULL can only be compared with = or <>");
        }
        // A literal compared with a date field must read as a date.
        const Operand& f = l.field ? l : r;
        // A reference, since the date found below replaces the literal inside l or r. This has to
        // happen before both are moved into the node.
        Operand& lit = l.field ? r : l;
        if (f.field && !lit.field && domainOf(f.field->DataType()) == Domain::Date &&
            lit.literalKind == Tok::String) {
            if (auto d = text::parseDateTime(lit.literal.toString()))
                lit.literal = *d;
            else
                fail(text_, QString("'%1' is not a valid date").arg(lit.literal.toString()));
        }
        return std::make_unique<CompareNode>(std::move(l), op, std::move(r), text_);
    }

    const QString& text_;
    const TDataSet& ds_;
    std::vector<Token> toks_;
    size_t pos_ = 0;
    int depth_ = 0;
};

} // namespace

// Wildcard matching with one remembered position: after a mismatch the last run wildcard
// takes one more character and matching resumes there. Each value character is revisited
// at most once per pattern character, so the time is at most value length x pattern
// length, whatever the pattern (no backtracking over every split).
bool likeMatch(const QString& value, const QString& pattern) {
    // Both texts are folded on each call. LikeNode calls likeMatchFolded directly to reuse its
    // buffers and its folded pattern.
    std::u16string v, p;
    foldInto(value, v);
    foldInto(pattern, p);
    return likeMatchFolded(v, p);
}

// The parser refers to text and dataSet only during this call. The nodes copy the strings they
// need but keep pointers to the data set's fields.
std::unique_ptr<FilterExpr> FilterExpr::compile(const QString& text, const TDataSet& dataSet) {
    return Parser(text, dataSet).parse();
}

} // namespace ado::detail

namespace ado {

// The inverse of the lexer's reading of '...': O'Brien becomes 'O''Brien', and an empty text
// becomes two apostrophes. Wildcards are left alone, so a % in the text still matches any run when
// the result is used after LIKE.
QString QuotedFilterStr(const QString& text) {
    QString out = text;
    out.replace('\'', "''");
    return '\'' + out + '\'';
}

} // namespace ado
