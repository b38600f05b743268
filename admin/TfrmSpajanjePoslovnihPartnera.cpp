#include "admin/TfrmSpajanjePoslovnihPartnera.h"

#include "admin/AlatiPodataka.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace admin {

namespace {
constexpr int kKljucPartnera = Qt::UserRole;
const QString kModulSpajanja = QStringLiteral("Posebne obrade");
const QString kFormaSpajanja = QStringLiteral("Spajanje poslovnih partnera");
} // namespace

TfrmSpajanjePoslovnihPartnera::TfrmSpajanjePoslovnihPartnera(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    SetCaption(kFormaSpajanja);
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
    cbObrisi = new QCheckBox("&Nakon spajanja obriši sve osim označenog", this);
    l->addWidget(cbObrisi, 6, 0, 1, 3);
    l->addWidget(new QLabel("Pojavljivanje:", this), 7, 0, 1, 3);
    memoInfo = new QPlainTextEdit(this);
    memoInfo->setReadOnly(true);
    l->addWidget(memoInfo, 8, 0, 1, 3);
    btnPotvrdi = new QPushButton("&Potvrdi", this);
    btnPotvrdi->setDefault(true);
    auto* btnZatvori = new QPushButton("&Zatvori", this);
    l->addWidget(btnPotvrdi, 9, 1, Qt::AlignRight);
    l->addWidget(btnZatvori, 9, 2);
    connect(btnDodaj, &QPushButton::clicked, this, &TfrmSpajanjePoslovnihPartnera::btnDodajClick);
    connect(btnProvjeri, &QPushButton::clicked, this, &TfrmSpajanjePoslovnihPartnera::btnProvjeriClick);
    connect(btnMakni, &QPushButton::clicked, this, &TfrmSpajanjePoslovnihPartnera::btnMakniClick);
    connect(btnMakniSve, &QPushButton::clicked, this, &TfrmSpajanjePoslovnihPartnera::btnMakniSveClick);
    connect(btnPotvrdi, &QPushButton::clicked, this, &TfrmSpajanjePoslovnihPartnera::btnPrikaziClick);
    connect(btnZatvori, &QPushButton::clicked, this, &QWidget::close);
    // At most one entry ticked: ticking one unticks the others.
    connect(clbPoslovniPartneri, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) {
        if (it->checkState() != Qt::Checked)
            return;
        const QSignalBlocker b(clbPoslovniPartneri);
        for (int i = 0; i < clbPoslovniPartneri->count(); ++i)
            if (clbPoslovniPartneri->item(i) != it)
                clbPoslovniPartneri->item(i)->setCheckState(Qt::Unchecked);
    });
    ucitajPartnere();
    framework::UpisiAktivnost(kModulSpajanja, kFormaSpajanja, "Pristup", {});
}

void TfrmSpajanjePoslovnihPartnera::ucitajPartnere() {
    const QString tekuci = lePoslovniPartner->currentData().toString();
    lePoslovniPartner->clear();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, Naziv1, PorezniBroj, Mjesto FROM PoslovniPartneri ORDER BY Naziv1");
    q.Open();
    for (; !q.Eof(); q.Next())
        lePoslovniPartner->addItem(q.FieldByName("Naziv1").AsString(), q.FieldByName("ID").AsString());
    lePoslovniPartner->setCurrentIndex(tekuci.isEmpty() ? 0 : lePoslovniPartner->findData(tekuci));
}

int TfrmSpajanjePoslovnihPartnera::oznaceni() const {
    for (int i = 0; i < clbPoslovniPartneri->count(); ++i)
        if (clbPoslovniPartneri->item(i)->checkState() == Qt::Checked)
            return i;
    return -1;
}

void TfrmSpajanjePoslovnihPartnera::btnDodajClick() {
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

void TfrmSpajanjePoslovnihPartnera::btnProvjeriClick() {
    QListWidgetItem* it = clbPoslovniPartneri->currentItem();
    if (!it)
        return;
    memoInfo->setPlainText(pojavljivanjaPartnera(conn_, it->data(kKljucPartnera).toString()).join("\n"));
}

void TfrmSpajanjePoslovnihPartnera::btnMakniClick() {
    delete clbPoslovniPartneri->currentItem();
}

void TfrmSpajanjePoslovnihPartnera::btnMakniSveClick() {
    clbPoslovniPartneri->clear();
}

void TfrmSpajanjePoslovnihPartnera::btnPrikaziClick() {
    const int k = oznaceni();
    if (k < 0) {
        framework::ShowMessage("Niste označili poslovnog partnera kojeg želite zadržati.");
        return;
    }
    QStringList ostali;
    for (int i = 0; i < clbPoslovniPartneri->count(); ++i)
        ostali << clbPoslovniPartneri->item(i)->data(kKljucPartnera).toString();
    const QString greska = spojiPartnere(conn_, clbPoslovniPartneri->item(k)->data(kKljucPartnera).toString(),
                                         ostali, cbObrisi->isChecked());
    if (!greska.isEmpty()) {
        framework::ErrorBox(greska);
        return;
    }
    clbPoslovniPartneri->clear();
    memoInfo->clear();
    ucitajPartnere();
    framework::UpisiAktivnost(kModulSpajanja, kFormaSpajanja, "Spajanje obavljeno", {});
    framework::ShowMessage("Spajanje je završeno.");
}

} // namespace admin
