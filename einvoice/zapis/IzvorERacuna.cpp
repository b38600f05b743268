/*
 * Reads one sales document from the database and builds the e-invoice object from it. UcitajERacun
 * runs the header query and hands its row to ucitajZaglavlje, which fills the parties, dates,
 * references and payment data and leaves in StanjeZaglavlja what the lines will need. The issuer's
 * VAT status on the issue day is settled next, because the category of each line depends on it.
 * The lines are then walked twice: once to decide whether the document's prices include tax, once
 * to build lines, fees and charges. References to earlier documents follow, and the signs of a
 * credit note are turned last, when its total can be computed. Two small functions at the end turn
 * a refused invoice into a message for the user.
 */
#include "einvoice/zapis/IzvorERacuna.h"

#include "einvoice/zapis/IznosiERacuna.h"
#include "einvoice/zapis/ProvjeraERacuna.h"

#include "funkcije/Hub3.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/PravaKorisnika.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace einvoice::zapis {

namespace {

// Gives one row for an existing document and none for an unknown ID. Lookup tables hang on LEFT
// JOINs, so a document without a partner, contact or payment method is still found. The additional
// data and the sales terms may have several rows per document or partner; their LATERAL subqueries
// take one, which keeps the header from multiplying. BrojOtpremnica counts distinct source
// delivery notes, not lines: three lines from the same note count as 1. The column aliases are the
// names ucitajZaglavlje and kOslobodjenja look up, so rename them together.
const char kZaglavlje[] =
    "SELECT CAST(z.ID AS text) AS ID, CAST(z.RadnaOrganizacijaID AS text) AS ROID, z.Broj AS InterniBroj, "
    "z.FiskalniBroj, z.eRacunEkstenzije, "
    "z.Valuta AS ValutaDatum, z.Datum, z.DatumIzdavanja, z.NaTemelju, z.DatumDopreme, z.GodinaIzdavanja, "
    "COALESCE(z.Popust1, 0) AS Popust1, COALESCE(z.Popust2, 0) AS Popust2, COALESCE(z.Provizija, 0) AS "
    "Provizija, LEFT(z.Napomena, 150) AS Napomena, z.NacinPlacanja, "
    "d.Naziv AS NazivDokumenta, COALESCE(d.FiskalnaOznakaBlagajne, '') AS FisOznakaBlagajne, "
    "COALESCE(d.RacuniZaPredujam, 0) AS RacuniZaPredujam, COALESCE(ev.Oznaka, '') AS KodTipaRacuna, "
    "COALESCE(ev.CreditNote, 0) AS CreditNote, COALESCE(pr.Oznaka, '') AS PoslovniProcesOznaka, "
    "COALESCE(pj.FiskalnaOznakaPJ, '') AS FisOznakaProstora, "
    "COALESCE(pj.OsnovnaCijenaNaDvijeDecimale, 0) AS OsnovnaCijenaNaDvijeDecimale, "
    "COALESCE(pj.PorezNaPotrosnju, 0) AS PJPorezNaPotrosnju, "
    "COALESCE(dj.Oznaka, '') AS OznakaOperatora, COALESCE(dj.OIB, '') AS OIBOperatora, "
    "COALESCE(np.KodNacinaPlacanja, '') AS NacinPlacanjaSifra, "
    "TRIM(ro.Naziv1) AS RONaziv1, TRIM(ro.Naziv2) AS RONaziv2, TRIM(ro.PorezniBroj) AS ROOIB, "
    "COALESCE(ro.GLN_broj, '') AS ROGLNBroj, TRIM(ro.Adresa) AS ROUlica, TRIM(ro.Adresa_KucniBroj) AS "
    "ROBroj, "
    "TRIM(ro.Adresa_DodatakKucnomBroju) AS RODodatak, TRIM(ro.Mjesto) AS ROMjesto, rop.Broj AS ROPosta, "
    "COALESCE(ro.USustavuPDVa, 0) AS ROUSustavuPDVa, "
    "COALESCE(ro.ObracunPremaNaplacenimNaknadama, 0) AS ROObracunPoNaplati, "
    "ro.RacuniPozivNaBrojPrefiks, ro.RacuniPozivNaBrojSufiks, "
    "TRIM(COALESCE(ro.ImeKontaktOsobe, '') || ' ' || COALESCE(ro.PrezimeKontaktOsobe, '')) AS "
    "NazivProdavatelja, "
    "COALESCE(ro.TelefonKontaktOsobe, '') AS TelefonProdavatelja, "
    "COALESCE(ro.EmailKontaktOsobe, '') AS EMailProdavatelja, "
    "(SELECT r.Broj FROM Racuni r WHERE r.RadnaOrganizacijaID = z.RadnaOrganizacijaID AND r.Glavni = 1 "
    "LIMIT 1) AS RORacun, "
    "(SELECT r.Broj FROM Racuni r WHERE r.PoslovniPartnerID = z.PoslovniPartnerID AND r.Glavni = 1 "
    "LIMIT 1) AS PPRacun, "
    "(SELECT COUNT(DISTINCT iz.ZaglavljeID) FROM FakturiranjeStavke fs "
    "JOIN FakturiranjeStavke iz ON iz.ID = fs.IzvornaStavkaID "
    "JOIN FakturiranjeZaglavlja oz ON oz.ID = iz.ZaglavljeID "
    "JOIN FakturiranjeDokumenti od ON od.ID = oz.DokumentFakturiranjaID "
    "WHERE fs.ZaglavljeID = z.ID AND od.IzdatnicaOtpremnica = 1) AS BrojOtpremnica, "
    "(SELECT CAST(oz.Broj AS text) FROM FakturiranjeVeze v "
    "JOIN FakturiranjeZaglavlja oz ON oz.ID = v.NaTemeljuID "
    "JOIN FakturiranjeDokumenti od ON od.ID = oz.DokumentFakturiranjaID "
    "WHERE v.RacunID = z.ID AND od.IzdatnicaOtpremnica = 1 ORDER BY oz.Broj LIMIT 1) AS VezanaOtpremnica, "
    "(SELECT CAST(oz.Broj AS text) FROM FakturiranjeStavke fs "
    "JOIN FakturiranjeStavke iz ON iz.ID = fs.IzvornaStavkaID "
    "JOIN FakturiranjeZaglavlja oz ON oz.ID = iz.ZaglavljeID "
    "JOIN FakturiranjeDokumenti od ON od.ID = oz.DokumentFakturiranjaID "
    "WHERE fs.ZaglavljeID = z.ID AND od.IzdatnicaOtpremnica = 1 LIMIT 1) AS IzvornaOtpremnica, "
    "TRIM(p.PorezniBroj) AS KupacOIB, TRIM(p.Naziv1) AS KupacNaziv1, TRIM(p.Naziv2) AS KupacNaziv2, "
    "TRIM(p.Adresa) AS KupacAdresa, TRIM(p.Mjesto) AS KupacMjesto, pp.Broj AS KupacPostanskiBroj, "
    "TRIM(dr.OznakaDvoslovna) AS KupacOznakaDrzave, TRIM(dr.OznakaVAT) AS KupacVATDrzava, "
    "TRIM(p.Telefon) AS KupacTelefon, TRIM(COALESCE(NULLIF(p.eRacunKontaktOsoba, ''), p.KontaktOsoba)) AS "
    "KupacKontaktOsoba, TRIM(COALESCE(NULLIF(p.eRacunKontaktEmail, ''), p.EMail)) AS KupacEMail, "
    "TRIM(COALESCE(p.GLN_broj, '')) AS KupacGLNBroj, COALESCE(p.JavniNarucitelj, 0) AS JavniNarucitelj, "
    "COALESCE(NULLIF(zd.InterniIdentifikatorKupca, ''), p.InterniIdentifikatorKupca) AS "
    "InterniIdentifikatorKupca, zd.IdentifikatorFakturiranogObjekta, "
    "zd.IdentifikatorShemeFakturiranogDokumenta, zd.ReferencaProjekta, zd.ReferencaNalogaZaIsporuku, "
    "zd.ReferencaPrimke, "
    "zd.ReferencaOtpremnice, zd.ReferencaJavnogNadmetanjaGrupeLota, zd.ReferencaUgovora, "
    "zd.DatumPorezneObaveze, COALESCE(zd.IznosPlacenoUnaprijed, 0) AS IznosPlacenoUnaprijed, "
    "COALESCE(NULLIF(zd.RacunovodstvenaOznakaKupca, ''), k.OznakaMjestaTroska) AS "
    "RacunovodstvenaOznakaKupca, "
    "COALESCE(NULLIF(zd.UvjetiPlacanja, ''), z.NacinPlacanja) AS UvjetiPlacanja, "
    "COALESCE(k.Oznaka, '') AS PPKontaktOznaka, COALESCE(k.GLN_broj, '') AS PPKontaktGLNBroj, "
    "TRIM(COALESCE(k.OrganizacijskaJedinica, '')) AS PoslovnicaNaziv, TRIM(COALESCE(k.Funkcija, '')) AS "
    "PoslovnicaMjesto, TRIM(COALESCE(k.Odjel, '')) AS PoslovnicaAdresa, kp.Broj AS PoslovnicaPostanskiBroj, "
    "CASE WHEN k.ID IS NULL THEN '' ELSE COALESCE(kd.OznakaDvoslovna, 'HR') END AS PoslovnicaOznakaDrzave, "
    "COALESCE(ob.NeoporezivoTuzemniPrijenosPorezneObveze, 0) AS NeoporezivoTuzemniPrijenosPorezneObveze, "
    "COALESCE(ob.NeoporezivoTuzemneIsporuke, 0) AS NeoporezivoTuzemneIsporuke, "
    "COALESCE(ob.NeoporezivoIzvozneIsporuke, 0) AS NeoporezivoIzvozneIsporuke, "
    "COALESCE(ob.NeoporezivoOstalaOslobodjenja, 0) AS NeoporezivoOstalaOslobodjenja, "
    "COALESCE(ob.NeoporezivoIsporukeUDrugimClanicamaEU, 0) AS NeoporezivoIsporukeUDrugimClanicamaEU, "
    "COALESCE(ob.NeoporezivoIsporukeDobaraUnutarEU, 0) AS NeoporezivoIsporukeDobaraUnutarEU, "
    "COALESCE(ob.NeoporezivoObavljeneUslugeUnutarEU, 0) AS NeoporezivoObavljeneUslugeUnutarEU, "
    "COALESCE(ob.NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH, 0) AS "
    "NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH, "
    "COALESCE(ob.NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU, 0) AS "
    "NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU, "
    "COALESCE(ob.NeoporezivoIsporukeNPSuEU, 0) AS NeoporezivoIsporukeNPSuEU, "
    "COALESCE(ob.NeoporezivoCijeliRacunNePodlijezePDVu, 0) AS NeoporezivoCijeliRacunNePodlijezePDVu, "
    "to_char(ro.DatumOsnutka, 'DD.MM.YYYY') AS RODatumOsnutka, rtrim(rtrim(CAST(ro.TemeljniKapital AS text), "
    "'0'), '.') "
    "AS ROTemeljniKapital, COALESCE(ro.TemeljniKapitalNacinUplate, '') AS ROTemeljniKapitalNacinUplate, "
    "COALESCE(up.BrojNarudzbenice, '') AS UPBrojNarudzbenice, COALESCE(up.BrojUgovora, '') AS UPBrojUgovora, "
    "up.OdDatuma AS UPOdDatuma "
    "FROM FakturiranjeZaglavlja z "
    "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
    "LEFT JOIN Poste rop ON rop.ID = ro.PostaID "
    "LEFT JOIN PoslovniPartneri p ON p.ID = z.PoslovniPartnerID "
    "LEFT JOIN Poste pp ON pp.ID = p.PostaID "
    "LEFT JOIN Drzave dr ON dr.ID = p.DrzavaID "
    "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
    "LEFT JOIN LATERAL (SELECT * FROM FakturiranjeZaglavljaDodatno x WHERE x.ZaglavljeID = z.ID LIMIT 1) zd "
    "ON true "
    "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
    "LEFT JOIN eRacunVrsteDokumenata ev ON ev.ID = z.eRacunVrstaDokumentaID "
    "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
    "LEFT JOIN PoslovniPartneriKontakti k ON k.ID = z.PoslovniPartnerKontaktID "
    "LEFT JOIN Poste kp ON kp.ID = k.PostalZoneID "
    "LEFT JOIN Drzave kd ON kd.ID = k.CountryID "
    "LEFT JOIN FakturiranjePoslovniProcesi pr ON pr.ID = z.PoslovniProcesID "
    "LEFT JOIN FakturiranjeObracuniPDVa ob ON ob.ID = z.FakturiranjeObracunPDVaID "
    "LEFT JOIN FakturiranjeNaciniPlacanja np ON np.ID = z.NacinPlacanjaID "
    // The partner's sales terms in force on the document's date.
    "LEFT JOIN LATERAL (SELECT u.BrojNarudzbenice, u.BrojUgovora, u.OdDatuma FROM "
    "PoslovniPartneriUvjetiProdaje u "
    "WHERE u.PoslovniPartnerID = z.PoslovniPartnerID AND u.OdDatuma <= z.Datum "
    "AND (u.DoDatuma IS NULL OR u.DoDatuma >= z.Datum) ORDER BY u.OdDatuma DESC LIMIT 1) up ON true "
    "WHERE z.ID = CAST(:id AS uuid)";

// One row per document line, in the order of RedniBroj. The source line is joined through
// IzvornaStavkaID, and OtpBroj and OtpRbr stay empty unless that source belongs to a delivery
// note. AmbalazaIznos is the return fee of one piece: the fee of a package divided by its pieces,
// where a missing or zero piece count is taken as 1. A fee of 1.20 on a package of 12 gives 0.10.
const char kStavke[] =
    "SELECT COALESCE(s.PorezNaDodanuVrijednostPosto, 0) AS Stopa, COALESCE(s.IzlaznaKolicina, 0) AS "
    "Kolicina, "
    "COALESCE(s.PorezNaPotrosnjuPosto, 0) AS PorezNaPotrosnju, "
    "CASE WHEN od.IzdatnicaOtpremnica = 1 THEN CAST(oz.Broj AS text) ELSE '' END AS OtpBroj, "
    "CASE WHEN od.IzdatnicaOtpremnica = 1 THEN CAST(iz.RedniBroj AS text) ELSE '' END AS OtpRbr, "
    "COALESCE(s.IzlaznaCijena, 0) AS Cijena, COALESCE(s.IzlazniRabatIznos, 0) AS Rabat, "
    "COALESCE(s.IzlazniRabatPosto, 0) AS RabatPosto, COALESCE(s.IzlazniIznos, 0) AS Iznos, "
    "COALESCE(s.PovratnaNaknadaCijena, 0) AS NaknadaCijena, COALESCE(s.PovratnaNaknadaIznos, 0) AS "
    "NaknadaIznos, COALESCE(n.Oporezivo, 0) AS Oporezivo, COALESCE(n.PorezUCijeni, 0) AS PorezUCijeni, "
    "TRIM(s.Opis) AS SOpis, TRIM(s.Napomena) AS SNapomena, r.Naziv AS Naziv1, r.Naziv2, TRIM(r.Naziv3) AS "
    "Naziv3, TRIM(COALESCE(r.Oznaka, '')) AS Oznaka, TRIM(COALESCE(r.BarCode, '')) AS BarCode, "
    "TRIM(COALESCE(r.KataloskaOznaka, '')) AS KataloskaOznaka, TRIM(COALESCE(kpd.Oznaka, '')) AS KPD, "
    "COALESCE(jm.eOznaka, '') AS JedinicaMjere, COALESCE(r.TuristickaPristojba, 0) AS TuristickaPristojba, "
    "COALESCE(r.PosebnaNaknadaZaOkolis, 0) AS PosebnaNaknadaZaOkolis, "
    "COALESCE(r.PosebanPorezNaMotornaVozila, 0) AS PosebanPorezNaMotornaVozila, "
    "COALESCE(r.FiskalizacijaPosebanPostupakOporezivanjaMarze, 0) AS Marza, "
    "COALESCE(r.FiskalizacijaPosebanPostupakPutnickeAgencije, 0) AS PutnickeAgencije, "
    "COALESCE(r.FiskalizacijaPosebanPostupakUmjetnickaDjela, 0) AS UmjetnickaDjela, "
    "COALESCE(r.FiskalizacijaPosebanPostupakKolekcionarskiPredmeti, 0) AS KolekcionarskiPredmeti, "
    "COALESCE(r.AmbalazaIznosPovratneNaknadeEUR, 0) / COALESCE(NULLIF(r.OsnovnoPakiranjeKomada, 0), 1) AS "
    "AmbalazaIznos, TRIM(COALESCE(kpa.Oznaka, '')) AS AmbalazaKPD "
    "FROM FakturiranjeStavke s "
    "LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
    "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
    "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
    "LEFT JOIN KPD kpd ON kpd.ID = r.KpdID "
    "LEFT JOIN KPD kpa ON kpa.ID = r.AmbalazaKpdID "
    "LEFT JOIN FakturiranjeStavke iz ON iz.ID = s.IzvornaStavkaID "
    "LEFT JOIN FakturiranjeZaglavlja oz ON oz.ID = iz.ZaglavljeID "
    "LEFT JOIN FakturiranjeDokumenti od ON od.ID = oz.DokumentFakturiranjaID "
    "WHERE s.ZaglavljeID = CAST(:id AS uuid) ORDER BY s.RedniBroj";

// Keeps a reference when its underlying document is of the class 'Računi', and also when no
// underlying document is found, so a reference held only as text is not lost. The literal has a
// non-ASCII letter, so the text must be turned into a QString as UTF-8 or the class comparison
// would not match.
const char kReference[] =
    "SELECT ref.IdentifikatorPrethodnogDokumenta AS Ident, ref.DatumPrethodnogDokumenta AS Datum, "
    "ref.OpisPrethodnogDokumenta AS Opis, COALESCE(ref.IznosPrethodnogDokumenta, 0) AS Iznos, "
    "COALESCE(ref.Storniranje, 0) AS Storniranje "
    "FROM FakturiranjeZaglavljaReference ref "
    "LEFT JOIN FakturiranjeZaglavlja t ON t.ID = ref.TemeljniDokumentID "
    "LEFT JOIN FakturiranjeDokumenti d ON d.ID = t.DokumentFakturiranjaID "
    "LEFT JOIN FakturiranjeKlaseDokumenata kl ON kl.ID = d.KlasaID "
    "WHERE ref.RacunID = CAST(:id AS uuid) AND (kl.Naziv = 'Računi' OR t.ID IS NULL)";

// The exemption kinds of a document's VAT treatment, tested in this order (the last set wins).
const struct {
    // Alias of a flag column in kZaglavlje; the two must stay spelled alike.
    const char* stupac;
    // Category given to a line that is neither taxable nor under one of the special schemes of its
    // article.
    VrstaKategorije vrsta;
} kOslobodjenja[] = {
    {"NeoporezivoTuzemniPrijenosPorezneObveze", VrstaKategorije::PrijenosObveze},
    {"NeoporezivoTuzemneIsporuke", VrstaKategorije::TuzemneIsporuke},
    {"NeoporezivoIzvozneIsporuke", VrstaKategorije::IzvozneIsporuke},
    {"NeoporezivoOstalaOslobodjenja", VrstaKategorije::OstalaOslobodjenja},
    {"NeoporezivoIsporukeUDrugimClanicamaEU", VrstaKategorije::IsporukeUDrugimClanicamaEU},
    {"NeoporezivoIsporukeDobaraUnutarEU", VrstaKategorije::IsporukeDobaraEU},
    {"NeoporezivoObavljeneUslugeUnutarEU", VrstaKategorije::UslugeEU},
    {"NeoporezivoObavljeneUslugeOsobamaBezSjedistaURH", VrstaKategorije::UslugeBezSjedistaUHR},
    {"NeoporezivoSastavljanjeIPostavljanjeDobaraUDrugojClaniciEU",
     VrstaKategorije::SastavljanjeUDrugojClanici},
    {"NeoporezivoIsporukeNPSuEU", VrstaKategorije::IsporukeNPSuEU},
    {"NeoporezivoCijeliRacunNePodlijezePDVu", VrstaKategorije::NePodlijezePDVu},
};

// Trimming here lets the callers use isEmpty() as the test for a missing value: a field holding
// only spaces counts as missing too.
QString t(ado::TDataSet& q, const char* polje) {
    return q.FieldByName(QLatin1String(polje)).AsString().trimmed();
}

// The columns read through this function are counts or are coalesced to 0 in the queries, so a
// missing amount arrives as 0 and not as null.
double broj(ado::TDataSet& q, const char* polje) {
    return q.FieldByName(QLatin1String(polje)).AsFloat();
}

// Null counts as false and a value other than zero as true, which covers flags from rows a LEFT
// JOIN did not find.
bool da(ado::TDataSet& q, const char* polje) {
    ado::TField& f = q.FieldByName(QLatin1String(polje));
    return !f.IsNull() && f.AsFloat() != 0;
}

// A null field gives an invalid QDate, which callers test with isValid() to pick a fallback. The
// time of day is dropped.
QDate datum(ado::TDataSet& q, const char* polje) {
    ado::TField& f = q.FieldByName(QLatin1String(polje));
    return f.IsNull() ? QDate() : f.AsDateTime().date();
}

// Joins two name or address parts with one space; an empty second part leaves no trailing space
// behind.
QString spoji(const QString& a, const QString& b) {
    return b.isEmpty() ? a : a + QLatin1Char(' ') + b;
}

// The street and the house number of a one-line address: its last word is the number.
std::pair<QString, QString> ulicaIBroj(const QString& adresa) {
    const QString a = adresa.trimmed();
    const qsizetype i = a.lastIndexOf(QLatin1Char(' '));
    // A single word cannot be split, so it is returned whole as the street with an empty number.
    if (i < 0)
        return {a, {}};
    // "Duga ulica 5" gives "Duga ulica" and "5". The left part is trimmed again because several
    // spaces may stand before the number.
    return {a.left(i).trimmed(), a.mid(i + 1)};
}

// Rounds to two decimals, halves away from zero. The small nudge makes up for binary fractions:
// 1.005 * 100 is stored as slightly less than 100.5 and would round to 1.00, but with 1e-8 added
// it gives 1.01. The nudge takes the sign of x, so -1.005 gives -1.01 and a reversed amount
// mirrors its original.
double r2(double x) {
    return std::round(x * 100 + (x >= 0 ? 1e-8 : -1e-8)) / 100;
}

// What the reading of the lines needs of the header besides the e-invoice itself.
struct StanjeZaglavlja {
    // Read only when imaOslobodjenje is set; otherwise the lines use Neoporezivo directly.
    VrstaKategorije oslobodjenje = VrstaKategorije::Neoporezivo;
    bool imaOslobodjenje = false;
    // Also set to 0 when the document is itself a delivery note, which stops the lines from naming
    // their source notes.
    int brojOtpremnica = 0; // delivery notes the items came from
    // Kept as text because the dated VAT lookups need it after the header query has been closed.
    QString radnaOrganizacijaID;
    // The business unit charges consumption tax: its return fees stay in the lines' amounts and
    // make no lines of their own.
    bool porezNaPotrosnju = false;
};

// Self-billing: the partner issues the invoice in the entity's name, so the partner stands as
// seller (paid to its main account) and the entity as buyer; there is no delivery location.
void zamijeniUloge(ado::TDataSet& q, ERacun& r) {
    // Swaps the complete parties, so both must already be filled. From here on prodavatelj holds
    // the partner's data and kupac the entity's, and the references below are bound to the new
    // roles.
    std::swap(r.prodavatelj, r.kupac);
    StrankaERacuna& partner = r.prodavatelj;
    // The partner's contact person was loaded for its role as buyer; as seller the partner is
    // named by its own first name line instead.
    partner.kontaktIme = t(q, "KupacNaziv1");
    partner.oznakaSheme = QStringLiteral("9934");
    partner.poslovnaJedinica.clear();
    StrankaERacuna& entitet = r.kupac;
    // The header row has no country column for the entity, and ucitajZaglavlje does not assign
    // one, so the buyer's country is set here.
    entitet.drzava = QStringLiteral("HR");
    entitet.vatDrzava = QStringLiteral("HR");
    entitet.oznakaSheme = QStringLiteral("9934");
    // These fields were filled from the partner's contact. The partner is now the seller, so they
    // would describe a delivery to the wrong side.
    r.dostavaGLN.clear();
    r.dostavaOIB.clear();
    r.dostavaNaziv.clear();
    r.dostavaAdresa.clear();
    r.dostavaGrad.clear();
    r.dostavaPostanskiBroj.clear();
    r.dostavaDrzava.clear();
    // Replaces the entity's account set earlier in ucitajZaglavlje, since the money now goes to
    // the partner.
    r.iban = t(q, "PPRacun");
}

// Copies the current header row into the invoice and the state for the lines. The query must be
// open on a row, and the caller closes it. The format code decides how the number is composed,
// what an extension means and where the document type comes from. The exchange of roles has to
// stay the last step, because it moves and clears fields filled before it.
void ucitajZaglavlje(ado::TDataSet& q, const QString& oznakaFormata, ERacun& r, StanjeZaglavlja& stanje) {
    r.odobrenje = da(q, "CreditNote");
    r.poslovniProces = t(q, "PoslovniProcesOznaka");
    const QString fiskalni = t(q, "FiskalniBroj");
    const QString prostor = t(q, "FisOznakaProstora");
    const QString blagajna = t(q, "FisOznakaBlagajne");
    const QString ekstenzija = t(q, "eRacunEkstenzije");
    const bool hr = oznakaFormata.trimmed() == QLatin1String("HR");
    // The number is composed only when all three parts are known. Otherwise r.broj is not assigned
    // here, and the payment description below allows for an empty number.
    if (!fiskalni.isEmpty() && !prostor.isEmpty() && !blagajna.isEmpty()) {
        r.broj = fiskalni + QLatin1Char('-') + prostor + QLatin1Char('-') + blagajna;
        if (hr) {
            // In the HR format the extension does not enter the number; its presence marks the
            // invoice as a copy. Number 12, premises P1 and register 1 give 12-P1-1 with or
            // without it.
            r.kopija = !ekstenzija.isEmpty();
        } else {
            // Other formats add the year after a slash and then the extension, so the same parts
            // with extension A give 12-P1-1, a slash, the year and -A.
            r.broj += QLatin1Char('/') + t(q, "GodinaIzdavanja");
            if (!ekstenzija.isEmpty())
                r.broj += QLatin1Char('-') + ekstenzija;
        }
    }
    // A null issue date stays an invalid QDateTime. UcitajERacun tests the resulting date before
    // it looks up VAT status, currency or the VAT statement for that day.
    const QDateTime izdano = q.FieldByName(QStringLiteral("DatumIzdavanja")).IsNull()
                                 ? QDateTime()
                                 : q.FieldByName(QStringLiteral("DatumIzdavanja")).AsDateTime();
    r.datumIzdavanja = izdano.date();
    r.vrijemeIzdavanja = izdano.time();
    // Only the HR format takes the type code from the document; the others get a fixed one.
    r.vrstaRacuna = hr ? t(q, "KodTipaRacuna") : QStringLiteral("380");
    r.napomena = t(q, "Napomena");
    r.racunZaPredujam = da(q, "RacuniZaPredujam");
    // This and the cash accounting flag are the entity's present settings. They stand only as a
    // fallback: UcitajERacun replaces both with the values of the issue day when the date and the
    // entity are known.
    r.prodavateljUSustavuPDV = da(q, "ROUSustavuPDVa");
    r.obracunPoNaplati = da(q, "ROObracunPoNaplati");

    StrankaERacuna& s = r.prodavatelj;
    s.naziv = spoji(t(q, "RONaziv1"), t(q, "RONaziv2"));
    s.puniNaziv = s.naziv;
    s.gln = t(q, "ROGLNBroj");
    // The house number is part of the seller's street, so a number without a street is not
    // written. The buyer's street below is handled the other way round, with the number kept
    // apart.
    if (!t(q, "ROUlica").isEmpty())
        s.ulica = spoji(t(q, "ROUlica"), t(q, "ROBroj"));
    // An addition to the house number makes sense only when there is a house number.
    if (!t(q, "ROBroj").isEmpty())
        s.dodatakUlici = t(q, "RODodatak");
    s.grad = t(q, "ROMjesto");
    s.postanskiBroj = t(q, "ROPosta");
    // The one-line address needs street, postal code and town together; with one of them missing
    // it is not assigned, so no stray comma or gap appears.
    if (!s.ulica.isEmpty() && !s.postanskiBroj.isEmpty() && !s.grad.isEmpty())
        s.adresaUJednojLiniji = s.ulica + QStringLiteral(", ") + s.postanskiBroj + QLatin1Char(' ') + s.grad;
    s.oib = t(q, "ROOIB");
    s.kontaktIme = t(q, "NazivProdavatelja");
    s.kontaktTelefon = t(q, "TelefonProdavatelja");
    s.kontaktEmail = t(q, "EMailProdavatelja");
    // The seller's additional legal data: founding date and share capital, both known.
    if (!t(q, "RODatumOsnutka").isEmpty() && !t(q, "ROTemeljniKapital").isEmpty())
        s.pravniPodaci = QStringLiteral("Datum osnutka: ") + t(q, "RODatumOsnutka") +
                         QStringLiteral(" Temeljni kapital: ") + t(q, "ROTemeljniKapital") +
                         QStringLiteral(" Način uplate: ") + t(q, "ROTemeljniKapitalNacinUplate");

    StrankaERacuna& k = r.kupac;
    k.naziv = spoji(t(q, "KupacNaziv1"), t(q, "KupacNaziv2"));
    k.puniNaziv = k.naziv;
    k.gln = t(q, "KupacGLNBroj");
    k.oib = t(q, "KupacOIB");
    k.grad = t(q, "KupacMjesto");
    k.postanskiBroj = t(q, "KupacPostanskiBroj");
    if (!t(q, "KupacAdresa").isEmpty() && !k.postanskiBroj.isEmpty() && !k.grad.isEmpty())
        k.adresaUJednojLiniji =
            t(q, "KupacAdresa") + QStringLiteral(", ") + k.postanskiBroj + QLatin1Char(' ') + k.grad;
    // The partner's address is stored as one text, so the house number is cut from it and goes
    // into dodatakUlici, while ulica keeps only the street.
    const auto [ulica, kucniBroj] = ulicaIBroj(t(q, "KupacAdresa"));
    k.ulica = ulica;
    k.dodatakUlici = kucniBroj;
    k.drzava = t(q, "KupacOznakaDrzave");
    k.vatDrzava = t(q, "KupacVATDrzava");
    // Asked after both country codes are filled from the row. A domestic buyer keeps the scheme
    // the invoice object starts with.
    if (k.strani())
        k.oznakaSheme = QStringLiteral("9930");
    k.poslovnaJedinica = t(q, "PPKontaktOznaka");
    k.kontaktIme = t(q, "KupacKontaktOsoba");
    k.kontaktTelefon = t(q, "KupacTelefon");
    k.kontaktEmail = t(q, "KupacEMail");
    r.javniNarucitelj = da(q, "JavniNarucitelj");

    r.datumIsporuke = datum(q, "Datum");
    // Without a tax point date of its own, the document takes its delivery date, which is why
    // datumIsporuke is assigned first.
    r.datumPorezneObveze =
        datum(q, "DatumPorezneObaveze").isValid() ? datum(q, "DatumPorezneObaveze") : r.datumIsporuke;
    // The delivery place is the partner's contact chosen on the document. The query reads the
    // contact's Odjel as the address and its Funkcija as the town, and assumes HR when a contact
    // exists without a country. The tax number is the buyer's own.
    r.dostavaGLN = t(q, "PPKontaktGLNBroj");
    r.dostavaOIB = k.oib;
    r.dostavaNaziv = t(q, "PoslovnicaNaziv");
    r.dostavaAdresa = t(q, "PoslovnicaAdresa");
    r.dostavaGrad = t(q, "PoslovnicaMjesto");
    r.dostavaPostanskiBroj = t(q, "PoslovnicaPostanskiBroj");
    r.dostavaDrzava = t(q, "PoslovnicaOznakaDrzave");

    // The partner's order number of its sales terms goes before the document's own.
    if (!t(q, "UPBrojNarudzbenice").isEmpty()) {
        r.narudzba = t(q, "UPBrojNarudzbenice");
        r.datumNarudzbe = datum(q, "UPOdDatuma");
    } else {
        // Without an order number in the sales terms, the text of NaTemelju serves as the order,
        // dated by DatumDopreme or, failing that, by the issue date, which must already be set.
        r.narudzba = t(q, "NaTemelju");
        r.datumNarudzbe = datum(q, "DatumDopreme").isValid() ? datum(q, "DatumDopreme") : r.datumIzdavanja;
    }
    r.interniIdentifikatorKupca = t(q, "InterniIdentifikatorKupca");
    r.projekt = t(q, "ReferencaProjekta");
    // The precedence is the reverse of the order number's: the document's own contract reference
    // wins, and the sales terms only fill the gap.
    r.ugovor = t(q, "ReferencaUgovora").isEmpty() ? t(q, "UPBrojUgovora") : t(q, "ReferencaUgovora");
    r.nalogZaIsporuku = t(q, "ReferencaNalogaZaIsporuku");
    r.primka = t(q, "ReferencaPrimke");
    r.otpremnica = t(q, "ReferencaOtpremnice");
    r.javnoNadmetanje = t(q, "ReferencaJavnogNadmetanjaGrupeLota");
    r.fakturiraniObjekt = t(q, "IdentifikatorFakturiranogObjekta");
    r.shemaFakturiranogObjekta = t(q, "IdentifikatorShemeFakturiranogDokumenta");
    r.racunovodstvenaOznaka = t(q, "RacunovodstvenaOznakaKupca");
    r.uvjetiPlacanja = t(q, "UvjetiPlacanja");
    r.placenoUnaprijed = broj(q, "IznosPlacenoUnaprijed");

    // The payment reference is built from the bare fiscal number between the entity's prefix and
    // suffix, not from the composed r.broj.
    const QStringList mp = funkcije::ModelIPozivNaBroj(t(q, "RacuniPozivNaBrojPrefiks"), fiskalni,
                                                       t(q, "RacuniPozivNaBrojSufiks"));
    // value() returns an empty string when the list is shorter than expected, where indexing would
    // be out of range.
    r.model = mp.value(0);
    r.pozivNaBroj = mp.value(1);
    r.opisPlacanja = r.broj.isEmpty() ? QStringLiteral("Plaćanje po računu")
                                      : QStringLiteral("Plaćanje po računu ") + r.broj;
    r.iban = t(q, "RORacun");
    r.datumDospijeca = datum(q, "ValutaDatum");
    // A missing code leaves the payment method the invoice object starts with.
    if (!t(q, "NacinPlacanjaSifra").isEmpty())
        r.nacinPlacanja = t(q, "NacinPlacanjaSifra");
    r.oznakaOperatera = t(q, "OznakaOperatora");
    r.oibOperatera = t(q, "OIBOperatora");
    r.cijenaNaDvijeDecimale = da(q, "OsnovnaCijenaNaDvijeDecimale");

    // The commission is carried in the same list as the two discounts, each with its label as the
    // reason. Zero values make no entry.
    for (const auto& [razlog, polje] : {std::pair{"Popust 1", "Popust1"}, std::pair{"Popust 2", "Popust2"},
                                        std::pair{"Provizija", "Provizija"}})
        if (broj(q, polje) != 0)
            r.popusti.append({QString::fromUtf8(razlog), broj(q, polje)});

    stanje.imaOslobodjenje = false;
    for (const auto& o : kOslobodjenja)
        if (da(q, o.stupac)) {
            stanje.oslobodjenje = o.vrsta;
            stanje.imaOslobodjenje = true;
        }
    stanje.radnaOrganizacijaID = t(q, "ROID");
    stanje.porezNaPotrosnju = da(q, "PJPorezNaPotrosnju");

    // Delivery notes: the header names the only one the items came from; with several each
    // line names its own. A document that is itself a delivery note names itself.
    stanje.brojOtpremnica = static_cast<int>(broj(q, "BrojOtpremnica"));
    // A delivery note reference entered on the document has precedence. Otherwise a sole source
    // note is named, first through the document links and then through the source of the lines.
    if (r.otpremnica.isEmpty() && stanje.brojOtpremnica == 1) {
        const QString otp =
            t(q, "VezanaOtpremnica").isEmpty() ? t(q, "IzvornaOtpremnica") : t(q, "VezanaOtpremnica");
        if (!otp.isEmpty())
            r.otpremnica = QStringLiteral("Otpremnica-") + otp;
    }
    const QString nazivDokumenta = t(q, "NazivDokumenta");
    // Both parts of the name must occur, and the comparison is case-sensitive: "Račun-otpremnica"
    // matches, a plain "Otpremnica" does not.
    if (nazivDokumenta.contains(QStringLiteral("Račun")) &&
        nazivDokumenta.contains(QLatin1String("otpremn"))) {
        // The zero keeps the lines from naming source notes, and the next assignment replaces a
        // reference found above. Internal number 7, premises P1 and register 1 give 7-P1-1.
        stanje.brojOtpremnica = 0;
        r.otpremnica = t(q, "InterniBroj") + QLatin1Char('-') + prostor + QLatin1Char('-') + blagajna;
    }

    // Must follow everything above: it swaps the filled parties, clears the delivery place and
    // replaces the account.
    if (r.poslovniProces.trimmed() == QLatin1String("P12"))
        zamijeniUloge(q, r);
}

} // namespace

