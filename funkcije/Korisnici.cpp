#include "funkcije/Korisnici.h"

#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <crypt.h>
#include <exception>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>

namespace funkcije {

namespace {

bool Postoji(ado::TADOConnection& conn, const QString& sql, const QString& poruka) {
    try {
        return !conn.ExecuteScalar(sql).isNull();
    } catch (const std::exception& e) {
        PorukaGreske(poruka + "\r\n\r\n" + TekstGreske(e));
        return false;
    }
}

} // namespace

QString PopisPrijavljenihKorisnika(ado::TADOConnection& conn) {
    // Client sessions of this database, except those of this login from this computer (the
    // address of this session). A session over the local socket has no address: "lokalno".
    // Without the right to see other roles' sessions their kind reads NULL; background workers
    // have no user.
    static const QString sql = QStringLiteral(
        "SELECT DISTINCT a.usename::text AS loginame, "
        "coalesce(a.client_hostname, host(a.client_addr), 'lokalno') AS hostname, a.datname::text AS baza "
        "FROM pg_stat_activity a, (SELECT client_addr FROM pg_stat_activity WHERE pid = pg_backend_pid()) ja "
        "WHERE a.datname = current_database() AND coalesce(a.backend_type, 'client backend') = 'client "
        "backend' "
        "AND a.pid <> pg_backend_pid() AND a.usename IS NOT NULL "
        "AND (a.usename <> current_user OR a.client_addr IS DISTINCT FROM ja.client_addr) "
        "ORDER BY 1, 2");
    try {
        ado::TADOQuery q(nullptr, "qLogini");
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        if (q.IsEmpty())
            return {};
        QString tekst = "Na bazu " + q.FieldByName("baza").AsString() + " su logirani ovi korisnici:\r\n\r\n";
        for (; !q.Eof(); q.Next())
            tekst += "- Korisnik: " + q.FieldByName("loginame").AsString().trimmed() +
                     QString::fromUtf8(" (na računalu: ") + q.FieldByName("hostname").AsString().trimmed() +
                     ")\r\n";
        return tekst;
    } catch (const std::exception& e) {
        PorukaGreske(QString::fromUtf8("Greška u dohvatu popisa logina na bazu.\r\n\r\n") + TekstGreske(e));
        return {};
    }
}

bool KorisnikBazePostoji(ado::TADOConnection& conn, const QString& ime) {
    return Postoji(conn, "SELECT 1 FROM sysusers WHERE name = " + rtl::QuotedStr(ime),
                   QString::fromUtf8("Greška u provjeri postojanja usera: ") + ime + ".");
}

QString VerifikatorLozinke(ado::TADOConnection& conn, const QString& ime, const QString& lozinka) {
    auto* pg = static_cast<PGconn*>(conn.nativeHandle());
    if (!pg || PQstatus(pg) != CONNECTION_OK)
        throw std::runtime_error("Veza s bazom nije otvorena: lozinka se ne može pripremiti.");
    if (ime.trimmed().isEmpty() || lozinka.isEmpty())
        throw std::runtime_error("Neispravno korisničko ime ili lozinka.");
    char* v =
        PQencryptPasswordConn(pg, lozinka.toUtf8().constData(), ime.toUtf8().constData(), "scram-sha-256");
    if (!v)
        throw std::runtime_error(PQerrorMessage(pg));
    const QString verifikator = QString::fromLatin1(v);
    PQfreemem(v);
    return verifikator;
}

QString SazetakIdentifikacije(const QString& lozinka) {
    if (lozinka.isEmpty())
        return {};
    // The server's own bcrypt reads the "$2a$" form; cost 6 as its gen_salt('bf') makes.
    char sol[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$2a$", 6, nullptr, 0, sol, sizeof sol))
        throw std::runtime_error("Sažetak lozinke nije izračunat.");
    const auto podaci = std::make_unique<crypt_data>();
    const char* sazetak = crypt_rn(lozinka.toUtf8().constData(), sol, podaci.get(), sizeof(crypt_data));
    if (!sazetak || sazetak[0] == '*')
        throw std::runtime_error("Sažetak lozinke nije izračunat.");
    return QString::fromLatin1(sazetak);
}

void KreirajLogin(ado::TADOConnection& conn, const QString& ime, const QString& lozinka) {
    const QString verifikator = VerifikatorLozinke(conn, ime, lozinka);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT KreirajKorisnika(:Ime, :Lozinka)");
    q.Parameters.ParamByName("Ime").SetValue(ime, ado::ftString);
    q.Parameters.ParamByName("Lozinka").SetValue(verifikator, ado::ftString);
    q.Open();
}

bool LoginPostoji(ado::TADOConnection& conn, const QString& ime) {
    return Postoji(conn, "SELECT 1 FROM pg_roles WHERE rolcanlogin AND rolname = " + rtl::QuotedStr(ime),
                   QString::fromUtf8("Greška u provjeri postojanja logina: ") + ime + ".");
}

bool LoginImaKorisnikeUBazama(ado::TADOConnection& conn, const QString& ime) {
    // A database the set-up did not make may let every role in through PUBLIC; a user of a
    // database is a role that owns it or was granted a right on it by name.
    const QString sql =
        "SELECT 1 FROM pg_database d JOIN pg_roles r ON r.rolname = " + rtl::QuotedStr(ime) +
        " WHERE d.datname <> current_database() AND d.datname NOT IN ('postgres', 'template0', 'template1') "
        "AND (d.datdba = r.oid OR EXISTS (SELECT 1 FROM aclexplode(d.datacl) a WHERE a.grantee = r.oid)) "
        "LIMIT 1";
    return Postoji(conn, sql, QString::fromUtf8("Greška u dohvatu popisa usera u bazama."));
}

bool UpisiLogineUTablicuPOSIzvozLogini(ado::TADOConnection& conn) {
    // Login roles with a user in this database, except the server's bootstrap superuser and
    // names beginning with "#". The stored verifier is readable by a superuser only; otherwise
    // pwd stays empty and the script asks for a new password.
    QString naredba = QStringLiteral("IsprazniTablicu POSIzvozLogini");
    try {
        IsprazniTablicu(conn, "POSIzvozLogini");
        naredba = "SELECT rolsuper FROM pg_roles WHERE rolname = current_user";
        const bool superuser = conn.ExecuteScalar(naredba).toString() == QLatin1String("t"); // "t" or "f"
        naredba =
            QStringLiteral("INSERT INTO POSIzvozLogini (name, uid, sid, pwd, defaultdb) "
                           "SELECT r.rolname, u.uid, '0x' || upper(lpad(to_hex(r.oid::bigint), 8, '0')), ") +
            (superuser ? "(SELECT a.rolpassword FROM pg_authid a WHERE a.oid = r.oid)" : "NULL") +
            ", current_database() FROM pg_roles r JOIN sysusers u ON u.login = r.rolname "
            "WHERE r.rolcanlogin AND r.oid <> 10 AND r.rolname NOT LIKE '#%' ORDER BY r.oid";
        conn.Execute(naredba);
        return true;
    } catch (const std::exception& e) {
        PorukaGreske(QString::fromUtf8("Greška u funkciji UpisiLogineUTablicuPOSIzvozLogini:\r\n") + naredba +
                     "\r\n\r\n" + TekstGreske(e));
        return false;
    }
}

namespace {

// The statements that give each exported program user (one with a rights row, the owner aside)
// on the other server's database exactly the rights he has here, by his login's name: a moved
// login gets a new role number there, and the rights rows restored with the database still name
// the old one. The rows left under his old number (his name on them, no other user of that number
// there) go; then his rights start all off and each right he holds here is set through the users
// screen's routines, which also keep the modules' group roles. His access to the stored passwords
// of outside services (`welmo_tajne`) is granted by his name, and his settings rows of the modules
// (posting year and periods) restored under his old number move to the new one when that number
// is no other user's there and he has none of his own yet. Per user number, in order.
QMap<int, QStringList> NaredbePrava(ado::TADOConnection& conn) {
    QMap<int, QStringList> naredbe;
    ado::TADOQuery q(nullptr, "qIzvozPrava");
    q.SetConnection(&conn);
    q.SQL.SetText(
        "WITH k AS (SELECT e.uid, CAST(e.name AS text) AS name, "
        "format('(SELECT uid FROM sysusers WHERE login = %L)', e.name) AS novi FROM POSIzvozLogini e "
        "WHERE e.uid <> 1 AND EXISTS (SELECT 1 FROM Prava p WHERE p.UserID = e.uid)) "
        "SELECT uid, 1 AS red, '' AS kljuc, format('SELECT ObrisiPravaKorisnika(%s) WHERE EXISTS (SELECT 1 "
        "FROM Prava WHERE UserID = %s AND UserNAME = %L) AND NOT EXISTS (SELECT 1 FROM sysusers WHERE uid = "
        "%s AND login <> %L);', uid, uid, name, uid, name) AS naredba FROM k "
        "UNION ALL SELECT uid, 2, '', format('SELECT UpisiPravaNovogKorisnika(%s, %L);', novi, name) FROM k "
        "UNION ALL SELECT k.uid, 3, s.key, format('SELECT PostaviPravoKorisnika(%s, %L, true);', k.novi, "
        "s.key) FROM k JOIN Prava p ON p.UserID = k.uid CROSS JOIN LATERAL jsonb_each(to_jsonb(p) - "
        "ARRAY['id', 'userid', 'username', 'faksimil_datumukljucenja', "
        "'identifikacijakodpromjenestatusadokumenta']) s WHERE s.value = CAST('1' AS jsonb) "
        "UNION ALL SELECT k.uid, 4, '', format('SELECT PostaviIdentifikacijuStatusaKorisnika(%s, %L);', "
        "k.novi, p.IdentifikacijaKodPromjeneStatusaDokumenta) FROM k JOIN Prava p ON p.UserID = k.uid "
        "WHERE coalesce(p.IdentifikacijaKodPromjeneStatusaDokumenta, '') <> '' "
        "UNION ALL SELECT k.uid, 5, m.Naziv || ' ' || o.operacija, "
        "format('SELECT PostaviPravoModulaKorisnika(%s, %L, %L, true);', k.novi, m.Naziv, o.operacija) "
        "FROM k JOIN PravaModuli pm ON pm.UserID = k.uid JOIN Moduli m ON m.ID = pm.ModulID "
        "CROSS JOIN LATERAL (VALUES ('Pristup', pm.Pristup), ('Dodavanje', pm.Dodavanje), ('Izmjena', "
        "pm.Izmjena), ('Brisanje', pm.Brisanje), ('Pregled', pm.Pregled)) o(operacija, ima) WHERE o.ima = 1 "
        "UNION ALL SELECT k.uid, 6, '', format('GRANT welmo_tajne TO %I;', k.name) FROM k "
        "WHERE EXISTS (SELECT 1 FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.roleid JOIN pg_roles u "
        "ON u.oid = m.member WHERE r.rolname = 'welmo_tajne' AND u.rolname = k.name) "
        "UNION ALL SELECT k.uid, 7, t.tablica, format('UPDATE public.%1$I SET UserID = %2$s WHERE UserID = "
        "%3$s "
        "AND NOT EXISTS (SELECT 1 FROM sysusers WHERE uid = %3$s AND login <> %4$L) AND NOT EXISTS (SELECT 1 "
        "FROM public.%1$I WHERE UserID = %2$s);', t.tablica, k.novi, k.uid, k.name) FROM k CROSS JOIN "
        "unnest(ARRAY['financijskopostavke', 'neprofitnopostavke', 'obrtnicipostavke', "
        "'fakturiranjepostavke', "
        "'proizvodnjapostavke', 'nabavapostavke', 'skladisnopostavke', 'kamatepostavke', 'placapostavke', "
        "'posblagajnapostavke', 'blagajnapostavke']) t(tablica) "
        "WHERE to_regclass('public.' || t.tablica) IS NOT NULL "
        "AND has_table_privilege('public.' || t.tablica, 'SELECT') "
        "AND CAST((xpath('/row/n/text()', query_to_xml(format('SELECT count(*) AS n FROM public.%I WHERE "
        "UserID = %s', t.tablica, k.uid), false, true, '')))[1] AS text) <> '0' "
        "ORDER BY 1, 2, 3");
    q.Open();
    for (; !q.Eof(); q.Next())
        naredbe[q.FieldByName("uid").AsInteger()] << q.FieldByName("naredba").AsString();
    return naredbe;
}

// A comment line of the script: a line break in the text (a login's or a database's name may hold
// one) starts another comment line, never a statement the script would run.
QString Komentar(const QString& tekst) {
    QString t = tekst;
    t.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("\r\n-- "));
    return QStringLiteral("-- ") + t;
}

} // namespace

bool IzveziLogine(ado::TADOConnection& conn, const QString& datoteka) {
    if (!UpisiLogineUTablicuPOSIzvozLogini(conn))
        return false;
    QStringList redci;
    try {
        // Without the right to read the users' rights the script carries the logins alone.
        const bool prava = conn.ExecuteScalar("SELECT has_table_privilege('public.prava', 'SELECT') AND "
                                              "has_table_privilege('public.pravamoduli', 'SELECT') AND "
                                              "has_table_privilege('public.moduli', 'SELECT')")
                               .toString() == QLatin1String("t");
        const QMap<int, QStringList> naredbePrava = prava ? NaredbePrava(conn) : QMap<int, QStringList>();
        ado::TADOQuery q(nullptr, "qIzvozLogini");
        q.SetConnection(&conn);
        // The server quotes the names and verifiers of the statements.
        q.SQL.SetText("SELECT uid, name, pwd IS NOT NULL AS imaLozinku, "
                      "format('SELECT KreirajKorisnika(%L, %L);', name, pwd) AS naredba, "
                      "format('SELECT KreirajKorisnika(%L, ''<nova lozinka>'');', name) AS bezLozinke, "
                      "current_database() AS baza FROM POSIzvozLogini ORDER BY uid");
        q.Open();
        redci << Komentar(QString::fromUtf8("Korisnici programa; pokrenuti u bazi programa na drugom "
                                            "poslužitelju (") +
                          conn.ExecuteScalar("SELECT current_database()").toString() + ")");
        for (; !q.Eof(); q.Next()) {
            redci << Komentar("uid: " + q.FieldByName("uid").AsString() +
                              " user: " + q.FieldByName("name").AsString());
            const QStringList njegovaPrava = naredbePrava.value(q.FieldByName("uid").AsInteger());
            if (q.FieldByName("imaLozinku").AsBoolean()) {
                redci << q.FieldByName("naredba").AsString() << njegovaPrava;
                continue;
            }
            // Without his login made first his rights would be set for no one: they stay
            // comments until the statement above is run with a new password.
            redci << Komentar("lozinka nije dostupna (izvoz bez prava superkorisnika): " +
                              q.FieldByName("bezLozinke").AsString());
            if (!njegovaPrava.isEmpty())
                redci << Komentar(
                    QString::fromUtf8("prava korisnika: pokrenuti nakon gornje naredbe s novom lozinkom"));
            for (const QString& r : njegovaPrava)
                redci << Komentar(r);
        }
        if (!prava)
            redci << QString::fromUtf8(
                "-- prava korisnika nisu izvezena (izvoz bez prava čitanja prava korisnika)");
    } catch (const std::exception& e) {
        PorukaGreske(QString::fromUtf8("Greška pri upisu logina u datoteku:\r\n\r\n") + TekstGreske(e));
        return false;
    }
    QFile f(datoteka);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        PorukaGreske(QString::fromUtf8("Datoteka ili mapa su zaštićene od prepisivanja."));
        return false;
    }
    const QByteArray sadrzaj = (redci.join("\r\n") + "\r\n").toUtf8();
    if (f.write(sadrzaj) != sadrzaj.size() || !f.flush()) {
        PorukaGreske(QString::fromUtf8("Greška pri upisu logina u datoteku:\r\n\r\n") + f.errorString());
        return false;
    }
    return true;
}

} // namespace funkcije
