#include "admin/PaketiPodataka.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonFiles.h"
#include "shell/ConstantValues.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <stdexcept>

namespace admin {

namespace {

const QStringList kBezPogleda = {"id", "zaglavljeid", "stavkaid", "stavka1id", "stavka2id"};

QString identPaketa(const QString& t) {
    return '"' + QString(t).toLower().replace('"', "\"\"") + '"';
}

QList<QPair<QString, QString>> straniKljucevi(ado::TADOConnection& conn, const QString& tablica) {
    QList<QPair<QString, QString>> r; // (referenced table, column)
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT cf.relname, a.attname FROM pg_constraint c JOIN pg_class ct ON ct.oid = c.conrelid "
                  "JOIN pg_namespace n ON n.oid = ct.relnamespace AND n.nspname = 'public' "
                  "JOIN pg_class cf ON cf.oid = c.confrelid "
                  "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1] "
                  "WHERE c.contype = 'f' AND ct.relname = " +
                  rtl::QuotedStr(tablica.toLower()) + " ORDER BY a.attnum");
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

// The partners and articles the table names by a column without a foreign key (the check of
// the database refuses a row that names one the database does not have): (partners or goods,
// column). The package carries their rows too, so that a document comes with the records it
// names; the column itself keeps its key, which the carried row brings along.
QList<QPair<QString, QString>> imenovaniBezKljuca(ado::TADOConnection& conn, const QString& tablica) {
    QList<QPair<QString, QString>> r;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT m.cilj, a.attname FROM (VALUES ('poslovnipartnerid', 'poslovnipartneri'), "
                  "('robaid', 'fakturiranjeroba'), ('proizvodid', 'fakturiranjeroba'), "
                  "('rnproizvodid', 'fakturiranjeroba')) m(stupac, cilj) "
                  "JOIN pg_attribute a ON a.attname = m.stupac AND a.attnum > 0 AND NOT a.attisdropped "
                  "AND a.atttypid = 'uuid'::regtype "
                  "JOIN pg_class ct ON ct.oid = a.attrelid JOIN pg_namespace n ON n.oid = ct.relnamespace "
                  "AND n.nspname = 'public' WHERE ct.relname = " +
                  rtl::QuotedStr(tablica.toLower()) +
                  " AND ct.relname <> m.cilj AND NOT EXISTS (SELECT 1 FROM pg_constraint c "
                  "WHERE c.contype = 'f' AND c.conrelid = ct.oid AND c.conkey = ARRAY[a.attnum]) "
                  "ORDER BY a.attnum");
    q.Open();
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString(), q.Fields(1).AsString()});
    return r;
}

bool imaRadnuOrganizaciju(ado::TADOConnection& conn, const QString& t) {
    return conn.ExecuteScalar(
                   "SELECT count(*) FROM information_schema.columns WHERE table_schema = 'public' AND "
                   "table_name = " +
                   rtl::QuotedStr(t.toLower()) + " AND column_name = 'radnaorganizacijaid'")
               .toInt() > 0;
}

// The column a reference to the table is looked up by: the first column of its unique index (not
// its key). When that index has more columns (a business unit's name is unique only within its
// entity, a partner's first name only with the second), the first column names no one row: the
// reference is then written by the row's key, "id", which the package carries with the row, and
// the import finds the row by its key or by the whole index (`kljucPaketa`).
QString jedinstveniStupac(ado::TADOConnection& conn, const QString& t) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT a.attname, i.indnatts FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
                  "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = i.indkey[0] "
                  "WHERE i.indisunique AND NOT i.indisprimary AND i.indkey[0] > 0 AND c.relname = " +
                  rtl::QuotedStr(t.toLower()) + " ORDER BY i.indexrelid LIMIT 1");
    q.Open();
    if (q.Eof())
        return {};
    return q.Fields(1).AsInteger() > 1 ? QStringLiteral("id") : q.Fields(0).AsString();
}

