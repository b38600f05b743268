/*
 * Writes and reads data packages: ZIP files holding one file per table and a list file that names
 * the tables in reading order. On export, PripremiRadnuMapu clears the work folder, ListaTablica
 * collects and numbers the tables in a temporary table, IzveziTablicu and ZapisiListuTablica write
 * the files, and Zapakiraj packs them and deletes the loose ones. The temporary table belongs to
 * one database session, so the list must be filled and written over the same connection. On
 * import, RaspakirajPaket unpacks after checking the archive's names and then checks the list
 * against the files. The file extension is the format word itself, and the masks for packing and
 * cleaning rely on that.
 */
#include "razmjena/PaketPodataka.h"

#include "razmjena/ZipPaketa.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonFiles.h"
#include "shell/CommonSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace razmjena {

namespace {

// Paths here are built by plain joining, so the folder must end in a slash: "rad" and "rad/" both
// give "rad/".
QString sa(const QString& mapa) {
    return mapa.endsWith('/') ? mapa : mapa + '/';
}

// The list carries the same extension as the table files, e.g. "_ListaTablica.XML", so the mask of
// the format packs and deletes it along with them.
QString imeListe(const QString& format) {
    return QStringLiteral("_ListaTablica.") + format;
}

} // namespace

// The base class gets a std::string copy for what(), while the QString is kept for showing to the
// user.
EPaket::EPaket(const QString& poruka, bool zatvaraProzor)
    : std::runtime_error(poruka.toStdString()), poruka_(poruka), zatvaraProzor_(zatvaraProzor) {}

QString RijecFormata(bool xml) {
    return xml ? QStringLiteral("XML") : QStringLiteral("ADTG");
}

// Upper or lower case makes no difference, and any word other than XML, an empty one included,
// means ADTG.
ado::TPersistFormat FormatRijeci(const QString& rijec) {
    return rijec.compare(QLatin1String("XML"), Qt::CaseInsensitive) == 0 ? ado::pfXML : ado::pfADTG;
}

// Builds a select list of the columns the current user may read, in table order; with alias T,
// columns id and naziv give "T.id, T.naziv". System and dropped columns are left out. An unknown
// table makes to_regclass null and yields no rows, and then "NULL AS ID" keeps the caller's SELECT
// valid.
QString CitljiveKolone(ado::TADOConnection& conn, const QString& tablica, const QString& alias) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT a.attname::text FROM pg_attribute a WHERE a.attrelid = to_regclass(lower(:t)) AND a.attnum > "
        "0 "
        "AND NOT a.attisdropped AND has_column_privilege(a.attrelid, a.attnum, 'SELECT') ORDER BY a.attnum"));
    q.Parameters.ParamByName("t").SetValue(tablica);
    q.Open();
    QStringList k;
    for (; !q.Eof(); q.Next())
        k << (alias.isEmpty() ? QString() : alias + '.') + q.Fields(0).AsString();
    return k.isEmpty() ? QStringLiteral("NULL AS ID") : k.join(QStringLiteral(", "));
}

VrijemeUpitaPaketa::VrijemeUpitaPaketa(ado::TADOConnection& conn) : conn_(conn), prije_(conn.CommandTimeout) {
    // Zero means no time limit, so it is left alone: putting a number there would shorten the
    // wait. A limit already long enough is not lowered either.
    if (prije_ != 0 && prije_ < kVrijemeUpitaPaketa)
        conn_.CommandTimeout = kVrijemeUpitaPaketa;
}

VrijemeUpitaPaketa::~VrijemeUpitaPaketa() {
    // Runs on an exception as well, so the longer limit does not outlive the package work.
    conn_.CommandTimeout = prije_;
}

// The same rule as VrijemeUpitaPaketa, but for one query and without changing the connection.
int VrijemeUpita(const ado::TADOConnection& conn) {
    return conn.CommandTimeout == 0 ? 0 : std::max(conn.CommandTimeout, kVrijemeUpitaPaketa);
}

