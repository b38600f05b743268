/*
 * Lets the user choose the direction, source and options of a data import and then brings the
 * packages in one by one. btnPokreniUvozClick checks the choices and marks the database as
 * importing. PokreniUvoz then names the packages, copies or downloads them into a work folder and
 * hands each to UveziZaPJ, which imports it and, from till to server, also posts its documents.
 * FVrstaUvoza only sets the opening state; from then on the direction buttons decide, read through
 * odabranaVrsta. The format and start time must be set before PokreniUvoz, and the run's exits
 * clear the import marks through zavrsiStanjeUvoza.
 */
#include "pos/uvoz/TfrmPOSUvozPodataka.h"

#include "pos/uvoz/KnjizenjeUvoza.h"
#include "shell/ProgramskiZapisnik.h"

#include "fiskal/TKWF.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "funkcije/FormeIUpiti.h"
#include "funkcije/Korisnici.h"
#include "funkcije/Preuzimanje.h"
#include "funkcije/TekstBrojDatoteke.h"
#include "funkcije/Trigeri.h"
#include "net/FTPPrijenos.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonFiles.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace pos::uvoz {

namespace {

// Makes a folder path ready for appending a file name: "D:/uvoz" becomes "D:/uvoz/", and a path
// that already ends in a slash is unchanged. An empty path becomes "/", a real folder on many
// systems, so callers have to test the text for emptiness themselves.
QString saKosomCrtom(const QString& mapa) {
    return mapa.endsWith('/') ? mapa : mapa + '/';
}

const QString kPomocZipDatoteka = QStringLiteral(
    "ZIP datoteka\r\n-----------------------\r\nZIP datoteka koja sadrži podatke za uvoz podataka.\r\n"
    "Njezin sadržaj mora biti usklađen s formatom uvoza.\r\n");
const QString kPomocLokalnaMapa = QStringLiteral(
    "Lokalna mapa\r\n-----------------------\r\nMapa na lokalnom disku u koju će se raspakirati podaci za "
    "uvoz.\r\n- Mora biti različita od mape ZIP datoteke za raspakiranje.\r\n- Ne koristite mapu na USB "
    "sticku zbog usporenja uvoza.");

// The column name is joined into the SQL as plain text, so pass only names written in the code,
// not text a user can enter.
QString postavkaOpca(ado::TADOConnection& conn, const char* kolona) {
    return conn
        .ExecuteScalar(QStringLiteral("SELECT ") + QString::fromLatin1(kolona) +
                       QStringLiteral(" FROM PostavkeOpce LIMIT 1"))
        .toString();
}

} // namespace

