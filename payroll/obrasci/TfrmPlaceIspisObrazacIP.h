#pragma once

// "Obrazac IP": the runs and the employees to choose (several of each), the year of the layout,
// the identifier from the payroll or from a list, the printed certificates and, for delivery on
// a medium, the IP file with its checks, which a second button copies to the medium.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacIP.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

class TfrmPlaceIspisObrazacIP : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacIP(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);

    QString FModul;
    QTableWidget *grdObracun, *grdDjelatnici;
    QComboBox *cbGodina, *cbIdentifikator, *cbStorno;
    QRadioButton *rbIdentifikatorIzBaze, *rbIdentifikatorIzListe;
    QRadioButton *rbOrganizacijskeJediniceSve, *rbOrganizacijskeJediniceJedna;
    QComboBox* leOrganizacijskaJedinica;
    QLineEdit* edtTrazi;
    QPushButton* btnTrazi;
    QCheckBox *cbIspisDatum, *cbDostavaNaMediju, *cbIspisPopratniList, *cbIspisPopratniListPapirni;
    QWidget* pnlMedij; // the file, its copy and the medium's sheet, enabled with delivery on a medium
    framework::TKWDateEdit* dtpDatumIspisa;
    QLineEdit *edtNazivDatotekeIME, *edtNazivDatotekeEXT, *edtIspisPopratniMedijPrimjeraka,
        *edtIspisPopratniPapirPrimjeraka;
    QPushButton *btnOznaciSveIsplate, *btnOznaciSveDjelatnike, *btnKopiraj, *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    void btnKopirajClick();
    void btnOznaciSveIsplateClick();
    void btnOznaciSveDjelatnikeClick();
    // The employees of the entity who receive the module's income, of the unit when one is chosen.
    void UcitajDjelatnike();
    // The next employee whose name holds the searched text (the first after a new text).
    void btnTraziClick();
    void Reset();

    QString DatotekaXml() const;
    const std::vector<QString>& ObracuniID() const { return obracuni_; }
    const std::vector<QString>& DjelatniciID() const { return djelatnici_; }
    const std::vector<DjelatnikIP>& Ispisani() const { return ispisani_; }

private:
    ObrazacIP obrazac_;
    QString ro_, vrstaDohotkaID_, naziv_;
    std::vector<QString> obracuni_, djelatnici_, jedinice_;
    static bool prvaPretraga;
    std::vector<int> godineIsplate_;
    std::vector<DjelatnikIP> ispisani_;
};

} // namespace payroll::obrasci
