/*
 * Describes the guest book as a table of fields and adds to the generic TfrmSifarnik form what
 * that table cannot express. The constructor extends the form's SQL, adds buttons and two time
 * pickers, and gives new rows their defaults. Moving to a row loads the pickers, remembers its
 * year and number, and installs the handlers that derive one field from another. Before a post,
 * the times are joined to the stay's dates and the row is checked; a refusal shows a message,
 * moves the focus and aborts the post. The flag punjenjeVremena_ keeps loading the pickers from
 * counting as an edit.
 */
#include "reception/TfrmRecepcijaKnjigaGostiju.h"

#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reception/ApiEVisitor.h"
#include "reception/Prijave.h"
#include "reception/ProzorDohvata.h"
#include "reception/TfrmRecepcijaFiltriraj.h"
#include "reception/TfrmRecepcijaUvidPrijave.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimeEdit>

namespace reception {

namespace {

// Short names for the field kinds, to keep the long table below readable. The unnamed namespace
// keeps them local to this source file.
constexpr masterdata::Vrsta T = masterdata::Vrsta::Tekst;
constexpr masterdata::Vrsta D = masterdata::Vrsta::Datum;
constexpr masterdata::Vrsta L = masterdata::Vrsta::Lookup;
constexpr masterdata::Vrsta Z = masterdata::Vrsta::Zastavica;

} // namespace

// Returns a reference to a static object that is built on the first call and lives until the
// program ends, so callers may keep the reference.
const masterdata::Sifarnik& OpisKnjigeGostiju() {
    // Each field entry gives page and group split by "|", then column, caption and kind; lookups
    // add their query and, for some, the columns to show. Two texts are also used as keys by the
    // constructor: it finds the editor "edtBoravakDoDatuma" by object name and the label "Kat.
    // boravišne pristojbe:" by its exact caption, so changing either here needs the same change
    // there.
    static const masterdata::Sifarnik s = {
        .klasa = "TfrmRecepcijaKnjigaGostiju",
        .naslov = "Knjiga gostiju",
        .tablica = "RecepcijaGosti",
        .redoslijed =
            "EXTRACT(YEAR FROM KnjigaGostijuDatum) DESC, KnjigaGostijuRedniBroj DESC, Rezervacija DESC",
        .polja = {{"Osnovno|Knjiga gostiju: ", "KnjigaGostijuDatum", "Datum: ", D},
                  {"Osnovno|Knjiga gostiju: ", "KnjigaGostijuRedniBroj", "Redni broj: ", T},
                  {"Osnovno|Knjiga gostiju: ", "PoslovnaJedinicaID", "Poslovna jedinica:", L,
                   "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Oznaka", "Oznaka",
                   "Naziv"},
                  {"Osnovno|Osnovni podaci: ", "Ime", "Ime: ", T},
                  {"Osnovno|Osnovni podaci: ", "Prezime", "Prezime: ", T},
                  {"Osnovno|Osnovni podaci: ", "SrednjeIme", "Srednje ime: ", T},
                  {"Osnovno|Osnovni podaci: ", "OrganizacijskaJedinica", "Naziv:", T},
                  {"Osnovno|Osnovni podaci: ", "ImeIPrezime", "Naziv 2:", T},
                  {"Osnovno|Smještaj:", "SmjestajOdDatuma", "Od datuma: ", D},
                  {"Osnovno|Smještaj:", "SmjestajDoDatuma", "Do datuma: ", D},
                  {"Osnovno|Smještaj:", "PostotakZaCjenuSmjestaja", "Plaća %:", T},
                  {"Osnovno|Smještaj:", "PoslovniPartnerID", "Smještajna jedinica: ", L,
                   "SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1", "Naziv1"},
                  {"Osnovno|Smještaj:", "VrstaUslugeID", "Usluga: ", L,
                   "SELECT ID, Naziv FROM FakturiranjeRoba ORDER BY Naziv"},
                  {"Osnovno|Smještaj:", "BrojOsoba", "Broj osoba: ", T},
                  {"Osnovno|Smještaj:", "Cijena", "Cijena:", T},
                  {"Osnovno|Smještaj:", "PopustPosto", "Popust %:", T},
                  {"Osnovno|Boravak:", "BoravakOdDatuma", "Od datuma: ", D},
                  {"Osnovno|Boravak:", "BoravakDoDatuma", "Do datuma: ", D},
                  {"Osnovno|Boravak:", "Prijavljen", "Prijavljen: ", Z},
                  {"Osnovno|Boravak:", "Odjavljen", "Odjavljen: ", Z},
                  {"Osnovno|Rezervacija: ", "Rezervacija", "Rezervacija: ", T},
                  {"Osnovno|Rezervacija: ", "DatumRezervacije", "Datum rezervacije:", D},
                  {"Osnovno|eVisitor:", "eVisitorDatumVrijemePrijave", "Prijava:", D},
                  {"Osnovno|eVisitor:", "eVisitorDatumVrijemeOdjave", "Odjava:", D},
                  {"Osnovno|eVisitor:", "eVisitorID", "eVisitor ID:", T},
                  {"Dodatno|Napomena i ostalo: ", "Napomena", "Napomena: ", T},
                  {"Dodatno|Napomena i ostalo: ", "OrganizacijaDolaskaID", "Organizacija dolaska: ", L,
                   "SELECT ID, Naziv FROM TuristOrganizacijaDolaska ORDER BY CodeMI, Naziv"},
                  {"Dodatno|Napomena i ostalo: ", "TuristickaAgencijaID", "Turistička agencija:", L,
                   "SELECT ID, Naziv FROM TuristickeAgencije ORDER BY Naziv"},
                  {"Dodatno|Napomena i ostalo: ", "SmjestajPlacaAgencija", "Smještaj plaća agencija:", Z},
                  {"Dodatno|Napomena i ostalo: ", "KategorijaBoravisnePristojbeID",
                   "Kat. boravišne pristojbe:", L,
                   "SELECT ID, Oznaka, Naziv FROM KategorijeBoravisnePristojbe ORDER BY Oznaka, Naziv",
                   "Oznaka", "Naziv"},
                  {"Dodatno|Ulazak u EU i granični prijelaz: ", "DatumUlaskaUEU", "Datum ulaska u EU: ", D},
                  {"Dodatno|Ulazak u EU i granični prijelaz: ", "GranicniPrijelazID", "Granični prijelaz: ",
                   L, "SELECT ID, Oznaka, Naziv FROM GranicniPrijelazi ORDER BY Oznaka, Naziv", "Naziv"},
                  {"Dodatno|Osobni podaci: ", "Spol", "Spol:", T},
                  {"Dodatno|Osobni podaci: ", "MjestoRodjenja", "Mjesto rođenja:  ", T},
                  {"Dodatno|Osobni podaci: ", "DatumRodjenja", "Datum rođenja: ", D},
                  {"Dodatno|Osobni podaci: ", "DrzavaRodjenjaID", "Država rođenja: ", L,
                   "SELECT ID, Naziv FROM Drzave ORDER BY Naziv"},
                  {"Dodatno|Osobni podaci: ", "DrzavljanstvoID", "Državljanstvo:", L,
                   "SELECT ID, Naziv FROM Drzave ORDER BY Naziv"},
                  {"Dodatno|Osobni podaci: ", "DrzavaPrebivalistaID", "Država prebivališta:", L,
                   "SELECT ID, Naziv FROM Drzave ORDER BY Naziv"},
                  {"Dodatno|Osobni podaci dokument/prebivalište/kontakt: ", "BrojOsobnogDokumenta",
                   "Broj dokumenta: ", T},
                  {"Dodatno|Osobni podaci dokument/prebivalište/kontakt: ", "VrstaOsobnogDokumentaID",
                   "Vrsta dokumenta: ", L,
                   "SELECT ID, Naziv FROM VrsteOsobnihDokumenata ORDER BY Oznaka, Naziv"},
                  {"Dodatno|Osobni podaci dokument/prebivalište/kontakt: ", "AdresaPrebivalista",
                   "Prebivalište adresa:", T},
                  {"Dodatno|Osobni podaci dokument/prebivalište/kontakt: ", "MjestoPrebivalista",
                   "Prebivalište mjesto: ", T},
                  {"Dodatno|Osobni podaci dokument/prebivalište/kontakt: ", "Telefon", "Telefon: ", T},
                  {"Dodatno|Osobni podaci dokument/prebivalište/kontakt: ", "EMail", "Mail:", T}},
        .modulPristupa = "Recepcija",
        .stupciGrida = {{"KnjigaGostijuRedniBroj", "Rbr"}, {"ImeIPrezime", "Ime i prezime"}}};
    return s;
}

// The base class builds the controls and the SQL from the description first; everything below
// changes or adds to that result, so it relies on the names and texts the base produced.
TfrmRecepcijaKnjigaGostiju::TfrmRecepcijaKnjigaGostiju(QWidget* owner, const QString& modul,
                                                       ado::TADOConnection& conn)
    : TfrmSifarnik(owner, modul, OpisKnjigeGostiju()), conn_(conn) {
    // Only the rows that carry guest data.
    // The billing flag is kept with the row though the pages do not show it.
    QString sql = QStringLiteral("SELECT RacunZaSmjestaj, ") + qMain->SQL.Text().mid(7);
    // Above, mid(7) cuts off the seven characters of "SELECT ", so "SELECT ID, Ime FROM" becomes
    // "SELECT RacunZaSmjestaj, ID, Ime FROM". Here the condition is put in front of the sort
    // order. Both steps need a base statement that starts with "SELECT ", has no WHERE of its own
    // and contains " ORDER BY " once, since replace changes each occurrence.
    sql.replace(QStringLiteral(" ORDER BY "),
                QStringLiteral(
                    " WHERE Ime IS NOT NULL OR Prezime IS NOT NULL OR KnjigaGostijuRedniBroj IS NOT NULL OR "
                    "Rezervacija IS NOT NULL ORDER BY "));
    // RacunZaSmjestaj has to be among the selected columns, because the room handler in
    // qMainAfterScroll writes it through FieldByName.
    qMain->SQL.SetText(sql);
    btnEVisitor = new QPushButton(QStringLiteral("eVisitor"), pnlBottom);
    if (auto* l = qobject_cast<QBoxLayout*>(pnlBottom->layout()))
        l->addWidget(btnEVisitor);
    framework::On(btnEVisitor, &QPushButton::clicked, this, [this] { btnEVisitorClick(); });
    btnFiltriraj = new QPushButton(QStringLiteral("&Filtriraj"), pnlBottom);
    if (auto* l = qobject_cast<QBoxLayout*>(pnlBottom->layout()))
        l->addWidget(btnFiltriraj);
    framework::On(btnFiltriraj, &QPushButton::clicked, this, [this] { btnFiltrirajClick(); });
    // The two times go into the stay's group under its dates.
    QWidget* doDatuma = findChild<QWidget*>(QStringLiteral("edtBoravakDoDatuma"));
    QFormLayout* grupa = nullptr;
    // Climbs from the date editor through its parents until one has a form layout. A widget with
    // no layout, or with another kind, gives null from qobject_cast and the climb goes on; grupa
    // stays null if none is found.
    for (QWidget* w = doDatuma ? doDatuma->parentWidget() : nullptr; w && !grupa; w = w->parentWidget())
        grupa = qobject_cast<QFormLayout*>(w->layout());
    // Makes one time picker with a "<" button that enters the current time. The picker goes into
    // the member passed by reference, and without a group the controls are created but put in no
    // row.
    const auto vrijeme = [this, grupa, doDatuma](QTimeEdit*& e, const char* ime, const char* natpis) {
        QWidget* vlasnik = doDatuma ? doDatuma->parentWidget() : this;
        e = new QTimeEdit(vlasnik);
        e->setObjectName(QString::fromLatin1(ime));
        e->setDisplayFormat(QStringLiteral("HH:mm"));
        // The time is set before timeChanged is connected, so the starting 00:00 does not touch
        // the row.
        e->setTime(QTime(0, 0));
        auto* sada = new QPushButton(QStringLiteral("<"), vlasnik);
        sada->setObjectName(QString::fromLatin1(ime) + QStringLiteral("Sada"));
        sada->setFixedWidth(24);
        // In a dialog, an auto-default button can be pressed by the Enter key, which would
        // overwrite the time with the current one.
        sada->setAutoDefault(false);
        auto* red = new QHBoxLayout;
        red->addWidget(e);
        red->addWidget(sada);
        red->addStretch();
        if (grupa)
            grupa->addRow(QString::fromUtf8(natpis), red);
        // The pointer is captured by copy. setTime emits timeChanged when the value changes, so
        // this button puts the row into edit mode just as typing does.
        framework::On(sada, &QPushButton::clicked, this, [e] { e->setTime(QTime::currentTime()); });
        // A time changed by the user edits the row, as a change of its date would.
        framework::On(e, &QTimeEdit::timeChanged, this, [this] {
            // Three conditions guard the edit: the change is not from prikaziVremena, the dataset
            // is open, and the row is not already being edited or inserted. Without the first,
            // merely moving between rows would start an edit.
            if (!punjenjeVremena_ && qMain->Active() && !ado::InEditModes(qMain->State()))
                qMain->Edit();
        });
    };
    vrijeme(dtpPrijava, "dtpPrijava", "Prijava:");
    vrijeme(dtpOdjava, "dtpOdjava", "Odjava:");
    // The category's caption tells, as in the check-in, where the tourist tax is set.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QStringLiteral("Kat. boravišne pristojbe:"))
            NatpisKategorijePristojbe(l);
    // Fills a fresh row with its business unit, book date, book number and, when there is one, the
    // way the arrival was organised.
    qMain->AfterInsert = [this](ado::TDataSet& d) {
        QString jedinica;
        // A default unit that cannot be read does not stop the insert: jedinica stays empty, the
        // unit column is not set, and the date and number are still filled.
        try {
            jedinica = framework::dokumentServisi().PodatakRadneOrganizacije(
                QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
        } catch (const std::exception&) {
        }
        const RedPrijave r = NovaPrijava(conn_, jedinica);
        if (!jedinica.isEmpty())
            d.FieldByName(QStringLiteral("PoslovnaJedinicaID")).SetValue(jedinica);
        d.FieldByName(QStringLiteral("KnjigaGostijuDatum"))
            .SetValue(r.value(QStringLiteral("KnjigaGostijuDatum")));
        // Set after the date, so that the number from NovaPrijava stands over one written by the
        // date's OnChange handler.
        d.FieldByName(QStringLiteral("KnjigaGostijuRedniBroj"))
            .SetValue(r.value(QStringLiteral("KnjigaGostijuRedniBroj")));
        // The column is written only if NovaPrijava supplied a value; otherwise it is left as the
        // insert made it.
        if (r.contains(QStringLiteral("OrganizacijaDolaskaID")))
            d.FieldByName(QStringLiteral("OrganizacijaDolaskaID"))
                .SetValue(r.value(QStringLiteral("OrganizacijaDolaskaID")));
        // A new row has no times yet, whatever the row before it had.
        prikaziVremena(d);
    };
}

// Cancelling the dialog or confirming an empty filter leaves the rows as they are, including a
// filter that is already on.
void TfrmRecepcijaKnjigaGostiju::btnFiltrirajClick() {
    TfrmRecepcijaFiltriraj d(this, conn_);
    if (framework::ShowModal(d) != framework::mrOk)
        return;
    const QString filter = d.FilterString.trimmed();
    if (filter.isEmpty())
        return;
    // The progress window lives to the end of the method and so covers the whole requery.
    ProzorDohvata dohvat(QStringLiteral("Filtriranje podataka"),
                         QStringLiteral("Dohvat podataka u tijeku..."));
    try {
        qMain->SetFilter(filter);
        qMain->SetFiltered(true);
        qMain->Requery();
    } catch (const std::exception& e) {
        // A filter that fails is switched off, and the message quotes its text beside the database
        // error, so that the user can see which condition was refused.
        qMain->SetFiltered(false);
        framework::ShowMessage(QStringLiteral("Postavka filtera nije uspjela!\r\n\r\n[ ") + filter +
                               QStringLiteral(" ]\r\n\r\n") + ado::messageOf(e));
    }
}

// Opens the eVisitor form without blocking this one; an error while it is created or prepared ends
// in a message here.
void TfrmRecepcijaKnjigaGostiju::btnEVisitorClick() {
    try {
        auto* f = new TfrmApiEVisitor(this, conn_);
        // The form is not modal and no pointer to it is kept, so it deletes itself when closed.
        // The Window flag makes it a separate window although it has this form as parent.
        f->setAttribute(Qt::WA_DeleteOnClose);
        f->setWindowFlag(Qt::Window);
        f->RunCreate();
        f->show();
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška pri otvaranju forme za eVisitor! \r\n\r\n") +
                               ado::messageOf(e));
    }
}

// Gives the book number for a year. An edited row that stays in its year, or returns to it, keeps
// its own number: row 57 of 2024 moved to 2025 gets the next number of 2025, and moved back gets
// 57 again. An inserted row takes the next number in either case. The result is 0 when the number
// cannot be fetched.
int TfrmRecepcijaKnjigaGostiju::InitRedniBroj(int godina) {
    try {
        if (qMain->State() == ado::dsEdit && godina == staraGodinaStavke)
            return stariRedniBrojStavke;
        return SljedeciRedniBrojKnjige(conn_, godina);
    } catch (const std::exception&) {
        return 0;
    }
}

// Shows the time part of the stay's two dates in the pickers, without changing the row.
void TfrmRecepcijaKnjigaGostiju::prikaziVremena(ado::TDataSet& d) {
    // The flag is raised for the whole method and put back to its earlier value on leaving, also
    // when an exception is thrown, so user edits are not ignored afterwards.
    const QScopedValueRollback<bool> tiho(punjenjeVremena_, true);
    // With no row, or with an empty date, the pickers show 00:00.
    const bool red = d.Active() && !d.IsEmpty();
    const auto vrijeme = [&](const char* polje) {
        const QDateTime t = red ? d.FieldByName(QString::fromLatin1(polje)).AsDateTime() : QDateTime();
        // Seconds are dropped because the pickers work in hours and minutes: 14:35:20 is shown as
        // 14:35.
        return t.isValid() ? QTime(t.time().hour(), t.time().minute()) : QTime(0, 0);
    };
    if (dtpPrijava)
        dtpPrijava->setTime(vrijeme("BoravakOdDatuma"));
    if (dtpOdjava)
        dtpOdjava->setTime(vrijeme("BoravakDoDatuma"));
}

// Runs the base handling first, then loads the pickers and remembers the year and number of the
// row, which InitRedniBroj compares against. The OnChange handlers are assigned, not added, so
// repeating this on each move replaces them and does not pile them up.
void TfrmRecepcijaKnjigaGostiju::qMainAfterScroll(ado::TDataSet& d) {
    TfrmSifarnik::qMainAfterScroll(d);
    prikaziVremena(d);
    if (!d.Active() || d.IsEmpty()) {
        // With no row the remembered pair is cleared, so values of an earlier row cannot be given
        // to another one.
        stariRedniBrojStavke = 0;
        staraGodinaStavke = 0;
        return;
    }
    stariRedniBrojStavke = d.FieldByName(QStringLiteral("KnjigaGostijuRedniBroj")).AsInteger();
    const QDateTime knjiga = d.FieldByName(QStringLiteral("KnjigaGostijuDatum")).AsDateTime();
    staraGodinaStavke = knjiga.isValid() ? knjiga.date().year() : 1899;
    // The number follows the book date; the category the birth date.
    d.FieldByName(QStringLiteral("KnjigaGostijuDatum")).OnChange = [this](ado::TField& f) {
        // The new year alone decides: a change from 3 to 9 May of one year leaves an edited row's
        // number as it was.
        const QDateTime t = f.AsDateTime();
        qMain->FieldByName(QStringLiteral("KnjigaGostijuRedniBroj"))
            .SetValue(InitRedniBroj(t.isValid() ? t.date().year() : 1899));
    };
    d.FieldByName(QStringLiteral("DatumRodjenja")).OnChange = [this](ado::TField& f) {
        // The category is chosen from the birth date and today's date. An empty answer leaves the
        // present category in place.
        const QString k = KategorijaPoDobi(conn_, f.AsDateTime().date(), QDate::currentDate());
        if (!k.isEmpty())
            qMain->FieldByName(QStringLiteral("KategorijaBoravisnePristojbeID")).SetValue(k);
    };
    // A "Naziv" typed while both names are empty gives them.
    d.FieldByName(QStringLiteral("OrganizacijskaJedinica")).OnChange = [this](ado::TField&) {
        // The four names are copied into a working record, split there by RazdijeliNaziv and
        // compared with the state before.
        RedPrijave r;
        for (const char* s : {"Ime", "Prezime", "ImeIPrezime", "OrganizacijskaJedinica"})
            r[QString::fromLatin1(s)] = qMain->FieldByName(QString::fromLatin1(s)).AsString();
        const RedPrijave prije = r;
        RazdijeliNaziv(r);
        // Only names that really changed are written back, which avoids needless change events.
        // OrganizacijskaJedinica is not in this list, so the handler does not set the field that
        // triggered it.
        for (const char* s : {"Prezime", "Ime", "ImeIPrezime"})
            if (r.value(QString::fromLatin1(s)) != prije.value(QString::fromLatin1(s)))
                qMain->FieldByName(QString::fromLatin1(s)).SetValue(r.value(QString::fromLatin1(s)));
    };
    d.FieldByName(QStringLiteral("PoslovniPartnerID")).OnChange = [this](ado::TField& f) {
        // The start day of the accommodation is read from the row at the moment the room changes;
        // both checks below use that day.
        const QDate od = qMain->FieldByName(QStringLiteral("SmjestajOdDatuma")).AsDateTime().date();
        // A new row is the billed one when it is the first of its room and start day.
        if (qMain->State() == ado::dsInsert)
            qMain->FieldByName(QStringLiteral("RacunZaSmjestaj"))
                .SetValue(RacunZaSmjestaj(conn_, f.AsString(), od) ? 1 : 0);
        // An overlap only warns: the chosen room stays in the row and the post is not blocked
        // here.
        if (ProvjeraPreklapanjaDatumaSmjestaja(conn_, f.AsString(), od))
            framework::ShowMessage(QStringLiteral("Datumi smještaja se preklapaju! "));
    };
}

// Works in a fixed order: fill the missing names, run the base handling, join the times to the
// dates, then check. The checks thus see the values as they would be stored.
void TfrmRecepcijaKnjigaGostiju::qMainBeforePost(ado::TDataSet& d) {
    RedPrijave r;
    for (const char* s : {"Ime", "Prezime"})
        r[QString::fromLatin1(s)] = d.FieldByName(QString::fromLatin1(s)).AsString();
    PostaviNazive(r);
    // Derived names fill blank fields only, so a name the user typed stays. A text of spaces alone
    // counts as blank.
    for (const char* s : {"ImeIPrezime", "OrganizacijskaJedinica"})
        if (d.FieldByName(QString::fromLatin1(s)).AsString().trimmed().isEmpty() &&
            r.contains(QString::fromLatin1(s)))
            d.FieldByName(QString::fromLatin1(s)).SetValue(r.value(QString::fromLatin1(s)));
    TfrmSifarnik::qMainBeforePost(d);
    // The stay's dates take the times of their pickers.
    for (const auto& [polje, e] :
         {std::pair{"BoravakOdDatuma", dtpPrijava}, std::pair{"BoravakDoDatuma", dtpOdjava}}) {
        ado::TField& f = d.FieldByName(QString::fromLatin1(polje));
        // The day comes from the field and the hour and minute from the picker: 12.07.2024 with
        // 14:35 is stored as 12.07.2024 14:35:00. This also removes the seconds the "<" button
        // brings in. An empty date is left empty for the checks below.
        if (e && !f.IsNull())
            f.SetValue(QDateTime(f.AsDateTime().date(), QTime(e->time().hour(), e->time().minute())));
    }
    RedPrijave k;
    for (const char* s : {"PoslovniPartnerID", "OrganizacijskaJedinica", "ImeIPrezime"})
        k[QString::fromLatin1(s)] = d.FieldByName(QString::fromLatin1(s)).AsString();
    // Empty dates are left out of the record, so the check can tell a missing date from a real
    // one.
    for (const char* s : {"SmjestajOdDatuma", "SmjestajDoDatuma", "BoravakOdDatuma", "BoravakDoDatuma"})
        if (!d.FieldByName(QString::fromLatin1(s)).IsNull())
            k[QString::fromLatin1(s)] = d.FieldByName(QString::fromLatin1(s)).AsDateTime();
    // The first refusal wins: each later check runs only while o is empty, so the user gets one
    // message at a time.
    OdbijenaPrijava o = ProvjeriKnjiguGostiju(k);
    // A time without its date cannot be kept.
    if (!o && dtpPrijava && dtpPrijava->time() > QTime(0, 0) &&
        d.FieldByName(QStringLiteral("BoravakOdDatuma")).IsNull())
        o = {QStringLiteral("Nedostaje: Od datuma boravka."), QStringLiteral("Osnovno"),
             QStringLiteral("BoravakOdDatuma")};
    // The same rule for the departure. 00:00 counts as no time entered, so a picker left at
    // midnight asks for no date.
    if (!o && dtpOdjava && dtpOdjava->time() > QTime(0, 0) &&
        d.FieldByName(QStringLiteral("BoravakDoDatuma")).IsNull())
        o = {QStringLiteral("Nedostaje: Do datuma boravka."), QStringLiteral("Osnovno"),
             QStringLiteral("BoravakDoDatuma")};
    // A checked-in guest's row needs what his check-in needs, the identity data among them.
    if (!o && d.FieldByName(QStringLiteral("Prijavljen")).AsInteger() == 1) {
        // The record for the check-in rules takes the columns StupciPrijave names. Columns this
        // dataset lacks and empty ones are skipped, and BCD and currency values are passed as
        // floating-point numbers.
        RedPrijave p;
        for (const QString& s : StupciPrijave())
            if (const ado::TField* f = d.FindField(s); f && !f->IsNull())
                p[s] = f->DataType() == ado::ftBCD || f->DataType() == ado::ftCurrency
                           ? QVariant(f->AsFloat())
                           : f->Value();
        o = ProvjeriPrijavu(p);
    }
    // The message and the focus come before Abort, because Abort ends the post and nothing after
    // it would run. The focus goes to the field named in the refusal.
    if (o) {
        framework::ShowMessage(o.poruka);
        FokusNaPolje(o.polje);
        framework::Abort();
    }
}

} // namespace reception
