/*
 * Lets the user set up and start an analysis of how account balances fall due, adding a previous
 * period, a range of days, an ordering and contact data to the filters of the base form. The
 * constructor builds the extra controls and ties their enabled state to their check boxes, and
 * FormShow then derives the previous period from the main dates. Prikazi goes the other way: it
 * lets Provjeri fill the common filters, turns the extra controls into an OpcijeDospjelosti and
 * hands both to Pokreni. The first check that fails ends the run before a report is created.
 */
#include "ledger/izvjestaji/TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike.h"

#include "framework/Guard.h"
#include "framework/TKWDateEdit.h"
#include "funkcije/ValutaZaDatum.h"
#include "ledger/izvjestaji/AnalizaDospjelosti.h"
#include "shell/CommonForms.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ledger::izvjestaji {

namespace {

// Evaluated as an argument of the base constructor, before any control of the form exists, so it
// must not depend on form state.
OpisForme opisDospjelosti() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike");
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Analiza dospjelosti stanja analitike");
    o.grupe = gPeriod | gIzlazDoDatuma | gKonta | gKontniPlan | gProjekt;
    o.rbRaspon = QStringLiteral("rbOdDoKonta");
    return o;
}

} // namespace

TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike::TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike(
    QWidget* owner)
    : TfrmFinancijskoIspisVlastiti(owner, opisDospjelosti()) {
    const QString osnovno = QStringLiteral("&Osnovno");
    QVBoxLayout* g = Grupa(osnovno, QStringLiteral("Prethodni period:"));
    cbPrethodnaGodina = new QCheckBox(QStringLiteral("Prikaži prethodnu godinu:"));
    cbPrethodnaGodina->setObjectName(QStringLiteral("cbPrethodnaGodina"));
    dtpPrethodnaGodinaOdDatuma = new framework::TKWDateEdit;
    dtpPrethodnaGodinaOdDatuma->setObjectName(QStringLiteral("dtpPrethodnaGodinaOdDatuma"));
    dtpPrethodnaGodinaDoDatuma = new framework::TKWDateEdit;
    dtpPrethodnaGodinaDoDatuma->setObjectName(QStringLiteral("dtpPrethodnaGodinaDoDatuma"));
    auto* h = new QHBoxLayout;
    h->addWidget(cbPrethodnaGodina);
    h->addWidget(new QLabel(QStringLiteral("Od datuma:")));
    h->addWidget(dtpPrethodnaGodinaOdDatuma);
    h->addWidget(new QLabel(QStringLiteral("Do datuma:")));
    h->addWidget(dtpPrethodnaGodinaDoDatuma);
    g->addLayout(h);
    g = Grupa(osnovno, QStringLiteral("Dospjeće računa: "));
    cbDospjeloKriterijOdDo = new QCheckBox(QStringLiteral("Upišite kriterij:  od"));
    cbDospjeloKriterijOdDo->setObjectName(QStringLiteral("cbDospjeloKriterijOdDo"));
    edtDospjeloKriterijOd = new QLineEdit;
    edtDospjeloKriterijOd->setObjectName(QStringLiteral("edtDospjeloKriterijOd"));
    edtDospjeloKriterijDo = new QLineEdit;
    edtDospjeloKriterijDo->setObjectName(QStringLiteral("edtDospjeloKriterijDo"));
    h = new QHBoxLayout;
    h->addWidget(cbDospjeloKriterijOdDo);
    h->addWidget(edtDospjeloKriterijOd);
    h->addWidget(new QLabel(QStringLiteral("do")));
    h->addWidget(edtDospjeloKriterijDo);
    h->addWidget(new QLabel(QStringLiteral("dana")));
    g->addLayout(h);
    g = Grupa(osnovno, QStringLiteral("Ostalo: "));
    // Captures g by reference, so each box lands in the group g points to at the time of the call.
    // Reassigning g between the calls below would move the later boxes.
    auto kvacica = [&](const char* ime, const char* natpis) {
        auto* c = new QCheckBox(QString::fromUtf8(natpis));
        c->setObjectName(QString::fromLatin1(ime));
        g->addWidget(c);
        return c;
    };
    cbPoredakPoDugovnomPrometu = kvacica("cbPoredakPoDugovnomPrometu", "Poredak po dugovnom prometu");
    cbPoredakPoPotraznomPrometu = kvacica("cbPoredakPoPotraznomPrometu", "Poredak po potražnom prometu");
    cbPoredakPoSalduPrometa = kvacica("cbPoredakPoSalduPrometa", "Poredak po saldu prometa");
    cbIspisiPodatkeOKontaktu = kvacica("cbIspisiPodatkeOKontaktu", "Ispiši podatke o kontakt osobi");

    // The boxes start unchecked and toggled is sent only on a change, so the handlers below would
    // not disable these fields at the start.
    for (QWidget* w :
         {static_cast<QWidget*>(dtpPrethodnaGodinaOdDatuma),
          static_cast<QWidget*>(dtpPrethodnaGodinaDoDatuma), static_cast<QWidget*>(edtDospjeloKriterijOd),
          static_cast<QWidget*>(edtDospjeloKriterijDo)})
        w->setEnabled(false);
    framework::On(cbPrethodnaGodina, &QCheckBox::toggled, this, [this] {
        const bool da = cbPrethodnaGodina->isChecked();
        dtpPrethodnaGodinaOdDatuma->setEnabled(da);
        dtpPrethodnaGodinaDoDatuma->setEnabled(da);
    });
    framework::On(cbDospjeloKriterijOdDo, &QCheckBox::toggled, this, [this] {
        const bool da = cbDospjeloKriterijOdDo->isChecked();
        edtDospjeloKriterijOd->setEnabled(da);
        edtDospjeloKriterijDo->setEnabled(da);
        if (da)
            edtDospjeloKriterijOd->setFocus();
    });
    // Checking one ordering clears the other two.
    const QList<QCheckBox*> poredak{cbPoredakPoDugovnomPrometu, cbPoredakPoPotraznomPrometu,
                                    cbPoredakPoSalduPrometa};
    // clicked is not sent by setChecked, so clearing the other boxes does not run their handlers.
    // Clicking the checked box again leaves no ordering at all, which Prikazi accepts. The list is
    // captured by value because the local one is gone once the constructor returns.
    for (QCheckBox* c : poredak)
        framework::On(c, &QCheckBox::clicked, this, [c, poredak] {
            if (c->isChecked())
                for (QCheckBox* d : poredak)
                    if (d != c)
                        d->setChecked(false);
        });
}

