#pragma once
// A chart account's VAT position (v.2014.01) typed into its row of the chart window by the user of
// the session's connection, as a bookkeeper keeps the chart. Header only.
#include "framework/Guard.h"
#include "framework/TDBNavigator.h"
#include "ledger/TfrmFinancijskoKontniPlan.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/ScriptedDialogs.h"

#include <QString>
#include <string>

namespace godinatest {

// The position typed (an empty one clears it) and saved; the window's refusal, empty when it
// saved the account.
inline std::string pozicijaKonta(const QString& konto, const QString& pozicija) {
    testsupport::ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    ledger::TfrmFinancijskoKontniPlan f(nullptr, QStringLiteral("Financijsko knjigovodstvo"));
    f.RunCreate();
    f.show();
    if (!f.qMain->Locate(QStringLiteral("Konto"), konto, {}))
        return "no account " + konto.toStdString();
    f.dbnCommand->Button(framework::nbEdit)->click();
    framework::Guard([&] { f.qMain->FieldByName("PDVPozicija_v201401").SetAsString(pozicija); });
    f.dbnPC->Button(framework::nbPost)->click();
    if (f.qMain->State() != ado::dsBrowse) {
        const std::string odbijeno = poruke.lastText().toStdString();
        framework::Guard([&] { f.qMain->Cancel(); });
        return odbijeno.empty() ? std::string("not saved") : odbijeno;
    }
    return {};
}

} // namespace godinatest
