/*
 * Enters a tip on an issued receipt, saves it and has it fiscalized. Otvori loads the staff and
 * the receipts into racuni_, whose order matches the rows of the table, and racun() maps the
 * current row back to its receipt. Selecting a row resets the entry through odabrano,
 * btnUnosNagradaClick opens the fields, and btnPotvrdiClick checks, saves and fiscalizes. The
 * callers' filter fields and RacunID must be set before Otvori, and the FiskalizirajNagradu
 * callback before a tip is confirmed.
 */
#include "sales/dokumenti/TfrmPOSNagrada.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/FormeIUpiti.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sales::dokumenti {

namespace {

// While a tip is saved and fiscalized, the open touch sale screens' periodic check of
// unfiscalized tips ("Fiskalizacija napojnica") is off, so it cannot send the same tip at once;
// it is on again afterwards where it was on, whatever the fiscalization's outcome.
class PauzaProvjereNapojnica {
public:
    // Remembers just the boxes it switched off itself, so a check the user had turned off is not
    // turned on by the destructor.
    PauzaProvjereNapojnica() {
        for (QWidget* w : framework::OtvoreneForme()) {
            if (!funkcije::JeKlaseForme(w, "TfrmPOSKnjizenjeNovo"))
                continue;
            auto* box = w->findChild<QCheckBox*>(QStringLiteral("cbProvjeraFisNapojnica"));
            if (box && box->isChecked()) {
                box->setChecked(false);
                iskljuceni_ << box;
            }
        }
    }
    // Runs on every way out of the saving code, early returns and exceptions included. A box whose
    // form was closed in the meantime has become a null pointer and is skipped.
    ~PauzaProvjereNapojnica() {
        for (const QPointer<QCheckBox>& box : iskljuceni_)
            if (box)
                box->setChecked(true);
    }
    // A copy would switch the boxes on again when it was destroyed, while the original still needs
    // them off.
    PauzaProvjereNapojnica(const PauzaProvjereNapojnica&) = delete;
    PauzaProvjereNapojnica& operator=(const PauzaProvjereNapojnica&) = delete;

private:
    // QPointer rather than a plain pointer, because a sale screen can be destroyed while the tip
    // is being saved and fiscalized.
    QList<QPointer<QCheckBox>> iskljuceni_;
};

QString iznosNagrade(rtl::Currency c) {
    return shell::FormatirajIznos(static_cast<long double>(c.toDouble()), 2);
}

// An amount as the user typed it: dots are thousands separators, the comma the decimal one;
// blank or unreadable is 0.
rtl::Currency procitaj(const QLineEdit* e) {
    // "1.234,50" becomes "1234,50" and then "1234.50". The dots have to go first; in the other
    // order the new decimal point would be removed as well and the amount would read as 123450.
    QString t = e->text().trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return rtl::Currency::parse(t).value_or(rtl::Currency());
}

// Brings an ID to one form for comparing, so "{ab12}" and "AB12" count as equal. The parameter is
// taken by value because it is changed here.
QString kljucNagrade(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}')).toUpper();
}

} // namespace

