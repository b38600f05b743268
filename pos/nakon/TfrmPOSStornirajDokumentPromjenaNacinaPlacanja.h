#pragma once

// The storno and payment-change dialog of the sale screen: the issued receipts of the till's
// year, the storno of one (or of a range of numbers, for the administrator), and the change of
// the payment method, in place for a receipt of today or by storno and a new receipt. The rules
// are StorniranjeRacuna and PromjenaNacinaPlacanja; the new receipts are paid through the sale
// screen's payment flow (`placanje`).

#include "pos/dijalozi/TPOSDijalog.h"
#include "pos/nakon/StorniranjeRacuna.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace ado {
class TADOQuery;
} // namespace ado
namespace fiskal {
class TKWF;
}
namespace framework {
class TDBGrid;
}

namespace pos::nakon {

class TfrmPOSStornirajDokumentPromjenaNacinaPlacanja : public dijalozi::TPOSDijalog {
    Q_OBJECT
public:
    TfrmPOSStornirajDokumentPromjenaNacinaPlacanja(QWidget* owner, ado::TADOConnection& conn,
                                                   fiskal::TKWF& kwf, OkvirIspravka okvir,
                                                   bool SamoStorniraj);

    const bool SamoStorniraj;
    // The sale screen's payment flow on a position; true when the receipt there was paid.
    std::function<bool(int pozicija, bool odmahIspisi, bool promjenaNacinaPlacanja, bool noviRacun)> placanje;
    // The reprint of a receipt changed in place; empty: the shared reprint.
    std::function<void(const QString& ZaglavljeID)> ispis;

    QLabel* lblBlagajna;
    QLabel* lblPartner;
    QLabel* lblPoslovnaJedinica;
    // "Dokument:": the kind whose receipts are listed (the register's default kind at opening).
    QComboBox* leDokument;
    QSpinBox* edtGodina;
    QSpinBox* edtOd;
    QSpinBox* edtDo;
    framework::TDBGrid* grdRacuni;
    ado::TADOQuery* qRacuni;
    QCheckBox* cbPromjenaStorniranjem;
    QCheckBox* cbRaspon;
    QCheckBox* cbPDV;
    QGroupBox* gbNacinPlacanja;
    QRadioButton* rbGotovina;
    QRadioButton* rbKartica;
    QRadioButton* rbOstalo;
    QComboBox* cmbKartica;
    // "btnKartica1", "btnKartica2" ...: the active cards by name, shown while "KARTICA" is chosen.
    QScrollArea* pnlKartice;
    // Beside the year and beside the range of numbers.
    QPushButton* btnOsvjeziGodinu;
    QPushButton* btnOsvjeziRaspon;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void UcitajRacune();
    void IzgradiDugmadKartica();
    // A card button: that card, and the confirmation at once.
    void btnKarticaClick(const QString& KarticaID);
    void PodesiNacinPlacanja();
    void btnPotvrdiClick();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    PostavkeStorna postavke() const;
    QString odabraniRacun() const;
    bool administrator();
    ado::TADOConnection& conn_;
    fiskal::TKWF& kwf_;
    OkvirIspravka okvir_;
    bool prikazan_ = false;
    int brojKartica_ = 0;
};

} // namespace pos::nakon
