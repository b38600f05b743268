/*
 * Gathers the choices of an export, has the package written and hands it to a disk folder or the
 * transfer server. The constructor builds the controls and connects the handlers, FormShow fills
 * in the defaults, btnPrikaziClick turns the controls into OpcijeIzvozaFakturiranje, and
 * IzveziPodatke does the work with them. The flag prodaja_ is fixed at construction and picks
 * sales or ledger at each fork. FormShow has to run before a confirmation, because the constructor
 * checks no radio button and sets no period.
 */
#include "razmjena/TfrmFinancijskoIzvozPodataka.h"

#include "razmjena/IzvozFinancijsko.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/Prijenos.h"
#include "razmjena/ProzorNapretka.h"
#include "razmjena/RazmjenaFakturiranja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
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

namespace razmjena {

// Without `prodaja` the three business-unit pointers keep the nullptr of their declaration, so
// code that touches them has to test prodaja_ first.
TfrmFinancijskoIzvozPodataka::TfrmFinancijskoIzvozPodataka(QWidget* owner, ado::TADOConnection& conn,
                                                           const QString& radnaOrganizacijaID,
                                                           const QString& programskaMapa, bool prodaja)
    : framework::TfrmInheritForm(owner), qVezneTablice(this, QStringLiteral("qVezneTablice")),
      prodaja_(prodaja), conn_(conn), ro_(radnaOrganizacijaID), program_(programskaMapa) {
    SetCaption(prodaja ? QStringLiteral("Izvoz podataka") : QStringLiteral("Financijsko - Izvoz podataka"));
    auto* l = new QVBoxLayout(this);
    auto* stranice = new QTabWidget(this);
    auto* osnovno = new QWidget(stranice);
    stranice->addTab(osnovno, QStringLiteral("&Osnovno"));
    l->addWidget(stranice);
    auto* lo = new QVBoxLayout(osnovno);

    // Radio buttons exclude one another among the children of one parent, so each question gets a
    // group box of its own. With osnovno as the common parent, choosing a format would undo the
    // choice of the period.
    auto* gPodaci = new QGroupBox(QStringLiteral("Podaci koji se izvoze:"), osnovno);
    auto* gp = new QGridLayout(gPodaci);
    rbSviDatumi = new QRadioButton(QStringLiteral("Izvoz za sve datume"), gPodaci);
    rbOdDoDatuma = new QRadioButton(gPodaci);
    dtpOdDatuma = new QDateEdit(gPodaci);
    dtpDoDatuma = new QDateEdit(gPodaci);
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
        d->setCalendarPopup(true);
    }
    gp->addWidget(rbSviDatumi, 0, 0, 1, 3);
    gp->addWidget(rbOdDoDatuma, 1, 0);
    gp->addWidget(new QLabel(QStringLiteral("Od datuma:"), gPodaci), 1, 1);
    gp->addWidget(dtpOdDatuma, 1, 2);
    gp->addWidget(new QLabel(QStringLiteral("Do datuma:"), gPodaci), 2, 1);
    gp->addWidget(dtpDoDatuma, 2, 2);
    lo->addWidget(gPodaci);

    auto* gFormat = new QGroupBox(QStringLiteral("Format izvoza:"), osnovno);
    auto* gf = new QHBoxLayout(gFormat);
    rbFormatADTG = new QRadioButton(QStringLiteral(".ADTG"), gFormat);
    rbFormatXML = new QRadioButton(QStringLiteral(".XML"), gFormat);
    gf->addWidget(rbFormatADTG);
    gf->addWidget(rbFormatXML);
    lo->addWidget(gFormat);

