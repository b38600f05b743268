/*
 * Fills the amounts of a VAT return from the tax books and returns them as formatted texts by
 * field name. The older layouts go through one SQL statement: UpitPunjenja collects the sums each
 * row needs in Izvor objects, puts them into common table expressions and selects one column per
 * field, which NapuniObrazac reads by name. The shared return instead runs one query per source of
 * amounts, then spreads the sums over the cells by a table of contributions. Both ways round
 * amounts to two decimals and leave sections that have no book behind them to other code.
 */
#include "tax/stari/PunjenjeObrascaPDVStari.h"

#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/PunjenjePDV.h"

#include <QStringList>
#include <functional>
#include <utility>

namespace tax::stari {

namespace {

// The sums one source (a book's rows of the period) gives, each under an alias of its own;
// the same column over the same positions is summed once.
class Izvor {
public:
    // The value is an SQL template whose %1 takes the column name, and the condition turns a
    // position list into a filter. Call popis only after the last zbroj, because each new sum adds
    // a column to the list.
    Izvor(QString naziv, QString vrijednost, std::function<QString(const QString&)> uvjet)
        : naziv_(std::move(naziv)), vrijednost_(std::move(vrijednost)), uvjet_(std::move(uvjet)) {}

    // coalesce(<source>.<alias>, 0) of the column summed over the positions (none: all rows).
    QString zbroj(const QString& stupac, const QString& pozicije) {
        // Column and positions together make the key: the same column over other positions is a
        // different sum and needs its own alias. The first sum becomes s0, the next new one s1,
        // and a repeated request gets the existing alias back.
        const QString kljuc = stupac + QLatin1Char('|') + pozicije;
        QString alias = aliasi_.value(kljuc);
        if (alias.isEmpty()) {
            alias = QStringLiteral("s%1").arg(aliasi_.size());
            aliasi_.insert(kljuc, alias);
            QString izraz = "SUM(" + vrijednost_.arg("B." + stupac) + ")";
            // The filter sits on the single SUM and not in a WHERE clause, so that one pass over
            // the book can serve rows with different positions.
            if (!pozicije.isEmpty())
                izraz += " FILTER (WHERE " + uvjet_(pozicije) + ")";
            stupci_ << izraz + " AS " + alias;
        }
        // SUM over no matching rows is null, and one null term would make a whole row's addition
        // null, hence the coalesce on each term.
        return "coalesce(" + naziv_ + "." + alias + ", 0)";
    }
    QString popis() const { return stupci_.isEmpty() ? QStringLiteral("0 AS s") : stupci_.join(", "); }
    bool prazan() const { return stupci_.isEmpty(); }

private:
    QString naziv_, vrijednost_;
    std::function<QString(const QString&)> uvjet_;
    QMap<QString, QString> aliasi_;
    QStringList stupci_;
};

QString stupacOsnovice(int stopa) {
    return "Osnovica" + QString::number(stopa);
}
QString stupacPoreza(Knjiga k, int stopa) {
    // Output tax and input tax have differently built column names: rate 25 gives Porez25 in the
    // IRA book and Pretporez25MSO otherwise.
    return k == Knjiga::IRA ? "Porez" + QString::number(stopa) : "Pretporez" + QString::number(stopa) + "MSO";
}
QString stopaKaoBroj(int stopa) {
    // Only 5 gets the leading zero, so any other rate must have two digits: 25 becomes 0.25 and 10
    // becomes 0.10.
    return stopa == 5 ? QStringLiteral("0.05") : "0." + QString::number(stopa);
}

QString kontniPlan(Knjigovodstvo k) {
    // The chart of accounts of the Financijsko ledger has no table prefix here; the other ledgers
    // put theirs in front.
    return k == Knjigovodstvo::Financijsko ? QStringLiteral("KontniPlan") : PrefiksTablica(k) + "KontniPlan";
}

QString lista(const QString& pozicije) {
    QStringList l;
    // The parts are quoted as they stand, without trimming, so the position tables must not have
    // blanks after the commas. An empty list would still give one empty item; Izvor::zbroj
    // therefore adds no filter when there are no positions.
    for (const QString& p : pozicije.split(QLatin1Char(',')))
        l << shell::QuotedStr(p);
    return l.join(", ");
}

// The book rows of the vouchers of the entity dated in the period (whole days).
QString uvjetRazdoblja(const QString& zaglavlja, const RazdobljePunjenja& r) {
    // The upper bound is the day after the last one, exclusive: a period ending on 31 January
    // tests for dates before 1 February, which keeps vouchers that carry a time of day on the
    // 31st.
    return zaglavlja + ".RadnaOrganizacijaID = " + shell::QuotedStr(r.radnaOrganizacijaID) + " AND " +
           zaglavlja + ".Datum >= " + shell::SQLDatum(r.od, true) + " AND " + zaglavlja + ".Datum < " +
           shell::SQLDatum(r.do_.addDays(1), true);
}

} // namespace

QString UpitPunjenja(Izgled i, Knjigovodstvo k, const RazdobljePunjenja& r) {
    const QString p = PrefiksTablica(k);
    const bool obrtnici = k == Knjigovodstvo::Obrtnici;
    // The double-entry ledgers match the account's one position, blanks around it aside; the
    // craftsmen's accounts list several, separated by commas or blanks, each matched whole.
    const auto uvjet = [obrtnici](const QString& pozicije) {
        // The operator && is true when the two arrays share at least one element, so an account
        // listing several codes counts once for a row even if two of them match.
        return obrtnici ? "B.Pozicije && ARRAY[" + lista(pozicije) + "]::text[]"
                        : "btrim(K.PDVPozicija::text) IN (" + lista(pozicije) + ")";
    };
    // The craftsmen report only the part of an invoice paid in the period. With tax 250 on a total
    // of 1250 and 500 paid, the row counts 250 * 500 / 1250 = 100. NULLIF turns a zero total into
    // null, which SUM skips, instead of a division by zero. The two books spell the total's column
    // differently, so each needs its own template.
    const QString udio =
        obrtnici ? QStringLiteral("%1 * B.IznosZatvaranja / NULLIF(B.UkupanIznos, 0)") : QStringLiteral("%1");
    const QString udioURA =
        obrtnici ? QStringLiteral("%1 * B.IznosZatvaranja / NULLIF(B.UkupniIznos, 0)") : QStringLiteral("%1");
    Izvor ira("I", udio, uvjet), ura("U", udioURA, uvjet), bla("L", QStringLiteral("ISNULL(%1, 0)"), uvjet);

    QStringList izrazi;
    for (const RedObrasca& red : RedoviObrasca(i)) {
        const QString kod = QLatin1String(red.kod);
        // This row gets a constant zero, yet it must still be selected under its field name
        // because the result is read by name.
        if (kod == QLatin1String("I2")) {
            izrazi << "0 AS " + red.vrijednost();
            continue;
        }
        // Rows calculated from other rows, and rows with no book, get no column here.
        if (red.racuna || red.knjiga == Knjiga::Nijedna)
            continue;
        Izvor& knjiga = red.knjiga == Knjiga::IRA ? ira : ura;
        const QString pozicije = QLatin1String(red.pozicije);
        if (red.stupci == Stupci::Vrijednost) {
            const QString stupac = QLatin1String(red.stupacKnjige);
            // This column is not summed from the book; the field gets zero as its base amount.
            QString izraz = stupac == QLatin1String(kMedjunarodniPrijevoz) ? QStringLiteral("0")
                                                                           : knjiga.zbroj(stupac, pozicije);
            // For craftsmen the invoices of the "BLA" books are added in full, without the paid
            // share and without a position filter. Row I1 takes them only in the 2013.01 layout,
            // row I3 in each layout handled here.
            if (obrtnici &&
                (kod == QLatin1String("I3") || (kod == QLatin1String("I1") && i == Izgled::v201301)))
                izraz += " + " + bla.zbroj(stupac, {});
            izrazi << "round(" + izraz + ", 2) AS " + red.vrijednost();
            continue;
        }
        // The issued invoices of "BLA" books count in rows II.1 to II.3 too.
        const bool sBla = obrtnici && (kod == QLatin1String("II1") || kod == QLatin1String("II2") ||
                                       kod == QLatin1String("II3"));
        QStringList osnovica, izPoreza, porez;
        // A row can cover several rates, and each has its own columns. At least one rate is
        // needed, since an empty join would leave round without its first argument.
        for (int stopa : StopeRetka(red, i, k)) {
            QString o = knjiga.zbroj(stupacOsnovice(stopa), pozicije);
            QString t = knjiga.zbroj(stupacPoreza(red.knjiga, stopa), pozicije);
            if (sBla) {
                o += " + " + bla.zbroj(stupacOsnovice(stopa), {});
                t += " + " + bla.zbroj(stupacPoreza(red.knjiga, stopa), {});
            }
            osnovica << o;
            porez << t;
            // The base worked back from the tax: tax 50 at 25 percent gives 50 / 0.25 = 200. The
            // brackets matter because the tax may already be a sum of two terms, and without them
            // only the last would be divided.
            izPoreza << "(" + t + ") / " + stopaKaoBroj(stopa);
        }
        if (red.stupci == Stupci::Tri) {
            izrazi << "round(" + osnovica.join(" + ") + ", 2) AS " + red.osnovica();
            izrazi << "round(" + izPoreza.join(" + ") + ", 2) AS " + red.izPoreza();
        }
        // Rounding comes after the rates are added, so a row carries one rounding and not one per
        // rate.
        izrazi << "round(" + porez.join(" + ") + ", 2) AS " + red.porez();
    }

    QString upit = "WITH ";
    if (!obrtnici) {
        // The remaining %1 is the book, filled in below with IRA or URA. Book entries whose tax
        // book is flagged NeUlaziUPDVObrazac are left out; a null flag counts as 0, so such books
        // stay in.
        const QString od = " FROM " + p + "Stavke S INNER JOIN " + p +
                           "%1 B ON S.ID = B.StavkaID INNER JOIN " + kontniPlan(k) +
                           " K ON S.KontoID = K.ID INNER JOIN " + p +
                           "Zaglavlja Z ON Z.ID = S.ZaglavljeID INNER JOIN PorezneKnjige PK ON (B.KnjigaID = "
                           "PK.ID AND ISNULL(PK.NeUlaziUPDVObrazac, 0) = 0) WHERE " +
                           uvjetRazdoblja("Z", r);
        upit += "I AS (SELECT " + ira.popis() + od.arg("IRA") + "), U AS (SELECT " + ura.popis() +
                od.arg("URA") + ")";
        // Sums without GROUP BY give a single row even when no voucher matches, so the cross join
        // of the sources is one row too. Adding a GROUP BY to a source would multiply the result.
        return upit + " SELECT " + izrazi.join(", ") + " FROM I, U";
    }
    // The amounts paid in the period on each book row: its links to items of the entity's
    // vouchers of the period entered in the receipts-and-expenses book outside "TEM" books.
    const QString placeno =
        "(SELECT R.ID, SUM(V.Iznos1 + V.Iznos2) AS IznosZatvaranja FROM ObrtniciZaglavlja Z INNER JOIN "
        "ObrtniciStavke S ON " +
        uvjetRazdoblja("Z", r) +
        " AND S.ZaglavljeID = Z.ID INNER JOIN ObrtniciKPI KPI ON KPI.StavkaID = S.ID INNER JOIN "
        "PorezneKnjige PK "
        "ON KPI.KnjigaID = PK.ID INNER JOIN OpisiPoreznihKnjiga OPK ON PK.OpisPorezneKnjigeID = OPK.ID AND "
        "OPK.Naziv <> 'TEM' INNER JOIN ObrtniciVeze V ON S.ID = V.Stavka1ID OR S.ID = V.Stavka2ID INNER JOIN "
        "Obrtnici%1 R ON (R.StavkaID = V.Stavka1ID AND S.ID = V.Stavka2ID) OR (R.StavkaID = V.Stavka2ID AND "
        "S.ID "
        "= V.Stavka1ID) GROUP BY R.ID)";
    // The account's codes: commas and blanks separate them, and double quotes keep one code
    // whole, blanks and all ("21 22" quoted is one code, which is none of the return's).
    const QString od =
        " FROM (SELECT B.*, ARRAY(SELECT coalesce(m[1], m[2]) FROM "
        "regexp_matches(coalesce(K.PDVPozicija::text, ''), '\"([^\"]*)\"|([^[:space:],\"]+)', 'g') AS m) "
        "AS Pozicije, P.IznosZatvaranja FROM Obrtnici%1 B INNER JOIN ObrtniciStavke S ON "
        "B.StavkaID = S.ID INNER JOIN ObrtniciKontniPlan K ON S.KontoID = K.ID INNER JOIN " +
        placeno + " P ON P.ID = B.ID) B";
    // The paid share travels with the row: B.IznosZatvaranja and B.Pozicije of the derived table.
    const QString odIRA = od.arg("IRA"), odURA = od.arg("URA");
    // One arg call fills in the book twice, in the outer table and in the payment subquery built
    // into it, so the two cannot differ. The inner join to that subquery drops invoices with no
    // payment in the period. L is independent of payments: it takes the "BLA" invoices by their
    // document date.
    upit +=
        "I AS (SELECT " + ira.popis() + odIRA + "), U AS (SELECT " + ura.popis() + odURA +
        "), L AS (SELECT " + bla.popis() +
        " FROM ObrtniciIRA B INNER JOIN ObrtniciStavke S ON S.ID = B.StavkaID INNER JOIN ObrtniciZaglavlja Z "
        "ON Z.ID = S.ZaglavljeID INNER JOIN PorezneKnjige PK ON PK.ID = B.KnjigaID INNER JOIN "
        "OpisiPoreznihKnjiga OPK ON PK.OpisPorezneKnjigeID = OPK.ID WHERE Z.RadnaOrganizacijaID = " +
        shell::QuotedStr(r.radnaOrganizacijaID) + " AND B.DatumDokumenta >= " + shell::SQLDatum(r.od, true) +
        " AND B.DatumDokumenta < " + shell::SQLDatum(r.do_.addDays(1), true) + " AND OPK.Naziv = 'BLA')";
    return upit + " SELECT " + izrazi.join(", ") + " FROM I, U, L";
}

QMap<QString, QString> NapuniObrazac(ado::TADOConnection& conn, Izgled i, Knjigovodstvo k,
                                     const RazdobljePunjenja& r, int vrijemeDohvata) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPunjenje"));
    q.SetConnection(&conn);
    q.CommandTimeout = vrijemeDohvata;
    // The names selected by the query must cover PoljaPunjenja for the same layout, because the
    // fields are looked up by those names below.
    q.SQL.SetText(UpitPunjenja(i, k, r));
    q.Open();
    QMap<QString, QString> iznosi;
    for (const QString& polje : PoljaPunjenja(i))
        iznosi.insert(polje, shell::FormatirajIznos(q.FieldByName(polje).AsCurrency(), 2));
    // Where the layout's fill clears section VII, its fields, headings aside, come back as
    // formatted zeros; otherwise they are absent from the map. Inside this loop r is the row, not
    // the period.
    if (PunjenjeBrisePodatkeVII(i))
        for (const RedObrascaVII& r : RedoviObrascaVII(i))
            if (r.vrsta != VrstaRetkaVII::Naslov)
                iznosi.insert(r.polje(), shell::FormatirajIznos(rtl::Currency(), 2));
    return iznosi;
}

