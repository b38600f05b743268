#pragma once

// "Prodaja - Saldo / zaključak blagajne": the balance of a sales register's day (changes
// nothing) or its closing (refused while a document of the day is open or when the day is
// closed already; otherwise the day marked closed in one transaction, the printout, the backup).
// The figures are SaldoProdajneBlagajne's; the printout IspisSaldaProdaje's.

#include "reports/TfrmDijalogAnalize.h"
#include "sales/analize/SaldoProdajneBlagajne.h"

#include <QStringList>

class QCheckBox;
class QLabel;

namespace sales::analize {

class TfrmFakturiranjeIspisSaldoZakljucakBlagajne : public reports::TfrmDijalogAnalize {
    Q_OBJECT
public:
    TfrmFakturiranjeIspisSaldoZakljucakBlagajne(QWidget* owner, ado::TADOConnection& conn);

    reports::GrupaFiltera* grpDokument;
    framework::TKWDateEdit* dtpZaDatum;
    QLabel* labNefiskaliziranih;
    QPushButton* btnNaknadnaFiskalizacija;
    QRadioButton *rbNaslovSaldo, *rbNaslovZakljucak;
    QPushButton* btnPovratEura;
    QCheckBox *cbIspisStorniranihRacuna, *cbIspisDatumVrijemeZakljuckaBlagajne,
        *cbIspisSaldoZakljucakUTestModu;

    void FormActivate() override;
    void PodesiLabNefiskalizirano();
    void btnNaknadnaFiskalizacijaClick();

    // The figures, text and HTML of the last run (for the caller and the tests).
    PodaciSaldaProdaje zadnji;
    QStringList zadnjiTekst, zadnjiHtml;

protected:
    void PostaviZadano() override;
    void Izvrsi() override;

private:
    UvjetiBlagajne uvjeti() const;
    void ispisi(const UvjetiBlagajne& u, const QString& naslov);
    bool FormActivated = false;
};

} // namespace sales::analize
