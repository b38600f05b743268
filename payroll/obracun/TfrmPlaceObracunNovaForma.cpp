/*
 * Builds and runs the payroll calculation window with its four pages: the runs, the review of a
 * run's payrolls, the entry of one payroll's lines and the template. The current row of the runs
 * grid names the run and that of the review names the payroll; the methods read both through
 * AktivniObracunID and AktivnoZaglavljeID, so a row must be selected before a method that works on
 * it is called. mod_ is empty unless a run is being inserted or edited. Commands check the right
 * and the lock, let obracuni_, calc_ or predlozak_ write, and then load the grids again.
 */
#include "payroll/obracun/TfrmPlaceObracunNovaForma.h"

#include "payroll/obracun/Mreze.h"
#include "payroll/obracun/PanelObracuna.h"
#include "payroll/obracun/TPlaceObracunIzborDjelatnika.h"
#include "payroll/obracun/TPlaceObracunPredlozak.h"
#include "payroll/obracun/TfrmPlaceFiltriraj.h"
#include "payroll/obracun/TfrmPlaceObracunPregledIzmjena.h"
#include "payroll/obracun/UredjivacPredloska.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmProgress.h"
#include "platform/ado/TADOConnection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <tuple>

namespace payroll::obracun {

// The pages get their indexes from the order of the addTab calls, and the page handler below and
// the derived form rely on 0 to 3. Signals are connected only after the pages and lists are
// filled, so building the window does not set off the handlers.
TfrmPlaceObracunNovaForma::TfrmPlaceObracunNovaForma(QWidget* owner, const QString& modul,
                                                     const QString& radnaOrganizacijaID)
    : QWidget(owner), ro_(radnaOrganizacijaID), calc_(Veza()), obracuni_(Veza(), radnaOrganizacijaID),
      predlozak_(Veza(), radnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPlaceObracunNovaForma"));
    setWindowTitle(modul + QStringLiteral(" - ") + QStringLiteral("Obračun - Nova forma "));
    // The runs, lookups and employees are fetched under the circular progress window.
    auto napredak = std::make_unique<framework::TfrmProgressKruzni>(this);
    napredak->labPoruka->setText(QStringLiteral("Dohvat podataka u tijeku..."));
    napredak->setWindowTitle(QStringLiteral("Obračun plaće"));
    napredak->Indikator->setPosition(1);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Closes the progress window and restores the cursor on every way out of the constructor. It
    // is declared after napredak and so runs before that pointer goes out of scope.
    const auto kraj = qScopeGuard([&napredak] {
        napredak.reset();
        QGuiApplication::restoreOverrideCursor();
    });

    auto* glavni = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    glavni->addWidget(pcMain);

    auto* tsObracuni = new QWidget(pcMain);
    auto* lo = new QVBoxLayout(tsObracuni);
    auto* naredbe = new QHBoxLayout;
    btnNovi = Gumb(tsObracuni, naredbe, QStringLiteral("&Novi"), "btnNovi");
    btnIspravi = Gumb(tsObracuni, naredbe, QStringLiteral("&Ispravi"), "btnIspravi");
    btnObrisi = Gumb(tsObracuni, naredbe, QStringLiteral("O&briši"), "btnObrisi");
    btnDodajDjelatnike = Gumb(tsObracuni, naredbe, QStringLiteral("Dodaj &djelatnike"), "btnDodajDjelatnike");
    btnIzracunaj = Gumb(tsObracuni, naredbe, QStringLiteral("&Izračunaj"), "btnIzracunaj");
    btnZakljucaj = Gumb(tsObracuni, naredbe, QStringLiteral("Zaključaj"), "btnZakljucaj");
    btnOtkljucaj = Gumb(tsObracuni, naredbe, QStringLiteral("Otključaj"), "btnOtkljucaj");
    btnPregled = Gumb(tsObracuni, naredbe, QStringLiteral("&Pregled"), "btnPregled");
    btnFiltriraj = Gumb(tsObracuni, naredbe, QStringLiteral("&Filtriraj"), "btnFiltriraj");
    // "&Traži" has no action in this form (the find dialog is the older form's).
    btnObracuniTrazi = Gumb(tsObracuni, naredbe, QStringLiteral("&Traži"), "btnObracuniTrazi");
    cPredlozak = new QCheckBox(QStringLiteral("Koristi predložak"), tsObracuni);
    cPredlozak->setObjectName(QStringLiteral("cPredlozak"));
    cPredlozak->setChecked(obracuni_.KoristiPredlozak());
    naredbe->addWidget(cPredlozak);
    naredbe->addStretch();
    lo->addLayout(naredbe);
    grdObracuni = Mreza(tsObracuni, "grdObracuni");
    lo->addWidget(grdObracuni);
    pnlObracuniUnos = new PanelObracuna(tsObracuni, obracuni_);
    lo->addWidget(pnlObracuniUnos);
    auto* potvrda = new QHBoxLayout;
    btnSpremi = Gumb(tsObracuni, potvrda, QStringLiteral("&Spremi"), "btnSpremi");
    btnOdustani = Gumb(tsObracuni, potvrda, QStringLiteral("O&dustani"), "btnOdustani");
    potvrda->addStretch();
    lo->addLayout(potvrda);
    pcMain->addTab(tsObracuni, QStringLiteral("&Obračuni"));

    auto* tsPregled = new QWidget(pcMain);
    auto* lp = new QVBoxLayout(tsPregled);
    auto* pregled = new QHBoxLayout;
    btnObrisiDjelatnika =
        Gumb(tsPregled, pregled, QStringLiteral("Obriši djelatnika"), "btnObrisiDjelatnika");
    pregled->addWidget(new QLabel(QStringLiteral("Broj stavki:"), tsPregled));
    lblBrojStavki = new QLabel(tsPregled);
    lblBrojStavki->setObjectName(QStringLiteral("lblBrojStavki"));
    pregled->addWidget(lblBrojStavki);
    pregled->addStretch();
    lp->addLayout(pregled);
    grdPregled = Mreza(tsPregled, "grdPregled");
    lp->addWidget(grdPregled);
    labSume = new QLabel(tsPregled);
    labSume->setObjectName(QStringLiteral("labSume"));
    lp->addWidget(labSume);
    labOpceStope = new QLabel(tsPregled);
    labOpceStope->setObjectName(QStringLiteral("labOpceStope"));
    labOpceStope->setStyleSheet(QStringLiteral("color: #a00000"));
    labOpceStope->setVisible(false);
    lp->addWidget(labOpceStope);
    pcMain->addTab(tsPregled, QStringLiteral("&Pregled"));

    auto* tsUnos = new QWidget(pcMain);
    auto* lu = new QVBoxLayout(tsUnos);
    auto* unos = new QHBoxLayout;
    unos->addWidget(new QLabel(QStringLiteral("Vrsta zarade:"), tsUnos));
    cmbVrstaZarade = new QComboBox(tsUnos);
    cmbVrstaZarade->setObjectName(QStringLiteral("cmbVrstaZarade"));
    unos->addWidget(cmbVrstaZarade);
    // Makes a list with the label as text and the key as data. Index 0 is a blank entry with an
    // empty key, on which VrstaZaradeChange falls back when a wage kind has no matching mark.
    const auto kombo = [&](const QString& naslov, const char* ime,
                           const QList<QPair<QString, QString>>& oznake) {
        unos->addWidget(new QLabel(naslov, tsUnos));
        auto* c = new QComboBox(tsUnos);
        c->setObjectName(QString::fromLatin1(ime));
        c->addItem(QString(), QString());
        for (const auto& [id, oznaka] : oznake)
            c->addItem(oznaka, id);
        unos->addWidget(c);
        return c;
    };
    cmbOznakaMjesecaUOsiguranju =
        kombo(QStringLiteral("Mj"), "cmbOznakaMjesecaUOsiguranju", obracuni_.OznakeMjesecaUOsiguranju());
    cmbNacinIsplate = kombo(QStringLiteral("NI"), "cmbNacinIsplate", obracuni_.NaciniIsplate());
    // With this mask an untouched field still returns its two dots, not an empty text. The readers
    // therefore parse dd.MM.yyyy and test whether the date is valid instead of testing for empty.
    const auto datum = [&](const QString& naslov, const char* ime) {
        unos->addWidget(new QLabel(naslov, tsUnos));
        auto* e = new QLineEdit(tsUnos);
        e->setObjectName(QString::fromLatin1(ime));
        e->setInputMask(QStringLiteral("99.99.9999"));
        unos->addWidget(e);
        return e;
    };
    edtOdDatuma = datum(QStringLiteral("Od datuma"), "edtOdDatuma");
    edtDoDatuma = datum(QStringLiteral("Do datuma"), "edtDoDatuma");
    unos->addWidget(new QLabel(QStringLiteral("Iznos:"), tsUnos));
    edtIznos = new QLineEdit(tsUnos);
    edtIznos->setObjectName(QStringLiteral("edtIznos"));
    unos->addWidget(edtIznos);
    btnDodajStavku = Gumb(tsUnos, unos, QStringLiteral("Dodaj &stavku"), "btnDodajStavku");
    btnObrisiStavku = Gumb(tsUnos, unos, QStringLiteral("O&briši stavku"), "btnObrisiStavku");
    btnVisePoslodavacaUnos = Gumb(tsUnos, unos, QStringLiteral("Više poslodavaca"), "btnVisePoslodavacaUnos");
    btnUnosIzracunObustava =
        Gumb(tsUnos, unos, QStringLiteral("Izračun obustava i kredita"), "btnUnosIzracunObustava");
    btnUnosPrethodni = Gumb(tsUnos, unos, QStringLiteral("&Prethodni"), "btnUnosPrethodni");
    btnUnosIduci = Gumb(tsUnos, unos, QStringLiteral("Idu&ći"), "btnUnosIduci");
    btnUnosOdustani = Gumb(tsUnos, unos, QStringLiteral("Odustani"), "btnUnosOdustani");
    lu->addLayout(unos);
    grdUnos = Mreza(tsUnos, "grdUnos");
    lu->addWidget(grdUnos);
    auto* ukupno = new QHBoxLayout;
    ukupno->addWidget(new QLabel(QStringLiteral("Ukupno:"), tsUnos));
    const auto suma = [&](const QString& naslov, const char* ime) {
        ukupno->addWidget(new QLabel(naslov, tsUnos));
        auto* l = new QLabel(QStringLiteral("0,00"), tsUnos);
        l->setObjectName(QString::fromLatin1(ime));
        ukupno->addWidget(l);
        return l;
    };
    labSumaSati = suma(QStringLiteral("Sati:"), "labSumaSati");
    labSumaNeto = suma(QStringLiteral("Neto:"), "labSumaNeto");
    labSumaBrutoOsnovica = suma(QStringLiteral("Bruto osnovica:"), "labSumaBrutoOsnovica");
    labSumaBruto = suma(QStringLiteral("Bruto:"), "labSumaBruto");
    ukupno->addStretch();
    lu->addLayout(ukupno);
    auto* oznakePlace = new QHBoxLayout;
    const auto oznaka = [&](const QString& tekst, const char* ime) {
        auto* l = new QLabel(tekst, tsUnos);
        l->setObjectName(QString::fromLatin1(ime));
        oznakePlace->addWidget(l);
        return l;
    };
    labStaz = oznaka(QString(), "labStaz");
    oznaka(QStringLiteral("Neoporezivi dio:"), "lbNeoporeziviDio");
    labNeoporeziviDio = oznaka(QStringLiteral("0,00"), "labNeoporeziviDio");
    labSamostalniPoduzetnik =
        oznaka(QStringLiteral("samostalni poduzetnik / obrtnik"), "labSamostalniPoduzetnik");
    lbZasticeniRacun = oznaka(QStringLiteral("Zaštićeni račun:"), "lbZasticeniRacun");
    lbBrojZasticenogRacuna = oznaka(QString(), "lbBrojZasticenogRacuna");
    labIznosNetoIsplateNaZasticeniRacun = oznaka(QString(), "labIznosNetoIsplateNaZasticeniRacun");
    lbBrutoViseIsplata = oznaka(QStringLiteral("Bruto VIŠE isplata:"), "lbBrutoViseIsplata");
    labIznosBrutoPlaceSvihPoslodavaca = oznaka(QString(), "labIznosBrutoPlaceSvihPoslodavaca");
    lbPostotakOsnoviceMIO1 = oznaka(QStringLiteral("% osnovice MIO1:"), "lbPostotakOsnoviceMIO1");
    labPostotakPrimjeneOsnoviceMIO1 = oznaka(QString(), "labPostotakPrimjeneOsnoviceMIO1");
    oznakePlace->addStretch();
    lu->addLayout(oznakePlace);
    auto* panel = new QHBoxLayout;
    const auto okvir = [&](const QString& naslov, const char* ime) {
        auto* v = new QVBoxLayout;
        v->addWidget(new QLabel(naslov, tsUnos));
        auto* g = Mreza(tsUnos, ime);
        g->setMaximumHeight(130);
        v->addWidget(g);
        panel->addLayout(v);
        return g;
    };
    sbDoprinosiIz = okvir(QStringLiteral("Doprinosi iz plaće:"), "sbDoprinosiIz");
    sbDoprinosiNa = okvir(QStringLiteral("Doprinosi na plaću:"), "sbDoprinosiNa");
    sbKrediti = okvir(QStringLiteral("Krediti i obustave:"), "sbKrediti");
    auto* banka = new QVBoxLayout;
    banka->addWidget(new QLabel(QStringLiteral("Za banku:"), tsUnos));
    lblZaBanku = new QLabel(QStringLiteral("0,00"), tsUnos);
    lblZaBanku->setObjectName(QStringLiteral("lblZaBanku"));
    banka->addWidget(lblZaBanku);
    banka->addStretch();
    panel->addLayout(banka);
    lu->addLayout(panel);
    pcMain->addTab(tsUnos, QStringLiteral("Unos"));

    uredjivacPredloska_ = new UredjivacPredloska(pcMain, ro_);
    auto* tsPredlozak = uredjivacPredloska_;
    // These members only point at widgets of the template editor, so that this form and the
    // derived one can reach them directly; the editor creates them.
    cmbPredlozakVrstaZarade = uredjivacPredloska_->cmbPredlozakVrstaZarade;
    edtPredlozakSati = uredjivacPredloska_->edtPredlozakSati;
    edtPredlozakDani = uredjivacPredloska_->edtPredlozakDani;
    edtPredlozakNaRuke = uredjivacPredloska_->edtPredlozakNaRuke;
    edtPredlozakNeto = uredjivacPredloska_->edtPredlozakNeto;
    edtPredlozakBruto = uredjivacPredloska_->edtPredlozakBruto;
    btnPredlozakDodaj = uredjivacPredloska_->btnPredlozakDodaj;
    btnPredlozakObrisi = uredjivacPredloska_->btnPredlozakObrisi;
    grdPredlozak = uredjivacPredloska_->grdPredlozak;
    labPredlozakUkupno = uredjivacPredloska_->labPredlozakUkupno;
    pcMain->addTab(tsPredlozak, QStringLiteral("Predložak"));

    // Filled before the list's change signal is connected: the first item added already changes
    // the current index, and the handler could then ask the user about dates while the window is
    // being built.
    for (const auto& [id, naziv] : obracuni_.VrsteZarada())
        cmbVrstaZarade->addItem(naziv, id);

    connect(btnNovi, &QPushButton::clicked, this, [this] { qObracuniAfterInsert(); });
    connect(btnIspravi, &QPushButton::clicked, this, [this] { qObracuniAfterEdit(); });
    connect(btnObrisi, &QPushButton::clicked, this, [this] { qObracuniBeforeDelete(); });
    connect(btnSpremi, &QPushButton::clicked, this, [this] { dbnObracuniPCClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { qObracuniAfterCancel(); });
    connect(pnlObracuniUnos->dbeMjesecnaSatnica, &QLineEdit::editingFinished, this,
            [this] { dbeMjesecnaSatnicaExit(); });
    connect(btnDodajDjelatnike, &QPushButton::clicked, this, [this] { btnDodajDjelatnikeClick(); });
    connect(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    connect(btnPregled, &QPushButton::clicked, this, [this] { pcMain->setCurrentIndex(1); });
    connect(btnObrisiDjelatnika, &QPushButton::clicked, this, [this] { btnObrisiDjelatnikaClick(); });
    connect(btnIzracunaj, &QPushButton::clicked, this, [this] { PreracunPlaceZaSveDjelatnike(); });
    connect(btnZakljucaj, &QPushButton::clicked, this, [this] { btnZakljucajClick(); });
    connect(btnOtkljucaj, &QPushButton::clicked, this, [this] { btnOtkljucajClick(); });
    connect(btnDodajStavku, &QPushButton::clicked, this, [this] { btnDodajStavkuClick(); });
    connect(btnObrisiStavku, &QPushButton::clicked, this, [this] { btnObrisiStavkuClick(); });
    // Opens the grid for typing in general; which cells really accept it is set cell by cell in
    // Unos.
    grdUnos->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    connect(grdUnos, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* it) { qUnosPoljeChange(it->row(), it->column(), it->text()); });
    connect(edtDoDatuma, &QLineEdit::editingFinished, this, [this] { DoDatumaExit(); });
    // The call is virtual, so in the older form this button and "Odustani" run its overrides.
    connect(btnUnosIduci, &QPushButton::clicked, this, [this] { btnUnosIduciClick(); });
    connect(btnUnosOdustani, &QPushButton::clicked, this, [this] { btnUnosOdustaniClick(); });
    connect(btnUnosPrethodni, &QPushButton::clicked, this, [this] { btnUnosPrethodniClick(); });
    connect(btnUnosIzracunObustava, &QPushButton::clicked, this, [this] { btnUnosIzracunObustavaClick(); });
    connect(btnVisePoslodavacaUnos, &QPushButton::clicked, this, [this] { btnVisePoslodavacaUnosClick(); });
    connect(cmbVrstaZarade, &QComboBox::currentIndexChanged, this, [this] { VrstaZaradeChange(true); });
    // The signal tells only the new page, so the one being left is remembered in
    // prethodnaStranica_. Going from entry to review first drops the empty payrolls in tsUnosExit
    // and then lists what is left.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int i) {
        if (prethodnaStranica_ == 2 && i != 2)
            tsUnosExit();
        prethodnaStranica_ = i;
        if (i == 1)
            DjelatniciPrikaz();
        else if (i == 2)
            Unos();
        else if (i == 3)
            Predlozak();
    });
    napredak->Indikator->setPosition(2);
    // Puts the window into its resting state, with no run in editing, before the first list is
    // loaded.
    PanelSkriven();
    OtvoriObracune();
}

