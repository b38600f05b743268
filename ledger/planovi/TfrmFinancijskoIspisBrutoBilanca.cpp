/*
 * Extends the common report form with the options of the trial balance and starts one of two
 * reports from them. The box cbDodatnoPredefiniraniPrikazKonta decides which: ticked gives
 * RavnaBilanca, which can also write a spreadsheet file, unticked gives GrupiranaBilanca with its
 * choice of printed levels. The click handlers keep dependent controls in step, and Prikazi reads
 * the controls, validates them and passes the finished report with its filters to Pokreni. The
 * description for the trial balance per cost centre is built here too.
 */
#include "ledger/planovi/TfrmFinancijskoIspisBrutoBilanca.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TKWDateEdit.h"
#include "ledger/planovi/Bilanca.h"
#include "shell/CommonFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace ledger::planovi {

using izvjestaji::OpisForme;

namespace {

// A missing code is turned into empty text, so such cost centres stay in the list and sort to its
// top.
const char* const kMjestaEntiteta = "SELECT ID, COALESCE(Oznaka, '') AS Oznaka, Naziv FROM MjestaTroska "
                                    "WHERE RadnaOrganizacijaID = CAST(:ro AS "
                                    "uuid) ORDER BY Oznaka";

// Sets no izvjestaj factory, unlike OpisBilancePoMjestuTroska, because the report depends on the
// boxes of this form and Prikazi creates it at each run.
OpisForme opisBilance() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisBrutoBilanca");
    o.odPocetkaGodine = true;
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Bruto bilanca");
    o.grupe = izvjestaji::gPeriod | izvjestaji::gIzlazDoDatuma | izvjestaji::gKonta |
              izvjestaji::gKontniPlan | izvjestaji::gProjekt | izvjestaji::gRasponMjesta;
    o.rbRaspon = QStringLiteral("rbOdDoKonta");
    o.porukaGreske = QStringLiteral("Dohvat podataka nije uspio!");
    return o;
}

// The start state is set before any handler is connected. The handlers listen to clicked, which
// setChecked does not emit, so a dependent control needs its own matching start state in the
// constructor.
QCheckBox* kvacica(QVBoxLayout* l, const char* ime, const QString& natpis, bool zadano) {
    auto* c = new QCheckBox(natpis);
    c->setObjectName(QString::fromLatin1(ime));
    c->setChecked(zadano);
    l->addWidget(c);
    return c;
}

} // namespace

// Describes a form that needs no class of its own options: the groups name the filters to show,
// and the factory supplies the report.
OpisForme OpisBilancePoMjestuTroska() {
    OpisForme o;
    o.klasa = QStringLiteral("TfrmFinancijskoIspisBrutoBilancaPoMjestuTroska");
    o.odPocetkaGodine = true;
    o.naslov = QStringLiteral("Financijsko knjigovodstvo - Bruto bilanca po mjestu troška ");
    o.grupe = izvjestaji::gPeriod | izvjestaji::gProjekt | izvjestaji::gRasponMjesta;
    o.porukaGreske = QStringLiteral("Dohvat podataka nije uspio!");
    // A cancel reaches the report's error trap as an aborted operation.
    o.porukaPrekida = QStringLiteral("Dohvat podataka nije uspio!\r\n\r\nOperation aborted");
    // Each call makes a fresh report at the level of the cost centre, with the print options at
    // their defaults.
    o.izvjestaj = [] {
        return std::make_unique<GrupiranaBilanca>(Razina::Mjesto, GrupiranaBilanca::Ispis{});
    };
    return o;
}

