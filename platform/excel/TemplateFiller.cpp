/*
 * Writes given cell values into an Excel template and leaves the result as a separate copy beside
 * it, or in the same file when that is already a filled copy. An .xlsx is edited directly: its zip
 * parts are parsed into XML trees, the cells are changed in memory, and the changed parts go back
 * into the archive in a single save at the end. An .xls is handed to the spreadsheet program
 * instead. Helpers refuse by throwing, and the outermost call turns the exception into a message
 * and removes its working copy. Old formula results are dropped after the cells are written, so
 * that nothing computed from the template's former values survives.
 */
#include "platform/excel/TemplateFiller.h"

#include "platform/excel/Workbook.h"
#include "platform/excel/WorkbookWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace excel {

namespace {

// The message travels as UTF-8 inside the exception, and fillTemplateCopy decodes it the same way.
// Being noreturn, it may end a function or lambda that has to return a value, as the sheet lookup
// in writeTemplateCells does.
[[noreturn]] void odbijPopunu(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

const xmlChar* xs(const char* s) {
    return reinterpret_cast<const xmlChar*>(s);
}

// Compares the local name only, so an element matches whatever namespace prefix the workbook uses.
// A null node gives false.
bool jeElement(const xmlNode* n, const char* name) {
    return n && n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

QString atribut(xmlNode* n, const char* name) {
    // libxml2 returns its own allocated copy, which has to be released with xmlFree once
    // converted. A missing attribute and an empty one both come back as an empty string.
    xmlChar* v = xmlGetProp(n, xs(name));
    if (!v)
        return {};
    const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
    xmlFree(v);
    return s;
}

void postaviAtribut(xmlNode* n, const char* name, const QString& value) {
    // Replaces the attribute when it exists. The UTF-8 bytes are a temporary that lives until the
    // call ends, which is enough because libxml2 copies the value.
    xmlSetProp(n, xs(name), xs(value.toUtf8().constData()));
}

// Looks at direct children only. A null parent gives null, so lookups can be chained, such as
// workbook, sheets, sheet, with one check at the end.
xmlNode* prviElement(xmlNode* n, const char* name) {
    for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
        if (jeElement(c, name))
            return c;
    return nullptr;
}

// The relationship attribute r:id of a sheet entry, whatever its prefix.
QString idVeze(xmlNode* sheet) {
    // The namespace test is what tells r:id from an unqualified attribute that is also named id.
    // No match gives an empty string, which later leaves the sheet without a part.
    for (xmlAttr* a = sheet->properties; a; a = a->next)
        if (std::strcmp(reinterpret_cast<const char*>(a->name), "id") == 0 && a->ns) {
            xmlChar* v = xmlNodeGetContent(a->children);
            const QString s = QString::fromUtf8(reinterpret_cast<const char*>(v));
            xmlFree(v);
            return s;
        }
    return {};
}

// Owns one parsed document. Node pointers taken from it are valid only while it lives, and copying
// is barred because two owners would free the same tree twice.
struct XmlDio {
    xmlDocPtr doc = nullptr;
    XmlDio() = default;
    XmlDio(const XmlDio&) = delete;
    XmlDio& operator=(const XmlDio&) = delete;
    ~XmlDio() {
        if (doc)
            xmlFreeDoc(doc);
    }
    xmlNode* root() const { return doc ? xmlDocGetRootElement(doc) : nullptr; }
};

// The workbook as an open zip archive. Replaced parts are only queued until save; destroyed before
// that, it discards them and the file on disk stays as it was.
class Paket {
public:
    explicit Paket(const QString& path) : path_(path) {
        int err = 0;
        zip_ = zip_open(QFile::encodeName(path).constData(), 0, &err);
        if (!zip_)
            odbijPopunu(QStringLiteral("Datoteka %1 nije Excel radna knjiga (.xlsx).")
                            .arg(QDir::toNativeSeparators(path)));
    }
    ~Paket() {
        if (zip_)
            zip_discard(zip_);
    }
    Paket(const Paket&) = delete;
    Paket& operator=(const Paket&) = delete;

    // The part parsed; fails when the workbook has no such part.
    std::unique_ptr<XmlDio> read(const QString& part) {
        const QByteArray name = part.toUtf8();
        zip_file_t* f = zip_fopen(zip_, name.constData(), 0);
        if (!f)
            odbijPopunu(QStringLiteral("Datoteka %1 nije Excel radna knjiga (.xlsx): nema dijela %2.")
                            .arg(QDir::toNativeSeparators(path_), part));
        QByteArray data;
        char buf[65536];
        zip_int64_t n = 0;
        // The loop ends on 0 at the end of the part or on a negative count when reading fails.
        // That last value is kept and tested together with the parse result below.
        while ((n = zip_fread(f, buf, sizeof buf)) > 0)
            data.append(buf, static_cast<qsizetype>(n));
        zip_fclose(f);
        auto d = std::make_unique<XmlDio>();
        // NONET keeps the parser from fetching anything over the network, and HUGE lifts its
        // built-in size limits, which a large sheet could exceed.
        d->doc = xmlReadMemory(data.constData(), static_cast<int>(data.size()), nullptr, nullptr,
                               XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
        if (n < 0 || !d->root())
            odbijPopunu(QStringLiteral("Datoteka %1 nije ispravna Excel radna knjiga: dio %2 nije čitljiv.")
                            .arg(QDir::toNativeSeparators(path_), part));
        return d;
    }

    void replace(const QString& part, const XmlDio& d) {
        xmlChar* out = nullptr;
        int size = 0;
        xmlDocDumpMemoryEnc(d.doc, &out, &size, "UTF-8");
        // The archive frees this buffer with free, as the last argument of zip_source_buffer asks,
        // so the bytes are moved out of libxml2's memory into a malloc block. They must outlive
        // this method, because libzip reads them only when the archive is closed.
        void* data = std::malloc(static_cast<size_t>(size));
        std::memcpy(data, out, static_cast<size_t>(size));
        xmlFree(out);
        zip_source_t* src = zip_source_buffer(zip_, data, static_cast<zip_uint64_t>(size), 1);
        const zip_int64_t index = zip_name_locate(zip_, part.toUtf8().constData(), 0);
        // A successful replacement hands the source to the archive. After a failed one it still
        // belongs to this code, hence the release before refusing.
        if (!src || index < 0 || zip_file_replace(zip_, static_cast<zip_uint64_t>(index), src, 0) < 0) {
            if (src)
                zip_source_free(src);
            odbijPopunu(
                QStringLiteral("Radnu knjigu %1 nije moguće spremiti.").arg(QDir::toNativeSeparators(path_)));
        }
    }

    void save() {
        // A failed close leaves the archive open, so its error text can still be read and the
        // destructor discards it. A successful close frees it, and the pointer is cleared so that
        // the destructor does not touch it again.
        if (zip_close(zip_) < 0)
            odbijPopunu(QStringLiteral("Radnu knjigu %1 nije moguće spremiti: %2")
                            .arg(QDir::toNativeSeparators(path_), QString::fromUtf8(zip_strerror(zip_))));
        zip_ = nullptr;
    }

private:
    QString path_;
    zip_t* zip_ = nullptr;
};

// A cell's column and row from its reference ("C27"), both from 0.
bool pozicijaCelije(const QString& ref, int& row, int& column) {
    return parseCellAddress(ref, row, column);
}

QString slovaStupca(int column) {
    QString s;
    // Letters count from 1 with no zero digit, hence the shift by one at each step. Column 27
    // starts as c = 28: 27 % 26 = 1 gives B, then c = 27 / 26 = 1 gives A, so the result is AB.
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

// A number typed the way the program writes amounts, as the sheet XML holds it; empty when the
// text is no number.
QString brojZaList(const QString& text) {
    // One separator at most is accepted, comma or point, and it is read as the decimal one:
    // "1234,50" becomes "1234.50". "1.234,50" does not match, so the cell gets it as text.
    static const QRegularExpression broj(QStringLiteral("^-?\\d+([.,]\\d+)?$"));
    const QString t = text.trimmed();
    if (!broj.match(t).hasMatch())
        return {};
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.'));
}

// Removes the child elements of a cell, its formula included, but leaves its attributes, so the
// style stays. The next sibling is taken first because the node is freed.
void ukloniSadrzaj(xmlNode* c) {
    for (xmlNode* k = c->children; k;) {
        xmlNode* next = k->next;
        if (k->type == XML_ELEMENT_NODE) {
            xmlUnlinkNode(k);
            xmlFreeNode(k);
        }
        k = next;
    }
}

xmlNode* noviElement(xmlNode* parent, const char* name) {
    // Takes the parent's namespace so that the new element is written with the same prefix as its
    // neighbours. It is not linked in yet; the caller puts it in its place.
    return xmlNewNode(parent->ns, xs(name));
}

// The row element of a sheet's data, made in its place when the sheet has none.
xmlNode* elementReda(xmlNode* sheetData, int row) {
    // The file numbers rows from 1 and keeps them ascending. With rows 1, 2 and 5 present, a
    // request for index 2 looks for 3, stops at 5 and inserts before it. A row with no number
    // reads as 0 and is passed over.
    const int r = row + 1;
    for (xmlNode* n = sheetData->children; n; n = n->next) {
        if (!jeElement(n, "row"))
            continue;
        const int nr = atribut(n, "r").toInt();
        if (nr == r)
            return n;
        if (nr > r) {
            xmlNode* novi = noviElement(sheetData, "row");
            postaviAtribut(novi, "r", QString::number(r));
            return xmlAddPrevSibling(n, novi);
        }
    }
    xmlNode* novi = noviElement(sheetData, "row");
    postaviAtribut(novi, "r", QString::number(r));
    return xmlAddChild(sheetData, novi);
}

// Finds or makes the cell in the same way, keeping the cells of a row ordered by column. Only the
// column of an existing reference is compared, since the row element has already been chosen; a
// cell with an unreadable reference is skipped.
xmlNode* elementCelije(xmlNode* rowElement, int row, int column) {
    const QString ref = slovaStupca(column) + QString::number(row + 1);
    for (xmlNode* n = rowElement->children; n; n = n->next) {
        if (!jeElement(n, "c"))
            continue;
        int r = 0, c = 0;
        if (!pozicijaCelije(atribut(n, "r"), r, c))
            continue;
        if (c == column)
            return n;
        if (c > column) {
            xmlNode* novi = noviElement(rowElement, "c");
            postaviAtribut(novi, "r", ref);
            return xmlAddPrevSibling(n, novi);
        }
    }
    xmlNode* novi = noviElement(rowElement, "c");
    postaviAtribut(novi, "r", ref);
    return xmlAddChild(rowElement, novi);
}

void upisiCeliju(xmlNode* sheetData, const TemplateCell& cell) {
    int row = 0, column = 0;
    if (!pozicijaCelije(cell.address, row, column))
        odbijPopunu(QStringLiteral("Adresa ćelije %1 nije ispravna.").arg(cell.address));
    xmlNode* c = elementCelije(elementReda(sheetData, row), row, column);
    ukloniSadrzaj(c);
    // The old type would misread the new value: with t="s" a number would be taken as an index
    // into the shared strings. The other two refer to metadata of the contents just removed.
    for (const char* a : {"t", "cm", "vm"})
        xmlUnsetProp(c, xs(a));
    const QString text = cell.text.trimmed();
    // A blank text clears the cell: the element and its style remain, without a value.
    if (text.isEmpty())
        return;
    // A cell marked as a number whose text is no plain number falls through and is written as
    // text, not refused.
    const QString broj = cell.number ? brojZaList(text) : QString();
    if (!broj.isEmpty()) {
        // Without a type attribute the value is read as a number.
        xmlNewTextChild(c, c->ns, xs("v"), xs(broj.toUtf8().constData()));
        return;
    }
    // An inline string keeps the text in the sheet itself, so the workbook's shared string table
    // need not be changed.
    postaviAtribut(c, "t", QStringLiteral("inlineStr"));
    xmlNode* inl = xmlNewChild(c, c->ns, xs("is"), nullptr);
    // xmlNewTextChild escapes characters such as & and <, which xmlNewChild would expect to be
    // escaped already.
    xmlNewTextChild(inl, c->ns, xs("t"), xs(text.toUtf8().constData()));
}

// The elements of a workbook that follow its calculation properties, in their order.
const char* const kPoslijeCalcPr[] = {"oleSize",        "customWorkbookViews", "pivotCaches",
                                      "smartTagPr",     "smartTagTypes",       "webPublishing",
                                      "fileRecoveryPr", "webPublishObjects",   "extLst"};

// The workbook recalculates its formulas when it is opened: the values they hold were worked
// out before the cells were written.
void preracunajPriOtvaranju(xmlNode* workbook) {
    xmlNode* calc = prviElement(workbook, "calcPr");
    if (!calc) {
        calc = noviElement(workbook, "calcPr");
        xmlNode* poslije = nullptr;
        // The schema fixes the order of the workbook's children, so the new element goes before
        // the first one that must follow it, or at the end when there is none.
        for (xmlNode* n = workbook->children; n && !poslije; n = n->next)
            for (const char* ime : kPoslijeCalcPr)
                if (jeElement(n, ime)) {
                    poslije = n;
                    break;
                }
        if (poslije)
            xmlAddPrevSibling(poslije, calc);
        else
            xmlAddChild(workbook, calc);
    }
    // An existing calcPr keeps its other settings; only this attribute is set.
    postaviAtribut(calc, "fullCalcOnLoad", QStringLiteral("1"));
}

// The results the formulas of a sheet held were worked out before the cells were written: they
// are taken away, so that the spreadsheet program works every formula out when it opens the copy.
void ukloniStareRezultate(xmlNode* sheetData) {
    // A null sheetData is accepted and does nothing, which covers parts that hold no cells.
    for (xmlNode* r = sheetData ? sheetData->children : nullptr; r; r = r->next)
        for (xmlNode* c = jeElement(r, "row") ? r->children : nullptr; c; c = c->next) {
            // Cells without a formula keep their values. That includes the ones just written,
            // because writing a cell removes its formula.
            if (!jeElement(c, "c") || !prviElement(c, "f"))
                continue;
            if (xmlNode* v = prviElement(c, "v")) {
                xmlUnlinkNode(v);
                xmlFreeNode(v);
            }
            // The type described the removed result, for example a text or an error, and must not
            // outlive it.
            xmlUnsetProp(c, xs("t"));
        }
}

// An Excel 97-2003 workbook (.xls) is written by the spreadsheet program, which keeps its formulas
// and styles, works the formulas out and saves it as .xls again (it opens on the sheet the template
// opened on); a file that is no such workbook is refused before the program is started.
void upisiXls(const QString& path, const std::vector<TemplateCell>& cells) {
    try {
        // Opened only as a check; the result is not used.
        Workbook::open(path);
    } catch (const std::exception&) {
        odbijPopunu(QStringLiteral("Datoteka %1 nije Excel radna knjiga (.xls).")
                        .arg(QDir::toNativeSeparators(path)));
    }
    // The whole list is converted before the spreadsheet program is called, so a bad address is
    // refused while the file is still untouched.
    std::vector<SheetCellValue> vrijednosti;
    vrijednosti.reserve(cells.size());
    for (const TemplateCell& c : cells) {
        int row = 0, column = 0;
        if (!pozicijaCelije(c.address, row, column))
            odbijPopunu(QStringLiteral("Adresa ćelije %1 nije ispravna.").arg(c.address));
        const QString text = c.text.trimmed();
        const QString broj = c.number ? brojZaList(text) : QString();
        // Text and number go together: "12,5" marked as a number is passed with 12.5, while a text
        // that is no plain number is passed with no numeric value.
        vrijednosti.push_back({c.sheet, slovaStupca(column) + QString::number(row + 1), text,
                               broj.isEmpty() ? std::nullopt : std::optional<double>(broj.toDouble())});
    }
    try {
        writeSheetCells(path, vrijednosti);
    } catch (const ESpreadsheetMissing&) {
        odbijPopunu(
            QStringLiteral("Za upis u .xls radnu knjigu potreban je LibreOffice, a na ovom računalu "
                           "nije pronađen. Spremite predložak kao .xlsx ili instalirajte LibreOffice."));
    }
}

} // namespace

QString filledCopyName(const QString& chosen) {
    const QFileInfo f(chosen);
    // A name that already carries the mark is returned unchanged, so filling a filled copy does
    // not add a second one. fillTemplateCopy then sees equal paths and works in place.
    if (f.fileName().contains(QLatin1String("_ispunjeni")))
        return chosen;
    const QString sufiks = f.suffix().isEmpty() ? QStringLiteral("xlsx") : f.suffix();
    // completeBaseName drops only the last extension: "Ugovor.v2.xls" gives
    // "Ugovor.v2_ispunjeni.xls".
    return f.dir().filePath(f.completeBaseName() + QStringLiteral("_ispunjeni.") + sufiks);
}

// Throws when anything is refused. For .xlsx the file changes only in the final save, so an
// earlier refusal leaves it intact. The sheet to open on applies to .xlsx alone; the .xls branch
// does not use it.
void writeTemplateCells(const QString& path, const std::vector<TemplateCell>& cells,
                        const QString& activeSheet) {
    if (QFileInfo(path).suffix().compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0) {
        upisiXls(path, cells);
        return;
    }
    Paket p(path);
    std::unique_ptr<XmlDio> wb = p.read(QStringLiteral("xl/workbook.xml"));
    std::unique_ptr<XmlDio> rels = p.read(QStringLiteral("xl/_rels/workbook.xml.rels"));
    QHash<QString, QString> targets;
    for (xmlNode* r = rels->root()->children; r; r = r->next)
        if (jeElement(r, "Relationship")) {
            QString t = atribut(r, "Target");
            // Targets are relative to the xl folder or absolute from the package root, while zip
            // entries have no leading slash. Both "worksheets/sheet1.xml" and
            // "/xl/worksheets/sheet1.xml" become "xl/worksheets/sheet1.xml".
            t = t.startsWith('/') ? t.mid(1) : QStringLiteral("xl/") + t;
            targets.insert(atribut(r, "Id"), t);
        }
    struct List {
        QString name, part;
        int index = 0;
    };
    std::vector<List> listovi;
    int indeks = 0;
    // The index counts every sheet entry, even one whose part was not found, because activeTab
    // below is a position in this same list.
    for (xmlNode* s = prviElement(prviElement(wb->root(), "sheets"), "sheet"); s; s = s->next)
        if (jeElement(s, "sheet"))
            listovi.push_back({atribut(s, "name"), targets.value(idVeze(s)), indeks++});
    // Sheet names are matched without regard to case. The returned reference stays valid because
    // the list is complete before the first lookup.
    const auto nadji = [&](const QString& ime) -> const List& {
        for (const List& l : listovi)
            if (l.name.compare(ime, Qt::CaseInsensitive) == 0 && !l.part.isEmpty())
                return l;
        odbijPopunu(
            QStringLiteral("Radna knjiga %1 nema list \"%2\".").arg(QDir::toNativeSeparators(path), ime));
    };
    // Each sheet read once, its cells written in the order given.
    std::map<QString, std::unique_ptr<XmlDio>> dijelovi;
    // Later calls must get the same tree, since a second read from the archive would lose the
    // cells already written. The trees are held by pointer, so references to them survive as the
    // map grows.
    const auto dio = [&](const QString& part) -> XmlDio& {
        auto it = dijelovi.find(part);
        if (it == dijelovi.end())
            it = dijelovi.emplace(part, p.read(part)).first;
        return *it->second;
    };
    for (const TemplateCell& c : cells) {
        XmlDio& d = dio(nadji(c.sheet).part);
        xmlNode* data = prviElement(d.root(), "sheetData");
        if (!data)
            odbijPopunu(QStringLiteral("List \"%1\" radne knjige %2 nije ispravan.")
                            .arg(c.sheet, QDir::toNativeSeparators(path)));
        // When two entries name the same cell, the later one wins, because each write clears the
        // cell first.
        upisiCeliju(data, c);
    }
    if (!activeSheet.isEmpty()) {
        const List& aktivni = nadji(activeSheet);
        // The mark is taken off the other sheets too: with several sheets selected Excel treats
        // them as a group, and typing in one would change them all. A sheet without a view element
        // is left alone.
        for (const List& l : listovi) {
            if (l.part.isEmpty())
                continue;
            xmlNode* pogled = prviElement(prviElement(dio(l.part).root(), "sheetViews"), "sheetView");
            if (!pogled)
                continue;
            if (l.part == aktivni.part)
                postaviAtribut(pogled, "tabSelected", QStringLiteral("1"));
            else
                xmlUnsetProp(pogled, xs("tabSelected"));
        }
        if (xmlNode* v = prviElement(prviElement(wb->root(), "bookViews"), "workbookView"))
            postaviAtribut(v, "activeTab", QString::number(aktivni.index));
    }
    // Goes through the sheets with a part, not only the written ones, because a formula on one
    // sheet may depend on a cell of another. This also loads the parts not read so far, so they
    // are among those put back below.
    for (const List& l : listovi)
        if (!l.part.isEmpty())
            ukloniStareRezultate(prviElement(dio(l.part).root(), "sheetData"));
    preracunajPriOtvaranju(wb->root());
    p.replace(QStringLiteral("xl/workbook.xml"), *wb);
    for (const auto& [part, d] : dijelovi)
        p.replace(part, *d);
    p.save();
}

namespace {

// The hidden working copies of a filled copy: ".<name>.<32 hex digits>.<extension>" beside it.
void ukloniZaostaleRadneKopije(const QString& kopija) {
    const QFileInfo k(kopija);
    // The name and extension are escaped because they may hold characters with a meaning in a
    // pattern, such as brackets. Only working copies of this very file match; those of other
    // copies in the folder stay.
    const QRegularExpression radnoIme(
        QStringLiteral("^\\.%1\\.[0-9a-f]{32}\\.%2$")
            .arg(QRegularExpression::escape(k.completeBaseName()), QRegularExpression::escape(k.suffix())));
    const QDir mapa = k.dir();
    // Names starting with a dot count as hidden on Unix, and entryList leaves them out unless
    // asked for them.
    for (const QString& ime : mapa.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (radnoIme.match(ime).hasMatch())
            QFile::remove(mapa.filePath(ime));
}

} // namespace

// Reports through the outcome. A blank path, a missing folder or a missing file gives only a
// message; the failed flag is set when copying or writing went wrong, and the written flag only
// after the copy is in place.
FillOutcome fillTemplateCopy(const QString& chosen, const std::vector<TemplateCell>& cells,
                             const QString& activeSheet) {
    FillOutcome ishod;
    if (chosen.trimmed().isEmpty()) {
        ishod.message = QStringLiteral("Upišite putanju i naziv XLS datoteke.");
        return ishod;
    }
    const QString kopija = filledCopyName(chosen);
    const QString mapa = QFileInfo(kopija).absolutePath();
    if (!QDir(mapa).exists()) {
        ishod.message = QStringLiteral("\r\n- Nije pronađena putanja: ") + QDir::toNativeSeparators(mapa);
        return ishod;
    }
    // A fresh copy of the template each time, filled under a working name beside it and put in
    // place only once it is written, so that a refused fill leaves neither a blank copy nor a
    // half-written one, and an older copy stays as it was; without the template an older copy is
    // filled in place (a refusal leaves it as it was).
    // A working copy left by a fill the program did not live to finish goes first.
    ukloniZaostaleRadneKopije(kopija);
    QString radna = kopija;
    // Equal paths mean the chosen file is itself a filled copy, which is then filled in place.
    if (kopija != chosen && QFile::exists(chosen)) {
        const QFileInfo k(kopija);
        // Id128 gives 32 hex digits without braces or dashes, the form the clean-up looks for. The
        // extension stays last because writeTemplateCells chooses between .xls and .xlsx by it.
        radna = k.dir().filePath(
            QStringLiteral(".%1.%2.%3")
                .arg(k.completeBaseName(), QUuid::createUuid().toString(QUuid::Id128), k.suffix()));
        if (!QFile::copy(chosen, radna)) {
            // A copy that broke off may have left a partial file behind.
            QFile::remove(radna);
            ishod.message =
                QStringLiteral("Upis podataka u XLS datoteku nije uspio:\r\nPredložak %1 nije moguće "
                               "kopirati u %2.")
                    .arg(QDir::toNativeSeparators(chosen), QDir::toNativeSeparators(kopija));
            ishod.failed = true;
            return ishod;
        }
        // The copy takes over the template's permissions, so one made from a read-only template
        // could not be written without this.
        QFile::setPermissions(radna, QFile::permissions(radna) | QFileDevice::WriteOwner);
    }
    // Reached without a file when there is neither a template to copy nor an older filled copy.
    if (!QFile::exists(radna)) {
        ishod.message = QStringLiteral("\r\n- Nije pronađena XLS datoteka.");
        return ishod;
    }
    try {
        writeTemplateCells(radna, cells, activeSheet);
        // The filled copy takes the older copy's place in one step: a failed replacement leaves
        // the older copy as it was.
        if (radna != kopija) {
            std::error_code greska;
            // Both names are in one folder, so this is a plain rename that replaces an existing
            // file. The error_code form lets a failure be reported with the message below instead
            // of the library's own.
            std::filesystem::rename(std::filesystem::path(radna.toStdWString()),
                                    std::filesystem::path(kopija.toStdWString()), greska);
            if (greska)
                odbijPopunu(QStringLiteral("Datoteku %1 nije moguće spremiti.")
                                .arg(QDir::toNativeSeparators(kopija)));
        }
    } catch (const std::exception& e) {
        // Only the working copy may be removed; when filling in place this path is the user's own
        // file.
        if (radna != kopija)
            QFile::remove(radna);
        // The error may name the working file, which the user never chose, so its path is replaced
        // by that of the copy.
        ishod.message = QStringLiteral("Upis podataka u XLS datoteku nije uspio:\r\n") +
                        QString::fromUtf8(e.what()).replace(QDir::toNativeSeparators(radna),
                                                            QDir::toNativeSeparators(kopija));
        ishod.failed = true;
        return ishod;
    }
    ishod.written = true;
    ishod.file = kopija;
    ishod.message = QStringLiteral("Podaci su spremljeni na mjestu: ") + QDir::toNativeSeparators(kopija);
    return ishod;
}

} // namespace excel
