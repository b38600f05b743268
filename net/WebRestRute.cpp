/*
 * Builds the JSON answers for a reporting client's web requests: organisation list, category
 * lookups, default filter values and a sample HTML report. A request body is turned into an object
 * by TijeloKaoObjekt and its text members are read with Tekst; both throw ENeispravanZahtjev on
 * malformed input. The handlers then pick or assemble a SELECT and pass it to RedoviKaoJson, which
 * runs it on the caller's connection and returns an array of string-valued objects, or null when
 * there are no rows. Each handler writes its result under one member of the answer object it is
 * given. No state is kept between calls.
 */
#include "net/WebRestRute.h"

#include "platform/ado/TADOQuery.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SqlLiteral.h"

#include <QDate>
#include <QRegularExpression>

namespace net::rest {

namespace {

// The first row of a query as an object, or null.
Json PrviRed(ado::TADOConnection& veza, const QString& sql) {
    // RedoviKaoJson gives null rather than an empty array when nothing matches, so front() is
    // reached only with at least one row.
    Json redovi = RedoviKaoJson(veza, sql);
    return redovi.is_array() ? redovi.front() : Json(nullptr);
}

// naziv is compared with the last part of the request path, while tablica and stupci are pasted
// into the SQL unquoted, so entries must stay literals written in this table.
struct Kategorija {
    const char* naziv;
    const char* tablica;
    // Columns as "column" or "column AS name".
    std::initializer_list<const char*> stupci;
};

// DajTablicuPretrage / DajStupcePretrage. VAT rates are the percentages used on POS items.
const Kategorija kKategorije[] = {
    {"PoslovneJedinice", "FakturiranjePoslovneJedinice", {"Oznaka", "Naziv"}},
    {"POSBlagajne", "POSBlagajnaBlagajne", {"Oznaka", "Naziv"}},
    {"Djelatnici", "FakturiranjeDjelatnici", {"Oznaka", "Naziv"}},
    {"Smjene", "POSBlagajnaSmjene", {"Oznaka", "Naziv"}},
    {"OdKlasifikatora", "FakturiranjeKlasifikatori", {"Oznaka", "Naziv"}},
    {"DoKlasifikatora", "FakturiranjeKlasifikatori", {"Oznaka", "Naziv"}},
    {"KlaseDokumenata", "FakturiranjeKlaseDokumenata", {"Naziv"}},
    {"Dokumenti", "FakturiranjeDokumenti", {"Oznaka", "Naziv"}},
    {"Dobavljaci", "PoslovniPartneri", {"Naziv1 AS Naziv"}},
    {"Kupci", "PoslovniPartneri", {"Naziv1 AS Naziv"}},
    {"PorezneGrupe", "PoreziNaDodanuVrijednostZaglavlja", {"Oznaka", "Naziv"}},
};

// Every column is qualified with the table, trimmed and given an explicit alias, because the alias
// becomes the JSON member name. For Kupci the result is SELECT
// LTRIM(RTRIM(PoslovniPartneri.Naziv1)) AS Naziv FROM PoslovniPartneri.
QString SqlPretrage(const Kategorija& k) {
    QStringList stupci;
    for (const char* s : k.stupci) {
        const QString st = QString::fromLatin1(s);
        // For "Naziv1 AS Naziv" the index is 6: left(6) gives Naziv1 and mid(10) gives Naziv.
        // Without " AS " the column name serves as its own alias.
        const int as = st.indexOf(" AS ");
        const QString stupac = as < 0 ? st : st.left(as);
        const QString ime = as < 0 ? st : st.mid(as + 4);
        stupci << QString("LTRIM(RTRIM(%1.%2)) AS %3").arg(QString::fromLatin1(k.tablica), stupac, ime);
    }
    return "SELECT " + stupci.join(',') + " FROM " + QString::fromLatin1(k.tablica);
}

// trim_scale drops trailing zeros before the cast to text, so 25.00 and 25.0 collapse into one row
// under DISTINCT, with Oznaka "25" and Naziv "25 %".
const char* const kSqlPorezneStope =
    "SELECT DISTINCT trim_scale(POSBlagajnaStavke.PorezNaDodanuVrijednostPosto)::text AS Oznaka, "
    "trim_scale(POSBlagajnaStavke.PorezNaDodanuVrijednostPosto)::text || ' %' AS Naziv FROM "
    "POSBlagajnaStavke "
    "WHERE POSBlagajnaStavke.PorezNaDodanuVrijednostPosto IS NOT NULL ORDER BY 1";

QString DanasKaoTekst() {
    const rtl::FormatSettings fs = rtl::userFormatSettings();
    return rtl::FormatDateTime(fs.ShortDateFormat, QDateTime(QDate::currentDate(), QTime(0, 0)), fs);
}

const char* const kTestniHtml =
    "<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"
    "<tr><td colspan=\"2\"><h2>Pregled prodaje</h2><b>Primjer d.o.o.</b></td></tr>"
    "<tr><td valign=\"top\" width=\"50%\">"
    "POS blagajna 1<br>Poslovna jedinica: 01 Centrala<br>Od datuma: 01.01.2025.<br>"
    "Do datuma: 31.01.2025.<br>Dokument izrađen: 01.02.2025. 08:00:00<br>Vrsta robe: Sve</td>"
    "<td valign=\"top\" align=\"right\">Ilica 1, 10000 Zagreb<br>OIB: 12345678903<br>MB: 01234567<br>"
    "IBAN: HR1210010051863000160<br>E-mail: info@primjer.hr<br>Tel: 01 2345 678<br>Fax: 01 2345 679</td>"
    "</tr></table><div></div>";

// A column's name as the statement spells it: the server folds an unquoted alias to lower case
// and the data layer gives it the schema's spelling ("status" became "Status"), but a member of
// an answer is named exactly as the statement names it: the alias after "AS" (quoted or not), or
// else the name's first whole-word spelling in the statement. Text in quotes and comments is no
// part of the statement's names and is not read.
std::string ImeIzNaredbe(const QString& sql, const QString& ime) {
    // Anchored at the end, so it tests whether the text just before a candidate name finishes with
    // AS, whitespace and an optional opening quote.
    static const QRegularExpression kAs(QStringLiteral("\\bAS\\s+\"?$"),
                                        QRegularExpression::CaseInsensitiveOption);
    // Characters that can continue an identifier; they keep Naziv from being found inside Naziv1.
    const auto dioImena = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    const int n = static_cast<int>(sql.size()), m = static_cast<int>(ime.size());
    // The statement with its string literals and comments blanked out, each character in place.
    QString naredba = sql;
    // kraj marks the end of a literal or comment starting at i, and kraj == i means none starts
    // here. Blanking with spaces instead of removing keeps the length, so positions in naredba and
    // sql stay the same.
    for (int i = 0; i < n;) {
        int kraj = i;
        if (sql[i] == QLatin1Char('\'')) {
            kraj = i + 1;
            // A doubled quote is an escaped one and is stepped over as a pair: in 'a''b' the scan
            // stops at index 5 and the increment after the loop makes kraj 6, just past the
            // closing quote.
            while (kraj < n &&
                   !(sql[kraj] == QLatin1Char('\'') && (kraj + 1 >= n || sql[kraj + 1] != QLatin1Char('\''))))
                kraj += sql[kraj] == QLatin1Char('\'') ? 2 : 1;
            ++kraj;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            kraj = sql.indexOf(QLatin1Char('\n'), i);
            kraj = kraj < 0 ? n : kraj;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            kraj = sql.indexOf(QLatin1String("*/"), i + 2);
            kraj = kraj < 0 ? n : kraj + 2;
        }
        if (kraj == i) {
            ++i;
            continue;
        }
        // An unterminated literal leaves kraj at n + 1, hence the qMin bound.
        for (int k = i; k < qMin(kraj, n); ++k)
            naredba[k] = QLatin1Char(' ');
        i = kraj;
    }
    QString prvo;
    // An empty name would match at every position, so it skips the search and is returned as it
    // came.
    for (int i = m > 0 ? naredba.indexOf(ime, 0, Qt::CaseInsensitive) : -1; i >= 0;
         i = naredba.indexOf(ime, i + 1, Qt::CaseInsensitive)) {
        if ((i > 0 && dioImena(naredba[i - 1])) || (i + m < n && dioImena(naredba[i + m])))
            continue;
        // An alias wins at once, even over an earlier plain spelling: for "naziv" in "t.naziv AS
        // Naziv" the first hit is only remembered in prvo and the second is returned.
        if (kAs.match(naredba.left(i)).hasMatch())
            return naredba.mid(i, m).toStdString();
        if (prvo.isEmpty())
            prvo = naredba.mid(i, m);
    }
    return (prvo.isEmpty() ? ime : prvo).toStdString();
}

} // namespace

// Values are all delivered as text, whatever the column type. If two columns resolve to the same
// name, the later one overwrites the earlier in the row object.
Json RedoviKaoJson(ado::TADOConnection& veza, const QString& sql) {
    ado::TADOReportQry q;
    q.SetConnection(&veza);
    // Turned off before the text is assigned, because colons in a statement, such as those in
    // ::text, would otherwise be read as parameter markers.
    q.SetParamCheck(false);
    q.SQL.SetText(sql);
    q.Open();
    Json redovi = Json::array();
    const int n = q.FieldCount();
    std::vector<std::string> imena;
    // Names are worked out once, before the row loop, since each one needs a scan of the whole
    // statement; imena[i] belongs to field i.
    imena.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        imena.push_back(ImeIzNaredbe(sql, q.Fields(i).FieldName()));
    for (; !q.Eof(); q.Next()) {
        Json red = Json::object();
        for (int i = 0; i < n; ++i)
            red[imena[static_cast<size_t>(i)]] = q.Fields(i).AsString().toStdString();
        redovi.push_back(std::move(red));
    }
    // Callers tell "no rows" by testing is_array(), so an empty array must not leave this
    // function.
    if (redovi.empty())
        return nullptr;
    return redovi;
}

Json TijeloKaoObjekt(const std::string& tijelo) {
    // A missing or blank body counts as a request without members, not as an error.
    if (tijelo.find_first_not_of(" \t\r\n") == std::string::npos)
        return Json::object();
    // With exceptions switched off, a syntax error yields a discarded value, so bad syntax and a
    // non-object such as [1] end in the same exception.
    Json j = Json::parse(tijelo, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw ENeispravanZahtjev("Tijelo zahtjeva nije JSON objekt");
    return j;
}

// An absent member and an explicit null both give an empty string. Other types are refused rather
// than converted, so {"Naziv": 5} throws.
QString Tekst(const Json& objekt, const char* clan) {
    const auto it = objekt.find(clan);
    if (it == objekt.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw ENeispravanZahtjev(std::string("Član ") + clan + " nije tekst");
    return QString::fromStdString(it->get<std::string>());
}

void DajRadneOrganizacije(ado::TADOConnection& veza, Json& odgovor) {
    const Json redovi = RedoviKaoJson(veza, "SELECT   LTRIM(RTRIM(RadneOrganizacije.Naziv)) AS Naziv,   "
                                            "LTRIM(RTRIM(RadneOrganizacije.Ikona)) AS Ikona  FROM   "
                                            "RadneOrganizacije ORDER BY   RadneOrganizacije.Naziv ");
    if (!redovi.is_array()) {
        odgovor["RadneOrganizacije"] = nullptr;
        return;
    }
    Json lista = Json::array();
    // The rows are const, and operator[] on a const object requires the key to exist, so the
    // aliases Naziv and Ikona in the statement must match these names exactly. Ikona is sent out
    // as "logo".
    for (const Json& r : redovi)
        lista.push_back(Json{{"Naziv", r["Naziv"]}, {"logo", r["Ikona"]}});
    odgovor["RadneOrganizacije"] = std::move(lista);
}

void Pretrazi(ado::TADOConnection& veza, const std::string& putanja, const Json& tijelo, Json& odgovor) {
    const std::string kljuc = "/Pretraga/";
    // The path must contain "/Pretraga/"; everything after its first occurrence is the category,
    // so a path ending in /Pretraga/Kupci gives Kupci. The comparisons below are case-sensitive.
    const std::string kategorija = putanja.substr(putanja.find(kljuc) + kljuc.size());
    // Set first, so that a missing organisation or an unknown category still answers with the
    // member present and null.
    odgovor[kategorija] = nullptr;
    if (Tekst(tijelo, "RadnaOrganizacija").isEmpty())
        return;
    // The category only picks one of the server's own statements; its text never enters one.
    if (kategorija == "PorezneStope") {
        odgovor[kategorija] = RedoviKaoJson(veza, kSqlPorezneStope);
        return;
    }
    for (const Kategorija& k : kKategorije)
        if (kategorija == k.naziv) {
            odgovor[kategorija] = RedoviKaoJson(veza, SqlPretrage(k));
            return;
        }
}

void DajZadaniFilter(ado::TADOConnection& veza, const Json& tijelo, Json& odgovor) {
    const QString ro = Tekst(tijelo, "RadnaOrganizacija");
    // Naziv is only checked for being filled in; the organisation name alone selects the data.
    if (ro.isEmpty() || Tekst(tijelo, "Naziv").isEmpty()) {
        odgovor["DefFilterReport"] = nullptr;
        return;
    }
    // Shared tail of both queries below. The organisation name comes from the request, so it
    // enters the SQL only as a literal made by QuotedStr, trimmed to match the trimmed column it
    // is compared with.
    const QString izBlagajni =
        " FROM POSBlagajnaBlagajne LEFT JOIN FakturiranjePoslovneJedinice ON "
        "FakturiranjePoslovneJedinice.ID = POSBlagajnaBlagajne.PoslovnaJedinicaID "
        "LEFT JOIN RadneOrganizacije ON RadneOrganizacije.ID = "
        "POSBlagajnaBlagajne.RadnaOrganizacijaID WHERE LTRIM(RTRIM(RadneOrganizacije.Naziv)) = " +
        rtl::QuotedStr(ro.trimmed()) + " LIMIT 1";
    Json filter = Json::object();
    const auto elementi = tijelo.find("Elements");
    // A missing or null Elements gives an empty filter object, while any other non-array is
    // rejected.
    if (elementi != tijelo.end() && !elementi->is_null()) {
        if (!elementi->is_array())
            throw ENeispravanZahtjev("Elements nije niz");
        // Unknown names are skipped without an error, and a repeated name just recomputes its
        // entry. The "Svi" marker is the string "true", not a boolean.
        for (const Json& e : *elementi) {
            if (!e.is_string())
                throw ENeispravanZahtjev("Element nije tekst");
            const std::string ime = e.get<std::string>();
            if (ime == "PoslovneJedinice")
                filter[ime] =
                    PrviRed(veza, "SELECT   LTRIM(RTRIM(FakturiranjePoslovneJedinice.Oznaka)) AS Oznaka,    "
                                  "LTRIM(RTRIM(FakturiranjePoslovneJedinice.Naziv)) AS Naziv" +
                                      izBlagajni);
            else if (ime == "POSBlagajne")
                filter[ime] = PrviRed(veza, "SELECT LTRIM(RTRIM(POSBlagajnaBlagajne.Oznaka)) AS Oznaka, "
                                            "LTRIM(RTRIM(POSBlagajnaBlagajne.Naziv)) AS Naziv" +
                                                izBlagajni);
            else if (ime == "Datum" || ime == "OdDatuma" || ime == "DoDatuma")
                filter[ime] = DanasKaoTekst().toStdString();
            else if (ime == "VrsteIzvjestaja")
                filter[ime] = "Saldo_blagajne";
            else if (ime == "Djelatnici" || ime == "Smjene" || ime == "OdKlasifikatora" ||
                     ime == "DoKlasifikatora" || ime == "KlaseDokumenata" || ime == "Dokumenti" ||
                     ime == "Dobavljaci" || ime == "Kupci" || ime == "PorezneStope" || ime == "PorezneGrupe")
                filter[ime] = Json{{"Svi", "true"}};
            else if (ime == "PoredakIspisa")
                filter[ime] = "PoNazivuRobe";
            else if (ime == "DirekcijeIspisa")
                filter[ime] = "Rastuca";
            else if (ime == "Cijene")
                filter[ime] = "PoNabavnojCijeni";
        }
    }
    // The answer is written only here, so an exception thrown for a bad element leaves it without
    // a half-filled filter.
    odgovor["DefFilterReport"] = std::move(filter);
}

// Needs no connection: the page is the constant kTestniHtml, wrapped with an id in the answer.
void DajTestniHtmlIzvjestaj(Json& odgovor) {
    odgovor["JsonHtmlReportTest"] = Json{{"id", "jsonHtmlTestReport.html"}, {"html", kTestniHtml}};
}

} // namespace net::rest
