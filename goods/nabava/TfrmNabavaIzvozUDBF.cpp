/*
 * Lets the user pick a target folder, a date range and the parts of the data, and runs the export
 * to DBF files through IzvozUDBF. FormShow takes the folders from the organisation's data, then
 * PodesiDatume proposes the range from what the target folder already holds. Copying the initial
 * files replaces files in that folder, so the dates are worked out again afterwards. One table of
 * parts drives both the check boxes and the set handed to the export, with the label as the link
 * between them.
 */
#include "goods/nabava/TfrmNabavaIzvozUDBF.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/GumbiDatuma.h"
#include "goods/nabava/IzvozUDBF.h"
#include "goods/nabava/NapredakNabave.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace goods::nabava {

namespace {

// Gives a folder its closing slash, because file names are appended to it directly: "dbf" becomes
// "dbf/", and "dbf/" stays as it is. An empty path stays empty; with a slash it would mean the
// root folder and would get past the isEmpty checks of the handlers.
QString mapaIzvozaDBF(const QString& m) {
    return m.isEmpty() || m.endsWith(QLatin1Char('/')) ? m : m + QLatin1Char('/');
}

// The parts of "Podaci:", the part of the export each runs ("Dokumenti" runs none) and its start.
const struct {
    // Also the key of the check box in Dijelovi, so each label must be unique.
    const char* natpis;
    // Must not be null: btnPrikaziClick reads the first character to tell an empty name from a
    // real one. The name can differ from the label, as in the last row.
    const char* dio;
    bool ukljucen;
} kDijeloviIzvozaDBF[] = {
    {"Poslovne jedinice", "Poslovne jedinice", false},
    {"Klasifikatori", "Klasifikatori", false},
    {"Porezi", "Porezi", false},
    {"Roba/usluge", "Roba/usluge", false},
    {"Cjenik", "Cjenik", false},
    {"Dokumenti", "", false},
    {"Knjiženja - zaduženja za vlastite proizvode", "Knjiženja", true},
};

} // namespace

// Builds the controls without reading any data; folders and dates come in FormShow. The two dates
// of the last documents are read only and serve as information, since the export takes its range
// from the other two.
TfrmNabavaIzvozUDBF::TfrmNabavaIzvozUDBF(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(QStringLiteral("frmNabavaIzvozUDBF"));
    SetCaption(QStringLiteral("Izvoz u DBF"));
    auto* glavni = new QVBoxLayout(this);
    auto* kartice = new QTabWidget(this);
    glavni->addWidget(kartice);
    auto* osnovno = new QWidget(kartice);
    kartice->addTab(osnovno, QStringLiteral("&Osnovno"));
    auto* o = new QVBoxLayout(osnovno);
    auto* gZadnji = new QGroupBox(QStringLiteral("Datumi zadnjih dokumenata:"), osnovno);
    o->addWidget(gZadnji);
    auto* zl = new QHBoxLayout(gZadnji);
    dtpDatumZadnjegDokumentaMDF = new framework::TKWDateEdit(gZadnji);
    dtpDatumZadnjegDokumentaDBF = new framework::TKWDateEdit(gZadnji);
    dtpDatumZadnjegDokumentaMDF->setReadOnly(true);
    dtpDatumZadnjegDokumentaDBF->setReadOnly(true);
    zl->addWidget(new QLabel(QStringLiteral("Datum zadnjeg dokumenta u MDF tablici:"), gZadnji));
    zl->addWidget(dtpDatumZadnjegDokumentaMDF);
    zl->addWidget(new QLabel(QStringLiteral("Datum zadnjeg dokumenta u DBF tablici:"), gZadnji));
    zl->addWidget(dtpDatumZadnjegDokumentaDBF);
    auto* gParametri = new QGroupBox(QStringLiteral("Parametri:"), osnovno);
    o->addWidget(gParametri);
    auto* pl = new QHBoxLayout(gParametri);
    dtpOdDatuma = new framework::TKWDateEdit(gParametri);
    dtpDoDatuma = new framework::TKWDateEdit(gParametri);
    pl->addWidget(new QLabel(QStringLiteral("Od datuma:"), gParametri));
    pl->addWidget(dtpOdDatuma);
    pl->addWidget(new QLabel(QStringLiteral("Do datuma:"), gParametri));
    pl->addWidget(dtpDoDatuma);
    DodajGumbeDatuma(this, pl, dtpOdDatuma, dtpDoDatuma, QStringLiteral("DJGT"));
    // Makes one folder row and hands the edit and the button back through the reference
    // parameters. The click handler captures a copy of the edit pointer, so the pointer has to be
    // set before the handler is connected.
    const auto putanja = [&](const char* naslov, QLineEdit*& edt, QPushButton*& gumb) {
        auto* g = new QGroupBox(QString::fromUtf8(naslov), osnovno);
        o->addWidget(g);
        auto* l = new QHBoxLayout(g);
        edt = new QLineEdit(g);
        gumb = new QPushButton(QStringLiteral("..."), g);
        l->addWidget(edt);
        l->addWidget(gumb);
        On(gumb, &QPushButton::clicked, this, [this, edt] {
            const QString m =
                QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), edt->text());
            // A cancelled dialog returns an empty string, and the edit then keeps its text.
            if (!m.isEmpty())
                edt->setText(mapaIzvozaDBF(m));
        });
    };
    putanja("Putanja do DBF datoteka za izvoz:", edtOdrediste, stvOdrediste);
    putanja("Putanja do inicijalnih DBF datoteka za izvoz:", edtOdredisteInicijalno, stvOdredisteInicijalno);
    btnKopirajInicijalneDBF = new QPushButton(QStringLiteral("Kopiraj inicijalne DBF datoteke"), osnovno);
    o->addWidget(btnKopirajInicijalneDBF);
    auto* gPodaci = new QGroupBox(QStringLiteral("Podaci:"), osnovno);
    o->addWidget(gPodaci);
    auto* dl = new QGridLayout(gPodaci);
    int n = 0;
    for (const auto& d : kDijeloviIzvozaDBF) {
        auto* c = new QCheckBox(QString::fromUtf8(d.natpis), gPodaci);
        // With the values of the table, a confirmed form with untouched boxes exports only
        // "Knjiženja".
        c->setChecked(d.ukljucen);
        // Two boxes to a row, counted from zero: the seventh part, n = 6, goes to row 3, column 0.
        dl->addWidget(c, n / 2, n % 2);
        ++n;
        Dijelovi.insert(QString::fromUtf8(d.natpis), c);
    }
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    On(btnKopirajInicijalneDBF, &QPushButton::clicked, this, [this] { btnKopirajInicijalneDBFClick(); });
}

