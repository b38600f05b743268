/*
 * Reads the data of a received-invoice book from the ledger tables and checks the options and
 * entries it depends on. DohvatiPodatkeURA runs its statements in turn on one query object:
 * payment links, carry-forwards, the column check and last the rows. Their text and values gather
 * in a UpitURA, where period and blokovi add conditions on the aliases that veza joins, and otvori
 * binds and opens the result. The step label set before a statement ties a database error to its
 * entry in KoraciDohvata. The Provjeri functions use no database and return the message text, or
 * an empty string when nothing is wrong.
 */
#include "tax/ura/OdabirURA.h"

#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "tax/PorezniBrojPartnera.h"

#include <QSet>
#include <cstdio>
#include <utility>

namespace tax::ura {

namespace {

// A statement being assembled with its parameters.
struct UpitURA {
    // Has to hold a WHERE with a first condition before Uvjet is called, because Uvjet just
    // appends " AND ...".
    QString sql;
    // Name and value of the parameters in the text, the names without their colon. Copying the
    // struct copies text and values together, which the carry-forward variants rely on.
    std::vector<std::pair<QString, QVariant>> v;
    // With an empty name the condition goes in as plain text and the value is ignored, as for
    // "PK.ObrazacURA = 1". A name must be used once per statement, so two bounds on one column
    // carry different names.
    void Uvjet(const QString& uvjet, const QString& ime = {}, const QVariant& vrijednost = {}) {
        sql += QStringLiteral(" AND ") + uvjet;
        if (!ime.isEmpty())
            v.emplace_back(ime, vrijednost);
    }
};

// Builds the joins from header to item to invoice row to tax book for the ledger prefix p. The
// aliases Z, S, U and PK are what period and blokovi write their conditions on, so renaming one
// here breaks them. These are inner joins: an item without a URA row or tax book does not appear.
// The prefix becomes part of table names and cannot be a bound value, so callers pass it through
// Identifikator first.
QString veza(const QString& p) {
    return QStringLiteral(" FROM %1Zaglavlja Z JOIN %1Stavke S ON Z.ID = S.ZaglavljeID"
                          " JOIN %1URA U ON S.ID = U.StavkaID JOIN PorezneKnjige PK ON U.KnjigaID = PK.ID")
        .arg(p);
}

// The due-date, book and document blocks.
void blokovi(UpitURA& u, const OpcijeURA& o) {
    // The upper bound is the day after the chosen one, compared with "<", so the chosen day counts
    // in full even if the column holds a time. Up to 31.3.2024 becomes "< 2024-04-01".
    if (o.kriterij == Kriterij::Neplaceni && o.rok == RokPlacanja::DoDatuma)
        u.Uvjet("U.DatumValute < :DoValute1", "DoValute1", o.doDatumaValute1.addDays(1));
    // The due-date limits belong to the unpaid criterion; with another criterion the dates in the
    // options are ignored.
    if (o.kriterij == Kriterij::Neplaceni && o.rok == RokPlacanja::OdDoDatuma) {
        u.Uvjet("U.DatumValute >= :OdValute", "OdValute", o.odDatumaValute);
        u.Uvjet("U.DatumValute < :DoValute", "DoValute", o.doDatumaValute.addDays(1));
    }
    // A chosen book takes the place of the general book filter, so it is read even if its
    // ObrazacURA flag is not set. Without one, the craftsmen's ledger takes the books that are
    // neither KnjigaEU nor KnjigaTPPO (and, on request, not KnjigaR2), a null flag counting as 0;
    // the other ledgers go by ObrazacURA.
    if (!o.knjigaID.isEmpty())
        u.Uvjet("U.KnjigaID = CAST(:Knjiga AS uuid)", "Knjiga", o.knjigaID);
    else if (o.prefiks == QLatin1String("Obrtnici"))
        u.Uvjet(QStringLiteral("coalesce(PK.KnjigaEU, 0) = 0 AND coalesce(PK.KnjigaTPPO, 0) = 0") +
                (o.bezKnjigaR2 ? QStringLiteral(" AND coalesce(PK.KnjigaR2, 0) = 0") : QString()));
    else
        u.Uvjet("PK.ObrazacURA = 1");
    // The key arrives as text and is cast in the statement, as the column is compared as a uuid.
    if (!o.dokumentID.isEmpty())
        u.Uvjet("Z.DokumentKnjizenjaID = CAST(:Dokument AS uuid)", "Dokument", o.dokumentID);
}

// The period of the column check and the rows: with "Plaćeni" the whole year of the from-date (the
// non-profit ledger: the period).
void period(UpitURA& u, const OpcijeURA& o) {
    // The prefix decides whether the paid criterion widens the dates to the whole year, both here
    // and in the branch for all years.
    const bool neprofitno = o.prefiks == QLatin1String("Neprofitno");
    // The two alternatives stand in one outer pair of parentheses; without it the OR would let
    // rows past the organisation, book and document conditions joined by AND. The CASE returns the
    // other end of a link: if the item posted in the period is Stavka1ID, the item taken is
    // Stavka2ID, and the reverse.
    if (o.kriterij == Kriterij::Placeni && o.placenoUPerioduSvihGodina) {
        // Or an item whose link is seen from an item posted in the period.
        u.sql +=
            QStringLiteral(" AND ((Z.Datum >= :Od AND Z.Datum < :DoSljedeci) OR S.ID IN (SELECT CASE WHEN"
                           " V.Stavka1ID = S2.ID THEN V.Stavka2ID ELSE V.Stavka1ID END FROM %1Veze V"
                           " JOIN %1Stavke S2 ON S2.ID IN (V.Stavka1ID, V.Stavka2ID)"
                           " JOIN %1Zaglavlja Z2 ON Z2.ID = S2.ZaglavljeID"
                           " WHERE Z2.RadnaOrganizacijaID = CAST(:ROVeze AS uuid) AND Z2.Datum >= :VezaOd"
                           " AND Z2.Datum < :VezaDo))")
                .arg(framework::Identifikator(o.prefiks));
        // For 1.4. to 30.6.2024 the item's own date may run from 2024-01-01 to before 2025-01-01,
        // while the linked item has to lie from 2024-04-01 to before 2024-07-01.
        u.v.emplace_back(QStringLiteral("Od"), neprofitno ? o.od : QDate(o.od.year(), 1, 1));
        u.v.emplace_back(QStringLiteral("DoSljedeci"),
                         neprofitno ? o.do_.addDays(1) : QDate(o.od.year() + 1, 1, 1));
        // The subquery has its own organisation parameter, since the outer statement already uses
        // RO.
        u.v.emplace_back(QStringLiteral("ROVeze"), o.radnaOrganizacijaID);
        u.v.emplace_back(QStringLiteral("VezaOd"), o.od);
        u.v.emplace_back(QStringLiteral("VezaDo"), o.do_.addDays(1));
    } else if (o.kriterij == Kriterij::Placeni && !neprofitno) {
        // The to-date plays no part in this branch: 1.4. to 30.6.2024 reads from 2024-01-01 to
        // before 2025-01-01.
        u.Uvjet("Z.Datum >= :Od", "Od", QDate(o.od.year(), 1, 1));
        u.Uvjet("Z.Datum < :DoSljedeci", "DoSljedeci", QDate(o.od.year() + 1, 1, 1));
    } else {
        // The plain period, with the to-date included through the day after it.
        u.Uvjet("Z.Datum >= :Od", "Od", o.od);
        u.Uvjet("Z.Datum < :DoSljedeci", "DoSljedeci", o.do_.addDays(1));
    }
}

// Hands the statement to the hook, if there is one, then binds and opens it. The hook runs before
// the open, so a statement that then fails has already been passed on. The query must be closed by
// the caller before the next statement.
void otvori(ado::TADOQuery& q, const UpitURA& u, const QString& oznaka, const PrijeUpita& prije) {
    if (prije)
        prije(SqlSVrijednostima(u.sql, u.v), oznaka);
    // The text goes in before the values, because the parameters are looked up by the names that
    // stand in it.
    q.SQL.SetText(u.sql);
    for (const auto& [ime, vrijednost] : u.v)
        q.Parameters.ParamByName(ime).SetValue(vrijednost);
    q.Open();
}

// Gives "5.3.2024" for 5 March 2024. A null date would come out as "0.0.0", so the row loop calls
// this just when both of its date columns hold a value.
QString datumBezNula(const QDate& d) {
    // d.m.yyyy, written into one buffer (two of these for every row).
    char b[24];
    // The return value is the number of characters written without the closing zero, which is the
    // length the next line needs.
    const int n = std::snprintf(b, sizeof b, "%d.%d.%d", d.day(), d.month(), d.year());
    return QString::fromLatin1(b, n);
}

// Dates come as yyyymmdd numbers: no time zone to look up for each value.
QDate datumIzBroja(int n) {
    // 20240315 splits into 20240315 / 10000 = 2024, 202403 % 100 = 3 and 20240315 % 100 = 15. Zero
    // or a negative number gives a null date.
    return n > 0 ? QDate(n / 10000, n / 100 % 100, n % 100) : QDate();
}

} // namespace

// The first text of an entry is the key by which KorakDohvataURA finds it, so it must match,
// letter for letter, the label that DohvatiPodatkeURA sets before the statement. A new step in the
// fetch needs an entry here, or its error message cannot be built.
const std::vector<KorakDohvata>& KoraciDohvata() {
    // Built at the first call and kept for the life of the program, so references to its entries
    // stay valid.
    static const std::vector<KorakDohvata> k = {
        {QStringLiteral("qPlaceno"), 1, QStringLiteral("Dohvat podataka [plaćeno]..."),
         QStringLiteral("SQL.Text je u Clipboardu (qPlaceno)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (qPlaceno): \r\n\r\n")},
        {QStringLiteral("qPlacenoKPI"), 1, QStringLiteral("Dohvat podataka [plaćeno KPI]..."),
         QStringLiteral("SQL.Text je u Clipboardu (qPlacenoKPI)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (qPlacenoKPI): \r\n\r\n")},
        {QStringLiteral("qPlacenoTEM"), 3, QStringLiteral("Dohvat podataka [plaćeno TEM]..."),
         QStringLiteral("SQL.Text je u Clipboardu (qPlacenoTEM)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (qPlacenoTEM): \r\n\r\n")},
        {QStringLiteral("Donos"), 3, QStringLiteral("Dohvat podataka [donos]..."),
         QStringLiteral("SQL.Text je u Clipboardu (DONOS)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (Donos): \r\n\r\n")},
        {QStringLiteral("DonosPlaceni"), 5, QStringLiteral("Dohvat podataka [donos plaćeni]..."),
         QStringLiteral("SQL.Text je u Clipboardu (DONOS PLAĆENI)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (DonosPlaceni): \r\n\r\n")},
        {QStringLiteral("DonosNepriznato"), 5, QStringLiteral("Dohvat podataka [donos nepriznato]..."),
         QStringLiteral("SQL.Text je u Clipboardu (DONOS NEPRIZNATO)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (DonosNepriznato): \r\n\r\n")},
        {QStringLiteral("provjera prometa"), 9, QStringLiteral("Dohvat podataka [broj kolona]..."), QString(),
         QStringLiteral("Došlo je do greške u dohvatu podataka (provjera prometa): \r\n\r\n")},
        {QStringLiteral("STAVKE"), 11, QStringLiteral("Dohvat podataka [stavke]..."),
         QStringLiteral("SQL.Text je u Clipboardu (DOHVAT STAVKI)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (STAVKE): \r\n\r\n")},
        // The craftsmen's paid carry-forward, read while the book is written: one statement that
        // reads the payment links through the book of receipts and expenses with their invoices.
        {QStringLiteral("qDonosPlaceniKPI"), 0, QString(),
         QStringLiteral("SQL.Text je u Clipboardu (qDonosPlaceniKPI)..."),
         QStringLiteral("Došlo je do greške u dohvatu podataka (qDonosPlaceniKPI): \r\n\r\n")},
    };
    return k;
}

// Searches the list from the start and compares the label exactly, including case: "Donos" is
// found, "DONOS" is not.
const KorakDohvata& KorakDohvataURA(const QString& oznaka) {
    for (const KorakDohvata& k : KoraciDohvata())
        if (k.oznaka == oznaka)
            return k;
    // An unknown label is a programming error, not a database one, hence a different exception
    // type from GreskaDohvata.
    throw std::invalid_argument("no such step: " + oznaka.toStdString());
}

// Keeps the label and the database's text apart, so that Poruka can put the step's own wording in
// front. The base class gets the same text as UTF-8 for what().
GreskaDohvata::GreskaDohvata(const QString& o, const QString& t)
    : std::runtime_error(t.toStdString()), oznaka(o), tekst(t) {}

// The step is looked up here and not in the constructor, so a wrong label shows up as
// std::invalid_argument when the message is asked for. The step's text already ends with a blank
// line before the database's text.
QString GreskaDohvata::Poruka() const {
    return KorakDohvataURA(oznaka).greska + tekst;
}

// Collects a line for each option that does not fit the XML file and puts a heading in front that
// fits the case. An empty result means the selection can be used.
QString ProvjeriOdabirZaXml(const OdabirZaXml& o, bool naplacene, bool uvijekPlaceni) {
    QString r;
    // This condition and the next exclude each other: either flag asks for the paid criterion, and
    // with neither the criterion must be all invoices. So at most one line about the criterion
    // appears.
    if ((naplacene || uvijekPlaceni) && !o.placeni)
        r += QStringLiteral("- u sekciji Kriterij mora biti označeno Plaćeni\r\n");
    if (!naplacene && !uvijekPlaceni && !o.svi)
        r += QStringLiteral("- u sekciji Kriterij mora biti označeno Svi\r\n");
    if (!o.sveKnjige)
        r += QStringLiteral("- u sekciji Osnovno mora biti označeno Sve redovne knjige URA\r\n");
    if (!o.sviDokumenti)
        r += QStringLiteral("- u sekciji Osnovno mora biti označeno Svi dokumenti\r\n");
    if (!o.poRbrKnjigeURA)
        r += QStringLiteral("- u sekciji Osnovno mora biti označeno Po rednom broju iz Knjige URA\r\n");
    if (!o.rbrIzKnjizenja)
        r += QStringLiteral("- u sekciji Osnovno mora biti označeno Redni broj uzeti iz knjiženja\r\n");
    // Leaves before a heading is added, as callers tell success by the empty text.
    if (r.isEmpty())
        return r;
    // Comes before the choice by naplacene, so when both flags are set the heading does not
    // mention how VAT is charged.
    if (uvijekPlaceni)
        return QStringLiteral(
                   "Kada je izabrano formiranje XML datoteke\r\nmoraju biti izabrane ove opcije:\r\n\r\n") +
               r;
    return (naplacene
                ? QStringLiteral("Kada je izabrano formiranje XML datoteke\r\na označen je obračun PDV-a "
                                 "prema naplaćenim naknadama,\r\nmoraju biti izabrane ove opcije:\r\n\r\n")
                : QStringLiteral("Kada je izabrano formiranje XML datoteke\r\na nije označen obračun PDV-a "
                                 "prema naplaćenim naknadama,\r\nmoraju biti izabrane ove opcije:\r\n\r\n")) +
           r;
}

// Accepts exactly two forms: a name with both personal fields empty, or no name with both personal
// fields filled. A name with just a surname gets the first message, a surname alone the second.
QString ProvjeriServis(const QString& naziv, const QString& ime, const QString& prezime) {
    if (!naziv.isEmpty() && (!ime.isEmpty() || !prezime.isEmpty()))
        return QStringLiteral(
            "- Ako knjigovodstvo vodi servis koji je pravna osoba,\r\n   upisujete Naziv servisa a "
            "Ime i Prezime su prazni.\r\n- Ako knjigovodstvo vodi fizička osoba,\r\n   "
            "upisujete Ime i Prezime te osobe a Naziv je prazan.");
    // Reached with a name present only if both personal fields are empty, which is the valid
    // company form and passes.
    if (naziv.isEmpty() && (ime.isEmpty() || prezime.isEmpty()))
        return QStringLiteral("Kada knjigovodstvo vodi servis morate upisati ili Naziv servisa ili Ime i "
                              "prezime fizičke osobe.");
    return {};
}

// Checks the two extra conditions, each only when it is switched on, and returns the first problem
// found. With both entries wrong the user sees the message about the number first.
QString ProvjeriDodatno(bool brojNeplacenih, const QString& broj, bool ukupanIznos, const QString& iznos) {
    if (brojNeplacenih) {
        bool ok = false;
        // The conversion takes a plain whole number, with spaces around it allowed. Blank text,
        // "12a" and "1.000" leave ok false and are refused like a number out of range.
        const int n = broj.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > 32000)
            return QStringLiteral(
                "Broj neplaćenih računa nije ispravno upisan.\r\nUpišite cijeli broj od 1 do 32000.");
    }
    // The amount is tested with IznosIzUnosa, and its parsed value is not kept here.
    if (ukupanIznos && !IznosIzUnosa(iznos))
        return QStringLiteral("Ukupan iznos nije ispravno upisan.\r\nUpišite iznos, npr. 1.000,00.");
    return {};
}

