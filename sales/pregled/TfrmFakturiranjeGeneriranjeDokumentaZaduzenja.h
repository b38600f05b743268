#pragma once

#include "documents/Kontrole.h"
#include "framework/TfrmInheritForm.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "sales/pregled/GeneratorZaduzenja.h"

#include <QDate>
#include <QString>

class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace sales::pregled {

// "Generiranje dokumenta zaduženja": the receiving unit, kind, date, number and partner of the
// charge document made from the opening form's current document (a sales document or a till
// receipt).
class TfrmFakturiranjeGeneriranjeDokumentaZaduzenja : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeGeneriranjeDokumentaZaduzenja(QWidget* owner, ado::TADOConnection& conn,
                                                  const QString& izvorID,
                                                  IzvorZaduzenja izvor = IzvorZaduzenja::DokumentProdaje);

    QString InhZaglavljeID, InhPjID;
    QDate InhDatum;
    bool NeInicijalizirajOpis = false, NeInicijalizirajNapomenu = false;
    // The already-generated check fired: the dialog closes by itself.
    bool VecGeneriran = false;
    QString NoviID; // the generated header

    documents::Izbor PoslovnaJedinicaZ, DokumentZ, PoslovniPartnerZ;
    framework::TKWDateEdit* dtpDatumZ;
    QLineEdit* edtBrojZ;
    QPushButton* btnPrikazi;
    QPushButton* btnZatvori;
    ado::TADOQuery *qPoslovneJediniceZ, *qDokumentiFakturiranjaZ, *qPoslovniPartneriZ;

    void FormShow() override;
    void PostaviSljedeciBroj();
    void btnPrikaziClick();

private:
    ado::TADOConnection& conn_;
    IzvorZaduzenja izvor_;
    QString ro_;
    bool punjenje_ = false;
};

} // namespace sales::pregled