QString navodnici(const QString& v) {
    return '"' + QString(v).replace('"', "\"\"") + '"';
}

// A key as the package may write it ("{ABC...}" or "abc...") in one form; any other text as it is.
QString kljucUuid(const QString& v) {
    const QUuid u = QUuid::fromString(v.trimmed());
    return u.isNull() ? v : u.toString(QUuid::WithoutBraces);
}

// One item of a package row: "Stupac:"vrijednost"" or the look-up "Stupac:tablica.stupac:"vrijednost"".
struct StavkaPaketa {
    QString stupac, tablica, pogled, vrijednost; // tablica and pogled empty for a plain value
    QString tekst() const {
        return stupac + ":" + (tablica.isEmpty() ? QString() : tablica + "." + pogled + ":") +
               navodnici(vrijednost);
    }
};
using RedPaketa = QList<StavkaPaketa>;

// The rows of a table's text: items split at ", " and rows at "; " outside quotes; a quote inside
// a value is doubled. An item that does not read so is kept as it stands (the loader refuses it).
QList<RedPaketa> procitajRedove(const QString& tekst, QStringList& neprocitano) {
    QList<RedPaketa> redovi;
    RedPaketa red;
    QString stavka;
    bool uNavodnicima = false;
    const auto zavrsiStavku = [&] {
        const QString t = stavka.trimmed();
        stavka.clear();
        if (t.isEmpty())
            return;
        StavkaPaketa s;
        const qsizetype dvotocka = t.indexOf(':');
        const qsizetype navodnik = t.indexOf('"');
        if (dvotocka <= 0 || navodnik < 0 || !t.endsWith('"')) {
            neprocitano << t;
            return;
        }
        s.stupac = t.left(dvotocka);
        const QString lijevo = t.mid(dvotocka + 1, navodnik - dvotocka - 1);
        if (!lijevo.isEmpty()) {
            const qsizetype tocka = lijevo.indexOf('.');
            if (tocka <= 0 || !lijevo.endsWith(':')) {
                neprocitano << t;
                return;
            }
            s.tablica = lijevo.left(tocka).toLower();
            s.pogled = lijevo.mid(tocka + 1).chopped(1).toLower();
        }
        s.vrijednost = t.mid(navodnik + 1).chopped(1).replace("\"\"", "\"");
        red << s;
    };
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == '"')
            uNavodnicima = !uNavodnicima;
        const bool razmak = i + 1 < tekst.size() && tekst[i + 1] == ' ';
        if (!uNavodnicima && c == ',' && razmak) {
            zavrsiStavku();
            ++i;
        } else if (!uNavodnicima && c == ';' && (razmak || i + 1 == tekst.size())) {
            zavrsiStavku();
            if (!red.isEmpty())
                redovi << red;
            red.clear();
            ++i;
        } else {
            stavka += c;
        }
    }
    zavrsiStavku();
    if (!red.isEmpty())
        redovi << red;
    return redovi;
}

// The columns of the table's unique indexes (each index once, the partial ones left out), by
// which a row the package brings is the same as one the database has under another key.
QList<QStringList> jedinstveniIndeksi(ado::TADOConnection& conn, const QString& t) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT i.indexrelid, a.attname FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
                  "JOIN pg_namespace n ON n.oid = c.relnamespace AND n.nspname = 'public' "
                  "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
                  "AND (a.attnum = ANY (i.indkey) OR pg_get_expr(i.indexprs, i.indrelid) ~ ('\\m' || "
                  "a.attname || '\\M')) WHERE i.indisunique AND NOT i.indisprimary AND i.indpred IS NULL "
                  "AND c.relname = " +
                  rtl::QuotedStr(t.toLower()) + " ORDER BY i.indexrelid, a.attnum");
    q.Open();
    QList<QStringList> r;
    QString indeks;
    for (; !q.Eof(); q.Next()) {
        if (q.Fields(0).AsString() != indeks)
            r.append(QStringList());
        indeks = q.Fields(0).AsString();
        r.last() << q.Fields(1).AsString();
    }
    return r;
}