// Ends inserting or editing of a run, whether it was saved, given up or never started. The widgets
// switched on here are the same ones that qObracuniAfterInsert and qObracuniAfterEdit switch off,
// so a new command has to be added in all three.
void TfrmPlaceObracunNovaForma::PanelSkriven() {
    // Cleared before the panel is hidden: a field that loses the focus ends its editing, and
    // dbeMjesecnaSatnicaExit must then find no run in editing.
    mod_.clear();
    pnlObracuniUnos->hide();
    btnSpremi->hide();
    btnOdustani->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{grdObracuni, btnNovi, btnIspravi, btnObrisi, btnZakljucaj,
                                         btnOtkljucaj, btnFiltriraj, btnPregled, btnObracuniTrazi})
        w->setEnabled(true);
    grdObracuni->setFocus();
}

// Needs only the right to add, since a new run has no lock to look at. While a run is already
// being entered or edited the command does nothing, which also covers the plus key.
void TfrmPlaceObracunNovaForma::qObracuniAfterInsert() {
    if (!mod_.isEmpty() || !framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                                        QStringLiteral("Dodavanje"), true))
        return;
    mod_ = QStringLiteral("Insert");
    pnlObracuniUnos->Prikazi(obracuni_.Novi(QDate::currentDate()), true);
    btnSpremi->show();
    btnOdustani->show();
    // The grid is off together with the commands so that the current run cannot change while the
    // panel is open.
    for (QWidget* w :
         std::initializer_list<QWidget*>{grdObracuni, btnNovi, btnIspravi, btnObrisi, btnZakljucaj,
                                         btnOtkljucaj, btnFiltriraj, btnPregled, btnObracuniTrazi})
        w->setEnabled(false);
}

