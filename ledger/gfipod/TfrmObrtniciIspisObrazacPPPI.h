#pragma once

// "Obrtnici - Obrazac P-PPI": the craftsman's overview of business receipts and expenses of the
// period over the taxpayer's data and the chosen book of receipts and expenses. "&Popuni
// obrazac" fills the 25 positions from the book (asking for the depreciation account when the
// settings have none), "&Izračunaj sume" sums, "&Prikaži" prints. Nothing is stored.

#include "framework/TfrmInheritForm.h"
#include "ledger/gfipod/ObrazacPPPI.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace framework {
class TKWDateEdit;
}

namespace ledger::gfipod {

class TfrmObrtniciIspisObrazacPPPI : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmObrtniciIspisObrazacPPPI(QWidget* owner);

    QLineEdit *edtImePrezime, *edtAdresaPrebivalista, *edtOIB, *edtNadnevak;
    framework::TKWDateEdit *dtpOdDatuma, *dtpDoDatuma;
    QComboBox* cbKnjiga; // the books of receipts and expenses (KPI and TEM)
    QLabel* labVerzijaObrasca;
    QPushButton *btnUcitaj, *btnUcitaj1, *btnPreracunaj, *btnPrikazi, *btnZatvori;

    QLineEdit* Edit(const QString& ime) const { return editi_.value(ime); }

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;
    void btnUcitajClick();
    void btnPreracunajClick() { DajZbrojeve(); }
    void btnPrikaziClick();
    void ObrisiPodatke() { PostaviIznose({}); }
    void DajZbrojeve();

    pppi::IznosiPPPI Iznosi() const;
    void PostaviIznose(const pppi::IznosiPPPI& iznosi);

private:
    // The depreciation account of the user's craftsmen's settings (empty: none).
    QString kontoAmortizacije() const;
    QHash<QString, QLineEdit*> editi_;
    std::vector<pppi::KnjigaKPI> knjige_;
    bool prikazano_ = false;
};

} // namespace ledger::gfipod
