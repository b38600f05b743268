/*
 * Runs the payment dialog of one cash invoice on top of the owner form's own header query, so the
 * owner's row serves as the working copy and the dialog holds little state itself. Amounts travel
 * one way round: Placanje reads the row into a PlacanjeRacuna, the rules in
 * PlacanjeGotovinskogRacuna change it, upisi writes it back, and the fields' OnChange handlers
 * repaint the totals. The row is never posted here; zakljucenje takes a snapshot,
 * PravilaGotovinskogRacuna::Zakljuci writes it, and the edit is then cancelled and the row read
 * again. Confirming needs the order ProvjeriUpisano, Obradi and, for printing, Ispisi. Whatever
 * way the dialog closes, done ends an edit still open.
 */
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeNacinPlacanja.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBEdit.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/PozicijeIPopusti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/PravilaGotovinskogRacuna.h"
#include "sales/dokumenti/TekstRacuna.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace sales::dokumenti {

using framework::On;
using framework::ShowMessage;

namespace {

// The header fields whose change alters the shown totals or the card choice. The constructor hooks
// OnChange on exactly this list and the destructor unhooks the same list, so a field added here is
// covered on both sides.
const char* const kPoljaPlacanja[] = {"Gotovina", "Kartice", "Kredit",   "Ostalo",
                                      "Cekovi",   "Uplata",  "KarticaID"};

rtl::Currency novac(ado::TDataSet& d, const char* polje) {
    return d.FieldByName(QLatin1String(polje)).AsCurrency();
}

} // namespace