// Unlike inserting, this needs a current run that is not locked, which the check below covers
// together with the right.
void TfrmPlaceObracunNovaForma::qObracuniAfterEdit() {
    if (!mod_.isEmpty() || !ProvjeraObracunZakljucen("Izmjena"))
        return;
    mod_ = QStringLiteral("Edit");
    pnlObracuniUnos->Prikazi(obracuni_.Ucitaj(AktivniObracunID()), false);
    btnSpremi->show();
    btnOdustani->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{grdObracuni, btnNovi, btnIspravi, btnObrisi, btnZakljucaj,
                                         btnOtkljucaj, btnFiltriraj, btnPregled, btnObracuniTrazi})
        w->setEnabled(false);
}

// Saves the run on the panel and returns true only when it was written. On false the panel stays
// open with what was typed and mod_ is unchanged. On true mod_ is still set, and the callers clear
// it.
bool TfrmPlaceObracunNovaForma::qObracuniBeforePost() {
    // Nothing is being edited, so there is nothing to save; a second call for a run already saved
    // ends here.
    if (mod_.isEmpty())
        return false;
    ParametriObracuna o = pnlObracuniUnos->Procitaj();
    const NalazObracuna n = obracuni_.Provjeri(o);
    // A finding can be a mere warning: the message is shown in any case, and only Zaustavlja
    // decides whether the save stops.
    if (const QString poruka = n.Poruka(); !poruka.isEmpty())
        framework::ShowMessage(poruka);
    if (n.Zaustavlja()) {
        pnlObracuniUnos->Fokusiraj(n.Polje());
        return false;
    }
    QString nova;
    // An empty question means the mark can stay. Otherwise nova holds the proposed mark, taken
    // over only on yes; a no gives up the save, not just the new mark.
    const QString pitanje = obracuni_.PitanjeOznakeJOPPD(o, nova);
    if (!pitanje.isEmpty()) {
        if (!framework::AskedYes(pitanje))
            return false;
        o.oznakaObrascaJOPPD = nova;
    }
    // The returned value counts as true when the save was refused, and then carries the reason.
    if (const framework::Odbijanje odbijeno = obracuni_.Spremi(o)) {
        framework::ShowMessage(odbijeno.poruka);
        return false;
    }
    const bool izmjena = mod_ == QLatin1String("Edit");
    // PanelSkriven empties mod_, so it is kept and put back. Until the caller clears it, the
    // insert, edit and delete commands go on refusing.
    const QString mod = mod_;
    PanelSkriven();
    mod_ = mod;
    OtvoriObracune();
    // Selects the saved run by its key, because the recalculation and the choice of employees that
    // may follow take the run from the current row.
    for (int r = 0; r < grdObracuni->rowCount(); ++r)
        if (grdObracuni->item(r, 0)->text() == o.id)
            grdObracuni->setCurrentCell(r, 1);
    // Offered only after an edit of a run that already has employees, whose payrolls were
    // calculated with the earlier parameters.
    if (izmjena && obracuni_.PreracunZaSveDjelatnike(o.id) && obracuni_.ImaDjelatnika(o.id) &&
        framework::AskedYes(PitanjePreracuna()))
        PreracunPlaceZaSveDjelatnike();
    return true;
}

void TfrmPlaceObracunNovaForma::dbnObracuniPCClick() {
    // Read now, because mod_ is cleared before the branch that depends on it.
    const QString mod = mod_;
    const bool spremljen = qObracuniBeforePost();
    if (!spremljen)
        return;
    mod_.clear();
    // A new run goes on to the choice of its employees, an edited one shows them.
    if (mod == QLatin1String("Insert"))
        btnDodajDjelatnikeClick();
    else
        pcMain->setCurrentIndex(1);
}

// The panel's values are written only by the save, so giving up just closes it and needs no
// reload.
void TfrmPlaceObracunNovaForma::qObracuniAfterCancel() {
    PanelSkriven();
}

// Asks when the user leaves this field whether the parameters are complete, and saves on yes. The
// field can also lose the focus because the panel closes, so nothing is asked without a run in
// editing, a visible panel and an enabled field.
void TfrmPlaceObracunNovaForma::dbeMjesecnaSatnicaExit() {
    if (mod_.isEmpty() || !pnlObracuniUnos->isVisible() || !pnlObracuniUnos->dbeMjesecnaSatnica->isEnabled())
        return;
    if (framework::AskedYes(QStringLiteral("Da li ste završili unos parametara obračuna?"))) {
        if (qObracuniBeforePost())
            mod_.clear();
    } else {
        // The user is not done yet and is sent back to the year field.
        pnlObracuniUnos->dbeGodinaObracuna->setFocus();
    }
}

// A run with employees takes two confirmations, an empty one takes one.
void TfrmPlaceObracunNovaForma::qObracuniBeforeDelete() {
    const QString id = AktivniObracunID();
    if (!mod_.isEmpty() || id.isEmpty() || !ProvjeraObracunZakljucen("Brisanje"))
        return;
    if (!framework::AskedYes(QStringLiteral("Želite obrisati zapis?")))
        return;
    if (obracuni_.ImaDjelatnika(id) &&
        !framework::AskedYes(QStringLiteral(
            "Ovaj obračun već sadrži podatke o djelatnicima.\r\nŽelite obrisati ovaj obračun?")))
        return;
    if (const framework::Odbijanje odbijeno = obracuni_.Obrisi(id))
        framework::ShowMessage(odbijeno.poruka);
    // The lists are loaded again after a refusal as well. The review is reloaded too, since it may
    // still show the payrolls of the run just deleted.
    PanelSkriven();
    OtvoriObracune();
    DjelatniciPrikaz();
}

// Keys of the runs page: F12 saves while a run is being entered or edited; plus, asterisk, minus
// and F5 insert, edit, delete and reload only when none is. A key used here is not passed on to
// QWidget.
void TfrmPlaceObracunNovaForma::keyReleaseEvent(QKeyEvent* e) {
    if (pcMain->currentIndex() == 0) {
        // Tells the numeric pad's asterisk from the main keyboard's; plus and minus are taken from
        // both.
        const bool brojcana = e->modifiers() & Qt::KeypadModifier;
        if (e->key() == Qt::Key_F12 && !mod_.isEmpty()) {
            // Unlike "&Spremi", F12 stays on the runs page and does not go on to the employees.
            if (qObracuniBeforePost())
                mod_.clear();
            return;
        }
        if (mod_.isEmpty()) {
            if (e->key() == Qt::Key_Plus)
                return qObracuniAfterInsert();
            if (e->key() == Qt::Key_Asterisk && brojcana)
                return qObracuniAfterEdit();
            if (e->key() == Qt::Key_Minus)
                return qObracuniBeforeDelete();
            if (e->key() == Qt::Key_F5)
                return OtvoriObracune();
        }
    }
    if (pcMain->currentIndex() == 2 && e->key() == Qt::Key_F8)
        return grdUnosKeyUp(e->key());
    QWidget::keyReleaseEvent(e);
}

