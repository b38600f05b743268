/*
 * Adds a guided sequence to the base calculation form: choose the employees, confirm the template,
 * then enter the payrolls one after another. Koraci decides which step comes next from the flags
 * IzborDjelatnika and Predlozak; a step's confirm handler sets its flag and calls Koraci again.
 * The confirmed choice is kept in izabrani_ and sljedeci_ is the index of the employee being
 * entered, which UnesiSljedeceg opens and btnUnosIduciClick advances. Going back to the runs page
 * ends the sequence by clearing both flags. The rest of the code covers the lock buttons, the
 * activity log, the find dialogs and the recalculation of one payroll.
 */
#include "payroll/obracun/TfrmPlaceObracun.h"

#include "payroll/obracun/Mreze.h"
#include "payroll/obracun/PanelObracuna.h"
#include "payroll/obracun/TPlaceObracunIzborDjelatnika.h"
#include "payroll/obracun/TfrmPlaceObracunAkontacije.h"
#include "payroll/obracun/TfrmPlaceObracunPreracunPlace.h"
#include "payroll/obracun/UredjivacPredloska.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>

namespace payroll::obracun {

namespace {

// Positions of the pages in pcMain: the base constructor adds runs, review, entry and template as
// 0 to 3, and the constructor below adds the choice of employees as 4. PrikaziKorake compares
// plain indexes, so a page added in another order would make it show the wrong step.
constexpr int kUnos = 2;
constexpr int kPredlozak = 3;
constexpr int kIzbor = 4;

} // namespace

// The base constructor has already built the pages, connected its handlers and loaded the runs. Qt
// calls slots in the order they were connected, so a handler added here to a signal the base also
// uses runs after the base's one.
TfrmPlaceObracun::TfrmPlaceObracun(QWidget* owner, const QString& modul, const QString& radnaOrganizacijaID)
    : TfrmPlaceObracunNovaForma(owner, modul, radnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPlaceObracun"));
    calc_.PorezIsplatePrije2024(true);
    uredjivacPredloska_->PoljaPoVrstiZarade(true);
    setWindowTitle(modul + QStringLiteral(" - ") + QStringLiteral("Obračun"));
    pcMain->setTabText(kUnos, QStringLiteral("&Unos"));
    // No payment-date window and no picker: the employees are chosen on the form's own tab.
    for (QWidget* w : std::initializer_list<QWidget*>{btnFiltriraj, btnDodajDjelatnike, cPredlozak})
        w->hide();
    // "Dodaj" of the review starts the choice of employees.
    btnPregledDodaj = new QPushButton(QStringLiteral("Dodaj"), btnObrisiDjelatnika->parentWidget());
    btnPregledDodaj->setObjectName(QStringLiteral("btnPregledDodaj"));
    btnObrisiDjelatnika->parentWidget()->findChild<QHBoxLayout*>()->insertWidget(0, btnPregledDodaj);
    // "Ispravi" of the review starts the same steps with the run's employees marked.
    btnPregledIspravi = new QPushButton(QStringLiteral("Ispravi"), btnObrisiDjelatnika->parentWidget());
    btnPregledIspravi->setObjectName(QStringLiteral("btnPregledIspravi"));
    btnObrisiDjelatnika->parentWidget()->findChild<QHBoxLayout*>()->insertWidget(1, btnPregledIspravi);

    // "&Traži" of the review finds an employee of the run.
    btnStavkeTrazi = new QPushButton(QStringLiteral("&Traži"), btnObrisiDjelatnika->parentWidget());
    btnStavkeTrazi->setObjectName(QStringLiteral("btnStavkeTrazi"));
    // With "Dodaj" at 0 and "Ispravi" at 1, the base's delete button has moved to 2, so 3 puts
    // this button right behind it and before the line count.
    btnObrisiDjelatnika->parentWidget()->findChild<QHBoxLayout*>()->insertWidget(3, btnStavkeTrazi);

    btnUnosPreracunPlace =
        new QPushButton(QStringLiteral("Preračun"), btnUnosIzracunObustava->parentWidget());
    btnUnosPreracunPlace->setObjectName(QStringLiteral("btnUnosPreracunPlace"));
    // The entry page has several horizontal rows. The search finds the input row because the base
    // adds it to the page first; it has to stay the first one.
    btnUnosIzracunObustava->parentWidget()->findChild<QHBoxLayout*>()->insertWidget(0, btnUnosPreracunPlace);
    connect(btnUnosPreracunPlace, &QPushButton::clicked, this, [this] { btnUnosPreracunPlaceClick(); });

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPredlozakOdustani =
        Gumb(uredjivacPredloska_, gumbi, QStringLiteral("&Odustani"), "btnPredlozakOdustani");
    btnPredlozakPotvrdi = Gumb(uredjivacPredloska_, gumbi, QStringLiteral("&Potvrdi"), "btnPredlozakPotvrdi");
    qobject_cast<QVBoxLayout*>(uredjivacPredloska_->layout())->addLayout(gumbi);

    // An empty page with a layout: Koraci puts a new choice window into it each time the sequence
    // starts.
    tsDjelatnici = new QWidget(pcMain);
    tsDjelatnici->setObjectName(QStringLiteral("tsDjelatnici"));
    new QVBoxLayout(tsDjelatnici);
    pcMain->addTab(tsDjelatnici, QStringLiteral("&Izbor djelatnika"));
    PrikaziKorake(-1);

    // The navigators' commands are written to the activity log before they act (also when their
    // checks then stop them): module and form from the caption, the key of the row concerned
    // (none for an insert).
    const auto aktivnost = [this](QPushButton* b, const char* akcija, std::function<QString()> kljuc) {
        // Hooked to pressed, which a button emits before clicked, so the entry is written before
        // the command's handlers run, whatever order they were connected in. The key is fetched at
        // that moment and so belongs to the row current at the press.
        connect(b, &QPushButton::pressed, this, [this, akcija, kljuc] {
            // The caption is cut at " - ": with the module "Plaće" the caption "Plaće - Obračun"
            // gives "Plaće" as the module and "Obračun" as the form.
            framework::UpisiAktivnost(windowTitle().section(QStringLiteral(" - "), 0, 0),
                                      windowTitle().section(QStringLiteral(" - "), 1),
                                      QString::fromUtf8(akcija),
                                      kljuc ? QStringLiteral("ID: ") + kljuc() : QString());
        });
    };
    aktivnost(btnNovi, "Dodavanje obračuna", {});
    aktivnost(btnObrisi, "Brisanje obračuna", [this] { return AktivniObracunID(); });
    aktivnost(btnIspravi, "Ažuriranje obračuna", [this] { return AktivniObracunID(); });
    aktivnost(btnPregledDodaj, "Dodavanje pregleda", {});
    aktivnost(btnPregledIspravi, "Ažuriranje pregleda", [this] { return AktivnoZaglavljeID(); });
    aktivnost(btnObrisiDjelatnika, "Brisanje pregleda", [this] { return AktivnoZaglavljeID(); });
    aktivnost(btnDodajStavku, "Dodavanje unosa", {});
    aktivnost(btnObrisiStavku, "Brisanje unosa", [this] { return AktivnoZaglavljeID(); });
    aktivnost(btnPredlozakDodaj, "Dodavanje predloška", {});
    aktivnost(btnPredlozakObrisi, "Brisanje predloška", [this] { return Kljuc(grdPredlozak); });
    // Template lines are changed in the editor's own fields, not by a button here, so the editor
    // reports the line's key through this callback.
    uredjivacPredloska_->PrijeIzmjene = [this](const QString& stavka) {
        framework::UpisiAktivnost(windowTitle().section(QStringLiteral(" - "), 0, 0),
                                  windowTitle().section(QStringLiteral(" - "), 1),
                                  QStringLiteral("Ažuriranje predloška"), QStringLiteral("ID: ") + stavka);
    };
    connect(btnPregledDodaj, &QPushButton::clicked, this, [this] { qPregledBeforeInsert(); });
    connect(btnPregledIspravi, &QPushButton::clicked, this, [this] { qPregledBeforeEdit(); });
    connect(pnlObracuniUnos->dtpDatumIsplate, &QLineEdit::editingFinished, this,
            [this] { dtpDatumIsplateExit(); });
    connect(btnPredlozakPotvrdi, &QPushButton::clicked, this, [this] { btnPredlozakPotvrdiClick(); });
    connect(btnPredlozakOdustani, &QPushButton::clicked, this, [this] { btnPredlozakOdustaniClick(); });
    // Runs after the base's handler of the same signal. Coming back to the runs ends a sequence,
    // so the next "Dodaj" begins with the choice again; the jump to page 0 below raises the signal
    // once more and ends it too.
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0)
            ZavrsiKorake();
        // Without a run there is nothing to review or enter: the runs tab stays.
        else if (AktivniObracunID().isEmpty())
            pcMain->setCurrentIndex(0);
    });
    framework::On(btnObracuniTrazi, &QPushButton::clicked, this, [this] { btnObracuniTraziClick(); });
    framework::On(btnStavkeTrazi, &QPushButton::clicked, this, [this] { btnStavkeTraziClick(); });
    // The lock buttons follow the current run, and are set again once the base's own handlers of
    // these commands have run (connected before, so called before).
    connect(grdObracuni, &QTableWidget::currentCellChanged, this, [this] { PostaviGumbeZakljucavanja(); });
    for (QPushButton* b :
         {btnNovi, btnIspravi, btnObrisi, btnSpremi, btnOdustani, btnZakljucaj, btnOtkljucaj})
        connect(b, &QPushButton::clicked, this, [this] { PostaviGumbeZakljucavanja(); });
    // Leaving this field can save the run in the base's dbeMjesecnaSatnicaExit, which ends the
    // editing without a button being clicked.
    connect(pnlObracuniUnos->dbeMjesecnaSatnica, &QLineEdit::editingFinished, this,
            [this] { PostaviGumbeZakljucavanja(); });
    PostaviGumbeZakljucavanja();
}

