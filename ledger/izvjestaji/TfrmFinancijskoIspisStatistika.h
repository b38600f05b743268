#pragma once

// The statistics forms: costs and revenues (`TfrmFinancijskoIspisStatistikaTroskova`,
// `TfrmFinancijskoIspisStatistikaPrihoda`) and the sales of one customer
// (`TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca`). They share the account choice
// (all accounts of the kind, a range, or a list of chosen accounts) and the comparison period
// twelve months earlier.

#include "ledger/izvjestaji/Statistika.h"
#include "ledger/izvjestaji/TfrmFinancijskoIspisVlastiti.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace ledger::izvjestaji {

class TfrmFinancijskoIspisStatistika : public TfrmFinancijskoIspisVlastiti {
    Q_OBJECT
public:
    TfrmFinancijskoIspisStatistika(QWidget* owner, OpisForme opis, const QString& svaKonta);

    QRadioButton* rbIzbor;
    Izbor IzborKonta; // leIzborKonto, leIzborNaziv
    QListWidget* lstKonta;
    QPushButton *Button1, *Button2, *Button3; // "Dodaj", "Makni", "Makni sve"
    QCheckBox* cbUsporedba;
    framework::TKWDateEdit *dtpUsporedbaOdDatuma, *dtpUsporedbaDoDatuma;

    void FormShow() override;

protected:
    // The dates and accounts shared by both reports.
    void Zajednicko(OpcijeStatistike& o) const;
    // The from-date of the form's show: 1 January of this date's year.
    virtual QDate PocetakRazdoblja() const;
};

class TfrmFinancijskoIspisStatistikaTroskova : public TfrmFinancijskoIspisStatistika {
    Q_OBJECT
public:
    TfrmFinancijskoIspisStatistikaTroskova(QWidget* owner, bool prihodi);

    const bool prihodi;
    QCheckBox* cbPrikazPrvih;
    QLineEdit* edtPrvih;
    QRadioButton *rbPoKontu, *rbPoIznosu, *rbRastuci, *rbPadajuci, *rbStupcasti, *rbTortni;
    QLabel *imgBar, *imgPie; // the look chosen: bars or a pie

    void Prikazi() override;
    // The bar picture shown for bars, the pie picture for a pie.
    void rbStupcastiClick();
    void rbTortniClick();
    // A pie is never combined with a comparison: the comparison checks the bars.
    void cbUsporedbaClick();
};

class TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca : public TfrmFinancijskoIspisStatistika {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisStatistikaProdajeZaPojedinacnogKupca(QWidget* owner);

    QRadioButton *rbGodisnji, *rbKvartalni, *rbMjesecni, *rbDnevni;
    QRadioButton *rbPoDatumu, *rbPoPrometu, *rbPoNaplati, *rbRastuci, *rbPadajuci;
    QCheckBox *cbPocetnoStanje, *cbAnalizaNaplate, *cbTablica;
    QRadioButton *rbStupcasti, *rbLinijski;
    QCheckBox* cb3D;
    QLabel *imgBar, *imgBar2D, *imgLine, *imgLine2D; // the look chosen, with or without depth

    void Prikazi() override;
    // Exactly one picture shown: bars or lines, in 3D or flat.
    void rbStupcastiClick();

protected:
    QDate PocetakRazdoblja() const override;
};

} // namespace ledger::izvjestaji
