/*
 * Shows a partner's per-document limit, what is used of it and what remains, and lets an
 * authorised user approve a new one. The owner sets FPoslovniPartnerID and autoriziraj after
 * construction, so the data is read on the first show and not in the constructor. Until that is
 * finished, skipEvent keeps the partner box from triggering reloads. A new limit passes through
 * two steps, authorisation and then entry of the amount, and a successful save reloads the figures
 * from LimitPartnera.
 */
#include "pos/nakon/TfrmPOSProvjeraPoslovnogPartnera.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/nakon/LimitPartnera.h"
#include "shell/CommonSql.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pos::nakon {

// Builds the widgets and connects them but reads nothing from the database.
TfrmPOSProvjeraPoslovnogPartnera::TfrmPOSProvjeraPoslovnogPartnera(QWidget* owner, ado::TADOConnection& conn)
    : dijalozi::TPOSDijalog(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmPOSProvjeraPoslovnogPartnera"));
    setWindowTitle(QStringLiteral("POS - Provjera poslovnog partnera"));
    resize(520, 420);
    auto* l = new QVBoxLayout(this);
    cmbPartner = new QComboBox(this);
    cmbPartner->setObjectName(QStringLiteral("cmbPartner"));
    l->addWidget(cmbPartner);
    auto* f = new QFormLayout;
    // The loop goes over the addresses of the members, so that each label pointer itself is
    // assigned.
    for (QLabel** lbl : {&lblNaziv1, &lblNaziv2, &lblAdresa, &lblKontakt, &lblLimit, &lblPrekoracenje,
                         &lblIskoristeno, &lblOstalo})
        *lbl = new QLabel(this);
    f->addRow(lblNaziv1);
    f->addRow(lblNaziv2);
    f->addRow(lblAdresa);
    f->addRow(lblKontakt);
    f->addRow(QStringLiteral("Odobreni limit:"), lblLimit);
    f->addRow(QStringLiteral("Dozvoljeno prekoračenje limita:"), lblPrekoracenje);
    f->addRow(QStringLiteral("Do sada iskorišteno:"), lblIskoristeno);
    f->addRow(QStringLiteral("Ostalo za iskoristiti:"), lblOstalo);
    l->addLayout(f);
    btnOdobri = new QPushButton(QStringLiteral("Odobri novi limit na dokument"), this);
    l->addWidget(btnOdobri);
    gbNoviLimit = new QGroupBox(this);
    auto* nl = new QHBoxLayout(gbNoviLimit);
    nl->addWidget(new QLabel(QStringLiteral("Iznos novog limita na dokument:"), gbNoviLimit));
    edtNoviLimit = new QLineEdit(gbNoviLimit);
    edtNoviLimit->setObjectName(QStringLiteral("edtNoviLimit"));
    btnPotvrdiLimit = new QPushButton(QStringLiteral("Potvrdi"), gbNoviLimit);
    nl->addWidget(edtNoviLimit);
    nl->addWidget(btnPotvrdiLimit);
    l->addWidget(gbNoviLimit);
    btnZatvori = new QPushButton(QStringLiteral("&Zatvori"), this);
    btnZatvori->setDefault(true);
    l->addWidget(btnZatvori);
    // The amount entry stays hidden until btnOdobriClick has passed the authorisation.
    gbNoviLimit->hide();

    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    framework::On(btnOdobri, &QPushButton::clicked, this, [this] { btnOdobriClick(); });
    framework::On(btnPotvrdiLimit, &QPushButton::clicked, this, [this] { btnPotvrdiLimitClick(); });
    // Clearing and filling the box in showEvent also changes its index; the flag keeps those
    // changes from running a limit query.
    connect(cmbPartner, &QComboBox::currentIndexChanged, this, [this] {
        if (!skipEvent)
            framework::Guard([this] { PodesiLabeleIznosa(); });
    });
}

QString TfrmPOSProvjeraPoslovnogPartnera::partner() const {
    return cmbPartner->currentData().toString();
}

