/*
 * Builds the HTML text of a till receipt, in one or more copies, either for a narrow receipt
 * printer or for an A4 page. The header row, the item rows and the settings are read from the
 * database once; each copy then recomputes its amounts and appends its fragments to one shared
 * list, which is joined at the end. Loading has to succeed before a copy is written. The parts of
 * a copy depend on their order: some set flags and texts that later ones read, and some open an
 * element that a later one closes.
 */
#include "pos/ispis/HtmlPOSRacuna.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Cijene.h"
#include "funkcije/KodoviSlike.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QFileInfo>
#include <QLocale>
#include <map>
#include <stdexcept>
#include <vector>

namespace pos::ispis {
namespace {

using Broj = long double;

// An empty id becomes a NULL parameter rather than an empty string. In SQL a comparison with NULL
// matches no row, so an empty receipt id ends as "receipt not found" and not as a GUID conversion
// error.
QVariant kljucIspisa(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// One row of a query, names in lower case; money as a plain number.
struct Redak {
    // Keys are stored in lower case and the getters lower the requested name too, so the SQL and
    // the callers may spell a column with different capitals. A column that is not in the map
    // reads like a NULL one, without an error, so a renamed alias has to be changed in both
    // places.
    std::map<QString, QVariant> v;
    // NULL and a missing column both give an empty string; the callers use isEmpty() as their test
    // for "no value".
    QString s(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() || it->second.isNull() ? QString() : it->second.toString();
    }
    // NULL, a missing column and text that is not a number give 0. The value passes through a
    // double before it is widened to Broj.
    Broj n(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() || it->second.isNull() ? 0 : static_cast<Broj>(it->second.toDouble());
    }
    // Accepts a nonzero number as well as the text "true" in any capitals, because a flag may
    // arrive as a number, a boolean or a string.
    bool b(const char* ime) const {
        return n(ime) != 0 || s(ime).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
    }
    // Gives an invalid date for NULL or a missing column. Formatting an invalid QDateTime yields
    // an empty string, so such a date prints as nothing.
    QDateTime d(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() ? QDateTime() : it->second.toDateTime();
    }
};

// Copies the row the query stands on, so the query must be open and on a record. If two columns
// had the same name, the later one would overwrite the earlier; the aliases within a query
// therefore have to differ.
Redak procitaj(ado::TADOQuery& q) {
    Redak r;
    for (int i = 0; i < q.FieldCount(); ++i) {
        QVariant v = q.Fields(i).Value();
        // Values of types that are not built into Qt are taken as a float, so that the getters can
        // turn them into a number or a text through the ordinary QVariant conversions.
        if (!v.isNull() && v.metaType().id() >= QMetaType::User)
            v = q.Fields(i).AsFloat();
        r.v[q.Fields(i).FieldName().toLower()] = v;
    }
    return r;
}

// Runs a query whose one parameter is named id and copies the whole result into memory, so the
// rows outlive the query object. Errors are not caught here: ucitaj decides for each query whether
// a failure is fatal.
std::vector<Redak> redovi(ado::TADOConnection& conn, const QString& sql, const QString& id) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("id").SetValue(kljucIspisa(id), ado::ftGuid);
    q.Open();
    std::vector<Redak> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back(procitaj(q));
    return r;
}

// Texts from the database pass through here before they are joined to markup. Strings that already
// hold HTML must not, or their tags would show up as text.
QString h(const QString& s) {
    return framework::izvjestaj::HtmlTekst(s);
}
// Free texts: escaped, their line breaks as "<br>".
QString hbr(const QString& s) {
    // Escaping comes first. In the reverse order the inserted break tags would be escaped as well
    // and be printed as text.
    QString t = h(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    return t;
}
// Two decimals unless the caller asks for more: A4 unit prices use 4, the exchange rates 5 or 6.
QString iznos(Broj x, int n = 2) {
    return shell::FormatirajIznos(x, n);
}
// Whole percentages are written without decimals, others with two: 25 equals its own rounding and
// takes 0 decimals, while 12.5 does not and takes 2.
QString posto(Broj p) {
    return iznos(p, shell::ZaokruziNa(0, p) == p ? 0 : 2);
}
// Rounding to cents. It is used where a sum has to agree with printed figures, which are rounded
// themselves.
Broj z2(Broj x) {
    return shell::ZaokruziNa(2, x);
}

// The non-breaking space gives the row its height; an empty div would collapse to nothing.
const QString kPrazanRedak = QStringLiteral("<div>&nbsp;</div>");

// Totals of one VAT rate: the base and the tax as unrounded sums over the lines, and the base
// rounded to cents. The rounded base is set after the last line has been added and stays 0 until
// then.
struct StopaPDV {
    Broj Stopa = 0, sumPDV_Osnovica = 0, sumPDV_Iznos = 0, totPDV_Osnovica = 0;
};

// The entry of the rate, inserted in ascending order when there is none.
std::size_t PronadjiIliDodajStopu(std::vector<StopaPDV>& a, Broj stopa) {
    // Keeps the list ascending by rate, which is also the order of the printed rows. With 5 and 25
    // present, looking for 13 stops at index 1 and inserts there, giving 5, 13, 25. An index is
    // returned because an insertion may move the elements in memory.
    std::size_t i = 0;
    for (; i < a.size(); ++i) {
        // The comparison is exact, so two lines share an entry when their percentages are the same
        // number, not merely close.
        if (a[i].Stopa == stopa)
            return i;
        if (a[i].Stopa > stopa)
            break;
    }
    a.insert(a.begin() + static_cast<std::ptrdiff_t>(i), StopaPDV{stopa, 0, 0, 0});
    return i;
}

// Reads the header with the data of the till, entity, buyer, unit and card. The till is an inner
// join, so a receipt without one yields no row; the left joins let the rest be missing. The two
// LIMIT 1 subqueries stop further accounts or sales conditions from multiplying the row.
// Conditions are the latest that started by the receipt date and have not ended before it. The due
// date adds 15 days when the entity sets none: 10 March gives 25 March. A missing JIR is replaced
// by a sentence, so that column cannot tell whether a receipt was fiscalised.
const char* const kZaglavljeSql =
    "SELECT z.Datum, z.Broj, EXTRACT(YEAR FROM z.Datum)::int AS Godina, z.BrojPratecegDokumenta, "
    "z.PoslovniPartnerID, z.FisDatumVrijemeIzdavanja, RTRIM(z.FisZastitniKodIzdavatelja) AS FisZKI, "
    "ISNULL(RTRIM(z.FisJIR), 'Račun nije fiskaliziran.') AS FisJIR, pj.FiskalnaOznakaPJ AS "
    "FisOznakaProstora, "
    "b.FiskalnaOznakaBlagajne AS FisOznakaBlagajne, z.FisNagradaDatumVrijemeIzdavanja, z.NagradaGotovina, "
    "z.NagradaKartice, z.NagradaOstalo, z.Gotovina, z.Cekovi, z.Kartice, z.Kredit, z.Odgoda, z.Ostalo, "
    "z.IznosNaDokument, z.Opis AS ZOpis, z.Napomena AS ZNapomena, z.Popust1, z.Popust2, z.Opis1, z.Opis2, "
    "z.Opis3, z.Opis4, z.Opis5, z.Opis6, z.RadnaOrganizacijaID, "
    "ISNULL(b.POSRacunIspisiKaoHTML, 0) AS POSRacunIspisiKaoHTML, ISNULL(b.IspisNapomeneNaRacun, 0) AS "
    "IspisNapomeneNaRacun, b.TekstNaRacunu AS BLTekstNaRacunu, ro.Naziv AS RONaziv, ro.Naziv1 AS RONaziv1, "
    "ro.Naziv2 AS RONaziv2, ro.Adresa, ro.Adresa_KucniBroj, ro.Adresa_DodatakKucnomBroju, ro.Mjesto AS "
    "ROPosta, ro.Telefon AS ROTelefon, ro.Telefax AS ROTelefax, ro.EMail AS ROEMail, ro.PorezniBroj AS "
    "ROOIB, "
    "ro.Logo AS ROLogo, pp.Naziv1 AS PP1, pp.Naziv2 AS PP2, pp.Adresa AS PPAdresa, pp.PorezniBroj AS PPOIB, "
    "pp.EMail AS PPEmail, pp.PoslovniPartnerOznakaDokumenta AS ppOznakaDokumenta, "
    "pp.PoslovniPartnerNazivDokumenta AS ppNazivDokumenta, pj.Oznaka AS PoslovnaJedinicaOznaka, "
    "pj.Naziv AS PoslovnaJedinicaNaziv, pj.Mjesto AS PoslovnaJedinicaMjesto, pj.UlicaIBroj AS "
    "PoslovnaJedinicaUlicaIBroj, pj.Telefon AS PoslovnaJedinicaTelefon, z.PoslovnaJedinicaID, "
    "dj.Oznaka AS Fakturirao, b.ID AS BlagajnaID, b.QrCodePodnozjePosRnData, b.QrCodePodnozjePosRnTekst, "
    "b.QrCodePodnozjePosKalkulatorRnData, b.QrCodePodnozjePosKalkulatorRnTekst, "
    "ISNULL(b.IspisQrCodeKalkulatorPovrataNovca, 0) AS IspisQrCodeKalkulatorPovrataNovca, z.KarticaID, "
    "ISNULL(ka.IspisiKeksPayQRCode, 0) AS IspisiKeksPayQRCode, ka.KeksPayTekst, "
    "ISNULL(ka.KeksPaySlika, '') AS KeksPaySlika, ro.LogoDnoPOS AS ROLogoDnoPOS, "
    "z.Datum + make_interval(days => ISNULL(ro.ProdajaRokPlacanjaDana, 15)::int) AS RokPlacanjaDatum, "
    "np.Naziv AS NacinPlacanjaNaDokument, ro.ZiroRacun, ro.ImeOdgovorneOsobe, ro.DatumOsnutka AS "
    "RODatumOsnutka, ro.TemeljniKapital AS ROTemeljniKapital, ro.TemeljniKapitalEUR AS ROTemeljniKapitalEUR, "
    "ro.TemeljniKapitalNacinUplate AS RONacinUplateTemeljnogKapitala, rn.Broj AS RORacun, rn.Swift AS "
    "RORacunSwift, rp.Broj AS ROPostaBroj, pj.KontaktOsoba AS PoslovnaJedinicaKontaktOsoba, "
    "ISNULL(b.VarijantaHtmlRacuna, 0) AS VarijantaHtmlRacuna, uv.TekstNaRacunu AS PPTekstNaRacunu "
    "FROM POSBlagajnaZaglavlja z "
    "INNER JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID "
    "LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID "
    "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
    "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
    "LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
    "LEFT JOIN FakturiranjeKartice ka ON ka.ID = z.KarticaID "
    "LEFT JOIN FakturiranjeNaciniPlacanja np ON np.ID = b.DefNaDokumentNacinPlacanjaID "
    "LEFT JOIN Poste rp ON rp.ID = ro.PostaID "
    "LEFT JOIN Racuni rn ON rn.ID = (SELECT r.ID FROM Racuni r WHERE r.RadnaOrganizacijaID = "
    "z.RadnaOrganizacijaID "
    "AND r.Glavni = 1 AND r.PoslovniPartnerID IS NULL ORDER BY r.Broj LIMIT 1) "
    "LEFT JOIN LATERAL (SELECT u.TekstNaRacunu FROM PoslovniPartneriUvjetiProdaje u WHERE "
    "u.PoslovniPartnerID = "
    "z.PoslovniPartnerID AND u.OdDatuma <= z.Datum AND (u.DoDatuma >= z.Datum OR u.DoDatuma IS NULL) ORDER "
    "BY "
    "u.OdDatuma DESC LIMIT 1) uv ON true WHERE z.ID = :id";

// Translates the order setting into the text after ORDER BY. The setting itself never enters the
// SQL; an empty or unknown one falls back to the line number. The expressions are wrapped in MAX
// because the query is grouped, and the line number comes last to settle ties.
QString redoslijed(const QString& poredak) {
    if (poredak == QStringLiteral("Oznaka klasifikatora, naziv robe, redni broj"))
        return QStringLiteral("MAX(kl.Oznaka), MAX(s.RobaNaziv), MAX(s.RedniBroj)");
    if (poredak == QStringLiteral("Naziv robe, redni broj"))
        return QStringLiteral("MAX(s.RobaNaziv), MAX(s.RedniBroj)");
    if (poredak == QStringLiteral("Oznaka robe, redni broj"))
        return QStringLiteral("MAX(r.Oznaka), MAX(s.RedniBroj)");
    if (poredak == QStringLiteral("Kataloška oznaka robe, redni broj"))
        return QStringLiteral("MAX(r.KataloskaOznaka), MAX(s.RedniBroj)");
    return QStringLiteral("MAX(s.RedniBroj)");
}

// With grupiraj equal to 1, lines of the same article, price and tax merge: quantities 1 and 2 at
// one price become a single row with quantity 3 and the summed amount. Otherwise each line keeps
// its own row. The joins start from the header, so a receipt without items still gives one row,
// filled with NULLs; the amounts must therefore cope with a quantity of zero.
QString stavkeSql(int grupiraj, const QString& poredak) {
    QString sql = QStringLiteral(
        "SELECT AVG(ISNULL(s.PorezNaDodanuVrijednostPosto, 0)) AS PDVPosto, "
        "AVG(ISNULL(s.PorezNaPotrosnjuPosto, 0)) AS PorezNaPotrosnjuPosto, SUM(s.IzlaznaKolicina) AS "
        "IzlaznaKolicina, AVG(s.IzlaznaCijena) AS IzlaznaCijena, SUM(s.IzlazniIznos) AS IzlazniIznos, "
        "ROUND(AVG(s.IzlazniRabatPosto)::numeric, 2) AS IzlazniRabatPosto, SUM(s.IzlazniRabatIznos) AS "
        "IzlazniRabatIznos, SUM(s.PovratnaNaknadaCijena) AS PovratnaNaknadaCijena, "
        "SUM(s.PovratnaNaknadaIznos) "
        "AS PovratnaNaknadaIznos, ISNULL(MAX(s.RedniBroj), 0)::int AS RedniBroj, "
        "CASE WHEN ISNULL(n.Oporezivo, 0) = 1 THEN '1' ELSE '0' END AS Oporezivo, "
        "CASE WHEN ISNULL(n.PorezUCijeni, 0) = 1 THEN '1' ELSE '0' END AS PorezUCijeni, s.RobaNaziv, "
        "r.Naziv2 AS RobaNaziv2, "
        "r.Naziv3 AS RobaNaziv3, jm.Oznaka AS JedinicaMjere, ");
    // Merged lines have no single description, so an empty one is selected. The column keeps its
    // name in both cases, and the code that reads it need not know about the grouping.
    sql += grupiraj == 1 ? QStringLiteral("'' AS SOpis ") : QStringLiteral("MAX(s.Opis) AS SOpis ");
    sql += QStringLiteral(
        "FROM POSBlagajnaZaglavlja z LEFT JOIN POSBlagajnaStavke s ON s.ZaglavljeID = z.ID "
        "LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID LEFT JOIN FakturiranjeRoba r ON r.ID = "
        "s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID WHERE z.ID = :id "
        "GROUP BY s.RobaNaziv, s.RobaID, r.Naziv, r.Naziv2, r.Naziv3, r.Oznaka, r.BarCode, "
        "r.KataloskaOznaka, "
        "s.PorezNaDodanuVrijednostPosto, n.Oporezivo, n.PorezUCijeni, s.IzlaznaCijena, jm.Oznaka, kl.Oznaka");
    // The line's own ID in the grouping makes every group exactly one line, so the sums and
    // averages return that line's values.
    if (grupiraj != 1)
        sql += QStringLiteral(", s.ID, s.RedniBroj, s.Opis");
    return sql + QStringLiteral(" ORDER BY ") + redoslijed(poredak);
}

// Settings of the document kind. The defaults apply when the kind is not found or cannot be read:
// items by line number, no header or footer text, no switch to prices without VAT and no second
// currency line. The fields are filled by position, so their order here must match the list in
// citajPostavke.
struct Postavke {
    QString poredak, tekstZaglavlja, tekstPodnozja, oznaka, klasa;
    bool cijeneBezPDVa = false;
    bool valutaKonverzija = false; // a second line per item in the display currency
};

// A failed read is reported and the receipt goes on with the defaults, unlike a failed header
// read, which stops it. The result is assigned in one step at the end, so an error before that
// leaves no half-filled settings.
Postavke citajPostavke(ado::TADOConnection& conn, const QString& naziv) {
    Postavke p;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral(
            "SELECT d.IspisPoredakStavaka, d.TekstZaglavlja, d.TekstPodnozja, d.Oznaka, "
            "ISNULL(d.IspisCijeneBezPDVa, 0) AS IspisCijeneBezPDVa, ISNULL(d.IspisStavkeValutaKonverzija, 0) "
            "AS "
            "Konverzija, k.Naziv AS Klasa FROM "
            "FakturiranjeDokumenti d "
            "INNER JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE d.Naziv = :naziv"));
        q.Parameters.ParamByName("naziv").SetValue(naziv);
        q.Open();
        // An unknown document name is not an error; the defaults are returned without a message.
        if (q.IsEmpty())
            return p;
        const Redak r = procitaj(q);
        p = {r.s("IspisPoredakStavaka"),
             r.s("TekstZaglavlja"),
             r.s("TekstPodnozja"),
             r.s("Oznaka"),
             r.s("Klasa"),
             r.b("IspisCijeneBezPDVa"),
             r.b("Konverzija")};
    } catch (const std::exception& e) {
        funkcije::PorukaGreske(QStringLiteral("Neuspio dohvat dokumenata u POSIspisKnjizenje.\r\n\r\n") +
                               funkcije::TekstGreske(e));
    }
    return p;
}

// The title text and whether it is written in the smaller size.
std::pair<QString, bool> naslov(const Redak& z, const Postavke& s, const QString& K) {
    // The cases are tried from special to general and the first match wins. Some compare the class
    // of the document kind, others its name K, and the two can hold the same words, so changing
    // the order changes titles.
    const QString broj = z.s("Broj");
    // The fiscal form of the number: receipt 15 of premises 1 and till 2 gives 15-1-2.
    const QString fis = broj + "-" + z.s("FisOznakaProstora") + "-" + z.s("FisOznakaBlagajne");
    // Cash receipts carry no year, so the example above is titled "RN br.: 15-1-2"; the next case
    // adds the year, as in "RN br.: 15-1-2/2024".
    if (s.klasa == QStringLiteral("Gotovinski računi"))
        return {"RN br.: " + fis, false};
    if (K == QStringLiteral("Računi"))
        return {"RN br.: " + fis + "/" + z.s("Godina"), false};
    // Numbering by business unit, with the kind's own label: label OT, unit P1, number 15 and year
    // 2024 give "OT: P1-15/2024".
    const QString poJedinici =
        s.oznaka + ": " + z.s("PoslovnaJedinicaOznaka") + "-" + broj + "/" + z.s("Godina");
    // Must stand before the general test for the same class below, which would otherwise give
    // these documents the fiscal number and the smaller size.
    if (s.klasa == QStringLiteral("Računi") && K == QStringLiteral("Računi-otpremnice"))
        return {poJedinici, false};
    if (s.klasa == QStringLiteral("Računi"))
        return {s.oznaka + ": " + fis + "/" + z.s("Godina"), true};
    // The kinds that reach this point share the unit numbering; the list decides the size. A kind
    // that is not in it gets the smaller title.
    static const QStringList veliki{"Predračuni",        "Ponude",     "Nalozi za fakturiranje",
                                    "Radni nalozi",      "Otpremnice", "Narudžbenica proizvodnji",
                                    "Narudžbenica kupca"};
    return {poJedinici, !veliki.contains(K)};
}

struct Stavka {
    // The row as read from the database, in the stored currency. It is not modified, so the
    // amounts can be computed from it again for the next copy.
    Redak r;
    // P is the unit price before discount, G quantity times P, D the discount amount, T the line
    // total after discount, U the unit price after discount and R the discount percentage. Apart
    // from R they end up in the currency of the printout.
    Broj P = 0, G = 0, D = 0, T = 0, U = 0, R = 0;
};

// The payments in the order the receipt lists them, with their header columns.
struct Placanje {
    // The label is UTF-8 text for the reader. The column name is looked up in the header row, so
    // it must be one that the header query selects; otherwise the payment reads as 0 and is left
    // out.
    const char* oznaka;
    const char* stupac;
};
const Placanje placanja[] = {{"Gotovina:", "Gotovina"},   {"Dokument:", "IznosNaDokument"},
                             {"Kartice:", "Kartice"},     {"Kredit:", "Kredit"},
                             {"Odgoda:", "Odgoda"},       {"Ostalo:", "Ostalo"},
                             {"Transakcijski:", "Cekovi"}};

// A receipt's HTML, written part by part into `o`: the header row, the items and the settings
// read once, then each copy from its amounts to its footer.
class SastavRacuna {
public:
    // Keeps references to the connection and the parameters, not copies. Both must live as long as
    // this object.
    SastavRacuna(ado::TADOConnection& conn, const ParametriHtmlPOSRacuna& p) : conn(conn), p(p) {}

