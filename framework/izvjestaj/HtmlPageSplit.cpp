#include "framework/izvjestaj/HtmlPageSplit.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace framework::izvjestaj {
namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

bool oneOf(const QByteArray& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n)
            return true;
    return false;
}

// An element the scan holds open: its name and its start tag's place; for a table also its
// columns (a colgroup element) and header rows (the thead element) once they are closed; for a
// table standing right in the body, and for a cell of its rows, that table's place in the
// scan's tables; for such a cell its column, for such a row the column of its next cell.
struct OpenElement {
    QByteArray name;
    qsizetype tagStart = 0;
    qsizetype tagEnd = 0;
    qsizetype colsStart = -1;
    qsizetype colsEnd = -1;
    qsizetype headStart = -1;
    qsizetype headEnd = -1;
    int table = -1;
    int column = -1;
    int nextColumn = 0;
};

// A table standing right in the body as the scan saw it: its start tag, whether its width is
// its own (not the content's), whether it has columns of its own, whether a footer came before
// a row asked for a page, its body rows so far, whether it is cut at a row, and per column the
// longest line of text of a cell spanning that column alone.
struct TableSeen {
    qsizetype tagStart = 0;
    qsizetype tagEnd = 0;
    bool ownWidth = false;
    bool ownColumns = false;
    bool footer = false;
    int rows = 0;
    bool cut = false;
    std::vector<int> longest;
};

// A forced page break: the start of the breaking element; for a row, what closes its table
// before it and opens the table again (with its columns and header rows) for it; for a table
// whose first row asks for a page, that the page break must be written before the table.
struct Cut {
    qsizetype at = 0;
    QByteArray reopen;
    QByteArray close;
    bool writeBreak = false;
};

// Stands between two pieces of a table cut at a row, so that the row begins a page.
const QByteArray kPageBreak = "<div style=\"page-break-before: always\"></div>";
const QByteArray kDocumentEnd = "</body></html>";

class Scanner {
public:
    explicit Scanner(const QByteArray& html) : html(html) {}

    // Walks the document once, noting the body's start and every place a cut can be made.
    void run() {
        qsizetype i = 0;
        const qsizetype n = html.size();
        while (i < n) {
            const qsizetype lt = html.indexOf('<', i);
            if (lt < 0)
                break;
            i = tag(lt);
        }
        here = n;
        while (!stack.empty())
            pop();
    }

    qsizetype bodyEnd = -1;
    std::vector<Cut> cuts;
    std::vector<TableSeen> tables;

private:
    // Reads the markup at lt and answers where the scan goes on.
    qsizetype tag(qsizetype lt) {
        const qsizetype n = html.size();
        here = lt;
        if (html.mid(lt, 4) == "<!--") {
            const qsizetype end = html.indexOf("-->", lt + 4);
            return end < 0 ? n : end + 3;
        }
        if (lt + 1 < n && (html[lt + 1] == '!' || html[lt + 1] == '?')) {
            const qsizetype end = html.indexOf('>', lt);
            return end < 0 ? n : end + 1;
        }
        const bool closing = lt + 1 < n && html[lt + 1] == '/';
        qsizetype p = lt + (closing ? 2 : 1);
        const qsizetype nameStart = p;
        while (p < n && isNameChar(html[p]))
            ++p;
        if (p == nameStart)
            return lt + 1; // a lone '<' is text
        const QByteArray name = html.mid(nameStart, p - nameStart).toLower();
        const qsizetype end = tagEnd(p);
        if (end < 0)
            return n;
        if (closing) {
            endTag(name, lt);
            return end;
        }
        const bool selfClosing = html[end - 2] == '/';
        startTag(name, lt, end, selfClosing);
        if (oneOf(name, {"script", "style", "textarea", "title", "xmp"})) {
            const qsizetype close = indexOfCaseBlind("</" + name, end);
            if (!stack.empty() && stack.back().name == name)
                pop();
            if (close < 0)
                return n;
            const qsizetype closeEnd = html.indexOf('>', close);
            return closeEnd < 0 ? n : closeEnd + 1;
        }
        return end;
    }

