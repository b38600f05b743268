/*
 * Collects the header of a bill or offer and closes with mrOk only when nothing in it is objected
 * to. The constructor builds the fields and fills the lists before it connects the handlers, so
 * the first fill sets none of them off. Later a change of date or room works out the payment term,
 * and a change of date, document kind or unit proposes a number; both are held back by puni_ while
 * a list is being refilled. After confirmation, Popuni copies the choices into the request of the
 * billing run.
 */
#include "reception/TfrmRecepcijaUvidNapraviRacun.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/Rezervacije.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace reception {

namespace {

// Brings a key to one form, so that "{AB-12}" and "ab-12" are the same entry. Both napuni, which
// stores the keys, and Odaberi, which looks them up, must go through it, since findData would
// otherwise miss a key that differs only in braces or case.
QString kljucPopisa(const QString& id) {
    return id.trimmed().remove(QLatin1Char('{')).remove(QLatin1Char('}')).toLower();
}

// An empty field gives an invalid QDate, which the callers test with isValid before they count
// days from it.
QDate datumRacuna(const framework::TKWDateEdit* e) {
    const QVariant v = e->Date();
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

TfrmRecepcijaUvidNapraviRacun::TfrmRecepcijaUvidNapraviRacun(QWidget* owner, ado::TADOConnection& conn,
                                                             const QString& radnaOrganizacijaID)
    : TModalDialog(owner), conn_(conn), ro_(radnaOrganizacijaID) {
    setWindowTitle(QStringLiteral("Recepcija - Napravi račun"));
    auto* glavni = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    glavni->addLayout(f);
    dtpDatum = new framework::TKWDateEdit(this);
    f->addRow(QStringLiteral("Datum:"), dtpDatum);
    edtBroj = new QLineEdit(this);
    edtBroj->setAlignment(Qt::AlignRight);
    f->addRow(QStringLiteral("Broj:"), edtBroj);
    cbPoslovnaJedinica = new QComboBox(this);
    f->addRow(QStringLiteral("Poslovna jedinica:"), cbPoslovnaJedinica);
    cbDokument = new QComboBox(this);
    f->addRow(QStringLiteral("Dokument:"), cbDokument);
    cbSoba = new QComboBox(this);
    f->addRow(QStringLiteral("Soba / Apartman:"), cbSoba);
    cbGost = new QComboBox(this);
    f->addRow(QStringLiteral("Turist / Gost:"), cbGost);
    auto* rok = new QWidget(this);
    auto* rl = new QHBoxLayout(rok);
    rl->setContentsMargins(0, 0, 0, 0);
    edtRokPlacanjaDana = new QLineEdit(rok);
    edtRokPlacanjaDana->setValidator(new QIntValidator(0, 10000, edtRokPlacanjaDana));
    edtRokPlacanjaDana->setMaximumWidth(60);
    dtpRokPlacanjaDatum = new framework::TKWDateEdit(rok);
    rl->addWidget(edtRokPlacanjaDana);
    rl->addWidget(dtpRokPlacanjaDatum);
    f->addRow(QStringLiteral("Rok plaćanja dana i datum:"), rok);
    cbFakturira = new QComboBox(this);
    f->addRow(QStringLiteral("Fakturira:"), cbFakturira);
    cbNacinPlacanja = new QComboBox(this);
    lblNacinPlacanja = new QLabel(QStringLiteral("Način plaćanja:"), this);
    f->addRow(lblNacinPlacanja, cbNacinPlacanja);
    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("Potvrdi"), this);
    btnPotvrdi->setDefault(true);
    btnOdustani = new QPushButton(QStringLiteral("Odustani"), this);
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnOdustani);
    glavni->addLayout(dno);

