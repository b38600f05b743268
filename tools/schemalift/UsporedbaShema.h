#pragma once

#include "platform/ado/TADOConnection.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// SchemaLift's comparison of two database schemas read from the catalogues, and the change
// statements that bring the target to the reference, in the order they must run.
namespace schemalift {

struct Kolona {
    QString tip; // as format_type gives it: "character varying(40)", "numeric(19,4)"
    bool nullable = true;
    QString def;      // the default's expression, empty when none
    QString identity; // "a" always, "d" by default, empty for a plain column
    int pozicija = 0;
};

struct Tablica {
    QStringList redoslijed; // the columns in their order
    QMap<QString, Kolona> kolone;
};

// An object bound to a table (constraint, index, trigger) by "table|name"; routines and views
// by their schema-qualified name (a routine with its argument types).
struct Shema {
    QMap<QString, Tablica> tablice;
    QMap<QString, QString> kljucevi; // primary keys and unique constraints: their definition
    QMap<QString, QString> provjere; // check constraints
    QMap<QString, QString> relacije; // foreign keys
    QMap<QString, QString> indeksi;  // plain indexes: CREATE INDEX text
    QMap<QString, QString> okidaci;  // CREATE TRIGGER text
    QMap<QString, QString> funkcije; // CREATE OR REPLACE FUNCTION text
    QStringList zatvoreneFunkcije;   // routines that not everyone may call (PUBLIC's EXECUTE revoked)
    // The roles besides the owner that may call a routine, and that may use a schema (each list
    // of quoted names, comma-separated).
    QMap<QString, QString> pravaFunkcija;
    QMap<QString, QString> pravaShema;
    QMap<QString, QString> pogledi; // the view's query
    // Objects the tables are made of, made before them: extensions by name (their version),
    // sequences, domains and types (enums, composites) by schema-qualified name, each with the
    // text that follows "CREATE SEQUENCE name", "CREATE DOMAIN name" or "CREATE TYPE name".
    QMap<QString, QString> prosirenja;
    // The schemas (but the system's and those of extensions), made before anything in them.
    QStringList sheme;
    QMap<QString, QString> sekvence;
    QMap<QString, QString> domene;
    QMap<QString, QString> tipovi;
};

// The schema of the connected database: every schema but the system's, without what
// extensions bring.
Shema ProcitajShemu(ado::TADOConnection& veza);

struct Opcije {
    bool rezi = false; // cut longer texts when a column shrinks
    bool brisiSuvisneKolone = false;
    bool brisiSuvisneTablice = false;
    bool nadogradiStoraneIFunkcije = true;
    bool provjeriRedosljedKolona = false;
};

// The counters of a run, for its summary.
struct Brojaci {
    int noveTablice = 0, noveKolone = 0, tabliceSNovimKolonama = 0, primarniKljucevi = 0, unique = 0,
        indeksi = 0, defaulti = 0, provjere = 0, okidaci = 0, relacije = 0, identity = 0, nul = 0,
        duljina = 0, tip = 0, suvisnaPolja = 0, suvisneTablice = 0, redosljed = 0, obrisanoFunkcija = 0,
        dodanoFunkcija = 0, pogledi = 0, problemi = 0, prosirenja = 0, sekvence = 0, domene = 0, tipovi = 0,
        sheme = 0;
};

// One step of the upgrade: a statement to run (with the header of its stage), or a report
// for the administrator (no statement).
struct Korak {
    QString faza; // the stage's header, e.g. "Provjera koje TABLICE nedostaju"
    QString sql;  // empty for a report
    // A report's text, or the heading a statement is written after ("*--- DODANE NOVE KOLONE: ").
    QString poruka;
    // For a statement whose failure is reported and the run goes on: the report's heading
    // ("*--- GREŠKA (postavka Allow Nulls kolone): "); empty when a failure stops the run.
    QString prijavaGreske = {};
    // What the report says after the server's text: the statement when empty.
    QString uzGresku = {};
    // Run after a reported failure in the statement's place; when it fails too, the run stops.
    QString zamjena = {};
};

// Measures of the target that the rules need: the nulls of a column, its longest text.
struct MjereCilja {
    std::function<int(const QString& tablica, const QString& kolona)> brojNull;
    std::function<int(const QString& tablica, const QString& kolona)> najduljiTekst;
};

// The steps that bring `cilj` to `referentna`; the counters are filled as they are formed.
QList<Korak> NaredbeNadogradnje(const Shema& referentna, const Shema& cilj, const Opcije& opcije,
                                const MjereCilja& mjere, Brojaci& brojaci);

// The measures read on the target connection.
MjereCilja MjereVeze(ado::TADOConnection& veza);

// The summary of a run, line by line.
QString Sazetak(const Brojaci& b, const Opcije& opcije);

} // namespace schemalift
