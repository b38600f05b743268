/*
 * Prints issued receipts chosen by unit, till, document kind and a range of numbers or dates, and
 * lets the buyer of a single receipt be filled in beforehand. uvjeti() turns the controls into one
 * set of conditions, which the proposed range, the checks, the buyer box and the printing all work
 * from. OsvjeziPartnera opens the buyer box for a receipt that has no buyer yet; a non-empty
 * `racunPartnera_.id` marks that state for the other methods. potvrdi saves that buyer, selects
 * the receipts and writes the report. `puni_` holds back handlers until the constructor is done.
 */
#include "pos/prodaja/TfrmPOSIspisIzlaznihRacuna.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TKWLookupEdit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/IspisIzdanihRacuna.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/CommonPrint.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace pos::prodaja {

namespace {
// The key goes into the item data; indeksKljuca and uvjeti() read it back from there, so the
// visible text is free to change.
void napuni(QComboBox* cb, const QList<IzborIspisaIzlaznih>& stavke) {
    for (const IzborIspisaIzlaznih& s : stavke)
        cb->addItem(s.Oznaka + QStringLiteral(" ") + s.Naziv, s.ID);
}

// Compares keys without braces and regardless of case, so "{AB-1}" finds "ab-1". Without a match
// the result is -1, which setCurrentIndex takes as nothing chosen.
int indeksKljuca(QComboBox* cb, const QString& id) {
    const auto bez = [](QString s) { return s.remove('{').remove('}').toLower(); };
    for (int i = 0; i < cb->count(); ++i)
        if (bez(cb->itemData(i).toString()) == bez(id))
            return i;
    return -1;
}
} // namespace

