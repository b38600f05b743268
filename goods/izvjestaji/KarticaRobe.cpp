/*
 * Builds and prints the goods card: an item's opening balance, its lines in the period with
 * running quantity and value, and its totals. One statement does most of the arithmetic: SqlStavki
 * gives the period's lines, SqlDonosa one opening row per item, and SqlKartice joins them and adds
 * running sums, period sums and counters by window functions. IspisiKarticu writes the rows as a
 * table, while IspisiOcevidnik takes only issued quantities from the same statement for its
 * register forms. Both begin an item where RedStavke is 1 and end it where RedStavke equals
 * BrojStavki, so they depend on the statement's order.
 */
#include "goods/izvjestaji/KarticaRobe.h"

#include "framework/EAbort.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "reports/UpitIzvjestaja.h"

#include <QStringList>

namespace goods::izvjestaji {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;
using reports::DatumSql;
using reports::Iznos;
using reports::KljucSql;
using reports::SqlIzvjestaja;
using reports::TekstSql;
using rtl::Currency;

// ProdajnaBezPDV leaves the switch for the common return, which also catches a value outside the
// enumeration, so a caption comes back in any case. vrijednosti handles that case in the same way.
QString OznakaOsnove(OsnovaKartice o) {
    switch (o) {
    case OsnovaKartice::Nabavna:
        return QStringLiteral("po nabavnoj cijeni");
    case OsnovaKartice::ProdajnaSPDV:
        return QStringLiteral("po prodajnoj cijeni s PDV-om");
    case OsnovaKartice::ProdajnaBezPDV:
        break;
    }
    return QStringLiteral("po prodajnoj cijeni bez PDV-a");
}

namespace {

// How a line's quantities are taken. Normalni counts a quantity only on the side that the kind's
// direction flag opens, JednaVrsta takes both stored quantities whatever the flags say, and
// Grupirano goes by the flags but leaves a null quantity null.
enum class Nacin { Normalni, JednaVrsta, Grupirano };

// Grouping wins over a chosen kind: with grupiraj set and a dokumentID given the result is
// Grupirano, although the condition on the kind still enters both queries.
Nacin nacin(const ParametriKartice& p) {
    if (p.grupiraj)
        return Nacin::Grupirano;
    return p.dokumentID.isEmpty() ? Nacin::Normalni : Nacin::JednaVrsta;
}

// A null flag counts as 0. The conditions are written once so that the select lists and the WHERE
// parts of both queries agree on what an input, output, debit or credit kind is.
const QString kUlazni = QStringLiteral("isnull(FakturiranjeDokumenti.Ulazni, 0) = 1");
const QString kIzlazni = QStringLiteral("isnull(FakturiranjeDokumenti.Izlazni, 0) = 1");
const QString kDugovni = QStringLiteral("isnull(FakturiranjeDokumenti.Dugovni, 0) = 1");
const QString kPotrazni = QStringLiteral("isnull(FakturiranjeDokumenti.Potrazni, 0) = 1");

// The ELSE 0 matters for the sums: a line of the other side adds nothing, where a CASE without it
// would give null.
QString kada(const QString& uvjet, const QString& vrijednost) {
    return QStringLiteral("CASE WHEN ") + uvjet + QStringLiteral(" THEN ") + vrijednost +
           QStringLiteral(" ELSE 0 END");
}

// The net output amount with the header's discounts and commission.
const QString kNetoIzlaz =
    QStringLiteral("ROUND(FakturiranjeStavke.IzlazniIznos * (1 - isnull(CAST(FakturiranjeZaglavlja.Popust1 "
                   "AS numeric), 0) / 100.0) "
                   "* (1 - isnull(CAST(FakturiranjeZaglavlja.Popust2 AS numeric), 0) / 100.0) * (1 - "
                   "isnull(CAST(FakturiranjeZaglavlja.Provizija AS numeric), 0) / 100.0), 2)");
// Divisor that takes the tax out of an amount: a rate of 25 gives 1.25, and a null rate gives 1,
// which leaves the amount as it is.
const QString kStopa = QStringLiteral(
    "(1 + isnull(CAST(FakturiranjeStavke.PorezNaDodanuVrijednostPosto AS numeric), 0) / 100.0)");

// DUGUJE and POTRAZUJE of a line; uvjeti false: the one-kind mode's "s PDV-om" without the
// debit and credit conditions.
QPair<QString, QString> vrijednosti(const ParametriKartice& p, Nacin n, bool zaDonos) {
    // Only Grupirano keeps a missing quantity null. At purchase price the line's value is then
    // null as well; SUM passes over it in the opening, and SqlKartice turns it into 0 before
    // adding.
    const bool kakoUpisano = n == Nacin::Grupirano;
    const QString ulaz =
        kakoUpisano ? QStringLiteral("CAST(FakturiranjeStavke.UlaznaKolicina AS numeric)")
                    : QStringLiteral("isnull(CAST(FakturiranjeStavke.UlaznaKolicina AS numeric), 0)");
    const QString izlaz =
        kakoUpisano ? QStringLiteral("CAST(FakturiranjeStavke.IzlaznaKolicina AS numeric)")
                    : QStringLiteral("isnull(CAST(FakturiranjeStavke.IzlaznaKolicina AS numeric), 0)");
    switch (p.osnova) {
    case OsnovaKartice::Nabavna:
        // At purchase price a value needs two flags: debit and input, or credit and output. It is
        // price times quantity, not rounded here: 2.50 times 4 gives DUGUJE 10. A missing price
        // counts as 0.
        return {kada(kDugovni + QStringLiteral(" AND ") + kUlazni,
                     QStringLiteral("isnull(FakturiranjeStavke.UlaznaNabavnaCijena, 0) * ") + ulaz),
                kada(kPotrazni + QStringLiteral(" AND ") + kIzlazni,
                     QStringLiteral("isnull(FakturiranjeStavke.IzlaznaNabavnaCijena, 0) * ") + izlaz)};
    // With tax, the debit side takes ProdajniIznosSPDVom as stored. The credit side takes the
    // output amount after both discounts and the commission, applied one upon the other and
    // rounded at the end: 100 with Popust1 10, Popust2 5 and Provizija 2 becomes 100 * 0.90 * 0.95
    // * 0.98 = 83.79.
    case OsnovaKartice::ProdajnaSPDV: {
        const QString d = QStringLiteral("isnull(FakturiranjeStavke.ProdajniIznosSPDVom, 0)");
        const QString c = QStringLiteral("isnull(") + kNetoIzlaz + QStringLiteral(", 0)");
        // A single chosen kind shows both amounts without asking for the debit and credit flags.
        // The opening does not come this way: SqlDonosa passes Normalni or Grupirano and sets
        // zaDonos.
        if (n == Nacin::JednaVrsta && !zaDonos)
            return {d, c};
        return {kada(kDugovni, d), kada(kPotrazni, c)};
    }
    case OsnovaKartice::ProdajnaBezPDV:
        break;
    }
    // Without tax, the debit side first takes off PovratnaNaknadaIznos and then divides by the tax
    // factor: 130 with 5 to take off, at a rate of 25, gives 125 / 1.25 = 100. The credit side
    // divides IzlazniIznos and rounds to two decimals; the header's discounts do not enter it.
    return {kada(kDugovni, QStringLiteral("(isnull(FakturiranjeStavke.ProdajniIznosSPDVom, 0) - "
                                          "isnull(FakturiranjeStavke.PovratnaNaknadaIznos, 0)) / ") +
                               kStopa),
            kada(kPotrazni, QStringLiteral("isnull(ROUND(FakturiranjeStavke.IzlazniIznos / ") + kStopa +
                                QStringLiteral(", 2), 0)"))};
}

// The conditions both queries share after the period: kind, direction, unit, item, kinds,
// statuses, classifiers, partner.
void zajednickiUvjeti(SqlIzvjestaja& s, const ParametriKartice& p) {
    // Called by both queries, so the opening and the period's lines are narrowed to the same kind
    // and direction.
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.DokumentFakturiranjaID"), p.dokumentID);
    if (p.samoUlazni)
        s << QStringLiteral("AND ") + kUlazni;
    if (p.samoIzlazni)
        s << QStringLiteral("AND ") + kIzlazni;
}

// Unit, item, status and partner conditions of the opening, with the goods kinds and classifiers
// on top when svaRoba is true. The caller sets svaRoba only if it has joined FakturiranjeRoba and
// FakturiranjeKlasifikatori, because those two conditions name these tables and the statement
// would fail without them. The status condition needs no such test, as SqlDonosa joins
// StatusiKnjizenja in all cases.
void uvjetiRobe(SqlIzvjestaja& s, const ParametriKartice& p, bool svaRoba) {
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.poslovnaJedinicaID);
    s.Uvjet(QStringLiteral("FakturiranjeStavke.RobaID"), p.robaID);
    if (svaRoba && !UvjetVrsta(p).isEmpty())
        s << UvjetVrsta(p);
    if (!UvjetStatusa(p).isEmpty())
        s << UvjetStatusa(p);
    if (svaRoba && !UvjetKlasifikatora(p).isEmpty())
        s << UvjetKlasifikatora(p);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.partnerID);
}