// The folders must be in the edits before PodesiDatume runs, because it reads the target folder
// from there. The caption from the constructor is replaced by one that begins with FModul.
void TfrmNabavaIzvozUDBF::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - Izvoz u DBF"));
    auto& s = framework::dokumentServisi();
    edtOdrediste->setText(s.PodatakRadneOrganizacije(QStringLiteral("NabavaDefPutanjaIzvozUDBF")));
    edtOdredisteInicijalno->setText(
        s.PodatakRadneOrganizacije(QStringLiteral("NabavaDefPutanjaIzvozUDBFInicijalno")));
    PodesiDatume();
}

// Clears the two information dates first, so no value from an earlier folder remains. Without a
// target folder it stops there and leaves the export range as it was.
void TfrmNabavaIzvozUDBF::PodesiDatume() {
    dtpDatumZadnjegDokumentaMDF->SetDate(QVariant());
    dtpDatumZadnjegDokumentaDBF->SetDate(QVariant());
    if (edtOdrediste->text().trimmed().isEmpty())
        return;
    try {
        const QVariant mdf = IzvozUDBF::ZadnjiTeretniDatum(*framework::shellHooks().connMain);
        // With no document date in the database, today is shown instead.
        dtpDatumZadnjegDokumentaMDF->SetDate(mdf.isNull() ? QVariant(QDate::currentDate())
                                                          : QVariant(mdf.toDate()));
        QDate zadnji;
        const QDate od = IzvozUDBF::SljedeciOdDatuma(mapaIzvozaDBF(edtOdrediste->text().trimmed()),
                                                     QDate::currentDate(), zadnji);
        // The date in the DBF files is shown only if one was found; otherwise its field stays
        // empty.
        if (zadnji.isValid())
            dtpDatumZadnjegDokumentaDBF->SetDate(zadnji);
        // Both ends get the same day, so the proposed export covers one day until the user widens
        // it. This comes after both lookups, so an exception from either leaves the range
        // unchanged.
        dtpOdDatuma->SetDate(od);
        dtpDoDatuma->SetDate(od);
    } catch (const std::exception& e) {
        framework::ShowMessage(QString::fromUtf8(e.what()));
    }
}

