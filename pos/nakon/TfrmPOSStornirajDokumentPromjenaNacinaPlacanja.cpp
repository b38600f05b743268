/*
 * Lists issued receipts and either cancels them or changes how they were paid; SamoStorniraj,
 * fixed at construction, picks which of the two the dialog offers. The receipts are first loaded
 * when the dialog is shown, and again after a change of the year, the document kind or the number
 * range. Moving in the list adapts the payment choice to the receipt's day and to how it was paid.
 * On confirmation, postavke() takes one snapshot of the controls, and the work goes to
 * PromjenaNacinaPlacanja for a change in place or to StorniranjeRacuna for the storno path. The
 * dialog closes itself only when one of them reports a result.
 */
#include "pos/nakon/TfrmPOSStornirajDokumentPromjenaNacinaPlacanja.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "pos/nakon/PromjenaNacinaPlacanja.h"
#include "pos/prodaja/DugmadKartica.h"
#include "pos/prodaja/DugmadPanela.h"
#include "pos/prodaja/PaneliProdaje.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QUuid>

#include <memory>

using namespace pos::prodaja;

namespace pos::nakon {

namespace {

// The opening and closing entries of the activity log share this module name.
const QString kModulStorna = QStringLiteral("POS blagajna");

} // namespace

// Builds the form, fills the card and document kind boxes and only then connects the handlers, so
// the filling triggers none of them. The frame is taken by value: choosing another document kind
// changes this dialog's copy, not the caller's. The owner can still assign the payment and
// printing callbacks afterwards, before the dialog is used.
TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::TfrmPOSStornirajDokumentPromjenaNacinaPlacanja(
    QWidget* owner, ado::TADOConnection& conn, fiskal::TKWF& kwf, OkvirIspravka okvir, bool samoStorniraj)
    : dijalozi::TPOSDijalog(owner), SamoStorniraj(samoStorniraj), conn_(conn), kwf_(kwf),
      okvir_(std::move(okvir)) {
    setObjectName(QStringLiteral("frmPOSStornirajDokumentPromjenaNacinaPlacanja"));
    setWindowTitle(SamoStorniraj ? QStringLiteral("POS blagajna - storniranje izdanih računa")
                                 : QStringLiteral("POS blagajna - promjena podataka fiskaliziranom računu"));
    resize(760, 560);
    auto* l = new QVBoxLayout(this);

    auto* uvjeti = new QGroupBox(QStringLiteral("Uvjeti za storniranje izdanog POS računa:"), this);
    auto* f = new QFormLayout(uvjeti);
    lblBlagajna = new QLabel(uvjeti);
    lblPartner = new QLabel(uvjeti);
    lblPoslovnaJedinica = new QLabel(uvjeti);
    leDokument = new QComboBox(uvjeti);
    leDokument->setObjectName(QStringLiteral("leDokument"));
    edtGodina = new QSpinBox(uvjeti);
    edtGodina->setObjectName(QStringLiteral("edtGodina"));
    // Wider than what is usable: UcitajRacune runs no query for a year below 2000.
    edtGodina->setRange(0, 9999);
    edtGodina->setToolTip(QStringLiteral("Osvježi brojeve računa nakon promjene godine"));
    edtOd = new QSpinBox(uvjeti);
    edtDo = new QSpinBox(uvjeti);
    for (QSpinBox* s : {edtOd, edtDo})
        s->setRange(0, 999999999);
    // Each refresh button reloads the receipts after the year or the numbers were changed.
    auto osvjezi = [&](const char* ime) {
        auto* b = new QPushButton(QStringLiteral("Osvježi"), uvjeti);
        b->setObjectName(QString::fromLatin1(ime));
        b->setToolTip(QStringLiteral("Osvježi brojeve računa nakon promjene godine"));
        // Push buttons in a dialog are auto-default, so Enter in one of the number fields could
        // otherwise press a refresh button.
        b->setAutoDefault(false);
        framework::On(b, &QPushButton::clicked, this, [this] { UcitajRacune(); });
        return b;
    };
    btnOsvjeziGodinu = osvjezi("btnOsvjeziGodinu");
    btnOsvjeziRaspon = osvjezi("btnOsvjeziRaspon");
    auto* godina = new QHBoxLayout;
    godina->addWidget(edtGodina);
    godina->addWidget(btnOsvjeziGodinu);
    godina->addStretch();
    auto* raspon = new QHBoxLayout;
    raspon->addWidget(edtOd);
    raspon->addWidget(new QLabel(QStringLiteral("do"), uvjeti));
    raspon->addWidget(edtDo);
    raspon->addWidget(btnOsvjeziRaspon);
    f->addRow(QStringLiteral("POS Blagajna:"), lblBlagajna);
    f->addRow(QStringLiteral("Poslovna jedinica:"), lblPoslovnaJedinica);
    f->addRow(QStringLiteral("Poslovni partner:"), lblPartner);
    f->addRow(QStringLiteral("Dokument:"), leDokument);
    f->addRow(QStringLiteral("Godina knjiženja:"), godina);
    f->addRow(QStringLiteral("Od - do broja:"), raspon);
    l->addWidget(uvjeti);

    auto* izdani = new QGroupBox(QStringLiteral("IZDANI RAČUNI ZA DANAŠNJI DAN:"), this);
    auto* il = new QVBoxLayout(izdani);
    qRacuni = Own<ado::TADOQuery>(this, QStringLiteral("qRacuni"));
    qRacuni->SetConnection(&conn_);
    auto* dsRacuni = Own<ado::TDataSource>(qRacuni);
    grdRacuni = new framework::TDBGrid(izdani);
    grdRacuni->setObjectName(QStringLiteral("grdRacuni"));
    grdRacuni->SetDataSource(dsRacuni);
    grdRacuni->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The issued receipts are only shown: nothing is typed over or deleted here.
    grdRacuni->SetEditing(false);
    il->addWidget(grdRacuni);
    l->addWidget(izdani, 1);

    cbPromjenaStorniranjem = new QCheckBox(QStringLiteral("Promjena načina plaćanja storniranjem"), this);
    cbRaspon = new QCheckBox(QStringLiteral("Storniranje od broja do broja"), this);
    cbPDV = new QCheckBox(QStringLiteral("Primijeni PDV stopu na datum izdavanja"), this);
    for (QCheckBox* c : {cbPromjenaStorniranjem, cbRaspon, cbPDV})
        l->addWidget(c);

    gbNacinPlacanja = new QGroupBox(QStringLiteral("IZABERITE NOVI NAČIN PLAĆANJA:"), this);
    auto* uGrupi = new QVBoxLayout(gbNacinPlacanja);
    auto* nl = new QHBoxLayout;
    uGrupi->addLayout(nl);
    rbGotovina = new QRadioButton(QStringLiteral("GOTOVINA"), gbNacinPlacanja);
    rbKartica = new QRadioButton(QStringLiteral("KARTICA"), gbNacinPlacanja);
    rbOstalo = new QRadioButton(QStringLiteral("OSTALO"), gbNacinPlacanja);
    cmbKartica = new QComboBox(gbNacinPlacanja);
    cmbKartica->setObjectName(QStringLiteral("cmbKartica"));
    // One choice is set from the start, so postavke() has a defined payment method even before a
    // receipt is selected.
    rbGotovina->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(rbGotovina), static_cast<QWidget*>(rbKartica),
                       static_cast<QWidget*>(cmbKartica), static_cast<QWidget*>(rbOstalo)})
        nl->addWidget(w);
    // The card buttons: one press chooses the card and confirms.
    pnlKartice = new QScrollArea(gbNacinPlacanja);
    pnlKartice->setObjectName(QStringLiteral("pnlKartice"));
    // The row of buttons keeps the size that IzgradiDugmadKartica gives it; a row wider than the
    // panel is then scrolled instead of squeezed.
    pnlKartice->setWidgetResizable(false);
    pnlKartice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pnlKartice->hide();
    uGrupi->addWidget(pnlKartice);
    l->addWidget(gbNacinPlacanja);
    l->addLayout(GumbiPotvrdiOdustani(btnPotvrdi, btnOdustani));

    // The active cards for the new payment method, by name.
    cmbKartica->addItem(QString(), QString());
    // The blank entry added above is index 0 and stands for no card; the handlers below rely on
    // that position.
    ado::TADOQuery k;
    k.SetConnection(&conn_);
    k.SQL.SetText(
        "SELECT ID, Naziv FROM FakturiranjeKartice WHERE ISNULL(KarticaNijeAktivna, 0) = 0 ORDER BY Naziv");
    k.Open();
    for (; !k.Eof(); k.Next())
        cmbKartica->addItem(k.FieldByName("Naziv").AsString(),
                            funkcije::KljucTekst(k.FieldByName("ID").Value()));

    // The document kinds of the till's receipts: outgoing kinds and offers shown at the till, and
    // the register's default kind whatever its flags.
    {
        ado::TADOQuery d;
        d.SetConnection(&conn_);
        // Without a default kind the last condition becomes a comparison with NULL, which adds no
        // row, and the flagged kinds alone are listed.
        const QString zadani = funkcije::KljucLiteral(okvir_.DokumentID);
        d.SQL.SetText(
            "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata k "
            "ON k.ID = d.KlasaID WHERE ((ISNULL(d.Izlazni, 0) = 1 OR k.Naziv = 'Ponude') AND "
            "ISNULL(d.PrikazUPOSBlagajni, 0) = 1) OR d.ID = " +
            (zadani.isEmpty() ? QStringLiteral("NULL") : zadani) + " ORDER BY d.Naziv");
        d.Open();
        for (; !d.Eof(); d.Next())
            leDokument->addItem(d.FieldByName("Naziv").AsString(),
                                funkcije::KljucTekst(d.FieldByName("ID").Value()));
        // The keys are compared as QUuid and not as text, so the same key written in another
        // letter case still matches.
        for (int i = 0; i < leDokument->count(); ++i)
            if (QUuid(leDokument->itemData(i).toString()) == QUuid(funkcije::KljucTekst(okvir_.DokumentID)))
                leDokument->setCurrentIndex(i);
    }
    // activated comes from a choice by the user and not from setCurrentIndex, so the preselection
    // above neither rewrites the frame nor loads receipts.
    connect(leDokument, &QComboBox::activated, this, [this] {
        framework::Guard([this] {
            okvir_.DokumentID = leDokument->currentData().toString();
            UcitajRacune();
        });
    });

    // Storno only: no payment method; the administrator's boxes. Payment change: the reverse.
    cbPromjenaStorniranjem->setVisible(!SamoStorniraj);
    cbPromjenaStorniranjem->setChecked(!SamoStorniraj);
    // Only a starting state: PodesiNacinPlacanja sets the tick and its availability anew for each
    // receipt the user moves to.
    cbPromjenaStorniranjem->setEnabled(false);
    gbNacinPlacanja->setVisible(!SamoStorniraj);
    // Built before the radio buttons are connected, so the method sets the panel's visibility
    // itself.
    if (!SamoStorniraj)
        IzgradiDugmadKartica();
    cbRaspon->setVisible(SamoStorniraj);
    cbPDV->setVisible(SamoStorniraj);
    edtOd->setVisible(false);
    edtDo->setVisible(false);
    btnOsvjeziRaspon->setVisible(false);

    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    // editingFinished waits for Enter or for leaving the field; reacting to each value while 2024
    // is typed would query for 2, 20 and 202 as well.
    connect(edtGodina, &QSpinBox::editingFinished, this,
            [this] { framework::Guard([this] { UcitajRacune(); }); });
    // Picking a card implies payment by card. Index 0 is passed over because the handlers for cash
    // and other payment reset the box to it, and reacting would tick the card again.
    connect(cmbKartica, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i > 0)
            rbKartica->setChecked(true);
    });
    connect(rbKartica, &QRadioButton::toggled, this,
            [this](bool on) { pnlKartice->setVisible(on && brojKartica_ > 0); });
    // Clearing the card keeps a card chosen earlier from reaching postavke() together with a cash
    // payment; the handler for other payment does the same.
    connect(rbGotovina, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            cmbKartica->setCurrentIndex(0);
    });
    connect(rbOstalo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            cmbKartica->setCurrentIndex(0);
    });
    // The right is checked when a box is ticked, not when the dialog opens, so an ordinary user
    // sees the boxes but cannot keep them ticked.
    for (QCheckBox* admin : {cbRaspon, cbPDV})
        connect(admin, &QCheckBox::toggled, this, [this, admin](bool on) {
            if (on && !administrator()) {
                framework::WarningBox(QStringLiteral("Opcija je dostupna samo administratoru."));
                // This calls the handler again with on = false, which skips the check and hides
                // the range fields; the return then keeps the outer call from showing them.
                admin->setChecked(false);
                return;
            }
            if (admin == cbRaspon) {
                edtOd->setVisible(on);
                edtDo->setVisible(on);
                btnOsvjeziRaspon->setVisible(on);
            }
        });
    // Each move in the list sets the payment choice afresh, which also discards what the user had
    // chosen for the previous receipt.
    qRacuni->AfterScroll = [this](ado::TDataSet&) { PodesiNacinPlacanja(); };
}

