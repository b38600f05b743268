#pragma once

// "Uvoz eRačuna - Knjiženje URA" / "Uvoz eRačuna - Knjiženje IRA": the register rows chosen for
// posting, the posting defaults of the e-invoice settings (document, account, book and the three
// VAT accounts; the craftsmen's book only), and on confirmation every listed e-invoice posted in
// turn by the import into its ledger and VAT book. The defaults may be changed for the run; the
// settings row is never written.

#include "framework/TfrmInheritForm.h"

#include <QStringList>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace framework {
class TDBGrid;
class TKWLookupEdit;
} // namespace framework

namespace einvoice::registri {

class TfrmFinancijskoUvozERacuniKnjizenje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    // `ura`: incoming e-invoices into the received-invoice book, else outgoing into the issued one.
    TfrmFinancijskoUvozERacuniKnjizenje(QWidget* owner, bool ura);

    bool PoredakPoDatumuUvoza = false;
    bool PoredakPoDatumuIsporuke = false;
    bool PoredakPoDatumuERacuna = false;
    QString FModul;

    // The register rows to post (the order flags set before) and the module.
    void Inicijaliziraj(const QStringList& FInicERacuniID, const QString& Modul);
    // The messages of what is missing, each on a line of its own; false when any.
    bool ProvjeriPodatke(QString& odgovor);
    void FormShow() override;
    // Every lookup of the defaults shows its field's text.
    void PopuniLookup();
    void btnPrikaziClick();

    const bool Ura;
    ado::TADOQuery* qTempERacuni;
    ado::TADOQuery* qPostavkeOpceERacuni;
    ado::TDataSource* dsTempERacuni;
    ado::TDataSource* dsPostavke;
    framework::TDBGrid* grdERacuni;
    QGroupBox *gbFinancijskoInicijalno, *gbFinancijskoKontoPretporeza, *gbObrtniciInicijalno;
    framework::TKWLookupEdit *leDokument, *leKonto, *leKnjiga, *leKonto25, *leKonto13, *leKonto5,
        *leObrtniciKnjiga;
    QWidget* ProgressBox;
    QLabel* ProgressLabela;
    QProgressBar *ProgressBar1, *ProgressBar2;
    QPushButton *btnPrikazi, *btnZatvori;

private:
    bool obrtnici() const;
    QString stupac(const char* osnova) const; // the settings column of this side
};

} // namespace einvoice::registri
