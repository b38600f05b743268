#pragma once

#include "ledger/pdv/TfrmKnjigaPDV.h"

class QCheckBox;
class QGroupBox;

namespace ledger::pdv {

// The document dialog of the payment-order screen that takes a prefilled order from the
// dialog it is given (its property "NalogZaPlacanje", a map of the order's columns).
inline constexpr const char* kNalogZaPlacanjeIzURA = "NalogZaPlacanjeIzKnjigeURA";

// The entry of a received invoice in an input-VAT book: the domestic page (bases with
// deductible and non-deductible input VAT of the six rate slots, not-taxable and 0 %
// supplies) or the EU / reverse-charge page (goods and services at 25, 13 and 5 %, the
// foreign-currency amount). After a confirm it can post the own consumption of the invoice
// and prepare a payment order.
class TfrmFinancijskoURA : public TfrmKnjigaPDV {
    Q_OBJECT
public:
    // prefiks: the ledger whose item the row belongs to ("Financijsko", "Neprofitno"); only the
    // general ledger's entry offers own consumption and the payment order.
    explicit TfrmFinancijskoURA(QWidget* owner, const QString& prefiks = QStringLiteral("Financijsko"));

    PravilaURA Pravila() const;
    // The percentage split of the rate row whose input-VAT field has the focus.
    bool PodijeliPostotkom(QWidget* polje);

    void FormKeyDown(int& key, Qt::KeyboardModifiers shift) override;

    QCheckBox* chkVlastitaPotrosnja = nullptr;
    QCheckBox* chkNalogZaPlacanje = nullptr;
    QLabel* lblPostotak = nullptr;
    QGroupBox* gbDobra = nullptr;
    QGroupBox* gbUsluge = nullptr;

protected:
    void PopuniNoviRed(const StavkaKnjige& s) override;
    void PoveziPravila() override;
    void IzracunajUkupneIznose() override;
    void OcistiPoljaDrugeKnjige() override;
    ProvjeraKnjige ProvjeriRed() const override;
    QString PitanjeIznosa() const override;
    void PrikaziStranicuKnjige() override;
    void NakonSpremanja() override;
    void PriPrikazu() override;

private:
    void izgradiHR();
    void izgradiEU();
    void blokEU(QGroupBox* blok, const std::vector<StopaKnjige>& stope, const QString& sufiks);
    struct PoljePostotka {
        StopaKnjige stopa;
        bool naCente = true;
    };
    QMap<QWidget*, PoljePostotka> poljaPostotka_;
    QList<QWidget*> domaciNMSO_;
};

} // namespace ledger::pdv
