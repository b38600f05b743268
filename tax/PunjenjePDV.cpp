/*
 * Turns a ledger, an entity and a period into sums over the VAT books and spreads them over the
 * lines of the return. A fill describes a query with upit, runs it through sume and picks
 * positions and rate groups out of the returned map into the one IznosiObrascaPDV it was given.
 * Some lines are assigned and others added to, so the order of the steps within a fill matters.
 * Both collected-fee entry points run poNaplacenimNaknadama with different rules. The checks for
 * rows without a position and for bank-statement dates run their own queries and do not touch the
 * amounts.
 */
#include "tax/PunjenjePDV.h"

#include "framework/NumberText.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/SumeKnjigaPDV.h"

#include <QDateTime>
#include <utility>

namespace tax {

namespace {

// Both ends are included: raspon(101, 107) gives the seven codes "101" to "107"; a start above the
// end gives an empty list.
QStringList raspon(int od, int do_) {
    QStringList r;
    for (int i = od; i <= do_; ++i)
        r << QString::number(i);
    return r;
}

// Runs one query of a fill; a database error ends the fill with the message to show.
QMap<QString, SumePozicije> sume(ado::TADOConnection& conn, const UpitSuma& u) {
    try {
        // Only a database error is translated below. The std::invalid_argument that TekstUpitaSuma
        // throws for a bad ledger, position or column passes through unchanged.
        return DohvatiSume(conn, u);
    } catch (const ado::EDatabaseError& e) {
        // The query text is built again from the same description, so it matches what was sent; it
        // shows the parameter names, not their values.
        throw GreskaDohvataPDV(QStringLiteral("Greška u dohvatu podataka.\r\n\r\n") +
                               QString::fromUtf8(e.what()) + QStringLiteral("\r\n\r\n") + TekstUpitaSuma(u));
    }
}

// Fills in what the queries share and leaves the remaining fields of UpitSuma at their defaults.
// The daily-turnover callers pass no positions and must set odabir before running the query,
// because a selection by positions refuses an empty list.
UpitSuma upit(const QString& prefiks, KnjigaPDV k, NacinObracuna n, const QStringList& pozicije,
              const RazdobljePDV& r) {
    UpitSuma u;
    u.prefiks = prefiks;
    u.knjiga = k;
    u.nacin = n;
    u.pozicije = pozicije;
    u.radnaOrganizacijaID = r.radnaOrganizacijaID;
    u.od = r.od;
    u.do_ = r.do_;
    return u;
}

void javi(const NapredakPunjenja& n, const char* tekst) {
    // The callback is optional: the header's default is an empty std::function, and calling an
    // empty one throws.
    if (n)
        n(QString::fromUtf8(tekst));
}

// For sums gathered here from unrounded parts; the group sums from the query already arrive
// rounded to two decimals.
rtl::Currency cent(rtl::Currency c) {
    return c.roundedTo(2);
}

// Lines III.5 to III.10 (and their twins II.5 to II.10) from one position's goods and
// services by rate group.
void dodajEUStjecanja(IznosiObrascaPDV& iz, const SumePozicije& s) {
    const Skup skupovi[] = {Skup::R5, Skup::R13, Skup::R25, Skup::U5, Skup::U13, Skup::U25};
    for (int i = 0; i < 6; ++i) {
        // Added, not assigned, because the fill by invoices calls this once for each of the
        // positions 305 to 310 and any of them may hold amounts in several groups. The same amount
        // goes to both sections, so the difference II. - III. is unchanged by it.
        iz.III(5 + i) += s.skup(skupovi[i]);
        iz.II(5 + i) += s.skup(skupovi[i]);
    }
}

// Stage E of the fills by collected fees: received invoices of positions 304, 305, 311, 314
// and 315 in full.
void primljeniUPunomIznosu(IznosiObrascaPDV& iz, const QMap<QString, SumePozicije>& ura) {
    // A position without rows is absent from the map, and value() then returns a default
    // SumePozicije without inserting a key. Group R adds up the goods columns of all rates.
    iz.III(4) = ura.value("304").skup(Skup::R);
    iz.II(4) = iz.III(4);
    dodajEUStjecanja(iz, ura.value("305"));
    const SumePozicije s311 = ura.value("311");
    const Skup grupe[] = {Skup::G5, Skup::G13, Skup::G25};
    // Position 311 alone feeds three lines here: its rate group, not its code, chooses between 11,
    // 12 and 13. A 13 % amount booked on 311 therefore lands in III.12 and II.12.
    for (int i = 0; i < 3; ++i) {
        iz.III(11 + i) = s311.skup(grupe[i]);
        iz.II(11 + i) += s311.skup(grupe[i]);
    }
    iz.III(14) = ura.value("314").skup(Skup::S);
    // Line III.15 has no base, so only the VAT part of the sum is kept.
    iz.pdv315() = ura.value("315").skup(Skup::S).pdv;
}

// Lines II.1 to II.3 by rate group, I.10 and I.11 (stages C and F).
void domaceIsporuke(IznosiObrascaPDV& iz, const SumePozicije& s) {
    // Everything is added because a fill may call this twice, once with a position's sums and once
    // with the daily turnover under the key "BLA"; an assignment would lose the first call's
    // amounts.
    iz.II(1) += s.skup(Skup::G5);
    iz.II(2) += s.skup(Skup::G13);
    iz.II(3) += s.skup(Skup::G25);
    iz.I(10) += s.zaokruzeno.value("OslobodjenoOstalo");
    iz.I(11) += s.zaokruzeno.value("VrijednostIsporuke0");
}

// The fills by collected fees of both ledgers; they differ in the paid-share rule and in
// how the daily-turnover rows are found.
void poNaplacenimNaknadama(ado::TADOConnection& conn, const QString& prefiks, NacinObracuna placeno,
                           OdabirRedova dnevniPromet, IzgledPDV izgled, const RazdobljePDV& r,
                           IznosiObrascaPDV& iz, const NapredakPunjenja& n) {
    // The steps below add to lines I.8 to I.11, II.1 to II.3 and others, so a second fill of the
    // same store would double them without this reset.
    iz.Nuliraj();
    const bool v2026 = izgled == IzgledPDV::v202601;
    // Stages A and C: issued invoices of positions 108 and 201 by the part paid.
    javi(n, "Dohvat podataka... IRA (108-111)");
    // One query serves stages A and C; the sums of position 201 wait in ira until after stage B.
    // The amounts are already scaled by the share paid in the period.
    const auto ira = sume(conn, upit(prefiks, KnjigaPDV::IRA, placeno, {"108", "201"}, r));
    const SumePozicije a = ira.value("108");
    iz.I(8) += a.zaokruzeno.value("OslobodjenoTuzemstvo");
    // From the 2026.01 layout on, the paid share of exports must stay out of I.9, because stage B
    // sets that line from the full amounts.
    if (!v2026)
        iz.I(9) += a.zaokruzeno.value("OslobodjenoIzvoz");
    iz.I(10) += a.zaokruzeno.value("OslobodjenoOstalo");
    iz.I(11) += a.zaokruzeno.value("VrijednostIsporuke0");
    // Stage B: issued invoices in full by the booking date.
    javi(n, "Dohvat podataka... IRA (101-107)");
    QStringList pozicijeB = raspon(101, 107) + raspon(201, 215);
    if (v2026)
        pozicijeB << "108";
    // PoKnjizenju takes each row whole by its voucher's date, whether or not it was paid.
    const auto b = sume(conn, upit(prefiks, KnjigaPDV::IRA, NacinObracuna::PoKnjizenju, pozicijeB, r));
    const int linijeB[] = {1, 2, 3, 4, 5, 6, 7};
    // Line I.n reads column n - 1 of StupciOdjeljkaI, so I.3 reads at(2), IsporukaDobaraUnutarEU.
    // Lines I.8, I.10 and I.11 must not be added to this list: they already hold stage A's paid
    // shares, and the assignment would overwrite them. Inside the loop n is the line number and
    // hides the progress callback of the same name.
    for (int n : linijeB) {
        rtl::Currency zbroj;
        for (const SumePozicije& s : b)
            zbroj += s.tocno.value(StupciOdjeljkaI().at(n - 1));
        // The positions are added unrounded and the total is rounded once. Two positions with
        // 0.004 each give 0.008 and so 0.01, while rounding each first would give 0.00.
        iz.I(n) = cent(zbroj);
    }
    if (v2026) {
        // Sums exports over all the positions of stage B, which is why 108 joined its list. Stage
        // A left I.9 at zero, so the assignment loses nothing.
        rtl::Currency izvoz;
        for (const SumePozicije& s : b)
            izvoz += s.tocno.value("OslobodjenoIzvoz");
        iz.I(9) = cent(izvoz);
    }
    javi(n, "Dohvat podataka... IRA (201-203)");
    // No query runs for this stage. It adds to I.10 and I.11 on top of the amounts of position 108
    // from stage A.
    domaceIsporuke(iz, ira.value("201"));
    // Stage D: received invoices of position 301 by the part paid, goods only.
    javi(n, "Dohvat podataka... URA (301-303)");
    // Position 301 alone supplies all three lines, split by rate group; the R groups leave out the
    // columns for services.
    const SumePozicije d = sume(conn, upit(prefiks, KnjigaPDV::URA, placeno, {"301"}, r)).value("301");
    iz.III(1) += d.skup(Skup::R5);
    iz.III(2) += d.skup(Skup::R13);
    iz.III(3) += d.skup(Skup::R25);
    // Stage E.
    javi(n, "Dohvat podataka... URA (304-315)");
    primljeniUPunomIznosu(iz, sume(conn, upit(prefiks, KnjigaPDV::URA, NacinObracuna::PoKnjizenju,
                                              {"304", "305", "311", "314", "315"}, r)));
    // Stage F: the daily turnover in full.
    UpitSuma f = upit(prefiks, KnjigaPDV::IRA, NacinObracuna::PoKnjizenju, {}, r);
    // The selection by books or by vouchers replaces the one by positions, which would refuse the
    // empty list given to upit.
    f.odabir = dnevniPromet;
    f.nazivUpita = QStringLiteral("qTempKDP");
    javi(n, "Dohvat podataka... Knjiga dnevnih prometa (201-203)");
    // "BLA" is the constant key that TekstUpitaSuma gives to every selection not made by
    // positions. With no daily turnover in the period the key is missing and default sums are
    // added.
    domaceIsporuke(iz, sume(conn, f).value("BLA"));
}

} // namespace

// Works in three passes over two query results. The issued invoices must be placed before the
// received ones: II.5 to II.13 are assigned from positions 205 to 213 and then increased by
// positions 305 to 313, so the reverse order would wipe out the received part.
void DohvatiIznoseZa(ado::TADOConnection& conn, const QString& prefiks, const RazdobljePDV& r,
                     IznosiObrascaPDV& iz, const NapredakPunjenja& n) {
    iz.Nuliraj();
    javi(n, "Dohvat podataka... IRA (101-111)");
    // Passes 1 and 2: the issued invoices of every position that carries section I or II.
    const auto ira = sume(conn, upit(prefiks, KnjigaPDV::IRA, NacinObracuna::PoKnjizenju,
                                     raspon(101, 111) + raspon(201, 215), r));
    for (int n = 1; n <= 11; ++n) {
        rtl::Currency zbroj;
        for (const SumePozicije& s : ira)
            zbroj += s.tocno.value(StupciOdjeljkaI().at(n - 1));
        iz.I(n) = cent(zbroj);
    }
    javi(n, "Dohvat podataka... IRA (201-215)");
    // For these three positions the rate group chooses the line: a 25 % amount booked on position
    // 201 goes to II.3, not to II.1.
    for (const char* poz : {"201", "202", "203"}) {
        const SumePozicije s = ira.value(poz);
        iz.II(1) += s.skup(Skup::G5);
        iz.II(2) += s.skup(Skup::G13);
        iz.II(3) += s.skup(Skup::G25);
    }
    // Lines II.5 to II.13: the position chooses the line, the line's rate group all its columns.
    const Skup grupa[] = {Skup::G5, Skup::G13, Skup::G25};
    for (int linija = 5; linija <= 13; ++linija)
        iz.II(linija) = ira.value(QString::number(200 + linija)).skup(grupa[(linija - 5) % 3]);
    // Lines II.14 and II.15 are not split by rate, so group S adds up all rate columns.
    iz.II(14) = ira.value("214").skup(Skup::S);
    iz.II(15) = ira.value("215").skup(Skup::S);
    // Pass 3: the received invoices.
    javi(n, "Dohvat podataka... URA (301-315)");
    const auto ura =
        sume(conn, upit(prefiks, KnjigaPDV::URA, NacinObracuna::PoKnjizenju, raspon(301, 315), r));
    // The rate again chooses the line, here from the goods columns only.
    for (const char* poz : {"301", "302", "303"}) {
        const SumePozicije s = ura.value(poz);
        iz.III(1) += s.skup(Skup::R5);
        iz.III(2) += s.skup(Skup::R13);
        iz.III(3) += s.skup(Skup::R25);
    }
    iz.III(4) = ura.value("304").skup(Skup::R);
    iz.II(4) = iz.III(4);
    for (int poz = 305; poz <= 310; ++poz)
        dodajEUStjecanja(iz, ura.value(QString::number(poz)));
    // Any of the three positions can feed any of the three lines. Section II is increased and not
    // assigned because it already holds the issued side from positions 211 to 213.
    for (int poz = 311; poz <= 313; ++poz) {
        const SumePozicije s = ura.value(QString::number(poz));
        for (int i = 0; i < 3; ++i) {
            iz.III(11 + i) += s.skup(grupa[i]);
            iz.II(11 + i) += s.skup(grupa[i]);
        }
    }
    iz.III(14) = ura.value("314").skup(Skup::S);
    iz.pdv315() = ura.value("315").skup(Skup::S).pdv;
    // The craftsmen's daily turnover (the cash sales) by its books, in full, as under cash
    // accounting: its rows carry no position.
    if (prefiks == QLatin1String("Obrtnici")) {
        // Runs after the sums by position and adds to the same lines. TekstUpitaSuma keeps the
        // books named 'BLA' out of the craftsmen's position queries, so no row is counted in both.
        UpitSuma f = upit(prefiks, KnjigaPDV::IRA, NacinObracuna::PoKnjizenju, {}, r);
        f.odabir = OdabirRedova::DnevniPrometKnjige;
        f.nazivUpita = QStringLiteral("qTempKDP");
        javi(n, "Dohvat podataka... Knjiga dnevnih prometa (201-203)");
        domaceIsporuke(iz, sume(conn, f).value("BLA"));
    }
}

// The paid share counts payments whose item is entered in ObrtniciKPI, and the daily turnover is
// recognised by its tax book.
void DohvatiIznoseZaObrtnike(ado::TADOConnection& conn, IzgledPDV izgled, const RazdobljePDV& r,
                             IznosiObrascaPDV& iz, const NapredakPunjenja& n) {
    poNaplacenimNaknadama(conn, QStringLiteral("Obrtnici"), NacinObracuna::NaplacenoObrtnici,
                          OdabirRedova::DnevniPrometKnjige, izgled, r, iz, n);
}

// The paid share counts links marked Iks = 1, and the daily turnover is recognised by the document
// type of its voucher.
void DohvatiIznoseZaFinancijsko_ObracunPremaNaplacenimNaknadama(ado::TADOConnection& conn, IzgledPDV izgled,
                                                                const RazdobljePDV& r, IznosiObrascaPDV& iz,
                                                                const NapredakPunjenja& n) {
    poNaplacenimNaknadama(conn, QStringLiteral("Financijsko"), NacinObracuna::NaplacenoFinancijsko,
                          OdabirRedova::DnevniPrometDokumenti, izgled, r, iz, n);
}

// Builds one SELECT for the issued and one for the received book and reads both as a single
// ordered list. Its exclusions must follow the fills: a row that a fill counts without a position
// must not be reported here.
QStringList RedoviBezPozicije(ado::TADOConnection& conn, const QString& prefiks, const RazdobljePDV& r,
                              bool poNaplacenimNaknadama) {
    // The prefix becomes part of the table names and cannot be a parameter, so only the three
    // known ledgers go on. Another one gives an empty list, where TekstUpitaSuma throws.
    if (prefiks != QLatin1String("Financijsko") && prefiks != QLatin1String("Neprofitno") &&
        prefiks != QLatin1String("Obrtnici"))
        return {};
    // The general ledger's chart table has no prefix; the others do, as in ObrtniciKontniPlan.
    const QString kontniPlan =
        prefiks == QLatin1String("Financijsko") ? QStringLiteral("KontniPlan") : prefiks + "KontniPlan";
    // The daily turnover that the fill counts by its books (craftsmen) or by its vouchers (the
    // general ledger by collected fees), not by positions: its rows need none. By invoices the
    // general ledger's cash vouchers count by their accounts' positions as every other row.
    QString dnevniPromet;
    // The condition relies on the aliases PK and Z of the SELECT below. For Neprofitno, and for
    // the general ledger by invoices, it stays empty and every row needs a position.
    if (prefiks == QLatin1String("Obrtnici"))
        dnevniPromet = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM OpisiPoreznihKnjiga OPK WHERE OPK.ID = "
                                      "PK.OpisPorezneKnjigeID AND OPK.Naziv = 'BLA')");
    else if (prefiks == QLatin1String("Financijsko") && poNaplacenimNaknadama)
        dnevniPromet =
            QStringLiteral(
                " AND NOT EXISTS (SELECT 1 FROM %1DokumentiKnjizenja DK JOIN OpisiDokumenataKnjizenja "
                "ODK ON ODK.ID = DK.OpisDokumentaKnjizenjaID WHERE DK.ID = Z.DokumentKnjizenjaID AND "
                "ODK.Naziv = 'BLA')")
                .arg(prefiks);
    QStringList dijelovi;
    // The pair supplies both the table suffix and the name of its invoice-number column. A
    // position that is null, empty or only spaces counts as missing.
    for (const auto& [knjiga, broj] : {std::pair{"IRA", "BrojIzlaznogRacuna"}, {"URA", "BrojUlaznogRacuna"}})
        dijelovi << QStringLiteral(
                        "SELECT '%2' AS Knjiga, B.%3::text AS Racun, K.Konto::text AS Konto, Z.Broj, "
                        "S.RedniBroj FROM %1%2 B JOIN %1Stavke S ON S.ID = B.StavkaID"
                        " JOIN %1Zaglavlja Z ON Z.ID = S.ZaglavljeID"
                        " JOIN PorezneKnjige PK ON PK.ID = B.KnjigaID"
                        " AND coalesce(PK.NeUlaziUPDVObrazac, 0) = 0"
                        " JOIN %4 K ON K.ID = S.KontoID"
                        " WHERE Z.RadnaOrganizacijaID = :RO AND Z.Datum >= :Od AND Z.Datum < :DoIskljucivo"
                        " AND trim(coalesce(K.PDVPozicija_v201401, '')) = ''%5")
                        .arg(prefiks, QLatin1String(knjiga), QLatin1String(broj), kontniPlan, dnevniPromet);
    ado::TADOQuery q(nullptr, "qRedoviBezPozicije");
    q.SetConnection(&conn);
    // The numbers order the united result by book, voucher number and item number; RedniBroj is
    // selected for this sorting alone and is not shown.
    q.SQL.SetText(dijelovi.join(" UNION ALL ") + " ORDER BY 1, 4, 5");
    q.Parameters.ParamByName("RO").SetValue(r.radnaOrganizacijaID);
    q.Parameters.ParamByName("Od").SetValue(QDateTime(r.od, QTime(0, 0)));
    // The end is the midnight after the last day and is itself excluded. For a period ending on 31
    // January the limit is 1 February 00:00, so a voucher stamped 31 January 15:30 still counts.
    q.Parameters.ParamByName("DoIskljucivo").SetValue(QDateTime(r.do_.addDays(1), QTime(0, 0)));
    q.Open();
    QStringList redovi;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString racun = q.FieldByName("Racun").AsString().trimmed();
        redovi << QStringLiteral("%1%2, konto %3, temeljnica %4")
                      .arg(q.FieldByName("Knjiga").AsString(), racun.isEmpty() ? QString() : " " + racun,
                           q.FieldByName("Konto").AsString(), q.FieldByName("Broj").AsString());
    }
    return redovi;
}