// Leaves the parameter names in the statement and lists their values below it as SQL comments,
// such as "-- :Od = '2024-04-01'". The text is for reading or copying; otvori executes the
// original one with bound values.
QString SqlSVrijednostima(const QString& sql, const std::vector<std::pair<QString, QVariant>>& vrijednosti) {
    QString t = sql;
    for (const auto& [ime, v] : vrijednosti) {
        t += QStringLiteral("\r\n-- :") + ime + QStringLiteral(" = ");
        // Tested before the types, so that a value that was not set reads NULL and not an empty
        // text.
        if (v.isNull())
            t += QStringLiteral("NULL");
        else if (v.typeId() == QMetaType::QDate)
            t += QLatin1Char('\'') + v.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
        else if (v.typeId() == QMetaType::QString)
            t += rtl::QuotedStr(v.toString());
        else
            t += v.toString();
    }
    return t;
}

// Returns positions in veze, not the links themselves, in the order the links were read. An item
// without links gets a shared empty list, and the lookup adds nothing to the index. The reference
// is good until the next Indeksiraj.
const std::vector<int>& PlacenoURA::Za(const QString& stavkaID) const {
    static const std::vector<int> nista;
    const auto i = poStavci_.constFind(stavkaID);
    return i == poStavci_.cend() ? nista : *i;
}

