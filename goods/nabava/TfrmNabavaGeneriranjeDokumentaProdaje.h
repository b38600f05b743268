#pragma once

#include "framework/TfrmInheritForm.h"

class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
class TDataSet;
class TDataSource;
} // namespace ado

namespace framework {
class TKWDateEdit;
class TKWLookupEdit;
} // namespace framework

namespace goods::skladiste {
class TfrmSkladisnoKnjizenje;
} // namespace goods::skladiste

namespace goods::nabava {

// "Nabava - Generiranje dokumenta prodaje": the sales document for a buyer from the items of a
// closed purchasing document (a supplier order, a purchase document, a receipt at selling price).
class TfrmNabavaGeneriranjeDokumentaProdaje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmNabavaGeneriranjeDokumentaProdaje(QWidget* owner, ado::TADOConnection& conn);

    // Set by the caller before showing.
    QString DefPoslovnaJedinicaID;
    QString DefDokumentID;
    ado::TDataSet* qStavkeZaIzlaz = nullptr;

    ado::TADOQuery* qParametri;
    ado::TDataSource* dsParametri;
    framework::TKWLookupEdit* lePoslovnaJedinica;
    framework::TKWLookupEdit* leDokument;
    framework::TKWDateEdit* dtpDatum;
    framework::TKWLookupEdit* lePoslovniPartner;
    framework::TKWDateEdit* dtpDatumValute;
    framework::TKWLookupEdit* leFakturira;
    framework::TKWLookupEdit* leNacinPlacanja;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    // The sales document made by the last run (empty when none).
    QString NoviDokumentID;

    void FormShow() override;
    void dtpDatumExit();
    void btnPrikaziClick();
    QString GenerirajDokumentIzlaza();

private:
    ado::TADOConnection& conn_;
};

// "Generiraj dokument prodaje" of a purchasing window (the supplier order, the purchase document):
// nothing without a current document, a document that is not closed refused with its message, else
// the dialog on the window's items with its kind's sales defaults.
void GenerirajDokumentProdaje(goods::skladiste::TfrmSkladisnoKnjizenje& forma);

} // namespace goods::nabava