QString PorukaRedovaBezPozicije(const QStringList& redovi, const QString& prefiks) {
    if (redovi.isEmpty())
        return {};
    // The craftsmen's books have their own chart, on their own ribbon tab.
    const QString kontniPlan = prefiks == QLatin1String("Obrtnici")
                                   ? QStringLiteral("kontnom planu obrtnika (Obrtnici -> Matični podaci -> "
                                                    "Kontni plan)")
                                   : QStringLiteral("kontnom planu (Matični podaci -> Kontni plan)");
    // A long list is cut: the first rows name the accounts to mend.
    constexpr int kNajvise = 20;
    // With 23 rows the message shows 20 and then "... i još 3"; with exactly 20 no closing line is
    // added.
    QStringList prikaz = redovi.mid(0, kNajvise);
    if (redovi.size() > kNajvise)
        prikaz << QStringLiteral("... i još %1").arg(redovi.size() - kNajvise);
    // The text names the v.2014.01 position because RedoviBezPozicije tests the column
    // PDVPozicija_v201401; the two have to change together.
    return QStringLiteral("Konta ovih redova knjiga PDV-a razdoblja nemaju PDV poziciju, pa se redovi ne "
                          "zbrajaju ni u jedno polje obrasca:\r\n\r\n") +
           prikaz.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nUpišite PDV poziciju (v.2014.01) kontima u ") + kontniPlan +
           QStringLiteral(". Dok je nemaju, XML datoteka obrasca se ne formira.");
}

