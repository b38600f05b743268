/*
 * Builds a VAT book grouped by business partner, in two steps: DohvatiPoPartneru reads the data
 * and IspisiPoPartneru writes it out as an HTML page. The fetch runs three queries, for the
 * carry-forward, the column sums and the rows, all built from the same amount expressions and
 * conditions. The amounts travel as plain vectors whose positions follow the column lists below,
 * so the SQL aliases c0, c1 and so on, the index constants, the headers and the cells all depend
 * on that order. A Knjigovodstvo object supplies the table prefix, texts, styles and switches that
 * differ between the kinds of bookkeeping, while Vrsta picks the received or the issued book. The
 * visibility flags computed during the fetch decide which columns the header and every amount row
 * contain, which keeps the two aligned.
 */
#include "tax/popartneru/KnjigaPoPartneru.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "tax/ura/IznosiURA.h"

#include <QVariant>
#include <utility>

namespace tax::popartneru {

namespace {

// The received book: 17 amounts.
const QStringList kStupciURA{"Neoporezivo",    "Osnovica5",       "Osnovica10",     "Osnovica13",
                             "Osnovica23",     "Osnovica25",      "Pretporez5MSO",  "Pretporez5NMSO",
                             "Pretporez10MSO", "Pretporez10NMSO", "Pretporez13MSO", "Pretporez13NMSO",
                             "Pretporez23MSO", "Pretporez23NMSO", "Pretporez25MSO", "Pretporez25NMSO",
                             "UkupniIznos"};
// Holds the header labels for the five rates in the order of the base columns, so entry r names
// the amount at kUraOsnovica + r.
const QStringList kStopeURA{"5%", "10%", "13%", "23%", "25%"};
// Positions in kStupciURA: 0 is the exempt amount, 1 to 5 are the bases, 6 to 15 are pairs of
// deductible and non-deductible input tax, and 16 is the invoice total. Inserting a column means
// shifting these as well.
constexpr int kUraOsnovica = 1, kUraPretporez = 6, kUraUkupno = 16;

// The issued book: 29 amounts.
const QStringList kStupciIRA{"UkupanIznos",
                             "NePodlijezeOporezivanju",
                             "TuzemniPrijenosPorezneObveze",
                             "IsporukaDobaraUDrugimClanicamaEU",
                             "IsporukaDobaraUnutarEU",
                             "ObavljeneUslugeUnutarEU",
                             "ObavljeneUslugeOsobamaIzvanHR",
                             "SastavljanjeDobaraUDrugojClaniciEU",
                             "IsporukeNPSuEU",
                             "OslobodjenoIzvoz",
                             "OslobodjenoTuzemstvo",
                             "OslobodjenoOstalo",
                             "Osnovica5",
                             "Porez5",
                             "Osnovica10",
                             "Porez10",
                             "Osnovica13",
                             "Porez13",
                             "Osnovica23",
                             "Porez23",
                             "Osnovica25",
                             "Porez25",
                             "Osnovica5_Usluge",
                             "Porez5_Usluge",
                             "Osnovica10_Usluge",
                             "Porez10_Usluge",
                             "Osnovica25_Usluge",
                             "Porez25_Usluge",
                             "PorezNaPotrosnju"};
// Labels for the columns at positions 2 to 11 of kStupciIRA, in the same order. They contain line
// break tags and go into the header as they are, without escaping.
const QStringList kOslobodjenoIRA{"Tuzemni<br>prijenos<br>porezne<br>obveze",
                                  "Isporuka<br>dobara<br>u drugim<br>članicama EU",
                                  "Isporuka<br>dobara<br>unutar EU",
                                  "Obavljene<br>usluge<br>unutar EU",
                                  "Obavljene<br>usluge<br>osobama<br>izvan HR",
                                  "Sastavljanje<br>dobara<br>u drugoj<br>članici EU",
                                  "Isporuke<br>NPS u EU",
                                  "Izvoz",
                                  "Tuzemstvo",
                                  "Ostalo"};
// Positions in kStupciIRA: ten exempt columns from 2, then eight base and tax pairs from 12 to 27,
// and the consumption tax at 28. The eight pairs are five general rates followed by three for
// services.
constexpr int kIraOslobodjeno = 2, kBrojOslobodjenih = 10, kIraStope = 12, kBrojStopaIRA = 8, kIraPnP = 28;

// Returns a reference to one of the two constant lists, so callers can hold it without copying.
// Its order defines what each amount index means throughout the code.
const QStringList& stupci(Vrsta v) {
    return v == Vrsta::URA ? kStupciURA : kStupciIRA;
}

// Gives the suffix of the table that holds the book's amounts; izvor puts the bookkeeping prefix
// in front of it.
QString tablica(Vrsta v) {
    return v == Vrsta::URA ? QStringLiteral("URA") : QStringLiteral("IRA");
}

// The amount expressions of a book's columns, as the options read them.
QStringList izrazi(const Knjigovodstvo& k, Vrsta v, const OpcijePoPartneru& o, const QString& zbroj) {
    QStringList r;
    const QStringList& s = stupci(v);
    for (int i = 0; i < s.size(); ++i) {
        // Turns a NULL amount into 0, so one empty column can't make the subtraction below NULL.
        QString e = QStringLiteral("coalesce(T.%1, 0)").arg(s[i]);
        // Without consumption tax in this bookkeeping the column isn't read from the table at all,
        // but a constant 0 keeps its place so that c28 still exists and the indexes stay the same.
        if (v == Vrsta::IRA && i == kIraPnP && !k.porezNaPotrosnju)
            e = QStringLiteral("0");
        else if (v == Vrsta::IRA && i == 0 && k.porezNaPotrosnju && o.umanjenoZaPorezNaPotrosnju)
            e = QStringLiteral("coalesce(T.UkupanIznos, 0) - coalesce(T.PorezNaPotrosnju, 0)");
        // Each alias is the letter c plus the position in stupci(v), and this is how the fetch
        // finds the values again. Column 5 becomes c5 in all three queries.
        r << (zbroj.isEmpty() ? e : zbroj.arg(e)) + QStringLiteral(" AS c") + QString::number(i);
    }
    return r;
}

// Carries a query's text together with its parameter values while the query is being put together.
// Each name in v is the placeholder in sql without its colon, so the two have to be extended
// together.
struct Upit {
    explicit Upit(QString s) : sql(std::move(s)) {}
    QString sql;
    std::vector<std::pair<QString, QVariant>> v;
};

// Opens the query and turns any standard exception from setting the text, binding or opening into
// a GreskaPoPartneru. The oznaka tells Poruka which of the three queries failed.
void otvori(ado::TADOQuery& q, const Upit& u, const QString& oznaka) {
    try {
        q.SQL.SetText(u.sql);
        // Binding has to follow SetText, because the parameters are looked up by the names that
        // occur in the text.
        for (const auto& [ime, vrijednost] : u.v)
            q.Parameters.ParamByName(ime).SetValue(vrijednost);
        q.Open();
    } catch (const std::exception& e) {
        throw GreskaPoPartneru(oznaka, QString::fromUtf8(e.what()));
    }
}

// Builds the FROM part that links voucher headers, their items and the book's amounts. With
// partneri set it adds the document and partner tables, which the carry-forward leaves out because
// it selects only amounts.
QString izvor(const Knjigovodstvo& k, Vrsta v, bool partneri) {
    const QString& p = framework::Identifikator(k.prefiks);
    QString s =
        QStringLiteral(" FROM %1Zaglavlja Z JOIN %1Stavke S ON Z.ID = S.ZaglavljeID JOIN %1%2 T ON S.ID ="
                       " T.StavkaID")
            .arg(p, tablica(v));
    // Partner and post office use LEFT JOIN, so an item with no partner stays in the book with
    // NULL partner fields. The document is an inner join, and its alias D is needed by the row
    // query's columns and ordering.
    if (partneri)
        s += QStringLiteral(" JOIN %1DokumentiKnjizenja D ON Z.DokumentKnjizenjaID = D.ID LEFT JOIN"
                            " PoslovniPartneri P ON S.PoslovniPartnerID = P.ID LEFT JOIN Poste PO ON"
                            " P.PostaID = PO.ID")
                 .arg(p);
    return s;
}

// Appends the WHERE clause and its values to a query that must already end with its FROM part. The
// period is half-open: od is included and doPrije is not.
void uvjeti(Upit& u, const OpcijePoPartneru& o, const QDate& od, const QDate& doPrije) {
    u.sql += QStringLiteral(
        " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND Z.Datum >= :Od AND Z.Datum < :Do");
    u.v.emplace_back(QStringLiteral("RO"), o.radnaOrganizacijaID);
    u.v.emplace_back(QStringLiteral("Od"), od);
    u.v.emplace_back(QStringLiteral("Do"), doPrije);
    // An empty book ID leaves the condition out, so amounts from all books of that kind in the
    // organisation are taken.
    if (!o.knjigaID.isEmpty()) {
        u.sql += QStringLiteral(" AND T.KnjigaID = CAST(:Knjiga AS uuid)");
        u.v.emplace_back(QStringLiteral("Knjiga"), o.knjigaID);
    }
}

// Reads the text form produced by to_char in the row query, so "20240315" becomes 15 March 2024.
// Empty or malformed text gives an invalid QDate; the pattern here and the one in the SQL must
// match.
QDate datumIzTeksta(const QString& t) {
    return QDate::fromString(t, QStringLiteral("yyyyMMdd"));
}

// The book's page: the cells of one amount row.
class Stranica {
public:
    // Keeps references to the data, bookkeeping and options, so all three must outlive the object.
    // The flags in d.prikazano must have been fetched for the same v: five for the received book,
    // eighteen for the issued one.
    Stranica(const PodaciPoPartneru& d, const Knjigovodstvo& k, Vrsta v, const OpcijePoPartneru& o)
        : d_(d), k_(k), v_(v), o_(o) {}