// Builds both pages first, then enables the inputs that suit the document kind, puts the header
// row in edit, proposes a starting split if needed, and hooks the change handlers last. The
// controls are bound to the owner's qZaglavlja and lookup datasets, so the owner must have a
// current header row before the dialog is created.
TfrmFakturiranjeKnjizenjeNacinPlacanja::TfrmFakturiranjeKnjizenjeNacinPlacanja(
    TfrmFakturiranjeGotovinskiRacuni* owner)
    : QDialog(owner), forma_(owner) {
    setObjectName(QStringLiteral("frmFakturiranjeKnjizenjeNacinPlacanja"));
    setWindowTitle(QStringLiteral("Prodaja - Način plaćanja"));
    ado::TDataSource* ds = forma_->dsZaglavlja;
    ado::TADOQuery* z = forma_->qZaglavlja;
    auto* glavni = new QVBoxLayout(this);
    pcNacinPlacanja = new QTabWidget(this);
    glavni->addWidget(pcNacinPlacanja);
    auto* osnovno = new QWidget(pcNacinPlacanja);
    auto* dodatno = new QWidget(pcNacinPlacanja);
    pcNacinPlacanja->addTab(osnovno, QStringLiteral("&Osnovno"));
    pcNacinPlacanja->addTab(dodatno, QStringLiteral("&Dodatno"));
    auto* l = new QFormLayout(osnovno);
    auto istaknuto = [&](const QString& natpis) {
        auto* lab = new QLabel(osnovno);
        lab->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
        l->addRow(natpis, lab);
        return lab;
    };
    // Creates an edit bound to the header row but adds it to no layout; the caller places it. The
    // object name is "dbe" plus the field name, for example "dbeCekovi" for the edit kept in
    // dbeTransakcijski.
    auto edit = [&](QWidget* stranica, QFormLayout* fl, const char* polje) {
        auto* e = new framework::TDBEdit(stranica);
        e->setObjectName(QStringLiteral("dbe") + QLatin1String(polje));
        e->SetDataSource(ds);
        e->SetDataField(QLatin1String(polje));
        (void)fl;
        return e;
    };
    lblIznos = istaknuto(QStringLiteral("Iznos rn:"));
    btnUnosPopusta = new QPushButton(QStringLiteral("Unos popusta na račun"), osnovno);
    l->addRow(btnUnosPopusta);
    On(btnUnosPopusta, &QPushButton::clicked, this, [this] { UnesiPopustNaRacun(); });
    // An amount edit with its "<" (fill) and "x" (zero) buttons.
    auto iznos = [&](const char* polje, const QString& natpis, VrstaPlacanja v, QWidget* dodatak = nullptr) {
        auto* red = new QWidget(osnovno);
        auto* h = new QHBoxLayout(red);
        h->setContentsMargins(0, 0, 0, 0);
        framework::TDBEdit* e = edit(red, l, polje);
        auto* popuni = new QPushButton(QStringLiteral("<"), red);
        auto* ponisti = new QPushButton(QStringLiteral("x"), red);
        // These names are looked up further down, where the buttons are enabled by the ending
        // "Cekovi" or by the prefixes "btnPopuni" and "btnPonisti". Renaming them here without
        // changing that loop would leave the buttons in the wrong state.
        popuni->setObjectName(QStringLiteral("btnPopuni") + QLatin1String(polje));
        ponisti->setObjectName(QStringLiteral("btnPonisti") + QLatin1String(polje));
        for (QPushButton* b : {popuni, ponisti}) {
            b->setFixedWidth(28);
            // Without a focus policy a click on the button leaves the keyboard focus in the field
            // where the user was typing.
            b->setFocusPolicy(Qt::NoFocus);
        }
        h->addWidget(e);
        h->addWidget(popuni);
        h->addWidget(ponisti);
        if (dodatak)
            h->addWidget(dodatak);
        l->addRow(natpis, red);
        // The kind v is captured by value because the lambda outlives this call; a reference would
        // dangle by the time the button is clicked.
        On(popuni, &QPushButton::clicked, this, [this, v] { Popuni(v); });
        On(ponisti, &QPushButton::clicked, this, [this, v] { Ponisti(v); });
        return e;
    };
    dbeGotovina = iznos("Gotovina", QStringLiteral("Gotovina:"), VrstaPlacanja::Gotovina);
    // Created before the "Kartice" row because it is passed to that row as its extra widget. It
    // starts disabled, and Popuni enables it when the card amount is not zero.
    leKartica = new framework::TKWLookupEdit(osnovno);
    leKartica->setObjectName(QStringLiteral("leKartica"));
    leKartica->LookupDataSet = forma_->qKartice;
    leKartica->LookupResultField = QStringLiteral("Naziv");
    leKartica->SetDataSet(z);
    leKartica->SetFieldName(QStringLiteral("KarticaID"));
    leKartica->setEnabled(false);
    dbeKartice = iznos("Kartice", QStringLiteral("Kartice:"), VrstaPlacanja::Kartice, leKartica);
    dbeKredit = iznos("Kredit", QStringLiteral("Kredit:"), VrstaPlacanja::Kredit);
    dbeOstalo = iznos("Ostalo", QStringLiteral("Ostalo:"), VrstaPlacanja::Ostalo);
    dbeTransakcijski = iznos("Cekovi", QStringLiteral("Transakcijski:"), VrstaPlacanja::Cekovi);
    lblUkupno = istaknuto(QStringLiteral("Ukupno:"));
    dbeUplata = edit(osnovno, l, "Uplata");
    auto* uplata = new QWidget(osnovno);
    auto* uh = new QHBoxLayout(uplata);
    uh->setContentsMargins(0, 0, 0, 0);
    auto* popuniUplatu = new QPushButton(QStringLiteral("<"), uplata);
    popuniUplatu->setFixedWidth(28);
    popuniUplatu->setFocusPolicy(Qt::NoFocus);
    uh->addWidget(dbeUplata);
    uh->addWidget(popuniUplatu);
    l->addRow(QStringLiteral("Uplata:"), uplata);
    // Fills the amount handed over with the sum of the payment kinds. This button has no object
    // name, so the enabling loop below passes it by and it works for both kinds of document.
    On(popuniUplatu, &QPushButton::clicked, this, [this] {
        PlacanjeRacuna p = Placanje();
        p.Uplata = p.Ukupno();
        upisi(p);
        dbeUplata->setFocus();
    });
    On(dbeUplata, &framework::TDBEdit::editingFinished, this, [this] {
        // The typed text has to reach the field first, as Placanje reads the header row and not
        // the edit.
        dbeUplata->UpdateRecord();
        const PlacanjeRacuna p = Placanje();
        // Absolute values make the test work for negative receipts too. With cash 80 and 50 handed
        // over, 50 < 80 gives the message; with cash -100 and -100 handed over, 100 < 100 is false
        // and the entry passes. The message does not alter the entered amount, it only brings the
        // user back to the field.
        if (std::fabs(p.Uplata.toDouble()) < std::fabs(p.Gotovina.toDouble())) {
            ShowMessage(QStringLiteral("Ukupan iznos uplate ne može biti manji od iznosa gotovine"));
            dbeUplata->setFocus();
        }
    });
    lblZaVratiti = istaknuto(QStringLiteral("Za vratiti:"));
    lePoslovniPartner = new framework::TKWLookupEdit(osnovno);
    lePoslovniPartner->setObjectName(QStringLiteral("lePoslovniPartner"));
    lePoslovniPartner->LookupDataSet = forma_->qPoslovniPartneri;
    lePoslovniPartner->LookupResultField = QStringLiteral("Naziv1");
    lePoslovniPartner->SetDataSet(z);
    lePoslovniPartner->SetFieldName(QStringLiteral("PoslovniPartnerID"));
    btnNoviPoslovniPartner = new QPushButton(QStringLiteral("+"), osnovno);
    btnNoviPoslovniPartner->setObjectName(QStringLiteral("btnNoviPoslovniPartner"));
    btnNoviPoslovniPartner->setToolTip(QStringLiteral("Dodaj novog poslovnog partnera"));
    btnNoviPoslovniPartner->setFocusPolicy(Qt::NoFocus);
    btnNoviPoslovniPartner->setAutoDefault(false);
    btnNoviPoslovniPartner->setFixedWidth(28);
    auto* partner = new QWidget(osnovno);
    auto* ph = new QHBoxLayout(partner);
    ph->setContentsMargins(0, 0, 0, 0);
    ph->addWidget(lePoslovniPartner);
    ph->addWidget(btnNoviPoslovniPartner);
    l->addRow(QStringLiteral("Poslovni partner:"), partner);
    On(btnNoviPoslovniPartner, &QPushButton::clicked, this, [this] { btnNoviPoslovniPartnerClick(); });
    // The buyer's address line, tax number, phone and contact person, from the partner list.
    for (QLabel** lab : {&PoslovniPartnerPodaci, &PoslovniPartnerOIB, &PoslovniPartnerPodatak2}) {
        *lab = new QLabel(osnovno);
        l->addRow(QString(), *lab);
    }
    PoslovniPartnerPodaci->setObjectName(QStringLiteral("PoslovniPartnerPodaci"));
    PoslovniPartnerOIB->setObjectName(QStringLiteral("PoslovniPartnerOIB"));
    PoslovniPartnerPodatak2->setObjectName(QStringLiteral("PoslovniPartnerPodatak2"));
    lePoslovniPartnerKontakt = new framework::TKWLookupEdit(osnovno);
    lePoslovniPartnerKontakt->setObjectName(QStringLiteral("lePoslovniPartnerKontakt"));
    // This is the very dataset behind the owner's own contact lookup, not a copy, so reopening it
    // in PodesiLePoslovniPartnerKontakt also affects the owner's control.
    lePoslovniPartnerKontakt->LookupDataSet = forma_->leKontakt->LookupDataSet;
    lePoslovniPartnerKontakt->LookupResultField = QStringLiteral("OrganizacijskaJedinica");
    lePoslovniPartnerKontakt->SetDataSet(z);
    lePoslovniPartnerKontakt->SetFieldName(QStringLiteral("PoslovniPartnerKontaktID"));
    l->addRow(QStringLiteral("PJ/Naziv:"), lePoslovniPartnerKontakt);
    On(lePoslovniPartner, &framework::TKWLookupEdit::editingFinished, this,
       [this] { PodesiLePoslovniPartnerKontakt(); });
    auto* fakturira = new QLabel(z->FieldByName("Fakturira").AsString(), osnovno);
    l->addRow(QStringLiteral("Fakturira:"), fakturira);
    cbParagon = new QCheckBox(osnovno);
    l->addRow(QStringLiteral("Dostava paragon računa:"), cbParagon);
    dbeOznakaParagona = edit(osnovno, l, "FisOznakaParagonRacuna");
    l->addRow(QStringLiteral("Oznaka paragon računa:"), dbeOznakaParagona);
    // Hides or shows the mark together with its caption. The caption is found through the form
    // layout, so this works only after the row has been added with addRow.
    auto prikaziParagon = [this, l](bool d) {
        dbeOznakaParagona->setVisible(d);
        if (QWidget* oznaka = l->labelForField(dbeOznakaParagona))
            oznaka->setVisible(d);
    };
    On(cbParagon, &QCheckBox::toggled, this,
       [this, prikaziParagon] { prikaziParagon(cbParagon->isChecked()); });

    auto* ld = new QFormLayout(dodatno);
    ld->addRow(QStringLiteral("Opis:"), edit(dodatno, ld, "Opis"));
    ld->addRow(QStringLiteral("Napomena:"), edit(dodatno, ld, "Napomena"));
    auto datum = [&](const char* polje, const QString& natpis) {
        auto* d = new framework::TKWDateEdit(dodatno);
        d->SetDataSet(z);
        d->SetFieldName(QLatin1String(polje));
        ld->addRow(natpis, d);
        return d;
    };
    datum("Datum", QStringLiteral("Datum isporuke:"))->setReadOnly(true);
    datum("Valuta", QStringLiteral("Datum dospijeća:"));
    cbPlaceno = new QCheckBox(QStringLiteral("Plaćeno"), dodatno);
    ld->addRow(cbPlaceno);
    // Ticking the box sets both dates aside and empties them; unticking puts them back. A due date
    // of 15 March is kept in valuta_, cleared in the row, and returns as 15 March when the tick is
    // removed. The same two members are what Ponisti restores for the transaction account.
    On(cbPlaceno, &QCheckBox::toggled, this, [this] {
        const bool placeno = cbPlaceno->isChecked();
        ado::TADOQuery* q = forma_->qZaglavlja;
        // Fields can be written only while the row is in edit or insert, so outside those states
        // the toggle leaves the dates alone.
        if (!ado::InEditModes(q->State()))
            return;
        if (placeno) {
            datumDopreme_ = q->FieldByName("DatumDopreme").Value();
            valuta_ = q->FieldByName("Valuta").Value();
            q->FieldByName("DatumDopreme").Clear();
            q->FieldByName("Valuta").Clear();
        } else {
            q->FieldByName("DatumDopreme").SetValue(datumDopreme_);
            q->FieldByName("Valuta").SetValue(valuta_);
        }
    });

    auto* gumbi = new QHBoxLayout;
    btnIspisi = new QPushButton(QStringLiteral("&Ispiši"), this);
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    for (QPushButton* b : {btnIspisi, btnPotvrdi, btnOdustani})
        gumbi->addWidget(b);
    glavni->addLayout(gumbi);
    // Enter in the dialog therefore confirms and prints, and does not merely confirm.
    btnIspisi->setDefault(true);
    On(btnIspisi, &QPushButton::clicked, this, [this] { btnIspisiClick(); });
    On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    On(btnOdustani, &QPushButton::clicked, this, [this] { reject(); });

    // Only the transaction account for its kinds; every other kind without it.
    const bool transakcijski = forma_->Transakcijski();
    for (framework::TDBEdit* e : {dbeGotovina, dbeKartice, dbeKredit, dbeOstalo})
        e->setEnabled(!transakcijski);
    dbeTransakcijski->setEnabled(transakcijski);
    for (QPushButton* b : findChildren<QPushButton*>()) {
        const QString ime = b->objectName();
        // Tested before the prefixes, because "btnPopuniCekovi" also starts with "btnPopuni" and
        // would otherwise be treated like the cash and card buttons.
        if (ime.endsWith(QLatin1String("Cekovi")))
            b->setEnabled(transakcijski);
        else if (ime.startsWith(QLatin1String("btnPopuni")) || ime.startsWith(QLatin1String("btnPonisti")))
            b->setEnabled(!transakcijski);
        if (ime == QLatin1String("btnPonistiCekovi"))
            b->hide();
    }
    cbParagon->setChecked(!z->FieldByName("FisOznakaParagonRacuna").AsString().trimmed().isEmpty());
    // Called explicitly because setChecked(false) on a box that is already unchecked emits no
    // toggled signal, and the mark's row would then stay visible.
    prikaziParagon(cbParagon->isChecked());

    // The header row stays in edit while the dialog is open (the form's edit handlers skipped).
    urediZaglavlje();
    PlacanjeRacuna p = Placanje();
    // Unpaid means that all five kinds are NULL. A stored 0 counts as an entry: with Gotovina 0.00
    // and the other four NULL the result is false, and the saved split is kept.
    bool neplacen = true;
    for (const char* f : {"Gotovina", "Cekovi", "Kartice", "Kredit", "Ostalo"})
        neplacen = neplacen && z->FieldByName(QLatin1String(f)).IsNull();
    // A transaction account document gets its starting split at each opening, the others only
    // while nothing has been entered yet. This keeps a split saved earlier from being overwritten
    // by the proposal.
    if (transakcijski || neplacen) {
        PlacanjeGotovinskogRacuna::Pocetno(p, transakcijski, neplacen);
        upisi(p);
        z->FieldByName("DatumDopreme").SetValue(transakcijski ? z->FieldByName("Datum").Value() : QVariant());
    }
    // Taken after the starting values are written, so a later restore brings back the dates as the
    // dialog first showed them.
    datumDopreme_ = z->FieldByName("DatumDopreme").Value();
    valuta_ = z->FieldByName("Valuta").Value();
    // Hooked only after the starting split is written, so those writes do not repaint the labels
    // one by one; the direct call to osvjeziIznose below paints them once.
    for (const char* f : kPoljaPlacanja)
        z->FieldByName(QLatin1String(f)).OnChange = [this](ado::TField&) { osvjeziIznose(); };
    osvjeziIznose();
    PodesiLePoslovniPartnerKontakt();
    (transakcijski ? dbeTransakcijski : dbeUplata)->setFocus();
}

