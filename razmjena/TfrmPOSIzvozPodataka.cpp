/*
 * Gathers the options of a POS data export, runs it and delivers the resulting packages to a disk
 * folder or by FTP. The constructor sets the defaults and wires the controls, FormCreate applies
 * the kind of export given by the caller, and FormShow fills the list of business units and the
 * disk location from the database. FormCreate has to come before FormShow, because the preselected
 * unit depends on the chosen kind. The start button turns the controls into OpcijeIzvozaPOS, lets
 * IzvozPOSPodataka write the packages into the working folder, and passes that same folder and the
 * package list to the sending function.
 */
#include "razmjena/TfrmPOSIzvozPodataka.h"

#include "razmjena/IzvozPOS.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/Prijenos.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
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

namespace razmjena {

namespace {

// Plain display text that no code reads: if the date filter of the export changes, the rule
// UpdateTime >= ServerPrimio described here has to be changed by hand. The accented letters and
// bullets are UTF-8, so the text must be shown through QString::fromUtf8.
const char* const kPomocPodaci =
    "Uvijek se prenose samo podaci ažurirani na tom računalu,\r\ntj. gdje je kolona .UpdateServer = nazivu "
    "tekućeg računala.\r\nPodaci gdje je kolona .UpdateServer = NULL se neće prenositi\r\nveć ih po potrebi "
    "treba "
    "ažurirati s adekvatnim nazivom.\r\n\r\n• Izvoz za sve datume.\r\n   Ako je uključeno, ne gleda se "
    "kolona "
    ".UpdateTime.\r\n\r\n• Od datuma zadnjeg prijenosa.\r\n   Ako je uključeno, prenose se samo podaci "
    "ažurirani\r\n   na računalu nakon zadnjeg evidentiranog prijenosa,\r\n   tj. gdje je UpdateTime >= "
    "PoslovneJedinice.ServerPrimio.\r\n";

// The names with {roID} and {pjID} are shown literally, braces included; nothing is filled in.
// They repeat the package naming as text, so a change of naming must be carried over here.
const char* const kPomocVrsta =
    "Uvoz i izvoz podataka koristite kada nemate vezu između servera i klijenata\r\nveć podatke prenosite "
    "i razmjenjujete pomoću USB sticka, FTP lokacije i sl.\r\n\r\nZa izvoz i uvoz podataka potrebno je "
    "postaviti naziv SQL servera\r\n(u sekciji Program -> Matični podaci -> Postavke SQL servera)\r\nkako "
    "bi svi podaci nastali ili ažurirani na pojedinom SQL serveru\r\ndobili jedinstvenu identifikaciju "
    "mjesta nastanka ili ažuriranja.\r\n\r\nNpr. SQL server centralnog računala možete nazvati "
    "Server\r\na SQL servere po trgovinama npr. T01, T02, itd.\r\n\r\nVrste "
    "izvoza\r\n-----------------------\r\nIzvoz sa Servera na POS\r\n- izvoze se samo predefinirane "
    "tablice i kolone\r\n- na izabranoj lokaciji formira se datoteka npr: "
    "naPOS_MP_{roID}_{pjID}.zip\r\nIzvoz sa POS-a na server\r\n- izvoze se samo predefinirane tablice i "
    "kolone\r\n- na izabranoj lokaciji formira se datoteka npr: saPOS_MP_{roID}_{pjID}.zip\r\nInicijalni "
    "izvoz sa Servera na POS\r\n- izvoze se sve vezane tablice i kolone\r\n- na izabranoj lokaciji "
    "formira se datoteka npr: naPOS_MP_{roID}_{pjID}.zip\r\n\r\nIzvoz do prvog nezaključenog datuma "
    "svih blagajni u PJ\r\n----------------------------------------------------------------------\r\nPri "
    "izvozu sa POS-a na Server izvoze se samo podaci\r\ndo prvog nezaključenog datuma svih blagajni u toj "
    "PJ.\r\n\r\nIzvoz samo predefiniranih kolona\r\n-----------------------------------------------------"
    "\r\nOdnosi se samo na izvoze sa Servera na POS i s POS-a na Server.\r\nAko je opcija uključena "
    "izvoze se samo predefinirane kolone.\r\n\r\nLokacija izvoza\r\n-----------------------\r\nLokacija "
    "na koju će se navedene datoteke spremiti.\r\n";

} // namespace

// The connection is held by reference and queried again on each show and each export, so it must
// outlive the window.
TfrmPOSIzvozPodataka::TfrmPOSIzvozPodataka(QWidget* owner, ado::TADOConnection& conn,
                                           const QString& vrstaIzvoza, const QString& radnaOrganizacijaID,
                                           const QString& programskaMapa)
    : framework::TfrmInheritForm(owner), FVrstaIzvoza(vrstaIzvoza), conn_(conn), ro_(radnaOrganizacijaID),
      program_(programskaMapa) {
    SetCaption(QStringLiteral("POS - Izvoz podataka"));
    auto* l = new QVBoxLayout(this);
    auto* stranice = new QTabWidget(this);
    auto* osnovno = new QWidget(stranice);
    auto* dodatno = new QWidget(stranice);
    stranice->addTab(osnovno, QStringLiteral("&Osnovno"));
    stranice->addTab(dodatno, QStringLiteral("&Dodatno"));
    l->addWidget(stranice);
    auto* lo = new QVBoxLayout(osnovno);
    auto* ld = new QVBoxLayout(dodatno);

    auto* gPJ = new QGroupBox(QStringLiteral("Poslovna jedinica za koju se obavlja izvoz:"), osnovno);
    auto* gp = new QGridLayout(gPJ);
    // Qt makes radio buttons exclusive among those with the same parent. Each set therefore gets
    // its own group box as parent; buttons moved directly onto a tab would start to switch each
    // other off.
    rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), gPJ);
    rbPoslovnaJedinicaSve->setChecked(true);
    rbPoslovnaJedinicaJedna = new QRadioButton(gPJ);
    lePoslovnaJedinicaNaziv = new QComboBox(gPJ);
    lePoslovnaJedinicaNaziv->setObjectName("lePoslovnaJedinicaNaziv");
    gp->addWidget(rbPoslovnaJedinicaSve, 0, 0);
    gp->addWidget(rbPoslovnaJedinicaJedna, 1, 0);
    gp->addWidget(lePoslovnaJedinicaNaziv, 1, 1);
    lo->addWidget(gPJ);

    auto* gPod = new QGroupBox(QStringLiteral("Podaci koji se izvoze:"), osnovno);
    auto* gd = new QGridLayout(gPod);
    rbSviDatumi = new QRadioButton(QStringLiteral("Izvoz za sve datume"), gPod);
    rbOdDatumaZadnjegPrijenosa = new QRadioButton(QStringLiteral("Od datuma zadnjeg prijenosa"), gPod);
    rbOdDatumaZadnjegPrijenosa->setChecked(true);
    rbOdDatuma = new QRadioButton(QStringLiteral("Od datuma:"), gPod);
    dtpOdDatuma = new QDateEdit(gPod);
    dtpOdDatuma->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
    dtpOdDatuma->setEnabled(false);
    cbIzvozDoPrvogNezakljucenogDatumaSvihBlagajni =
        new QCheckBox(QStringLiteral("Izvoz do prvog nezaključenog datuma svih blagajni u PJ"), gPod);
    cbIzvozSamoPredefiniranihKolona = new QCheckBox(QStringLiteral("Izvoz samo predefiniranih kolona"), gPod);
    cbIzvozKontniPlan = new QCheckBox(QStringLiteral("Izvezi i kontni plan"), gPod);
    cbIzvozDoPrvogNezakljucenogDatumaSvihBlagajni->setChecked(true);
    cbIzvozSamoPredefiniranihKolona->setChecked(true);
    auto* btnHelpPodaci = new QPushButton(QStringLiteral("?"), gPod);
    btnHelpPodaci->setObjectName(QStringLiteral("btnHelpPodaci"));
    gd->addWidget(rbSviDatumi, 0, 0);
    gd->addWidget(rbOdDatumaZadnjegPrijenosa, 1, 0);
    gd->addWidget(rbOdDatuma, 2, 0);
    gd->addWidget(dtpOdDatuma, 2, 1);
    gd->addWidget(cbIzvozDoPrvogNezakljucenogDatumaSvihBlagajni, 3, 0, 1, 2);
    gd->addWidget(cbIzvozSamoPredefiniranihKolona, 4, 0, 1, 2);
    gd->addWidget(cbIzvozKontniPlan, 5, 0, 1, 2);
    gd->addWidget(btnHelpPodaci, 0, 2);
    lo->addWidget(gPod);

    auto* gVrsta = new QGroupBox(QStringLiteral("Vrsta izvoza podataka:"), dodatno);
    auto* gv = new QVBoxLayout(gVrsta);
    rbVrstaServerPOS = new QRadioButton(QStringLiteral("Izvezi sa SERVERA na POS"), gVrsta);
    rbVrstaPOSServer = new QRadioButton(QStringLiteral("Izvezi sa POS-a na SERVER"), gVrsta);
    rbVrstaServerPOSprazna = new QRadioButton(QStringLiteral("Inicijalni izvoz sa SERVERA na POS"), gVrsta);
    // The initial export is the preset kind and stays chosen when FormCreate recognises neither of
    // the other two.
    rbVrstaServerPOSprazna->setChecked(true);
    gv->addWidget(rbVrstaServerPOS);
    gv->addWidget(rbVrstaPOSServer);
    gv->addWidget(rbVrstaServerPOSprazna);
    auto* btnHelpVrsta = new QPushButton(QStringLiteral("?"), gVrsta);
    btnHelpVrsta->setObjectName(QStringLiteral("btnHelpVrsta"));
    gv->addWidget(btnHelpVrsta, 0, Qt::AlignRight);
    ld->addWidget(gVrsta);
    auto* gFormat = new QGroupBox(QStringLiteral("Format izvoza:"), dodatno);
    auto* gf = new QHBoxLayout(gFormat);
    rbFormatADTG = new QRadioButton(QStringLiteral(".ADTG"), gFormat);
    rbFormatXML = new QRadioButton(QStringLiteral(".XML"), gFormat);
    rbFormatADTG->setChecked(true);
    gf->addWidget(rbFormatADTG);
    gf->addWidget(rbFormatXML);
    ld->addWidget(gFormat);
    auto* gLok = new QGroupBox(QStringLiteral("Lokacija izvoza:"), dodatno);
    auto* gl = new QGridLayout(gLok);
    rbMjestoUSB = new QRadioButton(QStringLiteral("Disk"), gLok);
    rbMjestoUSB->setObjectName("rbMjestoUSB");
    rbMjestoFTP = new QRadioButton(QStringLiteral("FTP"), gLok);
    rbMjestoFTP->setObjectName("rbMjestoFTP");
    // FTP is the preset location. The window moves to Disk when the user picks it or when the text
    // of the path field changes.
    rbMjestoFTP->setChecked(true);
    edtMjestoUSB = new QLineEdit(gLok);
    edtMjestoUSB->setObjectName("edtMjestoUSB");
    auto* btnMjestoUSB = new QPushButton(QStringLiteral("..."), gLok);
    auto* btnUcitajUSB = new QPushButton(QString::fromUtf8("↻"), gLok);
    btnUcitajUSB->setToolTip(QString::fromUtf8("Osvježi / učitaj iz postavki"));
    gl->addWidget(rbMjestoUSB, 0, 0);
    gl->addWidget(edtMjestoUSB, 0, 1);
    gl->addWidget(btnMjestoUSB, 0, 2);
    gl->addWidget(btnUcitajUSB, 0, 3);
    gl->addWidget(rbMjestoFTP, 1, 0);
    ld->addWidget(gLok);
    lo->addStretch();
    ld->addStretch();

    // Belongs to the window and not to a tab, so the progress text is visible whichever tab is
    // open.
    labStanje = new QLabel(this);
    labStanje->setStyleSheet(QStringLiteral("color: blue"));
    l->addWidget(labStanje);
    auto* gumbi = new QHBoxLayout;
    btnPokreniIzvoz = new QPushButton(QStringLiteral("&Pokreni izvoz"), this);
    btnPokreniIzvoz->setObjectName("btnPokreniIzvoz");
    btnPokreniIzvoz->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    gumbi->addStretch();
    gumbi->addWidget(btnPokreniIzvoz);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);

    framework::On(btnPokreniIzvoz, &QPushButton::clicked, this, [this] { btnPokreniIzvozClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnHelpPodaci, &QPushButton::clicked, this, &TfrmPOSIzvozPodataka::btnHelpPodaciClick);
    framework::On(btnHelpVrsta, &QPushButton::clicked, this, &TfrmPOSIzvozPodataka::btnHelpVrstaClick);
    // clicked comes from a press and not from setChecked, so the date field opens only when the
    // user picks this option.
    framework::On(rbOdDatuma, &QRadioButton::clicked, this, [this] { dtpOdDatuma->setEnabled(true); });
    // One handler serves all three buttons, because rbVrstaClick reads which of them is checked
    // instead of being told.
    for (QRadioButton* rb : {rbVrstaServerPOS, rbVrstaPOSServer, rbVrstaServerPOSprazna})
        framework::On(rb, &QRadioButton::clicked, this, [this] { rbVrstaClick(); });
    // activated is sent only for a choice made by the user. Filling the list or setting the index
    // in FormShow therefore does not switch from "Sve" to a single unit, while picking a unit by
    // hand does.
    framework::On(lePoslovnaJedinicaNaziv, &QComboBox::activated, this,
                  [this] { rbPoslovnaJedinicaJedna->setChecked(true); });
    // Typing a path selects Disk as the location. FormShow sets utisano_ while it writes the
    // default path, since otherwise merely opening the window would replace the FTP preset.
    framework::On(edtMjestoUSB, &QLineEdit::textChanged, this, [this] {
        if (!utisano_)
            rbMjestoUSB->setChecked(true);
    });
    // Goes through setText as well, so reloading the path also selects Disk, provided the text
    // really changes; textChanged is not sent for an equal text.
    framework::On(btnUcitajUSB, &QPushButton::clicked, this,
                  [this] { edtMjestoUSB->setText(DajDefOznakuUSBMemorije()); });
    framework::On(btnMjestoUSB, &QPushButton::clicked, this, [this] {
        const QString m = QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), program_);
        // A cancelled folder choice returns an empty string and leaves the field alone. A chosen
        // folder gets a closing slash, as in DajDefOznakuUSBMemorije: "/media/usb" becomes
        // "/media/usb/".
        if (!m.isEmpty())
            edtMjestoUSB->setText(m.endsWith('/') ? m : m + '/');
    });
}

