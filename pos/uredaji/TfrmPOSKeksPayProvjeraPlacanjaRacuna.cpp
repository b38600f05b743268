#include "pos/uredaji/TfrmPOSKeksPayProvjeraPlacanjaRacuna.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace pos::uredaji {

namespace {

enum Stupac { cDatum, cBroj, cUkupno, cKeksPay, cPlaceno, cProvjera };

QTableWidgetItem* celija(const QString& tekst, Qt::Alignment poravnanje = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* c = new QTableWidgetItem(tekst);
    c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    c->setTextAlignment(poravnanje);
    return c;
}

QTableWidgetItem* kvacica(bool ukljuceno) {
    auto* c = new QTableWidgetItem;
    c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    c->setCheckState(ukljuceno ? Qt::Checked : Qt::Unchecked);
    return c;
}

} // namespace

TfrmPOSKeksPayProvjeraPlacanjaRacuna::TfrmPOSKeksPayProvjeraPlacanjaRacuna(QWidget* owner,
                                                                           ado::TADOConnection& conn,
                                                                           funkcije::KeksPayUsluge usluge)
    : QDialog(owner), conn_(conn), usluge_(std::move(usluge)) {
    setObjectName(QStringLiteral("frmPOSKeksPayProvjeraPlacanjaRacuna"));
    setWindowTitle(QStringLiteral("KEKS pay - provjera plaćanja računa"));
    resize(760, 520);
    auto* glavni = new QVBoxLayout(this);

    auto* racuni = new QGroupBox(QStringLiteral("RAČUNI:"));
    auto* rl = new QVBoxLayout(racuni);
    grdRacuni = new QTableWidget(0, 6);
    grdRacuni->setObjectName(QStringLiteral("grdRacuni"));
    grdRacuni->setHorizontalHeaderLabels({QStringLiteral("Datum"), QStringLiteral("Broj"),
                                          QStringLiteral("Ukupno"), QStringLiteral("Keks pay"),
                                          QStringLiteral("Plaćeno"), QStringLiteral("Provjera")});
    grdRacuni->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRacuni->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRacuni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRacuni->verticalHeader()->hide();
    grdRacuni->horizontalHeader()->setSectionResizeMode(cKeksPay, QHeaderView::Stretch);
    rl->addWidget(grdRacuni);
    glavni->addWidget(racuni, 1);

    auto* odabrani = new QGroupBox(QStringLiteral("ODABRANI RAČUN:"));
    auto* ol = new QHBoxLayout(odabrani);
    tsIskljuciProvjeru = new QCheckBox(QStringLiteral("Isključi KeksPay provjeru"));
    tsIskljuciProvjeru->setObjectName(QStringLiteral("tsIskljuciProvjeru"));
    ol->addWidget(tsIskljuciProvjeru);
    ol->addStretch();
    dtpOd = new QDateEdit;
    dtpDo = new QDateEdit;
    for (QDateEdit* d : {dtpOd, dtpDo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
    }
    dtpOd->setObjectName(QStringLiteral("dtpOd"));
    dtpDo->setObjectName(QStringLiteral("dtpDo"));
    ol->addWidget(new QLabel(QStringLiteral("Od datuma:")));
    ol->addWidget(dtpOd);
    ol->addWidget(new QLabel(QStringLiteral("Do datuma:")));
    ol->addWidget(dtpDo);
    glavni->addWidget(odabrani);

    auto* dno = new QHBoxLayout;
    cbPrikaziJson = new QCheckBox(QStringLiteral("Prikaži zahtjev (json)"));
    cbPrikaziJson->setObjectName(QStringLiteral("cbPrikaziJson"));
    btnProvjeri = new QPushButton(QStringLiteral("Provjeri"));
    btnProvjeri->setObjectName(QStringLiteral("btnProvjeri"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    btnZatvori->setObjectName(QStringLiteral("btnZatvori"));
    dno->addWidget(cbPrikaziJson);
    dno->addStretch();
    dno->addWidget(btnProvjeri);
    dno->addWidget(btnZatvori);
    glavni->addLayout(dno);

    timerProvjera = new QTimer(this);
    timerProvjera->setObjectName(QStringLiteral("timerProvjera"));
    connect(timerProvjera, &QTimer::timeout, this,
            [this] { framework::Guard([this] { DohvatiKeksPayStatusRacuna(true); }); });
    connect(btnProvjeri, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnProvjeriClick(); }); });
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::reject);
    connect(grdRacuni, &QTableWidget::currentCellChanged, this,
            [this] { framework::Guard([this] { odabranRed(); }); });
    connect(tsIskljuciProvjeru, &QCheckBox::clicked, this,
            [this](bool v) { framework::Guard([this, v] { iskljuciClick(v); }); });
}