// F8 in the entry grid opens the list behind the current cell. Cells without a combo box are
// ignored, so on a typed column the key does nothing.
void TfrmPlaceObracunNovaForma::grdUnosKeyUp(int key) {
    const int r = grdUnos->currentRow();
    const int c = grdUnos->currentColumn();
    auto* k = r >= 0 ? qobject_cast<QComboBox*>(grdUnos->cellWidget(r, c)) : nullptr;
    if (key != Qt::Key_F8 || !k)
        return;
    // The list the column is chosen from: the wage kinds by name, the JOPPD marks by code.
    const bool vrsta = c == 2;
    // Unos puts combo boxes only in columns 2, 8 and 9, so c is one of these here and the last
    // branch of each choice stands for 9.
    if (!IzaberiSPopisa(this, k,
                        vrsta    ? QStringLiteral("Vrste zarada")
                        : c == 8 ? QStringLiteral("Oznake mjeseca u osiguranju")
                                 : QStringLiteral("Načini isplate"),
                        vrsta    ? obracuni_.UpitVrstaZarada()
                        : c == 8 ? obracuni_.UpitOznakaMjesecaUOsiguranju()
                                 : obracuni_.UpitNacinaIsplate()))
        return;
    // After a choice the cursor moves one column to the right, unless this was the last one.
    if (c + 1 < grdUnos->columnCount())
        grdUnos->setCurrentCell(r, c + 1);
}

// The key in the current row of the runs grid. Callers take an empty one to mean that no run is
// selected.
QString TfrmPlaceObracunNovaForma::AktivniObracunID() const {
    return Kljuc(grdObracuni);
}

QString TfrmPlaceObracunNovaForma::AktivnoZaglavljeID() const {
    return Kljuc(grdPregled);
}

// Built from the kept filter dates and used both for the grid and for the older form's find
// dialog, so the two agree.
QString TfrmPlaceObracunNovaForma::UpitObracuna() const {
    return obracuni_.UpitObracuna(odDatuma_, doDatuma_);
}

// Loads the runs and returns to the run that was current. It is looked for by key, because an
// added, deleted or filtered run shifts the row numbers; if it is no longer listed, no row is
// selected here.
void TfrmPlaceObracunNovaForma::OtvoriObracune() {
    const QString trenutni = AktivniObracunID();
    // The first column, without a caption, is the key. The last one, at position 6, is read by the
    // older form to tell locked runs from open ones, so its place matters.
    Napuni(grdObracuni, UpitObracuna(),
           {QString(), QStringLiteral("Godina"), QStringLiteral("Mjesec"), QStringLiteral("Broj u mjesecu"),
            QStringLiteral("Dat. obračuna"), QStringLiteral("Dat. isplate"),
            QStringLiteral("Plaća obračunata")},
           {});
    for (int r = 0; r < grdObracuni->rowCount(); ++r)
        if (grdObracuni->item(r, 0)->text() == trenutni)
            grdObracuni->setCurrentCell(r, 1);
}

void TfrmPlaceObracunNovaForma::btnFiltrirajClick() {
    TfrmPlaceFiltriraj d(this);
    if (framework::ShowModal(d) != QDialog::Accepted)
        return;
    // Kept in members, so that every later reload of the list uses the same period.
    odDatuma_ = d.fOdDatuma;
    doDatuma_ = d.fDoDatuma;
    OtvoriObracune();
}

QString TfrmPlaceObracunNovaForma::UpitPregleda(const QString& run) const {
    return obracuni_.UpitPregleda(run);
}

// Loads the review with its count, the note on municipalities and the totals. It does not go back
// to the payroll that was selected: callers that go on with a certain one select its row
// afterwards.
void TfrmPlaceObracunNovaForma::DjelatniciPrikaz() {
    const QString run = AktivniObracunID();
    // The number list gives the amount columns by position: 2 to 19 and 21 to 23, leaving out 20,
    // the municipality's name. A column inserted in the captions shifts these numbers too.
    Napuni(grdPregled, UpitPregleda(run),
           {QString(),
            QStringLiteral("Djelatnik"),
            QStringLiteral("Bruto"),
            QStringLiteral("Doprinosi iz"),
            QStringLiteral("Dohodak"),
            QStringLiteral("Osobni odbitak"),
            QStringLiteral("Porezna osnovica"),
            QStringLiteral("Porez"),
            QStringLiteral("Prirez"),
            QStringLiteral("Neto"),
            QStringLiteral("Obustave"),
            QStringLiteral("Za isplatu"),
            QStringLiteral("Doprinosi na"),
            QStringLiteral("Minuli bruto"),
            QStringLiteral("Sati"),
            QStringLiteral("Naknade"),
            QStringLiteral("Osobno osl."),
            QStringLiteral("Koef.osl."),
            QStringLiteral("Doprinosi iz %"),
            QStringLiteral("Iskorištene premije"),
            QStringLiteral("Općina"),
            QStringLiteral("Prirez %"),
            QStringLiteral("Iznos umanj. poreza HRVI"),
            QStringLiteral("Iznos umanj. poreza PPDS"),
            QStringLiteral("Pola r. v."),
            QStringLiteral("Ident. IP šifra"),
            QStringLiteral("Ident. IP naziv"),
            QStringLiteral("Mj. tr. oznaka"),
            QStringLiteral("Mj. tr. naziv"),
            QStringLiteral("Status djelatnika")},
           {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23});
    lblBrojStavki->setText(QString::number(grdPregled->rowCount()));
    grdPregled->resizeColumnsToContents();
    // Without a run there is nothing to sum, and the texts of the run shown before must not stay.
    if (run.isEmpty()) {
        labSume->clear();
        labOpceStope->clear();
        labOpceStope->setVisible(false);
        return;
    }
    QStringList opce;
    for (const OpceStope& o : calc_.OpceStopeObracuna(run))
        opce << o.djelatnik + ": " + o.Napomena();
    labOpceStope->setText(opce.isEmpty()
                              ? QString()
                              : QStringLiteral("Općine bez vlastitih poreznih stopa (stope upišite u "
                                               "matičnim podacima - Općine):\n") +
                                    opce.join('\n'));
    labOpceStope->setVisible(!opce.isEmpty());
    // Note the names of the sums: "netoukupno" is what the label calls Dohodak, while "neto" is
    // Neto.
    const Sume s = calc_.SumeObracuna(run);
    labSume->setText(
        QStringLiteral(
            "Djelatnika: %1   Bruto: %2   Doprinosi iz: %3   Dohodak: %4   Porez: %5   Prirez: %6   "
            "Neto: %7   Za isplatu: %8   Doprinosi na: %9")
            .arg(s.value("broj"), Iznos(s.value("brutoukupno")), Iznos(s.value("doprinosiiz")),
                 Iznos(s.value("netoukupno")), Iznos(s.value("poreziznos")), Iznos(s.value("prireziznos")),
                 Iznos(s.value("neto")), Iznos(s.value("iznosisplatanaruke")),
                 Iznos(s.value("doprinosina"))));
}

namespace {

// The line's inputs in the entry's grid: the column and the line's field it edits.
const std::pair<int, const char*> kPoljaUnosa[] = {{2, "VrstaZaradeID"},  {3, "BrutoOsnovica"},
                                                   {5, "NetoPlaca"},      {6, "OdDatuma"},
                                                   {7, "DoDatuma"},       {8, "OznakaMjesecaUOsiguranjuID"},
                                                   {9, "NacinIsplateID"}, {10, "StimulacijaPostotak"},
                                                   {11, "Koeficijent"},   {12, "BrojSati"},
                                                   {13, "BrojDana"},      {14, "IsplataNaRukeIznos"}};

// The field a column edits, or an empty text for a column that is not an input. Column 3 gives
// BrutoOsnovica; column 4, the calculated gross, gives nothing, so qUnosPoljeChange ignores it.
QString PoljeUnosa(int stupac) {
    for (const auto& [c, p] : kPoljaUnosa)
        if (c == stupac)
            return QString::fromLatin1(p);
    return {};
}

} // namespace