// The keys of the rows the package brought, as the importing database has them: the package's
// key of a row, per table, to the key of the row it became (its own, or that of the same row the
// database already had).
using KljuceviPaketa = QHash<QString, QHash<QString, QString>>;

// The importing database's key of the package's row: the row's own when the database has it,
// else the row equal on every column of one of the table's unique indexes (an empty text and
// NULL alike), within the package's entity when the table has one; empty when there is none.
QString kljucPaketa(ado::TADOConnection& conn, const QString& t, const RedPaketa& red, const QString& ro,
                    const KljuceviPaketa& kljucevi, bool imaRO) {
    QString id;
    QHash<QString, QString> vrijednosti; // column -> SQL literal, NULL for a value the row does not give
    for (const StavkaPaketa& s : red) {
        const QString stupac = s.stupac.toLower();
        if (stupac == "id") {
            id = s.vrijednost;
            continue;
        }
        if (s.tablica.isEmpty())
            vrijednosti.insert(stupac, rtl::QuotedStr(s.vrijednost));
        else if (s.pogled == "id")
            vrijednosti.insert(stupac, rtl::QuotedStr(kljucevi.value(s.tablica).value(kljucUuid(s.vrijednost),
                                                                                      s.vrijednost)));
        else
            vrijednosti.insert(stupac, "(SELECT ID FROM " + identPaketa(s.tablica) + " WHERE " +
                                           identPaketa(s.pogled) +
                                           "::text = " + rtl::QuotedStr(s.vrijednost) + " LIMIT 1)");
    }
    if (id.isEmpty() || QUuid::fromString(id).isNull())
        return {};
    if (imaRO && !ro.isEmpty())
        vrijednosti.insert("radnaorganizacijaid", rtl::QuotedStr(ro));
    // A row of another entity under the same key is not this row: the package never names it.
    const QString uEntitetu =
        imaRO && !ro.isEmpty() ? " AND radnaorganizacijaid = " + rtl::QuotedStr(ro) : QString();
    if (conn.ExecuteScalar("SELECT count(*) FROM " + identPaketa(t) + " WHERE id = " + rtl::QuotedStr(id) +
                           uEntitetu)
            .toInt())
        return id;
    for (const QStringList& indeks : jedinstveniIndeksi(conn, t)) {
        QStringList uvjeti;
        for (const QString& stupac : indeks)
            uvjeti << "coalesce(" + identPaketa(stupac) + "::text, '') = coalesce((" +
                          vrijednosti.value(stupac, "NULL") + ")::text, '')";
        const QString nadjen = conn.ExecuteScalar("SELECT id::text FROM " + identPaketa(t) + " WHERE " +
                                                  uvjeti.join(" AND ") + " ORDER BY id LIMIT 1")
                                   .toString();
        if (!nadjen.isEmpty())
            return nadjen;
    }
    return {};
}

} // namespace

void DodajVezeTablice(ado::TADOConnection& conn, const QString& tablica, QList<VezaTablice>& veze) {
    QSet<QString> posjeceno;
    std::function<void(const QString&)> obidji = [&](const QString& t) {
        if (posjeceno.contains(t))
            return;
        posjeceno.insert(t);
        const auto kljucevi = straniKljucevi(conn, t) + imenovaniBezKljuca(conn, t);
        for (const auto& [ref, stupac] : kljucevi)
            if (veze.size() < 200)
                veze.append({ref, stupac, t});
        for (const auto& k : kljucevi)
            if (k.first != t)
                obidji(k.first);
    };
    obidji(tablica.toLower());
}

