/*
 * Holds the rules and queries behind warehouse documents: receipts, issue notes and their
 * inventory counterparts. The class predicates decide by a class's name what a document may do,
 * the Provjeri functions refuse bad input before a save, and the Sql functions return statements
 * whose named parameters the caller binds before opening. The remaining methods read over the
 * shared connection conn_: the user's settings, numbers, prices, stock and partners. Numbering is
 * mostly handed to the sales header rules. After a receipt line is saved, ZadrziUtrosenoPrimke has
 * to bring its remaining quantity back in line with what was already issued.
 */
#include "goods/skladiste/PravilaSkladisnogDokumenta.h"

#include "framework/FormHelpers.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "masterdata/PravilaVrsteDokumenta.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace goods::skladiste {

namespace {

// The single place where an id held as text is turned into a query parameter for the statements of
// this code.
QVariant guidPravila(const QString& id) {
    return documents::GuidParametar(id);
}

// A query of the connection, its statement set; the caller binds and opens it.
struct Upit {
    ado::TADOQuery q;
    // The query has no owner and lives inside this object, so it ends with the scope of the method
    // that made it. Values must therefore be read out before the method returns, which is why the
    // methods below copy fields into plain structures.
    Upit(ado::TADOConnection& conn, const QString& ime, const QString& sql) : q(nullptr, ime) {
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
    }
    // Lets callers write p->Open() on a local Upit as if it were a pointer to the query.
    ado::TADOQuery* operator->() { return &q; }
};

} // namespace

// These texts are compared with the class names in the database, so they must match them letter
// for letter.
QStringList KlaseSkladisnihDokumenata() {
    return {QStringLiteral("Primke"), QStringLiteral("Izdatnice"), QStringLiteral("Inventurne primke"),
            QStringLiteral("Inventurne izdatnice")};
}

// The substring covers both "Inventurne primke" and "Inventurne izdatnice"; "Inventura" lacks that
// ending and needs its own test. ProvjeriZaglavlje relies on this to excuse such documents from
// having a partner.
bool InventurnaKlasa(const QString& klasa) {
    return klasa.contains(QLatin1String("Inventurne")) || klasa == QLatin1String("Inventura");
}

// Narrower than InventurnaKlasa: "Inventurne izdatnice" is not included.
bool KlasaBezUnosaCijene(const QString& klasa) {
    return klasa == QLatin1String("Inventurne primke") || klasa == QLatin1String("Inventura");
}

bool IzlaznaKlasa(const QString& klasa) {
    return klasa == QLatin1String("Izdatnice") || klasa == QLatin1String("Inventurne izdatnice");
}

// The incoming counterpart of IzlaznaKlasa, but "Inventura" belongs to neither.
bool KlasaNudiZadnjuCijenu(const QString& klasa) {
    return klasa == QLatin1String("Primke") || klasa == QLatin1String("Inventurne primke");
}

// An empty result means the class has no posting routine here, as with the two inventory classes,
// and the caller has to test for it before running anything.
QString RutinaKnjizenjaKlase(const QString& klasa) {
    if (klasa == QLatin1String("Primke"))
        return QString::fromLatin1(funkcije::kKnjiziPrimkeUFinancijsko);
    // A return to the supplier (the purchasing class "Nabava") takes goods out as an issue note does.
    if (klasa == QLatin1String("Izdatnice") || klasa == QLatin1String("Nabava"))
        return QString::fromLatin1(funkcije::kKnjiziIzdatnice);
    return {};
}

// Reports the first failure in the order date, business unit, partner, with the field it concerns.
// Both ends of the period are allowed dates. An unset date or period bound is refused outright, so
// a header without a posting period cannot pass.
Odbijanje PravilaSkladisnogDokumenta::ProvjeriZaglavlje(const ZaglavljeSkladisno& z) {
    if (!z.datum.isValid() || !z.knjizenjeOd.isValid() || !z.knjizenjeDo.isValid() ||
        z.datum < z.knjizenjeOd || z.datum > z.knjizenjeDo)
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    if (z.poslovnaJedinicaID.isEmpty())
        return {QStringLiteral("Niste izabrali poslovnu jedinicu."), QStringLiteral("PoslovnaJedinicaID")};
    // The partner is asked for when the kind requires one, yet an inventory class is exempt even
    // then, as stock counts have no counterparty.
    if (z.partnerObavezan && !InventurnaKlasa(z.klasa) && z.poslovniPartnerID.isEmpty())
        return {QStringLiteral("Niste izabrali poslovnog partnera."), QStringLiteral("PoslovniPartnerID")};
    return {};
}

// Reads a price typed in the local notation, with dots for thousands and a comma for decimals. On
// false, cijena keeps its former value, so callers must look at the result first. Negative numbers
// are accepted here; ProvjeriStavku is what refuses them.
bool PravilaSkladisnogDokumenta::CijenaIzTeksta(const QString& tekst, long double& cijena) {
    QString t = tekst.trimmed();
    // A blank field counts as a price of zero, not as an error.
    if (t.isEmpty()) {
        cijena = 0;
        return true;
    }
    // The dots must go before the comma becomes one: "1.234,50" turns into "1234,50" and then
    // "1234.50", read as 1234.5. In the opposite order the decimal point would be removed too,
    // giving 123450. A dot is never a decimal mark here, so "12.50" is read as 1250.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    cijena = d;
    return true;
}

