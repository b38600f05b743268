#pragma once

// The fixture of the non-profit ledger's report tests: a new entity of the bookkeeper, the hooks
// of the program around him, the report writer's folder, and the page the last report wrote
// (its rows by ledger/izvjestaji's tests' `redovi`).

#include "framework/FormRegistry.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/izvjestaj/Cp1250.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/izvjestaji/tests/FiksturaIzvjestaja.h"
#include "ledger/neprofitno/Modul.h"
#include "ledger/neprofitno/tests/NeprofitnoKorisnik.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace neprofitnotest {

using izvjestajitest::redovi;

class IzvjestajNeprofitnog : public ::testing::Test {
protected:
    testsupport::ScriptedDialogs seam;
    QTemporaryDir program;
    QString ro;
    // The report viewers a test opened, as the program's main window would hold them.
    std::vector<std::unique_ptr<QWidget>> prozori;

    // naziv: the entity's name (unique per run).
    void Pripremi(const QString& naziv) {
        testsupport::postaviNeutralneKuke();
        seam.allowUnscriptedNotices(true);
        ro = skalar(vlasnik(), "INSERT INTO RadneOrganizacije (Naziv) VALUES ('" + naziv + "') RETURNING ID");
        framework::shellHooks().connMain = &knjigovodja();
        framework::shellHooks().ProvjeriPravoModula = [](const QString&, const QString&, bool) {
            return true;
        };
        framework::dokumentServisi().PodatakRadneOrganizacije = [this](const QString& k) {
            return k == "ID" ? ro : QString();
        };
        framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
        QDir(program.path()).mkdir("izvjestaji");
        env.programFolder = program.path() + "/";
        env.userName = ledgertest::knjigovodja();
        env.connection = &knjigovodja();
        env.currentEntityId = [this] { return ro; };
        env.openMdiForm = [this](QWidget* w) { prozori.emplace_back(w); };
    }
    void TearDown() override {
        testsupport::postaviNeutralneKuke();
        framework::shellHooks().connMain = &testsupport::connMain();
    }
    // The form of a class name as the ribbon opens it.
    template <class T> std::unique_ptr<T> Forma(const char* klasa) {
        framework::FormRegistry registar;
        ledger::neprofitno::registriraj(registar);
        std::unique_ptr<T> f(qobject_cast<T*>(registar.create(klasa, nullptr, {})));
        if (f)
            f->show();
        return f;
    }
    static QString Stranica() {
        QFile d(framework::izvjestaj::reportEnvironment().reportFile(false));
        EXPECT_TRUE(d.open(QIODevice::ReadOnly));
        return framework::izvjestaj::fromCp1250(d.readAll());
    }
};

} // namespace neprofitnotest
