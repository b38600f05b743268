#include "sales/analize/VrstaPregleda.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/OpcijeIzvjestaja.h"
#include "reports/TfrmDijalogAnalize.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sales::analize {

namespace {

QRadioButton* gumbVP(QWidget* roditelj, const QString& natpis, const char* ime) {
    auto* r = new QRadioButton(natpis, roditelj);
    r->setObjectName(QLatin1String(ime));
    return r;
}

} // namespace

bool VrstaPregleda::pojedinacni() const {
    return rbPregledPojedinacni->isChecked();
}

PartneriAnalize VrstaPregleda::partneri() const {
    if (!pojedinacni()) {
        if (rbUkupnoPoslovniPartnerInterni->isChecked())
            return PartneriAnalize::Interni;
        if (rbUkupnoPoslovniPartnerVanjski->isChecked())
            return PartneriAnalize::Vanjski;
        if (rbUkupnoGrupaPP->isChecked())
            return PartneriAnalize::Grupa;
        return PartneriAnalize::Svi;
    }
    if (rbPojedinacnoPoslovniPartnerInterni->isChecked())
        return PartneriAnalize::Interni;
    if (rbPojedinacnoPoslovniPartnerVanjski->isChecked())
        return PartneriAnalize::Vanjski;
    return PartneriAnalize::Svi;
}

QString VrstaPregleda::grupaID() const {
    return leGrupaPP->currentIndex() >= 0 ? leGrupaPP->currentData().toString() : QString();
}

QString VrstaPregleda::grupa() const {
    return leGrupaPP->currentIndex() >= 0 ? leGrupaPP->currentText() : QString();
}

