#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QRadioButton;

namespace ado {
class TDataSet;
}

namespace framework::izvjestaj {

class TfrmIspisOdabir;

// Prints a registry's records as an HTML report (a table, or one card per record) with the
// rows of its detail queries, and opens it in the report viewer. IDs given: the records
// whose ID is listed; else all records when Svi; else the current record.
void IspisiPodatkeHTML(ado::TDataSet& DataSet, const QStringList* IDs, bool Svi, bool Kartice);
void IspisiOdabranePodatkeHTML(ado::TDataSet& DataSet, const QStringList& IDs, bool Kartice);
void IspisiTrenutniIliSvePodatke(ado::TDataSet& DataSet, bool Svi, bool Kartice);

// The print dialog of registry forms: which records and in which shape.
class TfrmIspis : public QDialog {
public:
    // Owner: the registry form; qMain: its main query; prikazPolje: the field of the grid's
    // first column (the text of chosen records).
    TfrmIspis(QWidget* Owner, ado::TDataSet& qMain, const QString& prikazPolje);

    QRadioButton *rbTrenutni, *rbSvi, *rbOdabir;
    QRadioButton *rbKartice, *rbTablica;
    TfrmIspisOdabir* frmIspisOdabir = nullptr; // the selection window, once opened
    void btnPotvrdiClick();

private:
    ado::TDataSet& qMain_;
    QString prikazPolje_;
};

// The always-on-top window that collects records for printing while the user moves
// through the registry.
class TfrmIspisOdabir : public QWidget {
public:
    TfrmIspisOdabir(QWidget* Owner, ado::TDataSet& qMain, const QString& prikazPolje);

    bool Kartice = true;
    QListWidget* lbOdabrani;
    QStringList IDs; // the hidden list, in step with lbOdabrani

    void btnDodajClick();
    void btnMakniClick();
    void btnPotvrdiClick();

private:
    ado::TDataSet& qMain_;
    QString prikazPolje_;
};

} // namespace framework::izvjestaj