    // The receipt's rows and settings; false when there is nothing to write (`rez` says whether
    // the receipt exists).
    bool ucitaj(HtmlPOSRacuna& rez);
    // The copy `k` (from 1), a page break after it unless it is the last.
    void primjerak(int k);
    // Joins what has been written so far; before the first copy that is an empty string.
    QString html() const { return o.join(QStringLiteral("\r\n")); }

private:
    // A fragment need not be a complete element. Many open a table or div that a later fragment
    // closes, so moving or skipping one can break the nesting of what follows.
    void w(const QString& t) { o << t; }
    void obracunajIznose();
    void okvirILogo();
    void tvrtka();
    void naslovIDatumi();
    void kupac();
    void slobodniTekstovi();
    void tablicaStavki();
    // The VAT rows: the rounding correction, the non-taxable amount, each rate (its label given).
    void redoviPDV(const QString& oznakaStope);
    // The amount must already be in the currency of the printout; nothing is converted here.
    void ukupnoTablica(const QString& oznaka, Broj x);
    void ukupniIznosi();
    void izjaveINapomene();
    void datumiIFiskalniKodovi();
    void placanjaIPotpisi();
    void kompaktnoZatvaranje();
    void kodoviIPodnozje();

    ado::TADOConnection& conn;
    const ParametriHtmlPOSRacuna& p;
    // Shared by the copies and not cleared between them; each copy adds its fragments after those
    // of the previous one.
    QStringList o;