// Builds the pages and wires the signals. The unit list and the default location are not read here
// but in FormShow. The option signals are connected after the first setChecked calls, so setting
// the defaults runs no handler.
TfrmPOSUvozPodataka::TfrmPOSUvozPodataka(QWidget* owner, ado::TADOConnection& conn, const QString& vrstaUvoza,
                                         const QString& radnaOrganizacijaID)
    : framework::TfrmInheritForm(owner), FVrstaUvoza(vrstaUvoza), conn_(conn), roID_(radnaOrganizacijaID) {
    SetCaption(QStringLiteral("POS - Uvoz podataka"));
    auto* l = new QVBoxLayout(this);
    pcStranice = new QTabWidget(this);
    l->addWidget(pcStranice);
    auto* osnovno = new QWidget(pcStranice);
    auto* dodatno = new QWidget(pcStranice);
    pcStranice->addTab(osnovno, QStringLiteral("Osnovno"));
    pcStranice->addTab(dodatno, QStringLiteral("Dodatno"));
    auto* lo = new QVBoxLayout(osnovno);

    gboxPoslovnaJedinica =
        new QGroupBox(QStringLiteral("Poslovna jedinica za koju se obavlja uvoz:"), osnovno);
    auto* gpj = new QGridLayout(gboxPoslovnaJedinica);
    rbPoslovnaJedinicaSve = new QRadioButton(QStringLiteral("Sve"), gboxPoslovnaJedinica);
    rbPoslovnaJedinicaJedna = new QRadioButton(gboxPoslovnaJedinica);
    rbPoslovnaJedinicaJedna->setChecked(true);
    lePoslovnaJedinicaOznaka = new QComboBox(gboxPoslovnaJedinica);
    lePoslovnaJedinicaNaziv = new QComboBox(gboxPoslovnaJedinica);
    gpj->addWidget(rbPoslovnaJedinicaSve, 0, 0);
    gpj->addWidget(rbPoslovnaJedinicaJedna, 1, 0);
    gpj->addWidget(new QLabel(QStringLiteral("Oznaka"), gboxPoslovnaJedinica), 1, 1);
    gpj->addWidget(lePoslovnaJedinicaOznaka, 1, 2);
    gpj->addWidget(new QLabel(QStringLiteral("Naziv"), gboxPoslovnaJedinica), 1, 3);
    gpj->addWidget(lePoslovnaJedinicaNaziv, 1, 4);
    lbPoslovnaJedinica = new QPushButton(QStringLiteral("..."), gboxPoslovnaJedinica);
    lbPoslovnaJedinica->setObjectName(QStringLiteral("lbPoslovnaJedinica"));
    gpj->addWidget(lbPoslovnaJedinica, 1, 5);
    lbPoslovnaJedinica->setMaximumWidth(40);
    // The unit's name takes the width the other columns leave.
    gpj->setColumnStretch(4, 1);
    gpj->addWidget(new QLabel(QStringLiteral("Oznaka za izvoz"), gboxPoslovnaJedinica), 2, 3);
    labOznakaZaIzvoz = new QLabel(gboxPoslovnaJedinica);
    labOznakaZaIzvoz->setObjectName(QStringLiteral("labOznakaZaIzvoz"));
    gpj->addWidget(labOznakaZaIzvoz, 2, 4);
    lo->addWidget(gboxPoslovnaJedinica);

    gbLokacijaUvoza = new QGroupBox(QStringLiteral("Lokacija uvoza:"), osnovno);
    auto* gl = new QGridLayout(gbLokacijaUvoza);
    rbMjestoUSB = new QRadioButton(QStringLiteral("Disk"), gbLokacijaUvoza);
    rbMjestoFTP = new QRadioButton(QStringLiteral("FTP"), gbLokacijaUvoza);
    rbMjestoFTP->setChecked(true);
    edtMjestoUSB = new QLineEdit(gbLokacijaUvoza);
    btnOsvjeziUSB = new QPushButton(QStringLiteral("Osvježi / učitaj iz postavki"), gbLokacijaUvoza);
    gl->addWidget(rbMjestoUSB, 0, 0);
    gl->addWidget(edtMjestoUSB, 0, 1);
    gl->addWidget(btnOsvjeziUSB, 0, 2);
    gl->addWidget(rbMjestoFTP, 1, 0);
    lo->addWidget(gbLokacijaUvoza);

    // The ZIP and folder fields serve only the import into an empty database, so the group starts
    // hidden and FormShow reveals it for that case.
    gboxMape = new QGroupBox(QStringLiteral("Datoteka i oznaka USB-a za uvoz na :"), osnovno);
    auto* gm = new QGridLayout(gboxMape);
    edtMapaLokalna = new QLineEdit(gboxMape);
    edtZipDatoteka = new QLineEdit(gboxMape);
    labRONaziv = new QLabel(gboxMape);
    labPJNaziv = new QLabel(gboxMape);
    btnMapaLokalna = new QPushButton(QStringLiteral("..."), gboxMape);
    btnZipDatoteka = new QPushButton(QStringLiteral("..."), gboxMape);
    // Each caption shows its help when clicked.
    const auto natpisSPomoci = [&](const QString& natpis, const QString& pomoc, const char* ime) {
        // The caption is written as a link because a plain QLabel has no clicked signal. The href
        // is only a placeholder, as the handler ignores it and shows the captured help text.
        auto* l = new QLabel(
            QStringLiteral("<a href=\"pomoc\">") + natpis.toHtmlEscaped() + QStringLiteral("</a>"), gboxMape);
        l->setObjectName(QString::fromLatin1(ime));
        l->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
        framework::On(l, &QLabel::linkActivated, this, [pomoc] { framework::ShowMessage(pomoc); });
        return l;
    };
    gm->addWidget(natpisSPomoci(QStringLiteral("Lokalna mapa:"), kPomocLokalnaMapa, "labMapaLokalna"), 0, 0);
    gm->addWidget(edtMapaLokalna, 0, 1);
    gm->addWidget(btnMapaLokalna, 0, 2);
    gm->addWidget(natpisSPomoci(QStringLiteral("ZIP datoteka:"), kPomocZipDatoteka, "labZipDatoteka"), 1, 0);
    gm->addWidget(edtZipDatoteka, 1, 1);
    gm->addWidget(btnZipDatoteka, 1, 2);
    gm->addWidget(labRONaziv, 2, 1);
    gm->addWidget(labPJNaziv, 3, 1);
    gboxMape->hide();
    lo->addWidget(gboxMape);

    ProgressBox = new QGroupBox(osnovno);
    auto* gp = new QVBoxLayout(ProgressBox);
    ProgressLabela = new QLabel(ProgressBox);
    ProgressBar1 = new QProgressBar(ProgressBox);
    ProgressBar2 = new QProgressBar(ProgressBox);
    gp->addWidget(ProgressLabela);
    gp->addWidget(ProgressBar1);
    gp->addWidget(ProgressBar2);
    ProgressBox->hide();
    lo->addWidget(ProgressBox);

    auto* ld = new QVBoxLayout(dodatno);
    auto* smjer = new QGroupBox(dodatno);
    auto* ls = new QVBoxLayout(smjer);
    // Radio buttons under one parent exclude each other in Qt, so the three directions need this
    // group box of their own to stay independent of the other choices on the page.
    rbVrstaServerPOS = new QRadioButton(QStringLiteral("Uvoz sa SERVERA na POS"), smjer);
    rbVrstaPOSServer = new QRadioButton(QStringLiteral("Uvoz sa POS-a na SERVER"), smjer);
    rbVrstaServerPOSprazna = new QRadioButton(QStringLiteral("Inicijalni uvoz sa SERVERA na POS"), smjer);
    ls->addWidget(rbVrstaServerPOS);
    ls->addWidget(rbVrstaPOSServer);
    ls->addWidget(rbVrstaServerPOSprazna);
    ld->addWidget(smjer);
    gboxNacinAzuriranja = new QGroupBox(QStringLiteral("Opcije:"), dodatno);
    auto* lop = new QVBoxLayout(gboxNacinAzuriranja);
    // Captions come in as UTF-8 because they hold Croatian letters. The given state is only a
    // starting value; FormCreate, FormShow and the direction handlers change it later.
    const auto kvacica = [&](const char* natpis, bool ukljucena) {
        auto* c = new QCheckBox(QString::fromUtf8(natpis), gboxNacinAzuriranja);
        c->setChecked(ukljucena);
        lop->addWidget(c);
        return c;
    };
    cbDohvatiSamoZaIDoveIzUvoza = kvacica("Dohvati samo stavke koje su u uvoznoj datoteci", false);
    cbUkloniStavkeObrisaneNaServeru =
        kvacica("Ukloni stavke koje su na serveru obrisane a postoje na POS-u", true);
    cbMergeImport = kvacica("Koristi MERGE kod uvoza (ako je isključeno koristi LOCATE)", true);
    cbProknjiziUFinancijsko = kvacica("Proknjiži u financijsko", true);
    cbProknjiziUFinancijskoPrikaziGreske = kvacica("Kod knjiženja u financijsko prikaži poruke", false);
    cbPrikazPorukeAkoUvezenDoc = kvacica("Prikaz poruke ako je dokument već uvezen", false);
    cbUvozLogina = kvacica("Uvoz logina", false);
    ld->addWidget(gboxNacinAzuriranja);
    auto* format = new QHBoxLayout;
    // These two have the page itself as parent, so they form their own exclusive pair beside the
    // direction buttons.
    rbFormatADTG = new QRadioButton(QStringLiteral(".ADTG"), dodatno);
    rbFormatXML = new QRadioButton(QStringLiteral(".XML"), dodatno);
    rbFormatADTG->setChecked(true);
    format->addWidget(rbFormatADTG);
    format->addWidget(rbFormatXML);
    ld->addLayout(format);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPokreniUvoz = new QPushButton(QStringLiteral("Pokreni uvoz"), this);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    gumbi->addWidget(btnPokreniUvoz);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);

    // The names the program's wiring checks reach the form by.
    rbMjestoFTP->setObjectName(QStringLiteral("rbMjestoFTP"));
    rbMjestoUSB->setObjectName(QStringLiteral("rbMjestoUSB"));
    edtMjestoUSB->setObjectName(QStringLiteral("edtMjestoUSB"));
    btnPokreniUvoz->setObjectName(QStringLiteral("btnPokreniUvoz"));
    framework::On(btnZipDatoteka, &QPushButton::clicked, this, [this] { btnZipDatotekaClick(); });
    framework::On(btnMapaLokalna, &QPushButton::clicked, this, [this] { btnMapaLokalnaClick(); });
    framework::On(btnPokreniUvoz, &QPushButton::clicked, this, [this] { btnPokreniUvozClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // The direction buttons use clicked, which setChecked does not emit. FormCreate can therefore
    // preselect a direction without a handler overwriting the options it sets.
    framework::On(rbVrstaPOSServer, &QRadioButton::clicked, this, [this] { rbVrstaPOSServerClick(); });
    framework::On(rbVrstaServerPOS, &QRadioButton::clicked, this, [this] { rbVrstaServerPOSClick(); });
    framework::On(rbVrstaServerPOSprazna, &QRadioButton::clicked, this,
                  [this] { rbVrstaServerPOSpraznaClick(); });
    framework::On(cbProknjiziUFinancijsko, &QCheckBox::toggled, this, [this] { PostaviPrikaziPoruke(); });
    framework::On(btnOsvjeziUSB, &QPushButton::clicked, this, [this] {
        // setText emits textChanged just as typing does. Without this flag, loading the default
        // path would switch the source from FTP to Disk.
        usbPromjenaUtisana_ = true;
        edtMjestoUSB->setText(DajDefOznakuUSBMemorije());
        usbPromjenaUtisana_ = false;
    });
    // Typing a path means the user wants the disk, so the source follows the text.
    framework::On(edtMjestoUSB, &QLineEdit::textChanged, this, [this] {
        if (!usbPromjenaUtisana_)
            rbMjestoUSB->setChecked(true);
    });
    // With all units chosen neither box may go on showing a single one. Index -1 also blanks the
    // export mark through the name box's index signal.
    framework::On(rbPoslovnaJedinicaSve, &QRadioButton::clicked, this, [this] {
        lePoslovnaJedinicaOznaka->setCurrentIndex(-1);
        lePoslovnaJedinicaNaziv->setCurrentIndex(-1);
    });
    // The code and the name show the same unit; choosing one selects the one-unit button.
    for (QComboBox* c : {lePoslovnaJedinicaOznaka, lePoslovnaJedinicaNaziv})
        framework::On(c, &QComboBox::activated, this, [this, c] {
            const int i = c->currentIndex();
            lePoslovnaJedinicaOznaka->setCurrentIndex(i);
            lePoslovnaJedinicaNaziv->setCurrentIndex(i);
            if (i >= 0)
                rbPoslovnaJedinicaJedna->setChecked(true);
        });
    // currentIndexChanged also fires when the code sets the index, so the export mark follows the
    // default unit as well as a manual choice. The range check covers index -1 and a list that has
    // just been emptied.
    framework::On(lePoslovnaJedinicaNaziv, &QComboBox::currentIndexChanged, this, [this] {
        const int i = lePoslovnaJedinicaNaziv->currentIndex();
        labOznakaZaIzvoz->setText(i >= 0 && i < static_cast<int>(jedinice_.size())
                                      ? jedinice_[static_cast<size_t>(i)].OznakaDatotekeIzvoza
                                      : QString());
    });
    framework::On(lbPoslovnaJedinica, &QPushButton::clicked, this,
                  [this] { lePoslovnaJedinicaNaziv->showPopup(); });
}

// The message option is available exactly when posting is. Call this after enabling or disabling
// the posting box, because setEnabled does not emit toggled.
void TfrmPOSUvozPodataka::PostaviPrikaziPoruke() {
    cbProknjiziUFinancijskoPrikaziGreske->setEnabled(cbProknjiziUFinancijsko->isEnabled());
}

// Presets the direction and its options from FVrstaUvoza. It must run before FormShow, which looks
// at the selected direction and at whether posting is enabled. A name other than the two known
// ones falls to the last branch and is treated as an import into an empty database.
void TfrmPOSUvozPodataka::FormCreate() {
    framework::TfrmInheritForm::FormCreate();
    const auto postavi = [](QCheckBox* c, bool ukljucena, bool omogucena) {
        c->setChecked(ukljucena);
        c->setEnabled(omogucena);
    };
    if (FVrstaUvoza == QLatin1String("naPOS")) {
        rbPoslovnaJedinicaSve->setEnabled(false);
        rbVrstaServerPOS->setChecked(true);
        // From server to till, fetching only the package's items is preset but can be changed,
        // while posting is off and locked.
        postavi(cbDohvatiSamoZaIDoveIzUvoza, true, true);
        postavi(cbProknjiziUFinancijsko, false, false);
    } else if (FVrstaUvoza == QLatin1String("saPOS")) {
        // This is the one direction in which all units can be imported in a single run, since each
        // sends its own package.
        rbPoslovnaJedinicaSve->setEnabled(true);
        rbVrstaPOSServer->setChecked(true);
        postavi(cbDohvatiSamoZaIDoveIzUvoza, true, true);
        postavi(cbProknjiziUFinancijsko, true, true);
    } else {
        rbPoslovnaJedinicaSve->setEnabled(false);
        rbVrstaServerPOSprazna->setChecked(true);
        postavi(cbDohvatiSamoZaIDoveIzUvoza, false, false);
        postavi(cbProknjiziUFinancijsko, false, false);
        // The unit and the options are fixed for an empty database, so both groups are locked as a
        // whole.
        gboxPoslovnaJedinica->setEnabled(false);
        gboxNacinAzuriranja->setEnabled(false);
    }
    PostaviPrikaziPoruke();
}

// Fills jedinice_ and both boxes with the units of the form's business entity. Position i means
// the same unit in all three, so units sharing a name or code are still told apart. Keep the three
// in step when changing this. Without an entity the lists stay empty.
void TfrmPOSUvozPodataka::UcitajPoslovneJedinice() {
    jedinice_.clear();
    lePoslovnaJedinicaOznaka->clear();
    lePoslovnaJedinicaNaziv->clear();
    if (roID_.isEmpty())
        return;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, Oznaka, ISNULL(OznakaDatotekeIzvoza, '') AS OznakaDatotekeIzvoza "
                       "FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = :ro ORDER BY Naziv"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(roID_, ado::ftGuid);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // The unit is stored before its name is added, because adding the first name makes it
        // current and the index handler then reads jedinice_[0].
        jedinice_.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Naziv").AsString(),
                             q.FieldByName("Oznaka").AsString(),
                             q.FieldByName("OznakaDatotekeIzvoza").AsString()});
        lePoslovnaJedinicaOznaka->addItem(jedinice_.back().Oznaka);
        lePoslovnaJedinicaNaziv->addItem(jedinice_.back().Naziv);
    }
    // An empty combo box selects the first item it receives. Resetting to -1 leaves no unit
    // chosen, so a user has to pick one knowingly unless FormShow finds a default.
    lePoslovnaJedinicaOznaka->setCurrentIndex(-1);
    lePoslovnaJedinicaNaziv->setCurrentIndex(-1);
}

