#pragma once

#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class PrikazUpita;
class TKWDateEdit;
} // namespace framework

namespace sales::izvjestaji {

// The sales report forms, described as data: which report, its caption and the parameter groups
// it shows. One window class serves them all; the ribbon's form classes are registered with
// their description (Modul.cpp).
enum class VrstaIzvjestaja { Statistika, Nagrade, Stornirani, Kartica, Lot, PromjenaCijena };

struct OpisIzvjestaja {
    const char* klasa; // the form class the ribbon names
    VrstaIzvjestaja vrsta;
    const char* naslov;      // caption, after "module - " when the window has a module
    bool naslovSModulom;     // the window's caption is prefixed with its module
    const char* gumbiDatuma; // the date shortcut buttons ("DGTJPM" ...)
};
const std::vector<OpisIzvjestaja>& OpisiIzvjestaja();

// The parameter window of one sales report: period with its shortcut buttons, "all or one"
// choices of unit, document kind, employee, shift, goods item and classifier range, the report's own
// switches, "Prikaži" and "Zatvori".
class TfrmProdajaIzvjestaj : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmProdajaIzvjestaj(QWidget* owner, const QString& modul, const OpisIzvjestaja& opis);

    QString FModul;
    OpisIzvjestaja Opis;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QCheckBox* cbUsporedba = nullptr;
    framework::TKWDateEdit* dtpUsporedbaOd = nullptr;
    framework::TKWDateEdit* dtpUsporedbaDo = nullptr;
    QComboBox* cmbVrstaStatistike = nullptr;
    QLineEdit* edtPocetniSat = nullptr;
    QLineEdit* edtBrojSati = nullptr;
    QComboBox* cmbDokumenti = nullptr; // "Računi" or "Izlazni dokumenti"
    QComboBox* cmbPoslovnaJedinica = nullptr;
    QComboBox* cmbDokument = nullptr;
    QComboBox* cmbDjelatnik = nullptr;
    QComboBox* cmbSmjena = nullptr;
    QComboBox* cmbBlagajna = nullptr;       // the tips of the till: one till or all
    QComboBox* cmbVrstaGrafikona = nullptr; // "Linijski" ... "Tortni"
    QComboBox* cmbRoba = nullptr;           // the price-change statistics of one goods item or all
    QComboBox* cmbKlasifikatorOd = nullptr;
    QComboBox* cmbKlasifikatorDo = nullptr;
    QCheckBox* cbPoRacunima = nullptr;
    QCheckBox* cbSamoUkupno = nullptr;
    std::vector<QCheckBox*> cbVrsteRobe; // the LOT report's kinds of goods, "Neoznačeno" last
    QWidget* pnlBottom;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // The LOT report's diagnostic switch (a double click on the bottom panel); none elsewhere.
    framework::PrikazUpita* prikazUpita = nullptr;

    void FormShow() override;
    void DatumGumb(char gumb);
    void btnPrikaziClick();

private:
    // The one unit a remote workstation bound to it may report on; empty: any.
    QString obveznaJedinica_;
    QString radnaOrganizacija() const;
    void napuni(QComboBox* c, const QString& sve, const QString& sql);
};

} // namespace sales::izvjestaji