// The base starts, saves and deletes runs by keys as well, so the lock buttons are set again after
// it has handled the key.
void TfrmPlaceObracun::keyReleaseEvent(QKeyEvent* e) {
    TfrmPlaceObracunNovaForma::keyReleaseEvent(e);
    PostaviGumbeZakljucavanja();
}

// Column 6 of the runs grid, "Plaća obračunata", decides: "Da" means locked, other text open. With
// no current row, a row whose cell is not there yet, or a run being entered or edited, both
// buttons are off.
void TfrmPlaceObracun::PostaviGumbeZakljucavanja() {
    const int r = grdObracuni->currentRow();
    const bool biraSe = Mod().isEmpty() && r >= 0 && grdObracuni->item(r, 6);
    const bool zakljucan = biraSe && grdObracuni->item(r, 6)->text() == QLatin1String("Da");
    btnZakljucaj->setEnabled(biraSe && !zakljucan);
    btnOtkljucaj->setEnabled(biraSe && zakljucan);
}

// Searches with the query that also fills the grid, so the dialog and the list cover the same
// runs.
void TfrmPlaceObracun::btnObracuniTraziClick() {
    TraziUMrezi(this, grdObracuni, UpitObracuna());
}

void TfrmPlaceObracun::btnStavkeTraziClick() {
    if (AktivniObracunID().isEmpty())
        return;
    TraziUMrezi(this, grdPregled, UpitPregleda(AktivniObracunID()));
}

