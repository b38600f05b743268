#pragma once

// The non-profit chart of accounts ("Kontni plan"): the register of ledger/neprofitno's
// Registri on the code-list window, whose save is checked by ProvjeriNeprofitniKonto (the VAT
// positions, the method and the AOP marks of every statement, a value-adjustment account that is
// the account itself); a refusal shows its message on the page of the column it names, with the
// focus there. Each statement's group has its "Konto ispravka:", the account's row of
// NeprofitnoKontniPlanKontaIspravka, which follows the account (shown on scroll, edited or begun
// with it, cancelled with it, saved with it when one of its links is set). The pages "Pregled
// PR-RAS-NPF", "Pregled BIL-NPF" and "Pregled G-PR-IZ-NPF" list every account with that
// statement's method, mark and value-adjustment account and its turnover in the entity's posting
// year; "Prikaz samo prometnih konta" keeps the accounts with turnover, and the "Ispravak" column
// opens the value-adjustment dialog.

#include "ledger/RedakIspravkaKonta.h"
#include "masterdata/Sifarnici.h"

#include <array>
#include <memory>

class QCheckBox;
class QMenu;

namespace framework {
class TDBGrid;
class TKWLookupEdit;
} // namespace framework

namespace ledger::neprofitno {

class TfrmNeprofitnoKontniPlanKontoIspravka;

class TfrmNeprofitnoKontniPlan : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmNeprofitnoKontniPlan(QWidget* owner, const QString& modul);

    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforeCancel(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;

    // The button beside the navigator: its menu "Ispis kontnog plana", the shared print of this
    // ledger's chart (TfrmDijeljeniMaticniIspisKontnogPlana).
    void btnIspisiClick() override;
    void mnuIspisKontnogPlanaClick();
    QMenu* mnuIspis = nullptr;

    // The entity whose turnover the overview pages show (the current one).
    QString RadnaOrganizacijaID;
    // The account's link row and the lookups of its links on the statements' groups.
    ado::TADOQuery* qIspravka = nullptr;
    QList<framework::TKWLookupEdit*> edtIspravke;

    // One overview page of a statement of non-profit bodies.
    struct Pregled {
        QString naslov, naslovAop, aop, dugovni, potrazni, saldo, veza;
        QWidget* stranica = nullptr;
        QCheckBox* cbPrometna = nullptr;
        framework::TDBGrid* grid = nullptr;
        ado::TADOQuery* q = nullptr;
    };
    std::array<Pregled, 3> Pregledi;
    // Reads the page's list (the entity and the user's posting year).
    void OtvoriPregled(Pregled& p);
    void cbPrometnaClick(Pregled& p);
    // The value-adjustment dialog for the page's current account.
    TfrmNeprofitnoKontniPlanKontoIspravka* OtvoriIspravak(Pregled& p);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The correction row following the card's account.
    std::unique_ptr<RedakIspravkaKonta> redakIspravka;
    // The transaction of one account's save with its link row, when no other holds it.
    bool vlastitaTransakcija_ = false;
    void zavrsiTransakciju(bool potvrdi);
    void stranicaPromijenjena(int indeks);
};

} // namespace ledger::neprofitno