    // The amount cells of a row of sums, each "<td class=... style=...>".
    QString Iznosi(const std::vector<rtl::Currency>& s, const QString& klasa, const QString& stil) const {
        QString r;
        const auto celija = [&](rtl::Currency c) {
            r += QStringLiteral("<td class=\"") + klasa + QLatin1Char('"');
            if (!stil.isEmpty())
                r += QStringLiteral(" style=\"") + stil + QLatin1Char('"');
            r += QLatin1Char('>');
            tax::ura::DodajIznosKnjige(r, c);
            r += QStringLiteral("</td>");
        };
        // With only the 25% rate shown, the received book's cells are s[0], s[5], s[16], the
        // summed input tax, s[14] and s[15].
        if (v_ == Vrsta::URA) {
            celija(s[0]);
            for (int r5 = 0; r5 < 5; ++r5)
                if (d_.prikazano[r5])
                    celija(s[kUraOsnovica + r5]);
            celija(s[kUraUkupno]);
            // The input tax total has no column in the table and is added up here from positions 6
            // to 15. It covers every rate, including those whose own columns are hidden.
            rtl::Currency pretporez;
            for (int i = kUraPretporez; i < kUraUkupno; ++i)
                pretporez += s[i];
            celija(pretporez);
            for (int r5 = 0; r5 < 5; ++r5)
                if (d_.prikazano[r5]) {
                    celija(s[kUraPretporez + 2 * r5]);
                    celija(s[kUraPretporez + 2 * r5 + 1]);
                }
        } else {
            celija(s[0]);
            celija(s[1]);
            for (int e = 0; e < kBrojOslobodjenih; ++e)
                if (d_.prikazano[e])
                    celija(s[kIraOslobodjeno + e]);
            // The flags for the rates follow the ten exempt flags, so rate r8 is tested at 10 +
            // r8. For r8 = 4 the pair is s[20] and s[21], the base and tax at 25%.
            for (int r8 = 0; r8 < kBrojStopaIRA; ++r8)
                if (d_.prikazano[kBrojOslobodjenih + r8]) {
                    celija(s[kIraStope + 2 * r8]);
                    celija(s[kIraStope + 2 * r8 + 1]);
                }
            if (PorezNaPotrosnju())
                celija(s[kIraPnP]);
        }
        return r;
    }

