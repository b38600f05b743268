/*
 * Reads Excel workbooks as text. Workbook::open looks at the first bytes of a file and hands it to
 * one of two readers: one for zipped XML, which goes through libzip and libxml2, and one for the
 * older binary format, which goes through libfreexl. Both turn addresses such as "C27" into
 * zero-based positions with parseCellAddress, and format numbers and dates through the same
 * helpers, so callers get the same kind of text from either. Formulas are not calculated: what is
 * returned is the result stored in the file. libfreexl gives none for such cells, so the binary
 * reader also walks the raw file itself and keeps those results in a table that it asks first.
 */
#include "platform/excel/Workbook.h"

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <freexl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <stdexcept>
#include <zip.h>

namespace excel {

namespace {

// These limits bound what parseCellAddress accepts, and kMaxColumns is also the stride of the cell
// keys, row * kMaxColumns + column. C27 is row 26, column 2, so its key is 26 * 16384 + 2 =
// 425986, and dividing by 16384 gives row 26 back. Writers and readers of a key must use the same
// stride.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// The message travels as UTF-8 in a std::runtime_error. Because of noreturn, a function that
// returns a value may end with a call to this, as Workbook::open does.
[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

// An invalid date gives an empty text, so a stored date that cannot be parsed shows as an empty
// cell. A valid one ends with a point: "01.01.2024.".
QString dateText(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy.")) : QString();
}

// ---- Office Open XML --------------------------------------------------------------------

QString localName(const xmlNode* n) {
    return QString::fromUtf8(reinterpret_cast<const char*>(n->name));
}

// Names are compared without their namespace prefix, which libxml2 keeps apart from the name. That
// is how the constructor finds a sheet's "r:id" by asking for "id". An absent attribute gives an
// empty text, so callers cannot tell it from an empty one.
QString attribute(const xmlNode* n, const char* name) {
    for (const xmlAttr* a = n->properties; a; a = a->next)
        if (qstrcmp(reinterpret_cast<const char*>(a->name), name) == 0) {
            xmlChar* v = xmlNodeGetContent(a->children);
            QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
            xmlFree(v);
            return s;
        }
    return {};
}

// Looks at direct children only and accepts a null node, giving an empty list. Callers depend on
// that: a workbook without shared strings or styles has a null root there, and the loops over it
// simply do not run.
std::vector<const xmlNode*> children(const xmlNode* n, const char* name) {
    std::vector<const xmlNode*> r;
    for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && qstrcmp(reinterpret_cast<const char*>(c->name), name) == 0)
            r.push_back(c);
    return r;
}

const xmlNode* child(const xmlNode* n, const char* name) {
    const auto c = children(n, name);
    return c.empty() ? nullptr : c.front();
}

QString content(const xmlNode* n) {
    if (!n)
        return {};
    xmlChar* v = xmlNodeGetContent(n);
    QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

// The text of every <t> below a node, in order (rich text runs), leaving out phonetic runs.
void collectText(const xmlNode* n, QString& out) {
    for (const xmlNode* c = n->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE)
            continue;
        const QString name = localName(c);
        if (name == QLatin1String("t"))
            out += content(c);
        else if (name != QLatin1String("rPh"))
            collectText(c, out);
    }
}

// Owns the parsed tree and frees it on destruction. Node pointers taken from root() are valid only
// while this object lives, so the callers copy what they keep into QString.
struct XmlDoc {
    xmlDocPtr doc = nullptr;
    ~XmlDoc() {
        if (doc)
            xmlFreeDoc(doc);
    }
    const xmlNode* root() const { return doc ? xmlDocGetRootElement(doc) : nullptr; }
};

// A number format that shows a date: the built-in date formats and any own format with a day
// or year part outside quoted text.
bool isDateFormat(int id, const QString& code) {
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    if (code.isEmpty())
        return false;
    // Only characters that really stand for date parts may reach the final test. Quoted text, the
    // character after a backslash and bracketed sections are dropped first: "[Red]0.00" would
    // otherwise count as a date because of the d in "Red". "dd.mm.yyyy" passes, while "mm:ss" does
    // not, since m alone may mean minutes.
    QString plain;
    bool quoted = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '\\')
            ++i;
        else if (c == '[') {
            const int end = code.indexOf(']', i);
            i = end < 0 ? code.size() : end;
        } else if (!quoted)
            plain += c.toLower();
    }
    return plain.contains('d') || plain.contains('y');
}

