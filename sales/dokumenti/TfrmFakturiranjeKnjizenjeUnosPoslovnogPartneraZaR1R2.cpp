#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

namespace sales::dokumenti {

TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2::TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2(
    TfrmFakturiranjeGotovinskiRacuni* owner)
    : QDialog(owner), forma_(owner) {
    setWindowTitle(QStringLiteral("Prodaja - Unos poslovnog partnera  za R1/R2 račune"));
    auto* l = new QFormLayout(this);
    lePoslovniPartner = new framework::TKWLookupEdit(this);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    lePoslovniPartner->LookupDataSet = forma_->qPoslovniPartneri;
    lePoslovniPartner->LookupResultField = QStringLiteral("Naziv1");
    btnNoviPoslovniPartner = new QPushButton(QStringLiteral("+"), this);
    btnNoviPoslovniPartner->setObjectName(QStringLiteral("btnNoviPoslovniPartner"));
    btnNoviPoslovniPartner->setToolTip(QStringLiteral("Dodaj novog poslovnog partnera"));
    btnNoviPoslovniPartner->setFocusPolicy(Qt::NoFocus);
    btnNoviPoslovniPartner->setAutoDefault(false);
    auto* partner = new QHBoxLayout;
    partner->addWidget(lePoslovniPartner);
    partner->addWidget(btnNoviPoslovniPartner);
    l->addRow(QStringLiteral("Poslovni partner:"), partner);
    framework::On(btnNoviPoslovniPartner, &QPushButton::clicked, this,
                  [this] { btnNoviPoslovniPartnerClick(); });
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addRow(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    // The buyer is always chosen anew; the header row is in edit until the dialog closes.
    ado::TADOQuery* z = forma_->qZaglavlja;
    forma_->PreskociBeforeEdit = forma_->PreskociAfterEdit = true;
    framework::Guard([z] { z->Edit(); });
    forma_->PreskociBeforeEdit = forma_->PreskociAfterEdit = false;
    lePoslovniPartner->SetDataSet(z);
    lePoslovniPartner->SetFieldName(QStringLiteral("PoslovniPartnerID"));
    lePoslovniPartner->clear();
    lePoslovniPartner->setFocus();
}

void TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2::btnNoviPoslovniPartnerClick() {
    QString naziv;
    if (!forma_->DodajNovogPoslovnogPartnera(this, &naziv))
        return;
    lePoslovniPartner->setText(naziv);
    lePoslovniPartner->setFocus();
}

void TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2::btnPotvrdiClick() {
    ado::TADOQuery* z = forma_->qZaglavlja;
    forma_->PreskociBeforePost = forma_->PreskociAfterPost = forma_->DozvoliPostZakljucanogZaglavlja = true;
    try {
        // The partner's name goes with its key.
        const QString partner = z->FieldByName("PoslovniPartnerID").AsString();
        z->FieldByName("PoslovniPartner")
            .SetValue(partner.isEmpty() ? QVariant()
                                        : forma_->qPoslovniPartneri->Lookup(QStringLiteral("ID"), partner,
                                                                            QStringLiteral("Naziv1")));
        z->Post();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Izmjena poslovnog partnera nije moguća!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
    forma_->PreskociBeforePost = forma_->PreskociAfterPost = forma_->DozvoliPostZakljucanogZaglavlja = false;
    if (forma_->pcZaglavljaStavke->currentWidget() == forma_->tsStavke)
        forma_->pcZaglavljaStavke->setCurrentWidget(forma_->tsZaglavlja);
    accept();
}

void TfrmFakturiranjeKnjizenjeUnosPoslovnogPartneraZaR1R2::done(int rezultat) {
    ado::TADOQuery* z = forma_->qZaglavlja;
    if (ado::InEditModes(z->State())) {
        forma_->PreskociAfterCancel = true;
        framework::Guard([z] { z->Cancel(); });
        forma_->PreskociAfterCancel = false;
    }
    QDialog::done(rezultat);
}

} // namespace sales::dokumenti