    auto* gLokacija = new QGroupBox(QStringLiteral("Lokacija izvoza:"), osnovno);
    auto* gl = new QGridLayout(gLokacija);
    rbMjestoUSB = new QRadioButton(QStringLiteral("Disk"), gLokacija);
    rbMjestoFTP = new QRadioButton(QStringLiteral("FTP"), gLokacija);
    edtMjestoUSB = new QLineEdit(gLokacija);
    btnMjestoUSB = new QPushButton(QStringLiteral("..."), gLokacija);
    btnUcitajUSB = new QPushButton(QString::fromUtf8("↻"), gLokacija);
    btnUcitajUSB->setToolTip(QString::fromUtf8("Osvježi / učitaj iz postavki"));
    gl->addWidget(rbMjestoUSB, 0, 0);
    gl->addWidget(edtMjestoUSB, 0, 1);
    gl->addWidget(btnMjestoUSB, 0, 2);
    gl->addWidget(btnUcitajUSB, 0, 3);
    gl->addWidget(rbMjestoFTP, 1, 0);
    lo->addWidget(gLokacija);
    if (prodaja_) {
        auto* gJedinica =
            new QGroupBox(QStringLiteral("Poslovna jedinica za koju se obavlja izvoz:"), osnovno);
        auto* gj = new QHBoxLayout(gJedinica);
        rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), gJedinica);
        rbPoslovnaJedinicaJedna = new QRadioButton(gJedinica);
        cbPoslovnaJedinica = new QComboBox(gJedinica);
        cbPoslovnaJedinica->setObjectName("cbPoslovnaJedinica");
        rbPoslovnaJedinicaJedna->setObjectName("rbPoslovnaJedinicaJedna");
        gj->addWidget(rbPoslovnaJedinicaSve);
        gj->addWidget(rbPoslovnaJedinicaJedna);
        gj->addWidget(cbPoslovnaJedinica, 1);
        lo->addWidget(gJedinica);
        // activated comes only from the user's own pick, not from clear() or addItem(), so filling
        // the list in FormShow leaves "Sve" chosen.
        framework::On(cbPoslovnaJedinica, &QComboBox::activated, this,
                      [this] { rbPoslovnaJedinicaJedna->setChecked(true); });
    }
    lo->addStretch();

    labStanje = new QLabel(this);
    labStanje->setStyleSheet(QStringLiteral("color: blue"));
    l->addWidget(labStanje);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnPrikazi->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);

    rbSviDatumi->setObjectName("rbSviDatumi");
    rbOdDoDatuma->setObjectName("rbOdDoDatuma");
    rbFormatXML->setObjectName("rbFormatXML");
    rbFormatADTG->setObjectName("rbFormatADTG");
    rbMjestoUSB->setObjectName("rbMjestoUSB");
    rbMjestoFTP->setObjectName("rbMjestoFTP");
    edtMjestoUSB->setObjectName("edtMjestoUSB");
    btnPrikazi->setObjectName("btnPrikazi");

    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnUcitajUSB, &QPushButton::clicked, this, [this] { btnUcitajUSBClick(); });
    // textChanged also fires for setText(), so a folder picked with the button below switches the
    // location to Disk just as typing does. FormShow has to mute this with utisano_.
    framework::On(edtMjestoUSB, &QLineEdit::textChanged, this, [this] { edtMjestoUSBChange(); });
    framework::On(btnMjestoUSB, &QPushButton::clicked, this, [this] {
        bool neuspjelo = false;
        const QString m = IzborMape(this, program_, neuspjelo);
        // There are three outcomes: a failure empties the field, an empty answer without a failure
        // keeps the old text, and a folder replaces it.
        if (neuspjelo)
            edtMjestoUSB->clear();
        else if (!m.isEmpty())
            edtMjestoUSB->setText(m);
    });
}

void TfrmFinancijskoIzvozPodataka::edtMjestoUSBChange() {
    if (!utisano_)
        rbMjestoUSB->setChecked(true);
}

// The name is relative, so it is looked up in the current directory of the process, not in
// program_. Without such a folder the result is a word rather than a path, and btnPrikaziClick
// puts it through ProvjereniDisk like any typed text.
QString TfrmFinancijskoIzvozPodataka::DajDefOznakuUSBMemorije() const {
    return QFileInfo(QStringLiteral("nedefiniran")).isDir() ? QStringLiteral("nedefiniran/")
                                                            : QStringLiteral("nedostupan");
}