// The order of the steps matters: the lists are filled and the starting choices made before the
// signals are connected, and the range is set before OsvjeziPartnera, which reads it.
TfrmPOSIspisIzlaznihRacuna::TfrmPOSIspisIzlaznihRacuna(QWidget* owner, ado::TADOConnection& conn,
                                                       const QString& modul, int zaRacun,
                                                       const QString& radnaOrganizacijaID,
                                                       const QString& defaultBlagajnaID, int indexPosPrintera)
    : framework::TfrmInheritForm(owner), conn_(conn), radnaOrganizacijaID_(radnaOrganizacijaID),
      indexPosPrintera_(indexPosPrintera) {
    setObjectName(QStringLiteral("frmPOSIspisIzlaznihRacuna"));
    SetCaption((modul.isEmpty() ? QString() : modul + QStringLiteral(" - ")) +
               QString::fromUtf8("Ispis izlaznih računa"));
    auto* g = new QGridLayout;
    cbPoslovnaJedinica = new QComboBox(this);
    cbPOSBlagajna = new QComboBox(this);
    cbDokument = new QComboBox(this);
    g->addWidget(new QLabel(QStringLiteral("Poslovna jedinica:"), this), 0, 0);
    g->addWidget(cbPoslovnaJedinica, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("POS blagajna:"), this), 1, 0);
    g->addWidget(cbPOSBlagajna, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dokument:"), this), 2, 0);
    g->addWidget(cbDokument, 2, 1, 1, 3);
    rbZaDatum = new QRadioButton(QStringLiteral("Za datum:"), this);
    rbZaBroj = new QRadioButton(QStringLiteral("Za broj:"), this);
    dtpOdDatuma = new QDateEdit(this);
    dtpDoDatuma = new QDateEdit(this);
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
        d->setDate(QDate::currentDate());
    }
    leOdBroja = new QLineEdit(this);
    leDoBroja = new QLineEdit(this);
    // The upper limit keeps the number within an int for the toInt calls in uvjeti(). An empty box
    // gives 0 there, which provjeri refuses in number mode.
    for (QLineEdit* l : {leOdBroja, leDoBroja})
        l->setValidator(new QIntValidator(0, 999999999, l));
    g->addWidget(rbZaDatum, 3, 0);
    g->addWidget(new QLabel(QStringLiteral("Od datuma:"), this), 3, 1);
    g->addWidget(dtpOdDatuma, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Do datuma:"), this), 4, 1);
    g->addWidget(dtpDoDatuma, 4, 2);
    g->addWidget(rbZaBroj, 5, 0);
    g->addWidget(new QLabel(QStringLiteral("Od broja:"), this), 5, 1);
    g->addWidget(leOdBroja, 5, 2);
    g->addWidget(new QLabel(QStringLiteral("Do broja:"), this), 6, 1);
    g->addWidget(leDoBroja, 6, 2);
    cbIspisiZakljucak = new QCheckBox(QString::fromUtf8("Ispiši zaključak blagajne"), this);
    g->addWidget(cbIspisiZakljucak, 7, 0, 1, 3);
    // The buyer and descriptions of the one receipt chosen.
    gbPartner = new QGroupBox(QStringLiteral("Unos poslovnog partnera i opisa:"), this);
    auto* fp = new QFormLayout(gbPartner);
    dbtBroj = new QLabel(gbPartner);
    dbtDatum = new QLabel(gbPartner);
    auto* brojDatum = new QHBoxLayout;
    brojDatum->addWidget(dbtBroj);
    brojDatum->addWidget(dbtDatum);
    brojDatum->addStretch();
    fp->addRow(QString::fromUtf8("Račun:"), brojDatum);
    qPoslovniPartneri = Own<ado::TADOQuery>();
    qPoslovniPartneri->SetConnection(&conn_);
    PostaviUpitPartneraZaIspis(*qPoslovniPartneri);
    qZaglavlje_ = Own<ado::TADOQuery>();
    qZaglavlje_->SetConnection(&conn_);
    PostaviUpitZaglavljaZaIspis(*qZaglavlje_);
    lePoslovniPartner = new framework::TKWLookupEdit(gbPartner);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    lePoslovniPartner->LookupDataSet = qPoslovniPartneri;
    lePoslovniPartner->LookupResultField = QStringLiteral("Naziv1");
    lbPoslovniPartner = new QPushButton(QStringLiteral("..."), gbPartner);
    btnDodajPartnera = new QPushButton(QStringLiteral("+"), gbPartner);
    btnDodajPartnera->setToolTip(QStringLiteral("Dodaj novog poslovnog partnera"));
    auto* partner = new QHBoxLayout;
    partner->addWidget(lePoslovniPartner, 1);
    partner->addWidget(lbPoslovniPartner);
    partner->addWidget(btnDodajPartnera);
    fp->addRow(QStringLiteral("Poslovni partner:"), partner);
    // Adds one labelled line of at most 50 characters to the buyer form and hands back its edit.
    const auto opis = [gbPartner = gbPartner, fp](const char* natpis) {
        auto* e = new QLineEdit(gbPartner);
        e->setMaxLength(50);
        fp->addRow(QString::fromUtf8(natpis), e);
        return e;
    };
    edtOpis1 = opis("Naziv 1:");
    edtOpis2 = opis("Naziv 2:");
    edtOpis3 = opis("Adresa:");
    // The rows follow reading order and not the numbers: the place is Opis6 and comes before
    // Opis4, the OIB. The number in the name is what ties an edit to its field in KupacR1R2, so it
    // must stay the same when rows are moved.
    edtOpis6 = opis("Mjesto:");
    edtOpis4 = opis("OIB:");
    edtOpis5 = opis("Opis:");
    btnPonistiOpise = new QPushButton(QString::fromUtf8("Poništi opise"), gbPartner);
    btnAzurirajOpise = new QPushButton(QString::fromUtf8("Ažuriraj opise"), gbPartner);
    auto* opisi = new QHBoxLayout;
    opisi->addStretch();
    opisi->addWidget(btnPonistiOpise);
    opisi->addWidget(btnAzurirajOpise);
    fp->addRow(opisi);
    // Stays closed until OsvjeziPartnera finds a single receipt without a buyer.
    gbPartner->setEnabled(false);

    auto* gumbi = new QHBoxLayout;
    gumbi->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    gumbi->addWidget(btnPotvrdi);
    gumbi->addWidget(btnOdustani);
    auto* v = new QVBoxLayout(this);
    v->addLayout(g);
    v->addWidget(gbPartner);
    v->addLayout(gumbi);

    napuni(cbPoslovnaJedinica, JediniceZaIspis(conn_, radnaOrganizacijaID_));
    napuni(cbPOSBlagajna, BlagajneZaIspis(conn_, radnaOrganizacijaID_));
    napuni(cbDokument, VrsteRacunaZaIspis(conn_));
    // With no till in the list, neither the till's starting settings nor a receipt's buyer is
    // looked up below, and postaviZadaniRaspon returns early because the till's key is empty.
    praznaLista = cbPOSBlagajna->count() == 0;
    // The workstation's till, else the first; its unit and default kind.
    int b = indeksKljuca(cbPOSBlagajna, defaultBlagajnaID);
    cbPOSBlagajna->setCurrentIndex(b >= 0 ? b : 0);
    if (!praznaLista) {
        const PocetakIspisaBlagajne p = PocetakIspisa(conn_, cbPOSBlagajna->currentData().toString());
        if (p.nadena) {
            // A key that is not in the list leaves the box with nothing chosen, and provjeri then
            // asks for it.
            cbPoslovnaJedinica->setCurrentIndex(indeksKljuca(cbPoslovnaJedinica, p.PoslovnaJedinicaID));
            cbDokument->setCurrentIndex(indeksKljuca(cbDokument, p.DefDokumentFakturiranjaID));
        }
    }
    rbZaBroj->setChecked(true);
    // The till's closing report goes with a date range only, and the dialog starts in number mode.
    cbIspisiZakljucak->setEnabled(false);
    // The two radio buttons share a parent and exclude each other, so this one signal covers both
    // directions. Date mode frees and ticks the closing report and shuts the buyer box; number
    // mode clears the tick and looks the receipt up again.
    connect(rbZaDatum, &QRadioButton::toggled, this, [this](bool da) {
        cbIspisiZakljucak->setEnabled(da);
        cbIspisiZakljucak->setChecked(da);
        if (da)
            zatvoriPartnera();
        else if (!puni_)
            framework::Guard([this] { OsvjeziPartnera(); });
    });
    for (QComboBox* c : {cbPoslovnaJedinica, cbPOSBlagajna, cbDokument})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (puni_)
                return;
            // The proposed number depends on the unit, till and kind, so the range is renewed
            // first and the buyer is then looked up with the new range.
            postaviZadaniRaspon();
            framework::Guard([this] { OsvjeziPartnera(); });
        });
    for (QLineEdit* l : {leOdBroja, leDoBroja}) {
        // textEdited fires on the user's typing and not on setText, so a range filled in by
        // postaviZadaniRaspon does not switch the mode.
        connect(l, &QLineEdit::textEdited, this, [this] { rbZaBroj->setChecked(true); });
        // The lookup waits until the box is left or Enter is pressed, which avoids a query and a
        // possible message at every digit.
        connect(l, &QLineEdit::editingFinished, this, [this] {
            if (!puni_)
                framework::Guard([this] { OsvjeziPartnera(); });
        });
    }
    framework::On(lbPoslovniPartner, &QPushButton::clicked, this,
                  [this] { lePoslovniPartner->GumbPopisa()->trigger(); });
    framework::On(lePoslovniPartner, &QLineEdit::editingFinished, this, [this] { PartnerIzabran(); });
    framework::On(btnDodajPartnera, &QPushButton::clicked, this, [this] { btnDodajPartneraClick(); });
    framework::On(btnPonistiOpise, &QPushButton::clicked, this, [this] { btnPonistiOpiseClick(); });
    framework::On(btnAzurirajOpise, &QPushButton::clicked, this, [this] { btnAzurirajOpiseClick(); });
    // Changing either date selects date mode, and the toggled handler above then shuts the buyer
    // box as well.
    for (QDateEdit* d : {dtpOdDatuma, dtpDoDatuma})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!puni_)
                rbZaDatum->setChecked(true);
        });
    connect(btnPotvrdi, &QPushButton::clicked, this, [this] { potvrdi(); });
    connect(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });
    // A given receipt fills both ends, so 57 becomes the range 57 to 57, and the buyer lookup
    // below works on that one receipt.
    if (zaRacun > 0) {
        leOdBroja->setText(QString::number(zaRacun));
        leDoBroja->setText(QString::number(zaRacun));
    } else {
        postaviZadaniRaspon();
    }
    if (!praznaLista)
        OsvjeziPartnera();
    // From here on the handlers react to what the user changes.
    puni_ = false;
}