// Sums what the item's links matched, taking a link once however often it was read. If an invoice
// and its payment are both posted in the period, their link of 100,00 is in veze twice and both
// rows are indexed under the invoice; the sum is still 100,00, not 200,00.
rtl::Currency PlacenoURA::Placeno(const QString& stavkaID) const {
    rtl::Currency z;
    QSet<QString> vidjene;
    for (int k : Za(stavkaID))
        if (!vidjene.contains(veze[k].vezaID)) {
            // The first row of a link in the order of veze supplies the amount; later rows with
            // the same vezaID are passed over.
            vidjene.insert(veze[k].vezaID);
            z += veze[k].dugovni;
        }
    return z;
}

// Must run after veze is filled or changed, since the index stores positions that would otherwise
// point at wrong or absent links.
void PlacenoURA::Indeksiraj() {
    poStavci_.clear();
    for (int k = 0; k < static_cast<int>(veze.size()); ++k) {
        poStavci_[veze[k].stavka1].push_back(k);
        // A link whose two ends are the same item is entered once, so that Za does not return its
        // position twice.
        if (veze[k].stavka2 != veze[k].stavka1)
            poStavci_[veze[k].stavka2].push_back(k);
    }
}

// Fills a PodaciURA step by step and returns it whole; if a statement fails, a GreskaDohvata
// leaves instead and no partial data reaches the caller. The steps depend on their order: the
// extra carry-forwards extend the text of the first one, and the rows read just the amount columns
// that the check before them found in use.
PodaciURA DohvatiPodatkeURA(ado::TADOConnection& conn, const OpcijeURA& o, const PrijeUpita& prije) {
    const QString& p = framework::Identifikator(o.prefiks);
    PodaciURA d;
    ado::TADOQuery q(nullptr, "qKnjigaURA");
    q.SetConnection(&conn);
    // A year's links and a quarter's rows of a large ledger take a while.
    q.CommandTimeout = 250;
    // Declared outside the try so that the catch can still read which step was running. It has to
    // be set before each statement.
    QString oznaka = QStringLiteral("qPlaceno");
    try {
        // The period's links, once from each item of theirs posted in the period. The keys come as
        // the database's text (they are only compared with one another, and with the rows' keys
        // read the same way), so no key is rewritten in the braced form for each link.
        UpitURA u;
        // These two prefixes steer which steps run and how links, columns and sorting are chosen;
        // other prefixes take the general path.
        const bool neprofitno = o.prefiks == QLatin1String("Neprofitno");
        const bool obrtnici = o.prefiks == QLatin1String("Obrtnici");
        // Every ledger takes what the link matched; the general ledger also tells payments from
        // stornos; the non-profit ledger (NeprofitnoVeze) counts a link seen from an item with a
        // debit (a payment) only, each row once, so a cancellation closed against its invoice
        // pays nothing and one payment of several invoices pays each its own part; the
        // craftsmen's books take the links seen from an item of their "KPI" (then "TEM") tax book.
        const auto veze = [&](PlacenoURA& placeno, const QString& knjigaPoreza) {
            const QString dugovni =
                neprofitno
                    ? QStringLiteral("CASE WHEN coalesce(S.Dugovni, 0) <> 0 THEN coalesce(V.Iznos1, 0) + "
                                     "coalesce(V.Iznos2, 0) ELSE 0 END")
                    : QStringLiteral("coalesce(V.Iznos1, 0) + coalesce(V.Iznos2, 0)");
            // The reader sets the link's flag when this column equals 1, so ledgers without the
            // distinction supply a constant 1.
            const QString iks = o.prefiks == QLatin1String("Financijsko")
                                    ? QStringLiteral("coalesce(V.Iks, 0)")
                                    : QStringLiteral("1");
            // An item entered more than once in such books is still one row per link and side.
            const QString kpi =
                knjigaPoreza.isEmpty()
                    ? QString()
                    : QStringLiteral(" AND EXISTS (SELECT 1 FROM ObrtniciKPI KPI"
                                     " JOIN PorezneKnjige PKK ON PKK.ID = KPI.KnjigaID"
                                     " JOIN OpisiPoreznihKnjiga OPK ON OPK.ID = PKK.OpisPorezneKnjigeID"
                                     " WHERE KPI.StavkaID = S.ID AND OPK.Naziv = '") +
                          knjigaPoreza + QStringLiteral("')");
            // The template is filled in two passes. The first puts "%2" back in its own place, so
            // that the later arg calls can set Stavka1ID for one half and Stavka2ID for the other.
            // A percent sign followed by a digit in an inserted piece would disturb that second
            // pass. The invoice row is joined with LEFT JOIN because a payment item need not have
            // one.
            const QString strana =
                QStringLiteral(
                    "SELECT V.ID::text AS VezaID, %3 AS Dugovni, %4 AS Iks,"
                    " to_char(Z.Datum, 'YYYYMMDD')::int AS Datum, DK.KratkiNaziv, Z.Broj,"
                    " V.Stavka1ID::text AS Stavka1ID, V.Stavka2ID::text AS Stavka2ID, S.ID::text AS ID,"
                    " U.UkupniIznos FROM %1Veze V JOIN %1Stavke S ON V.%2 = S.ID"
                    " JOIN %1Zaglavlja Z ON Z.ID = S.ZaglavljeID"
                    " JOIN %1DokumentiKnjizenja DK ON DK.ID = Z.DokumentKnjizenjaID"
                    " LEFT JOIN %1URA U ON U.StavkaID = S.ID"
                    " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND Z.Datum >= :Od AND"
                    " Z.Datum < :DoSljedeci%5")
                    .arg(p, QStringLiteral("%2"), dugovni, iks, kpi);
            u = UpitURA{};
            // One half finds links by their first item, the other by their second, so a link with
            // both items in the period comes back twice with a different ID. The second half gets
            // renamed parameters, as a name is bound once per statement. The sort puts rows with
            // the largest invoice total first and those without one last, which also sets the
            // order that Za returns.
            u.sql = strana.arg(QStringLiteral("Stavka1ID")) +
                    (neprofitno ? QStringLiteral(" UNION ") : QStringLiteral(" UNION ALL ")) +
                    strana.arg(QStringLiteral("Stavka2ID"))
                        .replace(":RO", ":RO2")
                        .replace(":Od", ":Od2")
                        .replace(":DoSljedeci", ":DoSljedeci2") +
                    QStringLiteral(" ORDER BY UkupniIznos DESC NULLS LAST, Datum");
            // Both halves must get the same organisation and period; changing one set alone would
            // read the two sides of the links over different ranges.
            u.v = {{"RO", o.radnaOrganizacijaID},  {"Od", o.od},  {"DoSljedeci", o.do_.addDays(1)},
                   {"RO2", o.radnaOrganizacijaID}, {"Od2", o.od}, {"DoSljedeci2", o.do_.addDays(1)}};
            otvori(q, u, oznaka, prije);
            placeno.veze.reserve(q.RecordCount());
            // Looked up once after the open and used until the close, instead of by name for each
            // link.
            ado::TField *fVeza = &q.FieldByName("VezaID"), *fDugovni = &q.FieldByName("Dugovni"),
                        *fIks = &q.FieldByName("Iks"), *fDatum = &q.FieldByName("Datum"),
                        *fKratki = &q.FieldByName("KratkiNaziv"), *fBroj = &q.FieldByName("Broj"),
                        *fS1 = &q.FieldByName("Stavka1ID"), *fS2 = &q.FieldByName("Stavka2ID"),
                        *fID = &q.FieldByName("ID");
            for (q.First(); !q.Eof(); q.Next())
                placeno.veze.push_back(VezaURA{fVeza->AsString(), fDugovni->AsCurrency(),
                                               fIks->AsInteger() == 1, datumIzBroja(fDatum->AsInteger()),
                                               fKratki->AsString(), fBroj->AsInteger(), fS1->AsString(),
                                               fS2->AsString(), fID->AsString()});
            // The same query object serves the next statement, so it is closed as soon as its rows
            // are copied.
            q.Close();
            placeno.Indeksiraj();
        };
        // The lambda reads the label through its reference, so it is set before each call. The two
        // tax books fill separate lists, and an item's payment can be asked for each book apart.
        if (obrtnici) {
            oznaka = QStringLiteral("qPlacenoKPI");
            veze(d.placeno, QStringLiteral("KPI"));
            oznaka = QStringLiteral("qPlacenoTEM");
            veze(d.placenoTEM, QStringLiteral("TEM"));
        } else {
            veze(d.placeno, {});
        }

        // The carry-forward: the year's rows before the from-date, not after the to-date.
        oznaka = QStringLiteral("Donos");
        u = UpitURA{};
        // A sum without GROUP BY returns one row even when nothing matches, and coalesce turns its
        // nulls into 0. That is why the results are read below without checking for the end of the
        // data.
        u.sql = QStringLiteral("SELECT ");
        for (int s = 0; s < kStupciKnjige; ++s)
            u.sql += (s ? QStringLiteral(", ") : QString()) +
                     QStringLiteral("coalesce(sum(U.%1), 0) AS %1").arg(NazivStupca(Stupac(s)));
        u.sql += veza(p) + QStringLiteral(" WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid)");
        u.v = {{"RO", o.radnaOrganizacijaID}};
        // With a from-date of 1.4.2024 the carry-forward covers 1.1. to 31.3.2024. With 1.1.2024
        // both bounds fall on the same day, no row fits and the sums are 0.
        u.Uvjet("Z.Datum >= :Pocetak", "Pocetak", QDate(o.od.year(), 1, 1));
        // Narrows the range just when the to-date lies before the from-date; otherwise the
        // from-date bound below is the tighter one.
        if (!obrtnici)
            u.Uvjet("Z.Datum < :DoSljedeci", "DoSljedeci", o.do_.addDays(1));
        u.Uvjet("Z.Datum < :Od", "Od", o.od);
        blokovi(u, o);
        // Kept with its values as the base of the two variants below. They append another AND,
        // which works because the text ends in its conditions, with no grouping or sorting after
        // them.
        const UpitURA donos = u;
        otvori(q, u, oznaka, prije);
        for (int s = 0; s < kStupciKnjige; ++s)
            d.donos[Stupac(s)] = q.FieldByName(NazivStupca(Stupac(s))).AsCurrency();
        q.Close();

        // The non-profit ledger's carry-forward of the invoices linked at all (at any date).
        if (neprofitno) {
            oznaka = QStringLiteral("DonosPlaceni");
            u = donos;
            // The IN test counts an item once, whether it has one link or several, so its amounts
            // are not multiplied as a join to the links would do.
            u.sql += QStringLiteral(
                         " AND S.ID IN (SELECT Stavka1ID FROM %1Veze UNION SELECT Stavka2ID FROM %1Veze)")
                         .arg(p);
            otvori(q, u, oznaka, prije);
            for (int s = 0; s < kStupciKnjige; ++s)
                d.donosPlaceni[Stupac(s)] = q.FieldByName(NazivStupca(Stupac(s))).AsCurrency();
            q.Close();
        }

        // The craftsmen's paid book: the carry-forward of the invoices settled through the "TEM"
        // book, their links found from a first item entered in such a book (at any date).
        if (obrtnici && o.kriterij == Kriterij::Placeni) {
            oznaka = QStringLiteral("DonosNepriznato");
            u = donos;
            // The ledger prefix is filled in here first, as this piece is inserted as a whole into
            // the next text, where %1 means something else.
            const QString tem =
                QStringLiteral(" FROM %1Veze V WHERE EXISTS (SELECT 1 FROM %1KPI KPI"
                               " JOIN PorezneKnjige PKK ON PKK.ID = KPI.KnjigaID"
                               " JOIN OpisiPoreznihKnjiga OPK ON OPK.ID = PKK.OpisPorezneKnjigeID"
                               " WHERE KPI.StavkaID = V.Stavka1ID AND OPK.Naziv = 'TEM')")
                    .arg(p);
            // Both places of %1 receive the same piece, so the two ends of a link that qualifies
            // are taken, although the tax book is tested on the first item alone.
            u.sql +=
                QStringLiteral(" AND S.ID IN (SELECT V.Stavka1ID%1 UNION SELECT V.Stavka2ID%1)").arg(tem);
            otvori(q, u, oznaka, prije);
            for (int s = 0; s < kStupciKnjige; ++s)
                d.donosNepriznato[Stupac(s)] = q.FieldByName(NazivStupca(Stupac(s))).AsCurrency();
            q.Close();
        }

        // Which rate columns have turnover; in the same pass, which amount columns hold anything
        // but 0 (to cents) in a row of the period: the rows are a part of these, so the others
        // are 0 in every row and are not read for each row.
        oznaka = QStringLiteral("provjera prometa");
        u = UpitURA{};
        u.sql = QStringLiteral("SELECT ");
        // Runs over a continuous stretch of the Stupac enumeration; inserting a column between
        // these two ends changes both the statement and the size that zastavice needs.
        for (int s = Osnovica0; s <= Osnovica5_Usluge; ++s)
            u.sql += (s > Osnovica0 ? QStringLiteral(", ") : QString()) +
                     QStringLiteral("coalesce(sum(U.%1), 0) AS %1").arg(NazivStupca(Stupac(s)));
        // Rounds in the same way as the row statement, so a column holding nothing above 0,004
        // counts as empty here and would also read 0,00 there.
        for (int s = 0; s < BrojStupaca; ++s)
            u.sql += QStringLiteral(", coalesce(bool_or(round(coalesce(U.%1, 0), 2) <> 0), false) AS Ima%1")
                         .arg(NazivStupca(Stupac(s)));
        u.sql += veza(p) + QStringLiteral(" JOIN %1DokumentiKnjizenja DK ON DK.ID = Z.DokumentKnjizenjaID"
                                          " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid)")
                               .arg(p);
        u.v = {{"RO", o.radnaOrganizacijaID}};
        // Must stay at least as wide as the conditions of the rows. Were it narrower, a column
        // could be judged empty although a row has an amount in it, and that amount would not be
        // read.
        period(u, o);
        blokovi(u, o);
        otvori(q, u, oznaka, prije);
        // The index is shifted so that Osnovica0 lands at 0. If the option for turnover columns is
        // off, all flags are set. The flag goes by the sum and imaIznos by single rows: 100,00 and
        // -100,00 give no turnover, yet the column is still read.
        for (int s = Osnovica0; s <= Osnovica5_Usluge; ++s)
            d.zastavice[s - Osnovica0] =
                !o.samoKolonePrometa || q.FieldByName(NazivStupca(Stupac(s))).AsCurrency() != rtl::Currency();
        std::array<bool, BrojStupaca> imaIznos{};
        for (int s = 0; s < BrojStupaca; ++s)
            imaIznos[s] = q.FieldByName(QStringLiteral("Ima") + NazivStupca(Stupac(s))).AsBoolean();
        q.Close();

        // The rows.
        oznaka = QStringLiteral("STAVKE");
        u = UpitURA{};
        // Texts for the printed columns are cut here, so the widths count the stored characters
        // and not what HtmlTekst later makes of them. The invoice number is read twice, cut as Br
        // and in full as BrojRacuna, with the craftsmen's ledger taking both from the item's
        // description. A partner without a country counts as domestic, giving tax number kind 1.
        u.sql = QStringLiteral(
                    "SELECT to_char(Z.Datum, 'YYYYMMDD')::int AS DatumKnjizenja, Z.Broj, S.RedniBroj, "
                    "U.RbrKnjigeURA,"
                    " left(coalesce(DK.KratkiNaziv, ''), %1) AS Tem, %2 AS Br, %3 AS BrojRacuna,"
                    " coalesce(S.Dugovni, 0) AS Dugovni, coalesce(S.DugovniOtvoren, 0) AS DugovniOtvoren,"
                    " coalesce(S.Potrazni, 0) AS Potrazni, coalesce(S.PotrazniOtvoren, 0) AS PotrazniOtvoren,"
                    " to_char(U.DatumDokumenta, 'YYYYMMDD')::int AS DatumRacuna,"
                    " to_char(U.DatumValute, 'YYYYMMDD')::int AS DatumValute,"
                    " replace(PP.Naziv1, '&', ' ') AS ppNaziv, PP.Adresa AS ppAdresa,"
                    " PP.Mjesto AS ppMjesto, left(coalesce(PP.Naziv1, ''), 15) AS KupacNaziv,"
                    " left(coalesce(P.Naziv, ''), 15) AS KupacPosta,"
                    " CASE WHEN D.ID IS NULL OR upper(D.Naziv) = 'HRVATSKA' THEN 1 ELSE 2 END"
                    " AS ppVrstaPoreznogBroja, coalesce(PB.Broj, '') AS ppOIB,"
                    " D.OznakaVAT AS KupacKodDrzave, D.Naziv AS ppDrzava, PP.MaticniBroj AS KupacMB,"
                    " S.ID::text AS ID")
                    .arg(obrtnici     ? 10
                         : neprofitno ? 15
                                      : 5)
                    .arg(obrtnici     ? QStringLiteral("left(coalesce(S.Opis, ''), 25)")
                         : neprofitno ? QStringLiteral("left(coalesce(U.BrojUlaznogRacuna, ''), 15)")
                                      : QStringLiteral("left(coalesce(U.BrojUlaznogRacuna, ''), 25)"),
                         obrtnici ? QStringLiteral("S.Opis") : QStringLiteral("U.BrojUlaznogRacuna"));
        // The alias repeats the column's name, by which the field is fetched below; columns found
        // empty are left out of the statement.
        for (int s = 0; s < BrojStupaca; ++s)
            if (imaIznos[s])
                u.sql += QStringLiteral(", round(coalesce(U.%1, 0), 2) AS %1").arg(NazivStupca(Stupac(s)));
        // Partner, country, tax number source and post office hang on outer joins, at least where
        // written here, so an item without a partner still gives its row. The aliases PP and D
        // must be joined before the tax number join that is given them, and PB is the alias the
        // select list reads.
        u.sql += veza(p) +
                 QStringLiteral(" JOIN %1DokumentiKnjizenja DK ON DK.ID = Z.DokumentKnjizenjaID"
                                " LEFT JOIN PoslovniPartneri PP ON PP.ID = S.PoslovniPartnerID"
                                " LEFT JOIN Drzave D ON D.ID = PP.DrzavaID")
                     .arg(p) +
                 // The supplier's number without its country's code: the book prints the code
                 // itself and the file takes the bare number.
                 SpojPoreznogBrojaBezOznake("PP", "D", "PB") +
                 QStringLiteral(" LEFT JOIN Poste P ON P.ID = PP.PostaID"
                                " WHERE Z.RadnaOrganizacijaID = CAST(:RO AS uuid)");
        u.v = {{"RO", o.radnaOrganizacijaID}};
        period(u, o);
        // A further limit on top of the period, not a replacement, hence the separate parameter
        // names. It can only remove rows, so the column check above stays valid without it.
        if (o.datumiKnjizenja) {
            u.Uvjet("Z.Datum >= :OdKnjizenja", "OdKnjizenja", o.odDatumaKnjizenja);
            u.Uvjet("Z.Datum < :DoKnjizenja", "DoKnjizenja", o.doDatumaKnjizenja.addDays(1));
        }
        blokovi(u, o);
        // The two additional conditions force the order by partner whatever order was chosen,
        // which keeps a partner's rows together. The non-profit branch below is reached only when
        // none of the named orders applies.
        if (o.poredak == Poredak::PoPartneru || o.dodatnoBrojNeplacenih || o.dodatnoUkupanIznos)
            u.sql += QStringLiteral(" ORDER BY PP.Naziv1, Z.Datum, DK.Naziv, Z.Broj");
        else if (o.poredak == Poredak::PoRbrKnjizenja)
            u.sql += QStringLiteral(" ORDER BY DK.Naziv, Z.Broj");
        else if (o.poredak == Poredak::PoRbrKnjigeURA)
            u.sql += QStringLiteral(" ORDER BY U.RbrKnjigeURA, DK.Naziv, Z.Broj");
        else if (neprofitno)
            u.sql += QStringLiteral(" ORDER BY Z.Datum, DK.Naziv, Z.Broj");
        else
            u.sql += QStringLiteral(" ORDER BY Z.Datum, DK.Naziv, U.DatumDokumenta, Z.Broj, S.RedniBroj");
        otvori(q, u, oznaka, prije);
        d.redovi.reserve(q.RecordCount());
        // The fields once, not by name for every row.
        const auto polje = [&q](const char* ime) { return &q.FieldByName(QLatin1String(ime)); };
        ado::TField *fDatumKnjizenja = polje("DatumKnjizenja"), *fBroj = polje("Broj"),
                    *fRedniBroj = polje("RedniBroj"), *fRbr = polje("RbrKnjigeURA"), *fTem = polje("Tem"),
                    *fBr = polje("Br"), *fBrojRacuna = polje("BrojRacuna"),
                    *fDatumRacuna = polje("DatumRacuna"), *fDatumValute = polje("DatumValute"),
                    *fNaziv = polje("ppNaziv"), *fAdresa = polje("ppAdresa"), *fMjesto = polje("ppMjesto"),
                    *fKupacNaziv = polje("KupacNaziv"), *fKupacPosta = polje("KupacPosta"),
                    *fVrsta = polje("ppVrstaPoreznogBroja"), *fOIB = polje("ppOIB"),
                    *fKod = polje("KupacKodDrzave"), *fID = polje("ID"), *fDugovni = polje("Dugovni"),
                    *fDugovniOtvoren = polje("DugovniOtvoren"), *fPotrazni = polje("Potrazni"),
                    *fPotrazniOtvoren = polje("PotrazniOtvoren");
        std::array<ado::TField*, BrojStupaca> fIznosi{};
        // A null pointer marks a column that the statement did not select; the row loop tests for
        // it before reading.
        for (int s = 0; s < BrojStupaca; ++s)
            fIznosi[s] = imaIznos[s] ? &q.FieldByName(NazivStupca(Stupac(s))) : nullptr;
        for (q.First(); !q.Eof(); q.Next()) {
            RedakURA r;
            r.datumKnjizenja = datumIzBroja(fDatumKnjizenja->AsInteger());
            r.broj = fBroj->AsInteger();
            r.redniBroj = fRedniBroj->AsInteger();
            r.rbrKnjigeURA = fRbr->AsInteger();
            r.tem = framework::izvjestaj::HtmlTekst(fTem->AsString());
            r.br = framework::izvjestaj::HtmlTekst(fBr->AsString());
            // Needs r.tem, r.broj and the plain r.br from the lines above. With "R-15", "UR" and 7
            // the cell becomes "R-15<br>UR 7".
            if (neprofitno)
                r.br += QStringLiteral("<br>") + r.tem + QLatin1Char(' ') + QString::number(r.broj);
            r.dugovni = fDugovni->AsCurrency();
            r.dugovniOtvoren = fDugovniOtvoren->AsCurrency();
            r.potrazni = fPotrazni->AsCurrency();
            r.potrazniOtvoren = fPotrazniOtvoren->AsCurrency();
            // The supplier's texts go in as read, without HtmlTekst, since they serve the file and
            // not the printed page; the kupac fields below hold the converted texts. It is a
            // reference into r, so filling it fills the row.
            IsporuciteljURA& i = r.isporucitelj;
            i.datumRacuna = datumIzBroja(fDatumRacuna->AsInteger());
            // The printed cell shows both dates, as in "5.3.2024<br>4.4.2024", or stays empty if
            // either is missing. The supplier's invoice date is set in any case.
            const bool imaDatume = !fDatumRacuna->IsNull() && !fDatumValute->IsNull();
            r.datumDokumenta = imaDatume ? datumBezNula(i.datumRacuna) + QStringLiteral("<br>") +
                                               datumBezNula(datumIzBroja(fDatumValute->AsInteger()))
                                         : QString();
            r.kupacNaziv = framework::izvjestaj::HtmlTekst(fKupacNaziv->AsString());
            r.kupac = r.kupacNaziv + QStringLiteral("<br>") +
                      framework::izvjestaj::HtmlTekst(fKupacPosta->AsString());
            r.kupacOIB = framework::izvjestaj::HtmlTekst(fOIB->AsString());
            r.kupacKodDrzave = framework::izvjestaj::HtmlTekst(fKod->AsString());
            i.rbrKnjigeURA = r.rbrKnjigeURA;
            i.brojRacuna = fBrojRacuna->AsString();
            i.naziv = fNaziv->AsString();
            i.mjesto = fMjesto->AsString();
            i.adresa = fAdresa->AsString();
            i.vrstaPoreznogBroja = fVrsta->AsInteger();
            i.oib = fOIB->AsString();
            // Unselected columns keep the value the new row started with.
            for (int s = 0; s < BrojStupaca; ++s)
                if (fIznosi[s])
                    r.iznosi[Stupac(s)] = fIznosi[s]->AsCurrency();
            r.id = fID->AsString();
            // The row is moved into the list, so neither r nor the reference i may be used after
            // this.
            d.redovi.push_back(std::move(r));
        }
        q.Close();
    } catch (const ado::EDatabaseError& e) {
        // Replaces the database's exception with one that also names the step. Exceptions of other
        // types pass through unchanged.
        throw GreskaDohvata(oznaka, e.message());
    }
    return d;
}

} // namespace tax::ura