    // The receipt.
    Postavke s;
    // The header row, read by column name throughout the parts. It is loaded once and not changed.
    Redak z;
    std::vector<Stavka> stavke;
    // The receipt's own date. Currency, VAT status, QR code and statement are chosen by it and not
    // by today's date, so a reprint follows the rules of that day.
    QDateTime datum;
    // K is the name of the document kind. S1 to S3 are style fragments ending in a semicolon, to
    // be put in front of further styles. The currency mark valuta is stored already escaped, and
    // escaping it again where it is printed would be wrong.
    QString roID, domaca, kratica, K, roNaziv, roNaziv2, roAdresa, S1, S2, S3, valuta, potpisLijevo,
        potpisDesno, oznakaDV;
    // Facts settled once in ucitaj and equal for all copies. naPos chooses between the receipt
    // layout and the A4 layout; most parts have a branch for each.
    bool uPDV = false, cijeneSPDVom = false, cijeneSaPDVomUJedinici = false, naPos = false,
         fiskaliziran = false, qrDozvoljen = false, drugaValuta = false, imaPlacanja = false;
    // Stored amounts are divided by it to reach the currency of the printout. It is not 0 after
    // loading, because a rate of 0 is replaced by 1.
    Broj tecaj = 1;
    funkcije::PostavkeKodova kodovi;
    // The item table without amounts; the style of a number cell and of a bold one.
    bool bez = false;
    // Must be declared before bnum, whose initialiser uses it: members are initialised in the
    // order of their declaration.
    const QString num = "style=\"text-align: right; vertical-align: top; white-space: nowrap;\"";
    // A whole table cell with the placeholder %1, to be filled with arg(). The text put in is not
    // escaped here, so the caller has to escape what comes from data.
    const QString bnum = "<td " + num + "><b>%1</b></td>";

    // The copy: its image numbers, the item table's column count, the sums of its lines.
    int n = 0, N = 0;
    // sumGz and sumTz add line amounts already rounded to cents, while the other sums keep full
    // precision. obracunajIznose resets these for each copy.
    Broj sumGz = 0, sumTz = 0, sumD = 0, neoporezivo = 0, pnp = 0, pnpMax = 0, naknada = 0, ukupno = 0;
    // One entry per VAT rate found among the taxable lines, in ascending order.
    std::vector<StopaPDV> pdv;
    // Set by naslovIDatumi and read by the parts after it, which is one reason why that part
    // cannot move further down.
    bool naDokument = false, kompakt = false;
    // Dates already formatted for print, also set by naslovIDatumi. A NULL date leaves the text
    // empty.
    QString rokPlacanja, izdano, vrijeme;
};

// Does the reading that the copies share and has to return true before primjerak is called. The
// three main reads fail differently: settings fall back to defaults, items to an empty list, and a
// header error is thrown on to the caller.
bool SastavRacuna::ucitaj(HtmlPOSRacuna& rez) {
    s = citajPostavke(conn, p.NazivDokumenta);
    std::vector<Redak> zr;
    try {
        zr = redovi(conn, QString::fromUtf8(kZaglavljeSql), p.posZaglavljeID);
    } catch (const std::exception& e) {
        const QString poruka = QStringLiteral("Neuspio dohvat zaglavlja u POSIspisKnjizenje.\r\n\r\n") +
                               funkcije::TekstGreske(e);
        funkcije::PorukaGreske(poruka);
        // Nothing can be composed without the header, so after the message the error goes on as an
        // exception instead of looking like a missing receipt.
        throw std::runtime_error(poruka.toStdString());
    }
    if (zr.empty())
        return false;
    // The existence flag and the buyer's e-mail are set before the number of copies is checked. A
    // caller that asks for 0 copies thus learns both and gets no HTML.
    rez.postoji = true;
    z = zr.front();
    rez.emailKupca = z.s("PPEmail");
    if (p.BrojPrimjeraka < 1)
        return false;

    datum = z.d("Datum");
    roID = z.s("RadnaOrganizacijaID");
    // The functions that take roID are given the GUID in braces; text that already begins with a
    // brace is left alone, so braces are not doubled.
    if (!roID.startsWith(QLatin1Char('{')))
        roID = "{" + roID + "}";
    uPDV = funkcije::USustavuPDVaNaDan(conn, roID, datum);
    domaca = funkcije::OznakaDomaceValute(conn, datum);
    kratica = funkcije::KraticaDomaceValute(conn, datum);
    K = p.NazivDokumenta;
    roNaziv = z.s("RONaziv1").isEmpty() ? z.s("RONaziv") : z.s("RONaziv1");
    // A second name equal to the first is dropped, so the company is not printed twice.
    roNaziv2 = z.s("RONaziv2") == roNaziv ? QString() : z.s("RONaziv2");
    roAdresa = z.s("Adresa");
    if (!z.s("Adresa_KucniBroj").isEmpty())
        roAdresa += " " + z.s("Adresa_KucniBroj");
    // The suffix is joined without a space, unlike the house number: street "Ilica", number "10"
    // and suffix "a" give "Ilica 10a".
    roAdresa += z.s("Adresa_DodatakKucnomBroju");
    // The caller's wish for prices with VAT is overridden when two things hold together: part of
    // the receipt is paid on a document and the kind is set to print without VAT. With an
    // on-document amount of 0 the caller's choice stands.
    cijeneSPDVom = p.CijeneSPDVom && !(z.n("IznosNaDokument") != 0 && s.cijeneBezPDVa);
    cijeneSaPDVomUJedinici = funkcije::DajPoCijeniSaPDVom(conn, z.s("PoslovnaJedinicaID"));

    try {
        for (Redak& r : redovi(conn, stavkeSql(p.GrupirajStavke, s.poredak), p.posZaglavljeID))
            stavke.push_back({std::move(r)});
    } catch (const std::exception& e) {
        funkcije::PorukaGreske(QStringLiteral("Neuspio dohvat stavki u POSIspisKnjizenje.\r\n\r\n") +
                               funkcije::TekstGreske(e));
        // After an error the list is emptied, so the receipt shows no items rather than some of
        // them.
        stavke.clear();
    }
    // A rate of 0 means that no conversion is wanted. Taken literally, it would make every later
    // division by the rate fail.
    tecaj = p.Tecaj == 0 ? 1 : static_cast<Broj>(p.Tecaj);
    // Both the caller and the till's setting have to ask for the receipt layout; if either does
    // not, the A4 layout is used.
    naPos = p.IspisNaPos && z.b("POSRacunIspisiKaoHTML");
    // On a receipt the sizes are relative to the surrounding text and scale with it; on A4 they
    // are fixed in millimetres.
    S1 = naPos ? "font-size: 170%; " : "font-size: 3.3mm; ";
    S2 = naPos ? "font-size: 140%; " : "font-size: 3.3mm; ";
    S3 = naPos ? "font-size: 130%; " : "font-size: 3.3mm; ";
    valuta = h(p.Valuta);
    // The ZKI decides, not the JIR, because the header query fills a missing JIR with a sentence
    // and that column is not empty even then.
    fiskaliziran = !z.s("FisZKI").isEmpty();
    kodovi = funkcije::UcitajPostavkeKodova(conn, p.PutanjaPrograma);
    // The receipt-check code needs a fiscalised receipt without an accompanying document, and a
    // start date in the general settings on or before the receipt date. With a start of 1 January,
    // a receipt of that day gets the code and one of 31 December does not. The flag stays false
    // when the settings row or its date is missing; the NULL test stands before the date is read.
    if (fiskaliziran && z.s("BrojPratecegDokumenta").isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            QStringLiteral("SELECT DatumPocetkaIspisaFiskalnogQrKoda AS D FROM PostavkeOpce LIMIT 1"));
        q.Open();
        qrDozvoljen = !q.IsEmpty() && !q.FieldByName("D").IsNull() &&
                      q.FieldByName("D").AsDateTime().date() <= datum.date();
    }

    // The signature captions of the entity's A4 pages.
    if (!p.IspisNaPos || !z.b("POSRacunIspisiKaoHTML")) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            QStringLiteral("SELECT FakturiranjePotpisLijevo, FakturiranjePotpisDesno FROM RadneOrganizacije "
                           "WHERE ID = :ro"));
        q.Parameters.ParamByName("ro").SetValue(z.s("RadnaOrganizacijaID"), ado::ftGuid);
        q.Open();
        // Without a row the captions stay empty, and the A4 page then shows the signature lines
        // without text above them.
        if (!q.IsEmpty()) {
            potpisLijevo = q.FieldByName("FakturiranjePotpisLijevo").AsString();
            potpisDesno = q.FieldByName("FakturiranjePotpisDesno").AsString();
        }
    }

    // Amounts also in the display currency while it is shown beside the home currency (its span,
    // not its period: the kuna went on as the euro's display currency after 2023).
    drugaValuta = funkcije::IskazUDrugojValuti(conn, false, datum);
    oznakaDV = drugaValuta ? funkcije::OznakaValuteIskaza(conn, false, datum) : QString();
    bez = p.BezIznosa;
    // Decides whether a payment table is written at all. A single nonzero column is enough; NULL
    // counts as 0.
    for (const char* c : {"Gotovina", "Cekovi", "Kartice", "Kredit", "Odgoda", "IznosNaDokument"})
        imaPlacanja = imaPlacanja || z.n(c) != 0;
    return true;
}

// The parts run in a fixed order. Amounts come first because the tables print them, and the frame,
// body and item table are each opened in one part and closed in a later one. The header data is
// reused, while the sums and the per-copy flags are set anew.
void SastavRacuna::primjerak(int k) {
    // Added to the ids of the images so that they differ between copies: with an offset of 10 the
    // second copy gets 12 and its logo the id "logo12". Receipts joined into one page need offsets
    // that do not overlap.
    n = p.PomakOznakeSlike + k;
    // Columns of the A4 item table with amounts: number, name, unit, quantity, price, amount,
    // discount percentage, discount and total make 9, and VAT % is the tenth. The colspans of the
    // wide cells are derived from it.
    N = uPDV ? 10 : 9;
    obracunajIznose();
    okvirILogo();
    tvrtka();
    naslovIDatumi();
    kupac();
    slobodniTekstovi();
    tablicaStavki();
    ukupniIznosi();
    izjaveINapomene();
    datumiIFiskalniKodovi();
    placanjaIPotpisi();
    kompaktnoZatvaranje();
    kodoviIPodnozje();
    // The break stands between copies and not after the last one, which would add an empty page.
    if (k < p.BrojPrimjeraka)
        w("<p style=\"page-break-after: always\">&nbsp;</p>");
}

