#pragma once

// The till tests' set-up as a new installation has it: a shipped row looked up by its shipped
// name or mark (the test failing where the initial data lack it), and a row the administrator
// adds, changes or removes in one of the till's setup registers saved through that register's
// window, on the administrator's connection (the registers are his work, not the cashier's).

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/postavke/RegistarPOS.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPair>
#include <QPlainTextEdit>
#include <QVariant>
#include <stdexcept>

namespace postest {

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

// A row typed into the till's setup register of that form class (of the entity `ro` where the
// register is kept by entity; a template into its text box) and saved with its post button:
// its ID as the database writes it, empty after a refusal (the window's message in the failure).
inline QString spremiURegistarPOS(const QString& klasa, const PoljaRegistraPOS& polja,
                                  const QString& ro = {}) {
    const pos::RegistarPOS* opis = pos::NadjiRegistarPOS(klasa);
    if (!opis)
        throw std::logic_error(("no till register " + klasa).toStdString());
    testsupport::ScriptedDialogs poruke;
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::vlasnikVeze(testsupport::connMain());
    QString id;
    {
        pos::TfrmRegistarPOS f(nullptr, QStringLiteral("POS blagajna"), *opis, ro);
        f.RunCreate();
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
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
        if (f.qMain->State() == ado::dsBrowse)
            id = f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        else
            ADD_FAILURE() << klasa.toStdString()
                          << ": the row was not saved: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
}

// The row of the register whose field holds the value changed with the window's edit button, the
// fields typed in order, and saved; whether the window saved it (its message in the failure).
inline bool izmijeniURegistruPOS(const QString& klasa, const QString& polje, const QVariant& vrijednost,
                                 const PoljaRegistraPOS& polja, const QString& ro = {}) {
    const pos::RegistarPOS* opis = pos::NadjiRegistarPOS(klasa);
    if (!opis)
        throw std::logic_error(("no till register " + klasa).toStdString());
    testsupport::ScriptedDialogs poruke;
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::vlasnikVeze(testsupport::connMain());
    bool spremljen = false;
    {
        pos::TfrmRegistarPOS f(nullptr, QStringLiteral("POS blagajna"), *opis, ro);
        f.RunCreate();
        if (f.qMain->Locate(polje, vrijednost, {})) {
            f.dbnCommand->Button(framework::nbEdit)->click();
            if (f.qMain->State() == ado::dsEdit) {
                framework::Guard([&] {
                    for (const auto& [p, v] : polja)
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
    h.connMain = prije;
    return spremljen;
}

// The row of the register whose field holds the value removed with the window's delete button,
// the administrator confirming; whether it is gone.
inline bool obrisiURegistruPOS(const QString& klasa, const QString& polje, const QVariant& vrijednost,
                               const QString& ro = {}) {
    const pos::RegistarPOS* opis = pos::NadjiRegistarPOS(klasa);
    if (!opis)
        throw std::logic_error(("no till register " + klasa).toStdString());
    testsupport::ScriptedDialogs poruke;
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::vlasnikVeze(testsupport::connMain());
    bool obrisan = false;
    {
        pos::TfrmRegistarPOS f(nullptr, QStringLiteral("POS blagajna"), *opis, ro);
        f.RunCreate();
        if (f.qMain->Locate(polje, vrijednost, {})) {
            poruke.answer(QMessageBox::Yes, "Želite obrisati zapis?");
            f.dbnCommand->Button(framework::nbDelete)->click();
            obrisan = !f.qMain->Locate(polje, vrijednost, {});
        }
        if (!obrisan)
            ADD_FAILURE() << klasa.toStdString()
                          << ": the row was not removed: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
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

} // namespace postest