void IzveziTablicuSVezama(ado::TADOConnection& conn, QTextStream& izlaz, const QString& tablica, bool bezVeza,
                          const QString& uvjet, const QString& radnaOrganizacijaID) {
    QStringList tablice;
    if (!bezVeza) {
        QList<VezaTablice> veze;
        DodajVezeTablice(conn, tablica, veze);
        std::reverse(veze.begin(), veze.end());
        for (const VezaTablice& v : veze)
            if (!tablice.contains(v.referencirana) && v.referencirana != tablica.toLower())
                tablice << v.referencirana;
    }
    tablice << tablica.toLower();
    for (const QString& t : tablice) {
        // The columns this user may read: a table with withheld columns is written without them.
        QStringList select;
        {
            ado::TADOQuery s;
            s.SetConnection(&conn);
            s.SQL.SetText(
                "SELECT column_name, data_type FROM information_schema.columns WHERE table_schema = 'public' "
                "AND table_name = " +
                rtl::QuotedStr(t) +
                " AND has_column_privilege(quote_ident(table_name), column_name, 'SELECT') "
                // the audit columns are the importing database's to fill
                "AND column_name NOT IN ('inserttime', 'insertuser', 'updatetime', 'updateuser') "
                "ORDER BY ordinal_position");
            s.Open();
            for (; !s.Eof(); s.Next()) {
                const QString stupac = identPaketa(s.Fields(0).AsString());
                // Dates and times as the server writes them (year first), which the importing
                // connection reads the same whatever its day and month order.
                const QString tip = s.Fields(1).AsString();
                select << identPaketa(t) + "." + stupac +
                              (tip.startsWith("timestamp") || tip == "date" || tip.startsWith("time ")
                                   ? "::text AS " + stupac
                                   : QString());
            }
        }
        if (select.isEmpty())
            continue;
        QString joins;
        QHash<QString, QString> pogledi; // column -> look-up column alias
        int n = 0;
        for (const auto& [ref, stupac] : straniKljucevi(conn, t)) {
            if (kBezPogleda.contains(stupac))
                continue;
            const QString u = jedinstveniStupac(conn, ref);
            if (u.isEmpty() || !conn.ExecuteScalar("SELECT has_column_privilege(" + rtl::QuotedStr(ref) +
                                                   ", " + rtl::QuotedStr(u) + ", 'SELECT')::int")
                                    .toInt())
                continue;
            const QString alias = "ExportLookup" + QString::number(++n);
            select << "'" + ref + "." + u + ":' || " + "'\"' || replace(j" + QString::number(n) + "." +
                          identPaketa(u) + "::text, '\"', '\"\"') || '\"' AS " + alias;
            joins += " LEFT JOIN " + identPaketa(ref) + " j" + QString::number(n) + " ON j" +
                     QString::number(n) + ".id = " + identPaketa(t) + "." + identPaketa(stupac);
            pogledi.insert(stupac, alias.toLower());
        }
        QStringList uvjeti;
        if (imaRadnuOrganizaciju(conn, t))
            uvjeti << "RadnaOrganizacijaID = " + rtl::QuotedStr(radnaOrganizacijaID);
        if (t == tablica.toLower() && !uvjet.isEmpty())
            uvjeti << "(" + uvjet + ")";
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The rows chosen first, so that a condition's column names are the table's own.
        QStringList stupci = select.mid(0, select.size() - pogledi.size());
        for (QString& s : stupci)
            s = s.mid(s.indexOf('.') + 1);
        q.SQL.SetText("SELECT " + select.join(", ") + " FROM (SELECT " + stupci.join(", ") + " FROM " +
                      identPaketa(t) + (uvjeti.isEmpty() ? QString() : " WHERE " + uvjeti.join(" AND ")) +
                      ") " + identPaketa(t) + joins);
        q.Open();
        if (q.Eof())
            continue;
        izlaz << t << "\r\n";
        for (; !q.Eof(); q.Next()) {
            QStringList stavke;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const ado::TField& polje = q.Fields(i);
                const QString ime = polje.FieldName();
                if (ime.startsWith("exportlookup", Qt::CaseInsensitive) || polje.IsNull())
                    continue;
                if (pogledi.contains(ime.toLower())) {
                    const ado::TField& pogled = q.FieldByName(pogledi.value(ime.toLower()));
                    if (!pogled.IsNull())
                        stavke << ime + ":" + pogled.AsString();
                    continue;
                }
                stavke << ime + ":" + navodnici(polje.AsString());
            }
            izlaz << stavke.join(", ") << "; \r\n";
        }
    }
}

