#pragma once

#include "framework/FormRegistry.h"
#include "framework/TfrmInheritZaglavljaStavkeGrid.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/neprofitno/Temeljnica.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace framework {
class TDBGrid;
}

namespace ledger::neprofitno {

// The posting screen over a ledger's own books (the ledger given): the vouchers of one document
// kind of the current entity in the posting period, and the current voucher's items typed into
// the grid (account, fund where the ledger keeps funds, partner, profit centre, description,
// debit, credit); the templates, the matching page and the Tab and F8 keys only over the
// non-profit ledger. The base of the non-profit ledger's screen (TfrmNeprofitnoKnjizenje) and of
// the craftsmen's (crafts/TfrmObrtniciKnjizenje, through the protected API below); it is made
// only through them. A short descendant of the header/items grid base; the rules are
// PravilaTemeljnice's: the datasets the screen opens, the proposed number and the header's
// checks, the item's checks by its account's kind with its open parts, the refusals of changing
// a matched item and of deleting what a VAT book has numbered.
class TfrmKnjizenjeTemeljnica : public framework::TfrmInheritZaglavljaStavkeGrid,
                                public framework::BankStatementPreset {
    Q_OBJECT
public:
    // The name of the document kind a settings field of the user's row names
    // ("NeprofitnoPostavke.DefDokument"), empty when it names none; the row is made first when
    // the user has none.
    static QString NazivZadanogDokumenta(ado::TADOConnection& conn, const QString& zadanaPostavka,
                                         const Knjiga& knjiga = Neprofitno());
    // The notice of an action whose settings field names no kind (the screen then opens on the
    // first kind): "Nije definiran pretpostavljeni dokument bankovnih izvoda. ..." for the bank
    // statements, daily turnover, cash, vouchers and the two invoice kinds; empty for "Knjiženje"
    // and for a field of another ledger.
    static QString PorukaBezZadanogDokumenta(const QString& zadanaPostavka,
                                             const Knjiga& knjiga = Neprofitno());
    // Opened by "Bankovni izvodi".
    void postaviBankovneIzvode() override { BankovniIzvodi = true; }
    bool BankovniIzvodi = false;

    const Knjiga& Knjiga_;
    QString RadnaOrganizacijaID;
    knjizenje::PostavkeKnjizenja Postavke;
    ado::TADOQuery *qKonta, *qFondovi = nullptr, *qPoslovniPartneri,
                            *qMjestaTroska; // funds: a ledger with them

    void qZaglavljaAfterInsert(ado::TDataSet& d) override;
    void qZaglavljaBeforePost(ado::TDataSet& d) override;
    void qZaglavljaBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterInsert(ado::TDataSet& d) override;
    void qStavkeBeforeEdit(ado::TDataSet& d) override;
    void qStavkeBeforePost(ado::TDataSet& d) override;
    void qStavkeBeforeDelete(ado::TDataSet& d) override;
    void qStavkeAfterPost(ado::TDataSet& d) override;
    void qStavkeBeforeInsert(ado::TDataSet& d) override;
    void qStavkeAfterDelete(ado::TDataSet& d) override;
    // An item given up returns to the stored one, whose columns follow its own account again.
    void qStavkeAfterCancel(ado::TDataSet& d) override;
    void qZaglavljaAfterScroll(ado::TDataSet& d) override;

    // Item entry in the non-profit ledger: the fund typed only with the setting UnosFonda (its
    // DefFondID proposed), the fund, account and partner of the item current when a new one is
    // started carried over with InicijalizacijaStavke, the description of the last item saved
    // proposed (forgotten on another voucher), the kind's default account on a voucher's first
    // item; the columns in the order "Fond", "Konto", "Naziv konta", "Poslovni partner", the
    // profit centre, "Opis", the amounts and their open parts, with the voucher's four sums under
    // them ("Ukupno:").
    struct Prethodna {
        QString FondID, KontoID, PoslovniPartnerID;
    } PrethodnaStavka;
    QString ZadnjiOpis;
    // "Pregled" on both pages (the non-profit ledger): the current voucher's print, after the
    // module's "Pregled" (IspisTemeljnice).
    QPushButton *btnIspisZaglavlja = nullptr, *btnIspisStavki = nullptr;
    void btnIspisClick();
    QLabel *lblSumaDugovni = nullptr, *lblSumaPotrazni = nullptr, *lblSumaDugovniOtvoren = nullptr,
           *lblSumaPotrazniOtvoren = nullptr;
    void OsvjeziSume();

    // "URA" / "IRA" on the items page: the VAT-book entry of the current item (TfrmNeprofitnoURA /
    // TfrmNeprofitnoIRA by the form registry), after the question when the kind or the account is
    // not meant for the book; also opened by itself after an item of such a kind and account is
    // saved.
    QPushButton *btnURA, *btnIRA;
    void OtvoriKnjigu(bool ura);
    // "Kopiraj temeljnicu  u novu": the current voucher copied to a date (after the module's
    // "Dodavanje"), TfrmNeprofitnoKopirajDokument.
    QPushButton* btnKopirajTemeljnicu;
    void KopirajTemeljnicuClick();
    // "Zaključi" with its arrow and menu (the non-profit ledger), also the list's right click.
    QPushButton* btnZakljuci = nullptr;
    QToolButton* btnZakljuciIzbornik = nullptr;
    QMenu* pmZakljuci = nullptr;
    QAction* actKopirajTemeljnicu = nullptr;

    // The matching of the current item (the non-profit ledger only; the craftsmen's screen has its
    // own closing). "Za&tvaranje": opened by "Zatvori" for a stored item with an open part, or by
    // itself when the partner column of a wholly open item is left in a credit document; the
    // candidates are the open items of the entity in the posting period on the item's account and
    // partner (from entry only those of another document type), filtered by the amount mode while
    // the item has an open part. "&Pregled zatvorenosti": the item's matchings, reopened one by one
    // or all at once.
    QWidget *tsZatvaranje = nullptr, *tsPregled = nullptr;
    ado::TADOQuery *qZatvaranjeStavka = nullptr, *qOtvoreneStavke = nullptr, *qPregledStavka = nullptr,
                   *qPregled = nullptr;
    framework::TDBGrid *pnlZatvaranjeStavka = nullptr, *grdOtvoreneStavke = nullptr;
    QWidget* pnlFilter = nullptr;
    QRadioButton *rbJednako = nullptr, *rbPriblizno = nullptr, *rbSve = nullptr;
    QLineEdit *edtOpis = nullptr, *edtDugovni = nullptr, *edtPotrazni = nullptr;
    QPushButton *btnZatvori = nullptr, *btnPregledZatvorenosti = nullptr, *btnTrazi = nullptr,
                *btnZatvaranjeTrazi = nullptr, *btnPotvrdi = nullptr, *btnOdustani = nullptr,
                *btnOtvoriJednuStavku = nullptr, *btnOtvoriSveStavke = nullptr, *btnPregledZatvori = nullptr;
    // Set while the page was opened from item entry.
    bool ZatvaranjeIzUnosa = false;
    bool OtvoriZatvaranjeIzUnosa();
    void btnZatvoriClick();
    void OsvjeziStavkeZaZatvaranje();
    void PredloziIznoseZatvaranja();
    void btnTraziClick();
    void btnPotvrdiClick();
    void btnOdustaniClick();
    void btnPregledClick();
    void btnOtvoriJednuStavkuClick();
    void btnOtvoriSveStavkeClick();
    void grdStavkeColExit() override;
    void FormShow() override;
    // The header list's columns by the kind's description: "URA" and "IRA" show the partner and
    // the profit centre; any other kind hides them and gives their widths to the description.
    void RasporediStupceZaglavlja();
    // Leaving the items page saves the item in entry first and, on a voucher that is not
    // balanced, asks "Temeljnica nije uparena. Da li ste završili?" (No stays); closing the screen
    // asks the same (the non-profit ledger).
    bool pcZaglavljaStavkeChanging() override;
    // Closing the screen on a voucher that is not balanced asks first (No keeps it); closing the
    // bank statements then reports the entity's e-invoice payments to the product's own e-invoice
    // service when it exchanges e-invoices through it (the non-profit ledger).
    void FormClose(framework::TCloseAction& action) override;
    bool Uparena() const;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Keys released in the item grid (the non-profit ledger). Tab: arriving on "Potrazni" with an
    // account of the voucher's own side saves the item and starts the next; arriving on
    // "Dugovni" with an account of the other side passes on to "Potrazni"; arriving on the
    // account's name passes on to the first column from the partner's on that can be typed
    // into. F8 in an item in entry: the pick list of the column (OdaberiIzPopisa).
    void grdStavkeKeyUp(int key, Qt::KeyboardModifiers shift);
    // The chart by code or by name, the active partners (with the partners' register behind
    // "Dodaj") or the entity's profit centres, standing on the first row that begins with what
    // was typed into the grid; the choice is written into the item and Tab sent on.
    void OdaberiIzPopisa();
    ado::TADOQuery* qKontaPoNazivu = nullptr;
    // The partner and profit-centre columns of the item by the kind of its account (the
    // non-profit ledger), whenever the account changes, when an item is put into edit and when a
    // stored item becomes current: a column the kind does not carry is emptied (in entry) and
    // locked, one it carries opened; an account of any other kind leaves them as they are in
    // entry and opens both on a stored item.
    void PostaviPoljaPoVrstiKonta();

    // Templates (non-profit ledger): after the first item of a new voucher of a debit document the
    // template of its document, account and partner is offered ("Želite dodati ostale stavke po
    // predlošku?") and its items added as factors of the first item's amount; without one the
    // voucher is kept as a template once it is balanced and the user says it is finished.
    bool PamtimPredlozak = false, DodajemPoPredlosku = false;
    void PonudiPredlozakNeprofitno();
    // An item was saved or deleted since the header list was last read: arriving on the header
    // page reads it again (its sums, partner and description) on the same voucher.
    bool StavkeMijenjane = false;

protected:
    TfrmKnjizenjeTemeljnica(QWidget* owner, const QString& modul, const QString& filter,
                            const Knjiga& knjiga);

    // The extension of this screen by a screen over another ledger's books (the craftsmen's
    // posting screen): the only members it reaches besides the header/items grid base's and the
    // handlers it overrides (calling these first or last). It reads the ledger, the entity and
    // the user's settings, renames the VAT-book buttons, answers the VAT-book question, opens an
    // item's VAT-book entry after its own post and reads the descriptions of the document kind
    // and of an account; it writes none of this screen's data.
    const Knjiga& knjiga() const { return Knjiga_; }
    const QString& radnaOrganizacija() const { return RadnaOrganizacijaID; }
    const knjizenje::PostavkeKnjizenja& postavke() const { return Postavke; }
    // The captions of the items page's "URA" and "IRA" buttons.
    void NatpisiGumbaKnjiga(const QString& ura, const QString& ira);
    // The question asked before the VAT book's entry of an item whose document kind or account
    // description is not meant for the book (empty: none).
    virtual QString PitanjeKnjige(bool ura, const QString& opisDokumenta, const QString& opisKonta) const;
    // After an item is saved: the VAT-book entry its account and document kind call for.
    void OtvoriKnjigeStavke(ado::TDataSet& d);
    // The description of the account ("URA", "IRA", "BLA", ...; empty for none).
    QString opisKonta(const QString& kontoID) const;
    // The description of the current document kind (empty without one).
    QString opisDokumenta() const;

private:
    // "Dugovni" or "Potražni": the type of the account (empty when it has none).
    QString tipKonta(const QString& kontoID) const;
    PravilaTemeljnice pravila() const;
    QString tipDokumentaFiltera() const;
    void napraviZatvaranje();
    void idiNaStranicu(QWidget* stranica);
    void sakrij(QWidget* stranica);
    QString idStavke() const;
    void citajStavku(ado::TADOQuery& q);
    void pitajZavrseno();
    void procitajZaglavljaNaIstojTemeljnici();
    bool sam_ = false;
    int sirinaOpisa_ = 0, sirinaPartnera_ = 0, sirinaMjesta_ = 0;
    // The page shown before the change the page control asks about.
    QWidget* prethodnaStranica_ = nullptr;
};

} // namespace ledger::neprofitno
