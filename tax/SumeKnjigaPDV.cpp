/*
 * Builds and runs the one kind of query from which the amounts of the return come: sums of a VAT
 * book's columns, grouped by the VAT position of the account or gathered under one constant key.
 * TekstUpitaSuma puts the text together from the tables kStupciStopa and kSkupovi, and DohvatiSume
 * walks the same tables to read the result, so column names and reading stay in step. Names and
 * positions are written into the text and are therefore checked first, while entity and dates are
 * parameters. For collected fees placeniDio adds a subquery with the amount paid for each book
 * row.
 */
#include "tax/SumeKnjigaPDV.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

#include <stdexcept>

namespace tax {

namespace {

// One of the nine rate columns: its base column's suffix, the VAT column of the issued and of
// the received book, the rate as a divisor, the rate group and whether it holds services.
struct StupacStope {
    const char* osnovica;
    const char* porezIRA;
    const char* porezURA;
    // Kept as text because it goes into the SQL as an exact decimal and is also compared by its
    // text when the 13 % column is left out.
    const char* stopa;
    // The line group of the return, which can differ from the column's own rate: 10 % columns
    // count in group 13, and 22 and 23 % columns in group 25.
    int grupa;
    bool usluge;
};

// These names are written into the SQL as they stand, so each must be a column of the book tables.
constexpr StupacStope kStupciStopa[] = {
    {"Osnovica5", "Porez5", "Pretporez5MSO", "0.05", 5, false},
    {"Osnovica10", "Porez10", "Pretporez10MSO", "0.10", 13, false},
    {"Osnovica13", "Porez13", "Pretporez13MSO", "0.13", 13, false},
    {"Osnovica22", "Porez22", "Pretporez22MSO", "0.22", 25, false},
    {"Osnovica23", "Porez23", "Pretporez23MSO", "0.23", 25, false},
    {"Osnovica25", "Porez25", "Pretporez25MSO", "0.25", 25, false},
    {"Osnovica5_Usluge", "Porez5_Usluge", "Pretporez5MSO_Usluge", "0.05", 5, true},
    {"Osnovica10_Usluge", "Porez10_Usluge", "Pretporez10MSO_Usluge", "0.10", 13, true},
    {"Osnovica25_Usluge", "Porez25_Usluge", "Pretporez25MSO_Usluge", "0.25", 25, true},
};

struct OpisSkupa {
    Skup skup;
    // Also the prefix of the result columns: G5 gives G5_od, G5_o and G5_p.
    const char* naziv;
    // A plain function pointer, so the conditions below must be lambdas without captures.
    bool (*sadrzi)(const StupacStope&);
};

// The groups overlap: a 25 % goods column belongs to G25, R25, R and S, so sums of different
// groups must not be added together blindly. Query and reading both loop over this table, so a new
// group needs an entry here and a value in Skup.
const OpisSkupa kSkupovi[] = {
    {Skup::G5, "G5", [](const StupacStope& s) { return s.grupa == 5; }},
    {Skup::G13, "G13", [](const StupacStope& s) { return s.grupa == 13; }},
    {Skup::G25, "G25", [](const StupacStope& s) { return s.grupa == 25; }},
    {Skup::R5, "R5", [](const StupacStope& s) { return s.grupa == 5 && !s.usluge; }},
    {Skup::R13, "R13", [](const StupacStope& s) { return s.grupa == 13 && !s.usluge; }},
    {Skup::R25, "R25", [](const StupacStope& s) { return s.grupa == 25 && !s.usluge; }},
    {Skup::U5, "U5", [](const StupacStope& s) { return s.grupa == 5 && s.usluge; }},
    {Skup::U13, "U13", [](const StupacStope& s) { return s.grupa == 13 && s.usluge; }},
    {Skup::U25, "U25", [](const StupacStope& s) { return s.grupa == 25 && s.usluge; }},
    {Skup::R, "R", [](const StupacStope& s) { return !s.usluge; }},
    {Skup::S, "S", [](const StupacStope&) { return true; }},
    {Skup::U, "U", [](const StupacStope& s) { return s.usluge; }},
};

// The issued-invoice columns the fills take besides the rate columns.
const QStringList& stupciIRA() {
    static const QStringList s = QStringList(StupciOdjeljkaI()) << QStringLiteral("NePodlijezeOporezivanju");
    return s;
}

const char* porez(const StupacStope& s, KnjigaPDV k) {
    return k == KnjigaPDV::IRA ? s.porezIRA : s.porezURA;
}

// The ledger name becomes part of the table names, which cannot be parameters; anything but the
// three known names stops the query before it is built.
void provjeriPrefiks(const QString& p) {
    if (p != QLatin1String("Financijsko") && p != QLatin1String("Neprofitno") &&
        p != QLatin1String("Obrtnici"))
        throw std::invalid_argument("VAT return: unknown ledger " + p.toStdString());
}

bool kodPozicije(const QString& p) {
    // The length is tested first, so the three character accesses stay within the text.
    return p.size() == 3 && p.at(0).isDigit() && p.at(1).isDigit() && p.at(2).isDigit();
}

// The rows of the book paid in the period, each with the sum of its links to items booked in
// the period (IznosZatvaranja). A link counts from either end.
QString placeniDio(const UpitSuma& u, const QString& knjiga, const QString& kontniPlan,
                   const QString& pozicijeRacuna) {
    const QString& p = u.prefiks;
    QString uvjetPlacanja;
    // For the general ledger a link counts as payment only when its Iks is 1.
    if (u.nacin == NacinObracuna::NaplacenoFinancijsko)
        uvjetPlacanja = QStringLiteral(" AND V.Iks = 1");
    QString kpi;
    // For craftsmen the paying item must also be entered in ObrtniciKPI, in a book that enters the
    // return and whose kind is not 'TEM'.
    if (u.nacin == NacinObracuna::NaplacenoObrtnici)
        kpi = QStringLiteral(" AND EXISTS (SELECT 1 FROM ObrtniciKPI KPIP"
                             " JOIN PorezneKnjige PKP ON PKP.ID = KPIP.KnjigaID"
                             " AND coalesce(PKP.NeUlaziUPDVObrazac, 0) = 0"
                             " JOIN OpisiPoreznihKnjiga OPKP ON OPKP.ID = PKP.OpisPorezneKnjigeID"
                             " AND OPKP.Naziv <> 'TEM' WHERE KPIP.StavkaID = P.ID)");
    // Only the rows the outer query keeps need their paid amount: those of the positions asked for.
    const QString pozicije =
        pozicijeRacuna.isEmpty()
            ? QString()
            : QStringLiteral(" JOIN %1Stavke RS ON RS.ID = R.StavkaID JOIN %2 RK ON RK.ID = RS.KontoID"
                             " AND RK.%4 IN (%3)")
                  .arg(p, kontniPlan, pozicijeRacuna, u.stupacPozicije);
    // Builds the SELECT for one direction of a link: the first argument is the column with the
    // paying item, the second the one with the invoice's item. Entity and dates are tested on the
    // payment's voucher, so an invoice booked in December and paid in January counts in January.
    const auto smjer = [&](const char* placanje, const char* racun) {
        return QStringLiteral(
                   "SELECT R.ID, coalesce(V.Iznos1, 0) + coalesce(V.Iznos2, 0) AS Iznos"
                   " FROM %1Zaglavlja PZ JOIN %1Stavke P ON P.ZaglavljeID = PZ.ID"
                   " JOIN %1Veze V ON V.%3 = P.ID%4"
                   " JOIN %2 R ON R.StavkaID = V.%5%7"
                   " WHERE PZ.RadnaOrganizacijaID = :RO AND PZ.Datum >= :Od AND PZ.Datum < :DoIskljucivo%6")
            .arg(p, knjiga, QLatin1String(placanje), uvjetPlacanja, QLatin1String(racun), kpi, pozicije);
    };
    // UNION ALL is needed because equal rows are separate payments: two of 50.00 for one invoice
    // must give 100.00, and a plain UNION would keep one of them. Grouping by the book row's ID
    // leaves one row for each, so the join to the book does not multiply its amounts.
    return QStringLiteral(
               "(SELECT X.ID, SUM(X.Iznos) AS IznosZatvaranja FROM (%1 UNION ALL %2) X GROUP BY X.ID)")
        .arg(smjer("Stavka2ID", "Stavka1ID"), smjer("Stavka1ID", "Stavka2ID"));
}

} // namespace

const QStringList& StupciOdjeljkaI() {
    // The order is a rule: the entry at index n - 1 belongs to line I.n, and the fills read the
    // list by that index.
    static const QStringList s = {"TuzemniPrijenosPorezneObveze",
                                  "IsporukaDobaraUDrugimClanicamaEU",
                                  "IsporukaDobaraUnutarEU",
                                  "ObavljeneUslugeUnutarEU",
                                  "ObavljeneUslugeOsobamaIzvanHR",
                                  "SastavljanjeDobaraUDrugojClaniciEU",
                                  "IsporukeNPSuEU",
                                  "OslobodjenoTuzemstvo",
                                  "OslobodjenoIzvoz",
                                  "OslobodjenoOstalo",
                                  "VrijednostIsporuke0"};
    return s;
}

// Returns a nested query with the parameters :RO, :Od and :DoIskljucivo. The inner SELECT sums
// each column by key, the outer one combines the columns into rate groups and rounds. A bad
// description throws std::invalid_argument before the database is asked.
QString TekstUpitaSuma(const UpitSuma& u) {
    provjeriPrefiks(u.prefiks);
    const QString& p = u.prefiks;
    const QString knjiga = p + (u.knjiga == KnjigaPDV::IRA ? QStringLiteral("IRA") : QStringLiteral("URA"));
    const QString kontniPlan =
        p == QLatin1String("Financijsko") ? QStringLiteral("KontniPlan") : p + "KontniPlan";
    // The two books spell their total column differently.
    const QString ukupno =
        u.knjiga == KnjigaPDV::IRA ? QStringLiteral("B.UkupanIznos") : QStringLiteral("B.UkupniIznos");
    // For collected fees each amount is multiplied by paid / total. An invoice of 125.00 with
    // 50.00 paid in the period counts 100.00 * 50 / 125 = 40.00 of its base and 25.00 * 50 / 125 =
    // 10.00 of its VAT.
    const bool placeno = u.nacin != NacinObracuna::PoKnjizenju;
    // A row's amount column as it counts: whole, or scaled by the part paid.
    const QString udio = placeno ? QStringLiteral(" * KPI.IznosZatvaranja / %1").arg(ukupno) : QString();

    QStringList stupci;
    for (const StupacStope& s : kStupciStopa)
        stupci << QLatin1String(s.osnovica) << QLatin1String(porez(s, u.knjiga));
    if (u.knjiga == KnjigaPDV::IRA)
        stupci << stupciIRA();

    // A null counts as 0; otherwise a column that is null in all rows would sum to null and make
    // every group containing it null.
    QStringList unutarnji;
    for (const QString& c : stupci)
        unutarnji << QStringLiteral("SUM(coalesce(B.%1, 0)%2) AS %1").arg(c, udio);

    // With this constant key all selected rows fall into one group, so the result has one row, or
    // none when nothing was selected.
    QString kljuc = QStringLiteral("'BLA'::text");
    QString listaPozicija;
    QString spojevi = QStringLiteral(" JOIN %1Stavke S ON S.ID = B.StavkaID").arg(p);
    QString uvjeti;
    if (u.odabir == OdabirRedova::Pozicije) {
        QStringList lista;
        for (const QString& poz : u.pozicije) {
            if (!kodPozicije(poz))
                throw std::invalid_argument("VAT return: bad position " + poz.toStdString());
            lista << rtl::QuotedStr(poz);
        }
        // An empty list would produce IN (), which is not valid SQL.
        if (lista.isEmpty())
            throw std::invalid_argument("VAT return: no positions");
        listaPozicija = lista.join(", ");
        if (u.stupacPozicije != QLatin1String("PDVPozicija_v201401") &&
            u.stupacPozicije != QLatin1String("PDVPozicija_v201307"))
            throw std::invalid_argument("VAT return: bad position column");
        kljuc = QStringLiteral("K.%1::text").arg(u.stupacPozicije);
        spojevi += QStringLiteral(" JOIN %1 K ON K.ID = S.KontoID").arg(kontniPlan);
        // An account with no position matches nothing in this list, so its rows drop out silently;
        // RedoviBezPozicije is the check that names them.
        uvjeti += QStringLiteral(" AND K.%1 IN (%2)").arg(u.stupacPozicije, lista.join(", "));
    }
    if (placeno) {
        spojevi += QStringLiteral(" JOIN %1 KPI ON KPI.ID = B.ID")
                       .arg(placeniDio(u, knjiga, kontniPlan, listaPozicija));
        // A row without a total has no share to scale by: it is left out rather than
        // dividing by zero.
        uvjeti += QStringLiteral(" AND coalesce(%1, 0) <> 0").arg(ukupno);
    } else {
        // Only this branch joins the row's own voucher as Z. In the other branch placeniDio has
        // already limited entity and period by the payment's voucher.
        spojevi += QStringLiteral(" JOIN %1Zaglavlja Z ON Z.ID = S.ZaglavljeID").arg(p);
        // The document date applies only to daily turnover selected by its books; with any other
        // selection poDatumuDokumenta has no effect.
        const QString datum = u.poDatumuDokumenta && u.odabir == OdabirRedova::DnevniPrometKnjige
                                  ? QStringLiteral("B.DatumDokumenta")
                                  : QStringLiteral("Z.Datum");
        uvjeti += QStringLiteral(" AND Z.RadnaOrganizacijaID = :RO AND %1 >= :Od AND %1 < :DoIskljucivo")
                      .arg(datum);
    }
    // The book's own flag keeps its rows out of every return, the paid shares included (the
    // craftsmen's paid shares also leave out payments booked in such a receipts book).
    spojevi += QStringLiteral(
        " JOIN PorezneKnjige PK ON PK.ID = B.KnjigaID AND coalesce(PK.NeUlaziUPDVObrazac, 0) = 0");
    // These joins read Z, so this selection works only together with PoKnjizenju.
    if (u.odabir == OdabirRedova::DnevniPrometDokumenti)
        spojevi += QStringLiteral(" JOIN %1DokumentiKnjizenja DK ON DK.ID = Z.DokumentKnjizenjaID"
                                  " JOIN OpisiDokumenataKnjizenja ODK ON ODK.ID = DK.OpisDokumentaKnjizenjaID"
                                  " AND ODK.Naziv = 'BLA'")
                       .arg(p);
    // Must come after the join of PK, whose column it reads.
    if (u.odabir == OdabirRedova::DnevniPrometKnjige)
        spojevi += QStringLiteral(
            " JOIN OpisiPoreznihKnjiga OPK ON OPK.ID = PK.OpisPorezneKnjigeID AND OPK.Naziv = 'BLA'");
    // The craftsmen's daily-turnover books count by their books (DnevniPrometKnjige), never by the
    // position of their account: a position there would count them twice.
    if (u.odabir == OdabirRedova::Pozicije && p == QLatin1String("Obrtnici"))
        uvjeti += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM OpisiPoreznihKnjiga OPK WHERE OPK.ID = "
                                 "PK.OpisPorezneKnjigeID AND OPK.Naziv = 'BLA')");