// Completes the opening state with what the database holds: the posting setting, the units, the
// default unit and the default disk path. An import into an empty database skips the last three
// and locks the form down to its ZIP and folder.
void TfrmPOSUvozPodataka::FormShow() {
    framework::TfrmInheritForm::FormShow();
    funkcije::PonistiContextInfo(conn_);
    // Posting is ticked only if the direction allows it and the setting is 1. The enabled test
    // comes first, so from server to till the setting is not even queried and the box stays off.
    cbProknjiziUFinancijsko->setChecked(
        cbProknjiziUFinancijsko->isEnabled() &&
        conn_.ExecuteScalar(QStringLiteral("SELECT ISNULL(UkljuciKnjizenjeUFinancijskoKnjigovodstvo, 0) FROM "
                                           "PostavkeOpce LIMIT 1"))
                .toInt() == 1);
    // The second test catches unknown direction names, for which FormCreate has selected the
    // empty-database button.
    if (FVrstaUvoza != QLatin1String("naPOSprazna") && odabranaVrsta() != VrstaUvoza::NaPOSPrazna) {
        UcitajPoslovneJedinice();
        const QString def = postavkaOpca(conn_, "POSDefPoslovnaJedinicaZaPrijenosPodatakaID");
        // Identifiers are compared without regard to case, since the same GUID may be written in
        // upper or lower case. With no default, or one that belongs to another entity, both boxes
        // stay at -1.
        for (size_t i = 0; i < jedinice_.size(); ++i)
            if (!def.isEmpty() && jedinice_[i].ID.compare(def, Qt::CaseInsensitive) == 0) {
                lePoslovnaJedinicaOznaka->setCurrentIndex(static_cast<int>(i));
                lePoslovnaJedinicaNaziv->setCurrentIndex(static_cast<int>(i));
            }
        usbPromjenaUtisana_ = true;
        edtMjestoUSB->setText(DajDefOznakuUSBMemorije());
        usbPromjenaUtisana_ = false;
    } else {
        // The other two directions are locked, so a form opened for an empty database cannot be
        // switched to an everyday import.
        rbVrstaServerPOS->setEnabled(false);
        rbVrstaPOSServer->setEnabled(false);
        cbProknjiziUFinancijsko->setChecked(false);
        cbDohvatiSamoZaIDoveIzUvoza->setChecked(false);
        cbUkloniStavkeObrisaneNaServeru->setChecked(false);
        // The package comes from a ZIP file the user picks, so Disk is set and the location group
        // is locked.
        rbMjestoUSB->setChecked(true);
        gboxPoslovnaJedinica->setEnabled(false);
        gboxPoslovnaJedinica->hide();
        gboxNacinAzuriranja->setEnabled(false);
        gboxNacinAzuriranja->hide();
        gbLokacijaUvoza->setEnabled(false);
        rbVrstaServerPOSprazna->setEnabled(true);
        gboxMape->show();
        edtMapaLokalna->clear();
        edtZipDatoteka->clear();
        labRONaziv->clear();
        labPJNaziv->clear();
        resize(800, 500);
    }
    PostaviPrikaziPoruke();
    pcStranice->setCurrentIndex(0);
}