// Rounds to the same six decimals it prints, so the shown text rests on the rounding rule of
// ObracunPrimke and not on that of the formatter.
QString PravilaSkladisnogDokumenta::TekstCijene(long double cijena) {
    return shell::FormatirajIznos(ObracunPrimke::Zaokruzi(cijena, 6), 6);
}

// Stops at the first failure. Zero is allowed for both quantity and price, and a blank price
// passes as zero because CijenaIzTeksta reads it so.
Odbijanje PravilaSkladisnogDokumenta::ProvjeriStavku(const StavkaSkladisna& s) {
    if (s.robaID.isEmpty())
        return {QStringLiteral("Niste upisali: Roba/usluga"), QStringLiteral("RobaID")};
    if (s.kolicina < 0)
        return {QStringLiteral("Količina ne može biti negativna."), QStringLiteral("Kolicina")};
    // The text must be converted before its sign can be tested: c means nothing if the conversion
    // failed.
    long double c = 0;
    if (!CijenaIzTeksta(s.cijenaTekst, c))
        return {QStringLiteral("Upisana cijena nije ispravan broj."), QStringLiteral("Cijena")};
    if (c < 0)
        return {QStringLiteral("Cijena ne može biti negativna."), QStringLiteral("Cijena")};
    return {};
}

// Warehouse documents are numbered by the rules of sales headers, over the same connection, so a
// change in those rules changes numbers here as well.
int PravilaSkladisnogDokumenta::IduciBroj(const KljucBroja& k) const {
    return documents::PravilaZaglavljaProdaje(conn_).IduciBroj(k);
}

// Proposes one more than the highest number used on the document's day, counted over all business
// units of the organisation. If the day's highest is 7 the proposal is 8, and a day without
// documents gives 1. The date in k must be valid, because the day's limits are computed from it.
int PravilaSkladisnogDokumenta::IduciBrojNaDan(const KljucBroja& k) const {
    const int broj =
        framework::Skalar(
            conn_,
            "SELECT ISNULL(MAX(Broj), 0) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = "
            ":dok AND RadnaOrganizacijaID = :ro AND Datum >= :od AND Datum < :do",
            {{"dok", guidPravila(k.dokumentID)},
             {"ro", guidPravila(k.radnaOrganizacijaID)},
             {"od", QDateTime(k.datum, QTime(0, 0))},
             {"do", QDateTime(k.datum.addDays(1), QTime(0, 0))}})
            .toInt() +
        1;
    // The proposal may already belong to a document of another day, so it is looked for within the
    // same unit and year. IS NOT DISTINCT FROM makes a missing unit equal to a missing unit, which
    // a plain = would not do, and the cast gives a NULL parameter its type.
    const bool zauzet =
        framework::Skalar(
            conn_,
            "SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = :dok AND "
            "RadnaOrganizacijaID = :ro AND PoslovnaJedinicaID IS NOT DISTINCT FROM CAST(:pj AS "
            "uuid) AND extract(year FROM Datum) = :godina AND Broj = :broj",
            {{"dok", guidPravila(k.dokumentID)},
             {"ro", guidPravila(k.radnaOrganizacijaID)},
             {"pj", guidPravila(k.poslovnaJedinicaID)},
             {"godina", k.datum.year()},
             {"broj", broj}})
            .toInt() > 0;
    // When 8 is taken and IduciBroj gives 41, the result is 41. Taking the larger of the two keeps
    // the number from falling below the day's own proposal.
    return zauzet ? std::max(broj, IduciBroj(k)) : broj;
}

// Takes both the typed and the suggested number and leaves the choice between them to the sales
// header rules.
int PravilaSkladisnogDokumenta::BrojNovogZaglavlja(const KljucBroja& k, int upisani, int predlozeni) const {
    return documents::PravilaZaglavljaProdaje(conn_).BrojNovogZaglavlja(k, upisani, predlozeni);
}

int PravilaSkladisnogDokumenta::Prenumeriraj(const KljucBroja& k) const {
    return documents::PravilaZaglavljaProdaje(conn_).Prenumeriraj(k, true);
}

// Numbering by date replaces the number only if the user left the suggestion alone. With a
// suggestion of 12, a typed 12 is worked out again for the document's day, while a typed 30 is
// kept as it is.
int PravilaSkladisnogDokumenta::BrojZaSpremanje(const KljucBroja& k, int upisani, int predlozeni,
                                                bool poDatumu) const {
    if (!poDatumu)
        return BrojNovogZaglavlja(k, upisani, predlozeni);
    // Without a valid date the day's number cannot be worked out, so the number in the field
    // stays.
    return upisani == predlozeni && k.datum.isValid() ? IduciBrojNaDan(k) : upisani;
}

