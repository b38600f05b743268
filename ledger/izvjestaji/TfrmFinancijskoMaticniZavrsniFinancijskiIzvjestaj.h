#pragma once

// The registry of the templates of the notes to the annual financial statements ("Završni
// financijski izvještaji"): a name and the template's HTML, written in the rich editor of the
// page "Tekst predloška". The editor is not bound to the row: its text enters the row when the
// row is saved, and moving to another row loads the editor from the stored text.

#include "framework/TfrmInheritAzuriranje.h"

class QPushButton;
class QTextEdit;
class QToolBar;

namespace ledger::izvjestaji {

class TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj : public framework::TfrmInheritAzuriranje {
    Q_OBJECT
public:
    TfrmFinancijskoMaticniZavrsniFinancijskiIzvjestaj(QWidget* owner, const QString& modul);

    QWidget* tsTekstPredloska;
    QToolBar* tbFormat;
    QTextEdit* edtSadrzaj;
    QPushButton* btnPomoc; // "?"

    void FormShow() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterCancel(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void btnPomocClick();

private:
    void ucitajSadrzaj();
    bool ucitavanje_ = false;
};

} // namespace ledger::izvjestaji
