#pragma once

// "Predložak": the entity's earnings template edited before employees are put into a run, with
// the run's values shown above it. "&Potvrdi" lets the employees be put in with the template,
// "&Odustani" stops that (lines already saved stay in the template).

#include "payroll/obracun/DokumentObracunaPlace.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace payroll::obracun {

class UredjivacPredloska;

// The run as the dialog shows it: numbers and dates, the run's values, the kinds of payer and of
// calculation with their codes and names, the process marks.
struct RMainInfoPredlozak {
    ParametriObracuna obracun;
    QString vrstaObveznikaSifra;
    QString vrstaObveznikaNaziv;
    QString vrstaObracunaSifra;
    QString vrstaObracunaNaziv;
};

class TPlaceObracunPredlozak : public QDialog {
    Q_OBJECT
public:
    TPlaceObracunPredlozak(QWidget* owner, const QString& radnaOrganizacijaID,
                           const RMainInfoPredlozak& info);

    // The run's values into the summary labels.
    void AddMainInfo(const RMainInfoPredlozak& info);
    void btnPredlozakPotvrdiClick();
    void btnPredlozakOdustaniClick();

    QString PlacaObracunParametriID;
    QLabel* lbGodinaObracuna = nullptr;
    QLabel* lbMjesecObracuna = nullptr;
    QLabel* lbBrojObracunaUMjesecu = nullptr;
    QLabel* lbBrojObracunaUGodini = nullptr;
    QLabel* lbDatumObracuna = nullptr;
    QLabel* lbDatumIsplate = nullptr;
    QLabel* lbMjesecnaSatnica = nullptr;
    QLabel* lbVrijednostBoda = nullptr;
    QLabel* lbVrijednostDana = nullptr;
    QLabel* lbIznosStalnogDodatka = nullptr;
    QLabel* lbKoeficijentUvjetaRada = nullptr;
    QLabel* lbVrstaObveznikaSifra = nullptr;
    QLabel* lbVrstaObveznikaNaziv = nullptr;
    QLabel* lbVrstaObracunaSifra = nullptr;
    QLabel* lbVrstaObracunaNaziv = nullptr;
    QCheckBox* cbObradaKredita = nullptr;
    QCheckBox* cbObradaObustava = nullptr;
    QCheckBox* cbMinuliRad = nullptr;
    QCheckBox* cbIsplataAkontacije = nullptr;
    UredjivacPredloska* Uredjivac = nullptr;
    QPushButton* btnPredlozakOdustani = nullptr;
    QPushButton* btnPredlozakPotvrdi = nullptr;
};

} // namespace payroll::obracun
