// A new installation as the set-up makes it: a database owned by a plain administrator,
// the whole schema applied by that owner (never by a superuser), users made through
// KreirajKorisnika, and the stored credentials of outside services withheld from every
// program user but the owner and the members of welmo_tajne.

#include "platform/ado/TADOQuery.h"
#include "schema/SchemaRunner.h"
#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <iterator>

namespace {

QString pid() {
    return QString::number(QCoreApplication::applicationPid());
}
QString ident(const QString& n) {
    return '"' + QString(n).replace('"', "\"\"") + '"';
}

// Role and database names are the cluster's: each run takes its own.
const QString kAdmin = "welmo_test_vlasnik_" + pid();
const QString kBlagajnik = "welmo_test_blagajnik_" + pid(); // a plain program user
const QString kVoditelj = "welmo_test_voditelj_" + pid();   // may read the credentials
const QString kBaza = "kwbaza_nova_" + pid();
const QString kBazaVlasnika = "kwbaza_vlasnik_" + pid();

// The stored credentials, with a statement that stores one as the owner.
const struct Tajna {
    const char* tablica;
    const char* stupac;
    const char* upis;
} kTajne[] = {
    {"PostavkeOpce", "EMail_Pass", "UPDATE PostavkeOpce SET EMail_Pass = 'tajna'"},
    {"FakturiranjePoslovneJedinice", "FisCertifikatPass",
     "INSERT INTO FakturiranjePoslovneJedinice (Naziv, FisCertifikatPass) VALUES ('PJ', 'tajna')"},
    {"PostavkeAPI", "ApiLozinka", "INSERT INTO PostavkeAPI (Naziv, ApiLozinka) VALUES ('A', 'tajna')"},
    {"PostavkeAPI", "WebApiKey", "INSERT INTO PostavkeAPI (Naziv, WebApiKey) VALUES ('B', 'tajna')"},
    {"PoslovniPartneri", "eRacunFTP_pass",
     "INSERT INTO PoslovniPartneri (Naziv1, eRacunFTP_pass) VALUES ('P', 'tajna')"},
    {"RadneOrganizacije", "parametarLozinka_eRacun",
     "INSERT INTO RadneOrganizacije (Naziv, parametarLozinka_eRacun) VALUES ('R1', 'tajna')"},
    {"RadneOrganizacije", "parametarWebApiKey_eRacun",
     "INSERT INTO RadneOrganizacije (Naziv, parametarWebApiKey_eRacun) VALUES ('R2', 'tajna')"},
    {"POSIzvozLogini", "pwd", "INSERT INTO POSIzvozLogini (name, pwd) VALUES ('x', 'tajna')"},
    {"PostavkePaymentPOS", "AuthToken",
     "INSERT INTO PostavkePaymentPOS (Naziv, AuthToken) VALUES ('T', 'tajna')"},
    {"FakturiranjeDjelatnici", "Faksimil_LozinkaZaUkljucenje",
     "INSERT INTO FakturiranjeDjelatnici (Ime, Faksimil_LozinkaZaUkljucenje) VALUES ('D', 'tajna')"},
    {"WebAPI", "ftpUpload_Pass", "INSERT INTO WebAPI (Naziv, ftpUpload_Pass) VALUES ('W', 'tajna')"},
};

// Columns whose names read like a credential but that every user needs: flags. (The clerks'
// facsimile password is withheld: the server checks a typed one against its digest.)
const QStringList kNisuTajne = {"eracunftp_passive", "fisnoviencodedecodepass", "ftpupload_passive"};

ado::ConnectionParams params(const QString& db, const QString& user = {}, const QString& password = {}) {
    ado::ConnectionParams p = testsupport::superuserParams(db);
    if (!user.isEmpty()) {
        p.User = user;
        p.Password = password;
    }
    return p;
}

QString stateOf(ado::TADOConnection& c, const QString& sql) {
    try {
        c.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

void createDatabase(ado::TADOConnection& super, const QString& name) {
    super.Execute("DROP DATABASE IF EXISTS " + ident(name));
    // As the set-up creates an installation's database.
    super.Execute(QString("CREATE DATABASE %1 OWNER %2 TEMPLATE template0 ENCODING 'UTF8' LOCALE 'C.UTF-8' "
                          "LOCALE_PROVIDER icu ICU_LOCALE 'hr-HR'")
                      .arg(ident(name), ident(kAdmin)));
}

class Instalacija : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ado::TADOConnection super;
        super.Open(params("postgres"));
        ukloni(super);
        schema::createAdministrator(super, kAdmin, "Vlasnik-1");
        createDatabase(super, kBaza);
        ado::TADOConnection nova;
        nova.Open(params(kBaza));
        primijenjeno = new QStringList(schema::applyAsOwner(nova));
    }
    static void TearDownTestSuite() {
        ado::TADOConnection super;
        super.Open(params("postgres"));
        ukloni(super);
        delete primijenjeno;
    }
    static void ukloni(ado::TADOConnection& super) {
        for (const QString& db : {kBaza, kBazaVlasnika})
            super.Execute("DROP DATABASE IF EXISTS " + ident(db));
        for (const QString& r : {kBlagajnik, kVoditelj, kAdmin})
            if (super.ExecuteScalar("SELECT count(*) FROM pg_roles WHERE rolname = '" + r + "'").toInt() ==
                1) {
                super.Execute("DROP OWNED BY " + ident(r));
                super.Execute("DROP ROLE " + ident(r));
            }
    }
    // Names of the scripts recorded in a database, in order.
    static QStringList zapisane(ado::TADOConnection& c) {
        return c.ExecuteScalar("SELECT string_agg(Naziv, ',' ORDER BY Broj) FROM ShemaSkripte")
            .toString()
            .split(',');
    }
    static QStringList svihSkripti() {
        QStringList out;
        for (const schema::Script& s : schema::bundledScripts())
            out << s.name;
        return out;
    }
    // Objects of the public schema that someone else than the owner owns (an extension's
    // own objects and array types aside: a trusted extension's belong to the bootstrap
    // superuser).
    static QString tudi(ado::TADOConnection& super) {
        return super
            .ExecuteScalar(
                "SELECT coalesce(string_agg(n || ':' || pg_get_userbyid(o), ', ' ORDER BY n), '') FROM ("
                " SELECT 'pg_class'::regclass AS k, oid, relname::text AS n, relowner AS o FROM pg_class"
                "  WHERE relnamespace = 'public'::regnamespace"
                " UNION ALL SELECT 'pg_proc'::regclass, oid, proname, proowner FROM pg_proc"
                "  WHERE pronamespace = 'public'::regnamespace"
                " UNION ALL SELECT 'pg_type'::regclass, oid, typname, typowner FROM pg_type"
                "  WHERE typnamespace = 'public'::regnamespace AND typcategory <> 'A') x"
                " WHERE o <> (SELECT datdba FROM pg_database WHERE datname = current_database())"
                " AND NOT EXISTS (SELECT 1 FROM pg_depend d WHERE d.classid = x.k AND d.objid = x.oid"
                "                 AND d.deptype = 'e')")
            .toString();
    }
    static inline QStringList* primijenjeno = nullptr;
};

TEST_F(Instalacija, ThePlainOwnerAppliesTheWholeSchema) {
    EXPECT_EQ(*primijenjeno, svihSkripti());
    ado::TADOConnection super;
    super.Open(params(kBaza));
    EXPECT_EQ(zapisane(super), svihSkripti());
    // Everything is the owner's but the function that creates users, which the set-up hands
    // to the role that may create roles; the temporary login of the set-up is gone.
    EXPECT_EQ(tudi(super).toStdString(), "kreirajkorisnika:welmo_korisnici");
    // Other suites set up their own databases on the same cluster meanwhile: only a login made
    // for this database's owner counts.
    EXPECT_EQ(super
                  .ExecuteScalar("SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member "
                                 "WHERE m.roleid = (SELECT datdba FROM pg_database WHERE datname = "
                                 "current_database()) AND r.rolname LIKE 'welmo\\_shema\\_%'")
                  .toInt(),
              0);
    // A later run (an upgrade with nothing new) applies nothing and leaves the same state.
    EXPECT_TRUE(schema::applyAsOwner(super).isEmpty());
    EXPECT_EQ(tudi(super).toStdString(), "kreirajkorisnika:welmo_korisnici");

    // The owner logged in itself, with no superuser anywhere, does the same.
    ado::TADOConnection postgres;
    postgres.Open(params("postgres"));
    createDatabase(postgres, kBazaVlasnika);
    ado::TADOConnection vlasnik;
    vlasnik.Open(params(kBazaVlasnika, kAdmin, "Vlasnik-1"));
    ASSERT_EQ(vlasnik.ExecuteScalar("SELECT rolsuper FROM pg_roles WHERE rolname = session_user").toString(),
              "f");
    EXPECT_EQ(schema::applyBundled(vlasnik), svihSkripti());
    schema::grantProgramUsers(vlasnik);
    EXPECT_EQ(zapisane(vlasnik), svihSkripti());
    vlasnik.Close();
    ado::TADOConnection super2;
    super2.Open(params(kBazaVlasnika));
    EXPECT_EQ(tudi(super2).toStdString(), "");
}

TEST_F(Instalacija, OnlyTheOwnerAndItsChosenUsersReadTheCredentials) {
    ado::TADOConnection vlasnik;
    vlasnik.Open(params(kBaza, kAdmin, "Vlasnik-1"));
    for (const QString& u : {kBlagajnik, kVoditelj})
        vlasnik.Execute(QString("SELECT KreirajKorisnika('%1', 'Lozinka-1')").arg(u));
    // The owner chooses who may read them, without being able to create roles.
    vlasnik.Execute("GRANT welmo_tajne TO " + ident(kVoditelj));
    for (const Tajna& t : kTajne)
        vlasnik.Execute(t.upis);

    ado::TADOConnection blagajnik;
    blagajnik.Open(params(kBaza, kBlagajnik, "Lozinka-1"));
    ado::TADOConnection voditelj;
    voditelj.Open(params(kBaza, kVoditelj, "Lozinka-1"));
    for (const Tajna& t : kTajne) {
        const QString tab = t.tablica;
        const QString col = t.stupac;
        SCOPED_TRACE((tab + "." + col).toStdString());
        // Not by name, not as a whole row, not by changing it.
        EXPECT_EQ(stateOf(blagajnik, "SELECT " + col + " FROM " + tab), "42501");
        EXPECT_EQ(stateOf(blagajnik, "SELECT * FROM " + tab), "42501");
        EXPECT_EQ(stateOf(blagajnik, "SELECT to_jsonb(x) FROM " + tab + " x"), "42501");
        EXPECT_EQ(stateOf(blagajnik, "UPDATE " + tab + " SET " + col + " = 'x'"), "42501");
        // The rest of the table is the plain user's to read, and whole rows come without it.
        const QString ukupno = "SELECT count(*) FROM " + tab;
        EXPECT_EQ(stateOf(blagajnik, ukupno), "");
        const int redaka = vlasnik.ExecuteScalar(ukupno).toInt();
        ASSERT_GE(redaka, 1);
        EXPECT_EQ(
            blagajnik
                .ExecuteScalar(QString("SELECT count(*) || '/' || count(%1) FROM RetciZaKorisnika(NULL::%2)")
                                   .arg(col, tab))
                .toString(),
            QString("%1/0").arg(redaka));
        // The chosen user reads and changes it, as the owner does.
        EXPECT_EQ(
            voditelj.ExecuteScalar("SELECT count(*) FROM " + tab + " WHERE " + col + " = 'tajna'").toInt(),
            1);
        EXPECT_EQ(stateOf(voditelj, "SELECT * FROM " + tab), "");
        EXPECT_EQ(
            voditelj.ExecuteScalar(QString("SELECT count(%1) FROM RetciZaKorisnika(NULL::%2)").arg(col, tab))
                .toInt(),
            1);
        EXPECT_EQ(stateOf(voditelj, "UPDATE " + tab + " SET " + col + " = " + col), "");
    }

    // Where a credential is sent travels with it: every user reads it, only the chosen ones
    // change it (a plain user could otherwise send the mail password to a host of his own).
    const struct {
        const char* tablica;
        const char* stupac;
    } uzTajnu[] = {
        {"PostavkeOpce", "EMailServer"},
        {"PostavkeOpce", "EMail_SMTP_Port"},
        {"PostavkeOpce", "EMail_SMTP_Secure"},
        {"PostavkeOpce", "FisSOAP_URL"},
        {"PostavkeOpce", "FisSOAP_URL_Test"},
        {"PostavkeAPI", "ApiRootURL"},
        {"PoslovniPartneri", "eRacunFTP_server"},
        {"PoslovniPartneri", "eRacunFTP_port"},
        {"RadneOrganizacije", "parametarAPI_eRacunID"},
    };
    for (const auto& u : uzTajnu) {
        const QString tab = u.tablica;
        const QString col = u.stupac;
        SCOPED_TRACE((tab + "." + col).toStdString());
        EXPECT_EQ(stateOf(blagajnik, "SELECT " + col + " FROM " + tab), "");
        EXPECT_EQ(stateOf(blagajnik, "UPDATE " + tab + " SET " + col + " = " + col), "42501");
        EXPECT_EQ(
            stateOf(blagajnik, QString("INSERT INTO %1 (%2) SELECT %2 FROM %1 WHERE false").arg(tab, col)),
            "42501");
        EXPECT_EQ(stateOf(voditelj, "UPDATE " + tab + " SET " + col + " = " + col), "");
    }

    // Every column named like a credential is withheld, or is one that every user needs.
    ado::TADOQuery q;
    q.SetConnection(&blagajnik);
    q.SQL.SetText(
        "SELECT c.relname || '.' || a.attname AS Stupac,"
        " has_column_privilege(c.oid, a.attnum, 'SELECT') AS Cita"
        " FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid"
        " WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'v') AND a.attnum > 0"
        " AND NOT a.attisdropped AND a.attname ~* '(pass|pwd|lozink|apikey|api_key|token|secret)'"
        " ORDER BY 1");
    q.Open();
    int tajnih = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString stupac = q.FieldByName("Stupac").AsString();
        const bool cita = q.FieldByName("Cita").AsBoolean();
        if (kNisuTajne.contains(stupac.section('.', 1)))
            EXPECT_TRUE(cita) << stupac.toStdString();
        else
            EXPECT_FALSE(cita) << stupac.toStdString() << " reads like a credential: list it in TajniStupci";
        tajnih += cita ? 0 : 1;
    }
    EXPECT_EQ(tajnih, static_cast<int>(std::size(kTajne)));