// Adds this form's groups to those the base class has already built from opisBilance(), then
// connects the handlers. The controls start in the state the handlers would give them for unticked
// boxes.
TfrmFinancijskoIspisBrutoBilanca::TfrmFinancijskoIspisBrutoBilanca(QWidget* owner)
    : izvjestaji::TfrmFinancijskoIspisVlastiti(owner, opisBilance()) {
    QVBoxLayout* m = Grupa(QStringLiteral("&Dodatno"), QStringLiteral("Mogućnosti:"));
    cbUkljuciMjestaTroska =
        kvacica(m, "cbUkljuciMjestaTroska", QStringLiteral("Uključi mjesta troška"), false);
    pnlZamijeniPraznoMjestoTroska = Kontrola(new QWidget, QStringLiteral("pnlZamijeniPraznoMjestoTroska"));
    auto* z = new QHBoxLayout(pnlZamijeniPraznoMjestoTroska);
    z->setContentsMargins(0, 0, 0, 0);
    cbZamijeniPraznoMjestoTroska = new QCheckBox(QStringLiteral("Prazno mjesto troška zamijeni sa:"));
    cbZamijeniPraznoMjestoTroska->setObjectName(QStringLiteral("cbZamijeniPraznoMjestoTroska"));
    MjestoTroskaZaPrazno.edit = new QComboBox;
    MjestoTroskaZaPrazno.edit->setEditable(true);
    MjestoTroskaZaPrazno.edit->setObjectName(QStringLiteral("leMjestoTroskaZaPraznoOznaka"));
    MjestoTroskaZaPrazno.par = new QLineEdit;
    MjestoTroskaZaPrazno.par->setReadOnly(true);
    MjestoTroskaZaPrazno.par->setObjectName(QStringLiteral("leMjestoTroskaZaPraznoNaziv"));
    z->addWidget(cbZamijeniPraznoMjestoTroska);
    z->addWidget(MjestoTroskaZaPrazno.edit);
    z->addWidget(MjestoTroskaZaPrazno.par, 1);
    m->addWidget(pnlZamijeniPraznoMjestoTroska);
    // Matches cbUkljuciMjestaTroska, which starts unticked; its handler enables the panel.
    pnlZamijeniPraznoMjestoTroska->setEnabled(false);

    QVBoxLayout* i = Grupa(QStringLiteral("Ispis"), QStringLiteral("Ispis podataka:"));
    cbIspisOsnovnaKonta = kvacica(i, "cbIspisOsnovnaKonta", QStringLiteral("Ispis osnovnih konta"), true);
    cbIspisGrupaKonta =
        kvacica(i, "cbIspisGrupaKonta", QStringLiteral("Ispis grupa sintetičkih konta"), true);
    cbIspisSkupinaKonta = kvacica(i, "cbIspisSkupinaKonta", QStringLiteral("Ispis skupina konta"), true);
    cbIspisKlasaKonta = kvacica(i, "cbIspisKlasaKonta", QStringLiteral("Ispis klasa/razreda konta"), true);
    cbIspisZaglavljaGrupaKonta =
        kvacica(i, "cbIspisZaglavljaGrupaKonta", QStringLiteral("Ispis zaglavlja grupa konta"), true);
    cbIspisZaglavljaKonta =
        kvacica(i, "cbIspisZaglavljaKonta", QStringLiteral("Ispis zaglavlja konta"), true);
    QVBoxLayout* mi = Grupa(QStringLiteral("Ispis"), QStringLiteral("Mogućnosti ispisa:"));
    cbDodatnoPredefiniraniPrikazKonta =
        kvacica(mi, "cbDodatnoPredefiniraniPrikazKonta",
                QStringLiteral("Predefinirani prikaz konta [K/R | SK | SIN | KONTO ...]"), false);
    auto* naziv = new QHBoxLayout;
    naziv->addWidget(new QLabel(QStringLiteral("Naziv konta prikaži:")));
    cbDodatnoNazivKontaCijeli = new QRadioButton(QStringLiteral("cijeli"));
    cbDodatnoNazivKontaCijeli->setObjectName(QStringLiteral("cbDodatnoNazivKontaCijeli"));
    cbDodatnoNazivKontaDio = new QRadioButton(QStringLiteral("prvih"));
    cbDodatnoNazivKontaDio->setObjectName(QStringLiteral("cbDodatnoNazivKontaDio"));
    // Shortened names are the starting choice, while the number of characters is left empty here
    // and goes to the report as text.
    cbDodatnoNazivKontaDio->setChecked(true);
    edtDodatnoBrojZnakova = new QLineEdit;
    edtDodatnoBrojZnakova->setObjectName(QStringLiteral("edtDodatnoBrojZnakova"));
    naziv->addWidget(cbDodatnoNazivKontaCijeli);
    naziv->addWidget(cbDodatnoNazivKontaDio);
    naziv->addWidget(edtDodatnoBrojZnakova);
    naziv->addWidget(new QLabel(QStringLiteral("znakova")));
    mi->addLayout(naziv);

    QVBoxLayout* x = Grupa(QStringLiteral("Ispis"), QStringLiteral("Izvoz u XLS datoteku:"));
    // Relies on Grupa returning a layout that sits directly on a QGroupBox. On any other parent
    // the cast would give null and the next line would fail.
    gbIzvozUXLS = qobject_cast<QGroupBox*>(x->parentWidget());
    gbIzvozUXLS->setObjectName(QStringLiteral("gbIzvozUXLS"));
    cbUpisUXLSdatoteku =
        kvacica(x, "cbUpisUXLSdatoteku", QStringLiteral("Upis podataka u XLS datoteku"), false);
    Panel3 = Kontrola(new QWidget, QStringLiteral("Panel3"));
    auto* p3 = new QVBoxLayout(Panel3);
    p3->addWidget(new QLabel(QStringLiteral("Izaberite XLS datoteku u koju će se podaci upisati:")));
    auto* d = new QHBoxLayout;
    d->addWidget(new QLabel(QStringLiteral("Datoteka:")));
    edtNazivDatoteke = new QLineEdit;
    edtNazivDatoteke->setObjectName(QStringLiteral("edtNazivDatoteke"));
    // Nothing in this class enables the field again, so the file name comes from the dialog behind
    // btnPotraziDatoteku and not from typing.
    edtNazivDatoteke->setEnabled(false);
    btnPotraziDatoteku = new QPushButton(QStringLiteral("Potraži"));
    btnPotraziDatoteku->setObjectName(QStringLiteral("btnPotraziDatoteku"));
    btnPotraziDatoteku->setEnabled(false);
    btnKopiraj = new QPushButton(QStringLiteral("Kopiraj na medij"));
    btnKopiraj->setObjectName(QStringLiteral("btnKopiraj"));
    btnKopiraj->setEnabled(false);
    d->addWidget(edtNazivDatoteke, 1);
    d->addWidget(btnPotraziDatoteku);
    d->addWidget(btnKopiraj);
    p3->addLayout(d);
    x->addWidget(Panel3);
    // The export belongs to the predefined view alone, so the whole group waits for that box.
    gbIzvozUXLS->setEnabled(false);
    // The cost centre range exists only if the base built that group, hence the null test. It
    // starts disabled because cost centres are not included at first.
    if (rbSvaMjestaTroska)
        rbSvaMjestaTroska->parentWidget()->setEnabled(false);

    framework::On(cbUkljuciMjestaTroska, &QCheckBox::clicked, this, [this] { cbUkljuciMjestaTroskaClick(); });
    for (QCheckBox* c : {cbIspisOsnovnaKonta, cbIspisGrupaKonta, cbIspisSkupinaKonta, cbIspisKlasaKonta,
                         cbIspisZaglavljaGrupaKonta, cbIspisZaglavljaKonta})
        framework::On(c, &QCheckBox::clicked, this, [this] { cbUkljuciMjestaTroskaClick(); });
    framework::On(cbZamijeniPraznoMjestoTroska, &QCheckBox::clicked, this,
                  [this] { cbZamijeniPraznoMjestoTroskaClick(); });
    // Picking a cost centre ticks the replacement box by itself. Since setChecked emits no
    // clicked, cbZamijeniPraznoMjestoTroskaClick does not run and cannot overwrite the pick with
    // "99".
    framework::On(MjestoTroskaZaPrazno.edit, &QComboBox::currentIndexChanged, this, [this] {
        MjestoTroskaZaPrazno.par->setText(MjestoTroskaZaPrazno.drugi());
        // The test for text keeps the box unticked when the list is merely being cleared.
        if (!MjestoTroskaZaPrazno.tekst().isEmpty())
            cbZamijeniPraznoMjestoTroska->setChecked(true);
    });
    framework::On(cbDodatnoPredefiniraniPrikazKonta, &QCheckBox::clicked, this,
                  [this] { cbDodatnoPredefiniraniPrikazKontaClick(); });
    framework::On(cbUpisUXLSdatoteku, &QCheckBox::clicked, this, [this] { cbUpisUXLSdatotekuClick(); });
    framework::On(btnPotraziDatoteku, &QPushButton::clicked, this, [this] { btnPotraziDatotekuClick(); });
    framework::On(btnKopiraj, &QPushButton::clicked, this, [this] { btnKopirajClick(); });
}

