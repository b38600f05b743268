#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace sales::dokumenti {

TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata::TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata(
    framework::TfrmInheritZaglavljaStavke& owner, const ParametriZakljucivanja& p)
    : QDialog(&owner), forma_(owner), p_(p) {
    setWindowTitle(QStringLiteral("Zaključi više dokumenata"));
    auto* l = new QFormLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Datum knjiženja:"), this);
    auto* g = new QFormLayout(grupa);
    dtpOdDatuma = new framework::TKWDateEdit(grupa);
    dtpDoDatuma = new framework::TKWDateEdit(grupa);
    g->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    g->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    auto* datumi = new QHBoxLayout;
    const QDate danas = QDate::currentDate();
    const QDate pocetak(danas.year(), 1, 1), kraj(danas.year(), 12, 31);
    struct Gumb {
        const char* natpis;
        const char* opis;
        QDate od, doD;
    };
    for (const Gumb& b : {Gumb{"D", "Današnji datum", danas, danas},
                          Gumb{"J", "Jučerašnji datum", danas.addDays(-1), danas.addDays(-1)},
                          Gumb{"G", "Cijela godina knjiženja", pocetak, kraj},
                          Gumb{"T", "Cijela tekuća godina", pocetak, kraj}}) {
        auto* gumb = new QPushButton(QString::fromUtf8(b.natpis), grupa);
        gumb->setToolTip(QString::fromUtf8(b.opis));
        datumi->addWidget(gumb);
        framework::On(gumb, &QPushButton::clicked, this, [this, b] {
            dtpOdDatuma->SetDate(b.od);
            dtpDoDatuma->SetDate(b.doD);
        });
    }
    g->addRow(datumi);
    l->addRow(grupa);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPrikazi->setDefault(true);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    dtpOdDatuma->SetDate(p_.odDatuma);
    dtpDoDatuma->SetDate(p_.doDatuma);
}

void TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata::btnPrikaziClick() {
    QString greske;
    const bool ispravni = dtpOdDatuma->DateValid() && dtpDoDatuma->DateValid();
    if (!ispravni) {
        (dtpDoDatuma->DateValid() ? dtpOdDatuma : dtpDoDatuma)->setFocus();
        greske += QStringLiteral("Neispravno upisan datum.\r\n");
    }
    const QDate od = dtpOdDatuma->Date().toDate(), doD = dtpDoDatuma->Date().toDate();
    if (ispravni && (od < p_.odDatuma || doD > p_.doDatuma))
        greske += QStringLiteral("Datum je izvan postavki datuma knjiženja.\r\n");
    ado::TADOConnection& conn = *forma_.qZaglavlja->Connection();
    PravilaGotovinskogRacuna pravila(conn);
    if (pravila.StatusKnjizenjaID(QStringLiteral("Z")).isEmpty())
        greske += QStringLiteral("Ne postoji status knjiženja s oznakom Z.\r\n");
    if (p_.prefiks == QLatin1String("POSBlagajna") &&
        (p_.poslovnaJedinicaID.isEmpty() || p_.blagajnaID.isEmpty()))
        greske += QStringLiteral("Za POS blagajnu mora biti definirana i poslovna jedinica i blagajna.\r\n");
    if (!greske.isEmpty()) {
        framework::ShowMessage(greske);
        return;
    }
    int n = 0;
    try {
        n = pravila.ZakljuciViseDokumenata(p_.prefiks, p_.radnaOrganizacijaID, p_.dokumentID,
                                           p_.poslovnaJedinicaID, p_.blagajnaID, od, doD);
    } catch (const OdbijenoZakljucivanje& e) {
        framework::ShowMessage(e.Poruka());
        return;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    framework::Guard([this] { forma_.qZaglavlja->Requery(); });
    framework::ShowMessage(n == 0
                               ? QStringLiteral("Status knjiženja nije postavljen niti za jedan dokument.")
                               : QStringLiteral("Status knjiženja postavljen je za %1/%1 dokumenata").arg(n));
    accept();
}

bool OtvoriZakljucivanjeViseDokumenata(QWidget& forma) {
    auto* f = dynamic_cast<TfrmFakturiranjeKnjizenje*>(&forma);
    if (!f || !f->qZaglavlja->Active() || f->qZaglavlja->FieldByName("ID").IsNull())
        return false;
    ParametriZakljucivanja p;
    p.radnaOrganizacijaID = f->qZaglavlja->FieldByName("RadnaOrganizacijaID").AsString();
    p.dokumentID =
        f->qFilter->Active() && !f->qFilter->IsEmpty() ? f->qFilter->FieldByName("ID").AsString() : QString();
    p.poslovnaJedinicaID = f->cmbPoslovnaJedinica->currentData().toString();
    p.odDatuma = TfrmFakturiranjeKnjizenje::PeriodOdDatuma;
    p.doDatuma = TfrmFakturiranjeKnjizenje::PeriodDoDatuma;
    TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata dijalog(*f, p);
    return framework::ShowModal(dijalog) == QDialog::Accepted;
}

} // namespace sales::dokumenti
