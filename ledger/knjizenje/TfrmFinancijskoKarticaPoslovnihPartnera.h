#pragma once

#include "framework/TfrmInheritForm.h"
#include "ledger/Knjige.h"

#include <QDate>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace ado {
class TADOQuery;
}

namespace ledger::knjizenje {

// "Kartica poslovnih partnera": one partner's items on one account in the display period,
// the closure overview of a chosen item and the reopening of one or all of its links
// (through the database's matching functions only), of the given ledger (its items, chart,
// settings and matching functions, the right of its module).
class TfrmFinancijskoKarticaPoslovnihPartnera : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFinancijskoKarticaPoslovnihPartnera(QWidget* owner, const QString& modul,
                                            const Knjiga& knjiga = Financijsko());

    QComboBox *cmbPartner, *cmbKonto;
    QStackedWidget* pcStranice;
    QWidget *tsStavke, *tsPregled;
    ado::TADOQuery *qStavke, *qOdabrana, *qPregled;
    QPushButton *btnPregledZatvorenosti, *btnOtvoriJednuStavku, *btnOtvoriSveStavke, *btnPovratak,
        *btnPrethodni, *btnSljedeci, *btnTraziStavke, *btnTraziPregled;

    void Osvjezi();
    void btnPregledZatvorenostiClick();
    void btnOtvoriJednuStavkuClick();
    void btnOtvoriSveStavkeClick();
    void btnPovratakClick();
    // "<" (-1) and ">" (+1): the nearest partner with items on the account.
    void PomakniPartnera(int smjer);

private:
    const Knjiga& knjiga_;
    QString ro_;
    QDate od_, do_;
    QString odabrana_;
};

// "Ispravak otvorenih iznosa": analytic items that belong to no link but whose open amounts
// differ from their amounts, and the one statement that sets them back.
class TfrmFinancijskoIspravakOtvorenihIznosa : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // Over the items of the ledger given (the general ledger's, the craftsmen's books ...).
    TfrmFinancijskoIspravakOtvorenihIznosa(QWidget* owner, const QString& modul,
                                           const Knjiga& knjiga = Financijsko());

    QLineEdit *edtOdDatuma, *edtDoDatuma;
    ado::TADOQuery* qStavke;
    QPushButton *btnPrikazi, *btnPotvrdi, *btnZatvori;

    void btnPrikaziClick();
    void btnPotvrdiClick();

private:
    bool period(QDate& od, QDate& do_);
    QString ro_;
    const Knjiga& knjiga_;
};

} // namespace ledger::knjizenje
