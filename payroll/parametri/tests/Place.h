#pragma once

// The fixture of the payroll-parameter tests: the initial data of a new company loaded once,
// the tests' program user with the rights of payroll (the payroll clerk), a second program user
// without them, and the registries opened as the ribbon opens them: through the registry of
// windows with the module "Plaće", driven through their navigators.

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Sifarnici.h"
#include "payroll/Modul.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/ConstantValues.h"
#include "testsupport/NeutralneKuke.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <memory>

namespace placetest {

inline QString skalar(ado::TADOConnection& c, const QString& sql) {
    return c.ExecuteScalar(sql).toString();
}

// The payroll clerk's connection, with the company's initial data in place.
inline ado::TADOConnection& referent() {
    static bool pripremljen = false;
    if (!pripremljen) {
        pripremljen = true;
        ado::TADOConnection& vlasnik = testsupport::connOwner();
        if (vlasnik.ExecuteScalar("SELECT count(*) FROM PlacaPorezi").toInt() == 0) {
            testsupport::ScriptedDialogs tiho;
            const testsupport::BezZadanihPrava zadanaPrava;
            tiho.allowUnscriptedNotices(true);
            shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                        "/shell/constantvalues.ini");
        }
        for (const char* o : {"Pristup", "Pregled", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QStringLiteral("Plaće"), QString::fromLatin1(o));
        // The clerk may also change and delete runs.
        testsupport::dajOpcePravo(QStringLiteral("PlaceIzmjenaObracuna"));
    }
    return testsupport::connMain();
}

// A program user made by the administrator who holds no right of payroll.
inline ado::TADOConnection& bezPrava() {
    static std::unique_ptr<ado::TADOConnection> c = testsupport::vezaNovogKorisnika(
        QStringLiteral("bezplaca_%1").arg(QCoreApplication::applicationPid()), QStringLiteral("Lozinka.145"));
    return *c;
}

inline QString id(const QString& tablica, const QString& uvjet) {
    return skalar(referent(), "SELECT ID::text FROM " + tablica + " WHERE " + uvjet + " LIMIT 1");
}

inline QDateTime dan(int g, int m, int d) {
    return QDateTime(QDate(g, m, d), QTime());
}

class PlaceTest : public ::testing::Test {
public:
    void SetUp() override {
        referent();
        testsupport::postaviNeutralneKuke();
        koristi(referent());
        seam.allowUnscriptedNotices(true);
        payroll::registriraj(registar);
    }
    void TearDown() override {
        zatvori();
        testsupport::postaviNeutralneKuke();
    }

    // The forms work on this connection; the module rights are the ones PravaModuli gives its
    // user, as the main window reads them at log-in.
    void koristi(ado::TADOConnection& c) {
        framework::ShellHooks& h = framework::shellHooks();
        h.connMain = &c;
        h.ProvjeriPravoModula = [&c](const QString& modul, const QString& pravo, bool poruka) {
            if (modul.isEmpty())
                return true;
            const bool ima =
                c.ExecuteScalar(
                     "SELECT count(*) FROM PravaModuli P JOIN Moduli M ON M.ID = P.ModulID JOIN sysusers "
                     "U ON U.uid = P.UserID WHERE U.login = session_user::citext AND M.Naziv = '" +
                     modul + "' AND P." + pravo + " = 1")
                    .toInt() > 0;
            if (!ima && poruka)
                framework::ShowMessage(QStringLiteral("Niste ovlašteni."));
            return ima;
        };
    }

    template <class F = masterdata::TfrmSifarnik>
    F* otvori(const char* klasa, const QString& modul = "Plaće") {
        zatvori();
        framework::FormArgs a;
        a.Modul = modul;
        forma =
            dynamic_cast<masterdata::TfrmSifarnik*>(registar.create(QString::fromLatin1(klasa), nullptr, a));
        EXPECT_NE(forma, nullptr) << klasa;
        forma->show();
        return dynamic_cast<F*>(forma);
    }
    void zatvori() {
        if (!forma)
            return;
        if (forma->qStavke && ado::InEditModes(forma->qStavke->State()))
            forma->qStavke->Cancel();
        if (ado::InEditModes(forma->qMain->State())) {
            seam.answer(QMessageBox::No, "Želite spremiti promjene?");
            forma->qMain->Cancel();
        }
        delete forma;
        forma = nullptr;
    }

    void novi() { forma->dbnCommand->Button(framework::nbInsert)->click(); }
    void uredi() { forma->dbnCommand->Button(framework::nbEdit)->click(); }
    void spremi() { forma->dbnPC->Button(framework::nbPost)->click(); }
    void obrisi() {
        seam.answer(QMessageBox::Yes, "Želite obrisati zapis?");
        forma->dbnCommand->Button(framework::nbDelete)->click();
    }
    void polje(const QString& stupac, const QVariant& v) { forma->qMain->FieldByName(stupac).SetValue(v); }
    ado::TDataSetState stanje() const { return forma->qMain->State(); }

    testsupport::ScriptedDialogs seam;
    framework::FormRegistry registar;
    masterdata::TfrmSifarnik* forma = nullptr;
};

} // namespace placetest
