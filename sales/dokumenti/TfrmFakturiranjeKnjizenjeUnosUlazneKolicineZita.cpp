#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita.h"

#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TDataSource.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace sales::dokumenti {

const char* const TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita::kPolja[6] = {
    "UlaznaKolicina",       "UlazniKaloPostotak",   "IzlaznaKolicina",
    "UlaznaVlagaZitaPosto", "PostotakPrimjeseZita", "IzlaznaKolicinaZita"};

TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita::TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita(
    QWidget* owner, ado::TDataSource* stavke, const ZitoRobe& roba, double kaloKodPovrata)
    : QDialog(owner), stavke_(stavke), roba_(roba) {
    setWindowTitle(QStringLiteral("SUŠENJE ŽITA - unos količine i vlage"));
    auto* l = new QFormLayout(this);
    const QString natpisi[6] = {
        QStringLiteral("Ulazna količina:"),      QStringLiteral("Ulazni kalo: %"),
        QStringLiteral("Ulazna količina žita:"), QStringLiteral("Ulazna vlaga žita: %"),
        QStringLiteral("Primjese žita %:"),      QStringLiteral("Izlazna količina žita:")};
    framework::TDBEdit* edits[6];
    for (int i = 0; i < 6; ++i) {
        edits[i] = new framework::TDBEdit(this);
        edits[i]->SetDataSource(stavke);
        edits[i]->SetDataField(QLatin1String(kPolja[i]));
        l->addRow(natpisi[i], edits[i]);
    }
    dbeUlaznaKolicina = edits[0];
    dbeUlazniKaloPostotak = edits[1];
    dbeIzlaznaKolicina = edits[2];
    dbeUlaznaVlagaZitaPosto = edits[3];
    dbePostotakPrimjeseZita = edits[4];
    dbeIzlaznaKolicinaZita = edits[5];
    dbeIzlaznaKolicinaZita->setEnabled(false);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addRow(gumbi);
    for (int i = 0; i < 5; ++i)
        framework::On(edits[i], &framework::TDBEdit::editingFinished, this,
                      [this] { IzracunajKolicinuZita(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] {
        IzracunajKolicinuZita();
        accept();
    });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });

    ado::TDataSet* d = stavke_->DataSet();
    for (int i = 0; i < 6; ++i)
        zapamceno_[i] = d->FieldByName(QLatin1String(kPolja[i])).Value();
    if (!ado::InEditModes(d->State()))
        d->Edit();
    d->FieldByName("UlazniKaloPostotak").SetAsFloat(kaloKodPovrata);
}

void TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita::IzracunajKolicinuZita() {
    for (framework::TDBEdit* e : {dbeUlaznaKolicina, dbeUlazniKaloPostotak, dbeIzlaznaKolicina,
                                  dbeUlaznaVlagaZitaPosto, dbePostotakPrimjeseZita})
        e->UpdateRecord();
    ado::TDataSet* d = stavke_->DataSet();
    auto f = [d](const char* ime) -> ado::TField& { return d->FieldByName(QLatin1String(ime)); };
    ZitoStavke s;
    s.UlaznaKolicina = f("UlaznaKolicina").AsFloat();
    s.UlazniKaloPostotak = f("UlazniKaloPostotak").AsFloat();
    s.IzlaznaKolicina = f("IzlaznaKolicina").AsFloat();
    s.UlaznaVlagaZitaPosto = f("UlaznaVlagaZitaPosto").AsFloat();
    s.PostotakPrimjeseZita = f("PostotakPrimjeseZita").AsFloat();
    s.IzlaznaKolicinaZita = f("IzlaznaKolicinaZita").AsFloat();
    const ZitoStavke prije = s;
    sales::dokumenti::IzracunajKolicinuZita(s, roba_);
    if (!ado::InEditModes(d->State()))
        d->Edit();
    if (s.IzlaznaKolicina != prije.IzlaznaKolicina)
        f("IzlaznaKolicina").SetAsFloat(static_cast<double>(s.IzlaznaKolicina));
    if (s.IzlaznaKolicinaZita != prije.IzlaznaKolicinaZita)
        f("IzlaznaKolicinaZita").SetAsFloat(static_cast<double>(s.IzlaznaKolicinaZita));
}

void TfrmFakturiranjeKnjizenjeUnosUlazneKolicineZita::done(int rezultat) {
    ado::TDataSet* d = stavke_->DataSet();
    if (rezultat != QDialog::Accepted && ado::InEditModes(d->State()))
        for (int i = 0; i < 6; ++i)
            d->FieldByName(QLatin1String(kPolja[i])).SetValue(zapamceno_[i]);
    QDialog::done(rezultat);
}

} // namespace sales::dokumenti