// Draws the whole entry page anew for the payroll selected in the review: lines, lists, labels,
// contributions and totals. The handlers call it after each write, also a failed one, so the page
// shows what is saved and not what was typed.
void TfrmPlaceObracunNovaForma::Unos() {
    // Filling the cells would emit itemChanged, and qUnosPoljeChange would take every cell for an
    // edit and save it. The signals stay blocked until the method ends.
    const QSignalBlocker tiho(grdUnos);
    // Kept as a row number, not a key: after a deleted line the cursor stands on the one that
    // moved up.
    const int red = grdUnos->currentRow();
    Napuni(grdUnos, obracuni_.UpitStavki(AktivnoZaglavljeID()),
           {QString(), QStringLiteral("R.br."), QStringLiteral("Vrsta zarade"),
            QStringLiteral("Bruto osnovica"), QStringLiteral("Bruto"), QStringLiteral("Neto"),
            QStringLiteral("Od datuma"), QStringLiteral("Do datuma"), QStringLiteral("Mj"),
            QStringLiteral("NI"), QStringLiteral("Stim. %"), QStringLiteral("Koef."), QStringLiteral("Sati"),
            QStringLiteral("Dani"), QStringLiteral("Za isplatu"), QString(), QString(), QString()},
           {3, 4, 5, 10, 11, 12, 13, 14});
    // Columns 15 to 17 carry the keys of the wage kind, the month mark and the payment method; the
    // lists below read them.
    for (int c = 15; c < 18; ++c)
        grdUnos->setColumnHidden(c, true);
    // Each line's inputs as its wage kind lets them be typed; the kind and the JOPPD marks are
    // chosen from their lists.
    for (int r = 0; r < grdUnos->rowCount(); ++r) {
        // Asked for each line, because two lines of one payroll can have different wage kinds and
        // so different inputs.
        const QStringList polja = calc_.UredivaPoljaStavke(grdUnos->item(r, 0)->text());
        for (int c = 1; c < grdUnos->columnCount(); ++c) {
            QTableWidgetItem* it = grdUnos->item(r, c);
            const QString p = PoljeUnosa(c);
            // The two dates can be typed whatever the wage kind is; the other columns only if the
            // line's list of fields contains them.
            const bool uredivo = p.endsWith(QLatin1String("Datuma")) || polja.contains(p);
            it->setFlags(uredivo ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
        }
        const std::pair<int, QComboBox*> liste[] = {
            {2, cmbVrstaZarade}, {8, cmbOznakaMjesecaUOsiguranju}, {9, cmbNacinIsplate}};
        for (const auto& [c, izvor] : liste) {
            // Each line gets its own lists, copied from those above the grid, so no query is
            // needed per row.
            auto* k = new QComboBox(grdUnos);
            for (int i = 0; i < izvor->count(); ++i)
                k->addItem(izvor->itemText(i), izvor->itemData(i));
            // Finds the key's hidden column: 2 + 13 is 15 for the wage kind, 8 + 8 is 16 for the
            // month mark and 9 + 8 is 17 for the payment method. The index is set before the
            // signal is connected, so showing the saved value is not taken for a change.
            k->setCurrentIndex(k->findData(grdUnos->item(r, c + (c == 2 ? 13 : 8))->text()));
            grdUnos->setCellWidget(r, c, k);
            // The row number is fixed in the handler. It stays right because the grid is filled
            // again after every change and the lists are made anew with it.
            connect(k, &QComboBox::currentIndexChanged, this,
                    [this, r, stupac = c, k] { qUnosPoljeChange(r, stupac, k->currentData().toString()); });
        }
    }
    // The old row may be gone when the last line was deleted; then no row is selected here.
    if (red >= 0 && red < grdUnos->rowCount())
        grdUnos->setCurrentCell(red, 1);
    // A new line takes the period of the payroll's last line, the run's month for the first.
    const QString z = AktivnoZaglavljeID();
    // Read once for all the labels below. When ima is false there is no payroll to show and the
    // amounts stay blank.
    const PrikazPlace p = calc_.Prikaz(z);
    // The protected account and the gross at all employers, as the payroll holds them.
    lbBrojZasticenogRacuna->setText(p.zasticeniAktivan ? p.zasticeniRacun : QString());
    lbZasticeniRacun->setVisible(p.zasticeniAktivan);
    labIznosNetoIsplateNaZasticeniRacun->setVisible(p.zasticeniAktivan);
    labIznosNetoIsplateNaZasticeniRacun->setText(p.ima ? Iznos(p.zasticeniIznos) : QString());
    for (QLabel* l : {lbBrutoViseIsplata, labIznosBrutoPlaceSvihPoslodavaca, lbPostotakOsnoviceMIO1,
                      labPostotakPrimjeneOsnoviceMIO1})
        l->setVisible(p.viseIsplata);
    labIznosBrutoPlaceSvihPoslodavaca->setText(p.ima ? Iznos(p.brutoSvihPoslodavaca) : QString());
    labPostotakPrimjeneOsnoviceMIO1->setText(p.ima ? Iznos(p.postotakMIO1) : QString());
    // The employee's years of service on the first day of the run's month, and whether he works
    // as a sole trader.
    labStaz->setText(p.staz.isEmpty() ? QString() : QStringLiteral("Staž: ") + p.staz);
    labSamostalniPoduzetnik->setVisible(p.samostalniPoduzetnik);
    labNeoporeziviDio->setText(p.neoporezivo.isEmpty() ? QStringLiteral("0,00") : Iznos(p.neoporezivo));
    IspisiDoprinoseIKredite();
    edtOdDatuma->setText(p.odDatuma);
    edtDoDatuma->setText(p.doDatuma);
    // After the dates: sets the month mark and the payment method proposed for the wage kind that
    // stands in the list.
    VrstaZaradeChange();
    ZbrojiUkupno();
}

// The sums come as a list without names in the order hours, net, gross base, gross; the labels are
// walked in the same order, so both have to change together. With an empty list all four show
// 0,00.
void TfrmPlaceObracunNovaForma::ZbrojiUkupno() {
    const QStringList s = calc_.ZbrojStavki(AktivnoZaglavljeID());
    int i = 0;
    for (QLabel* l : {labSumaSati, labSumaNeto, labSumaBrutoOsnovica, labSumaBruto})
        l->setText(s.isEmpty() ? QStringLiteral("0,00") : Iznos(s.value(i))), ++i;
}

void TfrmPlaceObracunNovaForma::btnObrisiStavkuClick() {
    const QString z = AktivnoZaglavljeID();
    const QString stavka = Kljuc(grdUnos);
    if (z.isEmpty() || stavka.isEmpty() || !ProvjeraObracunZakljucen("Brisanje"))
        return;
    // The line is removed and the payroll calculated in one call, so the grid is reloaded only
    // once, below.
    if (!calc_.ObrisiStavkuIIzracunaj(AktivniObracunID(), z, stavka))
        framework::ShowMessage(calc_.Greska());
    Unos();
}

// The one path for a changed input of a saved line: typed cells arrive through itemChanged, chosen
// ones through the combo boxes. It reads what the change means, asks or warns about it, saves the
// field and lets the payroll be calculated. Columns without a field, and a grid without a payroll,
// are left out at the start.
void TfrmPlaceObracunNovaForma::qUnosPoljeChange(int red, int stupac, const QString& vrijednost) {
    const QString z = AktivnoZaglavljeID();
    const QString polje = PoljeUnosa(stupac);
    if (z.isEmpty() || polje.isEmpty() || red < 0 || red >= grdUnos->rowCount())
        return;
    const QString stavka = grdUnos->item(red, 0)->text();
    // A combo box can be changed while another row is current. Unos returns to the current row, so
    // the changed line is made current first.
    grdUnos->setCurrentCell(red, stupac);
    PrijeIzmjeneUnosa();
    // A refused change puts the saved line back.
    const auto ponovo = qScopeGuard([this] { QTimer::singleShot(0, this, [this] { Unos(); }); });
    // From here on every return, refused or saved, ends in the reload queued above. It waits for
    // the event loop because Unos replaces the very combo box or cell whose signal is still being
    // handled.
    if (!ProvjeraObracunZakljucen("Izmjena"))
        return;
    QString v = vrijednost.trimmed();
    // Amounts are typed with a point for thousands and a comma for decimals: "1.234,50" becomes
    // "1234.50". Keys and dates keep their characters, since the points in 01.02.2024 separate its
    // parts.
    if (!polje.endsWith(QLatin1String("ID")) && !polje.endsWith(QLatin1String("Datuma")))
        v = v.remove('.').replace(',', '.');
    const IzmjenaStavke izmjena = obracuni_.ProcitajIzmjenuStavke(stavka, polje, v);
    // Another wage kind: the line's dates offered to be set to the month that counts for it.
    const QDate mjesec =
        izmjena.novaVrsta ? MjesecVrsteZarade(v, izmjena.odDatuma, izmjena.doDatuma) : QDate();
    // By now the question about the month has been answered. mjesec is valid only for a new wage
    // kind whose move the user accepted; otherwise the line keeps its dates.
    if (izmjena.novaVrsta)
        framework::ShowMessage(QStringLiteral(
            "UPOZORENJE!\r\n\r\nIzmjenom vrste zarada MIJENJATE obračun!!\r\n\r\nPotrebno je ponoviti unos "
            "sati, "
            "neto ili bruto iznosa i\r\npotvrditi ili ući u novi red da bi se napravio ponovni izračun!"));
    // Every save of a line paid by method "0" (nothing paid) is confirmed.
    if (izmjena.bezIsplate &&
        !framework::AskedYes(QStringLiteral("Upozoravamo vas da unosite način isplate za JOPPD - nema "
                                            "isplate!\r\n\r\nDa li želite nastaviti?")))
        return;
    // A coefficient other than the wage kind's is confirmed; not confirmed, the kind's is taken.
    if (izmjena.drugiKoeficijent &&
        !framework::AskedYes(QStringLiteral("Molim vas potvrdu promjene koeficijenta.")))
        v = izmjena.koeficijentVrste;
    // Only a warning: the line is saved with the two years all the same.
    if (izmjena.drugaGodina)
        framework::ShowMessage(
            QStringLiteral("UPOZORENJE!\r\n\r\nDatumi nisu u istoj godini!!\r\n\r\nNisu nam "
                           "poznati slučajevi da je to dopušteno!"));
    // A new kind and the period moved to its month are saved together, so that the line's rules
    // are checked on both.
    if (!calc_.PromijeniPolje(AktivniObracunID(), z, stavka, polje, v, mjesec)) {
        framework::ShowMessage(calc_.Greska());
        return;
    }
    // These come with a change that was saved, so they undo nothing.
    if (!calc_.Upozorenja().isEmpty())
        framework::ShowMessage(calc_.Upozorenja().join(QStringLiteral("\r\n\r\n")));
}

void TfrmPlaceObracunNovaForma::btnObrisiDjelatnikaClick() {
    const QString z = AktivnoZaglavljeID();
    if (z.isEmpty() || !ProvjeraObracunZakljucen("Brisanje"))
        return;
    if (!framework::AskedYes(QStringLiteral("Želite obrisati zapis?")))
        return;
    // After a failed delete the review is loaded as well and goes on showing the payroll.
    if (!calc_.ObrisiDjelatnika(AktivniObracunID(), z))
        framework::ShowMessage(calc_.Greska());
    DjelatniciPrikaz();
}

// Fills the three small grids under the lines and the amount for the bank, all for the payroll
// selected in the review.
void TfrmPlaceObracunNovaForma::IspisiDoprinoseIKredite() {
    const QString z = AktivnoZaglavljeID();
    const auto napuni = [](QTableWidget* g, const QString& sql) {
        Napuni(g, sql, {QString(), QString(), QString()}, {2});
        double ukupno = 0;
        // Adds up the texts as shown, after turning them back into numbers: "1.234,56" is read as
        // 1234.56.
        for (int r = 0; r < g->rowCount(); ++r)
            ukupno += g->item(r, 2)->text().remove('.').replace(',', '.').toDouble();
        // An empty grid, or one whose amounts cancel out, gets no total row. The total row has no
        // key in its first column.
        if (ukupno != 0) {
            const int r = g->rowCount();
            g->setRowCount(r + 1);
            g->setItem(r, 1, new QTableWidgetItem(QStringLiteral("Ukupno:")));
            g->setItem(r, 2, new QTableWidgetItem(Iznos(QString::number(ukupno, 'f', 2))));
            QFont f = g->font();
            f.setBold(true);
            g->item(r, 1)->setFont(f);
            g->item(r, 2)->setFont(f);
        }
        g->horizontalHeader()->hide();
        g->resizeColumnsToContents();
    };
    napuni(sbDoprinosiIz, obracuni_.UpitDoprinosa(z, true));
    napuni(sbDoprinosiNa, obracuni_.UpitDoprinosa(z, false));
    // Under a run by the minimum-wage law, the employee's reduction of the contributions on the pay.
    const QString umanjenje = obracuni_.PostotakUmanjenjaDoprinosa(z);
    // The percentage goes under the total, so it is added only if the grid ends with a total row.
    // It is put in after the summing and therefore does not count in it.
    if (sbDoprinosiNa->rowCount() > 0 &&
        sbDoprinosiNa->item(sbDoprinosiNa->rowCount() - 1, 1)->text() == QLatin1String("Ukupno:") &&
        !umanjenje.isEmpty()) {
        const int r = sbDoprinosiNa->rowCount();
        sbDoprinosiNa->setRowCount(r + 1);
        sbDoprinosiNa->setItem(r, 1, new QTableWidgetItem(QStringLiteral("Posto umanj. doprin. na plaću:")));
        sbDoprinosiNa->setItem(r, 2, new QTableWidgetItem(Iznos(umanjenje)));
        QFont f = sbDoprinosiNa->font();
        f.setBold(true);
        sbDoprinosiNa->item(r, 1)->setFont(f);
        sbDoprinosiNa->item(r, 2)->setFont(f);
        sbDoprinosiNa->resizeColumnsToContents();
    }
    napuni(sbKrediti, obracuni_.UpitObustavaIKredita(z));
    lblZaBanku->setText(Iznos(obracuni_.IznosZaBanku(z)));
}

// Compares only the years and only warns: 20.12.2023 to 10.01.2024 brings the message. A date that
// cannot be read is passed over here; btnDodajStavkuClick refuses it.
void TfrmPlaceObracunNovaForma::DoDatumaExit() {
    const QDate od = QDate::fromString(edtOdDatuma->text(), QStringLiteral("dd.MM.yyyy"));
    const QDate d = QDate::fromString(edtDoDatuma->text(), QStringLiteral("dd.MM.yyyy"));
    if (od.isValid() && d.isValid() && od.year() != d.year())
        framework::ShowMessage(
            QStringLiteral("UPOZORENJE!\r\n\r\nDatumi nisu u istoj godini!!\r\n\r\nNisu nam "
                           "poznati slučajevi da je to dopušteno!"));
}

// The same review that PripremiUnos opens by itself for an employee with several employers, here
// on request.
void TfrmPlaceObracunNovaForma::btnVisePoslodavacaUnosClick() {
    const QString z = AktivnoZaglavljeID();
    if (z.isEmpty() || !ProvjeraObracunZakljucen("Izmjena"))
        return;
    TfrmPlaceObracunPregledIzmjena d(this, z);
    d.setWindowTitle(QStringLiteral("Pregled - Unos - ") +
                     grdPregled->item(grdPregled->currentRow(), 1)->text());
    // When the window found nothing for this payroll it is not shown at all; giving it up leaves
    // the payroll uncalculated.
    if (!d.Pronadjeno() || framework::ShowModal(d) != QDialog::Accepted)
        return;
    if (!calc_.Izracunaj(AktivniObracunID(), z)) {
        framework::ShowMessage(calc_.Greska());
        return;
    }
    // Reloaded before the message, and the reduction in the message is read after the calculation,
    // so both show the new result.
    Unos();
    framework::ShowMessage(QStringLiteral("Iznos umanjenja MIO1 osnovice: ") +
                           Iznos(obracuni_.IznosUmanjenjaMIO1(z)));
}

// Runs when the entry page is left for another. It removes the payrolls without any entry from the
// whole run, not just the one last shown, and leaves a locked run untouched without a message.
void TfrmPlaceObracunNovaForma::tsUnosExit() {
    const QString run = AktivniObracunID();
    if (run.isEmpty() || obracuni_.ZasticenOdIzmjene(run))
        return;
    // Kept so that the same payroll can be selected again after the reload; if it was among those
    // dropped, no row matches.
    const QString z = AktivnoZaglavljeID();
    const QList<QPair<QString, QString>> prazne = obracuni_.PraznePlace(run);
    // Dropping a payroll is a delete of the review: without the right "Brisanje" they stay.
    if (!prazne.isEmpty() && !framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                                          QStringLiteral("Brisanje"), true))
        return;
    QStringList imena;
    // Only names whose delete succeeded are collected, so the message does not list a payroll that
    // is still there.
    for (const auto& [zaglavlje, ime] : prazne)
        if (calc_.ObrisiDjelatnika(run, zaglavlje))
            imena << ime;
    DjelatniciPrikaz();
    for (int r = 0; r < grdPregled->rowCount(); ++r)
        if (grdPregled->item(r, 0)->text() == z)
            grdPregled->setCurrentCell(r, 1);
    if (!imena.isEmpty())
        framework::ShowMessage(
            QStringLiteral(
                "U obračunu postoje zaglavlja koja će biti obrisana zbog uvjeta (Broj sati & Neto & "
                "Bruto = 0): \r\n\r\n") +
            imena.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Decides whether the current payroll may be left, tidying it on the way; false keeps the user on
// it after a message. A payroll without lines is dropped whole, otherwise only its empty lines go.
// With no payroll selected there is nothing to hold the user.
bool TfrmPlaceObracunNovaForma::ZatvoriPlacu() {
    const QString z = AktivnoZaglavljeID();
    if (z.isEmpty())
        return true;
    // Looked at before anything is removed, so a refused payroll keeps all its lines.
    if (obracuni_.IsplataManjaOdNule(z)) {
        framework::ShowMessage(QStringLiteral("Iznos za isplatu je manji od 0."));
        return false;
    }
    if (!obracuni_.ZasticenOdIzmjene(AktivniObracunID())) {
        // A payroll or lines that could not be dropped (the run held by another user) keep the
        // user on this payroll with the reason.
        if (obracuni_.BrojStavki(z) == 0) {
            // Dropping the payroll is a delete of the review: the right "Brisanje" is asked.
            if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                             QStringLiteral("Brisanje"), true))
                return false;
            if (!calc_.ObrisiDjelatnika(AktivniObracunID(), z)) {
                framework::ShowMessage(calc_.Greska());
                return false;
            }
            // The payroll is gone now, so there are no lines left to look through; the caller has
            // to reload the review.
            return true;
        }
        // Three results: below 0 the delete failed, 0 nothing was empty, above 0 the number of
        // lines removed, which the user is told about.
        const int obrisane = calc_.ObrisiPrazneStavke(AktivniObracunID(), z);
        if (obrisane < 0) {
            framework::ShowMessage(calc_.Greska());
            return false;
        }
        if (obrisane > 0)
            framework::ShowMessage(
                QStringLiteral("U obračunu postoje zarade koje će biti obrisane zbog uvjeta: Broj "
                               "sati & Neto & Bruto = 0"));
    }
    return true;
}