// Fills the panel with one button per card and can be repeated, since it first removes the old
// row. When the cards cannot be loaded or there are none, the panel stays hidden and the card box
// remains as the way to choose.
void TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::IzgradiDugmadKartica() {
    pnlKartice->hide();
    // takeWidget gives the ownership back to the caller, so the old row has to be deleted here; on
    // the first build it is null, which delete accepts.
    delete pnlKartice->takeWidget();
    brojKartica_ = 0;
    // Held by the unique_ptr until setWidget takes the ownership, so both early returns below free
    // the half-built row.
    auto sadrzaj = std::make_unique<QWidget>();
    // The sale screens' card buttons, in one row under "KARTICA".
    RasporedMreze red = Mreza(VrstaMreze::Kartice).zadano;
    try {
        const QList<KarticaProdaje> kartice = UcitajKarticeProdaje(conn_);
        red.Komada = int(kartice.size());
        brojKartica_ = DodajDugmadKartica(
            sadrzaj.get(), kartice,
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Ikone")),
            [this](const QString& id) { btnKarticaClick(id); }, red);
    } catch (const std::exception&) {
        // The panel is left out; the card is chosen in its box.
        brojKartica_ = 0;
        return;
    }
    if (brojKartica_ == 0)
        return;
    // One gap before the first button and one after each. With a gap of 5, a width of 100, a
    // height of 60 and 3 cards, that gives 5 + 105 * 3 = 320 by 60 + 2 * 5 = 70.
    sadrzaj->resize(red.Razmak + (red.Sirina + red.Razmak) * brojKartica_, red.Visina + 2 * red.Razmak);
    pnlKartice->setWidget(sadrzaj.release());
    // More than four cards: room for the scroll bar under them.
    pnlKartice->setFixedHeight(brojKartica_ > 4 ? 115 : 95);
    // The toggled handler is not connected yet when the constructor calls this, so the present
    // state of the radio button is applied directly.
    pnlKartice->setVisible(rbKartica->isChecked());
}