void SastavRacuna::obracunajIznose() {
    // Amounts of the lines and their sums.
    sumGz = sumTz = sumD = neoporezivo = pnp = pnpMax = naknada = 0;
    // Runs once per copy, so the rates of the previous copy have to go; otherwise the second copy
    // would show doubled bases and taxes.
    pdv.clear();
    for (Stavka& st : stavke) {
        const Redak& r = st.r;
        const Broj q = r.n("IzlaznaKolicina"), C = r.n("IzlaznaCijena"), I = r.n("IzlazniIznos"),
                   RI = r.n("IzlazniRabatIznos"), DC = r.n("PovratnaNaknadaCijena"),
                   DI = r.n("PovratnaNaknadaIznos"), pdvPosto = r.n("PDVPosto"),
                   pnpPosto = r.n("PorezNaPotrosnjuPosto");
        // The factor from an amount without tax to one with it. VAT of 25 % and consumption tax of
        // 3 % give 1.28; both are taken on the same base, not one on top of the other.
        const Broj F = 1 + pdvPosto / 100 + pnpPosto / 100;
        st.R = r.n("IzlazniRabatPosto");
        // In this branch the stored unit price has no tax in it, so the price with tax has to be
        // built first.
        if (r.s("PorezUCijeni") != QStringLiteral("1")) {
            Broj sPDV = q != 0 ? C * F : 0;
            // For units that sell at prices with VAT, the price with tax is rounded to cents
            // before anything is derived from it: 7.99 at 25 % is 9.9875 and counts as 9.99.
            if (cijeneSaPDVomUJedinici)
                sPDV = z2(sPDV);
            if (cijeneSPDVom) {
                st.P = sPDV;
                // The stored total already includes tax and is what the customer paid, so it is
                // taken over rather than computed again from the unit price.
                st.T = I;
            } else {
                st.P = q != 0 ? sPDV / F + DC : 0;
                // The fee is taken out before the tax is removed and added back afterwards. A
                // total of 12.80 with a fee of 0.30 at 25 % gives 0.30 + 12.50 / 1.25 = 10.30.
                st.T = DI + (I - DI) / F;
            }
            st.G = q * st.P;
            // The discount is the difference between gross and total here, so the three printed
            // columns agree; the stored discount amount is not used in this branch.
            st.D = st.G - st.T;
            // When the gross amount is nothing but the fee, there is no goods value to which a
            // discount percentage could apply, so it is shown as 0.
            if (!cijeneSPDVom && st.G == DI)
                st.R = 0;
        } else if (cijeneSPDVom) {
            // The stored price and discount already include tax and so does the printout, so the
            // values are taken as they are.
            st.P = C;
            st.D = RI;
            st.T = I;
            st.G = q * st.P;
        } else {
            // Same handling of the fee as for the total: a price of 12.80 with a fee of 0.30 at 25
            // % becomes 10.30.
            st.P = DC + (C - DC) / F;
            // No fee is taken out of the discount, so a plain division is enough: 2.50 with 25 %
            // tax becomes 2.00.
            st.D = RI / F;
            st.T = DI + (I - DI) / F;
            st.G = q * st.P;
        }
        // The unit price actually paid, with tax, derived from the stored total: 9.99 for 3 pieces
        // gives 3.33. A zero quantity gives 0 instead of a division by zero.
        st.U = q != 0 ? z2(I / q) : 0;
        // Conversion comes after the formulas above, since these mix the amounts with stored
        // values that are still in the original currency.
        st.P /= tecaj;
        st.G /= tecaj;
        st.D /= tecaj;
        st.T /= tecaj;
        st.U /= tecaj;
        // The rounded values are summed so that the total row equals the sum of the printed
        // column: three lines of 0.336 print as 0.34 each and add up to 1.02, not 1.01.
        sumGz += z2(st.G);
        sumTz += z2(st.T);
        sumD += st.D;
        naknada += DI / tecaj;
        // The tax is printed in one row for the whole receipt, labelled with the highest
        // percentage found on its lines.
        pnpMax = std::max(pnpMax, pnpPosto);
        // The part of the line that counts for tax, with tax included and the fee left out, in the
        // currency of the printout.
        const Broj A = (I - DI) / tecaj;
        if (r.s("Oporezivo") == QStringLiteral("1")) {
            // Splitting 128 at 25 % VAT and 3 % consumption tax gives a base of 100, with 25 and 3
            // added to the two taxes.
            const Broj B = A / F;
            pnp += pnpPosto / 100 * B;
            // The reference is used up within this block. It must not be kept over the next call,
            // because an insertion may move the entries.
            StopaPDV& e = pdv[PronadjiIliDodajStopu(pdv, pdvPosto)];
            e.sumPDV_Osnovica += B;
            e.sumPDV_Iznos += pdvPosto / 100 * B;
        } else {
            // A non-taxable line is freed of the consumption tax alone; its VAT percentage is
            // ignored and it gets no rate entry. An amount of 103 at 3 % gives a base of 100.
            const Broj B = A / (1 + pnpPosto / 100);
            pnp += pnpPosto / 100 * B;
            neoporezivo += B;
        }
    }
    Broj S0 = neoporezivo, S1sum = 0;
    for (StopaPDV& e : pdv) {
        S0 += e.sumPDV_Osnovica;
        S1sum += e.sumPDV_Iznos;
        // Rounded once per rate after the last line, not line by line, so rounding differences do
        // not pile up within a rate.
        e.totPDV_Osnovica = z2(e.sumPDV_Osnovica);
    }
    // Base, taxes and fee put together again, unrounded. They add up to the stored line totals
    // divided by the rate, whether the copy prints its prices with or without VAT.
    ukupno = S0 + S1sum + pnp + naknada;
}

// Opens three nested blocks: the outer frame, the header block and the logo box. The logo box is
// closed here, the header block in kupac and the frame at the end of kodoviIPodnozje. Both layouts
// open the same number, so the closing code need not distinguish them.
void SastavRacuna::okvirILogo() {
    // Frame and logo.
    if (naPos) {
        w("<div>");
        w("<div>");
        w("<div>");
    } else {
        // The header's contents are positioned absolutely and do not stretch it, so its height is
        // given. The buyer box starts at 35 mm and takes 5 + 40 + 3 mm, ending at 83 mm, hence 85
        // mm when there is a buyer.
        const bool imaKupca = !z.s("PP1").isEmpty();
        w("<div style=\"position: relative\">");
        w(QStringLiteral("<div style=\"position: relative; height: %1mm\">").arg(imaKupca ? 85 : 75));
        w("<div style=\"font: 5mm Verdana; font-weight: bold; position: absolute; left: 0mm; top: 0mm; "
          "width: 85mm; height: 30mm; overflow: hidden; white-space: normal\">");
    }
    const QString logo = p.PutanjaPrograma + "Logo/" + z.s("ROLogo");
    // The name is tested besides the file because an empty name would leave the path of the
    // folder, which also exists. A missing file writes no image instead of a broken one.
    if (!z.s("ROLogo").trimmed().isEmpty() && QFileInfo::exists(logo))
        w(QStringLiteral("<img id=\"logo%1\" src=\"%2\" alt=\"\">").arg(n).arg(h(logo)));
    w("</div>");
}

// The receipt layout puts the business unit above the company in flowing text. The A4 layout
// places two boxes to the right of the logo, one for the company and one for its accounts and
// capital.
void SastavRacuna::tvrtka() {
    // Company.
    if (naPos) {
        if (!z.s("PoslovnaJedinicaNaziv").isEmpty())
            w("<div style=\"font: 4mm Arial; font-weight: bold;\">" + h(z.s("PoslovnaJedinicaNaziv")) +
              "</div>");
        if (!(z.s("PoslovnaJedinicaUlicaIBroj") + z.s("PoslovnaJedinicaMjesto")).trimmed().isEmpty())
            w("<div style=\"font: 3mm Arial; font-weight: bold; white-space: nowrap;\">" +
              h(z.s("PoslovnaJedinicaUlicaIBroj") + ", " + z.s("PoslovnaJedinicaMjesto")) + "</div>");
        if (!z.s("PoslovnaJedinicaTelefon").isEmpty())
            w("<div style=\"font: 3mm Arial; font-weight: bold; white-space: nowrap;\">Telefon: " +
              h(z.s("PoslovnaJedinicaTelefon")) + "</div>");
        w("<div style=\"font: 3.5mm Arial; font-weight: bold;\">" + h(roNaziv) + "</div>");
        if (!roNaziv2.isEmpty())
            w("<div style=\"font: 3mm Arial; font-weight: bold;\">" + h(roNaziv2) + "</div>");
        w("<div style=\"font: 3mm Arial; font-weight: bold; white-space: nowrap;\">" +
          h(roAdresa + ", " + z.s("ROPosta")) + "</div>");
        w("<div style=\"font: 3mm Arial; font-weight: bold; white-space: nowrap;\">OIB: " + h(z.s("ROOIB")) +
          "</div>");
        w(kPrazanRedak);
    } else {
        w("<div style=\"font: 3mm Arial; font-weight: bold; position: absolute; top: 0mm; left: 90mm; "
          "height: "
          "30mm; overflow: hidden\">");
        w("<div style=\"width: 55mm; overflow: hidden; font-size: 4mm;\">" + h(roNaziv) + "</div>");
        w("<div style=\"width: 55mm; overflow: hidden; font-size: 3mm;\">" + h(roNaziv2) + "</div>");
        w("<div style=\"width: 55mm; overflow: hidden; white-space: nowrap;\">" + h(roAdresa) + "</div>");
        // The post code and its space are written together or not at all, so a missing code leaves
        // no leading space.
        w("<div style=\"width: 55mm; overflow: hidden; white-space: nowrap;\">" +
          h((z.s("ROPostaBroj").isEmpty() ? QString() : z.s("ROPostaBroj") + " ") + z.s("ROPosta")) +
          "</div>");
        if (!z.s("ROTelefon").isEmpty())
            w("Telefon: " + h(z.s("ROTelefon")) + "<br>");
        if (!z.s("ROTelefax").isEmpty())
            w("Telefax: " + h(z.s("ROTelefax")) + "<br>");
        if (!z.s("ROEMail").isEmpty())
            w(h(z.s("ROEMail")) + "<br>");
        w("OIB: " + h(z.s("ROOIB")) + "<br>");
        w("</div>");

        // Bank box: the main account, further accounts, foundation and share capital.
        w("<div style=\"white-space: nowrap; font: 3mm Arial; font-weight: bold; position: absolute; "
          "top: 0mm; "
          "left: 150mm\">");
        if (!z.s("RORacun").isEmpty())
            w("IBAN: " + h(z.s("RORacun")) + "<br>");
        // The non-breaking spaces indent the SWIFT code beneath the IBAN; ordinary spaces would be
        // collapsed to one by HTML.
        if (!z.s("RORacunSwift").isEmpty())
            w(QStringLiteral("&nbsp;").repeated(10) + "SWIFT: " + h(z.s("RORacunSwift")) + "<br>");
        QStringList racuni;
        {
            ado::TADOQuery q;
            q.SetConnection(&conn);
            // Further accounts of the company itself: not the main one, which is printed above,
            // and not those that belong to a partner. The limit keeps the box from growing beyond
            // three of them.
            q.SQL.SetText(QStringLiteral("SELECT Broj FROM Racuni WHERE RadnaOrganizacijaID = :ro AND "
                                         "ISNULL(Glavni, 0) = 0 AND PoslovniPartnerID IS NULL ORDER BY Broj "
                                         "LIMIT 3"));
            q.Parameters.ParamByName("ro").SetValue(z.s("RadnaOrganizacijaID"), ado::ftGuid);
            q.Open();
            for (; !q.Eof(); q.Next())
                racuni << q.FieldByName("Broj").AsString();
        }
        const QDateTime osnutak = z.d("RODatumOsnutka");
        const bool hrk = domaca == QStringLiteral("HRK"), eur = domaca == QStringLiteral("EUR");
        // The capital is stored in separate kuna and euro columns, and the home currency on the
        // receipt date picks one. With another home currency it is 0 and the capital is not
        // printed.
        const Broj kapital = hrk ? z.n("ROTemeljniKapital") : eur ? z.n("ROTemeljniKapitalEUR") : 0;
        const QString kapitalValuta = hrk ? QStringLiteral(" HRK<br>") : QStringLiteral(" EUR<br>");
        const QString uplata = "Uplata: " + h(z.s("RONacinUplateTemeljnogKapitala"));
        // With at most one further account, the founding date, the capital and its payment get
        // lines of their own. With two or three, date and capital share one line, so the box stays
        // short.
        if (racuni.size() <= 1) {
            // Without a further account an empty line takes its place, so the lines below keep
            // their position.
            w(racuni.isEmpty() ? QStringLiteral("<br>") : "IBAN: " + h(racuni[0]) + "<br>");
            if (osnutak.isValid())
                w("Datum osnutka: " + osnutak.toString("dd.MM.yyyy") + "<br>");
            if ((hrk || eur) && kapital != 0) {
                w("Temeljni kapital: " + iznos(kapital) + kapitalValuta);
                w(uplata);
            }
        } else {
            for (const QString& r : racuni)
                w("IBAN: " + h(r) + "<br>");
            if ((hrk || eur) && (osnutak.isValid() || kapital != 0))
                w("Datum osnutka: " + osnutak.toString("dd.MM.yyyy") +
                  " Temeljni kapital: " + iznos(kapital) + kapitalValuta);
            if (!z.s("RONacinUplateTemeljnogKapitala").isEmpty())
                w(uplata);
        }
        w("</div>");
    }
}