// Brings everything that depends on the buyer in line with PoslovniPartnerID in the header row. It
// runs on opening, after the buyer lookup is left and after a quick add, and may be repeated
// freely. With no buyer the three data lines become empty and no contact is accepted.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::PodesiLePoslovniPartnerKontakt() {
    ado::TADOQuery* z = forma_->qZaglavlja;
    const QString partner = z->FieldByName("PoslovniPartnerID").AsString();
    ado::TDataSet* partneri = forma_->qPoslovniPartneri;
    if (!partneri->Active())
        partneri->Open();
    const auto podatak = [&](const char* polje) {
        return partner.isEmpty()
                   ? QString()
                   : partneri->Lookup(QStringLiteral("ID"), partner, QLatin1String(polje)).toString();
    };
    PoslovniPartnerPodaci->setText(podatak("Podaci"));
    PoslovniPartnerOIB->setText(podatak("PorezniBroj"));
    PoslovniPartnerPodatak2->setText(podatak("PoslovniPartnerPodatak2"));
    // Describes the buyer as the loaded partner list has it. ProvjeriUpisano does not use this
    // member but asks PravilaGotovinskogRacuna again through the connection.
    PPKupacGradanin =
        !partner.isEmpty() &&
        partneri->Lookup(QStringLiteral("ID"), partner, QStringLiteral("KupacGradanin")).toBool();
    // The contacts of this buyer; a contact of another partner (or none) leaves the field empty.
    ado::TDataSet* kontakti = lePoslovniPartnerKontakt->LookupDataSet;
    // Reopening runs the contact query anew, so that the Locate below searches the current list
    // and not the rows loaded earlier.
    kontakti->Close();
    kontakti->Open();
    const QString kontakt = z->FieldByName("PoslovniPartnerKontaktID").AsString();
    const bool vrijedi =
        !partner.isEmpty() && !kontakt.isEmpty() && kontakti->Locate(QStringLiteral("ID"), kontakt);
    if (!vrijedi) {
        // The field is emptied only when the row can be written; the text in the lookup is cleared
        // in either case, so a contact that does not belong to this buyer is not displayed.
        if (!kontakt.isEmpty() && ado::InEditModes(z->State()))
            z->FieldByName("PoslovniPartnerKontaktID").Clear();
        lePoslovniPartnerKontakt->clear();
    } else {
        lePoslovniPartnerKontakt->PrikaziPolje();
    }
}

