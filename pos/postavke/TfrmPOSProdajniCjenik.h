#pragma once

// The till's sales price list of one business unit: the newest row of each item edited in a
// grid, the special prices reset in bulk, a new (not yet valid) list made as a copy of the one
// shown, kuna lists copied into euro lists converted.

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QWidget;

namespace framework {
class TDBGrid;
}

namespace pos {

class TfrmPOSProdajniCjenik : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPOSProdajniCjenik(QWidget* owner, const QString& radnaOrganizacijaID, bool smijeNoviCjenik);

    const QString RadnaOrganizacijaID;
    ado::TADOQuery* qStavke;
    ado::TDataSource* dsStavke;
    QComboBox* cbPJ;
    QComboBox* cbCjenik;
    QLineEdit* edtVazeci;
    QLineEdit* edtDatumCjenika;
    framework::TDBGrid* grdStavke;
    QCheckBox* chkAkcijska;
    QCheckBox* chkExtra;
    QCheckBox* chkPrikazUPOS;
    QPushButton* btnFiltriraj;
    QPushButton* btnPrikaziSve;
    // "Poništi akcijske cijene: ", "Poništi extra cijene: ", "Poništi cijene 3: " .. 7.
    QList<QCheckBox*> chkPonisti;
    QPushButton* btnPonistiCijene;
    QPushButton* btnNoviCjenik;
    QWidget* pnlNoviCjenik;
    QDateEdit* edtNoviDatum;
    QLineEdit* edtNoviNaziv;
    QLineEdit* edtNoviOznaka;
    QComboBox* cbNovaPJ;
    QComboBox* cbNovaValuta;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void FormShow() override;
    QString InicFilterCjenikID(const QString& jedinicaID);
    // A list without a name gets "Prodajni cjenik <date>" (and "PC <date>" as its mark).
    void AzurirajProdajniCjenik(const QString& id);
    void OpenSQlStavke(bool filtar);
    void InicNoviCjenik();
    void btnPotvrdiClick();
    void InicijalizirajNoviProdajniCjenik();
    void PonistiCijene();

private:
    ado::TADOConnection& veza() const;
    void napuniJedinice();
    void napuniCjenike();
    void odabranCjenik();
};

} // namespace pos
