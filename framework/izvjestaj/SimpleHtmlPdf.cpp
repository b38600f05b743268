/*
 * Draws a small subset of HTML, plain paragraphs and tables, straight into a PDF with Qt.
 * simpleHtmlToPdf reads the head's style rules, cuts the body at forced page breaks and gives the
 * pieces to threads; each piece is parsed into blocks, laid out and drawn, and the resulting PDFs
 * are joined. Markup or styles it does not know are refused by throwing NotSimple, which ends as
 * an empty result with a reason, not as a partial document. The threads share the text, rules and
 * layout, which none of them changes; fonts, painter and writer belong to one piece.
 */
#include "framework/izvjestaj/SimpleHtmlPdf.h"

#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/PdfJoin.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace framework::izvjestaj {
namespace {

// Lengths are kept in CSS pixels, 96 to the inch, as the engine lays a page out.
constexpr double kPxPerInch = 96.0;

// The properties a style rule or an element's attributes may set; what is unset is inherited
// or left at the engine's default.
struct Style {
    std::optional<double> fontPx;
    std::optional<bool> bold;
    // Unset differs from 0: a cell with no padding of its own takes the table's cellpadding, one
    // with padding 0 gets none.
    std::array<std::optional<double>, 4> padding; // top, right, bottom, left
    std::array<std::optional<double>, 4> border;
    // Has a meaning where border holds a value for the same side; over() moves the two together.
    std::array<QColor, 4> borderColor;
    std::optional<QColor> background;
    std::optional<int> align; // Qt::AlignLeft, AlignRight or AlignHCenter
    // Set through a style attribute alone, as declarations() takes the property only with
    // inAttribute.
    bool pageBreakBefore = false;

