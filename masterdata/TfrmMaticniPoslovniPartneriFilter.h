#pragma once

#include "framework/ModalResult.h"
#include "masterdata/PoljaFiltera.h"

#include <QList>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ado {
class TDataSet;
}

namespace masterdata {

// The partner filter: text criteria (contained or whole) and status flags on two pages; it
// sets the filter expression of the partner list it is given.
class TfrmMaticniPoslovniPartneriFilter : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmMaticniPoslovniPartneriFilter(QWidget* owner, ado::TDataSet* partneri);

    struct Status {
        QString stupac;
        QCheckBox* box;
    };
    QTabWidget* pcFilter;
    QList<TekstPolje> tekstovi;
    QList<Status> statusi;
    QCheckBox* chkSamoNeaktivni;
    QPushButton* btnFiltriraj;
    QPushButton* btnOdustani;

    // The expression the boxes give.
    QString Izraz() const;
    void btnFiltrirajClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ado::TDataSet* partneri_;
};

} // namespace masterdata
