#include "admin/TfrmSpajanjeZapisa.h"

#include "admin/AlatiPodataka.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

namespace admin {

namespace {
constexpr int kKljucPartnera = Qt::UserRole;
} // namespace

TfrmSpajanjeZapisa::TfrmSpajanjeZapisa(QWidget* owner, ado::TADOConnection& conn, QString nazivForme)
    : TfrmInheritForm(owner), conn_(conn), forma_(std::move(nazivForme)), vrsta_(vrstaSpajanja(forma_)) {
    if (!vrsta_)
        throw std::invalid_argument("TfrmSpajanjeZapisa: unknown kind " + forma_.toStdString());
    SetCaption(QString::fromUtf8(vrsta_->naslov));
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel("Naziv:", this), 0, 0);
    lePoslovniPartner = new QComboBox(this);
    lePoslovniPartner->setEditable(true);
    lePoslovniPartner->setInsertPolicy(QComboBox::NoInsert);
    l->addWidget(lePoslovniPartner, 0, 1);
    btnDodaj = new QPushButton("&Dodaj", this);
    l->addWidget(btnDodaj, 0, 2);
    l->addWidget(new QLabel("Poslovni partneri za spajanje (označite onog kojeg želite zadržati):", this), 1,
                 0, 1, 3);
    clbPoslovniPartneri = new QListWidget(this);
    l->addWidget(clbPoslovniPartneri, 2, 0, 4, 2);
    btnProvjeri = new QPushButton("P&rovjeri", this);
    auto* btnMakni = new QPushButton("&Makni", this);
    auto* btnMakniSve = new QPushButton("Makni &sve", this);
    l->addWidget(btnProvjeri, 2, 2);
    l->addWidget(btnMakni, 3, 2);
    l->addWidget(btnMakniSve, 4, 2);
    cbObrisi = new QCheckBox(QString::fromUtf8(vrsta_->obrisiNatpis), this);
    l->addWidget(cbObrisi, 6, 0, 1, 3);
    if (forma_ == "TfrmSpajanjePoslovnihPartnera") {
        auto* g = new QGroupBox("Kriterij:", this);
        auto* gl = new QHBoxLayout(g);
        const int godina = QDate::currentDate().year();
        rbDatumSvi = new QRadioButton("Za sve datume", g);
        rbDatumOdDo = new QRadioButton("Za datume od:", g);
        dtOd = new QDateEdit(QDate(godina, 1, 1), g);
        dtDo = new QDateEdit(QDate(godina, 12, 31), g);
        rbDatumSvi->setChecked(true);
        gl->addWidget(rbDatumSvi);
        gl->addWidget(rbDatumOdDo);
        gl->addWidget(dtOd);
        gl->addWidget(new QLabel("do:", g));
        gl->addWidget(dtDo);
        l->addWidget(g, 10, 0, 1, 3);
        lblPozor =
            new QLabel("POZOR:  Za spajanje dolaze u obzir samo tablice koje sadrže i kolonu DATUM!", this);
        lblPozor->setStyleSheet("color: maroon");
        lblPozor->hide();
        l->addWidget(lblPozor, 11, 0, 1, 3);
        connect(rbDatumOdDo, &QRadioButton::toggled, this, &TfrmSpajanjeZapisa::rbDatumOdDoClick);
        connect(cbObrisi, &QCheckBox::toggled, this, &TfrmSpajanjeZapisa::cbObrisiClick);
    }
    l->addWidget(new QLabel("Pojavljivanje:", this), 7, 0, 1, 3);
    memoInfo = new QPlainTextEdit(this);
    memoInfo->setReadOnly(true);
    l->addWidget(memoInfo, 8, 0, 1, 3);
    btnPotvrdi = new QPushButton("&Potvrdi", this);
    btnPotvrdi->setDefault(true);
    auto* btnZatvori = new QPushButton("&Zatvori", this);
    l->addWidget(btnPotvrdi, 9, 1, Qt::AlignRight);
    l->addWidget(btnZatvori, 9, 2);
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmSpajanjeZapisa::btnDodajClick);
    connect(btnProvjeri, &QPushButton::clicked, this, &TfrmSpajanjeZapisa::btnProvjeriClick);
    connect(btnMakni, &QPushButton::clicked, this, &TfrmSpajanjeZapisa::btnMakniClick);
    connect(btnMakniSve, &QPushButton::clicked, this, &TfrmSpajanjeZapisa::btnMakniSveClick);
    connect(btnPotvrdi, &QPushButton::clicked, this, &TfrmSpajanjeZapisa::btnPrikaziClick);
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    connect(clbPoslovniPartneri, &QListWidget::itemChanged, this,
            &TfrmSpajanjeZapisa::clbPoslovniPartneriClickCheck);
    ucitajPartnere();
    framework::UpisiAktivnost(QString::fromUtf8(vrsta_->modul), Caption(), "Pristup", {});
}

