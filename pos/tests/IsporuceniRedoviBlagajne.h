#pragma once

// The till tests' set-up as a new installation has it: a shipped row looked up by its shipped
// name or mark (the test failing where the initial data lack it), and a row the administrator
// adds, changes or removes in one of the till's setup registers saved through that register's
// window, on the administrator's connection (the registers are his work, not the cashier's); the
// entity, its units and the clerks saved through the master data's registers the same way.

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/postavke/RegistarPOS.h"
#include "pos/postavke/TfrmPOSBlagajne.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPair>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVariant>
#include <memory>
#include <stdexcept>

namespace postest {

// A key as the till's records hold it: braced, in upper case.
inline QString uViticama(const QString& id) {
    return "{" + id.toUpper() + "}";
}

// The key of the shipped row the condition finds, as the database writes it (lower case, no
// braces); the set-up stops where the initial data lack it.
inline QString isporuceniRed(ado::TADOConnection& c, const QString& tablica, const QString& uvjet) {
    const QString id =
        c.ExecuteScalar("SELECT ID::text FROM " + tablica + " WHERE " + uvjet + " ORDER BY ID LIMIT 1")
            .toString();
    if (id.isEmpty())
        throw std::runtime_error(
            ("the initial data hold no row of " + tablica + " where " + uvjet).toStdString());
    return id;
}

using PoljaRegistraPOS = QList<QPair<QString, QVariant>>;

// The shipped receipts' kind of the tills: the final consumers' receipts of the cash invoices'
// class.
inline QString racuniKrajnjePotrosnje(ado::TADOConnection& c) {
    return isporuceniRed(c, "FakturiranjeDokumenti",
                         "Naziv = 'Računi krajnja potrošnja' AND KlasaID = (SELECT ID FROM "
                         "FakturiranjeKlaseDokumenata WHERE Naziv = 'Gotovinski računi')");
}

// For a scope, the windows work as the administrator: on his connection, holding every module
// right whatever the cashier of the test may do.
class RadAdministratora {
public:
    RadAdministratora()
        : veza_(framework::shellHooks().connMain), pravo_(framework::shellHooks().ProvjeriPravoModula) {
        framework::ShellHooks& h = framework::shellHooks();
        h.connMain = &testsupport::vlasnikVeze(testsupport::connMain());
        h.ProvjeriPravoModula = [](const QString&, const QString&, bool) { return true; };
    }
    ~RadAdministratora() {
        framework::ShellHooks& h = framework::shellHooks();
        h.connMain = veza_;
        h.ProvjeriPravoModula = pravo_;
    }
    RadAdministratora(const RadAdministratora&) = delete;
    RadAdministratora& operator=(const RadAdministratora&) = delete;

private:
    ado::TADOConnection* veza_;
    decltype(framework::ShellHooks::ProvjeriPravoModula) pravo_;
};

// The register's window as the POS tab opens it: the tills' register with its payment-method
// buttons, any other on the one register window.
inline std::unique_ptr<pos::postavke::TfrmRegistarPOS>
otvoriRegistarPOS(const pos::postavke::RegistarPOS& opis, const QString& ro) {
    std::unique_ptr<pos::postavke::TfrmRegistarPOS> f;
    if (QLatin1String(opis.klasa) == QLatin1String("TfrmPOSBlagajne"))
        f = std::make_unique<pos::postavke::TfrmPOSBlagajne>(nullptr, QStringLiteral("POS blagajna"), opis,
                                                             ro);
    else
        f = std::make_unique<pos::postavke::TfrmRegistarPOS>(nullptr, QStringLiteral("POS blagajna"), opis,
                                                             ro);
    f->RunCreate();
    return f;
}

// A row typed into the till's setup register of that form class (of the entity `ro` where the
// register is kept by entity; a template into its text box) and saved with its post button:
// its ID as the database writes it, empty after a refusal (the window's message in the failure).
inline QString spremiURegistarPOS(const QString& klasa, const PoljaRegistraPOS& polja,
                                  const QString& ro = {}) {
    const pos::postavke::RegistarPOS* opis = pos::postavke::NadjiRegistarPOS(klasa);
    if (!opis)
        throw std::logic_error(("no till register " + klasa).toStdString());
    testsupport::ScriptedDialogs poruke;
    const RadAdministratora administrator;
    QString id;
    {
        std::unique_ptr<pos::postavke::TfrmRegistarPOS> prozor = otvoriRegistarPOS(*opis, ro);
        pos::postavke::TfrmRegistarPOS& f = *prozor;
        f.dbnCommand->Button(framework::nbInsert)->click();
        const bool upis = f.qMain->State() == ado::dsInsert;
        if (upis) {
            framework::Guard([&] {
                for (const auto& [polje, vrijednost] : polja)
                    // A template is typed into its page's text box, which the save reads.
                    if (auto* predlozak = f.findChild<QPlainTextEdit*>("mem" + polje))
                        predlozak->setPlainText(vrijednost.toString());
                    else
                        f.qMain->FieldByName(polje).SetValue(vrijednost);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (upis && f.qMain->State() == ado::dsBrowse)
            id = f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        else
            ADD_FAILURE() << klasa.toStdString()
                          << ": the row was not saved: " << poruke.lastText().toStdString();
    }
    return id;
}

// The row of the register whose field holds the value changed with the window's edit button, the
// fields typed in order, and saved; whether the window saved it (its message in the failure).
inline bool izmijeniURegistruPOS(const QString& klasa, const QString& polje, const QVariant& vrijednost,
                                 const PoljaRegistraPOS& polja, const QString& ro = {}) {
    const pos::postavke::RegistarPOS* opis = pos::postavke::NadjiRegistarPOS(klasa);
    if (!opis)
        throw std::logic_error(("no till register " + klasa).toStdString());
    testsupport::ScriptedDialogs poruke;
    const RadAdministratora administrator;
    bool spremljen = false;
    {
        std::unique_ptr<pos::postavke::TfrmRegistarPOS> prozor = otvoriRegistarPOS(*opis, ro);
        pos::postavke::TfrmRegistarPOS& f = *prozor;
        if (f.qMain->Locate(polje, vrijednost, {})) {
            f.dbnCommand->Button(framework::nbEdit)->click();
            if (f.qMain->State() == ado::dsEdit) {
                framework::Guard([&] {
                    for (const auto& [p, v] : polja)
                        // A template is typed into its page's text box, which the save reads.
                        if (auto* predlozak = f.findChild<QPlainTextEdit*>("mem" + p))
                            predlozak->setPlainText(v.toString());
                        else
                            f.qMain->FieldByName(p).SetValue(v);
                });
                f.dbnPC->Button(framework::nbPost)->click();
                spremljen = f.qMain->State() == ado::dsBrowse;
            }
        }
        if (!spremljen)
            ADD_FAILURE() << klasa.toStdString()
                          << ": the row was not changed: " << poruke.lastText().toStdString();
    }
    return spremljen;
}

// The row of the register whose field holds the value removed with the window's delete button,
// the administrator confirming; whether it is gone.
inline bool obrisiURegistruPOS(const QString& klasa, const QString& polje, const QVariant& vrijednost,
                               const QString& ro = {}) {
    const pos::postavke::RegistarPOS* opis = pos::postavke::NadjiRegistarPOS(klasa);
    if (!opis)
        throw std::logic_error(("no till register " + klasa).toStdString());
    testsupport::ScriptedDialogs poruke;
    const RadAdministratora administrator;
    bool obrisan = false;
    {
        std::unique_ptr<pos::postavke::TfrmRegistarPOS> prozor = otvoriRegistarPOS(*opis, ro);
        pos::postavke::TfrmRegistarPOS& f = *prozor;
        if (f.qMain->Locate(polje, vrijednost, {})) {
            poruke.answer(QMessageBox::Yes, "Želite obrisati zapis?");
            f.dbnCommand->Button(framework::nbDelete)->click();
            obrisan = !f.qMain->Locate(polje, vrijednost, {});
        }
        if (!obrisan)
            ADD_FAILURE() << klasa.toStdString()
                          << ": the row was not removed: " << poruke.lastText().toStdString();
    }
    return obrisan;
}

// Every receipt printer (the one a new installation ships, an earlier test's) removed in the
// printers' register.
inline void ukloniPrintere() {
    ado::TADOQuery q;
    q.SetConnection(&testsupport::connMain());
    q.SQL.SetText("SELECT Oznaka FROM POSPrinteri ORDER BY Oznaka");
    q.Open();
    QList<int> oznake;
    for (; !q.Eof(); q.Next())
        oznake << q.Fields(0).AsInteger();
    q.Close();
    for (int oznaka : oznake)
        obrisiURegistruPOS("TfrmPOSPrinteri", "Oznaka", oznaka);
}

// The fields typed in order into the window's row being inserted or edited and saved with its
// post button: its ID as the database writes it, empty after a refusal (the row given up).
inline QString upisiISpremiUProzoru(framework::TfrmInheritAzuriranje& f, const PoljaRegistraPOS& polja) {
    framework::Guard([&] {
        for (const auto& [polje, vrijednost] : polja)
            f.qMain->FieldByName(polje).SetValue(vrijednost);
    });
    f.dbnPC->Button(framework::nbPost)->click();
    if (f.qMain->State() == ado::dsBrowse)
        return f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
    framework::Guard([&] { f.qMain->Cancel(); });
    return {};
}

// A new row typed into a master-data register's window (already created) and saved with its post
// button, on the administrator's connection: its ID as the database writes it, empty after a
// refusal (the window's message in the failure).
inline QString spremiUProzorMaticnih(framework::TfrmInheritAzuriranje& f, const PoljaRegistraPOS& polja) {
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    if (f.qMain->State() != ado::dsInsert)
        return {};
    return upisiISpremiUProzoru(f, polja);
}

// The row of that key changed in the open register's window with its edit button, the fields typed
// in order, and saved: its ID as the database writes it, empty after a refusal.
inline QString izmijeniUProzoruMaticnih(framework::TfrmInheritAzuriranje& f, const QString& kljuc,
                                        const PoljaRegistraPOS& polja) {
    f.show();
    if (!f.qMain->Locate("ID", "{" + QString(kljuc).remove('{').remove('}').toUpper() + "}", {}))
        return {};
    f.dbnCommand->Button(framework::nbEdit)->click();
    if (f.qMain->State() != ado::dsEdit)
        return {};
    return upisiISpremiUProzoru(f, polja);
}

// The register window `izrada` makes, on the administrator's connection, with its new row saved
// (or the row of that key changed); the row's ID (the window's message in the failure when it
// refused).
template <class Prozor, class Izrada>
inline QString upisiUMaticne(const char* opis, Izrada izrada, const PoljaRegistraPOS& polja,
                             const QString& kljuc = {}) {
    testsupport::ScriptedDialogs poruke;
    // The entity's save tells what its first receipts still need: a notice, not a question.
    poruke.allowUnscriptedNotices(true);
    const RadAdministratora administrator;
    QString id;
    {
        std::unique_ptr<Prozor> f(izrada());
        f->RunCreate();
        id = kljuc.isEmpty() ? spremiUProzorMaticnih(*f, polja) : izmijeniUProzoruMaticnih(*f, kljuc, polja);
        if (id.isEmpty()) {
            QStringList tekstovi;
            for (const auto& p : poruke.shown())
                tekstovi << p.text;
            ADD_FAILURE() << opis << ": the row was not saved: " << tekstovi.join(" | ").toStdString();
        }
    }
    return id;
}

// A business entity added in the entities' register "Radne organizacije".
inline QString subjektIzRegistra(const PoljaRegistraPOS& polja) {
    return upisiUMaticne<masterdata::TfrmRadneOrganizacije>(
        "TfrmRadneOrganizacije", [] { return new masterdata::TfrmRadneOrganizacije(nullptr); }, polja);
}

// The business entity of that key changed in the entities' register; whether it was saved.
inline bool izmijeniSubjektURegistru(const QString& ro, const PoljaRegistraPOS& polja) {
    return !upisiUMaticne<masterdata::TfrmRadneOrganizacije>(
                "TfrmRadneOrganizacije", [] { return new masterdata::TfrmRadneOrganizacije(nullptr); }, polja,
                ro)
                .isEmpty();
}

// A legal-status and VAT period of the entity `ro` added on its page of the entities' register
// (its first day and VAT flag typed in); whether it was saved.
inline bool dodajRazdobljePDVaURegistru(const QString& ro, const QDate& od, int uSustavuPDVa) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    const RadAdministratora administrator;
    masterdata::TfrmRadneOrganizacije f(nullptr);
    f.RunCreate();
    f.show();
    if (!f.qMain->Locate("ID", "{" + QString(ro).remove('{').remove('}').toUpper() + "}", {}))
        return false;
    // The periods are added while the entity is edited, on their page.
    f.dbnCommand->Button(framework::nbEdit)->click();
    f.pcUnos->setCurrentWidget(f.tsPravnostIPDV);
    QApplication::processEvents();
    f.dbnPeriodi->Button(framework::nbInsert)->click();
    if (f.qPeriodi->State() != ado::dsInsert) {
        ADD_FAILURE() << "no new VAT period: " << poruke.lastText().toStdString();
        return false;
    }
    framework::Guard([&] {
        f.qPeriodi->FieldByName("OdDatuma").SetValue(od);
        f.qPeriodi->FieldByName("USustavuPDVa").SetValue(uSustavuPDVa);
    });
    f.dbnPeriodi->Button(framework::nbPost)->click();
    if (f.qPeriodi->State() == ado::dsBrowse) {
        f.dbnPC->Button(framework::nbPost)->click();
        return f.qMain->State() == ado::dsBrowse;
    }
    ADD_FAILURE() << "the VAT period was not saved: " << poruke.lastText().toStdString();
    framework::Guard([&] { f.qPeriodi->Cancel(); });
    return false;
}

// A business unit of the entity `ro` added in the business units' register.
inline QString jedinicaIzRegistra(const QString& ro, const PoljaRegistraPOS& polja) {
    return upisiUMaticne<masterdata::TfrmPoslovneJedinice>(
        "TfrmPoslovneJedinice",
        [&ro] { return new masterdata::TfrmPoslovneJedinice(nullptr, QStringLiteral("POS blagajna"), ro); },
        polja);
}

// The business unit of that key of the entity `ro` changed in the business units' register; whether
// it was saved.
inline bool izmijeniJedinicuURegistru(const QString& ro, const QString& pj, const PoljaRegistraPOS& polja) {
    return !upisiUMaticne<masterdata::TfrmPoslovneJedinice>(
                "TfrmPoslovneJedinice",
                [&ro] {
                    return new masterdata::TfrmPoslovneJedinice(nullptr, QStringLiteral("POS blagajna"), ro);
                },
                polja, pj)
                .isEmpty();
}

// A clerk added in the clerks' register.
inline QString djelatnikIzRegistra(const PoljaRegistraPOS& polja) {
    return upisiUMaticne<masterdata::TfrmFakturiranjeDjelatnici>(
        "TfrmFakturiranjeDjelatnici",
        [] { return new masterdata::TfrmFakturiranjeDjelatnici(nullptr, QStringLiteral("POS blagajna")); },
        polja);
}

// The clerk of that key changed in the clerks' register; whether it was saved.
inline bool izmijeniDjelatnikaURegistru(const QString& id, const PoljaRegistraPOS& polja) {
    return !upisiUMaticne<masterdata::TfrmFakturiranjeDjelatnici>(
                "TfrmFakturiranjeDjelatnici",
                [] {
                    return new masterdata::TfrmFakturiranjeDjelatnici(nullptr,
                                                                      QStringLiteral("POS blagajna"));
                },
                polja, id)
                .isEmpty();
}

} // namespace postest
