#include "tools/schemalift/NadogradnjaSheme.h"

#include "funkcije/Korisnici.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"
#include "schema/SchemaRunner.h"
#include "tools/pomocnici/Funkcije.h"
#include "tools/pomocnici/Tablica.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace schemalift {

namespace {

// The caption of a failed stage and the line the log and the information window get, as the
// run names them.
struct NaslovGreske {
    QString naslov;
    QString linija;
};
NaslovGreske naslov(const QString& faza) {
    static const QMap<QString, NaslovGreske> naslovi{
        {"Provjera koje SHEME nedostaju",
         {"Greška (dodavanje novih shema)", "*--- GREŠKA (dodavanje novih shema): "}},
        {"Provjera proširenja, sekvenci, domena i tipova",
         {"Greška (dodavanje proširenja, sekvenci, domena i tipova)",
          "*--- GREŠKA (dodavanje proširenja, sekvenci, domena i tipova): "}},
        {"Provjera koje TABLICE nedostaju",
         {"Greška (dodavanje novih tablica)", "*--- GREŠKA (dodavanje novih tablica): "}},
        {"Provjera koje KOLONE nedostaju i dodavanje NOVIH na kraj",
         {"Greška (dodavanje novih kolona)", "*--- GREŠKA (dodavanje novih kolona): "}},
        {"Brisanje RELACIJA", {"Greška (brisanje relacija)", "*--- GREŠKA (brisanje relacija): "}},
        {"Brisanje INDEKSA", {"Greška (brisanje indexa)", "*--- GREŠKA (brisanje indexa): "}},
        {"Brisanje DEFAULTA", {"Greška (brisanje defaulta)", "*--- GREŠKA (brisanje defaulta): "}},
        {"Brisanje TRIGERA", {"Greška (brisanje triggera)", "*--- GREŠKA (brisanje triggera): "}},
        {"Brisanje POGLEDA", {"Greška (brisanje pogleda)", "*--- GREŠKA (brisanje pogleda): "}},
        {"Provjera koje su TABLICE suvišne u staroj bazi",
         {"Greška (brisanje suvišnih tablica)", "*--- GREŠKA (brisanje suvišnih tablica): "}},
        {"Provjera koje su KOLONE suvišne u staroj bazi",
         {"Greška (brisanje suvišnih kolona)", "*--- GREŠKA (brisanje suvišnih kolona): "}},
        {"Formiranje INDEXA", {"Greška (formiranje indexa)", "*--- GREŠKA (formiranje indexa): "}},
        {"Formiranje DEFAULTA", {"Greška (formiranje defaulta)", "*--- GREŠKA (formiranje defaulta): "}},
        {"Formiranje TRIGGERA", {"Greška (formiranje triggera)", "*--- GREŠKA (formiranje triggera): "}},
        {"Formiranje RELACIJA", {"Greška (formiranje relacija)", "*--- GREŠKA (formiranje relacija): "}},
        {"Brisanje PODATAKA IZ BAZE ZA NADOGRADNJU",
         {"Greška (brisanje podataka iz baze za nadogradnju)",
          "*--- GREŠKA (brisanje podataka iz baze za nadogradnju): "}},
    };
    if (const auto n = naslovi.find(faza); n != naslovi.end())
        return *n;
    return {"Greška (" + faza + ")", "*--- GREŠKA (" + faza + "): "};
}

// The part of the run a stage belongs to: adding tables and columns, dropping (and the surplus
// objects), building again. References are cleared before the drops, data deleted after them.
int dioRada(const QString& faza) {
    if (faza.startsWith("Provjera koje SHEME") || faza.startsWith("Provjera proširenja") ||
        faza == "Provjera koje TABLICE nedostaju" || faza.startsWith("Provjera koje KOLONE nedostaju"))
        return 0;
    return faza.startsWith("Brisanje ") || faza.startsWith("Provjera koje su ") ? 1 : 2;
}

// What the progress label says of a stage's statement, before the statement itself.
QString oznakaNapretka(const QString& faza, const QString& sql) {
    static const QList<std::pair<const char*, const char*>> oznake{
        {"Provjera koje TABLICE nedostaju", "Dodavanje novih tablica: "},
        {"Provjera koje KOLONE nedostaju", "Dodavanje novih kolona: "},
        {"Brisanje RELACIJA", "Brisanje relacija: "},
        {"Brisanje INDEKSA", "Brisanje indeksa: "},
        {"Brisanje DEFAULTA", "Brisanje defaulta: "},
        {"Brisanje TRIGERA", "Brisanje triggera: "},
        {"Provjera koje su TABLICE", "Provjera suvišnih tablica: "},
        {"Provjera koje su KOLONE", "Provjera suvišnih kolona: "},
        {"Provjera da li su kolone", "Provjera identičnosti kolona: "},
        {"Formiranje INDEXA", "Provjera indeksa: "},
        {"Usklađivanje storanih", "Usklađivanje storanih procedura i funkcija... "},
        {"Formiranje DEFAULTA", "Provjera defaulta: "},
        {"Formiranje Check", "Provjera CK: "},
        {"Formiranje TRIGGERA", "Provjera triggera: "},
        {"Formiranje RELACIJA", "Provjera relacija: "},
    };
    const bool brise = sql.startsWith("DROP TABLE") || sql.contains(" DROP COLUMN ");
    if (faza.startsWith("Provjera koje su ") && brise)
        return faza.contains("TABLICE") ? "Brisanje suvišnih tablica: " : "Brisanje suvišnih kolona: ";
    for (const auto& [f, o] : oznake)
        if (faza.startsWith(QString::fromUtf8(f)))
            return QString::fromUtf8(o);
    return {};
}

// The bar's position of a stage: its place in the run's order after the start (1); 24 is the end.
int pozicijaFaze(const QString& faza) {
    static const char* const faze[] = {
        "Provjera proširenja, sekvenci, domena i tipova",
        "Provjera koje TABLICE nedostaju",
        "Provjera koje KOLONE nedostaju",
        "Brisanje RELACIJA",
        "Brisanje INDEKSA",
        "Brisanje DEFAULTA",
        "Brisanje TRIGERA",
        "Brisanje POGLEDA",
        "Brisanje PODATAKA",
        "Provjera koje su TABLICE",
        "Provjera koje su KOLONE",
        "Provjera da li su kolone",
        "Formiranje INDEXA",
        "Usklađivanje storanih",
        "Formiranje Check",
        "Formiranje TRIGGERA",
        "Formiranje RELACIJA",
        "Formiranje POGLEDA",
    };
    // The schemas are made at the first stage's place.
    if (faza.startsWith("Provjera koje SHEME"))
        return 2;
    for (int i = 0; i < static_cast<int>(std::size(faze)); ++i)
        if (faza.startsWith(QString::fromUtf8(faze[i])))
            return i + 2;
    return 1;
}

QString zaglavlje(const QString& tekst) {
    const QString crta(tekst.size(), '-');
    return crta + "\r\n" + tekst + "\r\n" + crta;
}

// Runs a statement whose failure the run reports and outlives (inside the run's transaction a
// failing statement is rolled back alone); the error text, empty on success.
QString probaj(ado::TADOConnection& cilj, const QString& sql) {
    try {
        cilj.Execute(sql);
        return {};
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

// The rows of other tables that point to the chosen modules' tables: a nullable link from
// another module (its first five letters differ) is set to NULL, every other referencing table
// emptied. A failing statement is reported and the run goes on.
void nulirajReference(ado::TADOConnection& cilj, const BrisanjePodataka& b, const QString& baza,
                      const std::function<void(const QString&)>& zapisi) {
    zapisi(zaglavlje("Brisanje: Nuliranje podataka u relacijskim tablicama"));
    zapisi("Brisanje: Formiram SQL za nuliranje podataka u relacijskim tablicama...");
    const alati::Redovi r = alati::Procitaj(
        cilj, "SELECT r.relname AS izvTablica, f.conrelid::pg_catalog.regclass::text AS relTablica, "
              "fr.relname AS relIme, pg_catalog.quote_ident(a.attname) AS relKolona, (NOT a.attnotnull)::int "
              "AS nul "
              "FROM pg_catalog.pg_constraint f JOIN pg_catalog.pg_class r ON r.oid = f.confrelid "
              "JOIN pg_catalog.pg_class fr ON fr.oid = f.conrelid "
              "JOIN pg_catalog.pg_attribute a ON a.attrelid = f.conrelid AND a.attnum = f.conkey[1] "
              "WHERE f.contype = 'f' AND " +
                  FilterModula(b.prefiksi, "r.relname") + "ORDER BY relIme, nul DESC, a.attname, izvTablica");
    for (const QStringList& red : r.redovi) {
        const bool drugiModul = red[2].left(5).compare(red[0].left(5), Qt::CaseInsensitive) != 0;
        const QString sql = red[4] == "1" && drugiModul ? "UPDATE " + red[1] + " SET " + red[3] + " = NULL "
                                                        : "DELETE FROM " + red[1] + " ";
        zapisi("Brisanje: " + sql);
        const QString greska = probaj(cilj, sql);
        if (!greska.isEmpty())
            zapisi("*--- GREŠKA: " + sql + " / " + greska);
    }
    zapisi(zaglavlje("*--- NULIRANI PODACI U RELACIJSKIM TABLICAMA [" + baza + "]"));
}

// The rows of every table the login owns, or of the chosen modules' tables. The foreign keys
// that did not differ are still in force, so a table still referenced is tried again after the
// others; what stays referenced at the end fails the run with the server's text. The schema
// runner's record of the scripts it applied is not data: emptied, the program would run every
// script again on tables that are there and could not open the database.
void obrisiPodatke(ado::TADOConnection& cilj, const BrisanjePodataka& b,
                   const std::function<void(const QString&)>& zapisi) {
    QStringList ostale;
    for (const QStringList& red :
         alati::Procitaj(
             cilj, "SELECT c.oid::pg_catalog.regclass::text FROM pg_catalog.pg_class c "
                   "WHERE c.relkind IN ('r', 'p') AND NOT c.relispartition AND c.relpersistence = 'p' "
                   "AND c.relowner = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = current_user) "
                   "AND c.oid NOT IN (SELECT t FROM (VALUES (to_regclass('shemaskripte')), "
                   "(to_regclass('shemadefinicije'))) AS z (t) WHERE t IS NOT NULL) " +
                       (b.sve ? QString() : "AND " + FilterModula(b.prefiksi, "c.relname")) +
                       "ORDER BY c.relname")
             .redovi)
        ostale << red[0];
    QString greska;
    for (qsizetype prije = -1; !ostale.isEmpty() && prije != ostale.size();) {
        prije = ostale.size();
        for (auto t = ostale.begin(); t != ostale.end();) {
            const QString sql = "DELETE FROM " + *t + " ";
            const QString g = probaj(cilj, sql);
            if (g.isEmpty()) {
                zapisi(sql);
                t = ostale.erase(t);
            } else {
                greska = g;
                ++t;
            }
        }
    }
    if (!ostale.isEmpty())
        throw std::runtime_error(greska.toStdString());
}

} // namespace

const QList<ModulBrisanja>& ModuliBrisanja() {
    static const QList<ModulBrisanja> m{
        {"cbBrisiPodatkeBlagajna", "Blagajna", {"Blagajna"}},
        {"cbBrisiPodatkeFakturiranje", "Prodaja", {"Fakturiranje"}},
        {"cbBrisiPodatkeFinancijsko", "Financijsko", {"Financijsko", "KontniPlan"}},
        {"cbBrisiPodatkeKadrovska", "Kadrovska", {"Kadrovska"}},
        {"cbBrisiPodatkeKamate", "Kamate", {"Kamate"}},
        {"cbBrisiPodatkeNalozi", "Nalozi za plaćanje", {"Nalozi"}},
        {"cbBrisiPodatkeNeprofitno", "Neprofitno", {"Neprofitno"}},
        {"cbBrisiPodatkeObrtnici", "Obrtnici", {"Obrtnici"}},
        {"cbBrisiPodatkeOsnovna", "Osnovna sredstva", {"Osnovna"}},
        {"cbBrisiPodatkePlace", "Plaće / drugi dohoci", {"Placa", "DrugiDohoci"}},
        {"cbBrisiPodatkeUredsko", "Uredsko", {"Uredsko"}},
        {"cbBrisiPodatkeNabava", "Nabava", {"Nabava"}},
        {"cbBrisiPodatkeSkladisno", "Skladisno", {"Skladisno"}},
        {"cbBrisiPodatkeProizvodnja", "Proizvodnja", {"Proizvodnja"}},
        {"cbBrisiPodatkePreraspodjele", "Preraspodjele", {"Preraspodjele"}},
    };
    return m;
}

QString FilterModula(const QStringList& prefiksi, const QString& kolona) {
    QString f = "( (1=0) ";
    for (const QString& p : prefiksi)
        f += "OR (" + kolona + " ILIKE " + rtl::QuotedStr(p + "%") + ") ";
    return f + " ) ";
}

void UkloniNapravljenuBazu(ado::TADOConnection& posluzitelj, const QString& baza,
                           const std::function<void(const QString&)>& zapisi) {
    const QString sql = "DROP DATABASE IF EXISTS " + alati::Ime(baza) + " WITH (FORCE)";
    zapisi(sql);
    posluzitelj.Execute(sql);
}

bool KreirajBazuAkoNePostoji(ado::TADOConnection& posluzitelj, const QString& baza, const QString& vlasnik,
                             const std::function<void(const QString&)>& zapisi) {
    if (posluzitelj
            .ExecuteScalar("SELECT count(*) FROM pg_catalog.pg_database WHERE datname = " +
                           rtl::QuotedStr(baza))
            .toInt() > 0)
        return false;
    const alati::Redovi login = alati::Procitaj(
        posluzitelj,
        "SELECT session_user, rolsuper::int FROM pg_catalog.pg_roles WHERE rolname = session_user");
    if (login.redovi.value(0).value(1) != QLatin1String("1"))
        throw ado::EDatabaseError(
            "Prijava " + login.redovi.value(0).value(0) +
                " ne smije stvarati baze podataka na ovom poslužitelju.\r\nNovu bazu napravi administrator "
                "poslužitelja baze podataka (korisnik postgres) ovdje ili postupak postavljanja instalacije "
                "(scripts/run s novom mapom podataka); zatim je izaberite ovdje i pokrenite nadogradnju bez "
                "opcije \"Ako baza ne postoji kreiraj je i spoji\".",
            QStringLiteral("42501"), ado::ErrorCategory::Syntax);
    if (posluzitelj
            .ExecuteScalar("SELECT count(*) FROM pg_catalog.pg_roles WHERE NOT rolsuper AND rolname = " +
                           rtl::QuotedStr(vlasnik))
            .toInt() == 0)
        throw ado::EDatabaseError(
            "Vlasnik referentne baze (" + vlasnik +
                ") nije administrator programa na ovom poslužitelju: nova baza mora imati vlasnika koji nije "
                "administrator poslužitelja.\r\nIzaberite referentnu bazu instalacije programa.",
            QStringLiteral("42501"), ado::ErrorCategory::Syntax);
    // PostgreSQL keeps a database's files itself: there are no data and log files to name. The
    // encoding and collation are the installation's, as its set-up makes a database
    // (scripts/lib/pgcluster.sh).
    const QString sql = "CREATE DATABASE " + alati::Ime(baza) + " OWNER " + alati::Ime(vlasnik) +
                        " TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C.UTF-8' LOCALE_PROVIDER icu ICU_LOCALE "
                        "'hr-HR'";
    zapisi(sql);
    posluzitelj.Execute(sql);
    try {
        // The set-up's own routine: the scripts run as the owner, never with the superuser's rights.
        ado::ConnectionParams p = posluzitelj.Params();
        p.Database = baza;
        ado::TADOConnection nova;
        nova.SessionSettings = {QStringLiteral("SET search_path = pg_catalog, pg_temp"),
                                QStringLiteral("SET ROLE NONE")};
        nova.Open(p);
        const QStringList skripte = schema::applyAsOwner(nova);
        zapisi("Shema programa primijenjena kao vlasnik " + vlasnik + " (" + QString::number(skripte.size()) +
               " skripti).");
    } catch (...) {
        // The cause is what the administrator needs to read: a failed removal is only logged.
        try {
            UkloniNapravljenuBazu(posluzitelj, baza, zapisi);
        } catch (const std::exception& e) {
            zapisi("*--- GREŠKA (uklanjanje nove baze): " + QString::fromUtf8(e.what()));
        }
        throw;
    }
    return true;
}

QString NazivKopijeZaNadogradnju(const QString& baza, const QDateTime& trenutak) {
    QString t = QLocale::system().toString(trenutak, QLocale::ShortFormat);
    for (const QChar c : {'.', ':', '/', '-'})
        t.remove(c);
    // A database name may hold "/" (or "\\"): the file must not name another folder, nor be
    // hidden by a leading ".".
    QString ime = baza;
    ime.replace('/', '-').replace('\\', '-');
    while (ime.startsWith('.'))
        ime.remove(0, 1);
    return ime + "_" + t.replace(' ', '_') + ".bak";
}

int PopuniPraznuKolonu(ado::TADOConnection& cilj, const QString& kolona, const QString& vrijednost,
                       QStringList* neuspjele) {
    const alati::Redovi tablice = alati::Procitaj(
        cilj, "SELECT c.conrelid::pg_catalog.regclass::text FROM pg_catalog.pg_constraint c "
              "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.conrelid AND NOT a.attisdropped AND "
              "a.attname = pg_catalog.lower(" +
                  rtl::QuotedStr(kolona) +
                  ") WHERE c.contype = 'p' AND c.connamespace <> 'pg_catalog'::pg_catalog.regnamespace "
                  "ORDER BY 1");
    probaj(cilj, "DO $$ BEGIN IF pg_catalog.to_regproc('set_context_info') IS NOT NULL THEN "
                 "PERFORM set_context_info('\\x011111'::bytea); END IF; END $$");
    int azurirano = 0;
    for (const QStringList& t : tablice.redovi) {
        const QString greska =
            probaj(cilj, "UPDATE " + t[0] + " SET " + alati::Ime(kolona.toLower()) + " = " + vrijednost +
                             " WHERE " + alati::Ime(kolona.toLower()) + " IS NULL");
        if (greska.isEmpty())
            ++azurirano;
        else if (neuspjele)
            *neuspjele << t[0] + ": " + greska.section(QLatin1Char('\n'), 0, 0);
    }
    return azurirano;
}

QString NazivServeraIzPostavki(ado::TADOConnection& cilj) {
    const alati::Redovi r = alati::Procitaj(cilj, "SELECT Naziv FROM PostavkeServer");
    return r.redovi.isEmpty() ? QString() : r.redovi[0][0];
}

QString UpitZaDohvatRelacije(const QString& sql) {
    static const QRegularExpression re("^ALTER TABLE (\\S+) ADD CONSTRAINT \\S+ FOREIGN KEY \\(([^)]*)\\) "
                                       "REFERENCES ([^\\s(]+)\\s*\\(([^)]*)\\)");
    const auto m = re.match(sql);
    if (!m.hasMatch())
        return {};
    const QString stupci = m.captured(2);
    const QString lijevo = stupci.contains(',') ? "(" + stupci + ")" : stupci;
    return " SELECT " + stupci + " FROM " + m.captured(1) + " WHERE " + lijevo + " NOT IN (SELECT " +
           m.captured(4) + " FROM " + m.captured(3) + ") ";
}

RezultatNadogradnje IzvrsiNadogradnjuSheme(
    ado::TADOConnection& cilj, ado::TADOConnection& referentna, const Opcije& opcije,
    const BrisanjePodataka& brisanje, const QString& sqlPrije, const QString& sqlNakon,
    const std::function<void(const QString&)>& zapisi, const std::function<void(const QString&)>& napredak,
    const std::function<void(int)>& pozicija,
    const std::function<bool(const QString& greska, const QString& upit)>& ponoviRelaciju) {
    RezultatNadogradnje rez;
    const Shema ref = ProcitajShemu(referentna);
    const QString baza = cilj.ExecuteScalar("SELECT current_database()").toString();
    QString faza;
    QString sql;
    int dio = 0;
    const auto pomakni = [&pozicija](int p) {
        if (pozicija)
            pozicija(p);
    };
    pomakni(1);
    // What runs when the run enters a part: the references before the drops, the data after.
    const auto udi = [&](int novi) {
        for (; dio < novi; ++dio) {
            if (dio == 0 && brisanje.brisiPodatke && !brisanje.sve)
                nulirajReference(cilj, brisanje, baza, zapisi);
            if (dio == 1 && brisanje.brisiTemp) {
                zapisi("Brisanje podataka iz TEMP tablica...");
                probaj(cilj, "DO $$ BEGIN IF to_regclass('osnovnaobracunamortizacije') IS NOT NULL THEN "
                             "DELETE FROM OsnovnaObracunAmortizacije; END IF; END $$");
            }
            if (dio == 1 && brisanje.brisiPodatke) {
                faza = "Brisanje PODATAKA IZ BAZE ZA NADOGRADNJU";
                zapisi(zaglavlje(faza));
                zapisi("Brisanje podataka iz tablica baze za nadogradnju...");
                sql.clear();
                obrisiPodatke(cilj, brisanje, zapisi);
                zapisi(zaglavlje("*--- OBRISANI PODACI IZ TABLICA BAZE ZA NADOGRADNJU [" + baza + "]"));
            }
        }
    };
    try {
        cilj.BeginTrans();
        // The administrator's SQL before and after: a failure is reported and the run goes on.
        const auto upisani = [&](const QString& tekst, const QString& uvod, const QString& greska) {
            if (tekst.trimmed().isEmpty())
                return;
            zapisi(uvod + " " + tekst);
            const QString g = probaj(cilj, tekst);
            if (!g.isEmpty())
                zapisi(greska + " " + g);
        };
        upisani(sqlPrije, "Izvršenje upisanog SQL-a prije nadogradnje:",
                "*--- GREŠKA (izvršenje upisanog SQL-a prije nadogradnje):");
        // The target is compared as the SQL before the upgrade has left it.
        const QList<Korak> koraci =
            NaredbeNadogradnje(ref, ProcitajShemu(cilj), opcije, MjereVeze(cilj), rez.brojaci);
        for (const Korak& k : koraci) {
            udi(dioRada(k.faza));
            if (k.faza != faza) {
                faza = k.faza;
                zapisi(zaglavlje(faza));
                pomakni(pozicijaFaze(faza));
            }
            if (k.sql.isEmpty()) {
                zapisi(k.poruka);
                continue;
            }
            sql = k.sql;
            zapisi(k.poruka + sql);
            if (napredak)
                napredak(oznakaNapretka(k.faza, k.sql) + k.sql.section('\n', 0, 0).left(100));
            for (;;) {
                try {
                    cilj.Execute(k.sql);
                    break;
                } catch (const std::exception& e) {
                    // A failure the rules report: the statement alone is rolled back, the run goes on.
                    if (!k.prijavaGreske.isEmpty()) {
                        zapisi(k.prijavaGreske + QString::fromUtf8(e.what()) +
                               (k.uzGresku.isEmpty() ? "\r\n     SQL: " + k.sql : k.uzGresku));
                        ++rez.brojaci.problemi;
                        if (!k.zamjena.isEmpty()) {
                            sql = k.zamjena;
                            zapisi(k.poruka + sql);
                            cilj.Execute(k.zamjena);
                        }
                        break;
                    }
                    // A foreign key broken by the target's rows waits for their repair when asked to.
                    const QString upit = UpitZaDohvatRelacije(k.sql);
                    if (upit.isEmpty() || !ponoviRelaciju ||
                        !ponoviRelaciju(QString::fromUtf8(e.what()), upit)) {
                        rez.upitZaDohvat = upit;
                        throw;
                    }
                }
            }
        }
        udi(2);
        upisani(sqlNakon, "Izvršenje upisanog SQL-a nakon nadogradnje:",
                "*--- GREŠKA (izvršenje upisanog SQL-a nakon nadogradnje):");
        // The tables and columns the upgrade made get the program users' rights as the schema's own
        // runs grant them (a table no module owns stays the owner's alone), in the same transaction.
        if (cilj.ExecuteScalar(
                    "SELECT (pg_catalog.to_regprocedure('public.uredipravakorisnika()') IS NOT NULL)::int")
                .toInt() == 1)
            cilj.Execute("SELECT public.UrediPravaKorisnika()");
        cilj.CommitTrans();
        rez.uspjelo = true;
        pomakni(24);
    } catch (const std::exception& e) {
        if (cilj.InTransaction())
            cilj.RollbackTrans();
        const NaslovGreske n = naslov(faza);
        rez.naslovGreske = n.naslov;
        rez.greska = QString::fromUtf8(e.what());
        zapisi(n.linija + rez.greska + "\r\n     SQL: " + sql);
        if (!rez.upitZaDohvat.isEmpty())
            zapisi("     SQL za dohvat:\r\n" + rez.upitZaDohvat);
        return rez;
    }
    rez.sazetak = Sazetak(rez.brojaci, opcije);
    zapisi(rez.sazetak);
    return rez;
}

QStringList PopisLogina(ado::TADOConnection& veza) {
    QStringList popis;
    const alati::Redovi r = alati::Procitaj(veza, "SELECT rolname FROM pg_catalog.pg_roles WHERE rolcanlogin "
                                                  "AND NOT rolsuper AND rolname NOT LIKE 'pg\\_%' "
                                                  "ORDER BY rolname");
    for (int i = 0; i < r.redovi.size(); ++i)
        popis << QString::number(i + 1) + ". " + r.redovi[i][0];
    return popis;
}

namespace {

// The logins of the connected database's users' group, as "oid. name", optionally of one name.
QStringList korisniciBaze(ado::TADOConnection& veza, const QString& ime = {}) {
    QStringList popis;
    for (const QStringList& red :
         alati::Procitaj(veza, "SELECT r.oid::text || '. ' || r.rolname FROM pg_catalog.pg_roles r "
                               "JOIN pg_catalog.pg_auth_members m ON m.member = r.oid "
                               "JOIN pg_catalog.pg_roles g ON g.oid = m.roleid "
                               "WHERE r.rolcanlogin AND g.rolname = 'welmo_baza_' || (SELECT d.oid "
                               "FROM pg_catalog.pg_database d WHERE d.datname = current_database()) " +
                                   (ime.isEmpty() ? QString() : "AND r.rolname = " + rtl::QuotedStr(ime)) +
                                   " ORDER BY r.oid")
             .redovi)
        popis << red[0];
    return popis;
}

bool postojiLogin(ado::TADOConnection& veza, const QString& ime) {
    return veza.ExecuteScalar("SELECT count(*) FROM pg_catalog.pg_roles WHERE rolname = " +
                              rtl::QuotedStr(ime))
               .toInt() > 0;
}

QString greska(const QString& uvod, const std::exception& e) {
    return uvod + "\n\nGREŠKA: \n" + QString::fromUtf8(e.what());
}

} // namespace

QStringList PopisKorisnikaBaze(ado::TADOConnection& veza) {
    return korisniciBaze(veza);
}

QString DodajLogin(ado::TADOConnection& veza, const QString& ime, const QString& lozinka) {
    if (postojiLogin(veza, ime))
        return "Već postoji takav login [" + ime + "] na serveru.";
    // A login is made as the program makes its users: a program user of this database.
    try {
        funkcije::KreirajLogin(veza, ime, lozinka);
        return "LOGIN NA SERVER JE USPJEŠNO FORMIRAN.";
    } catch (const std::exception& e) {
        return greska("LOGIN NA SERVER NIJE FORMIRAN.", e);
    }
}

QString ObrisiLogin(const std::function<std::unique_ptr<alati::Veza>()>& spoji, const QString& ime) {
    if (ime == "sa")
        return "Ne možete brisati 'sa' login.";
    auto veza = spoji();
    if (!postojiLogin(*veza, ime))
        return "Ne postoji login [" + ime + "] na serveru.";
    try {
        veza->Execute("SELECT welmo_uprava.obrisikorisnika(" + rtl::QuotedStr(ime) + ")");
        return "LOGIN NA SERVER JE USPJEŠNO UKLONJEN.";
    } catch (const std::exception& e) {
        return greska("LOGIN NA SERVER NIJE UKLONJEN.", e);
    }
}

QString DodajKorisnikaBaze(ado::TADOConnection& veza, const QString& ime) {
    if (!korisniciBaze(veza, ime).isEmpty())
        return "Već postoji korisnik [" + ime + "] na bazi.";
    try {
        veza.Execute("SELECT welmo_uprava.prikljucikorisnika(" + rtl::QuotedStr(ime) + ")");
        return "USER NA BAZU JE USPJEŠNO DODAN.";
    } catch (const std::exception& e) {
        return greska("USER NA BAZU NIJE DODAN.", e);
    }
}

QString SkriptaZaTransferLogina(ado::TADOConnection& veza) {
    // Login roles that are not superusers, with the groups they belong to (no superuser's group
    // either); passwords stay behind: each login gets a new one on the new server.
    const alati::Redovi r = alati::Procitaj(
        veza, "SELECT r.rolname, pg_catalog.quote_ident(r.rolname) AS ime, "
              "COALESCE(pg_catalog.string_agg(pg_catalog.quote_ident(g.rolname), ', ' ORDER BY g.rolname), "
              "'') AS grupe "
              "FROM pg_catalog.pg_roles r LEFT JOIN pg_catalog.pg_auth_members m ON m.member = r.oid "
              "LEFT JOIN pg_catalog.pg_roles g ON g.oid = m.roleid AND NOT g.rolsuper "
              "WHERE r.rolcanlogin AND NOT r.rolsuper AND r.rolname NOT LIKE 'pg\\_%' GROUP BY r.rolname "
              "ORDER BY r.rolname");
    QStringList linije;
    for (const QStringList& red : r.redovi) {
        // The name is a literal inside the block, the block a literal of its own: no name ends
        // either, nor the comment line.
        linije << "-- Login: " + QString(red[1]).replace('\r', ' ').replace('\n', ' ');
        linije << "DO " +
                      rtl::QuotedStr(
                          "BEGIN IF NOT EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = " +
                          rtl::QuotedStr(red[0]) + ") THEN CREATE ROLE " + red[1] + " LOGIN; END IF; END") +
                      ";";
        if (!red[2].isEmpty())
            linije << "GRANT " + red[2] + " TO " + red[1] + ";";
        linije << "-- ALTER ROLE " + red[1] + " PASSWORD '...';  -- nova lozinka se upisuje na novom serveru";
    }
    return linije.join("\r\n");
}

} // namespace schemalift
