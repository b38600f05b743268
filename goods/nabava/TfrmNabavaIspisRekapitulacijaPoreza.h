#pragma once

#include "framework/TfrmInheritForm.h"

#include <QList>

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::nabava {

// "Nabava - Rekapitulacija poreza": the items of the input documents of one business unit over a
// date range summed by VAT rate, over all items and, when both are there, products with
// semi-products apart from the other goods; read only.
class TfrmNabavaIspisRekapitulacijaPoreza : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmNabavaIspisRekapitulacijaPoreza(QWidget* owner);

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    framework::TKWLookupEdit* lePoslovnaJedinicaOznaka;
    framework::TKWLookupEdit* lePoslovnaJedinicaNaziv;
    QRadioButton* rbDokumentUlazni;
    QRadioButton* rbDokumentJedan;
    framework::TKWLookupEdit* leDokument;
    QRadioButton* rbKlasaSve;
    QRadioButton* rbKlasaJedna;
    framework::TKWLookupEdit* leKlasa;
    QCheckBox *cbVrstaUsluga, *cbVrstaRoba, *cbVrstaProizvod, *cbVrstaPoluproizvod, *cbVrstaTrgovackaRoba,
        *cbVrstaRepromaterijal, *cbVrstaAmbalaza, *cbVrstaKomisionaRoba, *cbVrstaOpasnaKemikalija,
        *cbVrstaOsnovnaRoba, *cbVrstaIzvedenaRoba, *cbVrstaNeoznaceno;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    bool Skip = false;

    void FormShow() override;
    void btnPrikaziClick();
    void rbDokumentUlazniClick();
    void rbKlasaSveClick();

private:
    // The check box of each kind of goods, in the order of VrsteRobe().
    QList<QCheckBox*> vrste_;
};

} // namespace goods::nabava
