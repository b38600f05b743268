/*
 * Answers the devices' requests for catalogue and start-up lists. DohvatiSifarnik picks a
 * statement by the name of the kind and returns its rows as JSON column texts; a short-lived,
 * process-wide cache keyed by kind and business unit stands in front of it. Tables of ClanListe
 * then translate column names into the members of the answer, and the handlers store the finished
 * lists under their names. The start-up handler gathers the lists in one answer and adds values
 * read afresh, such as the highest soft-POS number and the receipts.
 */
#include "pos/konobari/SifarnikKonobara.h"

#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "net/WebRestRute.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/konobari/RacuniKonobara.h"

#include <QDateTime>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace pos::konobari {

namespace {

// One member of a list object: the column's text behind a prefix, or (no column) a fixed text.
struct ClanListe {
    // The pointers are meant for string literals: the struct copies and frees nothing. A null
    // `stupac` means that `tekst` alone is the value.
    const char* ime;
    const char* stupac;
    const char* tekst = "";
};

// Groups use the same nine members as goods, so both lists have records of one shape. All values
// are texts, the price "0" included.
const std::vector<ClanListe> kGrupe{{"grupa", "KlasifikatorRbr"},
                                    {"ArtSifra", "KlasifikatorRbr"},
                                    {"buton", "KlasifikatorBrziPristup"},
                                    {"color", nullptr},
                                    {"prvi", "KlasifikatorNaziv"},
                                    {"drugi", nullptr},
                                    {"treci", nullptr},
                                    {"naziv", nullptr},
                                    {"cijena", nullptr, "0"}};
// `grupa` is the row number the group list also gives as its `grupa`; it ties a goods item to its
// group.
const std::vector<ClanListe> kArtikliFull{
    {"grupa", "KlasifikatorRbr"}, {"ArtSifra", "OznakaRobe"}, {"buton", "OznakaRobe"},
    {"color", nullptr},           {"prvi", "NazivRobe"},      {"drugi", nullptr},
    {"treci", nullptr},           {"naziv", "NazivRobe"},     {"cijena", "Cijena"}};
// Must stay below kArtikliFull: objects in one source file are initialised in the order of their
// definitions, and this one copies the other.
const std::vector<ClanListe> kArtikli = [] {
    std::vector<ClanListe> c = kArtikliFull;
    c.push_back({"kuhinji", "NarudzbaProizvodnji"});
    c.push_back({"printer_id", "POSPrinterID"});
    return c;
}();
// Messages disguised as goods of the fixed group 90. The prefix marks the code: a message of the
// goods item 12 gets ArtSifra "90012", and the order code recognises a message line by the leading
// "900".
const std::vector<ClanListe> kPorukeUArtiklima{
    {"grupa", nullptr, "90"}, {"ArtSifra", "OznakaRobe", "900"}, {"buton", "RobaOznakaPoruke"},
    {"color", nullptr},       {"prvi", "RobaNazivPoruke"},       {"drugi", nullptr},
    {"treci", nullptr},       {"naziv", "RobaNazivPoruke"},      {"cijena", nullptr, "0"}};
// The same rows as a list of their own: here ArtSifra is the bare code of the goods item the
// message belongs to, "12" in the example above, and the group is empty.
const std::vector<ClanListe> kPoruke{
    {"grupa", nullptr}, {"ArtSifra", "OznakaRobe"},   {"buton", "RobaOznakaPoruke"},
    {"color", nullptr}, {"prvi", "RobaNazivPoruke"},  {"drugi", nullptr},
    {"treci", nullptr}, {"naziv", "RobaNazivPoruke"}, {"cijena", nullptr, "0"}};
const std::vector<ClanListe> kPoslovnaJedinica{{"id", "ID"},
                                               {"oib", "oib"},
                                               {"PJ", "PoslJed"},
                                               {"Mjesto", "Mjesto"},
                                               {"UlicaIBroj", "UlicaIBroj"},
                                               {"RO", "RONaziv"},
                                               {"RO1", "RONaziv1"}};
const std::vector<ClanListe> kPrinteri{{"id", "ID"}, {"naziv", "Naziv"}};
// The waiters a device may offer for sign-in: names and marks, never their codes.
const std::vector<ClanListe> kIdentifikatori{{"naziv", "Naziv"}, {"oznaka", "Oznaka"}};
// Inactive cards are listed too; `nije_aktivna` tells them apart with the text "True" or "False".
const std::vector<ClanListe> kKartice{{"id", "ID"}, {"kartica", "kartica"}, {"nije_aktivna", "nije_aktivna"}};

// A column that is missing, null or not a text gives an empty text, so a wrong column name in the
// tables above shows up as an empty member and not as an error.
std::string tekstStupca(const Json& red, const char* stupac) {
    const auto it = red.find(stupac);
    return it == red.end() || !it->is_string() ? std::string() : it->get<std::string>();
}

// A GUID without its braces (the 36 characters after the opening one).
std::string bezZagrada(const std::string& id) {
    // "{", 36 characters and "}" make 38, of which the middle 36 are kept. A GUID that already
    // comes without braces has 36 characters, fails the test for 37 and is returned unchanged.
    return id.size() >= 37 ? id.substr(1, 36) : id;
}

// Appends to `lista` without clearing it, which lets a caller join several kinds in one list. Rows
// that are no array, such as the null of an empty query, add nothing.
void dodajRedove(const Json& redovi, const std::vector<ClanListe>& clanovi, Json& lista,
                 bool idBezZagrada = false) {
    if (!redovi.is_array())
        return;
    for (const Json& red : redovi) {
        Json o = Json::object();
        for (const ClanListe& c : clanovi) {
            std::string v = c.stupac ? c.tekst + tekstStupca(red, c.stupac) : std::string(c.tekst);
            // Only the member named "id" is shortened; other members that hold keys stay as they
            // were read.
            if (idBezZagrada && std::string(c.ime) == "id")
                v = bezZagrada(v);
            o[c.ime] = std::move(v);
        }
        lista.push_back(std::move(o));
    }
}

// The catalogue rows kept for a moment: every device polls the same lists, and within two
// seconds they are answered from memory; a change of the catalogue shows after that.
struct PrirucniSifarnik {
    std::mutex m;
    // Time of the query and its rows, by kind and unit. An entry that is too old is not removed
    // but overwritten by the next query for the same key.
    std::map<QString, std::pair<std::chrono::steady_clock::time_point, Json>> redovi;
};

PrirucniSifarnik& prirucni() {
    // A local static is constructed once, at the first call, even when several threads arrive
    // together.
    static PrirucniSifarnik p;
    return p;
}

Json sifarnik(ado::TADOConnection& v, const QString& vrsta, const QString& pj) {
    // Taken before the query, so the query's own duration counts towards the two seconds: after
    // one that took 1.5 s the rows are served for another 0.5 s. The steady clock is not moved by
    // changes of the system time.
    const auto sada = std::chrono::steady_clock::now();
    const QString kljuc = vrsta + '|' + pj;
    PrirucniSifarnik& p = prirucni();
    {
        // The lock covers the lookup and the copy of the rows, not the query, so a slow query does
        // not hold up requests for other lists. Two threads that both find nothing may both query;
        // the later one to finish leaves its rows.
        std::lock_guard l(p.m);
        const auto it = p.redovi.find(kljuc);
        if (it != p.redovi.end() && sada - it->second.first < std::chrono::seconds(2))
            return it->second.second;
    }
    // If this throws, the cache keeps what it had. A null result is stored like any other, so an
    // empty kind is not queried again at once either.
    Json r = DohvatiSifarnik(v, vrsta, pj);
    std::lock_guard l(p.m);
    p.redovi[kljuc] = {sada, r};
    return r;
}

// The list of one kind, null when the query gives no rows.
Json lista(ado::TADOConnection& v, const ZahtjevKonobara& z, const char* vrsta,
           const std::vector<ClanListe>& clanovi, bool idBezZagrada = false) {
    // The unit comes from the till's data and not from the request, so a device cannot ask for the
    // prices of another unit.
    const Json redovi = sifarnik(v, QString::fromLatin1(vrsta), z.blagajna.PoslovnaJedinicaID);
    if (!redovi.is_array())
        return nullptr;
    Json l = Json::array();
    dodajRedove(redovi, clanovi, l, idBezZagrada);
    return l;
}

// The goods that may be sold at the till from a device, with the price of each valid price
// list of the unit in the home currency (the list's newest row per goods item).
QString izvorRobe(const QString& valuta, const QString& pj) {
    // Each part is worked out once (MATERIALIZED), not again for every group.
    return "WITH Cjenik AS MATERIALIZED (SELECT s.RobaID, s.CijenaSPDV FROM FakturiranjeProdajniCjenikStavke "
           "s"
           " JOIN FakturiranjeProdajniCjenikZaglavlja z ON z.ID = s.ZaglavljeID"
           " WHERE z.Vazeci = 1 AND z.ValutaID = " +
           valuta + " AND z.PoslovnaJedinicaID = " + pj +
           " AND NOT EXISTS (SELECT 1 FROM FakturiranjeProdajniCjenikStavke s2 WHERE s2.ZaglavljeID ="
           " s.ZaglavljeID AND s2.RobaID = s.RobaID AND s2.RedniBroj > s.RedniBroj)),"
           " RobaUvjeti AS MATERIALIZED (SELECT r.* FROM FakturiranjeRoba r WHERE "
           "ISNULL(r.PrikazUPosBlagajni, 0) = 0"
           " AND ISNULL(r.StatusAktivnosti, 0) = 0 AND isnumeric(r.Oznaka) = 1),"
           " RobaCijene AS MATERIALIZED (SELECT r.ID, r.Naziv, r.Oznaka, r.KlasifikatorID, "
           "r.NarudzbaProizvodnji,"
           " r.POSPrinterNarudzbeKuhinjiID, r.CijenaSPDVEuro, c.CijenaSPDV AS CjenikCijenaSPDV FROM "
           "RobaUvjeti r"
           " LEFT JOIN Cjenik c ON c.RobaID = r.ID"
           " WHERE ISNULL(ISNULL(c.CijenaSPDV, r.CijenaSPDV), 0) <> 0),"
           " Grupe AS MATERIALIZED (SELECT k.ID, ROW_NUMBER() OVER (ORDER BY k.Naziv) AS Rbr FROM"
           " FakturiranjeKlasifikatori k JOIN (SELECT DISTINCT KlasifikatorID FROM RobaCijene) g ON "
           "g.KlasifikatorID ="
           " k.ID WHERE ISNULL(k.BrziPristup, '') <> '') ";
}

} // namespace