// Never returns: it rolls back an open transaction and then throws an EPaket with the cause and
// the note that nothing was imported. That note rests on the whole import running in one
// transaction on this connection.
void PrekiniUvoz(ado::TADOConnection& conn, const std::exception& e) {
    try {
        if (conn.InTransaction())
            conn.RollbackTrans();
    } catch (const std::exception&) {
        // A lost connection's transaction ends on the server.
    }
    // An EPaket already holds the user's text; other exceptions have theirs taken out by
    // messageOf.
    const EPaket* p = dynamic_cast<const EPaket*>(&e);
    throw EPaket((p ? p->poruka() : ado::messageOf(e)) +
                 QString::fromUtf8("\r\n\r\nNiti jedan podatak paketa nije uvezen."));
}

// Used on table names that come from a package before they become part of a file path. A letter or
// underscore may be followed by up to 99 letters, digits or underscores: "racun_2" passes,
// "2racun" and "a.b" do not.
bool JeCistoIme(const QString& ime) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,99}$"));
    return re.match(ime).hasMatch();
}

// Only remembers its arguments; FormirajTempTablicu has to run before the other methods. The table
// name is joined straight into the SQL, so it must be a plain identifier.
ListaTablica::ListaTablica(ado::TADOConnection& conn, const QString& tempTablica, bool uzlazno)
    : conn_(conn), temp_(tempTablica), uzlazno_(uzlazno) {}

// Naming pg_temp limits the drop to this session's own temporary table, so an ordinary table of
// the same name is not touched. Dropping first lets the method be called again on the same
// connection.
void ListaTablica::FormirajTempTablicu() {
    try {
        conn_.Execute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.") + temp_);
        conn_.Execute(
            QStringLiteral("CREATE TEMP TABLE ") + temp_ +
            QStringLiteral(" (ID uuid NOT NULL PRIMARY KEY DEFAULT gen_random_uuid(), NazivVezneTablice "
                           "varchar(100) NOT NULL, SQLZaCreateTable text NULL, RedniBroj integer NULL)"));
    } catch (const std::exception& e) {
        throw EPaket(QStringLiteral("Neuspjelo formiranje tablice ") + temp_ + QStringLiteral(".\r\n") +
                     ado::messageOf(e));
    }
}

// The counters go back to zero with the rows, so the numbering of the next list starts afresh.
void ListaTablica::Isprazni() {
    conn_.Execute(QStringLiteral("DELETE FROM pg_temp.") + temp_);
    rbrZaPoredakPlus = 0;
    rbrZaPoredakMinus = 0;
}

// Returns true only when a row was added; a name already listed, in whatever case, gives false and
// keeps its place.
bool ListaTablica::UpisiUVezneTablice(const QString& naziv) {
    if (framework::Skalar(conn_,
                          QStringLiteral("SELECT 1 FROM pg_temp.") + temp_ +
                              QStringLiteral(" WHERE lower(NazivVezneTablice) = lower(:n)"),
                          {{"n", naziv}})
            .isValid())
        return false;
    int broj;
    // Tables that refer to others count up from 1 and those that refer to none count down from -1,
    // so the latter sort first. If A refers to B and C, adding A, B, C gives 1, -1, -2 and the
    // reading order C, B, A. With an ascending or predefined list all count up and the order of
    // adding stands.
    if (uzlazno_ || samoPredefinirane || TablicaImaVezneTablice(naziv))
        broj = ++rbrZaPoredakPlus;
    else
        broj = --rbrZaPoredakMinus;
    try {
        framework::Izvrsi(conn_,
                          QStringLiteral("INSERT INTO pg_temp.") + temp_ +
                              QStringLiteral(" (NazivVezneTablice, RedniBroj) VALUES (:n, :r)"),
                          {{"n", naziv}, {"r", broj}});
    } catch (const ado::EDatabaseError& e) {
        // The export goes on without that table.
        framework::ShowMessage(QStringLiteral("Upis u temp tablicu nije uspio.\r\n") + e.message());
        // The number used up leaves a gap, which does no harm because only the order counts.
        return false;
    }
    return true;
}

bool ListaTablica::TablicaImaVezneTablice(const QString& naziv) {
    try {
        return vezana(naziv);
    } catch (const ado::EDatabaseError& e) {
        throw EPaket(QStringLiteral("Provjera veznih tablica za ") + naziv +
                     QStringLiteral(" nije uspjela.\r\n\r\n") + e.message());
    }
}

