#pragma once

#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TDataSet.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {

class TDBGrid;
class TKWDBGrid;
struct TDBGridCell;

// The header/items base whose lines are typed into a data grid: a page of headers with a
// document-kind filter and a header entry panel, a page of the current header's lines,
// line numbering through a query bound to the header, and the refresh of other open
// windows after every save or delete of a header or a line.
class TfrmInheritZaglavljaStavkeGrid : public TfrmInheritForm {
    Q_OBJECT
public:
    TfrmInheritZaglavljaStavkeGrid(QWidget* owner, const QString& modul,
                                   const QString& vrijednostFiltera = {}, const QString& robaID = {});

    QTabWidget* pcZaglavljaStavke;
    QWidget* tsZaglavlja;
    QWidget* tsStavke;
    QWidget* pnlZaglavljaFilter;
    QLabel* lblFilter;
    QComboBox* cmbFilter;
    QWidget* pnlZaglavljaGrid;
    TDBGrid* grdZaglavlja;
    QWidget* pnlZaglavljaCommand;
    QPushButton* btnStavke;
    QPushButton* btnZaglavljaTrazi;
    TDBNavigator* dbnZaglavljaCommand;
    TDBNavigator* dbnZaglavljaPC;
    QWidget* pnlZaglavljaUnos;
    QWidget* pnlStavkeZaglavlje;
    QWidget* pnlStavkeGrid;
    TKWDBGrid* grdStavke;
    QWidget* pnlSume;
    QLabel* lblUkupno;
    QWidget* pnlStavkeCommand;
    QPushButton* btnZaglavlja;
    QPushButton* btnStavkeTrazi;
    TDBNavigator* dbnStavkeCommand;
    TDBNavigator* dbnStavkePC;
    ado::TADOQuery* qZaglavlja;
    ado::TDataSource* dsZaglavlja;
    ado::TADOQuery* qStavke;
    ado::TDataSource* dsStavke;
    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    ado::TADOQuery* qFilter;
    ado::TADOQuery* qRedniBrojevi;

    QString FModul;
    bool PreskociBeforeEdit = false;
    bool PreskociAfterEdit = false;
    bool PreskociBeforePost = false;
    bool PreskociAfterPost = false;

    void SrediCaptione();

    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QChar& key) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    virtual void btnStavkeClick();
    virtual void btnZaglavljaClick();
    virtual void btnStavkeTraziClick();
    virtual void btnZaglavljaTraziClick();
    virtual void cmbFilterChange();
    virtual void dbnStavkeCommandBeforeAction(TNavigateBtn button);
    virtual void dbnZaglavljaCommandBeforeAction(TNavigateBtn button);
    virtual void grdZaglavljaDrawColumnCell(TDBGridCell& cell);
    virtual void grdStavkeColExit();
    virtual void grdStavkeDrawColumnCell(TDBGridCell& cell);
    virtual void grdStavkeKeyPress(QKeyEvent* e);
    virtual bool pcZaglavljaStavkeChanging();
    virtual void pnlStavkeZaglavljeEnter();
    virtual void pnlZaglavljaUnosEnter();
    virtual void pnlZaglavljaUnosExit();
    virtual void qZaglavljaAfterOpen(ado::TDataSet& d);
    virtual void qZaglavljaBeforeInsert(ado::TDataSet& d);
    virtual void qZaglavljaAfterInsert(ado::TDataSet& d);
    virtual void qZaglavljaBeforeEdit(ado::TDataSet& d);
    virtual void qZaglavljaAfterEdit(ado::TDataSet& d);
    virtual void qZaglavljaBeforePost(ado::TDataSet& d);
    virtual void qZaglavljaAfterPost(ado::TDataSet& d);
    virtual void qZaglavljaAfterCancel(ado::TDataSet& d);
    virtual void qZaglavljaBeforeDelete(ado::TDataSet& d);
    virtual void qZaglavljaAfterDelete(ado::TDataSet& d);
    virtual void qZaglavljaAfterScroll(ado::TDataSet& d);
    virtual void qZaglavljaDeleteError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action);
    virtual void qZaglavljaPostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action);
    virtual void qStavkeBeforeInsert(ado::TDataSet& d);
    virtual void qStavkeAfterInsert(ado::TDataSet& d);
    virtual void qStavkeBeforeEdit(ado::TDataSet& d);
    virtual void qStavkeAfterEdit(ado::TDataSet& d);
    virtual void qStavkeBeforePost(ado::TDataSet& d);
    virtual void qStavkeAfterPost(ado::TDataSet& d);
    virtual void qStavkeAfterCancel(ado::TDataSet& d);
    virtual void qStavkeBeforeDelete(ado::TDataSet& d);
    virtual void qStavkeAfterDelete(ado::TDataSet& d);
    virtual void qStavkeAfterScroll(ado::TDataSet& d);
    virtual void qStavkeDeleteError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action);
    virtual void qStavkePostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action);

protected:
    QString FVrijednostFiltera;
    QString FRobaID;
    ado::TDataSetState qZaglavljaState = ado::dsInactive;
    ado::TDataSetState qStavkeState = ado::dsInactive;
    bool RedniBrojeviStavaka = true;
    QString RedniBrojeviPolje;
    bool Filter = true;
    bool FilterWithAll = false;

private:
    void OsvjeziFormeZaglavlja();
    void OsvjeziFormeStavaka();
    void osvjeziForme(ado::TDataSet* query);
    void prikaziPanelZaglavlja(bool show);
    void pushFieldTexts(ado::TDataSet& d);
    void logCommand(ado::TADOQuery* q, TNavigateBtn button, const QString& what);

    bool ShiftCtrl = false;
    int currentPage_ = 0;
};

} // namespace framework
