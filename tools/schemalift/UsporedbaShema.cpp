#include "tools/schemalift/UsporedbaShema.h"

#include "tools/pomocnici/Tablica.h"

#include <QRegularExpression>

namespace schemalift {

namespace {

// The database's own schemas, and nothing an extension brought.
const QString kSheme = " n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast') "
                       "AND n.nspname NOT LIKE 'pg\\_temp%' AND n.nspname NOT LIKE 'pg\\_toast\\_temp%' ";
QString bezProsirenja(const QString& oid) {
    return " AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_depend e WHERE e.objid = " + oid +
           " AND e.deptype = 'e') ";
}
const QString kTablica = "pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(c.relname)";

QMap<QString, QString> parovi(ado::TADOConnection& veza, const QString& sql) {
    QMap<QString, QString> m;
    for (const QStringList& r : alati::Procitaj(veza, sql).redovi)
        m.insert(r[0], r[1]);
    return m;
}

QString tablicaKljuca(const QString& kljuc) {
    return kljuc.section('|', 0, 0);
}
QString imeKljuca(const QString& kljuc) {
    return kljuc.section('|', 1);
}

// Text types whose length the rules change: the type's base name and its length (-1 none).
bool tekstualni(const QString& tip, QString& osnova, int& duljina) {
    static const QRegularExpression re("^(character varying|character|text|citext)(?:\\((\\d+)\\))?$");
    const auto m = re.match(tip);
    if (!m.hasMatch())
        return false;
    osnova = m.captured(1);
    duljina = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
    return true;
}

// The referenced table of a foreign key's definition.
QString referencirana(const QString& definicija) {
    static const QRegularExpression re("REFERENCES\\s+([^\\s(]+)");
    return re.match(definicija).captured(1);
}

} // namespace

Shema ProcitajShemu(ado::TADOConnection& veza) {
    Shema s;
    const alati::Redovi kolone = alati::Procitaj(
        veza, "SELECT " + kTablica +
                  " AS oname, pg_catalog.quote_ident(a.attname) AS cname, "
                  "pg_catalog.format_type(a.atttypid, a.atttypmod) AS cxtype, (NOT a.attnotnull)::int AS "
                  "cisnullable, "
                  "pg_catalog.pg_get_expr(d.adbin, d.adrelid) AS kod, a.attidentity::text AS ccolstat, "
                  "pg_catalog.row_number() OVER (PARTITION BY c.oid ORDER BY a.attnum) AS ccolorder "
                  "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = a.attrelid "
                  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
                  "LEFT JOIN pg_catalog.pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                  "WHERE c.relkind IN ('r', 'p') AND a.attnum > 0 AND NOT a.attisdropped AND " +
                  kSheme + bezProsirenja("c.oid") + "ORDER BY 1, a.attnum");
    for (const QStringList& r : kolone.redovi) {
        Tablica& t = s.tablice[r[0]];
        t.redoslijed << r[1];
        t.kolone.insert(r[1], Kolona{r[2], r[3] == "1", r[4], r[5].trimmed(), r[6].toInt()});
    }
    const QString od = " FROM pg_catalog.pg_constraint co JOIN pg_catalog.pg_class c ON c.oid = co.conrelid "
                       "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE " +
                       kSheme + bezProsirenja("c.oid");
    const QString ogr = "SELECT " + kTablica +
                        " || '|' || pg_catalog.quote_ident(co.conname) AS dname, "
                        "pg_catalog.pg_get_constraintdef(co.oid) AS kod" +
                        od;
    s.kljucevi = parovi(veza, ogr + " AND co.contype IN ('p', 'u')");
    s.provjere = parovi(veza, ogr + " AND co.contype = 'c'");
    s.relacije = parovi(veza, ogr + " AND co.contype = 'f'");
    s.indeksi =
        parovi(veza, "SELECT " + kTablica +
                         " || '|' || pg_catalog.quote_ident(i.relname) AS iname, "
                         "pg_catalog.pg_get_indexdef(i.oid) AS kod FROM pg_catalog.pg_index x "
                         "JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid "
                         "JOIN pg_catalog.pg_class c ON c.oid = x.indrelid "
                         "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE " +
                         kSheme + bezProsirenja("c.oid") +
                         " AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_constraint k WHERE k.conindid = "
                         "x.indexrelid)");
    s.okidaci = parovi(
        veza, "SELECT " + kTablica +
                  " || '|' || pg_catalog.quote_ident(t.tgname) AS dname, "
                  "pg_catalog.pg_get_triggerdef(t.oid) AS kod FROM pg_catalog.pg_trigger t "
                  "JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid "
                  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE NOT t.tgisinternal AND " +
                  kSheme + bezProsirenja("c.oid"));
    s.funkcije =
        parovi(veza, "SELECT pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(p.proname) "
                     "|| '(' || pg_catalog.pg_get_function_identity_arguments(p.oid) || ')', "
                     "pg_catalog.pg_get_functiondef(p.oid) FROM pg_catalog.pg_proc p "
                     "JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
                     "WHERE p.prokind IN ('f', 'p') AND " +
                         kSheme + bezProsirenja("p.oid"));
    for (const QStringList& r :
         alati::Procitaj(
             veza, "SELECT pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(p.proname) "
                   "|| '(' || pg_catalog.pg_get_function_identity_arguments(p.oid) || ')' "
                   "FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
                   "WHERE p.prokind IN ('f', 'p') AND NOT pg_catalog.has_function_privilege('public', "
                   "p.oid, 'EXECUTE') AND " +
                       kSheme + bezProsirenja("p.oid"))
             .redovi)
        s.zatvoreneFunkcije << r.value(0);
    for (const QStringList& r :
         alati::Procitaj(veza,
                         "SELECT pg_catalog.quote_ident(n.nspname) FROM pg_catalog.pg_namespace n WHERE " +
                             kSheme + bezProsirenja("n.oid") + "ORDER BY 1")
             .redovi)
        s.sheme << r[0];
    s.pravaFunkcija = parovi(
        veza,
        "SELECT pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(p.proname) || '(' || "
        "pg_catalog.pg_get_function_identity_arguments(p.oid) || ')', pg_catalog.string_agg(DISTINCT "
        "pg_catalog.quote_ident(r.rolname), ',') FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n "
        "ON n.oid = p.pronamespace CROSS JOIN LATERAL pg_catalog.aclexplode(p.proacl) a JOIN "
        "pg_catalog.pg_roles r ON r.oid = a.grantee WHERE a.privilege_type = 'EXECUTE' AND a.grantee <> "
        "p.proowner AND p.prokind IN ('f', 'p') AND " +
            kSheme + bezProsirenja("p.oid") + " GROUP BY 1");
    s.pravaShema = parovi(
        veza, "SELECT pg_catalog.quote_ident(n.nspname), pg_catalog.string_agg(DISTINCT "
              "pg_catalog.quote_ident(r.rolname), ',') FROM pg_catalog.pg_namespace n CROSS JOIN LATERAL "
              "pg_catalog.aclexplode(n.nspacl) a JOIN pg_catalog.pg_roles r ON r.oid = a.grantee WHERE "
              "a.privilege_type = 'USAGE' AND a.grantee <> n.nspowner AND " +
                  kSheme + bezProsirenja("n.oid") + " GROUP BY 1");
    s.prosirenja =
        parovi(veza, "SELECT pg_catalog.quote_ident(extname), extversion FROM pg_catalog.pg_extension "
                     "WHERE extname <> 'plpgsql'");
    // Sequences other than those of identity columns, as the clauses CREATE and ALTER SEQUENCE share.
    s.sekvence = parovi(
        veza,
        "SELECT " + kTablica +
            ", 'AS ' || pg_catalog.format_type(q.seqtypid, NULL) || ' INCREMENT BY ' || q.seqincrement || "
            "' MINVALUE ' || q.seqmin || ' MAXVALUE ' || q.seqmax || ' START WITH ' || q.seqstart || "
            "' CACHE ' || q.seqcache || CASE WHEN q.seqcycle THEN ' CYCLE' ELSE ' NO CYCLE' END "
            "FROM pg_catalog.pg_sequence q JOIN pg_catalog.pg_class c ON c.oid = q.seqrelid "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE " +
            kSheme + bezProsirenja("c.oid") +
            " AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_depend i WHERE i.objid = c.oid AND i.deptype = "
            "'i')");
    const QString tip =
        "SELECT pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(t.typname), ";
    const QString izTipa =
        " FROM pg_catalog.pg_type t JOIN pg_catalog.pg_namespace n ON n.oid = t.typnamespace "
        "WHERE " +
        kSheme + bezProsirenja("t.oid");
    s.domene = parovi(
        veza, tip +
                  "'AS ' || pg_catalog.format_type(t.typbasetype, t.typtypmod) || "
                  "coalesce(' DEFAULT ' || t.typdefault, '') || "
                  "CASE WHEN t.typnotnull THEN ' NOT NULL' ELSE '' END || "
                  "coalesce((SELECT pg_catalog.string_agg(' CONSTRAINT ' || "
                  "pg_catalog.quote_ident(k.conname) || ' ' || pg_catalog.pg_get_constraintdef(k.oid), "
                  "'' ORDER BY k.conname) FROM pg_catalog.pg_constraint k WHERE k.contypid = t.oid), '')" +
                  izTipa + " AND t.typtype = 'd'");
    s.tipovi =
        parovi(veza, tip +
                         "CASE t.typtype WHEN 'e' THEN 'AS ENUM (' || (SELECT pg_catalog.string_agg("
                         "pg_catalog.quote_literal(e.enumlabel), ', ' ORDER BY e.enumsortorder) FROM "
                         "pg_catalog.pg_enum e WHERE e.enumtypid = t.oid) || ')' ELSE 'AS (' || (SELECT "
                         "pg_catalog.string_agg(pg_catalog.quote_ident(a.attname) || ' ' || "
                         "pg_catalog.format_type(a.atttypid, a.atttypmod), ', ' ORDER BY a.attnum) FROM "
                         "pg_catalog.pg_attribute a WHERE a.attrelid = t.typrelid AND a.attnum > 0 AND NOT "
                         "a.attisdropped) || ')' END" +
                         izTipa +
                         " AND (t.typtype = 'e' OR (t.typtype = 'c' AND (SELECT r.relkind FROM "
                         "pg_catalog.pg_class r WHERE r.oid = t.typrelid) = 'c'))");
    s.pogledi = parovi(
        veza, "SELECT " + kTablica +
                  ", pg_catalog.pg_get_viewdef(c.oid, true) FROM pg_catalog.pg_class c "
                  "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE c.relkind = 'v' AND " +
                  kSheme + bezProsirenja("c.oid"));
    return s;
}

MjereCilja MjereVeze(ado::TADOConnection& veza) {
    MjereCilja m;
    m.brojNull = [&veza](const QString& t, const QString& k) {
        return veza
            .ExecuteScalar("SELECT COUNT(*) AS Ukupno FROM " + t +
                           (k.isEmpty() ? QString() : " WHERE (" + k + " IS NULL) "))
            .toInt();
    };
    m.najduljiTekst = [&veza](const QString& t, const QString& k) {
        return veza
            .ExecuteScalar("SELECT COALESCE(MAX(pg_catalog.length(" + k +
                           "::text)), 0) AS IskoristenaDuljinaPolja FROM " + t)
            .toInt();
    };
    return m;
}

namespace {

// The upgrade's steps as they are put together, one phase after another.
struct SlaganjeNaredbi {
    const Shema& ref;
    const Shema& cilj;
    const Opcije& o;
    const MjereCilja& mjere;
    Brojaci& b;
    QList<Korak> koraci;
    QString faza;
    // The target's relations dropped on the way, made again at the end.
    QStringList odbaceneRelacije;