// The constructor reads what all sheets share: names, shared strings and which styles are dates.
// The cells of a sheet are parsed at the first question about it and then kept, so the archive
// stays open for the object's whole life.
class XlsxWorkbook : public Workbook {
public:
    explicit XlsxWorkbook(const QString& path) : path_(path) {
        int err = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
        if (!zip_)
            fail(QStringLiteral("Datoteka %1 nije Excel radna knjiga.").arg(path));
        XmlDoc wb = read("xl/workbook.xml");
        if (!wb.root()) {
            // The destructor does not run for an object whose constructor throws, so the archive
            // is closed here by hand before fail.
            zip_close(zip_);
            zip_ = nullptr;
            fail(QStringLiteral("Datoteka %1 nije Excel radna knjiga.").arg(path));
        }
        // Workbooks of the 1904 date system (Excel for the Mac) count their dates from 1904.
        const xmlNode* pr = child(wb.root(), "workbookPr");
        const QString d1904 = pr ? attribute(pr, "date1904") : QString();
        if (d1904 == QLatin1String("1") || d1904.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            epoch_ = QDate(1904, 1, 1);
        QHash<QString, QString> targets;
        XmlDoc rels = read("xl/_rels/workbook.xml.rels");
        for (const xmlNode* r : children(rels.root(), "Relationship")) {
            QString t = attribute(r, "Target");
            // Relationship targets are either absolute within the archive or relative to the xl
            // folder, while zip entry names have no leading slash. Both
            // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" become
            // "xl/worksheets/sheet1.xml".
            t = t.startsWith('/') ? t.mid(1) : QStringLiteral("xl/") + t;
            targets.insert(attribute(r, "Id"), t);
        }
        for (const xmlNode* s : children(child(wb.root(), "sheets"), "sheet")) {
            Sheet sheet;
            sheet.name = attribute(s, "name");
            sheet.part = targets.value(attribute(s, "id"));
            sheets_.push_back(std::move(sheet));
        }
        XmlDoc sst = read("xl/sharedStrings.xml");
        // Cells refer to these strings by position, so an entry without text must be added too;
        // skipping one would shift every later string.
        for (const xmlNode* si : children(sst.root(), "si")) {
            QString s;
            collectText(si, s);
            strings_ << s;
        }
        XmlDoc styles = read("xl/styles.xml");
        QHash<int, QString> codes;
        for (const xmlNode* f : children(child(styles.root(), "numFmts"), "numFmt"))
            codes.insert(attribute(f, "numFmtId").toInt(), attribute(f, "formatCode"));
        // The position in this list is the number a cell carries in its "s" attribute, so one
        // entry is added for each xf, in file order. A built-in format has no code in numFmts, and
        // isDateFormat then decides by the id alone.
        for (const xmlNode* xf : children(child(styles.root(), "cellXfs"), "xf")) {
            const int id = attribute(xf, "numFmtId").toInt();
            dateStyles_.push_back(isDateFormat(id, codes.value(id)));
        }
    }
    ~XlsxWorkbook() override {
        if (zip_)
            zip_close(zip_);
    }

    QStringList sheetNames() const override {
        QStringList r;
        for (const Sheet& s : sheets_)
            r << s.name;
        return r;
    }

    // Two kinds of nothing are kept apart: no value at all means that the address is malformed or
    // the sheet unknown, while an empty text means that the sheet exists but the cell is absent or
    // empty.
    std::optional<QString> cellText(const QString& sheet, const QString& address) override {
        int row = 0, column = 0;
        if (!parseCellAddress(address, row, column))
            return std::nullopt;
        Sheet* s = find(sheet);
        if (!s)
            return std::nullopt;
        if (!s->loaded)
            load(*s);
        return s->cells.value(qint64(row) * kMaxColumns + column);
    }

    int lastRow(const QString& sheet) override {
        Sheet* s = find(sheet);
        if (!s)
            return 0;
        if (!s->loaded)
            load(*s);
        // The cells lie in a hash without order, so all of them are looked at. Cells that hold
        // only a style are stored with an empty text and do not count. Starting from -1 makes a
        // sheet without values answer 0; otherwise the answer is the one-based row number.
        qint64 last = -1;
        for (auto c = s->cells.constBegin(); c != s->cells.constEnd(); ++c)
            if (!c.value().isEmpty())
                last = std::max(last, c.key() / kMaxColumns);
        return static_cast<int>(last + 1);
    }

private:
    struct Sheet {
        QString name, part;
        bool loaded = false;
        QHash<qint64, QString> cells;
    };

    // Points into sheets_, which does not change after the constructor, so the pointer stays good
    // through load. With duplicate names the first sheet wins.
    Sheet* find(const QString& name) {
        for (Sheet& s : sheets_)
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                return &s;
        return nullptr;
    }

    XmlDoc read(const char* part) const { return read(QString::fromLatin1(part)); }
    // Unpacks one part and parses it. A part that is absent, unreadable or malformed gives a
    // document without a root, which the callers treat as empty; only a part over the size limits
    // throws.
    XmlDoc read(const QString& part) const {
        XmlDoc d;
        const QByteArray name = part.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_, name.constData(), 0, &st) != 0)
            return d;
        // A part is read only as far as a workbook's part can sensibly grow: its declared size is
        // not trusted (it is read in pieces), and what it unpacks to is bounded by its packed size
        // and by a ceiling of its own, the parts read so far by one of the whole workbook.
        const qint64 sazeto = (st.valid & ZIP_STAT_COMP_SIZE) ? static_cast<qint64>(st.comp_size) : 0;
        // A part packed to 50 KB may unpack to 50 * 1024 * 100 = 5120000 bytes. One packed to 5 KB
        // would get 512000 and is raised to the one-megabyte minimum, and one packed to 10 MB is
        // held at 256 MB.
        const qint64 najvise =
            std::min(kNajviseDijela, std::max<qint64>(kNajmanjiDio, sazeto * kNajveciOmjer));
        zip_file_t* f = zip_fopen(zip_, name.constData(), 0);
        if (!f)
            return d;
        QByteArray data;
        char buf[65536];
        zip_int64_t n = 0;
        bool prevelik = false;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
            // Tested before the piece is appended, so memory never grows past the limit by even
            // one buffer. The second test adds what earlier parts took, since many parts could
            // each stay within their own limit.
            if (data.size() + n > najvise || procitano_ + data.size() + n > kNajviseKnjige) {
                prevelik = true;
                break;
            }
            data.append(buf, static_cast<qsizetype>(n));
        }
        zip_fclose(f);
        if (prevelik)
            fail(QStringLiteral(
                     "Datoteka %1 nije ispravna Excel radna knjiga: njezin dio %2 raspakiran je veći od "
                     "dopuštenog.")
                     .arg(path_, part));
        if (n < 0)
            return d;
        // Counted only after a complete read, and never reduced when the document is freed: the
        // limit for the whole workbook is on everything unpacked over the object's life, not on
        // what is held at one time.
        procitano_ += data.size();
        // The ceiling for a part keeps its size well within an int, which this cast relies on.
        // XML_PARSE_NONET stops the parser from fetching anything over the network, and
        // XML_PARSE_HUGE lifts libxml2's own limits, which large sheets can exceed.
        d.doc = xmlReadMemory(data.constData(), static_cast<int>(data.size()), nullptr, nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
        return d;
    }

    QString value(const xmlNode* c) const {
        const QString type = attribute(c, "t");
        if (type == QLatin1String("inlineStr")) {
            QString s;
            if (const xmlNode* is = child(c, "is"))
                collectText(is, s);
            return s;
        }
        // For a formula cell this is the result saved with it. A formula whose result was dropped,
        // as in a freshly filled .xlsx copy not yet saved by the spreadsheet program, therefore
        // reads as an empty text.
        const QString v = content(child(c, "v"));
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = v.toInt(&ok);
            return ok && i >= 0 && i < strings_.size() ? strings_[i] : QString();
        }
        if (type == QLatin1String("b"))
            return v == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        if (type == QLatin1String("str") || type == QLatin1String("e") || v.isEmpty())
            return v;
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            return v;
        bool style = false;
        const int st = attribute(c, "s").toInt(&style);
        // The whole part of the number is the day and the fraction the time, which floor drops. In
        // the 1900 system 45292.75 gives day 45292, that is "01.01.2024.".
        if (style && st >= 0 && st < static_cast<int>(dateStyles_.size()) && dateStyles_[st])
            return dateText(epoch_.addDays(static_cast<qint64>(std::floor(d))));
        return numberText(d);
    }

    void load(Sheet& s) {
        s.loaded = true;
        XmlDoc doc = read(s.part);
        for (const xmlNode* r : children(child(doc.root(), "sheetData"), "row")) {
            int lastRow = attribute(r, "r").toInt() - 1;
            int nextColumn = 0;
            for (const xmlNode* c : children(r, "c")) {
                int row = lastRow, column = nextColumn;
                const QString ref = attribute(c, "r");
                // A cell may omit its reference and then stands right after the previous one,
                // which is why row and column are set beforehand and nextColumn follows each cell.
                // parseCellAddress overwrites both only when it succeeds; a malformed reference
                // skips the cell.
                if (!ref.isEmpty() && !parseCellAddress(ref, row, column))
                    continue;
                nextColumn = column + 1;
                s.cells.insert(qint64(row) * kMaxColumns + column, value(c));
            }
        }
    }

    // What a part may unpack to: a hundred times its packed size, at least a megabyte, never more
    // than 256 MB; the whole workbook's parts together 512 MB.
    static constexpr qint64 kNajveciOmjer = 100;
    static constexpr qint64 kNajmanjiDio = 1024 * 1024;
    static constexpr qint64 kNajviseDijela = 256 * 1024 * 1024;
    static constexpr qint64 kNajviseKnjige = 512 * 1024 * 1024;

    QString path_;
    mutable qint64 procitano_ = 0;
    zip_t* zip_ = nullptr;
    // With this start, serial 61 gives 01.03.1900., the date Excel shows for it: Excel also counts
    // a 29 February 1900 that never existed.
    QDate epoch_{1899, 12, 30}; // the day before day 1 (the 1900 system, as Excel counts it)
    std::vector<Sheet> sheets_;
    QStringList strings_;
    std::vector<bool> dateStyles_;
};