void TfrmSpajanjeZapisa::rbDatumOdDoClick(bool saDatumima) {
    if (saDatumima)
        cbObrisi->setChecked(false);
    lblPozor->setVisible(saDatumima);
    memoInfo->clear();
}

// With dates the records merged away keep their rows of other days: they stay.
void TfrmSpajanjeZapisa::cbObrisiClick(bool on) {
    if (on && rbDatumOdDo && rbDatumOdDo->isChecked())
        cbObrisi->setChecked(false);
}

// At most one entry ticked: ticking one unticks the others.
void TfrmSpajanjeZapisa::clbPoslovniPartneriClickCheck(QListWidgetItem* it) {
    if (it->checkState() != Qt::Checked)
        return;
    const QSignalBlocker b(clbPoslovniPartneri);
    for (int i = 0; i < clbPoslovniPartneri->count(); ++i)
        if (clbPoslovniPartneri->item(i) != it)
            clbPoslovniPartneri->item(i)->setCheckState(Qt::Unchecked);
}

void TfrmSpajanjeZapisa::ucitajPartnere() {
    const QString tekuci = lePoslovniPartner->currentData().toString();
    lePoslovniPartner->clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QString::fromUtf8(vrsta_->popis));
    q.Open();
    for (; !q.Eof(); q.Next())
        lePoslovniPartner->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    lePoslovniPartner->setCurrentIndex(tekuci.isEmpty() ? 0 : lePoslovniPartner->findData(tekuci));
}

int TfrmSpajanjeZapisa::oznaceni() const {
    for (int i = 0; i < clbPoslovniPartneri->count(); ++i)
        if (clbPoslovniPartneri->item(i)->checkState() == Qt::Checked)
            return i;
    return -1;
}

void TfrmSpajanjeZapisa::btnDodajClick() {
    const QString id = lePoslovniPartner->currentData().toString();
    if (id.isEmpty())
        return;
    for (int i = 0; i < clbPoslovniPartneri->count(); ++i)
        if (clbPoslovniPartneri->item(i)->data(kKljucPartnera).toString() == id)
            return;
    auto* it = new QListWidgetItem(lePoslovniPartner->currentText(), clbPoslovniPartneri);
    it->setData(kKljucPartnera, id);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(Qt::Unchecked);
    lePoslovniPartner->setFocus();
}

bool TfrmSpajanjeZapisa::razdoblje(RazdobljeSpajanja& r, bool& saDatumima) {
    saDatumima = rbDatumOdDo && rbDatumOdDo->isChecked();
    if (!saDatumima)
        return true;
    r = {dtOd->date(), dtDo->date()};
    if (r.do_ < r.od) {
        dtOd->setFocus();
        return false;
    }
    return true;
}

void TfrmSpajanjeZapisa::btnProvjeriClick() {
    RazdobljeSpajanja r;
    bool saDatumima = false;
    if (!razdoblje(r, saDatumima))
        return;
    QListWidgetItem* it = clbPoslovniPartneri->currentItem();
    if (!it)
        return;
    try {
        memoInfo->setPlainText(
            pojavljivanja(conn_, forma_, it->data(kKljucPartnera).toString(), saDatumima ? &r : nullptr)
                .join("\n"));
    } catch (const std::exception& e) {
        framework::ErrorBox(ado::messageOf(e));
    }
}

void TfrmSpajanjeZapisa::btnMakniClick() {
    delete clbPoslovniPartneri->currentItem();
}

void TfrmSpajanjeZapisa::btnMakniSveClick() {
    clbPoslovniPartneri->clear();
}

void TfrmSpajanjeZapisa::btnPrikaziClick() {
    RazdobljeSpajanja r;
    bool saDatumima = false;
    if (!razdoblje(r, saDatumima))
        return;
    const int k = oznaceni();
    if (k < 0) {
        framework::ShowMessage(QString::fromUtf8(vrsta_->nijeOznaceno));
        return;
    }
    QStringList ostali;
    for (int i = 0; i < clbPoslovniPartneri->count(); ++i)
        ostali << clbPoslovniPartneri->item(i)->data(kKljucPartnera).toString();
    QString greska;
    try {
        greska = spojiZapise(conn_, forma_, clbPoslovniPartneri->item(k)->data(kKljucPartnera).toString(),
                             ostali, cbObrisi->isChecked(), saDatumima ? &r : nullptr);
    } catch (const std::exception& e) {
        greska = ado::messageOf(e) + "\r\n\r\nSpajanje nije obavljeno, podaci nisu promijenjeni.";
    }
    if (!greska.isEmpty()) {
        framework::ErrorBox(greska);
        return;
    }
    clbPoslovniPartneri->clear();
    memoInfo->clear();
    ucitajPartnere();
    framework::UpisiAktivnost(QString::fromUtf8(vrsta_->modul), Caption(), "Spajanje obavljeno", {});
    framework::ShowMessage("Spajanje je završeno.");
}

} // namespace admin
