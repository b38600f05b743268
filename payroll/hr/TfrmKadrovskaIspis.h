#pragma once

#include "framework/TfrmInheritForm.h"
#include "payroll/hr/IzvjestajiKadrovske.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ado {
class TADOQuery;
}

namespace framework {
class FormRegistry;
class TKWLookupEdit;
} // namespace framework

namespace payroll::hr {

// The parameter dialog of an HR report: the organisational unit, and what the report asks
// for (dates, order, income kind, employee, options); "&Prikaži" writes the report and opens
// the viewer, the dialog stays open. One window class for the nine reports, told apart by the
// report it prints.
class TfrmKadrovskaIspis : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmKadrovskaIspis(QWidget* owner, Izvjestaj izvjestaj, const QString& klasa,
                       const QString& radnaOrganizacijaID);

    Izvjestaj Vrsta;
    QString RadnaOrganizacijaID;

    QRadioButton* rbOrganizacijskeJediniceSve;
    QRadioButton* rbOrganizacijskeJediniceJedna;
    // The unit: a lookup edit over the entity's units qOrganizacijskeJedinice and "..." for
    // its list; the one chosen is the list's current row.
    ado::TADOQuery* qOrganizacijskeJedinice = nullptr;
    framework::TKWLookupEdit* leOrganizacijskaJedinica;
    QPushButton* lbOrganizacijskaJedinica;
    QLineEdit* dtpOdDatuma = nullptr;
    QLineEdit* dtpDoDatuma = nullptr;
    QLineEdit* edtStarostOd = nullptr;
    QLineEdit* edtStarostDo = nullptr;
    QLineEdit* edtMjesec = nullptr;
    QLineEdit* edtGodina = nullptr;
    QLineEdit* dtpDatumZakljucenjaEvidencije = nullptr;
    QLineEdit* dtpDanPotvrdeUgovoraDatum = nullptr;
    QCheckBox* cbIspis = nullptr;
    QCheckBox* cbDopunskiPodaciNaNovojStranici = nullptr;
    // The radios of the report's order, of the jubilee years (rbSvi first) and of the
    // registration date, in their order.
    QList<QRadioButton*> rbPoredak;
    QList<QRadioButton*> rbJubilej;
    QList<QRadioButton*> rbDanPrijave;
    QRadioButton* rbPlaca = nullptr;
    QRadioButton* rbDrugiDohodak = nullptr;
    QRadioButton* rbDjelatniciSvi = nullptr;
    QRadioButton* rbDjelatniciJedan = nullptr;
    QRadioButton* rbDjelatniciZaposleni = nullptr;
    QRadioButton* rbDjelatniciNezaposleni = nullptr;
    // The employee of a record dialog: his surname and first name, two lookup edits over the
    // list qDjelatnici, either found by its own name and filling the other, and "..." for the
    // list; the one chosen is the list's current row.
    ado::TADOQuery* qDjelatnici = nullptr;
    framework::TKWLookupEdit* lePrezime = nullptr;
    framework::TKWLookupEdit* leIme = nullptr;
    QPushButton* lbDjelatnik = nullptr;

    void FormShow() override;
    // The parameters as the controls hold them; false when a check fails (nothing is shown).
    bool Parametri(ParametriIzvjestaja& p) const;
    // Reloads the employee list of a record dialog.
    void UcitajDjelatnike();
    void btnPrikaziClick();

private:
    // While the employee list is reloaded, emptying the names chooses nobody.
    bool skip_ = false;
    // True when the one-unit choice names a unit of the list.
    bool jedinicaOdabrana() const;
    QLineEdit* datum(QWidget* grupa, const QString& ime, const QString& natpis);
};

// Registers the nine report dialogs under their class names.
void RegistrirajIzvjestaje(framework::FormRegistry& registar, QString (*trenutnaRadnaOrganizacija)());

} // namespace payroll::hr
