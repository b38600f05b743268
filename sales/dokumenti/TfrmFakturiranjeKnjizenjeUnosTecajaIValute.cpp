#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUnosTecajaIValute.h"

#include "framework/Guard.h"
#include "framework/TDBEdit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "sales/dokumenti/DokumentProdaje.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales::dokumenti {

namespace {

QString kljuc(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).toUpper();
}

} // namespace

QStringList TfrmFakturiranjeKnjizenjeUnosTecajaIValute::Stupci(bool izZaglavlja) {
    return izZaglavlja ? QStringList{"URUkupniIznosUStranojValuti", "URUkupniIznosValutaID",
                                     "URUkupniIznosTecaj", "URUkupniIznos"}
                       : QStringList{"UlaznaCijenaUStranojValuti", "UlaznaCijenaValutaID",
                                     "UlaznaCijenaTecaj", "IzlaznaCijena"};
}

TfrmFakturiranjeKnjizenjeUnosTecajaIValute::TfrmFakturiranjeKnjizenjeUnosTecajaIValute(ado::TDataSet& red,
                                                                                       bool izZaglavlja,
                                                                                       QWidget* owner)
    : framework::TModalDialog(owner), PozivIzZaglavlja(izZaglavlja), red_(red),
      ds_(std::make_unique<ado::TDataSource>(&red)) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenjeUnosTecajaIValute"));
    setWindowTitle(QStringLiteral("Tečaj"));
    const QStringList stupci = Stupci(izZaglavlja);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    const auto edit = [this](const QString& stupac) {
        auto* e = new framework::TDBEdit(this);
        e->SetDataSource(ds_.get());
        e->SetDataField(stupac);
        return e;
    };
    dbeIznosUStranojValuti = edit(stupci[0]);
    lblIznosUStranojValuti = new QLabel(QStringLiteral("Iznos:"), this);
    f->addRow(lblIznosUStranojValuti, dbeIznosUStranojValuti);
    // The sales currency (whose rates the exchange-rate register keeps) by code and name; choosing
    // one writes its ID into the row.
    cmbValuta = new QComboBox(this);
    cmbValuta->addItem(QString(), QString());
    if (auto* q = dynamic_cast<ado::TADOQuery*>(&red); q && q->Connection()) {
        ado::TADOQuery v;
        v.SetConnection(q->Connection());
        v.SQL.SetText(DokumentProdaje::SqlValuta());
        v.Open();
        for (v.First(); !v.Eof(); v.Next())
            cmbValuta->addItem(v.FieldByName("Oznaka").AsString() + QStringLiteral(" - ") +
                                   v.FieldByName("Naziv").AsString(),
                               v.FieldByName("ID").AsString());
    }
    const QString valuta = red.FieldByName(stupci[1]).AsString();
    for (int i = 1; i < cmbValuta->count(); ++i)
        if (!valuta.isEmpty() && kljuc(cmbValuta->itemData(i).toString()) == kljuc(valuta))
            cmbValuta->setCurrentIndex(i);
    f->addRow(QStringLiteral("Valuta:"), cmbValuta);
    framework::On(cmbValuta, &QComboBox::activated, this, [this, stupac = stupci[1]] {
        const QString id = cmbValuta->currentData().toString();
        if (!ado::InEditModes(red_.State()))
            red_.Edit();
        red_.FieldByName(stupac).SetValue(id.isEmpty() ? QVariant() : QVariant(id));
    });
    dbeTecaj = edit(stupci[2]);
    f->addRow(QStringLiteral("Tečaj:"), dbeTecaj);
    auto* crta = new QFrame(this);
    crta->setFrameShape(QFrame::HLine);
    f->addRow(crta);
    dbeIznos = edit(stupci[3]);
    lblIznos = new QLabel(QStringLiteral("Iznos:"), this);
    f->addRow(lblIznos, dbeIznos);
    l->addLayout(f);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPotvrdi->setDefault(true);
    l->addWidget(btnPotvrdi, 0, Qt::AlignRight);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { done(framework::mrOk); });
    // From the header only currency and rate.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblIznosUStranojValuti, dbeIznosUStranojValuti, lblIznos, dbeIznos})
        w->setVisible(!izZaglavlja);
}

TfrmFakturiranjeKnjizenjeUnosTecajaIValute::~TfrmFakturiranjeKnjizenjeUnosTecajaIValute() {
    // The edits let go of the source before it goes.
    for (framework::TDBEdit* e : {dbeIznosUStranojValuti, dbeTecaj, dbeIznos})
        e->SetDataSource(nullptr);
}

} // namespace sales::dokumenti
