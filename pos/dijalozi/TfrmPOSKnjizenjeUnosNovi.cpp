#include "pos/dijalozi/TfrmPOSKnjizenjeUnosNovi.h"

#include "pos/dijalozi/BrojeviUnosa.h"

#include "framework/Guard.h"
#include "platform/rtl/Errors.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pos::dijalozi {

namespace {

struct Uredivo {
    const char* polje;
    const char* kolona;
    PoljeProsirenogUnosa vrsta;
};
const Uredivo kUrediva[] = {
    {"edtIzlaznaCijenaCjenik", "CijenaCjenik", PoljeProsirenogUnosa::CijenaCjenik},
    {"edtIzlazniIznosCjenik", "IznosCjenik", PoljeProsirenogUnosa::IznosCjenik},
    {"edtIzlazniRabatPosto", "RabatPosto", PoljeProsirenogUnosa::RabatPosto},
    {"edtIzlazniRabatCijena", "RabatCijena", PoljeProsirenogUnosa::RabatCijena},
    {"edtIzlazniRabatIznos", "RabatIznos", PoljeProsirenogUnosa::RabatIznos},
    {"edtIzlaznaCijenaSPopustom", "Cijena", PoljeProsirenogUnosa::Cijena},
    {"edtIzlazniIznosSPopustom", "Iznos", PoljeProsirenogUnosa::Iznos},
};

// The upper panel, row by row: label, then the new-price cells (%, per unit, amount) and the
// old-price cells; an empty name leaves the cell empty.
struct RedCijena {
    const char* natpis;
    const char* celije[6];
};
const RedCijena kGornjiRedovi[] = {
    {"Nabavna cijena:",
     {"", "dbeIzlaznaNabavnaCijena", "dbeIzlaznaNabavnaCijenaIznos", "", "dbeIzlaznaNabavnaCijena_NC",
      "dbeIzlaznaNabavnaCijenaIznos_NC"}},
    {"Razlika u cijeni:",
     {"edtRUCPosto_NC", "edtRUCCijena_NC", "edtRUCIznos_NC", "edtRUCPosto", "edtRUCCijena", "edtRUCIznos"}},
    {"Cijena bez PDV-a:",
     {"", "edtIzlaznaCijenaBezPDVa_NC", "edtIzlazniIznosBezPDVa_NC", "", "edtIzlaznaCijenaBezPDVa",
      "edtIzlazniIznosBezPDVa"}},
    {"PDV:",
     {"dbePorezNaDodanuVrijednostPosto", "edtPDVCijena_NC", "edtPDVIznos_NC",
      "dbePorezNaDodanuVrijednostPosto_NC", "edtPDVCijena", "edtPDVIznos"}},
    {"Cijena s PDV-om:",
     {"", "edtIzlaznaCijenaSPDVom_NC", "edtIzlazniIznosSPDVom_NC", "", "dbeIzlaznaCijena",
      "dbeIzlazniIznos"}},
};
const RedCijena kDonjiRedovi[] = {
    {"Cijena s PDV-om:", {"", "edtIzlaznaCijenaCjenik", "edtIzlazniIznosCjenik"}},
    {"Popust:", {"edtIzlazniRabatPosto", "edtIzlazniRabatCijena", "edtIzlazniRabatIznos"}},
    {"Cijena s popustom:", {"", "edtIzlaznaCijenaSPopustom", "edtIzlazniIznosSPopustom"}},
};

} // namespace