// Holds for a kind with at least one of the four flags at 1. SqlStavki adds it only while no kind
// is chosen, so a chosen kind lists its lines even with no flag set.
const QString kJedanOdSmjerova = QStringLiteral(
    "AND 1 IN (isnull(FakturiranjeDokumenti.Ulazni, 0), isnull(FakturiranjeDokumenti.Izlazni, 0), "
    "isnull(FakturiranjeDokumenti.Dugovni, 0), isnull(FakturiranjeDokumenti.Potrazni, 0))");

} // namespace

// The lines of the period. The text becomes the common table s in SqlKartice, so it has no ORDER
// BY, and its column names are the ones that SqlKartice and the printing code read. The optional
// column groups end in a comma and stand before DUGUJE and POTRAZUJE, which close the select list
// in all modes.
QString SqlStavki(const ParametriKartice& p) {
    const Nacin n = nacin(p);
    const bool sva = p.svaRoba();
    SqlIzvjestaja s;
    s << QStringLiteral("SELECT");
    // isnull around each part is needed because || with a null operand gives null and would blank
    // the whole heading. NazivReda is the sort key of SqlKartice, which uses it under the same
    // svaRoba() test.
    if (sva)
        s << QStringLiteral(
            "isnull(FakturiranjeRoba.Naziv, '') || ' / ' || isnull(FakturiranjeRoba.Oznaka, '') || "
            "' / ' || isnull(FakturiranjeRoba.BarCode, '') || ' / ' || "
            "isnull(FakturiranjeRoba.KataloskaOznaka, '') AS RobaOpis, FakturiranjeRoba.Naziv AS "
            "NazivReda,");
    // The direction flags travel with the line: SqlKartice sorts and picks the price by them, and
    // the printing code uses them for the weight and the attribute table.
    s << QStringLiteral("FakturiranjeStavke.RobaID, isnull(FakturiranjeDokumenti.Izlazni, 0) AS Izlazni, "
                        "isnull(FakturiranjeDokumenti.Ulazni, 0) AS Ulazni,");
    s << QStringLiteral(
        "FakturiranjeDokumenti.Naziv AS Dokument, FakturiranjeDokumenti.Oznaka AS OznakaDokumenta, "
        "FakturiranjeZaglavlja.Broj, FakturiranjeZaglavlja.Datum,");
    // The comma belongs to the town: without Mjesto the column holds the bare Adresa, with both it
    // reads town, comma, address.
    s << QStringLiteral(
        "PoslovniPartneri.Naziv1 AS PoslovniPartner, CASE WHEN PoslovniPartneri.Mjesto IS NULL "
        "THEN '' ELSE PoslovniPartneri.Mjesto || ', ' END || isnull(PoslovniPartneri.Adresa, '') AS "
        "PPAdresa,");
    s << QStringLiteral("CAST(FakturiranjeStavke.PorezNaDodanuVrijednostPosto AS numeric) AS PDVPosto, "
                        "FakturiranjeStavke.ID AS "
                        "StavkaID, isnull(FakturiranjeStavke.Opis, '') AS OpisUzStavku,");
    s << QStringLiteral(
        "isnull(FakturiranjeStavke.LOTBroj, '') AS LOTBroj, FakturiranjePoslovneJedinice.Oznaka AS "
        "OznakaPJ, isnull(StatusiKnjizenja.Oznaka, ' ') AS StatusKnjizenja,");
    // The piece columns exist only with p.komadi. SqlDonosa, SqlKartice and the printing code
    // refer to them under the same test and have to keep doing so.
    if (p.komadi)
        s << QStringLiteral("isnull(CAST(FakturiranjeStavke.UlazKomada AS numeric), 0) AS UlazKomada, "
                            "isnull(CAST(FakturiranjeStavke.IzlazKomada AS numeric), 0) AS IzlazKomada,");
    // Columns for the register, which IspisiOcevidnik reads, so its parameters must have ocevidnik
    // set. Part of them come from FakturiranjeRoba, which is joined below only under svaRoba(), so
    // that has to be true as well. A missing coefficient counts as 1.
    if (p.ocevidnik)
        s << QStringLiteral(
            "FakturiranjeRoba.Naziv AS NazivRobe, jmMedjuodnos.Oznaka AS MedjuodnosJedinicaMjere, "
            "isnull(FakturiranjeRoba.KoeficijentPoJediniciMjere, 1) AS KoeficijentPoJediniciMjere, "
            "FakturiranjeRobaKemikalije.NazivKemikalije, "
            "FakturiranjeRobaKemikalije.ZnakOpasnostiKemikalije, "
            "FakturiranjeRobaKemikalije.ProizvodacOpasneKemikalije, "
            "FakturiranjeRobaKemikalije.SastavOpasneKemikalije,");
    // Gathers the line's serial numbers, sorted, into one text in which a line-break tag opens
    // each entry; IspisiKarticu restores these tags after escaping. As a subquery it leaves one
    // row per item line, where a join would repeat the line and its quantities for each number. A
    // line without serial numbers gets null.
    if (p.serijskiBrojevi)
        s << QStringLiteral(
            "(SELECT string_agg('<br>- SN: ' || sb.SerijskiBroj || ', Kol: ' || "
            "isnull(sb.Kolicina, 0)::text, '' ORDER BY sb.SerijskiBroj) FROM "
            "FakturiranjeStavkeSerijskiBrojevi sb WHERE sb.StavkaID = FakturiranjeStavke.ID AND "
            "isnull(sb.SerijskiBroj, '') <> '') AS SerijskiBrojevi,");
    // The three modes side by side, for a kind that is input only and holds UlaznaKolicina 5 and
    // IzlaznaKolicina 3: Normalni gives ULAZ 5 and IZLAZ 0, JednaVrsta gives 5 and 3, and
    // Grupirano gives 5 and 0 like the first, except that a null UlaznaKolicina stays null.
    if (n == Nacin::Normalni)
        s << kada(kUlazni, QStringLiteral("isnull(CAST(FakturiranjeStavke.UlaznaKolicina AS numeric), 0)")) +
                 QStringLiteral(" AS ULAZ, ") +
                 kada(kIzlazni,
                      QStringLiteral("isnull(CAST(FakturiranjeStavke.IzlaznaKolicina AS numeric), 0)")) +
                 QStringLiteral(" AS IZLAZ,");
    else if (n == Nacin::JednaVrsta)
        s << QStringLiteral("isnull(CAST(FakturiranjeStavke.UlaznaKolicina AS numeric), 0) AS ULAZ, "
                            "isnull(CAST(FakturiranjeStavke.IzlaznaKolicina AS numeric), 0) AS IZLAZ,");
    else
        s << kada(kUlazni, QStringLiteral("CAST(FakturiranjeStavke.UlaznaKolicina AS numeric)")) +
                 QStringLiteral(" AS ULAZ, ") +
                 kada(kIzlazni, QStringLiteral("CAST(FakturiranjeStavke.IzlaznaKolicina AS numeric)")) +
                 QStringLiteral(" AS IZLAZ,");
    // false asks for the values of a period line, which lets JednaVrsta drop the debit and credit
    // conditions at the price with tax.
    const auto v = vrijednosti(p, n, false);
    s << v.first + QStringLiteral(" AS DUGUJE, ") + v.second + QStringLiteral(" AS POTRAZUJE");
    s << QStringLiteral("FROM FakturiranjeZaglavlja");
    s << QStringLiteral(
        "INNER JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID");
    s << QStringLiteral("INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID");
    s << QStringLiteral("INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID");
    s << QStringLiteral("INNER JOIN FakturiranjePoslovneJedinice ON FakturiranjePoslovneJedinice.ID = "
                        "FakturiranjeZaglavlja.PoslovnaJedinicaID");
    // An outer join, because documents without a status have to stay in; the choice "Bez statusa"
    // looks for exactly those.
    s << QStringLiteral(
        "LEFT JOIN StatusiKnjizenja ON StatusiKnjizenja.ID = FakturiranjeZaglavlja.StatusKnjizenjaID");
    s << QStringLiteral(
        "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID");
    // Goods and classifiers are joined only when several items can appear. The heading columns
    // above and the kind and classifier conditions below name these tables, which is why they test
    // sva too.
    if (sva) {
        s << QStringLiteral("INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID");
        s << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                            "FakturiranjeRoba.KlasifikatorID");
    }
    // The outer joins keep items without chemical data or a related unit. The chemicals table has
    // to hold at most one row per RobaID, since a second one would repeat the item's lines and
    // double its sums.
    if (p.ocevidnik) {
        s << QStringLiteral("LEFT JOIN FakturiranjeRobaKemikalije ON FakturiranjeRobaKemikalije.RobaID = "
                            "FakturiranjeStavke.RobaID");
        s << QStringLiteral("LEFT JOIN FakturiranjeJediniceMjere jmMedjuodnos ON jmMedjuodnos.ID = "
                            "FakturiranjeRoba.MedjuodnosJedinicaMjereID");
    }
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             KljucSql(p.RadnaOrganizacijaID);
    if (p.dokumentID.isEmpty())
        s << kJedanOdSmjerova;
    // Whole days from od to do_: the end is the start of the following day, so a document of the
    // last day entered at 14:30 is still in.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum < ") + DatumSql(p.do_.addDays(1));
    zajednickiUvjeti(s, p);
    // The flags are compared after isnull because a comparison with null is not true: without it,
    // kinds whose flag was never filled would drop out together with the internal ones.
    if (p.iskljuciInterne)
        s << QStringLiteral("AND isnull(FakturiranjeDokumenti.InterniPrijemniList, 0) <> 1 AND "
                            "isnull(FakturiranjeDokumenti.InternaPrijenosnica, 0) <> 1");
    if (p.iskljuciNarudzbenice)
        s << QStringLiteral("AND isnull(FakturiranjeDokumenti.NarudzbeniceProizvodnje, 0) <> 1 AND "
                            "isnull(FakturiranjeDokumenti.StornoNarudzbeniceProizvodnje, 0) <> 1");
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovnaJedinicaID"), p.poslovnaJedinicaID);
    // One item chosen narrows the register too: its form alone is printed.
    s.Uvjet(QStringLiteral("FakturiranjeStavke.RobaID"), p.robaID);
    // The LOT number is compared as typed; a blank one does not filter.
    if (!p.lotBroj.trimmed().isEmpty())
        s << QStringLiteral("AND FakturiranjeStavke.LOTBroj = ") + TekstSql(p.lotBroj);
    // EXISTS only tests the line, so a line with several matching rows is still listed once.
    // Trimming decides whether to filter at all; the number itself is compared as typed, spaces
    // included.
    if (!p.serijskiBroj.trimmed().isEmpty())
        s << QStringLiteral(
                 "AND EXISTS (SELECT 1 FROM FakturiranjeStavkeSerijskiBrojevi sb WHERE sb.StavkaID = "
                 "FakturiranjeStavke.ID AND sb.SerijskiBroj = ") +
                 TekstSql(p.serijskiBroj) + QStringLiteral(")");
    // These tests mirror uvjetiRobe, which SqlDonosa uses. A change to the goods, status or
    // classifier filter has to be made in both places, or the opening and the lines would cover
    // different documents.
    if (sva && !UvjetVrsta(p).isEmpty())
        s << UvjetVrsta(p);
    if (!UvjetStatusa(p).isEmpty())
        s << UvjetStatusa(p);
    if (sva && !UvjetKlasifikatora(p).isEmpty())
        s << UvjetKlasifikatora(p);
    s.Uvjet(QStringLiteral("FakturiranjeZaglavlja.PoslovniPartnerID"), p.partnerID);
    return s.tekst();
}