namespace {

// A main table the tab's export writes: its condition and whether it goes without the tables
// it depends on.
struct PozivIzvoza {
    QString tablica, uvjet;
    bool bezVeza;
};

// The main tables the tab's export writes, in their order; none for a tab that exports nothing.
QList<PozivIzvoza> poziviIzvoza(const QString& kartica, const QString& od, const QString& do_,
                                const QString& uRO) {
    QList<PozivIzvoza> pozivi;
    if (kartica == "Prodaja" || kartica == QString::fromUtf8("Skladišno"))
        pozivi = {{"FakturiranjeStavke",
                   "ZaglavljeID IN (SELECT ID FROM FakturiranjeZaglavlja WHERE Datum >= " + od +
                       " AND Datum <= " + do_ + uRO + ")",
                   false}};
    else if (kartica == "Blagajna")
        pozivi = {{"BlagajnaStavke",
                   "ZaglavljeID IN (SELECT ID FROM BlagajnaZaglavlja WHERE Datum >= " + od + uRO + ")",
                   false}};
    else if (kartica == "Financijsko")
        pozivi = {{"FinancijskoStavke",
                   "ZaglavljeID IN (SELECT ID FROM FinancijskoZaglavlja WHERE Datum >= " + od +
                       " AND Datum <= " + do_ + uRO + ")",
                   false}};
    return pozivi;
}

} // namespace

QSet<QString> tabliceIzvoza(ado::TADOConnection& conn, const QString& kartica) {
    QSet<QString> tablice;
    for (const PozivIzvoza& p : poziviIzvoza(kartica, "NULL", "NULL", QString())) {
        tablice.insert(p.tablica.toLower());
        if (p.bezVeza)
            continue;
        QList<VezaTablice> veze;
        DodajVezeTablice(conn, p.tablica, veze);
        for (const VezaTablice& v : veze)
            tablice.insert(v.referencirana.toLower());
    }
    return tablice;
}

QString nazivPaketa(const QString& nazivRadneOrganizacije, const QString& kartica) {
    // A file name, never a path: a separator in the entity's name ("Obrt A/B") stays in its folder.
    QString naziv = nazivRadneOrganizacije + " " + kartica + ".welmo";
    for (QChar& c : naziv)
        if (c == '/' || c == '\\')
            c = '-';
    return naziv;
}

QString izveziPaket(ado::TADOConnection& conn, const QString& kartica, const QString& ro,
                    const QString& nazivRO, const QString& mapa, QString* paket) {
    const QString od = rtl::QuotedStr(QDate(QDate::currentDate().year(), 1, 1).toString("yyyy-MM-dd"));
    const QString do_ = rtl::QuotedStr(QDate(QDate::currentDate().year(), 12, 31).toString("yyyy-MM-dd"));
    const QString uRO = " AND RadnaOrganizacijaID = " + rtl::QuotedStr(ro);
    const QList<PozivIzvoza> pozivi = poziviIzvoza(kartica, od, do_, uRO);
    if (pozivi.isEmpty())
        return {};
    QTemporaryDir rad;
    const QString naziv = nazivPaketa(nazivRO, kartica);
    const QString tekst = rad.filePath(naziv + "_");
    QFile f(tekst);
    if (!f.open(QIODevice::WriteOnly))
        return f.errorString();
    {
        QTextStream izlaz(&f);
        izlaz.setEncoding(QStringConverter::Utf8);
        for (const PozivIzvoza& p : pozivi)
            IzveziTablicuSVezama(conn, izlaz, p.tablica, p.bezVeza, p.uvjet, ro);
    }
    f.close();
    const QString cilj = QDir(mapa).filePath(naziv);
    QFile::remove(cilj);
    if (!shell::KomprimirajDatoteke(tekst, cilj, false))
        return "Komprimiranje datoteke nije uspjelo!\r\n\r\n" + cilj;
    if (paket)
        *paket = cilj;
    return {};
}