TfrmPOSKnjizenjeUnosNovi::TfrmPOSKnjizenjeUnosNovi(QWidget* owner) : TPOSDijalog(owner) {
    setObjectName(QStringLiteral("frmPOSKnjizenjeUnosNovi"));
    setWindowTitle(QStringLiteral("POS - Unos"));
    auto* l = new QVBoxLayout(this);
    auto novoPolje = [this](QWidget* roditelj, const QString& naziv, bool uredivo) {
        auto* e = new QLineEdit(roditelj);
        e->setObjectName(naziv);
        e->setAlignment(Qt::AlignRight);
        e->setReadOnly(!uredivo);
        e->setMinimumWidth(90);
        polja.insert(naziv, e);
        return e;
    };
    auto* kol = new QHBoxLayout;
    kol->addWidget(new QLabel(QStringLiteral("Izlazna količina:"), this));
    dbeIzlaznaKolicina = novoPolje(this, QStringLiteral("dbeIzlaznaKolicina"), false);
    kol->addWidget(dbeIzlaznaKolicina);
    kol->addStretch();
    l->addLayout(kol);

    pnlNabavneCijene = new QFrame(this);
    pnlNabavneCijene->setObjectName(QStringLiteral("pnlNabavneCijene"));
    pnlNabavneCijene->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(pnlNabavneCijene);
    g->addWidget(new QLabel(QStringLiteral("S T A R A    C I J E N A"), pnlNabavneCijene), 0, 4, 1, 3,
                 Qt::AlignCenter);
    int red = 1;
    for (const RedCijena& r : kGornjiRedovi) {
        g->addWidget(new QLabel(QString::fromUtf8(r.natpis), pnlNabavneCijene), red, 0);
        for (int i = 0; i < 6; ++i)
            if (*r.celije[i])
                g->addWidget(novoPolje(pnlNabavneCijene, QString::fromLatin1(r.celije[i]), false), red,
                             i < 3 ? i + 1 : i + 1);
        ++red;
    }
    l->addWidget(pnlNabavneCijene);

    pnlCijenaPopust = new QFrame(this);
    pnlCijenaPopust->setObjectName(QStringLiteral("pnlCijenaPopust"));
    pnlCijenaPopust->setFrameShape(QFrame::StyledPanel);
    auto* d = new QGridLayout(pnlCijenaPopust);
    red = 0;
    for (const RedCijena& r : kDonjiRedovi) {
        d->addWidget(new QLabel(QString::fromUtf8(r.natpis), pnlCijenaPopust), red, 0);
        for (int i = 0; i < 3; ++i)
            if (r.celije[i] && *r.celije[i])
                d->addWidget(novoPolje(pnlCijenaPopust, QString::fromLatin1(r.celije[i]), true), red, i + 1);
        ++red;
    }
    l->addWidget(pnlCijenaPopust);
    for (const Uredivo& u : kUrediva) {
        QLineEdit* e = polja.value(QString::fromLatin1(u.polje));
        const QString kolona = QString::fromLatin1(u.kolona);
        framework::On(e, &QLineEdit::editingFinished, this, [this, kolona] { Izracunaj(kolona); });
    }

    auto* gumbi = GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani);
    l->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
}

void TfrmPOSKnjizenjeUnosNovi::SakrijNabavneCijene() {
    pnlNabavneCijene->hide();
}

void TfrmPOSKnjizenjeUnosNovi::showEvent(QShowEvent* e) {
    TPOSDijalog::showEvent(e);
    if (!iniciran_)
        InicirajPodatke();
}

void TfrmPOSKnjizenjeUnosNovi::InicirajPodatke() {
    iniciran_ = true;
    u_.Iniciraj(stavka);
    retIzlazniRabatPosto = u_.retIzlazniRabatPosto;
    retIzlaznaCijenaSPDVom = u_.retIzlaznaCijenaSPDVom;
    auto p = [this](const char* n, double v, int dec = 2) {
        polja.value(QString::fromLatin1(n))->setText(TekstBrojaUnosa(v, dec));
    };
    p("dbeIzlaznaKolicina", stavka.kolicina, 4);
    for (const char* s : {"", "_NC"}) {
        const QString k = QString::fromLatin1(s);
        polja.value("dbeIzlaznaNabavnaCijena" + k)->setText(TekstBrojaUnosa(stavka.nabavnaCijena));
        polja.value("dbeIzlaznaNabavnaCijenaIznos" + k)->setText(TekstBrojaUnosa(stavka.nabavniIznos));
        polja.value("dbePorezNaDodanuVrijednostPosto" + k)->setText(TekstBrojaUnosa(stavka.pdvPosto));
    }
    p("dbeIzlaznaCijena", stavka.cijena);
    p("dbeIzlazniIznos", u_.stara.sPDVomIznos);
    // Both columns start with the stored price's figures.
    for (const char* s : {"", "_NC"}) {
        const QString k = QString::fromLatin1(s);
        const StupacCijene& c = u_.stara;
        polja.value("edtRUCPosto" + k)->setText(TekstBrojaUnosa(c.rucPosto, 4));
        polja.value("edtRUCCijena" + k)->setText(TekstBrojaUnosa(c.rucCijena));
        polja.value("edtRUCIznos" + k)->setText(TekstBrojaUnosa(c.rucIznos));
        polja.value("edtIzlaznaCijenaBezPDVa" + k)->setText(TekstBrojaUnosa(c.bezPDVaCijena));
        polja.value("edtIzlazniIznosBezPDVa" + k)->setText(TekstBrojaUnosa(c.bezPDVaIznos));
        polja.value("edtPDVCijena" + k)->setText(TekstBrojaUnosa(c.pdvCijena));
        polja.value("edtPDVIznos" + k)->setText(TekstBrojaUnosa(c.pdvIznos));
    }
    p("edtIzlaznaCijenaSPDVom_NC", u_.stara.sPDVomCijena);
    p("edtIzlazniIznosSPDVom_NC", u_.stara.sPDVomIznos);
    p("edtIzlaznaCijenaCjenik", u_.cijenaCjenik);
    p("edtIzlazniIznosCjenik", u_.iznosCjenik);
    p("edtIzlazniRabatPosto", u_.rabatPosto);
    p("edtIzlazniRabatCijena", u_.rabatCijena);
    p("edtIzlazniRabatIznos", u_.rabatIznos);
    p("edtIzlaznaCijenaSPopustom", u_.cijenaSPopustom);
    p("edtIzlazniIznosSPopustom", u_.iznosSPopustom);
    const QString fokus = fokusNaPolje == QLatin1String("Cijena")            ? "edtIzlaznaCijenaCjenik"
                          : fokusNaPolje == QLatin1String("CijenaSPopustom") ? "edtIzlaznaCijenaSPopustom"
                                                                             : "edtIzlazniRabatPosto";
    polja.value(fokus)->setFocus();
}