// The total comes from the header row at the moment of the call, so after a discount it must
// already hold the new amount. For a total of 125.50 with 125.50 on cards, the result is cash
// 125.50, handed over 125.50 and cards 0.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::PopuniNacinePlacanja() {
    framework::Guard([this] {
        urediZaglavlje();
        PlacanjeRacuna p = Placanje();
        p.Gotovina = p.Uplata = p.Iznos;
        p.Cekovi = p.Kartice = p.Kredit = p.Ostalo = rtl::Currency();
        upisi(p);
    });
}

// The handlers capture this dialog, while the fields belong to the owner's query. Left in place,
// they would be called on a destroyed object at the next change of a payment field.
TfrmFakturiranjeKnjizenjeNacinPlacanja::~TfrmFakturiranjeKnjizenjeNacinPlacanja() {
    if (forma_->qZaglavlja->Active())
        for (const char* f : kPoljaPlacanja)
            if (ado::TField* p = forma_->qZaglavlja->FindField(QLatin1String(f)))
                p->OnChange = nullptr;
}

// Makes the row writable and does nothing if it already is, so each method that writes can call it
// first without checking.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::urediZaglavlje() {
    ado::TADOQuery* z = forma_->qZaglavlja;
    if (ado::InEditModes(z->State()))
        return;
    // The flags must hold for this one Edit only. They are reset on success and also before an
    // exception is passed on; otherwise the owner's next ordinary edit would skip its handlers
    // too.
    forma_->PreskociBeforeEdit = forma_->PreskociAfterEdit = true;
    try {
        z->Edit();
    } catch (...) {
        forma_->PreskociBeforeEdit = forma_->PreskociAfterEdit = false;
        throw;
    }
    forma_->PreskociBeforeEdit = forma_->PreskociAfterEdit = false;
}

