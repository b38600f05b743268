#pragma once

#include "framework/TfrmInheritForm.h"

#include <QString>

class QPushButton;

namespace ado {
class TADOConnection;
}

namespace goods {

class GrupaNovogDokumenta;

// "Generiranje interne primke": an input document of the chosen unit and kind that takes in the
// goods of an issue note of the stock form, at their last purchase price.
class TfrmProizvodnjaGeneriranjeInternePrimke : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmProizvodnjaGeneriranjeInternePrimke(QWidget* owner, ado::TADOConnection& conn,
                                            const QString& izvorID);

    GrupaNovogDokumenta* Primka;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    bool VecGeneriran = false;
    QString PrimkaID;

    void FormShow() override;
    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
    QString izvorID_;
};

} // namespace goods