// Compares each statement with the one numbered one lower for the same entity, document type and
// year, so separate series do not disturb each other.
QString ProvjeriBankovneIzvode(ado::TADOConnection& conn, const QString& prefiks, const QString& ro,
                               int godina) {
    if (prefiks != QLatin1String("Financijsko") && prefiks != QLatin1String("Neprofitno") &&
        prefiks != QLatin1String("Obrtnici"))
        return {};
    ado::TADOQuery q(nullptr, "qTempBI");
    q.SetConnection(&conn);
    // If statement 6 is dated 12 March and statement 7 is dated 10 March, statement 7 is listed.
    // Equal dates pass. Without a predecessor, as for the first number of a year or after a gap,
    // the subquery is null and the row is not listed. LIMIT 1 keeps the subquery to one value when
    // a number occurs twice, and the earliest date is then used.
    q.SQL.SetText(
        QStringLiteral(
            "SELECT Z.ID, Z.RadnaOrganizacijaID, Z.DokumentKnjizenjaID, DK.Naziv AS DokumentNaziv, Z.Godina,"
            " Z.Broj, Z.Datum, ODK.Naziv AS OpisNaziv"
            " FROM %1Zaglavlja Z JOIN %1DokumentiKnjizenja DK ON DK.ID = Z.DokumentKnjizenjaID"
            " JOIN OpisiDokumenataKnjizenja ODK ON ODK.ID = DK.OpisDokumentaKnjizenjaID"
            " WHERE Z.RadnaOrganizacijaID = :RO AND Z.Godina = :Godina AND ODK.Naziv = 'BI'"
            " AND Z.Datum < (SELECT fz.Datum FROM %1Zaglavlja fz"
            " JOIN %1DokumentiKnjizenja fdk ON fdk.ID = fz.DokumentKnjizenjaID"
            " JOIN OpisiDokumenataKnjizenja odk ON odk.ID = fdk.OpisDokumentaKnjizenjaID"
            " WHERE fz.Godina = :Godina AND odk.Naziv = 'BI' AND fz.Broj = Z.Broj - 1"
            " AND fz.RadnaOrganizacijaID = Z.RadnaOrganizacijaID"
            " AND fz.DokumentKnjizenjaID = Z.DokumentKnjizenjaID ORDER BY fz.Datum LIMIT 1)"
            " ORDER BY Z.RadnaOrganizacijaID, DK.Naziv, Z.Godina, Z.Broj, Z.Datum")
            .arg(prefiks));
    q.Parameters.ParamByName("RO").SetValue(ro);
    q.Parameters.ParamByName("Godina").SetValue(godina);
    q.Open();
    QString redovi;
    for (q.First(); !q.Eof(); q.Next())
        redovi += q.FieldByName("DokumentNaziv").AsString() + " br. " + q.FieldByName("Broj").AsString() +
                  " od " + q.FieldByName("Datum").AsDateTime().date().toString(framework::ShortDateFormat()) +
                  "\r\n";
    // The heading is added only when a statement was found, so callers can test the result for
    // emptiness.
    if (redovi.isEmpty())
        return {};
    return QStringLiteral("Provjerite datume oko bankovnih izvoda:\r\n\r\n") + redovi;
}

} // namespace tax
