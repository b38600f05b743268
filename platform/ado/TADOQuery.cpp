/*
 * Sends a query's SQL to PostgreSQL through libpq, turns the result into the row store behind a
 * data set, and writes edited rows back as INSERT, UPDATE and DELETE. Opening first tries to read
 * rows on demand by a key column and otherwise reads the whole result. Both ways bind parameters
 * through boundText and describe columns through storeOf, whose base table, key and writable marks
 * later steer posting, deleting and refreshing. A change of the SQL text closes the data set and
 * rebuilds its parameters. A change in a linked master runs an open query again with the master's
 * values.
 */
#include "platform/ado/TADOQuery.h"

#include "platform/ado/detail/Pg.h"
#include "platform/ado/detail/Spelling.h"
#include "platform/ado/detail/Store.h"

#include <QCoreApplication>
#include <QSet>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <map>

namespace ado {

using detail::ConnectionCore;
using detail::PgResultPtr;
using detail::Statement;

// ---- SQL text ----

void TSQLText::SetText(const QString& text) {
    // Splitting an empty string would give one empty line, so empty text becomes an empty list
    // instead.
    lines_ = text.isEmpty() ? QStringList() : text.split('\n');
    // Windows line ends leave a carriage return after the split: "a\r\nb" ends up as "a" and "b".
    for (QString& l : lines_)
        if (l.endsWith('\r'))
            l.chop(1);
    changed();
}

// Unlike SetText, this neither splits nor trims: a line that itself holds line breaks stays one
// entry.
void TSQLText::Add(const QString& line) {
    lines_ << line;
    changed();
}

void TSQLText::Clear() {
    lines_.clear();
    changed();
}

// ---- master link ----

struct TCustomADODataSet::MasterLink : DataSetObserver {
    // A plain back pointer: the detail owns this link through masterLink_, so it outlives the
    // link.
    TCustomADODataSet* detail;
    explicit MasterLink(TCustomADODataSet* d) : detail(d) {}
    void dataSetChanged() override { detail->masterChanged(); }
    void recordMoved() override { detail->masterChanged(); }
    // Editing a master field matters to the detail only if a parameter carries the field's name;
    // other fields cause no new read.
    void fieldChanged(TField* f) override {
        if (f && detail->Parameters.FindParam(f->FieldName()))
            detail->masterChanged();
    }
    // The source is going away, so the pointer is dropped here; otherwise the destructor and
    // SetDataSource would call removeObserver on a dead object.
    void dataSourceDestroyed(TDataSource*) override { detail->master_ = nullptr; }
};

TCustomADODataSet::TCustomADODataSet(const void* owner, const QString& name) : TDataSet(owner, name) {
    // Closing comes first, so rows read with the old text are not left open under the new one.
    SQL.OnChange = [this] {
        Close();
        // New text ends the use of rows loaded from a file. If the flag stayed set, doOpenCursor
        // would keep looking for the file's rows and not run the new query.
        if (loadedFromFile_) {
            loadedFromFile_ = false;
            pendingFile_.reset();
            SetReadOnly(false);
        }
        // Names are read as if standard strings were on, because no connection may be set yet.
        // boundText parses again if the connection's setting differs.
        Parameters.Assign(paramCheck_ ? parsedSql(true).names : QStringList());
    };
}

// The master was given a bare pointer to the link, so it must let go before masterLink_ is freed.
TCustomADODataSet::~TCustomADODataSet() {
    if (master_ && masterLink_)
        master_->removeObserver(masterLink_.get());
}

// With checking off the parameter list is emptied and boundText passes the text on unchanged, so
// ":X" reaches the server as written.
void TCustomADODataSet::SetParamCheck(bool on) {
    paramCheck_ = on;
    Parameters.Assign(paramCheck_ ? parsedSql(true).names : QStringList());
}

// Keeps one parse, valid for one text and one string setting. The returned reference is good until
// a call with another text or setting replaces that parse.
const ParsedSql& TCustomADODataSet::parsedSql(bool standardStrings) const {
    QString text = SQL.Text();
    if (!parsed_ || parsedStandardStrings_ != standardStrings || parsedText_ != text) {
        // The text is stored after the parse has succeeded: the move empties the local copy, and a
        // parse that throws leaves the old result paired with its old text.
        parsed_ = parseParameters(text, standardStrings);
        parsedText_ = std::move(text);
        parsedStandardStrings_ = standardStrings;
    }
    return *parsed_;
}

// One link object serves every master in turn, so it leaves the old source before joining the new
// one. A null master just detaches. No query is run here; the new values are taken at the next
// open or requery.
void TCustomADODataSet::SetDataSource(TDataSource* master) {
    if (master_ == master)
        return;
    if (master_ && masterLink_)
        master_->removeObserver(masterLink_.get());
    master_ = master;
    if (master_) {
        if (!masterLink_)
            masterLink_ = std::make_unique<MasterLink>(this);
        master_->addObserver(masterLink_.get());
    }
}

// A closed detail stays closed when the master moves; it picks up the master's values in
// takeMasterParameters when it is opened.
void TCustomADODataSet::masterChanged() {
    if (!Active() || !master_ || !master_->DataSet())
        return;
    Requery();
}

// The on-demand callbacks call this again before each read, since they run long after the open and
// the connection may have been taken away by then.
void TCustomADODataSet::checkConnection() const {
    if (!connection_)
        throw EDatabaseError(Name() + ": Missing Connection or ConnectionString", {}, ErrorCategory::DataSet);
}

namespace {

// Failures that say a place cannot take a server parameter: an untyped value at a place
// that gives it no type (":X IS NULL"), a parameter inside a utility statement.
bool placeTakesNoParameter(const EDatabaseError& e) {
    // PostgreSQL's names for these are indeterminate datatype, ambiguous parameter, protocol
    // violation and syntax error. A plain typing mistake also gives 42601, so such a text with
    // bound values is sent a second time and the caller sees the second error.
    const QString& s = e.sqlState();
    return s == "42P18" || s == "42P08" || s == "08P01" || s == "42601";
}

// Appends to three lists that must stay in step: place $n in the text is entry n - 1. Callers with
// values of their own add them afterwards, so the query's numbering holds.
void addBound(Statement& st, const BoundSql& b) {
    for (size_t i = 0; i < b.values.size(); ++i) {
        st.values.push_back(b.values[i]);
        st.isNull.push_back(b.isNull[i]);
        st.types.push_back(b.types[i]);
    }
}

} // namespace

TCustomADODataSet::BoundText TCustomADODataSet::boundText(bool literals) const {
    BoundText out;
    // Without checking the text is not parsed, so the parameterised and batch marks keep their
    // defaults.
    if (!paramCheck_) {
        out.bound.sql = SQL.Text();
        return out;
    }
    // The connection's setting decides whether a backslash escapes a quote, and with it where a
    // string ends and which ":X" is really a parameter.
    const ParsedSql& parsed = parsedSql(connection_->core().standardStrings());
    out.parameterised = !parsed.names.isEmpty();
    out.batch = parsed.batch;
    // PostgreSQL accepts bound parameters for one statement at a time, so a batch has to carry its
    // values in the text.
    if (literals || parsed.batch)
        out.bound.sql = bindParameters(parsed, Parameters);
    else
        out.bound = bindAsServerParameters(parsed, Parameters);
    return out;
}

// Parameters are matched to master fields by name. One without a matching field keeps the value
// the program gave it.
void TCustomADODataSet::takeMasterParameters() {
    if (master_ && master_->DataSet()) {
        TDataSet* m = master_->DataSet();
        for (int i = 0; i < Parameters.Count(); ++i) {
            TParameter& p = Parameters[i];
            if (TField* f = m->FindField(p.Name())) {
                // A closed or empty master gives null, so a condition such as "CustomerID = :ID"
                // finds no rows instead of repeating those of the previous master row.
                p.SetValue(m->Active() && !m->IsEmpty() ? f->Value() : QVariant());
                // A type set by the program wins. The field's type fills the gap, so even a null
                // value has one.
                if (p.DataType == ftUnknown)
                    p.DataType = f->DataType();
            }
        }
    }
}

std::shared_ptr<void> TCustomADODataSet::runStatement(bool wantRows) {
    checkConnection();
    takeMasterParameters();
    // Values go to the server as parameters of one statement. A text of several
    // statements carries them as literals (safe under either string setting) and goes as a
    // batch. Whether a text goes as a batch is decided before it runs, never on the strength
    // of a failure: a text that the server reads as several statements where its reader saw
    // one (a value pasted in with a quoting mistake) fails instead of running stacked.
    const BoundText text = boundText(false);
    Statement st;
    st.sql = text.bound.sql.toUtf8();
    st.timeoutSeconds = CommandTimeout;
    st.learn = !wantRows;
    addBound(st, text.bound);
    // With checking off the text is not parsed for a batch, so a text without parameters that
    // wants no rows may also hold several statements. One with parameters may do so just when the
    // parse found a batch.
    st.multi = text.batch || (!text.parameterised && !wantRows);
    // The hook gets the values in place of $1, $2. This second binding is made only when there are
    // values and a hook to show them to.
    if (!st.values.empty() && connection_->OnWillExecute)
        st.displaySql = boundText(true).bound.sql.toUtf8();
    connection_->CheckDirect(st);
    PgResultPtr r;
    try {
        r = connection_->core().run(st);
    } catch (const EDatabaseError& e) {
        // The retry needs values that were really sent as parameters; without them the second text
        // would be the same and fail in the same way.
        if (text.parameterised && !text.batch && !st.values.empty() && placeTakesNoParameter(e)) {
            // Once more as one statement with the values as literals.
            Statement lit;
            lit.sql = boundText(true).bound.sql.toUtf8();
            lit.timeoutSeconds = CommandTimeout;
            lit.learn = st.learn;
            lit.readOnly = st.readOnly;
            lit.internal = true; // the hook saw this text already, as displaySql

            r = connection_->core().run(lit);
        } else {
            throw;
        }
    }
    rowsAffected_ = detail::rowsAffected(r);
    return r;
}

int TCustomADODataSet::ExecSQL() {
    runStatement(false);
    return rowsAffected_;
}

// A closed data set is simply opened. Otherwise a pending edit is dealt with before its rows are
// replaced, and the scroll events enclose the reload; if the reload throws, AfterScroll does not
// fire.
void TCustomADODataSet::Requery() {
    if (!Active()) {
        Open();
        return;
    }
    CheckBrowseMode();
    checkActive(); // a handler of the post may have closed the data set
    fire(BeforeScroll);
    reloadRows(false);
    fire(AfterScroll);
}

namespace {

// Works in two passes: the first describes each column by itself, the second settles which are
// writable, which needs the table and number of every column. The SQL text serves only to recover
// how names were written, since the server folds unquoted ones to lower case.
std::unique_ptr<TDataSet::Store> storeOf(const PgResultPtr& r, ConnectionCore& core, const QString& sql) {
    auto store = std::make_unique<TDataSet::Store>();
    PGresult* res = r.get();
    const int nf = PQnfields(res);
    // PQftable gives 0 for a column that is not a plain table column, so expressions add nothing.
    // The tables are handed over together before the loop asks for each one.
    std::vector<Oid> tables;
    for (int c = 0; c < nf; ++c)
        if (Oid t = PQftable(res, c))
            tables.push_back(t);
    if (!tables.empty())
        core.loadTables(tables);
    const auto spellings = detail::SqlSpellings::of(sql);
    store->columns.resize(nf);
    QSet<QString> taken; // the names given so far, case-folded
    taken.reserve(nf);
    for (int c = 0; c < nf; ++c) {
        ColumnInfo& col = store->columns[c];
        col.pgName = QString::fromUtf8(PQfname(res, c));
        // Two columns spelled ID become "ID" and "ID_1", a third "ID_2". Names are settled from
        // left to right, so a real "ID_1" standing after two IDs becomes "ID_1_1".
        col.name = spellings->spell(col.pgName);
        // A repeated name gets a number, as "ID_1", so every field can be named.
        for (int k = 1; taken.contains(col.name.toCaseFolded()); ++k)
            col.name = spellings->spell(col.pgName) + "_" + QString::number(k);
        taken.insert(col.name.toCaseFolded());
        col.typeOid = PQftype(res, c);
        col.typmod = PQfmod(res, c);
        col.tableOid = PQftable(res, c);
        col.tableColumn = PQftablecol(res, c);
        bool isBit = false;
        std::shared_ptr<const detail::TableMeta> meta;
        if (col.tableOid) {
            meta = core.table(col.tableOid);
            // A column added since the table was read: read the table again.
            if (meta && !meta->columns.count(col.tableColumn)) {
                core.forgetTable(col.tableOid);
                meta = core.table(col.tableOid);
            }
        }
        // Points into meta, which must stay alive while cm is used; both end with this turn of the
        // loop.
        const detail::ColumnMeta* cm = nullptr;
        if (meta) {
            auto it = meta->columns.find(col.tableColumn);
            if (it != meta->columns.end())
                cm = &it->second;
        }
        if (cm) {
            isBit = cm->isBit;
            col.baseColumn = cm->name;
            // A required column that has a default or is generated counts as nullable, because the
            // server can supply the value when none is given.
            col.nullable = !cm->notNull || cm->hasDefault || cm->generated;
        } else {
            // Without a known base column the result column is treated as an expression. Clearing
            // the table id keeps it out of the key searches and writes, which match on that id.
            col.tableOid = 0;
        }
        // An expression over a bit column (isnull(Aktivan, 0) AS Aktivan) reads as a number;
        // under the name of a bit column of the database it is that flag.
        if (!cm && (col.typeOid == detail::kInt2Oid || col.typeOid == detail::kInt4Oid) &&
            core.isBitColumnName(col.pgName))
            isBit = true;
        col.type = fieldTypeOf(col.typeOid, col.typmod, isBit, core.citextOid);
        // An int4 flag, as an expression over a bit column gives, is made boolean here whatever
        // fieldTypeOf answered.
        if (isBit && col.typeOid == detail::kInt4Oid)
            col.type = ftBoolean;
        // PostgreSQL stores the declared length plus 4: varchar(50) has typmod 54 and gets size
        // 50. Without a declared length typmod is -1 and the size becomes 0.
        if (col.typeOid == detail::kVarcharOid || col.typeOid == detail::kBpcharOid)
            col.size = col.typmod > 4 ? col.typmod - 4 : 0;
        if (col.type == ftGuid)
            col.size = 38;
        // Provisional: the second pass takes this back if the table's key is incomplete.
        col.writable = cm && !cm->generated;
    }
    // A base table is written only when its whole key is among the columns.
    for (ColumnInfo& col : store->columns) {
        if (!col.writable)
            continue;
        const auto meta = core.table(col.tableOid);
        // A table without a primary key starts as false, so its columns stay read-only. With a key
        // of two columns and just one selected, the whole table is read-only too, because part of
        // a key could match several rows.
        bool keyPresent = !meta->primaryKey.empty();
        for (int k : meta->primaryKey) {
            bool found = false;
            for (const ColumnInfo& o : store->columns)
                found = found || (o.tableOid == col.tableOid && o.tableColumn == k);
            keyPresent = keyPresent && found;
        }
        col.writable = keyPresent;
    }
    store->result = r;
    store->resultRows = PQntuples(res);
    return store;
}

// The text without its final ORDER BY (at the outer level, with nothing after it but the
// sort keys): the reads by key need no order, and an unneeded sort of every row is the
// costliest part of a whole-column read. Anything else after it (LIMIT, OFFSET, FETCH, FOR,
// a set operation) keeps the text as it is.
QString withoutFinalOrder(const QString& sql) {
    // orderAt holds the last ORDER seen outside parentheses, or -1. In "SELECT row_number() OVER
    // (ORDER BY b) FROM t ORDER BY c" the first ORDER is at depth 1 and is passed over; the text
    // is cut before the second.
    int depth = 0, orderAt = -1;
    const int n = static_cast<int>(sql.size());
    // Matches whole words in any case: "ORDER" is not found in "orders" or "my_order".
    const auto word = [&](int i, QLatin1String w) {
        const int e = i + static_cast<int>(w.size());
        return sql.mid(i, w.size()).compare(w, Qt::CaseInsensitive) == 0 &&
               (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == '_')) &&
               (e >= n || !(sql[e].isLetterOrNumber() || sql[e] == '_'));
    };
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // Quoted text is skipped so that words and brackets inside it do not count. A doubled
        // quote, as in 'it''s', reads as two strings side by side, which skips the same
        // characters. A quote without an end returns the text unchanged.
        if (c == '\'' || c == '"') {
            const int end = static_cast<int>(sql.indexOf(c, i + 1));
            if (end < 0)
                return sql;
            i = end;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // A line comment without a line end runs to the end of the text, so the scan stops,
            // but an ORDER found before it still counts.
            const int end = static_cast<int>(sql.indexOf('\n', i));
            if (end < 0)
                break;
            i = end;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const int end = static_cast<int>(sql.indexOf(QLatin1String("*/"), i + 2));
            if (end < 0)
                return sql;
            i = end + 1;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0) {
            if (word(i, QLatin1String("ORDER"))) {
                orderAt = i;
            } else if (orderAt >= 0) {
                for (const char* w : {"LIMIT", "OFFSET", "FETCH", "FOR", "UNION", "EXCEPT", "INTERSECT"})
                    if (word(i, QLatin1String(w)))
                        return sql;
            }
        }
    }
    // If "ORDER BY $2" were cut away, a second value would still be sent although the text no
    // longer mentions its place, and the server may be unable to give it a type.
    if (orderAt < 0 || sql.indexOf('$', orderAt) >= 0) // a sort by a parameter keeps its place
        return sql;
    return sql.left(orderAt);
}