void TfrmPOSProvjeraPoslovnogPartnera::showEvent(QShowEvent* e) {
    dijalozi::TPOSDijalog::showEvent(e);
    // The flag is still up just before the first successful fill, so showing the dialog again
    // keeps the partner chosen and the figures on screen.
    if (!skipEvent)
        return;
    PonistiLabeleIznosa();
    cmbPartner->clear();
    cmbPartner->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // There is no filter on the status, so inactive partners can be looked up too.
    q.SQL.SetText("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
    q.Open();
    for (; !q.Eof(); q.Next())
        cmbPartner->addItem(q.FieldByName("Naziv1").AsString(),
                            funkcije::KljucTekst(q.FieldByName("ID").Value()));
    const int i = cmbPartner->findData(funkcije::KljucTekst(FPoslovniPartnerID));
    // Index 0 is the blank entry and -1 means not found, so a start partner is selected only from
    // index 1 on.
    if (!FPoslovniPartnerID.isEmpty() && i > 0) {
        cmbPartner->setCurrentIndex(i);
        // The index signal is still muted by skipEvent at this point, so the figures have to be
        // loaded by a direct call.
        PodesiLabeleIznosa();
    }
    // Lowered only after the fill; if a query above throws, the next show tries the whole fill
    // again.
    skipEvent = false;
    cmbPartner->setFocus();
    framework::UpisiAktivnost(QStringLiteral("POS blagajna"), QStringLiteral("Provjera poslovnog partnera"),
                              QStringLiteral("Pristup"), {});
}

void TfrmPOSProvjeraPoslovnogPartnera::PonistiLabeleIznosa() {
    for (QLabel* lbl :
         {lblNaziv1, lblNaziv2, lblAdresa, lblKontakt, lblLimit, lblPrekoracenje, lblIskoristeno, lblOstalo})
        lbl->clear();
}

// Shows the current partner's data and closes any limit entry in progress. Serves the start, a
// change of partner and the reload after a saved limit.
void TfrmPOSProvjeraPoslovnogPartnera::PodesiLabeleIznosa() {
    // Cleared first because the amounts are set only when prikaziIznose() holds; otherwise the
    // previous partner's figures would stay beside the new name.
    PonistiLabeleIznosa();
    const PodaciLimitaNaDokument d = LimitPartnera(conn_).Podaci(partner());
    lblNaziv1->setText(d.Naziv1);
    lblNaziv2->setText(d.Naziv2);
    lblAdresa->setText(d.adresa);
    lblKontakt->setText(d.kontakt);
    if (d.prikaziIznose()) {
        lblLimit->setText(shell::FormatirajIznos(d.odobreniLimit, 2));
        lblPrekoracenje->setText(shell::FormatirajIznos(d.dozvoljenoPrekoracenje, 2));
        lblIskoristeno->setText(shell::FormatirajIznos(d.iskoristeno, 2));
        lblOstalo->setText(shell::FormatirajIznos(d.ostalo, 2));
    }
    edtNoviLimit->setText(QStringLiteral("0,00"));
    // Choosing another partner closes the entry, so an authorisation given for one partner does
    // not carry over to the next.
    gbNoviLimit->hide();
}

void TfrmPOSProvjeraPoslovnogPartnera::btnOdobriClick() {
    // Every attempt starts from the closed state, so a refused authorisation leaves no amount
    // entry open from an earlier one.
    gbNoviLimit->hide();
    btnZatvori->setDefault(true);
    // When the owner has set no autoriziraj, no new limit can be entered at all.
    if (partner().isEmpty() || !autoriziraj)
        return;
    if (!autoriziraj(QStringLiteral("VazniMaticniIFiskalniPodaci = 1"), {},
                     QStringLiteral("Autorizacija korisnika za odobrenje novog limita na dokument"),
                     QStringLiteral("Pravo ažuriranja važnih matičnih i fiskalnih podataka")))
        return;
    gbNoviLimit->show();
    // Zatvori gives up the default role while the amount is typed, since Enter on a default button
    // would close the dialog.
    btnZatvori->setDefault(false);
    edtNoviLimit->setFocus();
}

void TfrmPOSProvjeraPoslovnogPartnera::btnPotvrdiLimitClick() {
    // Read before the save, which may itself change the count. It only picks the heading of an
    // error: with 0 rows from today the failure is reported as a new approval, with 1 as an update
    // of the limit.
    const bool danasnji =
        conn_
            .ExecuteScalar("SELECT COUNT(*) FROM PoslovniPartneriUvjetiProdaje WHERE PoslovniPartnerID = " +
                           funkcije::KljucLiteral(partner()) + " AND OdDatuma = CURRENT_DATE")
            .toInt() > 0;
    try {
        // On false the entry stays open with the typed amount, and no figures are reloaded.
        if (!LimitPartnera(conn_).OdobriNoviLimit(partner(), edtNoviLimit->text()))
            return;
    } catch (const std::exception& e) {
        framework::ErrorBox((danasnji ? QStringLiteral("Greška (ažuriranje limita na dokument)")
                                      : QStringLiteral("Greška (odobren novi limit na dokument)")) +
                            "\r\n" + funkcije::TekstGreske(e));
        return;
    }
    // Besides showing the new figures, this resets the amount to 0,00 and hides the entry.
    PodesiLabeleIznosa();
    btnZatvori->setDefault(true);
}

} // namespace pos::nakon
