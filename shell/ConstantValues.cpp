/*
 * Fills a new database with its initial data from an ini file whose sections are named after
 * tables. UcitajDatotekuKonstanti reads the file into one shared store, ProcitajTekstIzIni hands
 * out a section's "insert" or "update" text, and the import functions turn that text into SQL.
 * InicijalizacijaPodataka drives the whole run in a fixed order, because a reference to another
 * table is looked up while the row is being built and gives NULL if the row it names is not there
 * yet. References that cannot be met in that order are set afterwards, either by the deferred
 * updates of UveziTablicuIzIni or by the "update" texts. Tables that already hold rows are
 * normally left alone, and settings fill just the columns that are still null.
 */
#include "shell/ConstantValues.h"

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/CommonMessage.h"
#include "shell/CommonSql.h"
#include "shell/KlasifikacijaKPD.h"
#include "shell/ProgramskiZapisnik.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>
#include <optional>
#include <stdexcept>
#include <utility>

namespace shell {

namespace {

// The parsed file. Section and key names are stored in lower case, so lookups must lower theirs
// too; the values keep their case.
struct ConstantsFile {
    bool loaded = false;
    QHash<QString, QHash<QString, QString>> sections; // lower-case section -> lower-case key -> line
};

// The one store shared by the reader and by ProcitajTekstIzIni; loading another file replaces its
// content for every later lookup.
ConstantsFile& constantsFile() {
    static ConstantsFile f;
    return f;
}

QString constantsDefaultPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/constantvalues.ini");
}

// Table and column names go into the SQL text unquoted, so they are held to letters, digits and
// underscores, with no digit in front.
bool constantsIsIdentifier(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

// Throws instead of skipping: a malformed table name ends the import, while an unknown column
// costs just its row.
QString constantsIdentifier(const QString& s) {
    const QString t = s.trimmed();
    if (!constantsIsIdentifier(t))
        throw std::runtime_error(
            QStringLiteral("Neispravan naziv u constantvalues.ini: %1").arg(t).toStdString());
    return t;
}

// A quoted value without its enclosing quotes, inner doubled quotes made single.
QString constantsDequote(const QString& v) {
    // The outer quotes go first, so that a doubled quote at the edge of the value is not mistaken
    // for one of them: "a ""b""" gives a "b".
    QString t = v.trimmed();
    if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
        t = t.mid(1, t.size() - 2);
    return t.replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

// Splits at separator + one more character, outside quotes.
QStringList constantsSplit(QString tekst, const QString& separator) {
    QStringList out;
    while (!tekst.isEmpty()) {
        // The position is 1-based, so p - 1 characters lie before the separator. One more
        // character is dropped after it, the blank in A:"1", B:"2"; without that blank the first
        // letter of the next name would be lost. A separator at the very end leaves no empty last
        // piece.
        const int p = PozicijaIzvanNavodnika(separator, tekst);
        if (p == 0) {
            out.append(tekst);
            break;
        }
        out.append(tekst.left(p - 1));
        tekst = tekst.mid(p - 1 + separator.size() + 1);
    }
    return out;
}

// Names the row whose ID is wanted. The table and key are checked identifiers and can go into SQL
// as they are; the value is free text and has to pass through QuotedStr.
struct ConstantsReference {
    QString table;
    QString key;
    QString value;
};

// Table.KeyColumn:"value"
ConstantsReference constantsParseReference(const QString& text) {
    // The dot is an index from 0, the colon a position from 1. In Konta.Sifra:"1.2" they are 5 and
    // 12, which gives Konta, the 5 characters of Sifra, and 1.2 after the quotes are removed. The
    // last test refuses a text whose first dot comes after the colon, that is, inside the value.
    const int dot = static_cast<int>(text.indexOf('.'));
    const int colon = PozicijaIzvanNavodnika(QStringLiteral(":"), text);
    if (dot < 0 || colon == 0 || colon - 1 < dot)
        throw std::runtime_error(
            QStringLiteral("Neispravna referenca u constantvalues.ini: %1").arg(text).toStdString());
    return {constantsIdentifier(text.left(dot)), constantsIdentifier(text.mid(dot + 1, colon - 1 - dot - 1)),
            constantsDequote(text.mid(colon))};
}

// What the import needs to know of a column: its data type, whether the database generates its
// value, and whether it is of the domain kwbit, which takes True and False as 1 and 0.
struct ConstantsColumn {
    QString type;
    bool readOnly = false;
    bool flag = false;
};

// The table's columns by lower-case name.
QHash<QString, ConstantsColumn> constantsColumns(ado::TADOConnection& conn, const QString& tablica) {
    // ExecuteScalar returns a single value, so all columns are packed into one text, such as
    // "naziv:text:0:", and taken apart below. The domain needs COALESCE because joining a null
    // would make the whole entry null. An unknown table gives an empty map, and every row with a
    // field is then skipped.
    const QString info =
        conn.ExecuteScalar(
                QStringLiteral("SELECT string_agg(lower(column_name) || ':' || data_type || ':' || "
                               "CASE WHEN is_generated = 'ALWAYS' OR identity_generation = 'ALWAYS' THEN 1 "
                               "ELSE 0 END || "
                               "':' || COALESCE(domain_name, ''), ',') FROM information_schema.columns "
                               "WHERE table_schema = current_schema() AND table_name = lower(%1)")
                    .arg(QuotedStr(tablica)))
            .toString();
    QHash<QString, ConstantsColumn> cols;
    for (const QString& c : info.split(',', Qt::SkipEmptyParts)) {
        const QStringList p = c.split(':');
        // Four parts are expected even without a domain, since split keeps the empty last part.
        if (p.size() == 4)
            cols.insert(p[0], {p[1], p[2] == u"1", p[3] == u"kwbit"});
    }
    return cols;
}

// The literal of a quoted value for a column, or nullopt when it does not convert.
std::optional<QString> constantsLiteral(const ConstantsColumn& col, const QString& value) {
    static const QStringList numeric = {"numeric", "double precision", "real", "money"};
    if (numeric.contains(col.type)) {
        // The file writes a decimal point, while TryStrToFloat reads with the user's settings.
        // With a comma as decimal separator 12.50 is tested as 12,50 and written as '12.50'. The
        // literal stays quoted and the database converts it to the column's type.
        QString t = value;
        t.replace('.', ',');
        long double v = 0;
        if (!rtl::TryStrToFloat(t, v))
            return std::nullopt;
        return QuotedStr(t.trimmed().replace(rtl::userFormatSettings().DecimalSeparator, '.'));
    }
    // Any other text in such a column goes on as a quoted literal, for the database to accept or
    // refuse.
    if (col.flag && value.compare(u"True", Qt::CaseInsensitive) == 0)
        return QStringLiteral("1");
    if (col.flag && value.compare(u"False", Qt::CaseInsensitive) == 0)
        return QStringLiteral("0");
    return QuotedStr(value);
}

// Indexed by the vrsta argument of ProcitajTekstIzIni: 0 reads "insert", 1 reads "update".
const char* const constantsKeys[] = {"insert", "update"};

QString constantsJoin(std::initializer_list<const char*> lines) {
    QStringList l;
    for (const char* s : lines)
        l.append(QString::fromUtf8(s));
    // Line breaks stand between the lines and not after the last one; the item template below adds
    // its own closing break for that reason.
    return l.join(QStringLiteral("\r\n"));
}

// The general-settings row offered before its section.
struct ConstantsGeneralSettings {
    // Both are plain text. The column name goes into SQL unchecked, so it must be a literal of
    // this code; the value is quoted where it is used.
    QString column;
    QString value;
};

// Serves both the general settings and the printers. The second use picks its templates by the
// prefix POSRacun, so a new template for printers needs that prefix and a column of the same name
// in both tables.
QList<ConstantsGeneralSettings> constantsBuiltInSettings() {
    const QString zaglavlje = QString::fromUtf8(
        "<table style='width:100%;border-collapse:collapse'>"
        "<tr>"
        "<td style='border-bottom:1px solid #c0c0c0;font-weight:bold;font-size:4mm'># I Naziv #</td>"
        "<td style='border-bottom:1px solid #c0c0c0;font-weight:bold;text-align:right'># RO Naziv #</td>"
        "</tr><tr>"
        "<td style='border-bottom:1px solid #c0c0c0;vertical-align:top'><b># I Vrsta #</b><br># I Param "
        "#</td>"
        "<td style='border-bottom:1px solid #c0c0c0;text-align:right'># RO Adresa #<br>"
        "OIB: # RO OIB #, MB: # RO MB #<br>Žiro-račun: # RO Račun #<br>E-mail: # RO Mail #<br>"
        "Tel.: # RO Tel #, Fax: # RO Fax #</td>"
        "</tr></table>");
    const QString racunZaglavlje = constantsJoin(
        {"Datum: #Datum# u #Vrijeme#", "#Kupac#", "#VrstaRacuna#", "#NazivRacuna#: #Broj#", "#LadicaStar#",
         "Naziv robe / usluge           PDV posto ", "JM     Količina  x  Cijena  =  Iznos(Kn)",
         "----------------------------------------"});
    const QString racunStavke = constantsJoin({"#Roba#[30] #PDVPosto# %",
                                               "#Mjera# #IzlaznaKolicina# x #IzlaznaCijena# = #IzlazniIznos#",
                                               "#POPUST#", "#POVRATNA_NAKNADA#"}) +
                                QStringLiteral("\r\n");
    // The seller's name, address and OIB belong to the customer's receipt: the paper is cut only
    // after them, fed past the cutter first (the cut commands do not feed).
    const QString racunPodnozje = constantsJoin({"========================================",
                                                 "#B##DW#UKUPNO(Kn):#ukIzlazniIznos##/DW##/B#",
                                                 "",
                                                 "Gotovina: #ukPlaGotovina# Kartice: #ukPlaKartice#",
                                                 "Uplata:   #ukPlaUplata# Vratiti: #ukPlaVratiti#",
                                                 "",
                                                 "#PDV_rekapitulacija#",
                                                 "#KeksPay#",
                                                 "Hvala na povjerenju i dođite nam opet !",
                                                 "",
                                                 "",
                                                 "#DW##B##RO_Naziv#[20]#/B##/DW#",
                                                 "#RO_Naziv1#[40]",
                                                 "#RO_Naziv2#[40]",
                                                 "#RO_Adresa#[20], #RO_Mjesto#[15]",
                                                 "OIB: #RO_OIB#, Telefon: #RO_Telefon#",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "#RezacStar#"});
    // No outgoing mail server is shipped: every company names its own, and a server filled in
    // here would receive the mail (and the login) of every installation that never changed it.
    return {{QStringLiteral("IzvjestajZaglavlje"), zaglavlje},
            {QStringLiteral("POSRacunZaglavlje"), racunZaglavlje},
            {QStringLiteral("POSRacunStavke"), racunStavke},
            {QStringLiteral("POSRacunPodnozje"), racunPodnozje}};
}

// Stores the built-in general settings: as the row of an empty table, else into the empty
// columns of the existing row (the schema creates that row for its version).
void constantsStoreGeneralSettings(ado::TADOConnection& conn) {
    const QList<ConstantsGeneralSettings> s = constantsBuiltInSettings();
    // Both forms of the statement are built in one pass, because the count that chooses between
    // them is read later, inside the try.
    QStringList cols, vals, sets;
    for (const auto& c : s) {
        cols.append(c.column);
        vals.append(QuotedStr(c.value));
        // Name and value are passed in one call of arg, so a "%1" inside a template would not be
        // taken for a place to fill. COALESCE keeps what the column has: an empty text counts as a
        // value, and just null is replaced.
        sets.append(QStringLiteral("%1 = COALESCE(%1, %2)").arg(c.column, QuotedStr(c.value)));
    }
    try {
        if (conn.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM PostavkeOpce")).toLongLong() == 0)
            conn.Execute(QStringLiteral("INSERT INTO PostavkeOpce (%1) VALUES (%2)")
                             .arg(cols.join(", "), vals.join(", ")));
        else
            conn.Execute(QStringLiteral("UPDATE PostavkeOpce SET %1").arg(sets.join(", ")));
    } catch (const ado::EDatabaseError&) {
        // as a refused row: the section of the file applies instead
    }
}

// The shipped receipt printers get the built-in receipt templates (header, items, footer): the
// receipt is formed from its printer's row alone, so a printer without them prints an empty
// receipt.
void constantsStorePrinterTemplates(ado::TADOConnection& conn) {
    // The update has no condition and reaches every printer. The caller therefore runs it just
    // when the table was empty before the import, so printers set up by the user keep their
    // columns as they are.
    QStringList sets;
    for (const auto& c : constantsBuiltInSettings())
        if (c.column.startsWith(QStringLiteral("POSRacun")))
            sets.append(QStringLiteral("%1 = COALESCE(%1, %2)").arg(c.column, QuotedStr(c.value)));
    conn.Execute(QStringLiteral("UPDATE POSPrinteri SET %1").arg(sets.join(", ")));
}

} // namespace

int PozicijaIzvanNavodnika(const QString& separator, const QString& tekst) {
    // An empty separator would match at the first position, and 0 is the answer for "not found".
    if (separator.isEmpty())
        return 0;
    int quotes = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == u'"')
            ++quotes;
        // An even count of quotes means outside. A doubled quote inside a value adds two and so
        // does not change the state for what follows. Searching for a comma in "a,b",c passes over
        // the one inside and gives 6, counted from 1.
        if (quotes % 2 == 0 && QStringView(tekst).sliced(i).startsWith(separator))
            return static_cast<int>(i + 1);
    }
    return 0;
}

bool UcitajDatotekuKonstanti(const QString& datoteka) {
    ConstantsFile& f = constantsFile();
    // Emptied before the file is opened, so a failed load leaves no texts of an earlier file
    // behind and loaded stays false.
    f = ConstantsFile();
    QFile file(datoteka);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // Only a byte order mark makes the file UTF-8; without it the bytes are read as Windows-1250,
    // and the Croatian letters of a UTF-8 file would come out wrong.
    const QString text =
        bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : rtl::fromWindows1250(bytes);
    QString section;
    // A value lies on one line, so the whole insert text of a table has to be written without line
    // breaks. The CR of a CR LF ending goes with the trimming.
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            f.sections[section];
            continue;
        }
        // The first equals sign divides key from value, so the value may contain more of them.
        // Lines without a key are passed over, as are those that begin with a semicolon; of two
        // equal keys in a section the later one counts.
        const qsizetype eq = line.indexOf('=');
        if (line.isEmpty() || line.startsWith(';') || eq <= 0)
            continue;
        f.sections[section].insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    f.loaded = true;
    return true;
}

