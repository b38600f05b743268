/*
 * Collects a unit, the year to close, a document kind and a date, and has
 * GodisnjaInicijalizacijaSkladista write the opening-stock document from them. The constructor
 * builds the fields, FormShow presets them for the current year, and btnPrikaziClick checks them
 * before it starts the run. A finished run closes the form; after a refusal or an error the form
 * stays open with its values. A double click on StatusBar switches prikaziUpit, which the next run
 * reads to copy its query to the clipboard.
 */
#include "goods/alati/TfrmSkladisnoGodisnjaInicijalizacija.h"

#include "framework/Cursor.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/Upit.h"
#include "goods/alati/GodisnjaInicijalizacijaSkladista.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>
#include <exception>

namespace goods::alati {

TfrmSkladisnoGodisnjaInicijalizacija::TfrmSkladisnoGodisnjaInicijalizacija(QWidget* owner)
    : TfrmAlat(owner, QStringLiteral("frmSkladisnoGodisnjaInicijalizacija"),
               QStringLiteral("Skladišno - Godišnja inicijalizacija")) {
    QGroupBox* g = grupa(QString());
    auto* l = qobject_cast<QFormLayout*>(g->layout());
    lePoslovnaJedinica = izbor(g,
                               QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                              "RadnaOrganizacijaID = :ro ORDER BY Naziv"),
                               QStringLiteral("lePoslovnaJedinica"));
    l->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    edtIzGodine = new QLineEdit(g);
    edtIzGodine->setObjectName(QStringLiteral("edtIzGodine"));
    l->addRow(QStringLiteral("Iz godine:"), edtIzGodine);
    dtpDatum = datum(g, QStringLiteral("Datum dokumenta početnog stanja:"), QStringLiteral("dtpDatum"));
    // Only kinds of these two classes are offered, so FormShow can preset "Početno stanje" only if
    // that kind belongs to one of them.
    leDokument = izbor(g,
                       QStringLiteral("SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN "
                                      "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv IN "
                                      "('Inventurne primke', 'Primke') ORDER BY d.Naziv"),
                       QStringLiteral("leDokument"));
    l->addRow(QStringLiteral("Dokument početnog stanja:"), leDokument);
    osnovno()->addStretch();
    gumbi(QStringLiteral("&Potvrdi"));
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFrameShape(QFrame::StyledPanel);
    StatusBar->setMinimumHeight(18);
    // QLabel has no double-click signal, so the form watches the label's events itself in
    // eventFilter.
    StatusBar->installEventFilter(this);
    layout()->addWidget(StatusBar);
    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
}

// The presets follow today's date: opened in 2025, the form offers 2024 as the year to close and
// 1.1.2025 as the document date.
void TfrmSkladisnoGodisnjaInicijalizacija::FormShow() {
    TfrmAlat::FormShow();
    const int godina = QDate::currentDate().year();
    edtIzGodine->setText(QString::number(godina - 1));
    dtpDatum->SetDate(QDateTime(QDate(godina, 1, 1), QTime(0, 0)));
    const QVariant pj =
        framework::Skalar(veza(),
                          QStringLiteral("SELECT SkladisnoDefaultPoslovnaJedinicaID FROM "
                                         "RadneOrganizacije WHERE ID = :ro"),
                          {{"ro", QUuid(radnaOrganizacija()).toString(QUuid::WithoutBraces)}});
    if (!pj.isNull())
        odaberi(lePoslovnaJedinica, pj.toString());
    // findText gives -1 when the kind is not in the list, and btnPrikaziClick treats index 0 as no
    // choice, so just a position above 0 is taken over.
    const int poc = leDokument->findText(QStringLiteral("Početno stanje"));
    if (poc > 0)
        leDokument->setCurrentIndex(poc);
    lePoslovnaJedinica->setFocus();
}