// klase must not be empty, since IN () is not valid SQL. The inner join drops kinds without a
// class, and flags that may be NULL come back as 0. SqlVrstaUzUvjet depends on the statement
// ending in its ORDER BY and on the output column Naziv.
QString PravilaSkladisnogDokumenta::SqlVrsta(const QStringList& klase) {
    QStringList navedene;
    // Each name is quoted as an SQL literal, because a list of varying length cannot be bound as
    // one parameter.
    for (const QString& k : klase)
        navedene << rtl::QuotedStr(k);
    return QStringLiteral(
               "SELECT d.ID, d.Naziv, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS Izlazni, "
               "d.KlasaID, "
               "k.Naziv AS Klasa, d.PoslovnaJedinicaID, d.PoslovnaJedinicaRepromaterijalaID, "
               "d.GeneriranjeNovogDokumentaDefPoslovnaJedinicaID, d.GeneriranjeNovogDokumentaDefDokumentID, "
               "d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID, "
               "d.GeneriranjeDokumentaProdajeDefDokumentID, "
               "d.NeInicijalizirajOpis, d.NeInicijalizirajNapomenu, d.InitStatusPoslovnogPartnera, "
               "ISNULL(d.UnoseSeKomadi, 0) AS UnoseSeKomadi, "
               "ISNULL(d.NabavaNeInicijalizirajDobavljacaURobi, 0) AS NabavaNeInicijalizirajDobavljacaURobi "
               "FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
               "WHERE k.Naziv IN (%1) "
               "ORDER BY d.Naziv")
        .arg(navedene.join(QStringLiteral(", ")));
}

QString PravilaSkladisnogDokumenta::SqlVrstaUzUvjet(const QString& sqlVrsta, const QString& uvjet) {
    // The condition comes from the program's own action table or from the class of a kind.
    if (uvjet.isEmpty())
        return sqlVrsta;
    // Cuts at the last ORDER BY, the outer one, and sorts again outside. Wrapping the statement
    // lets the condition use output names such as Klasa or Ulazni, which a WHERE on the same level
    // could not see. Both texts are filled in by one call of arg, so a percent sign inside either
    // is not taken for a placeholder.
    const int poredak = sqlVrsta.lastIndexOf(QStringLiteral(" ORDER BY"));
    return QStringLiteral("SELECT * FROM (%1) f WHERE %2 ORDER BY Naziv").arg(sqlVrsta.left(poredak), uvjet);
}

// Its five parameters are set by PostaviParametreZaglavlja. A NULL :pj switches the unit filter
// off, so documents of all units are listed. The left join keeps headers without a posting status.
// Rows are sorted by year before number, since a number is tied to its year and can occur again in
// another.
QString PravilaSkladisnogDokumenta::SqlZaglavlja() {
    return QStringLiteral(
        "SELECT z.ID, z.RadnaOrganizacijaID, z.PoslovnaJedinicaID, z.DokumentFakturiranjaID, z.Datum, "
        "z.Broj, "
        "z.Godina, z.StatusKnjizenjaID, s.Oznaka AS StatusKnjizenja, z.RezerviraoKorisnik, "
        "z.PreuzeoPravoVlasnistvaKorisnik, z.PoslovniPartnerID, z.PoslovniPartner, z.UlazniDokumentID, "
        "z.UlazniDokumentBroj, z.UlazniDokumentDatum, z.URUkupniIznos, z.DatumDopreme, z.NacinDopremeID, "
        "z.MjestoTroskaID, z.NosiocTroskaID, z.FakturiraID, z.PoNaloguID, z.NaTemelju, z.NacinPlacanjaID, "
        "z.Valuta, z.Opis, z.Napomena, z.Provizija, z.Popust1, z.Popust2, z.IznosUkupnoPotrazuje, "
        "z.DatumIzdavanja, z.FiskalniBroj, z.Zakljucen, z.InsertServer, z.InsertUser, z.InsertTime, "
        "z.UpdateUser, z.UpdateTime, (SELECT ISNULL(d.NabavaNeInicijalizirajDobavljacaURobi, 0) FROM "
        "FakturiranjeDokumenti d WHERE d.ID = z.DokumentFakturiranjaID) AS NeInicijalizirajDobavljacaURobi "
        "FROM FakturiranjeZaglavlja z LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.DokumentFakturiranjaID = :dok "
        "AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = :pj) AND z.Datum BETWEEN :od AND :do "
        "ORDER BY year(z.Datum), z.Broj");
}

// Sets the parameters of SqlZaglavlja. The explicit types matter for NULL values, which carry no
// type of their own: an empty unit has to reach the query as a typed NULL for the filter to be
// skipped.
void PravilaSkladisnogDokumenta::PostaviParametreZaglavlja(ado::TADOQuery& q, const ParametriZaglavlja& z) {
    auto& p = q.Parameters;
    p.ParamByName("ro").SetValue(guidPravila(z.radnaOrganizacijaID), ado::ftGuid);
    p.ParamByName("dok").SetValue(z.dokument, ado::ftGuid);
    p.ParamByName("pj").SetValue(guidPravila(z.poslovnaJedinicaID), ado::ftGuid);
    // A user without a period (no settings row yet, or the empty row) sees no documents.
    const QDate od = z.sviDatumi ? QDate(1900, 1, 1) : z.od;
    // With sviDatumi the stored period is ignored and replaced by limits wide enough to cover
    // ordinary documents.
    const QDate do_ = z.sviDatumi ? QDate(9999, 12, 31) : z.do_;
    // An invalid date becomes NULL, and BETWEEN with a NULL bound on the one side is never true
    // for a row that could pass it, so nothing is listed.
    p.ParamByName("od").SetValue(od.isValid() ? QVariant(QDateTime(od, QTime(0, 0))) : QVariant(),
                                 ado::ftDateTime);
    // BETWEEN includes its upper bound, so the last day runs to 23:59:59; midnight would drop
    // documents of that day that carry a time.
    p.ParamByName("do").SetValue(do_.isValid() ? QVariant(QDateTime(do_, QTime(23, 59, 59))) : QVariant(),
                                 ado::ftDateTime);
}

