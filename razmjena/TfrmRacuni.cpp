/*
 * Provides two dialogs that write issued invoices to an archive and read them back, on a common
 * base that picks the module, the business unit and the till. The choice runs as a chain: the
 * module gives the table prefix, and the prefix together with the unit decides which tills
 * PrikaziBlagajne lists. The export hands the choices and a date range to ArhivirajRacune. The
 * import unpacks a chosen ZIP into TempMapa, lists the names it gets back, passes the marked ones
 * to UveziArhiviraneRacune and then deletes that folder. In both dialogs a failure arrives as
 * EPaket, whose text is shown to the user.
 */
#include "razmjena/TfrmRacuni.h"

#include "razmjena/ArhivaRacuna.h"
#include "razmjena/PaketPodataka.h"
#include "razmjena/ProzorNapretka.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace razmjena {

namespace {

// Kept as UTF-8 bytes, so it must be shown through QString::fromUtf8. The file filter in
// btnIzborZipDatotekeClick relies on the ZIP name described here, with the unit and the till at
// its end; a change of the pattern concerns both.
const char* const kPomocUvoza =
    "Inicijalna mapa ZIP datoteke arhiviranih računa\r\ni format arhiviranih datoteka (.XML ili "
    ".ADTG)\r\ndefinira "
    "se u Poslovnim jedinicama u sekciji Ostalo.\r\n\r\nZIP datoteka za izabranu poslovnu jedinicu i "
    "blagajnu\r\nuvijek je na razini dana i u njoj se nalaze svi računi\r\nizdani na taj dan.\r\n\r\nFormat "
    "ZIP "
    "datoteke: \r\n\r\n   GGGG-MM-DD_PJ_BL.zip\r\n\r\n   - GGGG-MM-DD = godina, mjesec i dan izdavanja "
    "računa\r\n   - PJ = fiskalna oznaka poslovne jedinice\r\n   - BL = fiskalna oznaka "
    "blagajne\r\n\r\nFormat XML "
    "ili ADTG datoteka: \r\n\r\n   GGGG-MM-DD_hh-mi-ss_PJ_BL_RAC_Z.xml\r\n\r\n   - GGGG-MM-DD = godina, "
    "mjesec i "
    "dan izdavanja računa\r\n   - hh-mi-ss = sat, minuta i sekunda izdavanja računa\r\n   - PJ = fiskalna "
    "oznaka "
    "poslovne jedinice\r\n   - BL = fiskalna oznaka blagajne\r\n   - RAC = broj računa\r\n   - _Z/S = oznaka "
    "datoteke zaglavlja/stavki\r\n\r\nNAPOMENA: \r\n   Ako je vraćen backup baze u kojem je račun izdan ali "
    "nije "
    "fiskaliziran\r\n   a u međuvremenu je obavljena fiskalizacija tog računa ali je baza izgubljena,\r\n   "
    "te "
    "račune u vraćenoj bazi NE BRIŠEMO jer se podaci o fiskalizaciji automatski\r\n   ažuriraju tijekom "
    "uvoza "
    "računa!\r\n\r\nPOZOR! \r\n   Ako ste fiskalizaciju za istu blagajnu radili s dva ili više računala\r\n  "
    " a pod "
    "putanju za arhiviranje niste izabrali zajedničku mrežnu mapu\r\n   tada se arhive računa nalaze na "
    "svakom od "
    "tih računala pa ih objedinite.\r\n";

// The object name lets a button be found independently of its caption, and the parent given here
// owns it.
QPushButton* gumb(QWidget* roditelj, const QString& tekst, const char* ime) {
    auto* b = new QPushButton(tekst, roditelj);
    b->setObjectName(QString::fromLatin1(ime));
    return b;
}

} // namespace