    // Lays o on top: what o sets replaces the value here, what it leaves unset stays. Rules and
    // attributes are applied in this way from the weakest to the strongest.
    void over(const Style& o) {
        if (o.fontPx)
            fontPx = o.fontPx;
        if (o.bold)
            bold = o.bold;
        for (int k = 0; k < 4; ++k) {
            if (o.padding[k])
                padding[k] = o.padding[k];
            if (o.border[k]) {
                border[k] = o.border[k];
                borderColor[k] = o.borderColor[k];
            }
        }
        if (o.background)
            background = o.background;
        if (o.align)
            align = o.align;
        pageBreakBefore = pageBreakBefore || o.pageBreakBefore;
    }
};

// An empty tag or class matches any element. After styleSheet() has sorted them, the rules stand
// from weakest to strongest.
struct Rule {
    QString tag, cls;
    int specificity = 0, order = 0;
    Style style;
};

// Thrown when a page needs more than this code draws. It does not derive from std::exception, so
// it needs a catch of its own next to that one; part() and simpleHtmlToPdf() have it and turn why
// into the reason given to the caller.
class NotSimple {
public:
    explicit NotSimple(QString why) : why(std::move(why)) {}
    QString why;
};

// Marked noreturn, so a function such as headRules() may end with this call and no return value.
[[noreturn]] void notSimple(const QString& why) {
    throw NotSimple(why);
}

// Turns a CSS length into pixels: "12pt" is 12 * 96 / 72 = 16, "1in" is 96. A number without a
// unit passes when it is 0, as CSS has it. Signs, percentages and other units do not match the
// pattern and refuse the page.
double length(const QString& value, double fontPx) {
    static const QRegularExpression re(QStringLiteral("^([0-9]*\\.?[0-9]+)(px|pt|mm|cm|in|em|)$"));
    const QRegularExpressionMatch m = re.match(value.trimmed().toLower());
    if (!m.hasMatch())
        notSimple(QStringLiteral("duljina ") + value);
    const double n = m.captured(1).toDouble();
    const QString unit = m.captured(2);
    if (unit.isEmpty() && n != 0)
        notSimple(QStringLiteral("duljina bez jedinice ") + value);
    if (unit == QLatin1String("pt"))
        return n * kPxPerInch / 72.0;
    if (unit == QLatin1String("mm"))
        return n * kPxPerInch / 25.4;
    if (unit == QLatin1String("cm"))
        return n * kPxPerInch / 2.54;
    if (unit == QLatin1String("in"))
        return n * kPxPerInch;
    if (unit == QLatin1String("em"))
        return n * fontPx;
    return n;
}

// Takes what QColor reads, names and # forms; rgb(...) refuses the page. "transparent" is valid
// with alpha 0, which refuseUndrawn() lets pass as a background.
QColor color(const QString& value) {
    const QColor c = QColor::fromString(value.trimmed());
    if (!c.isValid())
        notSimple(QStringLiteral("boja ") + value);
    return c;
}

// "1px solid black" and the like; none or hidden: no border.
void border(Style& s, int side, const QString& value) {
    // The CSS medium width, for a border that names none.
    double width = 3;
    // Without the word solid the side counts as having no border, as in CSS. Styles such as dashed
    // reach color() at the end, which refuses them.
    bool solid = false;
    QColor c(Qt::black);
    for (const QString& part : value.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString p = part.toLower();
        if (p == QLatin1String("solid")) {
            solid = true;
        } else if (p == QLatin1String("none") || p == QLatin1String("hidden")) {
            solid = false;
            width = 0;
        } else if (p == QLatin1String("thin")) {
            width = 1;
        } else if (p == QLatin1String("medium")) {
            width = 3;
        } else if (p == QLatin1String("thick")) {
            width = 5;
        } else if (p.front().isDigit() || p.front() == QLatin1Char('.')) {
            width = length(p, 16);
        } else {
            c = color(p);
        }
    }
    // An explicit none is stored as width 0, not left unset, so it removes a border set by a
    // weaker rule.
    s.border[side] = solid ? width : 0.0;
    s.borderColor[side] = c;
}

// The declarations of a rule or of a style attribute.
Style declarations(const QString& text, bool inAttribute) {
    Style s;
    for (const QString& declaration : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (declaration.trimmed().isEmpty())
            continue;
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            notSimple(QStringLiteral("stil ") + declaration);
        const QString name = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).trimmed();
        const QString lower = value.toLower();
        static const QStringList sides = {QStringLiteral("top"), QStringLiteral("right"),
                                          QStringLiteral("bottom"), QStringLiteral("left")};
        // A forced break is taken from a style attribute, where cuts() can also find it in the
        // text. In a style sheet, or on a cell, the property falls through to the refusal at the
        // end.
        if (inAttribute &&
            (name == QLatin1String("page-break-before") || name == QLatin1String("break-before"))) {
            if (lower == QLatin1String("always") || lower == QLatin1String("page"))
                s.pageBreakBefore = true;
            else if (lower != QLatin1String("auto"))
                notSimple(QStringLiteral("prijelom ") + value);
        } else if (name == QLatin1String("padding")) {
            // A missing value gives one empty item, not an empty list, and length() refuses it.
            const QStringList p = value.simplified().split(QLatin1Char(' '));
            if (p.size() > 4)
                notSimple(QStringLiteral("padding ") + value);
            // Which given value each side (top, right, bottom, left) takes, by their number: "1px
            // 2px" uses the row {0, 1, 0, 1}, so top and bottom are 1 and the sides 2.
            static const int from[4][4] = {{0, 0, 0, 0}, {0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
            for (int k = 0; k < 4; ++k)
                s.padding[k] = length(p[from[p.size() - 1][k]], 16);
        } else if (name.startsWith(QLatin1String("padding-")) && sides.contains(name.mid(8))) {
            s.padding[sides.indexOf(name.mid(8))] = length(value, 16);
        } else if (name == QLatin1String("border")) {
            for (int k = 0; k < 4; ++k)
                border(s, k, value);
        } else if (name.startsWith(QLatin1String("border-")) && sides.contains(name.mid(7))) {
            // What follows the prefix must be a side: border-collapse or border-color is not one
            // and ends in the refusal below.
            border(s, int(sides.indexOf(name.mid(7))), value);
        } else if (name == QLatin1String("font-size")) {
            // The keyword sizes in pixels at a default of 16; percentages and relative words such
            // as smaller are refused by length().
            static const QHash<QString, double> keywords = {
                {QStringLiteral("xx-small"), 9}, {QStringLiteral("x-small"), 10},
                {QStringLiteral("small"), 13},   {QStringLiteral("medium"), 16},
                {QStringLiteral("large"), 18},   {QStringLiteral("x-large"), 24},
                {QStringLiteral("xx-large"), 32}};
            s.fontPx = keywords.contains(lower) ? keywords.value(lower) : length(lower, 16);
        } else if (name == QLatin1String("font-weight")) {
            // toInt() gives 0 for a word. 600 and above count as bold; 500 or 300 has no match and
            // refuses the page, since the drawing knows two weights.
            if (lower == QLatin1String("bold") || lower == QLatin1String("bolder") || lower.toInt() >= 600)
                s.bold = true;
            else if (lower == QLatin1String("normal") || lower == QLatin1String("400"))
                s.bold = false;
            else
                notSimple(QStringLiteral("font-weight ") + value);
        } else if (name == QLatin1String("text-align")) {
            if (lower == QLatin1String("left"))
                s.align = Qt::AlignLeft;
            else if (lower == QLatin1String("right"))
                s.align = Qt::AlignRight;
            else if (lower == QLatin1String("center"))
                s.align = Qt::AlignHCenter;
            else
                notSimple(QStringLiteral("text-align ") + value);
        } else if (name == QLatin1String("background") || name == QLatin1String("background-color")) {
            s.background = color(value);
        } else {
            // An unknown property is not skipped as a browser would skip it: the page could look
            // different from what the engine shows, so it is refused.
            notSimple(QStringLiteral("svojstvo stila ") + name);
        }
    }
    return s;
}

// Adds the rules of one sheet and sorts the whole list again. It can be called for several sheets
// in turn: order goes on counting from the rules already there, so a later sheet wins over an
// earlier one of equal specificity.
void styleSheet(QString css, QList<Rule>& rules) {
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    css.remove(comment);
    css.remove(QStringLiteral("<!--")).remove(QStringLiteral("-->"));
    // A tag, a class, or both, such as td, .right or td.right; descendants and pseudo-classes do
    // not match. Both parts are optional, so the empty selector matches too and is refused below
    // by a test of its own.
    static const QRegularExpression selectorRe(QStringLiteral("^([a-z]+)?(?:\\.([A-Za-z0-9_-]+))?$"));
    static const QStringList tags = {QStringLiteral("td"),  QStringLiteral("th"), QStringLiteral("table"),
                                     QStringLiteral("tr"),  QStringLiteral("p"),  QStringLiteral("div"),
                                     QStringLiteral("body")};
    // Each } ends a rule, so nested blocks such as those of @media are not understood: the inner
    // selector lands among the declarations, which refuse it.
    for (const QString& chunk : css.split(QLatin1Char('}'))) {
        if (chunk.trimmed().isEmpty())
            continue;
        const qsizetype open = chunk.indexOf(QLatin1Char('{'));
        if (open < 0)
            notSimple(QStringLiteral("pravilo stila ") + chunk.trimmed());
        const Style style = declarations(chunk.mid(open + 1), false);
        for (const QString& selector : chunk.left(open).split(QLatin1Char(','))) {
            const QRegularExpressionMatch m = selectorRe.match(selector.trimmed());
            if (!m.hasMatch() || selector.trimmed().isEmpty() ||
                (!m.captured(1).isEmpty() && !tags.contains(m.captured(1))))
                notSimple(QStringLiteral("selektor ") + selector.trimmed());
            Rule r;
            r.tag = m.captured(1);
            r.cls = m.captured(2);
            // td counts 1, .x counts 10 and td.x 11, so a class beats a tag, as in CSS.
            r.specificity = (r.tag.isEmpty() ? 0 : 1) + (r.cls.isEmpty() ? 0 : 10);
            r.order = int(rules.size());
            r.style = style;
            rules << r;
        }
    }
    std::stable_sort(rules.begin(), rules.end(), [](const Rule& a, const Rule& b) {
        return a.specificity != b.specificity ? a.specificity < b.specificity : a.order < b.order;
    });
}

// The rules that match an element of the tag and classes, in the order they apply.
Style matched(const QList<Rule>& rules, const QString& tag, const QStringList& classes) {
    // Walking the sorted list lets a stronger rule cover a weaker one: td.x is laid over .x, and
    // that over td.
    Style s;
    for (const Rule& r : rules)
        if ((r.tag.isEmpty() || r.tag == tag) && (r.cls.isEmpty() || classes.contains(r.cls)))
            s.over(r.style);
    return s;
}

// What an element's style sets that its drawing does not show goes to the engine: the box's
// padding, border and background where the element's box is not drawn, the font and the
// alignment where they are not passed on to its content. Values that leave the box empty or
// the font at its default draw nothing and pass.
enum Drawn { kDrawsBox = 1, kDrawsFont = 2, kDrawsAlign = 4 };
// drawn lists what the caller passes on: 0 for the body, a table or a row, font and alignment for
// a paragraph. Cells do not come here, as they draw all three.
void refuseUndrawn(const Style& s, int drawn, const QString& tag) {
    const auto refuse = [&](const char* what) {
        notSimple(QString::fromUtf8(what) + QStringLiteral(" oznake ") + tag + QStringLiteral(" se ne crta"));
    };
    if (!(drawn & kDrawsBox)) {
        for (int k = 0; k < 4; ++k)
            if (s.padding[k].value_or(0) != 0 || s.border[k].value_or(0) != 0)
                refuse("okvir");
        if (s.background && s.background->alpha() != 0)
            refuse("pozadina");
    }
    // 16 px is the size drawn when nothing is set, so naming it changes nothing.
    if (!(drawn & kDrawsFont) && ((s.fontPx && *s.fontPx != 16) || s.bold.value_or(false)))
        refuse("pismo");
    // Any alignment that is set is refused here, left included.
    if (!(drawn & kDrawsAlign) && s.align)
        refuse("poravnanje");
}

// Inline content: text (white space collapsed later), bold or not, and line breaks.
struct Run {
    QString text;
    bool bold = false;
    bool lineBreak = false;
};

struct Cell {
    QList<Run> runs;
    int colspan = 1;
    // -1 means not given; width() fills one of the two from the width attribute.
    double widthPct = -1, widthPx = -1;
    Style style;
    // True for valign=top; otherwise the content is centred in the height of the row.
    bool top = false;
};

struct Row {
    QList<Cell> cells;
    bool breakBefore = false;
};

struct Table {
    double widthPct = -1, widthPx = -1;
    // The values of a table without cellspacing and cellpadding, as browsers have them.
    double spacing = 2, padding = 1;
    Style style;
    QList<Row> rows;
};

// Either text or a table. For a table, isTable, breakBefore and table are filled and the rest
// stays at its defaults.
struct Block {
    bool isTable = false;
    bool breakBefore = false;
    double marginTop = 0, marginBottom = 0;
    Style style;
    QList<Run> runs;
    Table table;
};

// Gives the character for a reference without its & and ;. "#x20AC" is read as hexadecimal,
// "#8364" as decimal, both the euro sign. Names are matched with their case, and a name not in the
// list refuses the page.
QString entity(const QString& name) {
    static const QHash<QString, QChar> named = {
        {QStringLiteral("nbsp"), QChar(0xA0)},      {QStringLiteral("amp"), QLatin1Char('&')},
        {QStringLiteral("lt"), QLatin1Char('<')},   {QStringLiteral("gt"), QLatin1Char('>')},
        {QStringLiteral("quot"), QLatin1Char('"')}, {QStringLiteral("apos"), QLatin1Char('\'')},
        {QStringLiteral("euro"), QChar(0x20AC)},    {QStringLiteral("copy"), QChar(0xA9)},
        {QStringLiteral("reg"), QChar(0xAE)},       {QStringLiteral("deg"), QChar(0xB0)},
        {QStringLiteral("ndash"), QChar(0x2013)},   {QStringLiteral("mdash"), QChar(0x2014)},
        {QStringLiteral("bdquo"), QChar(0x201E)},   {QStringLiteral("ldquo"), QChar(0x201C)},
        {QStringLiteral("rdquo"), QChar(0x201D)},   {QStringLiteral("middot"), QChar(0xB7)},
        {QStringLiteral("times"), QChar(0xD7)},     {QStringLiteral("sect"), QChar(0xA7)},
        {QStringLiteral("laquo"), QChar(0xAB)},     {QStringLiteral("raquo"), QChar(0xBB)}};
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'))
                              ? name.mid(2).toUInt(&ok, 16)
                              : name.mid(1).toUInt(&ok, 10);
        // The references 128-159 stand for the Windows-1252 characters, as the engine reads them;
        // control characters and surrogates are not drawn.
        static const char16_t windows1252[32] = {
            0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
        // "#128" is 0x80, entry 0 of the table, so it becomes 0x20AC. Entries that hold 0 are
        // codes without a character there; the test c == 0 below refuses them.
        uint c = code;
        if (ok && c >= 0x80 && c < 0xA0)
            c = windows1252[c - 0x80];
        const bool control = (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
        if (!ok || c == 0 || control || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
            notSimple(QStringLiteral("znak &") + name);
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    }
    const auto it = named.constFind(name);
    if (it == named.constEnd())
        notSimple(QStringLiteral("znak &") + name);
    return QString(*it);
}

// Whether the text is only the white space the engine collapses (a no-break space is not).
bool collapsible(QStringView t) {
    // An empty text counts as white space too, as all_of() is true for no characters; this is why
    // addRun() tests lineBreak apart from it.
    return std::all_of(t.begin(), t.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
               c == QLatin1Char('\r') || c == QLatin1Char('\f');
    });
}

// Replaces the references in a text. In "a&amp;b" the & is at 1 and the ; at 5, so "amp" goes to
// entity() and the loop goes on at 6.
QString decodeText(QStringView raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != QLatin1Char('&')) {
            out += raw[i];
            continue;
        }
        const qsizetype end = raw.indexOf(QLatin1Char(';'), i);
        // A ; more than 12 places on is not taken as the end of this reference, so a bare &
        // refuses the page.
        if (end < 0 || end - i > 12)
            notSimple(QStringLiteral("znak & bez ;"));
        out += entity(raw.mid(i + 1, end - i - 1).toString());
        i = end;
    }
    return out;
}

// A tag's attributes, few enough to be searched in turn.
class Attributes {
public:
    // The first of repeated attributes counts, as in HTML. An attribute without a value gives an
    // empty string, not otherwise, so contains() is needed to find a bare nowrap.
    QString value(QLatin1StringView name, const QString& otherwise = {}) const {
        for (const auto& [n, v] : list)
            if (n == name)
                return v;
        return otherwise;
    }
    bool contains(QLatin1StringView name) const {
        return std::any_of(list.cbegin(), list.cend(), [&](const auto& a) { return a.first == name; });
    }
    void insert(QString name, QString value) { list.emplace_back(std::move(name), std::move(value)); }
    std::vector<std::pair<QString, QString>> list;
};

struct Tag {
    QString name;
    bool closing = false;
    Attributes attributes;
};

// Takes what stands between < and >. Names are made lower case here, so the rest of the code can
// compare them directly; values keep their case.
Tag parseTag(QStringView t) {
    Tag tag;
    qsizetype i = 0;
    if (i < t.size() && t[i] == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
    }
    const auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-'); };
    qsizetype from = i;
    while (i < t.size() && isNameChar(t[i]))
        ++i;
    tag.name = t.mid(from, i - from).toString().toLower();
    while (i < t.size()) {
        while (i < t.size() && (t[i].isSpace() || t[i] == QLatin1Char('/')))
            ++i;
        from = i;
        while (i < t.size() && !t[i].isSpace() && t[i] != QLatin1Char('=') && t[i] != QLatin1Char('/'))
            ++i;
        // No name could be read: the text has ended or an = stands alone. Leaving here also keeps
        // the loop from standing still.
        if (from == i)
            break;
        const QString name = t.mid(from, i - from).toString().toLower();
        while (i < t.size() && t[i].isSpace())
            ++i;
        QString value;
        if (i < t.size() && t[i] == QLatin1Char('=')) {
            ++i;
            while (i < t.size() && t[i].isSpace())
                ++i;
            if (i < t.size() && (t[i] == QLatin1Char('"') || t[i] == QLatin1Char('\''))) {
                const QChar quote = t[i];
                // A > inside a quoted value has already ended the tag in Tokens::next(), so its
                // closing quote is missing here and the page is refused.
                const qsizetype end = t.indexOf(quote, i + 1);
                if (end < 0)
                    notSimple(QStringLiteral("navodnik"));
                value = decodeText(t.mid(i + 1, end - i - 1));
                i = end + 1;
            } else {
                from = i;
                // An unquoted value runs to the next white space and may hold a /, as a path does.
                while (i < t.size() && !t[i].isSpace())
                    ++i;
                value = decodeText(t.mid(from, i - from));
            }
        }
        tag.attributes.insert(name, value);
    }
    return tag;
}

// A width attribute: a percentage or pixels.
void width(const QString& value, double& pct, double& px) {
    // Sets pct or px and leaves the other as it was: "40%" gives pct 40, "120" and "120px" give px
    // 120.
    const QString v = value.trimmed();
    bool ok = false;
    if (v.endsWith(QLatin1Char('%'))) {
        pct = v.chopped(1).toDouble(&ok);
    } else {
        px = QString(v).remove(QStringLiteral("px")).toDouble(&ok);
    }
    if (!ok)
        notSimple(QStringLiteral("širina ") + value);
}

// An attribute outside the list could change the look of the page, so it refuses the page rather
// than being ignored. rowspan, for one, is in no list, which lets the layout count a row's columns
// from its own cells alone.
void onlyAttributes(const Tag& tag, std::initializer_list<const char*> allowed) {
    for (const auto& attribute : tag.attributes.list)
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&](const char* a) { return attribute.first == QLatin1String(a); }))
            notSimple(QStringLiteral("atribut ") + attribute.first + QStringLiteral(" oznake ") + tag.name);
}