ProvjeraKeksPayRacuna& TfrmPOSKeksPayProvjeraPlacanjaRacuna::provjera() {
    if (!provjera_)
        provjera_ = std::make_unique<ProvjeraKeksPayRacuna>(conn_, usluge_, FRadnaOrganizacijaID,
                                                            FPoslovnaJedinicaID, FPOSBlagajnaID);
    return *provjera_;
}

void TfrmPOSKeksPayProvjeraPlacanjaRacuna::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!otvoren_)
        QTimer::singleShot(0, this, [this] { framework::Guard([this] { Otvori(); }); });
}

void TfrmPOSKeksPayProvjeraPlacanjaRacuna::Otvori() {
    if (otvoren_)
        return;
    otvoren_ = true;
    DohvatiRacune();
    dtpOd->setDate(QDate::currentDate());
    dtpDo->setDate(QDate::currentDate());
    odabranRed();
    try {
        framework::TfrmProgressKruzni napredak(this);
        napredak.setWindowTitle(QStringLiteral("KEKS Pay"));
        napredak.labPoruka->setText(QStringLiteral("Provjera plaćanja računa..."));
        napredak.Indikator->setPosition(2);
        DohvatiKeksPayStatusRacuna(false);
        napredak.Indikator->setPosition(12);
    } catch (const std::exception&) {
        // the opening check's failure leaves the window usable
    }
    const int ms = provjera().IntervalMs();
    if (ms > 0) {
        funkcije::PostaviKeksPayAktivan(conn_, FPoslovnaJedinicaID, false);
        timerProvjera->start(ms);
    }
}

void TfrmPOSKeksPayProvjeraPlacanjaRacuna::DohvatiRacune() {
    grdRacuni->setRowCount(0);
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(provjera().UpitRacuna());
        q.Open();
        const QLocale hr(QLocale::Croatian, QLocale::Croatia);
        for (; !q.Eof(); q.Next()) {
            const int r = grdRacuni->rowCount();
            grdRacuni->insertRow(r);
            auto* datum = celija(q.FieldByName("Datum").AsDateTime().toString(QStringLiteral("dd.MM.yyyy.")));
            datum->setData(Qt::UserRole, q.FieldByName("ID").AsString());
            grdRacuni->setItem(r, cDatum, datum);
            grdRacuni->setItem(r, cBroj,
                               celija(q.FieldByName("Broj").AsString(), Qt::AlignRight | Qt::AlignVCenter));
            grdRacuni->setItem(r, cUkupno,
                               celija(hr.toString(q.FieldByName("FisIznosUkupno").AsFloat(), 'f', 2),
                                      Qt::AlignRight | Qt::AlignVCenter));
            grdRacuni->setItem(r, cKeksPay, celija(q.FieldByName("KeksPayId").AsString()));
            grdRacuni->setItem(r, cPlaceno, kvacica(q.FieldByName("StatusPlaceno").AsInteger() == 1));
            grdRacuni->setItem(r, cProvjera, kvacica(q.FieldByName("Provjera").AsInteger() == 1));
        }
    } catch (const std::exception&) {
        grdRacuni->setRowCount(0); // an empty list on a database error
    }
    if (grdRacuni->rowCount() > 0)
        grdRacuni->setCurrentCell(0, cDatum);
}

void TfrmPOSKeksPayProvjeraPlacanjaRacuna::DohvatiKeksPayStatusRacuna(bool izTimera) {
    const QString tekst = provjera().DohvatiKeksPayStatusRacuna();
    if (!tekst.isEmpty() && !(izTimera && cbPrikaziJson->isChecked()))
        framework::ShowMessage(tekst);
}

void TfrmPOSKeksPayProvjeraPlacanjaRacuna::btnProvjeriClick() {
    const QString tekst = provjera().Provjeri(dtpOd->date(), dtpDo->date(), cbPrikaziJson->isChecked());
    if (!tekst.isEmpty())
        framework::ShowMessage(tekst);
}

void TfrmPOSKeksPayProvjeraPlacanjaRacuna::odabranRed() {
    const int r = grdRacuni->currentRow();
    if (r < 0)
        return;
    const bool iskljucen = grdRacuni->item(r, cProvjera)->checkState() == Qt::Checked;
    if (tsIskljuciProvjeru->isChecked() != iskljucen)
        tsIskljuciProvjeru->setChecked(iskljucen);
}

void TfrmPOSKeksPayProvjeraPlacanjaRacuna::iskljuciClick(bool iskljuci) {
    const int r = grdRacuni->currentRow();
    if (r < 0)
        return;
    provjera().IskljuciProvjeru(grdRacuni->item(r, cDatum)->data(Qt::UserRole).toString(), iskljuci);
    grdRacuni->item(r, cProvjera)->setCheckState(iskljuci ? Qt::Checked : Qt::Unchecked);
}

} // namespace pos::uredaji
