#pragma once

#include "framework/TfrmInheritForm.h"

#include <QString>

class QPushButton;

namespace ado {
class TADOConnection;
}

namespace goods::skladiste {

class GrupaNovogDokumenta;

// "Skladišno - Generiranje dokumenta prodaje": the charge document of a purchasing unit and the
// sales document to the buyer, made from a closed issue note of the stock form.
class TfrmSkladisnoGeneriranjeDokumentaProdaje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmSkladisnoGeneriranjeDokumentaProdaje(QWidget* owner, ado::TADOConnection& conn,
                                             const QString& izvorID);

    GrupaNovogDokumenta* Z;
    GrupaNovogDokumenta* P;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // Something was already made from the source: the dialog closes by itself.
    bool VecGeneriran = false;
    QString ZaduzenjeID, ProdajaID;

    void FormShow() override;
    void PodesiBrojP();
    void PodesiBrojZ();
    void btnPrikaziClick();

private:
    void postaviValutu();
    ado::TADOConnection& conn_;
    QString izvorID_, ro_;
    int rokPlacanja_ = 15;
};

} // namespace goods::skladiste