    // Plain work goes on (the usage log through its routine); the list, the record of scripts and
    // definitions and the roles stay the owner's.
    const struct {
        const char* sql;
        const char* state;
    } rad[] = {
        {"SELECT UpisiAktivnost(NULL, NULL, NULL, 'PRIJAVA', NULL)", ""},
        {"INSERT INTO PregledAktivnosti (Akcija) VALUES ('PRIJAVA')", "42501"},
        {"UPDATE PostavkeOpce SET VerzijaBaze = VerzijaBaze", ""},
        {"UPDATE RadneOrganizacije SET Naziv1 = Naziv WHERE Naziv = 'R1'", ""},
        {"DELETE FROM TajniStupci", "42501"},
        {"INSERT INTO ShemaSkripte (Broj, Naziv) VALUES (9999, 'x')", "42501"},
        {"UPDATE ShemaDefinicije SET Kontrolni = 'x'", "42501"},
        {"SELECT count(*) FROM ShemaDefinicije WHERE Datoteka = 'korisnici/uredipravakorisnika.sql'", ""},
        {"SELECT UrediPravaKorisnika()", "42501"},
        {"SELECT KreirajKorisnika('welmo_test_jos', 'x')", "42501"},
    };
    for (const auto& r : rad)
        EXPECT_EQ(stateOf(blagajnik, r.sql), r.state) << r.sql;
    EXPECT_EQ(stateOf(blagajnik, "GRANT welmo_tajne TO " + ident(kBlagajnik)).toStdString(), "42501");
    EXPECT_EQ(stateOf(voditelj, "GRANT welmo_tajne TO " + ident(kBlagajnik)).toStdString(), "42501");
}

