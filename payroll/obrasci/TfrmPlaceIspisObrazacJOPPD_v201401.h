#pragma once

// "Obrazac JOPPD (v.2014.01)": the payouts of the entity, the choice of report kind and
// options, the printed return, the e-filing file and, for a correction or a supplement, the
// tab on which the lines to refile are marked, kept, zeroed and printed.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacJOPPD.h"

#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

class TfrmPlaceIspisObrazacJOPPD_v201401 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacJOPPD_v201401(QWidget* owner, const QString& modul,
                                       const QString& radnaOrganizacijaID);
    ~TfrmPlaceIspisObrazacJOPPD_v201401() override;

    QString FModul;
    QTabWidget* tabovi;
    QWidget *tsOsnovno, *tsDodatno, *tsIspravak;
    QTableWidget* grdObracun;
    QCheckBox *cbSviDohoci, *cbPodnositeljJeUplatitelj, *cbFormirajXmlDatoteku, *cbClanUpraveOdricanje,
        *cbIdentifikatorXMLIzPlacaObracunParametri, *cbBrojFizickihRedakaZaStranicuA;
    QLineEdit *edtVrijednost, *edtDatotekaNaziv, *edtDatotekaEXT, *edtIspisBrojStranicaA,
        *edtIspisBrojStavkiNaB;
    QLineEdit *edtObveznikNaziv, *edtObveznikMjesto, *edtObveznikUlica, *edtObveznikBroj, *edtObveznikEmail,
        *edtObveznikOIB;
    QLineEdit *edt_a09_NeoporezivoNeprofitneNerezidenti, *edt_a101_BrojInvalidaKojeJeTrebaloZaposliti,
        *edt_a102_NaknadaZaZaposljavanjeInvalida;
    QGroupBox* gbObveznik;
    QRadioButton* rbVrsta[4];
    framework::TKWDateEdit* dtpDatumPodnosenja;
    QPushButton *btnOznaciSveIsplate, *btnPrikaziOsnovno, *btnZatvoriOsnovno, *btnKopirajDatoteku;
    QGroupBox* gbIspravak;
    QWidget* pnlStavka; // the current kept line's values, one edit per column
    std::vector<QLineEdit*> edtStavka;
    QTableWidget* grdIspravak;
    QPushButton *btnIspravakFiltriraj, *btnIspravakPopuniNulama, *btnPrikaziIspravak, *btnPomoc,
        *btnPomocFaksimil;

    void FormShow() override;
    void PostaviFilterVrsteDohotka();
    void btnOznaciSveIsplateClick();
    void cbPodnositeljJeUplatiteljClick();
    void cbFormirajXmlDatotekuClick();
    void qObracuniAfterScroll();
    void btnPrikaziOsnovnoClick();
    void btnIspravakFiltrirajClick();
    void btnIspravakPopuniNulamaClick();
    void btnPrikaziIspravakClick();
    void btnKopirajDatotekuClick();
    void btnPomocClick();
    void btnPomocFaksimilClick();

    // The full name of the e-filing file.
    QString DatotekaXml() const;
    ObrazacJOPPD& Obrazac() { return *obrazac_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QStringList IzabraneIsplate() const;
    void PrikaziIspis();
    void PopuniIspravak();
    void PrikaziStavku();
    void SpremiStavku(size_t polje);
    // Writes the XML file and shows the outcome; false when it was not written.
    bool ZapisiXml();

    QString ro_, mapaXml_;
    std::unique_ptr<ObrazacJOPPD> obrazac_;
    std::vector<IsplataJOPPD> isplate_;
    bool filtrirano_ = false;
};

} // namespace payroll::obrasci