// The partner's key comes from the header row in edit, where the lookup puts it, and stays empty
// while that query is closed. The texts are taken as they stand in the lines, so they may differ
// from the partner's own data.
dijalozi::KupacR1R2 TfrmPOSIspisIzlaznihRacuna::kupac() const {
    dijalozi::KupacR1R2 k;
    if (qZaglavlje_->Active())
        k.PoslovniPartnerID = qZaglavlje_->FieldByName("PoslovniPartnerID").AsString();
    k.Opis1 = edtOpis1->text();
    k.Opis2 = edtOpis2->text();
    k.Opis3 = edtOpis3->text();
    k.Opis4 = edtOpis4->text();
    k.Opis5 = edtOpis5->text();
    k.Opis6 = edtOpis6->text();
    return k;
}

void TfrmPOSIspisIzlaznihRacuna::zatvoriPartnera() {
    // An empty id means that no receipt is being edited: PartnerIzabran and the add and update
    // buttons return at once on it, and potvrdi skips the save.
    racunPartnera_ = {};
    // The edit is detached from the query before the row is cancelled and closed, so clearing its
    // text further down does not touch the row.
    lePoslovniPartner->SetDataSet(nullptr);
    // The header row only carries the lookup's key; the buyer is written apart.
    if (qZaglavlje_->Active())
        qZaglavlje_->Cancel();
    qZaglavlje_->Close();
    dbtBroj->clear();
    dbtDatum->clear();
    lePoslovniPartner->clear();
    for (QLineEdit* e : {edtOpis1, edtOpis2, edtOpis3, edtOpis6, edtOpis4, edtOpis5})
        e->clear();
    gbPartner->setEnabled(false);
}