    napuni(cbPoslovnaJedinica,
           QStringLiteral("SELECT ID, Oznaka || ' - ' || Naziv FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Oznaka"));
    // "TRUE" puts no limit on the kinds; a caller can narrow the list later with a condition of
    // its own.
    FiltrirajDokumente(QStringLiteral("TRUE"));
    napuni(cbSoba,
           QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri WHERE SmjestajnaJedinica = 1 ORDER BY "
                          "Naziv1"));
    napuni(cbGost, QStringLiteral(
                       "SELECT ID, ImeIPrezime FROM PoslovniPartneriKontakti WHERE ImeIPrezime IS NOT NULL "
                       "ORDER BY ImeIPrezime"));
    napuni(cbFakturira,
           QStringLiteral("SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 "
                          "ORDER BY Ime"));
    napuni(cbNacinPlacanja,
           QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"));

    // The dialog opens on the kind, the field a run most often changes.
    cbDokument->setFocus();
    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    // Typed days move the due date: 15 days from 20 January give 4 February, and an empty field
    // counts as 0. It does not work the other way, so a due date typed by hand leaves the days as
    // they were.
    framework::On(edtRokPlacanjaDana, &QLineEdit::editingFinished, this, [this] {
        if (datumRacuna(dtpDatum).isValid())
            dtpRokPlacanjaDatum->SetDate(datumRacuna(dtpDatum).addDays(edtRokPlacanjaDana->text().toInt()));
    });
    // A new document date replaces a term typed by hand with the one looked up for the room, and
    // then asks for a number again, because the numbering takes the date too.
    framework::On(dtpDatum, &QLineEdit::editingFinished, this, [this] {
        PodesiRokPlacanja();
        InicijalizirajBroj();
    });
    framework::On(cbDokument, &QComboBox::currentIndexChanged, this, [this] {
        PodesiPrikazNacinaPlacanja();
        InicijalizirajBroj();
    });
    framework::On(cbPoslovnaJedinica, &QComboBox::currentIndexChanged, this,
                  [this] { InicijalizirajBroj(); });
    framework::On(cbSoba, &QComboBox::currentIndexChanged, this, [this] { PodesiRokPlacanja(); });
}

// Refills a list from a query whose first column is the key and second the text. Row 0 is a blank
// entry with an empty key, which the rest of the dialog reads as "nothing chosen". A refill
// therefore loses the earlier choice, and puni_ keeps the signals raised by clear and addItem from
// starting lookups on a half-filled list.
void TfrmRecepcijaUvidNapraviRacun::napuni(QComboBox* cb, const QString& sql) {
    puni_ = true;
    cb->clear();
    cb->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    // Only the queries that name :ro get the parameter. Without an entity it is null, and a
    // comparison with null matches no row, so just the blank entry remains.
    if (sql.contains(QLatin1String(":ro")))
        q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_.isEmpty() ? QVariant() : QVariant(ro_));
    try {
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            cb->addItem(q.Fields(1).AsString(), kljucPopisa(q.Fields(0).AsString()));
            // An optional third column is kept beside the key under its own role; for the document
            // kinds it is the class name that KlasaDokumenta reads.
            if (q.FieldCount() > 2)
                cb->setItemData(cb->count() - 1, q.Fields(2).AsString(), Qt::UserRole + 1);
        }
    } catch (const std::exception&) {
        // A list that cannot be read stays empty; the confirmation then names the missing field.
    }
    puni_ = false;
}

// The condition becomes part of the SQL text, so it must be a complete expression over d and k.
// Because of the LEFT JOIN a kind without a class is still listed, unless the condition itself
// tests k. The list ends on its blank entry, so a kind has to be chosen with Odaberi after this
// call, not before it.
void TfrmRecepcijaUvidNapraviRacun::FiltrirajDokumente(const QString& uvjet) {
    napuni(cbDokument,
           QStringLiteral("SELECT d.ID, d.Oznaka || ' - ' || d.Naziv, k.Naziv FROM "
                          "FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
                          "d.KlasaID WHERE ") +
               uvjet + QStringLiteral(" ORDER BY d.Oznaka"));
}

// A key that is not in the list selects the blank entry, so Razlozi reports the field as missing
// instead of an earlier choice staying in place.
void TfrmRecepcijaUvidNapraviRacun::Odaberi(QComboBox* cb, const QString& id) {
    const int i = cb->findData(kljucPopisa(id));
    cb->setCurrentIndex(i < 0 ? 0 : i);
}

QString TfrmRecepcijaUvidNapraviRacun::KlasaDokumenta() const {
    return cbDokument->currentData(Qt::UserRole + 1).toString();
}

// The chosen room is itself a business partner, and the term is looked up for that partner on the
// document date.
void TfrmRecepcijaUvidNapraviRacun::PodesiRokPlacanja() {
    if (puni_ || !datumRacuna(dtpDatum).isValid())
        return;
    // The 30 days stand when the lookup throws; the user is told and can still go on.
    int dana = 30;
    try {
        dana =
            documents::RokPlacanjaDana(conn_, ro_, cbSoba->currentData().toString(), datumRacuna(dtpDatum));
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Neuspio dohvat roka plaćanja za poslovnog partnera.") + kCRLF +
                               kCRLF + QString::fromStdString(e.what()));
    }
    // Setting the text from code does not raise editingFinished, so the due date has to be set
    // here as well. With 30 days, 1 March gives 31 March.
    edtRokPlacanjaDana->setText(QString::number(dana));
    dtpRokPlacanjaDatum->SetDate(datumRacuna(dtpDatum).addDays(dana));
}

