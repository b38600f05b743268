#pragma once

#include "documents/Kontrole.h"
#include "framework/TfrmInheritForm.h"

#include <QDate>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace sales::pregled {

// "Generiranje dokumenta prodaje": the unit, kind, date, number, partner, payment term, employee
// and payment method of the sales document made from the opening form's current document; the
// confirm writes it (with its charge document when the source kind names one).
class TfrmFakturiranjeGeneriranjeDokumentaProdaje : public framework::TfrmInheritForm {
    Q_OBJECT
public:
    TfrmFakturiranjeGeneriranjeDokumentaProdaje(QWidget* owner, ado::TADOConnection& conn,
                                                const QString& izvorID);

    bool FRadniNalog = false;
    bool FIzabranIzlazniDokument = false;
    bool FPoslovniPartner_KupacGradanin = false;
    QString FNacinPlacanja = QStringLiteral("Transakcijski");
    bool KonacniPredujam = false;
    bool VecGeneriran = false;
    QString NoviID, ZaduzenjeID;

    documents::Izbor PoslovnaJedinicaP, DokumentP, PoslovniPartnerP, Djelatnik, NacinPlacanja;
    framework::TKWDateEdit* dtpDatumP;
    QLineEdit* edtBrojP;
    QLineEdit* edtRokPlacanjaDana;
    framework::TKWDateEdit* dtpRokPlacanjaDatumP;
    QLabel* labNacinPlacanja;
    QPushButton* btnPotvrdi;
    QPushButton* btnZatvori;
    ado::TADOQuery *qPoslovneJediniceP, *qDokumentiFakturiranjaP, *qPoslovniPartneriP,
        *qFakturiranjeDjelatniciP, *qFakturiranjeNaciniPlacanjaP;

    void FormShow() override;
    void PodesiRokPlacanja();
    void PostaviSljedeciBroj();
    void btnPotvrdiClick();

private:
    ado::TADOConnection& conn_;
    QString izvorID_, ro_;
    bool punjenje_ = false;
};

} // namespace sales::pregled
