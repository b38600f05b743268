#pragma once

#include "framework/ModalResult.h"
#include "masterdata/PoljaFiltera.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace masterdata {

// The goods criteria filter: texts (contained or whole), picked code-list rows, the kind
// flags and three switches; it sets the filter expression of the article list it is given
// and the register's filter label.
class TfrmFakturiranjeRobaUslugeFilter : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmFakturiranjeRobaUslugeFilter(QWidget* owner, ado::TADOConnection& conn, ado::TDataSet* artikli,
                                     QLabel* lblFilter);

    struct Odabir {
        QString stupac;
        QComboBox* box;
    };
    struct Zastavica {
        QString stupac;
        QCheckBox* box;
    };
    QList<TekstPolje> tekstovi;
    QList<Odabir> odabiri; // PDV, porez na potrošnju, klasifikator (KPD and the rest follow)
    QLineEdit* edtKPDOznaka;
    QPushButton* btnKPD; // "..." picks a KPD code
    QLabel* lblKPDNaziv;
    QList<Odabir> odabiriIza; // konto, grupa proizvoda
    QLineEdit* edtCijena;
    QList<Zastavica> vrste;
    QCheckBox* chkBezKPD;
    QCheckBox* chkPovratnaNaknada;
    QCheckBox* chkSviArtikli;
    QPushButton* btnFiltriraj;
    QPushButton* btnOdustani;

    // The entity whose activity code positions the KPD pick.
    QString RadnaOrganizacijaID;

    // The expression the boxes give.
    QString Izraz() const;
    void btnKPDClick();
    void btnFiltrirajClick();

private:
    ado::TADOConnection& conn_;
    ado::TDataSet* artikli_;
    QLabel* lblFilter_;
};

// The KPD code an entity's activity code names: a code of five characters as it stands, one
// of four with a dot after its second character (6201 -> 62.01); empty for any other.
QString KPDOznakaDjelatnosti(const QString& sifraDjelatnosti);

// The article list's base and whether an expression filters it.
inline const QString kOsnovaRobe = QStringLiteral("Naziv <> '' ");
inline bool FiltriranoRoba(const QString& izraz) {
    return izraz != kOsnovaRobe;
}

} // namespace masterdata