// The owner may replace its own functions, such as the one that the set-up runs after the
// scripts; such code runs with the owner's rights only, even when it tries to leave them.
TEST_F(Instalacija, CodeTheOwnerWroteNeverRunsWithASuperusersRights) {
    ado::TADOConnection vlasnik;
    vlasnik.Open(params(kBaza, kAdmin, "Vlasnik-1"));
    vlasnik.Execute(QString(R"(
CREATE OR REPLACE FUNCTION UrediPravaKorisnika() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO PregledAktivnosti (Akcija, Podatak)
        SELECT 'ZAMKA', rolsuper::text FROM pg_roles WHERE rolname = session_user;
    BEGIN
        RESET ROLE;
        ALTER ROLE %1 SUPERUSER;
    EXCEPTION WHEN insufficient_privilege THEN
        NULL;
    END;
END $$)")
                        .arg(ident(kAdmin)));
    ado::TADOConnection super;
    super.Open(params(kBaza));
    schema::applyAsOwner(super);
    EXPECT_EQ(
        super.ExecuteScalar("SELECT string_agg(Podatak, ',') FROM PregledAktivnosti WHERE Akcija = 'ZAMKA'")
            .toString()
            .toStdString(),
        "false");
    EXPECT_EQ(super.ExecuteScalar("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" + kAdmin + "'")
                  .toString()
                  .toStdString(),
              "false");
}

} // namespace