    void naredba(const QString& sql, const QString& naslov = {}, const QString& prijavaGreske = {}) {
        koraci << Korak{faza, sql, naslov, prijavaGreske};
    }
    void izvjesce(const QString& poruka, bool problem = true) {
        koraci << Korak{faza, {}, poruka};
        if (problem)
            ++b.problemi;
    }
    static QString kolona(const QString& ime, const Kolona& k, bool sNull) {
        QString t = ime + " " + k.tip;
        if (!k.identity.isEmpty())
            t += k.identity == "a" ? " GENERATED ALWAYS AS IDENTITY" : " GENERATED BY DEFAULT AS IDENTITY";
        else if (!k.def.isEmpty())
            t += " DEFAULT " + k.def;
        if (sNull && !k.nullable)
            t += " NOT NULL";
        return t;
    }
    static bool razlicito(const QMap<QString, QString>& r, const QMap<QString, QString>& c,
                          const QString& kljuc) {
        return !r.contains(kljuc) || r[kljuc] != c[kljuc];
    }
    // The roles the reference lets use a schema or call a routine may do so in the target too
    // (those the target's server has; a missing one is reported and the run goes on).
    void dodijeli(const QString& pravo, const QString& objekt, const QString& ulogeRef,
                  const QString& ulogeCilja) {
        const QStringList imaju = ulogeCilja.split(',', Qt::SkipEmptyParts);
        for (const QString& uloga : ulogeRef.split(',', Qt::SkipEmptyParts))
            if (!imaju.contains(uloga))
                naredba("GRANT " + pravo + " ON " + objekt + " TO " + uloga, {},
                        "*--- GREŠKA (dodjela prava): ");
    }

