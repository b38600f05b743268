#pragma once

#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TDataSet.h"

#include <functional>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {

class TDBGrid;
struct TDBGridCell;

// What the header/items bases share: the controls of the headers page and the frame of the
// lines page, the header, lines, parameters and filter queries, the wiring of the queries
// and the common controls to the handlers of the same names, and the handlers that behave
// the same in both. The lines grid and the entry panels are each base's own.
class TfrmInheritZaglavljaStavkeOsnova : public TfrmInheritForm {
    Q_OBJECT
public:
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

    QString FModul;
    bool PreskociBeforeEdit = false;
    bool PreskociBeforePost = false;
    bool PreskociAfterEdit = false;
    bool PreskociAfterPost = false;

    // Puts the chosen document kind (the filter row's Naziv) into the caption.
    void SrediCaptione();

    // Navigator captions, the headers page first, line numbering and the filter on.
    void FormCreate() override;
    void FormKeyPress(QChar& key) override;
    virtual void btnStavkeClick() = 0;
    virtual void btnZaglavljaClick() = 0;
    virtual void btnStavkeTraziClick();
    virtual void btnZaglavljaTraziClick();
    virtual void cmbFilterChange() = 0;
    virtual void dbnStavkeCommandBeforeAction(TNavigateBtn button) = 0;
    virtual void dbnZaglavljaCommandBeforeAction(TNavigateBtn button) = 0;
    virtual void grdZaglavljaDrawColumnCell(TDBGridCell& cell) = 0;
    virtual bool pcZaglavljaStavkeChanging();
    virtual void pnlStavkeZaglavljeEnter() = 0;
    virtual void pnlZaglavljaUnosEnter();
    virtual void pnlZaglavljaUnosExit();
    virtual void qZaglavljaAfterOpen(ado::TDataSet& d) = 0;
    virtual void qZaglavljaBeforeInsert(ado::TDataSet& d) = 0;
    virtual void qZaglavljaAfterInsert(ado::TDataSet& d) = 0;
    virtual void qZaglavljaBeforeEdit(ado::TDataSet& d) = 0;
    virtual void qZaglavljaAfterEdit(ado::TDataSet& d) = 0;
    virtual void qZaglavljaBeforePost(ado::TDataSet& d) = 0;
    virtual void qZaglavljaAfterPost(ado::TDataSet& d) = 0;
    virtual void qZaglavljaAfterCancel(ado::TDataSet& d) = 0;
    virtual void qZaglavljaBeforeDelete(ado::TDataSet& d) = 0;
    virtual void qZaglavljaAfterDelete(ado::TDataSet& d) = 0;
    virtual void qZaglavljaAfterScroll(ado::TDataSet& d) = 0;
    virtual void qZaglavljaDeleteError(ado::TDataSet& d, ado::EDatabaseError& e,
                                       ado::TDataAction& action) = 0;
    virtual void qZaglavljaPostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action);
    virtual void qStavkeBeforeInsert(ado::TDataSet& d) = 0;
    virtual void qStavkeAfterInsert(ado::TDataSet& d) = 0;
    virtual void qStavkeBeforeEdit(ado::TDataSet& d) = 0;
    virtual void qStavkeAfterEdit(ado::TDataSet& d) = 0;
    virtual void qStavkeBeforePost(ado::TDataSet& d) = 0;
    virtual void qStavkeAfterPost(ado::TDataSet& d) = 0;
    virtual void qStavkeAfterCancel(ado::TDataSet& d) = 0;
    virtual void qStavkeBeforeDelete(ado::TDataSet& d) = 0;
    virtual void qStavkeAfterDelete(ado::TDataSet& d) = 0;
    virtual void qStavkeAfterScroll(ado::TDataSet& d) = 0;
    virtual void qStavkeDeleteError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action);
    virtual void qStavkePostError(ado::TDataSet& d, ado::EDatabaseError& e, ado::TDataAction& action) = 0;

protected:
    // Creates the header, lines, parameters and filter queries with their data sources.
    TfrmInheritZaglavljaStavkeOsnova(QWidget* owner, const QString& modul, const QString& vrijednostFiltera);

    // The tab widget filling the form with the headers and lines pages.
    void PostaviStranice();
    // Moves the filter query to the document kind chosen in cmbFilter, puts it into the
    // caption and reopens the parameters, headers and lines (the last header current).
    void PrimijeniOdabraniFilter();
    // Whether a key is the "+" that inserts a row (the main keyboard's "=" key counts).
    static bool JePlus(int key, Qt::KeyboardModifiers shift);
    // A margin-less row layout on a panel.
    static QHBoxLayout* Redak(QWidget* w);
    // The panel of the read-only header grid on the headers page, stretched in its layout.
    void NapraviGridZaglavlja(QBoxLayout* stranica);
    // The command navigator (insert, delete, edit) and the post/cancel navigator of a
    // panel, on a data source; "Obriši" deletes only when `potvrdaBrisanja` (the question the
    // minus key asks on that page) says yes.
    void NapraviNavigatore(QWidget* panel, ado::TDataSource* ds, TDBNavigator*& command, TDBNavigator*& pc,
                           std::function<bool()> potvrdaBrisanja = {});
    // The activity-log action of a navigator command on a query: "Dodavanje", "Brisanje"
    // or "Ažuriranje" and what, empty for other commands. Insert appends the row itself,
    // logs it with the new row's ID and aborts the navigator's own insert.
    QString AkcijaNaredbe(ado::TADOQuery* q, TNavigateBtn button, const QString& what);
    // Wires the common buttons, the filter, the command navigators and the header grid's
    // painting to their handlers (the controls must exist).
    void PoveziKontrole();
    // A page change asks pcZaglavljaStavkeChanging first (a refusal keeps the page) and
    // then runs poPromjeni, if given.
    void PoveziPromjenuStranice(std::function<void()> poPromjeni);
    // Runs the entry panels' enter and exit handlers as the focus moves: the header entry
    // panel, a lines entry panel if given (its enter runs stavkeUnosEnter) and the lines
    // page's header panel.
    void PoveziFokusPanela(QWidget* stavkeUnos, std::function<void()> stavkeUnosEnter);
    // The header's edit and save handlers (BeforeEdit, AfterEdit, BeforePost, AfterPost);
    // with attach false they are detached.
    void PoveziUredjivanjeZaglavlja(bool attach);
    // Every other handler of the header and lines queries.
    void PoveziOstaleDogadaje();
    // Shows or hides the header entry panel; the lines and search buttons work only
    // while it is hidden.
    void prikaziPanelZaglavlja(bool show);

    // A new line takes its number under the lines counter's lock (the lines table, its
    // column that holds the header's ID) in a transaction that ends when the line is saved
    // (ZavrsiNumeriranje(true)), cancelled or refused by the database (false). A number
    // another user has meanwhile saved gives way to the next free one.
    void NumerirajStavku(ado::TDataSet& d, const QString& tablica, const QString& veza);
    // Opens that transaction for a line whose saving writes more than its row (a descendant's
    // lines made from it in its AfterPost, before the base's): it ends as the numbering's does.
    void OtvoriTransakcijuStavke();
    void ZavrsiNumeriranje(bool spremi);

    QString FVrijednostFiltera;
    ado::TDataSetState qStavkeState = ado::dsInactive;
    bool RedniBrojeviStavaka = true;
    bool Filter = true;

private:
    int currentPage_ = 0;
    bool transakcijaNumeriranja_ = false;
};

} // namespace framework
