/*
 * Builds and runs the modal reservation form, for a new reservation, an edit of an existing one,
 * or the shared data of a group reservation. FormShow fills the widgets either from the record
 * named by TRezervacijaID or from defaults and presets, so the caller has to set the T... fields
 * before the form is shown. Edits of dates, nights, room, service, price and discount run through
 * small handlers that keep the total in step, while puni_ mutes the combo box handlers during
 * filling. On OK, Podaci gathers the widgets into one record, which is checked and saved, and the
 * form closes only when the save path returns "mrOk".
 */
#include "reception/TfrmRecepcijaUvidRezervacija.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "funkcije/Recepcija.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/TfrmRecepcijaUvidTecaj.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reception {

namespace {

// Brings a key to one spelling, so keys from lists, settings and records can be compared as text:
// " {ab-12}" becomes "AB-12". Both the filling of a list and the search in it must use this, or
// findData would miss.
QString goliKljuc(const QString& id) {
    return id.trimmed().remove(QLatin1Char('{')).remove(QLatin1Char('}')).toUpper();
}

// Gives the key stored with the row, not its visible text; the blank row yields an empty string.
QString odabraniKljuc(const QComboBox* cb) {
    return cb->currentData().toString();
}

// A key that isn't in the list selects row 0. That is the blank row in lists filled with one, but
// the first business unit in cbPoslovnaJedinica, which has no blank row.
void odaberiKljuc(QComboBox* cb, const QString& id) {
    const int i = cb->findData(goliKljuc(id));
    cb->setCurrentIndex(i < 0 ? 0 : i);
}

// An empty date edit gives an invalid QDate, so callers test isValid() before they calculate with
// it.
QDate datumEdita(const framework::TKWDateEdit* e) {
    const QVariant v = e->Date();
    return v.isNull() ? QDate() : v.toDate();
}

QString iznosTekst(rtl::Currency c) {
    return shell::FormatirajIznos(c, 2);
}

} // namespace