// Selecting the card in the box is what carries it into the confirmation, as postavke() reads it
// from there. A card that is not in the box falls back to the blank entry, and the confirmation
// then runs without a card key.
void TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::btnKarticaClick(const QString& KarticaID) {
    const int i = cmbKartica->findData(KarticaID);
    cmbKartica->setCurrentIndex(i < 0 ? 0 : i);
    btnPotvrdiClick();
}

// Asks the database on each call and keeps no answer, so a right changed meanwhile counts at the
// next tick; any value other than 1 refuses.
bool TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::administrator() {
    // The program's administrator: the database owner, or a user given the general settings
    // right, the same right the database checks for the administrator's settings.
    return conn_.ExecuteScalar("SELECT ImaPravoAdministracije('postavke')::int").toInt() == 1;
}

void TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::showEvent(QShowEvent* e) {
    dijalozi::TPOSDijalog::showEvent(e);
    // The defaults are set on the first show only, so a later show keeps the year and the list as
    // the user left them.
    if (prikazan_)
        return;
    // Raised before the first load, because UcitajRacune holds back its message about missing
    // receipts until then.
    prikazan_ = true;
    // The name is wrapped in ISNULL because joining text with NULL by || gives NULL, and the
    // till's mark would vanish along with a missing name. An unset till key becomes NULL, finds no
    // row and leaves the label empty.
    lblBlagajna->setText(
        conn_
            .ExecuteScalar("SELECT Oznaka || ' ' || ISNULL(Naziv, '') FROM POSBlagajnaBlagajne "
                           "WHERE ID = " +
                           (funkcije::KljucLiteral(okvir_.BlagajnaID).isEmpty()
                                ? QStringLiteral("NULL")
                                : funkcije::KljucLiteral(okvir_.BlagajnaID)))
            .toString());
    // Both parts may be missing here, hence the trimming: with no mark and the name "Centar" the
    // query gives " Centar", shown as "Centar".
    lblPoslovnaJedinica->setText(
        conn_
            .ExecuteScalar(
                "SELECT ISNULL(Oznaka, '') || ' ' || ISNULL(Naziv, '') FROM FakturiranjePoslovneJedinice "
                "WHERE ID = " +
                (funkcije::KljucLiteral(okvir_.PoslovnaJedinicaID).isEmpty()
                     ? QStringLiteral("NULL")
                     : funkcije::KljucLiteral(okvir_.PoslovnaJedinicaID)))
            .toString()
            .trimmed());
    // The till's working date decides the year, and today's date steps in when it is not valid.
    // setValue sends no editingFinished, so the receipts are loaded once, by the call below.
    edtGodina->setValue(okvir_.DefaultPOSDatum.isValid() ? okvir_.DefaultPOSDatum.year()
                                                         : QDate::currentDate().year());
    UcitajRacune();
    framework::UpisiAktivnost(kModulStorna,
                              QStringLiteral("Storniranje računa - promjena podataka fiskaliziranom računu"),
                              QStringLiteral("Pristup"), {});
}

