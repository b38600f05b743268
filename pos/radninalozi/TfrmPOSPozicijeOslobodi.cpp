/*
 * Collects a release request from the radio buttons, the position number and the till list, then
 * takes it through a chain of checks before anything is deleted. The order is authorisation,
 * validation of the request, a warning to confirm, closing this computer's sale screens, and
 * finally the release itself. A stop at any of the first three leaves the form open with its
 * entries. The tills read in the constructor fill the list and are also handed to the release.
 */
#include "pos/radninalozi/TfrmPOSPozicijeOslobodi.h"

#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/radninalozi/OslobadjanjePozicija.h"

#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pos::radninalozi {

TfrmPOSPozicijeOslobodi::TfrmPOSPozicijeOslobodi(QWidget* owner, ado::TADOConnection& conn,
                                                 const QString& RadnaOrganizacijaID)
    : TfrmInheritForm(owner), conn_(conn), ro_(RadnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPOSPozicijeOslobodi"));
    SetCaption(QStringLiteral("POS blagajna - Oslobodi pozicije"));
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QString::fromUtf8("OSLOBAĐANJE POZICIJA"), this);
    auto* g = new QVBoxLayout(grupa);
    rbSvePozicije = new QRadioButton(QStringLiteral("Oslobodi sve pozicije"), grupa);
    rbPodUvjetom = new QRadioButton(QStringLiteral("Oslobodi pozicije pod uvjetom:"), grupa);
    rbStorno = new QRadioButton(
        QString::fromUtf8("Oslobodi pozicije za storniranje ili promjenu načina plaćanja"), grupa);
    // Storno is the starting choice, so confirming an untouched form asks for that kind of
    // release.
    rbStorno->setChecked(true);
    auto* broj = new QHBoxLayout;
    auto* labBroj = new QLabel(QStringLiteral("Broj pozicije:"), grupa);
    edtBrojPozicije = new QLineEdit(QStringLiteral("0"), grupa);
    broj->addWidget(labBroj);
    broj->addWidget(edtBrojPozicije);
    // Qt makes radio buttons with the same parent exclusive. The two till buttons have this box as
    // parent and the three release choices have `grupa`, so each set keeps its own selection.
    // Giving them one parent would merge the sets.
    auto* blagajne = new QGroupBox(QStringLiteral("POS blagajna za uvjetno oslobađanje pozicije:"), grupa);
    auto* b = new QHBoxLayout(blagajne);
    rbSveBlagajne = new QRadioButton(QStringLiteral("Sve"), blagajne);
    rbSveBlagajne->setChecked(true);
    rbJednaBlagajna = new QRadioButton(blagajne);
    leBlagajna = new QComboBox(blagajne);
    // The blank entry at index 0 means that no till is chosen; real tills start at index 1.
    leBlagajna->addItem(QString(), QString());
    b->addWidget(rbSveBlagajne);
    b->addWidget(rbJednaBlagajna);
    b->addWidget(leBlagajna, 1);
    g->addWidget(rbSvePozicije);
    g->addWidget(rbPodUvjetom);
    g->addLayout(broj);
    g->addWidget(blagajne);
    g->addWidget(rbStorno);
    l->addWidget(grupa);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);

    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText("SELECT ID, Oznaka, Naziv FROM POSBlagajnaBlagajne WHERE RadnaOrganizacijaID = " +
                  prodaja::KljucIliNull(ro_) + " ORDER BY Oznaka, Naziv");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // blagajne_ keeps the IDs in query order without the blank entry, so list index 1 matches
        // blagajne_[0].
        blagajne_ << q.FieldByName("ID").AsString();
        leBlagajna->addItem(q.FieldByName("Oznaka").AsString() + " " + q.FieldByName("Naziv").AsString(),
                            q.FieldByName("ID").AsString());
    }
    // Picking a till also selects the two buttons that make it count. The handlers do not chase
    // each other: picking index 3 turns rbSveBlagajne off, which the second handler ignores, and
    // turning it on again resets the list to 0, which this one ignores.
    connect(leBlagajna, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i > 0) {
            rbJednaBlagajna->setChecked(true);
            rbPodUvjetom->setChecked(true);
        }
    });
    connect(rbSveBlagajne, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            leBlagajna->setCurrentIndex(0);
    });
    // A click on the label explains the numbers.
    labBroj->setText(QStringLiteral("<a href=\"pomoc\">Broj pozicije:</a>"));
    connect(labBroj, &QLabel::linkActivated, this, [] {
        framework::ShowMessage(
            QStringLiteral("Broj pozicije:\r\n   0 - za sve pozicije\r\n  -1 - za storniranja\r\n  "
                           ">0 - za poziciju"));
    });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
}

