/*
 * Runs the dialog in which the user chooses what an analysis of production, orders, delivery notes
 * and returns should cover, and turns the choices into one ParametriAnalizeNarudzbi. The
 * constructor builds the pages and fills the lists, then povezi connects the rules by which one
 * control changes others. PostaviZadano sets the order dates, and Izvrsi checks the input, copies
 * it into the parameters and hands them to the query and the printing. The handlers share the flag
 * Skip, which silences the list handlers while code changes a list. The rules have to be connected
 * last, after the controls exist and have their starting states.
 */
#include "sales/analize/TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica.h"

#include "framework/TKWDateEdit.h"
#include "reports/OpcijeIzvjestaja.h"
#include "reports/UpitIzvjestaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <tuple>

namespace sales::analize {

namespace {

// Creates a check box, names it and places it in the grid in one go. The caption is read as UTF-8
// because it may hold Croatian letters; the object name is plain Latin-1. The box belongs to its
// Qt parent, so the returned pointer must not be deleted by the caller.
QCheckBox* okvirN(QWidget* vlasnik, QGridLayout* g, const char* ime, const char* natpis, bool ukljucen,
                  int red, int stupac = 0) {
    auto* c = new QCheckBox(QString::fromUtf8(natpis), vlasnik);
    c->setObjectName(QLatin1String(ime));
    c->setChecked(ukljucen);
    g->addWidget(c, red, stupac);
    return c;
}

// Puts a label in column 0 and the edit beside it in column 1 of the same row; only the edit is
// returned, as the label is not needed again.
QLineEdit* poljeN(QWidget* vlasnik, QGridLayout* g, const char* ime, const char* natpis, const char* tekst,
                  int red) {
    g->addWidget(new QLabel(QString::fromUtf8(natpis), vlasnik), red, 0);
    auto* e = new QLineEdit(QString::fromUtf8(tekst), vlasnik);
    e->setObjectName(QLatin1String(ime));
    e->setMaximumWidth(60);
    g->addWidget(e, red, 1);
    return e;
}

// Unlike the two helpers above, it adds the list to no layout; the caller must place it.
QComboBox* listaPartnera(QWidget* vlasnik, const char* ime) {
    auto* c = new QComboBox(vlasnik);
    c->setObjectName(QLatin1String(ime));
    c->setMinimumWidth(220);
    return c;
}

// A number of decimals as typed, limited from above; a text that is no number is 0.
int decimaleN(QLineEdit* e, int najvise) {
    bool ok = false;
    int n = e->text().trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    // A negative number becomes 0 as well. With a limit of 2, "7" gives 2, "-1" gives 0 and "abc"
    // gives 0. The result is written back into the edit, so the user sees the number that is
    // really used, even if a later check stops the run.
    n = std::clamp(n, 0, najvise);
    e->setText(QString::number(n));
    return n;
}

} // namespace

TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica::
    TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica(QWidget* owner, ado::TADOConnection& conn)
    : reports::TfrmDijalogAnalize(
          owner, conn, {},
          QStringLiteral("Prodaja - Analiza proizvodnje, narudžbenica, otpremnica i povratnica"),
          QStringLiteral("DJGTPM"), reports::PraviloOdDatuma::Nista) {
    setObjectName(QStringLiteral("frmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica"));
    DodajPoslovnuJedinicu(tsOsnovno);
    DodajRazdoblje(QStringLiteral("Datumi:"));
    klasifikatori = reports::DodajKlasifikatore(*this, tsOsnovno, false);
    grpPDV = DodajGrupu(
        tsOsnovno, QStringLiteral("Porezi na dodanu vrijednost:"), QStringLiteral("Svi"),
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM PoreziNaDodanuVrijednostZaglavlja ORDER BY Naziv"), {},
        {QStringLiteral("rbPDVSvi"), QStringLiteral("rbPDVJedan"), QStringLiteral("lePDVNaziv"),
         QStringLiteral("lbPDV"), QStringLiteral("qPDV")});
    QGridLayout* va = Grupa(tsOsnovno, QStringLiteral("Vrsta analize:"));
    // The boxes fill two columns of five rows. Their starting states are set directly, with no
    // rule running yet: orders and stock are both checked here, a pair that the rule for checking
    // cbAnalizaStanja would not leave standing.
    cbAnalizaPocetnogStanja = okvirN(this, va, "cbAnalizaPocetnogStanja", "Analiza početnog stanja", true, 0);
    cbAnalizaProizvodnje = okvirN(this, va, "cbAnalizaProizvodnje", "Analiza proizvodnje", true, 1);
    cbAnalizaNarudzbenica = okvirN(this, va, "cbAnalizaNarudzbenica", "Analiza narudžbenica", true, 2);
    cbAnalizaRealizacijeNarudzbenica =
        okvirN(this, va, "cbAnalizaRealizacijeNarudzbenica", "Analiza realizacije narudžbenica", true, 3);
    cbAnalizaOtpremnica = okvirN(this, va, "cbAnalizaOtpremnica", "Analiza otpremnica", true, 4);
    cbAnalizaPovratnica = okvirN(this, va, "cbAnalizaPovratnica", "Analiza povratnica", true, 0, 1);
    cbAnalizaDozvoljeniPovrat =
        okvirN(this, va, "cbAnalizaDozvoljeniPovrat", "Analiza dozvoljenog povrata", false, 1, 1);
    cbAnalizaIzdatnica = okvirN(this, va, "cbAnalizaIzdatnica", "Analiza izdatnica", true, 2, 1);
    cbAnalizaInternihZaduzenja =
        okvirN(this, va, "cbAnalizaInternihZaduzenja", "Analiza internih zaduženja", true, 3, 1);
    cbAnalizaStanja = okvirN(this, va, "cbAnalizaStanja", "Analiza stanja", true, 4, 1);

    QWidget* uvjeti = Stranica(QStringLiteral("Uvjeti"));
    pregled = DodajVrstuPregleda(*this, uvjeti);
    // The customer range is added to the panel and grid that DodajVrstuPregleda made, in rows 3 to
    // 5. Radio buttons with the same parent exclude one another by default in Qt, so the parent
    // given here decides which buttons the range button competes with.
    QWidget* pp = pregled->pnlPojedinacnoPoslovniPartner;
    rbPojedinacnoOdDoKupca = new QRadioButton(QStringLiteral("Od kupca - do kupca:"), pp);
    rbPojedinacnoOdDoKupca->setObjectName(QStringLiteral("rbPojedinacnoOdDoKupca"));
    leOdKupca = listaPartnera(pp, "leOdKupca");
    leDoKupca = listaPartnera(pp, "leDoKupca");
    pregled->pojedinacno->addWidget(rbPojedinacnoOdDoKupca, 3, 0, 1, 3);
    pregled->pojedinacno->addWidget(new QLabel(QStringLiteral("Od:"), pp), 4, 1);
    pregled->pojedinacno->addWidget(leOdKupca, 4, 2);
    pregled->pojedinacno->addWidget(new QLabel(QStringLiteral("Do:"), pp), 5, 1);
    pregled->pojedinacno->addWidget(leDoKupca, 5, 2);
    // The list buttons open the lists; a choice there acts as a change of the edit.
    const std::tuple<const char*, QComboBox*, int> gumbiListe[] = {{"lbOdKupca", leOdKupca, 4},
                                                                   {"lbDoKupca", leDoKupca, 5}};
    // The third member of each tuple is the grid row, so a button lands beside its own list.
    // Automatic default is switched off, otherwise Enter in the dialog could press one of these
    // small buttons.
    for (const auto& g : gumbiListe) {
        QComboBox* lista = std::get<1>(g);
        auto* lb = new QPushButton(QStringLiteral("..."), pp);
        lb->setObjectName(QLatin1String(std::get<0>(g)));
        lb->setFixedWidth(28);
        lb->setAutoDefault(false);
        pregled->pojedinacno->addWidget(lb, std::get<2>(g), 3);
        // The list is captured by value, as the loop variable is gone by the time of the click. It
        // is also the context object, so the connection ends together with the list.
        connect(lb, &QPushButton::clicked, lista, [lista] {
            lista->setFocus();
            lista->showPopup();
        });
    }
    // Handed to pregled, which decides when to call it. Index -1 means no choice; the list
    // handlers check the range button only for an index of 0 or more, so clearing does not select
    // the range again.
    pregled->ocistiKupca = [this] {
        leOdKupca->setCurrentIndex(-1);
        leDoKupca->setCurrentIndex(-1);
    };

    QGridLayout* an = Grupa(uvjeti, QStringLiteral("Analiza narudžbenica:"));
    cbAnalizaNarudzbenicaUPeriodu =
        okvirN(this, an, "cbAnalizaNarudzbenicaUPeriodu", "Analiza narudžbenica u periodu", false, 0);
    cbPrikaziSamoNarudzbeniceUPeriodu =
        okvirN(this, an, "cbPrikaziSamoNarudzbeniceUPeriodu", "Prikaži samo te proizvode", false, 0, 1);
    dtpOdDatumaNarudzbenice = new framework::TKWDateEdit(this);
    dtpDoDatumaNarudzbenice = new framework::TKWDateEdit(this);
    dtpOdDatumaNarudzbenice->setObjectName(QStringLiteral("dtpOdDatumaNarudzbenice"));
    dtpDoDatumaNarudzbenice->setObjectName(QStringLiteral("dtpDoDatumaNarudzbenice"));
    an->addWidget(new QLabel(QStringLiteral("Od datuma:"), this), 1, 0);
    an->addWidget(dtpOdDatumaNarudzbenice, 1, 1);
    an->addWidget(new QLabel(QStringLiteral("Do datuma:"), this), 2, 0);
    an->addWidget(dtpDoDatumaNarudzbenice, 2, 1);
    for (const char* slovo : {"D", "J"}) {
        auto* b = new QPushButton(QLatin1String(slovo), this);
        b->setObjectName(QStringLiteral("btnNarudzbenice") + QLatin1String(slovo));
        b->setFixedWidth(28);
        b->setAutoDefault(false);
        an->addWidget(b, 1, slovo[0] == 'D' ? 2 : 3);
        // D sets both dates to the current day and J to the day before. The current date is read
        // at the click and not here, so a dialog left open past midnight still sets the right day.
        const int pomak = slovo[0] == 'D' ? 0 : -1;
        connect(b, &QPushButton::clicked, this, [this, pomak] {
            dtpOdDatumaNarudzbenice->SetDate(QDate::currentDate().addDays(pomak));
            dtpDoDatumaNarudzbenice->SetDate(QDate::currentDate().addDays(pomak));
        });
    }
    cbZaKupca = okvirN(this, an, "cbZaKupca", "Za kupca:", false, 3);
    leZaKupca = listaPartnera(this, "leZaKupca");
    an->addWidget(leZaKupca, 3, 1, 1, 3);
    // Both buttons share a parent, so checking one unchecks the other. The first is checked from
    // the start, which means no limit by order document until the user sets one.
    rbSveNarudzbenice = new QRadioButton(QStringLiteral("Sve narudžbenice"), this);
    rbSveNarudzbenice->setObjectName(QStringLiteral("rbSveNarudzbenice"));
    rbSveNarudzbenice->setChecked(true);
    rbJednaNarudzbenica = new QRadioButton(QStringLiteral("Za dokument narudžbenice:"), this);
    rbJednaNarudzbenica->setObjectName(QStringLiteral("rbJednaNarudzbenica"));
    leDokumenti = new QComboBox(this);
    leDokumenti->setObjectName(QStringLiteral("leDokumenti"));
    an->addWidget(rbSveNarudzbenice, 4, 0);
    an->addWidget(rbJednaNarudzbenica, 5, 0);
    an->addWidget(leDokumenti, 5, 1, 1, 3);
    an->addWidget(new QLabel(QStringLiteral("Od broja:"), this), 6, 0);
    edtOdBroja = new QLineEdit(this);
    edtOdBroja->setObjectName(QStringLiteral("edtOdBroja"));
    an->addWidget(edtOdBroja, 6, 1);
    an->addWidget(new QLabel(QStringLiteral("Do broja:"), this), 7, 0);
    edtDoBroja = new QLineEdit(this);
    edtDoBroja->setObjectName(QStringLiteral("edtDoBroja"));
    an->addWidget(edtDoBroja, 7, 1);
    {
        // The customers of both lists and of the order-period customer; the production-order kinds.
        reports::GrupaFiltera g;
        // One GrupaFiltera serves for all the lists; only its le is changed before each filling.
        // The statements return ID, Oznaka and Naziv like the one for the PDV group, with NULL for
        // the unused Oznaka. Izvrsi later reads the ID from the default data of an entry and the
        // name under kNaziv.
        for (QComboBox* c : {leOdKupca, leDoKupca, leZaKupca}) {
            g.le = c;
            NapuniGrupu(
                g, QStringLiteral(
                       "SELECT ID, NULL AS Oznaka, Naziv1 AS Naziv FROM PoslovniPartneri ORDER BY Naziv1"));
        }
        g.le = leDokumenti;
        // No column of the class table is used, but the inner join leaves out document kinds that
        // have no matching class.
        NapuniGrupu(g,
                    QStringLiteral("SELECT d.ID, NULL AS Oznaka, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                                   "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE "
                                   "d.NarudzbeniceProizvodnje = 1 ORDER BY d.Naziv"));
    }

    QGridLayout* sim = Grupa(Stranica(QStringLiteral("Simulacija")), QStringLiteral("Sumulacija:"));
    // All three simulations start unchecked. Their rules in povezi switch off kinds of analysis,
    // so checking one changes the first page too.
    cbSimulacijaDozvoljenogManjkaKodPovrata = okvirN(this, sim, "cbSimulacijaDozvoljenogManjkaKodPovrata",
                                                     "Dopuštenog manjka kod povrata", false, 0);
    cbSimulacijaPrekomjernogPovrata =
        okvirN(this, sim, "cbSimulacijaPrekomjernogPovrata", "Prekomjernog povrata", false, 1);
    cbSimulacijaDozvoljenogManjkaKodPripreme = okvirN(this, sim, "cbSimulacijaDozvoljenogManjkaKodPripreme",
                                                      "Dopuštenog manjka kod pripreme", false, 2);

    QWidget* dodatno = Stranica(QStringLiteral("&Dodatno"));
    QGridLayout* ko = Grupa(dodatno, QStringLiteral("Kolone za prikaz:"));
    cbPrikaziIznosBezPDV = okvirN(this, ko, "cbPrikaziIznosBezPDV", "Iznos bez PDV-a", false, 0);
    cbPrikaziIznosPDV = okvirN(this, ko, "cbPrikaziIznosPDV", "Iznos PDV-a", false, 1);
    cbPrikaziIznosSPDV = okvirN(this, ko, "cbPrikaziIznosSPDV", "Iznos s PDV-om", false, 2);
    cbPrikaziKilograme = okvirN(this, ko, "cbPrikaziKilograme", "Kilogrami", false, 3);
    QGridLayout* de = Grupa(dodatno, QStringLiteral("Način prikaza decimala:"));
    // The starting texts are only suggestions. The upper limits are applied in Izvrsi: 2 for
    // amounts, 4 for quantities and 2 for percentages.
    edtBrojDecimalaIznosi = poljeN(this, de, "edtBrojDecimalaIznosi", "Iznosi:", "2", 0);
    edtBrojDecimalaKolicine = poljeN(this, de, "edtBrojDecimalaKolicine", "Količine:", "2", 1);
    edtBrojDecimalaPostotci = poljeN(this, de, "edtBrojDecimalaPostotci", "Postotci:", "0", 2);
    // Must stay the last step. The rules reach controls on all pages, so these have to exist, and
    // connecting earlier would let the starting states set each other off: checking
    // cbAnalizaStanja would uncheck cbAnalizaNarudzbenica.
    povezi();
}

void TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica::povezi() {
    // The customer range: the from-customer copies itself into the to-customer.
    connect(leOdKupca, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Skip is true while other code changes a list, and the change is then not treated as a
        // choice by the user.
        if (Skip)
            return;
        // Without the flag, the copy would also run the handler of leDoKupca. The index can be
        // copied because both lists were filled by the same statement. Choosing entry 5 here sets
        // both to 5; moving the upper list to 9 afterwards leaves this one at 5.
        Skip = true;
        leDoKupca->setCurrentIndex(i);
        Skip = false;
        if (i >= 0)
            rbPojedinacnoOdDoKupca->setChecked(true);
    });
    connect(leDoKupca, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Skip && i >= 0)
            rbPojedinacnoOdDoKupca->setChecked(true);
    });
    // Going back to all orders clears the kind and both numbers, so no old limit stays behind. The
    // index -1 does not pass the test in the list's handler, so rbJednaNarudzbenica is not checked
    // again.
    connect(rbSveNarudzbenice, &QRadioButton::clicked, this, [this] {
        leDokumenti->setCurrentIndex(-1);
        edtOdBroja->clear();
        edtDoBroja->clear();
    });
    // Reacts to a click only. When the user picks a kind in the list, its handler checks this
    // button by setChecked, which emits no clicked signal, so the picked kind is not replaced by
    // the first one. An empty list is left without a choice.
    connect(rbJednaNarudzbenica, &QRadioButton::clicked, this, [this] {
        if (leDokumenti->count() > 0)
            leDokumenti->setCurrentIndex(0);
    });
    connect(leDokumenti, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Skip && i >= 0)
            rbJednaNarudzbenica->setChecked(true);
    });
    // Checking the box only moves the focus to the list; a customer still has to be chosen there.
    // Unchecking drops the choice, so that no customer remains visible beside an unchecked box.
    connect(cbZaKupca, &QCheckBox::clicked, this, [this](bool da) {
        if (da) {
            leZaKupca->setFocus();
            return;
        }
        Skip = true;
        leZaKupca->setCurrentIndex(-1);
        Skip = false;
    });
    // Choosing a customer checks the box by itself, so the choice takes effect without a second
    // step.
    connect(leZaKupca, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!Skip && i >= 0)
            cbZaKupca->setChecked(true);
    });
    connect(cbAnalizaNarudzbenicaUPeriodu, &QCheckBox::clicked, this,
            [this] { cbPrikaziSamoNarudzbeniceUPeriodu->setChecked(true); });

    // The kinds and the simulations: what checking a box changes on the others (a box changed
    // here reacts in its turn; unchecking changes nothing else).
    const auto bezPovratnihSimulacija = [this] {
        // Clears the two simulations that concern returns; the one for preparation is left as it
        // is.
        cbSimulacijaDozvoljenogManjkaKodPovrata->setChecked(false);
        cbSimulacijaPrekomjernogPovrata->setChecked(false);
    };
    // Uses toggled, which is also emitted when code changes the box, so one rule can set off
    // another. The chain ends because setChecked with the present state emits nothing and
    // unchecking runs no rule. The function is captured by value, since the local lambdas passed
    // in are gone once povezi returns.
    const auto kadUkljucen = [this](QCheckBox* c, std::function<void()> f) {
        connect(c, &QCheckBox::toggled, this, [f](bool da) {
            if (da)
                f();
        });
    };
    // Uses clicked, so only the user's own action counts, and it counts for checking and
    // unchecking alike. The state of uvjet is read at the click, not when the connection is made.
    const auto klikDok = [this](QCheckBox* c, QCheckBox* uvjet, std::function<void()> f) {
        connect(c, &QCheckBox::clicked, this, [uvjet, f] {
            if (uvjet->isChecked())
                f();
        });
    };
    // Production and the simulations of returns exclude each other from both sides: checking
    // production clears them here, and the rule of each of the two clears production.
    kadUkljucen(cbAnalizaProizvodnje, bezPovratnihSimulacija);
    klikDok(cbAnalizaInternihZaduzenja, cbAnalizaProizvodnje, bezPovratnihSimulacija);
    klikDok(cbPrikaziIznosBezPDV, cbAnalizaProizvodnje, bezPovratnihSimulacija);
    kadUkljucen(cbAnalizaNarudzbenica, bezPovratnihSimulacija);
    klikDok(cbAnalizaRealizacijeNarudzbenica, cbAnalizaNarudzbenica, bezPovratnihSimulacija);
    klikDok(cbPrikaziIznosPDV, cbAnalizaNarudzbenica, bezPovratnihSimulacija);
    // Only the simulation of excess returns is cleared; the one for allowed shortage on return can
    // stay together with the analysis of allowed returns.
    kadUkljucen(cbAnalizaDozvoljeniPovrat, [this] { cbSimulacijaPrekomjernogPovrata->setChecked(false); });
    // Brings the boxes to the set that goes with the stock analysis: production, delivery notes,
    // returns, allowed returns and issue notes on, both order analyses and the return simulations
    // off. Opening stock and internal charges keep their state. Starting from the dialog's initial
    // boxes, this would check allowed returns and uncheck the two order boxes.
    const auto stanje = [this, bezPovratnihSimulacija] {
        bezPovratnihSimulacija();
        cbAnalizaNarudzbenica->setChecked(false);
        cbAnalizaRealizacijeNarudzbenica->setChecked(false);
        for (QCheckBox* c : {cbAnalizaProizvodnje, cbAnalizaOtpremnica, cbAnalizaPovratnica,
                             cbAnalizaDozvoljeniPovrat, cbAnalizaIzdatnica})
            c->setChecked(true);
    };
    // The same function serves twice: when stock is checked by any means, and when the user clicks
    // opening stock while stock is checked, which restores the whole set.
    kadUkljucen(cbAnalizaStanja, stanje);
    klikDok(cbAnalizaPocetnogStanja, cbAnalizaStanja, stanje);
    // Leaves cbSimulacijaPrekomjernogPovrata alone on purpose of the next rule, which checks this
    // box itself and would otherwise be undone by it.
    kadUkljucen(cbSimulacijaDozvoljenogManjkaKodPovrata, [this] {
        for (QCheckBox* c : {cbSimulacijaDozvoljenogManjkaKodPripreme, cbAnalizaProizvodnje,
                             cbAnalizaNarudzbenica, cbAnalizaRealizacijeNarudzbenica, cbAnalizaStanja})
            c->setChecked(false);
    });
    // Builds on the simulation of allowed shortage. Checking that box runs its rule at once,
    // inside setChecked, and clears production, orders and stock; the loop then also clears
    // allowed returns, which that rule does not touch.
    kadUkljucen(cbSimulacijaPrekomjernogPovrata, [this] {
        cbSimulacijaDozvoljenogManjkaKodPovrata->setChecked(true);
        for (QCheckBox* c :
             {cbSimulacijaDozvoljenogManjkaKodPripreme, cbAnalizaProizvodnje, cbAnalizaNarudzbenica,
              cbAnalizaRealizacijeNarudzbenica, cbAnalizaDozvoljeniPovrat, cbAnalizaStanja})
            c->setChecked(false);
    });
    // Production is checked first, and its own rule clears the two return simulations straight
    // away. The loop then clears the rest, so of the kinds of analysis only production can be
    // newly on, while opening stock and internal charges stay as the user left them.
    kadUkljucen(cbSimulacijaDozvoljenogManjkaKodPripreme, [this] {
        cbAnalizaProizvodnje->setChecked(true);
        for (QCheckBox* c :
             {cbSimulacijaDozvoljenogManjkaKodPovrata, cbSimulacijaPrekomjernogPovrata, cbAnalizaNarudzbenica,
              cbAnalizaRealizacijeNarudzbenica, cbAnalizaOtpremnica, cbAnalizaPovratnica,
              cbAnalizaDozvoljeniPovrat, cbAnalizaIzdatnica, cbAnalizaStanja})
            c->setChecked(false);
    });
}