    // The position after the tag's '>', quoted attribute values skipped; -1 when it never ends.
    qsizetype tagEnd(qsizetype p) const {
        const qsizetype n = html.size();
        char quote = 0;
        for (; p < n; ++p) {
            const char c = html[p];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return p + 1;
            }
        }
        return -1;
    }

    qsizetype indexOfCaseBlind(const QByteArray& what, qsizetype from) const {
        for (qsizetype at = html.indexOf('<', from); at >= 0; at = html.indexOf('<', at + 1))
            if (html.mid(at, what.size()).toLower() == what)
                return at;
        return -1;
    }

    // The longest line of the text between from and to: markup left out, a character reference
    // one character, white space one blank, a line break ending a line.
    int longestLine(qsizetype from, qsizetype to) const {
        int longest = 0;
        int line = 0;
        bool blank = true;
        for (qsizetype i = from; i < to; ++i) {
            const char c = html[i];
            if (c == '<') {
                const qsizetype end = tagEnd(i + 1);
                if (html.mid(i, 3).toLower() == "<br") {
                    longest = std::max(longest, line);
                    line = 0;
                    blank = true;
                }
                if (end < 0 || end > to)
                    break;
                i = end - 1;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                if (!blank)
                    ++line;
                blank = true;
            } else {
                if (c == '&') {
                    const qsizetype semicolon = html.indexOf(';', i);
                    if (semicolon > i && semicolon < to && semicolon - i <= 10)
                        i = semicolon;
                }
                ++line;
                blank = false;
            }
        }
        return std::max(longest, line - (blank && line ? 1 : 0));
    }

    // Closes the innermost open element at the current place.
    void pop() {
        const OpenElement e = stack.back();
        stack.pop_back();
        if (e.column >= 0 && e.table >= 0) {
            std::vector<int>& longest = tables[std::size_t(e.table)].longest;
            if (longest.size() <= std::size_t(e.column))
                longest.resize(std::size_t(e.column) + 1, 0);
            longest[std::size_t(e.column)] =
                std::max(longest[std::size_t(e.column)], longestLine(e.tagEnd, here));
        }
    }

    void popWhileTopIn(std::initializer_list<const char*> names) {
        while (!stack.empty() && oneOf(stack.back().name, names))
            pop();
    }

    void endTag(const QByteArray& name, qsizetype lt) {
        for (std::size_t k = stack.size(); k-- > 0;) {
            if (stack[k].name != name)
                continue;
            if ((name == "thead" || name == "colgroup") && k > 0 && stack[k - 1].name == "table") {
                const bool head = name == "thead";
                (head ? stack[k - 1].headStart : stack[k - 1].colsStart) = stack[k].tagStart;
                (head ? stack[k - 1].headEnd : stack[k - 1].colsEnd) = html.indexOf('>', lt) + 1;
            }
            while (stack.size() > k)
                pop();
            return;
        }
    }

    // The table standing right in the body that holds the open elements from bodyIndex + 1 on,
    // or -1.
    int bodyTable() const {
        if (bodyEnd < 0 || stack.size() <= bodyIndex + 1 || stack[bodyIndex].name != "body")
            return -1;
        return stack[bodyIndex + 1].table;
    }

    void startTag(const QByteArray& name, qsizetype lt, qsizetype end, bool selfClosing) {
        // The end tags HTML lets a document leave out.
        if (name == "tr") {
            popWhileTopIn({"td", "th", "tr"});
        } else if (name == "td" || name == "th") {
            popWhileTopIn({"td", "th"});
        } else if (oneOf(name, {"tbody", "thead", "tfoot"})) {
            popWhileTopIn({"td", "th", "tr"});
            // Header rows left open end where the next row group starts.
            if (stack.size() >= 2 && stack.back().name == "thead" &&
                stack[stack.size() - 2].name == "table") {
                stack[stack.size() - 2].headStart = stack.back().tagStart;
                stack[stack.size() - 2].headEnd = lt;
                pop();
            }
            popWhileTopIn({"tbody", "thead", "tfoot"});
        } else if (name == "li") {
            popWhileTopIn({"li"});
        } else if (oneOf(name, {"p", "div", "table", "h1", "h2", "h3", "h4", "h5", "h6", "ul", "ol", "pre",
                                "hr", "blockquote"})) {
            popWhileTopIn({"p"});
        }
        if (breaksPageBefore(lt, end))
            noteCut(name, lt);
        if (name == "body" && bodyEnd < 0) {
            bodyEnd = end;
            bodyIndex = stack.size();
        }
        static const QByteArray voids[] = {"area",  "base",   "basefont", "br",    "col",  "embed",
                                           "frame", "hr",     "img",      "input", "link", "meta",
                                           "param", "source", "track",    "wbr"};
        const int table = bodyTable();
        const std::size_t depth = stack.size() - bodyIndex; // the new element's place under the body
        if (table >= 0 && (name == "col" || name == "colgroup") && depth == 2)
            tables[std::size_t(table)].ownColumns = true;
        if (table >= 0 && name == "tfoot" && depth == 2)
            tables[std::size_t(table)].footer = true;
        for (const QByteArray& v : voids)
            if (name == v)
                return;
        if (selfClosing)
            return;
        OpenElement e{name, lt, end};
        if (name == "table" && bodyEnd >= 0 && stack.size() == bodyIndex + 1 &&
            stack[bodyIndex].name == "body") {
            static const QRegularExpression width(QStringLiteral("(^|[^-a-z])width\\s*[:=]"));
            e.table = int(tables.size());
            TableSeen seen;
            seen.tagStart = lt;
            seen.tagEnd = end;
            seen.ownWidth = width.match(QString::fromLatin1(html.mid(lt, end - lt).toLower())).hasMatch();
            tables.push_back(std::move(seen));
        } else if (table >= 0 && name == "tr" &&
                   (depth == 2 || (depth == 3 && oneOf(stack.back().name, {"tbody", "thead", "tfoot"})))) {
            if (depth == 2 || stack.back().name == "tbody")
                ++tables[std::size_t(table)].rows;
        } else if (table >= 0 && (name == "td" || name == "th") && stack.back().name == "tr" &&
                   (depth == 3 || depth == 4)) {
            static const QRegularExpression span(QStringLiteral("colspan\\s*=\\s*[\"']?\\s*(\\d+)"));
            const QRegularExpressionMatch m =
                span.match(QString::fromLatin1(html.mid(lt, end - lt).toLower()));
            const int columns = m.hasMatch() ? std::max(1, m.captured(1).toInt()) : 1;
            if (columns == 1) {
                e.table = table;
                e.column = stack.back().nextColumn;
            }
            stack.back().nextColumn += columns;
        }
        stack.push_back(e);
    }

    bool breaksPageBefore(qsizetype lt, qsizetype end) const {
        static const QRegularExpression forced(
            QStringLiteral("(^|[^-a-z])(page-)?break-before\\s*:\\s*(always|page)"));
        const QByteArray text = html.mid(lt, end - lt).toLower();
        return text.contains("break-before") && forced.match(QString::fromLatin1(text)).hasMatch();
    }

    // A cut before the element starting at lt, when it stands right in the body or in a
    // table (and its row group) standing right in the body. A table is cut at a row only when
    // its width is its own, so that its pieces can share one set of column widths, and when no
    // footer came before: the footer would close the first piece. A break before the table's
    // first body row is a break before the table.
    void noteCut(const QByteArray& name, qsizetype lt) {
        if (bodyEnd < 0 || stack.size() <= bodyIndex || stack[bodyIndex].name != "body")
            return;
        const std::size_t inner = stack.size() - bodyIndex - 1;
        Cut cut;
        cut.at = lt;
        if (inner == 1 || inner == 2) {
            const OpenElement& table = stack[bodyIndex + 1];
            if (table.name != "table" || table.table < 0)
                return;
            if (inner == 2 && stack[bodyIndex + 2].name != "tbody")
                return;
            if (name != "tr" && (inner == 2 || (name != "tbody" && name != "tfoot")))
                return;
            TableSeen& seen = tables[std::size_t(table.table)];
            if (!seen.ownWidth || seen.footer)
                return;
            if (seen.rows == 0) {
                if (cuts.empty() || cuts.back().at != table.tagStart)
                    cuts.push_back({table.tagStart, {}, {}, true});
                return;
            }
            seen.cut = true;
            cut.reopen = html.mid(table.tagStart, table.tagEnd - table.tagStart);
            if (table.colsStart >= 0 && table.colsEnd > table.colsStart)
                cut.reopen += html.mid(table.colsStart, table.colsEnd - table.colsStart);
            if (table.headStart >= 0 && table.headEnd > table.headStart)
                cut.reopen += html.mid(table.headStart, table.headEnd - table.headStart);
            if (inner == 2) {
                const OpenElement& group = stack[bodyIndex + 2];
                cut.reopen += html.mid(group.tagStart, group.tagEnd - group.tagStart);
                cut.close = "</tbody>";
            }
            cut.close += "</table>";
        } else if (inner != 0) {
            return;
        }
        cuts.push_back(cut);
    }

    const QByteArray& html;
    std::vector<OpenElement> stack;
    std::size_t bodyIndex = 0;
    qsizetype here = 0;
};