// Starts by closing the buyer box, so each early return below leaves it closed. It goes on only
// when the conditions pass provjeri, which shows its own messages, and JedanRacunZaPartnera takes
// them for a single receipt.
void TfrmPOSIspisIzlaznihRacuna::OsvjeziPartnera() {
    zatvoriPartnera();
    const UvjetiIspisaIzlaznih u = uvjeti();
    if (!provjeri() || !JedanRacunZaPartnera(u, leOdBroja->text(), leDoBroja->text()))
        return;
    RacunZaPartnera r;
    try {
        // Only a count of exactly 1 goes on; 0 and anything above 1 each get their own message,
        // and `r` is then not used.
        const int broj = DohvatiRacunZaPartnera(conn_, u, r);
        if (broj == 0) {
            framework::ShowMessage(QString::fromUtf8("Ne postoji račun pod tim uvjetima."));
            return;
        }
        if (broj > 1) {
            framework::ShowMessage(QString::fromUtf8("Pod zadanim uvjetima imate više od jednog računa."));
            return;
        }
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo otvaranje tablice POSBlagajnaZaglavlja.\r\n") +
                               QString::fromUtf8(e.what()));
        return;
    }
    // The number, date and texts are shown for a receipt that already has a buyer too; only the
    // editing further down is kept from it.
    dbtBroj->setText(QString::number(r.broj));
    dbtDatum->setText(r.datum.toString(QStringLiteral("dd.MM.yyyy")));
    const dijalozi::KupacR1R2& k = r.kupac;
    edtOpis1->setText(k.Opis1);
    edtOpis2->setText(k.Opis2);
    edtOpis3->setText(k.Opis3);
    edtOpis4->setText(k.Opis4);
    edtOpis5->setText(k.Opis5);
    edtOpis6->setText(k.Opis6);
    if (!k.PoslovniPartnerID.isEmpty()) {
        // A receipt that has its buyer shows it; the box stays closed.
        lePoslovniPartner->setText(NazivPartneraZaIspis(conn_, k.PoslovniPartnerID));
        return;
    }
    // Set only after the failed cases and the receipt with a buyer have returned. From this point
    // the receipt counts as being edited, and potvrdi will save its buyer.
    racunPartnera_ = r;
    qPoslovniPartneri->Close();
    qPoslovniPartneri->Open();
    qZaglavlje_->Parameters.ParamByName("id").SetValue(r.id, ado::ftGuid);
    qZaglavlje_->Open();
    // The row has to be in edit state, because the lookup writes the chosen partner's key into its
    // PoslovniPartnerID field. The change is never posted here: zatvoriPartnera cancels it, and
    // SpremiKupcaIzdanogRacuna does the saving.
    qZaglavlje_->Edit();
    lePoslovniPartner->SetDataSet(qZaglavlje_);
    lePoslovniPartner->SetFieldName(QStringLiteral("PoslovniPartnerID"));
    lePoslovniPartner->clear();
    gbPartner->setEnabled(true);
    lePoslovniPartner->setFocus();
}