// Creates the widgets, then fills the lists, and connects the signals last, so that filling can't
// start a price calculation or a numbering on a half-built form.
TfrmRecepcijaUvidRezervacija::TfrmRecepcijaUvidRezervacija(QWidget* owner, ado::TADOConnection& conn)
    : TModalDialog(owner), conn_(conn) {
    setWindowTitle(QStringLiteral("Rezervacije"));
    auto* glavni = new QVBoxLayout(this);
    pcUnos = new QTabWidget(this);
    auto* osnovno = new QWidget(pcUnos);
    auto* dodatno = new QWidget(pcUnos);
    pcUnos->addTab(osnovno, QStringLiteral("&Osnovno"));
    pcUnos->addTab(dodatno, QStringLiteral("Dodatno"));
    glavni->addWidget(pcUnos);

    auto* fo = new QFormLayout(osnovno);
    // Puts several widgets side by side in one form row. Widgets created without a parent get the
    // row as their owner here, so each of them must pass through this or another layout to be
    // freed with the form.
    const auto red = [](QWidget* roditelj, std::initializer_list<QWidget*> w) {
        auto* r = new QWidget(roditelj);
        auto* l = new QHBoxLayout(r);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget* x : w) {
            x->setParent(r);
            l->addWidget(x);
        }
        return r;
    };
    deDatumRezervacije = new framework::TKWDateEdit;
    edtRezervacija = new QLineEdit;
    edtRezervacija->setMaxLength(50);
    fo->addRow(QStringLiteral("Datum i broj rezervacije:"),
               red(osnovno, {deDatumRezervacije, edtRezervacija}));
    edtNaziv = new QLineEdit(osnovno);
    edtNaziv->setMaxLength(50);
    fo->addRow(QStringLiteral("Naziv:"), edtNaziv);
    edtImeIPrezime = new QLineEdit(osnovno);
    edtImeIPrezime->setMaxLength(50);
    fo->addRow(QStringLiteral("Ime i prezime: "), edtImeIPrezime);
    edtPrezime = new QLineEdit;
    edtIme = new QLineEdit;
    fo->addRow(QStringLiteral("Prezime:"),
               red(osnovno, {edtPrezime, new QLabel(QStringLiteral("Ime:")), edtIme}));
    deSmjestajOdDatuma = new framework::TKWDateEdit;
    deSmjestajDoDatuma = new framework::TKWDateEdit;
    edtSmjestajBrojDana = new QLineEdit;
    edtSmjestajBrojDana->setObjectName(QStringLiteral("SmjestajBrojDana"));
    edtSmjestajBrojDana->setValidator(new QIntValidator(0, 100000, edtSmjestajBrojDana));
    edtSmjestajBrojDana->setAlignment(Qt::AlignRight);
    edtSmjestajBrojDana->setMaximumWidth(60);
    fo->addRow(QStringLiteral("Od datuma -Do datuma:"),
               red(osnovno, {deSmjestajOdDatuma, deSmjestajDoDatuma, edtSmjestajBrojDana}));
    cbSoba = new QComboBox(osnovno);
    fo->addRow(QStringLiteral("Soba/Apartman:"), cbSoba);
    edtMjesto = new QLineEdit(osnovno);
    fo->addRow(QStringLiteral("Mjesto:"), edtMjesto);
    edtBrojOsoba = new QLineEdit;
    edtBrojOsoba->setValidator(new QIntValidator(0, 10000, edtBrojOsoba));
    edtPlaca = new QLineEdit;
    fo->addRow(QStringLiteral("Broj osoba:"),
               red(osnovno, {edtBrojOsoba, new QLabel(QStringLiteral("Plaća:")), edtPlaca,
                             new QLabel(QStringLiteral("%"))}));
    cbDrzava = new QComboBox(osnovno);
    fo->addRow(QStringLiteral("Država:"), cbDrzava);
    cbUsluga = new QComboBox(osnovno);
    fo->addRow(QStringLiteral("Usluga:"), cbUsluga);
    edtJedinicnaCijena = new QLineEdit;
    edtJedinicnaCijena->setAlignment(Qt::AlignRight);
    lblUkupno = new QLabel(QStringLiteral("0,00 EUR"));
    fo->addRow(QStringLiteral("Cijena: "), red(osnovno, {edtJedinicnaCijena, lblUkupno}));
    edtCijena = new QLineEdit;
    edtCijena->setAlignment(Qt::AlignRight);
    btnCijenaValuta = new QPushButton(QStringLiteral("<"));
    btnCijenaValuta->setMaximumWidth(30);
    fo->addRow(QStringLiteral("Ukupna cijena: "), red(osnovno, {edtCijena, btnCijenaValuta}));
    edtPopust = new QLineEdit;
    edtPopust->setAlignment(Qt::AlignRight);
    fo->addRow(QStringLiteral("Popust: "), red(osnovno, {edtPopust, new QLabel(QStringLiteral("%"))}));
    cbPoslovnaJedinica = new QComboBox(osnovno);
    fo->addRow(QStringLiteral("Poslovna jedinica:"), cbPoslovnaJedinica);
    edtIznosPredujma = new QLineEdit;
    edtIznosPredujma->setAlignment(Qt::AlignRight);
    btnPredujamValuta = new QPushButton(QStringLiteral("<"));
    btnPredujamValuta->setMaximumWidth(30);
    lblIznosPredujma = new QLabel(QStringLiteral("Iznos predujma:"), osnovno);
    fo->addRow(lblIznosPredujma, red(osnovno, {edtIznosPredujma, btnPredujamValuta}));
    memoOpis = new QPlainTextEdit(osnovno);
    memoOpis->setMaximumHeight(70);
    fo->addRow(QStringLiteral("Opis / Napomena:"), memoOpis);

    auto* fd = new QFormLayout(dodatno);
    cbAgencija = new QComboBox(dodatno);
    fd->addRow(QStringLiteral("Turistička agencija: "), cbAgencija);
    chkSmjestajPlacaAgencija = new QCheckBox(dodatno);
    fd->addRow(QStringLiteral("Smještaj plaća agencija:"), chkSmjestajPlacaAgencija);
    edtAdresa = new QLineEdit(dodatno);
    edtAdresa->setMaxLength(100);
    fd->addRow(QStringLiteral("Ulica i broj:"), edtAdresa);

    auto* dno = new QHBoxLayout;
    dno->addStretch();
    btnPotvrdi = new QPushButton(QStringLiteral("&Potvrdi"), this);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    dno->addWidget(btnPotvrdi);
    dno->addWidget(btnOdustani);
    glavni->addLayout(dno);

    // The lists put the key in column 0 and the visible text in column 1, as napuniPopis expects.
    // Keys are cast to text so that goliKljuc can work on them.
    napuniPopis(
        cbSoba,
        QStringLiteral("SELECT CAST(ID AS text), Naziv1 FROM PoslovniPartneri WHERE SmjestajnaJedinica = 1"
                       " ORDER BY Naziv1"));
    napuniPopis(cbDrzava, QStringLiteral("SELECT CAST(ID AS text), Naziv FROM Drzave ORDER BY Naziv"));
    napuniPopis(cbUsluga,
                QStringLiteral(
                    "SELECT CAST(ID AS text), Naziv FROM FakturiranjeRoba WHERE Usluga = 1 ORDER BY Naziv"));
    napuniPopis(cbAgencija,
                QStringLiteral("SELECT CAST(ID AS text), Naziv FROM TuristickeAgencije ORDER BY Naziv"));
    // Two more columns travel with each unit: its code, needed for the reservation number, and the
    // service preselected for a new reservation. The final false leaves out the blank row, so a
    // unit is selected whenever the table has one.
    napuniPopis(
        cbPoslovnaJedinica,
        QStringLiteral(
            "SELECT CAST(ID AS text), Oznaka || ' - ' || Naziv, Oznaka, CAST(RezervacijeUslugaID AS text)"
            " FROM FakturiranjePoslovneJedinice ORDER BY Oznaka, Naziv"),
        false);

    framework::On(btnPotvrdi, &QPushButton::clicked, this, [this] { btnPotvrdiClick(); });
    framework::On(btnOdustani, &QPushButton::clicked, this, [this] { done(framework::mrCancel); });
    framework::On(btnCijenaValuta, &QPushButton::clicked, this, [this] { OtvoriTecaj(true); });
    framework::On(btnPredujamValuta, &QPushButton::clicked, this, [this] { OtvoriTecaj(false); });
    framework::On(edtNaziv, &QLineEdit::editingFinished, this, [this] { InitImeIPrezime(); });
    // The check comes first because it may replace a negative discount with zero, and the price
    // must be calculated from the corrected value.
    framework::On(edtPopust, &QLineEdit::editingFinished, this, [this] {
        provjeriPopust();
        IzracunajCijenu();
    });
    framework::On(edtCijena, &QLineEdit::editingFinished, this, [this] { PopustIzUkupneCijene(); });
    // textEdited fires on typing but not on setText, so the handlers can write the number of
    // nights themselves without calling promjenaNocenja in a circle.
    framework::On(edtSmjestajBrojDana, &QLineEdit::textEdited, this, [this] { promjenaNocenja(); });
    framework::On(deSmjestajOdDatuma, &QLineEdit::editingFinished, this, [this] { promjenaDatuma(); });
    framework::On(deSmjestajDoDatuma, &QLineEdit::editingFinished, this, [this] { promjenaDatuma(); });
    framework::On(deDatumRezervacije, &QLineEdit::editingFinished, this, [this] { NumerirajRezervaciju(); });
    // FormShow also changes this combo box; puni_ keeps that from drawing a number before the date
    // is set.
    framework::On(cbPoslovnaJedinica, &QComboBox::currentIndexChanged, this, [this] {
        if (!puni_)
            NumerirajRezervaciju();
    });
    framework::On(cbSoba, &QComboBox::currentIndexChanged, this, [this] {
        if (!puni_)
            promjenaCijene();
    });
    // A new service brings a new list price and cancels the discount. promjenaCijene has already
    // calculated the total with the old discount, so it must be calculated again after the reset.
    framework::On(cbUsluga, &QComboBox::currentIndexChanged, this, [this] {
        if (puni_)
            return;
        promjenaCijene();
        edtPopust->setText(iznosTekst(rtl::Currency()));
        IzracunajCijenu();
    });
    framework::On(edtJedinicnaCijena, &QLineEdit::editingFinished, this, [this] { IzracunajCijenu(); });
    // The label becomes a link so that a click emits linkActivated; the style keeps it looking
    // like the other labels.
    lblIznosPredujma->setText(
        QStringLiteral("<a href=\"#\" style=\"color: black; text-decoration: none\">Iznos predujma:</a>"));
    framework::On(lblIznosPredujma, &QLabel::linkActivated, this, [] {
        framework::ShowMessage(QStringLiteral(
            "Stavku za knjiženje predujma ažurirajte pod Program -> Opće postavke -> Ostalo."));
    });
}

