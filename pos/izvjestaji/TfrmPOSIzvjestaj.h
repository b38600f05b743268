#pragma once

#include "framework/TfrmInheritForm.h"
#include "pos/izvjestaji/IzvjestajiPOS.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace framework {
class PrikazUpita;
class TKWDateEdit;
} // namespace framework

namespace pos::izvjestaji {

// The parameter window of every POS report: the period with its shortcut buttons and the groups
// its description names; "&Prikaži" reads them into the parameters and shows the report.
class TfrmPOSIzvjestaj : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPOSIzvjestaj(QWidget* owner, const QString& modul, const OpisPOSIzvjestaja& opis);

    QString FModul;
    OpisPOSIzvjestaja Opis;
    framework::TKWDateEdit* dtpOdDatuma;
    framework::TKWDateEdit* dtpDoDatuma;
    QComboBox* cmbPoslovnaJedinica = nullptr;
    QComboBox* cmbBlagajna = nullptr;
    QComboBox* cmbDjelatnik = nullptr;
    QComboBox* cmbSmjena = nullptr;
    QComboBox* cmbPartner = nullptr;
    QComboBox* cmbKontaktPartnera = nullptr;
    QComboBox* cmbRoba = nullptr;
    QComboBox* cmbKartica = nullptr;
    QComboBox* cmbDokument = nullptr;
    QComboBox* cmbNacinPrikaza = nullptr;
    QComboBox* cmbMjesec = nullptr;
    QComboBox* cmbGodina = nullptr;
    QCheckBox* cbIzradjen = nullptr;
    QCheckBox* cbPoJedinicamaKupaca = nullptr;
    std::array<QCheckBox*, BrojPlacanja> cbPlacanja{};
    QComboBox* cmbKarticaPlacanja = nullptr;
    QComboBox* cmbDokumentPlacanja = nullptr;
    std::array<QCheckBox*, 4> cbUvjeti{};
    std::array<QComboBox*, 4> cmbOperacije{};
    std::array<QLineEdit*, 4> edtVrijednosti{};
    QLineEdit *edtOznakaRobe = nullptr, *edtKataloskaOznaka = nullptr,
              *edtBarKod = nullptr; // the item card's goods fields
    QCheckBox *cbOpisi = nullptr, *cbOIBIAdresa = nullptr, *cbSerijski = nullptr;
    QCheckBox *cbEKOPG = nullptr, *cbPlaviDizel = nullptr, *cbPoDanima = nullptr, *cbPoSmjenama = nullptr,
              *cbIzProdaje = nullptr, *cbNazivRobe = nullptr;
    QWidget* pnlBottom;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // The diagnostic switch of the analysis by receipts and partners; none elsewhere.
    framework::PrikazUpita* prikazUpita = nullptr;

    void FormShow() override;
    void DatumGumb(char gumb);
    // The item card's goods chosen in one field (Oznaka, KataloskaOznaka or BarCode): the other
    // fields emptied and the goods of that value shown in the name list.
    void PodesiIzborRobe(QLineEdit* polje);
    // The parameters as the window shows them; the checks of "&Prikaži" come before.
    ParametriPOS Parametri() const;
    void btnPrikaziClick();

private:
    void napuni(QComboBox* c, const QString& sve, const QString& sql);
    // The user typed in "Od datuma:" since it was last left.
    bool odDatumaUpisan = false;
    // A remote workstation bound to one unit: the unit every report of the window is about.
    QString obveznaJedinica_;
};

} // namespace pos::izvjestaji
