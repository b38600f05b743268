/*
 * Identifies a till member by a typed or swiped credential and leaves the member's ID in
 * DefaultFakturiraDjelatnikID for the caller to read once the dialog has ended. Each show event
 * runs FormShow, which clears the earlier result, decides whether the signed-in list applies and
 * reads the longest identifier length. Confirmation comes from the button or from the text
 * reaching that length; both go through btnPotvrdiClick, which ends the dialog with mrOk or
 * mrAbort. Sign-in and sign-out use the same entry field and radio buttons but keep the dialog
 * open. Member lookups and sign-in records go through prijava_.
 */
#include "funkcije/TfrmIzborPOSDjelatnika.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "platform/ado/TADOConnection.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace funkcije {

namespace {

const QString kModulIzbora = QStringLiteral("POS blagajna");
const QString kFormaIzbora = QStringLiteral("Izbor POS djelatnika");

} // namespace

// The connection is held by reference, so it must outlive the dialog. Setup that depends on data
// waits for FormShow, which lets the caller set InicijalnoUkljuciMagnetniIdentifikator between
// construction and showing.
TfrmIzborPOSDjelatnika::TfrmIzborPOSDjelatnika(QWidget* owner, ado::TADOConnection& conn,
                                               const QString& radnaOrganizacijaID,
                                               OpcijeIzboraDjelatnika opcije)
    : framework::TModalDialog(owner), conn_(conn), prijava_(conn), roID_(radnaOrganizacijaID),
      opcije_(std::move(opcije)) {
    setWindowTitle(QStringLiteral("Identifikacija djelatnika"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    auto* l = new QVBoxLayout(this);
    auto* grupa = new QGroupBox(QStringLiteral("Upišite svoj identifikator za rad u blagajni:"), this);
    auto* g = new QVBoxLayout(grupa);
    auto* red = new QHBoxLayout;
    red->addWidget(new QLabel(QStringLiteral("Identifikator:"), grupa));
    edtIdentifikator = new QLineEdit(grupa);
    edtIdentifikator->setEchoMode(QLineEdit::Password);
    red->addWidget(edtIdentifikator);
    g->addLayout(red);
    rbRucnaIdentifikacija = new QRadioButton(QStringLiteral("Ručni upis identifikatora"), grupa);
    rbMagnetnaIdentifikacija = new QRadioButton(QStringLiteral("Magnetna identifikacija"), grupa);
    rbRucnaIdentifikacija->setChecked(true);
    g->addWidget(rbRucnaIdentifikacija);
    g->addWidget(rbMagnetnaIdentifikacija);
    l->addWidget(grupa);
    gbPrijavljeni = new QGroupBox(this);
    auto* gp = new QVBoxLayout(gbPrijavljeni);
    grdPrijavljeniDjelatnici = new QTableWidget(0, 2, gbPrijavljeni);
    grdPrijavljeniDjelatnici->setHorizontalHeaderLabels(
        {QStringLiteral("Prijavljeni djelatnik"), QStringLiteral("Datum i vrijeme prijave")});
    grdPrijavljeniDjelatnici->horizontalHeader()->setStretchLastSection(true);
    grdPrijavljeniDjelatnici->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gp->addWidget(grdPrijavljeniDjelatnici);
    auto* prijave = new QHBoxLayout;
    btnPrijavaDjelatnika = new QPushButton(QStringLiteral("Prijava djelatnika"), gbPrijavljeni);
    btnOdjavaDjelatnika = new QPushButton(QStringLiteral("Odjava djelatnika"), gbPrijavljeni);
    prijave->addWidget(btnPrijavaDjelatnika);
    prijave->addWidget(btnOdjavaDjelatnika);
    gp->addLayout(prijave);
    l->addWidget(gbPrijavljeni);
    // Both buttons start hidden and disabled; FormShow turns them on only when sign-in is
    // required.
    btnPrijavaDjelatnika->hide();
    btnOdjavaDjelatnika->hide();
    btnPrijavaDjelatnika->setEnabled(false);
    btnOdjavaDjelatnika->setEnabled(false);
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("Odustani"), this);
    // As the default button it is pressed by Enter in the entry field, which is how an identifier
    // shorter than the longest one can be confirmed from the keyboard.
    btnPotvrdi->setDefault(true);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    framework::On(rbRucnaIdentifikacija, &QRadioButton::clicked, this,
                  [this] { rbRucnaIdentifikacijaClick(); });
    framework::On(rbMagnetnaIdentifikacija, &QRadioButton::clicked, this,
                  [this] { rbMagnetnaIdentifikacijaClick(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // Ends the dialog through done() and not reject(), so this button works even when closing by
    // Esc is switched off.
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] {
        flagESC = false;
        DefaultFakturiraDjelatnikID.clear();
        done(framework::mrCancel);
    });
    framework::On(btnPrijavaDjelatnika, &QPushButton::clicked, this, [this] { btnPrijavaDjelatnikaClick(); });
    framework::On(btnOdjavaDjelatnika, &QPushButton::clicked, this, [this] { btnOdjavaDjelatnikaClick(); });
    framework::On(edtIdentifikator, &QLineEdit::textChanged, this, [this] { edtIdentifikatorChange(); });
}

// The entry is not cleared, so the identifier just used for sign-in is still there to be
// confirmed.
void TfrmIzborPOSDjelatnika::btnPrijavaDjelatnikaClick() {
    PrijavaOdjavaDjelatnika(true);
    edtIdentifikator->setFocus();
}

void TfrmIzborPOSDjelatnika::btnOdjavaDjelatnikaClick() {
    PrijavaOdjavaDjelatnika(false);
    edtIdentifikator->setFocus();
}

// Only puts the focus back, so that the next characters land in the entry field. The chosen mode
// is read from the radio buttons at the moment of confirming or signing in.
void TfrmIzborPOSDjelatnika::rbRucnaIdentifikacijaClick() {
    edtIdentifikator->setFocus();
}

void TfrmIzborPOSDjelatnika::rbMagnetnaIdentifikacijaClick() {
    edtIdentifikator->setFocus();
}

void TfrmIzborPOSDjelatnika::showEvent(QShowEvent* e) {
    framework::TModalDialog::showEvent(e);
    framework::Guard([this] { FormShow(); });
}

void TfrmIzborPOSDjelatnika::keyPressEvent(QKeyEvent* e) {
    // Must be set before the base handler runs, because Esc makes that handler call reject(),
    // which reads the flag.
    flagESC = e->key() == Qt::Key_Escape;
    framework::TModalDialog::keyPressEvent(e);
}

void TfrmIzborPOSDjelatnika::reject() {
    // Esc alone does not close the dialog unless the caller asked so; its buttons do.
    if (flagESC && !opcije_.escZatvara)
        return;
    framework::TModalDialog::reject();
}

// Rebuilds the whole list from the open sign-ins. The table owns its items, and setItem deletes
// the one it replaces, so repeated refreshes do not leak.
void TfrmIzborPOSDjelatnika::osvjeziPrijavljene() {
    const QList<OtvorenaPrijava> p = prijava_.OtvorenePrijave();
    grdPrijavljeniDjelatnici->setRowCount(static_cast<int>(p.size()));
    for (int i = 0; i < p.size(); ++i) {
        grdPrijavljeniDjelatnici->setItem(i, 0, new QTableWidgetItem(p[i].Naziv));
        grdPrijavljeniDjelatnici->setItem(
            i, 1, new QTableWidgetItem(p[i].Prijava.toString(QStringLiteral("dd.MM.yyyy. HH:mm:ss"))));
    }
}

void TfrmIzborPOSDjelatnika::FormShow() {
    flagESC = false;
    DefaultFakturiraDjelatnikID.clear();
    if (prijava_.BrojDjelatnikaBlagajne() == 0) {
        framework::ShowMessage(opcije_.porukaBezDjelatnika);
        // This runs inside the show event, before the modal loop has started, so the closing is
        // posted to the loop's first pass instead of being done here.
        QTimer::singleShot(0, this, [this] { done(framework::mrCancel); });
        return;
    }
    if (InicijalnoUkljuciMagnetniIdentifikator)
        rbMagnetnaIdentifikacija->setChecked(true);
    edtIdentifikator->setFocus();
    try {
        // The option is tested first, so with it off the setting is not queried and
        // samoPrijavljeni_ becomes false. That field then steers both btnPotvrdiClick and
        // PrijavaOdjavaDjelatnika.
        samoPrijavljeni_ = opcije_.prijavljeniDjelatnici && prijava_.SamoPrijavljeni();
        if (samoPrijavljeni_) {
            osvjeziPrijavljene();
            gbPrijavljeni->show();
            for (QPushButton* b : {btnPrijavaDjelatnika, btnOdjavaDjelatnika}) {
                b->show();
                b->setEnabled(true);
            }
        } else {
            gbPrijavljeni->hide();
            // Shrinks the window to the space left after the signed-in list is hidden.
            adjustSize();
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(
            QStringLiteral("Greška u FormShow IzborPOSDjelatnika - postavka sučelja:\r\n") +
            QString::fromUtf8(e.what()));
    }
    // Kept apart from the block above so that one failure does not skip the other step. If this
    // read fails on the first showing, the length stays 0, which turns automatic confirmation off
    // and leaves the button usable.
    try {
        najduljiIdentifikator_ = prijava_.NajduljiIdentifikator();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspješan dohvat djelatnika\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
}

// Confirms by itself once the text is as long as the longest identifier. With a longest length of
// 8, the eighth character confirms at once, while a 5-character identifier waits for Enter or the
// button. The test for a length above 0 keeps clearing the field from confirming an empty entry
// when the length is unknown.
void TfrmIzborPOSDjelatnika::edtIdentifikatorChange() {
    if (najduljiIdentifikator_ > 0 && edtIdentifikator->text().size() == najduljiIdentifikator_)
        btnPotvrdiClick();
}

// Checks in order that something was entered, that it belongs to a member and, where required,
// that the member is signed in. The first check that fails closes the dialog with mrAbort, so
// there is no second try within the same showing.
void TfrmIzborPOSDjelatnika::btnPotvrdiClick() {
    flagESC = false;
    const QString unos = edtIdentifikator->text();
    // Shared ending of a refused entry. The activity record is written only when zapis has text.
    // done() returns to its caller, so each use must be followed by a return, or the checks would
    // run on.
    const auto odbij = [this](const QString& zapis, const QString& poruka) {
        if (!zapis.isEmpty())
            framework::UpisiAktivnost(kModulIzbora, kFormaIzbora,
                                      QStringLiteral("Nije obavljen izbor POS djelatnika"), zapis);
        framework::ShowMessage(poruka);
        DefaultFakturiraDjelatnikID.clear();
        done(mrAbort);
    };
    if (unos.isEmpty()) {
        odbij(QStringLiteral("Nije upisan identifikator djelatnika."),
              QStringLiteral("Identifikator ne može biti prazan."));
        return;
    }
    const bool magnetni = rbMagnetnaIdentifikacija->isChecked();
    // The option decides how one member is picked when several share a credential: by the entity
    // in roID_ or by name.
    const DjelatnikPrijave d = opcije_.prednostRadneOrganizacije
                                   ? prijava_.DjelatnikBlagajne(unos, magnetni, roID_)
                                   : prijava_.DjelatnikBlagajnePoNazivu(unos, magnetni);
    if (!d.valjan()) {
        odbij(QStringLiteral("Nema djelatnika s upisanim identifikatorom."),
              QStringLiteral("Neispravan identifikator."));
        return;
    }
    // Starts as true so that the test below passes when sign-in is not required.
    bool prijavljen = true;
    if (samoPrijavljeni_) {
        try {
            prijavljen = prijava_.ImaOtvorenuPrijavu(d.ID);
        } catch (const std::exception& e) {
            framework::ShowMessage(
                QStringLiteral("Greška u btnPotvrdi IzborPOSDjelatnika - prijavljeni djelatnici:\r\n") +
                QString::fromUtf8(e.what()));
            // A failed query counts as not signed in, so the member is refused after seeing the
            // error message.
            prijavljen = false;
        }
    }
    if (!prijavljen) {
        // The empty first argument means this refusal leaves no activity record, unlike the two
        // above.
        odbij(QString(),
              QStringLiteral("Djelatnik nije prijavljen. Morate se prijaviti kako bi mogli ući u blagajnu!"));
        return;
    }
    // Set before done(), so the ID is in place when the caller gets mrOk.
    DefaultFakturiraDjelatnikID = d.ID;
    framework::UpisiAktivnost(kModulIzbora, kFormaIzbora, QStringLiteral("Obavljen izbor POS djelatnika"),
                              QStringLiteral("Djelatnik: ") + d.Naziv);
    done(framework::mrOk);
}

// Does nothing and returns false unless sign-in is required. Otherwise it returns whether the
// sign-in or sign-out was recorded, and the dialog stays open in both cases.
bool TfrmIzborPOSDjelatnika::PrijavaOdjavaDjelatnika(bool prijava) {
    if (!samoPrijavljeni_)
        return false;
    const IshodPrijave r = prijava_.PrijavaOdjavaDjelatnika(
        edtIdentifikator->text(), rbMagnetnaIdentifikacija->isChecked(), prijava, roID_);
    DefaultFakturiraDjelatnikID = r.djelatnikID;
    if (!r.poruka.isEmpty())
        framework::ShowMessage(r.poruka);
    // Refreshed even when nothing was recorded, so the list also picks up sign-ins made elsewhere
    // in the meantime.
    osvjeziPrijavljene();
    return r.upisano;
}

} // namespace funkcije