// Copies the state of the controls into plain values, including hidden ones. In the payment change
// mode the range and tax boxes are never shown and so stay unticked, which leaves raspon and
// noviPDV false.
PostavkeStorna TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::postavke() const {
    PostavkeStorna p;
    p.samoStorniraj = SamoStorniraj;
    p.promjenaStorniranjem = !SamoStorniraj && cbPromjenaStorniranjem->isChecked();
    p.raspon = cbRaspon->isChecked();
    p.noviPDV = cbPDV->isChecked();
    p.od = edtOd->value();
    p.doBroja = edtDo->value();
    p.godina = edtGodina->value();
    // Cash is the fallback when neither of the other two is chosen.
    p.nacin = rbKartica->isChecked()  ? NoviNacinPlacanja::Kartica
              : rbOstalo->isChecked() ? NoviNacinPlacanja::Ostalo
                                      : NoviNacinPlacanja::Gotovina;
    p.KarticaID = cmbKartica->currentData().toString();
    return p;
}

// Gives the key of the current row, or an empty text when no list is open or it has no rows.
QString TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::odabraniRacun() const {
    if (!qRacuni->Active() || qRacuni->Eof())
        return {};
    return funkcije::KljucTekst(qRacuni->FieldByName("ID").Value());
}

// Rebuilds the list from the current conditions and then adapts the payment part to its current
// row. When the conditions are incomplete or match nothing, the query ends up closed, and the rest
// of the dialog reads that as no receipt.
void TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::UcitajRacune() {
    qRacuni->Close();
    PostavkeStorna p = postavke();
    // An upper number without a lower one is dropped: 0 to 50 becomes 0 to 0, while 5 to 50 is
    // kept. The snapshot p was taken before the reset, so its numbers are cleared too.
    if (p.raspon && p.od <= 0 && p.doBroja > p.od) {
        edtOd->setValue(0);
        edtDo->setValue(0);
        p.od = p.doBroja = 0;
    }
    // Year, till, unit and document kind must all be given before a query is built.
    if (p.godina >= 2000 && !funkcije::KljucLiteral(okvir_.BlagajnaID).isEmpty() &&
        !funkcije::KljucLiteral(okvir_.PoslovnaJedinicaID).isEmpty() &&
        !funkcije::KljucLiteral(okvir_.DokumentID).isEmpty()) {
        StorniranjeRacuna s(conn_, okvir_);
        // The sort order is appended here, so the text from UpitRacuna must not end in an ORDER BY
        // of its own.
        qRacuni->SQL.SetText(s.UpitRacuna(p) + " ORDER BY z.Datum DESC, z.Broj DESC");
        qRacuni->Open();
        // An empty result is closed again, so that below an active query means at least one
        // receipt.
        if (qRacuni->Eof())
            qRacuni->Close();
    }
    QList<framework::TColumn> stupci;
    if (qRacuni->Active()) {
        for (const auto& [polje, naslov] : {std::pair{"FisDatumVrijemeIzdavanja", "Datum izdavanja"},
                                            {"Broj", "Broj"},
                                            {"FisIznosUkupno", "Ukupno"},
                                            {"Gotovina", "Gotovina"},
                                            {"Kartice", "Kartice"},
                                            {"Ostalo", "Ostalo"},
                                            {"NazivKartice", "Naziv kartice"}}) {
            framework::TColumn c;
            c.FieldName = QLatin1String(polje);
            c.TitleCaption = QString::fromUtf8(naslov);
            stupci << c;
        }
        grdRacuni->SetColumns(stupci);
    }
    // A direct call, since a closed or empty list must also clear the partner and hide the payment
    // choice.
    PodesiNacinPlacanja();
    // During the first load the flag is already up, so opening the dialog with no matching
    // receipts gives the message as well.
    if (!qRacuni->Active() && prikazan_ && isVisible())
        framework::WarningBox(QStringLiteral("Ne postoje računi pod zadanim uvjetima."));
}

