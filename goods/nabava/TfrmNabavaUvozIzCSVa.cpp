/*
 * Collects which kinds of data to import from a folder of CSV files and starts the import with a
 * status window. The step name from kVrsteCSV ties everything together: it is the key of the check
 * boxes, path labels and file buttons, and the name given to UvozIzCSVa. edtPutanjaChange matches
 * the folder's files to the steps, and IzborPojedineDatoteke can then replace the file of a single
 * step. btnPokreniClick gathers the checked steps and their file names and passes them by value to
 * the import job.
 */
#include "goods/nabava/TfrmNabavaUvozIzCSVa.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "goods/nabava/UvozIzCSVa.h"
#include "platform/ado/TADOConnection.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace goods::nabava {

namespace {

// The check boxes of the kinds and the step each runs.
const struct {
    // Shown to the user, on the check box and in the help text.
    const char* natpis;
    // Used as a key and passed to Datoteka, Stupci and Pokreni, so it has to match the names
    // UvozIzCSVa knows. Changing it here alone breaks that link, while the caption can be changed
    // freely.
    const char* korak;
} kVrsteCSV[] = {
    {"Poštanski brojevi", "Pošte"},
    {"Poslovni partneri", "Poslovni partneri"},
    {"Poslovne jedinice", "Poslovne jedinice"},
    {"Porezi na dodanu vrijednost", "Porezi"},
    {"Jedinice mjere", "Jedinice mjere"},
    {"Klasifikatori", "Klasifikatori"},
    {"Brand", "Brand"},
    {"Roba/usluge - artikli", "Roba/usluge"},
    {"Prodajni cjenik", "Cjenik"},
    {"Ulazni dokumenti", "Ulazni dokumenti"},
    {"Izlazni dokumenti", "Izlazni dokumenti"},
};

// A file filter written "name|pattern" as the file dialog takes it: "name (pattern)".
QString filterDijaloga(const QString& filter) {
    // "CSV datoteke|*.csv" splits into two parts and becomes "CSV datoteke (*.csv)". A text with
    // no bar, or with more than one, is returned as it is.
    const QStringList d = filter.split(QLatin1Char('|'));
    return d.size() == 2 ? d[0] + QStringLiteral(" (") + d[1] + QLatin1Char(')') : filter;
}

} // namespace

TfrmNabavaUvozIzCSVa::TfrmNabavaUvozIzCSVa(QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul) {
    setObjectName(QStringLiteral("frmNabavaUvozIzCSVa"));
    SetCaption(QStringLiteral("Uvoz podataka iz CSV formata"));
    auto* glavni = new QVBoxLayout(this);
    auto* gPutanja = new QGroupBox(QStringLiteral("Putanja do CSV datoteka:"), this);
    auto* pl = new QHBoxLayout(gPutanja);
    edtPutanja = new QLineEdit(gPutanja);
    btnPutanja = new QPushButton(QStringLiteral("..."), gPutanja);
    pl->addWidget(edtPutanja);
    pl->addWidget(btnPutanja);
    glavni->addWidget(gPutanja);
    auto* gPodaci = new QGroupBox(QStringLiteral("Podaci:"), this);
    auto* gl = new QGridLayout(gPodaci);
    int n = 0;
    for (const auto& v : kVrsteCSV) {
        const QString korak = QString::fromUtf8(v.korak);
        auto* c = new QCheckBox(QString::fromUtf8(v.natpis), gPodaci);
        // A row starts disabled, with its label and button hidden; edtPutanjaChange or the choice
        // of a single file brings it to life.
        c->setEnabled(false);
        auto* l = new QLabel(gPodaci);
        l->hide();
        auto* b = new QPushButton(QStringLiteral("..."), gPodaci);
        b->setMaximumWidth(30);
        b->hide();
        gl->addWidget(c, n, 0);
        gl->addWidget(l, n, 1);
        gl->addWidget(b, n, 2);
        // Raised before the test below, so n is the number of the row counted from one. Row 9,
        // "Prodajni cjenik", is the last whose button enters IzborDatoteke. The buttons of rows 10
        // and 11 are never put there, so edtPutanjaChange does not show them.
        ++n;
        Podaci.insert(korak, c);
        Putanje.insert(korak, l);
        // The documents' files come from the folder only.
        if (n <= 9)
            IzborDatoteke.insert(korak, b);
        On(b, &QPushButton::clicked, this, [this, korak] { IzborPojedineDatoteke(korak); });
    }
    gl->setColumnStretch(1, 1);
    glavni->addWidget(gPodaci);
    memoMain = new QPlainTextEdit(this);
    memoMain->setReadOnly(true);
    glavni->addWidget(memoMain);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnHelp = new QPushButton(QStringLiteral("?"), this);
    // Inserted before the stretch, which puts the help button at the left edge and leaves the
    // other two at the right.
    gumbi->insertWidget(0, btnHelp);
    btnPokreni = new QPushButton(QStringLiteral("&Pokreni"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addWidget(btnPokreni);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPokreni, &QPushButton::clicked, this, [this] { btnPokreniClick(); });
    On(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // Typing is handled once editing is finished, so the folder is not read at each keystroke.
    // Text set by code does not emit this signal, which is why the folder button calls
    // edtPutanjaChange itself.
    On(edtPutanja, &QLineEdit::editingFinished, this, [this] { edtPutanjaChange(); });
    On(btnPutanja, &QPushButton::clicked, this, [this] {
        const QString m =
            QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), edtPutanja->text());
        if (!m.isEmpty()) {
            edtPutanja->setText(m);
            edtPutanjaChange();
        }
    });
}