// Switching to till-to-server allows all units and turns posting on. Importing logins and removing
// items deleted on the server are switched off and locked. Posting is ticked here whatever the
// setting read in FormShow says.
void TfrmPOSUvozPodataka::rbVrstaPOSServerClick() {
    rbPoslovnaJedinicaSve->setEnabled(true);
    cbUvozLogina->setChecked(false);
    cbUvozLogina->setEnabled(false);
    cbDohvatiSamoZaIDoveIzUvoza->setChecked(true);
    cbDohvatiSamoZaIDoveIzUvoza->setEnabled(true);
    cbProknjiziUFinancijsko->setChecked(true);
    cbProknjiziUFinancijsko->setEnabled(true);
    cbUkloniStavkeObrisaneNaServeru->setChecked(false);
    cbUkloniStavkeObrisaneNaServeru->setEnabled(false);
    PostaviPrikaziPoruke();
}

// Switching to server-to-till allows one unit only.
void TfrmPOSUvozPodataka::rbVrstaServerPOSClick() {
    rbPoslovnaJedinicaSve->setEnabled(false);
    // Disabling a radio button does not uncheck it, so "Sve" chosen earlier would stay in force
    // without this line.
    rbPoslovnaJedinicaJedna->setChecked(true);
    cbUvozLogina->setEnabled(true);
    cbUvozLogina->setChecked(false);
    cbDohvatiSamoZaIDoveIzUvoza->setChecked(true);
    cbDohvatiSamoZaIDoveIzUvoza->setEnabled(true);
    cbProknjiziUFinancijsko->setChecked(false);
    cbProknjiziUFinancijsko->setEnabled(false);
    cbUkloniStavkeObrisaneNaServeru->setChecked(true);
    cbUkloniStavkeObrisaneNaServeru->setEnabled(true);
    PostaviPrikaziPoruke();
}

