/*
 * Finds the package to import, either a file the user names or a download from the transfer
 * server, and runs the sales or the ledger import on it. FormShow proposes the paths and selects
 * the server; switching the location only enables or disables the disk controls. btnPrikaziClick
 * fills one OpcijeUvozaFinancijsko for both sources, so the import gets a ZIP path and an unpack
 * folder either way. The flag prodaja_ is fixed at construction and decides the file name prefix,
 * the import that runs and how success is reported. Success closes the form, while an EPaket
 * leaves it open.
 */
#include "razmjena/TfrmFinancijskoUvozPodataka.h"

#include "razmjena/PaketPodataka.h"
#include "razmjena/Prijenos.h"
#include "razmjena/ProzorNapretka.h"
#include "razmjena/RazmjenaFakturiranja.h"
#include "razmjena/UvozFinancijsko.h"

#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

namespace razmjena {

namespace {

// Label1Click swaps the prefix in the sample name, so for sales Financijsko_0123.zip reads
// Fakturiranje_0123.zip. The text Financijsko_ has to stay in this string for that to work.
const char* const kPomocZip =
    "ZIP datoteka\r\n-----------------------------------------------------------------\r\nJedino moguće ako "
    "je "
    "odabran disk za lokaciju uvoza.\r\n\r\nPrimjer:    "
    "I:\\Uvoz_podataka\\Financijsko_0123.zip\r\n\r\nOdabir "
    "pretpostavljene putanje za izvoz i uvoz podataka na disk: \r\nProgram -> Opće postavke -> Izvoz/uvoz "
    "podataka -> \r\nPretpostavljena putanja za izvoz i uvoz podataka na disk\r\n";
// Holds no package name, so Label2Click shows it as it stands for sales and ledger alike.
const char* const kPomocMapa =
    "Lokalna tmp mapa za uvoz podataka\r\n---------------------------------------------------------------\r\n"
    "Jedino moguće ako je odabran disk za lokaciju uvoza.\r\n\r\nMapa na lokalnom disku u koju će se "
    "raspakirati podaci za uvoz.\r\n- Mora biti različita od mape ZIP datoteke za raspakiranje.\r\n- Ne "
    "određujte mapu na USB sticku zbog mogućeg usporenja uvoza.\r\n\r\nPrimjer:   D:\\Welmo\\izvjestaji\\";

} // namespace

TfrmFinancijskoUvozPodataka::TfrmFinancijskoUvozPodataka(QWidget* owner, ado::TADOConnection& conn,
                                                         const QString& radnaOrganizacijaID,
                                                         const QString& programskaMapa, bool prodaja)
    : framework::TfrmInheritForm(owner), prodaja_(prodaja), conn_(conn), ro_(radnaOrganizacijaID),
      program_(programskaMapa) {
    SetCaption(prodaja ? QStringLiteral("Uvoz podataka") : QStringLiteral("Financijsko - Uvoz podataka"));
    resize(1000, 700);
    auto* l = new QVBoxLayout(this);
    auto* stranice = new QTabWidget(this);
    auto* osnovno = new QWidget(stranice);
    stranice->addTab(osnovno, QStringLiteral("&Osnovno"));
    l->addWidget(stranice);
    auto* lo = new QVBoxLayout(osnovno);

    auto* gDatoteka = new QGroupBox(prodaja ? QStringLiteral("Datoteka i oznaka za uvoz na :")
                                            : QStringLiteral("Datoteka i oznaka za uvoz:"),
                                    osnovno);
    auto* gd = new QGridLayout(gDatoteka);
    // Each caption shows its help when clicked.
    const auto natpis = [&](const QString& tekst) {
        // linkActivated comes only from a link, so the caption is wrapped in an anchor whose
        // target is not read. The escaping makes characters such as & or < in a caption show as
        // text.
        return new QLabel(QStringLiteral("<a href=\"p\">") + tekst.toHtmlEscaped() + QStringLiteral("</a>"),
                          gDatoteka);
    };
    Label1 = natpis(QStringLiteral("ZIP datoteka:"));
    Label2 = natpis(QStringLiteral("Lokalna tmp mapa za uvoz podataka:"));
    framework::On(Label1, &QLabel::linkActivated, this, [this] { Label1Click(); });
    framework::On(Label2, &QLabel::linkActivated, this, [this] { Label2Click(); });
    edtZipDatoteka = new QLineEdit(gDatoteka);
    edtZipDatoteka->setObjectName("edtZipDatoteka");
    btnZipDatoteka = new QPushButton(QStringLiteral("..."), gDatoteka);
    edtMapaLokalna = new QLineEdit(gDatoteka);
    edtMapaLokalna->setObjectName("edtMapaLokalna");
    btnMapaLokalna = new QPushButton(QStringLiteral("..."), gDatoteka);
    gd->addWidget(Label1, 0, 0);
    gd->addWidget(edtZipDatoteka, 0, 1);
    gd->addWidget(btnZipDatoteka, 0, 2);
    gd->addWidget(Label2, 1, 0);
    gd->addWidget(edtMapaLokalna, 1, 1);
    gd->addWidget(btnMapaLokalna, 1, 2);
    lo->addWidget(gDatoteka);

    auto* gLok = new QGroupBox(QStringLiteral("Lokacija uvoza:"), osnovno);
    auto* gl = new QHBoxLayout(gLok);
    rbMjestoUSB = new QRadioButton(QStringLiteral("Disk"), gLok);
    rbMjestoUSB->setObjectName("rbMjestoUSB");
    rbMjestoFTP = new QRadioButton(QStringLiteral("FTP"), gLok);
    gl->addWidget(rbMjestoUSB);
    gl->addWidget(rbMjestoFTP);
    lo->addWidget(gLok);
    auto* gFormat = new QGroupBox(QStringLiteral("Format uvoza:"), osnovno);
    auto* gf = new QHBoxLayout(gFormat);
    rbFormatADTG = new QRadioButton(QStringLiteral(".ADTG"), gFormat);
    rbFormatXML = new QRadioButton(QStringLiteral(".XML"), gFormat);
    // The format is preset here and not in FormShow, so the user's choice survives when the form
    // is shown again, unlike the location and the paths.
    rbFormatXML->setChecked(true);
    // toggled is connected further down, so this check does not reach omoguciDisk(); FormShow
    // makes that call itself.
    rbMjestoFTP->setChecked(true);
    gf->addWidget(rbFormatADTG);
    gf->addWidget(rbFormatXML);
    lo->addWidget(gFormat);
    ProgressLabela = new QLabel(osnovno);
    ProgressLabela->setStyleSheet(QStringLiteral("color: blue"));
    ProgressLabela->setObjectName("ProgressLabela");
    lo->addWidget(ProgressLabela);
    lo->addStretch();

    std::tie(btnPrikazi, btnZatvori) =
        framework::DodajPrikaziZatvori(this, l, QStringLiteral("&Potvrdi"), QStringLiteral("&Zatvori"));
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    // One connection covers both directions: the two buttons share a group box, so choosing FTP
    // unchecks Disk and the signal arrives with isChecked() false.
    framework::On(rbMjestoUSB, &QRadioButton::toggled, this, [this] {
        if (rbMjestoUSB->isChecked())
            rbMjestoUSBClick();
        else
            rbMjestoFTPClick();
    });
    framework::On(btnZipDatoteka, &QPushButton::clicked, this, [this] {
        const QString z =
            QFileDialog::getOpenFileName(this, QStringLiteral("Otvaranje ZIP datoteke za uvoz podataka"),
                                         program_, QStringLiteral("ZIP datoteke (*.zip)"));
        // An empty name means the user cancelled, and the path already in the field is kept.
        if (!z.isEmpty())
            edtZipDatoteka->setText(z);
    });
    framework::On(btnMapaLokalna, &QPushButton::clicked, this, [this] {
        // neuspjelo tells a failed choice, which empties the field, from an empty answer, which
        // keeps the old text.
        bool neuspjelo = false;
        const QString m = IzborMape(this, program_, neuspjelo);
        if (neuspjelo)
            edtMapaLokalna->clear();
        else if (!m.isEmpty())
            edtMapaLokalna->setText(m);
    });
}

// The sales prefix has to match the name IzveziFakturiranje gives its ZIP, otherwise neither the
// lookup in FormShow nor the download asks for the right file.
QString TfrmFinancijskoUvozPodataka::prefiks() const {
    return prodaja_ ? QStringLiteral("Fakturiranje_") : QStringLiteral("Financijsko_");
}

// Queries the database at each call. The number is the middle part of the file name: 12345678901
// gives Fakturiranje_12345678901.zip for sales.
QString TfrmFinancijskoUvozPodataka::oib() const {
    return framework::Skalar(conn_, "SELECT PorezniBroj FROM RadneOrganizacije WHERE ID = " +
                                        funkcije::KljucLiteral(ro_))
        .toString();
}

void TfrmFinancijskoUvozPodataka::rbMjestoFTPClick() {
    omoguciDisk(false);
}

void TfrmFinancijskoUvozPodataka::rbMjestoUSBClick() {
    omoguciDisk(true);
}

void TfrmFinancijskoUvozPodataka::Label1Click() {
    framework::ShowMessage(QString::fromUtf8(kPomocZip).replace(QStringLiteral("Financijsko_"), prefiks()));
}

void TfrmFinancijskoUvozPodataka::Label2Click() {
    framework::ShowMessage(QString::fromUtf8(kPomocMapa));
}

// Switches the four disk controls together and leaves their text alone, so paths survive a change
// to FTP and back. The casts give the braced list one element type; without them the mixed
// pointers do not compile.
void TfrmFinancijskoUvozPodataka::omoguciDisk(bool disk) {
    for (QWidget* w : {static_cast<QWidget*>(edtZipDatoteka), static_cast<QWidget*>(edtMapaLokalna),
                       static_cast<QWidget*>(btnZipDatoteka), static_cast<QWidget*>(btnMapaLokalna)})
        w->setEnabled(disk);
}

void TfrmFinancijskoUvozPodataka::FormShow() {
    framework::TfrmInheritForm::FormShow();
    edtZipDatoteka->clear();
    edtMapaLokalna->clear();
    const QString putanja =
        framework::Skalar(conn_, QStringLiteral("SELECT IzvozUvozPutanja FROM PostavkeOpce LIMIT 1"))
            .toString();
    // The parts are joined as plain text, so the stored path has to end in a separator:
    // D:/razmjena/ with tax number 123 gives D:/razmjena/Fakturiranje_123.zip.
    const QString zip = putanja + prefiks() + oib() + QStringLiteral(".zip");
    // The file is proposed only when it is really there; otherwise the field stays empty for the
    // user to fill.
    if (!putanja.isEmpty() && QFileInfo(zip).isFile())
        edtZipDatoteka->setText(zip);
    const QString izvjestaji = QDir(program_).filePath(QStringLiteral("izvjestaji"));
    if (QFileInfo(izvjestaji).isDir())
        edtMapaLokalna->setText(izvjestaji + '/');
    rbMjestoFTP->setChecked(true);
    // setChecked() emits nothing when FTP is already chosen, as it is after construction, so this
    // direct call is what disables the disk controls on the first show.
    rbMjestoFTPClick();
}

void TfrmFinancijskoUvozPodataka::btnPrikaziClick() {
    OpcijeUvozaFinancijsko o;
    o.radnaOrganizacijaID = ro_;
    o.xml = rbFormatXML->isChecked();
    if (rbMjestoUSB->isChecked()) {
        // Spaces around a pasted path are cut off. The file's existence is not tested here; a
        // complaint about the given ZIP arrives as an EPaket and is handled at the end.
        o.zip = edtZipDatoteka->text().trimmed();
        o.mapa = edtMapaLokalna->text().trimmed();
    } else {
        // The package comes from the transfer server into a folder of its own beside the
        // program's reports, which is then the unpack folder.
        o.mapa = QDir(program_).filePath(QStringLiteral("izvjestaji/uvoz"));
        // mkpath() creates missing parents as well and succeeds when the folder exists, so it can
        // run before each download.
        QDir().mkpath(o.mapa);
        const QString ime = prefiks() + oib() + QStringLiteral(".zip");
        // The ZIP lands one level above the unpack folder, which keeps the two different as the
        // help of Label2 demands: izvjestaji/Fakturiranje_123.zip is unpacked into
        // izvjestaji/uvoz.
        const QString dolazni = QDir(program_).filePath(QStringLiteral("izvjestaji"));
        QDir().mkpath(dolazni);
        QString razlog;
        // A failed download ends the run before any import and leaves the form open. When razlog
        // stays empty, the message is shown without a second line.
        if (!PreuzmiFTP(this, dolazni, ime, &razlog)) {
            framework::ShowMessage(QString::fromUtf8("Nije uspjelo raspakiranje podataka.") +
                                   (razlog.isEmpty() ? QString() : QStringLiteral("\r\n") + razlog));
            return;
        }
        o.zip = QDir(dolazni).filePath(ime);
    }
    // The import runs inside this click handler, so the label is painted at once instead of
    // waiting for the event loop.
    const auto labela = [this](const QString& s) {
        ProgressLabela->setText(s);
        ProgressLabela->repaint();
    };
    UvozFinancijskoPodataka uvoz(conn_, o);
    uvoz.Labela = labela;
    try {
        if (prodaja_) {
            // The sales import closes without a message; the activity log records it.
            ProzorNapretka prozor(this, QStringLiteral("Uvoz podataka"));
            // prozor lives inside the try block, so an EPaket destroys it before the handler below
            // shows its message.
            const RezultatUvozaFakturiranje r = UveziFakturiranje(conn_, o, prozor.napredak());
            prozor.Zatvori();
            // Both counts are of added rows only. A second import of the same package finds its
            // rows, updates them and logs "Dokumenata: 0, stavaka: 0".
            framework::UpisiAktivnost(
                QStringLiteral("Prodaja"), QStringLiteral("Uvoz podataka"), QStringLiteral("Uvoz obavljen"),
                QString::fromUtf8("Dokumenata: %1, stavaka: %2").arg(r.zaglavlja).arg(r.stavke));
            close();
            return;
        }
        // Only the ledger gets this far, since the sales branch has returned. Its progress goes to
        // the label, not to a progress window.
        const RezultatUvozaFinancijsko r = uvoz.Uvezi();
        framework::UpisiAktivnost(QStringLiteral("Financijsko knjigovodstvo"),
                                  QStringLiteral("Uvoz podataka"), QStringLiteral("Uvoz obavljen"),
                                  QString::fromUtf8("Temeljnica: %1, stavaka: %2, veza: %3")
                                      .arg(r.zaglavlja)
                                      .arg(r.stavke)
                                      .arg(r.veze));
        // ira and ura are shown as one number: 3 and 2 give "redaka knjiga PDV-a: 5". The log
        // entry above leaves them out and has veze as its third value.
        framework::ShowMessage(
            QString::fromUtf8(
                "Uvoz podataka je obavljen.\r\nUvezeno temeljnica: %1, stavaka: %2, redaka knjiga "
                "PDV-a: %3, zatvaranja: %4.")
                .arg(r.zaglavlja)
                .arg(r.stavke)
                .arg(r.ira + r.ura)
                .arg(r.veze));
        close();
    } catch (const EPaket& e) {
        // Removes the progress text of the run that broke off; the form stays open for another try
        // with the same entries.
        ProgressLabela->clear();
        framework::ShowMessage(e.poruka());
        // The start of the message is what tells a bad ZIP path from other failures, which keep
        // the path. If the wording is changed where it is thrown, the field is no longer emptied.
        if (e.poruka().startsWith(QString::fromUtf8("Zadana ZIP datoteka")))
            edtZipDatoteka->clear();
    }
}

} // namespace razmjena
