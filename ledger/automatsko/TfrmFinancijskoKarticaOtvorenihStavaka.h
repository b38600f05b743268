#pragma once

// The open-items card: the open items of one partner on one account of a ledger, in
// the user's display period, and the closing of one of them against a counter item for the amount
// the user confirms (the closing page). After a closing of a debit against a credit the voucher of
// a paid R2 invoice is generated when the user's ledger settings ask for it. Opened by the ribbon
// (module "Financijsko knjigovodstvo") or by a posting run on the transit item it has just posted
// (modules "Nabava", "Skladišno poslovanje"; the card then closes itself when the item is settled).

#include "framework/TfrmInheritForm.h"
#include "ledger/Knjige.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
}

namespace ledger::automatsko {

class TfrmFinancijskoKarticaOtvorenihStavaka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoKarticaOtvorenihStavaka(QWidget* owner, const QString& modul);

    QString FModul;
    // The ledger of the module: "Neprofitno knjigovodstvo" its own tables, chart, settings row and
    // paid-R2 posting, any other module the general ledger's.
    const Knjiga& Knjiga_;
    QComboBox* lePoslovniPartner;
    QPushButton* btnPrethodni;
    QPushButton* btnSljedeci;
    QComboBox* leKonto;
    QTabWidget* pcMain;
    QWidget* tsOtvoreneStavke;
    QWidget* tsZatvaranje;
    ado::TADOQuery* qOtvoreneStavke;
    ado::TADOQuery* qZatvaranjeStavka;
    ado::TADOQuery* qZatvaranje;
    framework::TDBGrid* grdOtvoreneStavke;
    framework::TDBGrid* grdZatvaranje;
    QPushButton* btnZatvoriStavku;
    QRadioButton* rbJednako;
    QRadioButton* rbPriblizno;
    QRadioButton* rbSve;
    QLineEdit* edtDugovni;
    QLineEdit* edtPotrazni;
    QPushButton* btnZatvori;
    QPushButton* btnPovratak;
    // The search: "&Traži" below each list (the find dialog over it), on the closing page the
    // description search of the counter list.
    QPushButton* btnTraziOtvorene;
    QPushButton* btnTraziZatvaranje;
    QLineEdit* edtOpis;
    QPushButton* btnTraziOpis;
    QPushButton* btnTraziSljedeci;

    void FormShow() override;
    // Chooses the account, the partner (by ID) and the open item; false when not in the list.
    bool OdaberiKonto(const QString& id);
    bool OdaberiPartnera(const QString& id);
    bool OdaberiStavku(const QString& id);
    void btnPrethodniClick();
    void btnSljedeciClick();
    void btnZatvoriStavkuClick();
    void btnZatvoriClick();
    void btnPovratakClick();
    void btnTraziOpisClick();
    void btnTraziSljedeciClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void OsvjeziOtvoreneStavke();
    void PostaviUvjetZatvaranja();
    void PredloziIznoseZatvaranja();
    void PrikaziStranicu(QWidget* stranica);
    // FROM the ledger's items with their voucher and its kind (s, z, d).
    QString izvorStavaka() const;
    QString Postavka(const QString& stupac) const;
    // Items of the entity's vouchers in the user's display period, on the account and of the
    // partner given, with an open part, and the further condition.
    QString Stavke(const QString& kontoID, const QString& partnerID, const QString& uvjet) const;

    ado::TDataSource* dsOtvoreneStavke;
    ado::TDataSource* dsZatvaranjeStavka;
    ado::TDataSource* dsZatvaranje;
    QString stavkaID_;
    QString zadnjiOpis_; // the description of the last search, for "Traži &slijedećeg"
};

} // namespace ledger::automatsko