// Gives the order period a valid length of one day, today, so that checking the period box without
// touching the dates passes the test in Izvrsi.
void TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica::PostaviZadano() {
    dtpOdDatumaNarudzbenice->SetDate(QDate::currentDate());
    dtpDoDatumaNarudzbenice->SetDate(QDate::currentDate());
}

// Checks first, then copies, then prints. The code after a call of Odbij counts on that call not
// returning, since it goes on to use the very value that was refused. Nothing is queried for the
// report until the last check has passed.
void TfrmFakturiranjeIspisAnalizaNarudzbiOtpremnicaPovratnica::Izvrsi() {
    ParametriAnalizeNarudzbi p;
    p.decIznosi = decimaleN(edtBrojDecimalaIznosi, 2);
    p.decKolicine = decimaleN(edtBrojDecimalaKolicine, 4);
    p.decPostotci = decimaleN(edtBrojDecimalaPostotci, 2);
    ProvjeriDatume(QStringLiteral("Neispravno upisan datum."));
    ProvjeriValutuRazdoblja();
    // Chosen but empty: a silent stop.
    if (grpPoslovnaJedinica->rbJedna->isChecked() && grpPoslovnaJedinica->le->currentIndex() < 0)
        Odbij({}, grpPoslovnaJedinica->le);
    if (pregled->rbUkupnoGrupaPP->isChecked() && pregled->grupaID().isEmpty())
        Odbij({}, pregled->leGrupaPP);
    // The range counts only while pregled is in its individual view; a button left checked from
    // before does not block the other views. Both ends must be chosen, and the focus goes to the
    // lower one in either case.
    if (rbPojedinacnoOdDoKupca->isChecked() && pregled->pojedinacni() &&
        (leOdKupca->currentIndex() < 0 || leDoKupca->currentIndex() < 0))
        Odbij({}, leOdKupca);
    if (klasifikatori->raspon() &&
        (klasifikatori->odOznake().isEmpty() || klasifikatori->doOznake().isEmpty()))
        Odbij({}, klasifikatori->leOdKlasifikatora);
    ProvjeriGrupu(*grpPDV);

    p.RadnaOrganizacijaID = RadnaOrganizacijaID();
    p.od = OdDatuma();
    p.do_ = DoDatuma();
    p.PoslovnaJedinicaID = Izabrani(*grpPoslovnaJedinica);
    p.PoslovnaJedinica = NazivIzabranog(*grpPoslovnaJedinica);
    // Without a range the four fields stay empty.
    if (klasifikatori->raspon()) {
        p.odKlasifikatora = klasifikatori->odOznake();
        p.doKlasifikatora = klasifikatori->doOznake();
        p.odNazivaKlasifikatora = klasifikatori->odNaziva();
        p.doNazivaKlasifikatora = klasifikatori->doNaziva();
    }
    p.PDVID = Izabrani(*grpPDV);
    p.pojedinacni = pregled->pojedinacni();
    p.partneri = pregled->partneri();
    if (p.partneri == PartneriAnalize::Grupa) {
        p.GrupaID = pregled->grupaID();
        p.Grupa = pregled->grupa();
    }
    // Has to follow the reading of pregled->partneri(), because it replaces that value: the range
    // button was added by this dialog. The bounds are passed as customer names, not as IDs.
    if (p.pojedinacni && rbPojedinacnoOdDoKupca->isChecked()) {
        p.partneri = PartneriAnalize::OdDo;
        p.odKupca = leOdKupca->currentData(kNaziv).toString();
        p.doKupca = leDoKupca->currentData(kNaziv).toString();
    }
    p.pocetnoStanje = cbAnalizaPocetnogStanja->isChecked();
    p.proizvodnja = cbAnalizaProizvodnje->isChecked();
    p.narudzbenice = cbAnalizaNarudzbenica->isChecked();
    p.realizacija = cbAnalizaRealizacijeNarudzbenica->isChecked();
    p.otpremnice = cbAnalizaOtpremnica->isChecked();
    p.povratnice = cbAnalizaPovratnica->isChecked();
    p.dozvoljeniPovrat = cbAnalizaDozvoljeniPovrat->isChecked();
    p.izdatnice = cbAnalizaIzdatnica->isChecked();
    p.internaZaduzenja = cbAnalizaInternihZaduzenja->isChecked();
    p.stanje = cbAnalizaStanja->isChecked();
    p.uPeriodu = cbAnalizaNarudzbenicaUPeriodu->isChecked();
    p.samoTeProizvode = cbPrikaziSamoNarudzbeniceUPeriodu->isChecked();
    // ImaVrstuAnalize judges the parameters and not the check boxes, so the flags above must be
    // filled in first.
    if (!ImaVrstuAnalize(p))
        Odbij(QStringLiteral("Niste izabrali niti jednu vrstu analize."), cbAnalizaPocetnogStanja);
    // The order dates are tested only when the period is asked for, so a bad date in an unused
    // field does not stop the run. Validity and presence are tested separately, and an empty date
    // is refused too.
    if (p.uPeriodu) {
        if (!dtpOdDatumaNarudzbenice->DateValid() || dtpOdDatumaNarudzbenice->Date().isNull() ||
            !dtpDoDatumaNarudzbenice->DateValid() || dtpDoDatumaNarudzbenice->Date().isNull())
            Odbij(QStringLiteral("Neispravno upisan datum."), dtpOdDatumaNarudzbenice);
        p.odNarudzbe = dtpOdDatumaNarudzbenice->Date().toDate();
        p.doNarudzbe = dtpDoDatumaNarudzbenice->Date().toDate();
    }
    // A checked box with no customer chosen is no error here: the fields stay empty and the run
    // goes on. The order document below is treated in the same way.
    if (cbZaKupca->isChecked() && leZaKupca->currentIndex() >= 0) {
        p.ZaKupcaID = leZaKupca->currentData().toString();
        p.ZaKupca = leZaKupca->currentData(kNaziv).toString();
    }
    if (rbJednaNarudzbenica->isChecked() && leDokumenti->currentIndex() >= 0)
        p.NarudzbaDokumentID = leDokumenti->currentData().toString();
    const QString od = edtOdBroja->text().trimmed(), do_ = edtDoBroja->text().trimmed();
    // The range applies only when both ends are filled in; "100" with an empty upper end leaves
    // brojevi false. "100" and "250" give 100, 250 and true. With "100" and "x" the message puts
    // the focus on the upper edit; if both are wrong, it goes to the lower one.
    if (!od.isEmpty() && !do_.isEmpty()) {
        bool ok1 = false, ok2 = false;
        p.odBroja = od.toLongLong(&ok1);
        p.doBroja = do_.toLongLong(&ok2);
        if (!ok1 || !ok2)
            Odbij(QStringLiteral("Broj narudžbenice mora biti cijeli broj."), ok1 ? edtDoBroja : edtOdBroja);
        p.brojevi = true;
    }
    p.simPovrat = cbSimulacijaDozvoljenogManjkaKodPovrata->isChecked();
    p.simPrekomjerni = cbSimulacijaPrekomjernogPovrata->isChecked();
    p.simPriprema = cbSimulacijaDozvoljenogManjkaKodPripreme->isChecked();
    p.iznosBezPDV = cbPrikaziIznosBezPDV->isChecked();
    p.iznosPDV = cbPrikaziIznosPDV->isChecked();
    p.iznosSPDV = cbPrikaziIznosSPDV->isChecked();
    p.kilogrami = cbPrikaziKilograme->isChecked();
    // Stored before the query text is shown and the report printed, so the last parameters are
    // kept even if one of these steps throws.
    zadnji = p;
    PrikaziSql(UpitAnalizeNarudzbi(p));
    IspisiAnalizuNarudzbi(veza(), this, p);
}

} // namespace sales::analize