// Only builds the controls; the lists stay empty until FormShow. The derived dialogs add their own
// groups to sadrzaj_ after this constructor has run, so the common choices stand on top.
RacuniOdabir::RacuniOdabir(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                           const QString& radnaOrganizacijaID)
    : framework::TfrmInheritForm(owner), FModul(modul), conn_(conn), ro_(radnaOrganizacijaID) {
    sadrzaj_ = new QVBoxLayout(this);
    auto* gModul = new QGroupBox(QStringLiteral("Modul:"), this);
    auto* gm = new QHBoxLayout(gModul);
    rbModulProdaja = new QRadioButton(QStringLiteral("Prodaja"), gModul);
    rbModuPOSBlagajna = new QRadioButton(QStringLiteral("POS blagajna"), gModul);
    gm->addWidget(rbModulProdaja);
    gm->addWidget(rbModuPOSBlagajna);
    sadrzaj_->addWidget(gModul);
    auto* gPJ = new QGroupBox(QStringLiteral("Poslovna jedinica:"), this);
    auto* gp = new QHBoxLayout(gPJ);
    qPoslovneJedinice = new QComboBox(gPJ);
    qPoslovneJedinice->setObjectName("qPoslovneJedinice");
    gp->addWidget(qPoslovneJedinice);
    sadrzaj_->addWidget(gPJ);
    auto* gBl = new QGroupBox(QStringLiteral("Blagajna:"), this);
    auto* gb = new QHBoxLayout(gBl);
    qBlagajne = new QComboBox(gBl);
    qBlagajne->setObjectName("qBlagajne");
    gb->addWidget(qBlagajne);
    sadrzaj_->addWidget(gBl);
    // clicked does not follow setChecked, so FormShow can preset a button without starting these
    // handlers and calls PodesiPrefiksTablice itself.
    framework::On(rbModulProdaja, &QRadioButton::clicked, this, [this] { rbModulProdajaClick(); });
    framework::On(rbModuPOSBlagajna, &QRadioButton::clicked, this, [this] { rbModuPOSBlagajnaClick(); });
    framework::On(qPoslovneJedinice, &QComboBox::currentIndexChanged, this, [this] { PrikaziBlagajne(); });
}

// Loads the units of the business entity anew at each showing. Units without a fiscal mark are
// left out, since the names of the archives are built from that mark.
void RacuniOdabir::FormShow() {
    framework::TfrmInheritForm::FormShow();
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv, FiskalnaOznakaPJ FROM FakturiranjePoslovneJedinice WHERE "
                       "RadnaOrganizacijaID = :ro AND COALESCE(FiskalnaOznakaPJ, '') <> '' ORDER BY "
                       "FiskalnaOznakaPJ"));
    q.Parameters.ParamByName("ro").SetValue(ro_);
    q.Open();
    // Clearing and filling the list changes its current index, and each change would run
    // PrikaziBlagajne, at the first showing even before the table prefix is known. The call at the
    // end loads the tills once instead.
    const QSignalBlocker b(qPoslovneJedinice);
    qPoslovneJedinice->clear();
    // The visible text must begin with the fiscal mark followed by a space, because
    // btnIzborZipDatotekeClick cuts the mark out of it. The item data holds the ID, which the
    // queries need.
    for (; !q.Eof(); q.Next())
        qPoslovneJedinice->addItem(q.FieldByName("FiskalnaOznakaPJ").AsString() + "  " +
                                       q.FieldByName("Naziv").AsString(),
                                   q.FieldByName("ID").AsString());
    if (FModul == QLatin1String("Prodaja"))
        rbModulProdaja->setChecked(true);
    else {
        // Any module text other than "Prodaja" becomes "POS blagajna", so from here on FModul
        // holds one of two exact texts.
        FModul = QStringLiteral("POS blagajna");
        rbModuPOSBlagajna->setChecked(true);
    }
    PodesiPrefiksTablice();
}

// The text set here is more than a label: PrefiksTablice derives the prefix from it, and archiving
// and import receive it as their module. Both handlers must use the same spellings as FormShow.
void RacuniOdabir::rbModulProdajaClick() {
    FModul = QStringLiteral("Prodaja");
    PodesiPrefiksTablice();
}

void RacuniOdabir::rbModuPOSBlagajnaClick() {
    FModul = QStringLiteral("POS blagajna");
    PodesiPrefiksTablice();
}

// The prefix has to be set first, because PrikaziBlagajne chooses its query by it. Every change of
// FModul must pass through here, or the list would show the tills of the other module.
void RacuniOdabir::PodesiPrefiksTablice() {
    FPrefiksTablice = PrefiksTablice(FModul);
    PrikaziBlagajne();
}

