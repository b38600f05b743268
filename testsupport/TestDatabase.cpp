#include "testsupport/TestDatabase.h"

#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace testsupport {

namespace {

std::unique_ptr<ado::TADOConnection> suiteConn;
bool suiteCreated = false;
QStringList suiteRoles;

QString sqlIdent(const QString& name) {
    return '"' + QString(name).replace('"', "\"\"") + '"';
}
QString sqlText(const QString& text) {
    return '\'' + QString(text).replace('\'', "''") + '\'';
}

} // namespace

bool haveTestCluster() {
    return !qEnvironmentVariableIsEmpty("WELMO_TEST_PGHOST");
}

ado::ConnectionParams clusterParams(const QString& database) {
    if (!haveTestCluster())
        throw std::runtime_error("WELMO_TEST_PGHOST is not set: run this suite through ctest");
    ado::ConnectionParams p;
    p.Server = qEnvironmentVariable("WELMO_TEST_PGHOST");
    p.Port = qEnvironmentVariableIntValue("WELMO_TEST_PGPORT");
    if (p.Port == 0)
        p.Port = 5432;
    p.User = "postgres";
    p.Database = database;
    p.ApplicationName = "welmo-test";
    return p;
}

QString suiteDatabaseName() {
    QString suite = qEnvironmentVariable("WELMO_TEST_SUITE", "suite").toLower();
    for (QChar& c : suite)
        if (!c.isLetterOrNumber())
            c = '_';
    return QString("kwbaza_%1_%2").arg(suite).arg(QCoreApplication::applicationPid());
}

ado::ConnectionParams suiteParams() {
    if (!suiteCreated) {
        ado::TADOConnection admin;
        admin.Open(clusterParams());
        admin.Execute("DROP DATABASE IF EXISTS " + sqlIdent(suiteDatabaseName()));
        admin.Execute(
            QString("CREATE DATABASE %1 TEMPLATE kwbaza_template").arg(sqlIdent(suiteDatabaseName())));
        suiteCreated = true;
    }
    return clusterParams(suiteDatabaseName());
}

ado::TADOConnection& connMain() {
    if (!suiteConn) {
        auto c = std::make_unique<ado::TADOConnection>();
        c->Open(suiteParams());
        suiteConn = std::move(c);
    }
    return *suiteConn;
}

std::unique_ptr<ado::TADOConnection> newConnection() {
    auto c = std::make_unique<ado::TADOConnection>();
    c->Open(suiteParams());
    return c;
}

void createLoginRole(const QString& name, const QString& password) {
    ado::TADOConnection admin;
    admin.Open(clusterParams());
    admin.Execute(QString("DROP ROLE IF EXISTS %1").arg(sqlIdent(name)));
    admin.Execute(QString("CREATE ROLE %1 LOGIN PASSWORD %2").arg(sqlIdent(name), sqlText(password)));
    suiteRoles.append(name);
}

void kreirajKorisnikaPrograma(const QString& name, const QString& password) {
    ado::TADOConnection admin;
    admin.Open(clusterParams());
    admin.Execute(QString("DROP ROLE IF EXISTS %1").arg(sqlIdent(name)));
    suiteRoles.append(name);
    connMain().Execute(QString("SELECT KreirajKorisnika(%1, %2)").arg(sqlText(name), sqlText(password)));
}

void oslobodiJedinstvenePodatke(ado::TADOConnection& conn) {
    conn.Execute(
        "UPDATE PoslovniPartneri SET Naziv1 = Naziv1 || ' ' || ID::text WHERE Naziv1 IS NOT NULL;"
        "UPDATE FakturiranjeRoba SET Oznaka = NULL, KataloskaOznaka = NULL, BarCode = NULL WHERE Oznaka "
        "IS NOT NULL OR KataloskaOznaka IS NOT NULL OR BarCode IS NOT NULL");
}

void dropSuiteObjects() {
    suiteConn.reset();
    if (!suiteCreated && suiteRoles.isEmpty())
        return;
    try {
        ado::TADOConnection admin;
        admin.Open(clusterParams());
        if (suiteCreated)
            admin.Execute("DROP DATABASE IF EXISTS " + sqlIdent(suiteDatabaseName()) + " WITH (FORCE)");
        for (const QString& role : suiteRoles)
            admin.Execute("DROP ROLE IF EXISTS " + sqlIdent(role));
    } catch (const ado::EDatabaseError&) {
        // The cluster is thrown away at the end of the run anyway.
    }
    suiteCreated = false;
    suiteRoles.clear();
}

} // namespace testsupport
