// A form of the "Financijsko" tab opened from the ribbon of the running program by two program
// users made by KreirajKorisnika: a bookkeeper with the general ledger's access right and a user
// without it. Each suite names its two roles and its password; the session, the scripted dialogs
// and the hooks are set up and taken down around every test.
#pragma once

#include "apps/welmo/Sesija.h"
#include "framework/ShellHooks.h"
#include "platform/rtl/Hook.h"
#include "shell/frmMain.h"
#include "shell/tests/ShellTestDb.h"
#include "shell/vrpca/Ribbon.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <vector>

namespace shelltest {

class FinancijskoKrozVrpcu : public ::testing::Test {
protected:
    // The user's entity, the three ledgers (general, craftsmen's, non-profit) among his modules, and
    // his access right in each.
    static void pravaKnjigovodstava(const QString& ime, const QString& ro, bool pristup) {
        const int uid = db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(ime)).toInt();
        QString moduli;
        QStringList id;
        for (const auto& [naziv, kratki, redni] : {std::tuple{"Financijsko knjigovodstvo", "Financijsko", 1},
                                                   std::tuple{"Knjigovodstvo obrtnika", "Obrtnici", 2},
                                                   std::tuple{"Neprofitno knjigovodstvo", "Neprofitno", 3}}) {
            QString m = db().ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM Moduli WHERE Naziv = " +
                                           sql(QString::fromUtf8(naziv)))
                            .toString();
            if (m.isEmpty())
                m = modul(QString::fromUtf8(naziv), QString::fromUtf8(kratki), redni);
            moduli += m;
            id << m;
        }
        postavke(uid, ro, moduli);
        for (const QString& m : id)
            pravoModula(uid, m, pristup, true);
    }
    static QString knjigovoda() {
        static const QString ime = uloga("fin_knjigovoda");
        return ime;
    }
    static QString bezPrava() {
        static const QString ime = uloga("fin_bez_prava");
        return ime;
    }
    static const QString& lozinka() {
        static const QString l = QStringLiteral("Vrpca-26");
        return l;
    }

    static void SetUpTestSuite() {
        for (const QString& ime : {knjigovoda(), bezPrava()}) {
            testsupport::connOwner().Execute("SELECT KreirajKorisnika(" + sql(ime) + ", " + sql(lozinka()) +
                                             ")");
            testsupport::connSuperuser().Execute("GRANT welmo_program TO \"" + ime + "\"");
        }
        QDir().mkpath(QCoreApplication::applicationDirPath() + "/izvjestaji");
    }
    static void TearDownTestSuite() {
        for (const QString& ime : {knjigovoda(), bezPrava()})
            testsupport::connSuperuser().Execute("DROP OWNED BY \"" + ime + "\"; DROP ROLE IF EXISTS \"" +
                                                 ime + "\"");
    }
    void SetUp() override {
        rtl::resetHooks();
        dialogs.allowUnscriptedNotices(true);
    }
    void TearDown() override {
        sesija.reset();
        testsupport::postaviNeutralneKuke();
    }

    // The user's entity, the general ledger among its modules, and its access right there.
    static void prava(const QString& ime, const QString& ro, bool pristup) {
        const int uid = db().ExecuteScalar("SELECT uid FROM sysusers WHERE name = " + sql(ime)).toInt();
        QString m = db().ExecuteScalar("SELECT '{' || upper(ID::text) || '}' FROM Moduli WHERE Naziv = "
                                       "'Financijsko knjigovodstvo'")
                        .toString();
        if (m.isEmpty())
            m = modul("Financijsko knjigovodstvo", "Financijsko", 1);
        postavke(uid, ro, m);
        pravoModula(uid, m, pristup, true);
    }

    // Logs the user in to a new session with its main window shown; its ribbon, or null when the
    // login failed.
    shell::vrpca::Ribbon* prijava(const QString& korisnik) {
        sesija.reset();
        sesija = std::make_unique<welmo::Sesija>(
            QStringList{ini.sw(), "/login", korisnik, lozinka(), "/nobg"}, false);
        sesija->glavniProzor().FormShow();
        sesija->glavniProzor().show();
        if (!sesija->glavniProzor().prijavljen())
            return nullptr;
        return sesija->glavniProzor().ribbonTabs();
    }

    template <typename Forma> static std::vector<Forma*> otvorene() {
        std::vector<Forma*> r;
        for (QWidget* w : framework::shellHooks().OtvoreneForme())
            if (auto* f = dynamic_cast<Forma*>(w))
                r.push_back(f);
        return r;
    }

    testsupport::ScriptedDialogs dialogs;
    Postavke ini;
    std::unique_ptr<welmo::Sesija> sesija;
};

} // namespace shelltest
