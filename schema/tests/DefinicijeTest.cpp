#include "platform/ado/EDatabaseError.h"
#include "schema/SchemaRunner.h"
#include "testsupport/TestDatabase.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The signature a definition statement gives its object: the name (schema public when none) and
// the argument types, without names, defaults and output arguments, as "name(type,type)"; a view
// as "name".
QString signature(const QString& name, const QString& args, bool view) {
    QString n = name.toLower().remove('"');
    if (!n.contains('.'))
        n = "public." + n;
    if (view)
        return n;
    QStringList types;
    int depth = 0;
    QString cur;
    const auto take = [&] {
        QString a = cur.simplified();
        cur.clear();
        a.remove(QRegularExpression("\\s+(DEFAULT\\s+|=).*$", QRegularExpression::CaseInsensitiveOption));
        QStringList w = a.split(' ', Qt::SkipEmptyParts);
        if (w.isEmpty())
            return;
        const QString mode = w.first().toUpper();
        if (mode == "OUT")
            return;
        if (mode == "IN" || mode == "INOUT" || mode == "VARIADIC")
            w.removeFirst();
        if (w.size() >= 2)
            w.removeFirst();
        types << w.join(' ').toLower();
    };
    for (const QChar c : args) {
        if (c == '(')
            ++depth;
        if (c == ')')
            --depth;
        if (c == ',' && depth == 0)
            take();
        else
            cur += c;
    }
    take();
    return n + "(" + types.join(',') + ")";
}

// What a text defines, by signature: every CREATE [OR REPLACE] FUNCTION or VIEW at the start of a
// line (the statements of a script's template too), comments left out.
QStringList defined(QString sql) {
    sql.remove(QRegularExpression("--[^\\n]*"));
    static const QRegularExpression re(
        R"(^[ \t]*CREATE\s+(?:OR\s+REPLACE\s+)?(FUNCTION|VIEW)\s+([A-Za-z0-9_."{}$]+)\s*(\()?)",
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (auto it = re.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const bool view = m.captured(1).compare("VIEW", Qt::CaseInsensitive) == 0;
        QString args;
        if (!view) {
            int depth = 1;
            for (qsizetype i = m.capturedEnd(); i < sql.size() && depth > 0; ++i) {
                depth += sql[i] == '(' ? 1 : sql[i] == ')' ? -1 : 0;
                if (depth > 0)
                    args += sql[i];
            }
        }
        out << signature(m.captured(2), args, view);
    }
    return out;
}

// The name a definition's file takes: a ledger's template without its placeholders.
QString bareName(const QString& sig) {
    return sig.section('(', 0, 0).section('.', -1).remove(QRegularExpression("\\{[pkn]\\}"));
}

} // namespace

// Each function and view that has a file of its own is defined there only: no numbered script
// defines it as well, the file holds that one object (its overloads) and is named after it, and no
// two files define the same. The superuser set-up's own files answer to the same rule.
TEST(SchemaDefinitions, EachFunctionAndViewHasOneDefinition) {
    QList<schema::Definition> files = schema::bundledDefinitions();
    files << schema::administrationDefinitions();
    ASSERT_GT(files.size(), 100);
    QMap<QString, QString> owner; // signature -> file
    for (const schema::Definition& d : files) {
        const QStringList sigs = defined(d.sql);
        EXPECT_FALSE(sigs.isEmpty()) << d.path.toStdString();
        for (const QString& s : sigs) {
            EXPECT_EQ(bareName(s), QFileInfo(d.path).baseName()) << d.path.toStdString();
            EXPECT_FALSE(owner.contains(s) && owner.value(s) != d.path)
                << s.toStdString() << " in " << d.path.toStdString() << " and "
                << owner.value(s).toStdString();
            owner.insert(s, d.path);
        }
    }
    for (const schema::Script& s : schema::bundledScripts()) {
        for (const QString& sig : defined(s.sql)) {
            EXPECT_FALSE(owner.contains(sig)) << s.name.toStdString() << " defines " << sig.toStdString()
                                              << ", whose definition is " << owner.value(sig).toStdString();
            EXPECT_FALSE(sig.startsWith("welmo_uprava."))
                << s.name.toStdString() << " defines " << sig.toStdString();
        }
        for (const QString& path : schema::includedDefinitions(s.sql))
            EXPECT_TRUE(std::any_of(files.begin(), files.end(),
                                    [&](const schema::Definition& d) { return d.path == path; }))
                << s.name.toStdString() << " takes in " << path.toStdString();
    }
}

