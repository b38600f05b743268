/*
 * Gathers the choices for one run that makes invoices from billing orders, then starts that run.
 * The constructor lays out the controls, and FormShow fills the lists from the main connection and
 * preselects the user's saved sales defaults. On confirm, Parametri turns the controls into one
 * PodaciNaloga, which ProvjeriRacunePoNalozima checks and GenerirajRacunePoNalozima then executes.
 * The dialog keeps no state beyond its controls, so the lists must be filled before Parametri can
 * return useful ids.
 */
#include "sales/pregled/TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje.h"

#include "documents/IzborDijaloga.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace sales::pregled {

using framework::dokumentServisi;
using framework::On;

namespace {

// Used both as the tooltip of the field and as the message behind its caption button. It tells the
// user that a text starting with % is added to the order's existing text; the dialog does not
// interpret the sign and hands the text on as typed.
const QString kPomocPeriodaObracuna = QStringLiteral(
    "Ako period obračuna započinje sa znakom %, tada će se na postojeći tekst u nalogu dodati tekst "
    "koji upišete u polje Period obračuna");

} // namespace

TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje::
    TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje(QWidget* owner)
    : TfrmInheritForm(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje"));
    SetCaption(QStringLiteral("Prodaja - Generiranje računa po nalozima za fakturiranje"));
    auto* glavni = new QVBoxLayout(this);
    auto* osnovno = new QGroupBox(QStringLiteral("&Osnovno"), this);
    auto* f = new QFormLayout(osnovno);
    dtpDatumRacuna = new framework::TKWDateEdit(osnovno);
    leDjelatnik = new QComboBox(osnovno);
    leNacinPlacanja = new QComboBox(osnovno);
    f->addRow(QStringLiteral("Datum računa:"), dtpDatumRacuna);
    f->addRow(QStringLiteral("Fakturira:"), leDjelatnik);
    f->addRow(QStringLiteral("Način plaćanja:"), leNacinPlacanja);
    auto* pnlPlacanje = new QGroupBox(QStringLiteral("Na osnovu naloga:"), osnovno);
    auto* lp = new QHBoxLayout(pnlPlacanje);
    // The four buttons share one parent, which makes Qt treat them as exclusive: checking one
    // clears the others.
    rbTjedno = new QRadioButton(QStringLiteral("T&jedno"), pnlPlacanje);
    rbMjesecno = new QRadioButton(QStringLiteral("&Mjesečno"), pnlPlacanje);
    rbTromjesecno = new QRadioButton(QStringLiteral("&Tromjesečno"), pnlPlacanje);
    rbGodisnje = new QRadioButton(QStringLiteral("&Godišnje"), pnlPlacanje);
    for (QRadioButton* r : {rbTjedno, rbMjesecno, rbTromjesecno, rbGodisnje})
        lp->addWidget(r);
    // Monthly is the starting choice and also the fallback branch in Parametri, so the two should
    // be changed together.
    rbMjesecno->setChecked(true);
    f->addRow(pnlPlacanje);
    // A flat button stands in for a label here so that a click on the caption can show the help
    // text.
    lbPeriodObracuna = new QPushButton(QStringLiteral("Period obračuna:"), osnovno);
    lbPeriodObracuna->setFlat(true);
    edtPeriodObracuna = new QLineEdit(osnovno);
    edtPeriodObracuna->setToolTip(kPomocPeriodaObracuna);
    f->addRow(lbPeriodObracuna, edtPeriodObracuna);
    auto* dok = new QWidget(osnovno);
    auto* ld = new QHBoxLayout(dok);
    ld->setContentsMargins(0, 0, 0, 0);
    leDokumentRacuna = new QComboBox(dok);
    btnPomocPostavkeFiskalizacije = new QPushButton(QStringLiteral("?"), dok);
    ld->addWidget(leDokumentRacuna, 1);
    ld->addWidget(btnPomocPostavkeFiskalizacije);
    f->addRow(QStringLiteral("Dokument:"), dok);
    lePeriodDostave = new QComboBox(osnovno);
    f->addRow(QStringLiteral("Period dostave:"), lePeriodDostave);
    glavni->addWidget(osnovno);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(lbPeriodObracuna, &QPushButton::clicked, this, [] { framework::ShowMessage(kPomocPeriodaObracuna); });
    // The message explains when the invoice kind chosen here counts: only where no initial sales
    // document is set up in the sales document settings.
    On(btnPomocPostavkeFiskalizacije, &QPushButton::clicked, this, [] {
        framework::ShowMessage(
            QStringLiteral("Ovaj uvjet će se uzeti u obzir samo ako nije definiran\r\nInicijalni "
                           "dokument prodaje u Dokumentima prodaje\r\n[Dokumenti prodaje -> "
                           "Prodaja -> Generiranje dokumenta prodaje]."));
    });
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Each list is filled before its default is selected, since a selection needs the rows to be
// there. The delivery period gets no saved default.
void TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje::FormShow() {
    TfrmInheritForm::FormShow();
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    // Invoice kinds are found by the name of their class, so renaming that class in the database
    // would leave this list empty.
    documents::NapuniIzbor(
        leDokumentRacuna, conn,
        QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k "
                       "ON k.ID = d.KlasaID WHERE k.Naziv = 'Računi' ORDER BY d.Naziv"));
    documents::NapuniIzbor(leDjelatnik, conn,
                           QStringLiteral("SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime"));
    documents::NapuniIzbor(leNacinPlacanja, conn,
                           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"));
    documents::NapuniIzbor(lePeriodDostave, conn,
                           QStringLiteral("SELECT ID, Naziv FROM ProizvodnjaPeriodiDostave ORDER BY Naziv"));
    documents::Izaberi(leDokumentRacuna,
                       documents::PostavkaProdajeKorisnika(conn, QStringLiteral("DefaultDokumentRacunaID")));
    documents::Izaberi(leDjelatnik,
                       documents::PostavkaProdajeKorisnika(conn, QStringLiteral("DefFakturiraID")));
    // Unlike the two defaults above, which are passed to Izaberi, this setting is matched against
    // the displayed name. findText returns -1 when no entry has that exact text, and the list then
    // stays as the fill left it.
    const int i = leNacinPlacanja->findText(
        documents::PostavkaProdajeKorisnika(conn, QStringLiteral("DefNacinPlacanja")));
    if (i >= 0)
        leNacinPlacanja->setCurrentIndex(i);
    dtpDatumRacuna->SetDate(QDateTime(QDate::currentDate(), QTime(0, 0)));
    dtpDatumRacuna->setFocus();
}

// Only reads the controls and checks nothing; the confirm makes sure of the date before calling
// it, and an empty list choice travels on as an empty id.
PodaciNaloga TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje::Parametri() const {
    PodaciNaloga p;
    p.radnaOrganizacijaID = dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.datumRacuna = dtpDatumRacuna->Date().toDate();
    // The first checked button wins and monthly is what remains. With quarterly checked, the first
    // test fails, the second gives kTromjesecno and the yearly test is not reached.
    p.frekvencija = rbTjedno->isChecked()        ? kTjedno
                    : rbTromjesecno->isChecked() ? kTromjesecno
                    : rbGodisnje->isChecked()    ? kGodisnje
                                                 : kMjesecno;
    p.periodDostaveID = documents::Izabrano(lePeriodDostave);
    p.dokumentRacunaID = documents::Izabrano(leDokumentRacuna);
    p.fakturiraID = documents::Izabrano(leDjelatnik);
    p.nacinPlacanjaID = documents::Izabrano(leNacinPlacanja);
    // The name goes along with the id from the same list entry; with nothing selected it is empty.
    p.nacinPlacanja = leNacinPlacanja->currentIndex() >= 0 ? leNacinPlacanja->currentText() : QString();
    p.periodObracuna = edtPeriodObracuna->text();
    return p;
}

// The right to add in the sales module is checked before anything else, and each early return
// leaves the dialog open with its entries.
void TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje::btnPotvrdiClick() {
    framework::Guard([this] {
        if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Dodavanje"), true))
            return;
        if (!dtpDatumRacuna->DateValid())
            return;
        ado::TADOConnection& conn = *framework::shellHooks().connMain;
        // Taken once and const, so the values that pass the check are exactly the ones the run
        // uses.
        const PodaciNaloga p = Parametri();
        // A non-empty text is the reason the run cannot start. The focus then goes to the first
        // empty field in the order invoice kind, employee, payment method: with a kind chosen but
        // no employee, it lands on leDjelatnik. The last branch also takes the focus when both of
        // those are filled.
        const QString poruka = ProvjeriRacunePoNalozima(conn, p);
        if (!poruka.isEmpty()) {
            framework::ShowMessage(poruka);
            (p.dokumentRacunaID.isEmpty() ? leDokumentRacuna
             : p.fakturiraID.isEmpty()    ? leDjelatnik
                                          : leNacinPlacanja)
                ->setFocus();
            return;
        }
        // One set-based run: the progress window says what runs, without steps.
        auto* napredak = new framework::TfrmProgress(window());
        // The run is a single call that reports no progress and cannot be interrupted from here,
        // so the bar, the animation and the cancel button are hidden and just the text remains.
        napredak->Label1->setText(QStringLiteral("Generiranje računa je u tijeku..."));
        napredak->Progress->hide();
        napredak->Animacija->hide();
        napredak->btnOdustani->hide();
        napredak->show();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        int n = 0;
        // Qt keeps override cursors on a stack, so the one set above needs exactly one restore on
        // either path. The catch undoes the cursor and the progress window for any exception type,
        // then passes the error on to the surrounding Guard.
        try {
            n = GenerirajRacunePoNalozima(conn, p);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            napredak->close();
            throw;
        }
        QApplication::restoreOverrideCursor();
        napredak->close();
        // A run that finds nothing to invoice is not an error: it reports 0 and the dialog closes
        // as after any completed run.
        framework::ShowMessage(QStringLiteral("Generirano računa: %1").arg(n));
        close();
    });
}

} // namespace sales::pregled