// With the prefix "Fakturiranje" the tills come from the document kinds and do not depend on the
// unit; otherwise they are those of the chosen unit. Entries without a fiscal mark are left out in
// both cases.
void RacuniOdabir::PrikaziBlagajne() {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    if (FPrefiksTablice == QLatin1String("Fakturiranje")) {
        q.SQL.SetText(
            QStringLiteral("SELECT Naziv, FiskalnaOznakaBlagajne FROM FakturiranjeDokumenti WHERE "
                           "COALESCE(FiskalnaOznakaBlagajne, '') <> '' ORDER BY FiskalnaOznakaBlagajne"));
    } else {
        q.SQL.SetText(
            QStringLiteral("SELECT Naziv, FiskalnaOznakaBlagajne FROM POSBlagajnaBlagajne WHERE "
                           "PoslovnaJedinicaID = :pj AND COALESCE(FiskalnaOznakaBlagajne, '') <> '' ORDER BY "
                           "FiskalnaOznakaBlagajne"));
        q.Parameters.ParamByName("pj").SetValue(qPoslovneJedinice->currentData().toString());
    }
    q.Open();
    // Emptying and refilling can emit currentIndexChanged, on which the import dialog drops its
    // file list. Afterwards the first till is current, or the index is -1 if there is none. The
    // item data is the fiscal mark itself, which goes into the export options and the file filter.
    qBlagajne->clear();
    for (; !q.Eof(); q.Next())
        qBlagajne->addItem(q.FieldByName("FiskalnaOznakaBlagajne").AsString() + "  " +
                               q.FieldByName("Naziv").AsString(),
                           q.FieldByName("FiskalnaOznakaBlagajne").AsString());
}

