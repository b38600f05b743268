/*
 * Edits the posting rules of a module's document kinds, one record for each kind. A fixed table
 * and a generated list of rule rows describe the fields as data; the constructor turns both into
 * bound edits on pages and into the column list that the main statement selects and the save check
 * reads, so screen, query and check name the same columns. Scrolling lets the kind's class pick
 * the page. Saving runs two checks of the registry's model, and a refusal shows its message and
 * stops the post.
 */
#include "goods/skladiste/TfrmSkladisnoDokumentiDodatno.h"

#include "framework/Poruke.h"
#include "goods/skladiste/PravilaKnjizenjaVrste.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"

#include <QTabWidget>

namespace goods::skladiste {

namespace {

const char* const kKonta = RegistarPravilaKnjizenja::UpitKonta;
const char* const kStrane = RegistarPravilaKnjizenja::UpitStrana;
const char* const kDokumentiKnjizenja = RegistarPravilaKnjizenja::UpitDokumenataKnjizenja;
const char* const kKnjigeIRA = RegistarPravilaKnjizenja::UpitKnjigaIRA;

using masterdata::Polje;
using masterdata::Vrsta;

// The kind's identity and the fields of the rules pages other than the account rules.
const Polje kOpcenito[] = {
    {"Općenito", "Naziv", "Naziv:"},
    {"Općenito", "Oznaka", "Oznaka:"},
    {"Općenito", "Ulazni", "Ulazni dokument", Vrsta::Zastavica},
    {"Općenito", "Izlazni", "Izlazni dokument", Vrsta::Zastavica},
    {"Općenito", "Dugovni", "Dugovni dokument", Vrsta::Zastavica},
    {"Općenito", "Potrazni", "Potražni dokument", Vrsta::Zastavica},
    {"Općenito", "Pozitivan", "Dokument je inicijalno pozitivan", Vrsta::Zastavica},
    {"Općenito", "UnosiSeIznos", "Unosi se iznos dokumenta", Vrsta::Zastavica},
    {"Općenito", "KlasaID", "Klasa:", Vrsta::Lookup, RegistarPravilaKnjizenja::UpitKlasa},
    {"Računi|Zajedničko:", "KnjizenjeDokumentID", "Dokument:", Vrsta::Lookup, kDokumentiKnjizenja},
    {"Računi|Zajedničko:", "KnjizenjeOpis", "Opis:"},
    {"Računi|Zajedničko:", "KnjizenjeKnjigaIRAID", "Knjga IRA:", Vrsta::Lookup, kKnjigeIRA},
    {"Krajnja potrošnja|Zajedničko:", "KnjizenjeGRDokumentID", "Dokument:", Vrsta::Lookup,
     kDokumentiKnjizenja},
    {"Krajnja potrošnja|Zajedničko:", "KnjizenjeGROpis", "Opis:"},
    {"Krajnja potrošnja|Zajedničko:", "KnjizenjeGRKnjigaIRAID", "Knjga IRA:", Vrsta::Lookup, kKnjigeIRA},
    {"Primke / Predatnice|Parametri:", "KnjizenjePrimkeDokumentID", "Dokument:", Vrsta::Lookup,
     kDokumentiKnjizenja},
    {"Primke / Predatnice|Parametri:", "KnjizenjePrimkeDobavljacNaPrijelazni",
     "Knjiženje dobavljača na prijelazni konto", Vrsta::Zastavica},
    {"Izdatnice|Parametri:", "KnjizenjeIzdatniceDokumentID", "Dokument:", Vrsta::Lookup, kDokumentiKnjizenja},
    {"Izdatnice|Parametri:", "KnjizenjeIzdatniceDobavljacNaPrijelazni",
     "Knjiženje dobavljača na prijelazni konto", Vrsta::Zastavica},
    {"Prijemni listovi|Knjiži na dokument:", "KnjizenjePrijemniListoviDokumentID", "Dokument:", Vrsta::Lookup,
     kDokumentiKnjizenja},
    {"Prijemni listovi|Knjiži na dokument:", "KnjizenjePrijemniListoviUlazniRacun", "Ulazni račun",
     Vrsta::Zastavica},
    {"Prijemni listovi|Knjiži na dokument:", "KnjizenjePrijemniListoviPrijemniList", "Prijemni list",
     Vrsta::Zastavica},
    {"Prijemni listovi|Ulazni račun:", "KnjizenjePrijemniListoviURADobavljacNaPrijelazni",
     "Knjiženje dobavljača na prijelazni konto", Vrsta::Zastavica},
    {"Prijemni listovi|Prijemni list:", "KnjizenjePrijemniListoviDobavljacNaPrijelazni",
     "Knjiženje dobavljača na prijelazni konto", Vrsta::Zastavica},
    {"Prijemni listovi|Prijemni list:", "KnjizenjePrijemniListoviPoslovnaJedinicaNaUkupnoZaduzenje",
     "Knjiženje poslovne jedinice - profitnog centra", Vrsta::Zastavica},
};

} // namespace

// The model is built on the main query's connection, so it exists only after the base constructor
// has made that query. The order below matters: the replacement for the lookups is set before any
// field is bound, and the column list is complete before the main statement is made from it.
TfrmSkladisnoDokumentiDodatno::TfrmSkladisnoDokumentiDodatno(QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul), stranice_(this, pcUnos),
      model_(std::make_unique<RegistarPravilaKnjizenja>(*qMain->Connection(), modul)) {
    setObjectName(QStringLiteral("frmSkladisnoDokumentiDodatno"));
    SetCaption(QStringLiteral("Dokumenti - dodatno"));
    UseTransactions = true;
    stranice_.Zamjene.insert(QStringLiteral(":MODUL"), model_->UvjetKlase());
    // ID leads the list because the save check needs it among the values read, while the statement
    // is asked only for the columns after it (mid(1) below).
    stupci_ << QStringLiteral("ID");
    for (const Polje& p : kOpcenito)
        stupci_ << QString::fromLatin1(p.polje);
    static QList<QByteArray> imena; // the generated column names live as long as the program
    // Built once and shared by every later opening of the form. The rows keep plain character
    // pointers, so the names and the page paths they point to are held in static lists; a local
    // byte array would leave them dangling.
    static std::vector<Polje> pravila = [] {
        std::vector<Polje> v;
        auto ime = [](const QString& s) {
            imena.append(s.toLatin1());
            return imena.last().constData();
        };
        // One rule gives two neighbouring rows on the same page and group: the account with its
        // caption, then the side with an empty caption. Both column names are derived from the
        // rule's r, so a rule added to the data brings its edits, its selected columns and its
        // save check with it.
        for (const PraviloKnjizenja& p : PravilaKnjizenja()) {
            static QList<QByteArray> mjesta;
            mjesta.append(QByteArray(p.stranica) + "|" + p.grupa);
            const char* mjesto = mjesta.last().constData();
            const QString r = QString::fromLatin1(p.r);
            v.push_back({mjesto, ime(KolonaKonta(r)), p.natpis, Vrsta::Lookup, kKonta, "Naziv", "Konto"});
            v.push_back({mjesto, ime(KolonaStrane(r)), "", Vrsta::Lookup, kStrane, "Naziv"});
        }
        return v;
    }();
    for (const Polje& p : pravila)
        stupci_ << QString::fromLatin1(p.polje);
    qMain->SQL.SetText(model_->UpitVrsta(stupci_.mid(1)));
    stranice_.Dodaj(QStringLiteral("Općenito"), tsOpcenito);
    stranice_.Vezi(dsMain, kOpcenito);
    for (const Polje& p : pravila)
        stranice_.Vezi(dsMain, p);
}

void TfrmSkladisnoDokumentiDodatno::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    if (!qMain->Active())
        qMain->Open();
    // The list is for choosing a kind by its name, so the other columns, all of them needed by the
    // edits, are hidden from it. The comparison ignores letter case.
    for (int c = 0; c < qMain->FieldCount(); ++c)
        qMain->Fields(c).SetVisible(
            qMain->Fields(c).FieldName().compare(QLatin1String("Naziv"), Qt::CaseInsensitive) == 0);
    if (!model_->ImaKlasa())
        framework::ShowMessage(QStringLiteral("Nisu definirane klase dokumenata."));
}