struct Document {
    QList<Block> blocks;
};

// The HTML read piece by piece: text (its character references decoded) and tags; comments and
// declarations are passed over, a style's or title's content is taken whole.
class Tokens {
public:
    // Keeps a reference to html, which must outlive the reader. Several readers can work on parts
    // of one text, as each starts at its own from and stops at its own to.
    Tokens(const QString& html, qsizetype from, qsizetype to) : html(html), i(from), to(to) {}

    enum Kind { End, Text, Element };
    // text, or tag and content, hold the piece just read until the next call.
    Kind next() {
        while (i < to) {
            if (html[i] != QLatin1Char('<')) {
                qsizetype end = html.indexOf(QLatin1Char('<'), i);
                if (end < 0 || end > to)
                    end = to;
                text = decodeText(QStringView(html).mid(i, end - i));
                i = end;
                return Text;
            }
            if (QStringView(html).mid(i, 4) == QLatin1String("<!--")) {
                const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
                // An unclosed comment takes in all that follows.
                i = end < 0 ? to : end + 3;
                continue;
            }
            const qsizetype end = html.indexOf(QLatin1Char('>'), i);
            // A tag must close inside the piece, even when a > stands further on in the page.
            if (end < 0 || end >= to)
                notSimple(QStringLiteral("oznaka bez >"));
            if (html[i + 1] == QLatin1Char('!')) {
                i = end + 1;
                continue;
            }
            tag = parseTag(QStringView(html).mid(i + 1, end - i - 1));
            i = end + 1;
            content.clear();
            // The content may hold < or >, as in a child selector, which must not be read as tags.
            if (!tag.closing && (tag.name == QLatin1String("style") || tag.name == QLatin1String("title"))) {
                const qsizetype close = html.indexOf(QStringLiteral("</") + tag.name, i, Qt::CaseInsensitive);
                const qsizetype past = close < 0 ? -1 : html.indexOf(QLatin1Char('>'), close);
                if (past < 0 || past >= to)
                    notSimple(QStringLiteral("oznaka ") + tag.name + QStringLiteral(" nije zatvorena"));
                content = html.mid(i, close - i);
                i = past + 1;
            }
            return Element;
        }
        return End;
    }
    qsizetype position() const { return i; }

    QString text, content;
    Tag tag;

private:
    const QString& html;
    qsizetype i, to;
};

