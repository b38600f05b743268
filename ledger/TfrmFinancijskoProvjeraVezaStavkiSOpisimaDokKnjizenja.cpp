/*
 * Offers a choice of ledger, year and kind of check, and on "Pokreni" writes the matching report
 * on document items and their links to the URA/IRA books. The constructor lays out the choices,
 * FormShow sets the year, and btnPrikaziClick turns the choices into arguments for
 * NapisiProvjeruVeza. A report that succeeds is entered in the activity log and then ended; one
 * that throws is closed and its error shown.
 */
#include "ledger/TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/ProvjeraVezaStavki.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

namespace ledger {

TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja::TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja(
    QWidget* owner, ado::TADOConnection& conn, const QString& ro)
    : framework::TfrmInheritForm(owner), conn_(conn), ro_(ro) {
    setObjectName(QStringLiteral("frmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja"));
    SetCaption(QStringLiteral("Financijsko - Provjera veza stavki s opisima dokumenata knjizenja"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget;
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget;
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* l = new QVBoxLayout(osnovno);
    // The returned layout is the group box's inner one, so radio buttons added to it become
    // children of that box. Qt makes radio buttons exclusive within one parent, which keeps the
    // ledger and the kind of check independent choices.
    auto grupa = [&](const QString& naslov) {
        auto* g = new QGroupBox(naslov);
        l->addWidget(g);
        return new QVBoxLayout(g);
    };
    auto radio = [](QVBoxLayout* g, const char* ime, const char* natpis) {
        auto* r = new QRadioButton(QString::fromUtf8(natpis));
        r->setObjectName(QString::fromLatin1(ime));
        g->addWidget(r);
        return r;
    };
    QVBoxLayout* g = grupa(QStringLiteral("Vrsta knjiženja:"));
    rbFinancijskoKnjizenje = radio(g, "rbFinancijskoKnjizenje", "Financijsko knjiženje");
    rbNeprofitnoKnjizenje = radio(g, "rbNeprofitnoKnjizenje", "Neprofitno knjiženje");
    rbObrtniciKnjizenje = radio(g, "rbObrtniciKnjizenje", "Knjiženje obrtnika");
    rbFinancijskoKnjizenje->setChecked(true);
    g = grupa(QStringLiteral("Godina knjiženja:"));
    seGodina = new QSpinBox;
    seGodina->setObjectName(QStringLiteral("seGodina"));
    // setValue clamps to this range: with the computer's clock at 1999, FormShow would leave 2005
    // in the box.
    seGodina->setRange(2005, 2100);
    g->addWidget(seGodina);
    g = grupa(QStringLiteral("Vrsta provjere:"));
    rbVrstaNemajuVezu = radio(g, "rbVrstaNemajuVezu", "Sve stavke koje nemaju vezu na knjige URA/IRA");
    rbVrstaImajuViseVeza =
        radio(g, "rbVrstaImajuViseVeza", "Sve stavke koje imaju više veza na knjige URA/IRA");
    rbVrstaNemajuVezu->setChecked(true);
    l->addStretch();
    auto* gumbi = new QHBoxLayout;
    glavni->addLayout(gumbi);
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Pokreni"));
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja::FormShow() {
    framework::TfrmInheritForm::FormShow();
    // Set at every showing, so a year picked earlier gives way to the current one.
    seGodina->setValue(QDate::currentDate().year());
}

void TfrmFinancijskoProvjeraVezaStavkiSOpisimaDokKnjizenja::btnPrikaziClick() {
    // Two of the three buttons are tested; the general ledger is what remains when neither is
    // checked, as at opening.
    const Knjiga& knjiga = rbNeprofitnoKnjizenje->isChecked() ? Neprofitno()
                           : rbObrtniciKnjizenje->isChecked() ? Obrtnici()
                                                              : Financijsko();
    const VrstaProvjereVeza vrsta =
        rbVrstaImajuViseVeza->isChecked() ? VrstaProvjereVeza::ImajuViseVeza : VrstaProvjereVeza::NemajuVezu;
    const int godina = seGodina->value();
    try {
        NapisiProvjeruVeza(conn_, knjiga, ro_, godina, vrsta);
    } catch (const std::exception& e) {
        // The exception can arrive with the report already begun, so it is closed before the
        // message. The return then skips both the log entry and RepEnd.
        framework::izvjestaj::RepClose();
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    // The logged title is built from the same ledger, year and kind as the report, so the entry
    // tells which check ran.
    framework::UpisiAktivnost(QStringLiteral("Program - Administratorski alati"),
                              NaslovIzvjestajaProvjereVeza(knjiga, godina, vrsta),
                              QStringLiteral("Pregled prikazan"), QString());
    framework::izvjestaj::RepEnd(this, false);
}

} // namespace ledger