// PostgreSQL folds unquoted names to lower case, so only a name already in lower case goes bare.
// Kupac is sent as "Kupac" in quotes, as is a name that starts with a digit or is empty, and a
// quote inside a name is doubled.
QString ident(const QString& name) {
    bool plain = !name.isEmpty() && (name[0].isLower() || name[0] == '_');
    for (QChar c : name)
        plain = plain && (c.isLower() || c.isDigit() || c == '_');
    return plain ? name : '"' + QString(name).replace('"', "\"\"") + '"';
}

} // namespace

void TCustomADODataSet::doOpenCursor() {
    if (loadedFromFile_) {
        // Opening moves the file's rows into the store, so they can be opened once; a second open
        // finds nothing and raises the error.
        if (!pendingFile_)
            throw EDatabaseError(Name() + ": a loaded recordset cannot be read again", {},
                                 ErrorCategory::DataSet);
        bindStore(std::move(pendingFile_));
        return;
    }
    checkConnection();
    // A null answer means the text or key does not suit reading on demand, and the whole result is
    // read below.
    if (std::unique_ptr<Store> rows = readWhole_ ? nullptr : openOnDemand()) {
        bindStore(std::move(rows));
        return;
    }
    PgResultPtr r = std::static_pointer_cast<PGresult>(runStatement(true));
    // A statement without rows, such as a plain INSERT, ends up here after it has been executed.
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        throw EDatabaseError(Name() + ": CommandText does not return a result set", {},
                             ErrorCategory::DataSet);
    bindStore(storeOf(r, connection_->core(), SQL.Text()));
}