// Left joins keep a line in the list even if its goods item, position or supplier is missing.
// RobaNaziv is the name stored on the line itself, while Roba and RobaNaziv1 both give the current
// name from the goods register.
QString PravilaSkladisnogDokumenta::SqlStavki() {
    return QStringLiteral(
        "SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.RobaID, r.Oznaka AS RobaOznaka, r.Naziv AS Roba, "
        "r.Naziv AS RobaNaziv1, r.Naziv2 AS RobaNaziv2, r.Naziv3 AS RobaNaziv3, r.KataloskaOznaka AS "
        "RobaKataloskaOznaka, r.BarCode AS RobaBarCode, r.InicijalnaPozicijaID AS RobaInicijalnaPozicijaID, "
        "ISNULL(poz.Oznaka, '') AS RobaInicijalnaPozicija, r.UnosPozicije AS RobaUnosPozicije, r.DobavljacID "
        "AS "
        "RobaDobavljacID, dob.Naziv1 AS RobaDobavljacNaziv, "
        "s.RobaNaziv, s.UlaznaKolicina, s.IzlaznaKolicina, s.UlaznaCijena, s.UlazniRabatPosto, "
        "s.UlazniRabatCijena, s.UlazniRabatIznos, s.UlazniIznos, s.UlaznaCijenaBezPDVa, "
        "s.UlazniIznosBezPDVa, "
        "s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, s.UlaznaPDVCijena, s.UlazniPDVIznos, "
        "s.UlaznaCijenaSPDVom, s.UlazniIznosSPDVom, s.UlaznaNabavnaCijena, s.UlaznaNabavnaCijenaIznos, "
        "s.StanjeNabavno, s.UlazKomada, s.IzlazKomada, s.IzlaznaCijena, s.IzlazniRabatPosto, "
        "s.IzlazniRabatCijena, s.IzlazniRabatIznos, s.IzlazniIznos, s.IzlaznaNabavnaCijena, "
        "s.IzlaznaNabavnaCijenaIznos, s.LOTBroj, s.Napomena, s.DatumUsluge, s.Opis, s.NamjenaID, "
        "s.InsertServer, s.InsertUser, s.InsertTime, s.UpdateUser, s.UpdateTime "
        "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjePozicije poz ON poz.ID = r.InicijalnaPozicijaID "
        "LEFT JOIN PoslovniPartneri dob ON dob.ID = r.DobavljacID "
        "WHERE s.ZaglavljeID = :ID ORDER BY s.RedniBroj");
}

// The flag is a column name and cannot be a bound parameter, so it passes through Identifikator. A
// unit whose flag is NULL is left out, because NULL = 1 is not true. The caller still has to bind
// :ro.
QString PravilaSkladisnogDokumenta::SqlPoslovnihJedinica(const QString& zastavica) {
    return QStringLiteral(
               "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
               ":ro AND %1 = 1 ORDER BY Naziv")
        .arg(framework::Identifikator(zastavica));
}

QString PravilaSkladisnogDokumenta::SqlPoslovnihPartnera(const QString& statusPartnera) {
    // Only a partner flag of the kinds' registry narrows the list.
    QString stupac = statusPartnera.trimmed();
    // A flag that is not in the register is dropped and the full partner list is returned, not an
    // empty one and not an error. Case is ignored in the comparison, and the text that goes into
    // the query is the caller's own spelling.
    const auto& statusi = masterdata::StatusiPartnera();
    if (std::none_of(statusi.begin(), statusi.end(), [&](const masterdata::StatusPartnera& st) {
            // The emptiness test keeps a blank flag from matching a register entry with a blank
            // value, which would leave ISNULL without a column name.
            return !stupac.isEmpty() &&
                   stupac.compare(QString::fromUtf8(st.vrijednost), Qt::CaseInsensitive) == 0;
        }))
        stupac.clear();
    // The condition brings its own trailing space, which is why %1 stands right against ORDER BY;
    // without a flag it vanishes completely.
    return QStringLiteral("SELECT ID, Naziv1, ISNULL(NijeUSustavuPDVa, 0) AS NijeUSustavuPDVa FROM "
                          "PoslovniPartneri %1ORDER BY Naziv1")
        .arg(stupac.isEmpty()
                 ? QString()
                 : QStringLiteral("WHERE ISNULL(%1, 0) = 1 ").arg(framework::Identifikator(stupac)));
}

QString PravilaSkladisnogDokumenta::SqlUlaznihDokumenata() {
    return QStringLiteral("SELECT ID, Naziv, Oznaka FROM FakturiranjeUlazniDokumenti ORDER BY Naziv");
}

QString PravilaSkladisnogDokumenta::SqlNacinaDopreme() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniDopreme ORDER BY Naziv");
}

// The list is limited to one organisation, and :ro has to be bound before opening.
QString PravilaSkladisnogDokumenta::SqlMjestaTroska() {
    return QStringLiteral(
        "SELECT ID, Naziv FROM MjestaTroska WHERE RadnaOrganizacijaID = :ro ORDER BY Naziv");
}

