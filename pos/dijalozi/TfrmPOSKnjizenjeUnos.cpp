#include "pos/dijalozi/TfrmPOSKnjizenjeUnos.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pos::dijalozi {

TfrmPOSKnjizenjeUnos::TfrmPOSKnjizenjeUnos(QWidget* owner) : TPOSDijalog(owner) {
    setObjectName(QStringLiteral("frmPOSKnjizenjeUnos"));
    setWindowTitle(QStringLiteral("POS - Unos"));
    auto* l = new QVBoxLayout(this);
    labUnos = new QLabel(this);
    labUnos->setObjectName(QStringLiteral("labUnos"));
    QFont f = labUnos->font();
    f.setPointSize(f.pointSize() + 4);
    labUnos->setFont(f);
    l->addWidget(labUnos);
    dbeUnos = new QLineEdit(this);
    dbeUnos->setObjectName(QStringLiteral("dbeUnos"));
    dbeUnos->setAlignment(Qt::AlignRight);
    dbeUnos->setFont(f);
    dbeUnos->setMinimumHeight(40);
    l->addWidget(dbeUnos);
    auto* gumbi = GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani);
    l->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    unos.pravoModula = [](const QString& modul, const QString& pravo) {
        return framework::ProvjeriPravoModula(modul, pravo, true);
    };
}

void TfrmPOSKnjizenjeUnos::Postavi(const QString& natpis, const QString& polje, const QString& tekst) {
    labUnos->setText(natpis);
    unos.polje = polje;
    dbeUnos->setText(tekst);
    zapamceniTekst_ = tekst;
}

void TfrmPOSKnjizenjeUnos::showEvent(QShowEvent* e) {
    TPOSDijalog::showEvent(e);
    dbeUnos->setFocus();
    dbeUnos->selectAll();
}

void TfrmPOSKnjizenjeUnos::btnPotvrdiClick() {
    const IshodUnosa ishod = ProvjeriUnosVrijednosti(unos, dbeUnos->text());
    if (ishod.prihvacen) {
        vrijednost = ishod.vrijednost;
        done(framework::mrOk);
        return;
    }
    if (!ishod.poruka.isEmpty())
        framework::WarningBox(ishod.poruka);
    dbeUnos->setText(zapamceniTekst_);
    dbeUnos->setFocus();
}

} // namespace pos::dijalozi
