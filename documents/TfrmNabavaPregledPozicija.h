#pragma once

#include "framework/ModalResult.h"

class QLineEdit;
class QPushButton;

namespace ado {
class TADOQuery;
class TDataSource;
} // namespace ado

namespace framework {
class TDBGrid;
}

namespace documents {

// The storage positions of a goods item on the input documents of the entity, newest first:
// date, document kind, number, quantity and position. The caller opens the list
// (SqlPregledaPozicija) and gives it to the grid; the top panel shows the caller's item.
class TfrmNabavaPregledPozicija : public framework::TModalDialog {
    Q_OBJECT
public:
    TfrmNabavaPregledPozicija(ado::TADOQuery& pozicije, QWidget* owner);

    QLineEdit* edtRoba;
    QLineEdit* edtKolicina;
    framework::TDBGrid* grdMain;
    QPushButton* btnZatvori;

    void PostaviStavku(const QString& roba, const QString& kolicina);

private:
    ado::TDataSource* dsPregledPozicija_;
};

// The list of the overview, with the parameters :roba (goods ID) and :ro (entity ID).
QString SqlPregledaPozicija();

} // namespace documents