QString ProcitajTekstIzIni(const QString& sekcija, int vrsta, bool godina) {
    // The default file is read at the first request if no other was loaded.
    // InicijalizacijaPodataka loads its own path beforehand, so its lookups do not get here. While
    // no file can be read, each call tries again.
    if (!constantsFile().loaded)
        UcitajDatotekuKonstanti(constantsDefaultPath());
    if (vrsta < 0 || vrsta > 1)
        return {};
    // An unknown section or key gives an empty text, which the import functions take as nothing to
    // do.
    QString t =
        constantsFile().sections.value(sekcija.toLower()).value(QString::fromLatin1(constantsKeys[vrsta]));
    if (godina)
        t.replace(QStringLiteral("#YearOfDate#"), QString::number(QDate::currentDate().year()),
                  Qt::CaseInsensitive);
    return t;
}

namespace {

// The rows of an insert text: each ends at the first `";` and one more character.
QStringList constantsRows(const QString& tekst) {
    QString rest = tekst;
    QStringList rows;
    while (!rest.trimmed().isEmpty()) {
        // A semicolon ends a row just when a quote stands directly before it, so the last field of
        // each row must be quoted. From A:"1"; B:"2"; the first quote and semicolon are found at
        // index 4: five characters are the row, and the rest starts at index 7, past the blank.
        const qsizetype p = rest.indexOf(QStringLiteral("\";"));
        if (p < 0) {
            rows.append(rest);
            break;
        }
        rows.append(rest.left(p + 1));
        rest = rest.mid(p + 3);
    }
    return rows;
}

// One row of an insert text as the columns and SQL values it gives (its key first), and the
// references to rows of its own table, which are set once every row is in. Empty when a column
// is unknown or a value unfit for its column (the row is skipped).
struct ConstantsRow {
    // The plain key, as opposed to its SQL literal in vals[0]; the deferred updates use it to find
    // the row again.
    QString id;
    // Parallel lists: vals[i] is the SQL text for cols[i].
    QStringList cols, vals;
    QList<std::pair<QString, ConstantsReference>> self;
};

std::optional<ConstantsRow> constantsRow(ado::TADOConnection& conn, const QString& table,
                                         const QHash<QString, ConstantsColumn>& columns, const QString& row,
                                         QHash<QString, QVariant>& lookups) {
    // A new key, unless the row gives its own (rows that others name by a fixed key).
    ConstantsRow r;
    r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // ID always takes index 0. A key given by the row replaces vals[0] and adds no second column,
    // and UveziPostavkeIzIni starts at 1 to leave the key out.
    r.cols = QStringList{QStringLiteral("ID")};
    r.vals = QStringList{QuotedStr(r.id)};
    for (const QString& field : constantsSplit(row.trimmed(), QStringLiteral(","))) {
        const int colon = PozicijaIzvanNavodnika(QStringLiteral(":"), field);
        if (colon == 0)
            return std::nullopt;
        const QString column = field.left(colon - 1).trimmed();
        const QString value = field.mid(colon).trimmed();
        const auto col = columns.constFind(column.toLower());
        if (!constantsIsIdentifier(column) || col == columns.constEnd())
            return std::nullopt;
        // The database refuses a value for a generated column, so the field is dropped and the
        // rest of the row still goes in.
        if (col->readOnly)
            continue;
        // The first character decides the kind of value: an ASCII letter starts a reference to
        // another row, while a quote, a digit or a sign starts a literal. A bare word such as True
        // must therefore be quoted, or it is parsed as a reference and throws. An empty value
        // counts as a literal.
        const QChar first = value.isEmpty() ? QChar() : value[0];
        const bool reference = first.unicode() < 128 && first.isLetter();
        if (!reference) {
            const auto lit = constantsLiteral(*col, first == u'"' ? constantsDequote(value) : value);
            if (!lit)
                return std::nullopt;
            // Kept twice, as plain text for the deferred updates and as a literal for the insert,
            // so that both name the same row.
            if (column.compare(QStringLiteral("ID"), Qt::CaseInsensitive) == 0) {
                r.id = first == u'"' ? constantsDequote(value) : value;
                r.vals[0] = *lit;
                continue;
            }
            r.cols.append(column);
            r.vals.append(*lit);
            continue;
        }
        const ConstantsReference ref = constantsParseReference(value);
        // The row it names may come later in the same text, for example a child before its parent,
        // so the column is left out of the insert and set at the end.
        if (ref.table.compare(table, Qt::CaseInsensitive) == 0) {
            r.self.append({column, ref});
            continue;
        }
        // Many rows name the same target, so each lookup is asked once for a whole import. The
        // names are lowered because SQL ignores the case of unquoted names; the value is kept
        // exact. A miss is remembered as well, which fits because the import inserts into its own
        // table and references to that table never reach this cache.
        const QString key = ref.table.toLower() + '.' + ref.key.toLower() + ':' + ref.value;
        auto it = lookups.find(key);
        if (it == lookups.end())
            it = lookups.insert(key,
                                conn.ExecuteScalar(QStringLiteral("SELECT ID FROM %1 WHERE %2 = %3 LIMIT 1")
                                                       .arg(ref.table, ref.key, QuotedStr(ref.value))));
        r.cols.append(column);
        // A target that is not found gives NULL and not an error; if the column does not allow
        // null, the insert is refused and the caller skips the row.
        r.vals.append(it->isNull() ? QStringLiteral("NULL") : QuotedStr(it->toString()));
    }
    return r;
}

} // namespace