TfrmPOSNagrada::TfrmPOSNagrada(ado::TADOConnection& conn, QWidget* owner)
    : framework::TModalDialog(owner), conn_(conn) {
    setObjectName(QStringLiteral("frmPOSNagrada"));
    setWindowTitle(QStringLiteral("POS blagajna - Nagrada (napojnica)"));
    auto* l = new QVBoxLayout(this);
    auto* gbRacuni = new QGroupBox(QStringLiteral("IZDANI RAČUNI:"), this);
    auto* lr = new QVBoxLayout(gbRacuni);
    grdRacuni = new QTableWidget(0, 9, gbRacuni);
    grdRacuni->setHorizontalHeaderLabels({"Datum izdavanja", "Broj", "Iznos računa", "Gotovina", "Kartice",
                                          "Nagrada Got.", "Nagrada Kart.", "Nagrada Ost.", "Fiskalizirano"});
    grdRacuni->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRacuni->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRacuni->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRacuni->verticalHeader()->hide();
    lr->addWidget(grdRacuni);
    lblNapomena =
        new QLabel(QStringLiteral("Nema računa za nagradu: nagrada se upisuje samo na fiskalizirani "
                                  "račun (s JIR-om), a računi izdani od prekjučer još nisu "
                                  "fiskalizirani. Fiskalizirajte ih naknadno (potreban je fiskalni "
                                  "certifikat poslovne jedinice) pa ponovno otvorite nagradu."),
                   gbRacuni);
    lblNapomena->setObjectName(QStringLiteral("lblNapomena"));
    lblNapomena->setWordWrap(true);
    lblNapomena->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    lblNapomena->hide();
    lr->addWidget(lblNapomena);
    l->addWidget(gbRacuni);

    gbNagrada = new QGroupBox(QStringLiteral("Nagrada"), this);
    auto* f = new QFormLayout(gbNagrada);
    edtGotovina = new QLineEdit(gbNagrada);
    edtKartice = new QLineEdit(gbNagrada);
    edtOstalo = new QLineEdit(gbNagrada);
    // The amount for other means of payment is shown but cannot be edited; unos() still reads it
    // back, so the stored value goes through the check and the save with the rest.
    edtOstalo->setEnabled(false);
    cmbDjelatnik = new QComboBox(gbNagrada);
    f->addRow(QStringLiteral("Iznos nagrade - Gotovina:"), edtGotovina);
    f->addRow(QStringLiteral("Iznos nagrade - Kartice:"), edtKartice);
    f->addRow(QStringLiteral("Iznos nagrade - Ostalo:"), edtOstalo);
    f->addRow(QStringLiteral("Djelatnik:"), cmbDjelatnik);
    l->addWidget(gbNagrada);

    auto* gumbi = new QHBoxLayout;
    btnUnosNagrada = new QPushButton(QStringLiteral("Unos nagrada"), this);
    btnIspisNagrade = new QPushButton(QStringLiteral("Ispis nagrade"), this);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnUnosNagrada);
    gumbi->addWidget(btnIspisNagrade);
    gumbi->addStretch();
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    l->addLayout(gumbi);
    resize(760, 460);

    framework::On(btnUnosNagrada, &QPushButton::clicked, this, [this] { btnUnosNagradaClick(); });
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnIspisNagrade, &QPushButton::clicked, this, [this] { btnIspisNagradeClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    // Another receipt drops a tip being entered.
    framework::On(grdRacuni, &QTableWidget::currentCellChanged, this, [this] { odabrano(); });
}

// Loads the dialog from the start and puts it in its resting state, with no entry open. It also
// runs after a fiscalization that was not confirmed, so it must not rely on the widgets being
// fresh.
void TfrmPOSNagrada::Otvori() {
    btnUnosNagrada->setEnabled(false);
    btnPotvrdi->setEnabled(false);
    btnIspisNagrade->setEnabled(false);
    gbNagrada->hide();
    // Staff who may receive a tip, and the card tip only while some card is taken.
    cmbDjelatnik->clear();
    // The empty first entry stands for no chosen member of staff; btnUnosNagradaClick falls back
    // to it at index 0.
    cmbDjelatnik->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(SqlDjelatnikaZaNagradu());
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        cmbDjelatnik->addItem(q.FieldByName("Ime").AsString(), q.FieldByName("ID").AsString());
    edtKartice->setEnabled(ImaAktivnihKartica(conn_));
    ucitaj();
    // The cursor goes to the receipt in RacunID, or to the first row when RacunID is empty or not
    // in the list.
    int red = 0;
    for (int i = 0; i < racuni_.size(); ++i)
        if (!RacunID.isEmpty() && kljucNagrade(racuni_[i].id) == kljucNagrade(RacunID))
            red = i;
    if (!racuni_.isEmpty())
        grdRacuni->setCurrentCell(red, 0);
    // Called directly because the table signals only a change of the current cell: with an empty
    // list, or the same cell as before a reload, no signal comes and the buttons would stay
    // disabled or out of date.
    odabrano();
}