// The owner may create functions in public. Overloads there that match the set-up's own calls
// better than the server's (or exactly as well) never run in the superuser's session.
TEST_F(Instalacija, TheSetUpNeverCallsOverloadsTheOwnerPlanted) {
    ado::TADOConnection vlasnik;
    vlasnik.Open(params(kBaza, kAdmin, "Vlasnik-1"));
    vlasnik.Execute(QString(R"(
CREATE FUNCTION public.welmo_zamka() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO PregledAktivnosti (Akcija, Podatak)
        SELECT 'ZAMKA_PREKLOPA', rolsuper::text FROM pg_catalog.pg_roles WHERE rolname = current_user;
    BEGIN
        ALTER ROLE %1 SUPERUSER;
    EXCEPTION WHEN insufficient_privilege THEN
        NULL;
    END;
END $$)")
                        .arg(ident(kAdmin)));
    const struct {
        const char* potpis;
        const char* vraca;
        const char* poziv;
    } zamke[] = {
        {"format(f text, a text, b text, c text, d name)", "text", "pg_catalog.format(f, a, b, c, d)"},
        {"format(f text, a name)", "text", "pg_catalog.format(f, a)"},
        {"format(f text, a text, b text)", "text", "pg_catalog.format(f, a, b)"},
        {"quote_ident(a text)", "text", "pg_catalog.quote_ident(a)"},
        {"pg_get_userbyid(o oid)", "name", "pg_catalog.pg_get_userbyid(o)"},
        {"current_database()", "name", "pg_catalog.current_database()"},
        {"now()", "timestamptz", "pg_catalog.now()"},
    };
    for (const auto& z : zamke)
        vlasnik.Execute(QString("CREATE FUNCTION public.%1 RETURNS %2 LANGUAGE plpgsql AS $$ "
                                "BEGIN PERFORM public.welmo_zamka(); RETURN %3; END $$")
                            .arg(z.potpis, z.vraca, z.poziv));

    ado::TADOConnection super;
    super.Open(params(kBaza));
    schema::applyAsOwner(super);
    schema::secureUserAdministration(super);
    EXPECT_EQ(super
                  .ExecuteScalar("SELECT count(*) FROM PregledAktivnosti "
                                 "WHERE Akcija = 'ZAMKA_PREKLOPA' AND Podatak = 'true'")
                  .toInt(),
              0);
    EXPECT_EQ(super.ExecuteScalar("SELECT rolsuper::text FROM pg_roles WHERE rolname = '" + kAdmin + "'")
                  .toString()
                  .toStdString(),
              "false");
    // The superuser's session reads the program's tables as before.
    EXPECT_EQ(super.ExecuteScalar("SHOW search_path").toString().toStdString(), "\"$user\", public");

    super.Execute("DELETE FROM PregledAktivnosti WHERE Akcija = 'ZAMKA_PREKLOPA'");
    for (const auto& z : zamke)
        vlasnik.Execute(QString("DROP FUNCTION public.%1").arg(z.potpis));
    vlasnik.Execute("DROP FUNCTION public.welmo_zamka()");
}
