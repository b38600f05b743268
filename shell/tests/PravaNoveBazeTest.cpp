// A new installation's database after its first run, seen by a program user the administrator
// made without any right: every table belongs to a module or to the administration, and such a
// login, over a plain connection as psql would have it, reads what every user reads and writes
// nothing; the usage log is appended to only.
#include "shell/ConstantValues.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kLogin = QStringLiteral("welmo_bez_prava_nove_baze");
const QString kLozinka = QStringLiteral("Bez-Prava-1");

// The first run as the program makes it: the shipped initial data over the administrator's
// connection, then his grants anew (frmMainStartup), then a user made by KreirajKorisnika.
ado::TADOConnection& prijavaBezPrava() {
    static std::unique_ptr<ado::TADOConnection> veza;
    if (!veza) {
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        {
            testsupport::ScriptedDialogs tiho;
            tiho.allowUnscriptedNotices(true);
            const testsupport::BezZadanihPrava zadanaPrava;
            EXPECT_TRUE(shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                                    "/shell/constantvalues.ini"));
        }
        vlasnik.Execute("SELECT UrediPravaKorisnika()");
        testsupport::kreirajKorisnikaPrograma(kLogin, kLozinka);
        veza = testsupport::vezaNovogKorisnika(kLogin, kLozinka);
    }
    return *veza;
}

// Another connection of that login, as a second workstation opens one.
std::unique_ptr<ado::TADOConnection> novaPrijava() {
    ado::ConnectionParams p = testsupport::suiteParams();
    p.User = kLogin;
    p.Password = kLozinka;
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(p);
    return c;
}

QString stanjeGreske(ado::TADOConnection& veza, const QString& sql) {
    try {
        veza.Execute(sql);
        return {};
    } catch (const ado::EDatabaseError& e) {
        return e.sqlState();
    }
}

QString popis(const QString& sql) {
    return testsupport::connOwner().ExecuteScalar(sql).toString();
}

} // namespace

TEST(PravaNoveBaze, EveryTableBelongsToAModuleAndALoginWithoutRightsWritesNone) {
    ado::TADOConnection& veza = prijavaBezPrava();
    // Work tables the program makes at run time get their rights from their own routine.
    EXPECT_EQ(
        popis("SELECT string_agg(c.relname, ', ' ORDER BY c.relname) FROM pg_class c "
              "WHERE c.relnamespace = 'public'::regnamespace AND c.relkind IN ('r', 'p', 'f') "
              "AND NOT EXISTS (SELECT 1 FROM ModuliTablice mt WHERE lower(mt.Tablica::text) = c.relname) "
              "AND NOT EXISTS (SELECT 1 FROM welmo_radne.Izgledi i WHERE c.relname ~ i.OblikNaziva)"),
        QString());
    const QString uloga = "'" + kLogin + "'";
    // Every schema of the database, the program's own beside public (the paths' marks, the
    // vouchers' marks, the work tables' layouts): no table, view or column he may write, no
    // sequence he may set (setval moves the numbers every other user's documents take).
    const QString sheme =
        "n.nspname NOT IN ('pg_catalog', 'information_schema') AND n.nspname !~ '^pg_(toast|temp_)'";
    EXPECT_EQ(popis("SELECT string_agg(n.nspname || '.' || c.relname, ', ' ORDER BY n.nspname, c.relname) "
                    "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE " +
                    sheme + " AND ((c.relkind IN ('r', 'p', 'v', 'm', 'f') AND (has_table_privilege(" +
                    uloga +
                    ", c.oid, 'INSERT, UPDATE, DELETE, TRUNCATE') "
                    "OR EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = c.oid AND a.attnum > 0 "
                    "AND NOT a.attisdropped AND has_column_privilege(" +
                    uloga +
                    ", c.oid, a.attnum, 'INSERT, UPDATE')))) "
                    "OR (c.relkind = 'S' AND has_sequence_privilege(" +
                    uloga + ", c.oid, 'UPDATE')))"),
              QString());
    // The list above looked at them: the program's four schemas with tables, sequences among them.
    EXPECT_EQ(
        popis("SELECT string_agg(DISTINCT n.nspname, ', ') FROM pg_class c JOIN pg_namespace n ON "
              "n.oid = c.relnamespace WHERE c.relkind = 'r' AND n.nspname IN ('public', 'welmo_putevi', "
              "'knjizenje_oznake', 'welmo_radne')"),
        "knjizenje_oznake, public, welmo_putevi, welmo_radne");
    EXPECT_GE(popis("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE " +
                    sheme + " AND c.relkind = 'S'")
                  .toInt(),
              2);
    // A table the owner makes by hand after the grants is his alone, before the next grant run
    // and after it (no module owns it): a program user neither reads nor writes it.
    testsupport::connOwner().Execute("CREATE TABLE IF NOT EXISTS ProbaBezModula (ID integer)");
    for (bool poslijeDodjele : {false, true}) {
        SCOPED_TRACE(poslijeDodjele ? "after the grant run" : "before the grant run");
        if (poslijeDodjele)
            testsupport::connOwner().Execute("SELECT UrediPravaKorisnika()");
        EXPECT_EQ(popis("SELECT has_table_privilege(" + uloga +
                        ", 'probabezmodula', 'SELECT, INSERT, UPDATE, DELETE, TRUNCATE')::text"),
                  "false");
        EXPECT_EQ(stanjeGreske(veza, "INSERT INTO ProbaBezModula VALUES (1)"), "42501");
    }
    testsupport::connOwner().Execute("DROP TABLE ProbaBezModula");
}