// Asks whether the table itself has a foreign key to another table, not whether others point to
// it. A key to its own table does not count, since it sets no order between tables.
bool ListaTablica::vezana(const QString& naziv) {
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT 1 FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
                              "JOIN pg_namespace n ON n.oid = t.relnamespace WHERE c.contype = 'f' "
                              "AND n.nspname = current_schema() AND t.relname = lower(:t) "
                              "AND c.confrelid <> c.conrelid LIMIT 1"),
               {{"t", naziv}})
        .isValid();
}

// Adds a table and, by recursion, the tables it refers to. A table not yet listed is written after
// those it refers to directly: if A refers to B and B to none, B gets -1 and A gets 1, or 1 and 2
// in an ascending list.
void ListaTablica::DajSveVezneTablice(const QString& naziv) {
    const QStringList vec = Tablice();
    QStringList vezane;
    {
        // The inner block ends this query before the recursion, so nested calls do not each hold
        // an open result on the connection.
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(QStringLiteral(
            "SELECT DISTINCT r.relname AS Naziv FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
            "JOIN pg_class r ON r.oid = c.confrelid JOIN pg_namespace n ON n.oid = t.relnamespace "
            "WHERE c.contype = 'f' AND n.nspname = current_schema() AND t.relname = lower(:t) "
            "AND r.oid <> t.oid ORDER BY 1"));
        q.Parameters.ParamByName("t").SetValue(naziv);
        try {
            q.Open();
        } catch (const ado::EDatabaseError& e) {
            throw EPaket(QStringLiteral("Otvaranje sistemskih tablica nije uspjelo.\r\n\r\n") + e.message());
        }
        for (; !q.Eof(); q.Next()) {
            const QString r = q.Fields(0).AsString();
            // Leaving out listed tables saves repeated work and also lets the recursion end when
            // tables refer to each other in a circle.
            if (!vec.contains(r, Qt::CaseInsensitive))
                vezane << r;
        }
    }
    const bool tVecUpisana = vec.contains(naziv, Qt::CaseInsensitive);
    // A listed table, such as one its parent has just added, does not write its references at this
    // level; the loop below goes into each of them, and they are written there.
    if (!tVecUpisana)
        for (const QString& r : vezane)
            UpisiUVezneTablice(r);
    for (const QString& r : vezane)
        DajSveVezneTablice(r);
    // Does nothing if the name was listed before or was added by a deeper call through a circle.
    UpisiUVezneTablice(naziv);
}

// Only updates, so the table must already be listed; for another name no row changes.
void ListaTablica::PostaviSQLZaCreateTable(const QString& naziv, const QString& tekst) {
    framework::Izvrsi(
        conn_,
        QStringLiteral("UPDATE pg_temp.") + temp_ +
            QStringLiteral(" SET SQLZaCreateTable = :s WHERE lower(NazivVezneTablice) = lower(:n)"),
        {{"s", tekst}, {"n", naziv}});
}

QStringList ListaTablica::Tablice() const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(SqlListe());
    q.Open();
    QStringList t;
    for (; !q.Eof(); q.Next())
        t << q.FieldByName(QStringLiteral("NazivVezneTablice")).AsString();
    return t;
}

// The one query behind Tablice, OtvoriListu and the list file. Its columns are therefore those of
// the package, and RaspakirajPaket needs NazivVezneTablice among them.
QString ListaTablica::SqlListe() const {
    return QStringLiteral("SELECT ID, NazivVezneTablice, SQLZaCreateTable, RedniBroj FROM pg_temp.") + temp_ +
           QStringLiteral(" ORDER BY RedniBroj");
}

void ListaTablica::OtvoriListu(ado::TADOQuery& q) const {
    // The caller may hand in a query that is still open from an earlier list, so it is closed
    // before its SQL is replaced.
    q.Close();
    q.SetConnection(&conn_);
    q.SQL.SetText(SqlListe());
    try {
        q.Open();
    } catch (const std::exception& e) {
        throw EPaket(QStringLiteral("Neuspjelo otvaranje qVezneTablice.\r\n") + ado::messageOf(e));
    }
    q.FieldByName(QStringLiteral("NazivVezneTablice")).SetDisplayLabel(QStringLiteral("Vezna tablica"));
}