// Puts the chosen partner's data into the six lines, replacing whatever was typed there before.
// Runs when the lookup's editing finishes and after a new partner was added.
void TfrmPOSIspisIzlaznihRacuna::PartnerIzabran() {
    if (racunPartnera_.id.isEmpty())
        return;
    // An emptied name means no partner, so the key is set to null; otherwise an earlier choice
    // would still be in the row and be saved by kupac().
    if (lePoslovniPartner->text().trimmed().isEmpty())
        qZaglavlje_->FieldByName("PoslovniPartnerID").SetValue(QVariant());
    const dijalozi::KupacR1R2 k =
        KupacIzPartnera(conn_, qZaglavlje_->FieldByName("PoslovniPartnerID").AsString());
    edtOpis1->setText(k.Opis1);
    edtOpis2->setText(k.Opis2);
    edtOpis3->setText(k.Opis3);
    edtOpis4->setText(k.Opis4);
    edtOpis5->setText(k.Opis5);
    edtOpis6->setText(k.Opis6);
}

// Creates the entry form by its registered name, so this class needs no header of it. The form
// must be a QDialog, end with mrOk and leave the new partner's key in its `ppID` property; an
// empty key means there is nothing to take over.
void TfrmPOSIspisIzlaznihRacuna::btnDodajPartneraClick() {
    if (racunPartnera_.id.isEmpty())
        return;
    std::unique_ptr<QWidget> w;
    try {
        w.reset(framework::FormRegistry::instance().create(QStringLiteral("TfrmMaticniPoslovniPartneriDodaj"),
                                                           this, {}));
        if (!w || !qobject_cast<QDialog*>(w.get()))
            throw std::runtime_error("TfrmMaticniPoslovniPartneriDodaj nije ugrađen u program");
    } catch (const std::exception& e) {
        framework::ErrorBox("Greška pri otvaranju forme za unos novog poslovnog partnera!\r\n\r\n" +
                            QString::fromUtf8(e.what()));
        return;
    }
    auto* d = qobject_cast<QDialog*>(w.get());
    // The unique_ptr owns the form and `ppID` is read after it has closed. Deletion on close would
    // leave the read and the pointer's own delete with an object that is gone.
    d->setAttribute(Qt::WA_DeleteOnClose, false);
    if (framework::ShowModal(*d) != framework::mrOk)
        return;
    const QString id = w->property("ppID").toString();
    if (id.isEmpty())
        return;
    // The list is read again so that it holds the partner just added; without that the Lookup of
    // the name by ID below could not find it.
    qPoslovniPartneri->Close();
    qPoslovniPartneri->Open();
    qZaglavlje_->FieldByName("PoslovniPartnerID").SetValue(id);
    lePoslovniPartner->setText(
        qPoslovniPartneri->Lookup(QStringLiteral("ID"), id, QStringLiteral("Naziv1")).toString());
    // Setting the field and the text from code does not raise editingFinished, so the six lines
    // are filled by a direct call.
    PartnerIzabran();
}

// Empties the texts only. The chosen partner and its key stay, so an update that follows saves
// that partner with empty lines.
void TfrmPOSIspisIzlaznihRacuna::btnPonistiOpiseClick() {
    for (QLineEdit* e : {edtOpis1, edtOpis2, edtOpis3, edtOpis6, edtOpis4, edtOpis5})
        e->clear();
}

