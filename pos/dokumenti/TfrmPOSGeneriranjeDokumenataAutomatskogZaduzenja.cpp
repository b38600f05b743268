/*
 * Lets the user pick a business unit and a range of days and runs both document generators over
 * them. The constructor only builds the controls; FormShow loads the units and sets the dates, so
 * the window is usable only after it has been shown. A click on "Pokreni" passes through the
 * checks of the range and the unit, and any of them can end it before a generator is created. Both
 * runs use the main connection of the shell hooks, and their messages reach the user as one.
 */
#include "pos/dokumenti/TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "pos/dokumenti/DokumentiIzPOSProdaje.h"
#include "pos/izvjestaji/OkvirPOSIzvjestaja.h"
#include "shell/CommonForms.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pos::dokumenti {

using framework::On;

// An empty modul falls back to "POS blagajna", which gives the caption "POS blagajna - Generiranje
// dokumenata automatskog zaduženja".
TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja::TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja(
    QWidget* owner, const QString& modul)
    : TfrmInheritForm(owner), FModul(modul.isEmpty() ? QStringLiteral("POS blagajna") : modul) {
    setObjectName(QStringLiteral("frmPOSGeneriranjeDokumenataAutomatskogZaduzenja"));
    SetCaption(FModul + QStringLiteral(" - Generiranje dokumenata automatskog zaduženja"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    cmbPoslovnaJedinica = new QComboBox(this);
    cmbPoslovnaJedinica->setObjectName(QStringLiteral("cmbPoslovnaJedinica"));
    f->addRow(QStringLiteral("Poslovna jedinica:"), cmbPoslovnaJedinica);
    dtpOdDatuma = new framework::TKWDateEdit(this);
    dtpDoDatuma = new framework::TKWDateEdit(this);
    f->addRow(QStringLiteral("Od datuma:"), dtpOdDatuma);
    f->addRow(QStringLiteral("Do datuma:"), dtpDoDatuma);
    auto* pozor = new QLabel(
        QStringLiteral("<span style=\"color: red\"><b>POZOR:</b></span> <span style=\"color: blue\">Prije "
                       "pokretanja ove obrade morate obrisati sve prethodno generirane dokumente "
                       "automatskog zaduženja za izabranu poslovnu jedinicu i datume.</span>"),
        this);
    pozor->setWordWrap(true);
    glavni->addWidget(pozor);
    auto* gumbi = new QHBoxLayout;
    btnPokreni = new QPushButton(QStringLiteral("Pokreni"), this);
    btnPokreni->setDefault(true);
    btnZatvori = new QPushButton(QStringLiteral("Zatvori"), this);
    gumbi->addWidget(btnPokreni);
    gumbi->addWidget(btnZatvori);
    glavni->addLayout(gumbi);
    On(btnPokreni, &QPushButton::clicked, this, [this] { btnPokreniClick(); });
    On(btnZatvori, &QPushButton::clicked, this, [this] { close(); });
}

void TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja::FormShow() {
    TfrmInheritForm::FormShow();
    const QString ro = framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID"));
    ado::TADOQuery q;
    q.SetConnection(framework::shellHooks().connMain);
    q.SQL.SetText(
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = ") +
        izvjestaji::KljucSql(ro.isEmpty() ? QStringLiteral("00000000-0000-0000-0000-000000000000") : ro) +
        QStringLiteral(" ORDER BY Naziv"));
    q.Open();
    // A remote workstation bound to one unit lists that unit alone (none when the entity lacks it).
    funkcije::FiltrirajPoPoslovnojJedinici(
        funkcije::PravilaOveRadneStanice(*framework::shellHooks().connMain, ro), q);
    // Emptied first, since a repeated FormShow would otherwise list the units twice.
    cmbPoslovnaJedinica->clear();
    // The name is what the user sees; the ID travels as item data, and btnPokreniClick hands it to
    // the generator.
    for (q.First(); !q.Eof(); q.Next())
        cmbPoslovnaJedinica->addItem(q.Fields(1).AsString(), q.Fields(0).AsString());
    // Both ends start at today, so an untouched range covers one day.
    dtpOdDatuma->SetDate(QDate::currentDate());
    dtpDoDatuma->SetDate(QDate::currentDate());
    dtpOdDatuma->setFocus();
}

void TfrmPOSGeneriranjeDokumenataAutomatskogZaduzenja::btnPokreniClick() {
    ado::TADOConnection& conn = *framework::shellHooks().connMain;
    if (!shell::ProvjeriRazdobljeDatuma(dtpOdDatuma, dtpDoDatuma))
        return;
    const QDate od = dtpOdDatuma->Date().toDate(), do_ = dtpDoDatuma->Date().toDate();
    // An invalid QTime beside a valid date becomes midnight, so a range of one day passes two
    // equal moments here.
    if (!funkcije::RazdobljeUKunama(conn, QDateTime(od, QTime()), QDateTime(do_, QTime())))
        return;
    // With no unit listed the click ends here without a message.
    if (cmbPoslovnaJedinica->currentText().isEmpty())
        return;
    DokumentiIzPOSProdaje g(conn, framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ID")),
                            cmbPoslovnaJedinica->currentData().toString(), od, do_);
    // The charge runs before the sales documents; its message is not examined, so a day it could
    // not charge does not hold back the sales run.
    const QString prva = g.GeneriranjeDokumentaAutomatskogzaduzenja();
    const QString druga = g.GeneriranjeDokumentaProdaje();
    // Each part is trimmed because the sales message brings its own leading line break. The joined
    // text is never empty, hence the trimmed test below.
    const QString poruka = QStringLiteral("\r\n") + prva.trimmed() + QStringLiteral("\r\n") + druga.trimmed();
    if (!poruka.trimmed().isEmpty())
        framework::ShowMessage(poruka);
}

} // namespace pos::dokumenti