    // Each group gives three columns: _od, the base as booked; _o, the base worked back from the
    // VAT; and _p, the VAT.
    QStringList vanjski{QStringLiteral("T.Pozicija")};
    for (const OpisSkupa& o : kSkupovi) {
        QStringList osnovice, izPoreza, porezi;
        for (const StupacStope& s : kStupciStopa) {
            // Leaving out the 0.13 columns still leaves the 10 % columns in G13, R13 and U13.
            // Every group needs at least one column, since an empty one would give round(, 2).
            if (!o.sadrzi(s) || (u.bezStope13 && QLatin1String(s.stopa) == QLatin1String("0.13")))
                continue;
            osnovice << QStringLiteral("T.%1").arg(QLatin1String(s.osnovica));
            // Each VAT column is divided by its own rate before the addition. In G25, VAT of 22.00
            // at 22 % and 25.00 at 25 % gives 100.00 + 100.00 = 200.00, while dividing 47.00 by
            // 0.25 would give 188.00.
            izPoreza
                << QStringLiteral("T.%1 / %2").arg(QLatin1String(porez(s, u.knjiga)), QLatin1String(s.stopa));
            porezi << QStringLiteral("T.%1").arg(QLatin1String(porez(s, u.knjiga)));
        }
        // The rounding is applied to the whole group, so a group can differ by a cent from the sum
        // of its parts: goods of 10.004 and services of 10.004 are 10.00 each, but together 20.01.
        vanjski << QStringLiteral("round(%1, 2)::numeric(19, 4) AS %2_od").arg(osnovice.join(" + "), o.naziv)
                << QStringLiteral("round(%1, 2)::numeric(19, 4) AS %2_o").arg(izPoreza.join(" + "), o.naziv)
                << QStringLiteral("round(%1, 2)::numeric(19, 4) AS %2_p").arg(porezi.join(" + "), o.naziv);
    }
    // Each of these columns appears twice, with four decimals for sums over several positions and
    // under _z rounded to two decimals for use as it is.
    if (u.knjiga == KnjigaPDV::IRA)
        for (const QString& c : stupciIRA())
            vanjski << QStringLiteral("T.%1::numeric(19, 4) AS %1").arg(c)
                    << QStringLiteral("round(T.%1, 2)::numeric(19, 4) AS %1_z").arg(c);