// Closes the payroll and opens the one in the next row of the review. The key and the row are
// noted first, because closing may delete the payroll and the reload renumbers the rows.
void TfrmPlaceObracunNovaForma::btnUnosIduciClick() {
    const QString z = AktivnoZaglavljeID();
    // Without a current row the index is -1, which becomes 0 so that the first payroll is opened.
    const int red = std::max(grdPregled->currentRow(), 0);
    if (!ZatvoriPlacu())
        return;
    DjelatniciPrikaz();
    // The next one; a dropped payroll's place is taken by the one after it.
    int sljedeci = red;
    // Leaving row 2 of 5: if the payroll is still there it is found at 2 and 3 comes next; if it
    // was dropped nothing matches and 2 stays, where the former row 3 now stands.
    for (int r = 0; r < grdPregled->rowCount(); ++r)
        if (grdPregled->item(r, 0)->text() == z)
            sljedeci = r + 1;
    if (sljedeci >= grdPregled->rowCount()) {
        framework::ShowMessage(QStringLiteral("Upisali ste podatke za zadnjeg djelatnika."));
        pcMain->setCurrentIndex(1);
        return;
    }
    // The row first, because both calls below work on the selected payroll. The page is already
    // current, so Unos is called directly.
    grdPregled->setCurrentCell(sljedeci, 1);
    PripremiUnos();
    Unos();
}

