#pragma once

// The payroll registries as data on the code-list window: basic contributions with their dated
// values, contribution groups and their dated sets, tax groups, taxes and special taxes, wage
// kinds and wage units, run parameters and the kinds of run, payer and R-Sm insurance basis,
// creditors, deductions with their employees, and each user's posting settings. A registry of
// one income kind shows and makes only rows of the kind its module serves.

#include "masterdata/Sifarnici.h"

#include <QList>
#include <QPair>

class QComboBox;

namespace framework {
class FormRegistry;
}

namespace payroll::parametri {

const std::vector<masterdata::Sifarnik>& RegistriPlaca();
const masterdata::Sifarnik& OpisRegistra(const char* klasa);

// A choice above the list that narrows it to one row of another table ("Grupa poreza:"); a new
// row takes the chosen one.
struct IzborFiltera {
    const char* stupac;
    const char* natpis;
    const char* sql;                            // ID and Naziv of the choices; ":VD" is the income kind
    const char* porukaBezIzbora = nullptr;      // shown on opening when there is nothing to choose
    const char* porukaNovogBezIzbora = nullptr; // a new row refused while nothing is chosen
    const char* ime = "cmbFilter";              // the choice's objectName
};

// A registry whose rows belong to fixed values (the income kind, the business entity) and,
// optionally, to the choice of the filter.
class TfrmPlaceRegistar : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    TfrmPlaceRegistar(QWidget* owner, const QString& modul, const masterdata::Sifarnik& opis,
                      QList<QPair<QString, QString>> uvjeti, const IzborFiltera* filter = nullptr);

    QComboBox* cmbFilter = nullptr;
    QString VrstaDohotkaID;
    // The ID chosen in the filter; empty without one.
    QString OdabraniFilter() const;
    void OtvoriRedove();

    void FormShow() override;
    void qMainBeforeInsert(ado::TDataSet& dataSet) override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;

protected:
    QList<QPair<QString, QString>> uvjeti_;
    const IzborFiltera* filter_;
};

// Taxes: the checks before a row is saved, with the proposal of the third rate.
class TfrmKadrovskaPorezi : public TfrmPlaceRegistar {
    Q_OBJECT
public:
    TfrmKadrovskaPorezi(QWidget* owner, const QString& modul);
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
};

// Wage kinds: every rule's failure in one message.
class TfrmPlaceVrsteZarada : public TfrmPlaceRegistar {
    Q_OBJECT
public:
    TfrmPlaceVrsteZarada(QWidget* owner, const QString& modul);
    void FormShow() override;
    // "Ažuriraj razdoblja": the JOPPD periods of all wage kinds of the income kind.
    void btnBrzoAzuriranjeJOPPDClick();
    void qMainBeforePost(ado::TDataSet& dataSet) override;
};

// Run parameters of the current entity: a new run's defaults, a closed run kept, the JOPPD
// mark of a changed payment date, year and month taken from the calculation date.
class TfrmPlaceObracunParametri : public TfrmPlaceRegistar {
    Q_OBJECT
public:
    TfrmPlaceObracunParametri(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID);
    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
    void qMainAfterEdit(ado::TDataSet& dataSet) override;
    void qMainBeforeEdit(ado::TDataSet& dataSet) override;
    void qMainBeforeDelete(ado::TDataSet& dataSet) override;
    void qMainBeforePost(ado::TDataSet& dataSet) override;
    void btnPridruziClick();

private:
    QString ro_;
};

// The logged-in user's posting settings: his row, made on first opening.
class TfrmPlacePostavke : public masterdata::TfrmSifarnik {
    Q_OBJECT
public:
    explicit TfrmPlacePostavke(QWidget* owner);
    void FormShow() override;
    void qMainAfterInsert(ado::TDataSet& dataSet) override;
};

// Moves a numbered line of a contribution set up (-1) or down (+1) by swapping its number with
// its neighbour's, in one statement; false when it is the first or the last.
bool PomakniStavkuDoprinosa(ado::TADOConnection& conn, const QString& zaglavljeID, int redniBroj, int smjer);

void RegistrirajRegistre(framework::FormRegistry& registar, QString (*trenutnaRadnaOrganizacija)());

} // namespace payroll::parametri