TEST(PravaNoveBaze, TheFoundWritesAreRefusedOverAPlainConnection) {
    ado::TADOConnection& veza = prijavaBezPrava();
    // What a hostile user tried: the payees' amounts and accounts, the VAT and income-tax rates,
    // the exchange rates, the banks, the ledger's status names, the partners, a sales document.
    const struct {
        const char* sql;
    } slucajevi[] = {
        {"UPDATE Nalozi SET Iznos = Iznos * 10"},
        {"UPDATE Racuni SET Broj = 'HR1210010051863000160'"},
        {"UPDATE PoreziNaDodanuVrijednostStavke SET Stopa = 0"},
        {"UPDATE Opcine SET Naziv = Naziv"},
        {"DELETE FROM OpcinePrirez"},
        {"UPDATE ValuteTecajevi SET DoDatuma = OdDatuma"},
        {"INSERT INTO Banke (Naziv) VALUES ('Lažna banka')"},
        {"UPDATE FinancijskoStatusi SET Naziv = 'Otvoren'"},
        {"UPDATE PoslovniPartneri SET Naziv1 = Naziv1"},
        {"DELETE FROM FakturiranjeZaglavlja"},
        {"UPDATE Postavke SET UserID = UserID"},
        // The paths' and vouchers' marks, which open the holds on closed documents, and the
        // numbers of the sequences.
        {"INSERT INTO welmo_putevi.Putevi (Put, Pravo) VALUES ('prenumeriranje', 'Pregled')"},
        {"DELETE FROM knjizenje_oznake.ZakljucanaZaglavljaTransakcije"},
        {"SELECT setval(pg_get_serial_sequence('posizvozlogini', 'id'), 1)"},
        {"SELECT setval(pg_get_serial_sequence('welmo_putevi.putevi', 'id'), 1)"},
    };
    for (const auto& s : slucajevi)
        EXPECT_EQ(stanjeGreske(veza, QString::fromUtf8(s.sql)), "42501") << s.sql;
    // The refusal he reads names the table in the table's own spelling and where the right is given.
    try {
        veza.Execute("UPDATE Nalozi SET Iznos = Iznos * 10");
        ADD_FAILURE() << "the payment orders were written";
    } catch (const ado::EDatabaseError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Nemate pravo na tu radnju u tablici Nalozi; prava daje administrator "
                                 "u prozoru \"Korisnici\" (prava modula)."));
    }
    // Reading what every user's work reads stays.
    EXPECT_EQ(stanjeGreske(veza, "SELECT count(*) FROM PoreziNaDodanuVrijednostStavke"), QString());
}

