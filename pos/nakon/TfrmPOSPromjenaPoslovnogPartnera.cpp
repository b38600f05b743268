/*
 * Sets or replaces the buyer on one of today's receipts, with optional corrections to the buyer's
 * master data. Moving in the grid drives the form: the row's partner is selected in the box, and
 * that partner's fields are loaded below it. Typing into the fields raises izmijenjeno_, which a
 * reload of the fields drops again, so the flag speaks for the partner on screen. Confirming hands
 * the receipt, the chosen partner and, if the flag is up, the typed texts to PromjenaPartnera,
 * which decides and reports the outcome.
 */
#include "pos/nakon/TfrmPOSPromjenaPoslovnogPartnera.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "pos/nakon/PromjenaPartnera.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace pos::nakon {

// The partner box is filled before its change signal is connected, so adding entries runs no
// partner query. The scroll handler is in place before DohvatiRacune does the first load.
TfrmPOSPromjenaPoslovnogPartnera::TfrmPOSPromjenaPoslovnogPartnera(QWidget* owner, ado::TADOConnection& conn,
                                                                   fiskal::TKWF& kwf,
                                                                   const QString& RadnaOrganizacijaID)
    : dijalozi::TPOSDijalog(owner), conn_(conn), kwf_(kwf), ro_(RadnaOrganizacijaID) {
    setObjectName(QStringLiteral("frmPOSPromjenaPoslovnogPartnera"));
    setWindowTitle(QStringLiteral("POS - promjena poslovnog partnera"));
    resize(720, 560);
    auto* l = new QVBoxLayout(this);
    cmbPartner = new QComboBox(this);
    cmbPartner->setObjectName(QStringLiteral("cmbPartner"));
    l->addWidget(cmbPartner);
    auto* f = new QFormLayout;
    for (QLineEdit** e : {&edtNaziv1, &edtNaziv2, &edtAdresa, &edtMjesto, &edtOIB, &edtOpis})
        *e = new QLineEdit(this);
    // The OIB is shown but cannot be corrected here: it is also left out of the edit signals below
    // and of IzmjenePartnera.
    edtOIB->setReadOnly(true);
    f->addRow(QStringLiteral("Naziv 1:"), edtNaziv1);
    f->addRow(QStringLiteral("Naziv 2:"), edtNaziv2);
    f->addRow(QStringLiteral("Adresa:"), edtAdresa);
    f->addRow(QStringLiteral("Mjesto:"), edtMjesto);
    f->addRow(QStringLiteral("OIB:"), edtOIB);
    f->addRow(QStringLiteral("Opis:"), edtOpis);
    l->addLayout(f);
    auto* izdani = new QGroupBox(QStringLiteral("IZDANI RAČUNI ZA DANAŠNJI DAN:"), this);
    auto* il = new QVBoxLayout(izdani);
    qRacuni = Own<ado::TADOQuery>(this, QStringLiteral("qRacuni"));
    qRacuni->SetConnection(&conn_);
    auto* dsRacuni = Own<ado::TDataSource>(qRacuni);
    grdRacuni = new framework::TDBGrid(izdani);
    grdRacuni->SetDataSource(dsRacuni);
    grdRacuni->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The issued receipts are only shown: nothing is typed over or deleted here.
    grdRacuni->SetEditing(false);
    il->addWidget(grdRacuni);
    l->addWidget(izdani, 1);
    l->addLayout(GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani));

    // The active partners by name.
    cmbPartner->addItem(QString(), QString());
    ado::TADOQuery p;
    p.SetConnection(&conn_);
    p.SQL.SetText(
        "SELECT ID, Naziv1 FROM PoslovniPartneri WHERE ISNULL(StatusNeaktivno, 0) = 0 ORDER BY Naziv1");
    p.Open();
    // The key text becomes the item's data; PodesiPrikazNacinaPlacanja finds the entry again by
    // the same KljucTekst form.
    for (; !p.Eof(); p.Next())
        cmbPartner->addItem(p.FieldByName("Naziv1").AsString(),
                            funkcije::KljucTekst(p.FieldByName("ID").Value()));

    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    connect(cmbPartner, &QComboBox::currentIndexChanged, this, [this] { prikaziPartnera(); });
    // textEdited fires for typing but not for setText, so loading a partner into the fields does
    // not count as a correction.
    for (QLineEdit* e : {edtNaziv1, edtNaziv2, edtAdresa, edtMjesto, edtOpis})
        connect(e, &QLineEdit::textEdited, this, [this] { izmijenjeno_ = true; });
    qRacuni->AfterScroll = [this](ado::TDataSet&) { PodesiPrikazNacinaPlacanja(); };
    DohvatiRacune();
}

