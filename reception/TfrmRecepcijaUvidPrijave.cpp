/*
 * Enters or corrects the check-in of a guest, on a page for the stay and a page for personal data.
 * FormShow picks the starting row by FAkcija: a stored record, a further guest of an earlier
 * check-in, a prefilled walk-in or a blank one. The handlers all work alike: Red takes the row
 * from the controls, a rule changes it and PrikaziRed shows it again, so the controls hold the
 * only current copy. Confirming checks and saves the row, and in a series of guests it loads the
 * next one into the same dialog instead of closing.
 */
#include "reception/TfrmRecepcijaUvidPrijave.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TDBGrid.h"
#include "framework/TKWDateEdit.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/Upit.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "platform/ado/TField.h"
#include "reception/TfrmFilterGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace reception {

namespace {

// The entity's default sales unit (none when the program gives no entity).
QString zadanaJedinica() {
    try {
        return framework::dokumentServisi().PodatakRadneOrganizacije(
            QStringLiteral("ProdajaDefaultPoslovnaJedinicaID"));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// Only builds the controls and remembers what was asked for; no guest is read until FormShow. The
// F_ values that walkIn uses are not set here, so they must be given before the dialog is shown.
TfrmRecepcijaUvidPrijave::TfrmRecepcijaUvidPrijave(QWidget* owner, ado::TADOConnection& conn,
                                                   const QString& modul, const QString& prijavaID,
                                                   const QString& akcija, int brojGostiZaPrijavu,
                                                   const QString& poslovniPartnerID)
    : TDijalogBoravka(owner, conn, QStringLiteral("Prijava")), FModul(modul), FPrijavaID(prijavaID),
      FAkcija(akcija), FPoslovniPartnerID(poslovniPartnerID), FBrojGostiZaPrijavu(brojGostiZaPrijavu) {
    const QString osnovno = QStringLiteral("&Osnovno");
    QFormLayout* g = Grupa(osnovno, QStringLiteral("Knjiga gostiju: "));
    Datum(g, QStringLiteral("Datum i redni broj: "), QStringLiteral("KnjigaGostijuDatum"));
    Tekst(g, QStringLiteral("Redni broj:"), QStringLiteral("KnjigaGostijuRedniBroj"));
    Popis(g, QStringLiteral("Poslovna jedinica:"), QStringLiteral("PoslovnaJedinicaID"),
          QStringLiteral(
              "SELECT ID, Oznaka || ' - ' || Naziv FROM FakturiranjePoslovneJedinice ORDER BY Oznaka, "
              "Naziv"));
    g = Grupa(osnovno, QStringLiteral("Osnovni podaci: "));
    auto* ime = Tekst(g, QStringLiteral("Ime: *"), QStringLiteral("Ime"));
    auto* prezime = Tekst(g, QStringLiteral("Prezime: *"), QStringLiteral("Prezime"));
    Tekst(g, QStringLiteral("Srednje ime: "), QStringLiteral("SrednjeIme"));
    auto* naziv = Tekst(g, QStringLiteral("Naziv:"), QStringLiteral("OrganizacijskaJedinica"));
    Tekst(g, QStringLiteral("Naziv 2:"), QStringLiteral("ImeIPrezime"));
    btnRanijiGost = new QPushButton(QStringLiteral("..."), this);
    btnRanijiGost->setToolTip(QStringLiteral("Traži"));
    g->addRow(QString(), btnRanijiGost);
    framework::On(btnRanijiGost, &QPushButton::clicked, this, [this] { btnRanijiGostClick(); });
    g = Grupa(osnovno, QStringLiteral("Rezervacija: "));
    Tekst(g, QStringLiteral("Rezervacija:"), QStringLiteral("Rezervacija"));
    Datum(g, QStringLiteral("Datum rezervacije:"), QStringLiteral("DatumRezervacije"));
    g = Grupa(osnovno, QStringLiteral("Smještaj:"));
    auto* smjestajOd = Datum(g, QStringLiteral("Od datuma: "), QStringLiteral("SmjestajOdDatuma"));
    Datum(g, QStringLiteral("Do datuma: "), QStringLiteral("SmjestajDoDatuma"));
    // Leaving the arrival day: the check-in day follows it.
    framework::On(smjestajOd, &QLineEdit::editingFinished, this, [this] {
        RedPrijave r = Red();
        const QDate od = r.value(QStringLiteral("SmjestajOdDatuma")).toDate();
        if (!od.isValid())
            return;
        const QDateTime boravak = r.value(QStringLiteral("BoravakOdDatuma")).toDateTime();
        r[QStringLiteral("BoravakOdDatuma")] =
            QDateTime(od, boravak.isValid() ? boravak.time() : QTime(0, 0));
        PrikaziRed(r);
        if (od != QDate::currentDate())
            framework::ShowMessage(QStringLiteral("Datum boravka je inicijaliziran sa datumom smještaja."));
    });
    // Offers only partners marked as accommodation units, and the next list only goods marked as
    // services.
    Popis(g, QStringLiteral("Smještajna jedinica: "), QStringLiteral("PoslovniPartnerID"),
          QStringLiteral(
              "SELECT ID, Naziv1 FROM PoslovniPartneri WHERE SmjestajnaJedinica = 1 ORDER BY Naziv1"));
    Popis(
        g, QStringLiteral("Usluga: "), QStringLiteral("VrstaUslugeID"),
        QStringLiteral("SELECT ID, Naziv FROM FakturiranjeRoba WHERE ISNULL(Usluga, 0) = 1 ORDER BY Naziv"));
    auto* brojOsoba = Tekst(g, QStringLiteral("Broj osoba: "), QStringLiteral("BrojOsoba"));
    Tekst(g, QStringLiteral("Cijena:"), QStringLiteral("Cijena"), true);
    Tekst(g, QStringLiteral("Popust %:"), QStringLiteral("PopustPosto"), true);
    Tekst(g, QStringLiteral("Plaća %:"), QStringLiteral("PostotakZaCjenuSmjestaja"), true);
    g = Grupa(osnovno, QStringLiteral("Boravak:"));
    QTimeEdit* prijava = nullptr;
    QCheckBox* prijavljen = nullptr;
    Datum(g, QStringLiteral("Od datuma: *"), QStringLiteral("BoravakOdDatuma"), &prijava, &prijavljen,
          QStringLiteral("Prijavljen: "), QStringLiteral("Prijavljen"));
    g = Grupa(osnovno, QStringLiteral("Boravak odjava:"));
    QTimeEdit* odjava = nullptr;
    QCheckBox* odjavljen = nullptr;
    Datum(g, QStringLiteral("Do datuma: *"), QStringLiteral("BoravakDoDatuma"), &odjava, &odjavljen,
          QStringLiteral("Odjavljen: "), QStringLiteral("Odjavljen"));

    const QString dodatno = QStringLiteral("Dodatno");
    g = Grupa(dodatno, QStringLiteral("Osobni podaci: "));
    // The sex comes from two fixed texts, not from a table. Clearing the list first drops whatever
    // Popis put in it, so there is no blank entry; FormShow therefore gives "M" to a stored record
    // that has none.
    auto* spol = Popis(g, QStringLiteral("Spol: *"), QStringLiteral("Spol"), {});
    spol->clear();
    spol->addItems({QStringLiteral("M"), QStringLiteral("Ž")});
    Tekst(g, QStringLiteral("Mjesto rođenja:  "), QStringLiteral("MjestoRodjenja"));
    auto* rodjen = Datum(g, QStringLiteral("Datum rođenja: *"), QStringLiteral("DatumRodjenja"));
    const QString drzave = QStringLiteral("SELECT ID, Naziv FROM Drzave ORDER BY Naziv");
    Popis(g, QStringLiteral("Država rođenja: *"), QStringLiteral("DrzavaRodjenjaID"), drzave);
    Popis(g, QStringLiteral("Državljanstvo: *"), QStringLiteral("DrzavljanstvoID"), drzave);
    Popis(g, QStringLiteral("Država prebivališta: *"), QStringLiteral("DrzavaPrebivalistaID"), drzave);
    g = Grupa(dodatno, QStringLiteral("Osobni podaci dokument/prebivalište/kontakt: "));
    Tekst(g, QStringLiteral("Broj dokumenta: *"), QStringLiteral("BrojOsobnogDokumenta"));
    Popis(g, QStringLiteral("Vrsta dokumenta: *"), QStringLiteral("VrstaOsobnogDokumentaID"),
          QStringLiteral("SELECT ID, Naziv FROM VrsteOsobnihDokumenata ORDER BY Oznaka, Naziv"));
    Tekst(g, QStringLiteral("Prebivalište adresa:"), QStringLiteral("AdresaPrebivalista"));
    Tekst(g, QStringLiteral("Prebivalište mjesto: *"), QStringLiteral("MjestoPrebivalista"));
    Tekst(g, QStringLiteral("Telefon: "), QStringLiteral("Telefon"));
    Tekst(g, QStringLiteral("Mail:"), QStringLiteral("EMail"));
    g = Grupa(dodatno, QStringLiteral("Ulazak u EU i granični prijelaz: "));
    Datum(g, QStringLiteral("Datum ulaska u EU: "), QStringLiteral("DatumUlaskaUEU"));
    Popis(g, QStringLiteral("Granični prijelaz: "), QStringLiteral("GranicniPrijelazID"),
          QStringLiteral("SELECT ID, Naziv FROM GranicniPrijelazi ORDER BY Oznaka, Naziv"));
    g = Grupa(dodatno, QStringLiteral("Napomena i ostalo: "));
    Tekst(g, QStringLiteral("Napomena: "), QStringLiteral("Napomena"));
    Popis(g, QStringLiteral("Organizacija dolaska: "), QStringLiteral("OrganizacijaDolaskaID"),
          QStringLiteral("SELECT ID, Naziv FROM TuristOrganizacijaDolaska ORDER BY CodeMI, Naziv"));
    Popis(g, QStringLiteral("Turistička agencija:"), QStringLiteral("TuristickaAgencijaID"),
          QStringLiteral("SELECT ID, Naziv FROM TuristickeAgencije ORDER BY Naziv"));
    Zastavica(g, QStringLiteral("Smještaj plaća agencija:"), QStringLiteral("SmjestajPlacaAgencija"));
    QComboBox* kategorija = Popis(
        g, QStringLiteral("Kat. boravišne pristojbe:"), QStringLiteral("KategorijaBoravisnePristojbeID"),
        QStringLiteral(
            "SELECT ID, Oznaka || ' - ' || Naziv FROM KategorijeBoravisnePristojbe ORDER BY Oznaka, "
            "Naziv"));
    // The caption was made by the form layout, so it is fetched back through its field. The cast
    // gives null if it is not a QLabel, which the function accepts.
    NatpisKategorijePristojbe(qobject_cast<QLabel*>(g->labelForField(kategorija)));

    // These handlers run when the user leaves a field or presses Enter. Text set from code does
    // not raise editingFinished, so a handler that shows the row again does not start itself or
    // the others.
    framework::On(ime, &QLineEdit::editingFinished, this, [this] { PromjenaImena(); });
    // A walk-in goes on from the surname to its persons, which give its price.
    framework::On(prezime, &QLineEdit::editingFinished, this, [this] {
        PromjenaImena();
        if (JeWalkIn(Red()))
            FokusNa(QStringLiteral("&Osnovno"), QStringLiteral("BrojOsoba"));
    });
    // The full name has its own rule: leaving it runs RazdijeliNaziv, while leaving Ime or Prezime
    // runs PostaviNazive. The field left last decides.
    framework::On(naziv, &QLineEdit::editingFinished, this, [this] {
        RedPrijave r = Red();
        RazdijeliNaziv(r);
        PrikaziRed(r);
    });
    framework::On(brojOsoba, &QLineEdit::editingFinished, this, [this] { PromjenaBrojaOsoba(); });
    framework::On(rodjen, &QLineEdit::editingFinished, this, [this] { PromjenaDatumaRodjenja(); });
}

// Starts from the defaults of NovaPrijava with the entity's sales unit, and replaces whatever the
// controls held before.
void TfrmRecepcijaUvidPrijave::novaPrijava() {
    PrikaziRed(NovaPrijava(conn_, zadanaJedinica()));
}

// Builds on a new check-in: novaPrijava shows the defaults, Red reads them back and the walk-in
// values are laid over them. The fields not named here thus keep their defaults.
void TfrmRecepcijaUvidPrijave::walkIn() {
    novaPrijava();
    RedPrijave r = Red();
    // The guest-book number proposed for a new check-in is dropped, so the field comes up empty.
    r.remove(QStringLiteral("KnjigaGostijuRedniBroj"));
    r[QStringLiteral("SmjestajOdDatuma")] = F_SmjestajOdDatuma;
    r[QStringLiteral("SmjestajDoDatuma")] = F_SmjestajDoDatuma;
    r[QStringLiteral("BoravakOdDatuma")] = F_BoravakOdDatuma;
    r[QStringLiteral("BoravakDoDatuma")] = F_BoravakDoDatuma;
    r[QStringLiteral("BrojOsoba")] = 1;
    r[QStringLiteral("PostotakZaCjenuSmjestaja")] = 100;
    r[QStringLiteral("PoslovniPartnerID")] =
        IDPoNazivu(conn_, QStringLiteral("PoslovniPartneri"), QStringLiteral("Naziv1"), F_SobaApartmanNaziv);
    r[QStringLiteral("VrstaUslugeID")] = F_RobaID;
    // The day-rest service wins over the service handed in by the caller, but only if goods of
    // exactly this name exist; otherwise F_RobaID stays.
    const QString dnevni = IDPoNazivu(conn_, QStringLiteral("FakturiranjeRoba"), QStringLiteral("Naziv"),
                                      QStringLiteral("Dnevni odmor (po osobi)"));
    if (!dnevni.isEmpty())
        r[QStringLiteral("VrstaUslugeID")] = dnevni;
    r[QStringLiteral("PopustPosto")] = F_popustPosto;
    r[QStringLiteral("Rezervacija")] = F_Rezervacija;
    // The price is worked out from the row alone, so the persons, service and discount must
    // already be in it. It is worked out again when the number of persons changes.
    PostaviCijenuWalkIna(r);
    r[QStringLiteral("DatumRezervacije")] = F_DatumRezervacije;
    r[QStringLiteral("DatumRodjenja")] = F_DatumRezervacije;
    r[QStringLiteral("Prijavljen")] = 1;
    r[QStringLiteral("Spol")] = QStringLiteral("M");
    // One lookup serves the three country fields. They stay empty if no country of this name is
    // found.
    const QString hr =
        IDPoNazivu(conn_, QStringLiteral("Drzave"), QStringLiteral("Naziv"), QStringLiteral("Hrvatska"));
    for (const char* s : {"DrzavaRodjenjaID", "DrzavljanstvoID", "DrzavaPrebivalistaID"})
        r[QString::fromLatin1(s)] = hr;
    // The fields marked with * get fixed values here, so the receptionist can begin with the name
    // instead of the personal data.
    r[QStringLiteral("BrojOsobnogDokumenta")] = kWalkIn;
    r[QStringLiteral("MjestoPrebivalista")] = kWalkIn;
    r[QStringLiteral("VrstaOsobnogDokumentaID")] =
        IDPoNazivu(conn_, QStringLiteral("VrsteOsobnihDokumenata"), QStringLiteral("Naziv"),
                   QStringLiteral("Osobna iskaznica (domaća)"));
    PrikaziRed(r);
    FokusNa(QStringLiteral("&Osnovno"), QStringLiteral("Ime"));
}

// The cases are tried in order, and one that succeeds returns. What is left over ends in a blank
// new check-in: an unknown action, a record that could not be loaded, or a further guest when the
// count is below 1.
void TfrmRecepcijaUvidPrijave::FormShow() {
    if (FAkcija == QLatin1String("Izmjeni prijavu") && !FPrijavaID.isEmpty()) {
        if (std::optional<RedPrijave> r = UcitajPrijavu(conn_, FPrijavaID)) {
            // Completes the loaded row in place, so it comes before the row is shown.
            PripremiPrijavu(conn_, *r);
            if (r->value(QStringLiteral("Spol")).toString().isEmpty())
                (*r)[QStringLiteral("Spol")] = QStringLiteral("M");
            PrikaziRed(*r);
            FokusNa(QStringLiteral("&Osnovno"), QStringLiteral("Ime"));
            return;
        }
    }
    if (FAkcija == QLatin1String("Dopuna prijave") && FBrojGostiZaPrijavu >= 1 && !FPrijavaID.isEmpty()) {
        // The row of a further guest is derived from the check-in FPrijavaID. The number of
        // persons is locked for it and stays locked for the later guests of the series, as the
        // dialog is not rebuilt between them.
        if (std::optional<RedPrijave> r = DaljnjaPrijava(conn_, FPrijavaID)) {
            PrikaziRed(*r);
            Polje(QStringLiteral("BrojOsoba"))->setEnabled(false);
            FokusNa(QStringLiteral("&Osnovno"), QStringLiteral("KnjigaGostijuDatum"));
            return;
        }
        framework::ShowMessage(QStringLiteral("Došlo je do greške prilikom automatskog dodavanja prijave. "));
    }
    if (FAkcija == QLatin1String("IWalk-in")) {
        walkIn();
        return;
    }
    novaPrijava();
    FokusNa(QStringLiteral("&Osnovno"), QStringLiteral("Ime"));
}

void TfrmRecepcijaUvidPrijave::PromjenaImena() {
    RedPrijave r = Red();
    PostaviNazive(r);
    PrikaziRed(r);
}

// Only a walk-in has its price follow the number of persons; for other stays the entered price is
// left alone.
void TfrmRecepcijaUvidPrijave::PromjenaBrojaOsoba() {
    RedPrijave r = Red();
    if (!JeWalkIn(r))
        return;
    PostaviCijenuWalkIna(r);
    PrikaziRed(r);
}

// The tax category is chosen by the age on today's date, not on the day of arrival. A category
// found here replaces one picked by hand, while an invalid birth date or an age without a category
// leaves the field as it is.
void TfrmRecepcijaUvidPrijave::PromjenaDatumaRodjenja() {
    RedPrijave r = Red();
    const QDate rodjen = r.value(QStringLiteral("DatumRodjenja")).toDate();
    if (!rodjen.isValid())
        return;
    const QString k = KategorijaPoDobi(conn_, rodjen, QDate::currentDate());
    if (!k.isEmpty()) {
        r[QStringLiteral("KategorijaBoravisnePristojbeID")] = k;
        PrikaziRed(r);
    }
}

void TfrmRecepcijaUvidPrijave::btnPotvrdiClick() {
    RedPrijave r = Red();
    // The refusal is true when there is something to correct, and it names the page and field, so
    // the user lands there even if it is on the other page.
    if (const OdbijenaPrijava o = ProvjeriPrijavu(r)) {
        framework::ShowMessage(o.poruka);
        FokusNa(o.stranica, o.polje);
        return;
    }
    // A row without an ID has not been stored yet. The number check is limited to such rows,
    // because a stored record would find its own number taken.
    const bool nova = r.value(QStringLiteral("ID")).toString().isEmpty();
    if (nova &&
        RedniBrojKnjigeZauzet(conn_, r.value(QStringLiteral("KnjigaGostijuRedniBroj")).toInt(),
                              r.value(QStringLiteral("KnjigaGostijuDatum")).toDateTime().date().year())) {
        framework::ShowMessage(QStringLiteral("Već postoji redni broj u navedenoj godini."));
        FokusNa(QStringLiteral("&Osnovno"), QStringLiteral("KnjigaGostijuRedniBroj"));
        return;
    }
    try {
        // In a series each save overwrites SpremljeniID, so at the end it holds the key of the
        // last guest saved.
        SpremljeniID = SpremiPrijavu(conn_, r);
    } catch (const std::exception& e) {
        // Unlike the check-out dialog, this one closes after a failed save, and the entered values
        // go with it.
        framework::ShowMessage(QString::fromStdString(e.what()));
        done(framework::mrCancel);
        return;
    }
    // The counter drops after each save, so a start of 3 allows three guests: after the first 2
    // remain, after the second 1, and after the third the dialog closes without asking.
    if (FAkcija == QLatin1String("Dopuna prijave")) {
        --FBrojGostiZaPrijavu;
        // The question comes last in the condition, so it appears only when guests remain and this
        // one was put in the unit given to the constructor. Choosing another unit ends the series.
        // The comparison ignores case because the same key may be written in either.
        if (FBrojGostiZaPrijavu > 0 && !FPrijavaID.isEmpty() &&
            r.value(QStringLiteral("PoslovniPartnerID"))
                    .toString()
                    .compare(FPoslovniPartnerID, Qt::CaseInsensitive) == 0 &&
            framework::AskedYes(QStringLiteral("Da li želite unos sljedeće prijave?"))) {
            // The next guest is again derived from the first check-in, not from the one just
            // saved. The return below keeps the dialog open for it, also when a blank row had to
            // be shown instead.
            if (std::optional<RedPrijave> d = DaljnjaPrijava(conn_, FPrijavaID)) {
                PrikaziRed(*d);
            } else {
                framework::ShowMessage(
                    QStringLiteral("Došlo je do greške prilikom automatskog dodavanja prijave. "));
                novaPrijava();
            }
            return;
        }
    }
    done(framework::mrOk);
}

void TfrmRecepcijaUvidPrijave::btnRanijiGostClick() {
    // The list stays open while the search is open.
    ado::TADOQuery gosti(nullptr, QStringLiteral("qInitOsnovniPodaci"));
    // Declared outside the try because it is used after the search window is gone. The query in
    // turn is declared before the window that shows it, so it is destroyed later.
    RedPrijave raniji;
    try {
        OtvoriRanijeGoste(gosti, conn_);
        TfrmFilterGrid trazi(this);
        trazi.dsMain->SetDataSet(&gosti);
        // The name, the place of residence and the birth date are shown; the rest is taken over.
        trazi.grdMain->SetColumns(
            {{QStringLiteral("OrganizacijskaJedinica"), QStringLiteral("Naziv")},
             {QStringLiteral("MjestoPrebivalista"), QStringLiteral("Mjesto prebivalista")},
             {QStringLiteral("DatumRodjenja"), QStringLiteral("Datum rođenja")}});
        trazi.SearchedFieldName = QStringLiteral("OrganizacijskaJedinica");
        trazi.AutoFilterRecords = true;
        // Filtering can leave no rows, and the user can still confirm then, so an empty list is
        // treated like a cancel and the form stays untouched.
        if (framework::ShowModal(trazi) != framework::mrOk || gosti.IsEmpty())
            return;
        raniji = RanijiGostReda(gosti);
    } catch (const std::exception& e) {
        framework::ShowMessage(QStringLiteral("Greška.\r\n") + ado::messageOf(e));
        return;
    }
    // The earlier guest is laid over the row now in the controls, so values that
    // PreuzmiRanijegGosta does not touch, as already entered, are kept.
    RedPrijave r = Red();
    PreuzmiRanijegGosta(r, raniji);
    PrikaziRed(r);
}

// Turns the caption into a link that explains where the tax item and amount are set. The style
// keeps it looking like an ordinary caption. A null label is ignored.
void NatpisKategorijePristojbe(QLabel* natpis) {
    if (!natpis)
        return;
    natpis->setText(QStringLiteral(
        "<a href=\"#\" style=\"color: black; text-decoration: none\">Kat. boravišne pristojbe:</a>"));
    // The label is also the context of the connection, so the handler goes away together with it.
    framework::On(natpis, &QLabel::linkActivated, natpis, [] {
        framework::ShowMessage(
            QStringLiteral("- Stavku za knjiženje turističke pristojbe ažurirajte\r\n   pod Program -> Opće "
                           "postavke -> Ostalo.\r\n\r\n- Iznos turističke pristojbe ažurirajte\r\n   pod "
                           "Poslovne jedinice  -> Ostalo."));
    });
}

} // namespace reception