// Switching to the empty-database direction ticks the import of logins but leaves it changeable.
// The three options in the loop are cleared and locked.
void TfrmPOSUvozPodataka::rbVrstaServerPOSpraznaClick() {
    rbPoslovnaJedinicaSve->setEnabled(false);
    rbPoslovnaJedinicaJedna->setChecked(true);
    cbUvozLogina->setEnabled(true);
    cbUvozLogina->setChecked(true);
    for (QCheckBox* c :
         {cbDohvatiSamoZaIDoveIzUvoza, cbProknjiziUFinancijsko, cbUkloniStavkeObrisaneNaServeru}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    PostaviPrikaziPoruke();
}

// The single source for the direction once the form is open. The last return covers both the third
// button and the case that none is checked.
VrstaUvoza TfrmPOSUvozPodataka::odabranaVrsta() const {
    if (rbVrstaServerPOS->isChecked())
        return VrstaUvoza::NaPOS;
    if (rbVrstaPOSServer->isChecked())
        return VrstaUvoza::SaPOS;
    return VrstaUvoza::NaPOSPrazna;
}

// Returns the default disk folder with a closing slash, or a word to show in its place:
// "nedefiniran" if the setting is shorter than two characters, "nedostupan" if the folder is not
// there. So "E" counts as unset, while "E:" gives "E:/" when the drive is present. Neither word is
// normally a folder, so starting the import with it is refused as an unavailable location.
QString TfrmPOSUvozPodataka::DajDefOznakuUSBMemorije() {
    const QString s = postavkaOpca(conn_, "POSDefPutanjaZaPrijenosPodatakaUSB").trimmed();
    if (s.size() < 2)
        return QStringLiteral("nedefiniran");
    const QString mapa = saKosomCrtom(s);
    return QFileInfo(mapa).isDir() ? mapa : QStringLiteral("nedostupan");
}

// Shows which entity and unit the chosen ZIP belongs to, for the empty-database import only. The
// labels are cleared first and stay blank on failure. PokreniUvoz relies on this: an empty
// labPJNaziv is its sign that the ZIP is not an import package, so keep both the clearing and the
// early returns.
void TfrmPOSUvozPodataka::OcitajNazivROiPJ() {
    if (odabranaVrsta() != VrstaUvoza::NaPOSPrazna)
        return;
    labRONaziv->clear();
    labPJNaziv->clear();
    const QString zip = edtZipDatoteka->text().trimmed();
    if (edtMapaLokalna->text().trimmed().isEmpty() || !QFileInfo(zip).isFile())
        return;
    // Only the two tables that name the entity and the unit are read, in a folder of their own.
    QTemporaryDir privremena;
    const QString fmt = rbFormatXML->isChecked() ? QStringLiteral("XML") : QStringLiteral("ADTG");
    // The entity is read before the unit, and a failure at either ends the reading. A ZIP with
    // only the first table shows "RO: ..." but leaves the unit blank, so the run is refused.
    for (const auto& [tablica, labela, prefiks] :
         {std::tuple{QStringLiteral("RadneOrganizacije"), labRONaziv, QStringLiteral("RO: ")},
          std::tuple{QStringLiteral("FakturiranjePoslovneJedinice"), labPJNaziv, QStringLiteral("PJ: ")}}) {
        // The mask unpacks the table in whatever format the ZIP has, but only the selected one is
        // loaded next. With XML selected that is "RadneOrganizacije.XML".
        if (!shell::RaspakirajZip(zip, privremena.path(), tablica + QStringLiteral(".*"), false))
            return;
        ado::TADOQuery q;
        try {
            q.LoadFromFile(privremena.path() + '/' + tablica + '.' + fmt);
        } catch (const std::exception&) {
            return;
        }
        // The name comes from the first row. An empty table, or one without the Naziv column,
        // leaves the label blank.
        if (!q.IsEmpty() && q.FindField(QStringLiteral("Naziv")))
            labela->setText(prefiks + q.FieldByName(QStringLiteral("Naziv")).AsString());
    }
}

// A cancelled dialog keeps the earlier folder. A new folder is checked together with the ZIP, so
// choosing it first leads straight to the prompt for the ZIP.
void TfrmPOSUvozPodataka::btnMapaLokalnaClick() {
    const QString mapa =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Izbor mape"), shell::PutanjaPodataka());
    if (mapa.isEmpty())
        return;
    edtMapaLokalna->setText(saKosomCrtom(mapa));
    ProvjeriIzborDatoteke();
}

void TfrmPOSUvozPodataka::btnZipDatotekaClick() {
    QFileDialog d(this, QStringLiteral("Otvaranje ZIP datoteke za uvoz podataka"), shell::PutanjaPodataka(),
                  shell::FilterDijaloga(QStringLiteral("ZIP datoteke|*.zip")));
    d.setDefaultSuffix(QStringLiteral("ZIP"));
    d.setFileMode(QFileDialog::ExistingFile);
    if (framework::ShowModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    IzabranaZipDatoteka(d.selectedFiles().first());
}

// Takes over a chosen ZIP if it exists and can be read. A file that cannot be used also clears the
// earlier choice, so the field does not keep a ZIP the user meant to replace.
void TfrmPOSUvozPodataka::IzabranaZipDatoteka(const QString& zip) {
    if (!QFileInfo(zip).isFile() || !QFileInfo(zip).isReadable()) {
        edtZipDatoteka->clear();
        framework::ShowMessage(QStringLiteral("Izbor datoteka nije uspio!\r\n\r\nDatoteka ") + zip +
                               QStringLiteral(" ne postoji ili se ne može čitati."));
        return;
    }
    edtZipDatoteka->setText(zip);
    ProvjeriIzborDatoteke();
}

// Checks the ZIP and the folder as a pair and reports only the first problem, moving the focus to
// its field. When both are in order it reads the names from the ZIP for the user to confirm by
// eye.
void TfrmPOSUvozPodataka::ProvjeriIzborDatoteke() {
    if (edtZipDatoteka->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali ZIP datoteku"));
        edtZipDatoteka->setFocus();
        return;
    }
    if (edtMapaLokalna->text().trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Niste izabrali lokalnu mapu za raspakiranje podataka"));
        edtMapaLokalna->setFocus();
        return;
    }
    // The folders must differ because PokreniUvoz deletes a file with the package's name from the
    // local folder before copying, which would remove the source itself. Comparing as QDir ignores
    // a closing slash: "C:/Uvoz/a.zip" with local folder "C:/Uvoz/" is refused.
    if (QDir(QFileInfo(edtZipDatoteka->text().trimmed()).absolutePath()) ==
        QDir(edtMapaLokalna->text().trimmed())) {
        framework::ShowMessage(
            QStringLiteral("Lokalna mapa za raspakiranje podataka\r\nmora biti različita od mape u "
                           "kojoj se nalazi ZIP datoteka!"));
        edtMapaLokalna->clear();
        edtMapaLokalna->setFocus();
        return;
    }
    formatDatoteke = rbFormatXML->isChecked() ? QStringLiteral("XML") : QStringLiteral("ADTG");
    OcitajNazivROiPJ();
}

// Gives the work folder of the everyday imports, always with a closing slash. The setting is used
// if it has at least three characters and exists: "C:/" passes, "C:" does not. Otherwise the
// izvjestaji folder among the program's data serves, created if needed.
QString TfrmPOSUvozPodataka::radnaMapa() const {
    const QString s = postavkaOpca(conn_, "POSDefPutanjaZaPrijenosPodataka").trimmed();
    if (s.size() >= 3 && QFileInfo(s).isDir())
        return saKosomCrtom(s);
    const QString izvjestaji = shell::PutanjaPodataka() + QStringLiteral("izvjestaji/");
    QDir().mkpath(izvjestaji);
    return izvjestaji;
}

// Clears the marks a running import leaves in the database. PokreniUvoz calls it before each of
// its returns and FormClose calls it again, so it also runs when no import was started and has to
// stay harmless then.
void TfrmPOSUvozPodataka::zavrsiStanjeUvoza() {
    funkcije::PonistiOznakuPOSUvoza(conn_, QString());
    funkcije::PonistiContextInfo(conn_);
}

// Checks everything that could stop the import before the database is marked as importing, so the
// returns in this method leave nothing to undo. The steps after the mark belong to PokreniUvoz.
void TfrmPOSUvozPodataka::btnPokreniUvozClick() {
    const VrstaUvoza vrsta = odabranaVrsta();
    const QString prijavljeni = funkcije::PopisPrijavljenihKorisnika(conn_);
    // Other logged-in users only raise a question when the server takes in a till's data. The two
    // directions into a till stop until those users have left.
    if (!prijavljeni.isEmpty()) {
        if (vrsta == VrstaUvoza::SaPOS) {
            if (framework::AskYesNo(prijavljeni +
                                    QStringLiteral("\r\n\r\nŽelite ipak nastaviti s uvozom?")) !=
                QMessageBox::Yes)
                return;
        } else {
            framework::WarningBox(
                prijavljeni +
                QStringLiteral("\r\n\r\nZa nastavak uvoza navedeni korisnici moraju izaći iz Welmoa."));
            return;
        }
    }
    // Read again because the format may have been changed since the ZIP was chosen.
    formatDatoteke = rbFormatXML->isChecked() ? QStringLiteral("XML") : QStringLiteral("ADTG");
    QString razlozi;
    // The box is cleared here, yet the run still stops with the reason, so the user learns of the
    // change. The next press goes through.
    if (vrsta == VrstaUvoza::SaPOS && cbUvozLogina->isChecked()) {
        razlozi += QStringLiteral("- Pri uvozu sa POS-a na Server isključite uvoz logina.\r\n");
        cbUvozLogina->setChecked(false);
    }
    if (vrsta != VrstaUvoza::NaPOSPrazna) {
        if (conn_.ExecuteScalar(QStringLiteral("SELECT COUNT(*) FROM PostavkeServer")).toInt() == 0)
            razlozi += QStringLiteral("- Za uvoz podataka mora biti ažuriran naziv SQL servera\r\n"
                                      "    u sekciji Program -> Matični podaci -> Postavke SQL servera\r\n");
        // Only the one-unit choice needs a name; "Sve" takes the whole list.
        if (rbPoslovnaJedinicaJedna->isChecked() && lePoslovnaJedinicaNaziv->currentText().isEmpty())
            razlozi += QStringLiteral("- Niste izabrali poslovnu jedinicu.\r\n");
        if (rbMjestoUSB->isChecked()) {
            const QString mapa = saKosomCrtom(edtMjestoUSB->text().trimmed());
            usbPromjenaUtisana_ = true;
            // The typed text is tested as well as the folder, because an empty field has become
            // "/" in mapa and could pass as an existing folder.
            if (edtMjestoUSB->text().trimmed().isEmpty() || !QFileInfo(mapa).isDir()) {
                edtMjestoUSB->setText(QStringLiteral("nedostupan"));
                razlozi += QStringLiteral("- Lokacija uvoza nije dostupna.\r\n"
                                          "    Ako uvozite s USB sticka provjerite da li je priključen.\r\n");
            } else {
                // The path is written back with its closing slash.
                edtMjestoUSB->setText(mapa);
            }
            usbPromjenaUtisana_ = false;
        }
    }
    // The reasons are collected and shown together, so the user can put them all right before
    // trying again.
    if (!razlozi.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne možete nastaviti uvoz iz ovih razloga:\r\n\r\n") + razlozi);
        return;
    }
    pcStranice->setCurrentIndex(0);
    // Only the everyday import into a till asks for the till windows to be closed. The three
    // counts are added up, so one open window of any kind is enough.
    if (vrsta == VrstaUvoza::NaPOS && funkcije::BrojOtvorenihPOSFormi() +
                                              funkcije::BrojOtvorenihPOSFormiNovo() +
                                              funkcije::BrojOtvorenihPOSFormiRadnihNaloga() >
                                          0) {
        if (framework::AskYesNo(
                QStringLiteral("POZOR!\r\n\r\nPrije uvoza podataka morate zatvoriti POS blagajnu.\r\n\r\n"
                               "Želite zatvoriti POS blagajnu?")) != QMessageBox::Yes)
            return;
        // The tills' windows themselves (the sale screens' captions do not begin with "POS:");
        // one that stays open stops the import.
        if (!funkcije::ZatvoriPOSForme())
            return;
    }
    // One start time is taken for the whole run and passed to each package, so all units imported
    // together share it.
    datumPocetka = QDateTime::currentDateTime();
    try {
        conn_.Execute(QStringLiteral("UPDATE PostavkeOpce SET POSUvozTrenutnoAktivan = 1"));
        // Written after the update within the same try, so the activity log mentions the flag only
        // if it was really set.
        framework::UpisiAktivnost(QStringLiteral("POS"), QStringLiteral("Uvoz podataka"),
                                  QStringLiteral("Ažuriranje"),
                                  QStringLiteral("PostavkeOpce.POSUvozTrenutnoAktivan = True"));
    } catch (const std::exception&) {
        // The flag only informs other workstations; the run goes on without it.
    }
    PokreniUvoz();
}

// Carries out the import in four stages: name the packages, clear old copies, fetch the files,
// import each. listaDatoteka holds bare file names, mapa is the folder they are worked on in and
// izvor the folder they come from, which stays empty for FTP.
void TfrmPOSUvozPodataka::PokreniUvoz() {
    const VrstaUvoza vrsta = odabranaVrsta();
    // A run that ended early leaves the form open, so the lists of the previous try have to be
    // emptied.
    listaDatoteka.clear();
    rezultati.clear();
    QString mapa;
    QString izvor;
    if (vrsta == VrstaUvoza::NaPOSPrazna) {
        mapa = saKosomCrtom(edtMapaLokalna->text().trimmed());
        const QString zip = edtZipDatoteka->text().trimmed();
        QString poruka;
        // The fields can be edited by hand after the dialogs have checked them, so the checks are
        // made again. The raw text is tested for emptiness, as mapa already ends in a slash.
        // Reading the ZIP comes last because it needs a valid file.
        if (edtMapaLokalna->text().trimmed().isEmpty() || !QFileInfo(mapa).isDir())
            poruka = QStringLiteral("Niste izabrali lokalnu mapu za uvoz podataka.");
        else if (!QFileInfo(zip).isFile())
            poruka = QStringLiteral("Niste izabrali ZIP datoteku za uvoz podataka.");
        else if (QDir(QFileInfo(zip).absolutePath()) == QDir(mapa)) {
            poruka = QStringLiteral(
                "Lokalna mapa za raspakiranje podataka\r\nmora biti različita od mape u kojoj se "
                "nalazi ZIP datoteka!");
            edtMapaLokalna->clear();
        } else {
            OcitajNazivROiPJ();
            if (labPJNaziv->text().isEmpty())
                poruka = QStringLiteral("Izabrana ZIP datoteka nije datoteka za uvoz podataka.");
        }
        if (!poruka.isEmpty()) {
            zavrsiStanjeUvoza();
            framework::ShowMessage(poruka);
            return;
        }
        // The one ZIP is put into the same list as the unit packages, so the copying and importing
        // below serve all directions.
        listaDatoteka << QFileInfo(zip).fileName();
        izvor = saKosomCrtom(QFileInfo(zip).absolutePath());
    }
    ProgressBox->show();
    ProgressLabela->setText(QStringLiteral("Uvoz podataka"));
    ProgressBar1->setValue(0);
    ProgressBar2->setValue(0);
    if (vrsta != VrstaUvoza::NaPOSPrazna) {
        mapa = radnaMapa();
        if (rbMjestoUSB->isChecked())
            izvor = saKosomCrtom(edtMjestoUSB->text().trimmed());
        // The package name is built from the unit's export mark. A unit without one has no package
        // and is passed over.
        const auto dodaj = [&](const PoslovnaJedinica& j) {
            if (!j.OznakaDatotekeIzvoza.isEmpty())
                listaDatoteka << NazivPaketa(vrsta, j.OznakaDatotekeIzvoza, roID_, j.ID);
        };
        if (rbPoslovnaJedinicaSve->isChecked())
            for (const PoslovnaJedinica& j : jedinice_)
                dodaj(j);
        else if (const int i = lePoslovnaJedinicaNaziv->currentIndex();
                 i >= 0 && i < static_cast<int>(jedinice_.size()))
            dodaj(jedinice_[static_cast<size_t>(i)]);
    }
    funkcije::ObrisiDatoteke(mapa, QStringLiteral("*.") + formatDatoteke);
    // Removes packages left from an earlier run. If a transfer then fails, the file is missing
    // rather than old, and last time's data cannot be imported again as new.
    for (const QString& d : listaDatoteka)
        QFile::remove(mapa + d);
    if (rbMjestoUSB->isChecked() || vrsta == VrstaUvoza::NaPOSPrazna) {
        for (const QString& d : listaDatoteka) {
            // On disk a missing package ends the whole run, even if others have already been
            // copied, and nothing has been imported by then. Over FTP a missing package is merely
            // skipped later.
            if (!QFileInfo(izvor + d).isFile()) {
                ProgressBox->hide();
                framework::ShowMessage(
                    QStringLiteral("Na izabranoj lokaciji uvoza ne postoji datoteka:\r\n") + izvor + d);
                zavrsiStanjeUvoza();
                return;
            }
            ProgressLabela->setText(QStringLiteral("Kopiranje podataka na računalo..."));
            try {
                shell::KopirajDatoteku(izvor + d, mapa + d);
            } catch (const std::exception& e) {
                ProgressBox->hide();
                framework::ShowMessage(QString::fromUtf8(e.what()));
                zavrsiStanjeUvoza();
                return;
            }
        }
        framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Uvoz podataka"),
                                  QStringLiteral("Prijenos obavljen"),
                                  QStringLiteral("Izvor prijenosa: ") + izvor);
    } else if (!listaDatoteka.isEmpty()) {
        net::TfrmFTPPrijenos ftp(this);
        fiskal::TFTPParametri p;
        if (shell::FiskalniObjekt)
            shell::FiskalniObjekt->UcitajFTPParametre(QStringLiteral("FTPPrijenos"), p);
        ftp.IncijalizirajFTP(p);
        ftp.DodajLokalnuMapu(mapa);
        // The local path carries the work folder, while the name on the server is the bare package
        // name.
        for (const QString& d : listaDatoteka)
            ftp.DodajUPrijenos(mapa + d, d, net::TTipPrijenosa::Download);
        ftp.fModalnoBezGreske = true;
        try {
            ftp.PrenesiModalno();
        } catch (const std::exception&) {
            // A package that did not arrive counts as missing below.
        }
        framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Uvoz podataka"),
                                  QStringLiteral("Prijenos obavljen"),
                                  QStringLiteral("Izvor prijenosa: FTP server"));
    }
    for (const QString& d : listaDatoteka) {
        // An empty file is deleted and passed over, and a negative size is passed over as well.
        // Neither adds a result line: with sizes 5000, 0 and -1 for three units, only the first is
        // imported and reported.
        const int64_t velicina = shell::VelicinaDatoteke2(mapa + d);
        if (velicina == 0) {
            QFile::remove(mapa + d);
            continue;
        }
        if (velicina < 0)
            continue;
        // A failed package does not stop the ones after it. Success shows only the first ten
        // characters of the name, so "ABCDEFGHIJKL.zip" appears as "ABCDEFGHIJ...ZIP"; failure
        // gives the full name for finding it in the log.
        if (UveziZaPJ(mapa, d))
            rezultati << QStringLiteral("- uspio uvoz datoteke: \"") + d.left(10) +
                             QStringLiteral("...ZIP\"\r\n");
        else
            rezultati << QStringLiteral("- NEUSPIO UVOZ:\r\n   \"") + d +
                             QStringLiteral("\"\r\n  * za detalje provjerite log datoteku.\r\n");
    }
    ProgressBox->hide();
    // The marks are cleared before the results are shown, so the database is not held as importing
    // while the message waits for an answer.
    zavrsiStanjeUvoza();
    if (!rezultati.isEmpty())
        framework::ShowMessage(QStringLiteral("REZULTATI UVOZA:\r\n\r\n") + rezultati.join(QString()));
    // This direction has at most one package, so the first line is its whole result. The test
    // reads the message text built above; changing the "- uspio" wording there would stop the
    // restart.
    if (vrsta == VrstaUvoza::NaPOSPrazna && !rezultati.isEmpty() && rezultati.first().startsWith("- uspio")) {
        framework::WarningBox(
            QStringLiteral("POZOR!\r\n\r\nNakon uvoza podataka u praznu bazu\r\npotrebno je ponovno "
                           "pokrenuti Welmo."));
        shell::PonovoPokreniProgram();
    }
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Uvoz podataka"),
                              QStringLiteral("Uvoz obavljen"), QString());
    // Closing goes through FormClose, which clears the import marks once more.
    close();
}