// Throws away the unposted entries of the header row, with the owner's after-cancel handling
// skipped. Calling it with no edit open has no effect, which lets both Obradi and done use it.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::odustaniOdUredjivanja() {
    ado::TADOQuery* z = forma_->qZaglavlja;
    if (!ado::InEditModes(z->State()))
        return;
    forma_->PreskociAfterCancel = true;
    framework::Guard([z] { z->Cancel(); });
    forma_->PreskociAfterCancel = false;
}

// Iznos is the document total and is only read; upisi does not write it back. The other six
// amounts make the full round trip.
PlacanjeRacuna TfrmFakturiranjeKnjizenjeNacinPlacanja::Placanje() const {
    ado::TDataSet& z = *forma_->qZaglavlja;
    PlacanjeRacuna p;
    p.Iznos = novac(z, "IznosUkupnoPotrazuje");
    p.Gotovina = novac(z, "Gotovina");
    p.Cekovi = novac(z, "Cekovi");
    p.Kartice = novac(z, "Kartice");
    p.Kredit = novac(z, "Kredit");
    p.Ostalo = novac(z, "Ostalo");
    p.Uplata = novac(z, "Uplata");
    return p;
}

// Needs the row in edit, so callers run urediZaglavlje first. Once the handlers are hooked, a
// changed field can repaint the totals while the split is still half written; the sums are right
// again after the last field. KarticaID is not part of the split and must be handled separately.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::upisi(const PlacanjeRacuna& p) {
    ado::TDataSet& z = *forma_->qZaglavlja;
    auto upis = [&z](const char* polje, rtl::Currency x) {
        z.FieldByName(QLatin1String(polje)).SetAsCurrency(x);
    };
    upis("Gotovina", p.Gotovina);
    upis("Cekovi", p.Cekovi);
    upis("Kartice", p.Kartice);
    upis("Kredit", p.Kredit);
    upis("Ostalo", p.Ostalo);
    upis("Uplata", p.Uplata);
}

