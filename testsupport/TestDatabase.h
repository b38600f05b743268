#pragma once

#include "platform/ado/TADOConnection.h"

namespace testsupport {

// True when the suite runs with the test cluster (a DATABASE suite under CTest).
bool haveTestCluster();

// Connection parameters of the test cluster's superuser for the given database.
ado::ConnectionParams clusterParams(const QString& database = "postgres");

// The suite's own database, created from the template on first use and dropped when the
// suite ends. Every suite gets a fresh one, so suites never see each other's rows.
QString suiteDatabaseName();
ado::ConnectionParams suiteParams();

// A connection to the suite's database, opened on first use and kept for the suite.
ado::TADOConnection& connMain();

// Opens a further connection to the suite's database (for concurrency tests).
std::unique_ptr<ado::TADOConnection> newConnection();

// Creates a login role with a password on the test cluster (for login tests); the role
// is dropped again when the suite ends.
void createLoginRole(const QString& name, const QString& password);
// A program user as the administrator makes one: KreirajKorisnika over the owner's connection
// (a login of the program users' group); a role of that name left by an earlier run goes first,
// and the role is dropped with the suite's database.
void kreirajKorisnikaPrograma(const QString& name, const QString& password);

// For a fixture that makes its partners and goods anew for every test: the rows earlier tests
// of the suite left behind keep their keys and references but give up the names and codes
// that the database keeps unique (a partner's first name gets its key appended, an article's
// codes are cleared).
void oslobodiJedinstvenePodatke(ado::TADOConnection& conn);

// Drops the suite's database and roles; called by the test main after the last test.
void dropSuiteObjects();

} // namespace testsupport