TEST(PravaNoveBaze, EachRightGivesTheWritesOfItsOwnTablesOnly) {
    prijavaBezPrava();
    testsupport::dajPravoModulaKorisniku(kLogin, QStringLiteral("Nalozi za plaćanje"),
                                         QStringLiteral("Izmjena"));
    auto veza = novaPrijava();
    EXPECT_EQ(stanjeGreske(*veza, "UPDATE Nalozi SET Iznos = Iznos WHERE false"), QString());
    EXPECT_EQ(stanjeGreske(*veza, "DELETE FROM Nalozi WHERE false"), "42501");
    EXPECT_EQ(stanjeGreske(*veza, "UPDATE PoreziNaDodanuVrijednostStavke SET Stopa = Stopa WHERE false"),
              "42501");
    // The registers' general right writes the shared registers (the banks, the partners), not the
    // fiscal data nor the settings; the settings' right the settings.
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    const QString uid =
        vlasnik.ExecuteScalar("SELECT uid FROM sysusers WHERE login = '" + kLogin + "'").toString();
    vlasnik.Execute("INSERT INTO Prava (ID, UserID, UserNAME) SELECT gen_random_uuid(), " + uid + ", '" +
                    kLogin + "' WHERE NOT EXISTS (SELECT 1 FROM Prava WHERE UserID = " + uid + ")");
    vlasnik.Execute("SELECT PostaviPravoKorisnika(" + uid + ", 'MaticniPodaci', true)");
    auto registri = novaPrijava();
    EXPECT_EQ(stanjeGreske(*registri, "UPDATE Banke SET Naziv = Naziv WHERE false"), QString());
    EXPECT_EQ(stanjeGreske(*registri, "UPDATE PoslovniPartneri SET Naziv1 = Naziv1 WHERE false"), QString());
    EXPECT_EQ(stanjeGreske(*registri, "UPDATE OpcinePrirez SET PrirezPostotak = 0 WHERE false"), "42501");
    EXPECT_EQ(stanjeGreske(*registri, "UPDATE PostavkeBackup SET Broj = Broj WHERE false"), "42501");
    vlasnik.Execute("SELECT PostaviPravoKorisnika(" + uid + ", 'Postavke', true)");
    vlasnik.Execute("SELECT PostaviPravoKorisnika(" + uid + ", 'MaticniPodaci', false)");
    auto postavke = novaPrijava();
    EXPECT_EQ(stanjeGreske(*postavke, "UPDATE PostavkeBackup SET Broj = Broj WHERE false"), QString());
    EXPECT_EQ(stanjeGreske(*postavke, "UPDATE Banke SET Naziv = Naziv WHERE false"), "42501");
}