void TfrmFakturiranjeKnjizenjeNacinPlacanja::osvjeziIznose() {
    const PlacanjeRacuna p = Placanje();
    lblIznos->setText(shell::FormatirajIznos(static_cast<long double>(p.Iznos.toDouble()), 2));
    lblUkupno->setText(shell::FormatirajIznos(static_cast<long double>(p.Ukupno().toDouble()), 2));
    lblZaVratiti->setText(shell::FormatirajIznos(static_cast<long double>(p.ZaVratiti().toDouble()), 2));
}

// The rule class decides how the total moves to the chosen kind; what is added here are the dates
// and the card lookup that go with that choice.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::Popuni(VrstaPlacanja v) {
    ado::TADOQuery* z = forma_->qZaglavlja;
    urediZaglavlje();
    PlacanjeRacuna p = Placanje();
    PlacanjeGotovinskogRacuna::Popuni(p, v);
    upisi(p);
    if (v == VrstaPlacanja::Cekovi) {
        z->FieldByName("DatumDopreme").SetValue(z->FieldByName("Datum").Value());
        const int dana = documents::PravilaZaglavljaProdaje::RokPlacanjaDana(
            framework::dokumentServisi().PodatakRadneOrganizacije(QStringLiteral("ProdajaRokPlacanjaDana")));
        // The due date counts from today, not from the document's date, and is set at midnight.
        // With a term of 15 days on 10 March it becomes 25 March 00:00.
        z->FieldByName("Valuta").SetAsDateTime(QDateTime(QDate::currentDate().addDays(dana), QTime(0, 0)));
        dbeTransakcijski->setFocus();
        return;
    }
    // The lookup follows the card amount after the fill: zero disables it, anything else enables
    // it. For Kredit and Ostalo its state is left as it was.
    if (v == VrstaPlacanja::Gotovina || v == VrstaPlacanja::Kartice)
        leKartica->setEnabled(p.Kartice != rtl::Currency());
    z->FieldByName("DatumDopreme").Clear();
    z->FieldByName("Valuta").Clear();
}

// Counterpart of Popuni for one kind. Removing the card amount also removes the chosen card, so no
// card stays on a receipt without a card payment.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::Ponisti(VrstaPlacanja v) {
    ado::TADOQuery* z = forma_->qZaglavlja;
    urediZaglavlje();
    PlacanjeRacuna p = Placanje();
    PlacanjeGotovinskogRacuna::Ponisti(p, v);
    upisi(p);
    if (v == VrstaPlacanja::Kartice) {
        z->FieldByName("KarticaID").Clear();
        leKartica->clear();
    }
    if (v == VrstaPlacanja::Cekovi) {
        // Brings back the dates remembered when the dialog opened or when "Plaćeno" was last
        // ticked, replacing those that Popuni computed.
        z->FieldByName("DatumDopreme").SetValue(datumDopreme_);
        z->FieldByName("Valuta").SetValue(valuta_);
    } else {
        z->FieldByName("DatumDopreme").Clear();
        z->FieldByName("Valuta").Clear();
    }
}

