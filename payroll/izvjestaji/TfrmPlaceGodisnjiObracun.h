#pragma once

// "Godišnji obračun plaće": the runs paid out in December of the chosen year, the options of the
// annual tax reconciliation and its calculation and cancellation (page "&Obračun"), and the
// check of the employees' master data with the list of the run's employees (page "Dodatno").
// The work itself is GodisnjiObracun's.

#include "framework/TfrmInheritForm.h"
#include "payroll/izvjestaji/GodisnjiObracun.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace framework {
class TfrmProgress;
}

namespace payroll::izvjestaji {

class TfrmPlaceGodisnjiObracun : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceGodisnjiObracun(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString FModul, FVrstaDohotkaID, RadnaOrganizacijaID;
    bool prikaziSqlText = false;
    QTabWidget* pcGodisnjiObracun;
    QComboBox* cbGodina;
    QTableWidget* grdObracun;
    QRadioButton *rbKorekcijaDoIznosa, *rbKorekcijaPrekoIznosa;
    QCheckBox *cbRadiKorekcijuZaManjeUplacenogPoreza, *cbPrikaziDjelatnikeSKorekcijom1Decimale,
        *cbRadiKorekcijuZaRazliciteStopePrireza, *cbPrikaziDjelatnikeSaStopomPorezaIOpcinom,
        *cbPodnosenjePoreznePrijave;
    QLineEdit *edtMinIznosKorekcije, *edtBrojDecimalaZaokruzenjaKfcPrireza;
    QLabel* labHelpJOPPD;
    QWidget* pnlBottom;
    QPushButton *btnPonistiGodisnjiObracun, *btnObracunaj, *btnZatvori, *btnHelp, *BitBtn1;
    // Page "Dodatno".
    QCheckBox *cbProvjeriKontinuitetRada, *cbProvjeriKontinuitetPostotkaPrireza, *cbProvjeriKontinuitetOpcine,
        *cbProvjeriKontinuitetZaHRVI, *cbProvjeriKontinuitetZaPPDS;
    QPushButton *btnProvjeri, *btnPrikaziSveDjelatnikeIzObracuna;

    void FormShow() override;
    void cbGodinaChange();
    void DohvatiGodisnjePorezneStope();
    void btnObracunajClick();
    void btnPonistiGodisnjiObracunClick();
    void btnProvjeriClick();
    void btnPrikaziSveDjelatnikeIzObracunaClick();
    void btnHelpClick();
    void BitBtn1Click();
    void labHelpJOPPDClick();
    void pnlBottomDblClick();
    // The run under the cursor (empty without one), its payment date and its annual flag.
    QString Obracun() const;
    QDate DatumIsplate() const;
    bool GodisnjiObracunPlace() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool imaLjestvicu_ = false;
    QString PorukaNemaIsplata() const;
    // The progress window of a pass (the pass is one statement set: the bar only shows it runs).
    framework::TfrmProgress* Napredak(const QString& tekst);
};

} // namespace payroll::izvjestaji