TEST(PravaNoveBaze, TheUsageLogIsAppendedToOnly) {
    ado::TADOConnection& veza = prijavaBezPrava();
    EXPECT_EQ(stanjeGreske(veza, "SELECT UpisiAktivnost('Tvrtka', 'Prodaja', 'Racuni', 'Brisanje', 'R-1')"),
              QString());
    EXPECT_EQ(popis("SELECT Korisnik || '|' || Podatak FROM PregledAktivnosti WHERE Podatak = 'R-1'"),
              kLogin + "|R-1");
    for (const char* sql : {"UPDATE PregledAktivnosti SET Podatak = 'R-2'", "DELETE FROM PregledAktivnosti",
                            "TRUNCATE PregledAktivnosti",
                            "INSERT INTO PregledAktivnosti (Akcija, Korisnik) VALUES ('Prijava', 'netko')",
                            "UPDATE EvidencijaSlanjaMailova SET EmailPrimatelja = 'x@y.hr'",
                            "DELETE FROM EvidencijaSlanjaMailova"})
        EXPECT_EQ(stanjeGreske(veza, QString::fromLatin1(sql)), "42501") << sql;
    EXPECT_EQ(popis("SELECT count(*) FROM PregledAktivnosti WHERE Podatak = 'R-1'"), "1");
    EXPECT_EQ(stanjeGreske(veza, "SELECT UpisiSlanjeMaila(NULL, 'kupac@primjer.hr', 'Račun', 'r.pdf')"),
              QString());
    EXPECT_EQ(popis("SELECT InsertUser || '|' || EmailPrimatelja FROM EvidencijaSlanjaMailova "
                    "WHERE EmailPrimatelja = 'kupac@primjer.hr'"),
              kLogin + "|kupac@primjer.hr");
}

// What a login without rights reads on a new database: none of the stored credentials (their
// columns) nor the units' signing keys, and the tables of people's data (employees and their
// families, pay, travel orders, other income, guests' identity, payment orders, office cases)
// only through row policies that show him nothing: no such table without them, none with a
// policy that lets every reader see every row.
TEST(PravaNoveBaze, ALoginWithoutRightsReadsNoSecretAndNoPersonsRow) {
    prijavaBezPrava();
    const QString uloga = "'" + kLogin + "'";
    EXPECT_EQ(
        popis("SELECT string_agg(Tablica || '.' || Stupac, ', ' ORDER BY Tablica, Stupac) FROM TajniStupci "
              "WHERE to_regclass(Tablica) IS NOT NULL AND has_column_privilege(" +
              uloga + ", Tablica, Stupac, 'SELECT')"),
        QString());
    // The credentials of the mail server, the fiscal certificate, the web and payment services.
    EXPECT_GE(popis("SELECT count(*) FROM TajniStupci").toInt(), 12);
    EXPECT_EQ(popis("SELECT has_table_privilege(" + uloga + ", 'fiskalnikljucevi', 'SELECT')::text"),
              "false");
    const char* const osobni[] = {"kadrovskadjelatnici",
                                  "kadrovskadjelatniciclanoviobitelji",
                                  "kadrovskadjelatniciprebivalista",
                                  "kadrovskadjelatnicizaposlenja",
                                  "placazaglavlja",
                                  "placastavke",
                                  "placaobracunparametri",
                                  "placadjelatnikporez",
                                  "placadjelatnikobustave",
                                  "placakrediti",
                                  "putninalozizaglavlja",
                                  "putninalozistavkednevnice",
                                  "putninalozistavkepredujmovi",
                                  "drugidohociskupinedjelatnikastavke",
                                  "recepcijaosobnipodacigostiju",
                                  "nalozi",
                                  "uredskopredmetizaglavlja"};
    QStringList imena;
    for (const char* t : osobni)
        imena << "'" + QString::fromLatin1(t) + "'";
    EXPECT_EQ(popis("SELECT string_agg(c.relname, ', ' ORDER BY c.relname) FROM pg_class c "
                    "WHERE c.relnamespace = 'public'::regnamespace AND c.relname IN (" +
                    imena.join(", ") +
                    ") AND (NOT c.relrowsecurity OR EXISTS (SELECT 1 FROM pg_policies p WHERE p.schemaname = "
                    "'public' AND p.tablename = c.relname AND p.permissive = 'PERMISSIVE' AND p.cmd IN "
                    "('SELECT', 'ALL') AND p.qual = 'true'))"),
              QString());
    EXPECT_EQ(
        popis("SELECT count(*) FROM pg_class WHERE relnamespace = 'public'::regnamespace AND relname IN (" +
              imena.join(", ") + ")"),
        QString::number(std::size(osobni)));
}
