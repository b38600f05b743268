#include "funkcije/Korisnici.h"

#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QFile>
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

bool IzveziLogine(ado::TADOConnection& conn, const QString& datoteka) {
    if (!UpisiLogineUTablicuPOSIzvozLogini(conn))
        return false;
    QStringList redci;
    try {
        ado::TADOQuery q(nullptr, "qIzvozLogini");
        q.SetConnection(&conn);
        // The server quotes the names and verifiers of the statements.
        q.SQL.SetText("SELECT uid, name, pwd IS NOT NULL AS imaLozinku, "
                      "format('SELECT KreirajKorisnika(%L, %L);', name, pwd) AS naredba, "
                      "format('SELECT KreirajKorisnika(%L, ''<nova lozinka>'');', name) AS bezLozinke, "
                      "current_database() AS baza FROM POSIzvozLogini ORDER BY uid");
        q.Open();
        redci << QString::fromUtf8(
                     "-- Korisnici programa; pokrenuti u bazi programa na drugom poslužitelju (") +
                     conn.ExecuteScalar("SELECT current_database()").toString() + ")";
        for (; !q.Eof(); q.Next()) {
            redci << "-- uid: " + q.FieldByName("uid").AsString() +
                         " user: " + q.FieldByName("name").AsString();
            if (q.FieldByName("imaLozinku").AsBoolean())
                redci << q.FieldByName("naredba").AsString();
            else
                redci << "-- lozinka nije dostupna (izvoz bez prava superkorisnika): " +
                             q.FieldByName("bezLozinke").AsString();
        }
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
