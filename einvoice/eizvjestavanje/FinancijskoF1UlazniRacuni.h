#pragma once

// "F1 ulazni računi": the F1 receipts read from CSV files into the connection's temporary
// list ("Uvoz podataka iz F1 računa"), which of them the ledger holds already, and the posting
// of the marked ones into the general ledger and its URA book ("Uvoz F1 računa - Knjiženje").

#include "einvoice/registri/UvozXMLERacuna.h"
#include "framework/TfrmInheritForm.h"

class QPushButton;
class QMenu;

namespace framework {
class TDBGrid;
}

namespace einvoice::eizvjestavanje {

class TfrmFinancijskoUvozPodatakaF1Racuna : public registri::TfrmUvozDatotekaERacuna {
    Q_OBJECT
public:
    // tablica: the receipt list the rows go into.
    TfrmFinancijskoUvozPodatakaF1Racuna(QWidget* owner, const QString& tablica);
    QString FTablica;
    void btnPotvrdiClick() override;
};

class TfrmF1UlazniRacuni : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmF1UlazniRacuni(QWidget* owner, const QString& modul);
    ~TfrmF1UlazniRacuni() override;

    QString FModul;
    QString TablicaF1; // "#_xTempF1Racuni_<GUID>"
    framework::TDBGrid* grdMain;
    ado::TADOQuery* qMain;
    QPushButton *btnUveziRacune, *btnKnjizenje, *btnZatvori, *btnSelecAll, *btnUnselectAll;
    QMenu* mnuKnjizi;

    void FormShow() override;
    void UveziRacuneForm();
    void OsvjeziPopis();
    // "Knjiži F1 račune u knjigovodstvo": the marked receipts not yet posted, in the order they
    // were marked, through the posting dialog; the status check again after it.
    void mnuKnjiziERacunURAClick();
    // The IDs of the marked rows, in the order of marking.
    QStringList Oznaceni() const { return oznaceni_; }

private:
    void selekcijaPromijenjena();
    QStringList oznaceni_;
};

} // namespace einvoice::eizvjestavanje
