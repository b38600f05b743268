#pragma once

#include "framework/TfrmInheritForm.h"
#include "sales/cjenik/GeneratorPromjeneCijena.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace framework {
class TKWDateEdit;
}

namespace sales::cjenik {

// "Generiranje zapisnika o promjeni cijena": the choices of GeneratorPromjeneCijena (unit, receipt
// period, document kinds, classifier range, kind and method of the change, its value, the record
// date) and the outcome; the form stays open for further runs.
class TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeGeneriranjeZapisnikaOSnizenjuCijena(QWidget* owner, const QString& modul);

    QString FModul;
    QComboBox* lePoslovnaJedinicaNaziv;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma, *dtpNaDatum;
    QRadioButton *rbDokumentSvi, *rbDokumentJedan;
    QComboBox *leDokument, *leDokumentIskljuciti;
    QRadioButton *rbSviKlasifikatori, *rbOdDoKlasifikatora;
    QComboBox *leOdKlasifikatora, *leDoKlasifikatora;
    QComboBox *cbVrstaZapisnika, *cbZapisnikNacinObracuna;
    QLineEdit* edtVrijednostZaPromjenu;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void DatumGumb(char gumb);
    PodaciPromjeneCijena Parametri() const;
    void btnPrikaziClick();
};

} // namespace sales::cjenik