// The exit is logged only on this path; the close() that ends btnPotvrdiClick does not pass here.
void TfrmPOSPozicijeOslobodi::btnOdustaniClick() {
    ZapisiAktivnost(QStringLiteral("Izlaz"), QString());
    close();
}

void TfrmPOSPozicijeOslobodi::btnPotvrdiClick() {
    ZahtjevOslobadjanja z;
    // Storno is the fallback when neither of the other two buttons is checked.
    z.izbor = rbSvePozicije->isChecked()  ? IzborOslobadjanja::SvePozicije
              : rbPodUvjetom->isChecked() ? IzborOslobadjanja::PodUvjetom
                                          : IzborOslobadjanja::Storno;
    // Passed on as typed. The request is filled in full whatever the choice, and
    // RazloziProtivOslobadjanja judges it.
    z.brojPozicije = edtBrojPozicije->text();
    z.jednaBlagajna = rbJednaBlagajna->isChecked();
    z.blagajnaID = leBlagajna->currentData().toString();
    z.blagajnaNaziv = leBlagajna->currentIndex() > 0 ? leBlagajna->currentText() : QString();

    prodaja::UslugeProdaje& u = prodaja::uslugeProdaje();
    // A missing right does not end the method here; the answer is one of the inputs to
    // TrebaAutorizacija, along with two user rights and the database login.
    const bool pristup =
        framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), QStringLiteral("Pristup"), true);
    const AutorizacijaOslobadjanja a =
        TrebaAutorizacija(z, pristup, u.PravoKorisnika(QStringLiteral("POSNeDozvoliPonistiUnos")),
                          u.PravoKorisnika(QStringLiteral("POSOmoguciBrisanjeStavkeNarudzbe")),
                          conn_.ExecuteScalar(QStringLiteral("SELECT current_user")).toString());
    // The authorisation dialog is called only when it is required, and a refusal returns without a
    // further message from here.
    if (a.potrebna &&
        !u.AutorizirajKorisnika(a.filterKorisnika, QStringLiteral("Modul='POS blagajna' AND Pristup=1"),
                                a.naslov, a.pravo))
        return;
    // An empty text means there is no objection to the request.
    const QString razlozi = RazloziProtivOslobadjanja(z);
    if (!razlozi.isEmpty()) {
        framework::WarningBox(razlozi);
        // The focus jump depends on the wording of the reasons. If that phrase changes there, the
        // warning still appears but the cursor no longer moves to the number.
        if (razlozi.contains(QStringLiteral("Broj pozicije")))
            edtBrojPozicije->setFocus();
        return;
    }
    // Last way out: up to here no window has been closed and no item deleted. Any answer but Yes
    // stops.
    if (framework::AskYesNo(
            QString::fromUtf8(
                "POZOR!\r\n\r\nPrije oslobađanja pozicija morate izaći iz svih POS blagajni na svim "
                "računalima.\r\n\r\nOvom akcijom obrisat ćete sve stavke koje su otkucane na "
                "pozicije.\r\n\r\nŽelite pokrenuti oslobađanje pozicija?"),
            framework::MessageKind::Warning) != QMessageBox::Yes)
        return;
    // The sale screens of this computer are left first.
    for (QWidget* w : framework::OtvoreneForme())
        if (w != this && (w->windowTitle().startsWith(QStringLiteral("POS:")) ||
                          w->windowTitle().startsWith(QString::fromUtf8("POS Izdavanje računa"))))
            w->close();
    // The till list is the one read when the form was opened, so a till added since then is not in
    // it.
    const bool obavljeno = OslobodiPozicijeZahtjeva(conn_, ro_, PoziviOslobadjanja(z, blagajne_));
    // The form closes after either message, so another attempt starts from a newly opened form.
    framework::ShowMessage(obavljeno ? QStringLiteral("Brisanje stavki na pozicijama obavljeno.")
                                     : QStringLiteral("Brisanje stavki na pozicijama nije obavljeno."));
    close();
}

} // namespace pos::radninalozi
