#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/FaksimilNaViseDokumenata.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "shell/CommonForms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace sales::dokumenti {

using framework::On;

TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata::
    TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata(TfrmFakturiranjeKnjizenje& owner)
    : framework::TModalDialog(&owner), owner_(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata"));
    setWindowTitle(QStringLiteral("Uključi faksimil na više dokumenata"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Datum knjiženja:"), this);
    auto* g = new QHBoxLayout(grupa);
    auto* datumi = new QFormLayout;
    meOdDatuma = new framework::TKWDateEdit(grupa);
    meOdDatuma->setObjectName(QStringLiteral("meOdDatuma"));
    meDoDatuma = new framework::TKWDateEdit(grupa);
    meDoDatuma->setObjectName(QStringLiteral("meDoDatuma"));
    datumi->addRow(QStringLiteral("Od datuma:"), meOdDatuma);
    datumi->addRow(QStringLiteral("Do datuma:"), meDoDatuma);
    g->addLayout(datumi);
    const auto gumb = [grupa, g](const char* natpis, const char* savjet) {
        auto* b = new QPushButton(QString::fromLatin1(natpis), grupa);
        b->setToolTip(QString::fromUtf8(savjet));
        b->setAutoDefault(false);
        b->setFixedWidth(28);
        g->addWidget(b);
        return b;
    };
    btnDanasnjiDatum = gumb("D", "Današnji datum");
    btnJucerasnjiDatum = gumb("J", "Jučerašnji datum");
    btnCijelaGodinaKnjizenja = gumb("G", "Cijela godina knjiženja");
    btnCijelaTekucaGodina = gumb("T", "Cijela tekuća godina");
    l->addWidget(grupa);
    auto* dno = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    dno->addStretch();
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnOdustani);
    l->addLayout(dno);

    const QDate danas = QDate::currentDate();
    On(btnDanasnjiDatum, &QPushButton::clicked, this, [this, danas] { postaviDatume(danas, danas); });
    On(btnJucerasnjiDatum, &QPushButton::clicked, this,
       [this, danas] { postaviDatume(danas.addDays(-1), danas.addDays(-1)); });
    // The years of the user's posting period (the form's working period).
    On(btnCijelaGodinaKnjizenja, &QPushButton::clicked, this, [this] {
        postaviDatume(QDate(TfrmFakturiranjeKnjizenje::PeriodOdDatuma.year(), 1, 1),
                      QDate(TfrmFakturiranjeKnjizenje::PeriodDoDatuma.year(), 12, 31));
    });
    On(btnCijelaTekucaGodina, &QPushButton::clicked, this,
       [this, danas] { postaviDatume(QDate(danas.year(), 1, 1), QDate(danas.year(), 12, 31)); });
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    postaviDatume(danas, danas);
}

void TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata::postaviDatume(const QDate& od,
                                                                             const QDate& doDatuma) {
    meOdDatuma->SetDate(od);
    meDoDatuma->SetDate(doDatuma);
}

void TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata::btnPotvrdiClick() {
    const bool ispravni = shell::ProvjeriRazdobljeDatuma(meOdDatuma, meDoDatuma);
    const QDate od = ispravni ? meOdDatuma->Date().toDate() : QDate();
    const QDate doDatuma = ispravni ? meDoDatuma->Date().toDate() : QDate();
    const QString poruke =
        ProvjeriRazdobljeFaksimila(ispravni, od, doDatuma, TfrmFakturiranjeKnjizenje::PeriodOdDatuma,
                                   TfrmFakturiranjeKnjizenje::PeriodDoDatuma);
    if (!poruke.isEmpty()) {
        framework::ShowMessage(poruke);
        framework::Abort();
    }
    KriterijFaksimila k;
    k.radnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    k.dokumentFakturiranjaID = owner_.qFilter->Active() && !owner_.qFilter->IsEmpty()
                                   ? owner_.qFilter->FieldByName("ID").AsString()
                                   : QString();
    k.poslovnaJedinicaID = owner_.cmbPoslovnaJedinica->currentData().toString();
    k.odDatuma = od;
    k.doDatuma = doDatuma;
    k.djelatnikID = owner_.FTekuciDjelatnikID;
    RezultatFaksimila r;
    try {
        r = UkljuciFaksimilNaViseDokumenata(*owner_.qZaglavlja->Connection(), k);
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Došlo je do greške u dohvatu podataka za uključenje faksimila. \r\n\r\n") +
            QString::fromUtf8(e.what()));
        framework::Abort();
    }
    // The owner's headers show the new switches.
    const QString id = owner_.qZaglavlja->Active() && !owner_.qZaglavlja->IsEmpty()
                           ? owner_.qZaglavlja->FieldByName("ID").AsString()
                           : QString();
    framework::Guard([&] {
        owner_.qZaglavlja->Requery();
        if (!id.isEmpty())
            owner_.qZaglavlja->Locate(QStringLiteral("ID"), id);
    });
    framework::ShowMessage(PorukaFaksimila(r));
    accept();
}

bool OtvoriFaksimilNaViseDokumenata(QWidget& forma) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    if (!f)
        throw std::logic_error("FaksimilNaViseDokumenata: not a sales document form");
    TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata d(*f);
    return framework::ShowModal(d) == QDialog::Accepted;
}

} // namespace sales::dokumenti