// Imports one package and returns whether that succeeded; the outcome of posting does not alter
// the result. The options are read from the boxes anew for each package, while the format and
// start time are those fixed at the start of the run.
bool TfrmPOSUvozPodataka::UveziZaPJ(const QString& mapa, const QString& datoteka) {
    ProgressLabela->setText(QStringLiteral("Raspakiranje podataka..."));
    OpcijeUvoza o;
    o.vrsta = odabranaVrsta();
    o.formatDatoteke = formatDatoteke;
    o.dohvatiSamoZaIDoveIzUvoza = cbDohvatiSamoZaIDoveIzUvoza->isChecked();
    o.ukloniObrisaneNaServeru = cbUkloniStavkeObrisaneNaServeru->isChecked();
    o.mergeImport = cbMergeImport->isChecked();
    o.uvozLogina = cbUvozLogina->isChecked();
    UvozPOSPodataka uvoz(conn_, o);
    uvoz.datumPocetka = datumPocetka;
    // The importer reports its progress through this callback, which captures the form. That holds
    // because uvoz is local and ends before the form does.
    uvoz.Labela = [this](const QString& t) { ProgressLabela->setText(t); };
    // The package gets a folder of its own, so only its files are unpacked and deleted.
    const QString paketnaMapa = mapa + QStringLiteral("paket/");
    QDir().mkpath(paketnaMapa);
    // The everyday imports pass the business entity the form was opened for; the empty-database
    // import passes none.
    const bool ok = UveziPaket(conn_, uvoz, paketnaMapa, mapa + datoteka,
                               o.vrsta == VrstaUvoza::NaPOSPrazna ? QString() : roID_);
    ProgressBox->hide();
    // Posting needs a successful import, the till-to-server direction and the user's tick. The
    // other directions leave it out even if the box were ticked.
    if (ok && o.vrsta == VrstaUvoza::SaPOS && cbProknjiziUFinancijsko->isChecked()) {
        ProgressBox->show();
        // The unit is taken from the package name, not from the boxes, because with "Sve" no unit
        // is selected there and each package belongs to a different one. The header list and its
        // dates are read from uvoz, so this has to follow UveziPaket. They limit the posting to
        // the documents of this package.
        const KnjizenjeUvoza k = ProknjiziUvezeneDokumente(
            conn_, OznakeIzNazivaPaketa(datoteka).PJID, uvoz.listaZaglavljaID,
            uvoz.odDatumaIzListaZaglavljaID, uvoz.doDatumaIzListaZaglavljaID,
            [this](const QString& t) { ProgressLabela->setText(t); },
            {cbProknjiziUFinancijskoPrikaziGreske->isChecked(), cbPrikazPorukeAkoUvezenDoc->isChecked()});
        ProgressBar1->setValue(0);
        ProgressBar2->setValue(0);
        ProgressBox->hide();
        framework::ShowMessage(PorukaKnjizenjaUvoza(k));
    }
    return ok;
}

// Clears the import marks however the form is closed, whether by its button, by the window or
// after a run.
void TfrmPOSUvozPodataka::FormClose(framework::TCloseAction& action) {
    framework::TfrmInheritForm::FormClose(action);
    zavrsiStanjeUvoza();
}

} // namespace pos::uvoz