// After a failed save the box stays open with the input kept, ready for another try; a successful
// one closes it.
void TfrmPOSIspisIzlaznihRacuna::btnAzurirajOpiseClick() {
    if (racunPartnera_.id.isEmpty())
        return;
    try {
        SpremiKupcaIzdanogRacuna(conn_, racunPartnera_.id, kupac());
    } catch (const std::exception& e) {
        framework::ErrorBox("Izmjena nije moguća!\r\n\r\n" + QString::fromUtf8(e.what()));
        return;
    }
    zatvoriPartnera();
}

// Both ranges are filled in whichever mode is on, and `zaBroj` tells which one counts. A box with
// nothing chosen gives an empty key.
UvjetiIspisaIzlaznih TfrmPOSIspisIzlaznihRacuna::uvjeti() const {
    UvjetiIspisaIzlaznih u;
    u.radnaOrganizacijaID = radnaOrganizacijaID_;
    u.poslovnaJedinicaID = cbPoslovnaJedinica->currentData().toString();
    u.blagajnaID = cbPOSBlagajna->currentData().toString();
    u.dokumentID = cbDokument->currentData().toString();
    u.zaBroj = rbZaBroj->isChecked();
    u.odBroja = leOdBroja->text().toInt();
    u.doBroja = leDoBroja->text().toInt();
    u.odDatuma = dtpOdDatuma->date();
    u.doDatuma = dtpDoDatuma->date();
    return u;
}

// Proposes the last receipt number of the chosen unit, till and kind, in the year of the end date,
// for both ends: a last number of 128 gives 128 to 128. If one of the three keys is empty, or the
// query fails, the present range stays as it is.
void TfrmPOSIspisIzlaznihRacuna::postaviZadaniRaspon() {
    const UvjetiIspisaIzlaznih u = uvjeti();
    if (u.poslovnaJedinicaID.isEmpty() || u.blagajnaID.isEmpty() || u.dokumentID.isEmpty())
        return;
    try {
        const QString broj = QString::number(ZadnjiBrojRacuna(conn_, u, u.doDatuma.year()));
        leOdBroja->setText(broj);
        leDoBroja->setText(broj);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspio dohvat zadnjeg broja u POSBlagajnaZaglavlja.\r\n") +
                               QString::fromUtf8(e.what()));
    }
}

// Every check runs even after one has failed, so several messages can follow one another, and the
// focus ends on the control of the last failure.
bool TfrmPOSIspisIzlaznihRacuna::provjeri() {
    const UvjetiIspisaIzlaznih u = uvjeti();
    const auto greska = [](const char* poruka, QWidget* w) {
        framework::ShowMessage(QString::fromUtf8(poruka));
        w->setFocus();
        return false;
    };
    bool ok = true;
    if (u.poslovnaJedinicaID.isEmpty())
        ok = greska("Niste izabrali poslovnu jedinicu.", cbPoslovnaJedinica);
    if (u.blagajnaID.isEmpty())
        ok = greska("Niste izabrali POS blagajnu.", cbPOSBlagajna);
    if (u.dokumentID.isEmpty())
        ok = greska("Niste izabrali dokument.", cbDokument);
    // The focus goes to the end at fault: 5 with an empty second box leads to leDoBroja, and two
    // empty boxes lead to leOdBroja.
    if (u.zaBroj && (u.odBroja <= 0 || u.doBroja <= 0))
        ok = greska("Neispravno upisan broj.", u.odBroja > 0 ? leDoBroja : leOdBroja);
    // Equal dates are accepted and mean a single day.
    if (!u.zaBroj && (!u.odDatuma.isValid() || !u.doDatuma.isValid() || u.odDatuma > u.doDatuma))
        ok = greska("Neispravno upisan datum.", dtpOdDatuma);
    return ok;
}