QString PravilaSkladisnogDokumenta::SqlNositeljaTroska() {
    return QStringLiteral(
        "SELECT ID, Naziv FROM OsnovnaNosiociTroska WHERE RadnaOrganizacijaID = :ro ORDER BY "
        "Naziv");
}

// An employee whose NijeAktivan was never set counts as active, thanks to ISNULL.
QString PravilaSkladisnogDokumenta::SqlDjelatnika() {
    return QStringLiteral(
        "SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime");
}

// Which goods are offered depends on the number of business units in the organisation. With one
// unit or none the count test is true for each row and all goods appear; with three units just
// those marked Repromaterijal do.
QString PravilaSkladisnogDokumenta::SqlRobe() {
    return QStringLiteral(
        "SELECT r.ID, r.Naziv, r.Oznaka, r.KataloskaOznaka, r.BarCode FROM FakturiranjeRoba r "
        "WHERE ISNULL(r.Repromaterijal, 0) = 1 OR (SELECT count(*) FROM "
        "FakturiranjePoslovneJedinice "
        "pj WHERE pj.RadnaOrganizacijaID = :ro) <= 1 ORDER BY r.Naziv");
}

// The names equal columns of SqlStavki, incoming ones first and then outgoing. Piece counts,
// StanjeNabavno and the VAT percentage are not among them. The list is built once and returned by
// reference.
const QStringList& PravilaSkladisnogDokumenta::PoljaBrojki() {
    static const QStringList polja{"UlaznaKolicina",       "UlaznaCijena",
                                   "UlazniRabatPosto",     "UlazniRabatCijena",
                                   "UlazniRabatIznos",     "UlazniIznos",
                                   "UlaznaCijenaBezPDVa",  "UlazniIznosBezPDVa",
                                   "UlaznaPDVCijena",      "UlazniPDVIznos",
                                   "UlaznaCijenaSPDVom",   "UlazniIznosSPDVom",
                                   "UlaznaNabavnaCijena",  "UlaznaNabavnaCijenaIznos",
                                   "IzlaznaKolicina",      "IzlaznaCijena",
                                   "IzlazniRabatPosto",    "IzlazniRabatCijena",
                                   "IzlazniRabatIznos",    "IzlazniIznos",
                                   "IzlaznaNabavnaCijena", "IzlaznaNabavnaCijenaIznos"};
    return polja;
}

// Checks the form of the text alone and throws the number away. Unlike ProvjeriStavku it lets a
// negative price through.
Odbijanje PravilaSkladisnogDokumenta::ProvjeriCijenu(const QString& tekst) {
    long double c = 0;
    if (!CijenaIzTeksta(tekst, c))
        return {QStringLiteral("Upisana cijena nije ispravan broj."), QStringLiteral("Cijena")};
    return {};
}

// The status must be exactly "Z"; a document with no status is refused like one with another
// status.
Odbijanje PravilaSkladisnogDokumenta::ProvjeriZakljucen(const QString& statusKnjizenja) {
    if (statusKnjizenja != QLatin1String("Z"))
        return {QStringLiteral("Da bi obavili ovu obradu status dokumenta mora biti zaključen"),
                QStringLiteral("StatusKnjizenja")};
    return {};
}

// Joins the quoted class names into a sentence, with commas and then "i" before the last one.
// Three classes give "Primke", "Izdatnice" i "Inventurne primke".
QString PravilaSkladisnogDokumenta::PorukaBezVrsta(const QStringList& klase) {
    QStringList navedene;
    for (const QString& k : klase)
        navedene << QLatin1Char('"') + k + QLatin1Char('"');
    // The last name is taken out so that it can follow "i". takeLast needs a non-empty list, so
    // klase must hold at least one class; with exactly one, navedene is empty afterwards and the
    // name stands alone.
    const QString zadnja = navedene.takeLast();
    return QStringLiteral("Prvo morate definirati dokumente za klase dokumenata ") +
           (navedene.isEmpty() ? zadnja
                               : navedene.join(QStringLiteral(", ")) + QStringLiteral(" i ") + zadnja) +
           QLatin1Char('.');
}

// Today is used if it lies in the posting period, otherwise the period's last day. For a period
// from 1 January to 31 March, both 10 April and a day in the previous December give 31 March. With
// no valid end the result is today, which ProvjeriZaglavlje may still refuse.
QDate PravilaSkladisnogDokumenta::DatumNovogZaglavlja(const PeriodKnjizenja& p, const QDate& danas) {
    return p.od.isValid() && p.do_.isValid() && p.od <= danas && danas <= p.do_
               ? danas
               : (p.do_.isValid() ? p.do_ : danas);
}

// The settings table is chosen by name, so callers can keep separate periods. A user without a row
// gets a default PeriodKnjizenja, and the caller must be ready for that.
PeriodKnjizenja PravilaSkladisnogDokumenta::Period(const QString& postavke) const {
    Upit p(conn_, QStringLiteral("qPostavke"),
           QStringLiteral(
               "SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM %1 p WHERE p.UserID = :uid LIMIT 1")
               .arg(framework::Identifikator(postavke)));
    p->Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
    p->Open();
    if (p->IsEmpty())
        return {};
    return {p->FieldByName("KnjizenjeOdDatuma").AsDateTime().date(),
            p->FieldByName("KnjizenjeDoDatuma").AsDateTime().date()};
}