// utisano_ is false here, so the new text also chooses Disk. When the field already holds the same
// text, Qt emits no textChanged and the location stays as it was.
void TfrmFinancijskoIzvozPodataka::btnUcitajUSBClick() {
    edtMjestoUSB->setText(DajDefOznakuUSBMemorije());
}

// Each run sets the defaults again, so earlier choices of period, format and location are lost.
void TfrmFinancijskoIzvozPodataka::FormShow() {
    framework::TfrmInheritForm::FormShow();
    rbOdDoDatuma->setChecked(true);
    rbFormatXML->setChecked(true);
    rbMjestoFTP->setChecked(true);
    QDate od, do_;
    // The ledger keeps the two dates set here; the sales branch overwrites both.
    ProsliMjesec(QDate::currentDate(), od, do_);
    if (prodaja_) {
        // The sales package's default period is the current year.
        od = QDate(QDate::currentDate().year(), 1, 1);
        // The whole year is taken, not the year up to today: on 15 March 2024 the fields show
        // 01.01.2024. and 31.12.2024.
        do_ = QDate(QDate::currentDate().year(), 12, 31);
        rbPoslovnaJedinicaSve->setChecked(true);
        cbPoslovnaJedinica->clear();
        ado::TADOQuery q;
        q.SetConnection(&conn_);
        q.SQL.SetText(
            "SELECT ID, Oznaka, Naziv, COALESCE(OznakaDatotekeIzvoza, '') AS OznakaDatotekeIzvoza FROM "
            "FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = " +
            funkcije::KljucLiteral(ro_) + " ORDER BY Naziv");
        try {
            q.Open();
            // The user sees Oznaka and Naziv joined by a dash, while the ID travels as the item's
            // data, which btnPrikaziClick reads back.
            for (; !q.Eof(); q.Next())
                cbPoslovnaJedinica->addItem(q.FieldByName("Oznaka").AsString() + " - " +
                                                q.FieldByName("Naziv").AsString(),
                                            q.FieldByName("ID").AsString());
        } catch (const std::exception&) {
            // An unreadable list leaves the choice "Sve".
        }
    }
    dtpOdDatuma->setDate(od);
    dtpDoDatuma->setDate(do_);
    if (prodaja_) {
        // A failure here returns before the folder is preset, so the form stays open with the
        // period set, FTP chosen and the folder field untouched.
        ListaTablica lista(conn_, QStringLiteral("xTempFakturiranjeIzvoz"), true);
        try {
            lista.FormirajTempTablicu();
            // The list is opened into the member query because `lista` itself ends with this
            // block.
            lista.OtvoriListu(qVezneTablice);
        } catch (const EPaket& e) {
            framework::ShowMessage(e.poruka());
            return;
        }
    }
    // Both setText() calls below would otherwise select Disk through edtMjestoUSBChange and undo
    // the FTP default set above.
    utisano_ = true;
    edtMjestoUSB->setText(DajDefOznakuUSBMemorije());
    const QString putanja =
        framework::Skalar(conn_, QStringLiteral("SELECT IzvozUvozPutanja FROM PostavkeOpce LIMIT 1"))
            .toString();
    // The stored path wins only when it is an existing folder; an empty setting or an unplugged
    // drive leaves the default text.
    if (!putanja.isEmpty() && QFileInfo(putanja).isDir())
        edtMjestoUSB->setText(putanja);
    utisano_ = false;
}

