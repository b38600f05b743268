/*
 * Collects the settings of an import from DBF files, for retail or for catering, and runs it. One
 * form class serves both variants: FUgostitelji picks the captions, the options offered and the
 * status window. FormShow proposes the current month and the organisation's stored folders;
 * btnPokreniClick turns the controls into a PostavkeUvozaDBF and hands it to UvozIzDBFa. The run
 * reports its lines through a callback into the status window, and an exception from it is caught
 * and shown there.
 */
#include "goods/purchasing/TfrmNabavaUvozIzDBFa.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/purchasing/GumbiDatuma.h"
#include "goods/purchasing/UvozIzDBFa.h"
#include "shell/CommonRights.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace purchasing {

namespace {

// One tick box of the form. zastavica is the key by which the import is told what to do, so it is
// not just a label; the last two members are the initial ticks for retail and for catering.
struct OpcijaUvozaDBF {
    const char* natpis;
    const char* zastavica;
    // A bit mask: 3 offers the option in both variants. With 2, the retail form tests 2 & 1, gets
    // 0 and leaves the option out.
    int varijante; // 1 retail, 2 catering
    bool maloprodaja;
    bool ugostitelji;
};

// The options of "Podaci:", the flag each sets and whether it is ticked at the start.
const OpcijaUvozaDBF kOpcijeUvozaDBF[] = {
    {"Pošte", "FPoste", 3, true, true},
    {"Poslovni partneri", "FPoslovniPartneri", 3, true, true},
    {"Poslovne jedinice", "FPoslovneJedinice", 3, true, true},
    {"Porezi - PDV", "FPorezi", 3, true, true},
    {"Porezi na potrošnju", "FPorezNaPotrosnju", 2, false, true},
    {"Jedinice mjere", "FJediniceMjere", 3, true, true},
    {"Klasifikatori", "FKlasifikatori", 3, true, true},
    {"Roba/usluge", "FRobaUsluge", 3, true, true},
    {"Repromaterijali", "FRepromaterijali", 2, false, false},
    {"Normativi", "FNormativi", 2, false, false},
    {"Sastavnice proizvoda", "FSastavnice", 2, false, false},
    {"Cjenik", "FCjenik", 3, false, false},
    {"Dokumenti", "FDokumenti", 3, true, true},
    {"Knjiženja - ulazi", "FKnjizenjaUlazi", 3, true, false},
    {"Knjiženja - izlazi", "FKnjizenjaIzlazi", 3, false, false},
    {"Knjiženja - zapisnici", "FKnjizenjaZapisnici", 3, false, false},
    {"Knjiženja - fakturiranje", "FKnjizenjaFakturiranje", 1, false, false},
    {"Mjesta troška", "FMjestaTroska", 1, false, false},
    {"Opasne kemikalije", "FOpasneKemikalije", 1, false, false},
    {"Uvezi mase uz robu", "FMasaRobe", 1, false, false},
};

// Makes a folder ready to have file names appended: "/data/dbf" becomes "/data/dbf/", and a path
// already ending in a slash is unchanged. Empty stays empty rather than becoming "/", which the
// check for a missing path in btnPokreniClick depends on.
QString mapaUvozaDBF(const QString& m) {
    return m.isEmpty() || m.endsWith(QLatin1Char('/')) ? m : m + QLatin1Char('/');
}

} // namespace

// Shows the log and the progress of one run. The form writes to memoMain, lblPojedino and
// pbSveUkupno directly, so they must all be created here.
TfrmNabavaUvozIzDBFaStatus::TfrmNabavaUvozIzDBFaStatus(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Uvoz iz DBF-a - Status"));
    auto* l = new QVBoxLayout(this);
    memoMain = new QPlainTextEdit(this);
    memoMain->setReadOnly(true);
    lblPojedino = new QLabel(this);
    pbPojedino = new QProgressBar(this);
    pbSveUkupno = new QProgressBar(this);
    l->addWidget(memoMain);
    l->addWidget(lblPojedino);
    l->addWidget(pbPojedino);
    l->addWidget(new QLabel(QStringLiteral("Sve ukupno:"), this));
    l->addWidget(pbSveUkupno);
    // The run has ended when the window is seen: its button only closes it.
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    l->addWidget(btnZatvori, 0, Qt::AlignRight);
    connect(btnZatvori, &QPushButton::clicked, this, &QDialog::close);
    resize(520, 360);
}

