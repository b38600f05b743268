/*
 * Reads and writes the data that an e-invoice takes from a sales document, and supplies the lists
 * to choose that data from. UcitajPodatkeIzmjene gathers the header, its partner and its extra row
 * into one structure, and SpremiPodatkeIzmjene writes that structure back to the same three tables
 * as one unit. A second group of functions lists, adds, changes and deletes the references to
 * earlier documents. The SQL here is run through upit with named parameters, where IDs, dates and
 * amounts travel as text and are cast in the statement. Failed checks are thrown as
 * std::runtime_error.
 */
#include "einvoice/razmjena/IzmjenaPodatakaERacuna.h"

#include "einvoice/razmjena/SlanjeERacuna.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/PostavkeIni.h"

#include <QStringList>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

namespace einvoice::razmjena {

namespace {

using Parametri = std::initializer_list<std::pair<const char*, QVariant>>;

// Prepares the query without running it: the caller uses Open for rows or ExecSQL for a change,
// and owns the object. The parameter list is used up before returning, because its values live
// only as long as the calling expression.
std::unique_ptr<ado::TADOQuery> upit(ado::TADOConnection& veza, const char* sql, Parametri parametri) {
    auto q = std::make_unique<ado::TADOQuery>(nullptr, QStringLiteral("qIzmjenaPodatakaERacuna"));
    q->SetConnection(&veza);
    q->SQL.SetText(QString::fromUtf8(sql));
    for (const auto& [ime, vrijednost] : parametri)
        q->Parameters.ParamByName(QString::fromUtf8(ime)).SetValue(vrijednost);
    return q;
}

void izvrsi(ado::TADOConnection& veza, const char* sql, Parametri parametri) {
    upit(veza, sql, parametri)->ExecSQL();
}

QString t(ado::TADOQuery& q, const char* polje) {
    return q.FieldByName(QString::fromUtf8(polje)).AsString().trimmed();
}
// NULL becomes an invalid QDate and the time of day is cut off. datumIliNull is the way back: an
// invalid date is stored as NULL, a valid one as ISO text that the cast turns into midnight.
QDate d(ado::TADOQuery& q, const char* polje) {
    const auto& f = q.FieldByName(QString::fromUtf8(polje));
    return f.IsNull() ? QDate() : f.AsDateTime().date();
}
QVariant datumIliNull(const QDate& datum) {
    return datum.isValid() ? QVariant(datum.toString(Qt::ISODate)) : QVariant();
}
// For IDs above all: an empty text cannot be cast to uuid, while NULL can.
QVariant tekstIliNull(const QString& s) {
    return s.trimmed().isEmpty() ? QVariant() : QVariant(s.trimmed());
}

// The header's text columns of the extra row hold 250 characters.
void provjeriDuljinu(const QString& tekst, const char* naziv, int najvise = 250) {
    // Measured after trimming, because the trimmed text is what gets saved.
    if (tekst.trimmed().size() > najvise)
        throw std::runtime_error(QStringLiteral("Podatak \"%1\" je dulji od %2 znakova.")
                                     .arg(QString::fromUtf8(naziv))
                                     .arg(najvise)
                                     .toStdString());
}

// The left joins keep the header row when the partner or the extra row is missing; their columns
// are then NULL. The contact comes from the partner's e-invoice columns, and a blank one falls
// back to the general contact. Elektronicki joins both electronic IDs, so it is non-empty as soon
// as either is set.
const char kZaglavljeIzmjene[] =
    "SELECT z.NaTemelju, z.eRacunEkstenzije, z.PoslovniProcesID, z.eRacunVrstaDokumentaID, z.Opis, "
    "z.Napomena, "
    "z.PoslovniPartnerID, z.Datum, z.Valuta, COALESCE(z.Broj, 0) AS Broj, COALESCE(z.Zakljucen, 0) AS "
    "Zakljucen, "
    "z.FiskalniBroj, z.PoslovniPartnerKontaktID, z.FakturiraID, z.RadnaOrganizacijaID, "
    "z.DokumentFakturiranjaID, z.PoslovnaJedinicaID, "
    "TRIM(COALESCE(z.ElectronicID, '')) || TRIM(COALESCE(z.DravikElectronicID, '')) AS Elektronicki, "
    "COALESCE(NULLIF(TRIM(p.eRacunKontaktOsoba), ''), p.KontaktOsoba) AS KontaktOsoba, "
    "COALESCE(NULLIF(TRIM(p.eRacunKontaktEmail), ''), p.EMail) AS KontaktEmail, "
    "x.InterniIdentifikatorKupca, x.IdentifikatorFakturiranogObjekta, "
    "x.IdentifikatorShemeFakturiranogDokumenta, "
    "x.RacunovodstvenaOznakaKupca, x.UvjetiPlacanja, COALESCE(x.IznosPlacenoUnaprijed, 0) AS "
    "IznosPlacenoUnaprijed, x.ReferencaProjekta, x.ReferencaUgovora, x.ReferencaNalogaZaIsporuku, "
    "x.ReferencaPrimke, x.ReferencaOtpremnice, x.ReferencaJavnogNadmetanjaGrupeLota, x.DatumPorezneObaveze "
    "FROM FakturiranjeZaglavlja z "
    "LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
    "LEFT JOIN FakturiranjeZaglavljaDodatno x ON x.ZaglavljeID = z.ID "
    "WHERE z.ID = CAST(:id AS uuid)";

} // namespace

// Throws when the header does not exist, so a returned structure always belongs to a stored
// document.
PodaciIzmjeneERacuna UcitajPodatkeIzmjene(ado::TADOConnection& veza, const QString& zaglavljeID) {
    auto q = upit(veza, kZaglavljeIzmjene, {{"id", zaglavljeID}});
    q->Open();
    if (q->Eof())
        throw std::runtime_error("Nedostaje zaglavlje računa (ID).");
    PodaciIzmjeneERacuna p;
    p.brojNarudzbenice = t(*q, "NaTemelju");
    p.kontaktOsoba = t(*q, "KontaktOsoba");
    p.kontaktEmail = t(*q, "KontaktEmail");
    p.oznakaKopije = t(*q, "eRacunEkstenzije");
    p.poslovniProcesID = t(*q, "PoslovniProcesID");
    p.vrstaRacunaID = t(*q, "eRacunVrstaDokumentaID");
    p.interniIdentifikatorKupca = t(*q, "InterniIdentifikatorKupca");
    p.fakturiraniObjekt = t(*q, "IdentifikatorFakturiranogObjekta");
    p.shemaFakturiranogObjekta = t(*q, "IdentifikatorShemeFakturiranogDokumenta");
    p.mjestoTroska = t(*q, "RacunovodstvenaOznakaKupca");
    p.uvjetiPlacanja = t(*q, "UvjetiPlacanja");
    p.placenoUnaprijed = q->FieldByName(QStringLiteral("IznosPlacenoUnaprijed")).AsFloat();
    p.projekt = t(*q, "ReferencaProjekta");
    p.ugovor = t(*q, "ReferencaUgovora");
    p.nalogZaIsporuku = t(*q, "ReferencaNalogaZaIsporuku");
    p.primka = t(*q, "ReferencaPrimke");
    p.otpremnica = t(*q, "ReferencaOtpremnice");
    p.javnoNadmetanje = t(*q, "ReferencaJavnogNadmetanjaGrupeLota");
    p.datumPorezneObaveze = d(*q, "DatumPorezneObaveze");
    // Description and note are not trimmed, here or when saving, so their spacing and line breaks
    // survive.
    p.opis = q->FieldByName(QStringLiteral("Opis")).AsString();
    p.napomena = q->FieldByName(QStringLiteral("Napomena")).AsString();
    p.poslovniPartnerID = t(*q, "PoslovniPartnerID");
    p.datum = d(*q, "Datum");
    p.valuta = d(*q, "Valuta");
    p.broj = q->FieldByName(QStringLiteral("Broj")).AsInteger();
    p.zakljucen = q->FieldByName(QStringLiteral("Zakljucen")).AsInteger() != 0;
    // Keeps the state found in the database while zakljucen may be changed by editing;
    // ZakljucenSeMozeMijenjati depends on the stored one.
    p.zakljucenUBazi = p.zakljucen;
    // Kept as a variant so that a missing fiscal number stays apart from 0 and is saved back as
    // NULL.
    p.fiskalniBroj = q->FieldByName(QStringLiteral("FiskalniBroj")).Value();
    p.jedinicaKupcaID = t(*q, "PoslovniPartnerKontaktID");
    p.fakturiraID = t(*q, "FakturiraID");
    p.radnaOrganizacijaID = t(*q, "RadnaOrganizacijaID");
    p.dokumentFakturiranjaID = t(*q, "DokumentFakturiranjaID");
    p.poslovnaJedinicaID = t(*q, "PoslovnaJedinicaID");
    p.poslan = !t(*q, "Elektronicki").isEmpty();
    return p;
}

// The length checks come before the transaction, so a text that is too long throws with nothing
// written.
void SpremiPodatkeIzmjene(ado::TADOConnection& veza, const QString& zaglavljeID,
                          const PodaciIzmjeneERacuna& p) {
    for (const auto& [tekst, naziv] :
         {std::pair{&p.interniIdentifikatorKupca, "Interni ident. kupca"},
          std::pair{&p.fakturiraniObjekt, "Fakturiranog objekta"},
          std::pair{&p.shemaFakturiranogObjekta, "Sheme FO"}, std::pair{&p.mjestoTroska, "Mjesto troška"},
          std::pair{&p.projekt, "Projekta"}, std::pair{&p.ugovor, "Ugovora"},
          std::pair{&p.nalogZaIsporuku, "Naloga za isporuku"}, std::pair{&p.primka, "Primke"},
          std::pair{&p.otpremnica, "Otpremnice"}, std::pair{&p.javnoNadmetanje, "JN grupe lota"}})
        provjeriDuljinu(*tekst, naziv);
    // The copy mark is a single character, which is also what SljedecaOznakaKopije produces.
    provjeriDuljinu(p.oznakaKopije, "Dodaj broj kopije", 1);
    // Inside a transaction of the caller this function neither commits nor rolls back; it only
    // passes the exception on and leaves the decision to the caller. Otherwise it opens its own,
    // so that the three tables change together or not at all.
    const bool vlastita = !veza.InTransaction();
    if (vlastita)
        veza.BeginTrans();
    try {
        // Must precede the header update: the partner is looked up through the stored header, so
        // the contact goes to the partner the document had until now, even if another one is
        // chosen in the same save. As loading falls back to the general contact, saving untouched
        // data copies that contact into the e-invoice columns.
        izvrsi(
            veza,
            "UPDATE PoslovniPartneri SET eRacunKontaktOsoba = :osoba, eRacunKontaktEmail = :email "
            "WHERE ID = (SELECT PoslovniPartnerID FROM FakturiranjeZaglavlja WHERE ID = CAST(:id AS uuid))",
            {{"osoba", p.kontaktOsoba.trimmed()}, {"email", p.kontaktEmail.trimmed()}, {"id", zaglavljeID}});
        // The partner's name is stored in the header beside the ID, so it is read again from the
        // partner in the same statement to keep the two in step. Without a partner both become
        // NULL.
        izvrsi(veza,
               "UPDATE FakturiranjeZaglavlja SET NaTemelju = :narudzba, eRacunEkstenzije = :kopija, "
               "PoslovniProcesID = CAST(:proces AS uuid), eRacunVrstaDokumentaID = CAST(:vrsta AS uuid), "
               "PoslovniPartnerKontaktID = CAST(:jedinica AS uuid), FakturiraID = CAST(:fakturira AS uuid), "
               "Opis = :opis, Napomena = :napomena, PoslovniPartnerID = CAST(:partner AS uuid), "
               "PoslovniPartner = (SELECT TRIM(Naziv1) FROM PoslovniPartneri WHERE ID = CAST(:partner AS "
               "uuid)), "
               "Datum = CAST(:datum AS timestamp), Valuta = CAST(:valuta AS timestamp), Broj = CAST(:broj AS "
               "integer), "
               "Zakljucen = CAST(:zakljucen AS integer), FiskalniBroj = CAST(:fiskalni AS integer) "
               "WHERE ID = CAST(:id AS uuid)",
               {{"narudzba", p.brojNarudzbenice.trimmed()},
                {"kopija", tekstIliNull(p.oznakaKopije)},
                {"proces", tekstIliNull(p.poslovniProcesID)},
                {"vrsta", tekstIliNull(p.vrstaRacunaID)},
                {"jedinica", tekstIliNull(p.jedinicaKupcaID)},
                {"fakturira", tekstIliNull(p.fakturiraID)},
                {"opis", p.opis},
                {"napomena", p.napomena},
                {"partner", tekstIliNull(p.poslovniPartnerID)},
                {"datum", datumIliNull(p.datum)},
                {"valuta", datumIliNull(p.valuta)},
                {"broj", QString::number(p.broj)},
                {"zakljucen", p.zakljucen ? QStringLiteral("1") : QStringLiteral("0")},
                {"fiskalni", p.fiskalniBroj.isNull() ? QVariant() : QVariant(p.fiskalniBroj.toString())},
                {"id", zaglavljeID}});
        // Creates the extra row if the header has none yet. Without this step the next UPDATE
        // would match no row and the data would be lost without an error.
        izvrsi(veza,
               "INSERT INTO FakturiranjeZaglavljaDodatno (ZaglavljeID) SELECT CAST(:id AS uuid) WHERE NOT "
               "EXISTS "
               "(SELECT 1 FROM FakturiranjeZaglavljaDodatno WHERE ZaglavljeID = CAST(:id AS uuid))",
               {{"id", zaglavljeID}});
        // Blank texts are stored here as empty strings, not as NULL. The prepaid amount is written
        // with a decimal point and four places whatever the locale, so 1250.5 goes in as
        // 1250.5000.
        izvrsi(
            veza,
            "UPDATE FakturiranjeZaglavljaDodatno SET InterniIdentifikatorKupca = :interni, "
            "IdentifikatorFakturiranogObjekta = :objekt, IdentifikatorShemeFakturiranogDokumenta = :shema, "
            "RacunovodstvenaOznakaKupca = :trosak, UvjetiPlacanja = :uvjeti, "
            "IznosPlacenoUnaprijed = CAST(:unaprijed AS numeric), ReferencaProjekta = :projekt, "
            "ReferencaUgovora = :ugovor, ReferencaNalogaZaIsporuku = :nalog, ReferencaPrimke = :primka, "
            "ReferencaOtpremnice = :otpremnica, ReferencaJavnogNadmetanjaGrupeLota = :nadmetanje, "
            "DatumPorezneObaveze = CAST(:obveza AS timestamp) WHERE ZaglavljeID = CAST(:id AS uuid)",
            {{"interni", p.interniIdentifikatorKupca.trimmed()},
             {"objekt", p.fakturiraniObjekt.trimmed()},
             {"shema", p.shemaFakturiranogObjekta.trimmed()},
             {"trosak", p.mjestoTroska.trimmed()},
             {"uvjeti", p.uvjetiPlacanja.trimmed()},
             {"unaprijed", QString::number(p.placenoUnaprijed, 'f', 4)},
             {"projekt", p.projekt.trimmed()},
             {"ugovor", p.ugovor.trimmed()},
             {"nalog", p.nalogZaIsporuku.trimmed()},
             {"primka", p.primka.trimmed()},
             {"otpremnica", p.otpremnica.trimmed()},
             {"nadmetanje", p.javnoNadmetanje.trimmed()},
             {"obveza", datumIliNull(p.datumPorezneObaveze)},
             {"id", zaglavljeID}});
        if (vlastita)
            veza.CommitTrans();
    } catch (...) {
        if (vlastita)
            veza.RollbackTrans();
        throw;
    }
}

// Only a document that is both locked in the database and already sent is fixed. The stored flag
// is tested and not the edited one, so a user who has just ticked the lock can still take it back.
bool ZakljucenSeMozeMijenjati(const PodaciIzmjeneERacuna& p) {
    return !p.zakljucenUBazi || !p.poslan;
}

// Proposes the number after the last one found for the entity, document type and business unit: a
// last number of 41 gives 42. The header gets it only once it is put into fiskalniBroj and saved.
int FiskalniBrojZaZakljucen(ado::TADOConnection& veza, const PodaciIzmjeneERacuna& p, bool zakljucen,
                            const QDate& danas) {
    return fiskal::DohvatiZadnjiFiskalniBroj(veza, p.radnaOrganizacijaID, p.dokumentFakturiranjaID,
                                             p.poslovnaJedinicaID, zakljucen, danas) +
           1;
}

// Steps to the next character code and passes over punctuation, looking only at the first
// character. An empty mark gives "1", "1" gives "2", and "9" (57) skips 58 to 64 and gives "A"
// (65). After "Z" (90) the codes 91 to 95 are skipped and the result is code 96.
QString SljedecaOznakaKopije(const QString& oznaka) {
    if (oznaka.isEmpty())
        return QStringLiteral("1");
    const auto preskoci = [](int c) {
        return (c >= 33 && c <= 42) || c == 44 || c == 46 || c == 47 || (c >= 58 && c <= 64) ||
               (c >= 91 && c <= 95) || (c >= 123 && c <= 125) || c == 180;
    };
    int c = oznaka.at(0).unicode() + 1;
    while (preskoci(c))
        ++c;
    return QString(QChar(c));
}

QString KontaktOsobaJavnogNarucitelja() {
    return QStringLiteral("Kontakt osoba");
}

// The setting is read once, at the first call, and a later change in the settings is not seen. The
// caller gets a reference to the shared value, so assigning to it changes the address for the rest
// of the run without storing it in the settings.
QString& EmailJavnogNarucitelja() {
    static QString adresa =
        shell::citajPostavku(QStringLiteral("eRacun/JavniNaruciteljEmail")).toString().trimmed();
    return adresa;
}

// Starts from the documents this invoice is based on, finds the other headers that refer to those
// same documents, and keeps the ones of class "Računi" that no reference points to. Their numbers
// are built as number-unit-register, for example 12-1-2. They are sorted as text, so 10-1-1 comes
// before 9-1-1. With nothing found the result is an empty string.
QString NapomenaStornoReferenci(ado::TADOConnection& veza, const QString& zaglavljeID) {
    auto q = upit(
        veza,
        "SELECT DISTINCT COALESCE(CAST(z.FiskalniBroj AS text), '') || '-' || COALESCE(pj.FiskalnaOznakaPJ, "
        "'') || '-' || COALESCE(d.FiskalnaOznakaBlagajne, '') AS Broj "
        "FROM FakturiranjeZaglavljaReference r "
        "JOIN FakturiranjeVeze v ON v.NaTemeljuID = r.TemeljniDokumentID AND v.RacunID = CAST(:id AS uuid) "
        "JOIN FakturiranjeZaglavlja z ON z.ID = r.RacunID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "WHERE k.Naziv = 'Računi' AND NOT EXISTS "
        "(SELECT 1 FROM FakturiranjeZaglavljaReference o WHERE o.TemeljniDokumentID = z.ID) "
        "ORDER BY 1",
        {{"id", zaglavljeID}});
    q->Open();
    QStringList brojevi;
    for (q->First(); !q->Eof(); q->Next())
        brojevi << t(*q, "Broj");
    return brojevi.isEmpty()
               ? QString()
               : QStringLiteral("Pri slanju eRačuna će se generirati reference na storne eRačune: ") +
                     brojevi.join(QStringLiteral(", "));
}

// Returns references without a base document, such as those typed in by hand, and those whose base
// document is of class "Računi". A reference to a document of another class is left out. The left
// joins are what keep the rows without a base document.
QList<ReferencaERacuna> ReferenceERacuna(ado::TADOConnection& veza, const QString& zaglavljeID) {
    auto q = upit(veza,
                  "SELECT r.ID, r.DatumPrethodnogDokumenta, r.IdentifikatorPrethodnogDokumenta, "
                  "r.OpisPrethodnogDokumenta, COALESCE(r.IznosPrethodnogDokumenta, 0) AS Iznos, "
                  "COALESCE(r.PovratPredujma, 0) AS Povrat FROM FakturiranjeZaglavljaReference r "
                  "LEFT JOIN FakturiranjeZaglavlja t ON t.ID = r.TemeljniDokumentID "
                  "LEFT JOIN FakturiranjeDokumenti d ON d.ID = t.DokumentFakturiranjaID "
                  "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                  "WHERE r.RacunID = CAST(:id AS uuid) AND (k.Naziv = 'Računi' OR t.ID IS NULL) "
                  "ORDER BY r.DatumPrethodnogDokumenta, r.IdentifikatorPrethodnogDokumenta",
                  {{"id", zaglavljeID}});
    q->Open();
    QList<ReferencaERacuna> lista;
    for (q->First(); !q->Eof(); q->Next())
        lista.append({t(*q, "ID"), d(*q, "DatumPrethodnogDokumenta"),
                      t(*q, "IdentifikatorPrethodnogDokumenta"),
                      q->FieldByName(QStringLiteral("OpisPrethodnogDokumenta")).AsString(),
                      q->FieldByName(QStringLiteral("Iznos")).AsFloat(),
                      q->FieldByName(QStringLiteral("Povrat")).AsInteger() != 0});
    return lista;
}

// A returned advance counts as negative: 100 becomes -100, and -100 stays as it is, so applying
// the rule again to a saved amount changes nothing. Without the flag the amount passes through
// with its sign.
double IznosReference(double iznos, bool povrat) {
    return povrat && iznos > 0 ? -iznos : iznos;
}

// An empty r.id means a new reference; otherwise the existing row is changed. Either way the row's
// ID is returned, so the caller can go on working with it.
QString SpremiReferencu(ado::TADOConnection& veza, const QString& zaglavljeID, const ReferencaERacuna& r) {
    provjeriDuljinu(r.identifikator, "Identifikator", 120);
    const QVariant iznos = QString::number(IznosReference(r.iznos, r.povrat), 'f', 4);
    if (r.id.isEmpty()) {
        // The base document is not set, which makes this a free reference that ReferenceERacuna
        // finds through its missing base document.
        auto q = upit(veza,
                      "INSERT INTO FakturiranjeZaglavljaReference (RacunID, DatumPrethodnogDokumenta, "
                      "IdentifikatorPrethodnogDokumenta, OpisPrethodnogDokumenta, IznosPrethodnogDokumenta, "
                      "PovratPredujma) VALUES (CAST(:id AS uuid), CAST(:datum AS timestamp), :ident, :opis, "
                      "CAST(:iznos AS numeric), CAST(:povrat AS integer)) RETURNING ID",
                      {{"id", zaglavljeID},
                       {"datum", datumIliNull(r.datum)},
                       {"ident", r.identifikator.trimmed()},
                       {"opis", r.opis},
                       {"iznos", iznos},
                       {"povrat", r.povrat ? QStringLiteral("1") : QStringLiteral("0")}});
        // Open and not ExecSQL, because RETURNING hands back the new ID as a result row.
        q->Open();
        return t(*q, "ID");
    }
    // The invoice is part of the condition, so an ID belonging to another invoice changes nothing.
    // The link to a base document is not touched.
    izvrsi(veza,
           "UPDATE FakturiranjeZaglavljaReference SET DatumPrethodnogDokumenta = CAST(:datum AS timestamp), "
           "IdentifikatorPrethodnogDokumenta = :ident, OpisPrethodnogDokumenta = :opis, "
           "IznosPrethodnogDokumenta = CAST(:iznos AS numeric), PovratPredujma = CAST(:povrat AS integer) "
           "WHERE ID = CAST(:ref AS uuid) AND RacunID = CAST(:id AS uuid)",
           {{"datum", datumIliNull(r.datum)},
            {"ident", r.identifikator.trimmed()},
            {"opis", r.opis},
            {"iznos", iznos},
            {"povrat", r.povrat ? QStringLiteral("1") : QStringLiteral("0")},
            {"ref", r.id},
            {"id", zaglavljeID}});
    return r.id;
}

// The same pair of conditions as in SpremiReferencu: a reference that is already gone, or belongs
// to another invoice, deletes nothing and raises no error.
void ObrisiReferencu(ado::TADOConnection& veza, const QString& zaglavljeID, const QString& referencaID) {
    izvrsi(veza,
           "DELETE FROM FakturiranjeZaglavljaReference WHERE ID = CAST(:ref AS uuid) AND RacunID = CAST(:id "
           "AS uuid)",
           {{"ref", referencaID}, {"id", zaglavljeID}});
}

// Offers the partner's documents of the types marked RacuniZaPredujam, and of these only the ones
// with a negative total; a NULL total fails the test too. Both IDs must be valid uuid text, as
// they are cast directly.
QList<DokumentZaReferencu> DokumentiZaReferencu(ado::TADOConnection& veza, const QString& radnaOrganizacijaID,
                                                const QString& poslovniPartnerID) {
    auto q = upit(
        veza,
        "SELECT z.ID, TRIM(COALESCE(CAST(z.FiskalniBroj AS text), '') || '-' || "
        "COALESCE(pj.FiskalnaOznakaPJ, '') || '-' || COALESCE(d.FiskalnaOznakaBlagajne, '')) AS BrojRacuna, "
        "z.Datum, z.IznosUkupnoPotrazuje AS Iznos FROM FakturiranjeZaglavlja z "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID AND d.RacuniZaPredujam = 1 "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.PoslovniPartnerID = CAST(:partner AS uuid) "
        "AND z.IznosUkupnoPotrazuje < 0 ORDER BY z.Datum, z.FiskalniBroj",
        {{"ro", radnaOrganizacijaID}, {"partner", poslovniPartnerID}});
    q->Open();
    QList<DokumentZaReferencu> lista;
    for (q->First(); !q->Eof(); q->Next())
        lista.append({t(*q, "ID"), t(*q, "BrojRacuna"), d(*q, "Datum"),
                      q->FieldByName(QStringLiteral("Iznos")).AsFloat()});
    return lista;
}

// Adds a reference tied to its base document, unlike the free ones of SpremiReferencu. Each call
// inserts a new row.
void DodajReferencuNaDokument(ado::TADOConnection& veza, const QString& zaglavljeID,
                              const QString& dokumentID) {
    auto q = upit(veza, "SELECT Datum FROM FakturiranjeZaglavlja WHERE ID = CAST(:id AS uuid)",
                  {{"id", dokumentID}});
    q->Open();
    // Checked first, so that an unknown document ends in a readable message and not in a reference
    // without a date.
    if (q->Eof())
        throw std::runtime_error("Odabrani dokument ne postoji.");
    const QDate datum = d(*q, "Datum");
    // The description comes from a service that may not be set; the reference is then added with
    // an empty description.
    const QString opis = uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima.isSet()
                             ? uslugeSlanjaERacuna().OpisiPlacanjePoDokumentima(dokumentID, false).trimmed()
                             : QString();
    // The amount is stored with the opposite sign: a document total of -125 becomes 125.0000 in
    // the reference.
    izvrsi(veza,
           "INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
           "IdentifikatorPrethodnogDokumenta, "
           "DatumPrethodnogDokumenta, OpisPrethodnogDokumenta, IznosPrethodnogDokumenta) VALUES "
           "(CAST(:dok AS uuid), CAST(:id AS uuid), :ident, CAST(:datum AS timestamp), :opis, "
           "CAST(:iznos AS numeric))",
           {{"dok", dokumentID},
            {"id", zaglavljeID},
            {"ident", fiskal::DohvatiBrojRacunaZaIspis(veza, dokumentID)},
            {"datum", datumIliNull(datum)},
            {"opis", opis},
            {"iznos", QString::number(-fiskal::DohvatiIznosDokumenta(veza, dokumentID), 'f', 4)}});
}

namespace {
// The statement must name its columns ID and Tekst. The list keeps the order of the SQL, so
// sorting belongs there.
QList<StavkaIzbora> izbor(ado::TADOConnection& veza, const char* sql, Parametri parametri = {}) {
    auto q = upit(veza, sql, parametri);
    q->Open();
    QList<StavkaIzbora> lista;
    for (q->First(); !q->Eof(); q->Next())
        lista.append({t(*q, "ID"), t(*q, "Tekst")});
    return lista;
}
} // namespace

// Sorted by the first group of digits in the mark and not as text, so P2 comes before P10. A mark
// without digits yields NULL, which PostgreSQL puts last.
QList<StavkaIzbora> PoslovniProcesiERacuna(ado::TADOConnection& veza) {
    return izbor(veza, "SELECT ID, TRIM(COALESCE(Oznaka, '') || ' ' || COALESCE(Naziv, '')) AS Tekst "
                       "FROM FakturiranjePoslovniProcesi "
                       "ORDER BY CAST(NULLIF(substring(Oznaka FROM '[0-9]+'), '') AS integer), Naziv");
}

// The outer TRIM removes the joining space when either the mark or the description is missing.
QList<StavkaIzbora> VrsteERacuna(ado::TADOConnection& veza) {
    return izbor(veza, "SELECT ID, TRIM(COALESCE(Oznaka, '') || ' ' || COALESCE(Opis, '')) AS Tekst "
                       "FROM eRacunVrsteDokumenata ORDER BY Oznaka");
}

// A partner whose status was never filled in counts as active, because NULL is read as 0.
QList<StavkaIzbora> AktivniPartneri(ado::TADOConnection& veza) {
    return izbor(veza, "SELECT ID, TRIM(Naziv1) AS Tekst FROM PoslovniPartneri "
                       "WHERE COALESCE(StatusNeaktivno, 0) = 0 ORDER BY Naziv1");
}

// With no partner chosen the empty ID becomes NULL, which equals nothing, so the list is empty
// where a direct cast would raise an error.
QList<StavkaIzbora> JediniceKupca(ado::TADOConnection& veza, const QString& poslovniPartnerID) {
    return izbor(
        veza,
        "SELECT ID, TRIM(OrganizacijskaJedinica) AS Tekst FROM PoslovniPartneriKontakti "
        "WHERE PoslovniPartnerID = CAST(NULLIF(:partner, '') AS uuid) ORDER BY OrganizacijskaJedinica",
        {{"partner", poslovniPartnerID}});
}

// As with the partners, an unset NijeAktivan means the person is active.
QList<StavkaIzbora> AktivniDjelatnici(ado::TADOConnection& veza) {
    return izbor(veza, "SELECT ID, TRIM(Ime) AS Tekst FROM FakturiranjeDjelatnici "
                       "WHERE COALESCE(NijeAktivan, 0) = 0 ORDER BY Ime");
}

} // namespace einvoice::razmjena
