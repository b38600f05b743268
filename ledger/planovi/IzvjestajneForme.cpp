/*
 * Builds, fills and runs the parameter forms for the credit recaps, the contracts overview and the
 * two plan analyses, and registers them by class name. An OpisForme tells the shared base form
 * which title, filter groups and ledger to use, and the constructors add their own controls to it.
 * FormShow then sets dates and loads the choice lists. Prikazi lets Provjeri fill a Filteri, stops
 * at a missing choice with a message on the control concerned, and otherwise hands a new report
 * object to Pokreni. The contracts overview needs no form class of its own, because its
 * description carries the function that creates the report.
 */
#include "ledger/planovi/IzvjestajneForme.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "ledger/Knjige.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/planovi/Izvjestaji.h"
#include "ledger/planovi/Planovi.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace ledger::planovi {

using izvjestaji::OpisForme;

namespace {

// One description serves both recaps: false gives the form by customer, true the one by month. The
// klasa set here is also the key under which RegistrirajIzvjestajneForme registers the form, so a
// change here changes the name by which it is opened.
OpisForme opisKredita(bool mjeseci) {
    OpisForme o;
    o.klasa = mjeseci ? QStringLiteral("TfrmFinancijskoIspisKreditiRekapitulacijaPoMjesecima")
                      : QStringLiteral("TfrmFinancijskoIspisKreditiRekapitulacijaPoKupcima");
    o.naslov = mjeseci ? QStringLiteral("Financijsko knjigovodstvo - Rekapitulacija kredita po mjesecima")
                       : QStringLiteral("Financijsko knjigovodstvo - Rekapitulacija kredita po kupcima");
    // Only the period comes from the base form; the customer, debtor and options groups are added
    // in the constructor.
    o.grupe = izvjestaji::gPeriod;
    return o;
}

OpisForme opisPregledaUgovora() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisUgovoriPregled");
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Pregled ugovora");
    o.grupe = izvjestaji::gPeriod | izvjestaji::gIzlazDoDatuma | izvjestaji::gKontniPlan;
    // The overview of no contract ends silently after its own message.
    o.porukaGreske = QStringLiteral("Dohvat podataka nije uspio!");
    o.tihiPrekid = true;
    // Makes a new report at each call, so the state PregledUgovora keeps while printing isn't
    // carried between reports. The default empty contract ID selects the contracts of the period
    // instead of a single one. The other descriptions leave this unset because their forms create
    // the report in Prikazi from their own controls.
    o.izvjestaj = [] { return std::make_unique<PregledUgovora>(); };
    return o;
}

OpisForme opisAnalize() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana");
    o.naslov = QStringLiteral("Analiza izvrsenja financijskog plana");
    o.grupe = izvjestaji::gPeriod | izvjestaji::gIzlazDoDatuma | izvjestaji::gKontniPlan;
    return o;
}

// A group "Svi" or one chosen row.
void izbor(QVBoxLayout* g, QRadioButton*& svi, const char* imeSvi, QRadioButton*& jedan, const char* imeJedan,
           izvjestaji::Izbor& i, const char* imeEdit, const QString& natpisSvi) {
    // Both radio buttons and the combo box are handed back through the reference parameters, so
    // the form can read them later. "Svi" starts checked, which means no restriction until the
    // user picks a row.
    svi = new QRadioButton(natpisSvi);
    svi->setObjectName(QString::fromLatin1(imeSvi));
    svi->setChecked(true);
    jedan = new QRadioButton;
    jedan->setObjectName(QString::fromLatin1(imeJedan));
    i.edit = new QComboBox;
    i.edit->setEditable(true);
    i.edit->setObjectName(QString::fromLatin1(imeEdit));
    auto* h = new QHBoxLayout;
    h->addWidget(jedan);
    h->addWidget(i.edit, 1);
    g->addWidget(svi);
    g->addLayout(h);
    // The handlers outlive this call, so they capture copies of the pointers and not the reference
    // parameters. The Izbor is captured by address and must therefore stay in place as long as its
    // combo box can send signals; the callers pass members of the form.
    QRadioButton* j = jedan;
    QRadioButton* s = svi;
    izvjestaji::Izbor* ip = &i;
    // Picking a row also moves the choice from "Svi" to the single row, sparing the user a second
    // click.
    framework::On(i.edit, &QComboBox::currentIndexChanged, i.edit, [j] { j->setChecked(true); });
    // The order matters: if clearing changes the combo's index, the handler above checks the other
    // button, so "Svi" has to be checked again afterwards. Listening to clicked rather than
    // toggled keeps that setChecked from calling this handler again.
    framework::On(svi, &QRadioButton::clicked, i.edit, [ip, s] {
        ip->ocisti();
        s->setChecked(true);
    });
}

} // namespace

