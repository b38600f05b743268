#pragma once
// The document kinds the e-invoice tests stand on: a kind a new installation ships, found by its
// name (the set-up stops where the initial data lack it), with the settings the test needs (the
// till mark of its numbers, the PDF attached to its e-invoice ...) typed into the document kinds'
// window by the administrator; a kind of the company's own added in that window; a shipped row of
// the other code lists an e-invoice reads (its kind, process, payment method, purpose, unit).
#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <gtest/gtest.h>
#include <stdexcept>

// The key of the shipped row of a code list the condition finds, as the database writes it; the
// set-up stops where the initial data lack it.
inline QString isporuceniRedERacuna(const QString& tablica, const QString& uvjet) {
    const QString id =
        testsupport::connOwner()
            .ExecuteScalar("SELECT ID::text FROM " + tablica + " WHERE " + uvjet + " ORDER BY ID LIMIT 1")
            .toString();
    if (id.isEmpty())
        throw std::runtime_error(
            ("the initial data hold no row of " + tablica + " where " + uvjet).toStdString());
    return id;
}

// The key of the shipped kind of that name, as the database writes it.
inline QString isporucenaVrstaDokumenta(const QString& naziv) {
    const QString id = testsupport::connOwner()
                           .ExecuteScalar("SELECT ID::text FROM FakturiranjeDokumenti WHERE Naziv = " +
                                          rtl::QuotedStr(naziv) + " ORDER BY ID LIMIT 1")
                           .toString();
    if (id.isEmpty())
        throw std::runtime_error(("the initial data hold no document kind " + naziv).toStdString());
    return id;
}

// The shipped kind of that name with the fields typed into the document kinds' window and saved:
// its key; the window's message in the failure where it refused.
inline QString postaviVrstuDokumenta(const QString& naziv, const QList<QPair<QString, QVariant>>& polja) {
    const QString id = isporucenaVrstaDokumenta(naziv);
    testsupport::ScriptedDialogs poruke;
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::connOwner();
    {
        masterdata::TfrmSkladisnoDokumenti f(nullptr, QStringLiteral("Prodaja"), {});
        f.RunCreate();
        bool spremljen = false;
        if (f.qMain->Locate("Naziv", naziv, {})) {
            f.dbnCommand->Button(framework::nbEdit)->click();
            if (f.qMain->State() == ado::dsEdit) {
                framework::Guard([&] {
                    for (const auto& [polje, vrijednost] : polja)
                        f.qMain->FieldByName(polje).SetValue(vrijednost);
                });
                f.dbnPC->Button(framework::nbPost)->click();
                spremljen = f.qMain->State() == ado::dsBrowse;
            }
        }
        if (!spremljen)
            ADD_FAILURE() << "the kind " << naziv.toStdString()
                          << " was not saved: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
}

// The company's own kind of that name: added in the document kinds' window with its name, its
// class (a shipped one by name) and the fields typed in, by the suite's first test; taken again
// by the later ones. Its key; empty where the window refused it (its message in the failure).
inline QString dodajVrstuDokumenta(const QString& naziv, const QString& klasa,
                                   const QList<QPair<QString, QVariant>>& polja) {
    const QString postoji = testsupport::connOwner()
                                .ExecuteScalar("SELECT ID::text FROM FakturiranjeDokumenti WHERE Naziv = " +
                                               rtl::QuotedStr(naziv) + " ORDER BY ID LIMIT 1")
                                .toString();
    if (!postoji.isEmpty())
        return postoji;
    const QString klasaID =
        testsupport::connOwner()
            .ExecuteScalar("SELECT ID::text FROM FakturiranjeKlaseDokumenata WHERE Naziv = " +
                           rtl::QuotedStr(klasa) + " ORDER BY ID LIMIT 1")
            .toString();
    if (klasaID.isEmpty())
        throw std::runtime_error(("the initial data hold no document class " + klasa).toStdString());
    testsupport::ScriptedDialogs poruke;
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &testsupport::connOwner();
    QString id;
    {
        masterdata::TfrmSkladisnoDokumenti f(nullptr, QStringLiteral("Prodaja"), {});
        f.RunCreate();
        f.dbnCommand->Button(framework::nbInsert)->click();
        if (f.qMain->State() == ado::dsInsert) {
            framework::Guard([&] {
                f.qMain->FieldByName("Naziv").SetValue(naziv);
                f.qMain->FieldByName("KlasaID").SetValue(klasaID);
                for (const auto& [polje, vrijednost] : polja)
                    f.qMain->FieldByName(polje).SetValue(vrijednost);
            });
            f.dbnPC->Button(framework::nbPost)->click();
        }
        if (f.qMain->State() == ado::dsBrowse)
            id = f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
        else
            ADD_FAILURE() << "the kind " << naziv.toStdString()
                          << " was not added: " << poruke.lastText().toStdString();
    }
    h.connMain = prije;
    return id;
}