// Called by the base's qUnosPoljeChange before its checks, so a change that is then refused is
// logged too. The key logged is the payroll's, not the line's.
void TfrmPlaceObracun::PrijeIzmjeneUnosa() {
    framework::UpisiAktivnost(
        windowTitle().section(QStringLiteral(" - "), 0, 0), windowTitle().section(QStringLiteral(" - "), 1),
        QStringLiteral("Ažuriranje unosa"), QStringLiteral("ID: ") + AktivnoZaglavljeID());
}

// Only a reminder, it stops nothing. 15.12.2023 shows it, 15.11.2023 does not, and text that is no
// valid date is passed over.
void TfrmPlaceObracun::dtpDatumIsplateExit() {
    if (Mod().isEmpty())
        return;
    const QDate d =
        QDate::fromString(pnlObracuniUnos->dtpDatumIsplate->text().trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (d.isValid() && d.month() == 12)
        framework::ShowMessage(
            QStringLiteral("Ako je ovo zadnja isplata u godini trebali bi pustiti godišnji obračun plaće "
                           "koji se nalazi u posebnim "
                           "obradama. Godišnji obračun radi godišnju korekciju poreza i prireza!"));
}

// A negative step shows pages 0 to 2, any other value shows that page alone: 4 leaves just the
// choice of employees.
void TfrmPlaceObracun::PrikaziKorake(int korak) {
    for (int i = 0; i < pcMain->count(); ++i)
        pcMain->setTabVisible(i, korak < 0 ? i <= kUnos : i == korak);
    // Made current after the loop, because hiding the current page lets the tab widget pick
    // another one by itself.
    if (korak >= 0)
        pcMain->setCurrentIndex(korak);
}

// Only the two flags are reset. izabrani_ is overwritten by the next confirmed choice, and
// sljedeci_ is set to 0 when Koraci starts the payrolls.
void TfrmPlaceObracun::ZavrsiKorake() {
    IzborDjelatnika = false;
    Predlozak = false;
}

void TfrmPlaceObracun::qPregledBeforeEdit() {
    if (!ProvjeraObracunZakljucen("Izmjena"))
        return;
    qPregledEdit = true;
    Koraci();
}

void TfrmPlaceObracun::qPregledBeforeInsert() {
    if (!ProvjeraObracunZakljucen("Dodavanje"))
        return;
    // While a sequence is under way the mode it began with is kept; a fresh start by "Dodaj"
    // clears the mark that "Ispravi" left.
    if (!IzborDjelatnika)
        qPregledEdit = false;
    Koraci();
}

// Each call either shows one step and returns, or starts the payrolls. For a new employee under an
// entity with a template: the first call shows the choice, the second, after its confirmation, the
// template, and the third opens the first payroll.
void TfrmPlaceObracun::Koraci() {
    const QString run = AktivniObracunID();
    const ParametriObracuna o = obracuni_.Ucitaj(run);
    if (o.poAkontaciji)
        Predlozak = true;
    if (!IzborDjelatnika) {
        // A run paid after an advance asks for the advance run first.
        if (o.poAkontaciji) {
            TfrmPlaceObracunAkontacije d(this, ro_);
            framework::ShowModal(d);
            // Stays empty when the advance window is given up; UnesiSljedeceg then fills new
            // payrolls from the template if the entity uses one.
            AkontacijaID = d.AkontacijaID;
        }
        // The choice of employees, those not yet in the run marked.
        delete frmIzbor;
        // Built anew at each start, so it reflects the run as it is now. The old window is not
        // deleted inside its own accepted signal, because that handler sets IzborDjelatnika before
        // calling Koraci and this branch is then skipped.
        frmIzbor = new TPlaceObracunIzborDjelatnika(tsDjelatnici, run, false);
        // Makes the dialog an ordinary child on the page instead of a window. Changing the flags
        // hides a widget, hence the show() below.
        frmIzbor->setWindowFlags(Qt::Widget);
        frmIzbor->cbKoristiPredlozak->hide();
        tsDjelatnici->layout()->addWidget(frmIzbor);
        connect(frmIzbor, &QDialog::accepted, this, [this] { btnIzborDjelatnikaPotvrdiClick(); });
        connect(frmIzbor, &QDialog::rejected, this, [this] { btnIzborDjelatnikaOdustaniClick(); });
        PrikaziKorake(kIzbor);
        frmIzbor->show();
        if (qPregledEdit)
            frmIzbor->OznaciUGridu(QStringLiteral("UObracunu"));
        // The sequence goes on only when the embedded window emits accepted.
        return;
    }
    // Paid from 2024 on, the chosen employees' personal deduction must have been confirmed.
    if (o.datumIsplate >= QDate(2024, 1, 1) && ProvjeraDjelatnika(true))
        return;
    if (!Predlozak) {
        // The template only when the entity uses one and a chosen employee is not in the run yet.
        const bool koristi = obracuni_.KoristiPredlozak();
        bool noviDjelatnik = false;
        for (const QString& d : std::as_const(izabrani_))
            noviDjelatnik = noviDjelatnik || obracuni_.PlacaDjelatnika(run, d).isEmpty();
        // The step counts as done when there is nothing to confirm it for. With a template in use
        // and three chosen, one of them without a payroll, the flag stays false and the page is
        // shown; if all three have payrolls it is skipped.
        Predlozak = !koristi || !noviDjelatnik;
        if (!Predlozak) {
            uredjivacPredloska_->PostaviObracun(run);
            uredjivacPredloska_->Osvjezi();
            PrikaziKorake(kPredlozak);
            return;
        }
    }
    // "Dodaj" pressed again in the middle of a sequence also arrives here and starts from the
    // first chosen employee; payrolls already made are found and opened, not made twice.
    sljedeci_ = 0;
    UnesiSljedeceg();
}

// True means an objection was found, so the caller stops on true.
bool TfrmPlaceObracun::ProvjeraDjelatnika(bool poruka) {
    const framework::Odbijanje o = obracuni_.ProvjeriPotvrduOdbitka(AktivniObracunID(), izabrani_);
    if (poruka && o)
        framework::ShowMessage(o.poruka);
    return bool(o);
}

void TfrmPlaceObracun::btnIzborDjelatnikaPotvrdiClick() {
    // Copied out of the window, which the next start of the sequence deletes.
    izabrani_ = frmIzbor->FIzabraniDjelatnici;
    // The step's tab hidden first: the tab the widget then shows must not end the steps.
    PrikaziKorake(-1);
    IzborDjelatnika = true;
    Koraci();
}

// IzborDjelatnika is still false at this point, so the next "Dodaj" shows the choice again.
void TfrmPlaceObracun::btnIzborDjelatnikaOdustaniClick() {
    PrikaziKorake(-1);
    pcMain->setCurrentIndex(1);
}

void TfrmPlaceObracun::btnPredlozakPotvrdiClick() {
    PrikaziKorake(-1);
    Predlozak = true;
    Koraci();
}

// Answering no to the second question leaves the user on the template page with its lines
// reloaded.
void TfrmPlaceObracun::btnPredlozakOdustaniClick() {
    // The template's lines are saved as they are entered: giving up reloads them, and back to the
    // runs the run is opened for editing.
    if (!framework::AskedYes(QStringLiteral("Želite odustati od izmjena?")))
        return;
    uredjivacPredloska_->Osvjezi();
    if (!framework::AskedYes(QStringLiteral("Želite se vratiti na unos obračuna?")))
        return;
    ZavrsiKorake();
    PrikaziKorake(-1);
    pcMain->setCurrentIndex(0);
    // This call checks the right and the lock itself, so the runs page may also come up without
    // the run being opened for editing.
    qObracuniAfterEdit();
}

// Opens the payroll the employee already has, or makes and fills one first. A refusal ends the
// whole sequence on the review: payrolls made before it stay, the remaining chosen employees are
// not put in.
void TfrmPlaceObracun::UnesiSljedeceg() {
    const QString run = AktivniObracunID();
    const QString djelatnik = izabrani_.value(sljedeci_);
    QString zaglavlje = obracuni_.PlacaDjelatnika(run, djelatnik);
    if (zaglavlje.isEmpty()) {
        // From 2024 on the municipalities set the tax rates: one without them stops the entry.
        if (const framework::Odbijanje o = obracuni_.ProvjeriStopeOpcine(run, djelatnik)) {
            framework::ShowMessage(o.poruka);
            ZavrsiKorake();
            pcMain->setCurrentIndex(1);
            return;
        }
        zaglavlje = calc_.DodajDjelatnika(run, djelatnik);
        if (zaglavlje.isEmpty()) {
            framework::ShowMessage(calc_.Greska());
            ZavrsiKorake();
            pcMain->setCurrentIndex(1);
            return;
        }
        // After an advance the advance's lines are reversed (as they are, without the line
        // calculation), otherwise the template is copied.
        if (!AkontacijaID.isEmpty())
            calc_.StornoAkontacije(zaglavlje, AkontacijaID);
        else if (obracuni_.KoristiPredlozak())
            DodajPredlozak(zaglavlje);
    }
    DjelatniciPrikaz();
    // PripremiUnos and Unos take the payroll from the review's current row, so the grid is
    // reloaded and the row selected before they run.
    for (int r = 0; r < grdPregled->rowCount(); ++r)
        if (grdPregled->item(r, 0)->text() == zaglavlje)
            grdPregled->setCurrentCell(r, 1);
    PripremiUnos();
    // Setting the page that is already current raises no signal, so the lines are loaded directly;
    // otherwise the page change loads them.
    if (pcMain->currentIndex() == kUnos)
        Unos();
    else
        pcMain->setCurrentIndex(kUnos);
}

void TfrmPlaceObracun::btnUnosPreracunPlaceClick() {
    const QString z = AktivnoZaglavljeID();
    if (z.isEmpty())
        return;
    if (obracuni_.Ucitaj(AktivniObracunID()).datumIsplate >= QDate(2024, 1, 1))
        framework::ShowMessage(QStringLiteral(
            "Od 1.1.2024 godine preračun plaće nije moguće koristiti zbog zakonskog načina obračuna plaće u "
            "kojem se "
            "temeljem ukupne bruto plaće izračunava umanjenje MIO1 osnovice za obračun doprinosa!"));
    if (!ProvjeraObracunZakljucen("Izmjena"))
        return;
    if (!obracuni_.BodoviZaPreracun()) {
        framework::ShowMessage(QStringLiteral("U radnim organizacijama nije odabrana niti jedna od "
                                              "mogućnosti: broj bodova djelatnika je ukupan bruto, "
                                              "broj bodova djelatnika je iznos za isplatu"));
        return;
    }
    TfrmPlaceObracunPreracunPlace d(this);
    d.edtIznos->setText(Iznos(obracuni_.BodoviPlace(z)));
    if (framework::ShowModal(d) != QDialog::Accepted)
        return;
    bool bezSati = false;
    if (!calc_.Preracunaj(AktivniObracunID(), z, d.IznosZaPreracun, bezSati)) {
        framework::ShowMessage(calc_.Greska());
        return;
    }
    // Reported after a recalculation that did not fail, so this message does not end the method.
    if (bezSati)
        framework::ShowMessage(QStringLiteral("Da bi se napravio preračun moraju se upisati sati rada"));
    // Lets btnUnosIduciClick leave this payroll without asking about a recalculation not done.
    PreracunPlaceObavljen = true;
    Unos();
}

void TfrmPlaceObracun::btnUnosIduciClick() {
    // An entity that counts points as the gross or the payout asks before leaving a payroll not
    // recalculated whose gross differs from its points.
    const QString z = AktivnoZaglavljeID();
    if (!z.isEmpty() && !PreracunPlaceObavljen && obracuni_.BrutoRazlicitOdBodova(z) &&
        !framework::AskedYes(QStringLiteral("Niste napravili preračun plaće.\r\nŽelite ipak nastaviti?")))
        return;
    // The mark belongs to the payroll being left, not to the next one.
    PreracunPlaceObavljen = false;
    // Outside a sequence the base steps through the rows of the review; inside one the order is
    // that of izabrani_.
    if (!IzborDjelatnika || !Predlozak) {
        TfrmPlaceObracunNovaForma::btnUnosIduciClick();
        return;
    }
    if (!ZatvoriPlacu())
        return;
    // Advanced only after the payroll was closed, so a refusal above stays on the same employee.
    // With three chosen, the index goes from 2 to 3 after the last one and the sequence ends.
    if (++sljedeci_ >= izabrani_.size()) {
        ZavrsiKorake();
        framework::ShowMessage(QStringLiteral("Upisali ste podatke za zadnjeg djelatnika."));
        pcMain->setCurrentIndex(1);
        return;
    }
    UnesiSljedeceg();
}

// The base asks and may stay on the entry page without reporting it, so the current page tells
// whether the payroll was really left.
void TfrmPlaceObracun::btnUnosOdustaniClick() {
    TfrmPlaceObracunNovaForma::btnUnosOdustaniClick();
    if (pcMain->currentIndex() != kUnos)
        ZavrsiKorake();
}

} // namespace payroll::obracun
