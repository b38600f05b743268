#pragma once

#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavkeGrid.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "ledger/knjizenje/Zatvaranje.h"

#include <optional>

class QLineEdit;
class QMenu;
class QRadioButton;

namespace ledger::knjizenje {

// "Knjiženje": the general-ledger journal. Vouchers of one document kind at a time (chosen by
// group through the ribbon), their items typed into the grid under the rules of the account's
// kind, the matching of an item against its open counter items ("Za&tvaranje") and the review
// and reopening of its matchings ("&Pregled zatvorenosti"), the status menu of a voucher and
// the VAT-book dialogs opened by their registered names.
class TfrmFinancijskoKnjizenje : public framework::TfrmInheritZaglavljaStavkeGrid,
                                 public framework::DocumentKindPreset,
                                 public framework::BankStatementPreset {
    Q_OBJECT
public:
    TfrmFinancijskoKnjizenje(QWidget* owner, const QString& modul, const QString& vrijednostFiltera);

    bool BankovniIzvodi = false;
    PostavkeKnjizenja Postavke;
    ado::TADOQuery *qKonta, *qPoslovniPartneri, *qMjestaTroska, *qProjekti, *qStavkeSume, *qOtvoreneStavke,
        *qPregled, *qPregledStavka;
    QWidget *tsZatvaranje, *tsPregled;
    QLineEdit *edtDugovni, *edtPotrazni;
    QRadioButton *rbJednako, *rbPriblizno, *rbSve;
    QPushButton *btnFiltriraj, *btnOtvoriRacun, *btnERacunMenu, *btnVizualizacijaMnu;
    QMenu *mnuERacun, *mnuVizualizacija;
    ado::TADOQuery* qFinancijskoUlazniIzlazniERacuni;
    // "&Otvori račun": the sales document posted into the voucher, in the sales journal.
    void btnOtvoriRacunClick();
    // "Pregled" on either page: the current voucher's print.
    void Ispisi();
    QPushButton *btnZaglavljaIspisi, *btnStavkeIspisi;
    // The e-invoice of the voucher: its visualisation, its XML or its attachment.
    enum class NacinERacuna { Vizualizacija, XML, Prilog };
    void PrikaziERacun(NacinERacuna nacin);
    // Whether a link names the current item (false for an item not saved or a failed query).
    bool ProvjeraFinancijskoVeze();
    QPushButton *btnZatvori, *btnPregled, *btnURA, *btnIRA, *btnZakljuci, *btnZakljuciMenu, *btnPotvrdi,
        *btnOdustani, *btnOtvoriJednuStavku, *btnOtvoriSveStavke, *btnPregledZatvori;
    QMenu* mnuZakljuci;
    QLabel* lblRazlika;
    QLabel* pnlSaldo; // balance of a bank statement's account
    framework::TDBGrid *pnlZatvaranjeStavka, *grdOtvoreneStavke;
    ado::TADOQuery* qZatvaranjeStavka;
    QWidget* pnlFilter; // "Iznos:" mode of the counter list
    QLineEdit* edtOpis;
    QPushButton *btnTrazi, *btnTraziSlijedeceg, *btnZatvaranjeTrazi;
    bool AutomatskoZatvaranje = false, ZatvoriIstiDokument = false;

    void postaviVrstuDokumenta(const QString& uvjet, const QString& naziv,
                               const QString& zadanaPostavka) override;
    void postaviBankovneIzvode() override { BankovniIzvodi = true; }

    // Matching and review of the current item.
    void btnZatvoriClick();
    void btnPotvrdiClick();
    // After a matching: the voucher of a paid R2 invoice and of a paid import invoice, as the
    // user's settings ask; x and y the open amounts of the item and the counter item before it,
    // a and b the amounts typed.
    void ZatvoriPlaceneRacune(const QString& stavka, const QString& protu, const OtvoreniIznosi& x,
                              const OtvoreniIznosi& y, rtl::Currency a, rtl::Currency b);
    void btnOdustaniClick();
    void btnPregledClick();
    void btnOtvoriJednuStavkuClick();
    void btnOtvoriSveStavkeClick();
    void PostaviUvjetZatvaranja();
    // On leaving the link-mark column of an item: the counter list of an open analytic item of
    // a credit-type voucher (or of a voucher closed within itself), the closing page when it
    // has rows.
    void AutomatskoZatvori();
    void btnTraziClick();
    void btnTraziSlijedecegClick();
    void grdStavkeColExit() override;
    // The bank statement's balance panel (voucher page, kind "BI" only).
    void PostaviPnlSaldo();
    std::optional<QString> DohvatiSaldo();
    void FormClose(framework::TCloseAction& action) override;
    bool pcZaglavljaStavkeChanging() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void PredloziIznoseZatvaranja();
    // The VAT books of the current item.
    void btnURAClick();
    void btnIRAClick();
    // The status menu.
    void mnuZakljuciTemeljnicuClick();
    void mnuRezervirajTemeljnicuClick();
    void mnuStornirajTemeljnicuClick();
    void mnuKopirajTemeljnicuClick();
    void mnuPonistiStatusTemeljniceClick(bool sveStatuse);
    void Unosnapomene1Click();
    void mnuOsvjeziTemeljnicuClick();
    void btnFiltrirajClick();

    void FormShow() override;
    // Back in the window: the user's periods as the settings now hold them, the voucher list (on
    // a changed display period reopened on it) and the current voucher's items and sums as the
    // database now holds them, on the same voucher; nothing while a voucher or an item is in
    // entry or the matching page is open.
    void FormActivate() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void btnZaglavljaClick() override;
    void cmbFilterChange() override;
    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforeEdit(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;
    void qStavkeBeforeInsert(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeAfterEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterScroll(ado::TDataSet& d) override;

    QString RadnaOrganizacijaID;

    // Field rules by the account's kind: partner, cost centre and link mark editable or emptied
    // and read-only.
    void PodesiPoljaPoVrstiKonta();
    // The document kind's default cost centre on an account that carries one.
    void InicirajMjestoTroska();
    // The project, account and partner of the item under the cursor when a new item was
    // started (with InicijalizacijaStavke).
    QString NoviProjektID, NoviKontoID, NoviPoslovniPartnerID;
    // Templates: lines being appended, and the voucher to be stored as a template (with its
    // partner) once it is finished.
    bool DodajemPoPredlosku = false, PamtimPredlozak = false, PamtimPredlozakPP = false;
    // Items changed since the voucher list was read.
    bool ZaglavljaRequery = false;
    // The number proposed for the voucher being inserted.
    int ZaglavljaBroj = 0;
    // The date of the voucher being inserted changed: its number proposed again for the date's year.
    void predloziBrojZaDatum();
    void PrimijeniPredlozak();
    // F8 in the item grid: the chart of accounts, the partners (analytic accounts) or the cost
    // centres (where the item takes one), the chosen row put on the item.
    void OdaberiIzPopisa();
    // Keys in the link mark: the supplier's VAT by collected fees against the R2 accounts of the
    // general settings.
    void ProvjeriR2Dobavljaca();
    // Tab in the item grid: past the account's name; on an account of the voucher's own type a
    // Tab into the credit starts the next item, on one of the other type a Tab into the debit
    // goes on to the credit.
    void TabUStavkama();

private:
    // The voucher's model over the window's connection, for the user logged in.
    Temeljnica model() const;
    // A refusal of the model: its field's control focused, its message shown and the action
    // aborted; nothing when it is empty.
    void odbij(const framework::Odbijanje& o);
    // The set-up of the window (TfrmFinancijskoKnjizenjeIzgled.cpp but the datasets).
    void postaviUpite();
    void izgradiZaglavlja();
    void izgradiStavke();
    void izgradiZatvaranje();
    void izgradiPregled();
    QString idZaglavlja() const;
    QString idStavke() const;
    QString opisDokumenta() const;
    bool uparena();
    void osvjeziSume();
    // "Zatvori" while the item has an open amount, "Pregled" once it has been matched at all.
    void postaviGumbeZatvaranja();
    void osvjeziZaglavlja(const QString& id);
    void otvoriKnjigu(const QString& forma, bool ura);
    QString Opis_;
    bool potvrdaZatvaranja_ = false; // the matching page saves the item it matches
    bool pitajZavrseno();            // the balance question; true when the voucher is finished
    void idiNaStranicu(QWidget* stranica);
    bool sam_ = false;   // the journal itself changes the page
    QString stupac_;     // the field of the item grid's column the cursor is in
    QString zadnjiOpis_; // the last description searched on the closing page
    bool nadiOpis(const QString& tekst, int odRetka);
};

} // namespace ledger::knjizenje
