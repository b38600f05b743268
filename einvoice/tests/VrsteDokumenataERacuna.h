#pragma once
// The document kinds the e-invoice tests stand on: a kind a new installation ships, found by its
// name (the set-up stops where the initial data lack it), with the settings the test needs (the
// till mark of its numbers, the PDF attached to its e-invoice ...) typed into the document kinds'
// window by the administrator.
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
        sales::TfrmSkladisnoDokumenti f(nullptr, QStringLiteral("Prodaja"), {});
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
