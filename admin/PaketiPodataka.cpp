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
#include <QSet>
#include <QTemporaryDir>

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

// The first column of the referenced table's unique index (not its key).
QString jedinstveniStupac(ado::TADOConnection& conn, const QString& t) {
    return conn
        .ExecuteScalar("SELECT a.attname FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
                       "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = i.indkey[0] "
                       "WHERE i.indisunique AND NOT i.indisprimary AND i.indkey[0] > 0 AND c.relname = " +
                       rtl::QuotedStr(t.toLower()) + " ORDER BY i.indexrelid LIMIT 1")
        .toString();
}

QString navodnici(const QString& v) {
    return '"' + QString(v).replace('"', "\"\"") + '"';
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
    struct Poziv {
        QString tablica, uvjet;
        bool bezVeza;
    };
    QList<Poziv> pozivi;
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
        for (const Poziv& p : pozivi)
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
    QString tablica, redovi;
    const auto predaj = [&] {
        if (!tablica.isEmpty() && !redovi.isEmpty())
            shell::UveziTablicuIzIni(conn, tablica, redovi, true);
        redovi.clear();
    };
    try {
        for (const QString& linija : QString::fromUtf8(f.readAll()).split("\r\n")) {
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