// Loads today's receipts of the organisation and brings the partner part in line with the result.
// Each call also writes an access entry to the activity log.
void TfrmPOSPromjenaPoslovnogPartnera::DohvatiRacune() {
    const QString ro = funkcije::KljucLiteral(ro_);
    qRacuni->Close();
    // The LEFT JOIN keeps receipts that have no buyer yet. An empty organisation key becomes NULL,
    // and a comparison with NULL matches no row, so the list is then empty instead of the SQL
    // being malformed.
    qRacuni->SQL.SetText(
        "SELECT z.ID, z.FisDatumVrijemeIzdavanja, z.Broj, z.FisIznosUkupno, pp.Naziv1, z.Gotovina, "
        "z.Kartice, (SELECT k.Naziv FROM FakturiranjeKartice k WHERE k.ID = z.KarticaID) AS "
        "NazivKartice, z.PoslovniPartnerID FROM POSBlagajnaZaglavlja z LEFT JOIN PoslovniPartneri pp "
        "ON pp.ID = z.PoslovniPartnerID WHERE z.RadnaOrganizacijaID = " +
        (ro.isEmpty() ? QStringLiteral("NULL") : ro) +
        " AND CAST(z.Datum AS date) = CURRENT_DATE ORDER BY z.Datum DESC, z.Broj DESC");
    qRacuni->Open();
    const bool ima = !qRacuni->Eof();
    cmbPartner->setEnabled(ima);
    grdRacuni->setEnabled(ima);
    // Called directly so that the fields are also reset when the result is empty, without relying
    // on a scroll event.
    PodesiPrikazNacinaPlacanja();
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Promjena poslovnog partnera"),
                              QStringLiteral("Pristup"), {});
}

void TfrmPOSPromjenaPoslovnogPartnera::PodesiPrikazNacinaPlacanja() {
    const QString partner = qRacuni->Active() && !qRacuni->Eof()
                                ? funkcije::KljucTekst(qRacuni->FieldByName("PoslovniPartnerID").Value())
                                : QString();
    // Without the blocker a changed index would load the partner through the signal and then again
    // below. The direct call is still needed, because an unchanged index sends no signal.
    const QSignalBlocker b(cmbPartner);
    // findData gives -1 for a partner that is not in the box, such as an inactive one; qMax turns
    // that into 0, the blank entry.
    cmbPartner->setCurrentIndex(qMax(0, cmbPartner->findData(partner)));
    prikaziPartnera();
}

// Reloads the fields from the database for the partner in the box. Corrections typed but not
// confirmed are lost, whether the user picked another partner or moved to another receipt.
void TfrmPOSPromjenaPoslovnogPartnera::prikaziPartnera() {
    const QString id = funkcije::KljucLiteral(cmbPartner->currentData().toString());
    for (QLineEdit* e : {edtNaziv1, edtNaziv2, edtAdresa, edtMjesto, edtOIB, edtOpis})
        e->clear();
    izmijenjeno_ = false;
    for (QLineEdit* e : {edtNaziv1, edtNaziv2, edtAdresa, edtMjesto, edtOpis})
        e->setEnabled(!id.isEmpty());
    // The blank entry has no key, and the query below would end in an incomplete condition.
    if (id.isEmpty())
        return;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT Naziv1, Naziv2, Adresa, Mjesto, ISNULL(PorezniBroj, '') AS PorezniBroj, OpisNaPOSRacunu "
        "FROM PoslovniPartneri WHERE ID = " +
        id);
    q.Open();
    if (q.Eof())
        return;
    edtNaziv1->setText(q.FieldByName("Naziv1").AsString());
    edtNaziv2->setText(q.FieldByName("Naziv2").AsString());
    edtAdresa->setText(q.FieldByName("Adresa").AsString());
    edtMjesto->setText(q.FieldByName("Mjesto").AsString());
    edtOIB->setText(q.FieldByName("PorezniBroj").AsString());
    edtOpis->setText(q.FieldByName("OpisNaPOSRacunu").AsString());
}

void TfrmPOSPromjenaPoslovnogPartnera::btnPotvrdiClick() {
    const QString racun = qRacuni->Active() && !qRacuni->Eof()
                              ? funkcije::KljucTekst(qRacuni->FieldByName("ID").Value())
                              : QString();
    // Stays empty when nothing was typed, so Promijeni can tell a mere change of buyer from one
    // with corrected data. Once one field was typed in, all five texts are passed, not just the
    // changed one.
    std::optional<IzmjenePartnera> izmjene;
    if (izmijenjeno_)
        izmjene = IzmjenePartnera{edtNaziv1->text(), edtNaziv2->text(), edtAdresa->text(), edtMjesto->text(),
                                  edtOpis->text()};
    const IshodPromjenePartnera i =
        PromjenaPartnera(conn_, kwf_).Promijeni(racun, cmbPartner->currentData().toString(), izmjene);
    // A refusal leaves the dialog open with the selection and the typed texts intact, so the user
    // can correct them and confirm again.
    if (!i.promijenjen) {
        framework::WarningBox(i.poruka);
        return;
    }
    done(framework::mrOk);
}

// QDialog ends both accept and reject in done, so this one place logs leaving without a change,
// whichever way the dialog was closed.
void TfrmPOSPromjenaPoslovnogPartnera::done(int r) {
    if (r != framework::mrOk)
        framework::UpisiAktivnost(QStringLiteral("POS blagajna"),
                                  QStringLiteral("Promjena poslovnog partnera"),
                                  QStringLiteral("Izlaz iz promjene poslovnog partnera"), {});
    dijalozi::TPOSDijalog::done(r);
}

} // namespace pos::nakon
