/*
 * Builds a dialog that splits a till day's cash and closing float into kuna and euro. The
 * constructor files one edit per column in polja_ under the column's number. Leaving an editable
 * field takes its value through izlaz into r_, where the dependent amounts are worked out, and
 * prikazi then writes all of r_ back to the edits. The dialog works on its own copy, r_, which the
 * caller reads afterwards.
 */
#include "pos/zakljucak/TfrmSaldoZakljucakBlagajneDodatno.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"

#include <QDate>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos::zakljucak {

namespace {
using K = RekapitulacijaGotovine;
// In Kolona the kuna part and then the euro part must directly follow ukupno, because the
// constructor reaches them as ukupno + 1 and ukupno + 2.
struct GrupaRekapitulacije {
    const char* natpis;
    K::Kolona ukupno;
    bool dijelovi;
};
const GrupaRekapitulacije kGrupe[] = {{"Gotovina - ukupno eura:", K::Gotovina, true},
                                      {"Polog na početku - ukupno:", K::IznosPologa, false},
                                      {"Polog na kraju - ukupno:", K::IznosPologaNaKraju, true},
                                      {"Ukupno gotovina + polog:", K::GotovinaPlusPolog, true}};
} // namespace

TfrmSaldoZakljucakBlagajneDodatno::TfrmSaldoZakljucakBlagajneDodatno(QWidget* owner,
                                                                     const RekapitulacijaGotovine& pocetak)
    : QDialog(owner), r_(pocetak) {
    setObjectName(QStringLiteral("frmSaldoZakljucakBlagajneDodatno"));
    setWindowTitle(QStringLiteral("Saldo / zaključak blaganje - dodatno"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("<b>SALDO / ZAKLJUČAK BLAGAJNE</b>"), this));
    v->addWidget(new QLabel(QStringLiteral("1 € = 7.53450 kn"), this));
    auto* g = new QGridLayout;
    int red = 0;
    for (const GrupaRekapitulacije& gr : kGrupe) {
        g->addWidget(new QLabel(QString::fromUtf8(gr.natpis), this), red, 0);
        for (int i = 0; i < 3; ++i) {
            auto* e = new QDoubleSpinBox(this);
            // Parts can go below zero (800 kn out of 100 € cash leaves -6.18 €), and a spin box
            // clamps to its range, so the range must include negatives.
            e->setRange(-1e9, 1e9);
            e->setDecimals(2);
            e->setReadOnly(i == 0);
            polja_[gr.ukupno + i] = e;
            if (i == 0) {
                g->addWidget(e, red, 1);
                g->addWidget(new QLabel(QStringLiteral("€"), this), red, 2);
            } else if (gr.dijelovi) {
                g->addWidget(new QLabel(i == 1 ? QStringLiteral("- kuna:") : QStringLiteral("- eura:"), this),
                             red + i, 0);
                g->addWidget(e, red + i, 1);
                g->addWidget(new QLabel(i == 1 ? QStringLiteral("kn") : QStringLiteral("€"), this), red + i,
                             2);
            } else {
                // The opening float's parts get no row, yet stay in polja_ so that each column has
                // an edit. Unhidden, a child outside the layout would show over the dialog's
                // corner.
                e->hide();
            }
            const K::Kolona k = static_cast<K::Kolona>(gr.ukupno + i);
            if (i > 0)
                connect(e, &QDoubleSpinBox::editingFinished, this,
                        [this, k] { framework::Guard([&] { izlaz(k); }); });
        }
        // The four groups therefore start at rows 0, 3, 4 and 7.
        red += gr.dijelovi ? 3 : 1;
    }
    v->addLayout(g);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    v->addLayout(gumbi);
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    prikazi();
    // Only a notice: the fields stay usable after it. 14 January 2023 passes silently, 15 January
    // does not.
    if (QDate::currentDate() >= QDate(2023, 1, 15))
        framework::ShowMessage(
            QStringLiteral("REKAPITULACIJA GOTOVINE U KUNAMA I EURIMA SE VIŠE NE KORISTI!\r\n\r\n"
                           "Od 15.01.2023. godine plaćanje je isključivo u eurima."));
    polja_[K::GotovinaPlusPologHRK]->setFocus();
}

// Kuna typed for the drawer split everything: with 100 € cash and a 50 € float, 376.73 kn give
// 50.00 € of cash, 100.00 € in the drawer and a 50.00 € closing float. A cash part or the drawer's
// euro is set first, then the closing float is recalculated from it; a closing float part typed
// directly is just set.
void TfrmSaldoZakljucakBlagajneDodatno::izlaz(K::Kolona k) {
    const long double v = polja_[k]->value();
    if (k == K::GotovinaPlusPologHRK) {
        r_.UnesenaKunaULadici(v);
    } else {
        r_.Postavi(k, v);
        if (k == K::GotovinaHRK || k == K::GotovinaEUR || k == K::GotovinaPlusPologEUR)
            r_.IzracunajPologNaKraju();
    }
    prikazi();
}

void TfrmSaldoZakljucakBlagajneDodatno::prikazi() {
    for (auto it = polja_.begin(); it != polja_.end(); ++it) {
        const QSignalBlocker tiho(it.value());
        it.value()->setValue(static_cast<double>(r_.vrijednost(static_cast<K::Kolona>(it.key()))));
    }
}

// Answering no to the warning keeps the dialog open with the amounts as typed.
void TfrmSaldoZakljucakBlagajneDodatno::btnPotvrdiClick() {
    const QString upozorenje = r_.Upozorenje();
    if (upozorenje.isEmpty() || framework::AskedYes(upozorenje))
        accept();
}

} // namespace pos::zakljucak
