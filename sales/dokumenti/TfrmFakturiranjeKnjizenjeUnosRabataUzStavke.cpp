#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosRabataUzStavke.h"

#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"
#include "sales/dokumenti/ObracuniDijaloga.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace sales::dokumenti {

TfrmFakturiranjeKnjizenjeUnosRabataUzStavke::TfrmFakturiranjeKnjizenjeUnosRabataUzStavke(
    QWidget* owner, ado::TDataSource* stavke)
    : QDialog(owner), stavke_(stavke) {
    setWindowTitle(QStringLiteral("Unos rabata uz stavke"));
    auto* l = new QFormLayout(this);
    auto edit = [&](const char* polje, const QString& natpis) {
        auto* e = new framework::TDBEdit(this);
        e->SetDataSource(stavke);
        e->SetDataField(QLatin1String(polje));
        l->addRow(natpis, e);
        return e;
    };
    dbeRabat1 = edit("IzlazniRabat1Posto", QStringLiteral("Izlazni rabat 1: %"));
    dbeRabat2 = edit("IzlazniRabat2Posto", QStringLiteral("Izlazni rabat 2: %"));
    dbeRabatUkupni = edit("IzlazniRabatPosto", QStringLiteral("Rabat ukupni: %"));
    dbeRabatUkupni->setEnabled(false);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addRow(gumbi);
    for (framework::TDBEdit* e : {dbeRabat1, dbeRabat2})
        framework::On(e, &framework::TDBEdit::editingFinished, this, [this] { IzracunajUkupniRabat(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] {
        IzracunajUkupniRabat();
        accept();
    });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    ado::TDataSet* d = stavke_->DataSet();
    rabat1_ = d->FieldByName("IzlazniRabat1Posto").Value();
    rabat2_ = d->FieldByName("IzlazniRabat2Posto").Value();
    rabat_ = d->FieldByName("IzlazniRabatPosto").Value();
}

bool TfrmFakturiranjeKnjizenjeUnosRabataUzStavke::vlasnikPoznat() const {
    const QString ime = parentWidget() ? parentWidget()->objectName() : QString();
    return ime == QLatin1String("frmFakturiranjeKnjizenje") ||
           ime == QLatin1String("frmFakturiranjeGotovinskiRacuni");
}

void TfrmFakturiranjeKnjizenjeUnosRabataUzStavke::IzracunajUkupniRabat() {
    if (!vlasnikPoznat())
        return;
    dbeRabat1->UpdateRecord();
    dbeRabat2->UpdateRecord();
    ado::TDataSet* d = stavke_->DataSet();
    if (!ado::InEditModes(d->State()))
        d->Edit();
    d->FieldByName("IzlazniRabatPosto")
        .SetAsFloat(static_cast<double>(UkupniRabat(d->FieldByName("IzlazniRabat1Posto").AsFloat(),
                                                    d->FieldByName("IzlazniRabat2Posto").AsFloat())));
}

void TfrmFakturiranjeKnjizenjeUnosRabataUzStavke::done(int rezultat) {
    if (rezultat != QDialog::Accepted && vlasnikPoznat()) {
        ado::TDataSet* d = stavke_->DataSet();
        if (ado::InEditModes(d->State())) {
            d->FieldByName("IzlazniRabat1Posto").SetValue(rabat1_);
            d->FieldByName("IzlazniRabat2Posto").SetValue(rabat2_);
            d->FieldByName("IzlazniRabatPosto").SetValue(rabat_);
        }
    }
    QDialog::done(rezultat);
}

} // namespace sales::dokumenti
