#pragma once

#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritForm.h"
#include "platform/ado/TDataSet.h"

#include <QColor>
#include <QDateTime>
#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {

class TDBGrid;
struct TDBGridCell;
class TfrmInheritZaglavljaStavke;

// What the document base uses of the shared business functions and of the sales screens.
// The program fills these at start-up; until then documents are never seen as changed by
// others and the commands that open other screens do nothing.
struct DokumentServisi {
    // PostojiZapisUTablici(table, "ID", ...): whether the row still exists.
    std::function<bool(const QString& tablica, const QString& id)> PostojiZapis;
    // DohvatiPodatakKolone(table, column, key column, key value).
    std::function<QString(const QString& tablica, const QString& kolona, const QString& kljuc,
                          const QString& vrijednost)>
        DohvatiPodatakKolone;
    // DokumentPromijenjenNakon(also the lines, header ID, header time, lines time).
    std::function<bool(bool iStavke, const QString& id, const QDateTime& zaglavlje, const QDateTime& stavke)>
        DokumentPromijenjenNakon;
    // DohvatiVrijemePromjeneDokumenta(header flag, header ID).
    std::function<QDateTime(bool zaglavlje, const QString& id)> DohvatiVrijemePromjeneDokumenta;
    // A column of the user's rights row (qPrava) as text ("True"/"False" for flags).
    std::function<QString(const QString& kolona)> PravoKorisnika;
    // A column of the current business entity's row.
    std::function<QString(const QString& kolona)> PodatakRadneOrganizacije;
    // The login name of the current user.
    std::function<QString()> Korisnik;
    // DohvatiIznosPredujmova(header ID).
    std::function<double(const QString& id)> DohvatiIznosPredujmova;
    // Opens a document dialog of the sales screens over this form: "ZakljuciViseDokumenata",
    // "KopirajDokument", "StornirajDokument" (with the storno amount), "GeneriranjeDokumentaProdaje",
    // "PreracunZbogKorekcije" (answers whether the recalculation ran to its end).
    std::function<bool(TfrmInheritZaglavljaStavke& form, const QString& dijalog, double iznos)> OtvoriDijalog;
};
DokumentServisi& dokumentServisi();

// A posting status letter: its name, row colour, whether the document may be changed and
// the message when not.
struct StatusKnjizenja {
    QChar oznaka;
    const char* naziv;
    QColor boja;
    bool promjenaDozvoljena;
    const char* poruka;
};
const StatusKnjizenja* StatusPoOznaci(const QString& oznaka);

// The base of document screens with a header and lines, each edited in an entry panel:
// a page of headers with a document-kind filter, a page of the current header's lines,
// line numbering, rights checks, the concurrency checks of goods documents, the keys of
// the screen, the activity log, the posting status and the commands on it.
class TfrmInheritZaglavljaStavke : public TfrmInheritForm {
    Q_OBJECT
public:
    TfrmInheritZaglavljaStavke(QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {});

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
    QPushButton* btnKnjizi;
    TDBNavigator* dbnZaglavljaCommand;
    TDBNavigator* dbnZaglavljaPC;
    QPushButton* btnKnjiziMenu;
    QWidget* pnlZaglavljaUnos;
    QWidget* pnlStavkeZaglavlje;
    QWidget* pnlStavkeGrid;
    TDBGrid* grdStavke;
    QWidget* pnlStavkeCommand;
    QPushButton* btnZaglavlja;
    QPushButton* btnStavkeTrazi;
    TDBNavigator* dbnStavkeCommand;
    TDBNavigator* dbnStavkePC;
    QWidget* pnlStavkeUnos;
    ado::TADOQuery* qZaglavlja;
    ado::TDataSource* dsZaglavlja;
    ado::TADOQuery* qStavke;
    ado::TDataSource* dsStavke;
    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    ado::TADOQuery* qFilter;
    ado::TADOQuery* qStatusiKnjizenja;
    QMenu* mnuKnjizi;
    QAction* mnuZakljuciDokument;
    QAction* mnuZakljucViseDokumenata;
    QAction* mnuKnjiziUFinancijsko;
    QAction* mnuRezervirajDokument;
    QAction* mnuStornirajDokument;
    QAction* mnuKonacniRacunKodStornoPredujma;
    QAction* mnuPonistiStatusDokumenta;
    QAction* mnuKopirajDokumentUNovi;
    QAction* mnuPreracunZbogKorekcije;

    QString FModul;
    bool PreskociBeforeEdit = false;
    bool PreskociBeforePost = false;
    bool PreskociAfterEdit = false;
    bool PreskociAfterPost = false;
    bool PreskociAfterCancel = false;
    bool NePrelaziNaUnosStavaka = false;
    bool DozvoliPostZakljucanogZaglavlja = false;
    QString msg;
    QDateTime fzZadnjeUpdateTime;
    QDateTime fsZadnjeUpdateTime;
    bool RobnoKnjizenjeFakturiranjeZaglavljaStavke = false;
    QString FilterPoslovneJediniceID;

    int DohvatiRedniBroj(const QString& tablica_id);
    void SrediCaptione();
    void ProvjeriIzmjeneUBazi(const QString& zaglavljeID, const QString& stavkaID);
    void PostaviStatusKnjizenja(const QString& Oznaka);
    bool StatusKnjizenjaOK();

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
    virtual void pcZaglavljaStavkeChange();
    virtual bool pcZaglavljaStavkeChanging();
    virtual void pnlStavkeUnosEnter();
    virtual void pnlStavkeZaglavljeEnter();
    virtual void pnlZaglavljaUnosEnter();
    virtual void pnlZaglavljaUnosExit();
    virtual void btnKnjiziClick();
    virtual void btnKnjiziMenuClick();
    virtual void grdZaglavljaMouseUp(Qt::MouseButton button, const QPoint& pos);
    virtual void grdZaglavljaDrawColumnCell(TDBGridCell& cell);
    virtual void grdStavkeDrawColumnCell(TDBGridCell& cell);
    virtual void mnuZakljuciDokumentClick();
    virtual void mnuZakljucViseDokumenataClick();
    virtual void mnuKnjiziUFinancijskoClick();
    virtual void mnuRezervirajDokumentClick();
    virtual void mnuStornirajDokumentClick();
    virtual void mnuKonacniRacunKodStornoPredujmaClick();
    virtual void mnuPonistiStatusDokumentaClick();
    virtual void mnuKopirajDokumentUNoviClick();
    virtual void mnuPreracunZbogKorekcijeClick();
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
    ado::TDataSetState qStavkeState = ado::dsInactive;
    QString TablicaStavke;
    bool RedniBrojeviStavaka = true;
    bool Filter = true;
    QString GridSearch;
    QString FVrijednostFiltera;
    QString FTablicaZaglavlja;
    QString FTablicaStavki;

private:
    void bindHandlers(bool attach);
    void prikaziPanelZaglavlja(bool show);
    void isprazniKontrole(ado::TDataSet& d);
    void osvjeziKontrole(ado::TDataSet& d);
    void ucitajVremena();
    void osvjeziRedak(ado::TADOQuery* q);
    QString idOf(ado::TDataSet* d) const;
    QString status() const;
    bool pravo(const QString& kolona) const;
    void odbij(const QString& poruka);
    void logCommand(ado::TADOQuery* q, TNavigateBtn button, const QString& what);
    void bojaRetka(TDBGridCell& cell, bool zaglavlje);

    bool ShiftCtrl = false;
    int currentPage_ = 0;
};

} // namespace framework