// Wraps the query as a subquery and reads it by FetchKey: a first page, a list of keys, and later
// whatever rows or columns are asked for. Each return of null sends doOpenCursor to the whole
// read, so a case this cannot handle costs at most the reads already made.
std::unique_ptr<TDataSet::Store> TCustomADODataSet::openOnDemand() {
    // Just the first six characters are looked at, so a text that starts with a comment or a
    // bracket is read whole.
    const QString head = SQL.Text().trimmed().left(6).toUpper();
    if (FetchKey.isEmpty() || forwardOnly() || !(head == "SELECT" || head.startsWith("WITH")))
        return nullptr;
    takeMasterParameters();
    const BoundText text = boundText(false);
    if (text.batch)
        return nullptr;
    // The text goes inside brackets, where a closing semicolon would be a syntax error.
    QString body = text.bound.sql.trimmed();
    while (body.endsWith(';'))
        body.chop(1);
    // The same query with its values written in, used only as display text beside each statement.
    // It is trimmed like body so that both show the same query.
    const QString literalBody = [&] {
        QString b = boundText(true).bound.sql.trimmed();
        while (b.endsWith(';'))
            b.chop(1);
        return b;
    }();
    // Lower case matches how the server names an unquoted column, and the search for the key
    // column below compares with that form.
    const QString key = ident(FetchKey.toLower());
    const QString unordered = withoutFinalOrder(body), literalUnordered = withoutFinalOrder(literalBody);
    ConnectionCore& core = connection_->core();
    // Takes a copy of the bound text, because the callbacks that use it outlive this method. Rows
    // read later therefore use the values of the open, even if Parameters has changed since.
    const auto statement = [this, text](const QString& sql, const QString& display) {
        Statement st;
        st.sql = sql.toUtf8();
        st.timeoutSeconds = CommandTimeout;
        addBound(st, text.bound);
        if (connection_->OnWillExecute)
            st.displaySql = display.toUtf8();
        return st;
    };

    // The line break before the bracket ends a "--" comment at the end of the query, which would
    // otherwise swallow the bracket. The other wrapped statements do the same.
    const QString keysSql = "SELECT ado_rows." + key + " FROM (" + body + "\n) AS ado_rows",
                  literalKeysSql = "SELECT ado_rows." + key + " FROM (" + literalBody + "\n) AS ado_rows";
    // The keys of the rows that satisfy a condition, in no particular order.
    const auto keysWhereStatement = [statement, unordered, literalUnordered, key](const QString& condition) {
        return statement("SELECT ado_rows." + key + " FROM (" + unordered + "\n) AS ado_rows WHERE (" +
                             condition + ")",
                         "SELECT ado_rows." + key + " FROM (" + literalUnordered + "\n) AS ado_rows WHERE (" +
                             condition + ")");
    };
    auto rows = std::make_unique<OnDemandRows>();
    // Outside a transaction the first page is read in order first and the key list goes out
    // afterwards without being waited for; inside one (where a statement cannot stay on its way
    // behind the savepoints) the key list is read first.
    const bool keysLater = !core.inBlock();
    // Uses body with its ORDER BY, unlike the reads by key, because the limit has to cut the
    // sorted rows. An empty condition reads the first page unfiltered.
    rows->readFirstRows = [this, statement, body, literalBody](const QString& condition) {
        const QString rest = (condition.isEmpty() ? QString() : " WHERE (" + condition + ")") + " LIMIT " +
                             QString::number(OnDemandRows::kFirstPage);
        checkConnection();
        return std::static_pointer_cast<pg_result>(connection_->core().run(
            statement("SELECT ado_rows.* FROM (" + body + "\n) AS ado_rows" + rest,
                      "SELECT ado_rows.* FROM (" + literalBody + "\n) AS ado_rows" + rest)));
    };
    PgResultPtr first, keys;
    unsigned keyType = 0;
    try {
        if (keysLater) {
            first = std::static_pointer_cast<PGresult>(rows->readFirstRows({}));
        } else {
            // The key list is read with the query's ORDER BY, since it sets the sequence of the
            // rows.
            keys = core.run(statement(keysSql, literalKeysSql));
            keyType = PQftype(keys.get(), 0);
        }
    } catch (const EDatabaseError&) {
        return nullptr; // no such key column, or a place that takes no parameter: read whole
    }
    if (keys) {
        rows->keys = keys;
        if (!rows->indexKeys())
            return nullptr;
    }
    // The rows by their keys.
    const auto arrayTypeOf = [](unsigned oid) -> QString {
        // A key of another type gives an empty name, and the open then falls back to the whole
        // read.
        switch (oid) {
        case detail::kUuidOid:
            return "uuid[]";
        case detail::kInt4Oid:
            return "int4[]";
        case detail::kInt8Oid:
            return "int8[]";
        default:
            return {};
        }
    };
    QString arrayType = arrayTypeOf(keyType);
    const auto readRowsOf = [this, statement, unordered, literalUnordered, key,
                             values = text.bound.values.size()](const QString& arrayType) {
        // The key array takes the place after the query's own values: with two values it is
        // "$3::uuid[]". One array parameter keeps the statement the same however many keys are
        // asked for.
        const QString arrayPlace = QString("$%1::%2").arg(values + 1).arg(arrayType);
        return [this, statement, unordered, literalUnordered, key, arrayPlace,
                arrayType](const QByteArray& array) {
            Statement st =
                statement("SELECT ado_rows.* FROM (" + unordered + "\n) AS ado_rows WHERE ado_rows." + key +
                              " = ANY(" + arrayPlace + ")",
                          "SELECT ado_rows.* FROM (" + literalUnordered + "\n) AS ado_rows WHERE ado_rows." +
                              key + " = ANY('" + QString::fromLatin1(array) + "'::" + arrayType + ")");
            // Must come after statement() has added the query's values, or the array would land on
            // the wrong place number.
            st.values.push_back(array);
            st.isNull.push_back(0);
            st.types.push_back(0);
            checkConnection();
            return std::static_pointer_cast<pg_result>(connection_->core().run(st));
        };
    };
    if (keys) {
        if (arrayType.isEmpty())
            return nullptr;
        rows->readRows = readRowsOf(arrayType);
        const int count = std::min(OnDemandRows::kFirstPage, rows->rowCount());
        first = std::static_pointer_cast<PGresult>(rows->readRows(rows->keyArray(0, count)));
    }
    std::unique_ptr<Store> store = storeOf(first, core, SQL.Text());
    for (size_t c = 0; c < store->columns.size(); ++c) {
        const QString& name = store->columns[c].pgName;
        // PostgreSQL gives this name to an expression without an alias; a later read of that
        // column could not refer to it.
        if (name == "?column?")
            return nullptr;
        // With "SELECT a.id, b.id" the outer ado_rows.id would be ambiguous, so repeated names are
        // read whole.
        for (size_t o = 0; o < c; ++o)
            if (store->columns[o].pgName == name)
                return nullptr; // a column the reads cannot name
        if (name == FetchKey.toLower())
            rows->keyColumn = static_cast<int>(c);
    }
    if (rows->keyColumn < 0)
        return nullptr;
    if (keys) {
        // The range must be the one the key array was cut from, because "= ANY" returns the rows
        // in no set order.
        rows->takePage(first, 0, std::min(OnDemandRows::kFirstPage, rows->rowCount()));
    } else {
        // The key list has not been read here, so the key's type is taken from the first page.
        arrayType = arrayTypeOf(PQftype(first.get(), rows->keyColumn));
        if (arrayType.isEmpty())
            return nullptr;
        rows->readRows = readRowsOf(arrayType);
        rows->takeFirstRows(first);
        // Fewer rows than the limit prove that the result has ended. Exactly a full page does not,
        // so then the key list is still needed.
        if (PQntuples(first.get()) < OnDemandRows::kFirstPage) {
            // Every row is in the first page: its keys are the key list.
            if (!rows->takeKeys(first, rows->keyColumn))
                return nullptr;
        } else {
            // The key read goes out on the event loop's next turn, once the first rows are
            // shown; until then a filter may still narrow the first page. Whatever needs the
            // list before it has arrived waits for it (or reads it then).
            auto sent = std::make_shared<std::shared_ptr<detail::AsyncResult>>();
            const auto keysStatement = [statement, keysSql, literalKeysSql] {
                return statement(keysSql, literalKeysSql);
            };
            // Called when the key list is needed at once. Setting keysSent stops the queued timer
            // from sending a second read. The box in sent is shared with the timer and the
            // notifier, because the pending read is made later than these functions. rowsOf points
            // to the object this function is stored in.
            rows->awaitKeys = [this, sent, keysStatement,
                               rowsOf = rows.get()]() -> std::shared_ptr<pg_result> {
                rowsOf->keysSent = true;
                checkConnection();
                ConnectionCore& c = connection_->core();
                if (*sent) {
                    c.finishPending();
                    // The result is copied out before the reset, which lets go of the object
                    // holding it.
                    const PgResultPtr r = (*sent)->result;
                    sent->reset();
                    if (r && PQresultStatus(r.get()) == PGRES_TUPLES_OK)
                        return r;
                }
                return c.run(keysStatement()); // not sent, or it failed: read now (its error is raised)
            };
            // Without an application there is no event loop to run the timer, and the list is read
            // through awaitKeys when needed.
            if (QCoreApplication::instance()) {
                // The watch goes with the rows; what is still queued for it then finds it gone.
                auto* watch = new QObject;
                auto alive = std::make_shared<bool>(true);
                // Releasing the rows clears the flag at once, while the object goes on a later
                // turn of the loop. A direct delete could hit it while one of its own slots is
                // still running.
                rows->keysWatch = std::shared_ptr<QObject>(watch, [alive](QObject* w) {
                    *alive = false;
                    w->deleteLater();
                });
                QTimer::singleShot(0, watch, [this, watch, alive, sent, keysStatement, rowsOf = rows.get()] {
                    // The flag must be tested first: once it is false, rowsOf and this may both be
                    // gone, and the tests after it use them.
                    if (!*alive || rowsOf->keysSent || !connection_ || !connection_->Connected())
                        return;
                    // Set before sending, so that a failed send is not tried again here but is
                    // left to awaitKeys.
                    rowsOf->keysSent = true;
                    ConnectionCore& c = connection_->core();
                    try {
                        *sent = c.sendAsync(keysStatement());
                    } catch (const EDatabaseError&) {
                        return; // read when needed, which reports the error
                    }
                    // Without a socket there is nothing to watch; a read that was sent is then
                    // collected by awaitKeys.
                    if (!*sent || c.socket() < 0)
                        return;
                    auto* notifier =
                        new QSocketNotifier(static_cast<qintptr>(c.socket()), QSocketNotifier::Read, watch);
                    QObject::connect(notifier, &QSocketNotifier::activated, watch,
                                     [this, notifier, alive, sent] {
                                         // An empty box means awaitKeys has already taken the
                                         // result. A read notifier keeps firing while data waits,
                                         // so it is switched off once it has nothing left to
                                         // collect.
                                         if (!*alive || !*sent)
                                             return notifier->setEnabled(false);
                                         if (!connection_ || !connection_->Connected())
                                             return notifier->setEnabled(false);
                                         connection_->core().pollPending();
                                         // The answer may arrive in pieces; until it is complete
                                         // the notifier stays on and waits for the next one.
                                         if (!(*sent)->done)
                                             return;
                                         notifier->setEnabled(false);
                                         // Exceptions must not leave a slot, as Qt's event loop
                                         // does not support them passing through.
                                         try {
                                             settleRows();
                                         } catch (...) {
                                             // Taken in (or reported) by whatever next needs the rows.
                                         }
                                     });
                });
            }
        }
    }
    // Reads one column for all rows together with the key, because without an ORDER BY only the
    // key tells which row a value belongs to. The column list is copied, as the store is handed
    // over on return.
    rows->readColumn = [this, statement, unordered, literalUnordered, key,
                        columns = store->columns](int col) {
        const QString name = ident(columns[col].pgName);
        checkConnection();
        return std::static_pointer_cast<pg_result>(connection_->core().run(statement(
            "SELECT ado_rows." + key + ", ado_rows." + name + " FROM (" + unordered + "\n) AS ado_rows",
            "SELECT ado_rows." + key + ", ado_rows." + name + " FROM (" + literalUnordered +
                "\n) AS ado_rows")));
    };
    rows->readKeysWhere = [this, keysWhereStatement](const QString& condition) {
        checkConnection();
        return std::static_pointer_cast<pg_result>(connection_->core().run(keysWhereStatement(condition)));
    };
    // The rows now belong to the on-demand object, so the store drops its own result. The count
    // must be read before rows is moved away.
    store->result.reset();
    store->resultRows = rows->rowCount();
    store->onDemand = std::move(rows);
    return store;
}

