#pragma once

#include "framework/ModalResult.h"
#include "platform/ado/TDataSet.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TDataSource;
class TField;
} // namespace ado

namespace framework {

class TDBGrid;

// The pick list behind the lookup edit and button: a grid over the lookup data set with
// incremental search, filtering by words, by one chosen column and by partner status. It
// filters the data set only for as long as it is open and leaves it on the chosen row.
class TfrmLookupForm : public TModalDialog {
    Q_OBJECT
public:
    explicit TfrmLookupForm(QWidget* owner = nullptr);

    void SetLookupDataSet(ado::TDataSet* ds);
    ado::TDataSet* LookupDataSet() const;

    QString LookupKeyField;
    QString LookupResultField;
    QLineEdit* Edit = nullptr;
    ado::TField* Field = nullptr;
    QString ColumnWidths;

    ado::TDataSource* dsLookup;
    TDBGrid* grdLookup;
    QLineEdit* edtPretrazivanje;
    QComboBox* cblTraziPo;
    QComboBox* edtTrazi;
    QPushButton* btnFiltriraj;
    QPushButton* BitBtn1;
    QLabel* lblStatus;
    QComboBox* cbPPStatusi;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    // polje LIKE '%word%' for each word of the text (joined by AND); empty for no text.
    static QString KreirajTekuciFilter(const QString& polje, const QString& text);
    void PostaviFilter(const QString& sadrzajFiltera);
    void PopuniComboPPStatusi();
    void FixColumnWidth();

    virtual void FormShow();
    virtual void cbPPStatusiChange();
    virtual void edtPretrazivanjeKeyDown(int key);
    virtual void edtPretrazivanjeKeyUp(int key, const QString& text);
    virtual void grdLookupCellClick();
    virtual void grdLookupKeyUp(int key, const QString& text);
    virtual void grdLookupDblClick();
    virtual void cblTraziPoChange();
    virtual void edtTraziKeyUp(int key);
    virtual void btnFiltrirajClick();
    virtual void BitBtn1Click();
    virtual void btnPrikaziClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // The field whose text a search or a grid key copies into the search edit.
    virtual QString searchFieldText() const;
    void copyRowIntoSearch();
    // The start of a key released in the grid: F6 moves to the search text box, a key
    // that types nothing from "0" up copies the row into the search edit. Answers the
    // lookup data set when the key is a typed character left to search by, else nullptr.
    ado::TDataSet* tipkaZaPretrazivanje(int key, const QString& text);

    // Whether the columns are fitted to the grid on every paint when no widths are given.
    bool prilagodiStupce_ = true;
    QStringList poljaTraziPo_;
    int poljeIndex_ = -1;
    QString savedFilter_;
    bool savedFiltered_ = false;
    ado::TFilterRecordEvent savedOnFilterRecord_;
    QString tekuciFilter_;
    QString vrijednosniFilter_;
    QString statusniFilter_;
    bool restored_ = false;
};

} // namespace framework
