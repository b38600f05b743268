#include "framework/report/HtmlPageSplit.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace framework {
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
// header rows (the thead element) once they are closed.
struct OpenElement {
    QByteArray name;
    qsizetype tagStart = 0;
    qsizetype tagEnd = 0;
    qsizetype headStart = -1;
    qsizetype headEnd = -1;
};

// A forced page break: the start of the breaking element; for a row, what closes its table
// before it and opens the table again (with its header rows) for it.
struct Cut {
    qsizetype at = 0;
    QByteArray reopen;
    QByteArray close;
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
    }

    qsizetype bodyEnd = -1;
    std::vector<Cut> cuts;

private:
    // Reads the markup at lt and answers where the scan goes on.
    qsizetype tag(qsizetype lt) {
        const qsizetype n = html.size();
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
                stack.pop_back();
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

    void popWhileTopIn(std::initializer_list<const char*> names) {
        while (!stack.empty() && oneOf(stack.back().name, names))
            stack.pop_back();
    }

    void endTag(const QByteArray& name, qsizetype lt) {
        for (std::size_t k = stack.size(); k-- > 0;) {
            if (stack[k].name != name)
                continue;
            if (name == "thead" && k > 0 && stack[k - 1].name == "table") {
                stack[k - 1].headStart = stack[k].tagStart;
                stack[k - 1].headEnd = html.indexOf('>', lt) + 1;
            }
            stack.resize(k);
            return;
        }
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
                stack.pop_back();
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
        for (const QByteArray& v : voids)
            if (name == v)
                return;
        if (!selfClosing)
            stack.push_back({name, lt, end});
    }

    bool breaksPageBefore(qsizetype lt, qsizetype end) const {
        static const QRegularExpression forced(
            QStringLiteral("(^|[^-a-z])(page-)?break-before\\s*:\\s*(always|page)"));
        const QByteArray text = html.mid(lt, end - lt).toLower();
        return text.contains("break-before") && forced.match(QString::fromLatin1(text)).hasMatch();
    }

    // A cut before the element starting at lt, when it stands right in the body or in a
    // table (and its row group) standing right in the body.
    void noteCut(const QByteArray& name, qsizetype lt) {
        if (bodyEnd < 0 || stack.size() <= bodyIndex || stack[bodyIndex].name != "body")
            return;
        const std::size_t inner = stack.size() - bodyIndex - 1;
        Cut cut;
        cut.at = lt;
        if (inner == 1 || inner == 2) {
            const OpenElement& table = stack[bodyIndex + 1];
            if (table.name != "table")
                return;
            if (inner == 2 && stack[bodyIndex + 2].name != "tbody")
                return;
            if (name != "tr" && (inner == 2 || (name != "tbody" && name != "tfoot")))
                return;
            cut.reopen = html.mid(table.tagStart, table.tagEnd - table.tagStart);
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
};

} // namespace

QList<QByteArray> splitAtPageBreaks(const QByteArray& html, int maxParts, int minBreaksPerPart) {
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

} // namespace framework