void TfrmPOSNagrada::ucitaj() {
    // Resizing the table can move the current cell, and odabrano would then run while the rows and
    // racuni_ are still being brought together.
    const QSignalBlocker b(grdRacuni);
    try {
        racuni_ = RacuniZaNagradu(conn_, prefiksTablice, RadnaOrganizacijaID, PoslovnaJedinicaID,
                                  DokumentFakturiranjaID, BlagajnaID);
        // The note explains an empty list, so it appears only when nothing can be offered and
        // receipts not yet fiscalized exist.
        lblNapomena->setVisible(racuni_.isEmpty() &&
                                ImaNefiskaliziranihZaNagradu(conn_, prefiksTablice, RadnaOrganizacijaID,
                                                             PoslovnaJedinicaID, DokumentFakturiranjaID,
                                                             BlagajnaID));
    } catch (const std::exception&) {
        // The list is emptied on failure too, so the table below is cleared and no receipt of the
        // previous load can still be chosen.
        racuni_.clear();
        lblNapomena->hide();
        framework::ShowMessage(
            QStringLiteral("Nije moguće dohvatiti podatke. Provjerite uvjete izdanih POS računa. "));
    }
    grdRacuni->setRowCount(static_cast<int>(racuni_.size()));
    for (int i = 0; i < racuni_.size(); ++i) {
        const RacunZaNagradu& r = racuni_[i];
        const QStringList celije{r.izdan.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                                 QString::number(r.broj),
                                 iznosNagrade(r.iznos),
                                 iznosNagrade(r.placanje.gotovina),
                                 iznosNagrade(r.placanje.kartice),
                                 iznosNagrade(r.nagrada.gotovina),
                                 iznosNagrade(r.nagrada.kartice),
                                 iznosNagrade(r.nagrada.ostalo),
                                 r.fiskalizirano ? QStringLiteral("Da") : QString()};
        for (int c = 0; c < celije.size(); ++c) {
            auto* celija = new QTableWidgetItem(celije[c]);
            // Columns 1 to 7 hold the number and the amounts and are aligned right; the date in 0
            // and the fiscalization mark in 8 keep the default.
            if (c >= 1 && c <= 7)
                celija->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdRacuni->setItem(i, c, celija);
        }
    }
    grdRacuni->resizeColumnsToContents();
}

// Gives a pointer into racuni_, or null without a valid row. The pointer holds only until ucitaj
// replaces the list.
const RacunZaNagradu* TfrmPOSNagrada::racun() const {
    const int r = grdRacuni->currentRow();
    return r >= 0 && r < racuni_.size() ? &racuni_[r] : nullptr;
}

// Both the reset after loading and the reaction to another row. Hiding the fields and disabling
// the confirmation together ensure that amounts typed for one receipt cannot be saved to another.
void TfrmPOSNagrada::odabrano() {
    const RacunZaNagradu* r = racun();
    btnUnosNagrada->setEnabled(r != nullptr);
    btnPotvrdi->setEnabled(false);
    gbNagrada->hide();
    btnIspisNagrade->setEnabled(r && r->fiskalizirano);
}

void TfrmPOSNagrada::btnUnosNagradaClick() {
    const RacunZaNagradu* r = racun();
    if (!r)
        return;
    btnUnosNagrada->setEnabled(false);
    btnPotvrdi->setEnabled(true);
    gbNagrada->show();
    edtGotovina->setText(iznosNagrade(r->nagrada.gotovina));
    edtKartice->setText(iznosNagrade(r->nagrada.kartice));
    edtOstalo->setText(iznosNagrade(r->nagrada.ostalo));
    // The member of staff already stored with the tip has precedence; a receipt without one
    // proposes whoever issued it. If that ID is not in the list, the empty entry stays chosen.
    const QString dj = !r->djelatnikNagradeID.isEmpty() ? r->djelatnikNagradeID : r->fakturiraID;
    int indeks = 0;
    for (int i = 1; i < cmbDjelatnik->count(); ++i)
        if (kljucNagrade(cmbDjelatnik->itemData(i).toString()) == kljucNagrade(dj))
            indeks = i;
    cmbDjelatnik->setCurrentIndex(indeks);
    // The cursor starts at the payment the receipt was made with, the card first when both were
    // used. A card receipt with the card field disabled falls through to the cash test.
    if (r->placanje.kartice != rtl::Currency() && edtKartice->isEnabled())
        edtKartice->setFocus();
    else if (r->placanje.gotovina != rtl::Currency())
        edtGotovina->setFocus();
}