// Adapts the dialog to the current receipt: the buyer's name, whether the change may be made in
// place, and a suggested new payment method.
void TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::PodesiNacinPlacanja() {
    const bool ima = qRacuni->Active() && !qRacuni->Eof();
    lblPartner->setText(ima ? qRacuni->FieldByName("Naziv1").AsString() : QString());
    if (SamoStorniraj || !ima) {
        gbNacinPlacanja->setVisible(false);
        cbPromjenaStorniranjem->setVisible(false);
        return;
    }
    gbNacinPlacanja->setVisible(true);
    cbPromjenaStorniranjem->setVisible(true);
    // A receipt of another day can be changed only by storno; today's in place or by storno.
    const QDateTime izdan = qRacuni->FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
    const bool danas = izdan.date() == QDate::currentDate();
    // For a receipt of another day the box is ticked and locked; for today's it starts unticked
    // and the user may tick it.
    cbPromjenaStorniranjem->setChecked(!danas);
    cbPromjenaStorniranjem->setEnabled(danas);
    const double ukupno = qRacuni->FieldByName("FisIznosUkupno").AsFloat();
    const double gotovina = qRacuni->FieldByName("Gotovina").AsFloat();
    const double kartice = qRacuni->FieldByName("Kartice").AsFloat();
    // The suggestion is the opposite of how the receipt was paid. For a total of 100 with 100 in
    // cash the card is suggested, with 100 by card cash is suggested, and with 60 and 40 neither
    // test holds and the current choice stays.
    if (gotovina == ukupno) {
        // No card is preselected; the user still has to pick one, in the box or by its button.
        cmbKartica->setCurrentIndex(0);
        rbKartica->setChecked(true);
    } else if (kartice == ukupno) {
        rbGotovina->setChecked(true);
    }
}