// The same flag picks the description for the base and is kept in the const member poMjesecima, so
// the title and the report made later in Prikazi can't disagree.
TfrmFinancijskoIspisKrediti::TfrmFinancijskoIspisKrediti(QWidget* owner, bool mjeseci)
    : izvjestaji::TfrmFinancijskoIspisVlastiti(owner, opisKredita(mjeseci)), poMjesecima(mjeseci) {
    izbor(Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Kupac:")), rbPoslovniPartnerSvi,
          "rbPoslovniPartnerSvi", rbPoslovniPartnerJedan, "rbPoslovniPartnerJedan", Kupac,
          "lePoslovniPartner", QStringLiteral("Svi"));
    izbor(Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Dužnik:")), rbMjestoTroskaSva,
          "rbMjestoTroskaSva", rbMjestoTroskaJedno, "rbMjestoTroskaJedno", Duznik, "leMjestoTroska",
          QStringLiteral("Svi"));
    QVBoxLayout* m = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Mogućnosti:"));
    // The caption follows the kind of recap, but the box has one meaning in both: it becomes the
    // detaljno argument of RekapitulacijaKredita. Checked, as at the start, gives the detailed
    // recap, unchecked the sums.
    cbAnalizaPoDuznicima = new QCheckBox(mjeseci ? QStringLiteral("Analiza po kupcima i dužnicima")
                                                 : QStringLiteral("Analiza po dužnicima"));
    cbAnalizaPoDuznicima->setObjectName(QStringLiteral("cbAnalizaPoDuznicima"));
    cbAnalizaPoDuznicima->setChecked(true);
    m->addWidget(cbAnalizaPoDuznicima);
}

void TfrmFinancijskoIspisKrediti::FormShow() {
    izvjestaji::TfrmFinancijskoIspisVlastiti::FormShow();
    {
        // Filling a combo box can change its current index, which would trigger the handler from
        // izbor and switch the form to a single row. The blockers keep "Svi" checked, and their
        // scope ends as soon as both lists are loaded.
        const QSignalBlocker a(Kupac.edit), b(Duznik.edit);
        // Partners are read without an entity condition, while the debtors below are limited to
        // one entity through :ro.
        Kupac.napuni(Veza(),
                     QStringLiteral("SELECT ID, Naziv1, Oznaka FROM PoslovniPartneri ORDER BY Naziv1"));
        Duznik.napuni(
            Veza(),
            QStringLiteral(
                "SELECT ID, Naziv, COALESCE(Oznaka, '') FROM MjestaTroska WHERE RadnaOrganizacijaID = "
                "CAST(:ro AS uuid) ORDER BY Oznaka"));
    }
    dtpOdDatuma->setFocus();
}

