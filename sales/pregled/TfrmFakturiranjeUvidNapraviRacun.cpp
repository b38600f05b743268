/*
 * Collects and checks the header data of an invoice: date, number, business unit, document kind,
 * partner, payment term, clerk and payment method. The choices rest on five queries, and the
 * current row of a query is read as the chosen record. Moving to another kind or unit, or typing a
 * date, proposes a new number, while a new partner name brings a new payment term. Confirming runs
 * the checks and closes with mrOk only when they give no reason against it. No invoice is written
 * here; the values stay in the controls.
 */
#include "sales/pregled/TfrmFakturiranjeUvidNapraviRacun.h"

#include "documents/Zajednicko.h"
#include "framework/FormHelpers.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TKWLookupEdit.h"
#include "platform/ado/TADOQuery.h"
#include "sales/pregled/GeneratorZaduzenja.h"
#include "sales/pregled/RacunIzDokumenata.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales::pregled {

// The queries are only defined here and stay closed until OtvoriUpite, so the handlers connected
// at the end have to cope with closed datasets and empty fields.
TfrmFakturiranjeUvidNapraviRacun::TfrmFakturiranjeUvidNapraviRacun(QWidget* owner,
                                                                   const QString& radnaOrganizacijaID)
    : framework::TfrmInheritForm(owner), ro_(radnaOrganizacijaID) {
    SetCaption(QStringLiteral("Napravi račun"));
    qPoslovneJedinice =
        Query(QStringLiteral("qPoslovneJedinice"),
              QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                             "RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY Naziv"));
    // The Klasa and Izlazni columns are not for display: Klasa decides whether the payment method
    // is shown and which fields are required, Izlazni feeds the direction rules. A NULL Izlazni
    // reads as 0, so such a kind counts as not outgoing.
    qDokumentiFakturiranja =
        Query(QStringLiteral("qDokumentiFakturiranja"),
              QStringLiteral(
                  "SELECT d.ID, d.Naziv, d.Oznaka, COALESCE(d.Izlazni, 0) AS Izlazni, k.Naziv AS Klasa FROM "
                  "FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE "
                  "k.Prodaja = 1 AND d.FiskalnaOznakaBlagajne IS NOT NULL ORDER BY d.Naziv"));
    qPoslovniPartneri =
        Query(QStringLiteral("qPoslovniPartneri"),
              QStringLiteral("SELECT ID, Naziv1, Kupac, Dobavljac FROM PoslovniPartneri ORDER BY Naziv1"));
    // A NULL NijeAktivan counts as 0, so a clerk whose mark was never set is still offered.
    qFakturiranjeDjelatnici =
        Query(QStringLiteral("qFakturiranjeDjelatnici"),
              QStringLiteral("SELECT ID, Ime, Naziv, Oznaka FROM FakturiranjeDjelatnici WHERE "
                             "COALESCE(NijeAktivan, 0) = 0 ORDER BY Ime"));
    qFakturiranjeNaciniPlacanja =
        Query(QStringLiteral("qFakturiranjeNaciniPlacanja"),
              QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv"));

    auto* l = new QFormLayout(this);
    dtpDatum = new framework::TKWDateEdit(this);
    edtBroj = new QLineEdit(this);
    edtBroj->setAlignment(Qt::AlignRight);
    PoslovnaJedinica =
        documents::NapraviIzbor(this, qPoslovneJedinice, QStringLiteral("Oznaka"), QStringLiteral("Naziv"));
    Dokument = documents::NapraviIzbor(this, qDokumentiFakturiranja, QStringLiteral("Oznaka"),
                                       QStringLiteral("Naziv"));
    PoslovniPartner = documents::NapraviIzbor(this, qPoslovniPartneri, {}, QStringLiteral("Naziv1"));
    Djelatnik = documents::NapraviIzbor(this, qFakturiranjeDjelatnici, {}, QStringLiteral("Ime"));
    NacinPlacanja = documents::NapraviIzbor(this, qFakturiranjeNaciniPlacanja, {}, QStringLiteral("Naziv"));
    auto* rok = new QWidget(this);
    auto* rl = new QHBoxLayout(rok);
    rl->setContentsMargins(0, 0, 0, 0);
    edtRokPlacanjaDana = new QLineEdit(rok);
    edtRokPlacanjaDana->setAlignment(Qt::AlignRight);
    edtRokPlacanjaDana->setMaximumWidth(60);
    dtpRokPlacanjaDatum = new framework::TKWDateEdit(rok);
    rl->addWidget(edtRokPlacanjaDana);
    rl->addWidget(dtpRokPlacanjaDatum, 1);
    l->addRow(QStringLiteral("Datum:"), dtpDatum);
    l->addRow(QStringLiteral("Broj:"), edtBroj);
    l->addRow(QStringLiteral("Poslovna jedinica:"), PoslovnaJedinica.red);
    l->addRow(QStringLiteral("Dokument:"), Dokument.red);
    l->addRow(QStringLiteral("Poslovni partner:"), PoslovniPartner.red);
    l->addRow(QStringLiteral("Rok plaćanja dana i datum:"), rok);
    l->addRow(QStringLiteral("Fakturira:"), Djelatnik.red);
    labNacinPlacanja = new QLabel(QStringLiteral("Način plaćanja:"), this);
    l->addRow(labNacinPlacanja, NacinPlacanja.red);
    auto* gumbi = new QHBoxLayout;
    btnPrikazi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnZatvori = new QPushButton(QStringLiteral("&Odustani"), this);
    btnPrikazi->setDefault(true);
    gumbi->addStretch();
    gumbi->addWidget(btnPrikazi);
    gumbi->addWidget(btnZatvori);
    l->addRow(gumbi);

    framework::On(btnPrikazi, &QPushButton::clicked, this, [this] { btnPrikaziClick(); });
    framework::On(btnZatvori, &QPushButton::clicked, this, [this] { reject(); });
    // textChanged also fires when code sets the text, not only when the user types. While puni_ is
    // true the partner can therefore be filled in without the payment term being overwritten.
    framework::On(PoslovniPartner.naziv, &QLineEdit::textChanged, this, [this] {
        if (!puni_)
            PodesiRokPlacanja();
    });
    // Opening the queries one after another can already scroll them, and the number needs both the
    // kind and the unit. Until both are open and a date has been entered, the scroll is ignored.
    const auto ponovoBroji = [this](ado::TDataSet&) {
        if (qDokumentiFakturiranja->Active() && qPoslovneJedinice->Active() &&
            dtpDatum->Text() != dtpDatum->PrazniTxtDate())
            framework::Guard([this] { InicijalizirajBroj(); });
    };
    // Another kind can belong to another class, so the visibility of the payment method is set
    // again before the new number. The lambda holds its own copy of ponovoBroji, since that local
    // ends with the constructor while the handler lives on.
    qDokumentiFakturiranja->AfterScroll = [this, ponovoBroji](ado::TDataSet& d) {
        PodesiPrikazNacinaPlacanja();
        ponovoBroji(d);
    };
    qPoslovneJedinice->AfterScroll = ponovoBroji;
    // textEdited fires only on typing, so a date set by code does not come through here. A
    // half-typed date is skipped. The days are kept and the due date moves: 10 March with 15 days
    // gives 25 March. If the days are empty or not a whole number, 30 is used, and the days field
    // stays as typed.
    framework::On(dtpDatum, &QLineEdit::textEdited, this, [this] {
        if (!dtpDatum->DateValid())
            return;
        InicijalizirajBroj();
        bool broj = false;
        int dana = edtRokPlacanjaDana->text().trimmed().toInt(&broj);
        dtpRokPlacanjaDatum->SetDate(dtpDatum->Date().toDate().addDays(broj ? dana : 30));
    });
    // Waits for the end of editing, so that typing 15 does not first move the due date by 1 day.
    // The same fallback of 30 days applies as when the date is typed.
    framework::On(edtRokPlacanjaDana, &QLineEdit::editingFinished, this, [this] {
        if (!dtpDatum->DateValid())
            return;
        bool broj = false;
        int dana = edtRokPlacanjaDana->text().trimmed().toInt(&broj);
        dtpRokPlacanjaDatum->SetDate(dtpDatum->Date().toDate().addDays(broj ? dana : 30));
    });
}