// Runs the confirmation for the Potvrdi button and for the card buttons. An unticked storno box
// leads to the change in place and returns; everything else goes on to the storno path.
void TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::btnPotvrdiClick() {
    const PostavkeStorna p = postavke();
    // Emptiness is read from the text, because value() still returns a number while a spin box is
    // blank.
    if (p.raspon && (edtOd->text().isEmpty() || edtDo->text().isEmpty())) {
        framework::WarningBox(
            QStringLiteral("Od-do broja mora biti popunjeno ako je označeno storniranje od broja do broja."));
        edtOd->setFocus();
        return;
    }
    // The visibility counts too: without a current receipt PodesiNacinPlacanja hides the box, and
    // the confirmation then takes the storno path with an empty receipt key.
    if (!SamoStorniraj && cbPromjenaStorniranjem->isVisible() && !cbPromjenaStorniranjem->isChecked()) {
        ZahtjevPromjeneNacina z;
        z.RacunID = odabraniRacun();
        z.nacin = p.nacin;
        z.KarticaID = p.KarticaID;
        z.PoslovnaJedinicaID = okvir_.PoslovnaJedinicaID;
        z.BlagajnaID = okvir_.BlagajnaID;
        z.DokumentID = okvir_.DokumentID;
        z.DefaultPOSDatum = okvir_.DefaultPOSDatum;
        PromjenaNacinaPlacanja promjena(conn_, kwf_);
        // Handed on only when the owner has set it, so that otherwise promjena keeps its own state
        // of the callback.
        if (ispis)
            promjena.ispis = ispis;
        const IshodPromjene i = promjena.PromijeniDanasnjiNacinPlacanja(z);
        // The message is shown whatever the outcome, so a change that succeeded can still carry a
        // notice.
        if (!i.poruka.isEmpty())
            framework::WarningBox(i.poruka);
        // The list is read again after a refused change too, so the dialog that stays open shows
        // the receipts as they now are.
        UcitajRacune();
        if (i.promijenjeno)
            done(framework::mrOk);
        return;
    }
    StorniranjeRacuna s(conn_, okvir_);
    // The storno and any replacement receipt are paid through the owner's payment flow, while
    // questions and messages of the run appear as this dialog's boxes.
    s.placanje = placanje;
    s.pitaj = [](const QString& pitanje) { return framework::AskedYes(pitanje); };
    s.javi = [](const QString& poruka) { framework::WarningBox(poruka); };
    // One storno issued is enough to close: if a range of three receipts yields one, the result is
    // 1 and the dialog ends with mrOk. With 0 it stays open for another try.
    if (s.Potvrdi(odabraniRacun(), p) > 0)
        done(framework::mrOk);
}

// QDialog passes accept and reject through here, so leaving without a result is logged once, by
// whichever way the user closes the dialog.
void TfrmPOSStornirajDokumentPromjenaNacinaPlacanja::done(int r) {
    if (r != framework::mrOk)
        framework::UpisiAktivnost(kModulStorna, QStringLiteral("Storniranje izdanih računa"),
                                  QStringLiteral("Izlaz iz storniranja računa"), {});
    dijalozi::TPOSDijalog::done(r);
}

} // namespace pos::nakon