// Both folders are needed, and the user confirms the list of files before anything in the target
// folder is touched.
void TfrmNabavaIzvozUDBF::btnKopirajInicijalneDBFClick() {
    const QString cilj = mapaIzvozaDBF(edtOdrediste->text().trimmed()),
                  izvor = mapaIzvozaDBF(edtOdredisteInicijalno->text().trimmed());
    if (cilj.isEmpty() || izvor.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definirana putanja do DBF datoteka."));
        edtOdrediste->setFocus();
        return;
    }
    // Shows the paths in the form in which they are used, trimmed and with the closing slash.
    edtOdrediste->setText(cilj);
    edtOdredisteInicijalno->setText(izvor);
    const QStringList datoteke =
        QDir(izvor).entryList({QStringLiteral("*.dbf"), QStringLiteral("*.DBF")}, QDir::Files, QDir::Name);
    if (datoteke.isEmpty()) {
        framework::ShowMessage(QStringLiteral("U inicijalnoj mapi ne postoje .dbf datoteke!"));
        return;
    }
    QString popis;
    for (const QString& f : datoteke)
        popis += QStringLiteral("\n- ") + f;
    if (!framework::AskedYes(QStringLiteral("Želite kopirati ove inicijalne datoteke u mapu za izvoz?") +
                             popis))
        return;
    QStringList neuspjele;
    for (const QString& f : datoteke) {
        // QFile::copy does not overwrite an existing file, so the old one has to be removed first.
        QFile::remove(cilj + f);
        QFile d(izvor + f);
        if (!d.copy(cilj + f)) {
            framework::ShowMessage(QStringLiteral("Kopiranje datoteke ") + f +
                                   QStringLiteral(" nije uspjelo!\n\n") + d.errorString());
            // A failure does not stop the loop; the name is kept for the closing message and the
            // remaining files are still copied.
            neuspjele << QStringLiteral("- ") + f;
        }
    }
    framework::ShowMessage(
        neuspjele.isEmpty()
            ? QStringLiteral("Kopiranje inicijalnih .dbf datoteka u mapu za izvoz je obavljeno.")
            : QStringLiteral("Nije uspjelo kopiranje ovih inicijalnih .dbf datoteka:\n") +
                  neuspjele.join(QLatin1Char('\n')));
    // Runs after partial failures too, since the files that were copied can change the last date
    // and with it the proposed range.
    PodesiDatume();
}

void TfrmNabavaIzvozUDBF::btnPrikaziClick() {
    const QDate od = dtpOdDatuma->Date().toDate(), doD = dtpDoDatuma->Date().toDate();
    // Equal dates pass, so an export of a single day is allowed.
    if (!od.isValid() || !doD.isValid() || od > doD) {
        framework::ShowMessage(QStringLiteral("Period nije ispravno upisan."));
        dtpOdDatuma->setFocus();
        return;
    }
    FOdDatuma = od.toString(QStringLiteral("dd.MM.yyyy"));
    FDoDatuma = doD.toString(QStringLiteral("dd.MM.yyyy"));
    PostavkeIzvozaDBF p;
    p.Mapa = mapaIzvozaDBF(edtOdrediste->text().trimmed());
    if (p.Mapa.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Nije definirana putanja do DBF datoteka."));
        return;
    }
    p.RadnaOrganizacijaID = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    p.OdDatuma = od;
    p.DoDatuma = doD;
    // Parts with an empty name are skipped whether ticked or not. For the others the label finds
    // the check box and the export name goes into the set, so a ticked "Knjiženja - zaduženja za
    // vlastite proizvode" is passed as "Knjiženja".
    for (const auto& d : kDijeloviIzvozaDBF)
        if (*d.dio && Dijelovi.value(QString::fromUtf8(d.natpis))->isChecked())
            p.Dijelovi.insert(QString::fromUtf8(d.dio));
    // Held by a pointer so that the progress display can be destroyed before a message is shown,
    // both on failure and on success. The phase callback uses it by reference, so it must live
    // until Izvezi returns.
    auto napredak = std::make_unique<NapredakNabave>(QStringLiteral("Nabava - Izvoz u DBF"), QString());
    try {
        IzvozUDBF izvoz(*framework::shellHooks().connMain);
        izvoz.Obavijest = [](const QString& t) { framework::ShowMessage(t); };
        izvoz.Izvezi(
            p, [](const QString& pitanje) { return framework::AskedYes(pitanje); },
            [&](const QString& faza) { napredak->Tekst(faza); });
    } catch (const std::exception& e) {
        napredak.reset();
        framework::ShowMessage(QString::fromUtf8(e.what()));
        // After a failure the form stays open with its input, and no activity is recorded.
        return;
    }
    napredak.reset();
    framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Izvoz u DBF"),
                              QStringLiteral("Izvoz obavljen"), QString());
    framework::ShowMessage(QStringLiteral("Izvoz podataka je završen."));
    close();
}

} // namespace goods::nabava