// The unit query takes ro_ as its parameter, which has to be set before it opens. A query that is
// already open is left as it is, so a second call does not read the data again.
void TfrmFakturiranjeUvidNapraviRacun::OtvoriUpite() {
    qPoslovneJedinice->Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro_);
    for (ado::TADOQuery* q : {qPoslovneJedinice, qDokumentiFakturiranja, qPoslovniPartneri,
                              qFakturiranjeDjelatnici, qFakturiranjeNaciniPlacanja})
        if (!q->Active())
            q->Open();
}

// The queries open first because the payment term, the visibility of the payment method and the
// number all read from them. The last two are called explicitly, since scroll events during
// opening may have come too early to set them.
void TfrmFakturiranjeUvidNapraviRacun::FormShow() {
    framework::TfrmInheritForm::FormShow();
    OtvoriUpite();
    PodesiRokPlacanja();
    if (!dtpRokPlacanjaDatum->DateValid())
        PodesiRokPlacanja();
    else if (dtpDatum->DateValid())
        edtRokPlacanjaDana->setText(
            QString::number(dtpDatum->Date().toDate().daysTo(dtpRokPlacanjaDatum->Date().toDate())));
    PodesiPrikazNacinaPlacanja();
    InicijalizirajBroj();
    if (PoslovnaJedinica.oznaka)
        PoslovnaJedinica.oznaka->setFocus();
    framework::UpisiAktivnost(QStringLiteral("Prodaja"), QStringLiteral("Uvid - Napravi račun"),
                              QStringLiteral("Pristup"), QString());
}