// Describes the columns in bracketed form, e.g. "([id] [uuid] NULL, [naziv] [character varying]
// (50) NULL)". An empty column list takes the whole table; an unknown table, or a list that
// matches no column, gives an empty string.
QString FormirajSQLZaCreateTable(ado::TADOConnection& conn, const QString& tablica,
                                 const QStringList& listaKolona) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // For types information_schema reports only as USER-DEFINED, the type's own name is taken
    // instead.
    q.SQL.SetText(QStringLiteral(
        "SELECT column_name::text AS kolona, CASE WHEN data_type = 'USER-DEFINED' THEN udt_name::text "
        "ELSE data_type::text END AS vrsta, COALESCE(character_maximum_length, 0) AS duzina, "
        "COALESCE(generation_expression::text, '') AS izraz FROM information_schema.columns "
        "WHERE table_schema = current_schema() AND table_name = lower(:t) ORDER BY ordinal_position"));
    q.Parameters.ParamByName("t").SetValue(tablica);
    q.Open();
    QStringList lista;
    for (const QString& k : listaKolona)
        lista << k.trimmed().toLower();
    QStringList definicije;
    for (; !q.Eof(); q.Next()) {
        const QString kolona = q.FieldByName("kolona").AsString();
        if (!lista.isEmpty()) {
            // Predefined lists hold the first column as "T.ID" and later ones with a leading ", ",
            // which trimming does not remove, so both spellings are compared, in lower case.
            const QString ime = (tablica + '.' + kolona).toLower();
            if (!lista.contains(ime) && !lista.contains(QStringLiteral(", ") + ime))
                continue;
        }
        QString d = '[' + kolona + QStringLiteral("] ");
        const QString izraz = q.FieldByName("izraz").AsString();
        // A generated column is described by its expression in place of a type and length.
        if (!izraz.isEmpty()) {
            d += QStringLiteral("AS ") + izraz + ' ';
        } else {
            d += '[' + q.FieldByName("vrsta").AsString() + QStringLiteral("] ");
            const int duzina = q.FieldByName("duzina").AsInteger();
            // Types without a length come as 0 and get none. A length of 50 is written as "(50)",
            // while 1000 or more is left out.
            if (duzina > 0 && duzina < 1000)
                d += '(' + QString::number(duzina) + QStringLiteral(") ");
            d += QStringLiteral("NULL");
        }
        definicije << d;
    }
    return definicije.isEmpty() ? QString() : '(' + definicije.join(QStringLiteral(", ")) + ')';
}

// Goes through the rows and adds a line to the report for an empty key, naming the row by its
// label. An empty sto turns the check off.
void ProvjeriKljuc(ado::TADOQuery& q, const QString& kljuc, const QString& labela, QString& izvjestaj,
                   const QString& sto, bool bezNaziva) {
    if (sto.isEmpty())
        return;
    // The query is left open or closed as it was found, though an open one ends up past its last
    // row.
    const bool bioOtvoren = q.Active();
    if (!bioOtvoren)
        q.Open();
    ado::TField* k = q.FindField(kljuc);
    ado::TField* l = q.FindField(labela);
    // If either column is not in the query, the check is skipped without a message.
    if (k && l) {
        for (q.First(); !q.Eof(); q.Next()) {
            if (!k->AsString().isEmpty())
                continue;
            const QString lab = l->AsString();
            if (lab.isEmpty()) {
                if (bezNaziva && !izvjestaj.contains(sto))
                    izvjestaj += QString::fromUtf8("\r\n- Pogreška u dohvaćanju informacija. Nedostaje ") +
                                 sto + QStringLiteral(". ");
                continue;
            }
            // The whole report is searched as text, so a given sto is reported once, with the
            // label of the first row found, and a label already in the report is not named again.
            if (izvjestaj.contains(sto) || izvjestaj.contains(lab))
                continue;
            izvjestaj += QStringLiteral("\r\n- Nedostaje ") + sto + QStringLiteral(" za: ") + lab;
        }
    }
    if (!bioOtvoren)
        q.Close();
}

// The SQL is added to the error text, which shows what table and columns the failed export was
// reading.
void OtvoriZaIzvoz(ado::TADOConnection& conn, ado::TADOQuery& q, const QString& sql) {
    q.SetConnection(&conn);
    q.CommandTimeout = VrijemeUpita(conn);
    q.SQL.SetText(sql);
    try {
        q.Open();
    } catch (const std::exception& e) {
        throw EPaket(QStringLiteral("Otvaranje tablice podataka za izvoz nije uspjelo.\r\n\r\n") +
                     ado::messageOf(e) + QStringLiteral("\r\n\r\n") + sql);
    }
}