// Besides writing the title and the date table, this sets naDokument, kompakt and the formatted
// dates that the buyer, totals and closing parts read. It has to run before them in each copy.
void SastavRacuna::naslovIDatumi() {
    // Title, accompanying document, dates.
    const auto [tekstNaslova, mali] = naslov(z, s, K);
    const int lijevoNaslov = 0;
    // Vertical position in millimetres for the A4 layout. The title stands at 32 and the date
    // table at 40; an accompanying document takes the place at 40 and pushes the table to 48.
    // Flowing receipts ignore it.
    int Y = 32;
    // The smaller size asked for by the title is not applied on A4 to documents of the class
    // "Računi"; there the title stays at 4 mm.
    const QString font = (mali && (naPos || s.klasa != QStringLiteral("Računi"))) ? "3mm" : "4mm";
    if (naPos)
        w("<div style=\"font: " + font + " Tahoma; font-weight: bold;\">" + h(tekstNaslova) + "</div>");
    else
        w(QStringLiteral("<div style=\"font: %1 Tahoma; font-weight: bold; position: absolute; top: %2mm; "
                         "left: %3mm\">")
              .arg(font)
              .arg(Y)
              .arg(lijevoNaslov + 10) +
          h(tekstNaslova) + "</div>");
    if (!z.s("BrojPratecegDokumenta").isEmpty()) {
        Y += 8;
        // The number of the accompanying document is completed with the premises and till marks of
        // this receipt.
        const QString t = "Prateći dokument: " + z.s("BrojPratecegDokumenta") + "-" +
                          z.s("FisOznakaProstora") + "-" + z.s("FisOznakaBlagajne");
        w((naPos ? QStringLiteral("<div style=\"font: 3mm Tahoma; font-weight: bold;\">")
                 : QStringLiteral("<div style=\"font: 3mm Tahoma; font-weight: bold; position: absolute; "
                                  "top: %1mm; left: %2mm\">")
                       .arg(Y)
                       .arg(lijevoNaslov)) +
          h(t) + "</div>");
    }
    Y += 8;
    // Both an amount charged to a document and the class "Računi" are needed. It switches on the
    // due date and payment method here and in the receipt's buyer block.
    naDokument = z.n("IznosNaDokument") != 0 && s.klasa == QStringLiteral("Računi");
    // The compact receipt gathers tax, dates and operator into one closing table.
    kompakt = naPos && z.n("VarijantaHtmlRacuna") == 2;
    rokPlacanja = z.d("RokPlacanjaDatum").toString("dd.MM.yyyy");
    izdano = z.d("FisDatumVrijemeIzdavanja").toString("dd.MM.yyyy");
    vrijeme = z.d("FisDatumVrijemeIzdavanja").toString("hh:mm:ss");
    if (naPos) {
        w("<div style=\"padding: 0mm;\">");
        w(kPrazanRedak);
    } else {
        w(QStringLiteral("<div style=\"padding: 1mm; position: absolute; left: %1mm; top: %2mm; width: 90mm; "
                         "height: 10mm\">")
              .arg(lijevoNaslov)
              .arg(Y));
    }
    w("<table cellpadding=\"0\" cellspacing=\"0\">");
    if (naPos) {
        // The compact receipt prints the issue time in its closing table instead, so it is left
        // out here.
        if (!kompakt)
            w("<tr><td><b>Datum:</b></td><td><b>" + h(izdano + " u " + vrijeme) + "</b></td></tr>");
    } else {
        // The date of the receipt record, which can differ from the time of issue used on the
        // narrow receipt.
        w("<tr><td><b>Datum računa:</b></td><td><b>" + h(datum.toString("dd.MM.yyyy")) + "</b></td></tr>");
        // A receipt on a document: its issue, due date and payment method.
        if (naDokument) {
            w("<tr><td><b>Datum izdavanja:</b></td><td><b>" + h(izdano + " " + vrijeme) + "</b></td></tr>");
            w("<tr><td><b>Datum dospijeća:</b></td><td><b>" + h(rokPlacanja) + "</b></td></tr>");
            w("<tr><td><b>Način plaćanja:</b></td><td><b>" + h(z.s("NacinPlacanjaNaDokument")) +
              "</b></td></tr>");
        }
        w("<tr><td><b>Oznaka operatera:</b></td><td>" + h(z.s("Fakturirao")) + "</td></tr>");
        w("<tr><td><b>Odgovorna osoba:</b></td><td>" + h(z.s("ImeOdgovorneOsobe")) + "&nbsp;</td></tr>");
        if (!z.s("PoslovnaJedinicaNaziv").isEmpty())
            w("<tr><td style=\"vertical-align: top;\"><b>Poslovna jedinica:</b></td><td>" +
              h(z.s("PoslovnaJedinicaNaziv")) +
              (z.s("PoslovnaJedinicaTelefon").isEmpty() ? QString()
                                                        : "<br>" + h(z.s("PoslovnaJedinicaTelefon") + ", " +
                                                                     z.s("PoslovnaJedinicaKontaktOsoba"))) +
              "</td></tr>");
        if (!z.s("PoslovnaJedinicaMjesto").isEmpty())
            w("<tr><td style=\"vertical-align: top;\"><b>Mjesto izdavanja:</b></td><td>" +
              h(z.s("PoslovnaJedinicaMjesto") + ", " + z.s("PoslovnaJedinicaUlicaIBroj")) + "</td></tr>");
    }
    w("</table>");
    w("</div>");
}

void SastavRacuna::kupac() {
    // Buyer.
    if (!z.s("PoslovniPartnerID").isEmpty()) {
        // The receipt layout prints the description fields stored with the receipt itself, while
        // A4 prints the current data of the buyer's record. The two can therefore differ for an
        // old receipt.
        if (naPos) {
            QStringList opisi;
            // The order is that of printing. It also puts Opis4 at index 4, on which the tax
            // number test below relies; reordering the list means changing that index.
            for (const char* c : {"Opis1", "Opis2", "Opis3", "Opis6", "Opis4", "Opis5"})
                opisi << z.s(c);
            // Tested before the document mark and name are added, so these two alone do not open a
            // buyer block.
            if (!opisi.join(QString()).isEmpty()) {
                w(kPrazanRedak);
                w("<table cellpadding=\"0\" cellspacing=\"0\">");
                w("<tr><td><b>Kupac:</b></td></tr>");
                opisi << z.s("ppOznakaDokumenta") << z.s("ppNazivDokumenta");
                for (int i = 0; i < opisi.size(); ++i) {
                    QString t = opisi[i];
                    if (t.isEmpty())
                        continue;
                    bool broj = false;
                    t.left(11).toLongLong(&broj);
                    // A text that begins with eleven digits is taken for a tax number and gets its
                    // label: 12345678901 becomes "OIB: 12345678901", and one already starting with
                    // OIB stays as it is. The test parses a 64-bit number because eleven digits do
                    // not fit in 32 bits.
                    if (i == 4 && !t.startsWith(QStringLiteral("OIB")) && t.size() >= 11 && broj)
                        t = "OIB: " + t;
                    w("<tr><td><b>" + h(t) + "</b></td></tr>");
                }
                if (naDokument) {
                    w("<tr><td><b>" + h("Način plaćanja: " + z.s("NacinPlacanjaNaDokument")) +
                      "</b></td></tr>");
                    w("<tr><td><b>" + h("Datum dospijeća: " + rokPlacanja) + "</b></td></tr>");
                    w("<tr><td><b>" + h("IBAN: " + z.s("ZiroRacun")) + "</b></td></tr>");
                }
                w("<tr><td>&nbsp;</td></tr>");
                w("</table>");
            }
        } else {
            w("<div style=\"font-size: 3.5mm; padding: 1mm; padding-left: 5mm; padding-top: 5mm; "
              "padding-bottom: 3mm; background: #F0F0F0; position: absolute; left: 105mm; top: 35mm; "
              "width: "
              "90mm; height: 40mm\">");
            // The style attribute is left open on purpose of reuse: the rows add further styles or
            // none and then close the quote and the tag themselves.
            const QString c = "<td style=\"padding-left: 17mm; padding-right: 5mm; font-size: 3.5mm; ";
            w("<table>");
            w("<tr>" + c + "padding-bottom: 3mm;\"><b>Kupac:</b></td></tr>");
            w("<tr>" + c + "\"><b>" + h(z.s("PP1")) + "</b></td></tr>");
            if (!z.s("PP2").isEmpty())
                w("<tr>" + c + "\">" + h(z.s("PP2")) + "</td></tr>");
            w("<tr>" + c + "\">" + h(z.s("PPAdresa")) + "</td></tr>");
            w("<tr>" + c + "\">OIB: " + h(z.s("PPOIB")) + "</td></tr>");
            w("</table>");
            w("</div>");
        }
    }
    // Closes the header block opened in okvirILogo and opens the body, which kodoviIPodnozje
    // closes. Both stand outside the test for a buyer, so the nesting also holds for a receipt
    // without one.
    w("</div>");
    w("<div>");
}

