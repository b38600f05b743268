#pragma once

// "Nabava - Postavke": the logged-in user's purchasing settings row (NabavaPostavke): the
// purchasing period every purchasing window uses as its allowed posting period, the receipt kind
// the tool-bar button opens and the employee of new documents, as two pages of settings fields.
// The row is made and stored on the user's first opening; "&Potvrdi" saves it and closes,
// "&Odustani" or the close box closes without saving.

#include "framework/PoljaPostavki.h"
#include "framework/TfrmInheritForm.h"

class QPushButton;
class QTabWidget;

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

QList<framework::StranicaPostavki> StranicePostavkiNabave();

class TfrmNabavaPostavke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaPostavke(QWidget* owner, ado::TADOConnection& conn);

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

} // namespace goods::nabava