// ---- Excel 97-2003 -----------------------------------------------------------------------

quint16 u16(const QByteArray& b, qsizetype i) {
    return i >= 0 && i + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + i) : 0;
}

quint8 u8(const QByteArray& b, qsizetype i) {
    return i >= 0 && i < b.size() ? static_cast<quint8>(b[i]) : 0;
}

quint32 u32(const QByteArray& b, qsizetype i) {
    // A read past the end gives the value for "no sector", not zero, so a truncated file ends a
    // sector chain instead of leading it to sector 0. The 16-bit and 8-bit readers give 0 there.
    return i >= 0 && i + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + i) : 0xFFFFFFFF;
}

// The "Workbook" stream of a compound file (the container of an Excel 97-2003 workbook); empty
// when the file is not one or is damaged.
QByteArray workbookStream(const QByteArray& f) {
    constexpr quint32 kEnd = 0xFFFFFFFE;
    if (f.size() < 512 || !f.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
        return {};
    const int shift = u16(f, 0x1E), miniShift = u16(f, 0x20);
    // Both values become shift counts just below, so they are held to a sensible range first, and
    // a mini sector must be smaller than a sector.
    if (shift < 7 || shift > 16 || miniShift < 2 || miniShift >= shift)
        return {};
    const qsizetype sector = qsizetype(1) << shift, mini = qsizetype(1) << miniShift;
    // The header takes the place of one sector, hence the + 1: with 512-byte sectors, sector 0
    // begins at byte 512. An id beyond the file gives an empty or shortened block.
    auto sectorAt = [&](quint32 id) { return f.mid((qsizetype(id) + 1) * sector, sector); };
    // The allocation table, from the sector list in the header and its continuation sectors.
    QList<quint32> fatSectors;
    const quint32 fatCount = u32(f, 0x2C);
    for (int i = 0; i < 109 && quint32(fatSectors.size()) < fatCount; ++i)
        fatSectors << u32(f, 0x4C + 4 * i);
    // The header has room for 109 table sectors. Further ones are listed in extra sectors, whose
    // last four bytes name the next such sector and so are left out of the list itself. Counting n
    // stops a list that loops back on itself.
    for (quint32 d = u32(f, 0x44), n = 0; d < kEnd && quint32(fatSectors.size()) < fatCount && n < fatCount;
         ++n) {
        const QByteArray s = sectorAt(d);
        for (qsizetype i = 0; i + 4 < sector && quint32(fatSectors.size()) < fatCount; i += 4)
            fatSectors << u32(s, i);
        d = u32(s, sector - 4);
    }
    QList<quint32> fat;
    for (quint32 id : fatSectors) {
        const QByteArray s = sectorAt(id);
        for (qsizetype i = 0; i + 4 <= s.size(); i += 4)
            fat << u32(s, i);
    }
    // Joins the blocks of a stream by following the table from one id to the next until an end
    // marker or an id outside the table. The count n is bounded by the table's size, so a damaged
    // table with a cycle still ends.
    auto chain = [&](quint32 start, const QList<quint32>& table, auto&& block) {
        QByteArray r;
        for (quint32 id = start, n = 0; id < kEnd && id < quint32(table.size()) && n <= quint32(table.size());
             ++n) {
            r += block(id);
            id = table[id];
        }
        return r;
    };
    const QByteArray dir = chain(u32(f, 0x30), fat, sectorAt);
    QByteArray miniStream;
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        // The length is in bytes and includes the closing zero: "Workbook" is stored as 18, and 18
        // / 2 - 1 = 8 characters.
        const int length = u16(dir, e + 0x40);
        const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(dir.constData() + e),
                                                qMax(0, length / 2 - 1));
        const int type = u8(dir, e + 0x42);
        const quint32 start = u32(dir, e + 0x74), size = u32(dir, e + 0x78);
        // The root entry's stream holds all the small streams. It comes first in the directory, so
        // miniStream is filled before the Workbook entry needs it.
        if (type == 5)
            miniStream = chain(start, fat, sectorAt);
        if (type != 2 || name.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) != 0)
            continue;
        // Streams from the header's cutoff size upwards lie in ordinary sectors; smaller ones lie
        // in the mini stream with a table of their own. Mini sectors are counted from 0 without a
        // header: with 64-byte ones, number 3 begins at byte 192. In both cases left(size) cuts
        // off the padding of the last block.
        if (size >= u32(f, 0x38))
            return chain(start, fat, sectorAt).left(size);
        QList<quint32> miniFat;
        const QByteArray m = chain(u32(f, 0x3C), fat, sectorAt);
        for (qsizetype i = 0; i + 4 <= m.size(); i += 4)
            miniFat << u32(m, i);
        return chain(start, miniFat, [&](quint32 id) { return miniStream.mid(qsizetype(id) * mini, mini); })
            .left(size);
    }
    return {};
}