// Takes the same lock as the lookups, since clearing the map while another thread reads it would
// be a data race.
void IsprazniPrirucniSifarnik() {
    std::lock_guard l(prirucni().m);
    prirucni().redovi.clear();
}

QString UpitBrojaDjelatnika(const QString& identifikator) {
    // The identifier comes from a request, hence the quoting: a quote character in it has to stay
    // part of the literal.
    return "SELECT COUNT(*) FROM FakturiranjeDjelatnici WHERE Identifikator = " +
           rtl::QuotedStr(identifikator) +
           " AND Identifikator IS NOT NULL AND OIB IS NOT NULL AND Oznaka IS NOT NULL AND "
           "ISNULL(NijeAktivan, 0) = 0";
}

Json DohvatiSifarnik(ado::TADOConnection& veza, const QString& vrsta, const QString& poslovnaJedinicaID) {
    // Checked before the kind is looked at, so a unit that is no key also fails the kinds whose
    // statement does not use it, such as Printeri.
    const QString pj = funkcije::KljucLiteral(poslovnaJedinicaID);
    if (pj.isEmpty())
        throw std::runtime_error("Poslovna jedinica POS blagajne nije zadana.");
    QString sql;
    // A lambda, so that the extra query for the home currency is made only by the three kinds that
    // build on the goods.
    const auto roba = [&] {
        const QString valuta =
            funkcije::KljucLiteral(funkcije::IDDomaceValute(veza, QDateTime::currentDateTime()));
        // With no currency found, the literal NULL keeps the statement valid. Comparing with NULL
        // matches no row, so the price list is empty and the goods' own prices are used.
        return izvorRobe(valuta.isEmpty() ? QStringLiteral("NULL") : valuta, pj);
    };
    // The three kinds that begin with roba() share its named parts and must use their names. The
    // inner join with Grupe drops goods whose group has no BrziPristup. The price is cast to four
    // decimals before it becomes text, so 2.5 arrives as "2.5000".
    if (vrsta == QLatin1String("Artikli"))
        sql = roba() +
              "SELECT g.Rbr AS KlasifikatorRbr, ISNULL(r.Naziv, '') AS NazivRobe, ISNULL(r.Oznaka, '') AS "
              "OznakaRobe,"
              " CASE WHEN r.NarudzbaProizvodnji = 1 THEN 'True' ELSE 'False' END AS NarudzbaProizvodnji, "
              "ISNULL(r.POSPrinterNarudzbeKuhinjiID,"
              " '00000000-0000-0000-0000-000000000000') AS POSPrinterID,"
              " ISNULL(r.CjenikCijenaSPDV, ISNULL(r.CijenaSPDVEuro, 0))::numeric(19, 4)::varchar AS Cijena"
              " FROM RobaCijene r JOIN Grupe g ON g.ID = r.KlasifikatorID ORDER BY r.Naziv, g.Rbr";
    else if (vrsta == QLatin1String("Klasifikatori"))
        sql = roba() +
              "SELECT ISNULL(k.BrziPristup, '') AS KlasifikatorBrziPristup, k.Naziv AS KlasifikatorNaziv,"
              " k.Oznaka AS KlasifikatorOznaka, k.BojaPozadineKlasifikatora AS "
              "KlasifikatorBojaPozadineKlasifikatora,"
              " g.Rbr AS KlasifikatorRbr FROM Grupe g JOIN FakturiranjeKlasifikatori k ON k.ID = g.ID"
              " ORDER BY k.Oznaka, g.Rbr";
    else if (vrsta == QLatin1String("Poruke"))
        sql =
            roba() +
            "SELECT ISNULL(r.Oznaka, '') AS OznakaRobe, ISNULL(a.Oznaka, '') AS RobaOznakaPoruke,"
            " ISNULL(a.Naziv, '') AS RobaNazivPoruke FROM FakturiranjeRobaAtributi a"
            " JOIN RobaUvjeti r ON r.ID = a.RobaID JOIN Grupe g ON g.ID = r.KlasifikatorID ORDER BY a.Naziv";
    else if (vrsta == QLatin1String("PoslJed"))
        sql = "SELECT pj.ID, ISNULL(pj.Naziv, '') AS PoslJed, ISNULL(pj.Mjesto, '') AS Mjesto,"
              " ISNULL(pj.UlicaIBroj, '') AS UlicaIBroj, ISNULL(ro.PorezniBroj, '') AS oib,"
              " ISNULL(ro.Naziv, '') AS RONaziv, ISNULL(ro.Naziv1, '') AS RONaziv1"
              " FROM FakturiranjePoslovneJedinice pj LEFT JOIN RadneOrganizacije ro ON ro.ID = "
              "pj.RadnaOrganizacijaID"
              " WHERE pj.ID = " +
              pj;
    else if (vrsta == QLatin1String("Printeri"))
        sql = "SELECT ID, ISNULL(Naziv, '') AS Naziv FROM POSPrinteri";
    else if (vrsta == QLatin1String("Identifikatori"))
        sql = "SELECT Oznaka, Naziv FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 AND "
              "Identifikator IS NOT NULL AND OIB IS NOT NULL AND Oznaka IS NOT NULL ORDER BY Naziv";
    else if (vrsta == QLatin1String("Kartice"))
        sql = "SELECT ID AS id, Naziv AS kartica, CASE WHEN KarticaNijeAktivna = 1 THEN 'True' ELSE 'False' "
              "END AS nije_aktivna"
              " FROM FakturiranjeKartice ORDER BY Naziv";
    else
        sql = "SELECT '' AS Odgovor";
    // The column aliases in the statements are the `stupac` names of the ClanListe tables. Change
    // both together: a mismatch raises no error and only gives empty texts.
    return net::rest::RedoviKaoJson(veza, sql);
}