void TfrmFinancijskoIspisBrutoBilanca::FormShow() {
    izvjestaji::TfrmFinancijskoIspisVlastiti::FormShow();
    MjestoTroskaZaPrazno.napuni(Veza(), QString::fromLatin1(kMjestaEntiteta));
    dtpOdDatuma->setFocus();
}

// Brings everything that depends on cost centres to a known state: the range returns to "all" with
// both ends emptied, and the replacement is ticked or unticked along with the main box. A range or
// replacement chosen earlier is therefore lost on each call.
void TfrmFinancijskoIspisBrutoBilanca::cbUkljuciMjestaTroskaClick() {
    const bool ukljucena = cbUkljuciMjestaTroska->isChecked();
    if (rbSvaMjestaTroska) {
        rbSvaMjestaTroska->setChecked(true);
        OdMjestaTroska.ocisti();
        DoMjestaTroska.ocisti();
        rbSvaMjestaTroska->parentWidget()->setEnabled(ukljucena);
    }
    pnlZamijeniPraznoMjestoTroska->setEnabled(ukljucena);
    cbZamijeniPraznoMjestoTroska->setChecked(ukljucena);
    // Called directly, because the setChecked above does not emit clicked.
    cbZamijeniPraznoMjestoTroskaClick();
}

// Ticking proposes a default replacement and unticking clears it. If no cost centre has that code
// the box stays ticked, and Prikazi asks for a choice as long as the name is empty.
void TfrmFinancijskoIspisBrutoBilanca::cbZamijeniPraznoMjestoTroskaClick() {
    if (cbZamijeniPraznoMjestoTroska->isChecked()) {
        // The cost centre coded "99", when there is one.
        const QSignalBlocker b(MjestoTroskaZaPrazno.edit);
        // With the list's signals blocked, the handler that normally copies the name does not run,
        // so the name is set here.
        if (MjestoTroskaZaPrazno.postavi(QStringLiteral("99")))
            MjestoTroskaZaPrazno.par->setText(MjestoTroskaZaPrazno.drugi());
    } else
        MjestoTroskaZaPrazno.ocisti();
}