void SpremiTablicu(ado::TADOQuery& q, const QString& tablica, const QString& mapa, const QString& format) {
    const QString datoteka = sa(mapa) + tablica + '.' + format;
    QFile::remove(datoteka);
    try {
        q.SaveToFile(datoteka, FormatRijeci(format));
    } catch (const std::exception& e) {
        // One table that cannot be saved spoils the whole package, so every file of this format is
        // removed, including those already written.
        funkcije::ObrisiDatoteke(sa(mapa), QStringLiteral("*.") + format);
        throw EPaket(QStringLiteral("Spremanje tablice u datoteku nije uspjelo.\r\n\r\n") +
                     ado::messageOf(e));
    }
}

void IzveziTablicu(ado::TADOConnection& conn, const QString& sql, const QString& tablica, const QString& mapa,
                   const QString& format) {
    // Removed before the query opens, so that a failing query cannot leave an older file of this
    // table to be packed.
    QFile::remove(sa(mapa) + tablica + '.' + format);
    ado::TADOQuery q;
    OtvoriZaIzvoz(conn, q, sql);
    SpremiTablicu(q, tablica, mapa, format);
}

// Saves the list as it stands now, so it belongs after the last table and column definition has
// been entered, and on the connection that holds the temporary table.
void ZapisiListuTablica(ado::TADOConnection& conn, const ListaTablica& lista, const QString& mapa,
                        const QString& format) {
    const QString datoteka = sa(mapa) + imeListe(format);
    QFile::remove(datoteka);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = VrijemeUpita(conn);
    q.SQL.SetText(lista.SqlListe());
    try {
        q.Open();
    } catch (const std::exception& e) {
        throw EPaket(QStringLiteral("Otvaranje tablice za izvoz nije uspjelo.\r\n\r\n") + ado::messageOf(e));
    }
    try {
        q.SaveToFile(datoteka, FormatRijeci(format));
    } catch (const std::exception& e) {
        funkcije::ObrisiDatoteke(sa(mapa), QStringLiteral("*.") + format);
        throw EPaket(QStringLiteral("Spremanje tablice za izvoz u datoteku nije uspjelo.\r\n\r\n") +
                     ado::messageOf(e));
    }
}

// Must come before the first table is written: Zapakiraj takes every file of the format in the
// folder, so leftovers of an earlier run would end up in the package.
void PripremiRadnuMapu(const QString& mapa, const QString& format, const QString& maskaPaketa) {
    QDir().mkpath(mapa);
    funkcije::ObrisiDatoteke(sa(mapa), QStringLiteral("*.") + format);
    funkcije::ObrisiDatoteke(sa(mapa), maskaPaketa);
}

// Gives false when there is nothing to pack or when both ways of packing fail.
bool Zapakiraj(const QString& mapa, const QString& format, const QString& zip,
               const SazimanjaUTijeku* unaprijed) {
    QFile::remove(zip);
    const QStringList datoteke = funkcije::PopisDatoteka(sa(mapa), QStringLiteral("*.") + format, false);
    // Compressed on several threads; should that fail, by the archive library in one pass, which
    // tells its own failure.
    const bool ok =
        !datoteke.isEmpty() && (ZapisiZip(datoteke, zip, kRazinaPaketa, nullptr, unaprijed) ||
                                shell::KomprimirajDatoteke(datoteke.join(';'), zip, false, kRazinaPaketa));
    // The loose files go even after a failure, so another try has to export the tables again.
    funkcije::ObrisiDatoteke(sa(mapa), QStringLiteral("*.") + format);
    return ok;
}

