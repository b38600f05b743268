#include "admin/TfrmPostavkeMoje.h"

#include "admin/PoljaPostavki.h"
#include "framework/Guard.h"
#include "platform/ado/TADOConnection.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace admin {

namespace {

const QList<PoljePostavke> kDatumi = {
    {"DefKnjizenjeGodina", "Godina:", VrstaPolja::Broj},
    {"DefKnjizenjeOdDatuma", "Knjiženje dozvoljeno od datuma:", VrstaPolja::Datum},
    {"DefKnjizenjeDoDatuma", "Knjiženje dozvoljeno do datuma:", VrstaPolja::Datum},
    {"DefPrikazOdDatuma", "Prikaz podataka od datuma:", VrstaPolja::Datum},
    {"DefPrikazDoDatuma", "Prikaz podataka do datuma:", VrstaPolja::Datum},
};
const QList<PoljePostavke> kInfo = {
    {"SlikaUPozadini", "Slika u pozadini:", VrstaPolja::Tekst},
    {"Vrijeme", "Vrijeme", VrstaPolja::DaNe},
    {"TecajnaLista", "Tečajna lista", VrstaPolja::DaNe},
};

// The logged-in user's row: the database owner is uid 1.
const QString kRedak =
    QStringLiteral("UserID = (SELECT uid FROM sysusers WHERE login = current_user LIMIT 1)");

} // namespace

TfrmPostavkeMoje::TfrmPostavkeMoje(QWidget* owner, ado::TADOConnection& conn) : QDialog(owner), conn_(conn) {
    setObjectName("frmPostavkeMoje");
    setWindowTitle(QStringLiteral("Moje postavke"));
    auto* l = new QVBoxLayout(this);
    auto* stranice = new QTabWidget(this);
    auto* datumi = new QWidget;
    DodajPolja(new QFormLayout(datumi), kDatumi);
    stranice->addTab(datumi, QStringLiteral("&Datumi knjiženja"));
    auto* info = new QWidget;
    DodajPolja(new QFormLayout(info), kInfo);
    stranice->addTab(info, QStringLiteral("&Info"));
    l->addWidget(stranice);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    auto* btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"));
    auto* btnOdustani = new QPushButton(QStringLiteral("&Odustani"));
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    PostaviVrijednosti(this, kDatumi + kInfo, UcitajPostavke(conn_, "Postavke", kRedak, kDatumi + kInfo));
}

void TfrmPostavkeMoje::btnPotvrdiClick() {
    SpremiPostavke(conn_, "Postavke", kRedak, kDatumi + kInfo, ProcitajVrijednosti(this, kDatumi + kInfo));
    accept();
}

} // namespace admin
