/*
 * Offers a period, a chart of accounts and a budget for a financial plan report: the constructor
 * adds the budget combo to the base form, FormShow fills it from the database, and Prikazi starts
 * the report only once the base filters pass and a budget is chosen.
 */
#include "ledger/izvjestaji/TfrmFinancijskoIspisFinancijskiPlan.h"

#include "framework/TKWDateEdit.h"
#include "ledger/izvjestaji/FinancijskiPlan.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ledger::izvjestaji {

namespace {

OpisForme opisPlana() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisFinancijskiPlan");
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Financijski plan");
    o.grupe = gPeriod | gIzlazDoDatuma | gKontniPlan;
    return o;
}

} // namespace

TfrmFinancijskoIspisFinancijskiPlan::TfrmFinancijskoIspisFinancijskiPlan(QWidget* owner)
    : TfrmFinancijskoIspisVlastiti(owner, opisPlana()) {
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("P&roračun:"));
    Proracun.edit = new QComboBox;
    Proracun.edit->setEditable(true);
    Proracun.edit->setObjectName(QStringLiteral("leProracun"));
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Naziv:")));
    h->addWidget(Proracun.edit, 1);
    g->addLayout(h);
}

void TfrmFinancijskoIspisFinancijskiPlan::FormShow() {
    TfrmFinancijskoIspisVlastiti::FormShow();
    Proracun.napuni(Veza(), UpitProracuna());
    dtpOdDatuma->setFocus();
}

void TfrmFinancijskoIspisFinancijskiPlan::Prikazi() {
    Filteri f;
    if (!Provjeri(f))
        return;
    // Tested after Provjeri, so a problem with the common filters stops the run first. An empty id
    // means no budget is chosen, and FinancijskiPlan is not created without one.
    if (Proracun.id().isEmpty()) {
        Zaustavi(Proracun.edit, QStringLiteral("Niste odabrali proračun."));
        return;
    }
    Pokreni(std::make_unique<FinancijskiPlan>(Proracun.id()), f);
}

} // namespace ledger::izvjestaji