// Each block appears when its text is not empty and brings its own blank row, so missing texts
// leave no gap. The sales conditions are those in force on the receipt date, as chosen by the
// header query.
void SastavRacuna::slobodniTekstovi() {
    // Free texts: the buyer's sales conditions' text, the description, the kind's header text.
    if (!z.s("PPTekstNaRacunu").isEmpty()) {
        w("<div style=\"font-weight: bold; text-align: justify; border: 1px solid black; padding: 3mm; "
          "\">" +
          h(z.s("PPTekstNaRacunu")) + "</div>");
        w(kPrazanRedak);
    }
    if (!z.s("ZOpis").isEmpty()) {
        w("<div style=\"font-weight: bold; text-align: justify; border: 1px solid black; padding: 3mm; "
          "\">" +
          hbr(z.s("ZOpis")) + "</div>");
        w(kPrazanRedak);
    }
    if (!s.tekstZaglavlja.isEmpty()) {
        w("<div style=\"font-weight: bold; text-align: justify; padding: 3mm; \">" + hbr(s.tekstZaglavlja) +
          "</div>");
        w(kPrazanRedak);
    }
}

// Writes the heading and the item rows but leaves the table open: ukupniIznosi adds the total row
// and closes it, so nothing may be written between the two. On a receipt an item takes a name row
// and a number row; on A4 it takes one row, and further rows follow when needed.
void SastavRacuna::tablicaStavki() {
    // Item table.
    w("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">");
    // Lets the heading be repeated on the following pages when a long table is printed over
    // several of them.
    w("<thead style=\"display: table-header-group\">");
    if (naPos) {
        // Five columns with amounts (VAT, unit, quantity, price, total) and three without them.
        w(QStringLiteral("<tr><th colspan=\"%1\" style=\"text-align: left;\">Naziv robe / usluge</th></tr>")
              .arg(bez ? 3 : 5));
        QString r = "<tr><th class=\"okvirB\" style=\"text-align: right;\">" +
                    QString(uPDV ? "PDV %" : "&nbsp;") + "</th>";
        r += "<th class=\"okvirB\" style=\"text-align: right;\">JM</th>";
        r += "<th class=\"okvirB\" style=\"text-align: right;\">Količina</th>";
        if (!bez)
            r += "<th class=\"okvirB\" style=\"text-align: right;\">Cijena</th>"
                 "<th class=\"okvirB\" style=\"text-align: right;\">Ukupno</th>";
        w(r + "</tr>");
    } else {
        QString r =
            "<tr><th style=\"text-align: right;\">Rbr.</th><th style=\"text-align: left;\">Naziv robe / "
            "usluge</th><th style=\"text-align: left;\">JM</th>";
        // The VAT column exists for entities in the VAT system; the cells in the rows and the
        // count in N follow the same flag and have to change together.
        if (uPDV)
            r += "<th style=\"text-align: right;\">PDV %</th>";
        r += "<th style=\"text-align: right;\">Količina</th>";
        if (!bez)
            for (const char* c : {"Cijena", "Iznos", "Rabat %", "Rabat", "Ukupno"})
                r += QStringLiteral("<th style=\"text-align: right;\">%1</th>").arg(QString::fromUtf8(c));
        w(r + "</tr>");
    }
    w("</thead>");
    // The second line needs both the setting of the document kind and a second currency that
    // applies on the receipt date.
    const bool stavkeDV = s.valutaKonverzija && drugaValuta;
    // Converts an amount already in the currency of the printout, by the receipt date. The value
    // is narrowed to double for the call.
    const auto uDV = [&](Broj x) {
        return static_cast<Broj>(
            funkcije::PretvoriIznosUValutuIskaza(conn, false, static_cast<double>(x), datum));
    };
    int rb = 0;
    for (const Stavka& st : stavke) {
        // The printed number counts the rows written, not the stored line number, so merged or
        // reordered lines are still numbered without gaps.
        ++rb;
        const Redak& r = st.r;
        QString nazivi = h(r.s("RobaNaziv"));
        if (!r.s("RobaNaziv2").isEmpty())
            nazivi += "<br>" + h(r.s("RobaNaziv2"));
        if (!r.s("RobaNaziv3").isEmpty())
            nazivi += "<br>" + h(r.s("RobaNaziv3"));
        const QString kol = shell::FormatirajIznos2(r.n("IzlaznaKolicina"), 3);
        const QString pdvCell = uPDV ? posto(r.n("PDVPosto")) + " %" : QString();
        if (naPos) {
            w(QStringLiteral("<tr><td colspan=\"%1\" style=\"%2\"><b>%3</b></td></tr>")
                  .arg(bez ? 3 : 4)
                  .arg(bez ? S2 : S3)
                  .arg(nazivi));
            QString red = uPDV ? "<tr><td " + num + "><b>" + pdvCell + "</b></td>" : "<tr><td>&nbsp;</td>";
            red += "<td " + num + "><b>" + h(r.s("JedinicaMjere")) + "</b></td>";
            red += "<td " + num + "><b>" + kol + "</b></td>";
            // A discounted line shows the price after discount here and the original in a row
            // below. With a price of 10 and a discount of 10 %, this row shows 9.00 and the next
            // one the price 10.00, 10 % and 1.00.
            if (!bez)
                red += "<td " + num + "><b>" + iznos(st.D != 0 ? st.U : st.P) + "</b></td><td " + num +
                       "><b>" + iznos(st.T) + "</b></td>";
            w(red + "</tr>");
            if (stavkeDV) {
                QString dv = "<tr><td></td><td></td><td " + num + "><b>" + h(oznakaDV) + ":</b></td>";
                if (!bez)
                    dv += "<td " + num + "><b>" + iznos(uDV(st.D != 0 ? st.U : st.P)) + "</b></td><td " +
                          num + "><b>" + iznos(uDV(st.T)) + "</b></td>";
                w(dv + "</tr>");
            }
            if (st.D != 0 && !bez)
                w("<tr><td colspan=\"4\" style=\"text-align: center;\"><b>Cijena: " + iznos(st.P) +
                  " Popust: " + posto(st.R) + "%: " + iznos(st.P - st.U) + "</b></td><td></td></tr>");
            if (!r.s("SOpis").isEmpty())
                w(QStringLiteral("<tr><td colspan=\"%1\" style=\"%2\"><b>%3<br></b></td></tr>")
                      .arg(bez ? 3 : 5)
                      .arg(S3)
                      .arg(hbr(r.s("SOpis"))));
            // A note and not an addition: the fee is already part of the price and the line total.
            // It is converted here because it comes from the stored row.
            if (!bez && r.n("PovratnaNaknadaCijena") != 0)
                w("<tr><td colspan=\"5\"><b>- u cijenu je uključena povratna naknada od " +
                  iznos(r.n("PovratnaNaknadaCijena") / tecaj) + " " + valuta +
                  ", Iznos: " + iznos(r.n("PovratnaNaknadaIznos") / tecaj) + " " + valuta + "</b></td></tr>");
        } else {
            // The colour alternates by item and not by table row; the currency, description and
            // fee rows reuse it, so an item reads as one band.
            const QString pozadina = rb % 2 ? "#FAFAFA" : "#F0F0F0";
            QString red = "<tr style=\"background: " + pozadina +
                          "\"><td style=\"text-align: right; "
                          "vertical-align: top;\">" +
                          QString::number(rb) + "</td><td>" + nazivi +
                          "</td><td style=\"vertical-align: top;\">" + h(r.s("JedinicaMjere")) + "</td>";
            if (uPDV)
                red += "<td " + num + ">" + pdvCell + "</td>";
            red += "<td " + num + ">" + kol + "</td>";
            if (!bez)
                red += "<td " + num + ">" + iznos(st.P, 4) + "</td><td " + num + ">" + iznos(st.G) +
                       "</td><td " + num + ">" + posto(st.R) + " %</td><td " + num + ">" + iznos(st.D) +
                       "</td><td " + num + ">" + iznos(st.T) + "</td>";
            w(red + "</tr>");
            if (stavkeDV) {
                // The empty cells move the currency label under the quantity: four columns stand
                // before it with VAT (number, name, unit, VAT %) and three without.
                QString dv = "<tr style=\"background: " + pozadina + "\">" +
                             QStringLiteral("<td></td>").repeated(uPDV ? 4 : 3) + "<td " + num + ">" +
                             h(oznakaDV) + ":</td>";
                if (!bez)
                    dv += "<td " + num + ">" + iznos(uDV(st.P), 4) + "</td><td " + num + ">" +
                          iznos(uDV(st.G)) + "</td><td></td><td></td><td " + num + ">" + iznos(uDV(st.T)) +
                          "</td>";
                w(dv + "</tr>");
            }
            if (!r.s("SOpis").isEmpty())
                w(QStringLiteral(
                      "<tr style=\"background: %1\"><td></td><td colspan=\"%2\">%3<br></td><td></td>"
                      "</tr>")
                      .arg(pozadina)
                      .arg(N - 2)
                      .arg(hbr(r.s("SOpis"))));
            if (!bez && r.n("PovratnaNaknadaCijena") != 0)
                w(QStringLiteral("<tr style=\"background: %1\"><td></td><td colspan=\"%2\">")
                      .arg(pozadina)
                      .arg(N - 2) +
                  "- u cijenu je uključena povratna naknada od " +
                  iznos(r.n("PovratnaNaknadaCijena") / tecaj) + " " + valuta + ", Iznos: " +
                  iznos(r.n("PovratnaNaknadaIznos") / tecaj) + " " + valuta + "</td><td></td></tr>");
        }
    }
}

// Writes table rows only; the caller has opened a table of four columns and closes it. The label
// must contain %1 for the rate, so "PDV %1%:" becomes "PDV 25%:".
void SastavRacuna::redoviPDV(const QString& oznakaStope) {
    // The Croatian locale writes a decimal comma, and the format drops trailing zeros: 25 stays
    // "25" and 12.5 becomes "12,5".
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    Broj sumTot = 0;
    for (const StopaPDV& e : pdv)
        sumTot += e.totPDV_Osnovica;
    // The gap between bases rounded once per rate and line totals rounded one by one. Three lines
    // of 0.42 at 25 % have a net of 0.336 each: the lines add up to 1.02, the base 1.008 rounds to
    // 1.01, and the correction is -0.01.
    const Broj korekcija = z2(neoporezivo) + sumTot + naknada - z2(sumTz);
    // The comparison makes sense for totals without VAT; with VAT in the prices sumTz contains the
    // tax. Rounding the difference first hides the tiny remainders of floating-point arithmetic.
    if (!cijeneSPDVom && z2(korekcija) != 0)
        w("<tr><td colspan=\"3\" style=\"text-align: left;\"><b>Korekcija zbog "
          "zaokruženja:</b></td>" +
          bnum.arg(iznos(korekcija)) + "</tr>");
    if (neoporezivo != 0)
        w("<tr><td style=\"text-align: left;\"><b>Neoporezivo:</b></td>" + bnum.arg(iznos(neoporezivo)) +
          "<td></td><td></td></tr>");
    for (const StopaPDV& e : pdv)
        if (e.sumPDV_Osnovica != 0)
            w("<tr><td style=\"text-align: left;\"><b>" +
              oznakaStope.arg(hr.toString(static_cast<double>(e.Stopa), 'g', 15)) + "</b></td>" +
              bnum.arg(iznos(e.totPDV_Osnovica)) + bnum.arg(iznos(e.sumPDV_Iznos)) +
              bnum.arg(iznos(e.totPDV_Osnovica + e.sumPDV_Iznos)) + "</tr>");
}

// Writes a complete table, so it can stand inside a cell, as for the grand total, or on its own,
// as for the tips.
void SastavRacuna::ukupnoTablica(const QString& oznaka, Broj x) {
    const QString st = S1 + "text-align: right; white-space: nowrap; margin: 0px; padding: 0px;";
    w("<table style=\"width: 100%; margin: 0mm; padding: 0mm; border-collapse: collapse; "
      "border-spacing: "
      "0mm;\"><tr><td colspan=\"2\" style=\"" +
      st + "\"><b>" + oznaka + "</b></td><td style=\"" + st + "\"><b>" + valuta + ":&nbsp;&nbsp;&nbsp;" +
      iznos(x) + "</b></td></tr></table>");
}

// Finishes the item table left open by tablicaStavki, then writes the discounts, fee, consumption
// tax, grand total, tips and VAT summary. In a copy without amounts it just closes the table.
void SastavRacuna::ukupniIznosi() {
    // Totals.
    const QString lbl = "<td><b>%1</b></td>";
    if (bez) {
        w("</table>");
        w(kPrazanRedak);
    } else {
        // On A4 the sums stand under their columns: of 10 columns the label spans 6, up to the
        // price, followed by the gross sum, a blank under the percentage, the discount and the
        // total. The receipt gets a plain separating row.
        if (naPos)
            w("<tr><td class=\"sum\" style=\"text-align: left;\" colspan=\"5\">&nbsp;</td></tr>");
        else
            w(QStringLiteral("<tr><td class=\"sum\" colspan=\"%1\" style=\"text-align: left;\">UKUPNO:</td>")
                  .arg(N - 4) +
              "<td class=\"sum\" " + num + ">" + iznos(sumGz) +
              "</td><td class=\"sum\"> &nbsp; </td><td "
              "class=\"sum\" " +
              num + ">" + iznos(sumD) + "</td><td class=\"sum\" " + num + ">" + iznos(sumTz) + "</td></tr>");
        w("</table>");
        w(naPos ? QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\">")
                : QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"background: #F0F0F0; "
                                 "width: 90%; margin-left: auto; margin-right: 0px;\">"));
        const Broj popust1 = z.n("Popust1") * sumGz / 100;
        // The second discount applies to what the first leaves. With 10 % and 5 % on 100.00 they
        // are 10.00 and 4.50, not 10.00 and 5.00.
        const Broj popust2 = z.n("Popust2") * (1 - z.n("Popust1") / 100) * sumGz / 100;
        if (popust1 != 0)
            w("<tr>" + lbl.arg("Popust 1:<br>") + bnum.arg(iznos(z.n("Popust1")) + "%") +
              bnum.arg(iznos(popust1)) + "</tr>");
        if (popust2 != 0)
            w("<tr>" + lbl.arg("Popust 2:<br>") + bnum.arg(iznos(z.n("Popust2")) + "%") +
              bnum.arg(iznos(popust2)) + "</tr>");
        // The joint sum is printed when there are two discounts to add; with a single one it would
        // repeat the row above.
        if (popust1 != 0 && popust2 != 0)
            w("<tr><td></td><td colspan=\"2\" style=\"border-top: 1px solid black; text-align: "
              "right;\"><b>" +
              iznos(popust1 + popust2) + "<br><br></b></td></tr>");
        if (naknada != 0)
            w("<tr><td colspan=\"2\"><b>Povratna naknada:</b></td>" + bnum.arg(iznos(naknada)) + "</tr>");
        if (pnp != 0)
            w("<tr><td colspan=\"2\"><b>Porez na potrošnju " + shell::FormatirajCijeliBroj(pnpMax) +
              "%:</b></td>" + bnum.arg(iznos(pnp)) + "</tr>");
        w("<tr><td colspan=\"3\">");
        ukupnoTablica(QStringLiteral("UKUPNO"), ukupno);
        w("</td></tr>");
        // The total in the display currency of the day.
        if (drugaValuta) {
            w("<tr><td colspan=\"3\"></td></tr>");
            w("<tr><td colspan=\"2\" style=\"text-align: right;\"><b>1 Euro = " +
              iznos(static_cast<Broj>(funkcije::TecajValuteIskaza(conn, false, datum)), 5) +
              " Kuna</b></td>" +
              bnum.arg(h(oznakaDV) + ": " +
                       iznos(static_cast<Broj>(funkcije::PretvoriIznosUValutuIskaza(
                           conn, false, static_cast<double>(ukupno), datum)))) +
              "</tr>");
        }
        // When the printout is not in the home currency, the total is multiplied by the rate to
        // undo the earlier division: 100 at a rate of 7.5 shows 750.
        if (domaca != p.Valuta)
            w("<tr><td colspan=\"2\" style=\"text-align: left; font-size: 3.3mm;\">(" +
              iznos(ukupno * tecaj) + " Kn po tečaju " + iznos(tecaj, 6) + ")</td><td></td></tr>");
        w("</table>");

        // Tips.
        if (!z.s("FisNagradaDatumVrijemeIzdavanja").trimmed().isEmpty()) {
            // Tips come from the header in the stored currency, so they are divided by the rate
            // here. They are shown beside the grand total and are not part of it or of the VAT
            // summary.
            w(kPrazanRedak);
            if (z.n("NagradaGotovina") != 0)
                ukupnoTablica(QStringLiteral("NAGRADA Gotovina"), z.n("NagradaGotovina") / tecaj);
            if (z.n("NagradaKartice") != 0)
                ukupnoTablica(QStringLiteral("NAGRADA Kartica"), z.n("NagradaKartice") / tecaj);
            if (z.n("NagradaOstalo") != 0)
                ukupnoTablica(QStringLiteral("NAGRADA Ostalo"), z.n("NagradaOstalo") / tecaj);
        }

        // VAT recapitulation.
        if (uPDV && !kompakt) {
            // The compact receipt writes the same VAT rows inside its closing table, so they are
            // skipped here to avoid printing them twice.
            w(kPrazanRedak);
            w(naPos ? QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%;\">")
                    : QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 90%; "
                                     "margin-left: auto; margin-right: 0px;\">"));
            w("<tr><td style=\"text-align: left;\"><b>POREZ</b></td>" + bnum.arg("Osnovica") +
              bnum.arg("PDV") + bnum.arg("Ukupno") + "</tr>");
            redoviPDV(QStringLiteral("PDV %1%:"));
            w("</table>");
        }
    }
    w(kPrazanRedak);
}

