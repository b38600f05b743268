#pragma once

// The annual statement of entrepreneurs GFI-POD in its layout of 2017 ("Financijsko
// knjigovodstvo - Obrazac GFI-POD (v.2017.01)"): the general data of the entity with the
// official code lists, and the 287 positions on the balance sheet, the profit and loss account
// and the additional data, each with the previous and the current year. "&Popuni obrasce" fills
// them from the books through the account-to-AOP mapping, "&Izračunaj sume" computes the sums,
// "&Prikaži" runs the control rules, prints the statement and, when chosen, writes the
// spreadsheet. A position's "K" button opens its mapping. Nothing of the statement is stored.

#include "framework/TfrmInheritForm.h"
#include "ledger/gfipod/Kontrole.h"

#include <QHash>
#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod {

class TfrmFinancijskoIspisObrazacGFIPOD_v201701 : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    explicit TfrmFinancijskoIspisObrazacGFIPOD_v201701(QWidget* owner);

    QTabWidget* pcObrazac;
    QComboBox *cbGodina, *cbVrstaIzvjestaja, *cbKonsolidiraniIzvjestaj, *cbObvezaRevizije,
        *cbSifraSvrhePredaje, *cbOznakaVelicine, *cbOznakaVlasnistva, *cbPrimjenaRacunovodstvenihStandarda,
        *cbStatusAutonomnosti;
    QCheckBox* cbUpisUXLSdatoteku;
    QWidget* pnlMedij;
    QLineEdit* edtNazivDatoteke;
    QPushButton *btnUcitaj, *btnUcitaj1, *btnPreracunaj, *btnPrikazi, *btnZatvori, *btnPotraziDatoteku,
        *btnKopiraj;

    // A control of the form by its name (edtOIB, edtAOP012a, cbPopis3 ...).
    QLineEdit* Edit(const QString& ime) const;

    void FormShow() override;
    void FormClose(framework::TCloseAction& action) override;

    void DajOpcePodatke();
    void ObrisiPodatke();
    void ProvjeriUpisaneIznose();
    void DajZbrojeve();
    void btnUcitajClick();
    void btnPreracunajClick() { DajZbrojeve(); }
    void btnPrikaziClick();
    void KontaAOPClick(int n);
    void cbGodinaChange() { DajOpcePodatke(); }
    // The entity's name and OIB head the three sheets.
    void edtNazivChange();
    void edtOIBChange();
    void cbUpisUXLSdatotekuClick();
    void btnPotraziDatotekuClick();
    void btnKopirajClick();

    // The amounts of the form and the general data, as the rules take them.
    IznosiGfiPod Iznosi() const;
    void PostaviIznose(const IznosiGfiPod& iznosi);
    OpciPodaci Podaci() const;

private:
    QWidget* izgradiOpcePodatke();
    QWidget* izgradiStranicu(int od, int doPozicije, bool medij);
    QWidget* naslovStranice(int od);
    void SirineStupaca();
    QWidget* redPanela(std::initializer_list<std::pair<const char*, const char*>> dijelovi);
    QLineEdit* edit(const char* ime, int duljina = 0);
    QComboBox* lista(const char* ime, const QStringList& stavke, int odabrana);
    void postaviPodatke(const OpciPodaci& p);
    ado::TADOConnection& Veza() const;

    QHash<QString, QLineEdit*> editi_;
    QHash<QString, QComboBox*> liste_;
    QHash<QString, QCheckBox*> kvacice_;
    bool postavljeno_ = false;
    bool postaJavljena_ = false; // the missing post office told once per form
    QString predlozak_; // the workbook the form proposes: the entity's e-filing folder or the reports
};

} // namespace ledger::gfipod
