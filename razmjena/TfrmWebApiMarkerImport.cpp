/*
 * Sends goods and master data to a web shop, either through the web API or as an XML file uploaded
 * by FTP. FormShow must come first: it loads postavke_, whose shop kind decides which of three
 * tabs and queries is in use and whose transfer flag decides the route. DohvatiRobu fills that
 * query, and the buttons refuse to go on while it is closed or empty. API transfers, both merge
 * and delete, go through PokreniRun, which hands over options and callbacks and returns once the
 * run has started. The FTP route writes the file and uploads it within the click itself.
 */
#include "razmjena/TfrmWebApiMarkerImport.h"

#include "razmjena/WebShopIzvoz.h"
#include "razmjena/WebShopKatalog.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TDBGrid.h"
#include "framework/TfrmProgress.h"
#include "funkcije/FormeIUpiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace razmjena {

namespace {

// A missing main form counts as automatic transfer being off, so the manual buttons are not
// blocked by it.
bool automatskiIzvozUkljucen() {
    return shell::frmMain && shell::frmMain->WebApiAutoImportRobeUkljucen;
}

// Stands for all goods in lists, merges and the XML file. It is one second later than the midnight
// Trenutak gives to a delete run, so the two are not interchangeable.
const QDateTime kSvaRoba(QDate(2000, 1, 1), QTime(0, 0, 1));

} // namespace

