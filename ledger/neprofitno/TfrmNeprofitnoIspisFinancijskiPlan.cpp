/*
 * Adds the choice of a financial plan to the common period dialog and runs the plan's report for
 * the current entity. FormShow lists the entity's plans with their IDs as item data, and Prikazi
 * takes the chosen ID from there once the period has passed its check.
 */
#include "ledger/neprofitno/TfrmNeprofitnoIspisFinancijskiPlan.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/Knjige.h"
#include "ledger/izvjestaji/FinancijskiPlan.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace ledger::neprofitno {

TfrmNeprofitnoIspisFinancijskiPlan::TfrmNeprofitnoIspisFinancijskiPlan(QWidget* owner, const Knjiga& knjiga)
    : TfrmNeprofitnoIspis(owner, QStringLiteral("Financijski plan"), knjiga) {
    setObjectName(QStringLiteral("frmNeprofitnoIspisFinancijskiPlan"));
    auto* proracun = new QGroupBox(QStringLiteral("P&roračun:"), this);
    auto* l = new QFormLayout(proracun);
    leProracun = new QComboBox(proracun);
    leProracun->setObjectName(QStringLiteral("leProracun"));
    l->addRow(QStringLiteral("Naziv:"), leProracun);
    Sadrzaj->addWidget(proracun);
}

void TfrmNeprofitnoIspisFinancijskiPlan::FormShow() {
    TfrmNeprofitnoIspis::FormShow();
    ado::TADOQuery q(nullptr, QStringLiteral("qProracuni"));
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(izvjestaji::UpitProracuna(Knjiga_));
    // The SQL of UpitProracuna has to keep the parameter "ro" and return the columns Naziv and ID,
    // which the loop below reads.
    q.Parameters.ParamByName(QStringLiteral("ro"))
        .SetValue(framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")));
    q.Open();
    // Cleared so that a second showing does not list the plans twice; the earlier choice is lost
    // with it.
    leProracun->clear();
    // QComboBox selects the first item added to an empty list. The blank row takes that place, so
    // no plan is chosen until the user picks one.
    leProracun->addItem(QString(), QString());
    for (q.First(); !q.Eof(); q.Next())
        leProracun->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                            q.FieldByName(QStringLiteral("ID")).AsString());
}

void TfrmNeprofitnoIspisFinancijskiPlan::Prikazi() {
    if (!ProvjeriPeriod())
        return;
    // The ID and not the name identifies the plan, so two plans of one name stay apart. It is
    // empty on the blank row, which is also the only row when the entity has no plans.
    const QString proracun = leProracun->currentData().toString();
    if (proracun.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste odabrali proračun."));
        leProracun->setFocus();
        return;
    }
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    const izvjestaji::Filteri f = FilteriPerioda();
    izvjestaji::FinancijskiPlan plan(proracun, Knjiga_);
    izvjestaji::Pokreni(conn, plan, f, this);
}

} // namespace ledger::neprofitno