// The balance brought forward: sums from 1 January of the from-date's year up to the day before
// the from-date. The text becomes the common table d in SqlKartice. Grouping by RobaID gives at
// most one row per item, so the join there cannot multiply lines.
QString SqlDonosa(const ParametriKartice& p) {
    // n governs the values and is never JednaVrsta here, so opening values ask for the debit and
    // credit flags even when one kind is chosen. The quantities below go by nacin(p) instead,
    // which does tell that mode apart.
    const Nacin n = p.grupiraj ? Nacin::Grupirano : Nacin::Normalni;
    // The kind boxes and the classifiers enter the opening only with "Sva".
    const bool sva = p.robaID.isEmpty();
    SqlIzvjestaja s;
    s << QStringLiteral("SELECT FakturiranjeStavke.RobaID,");
    // Pieces are summed without a direction test, just as SqlStavki lists them.
    if (p.komadi)
        s << QStringLiteral(
            "SUM(isnull(CAST(FakturiranjeStavke.UlazKomada AS numeric), 0)) AS UlazKomada, "
            "SUM(isnull(CAST(FakturiranjeStavke.IzlazKomada AS numeric), 0)) AS IzlazKomada,");
    // Quantities count as the period rows count them: by the kind's direction unless one kind is
    // chosen, so a kind that carries an issued quantity without moving stock (an invoice made from
    // delivery notes) opens nothing.
    const QString ulaz = QStringLiteral("isnull(CAST(FakturiranjeStavke.UlaznaKolicina AS numeric), 0)");
    const QString izlaz = QStringLiteral("isnull(CAST(FakturiranjeStavke.IzlaznaKolicina AS numeric), 0)");
    // For a kind with both direction flags at 0 and IzlaznaKolicina 8 on a line, the opening adds
    // 0 to Izlaz while no kind is chosen, and 8 once that kind is chosen without grouping.
    const bool poSmjeru = nacin(p) != Nacin::JednaVrsta;
    s << QStringLiteral("SUM(") + (poSmjeru ? kada(kUlazni, ulaz) : ulaz) +
             QStringLiteral(") AS Ulaz, SUM(") + (poSmjeru ? kada(kIzlazni, izlaz) : izlaz) +
             QStringLiteral(") AS Izlaz,");
    const auto v = vrijednosti(p, n, true);
    s << QStringLiteral("SUM(") + v.first + QStringLiteral(") AS Duguje, SUM(") + v.second +
             QStringLiteral(") AS Potrazuje");
    s << QStringLiteral("FROM FakturiranjeZaglavlja");
    s << QStringLiteral(
        "INNER JOIN FakturiranjeStavke ON FakturiranjeStavke.ZaglavljeID = FakturiranjeZaglavlja.ID");
    s << QStringLiteral("INNER JOIN FakturiranjeDokumenti ON FakturiranjeDokumenti.ID = "
                        "FakturiranjeZaglavlja.DokumentFakturiranjaID");
    s << QStringLiteral("INNER JOIN FakturiranjeKlaseDokumenata ON FakturiranjeKlaseDokumenata.ID = "
                        "FakturiranjeDokumenti.KlasaID");
    s << QStringLiteral(
        "LEFT JOIN PoslovniPartneri ON PoslovniPartneri.ID = FakturiranjeZaglavlja.PoslovniPartnerID");
    s << QStringLiteral(
        "LEFT JOIN StatusiKnjizenja ON StatusiKnjizenja.ID = FakturiranjeZaglavlja.StatusKnjizenjaID");
    // The same sva goes to uvjetiRobe further down, because these joins are what its goods kind
    // and classifier conditions refer to.
    if (sva) {
        s << QStringLiteral("INNER JOIN FakturiranjeRoba ON FakturiranjeRoba.ID = FakturiranjeStavke.RobaID");
        s << QStringLiteral("LEFT JOIN FakturiranjeKlasifikatori ON FakturiranjeKlasifikatori.ID = "
                            "FakturiranjeRoba.KlasifikatorID");
    }
    s << QStringLiteral("WHERE FakturiranjeZaglavlja.RadnaOrganizacijaID = ") +
             KljucSql(p.RadnaOrganizacijaID);
    s << kJedanOdSmjerova;
    // For a from-date of 15 March this covers 1 January to 14 March of that year. A from-date of 1
    // January makes the range empty; the query then gives no rows and SqlKartice shows the
    // openings as 0.
    s << QStringLiteral("AND FakturiranjeZaglavlja.Datum < ") + DatumSql(p.od) +
             QStringLiteral(" AND FakturiranjeZaglavlja.Datum >= ") + DatumSql(QDate(p.od.year(), 1, 1));
    zajednickiUvjeti(s, p);
    uvjetiRobe(s, p, sva);
    s << QStringLiteral("GROUP BY FakturiranjeStavke.RobaID");
    return s.tekst();
}

