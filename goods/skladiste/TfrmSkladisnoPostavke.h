#pragma once

// "Skladišno poslovanje - Postavke": the logged-in user's stock settings row
// (SkladisnoPostavke): the posting period, the kinds the ribbon's "Primke" and "Izdatnice"
// open and the employee of new documents, as two pages of settings fields. The row is made
// on the user's first opening; "&Potvrdi" saves it and closes, "&Odustani" or the close box
// closes without saving.

#include "framework/PoljaPostavki.h"
#include "framework/TfrmInheritForm.h"
#include "goods/skladiste/PostavkeSkladista.h"

class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {

class TfrmSkladisnoPostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSkladisnoPostavke(QWidget* owner, ado::TADOConnection& conn);

    QTabWidget* pcPostavke;
    QPushButton* btnPotvrdi;
    QPushButton* btnOdustani;

    void FormShow() override;
    void btnPotvrdiClick();

private:
    ado::TADOConnection& conn_;
    QList<framework::PoljePostavke> polja_;
    QString redak_;
};

} // namespace goods::skladiste