// Brings the dependent options in line with the chosen kind. The initial export switches to all
// dates and all columns and locks the column option; the other two kinds turn predefined columns
// on again and unlock it, but leave the date choice as the user has it.
void TfrmPOSIzvozPodataka::rbVrstaClick() {
    const bool prazna = rbVrstaServerPOSprazna->isChecked();
    if (prazna) {
        rbSviDatumi->setChecked(true);
        cbIzvozSamoPredefiniranihKolona->setChecked(false);
    } else {
        cbIzvozSamoPredefiniranihKolona->setChecked(true);
    }
    cbIzvozSamoPredefiniranihKolona->setEnabled(!prazna);
    // Only the export from POS to server can use the limit of the first date not closed. Just the
    // enabled state changes here; the tick itself is kept for a later switch of kind.
    cbIzvozDoPrvogNezakljucenogDatumaSvihBlagajni->setEnabled(rbVrstaPOSServer->isChecked());
}

void TfrmPOSIzvozPodataka::FormCreate() {
    framework::TfrmInheritForm::FormCreate();
    const VrstaIzvozaPOS v = VrstaIzvozaPOSIzTeksta(FVrstaIzvoza);
    if (v == VrstaIzvozaPOS::ServerPOS) {
        rbVrstaServerPOS->setChecked(true);
        // Called by hand because setChecked does not send clicked; without it the dependent
        // options would keep their constructor state.
        rbVrstaClick();
    } else if (v == VrstaIzvozaPOS::POSServer) {
        rbVrstaPOSServer->setChecked(true);
        rbVrstaClick();
    } else {
        rbSviDatumi->setChecked(true);
    }
}

