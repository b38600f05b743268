#pragma once

#include "framework/TfrmInheritForm.h"
#include "ledger/blagajna/KnjizenjeBlagajne.h"

class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::blagajna {

// "Knjiženje blagajne": the period of cash vouchers and the date of the ledger voucher; on
// "&Potvrdi" the checks (dates, the right in the ledger's module, the user's posting rules) and
// the posting of KnjizenjeBlagajne, then its print. The ledger follows from the entity's form.
class TfrmBlagajnaKnjizenjeBlagajne : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmBlagajnaKnjizenjeBlagajne(QWidget* owner);

    QString vrstaKnjigovodstva; // "Financijsko" or "Neprofitno"; empty: none
    QString RadnaOrganizacijaID;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma, *dtpNaDatum;
    QPushButton *btnPotvrdi, *btnZatvori;
    RezultatKnjizenjaBlagajne zadnjeKnjizenje;

    void FormShow() override;
    void btnPotvrdiClick();
    void dtpDoDatumaExit();
    // The run into the general ledger (FinancijskoZaglavlja, FinancijskoStavke, FinancijskoIRA,
    // BlagajnaFinancijsko) or into the non-profit ledger (NeprofitnoZaglavlja, NeprofitnoStavke,
    // NeprofitnoIRA, BlagajnaNeprofitno); false after the error's message.
    bool ProknjiziUFinancijsko(const PravilaKnjizenjaBlagajne& pravila);
    bool ProknjiziUNeprofitno(const PravilaKnjizenjaBlagajne& pravila);

private:
    bool proknjizi(Knjigovodstvo k, const PravilaKnjizenjaBlagajne& pravila);
    std::optional<Knjigovodstvo> knjigovodstvo_;
};

} // namespace ledger::blagajna