// The style rules of the head (its style elements and linked sheets), its title and where the
// body's content begins.
QList<Rule> headRules(const QString& html, const QString& folder, QString& title, qsizetype& bodyStart) {
    // Goes through the head in document order, so that styleSheet() numbers the rules of inline
    // and linked sheets as the page has them. Text other than white space, or a tag not named
    // here, refuses the page.
    QList<Rule> rules;
    Tokens tokens(html, 0, html.size());
    for (Tokens::Kind k; (k = tokens.next()) != Tokens::End;) {
        if (k == Tokens::Text) {
            if (!collapsible(tokens.text))
                notSimple(QStringLiteral("tekst izvan tijela stranice"));
            continue;
        }
        const Tag& tag = tokens.tag;
        if (tag.name == QLatin1String("body")) {
            onlyAttributes(tag, {});
            // The body's box is not drawn, nor its font passed on to its content.
            refuseUndrawn(matched(rules, tag.name, {}), 0, tag.name);
            // Just behind the body tag; cuts() and the first piece start from here.
            bodyStart = tokens.position();
            return rules;
        }
        if (tag.name == QLatin1String("style")) {
            styleSheet(tokens.content, rules);
        } else if (tag.name == QLatin1String("title")) {
            title = decodeText(tokens.content).simplified();
        } else if (tag.name == QLatin1String("link")) {
            if (tag.attributes.value(QLatin1StringView("rel")).toLower() != QLatin1String("stylesheet"))
                notSimple(QStringLiteral("poveznica"));
            const QString href = tag.attributes.value(QLatin1StringView("href"));
            // A colon means an address with a scheme, a leading slash an absolute path; what
            // remains is taken relative to folder.
            if (href.contains(QLatin1Char(':')) || href.startsWith(QLatin1Char('/')))
                notSimple(QStringLiteral("vanjski stil ") + href);
            QFile sheet(folder + QLatin1Char('/') + href);
            // A sheet that cannot be opened adds no rules and does not refuse the page.
            if (sheet.open(QIODevice::ReadOnly))
                styleSheet(QString::fromUtf8(sheet.readAll()), rules);
        } else if (tag.name != QLatin1String("html") && tag.name != QLatin1String("head") &&
                   tag.name != QLatin1String("meta") && tag.name != QLatin1String("title")) {
            notSimple(QStringLiteral("oznaka ") + tag.name + QStringLiteral(" u glavi stranice"));
        }
    }
    notSimple(QStringLiteral("stranica bez tijela"));
}

// Where the body's content may be cut into pieces read apart: before a paragraph or division
// that asks for a page break, outside comments (a cut that falls inside a table, or before a
// piece that does not begin with its break, makes the pieces refuse it).
std::vector<qsizetype> cuts(const QString& html, qsizetype from) {
    std::vector<qsizetype> out;
    // Works on the raw text, before tags are parsed; [^>] keeps a match inside the tag, so a break
    // named in the text after it does not count.
    static const QRegularExpression re(
        QStringLiteral("<(p|div)\\s[^>]*(page-break-before|break-before)\\s*:\\s*(always|page)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The matches come in rising order, so the comments need to be walked through just once for
    // all of them.
    qsizetype commentStart = html.indexOf(QStringLiteral("<!--"), from);
    qsizetype commentEnd = -1;
    for (QRegularExpressionMatchIterator it = re.globalMatch(html, from); it.hasNext();) {
        const qsizetype at = it.next().capturedStart();
        while (commentStart >= 0 && commentStart < at) {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), commentStart + 4);
            commentEnd = end < 0 ? html.size() : end + 3;
            // This comment reaches past the match, so the match lies inside it and is left out
            // below.
            if (commentEnd > at)
                break;
            commentStart = html.indexOf(QStringLiteral("<!--"), commentEnd);
        }
        if (commentStart >= 0 && commentStart < at && at < commentEnd)
            continue;
        out.push_back(at);
    }
    return out;
}