// Builds the whole invoice for one document ID. An unknown ID returns early with greska set and
// the invoice unfilled, so callers should look at greska before using racun. Otherwise the steps
// build on each other: header, VAT status on the issue day, lines, fees and charges, references,
// signs.
IzvorERacuna UcitajERacun(ado::TADOConnection& conn, const QString& zaglavljeID,
                          const QString& oznakaFormata) {
    IzvorERacuna izvor;
    ERacun& r = izvor.racun;
    ado::TADOQuery q(nullptr, QStringLiteral("qERacunZaglavlje"));
    q.SetConnection(&conn);
    q.SQL.SetText(QString::fromUtf8(kZaglavlje));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(zaglavljeID);
    q.Open();
    if (q.IsEmpty()) {
        izvor.greska = QStringLiteral("- Nije pronađeno zaglavlje računa (provjerite upisane podatke). ");
        return izvor;
    }
    StanjeZaglavlja stanje;
    ucitajZaglavlje(q, oznakaFormata, r, stanje);
    // Nothing can be read from the header row after this, so whatever the later steps need must
    // already be in r or stanje.
    q.Close();
    const QDateTime naDan(r.datumIzdavanja, QTime(0, 0));
    // The issuer's place in the VAT system and its cash accounting as they stood on the day the
    // document was issued (its dated periods), not as the entity's flags stand today.
    if (r.datumIzdavanja.isValid() && !stanje.radnaOrganizacijaID.isEmpty()) {
        // Replaces the present-day flags before the lines are read, because the category of each
        // line starts from this value.
        r.prodavateljUSustavuPDV = funkcije::USustavuPDVaNaDan(conn, stanje.radnaOrganizacijaID, naDan);
        r.obracunPoNaplati =
            funkcije::ObracunPremaNaplacenimNaknadamaNaDan(conn, stanje.radnaOrganizacijaID, naDan);
    }
    // The domestic currency is looked up for the issue day; if none is found, the invoice keeps
    // the currency it started with.
    if (r.datumIzdavanja.isValid()) {
        const QString domaca = funkcije::OznakaDomaceValute(conn, naDan);
        if (!domaca.isEmpty())
            r.valuta = domaca;
    }
    // An issuer outside the VAT system states why on every line: its own statement for the
    // period, else the standard text.
    const QString izjavaOPDVu =
        r.prodavateljUSustavuPDV || !r.datumIzdavanja.isValid()
            ? QString()
            : funkcije::DohvatiIzjavuOPDVu(conn, stanje.radnaOrganizacijaID, naDan).trimmed();

    // A storno copies its source's lines with quantity and amount negated but the discount amount
    // as it stood: on the storno that discount cancels the source's, so it takes the line's side.
    ado::TADOQuery qStorno(nullptr, QStringLiteral("qERacunStorno"));
    qStorno.SetConnection(&conn);
    qStorno.SQL.SetText(
        QStringLiteral("SELECT count(*) AS Broj FROM FakturiranjeZaglavljaReference WHERE RacunID = "
                       "CAST(:id AS uuid) AND Storniranje = 1"));
    qStorno.Parameters.ParamByName(QStringLiteral("id")).SetValue(zaglavljeID);
    qStorno.Open();
    // Example: a source line of 2 pieces at 10 with a discount of 3 is worth 17. Its storno holds
    // -2 pieces and still a discount of 3, which would make -23; with the discount turned to -3
    // the line is -17 and cancels the source.
    const double predznakPopusta = qStorno.FieldByName(QStringLiteral("Broj")).AsInteger() > 0 ? -1.0 : 1.0;

    ado::TADOQuery s(nullptr, QStringLiteral("qERacunStavke"));
    s.SetConnection(&conn);
    s.SQL.SetText(QString::fromUtf8(kStavke));
    s.Parameters.ParamByName(QStringLiteral("id")).SetValue(zaglavljeID);
    s.Open();
    // The first pass over the lines. Prices count as tax-inclusive only if the document has lines
    // and each ordinary one is priced that way; lines that become header charges are left out of
    // the test. One net-priced line makes the whole document net.
    bool sveSPDV = !s.IsEmpty();
    for (s.First(); !s.Eof(); s.Next())
        if (!da(s, "PorezUCijeni") && !da(s, "TuristickaPristojba") && !da(s, "PosebnaNaknadaZaOkolis") &&
            !da(s, "PosebanPorezNaMotornaVozila"))
            sveSPDV = false;
    // Has to be known before the second pass, which uses it to decide whether consumption tax is
    // taken out of a line's price.
    r.cijeneSPDV = sveSPDV;
    // Return fees gathered per packaging classification: quantity and fee.
    QList<StavkaERacuna> naknade;
    // Keyed by the rate as read from the database, so lines with an equal stored rate share an
    // entry, and the charges later come out in ascending order of rate.
    std::map<double, std::pair<double, double>> porezNaPotrosnju; // rate: base, tax
    for (s.First(); !s.Eof(); s.Next()) {
        // Articles with one of these flags are fees and not goods: their line becomes a header
        // charge. The table order decides when an article has several flags, as the loop stops at
        // the first match.
        const struct {
            const char* polje;
            VrstaKategorije vrsta;
            const char* razlog;
        } pristojbe[] = {
            {"TuristickaPristojba", VrstaKategorije::TuristickaPristojba, "#HR:N#Turistička pristojba"},
            {"PosebnaNaknadaZaOkolis", VrstaKategorije::NaknadaZaOkolis, "#HR:N#Posebna naknada za okoliš"},
            {"PosebanPorezNaMotornaVozila", VrstaKategorije::PorezNaMotornaVozila,
             "#HR:PPMV#Poseban porez na motorna vozila"},
        };
        bool pristojba = false;
        for (const auto& p : pristojbe) {
            if (!da(s, p.polje))
                continue;
            TrosakZaglavlja tr;
            tr.razlog = QString::fromUtf8(p.razlog);
            // The charge is the line's whole amount; its quantity, price and discount are not
            // carried over.
            tr.iznos = broj(s, "Iznos");
            tr.kategorija = PoreznaKategorija::Za(p.vrsta);
            r.troskovi.append(tr);
            pristojba = true;
            break;
        }
        // A line turned into a charge must not appear again as an invoice line, nor reach the
        // consumption tax and return fee steps below.
        if (pristojba)
            continue;
        StavkaERacuna st;
        // The limit of 100 characters applies to the joined name, so a long first part can push
        // out the second.
        st.naziv = spoji(t(s, "Naziv1"), t(s, "Naziv2")).left(100);
        st.opis = t(s, "Naziv3");
        st.napomena = t(s, "SOpis").isEmpty() ? t(s, "SNapomena") : spoji(t(s, "SOpis"), t(s, "SNapomena"));
        st.sifra = t(s, "Oznaka");
        st.barkod = t(s, "BarCode");
        st.kataloskaOznaka = t(s, "KataloskaOznaka");
        st.kpd = t(s, "KPD");
        st.jedinicaMjere = t(s, "JedinicaMjere");
        st.kolicina = broj(s, "Kolicina");
        // A price with the tax holds the line's return fee, a price without it does not (the
        // line's amount adds the fee to it): the fee is a line of its own either way.
        st.cijena = broj(s, "Cijena") -
                    (stanje.porezNaPotrosnju || !da(s, "PorezUCijeni") ? 0 : broj(s, "NaknadaCijena"));
        st.popust = predznakPopusta * broj(s, "Rabat");
        st.popustPosto = broj(s, "RabatPosto");
        const double stopa = broj(s, "Stopa");
        // The order of these tests is the rule. An issuer outside the VAT system overrides
        // whatever the line says and adds its statement. Then comes the taxable flag, where a rate
        // of 0 gives the zero rate category and not an exemption. Only untaxed lines reach the
        // special schemes of the article, and after them the exemption of the whole document, with
        // Neoporezivo when none is set.
        if (!r.prodavateljUSustavuPDV)
            st.kategorija = PoreznaKategorija::Za(VrstaKategorije::NijeUSustavuPDV, 0, izjavaOPDVu);
        else if (da(s, "Oporezivo"))
            st.kategorija = stopa > 0 ? PoreznaKategorija::Za(VrstaKategorije::Standardna, stopa)
                                      : PoreznaKategorija::Za(VrstaKategorije::NultaStopa);
        else if (da(s, "Marza"))
            st.kategorija = PoreznaKategorija::Za(VrstaKategorije::PosebanPostupakMarze);
        else if (da(s, "PutnickeAgencije"))
            st.kategorija = PoreznaKategorija::Za(VrstaKategorije::PutnickeAgencije);
        else if (da(s, "UmjetnickaDjela"))
            st.kategorija = PoreznaKategorija::Za(VrstaKategorije::UmjetnickaDjela);
        else if (da(s, "KolekcionarskiPredmeti"))
            st.kategorija = PoreznaKategorija::Za(VrstaKategorije::KolekcionarskiPredmeti);
        else
            st.kategorija = PoreznaKategorija::Za(stanje.imaOslobodjenje ? stanje.oslobodjenje
                                                                         : VrstaKategorije::Neoporezivo);
        // A line names its note only when the header names none and there are several; otherwise
        // the reference would be given twice.
        if (!t(s, "OtpBroj").isEmpty() && r.otpremnica.isEmpty() && stanje.brojOtpremnica > 1) {
            st.otpremnica = QStringLiteral("Otpremnica-") + t(s, "OtpBroj");
            st.otpremnicaRbr = t(s, "OtpRbr");
        }
        // Consumption tax is in the line amount but outside the VAT base: the line keeps its
        // VAT-inclusive (or net) price without it, and the tax becomes a document charge per rate.
        const double potrosnja = broj(s, "PorezNaPotrosnju");
        if (potrosnja != 0) {
            // An untaxed line has no VAT share in its amount, so its rate is not used in splitting
            // it, whatever the column holds.
            const double pdv = da(s, "Oporezivo") ? stopa : 0;
            // The return fee bears no consumption tax, so it is taken out before the split, except
            // in a unit that charges consumption tax, where it stays in the amount. An amount of
            // 116 with 13% VAT and 3% consumption tax has a base of 116 / 1.16 = 100.
            const double bruto = broj(s, "Iznos") - (stanje.porezNaPotrosnju ? 0 : broj(s, "NaknadaIznos"));
            const double osnovica = da(s, "Oporezivo") ? bruto / (1 + pdv / 100 + potrosnja / 100)
                                                       : r2(bruto / (1 + potrosnja / 100));
            // Tax-inclusive prices hold the consumption tax as well. With 13% and 3% the factor is
            // 1.13 / 1.16, so a price of 116 becomes 113: base and VAT only. The discount is
            // scaled alike to keep its proportion to the price. In a document with net prices both
            // stay as they are.
            if (r.cijeneSPDV) {
                const double f = (1 + pdv / 100) / (1 + pdv / 100 + potrosnja / 100);
                st.cijena *= f;
                st.popust *= f;
            }
            // A rate met for the first time starts from zero. The tax is added up unrounded and
            // rounded once per rate below, so rounding differences of single lines do not pile up.
            auto& zbroj = porezNaPotrosnju[potrosnja];
            zbroj.first += osnovica;
            zbroj.second += osnovica * potrosnja / 100;
        }
        // In a unit that charges consumption tax the fee remains in the line, so it counts as zero
        // here and no separate fee line is made.
        const double naknada = stanje.porezNaPotrosnju ? 0 : broj(s, "NaknadaIznos");
        // The line records its packaging, with the fee of one piece, independently of whether a
        // fee amount is charged on it.
        if (broj(s, "AmbalazaIznos") > 0) {
            st.ambalazaKolicina = st.kolicina;
            st.ambalazaIznos = broj(s, "AmbalazaIznos");
            st.ambalazaKpd = t(s, "AmbalazaKPD");
        }
        // Appended before the return fee is handled, since a line without a fee leaves the loop at
        // the next test.
        r.stavke.append(st);
        if (naknada == 0)
            continue;
        // Fees are grouped by packaging classification; lines with no classification share one
        // group under the empty code.
        const QString kpd = t(s, "AmbalazaKPD");
        auto n = std::find_if(naknade.begin(), naknade.end(),
                              [&](const StavkaERacuna& x) { return x.kpd == kpd; });
        if (n == naknade.end()) {
            StavkaERacuna nova;
            nova.naziv = QStringLiteral("Povratna naknada");
            nova.kpd = kpd;
            nova.kategorija = PoreznaKategorija::Za(VrstaKategorije::PovratnaNaknada);
            naknade.append(nova);
            // Appending may move the list's storage and invalidate iterators, so n is taken anew
            // and points to the group just added.
            n = naknade.end() - 1;
        }
        // Example: 10 pieces with a fee of 0.70 and 20 pieces with 1.40, under the same code,
        // gather a quantity of 30 and a popust of -2.10.
        n->kolicina += st.kolicina;
        n->popust -= naknada; // the fee total, kept until the unit fee is known
    }
    // A return-fee line: the total quantity, the fee of one piece; its amount is the fee total.
    for (StavkaERacuna& n : naknade) {
        // Takes back the total parked in popust, which must be cleared before the line is used, or
        // the fee would also count as a discount.
        const double ukupno = -n.popust;
        n.popust = 0;
        // The 2.10 over 30 pieces gives 0.07 each. When quantities cancel out to zero, the total
        // itself is used as the price and the division is avoided.
        n.cijena = n.kolicina != 0 ? ukupno / n.kolicina : ukupno;
        r.stavke.append(n);
    }

    for (const auto& [stopa, zbroj] : porezNaPotrosnju) {
        TrosakZaglavlja pp;
        pp.razlog = QStringLiteral("Porez na potrošnju");
        pp.postotak = stopa;
        // Base and tax are rounded separately from their unrounded sums; the tax is not recomputed
        // from the rounded base.
        pp.osnovica = r2(zbroj.first);
        pp.iznos = r2(zbroj.second);
        pp.kategorija = PoreznaKategorija::Za(VrstaKategorije::PorezNaPotrosnju);
        // Drops a charge that rounds to nothing, such as 3% on a base of 0.10, or one whose lines
        // cancel each other.
        if (pp.iznos != 0)
            r.troskovi.append(pp);
    }

    ado::TADOQuery ref(nullptr, QStringLiteral("qERacunReference"));
    ref.SetConnection(&conn);
    ref.SQL.SetText(QString::fromUtf8(kReference));
    ref.Parameters.ParamByName(QStringLiteral("id")).SetValue(zaglavljeID);
    ref.Open();
    for (ref.First(); !ref.Eof(); ref.Next())
        r.reference.append({t(ref, "Ident"), datum(ref, "Datum"), t(ref, "Opis"), broj(ref, "Iznos"),
                            da(ref, "Storniranje")});

    // A credit note states what it credits as positive amounts (as the tax administration's sample
    // does); the sales document keeps it with negative quantities, so its signs are turned over
    // once, and the reader turns them back for the books.
    if (r.odobrenje && IznosiERacuna::Izracunaj(r).sPDV < 0) {
        // Runs only when the computed total is negative, so a credit note already stated in
        // positive amounts is left alone. The total covers lines and charges, which is why this
        // comes after both. Quantity and discount change sign while unit price and percentage
        // stay: -2 pieces at 10 with a discount of -3, worth -17, become 2 at 10 with a discount
        // of 3, worth 17.
        for (StavkaERacuna& st : r.stavke) {
            st.kolicina = -st.kolicina;
            st.popust = -st.popust;
            st.ambalazaKolicina = -st.ambalazaKolicina;
        }
        // Amount and base turn together so that the percentage between them still holds.
        for (TrosakZaglavlja& tr : r.troskovi) {
            tr.iznos = -tr.iznos;
            tr.osnovica = -tr.osnovica;
        }
        // The referenced amounts and the prepaid amount follow the same turn, or they would stand
        // against the document's total with the opposite sign.
        for (ReferencaPrethodnogRacuna& rf : r.reference)
            rf.iznos = -rf.iznos;
        r.placenoUnaprijed = -r.placenoUnaprijed;
    }
    return izvor;
}

// Looks up whether the user holds the right to the important master and fiscal data and passes the
// answer to the overload taking a bool, which words the message. The argument types select that
// overload, so this is not a recursive call.
QString PorukaNedostajucihPodataka(ado::TADOConnection& conn, const QString& popis) {
    return PorukaNedostajucihPodataka(
        popis, masterdata::ImaPravo(conn, QStringLiteral("VazniMaticniIFiskalniPodaci")));
}

// A list of missing data has precedence over the general error text, and the user's right is
// looked up only in that case.
QString PorukaOdbijanja(ado::TADOConnection& conn, const RezultatERacuna& rez) {
    return rez.nedostaje.isEmpty() ? rez.greska : PorukaNedostajucihPodataka(conn, rez.nedostaje);
}

} // namespace einvoice::zapis