    // WHERE 1 = 1 lets every condition in uvjeti begin with AND. GROUP BY 1 groups by the key, the
    // first column of the inner SELECT.
    return QStringLiteral("SELECT %1 FROM (SELECT %2 AS Pozicija, %3 FROM %4 B%5 WHERE 1 = 1%6 GROUP BY 1) T")
        .arg(vanjski.join(", "), kljuc, unutarnji.join(", "), knjiga, spojevi, uvjeti);
}

// The map holds only keys that had rows; callers read it with value(), so a missing position gives
// default sums.
QMap<QString, SumePozicije> DohvatiSume(ado::TADOConnection& conn, const UpitSuma& u) {
    ado::TADOQuery q(nullptr, u.nazivUpita);
    q.SetConnection(&conn);
    q.SQL.SetText(TekstUpitaSuma(u));
    q.Parameters.ParamByName("RO").SetValue(u.radnaOrganizacijaID);
    q.Parameters.ParamByName("Od").SetValue(QDateTime(u.od, QTime(0, 0)));
    // The day after the period at midnight, excluded by the query, so the whole last day counts.
    // RedoviBezPozicije uses the same limits and has to keep them, or it would check other rows
    // than the fills count.
    q.Parameters.ParamByName("DoIskljucivo").SetValue(QDateTime(u.do_.addDays(1), QTime(0, 0)));
    q.Open();
    QMap<QString, SumePozicije> r;
    for (q.First(); !q.Eof(); q.Next()) {
        // The query returns one row for each key, so no entry is written twice.
        SumePozicije& s = r[q.FieldByName("Pozicija").AsString()];
        for (const OpisSkupa& o : kSkupovi) {
            const QString n = QLatin1String(o.naziv);
            // The order of the three values is that of the fields of IznosRetka: booked base,
            // base, VAT.
            s.skupovi[o.skup] =
                IznosRetka{q.FieldByName(n + "_od").AsCurrency(), q.FieldByName(n + "_o").AsCurrency(),
                           q.FieldByName(n + "_p").AsCurrency()};
        }
        // The received book has no such columns, so for it tocno and zaokruzeno stay empty.
        if (u.knjiga == KnjigaPDV::IRA)
            for (const QString& c : stupciIRA()) {
                s.tocno[c] = q.FieldByName(c).AsCurrency();
                s.zaokruzeno[c] = q.FieldByName(c + "_z").AsCurrency();
            }
    }
    q.Close();
    return r;
}

} // namespace tax