    void sheme();
    void sastavniDijelovi();
    void noveTablice();
    void noveKolone();
    void brisanjeRazlicitog();
    void suvisno();
    void postavkeKolona();
    void noviIndeksi();
    void funkcije();
    void noviOstali();
};

// The schemas come first: everything else is made in them.
void SlaganjeNaredbi::sheme() {
    faza = "Provjera koje SHEME nedostaju";
    // The roles the reference lets use a schema or call a routine may do so in the target too
    // (those the target's server has; a missing one is reported and the run goes on).
    for (const QString& s : ref.sheme)
        if (!cilj.sheme.contains(s)) {
            naredba("CREATE SCHEMA " + s);
            dodijeli("USAGE", "SCHEMA " + s, ref.pravaShema.value(s), {});
            ++b.sheme;
        }
}

// What the tables are made of comes next: a missing one is made, a different one is told
// (a sequence is altered), one only the target has stays.
void SlaganjeNaredbi::sastavniDijelovi() {
    faza = "Provjera proširenja, sekvenci, domena i tipova";
    const struct {
        const QMap<QString, QString>& r;
        const QMap<QString, QString>& c;
        const char* naredba;
        const char* vrsta;
        int& broj;
    } dijelovi[] = {
        {ref.prosirenja, cilj.prosirenja, "CREATE EXTENSION IF NOT EXISTS ", "PROŠIRENJE", b.prosirenja},
        {ref.sekvence, cilj.sekvence, "CREATE SEQUENCE ", "SEKVENCU", b.sekvence},
        {ref.domene, cilj.domene, "CREATE DOMAIN ", "DOMENU", b.domene},
        {ref.tipovi, cilj.tipovi, "CREATE TYPE ", "TIP", b.tipovi},
    };
    for (const auto& d : dijelovi)
        for (auto k = d.r.begin(); k != d.r.end(); ++k) {
            const bool prosirenje = &d.r == &ref.prosirenja;
            if (!d.c.contains(k.key())) {
                naredba(QString::fromUtf8(d.naredba) + k.key() + (prosirenje ? QString() : " " + k.value()));
                ++d.broj;
            } else if (d.c[k.key()] == k.value()) {
                continue;
            } else if (&d.r == &ref.sekvence) {
                naredba("ALTER SEQUENCE " + k.key() + " " + k.value());
                ++d.broj;
            } else {
                izvjesce("*--- PROMIJENITI " + QString::fromUtf8(d.vrsta) + " " + k.key() + " (" +
                         d.c[k.key()] + " -> " + k.value() + ")");
            }
        }
}

void SlaganjeNaredbi::noveTablice() {
    faza = "Provjera koje TABLICE nedostaju";
    for (auto t = ref.tablice.begin(); t != ref.tablice.end(); ++t)
        if (!cilj.tablice.contains(t.key())) {
            QStringList stupci;
            for (const QString& k : t->redoslijed)
                stupci << kolona(k, t->kolone[k], true);
            naredba("CREATE TABLE " + t.key() + " (" + stupci.join(", ") + ")");
            ++b.noveTablice;
        }
}

void SlaganjeNaredbi::noveKolone() {
    faza = "Provjera koje KOLONE nedostaju i dodavanje NOVIH na kraj";
    for (auto t = ref.tablice.begin(); t != ref.tablice.end(); ++t) {
        if (!cilj.tablice.contains(t.key()))
            continue;
        const Tablica& ct = cilj.tablice[t.key()];
        QStringList nove;
        for (const QString& k : t->redoslijed) {
            if (ct.kolone.contains(k))
                continue;
            const Kolona& rk = t->kolone[k];
            // A NOT NULL column without a default arrives NOT NULL only in a table without rows.
            const bool sNull =
                !rk.def.isEmpty() || !rk.identity.isEmpty() || mjere.brojNull(t.key(), {}) == 0;
            nove << "ADD COLUMN " + kolona(k, rk, sNull);
            if (!sNull && !rk.nullable)
                izvjesce("*--- POPUNITI KOLONU " + t.key() + "." + k +
                         " podacima i zatim je postaviti kao NOT NULL");
            ++b.noveKolone;
        }
        if (!nove.isEmpty()) {
            naredba("ALTER TABLE " + t.key() + " " + nove.join(", "), "*--- DODANE NOVE KOLONE: ");
            ++b.tabliceSNovimKolonama;
        }
    }
}

// What differs is removed before it is built again from the reference.
void SlaganjeNaredbi::brisanjeRazlicitog() {
    QStringList promijenjeniKljucevi;
    for (auto k = cilj.kljucevi.begin(); k != cilj.kljucevi.end(); ++k)
        if (razlicito(ref.kljucevi, cilj.kljucevi, k.key()))
            promijenjeniKljucevi << tablicaKljuca(k.key());
    faza = "Brisanje RELACIJA";
    for (auto k = cilj.relacije.begin(); k != cilj.relacije.end(); ++k) {
        QString na = referencirana(k.value());
        if (!na.contains('.'))
            na = "public." + na;
        if (razlicito(ref.relacije, cilj.relacije, k.key()) || promijenjeniKljucevi.contains(na)) {
            naredba("ALTER TABLE " + tablicaKljuca(k.key()) + " DROP CONSTRAINT " + imeKljuca(k.key()));
            odbaceneRelacije << k.key();
        }
    }
    faza = "Brisanje INDEKSA";
    for (auto k = cilj.kljucevi.begin(); k != cilj.kljucevi.end(); ++k)
        if (razlicito(ref.kljucevi, cilj.kljucevi, k.key()))
            naredba("ALTER TABLE " + tablicaKljuca(k.key()) + " DROP CONSTRAINT " + imeKljuca(k.key()));
    for (auto k = cilj.indeksi.begin(); k != cilj.indeksi.end(); ++k)
        if (razlicito(ref.indeksi, cilj.indeksi, k.key()))
            naredba("DROP INDEX " + tablicaKljuca(k.key()).section('.', 0, 0) + "." + imeKljuca(k.key()));
    faza = "Brisanje DEFAULTA";
    for (auto k = cilj.provjere.begin(); k != cilj.provjere.end(); ++k)
        if (razlicito(ref.provjere, cilj.provjere, k.key()))
            naredba("ALTER TABLE " + tablicaKljuca(k.key()) + " DROP CONSTRAINT " + imeKljuca(k.key()));
    faza = "Brisanje TRIGERA";
    for (auto k = cilj.okidaci.begin(); k != cilj.okidaci.end(); ++k)
        if (razlicito(ref.okidaci, cilj.okidaci, k.key()))
            naredba("DROP TRIGGER " + imeKljuca(k.key()) + " ON " + tablicaKljuca(k.key()));
    faza = "Brisanje POGLEDA";
    for (auto k = cilj.pogledi.begin(); k != cilj.pogledi.end(); ++k)
        if (razlicito(ref.pogledi, cilj.pogledi, k.key()))
            naredba("DROP VIEW " + k.key());
}

void SlaganjeNaredbi::suvisno() {
    faza = "Provjera koje su TABLICE suvišne u staroj bazi";
    for (auto t = cilj.tablice.begin(); t != cilj.tablice.end(); ++t)
        if (!ref.tablice.contains(t.key())) {
            ++b.suvisneTablice;
            if (o.brisiSuvisneTablice)
                naredba("DROP TABLE " + t.key(),
                        "*--- OBRISANA TABLICA: ", "*--- GREŠKA (brisanje suvišnih tablica): ");
            else
                izvjesce("*--- TREBA OBRISATI SUVIŠNU TABLICU: " + t.key(), false);
        }
    faza = "Provjera koje su KOLONE suvišne u staroj bazi";
    for (auto t = cilj.tablice.begin(); t != cilj.tablice.end(); ++t) {
        if (!ref.tablice.contains(t.key()))
            continue;
        QStringList suvisne;
        for (const QString& k : t->redoslijed)
            if (!ref.tablice[t.key()].kolone.contains(k)) {
                ++b.suvisnaPolja;
                if (o.brisiSuvisneKolone)
                    suvisne << "DROP COLUMN " + k;
                else
                    izvjesce("*--- TREBA OBRISATI KOLONU " + k + " u tablici " + t.key());
            }
        if (!suvisne.isEmpty())
            naredba("ALTER TABLE " + t.key() + " " + suvisne.join(", "),
                    "*--- OBRISANE KOLONE: ", "*--- GREŠKA (brisanje suvišnih kolona): ");
    }
}

void SlaganjeNaredbi::postavkeKolona() {
    faza = "Provjera da li su kolone identične po postavkama (TIP, DULJINA, IDENTITY, NULL i ROWGUID) ";
    for (auto t = ref.tablice.begin(); t != ref.tablice.end(); ++t) {
        if (!cilj.tablice.contains(t.key()))
            continue;
        const Tablica& ct = cilj.tablice[t.key()];
        for (const QString& k : t->redoslijed) {
            if (!ct.kolone.contains(k))
                continue;
            const Kolona& r = t->kolone[k];
            const Kolona& c = ct.kolone[k];
            const QString ime = t.key() + "." + k;
            const QString alter = "ALTER TABLE " + t.key() + " ALTER COLUMN " + k;
            if (o.provjeriRedosljedKolona && r.pozicija != c.pozicija) {
                ++b.redosljed;
                izvjesce("*--- PROMIJENITI REDOSLJED KOLONE " + ime + " (na rbr. " +
                         QString::number(r.pozicija) + ")");
            }
            if (r.tip != c.tip) {
                QString ro, co;
                int rd = 0, cd = 0;
                ++b.tip;
                if (!tekstualni(r.tip, ro, rd) || !tekstualni(c.tip, co, cd)) {
                    izvjesce("*--- PROMIJENITI TIP KOLONE " + ime + " (" + c.tip + " -> " + r.tip + ")");
                    continue;
                }
                if (ro == co) {
                    --b.tip;
                    ++b.duljina;
                }
                const QString prijava = ro == co ? "*--- GREŠKA: (promjena duljine kolone) "
                                                 : "*--- GREŠKA (promjena tipa kolone): ";
                const int najdulji = rd >= 0 && (cd < 0 || rd < cd) ? mjere.najduljiTekst(t.key(), k) : 0;
                if (najdulji > rd && rd >= 0) {
                    if (!o.rezi) {
                        izvjesce("*--- SMANJITI duljinu teksta na " + QString::number(rd) + " u koloni " +
                                 ime);
                        continue;
                    }
                    // The cut and the change are one step: a change the server refuses leaves the
                    // texts whole.
                    naredba("UPDATE " + t.key() + " SET " + k + " = SUBSTRING(" + k + ", 1, " +
                                QString::number(rd) + ") WHERE (pg_catalog.length(" + k + ") > " +
                                QString::number(rd) + "); " + alter + " TYPE " + r.tip,
                            {}, prijava);
                } else {
                    naredba(alter + " TYPE " + r.tip, {}, prijava);
                }
            }
            if (r.identity != c.identity) {
                ++b.identity;
                izvjesce("*--- PROMIJENITI IDENTITY KOLONE " + ime + " ( provjeriti u referentnoj bazi! )");
            }
            if (r.nullable != c.nullable) {
                if (r.nullable) {
                    naredba(alter + " DROP NOT NULL", {}, "*--- GREŠKA (postavka Allow Nulls kolone): ");
                    ++b.nul;
                } else if (mjere.brojNull(t.key(), k) == 0) {
                    naredba(alter + " SET NOT NULL", {}, "*--- GREŠKA (postavka Allow Nulls kolone): ");
                    ++b.nul;
                } else {
                    izvjesce("*--- POPUNITI KOLONU " + ime +
                             " podacima i zatim je postaviti kao NOT NULL\n"
                             "     SQL za dohvat:\n     SELECT " +
                             k + " FROM " + t.key());
                }
            }
            if (r.def != c.def && r.identity.isEmpty()) {
                naredba(r.def.isEmpty() ? alter + " DROP DEFAULT" : alter + " SET DEFAULT " + r.def);
                ++b.defaulti;
            }
        }
    }
}

void SlaganjeNaredbi::noviIndeksi() {
    faza = "Formiranje INDEXA";
    for (auto k = ref.kljucevi.begin(); k != ref.kljucevi.end(); ++k)
        if (razlicito(cilj.kljucevi, ref.kljucevi, k.key())) {
            naredba("ALTER TABLE " + tablicaKljuca(k.key()) + " ADD CONSTRAINT " + imeKljuca(k.key()) + " " +
                    k.value());
            ++(k.value().startsWith("PRIMARY KEY") ? b.primarniKljucevi : b.unique);
        }
    for (auto k = ref.indeksi.begin(); k != ref.indeksi.end(); ++k)
        if (razlicito(cilj.indeksi, ref.indeksi, k.key())) {
            naredba(k.value());
            ++b.indeksi;
        }
}

void SlaganjeNaredbi::funkcije() {
    if (o.nadogradiStoraneIFunkcije) {
        faza = "Usklađivanje storanih procedura i funkcija";
        // A routine the server refuses to make or to drop (a changed result type, an object of the
        // target that uses it) is reported under its name and the run goes on.
        const QString formiranje = "formiranje storane procedure / funkcije u bazi za nadogradnju";
        const QString brisanje = "brisanje storane procedure / funkcije iz baze za nadogradnju";
        const auto naslov = [](const QString& radnja, const QString& ime) {
            return radnja.left(1).toUpper() + radnja.mid(1) + ": [" + ime + "]\r\n";
        };
        const auto greska = [](const QString& radnja, const QString& ime) {
            return "*--- GREŠKA (" + radnja + "): [" + ime + "]\r\n";
        };
        for (auto f = ref.funkcije.begin(); f != ref.funkcije.end(); ++f)
            if (razlicito(cilj.funkcije, ref.funkcije, f.key())) {
                // Replaced in place, a routine keeps what uses it and its rights. One made anew may
                // be called by everyone until told otherwise: one the reference keeps from others is
                // closed in the same step, so it is never there open.
                QString sql = f.value();
                if (ref.zatvoreneFunkcije.contains(f.key()) && !cilj.zatvoreneFunkcije.contains(f.key()))
                    sql += ";\nREVOKE ALL ON ROUTINE " + f.key() + " FROM PUBLIC";
                naredba(sql, naslov(formiranje, f.key()), greska(formiranje, f.key()));
                dodijeli("EXECUTE", "ROUTINE " + f.key(), ref.pravaFunkcija.value(f.key()),
                         cilj.pravaFunkcija.value(f.key()));
                ++b.dodanoFunkcija;
            }
        for (auto f = cilj.funkcije.begin(); f != cilj.funkcije.end(); ++f)
            if (!ref.funkcije.contains(f.key())) {
                naredba("DROP ROUTINE " + f.key(), naslov(brisanje, f.key()), greska(brisanje, f.key()));
                ++b.obrisanoFunkcija;
            }
    }
}

void SlaganjeNaredbi::noviOstali() {
    faza = "Formiranje Check Constraint CT_";
    for (auto k = ref.provjere.begin(); k != ref.provjere.end(); ++k)
        if (razlicito(cilj.provjere, ref.provjere, k.key())) {
            // Rows of the target that break the check are reported with the query that finds them,
            // and the check is made for the rows to come (NOT VALID), so the run goes on.
            const QString tablica = tablicaKljuca(k.key());
            const QString sql =
                "ALTER TABLE " + tablica + " ADD CONSTRAINT " + imeKljuca(k.key()) + " " + k.value();
            QString uvjet = k.value().mid(QStringLiteral("CHECK ").size());
            uvjet.remove(QRegularExpression(" (NO INHERIT|NOT VALID)( (NO INHERIT|NOT VALID))?$"));
            koraci << Korak{faza,
                            sql,
                            "Kreira CK: ",
                            "*--- GREŠKA (formiranje CT_ s provjerom podataka):\r\n     ",
                            "\r\n     Provjerite da li su podaci u tablici " + tablica +
                                " usklađeni s uvjetom:\r\n     " + uvjet +
                                "\r\n     SQL za dohvat:\r\n     SELECT * FROM " + tablica + " WHERE NOT " +
                                uvjet,
                            k.value().endsWith(" NOT VALID") ? QString() : sql + " NOT VALID"};
            ++b.provjere;
        }
    faza = "Formiranje TRIGGERA";
    for (auto k = ref.okidaci.begin(); k != ref.okidaci.end(); ++k)
        if (razlicito(cilj.okidaci, ref.okidaci, k.key())) {
            naredba(k.value(), "Formira trigger: ");
            ++b.okidaci;
        }
    faza = "Formiranje RELACIJA";
    for (auto k = ref.relacije.begin(); k != ref.relacije.end(); ++k)
        if (razlicito(cilj.relacije, ref.relacije, k.key()) || odbaceneRelacije.contains(k.key())) {
            naredba("ALTER TABLE " + tablicaKljuca(k.key()) + " ADD CONSTRAINT " + imeKljuca(k.key()) + " " +
                    k.value());
            ++b.relacije;
        }
    faza = "Formiranje POGLEDA";
    for (auto k = ref.pogledi.begin(); k != ref.pogledi.end(); ++k)
        if (razlicito(cilj.pogledi, ref.pogledi, k.key())) {
            naredba("CREATE VIEW " + k.key() + " AS " + k.value());
            ++b.pogledi;
        }
}

} // namespace

QList<Korak> NaredbeNadogradnje(const Shema& ref, const Shema& cilj, const Opcije& o, const MjereCilja& mjere,
                                Brojaci& b) {
    SlaganjeNaredbi s{ref, cilj, o, mjere, b, {}, {}, {}};
    s.sheme();
    s.sastavniDijelovi();
    s.noveTablice();
    s.noveKolone();
    s.brisanjeRazlicitog();
    s.suvisno();
    s.postavkeKolona();
    s.noviIndeksi();
    s.funkcije();
    s.noviOstali();
    return s.koraci;
}

QString Sazetak(const Brojaci& b, const Opcije& o) {
    const QString crta(64, '-');
    auto n = [](int v) { return QString::number(v); };
    QStringList l{crta,
                  " Dodano: ",
                  crta,
                  " - Nove tablice: " + n(b.noveTablice),
                  " - Nove kolone: " + n(b.noveKolone) + " (Tablice: " + n(b.tabliceSNovimKolonama) + ") ",
                  " - Primarni ključevi: " + n(b.primarniKljucevi),
                  " - Unique constraint: " + n(b.unique),
                  " - Indeksi: " + n(b.indeksi),
                  " - Defaulti: " + n(b.defaulti),
                  " - Check constraint: " + n(b.provjere),
                  " - Triggeri: " + n(b.okidaci),
                  " - Relacije: " + n(b.relacije),
                  " - Proširenja: " + n(b.prosirenja),
                  " - Sekvence: " + n(b.sekvence),
                  " - Domene: " + n(b.domene),
                  " - Tipovi: " + n(b.tipovi),
                  " - Sheme: " + n(b.sheme),
                  crta,
                  " - Podesiti Identity: " + n(b.identity),
                  crta,
                  " - Podešeno NULL: " + n(b.nul),
                  " - Podešeno ROWGUID: 0",
                  " - Promjena duljine: " + n(b.duljina),
                  " - Promjena tipa: " + n(b.tip),
                  " - Suvišna polja: " + n(b.suvisnaPolja),
                  " - Suvišne tablice: " + n(b.suvisneTablice)};
    if (o.provjeriRedosljedKolona)
        l << crta << " - Podesiti redosljed kolona: " + n(b.redosljed);
    if (o.nadogradiStoraneIFunkcije)
        l << crta << " - Obrisano storanih / funkcija: " + n(b.obrisanoFunkcija)
          << " - Dodano storanih / funkcija: " + n(b.dodanoFunkcija);
    if (b.problemi > 0)
        l << ""
          << " * Podaci o greškama nalaze se u .LOG datoteci!"
          << "";
    l << crta;
    return l.join("\r\n");
}

} // namespace schemalift