// An XLUnicodeString at i: its 16-bit length, its flags (bit 0: two bytes a character) and its
// characters.
QString biffString(const QByteArray& b, qsizetype i, int lengthBytes) {
    // The length counts characters, not bytes, so wide text takes twice as many. With lengthBytes
    // 2, the bytes 03 00 00 41 42 43 give n = 3, no flag, and "ABC" from offset 3. Sheet names
    // have a one-byte length, formats and formula texts a two-byte one.
    const int n = lengthBytes == 1 ? u8(b, i) : u16(b, i);
    const bool wide = u8(b, i + lengthBytes) & 1;
    const QByteArray c = b.mid(i + lengthBytes + 1, wide ? 2 * n : n);
    return wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(c.constData()), c.size() / 2)
                : QString::fromLatin1(c);
}

// The results that Excel stored for the formula cells of each worksheet (libfreexl hands over no
// value for a formula cell), by the sheet's name in lower case and the cell.
QHash<QString, QHash<qint64, QString>> formulaResults(const QByteArray& w) {
    QHash<QString, QHash<qint64, QString>> r;
    struct Record {
        quint16 type;
        QByteArray data;
    };
    // A record is a 16-bit type, a 16-bit length and its data. The position moves on by at least
    // four bytes even for an empty or cut-off record, so the loops below always come to an end.
    auto record = [&](qsizetype& i) {
        Record rec{u16(w, i), w.mid(i + 4, u16(w, i + 2))};
        i += 4 + rec.data.size();
        return rec;
    };
    qsizetype i = 0;
    Record bof = record(i);
    if (bof.type != 0x0809 || u16(bof.data, 0) != 0x0600)
        return r; // BIFF8 only
    QHash<int, QString> formats;
    QList<int> xfFormats;
    QList<std::pair<quint32, QString>> sheets;
    QDate epoch(1899, 12, 30);
    // The first pass reads the workbook-wide records up to the closing one: formats, cell styles,
    // date system and sheet positions. The second pass needs them all before it can turn a number
    // into text.
    while (i + 4 <= w.size()) {
        const Record rec = record(i);
        if (rec.type == 0x000A)
            break;
        if (rec.type == 0x041E)
            formats.insert(u16(rec.data, 0), biffString(rec.data, 2, 2));
        else if (rec.type == 0x00E0)
            xfFormats << u16(rec.data, 2);
        else if (rec.type == 0x0022 && u16(rec.data, 0) == 1)
            epoch = QDate(1904, 1, 1);
        else if (rec.type == 0x0085 && u8(rec.data, 5) == 0)
            sheets.push_back({u32(rec.data, 0), biffString(rec.data, 6, 1).toLower()});
    }
    static const QHash<int, QString> errors = {
        {0x00, QStringLiteral("#NULL!")},  {0x07, QStringLiteral("#DIV/0!")},
        {0x0F, QStringLiteral("#VALUE!")}, {0x17, QStringLiteral("#REF!")},
        {0x1D, QStringLiteral("#NAME?")},  {0x24, QStringLiteral("#NUM!")},
        {0x2A, QStringLiteral("#N/A")}};
    for (const auto& [position, name] : sheets) {
        QHash<qint64, QString>& cells = r[name];
        qsizetype j = position;
        int depth = 0;
        qint64 pending = -1; // a text result, in the STRING record that follows
        while (j + 4 <= w.size()) {
            const Record rec = record(j);
            // 0x0809 opens a block and 0x000A closes it. Blocks can be nested inside a sheet, and
            // only depth 1 holds the sheet's own cells; the sheet ends when its own block closes.
            if (rec.type == 0x0809)
                ++depth;
            else if (rec.type == 0x000A && --depth <= 0)
                break;
            if (depth != 1)
                continue;
            // A text result is not in the formula record but in a later one, and other records may
            // stand between them, so the cell's key waits in pending. The next formula clears it,
            // so a text cannot land in the wrong cell.
            if (rec.type == 0x0207 && pending >= 0) {
                cells.insert(pending, biffString(rec.data, 0, 2));
                pending = -1;
            } else if (rec.type == 0x0006 && rec.data.size() >= 14) {
                const qint64 cell = qint64(u16(rec.data, 0)) * kMaxColumns + u16(rec.data, 2);
                const int xf = u16(rec.data, 4);
                pending = -1;
                // The result takes bytes 6 to 13. A double whose top 16 bits are all ones is not a
                // number, so this pattern cannot be mistaken for a finite result; it marks a text,
                // boolean, error or empty one, told apart by byte 6.
                if (u16(rec.data, 12) == 0xFFFF) {
                    const int kind = u8(rec.data, 6);
                    const int v = u8(rec.data, 8);
                    if (kind == 0)
                        pending = cell;
                    else if (kind == 1)
                        cells.insert(cell, v ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
                    else if (kind == 2)
                        cells.insert(cell, errors.value(v));
                    else
                        cells.insert(cell, QString());
                    continue;
                }
                const quint64 bits = qFromLittleEndian<quint64>(rec.data.constData() + 6);
                double d = 0;
                std::memcpy(&d, &bits, sizeof d);
                const int format = xf < xfFormats.size() ? xfFormats[xf] : 0;
                cells.insert(cell, isDateFormat(format, formats.value(format))
                                       ? dateText(epoch.addDays(static_cast<qint64>(std::floor(d))))
                                       : numberText(d));
            }
        }
    }
    return r;
}

class XlsWorkbook : public Workbook {
public:
    explicit XlsWorkbook(const QString& path) {
        if (freexl_open(QFile::encodeName(path).constData(), &handle_) != FREEXL_OK) {
            // A failed open may still have handed out a handle. It is released here, because the
            // destructor will not run after the throw.
            if (handle_)
                freexl_close(handle_);
            handle_ = nullptr;
            fail(QStringLiteral("Datoteka %1 nije Excel radna knjiga.").arg(path));
        }
        unsigned int count = 0;
        freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count);
        for (unsigned int i = 0; i < count; ++i) {
            const char* name = nullptr;
            freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name);
            names_ << QString::fromUtf8(name ? name : "");
        }
        QFile f(path);
        // When the file cannot be read this second time, or holds no usable stream, formulas_
        // stays empty and cells are answered by libfreexl alone.
        if (f.open(QIODevice::ReadOnly))
            formulas_ = formulaResults(workbookStream(f.readAll()));
    }
    ~XlsWorkbook() override {
        if (handle_)
            freexl_close(handle_);
    }

    QStringList sheetNames() const override { return names_; }

    std::optional<QString> cellText(const QString& sheet, const QString& address) override {
        int row = 0, column = 0;
        if (!parseCellAddress(address, row, column))
            return std::nullopt;
        int index = -1;
        for (int i = 0; i < names_.size() && index < 0; ++i)
            if (names_[i].compare(sheet, Qt::CaseInsensitive) == 0)
                index = i;
        // libfreexl reads from whichever sheet is selected in the handle, so the sheet is selected
        // anew in each call; the last question may have been about another one.
        if (index < 0 ||
            freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK)
            return std::nullopt;
        // Stored formula results come first, since libfreexl would report such a cell as having no
        // value. The keys were lowered with toLower, so the name is lowered the same way here.
        const auto formulas = formulas_.constFind(names_[index].toLower());
        if (formulas != formulas_.constEnd()) {
            const auto result = formulas->constFind(qint64(row) * kMaxColumns + column);
            if (result != formulas->constEnd())
                return *result;
        }
        unsigned int rows = 0;
        unsigned short columns = 0;
        freexl_worksheet_dimensions(handle_, &rows, &columns);
        if (static_cast<unsigned int>(row) >= rows || column >= columns)
            return QString();
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, static_cast<unsigned int>(row),
                                  static_cast<unsigned short>(column), &v) != FREEXL_OK)
            return QString();
        switch (v.type) {
        case FREEXL_CELL_INT:
            return QString::number(v.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return numberText(v.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_TIME:
            return QString::fromUtf8(v.value.text_value);
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
            // libfreexl gives dates as ISO text. The first ten characters are the date, so
            // "2024-01-01 18:00:00" becomes "01.01.2024." without its time.
            return dateText(QDate::fromString(QString::fromLatin1(v.value.text_value).left(10), Qt::ISODate));
        default:
            return QString();
        }
    }

    int lastRow(const QString& sheet) override {
        int index = -1;
        for (int i = 0; i < names_.size() && index < 0; ++i)
            if (names_[i].compare(sheet, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0 ||
            freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK)
            return 0;
        unsigned int rows = 0;
        unsigned short columns = 0;
        freexl_worksheet_dimensions(handle_, &rows, &columns);
        // The dimensions may take in formatted cells without a value: the last row with one.
        for (int r = static_cast<int>(rows) - 1; r >= 0; --r)
            for (int c = 0; c < columns; ++c) {
                QString adresa;
                // Column letters are built from the right, in a base 26 that has no zero, hence n
                // - 1. Column 27 starts with n = 28: 27 % 26 gives B and n becomes 1, which gives
                // A, so the address is "AB".
                for (int n = c + 1; n > 0; n = (n - 1) / 26)
                    adresa.prepend(QChar('A' + (n - 1) % 26));
                if (!cellText(names_[index], adresa + QString::number(r + 1)).value_or(QString()).isEmpty())
                    return r + 1;
            }
        return 0;
    }

private:
    const void* handle_ = nullptr;
    QStringList names_;
    QHash<QString, QHash<qint64, QString>> formulas_;
};

} // namespace