// Hides the payment method while no kind is chosen and for cash bills. This handler does not look
// at puni_, so a refill of the kinds, which ends on the blank entry, hides the field too.
void TfrmRecepcijaUvidNapraviRacun::PodesiPrikazNacinaPlacanja() {
    const bool vidljivo = !cbDokument->currentData().toString().isEmpty() &&
                          KlasaDokumenta() != QStringLiteral("Gotovinski računi");
    lblNacinPlacanja->setVisible(vidljivo);
    cbNacinPlacanja->setVisible(vidljivo);
}

// Proposes a number once there are a date and a kind; the unit may still be empty. It overwrites a
// number typed earlier.
void TfrmRecepcijaUvidNapraviRacun::InicijalizirajBroj() {
    if (puni_ || !datumRacuna(dtpDatum).isValid() || cbDokument->currentData().toString().isEmpty())
        return;
    try {
        edtBroj->setText(QString::number(documents::PravilaZaglavljaProdaje(conn_).IduciBroj(
            {cbDokument->currentData().toString(), ro_, cbPoslovnaJedinica->currentData().toString(),
             datumRacuna(dtpDatum)})));
    } catch (const std::exception&) {
        // The number stays as it was; the run numbers the bill under its counter's lock.
    }
}

// Goes through the whole header instead of stopping at the first objection, so the user sees them
// together.
QString TfrmRecepcijaUvidNapraviRacun::Razlozi() const {
    QString r;
    const auto dodaj = [&r](const char* t) { r += QString::fromUtf8(t) + kCRLF; };
    if (!dtpDatum->DateValid() || !datumRacuna(dtpDatum).isValid())
        dodaj("- Neispravan datum.");
    if (!dtpRokPlacanjaDatum->DateValid() || !datumRacuna(dtpRokPlacanjaDatum).isValid())
        dodaj("- Neispravan datum dospijeća.");
    bool broj = false;
    edtBroj->text().trimmed().toInt(&broj);
    if (!broj)
        dodaj("- Neispravan broj.");
    if (cbPoslovnaJedinica->currentData().toString().isEmpty())
        dodaj("- Niste izabrali poslovnu jedinicu.");
    if (cbDokument->currentData().toString().isEmpty())
        dodaj("- Niste izabrali dokument.");
    // The class decides what else is required: cash bills need a clerk, "Računi" need a clerk and
    // a payment method, and other classes need neither, although the payment method is shown for
    // them.
    const QString klasa = KlasaDokumenta();
    if (klasa == QStringLiteral("Gotovinski računi") && cbFakturira->currentData().toString().isEmpty())
        dodaj("- Niste izabrali djelatnika.");
    if (klasa == QStringLiteral("Računi")) {
        if (cbNacinPlacanja->currentData().toString().isEmpty())
            dodaj("- Niste izabrali način plaćanja.");
        if (cbFakturira->currentData().toString().isEmpty())
            dodaj("- Niste izabrali djelatnika.");
    }
    if (cbSoba->currentData().toString().isEmpty())
        dodaj("- Niste izabrali Sobu / Apartman.");
    if (cbGost->currentData().toString().isEmpty())
        dodaj("- Niste izabrali Turista / Gosta.");
    return r;
}

void TfrmRecepcijaUvidNapraviRacun::btnPotvrdiClick() {
    const QString r = Razlozi();
    if (!r.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF + kCRLF + r);
        return;
    }
    done(framework::mrOk);
}

// Meant to be called after mrOk, as it checks nothing itself. The number in edtBroj is not passed
// on, and the due date goes into valuta.
void TfrmRecepcijaUvidNapraviRacun::Popuni(ZahtjevRacuna& z) const {
    z.radnaOrganizacijaID = ro_;
    z.datum = datumRacuna(dtpDatum);
    z.valuta = datumRacuna(dtpRokPlacanjaDatum);
    z.poslovnaJedinicaID = cbPoslovnaJedinica->currentData().toString();
    z.dokumentID = cbDokument->currentData().toString();
    z.sobaID = cbSoba->currentData().toString();
    z.gostID = cbGost->currentData().toString();
    z.fakturiraID = cbFakturira->currentData().toString();
    // The hidden list may still hold a method chosen under another kind, so for cash bills it is
    // left out explicitly.
    z.nacinPlacanjaID = KlasaDokumenta() == QStringLiteral("Gotovinski računi")
                            ? QString()
                            : cbNacinPlacanja->currentData().toString();
    // A flag already set by the caller is kept. Otherwise the text of the kind decides: "10 -
    // Ponude" makes an offer, while a name with a different ending does not.
    z.ponuda = z.ponuda || cbDokument->currentText().endsWith(QLatin1String("Ponude"));
}

} // namespace reception