// Checks the archive by its list of names before writing anything, then unpacks it and returns
// those names.
QStringList RaspakirajProvjereno(const QString& zip, const QString& mapa, const QString& maska) {
    const QString ime = QFileInfo(zip).fileName();
    const QFileInfo fi(zip);
    if (!fi.isFile())
        throw EPaket(QStringLiteral("Niste izabrali ZIP datoteku za uvoz podataka."));
    if (fi.size() > kNajveciPaket)
        throw EPaket(QStringLiteral("Paket ") + ime + QStringLiteral(" je prevelik za uvoz (više od 1 GB)."));
    QStringList imena;
    if (!shell::PopisZipDatoteka(zip, imena) || imena.isEmpty())
        throw EPaket(QStringLiteral("Paket ") + ime +
                     QStringLiteral(" nije ispravna ZIP datoteka (oštećen ili nepotpun)."));
    QSet<QString> vidjena;
    for (const QString& n : imena) {
        // Each entry must be a plain file name, so that it lands directly in the work folder:
        // "mapa/a.XML", "../a.XML" and "C:a.XML" all stop the import.
        const bool cisto = !n.isEmpty() && !n.contains('/') && !n.contains('\\') && !n.startsWith('.') &&
                           !n.contains(QLatin1String("..")) && !n.contains(':');
        if (!cisto)
            throw EPaket(QStringLiteral("Paket ") + ime +
                         QStringLiteral(" sadrži datoteku izvan mape paketa (") + n +
                         QStringLiteral(") i ne može se uvesti."));
        // Compared without regard to case, because "Roba.XML" and "roba.xml" are one file on some
        // file systems and the second would overwrite the first.
        if (vidjena.contains(n.toLower()))
            throw EPaket(QStringLiteral("Paket ") + ime + QStringLiteral(" sadrži dvaput datoteku ") + n +
                         QStringLiteral(" i ne može se uvesti."));
        vidjena.insert(n.toLower());
    }
    QDir().mkpath(mapa);
    // Cleared only once the names have passed, so a rejected package leaves the files in the
    // folder as they were.
    funkcije::ObrisiDatoteke(sa(mapa), maska);
    QString razlog;
    // The unpacked amount and the compression ratio are both limited, so a small archive cannot
    // fill the disk. What was unpacked before a failure is removed by the mask.
    if (!shell::RaspakirajZip(zip, mapa, QStringLiteral("*.*"), false, shell::kNajviseRaspakiranih,
                              shell::kNajveciOmjerSazimanja, &razlog)) {
        funkcije::ObrisiDatoteke(sa(mapa), maska);
        throw EPaket(razlog.isEmpty() ? QStringLiteral("Nije uspjelo raspakiranje podataka.")
                                      : QStringLiteral("Nije uspjelo raspakiranje podataka.\r\n") + razlog);
    }
    return imena;
}

// Returns the tables in the order of the list file, which is the order they are to be read in.
QStringList RaspakirajPaket(const QString& zip, const QString& mapa, const QString& format) {
    const QString ime = QFileInfo(zip).fileName();
    RaspakirajProvjereno(zip, mapa, QStringLiteral("*.") + format);
    const QString lista = sa(mapa) + imeListe(format);
    if (!QFileInfo(lista).isFile())
        throw EPaket(QStringLiteral("Na izabranoj lokaciji uvoza ne postoji datoteka:\r\n") + lista);
    ado::TADOQuery q;
    QStringList tablice;
    try {
        q.LoadFromFile(lista);
        ado::TField& naziv = q.FieldByName(QStringLiteral("NazivVezneTablice"));
        for (q.First(); !q.Eof(); q.Next())
            tablice << naziv.AsString();
    } catch (const std::exception& e) {
        throw EPaket(QStringLiteral("qListaTablica") + ado::messageOf(e));
    }
    QSet<QString> jednom;
    for (const QString& t : tablice) {
        // The name is checked before it is joined into a path, and a table may be listed only
        // once, whatever its case.
        if (!JeCistoIme(t) || jednom.contains(t.toLower()))
            throw EPaket(QStringLiteral("Popis tablica paketa ") + ime +
                         QStringLiteral(" nije ispravan (tablica ") + t + QStringLiteral(")."));
        jednom.insert(t.toLower());
        // Every listed table must have its file before the caller gets the list, so a gap is found
        // before any data is read.
        if (!QFileInfo(sa(mapa) + t + '.' + format).isFile())
            throw EPaket(QStringLiteral("Na izabranoj lokaciji uvoza ne postoji datoteka:\r\n") + sa(mapa) +
                         t + '.' + format);
    }
    return tablice;
}

} // namespace razmjena
