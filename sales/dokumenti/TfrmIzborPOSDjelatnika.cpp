/*
 * Asks a till worker for an identifier and turns it into the ID of one active member of staff,
 * left in FDefaultFakturiraDjelatnikID for the caller. Showing the dialog runs FormShow, which
 * drops the earlier result, checks that somebody can be identified at all and learns the length of
 * the longest identifier. Typing then leads to btnPotvrdiClick, either through the button or, once
 * that length is reached, through edtIdentifikatorChange. The ID is set just before the dialog
 * ends with mrOk and is empty on the other endings.
 */
#include "sales/dokumenti/TfrmIzborPOSDjelatnika.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace sales {

namespace {

const QString kModul = QStringLiteral("POS blagajna");
const QString kForma = QStringLiteral("Izbor POS djelatnika");
// Staff who may work at a till.
const QString kDjelatniciBlagajne = QStringLiteral(
    " FROM FakturiranjeDjelatnici WHERE ISNULL(Identifikator, '') <> '' AND ISNULL(OIB, '') <> '' "
    "AND ISNULL(Oznaka, '') <> '' AND ISNULL(NijeAktivan, 0) = 0");

} // namespace

TfrmIzborPOSDjelatnika::TfrmIzborPOSDjelatnika(ado::TADOConnection& conn, QWidget* owner)
    : framework::TModalDialog(owner), conn_(conn) {
    setWindowTitle(QStringLiteral("Identifikacija djelatnika"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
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
    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("Odustani"), this);
    btnPotvrdi->setDefault(true);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnZatvori);
    l->addLayout(gumbi);
    for (QRadioButton* b : {rbRucnaIdentifikacija, rbMagnetnaIdentifikacija})
        framework::On(b, &QRadioButton::clicked, this, [this] { edtIdentifikator->setFocus(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] {
        FDefaultFakturiraDjelatnikID.clear();
        done(framework::mrCancel);
    });
    framework::On(edtIdentifikator, &QLineEdit::textChanged, this, [this] { edtIdentifikatorChange(); });
}

// FormShow goes through Guard because it queries the database inside a Qt event handler, and
// exceptions must not escape from there into Qt.
void TfrmIzborPOSDjelatnika::showEvent(QShowEvent* e) {
    framework::TModalDialog::showEvent(e);
    framework::Guard([this] { FormShow(); });
}

void TfrmIzborPOSDjelatnika::FormShow() {
    FDefaultFakturiraDjelatnikID.clear();
    // Counts with the same condition that btnPotvrdiClick searches by, so zero means that no entry
    // could be accepted and the dialog has no use.
    const int broj =
        framework::Skalar(conn_, QStringLiteral("SELECT COUNT(*)") + kDjelatniciBlagajne).toInt();
    if (broj == 0) {
        framework::ShowMessage(QStringLiteral(
            "Nisu definirani djelatnici za fakturiranje u matičnim podacima.\r\nDjelatnik blagajne "
            "mora imati oznaku, OIB i identifikator za prijavu (Prodaja -> Matični podaci -> "
            "Djelatnici / Operateri, stranica Fiskalizacija); upisuje ih administrator."));
        // The close is posted to the event loop instead of being called here: this code still runs
        // inside showEvent, and the dialog should finish opening before done ends it.
        QTimer::singleShot(0, this, [this] { done(framework::mrCancel); });
        return;
    }
    if (FInicijalnoUkljuciMagnetniIdentifikator)
        rbMagnetnaIdentifikacija->setChecked(true);
    // The length at which typing confirms itself. With active identifiers of 4 and 6 characters it
    // is 6. If there is none, MAX gives null, toInt makes it 0 and the automatic confirmation
    // stays off.
    najduljiIdentifikator_ =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT MAX(LENGTH(Identifikator)) FROM FakturiranjeDjelatnici "
                                         "WHERE ISNULL(NijeAktivan, 0) = 0"))
            .toInt();
    edtIdentifikator->setFocus();
}

void TfrmIzborPOSDjelatnika::edtIdentifikatorChange() {
    // With a longest identifier of 6, the sixth character confirms at once; a worker with a
    // 4-character identifier has to press the button or Enter. The test for 0 keeps an emptied
    // field from confirming itself.
    if (najduljiIdentifikator_ > 0 && edtIdentifikator->text().size() == najduljiIdentifikator_)
        btnPotvrdiClick();
}

void TfrmIzborPOSDjelatnika::btnPotvrdiClick() {
    const QString unos = edtIdentifikator->text();
    // Shared ending of both refusals. It logs the reason without the typed text, shows the message
    // and closes the dialog, so another attempt means opening it again.
    const auto odbij = [this](const QString& zapis, const QString& poruka) {
        framework::UpisiAktivnost(kModul, kForma, QStringLiteral("Nije obavljen izbor POS djelatnika"),
                                  zapis);
        framework::ShowMessage(poruka);
        FDefaultFakturiraDjelatnikID.clear();
        done(mrAbort);
    };
    if (unos.isEmpty()) {
        odbij(QStringLiteral("Nije upisan identifikator djelatnika."),
              QStringLiteral("Identifikator ne može biti prazan."));
        return;
    }
    // The column name is one of two fixed literals and can be joined into the statement; the typed
    // text is bound as a parameter.
    const QString stupac = rbMagnetnaIdentifikacija->isChecked() ? QStringLiteral("IdentifikatorMagnetni")
                                                                 : QStringLiteral("Identifikator");
    // If several workers share an identifier, the first by name is taken. No match comes back as a
    // null value, which is refused below.
    const QVariant id =
        framework::Skalar(conn_,
                          QStringLiteral("SELECT ID") + kDjelatniciBlagajne + QStringLiteral(" AND ") +
                              stupac + QStringLiteral(" = :unos ORDER BY Naziv LIMIT 1"),
                          {{QStringLiteral("unos"), unos}});
    if (id.isNull()) {
        odbij(QStringLiteral("Nema djelatnika s upisanim identifikatorom."),
              QStringLiteral("Neispravan identifikator."));
        return;
    }
    FDefaultFakturiraDjelatnikID = id.toString();
    // The name is needed just for the activity log; the caller gets the ID.
    const QString naziv =
        framework::Skalar(conn_, QStringLiteral("SELECT Naziv FROM FakturiranjeDjelatnici WHERE ID = :id"),
                          {{QStringLiteral("id"), documents::GuidParametar(FDefaultFakturiraDjelatnikID)}})
            .toString();
    framework::UpisiAktivnost(kModul, kForma, QStringLiteral("Obavljen izbor POS djelatnika"),
                              QStringLiteral("Djelatnik: ") + naziv);
    done(framework::mrOk);
}

} // namespace sales