QString uveziPaket(ado::TADOConnection& conn, const QString& datoteka, const QString& nazivRO,
                   const QString& kartica) {
    const QString naziv = nazivPaketa(nazivRO, kartica);
    if (!QFileInfo(datoteka).fileName().endsWith(naziv) || !QFileInfo::exists(datoteka))
        return QStringLiteral("Nije moguće uvesti odabrane podatke.");
    QTemporaryDir rad;
    QStringList imena;
    if (!shell::PopisZipDatoteka(datoteka, imena) || imena.size() != 1 ||
        !shell::RaspakirajZip(datoteka, rad.path(), imena.first(), false))
        return QStringLiteral("Nije moguće uvesti odabrane podatke.");
    QFile f(rad.filePath(QFileInfo(imena.first()).fileName()));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Nije moguće uvesti odabrane podatke.");
    // The package's entity here: the one of its name, which the package's name carries.
    const QString ro =
        conn.ExecuteScalar("SELECT ID::text FROM RadneOrganizacije WHERE Naziv = " + rtl::QuotedStr(nazivRO) +
                           " ORDER BY ID LIMIT 1")
            .toString();
    KljuceviPaketa kljucevi;
    QHash<QString, bool> entitetske; // table -> whether it has an entity
    const auto uEntitetu = [&](const QString& t) {
        const auto i = entitetske.constFind(t);
        return i != entitetske.constEnd() ? *i : *entitetske.insert(t, imaRadnuOrganizaciju(conn, t));
    };
    const QString sadrzaj = QString::fromUtf8(f.readAll());
    const QStringList linije = sadrzaj.split("\r\n");
    // Only the tables the tab's export writes come in: a package naming another table is refused
    // whole, before a row is written.
    {
        const QSet<QString> dopustene = tabliceIzvoza(conn, kartica);
        QString red;
        for (qsizetype i = 0; i < linije.size(); ++i) {
            const QString& linija = linije[i];
            if (!red.isEmpty() && !red.endsWith("; ")) {
                red += "\r\n" + linija;
                continue;
            }
            if (linija.isEmpty())
                continue;
            if (linija.contains(':')) {
                red = linija;
                continue;
            }
            red.clear();
            if (!dopustene.contains(linija.trimmed().toLower()))
                return QStringLiteral(
                           "Nije moguće uvesti odabrane podatke.\r\n\r\nTablica \"%1\" (redak %2) nije "
                           "dio izvoza kartice \"%3\"; ništa nije uvezeno.")
                    .arg(linija.trimmed())
                    .arg(i + 1)
                    .arg(kartica);
        }
    }
    // The tables whose rows later rows name by key: only their keys are looked for here.
    QSet<QString> imenovani = {"poslovnipartneri", "fakturiranjeroba"};
    for (const QRegularExpressionMatch& m : QRegularExpression("(\\w+)\\.id:\"").globalMatch(sadrzaj))
        imenovani.insert(m.captured(1).toLower());
    QString tablica, redovi;
    const auto predaj = [&] {
        if (tablica.isEmpty() || redovi.isEmpty()) {
            redovi.clear();
            return;
        }
        // References by key and the partners and articles named without a foreign key take the
        // key the named row has here; a reference to the entity is the package's entity.
        QHash<QString, QString> bezKljuca; // column -> partners or goods
        for (const auto& [cilj, stupac] : imenovaniBezKljuca(conn, tablica))
            bezKljuca.insert(stupac, cilj);
        const bool imaRO = imaRadnuOrganizaciju(conn, tablica);
        QStringList neprocitano;
        QList<RedPaketa> procitani = procitajRedove(redovi, neprocitano);
        QStringList tekst;
        for (RedPaketa& red : procitani) {
            for (StavkaPaketa& st : red) {
                const QString stupac = st.stupac.toLower();
                const auto kljucOvdje = [&](const QString& t) {
                    return kljucevi.value(t).value(kljucUuid(st.vrijednost));
                };
                if (!st.tablica.isEmpty() && st.pogled == "id") {
                    // Unknown here, the loader's look-up leaves it empty. A row of an entity's table
                    // is looked up within the package's entity only: one of another entity under
                    // that key is not named, the column left empty as for a row not here.
                    if (const QString k = kljucOvdje(st.tablica); !k.isEmpty()) {
                        st = {st.stupac, {}, {}, k};
                    } else if (!ro.isEmpty() && uEntitetu(st.tablica)) {
                        const QString k =
                            conn.ExecuteScalar(
                                    "SELECT id::text FROM " + identPaketa(st.tablica) +
                                    " WHERE id::text = " + rtl::QuotedStr(kljucUuid(st.vrijednost)) +
                                    " AND radnaorganizacijaid = " + rtl::QuotedStr(ro))
                                .toString();
                        st = {k.isEmpty() ? QString() : st.stupac, {}, {}, k};
                    }
                } else if (st.tablica.isEmpty() && bezKljuca.contains(stupac)) {
                    if (const QString k = kljucOvdje(bezKljuca.value(stupac)); !k.isEmpty())
                        st.vrijednost = k;
                } else if (stupac == "radnaorganizacijaid" && imaRO && !ro.isEmpty()) {
                    st = {st.stupac, {}, {}, ro};
                }
            }
            red.removeIf([](const StavkaPaketa& st) { return st.stupac.isEmpty(); });
            // Rows of an entity's table are the package's entity's, also where the look-up of
            // the entity could not be written.
            if (imaRO && !ro.isEmpty() && std::none_of(red.begin(), red.end(), [](const StavkaPaketa& st) {
                    return st.stupac.compare("RadnaOrganizacijaID", Qt::CaseInsensitive) == 0;
                }))
                red << StavkaPaketa{"RadnaOrganizacijaID", {}, {}, ro};
            QStringList stavke;
            for (const StavkaPaketa& st : red)
                stavke << st.tekst();
            tekst << stavke.join(", ") + "; ";
        }
        if (!neprocitano.isEmpty())
            throw std::runtime_error(("Neispravan zapis u paketu: " + neprocitano.first()).toStdString());
        shell::UveziTablicuIzIni(conn, tablica, tekst.join(QString()), true);
        if (!imenovani.contains(tablica.toLower())) {
            redovi.clear();
            return;
        }
        auto& mapa = kljucevi[tablica.toLower()];
        for (const RedPaketa& red : procitani) {
            const QString kljuc = kljucPaketa(conn, tablica, red, ro, kljucevi, imaRO);
            for (const StavkaPaketa& st : red)
                if (st.stupac.compare("ID", Qt::CaseInsensitive) == 0 && !kljuc.isEmpty())
                    mapa.insert(kljucUuid(st.vrijednost), kljucUuid(kljuc));
        }
        redovi.clear();
    };
    try {
        for (const QString& linija : linije) {
            // A row ends with "; ": until then a line is the rest of a value that held a line break.
            if (!redovi.isEmpty() && !redovi.endsWith("; ")) {
                redovi += "\r\n" + linija;
                continue;
            }
            if (linija.isEmpty())
                continue;
            if (linija.contains(':')) {
                redovi += linija;
                continue;
            }
            predaj();
            tablica = linija.trimmed();
        }
        predaj();
    } catch (const std::exception& e) {
        return "Nije moguće uvesti odabrane podatke.\r\n\r\n" + ado::messageOf(e);
    }
    return {};
}

} // namespace admin
