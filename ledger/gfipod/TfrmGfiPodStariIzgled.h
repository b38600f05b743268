#pragma once

// The annual statement GFI-POD in its older layouts 2009.03 and 2010.01 as one long page: the
// general data of the entity with the official code lists, the balance sheet (POD-BIL), the
// profit and loss account (POD-RDG) and the additional data (POD-DOP) with their 277 positions,
// each with the previous and the current year. "&Popuni obrasce" fills them from the books and
// payroll, "&Izračunaj sume" computes the sums, "&Prikaži" warns about missing general data and
// prints the statement. A position's "K" button opens its mapping. Nothing is stored. The two
// layouts are the short descendants TfrmFinancijskoIspisObrazacGFIPOD_v200903 and _v201001.

#include "framework/TfrmInheritForm.h"
#include "ledger/gfipod/Kontrole.h"
#include "ledger/gfipod/PozicijeV2009.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod {

class TfrmGfiPodStariIzgled : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    QScrollArea* ScrollBox1;
    QComboBox *cbGodina, *cbVrstaIzvjestaja, *cbKonsolidiraniIzvjestaj, *cbObvezaRevizije,
        *cbSifraSvrhePredaje, *cbOznakaVelicine, *cbOznakaVlasnistva;
    QPushButton *btnUcitaj, *btnUcitaj1, *btnPreracunaj, *btnPrikazi, *btnZatvori;

    // An edit of the form by its name (edtOIB, edtAOP012a, edtAOPBilj003 ...), or null.
    QLineEdit* Edit(const QString& ime) const;
    QCheckBox* Kvacica(const QString& ime) const { return kvacice_.value(ime); }
    v2009::Izgled IzgledObrasca() const { return izgled_; }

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

    IznosiGfiPod Iznosi() const;
    void PostaviIznose(const IznosiGfiPod& iznosi);
    OpciPodaci Podaci() const;

protected:
    TfrmGfiPodStariIzgled(QWidget* owner, v2009::Izgled izgled);
    // The layout's mapping dialog of a position, shown modally.
    virtual void OtvoriMapiranje(const QString& aopOznaka) = 0;

private:
    QWidget* izgradiOpcePodatke();
    void izgradiStavke(QGridLayout* g, int& red);
    QLineEdit* edit(const QString& ime, int duljina = 0);
    QComboBox* lista(const char* ime, const QStringList& stavke, int odabrana);
    ado::TADOConnection& Veza() const;

    v2009::Izgled izgled_;
    bool izgradjeno_ = false;
    QHash<QString, QLineEdit*> editi_;
    QHash<QString, QComboBox*> liste_;
    QHash<QString, QCheckBox*> kvacice_;
};

} // namespace ledger::gfipod
