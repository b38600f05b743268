#pragma once

#include "framework/TfrmInheritForm.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOConnection;
}

namespace razmjena {

// "POS - Izvoz podataka": the kind, the unit or all units, the change filter, the column
// options, the format and the location of the till packages; the export itself is
// IzvozPOSPodataka.
class TfrmPOSIzvozPodataka : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // vrstaIzvoza: "naPOS", "saPOS" or, for the first load of an empty till, any other text.
    TfrmPOSIzvozPodataka(QWidget* owner, ado::TADOConnection& conn, const QString& vrstaIzvoza,
                         const QString& radnaOrganizacijaID, const QString& programskaMapa);

    void FormCreate() override;
    void FormShow() override;
    void btnPokreniIzvozClick();
    QString DajDefOznakuUSBMemorije() const;
    QString radnaMapa() const;

    QString FVrstaIzvoza;
    QRadioButton* rbPoslovnaJedinicaSve;
    QRadioButton* rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinicaNaziv;
    QRadioButton* rbSviDatumi;
    QRadioButton* rbOdDatumaZadnjegPrijenosa;
    QRadioButton* rbOdDatuma;
    QDateEdit* dtpOdDatuma;
    QCheckBox* cbIzvozDoPrvogNezakljucenogDatumaSvihBlagajni;
    QCheckBox* cbIzvozSamoPredefiniranihKolona;
    QCheckBox* cbIzvozKontniPlan;
    QRadioButton* rbVrstaServerPOS;
    QRadioButton* rbVrstaPOSServer;
    QRadioButton* rbVrstaServerPOSprazna;
    QRadioButton* rbFormatADTG;
    QRadioButton* rbFormatXML;
    QRadioButton* rbMjestoUSB;
    QRadioButton* rbMjestoFTP;
    QLineEdit* edtMjestoUSB;
    QPushButton* btnPokreniIzvoz;
    QPushButton* btnZatvori;
    QLabel* labStanje;

private:
    void rbVrstaClick();
    static void btnHelpPodaciClick();
    static void btnHelpVrstaClick();
    ado::TADOConnection& conn_;
    QString ro_, program_;
    bool utisano_ = false;
};

} // namespace razmjena
