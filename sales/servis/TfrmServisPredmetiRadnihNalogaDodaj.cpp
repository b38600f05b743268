/*
 * Shows a small entry form and adds one subject row to ServisPredmetiRadnihNaloga over the
 * caller's connection. The constructor builds the fields and fills three pick lists from the
 * database. The confirm button and the F12 and Page Down keys all lead to btnPotvrdiClick, which
 * checks the name, inserts the row under an id made here and closes the dialog. Both outcomes of
 * the insert are recorded through UpisiAktivnost, and the result fields are filled only on
 * success.
 */
#include "sales/servis/TfrmServisPredmetiRadnihNalogaDodaj.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

namespace sales::servis {

namespace {

// A pick list of mark and name, with an empty first item.
QComboBox* popisSOznakom(QWidget* roditelj, ado::TADOConnection& conn, const QString& sql) {
    auto* c = new QComboBox(roditelj);
    // The first item added becomes the current one, so a list the user leaves alone yields an
    // empty string as its data at save time.
    c->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Open();
    // The ID travels as item data and the text is for display only: mark "KOM" with name "Komad"
    // shows as "KOM - Komad".
    for (q.First(); !q.Eof(); q.Next())
        c->addItem(q.FieldByName("Oznaka").AsString() + QStringLiteral(" - ") +
                       q.FieldByName("Naziv").AsString(),
                   q.FieldByName("ID").AsString());
    return c;
}

} // namespace

// The connection is kept by reference and used again at save, so it must outlive the dialog. The
// lists are read once here; rows added elsewhere while the dialog is open do not appear.
TfrmServisPredmetiRadnihNalogaDodaj::TfrmServisPredmetiRadnihNalogaDodaj(QWidget* owner,
                                                                         ado::TADOConnection& conn,
                                                                         const QString& radnaOrganizacija)
    : QDialog(owner), conn_(conn), radnaOrganizacija_(radnaOrganizacija) {
    setObjectName(QStringLiteral("frmServisPredmetiRadnihNalogaDodaj"));
    setWindowTitle(QStringLiteral("Dodavanje predmeta radnih naloga"));
    auto* glavni = new QVBoxLayout(this);
    auto* obrazac = new QFormLayout;
    glavni->addLayout(obrazac);
    edtNaziv = new QLineEdit(this);
    edtKataloskaOznaka = new QLineEdit(this);
    edtOpis = new QLineEdit(this);
    // Groups and kinds are sorted by name although their text starts with the mark; units are
    // sorted by mark.
    leGrupa = popisSOznakom(
        this, conn,
        QStringLiteral(
            "SELECT ID, Oznaka, Naziv FROM ServisKlasifikatoriPredmetaRadnihNaloga ORDER BY Naziv"));
    leJedinicaMjere = popisSOznakom(
        this, conn,
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjeJediniceMjere ORDER BY Oznaka"));
    leVrsta = popisSOznakom(
        this, conn,
        QStringLiteral("SELECT ID, Oznaka, Naziv FROM ServisVrstePredmetaRadnihNaloga ORDER BY Naziv"));
    edtModel = new QLineEdit(this);
    obrazac->addRow(QStringLiteral("Naziv:"), edtNaziv);
    obrazac->addRow(QStringLiteral("Kataloška oznaka:"), edtKataloskaOznaka);
    obrazac->addRow(QStringLiteral("Opis:"), edtOpis);
    obrazac->addRow(QStringLiteral("Grupa:"), leGrupa);
    obrazac->addRow(QStringLiteral("Jedinica mjere:"), leJedinicaMjere);
    obrazac->addRow(QStringLiteral("Vrsta:"), leVrsta);
    obrazac->addRow(QStringLiteral("Model:"), edtModel);
    auto* gumbi = new QHBoxLayout;
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    glavni->addLayout(gumbi);
    // Qt does not support exceptions leaving a slot, so the call goes through Guard;
    // btnPotvrdiClick itself catches only EDatabaseError.
    connect(btnPotvrdi, &QPushButton::clicked, this,
            [this] { framework::Guard([this] { btnPotvrdiClick(); }); });
    connect(btnOdustani, &QPushButton::clicked, this, &QDialog::reject);
    edtNaziv->setFocus();
}

// Esc is unaffected by this override, since QDialog handles it on key press.
void TfrmServisPredmetiRadnihNalogaDodaj::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F12 || e->key() == Qt::Key_PageDown) {
        framework::Guard([this] { btnPotvrdiClick(); });
        return;
    }
    QDialog::keyReleaseEvent(e);
}

// There are three ways out: an empty name leaves the dialog open for correction, a failed insert
// rejects it, and a successful one accepts it.
void TfrmServisPredmetiRadnihNalogaDodaj::btnPotvrdiClick() {
    // A name of blanks counts as empty, and "  Zaslon " is stored as "Zaslon". The other text
    // fields are stored as typed.
    const QString naziv = edtNaziv->text().trimmed();
    if (naziv.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati Naziv."));
        edtNaziv->setFocus();
        return;
    }
    // Making the id before the insert lets it go into the activity record and back to the caller
    // without reading the row again.
    const QString id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    const QString forma = QStringLiteral("Predmeti radnih naloga - Dodavanje");
    const QString podatak = QStringLiteral("ID: ") + id + QStringLiteral("\r\nNaziv: ") + naziv;
    try {
        // Values are bound as parameters, so a quote in a name needs no escaping. The three list
        // choices pass through GuidParametar because they may be empty.
        framework::Izvrsi(
            conn_,
            "INSERT INTO ServisPredmetiRadnihNaloga (ID, Naziv, KataloskaOznaka, Opis, "
            "KlasifikatorPredmetaRadnihNalogaID, JedinicaMjereID, VrstaPredmetaRadnihNalogaID, Model) "
            "VALUES (:id, :naziv, :kat, :opis, :grupa, :jm, :vrsta, :model)",
            {{"id", id},
             {"naziv", naziv},
             {"kat", edtKataloskaOznaka->text()},
             {"opis", edtOpis->text()},
             {"grupa", documents::GuidParametar(leGrupa->currentData().toString())},
             {"jm", documents::GuidParametar(leJedinicaMjere->currentData().toString())},
             {"vrsta", documents::GuidParametar(leVrsta->currentData().toString())},
             {"model", edtModel->text()}});
    } catch (const ado::EDatabaseError& e) {
        // The error category picks the wording; the database's own text is appended in both cases.
        const QString greska = e.message();
        const QString poruka =
            e.category() == ado::ErrorCategory::UniqueViolation
                ? QStringLiteral(
                      "Predmet radnog naloga s tim Nazivom već postoji!\r\nPotražite ga u popisu predmeta "
                      "radnih naloga.\r\n\r\n") +
                      greska
                : QStringLiteral("Dodavanje predmeta radnog naloga nije uspjelo!\r\n\r\n") + greska;
        framework::shellHooks().UpisiAktivnost(radnaOrganizacija_, QStringLiteral("Servis"), forma,
                                               QStringLiteral("Dodavanje nije uspjelo"), poruka);
        framework::ShowMessage(poruka);
        reject();
        return;
    }
    // Set after the insert has succeeded and before accept(), because the caller reads them once
    // the dialog has closed.
    predmetID = id;
    predmetNaziv = naziv;
    framework::shellHooks().UpisiAktivnost(radnaOrganizacija_, QStringLiteral("Servis"), forma,
                                           QStringLiteral("Dodavanje obavljeno"), podatak);
    accept();
}

} // namespace sales::servis
