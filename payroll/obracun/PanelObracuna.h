#pragma once

// The run panel of the calculation window: one control per column of a run being entered or
// edited, and the calendar of the run's month whose working days, times the hours of a day,
// give the monthly hours.

#include "payroll/obracun/DokumentObracunaPlace.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace payroll::obracun {

class PanelObracuna : public QWidget {
    Q_OBJECT
public:
    PanelObracuna(QWidget* roditelj, DokumentObracunaPlace& obracuni);

    // Shows the run; a new run's panel is wholly enabled, an edited run's keeps its year, month,
    // numbers, calculation day, process marks, advance mark and hours fixed.
    void Prikazi(const ParametriObracuna& o, bool novi);
    // The run as the panel holds it now.
    ParametriObracuna Procitaj() const;
    // The focus to the control of the run's column (as the checks name it).
    void Fokusiraj(const QString& stupac);

    // The year or month typed in: the dates (and for a month the number in it) follow; a wrong
    // value is refused with its message and put back.
    void GodinaObracunaChange();
    void MjesecObracunaChange();
    // A day of the calendar switched between counted and not counted (new runs only).
    void pnlDanOnClick(int dan);
    // The craftsman's mark chooses the form identifier "3", cleared "1".
    void dbcbPoduzetnickaClick();
    // The days of the month drawn, Monday to Friday counted; a new run's monthly hours 8 for each.
    void NacrtajKalendar();

    // The help of the labels "Datum obračuna:", "Vrsta izvješća:" and "Identifikator isplate:",
    // shown on a click.
    void Label4Click();
    void Label43Click();
    void lbIdentifikatorIsplateClick();

    QLabel* Label4 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* lbIdentifikatorIsplate = nullptr;
    QLineEdit* dbeGodinaObracuna = nullptr;
    QLineEdit* dbeMjesecObracuna = nullptr;
    QLineEdit* dbeBrojObracunaUMjesecu = nullptr;
    QLineEdit* dbeBrojObracunaUGodini = nullptr;
    QLineEdit* dtpDatumObracuna = nullptr;
    QLineEdit* dtpDatumIsplate = nullptr;
    QComboBox* cmbVrstaObveznika = nullptr;
    QComboBox* cmbVrstaObracuna = nullptr;
    QLineEdit* dbeVrijednostBoda = nullptr;
    QLineEdit* dbeVrijednostDana = nullptr;
    QLineEdit* dbeIznosStalnogDodatka = nullptr;
    QLineEdit* dbeKoeficijentUvjetaRada = nullptr;
    QLineEdit* dbeMjesecnaSatnica = nullptr;
    QCheckBox* dbcbObradaKredita = nullptr;
    QCheckBox* dbcbObradaObustava = nullptr;
    QCheckBox* dbcbMinuliRad = nullptr;
    QCheckBox* dbcbIsplataAkontacije = nullptr;
    QCheckBox* dbcbPoAkontaciji = nullptr;
    QCheckBox* dbcbPoduzetnicka = nullptr;
    QCheckBox* dbcbZakonOMinimalnojPlaci = nullptr;
    QComboBox* cmbIdentifikatorObrazacId = nullptr;
    QComboBox* cmbIdentifikatorIsplate = nullptr;
    QComboBox* cmbVrstaIzvjesca = nullptr;
    QComboBox* cmbPodnositeljIzvjesca = nullptr;
    QLineEdit* edtSatiUDanu = nullptr;
    // The calendar's days, the first of the month first.
    QList<QPushButton*> dani;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Postavi(QComboBox* c, const QString& id);

    DokumentObracunaPlace& obracuni_;
    ParametriObracuna o_;
    bool novi_ = false;
    QWidget* kalendar_ = nullptr;
    QHash<QString, QLabel*> natpisi_;
};

} // namespace payroll::obracun