// The blocks of the body's content [from, to), read with the head's rules; the piece must
// close every table and bold text it opens.
Document parse(const QString& html, qsizetype from, qsizetype to, const QList<Rule>& rules) {
    // A small state machine: text, table, row and cell are the elements open now. What is read
    // goes to the innermost of them, and closing one moves it into its holder: cell to row, row to
    // table, table or text to doc.blocks.
    Document doc;
    std::optional<Block> text;  // the open paragraph, division or text right in the body
    std::optional<Table> table; // the open table
    bool tableBreak = false;    // a break asked before the open table
    std::optional<Row> row;
    std::optional<Cell> cell;
    // Depth of nested b and strong; text is bold while it is above 0.
    int bold = 0;
    bool inBody = true;
    // The open paragraphs and divisions, each with whether its font or alignment would pass on
    // to blocks inside it, which the drawing does not do.
    std::vector<std::pair<QString, bool>> openBlocks;
    const auto refuseInside = [&](const char* what) {
        if (std::any_of(openBlocks.begin(), openBlocks.end(), [](const auto& b) { return b.second; }))
            notSimple(QString::fromUtf8(what) + QStringLiteral(" u oblikovanom odlomku"));
    };
    // The key leaves out inAttribute, which follows from the tag: false for td and th, true for
    // the other callers. A new call that broke this could get a style checked under the wrong
    // rule.
    QHash<QString, Style> matchedStyles;
    // A style by the tag, its classes and its own style, worked out once for the piece.
    const auto styleOf = [&](const Tag& t, bool inAttribute) {
        const QString key = t.name + QLatin1Char('|') + t.attributes.value(QLatin1StringView("class")) +
                            QLatin1Char('|') + t.attributes.value(QLatin1StringView("style"));
        const auto it = matchedStyles.constFind(key);
        if (it != matchedStyles.constEnd())
            return *it;
        Style s = matched(
            rules, t.name,
            t.attributes.value(QLatin1StringView("class")).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (t.attributes.contains(QLatin1StringView("style")))
            s.over(declarations(t.attributes.value(QLatin1StringView("style")), inAttribute));
        matchedStyles.insert(key, s);
        return s;
    };
    // Does nothing when no text is open, so it can be called ahead of any block.
    const auto closeText = [&] {
        if (text)
            doc.blocks << *text;
        text.reset();
    };
    // The engine ends at the cell's end what the cell left bold.
    const auto closeCell = [&] {
        if (cell && row)
            row->cells << *cell;
        if (cell)
            bold = 0;
        cell.reset();
    };
    const auto closeRow = [&] {
        // The cell first: it needs the open row to go into.
        closeCell();
        if (row && table)
            table->rows << *row;
        row.reset();
    };
    // Sorts a run by what is open. Between the cells of a table white space alone may stand. Right
    // in the body, white space between blocks makes no block, while other text opens one without
    // margins, as bare text has in HTML.
    const auto addRun = [&](Run run) {
        if (cell) {
            cell->runs << run;
        } else if (table) {
            if (!collapsible(run.text) || run.lineBreak)
                notSimple(QStringLiteral("tekst u tablici izvan ćelije"));
        } else if (inBody) {
            if (!text) {
                if (collapsible(run.text) && !run.lineBreak)
                    return;
                refuseInside("tekst");
                text = Block{};
            }
            text->runs << run;
        } else if (!collapsible(run.text)) {
            notSimple(QStringLiteral("tekst izvan tijela stranice"));
        }
    };

    Tokens tokens(html, from, to);
    for (Tokens::Kind kind; (kind = tokens.next()) != Tokens::End;) {
        if (kind == Tokens::Text) {
            addRun({tokens.text, bold > 0, false});
            continue;
        }
        const Tag& t = tokens.tag;
        const QString& n = t.name;
        if (n == QLatin1String("html") || n == QLatin1String("head") || n == QLatin1String("meta") ||
            n == QLatin1String("tbody") || n == QLatin1String("thead")) {
            continue;
        } else if (n == QLatin1String("body")) {
            onlyAttributes(t, {});
            // After the closing tag only white space may follow as text; addRun() refuses the
            // rest.
            inBody = !t.closing;
            if (t.closing) {
                closeText();
                if (table)
                    notSimple(QStringLiteral("tablica nije zatvorena"));
            }
        } else if (n == QLatin1String("b") || n == QLatin1String("strong")) {
            onlyAttributes(t, {});
            // A closing tag too many is ignored, so the depth does not go below 0.
            bold = std::max(0, bold + (t.closing ? -1 : 1));
        } else if (n == QLatin1String("br")) {
            onlyAttributes(t, {});
            addRun({{}, bold > 0, true});
        } else if (n == QLatin1String("p") || n == QLatin1String("div")) {
            onlyAttributes(t, {"style", "class", "align"});
            if (table)
                notSimple(QStringLiteral("odlomak u tablici"));
            closeText();
            // A paragraph ends at the next one; a closing tag ends its element and what it holds.
            if (!t.closing && n == QLatin1String("p") && !openBlocks.empty() &&
                openBlocks.back().first == QLatin1String("p"))
                openBlocks.pop_back();
            if (t.closing) {
                // Searches from the innermost outwards and drops the match with all it holds. A
                // closing tag with no partner drops nothing.
                for (auto it = openBlocks.end(); it != openBlocks.begin();)
                    if ((--it)->first == n) {
                        openBlocks.erase(it, openBlocks.end());
                        break;
                    }
                continue;
            }
            // Checked after the paragraph before has been taken off, so a styled p followed by
            // another p does not count as nesting.
            refuseInside("odlomak");
            Block b;
            // The align attribute gives way to the style's text-align.
            const QString align = t.attributes.value(QLatin1StringView("align")).toLower();
            if (align == QLatin1String("right"))
                b.style.align = Qt::AlignRight;
            else if (align == QLatin1String("center"))
                b.style.align = Qt::AlignHCenter;
            else if (!align.isEmpty() && align != QLatin1String("left"))
                notSimple(QStringLiteral("poravnanje ") + align);
            const Style own = styleOf(t, true);
            refuseUndrawn(own, kDrawsFont | kDrawsAlign, n);
            b.style.over(own);
            b.breakBefore = b.style.pageBreakBefore;
            const double font = b.style.fontPx.value_or(16);
            // The default margins of a paragraph are 1em, its own font size: 16 px without a
            // font-size. A div has none.
            if (n == QLatin1String("p"))
                b.marginTop = b.marginBottom = font;
            openBlocks.emplace_back(n, (b.style.fontPx && *b.style.fontPx != 16) ||
                                           b.style.bold.value_or(false) ||
                                           (b.style.align && *b.style.align != Qt::AlignLeft));
            text = b;
        } else if (n == QLatin1String("table")) {
            if (t.closing) {
                // Closes a cell or row whose end tags were left out, as HTML allows; a closing tag
                // without an open table is passed over.
                closeRow();
                if (!table)
                    continue;
                Block b;
                b.isTable = true;
                b.breakBefore = tableBreak;
                b.table = *table;
                doc.blocks << b;
                table.reset();
                continue;
            }
            onlyAttributes(t, {"width", "border", "cellspacing", "cellpadding", "class", "style"});
            if (table)
                notSimple(QStringLiteral("tablica u tablici"));
            closeText();
            refuseInside("tablica");
            if (bold > 0)
                notSimple(QStringLiteral("tablica u podebljanom tekstu"));
            Table tb;
            tb.style = styleOf(t, true);
            // Padding, border, background, font or alignment on the table itself is not drawn; the
            // cells have to carry them.
            refuseUndrawn(tb.style, 0, n);
            tableBreak = tb.style.pageBreakBefore;
            if (t.attributes.contains(QLatin1StringView("width")))
                width(t.attributes.value(QLatin1StringView("width")), tb.widthPct, tb.widthPx);
            const QString frame = t.attributes.value(QLatin1StringView("border"), QStringLiteral("0"));
            if (frame.trimmed() != QLatin1String("0"))
                notSimple(QStringLiteral("okvir tablice"));
            // ok carries over: once cellspacing fails, cellpadding is not tried, as that could set
            // ok back to true.
            bool ok = true;
            if (t.attributes.contains(QLatin1StringView("cellspacing")))
                tb.spacing = t.attributes.value(QLatin1StringView("cellspacing")).toDouble(&ok);
            if (ok && t.attributes.contains(QLatin1StringView("cellpadding")))
                tb.padding = t.attributes.value(QLatin1StringView("cellpadding")).toDouble(&ok);
            if (!ok)
                notSimple(QStringLiteral("razmak ćelija"));
            table = tb;
        } else if (n == QLatin1String("tr")) {
            if (!table)
                notSimple(QStringLiteral("redak izvan tablice"));
            // Ends the row before, whether or not it had a closing tag.
            closeRow();
            if (t.closing)
                continue;
            onlyAttributes(t, {"style", "class"});
            row = Row{};
            const Style own = styleOf(t, true);
            refuseUndrawn(own, 0, n);
            row->breakBefore = own.pageBreakBefore;
        } else if (n == QLatin1String("td") || n == QLatin1String("th")) {
            if (!table)
                notSimple(QStringLiteral("ćelija izvan tablice"));
            closeCell();
            if (t.closing)
                continue;
            onlyAttributes(t, {"width", "align", "valign", "colspan", "class", "style", "nowrap"});
            if (t.attributes.contains(QLatin1StringView("nowrap")))
                notSimple(QStringLiteral("nowrap"));
            // Bold opened in the table but outside a cell would have to spread over cells, so it
            // is refused; closeCell() has just reset what a cell left open.
            if (bold > 0)
                notSimple(QStringLiteral("podebljanje izvan ćelije"));
            // A cell without a tr begins a row by itself.
            if (!row)
                row = Row{};
            Cell c;
            // Weakest first: the bold and centring of th, then the align attribute, and over both
            // the style rules and the style attribute.
            Style base;
            if (n == QLatin1String("th")) {
                base.bold = true;
                base.align = Qt::AlignHCenter;
            }
            const QString align = t.attributes.value(QLatin1StringView("align")).toLower();
            if (align == QLatin1String("right"))
                base.align = Qt::AlignRight;
            else if (align == QLatin1String("center"))
                base.align = Qt::AlignHCenter;
            else if (align == QLatin1String("left"))
                base.align = Qt::AlignLeft;
            else if (!align.isEmpty())
                notSimple(QStringLiteral("poravnanje ") + align);
            base.over(styleOf(t, false));
            c.style = base;
            const QString valign = t.attributes.value(QLatin1StringView("valign")).toLower();
            if (valign == QLatin1String("top"))
                c.top = true;
            else if (!valign.isEmpty() && valign != QLatin1String("middle"))
                notSimple(QStringLiteral("okomito poravnanje ") + valign);
            if (t.attributes.contains(QLatin1StringView("colspan"))) {
                bool ok = false;
                // Bounded, since the layout makes entries for each column spanned.
                c.colspan = t.attributes.value(QLatin1StringView("colspan")).toInt(&ok);
                if (!ok || c.colspan < 1 || c.colspan > 100)
                    notSimple(QStringLiteral("colspan"));
            }
            if (t.attributes.contains(QLatin1StringView("width")))
                width(t.attributes.value(QLatin1StringView("width")), c.widthPct, c.widthPx);
            cell = c;
        } else {
            // Anything else, such as img, a, span or tfoot, is refused, closing tags as well.
            notSimple(QStringLiteral("oznaka ") + n);
        }
    }
    closeText();
    // This refuses a piece that a cut has left inside a table; a paragraph that merely lacks its
    // end tag has been closed above.
    if (table)
        notSimple(QStringLiteral("tablica nije zatvorena"));
    if (bold != 0)
        notSimple(QStringLiteral("podebljanje nije zatvoreno"));
    return doc;
}

// ---- Layout and drawing ----

struct Fonts {
    // A font at one size and weight, with its metrics and the widths of the words already
    // measured.
    struct Face {
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
        QHash<QString, double> widths;
        double lineSpacing = 0, ascent = 0;
    };
    // The writer the text goes to. Metrics are taken for this device, so that measured widths fit
    // the drawing; it must be set before the first face().
    QPaintDevice* device = nullptr;
    // A std::map because Word and Piece keep pointers to its faces: they stay valid when later
    // faces are added. The key holds the size in hundredths of a pixel, so 15.118 gives 1511.
    std::map<std::pair<int, bool>, Face> faces;

    Face& face(double px, bool bold) {
        const std::pair<int, bool> key{int(px * 100), bold};
        auto it = faces.find(key);
        if (it == faces.end()) {
            Face f;
            f.font = QFont(QStringLiteral("serif"));
            f.font.setStyleHint(QFont::Serif);
            // Pixels to points: 16 px is 12 pt.
            f.font.setPointSizeF(px * 72.0 / kPxPerInch);
            f.font.setBold(bold);
            // Without hinting, advances are not bent to the pixel grid.
            f.font.setHintingPreference(QFont::PreferNoHinting);
            f.metrics = std::make_unique<QFontMetricsF>(f.font, device);
            // Whole pixels above and below the baseline, as the engine rounds them.
            f.ascent = std::round(f.metrics->ascent());
            f.lineSpacing = f.ascent + std::round(f.metrics->descent()) + std::round(f.metrics->leading());
            it = faces.emplace(key, std::move(f)).first;
        }
        return it->second;
    }
    // Measured once per face and word; a repeated text then costs a lookup.
    double width(Face& f, const QString& word) {
        auto it = f.widths.constFind(word);
        if (it != f.widths.constEnd())
            return *it;
        const double w = f.metrics->horizontalAdvance(word);
        f.widths.insert(word, w);
        return w;
    }
};

// A word (text between breakable spaces) and whether a space stands before it.
struct Word {
    QString text;
    Fonts::Face* face = nullptr;
    // In pixels; spaceBefore is 0 when the word follows the one before without a space.
    double width = 0, spaceBefore = 0;
    bool lineBreak = false;
};

// Words of one face drawn with a single call, x counted from the start of the line.
struct Piece {
    QString text;
    Fonts::Face* face = nullptr;
    double x = 0;
};

struct Line {
    QList<Piece> pieces;
    // height and ascent are the largest among the faces used, so mixed weights share one baseline.
    double width = 0, height = 0, ascent = 0;
};

// Splits the runs at white space, any amount of it counting as one space. pendingSpace lives
// across runs, so a space that ends a plain run still stands before the bold word after it.
QList<Word> words(const QList<Run>& runs, double px, bool boldByStyle, Fonts& fonts) {
    QList<Word> out;
    bool pendingSpace = false;
    for (const Run& run : runs) {
        Fonts::Face& face = fonts.face(px, boldByStyle || run.bold);
        if (run.lineBreak) {
            Word w;
            w.lineBreak = true;
            w.face = &face;
            out << w;
            // A space before a line break is not drawn.
            pendingSpace = false;
            continue;
        }
        const QString& t = run.text;
        qsizetype i = 0;
        while (i < t.size()) {
            // A no-break space is not in this list and stays inside its word.
            if (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t') || t[i] == QLatin1Char('\r') ||
                t[i] == QLatin1Char('\n') || t[i] == QLatin1Char('\f')) {
                pendingSpace = true;
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < t.size() && t[end] != QLatin1Char(' ') && t[end] != QLatin1Char('\t') &&
                   t[end] != QLatin1Char('\r') && t[end] != QLatin1Char('\n') && t[end] != QLatin1Char('\f'))
                ++end;
            Word w;
            w.text = t.mid(i, end - i);
            w.face = &face;
            w.width = fonts.width(face, w.text);
            w.spaceBefore = pendingSpace ? fonts.width(face, QStringLiteral(" ")) : 0;
            out << w;
            pendingSpace = false;
            i = end;
        }
    }
    return out;
}

// The narrowest and the widest the words can be laid out: the longest word, the longest line.
std::pair<double, double> extent(const QList<Word>& ws) {
    // Two words of 30 and 50 with a space of 4 give {50, 84}. A space at the start of a line is
    // not counted, as lines() does not draw it either.
    double least = 0, most = 0, line = 0;
    for (const Word& w : ws) {
        if (w.lineBreak) {
            most = std::max(most, line);
            line = 0;
            continue;
        }
        least = std::max(least, w.width);
        line += (line > 0 ? w.spaceBefore : 0) + w.width;
    }
    // The last line has no break after it, so it is compared here.
    return {least, std::max(most, line)};
}

// Fills lines greedily. A word wider than width is not split: it stands on its own line and
// reaches past the edge. No words give no lines, so an empty cell is as high as its padding and
// borders.
QList<Line> lines(const QList<Word>& ws, double width, Fonts::Face& base) {
    QList<Line> out;
    Line line;
    // keepEmpty is true for a line break, so two breaks in a row give an empty line of the base
    // face's height. At the end of the text it is false, and a trailing break adds no line.
    const auto finish = [&](bool keepEmpty) {
        if (line.pieces.isEmpty() && !keepEmpty)
            return;
        if (line.height == 0) {
            line.height = base.lineSpacing;
            line.ascent = base.ascent;
        }
        out << line;
        line = Line{};
    };
    for (const Word& w : ws) {
        if (w.lineBreak) {
            finish(true);
            continue;
        }
        const double space = line.pieces.isEmpty() ? 0 : w.spaceBefore;
        // The 0.01 takes up rounding in the sums, so text exactly as wide as its column stays on
        // one line.
        if (!line.pieces.isEmpty() && line.width + space + w.width > width + 0.01)
            finish(false);
        // Worked out anew, because finish() may just have emptied the line, and no space begins a
        // line.
        const double gap = line.pieces.isEmpty() ? 0 : w.spaceBefore;
        // Words of the same face join into one piece, so they are drawn in one call.
        if (!line.pieces.isEmpty() && line.pieces.back().face == w.face) {
            Piece& p = line.pieces.back();
            if (gap > 0)
                p.text += QLatin1Char(' ');
            p.text += w.text;
        } else {
            line.pieces << Piece{w.text, w.face, line.width + gap};
        }
        line.width += gap + w.width;
        line.height = std::max(line.height, w.face->lineSpacing);
        line.ascent = std::max(line.ascent, w.face->ascent);
    }
    finish(false);
    return out;
}

double linesHeight(const QList<Line>& ls) {
    double h = 0;
    for (const Line& l : ls)
        h += l.height;
    return h;
}

// Draws one piece on one writer, in pixels, as drawPart() sets the writer to 96 units per inch. y
// is the top of what comes next on the page, and drawn tells whether the page holds anything yet,
// so a forced break on an empty page adds none. An object serves a single run(), which ends the
// painter.
class Painter {
public:
    Painter(QPdfWriter& writer, const QPageLayout& layout, Fonts& fonts) : writer(writer), fonts(fonts) {
        // The area inside the margins, in points, turned into pixels: 72 pt are 96 px.
        const QRectF paint = layout.paintRect(QPageLayout::Point);
        pageWidth = paint.width() * kPxPerInch / 72.0;
        pageHeight = paint.height() * kPxPerInch / 72.0;
        painter.begin(&writer);
    }

    // False when drawing on the writer could not begin; drawPart() then leaves run() out.
    bool ok() const { return painter.isActive(); }

    // The first part begins below the body's margin, another at the top of its page as after
    // the forced break it begins with.
    void run(const Document& doc, bool first) {
        // The margin browsers give the body; left and right it applies on every page.
        constexpr double bodyMargin = 8;
        const double x = bodyMargin, w = pageWidth - 2 * bodyMargin;
        y = first ? bodyMargin : 0;
        // Bottom margin of the paragraph before, held back because neighbouring margins overlap:
        // two of 16 px leave 16 between the paragraphs, not 32.
        double pendingMargin = 0;
        for (const Block& b : doc.blocks) {
            // drawn is false at the start of a piece, so the break it was cut at makes no empty
            // page.
            if (b.breakBefore && drawn)
                newPage();
            if (b.isTable) {
                y += pendingMargin;
                pendingMargin = 0;
                table(b.table, x, w);
                continue;
            }
            y += std::max(pendingMargin, b.marginTop);
            pendingMargin = b.marginBottom;
            const double px = b.style.fontPx.value_or(16);
            // Gives the height of lines that hold no words.
            Fonts::Face& face = fonts.face(px, b.style.bold.value_or(false));
            for (const Line& l : lines(words(b.runs, px, b.style.bold.value_or(false), fonts), w, face)) {
                // A paragraph may go over to a new page between any two lines. A line at the very
                // top stays there even when it is too high, as a new page would not help.
                if (y + l.height > pageHeight && y > 0)
                    newPage();
                const int a = b.style.align.value_or(Qt::AlignLeft);
                drawLine(l,
                         a == Qt::AlignRight     ? x + w - l.width
                         : a == Qt::AlignHCenter ? x + (w - l.width) / 2
                                                 : x,
                         y);
                y += l.height;
                drawn = true;
            }
        }
        // Finishes the PDF; drawPart() returns its bytes afterwards.
        painter.end();
    }

private:
    QPdfWriter& writer;
    Fonts& fonts;
    QPainter painter;
    double pageWidth = 0, pageHeight = 0, y = 0;
    bool drawn = false;

    void newPage() {
        writer.newPage();
        y = 0;
        drawn = false;
    }

    void drawLine(const Line& l, double x, double top) {
        const double baseline = top + l.ascent;
        for (const Piece& p : l.pieces) {
            painter.setFont(p.face->font);
            // The no-break space has done its work in words() and is drawn as a plain space.
            painter.drawText(QPointF(x + p.x, baseline),
                             QString(p.text).replace(QChar(0xA0), QLatin1Char(' ')));
        }
    }

    // A cell with its words measured and defaults filled in. cell points into the Table, which
    // outlives the layout; the sides are in the order top, right, bottom, left.
    struct LaidCell {
        const Cell* cell = nullptr;
        int column = 0;
        QList<Word> words;
        double pad[4] = {0, 0, 0, 0}, border[4] = {0, 0, 0, 0};
        double px = 16;
    };

    // Finds the column widths first, from the narrowest and widest extent of the contents, then
    // lays out and draws row by row. A refusal may come after rows have been drawn; part() then
    // returns nothing of them.
    void table(const Table& t, double x, double available) {
        int columns = 0;
        std::vector<std::vector<LaidCell>> rows;
        for (const Row& r : t.rows) {
            std::vector<LaidCell> cells;
            int column = 0;
            for (const Cell& c : r.cells) {
                LaidCell lc;
                lc.cell = &c;
                lc.column = column;
                // Columns are counted by colspan, so the cell after one with colspan 2 starts two
                // further.
                column += c.colspan;
                for (int k = 0; k < 4; ++k) {
                    lc.pad[k] = c.style.padding[k].value_or(t.padding);
                    lc.border[k] = c.style.border[k].value_or(0);
                }
                lc.px = c.style.fontPx.value_or(16);
                lc.words = words(c.runs, lc.px, c.style.bold.value_or(false), fonts);
                cells.push_back(std::move(lc));
            }
            // The row with most columns sets the number; shorter rows leave the right side empty.
            columns = std::max(columns, column);
            rows.push_back(std::move(cells));
        }
        if (columns == 0)
            return;
        // A percentage is of the width between the body margins; -1 lets the content decide.
        const double tableWidth = t.widthPct >= 0  ? available * t.widthPct / 100.0
                                  : t.widthPx >= 0 ? t.widthPx
                                                   : -1;
        std::vector<double> least(std::size_t(columns), 0), most(std::size_t(columns), 0),
            pct(std::size_t(columns), -1), fixed(std::size_t(columns), -1);
        // Left and right padding and border, the part of a cell's width its text cannot use.
        const auto edges = [](const LaidCell& c) { return c.pad[1] + c.pad[3] + c.border[1] + c.border[3]; };
        for (const auto& cells : rows)
            for (const LaidCell& c : cells) {
                // Cells of one column first: the spanning ones are then compared with what their
                // columns already have.
                if (c.cell->colspan != 1)
                    continue;
                const auto [l, m] = extent(c.words);
                const std::size_t k = std::size_t(c.column);
                least[k] = std::max(least[k], l + edges(c));
                most[k] = std::max(most[k], m + edges(c));
                if (c.cell->widthPct >= 0)
                    pct[k] = std::max(pct[k], c.cell->widthPct);
                if (c.cell->widthPx >= 0)
                    fixed[k] = std::max(fixed[k], c.cell->widthPx);
            }
        for (const auto& cells : rows)
            for (const LaidCell& c : cells) {
                if (c.cell->colspan == 1)
                    continue;
                const auto [l, m] = extent(c.words);
                const std::size_t from = std::size_t(c.column), to = std::size_t(c.column + c.cell->colspan);
                // These sums weigh the columns: a width of 60% over columns whose widest contents
                // are 100 and 200 gives them 20% and 40%.
                double sumLeast = 0, sumMost = 0;
                for (std::size_t k = from; k < to; ++k) {
                    sumLeast += least[k];
                    sumMost += most[k];
                }
                // A spanning cell's width is shared out over its columns that have none.
                if (c.cell->widthPct >= 0 &&
                    std::all_of(pct.begin() + qsizetype(from), pct.begin() + qsizetype(to),
                                [](double p) { return p < 0; }))
                    for (std::size_t k = from; k < to; ++k)
                        pct[k] = c.cell->widthPct * (sumMost > 0 ? most[k] / sumMost : 1.0 / c.cell->colspan);
                // The gaps between the spanned columns are room for the cell as well: 3 columns
                // with a spacing of 2 give it 4 px.
                const double spacing = t.spacing * (c.cell->colspan - 1);
                // What the cell needs beyond its columns; zero or less means that it fits.
                const double needLeast = l + edges(c) - spacing - sumLeast;
                const double needMost = m + edges(c) - spacing - sumMost;
                for (std::size_t k = from; k < to; ++k) {
                    // Shared in proportion to the widest content: with 30 and 10, a lack of 20
                    // gives 15 and 5, making 45 and 15. If all the spanned columns are empty, they
                    // share equally.
                    const double share = sumMost > 0 ? most[k] / sumMost : 1.0 / c.cell->colspan;
                    if (needLeast > 0)
                        least[k] += needLeast * share;
                    if (needMost > 0)
                        most[k] += needMost * share;
                }
            }
        // One gap before each column and one after the last.
        const double spacingTotal = t.spacing * (columns + 1);
        // A table wider than the page, or a row taller than it, is left to the engine.
        if (std::accumulate(least.begin(), least.end(), 0.0) + spacingTotal > available + 0.5)
            notSimple(QStringLiteral("tablica šira od stranice"));
        double sumMost = 0;
        for (double m : most)
            sumMost += m;
        // Width left for the columns. Without a given width the table is as wide as its content
        // wants, but no wider than the page; 0 is the floor when the gaps alone exceed a given
        // width.
        const double inner = std::max(
            0.0, (tableWidth >= 0 ? tableWidth : std::min(available, sumMost + spacingTotal)) - spacingTotal);
        std::vector<double> colWidth(std::size_t(columns), 0);
        double rest = inner;
        std::vector<std::size_t> autoColumns;
        for (std::size_t k = 0; k < std::size_t(columns); ++k) {
            if (pct[k] >= 0 || fixed[k] >= 0) {
                // A percentage is of the whole table with its gaps: at 500 px, 20% is 100. It goes
                // before a pixel width, and neither goes below the narrowest content.
                colWidth[k] =
                    std::max(least[k], pct[k] >= 0 ? (inner + spacingTotal) * pct[k] / 100.0 : fixed[k]);
                // May fall below 0 when the given widths use more than there is; the other columns
                // then get their narrowest width.
                rest -= colWidth[k];
            } else {
                autoColumns.push_back(k);
            }
        }
        if (autoColumns.empty() && rest > 0) {
            // Columns of given widths narrower than the table grow in their proportion.
            double sum = 0;
            // With widths 50 and 150 and 100 px to spare, they become 75 and 225.
            for (double w : colWidth)
                sum += w;
            for (double& w : colWidth)
                w += sum > 0 ? rest * w / sum : rest / columns;
        } else {
            // Three cases for the columns without a width. Room for the widest content: the
            // surplus is shared in proportion. Room for less: each gets its narrowest plus the
            // same fraction of its range. No room: the narrowest. With narrowest 20 and 30, widest
            // 100 and 50 and 100 px left, the fraction is (100 - 50) / (150 - 50) = 0.5 and the
            // widths are 60 and 40.
            double autoLeast = 0, autoMost = 0;
            for (std::size_t k : autoColumns) {
                autoLeast += least[k];
                autoMost += most[k];
            }
            for (std::size_t k : autoColumns) {
                if (rest >= autoMost)
                    colWidth[k] = most[k] + (autoMost > 0 ? (rest - autoMost) * most[k] / autoMost
                                                          : (rest - autoMost) / double(autoColumns.size()));
                else if (rest > autoLeast && autoMost > autoLeast)
                    colWidth[k] =
                        least[k] + (rest - autoLeast) * (most[k] - least[k]) / (autoMost - autoLeast);
                else
                    colWidth[k] = least[k];
            }
        }
        // Left edges of the columns, one more than there are columns; the extra one gives the last
        // column its right edge. At x 8 with spacing 2 and widths 100 and 50 they are 10, 112 and
        // 164.
        std::vector<double> colX(std::size_t(columns) + 1, x + t.spacing);
        for (std::size_t k = 0; k < std::size_t(columns); ++k)
            colX[k + 1] = colX[k] + colWidth[k] + t.spacing;
        // Widths given past the page (the table's, the columns' or their shares adding past the
        // whole) the engine fits by scaling the page down.
        if (colX.back() - x > available + 0.5 ||
            std::accumulate(pct.begin(), pct.end(), 0.0,
                            [](double sum, double p) { return sum + std::max(p, 0.0); }) > 100.5)
            notSimple(QStringLiteral("tablica šira od stranice"));

        y += t.spacing;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (t.rows[qsizetype(r)].breakBefore && drawn) {
                newPage();
                y += t.spacing;
            }
            struct Placed {
                const LaidCell* cell;
                QList<Line> lines;
                double left, width, height;
            };
            // The cells are laid out before any is drawn, because boxes and vertical centring need
            // the height of the whole row.
            std::vector<Placed> placed;
            double rowHeight = 0;
            for (const LaidCell& c : rows[r]) {
                const std::size_t from = std::size_t(c.column), to = std::size_t(c.column + c.cell->colspan);
                const double left = colX[from];
                // colX[to] lies one gap past this cell. In the example of 10, 112 and 164, a cell
                // spanning both columns runs from 10 to 162, the gap between them included.
                const double right = colX[to] - t.spacing;
                Fonts::Face& face = fonts.face(c.px, c.cell->style.bold.value_or(false));
                const double contentWidth = right - left - edges(c);
                // The same words as measured before, now broken at the final column width.
                QList<Line> ls = lines(c.words, contentWidth, face);
                const double h = linesHeight(ls) + c.pad[0] + c.pad[2] + c.border[0] + c.border[2];
                rowHeight = std::max(rowHeight, h);
                placed.push_back({&c, std::move(ls), left, right - left, h});
            }
            if (rowHeight + 2 * t.spacing > pageHeight)
                notSimple(QStringLiteral("redak viši od stranice"));
            // A row is not split: it moves whole to the next page. At the top of a page it stays,
            // so no empty page comes out.
            if (y + rowHeight > pageHeight && y > t.spacing)
                newPage();
            for (const Placed& p : placed) {
                const LaidCell& c = *p.cell;
                // Every box takes the row's full height, so backgrounds and borders line up.
                const QRectF box(p.left, y, p.width, rowHeight);
                // Background first, then borders, then text, as later drawing covers earlier.
                if (c.cell->style.background)
                    painter.fillRect(box, *c.cell->style.background);
                for (int k = 0; k < 4; ++k)
                    if (c.border[k] > 0) {
                        // Borders are filled strips inside the box, so their width is part of what
                        // edges() and the row height count.
                        const double b = c.border[k];
                        const QRectF edge = k == 0   ? QRectF(box.left(), box.top(), box.width(), b)
                                            : k == 1 ? QRectF(box.right() - b, box.top(), b, box.height())
                                            : k == 2 ? QRectF(box.left(), box.bottom() - b, box.width(), b)
                                                     : QRectF(box.left(), box.top(), b, box.height());
                        painter.fillRect(edge, c.cell->style.borderColor[k]);
                    }
                double top = y + c.pad[0] + c.border[0];
                // A cell that needs 20 in a row of 40 starts 10 lower.
                if (!c.cell->top)
                    top += (rowHeight - p.height) / 2;
                const double left = p.left + c.pad[3] + c.border[3];
                const double contentWidth = p.width - edges(c);
                const int a = c.cell->style.align.value_or(Qt::AlignLeft);
                for (const Line& l : p.lines) {
                    drawLine(l,
                             a == Qt::AlignRight     ? left + contentWidth - l.width
                             : a == Qt::AlignHCenter ? left + (contentWidth - l.width) / 2
                                                     : left,
                             top);
                    top += l.height;
                }
            }
            y += rowHeight + t.spacing;
            drawn = true;
        }
    }
};