namespace {

// The progress line of a source's query, as the layouts word their stages.
QString tekstNapretka(Izgled i, Knjigovodstvo k, NacinPunjenja n, IzvorIznosa izvor) {
    // MjesecniIzgled reduces the layout to the one that decides the wording, so the comparison is
    // made on its result and not on i itself.
    const bool v2013 = MjesecniIzgled(i) == Izgled::v201307;
    switch (izvor) {
    case IzvorIznosa::IRA:
        // Where the payments fill 108 to 110, the invoices' own dates give only 101 to 107.
        return n == NacinPunjenja::PoRacunima ? QStringLiteral("Dohvat podataka... IRA (101-110)")
                                              : QStringLiteral("Dohvat podataka... IRA (101-107)");
    case IzvorIznosa::URA:
        if (n != NacinPunjenja::PoRacunima)
            return QStringLiteral("Dohvat podataka... URA (304-315)");
        return v2013 ? QStringLiteral("Dohvat podataka... URA (301-307)")
                     : QStringLiteral("Dohvat podataka... URA (301-315)");
    case IzvorIznosa::IRAPlaceno:
        return v2013 ? QStringLiteral("Dohvat podataka... IRA (101-110)")
                     : QStringLiteral("Dohvat podataka... IRA (108-110)");
    case IzvorIznosa::URAPlaceno:
        return v2013 ? QStringLiteral("Dohvat podataka... URA (301-307)")
                     : QStringLiteral("Dohvat podataka... URA (301-303)");
    // Daily turnover leaves the switch because its wording also depends on the ledger.
    case IzvorIznosa::Blagajna:
        break;
    }
    if (k != Knjigovodstvo::Obrtnici || MjesecniIzgled(i) == Izgled::v201501)
        return QStringLiteral("Dohvat podataka... Knjiga dnevnih prometa (201-203)");
    return v2013 ? QStringLiteral("Dohvat podataka... Knjiga dnevnih prometa (101-110 i 201-214)")
                 : QStringLiteral("Dohvat podataka... Knjiga dnevnih prometa (101-110 i 201-215)");
}

// The heading of a source's query in the SQL text. One query takes all positions of its source,
// so the headings of sections I and II (and of III) name the query of both.
QString naslovUpita(NacinPunjenja n, IzvorIznosa izvor) {
    // Any way of filling other than by invoices counts as by payments here.
    const bool placeno = n != NacinPunjenja::PoRacunima;
    switch (izvor) {
    case IzvorIznosa::IRA:
        return placeno ? QStringLiteral("-- Dohvat IRA (102-107):")
                       : QStringLiteral("-- Dohvat IRA (101-110):");
    case IzvorIznosa::URA:
        return placeno ? QStringLiteral("-- Dohvat URA (304 od 304-315):")
                       : QStringLiteral("-- Dohvat URA (za 301 od 301-315):");
    case IzvorIznosa::IRAPlaceno:
        return QStringLiteral("-- Dohvat IRA (108-110:");
    case IzvorIznosa::URAPlaceno:
        return QStringLiteral("-- Dohvat URA (301 od 301-303):");
    case IzvorIznosa::Blagajna:
        break;
    }
    return QStringLiteral("-- Dohvat Knjiga dnevnih prometa (101-110 i 201-215):");
}

} // namespace