VrstaPregleda* DodajVrstuPregleda(reports::TfrmDijalogAnalize& f, QWidget* stranica) {
    auto* v = new VrstaPregleda;
    auto* gb = new QGroupBox(QStringLiteral("Vrsta pregleda:"), stranica);
    gb->setObjectName(QStringLiteral("gbVrstaPregleda"));
    reports::SGrupom(v, gb);
    auto* sv = static_cast<QVBoxLayout*>(stranica->layout());
    sv->insertWidget(sv->count() - 1, gb);
    auto* l = new QGridLayout(gb);
    v->rbPregledUkupni = gumbVP(gb, QStringLiteral("Ukupna realizacija:"), "rbPregledUkupni");
    v->rbPregledPojedinacni = gumbVP(gb, QStringLiteral("Pojedinačni pregled:"), "rbPregledPojedinacni");
    v->pnlUkupnoPoslovniPartner = new QWidget(gb);
    v->pnlUkupnoPoslovniPartner->setObjectName(QStringLiteral("pnlUkupnoPoslovniPartner"));
    v->pnlPojedinacnoPoslovniPartner = new QWidget(gb);
    v->pnlPojedinacnoPoslovniPartner->setObjectName(QStringLiteral("pnlPojedinacnoPoslovniPartner"));
    l->addWidget(v->rbPregledUkupni, 0, 0, Qt::AlignTop);
    l->addWidget(v->pnlUkupnoPoslovniPartner, 0, 1);
    l->addWidget(v->rbPregledPojedinacni, 1, 0, Qt::AlignTop);
    l->addWidget(v->pnlPojedinacnoPoslovniPartner, 1, 1);
    l->setColumnStretch(1, 1);

    QWidget* u = v->pnlUkupnoPoslovniPartner;
    auto* lu = new QGridLayout(u);
    v->rbUkupnoPoslovniPartnerSvi = gumbVP(u, QStringLiteral("Za sve kupce"), "rbUkupnoPoslovniPartnerSvi");
    v->rbUkupnoPoslovniPartnerInterni =
        gumbVP(u, QStringLiteral("Za interne poslovne jedinice"), "rbUkupnoPoslovniPartnerInterni");
    v->rbUkupnoPoslovniPartnerVanjski =
        gumbVP(u, QStringLiteral("Za vanjske poslovne partnere"), "rbUkupnoPoslovniPartnerVanjski");
    v->rbUkupnoGrupaPP = gumbVP(u, QStringLiteral("Za grupu poslovnih partnera:"), "rbUkupnoGrupaPP");
    v->leGrupaPP = new QComboBox(u);
    v->leGrupaPP->setObjectName(QStringLiteral("leGrupaPP"));
    v->leGrupaPP->setMinimumWidth(220);
    {
        ado::TADOQuery q;
        q.SetConnection(&f.veza());
        q.SQL.SetText(QStringLiteral("SELECT ID, Naziv FROM GrupePoslovnihPartneraZaglavlja ORDER BY Naziv"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            v->leGrupaPP->addItem(q.FieldByName(QStringLiteral("Naziv")).AsString(),
                                  funkcije::KljucTekst(q.FieldByName(QStringLiteral("ID")).AsVariant()));
        v->leGrupaPP->setCurrentIndex(-1);
    }
    lu->addWidget(v->rbUkupnoPoslovniPartnerSvi, 0, 0, 1, 2);
    lu->addWidget(v->rbUkupnoPoslovniPartnerInterni, 1, 0, 1, 2);
    lu->addWidget(v->rbUkupnoPoslovniPartnerVanjski, 2, 0, 1, 2);
    lu->addWidget(v->rbUkupnoGrupaPP, 3, 0);
    lu->addWidget(v->leGrupaPP, 3, 1);

    QWidget* p = v->pnlPojedinacnoPoslovniPartner;
    v->pojedinacno = new QGridLayout(p);
    v->rbPojedinacnoPoslovniPartnerSvi =
        gumbVP(p, QStringLiteral("Za sve kupce"), "rbPojedinacnoPoslovniPartnerSvi");
    v->rbPojedinacnoPoslovniPartnerInterni =
        gumbVP(p, QStringLiteral("Za interne poslovne jedinice"), "rbPojedinacnoPoslovniPartnerInterni");
    v->rbPojedinacnoPoslovniPartnerVanjski =
        gumbVP(p, QStringLiteral("Za vanjske poslovne partnere"), "rbPojedinacnoPoslovniPartnerVanjski");
    v->pojedinacno->addWidget(v->rbPojedinacnoPoslovniPartnerSvi, 0, 0, 1, 3);
    v->pojedinacno->addWidget(v->rbPojedinacnoPoslovniPartnerInterni, 1, 0, 1, 3);
    v->pojedinacno->addWidget(v->rbPojedinacnoPoslovniPartnerVanjski, 2, 0, 1, 3);

    v->rbPregledUkupni->setChecked(true);
    v->rbUkupnoPoslovniPartnerSvi->setChecked(true);
    v->rbPojedinacnoPoslovniPartnerSvi->setChecked(true);
    v->pnlPojedinacnoPoslovniPartner->setEnabled(false);

    const auto bezGrupe = [&f, v] {
        f.Skip = true;
        v->leGrupaPP->setCurrentIndex(-1);
        f.Skip = false;
    };
    const auto bezKupca = [&f, v] {
        const bool bio = f.Skip;
        f.Skip = true;
        if (v->ocistiKupca)
            v->ocistiKupca();
        f.Skip = bio;
    };
    QObject::connect(v->rbPregledPojedinacni, &QRadioButton::clicked, &f, [v, bezGrupe] {
        if (v->pnlUkupnoPoslovniPartner->isEnabled()) {
            v->rbUkupnoPoslovniPartnerSvi->setChecked(true);
            bezGrupe();
        }
        v->pnlUkupnoPoslovniPartner->setEnabled(false);
        v->pnlPojedinacnoPoslovniPartner->setEnabled(true);
    });
    QObject::connect(v->rbPregledUkupni, &QRadioButton::clicked, &f, [v, bezKupca] {
        if (v->pnlPojedinacnoPoslovniPartner->isEnabled()) {
            bezKupca();
            v->rbPojedinacnoPoslovniPartnerSvi->setChecked(true);
        }
        v->pnlPojedinacnoPoslovniPartner->setEnabled(false);
        v->pnlUkupnoPoslovniPartner->setEnabled(true);
    });
    for (QRadioButton* r : {v->rbUkupnoPoslovniPartnerSvi, v->rbUkupnoPoslovniPartnerInterni,
                            v->rbUkupnoPoslovniPartnerVanjski})
        QObject::connect(r, &QRadioButton::clicked, &f, bezGrupe);
    QObject::connect(v->rbUkupnoGrupaPP, &QRadioButton::clicked, v->leGrupaPP,
                     [v] { v->leGrupaPP->setFocus(); });
    QObject::connect(v->leGrupaPP, &QComboBox::currentIndexChanged, &f, [&f, v](int i) {
        if (!f.Skip && i >= 0)
            v->rbUkupnoGrupaPP->setChecked(true);
    });
    for (QRadioButton* r : {v->rbPojedinacnoPoslovniPartnerSvi, v->rbPojedinacnoPoslovniPartnerInterni,
                            v->rbPojedinacnoPoslovniPartnerVanjski})
        QObject::connect(r, &QRadioButton::clicked, &f, bezKupca);
    return v;
}

} // namespace sales::analize
