#pragma once

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TParameters.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace ado {

// The SQL text of a query as a list of lines; any change closes the query and re-reads
// its parameter names.
class TSQLText {
public:
    QString Text() const { return lines_.join('\n'); }
    void SetText(const QString& text);
    void Add(const QString& line);
    void Clear();
    int Count() const { return static_cast<int>(lines_.size()); }
    QString operator[](int i) const { return lines_[i]; }
    const QStringList& Lines() const { return lines_; }
    std::function<void()> OnChange;

private:
    void changed() {
        if (OnChange)
            OnChange();
    }
    QStringList lines_;
};

enum TPersistFormat { pfXML, pfADTG };

// A data set over one SELECT on a TADOConnection: SQL text with ":name" parameters,
// parameters taken from a master data source on open and on every move of the master,
// writing back into the base tables of its columns by key and original values.
class TCustomADODataSet : public TDataSet {
public:
    TCustomADODataSet(const void* owner, const QString& name);
    ~TCustomADODataSet() override;

    TADOConnection* Connection() const { return connection_; }
    void SetConnection(TADOConnection* c) { connection_ = c; }

    TSQLText SQL;
    TParameters Parameters;
    // When false, ":" is not taken as the start of a parameter.
    bool ParamCheck() const { return paramCheck_; }
    void SetParamCheck(bool on);
    // The master: parameters take the master's fields of the same name.
    TDataSource* DataSource() const { return master_; }
    void SetDataSource(TDataSource* master);
    // Seconds before a statement is cancelled with the time-out error.
    int CommandTimeout = 30;
    // A column (uuid or integer) that tells the rows of the query apart: when set, Open
    // reads only this column of every row and each row whole when it is first touched (a
    // page at a time; a column every row at once while a filter or a search passes over the
    // rows). Rows deleted meanwhile read as empty. A query whose key repeats, is missing or
    // of another type, or a text of several statements, is read whole as usual.
    QString FetchKey;

    // Runs the SQL text as a statement that returns no rows; the result is the number of
    // rows touched (also in RowsAffected).
    int ExecSQL();
    int RowsAffected() const { return rowsAffected_; }
    // Re-runs the query: a pending change is settled first, then the cursor is on the
    // first row.
    void Requery();
    // Re-reads the current row from the database (its key in the result); raises
    // the row-not-found error (ErrorCategory::RowNotFound) when the row is gone.
    void RefreshRecord();

    // Persisted recordsets: the rows with their field definitions in the XML rowset form,
    // or in a compact binary form (pfADTG) for exchange between installations of this
    // system; LoadFromFile reads either; a loaded recordset is read-only.
    void SaveToFile(const QString& fileName, TPersistFormat format = pfXML);
    void LoadFromFile(const QString& fileName);
    // COPY ... FROM STDIN (`copySql`) of the rows in their order: the cells of the named
    // columns in the server's text forms (a name the data set lacks sends nulls), streamed a
    // part at a time; inside the connection's transaction as CopyIn (Copy.h).
    void CopyInto(TADOConnection& connection, const QString& copySql, const QStringList& columns) const;
    // The query's rows written as SaveToFile(fileName, pfADTG) of the opened query writes them,
    // byte for byte, without reading them into the data set (which stays closed): the columns as
    // the query's open describes them, the rows by COPY (the query) TO STDOUT streamed into the file
    // a part at a time, each row's cells framed as they come. `columns` hears the column names
    // before the rows, `row` sees each row's cells (no value for a null) in the query's order. The
    // number of rows; a failure of the server or of the file throws EDatabaseError.
    using CopiedCells = std::vector<std::optional<std::string_view>>;
    int SaveToBinaryFileByCopy(const QString& fileName,
                               const std::function<void(const QStringList& columns)>& columns = {},
                               const std::function<void(const CopiedCells& cells)>& row = {});
    // A small table read whole before the rows: its first column the key, the others the values
    // that fill the query's columns `columns` (indexes into the query's columns) of every row
    // whose field `rowField` of the streamed rows holds that key; a row whose key is null or not
    // there gets nulls (as a left join), or with `required` is passed over (as an inner join).
    struct CopyJoin {
        QString sql;
        int rowField = 0;
        std::vector<int> columns;
        bool required = false;
    };
    // As SaveToBinaryFileByCopy, the same file of the same query, its rows streamed by `rowsSql`
    // instead (the same rows in the same order), whose fields fill the query's columns
    // `rowColumns`, the others filled from `joins`: the server formats each small table's values
    // once instead of once per row.
    //
    // With a split the rows are read in parts side by side, each part by a connection of its own
    // (the same login and session settings) in the snapshot of the small tables, and the parts'
    // rows are written in their order: `rowsSql` holds `marker` where the part's condition on
    // `column` goes (TRUE when the rows are read whole), and orders the rows by `column` first,
    // ascending. The parts are cut at the keys of join `join` at even steps, as the database orders
    // them, when it holds at least `minimumKeys` keys and no transaction of the caller is open; a
    // part whose connection cannot be opened is read on this one after the parts before it.
    // The split's `row` takes the place of `row` and hears which part a row is of: the calls of
    // one part come from one thread in the part's order, those of several parts at once. The join's
    // keys are values of `column` (of its type); of this session only the login and SessionSettings
    // reach the parts' connections (no temporary table, no setting made later by a statement). A
    // failing part stops the others; a part that waits for a lock longer than two seconds (a
    // request for an exclusive lock queued behind this snapshot) is read on this connection.
    struct CopySplit {
        int join = 0;
        QString column;
        QString marker;
        int parts = 1;
        int minimumKeys = 1000;
        std::function<void(int part, const CopiedCells& cells)> row;
    };
    int SaveToBinaryFileByCopyJoined(const QString& fileName, const QString& rowsSql,
                                     const std::vector<int>& rowColumns, const std::vector<CopyJoin>& joins,
                                     const std::function<void(const QStringList& columns)>& columns = {},
                                     const std::function<void(const CopiedCells& cells)>& row = {},
                                     const CopySplit* split = nullptr);

    // The SQL text as sent last (for the cross-window refresh).
    QString CommandText() const { return SQL.Text(); }

    // Layer internals.
    void masterChanged();

protected:
    void doOpenCursor() override;
    void doPostRecord(bool inserting) override;
    void doDeleteRecord() override;
    // Refused while another window holds the connection's transaction.
    void checkWrite() const override;
    void checkConnection() const;
    // Executes the statement with the current parameter values.
    std::shared_ptr<void> runStatement(bool wantRows);
    // The SQL text with its parameters bound: as server parameters, or as literals when
    // asked or when the text holds several statements.
    struct BoundText {
        BoundSql bound;
        bool parameterised = false;
        bool batch = false;
    };
    BoundText boundText(bool literals) const;
    // Takes the master's values into the parameters of the same name.
    void takeMasterParameters();
    // The rows read on demand by FetchKey; null when the query does not allow it.
    std::unique_ptr<Store> openOnDemand();

private:
    struct MasterLink;
    // The parameters' places in the SQL text under the quoting rule given, found once for a
    // text: a query's statement runs again at every Requery and every master's move.
    const ParsedSql& parsedSql(bool standardStrings) const;
    mutable std::optional<ParsedSql> parsed_;
    mutable QString parsedText_;
    mutable bool parsedStandardStrings_ = true;
    TADOConnection* connection_ = nullptr;
    TDataSource* master_ = nullptr;
    std::unique_ptr<MasterLink> masterLink_;
    bool paramCheck_ = true;
    int rowsAffected_ = 0;
    bool loadedFromFile_ = false;
    std::unique_ptr<Store> pendingFile_;
};

// The query of the screens and data modules.
class TADOQuery : public TCustomADODataSet {
public:
    explicit TADOQuery(const void* owner = nullptr, const QString& name = {});
    QString ClassName() const override { return "TADOQuery"; }
};

// A forward-only, read-only report cursor. Other statements may run on the same
// connection while it is being walked (the rows are read whole on open).
class TADOReportQry : public TCustomADODataSet {
public:
    explicit TADOReportQry(const void* owner = nullptr, const QString& name = {});
    QString ClassName() const override { return "TADOReportQry"; }
    bool CanModify() const override { return false; }

protected:
    bool forwardOnly() const override { return true; }
};

// A client-side recordset (e.g. loaded from a persisted file).
class TADODataSet : public TCustomADODataSet {
public:
    explicit TADODataSet(const void* owner = nullptr, const QString& name = {});
    QString ClassName() const override { return "TADODataSet"; }
};

} // namespace ado