void TfrmPOSKnjizenjeUnosNovi::Izracunaj(const QString& naBaziKolone) {
    if (!iniciran_)
        InicirajPodatke();
    for (const Uredivo& u : kUrediva) {
        if (naBaziKolone != QLatin1String(u.kolona))
            continue;
        const QString tekst = polja.value(QString::fromLatin1(u.polje))->text();
        const std::optional<double> v = ProcitajBrojUnosa(tekst);
        if (!v)
            throw rtl::EConvertError("'" + tekst + "' nije ispravan broj.");
        u_.Izracunaj(u.vrsta, *v);
        prikazi();
        return;
    }
}

void TfrmPOSKnjizenjeUnosNovi::prikazi() {
    auto p = [this](const char* n, double v, int dec = 2) {
        polja.value(QString::fromLatin1(n))->setText(TekstBrojaUnosa(v, dec));
    };
    p("edtIzlaznaCijenaCjenik", u_.cijenaCjenik);
    p("edtIzlazniIznosCjenik", u_.iznosCjenik);
    p("edtIzlazniRabatPosto", u_.rabatPosto);
    p("edtIzlazniRabatCijena", u_.rabatCijena);
    p("edtIzlazniRabatIznos", u_.rabatIznos);
    p("edtIzlaznaCijenaSPopustom", u_.cijenaSPopustom);
    p("edtIzlazniIznosSPopustom", u_.iznosSPopustom);
    const StupacCijene& c = u_.nova;
    p("edtRUCPosto_NC", c.rucPosto, 4);
    p("edtRUCCijena_NC", c.rucCijena);
    p("edtRUCIznos_NC", c.rucIznos);
    p("edtIzlaznaCijenaBezPDVa_NC", c.bezPDVaCijena);
    p("edtIzlazniIznosBezPDVa_NC", c.bezPDVaIznos);
    p("edtPDVCijena_NC", c.pdvCijena);
    p("edtPDVIznos_NC", c.pdvIznos);
    p("edtIzlaznaCijenaSPDVom_NC", c.sPDVomCijena);
    p("edtIzlazniIznosSPDVom_NC", c.sPDVomIznos);
    retIzlazniRabatPosto = u_.retIzlazniRabatPosto;
    retIzlaznaCijenaSPDVom = u_.retIzlaznaCijenaSPDVom;
}

void TfrmPOSKnjizenjeUnosNovi::btnPotvrdiClick() {
    // Leaving the focused edit recomputes first.
    for (const Uredivo& u : kUrediva)
        if (polja.value(QString::fromLatin1(u.polje))->hasFocus())
            Izracunaj(QString::fromLatin1(u.kolona));
    btnPotvrdi->setFocus();
    const std::optional<double> d = ProcitajBrojUnosa(polja.value("edtIzlaznaCijenaSPopustom")->text());
    if (d && *d != 0)
        done(framework::mrOk);
}

} // namespace pos::dijalozi