void TfrmFinancijskoIspisKrediti::Prikazi() {
    izvjestaji::Filteri f;
    if (!Provjeri(f))
        return;
    // With "Svi" checked the partner fields of the filter are left as Provjeri returned them. With
    // the single row checked, an empty ID stops the run, so the recap isn't printed for everybody
    // by mistake. The debtor below follows the same rule.
    if (rbPoslovniPartnerJedan->isChecked()) {
        if (Kupac.id().isEmpty()) {
            Zaustavi(Kupac.edit, QStringLiteral("Niste odabrali kupca."));
            return;
        }
        f.PartnerID = Kupac.id();
        f.PartnerNaziv = Kupac.tekst();
    }
    if (rbMjestoTroskaJedno->isChecked()) {
        if (Duznik.id().isEmpty()) {
            Zaustavi(Duznik.edit, QStringLiteral("Niste odabrali dužnika."));
            return;
        }
        f.MjestoTroskaID = Duznik.id();
        // The debtor's label is put together from two texts, unlike the customer's, which is the
        // chosen text alone.
        f.MjestoTroskaNaziv = Duznik.drugi() + QStringLiteral(" ") + Duznik.tekst();
    }
    try {
        // An EAbort ends the run without a further message. Its handler stands before the general
        // one so that an abort isn't reported as a failed data fetch.
        Pokreni(std::make_unique<RekapitulacijaKredita>(poMjesecima, cbAnalizaPoDuznicima->isChecked()), f);
    } catch (const ado::EAbort&) {
        return;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
}

TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana::TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana(
    QWidget* owner)
    : izvjestaji::TfrmFinancijskoIspisVlastiti(owner, opisAnalize()) {
    SetCaption(QStringLiteral("Analiza izvrsenja financijskog plana"));
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Plan:"));
    // Built by hand and not through izbor, since there is no "Svi" here: the analysis needs
    // exactly one plan, and Prikazi refuses to run without it.
    Plan.edit = new QComboBox;
    Plan.edit->setEditable(true);
    Plan.edit->setObjectName(QStringLiteral("lePlanBroj"));
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Plan broj:")));
    h->addWidget(Plan.edit, 1);
    g->addLayout(h);
    cbPrikazSamoKontaIzFinPlana =
        new QCheckBox(QStringLiteral("Prikaži samo konta koja su u financijskom planu"));
    cbPrikazSamoKontaIzFinPlana->setObjectName(QStringLiteral("cbPrikazSamoKontaIzFinPlana"));
    g->addWidget(cbPrikazSamoKontaIzFinPlana);
}

void TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana::FormShow() {
    izvjestaji::TfrmFinancijskoIspisVlastiti::FormShow();
    // The posting period of the ledger settings gives the end date: today inside it, else its
    // end; the start is 1 January of that year, and the chart follows the end date.
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(Veza());
    const QDate danas = QDate::currentDate();
    // Both bounds belong to the period, and a bound that isn't valid is not tested. A day before
    // the start counts as outside too and also leads to the period's end. For a period from March
    // to October, 5 December gives 31 October as the end date and 1 January of that year as the
    // start, which is earlier than the period itself. Without a valid end, today is used.
    const bool izvan = (p.KnjizenjeOdDatuma.isValid() && danas < p.KnjizenjeOdDatuma) ||
                       (p.KnjizenjeDoDatuma.isValid() && danas > p.KnjizenjeDoDatuma);
    const QDate kraj = izvan && p.KnjizenjeDoDatuma.isValid() ? p.KnjizenjeDoDatuma : danas;
    PostaviDatumU(dtpDoDatuma, kraj);
    PostaviDatumU(dtpOdDatuma, QDate(kraj.year(), 1, 1));
    // Called by hand once the end date is in place, because the chart has to follow the date set
    // here just as it does when the user leaves the field.
    dtpDoDatumaExit();
    Plan.napuni(Veza(),
                QStringLiteral("SELECT ID, CAST(Proracun AS text), Naziv FROM FinancijskoPlanZaglavlja WHERE "
                               "RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Proracun"));
    dtpOdDatuma->setFocus();
}

void TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana::Prikazi() {
    izvjestaji::Filteri f;
    if (!Provjeri(f))
        return;
    // Equal dates pass, so a report of a single day is possible.
    if (f.Od > f.Do) {
        Zaustavi(dtpOdDatuma, QStringLiteral("Period nije ispravno upisan."));
        return;
    }
    if (Plan.id().isEmpty()) {
        Zaustavi(Plan.edit, QStringLiteral("Niste odabrali broj plana."));
        return;
    }
    Pokreni(std::make_unique<AnalizaIzvrsenja>(Plan.id(), cbPrikazSamoKontaIzFinPlana->isChecked()), f);
}

namespace {

OpisForme opisNeprofitneAnalize() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana");
    o.naslov = QStringLiteral("Analiza izvrsenja financijskog plana");
    o.grupe = izvjestaji::gPeriod;
    // The description keeps a pointer, so the object returned by Neprofitno() must outlive it. The
    // form itself names the same ledger again when it reads the settings and creates the report.
    o.knjiga = &Neprofitno();
    return o;
}

} // namespace

TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana::TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana(
    QWidget* owner)
    : izvjestaji::TfrmFinancijskoIspisVlastiti(owner, opisNeprofitneAnalize()) {
    SetCaption(QStringLiteral("Analiza izvrsenja financijskog plana"));
    QVBoxLayout* g = Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Plan:"));
    Plan.edit = new QComboBox;
    Plan.edit->setEditable(true);
    Plan.edit->setObjectName(QStringLiteral("lePlanBroj"));
    auto* h = new QHBoxLayout;
    h->addWidget(new QLabel(QStringLiteral("Plan:")));
    h->addWidget(Plan.edit, 1);
    g->addLayout(h);
    cbPrikazSamoKontaIzFinPlana =
        new QCheckBox(QStringLiteral("Prikaži samo konta koja su u financijskom planu"));
    cbPrikazSamoKontaIzFinPlana->setObjectName(QStringLiteral("cbPrikazSamoKontaIzFinPlana"));
    g->addWidget(cbPrikazSamoKontaIzFinPlana);
    QVBoxLayout* s =
        Grupa(QStringLiteral("&Osnovno"), QStringLiteral("Prikaz iznosa iz financijskog plana:"));
    rbPrikazDugovnihIznosa = new QRadioButton(QStringLiteral("Prikaži samo dugovne iznose"));
    rbPrikazDugovnihIznosa->setObjectName(QStringLiteral("rbPrikazDugovnihIznosa"));
    rbPrikazPotraznihIznosa = new QRadioButton(QStringLiteral("Prikaži samo potražne iznose"));
    rbPrikazPotraznihIznosa->setObjectName(QStringLiteral("rbPrikazPotraznihIznosa"));
    rbPrikazSvihIznosa = new QRadioButton(QStringLiteral("Prikaži sve iznose"));
    rbPrikazSvihIznosa->setObjectName(QStringLiteral("rbPrikazSvihIznosa"));
    // Showing both sides is the starting choice; Prikazi turns it into the side value 0.
    rbPrikazSvihIznosa->setChecked(true);
    for (QRadioButton* r : {rbPrikazDugovnihIznosa, rbPrikazPotraznihIznosa, rbPrikazSvihIznosa})
        s->addWidget(r);
    // Both dates lead to one handler, since a change to either end of the period can change which
    // plans are offered.
    for (framework::TKWDateEdit* d : {dtpOdDatuma, dtpDoDatuma})
        if (d)
            framework::On(d, &framework::TKWDateEdit::exited, this, [this] { dtpDatumaExit(); });
}

void TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana::dtpDatumaExit() {
    // The comparison must come before NapuniPlanove, which overwrites od_ and do_ with the current
    // dates. Leaving a field without changing it keeps the chosen plan, and the reload then
    // selects it again by name.
    if (DatumIz(dtpOdDatuma) != od_ || DatumIz(dtpDoDatuma) != do_)
        Plan.ocisti();
    NapuniPlanove();
}

void TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana::FormShow() {
    izvjestaji::TfrmFinancijskoIspisVlastiti::FormShow();
    // The period is the posting period of the non-profit ledger's settings.
    const knjizenje::PostavkeKnjizenja p = knjizenje::UcitajPostavke(Veza(), Neprofitno());
    // The two bounds are taken separately, so one that isn't valid leaves its date field as the
    // base form set it. The plans are loaded after this because their query reads the dates from
    // the fields.
    if (p.KnjizenjeOdDatuma.isValid())
        PostaviDatumU(dtpOdDatuma, p.KnjizenjeOdDatuma);
    if (p.KnjizenjeDoDatuma.isValid())
        PostaviDatumU(dtpDoDatuma, p.KnjizenjeDoDatuma);
    NapuniPlanove();
    dtpOdDatuma->setFocus();
}

void TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana::NapuniPlanove() {
    // Remembered before the list is emptied, so that the choice can be restored at the end.
    const QString odabrani = Plan.tekst();
    od_ = DatumIz(dtpOdDatuma);
    do_ = DatumIz(dtpDoDatuma);
    ado::TADOQuery q;
    q.SetConnection(&Veza());
    q.SQL.SetText(QStringLiteral(
        "SELECT ID, Naziv, CAST(Proracun AS text) FROM NeprofitnoPlanZaglavlja WHERE "
        "RadnaOrganizacijaID = CAST(:ro AS uuid) AND OdDatuma >= :od AND DoDatuma < :do ORDER BY "
        "Proracun"));
    q.Parameters.ParamByName(QStringLiteral("ro"))
        .SetValue(framework::izvjestaj::reportEnvironment().currentEntityId());
    // A valid date with an empty QTime means midnight. The upper bound is midnight of the day
    // after the end date and is compared with <, so the last day counts whole: for a report from 1
    // January to 31 December, a plan ending on 31 December at any hour is offered, while one
    // starting the previous December is not.
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(QDateTime(DatumIz(dtpOdDatuma), QTime()));
    q.Parameters.ParamByName(QStringLiteral("do"))
        .SetValue(QDateTime(DatumIz(dtpDoDatuma).addDays(1), QTime()));
    // Signals stay off until the method returns, so emptying, refilling and reselecting don't look
    // like choices made by the user.
    const QSignalBlocker b(Plan.edit);
    Plan.edit->clear();
    for (q.Open(); !q.Eof(); q.Next())
        Plan.edit->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    // Adding to an empty combo box makes the first item current. Resetting to -1 leaves no plan
    // chosen unless an earlier choice is restored below, and so keeps the check in Prikazi
    // meaningful.
    Plan.edit->setCurrentIndex(-1);
    if (!odabrani.isEmpty())
        Plan.postavi(odabrani);
}

void TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana::Prikazi() {
    izvjestaji::Filteri f;
    if (!Provjeri(f))
        return;
    if (Plan.id().isEmpty()) {
        Zaustavi(Plan.edit, QStringLiteral("Niste odabrali naziv plana."));
        return;
    }
    // 'D' limits the plan amounts to the debit side, 'P' to the credit side, and 0 sets no limit.
    const char strana = rbPrikazDugovnihIznosa->isChecked()    ? 'D'
                        : rbPrikazPotraznihIznosa->isChecked() ? 'P'
                                                               : 0;
    Pokreni(std::make_unique<AnalizaIzvrsenja>(Plan.id(), cbPrikazSamoKontaIzFinPlana->isChecked(),
                                               Neprofitno(), strana),
            f);
}

void RegistrirajIzvjestajneForme(framework::FormRegistry& registar) {
    // The flag is captured by value because the creating function runs long after the loop has
    // ended. The description built here serves just for its class name; the form's constructor
    // makes its own.
    for (const bool mjeseci : {false, true})
        registar.registerForm(opisKredita(mjeseci).klasa,
                              [mjeseci](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                                  auto* f = new TfrmFinancijskoIspisKrediti(owner, mjeseci);
                                  f->RunCreate();
                                  return f;
                              });
    registar.registerForm(QStringLiteral("TfrmFinancijskoIspisUgovoriPregled"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              // Built when the form is first opened and then shared by later ones.
                              // The base form is created directly, since the description already
                              // says how to make the report.
                              static const OpisForme opis = opisPregledaUgovora();
                              auto* f = new izvjestaji::TfrmFinancijskoIspis(owner, opis);
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm(QStringLiteral("TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new TfrmFinancijskoIspisAnalizaIzvrsenjaFinancijskogPlana(owner);
                              // RunCreate is called after the constructor has finished, when the
                              // plan controls already exist.
                              f->RunCreate();
                              return f;
                          });
    registar.registerForm(QStringLiteral("TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana"),
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              auto* f = new TfrmNeprofitnoIspisAnalizaIzvrsenjaFinancijskogPlana(owner);
                              f->RunCreate();
                              return f;
                          });
}

} // namespace ledger::planovi
