#include "tools/schemalift/NadogradnjaSheme.h"

#include "platform/rtl/SqlLiteral.h"
#include "tools/pomocnici/Tablica.h"

namespace schemalift {

namespace {

// The caption of a failed stage, as the run names it.
QString naslov(const QString& faza) {
    static const QMap<QString, QString> naslovi{
        {"Provjera koje TABLICE nedostaju", "Greška (dodavanje novih tablica)"},
        {"Provjera koje KOLONE nedostaju i dodavanje NOVIH na kraj", "Greška (dodavanje novih kolona)"},
        {"Brisanje RELACIJA", "Greška (brisanje relacija)"},
        {"Brisanje INDEKSA", "Greška (brisanje indexa)"},
        {"Brisanje DEFAULTA", "Greška (brisanje defaulta)"},
        {"Brisanje TRIGERA", "Greška (brisanje triggera)"},
        {"Formiranje INDEXA", "Greška (formiranje indexa)"},
        {"Formiranje DEFAULTA", "Greška (formiranje defaulta)"},
        {"Formiranje TRIGGERA", "Greška (formiranje triggera)"},
        {"Formiranje RELACIJA", "Greška (formiranje relacija)"},
    };
    return naslovi.value(faza, "Greška (" + faza + ")");
}

} // namespace

RezultatNadogradnje IzvrsiNadogradnjuSheme(ado::TADOConnection& cilj, ado::TADOConnection& referentna,
                                           const Opcije& opcije, const QString& sqlPrije,
                                           const QString& sqlNakon,
                                           const std::function<void(const QString&)>& zapisi) {
    RezultatNadogradnje rez;
    const Shema ref = ProcitajShemu(referentna);
    QString faza;
    QString sql;
    try {
        cilj.BeginTrans();
        if (!sqlPrije.trimmed().isEmpty()) {
            faza = "izvršenje upisanog SQL-a prije nadogradnje";
            zapisi("Izvršenje upisanog SQL-a prije nadogradnje: " + sqlPrije);
            cilj.Execute(sql = sqlPrije);
        }
        // The target is compared as the SQL before the upgrade has left it.
        const QList<Korak> koraci =
            NaredbeNadogradnje(ref, ProcitajShemu(cilj), opcije, MjereVeze(cilj), rez.brojaci);
        for (const Korak& k : koraci) {
            if (k.faza != faza) {
                faza = k.faza;
                const QString crta(faza.size(), '-');
                zapisi(crta + "\r\n" + faza + "\r\n" + crta);
            }
            if (k.sql.isEmpty()) {
                zapisi(k.poruka);
                continue;
            }
            zapisi(sql = k.sql);
            cilj.Execute(k.sql);
        }
        if (!sqlNakon.trimmed().isEmpty()) {
            faza = "izvršenje upisanog SQL-a nakon nadogradnje";
            zapisi("Izvršenje upisanog SQL-a nakon nadogradnje: " + sqlNakon);
            cilj.Execute(sql = sqlNakon);
        }
        cilj.CommitTrans();
        rez.uspjelo = true;
    } catch (const std::exception& e) {
        if (cilj.InTransaction())
            cilj.RollbackTrans();
        rez.naslovGreske = naslov(faza);
        rez.greska = QString::fromUtf8(e.what());
        zapisi("*--- GREŠKA (" + faza + "): " + rez.greska + "\r\n     SQL: " + sql);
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