// True means that the import ran, even if some rows were skipped; false means that there was no
// text or that the table already had rows. The caller uses this to decide on an update pass.
bool UveziTablicuIzIni(ado::TADOConnection& conn, const QString& tablica, const QString& tekst,
                       bool prisilno) {
    if (tekst.trimmed().isEmpty())
        return false;
    const QString table = constantsIdentifier(tablica);
    // With prisilno the table may already have rows, which is how one table can be filled from
    // several sections.
    if (!prisilno &&
        conn.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong() != 0)
        return false;
    const QHash<QString, ConstantsColumn> columns = constantsColumns(conn, table);
    QHash<QString, QVariant> lookups;
    QStringList selfUpdates;
    for (const QString& row : constantsRows(tekst)) {
        // An empty result skips this row alone, but a malformed reference throws and ends the
        // import with the rows before it already sent.
        const std::optional<ConstantsRow> r = constantsRow(conn, table, columns, row, lookups);
        if (!r)
            continue;
        try {
            // The try covers a single row, so one that the database refuses, for instance for a
            // duplicate key, does not stop those after it. The three texts go into arg together,
            // so a percent sign in a value is not expanded again.
            conn.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(table, r->cols.join(", "), r->vals.join(", ")));
        } catch (const ado::EDatabaseError&) {
            // a refused row is skipped
            continue;
        }
        // Reached just for rows that were accepted, so no update is prepared for a key that is not
        // in the table.
        for (const auto& [column, ref] : r->self)
            selfUpdates.append(QStringLiteral("UPDATE %1 SET %2 = (SELECT ID FROM %1 WHERE %3 = %4 LIMIT 1) "
                                              "WHERE ID = %5;")
                                   .arg(table, column, ref.key, QuotedStr(ref.value), QuotedStr(r->id)));
    }
    // Sent as one text after the last insert, when the parents are in whatever their place in the
    // file. This stands outside the try, so an error here goes to the caller.
    if (!selfUpdates.isEmpty())
        conn.Execute(selfUpdates.join(QStringLiteral("\r\n")));
    return true;
}