// Gives up the entry, not what was saved: lines already written stay, and only an empty payroll or
// empty lines are removed before going to the review. A locked run is simply left.
void TfrmPlaceObracunNovaForma::btnUnosOdustaniClick() {
    if (!framework::AskedYes(QStringLiteral("Želite odustati od izmjene?")))
        return;
    const QString z = AktivnoZaglavljeID();
    if (!z.isEmpty() && !obracuni_.ZasticenOdIzmjene(AktivniObracunID())) {
        const bool prazna = obracuni_.BrojStavki(z) == 0;
        if (prazna && !framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"),
                                                                   QStringLiteral("Brisanje"), true))
            return;
        // Brings both deletes to one scale: a dropped payroll counts as 0 and so brings no message
        // about lines, a failure is -1, and the second call returns the number of lines removed.
        const int obrisane = prazna ? (calc_.ObrisiDjelatnika(AktivniObracunID(), z) ? 0 : -1)
                                    : calc_.ObrisiPrazneStavke(AktivniObracunID(), z);
        if (obrisane < 0) {
            framework::ShowMessage(calc_.Greska());
            return;
        }
        if (obrisane > 0)
            framework::ShowMessage(QStringLiteral(
                "U obračunu postoje zarade koje će biti obrisane zbog uvjeta: Broj sati & Neto & Bruto = 0"));
    }
    pcMain->setCurrentIndex(1);
}

void TfrmPlaceObracunNovaForma::btnUnosPrethodniClick() {
    const QString z = AktivnoZaglavljeID();
    // Covers the first row and also no row at all, whose index is -1.
    if (grdPregled->currentRow() <= 0) {
        framework::ShowMessage(QStringLiteral("Već ste na prvom djelatniku."));
        return;
    }
    if (obracuni_.IsplataManjaOdNule(z)) {
        framework::ShowMessage(QStringLiteral("Iznos za isplatu je manji od 0."));
        return;
    }
    if (!obracuni_.ZasticenOdIzmjene(AktivniObracunID())) {
        // Only lines are removed here, not the payroll, so the rows keep their numbers and red - 1
        // below is the employee before.
        const int obrisane = calc_.ObrisiPrazneStavke(AktivniObracunID(), z);
        if (obrisane < 0) {
            framework::ShowMessage(calc_.Greska());
            return;
        }
        if (obrisane > 0)
            framework::ShowMessage(QStringLiteral(
                "U obračunu postoje zarade koje će biti obrisane zbog uvjeta: Broj sati & Neto & Bruto = 0"));
    }
    const int red = grdPregled->currentRow();
    DjelatniciPrikaz();
    grdPregled->setCurrentCell(red - 1, 1);
    Unos();
}

void TfrmPlaceObracunNovaForma::btnUnosIzracunObustavaClick() {
    const QString z = AktivnoZaglavljeID();
    if (z.isEmpty() || !ProvjeraObracunZakljucen("Izmjena"))
        return;
    if (!calc_.IzracunObustavaIKredita(AktivniObracunID(), z))
        framework::ShowMessage(calc_.Greska());
    // Also after a failure, so that the grids show the deductions as they are saved.
    Unos();
}

// Sets the month mark and the payment method that belong to the wage kind in the list above the
// grid. odabrana is true when the user changed the list; only then can the dates be moved to the
// kind's month, after a question.
void TfrmPlaceObracunNovaForma::VrstaZaradeChange(bool odabrana) {
    const QString v = cmbVrstaZarade->currentData().toString();
    if (v.isEmpty())
        return;
    const auto [oznakaMjeseca, nacinIsplate] = obracuni_.OznakeVrsteZarade(v);
    if (odabrana) {
        const QDate prvi =
            MjesecVrsteZarade(v, QDate::fromString(edtOdDatuma->text(), QStringLiteral("dd.MM.yyyy")),
                              QDate::fromString(edtDoDatuma->text(), QStringLiteral("dd.MM.yyyy")));
        // The period becomes the full month: from 01.02.2024 one month on is 01.03.2024, less a
        // day 29.02.2024. An invalid date means there is no month to propose or the user said no,
        // and the dates stay.
        if (prvi.isValid()) {
            edtOdDatuma->setText(prvi.toString(QStringLiteral("dd.MM.yyyy")));
            edtDoDatuma->setText(prvi.addMonths(1).addDays(-1).toString(QStringLiteral("dd.MM.yyyy")));
        }
    }
    // findData gives -1 for a mark that is not in the list, which becomes 0, the blank entry.
    cmbOznakaMjesecaUOsiguranju->setCurrentIndex(
        std::max(0, cmbOznakaMjesecaUOsiguranju->findData(oznakaMjeseca)));
    cmbNacinIsplate->setCurrentIndex(std::max(0, cmbNacinIsplate->findData(nacinIsplate)));
}

// The first day of the month proposed for this wage kind, given only if the user agrees. An
// invalid date means "leave the dates alone", and both callers, for a new line and for a saved
// one, treat it so.
QDate TfrmPlaceObracunNovaForma::MjesecVrsteZarade(const QString& vrstaZaradeID, const QDate& od,
                                                   const QDate& doDatuma) {
    const MjesecVrste m = obracuni_.MjesecZaVrstuZarade(AktivniObracunID(), vrstaZaradeID, od, doDatuma);
    if (!m.prvi.isValid())
        return {};
    const bool da = framework::AskedYes(PitanjeMjesecaVrsteZarade(m.mjesecIsplate));
    return da ? m.prvi : QDate();
}

// The gate in front of commands that change a run. Despite the name, true means that the change
// may go on: a run is selected, the user has the named right and the run is not protected.
bool TfrmPlaceObracunNovaForma::ProvjeraObracunZakljucen(const char* pravo) {
    // No message here: without a selected run the command simply does nothing.
    if (AktivniObracunID().isEmpty())
        return false;
    if (!framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"), QString::fromLatin1(pravo),
                                                     true))
        return false;
    if (const framework::Odbijanje zasto = obracuni_.ZasticenOdIzmjene(AktivniObracunID())) {
        framework::ShowMessage(zasto.poruka);
        return false;
    }
    return true;
}

// Puts employees into the run: choose them, confirm the template if it is used, make the payrolls
// one by one, report what they lack, and open the entry on the first. Nothing is written before
// the two windows are confirmed.
void TfrmPlaceObracunNovaForma::btnDodajDjelatnikeClick() {
    if (!ProvjeraObracunZakljucen("Dodavanje"))
        return;
    const QString run = AktivniObracunID();
    TPlaceObracunIzborDjelatnika izbor(this, run, cPredlozak->isChecked());
    if (framework::ShowModal(izbor) != QDialog::Accepted)
        return;
    // The choice window can change the use of the template. The check box takes its answer, since
    // the steps below read it from there.
    cPredlozak->setChecked(izbor.cb_KoristiPredlozak);
    // With the template the employees are put in only after it is confirmed.
    if (cPredlozak->isChecked() && OtvoriTPlaceObracunPredlozak() != QDialog::Accepted)
        return;
    QString prvi;
    QStringList dodani;
    // What the payrolls put in lack is told in one message after them: each employee whose
    // municipality has no code on a line of his own, then each municipality without rates of its
    // own for the year once.
    QStringList bezSifre;
    for (const QString& d : std::as_const(izbor.FIzabraniDjelatnici)) {
        const QString zaglavlje = calc_.DodajDjelatnika(run, d);
        if (zaglavlje.isEmpty()) {
            // Leaves the loop but not the method: the payrolls made before the failure stay, their
            // notes are shown and the first of them is opened.
            framework::ShowMessage(calc_.Greska());
            break;
        }
        if (prvi.isEmpty())
            prvi = zaglavlje;
        // Limits the notes on tax rates to the payrolls put in now, not the whole run.
        dodani << zaglavlje;
        const QString ime = obracuni_.DjelatnikBezSifreOpcine(zaglavlje);
        if (!ime.isEmpty())
            bezSifre << QStringLiteral(
                            "Za djelatnika nije ažurirana šifra općine u matičnim podacima općina. (") +
                            ime + QStringLiteral(")");
        // Copied after the payroll exists, because the lines need its key.
        if (cPredlozak->isChecked())
            DodajPredlozak(zaglavlje);
    }
    if (!dodani.isEmpty()) {
        QStringList napomene;
        // Two employees of the same municipality give the same note, so it is taken once.
        for (const OpceStope& o : calc_.OpceStopeObracuna(run, dodani))
            if (!napomene.contains(o.Napomena()))
                napomene << o.Napomena();
        QStringList poruka;
        if (!bezSifre.isEmpty())
            poruka << bezSifre.join(QStringLiteral("\r\n"));
        if (!napomene.isEmpty())
            poruka << napomene.join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\n\r\nStope općine upišite u matičnim podacima - Općine.");
        if (!poruka.isEmpty())
            framework::ShowMessage(poruka.join(QStringLiteral("\r\n\r\n")));
    }
    // The review has to list the new payrolls before the first can be selected. If none was made,
    // prvi is empty and the user stays on the review.
    DjelatniciPrikaz();
    pcMain->setCurrentIndex(1);
    // The entry opens on the first employee put in.
    for (int r = 0; r < grdPregled->rowCount(); ++r)
        if (grdPregled->item(r, 0)->text() == prvi) {
            grdPregled->setCurrentCell(r, 1);
            // Before the page change, which loads the lines through Unos: what is prepared here
            // must already be there when the page is drawn.
            PripremiUnos();
            pcMain->setCurrentIndex(2);
        }
}