namespace {

// One statement of a post: a base table and the result columns, by index, that go into it. An
// insert may have no columns and then creates a row of defaults.
struct TableWrite {
    Oid table = 0;
    std::vector<int> setColumns; // result columns written
};

} // namespace

// Sends one statement for each base table with assigned columns, so a row of a join can write
// several tables. What the server returns replaces the local cells, and the stored row changes
// only after everything has succeeded.
void TCustomADODataSet::doPostRecord(bool inserting) {
    checkConnection();
    Store& s = store();
    EditBuffer& e = *editBuffer();
    ConnectionCore& core = connection_->core();
    const int ncols = static_cast<int>(s.columns.size());

    // The base tables to write, in the order their first column appears.
    std::vector<TableWrite> writes;
    // The reference points into the vector and is valid until the next table is added, so callers
    // use it at once.
    const auto writeFor = [&](Oid t) -> TableWrite& {
        for (auto& w : writes)
            if (w.table == t)
                return w;
        writes.push_back({t, {}});
        return writes.back();
    };
    for (int c = 0; c < ncols; ++c) {
        const ColumnInfo& col = s.columns[c];
        if (!col.writable)
            continue;
        if (e.assigned[c])
            writeFor(col.tableOid).setColumns.push_back(c);
    }
    // An insert with nothing assigned still has to create a row, so the table of the first
    // writable column is taken. If no column is writable, nothing is sent and the row exists in
    // the store alone.
    if (inserting && writes.empty()) {
        for (int c = 0; c < ncols; ++c)
            if (s.columns[c].writable) {
                writeFor(s.columns[c].tableOid);
                break;
            }
    }

    // An update starts from the stored cells, so columns not returned by the server keep their
    // values; an insert starts with nulls.
    std::vector<Cell> cells = inserting ? std::vector<Cell>(ncols) : s.cellsOf(e.rowId);
    // Columns that are not written keep what the program put into them.
    for (int c = 0; c < ncols; ++c)
        if (e.assigned[c] && !s.columns[c].writable)
            cells[c] = e.values[c].isNull() ? Cell() : Cell(valueToCell(s.columns[c].type, e.values[c]));

    // Error messages name columns and tables as this query spells them.
    const auto sqlSpelling = detail::SqlSpellings::of(SQL.Text());
    // Holds until the method ends, so it covers the statements run below. A field over the named
    // base column gives its own name first, then comes the spelling in the SQL text; an empty
    // answer means there is no other spelling.
    const detail::SpellingScope spelling([&](const QString& name) -> QString {
        for (const auto& f : FieldList())
            if (f->FieldKind() == fkData && f->binding().baseColumn.compare(name, Qt::CaseInsensitive) == 0)
                return f->FieldName();
        const QString s = sqlSpelling->spell(name);
        return s != name ? s : QString();
    });
    // A single statement is atomic by itself, so a transaction is opened only for several tables.
    // If one is already open, its commit or rollback is left to whoever began it.
    const bool ownTransaction = writes.size() > 1 && !core.inBlock();
    if (ownTransaction)
        connection_->BeginTrans();
    try {
        for (const TableWrite& w : writes) {
            const auto meta = core.table(w.table);
            if (!meta)
                throw EDatabaseError(QString::fromUtf8("Tablica zapisa više ne postoji u bazi."), {},
                                     ErrorCategory::RowNotFound);
            Statement st;
            st.timeoutSeconds = CommandTimeout;
            // Adds a value and returns its place, "$1" for the first. Null needs its own mark
            // because an empty byte array is also a valid empty string. Type 0 lets the server
            // take the type from the column.
            const auto param = [&](const QVariant& v, TFieldType t) {
                st.values.push_back(v.isNull() ? QByteArray() : valueToCell(t, v));
                st.isNull.push_back(v.isNull() ? 1 : 0);
                st.types.push_back(0);
                return QString("$%1").arg(st.values.size());
            };
            // All selected columns of the table are asked back, so that defaults, trigger changes
            // and rounding show in the row. returned maps each position in the answer to its
            // result column.
            QStringList returning;
            std::vector<int> returned;
            for (int c = 0; c < ncols; ++c)
                if (s.columns[c].tableOid == w.table && s.columns[c].tableColumn > 0) {
                    returning << ident(s.columns[c].baseColumn);
                    returned.push_back(c);
                }
            QString sql;
            if (inserting) {
                QStringList names, values;
                for (int c : w.setColumns) {
                    names << ident(s.columns[c].baseColumn);
                    values << param(e.values[c], s.columns[c].type);
                }
                sql = names.isEmpty() ? QString("INSERT INTO %1 DEFAULT VALUES").arg(meta->sqlName)
                                      : QString("INSERT INTO %1 (%2) VALUES (%3)")
                                            .arg(meta->sqlName, names.join(", "), values.join(", "));
            } else {
                if (w.setColumns.empty())
                    continue;
                // SET values are numbered before the WHERE values. Changing naziv in a row with
                // key id gives "SET naziv = $1 WHERE id = $2 AND naziv = $3", where $3 is the old
                // value. If another user has changed naziv meanwhile, no row matches; a change in
                // a column not written here goes unnoticed.
                QStringList sets, where;
                for (int c : w.setColumns)
                    sets << ident(s.columns[c].baseColumn) + " = " + param(e.values[c], s.columns[c].type);
                // By key and by the original values of the written columns.
                std::vector<int> checks;
                for (int k : meta->primaryKey)
                    for (int c = 0; c < ncols; ++c)
                        if (s.columns[c].tableOid == w.table && s.columns[c].tableColumn == k)
                            checks.push_back(c);
                // A key column that is itself being written is already in the list and is compared
                // once.
                for (int c : w.setColumns)
                    if (std::find(checks.begin(), checks.end(), c) == checks.end())
                        checks.push_back(c);
                for (int c : checks) {
                    int len;
                    const char* old = s.text(e.rowId, c, len);
                    const QString name = ident(s.columns[c].baseColumn);
                    // "= NULL" is not true for any row, so an old null needs its own test.
                    if (!old) {
                        where << name + " IS NULL";
                    } else {
                        st.values.push_back(QByteArray(old, len));
                        st.isNull.push_back(0);
                        st.types.push_back(0);
                        where << QString("%1 = $%2").arg(name).arg(st.values.size());
                    }
                }
                sql = QString("UPDATE %1 SET %2 WHERE %3")
                          .arg(meta->sqlName, sets.join(", "), where.join(" AND "));
            }
            if (!returning.isEmpty())
                sql += " RETURNING " + returning.join(", ");
            st.sql = sql.toUtf8();
            PgResultPtr r = core.run(st);
            // No row matched: it was deleted, or its key or a written column has changed. The
            // throw also rolls back tables written before it in the transaction opened here.
            if (detail::rowsAffected(r) == 0)
                throw rowNotFoundError();
            if (!returning.isEmpty() && r && PQntuples(r.get()) > 0)
                for (size_t k = 0; k < returned.size(); ++k) {
                    const int c = returned[k];
                    const int rc = static_cast<int>(k);
                    cells[c] =
                        PQgetisnull(r.get(), 0, rc)
                            ? Cell()
                            : Cell(QByteArray(PQgetvalue(r.get(), 0, rc), PQgetlength(r.get(), 0, rc)));
                }
        }
        if (ownTransaction)
            connection_->CommitTrans();
    } catch (...) {
        // A failed commit may already have ended the transaction, so this asks before rolling
        // back.
        if (ownTransaction && connection_->InTransaction())
            connection_->RollbackTrans();
        throw;
    }
    // Columns of no written table (or of a table left untouched) keep the buffer's values.
    if (inserting)
        for (int c = 0; c < ncols; ++c) {
            const bool written = std::any_of(writes.begin(), writes.end(), [&](const TableWrite& w) {
                return w.table == s.columns[c].tableOid;
            });
            if (!written && !e.values[c].isNull())
                cells[c] = valueToCell(s.columns[c].type, e.values[c]);
        }
    // Comes after the commit, so a failed post leaves the stored row as it was.
    s.rewrite(e.rowId, std::move(cells));
}

