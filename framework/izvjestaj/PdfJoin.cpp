/*
 * Joins PDF files at the byte level: readPart locates each part's objects through its
 * cross-reference table, and joinPdfs copies them under new numbers into one file with a new page
 * tree, catalog and table. Object bodies are not parsed into structures; renumbered rewrites the
 * references in their text, and skipOpaque keeps strings and comments from being taken for syntax.
 * All new numbers are given out before the first body is copied, because a reference can point to
 * an object that comes later. A part that fails a check ends the whole join.
 */
#include "framework/izvjestaj/PdfJoin.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace framework::izvjestaj {
namespace {

bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\0';
}

// A number or keyword is looked for only at the start of the data or after one of these
// characters, so the 1 in "/F1" is not taken for an object number.
bool isDelimiter(char c) {
    return isWhite(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' ||
           c == '}' || c == '/' || c == '%';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a literal string, a hex string, a comment or a dictionary's "<<" starting at i;
// answers the position after it, or i when none starts there.
qsizetype skipOpaque(const QByteArray& s, qsizetype i, qsizetype to) {
    const char c = s[i];
    if (c == '%') {
        while (i < to && s[i] != '\r' && s[i] != '\n')
            ++i;
        return i;
    }
    // Parentheses nest in a literal string, so "(a(b)c)" ends only where depth is back at zero. A
    // backslash skips the character after it, which keeps an escaped parenthesis out of the count.
    // An unclosed string runs up to the limit.
    if (c == '(') {
        int depth = 0;
        for (; i < to; ++i) {
            if (s[i] == '\\') {
                ++i;
            } else if (s[i] == '(') {
                ++depth;
            } else if (s[i] == ')' && --depth == 0) {
                return i + 1;
            }
        }
        return to;
    }
    if (c == '<' && i + 1 < to && s[i + 1] == '<')
        return i + 2; // a dictionary's start, no string
    if (c == '<') {
        // The search itself is not bounded by the limit, so a closing bracket found at or beyond
        // it is treated like a missing one.
        const qsizetype end = s.indexOf('>', i);
        return end < 0 || end >= to ? to : end + 1;
    }
    return i;
}

// Where the object's stream data begins (its "stream" keyword), -1 when it has none.
qsizetype streamKeyword(const QByteArray& s, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to;) {
        const qsizetype past = skipOpaque(s, i, to);
        if (past != i) {
            i = past;
            continue;
        }
        // The delimiter required before the word keeps "endstream" from matching, and the line end
        // required after it rules out longer words that begin the same way.
        if (s[i] == 's' && (i == 0 || isDelimiter(s[i - 1])) && s.mid(i, 6) == "stream" && i + 6 < to &&
            (s[i + 6] == '\r' || s[i + 6] == '\n'))
            return i;
        ++i;
    }
    return -1;
}

// Reads an unsigned number at i; answers the position after it, or -1.
qsizetype readNumber(const QByteArray& s, qsizetype i, qsizetype to, long long& value) {
    // A sign or any other non-digit gives -1, so callers can tell a missing number from a zero.
    if (i >= to || !isDigit(s[i]))
        return -1;
    value = 0;
    while (i < to && isDigit(s[i]))
        value = value * 10 + (s[i++] - '0');
    return i;
}

qsizetype skipWhite(const QByteArray& s, qsizetype i, qsizetype to) {
    while (i < to && isWhite(s[i]))
        ++i;
    return i;
}

// Copies s[from, to) with every indirect reference "n g R" given its new number.
QByteArray renumbered(const QByteArray& s, qsizetype from, qsizetype to,
                      const QHash<long long, long long>& numbers) {
    QByteArray out;
    out.reserve(to - from + 16);
    for (qsizetype i = from; i < to;) {
        const qsizetype past = skipOpaque(s, i, to);
        if (past != i) {
            out += s.mid(i, past - i);
            i = past;
            continue;
        }
        // A reference is recognised by looking ahead for two numbers and an R. With object 3
        // mapped to 12, "/Parent 3 0 R" becomes "/Parent 12 0 R".
        if (isDigit(s[i]) && (i == 0 || isDelimiter(s[i - 1]))) {
            long long number = 0;
            long long generation = 0;
            const qsizetype afterNumber = readNumber(s, i, to, number);
            qsizetype p = skipWhite(s, afterNumber, to);
            if (p > afterNumber && (p = readNumber(s, p, to, generation)) > 0) {
                const qsizetype beforeR = p;
                p = skipWhite(s, p, to);
                if (p > beforeR && p < to && s[p] == 'R' && (p + 1 >= to || isDelimiter(s[p + 1]))) {
                    const auto found = numbers.constFind(number);
                    // Objects that get no new number, such as a part's catalog, are not copied. A
                    // reference to one becomes null, since the old number would now point to some
                    // other object.
                    out += found == numbers.cend() ? QByteArray("null") : QByteArray::number(*found) + " 0 R";
                    i = p + 1;
                    continue;
                }
            }
            // Only the first number is passed over, so the next one can still begin a reference:
            // in "1 2 0 R" the 1 is copied and "2 0 R" is then matched.
            out += s.mid(i, afterNumber - i);
            i = afterNumber;
            continue;
        }
        out += s[i++];
    }
    return out;
}

// One part as read: where each object stands, its catalog and its document information.
struct Part {
    // Points to the caller's bytes without copying them, so the parts must outlive this structure.
    const QByteArray* data = nullptr;
    std::vector<std::pair<long long, qsizetype>> objects; // number, offset
    qsizetype xrefAt = 0;
    long long root = -1;
    long long info = -1;
    long long pages = -1;
    long long pageCount = 0;
    // Keyed by the object's old number. The "n g obj" header lies outside the range because
    // joinPdfs writes its own.
    QHash<long long, std::pair<qsizetype, qsizetype>> extent; // body after "obj", up to "endobj"
};

// Takes the first match: "/Root 5 0 R" with the key "Root" gives 5. The answer is -1 when the key
// is absent or its value is no reference.
long long referenceIn(const QByteArray& dictionary, const char* key) {
    const QRegularExpression re(QStringLiteral("/%1\\s+(\\d+)\\s+\\d+\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

bool readPart(const QByteArray& data, Part& part, QString& error) {
    part.data = &data;
    // The last "startxref" is the one that counts in a PDF; the number after it is the byte offset
    // of the cross-reference table.
    const qsizetype start = data.lastIndexOf("startxref");
    long long xref = 0;
    if (!data.startsWith("%PDF-") || start < 0 ||
        readNumber(data, skipWhite(data, start + 9, data.size()), data.size(), xref) < 0 ||
        xref >= data.size()) {
        error = QStringLiteral("Dio PDF-a nema tablicu objekata.");
        return false;
    }
    part.xrefAt = qsizetype(xref);
    qsizetype p = skipWhite(data, part.xrefAt, data.size());
    // A file with a cross-reference stream has an ordinary object at this offset instead of the
    // word "xref", and is refused here.
    if (data.mid(p, 4) != "xref") {
        error = QStringLiteral("Dio PDF-a ima tablicu objekata koja nije podržana.");
        return false;
    }
    p += 4;
    const qsizetype trailer = data.indexOf("trailer", p);
    if (trailer < 0) {
        error = QStringLiteral("Dio PDF-a nema završni rječnik.");
        return false;
    }
    // Each round reads one section of the table: a first number and a count, then that many
    // entries. A section headed "4 2" describes objects 4 and 5.
    while (true) {
        p = skipWhite(data, p, trailer);
        if (p >= trailer)
            break;
        long long first = 0;
        long long count = 0;
        p = readNumber(data, p, trailer, first);
        if (p >= 0)
            p = readNumber(data, skipWhite(data, p, trailer), trailer, count);
        if (p < 0) {
            error = QStringLiteral("Tablica objekata dijela PDF-a nije ispravna.");
            return false;
        }
        for (long long k = 0; k < count; ++k) {
            long long offset = 0;
            long long generation = 0;
            p = readNumber(data, skipWhite(data, p, trailer), trailer, offset);
            if (p >= 0)
                p = readNumber(data, skipWhite(data, p, trailer), trailer, generation);
            if (p >= 0)
                p = skipWhite(data, p, trailer);
            if (p < 0 || p >= trailer || (data[p] != 'n' && data[p] != 'f')) {
                error = QStringLiteral("Tablica objekata dijela PDF-a nije ispravna.");
                return false;
            }
            // Free entries ("f") have no body in the file; they are read past but not kept.
            if (data[p] == 'n')
                part.objects.push_back({first + k, qsizetype(offset)});
            ++p;
        }
    }
    const QByteArray trailerDictionary = data.mid(trailer, data.indexOf("startxref", trailer) - trailer);
    part.root = referenceIn(trailerDictionary, "Root");
    part.info = referenceIn(trailerDictionary, "Info");
    std::vector<qsizetype> offsets;
    for (const auto& [number, offset] : part.objects)
        offsets.push_back(offset);
    // The table's own offset serves as the end mark for the last object before it. With objects at
    // 15 and 80 and the table at 200, the object at 80 is bounded by 200.
    offsets.push_back(part.xrefAt);
    std::sort(offsets.begin(), offsets.end());
    for (const auto& [number, offset] : part.objects) {
        const qsizetype next = *std::upper_bound(offsets.begin(), offsets.end(), offset);
        const QByteArray header = QByteArray::number(number) + ' ';
        const qsizetype objWord = data.indexOf("obj", offset);
        // Searching backwards from the next object's start finds the real end, even if the bytes
        // of a stream happen to contain "endobj".
        const qsizetype end = data.lastIndexOf("endobj", next);
        // The object's own number must stand at the offset; otherwise the table does not match the
        // file and copying would take the wrong bytes.
        if (data.mid(offset, header.size()) != header || objWord < 0 || end < objWord + 3) {
            error = QStringLiteral("Objekt %1 dijela PDF-a nije na svom mjestu.").arg(number);
            return false;
        }
        part.extent.insert(number, {objWord + 3, end});
    }
    // This also catches a trailer without a root, because -1 is never a key here.
    if (!part.extent.contains(part.root)) {
        error = QStringLiteral("Dio PDF-a nema katalog.");
        return false;
    }
    const auto [rootFrom, rootTo] = part.extent.value(part.root);
    part.pages = referenceIn(data.mid(rootFrom, rootTo - rootFrom), "Pages");
    if (!part.extent.contains(part.pages)) {
        error = QStringLiteral("Dio PDF-a nema stranice.");
        return false;
    }
    const auto [pagesFrom, pagesTo] = part.extent.value(part.pages);
    const QByteArray pages = data.mid(pagesFrom, pagesTo - pagesFrom);
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("/Count\\s+(\\d+)")).match(QString::fromLatin1(pages));
    // The top node must not have a parent yet, as joinPdfs inserts one when it hangs this tree
    // under the joined root.
    if (!count.hasMatch() || pages.contains("/Parent")) {
        error = QStringLiteral("Stablo stranica dijela PDF-a nije ispravno.");
        return false;
    }
    part.pageCount = count.captured(1).toLongLong();
    return true;
}

} // namespace

QByteArray joinPdfs(const QList<QByteArray>& parts, QString* error) {
    QString reason;
    std::vector<Part> read(std::size_t(parts.size()));
    for (qsizetype k = 0; k < parts.size(); ++k)
        if (!readPart(parts[k], read[std::size_t(k)], reason)) {
            if (error)
                *error = reason;
            return {};
        }
    if (read.empty()) {
        if (error)
            *error = QStringLiteral("Nema dijelova PDF-a.");
        return {};
    }
    // New numbers, one after the other: every object but the parts' catalogs and the later
    // parts' document information, then the joined page tree and catalog.
    long long next = 1;
    // Each part has its own map because the parts reuse the same old numbers. Take two parts with
    // objects 1 to 5, where 5 is the catalog and 1 the information: the first gets 1 to 4, the
    // second 5 to 7, the page root 8 and the catalog 9. A number listed twice in a part is mapped
    // once.
    std::vector<QHash<long long, long long>> numbers(read.size());
    for (std::size_t k = 0; k < read.size(); ++k)
        for (const auto& [number, offset] : read[k].objects)
            if (number != read[k].root && (k == 0 || number != read[k].info) && !numbers[k].contains(number))
                numbers[k].insert(number, next++);
    const long long pagesRoot = next++;
    const long long catalog = next++;

    QByteArray out("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // Zero means not written yet; no object can start there because the file header comes first.
    // The copy loop relies on this to write a repeated object number only once.
    std::vector<qsizetype> offsets(std::size_t(next), 0);
    QByteArray kids;
    long long pageCount = 0;
    for (std::size_t k = 0; k < read.size(); ++k) {
        const Part& part = read[k];
        const QByteArray& data = *part.data;
        for (const auto& [number, offset] : part.objects) {
            const auto found = numbers[k].constFind(number);
            if (found == numbers[k].cend() || offsets[std::size_t(*found)])
                continue;
            const auto [from, to] = part.extent.value(number);
            // References are rewritten only before the stream keyword. The stream's bytes are
            // copied unchanged, since digits in them are data and their length must keep matching
            // the dictionary.
            const qsizetype stream = streamKeyword(data, from, to);
            const qsizetype plainEnd = stream < 0 ? to : stream;
            QByteArray body = renumbered(data, from, plainEnd, numbers[k]);
            if (number == part.pages) {
                const qsizetype open = body.indexOf("<<");
                body.insert(open + 2, "/Parent " + QByteArray::number(pagesRoot) + " 0 R\n");
            }
            // The offset has to be taken before anything is appended, as the table must point at
            // the object's number.
            offsets[std::size_t(*found)] = out.size();
            out += QByteArray::number(*found) + " 0 obj";
            out += body;
            out += data.mid(plainEnd, to - plainEnd);
            out += "endobj\n";
        }
        kids += (kids.isEmpty() ? "" : " ") + QByteArray::number(numbers[k].value(part.pages)) + " 0 R";
        pageCount += part.pageCount;
    }
    offsets[std::size_t(pagesRoot)] = out.size();
    // The kids are the parts' own page trees, not single pages, so the count has to be the sum of
    // their pages: parts of 2 and 3 pages give two kids and a count of 5.
    out += QByteArray::number(pagesRoot) + " 0 obj\n<</Type /Pages\n/Count " + QByteArray::number(pageCount) +
           "\n/Kids [" + kids + "]>>\nendobj\n";
    offsets[std::size_t(catalog)] = out.size();
    out += QByteArray::number(catalog) + " 0 obj\n<</Type /Catalog\n/Pages " + QByteArray::number(pagesRoot) +
           " 0 R>>\nendobj\n";
    const qsizetype xref = out.size();
    // Table entries have a fixed width of 20 bytes, which is why offsets are padded to ten digits
    // and a space precedes the line end. Entry 0 is the customary head of the free list.
    out += "xref\n0 " + QByteArray::number(next) + "\n0000000000 65535 f \n";
    for (long long number = 1; number < next; ++number)
        out += QByteArray::number(qlonglong(offsets[std::size_t(number)])).rightJustified(10, '0') +
               " 00000 n \n";
    // The size is one more than the highest object number, which is exactly what next holds after
    // the catalog was numbered.
    out += "trailer\n<</Size " + QByteArray::number(next) + "\n/Root " + QByteArray::number(catalog) + " 0 R";
    if (read[0].info >= 0 && numbers[0].contains(read[0].info))
        out += "\n/Info " + QByteArray::number(numbers[0].value(read[0].info)) + " 0 R";
    out += ">>\nstartxref\n" + QByteArray::number(qlonglong(xref)) + "\n%%EOF\n";
    return out;
}

} // namespace framework::izvjestaj