void DodajKorisnike(ZahtjevKonobara& z, Json& odgovor) {
    // The answer is the count as a text, "0" when nobody active has the identifier. It does not
    // pass through the cache, so a change to the staff rows counts from the next request.
    odgovor["id"] = z.veza().ExecuteScalar(UpitBrojaDjelatnika(z.parametar("id"))).toString().toStdString();
}

void DodajGrupe(ZahtjevKonobara& z, Json& odgovor) {
    odgovor["grupets"] = lista(z.veza(), z, "Klasifikatori", kGrupe);
}

void DodajArtikleFull(ZahtjevKonobara& z, Json& odgovor) {
    // Starts from an array and not from lista(), so the answer is a list even when there are
    // neither goods nor messages; the fixed entry below is then its only member.
    Json l = Json::array();
    dodajRedove(sifarnik(z.veza(), QStringLiteral("Artikli"), z.blagajna.PoslovnaJedinicaID), kArtikliFull,
                l);
    dodajRedove(sifarnik(z.veza(), QStringLiteral("Poruke"), z.blagajna.PoslovnaJedinicaID),
                kPorukeUArtiklima, l);
    // The entry for a free text. Its code begins with "900", so a plain order treats it as a
    // message and adds the line's Naziv to the note of a goods line.
    l.push_back(Json{{"grupa", "90"},
                     {"ArtSifra", "9000"},
                     {"buton", "TEKST"},
                     {"color", ""},
                     {"prvi", "TEKST"},
                     {"drugi", ""},
                     {"treci", ""},
                     {"naziv", "TEKST"},
                     {"cijena", "0"}});
    odgovor["artikli"] = std::move(l);
}