// Adds the date range and the buttons below the groups that the base constructor has already
// placed in sadrzaj_.
TfrmRacuniIzvoz::TfrmRacuniIzvoz(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                                 const QString& radnaOrganizacijaID)
    : RacuniOdabir(owner, conn, modul, radnaOrganizacijaID) {
    SetCaption(QString::fromUtf8("Izvoz računa u arhivu"));
    auto* gDat = new QGroupBox(QString::fromUtf8("Datum izdavanja računa:"), this);
    auto* gd = new QGridLayout(gDat);
    dtpOdDatuma = new QDateEdit(gDat);
    dtpDoDatuma = new QDateEdit(gDat);
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma})
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
    gd->addWidget(new QLabel(QStringLiteral("Od datuma:"), gDat), 0, 0);
    gd->addWidget(dtpOdDatuma, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Do datuma:"), gDat), 1, 0);
    gd->addWidget(dtpDoDatuma, 1, 1);
    sadrzaj_->addWidget(gDat);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = gumb(this, QStringLiteral("&Izvezi"), "btnPotvrdi");
    btnZatvori = gumb(this, QStringLiteral("&Zatvori"), "btnZatvori");
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    sadrzaj_->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

// Both dates go back to today at each showing, so without a change only today's invoices are
// exported.
void TfrmRacuniIzvoz::FormShow() {
    RacuniOdabir::FormShow();
    dtpOdDatuma->setDate(QDate::currentDate());
    dtpDoDatuma->setDate(QDate::currentDate());
    dtpOdDatuma->setFocus();
}

// Copies the choices into the options and runs the export within this call. The unit travels as
// its ID, the till as its fiscal mark, just as the two lists keep them in their item data.
void TfrmRacuniIzvoz::btnPotvrdiClick() {
    OpcijeArhiviranja o;
    o.modul = FModul;
    o.radnaOrganizacijaID = ro_;
    o.poslovnaJedinicaID = qPoslovneJedinice->currentData().toString();
    o.fiskalnaOznakaBlagajne = qBlagajne->currentData().toString();
    o.odDatuma = dtpOdDatuma->date();
    o.doDatuma = dtpDoDatuma->date();
    // The object is dereferenced in the call below, so a null pointer ends the work here, before a
    // progress window appears.
    if (!shell::FiskalniObjekt) {
        framework::ShowMessage(QString::fromUtf8("Fiskalne postavke nisu učitane."));
        return;
    }
    // Declared outside the try block so that the catch branch can close it too.
    ProzorNapretka prozor(this, QString::fromUtf8("Arhiviranje računa"));
    try {
        QString mapa;
        const Napredak napredak = prozor.napredak();
        // The callback holds a reference to napredak, which therefore has to outlive the call.
        // With 40 invoices, a report of 0 of 40 sets the text and the bar, and 1 of 40 moves only
        // the bar. The call also fills mapa, which is needed for the activity entry and the final
        // message.
        ArhivirajRacune(conn_, *shell::FiskalniObjekt, o, &mapa, [&napredak](int gotovo, int ukupno) {
            if (gotovo == 0)
                napredak.Tekst(QString::fromUtf8("Arhiviranje računa..."));
            napredak.Traka(gotovo, ukupno);
        });
        // Closed before the message, so that the user does not face a message box with the
        // progress window still open.
        prozor.Zatvori();
        framework::UpisiAktivnost(QStringLiteral("Robno"), QString::fromUtf8("Izvoz računa u arhivu"),
                                  QStringLiteral("Izvoz obavljen"),
                                  QString::fromUtf8("Lokacija izvoza: ") + mapa);
        framework::ShowMessage(QString::fromUtf8("Arhiviranje računa je obavljeno u mapu:\r\n") + mapa);
    } catch (const EPaket& e) {
        // Only EPaket becomes a message here. Any other exception leaves this method, and the
        // progress window goes with its scope.
        prozor.Zatvori();
        framework::ShowMessage(e.poruka());
    }
}

// The program folder is kept for two uses: FormShow derives the temporary folder from it, and the
// file dialog starts there when the unit has no export folder.
TfrmRacuniUvoz::TfrmRacuniUvoz(QWidget* owner, ado::TADOConnection& conn, const QString& modul,
                               const QString& radnaOrganizacijaID, const QString& programskaMapa)
    : RacuniOdabir(owner, conn, modul, radnaOrganizacijaID), program_(programskaMapa) {
    SetCaption(QString::fromUtf8("Uvoz računa"));
    auto* gArh = new QGroupBox(QString::fromUtf8("Arhivirani računi za uvoz:"), this);
    auto* ga = new QGridLayout(gArh);
    btnIzborZipDatoteke = gumb(gArh, QStringLiteral("Izaberi ZIP datoteku"), "btnIzborZipDatoteke");
    btnHelp = gumb(gArh, QStringLiteral("?"), "btnHelp");
    btnOznaciSveDatoteke = gumb(gArh, QString::fromUtf8("Označi sve datoteke"), "btnOznaciSveDatoteke");
    // The checked state of this button is the "mark all" state itself; OznaciSveDatoteke reads it
    // and no separate flag exists.
    btnOznaciSveDatoteke->setCheckable(true);
    dbgridDIR = new QListWidget(gArh);
    dbgridDIR->setObjectName("dbgridDIR");
    // In this mode a click switches one file and leaves the others marked, with no key held down.
    dbgridDIR->setSelectionMode(QAbstractItemView::MultiSelection);
    dbgridDIR->setToolTip(QString::fromUtf8("Datoteke arhiviranih računa"));
    ga->addWidget(btnIzborZipDatoteke, 0, 0);
    ga->addWidget(btnHelp, 0, 1);
    ga->addWidget(btnOznaciSveDatoteke, 0, 2);
    ga->addWidget(dbgridDIR, 1, 0, 1, 3);
    sadrzaj_->addWidget(gArh);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = gumb(this, QStringLiteral("&Uvezi"), "btnPotvrdi");
    btnZatvori = gumb(this, QStringLiteral("&Zatvori"), "btnZatvori");
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    sadrzaj_->addLayout(gumbi);
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    framework::On(btnHelp, &QPushButton::clicked, this,
                  [] { framework::ShowMessage(QString::fromUtf8(kPomocUvoza)); });
    framework::On(btnIzborZipDatoteke, &QPushButton::clicked, this, [this] { btnIzborZipDatotekeClick(); });
    framework::On(btnOznaciSveDatoteke, &QPushButton::clicked, this, [this] { btnOznaciSveDatotekeClick(); });
    // Connected only in this dialog, because only here does a list depend on the till: the files
    // shown belong to the archive of one till.
    framework::On(qBlagajne, &QComboBox::currentIndexChanged, this, [this] { qBlagajneAfterScroll(); });
}

void TfrmRacuniUvoz::FormShow() {
    RacuniOdabir::FormShow();
    // A fixed subfolder: the program folder C:/Program gives C:/Program/TEMP. btnPotvrdiClick
    // deletes the whole folder after an import, so nothing else may be kept in it.
    TempMapa = QDir(program_).filePath(QStringLiteral("TEMP"));
}

// Adds the module to the caption, as in "POS blagajna - Uvoz računa". The file list is dropped
// explicitly, because a till list that was empty and stays empty does not change its index and
// gives no signal.
void TfrmRacuniUvoz::PrikaziBlagajne() {
    RacuniOdabir::PrikaziBlagajne();
    SetCaption(FModul + QString::fromUtf8(" - Uvoz računa"));
    SakrijPopisDatoteka();
}

// Reads two settings of the unit from one row: the result tells whether its archives are XML, and
// mapa, if given, receives the export folder. A NULL flag counts as false, and a unit that is not
// found gives false and an empty folder.
static bool jeXml(ado::TADOConnection& conn, const QString& pj, QString* mapa) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT isnull(RobnoRadiExportRacunaUXML, 0) AS x, RobnoPutanjaZaExportRacuna FROM "
                       "FakturiranjePoslovneJedinice WHERE ID = :pj"));
    q.Parameters.ParamByName("pj").SetValue(pj);
    q.Open();
    if (mapa)
        *mapa = q.IsEmpty() ? QString() : q.Fields(1).AsString();
    return !q.IsEmpty() && q.Fields(0).AsBoolean();
}