// Reports of many forced page breaks are drawn in parts side by side, each part beginning at
// such a break and holding at least this many; the parts' PDFs are joined.
constexpr int kBreaksPerDrawnPart = 20;
// Upper limit for the threads, and so for the PDFs drawn at once, whatever the processor offers.
constexpr int kMostDrawnParts = 12;

// Draws one piece into a PDF in memory, with writer, fonts and painter of its own, so that pieces
// can be drawn at the same time. An empty result means that the painter could not start.
QByteArray drawPart(const Document& doc, bool first, const QString& title, const QPageLayout& layout) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and the writer before pdf is returned, so both are
        // done with the buffer by then.
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Welmo"));
        writer.setTitle(title);
        writer.setPageLayout(layout);
        // The painter's units are the layout's pixels; the text stays vector.
        writer.setResolution(int(kPxPerInch));
        Fonts fonts;
        fonts.device = &writer;
        Painter painter(writer, layout, fonts);
        if (!painter.ok())
            return {};
        painter.run(doc, first);
    }
    return pdf;
}

// One part: its piece of the body read and drawn; empty with the reason in *why when the
// piece is not simple.
QByteArray part(const QString& html, qsizetype from, qsizetype to, bool first, const QList<Rule>& rules,
                const QString& title, const QPageLayout& layout, QString* why) {
    // Can run on a worker thread, where an exception leaving the function would end the program,
    // so everything is caught here. *why is set on failure alone, and simpleHtmlToPdf() judges by
    // it.
    try {
        const Document doc = parse(html, from, to, rules);
        // A piece after the first begins with the break it was cut at.
        if (!first && (doc.blocks.isEmpty() || !doc.blocks.front().breakBefore))
            notSimple(QStringLiteral("dio bez prijeloma stranice"));
        const QByteArray pdf = drawPart(doc, first, title, layout);
        if (pdf.isEmpty())
            *why = QStringLiteral("PDF se ne može crtati");
        return pdf;
    } catch (const NotSimple& e) {
        *why = e.why;
        return {};
    } catch (const std::exception& e) {
        *why = QStringLiteral("greška pri crtanju: ") + QString::fromLocal8Bit(e.what());
        return {};
    } catch (...) {
        *why = QStringLiteral("greška pri crtanju");
        return {};
    }
}

} // namespace

