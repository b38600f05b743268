/*
 * Edits the document kinds of one module with their posting rules, on pages built from data: a
 * fixed table of general fields, then an account and a side lookup for each entry of
 * PravilaKnjizenja(). The constructor collects the column names in stupci_, and that one list
 * feeds both the SELECT and the record the save checks read, so a field added to the tables
 * reaches both. Moving between kinds turns to the page of the kind's class. Before a post the
 * direction check runs first, then the rule checks, and last the sides without an account are
 * cleared.
 */
#include "goods/stock/TfrmSkladisnoDokumentiDodatno.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "goods/stock/PravilaKnjizenjaVrste.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"

#include <QTabWidget>

namespace goods {

namespace {

// The column of FakturiranjeKlaseDokumenata that makes a class the module's.
QString zastavicaModulaPravila(const QString& modul) {
    // The result is pasted into SQL as a column name, so it may come only from this closed set. A
    // module outside it gives an empty string, which drops the class filter and lists the kinds of
    // all classes.
    if (modul == QStringLiteral("Skladišno poslovanje"))
        return QStringLiteral("Skladisno");
    if (modul == QLatin1String("Prodaja") || modul == QLatin1String("Nabava") ||
        modul == QLatin1String("Proizvodnja"))
        return modul;
    return {};
}

const char* const kKonta = "SELECT ID, Konto, Naziv, VrstaKontaID FROM KontniPlan ORDER BY Konto";
const char* const kStrane = "SELECT ID, Naziv FROM Strane ORDER BY Naziv";
const char* const kDokumentiKnjizenja = "SELECT ID, Naziv FROM FinancijskoDokumentiKnjizenja ORDER BY Naziv";
const char* const kKnjigeIRA =
    "SELECT p.ID, p.Naziv FROM PorezneKnjige p JOIN OpisiPoreznihKnjiga o ON o.ID = "
    "p.OpisPorezneKnjigeID WHERE o.Naziv = 'IRA' ORDER BY p.Naziv";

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
    {"Općenito", "KlasaID", "Klasa:", Vrsta::Lookup,
     "SELECT ID, Naziv FROM FakturiranjeKlaseDokumenata :MODUL ORDER BY Naziv"},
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

TfrmSkladisnoDokumentiDodatno::TfrmSkladisnoDokumentiDodatno(QWidget* owner, const QString& modul)
    : TfrmInheritAzuriranje(owner, modul), stranice_(this, pcUnos) {
    setObjectName(QStringLiteral("frmSkladisnoDokumentiDodatno"));
    SetCaption(QStringLiteral("Dokumenti - dodatno"));
    UseTransactions = true;
    const QString zastavica = zastavicaModulaPravila(modul);
    // For "Prodaja" this gives "WHERE isnull(Prodaja, 0) = 1"; a null flag counts as not set. The
    // same text stands in for :MODUL in the class lookup and limits the main query below, so the
    // classes offered and the kinds listed stay in step.
    const QString uvjetKlase = zastavica.isEmpty() ? QString() : "WHERE isnull(" + zastavica + ", 0) = 1";
    stranice_.Zamjene.insert(QStringLiteral(":MODUL"), uvjetKlase);
    stupci_ << QStringLiteral("ID");
    for (const Polje& p : kOpcenito)
        stupci_ << QString::fromLatin1(p.polje);
    static QList<QByteArray> imena; // the generated column names live as long as the program
    // Built once, when the first form is created, and shared by later ones. That works because the
    // rules do not depend on the module.
    static std::vector<Polje> pravila = [] {
        std::vector<Polje> v;
        auto ime = [](const QString& s) {
            // The caller gets a bare pointer into the stored bytes. The list may move its
            // QByteArray objects as it grows, but their character data sits on the heap and keeps
            // its address, so earlier pointers stay good as long as no stored name is changed.
            imena.append(s.toLatin1());
            return imena.last().constData();
        };
        for (const PraviloKnjizenja& p : PravilaKnjizenja()) {
            static QList<QByteArray> mjesta;
            mjesta.append(QByteArray(p.stranica) + "|" + p.grupa);
            const char* mjesto = mjesta.last().constData();
            const QString r = QString::fromLatin1(p.r);
            // Each rule adds two neighbouring fields: the account, which carries the rule's
            // caption, and its side with an empty caption.
            v.push_back({mjesto, ime(KolonaKonta(r)), p.natpis, Vrsta::Lookup, kKonta, "Naziv", "Konto"});
            v.push_back({mjesto, ime(KolonaStrane(r)), "", Vrsta::Lookup, kStrane, "Naziv"});
        }
        return v;
    }();
    for (const Polje& p : pravila)
        stupci_ << QString::fromLatin1(p.polje);
    // ID is written out, so mid(1) skips it in the list. Klasa is computed by the subquery and is
    // not in stupci_: it serves the page turning in qMainAfterScroll and stays out of the record
    // that is checked.
    qMain->SQL.SetText(
        "SELECT ID, " + QStringList(stupci_.mid(1)).join(", ") +
        ", (SELECT k.Naziv FROM FakturiranjeKlaseDokumenata k WHERE k.ID = KlasaID) AS Klasa "
        "FROM FakturiranjeDokumenti" +
        (zastavica.isEmpty()
             ? QString()
             : " WHERE KlasaID IN (SELECT ID FROM FakturiranjeKlaseDokumenata " + uvjetKlase + ")") +
        " ORDER BY Naziv");
    stranice_.Dodaj(QStringLiteral("Općenito"), tsOpcenito);
    stranice_.Vezi(dsMain, kOpcenito);
    for (const Polje& p : pravila)
        stranice_.Vezi(dsMain, p);
}

void TfrmSkladisnoDokumentiDodatno::FormShow() {
    TfrmInheritAzuriranje::FormShow();
    // The loop below walks the fields of the result, so the query has to be open by then. Every
    // column but the name is hidden, since the rest is edited on the pages.
    if (!qMain->Active())
        qMain->Open();
    for (int c = 0; c < qMain->FieldCount(); ++c)
        qMain->Fields(c).SetVisible(
            qMain->Fields(c).FieldName().compare(QLatin1String("Naziv"), Qt::CaseInsensitive) == 0);
    const int klasa =
        framework::Skalar(*qMain->Connection(), "SELECT count(*) FROM FakturiranjeKlaseDokumenata").toInt();
    if (klasa == 0)
        framework::ShowMessage(QStringLiteral("Nisu definirane klase dokumenata."));
}

void TfrmSkladisnoDokumentiDodatno::qMainAfterScroll(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainAfterScroll(d);
    if (!d.Active() || d.IsEmpty())
        return;
    // The page follows the class only while a rules page is in front; a user on the general page
    // stays there when moving from kind to kind. A class without a page of its own leaves the
    // current one showing.
    const QString stranica = StranicaKlase(d.FieldByName("Klasa").AsString());
    if (!stranica.isEmpty() && pcUnos->currentWidget() != tsOpcenito)
        stranice_.Prikazi(stranica);
}

// Passed to ProvjeriPravilaKnjizenja as a callback, which keeps those checks free of any
// connection. Each call is one query.
QString TfrmSkladisnoDokumentiDodatno::VrstaKonta(const QString& kontoID) const {
    return framework::Skalar(
               *qMain->Connection(),
               "SELECT v.Naziv FROM KontniPlan k JOIN VrsteKonta v ON v.ID = k.VrstaKontaID WHERE k.ID = :id",
               {{"id", kontoID}})
        .toString();
}

// Whether name and class may be changed is asked anew for the row at each edit. Both ways out of
// the edit, qMainAfterPost and qMainAfterCancel, enable the two again; without that a lock set for
// one kind would carry over to the next.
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

void TfrmSkladisnoDokumentiDodatno::qMainBeforePost(ado::TDataSet& d) {
    TfrmInheritAzuriranje::qMainBeforePost(d);
    // The stock levels count the kind's lines by its direction: it stays while there are lines.
    if (d.State() == ado::dsEdit) {
        bool promjena = false;
        // A null old value reads as 0 through toInt, so a flag going from null to 0 is no change,
        // while 0 to 1 is.
        for (const char* polje : {"Ulazni", "Izlazni"})
            promjena =
                promjena || d.FieldByName(polje).AsInteger() != d.FieldByName(polje).OldValue().toInt();
        // The lines are counted only when a direction flag really changed, so an ordinary save is
        // spared the query.
        if (promjena &&
            framework::Skalar(
                *qMain->Connection(),
                "SELECT count(*) FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja h ON h.ID = "
                "s.ZaglavljeID WHERE h.DokumentFakturiranjaID = :id",
                {{"id", d.FieldByName("ID").AsString()}})
                    .toInt() > 0) {
            framework::ShowMessage(QStringLiteral(
                "Ulazni i izlazni dokument ne mogu se mijenjati jer vrsta već ima stavke dokumenata."));
            // Abort raises a silent exception: the message above is all the user sees, the post
            // does not happen and the row stays in edit for correction.
            ado::Abort();
        }
    }
    // Read after the inherited handler, so that values it may set are checked as well. The record
    // is a snapshot: the sides cleared at the end are chosen from it, not from the fields being
    // changed.
    const masterdata::Zapis z = masterdata::Procitaj(d, stupci_);
    const QString poruka = ProvjeriPravilaKnjizenja(z, [this](const QString& k) { return VrstaKonta(k); });
    if (!poruka.isEmpty()) {
        framework::ShowMessage(poruka);
        ado::Abort();
    }
    // A side is never kept without its account.
    for (const QString& stupac : StraneBezKonta(z))
        d.FieldByName(stupac).Clear();
}

} // namespace goods
