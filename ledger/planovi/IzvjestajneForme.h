#pragma once

// The report forms of contracts, credits and plans on the ledger's report frame: the recaps of
// credits by customer and by month (the frame's period, "Kupac:" and "Dužnik:", "Mogućnosti:"),
// the contracts overview ("Pregled ugovora", period and chart) and the analysis of a plan's
// execution (period, chart, "Plan broj:" and "Prikaži samo konta koja su u financijskom planu").

#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

class QCheckBox;
class QRadioButton;

namespace framework {
class FormRegistry;
}

namespace ledger::planovi {

class TfrmFinancijskoIspisKrediti : public izvjestaji::TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    TfrmFinancijskoIspisKrediti(QWidget* owner, bool poMjesecima);

    const bool poMjesecima;
    QRadioButton *rbPoslovniPartnerSvi, *rbPoslovniPartnerJedan, *rbMjestoTroskaSva, *rbMjestoTroskaJedno;
    izvjestaji::Izbor Kupac, Duznik; // lePoslovniPartner, leMjestoTroska
    QCheckBox* cbAnalizaPoDuznicima;

    void FormShow() override;
    void Prikazi() override;
};

class TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana
    : public izvjestaji::TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana(QWidget* owner);

    izvjestaji::Izbor Plan; // lePlanBroj
    QCheckBox* cbPrikazSamoKontaIzFinPlana;

    void FormShow() override;
    void Prikazi() override;
};

// The non-profit ledger's twin: its ledger's vouchers, plans and chart, the plans whose period
// lies in the report's chosen by name, "Prikaz iznosa iz financijskog plana:" (the plan items of
// one side or all).
class TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana : public izvjestaji::TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    explicit TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana(QWidget* owner);

    izvjestaji::Izbor Plan; // lePlanBroj, by the plan's name
    QCheckBox* cbPrikazSamoKontaIzFinPlana;
    QRadioButton *rbPrikazDugovnihIznosa, *rbPrikazPotraznihIznosa, *rbPrikazSvihIznosa;

    void FormShow() override;
    // The plans of the entity whose period lies inside the report period.
    void NapuniPlanove();
    // Leaving a date: a changed period clears the chosen plan; the plans are read again.
    void dtpDatumaExit();
    void Prikazi() override;

private:
    QDate od_, do_; // the period the plans were last read for
};

void RegistrirajIzvjestajneForme(framework::FormRegistry& registar);

} // namespace ledger::planovi