// Proposes whole calendar years, each taken from its own main date: 15.3.2024 to 30.6.2024 gives
// 1.1.2023 to 31.12.2023. A main date that is not valid leaves its counterpart untouched. The base
// runs first, so its changes to the main dates are taken into account.
void TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike::FormShow() {
    TfrmFinancijskoIspisVlastiti::FormShow();
    const QDate od = DatumIz(dtpOdDatuma), do_ = DatumIz(dtpDoDatuma);
    if (od.isValid())
        PostaviDatumU(dtpPrethodnaGodinaOdDatuma, QDate(od.year() - 1, 1, 1));
    if (do_.isValid())
        PostaviDatumU(dtpPrethodnaGodinaDoDatuma, QDate(do_.year() - 1, 12, 31));
}

// Options whose box is unchecked are not read, so o keeps its defaults for them and old text in a
// disabled field cannot stop the run.
void TfrmFinancijskoIspisAnalizaDospjelostiStanjaAnalitike::Prikazi() {
    Filteri f;
    if (!Provjeri(f))
        return;
    OpcijeDospjelosti o;
    if (cbPrethodnaGodina->isChecked()) {
        o.prethodniPeriod = true;
        o.prethodniOd = DatumIz(dtpPrethodnaGodinaOdDatuma);
        o.prethodniDo = DatumIz(dtpPrethodnaGodinaDoDatuma);
        // The isValid tests also catch a date that is missing or unreadable when the range check
        // lets it through. Either failure gives the same message at the first date.
        if (!shell::ProvjeriRazdobljeDatuma(dtpPrethodnaGodinaOdDatuma, dtpPrethodnaGodinaDoDatuma) ||
            !o.prethodniOd.isValid() || !o.prethodniDo.isValid()) {
            Zaustavi(dtpPrethodnaGodinaOdDatuma,
                     QStringLiteral("Period za prethodnu godinu nije ispravno upisan."));
            return;
        }
        // Asked only once both dates are valid, as they are turned into midnight date-times here.
        // A false result ends the run with no message from this method.
        if (!funkcije::RazdobljeUKunama(Veza(), QDateTime(o.prethodniOd, QTime(0, 0)),
                                        QDateTime(o.prethodniDo, QTime(0, 0))))
            return;
    }
    if (cbDospjeloKriterijOdDo->isChecked()) {
        o.kriterij = true;
        if (!KriterijIspravan(edtDospjeloKriterijOd->text(), edtDospjeloKriterijDo->text(), o.kriterijOd,
                              o.kriterijDo)) {
            Zaustavi(edtDospjeloKriterijOd,
                     QStringLiteral("Kriterij dana valute dospjelosti nije ispravno upisan."));
            return;
        }
    }
    // The click handlers keep at most one box checked; if code set several, the first in this
    // chain would win. With none checked the order is PoNazivu.
    o.poredak = cbPoredakPoDugovnomPrometu->isChecked()    ? PoredakDospjelosti::PoDugovnomPrometu
                : cbPoredakPoPotraznomPrometu->isChecked() ? PoredakDospjelosti::PoPotraznomPrometu
                : cbPoredakPoSalduPrometa->isChecked()     ? PoredakDospjelosti::PoSalduPrometa
                                                           : PoredakDospjelosti::PoNazivu;
    o.kontakt = cbIspisiPodatkeOKontaktu->isChecked();
    Pokreni(std::make_unique<AnalizaDospjelosti>(o), f);
}

} // namespace ledger::izvjestaji
