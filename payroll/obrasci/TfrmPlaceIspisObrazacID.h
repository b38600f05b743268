#pragma once

// "Obrazac ID": the payout months and the calculation months of the runs to choose from, one
// unit or all, what the print shows, the printed return by the layout of the payout year and,
// from 2011, the e-filing file, which a second button copies elsewhere.

#include "framework/TfrmInheritForm.h"
#include "payroll/obrasci/ObrazacID.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

namespace framework {
class TKWDateEdit;
}

namespace payroll::obrasci {

// One row of the lists of payout and calculation months.
struct MjesecID {
    int Godina = 0, Mjesec = 0, Ukupno = 0;
    QDate DatumIsplate;
    QString Identifikator;
    bool Poduzetnicka = false;
};

class TfrmPlaceIspisObrazacID : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmPlaceIspisObrazacID(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
    ~TfrmPlaceIspisObrazacID() override;

    QString FModul;
    QTableWidget *dbgIsplate, *dbgObracuni;
    QRadioButton *rbOrganizacijskeJediniceSve, *rbOrganizacijskeJediniceJedna, *rbSortOpcinaNaziv,
        *rbSortOpcinaSifra;
    QComboBox* leOrganizacijskaJedinica;
    QCheckBox *cbNePrikazujIsplate, *cbNeprikazujObracune, *cbIspisDatum, *cbIspisOpcine,
        *cbIspisIdentifikatora, *cbIspisPuniNazivRO, *cbFormirajXmlDatoteku;
    framework::TKWDateEdit* dtpDatumIspisa;
    QWidget* pnlDatoteka;
    QLineEdit *edtDatotekaNaziv, *edtDatotekaEXT;
    QPushButton *btnKopirajDatoteku, *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    void btnKopirajDatotekuClick();

    QString PutanjaXMLDatoteke() const { return mapa_; }
    QString NazivXMLDatoteke() const { return naziv_; }
    const std::vector<MjesecID>& Isplate() const { return isplate_; }
    const std::vector<MjesecID>& Obracuni() const { return obracuni_; }

private:
    std::vector<MjesecID> Mjeseci(bool isplate) const;

    QString ro_, mapa_, naziv_;
    std::unique_ptr<ObrazacID> obrazac_;
    std::vector<MjesecID> isplate_, obracuni_;
    std::vector<QString> jedinice_;
};

} // namespace payroll::obrasci
