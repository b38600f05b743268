#pragma once

// "eIzvještavanje": the payments of outgoing invoices found in a ledger's links, in three
// lists ("Veze", "Veze Iks", "Odveze") under one filter, several rows marked and sent to
// e-reporting; a refused row's status shows its error text on a click.

#include "einvoice/eizvjestavanje/PrijavaNaplata.h"
#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace framework {
class TDBGrid;
}

namespace einvoice::eizvjestavanje {

class TfrmeIzvjestavanje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmeIzvjestavanje(QWidget* owner, const QString& modul);

    QString FModul, PrefiksTablice;
    QTabWidget *pcPopisi, *pcFilter;
    framework::TDBGrid *grdMain, *grdMainIks, *grdMainOdveze;
    ado::TADOQuery *qMain, *qMainIks, *qMainOdveze;
    // "Otvoreni URA" and "Otvoreni IRA": items still open on those accounts, pages shown only
    // once they have rows; nothing of them is sent.
    framework::TDBGrid *grdOtvoreniURA, *grdOtvoreniIRA;
    ado::TADOQuery *qOtvoreniURA, *qOtvoreniIRA;
    QRadioButton *rbSviPartneri, *rbJedanPartner;
    QComboBox* cmbPartner;
    QRadioButton *rbRacunSvi, *rbRacunOd, *rbKnjizenjeSvi, *rbKnjizenjeOd, *rbNaplataSvi, *rbNaplataOd;
    QLineEdit *edtRacunOd, *edtRacunDo, *edtKnjizenjeOd, *edtKnjizenjeDo, *edtNaplataOd, *edtNaplataDo;
    QRadioButton *rbStatusSve, *rbPrijavljeno, *rbNijePrijavljeno;
    QCheckBox *cbVeciOd, *cbManjiOd;
    QLineEdit *edtVeciOd, *edtManjiOd;
    QPushButton *btnPrikazi, *btnPrijaviNaplate, *btnZatvori, *btnSelecAll, *btnUnselectAll;

    void FormShow() override;
    void FormKeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void OnFilterChange(bool Init);
    FilterNaplata filter() const;
    // The marked rows of the active list, in marking order, as they are sent.
    QList<NaplataZaPrijavu> OznaceneNaplate() const;
    void btnPrijaviNaplateClick();

private:
    QString oibSubjekta() const;
    framework::TDBGrid* aktivniGrid() const;
    ado::TADOQuery* aktivniUpit() const;
};

} // namespace einvoice::eizvjestavanje