// kolona picks which default unit of the organisation is read, and as a column name it goes
// through Identifikator while the organisation's id is bound.
QString PravilaSkladisnogDokumenta::ZadanaJedinica(const QString& kolona, const QString& ro) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT %1 FROM RadneOrganizacije WHERE ID = :ro")
                                 .arg(framework::Identifikator(kolona)),
                             {{"ro", guidPravila(ro)}})
        .toString();
}

// Gives the kind's name, not its id. The placeholders are numbered by argument: %1 is the column
// and %2 the table, although the table comes first in the text.
QString PravilaSkladisnogDokumenta::VrstaIzPostavke(const QString& kolona, const QString& postavke) const {
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT d.Naziv FROM %2 p JOIN FakturiranjeDokumenti d ON d.ID = p.%1 "
                              "WHERE p.UserID = :uid LIMIT 1")
                   .arg(framework::Identifikator(kolona), framework::Identifikator(postavke)),
               {{"uid", framework::UidKorisnika(conn_)}})
        .toString();
}

// The inner join means that a row is found when the user has a default employee who still exists;
// in other cases the result is nullopt. The id is passed on as a variant, as read, and the name as
// text.
std::optional<DjelatnikNovihDokumenata> PravilaSkladisnogDokumenta::Djelatnik(const QString& postavke) const {
    Upit d(conn_, QStringLiteral("qDefaultDjelatnik"),
           QStringLiteral(
               "SELECT p.DefaultDjelatnikID, d.Ime AS DefaultDjelatnik FROM %1 p "
               "JOIN FakturiranjeDjelatnici d ON d.ID = p.DefaultDjelatnikID WHERE p.UserID = :uid LIMIT 1")
               .arg(framework::Identifikator(postavke)));
    d->Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn_));
    d->Open();
    if (d->IsEmpty())
        return std::nullopt;
    return DjelatnikNovihDokumenata{d->FieldByName("DefaultDjelatnikID").Value(),
                                    d->FieldByName("DefaultDjelatnik").AsString()};
}

// "Dodavanje" reads the setting for adding a line; any other action falls back to the one for
// editing.
QString PravilaSkladisnogDokumenta::PostavkaFokusa(const QString& akcija) const {
    const QString stupac = akcija == QLatin1String("Dodavanje")
                               ? QStringLiteral("RobnoStavkeDodavanjeFokusiranaKontrola")
                               : QStringLiteral("RobnoStavkeIzmjenaFokusiranaKontrola");
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT p.%1 FROM Postavke p WHERE p.UserID = :uid LIMIT 1")
                                 .arg(framework::Identifikator(stupac)),
                             {{"uid", framework::UidKorisnika(conn_)}})
        .toString();
}

// A NULL setting is turned into 0 by the query, which means no text output.
bool PravilaSkladisnogDokumenta::IspisUTekstu() const {
    return framework::Skalar(conn_,
                             "SELECT ISNULL(p.SkladisnoKnjizenjeIspisTXTformat, 0) FROM Postavke p "
                             "WHERE p.UserID = :uid LIMIT 1",
                             {{"uid", framework::UidKorisnika(conn_)}})
               .toInt() == 1;
}

// No partner chosen is treated as a partner outside the VAT system and answered without a query. A
// NULL flag on an existing partner means the opposite, that he is in the system.
bool PravilaSkladisnogDokumenta::PartnerNijeUSustavuPDVa(const QString& partnerID) const {
    if (partnerID.isEmpty())
        return true;
    return framework::Skalar(conn_, "SELECT ISNULL(NijeUSustavuPDVa, 0) FROM PoslovniPartneri WHERE ID = :id",
                             {{"id", guidPravila(partnerID)}})
               .toInt() == 1;
}

QString PravilaSkladisnogDokumenta::NazivPartnera(const QString& partnerID) const {
    return framework::Skalar(conn_, "SELECT Naziv1 FROM PoslovniPartneri WHERE ID = :id",
                             {{"id", guidPravila(partnerID)}})
        .toString();
}

QString PravilaSkladisnogDokumenta::NazivRobe(const QString& robaID) const {
    return framework::Skalar(conn_, "SELECT Naziv FROM FakturiranjeRoba WHERE ID = :id",
                             {{"id", guidPravila(robaID)}})
        .toString();
}