QMap<QString, QString> NapuniZajednickiObrazac(ado::TADOConnection& conn, Izgled i, Knjigovodstvo k,
                                               NacinPunjenja n, const RazdobljePunjenja& r,
                                               const std::function<void(const QString&)>& napredak,
                                               QString* sqlTekst) {
    // The craftsmen count their daily turnover by its books by invoices too (their 2013.07 layout
    // always fills by the payments, which take it).
    std::vector<Doprinos> doprinosi = DoprinosiPunjenja(i, n);
    // The additions go into a local copy, so the shared table of contributions stays unchanged.
    // Both calls must refer to the same container, as begin and end form one range.
    if (k == Knjigovodstvo::Obrtnici && n == NacinPunjenja::PoRacunima)
        doprinosi.insert(doprinosi.end(), DnevniPrometObrtnika().begin(), DnevniPrometObrtnika().end());
    // One query per source over every position its lines take.
    QMap<IzvorIznosa, QStringList> pozicije;
    for (const Doprinos& d : doprinosi) {
        // The lookup creates the source's entry even when a contribution lists no positions, and
        // that entry alone is what gets the source queried. Repeated positions are dropped:
        // 101,102 and 102,103 give 101,102,103.
        QStringList& l = pozicije[d.izvor];
        for (const QString& p : QString::fromLatin1(d.pozicije).split(',', Qt::SkipEmptyParts))
            if (!l.contains(p))
                l << p;
    }
    const bool obrtnici = k == Knjigovodstvo::Obrtnici;
    QMap<IzvorIznosa, QMap<QString, tax::SumePozicije>> sume;
    // The map is ordered by key, so the queries, progress lines and SQL texts follow the order of
    // the IzvorIznosa values, not that of the contributions.
    for (auto it = pozicije.cbegin(); it != pozicije.cend(); ++it) {
        tax::UpitSuma u;
        u.prefiks = PrefiksTablica(k);
        u.knjiga = it.key() == IzvorIznosa::URA || it.key() == IzvorIznosa::URAPlaceno ? tax::KnjigaPDV::URA
                                                                                       : tax::KnjigaPDV::IRA;
        if (it.key() == IzvorIznosa::IRAPlaceno || it.key() == IzvorIznosa::URAPlaceno)
            u.nacin =
                obrtnici ? tax::NacinObracuna::NaplacenoObrtnici : tax::NacinObracuna::NaplacenoFinancijsko;
        // Daily turnover is chosen by its kind of rows and not by positions, so the collected
        // positions are left out of the query.
        if (it.key() == IzvorIznosa::Blagajna) {
            u.odabir =
                obrtnici ? tax::OdabirRedova::DnevniPrometKnjige : tax::OdabirRedova::DnevniPrometDokumenti;
            u.nazivUpita = QStringLiteral("qTempKDP");
            // The craftsmen's daily book of 2013.07 and 2014.01 goes by the invoices' dates.
            u.poDatumuDokumenta = MjesecniIzgled(i) != Izgled::v201501;
        } else
            u.pozicije = it.value();
        // The 2013.07 layout reads account positions from a column of its own and asks for no 13
        // percent rate.
        if (MjesecniIzgled(i) == Izgled::v201307) {
            u.stupacPozicije = QStringLiteral("PDVPozicija_v201307");
            u.bezStope13 = true;
        }
        u.radnaOrganizacijaID = r.radnaOrganizacijaID;
        u.od = r.od;
        u.do_ = r.do_;
        if (napredak)
            napredak(tekstNapretka(i, k, n, it.key()));
        // The text is appended before the query runs, so the caller's string also holds a query
        // that then fails. It is not cleared first, and a null pointer means no text is wanted.
        if (sqlTekst)
            *sqlTekst += naslovUpita(n, it.key()) + QStringLiteral("\r\n\r\n") + tax::TekstUpitaSuma(u) +
                         QStringLiteral("\r\n\r\n");
        try {
            sume[it.key()] = tax::DohvatiSume(conn, u);
        } catch (const ado::EDatabaseError& e) {
            // A database error in any source ends the whole fill: no partial amounts are returned,
            // and the exception carries the server's message with the query text. Other exceptions
            // pass through as they are.
            throw tax::GreskaDohvataPDV(QStringLiteral("Greška u dohvatu podataka.\r\n\r\n") + e.message() +
                                        QStringLiteral("\r\n\r\n") + tax::TekstUpitaSuma(u));
        }
    }

    // Starting each field at zero makes fields without contributions come back as zero and not be
    // missing from the map.
    QMap<QString, rtl::Currency> celije;
    for (const QString& p : PoljaPunjenja(i))
        celije.insert(p, rtl::Currency());
    // The map keeps pointers into the row table, so that table must outlive the loop below.
    QMap<QString, const RedObrasca*> redovi;
    for (const RedObrasca& red : RedoviObrasca(i))
        redovi.insert(QLatin1String(red.kod), &red);
    for (const Doprinos& d : doprinosi) {
        // Each contribution must name a row code of this layout, as the pointer found is used
        // directly. Several contributions may name the same row; their amounts add up in its
        // cells.
        const RedObrasca& red = *redovi.value(QLatin1String(d.redak));
        const QMap<QString, tax::SumePozicije>& s = sume.value(d.izvor);
        // Daily turnover sums come under the single key "BLA", whatever positions the contribution
        // lists.
        const QStringList poz = d.izvor == IzvorIznosa::Blagajna ? QStringList{QStringLiteral("BLA")}
                                                                 : QString::fromLatin1(d.pozicije).split(',');
        if (d.stupci) {
            // Section I: each column rounded on its own, over the pool or per position.
            for (const QString& stupac : QString::fromLatin1(d.stupci).split(',')) {
                rtl::Currency zbroj;
                // Pooled positions add exact sums and round once, separate ones add amounts
                // already rounded. Two positions of 0.004 give 0.008, thus 0.01, when pooled, but
                // 0.00 when rounded one by one. Changing the order can shift the return by cents.
                for (const QString& p : poz)
                    zbroj += d.zajedno ? s.value(p).tocno.value(stupac) : s.value(p).zaokruzeno.value(stupac);
                celije[red.vrijednost()] += d.zajedno ? zbroj.roundedTo(2) : zbroj;
            }
            continue;
        }
        for (const QString& p : poz) {
            // A position with no rows in the result gives a default entry, so it needs no special
            // case.
            const tax::IznosRetka x = s.value(p).skup(d.skup);
            // Three-column rows take two bases: osnDisable goes to the base cell and osn to the
            // cell that UpitPunjenja fills with the base worked back from the tax. Other rows take
            // the tax alone.
            if (red.stupci == Stupci::Tri) {
                celije[red.osnovica()] += x.osnDisable;
                celije[red.izPoreza()] += x.osn;
            }
            celije[red.porez()] += x.pdv;
        }
    }
    // Formatting waits until all contributions are in, so the additions work on amounts and never
    // on texts.
    QMap<QString, QString> tekstovi;
    for (auto it = celije.cbegin(); it != celije.cend(); ++it)
        tekstovi.insert(it.key(), shell::FormatirajIznos(it.value(), 2));
    return tekstovi;
}

} // namespace tax::stari
