#pragma once

// Accounts typed into the chart's window ("Kontni plan") as the bookkeeper who keeps the chart
// types them, for the suites of other folders whose tests post to accounts of their own.
// Header only: the suites that use it link welmo_ledger.

#include "framework/Guard.h"
#include "framework/ShellHooks.h"
#include "framework/TDBNavigator.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "testsupport/ScriptedDialogs.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace ledgertest {

using PoljaKonta = std::vector<std::pair<QString, QVariant>>;

// Each account by its number: found in the chart and edited, or added when the chart has none, the
// fields typed in (a new one's number, name and kind among them) and saved, one window over
// `veza`; their keys in order, an empty one after a refusal naming the window's message.
inline QStringList kontaUPlanu(ado::TADOConnection& veza,
                               const std::vector<std::pair<QString, PoljaKonta>>& konta) {
    testsupport::ScriptedDialogs seam;
    seam.allowUnscriptedNotices(true);
    framework::ShellHooks& h = framework::shellHooks();
    ado::TADOConnection* prije = h.connMain;
    h.connMain = &veza;
    QStringList id;
    {
        ledger::TfrmFinancijskoKontniPlan f(nullptr, QStringLiteral("Financijsko knjigovodstvo"));
        f.RunCreate();
        f.show();
        for (const auto& red : konta) {
            const QString& broj = red.first;
            const PoljaKonta& polja = red.second;
            f.dbnCommand->Button(f.qMain->Locate("Konto", broj, {}) ? framework::nbEdit : framework::nbInsert)
                ->click();
            framework::Guard([&] {
                for (const auto& [polje, vrijednost] : polja)
                    f.qMain->FieldByName(polje).SetValue(vrijednost);
            });
            f.dbnPC->Button(framework::nbPost)->click();
            if (f.qMain->State() == ado::dsBrowse)
                id << veza.ExecuteScalar("SELECT ID FROM KontniPlan WHERE Konto = " + rtl::QuotedStr(broj))
                          .toString();
            else {
                ADD_FAILURE() << broj.toStdString() << " not saved: " << seam.lastText().toStdString();
                framework::Guard([&] { f.qMain->Cancel(); });
                id << QString();
            }
        }
    }
    h.connMain = prije;
    return id;
}

// A new account of the shipped kind named ("Analitički", "Sintetički" ...), its name "Konto "
// and the number unless named; its key, empty after a refusal.
inline QString noviKonto(ado::TADOConnection& veza, const QString& broj, const QString& vrsta,
                         const QString& naziv = {}) {
    const QString vk =
        veza.ExecuteScalar("SELECT ID FROM VrsteKonta WHERE Naziv = " + rtl::QuotedStr(vrsta) + " LIMIT 1")
            .toString();
    EXPECT_FALSE(vk.isEmpty()) << "the initial data hold no account kind " << vrsta.toStdString();
    return kontaUPlanu(veza, {{broj,
                               {{"Konto", broj},
                                {"Naziv", naziv.isEmpty() ? "Konto " + broj : naziv},
                                {"VrstaKontaID", vk}}}})
        .value(0);
}

} // namespace ledgertest
