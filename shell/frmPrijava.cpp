/*
 * Asks for a user name and password, logs in through dmMain and can start a database server that
 * runs on this machine. btnPotvrdiClick either accepts the dialog or shows the caught error in a
 * box and hands its message to PrikaziGresku, which decides whether the blinking label and the
 * start button appear. GlobalniParametri carries the server between the steps: FormShow fills the
 * field from it, btnPotvrdiClick writes it back and btnStartSQLClick reads it. It must exist
 * before the dialog is shown, while frmMain may be null.
 */
#include "shell/frmPrijava.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/TfrmProgress.h"
#include "shell/CommonRights.h"
#include "shell/ProgramskiZapisnik.h"
#include "shell/TouchKeyboard.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <unistd.h>

namespace shell {

namespace {

// The domain under which remote installations publish their server; empty for none.
const QString kDinamickiDnsDomena;

// Data folder and pg_ctl of the embedded cluster whose socket folder is the server.
bool pokreniUgradjeniPosluzitelj(const QString& socketFolder) {
    // The data folder is a sibling of the socket folder: /srv/erp/run leads to /srv/erp/data. An
    // initialised cluster holds PG_VERSION, so a folder without it is refused before a process is
    // launched.
    const QString data = QFileInfo(socketFolder).dir().filePath("data");
    if (!QFileInfo::exists(data + "/PG_VERSION"))
        return false;
    // The fixed path is preferred; when it is absent, the bare name leaves the search to PATH.
    QString pgCtl = "/usr/lib/postgresql/15/bin/pg_ctl";
    if (!QFileInfo::exists(pgCtl))
        pgCtl = "pg_ctl";
    const QString log = QFileInfo(socketFolder).dir().filePath("server.log");
    QStringList args = {"-D", data, "-l", log, "start"};
    QString program = pgCtl;
    // pg_ctl refuses to run as root, so a root process hands the command to the postgres account.
    // The "--" keeps runuser from reading pg_ctl's -D and -l as its own options.
    if (::geteuid() == 0) {
        args = QStringList{"-u", "postgres", "--", pgCtl} + args;
        program = "runuser";
    }
    // True means that the process was launched, not that the server accepts connections yet;
    // btnStartSQLClick waits for the socket file for that reason.
    return QProcess::startDetached(program, args);
}

// The text of a failed login for the user: a server that cannot be reached is named in
// Croatian with what PostgreSQL's client said about it; any other error as it stands.
QString opisGreskeVeze(const QString& poruka, bool prekinutaVeza, const QString& server) {
    static const QString mreza = "[DBNETLIB]General network error. Check your network documentation. The "
                                 "physical connection is not usable.";
    if (!prekinutaVeza && !poruka.contains(mreza))
        return poruka;
    // Only what follows the marker is kept: the marker plus " Connection refused" ends as
    // "Connection refused" after trimming. A message without the marker is kept whole.
    QString detalj = poruka;
    if (const qsizetype at = detalj.indexOf(mreza); at >= 0)
        detalj = detalj.mid(at + mreza.size());
    detalj = detalj.trimmed();
    // The server name is filled in before the detail is appended, so a "%1" inside the client's
    // text is not taken for a placeholder.
    QString tekst = QString::fromUtf8("Poslužitelj baze podataka \"%1\" se ne može dosegnuti: nije pokrenut, "
                                      "ili ga mreža ne vidi.")
                        .arg(server);
    if (!detalj.isEmpty())
        tekst += QString::fromUtf8("\r\nPostgreSQL javlja: ") + detalj;
    return tekst;
}

} // namespace

TfrmPrijava::TfrmPrijava(QWidget* owner) : QDialog(owner) {
    setObjectName("frmPrijava");
    setWindowTitle(QString::fromUtf8("KW-ERP WELMO - Integrirani računovodstveni informatički sustav"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    setMinimumWidth(494);
    QFont f("Tahoma");
    f.setPointSize(10);
    setFont(f);
    auto* grid = new QGridLayout(this);
    auto* lblInfo = new QLabel("Prijava za rad u programu", this);
    QFont bold = lblInfo->font();
    bold.setBold(true);
    bold.setPointSize(12);
    lblInfo->setFont(bold);
    grid->addWidget(lblInfo, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QString::fromUtf8("Unesite vaše korisničko ime i lozinku."), this), 1, 0, 1,
                    3);
    grid->addWidget(new QLabel(QString::fromUtf8("Korisničko ime:"), this), 2, 0);
    edtKorisnickoIme = new QLineEdit(this);
    edtKorisnickoIme->setObjectName("edtKorisnickoIme");
    grid->addWidget(edtKorisnickoIme, 2, 1, 1, 2);
    grid->addWidget(new QLabel("Lozinka:", this), 3, 0);
    edtLozinka = new QLineEdit(this);
    edtLozinka->setObjectName("edtLozinka");
    edtLozinka->setEchoMode(QLineEdit::Password);
    grid->addWidget(edtLozinka, 3, 1, 1, 2);
    lblSQLServer = new QLabel("SQL Server:", this);
    edtSQLServer = new QLineEdit(this);
    edtSQLServer->setObjectName("edtSQLServer");
    lblBaza = new QLabel("Baza:", this);
    cmbBaza = new QComboBox(this);
    cmbBaza->setObjectName("cmbBaza");
    cmbBaza->setEditable(true);
    grid->addWidget(lblSQLServer, 4, 0);
    grid->addWidget(edtSQLServer, 4, 1, 1, 2);
    grid->addWidget(lblBaza, 5, 0);
    grid->addWidget(cmbBaza, 5, 1, 1, 2);
    // These four start hidden and are toggled together by PodesiPrikazServeraIBaze.
    // btnPotvrdiClick reads both fields whether they are shown or not.
    for (QWidget* w : {static_cast<QWidget*>(lblSQLServer), static_cast<QWidget*>(edtSQLServer),
                       static_cast<QWidget*>(lblBaza), static_cast<QWidget*>(cmbBaza)})
        w->hide();
    labGreska = new QLabel(QString::fromUtf8("GREŠKA"), this);
    labGreska->setObjectName("labGreska");
    labGreska->setAlignment(Qt::AlignRight);
    labGreska->setStyleSheet("color: #00c0c0; font-family: Arial; font-size: 8pt;");
    labGreska->hide();
    // Blinking must not move the rest of the dialog: the label keeps its room when hidden.
    QSizePolicy mjesto = labGreska->sizePolicy();
    mjesto.setRetainSizeWhenHidden(true);
    labGreska->setSizePolicy(mjesto);
    grid->addWidget(labGreska, 6, 0, 1, 3);
    // Two fixed lines, so that no width of the dialog cuts the last one off.
    auto* napomena = new QLabel(QString::fromUtf8("Ako ste zaboravili lozinku ili vam nije dodjeljeno "
                                                  "korisničko ime\nobratite se administratoru."),
                                this);
    napomena->setObjectName("Label3");
    grid->addWidget(napomena, 7, 0, 1, 3);
    btnStartSQL = new QPushButton("Start SQL", this);
    btnStartSQL->setObjectName("btnStartSQL");
    btnStartSQL->setStyleSheet("color: red; font-family: 'Arial Narrow';");
    btnStartSQL->hide();
    // Floats over the upper right of the dialog, outside the layout, so nothing moves.
    AdvCircularProgress1 = new framework::TKruzniIndikator(this);
    AdvCircularProgress1->setObjectName("AdvCircularProgress1");
    AdvCircularProgress1->setFixedSize(60, 60);
    AdvCircularProgress1->hide();
    btnPotvrdi = new QPushButton("&Potvrdi", this);
    btnPotvrdi->setObjectName("btnPotvrdi");
    btnOdustani = new QPushButton("&Izlaz", this);
    btnOdustani->setObjectName("btnOdustani");
    grid->addWidget(btnStartSQL, 8, 0);
    grid->addWidget(btnPotvrdi, 8, 1);
    grid->addWidget(btnOdustani, 8, 2);
    // Return in a field would press an auto-default button besides firing returnPressed. With this
    // off, Return in the name field just moves on to the password.
    btnPotvrdi->setAutoDefault(false);
    btnOdustani->setAutoDefault(false);
    // The Return that submitted a failed login must not start the server.
    btnStartSQL->setAutoDefault(false);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // Only a filled label blinks; an empty one stays hidden.
    connect(Timer1, &QTimer::timeout, this,
            [this] { labGreska->setVisible(!labGreska->text().isEmpty() && !labGreska->isVisible()); });
    Timer1->start();

    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    framework::On(btnStartSQL, &QPushButton::clicked, this, [this] { btnStartSQLClick(); });
    framework::On(edtKorisnickoIme, &QLineEdit::returnPressed, this, [this] { edtLozinka->setFocus(); });
    framework::On(edtLozinka, &QLineEdit::returnPressed, this, [this] { btnPotvrdiClick(); });
}

void TfrmPrijava::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt sends a show event each time the dialog appears, but FormShow must run once: it scales
    // the current font, so at 120 percent a second run would turn 10 points into 12 and then 14.4.
    if (!prikazan_) {
        prikazan_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

void TfrmPrijava::FormShow() {
    // Zero or a negative percentage leaves the font as the constructor set it.
    if (PostotakPrikaza > 0) {
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * PostotakPrikaza / 100.0);
        setFont(f);
    }
    PrijavaFlagWelmoWebService = true;
    edtSQLServer->setText(GlobalniParametri->SQLServer);
    cmbBaza->setCurrentText(GlobalniParametri->Database);
    // Cleared before PrikaziGresku, which may fill the label; the other order would wipe its text.
    labGreska->setText(QString());
    // greskaKodPrijave and fokusNaLozinku are read only here, so a caller has to set them before
    // the dialog is first shown.
    if (!greskaKodPrijave.isEmpty())
        PrikaziGresku(greskaKodPrijave);
    if (fokusNaLozinku)
        edtLozinka->setFocus();
}

QString TfrmPrijava::kategorijaGreske(const QString& poruka, bool greskaBaze) {
    // The message is lowered once, so every phrase compared below has to be written in lower case.
    const QString l = poruka.trimmed().toLower();
    static const char* const mreza[] = {"opća mrežna pogreška",
                                        "general network error",
                                        "failed to respond",
                                        "physical connection is not usable",
                                        "could not open a connection",
                                        "error locating",
                                        "timeout expired"};
    // Network phrases are tested first and win over the other two groups, whatever else the
    // message says.
    for (const char* m : mreza)
        if (l.contains(QString::fromUtf8(m)))
            return QString::fromUtf8("Došlo je do problema u mreži.");
    const bool baza =
        l.contains("cannot open database") || l.contains(QString::fromUtf8("ne postoji na poslužitelju"));
    const bool autorizacija = l.contains("login failed") ||
                              l.contains("invalid authorization specification") ||
                              l.contains("prijava korisnika") || l.contains("prijava nije uspjela") ||
                              l.contains("nema pravo prijave");
    const QString kBaza = QString::fromUtf8("Pogrešan naziv baze podataka ili baza nije dostupna.");
    const QString kAut = QString::fromUtf8("Došlo je do problema kod autorizacije.");
    // One message can match both groups, as in "Cannot open database X requested by the login. The
    // login failed." The flag settles it: a database error is reported as a wrong database, a
    // refused login as an authorization problem.
    if (greskaBaze) {
        if (baza)
            return kBaza;
        if (autorizacija)
            return kAut;
    } else {
        if (autorizacija)
            return kAut;
        if (baza)
            return kBaza;
    }
    // An unrecognised message gets no category; the box then shows an empty line above the message
    // itself.
    return {};
}

void TfrmPrijava::btnPotvrdiClick() {
    labGreska->setText(QString());
    labGreska->hide();
    const QString server = edtSQLServer->text();
    const QString baza = cmbBaza->currentText();
    try {
        // Login reports failure by throwing, so the lines below run only after a successful login.
        // An exception of a type not caught here leaves the method before the fields are stored.
        dmMain->Login(server, baza, edtKorisnickoIme->text(), edtLozinka->text());
        // The name is stored in lower case, although Login received it as typed.
        GlobalniParametri->User = edtKorisnickoIme->text().toLower();
        GlobalniParametri->SQLServer = server;
        GlobalniParametri->Database = baza;
        GlobalniParametri->Pass = edtLozinka->text();
        if (frmMain)
            frmMain->setWindowTitle(NaslovPrograma(server, baza));
        accept();
        return;
    } catch (const ado::EDatabaseError& e) {
        // The user reads the program's sentence; the server's own words go to the program log.
        if (!e.serverText().isEmpty())
            ZapisiDogadaj(QStringLiteral("PRIJAVA"),
                          e.message() + QStringLiteral(" | Poslužitelj: ") + e.serverText());
        framework::ErrorBox(
            "Greška: \r\n" + kategorijaGreske(e.message(), true) + "\r\n\r\n" +
            opisGreskeVeze(e.message(), e.category() == ado::ErrorCategory::Connection, server));
        PrikaziGresku(e.message());
    } catch (const ELoginFailed& e) {
        // With the connection flag false, the text is replaced by the unreachable-server sentence
        // only if it contains the network marker.
        framework::ErrorBox("Greška: \r\n" + kategorijaGreske(e.message(), false) + "\r\n\r\n" +
                            opisGreskeVeze(e.message(), false, server));
        PrikaziGresku(e.message());
    }
    // Reached only after a failed login. The attempted server is kept because btnStartSQLClick
    // takes it from GlobalniParametri, not from the field; User stays as it was.
    GlobalniParametri->SQLServer = server;
    GlobalniParametri->Database = baza;
    GlobalniParametri->Pass = edtLozinka->text();
    if (frmMain)
        frmMain->setWindowTitle(NaslovPrograma(server, baza));
}

bool TfrmPrijava::lokalniPosluzitelj(const QString& posluzitelj) {
    QString server = posluzitelj;
    // The instance name is cut off before comparing: "PC1\SQLEXPRESS" becomes "PC1", which can
    // then equal the host name.
    const int instanca = server.lastIndexOf('\\');
    if (instanca >= 0)
        server.truncate(instanca);
    // A leading slash marks a Unix socket folder, which can only belong to this machine.
    if (server.startsWith('/') || server.contains("localhost") || server.contains("127.0.0.1"))
        return true;
    if (!kDinamickiDnsDomena.isEmpty() && server.contains(kDinamickiDnsDomena))
        return false;
    return server == QSysInfo::machineHostName();
}

void TfrmPrijava::PrikaziGresku(const QString& e) {
    // A server that does not answer: the socket or the port has no listener.
    sqlStopiran = e.contains("SQL Server does not exist") || e.contains("SQL Server ne postoji") ||
                  e.contains("Connection refused") || e.contains("No such file or directory");
    if (!sqlStopiran)
        sqlPauziran =
            e.contains("SQL Server service has been paused") || e.contains("SQL Server je pauziran");
    // Any other error, such as a wrong password, leaves the label, the start button and the typed
    // password untouched.
    if (!sqlStopiran && !sqlPauziran)
        return;
    labGreska->setText(sqlStopiran ? QString("SQL Server nije pokrenut ili je nedostupan.")
                                   : QString("SQL Server je pauziran."));
    labGreska->show();
    // Starting works only on this machine, so the button stays hidden for a remote server.
    btnStartSQL->setVisible(lokalniPosluzitelj(GlobalniParametri->SQLServer));
    Timer1->start();
    edtLozinka->clear();
    edtLozinka->setFocus();
}

void TfrmPrijava::btnStartSQLClick() {
    const QString server = GlobalniParametri->SQLServer.trimmed();
    // Only a socket folder can be started from here. For any other server name pokrenut is false,
    // the wait is skipped and the failure branch runs.
    const bool pokrenut = server.startsWith('/') && pokreniUgradjeniPosluzitelj(server);
    labGreska->setText(QString::fromUtf8("Pokrećem SQL server..."));
    AdvCircularProgress1->move(width() - AdvCircularProgress1->width() - 10, 10);
    AdvCircularProgress1->raise();
    AdvCircularProgress1->show();
    // The timer lives on the stack and ticks only while processEvents runs in the loop below;
    // without that call the indicator would stand still and the window would not repaint.
    QTimer okret;
    okret.setInterval(100);
    QObject::connect(&okret, &QTimer::timeout, AdvCircularProgress1, [this] {
        AdvCircularProgress1->setPosition((AdvCircularProgress1->Position() + 1) %
                                          framework::TKruzniIndikator::kSegmenti);
    });
    okret.start();
    // Ten rounds of ten 100 ms sleeps give the server about ten seconds; the socket is looked for
    // once per round, so a quick start ends the wait after about one second.
    for (int i = 0; i < 10 && pokrenut; ++i) {
        for (int k = 0; k < 10; ++k) { // the indicator turns while the server starts
            QThread::msleep(100);
            QApplication::processEvents();
        }
        if (QFileInfo::exists(server + "/.s.PGSQL.5432"))
            break;
    }
    okret.stop();
    AdvCircularProgress1->hide();
    // PostgreSQL creates this file when it listens on port 5432, so a cluster set to another port
    // would be reported as not started.
    if (pokrenut && QFileInfo::exists(server + "/.s.PGSQL.5432")) {
        // Stopping the blink keeps the success text steadily visible.
        Timer1->stop();
        labGreska->setText(QString::fromUtf8("SQL server je pokrenut. Prijavite se."));
        labGreska->show();
        btnStartSQL->hide();
    } else {
        labGreska->setText("SQL server [" + server + QString::fromUtf8("] nije pokrenut."));
        labGreska->show();
        Timer1->start();
        btnStartSQL->show();
    }
    edtLozinka->setFocus();
}

void TfrmPrijava::PodesiPrikazServeraIBaze() {
    // isVisibleTo tells whether the field itself is hidden, regardless of whether the dialog is on
    // screen. Its state decides for all four widgets, so they cannot drift apart.
    const bool prikazi = !edtSQLServer->isVisibleTo(this);
    for (QWidget* w : {static_cast<QWidget*>(lblSQLServer), static_cast<QWidget*>(edtSQLServer),
                       static_cast<QWidget*>(lblBaza), static_cast<QWidget*>(cmbBaza)})
        w->setVisible(prikazi);
    if (prikazi)
        edtSQLServer->setFocus();
}

void TfrmPrijava::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F4) {
        // FormShow sets this flag to true on the first show; F4 clears it, and nothing in the
        // dialog sets it again.
        PrijavaFlagWelmoWebService = false;
        framework::ShowMessage(QString::fromUtf8("KW-ERP WELMO web-servisi su privremeno onemogućeni."));
    } else if (e->key() == Qt::Key_F5) {
        PodesiPrikazServeraIBaze();
    }
    QDialog::keyReleaseEvent(e);
}

void TfrmPrijava::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The typing keyboard sits under the dialog when the settings ask for it.
    if (frmMain && frmMain->loginKeyboard) {
        frmMain->keybQWERTZ->hide();
        // The frame geometry includes the title bar and borders: a frame with top 100 and height
        // 300 puts the keyboard at 400, just below the edge.
        frmMain->keybQWERTZ->move(frameGeometry().left(), frameGeometry().top() + frameGeometry().height());
        frmMain->keybQWERTZ->show();
        frmMain->keybQWERTZ->setZoom(frmMain->loginKeyboardZoom);
    }
}

// QDialog routes accept, reject and closing the window through here, so the clean-up and the
// decision to end the program sit in one place.
void TfrmPrijava::done(int r) {
    Timer1->stop();
    if (frmMain && frmMain->loginKeyboard)
        frmMain->keybQWERTZ->hide();
    // The base call comes first, so the dialog is already hidden and its result set when
    // ZavrsiProgram runs.
    QDialog::done(r);
    // Every end but OK ends the program.
    if (r != QDialog::Accepted)
        ZavrsiProgram();
}

} // namespace shell