// Returns either a usable folder with a closing slash or one of two words that stand in the path
// field as a status. Callers can't take the result for a path without checking it, which is why
// the start button passes the field's text through ProvjereniDisk.
QString TfrmPOSIzvozPodataka::DajDefOznakuUSBMemorije() const {
    const QString m =
        framework::Skalar(
            conn_, QStringLiteral("SELECT POSDefPutanjaZaPrijenosPodatakaUSB FROM PostavkeOpce LIMIT 1"))
            .toString()
            .trimmed();
    // An empty or one-character setting counts as undefined, so even "/" gives "nedefiniran". A
    // longer value that is not an existing folder gives "nedostupan" instead.
    if (m.size() < 2)
        return QStringLiteral("nedefiniran");
    const QString s = m.endsWith('/') ? m : m + '/';
    return QFileInfo(s).isDir() ? s : QStringLiteral("nedostupan");
}

// Gives the folder in which the packages are made. Unlike the disk location it has no status
// words: a setting shorter than three characters or not naming an existing folder falls back to
// "izvjestaji" under the program folder. That fallback is returned without testing that it exists.
QString TfrmPOSIzvozPodataka::radnaMapa() const {
    const QString m =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT POSDefPutanjaZaPrijenosPodataka FROM PostavkeOpce LIMIT 1"))
            .toString()
            .trimmed();
    if (m.size() >= 3 && QFileInfo(m).isDir())
        return m;
    return QDir(program_).filePath(QStringLiteral("izvjestaji"));
}