// Unticking only disables the export group and leaves its boxes as they are. That starts no
// export, since Prikazi reads the file name solely in the branch for the predefined view.
void TfrmFinancijskoIspisBrutoBilanca::cbDodatnoPredefiniraniPrikazKontaClick() {
    gbIzvozUXLS->setEnabled(cbDodatnoPredefiniraniPrikazKonta->isChecked());
}

// Unticking also drops the file name, so ticking again starts without a file. btnKopiraj needs no
// change here, because its handler returns on an empty name.
void TfrmFinancijskoIspisBrutoBilanca::cbUpisUXLSdatotekuClick() {
    const bool da = cbUpisUXLSdatoteku->isChecked();
    Panel3->setEnabled(da);
    btnPotraziDatoteku->setEnabled(da);
    if (!da)
        edtNazivDatoteke->clear();
}

void TfrmFinancijskoIspisBrutoBilanca::btnPotraziDatotekuClick() {
    QFileDialog dlg(this, QStringLiteral("Otvaranje XLS datoteke za upis podataka"), QString(),
                    QStringLiteral("XLS datoteke (*.xlsx)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode lets the user name a file that does not exist yet, and the default suffix
    // completes a bare name: "bilanca" becomes "bilanca.xlsx".
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("xlsx"));
    if (framework::ShowModal(dlg) == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        edtNazivDatoteke->setText(dlg.selectedFiles().first());
}

// Copies the chosen file to a second place. Cancelling either ends quietly or, once a target is
// accepted, gives way to one of two messages; the details of a failed copy are not shown.
void TfrmFinancijskoIspisBrutoBilanca::btnKopirajClick() {
    if (edtNazivDatoteke->text().isEmpty())
        return;
    QFileDialog dlg(this, QStringLiteral("Spremanje XLS datoteke na magnetni medij"), QString(),
                    QStringLiteral("XLS datoteke (*.xlsx)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("xlsx"));
    // Offers the source's own name without its folder, so "/izvoz/bilanca.xlsx" is proposed as
    // "bilanca.xlsx".
    dlg.selectFile(QFileInfo(edtNazivDatoteke->text()).fileName());
    if (framework::ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    try {
        shell::KopirajDatoteku(edtNazivDatoteke->text(), dlg.selectedFiles().first());
        framework::ShowMessage(QStringLiteral("Datoteka je uspješno kopirana."));
    } catch (const std::exception&) {
        framework::ShowMessage(QStringLiteral("Kopiranje datoteke nije uspjelo."));
    }
}

// Works in four steps: check the input, build the report the boxes ask for, run it, then look at
// the outcome of the export. A failed check returns before any report exists.
void TfrmFinancijskoIspisBrutoBilanca::Prikazi() {
    izvjestaji::Filteri f;
    if (!Provjeri(f))
        return;
    // A replacement has a meaning only with cost centres included, so this combination starts no
    // report.
    if (cbZamijeniPraznoMjestoTroska->isChecked() && !cbUkljuciMjestaTroska->isChecked())
        return;
    if (cbZamijeniPraznoMjestoTroska->isChecked() && MjestoTroskaZaPrazno.drugi().isEmpty()) {
        Zaustavi(MjestoTroskaZaPrazno.edit,
                 QStringLiteral("Niste odabrali zamjenu za prazno mjesto troška."));
        return;
    }
    f.PrikazMjestaTroska = cbUkljuciMjestaTroska->isChecked();
    std::unique_ptr<izvjestaji::Izvjestaj> izvjestaj;
    // Declared outside the branch because RavnaBilanca gets its address and the report itself is
    // moved into Pokreni; this variable is what remains to be read afterwards. For the grouped
    // report it stays at its defaults.
    RavnaBilanca::Izvoz izvoz;
    const bool ravna = cbDodatnoPredefiniraniPrikazKonta->isChecked();
    if (ravna) {
        // A name left in the field counts only while the export box is ticked; otherwise an empty
        // name is passed.
        const QString datoteka = cbUpisUXLSdatoteku->isChecked() ? edtNazivDatoteke->text() : QString();
        if (!datoteka.isEmpty())
            btnKopiraj->setEnabled(true);
        auto r = std::make_unique<RavnaBilanca>(
            f.PrikazMjestaTroska,
            cbZamijeniPraznoMjestoTroska->isChecked() ? MjestoTroskaZaPrazno.tekst() : QString(),
            cbDodatnoNazivKontaCijeli->isChecked(), edtDodatnoBrojZnakova->text(), datoteka);
        // Has to come before the move, while r still has the concrete type that offers
        // IshodIzvoza.
        r->IshodIzvoza(&izvoz);
        izvjestaj = std::move(r);
    } else {
        // The printed levels and headings apply to the grouped report only, whereas the length of
        // account names is passed to both kinds.
        GrupiranaBilanca::Ispis ispis;
        ispis.osnovna = cbIspisOsnovnaKonta->isChecked();
        ispis.grupe = cbIspisGrupaKonta->isChecked();
        ispis.skupine = cbIspisSkupinaKonta->isChecked();
        ispis.klase = cbIspisKlasaKonta->isChecked();
        ispis.zaglavljaGrupa = cbIspisZaglavljaGrupaKonta->isChecked();
        ispis.zaglavlja = cbIspisZaglavljaKonta->isChecked();
        ispis.cijeliNaziv = cbDodatnoNazivKontaCijeli->isChecked();
        ispis.brojZnakova = edtDodatnoBrojZnakova->text();
        izvjestaj = std::make_unique<GrupiranaBilanca>(Razina::Konto, ispis);
    }
    try {
        // Cancelling is an ordinary result and gets its own message, while a failure arrives as an
        // exception whose text is appended to the message below. Both return before the export is
        // looked at.
        if (Pokreni(std::move(izvjestaj), f) == izvjestaji::Ishod::Prekinut) {
            framework::ShowMessage(QStringLiteral("Prekinuli ste dohvat podataka!"));
            return;
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Dohvat podataka nije uspio!\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    // The report itself has run by now and only the file failed, so just the export error is shown
    // and copying is switched off again.
    if (!izvoz.greska.isEmpty()) {
        btnKopiraj->setEnabled(false);
        framework::ShowMessage(izvoz.greska);
    }
}

} // namespace ledger::planovi