void SastavRacuna::izjaveINapomene() {
    // VAT statement, notices, note and footer text.
    const QString izjava = funkcije::DohvatiIzjavuOPDVu(conn, roID, datum);
    // The statement depends on the entity and the receipt date; an empty one means that there is
    // nothing to declare and no row is written.
    if (!izjava.isEmpty()) {
        w(kPrazanRedak);
        w("<b>" + h(z.s("RONaziv") + " " + izjava) + "</b>");
    }
    // Follows the final decision made in ucitaj, so it also appears when the document kind and not
    // the caller turned off prices with VAT.
    if (!cijeneSPDVom) {
        w(kPrazanRedak);
        w("<b>Ispisuju se cijene bez PDV-a!</b>");
    }
    if (!z.s("ZNapomena").isEmpty()) {
        w(kPrazanRedak);
        w("<div style=\"font-weight: bold; text-align: justify; border: 1px solid black; padding: "
          "3mm\">" +
          hbr(z.s("ZNapomena")) + "</div>");
    }
    if (!s.tekstPodnozja.isEmpty()) {
        w("<div style=\"font-weight: bold; text-align: justify; padding: 3mm; \">" + hbr(s.tekstPodnozja) +
          "</div>");
        w(kPrazanRedak);
    }
}

// The two layouts complement their date tables at the top: the receipt adds the booking date here,
// A4 the time of issue.
void SastavRacuna::datumiIFiskalniKodovi() {
    // Dates and operator.
    if (naPos) {
        // The compact receipt names the operator in its closing table and therefore skips these
        // rows.
        if (!kompakt) {
            w("<div><b>Datum knjiženja: </b>" + h(datum.toString("dd.MM.yyyy")) + "</div>");
            w("<div><b>Operater: " + h(z.s("Fakturirao")) + "</b></div>");
        }
    } else {
        w("<div style=\"" + S3 + "text-align: left;\"><b>Datum izdavanja: </b>" + h(izdano + " " + vrijeme) +
          "</div>");
    }

    // Fiscal codes.
    const QString nijeFiskaliziran = "<div style=\"" + S3 +
                                     "text-align: left; white-space: nowrap;\"><b>OVO NIJE FISKALIZIRANI "
                                     "RAČUN</b></div>";
    // A receipt with an accompanying document shows its codes and still gets the notice that it is
    // not a fiscalised receipt; the same condition withholds its check code in ucitaj.
    if (fiskaliziran) {
        w("<div style=\"text-align: left;\"><b>ZKI: " + h(z.s("FisZKI")) + "</b></div>");
        w("<div style=\"text-align: left;\"><b>JIR: " + h(z.s("FisJIR")) + "</b></div>");
        if (!z.s("BrojPratecegDokumenta").isEmpty()) {
            w(kPrazanRedak);
            w(nijeFiskaliziran);
        }
    } else {
        w(kPrazanRedak);
        w(nijeFiskaliziran);
    }
    w(kPrazanRedak);
}

