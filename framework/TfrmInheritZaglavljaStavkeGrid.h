#pragma once

#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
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
class TfrmInheritZaglavljaStavkeGrid : public TfrmInheritZaglavljaStavkeOsnova {
    Q_OBJECT
public:
    TfrmInheritZaglavljaStavkeGrid(QWidget* owner, const QString& modul,
                                   const QString& vrijednostFiltera = {}, const QString& robaID = {});

    TKWDBGrid* grdStavke;
    QWidget* pnlSume;
    QLabel* lblUkupno;
    ado::TADOQuery* qRedniBrojevi;

    void FormCreate() override;
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void btnStavkeClick() override;
    void btnZaglavljaClick() override;
    void cmbFilterChange() override;
    void dbnStavkeCommandBeforeAction(TNavigateBtn button) override;
    void dbnZaglavljaCommandBeforeAction(TNavigateBtn button) override;
    void grdZaglavljaDrawColumnCell(TDBGridCell& cell) override;
    virtual void grdStavkeColExit();
    virtual void grdStavkeDrawColumnCell(TDBGridCell& cell);
    virtual void grdStavkeKeyPress(QKeyEvent* e);
    void pnlStavkeZaglavljeEnter() override;
    void qZaglavljaAfterOpen(ado::TDataSet& d) override;
    void qZaglavljaBeforeInsert(ado::TDataSet& d) override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforeEdit(ado::TDataSet& d) override;
    void qZaglavljaAfterEdit(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaAfterPost(ado::TDataSet& d) override;
    void qZaglavljaAfterCancel(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qZaglavljaAfterDelete(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qZaglavljaDeleteError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action) override;
    void qStavkeBeforeInsert(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeAfterCancel(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    void qStavkeAfterScroll(ado::TDataSet& d) override;
    void qStavkePostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action) override;

protected:
    QString FRobaID;
    ado::TDataSetState qZaglavljaState = ado::dsInactive;
    QString RedniBrojeviPolje;
    bool FilterWithAll = false;
    // The question "-" and "Obriši" ask before a header is deleted.
    QString PitanjeBrisanjaZaglavlja = QStringLiteral("Želite obrisati zaglavlje?");
    // Asked before a line (or a header) goes, by the minus key and by "Obriši" alike.
    bool PotvrdjenoBrisanje(bool stavka);

private:
    void OsvjeziFormeZaglavlja();
    void OsvjeziFormeStavaka();
    void osvjeziForme(ado::TDataSet* query);
    void logCommand(ado::TADOQuery* q, TNavigateBtn button, const QString& what);

    bool ShiftCtrl = false;
    // The lines table, taken from the lines query at show.
    QString tablicaStavki_;
};

} // namespace framework