// Runs in a fixed order: check, save the buyer, select the receipts, write the report, report the
// copies. The confirm button is off while the receipts are selected and written, and each return
// after that point, as well as the rethrow, turns it on again first.
void TfrmPOSIspisIzlaznihRacuna::potvrdi() {
    if (!provjeri())
        return;
    const UvjetiIspisaIzlaznih u = uvjeti();
    // The buyer being edited is saved first; the buyer can no longer be chosen.
    if (!racunPartnera_.id.isEmpty()) {
        try {
            SpremiKupcaIzdanogRacuna(conn_, racunPartnera_.id, kupac());
        } catch (const std::exception& e) {
            // Unlike in btnAzurirajOpiseClick, a failed save is only reported here and the
            // printing goes on.
            framework::ErrorBox("Izmjena poslovnog partnera nije moguća!\r\n\r\n" +
                                QString::fromUtf8(e.what()));
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lePoslovniPartner, lbPoslovniPartner, btnDodajPartnera})
        w->setEnabled(false);
    btnPotvrdi->setEnabled(false);
    std::vector<RacunZaIspis> racuni;
    QString naziv;
    // A negative printer index forces HTML. The document kind's setting is joined with "or" below,
    // so it can turn HTML on but not off: index -1 with the setting false still gives HTML.
    bool bezIznosa = false, kaoHTML = indexPosPrintera_ < 0;
    try {
        racuni = OdaberiRacuneZaIspis(conn_, u);
        const PostavkeIspisaVrste v = UcitajPostavkeIspisaVrste(conn_, u.dokumentID, u.blagajnaID);
        naziv = v.naziv;
        bezIznosa = v.bezIznosa;
        kaoHTML = kaoHTML || v.kaoHTML;
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspjelo otvaranje tablice POSBlagajnaZaglavlja.\r\n") +
                               QString::fromUtf8(e.what()));
        btnPotvrdi->setEnabled(true);
        return;
    }
    if (racuni.empty()) {
        framework::ShowMessage(QString::fromUtf8("Ne postoje računi pod tim uvjetima."));
        cbPoslovnaJedinica->setFocus();
        btnPotvrdi->setEnabled(true);
        return;
    }
    // From here the report is open and has to be ended on either path: by RepEnd after the
    // receipts are written, or by RepClose when writing them throws.
    framework::izvjestaj::RepBegin(kaoHTML ? 0 : static_cast<int>(racuni.size()), !kaoHTML);
    if (kaoHTML) {
        framework::izvjestaj::RepPocetakHTML(QStringLiteral("Prodaja"));
        framework::izvjestaj::RepWrite(
            QStringLiteral("<style>th { padding: 0.5mm; background: #E4E4E4; } td { padding: 0.5mm; } "
                           "td.sum { padding: 0.5mm; }</style>"));
    }
    try {
        // The last argument asks for the closing report, which is given only in date mode,
        // whatever the check box says.
        IspisiOdabraneRacune(conn_, u, racuni, kaoHTML, naziv, bezIznosa,
                             !u.zaBroj && cbIspisiZakljucak->isChecked());
    } catch (...) {
        // The report is closed and the button freed before the exception goes on to the caller, so
        // the dialog can be used for another try.
        framework::izvjestaj::RepClose(this, !kaoHTML);
        btnPotvrdi->setEnabled(true);
        throw;
    }
    if (kaoHTML) {
        framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
        framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
        // RepEnd can give back no viewer, hence the test before the flag is set.
        if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(this, false))
            v->FIspisNaDefPrinter = true;
    } else {
        framework::izvjestaj::RepEnd(this, true);
        // Only one receipt asked for by number is sent straight to the printer: 57 to 57 is, while
        // 57 to 60 or a date range is left to RepEnd. It must follow RepEnd, since the file that
        // is sent is the finished report.
        if (u.zaBroj && u.odBroja == u.doBroja)
            shell::IspisiDatotekuNaPrinter(framework::izvjestaj::reportEnvironment().reportFile(true),
                                           indexPosPrintera_);
    }
    btnPotvrdi->setEnabled(true);
    // Reached only when the report was written without an exception, so a failed run does not get
    // this far.
    PrijaviIspisKopije(conn_, radnaOrganizacijaID_);
}

} // namespace pos::prodaja
