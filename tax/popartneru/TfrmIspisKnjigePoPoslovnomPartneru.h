#pragma once

// The option form of an invoice book by business partner: the period (with the general
// ledger's period buttons), one VAT book or all, the print options and "&Prikaži". One form
// for both books and the three ledgers; the ledgers' classes are its short descendants
// (KnjigePoPoslovnomPartneru.h).

#include "framework/TfrmInheritForm.h"
#include "tax/popartneru/KnjigaPoPartneru.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOQuery;
}

namespace framework {
class TKWDateEdit;
class TKWLookupButton;
class TKWLookupEdit;
} // namespace framework

namespace tax::popartneru {

class TfrmIspisKnjigePoPoslovnomPartneru : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmIspisKnjigePoPoslovnomPartneru(QWidget* owner, const Knjigovodstvo& k, Vrsta v);

    ado::TADOQuery* qKnjige; // qKnjigeURA or qKnjigeIRA
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QPushButton *btnDatumDanasnji = nullptr, *btnDatumJucerasnji = nullptr,
                *btnDatumGodinaKnjizenja = nullptr, *btnDatumGodinaTekuca = nullptr,
                *btnDatumProslaGodina = nullptr, *btnDatumProsliMjesec = nullptr;
    QRadioButton *rbKnjigaSve, *rbKnjigaJedna;
    framework::TKWLookupEdit* leKnjiga;
    framework::TKWLookupButton* lbKnjiga;
    // The received book's cbIspisKolonaPoreza, the issued book's cbIspisiSamoKoloneSPrometom.
    QCheckBox* cbKolone;
    QCheckBox *cbIspisKolonaPorezNaPotrosnju = nullptr, *cbPrikaziUkupnoUmanjenoZaPorezNaPotrosnju = nullptr;
    QCheckBox* cbIspisiSamoUkupnoZaPP;
    QPushButton *btnPrikazi, *btnZatvori;

    void FormShow() override;
    void btnPrikaziClick();
    // The period buttons (the general ledger's forms).
    void btnDatumDanasnjiClick();
    void btnDatumJucerasnjiClick();
    void btnDatumGodinaKnjizenjaClick();
    void btnDatumGodinaTekucaClick();
    void btnDatumProslaGodinaClick();
    void btnDatumProsliMjesecClick();
    // The book choice.
    void leKnjigaChange();
    void rbKnjigaJednaClick();
    void rbKnjigaSveClick();

    const Knjigovodstvo& knjigovodstvo() const { return k_; }
    Vrsta vrsta() const { return v_; }

private:
    void postaviPeriod(const QDate& od, const QDate& do_);

    const Knjigovodstvo& k_;
    Vrsta v_;
    QDate pocetak_, knjizenjeOd_, knjizenjeDo_;
};

} // namespace tax::popartneru