bool TfrmFakturiranjeKnjizenjeNacinPlacanja::ProvjeriUpisano() {
    // Enter triggers the default button without leaving the field, so text still being typed is
    // pushed into the row before anything below reads it.
    for (framework::TDBEdit* e : findChildren<framework::TDBEdit*>())
        e->UpdateRecord();
    ado::TADOQuery* z = forma_->qZaglavlja;
    ado::TADOConnection& conn = *z->Connection();
    // A result of 1 still passes, 2 does not. Whether the message stops the user or only warns
    // depends on the NeKontrolirajSistemskoVrijeme setting; when it is on, the remaining checks go
    // ahead.
    if (funkcije::RazlikaSatiSistemskoVrijeme(conn, QStringLiteral("Fakturiranje")) > 1) {
        const QString t =
            QStringLiteral("POZOR!\r\n\r\nSistemski datum je manji od zadnjeg datuma ažuriranja "
                           "podataka!\r\nSistemski datum: ") +
            QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
            QStringLiteral("\r\n\r\nProvjerite postavke datuma na računalu.\r\n\r\n* Postavite "
                           "ispravan sistemski datum i ažurirajte [UpdateTime] u spornim računima.");
        if (!PravilaGotovinskogRacuna(conn).NeKontrolirajSistemskoVrijeme()) {
            ShowMessage(t + QStringLiteral("\r\nProgram ne može nastaviti s radom zbog mogućeg problema s "
                                           "hardverom."));
            return false;
        }
        ShowMessage(t);
    }
    UvjetiPlacanja u;
    u.karticaIzabrana = !z->FieldByName("KarticaID").IsNull();
    // A closed item query counts as no items.
    u.brojStavaka = forma_->qStavke->Active() ? forma_->qStavke->RecordCount() : 0;
    u.paragon = cbParagon->isChecked();
    u.oznakaParagona = z->FieldByName("FisOznakaParagonRacuna").AsString();
    u.fiskalnaOznakaBlagajne = forma_->qFilter->FieldByName("FiskalnaOznakaBlagajne").AsString();
    const QString partner = z->FieldByName("PoslovniPartnerID").AsString();
    // Both the stored ID and the visible text are required, so a buyer whose name has been wiped
    // from the lookup does not count as entered even if the ID is still in the row.
    u.partnerUpisan = !partner.isEmpty() && !lePoslovniPartner->text().trimmed().isEmpty();
    const PravilaGotovinskogRacuna pravila(conn);
    u.kupacGradanin = !partner.isEmpty() && pravila.KupacGradanin(partner);
    u.glavniRacunPostoji = pravila.GlavniRacunPostoji(z->FieldByName("RadnaOrganizacijaID").AsString());
    // The entries are written only with the closing; here the write is tried and rolled back.
    u.greskaUpisa = pravila.ProvjeriUpis(zakljucenje());
    // Passed as a function so that Provjeri decides if and when the question about open items is
    // put to the user.
    u.nastaviUzOtvoreneStavke = [this] { return forma_->ProvjeriOtvoreneStavkeINastavi(); };
    bool nula = false;
    const QStringList greske = PlacanjeGotovinskogRacuna::Provjeri(Placanje(), u, &nula);
    // The flag leads to the handed over amount being set to the sum of the kinds. This happens
    // before the error list is looked at, so the row keeps the new amount even when the check
    // fails.
    if (nula) {
        PlacanjeRacuna p = Placanje();
        p.Uplata = p.Ukupno();
        upisi(p);
    }
    if (greske.isEmpty())
        return true;
    if (u.paragon && u.oznakaParagona.trimmed().isEmpty())
        dbeOznakaParagona->setFocus();
    ShowMessage(PlacanjeGotovinskogRacuna::Poruka(greske));
    return false;
}

// Serves both the trial write in ProvjeriUpisano and the real closing in Obradi, so the two cover
// the same fields. A new entry that should be saved has to be added here, since the row itself is
// not posted.
ZakljucenjeRacuna TfrmFakturiranjeKnjizenjeNacinPlacanja::zakljucenje() const {
    ado::TADOQuery* z = forma_->qZaglavlja;
    ZakljucenjeRacuna r;
    r.zaglavljeID = z->FieldByName("ID").AsString();
    r.placanje = Placanje();
    r.karticaID = z->FieldByName("KarticaID").Value();
    r.poslovniPartnerID = z->FieldByName("PoslovniPartnerID").Value();
    r.poslovniPartnerKontaktID = z->FieldByName("PoslovniPartnerKontaktID").Value();
    r.oznakaParagona = z->FieldByName("FisOznakaParagonRacuna").Value();
    r.opis = z->FieldByName("Opis").Value();
    r.napomena = z->FieldByName("Napomena").Value();
    r.datumDopreme = z->FieldByName("DatumDopreme").Value();
    r.valuta = z->FieldByName("Valuta").Value();
    return r;
}

bool TfrmFakturiranjeKnjizenjeNacinPlacanja::Obradi() {
    ado::TADOQuery* z = forma_->qZaglavlja;
    // The snapshot must precede the cancel below, which discards the entries from the row; its
    // zaglavljeID is also used for the fiscalization.
    ZakljucenjeRacuna r = zakljucenje();
    try {
        PravilaGotovinskogRacuna(*z->Connection()).Zakljuci(r);
    } catch (const std::exception& e) {
        ShowMessage(QStringLiteral("Izmjena dokumenta nije uspjela!\r\n\r\n") + QString::fromUtf8(e.what()));
        return false;
    }
    // The closed row is read back (the dialog shows it while the fiscalization reports); the
    // entries were written by the closing.
    odustaniOdUredjivanja();
    framework::Guard([z] { z->RefreshRecord(); });
    if (forma_->pcZaglavljaStavke->currentWidget() == forma_->tsStavke)
        forma_->pcZaglavljaStavke->setCurrentWidget(forma_->tsZaglavlja);
    // A fiscalization that fails leaves the receipt closed, offered for subsequent fiscalization.
    framework::Guard([this, &r] { forma_->FiskalizirajZakljuceni(r.zaglavljeID); });
    // Read a second time to show what the fiscalization has written. The result stays true even if
    // it failed, because the receipt is closed by then.
    framework::Guard([z] { z->RefreshRecord(); });
    return true;
}

