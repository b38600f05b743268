#pragma once

#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TDataSet.h"

#include <vector>

class QLineEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;

namespace ado {
class TADOQuery;
class TCustomADODataSet;
class TDataSource;
} // namespace ado

namespace framework {

class TDBGrid;
struct TDBGridCell;

// ID of the main row remembered at the last BeforeEdit or BeforeInsert of any registry
// form, and of the current business entity during a refresh of other windows.
extern QString ZapamceniID;
extern QString ZapamceniIDRadneOrganizacije;

// The base of every single-table registry: a list of the rows of qMain with a search box
// on the left, entry pages bound to the same row on the right, navigators below. It adds
// the rights checks, the confirmation before a save or discard the user did not ask for,
// optional transactions, new GUID keys, the activity log, incremental search, Croatian
// messages for database errors, the chaining of detail queries (every query of the form
// whose master is dsMain) and the refresh of other open windows that show the same table.
class TfrmInheritAzuriranje : public TfrmInheritForm {
    Q_OBJECT
public:
    TfrmInheritAzuriranje(QWidget* owner, const QString& modul);

    QSplitter* splVerticalMain;
    QWidget* pnlLeft;
    QWidget* pnlTrazi;
    QLineEdit* edtTrazi;
    QPushButton* btnTrazi;
    QWidget* pnlGrid;
    TDBGrid* grdMain;
    QWidget* pnlNavigator;
    TDBNavigator* dbnScroll;
    TDBNavigator* dbnRefresh;
    QWidget* pnlMain;
    QWidget* pnlUnos;
    // The entry pages scroll when the window is smaller than they are.
    QScrollArea* sbxUnos;
    QTabWidget* pcUnos;
    QWidget* tsOpcenito;
    QWidget* pnlBottom;
    TDBNavigator* dbnCommand;
    QPushButton* btnZaglavljaTrazi;
    QPushButton* btnIspisi;
    TDBNavigator* dbnPC;
    ado::TADOQuery* qMain;
    ado::TDataSource* dsMain;

    QString FModul;
    // Whether the focus is on a page of pcUnos that edits something other than the row (its
    // own lists and boxes; the page carries the property "neovisnoOZapisu"): entering it while
    // the row is browsed keeps the focus there, and the keys typed there (Enter, "+", "-", F5)
    // are its own, not the row's commands.
    bool FokusIzvanZapisa() const;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& action) override;
    void FormKeyPress(QChar& key) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    virtual void btnIspisiClick();
    virtual void btnTraziClick();
    virtual void btnZaglavljaTraziClick();
    virtual void dbnCommandBeforeAction(TNavigateBtn button);
    virtual void dbnPCBeforeAction(TNavigateBtn button);
    virtual void edtTraziKeyUp(int& key, Qt::KeyboardModifiers shift);
    virtual void grdMainDrawColumnCell(TDBGridCell& cell);
    virtual void grdMainKeyUp(int& key, Qt::KeyboardModifiers shift, const QString& text);
    virtual void pcUnosEnter();
    virtual void qMainAfterCancel(ado::TDataSet& dataSet);
    virtual void qMainAfterDelete(ado::TDataSet& dataSet);
    virtual void qMainAfterEdit(ado::TDataSet& dataSet);
    virtual void qMainAfterInsert(ado::TDataSet& dataSet);
    virtual void qMainAfterPost(ado::TDataSet& dataSet);
    virtual void qMainAfterScroll(ado::TDataSet& dataSet);
    virtual void qMainBeforeCancel(ado::TDataSet& dataSet);
    virtual void qMainBeforeDelete(ado::TDataSet& dataSet);
    virtual void qMainBeforeEdit(ado::TDataSet& dataSet);
    virtual void qMainBeforeInsert(ado::TDataSet& dataSet);
    virtual void qMainBeforePost(ado::TDataSet& dataSet);
    virtual void qMainDeleteError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action);
    virtual void qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action);
    virtual void splVerticalMainMoved();

protected:
    // A register opened as a window of its own is sized to its contents and kept on the
    // screen: never taller or wider than the screen's free area; one maximised in the main
    // window's area fills that area, never wider.
    void StaniNaEkran();

    bool eventFilter(QObject* watched, QEvent* e) override;

    ado::TDataSetState qMainState = ado::dsInactive;
    bool UseTransactions = false;
    // The lines of a saved record are kept while it is browsed too (each line saved on its
    // own), not only while the record is in entry: the lines' navigators are on whenever the
    // list has a current record.
    bool StavkeSpremljenogZapisa = false;
    bool PreskociAfterPost = false;
    bool PreskociBeforeEdit = false;
    bool PostOk = false;
    bool CancelOk = false;

private:
    static constexpr int kMaxDetails = 101;
    struct Detail {
        ado::TCustomADODataSet* dataSet;
        ado::TDataSetNotifyEvent BeforeInsertOld, OnNewRecordOld, AfterInsertOld, AfterScrollOld,
            AfterPostOld, AfterEditOld;
        ado::TDataSetErrorEvent OnPostErrorOld;
    };
    Detail* detailOf(ado::TDataSet& dataSet);
    QString detailWord(ado::TDataSet& dataSet) const;
    void OnemoguciNavigatoreDetalja();
    void OmoguciSveNavigatore();
    void DetailBeforeInsert(ado::TDataSet& dataSet);
    void DetailNewRecord(ado::TDataSet& dataSet);
    void DetailAfterInsert(ado::TDataSet& dataSet);
    void DetailAfterEdit(ado::TDataSet& dataSet);
    void DetailAfterPost(ado::TDataSet& dataSet);
    // Whether the widget is (or lies in) a field bound to a line query.
    bool UPoljuDetalja(const QWidget* w) const;
    void FokusirajPrvaPoljaDetalja(ado::TDataSet& dataSet);
    void PrilagodiSirineKolona();
    void OsvjeziOtvoreneForme();

    std::vector<Detail> details_;
};

// The link column of a detail query: the run of letters and digits just before " = :ID".
QString VeznaKolona(const QString& sql);

} // namespace framework