void TfrmFinancijskoIzvozPodataka::btnPrikaziClick() {
    // Stays empty for the transfer server; IzveziPodatke reads it only when Disk is chosen.
    QString disk;
    if (rbMjestoUSB->isChecked()) {
        // The folder that comes back, not the typed text, is the target, and it is written into
        // the field so that the user sees it. An empty answer ends the run before anything is
        // exported.
        disk = ProvjereniDisk(edtMjestoUSB->text());
        if (disk.isEmpty()) {
            edtMjestoUSB->setText(QStringLiteral("nedostupan"));
            framework::ShowMessage(QString::fromUtf8("Lokacija izvoza nije dostupna.\r\nAko izvozite na USB "
                                                     "stick provjerite da li je priključen."));
            return;
        }
        edtMjestoUSB->setText(disk);
    }
    // With all dates chosen the two fields are not checked, yet they are still copied into the
    // options below next to sviDatumi.
    if (!rbSviDatumi->isChecked() && (!dtpOdDatuma->date().isValid() || !dtpDoDatuma->date().isValid())) {
        framework::ShowMessage(QString::fromUtf8("Upišite datume ili izaberite izvoz za sve datume."));
        return;
    }
    OpcijeIzvozaFakturiranje o;
    o.radnaOrganizacijaID = ro_;
    // prodaja_ has to be tested first, since for the ledger the radio button is a null pointer. An
    // empty ID stands for every unit, so "Sve" needs no branch.
    if (prodaja_ && rbPoslovnaJedinicaJedna->isChecked())
        o.poslovnaJedinicaID = cbPoslovnaJedinica->currentData().toString();
    o.sviDatumi = rbSviDatumi->isChecked();
    o.odDatuma = dtpOdDatuma->date();
    o.doDatuma = dtpDoDatuma->date();
    o.xml = rbFormatXML->isChecked();
    // The ZIP is written here, and both ways of sending take it from this same folder.
    o.radnaMapa = QDir(program_).filePath(QStringLiteral("izvjestaji"));
    IzveziPodatke(o, disk);
}

void TfrmFinancijskoIzvozPodataka::IzveziPodatke(const OpcijeIzvozaFakturiranje& o, const QString& disk) {
    QString zip;
    // repaint() draws at once. The export runs inside this call, so an ordinary update would wait
    // until control is back in the event loop.
    const auto labela = [this](const QString& t) {
        labStanje->setText(t);
        labStanje->repaint();
    };
    ProzorNapretka prozor(this, QStringLiteral("Izvoz podataka"));
    // Sales reports through the progress window, the ledger only through the text callback into
    // the label. The same object later serves PosaljiNaDisk.
    Napredak napredak;
    if (prodaja_)
        napredak = prozor.napredak();
    else
        napredak.tekst = labela;
    try {
        if (prodaja_) {
            zip = IzveziFakturiranje(conn_, o, napredak);
        } else {
            IzvozFinancijskoPodataka izvoz(conn_, o);
            izvoz.Labela = labela;
            zip = izvoz.Izvezi();
        }
    } catch (const EPaket& e) {
        // prozor was made outside the try block and still exists here, so it is closed by hand
        // before the message appears.
        prozor.Zatvori();
        framework::ShowMessage(e.poruka());
        // The exact wording decides: if this text is changed where it is thrown, the form stays
        // open unless zatvaraProzor() is true.
        if (e.zatvaraProzor() || e.poruka() == QLatin1String("Nema podataka za izvoz."))
            close();
        return;
    }
    // The folder is passed separately, so only the name is kept: izvjestaji/Fakturiranje_123.zip
    // becomes Fakturiranje_123.zip.
    const QStringList datoteke = {QFileInfo(zip).fileName()};
    const QString modul = prodaja_ ? QStringLiteral("Prodaja") : QStringLiteral("Financijsko knjigovodstvo");
    if (rbMjestoUSB->isChecked()) {
        PosaljiNaDisk(o.radnaMapa, datoteke, disk, modul, QStringLiteral("Izvoz podataka"), napredak);
    } else {
        // PosaljiFTP takes no napredak, so the progress window is closed first; the disk branch
        // goes on reporting through it in a sales export.
        prozor.Zatvori();
        PosaljiFTP(this, o.radnaMapa, datoteke, modul, QStringLiteral("Izvoz podataka"));
    }
    close();
}

} // namespace razmjena