// Refills a list from a query. The first column becomes the item's key and the second its text;
// with more than three columns, the third and fourth are kept under UserRole + 1 and UserRole + 2,
// where NumerirajRezervaciju and FormShow read them.
void TfrmRecepcijaUvidRezervacija::napuniPopis(QComboBox* cb, const QString& sql, bool prazno) {
    // The earlier value is put back at the end instead of plain false, so a call made while the
    // form is already being filled doesn't unmute the handlers too early.
    const bool bilo = puni_;
    puni_ = true;
    cb->clear();
    if (prazno)
        cb->addItem(QString(), QString());
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(sql);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        cb->addItem(q.Fields(1).AsString(), goliKljuc(q.Fields(0).AsString()));
        if (q.FieldCount() > 3) {
            cb->setItemData(cb->count() - 1, q.Fields(2).AsString(), Qt::UserRole + 1);
            cb->setItemData(cb->count() - 1, goliKljuc(q.Fields(3).AsString()), Qt::UserRole + 2);
        }
    }
    puni_ = bilo;
}

// A dialog can get more than one show event, for example after being hidden. Filling runs on the
// first one only, since a second run would overwrite what the user has typed.
void TfrmRecepcijaUvidRezervacija::showEvent(QShowEvent* e) {
    TModalDialog::showEvent(e);
    if (otvoreno_)
        return;
    otvoreno_ = true;
    framework::Guard([this] { FormShow(); });
}

// QDialog's accept and reject both end in done, so this is the one place where the main window
// gets back the title remembered by FormShow. A null title means none was remembered, and the
// window is left alone.
void TfrmRecepcijaUvidRezervacija::done(int r) {
    if (QWidget* glavni =
            framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr)
        if (!CaptionPozivneForme.isNull())
            glavni->setWindowTitle(CaptionPozivneForme);
    TModalDialog::done(r);
}

