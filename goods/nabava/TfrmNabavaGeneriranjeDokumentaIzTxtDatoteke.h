/*
 * Declares the window that makes a document from a scanner's text file, with its controls as
 * public members that the constructor creates.
 */
#pragma once

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace goods::nabava {

// "Generiraje dokumenta ulaza / inventure / izlaza iz TXT datoteke": a barcode collector's file
// loaded, shown, matched to goods and turned into one document (DokumentIzTxtDatoteke).
class TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaGeneriranjeDokumentaIzTxtDatoteke(QWidget* owner, const QString& vrsta);

    // One of "ulazni", "inventura" or "izlazni"; it selects the titles, defaults, document list
    // and messages.
    QString FVrstaDokumenta;
    QComboBox* cbPoslovniPartner;
    // Preset from the chosen partner, but editable; both loading and filtering use it.
    QLineEdit* edtOznakaPJ;
    QComboBox* cbPoslovnaJedinica;
    framework::TKWDateEdit* dtpDatum;
    framework::TKWDateEdit* dtpDatumDospijeca;
    QComboBox* cbDokument;
    QComboBox* cbFakturira;
    QComboBox* cbNacinPlacanja;
    QLineEdit* edtDatoteka;
    QPushButton* btnPotrazi;
    QPushButton* btnHelp;
    QRadioButton* rbDravik;
    QRadioButton* rbArgox;
    QRadioButton* rbOznaka;
    QRadioButton* rbBarkod;
    QCheckBox* cbSamoSKolicinom;
    QRadioButton* rbSvaRoba;
    QRadioButton* rbSIdentifikatorom;
    QRadioButton* rbBezIdentifikatora;
    QGroupBox* gbPodaci;
    QTableWidget* grid;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;

    void FormShow() override;
    // Calls PodesiFilterNaqUvoz itself once the rows are stored.
    void UcitajDatoteku(const QString& putanja);
    void PodesiFilterNaqUvoz();
    void btnHelpClick();
    void btnPrikaziClick();

private:
    // True only while the last load succeeded and its rows could be opened.
    bool ucitano_ = false;
    // The SQL condition for the current filter controls.
    QString uvjet() const;
};

} // namespace goods::nabava