// Builds the controls for the chosen variant; the dates and the folders are filled in later by
// FormShow. The object name differs between the variants, so the two forms can be told apart by
// it.
TfrmNabavaUvozIzDBFa::TfrmNabavaUvozIzDBFa(QWidget* owner, const QString& modul, bool ugostitelji)
    : TfrmInheritForm(owner), FModul(modul), FUgostitelji(ugostitelji) {
    setObjectName(ugostitelji ? QStringLiteral("frmNabavaUvozIzDBFaUgostitelji")
                              : QStringLiteral("frmNabavaUvozIzDBFa"));
    SetCaption(ugostitelji ? QStringLiteral("Uvoz iz DBF-a za ugostiteljstvo")
                           : QStringLiteral("Uvoz iz DBF-a za robno knjigovodstvo"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);

    auto* gDatum = new QGroupBox(QStringLiteral("Za datum:"), osnovno);
    o->addWidget(gDatum);
    auto* dl = new QHBoxLayout(gDatum);
    dtpOdDatuma = new framework::TKWDateEdit(gDatum);
    dtpDoDatuma = new framework::TKWDateEdit(gDatum);
    dl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDatum));
    dl->addWidget(dtpOdDatuma);
    dl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDatum));
    dl->addWidget(dtpDoDatuma);
    DodajGumbeDatuma(this, dl, dtpOdDatuma, dtpDoDatuma,
                     ugostitelji ? QStringLiteral("DJT") : QStringLiteral("DJGT"));

    auto* gJedinica = new QGroupBox(QStringLiteral("Za poslovnu jedinicu:"), osnovno);
    o->addWidget(gJedinica);
    auto* jl = new QHBoxLayout(gJedinica);
    // Both radio buttons have the group box as parent, which makes them exclude each other without
    // further code.
    rbSve = new QRadioButton(QStringLiteral("Sve"), gJedinica);
    rbJedna = new QRadioButton(gJedinica);
    lePoslovnaJedinicaOznaka = new QLineEdit(gJedinica);
    jl->addWidget(rbSve);
    jl->addWidget(rbJedna);
    jl->addWidget(lePoslovnaJedinicaOznaka);
    rbSve->setChecked(true);

    // Creates one folder row and hands the edit and the button back through the reference
    // parameters. Both calls must come before the click handlers are connected below, as these use
    // the buttons created here.
    const auto putanja = [&](const char* naslov, QLineEdit*& edt, QPushButton*& gumb) {
        auto* g = new QGroupBox(QString::fromUtf8(naslov), osnovno);
        o->addWidget(g);
        auto* pl = new QHBoxLayout(g);
        edt = new QLineEdit(g);
        gumb = new QPushButton(QStringLiteral("..."), g);
        pl->addWidget(edt);
        pl->addWidget(gumb);
    };
    putanja("Putanja do DBF datoteka:", edtPutanja, stvIzvoriste);
    putanja("Putanja do DBF datoteka matičnih podataka:", edtPutanjaMaticni, stvIzvoristeMaticni);

    auto* gPodaci = new QGroupBox(QStringLiteral("Podaci:"), osnovno);
    o->addWidget(gPodaci);
    auto* pg = new QGridLayout(gPodaci);
    // Counts only the options that are shown, so skipped ones leave no gaps in the two columns.
    // The fifth one shown has n = 4 and lands in row 2, column 0.
    int n = 0;
    for (const OpcijaUvozaDBF& op : kOpcijeUvozaDBF) {
        if (!(op.varijante & (ugostitelji ? 2 : 1)))
            continue;
        auto* c = new QCheckBox(QString::fromUtf8(op.natpis), gPodaci);
        c->setChecked(ugostitelji ? op.ugostitelji : op.maloprodaja);
        pg->addWidget(c, n / 2, n % 2);
        ++n;
        // The box is filed under its flag, not its caption, so a caption can change without
        // affecting what btnPokreniClick passes on.
        Podaci.insert(QLatin1String(op.zastavica), c);
    }

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPokreni = new QPushButton(QStringLiteral("&Pokreni"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPokreni);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPokreni, &QPushButton::clicked, this, [this] { btnPokreniClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    On(stvIzvoriste, &QPushButton::clicked, this, [this] { stvIzvoristeClick(); });
    On(stvIzvoristeMaticni, &QPushButton::clicked, this, [this] { stvIzvoristeMaticniClick(); });
    // Typing a unit code selects the single unit by itself. textEdited is sent for the user's
    // typing and not for setText, so filling the edit from code would not switch the choice.
    On(lePoslovnaJedinicaOznaka, &QLineEdit::textEdited, this, [this] { rbJedna->setChecked(true); });
}

// Sets the caption again with the module name in front, then the proposed period and folders. Each
// showing overwrites what these edits held before.
void TfrmNabavaUvozIzDBFa::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - ") +
               (FUgostitelji ? QStringLiteral("Uvoz iz DBF-a za ugostiteljstvo")
                             : QStringLiteral("Uvoz iz DBF-a za robno knjigovodstvo")));
    const QDate d = QDate::currentDate();
    // The period runs from the first to the last day of the current month; in February 2024 that
    // is the 1st to the 29th.
    dtpOdDatuma->SetDate(QDate(d.year(), d.month(), 1));
    dtpDoDatuma->SetDate(QDate(d.year(), d.month(), d.daysInMonth()));
    auto& s = framework::dokumentServisi();
    edtPutanja->setText(s.PodatakRadneOrganizacije(QStringLiteral("NabavaDefPutanjaUvozIzDBFa")));
    edtPutanjaMaticni->setText(
        s.PodatakRadneOrganizacije(QStringLiteral("NabavaDefPutanjaUvozIzDBFaMaticniPodaci")));
}