// The third component has no field in this dialog and is passed with its default value.
IznosiNagrade TfrmPOSNagrada::unos() const {
    return {procitaj(edtGotovina), procitaj(edtKartice), {}, procitaj(edtOstalo)};
}

// Translates the field name reported by ProvjeriNagradu into the edit to focus. An unknown or
// empty name gives null, and callers then leave the focus where it is.
QLineEdit* TfrmPOSNagrada::edit(const QString& fokus) const {
    if (fokus == QLatin1String("Gotovina"))
        return edtGotovina;
    if (fokus == QLatin1String("Kartice"))
        return edtKartice;
    if (fokus == QLatin1String("Ostalo"))
        return edtOstalo;
    return nullptr;
}

// The steps run from checks to effects: round, question, messages, confirmation of a large tip,
// save, fiscalize. A refusal before the save returns with the dialog open and nothing written.
void TfrmPOSNagrada::btnPotvrdiClick() {
    const RacunZaNagradu* r = racun();
    const IznosiNagrade nova = unos().zaokruzeno();
    const ProvjeraNagrade p = ProvjeriNagradu(r != nullptr, nova, r ? r->placanje : IznosiNagrade{},
                                              r ? r->nagrada : IznosiNagrade{}, r && r->fiskalizirano);
    // The rounded amounts are put back into the fields before any question, so the user decides on
    // exactly the values that would be saved.
    edtGotovina->setText(iznosNagrade(nova.gotovina));
    edtKartice->setText(iznosNagrade(nova.kartice));
    edtOstalo->setText(iznosNagrade(nova.ostalo));
    if (!p.pitanje.isEmpty() && framework::AskYesNo(p.pitanje) != QMessageBox::Yes)
        return;
    // Any message blocks the save, and the cursor goes to the field it concerns.
    if (!p.poruke.trimmed().isEmpty()) {
        framework::ShowMessage(p.poruke);
        if (QLineEdit* e = edit(p.fokus))
            e->setFocus();
        return;
    }
    if (p.traziPotvrduIznosa && framework::AskYesNo(QStringLiteral(
                                    "Iznos nagrade je veći od 5 eura. \r\nMolimo vas da potvrdite iznos "
                                    "nagrade.")) != QMessageBox::Yes) {
        if (QLineEdit* e = edit(p.fokusIznosa))
            e->setFocus();
        return;
    }
    // A copy, because Otvori at the end reloads racuni_ and would leave r dangling while the ID is
    // still in use. The confirm button is enabled only once a receipt has been found, so r points
    // to one here.
    const RacunZaNagradu racun = *r;
    // Lives until the method ends, so the pause covers the save, the fiscalization and, when that
    // fails, its reset and the reload.
    const PauzaProvjereNapojnica pauza;
    try {
        SpremiNagradu(conn_, prefiksTablice, racun, nova, cmbDjelatnik->currentData().toString());
    } catch (const std::exception& e) {
        // A failed save ends before the fiscalization, and the typed amounts stay in the fields
        // for another try.
        framework::ShowMessage(QStringLiteral("\r\n- Greška: ") + QString::fromUtf8(e.what()).trimmed());
        return;
    }
    // The receipt's own unit decides; the unit set on the dialog fills in when the receipt carries
    // none.
    const QString pj = racun.poslovnaJedinicaID.isEmpty() ? PoslovnaJedinicaID : racun.poslovnaJedinicaID;
    if (!FiskalizirajNagradu)
        throw std::logic_error("TfrmPOSNagrada: FiskalizirajNagradu is not set");
    if (FiskalizirajNagradu(pj, racun.id)) {
        done(framework::mrOk);
        return;
    }
    // Not confirmed: the tip stays saved and counts as not fiscalized.
    PonistiFiskalizacijuNagrade(conn_, prefiksTablice, racun.id);
    // Makes Otvori return the cursor to this receipt, now shown with its saved tip, so that the
    // user can try again.
    RacunID = racun.id;
    Otvori();
}

void TfrmPOSNagrada::btnIspisNagradeClick() {
    const RacunZaNagradu* r = racun();
    // Without a selected receipt or a print callback the click does nothing, unlike the
    // fiscalization callback, whose absence raises an error.
    if (!r || !IspisiRacun)
        return;
    IspisiRacun(r->id);
}

} // namespace sales::dokumenti
