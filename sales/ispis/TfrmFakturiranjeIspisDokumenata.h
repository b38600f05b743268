#pragma once

#include "framework/TfrmInheritForm.h"
#include "platform/ado/TADOConnection.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace sales::ispis {

// "Prodaja - Ispis dokumenata": every sales document of one kind in a period, number range,
// business unit, delivery method and buyer, printed one after another into one report.
class TfrmFakturiranjeIspisDokumenata : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisDokumenata(QWidget* owner, ado::TADOConnection& conn,
                                    const QString& radnaOrganizacijaID);

    QComboBox* leDokumenti;
    QRadioButton *rbPoslovnaJedinicaSve, *rbPoslovnaJedinicaJedna;
    QComboBox* lePoslovnaJedinicaNaziv;
    QDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QLineEdit *edtOdBroja, *edtDoBroja;
    QRadioButton *rbNacinDopremeSvi, *rbNacinDopremeJedan;
    QComboBox* leNacinDopremeNaziv;
    QRadioButton *rbPoslovniPartnerSvi, *rbPoslovniPartnerJedan;
    QComboBox* lePoslovniPartnerNaziv;
    QCheckBox *cbGrupirajStavkaCijena, *cbIspisiCijeneSaPDVom, *cbFormirajXmlDatoteku;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    // The default number range of the filter.
    void PodesiMaxBroj();
    // Sets both dates by a shortcut letter: D today, J yesterday, T this year, P last year,
    // M last month.
    void PostaviDatume(QChar slovo);
    void dtpOdDatumaExit();
    void btnPrikaziClick();

private:
    QString odabrani(QComboBox* c, QRadioButton* jedan) const;
    void napuni(QComboBox* c, const QString& sql);
    ado::TADOConnection& conn_;
    QString ro_;
    bool Skip = false;
};

} // namespace sales::ispis