    // The column needs both the bookkeeping's support and the user's option. Zaglavlje and Iznosi
    // both ask here, so header and cells can't disagree about it.
    bool PorezNaPotrosnju() const { return k_.porezNaPotrosnju && o_.kolonaPorezNaPotrosnju; }

    // Builds a three-row table header whose spans depend on the number of visible columns. It goes
    // through the same flags in the same order as Iznosi; a change in one has to be made in the
    // other.
    QString Zaglavlje() const {
        // The opening tag is left unclosed on purpose, so that th can still add a rowspan or
        // colspan before the closing bracket.
        const QString a =
            QStringLiteral("<th class=\"cell\" style=\"text-align: center; border-right: 1px solid gray;"
                           " border-bottom: 1px solid gray\"");
        const auto th = [&a](const QString& tekst, const QString& raspon = {}) {
            return a + (raspon.isEmpty() ? QString() : QLatin1Char(' ') + raspon) + QLatin1Char('>') + tekst +
                   QStringLiteral("</th>\r\n");
        };
        const auto rs = [](int n) { return QStringLiteral("rowspan=\"%1\"").arg(n); };
        const auto cs = [](int n) { return QStringLiteral("colspan=\"%1\"").arg(n); };
        QString h = QStringLiteral("<thead style=\"display: table-header-group\">\r\n<tr>\r\n");
        if (v_ == Vrsta::URA) {
            int n = 0;
            for (int r = 0; r < 5; ++r)
                n += d_.prikazano[r] ? 1 : 0;
            // The supplier block spans five fixed columns, namely name, tax number, exempt amount,
            // invoice total and input tax total, plus one for each visible base. With two visible
            // rates that makes 7, and the input tax block beside it spans 4.
            h += th(QStringLiteral("R. br."), rs(3)) + th(QStringLiteral("RAČUN"), cs(2)) +
                 th(QStringLiteral("DOBAVLJAČ (ISPORUČITELJ DOBARA ILI USLUGA)"), cs(5 + n));
            // A heading with no columns under it is left out, since it would otherwise ask for a
            // span of 0.
            if (n > 0)
                h += th(QStringLiteral("PRETPOREZ"), cs(2 * n));
            h += QStringLiteral("</tr>\r\n<tr>\r\n") + th(QStringLiteral("Broj"), rs(2)) +
                 th(k_.naslovDatumaURA, rs(2)) +
                 th(QStringLiteral("Ime, prezime i sjed.<br>/ preb. ili u. borav."), rs(2)) +
                 th(QStringLiteral("OIB<br>PDV ID BR."), rs(2)) +
                 th(QStringLiteral("Neopo-<br>rezivo"), rs(2));
            if (n > 0)
                h += th(QStringLiteral("POREZNA OSNOVICA"), cs(n));
            h += th(QStringLiteral("Ukupan iznos<br>računa<br>s porezom"), rs(2)) +
                 th(QStringLiteral("Ukupno"), rs(2));
            for (int r = 0; r < 5; ++r)
                if (d_.prikazano[r])
                    h += th(kStopeURA[r], cs(2));
            h += QStringLiteral("</tr>\r\n<tr>\r\n");
            // The third row first puts the rates under the tax base heading, then a deductible and
            // non-deductible pair under each rate of the input tax heading. Two separate loops are
            // needed because the cells fill the free places from left to right.
            for (int r = 0; r < 5; ++r)
                if (d_.prikazano[r])
                    h += th(kStopeURA[r]);
            for (int r = 0; r < 5; ++r)
                if (d_.prikazano[r])
                    h += th(QStringLiteral("Može se<br>odbiti")) + th(QStringLiteral("Ne može<br>se odbiti"));
        } else {
            int e = 0, n = 0;
            for (int i = 0; i < kBrojOslobodjenih; ++i)
                e += d_.prikazano[i] ? 1 : 0;
            for (int i = 0; i < kBrojStopaIRA; ++i)
                n += d_.prikazano[kBrojOslobodjenih + i] ? 1 : 0;
            h += th(QStringLiteral("Red. br."), rs(3)) + th(QStringLiteral("RAČUN"), cs(2)) +
                 th(QStringLiteral("KUPAC (PRIM. DOBRA ILI USLUGE)"), cs(2)) +
                 th(QStringLiteral("Iznos<br>(s porezom)"), rs(3)) +
                 th(QStringLiteral("Ne<br>podlij.<br>oporez."), rs(3));
            if (e > 0)
                h += th(QStringLiteral("OSLOBOĐENO"), cs(e));
            if (n > 0)
                h += th(QStringLiteral("OPOREZIVO"), cs(2 * n));
            if (PorezNaPotrosnju())
                h += th(QStringLiteral("Porez<br>na<br>potrošnju"), rs(3));
            h += QStringLiteral("</tr>\r\n<tr>\r\n") + th(QStringLiteral("Broj"), rs(2)) +
                 th(QStringLiteral("Datum"), rs(2)) +
                 th(QStringLiteral("Ime, prezime i sjed.<br>/ preb. ili uob. borav."), rs(2)) +
                 th(QStringLiteral("OIB<br>PDV ID BR."), rs(2));
            for (int i = 0; i < kBrojOslobodjenih; ++i)
                if (d_.prikazano[i])
                    h += th(kOslobodjenoIRA[i], rs(2));
            // The five general rates and the bookkeeping's service labels together must give eight
            // entries, so k.uslugeIRA has to hold three. A shorter list would be indexed past its
            // end when a service rate is shown.
            const QStringList stope = QStringList{"5%", "10%", "13%", "23%", "25%"} + k_.uslugeIRA;
            for (int i = 0; i < kBrojStopaIRA; ++i)
                if (d_.prikazano[kBrojOslobodjenih + i])
                    h += th(stope[i], cs(2));
            h += QStringLiteral("</tr>\r\n<tr>\r\n");
            for (int i = 0; i < kBrojStopaIRA; ++i)
                if (d_.prikazano[kBrojOslobodjenih + i])
                    h += th(QStringLiteral("Osnovica")) + th(QStringLiteral("Porez"));
        }
        return h + QStringLiteral("</tr>\r\n</thead>");
    }

private:
    const PodaciPoPartneru& d_;
    const Knjigovodstvo& k_;
    Vrsta v_;
    const OpcijePoPartneru& o_;
};

// Produces the whole attribute with its leading space, or nothing for an empty style, so the
// result can be put straight after the class attribute.
QString stil(const QString& s) {
    return s.isEmpty() ? QString() : QStringLiteral(" style=\"") + s + QLatin1Char('"');
}

} // namespace

// The base class gets label and text joined for what(), while the separate fields let Poruka
// choose its own wording.
GreskaPoPartneru::GreskaPoPartneru(const QString& o, const QString& t)
    : std::runtime_error((o + ": " + t).toStdString()), oznaka(o), tekst(t) {}

// Picks the message prefix by the label given when the error was thrown. The strings compared here
// must match those used in DohvatiPoPartneru; the row query passes an empty label and so ends in
// the general message.
QString GreskaPoPartneru::Poruka() const {
    if (oznaka == QLatin1String("Donos"))
        return QStringLiteral("Došlo je do greške u dohvatu podataka (Donos): \r\n\r\n") + tekst;
    if (oznaka == QLatin1String("kolonaPorez"))
        return QStringLiteral("Došlo je do greške u dohvatu podataka (kolonaPorez): \r\n\r\n") + tekst;
    return QStringLiteral("Došlo je do greške u dohvatu podataka: \r\n\r\n") + tekst;
}

// Gives the length of every amount vector: 17 for the received book and 29 for the issued one.
int BrojIznosa(Vrsta v) {
    return static_cast<int>(stupci(v).size());
}

// The object is built on the first call and lives until the program ends, so references to it stay
// valid. The values are matched by position, so they must follow the order in which Knjigovodstvo
// takes them.
const Knjigovodstvo& Financijsko() {
    static const Knjigovodstvo k{"Financijsko knjigovodstvo - Knjiga URA po poslovnom partneru",
                                 "Financijsko knjigovodstvo - Knjiga IRA po poslovnom partneru",
                                 "Financijsko",
                                 "Financijsko knjigovodstvo",
                                 true,
                                 true,
                                 {"URA"},
                                 {"IRA"},
                                 "Datum<br>izdavanja",
                                 true,
                                 false,
                                 true,
                                 false,
                                 true,
                                 "&Period:",
                                 "Mogućnosti ispisa:",
                                 {"5% (usl.)", "10/13% (usl.)", "23/25% (usl.)"},
                                 {"background: none; text-align: right; white-space: nowrap",
                                  "background: none; text-align: right",
                                  "background: none; text-align: right", "background: none", "",
                                  "background: none; text-align: right; white-space: nowrap",
                                  "border-bottom: solid 1px black; text-align: right; white-space: nowrap",
                                  "text-align: right; white-space: nowrap"}};
    return k;
}

// The three service labels near the end stand above the last three rate pairs of the issued book,
// so their number and order are fixed.
const Knjigovodstvo& Neprofitno() {
    static const Knjigovodstvo k{"Neprofitno knjigovodstvo - Knjiga URA po poslovnom partneru",
                                 "Neprofitno knjigovodstvo - Knjiga IRA po poslovnom partneru",
                                 "Neprofitno",
                                 "Neprofitno knjigovodstvo",
                                 false,
                                 false,
                                 {"URA"},
                                 {"IRA"},
                                 "Nadnevak<br>izdavanja",
                                 true,
                                 true,
                                 true,
                                 false,
                                 false,
                                 "&Period:",
                                 "Ispis:",
                                 {"5% (usluge)", "10% (usluge)", "25% (usluge)"},
                                 {"text-align: right", "text-align: right", "text-align: right", "", "",
                                  "text-align: right; white-space: nowrap",
                                  "border-bottom: solid 1px black; text-align: right", "text-align: right"}};
    return k;
}

// The date heading contains a line break tag and is written to the received book's header
// unescaped, as are the service labels, so any text put there must be valid HTML.
const Knjigovodstvo& Obrtnici() {
    static const Knjigovodstvo k{"Knjigovodstvo obrtnika - Knjiga URA po poslovnom partneru",
                                 "Knjigovodstvo obrtnika - Knjiga IRA po poslovnom partneru",
                                 "Obrtnici",
                                 "Knjigovodstvo obrtnika",
                                 false,
                                 false,
                                 {"URA", "GOT"},
                                 {"IRA", "BLA"},
                                 "Nadnevak<br>izdavanja",
                                 false,
                                 false,
                                 false,
                                 true,
                                 true,
                                 "Datum:",
                                 "Mogućnosti ispisa:",
                                 {"5% (usluge)", "10%/13% (usluge)", "23%/25% (usluge)"},
                                 {"text-align: right", "text-align: right", "text-align: right", "", "",
                                  "text-align: right; white-space: nowrap",
                                  "border-bottom: solid 1px black; text-align: right; white-space: nowrap",
                                  "text-align: right"}};
    return k;
}

// Runs the three queries one after another on a single query object, closing it before its text is
// replaced. Failures while opening leave as GreskaPoPartneru, and nothing is returned in that
// case.
PodaciPoPartneru DohvatiPoPartneru(ado::TADOConnection& conn, const Knjigovodstvo& k, Vrsta v,
                                   const OpcijePoPartneru& o) {
    PodaciPoPartneru d;
    const int n = BrojIznosa(v);
    ado::TADOQuery q(nullptr, "qKnjigaPoPartneru");
    q.SetConnection(&conn);

    // The carry-forward: the year's rows from the settings' start to the day before the from-date.
    if (!o.pocetak.isValid())
        throw GreskaPoPartneru(QStringLiteral("Donos"),
                               QStringLiteral("U postavkama knjigovodstva nije upisan početni datum."));
    Upit donos{QStringLiteral("SELECT ") + izrazi(k, v, o, QStringLiteral("sum(%1)")).join(", ") +
               izvor(k, v, false)};
    // The from-date is the excluded upper limit here and the included lower limit of the later
    // queries, so no day counts twice. With a start of 1 January and a from-date of 1 March, this
    // covers January and February.
    uvjeti(donos, o, o.pocetak, o.od);
    otvori(q, donos, QStringLiteral("Donos"));
    // An aggregate without GROUP BY gives exactly one record even when no row matches, which is
    // why it is read without testing for the end.
    for (int i = 0; i < n; ++i)
        d.donos.push_back(q.FieldByName(QStringLiteral("c") + QString::number(i)).AsCurrency());
    q.Close();

    // The shown columns: the received book by the rates' bases, the issued one by each exempt
    // column's own sum and by each rate's VAT.
    Upit kolone{QStringLiteral("SELECT ") + izrazi(k, v, o, QStringLiteral("sum(%1)")).join(", ") +
                izvor(k, v, true)};
    // Adding a day turns the inclusive to-date into the excluded limit that uvjeti expects: a
    // period up to 31 March is passed as 1 April, which keeps all of the last day.
    uvjeti(kolone, o, o.od, o.do_.addDays(1));
    otvori(q, kolone, QStringLiteral("kolonaPorez"));
    const auto zbroj = [&q](int i) {
        return q.FieldByName(QStringLiteral("c") + QString::number(i)).AsCurrency();
    };
    // Without samoKolonePrometa every column is shown. Otherwise the period's net sum decides, so
    // entries of 100 and -100 alone leave a column hidden. The carry-forward has no part in this.
    const auto ima = [&](int i) { return !o.samoKolonePrometa || zbroj(i) != rtl::Currency(); };
    if (v == Vrsta::URA) {
        for (int r = 0; r < 5; ++r)
            d.prikazano.push_back(ima(kUraOsnovica + r));
    } else {
        for (int e = 0; e < kBrojOslobodjenih; ++e)
            d.prikazano.push_back(ima(kIraOslobodjeno + e));
        // The added 1 selects the tax of each pair instead of its base.
        for (int r = 0; r < kBrojStopaIRA; ++r)
            d.prikazano.push_back(ima(kIraStope + 2 * r + 1));
    }
    q.Close();

    // Texts are cut to 15 characters in the database, so the grouping by partner in
    // IspisiPoPartneru compares the shortened name and place. The amounts are taken without a sum,
    // one set for each item.
    Upit redovi{QStringLiteral("SELECT Z.Broj, S.RedniBroj, left(coalesce(S.Opis, ''), 15) AS Opis,"
                               " left(coalesce(D.KratkiNaziv, ''), 15) AS KratkiNaziv,"
                               " to_char(T.DatumDokumenta, 'YYYYMMDD') AS DatumDokumenta,"
                               " left(coalesce(P.Naziv1, ''), 15) AS PartnerNaziv,"
                               " left(coalesce(PO.Naziv, ''), 15) AS PartnerPosta,"
                               " P.PorezniBroj AS KupacOIB, P.MaticniBroj AS KupacMB, ") +
                izrazi(k, v, o, {}).join(", ") + izvor(k, v, true)};
    uvjeti(redovi, o, o.od, o.do_.addDays(1));
    // Sorting by partner name first is what makes the subtotals possible, since the output closes
    // a group when the partner text changes. Items with no partner come first.
    redovi.sql += QStringLiteral(" ORDER BY P.Naziv1 NULLS FIRST, Z.Datum, D.Naziv, Z.Broj, S.RedniBroj");
    otvori(q, redovi, QString());
    // The amount fields are looked up by name once, before the loop; the same pointers then give
    // the values of whichever record is current.
    std::vector<const ado::TField*> f;
    for (int i = 0; i < n; ++i)
        f.push_back(&q.FieldByName(QStringLiteral("c") + QString::number(i)));
    for (q.First(); !q.Eof(); q.Next()) {
        RedakPoPartneru r;
        r.broj = q.FieldByName("Broj").AsInteger();
        r.redniBroj = q.FieldByName("RedniBroj").AsInteger();
        r.opis = q.FieldByName("Opis").AsString();
        r.kratkiNaziv = q.FieldByName("KratkiNaziv").AsString();
        r.datumDokumenta = datumIzTeksta(q.FieldByName("DatumDokumenta").AsString());
        r.partnerNaziv = q.FieldByName("PartnerNaziv").AsString();
        r.partnerPosta = q.FieldByName("PartnerPosta").AsString();
        r.oib = q.FieldByName("KupacOIB").AsString();
        r.mb = q.FieldByName("KupacMB").AsString();
        for (const ado::TField* p : f)
            r.iznosi.push_back(p->AsCurrency());
        d.redovi.push_back(std::move(r));
    }
    return d;
}

// Writes the page from start to end and returns false only when the user's cancellation is
// honoured. In that case the subtotals and closing tags still to come are not written.
bool IspisiPoPartneru(const PodaciPoPartneru& d, const Knjigovodstvo& k, Vrsta v, const OpcijePoPartneru& o,
                      IzlazPoPartneru& izlaz) {
    using framework::izvjestaj::HtmlTekst;
    const Stranica s(d, k, v, o);
    const QString naziv = HtmlTekst(o.nazivKnjige) + QStringLiteral(" - po poslovnom partneru");
    for (const QString& r :
         {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                         "\"http://www.w3.org/TR/html4/loose.dtd\">"),
          QStringLiteral("<html>"), QStringLiteral("<head>"),
          QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
          QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"),
          QStringLiteral("<title>") + HtmlTekst(k.modul) + QStringLiteral(" - ") + naziv +
              QStringLiteral("</title>"),
          QStringLiteral("<style type=\"text/css\">"), QStringLiteral("th { padding: 1mm }"),
          QStringLiteral("td { padding: 1mm }"), QStringLiteral("th.cell { padding: 1mm }"),
          QStringLiteral("td.cell { padding: 1mm }"), QStringLiteral("th.sum { padding: 1mm }"),
          QStringLiteral("td.sum { padding: 1mm }"), QStringLiteral("</style>"), QStringLiteral("</head>"),
          QStringLiteral("<body>")})
        izlaz.Pisi(r);
    // The parameter table is passed in pieces, so the opening tag, the three rows and the closing
    // tag have to be sent in this order.
    izlaz.Parametar(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">"));
    izlaz.Parametar(QStringLiteral("<tr><td><b>Od datuma:</b></td><td>") + funkcije::KratkiDatum(o.od) +
                    QStringLiteral("</td></tr>"));
    izlaz.Parametar(QStringLiteral("<tr><td><b>Do datuma:</b></td><td>") + funkcije::KratkiDatum(o.do_) +
                    QStringLiteral("</td></tr>"));
    izlaz.Parametar(QStringLiteral("<tr><td><b>Valuta:</b></td><td>") + HtmlTekst(o.valuta) +
                    QStringLiteral("</td></tr>"));
    izlaz.Parametar(QStringLiteral("</table>"));
    izlaz.Zaglavlje(k.modul, naziv);
    izlaz.Pisi(QStringLiteral("<div>&nbsp;</div>"));
    izlaz.Pisi(
        v == Vrsta::IRA
            ? QStringLiteral(
                  "<table cellpadding=\"0\" cellspacing=\"0\" style=\"font-size: 2.8mm; width: 100%\">")
            : QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\" style=\"width: 100%\">"));
    izlaz.Pisi(s.Zaglavlje());

    const int n = BrojIznosa(v);
    // The grand total starts from the carry-forward while the partner sums start from zero. With
    // 1000 carried forward and rows of 200 and 50, the last line shows 1250 and the partner lines
    // add up to 250.
    std::vector<rtl::Currency> ukupno = d.donos, partner(n);
    // The received book takes its styles from the bookkeeping, while the issued book uses one
    // fixed set for all of them. Empty entries leave the cell without a style attribute.
    const StiloviURA st = v == Vrsta::URA ? k.stiloviURA
                                          : StiloviURA{"text-align: right",
                                                       "text-align: right",
                                                       "text-align: right",
                                                       "",
                                                       "",
                                                       "text-align: right; white-space: nowrap",
                                                       "border-bottom: solid 1px black; text-align: right; "
                                                       "white-space: nowrap",
                                                       "text-align: right; white-space: nowrap"};
    for (size_t i = 0; i < d.redovi.size(); ++i) {
        // Korak stands first so that it is called for every row, even where the bookkeeping
        // doesn't allow cancelling and its result is ignored.
        if (!izlaz.Korak() && k.odustajanje)
            return false;
        const RedakPoPartneru& r = d.redovi[i];
        const QString kupac = HtmlTekst(r.partnerNaziv) + QStringLiteral("<br>") + HtmlTekst(r.partnerPosta);
        // Only the detail line is skipped in the totals-only print; the sums below are still built
        // from every row.
        if (!o.samoUkupnoZaPP) {
            QString t = QStringLiteral("<tr>");
            // With k.redniBroj set, item 3 of voucher 12 appears as 12-3, otherwise just as 12.
            t += QStringLiteral("<td class=\"cell\"") + stil(st.rbr) + QLatin1Char('>') +
                 QString::number(r.broj) +
                 (k.redniBroj ? QLatin1Char('-') + QString::number(r.redniBroj) : QString()) +
                 QStringLiteral("</td>");
            t += QStringLiteral("<td class=\"cell\"") + stil(st.broj) + QLatin1Char('>') + HtmlTekst(r.opis) +
                 QStringLiteral("<br>") + HtmlTekst(r.kratkiNaziv) + QLatin1Char(' ') +
                 QString::number(r.broj) + QStringLiteral("</td>");
            t += QStringLiteral("<td class=\"cell\"") + stil(st.datum) + QLatin1Char('>') +
                 funkcije::KratkiDatum(r.datumDokumenta) + QStringLiteral("</td>");
            t += QStringLiteral("<td class=\"cell\"") + stil(st.partner) + QLatin1Char('>') + kupac +
                 QStringLiteral("&nbsp;</td>");
            t += QStringLiteral("<td class=\"cell\"") + stil(st.oib) + QLatin1Char('>') + HtmlTekst(r.oib) +
                 QStringLiteral("&nbsp;<br>") + HtmlTekst(r.mb) + QStringLiteral("&nbsp;</td>");
            t += s.Iznosi(r.iznosi, QStringLiteral("cell"), st.iznos) + QStringLiteral("</tr>");
            izlaz.Pisi(t);
        }
        for (int c = 0; c < n; ++c) {
            ukupno[c] += r.iznosi[c];
            partner[c] += r.iznosi[c];
        }
        // A group is a run of rows with the same partner text.
        const bool kraj = i + 1 == d.redovi.size() || d.redovi[i + 1].partnerNaziv != r.partnerNaziv ||
                          d.redovi[i + 1].partnerPosta != r.partnerPosta;
        if (kraj) {
            // The issued book's subtotal shows both name and place. The received book does so only
            // with cijeliPartnerURA, though a change of place starts a new group either way.
            const QString oznaka = v == Vrsta::IRA || k.cijeliPartnerURA ? kupac : HtmlTekst(r.partnerNaziv);
            // The label spans the five leading cells of a detail row, from the ordinal number to
            // the tax number, so the sums land under their amount columns.
            izlaz.Pisi(
                QStringLiteral("<tr><td class=\"sum\" colspan=\"5\" style=\"border-bottom: solid 1px black; "
                               "text-align: left\">") +
                oznaka + QStringLiteral("</td>") + s.Iznosi(partner, QStringLiteral("sum"), st.podzbroj) +
                QStringLiteral("</tr>"));
            // Resets all n sums to zero for the next partner while keeping the size that the loop
            // above indexes.
            partner.assign(n, rtl::Currency());
        }
    }
    // Written even when there are no rows, in which case the total equals the carry-forward.
    izlaz.Pisi(QStringLiteral("<tr><td class=\"sum\" colspan=\"5\" style=\"text-align: left\">Ukupno:</td>") +
               s.Iznosi(ukupno, QStringLiteral("sum"), st.ukupno) + QStringLiteral("</tr>"));
    izlaz.Pisi(QStringLiteral("</table>"));
    izlaz.Pisi(QStringLiteral("</body>"));
    izlaz.Pisi(QStringLiteral("</html>"));
    return true;
}

} // namespace tax::popartneru