// Gives the VAT and price of an item as they stood on the document's date. Each rate is the one
// with the latest start that is not after the date: with rates starting in 2009 and 2012, a
// document of 2010 takes the first. Dates before 2023-01-01 read Cijena, later ones CijenaEuro. An
// unknown item gives nullopt.
std::optional<RobaNaDan> PravilaSkladisnogDokumenta::Roba(const QString& robaID,
                                                          const QDateTime& datum) const {
    Upit r(
        conn_, QStringLiteral("qRoba"),
        QStringLiteral("SELECT r.PorezNaDodanuVrijednostID, r.UlazniPorezNaDodanuVrijednostID, "
                       "CASE WHEN :datum < '2023-01-01' THEN r.Cijena ELSE r.CijenaEuro END AS Cijena, "
                       "(SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
                       "r.PorezNaDodanuVrijednostID "
                       " AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC LIMIT 1) AS Porez, "
                       "(SELECT s.Stopa FROM PoreziNaDodanuVrijednostStavke s WHERE s.ZaglavljeID = "
                       " r.UlazniPorezNaDodanuVrijednostID AND s.OdDatuma <= :datum ORDER BY s.OdDatuma DESC "
                       "LIMIT 1) AS UlazniPorez "
                       "FROM FakturiranjeRoba r WHERE r.ID = :id"));
    r->Parameters.ParamByName("datum").SetValue(datum);
    r->Parameters.ParamByName("id").SetValue(guidPravila(robaID));
    r->Open();
    if (r->IsEmpty())
        return std::nullopt;
    // The incoming VAT has precedence, and the test is on its rate, not on its id. An item whose
    // incoming VAT has no rate in force on that date therefore falls back to the ordinary VAT. Id
    // and rate are then taken from the same side, so they cannot be mixed.
    const bool ulazni = !r->FieldByName("UlazniPorez").IsNull();
    return RobaNaDan{
        r->FieldByName(ulazni ? "UlazniPorezNaDodanuVrijednostID" : "PorezNaDodanuVrijednostID").Value(),
        r->FieldByName(ulazni ? "UlazniPorez" : "Porez").AsFloat(), r->FieldByName("Cijena").AsCurrency()};
}

// Looks for the item's latest incoming price in the same business unit and document kind. Lines
// with a zero or NULL price are passed over, so a free or unpriced receipt does not hide an
// earlier real price. The line being edited is excluded to keep it from proposing its own value.
// On equal dates the higher document number wins.
std::optional<ZadnjaCijena> PravilaSkladisnogDokumenta::ZadnjaCijenaRobe(const QString& robaID,
                                                                         const QString& poslovnaJedinicaID,
                                                                         const QString& dokumentID,
                                                                         const QString& stavkaID) const {
    Upit z(
        conn_, QStringLiteral("qZadnjeCijene"),
        QStringLiteral("SELECT s.UlaznaCijena, s.UlazniRabatPosto "
                       "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
                       "WHERE s.RobaID = :roba AND z.PoslovnaJedinicaID = :pj AND z.DokumentFakturiranjaID = "
                       ":dok "
                       "AND ISNULL(s.UlaznaCijena, 0) <> 0 AND s.ID <> :stavka ORDER BY z.Datum DESC, z.Broj "
                       "DESC LIMIT 1"));
    z->Parameters.ParamByName("roba").SetValue(guidPravila(robaID));
    z->Parameters.ParamByName("pj").SetValue(guidPravila(poslovnaJedinicaID), ado::ftGuid);
    z->Parameters.ParamByName("dok").SetValue(guidPravila(dokumentID), ado::ftGuid);
    z->Parameters.ParamByName("stavka").SetValue(guidPravila(stavkaID), ado::ftGuid);
    z->Open();
    if (z->IsEmpty())
        return std::nullopt;
    // Price and discount come from the same line, since the one is meaningful just with the other.
    return ZadnjaCijena{z->FieldByName("UlaznaCijena").AsCurrency(),
                        z->FieldByName("UlazniRabatPosto").AsFloat()};
}

// Computes the stock of the whole organisation and of one unit in a single pass. The CASE without
// ELSE gives NULL for other units, which sum leaves out. With godina 2024 and prethodna set, rows
// of 2023 and 2024 are added together; otherwise those of 2024 alone.
StanjeRobe PravilaSkladisnogDokumenta::Stanje(const QString& ro, const QString& pj, const QString& roba,
                                              int godina, bool prethodna) const {
    Upit s(conn_, QStringLiteral("qStanje"),
           QStringLiteral(
               "SELECT CAST(round(ISNULL(sum(Stanje), 0), 4) AS double precision) AS Stanje, "
               "CAST(round(ISNULL(sum(CASE WHEN PoslovnaJedinicaID = :pj THEN Stanje END), 0), 4) AS "
               "double "
               "precision) "
               "AS Veleprodaja FROM FakturiranjeStanje WHERE RadnaOrganizacijaID = :ro AND RobaID = :roba "
               "AND (Godina = :godina OR (:prethodna = 1 AND Godina = :godina - 1))"));
    s->Parameters.ParamByName("pj").SetValue(guidPravila(pj), ado::ftGuid);
    s->Parameters.ParamByName("ro").SetValue(guidPravila(ro), ado::ftGuid);
    s->Parameters.ParamByName("roba").SetValue(guidPravila(roba), ado::ftGuid);
    s->Parameters.ParamByName("godina").SetValue(godina);
    s->Parameters.ParamByName("prethodna").SetValue(prethodna ? 1 : 0);
    // No IsEmpty test is needed: an aggregate without GROUP BY returns one row even if nothing
    // matches, and ISNULL makes its values 0.
    s->Open();
    return {s->FieldByName("Stanje").AsFloat(), s->FieldByName("Veleprodaja").AsFloat()};
}