// The page follows the class of the kind scrolled to, except while the general page is open: a
// user comparing names or flags from kind to kind is not thrown off it. An empty list or a class
// without a page leaves the view as it is.
void TfrmSkladisnoDokumentiDodatno::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    if (!d.Active() || d.IsEmpty())
        return;
    const QString stranica = StranicaKlase(d.FieldByName("Klasa").AsString());
    if (!stranica.isEmpty() && pcUnos->currentWidget() != tsOpcenito)
        stranice_.Prikazi(stranica);
}

QString TfrmSkladisnoDokumentiDodatno::VrstaKonta(const QString& kontoID) const {
    return model_->NazivVrsteKonta(kontoID);
}

// Name and class are opened or locked for the record at hand when editing starts. Saving and
// cancelling both open them again; without that a lock would carry over to the next kind.
void TfrmSkladisnoDokumentiDodatno::qMainBeforeEdit(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforeEdit(d);
    masterdata::OmoguciNazivIKlasu(*this, *qMain, masterdata::SmijeMijenjatiNazivIKlasu(*qMain));
}

void TfrmSkladisnoDokumentiDodatno::qMainAfterPost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterPost(d);
    masterdata::OmoguciNazivIKlasu(*this, *qMain, true);
}

void TfrmSkladisnoDokumentiDodatno::qMainAfterCancel(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterCancel(d);
    masterdata::OmoguciNazivIKlasu(*this, *qMain, true);
}

// Refusals come first, then the clean-up of the record. Everything done here still belongs to the
// row being saved, so sides cleared at the end are stored as empty by the same post.
void TfrmSkladisnoDokumentiDodatno::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    bool promjena = false;
    // A change of direction is looked for only on an existing record, as a new one has no earlier
    // value to compare. For example Ulazni going from 1 to 0 sets the flag, and so does Izlazni
    // alone going from 0 to 1.
    if (d.State() == ado::dsEdit)
        for (const char* polje : {"Ulazni", "Izlazni"})
            promjena =
                promjena || d.FieldByName(polje).AsInteger() != d.FieldByName(polje).OldValue().toInt();
    const masterdata::Zapis z = masterdata::Procitaj(d, stupci_);
    // Both checks are evaluated before the loop starts, and the first refusal in this order is the
    // one shown, so the direction's message wins over the general one.
    for (const framework::Odbijanje& o :
         {model_->ProvjeriSmjer(d.FieldByName("ID").AsString(), promjena), model_->ProvjeriSpremanje(z)})
        if (o) {
            framework::ShowMessage(o.poruka);
            ado::Abort();
        }
    // A side is never kept without its account.
    for (const QString& stupac : StraneBezKonta(z))
        d.FieldByName(stupac).Clear();
}

} // namespace goods::skladiste