// A cancelled folder dialog returns an empty string, and the path already entered is then kept.
void TfrmNabavaUvozIzDBFa::stvIzvoristeClick() {
    const QString m =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), edtPutanja->text());
    if (!m.isEmpty())
        edtPutanja->setText(mapaUvozaDBF(m));
}

void TfrmNabavaUvozIzDBFa::stvIzvoristeMaticniClick() {
    const QString m =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), edtPutanjaMaticni->text());
    if (!m.isEmpty())
        edtPutanjaMaticni->setText(mapaUvozaDBF(m));
}

// Reads the controls, checks the main folder, logs the start and runs the import within this call.
// Only the main folder is required; the master data folder may be empty and is passed on like
// that.
void TfrmNabavaUvozIzDBFa::btnPokreniClick() {
    PostavkeUvozaDBF p;
    // Typed paths have not gone through the folder dialog, so they are trimmed and given their
    // closing slash here.
    p.Putanja = mapaUvozaDBF(edtPutanja->text().trimmed());
    p.PutanjaMaticni = mapaUvozaDBF(edtPutanjaMaticni->text().trimmed());
    if (p.Putanja.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definirana putanja do DBF datoteka."));
        return;
    }
    p.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // The code counts only while the single unit is selected; text left in the edit after going
    // back to "Sve" is ignored, and an empty code is passed.
    p.PoslovnaJedinicaOznaka = rbJedna->isChecked() ? lePoslovnaJedinicaOznaka->text().trimmed() : QString();
    p.OdDatuma = dtpOdDatuma->Date().toDate();
    p.DoDatuma = dtpDoDatuma->Date().toDate();
    p.Ugostitelji = FUgostitelji;
    // Only the flags of ticked boxes enter the set. Options the variant does not offer have no box
    // and so can never be in it.
    for (auto i = Podaci.begin(); i != Podaci.end(); ++i)
        if (i.value()->isChecked())
            p.Podaci.insert(i.key());
    // The entry is written before the run starts, so an import that breaks off leaves a trace of
    // its start too.
    framework::UpisiAktivnost(QStringLiteral("Nabava"),
                              FUgostitelji ? QStringLiteral("Uvoz iz DBF-a - ugostitelji")
                                           : QStringLiteral("Uvoz iz DBF-a"),
                              QStringLiteral("Uvoz pokrenut"), QString());
    // The window of an earlier run is removed first, so the new run starts with an empty log and
    // the form keeps one status window at most.
    delete StatusForm;
    StatusForm =
        FUgostitelji ? new TfrmNabavaUvozIzDBFaUgostiteljiStatus(this) : new TfrmNabavaUvozIzDBFaStatus(this);
    StatusForm->show();
    // Each line is added to the log and also shown as the current step. It reaches the window
    // through StatusForm, which therefore has to be set before the run begins.
    const auto memo = [this](const QString& red) {
        StatusForm->memoMain->appendPlainText(red);
        StatusForm->lblPojedino->setText(red);
    };
    try {
        UvozIzDBFa(*framework::shellHooks().connMain).Pokreni(p, memo);
        // The total bar jumps to full only once the run has returned; after an exception it stays
        // where it was.
        StatusForm->pbSveUkupno->setValue(StatusForm->pbSveUkupno->maximum());
    } catch (const std::exception& e) {
        // The reason goes into the log, followed by the line saying the import was interrupted,
        // and only then comes the message box. The status window stays open with everything logged
        // up to the failure.
        memo(QString::fromUtf8(e.what()));
        memo(QStringLiteral("Uvoz podataka je prekinut."));
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
}

} // namespace purchasing
