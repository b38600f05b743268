/*
 * Queries the PostgreSQL catalogue for tables without a primary key, for switched-off foreign keys
 * and triggers, and for a table's index, and switches keys and triggers back on. The three list
 * queries run through one helper, which turns the first column into text and any standard
 * exception into an empty text. The index lookup has no such catch, so its errors reach the
 * caller. The two switching calls hold a progress window for as long as their statement runs and
 * report failure only as false.
 */
#include "funkcije/IntegritetBaze.h"

#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <exception>
#include <memory>

namespace funkcije {

namespace {

// User tables: ordinary and partitioned tables outside the catalogue schemas.
const QString kKorisnickeTablice =
    QStringLiteral("c.relkind IN ('r', 'p') AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
                   "AND n.nspname NOT LIKE 'pg\\_%'");

// The SQL must return the wanted name in its first column, as the others are ignored.
QString Lista(ado::TADOConnection& conn, const QString& sql) {
    QString lista;
    try {
        ado::TADOQuery q(nullptr, "qLista");
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        for (; !q.Eof(); q.Next())
            lista += "- " + q.Fields(0).AsString() + "\r\n";
    } catch (const std::exception&) {
        // Lines already gathered are dropped too, so a failure half-way never yields a shortened
        // list that looks complete.
        return {};
    }
    return lista;
}

// The small progress window while one statement switches everything on.
class Napredak {
public:
    // Without a QApplication no widget may be created, so w_ stays null and the statement runs
    // with no window. Otherwise the window lives exactly as long as this object.
    explicit Napredak(const QString& tekst) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        w_ = std::make_unique<framework::TfrmProgressMali>();
        w_->setWindowTitle("WELMO - provjera baze");
        w_->Progress->hide();
        w_->Label1->setText(tekst);
        w_->show();
        // The database call that follows blocks this thread, so the window has to be painted now.
        QApplication::processEvents();
    }

private:
    std::unique_ptr<framework::TfrmProgressMali> w_;
};

} // namespace

QString DohvatiTabliceBezPrimarnogKljuca(ado::TADOConnection& conn, QString& lista) {
    lista = Lista(
        conn, "SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE " +
                  kKorisnickeTablice +
                  " AND NOT EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = c.oid AND i.indisprimary) "
                  "AND c.relname NOT IN ('dtproperties', 'sysdiagrams') AND c.relname NOT ILIKE '_temp%' "
                  "ORDER BY n.nspname, c.relname");
    return lista;
}

QString DohvatiObjectIDIndeksa(ado::TADOConnection& conn, const QString& tablica, const QString& indeks,
                               QString& tekst) {
    // Both names are trimmed and lowered because PostgreSQL folds unquoted identifiers to lower
    // case: " Racuni " finds racuni. The visibility test keeps to the table that the search path
    // resolves.
    const QVariant v = conn.ExecuteScalar(
        "SELECT i.indrelid::bigint FROM pg_index i JOIN pg_class x ON x.oid = i.indexrelid "
        "JOIN pg_class t ON t.oid = i.indrelid WHERE t.relname = lower(" +
        rtl::QuotedStr(tablica.trimmed()) + ") AND pg_table_is_visible(t.oid) AND x.relname = lower(" +
        rtl::QuotedStr(indeks.trimmed()) + ")");
    tekst = v.isNull() ? QString() : v.toString().trimmed();
    return tekst;
}

QString DohvatiIskljuceneRelacije(ado::TADOConnection& conn, QString& lista) {
    // A foreign key has internal triggers on both tables; matching tgrelid with conrelid keeps
    // those of the referencing one. DISTINCT folds its several triggers into one line, and
    // regclass adds the schema when the table is outside the search path.
    lista = Lista(conn, "SELECT DISTINCT k.conrelid::regclass::text AS tablica FROM pg_constraint k "
                        "JOIN pg_trigger t ON t.tgconstraint = k.oid AND t.tgrelid = k.conrelid "
                        "WHERE k.contype = 'f' AND t.tgenabled = 'D' ORDER BY 1");
    return lista;
}

QString DohvatiIskljuceneTrigere(ado::TADOConnection& conn, QString& lista) {
    lista = Lista(conn, "SELECT c.relname FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
                        "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE " +
                            kKorisnickeTablice +
                            " AND NOT t.tgisinternal AND t.tgenabled = 'D' ORDER BY c.relname");
    return lista;
}

bool UkljuciIskljuceneRelacije(ado::TADOConnection& conn) {
    Napredak n(QString::fromUtf8("Uključenje relacija u tijeku..."));
    try {
        // The function answers with text, and an empty one counts as success; any other text gives
        // false.
        return conn.ExecuteScalar("SELECT FunkcijeUkljuciRelacije()").toString().isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool UkljuciIskljuceneTrigere(ado::TADOConnection& conn) {
    Napredak n(QString::fromUtf8("Uključenje trigera u tijeku..."));
    try {
        // One statement: every table with a user trigger switched off.
        conn.Execute(
            "DO $$ DECLARE t regclass; BEGIN "
            "FOR t IN SELECT DISTINCT tgrelid::regclass FROM pg_trigger WHERE NOT tgisinternal "
            "AND tgenabled = 'D' LOOP EXECUTE format('ALTER TABLE %s ENABLE TRIGGER USER', t); END LOOP; "
            "END $$");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace funkcije