// The file filter is built from the marks of the unit and the till, so without either of them
// there is nothing to look for and the click does nothing.
void TfrmRacuniUvoz::btnIzborZipDatotekeClick() {
    if (qPoslovneJedinice->currentIndex() < 0 || qBlagajne->currentIndex() < 0)
        return;
    QString mapa;
    // Only the folder is wanted here, so the result is ignored; IzabranaArhiva asks for the format
    // itself.
    jeXml(conn_, qPoslovneJedinice->currentData().toString(), &mapa);
    // The item data holds the ID, so the mark is taken from the text up to the first space: "P1
    // Centar" gives P1, and with till 2 the filter becomes *_P1_2.zip. This works only for marks
    // without spaces.
    const QString pj = qPoslovneJedinice->currentText().section(' ', 0, 0);
    const QString zip = QFileDialog::getOpenFileName(
        this, QString::fromUtf8("Otvaranje ZIP datoteke za uvoz arhiviranih računa"),
        mapa.isEmpty() ? program_ : mapa,
        QStringLiteral("ZIP datoteke (*_") + pj + '_' + qBlagajne->currentData().toString() +
            QStringLiteral(".zip)"));
    // Cancelling the dialog gives an empty name, and the list of the archive chosen earlier stays.
    if (!zip.isEmpty())
        IzabranaArhiva(zip);
}

// Unpacks the archive into TempMapa and lists the names that RaspakirajArhivu returns, using the
// format set for the current unit. The list is emptied first, so after a failure it does not show
// files of the previous archive.
void TfrmRacuniUvoz::IzabranaArhiva(const QString& zip) {
    dbgridDIR->clear();
    QStringList zaglavlja;
    try {
        zaglavlja = RaspakirajArhivu(zip, TempMapa,
                                     jeXml(conn_, qPoslovneJedinice->currentData().toString(), nullptr));
    } catch (const EPaket& e) {
        framework::ShowMessage(e.poruka());
        return;
    }
    dbgridDIR->addItems(zaglavlja);
    if (!zaglavlja.isEmpty()) {
        // Setting the state from code gives no clicked signal, so the marking is called by hand,
        // and after the state, which it reads. All files are thus marked to begin with.
        btnOznaciSveDatoteke->setChecked(true);
        OznaciSveDatoteke();
    }
}

// Another till: the file list of the archive chosen before goes.
void TfrmRacuniUvoz::qBlagajneAfterScroll() {
    SakrijPopisDatoteka();
}

// Empties the list and returns the button to its starting state, so the two agree. Files already
// unpacked into TempMapa are not touched.
void TfrmRacuniUvoz::SakrijPopisDatoteka() {
    dbgridDIR->clear();
    btnOznaciSveDatoteke->setChecked(false);
    btnOznaciSveDatoteke->setText(QString::fromUtf8("Označi sve datoteke"));
}