// Fills the form once, on first show. The whole filling runs with puni_ set, because a change of
// service would otherwise replace a stored price with the list price and clear the discount.
void TfrmRecepcijaUvidRezervacija::FormShow() {
    if (QWidget* glavni =
            framework::shellHooks().GlavniProzor.isSet() ? framework::shellHooks().GlavniProzor() : nullptr)
        CaptionPozivneForme = glavni->windowTitle();
    IzmjenaRezervacije = false;
    puni_ = true;
    try {
        QString zadanaJedinica;
        // The default unit is a convenience: if the setting can't be read, the name stays empty
        // and the unit already selected in the list remains.
        try {
            zadanaJedinica = framework::dokumentServisi().PodatakRadneOrganizacije(
                QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
        } catch (const std::exception&) {
        }
        // Stays empty both for a blank key and when the load returns no record; either way the
        // form opens as a new reservation.
        std::optional<PodaciRezervacije> r;
        if (!TRezervacijaID.trimmed().isEmpty())
            r = UcitajRezervaciju(conn_, TRezervacijaID);
        if (r) {
            // The full record is kept, because Podaci starts from it and so carries over the
            // fields that have no widget here.
            procitano_ = *r;
            odaberiKljuc(cbPoslovnaJedinica, r->PoslovnaJedinicaID);
            deDatumRezervacije->SetDate(r->DatumRezervacije.isValid() ? QVariant(r->DatumRezervacije)
                                                                      : QVariant());
            edtRezervacija->setText(r->Rezervacija);
            edtNaziv->setText(r->OrganizacijskaJedinica);
            edtImeIPrezime->setText(r->ImeIPrezime);
            edtPrezime->setText(r->Prezime);
            edtIme->setText(r->Ime);
            deSmjestajOdDatuma->SetDate(r->SmjestajOdDatuma.isValid() ? QVariant(r->SmjestajOdDatuma)
                                                                      : QVariant());
            deSmjestajDoDatuma->SetDate(r->SmjestajDoDatuma.isValid() ? QVariant(r->SmjestajDoDatuma)
                                                                      : QVariant());
            // The nights are derived from the two dates rather than read from the record, so the
            // box agrees with the dates on opening.
            edtSmjestajBrojDana->setText(
                QString::number(BrojNocenja(r->SmjestajOdDatuma, r->SmjestajDoDatuma)));
            odaberiKljuc(cbSoba, r->PoslovniPartnerID);
            edtMjesto->setText(r->MjestoPrebivalista);
            edtBrojOsoba->setText(r->BrojOsoba ? QString::number(*r->BrojOsoba) : QString());
            edtPlaca->setText(iznosTekst(r->PostotakZaCjenuSmjestaja));
            odaberiKljuc(cbDrzava, r->DrzavaPrebivalistaID);
            odaberiKljuc(cbUsluga, r->VrstaUslugeID);
            edtJedinicnaCijena->setText(iznosTekst(r->JedinicnaCijena));
            // The stored total is shown as it was saved and isn't recalculated on opening.
            edtCijena->setText(iznosTekst(r->Cijena));
            edtPopust->setText(TekstBroja(r->PopustPosto.toDouble(), 4));
            edtIznosPredujma->setText(iznosTekst(r->IznosPredujma));
            memoOpis->setPlainText(r->RecepcijaOpis);
            odaberiKljuc(cbAgencija, r->TuristickaAgencijaID);
            chkSmjestajPlacaAgencija->setChecked(r->SmjestajPlacaAgencija);
            edtAdresa->setText(r->AdresaPrebivalista);
            cijenaValutaID_ = r->CijenaValutaID;
            predujamValutaID_ = r->PredujamValutaID;
            cijenaUValuti_ = r->CijenaUValuti;
            predujamUValuti_ = r->PredujamUValuti;
            cijenaTecaj_ = r->CijenaTecajIznos;
            predujamTecaj_ = r->PredujamTecajIznos;
            // The room and dates as loaded; PotvrdiRezervaciju compares them with the form to
            // decide whether the occupancy question is needed. The room is compared by its visible
            // name, not by key.
            IzmjenaRezervacije_soba = cbSoba->currentText().trimmed();
            IzmjenaRezervacije_SmjestajOdDatuma = r->SmjestajOdDatuma;
            IzmjenaRezervacije_SmjestajDoDatuma = r->SmjestajDoDatuma;
            IzmjenaRezervacije = true;
            // The label shows the amount before persons and discount: a unit price of 50,00 for 3
            // nights gives 150,00, whatever the stored total is.
            lblUkupno->setText(iznosTekst(rtl::Currency::fromRaw(r->JedinicnaCijena.raw() * nocenja())));
        } else {
            // The findData test matters because odaberiKljuc would jump to row 0 for an unknown
            // key.
            if (!zadanaJedinica.isEmpty() && cbPoslovnaJedinica->findData(goliKljuc(zadanaJedinica)) >= 0)
                odaberiKljuc(cbPoslovnaJedinica, zadanaJedinica);
            // Unit and date must both be set before NumerirajRezervaciju, which builds the number
            // from the unit's code and the year of this date.
            deDatumRezervacije->SetDate(QDate::currentDate());
            puni_ = false;
            NumerirajRezervaciju();
            puni_ = true;
            const QDate danas = QDate::currentDate();
            // The presets count only as a pair. If either date is missing, both are ignored and
            // the stay runs from today to tomorrow, one night.
            if (!TSmjestajOdDatuma.isValid() || !TSmjestajDoDatuma.isValid()) {
                deSmjestajOdDatuma->SetDate(danas);
                deSmjestajDoDatuma->SetDate(danas.addDays(1));
                edtSmjestajBrojDana->setText(QStringLiteral("1"));
            } else {
                deSmjestajOdDatuma->SetDate(TSmjestajOdDatuma.date());
                deSmjestajDoDatuma->SetDate(TSmjestajDoDatuma.date());
                edtSmjestajBrojDana->setText(
                    QString::number(BrojNocenja(TSmjestajOdDatuma.date(), TSmjestajDoDatuma.date())));
            }
            // The room preset is a name, so it is looked up by text; a name that isn't in the list
            // leaves the blank row selected.
            if (!TSobaApartman.trimmed().isEmpty()) {
                const int i = cbSoba->findText(TSobaApartman.trimmed());
                if (i >= 0)
                    cbSoba->setCurrentIndex(i);
            }
            // The service comes from the selected unit, so the unit has to be chosen before this.
            // A unit without one selects the blank row.
            const QString usluga = cbPoslovnaJedinica->currentData(Qt::UserRole + 2).toString();
            odaberiKljuc(cbUsluga, usluga);
            edtPlaca->setText(QStringLiteral("100,00"));
            edtBrojOsoba->setText(QStringLiteral("1"));
            edtPopust->setText(TekstBroja(0, 4));
            puni_ = false;
            // The price is fetched once, after unit, service, room and dates are in place, since
            // the price list lookup takes all of them.
            promjenaCijene();
            puni_ = true;
        }
        pcUnos->setCurrentIndex(0);
        edtNaziv->setFocus();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Došlo je do greške: ") + ado::messageOf(e));
    }
    // Repeated after the catch, so that an error halfway through the filling doesn't leave the
    // combo box handlers muted.
    puni_ = false;
    // In a group reservation the room and dates aren't entered here. They are emptied and locked,
    // so Podaci returns an empty room key and invalid dates, and GrupnaRezervacija_Post passes the
    // separate list along with them.
    if (TGrupnaRezervacija) {
        puni_ = true;
        cbSoba->setCurrentIndex(0);
        deSmjestajOdDatuma->SetDate(QVariant());
        deSmjestajDoDatuma->SetDate(QVariant());
        edtSmjestajBrojDana->clear();
        puni_ = false;
        for (QWidget* w :
             {static_cast<QWidget*>(cbSoba), static_cast<QWidget*>(deSmjestajOdDatuma),
              static_cast<QWidget*>(deSmjestajDoDatuma), static_cast<QWidget*>(edtSmjestajBrojDana)})
            w->setEnabled(false);
    }
}

// An empty or unreadable box counts as 0 nights, which also makes the amount in lblUkupno zero.
int TfrmRecepcijaUvidRezervacija::nocenja() const {
    bool ok = false;
    const int n = edtSmjestajBrojDana->text().trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Gives a number only when the unit has a code, the date is valid and the number box is empty. A
// number already there, typed or loaded, is never replaced; to get a new one, the user empties the
// box and then changes the unit or leaves the date.
void TfrmRecepcijaUvidRezervacija::NumerirajRezervaciju() {
    const QString oznaka = cbPoslovnaJedinica->currentData(Qt::UserRole + 1).toString();
    const QDate d = datumEdita(deDatumRezervacije);
    if (oznaka.trimmed().isEmpty() || !d.isValid() || !edtRezervacija->text().trimmed().isEmpty())
        return;
    edtRezervacija->setText(NoviBrojRezervacije(conn_, oznaka, d.year()));
}

// The nights drive the end date: from 10 May, 3 nights put the end on 13 May. With 0 nights or no
// start date the end date stays, but the price is still recalculated.
void TfrmRecepcijaUvidRezervacija::promjenaNocenja() {
    const int n = nocenja();
    const QDate od = datumEdita(deSmjestajOdDatuma);
    if (n > 0 && od.isValid())
        deSmjestajDoDatuma->SetDate(od.addDays(n));
    IzracunajCijenu();
}

// The dates drive the nights. A missing end date becomes the day after the start, so a start of 10
// May alone gives 11 May.
void TfrmRecepcijaUvidRezervacija::promjenaDatuma() {
    const QDate od = datumEdita(deSmjestajOdDatuma);
    QDate do_ = datumEdita(deSmjestajDoDatuma);
    if (!do_.isValid() && od.isValid()) {
        do_ = od.addDays(1);
        deSmjestajDoDatuma->SetDate(do_);
    }
    if (od.isValid() && do_.isValid()) {
        const QString tekst = QString::number(BrojNocenja(od, do_));
        // Only a changed number of nights goes on to the price, so leaving a date without a change
        // doesn't overwrite a total typed by hand. The call is direct because setText emits no
        // textEdited.
        if (tekst != edtSmjestajBrojDana->text()) {
            edtSmjestajBrojDana->setText(tekst);
            promjenaNocenja();
        }
    }
}

// Looks up the unit price for the current unit, service, room and dates. A database error is shown
// and gives a zero price, so the form stays usable and the price can be typed in.
rtl::Currency TfrmRecepcijaUvidRezervacija::DohvatiJedinicnuCijenuIzCjenika() {
    try {
        // The qualifier is needed: without it the name would mean this method itself.
        return reception::DohvatiJedinicnuCijenuIzCjenika(
            conn_, odabraniKljuc(cbPoslovnaJedinica), odabraniKljuc(cbUsluga), odabraniKljuc(cbSoba),
            datumEdita(deSmjestajOdDatuma), datumEdita(deSmjestajDoDatuma));
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage(QStringLiteral("Greška u dohvatu cjenika: ") + e.message());
        return {};
    }
}

// Replaces the unit price, even one typed by hand, with the list price and recalculates the total
// from it.
void TfrmRecepcijaUvidRezervacija::promjenaCijene() {
    edtJedinicnaCijena->setText(iznosTekst(DohvatiJedinicnuCijenuIzCjenika()));
    IzracunajCijenu();
}

// Recalculates two amounts from the unit price: lblUkupno shows price times nights, and edtCijena
// the total after persons and discount. For 45,50 and 3 nights the label reads 136,50. An
// unreadable unit price leaves both as they were.
void TfrmRecepcijaUvidRezervacija::IzracunajCijenu() {
    const auto jc = ProcitajIznos(edtJedinicnaCijena->text());
    if (!jc)
        return;
    const int n = nocenja();
    lblUkupno->setText(iznosTekst(rtl::Currency::fromRaw(jc->raw() * n)));
    bool ok = false;
    const int osobe = edtBrojOsoba->text().trimmed().toInt(&ok);
    // An empty or unreadable discount counts as none, while an unreadable number of persons is
    // passed on as no value rather than as 0.
    const auto popust = ProcitajIznos(edtPopust->text()).value_or(rtl::Currency());
    edtCijena->setText(iznosTekst(reception::IzracunajCijenu(
        *jc, n, cbUsluga->currentText(), ok ? std::optional<int>(osobe) : std::nullopt, popust)));
}

// The reverse of IzracunajCijenu: a total typed by hand gives the discount that leads to it.
// Writing edtPopust by setText doesn't emit editingFinished, so the typed total isn't calculated
// over.
void TfrmRecepcijaUvidRezervacija::PopustIzUkupneCijene() {
    const auto ukupna = ProcitajIznos(edtCijena->text()).value_or(rtl::Currency());
    const PopustUkupne p =
        reception::PopustIzUkupneCijene(ProcitajIznos(edtJedinicnaCijena->text()), nocenja(), ukupna);
    // A total above the full amount is reported and the cursor returned to it; the discount is
    // still rewritten below from the result.
    if (p.prevelika) {
        framework::ShowMessage(QStringLiteral("Promjenjena ukupna cijena ne može biti veća od ukupno. "));
        edtCijena->setFocus();
    }
    // Four decimals, since a discount worked back from a total is seldom round; two decimals would
    // turn 33,3333 into 33,33 and shift the total at the next calculation.
    edtPopust->setText(TekstBroja(p.popust.toDouble(), 4));
}

// Replaces a negative discount with zero after a message. Text that can't be read counts as zero
// and passes without one.
void TfrmRecepcijaUvidRezervacija::provjeriPopust() {
    if (ProcitajIznos(edtPopust->text()).value_or(rtl::Currency()).raw() < 0) {
        framework::ShowMessage(QStringLiteral("Popust ne može biti manji od 0. "));
        edtPopust->setText(TekstBroja(0, 4));
    }
}

// Splits the entered name into surname, first name and full name and writes all of them back, the
// name itself included, over what the boxes held. An empty name changes nothing.
void TfrmRecepcijaUvidRezervacija::InitImeIPrezime() {
    if (edtNaziv->text().trimmed().isEmpty())
        return;
    const ImeGosta g = reception::InitImeIPrezime(edtNaziv->text());
    edtNaziv->setText(g.OrganizacijskaJedinica);
    edtPrezime->setText(g.Prezime);
    edtIme->setText(g.Ime);
    edtImeIPrezime->setText(g.ImeIPrezime);
}

// Gathers the form into a record without checking it. It starts from the record read in FormShow,
// so fields without a widget survive an edit. Amounts that can't be read become zero, and an
// unreadable number of persons becomes no value.
PodaciRezervacije TfrmRecepcijaUvidRezervacija::Podaci() const {
    PodaciRezervacije r = procitano_;
    // An empty key marks a new reservation; the old key is given only when FormShow has loaded one
    // for editing.
    r.ID = IzmjenaRezervacije ? procitano_.ID : QString();
    r.PoslovnaJedinicaID = odabraniKljuc(cbPoslovnaJedinica);
    r.PoslovniPartnerID = odabraniKljuc(cbSoba);
    r.VrstaUslugeID = odabraniKljuc(cbUsluga);
    r.DrzavaPrebivalistaID = odabraniKljuc(cbDrzava);
    r.TuristickaAgencijaID = odabraniKljuc(cbAgencija);
    r.CijenaValutaID = cijenaValutaID_;
    r.PredujamValutaID = predujamValutaID_;
    r.DatumRezervacije = datumEdita(deDatumRezervacije);
    r.Rezervacija = edtRezervacija->text();
    r.OrganizacijskaJedinica = edtNaziv->text();
    r.ImeIPrezime = edtImeIPrezime->text();
    r.Prezime = edtPrezime->text();
    r.Ime = edtIme->text();
    r.MjestoPrebivalista = edtMjesto->text();
    r.AdresaPrebivalista = edtAdresa->text();
    r.RecepcijaOpis = memoOpis->toPlainText();
    r.SmjestajOdDatuma = datumEdita(deSmjestajOdDatuma);
    r.SmjestajDoDatuma = datumEdita(deSmjestajDoDatuma);
    bool ok = false;
    const int osobe = edtBrojOsoba->text().trimmed().toInt(&ok);
    r.BrojOsoba = ok ? std::optional<int>(osobe) : std::nullopt;
    r.PostotakZaCjenuSmjestaja = ProcitajIznos(edtPlaca->text()).value_or(rtl::Currency());
    r.JedinicnaCijena = ProcitajIznos(edtJedinicnaCijena->text()).value_or(rtl::Currency());
    r.Cijena = ProcitajIznos(edtCijena->text()).value_or(rtl::Currency());
    r.PopustPosto = ProcitajIznos(edtPopust->text()).value_or(rtl::Currency());
    r.IznosPredujma = ProcitajIznos(edtIznosPredujma->text()).value_or(rtl::Currency());
    // The foreign currency amounts and rates have no boxes here; they come from the members that
    // FormShow loads and OtvoriTecaj changes.
    r.CijenaUValuti = cijenaUValuti_;
    r.PredujamUValuti = predujamUValuti_;
    r.CijenaTecajIznos = cijenaTecaj_;
    r.PredujamTecajIznos = predujamTecaj_;
    r.SmjestajPlacaAgencija = chkSmjestajPlacaAgencija->isChecked();
    return r;
}

// Shared by the single and the group save. Names made up of spaces count as empty; the first
// failing check puts the cursor in its box and stops.
bool TfrmRecepcijaUvidRezervacija::imaNaziv(const PodaciRezervacije& r) {
    if (r.OrganizacijskaJedinica.trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati naziv."));
        pcUnos->setCurrentIndex(0);
        edtNaziv->setFocus();
        return false;
    }
    if (r.ImeIPrezime.trimmed().isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati ime i prezime."));
        edtImeIPrezime->setFocus();
        return false;
    }
    return true;
}

// Checks and saves one reservation. Returns "mrOk" after a save and an empty string whenever the
// form should stay open, with the cursor where possible in the box to be corrected.
QString TfrmRecepcijaUvidRezervacija::PotvrdiRezervaciju() {
    const PodaciRezervacije r = Podaci();
    const QString soba = cbSoba->currentText().trimmed();
    bool odbijeno = false;
    // An edit that leaves room and both dates alone, say one that changes just the price, skips
    // the occupancy question; moving the guest to another room or day asks it.
    const bool iste = IzmjenaRezervacije && IzmjenaRezervacije_soba.trimmed() == soba &&
                      IzmjenaRezervacije_SmjestajOdDatuma == r.SmjestajOdDatuma &&
                      IzmjenaRezervacije_SmjestajDoDatuma == r.SmjestajDoDatuma;
    // The question comes before the field checks, but a No is only remembered. Missing names, room
    // or reversed dates are reported first, and the refusal takes effect just before the save.
    if (!iste &&
        funkcije::ProvjeriZauzetostSobe(conn_, soba, r.SmjestajOdDatuma.startOfDay(),
                                        r.SmjestajDoDatuma.startOfDay()) &&
        framework::AskYesNo(QStringLiteral("Unutar perioda postoji rezervacija. ") + kCRLF +
                                QStringLiteral("Da li želite dodati novu rezervaciju unutar istog perioda?"),
                            framework::MessageKind::Confirmation) != QMessageBox::Yes)
        odbijeno = true;
    if (!imaNaziv(r))
        return {};
    if (r.PoslovniPartnerID.isEmpty()) {
        framework::ShowMessage(QStringLiteral("Morate upisati Soba/Apartman."));
        cbSoba->setFocus();
        return {};
    }
    // Reversed dates are refused; equal dates pass, and the test is skipped when either date is
    // missing.
    if (r.SmjestajOdDatuma.isValid() && r.SmjestajDoDatuma.isValid() &&
        r.SmjestajDoDatuma < r.SmjestajOdDatuma) {
        framework::ShowMessage(
            QStringLiteral("Smještaj od datuma ne može biti veći od smještaja do datuma."));
        deSmjestajOdDatuma->setFocus();
        return {};
    }
    if (odbijeno) {
        pcUnos->setCurrentIndex(0);
        deSmjestajOdDatuma->setFocus();
        return {};
    }
    try {
        SpremljeniID = SpremiRezervaciju(conn_, r);
    } catch (const EZauzeto& e) {
        framework::ShowMessage(e.poruka());
        pcUnos->setCurrentIndex(0);
        deSmjestajOdDatuma->setFocus();
        return {};
    } catch (const ado::EDatabaseError& e) {
        const QString t = e.message();
        QString poruka;
        // The category chooses a readable sentence, and the database's own text follows it after a
        // blank line.
        if (e.category() == ado::ErrorCategory::UniqueViolation)
            poruka = QStringLiteral("Poslovni partner s tim Nazivom 1 i Nazivom 2 već postoji!") + kCRLF +
                     QStringLiteral("Potražite ga u popisu poslovnih partnera.");
        else if (e.category() == ado::ErrorCategory::NotNullViolation)
            poruka = QStringLiteral("Nedostaje obavezan podatak.");
        else if (e.category() == ado::ErrorCategory::DataError)
            poruka = QStringLiteral("Nisu uneseni svi podaci ili su krivo uneseni.");
        else
            poruka = QStringLiteral("Dodavanje poslovnog partnera nije uspjelo!");
        framework::ShowMessage(poruka + kCRLF + kCRLF + t);
        return {};
    }
    // Reached only after a successful save, so failed attempts leave no entry in the activity log.
    framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Prijava"),
                              QStringLiteral("Gost prijavljen"),
                              QStringLiteral("Ime i prezime: ") + r.ImeIPrezime);
    return QStringLiteral("mrOk");
}

// Saves the shared data together with the list of the group, using the same return values as
// PotvrdiRezervaciju. SpremljeniID isn't set on this path.
QString TfrmRecepcijaUvidRezervacija::GrupnaRezervacija_Post() {
    const PodaciRezervacije r = Podaci();
    if (!imaNaziv(r))
        return {};
    const QVector<recListaGrupnaRezervacija> prazna;
    // A caller that has set no list is treated like one with an empty list: the form closes with
    // OK, with nothing saved and nothing logged.
    const QVector<recListaGrupnaRezervacija>& lista =
        ListaGrupnaRezervacija ? *ListaGrupnaRezervacija : prazna;
    if (lista.isEmpty())
        return QStringLiteral("mrOk");
    try {
        SpremiGrupnuRezervaciju(conn_, r, lista);
    } catch (const EZauzeto& e) {
        framework::ShowMessage(QStringLiteral("Došlo je do greške kod kreiranja grupne rezervacije.") +
                               kCRLF + kCRLF + e.poruka());
        return {};
    } catch (const ado::EDatabaseError& e) {
        const QString t = e.message();
        if (e.category() == ado::ErrorCategory::UniqueViolation)
            framework::ShowMessage(
                QStringLiteral("Poslovni partner s tim Nazivom 1 i Nazivom 2 već postoji!") + kCRLF +
                QStringLiteral("Potražite ga u popisu poslovnih partnera.") + kCRLF + kCRLF + t);
        else
            framework::ShowMessage(QStringLiteral("Došlo je do greške kod kreiranja grupne rezervacije.") +
                                   kCRLF + kCRLF + t);
        return {};
    }
    framework::UpisiAktivnost(QStringLiteral("Recepcija"), QStringLiteral("Prijava"),
                              QStringLiteral("Gost prijavljen"),
                              QStringLiteral("Ime i prezime: ") + r.ImeIPrezime);
    return QStringLiteral("mrOk");
}

// An empty result keeps the form open with the user's entries, so they can be corrected and
// confirmed again.
void TfrmRecepcijaUvidRezervacija::btnPotvrdiClick() {
    const QString rezultat = TGrupnaRezervacija ? GrupnaRezervacija_Post() : PotvrdiRezervaciju();
    if (rezultat == QLatin1String("mrOk"))
        done(framework::mrOk);
}

// Opens the exchange rate dialog for the price or for the advance payment. Amount, currency and
// rate go in and come back together, since Podaci saves all three beside the converted amount.
void TfrmRecepcijaUvidRezervacija::OtvoriTecaj(bool zaCijenu) {
    (zaCijenu ? edtCijena : edtIznosPredujma)->setFocus();
    TfrmRecepcijaUvidTecaj d(this, conn_, zaCijenu ? cijenaUValuti_ : predujamUValuti_,
                             zaCijenu ? cijenaValutaID_ : predujamValutaID_,
                             zaCijenu ? cijenaTecaj_ : predujamTecaj_);
    framework::ShowModal(d);
    if (zaCijenu) {
        cijenaUValuti_ = d.Iznos();
        cijenaValutaID_ = d.ValutaID();
        cijenaTecaj_ = d.Tecaj();
        // Setting the text doesn't emit editingFinished, so the discount isn't derived from the
        // converted total at this point.
        edtCijena->setText(iznosTekst(d.Rezultat()));
    } else {
        predujamUValuti_ = d.Iznos();
        predujamValutaID_ = d.ValutaID();
        predujamTecaj_ = d.Tecaj();
        edtIznosPredujma->setText(iznosTekst(d.Rezultat()));
    }
}

} // namespace reception