// The module name is put into the caption here, replacing the one set in the constructor. The call
// at the end brings the rows in line with the folder field before the user touches it.
void TfrmNabavaUvozIzCSVa::FormShow() {
    TfrmInheritForm::FormShow();
    SetCaption(FModul + QStringLiteral(" - Uvoz podataka iz CSV formata"));
    edtPutanjaChange();
}

// Recomputes every row from the folder, so a file picked earlier for a single step is replaced by
// what the folder holds.
void TfrmNabavaUvozIzCSVa::edtPutanjaChange() {
    const QDir d(edtPutanja->text().trimmed());
    // An empty path is handled separately because QDir takes it as the current directory, whose
    // CSV files would otherwise be offered.
    const QStringList datoteke = edtPutanja->text().trimmed().isEmpty()
                                     ? QStringList()
                                     : d.entryList({QStringLiteral("*.csv")}, QDir::Files);
    for (QPushButton* b : IzborDatoteke)
        b->setVisible(!datoteke.isEmpty());
    for (auto i = Podaci.begin(); i != Podaci.end(); ++i) {
        const QString ime = UvozIzCSVa::Datoteka(i.key());
        // Names are compared without regard to case, and the label takes the name as it is on
        // disk. If a step expects PoslovniPartneri.csv and the folder holds POSLOVNIPARTNERI.CSV,
        // the row is enabled and its path ends in POSLOVNIPARTNERI.CSV. Steps that share a file
        // are all enabled by it.
        const auto nadjena = std::find_if(datoteke.begin(), datoteke.end(), [&](const QString& f) {
            return f.compare(ime, Qt::CaseInsensitive) == 0;
        });
        const bool ima = nadjena != datoteke.end();
        i.value()->setEnabled(ima);
        i.value()->setChecked(ima);
        QLabel* l = Putanje.value(i.key());
        l->setText(ima ? d.filePath(*nadjena) : QString());
        l->setVisible(ima);
    }
    if (!edtPutanja->text().trimmed().isEmpty() && datoteke.isEmpty())
        memoMain->setPlainText(QStringLiteral("Nije pronađena niti jedna CSV datoteka."));
}

// An accepted choice writes the path to the step's label, which btnPokreniClick reads later, and
// checks the step. Cancelling leaves the row as it was, and an exception is reported here and goes
// no further.
void TfrmNabavaUvozIzCSVa::IzborPojedineDatoteke(const QString& korak) {
    try {
        QFileDialog izbor(this, QStringLiteral("Otvaranje CSV datoteke za uvoz podataka"),
                          edtPutanja->text().trimmed(), filterDijaloga(QStringLiteral("CSV datoteke|*.csv")));
        izbor.setFileMode(QFileDialog::ExistingFile);
        izbor.setDefaultSuffix(QStringLiteral("CSV"));
        if (framework::ShowModal(izbor) != QDialog::Accepted || izbor.selectedFiles().isEmpty())
            return;
        QLabel* l = Putanje.value(korak);
        l->setText(izbor.selectedFiles().constFirst());
        l->show();
        Podaci.value(korak)->setEnabled(true);
        Podaci.value(korak)->setChecked(true);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Izbor datoteka nije uspio!\n\n") +
                               QString::fromUtf8(e.what()));
    }
}

