// Persisted recordsets in the XML rowset form: a schema of the columns (name, type,
// length, nullability) followed by one z:row element per row whose attributes are the
// non-null values.

#include "platform/ado/TADOQuery.h"

#include "platform/ado/detail/Store.h"
#include "platform/ado/detail/UserErrors.h"

#include <QDataStream>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <cstring>

namespace ado {

namespace {

// The pair that fills one s:datatype element: dtType becomes dt:type, and extra is ready attribute
// text that SaveToFile inserts without escaping, so it must already be well-formed XML with
// single-quoted values.
struct XmlType {
    const char* dtType;
    QString extra; // further attributes of s:datatype
};

// Chooses the datatype a column is saved under. LoadFromFile reads back only dt:type, rs:dbtype,
// rs:long, rs:maybenull and, for strings, dt:maxLength, so two field types that share a dt:type
// must differ in one of those: ftBCD and ftCurrency are both "number" and differ in rs:dbtype,
// while ftMemo and ftString are both "string" and differ in rs:long.
XmlType xmlTypeOf(const ColumnInfo& c) {
    switch (c.type) {
    case ftGuid:
        return {"uuid", "dt:maxLength='16' rs:fixedlength='true'"};
    case ftSmallint:
        return {"i2", "dt:maxLength='2' rs:precision='5' rs:fixedlength='true'"};
    case ftInteger:
        return {"int", "dt:maxLength='4' rs:precision='10' rs:fixedlength='true'"};
    case ftLargeint:
        return {"i8", "dt:maxLength='8' rs:precision='19' rs:fixedlength='true'"};
    case ftBoolean:
        return {"boolean", "dt:maxLength='2' rs:fixedlength='true'"};
    case ftFloat:
        return {"float", "dt:maxLength='8' rs:precision='15' rs:fixedlength='true'"};
    case ftBCD:
        return {"number",
                "rs:dbtype='numeric' dt:maxLength='19' rs:scale='4' rs:precision='19' rs:fixedlength='true'"};
    case ftCurrency:
        return {"number", "rs:dbtype='currency' dt:maxLength='8' rs:precision='19' rs:fixedlength='true'"};
    case ftDate:
        return {"date", "dt:maxLength='6' rs:fixedlength='true'"};
    case ftTime:
        return {"time", "dt:maxLength='6' rs:fixedlength='true'"};
    case ftDateTime:
        return {
            "dateTime",
            "rs:dbtype='timestamp' dt:maxLength='16' rs:scale='3' rs:precision='23' rs:fixedlength='true'"};
    case ftBlob:
        return {"bin.hex", "dt:maxLength='2147483647' rs:long='true'"};
    case ftMemo:
        return {"string", "dt:maxLength='2147483647' rs:long='true'"};
    default:
        // A string column without a size is written with 4000, and LoadFromFile then gives it that
        // size: a size of 0 comes back as 4000, a size of 30 as 30.
        return {"string", QString("dt:maxLength='%1'").arg(c.size > 0 ? c.size : 4000)};
    }
}

// The way back from xmlTypeOf, which also takes type names that xmlTypeOf does not write. A name
// it does not know falls through to text, so a column of an unlisted type is still loaded, as
// ftMemo when rs:long is set and as ftString otherwise.
TFieldType fieldTypeOfXml(const QString& dtType, const QString& dbType, bool isLong) {
    if (dtType == "uuid")
        return ftGuid;
    if (dtType == "i1" || dtType == "i2" || dtType == "ui1")
        return ftSmallint;
    // The unsigned types go to a wider signed one: a ui2 value can be 65535, which does not fit
    // the two bytes of a smallint, and ui4 goes to ftLargeint for the same reason.
    if (dtType == "int" || dtType == "i4" || dtType == "ui2")
        return ftInteger;
    if (dtType == "i8" || dtType == "ui4" || dtType == "ui8")
        return ftLargeint;
    if (dtType == "boolean")
        return ftBoolean;
    if (dtType == "float" || dtType == "r8" || dtType == "r4")
        return ftFloat;
    if (dtType == "number" || dtType == "fixed.14.4")
        return dbType == "currency" ? ftCurrency : ftBCD;
    if (dtType == "date")
        return ftDate;
    if (dtType == "time")
        return ftTime;
    if (dtType == "dateTime")
        return ftDateTime;
    if (dtType == "bin.hex" || dtType == "bin.base64")
        return ftBlob;
    return isLong ? ftMemo : ftString;
}

// Makes a text fit for a single-quoted attribute value.
QString escape(const QString& s) {
    QString out;
    out.reserve(s.size() + 8);
    for (QChar c : s) {
        switch (c.unicode()) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '"':
            out += "&quot;";
            break;
        // An XML parser turns a bare line break or tab inside an attribute into a space. Written
        // as character references they survive, so "a", a line break and "b" come back as two
        // lines instead of "a b".
        case '\n':
            out += "&#xA;";
            break;
        case '\r':
            out += "&#xD;";
            break;
        case '\t':
            out += "&#x9;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Whether a column name can stand as an attribute name as it is. It must start with a letter or an
// underscore; a space, a colon or a leading digit rules it out, and SaveToFile then uses a made-up
// name.
bool isXmlName(const QString& n) {
    if (n.isEmpty() || !(n[0].isLetter() || n[0] == '_'))
        return false;
    for (QChar c : n)
        if (!(c.isLetterOrNumber() || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

// Value text of the file from a cell in the server's text form.
QString fileText(const ColumnInfo& c, const char* s, int len) {
    // The cell is first read into a typed value, so the file gets one fixed spelling per type.
    // cellText turns that spelling back into the server's form on loading.
    const QVariant v = cellToValue(c.type, s, len);
    switch (c.type) {
    case ftBoolean:
        return v.toBool() ? "True" : "False";
    case ftBCD:
    case ftCurrency: {
        QString t = v.value<rtl::Currency>().toSqlString();
        // Trailing zeros go first, then a point left bare: 12.5000 becomes 12.5, and 3.0000
        // becomes 3. and then 3.
        while (t.endsWith('0'))
            t.chop(1);
        if (t.endsWith('.'))
            t.chop(1);
        return t;
    }
    case ftFloat:
        // The shortest digits that read back as the same double, so 0.1 is written as 0.1 and no
        // precision is lost.
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    case ftDate:
        return v.toDate().toString("yyyy-MM-dd");
    case ftTime:
        return v.toTime().toString("HH:mm:ss");
    case ftDateTime: {
        const QDateTime dt = v.toDateTime();
        // Milliseconds are written only when there are some: 08:30:00 stays as it is, while a
        // quarter of a second more gives 08:30:00.250.
        return dt.time().msec() ? dt.toString("yyyy-MM-ddTHH:mm:ss.zzz") : dt.toString("yyyy-MM-ddTHH:mm:ss");
    }
    case ftBlob:
        return QString::fromLatin1(v.toByteArray().toHex());
    default:
        return v.toString();
    }
}

// The server's text form of a value read from the file.
QByteArray cellText(TFieldType t, const QString& s) {
    switch (t) {
    case ftBoolean:
        // fileText writes True and False; 1 and -1 are taken as true as well. Any other text, an
        // empty one included, becomes 0.
        return s.compare("true", Qt::CaseInsensitive) == 0 || s == "1" || s == "-1" ? "1" : "0";
    case ftDateTime: {
        QString x = s;
        // The XML form joins date and time with a T where the server's text has a space:
        // 2024-03-05T08:30:00 becomes 2024-03-05 08:30:00.
        x.replace('T', ' ');
        return x.toUtf8();
    }
    case ftBlob:
        // fileText writes bare hex digits, and the server's hex form of binary data starts with
        // \x, so the prefix is put back here.
        return "\\x" + s.toLatin1();
    default:
        return s.toUtf8();
    }
}

// [+-]digits[.digits] or [+-].digits, with an optional exponent [eE][+-]digits.
bool isNumberText(const QByteArray& b) {
    const char* p = b.constData();
    const char* end = p + b.size();
    // Moves the shared p past a run of digits and tells whether there was at least one. The order
    // of the calls below is therefore the grammar itself: -12.5e3 is used up as the sign, 12, the
    // point, 5, the e and 3.
    const auto digits = [&] {
        const char* from = p;
        while (p != end && *p >= '0' && *p <= '9')
            ++p;
        return p != from;
    };
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    const bool whole = digits();
    bool fraction = false;
    if (p != end && *p == '.') {
        ++p;
        fraction = digits();
    }
    // Digits on one side of the point are enough, so "5." and ".5" pass, but a lone sign, a lone
    // point or an empty text does not.
    if (!whole && !fraction)
        return false;
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            ++p;
        if (!digits())
            return false;
    }
    // Anything left over refuses the text, so "12 " and "12abc" are not numbers although they
    // begin with one.
    return p == end;
}

// A file is outside input: a cell of a number column holds a finite number in the server's
// text form, else the file is refused (NaN, an infinity or a word would otherwise read as no
// value or as 0).
void checkNumberCell(const ColumnInfo& c, const Cell& cell, const QString& fileName) {
    switch (c.type) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat:
    case ftBCD:
    case ftCurrency:
        break;
    default:
        return;
    }
    // A null cell passes, since it holds no text to check; an empty text in a number column does
    // not. The message quotes at most the first 40 bytes of the cell, so a huge one cannot flood
    // it.
    if (cell && !isNumberText(*cell))
        throw EDatabaseError(QString("Vrijednost '%1' stupca %2 u datoteci \"%3\" nije broj.")
                                 .arg(QString::fromUtf8(cell->left(40)), c.name, fileName),
                             "22P02", ErrorCategory::DataSet,
                             QString("The value '%1' of the column %2 in the file %3 is not a number.")
                                 .arg(QString::fromUtf8(cell->left(40)), c.name, fileName));
}

// The binary form: a compact table gram of our own (the exchange is between installations
// of this system): a magic text, the columns, then every row's cells in the server's text
// forms.
constexpr char kBinaryMagic[] = "WelmoTableGram1";
// 1048576 bytes, the size at which saveBinary hands its gathered rows to the stream.
constexpr qsizetype kBinaryPart = 1 << 20;

} // namespace

// Writes the part of the file before the row count: the magic, the number of columns and four
// fields per column, in the order loadBinary reads them. The type goes out as its enumerator's
// number, so renumbering TFieldType would change the meaning of files already saved. pgName is not
// stored; loadBinary derives it from the name.
QByteArray binaryFileHead(const std::vector<ColumnInfo>& columns) {
    QByteArray head;
    QDataStream out(&head, QIODevice::WriteOnly);
    // The stream version is fixed, here and in loadBinary, because it decides how the values are
    // encoded; both sides must name the same one whatever Qt they run with.
    out.setVersion(QDataStream::Qt_6_0);
    // Raw data carries no length prefix, and sizeof counts the closing zero byte too, so 16 bytes
    // go out. The first of them is not '<', which is how LoadFromFile tells this form from XML.
    out.writeRawData(kBinaryMagic, sizeof kBinaryMagic);
    out << quint32(columns.size());
    for (const ColumnInfo& c : columns)
        out << c.name << qint32(c.type) << qint32(c.size) << c.nullable;
    return head;
}

namespace {

// Writes the head, the row count and then the cells, with the rows in the order of their positions
// in the store.
void saveBinary(const TDataSet::Store& s, const QString& fileName) {
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        throw fileWriteError(fileName, f);
    QDataStream out(&f);
    out.setVersion(QDataStream::Qt_6_0);
    const QByteArray head = binaryFileHead(s.columns);
    out.writeRawData(head.constData(), static_cast<int>(head.size()));
    out << quint32(s.count());
    // The cells are laid out as the stream would write them (a null mark, a big-endian length,
    // the bytes), gathered into parts of about a megabyte instead of two writes per cell.
    QByteArray part;
    // The size is checked only after a whole row, so a part can run past the limit by a row; the
    // extra 4096 bytes save a reallocation when rows are short.
    part.reserve(kBinaryPart + 4096);
    const auto flush = [&] {
        out.writeRawData(part.constData(), static_cast<int>(part.size()));
        part.clear();
    };
    for (int p = 0; p < s.count(); ++p) {
        const int rowId = s.rowAt(p);
        for (size_t c = 0; c < s.columns.size(); ++c) {
            int len;
            const char* t = s.text(rowId, static_cast<int>(c), len);
            if (!t) {
                part.append('\0');
                continue;
            }
            const quint32 n = quint32(len);
            // A presence byte of 1, then the length with its highest byte first: 300 is written as
            // 0, 0, 1, 44.
            const char cell[5] = {'\1', char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
            part.append(cell, 5);
            part.append(t, len);
        }
        if (part.size() >= kBinaryPart)
            flush();
    }
    flush();
    // A failed write anywhere above stays in the stream's status, so one check at the end is
    // enough. QSaveFile replaces the target only in commit(), so after a failure a file already
    // there keeps its old content.
    if (out.status() != QDataStream::Ok || !f.commit())
        throw fileWriteError(fileName, f);
}

// Builds a store from a file written by saveBinary, or throws; the caller never gets a partly
// filled one.
std::unique_ptr<TDataSet::Store> loadBinary(QIODevice& f, const QString& fileName) {
    const auto broken = [&] {
        return EDatabaseError(QString("Datoteka \"%1\" nije spremljeni skup podataka.").arg(fileName), {},
                              ErrorCategory::DataSet,
                              QString("The file %1 is not a persisted recordset.").arg(fileName));
    };
    QDataStream in(&f);
    in.setVersion(QDataStream::Qt_6_0);
    char magic[sizeof kBinaryMagic];
    if (in.readRawData(magic, sizeof magic) != sizeof magic || memcmp(magic, kBinaryMagic, sizeof magic) != 0)
        throw broken();
    auto st = std::make_unique<TDataSet::Store>();
    quint32 ncols = 0;
    in >> ncols;
    // Bounds the loop below before a damaged count can make it run for billions of columns.
    if (ncols > 10000)
        throw broken();
    for (quint32 i = 0; i < ncols; ++i) {
        ColumnInfo c;
        qint32 type = 0, size = 0;
        in >> c.name >> type >> size >> c.nullable;
        // The number must be checked before the cast, as the rest of the code switches on the
        // enumerator.
        if (type < ftUnknown || type > ftBlob)
            throw broken();
        c.type = static_cast<TFieldType>(type);
        c.size = size;
        c.pgName = c.name.toLower();
        st->columns.push_back(c);
    }
    quint32 nrows = 0;
    in >> nrows;
    // A read past the end leaves zero or empty values and a status that stays set, so this one
    // check covers the column fields and both counts.
    if (in.status() != QDataStream::Ok)
        throw broken();
    // The rows are parsed from the rest of the file at once: every cell is a presence byte, then
    // (when present) the length (big-endian, 0xFFFFFFFF for an empty text) and the bytes. The
    // cells' texts are laid out in one block that the store keeps, each closed by a zero byte as
    // the server's texts are; a cell takes at least five bytes of the file and one more in the
    // block, so the block never outgrows the file's rest. A cell takes at least its presence byte,
    // which bounds the count of rows by the file's length; rows without columns would take none,
    // so a file that counts rows but has no columns is refused.
    const QByteArray rest = f.readAll();
    const char* p = rest.constData();
    const char* const end = p + rest.size();
    // The product is taken in 64 bits so that it cannot wrap: 5 rows of 3 columns need at least 15
    // bytes. The check comes before reserve(), which would otherwise take its size from an
    // unchecked count.
    if (nrows > 0 && (ncols == 0 || quint64(nrows) * ncols > quint64(rest.size())))
        throw broken();
    // The block gets its full size once, before any cell points into it; resizing it later could
    // move the bytes and leave those cells dangling.
    st->loadedText.resize(rest.size());
    char* out = st->loadedText.data();
    st->owned.reserve(nrows);
    for (quint32 r = 0; r < nrows; ++r) {
        std::vector<Cell> cells(ncols);
        for (quint32 c = 0; c < ncols; ++c) {
            if (p == end)
                throw broken();
            if (*p++ == 0)
                continue;
            if (end - p < 4)
                throw broken();
            // Each byte goes through uchar because char may be signed, and a byte of 200 would
            // otherwise spread its sign over the higher bits. The bytes 0, 0, 1, 44 give 256 + 44
            // = 300.
            const quint32 len = quint32(uchar(p[0])) << 24 | quint32(uchar(p[1])) << 16 |
                                quint32(uchar(p[2])) << 8 | quint32(uchar(p[3]));
            p += 4;
            if (len == 0xFFFFFFFFu) {
                cells[c] = QByteArray();
            } else {
                // The length is compared with what is left before anything is copied, so a false
                // one cannot read past the file or write past the block.
                if (quint64(end - p) < len)
                    throw broken();
                memcpy(out, p, len);
                out[len] = '\0';
                // fromRawData makes no copy: the cell refers to the bytes in loadedText and is
                // valid only as long as that block stays in place.
                cells[c] = QByteArray::fromRawData(out, static_cast<qsizetype>(len));
                out += len + 1;
                p += len;
            }
            checkNumberCell(st->columns[c], cells[c], fileName);
        }
        st->owned.push_back(std::move(cells));
    }
    return st;
}

} // namespace

// Writes the rows in the compact form for pfADTG and as XML for any other format. The XML text is
// built whole in memory before the file is opened.
void TCustomADODataSet::SaveToFile(const QString& fileName, TPersistFormat format) {
    checkActive();
    CheckBrowseMode();
    settleRows();
    const Store& s = store();
    if (format == pfADTG) {
        saveBinary(s, fileName);
        return;
    }
    QString out;
    out += "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'\n"
           "\txmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\n"
           "\txmlns:rs='urn:schemas-microsoft-com:rowset'\n"
           "\txmlns:z='#RowsetSchema'>\n"
           "<s:Schema id='RowsetSchema'>\n"
           "\t<s:ElementType name='row' content='eltOnly'>\n";
    QStringList attrNames;
    for (size_t i = 0; i < s.columns.size(); ++i) {
        const ColumnInfo& c = s.columns[i];
        // A name that XML does not allow is replaced by c and the column's index, and rs:name
        // carries the real one: a column "Unit price" at index 2 is saved as c2.
        const QString attr = isXmlName(c.name) ? c.name : QString("c%1").arg(i);
        attrNames << attr;
        out += QString("\t\t<s:AttributeType name='%1'").arg(escape(attr));
        if (attr != c.name)
            out += QString(" rs:name='%1'").arg(escape(c.name));
        out += QString(" rs:number='%1'").arg(i + 1);
        if (c.nullable)
            out += " rs:nullable='true'";
        out += " rs:writeunknown='true'>\n";
        const XmlType xt = xmlTypeOf(c);
        out += QString("\t\t\t<s:datatype dt:type='%1' %2%3/>\n")
                   .arg(xt.dtType, xt.extra, c.nullable ? QString() : QString(" rs:maybenull='false'"));
        out += "\t\t</s:AttributeType>\n";
    }
    out += "\t\t<s:extends type='rs:rowbase'/>\n\t</s:ElementType>\n</s:Schema>\n<rs:data>\n";
    for (int p = 0; p < s.count(); ++p) {
        const int rowId = s.rowAt(p);
        out += "\t<z:row";
        for (size_t c = 0; c < s.columns.size(); ++c) {
            int len;
            const char* t = s.text(rowId, static_cast<int>(c), len);
            // A null is shown by leaving the attribute out, while an empty text is written as ''.
            // That difference is what lets LoadFromFile tell the two apart.
            if (!t)
                continue;
            // Both values go into one arg() call, which fills the places together; with two
            // chained calls, a %2 inside the first value would be taken for a place to fill.
            out += QString(" %1='%2'").arg(attrNames[c], escape(fileText(s.columns[c], t, len)));
        }
        out += "/>\n";
    }
    out += "</rs:data>\n</xml>\n";
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(out.toUtf8()) < 0 || !f.commit())
        throw fileWriteError(fileName, f);
}

// Replaces the data set's content with a saved file, read-only. The data set is closed first, so
// when the file cannot be read it stays closed. The store is built and checked in full before it
// is put into pendingFile_ and Open() is called.
void TCustomADODataSet::LoadFromFile(const QString& fileName) {
    Close();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw fileOpenError(fileName, f);
    // peek() leaves the byte in place for the reader that follows. An empty file also goes to
    // loadBinary, which refuses it for lack of the magic.
    if (f.peek(1) != "<") {
        pendingFile_ = loadBinary(f, fileName);
        loadedFromFile_ = true;
        SetReadOnly(true);
        Open();
        return;
    }
    if (f.peek(1) != "<") {
        pendingFile_ = loadBinary(f, fileName);
        loadedFromFile_ = true;
        SetReadOnly(true);
        Open();
        return;
    }
    QXmlStreamReader xml(&f);
    auto st = std::make_unique<Store>();
    // Leads from an attribute's name in the file to its column's index, because rows name their
    // values by the attribute and not by rs:name.
    QHash<QString, int> columnOfAttr;
    QString currentAttr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // The name without its prefix, so the elements match whatever prefix the file uses.
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == u"AttributeType") {
            ColumnInfo c;
            currentAttr = a.value("name").toString();
            const QString rsName = a.value("urn:schemas-microsoft-com:rowset", "name").toString();
            c.name = rsName.isEmpty() ? currentAttr : rsName;
            c.pgName = c.name.toLower();
            c.nullable = a.value("urn:schemas-microsoft-com:rowset", "nullable").toString() == "true";
            columnOfAttr.insert(currentAttr, static_cast<int>(st->columns.size()));
            st->columns.push_back(c);
        } else if (name == u"datatype" && !st->columns.empty()) {
            // The datatype element is nested in its AttributeType, so it describes the column
            // added last.
            ColumnInfo& c = st->columns.back();
            const QString dtNs = "uuid:C2F41010-65B3-11d1-A29F-00AA00C14882";
            const QString rsNs = "urn:schemas-microsoft-com:rowset";
            c.type = fieldTypeOfXml(a.value(dtNs, "type").toString(), a.value(rsNs, "dbtype").toString(),
                                    a.value(rsNs, "long").toString() == "true");
            if (c.type == ftString)
                c.size = a.value(dtNs, "maxLength").toInt();
            if (a.value(rsNs, "maybenull").toString() == "false")
                c.nullable = false;
        } else if (name == u"row") {
            // Every cell starts as null and only the attributes present fill one in. The
            // conversion needs the column's type, so the schema has to come before the rows.
            std::vector<Cell> cells(st->columns.size());
            for (const QXmlStreamAttribute& attr : a) {
                const auto it = columnOfAttr.find(attr.name().toString());
                if (it != columnOfAttr.end()) {
                    cells[*it] = cellText(st->columns[*it].type, attr.value().toString());
                    checkNumberCell(st->columns[*it], cells[*it], fileName);
                }
            }
            st->owned.push_back(std::move(cells));
        }
    }
    // A parse error ends the loop just as the end of the file does, so it must be looked for here,
    // before the store is handed over.
    if (xml.hasError())
        throw EDatabaseError(
            QString("The file %1 is not a persisted recordset: %2").arg(fileName, xml.errorString()), {},
            ErrorCategory::DataSet);
    pendingFile_ = std::move(st);
    loadedFromFile_ = true;
    SetReadOnly(true);
    Open();
}

} // namespace ado