// For settings tables, where a row made beforehand must not block the section as it would in
// UveziTablicuIzIni. Values already in that row win over the file.
bool UveziPostavkeIzIni(ado::TADOConnection& conn, const QString& tablica, const QString& tekst) {
    if (tekst.trimmed().isEmpty())
        return false;
    const QString table = constantsIdentifier(tablica);
    // The emptiness was just checked, so the import is called with prisilno to avoid a second
    // count.
    if (conn.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong() == 0)
        return UveziTablicuIzIni(conn, tablica, tekst, true);
    const QHash<QString, ConstantsColumn> columns = constantsColumns(conn, table);
    QHash<QString, QVariant> lookups;
    const QStringList rows = constantsRows(tekst);
    // Just the first row of the text is used, since a settings table is treated as one row;
    // value(0) gives an empty text if there is none, and that ends with no columns to set.
    const std::optional<ConstantsRow> r = constantsRow(conn, table, columns, rows.value(0), lookups);
    if (!r)
        return false;
    QStringList sets;
    // Starts after the ID so that the existing row keeps its key. A column holding 5 stays 5, and
    // one that is null takes the value of the file.
    for (qsizetype i = 1; i < r->cols.size(); ++i)
        sets.append(QStringLiteral("%1 = COALESCE(%1, %2)").arg(r->cols[i], r->vals[i]));
    if (sets.isEmpty())
        return false;
    conn.Execute(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(", ")));
    return true;
}

