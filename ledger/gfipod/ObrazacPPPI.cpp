/*
 * Fills, sums and prints the 25-position review of receipts and expenses of a self-employed
 * taxpayer. PopuniIzKnjiga runs four queries, over the chosen book, the staff records and the
 * mapped accounts, stores the results as text under their position numbers and ends with
 * DajZbrojeve. The formatted text is the state shared by filling, summing and printing, so
 * DajZbrojeve reads it back through broj and formats it again. KnjigeKPI and OdabranaKnjiga give
 * the book to fill from, ProcitajObveznika the taxpayer, and UpisiHtml prints the outcome.
 */
#include "ledger/gfipod/ObrazacPPPI.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "ledger/gfipod/Punjenje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"

#include <QRegularExpression>

namespace ledger::gfipod::pppi {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Position n is the entry at n - 1: 1 to 7 are receipts, 8 to 16 expenses, 17 the result and 18 to
// 25 the supplement. DajZbrojeve and UpisiHtml use these numbers directly, so an inserted row
// would shift them. The row numbers restart in the parts and are no key.
const char* const kPozicije[kBrojPozicija][2] = {
    {"1.", "Primici u gotovini"},
    {"2.", "Primici putem žiroračuna"},
    {"3.", "Primici u naravi"},
    {"4.", "Primici u svezi otuđenja"},
    {"5.",
     "Primici poreznog razdoblja u visini iznosa evidentiranih izdataka nastalih temeljem amortizacije iz "
     "članka 20. stavak 7. Zakona"},
    {"6.", "PDV u primicima (1)"},
    {"7.", "UKUPNI PRIMICI (1.+2.+3.-6.)"},
    {"1.", "Izdaci u gotovini"},
    {"2.", "Izdaci putem žiroračuna"},
    {"3.", "Izdaci u naravi"},
    {"4.", "Izdaci otpisa"},
    {"5.", "Izdaci reprezentacije"},
    {"6.", "Izdaci u vezi s otuđenjem"},
    {"7.", "PDV u izdacima (2)"},
    {"8.", "Izdaci koji se porezno ne priznaju iz članka 33. Zakona"},
    {"9.", "UKUPNI IZDACI (1.+2.+3.-7.-8.)"},
    {"IV.", "OSTVARENI DOHODAK/GUBITAK (II.7-III.9)"},
    {"1.", "Broj zaposlenih radnika na dan 31. prosinca"},
    {"2.",
     "Razlika između prometa po žiroračunu i iskazanih primitaka pod II.2. (2.1.+2.2.+2.3.+2.4.+2.5.+2.6)"},
    {"2.1.", "Polog utroška koji je iskazan pod II.1."},
    {"2.2.", "Polog utrška iz ranijeg poreznog razdoblja"},
    {"2.3.", "Primljeni iznos kredita"},
    {"2.4.", "Primljeni iznos pozajmice"},
    {"2.5.",
     "Primljeni iznos po osnovi državnih pomoći, poticaja i potpora namijenjenih za nabavu dugotrajne "
     "imovine koja podliježe amortizaciji"},
    {"2.6.", "Ostali nenavedeni primici, koji se ne smatraju oporezivim primicima"},
};

// A number of the Croatian format (decimal comma, no grouping), or nothing.
std::optional<double> broj(const QString& tekst) {
    // Takes an optional sign, then digits with or without a comma part, or a comma part alone: 12
    // and 12,5 and ,5 pass, while an empty text and 1.234 do not. Grouping dots therefore have to
    // be removed by the caller.
    static const QRegularExpression oblik(QStringLiteral("^[+-]?(\\d+(,\\d*)?|,\\d+)$"));
    const QString t = tekst.trimmed();
    if (!oblik.match(t).hasMatch())
        return std::nullopt;
    return QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

QString RedniBroj(int n) {
    return n >= 1 && n <= kBrojPozicija ? QString::fromUtf8(kPozicije[n - 1][0]) : QString();
}

QString OpisPozicije(int n) {
    return n >= 1 && n <= kBrojPozicija ? QString::fromUtf8(kPozicije[n - 1][1]) : QString();
}

// The same four positions that DajZbrojeve writes; UpisiHtml uses this to choose the rows in bold.
bool JeZbroj(int n) {
    return n == 7 || n == 16 || n == 17 || n == 19;
}

// The zero test comes after the rounding, so 0,004 gives an empty text and not a formatted zero.
QString OblikujBroj(double v) {
    const long double z = shell::ZaokruziNa(2, static_cast<long double>(v));
    return z == 0 ? QString() : shell::FormatirajIznos(z, 2);
}

// A dot is taken as grouping and dropped: 1.234,5 is read as 1234,5, and 12.50 would be read as
// 1250. Text that is no number gives an empty text, just as zero does.
QString OblikujBroj(const QString& podatak) {
    const auto v = broj(QString(podatak).remove(QLatin1Char('.')));
    return v ? OblikujBroj(*v) : QString();
}

// Takes the dots out, sums, then formats. Without the first loop broj would refuse 1.234,50 and it
// would count as 0. The last loop brings typed amounts to two places and empties zeros and
// unreadable text. Position 18 is a count of people, so both loops pass over it.
void DajZbrojeve(IznosiPPPI& iznosi) {
    for (int n = 1; n <= kBrojPozicija; ++n)
        if (n != 18)
            iznosi[size_t(n)].remove(QLatin1Char('.'));
    const auto v = [&](int n) { return broj(iznosi[size_t(n)]).value_or(0); };
    // Position 17 reads 7 and 16 back from the text just stored, so it has to follow them. With
    // 1000 and 500 received and 250 of PDV, 7 is 1250; with 400 and 300 spent, 100 of PDV and 50
    // not recognised, 16 is 550 and 17 is 700. Positions 4, 5 and 11 to 13 enter no sum.
    iznosi[7] = OpciFormat(v(1) + v(2) + v(3) - v(6));
    iznosi[16] = OpciFormat(v(8) + v(9) + v(10) - v(14) - v(15));
    iznosi[17] = OpciFormat(v(7) - v(16));
    iznosi[19] = OpciFormat(v(20) + v(21) + v(22) + v(23) + v(24) + v(25));
    for (int n = 1; n <= kBrojPozicija; ++n)
        if (n != 18 && !iznosi[size_t(n)].isEmpty())
            iznosi[size_t(n)] = OblikujBroj(iznosi[size_t(n)]);
}

// Clears all positions first, so typed amounts are lost; 4, 5, 12 and 13 then stay empty, as no
// query here feeds them.
void PopuniIzKnjiga(ado::TADOConnection& conn, const UvjetiPunjenja& u, IznosiPPPI& iznosi) {
    iznosi = IznosiPPPI{};
    // Binds the entity and, when the text names :Od, the period; the staff count has none. What a
    // single query needs besides, such as the book, is bound by the code below before Open. The
    // day after doDatuma is passed because the texts compare with < :Do, which keeps the whole
    // last day in.
    const auto upit = [&](const QString& sql) {
        auto q = std::make_unique<ado::TADOQuery>(nullptr, QStringLiteral("qPPPI"));
        q->SetConnection(&conn);
        q->SQL.SetText(sql);
        q->Parameters.ParamByName("RO").SetValue(u.radnaOrganizacijaID);
        if (sql.contains(QLatin1String(":Od"))) {
            q->Parameters.ParamByName("Od").SetValue(u.od);
            q->Parameters.ParamByName("Do").SetValue(u.doDatuma.addDays(1));
        }
        return q;
    };
    // The rows of the chosen book behind the entity's items of the period.
    const QString redovi = QStringLiteral(
        "FROM ObrtniciKPI r JOIN ObrtniciStavke s ON s.ID = r.StavkaID JOIN ObrtniciZaglavlja z ON z.ID = "
        "s.ZaglavljeID WHERE z.RadnaOrganizacijaID = :RO AND z.Datum >= :Od AND z.Datum < :Do "
        "AND r.KnjigaID = CAST(NULLIF(:Knjiga, '') AS uuid)");
    {
        // Without a depreciation account there is no write-off.
        auto q = upit("SELECT sum(coalesce(r.IzdatakGotovina, 0) + coalesce(r.IzdatakZiro, 0) + "
                      "coalesce(r.IzdatakNarav, 0) + coalesce(r.IzdatakClanak, 0))::float8 AS otpis " +
                      redovi + " AND s.KontoID = CAST(NULLIF(:Amortizacija, '') AS uuid)");
        // An empty ID turns into NULL in the query and matches no row, where casting the empty
        // text to uuid would fail.
        q->Parameters.ParamByName("Knjiga").SetValue(u.knjigaID);
        q->Parameters.ParamByName("Amortizacija").SetValue(u.kontoAmortizacijeID);
        q->Open();
        // The query takes missing parts of a row as 0 before adding them; in SQL, 100 plus NULL is
        // NULL, and the sum would lose the 100.
        iznosi[11] = OblikujBroj(q->FieldByName("otpis").AsFloat());
    }
    {
        // The aliases are p and the position number, from which the loop below builds the field
        // names, so the two lists have to agree. IzdatakClanak is negated for position 15: a
        // stored -50 becomes 50, which DajZbrojeve then subtracts from the expenses. Items without
        // an account fail the IN test and are left out.
        auto q = upit("SELECT sum(r.PrimitakGotovina)::float8 AS p1, sum(r.PrimitakZiro)::float8 AS p2, "
                      "sum(r.PrimitakNarav)::float8 AS p3, sum(r.PrimitakPDV)::float8 AS p6, "
                      "sum(r.IzdatakGotovina)::float8 AS p8, sum(r.IzdatakZiro)::float8 AS p9, "
                      "sum(r.IzdatakNarav)::float8 AS p10, sum(r.IzdatakPDV)::float8 AS p14, "
                      "(-sum(r.IzdatakClanak))::float8 AS p15 " +
                      redovi + " AND s.KontoID IN (SELECT ID FROM ObrtniciKontniPlan)");
        q->Parameters.ParamByName("Knjiga").SetValue(u.knjigaID);
        q->Open();
        for (const int n : {1, 2, 3, 6, 8, 9, 10, 14, 15})
            iznosi[size_t(n)] = OblikujBroj(q->FieldByName("p" + QString::number(n)).AsFloat());
    }
    {
        auto q = upit(
            QStringLiteral("SELECT count(DISTINCT ID) AS n FROM KadrovskaDjelatniciRadnaMjesta WHERE "
                           "RadnaOrganizacijaID = :RO AND coalesce(PrimaPlacu, 0) = 1 AND DoDatuma IS NULL"));
        q->Open();
        const int n = q->FieldByName("n").AsInteger();
        // A plain whole number without decimals, and an empty text in place of 0.
        iznosi[18] = n < 1 ? QString() : QString::number(n);
    }
    {
        // The items of every book of the period on the accounts of the codes 521 to 526.
        auto q =
            upit("SELECT k.AopOznakaPPPI::text AS oznaka, sum(" +
                 DoprinosPoNacinu(QStringLiteral("k"), QStringLiteral("ObrazacPPPI"),
                                  QStringLiteral("coalesce(s.Dugovni, 0)"),
                                  QStringLiteral("coalesce(s.Potrazni, 0)")) +
                 ")::float8 AS iznos FROM ObrtniciStavke s JOIN ObrtniciZaglavlja z ON z.ID = s.ZaglavljeID "
                 "JOIN ObrtniciKontniPlan k ON k.ID = s.KontoID WHERE z.RadnaOrganizacijaID = :RO "
                 "AND z.Datum >= :Od AND z.Datum < :Do AND EXISTS (SELECT 1 FROM ObrtniciKPI r WHERE "
                 "r.StavkaID = s.ID) AND k.AopOznakaPPPI IN ('521', '522', '523', '524', '525', '526') "
                 "GROUP BY 1");
        q->Open();
        // Code 521 goes to position 20 and 526 to 25. The IN list of the query keeps the index
        // within these six; a code added there alone would write to a wrong place. Codes without
        // items return no row and their positions stay empty.
        for (q->First(); !q->Eof(); q->Next())
            iznosi[size_t(20 + q->FieldByName("oznaka").AsString().toInt() - 521)] =
                OblikujBroj(q->FieldByName("iznos").AsFloat());
    }
    DajZbrojeve(iznosi);
}

// OdabranaKnjiga returns an index into this list, so the list must not be re-sorted between the
// two calls.
std::vector<KnjigaKPI> KnjigeKPI(ado::TADOConnection& conn) {
    ado::TADOQuery q(nullptr, QStringLiteral("qKnjigeKPI"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT k.ID, k.Naziv FROM PorezneKnjige k JOIN OpisiPoreznihKnjiga o ON o.ID = "
                       "k.OpisPorezneKnjigeID WHERE o.Naziv IN ('KPI', 'TEM') ORDER BY k.Naziv"));
    q.Open();
    std::vector<KnjigaKPI> v;
    for (q.First(); !q.Eof(); q.Next())
        v.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Naziv").AsString()});
    return v;
}

// Prefers the book with exactly this name and otherwise takes the first one, which is first by
// name in the order of KnjigeKPI. An empty list gives -1, to be tested before it is used as an
// index.
int OdabranaKnjiga(const std::vector<KnjigaKPI>& knjige) {
    for (size_t k = 0; k < knjige.size(); ++k)
        if (knjige[k].naziv == QLatin1String("Knjiga primitaka i izdataka"))
            return int(k);
    return knjige.empty() ? -1 : 0;
}

Obveznik ProcitajObveznika(ado::TADOConnection& conn, const QString& ro) {
    ado::TADOQuery q(nullptr, QStringLiteral("qObveznik"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT RO.Naziv, RO.Adresa, RO.Mjesto, RO.PorezniBroj, P.Broj, P.Naziv AS Posta "
                       "FROM RadneOrganizacije RO LEFT JOIN Poste P ON P.ID = RO.PostaID WHERE RO.ID = :RO"));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Open();
    if (q.IsEmpty())
        return {};
    const auto v = [&](const char* p) { return q.FieldByName(QLatin1String(p)).AsString(); };
    Obveznik o{v("Naziv"), {}, v("PorezniBroj")};
    // The address is all or nothing: with one of the four parts missing it stays empty. A complete
    // one reads "Lipova 5 Split, 21000 Split".
    if (!v("Adresa").isEmpty() && !v("Mjesto").isEmpty() && !v("Broj").isEmpty() && !v("Posta").isEmpty())
        o.adresa = v("Adresa") + ' ' + v("Mjesto") + ", " + v("Broj") + ' ' + v("Posta");
    return o;
}

// Nothing is recomputed, so DajZbrojeve has to run after the last change of an amount. Tables are
// opened and closed across several calls, so moving one of them breaks the page.
void UpisiHtml(const Obveznik& o, int godina, const IznosiPPPI& iznosi, const QString& nadnevak) {
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"));
    RepWrite(QStringLiteral("<html><head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite("<title>OBRTNICI - OBRAZAC P-PPI " + HtmlTekst(kVerzijaPPPI) + "</title>");
    RepWrite(QStringLiteral("<style type=\"text/css\">td { padding: 0.5mm }</style>"));
    RepWrite(QStringLiteral("</head><body>"));
    RepWrite(QStringLiteral(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td class=\"fontVeliki\"></td>"
        "<td class=\"fontVeliki\" align=\"right\"><b>Obrazac P-PPI &nbsp;&nbsp;</b></td></tr>"
        "<tr><td class=\"fontVeliki\"></td><td class=\"fontVeliki\"></td></tr></table>"));
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">"));
    RepWrite(QStringLiteral(
        "<tr><td colspan=\"2\" class=\"fontVeliki okvirLTR\" align=\"center\"><b>PREGLED POSLOVNIH "
        "PRIMITAKA I IZDATAKA OD SAMOSTALNE DJELATNOSTI</b></td></tr>"));
    RepWrite("<tr><td colspan=\"2\" class=\"fontVeliki okvirLRB\" align=\"center\"><b>OSTVARENIH U " +
             QString::number(godina) + " GODINI</b></td></tr>");
    RepWrite(
        QString::fromUtf8("<tr><td colspan=\"2\" class=\"fontVeliki bojaSiva okvirLRB\"><b>I. OPĆI PODACI O "
                          "POREZNOM OBVEZNIKU</b></td></tr>"));
    const std::pair<const char*, QString> opci[] = {
        {"1. IME I PREZIME:", o.ime},
        {"2. ADRESA PREBIVALIŠTA/UOBIČAJENOG BORAVIŠTA:", o.adresa},
        {"3. OIB:", o.oib}};
    for (const auto& [natpis, vrijednost] : opci)
        RepWrite(
            "<tr><td width=\"30%\" class=\"fontVeliki okvirLB\">" + HtmlTekst(QString::fromUtf8(natpis)) +
            "</td><td width=\"60%\" class=\"fontVeliki okvirLRB\">" + HtmlTekst(vrijednost) + "</td></tr>");
    RepWrite(QStringLiteral("</table>"));
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\">"));
    RepWrite(QStringLiteral(
        "<tr class=\"bojaSiva\"><td width=\"5%\" class=\"fontVeliki okvirLB\"></td><td width=\"60%\" "
        "class=\"fontVeliki okvirLB\" align=\"center\">O P I S</td><td width=\"35%\" "
        "class=\"fontVeliki okvirLRB\" align=\"center\">IZNOS (u valuti obračuna)</td></tr>"));
    const auto sekcija = [](const char* broj, const char* naziv) {
        RepWrite("<tr class=\"bojaSiva\"><td class=\"fontVeliki okvirLB\" align=\"center\"><b>" +
                 QString::fromLatin1(broj) + "</b></td><td colspan=\"2\" class=\"fontVeliki okvirLRB\"><b>" +
                 HtmlTekst(QString::fromUtf8(naziv)) + "</b></td></tr>");
    };
    for (int n = 1; n <= kBrojPozicija; ++n) {
        // The result has no heading here, because position 17 carries "IV." as its own row number.
        if (n == 1)
            sekcija("II.", "P R I M I C I");
        else if (n == 8)
            sekcija("III.", "I Z D A C I");
        else if (n == 18)
            sekcija("V.", "DODATAK PREGLEDU POSLOVNIH PRIMITAKA I IZDATAKA");
        // The tags go around text that HtmlTekst has already processed; the other way round they
        // would pass through it too. The amount itself is not set in bold.
        const auto podebljano = [&](const QString& s) { return JeZbroj(n) ? "<b>" + s + "</b>" : s; };
        RepWrite("<tr><td class=\"fontVeliki okvirLB\" align=\"center\">" +
                 podebljano(HtmlTekst(RedniBroj(n))) + "</td><td class=\"fontVeliki okvirLB\">" +
                 podebljano(HtmlTekst(OpisPozicije(n))) +
                 "</td><td class=\"fontVeliki okvirLRB\" align=\"right\">" + HtmlTekst(iznosi[size_t(n)]) +
                 "</td></tr>");
    }
    RepWrite(QStringLiteral("</table><div>&nbsp;</div>"));
    RepWrite(
        "<table width=\"100%\" border=\"0\" cellspacing=\"0\"><tr><td width=\"15%\" "
        "class=\"fontVeliki\">NADNEVAK "
        "</td><td width=\"25%\" class=\"fontVeliki okvirLTRB\">" +
        HtmlTekst(nadnevak) +
        "</td><td width=\"20%\" class=\"fontVeliki\"></td><td width=\"40%\" class=\"fontVeliki "
        "okvirB\">&nbsp;"
        "</td></tr><tr><td colspan=\"3\" class=\"fontVeliki\"></td><td class=\"fontVeliki\" align=\"center\">"
        "POTPIS POREZNOG OBVEZNIKA</td></tr></table>");
    RepWrite(QStringLiteral("<div>&nbsp;</div>"));
    // The notes (1) and (2) answer the marks in the descriptions of positions 6 and 14. They are
    // plain ASCII, so the Latin-1 conversion is enough here.
    for (const char* b : {"(1) iznos upisuju samo porezni obveznici koji su istovremeno i obveznici poreza "
                          "na dodanu vrijednost",
                          "(2) iznos upisuju samo porezni obveznici koji su istovremeno i obveznici poreza "
                          "na dodanu vrijednost"})
        RepWrite("<div class=\"fontVeliki\">" + QString::fromLatin1(b) + "</div>");
    RepWrite(QStringLiteral("</body></html>"));
}

} // namespace ledger::gfipod::pppi