// The content decides, not the extension, so a renamed workbook still opens. A file that is empty
// or too short matches neither signature and ends in the error below.
std::unique_ptr<Workbook> Workbook::open(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Datoteka %1 ne postoji ili se ne može otvoriti.").arg(path));
    const QByteArray head = f.read(8);
    f.close();
    // A zip (Office Open XML) begins "PK"; an Excel 97-2003 file is an OLE compound document.
    if (head.startsWith("PK"))
        return std::make_unique<XlsxWorkbook>(path);
    if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return std::make_unique<XlsWorkbook>(path);
    fail(QStringLiteral("Datoteka %1 nije Excel radna knjiga.").arg(path));
}

// Takes "C27" or "$C$27" in either case and gives zero-based numbers. For "AB12" the letters make
// 1 * 26 + 2 = 28, so column 27 and row 11. On failure row and column are left untouched, which
// load relies on.
bool parseCellAddress(const QString& address, int& row, int& column) {
    static const QRegularExpression re(QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})$"));
    const QRegularExpressionMatch m = re.match(address.trimmed());
    if (!m.hasMatch())
        return false;
    int c = 0;
    for (const QChar ch : m.captured(1))
        c = c * 26 + (ch.toUpper().unicode() - 'A' + 1);
    const int r = m.captured(2).toInt();
    if (c < 1 || c > kMaxColumns || r < 1 || r > kMaxRows)
        return false;
    row = r - 1;
    column = c - 1;
    return true;
}

QString numberText(double value) {
    // A value no number can hold answers as the spreadsheet shows it, never as an empty cell.
    if (!std::isfinite(value))
        return QStringLiteral("#NUM!");
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives 0.3. Very
    // large or small values come out with an exponent, such as 1e+15. The decimal point is then
    // replaced by the user's separator.
    QString s = QString::number(value, 'g', 15);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace('.', rtl::userFormatSettings().DecimalSeparator);
}

} // namespace excel
