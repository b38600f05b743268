#pragma once

// The filling of a note template ("Završni financijski izvještaji"): the user picks a template
// and the GFI-POD workbook; the template is checked, filled from the workbook's cells and shown
// in an editor where it can still be changed, and printed as an HTML report (as edited, or for
// PDF as filled). The workbook is only read.

#include "framework/TfrmInheritForm.h"
#include "ledger/izvjestaji/PredlozakZavrsnihIzvjestaja.h"

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QToolBar;

namespace framework {
class TDBGrid;
}

namespace ledger::izvjestaji {

class TfrmFinancijskoZavrsniFinancijskiIzvjestaji : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoZavrsniFinancijskiIzvjestaji(QWidget* owner, const QString& modul);

    QString Modul;
    QTabWidget* pcMain;
    QWidget *tsGFIPOD, *tsIzvjestaji;
    framework::TDBGrid* grdIzvjestaji;
    QLineEdit* edtNazivDatoteke;
    QPushButton *btnPotraziDatoteku, *btnUveziExcelGFIPOD, *btnZatvoriOsnovno;
    QTextEdit* AdvSadrzajIzvjestaj;
    QToolBar* tbFormat;
    QPushButton *btnZatvoriDodatno, *btnPrikaziDodatno, *btnPrikaziDodatnoZaPDF;
    ado::TADOQuery* qMain;
    ado::TDataSource* dsMain;

    // The result of the last import, as filled (empty before the first and during an import).
    QString dbSadrzaj;
    Parametri Params;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void btnPotraziDatotekuClick();
    void btnUveziExcelGFIPODClick() { UcitajExcelGFIPOD(); }
    void btnPrikaziDodatnoClick() { PrikaziIzvjestaj(false); }
    void btnPrikaziDodatnoZaPDFClick() { PrikaziIzvjestaj(true); }
    void UcitajExcelGFIPOD();
    void PrikaziIzvjestaj(bool zaPDF);
    void GenerirajHtmlIzvjestaj(const QString& tekst);

private:
    void omoguciRezultat(bool da);
};

} // namespace ledger::izvjestaji
