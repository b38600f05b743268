#pragma once

// "Financijsko - Inicijalizacija kredita": the period (the previous month), the document kind
// and the credit account (the user's defaults), the period's code and the credits' date;
// "&Prikaži kredite" proposes the credits in the grid, where total, count, rate and last rate
// can be changed (the amounts follow as the credits register's do, corrected so that the last
// instalment stays positive), and "Obradi &kredite" writes them with their plans.

#include "framework/TfrmInheritForm.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspis.h"
#include "ledger/planovi/InicijalizacijaKredita.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace ado {
class TADOConnection;
}
namespace framework {
class TKWDateEdit;
}

namespace ledger::planovi {

class TfrmFinancijskoInicijalizacijaKredita : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoInicijalizacijaKredita(QWidget* owner, ado::TADOConnection& conn,
                                          QString radnaOrganizacijaID);

    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma, *dtpNaDatum;
    izvjestaji::Izbor Dokument, Konto; // leDokument; leKontoOznaka with leKontoNaziv
    QLineEdit* edtOznaka;
    QPushButton *btnPrikazi, *btnPotvrdi, *btnZatvori;
    QTableWidget* grdMain;
    std::vector<PrijedlogKredita> prijedlozi;

    void FormShow() override;
    void btnPrikaziClick();
    void btnPotvrdiClick();
    // A changed cell of the grid (2 total, 3 count, 4 rate, 5 last rate).
    void PromjenaCelije(int red, int stupac);

private:
    void Prikazi();
    ado::TADOConnection& conn_;
    QString ro_;
    bool zaglavljaRateChange = false;
};

} // namespace ledger::planovi
