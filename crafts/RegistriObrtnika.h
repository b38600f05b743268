#pragma once

// The craftsman's registers as data on the code-list window: the tax books of each kind (the
// receipts and expenses, the incoming and outgoing invoices, the cash invoices, the daily
// turnover, the auxiliary records), each booked with one of his documents and accounts, and his
// chart of accounts with each account's books.

#include "masterdata/Sifarnici.h"

class QComboBox;
class QLineEdit;
class QMenu;

namespace framework {
class FormRegistry;
}

namespace crafts {

// The craftsmen's posting templates ("Predlošci", ledger's register of templates over this
// ledger, its headers listed with the account's code and name, partner and side, its items with
// the account's code and name): the header and item actions logged by their own names, an item deleted only
// after the question and the others numbered again, and a second template for the same document, account and
// partner, or a second item on one account, refused by name. Tab from "Strana:" offers to go on
// to the items; the items page shows the template's document, account and partner above them,
// and an item's account is chosen by typing its code or its name.
class TfrmObrtniciPredlosci : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmObrtniciPredlosci(QWidget* owner, const QString& modul);
    void FormCreate() override;
    void FormShow() override;
    // "+", "*" and "-" on a browsed header are its navigator's Insert, Edit and Delete, logged alike.
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    // Enter typed as Tab (the user's setting) leaves "Strana:" as Tab does, with its question.
    void FormKeyPress(QChar& key) override;
    void dbnCommandBeforeAction(framework::TNavigateBtn button) override;
    void navStavkeBeforeAction(framework::TNavigateBtn button);
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainPostError(ado::TDataSet& dataSet, ado::EDatabaseError& e, ado::TDataAction& action) override;
    // Tab out of "Strana:" while a header is typed: "Želite prijeći na unos stavaka?"; Yes
    // stores the header and goes on to its items (NaStavke), No leaves the focus on "Strana:".
    void edtStranaTab();
    // The stored header's items, the header kept in editing meanwhile: the items page, a new
    // first item when it has none, else its current item edited, typed from the account on.
    void NaStavke();

    // The items page's bar: the template's document, account code and name and partner, read
    // only (entering one passes the focus to the items).
    QLineEdit *dbeDokumentKnjizenja = nullptr, *dbeKonto = nullptr, *dbeNazivKonta = nullptr,
              *dbePoslovniPartner = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void prikaziTraku();
    void fokusNaKonto();

    QString modul_;
    ado::TADOQuery* konta_ = nullptr;
    ado::TADOQuery* kontaNaziva_ = nullptr;
    QWidget* stranicaStavki_ = nullptr;
    QWidget* edtStrana_ = nullptr;
};

// The posting documents ("Dokumenti", ledger's register of document kinds over this ledger): the
// default account by its code and its name, each a column of its own in the list and the find
// dialog ("Pretpostavljeni konto", "Naziv pretpostavljenog konta").
class TfrmObrtniciDokumenti : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmObrtniciDokumenti(QWidget* owner, const QString& modul);
    void FormShow() override;

private:
    ado::TADOQuery* konta_ = nullptr;
};

// The register of the tax books of one kind ("KPI", "IRA", "URA", "GOT", "BLA", "TEM"): only the
// books of the kind are listed, and a new book is of the kind.
class TfrmObrtniciKnjige : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmObrtniciKnjige(QWidget* owner, const QString& modul, const masterdata::Sifarnik& opis,
                       const QString& vrsta);
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    // The incoming invoices' books: with neither the EU nor the domestic reverse-charge box
    // ticked the initial EU book of outgoing invoices is cleared (while the book is edited) and
    // cannot be chosen; with either it can.
    void zastaviceKnjigeURAClick();
    // A book saved or deleted: the EU books of outgoing invoices offered are read again.
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    void qMainAfterDelete(ado::TDataSet& dataSet) override;

private:
    void osvjeziEUKnjigeIRA();
    QString vrsta_;
};
const masterdata::Sifarnik& OpisKnjigaObrtnika(const QString& vrsta);

// The chart of accounts ("Kontni plan"): the account, and beside it its one row of books
// (ObrtniciKontniPlanVeze: the VAT book, the receipts-and-expenses book and the auxiliary records'
// book it is limited to), kept after the account is saved when any of them is chosen.
class TfrmObrtniciKontniPlan : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmObrtniciKontniPlan(QWidget* owner, const QString& modul);

    QComboBox *cmbKnjiga, *cmbKPI, *cmbPomocneEvidencije;
    // The VAT and P-PPI positions' captions explain the positions when clicked.
    void FormCreate() override;
    void qMainAfterScroll(ado::TDataSet& dataSet) override;
    void qMainAfterPost(ado::TDataSet& dataSet) override;
    // "Pregled" offers "Ispis kontnog plana": the shared print of the chart, for this ledger.
    void btnIspisiClick() override;
    void mnuIspisKontnogPlanaClick();
    QMenu* mnuIspis = nullptr;
};
const masterdata::Sifarnik& OpisKontnogPlanaObrtnika();
// Saves an account's books: its one link row, made when a book is chosen and there is none.
void SpremiKnjigeKonta(ado::TADOConnection& conn, const QString& kontoID, const QString& knjigaID,
                       const QString& kpiID, const QString& pomocneEvidencijeID);

void RegistrirajRegistre(framework::FormRegistry& registar);

} // namespace crafts