// Builds all three tabs whatever the shop kind, since the settings are not known until FormShow.
// conn_ is a reference and must outlive the form.
TfrmWebApiMarkerImport::TfrmWebApiMarkerImport(QWidget* owner, ado::TADOConnection& conn,
                                               const QString& radnaOrganizacijaID, const QString& nazivBaze,
                                               const QString& modul)
    : TfrmInheritForm(owner), FModul(modul), conn_(conn), radnaOrganizacijaID_(radnaOrganizacijaID),
      nazivBaze_(nazivBaze) {
    setObjectName("frmWebApiMarkerImport");
    setWindowTitle(QStringLiteral("Prijenos podataka na web server"));
    auto* l = new QVBoxLayout(this);
    pcMain = new QTabWidget;
    l->addWidget(pcMain);
    // Makes one tab with its query and grid and stores the pointers through the reference
    // parameters. Names come from the tab's own: tsIzvoz_MARKER gives qRobaMARKER and grdMARKER,
    // so the prefix must stay as it is. The query starts without SQL; DohvatiRobu supplies it.
    const auto stranica = [&](QWidget*& ts, ado::TADOQuery*& upit, const char* ime, const QString& naslov) {
        ts = new QWidget;
        ts->setObjectName(ime);
        pcMain->addTab(ts, naslov);
        upit = Query(QString::fromLatin1(ime).replace("tsIzvoz_", "qRoba"), QString());
        upit->SetConnection(&conn_);
        // Constructing the layout with ts as parent installs it, which is why ts->layout() is
        // valid on the next line.
        new QVBoxLayout(ts);
        ts->layout()->addWidget(
            Grid(ts, AddDataSource(upit), QString::fromLatin1(ime).replace("tsIzvoz_", "grd")));
    };
    stranica(tsIzvoz_MARKER, qRobaMARKER, "tsIzvoz_MARKER", QStringLiteral("Izvoz robe na web - MARKER"));
    stranica(tsIzvoz_NIVAGO, qRobaNIVAGO, "tsIzvoz_NIVAGO", QStringLiteral("Izvoz robe na web - NIVAGO"));
    stranica(tsIzvoz_DRAVIK, qRobaDRAVIK, "tsIzvoz_DRAVIK", QStringLiteral("Izvoz robe na web - DRAVIK"));
    gbFilterRobe = new QGroupBox(QStringLiteral("Filter robe:"));
    auto* gf = new QGridLayout(gbFilterRobe);
    rbSlanjeRobeSvaRoba = new QRadioButton(QStringLiteral("Sva roba"));
    rbSlanjeRobeOdDatuma = new QRadioButton(QStringLiteral("Roba ažurirana od datuma:"));
    dtpZadnjeSlanjeDatum = new QDateEdit;
    dtpZadnjeSlanjeDatum->setDisplayFormat("dd.MM.yyyy");
    dtpZadnjeSlanjeDatum->setMinimumDate(QDate(1899, 12, 30));
    dtpZadnjeSlanjeVrijeme = new QTimeEdit;
    dtpZadnjeSlanjeVrijeme->setDisplayFormat("HH:mm:ss");
    cbBezSlanja = new QCheckBox(QStringLiteral("Samo formiraj datoteku (bez slanja)"));
    rbSlanjeRobeSvaRoba->setChecked(true);
    gf->addWidget(rbSlanjeRobeSvaRoba, 0, 0);
    gf->addWidget(rbSlanjeRobeOdDatuma, 1, 0);
    gf->addWidget(dtpZadnjeSlanjeDatum, 1, 1);
    gf->addWidget(dtpZadnjeSlanjeVrijeme, 1, 2);
    gf->addWidget(cbBezSlanja, 2, 0);
    l->addWidget(gbFilterRobe);
    auto* gbVrsta = new QGroupBox(QStringLiteral("Vrsta komunikacije:"));
    auto* lv = new QHBoxLayout(gbVrsta);
    rbB2C = new QRadioButton(QStringLiteral("Krajnji kupci - B2C"));
    rbB2B = new QRadioButton(QStringLiteral("Poslovni kupci - B2B"));
    rbB2C->setChecked(true);
    lv->addWidget(rbB2C);
    lv->addWidget(rbB2B);
    l->addWidget(gbVrsta);
    auto* gumbi = new QHBoxLayout;
    btnIzveziRobuNaWeb = new QPushButton(QStringLiteral("Izvezi robu i matične podatke na web"));
    btnAzurirajCijeneIStanjeRobeNaWebu =
        new QPushButton(QStringLiteral("Ažuriraj cijene i stanje robe na webu"));
    btnObrisiRobuNaWebu = new QPushButton(QStringLiteral("Obriši robu na webu"));
    // Deleting starts locked; a double click on the filter group toggles it through
    // gbFilterRobeDblClick.
    btnObrisiRobuNaWebu->setEnabled(false);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"));
    for (auto* b : {btnIzveziRobuNaWeb, btnAzurirajCijeneIStanjeRobeNaWebu, btnObrisiRobuNaWebu, btnZatvori})
        gumbi->addWidget(b);
    l->addLayout(gumbi);
    framework::On(btnIzveziRobuNaWeb, &QPushButton::clicked, this, [this] { btnIzveziRobuNaWebClick(); });
    framework::On(btnAzurirajCijeneIStanjeRobeNaWebu, &QPushButton::clicked, this,
                  [this] { btnAzurirajCijeneIStanjeRobeNaWebuClick(); });
    framework::On(btnObrisiRobuNaWebu, &QPushButton::clicked, this, [this] { btnObrisiRobuNaWebuClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
    // clicked comes from the user's click and not from setChecked, so selecting a button in code
    // does not reload the list. Clicking a button that is already checked does reload it.
    framework::On(rbSlanjeRobeSvaRoba, &QRadioButton::clicked, this, [this] { rbSlanjeRobeSvaRobaClick(); });
    framework::On(rbSlanjeRobeOdDatuma, &QRadioButton::clicked, this,
                  [this] { rbSlanjeRobeOdDatumaClick(); });
    // The group's double click and the pickers' keys and exits reach eventFilter through the base
    // form's watch of the whole application; a filter of their own would hand each over twice (a
    // double click would switch the delete button on and straight off again).
}

// The handlers run before the widget gets the event, and the base form's result is returned, so
// the pickers still receive their keys. FocusOut also arrives when another window takes the focus,
// so a list by date reloads then too.
bool TfrmWebApiMarkerImport::eventFilter(QObject* o, QEvent* e) {
    if (o == gbFilterRobe && e->type() == QEvent::MouseButtonDblClick)
        gbFilterRobeDblClick();
    else if ((o == dtpZadnjeSlanjeDatum || o == dtpZadnjeSlanjeVrijeme) && e->type() == QEvent::KeyPress)
        dtpZadnjeSlanjeDatumKeyPress();
    else if ((o == dtpZadnjeSlanjeDatum || o == dtpZadnjeSlanjeVrijeme) && e->type() == QEvent::FocusOut)
        dtpZadnjeSlanjeDatumExit();
    return TfrmInheritForm::eventFilter(o, e);
}

void TfrmWebApiMarkerImport::rbSlanjeRobeSvaRobaClick() {
    DohvatiRobu();
}

// The button is already checked when its click arrives, so Trenutak sees the new choice during the
// reload.
void TfrmWebApiMarkerImport::rbSlanjeRobeOdDatumaClick() {
    DohvatiRobu();
}

// Leaving a picker reloads the list when the list is by date.
void TfrmWebApiMarkerImport::dtpZadnjeSlanjeDatumExit() {
    if (rbSlanjeRobeOdDatuma->isChecked())
        DohvatiRobu();
}

// Typing into a picker chooses the list by date without reloading it yet.
void TfrmWebApiMarkerImport::dtpZadnjeSlanjeDatumKeyPress() {
    // Blocks the button's signals during the change. The other radio button is still cleared,
    // because that exclusion does not depend on signals.
    const QSignalBlocker b(rbSlanjeRobeOdDatuma);
    rbSlanjeRobeOdDatuma->setChecked(true);
}

void TfrmWebApiMarkerImport::gbFilterRobeDblClick() {
    btnObrisiRobuNaWebu->setEnabled(!btnObrisiRobuNaWebu->isEnabled());
}

// Loads the settings, shows the tab of the configured shop and fills its list. Incomplete settings
// end it early, before any list is loaded.
void TfrmWebApiMarkerImport::FormShow() {
    TfrmInheritForm::FormShow();
    postavke_ = UcitajWebApiPostavke(conn_, radnaOrganizacijaID_);
    const auto p = postavke_;
    // Only the chosen route is checked. With FTP on, address, user, password and a non-zero port
    // are needed and empty API codes do not matter; with FTP off it is the reverse, and port 0 is
    // no obstacle.
    const bool potpuno = p.postoji && p.vrsta != VrstaWebShopa::Nema &&
                         (p.PrijenosPrekoFTP ? !p.ftpUpload_URL.isEmpty() && !p.ftpUpload_User.isEmpty() &&
                                                   !p.ftpUpload_Pass.isEmpty() && p.ftpUpload_Port != 0
                                             : !p.WebApiAccessCode.isEmpty() && !p.WebApiUserCode.isEmpty() &&
                                                   !p.WebApiURLImport.isEmpty());
    if (!potpuno) {
        framework::ShowMessage(QStringLiteral(
            "Morate definirati postavke za web API.\r\n[Program -> Matični podaci -> Postavke web API]"));
        // Posted to the event loop so the form closes after the show handling is done.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    // The last case can only be Dravik here, because Nema has already failed the completeness
    // check.
    QWidget* aktivna = p.vrsta == VrstaWebShopa::Marker   ? tsIzvoz_MARKER
                       : p.vrsta == VrstaWebShopa::Nivago ? tsIzvoz_NIVAGO
                                                          : tsIzvoz_DRAVIK;
    // The other tabs are hidden rather than removed, so their queries and grids stay alive and
    // indexOf still finds them.
    for (QWidget* ts : {tsIzvoz_MARKER, tsIzvoz_NIVAGO, tsIzvoz_DRAVIK})
        pcMain->setTabVisible(pcMain->indexOf(ts), ts == aktivna);
    pcMain->setCurrentWidget(aktivna);
    cbBezSlanja->setEnabled(p.vrsta == VrstaWebShopa::Dravik);
    // Without a recorded last transfer the pickers start at 1 January 2000, midnight, which gives
    // the filter by date a valid moment.
    const QDateTime zadnji = p.WebApiZadnjiPostNaWeb.isValid() ? p.WebApiZadnjiPostNaWeb
                                                               : QDateTime(QDate(2000, 1, 1), QTime(0, 0));
    dtpZadnjeSlanjeDatum->setDate(zadnji.date());
    dtpZadnjeSlanjeVrijeme->setTime(zadnji.time());
    DohvatiRobu();
}

// Turns the filter into one moment. For all goods the pickers are ignored and the result depends
// on zaBrisanje; with the filter by date, zaBrisanje has no effect.
QDateTime TfrmWebApiMarkerImport::Trenutak(bool zaBrisanje) const {
    if (rbSlanjeRobeSvaRoba->isChecked())
        return zaBrisanje ? QDateTime(QDate(2000, 1, 1), QTime(0, 0)) : kSvaRoba;
    const QTime t = dtpZadnjeSlanjeVrijeme->time();
    // Rebuilding the time drops milliseconds that the stored last transfer may carry: 14:05:09.730
    // becomes 14:05:09.000, matching what the picker displays.
    return QDateTime(dtpZadnjeSlanjeDatum->date(), QTime(t.hour(), t.minute(), t.second()));
}

// Maps the shop kind to its query. The result is null for a kind without a tab, so callers must
// test it before use.
ado::TADOQuery* TfrmWebApiMarkerImport::upitVrste() const {
    switch (postavke_.vrsta) {
    case VrstaWebShopa::Marker:
        return qRobaMARKER;
    case VrstaWebShopa::Nivago:
        return qRobaNIVAGO;
    case VrstaWebShopa::Dravik:
        return qRobaDRAVIK;
    default:
        return nullptr;
    }
}

// Reloads the list of the configured shop. It works on the query chosen by upitVrste, so the other
// two stay untouched.
void TfrmWebApiMarkerImport::DohvatiRobu() {
    ado::TADOQuery* q = upitVrste();
    if (!q)
        return;
    const QDateTime moment = Trenutak(false);
    QString sql;
    QString kome;
    if (postavke_.vrsta == VrstaWebShopa::Dravik) {
        // This list does not use moment, so changing the date leaves its rows the same; the date
        // takes effect when the XML file is formed. Both orderings are by name and then ID, so Rbr
        // runs 1, 2, 3 down the grid even when two items share a name. NULL counts as 0 in both
        // conditions.
        sql = "SELECT row_number() OVER (ORDER BY r.Naziv, r.ID)::int AS Rbr, r.ID, r.Oznaka, r.Naziv FROM "
              "FakturiranjeRoba r WHERE isnull(r.StatusAktivnosti, 0) = 0 AND isnull(r.PrikazNaWebu, 0) = 0 "
              "ORDER BY "
              "r.Naziv, r.ID";
        kome = QStringLiteral("Greška u dohvatu robe za TARVEN:");
    } else {
        sql = DohvatiRobaSqlText(conn_, postavke_, moment);
        kome = postavke_.vrsta == VrstaWebShopa::Nivago ? QStringLiteral("Greška u dohvatu robe za NIVAGO:")
                                                        : QStringLiteral("Greška u dohvatu robe za :");
    }
    // Closed before the SQL is replaced. If opening then fails, the buttons find no active query
    // and refuse to transfer.
    q->Close();
    q->SQL.SetText(sql);
    try {
        q->Open();
        // Set after a successful Open, so a failure leaves the previous count in the title. Twelve
        // rows give "[ukupno: 12]" for Dravik and "[12]" for the others.
        gbFilterRobe->setTitle(postavke_.vrsta == VrstaWebShopa::Dravik
                                   ? "Filter robe: [ukupno: " + QString::number(q->RecordCount()) + "]"
                                   : "Filter robe: [" + QString::number(q->RecordCount()) + "]");
    } catch (const std::exception& e) {
        // Puts the failed statement on the clipboard so it can be pasted elsewhere and examined.
        QApplication::clipboard()->setText(sql);
        framework::ShowMessage(kome + "\r\n" + QString::fromUtf8(e.what()));
    }
}

// Collects all the obstacles instead of stopping at the first. Each one begins with a line break,
// so callers append the result directly after their heading; an empty string means the transfer
// may go on.
QString TfrmWebApiMarkerImport::Razlozi(bool ukljuciDokumente) const {
    QString r;
    if (funkcije::UpitUUredjivanjuNaFormi("frmPostavkeWebAPI", "qMain", false))
        r += QStringLiteral("\r\n- Prvo spremite podatke na formi \"Postavke za web API\"");
    if (automatskiIzvozUkljucen())
        r += QStringLiteral(
            "\r\n- Uključen je automatski prijenos podataka na web.\r\n  Za ručni prijenos podataka na "
            "web isključite tu opciju.\r\n  [Program -> Matični podaci -> Postavke web API]");
    if (ukljuciDokumente) {
        // The document is looked up for the selected kind of buyer only, so a missing B2B document
        // does not block a B2C transfer.
        const QString stupac = rbB2C->isChecked() ? "WebNarudzbaDokumentID" : "WebNarudzbaB2BDokumentID";
        if (conn_.ExecuteScalar("SELECT " + stupac + " FROM PostavkeOpceERacuni ORDER BY ID LIMIT 1")
                .isNull())
            r += rbB2C->isChecked()
                     ? QStringLiteral("\r\n- Morate definirati Dokument narudžbe B2C web shopa u "
                                      "Općim postavkama [kartica e-Račun].")
                     : QStringLiteral("\r\n- Morate definirati Dokument narudžbe B2B web shopa u "
                                      "Općim postavkama [kartica e-Račun].");
    }
    return r;
}

// Prepares and starts one API run. True means it was started, not that it has finished; the
// outcome arrives later through the callbacks.
bool TfrmWebApiMarkerImport::PokreniRun(const QString& akcija) {
    OpcijeImportaNaWeb o;
    o.akcija = akcija;
    o.zaB2C = rbB2C->isChecked();
    // Only a delete run gets the bare midnight for all goods; a merge gets kSvaRoba.
    o.moment = Trenutak(akcija == QLatin1String("delete"));
    o.radnaOrganizacijaID = radnaOrganizacijaID_;
    // Passes the connection parameters, not the form's connection object.
    o.veza = conn_.Params();
    // The form may be gone before the run ends. The guarded pointer then reads null: the report is
    // still shown, but not stored in zadnjiIzvjestaj.
    QPointer<TfrmWebApiMarkerImport> ja(this);
    o.kraj = [ja](const QString& izvjestaj) {
        if (ja)
            ja->zadnjiIzvjestaj = izvjestaj;
        framework::ShowMessage(izvjestaj);
    };
    // Refreshes the shared settings data if it is open; the moment passed in is not used.
    o.uspjeh = [](const QDateTime&) {
        if (shell::dmMain && shell::dmMain->qPostavkeWebAPI.Active())
            shell::dmMain->qPostavkeWebAPI.Requery();
    };
    // The batches' progress, on the main thread; the window goes with the run's end.
    QPointer<framework::TfrmProgressMali> napredak = new framework::TfrmProgressMali(this);
    napredak->setWindowTitle(QStringLiteral("WEB API"));
    napredak->Label1->setText(QStringLiteral("Prijenos podataka na web je u tijeku..."));
    o.napredak = [napredak](int korak, int ukupno) {
        if (!napredak)
            return;
        napredak->Progress->setRange(0, ukupno);
        napredak->Progress->setValue(korak);
        napredak->Label1->setText("Prijenos podataka na web je u tijeku... (" + QString::number(korak) + "/" +
                                  QString::number(ukupno) + ")");
        napredak->show();
    };
    // The first handler is copied before o.kraj is replaced, so the wrapper can still call it. The
    // wrapper closes the progress window first, so the report does not appear beside it.
    const auto kraj = o.kraj;
    o.kraj = [kraj, napredak](const QString& izvjestaj) {
        if (napredak) {
            napredak->close();
            napredak->deleteLater();
        }
        kraj(izvjestaj);
    };
    // o is moved from here and must not be used afterwards. A false result means a transfer is
    // already running.
    if (!PokreniImportNaWeb(std::move(o))) {
        framework::ShowMessage(QStringLiteral("Prijenos podataka na web je već u tijeku."));
        return false;
    }
    return true;
}

// Starts a merge for shops on the API route. The checks run in order: blocking reasons, a
// non-empty list, then the route.
void TfrmWebApiMarkerImport::btnAzurirajCijeneIStanjeRobeNaWebuClick() {
    const QString r = Razlozi(true);
    if (!r.isEmpty()) {
        framework::ShowMessage("Ne možete nastaviti iz ovih razloga:" + r);
        return;
    }
    // Dravik is given no query on purpose, so it ends at the message below even when its list has
    // rows.
    ado::TADOQuery* q = postavke_.vrsta == VrstaWebShopa::Dravik ? nullptr : upitVrste();
    if (!q || !q->Active() || q->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema podataka za prijenos podataka [merge] na web."));
        return;
    }
    if (postavke_.PrijenosPrekoFTP)
        framework::ShowMessage(QStringLiteral("Za FTP prijenos nije predviđena ova opcija."));
    else
        PokreniRun("merge");
}

// Exports goods by whichever route the settings name. Unlike the price and stock button, it
// accepts Dravik.
void TfrmWebApiMarkerImport::btnIzveziRobuNaWebClick() {
    const QString r = Razlozi(true);
    if (!r.isEmpty()) {
        framework::ShowMessage("Ne možete nastaviti iz ovih razloga:" + r);
        return;
    }
    ado::TADOQuery* q = upitVrste();
    if (!q || !q->Active() || q->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema podataka za prijenos podataka [merge] na web."));
        return;
    }
    if (!postavke_.PrijenosPrekoFTP) {
        PokreniRun("merge");
        return;
    }
    // From here on the FTP route applies. The returned value is a bare file name, which is why the
    // folder is added for the message and passed separately to the upload.
    const QString datoteka = FormirajXmlDatotekuZaDravik(Trenutak(false));
    if (datoteka.isEmpty() || cbBezSlanja->isChecked()) {
        framework::ShowMessage("Datoteka je formirana na lokaciji:\r\n" + MapaIzvjestajaWeba() + "/" +
                               datoteka);
        return;
    }
    QString greska;
    // The upload has finished when this returns. Success shows no message; it only refreshes the
    // shared settings data if it is open.
    if (!UploadNaFtp(conn_, postavke_, MapaIzvjestajaWeba(), datoteka, &greska))
        framework::ShowMessage("FTP upload nije uspio:\r\n" + greska);
    else if (shell::dmMain && shell::dmMain->qPostavkeWebAPI.Active())
        shell::dmMain->qPostavkeWebAPI.Requery();
}

// Wraps the free function of the same name with a progress window and an error message, and passes
// its file name on.
QString TfrmWebApiMarkerImport::FormirajXmlDatotekuZaDravik(const QDateTime& datumZadnjegPosta) {
    QString greske;
    framework::TfrmProgressMali napredak(this);
    napredak.setWindowTitle(QStringLiteral("WELMO - formiranje XML datoteke za FTP"));
    napredak.Label1->setText(QStringLiteral("Formiranje u tijeku..."));
    napredak.Progress->hide();
    napredak.show();
    // The razmjena:: prefix is required, since the plain name would find this method and not the
    // free function. The callback holds the local window by reference, so it is valid only during
    // this call.
    const QString ime = razmjena::FormirajXmlDatotekuZaDravik(
        conn_, radnaOrganizacijaID_, datumZadnjegPosta, MapaIzvjestajaWeba(), nazivBaze_, &greske,
        [&](const QString& tekst) { napredak.Label1->setText(tekst); });
    napredak.close();
    // An empty name signals failure. The error text is cut for the message box: of 2500 characters
    // the first 1000 are shown.
    if (ime.isEmpty())
        framework::ShowMessage("Došlo je do ovih grešaka:\r\n" + greske.left(1000));
    return ime;
}

// Makes the first two checks of Razlozi itself and stops at the first that fails. The order
// document is not checked here, so a missing one does not prevent deleting.
void TfrmWebApiMarkerImport::btnObrisiRobuNaWebuClick() {
    if (funkcije::UpitUUredjivanjuNaFormi("frmPostavkeWebAPI", "qMain", false)) {
        framework::ShowMessage(QStringLiteral("Prvo spremite podatke na formi \"Postavke za web API\""));
        return;
    }
    if (automatskiIzvozUkljucen()) {
        framework::ShowMessage(
            QStringLiteral("Uključen je automatski prijenos podataka na web.\r\nZa ručni prijenos "
                           "podataka na web isključite tu opciju.\r\n[Program -> Matični podaci -> "
                           "Postavke web API]"));
        return;
    }
    ado::TADOQuery* q = upitVrste();
    if (!q || !q->Active() || q->IsEmpty()) {
        framework::ShowMessage(QStringLiteral("Nema podataka za prijenos podataka [delete] na web."));
        return;
    }
    // This is where FTP shops are turned away: Dravik's query is accepted above, unlike in the
    // price and stock button.
    if (postavke_.PrijenosPrekoFTP) {
        framework::ShowMessage(
            QStringLiteral("Za FTP prijenos nije predviđena opcija brisanja podataka na webu."));
        return;
    }
    // The activity is logged once the run has started, so the entry does not prove that the
    // deletion was completed. A refused start leaves no entry.
    if (PokreniRun("delete"))
        shell::UpisiAktivnost(postavke_.RadnaOrganizacija, "Robno", "Web API import", "Brisanje robe na webu",
                              "");
}

} // namespace razmjena