// Sets references in rows that already exist. In each row of the text the first pair finds the row
// to change, and the further pairs name the columns to set and the rows whose ID they take.
void UveziAzuriranjaIzIni(ado::TADOConnection& conn, const QString& tablica, const QString& tekst) {
    if (tekst.trimmed().isEmpty())
        return;
    const QString table = constantsIdentifier(tablica);
    // Rows end at a semicolon outside quotes plus one character, unlike the insert texts, because
    // the quote before the semicolon is not required here.
    for (const QString& row : constantsSplit(tekst.trimmed(), QStringLiteral(";"))) {
        struct Pair {
            QString column;
            ConstantsReference ref;
        };
        QList<Pair> pairs;
        for (const QString& p : constantsSplit(row.trimmed(), QStringLiteral(","))) {
            // The first colon parts the column from its reference; the second one, inside the
            // reference, is left to constantsParseReference. A piece without a colon is passed
            // over.
            const int colon = PozicijaIzvanNavodnika(QStringLiteral(":"), p);
            if (colon == 0)
                continue;
            pairs.append(
                {constantsIdentifier(p.left(colon - 1)), constantsParseReference(p.mid(colon).trimmed())});
        }
        // One pair finds a row but gives nothing to set.
        if (pairs.size() < 2)
            continue;
        QStringList sets;
        for (qsizetype i = 1; i < pairs.size(); ++i)
            sets.append(QStringLiteral("%1 = (SELECT ID FROM %2 WHERE %3 = %4 LIMIT 1)")
                            .arg(pairs[i].column, pairs[i].ref.table, pairs[i].ref.key,
                                 QuotedStr(pairs[i].ref.value)));
        // Of the first pair just the column and the value are used. With Sifra:Opcine.Sifra:"5",
        // Uprava:PorezneUprave.Sifra:"7" the row whose Sifra is '5' gets in Uprava the ID of the
        // row in PorezneUprave whose Sifra is '7'. The null test on the first column to set keeps
        // a repeated run from overwriting a choice made since; it decides for all columns of the
        // pair list. If no row has the key, the inner select gives null and nothing is changed.
        conn.Execute(
            QStringLiteral(
                "UPDATE %1 SET %2 WHERE ID = (SELECT ID FROM %1 WHERE %3 = %4 LIMIT 1) AND %5 IS NULL")
                .arg(table, sets.join(", "), pairs[0].column, QuotedStr(pairs[0].ref.value),
                     pairs[1].column));
    }
}