// What has to happen once when a payroll is opened, before Unos shows it. It works on the row
// selected in the review, so callers select that first.
void TfrmPlaceObracunNovaForma::PripremiUnos() {
    const QString z = AktivnoZaglavljeID();
    if (z.isEmpty())
        return;
    // An employee working for several employers (his work place in the run's month says so) has
    // his first-pillar reduction reviewed first, where the user may change the run.
    const bool viseposlodavaca = obracuni_.RadKodVisePoslodavaca(z);
    if (viseposlodavaca && ProvjeraObracunZakljucen("Izmjena")) {
        TfrmPlaceObracunPregledIzmjena d(this, z);
        d.setWindowTitle(QStringLiteral("Pregled - Unos - ") +
                         grdPregled->item(grdPregled->currentRow(), 1)->text());
        // Evaluated from left to right: the window is shown only if it found data, and the payroll
        // is calculated only if the window was accepted. The message appears only when that
        // calculation fails.
        if (d.Pronadjeno() && framework::ShowModal(d) == QDialog::Accepted &&
            !calc_.Izracunaj(AktivniObracunID(), z))
            framework::ShowMessage(calc_.Greska());
    }
    // The deductions and loan instalments of a payroll entered the first time.
    if (!calc_.PripremiObustaveIKredite(AktivniObracunID(), z))
        framework::ShowMessage(calc_.Greska());
}

// Copies the template's lines into a payroll just made, under a progress window with the
// employee's name, which closes when the method ends.
void TfrmPlaceObracunNovaForma::DodajPredlozak(const QString& zaglavljeID) {
    framework::TfrmProgressKruzni napredak(this);
    napredak.labPoruka->setText(QStringLiteral("Inicijalizacija vrsta zarada"));
    napredak.setWindowTitle(QStringLiteral("Inicijalizacija vrsta zarada"));
    napredak.labPoruka2->setText(obracuni_.ImeDjelatnika(zaglavljeID));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto kraj = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    // Calculated only if at least one line was copied; an empty template leaves the payroll as it
    // is.
    if (predlozak_.KopirajUPlacu(zaglavljeID) > 0 && !calc_.Izracunaj(AktivniObracunID(), zaglavljeID))
        framework::ShowMessage(calc_.Greska());
}

bool TfrmPlaceObracunNovaForma::PreracunPlaceZaSveDjelatnike() {
    if (!ProvjeraObracunZakljucen("Izmjena"))
        return false;
    // Without a payroll's key the call covers the whole run; the other calls in this class name
    // one payroll.
    if (!calc_.Izracunaj(AktivniObracunID())) {
        framework::ShowMessage(calc_.Greska());
        return false;
    }
    // The run's warnings together, one a paragraph, not a box each.
    const QStringList upozorenja = calc_.Upozorenja() + calc_.BezNajveceOsnovice(AktivniObracunID());
    if (!upozorenja.isEmpty())
        framework::ShowMessage(upozorenja.join(QStringLiteral("\r\n\r\n")));
    // The review shows sums for each employee, which the calculation has just changed.
    DjelatniciPrikaz();
    // Said also when nothing was warned: the bookkeeper sees that the run was calculated.
    framework::ShowMessage(QStringLiteral("Preračun plaće za sve djelatnike je obavljen!"));
    return true;
}

// Locks the run for 1 and unlocks it for 0. It does not go through ProvjeraObracunZakljucen, which
// refuses a locked run and would make unlocking impossible; instead it asks for the right
// "Izmjena" and then for the separate right to change runs.
void TfrmPlaceObracunNovaForma::Obracunata(int vrijednost) {
    if (!mod_.isEmpty() || AktivniObracunID().isEmpty() ||
        !framework::shellHooks().ProvjeriPravoModula(QStringLiteral("Plaće"), QStringLiteral("Izmjena"),
                                                     true))
        return;
    if (!obracuni_.PravoIzmjeneObracuna()) {
        framework::ShowMessage(PorukaBezPravaIzmjene());
        return;
    }
    if (const framework::Odbijanje odbijeno = obracuni_.Zakljucaj(AktivniObracunID(), vrijednost == 1))
        framework::ShowMessage(odbijeno.poruka);
    // Loaded again so that the column "Plaća obračunata" shows the new state, also after a
    // refusal.
    OtvoriObracune();
}

void TfrmPlaceObracunNovaForma::btnZakljucajClick() {
    Obracunata(1);
}

void TfrmPlaceObracunNovaForma::btnOtkljucajClick() {
    Obracunata(0);
}

// Adds a line from the fields above the grid. The checks go from the cheap ones on the form to
// those on the payroll, and nothing is written until all have passed; each refusal leaves the
// typed values in place.
void TfrmPlaceObracunNovaForma::btnDodajStavkuClick() {
    const QString z = AktivnoZaglavljeID();
    if (!ProvjeraObracunZakljucen("Dodavanje"))
        return;
    if (z.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije označen niti jedan djelatnik."));
        return;
    }
    // From the typed form to the stored one: "1.500,00" becomes "1500.00".
    const QString iznos = edtIznos->text().trimmed().remove('.').replace(',', '.');
    if (iznos.isEmpty() || cmbVrstaZarade->currentIndex() < 0) {
        framework::ShowMessage(QStringLiteral("Morate upisati vrstu zarade i iznos."));
        return;
    }
    // The values are given by position: first day, last day, month mark, payment method. The order
    // must follow the members of PodaciStavke.
    const PodaciStavke podaci{QDate::fromString(edtOdDatuma->text(), QStringLiteral("dd.MM.yyyy")),
                              QDate::fromString(edtDoDatuma->text(), QStringLiteral("dd.MM.yyyy")),
                              cmbOznakaMjesecaUOsiguranju->currentData().toString(),
                              cmbNacinIsplate->currentData().toString()};
    // The mask accepts any digits, so 01.01.0024 is a valid date to Qt; the limit of 1900 catches
    // such years.
    if (!podaci.odDatuma.isValid() || !podaci.doDatuma.isValid() || podaci.odDatuma.year() < 1900 ||
        podaci.doDatuma.year() < 1900) {
        framework::ShowMessage(QStringLiteral("Krivo uneseni datum."));
        return;
    }
    const QString vrsta = cmbVrstaZarade->currentData().toString();
    // Returns the reason for a refusal, or an empty text when the line may be added.
    const QString greska = calc_.ProvjeriStavku(z, vrsta, podaci);
    if (!greska.isEmpty()) {
        framework::ShowMessage(greska);
        return;
    }
    if (calc_.NemaIsplate(podaci.nacinIsplateID) &&
        !framework::AskedYes(QStringLiteral("Upozoravamo vas da unosite način isplate za JOPPD - nema "
                                            "isplate!\r\n\r\nDa li želite nastaviti?")))
        return;
    // A payroll whose employee's master data changed since he was put in takes no new line.
    const QString promjena = calc_.PromjenaMaticnihPodataka(z);
    if (!promjena.isEmpty()) {
        framework::ShowMessage(promjena);
        return;
    }
    if (!calc_.DodajStavkuIIzracunaj(AktivniObracunID(), z, vrsta, iznos, podaci)) {
        framework::ShowMessage(calc_.Greska());
        return;
    }
    // The line is already saved here; the warnings only inform.
    if (!calc_.Upozorenja().isEmpty())
        framework::ShowMessage(calc_.Upozorenja().join(QStringLiteral("\r\n\r\n")));
    // Only the amount is emptied after a success.
    edtIznos->clear();
    Unos();
}

// Loads the template page. The run is set before the refresh, so that the editor is filled for the
// current one. The older form has a flag of the same name, which hides this method there.
void TfrmPlaceObracunNovaForma::Predlozak() {
    uredjivacPredloska_->PostaviObracun(AktivniObracunID());
    uredjivacPredloska_->Osvjezi();
}

// Shows the template for confirmation before employees are put in and returns the dialog's result;
// anything but Accepted stops btnDodajDjelatnikeClick.
int TfrmPlaceObracunNovaForma::OtvoriTPlaceObracunPredlozak() {
    RMainInfoPredlozak info;
    info.obracun = obracuni_.Ucitaj(AktivniObracunID());
    // The lookup returns code and name together, and std::tie puts them straight into the two
    // fields.
    std::tie(info.vrstaObveznikaSifra, info.vrstaObveznikaNaziv) =
        obracuni_.VrstaObveznika(info.obracun.vrstaObveznikaID);
    std::tie(info.vrstaObracunaSifra, info.vrstaObracunaNaziv) =
        obracuni_.VrstaObracuna(info.obracun.vrstaObracunaID);
    TPlaceObracunPredlozak d(this, ro_, info);
    return framework::ShowModal(d);
}

} // namespace payroll::obracun