void DodajArtikle(ZahtjevKonobara& z, Json& odgovor) {
    // Unlike the full list, this is null when there are no goods, and it adds the kitchen flag and
    // the printer.
    odgovor["artikli"] = lista(z.veza(), z, "Artikli", kArtikli);
}

void DodajAtribute(ZahtjevKonobara& z, Json& odgovor) {
    odgovor["atributi"] = lista(z.veza(), z, "Poruke", kPoruke);
}

void DodajInitAll(ZahtjevKonobara& z, Json& odgovor) {
    ado::TADOConnection& v = z.veza();
    odgovor["grupets"] = lista(v, z, "Klasifikatori", kGrupe);
    odgovor["artikli"] = lista(v, z, "Artikli", kArtikli);
    odgovor["atributi"] = lista(v, z, "Poruke", kPoruke);
    // The last argument strips the braces from the ids of the unit and the printers; the lists
    // without it keep their values as read.
    odgovor["poslovnajedinica"] = lista(v, z, "PoslJed", kPoslovnaJedinica, true);
    odgovor["printeri"] = lista(v, z, "Printeri", kPrinteri, true);
    odgovor["identifikator"] = lista(v, z, "Identifikatori", kIdentifikatori);
    odgovor["kartice"] = lista(v, z, "Kartice", kKartice);
    // A list with a single object that holds the number as a text. MAX over an empty table is
    // null, which ISNULL turns into "0".
    odgovor["sequence_number"] = Json::array(
        {Json{{"max_sequence_number",
               v.ExecuteScalar("SELECT ISNULL(MAX(BrojRacuna7Pay), 0) FROM POSBlagajnaZaglavljaPaymentPOS")
                   .toString()
                   .toStdString()}}});
    // Read from the database on each call, not from the cache, so a receipt issued a moment ago is
    // included.
    odgovor["racuni"] = DohvatiRacune(v, QStringLiteral("init"), z.blagajna);
}

} // namespace pos::konobari