// The finder of definitions reads what the scripts write: a plain function, an overload with
// named, defaulted and output arguments, a schema's function, a view, a ledger's template.
TEST(SchemaDefinitions, DefinitionsAreFoundByTheirSignature) {
    struct Case {
        const char* sql;
        QStringList sigs;
    } const cases[] = {
        {"CREATE OR REPLACE FUNCTION UrediPravaKorisnika() RETURNS void AS $$ $$;",
         {"public.uredipravakorisnika()"}},
        {"CREATE FUNCTION welmo_putevi.OtvoriPut(put text, kljucevi uuid[] DEFAULT NULL, OUT ok boolean)",
         {"welmo_putevi.otvoriput(text,uuid[])"}},
        {"  CREATE OR REPLACE FUNCTION Iznos(IN a numeric(19, 4), b double precision)",
         {"public.iznos(numeric(19, 4),double precision)"}},
        {"-- CREATE FUNCTION Stara(a int)\nCREATE OR REPLACE VIEW Pregled AS SELECT 1;", {"public.pregled"}},
        {"x := $T$\nCREATE OR REPLACE FUNCTION {P}Stavke_pravila() RETURNS trigger",
         {"public.{p}stavke_pravila()"}},
        {"SELECT 'CREATE FUNCTION u tekstu'", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defined(QString::fromUtf8(c.sql)).join(' ').toStdString(), c.sigs.join(' ').toStdString())
            << c.sql;
}

namespace {

// Two databases of their own: one upgraded from an older version, one made new.
class DvijeBaze : public ::testing::Test {
protected:
    void SetUp() override {
        admin.Open(testsupport::superuserParams());
        for (const QString& ime : {stara(), nova()}) {
            admin.Execute("DROP DATABASE IF EXISTS " + ime);
            admin.Execute("CREATE DATABASE " + ime + " TEMPLATE template0");
        }
        staraVeza.Open(testsupport::superuserParams(stara()));
        novaVeza.Open(testsupport::superuserParams(nova()));
    }
    void TearDown() override {
        staraVeza.Close();
        novaVeza.Close();
        for (const QString& ime : {stara(), nova()})
            admin.Execute("DROP DATABASE IF EXISTS " + ime + " WITH (FORCE)");
    }
    static QString stara() { return testsupport::suiteDatabaseName() + "_stara"; }
    static QString nova() { return testsupport::suiteDatabaseName() + "_nova"; }

    // The functions, triggers and views of the program's schemas, each with a digest of its
    // definition as the server prints it.
    static QMap<QString, QString> katalog(ado::TADOConnection& c) {
        const QString rows = c.ExecuteScalar(R"(
SELECT string_agg(k || ' ' || md5(d), E'\n' ORDER BY k) FROM (
    SELECT 'funkcija ' || p.oid::regprocedure::text, pg_get_functiondef(p.oid)
      FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
     WHERE n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname NOT LIKE 'pg_toast%'
       AND p.prokind IN ('f', 'p', 'w')
    UNION ALL
    SELECT 'okidac ' || t.tgrelid::regclass::text || '.' || t.tgname, pg_get_triggerdef(t.oid)
      FROM pg_trigger t WHERE NOT t.tgisinternal
    UNION ALL
    SELECT 'pogled ' || v.schemaname || '.' || v.viewname, v.definition
      FROM pg_views v WHERE v.schemaname NOT IN ('pg_catalog', 'information_schema')
) x(k, d))")
                                 .toString();
        QMap<QString, QString> out;
        for (const QString& r : rows.split('\n', Qt::SkipEmptyParts))
            out.insert(r.section(' ', 0, -2), r.section(' ', -1));
        return out;
    }

    ado::TADOConnection admin;
    ado::TADOConnection staraVeza;
    ado::TADOConnection novaVeza;
};

} // namespace

// A database of a version from before the definitions had files of their own (no record of
// them, a guard of closed documents' lines and the rights' set-up with their older bodies), then
// upgraded, ends with the functions, triggers and views of a database made new; a second run
// changes nothing.
TEST_F(DvijeBaze, AnUpgradedDatabaseEndsWithTheCatalogueOfANewOne) {
    QList<schema::Script> prije;
    for (const schema::Script& s : schema::bundledScripts())
        if (s.number < 1541)
            prije << s;
    schema::applyScripts(staraVeza, prije);
    schema::grantProgramUsers(staraVeza);
    staraVeza.Execute("DROP TABLE ShemaDefinicije");
    staraVeza.Execute(R"(
CREATE OR REPLACE FUNCTION trgFakturiranjeStavkeZakljucanDokument() RETURNS trigger
LANGUAGE plpgsql AS $$ BEGIN RETURN coalesce(NEW, OLD); END $$)");
    staraVeza.Execute(R"(
CREATE OR REPLACE FUNCTION UrediPravaKorisnika() RETURNS void LANGUAGE plpgsql AS $$ BEGIN END $$)");
    const auto stariKatalog = katalog(staraVeza);

    const QStringList primijenjeno = schema::applyBundled(staraVeza);
    schema::grantProgramUsers(staraVeza);
    EXPECT_TRUE(primijenjeno.contains("dokumenti/trgfakturiranjestavkezakljucandokument.sql"));
    EXPECT_TRUE(primijenjeno.contains("korisnici/uredipravakorisnika.sql"));
    schema::applyBundled(novaVeza);
    schema::grantProgramUsers(novaVeza);

    const auto a = katalog(staraVeza);
    const auto b = katalog(novaVeza);
    EXPECT_GT(b.size(), 300);
    EXPECT_NE(stariKatalog, b);
    for (auto it = b.begin(); it != b.end(); ++it)
        EXPECT_EQ(a.value(it.key()), it.value()) << it.key().toStdString();
    for (auto it = a.begin(); it != a.end(); ++it)
        EXPECT_TRUE(b.contains(it.key())) << "only the upgraded one has " << it.key().toStdString();

    EXPECT_TRUE(schema::applyBundled(staraVeza).isEmpty());
    EXPECT_TRUE(schema::applyBundled(novaVeza).isEmpty());
}

// A definition is taken in where a script names it and recorded then; it is applied again when
// its text changes, and only then; a script naming a file that is not there stops with nothing
// done; a definition no script names is applied after the scripts.
TEST_F(DvijeBaze, ADefinitionIsAppliedWhereItIsNamedAndAgainWhenItChanges) {
    schema::applyBundled(novaVeza);
    const int verzija = schema::schemaVersion(novaVeza);
    QList<schema::Definition> definicije = schema::bundledDefinitions();
    definicije << schema::Definition{"proba/probazbroj.sql",
                                     "CREATE OR REPLACE FUNCTION ProbaZbroj(a integer) RETURNS integer "
                                     "LANGUAGE sql AS 'SELECT a + 1';\n"};
    const QList<schema::Script> skripte = {
        {verzija + 1, "9001_proba.sql",
         "CREATE TABLE Proba (ID integer);\n\\i proba/probazbroj.sql\n"
         "ALTER TABLE Proba ADD COLUMN Zbroj integer DEFAULT ProbaZbroj(1);\n"}};
    EXPECT_EQ(schema::applyScripts(novaVeza, skripte, definicije), QStringList{"9001_proba.sql"});
    EXPECT_EQ(novaVeza.ExecuteScalar("SELECT ProbaZbroj(1)").toInt(), 2);

    definicije.last().sql = "CREATE OR REPLACE FUNCTION ProbaZbroj(a integer) RETURNS integer "
                            "LANGUAGE sql AS 'SELECT a + 10';\n";
    EXPECT_EQ(schema::applyScripts(novaVeza, skripte, definicije), QStringList{"proba/probazbroj.sql"});
    EXPECT_EQ(novaVeza.ExecuteScalar("SELECT ProbaZbroj(1)").toInt(), 11);
    EXPECT_TRUE(schema::applyScripts(novaVeza, skripte, definicije).isEmpty());

    const QList<schema::Script> losa = {
        {verzija + 2, "9002_losa.sql", "CREATE TABLE Losa (ID integer);\n\\i proba/nema.sql\n"}};
    try {
        schema::applyScripts(novaVeza, losa, definicije);
        FAIL() << "a missing definition must stop the run";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.message(), "9002_losa.sql: nema datoteke definicije proba/nema.sql");
    }
    EXPECT_EQ(schema::schemaVersion(novaVeza), verzija + 1);
    EXPECT_EQ(novaVeza.ExecuteScalar("SELECT to_regclass('losa') IS NULL").toString(), "t");

    definicije << schema::Definition{"proba/probanova.sql",
                                     "CREATE OR REPLACE FUNCTION ProbaNova() RETURNS integer "
                                     "LANGUAGE sql AS 'SELECT 7';\n"};
    EXPECT_EQ(schema::applyScripts(novaVeza, skripte, definicije), QStringList{"proba/probanova.sql"});
    EXPECT_EQ(novaVeza.ExecuteScalar("SELECT ProbaNova()").toInt(), 7);
}
