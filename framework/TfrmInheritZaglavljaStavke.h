#pragma once

#include "framework/PromjeneDokumenta.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TDBNavigator.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "platform/ado/TDataSet.h"
#include "platform/rtl/Hook.h"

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

// What the document base uses of the program's users, business entity and sales screens.
// The program's session sets these at start-up; a hook called unset raises
// rtl::EHookNotSet with its name. The dialogs over a document are the ones the modules
// register (FormRegistry::registerDocumentDialog). The document rules themselves (change times,
// locked headers, posting statuses, numbering) are plain classes over the form's
// connection: PromjeneDokumenta, StatusiKnjizenja, Brojac.
struct DokumentServisi {
    // A column of the user's rights row (qPrava) as text ("True"/"False" for flags).
    rtl::Hook<QString(const QString& kolona)> PravoKorisnika{"DokumentServisi::PravoKorisnika"};
    // A column of the current business entity's row.
    rtl::Hook<QString(const QString& kolona)> PodatakRadneOrganizacije{
        "DokumentServisi::PodatakRadneOrganizacije"};
    // The login name of the current user.
    rtl::Hook<QString()> Korisnik{"DokumentServisi::Korisnik"};
    // DohvatiIznosPredujmova(header ID): set by the sales module.
    rtl::Hook<double(const QString& id)> DohvatiIznosPredujmova{"DokumentServisi::DohvatiIznosPredujmova"};
    // Opens a document dialog of the sales screens over this form: "ZakljuciViseDokumenata",
    // "KopirajDokument", "StornirajDokument" (with the storno amount), "GeneriranjeDokumentaProdaje",
    // "PreracunZbogKorekcije" (answers whether the recalculation ran to its end).
    rtl::Hook<bool(TfrmInheritZaglavljaStavke& form, const QString& dijalog, double iznos)> OtvoriDijalog{
        "DokumentServisi::OtvoriDijalog"};
    // The program's switch "/NeProvjeravajRobnoUpdate": no goods document counts as changed.
    bool NeProvjeravajRobnoUpdate = false;
    // The test that the database's triggers still fire, run before a header or a line is
    // inserted or saved; when they do not, it ends the program and aborts the save.
    rtl::Hook<void()> ProvjeriOkidanjeTrigera{"DokumentServisi::ProvjeriOkidanjeTrigera"};
    // Whether this workstation may change documents of the business unit (a remote
    // workstation may be bound to one unit); a refusal has shown its warning.
    rtl::Hook<bool(const QString& PoslovnaJedinicaID)> ProvjeriPravoAzuriranjaPJ{
        "DokumentServisi::ProvjeriPravoAzuriranjaPJ"};
};
DokumentServisi& dokumentServisi();

// The base of document screens with a header and lines, each edited in an entry panel:
// a page of headers with a document-kind filter, a page of the current header's lines,
// line numbering, rights checks, the concurrency checks of goods documents, the keys of
// the screen, the activity log, the posting status and the commands on it.
class TfrmInheritZaglavljaStavke : public TfrmInheritZaglavljaStavkeOsnova {
    Q_OBJECT
public:
    TfrmInheritZaglavljaStavke(QWidget* owner, const QString& modul, const QString& vrijednostFiltera = {});

    QPushButton* btnKnjizi;
    QPushButton* btnKnjiziMenu;
    TDBGrid* grdStavke;
    QWidget* pnlStavkeUnos;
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

    bool PreskociAfterCancel = false;
    bool NePrelaziNaUnosStavaka = false;
    bool DozvoliPostZakljucanogZaglavlja = false;
    QString msg;
    QDateTime fzZadnjeUpdateTime;
    QDateTime fsZadnjeUpdateTime;
    bool RobnoKnjizenjeFakturiranjeZaglavljaStavke = false;
    QString FilterPoslovneJediniceID;

    int DohvatiRedniBroj(const QString& tablica_id);
    void ProvjeriIzmjeneUBazi(const QString& zaglavljeID, const QString& stavkaID);
    void PostaviStatusKnjizenja(const QString& Oznaka);
    bool StatusKnjizenjaOK();

    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    // What "-" and "Obriši" ask before a header or line is deleted (the right first).
    bool PotvrdjenoBrisanje();
    void btnStavkeClick() override;
    void btnZaglavljaClick() override;
    void cmbFilterChange() override;
    void dbnStavkeCommandBeforeAction(TNavigateBtn button) override;
    void dbnZaglavljaCommandBeforeAction(TNavigateBtn button) override;
    virtual void pcZaglavljaStavkeChange();
    virtual void pnlStavkeUnosEnter();
    void pnlStavkeZaglavljeEnter() override;
    virtual void btnKnjiziClick();
    virtual void btnKnjiziMenuClick();
    virtual void grdZaglavljaMouseUp(Qt::MouseButton button, const QPoint& pos);
    void grdZaglavljaDrawColumnCell(TDBGridCell& cell) override;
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
    // The change-time and locked-header rules of goods documents over the form's
    // connection, on the goods tables below.
    PromjeneDokumenta Promjene() const;
    PromjeneDokumenta::Vremena Zapamceno() const { return {fzZadnjeUpdateTime, fsZadnjeUpdateTime}; }

    QString TablicaStavke;
    // The tables of goods documents that the change checks read.
    QString TablicaRobnihZaglavlja = QStringLiteral("FakturiranjeZaglavlja");
    QString TablicaRobnihStavki = QStringLiteral("FakturiranjeStavke");
    QString GridSearch;
    QString FTablicaZaglavlja;
    QString FTablicaStavki;

    // Whether the user may write the form's module's documents (any of "Dodavanje", "Izmjena",
    // "Brisanje", as the database holds them); when not, says so ("Niste ovlašteni.").
    bool SmijePisatiDokumente() const;

private:
    void bindHandlers(bool attach);
    void isprazniKontrole(ado::TDataSet& d);
    void osvjeziKontrole(ado::TDataSet& d);
    void ucitajVremena();
    void osvjeziRedak(ado::TADOQuery* q);
    QString idOf(ado::TDataSet* d) const;
    QString status() const;
    bool pravo(const QString& kolona) const;
    void odbij(const QString& poruka);
    void provjeriPravoJedinice();
    // Refuses (message and abort) an operation that the goods document rules refuse.
    void provjeriPromjene(PromjeneDokumenta::Operacija op, bool dozvoliZakljucano = false,
                          bool bezUsporedbe = false);
    void logCommand(ado::TADOQuery* q, TNavigateBtn button, const QString& what);
    void bojaRetka(TDBGridCell& cell, bool zaglavlje);
    // Whether the header's document kind is an advance-payment invoice kind.
    bool racunZaPredujam() const;

    bool ShiftCtrl = false;
};

} // namespace framework
