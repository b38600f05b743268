#include "payroll/obrasci/TfrmPlaceIspisObrazacSPL.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "payroll/obrasci/ObrasciForme.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace payroll::obrasci {

TfrmPlaceIspisObrazacSPL::TfrmPlaceIspisObrazacSPL(QWidget* owner, const QString& modul,
                                                   const QString& radnaOrganizacijaID)
    : TfrmInheritForm(owner), FModul(modul), ro_(radnaOrganizacijaID),
      obrazac_(VezaObrasca(), radnaOrganizacijaID, modul) {
    setObjectName(QStringLiteral("frmPlaceIspisObrazacSPL"));
    SetCaption(FModul + QStringLiteral(" - Obrazac SPL"));
    auto* v = new QVBoxLayout(this);
    auto* go = new QGroupBox(QStringLiteral("Obračun:"));
    auto* gol = new QVBoxLayout(go);
    grdObracun =
        TablicaObrasca(QStringLiteral("grdObracun"), {"Datum", "Godina", "Mjesec", "Broj", "Isplata"});
    gol->addWidget(grdObracun);
    gol->addWidget(new QLabel(QStringLiteral("* Označite isplatu u mjesecu do koje želite izvješće")));
    v->addWidget(go, 1);
    auto* gm = new QGroupBox(QStringLiteral("Mogućnosti:"));
    auto* gml = new QVBoxLayout(gm);
    auto* d = new QHBoxLayout;
    cbIspisDatum = new QCheckBox(QStringLiteral("Ispis datuma sastavljanja izvješća:"));
    cbIspisDatum->setChecked(true);
    dtpDatumIspisa = new framework::TKWDateEdit;
    d->addWidget(cbIspisDatum);
    d->addWidget(dtpDatumIspisa);
    gml->addLayout(d);
    cbOsjencajPolja = new QCheckBox(QStringLiteral("Osjenčaj polja s podacima"));
    cbOsjencajPolja->setChecked(true);
    gml->addWidget(cbOsjencajPolja);
    v->addWidget(gm);
    auto* gb = new QGroupBox(QStringLiteral("Način dohvata broja radnika za AOP 01:"));
    auto* gbl = new QVBoxLayout(gb);
    rbBrojRadnikaFormula =
        new QRadioButton(QStringLiteral("Dohvat propisanom formulom: Ukup. sati rada / Ukup. satnica"));
    rbBrojRadnikaFormula->setChecked(true);
    rbBrojRadnikaAlternativni =
        new QRadioButton(QStringLiteral("Alternativni dohvat: fizički broj djelatnika u zadanom periodu"));
    gbl->addWidget(rbBrojRadnikaFormula);
    gbl->addWidget(rbBrojRadnikaAlternativni);
    v->addWidget(gb);
    v->addLayout(GumbiObrasca(this, &btnPrikazi, &btnZatvori));
    connect(btnPrikazi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPrikaziClick(); }); });
}

void TfrmPlaceIspisObrazacSPL::FormShow() {
    TfrmInheritForm::FormShow();
    dtpDatumIspisa->SetDate(QDate::currentDate());
    obracuni_ = obrazac_.Obracuni();
    grdObracun->setRowCount(static_cast<int>(obracuni_.size()));
    for (int r = 0; r < grdObracun->rowCount(); ++r) {
        const ObracunSPL& o = obracuni_[static_cast<size_t>(r)];
        RedakTablice(grdObracun, r,
                     {o.DatumObracuna.toString(QStringLiteral("dd.MM.yyyy")), QString::number(o.Godina),
                      QString::number(o.Mjesec), QString::number(o.Broj),
                      o.DatumIsplate.toString(QStringLiteral("dd.MM.yyyy"))});
    }
    if (obracuni_.empty())
        framework::ShowMessage(QStringLiteral("Ne postoje evidentirane isplate [") + FModul +
                               QStringLiteral("] za izvješće."));
    else
        grdObracun->setCurrentCell(0, 0);
    grdObracun->setFocus();
}

void TfrmPlaceIspisObrazacSPL::btnPrikaziClick() {
    const int r = grdObracun->currentRow();
    if (r < 0 || r >= static_cast<int>(obracuni_.size()))
        return;
    const ObracunSPL& o = obracuni_[static_cast<size_t>(r)];
    podaci_ = obrazac_.Izracunaj(o, rbBrojRadnikaAlternativni->isChecked());
    PrikaziObrazac(this,
                   ObrazacSPL::Html(FModul, o.DatumIsplate.date(), podaci_,
                                    PoslodavacStatistike(VezaObrasca(), ro_), cbOsjencajPolja->isChecked(),
                                    cbIspisDatum->isChecked() ? dtpDatumIspisa->text() : QString()));
}

} // namespace payroll::obrasci