// Same year rule and rounding to four decimals as in Stanje, but split by unit. Grouping means
// that a unit without stock rows for the item is absent from the result, not listed with zero, so
// the list can be empty.
QList<StanjeJedinice> PravilaSkladisnogDokumenta::StanjePoJedinicama(const QString& ro, const QString& roba,
                                                                     int godina, bool prethodna) const {
    Upit s(conn_, QStringLiteral("qStanjePoJedinicama"),
           QStringLiteral(
               "SELECT pj.Naziv AS PoslovnaJedinica, CAST(round(sum(st.Stanje), 4) AS double precision) "
               "AS Stanje "
               "FROM FakturiranjeStanje st JOIN FakturiranjePoslovneJedinice pj ON pj.ID = "
               "st.PoslovnaJedinicaID "
               "WHERE st.RadnaOrganizacijaID = :ro AND st.RobaID = :roba AND (st.Godina = :godina OR "
               "(:prethodna = "
               "1 "
               "AND st.Godina = :godina - 1)) GROUP BY pj.Naziv ORDER BY pj.Naziv"));
    s->Parameters.ParamByName("ro").SetValue(guidPravila(ro), ado::ftGuid);
    s->Parameters.ParamByName("roba").SetValue(guidPravila(roba), ado::ftGuid);
    s->Parameters.ParamByName("godina").SetValue(godina);
    s->Parameters.ParamByName("prethodna").SetValue(prethodna ? 1 : 0);
    s->Open();
    QList<StanjeJedinice> redovi;
    for (s->First(); !s->Eof(); s->Next())
        redovi.append({s->FieldByName("PoslovnaJedinica").AsString(), s->FieldByName("Stanje").AsFloat()});
    return redovi;
}

// An existence test: the query yields 1 if the item carries either flag, and the result is judged
// by whether a value came back at all.
bool PravilaSkladisnogDokumenta::RobaSastavnica(const QString& robaID) const {
    return !framework::Skalar(
                conn_,
                "SELECT 1 FROM FakturiranjeRoba WHERE ID = :id AND (ISNULL(OsnovnaRoba, 0) = 1 OR "
                "ISNULL(Repromaterijal, 0) = 1)",
                {{"id", guidPravila(robaID)}})
                .isNull();
}

// Collects what is needed to offer the document's partner as the item's supplier. nullopt means
// there is nothing to offer: an id is missing, the document kind has the offer switched off, or
// the item does not exist. Whether the item already has this supplier is not decided here; the
// caller gets both names to compare.
std::optional<DobavljacRobe> PravilaSkladisnogDokumenta::DobavljacZaPonudu(const QString& robaID,
                                                                           const QString& partnerID,
                                                                           const QString& dokumentID) const {
    if (robaID.isEmpty() || partnerID.isEmpty())
        return std::nullopt;
    // Asked before the item is read, so a kind with the offer switched off costs one short query.
    if (framework::Skalar(
            conn_,
            "SELECT ISNULL(NabavaNeInicijalizirajDobavljacaURobi, 0) FROM FakturiranjeDokumenti "
            "WHERE ID = :id",
            {{"id", guidPravila(dokumentID)}})
            .toInt() == 1)
        return std::nullopt;
    // The second join ties the partner to the parameter and not to the item, which brings his name
    // into the same row. Left joins keep the item when it has no supplier yet; its supplier id and
    // name are then empty.
    Upit r(conn_, QStringLiteral("qRobaDobavljac"),
           QStringLiteral("SELECT r.Naziv, r.DobavljacID, d.Naziv1 AS Dobavljac, p.Naziv1 AS Partner FROM "
                          "FakturiranjeRoba r LEFT JOIN PoslovniPartneri d ON d.ID = r.DobavljacID LEFT "
                          "JOIN PoslovniPartneri p ON p.ID = :partner WHERE r.ID = :id"));
    r->Parameters.ParamByName("partner").SetValue(guidPravila(partnerID), ado::ftGuid);
    r->Parameters.ParamByName("id").SetValue(guidPravila(robaID), ado::ftGuid);
    r->Open();
    if (r->IsEmpty())
        return std::nullopt;
    return DobavljacRobe{r->FieldByName("Naziv").AsString(), r->FieldByName("DobavljacID").AsString(),
                         r->FieldByName("Dobavljac").AsString(), r->FieldByName("Partner").AsString()};
}

// Call it after the line is saved. For 10 received and 4 issued, 6 remain; for 12 issued, the
// difference of -2 has another sign than 10, so 0 is stored. Comparing signs makes it work for
// negative receipts too: -10 with -4 leaves -6. Issues are matched by item, so those recorded for
// a former item of the line do not count. Without issues no row matches and the line stays fully
// open.
void PravilaSkladisnogDokumenta::ZadrziUtrosenoPrimke(const QString& stavkaID) const {
    // A receipt line saved again was set open in full before the save: what the issue lines still
    // standing took of it stays taken, so that a later issue, or the give-back of a deleted one,
    // finds only what the receipt has left (never more than its quantity).
    framework::Izvrsi(
        conn_,
        "UPDATE FakturiranjeStavke s SET StanjeNabavno = CASE WHEN sign(s.UlaznaKolicina - v.Kolicina) = "
        "sign(s.UlaznaKolicina) THEN s.UlaznaKolicina - v.Kolicina ELSE 0 END FROM (SELECT "
        "n.FakturiranjeUlazID AS ID, n.RobaID, sum(n.Kolicina) AS Kolicina FROM "
        "FakturiranjeNabavnaCijena n WHERE n.FakturiranjeUlazID = :id GROUP BY n.FakturiranjeUlazID, "
        "n.RobaID) v WHERE s.ID = v.ID AND s.RobaID = v.RobaID AND v.Kolicina <> 0",
        {{"id", guidPravila(stavkaID)}});
}

} // namespace goods::skladiste