void TfrmPOSIzvozPodataka::FormShow() {
    framework::TfrmInheritForm::FormShow();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Only units of this organisation with a file mark for export are offered. COALESCE makes NULL
    // and an empty mark count alike, so both are left out.
    q.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, Oznaka FROM FakturiranjePoslovneJedinice WHERE "
                       "RadnaOrganizacijaID = :ro AND COALESCE(OznakaDatotekeIzvoza, '') <> '' ORDER BY "
                       "Naziv"));
    q.Parameters.ParamByName("ro").SetValue(ro_);
    q.Open();
    // The window can be shown again, and without clearing the units would be listed twice.
    lePoslovnaJedinicaNaziv->clear();
    for (; !q.Eof(); q.Next())
        lePoslovnaJedinicaNaziv->addItem(q.FieldByName("Oznaka").AsString() + " " +
                                             q.FieldByName("Naziv").AsString(),
                                         q.FieldByName("ID").AsString());
    const QString pretpostavljena =
        framework::Skalar(
            conn_,
            QStringLiteral("SELECT POSDefPoslovnaJedinicaZaPrijenosPodatakaID FROM PostavkeOpce LIMIT 1"))
            .toString();
    // MatchFixedString compares without regard to case, so an ID stored as "ab12" finds the unit
    // "AB12". An empty setting skips the search and counts as not found.
    const int i = pretpostavljena.isEmpty() ? -1
                                            : lePoslovnaJedinicaNaziv->findData(pretpostavljena, Qt::UserRole,
                                                                                Qt::MatchFixedString);
    // A stored unit that is in the list is preselected. With no stored unit, an export from POS to
    // server takes a single unit, namely the first by name, because a combo box selects its first
    // entry when filled. In the remaining cases, including a stored unit that the list lacks, the
    // unit choice stays as it was, at first "Sve".
    if (i >= 0) {
        lePoslovnaJedinicaNaziv->setCurrentIndex(i);
        rbPoslovnaJedinicaJedna->setChecked(true);
    } else if (pretpostavljena.isEmpty() && rbVrstaPOSServer->isChecked() &&
               lePoslovnaJedinicaNaziv->count() > 0) {
        rbPoslovnaJedinicaJedna->setChecked(true);
    }
    dtpOdDatuma->setDate(QDate::currentDate());
    // setText sends textChanged before it returns, so raising the flag around this one call is
    // enough.
    utisano_ = true;
    edtMjestoUSB->setText(DajDefOznakuUSBMemorije());
    utisano_ = false;
}