// Assembles the final statement from common tables: s holds the lines, d the openings and, with
// atributi, a the attribute rows and sa their sums as text. The select starts from s, so an item
// that has an opening but no line in the period gives no row.
QString SqlKartice(const ParametriKartice& p) {
    // The order of lines within an item, used both by window w and by the final ORDER BY. The two
    // must stay the same, otherwise the running balance would not follow the printed order and the
    // row numbered 1 would not come first. StavkaID at the end settles lines that are equal in all
    // else.
    const QString red = QStringLiteral("s.Datum, s.Izlazni, s.OznakaDokumenta, s.Broj, s.StavkaID");
    SqlIzvjestaja s;
    s << QStringLiteral("WITH s AS (");
    s << SqlStavki(p);
    s << QStringLiteral("), d AS (");
    s << SqlDonosa(p);
    s << QStringLiteral(")");
    // Attribute quantities are whole numbers here: trunc turns 2.9 into 2, and a quantity whose
    // whole part is 0 is left out.
    if (p.atributi) {
        // The attribute quantities of the card's input and output lines of goods whose classifier has
        // attribute values; an input line counts as an input also when its kind is an output kind as
        // well. UKlasifikatoru: the value is one of the classifier's own (the item's sums count
        // those only).
        s << QStringLiteral(
                 ", a AS (SELECT s.RobaID, s.StavkaID, s.Ulazni, sat.AtributID, sat.AtributStavkaID, "
                 "atr.Naziv, av.Vrijednost, trunc(sat.Kolicina)::integer AS Kolicina, EXISTS (SELECT 1 FROM "
                 "FakturiranjeRoba fr JOIN FakturiranjeKlasifikatoriAtributi ka ON ka.KlasifikatorID = "
                 "fr.KlasifikatorID WHERE fr.ID = s.RobaID AND ka.AtributID = sat.AtributID AND "
                 "av.ZaglavljeID = sat.AtributID) AS UKlasifikatoru FROM s JOIN "
                 "FakturiranjeStavkeAtributi sat ON sat.StavkaID = s.StavkaID JOIN FakturiranjeAtributi atr "
                 "ON atr.ID = sat.AtributID JOIN FakturiranjeAtributiStavke av ON av.ID = "
                 "sat.AtributStavkaID WHERE trunc(sat.Kolicina) <> 0 AND (s.Ulazni = 1 OR s.Izlazni = 1) AND "
                 "EXISTS (SELECT 1 FROM FakturiranjeRoba fr JOIN FakturiranjeKlasifikatoriAtributi ka ON "
                 "ka.KlasifikatorID = fr.KlasifikatorID JOIN FakturiranjeAtributiStavke v ON v.ZaglavljeID = "
                 "ka.AtributID WHERE fr.ID = s.RobaID)") +
                 (p.atributID.isEmpty() ? QString()
                                        : QStringLiteral(" AND sat.AtributID = ") + KljucSql(p.atributID)) +
                 QStringLiteral(")");
        // Sums per attribute value, packed into one text per item: name, value, in and out parted
        // by tabs, the values by line feeds. The CASE has no ELSE, so a side without lines stays
        // null and becomes an empty field, which sumaAtributa prints as a blank cell. A value
        // whose sums are null or 0 on both sides is dropped. sumaAtributa reads the fields by
        // position, so their order must not change.
        s << QStringLiteral(
            ", sa AS (SELECT RobaID, string_agg(Naziv || chr(9) || Vrijednost || chr(9) || "
            "isnull(Ulaz::text, '') || chr(9) || isnull(Izlaz::text, ''), chr(10) ORDER BY Naziv, "
            "Vrijednost) AS SumaAtributa FROM (SELECT RobaID, AtributID, AtributStavkaID, Naziv, "
            "Vrijednost, SUM(CASE WHEN Ulazni = 1 THEN Kolicina END) AS Ulaz, SUM(CASE WHEN Ulazni "
            "<> 1 THEN Kolicina END) AS Izlaz FROM a WHERE UKlasifikatoru GROUP BY RobaID, AtributID, "
            "AtributStavkaID, "
            "Naziv, Vrijednost) x WHERE isnull(Ulaz, 0) <> 0 OR isnull(Izlaz, 0) <> 0 GROUP BY "
            "RobaID)");
    }
    // s.* already brings names such as ULAZ and DUGUJE, so the opening sums get the prefix Donos
    // to keep the field names apart. isnull gives 0 to an item without an opening row.
    s << QStringLiteral("SELECT s.*, isnull(d.Ulaz, 0) AS DonosUlaz, isnull(d.Izlaz, 0) AS DonosIzlaz, "
                        "isnull(d.Duguje, 0) AS DonosDuguje, isnull(d.Potrazuje, 0) AS DonosPotrazuje,");
    if (p.komadi)
        s << QStringLiteral(
            "isnull(d.UlazKomada, 0) AS DonosUlazKomada, isnull(d.IzlazKomada, 0) AS "
            "DonosIzlazKomada, SUM(s.UlazKomada) OVER p AS PeriodUlazKomada, SUM(s.IzlazKomada) "
            "OVER p AS PeriodIzlazKomada,");
    // Running balances of the period alone: they start from zero at the item's first line and
    // leave out the opening, which only the closing total adds. Lines of 10 in, 4 out and 1 in
    // give a Stanje of 10, 6 and 7.
    s << QStringLiteral("SUM(isnull(s.ULAZ, 0) - isnull(s.IZLAZ, 0)) OVER w AS Stanje, "
                        "SUM(isnull(s.DUGUJE, 0) - isnull(s.POTRAZUJE, 0)) OVER w AS Saldo,");
    // The price is worked back from value and quantity: POTRAZUJE 50 at IZLAZ 4 gives 12.50. The
    // tests for 0 prevent a division by zero, and a line without quantity shows 0. A kind of both
    // directions uses the input side, and the output side only when ULAZ is 0.
    s << QStringLiteral(
        "CASE WHEN s.Ulazni = 1 AND isnull(s.ULAZ, 0) <> 0 THEN s.DUGUJE / s.ULAZ WHEN "
        "s.Izlazni = 1 AND isnull(s.IZLAZ, 0) <> 0 THEN s.POTRAZUJE / s.IZLAZ ELSE 0 END AS Cijena,");
    // Window p has no order, so the sums run over all lines of the item and repeat on each of
    // them. The printing code takes them from the last line and keeps no sums of its own.
    s << QStringLiteral(
        "SUM(isnull(s.ULAZ, 0)) OVER p AS PeriodUlaz, SUM(isnull(s.IZLAZ, 0)) OVER p AS PeriodIzlaz, "
        "SUM(isnull(s.DUGUJE, 0)) OVER p AS PeriodDuguje, SUM(isnull(s.POTRAZUJE, 0)) OVER p AS "
        "PeriodPotrazuje,");
    // The counters by which the printing code finds the first and the last row of an item: three
    // lines carry 1, 2 and 3 in RedStavke and 3 in BrojStavki.
    s << QStringLiteral("ROW_NUMBER() OVER w AS RedStavke, COUNT(*) OVER p AS BrojStavki");
    if (p.atributi)
        // Name, value and quantity by tabs, one value a line; the item's sums likewise with the
        // pieces in and out (empty when no line brought them).
        s << QStringLiteral(
            ", (SELECT string_agg(a.Naziv || chr(9) || a.Vrijednost || chr(9) || a.Kolicina, chr(10) "
            "ORDER BY a.Naziv, a.Vrijednost) FROM a WHERE a.StavkaID = s.StavkaID) AS AtributiStavke, "
            "sa.SumaAtributa");
    s << QStringLiteral("FROM s LEFT JOIN d ON d.RobaID = s.RobaID");
    // sa has at most one row per item, so this join adds no lines; an item without counted
    // attributes gets null.
    if (p.atributi)
        s << QStringLiteral("LEFT JOIN sa ON sa.RobaID = s.RobaID");
    // Both windows are named once because several columns share them. ROWS lets the frame of w
    // grow line by line, so a balance includes exactly the lines up to and including its own.
    s << QStringLiteral("WINDOW w AS (PARTITION BY s.RobaID ORDER BY ") + red +
             QStringLiteral(" ROWS UNBOUNDED PRECEDING), p AS (PARTITION BY s.RobaID)");
    // Two items of one name stay apart by their key; inputs come before outputs on a day.
    s << QStringLiteral("ORDER BY ") +
             (p.svaRoba() ? QStringLiteral("s.NazivReda, s.RobaID::text, ") : QString()) + red;
    return s.tekst();
}