// Without a connection, as with rows loaded from a file, there is nothing to ask.
void TCustomADODataSet::checkWrite() const {
    if (connection_)
        connection_->CheckHolder();
}

// Deletes from one table, that of the first writable column; for a join, the rows of the other
// tables stay. Only the key is compared, so a row whose other columns were changed meanwhile is
// deleted as well.
void TCustomADODataSet::doDeleteRecord() {
    checkConnection();
    Store& s = store();
    ConnectionCore& core = connection_->core();
    // RecNo counts from 1 while rowAt counts from 0.
    const int rowId = store().rowAt(RecNo() - 1);
    const int ncols = static_cast<int>(s.columns.size());
    Oid table = 0;
    for (int c = 0; c < ncols && !table; ++c)
        if (s.columns[c].writable)
            table = s.columns[c].tableOid;
    if (!table)
        throw EDatabaseError("Insufficient key column information for updating or refreshing.", {},
                             ErrorCategory::DataSet);
    const auto meta = core.table(table);
    Statement st;
    st.timeoutSeconds = CommandTimeout;
    QStringList where;
    // storeOf marks a column writable only if the table's whole key is selected, so each key
    // column finds its place here and the WHERE is complete.
    for (int k : meta->primaryKey)
        for (int c = 0; c < ncols; ++c)
            if (s.columns[c].tableOid == table && s.columns[c].tableColumn == k) {
                int len;
                const char* v = s.text(rowId, c, len);
                if (!v) {
                    where << ident(s.columns[c].baseColumn) + " IS NULL";
                    continue;
                }
                st.values.push_back(QByteArray(v, len));
                st.isNull.push_back(0);
                st.types.push_back(0);
                where << QString("%1 = $%2").arg(ident(s.columns[c].baseColumn)).arg(st.values.size());
            }
    st.sql = QString("DELETE FROM %1 WHERE %2").arg(meta->sqlName, where.join(" AND ")).toUtf8();
    if (detail::rowsAffected(core.run(st)) == 0)
        throw rowNotFoundError();
}