// Handles the double click on the status label and ends it there by returning true; other events
// go on to the base class, so its own filtering keeps working.
bool TfrmSkladisnoGodisnjaInicijalizacija::eventFilter(QObject* o, QEvent* e) {
    if (o == StatusBar && e->type() == QEvent::MouseButtonDblClick) {
        StatusBarDblClick();
        return true;
    }
    return TfrmAlat::eventFilter(o, e);
}

// A second double click before the run takes the request back. The request survives a run refused
// by the input checks or by Postoji(), because btnPrikaziClick clears it only after the copy.
void TfrmSkladisnoGodisnjaInicijalizacija::StatusBarDblClick() {
    prikaziUpit = !prikaziUpit;
    framework::ShowMessage(prikaziUpit ? QStringLiteral("Prikaz upita aktiviran.")
                                       : QStringLiteral("Prikaz upita deaktiviran."));
}

bool TfrmSkladisnoGodisnjaInicijalizacija::btnPrikaziClick() {
    if (lePoslovnaJedinica->currentIndex() <= 0) {
        framework::WarningBox(QStringLiteral("Niste izabrali poslovnu jedinicu."));
        return false;
    }
    if (leDokument->currentIndex() <= 0) {
        framework::WarningBox(QStringLiteral("Niste izabrali dokument."));
        return false;
    }
    if (edtIzGodine->text().trimmed().isEmpty()) {
        framework::WarningBox(QStringLiteral("Niste upisali godinu."));
        return false;
    }
    const QDate datum = dtpDatum->Date().toDate();
    if (!datum.isValid()) {
        framework::WarningBox(QStringLiteral("Niste upisali datum."));
        return false;
    }
    bool broj = false;
    // toInt reports through broj whether the whole text is a number: "20x4" is refused, while "
    // 2024 " passes because it is trimmed first.
    const int godina = edtIzGodine->text().trimmed().toInt(&broj);
    if (!broj) {
        framework::ErrorBox(
            QStringLiteral("'%1' nije ispravan cijeli broj.").arg(edtIzGodine->text().trimmed()));
        return false;
    }
    UvjetiSkladisneInicijalizacije u;
    u.RadnaOrganizacijaID = radnaOrganizacija();
    u.PoslovnaJedinicaID = odabrano(lePoslovnaJedinica);
    u.DokumentID = odabrano(leDokument);
    u.IzGodine = godina;
    u.Datum = datum;
    GodisnjaInicijalizacijaSkladista inicijalizacija(veza(), u);
    // This early look spares the user a run that must fail, but another workstation may still
    // write the document after it. Pokreni therefore checks again under the unit's lock and throws
    // the same text, which arrives through the catch below.
    if (inicijalizacija.Postoji()) {
        framework::WarningBox(QStringLiteral("Početno stanje već postoji."));
        return false;
    }
    // The query is copied before the run, so it is on the clipboard even if Pokreni throws. The
    // run then goes on as usual, and the flag serves for one copy.
    if (prikaziUpit) {
        QApplication::clipboard()->setText(inicijalizacija.UpitStanja());
        framework::ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
        prikaziUpit = false;
    }
    // The cursor has to be restored on both ways out, and in the catch before the box opens, or
    // the message would appear under the hourglass.
    try {
        framework::HourglassCursor();
        inicijalizacija.Pokreni();
        framework::NormalCursor();
    } catch (const std::exception& e) {
        framework::NormalCursor();
        framework::ErrorBox(
            QStringLiteral("Godišnja inicijalizacija nije uspjela; ništa nije upisano.\r\n\r\n") +
            QString::fromUtf8(e.what()));
        return false;
    }
    // Only a finished run gets here, so refused and failed attempts are not logged as done.
    framework::UpisiAktivnost(QStringLiteral("Skladišno poslovanje"),
                              QStringLiteral("Godišnja inicijalizacija"),
                              QStringLiteral("Inicijalizacija obavljena"), lePoslovnaJedinica->currentText());
    framework::ShowMessage(QStringLiteral("Godišnja inicijalizacija je završena."));
    close();
    return true;
}

} // namespace goods::alati
