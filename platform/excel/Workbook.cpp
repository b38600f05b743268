#include "platform/excel/Workbook.h"

#include "platform/rtl/FormatSettings.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <freexl.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <stdexcept>
#include <zip.h>

namespace excel {

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

[[noreturn]] void fail(const QString& text) {
    throw std::runtime_error(text.toStdString());
}

QString dateText(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy.")) : QString();
}

// ---- Office Open XML --------------------------------------------------------------------

QString localName(const xmlNode* n) {
    return QString::fromUtf8(reinterpret_cast<const char*>(n->name));
}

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

class XlsxWorkbook : public Workbook {
public:
    explicit XlsxWorkbook(const QString& path) {
        int err = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
        if (!zip_)
            fail(QStringLiteral("Datoteka %1 nije Excel radna knjiga.").arg(path));
        XmlDoc wb = read("xl/workbook.xml");
        if (!wb.root()) {
            zip_close(zip_);
            zip_ = nullptr;
            fail(QStringLiteral("Datoteka %1 nije Excel radna knjiga.").arg(path));
        }
        QHash<QString, QString> targets;
        XmlDoc rels = read("xl/_rels/workbook.xml.rels");
        for (const xmlNode* r : children(rels.root(), "Relationship")) {
            QString t = attribute(r, "Target");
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
        for (const xmlNode* si : children(sst.root(), "si")) {
            QString s;
            collectText(si, s);
            strings_ << s;
        }
        XmlDoc styles = read("xl/styles.xml");
        QHash<int, QString> codes;
        for (const xmlNode* f : children(child(styles.root(), "numFmts"), "numFmt"))
            codes.insert(attribute(f, "numFmtId").toInt(), attribute(f, "formatCode"));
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

private:
    struct Sheet {
        QString name, part;
        bool loaded = false;
        QHash<qint64, QString> cells;
    };

    Sheet* find(const QString& name) {
        for (Sheet& s : sheets_)
            if (s.name.compare(name, Qt::CaseInsensitive) == 0)
                return &s;
        return nullptr;
    }

    XmlDoc read(const char* part) const { return read(QString::fromLatin1(part)); }
    XmlDoc read(const QString& part) const {
        XmlDoc d;
        const QByteArray name = part.toUtf8();
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat(zip_, name.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return d;
        zip_file_t* f = zip_fopen(zip_, name.constData(), 0);
        if (!f)
            return d;
        QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t n = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        if (n != static_cast<zip_int64_t>(st.size))
            return d;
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
        if (style && st >= 0 && st < static_cast<int>(dateStyles_.size()) && dateStyles_[st])
            return dateText(QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d))));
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
                if (!ref.isEmpty() && !parseCellAddress(ref, row, column))
                    continue;
                nextColumn = column + 1;
                s.cells.insert(qint64(row) * kMaxColumns + column, value(c));
            }
        }
    }

    zip_t* zip_ = nullptr;
    std::vector<Sheet> sheets_;
    QStringList strings_;
    std::vector<bool> dateStyles_;
};

// ---- Excel 97-2003 -----------------------------------------------------------------------

class XlsWorkbook : public Workbook {
public:
    explicit XlsWorkbook(const QString& path) {
        if (freexl_open(QFile::encodeName(path).constData(), &handle_) != FREEXL_OK) {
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
        if (index < 0 ||
            freexl_select_active_worksheet(handle_, static_cast<unsigned short>(index)) != FREEXL_OK)
            return std::nullopt;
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
            return dateText(QDate::fromString(QString::fromLatin1(v.value.text_value).left(10), Qt::ISODate));
        default:
            return QString();
        }
    }

private:
    const void* handle_ = nullptr;
    QStringList names_;
};

} // namespace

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
    if (!std::isfinite(value))
        return {};
    QString s = QString::number(value, 'g', 15);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s.replace('.', rtl::userFormatSettings().DecimalSeparator);
}

} // namespace excel