// Overwrites both the days and the due date, so a term typed by hand is lost when the partner name
// changes. Without a valid invoice date both stay untouched.
void TfrmFakturiranjeUvidNapraviRacun::PodesiRokPlacanja() {
    if (!dtpDatum->DateValid())
        return;
    const QDate datum = dtpDatum->Date().toDate();
    int dana = 30;
    try {
        // If the lookup for the partner throws, it is repeated with an empty partner ID and the
        // user is told why. The dialog then goes on with the term found without a partner.
        dana = documents::RokPlacanjaDana(*qPoslovniPartneri->Connection(), ro_, PoslovniPartner.ID(), datum);
    } catch (const std::exception& e) {
        dana = documents::RokPlacanjaDana(*qPoslovniPartneri->Connection(), ro_, QString(), datum);
        framework::ShowMessage(QStringLiteral("Neuspio dohvat roka plaćanja za poslovnog partnera.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
    }
    // Setting the text from code does not raise editingFinished, so the due date has to be set
    // here as well: 10 January and 15 days give 25 January.
    edtRokPlacanjaDana->setText(QString::number(dana));
    dtpRokPlacanjaDatum->SetDate(datum.addDays(dana));
}

// The payment method and its label are hidden for the class "Gotovinski računi" and shown
// otherwise, also while no kind is chosen. Razlozi agrees with this by requiring a payment method
// only for "Računi". Both compare the exact class name from the database, so renaming a class
// there changes the behaviour.
void TfrmFakturiranjeUvidNapraviRacun::PodesiPrikazNacinaPlacanja() {
    if (!qDokumentiFakturiranja->Active())
        return;
    const bool gotovinski = !Dokument.Prazan() && !qDokumentiFakturiranja->IsEmpty() &&
                            qDokumentiFakturiranja->FieldByName(QStringLiteral("Klasa")).AsString() ==
                                QStringLiteral("Gotovinski računi");
    labNacinPlacanja->setVisible(!gotovinski);
    NacinPlacanja.red->setVisible(!gotovinski);
}

// Replaces whatever is in the number field, including a number typed by hand. It needs a valid
// date and at least one kind, because the kind's ID is read from the current row.
void TfrmFakturiranjeUvidNapraviRacun::InicijalizirajBroj() {
    if (!dtpDatum->DateValid() || !qDokumentiFakturiranja->Active() || qDokumentiFakturiranja->IsEmpty())
        return;
    // A missing unit does not stop the numbering: an empty ID is passed on instead. The choice is
    // checked as well as the query, since the query has a current row even when nothing is chosen.
    const QString jedinica = PoslovnaJedinica.Prazan() || qPoslovneJedinice->IsEmpty()
                                 ? QString()
                                 : qPoslovneJedinice->FieldByName(QStringLiteral("ID")).AsString();
    edtBroj->setText(
        QString::number(SljedeciBroj(*qDokumentiFakturiranja->Connection(),
                                     qDokumentiFakturiranja->FieldByName(QStringLiteral("ID")).AsString(),
                                     ro_, jedinica, dtpDatum->Date().toDate())));
}

// Gathers all the reasons instead of stopping at the first, one per line; an empty result means
// the dialog may close. fokus may be null, otherwise it receives the control of the last reason: a
// bad date and a bad number give two lines and point to the number.
QString TfrmFakturiranjeUvidNapraviRacun::Razlozi(QWidget** fokus) const {
    QString r;
    QWidget* zadnji = nullptr;
    auto dodaj = [&](const QString& redak, QWidget* kontrola) {
        r += redak + QStringLiteral("\r\n");
        zadnji = kontrola;
    };
    if (!dtpDatum->DateValid())
        dodaj(QStringLiteral("- Neispravan datum."), dtpDatum);
    if (!dtpRokPlacanjaDatum->DateValid())
        dodaj(QStringLiteral("- Neispravan datum dospijeća."), dtpRokPlacanjaDatum);
    // Only the form of the number is checked: "12" with spaces around it passes, while "12a" and
    // an empty field do not.
    bool broj = false;
    edtBroj->text().trimmed().toInt(&broj);
    if (!broj)
        dodaj(QStringLiteral("- Neispravan broj."), edtBroj);
    if (PoslovnaJedinica.Prazan())
        dodaj(QStringLiteral("- Niste izabrali poslovnu jedinicu."), PoslovnaJedinica.naziv);
    // A new installation's kinds carry no till mark until the administrator gives them one, and
    // only kinds with a mark are offered: the clerk is told why the list is empty.
    if (Dokument.Prazan())
        dodaj(
            qDokumentiFakturiranja->Active() && qDokumentiFakturiranja->IsEmpty()
                ? QStringLiteral("- Niste izabrali dokument.\r\n  Nude se samo vrste dokumenata s fiskalnom "
                                 "oznakom blagajne, a nijedna je nema: oznaku postavlja administrator "
                                 "programa.")
                : QStringLiteral("- Niste izabrali dokument."),
            Dokument.naziv);
    // Rules that depend on the class of the chosen kind. "Gotovinski računi" needs a clerk,
    // "Računi" needs a clerk and a payment method, and other classes need neither. The flags
    // passed to the direction rules are only read here, so they must be set before the user
    // confirms.
    if (!Dokument.Prazan() && qDokumentiFakturiranja->Active() && !qDokumentiFakturiranja->IsEmpty()) {
        const QString klasa = qDokumentiFakturiranja->FieldByName(QStringLiteral("Klasa")).AsString();
        const bool izlazni = qDokumentiFakturiranja->FieldByName(QStringLiteral("Izlazni")).AsInteger() == 1;
        if (klasa == QStringLiteral("Gotovinski računi") && Djelatnik.Prazan())
            dodaj(QStringLiteral("- Niste izabrali djelatnika."), Djelatnik.naziv);
        if (klasa == QStringLiteral("Računi") && NacinPlacanja.Prazan())
            dodaj(QStringLiteral("- Niste izabrali način plaćanja."), NacinPlacanja.naziv);
        if (klasa == QStringLiteral("Računi") && Djelatnik.Prazan())
            dodaj(QStringLiteral("- Niste izabrali djelatnika."), Djelatnik.naziv);
        // The direction rules of the routine that writes the invoice.
        for (const QString& razlog : RazloziSmjera(
                 {postojiIzabranIzlazniDokument, postojiRobaNijeUslugaDokumentNijeIzlazni,
                  postojiRobaNijeUslugaDokumentNijeNiUlazniNiIzlazni, FNeKontrolirajPostavkeDokumenta},
                 izlazni))
            dodaj(razlog, Dokument.naziv);
    }
    if (fokus)
        *fokus = zadnji;
    return r;
}

// On any reason the dialog stays open with the entries intact, so the user can correct them and
// confirm again.
void TfrmFakturiranjeUvidNapraviRacun::btnPrikaziClick() {
    QWidget* fokus = nullptr;
    const QString r = Razlozi(&fokus);
    if (!r.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n\r\n") + r);
        // fokus is null when no control was named, and a hidden or disabled control could not take
        // the focus.
        if (fokus && fokus->isVisible() && fokus->isEnabled())
            fokus->setFocus();
        return;
    }
    done(framework::mrOk);
}

} // namespace sales::pregled