namespace {

Currency c(ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(QString::fromLatin1(ime)).AsCurrency();
}

QString t(ado::TADOQuery& q, const char* ime) {
    return q.FieldByName(QString::fromLatin1(ime)).AsString();
}

// Quantities, pieces and weights print with three decimals; izn gives two for prices and values.
QString kol(Currency x) {
    return Iznos(x, 3);
}

QString izn(Currency x) {
    return Iznos(x, 2);
}

// Average price of the opening and total rows: a balance of 30 on a quantity of 6 gives 5. A
// quantity of 0 gives 0 instead of a division by zero, even when some value is left.
Currency podijeli(Currency a, Currency b) {
    return b == Currency() ? Currency() : a / b;
}

// Template of a number cell; brojevi puts in the class once per row and reuses the result for all
// its cells.
const QString kDesno = QStringLiteral("<td class=\"%1\" style=\"text-align: right; white-space: nowrap\">");

// The number cells of an opening, line, period or total row.
QString brojevi(const ParametriKartice& p, const QString& klasa, Currency komUlaz, Currency ulaz,
                Currency komIzlaz, Currency izlaz, Currency tezina, Currency stanje, Currency cijena,
                const QString& pdv, Currency duguje, Currency potrazuje, Currency saldo) {
    // Eight cells are always written, two more with komadi and one more with tezina, in the order
    // of the headings in IspisiKarticu. Opening, line, period and total rows all come through
    // here, which keeps their columns aligned; a new column also needs a heading there and new
    // colspan counts. pdv is written as given, so rows without a rate pass a blank.
    const QString d = kDesno.arg(klasa);
    QString r;
    const auto cel = [&](const QString& x) { r += d + x + QStringLiteral("</td>"); };
    if (p.komadi)
        cel(kol(komUlaz));
    cel(kol(ulaz));
    if (p.komadi)
        cel(kol(komIzlaz));
    cel(kol(izlaz));
    if (p.tezina)
        cel(kol(tezina));
    cel(kol(stanje));
    cel(izn(cijena));
    cel(pdv);
    cel(izn(duguje));
    cel(izn(potrazuje));
    cel(izn(saldo));
    return r;
}

Currency tezinaPoKomadu(bool ulazni, bool izlazni, Currency ulaz, Currency komUlaz, Currency izlaz,
                        Currency komIzlaz) {
    // Quantity over pieces: 12.5 in 5 pieces gives 2.5. Where both directions hold, the output
    // side is computed last and wins if it has pieces. Without pieces, which includes a card
    // printed without komadi, the result is 0.
    Currency t;
    if (ulazni && komUlaz != Currency())
        t = ulaz / komUlaz;
    if (izlazni && komIzlaz != Currency())
        t = izlaz / komIzlaz;
    return t;
}

// The rows of tab-separated fields of an attribute text.
QList<QStringList> redoviAtributa(const QString& tekst) {
    // Takes apart the texts that string_agg packs in SqlKartice. Empty rows are skipped, so an
    // empty text gives an empty list, but empty fields between tabs are kept: they hold the place
    // of a side without lines, and dropping them would move the next number under the wrong
    // heading.
    QList<QStringList> r;
    for (const QString& red : tekst.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        r << red.split(QLatin1Char('\t'));
    return r;
}

// Under a line: its attribute quantities in the ULAZ or the IZLAZ place, each name on the first
// row of its values.
QString tablicaAtributaStavke(const QString& tekst, bool ulazni, int stupaca) {
    // Two empty columns come first and the inner table spans stupaca more. A line fills either the
    // ULAZ or the IZLAZ place for all its values; a kind of both directions counts as an input, as
    // in the sums of SqlKartice.
    QString h =
        QStringLiteral("<tr><td colspan=\"2\"></td><td colspan=\"%1\" style=\"text-align: center\"><table "
                       "style=\"border: 1px solid\" cellspacing=\"0\"><tr><td style=\"width: 80%\" "
                       "colspan=\"2\"></td>")
            .arg(stupaca) +
        (ulazni ? QStringLiteral("<td><b>ULAZ</b></td><td></td>")
                : QStringLiteral("<td></td><td><b>IZLAZ</b></td>")) +
        QStringLiteral("</tr>");
    QString zadnji;
    for (const QStringList& r : redoviAtributa(tekst)) {
        // The rows arrive sorted by name, so comparing with the previous name is enough to find a
        // new group. Its first row gets the name and the top border, the following ones a blank.
        const bool prvi = r.value(0) != zadnji;
        zadnji = r.value(0);
        const QString klasa = prvi ? QStringLiteral("okvirT") : QStringLiteral("cell");
        const QString kol =
            QStringLiteral("<td class=\"%1\" style=\"text-align: right\">%2</td>").arg(klasa, r.value(2));
        const QString prazno = QStringLiteral("<td class=\"%1\">&nbsp;</td>").arg(klasa);
        // The markers are filled in one call, so a percent sign followed by a digit in an
        // attribute's name or value cannot be taken for a marker. Name and value are free text and
        // go through HtmlTekst; the quantity is a whole number made in SQL and does not need it.
        h +=
            QStringLiteral("<tr><td class=\"%1\" style=\"width: 60%\">%2</td><td class=\"%1\" style=\"width: "
                           "20%\">%3</td>")
                .arg(klasa, prvi ? HtmlTekst(r.value(0)) : QStringLiteral("&nbsp;"), HtmlTekst(r.value(1))) +
            (ulazni ? kol + prazno : prazno + kol) + QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table></td></tr>");
}

// After the item's totals: every attribute value that moved, with its pieces in, out and left.
QString sumaAtributa(const QString& tekst, int stupaca) {
    // Expects the four fields of SumaAtributa: name, value, pieces in and pieces out.
    QString h =
        QStringLiteral("<tr><td colspan=\"2\"></td><td colspan=\"%1\" style=\"text-align: center\"><table "
                       "style=\"border: 1px solid\" cellspacing=\"0\"><tr><td style=\"width: 70%\" "
                       "colspan=\"2\"><b>Ukupno po atributima:</b></td><td><b>ULAZ</b></td><td><b>IZLAZ</b>"
                       "</td><td><b>STANJE</b></td></tr>")
            .arg(stupaca);
    QString zadnji;
    for (const QStringList& r : redoviAtributa(tekst)) {
        const bool prvi = r.value(0) != zadnji;
        zadnji = r.value(0);
        const QString klasa = prvi ? QStringLiteral("okvirT") : QStringLiteral("cell");
        // An empty field means that no line moved the value on that side; it prints as a blank
        // cell and not as 0.
        const auto broj = [&](const QString& x) {
            return QStringLiteral("<td class=\"%1\" style=\"text-align: right\">%2</td>")
                .arg(klasa, x.isEmpty() ? QStringLiteral("&nbsp;") : x);
        };
        // What is left is in minus out, and toInt reads an empty field as 0: 5 in with nothing out
        // leaves 5, nothing in with 2 out leaves -2.
        h += QStringLiteral("<tr><td class=\"%1\">%2</td><td class=\"%1\">%3</td>")
                 .arg(klasa, prvi ? HtmlTekst(r.value(0)) : QStringLiteral("&nbsp;"), HtmlTekst(r.value(1))) +
             broj(r.value(2)) + broj(r.value(3)) +
             broj(QString::number(r.value(2).toInt() - r.value(3).toInt())) + QStringLiteral("</tr>");
    }
    return h + QStringLiteral("</table></td></tr>");
}

} // namespace

// Fetches the whole card and then writes it. nakonDohvata may be empty; otherwise it runs once,
// after the query and before the first output. Errors of the query arise before the try block and
// reach the caller unchanged, while a failure during writing ends the report, shows a message and
// aborts. uPreglednik only decides whether the finished report goes to RepEnd or to RepClose.
void IspisiKarticu(ado::TADOConnection& conn, QWidget* forma, const ParametriKartice& p, bool uPreglednik,
                   const std::function<void()>& nakonDohvata) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 300;
    q.SQL.SetText(SqlKartice(p));
    q.Open();
    if (nakonDohvata)
        nakonDohvata();
    const QString oznaka = OznakaOsnove(p.osnova);
    const bool svePJ = p.poslovnaJedinicaID.isEmpty();
    // Column counts behind the colspans below: 13 with the unit column, 12 without it. brojevi
    // fills the last eight, so tekst, the columns to their left, is 5 or 4. naslov is the full
    // width: with the unit column, komadi and tezina it is 13 + 2 + 1 = 16.
    const int osnovni = svePJ ? 13 : 12;
    const int tekst = osnovni - 8;
    const int naslov = osnovni + (p.komadi ? 2 : 0) + (p.tezina ? 1 : 0);
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Kartica robe (") + oznaka + QStringLiteral(")"));
        ParametarRed(QStringLiteral("Poslovna jedinica:"),
                     svePJ ? QStringLiteral("SVE") : HtmlTekst(p.poslovnaJedinicaNaziv));
        ParametarRazdoblja(p);
        ParametarValute(conn, p);
        ParametarKlasifikatora(p);
        ParametarVrsta(p);
        ParametarStatusa(p);
        // Closes the block that the rows above were written into, so a further parameter row has
        // to come before this line.
        KrajParametaraRobe();
        framework::izvjestaj::RepHeader(p.modul,
                                        QStringLiteral("Kartica robe (") + oznaka + QStringLiteral(")"));
        RepWrite(QStringLiteral("<table style=\"width: 100%\" cellspacing=\"0\">"));
        // As a header group the headings repeat at the top of each printed page.
        RepWrite(QStringLiteral("<thead style=\"display: table-header-group\"><tr>"));
        // The headings follow the cells of the line rows below and of brojevi. The unit gets a
        // column only when the report covers all units; a chosen one stands in the parameter block
        // already.
        QStringList naslovi{QStringLiteral("Dokument"), QStringLiteral("Broj"), QStringLiteral("Datum")};
        if (svePJ)
            naslovi << QStringLiteral("PJ");
        naslovi << QStringLiteral("Poslovni partner");
        if (p.komadi)
            naslovi << QStringLiteral("Komada");
        naslovi << QStringLiteral("Ulaz");
        if (p.komadi)
            naslovi << QStringLiteral("Komada");
        naslovi << QStringLiteral("Izlaz");
        if (p.tezina)
            naslovi << QStringLiteral("Težina");
        naslovi << QStringLiteral("Stanje") << QStringLiteral("Cijena") << QStringLiteral("PDV %")
                << QStringLiteral("Duguje") << QStringLiteral("Potražuje") << QStringLiteral("Saldo");
        for (const QString& n : naslovi)
            RepWrite(QStringLiteral("<td class=\"okvirB\"><b>") + HtmlTekst(n) + QStringLiteral("</b></td>"));
        RepWrite(QStringLiteral("</tr></thead>"));
        // With an empty result the loop below does nothing, so this row is the table's only
        // content and the closing code runs as usual.
        if (q.IsEmpty())
            RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"%1\">").arg(naslov) + NemaPodataka() +
                     QStringLiteral("</td></tr>"));
        const QString od = reports::DatumTekst(p.od), do_ = reports::DatumTekst(p.do_);
        for (q.First(); !q.Eof(); q.Next()) {
            // A false from RepStep stops the run through an exception, so an interrupted print
            // takes the same way out as a failed one.
            if (!framework::izvjestaj::RepStep())
                throw std::runtime_error("Ispis je prekinut.");
            const bool prva = q.FieldByName(QStringLiteral("RedStavke")).AsInteger() == 1;
            const bool zadnja = q.FieldByName(QStringLiteral("RedStavke")).AsInteger() ==
                                q.FieldByName(QStringLiteral("BrojStavki")).AsInteger();
            // The opening figures repeat on all lines of the item. They are read on each row
            // because both the first one, for Donos, and the last one, for Ukupno, need them.
            const Currency dUlaz = c(q, "DonosUlaz"), dIzlaz = c(q, "DonosIzlaz"), dDug = c(q, "DonosDuguje"),
                           dPot = c(q, "DonosPotrazuje");
            // Without komadi the result has no piece columns, so the fields must not be asked for;
            // brojevi leaves out the cells then.
            const Currency dKomU = p.komadi ? c(q, "DonosUlazKomada") : Currency();
            const Currency dKomI = p.komadi ? c(q, "DonosIzlazKomada") : Currency();
            const Currency dKol = dUlaz - dIzlaz, dSaldo = dDug - dPot;
            const bool ulazni = q.FieldByName(QStringLiteral("Ulazni")).AsInteger() == 1;
            const bool izlazni = q.FieldByName(QStringLiteral("Izlazni")).AsInteger() == 1;
            // RobaOpis is selected only under svaRoba(); for a single item the heading comes from
            // the parameters.
            if (prva) {
                RepWrite(QStringLiteral("<tr><td class=\"cell okvirB\" colspan=\"%1\"><b>").arg(naslov) +
                         HtmlTekst(p.svaRoba() ? t(q, "RobaOpis") : p.robaOpis) +
                         QStringLiteral("</b></td></tr>"));
                // The opening balance is the difference of its sums: 14 in and 10 out, worth 70
                // and 50, leave 4 worth 20 at a price of 5.00.
                RepWrite(
                    QStringLiteral("<tr><td class=\"donos\" colspan=\"%1\"><b>Donos:</b></td>").arg(tekst) +
                    brojevi(p, QStringLiteral("donos"), dKomU, dUlaz, dKomI, dIzlaz,
                            tezinaPoKomadu(ulazni, izlazni, dUlaz, dKomU, dIzlaz, dKomI), dKol,
                            podijeli(dSaldo, dKol), QStringLiteral(" &nbsp; "), dDug, dPot, dSaldo) +
                    QStringLiteral("</tr>"));
            }
            const Currency ulaz = c(q, "ULAZ"), izlaz = c(q, "IZLAZ");
            const Currency komU = p.komadi ? c(q, "UlazKomada") : Currency();
            const Currency komI = p.komadi ? c(q, "IzlazKomada") : Currency();
            QString dokument = HtmlTekst(t(q, "Dokument"));
            // HtmlTekst also escapes the line-break tags that the query put between the serial
            // numbers. Only these are turned back; other markup characters in a number stay
            // escaped.
            if (p.serijskiBrojevi)
                dokument += HtmlTekst(t(q, "SerijskiBrojevi"))
                                .replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>"));
            QString broj = t(q, "Broj");
            if (p.ispisiStatus)
                broj += QStringLiteral("&nbsp;") + HtmlTekst(t(q, "StatusKnjizenja"));
            QString partner = HtmlTekst(t(q, "PoslovniPartner"));
            if (p.adresaPP && !t(q, "PPAdresa").isEmpty())
                partner += QStringLiteral("<br>") + HtmlTekst(t(q, "PPAdresa"));
            const QString lijevo = QStringLiteral("<td class=\"cell\" style=\"vertical-align: top\">");
            QString r = QStringLiteral("<tr>") + lijevo + dokument + QStringLiteral("</td>") + lijevo + broj +
                        QStringLiteral("</td>") + lijevo +
                        reports::DatumTekst(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                        QStringLiteral("</td>");
            if (svePJ)
                r += lijevo + HtmlTekst(t(q, "OznakaPJ")) + QStringLiteral("</td>");
            r += lijevo + partner + QStringLiteral("</td>");
            // The line's figures come ready from the query, and only the weight is computed here.
            // The tax rate prints without decimals.
            r += brojevi(p, QStringLiteral("cell"), komU, ulaz, komI, izlaz,
                         tezinaPoKomadu(ulazni, izlazni, ulaz, komU, izlaz, komI), c(q, "Stanje"),
                         c(q, "Cijena"), Iznos(c(q, "PDVPosto"), 0), c(q, "DUGUJE"), c(q, "POTRAZUJE"),
                         c(q, "Saldo"));
            RepWrite(r + QStringLiteral("</tr>"));
            // Leaves osnovni - 9 columns empty, 4 with the unit column and 3 without it, so the
            // text starts under the partner. A negative IZLAZ puts a dash before it.
            if (p.opisUzStavku && !t(q, "OpisUzStavku").isEmpty())
                RepWrite(QStringLiteral("<tr><td colspan=\"%1\"></td><td class=\"cell\" colspan=\"8\">")
                             .arg(osnovni - 9) +
                         (izlaz < Currency() ? QStringLiteral(" - ") : QString()) +
                         HtmlTekst(t(q, "OpisUzStavku")) + QStringLiteral("</td></tr>"));
            if (!t(q, "LOTBroj").isEmpty())
                RepWrite(QStringLiteral("<tr><td class=\"cell\" colspan=\"8\"> Serija: ") +
                         HtmlTekst(t(q, "LOTBroj")) + QStringLiteral("</td></tr>"));
            // The text is null for a line without attributes, and no inner table is written then.
            // The span is one wider when the unit column is there.
            if (p.atributi && !t(q, "AtributiStavke").isEmpty())
                RepWrite(tablicaAtributaStavke(t(q, "AtributiStavke"), ulazni, svePJ ? 5 : 4));
            // What follows closes the item and runs only on its last line. An item with one line
            // goes through both the opening and the closing part on the same row.
            if (!zadnja)
                continue;
            // The period's figures rounded, the price from the rounded balance and quantity.
            const Currency pUlaz = c(q, "PeriodUlaz").roundedTo(3), pIzlaz = c(q, "PeriodIzlaz").roundedTo(3);
            const Currency pDug = c(q, "PeriodDuguje").roundedTo(2),
                           pPot = c(q, "PeriodPotrazuje").roundedTo(2);
            const Currency pKomU = p.komadi ? c(q, "PeriodUlazKomada").roundedTo(3) : Currency();
            const Currency pKomI = p.komadi ? c(q, "PeriodIzlazKomada").roundedTo(3) : Currency();
            // Balances are taken from the rounded sums, so they agree with the figures printed
            // beside them: 10 in and 4 out, worth 50 and 20, give 6, 30 and a price of 5.00.
            const Currency pKol = (pUlaz - pIzlaz).roundedTo(3), pSaldo = (pDug - pPot).roundedTo(2);
            RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"%1\"><b>Ukupno u periodu ").arg(tekst) +
                     od + QStringLiteral(" - ") + do_ + QStringLiteral(":</b></td>") +
                     brojevi(p, QStringLiteral("sum"), pKomU, pUlaz, pKomI, pIzlaz,
                             tezinaPoKomadu(ulazni, izlazni, pUlaz, pKomU, pIzlaz, pKomI), pKol,
                             podijeli(pSaldo, pKol), QStringLiteral(" &nbsp; "), pDug, pPot, pSaldo) +
                     QStringLiteral("</tr>"));
            // The closing total is the opening plus the period: 4 worth 20 and 6 worth 30 give 10
            // worth 50. The price is divided anew from these totals, here 50 / 10 = 5.00, and not
            // averaged from the two rows above.
            const Currency uUlaz = dUlaz + pUlaz, uIzlaz = dIzlaz + pIzlaz, uKomU = dKomU + pKomU,
                           uKomI = dKomI + pKomI;
            const Currency uKol = dKol + pKol, uSaldo = dSaldo + pSaldo;
            RepWrite(QStringLiteral("<tr><td class=\"sum\" colspan=\"%1\"><b>Ukupno:</b></td>").arg(tekst) +
                     brojevi(p, QStringLiteral("sum"), uKomU, uUlaz, uKomI, uIzlaz,
                             tezinaPoKomadu(ulazni, izlazni, uUlaz, uKomU, uIzlaz, uKomI), uKol,
                             podijeli(uSaldo, uKol), QStringLiteral(" &nbsp; "), dDug + pDug, dPot + pPot,
                             uSaldo) +
                     QStringLiteral("</tr>"));
            // SumaAtributa is the same on all lines of the item, so reading it on the last one is
            // enough. A thin bordered row sets the table off from the totals.
            if (p.atributi && !t(q, "SumaAtributa").isEmpty())
                RepWrite(QStringLiteral(
                             "<tr><td class=\"okvirB\" colspan=\"%1\" style=\"line-height: 1px\"></td></tr>")
                             .arg(osnovni) +
                         sumaAtributa(t(q, "SumaAtributa"), svePJ ? 6 : 5));
            RepWrite(QStringLiteral("<tr><td colspan=\"%1\"><br></td></tr>").arg(naslov));
        }
        RepWrite(QStringLiteral("</table>"));
        reports::KrajStranice();
    } catch (const std::exception& e) {
        // The report begun above is ended before the message is shown and Abort is called, so it
        // is not left open.
        framework::izvjestaj::RepEnd(forma, false);
        framework::ShowMessage(QStringLiteral("Neuspjelo ispisivanje Kartice robe.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        framework::Abort();
    }
    q.Close();
    if (uPreglednik)
        framework::izvjestaj::RepEnd(forma, false);
    else
        framework::izvjestaj::RepClose(forma, false);
}

// Prints one form per item, with its issued quantities as numbered entries. p must have ocevidnik
// set, because the head of the form reads columns that SqlStavki selects only then. Openings,
// balances and values of the statement are not used here.
void IspisiOcevidnik(ado::TADOConnection& conn, QWidget* forma, const ParametriKartice& p,
                     const std::function<void()>& nakonDohvata) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.CommandTimeout = 300;
    q.SQL.SetText(SqlKartice(p));
    q.Open();
    if (nakonDohvata)
        nakonDohvata();
    // The company's row is fetched once and stays open, because the head of each form reads its
    // name and address again.
    ado::TADOQuery ro;
    ro.SetConnection(&conn);
    ro.SQL.SetText(
        QStringLiteral("SELECT Naziv, isnull(Mjesto, '') AS Mjesto, isnull(Adresa, '') AS Adresa FROM "
                       "RadneOrganizacije WHERE ID = ") +
        KljucSql(p.RadnaOrganizacijaID));
    ro.Open();
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    try {
        reports::GlavaStranice(p.modul + QStringLiteral(" - Očevidnik o opasnim kemikalijama"));
        // No table is open at this point, so the message gets a division of its own.
        if (q.IsEmpty())
            RepWrite(QStringLiteral("<div>") + NemaPodataka() + QStringLiteral("</div>"));
        // Cell templates for the head of the form: oznaka takes a width, further attributes and a
        // caption, podatak takes attributes and a value. All markers have to be filled in one arg
        // call, since the widths and the data may contain percent signs. Values must come through
        // HtmlTekst already.
        const QString oznaka =
            QStringLiteral("<td class=\"okvirLRB fontNajmanji\" style=\"width: %1\"%2><b>%3</b></td>");
        const QString podatak = QStringLiteral("<td class=\"okvirRB fontSrednji\"%1>%2&nbsp;</td>");
        // broj and suma belong to one form and start anew with each item. prvaForma spans the
        // whole run and keeps the page break away from the first form.
        int broj = 0;
        Currency suma;
        bool prvaForma = true;
        for (q.First(); !q.Eof(); q.Next()) {
            framework::izvjestaj::RepStep();
            const bool prva = q.FieldByName(QStringLiteral("RedStavke")).AsInteger() == 1;
            const bool zadnja = q.FieldByName(QStringLiteral("RedStavke")).AsInteger() ==
                                q.FieldByName(QStringLiteral("BrojStavki")).AsInteger();
            if (prva) {
                broj = 0;
                suma = Currency();
                RepWrite(prvaForma ? QStringLiteral("<div>&nbsp;</div>")
                                   : QStringLiteral("<div style=\"page-break-before: always\">&nbsp;</div>"));
                prvaForma = false;
                RepWrite(QStringLiteral("<table style=\"width: 100%; border: none;\" cellspacing=\"0\">"));
                // The whole head of the form lies in the table's header group, so a form that runs
                // over several pages repeats it on each. It is a nested table in one cell across
                // all ten columns, because its rows divide the width differently from the entries
                // below.
                RepWrite(QStringLiteral("<thead style=\"display: table-header-group\">"));
                RepWrite(
                    QStringLiteral("<tr><td colspan=\"10\" style=\"padding: 0\"><table style=\"width: 100%\" "
                                   "cellspacing=\"0\">"));
                RepWrite(QStringLiteral("<tr><td class=\"okvirLTB fontVeliki bojaSiva\" style=\"width: 40%\" "
                                        "colspan=\"2\"><b>OČEVIDNIK O "
                                        "OPASNIM KEMIKALIJAMA</b></td><td class=\"okvirTB fontVeliki "
                                        "bojaSiva\" style=\"width: 45%; "
                                        "text-align: center\" colspan=\"2\"><b>PROMET KEMIKALIJA NA "
                                        "MALO</b></td><td class=\"okvirTRB "
                                        "fontSrednji bojaSiva\" style=\"width: 15%; text-align: "
                                        "right\"><b>Obrazac 4.</b></td></tr>"));
                // Tests for null and not for an empty text: an item without chemical data, or with
                // a null name there, shows the goods name, while an empty stored name stays empty.
                const QString kemikalija = q.FieldByName(QStringLiteral("NazivKemikalije")).IsNull()
                                               ? t(q, "NazivRobe")
                                               : t(q, "NazivKemikalije");
                RepWrite(QStringLiteral("<tr>") +
                         oznaka.arg(
                             QStringLiteral("40%"), QStringLiteral(" colspan=\"2\""),
                             QStringLiteral("Naziv i adresa pravne/fizičke osobe koja popunjava obrazac:")) +
                         podatak.arg(QStringLiteral(" colspan=\"3\""),
                                     HtmlTekst(ro.FieldByName("Naziv").AsString())) +
                         QStringLiteral("</tr>"));
                RepWrite(QStringLiteral("<tr>") +
                         oznaka.arg(QStringLiteral("20%"), QString(), QStringLiteral("Naziv kemikalije:")) +
                         podatak.arg(QStringLiteral(" colspan=\"2\""), HtmlTekst(kemikalija)) +
                         oznaka.arg(QStringLiteral("15%"), QString(), QStringLiteral("Znakovi opasnosti:")) +
                         podatak.arg(QString(), HtmlTekst(t(q, "ZnakOpasnostiKemikalije"))) +
                         QStringLiteral("</tr>"));
                RepWrite(QStringLiteral("<tr>") +
                         oznaka.arg(QStringLiteral("20%"), QString(),
                                    QStringLiteral("Ime i adresa proizvođača:")) +
                         podatak.arg(QStringLiteral(" colspan=\"4\""),
                                     HtmlTekst(t(q, "ProizvodacOpasneKemikalije"))) +
                         QStringLiteral("</tr>"));
                // Escaping comes first so that the inserted tags survive. The pair of carriage
                // return and line feed is replaced before the single line feed; the other way
                // round the carriage returns would be left in the text.
                QString sastav = HtmlTekst(t(q, "SastavOpasneKemikalije"));
                sastav.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"))
                    .replace(QLatin1Char('\n'), QStringLiteral("<br>"));
                RepWrite(QStringLiteral("<tr>") +
                         oznaka.arg(QStringLiteral("20%"), QString(), QStringLiteral("Sastav kemikalije:")) +
                         podatak.arg(QStringLiteral(" colspan=\"4\""), sastav) + QStringLiteral("</tr>"));
                RepWrite(QStringLiteral("<tr>") +
                         oznaka.arg(QStringLiteral("40%"), QStringLiteral(" colspan=\"2\""),
                                    QStringLiteral("Lokacija skladišta: proizvođača/trgovine:")) +
                         podatak.arg(QStringLiteral(" colspan=\"3\""),
                                     HtmlTekst(ro.FieldByName("Mjesto").AsString() + QStringLiteral(", ") +
                                               ro.FieldByName("Adresa").AsString())) +
                         QStringLiteral("</tr>"));
                RepWrite(QStringLiteral("</table></td></tr>"));
                RepWrite(QStringLiteral("<tr>"));
                // Ten captions for the ten columns that the entries and the total row also fill.
                // They carry tags of their own and are therefore not passed through HtmlTekst.
                for (const char* n : {"Redni<br>", "Serija", "Naziv, odnosno ime<br>i adresa kupca", "OIB",
                                      "Količina<br>(kg/l)", "JM", "Mjesto uporabe", "Razlog uporabe",
                                      "Datum<br>upisa/prodaje", "Potpis<br>ovlaštene osobe"})
                    RepWrite(
                        QStringLiteral("<td class=\"okvirLRB fontNajmanji bojaSiva\" style=\"text-align: "
                                       "center\"><b>") +
                        QString::fromUtf8(n) + QStringLiteral("</b></td>"));
                RepWrite(QStringLiteral("</tr></thead>"));
            }
            // Only lines that issue something are entered. Other lines still count in RedStavke,
            // which is why the start and the end of a form are tested outside this block. broj
            // rises only here, so the entries are numbered without gaps.
            const Currency izlaz = c(q, "IZLAZ");
            if (izlaz != Currency()) {
                // Converts the issued quantity to the related unit printed beside it: 12 with a
                // coefficient of 0.75 gives 9.0000. Rounding comes before adding, so the total
                // equals the sum of the printed entries.
                const Currency kolicina = (c(q, "KoeficijentPoJediniciMjere") * izlaz).roundedTo(4);
                suma += kolicina;
                const QString prazno = QStringLiteral("<td class=\"okvirRB fontSrednji\"> &nbsp; </td>");
                RepWrite(
                    QStringLiteral("<tr><td class=\"okvirLRB fontSrednji\" style=\"text-align: right\">") +
                    QString::number(++broj) + QStringLiteral(".</td>") + prazno + prazno + prazno +
                    QStringLiteral("<td class=\"okvirRB fontSrednji\" style=\"text-align: right\">") +
                    Iznos(kolicina, 4) + QStringLiteral("</td><td class=\"okvirRB fontSrednji\">") +
                    HtmlTekst(t(q, "MedjuodnosJedinicaMjere")) + QStringLiteral("&nbsp;</td>") + prazno +
                    prazno +
                    QStringLiteral("<td class=\"okvirRB fontSrednji\" style=\"text-align: right\">") +
                    reports::DatumTekst(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()) +
                    QStringLiteral("</td>") + prazno + QStringLiteral("</tr>"));
            }
            // Written on the item's last line even if that line was not entered, so an item with
            // input lines only gets a form with a total of 0. The cells span 4 + 1 + 3 + 1 + 1 =
            // 10 columns.
            if (zadnja) {
                RepWrite(
                    QStringLiteral("<tr><td class=\"okvirLRB fontSrednji\" colspan=\"4\"><b>UKUPNO / "
                                   "PRIJENOS:</b></td><td class=\"okvirRB fontSrednji\" style=\"text-align: "
                                   "right\">") +
                    Iznos(suma, 4) +
                    QStringLiteral("</td><td class=\"okvirRB fontNajmanji\" colspan=\"3\"><b>Datum "
                                   "zaključivanja očevidnika<br>i potpis ovlaštene osobe:</b></td><td "
                                   "class=\"okvirRB fontSrednji\">") +
                    HtmlTekst(p.datumZakljucivanja) +
                    QStringLiteral("</td><td class=\"okvirRB\">&nbsp;</td></tr>"));
                RepWrite(QStringLiteral("</table>"));
            }
        }
        reports::KrajStranice();
    } catch (const std::exception& e) {
        // Ends the report through RepClose before the message, where IspisiKarticu calls RepEnd in
        // the same place.
        framework::izvjestaj::RepClose(forma, false);
        framework::ShowMessage(QStringLiteral("Neuspjelo ispisivanje Očevidnika.\r\n\r\n") +
                               QString::fromUtf8(e.what()));
        framework::Abort();
    }
    q.Close();
    // The printed forms carry no page header or footer text.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false)) {
        v->FHeader.clear();
        v->FFooter = QStringLiteral(" ");
    }
}

} // namespace goods::izvjestaji