void TfrmRacuniUvoz::btnOznaciSveDatotekeClick() {
    OznaciSveDatoteke();
}

// Carries the state of the button over to all rows. On a click Qt flips the state before it sends
// the signal, so isChecked already gives the new one. The caption names what the next click will
// do: after five files are marked it reads "Odznači sve datoteke".
void TfrmRacuniUvoz::OznaciSveDatoteke() {
    // With nothing to mark, the button that has just been pressed goes back to unchecked;
    // otherwise it would stay down over an empty list.
    if (dbgridDIR->count() == 0) {
        btnOznaciSveDatoteke->setChecked(false);
        btnOznaciSveDatoteke->setText(QString::fromUtf8("Označi sve datoteke"));
        return;
    }
    const bool sve = btnOznaciSveDatoteke->isChecked();
    for (int i = 0; i < dbgridDIR->count(); ++i)
        dbgridDIR->item(i)->setSelected(sve);
    btnOznaciSveDatoteke->setText(sve ? QString::fromUtf8("Odznači sve datoteke")
                                      : QString::fromUtf8("Označi sve datoteke"));
}

// Gathers all missing choices into one message, so the user does not meet them one at a time, and
// starts the import only if there are none. After the import the dialog is back where an archive
// has to be chosen.
void TfrmRacuniUvoz::btnPotvrdiClick() {
    QString problemi;
    if (qPoslovneJedinice->currentIndex() < 0)
        problemi += QString::fromUtf8("- Niste izabrali poslovnu jedinicu.\r\n");
    if (qBlagajne->currentIndex() < 0)
        problemi += QString::fromUtf8("- Niste izabrali blagajnu.\r\n");
    // Only the marked rows are taken. They are bare names, so TempMapa goes with them to the
    // import.
    QStringList datoteke;
    for (const QListWidgetItem* i : dbgridDIR->selectedItems())
        datoteke << i->text();
    if (datoteke.isEmpty())
        problemi += QString::fromUtf8("- Niste izabrali niti jednu datoteku za uvoz.\r\n");
    if (!problemi.isEmpty()) {
        framework::ShowMessage(problemi);
        return;
    }
    // The progress over the marked files; the warnings gathered are read once the import ended.
    TijekUvozaArhive tijek;
    ProzorNapretka prozor(this, QString::fromUtf8("Uvoz arhiviranih računa"));
    const Napredak napredak = prozor.napredak();
    napredak.Tekst(QString::fromUtf8("Uvoz arhiviranih računa..."));
    // Holds a reference to napredak, which lives until the end of this method and thus through the
    // whole import.
    tijek.korak = [&napredak](int gotovo, int ukupno) { napredak.Traka(gotovo, ukupno); };
    // Both outcomes close through this step, so warnings gathered before a failure are shown too.
    // They follow the closing of the window, one message each, and come before the final result.
    const auto zatvoriNapredak = [&prozor, &tijek] {
        prozor.Zatvori();
        for (const QString& u : tijek.upozorenja)
            framework::ShowMessage(u);
    };
    try {
        UveziArhiviraneRacune(conn_, FModul, ro_, TempMapa, datoteke, &tijek);
        zatvoriNapredak();
        // The activity is recorded before the message, so the entry does not wait for the user to
        // confirm. After a failure the order is the same, and the text of the error goes into the
        // entry.
        framework::UpisiAktivnost(QStringLiteral("Robno"), QString::fromUtf8("Uvoz računa iz arhive"),
                                  QStringLiteral("Uvoz obavljen"), {});
        framework::ShowMessage(QString::fromUtf8("Uvoz arhiviranih računa je obavljen."));
    } catch (const EPaket& e) {
        zatvoriNapredak();
        framework::UpisiAktivnost(QStringLiteral("Robno"), QString::fromUtf8("Uvoz računa iz arhive"),
                                  QString::fromUtf8("Problemi tijekom uvoza"), e.poruka());
        framework::ShowMessage(e.poruka());
    }
    // Reached after success and after an EPaket alike. The listed names refer to files that are
    // now gone, so the list must go with them, and a repeated import starts with choosing the ZIP
    // again.
    QDir(TempMapa).removeRecursively();
    SakrijPopisDatoteka();
}

} // namespace razmjena