// Gives the PDF, or an empty array with the reason in *why if why is given. The text must stay
// unchanged once the threads have started, because they work on it by reference.
QByteArray simpleHtmlToPdf(const QByteArray& html, const QString& folder, const QPageLayout& layout,
                           QString* why) {
    QString text;
    QList<Rule> rules;
    QString title;
    qsizetype bodyStart = 0;
    try {
        // The encoding is looked for in the first 2048 bytes, in any case of letters, but exactly
        // as charset=name with no quote between; a page that names neither is refused rather than
        // guessed.
        const QByteArray head = html.left(2048).toLower();
        if (head.contains("charset=utf-8"))
            text = QString::fromUtf8(html);
        else if (head.contains("charset=windows-1250"))
            text = fromCp1250(html);
        else
            notSimple(QStringLiteral("kodna stranica"));
        rules = headRules(text, folder, title, bodyStart);
    } catch (const NotSimple& e) {
        if (why)
            *why = e.why;
        return {};
    }
    const std::vector<qsizetype> breaks = cuts(text, bodyStart);
    // With 40 breaks and 8 threads, 40 / 20 + 1 = 3 parts, cut at breaks 13 and 26 counted from 0.
    // With fewer than 20 breaks there is one part.
    const int parts = std::clamp(std::min(QThread::idealThreadCount(), kMostDrawnParts), 1,
                                 int(breaks.size()) / kBreaksPerDrawnPart + 1);
    std::vector<qsizetype> starts{bodyStart};
    for (int k = 1; k < parts; ++k)
        starts.push_back(breaks[breaks.size() * std::size_t(k) / std::size_t(parts)]);
    // The end of the text closes the last part, so part k runs from starts[k] to starts[k + 1].
    starts.push_back(text.size());
    // Both lists have their full size before the threads start; each thread writes to its own
    // place, so no lock is taken.
    QList<QByteArray> pdfs(parts);
    QStringList reasons(parts);
    {
        std::vector<std::thread> workers;
        for (int k = 1; k < parts; ++k)
            workers.emplace_back([&, k] {
                pdfs[k] = part(text, starts[std::size_t(k)], starts[std::size_t(k) + 1], false, rules, title,
                               layout, &reasons[k]);
            });
        // The calling thread draws the first part itself.
        pdfs[0] = part(text, starts[0], starts[1], true, rules, title, layout, &reasons[0]);
        // Waits for all of them, as they refer to local variables here and their results are read
        // next.
        for (std::thread& w : workers)
            w.join();
    }
    // One refused part discards the others; the first reason in page order is given.
    for (const QString& reason : reasons)
        if (!reason.isEmpty()) {
            if (why)
                *why = reason;
            return {};
        }
    QString error;
    // A single part is already the whole PDF.
    const QByteArray pdf = parts == 1 ? pdfs.front() : joinPdfs(pdfs, &error);
    // The parts gave no reason, so an empty result here comes from the joining.
    if (pdf.isEmpty() && why)
        *why = error;
    return pdf;
}

} // namespace framework::izvjestaj