void TfrmNabavaUvozIzCSVa::btnHelpClick() {
    QString t = QStringLiteral(
        "Uvoz podataka iz CSV formata\n\n"
        "* Prvi red u CSV datoteci obavezno moraju biti nazivi kolona.\n"
        "* Datoteke moraju biti u UTF-8 kodiranju, polja odvojena znakom \";\".\n"
        "* Način čitanja datoteka zadaje schema.ini u istoj mapi kao i CSV datoteke (uvoz ga "
        "sam dopuni), za svaku datoteku po jedan odjeljak, npr.:\n"
        "[PoslovniPartneri.csv]\nColNameHeader=True\nFormat=Delimited(;)\nMaxScanRows=0\n"
        "* Poštanski brojevi i poslovni partneri uvoze se iz iste datoteke (PoslovniPartneri.csv).\n");
    // The file and column names come from UvozIzCSVa itself, so the help follows the import when
    // they change. NABAVNA_CIJENA is left out of the columns shown.
    for (const auto& v : kVrsteCSV) {
        QStringList stupci = UvozIzCSVa::Stupci(QString::fromUtf8(v.korak));
        stupci.removeAll(QStringLiteral("NABAVNA_CIJENA"));
        t += QStringLiteral("\n") + QString::fromUtf8(v.natpis) + QStringLiteral("\nNaziv datoteke: ") +
             UvozIzCSVa::Datoteka(QString::fromUtf8(v.korak)) + QStringLiteral("\nNazivi kolona: ") +
             stupci.join(QLatin1Char(';')) + QLatin1Char('\n');
    }
    framework::ShowMessage(t);
}

// Differs from the status window of the DBF import only in its title.
TfrmNabavaUvozIzCSVaStatus::TfrmNabavaUvozIzCSVaStatus(QWidget* owner) : TfrmNabavaUvozIzDBFaStatus(owner) {
    setWindowTitle(QStringLiteral("Uvoz iz CSV-a - Status"));
}

// Each start uses a new status window, and reasons for not starting are written there too. The
// activity is logged only after both checks have passed, so a refused start leaves no "Uvoz
// pokrenut" entry.
void TfrmNabavaUvozIzCSVa::btnPokreniClick() {
    delete StatusForm;
    StatusForm = new TfrmNabavaUvozIzCSVaStatus(this);
    const QString mapa = edtPutanja->text().trimmed();
    if (mapa.isEmpty()) {
        StatusForm->show();
        StatusForm->DodajRed(QStringLiteral("Nepoznata putanja do CSV datoteke."));
        return;
    }
    // A kind's file is read from the folder by the name of its chosen file.
    QSet<QString> koraci;
    QHash<QString, QString> imena;
    // Only checked steps are imported. For a path ending in /PoslovniPartneri.csv the entry in
    // imena is just PoslovniPartneri.csv; a step whose label is empty is still run but gets no
    // entry.
    for (auto i = Podaci.begin(); i != Podaci.end(); ++i)
        if (i.value()->isChecked()) {
            koraci.insert(i.key());
            const QString ime = QFileInfo(Putanje.value(i.key())->text()).fileName();
            if (!ime.isEmpty())
                imena.insert(i.key(), ime);
        }
    if (koraci.isEmpty()) {
        StatusForm->show();
        StatusForm->DodajRed(QStringLiteral("*Nije pronađena niti jedna CSV datoteka."));
        return;
    }
    framework::UpisiAktivnost(QStringLiteral("Nabava"), QStringLiteral("Uvoz podataka iz CSV formata"),
                              QStringLiteral("Uvoz pokrenut"), QString());
    const QString ro = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    // The lambda copies the folder, organisation, steps and names, so the job depends neither on
    // the locals of this method nor on later changes in the form. It works on the connection it is
    // given, while the status window is passed by reference and must outlive the job.
    PokreniUvozUDretvi(*StatusForm, [=](ado::TADOConnection& veza, TijekUvoza& tijek) {
        UvozIzCSVa(veza).Pokreni(mapa, ro, koraci, tijek, imena);
    });
}

} // namespace goods::nabava