bool InicijalizacijaPodataka(ado::TADOConnection& conn, const QString& datoteka) {
    const QString path = datoteka.isEmpty() ? constantsDefaultPath() : datoteka;
    // Loading here puts the chosen file into the shared store, so every ProcitajTekstIzIni below
    // reads from it and not from the default path.
    if (!QFile::exists(path) || !UcitajDatotekuKonstanti(path)) {
        ZapisiDogadaj(QStringLiteral("POKRETANJE"),
                      QStringLiteral("Inicijalizacija podataka: nema datoteke ") + path);
        shell::detail::greska(QStringLiteral(
            "Nedostaje inicijalizacijska datoteka constantvalues.ini\nNe mogu inicijalizirati podatke."));
        return false;
    }
    // The section has the name of the table unless another is given. The result says whether the
    // table was filled in this run.
    auto insert = [&conn](const QString& t, bool prisilno = false, bool godina = false,
                          const QString& sekcija = {}) {
        return UveziTablicuIzIni(conn, t, ProcitajTekstIzIni(sekcija.isEmpty() ? t : sekcija, 0, godina),
                                 prisilno);
    };
    auto insertAll = [&insert](std::initializer_list<const char*> tables, bool godina = false) {
        for (const char* t : tables)
            insert(QString::fromLatin1(t), false, godina);
    };
    ZapisiDogadaj(QStringLiteral("POKRETANJE"),
                  QStringLiteral("Inicijalizacija podataka iz ") + path + QStringLiteral(" započinje"));
    // Declared outside the try because the message is shown after the work is finished.
    QString bezKPD;
    try {
        // posting and document code lists; four of them get an update pass when filled here (the
        // sides come first: the document kinds' posting rules name them)
        QHash<QString, bool> filled;
        // The name comes again in later lists, where it has no effect once the table has rows.
        insert(QStringLiteral("Strane"));
        for (const char* t :
             {"TipoviKonta", "VrsteKonta", "OpisiKonta", "OpisiDokumenataKnjizenja",
              "TipoviDokumenataKnjizenja", "OpisiPoreznihKnjiga", "FinancijskoDokumentiKnjizenja",
              "FakturiranjeDokumenti", "NeprofitnoDokumentiKnjizenja", "ObrtniciDokumentiKnjizenja",
              "ObrtniciKPIOpisi", "PorezneKnjige"})
            filled.insert(QString::fromLatin1(t), insert(QString::fromLatin1(t)));

        // The chart of accounts is spread over five sections. Text and emptiness are tested here
        // for all of them, because the parts after the first have to be forced: by then the table
        // is no longer empty. A chart that already exists gets nothing added.
        if (!ProcitajTekstIzIni(QStringLiteral("KontniPlan01"), 0, false).isEmpty() &&
            conn.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM KontniPlan")).toLongLong() == 0) {
            insert(QStringLiteral("KontniPlan"), false, false, QStringLiteral("KontniPlan01"));
            for (const char* s : {"KontniPlan23", "KontniPlan45", "KontniPlan67", "KontniPlan89"})
                insert(QStringLiteral("KontniPlan"), true, false, QString::fromLatin1(s));
            // the correction accounts of the chart's assets, which the annual statement nets
            insert(QStringLiteral("KontniPlanKontaIspravka"));
        }
        insertAll({"NeprofitnoKontniPlan", "ObrtniciKontniPlan", "ObrtniciKontniPlanVeze"});

        // Just tables filled a moment ago are updated, so rows that were there before this run are
        // not touched by this pass.
        for (const char* t : {"PorezneKnjige", "FinancijskoDokumentiKnjizenja", "ObrtniciDokumentiKnjizenja",
                              "FakturiranjeDokumenti", "NeprofitnoDokumentiKnjizenja"})
            if (filled.value(QString::fromLatin1(t)))
                UveziAzuriranjaIzIni(conn, QString::fromLatin1(t),
                                     ProcitajTekstIzIni(QString::fromLatin1(t), 1, false));

        // Has to be read before the list below fills the printers; afterwards it could no longer
        // be told whether they are the shipped ones or the user's own.
        const bool bezPrintera =
            conn.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM POSPrinteri")).toLongLong() == 0;
        insertAll({"Moduli",
                   "Strane",
                   "FinancijskoPredlozakStrane",
                   "NeprofitnoPredlozakStrane",
                   "ObrtniciPredlozakStrane",
                   "VrsteRacuna",
                   "FakturiranjeNaciniPlacanja",
                   "eRacunVrsteDokumenata",
                   "FakturiranjePoslovniProcesi",
                   "FakturiranjeKartice",
                   "FakturiranjeKlaseDokumenata",
                   "FakturiranjeDokumenti",
                   "FakturiranjeFrekvencijeFakturiranja",
                   "FakturiranjeNamjene",
                   "FakturiranjeKlasifikatori",
                   "FakturiranjePoslovneJedinice",
                   "POSBlagajnaSmjene",
                   "POSBlagajnaBlagajne",
                   "POSPrinteri",
                   "FakturiranjeValute",
                   "Valute", // the currency register and its rates, beside the document currencies
                   "ValuteTecajevi",
                   "Zupanije",
                   "MjernePostaje",
                   "Poste",
                   "BlagajnaDokumenti",
                   "BlagajnaVrste",
                   "NaloziOpisiPlacanja",
                   "KamateMetode",
                   "KamateTipoviStopa",
                   "KamateStopeZaglavlja",
                   "KamateStopeStavke",
                   "Prava",
                   "Postavke",
                   "PravaModuli"});
        // Comes before the section of the file, so for the columns it fills the built-in texts
        // win: they are no longer null when UveziPostavkeIzIni arrives. It also makes the row if
        // there is none.
        constantsStoreGeneralSettings(conn);
        if (bezPrintera)
            constantsStorePrinterTemplates(conn);
        // The general settings' row, which the schema makes for its version, takes the section's
        // values into its empty columns (the posting rules of paid R2 invoices among them).
        UveziPostavkeIzIni(conn, QStringLiteral("PostavkeOpce"),
                           ProcitajTekstIzIni(QStringLiteral("PostavkeOpce"), 0, false));
        insertAll({"PostavkeBackup"});
        // The last argument has #YearOfDate# in these sections replaced by the current year.
        insertAll({"BlagajnaPostavke", "FakturiranjePostavke", "NabavaPostavke", "SkladisnoPostavke",
                   "ProizvodnjaPostavke", "FinancijskoPostavke", "NeprofitnoPostavke", "ObrtniciPostavke"},
                  true);
        insertAll({"PlacaPostavke", "SkladisnoPostavke", "Banke"});
        // Forced, so the rows of the file are tried even when the table has some; those that the
        // database refuses are skipped one by one.
        insert(QStringLiteral("Drzave"), true);
        insertAll({"PlacaVrsteDohotka", "PlacaJMZarada", "PlacaNacinObracuna"});

        // The wage kinds after the JOPPD code lists they name (the way of payment among them).
        insertAll({"PlacaOsnovRSOsiguranja",
                   "PlacaVrsteObracuna",
                   "PlacaVrsteObveznika",
                   "KadrovskaOznakeRadnihVremena",
                   "PlacaNeoporeziviPrimici",
                   "PlacaNaciniIsplate",
                   "PlacaVrsteIzvjesca",
                   "PlacaPodnositeljiIzvjesca",
                   "PlacaStjecateljiPrimitaka",
                   "PlacaPrimici_ObvezeDoprinosa",
                   "PlacaPodnositeljiInvaliditet",
                   "PlacaOznakeMjesecaUOsiguranju",
                   "PlacaIdentifikatorObrazacIP",
                   "PlacaIdentifikatoriObrazacId",
                   "PlacaVrsteZarada",
                   "UredskoPristupiInformacijama",
                   "ObliciRadnihOrganizacija",
                   "NaloziSifreNamjena",
                   "PorezneUprave",
                   "PorezneUpraveIspostave",
                   "Opcine",
                   "OpcinePrirez",
                   "PlacaIdentifikatoriIsplate",
                   "PlacaOsnovniDoprinosi",
                   "PlacaOsnovniDoprinosiStavke",
                   "PlacaGrupaDoprinosa",
                   "PlacaDoprinosi",
                   "PlacaDoprinosiStavke",
                   "PlacaGrupaPoreza",
                   "PlacaPorezi",
                   "OznakeVlasnistva"});
        // The travel orders' non-taxable mileage and per diem, the per diem the default of a line.
        insertAll({"PutniNaloziCjenikKm", "PutniNaloziCjenikDnevnica", "PutniNaloziPostavke"});
        insertAll({"KadrovskaRadnaVremena", "KadrovskaStatusiDjelatnika", "KadrovskaStrucneSpreme",
                   "KadrovskaBenificiraniStaz", "KadrovskaSrodstva", "KadrovskaRadnaMjesta",
                   "KadrovskaOsobniOdbitak"});
        insertAll({"FakturiranjeJediniceMjere", "FakturiranjeUlazniDokumenti", "IdentifikacijskeIsprave",
                   "FakturiranjeVrstePoslaZaglavlja"});
        insertAll({"OsnovnaVrsteKnjiga", "OsnovnaKnjige", "OsnovnaAmortizacijskeSkupine", "OsnovnaDokumenti",
                   "OsnovnaNamjene"});
        insertAll({"PoreziNaDodanuVrijednostZaglavlja", "PoreziNaDodanuVrijednostStavke",
                   "PoreziNaPotrosnjuZaglavlja", "PoreziNaPotrosnjuStavke", "PoreziNaPotrosnjuAOPOznake",
                   "FakturiranjeNaciniDopreme"});
        // Some of these names were already in earlier lists. A table that has rows by now is
        // passed over, and one that stayed empty gets a second try.
        insertAll({"NaloziOpisiPlacanja", "NaloziVrsteOsobnihPrimanja", "Spolovi", "KamateMetode",
                   "KamateTipoviStopa", "FakturiranjeKEUBOznake", "StatusiKnjizenja", "Strane",
                   "FinancijskoStatusi", "VrsteOsobnihDokumenata", "KategorijeBoravisnePristojbe",
                   "TuristOrganizacijaDolaska", "FakturiranjeObracuniPDVa"});

        // The catalogue tells a procedure (p) from a function (f), which PostgreSQL calls with
        // different statements. The name is compared in lower case because unquoted names are
        // stored that way. If there is neither, the calendar step is left out.
        const QString kalendar =
            conn.ExecuteScalar(
                    QStringLiteral("SELECT prokind FROM pg_proc WHERE proname = 'kreirajkalendar' LIMIT 1"))
                .toString();
        if (kalendar == u"p")
            conn.Execute(QStringLiteral("CALL KreirajKalendar()"));
        else if (kalendar == u"f")
            conn.Execute(QStringLiteral("SELECT KreirajKalendar()"));

        // These passes run whether or not the tables were filled now; the null test in
        // UveziAzuriranjaIzIni protects references that are already set.
        UveziAzuriranjaIzIni(conn, QStringLiteral("PorezneUprave"),
                             ProcitajTekstIzIni(QStringLiteral("PorezneUprave"), 1, false));
        UveziAzuriranjaIzIni(conn, QStringLiteral("Opcine"),
                             ProcitajTekstIzIni(QStringLiteral("Opcine"), 1, false));
        // The wage kinds' payment kinds for the orders, filled after the wage kinds.
        UveziAzuriranjaIzIni(conn, QStringLiteral("PlacaVrsteZarada"),
                             ProcitajTekstIzIni(QStringLiteral("PlacaVrsteZarada"), 1, false));
        // References to tables that the order fills after the rows that name them: the
        // document kinds' classes (kinds in the first group, classes later) and the
        // classifiers' default VAT rate (classifiers before the VAT tables).
        if (filled.value(QStringLiteral("FakturiranjeDokumenti")))
            UveziAzuriranjaIzIni(conn, QStringLiteral("FakturiranjeDokumenti"),
                                 ProcitajTekstIzIni(QStringLiteral("FakturiranjeDokumenti"), 1, false));
        UveziAzuriranjaIzIni(conn, QStringLiteral("FakturiranjeKlasifikatori"),
                             ProcitajTekstIzIni(QStringLiteral("FakturiranjeKlasifikatori"), 1, false));
        // The KPD classification that ships beside this file, switched on, so that the first
        // article and e-invoice find their codes with nothing imported. Without the file the
        // rest of the initial data stands and the user is told to import it in its register.
        const QString kpd = QFileInfo(path).absoluteDir().filePath(QString::fromLatin1(kDatotekaKPD));
        // A negative result does not fail the run; it just sets the text that is added to the
        // closing message.
        if (UcitajPocetniKPD(conn, kpd) < 0)
            bezKPD = PorukaBezDatotekeKPD(kpd);
    } catch (const ado::EDatabaseError& e) {
        // Errors of single inserted rows do not get here, as UveziTablicuIzIni skips those rows;
        // this is for the other statements, such as counts, lookups and update passes.
        ZapisiDogadaj(QStringLiteral("POKRETANJE"),
                      QStringLiteral("Inicijalizacija podataka nije uspjela: ") + e.message());
        shell::detail::greska(e.message());
        return false;
    } catch (const std::exception& e) {
        // Takes the malformed names and references of the file, among others. Their texts were
        // made with toStdString, which gives UTF-8, so they are read back as UTF-8.
        ZapisiDogadaj(QStringLiteral("POKRETANJE"),
                      QStringLiteral("Inicijalizacija podataka nije uspjela: ") +
                          QString::fromUtf8(e.what()));
        shell::detail::greska(QString::fromUtf8(e.what()));
        return false;
    }
    ZapisiDogadaj(QStringLiteral("POKRETANJE"), QStringLiteral("Inicijalizacija podataka je obavljena"));
    if (bezKPD.isEmpty()) {
        shell::detail::informacija(QStringLiteral("Inicijalizacija baze je obavljena!"));
        return true;
    }
    // The missing classification is logged on its own and added to the success message; the result
    // is still true because the other data is in.
    ZapisiDogadaj(QStringLiteral("POKRETANJE"), bezKPD);
    shell::detail::informacija(QStringLiteral("Inicijalizacija baze je obavljena!\r\n\r\n") + bezKPD);
    return true;
}

} // namespace shell