// Reads the current row again through the query itself, so calculated and joined columns are
// refreshed too.
void TCustomADODataSet::RefreshRecord() {
    checkActive();
    CheckBrowseMode();
    // Checked again because settling a pending edit can run handlers that close the data set.
    checkActive();
    settleRows();
    if (IsEmpty())
        return;
    checkConnection();
    Store& s = store();
    const int rowId = s.rowAt(RecNo() - 1);
    const int ncols = static_cast<int>(s.columns.size());
    Oid table = 0;
    for (int c = 0; c < ncols && !table; ++c)
        if (s.columns[c].writable)
            table = s.columns[c].tableOid;
    // The key is that of the first writable table. A query with no writable column uses a field
    // called ID instead, if that field comes from a result column.
    std::vector<int> keyCols;
    if (table) {
        for (int k : connection_->core().table(table)->primaryKey)
            for (int c = 0; c < ncols; ++c)
                if (s.columns[c].tableOid == table && s.columns[c].tableColumn == k)
                    keyCols.push_back(c);
    } else if (TField* id = FindField("ID"); id && id->binding().column >= 0) {
        keyCols.push_back(id->binding().column);
    }
    if (keyCols.empty())
        throw rowNotFoundError();
    // The row by its key inside the query: the query's values as server parameters first
    // (literals when a place takes none), then the key values.
    const auto build = [&](bool literals) {
        // Key values follow the query's own: with two server parameters the first key is $3, with
        // literals it is $1. The second part of the returned pair tells whether a retry with
        // literals would differ.
        const BoundText text = boundText(literals);
        Statement st;
        st.timeoutSeconds = CommandTimeout;
        addBound(st, text.bound);
        QStringList where;
        for (int c : keyCols) {
            int len;
            const char* v = s.text(rowId, c, len);
            // A null key cannot identify one row, and "= NULL" would match nothing.
            if (!v)
                throw rowNotFoundError();
            st.values.push_back(QByteArray(v, len));
            st.isNull.push_back(0);
            st.types.push_back(0);
            where << QString("ado_row.%1 = $%2").arg(ident(s.columns[c].pgName)).arg(st.values.size());
        }
        QString body = text.bound.sql.trimmed();
        while (body.endsWith(';'))
            body.chop(1);
        st.sql = QString("SELECT * FROM (%1\n) AS ado_row WHERE %2").arg(body, where.join(" AND ")).toUtf8();
        return std::make_pair(st, text.parameterised && !text.bound.values.empty());
    };
    auto [st, serverParameters] = build(false);
    PgResultPtr r;
    try {
        r = connection_->core().run(st);
    } catch (const EDatabaseError& e) {
        if (!serverParameters || !placeTakesNoParameter(e))
            throw;
        r = connection_->core().run(build(true).first);
    }
    // No answer row means the record is gone or no longer meets the query's own conditions.
    if (!r || PQntuples(r.get()) == 0)
        throw rowNotFoundError();
    // Cells start as null and only values are copied. If the query now returns fewer columns than
    // at the open, the rest stay null.
    std::vector<Cell> cells(ncols);
    for (int c = 0; c < ncols && c < PQnfields(r.get()); ++c)
        if (!PQgetisnull(r.get(), 0, c))
            cells[c] = QByteArray(PQgetvalue(r.get(), 0, c), PQgetlength(r.get(), 0, c));
    s.rewrite(rowId, std::move(cells));
    notifyDataSetChanged();
}

TADOQuery::TADOQuery(const void* owner, const QString& name) : TCustomADODataSet(owner, name) {}

TADOReportQry::TADOReportQry(const void* owner, const QString& name) : TCustomADODataSet(owner, name) {
    // Shares the base behaviour and differs here only in starting read-only.
    SetReadOnly(true);
}

TADODataSet::TADODataSet(const void* owner, const QString& name) : TCustomADODataSet(owner, name) {}

} // namespace ado