bool TfrmFakturiranjeKnjizenjeNacinPlacanja::Ispisi() {
    ado::TADOQuery* z = forma_->qZaglavlja;
    const QString id = z->FieldByName("ID").AsString();
    // With no receipt there is nothing to print, and true lets the caller close the dialog
    // normally.
    if (id.isEmpty())
        return true;
    ado::TADOConnection& conn = *z->Connection();
    const QString zki = PravilaGotovinskogRacuna(conn).ZastitniKodIzdavatelja(id);
    // The document class is looked up only when the code is empty. A receipt of another class
    // prints without a code, and one that has a code prints whatever its class.
    if (zki.isEmpty() &&
        funkcije::DajNazivKlaseDokumenta(conn, z->FieldByName("DokumentFakturiranjaID").AsString()) ==
            QStringLiteral("Gotovinski računi")) {
        ShowMessage(
            QStringLiteral("Fiskalizacija je prekinuta i račun je bez zaštitnog koda (ZKI).\r\nTakav račun "
                           "ne možete ispisati prije nego ga fiskalizirate!"));
        return false;
    }
    // A workstation with a receipt printer prints the text receipt on it, unless the kind
    // prints its receipts there as HTML.
    if (IspisujeTekstNaPosPrinter(conn, z->FieldByName("DokumentFakturiranjaID").AsString())) {
        IspisiTekstRacunaNaPOSPrinter(conn, id, BrojPrimjerakaGotovinskihRacuna(conn), true);
        return true;
    }
    auto& registar = framework::FormRegistry::instance();
    if (registar.hasDocumentDialog(QStringLiteral("IspisDokumentaProdaje")))
        registar.runDocumentDialog(QStringLiteral("IspisDokumentaProdaje"), *forma_, 0);
    else
        ShowMessage(QStringLiteral("Ispis dokumenata prodaje još nije ugrađen u program."));
    return true;
}

// Failed checks keep the dialog open for correction. A failed closing ends it with reject, which
// drops the entries.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::btnPotvrdiClick() {
    if (!ProvjeriUpisano())
        return;
    if (Obradi())
        accept();
    else
        reject();
}

void TfrmFakturiranjeKnjizenjeNacinPlacanja::btnIspisiClick() {
    // Moving the focus here ends the typing in the field that had it before the checks begin.
    btnIspisi->setFocus();
    // The right is checked before the receipt is closed, so a user who may not print does not
    // close it through this button.
    if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
        return;
    if (!ProvjeriUpisano())
        return;
    if (!Obradi()) {
        reject();
        return;
    }
    // When Ispisi refuses, the dialog stays open with the receipt already closed; a later done
    // then finds no edit to cancel.
    if (Ispisi())
        accept();
}

void TfrmFakturiranjeKnjizenjeNacinPlacanja::btnNoviPoslovniPartnerClick() {
    // With on-screen keyboards in use, the main window's numeric keypad beside this dialog gives
    // way: the quick add places its own.
    if (framework::shellHooks().PrikaziTouchKeyBoard())
        if (QWidget* glavni = framework::shellHooks().GlavniProzor())
            if (auto* tipkovnica = glavni->findChild<QWidget*>(QStringLiteral("keybNumPad")))
                tipkovnica->hide();
    urediZaglavlje();
    QString naziv;
    // If no partner was added, the buyer and contact stay as they were.
    if (!forma_->DodajNovogPoslovnogPartnera(this, &naziv))
        return;
    lePoslovniPartner->setText(naziv);
    PodesiLePoslovniPartnerKontakt();
    lePoslovniPartner->setFocus();
    // The Tab takes the user out of the lookup as after a typed entry, so the new buyer goes
    // through the same leaving step.
    framework::PosaljiTipku(Qt::Key_Tab);
}

void TfrmFakturiranjeKnjizenjeNacinPlacanja::UnesiPopustNaRacun() {
    // The discount writes the items and the header's total; the entries are taken up again after it.
    odustaniOdUredjivanja();
    framework::Guard([this] { forma_->UnosPopustaNaRacun(); });
    PopuniNacinePlacanja();
}

// QDialog's accept and reject both end here, which makes this the one place that has to release
// the owner's row on closing. The edit is ended before the base class hides the dialog and returns
// control to the owner.
void TfrmFakturiranjeKnjizenjeNacinPlacanja::done(int rezultat) {
    odustaniOdUredjivanja();
    QDialog::done(rezultat);
}

} // namespace sales::dokumenti
