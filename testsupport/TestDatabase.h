#pragma once

#include "platform/ado/TADOConnection.h"

#include <QString>
#include <memory>

namespace testsupport {

// True when the suite runs with the test cluster (a DATABASE suite under CTest).
bool haveTestCluster();

// True when the suite's database holds the module rights as an installation after its first
// run does (its folder is listed in testsupport/PravaModula.cmake): made from the template with
// the shipped initial data (the program's modules, code lists, the administrator's rights and
// settings) and given the first run's grants, so that a program user writes only the tables his
// rights give him. Otherwise the database has no modules and program users write every table.
bool drziPravaModula();

// The template of the suites that hold the module rights made as their copies start (run once by
// the test cluster, over the owner's connection, after the shipped initial data): the first run's
// grants (UrediPravaKorisnika, as frmMainStartup gives them once the modules are in) and the
// default users' rights of a sales clerk in its rows. Each copy's set-up hands the grants over to
// its own database's group roles and puts the default users in them.
void pripremiPredlozakPravaModula(ado::TADOConnection& vlasnik);

// The people of a test cluster, made once with its template database (testcluster.sh): the
// database owner, who is the program's first administrator (a plain login, no CREATEROLE), and
// the program user of the tests, made by the owner with KreirajKorisnika (a member of
// welmo_program); and a second program user whose work needs the stored credentials of outside
// services (fiscalizing, e-mail, the web services): a member of welmo_tajne as well, as the owner
// makes one. In each suite's database both play a sales clerk: the write rights ("Dodavanje",
// "Izmjena", "Brisanje") of "Prodaja", given through the rights routine.
extern const char* const kOwnerName;
extern const char* const kOwnerPassword;
extern const char* const kProgramUserName;
extern const char* const kProgramUserPassword;
extern const char* const kSecretsUserName;
extern const char* const kSecretsUserPassword;

// Connection parameters of the test cluster's superuser for the given database (cluster
// set-up, backup and restore, login roles, the hostile tests).
ado::ConnectionParams superuserParams(const QString& database = "postgres");

// The suite's own database, created from the template on first use (owned by the owner) and
// dropped when the suite ends. Every suite gets a fresh one, so suites never see each other's
// rows. suiteParams() connects as the tests' program user (the one who may read the
// credentials in a suite that names that role: welmo_test_role in CMake); ownerParams() as the
// owner.
QString suiteDatabaseName();
ado::ConnectionParams suiteParams();
ado::ConnectionParams ownerParams();

// The connection of the tests' program user to the suite's database, opened on first use and
// kept for the suite: what a clerk or a cashier does in the program.
ado::TADOConnection& connMain();

// Opens a further connection of the program user (for concurrency tests).
std::unique_ptr<ado::TADOConnection> newConnection();

// The connection of the program user who may read the stored credentials, kept for the suite.
ado::ConnectionParams secretsParams();
ado::TADOConnection& connTajne();

// The owner's connection to the suite's database, kept for the suite: the administrator's work
// (users, their rights, the schema) and fixtures only the owner may write.
ado::TADOConnection& connOwner();

// For a test's own fixture objects (tables, functions, views, triggers a test makes for itself,
// which the program never makes): the owner's connection when `conn` is the tests' program
// user on the suite's database, else `conn` itself.
ado::TADOConnection& vlasnikVeze(ado::TADOConnection& conn);

// Closes the owner's kept connection (the next connOwner() opens a new one): for a test of a
// screen that refuses to work while other logins are connected to the database.
void zatvoriVezuVlasnika();

// The superuser's connection to the suite's database, kept for the suite: only for tests that
// play the server's superuser.
ado::TADOConnection& connSuperuser();

// Creates a login role with a password on the test cluster (for login tests); the role
// is dropped again when the suite ends.
void createLoginRole(const QString& name, const QString& password);
// A program user as the administrator makes one: KreirajKorisnika over the owner's connection
// (a login of the program users' group); a role of that name left by an earlier run goes first,
// and the role is dropped with the suite's database.
void kreirajKorisnikaPrograma(const QString& name, const QString& password);
// Such a program user made and logged in: his own connection to the suite's database.
std::unique_ptr<ado::TADOConnection> vezaNovogKorisnika(const QString& name, const QString& password);
// The keeper of the administration's important data (the document classes and kinds among them): a
// program user made so once for the suite, who holds "VazniMaticniIFiskalniPodaci" and no module's
// right, logged in over his own connection. The suites set up what only he writes as he does.
ado::TADOConnection& vezaCuvaraVaznihPodataka();

// The default users' module rights (the sales clerk's and any a test gave them, and the module
// row made for them in a database without modules) taken away while the scope lasts and given again at its
// end: around the shipped initial data, which fills the modules and their rights only while both are empty
// (the rights come back under the shipped modules), and for a test that plays the default user without them.
// oduzmiZadanaPrava alone takes them away for good (a database whose modules and rights come from the initial
// data or the suite's own rows only).
void oduzmiZadanaPrava();
class BezZadanihPrava {
public:
    BezZadanihPrava();
    ~BezZadanihPrava();
    BezZadanihPrava(const BezZadanihPrava&) = delete;
    BezZadanihPrava& operator=(const BezZadanihPrava&) = delete;
};

// The rights of the job a test plays, given to the tests' program user (the user of
// suiteParams()) as the administrator gives them: a module's operation ("Pristup", "Dodavanje",
// "Izmjena", "Brisanje", "Pregled"; the module's row made when the suite has none) or a general
// right (a column of Prava; the user's rights row made first when missing).
void dajPravoModula(const QString& modul, const QString& operacija);
// The same for another program user of the suite's database (by login), as the users screen
// gives it (PostaviPravoModulaKorisnika, whose group roles hold the module's writes).
void dajPravoModulaKorisniku(const QString& login, const QString& modul, const QString& operacija);
// A module's operation of the tests' program user given (`da`) or taken away through the same rights
// routine, the module's group roles following: for a test that plays the user with fewer rights for
// a while and gives them back afterwards.
void postaviPravoModula(const QString& modul, const QString& operacija, bool da);
void dajOpcePravo(const QString& stupac);
// A general right given to another program user of the suite's database (by login).
void dajOpcePravoKorisniku(const QString& login, const QString& stupac);
// A general right of the tests' program user taken away again, as the administrator takes it (for a
// test whose job needs it for a while).
void oduzmiOpcePravo(const QString& stupac);

// For a fixture that makes its partners and goods anew for every test: the rows earlier tests
// of the suite left behind keep their keys and references but give up the names and codes
// that the database keeps unique (a partner's first name gets its key appended, once, an
// article's codes are cleared).
void oslobodiJedinstvenePodatke(ado::TADOConnection& conn);

// The writes of the suite's tables and views given back to the program users as a copy of the
// template has them (whose modules are empty, so nothing is held by the module rights), after a
// test that held them as an installation does (UrediPravaKorisnika once the modules are in the
// database): the owner's records stay read only and the stored credentials the owner's and
// welmo_tajne's.
void vratiPisanjeProgramskimKorisnicima();
// The writes of the suite's tables and views given to the program users as the set-up leaves them
// before the program's first run, also in a database that holds the module rights: for a test of
// that first run, whose owner's start holds them again.
void otvoriPisanjeProgramskimKorisnicima();

// Drops the suite's database and roles: the test main after the last test leaves the drop to a
// process of its own (BezCekanja), a benchmark waits for it so that it does not run into the
// next one's timings.
enum class KrajSuite { Cekaj, BezCekanja };
void dropSuiteObjects(KrajSuite kraj = KrajSuite::Cekaj);

} // namespace testsupport