void TfrmPOSIzvozPodataka::btnHelpPodaciClick() {
    framework::ShowMessage(QString::fromUtf8(kPomocPodaci));
}

void TfrmPOSIzvozPodataka::btnHelpVrstaClick() {
    framework::ShowMessage(QString::fromUtf8(kPomocVrsta));
}

// Unit and disk are checked first and end the method with a message, so nothing is exported when
// the choice cannot be carried out. Only then is the export run, and sending starts once it has
// returned its packages.
void TfrmPOSIzvozPodataka::btnPokreniIzvozClick() {
    OpcijeIzvozaPOS o;
    // The initial export is the remaining case, taken when neither of the first two buttons is
    // checked.
    o.vrsta = rbVrstaServerPOS->isChecked()   ? VrstaIzvozaPOS::ServerPOS
              : rbVrstaPOSServer->isChecked() ? VrstaIzvozaPOS::POSServer
                                              : VrstaIzvozaPOS::ServerPOSPrazna;
    o.radnaOrganizacijaID = ro_;
    if (rbPoslovnaJedinicaJedna->isChecked()) {
        o.poslovnaJedinicaID = lePoslovnaJedinicaNaziv->currentData().toString();
        // currentData of an empty list gives an empty string, so this catches the case of no units
        // to choose from. With "Sve" the ID is left empty on purpose and this test is not reached.
        if (o.poslovnaJedinicaID.isEmpty()) {
            framework::ShowMessage(QString::fromUtf8("Niste izabrali poslovnu jedinicu."));
            return;
        }
    }
    QString disk;
    if (rbMjestoUSB->isChecked()) {
        // An empty result means the location cannot be used. Testing it before the export means a
        // stick that is not plugged in is noticed before any package is made.
        disk = ProvjereniDisk(edtMjestoUSB->text());
        if (disk.isEmpty()) {
            // This also fires textChanged, which has no further effect because Disk is already
            // selected here.
            edtMjestoUSB->setText(QStringLiteral("nedostupan"));
            framework::ShowMessage(QString::fromUtf8("Lokacija izvoza nije dostupna.\r\nAko izvozite na USB "
                                                     "stick provjerite da li je priključen."));
            return;
        }
    }
    o.datumi = rbSviDatumi->isChecked()                  ? DatumiIzvozaPOS::SviDatumi
               : rbOdDatumaZadnjegPrijenosa->isChecked() ? DatumiIzvozaPOS::OdZadnjegPrijenosa
                                                         : DatumiIzvozaPOS::OdDatuma;
    // Passed on whatever the date choice is; o.datumi tells which filter was selected.
    o.odDatuma = dtpOdDatuma->date();
    o.doPrvogNezakljucenogDatuma = cbIzvozDoPrvogNezakljucenogDatumaSvihBlagajni->isChecked();
    o.samoPredefiniraneKolone = cbIzvozSamoPredefiniranihKolona->isChecked();
    o.kontniPlan = cbIzvozKontniPlan->isChecked();
    o.xml = rbFormatXML->isChecked();
    // Read once and kept in the options, so the packages are sent from the folder they were
    // written to. A second call could give another folder if the setting changed meanwhile.
    o.radnaMapa = radnaMapa();
    QStringList paketi;
    try {
        IzvozPOSPodataka izvoz(conn_, o);
        // The export runs inside this click handler, so the event loop does not get to paint.
        // repaint() draws the label at once, whereas update() would only queue the drawing until
        // the export is over.
        izvoz.Labela = [this](const QString& t) {
            labStanje->setText(t);
            labStanje->repaint();
        };
        paketi = izvoz.Izvezi();
    } catch (const EPaket& e) {
        framework::ShowMessage(e.poruka());
        // The case is recognised by the exact wording of the message, so a change of that text
        // where it is thrown must be repeated here. With nothing to export the window closes;
        // after any other EPaket it stays open with its options for another try.
        if (e.poruka() == QLatin1String("Nema podataka za izvoz."))
            close();
        return;
    }
    // disk was filled under this same condition before the export, so it is not empty in this
    // branch.
    if (rbMjestoUSB->isChecked())
        PosaljiNaDisk(o.radnaMapa, paketi, disk, QStringLiteral("POS blagajna"),
                      QStringLiteral("Izvoz podataka"));
    else
        PosaljiFTP(this, o.radnaMapa, paketi, QStringLiteral("POS blagajna"),
                   QStringLiteral("Izvoz podataka"));
    close();
}

} // namespace razmjena
