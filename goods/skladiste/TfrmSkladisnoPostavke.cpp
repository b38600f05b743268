/*
 * Generates the settings pages from a field description and carries values between their widgets
 * and one settings row. The field list returned while building the pages drives both loading and
 * saving, so the two cover the same fields. FormShow determines the row's key, which
 * btnPotvrdiClick reuses, so the form must be shown before it can save.
 */
#include "goods/skladiste/TfrmSkladisnoPostavke.h"

#include "framework/Guard.h"
#include "goods/skladiste/PostavkeSkladista.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace goods::skladiste {

TfrmSkladisnoPostavke::TfrmSkladisnoPostavke(QWidget* owner, ado::TADOConnection& conn)
    : TfrmInheritForm(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmSkladisnoPostavke"));
    SetCaption(QStringLiteral("Skladišno poslovanje - Postavke"));
    auto* glavni = new QVBoxLayout(this);
    pcPostavke = new QTabWidget(this);
    pcPostavke->setObjectName(QStringLiteral("pcPostavke"));
    glavni->addWidget(pcPostavke);
    polja_ = framework::DodajStranice(pcPostavke, StranicePostavkiSkladista(), &conn_);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmSkladisnoPostavke::FormShow() {
    TfrmInheritForm::FormShow();
    // The key has to be known before the load below, and saving writes back under the same one.
    redak_ = RedakPostavkiSkladista(conn_);
    framework::PostaviVrijednosti(
        this, polja_, framework::UcitajPostavke(conn_, QStringLiteral("SkladisnoPostavke"), redak_, polja_));
    pcPostavke->setCurrentIndex(0);
    // The edit is created by DodajStranice, so it is found by its object name; if no such edit
    // exists, the focus is left alone.
    if (auto* od = findChild<QDateEdit*>(QStringLiteral("KnjizenjeOdDatuma")))
        od->setFocus();
}

void TfrmSkladisnoPostavke::btnPotvrdiClick() {
    framework::SpremiPostavke(conn_, QStringLiteral("SkladisnoPostavke"), redak_, polja_,
                              framework::ProcitajVrijednosti(this, polja_));
    close();
}

} // namespace goods::skladiste