// The document with every table that is cut at a row laid out with fixed columns: the same
// widths in each of its pieces, shared out by the longest line of text each column holds (the
// table's own columns where it has them).
QByteArray withFixedColumns(const QByteArray& html, const std::vector<TableSeen>& tables) {
    QByteArray out;
    qsizetype from = 0;
    for (const TableSeen& t : tables) {
        if (!t.cut)
            continue;
        QByteArray tag = html.mid(t.tagStart, t.tagEnd - t.tagStart);
        static const QRegularExpression style(QStringLiteral("\\sstyle\\s*=\\s*([\"'])"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = style.match(QString::fromLatin1(tag));
        if (m.hasMatch())
            tag.insert(m.capturedEnd(0), "table-layout: fixed; ");
        else
            tag.insert(tag.size() - (tag.endsWith("/>") ? 2 : 1), " style=\"table-layout: fixed\"");
        out += html.mid(from, t.tagStart - from) + tag;
        from = t.tagEnd;
        if (t.ownColumns || t.longest.empty())
            continue;
        int total = 0;
        for (const int n : t.longest)
            total += std::clamp(n, 2, 60);
        out += "<colgroup>";
        for (const int n : t.longest)
            out += "<col style=\"width: " + QByteArray::number(100.0 * std::clamp(n, 2, 60) / total, 'f', 2) +
                   "%\">";
        out += "</colgroup>";
    }
    return out + html.mid(from);
}

} // namespace

QList<QByteArray> splitAtPageBreaks(const QByteArray& original, int maxParts, int minBreaksPerPart) {
    Scanner seen(original);
    seen.run();
    const bool fixed =
        std::any_of(seen.tables.cbegin(), seen.tables.cend(), [](const TableSeen& t) { return t.cut; });
    const QByteArray html = fixed ? withFixedColumns(original, seen.tables) : original;
    Scanner scan(html);
    scan.run();
    const std::vector<Cut>& cuts = scan.cuts;
    const qsizetype breaks = qsizetype(cuts.size());
    if (breaks == 0 || scan.bodyEnd < 0)
        return {html};
    const qsizetype parts =
        std::max<qsizetype>(1, std::min<qsizetype>(maxParts, breaks / std::max(1, minBreaksPerPart)));
    // Part j begins at break breaks * j / parts (the first at the document's start).
    std::vector<qsizetype> starts{-1};
    for (qsizetype j = 1; j < parts; ++j)
        starts.push_back(breaks * j / parts);
    starts.push_back(breaks);
    QList<QByteArray> result;
    const QByteArray prologue = html.left(scan.bodyEnd);
    for (std::size_t j = 0; j + 1 < starts.size(); ++j) {
        const qsizetype first = starts[j];
        const qsizetype last = starts[j + 1];
        // The body's margin, padding and border stand above the document's first page and below
        // its last only: a part that neither begins nor ends the document has none there.
        QByteArray edges;
        if (first >= 0)
            edges += "margin-top: 0 !important; padding-top: 0 !important; border-top: 0 !important; ";
        if (last < breaks)
            edges +=
                "margin-bottom: 0 !important; padding-bottom: 0 !important; border-bottom: 0 !important; ";
        QByteArray part = prologue;
        if (!edges.isEmpty())
            part += "<style>body { " + edges + "}</style>";
        qsizetype from = scan.bodyEnd;
        if (first >= 0) {
            part += cuts[std::size_t(first)].reopen;
            from = cuts[std::size_t(first)].at;
        }
        for (qsizetype k = first + 1; k < last; ++k) {
            const Cut& cut = cuts[std::size_t(k)];
            part += html.mid(from, cut.at - from);
            if (!cut.reopen.isEmpty())
                part += cut.close + kPageBreak + cut.reopen;
            else if (cut.writeBreak)
                part += kPageBreak;
            from = cut.at;
        }
        if (last < breaks) {
            const Cut& next = cuts[std::size_t(last)];
            part += html.mid(from, next.at - from) + next.close + kDocumentEnd;
        } else {
            part += html.mid(from);
        }
        result << part;
    }
    return result;
}

} // namespace framework::izvjestaj