// One branch at most is taken: signature lines for delivery notes in either layout, signatures for
// the other A4 documents, or a payment table. An A4 document for final consumption without
// payments or amounts gets nothing, and a compact receipt lists its payments later.
void SastavRacuna::placanjaIPotpisi() {
    // Payments or signatures.
    const bool krajnja = K == QStringLiteral("Računi krajnja potrošnja");
    // An empty cell with a bottom border serves as a signature line; its width is fixed, so the
    // lines in a row are equally long.
    const QString crta =
        QStringLiteral("<td style=\"border-bottom: 1px solid black; width: 35mm\">&nbsp;</td>");
    if (K == QStringLiteral("Otpremnice")) {
        if (naPos)
            w("<table style=\"width: 100%\"><tr><td>&nbsp;</td></tr><tr><td><b>Potpis:</b> "
              "____________________________</td></tr><tr><td>&nbsp;</td></tr></table>");
        else
            w("<table style=\"width: 100%\"><tr><td colspan=\"7\">&nbsp;</td></tr><tr><td "
              "colspan=\"7\">&nbsp;</td></tr><tr><td></td><td style=\"text-align: "
              "center;\">Izdao:</td><td></td>"
              "<td style=\"text-align: center;\">Otpremio:</td><td></td><td style=\"text-align: "
              "center;\">Primio:</td><td></td></tr><tr><td></td>" +
              crta + "<td></td>" + crta + "<td></td>" + crta + "<td></td></tr></table>");
    } else if (!naPos && !krajnja) {
        // Signatures of the A4 page.
        w("<table style=\"width: 100%\"><tr><td></td><td style=\"text-align: center;\">" + h(potpisLijevo) +
          "</td><td></td><td style=\"text-align: center;\">M.P.</td><td></td><td "
          "style=\"text-align: center;\">" +
          h(potpisDesno) + "</td><td></td></tr><tr><td></td>" + crta +
          "<td></td><td style=\"width: 35mm\">&nbsp;</td><td></td>" + crta + "<td></td></tr></table>");
    } else if (!naPos && krajnja && !bez && imaPlacanja) {
        w("<table style=\"width: 20%\">");
        w("<tr><td colspan=\"2\" style=\"border-bottom: 1px solid gray;\">Pregled načina "
          "plaćanja:</td></tr>");
        for (const Placanje& pl : placanja) {
            const Broj x = z.n(pl.stupac) / tecaj;
            if (x != 0)
                w("<tr><td>" + QString::fromUtf8(pl.oznaka) + "</td><td " + num + ">" + iznos(x) + " " +
                  h(kratica) + "</td></tr>");
        }
        w("<tr><td colspan=\"2\" style=\"border-top: 1px solid gray;\">&nbsp;</td></tr>");
        w("</table>");
    } else if (naPos && !kompakt && !bez && imaPlacanja) {
        // This table carries the payments on the normal receipt; its width and cell style depend
        // on whether the document is for final consumption.
        w(krajnja ? QStringLiteral("<table style=\"width: 70%\">")
                  : QStringLiteral("<table style=\"width: 100%\">"));
        for (const Placanje& pl : placanja) {
            const Broj x = z.n(pl.stupac) / tecaj;
            if (x == 0)
                continue;
            // The bold comes from a style in one case and from a tag in the other, so the closing
            // part repeats the same test to match what was opened.
            w((krajnja ? "<tr><td style=\"" + S3 + "font-weight: bold;\">" : QStringLiteral("<tr><td><b>")) +
              QString::fromUtf8(pl.oznaka) + (krajnja ? "</td>" : "</b></td>") +
              bnum.arg(iznos(x) + " " + h(kratica)) + "</tr>");
        }
        w("</table>");
        if (!krajnja)
            w(kPrazanRedak);
    }
}

void SastavRacuna::kompaktnoZatvaranje() {
    // The compact closing table: the receipt-check QR code on the left, payments, VAT, the
    // issue time and the operator on its right.
    if (kompakt) {
        const QString okvir =
            QStringLiteral("margin: 0mm; padding: 0mm; border-spacing: 0; border-collapse: collapse;");
        w(QStringLiteral(
            "<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%; margin: 0mm; padding: "
            "0mm; border-spacing: 0; border-collapse: collapse;\">"));
        // The code sits in a cell spanning twelve rows with its own row closed at once; the rows
        // written after it fill the space on its right. Rows beyond the twelfth would start at the
        // left edge, which matters when rows are added here. Without a code an empty row takes its
        // place.
        w(qrDozvoljen ? "<tr><td rowspan=\"12\" style=\"text-align: left; " + okvir + "\">" +
                            funkcije::FormirajHtmlFiskalniQRKod(conn, kodovi, p.posZaglavljeID, "POSBlagajna",
                                                                false, false) +
                            "</td></tr>"
                      : QStringLiteral("<tr></tr>"));
        if (!bez) {
            if (imaPlacanja)
                for (const Placanje& pl : placanja) {
                    const Broj x = z.n(pl.stupac) / tecaj;
                    if (x != 0)
                        w("<tr><td><b>" + QString::fromUtf8(pl.oznaka) + "</b></td>" +
                          bnum.arg(iznos(x) + " " + h(kratica)) + "</tr>");
                }
            if (uPDV) {
                w("<tr><td><b></b></td>" + bnum.arg("Osnov") + bnum.arg("PDV") + bnum.arg("Ukupno") +
                  "</tr>");
                // The short label, such as "25%", leaves room beside the code; the word PDV is
                // already in the heading row.
                redoviPDV(QStringLiteral("%1%"));
            }
        }
        w("<tr><td colspan=\"3\"><b>" + h(izdano + " u " + vrijeme) + "</b></td></tr>");
        w("<tr><td colspan=\"3\"><b>Operater: " + h(z.s("Fakturirao")) + "</b></td></tr>");
        w("</table>");
        w(kPrazanRedak);
    }
}

// Writes up to three further QR codes after the receipt check, closes the body, and then adds the
// bottom logo and the closing lines of the receipt layout. Each block depends on its own setting
// and is independent of the others.
void SastavRacuna::kodoviIPodnozje() {
    // Receipt-check QR code.
    if (qrDozvoljen && !kompakt) {
        // Reached when the code is allowed and the receipt is not compact, since the compact table
        // already contains it.
        const QString qr =
            funkcije::FormirajHtmlFiskalniQRKod(conn, kodovi, p.posZaglavljeID, "POSBlagajna", false, !naPos);
        w("<table style=\"width: 100%\"><tr><td style=\"text-align: center;\">" + qr +
          "<br>Provjera fiskalnog računa.</td></tr></table>");
        w(kPrazanRedak);
    }

    // The till's own QR code.
    const QString blagajnaID = z.s("BlagajnaID");
    // The till needs content for its code; blank data leaves out the code together with its
    // caption.
    if (!z.s("QrCodePodnozjePosRnData").trimmed().isEmpty()) {
        w("<table style=\"width: 100%\"><tr><td style=\"text-align: center;\">" +
          funkcije::FormirajHtmlQRKod(kodovi, blagajnaID, z.s("QrCodePodnozjePosRnData"), !naPos) + "<br>" +
          h(z.s("QrCodePodnozjePosRnTekst")) + "</td></tr></table>");
        w(kPrazanRedak);
    }

    // KEKS Pay: the payment QR code of a receipt paid by a KEKS Pay card.
    if (z.n("Kartice") != 0 && !z.s("KarticaID").isEmpty() && z.b("IspisiKeksPayQRCode")) {
        // Requires three things: an amount paid by card, a card recorded on the receipt, and that
        // card being marked for the payment code.
        const QString qr = funkcije::FormirajURLZaKeksPayQRKod(conn, kodovi, p.posZaglavljeID,
                                                               QStringLiteral("POSBlagajna"), false, !naPos);
        // The trailing non-breaking spaces separate the text from the picture beside it; without a
        // text they are left out.
        const QString tekst =
            h(z.s("KeksPayTekst")) +
            (z.s("KeksPayTekst").isEmpty() ? QString() : QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));
        const QString slika = p.PutanjaPrograma + "Ikone/" + z.s("KeksPaySlika");
        // The name is tested first because an empty one would leave the path of the folder, which
        // exists as well.
        const bool imaSliku = !z.s("KeksPaySlika").isEmpty() && QFileInfo::exists(slika);
        const QString img =
            QStringLiteral("<img id=\"imgkekspay%1\" src=\"%2\" alt=\"\">").arg(n).arg(h(slika));
        // Without a code the caption and the picture are dropped too, as they would have nothing
        // to refer to.
        if (!qr.isEmpty()) {
            // The picture goes below the code on a narrow receipt and beside it on A4. On A4
            // without a picture the code moves to the right edge.
            if (naPos) {
                w("<table style=\"width: 100%\">");
                w("<tr><td style=\"text-align: center;\">" + qr + "<br>" + tekst + "</td></tr>");
                if (imaSliku)
                    w("<tr><td style=\"text-align: center;\">" + img + "</td></tr>");
                w("</table>");
            } else if (imaSliku) {
                w("<table style=\"width: 100%\"><tr><td style=\"text-align: center;\">" + qr + "<br>" +
                  tekst + "</td><td style=\"text-align: center;\">" + img + "</td></tr></table>");
            } else {
                w("<table style=\"width: 100%\"><tr><td style=\"text-align: right;\">" + qr + "<br>" +
                  h(z.s("KeksPayTekst")) + "</td></tr></table>");
            }
            w(kPrazanRedak);
        }
    }

    // The money-return calculator: its address with the cash paid.
    if (z.b("IspisQrCodeKalkulatorPovrataNovca")) {
        // The amount becomes part of an address, so a decimal comma from the user's locale is
        // turned into a point: 12,5 becomes 12.5. It is the stored cash amount, not divided by the
        // rate.
        const QString gotovina = QLocale()
                                     .toString(static_cast<double>(z.n("Gotovina")), 'g', 15)
                                     .replace(QLatin1Char(','), QLatin1Char('.'));
        w("<table style=\"width: 100%\"><tr><td style=\"text-align: center;\">" +
          funkcije::FormirajHtmlQRKod(
              kodovi, blagajnaID, z.s("QrCodePodnozjePosKalkulatorRnData") + "?price=" + gotovina, !naPos) +
          "<br>" + h(z.s("QrCodePodnozjePosKalkulatorRnTekst")) + "</td></tr></table>");
        w(kPrazanRedak);
    }
    // Ends the body that kupac opened. What follows stands outside it but still within the outer
    // frame.
    w("</div>");

    // The bottom logo of cash receipts.
    const QString logoDno = p.PutanjaPrograma + "Logo/" + z.s("ROLogoDnoPOS");
    // Needs the cash receipt class, a file name and an existing file. As with the top logo, the
    // name is tested because the bare folder path would pass the file test.
    if (s.klasa == QStringLiteral("Gotovinski računi") && !z.s("ROLogoDnoPOS").trimmed().isEmpty() &&
        QFileInfo::exists(logoDno)) {
        w(kPrazanRedak);
        w(QStringLiteral(
              "<div style=\"text-align: center;\"><img id=\"logodnopos%1\" src=\"%2\" alt=\"\"></div>")
              .arg(n)
              .arg(h(logoDno)));
    }

    if (naPos) {
        // The closing lines, including the till's own text, belong to the receipt layout; an A4
        // page ends without them.
        w("<div style=\"font-weight: bold; text-align: center;\">Hvala na povjerenju i dođite nam "
          "opet!</div>");
        if (!z.s("BLTekstNaRacunu").isEmpty())
            w("<div style=\"font-weight: bold; text-align: center; padding: 3mm;\">" +
              h(z.s("BLTekstNaRacunu")) + "</div>");
        w("<div style=\"font-weight: bold; text-align: center;\">Dravik WELMO software by Dravik</div>");
    }
    // Closes the outer frame opened in okvirILogo and completes the copy; the page break, if there
    // is one, comes after it.
    w("</div>");
}
} // namespace

// Reads once and then writes the requested copies from the same data. An empty html means that the
// receipt was not found or no copy was requested, and the existence flag in the result tells
// which. An error while reading the header leaves as an exception, so the caller must be ready for
// one.
HtmlPOSRacuna FormirajHtmlPOSRacuna(ado::TADOConnection& conn, const ParametriHtmlPOSRacuna& p) {
    HtmlPOSRacuna rez;
    SastavRacuna r(conn, p);
    if (!r.ucitaj(rez))
        return rez;
    // Copies count from 1, because the image numbers and the test for the last copy rely on it.
    for (int k = 1; k <= p.BrojPrimjeraka; ++k)
        r.primjerak(k);
    rez.html = r.html();
    return rez;
}

} // namespace pos::ispis
