/*
 * Asks for a user and password in a modal dialog and reports through the dialog result whether
 * that user may authorize an action. The caller's filters and description of the right must be set
 * before the first show, because that show runs FormShow, which builds the user list from them.
 * The select button then tests the password with a separate database login and, if a module filter
 * is set, that user's module rights. Success ends in Accepted, a failed check in kAbort. A request
 * for remote help carries an ID made in FormShow, and the destructor withdraws it under the same
 * ID.
 */
#include "shell/IzborAutorizacijaKorisnika.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonForms.h"
#include "shell/CommonRights.h"
#include "shell/dmMain.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QUuid>

namespace shell {

namespace {

// Names of columns in Prava. FormShow puts them into its SELECT as they stand and returns each
// under its own name, so filterKorisnici can test them. A name that is not a column of the table
// makes the whole query fail.
const char* const kZastavice[] = {"POSOnemoguciIspisKopijeRacuna",
                                  "RobnoDozvoliOdlazakRobeUMinus",
                                  "POSNeDozvoliPonistiUnos",
                                  "POSNeDozvoliPregledStanjaZaliha",
                                  "POSNeDozvoliUnosCijene",
                                  "POSNeDozvoliUnosIznosa",
                                  "POSNeDozvoliUnosPopusta",
                                  "POSDozvoliUnosPopust1NaRacun",
                                  "POSDozvoliUnosPopust2NaRacun",
                                  "POSNeDozvoliUnosKolicine",
                                  "POSOnemoguciUvidUEvidencijuRacuna",
                                  "POSOmoguciBrisanjeStavkeNarudzbe",
                                  "VazniMaticniIFiskalniPodaci"};

} // namespace

TfrmIzborAutorizacijaKorisnika::TfrmIzborAutorizacijaKorisnika(QWidget* owner) : QDialog(owner) {
    setObjectName("frmIzborAutorizacijaKorisnika");
    setWindowTitle("Autorizacija korisnika");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    auto* outer = new QGridLayout(this);
    auto* box = new QGroupBox("Molimo vas da se autorizirate:", this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Korisnik:", box), 0, 0);
    cmbKorisnici = new QComboBox(box);
    cmbKorisnici->setObjectName("cmbKorisnici");
    cmbKorisnici->setMaxVisibleItems(15);
    grid->addWidget(cmbKorisnici, 0, 1);
    grid->addWidget(new QLabel("Lozinka:", box), 1, 0);
    edtPass = new QLineEdit(box);
    edtPass->setObjectName("edtPass");
    edtPass->setEchoMode(QLineEdit::Password);
    grid->addWidget(edtPass, 1, 1);
    lOdgovor = new QLabel(box);
    lOdgovor->setObjectName("lOdgovor");
    grid->addWidget(lOdgovor, 2, 0, 1, 2);
    outer->addWidget(box, 0, 0, 1, 3);
    btnPomoc = new QPushButton(QString::fromUtf8("Zatraži pomoć"), this);
    // Stays hidden until FormShow finds the remote help hooks set.
    btnPomoc->hide();
    btnIzaberi = new QPushButton("&Izaberi", this);
    btnZatvori = new QPushButton("&Odustani", this);
    outer->addWidget(btnPomoc, 1, 0);
    outer->addWidget(btnIzaberi, 1, 1);
    outer->addWidget(btnZatvori, 1, 2);
    framework::On(btnIzaberi, &QPushButton::clicked, this, [this] { btnIzaberiClick(); });
    framework::On(btnPomoc, &QPushButton::clicked, this, [this] { btnPomocClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] {
        flagESC = false;
        reject();
    });
}

// Only a request that was really sent is withdrawn. The call is wrapped because an exception
// leaving a destructor would end the program.
TfrmIzborAutorizacijaKorisnika::~TfrmIzborAutorizacijaKorisnika() {
    if (pomocZatrazena_ && OtkaziPomocNaDaljinu) {
        try {
            OtkaziPomocNaDaljinu(zahtjevID_);
        } catch (const std::exception&) {
            // The connection is gone; the server drops the request with it.
        }
    }
}

void TfrmIzborAutorizacijaKorisnika::btnPomocClick() {
    if (!ZatraziPomocNaDaljinu)
        throw std::logic_error("TfrmIzborAutorizacijaKorisnika.ZatraziPomocNaDaljinu nije postavljen");
    // The flag is set after the call, so a request that throws is not withdrawn later by the
    // destructor.
    ZatraziPomocNaDaljinu(zahtjevID_, windowTitle(), opisPrava);
    pomocZatrazena_ = true;
}

void TfrmIzborAutorizacijaKorisnika::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown again, but the list, the password field and
    // the request ID must be prepared once. The flag is raised before the call, so a FormShow that
    // fails is not repeated either.
    if (!prikazan_) {
        prikazan_ = true;
        framework::Guard([this] { FormShow(); });
    }
}

QString TfrmIzborAutorizacijaKorisnika::porukaNemaKorisnika() const {
    // Where the right is given, so that the user knows whom to ask: for a filter of one right, its
    // page and caption in the users' window.
    static const QRegularExpression jednoPravo(QStringLiteral("^\\s*(\\w+)\\s*=\\s*1\\s*$"));
    // A filter such as "POSNeDozvoliUnosCijene = 1" yields POSNeDozvoliUnosCijene, whose place is
    // then looked up. One that joins two conditions does not match, and the message then names the
    // window alone.
    const QRegularExpressionMatch m = jednoPravo.match(filterKorisnici);
    const QString mjesto = m.hasMatch() && MjestoPrava ? MjestoPrava(m.captured(1)) : QString();
    return QString::fromUtf8("Nema korisnika s potrebnim pravima: \r\n") + opisPrava + "\r\n" +
           QString::fromUtf8("Tekući korisnik: ") +
           (GlobalniParametri ? GlobalniParametri->User : QString()) +
           QString::fromUtf8("\r\n\r\nTo pravo korisniku daje administrator u prozoru \"Korisnici\" "
                             "(Program > Matični podaci > Korisnici") +
           (mjesto.isEmpty() ? QString() : QStringLiteral(", ") + mjesto) + QStringLiteral(").");
}

void TfrmIzborAutorizacijaKorisnika::FormShow() {
    prikazan_ = true;
    // The percentage scales the current font: 150 turns 8 points into 12. Zero or less leaves the
    // font as it is.
    if (PostotakPrikaza > 0) {
        QFont f = font();
        f.setPointSizeF(f.pointSizeF() * PostotakPrikaza / 100.0);
        setFont(f);
    }
    flagESC = false;
    edtPass->clear();
    // A right stored as null is read as 0, so a filter comparing the column with 0 finds that user
    // too.
    QString stupci;
    for (const char* z : kZastavice)
        stupci += QString(", coalesce(Prava.%1, 0) AS %1").arg(QString::fromLatin1(z));
    // Kept as a member and left open after the list is filled, because btnIzaberiClick takes the
    // chosen user's UserID from it.
    qKorisnici = std::make_unique<ado::TADOQuery>(this, "qKorisnici");
    qKorisnici->SetConnection(&dmMain->connMain);
    // Other users authorize, or the owner alone when asked for; an owner who is signed in
    // (the installation's first administrator) may authorize too, else a new installation
    // with its one user could never be authorized.
    const QString korisnici = filterKorisniciSamoDBO    ? QStringLiteral("sysusers.name = 'dbo' ")
                              : dmMain->jeVlasnikBaze() ? QStringLiteral("TRUE ")
                                                        : QStringLiteral("sysusers.name <> 'dbo' ");
    // The owner is listed under its login, as the user signs in, not as "dbo".
    qKorisnici->SQL.SetText(
        "SELECT CASE WHEN sysusers.name = 'dbo' THEN (SELECT pg_get_userbyid(datdba)::text "
        "FROM pg_database WHERE datname = current_database()) ELSE sysusers.name END AS "
        "Korisnik, Prava.UserID" +
        stupci + " FROM Prava INNER JOIN sysusers ON sysusers.uid = Prava.UserID WHERE " + korisnici +
        "ORDER BY sysusers.name");
    qKorisnici->Open();
    // The filter works on the rows already read, so it can name only columns the SELECT returns. A
    // blank one leaves every row in the list.
    if (!filterKorisnici.trimmed().isEmpty()) {
        qKorisnici->SetFilter(filterKorisnici);
        qKorisnici->SetFiltered(true);
    }
    cmbKorisnici->clear();
    for (qKorisnici->First(); !qKorisnici->Eof(); qKorisnici->Next())
        cmbKorisnici->addItem(qKorisnici->FieldByName("Korisnik").AsString());
    if (cmbKorisnici->count() > 0) {
        // The signed-in user is proposed when listed.
        const int prijavljeni =
            GlobalniParametri ? cmbKorisnici->findText(GlobalniParametri->User, Qt::MatchFixedString) : -1;
        // The search ignores case, so a user signed in as "ANA" finds "ana". When the name is not
        // listed, the index is -1 and the first entry is taken.
        cmbKorisnici->setCurrentIndex(prijavljeni >= 0 ? prijavljeni : 0);
        if (filterKorisniciSamoDBO)
            edtPass->setFocus();
        else
            cmbKorisnici->setFocus();
    } else {
        // Told once the dialog stands on the screen: a message box opened while the dialog is
        // still being shown leaves its window without its size.
        QTimer::singleShot(
            0, this, [this] { framework::Guard([this] { framework::ShowMessage(porukaNemaKorisnika()); }); });
    }
    // Made before the help button can appear, so btnPomocClick always has an ID to send.
    zahtjevID_ = QUuid::createUuid().toString().toUpper();
    // Remote help is offered while the administration socket has set its request hook.
    btnPomoc->setVisible(ZatraziPomocNaDaljinu && PomocNaDaljinuDostupna && PomocNaDaljinuDostupna());
}

// The database server itself judges the password: a second connection is opened with the given
// name and password and closed at once, leaving the main connection and its signed-in user
// untouched. Any database error counts as a refusal, so an unreachable server gives false just as
// a wrong password does.
bool TfrmIzborAutorizacijaKorisnika::ProvjeriLozinkuKorisnika(const QString& server, const QString& baza,
                                                              const QString& lozinka,
                                                              const QString& korisnik) {
    ado::ConnectionParams p = parametriPosluzitelja(server);
    p.Database = baza;
    p.User = korisnik;
    p.Password = lozinka;
    p.ApplicationName = "Welmo autorizacija";
    try {
        ado::TADOConnection veza;
        veza.CommandTimeout = 10;
        veza.Open(p);
        const bool otvorena = veza.Connected();
        veza.Close();
        return otvorena;
    } catch (const ado::EDatabaseError&) {
        return false;
    }
}

// Checks run in order: a listed user, the password, then the module rights. Each failure shows its
// message and closes the dialog with kAbort, so after one wrong password the caller has to show a
// dialog again for another try.
void TfrmIzborAutorizacijaKorisnika::btnIzaberiClick() {
    flagESC = false;
    if (cmbKorisnici->count() == 0) {
        framework::ShowMessage(porukaNemaKorisnika());
        done(kAbort);
        return;
    }
    // For the database owner this is the login name, which the query puts in place of "dbo", so it
    // can be used to sign in.
    const QString korisnik = cmbKorisnici->currentText();
    if (!ProvjeriLozinkuKorisnika(GlobalniParametri->SQLServer, GlobalniParametri->Database, edtPass->text(),
                                  korisnik)) {
        framework::ShowMessage("Neispravna autorizacija.");
        done(kAbort);
        return;
    }
    if (!filterPravaModuli.trimmed().isEmpty()) {
        // Filling the list left the query past its last row. It has to return to the chosen user's
        // row before UserID is read below.
        qKorisnici->Locate("Korisnik", korisnik);
        qPravaModuli = std::make_unique<ado::TADOQuery>(this, "qPravaModuli");
        qPravaModuli->SetConnection(&dmMain->connMain);
        qPravaModuli->SQL.SetText(
            "SELECT Moduli.Naziv AS Modul, PravaModuli.UserID, PravaModuli.Pristup, PravaModuli.Dodavanje, "
            "PravaModuli.Izmjena, PravaModuli.Brisanje, PravaModuli.Pregled FROM PravaModuli LEFT JOIN "
            "Moduli ON "
            "PravaModuli.ModulID = Moduli.ID WHERE PravaModuli.UserID = :UserID");
        qPravaModuli->Parameters.ParamByName("UserID").SetValue(
            qKorisnici->FieldByName("UserID").AsInteger());
        qPravaModuli->Open();
        // The filter narrows this user's module rows, and one remaining row is enough: of three
        // rows with one matching, the user passes, and with none the dialog ends in kAbort. The
        // emptiness test must therefore follow the filter.
        qPravaModuli->SetFilter(filterPravaModuli);
        qPravaModuli->SetFiltered(true);
        if (qPravaModuli->IsEmpty()) {
            framework::ShowMessage("Nemate potrebna prava:\r\n" + opisPrava);
            done(kAbort);
            return;
        }
    }
    accept();
}

// The key is noted before the base class handles it, because the base class answers Escape by
// rejecting the dialog.
void TfrmIzborAutorizacijaKorisnika::keyPressEvent(QKeyEvent* e) {
    flagESC = e->key() == Qt::Key_Escape;
    QDialog::keyPressEvent(e);
}

void TfrmIzborAutorizacijaKorisnika::closeEvent(QCloseEvent* e) {
    if (result() == QDialog::Rejected)
        flagESC = false;
    if (flagESC) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

} // namespace shell
