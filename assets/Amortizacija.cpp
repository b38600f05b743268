/*
 * Runs the depreciation of fixed assets from calculation to posting and deletion, and copies the
 * cards of one book into a euro book. The calculation is done by a database function; its working
 * rows, kept per database user and entity, can then be given another rate and are finally turned
 * into ledger vouchers and card lines. Deletion goes the other way, from the card lines of a date
 * to the vouchers they point to. The calculation, posting, deletion and euro copy each do their
 * database work in one transaction block, and business refusals are thrown as OdbijenaAmortizacija
 * with a text for the user.
 */
#include "assets/Amortizacija.h"

#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

#include <QUuid>

namespace assets {

namespace {

using framework::Izvrsi;
using framework::Skalar;

// Makes the key in the program rather than in SQL, because the posting needs it before the voucher
// exists in the table: the header, its ledger lines and the card lines all carry the same value.
QString NoviKljuc() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Midnight of the day, the form in which dates are bound to the queries here. The search for an
// already posted date compares with equality, so the posting must write its lines with the same
// time of day as that search uses.
QDateTime Dan(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// The caller's rows of the entity's calculation, of one group when given.
const char* kRedovi = "r.Korisnik = session_user::citext AND r.RadnaOrganizacijaID = CAST(:ro AS uuid) AND "
                      "(CAST(:grupa AS uuid) IS NULL OR r.AmortizacijskaSkupinaID = CAST(:grupa AS uuid))";

// A new rate of the calculation's rows: the amount follows, months / 12 x value x rate / 100 to
// the cent, at most the row's book value and what the run let it take (NajviseAmortizacije: no
// more than its asset keeps after a sale within the period).
const char* kNovaStopa =
    "UPDATE OsnovnaObracunAmortizacije r SET Stopa = CAST(:s AS numeric), IznosAmortizacije = "
    "LEAST(ROUND((extract(month FROM r.DoDatuma) - extract(month FROM r.OdDatuma) + 1) * "
    "r.NabavniIznos * CAST(:s AS numeric) / 1200, 2), r.KnjigovodstvenaVrijednost, "
    "COALESCE(r.NajviseAmortizacije, r.KnjigovodstvenaVrijednost)) WHERE ";

// Zero is accepted and makes the amount zero, which the posting then leaves out. There is no upper
// limit here; a rate that is too high is held back by the LEAST in kNovaStopa.
void ProvjeriStopu(rtl::Currency stopa) {
    if (stopa < rtl::Currency())
        throw OdbijenaAmortizacija(QStringLiteral("Stopa amortizacije ne može biti negativna."));
}

// An empty group means all groups: it is bound as NULL, which the condition in kRedovi lets
// through for every row. An empty text would not do, since PostgreSQL refuses to cast it to uuid.
QVariant IliNull(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

} // namespace

// The message is kept as UTF-8 bytes in the standard exception, and Poruka() decodes it the same
// way, so Croatian letters come back unchanged.
OdbijenaAmortizacija::OdbijenaAmortizacija(const QString& poruka)
    : std::runtime_error(poruka.toStdString()) {}

QString OdbijenaAmortizacija::Poruka() const {
    return QString::fromStdString(what());
}

// Asks Pogreska() rather than testing the fields again, so the rules of a valid period stand in
// one place.
bool Razdoblje::Ispravno() const {
    return Pogreska().isEmpty();
}

// Returns the text of the first rule broken, or an empty string for a valid period. The range of
// the months is tested before their order, so 13 and 2 is reported as a month out of range and not
// as a wrong order.
QString Razdoblje::Pogreska() const {
    if (odMjeseca < 1 || odMjeseca > 12 || doMjeseca < 1 || doMjeseca > 12)
        return QStringLiteral(
                   "Neispravno razdoblje obračuna: mjeseci \"Od mjeseca\" i \"Do mjeseca\" su od 1 "
                   "do 12 (upisano %1 i %2).")
            .arg(odMjeseca)
            .arg(doMjeseca);
    // Equal months are allowed and mean a period of one month, for example 3 to 3.
    if (odMjeseca > doMjeseca)
        return QStringLiteral("Neispravno razdoblje obračuna: \"Od mjeseca\" (%1) ne može biti iza \"Do "
                              "mjeseca\" (%2).")
            .arg(odMjeseca)
            .arg(doMjeseca);
    // Both limits are included: 1900 and 2100 pass.
    if (godina < 1900 || godina > 2100)
        return QStringLiteral("Neispravno razdoblje obračuna: godina je od 1900 do 2100 (upisano %1).")
            .arg(godina);
    return {};
}

// Expects a period that has passed Pogreska(); with a month such as 13 the QDate would be invalid.
QDate Razdoblje::Pocetak() const {
    return QDate(godina, odMjeseca, 1);
}

QDate Razdoblje::Kraj() const {
    const QDate d(godina, doMjeseca, 1);
    // Goes from the first of the month forward by its length less one, so leap years need no case
    // of their own: for month 2 of 2024 it is 1 February plus 28 days, 29 February.
    return d.addDays(d.daysInMonth() - 1);
}

// Returns the number given back by the database function. An empty grupaID calculates all groups;
// invBroj is handed on as it is. The period is refused before the transaction is opened, so a
// wrong month never reaches the database.
int Obracunaj(ado::TADOConnection& conn, const QString& ro, const Razdoblje& r, const QString& grupaID,
              int invBroj) {
    if (const QString pogreska = r.Pogreska(); !pogreska.isEmpty())
        throw OdbijenaAmortizacija(pogreska);
    // Declared outside the block because the lambda can only hand its result out through the
    // captured reference.
    int n = 0;
    framework::UTransakciji(conn, [&] {
        n = Skalar(conn,
                   QStringLiteral("SELECT OsnovnaObracunAmortizacije(CAST(:ro AS uuid), :m1, :m2, :y, "
                                  "CAST(:grupa AS uuid), :inv)"),
                   {{QStringLiteral("ro"), ro},
                    {QStringLiteral("m1"), r.odMjeseca},
                    {QStringLiteral("m2"), r.doMjeseca},
                    {QStringLiteral("y"), r.godina},
                    {QStringLiteral("grupa"), IliNull(grupaID)},
                    {QStringLiteral("inv"), invBroj}})
                .toInt();
    });
    return n;
}

// Sets one rate on all of the caller's calculated rows of the group, or of every group when
// grupaID is empty, and recomputes their amounts. For a value of 12000.00, months 1 to 6 and rate
// 20 with ubrzana, the rate becomes 40 and the amount 6 x 12000 x 40 / 1200 = 2400.00; with a book
// value of 1500.00 it stops at 1500.00.
void PromijeniStopuGrupe(ado::TADOConnection& conn, const QString& ro, const QString& grupaID,
                         rtl::Currency stopa, bool ubrzana) {
    ProvjeriStopu(stopa);
    // The doubling starts from the argument and not from the stored rate, so repeating the call
    // with the same values gives the same rows and does not double them again. Stopa then holds
    // the doubled rate, which the posting copies to the card's line.
    const rtl::Currency s = ubrzana ? stopa + stopa : stopa;
    // kNovaStopa ends in an open WHERE, so a condition must always be joined to it; both of its
    // parts name the table by the alias r.
    Izvrsi(conn, QString::fromLatin1(kNovaStopa) + QString::fromLatin1(kRedovi),
           {{QStringLiteral("s"), s.toSqlString()},
            {QStringLiteral("ro"), ro},
            {QStringLiteral("grupa"), IliNull(grupaID)}});
}

// Changes the one row with this key. The user, entity and group conditions of kRedovi are not
// added, so the key alone decides which row is changed, and a key that matches nothing changes
// nothing. The rate is taken as given, without the doubling offered for a group.
void PromijeniStopuReda(ado::TADOConnection& conn, const QString& redID, rtl::Currency stopa) {
    ProvjeriStopu(stopa);
    Izvrsi(conn, QString::fromLatin1(kNovaStopa) + QStringLiteral("r.ID = CAST(:id AS uuid)"),
           {{QStringLiteral("s"), stopa.toSqlString()}, {QStringLiteral("id"), redID}});
}

// Finds the key of the document kind that marks depreciation lines and adds the kind when it is
// not there yet. The posting writes this key on the card's lines; the deletion recognises them by
// the same name, 'Amortizacija', so the two texts must stay equal.
QString DokumentAmortizacije(ado::TADOConnection& conn) {
    const QString sql =
        QStringLiteral("SELECT ID FROM OsnovnaDokumenti WHERE Naziv = 'Amortizacija' LIMIT 1");
    QString id = Skalar(conn, sql).toString();
    if (id.isEmpty()) {
        try {
            // Another session may add the same name between the search and this insert. ON
            // CONFLICT then skips the insert without an error, and it needs a unique index on
            // Naziv to do so.
            Izvrsi(conn, QStringLiteral("INSERT INTO OsnovnaDokumenti (ID, Naziv, NabavnaPotrazuje, "
                                        "IspravakPotrazuje) VALUES (gen_random_uuid(), 'Amortizacija', 0, 1) "
                                        "ON CONFLICT (Naziv) DO NOTHING"));
        } catch (const std::exception& e) {
            // Turned into the refusal type so that the caller shows it like the other refusals.
            // Within a transaction PostgreSQL accepts no further statements after the failed
            // insert, so going on here would not work.
            throw OdbijenaAmortizacija(QStringLiteral("Neuspio upis u tablicu OsnovnaDokumenti:\r\n") +
                                       QString::fromUtf8(e.what()));
        }
        // Read again rather than taken from the insert, since the row may be the one added by the
        // other session.
        id = Skalar(conn, sql).toString();
    }
    return id;
}

// Looks up the usual voucher document and expense account by name and account number. What is not
// found stays an empty string and is not an error here; Proknjizi refuses it when it is about to
// post.
PostavkeKnjizenja ZadanePostavkeKnjizenja(ado::TADOConnection& conn) {
    PostavkeKnjizenja p;
    p.DokumentKnjizenjaID =
        Skalar(conn, QStringLiteral(
                         "SELECT ID FROM FinancijskoDokumentiKnjizenja WHERE Naziv = 'Temeljnica' LIMIT 1"))
            .toString();
    p.KontoAmortizacijeID =
        Skalar(conn, QStringLiteral("SELECT ID FROM KontniPlan WHERE Konto = '4300' LIMIT 1")).toString();
    return p;
}

// Posts the caller's calculated rows: for each book one ledger voucher with its lines, and a line
// on every card. All checks of the rows come before the first voucher is written, and they use the
// same row condition as the inserts, so what was checked is what is posted. The working rows
// themselves are not deleted or marked; a second posting is stopped by the lines already on the
// cards.
RezultatKnjizenja Proknjizi(ado::TADOConnection& conn, const QString& ro, const Razdoblje& r,
                            const QString& grupaID, const PostavkeKnjizenja& postavke) {
    if (!r.Ispravno())
        throw OdbijenaAmortizacija(QStringLiteral("Neispravno upisan datum knjiženja!"));
    if (postavke.DokumentKnjizenjaID.isEmpty())
        throw OdbijenaAmortizacija(QStringLiteral("Niste izabrali dokument knjiženja temeljnice."));
    if (postavke.KontoAmortizacijeID.isEmpty())
        throw OdbijenaAmortizacija(QStringLiteral("Niste izabrali konto troška amortizacije."));
    // One date serves the voucher, the card lines and the checks: for months 1 to 6 of 2026 it is
    // 30.06.2026.
    const QDate datum = r.Kraj();
    // Rows without an amount or without a group are left out of the checks, the total and the
    // inserts alike. Keep the condition shared: if one query used another, the ledger and the
    // cards could get different sums.
    const QString redovi =
        QString::fromLatin1(kRedovi) +
        QStringLiteral(" AND r.IznosAmortizacije <> 0 AND r.AmortizacijskaSkupinaID IS NOT NULL");
    RezultatKnjizenja rez;
    framework::UTransakciji(conn, [&] {
        // Taken before the checks, so that of two postings for one entity the second looks for
        // posted lines only after the first is done. Braces and letter case are removed because
        // the same key can be written in several ways, and each would otherwise be a lock of its
        // own.
        framework::Zakljucaj(conn, "osnovna.amortizacija|" + QString(ro).remove('{').remove('}').toLower());
        const QString dokument = DokumentAmortizacije(conn);
        // A named list keeps its values alive as long as the variable, so the queries that need
        // only these two parameters can share it.
        const std::initializer_list<framework::Vrijednost> osnovne = {
            {QStringLiteral("ro"), ro}, {QStringLiteral("grupa"), IliNull(grupaID)}};
        const QString bezKonta =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT z.Naziv || ' (inv. br. ' || COALESCE(z.InventurniBroj::text, '') || ')' "
                       "FROM OsnovnaObracunAmortizacije r JOIN OsnovnaZaglavlja z ON z.ID = "
                       "r.ZaglavljeID WHERE ") +
                       redovi +
                       QStringLiteral(" AND z.KontoIspravkaID IS NULL ORDER BY z.InventurniBroj LIMIT 1"),
                   osnovne)
                .toString();
        // Must be refused here: the credit lines join the chart of accounts through this account,
        // so a card without one would be missing from them while its amount still counted in the
        // debit, and the voucher would not balance.
        if (!bezKonta.isEmpty())
            throw OdbijenaAmortizacija(
                QStringLiteral("Osnovno sredstvo %1 nema konto ispravka vrijednosti.").arg(bezKonta));
        // The rows are posted on the end of the period they were calculated for: a period typed
        // after the calculation would date them (and the voucher) into another month or year.
        const QString drugo =
            Skalar(
                conn,
                QStringLiteral("SELECT r.OdMjeseca || '-' || r.DoMjeseca || '/' || r.Godina FROM "
                               "OsnovnaObracunAmortizacije r WHERE ") +
                    redovi +
                    QStringLiteral(" AND (r.Godina IS DISTINCT FROM :godina OR r.DoMjeseca IS DISTINCT FROM "
                                   ":m2) LIMIT 1"),
                {{QStringLiteral("ro"), ro},
                 {QStringLiteral("grupa"), IliNull(grupaID)},
                 {QStringLiteral("godina"), r.godina},
                 {QStringLiteral("m2"), r.doMjeseca}})
                .toString();
        // For example, rows calculated for 1-3/2026 and posted with the period 1-6/2026 would be
        // dated 30.06.2026. Only the end month and the year are compared, as they alone give the
        // posting date.
        if (!drugo.isEmpty())
            throw OdbijenaAmortizacija(
                QStringLiteral(
                    "Obračun je napravljen za razdoblje %1, a knjiži se na %2.\r\nPotvrdite obračun "
                    "za razdoblje knjiženja (Potvrdi) pa knjižite.")
                    .arg(drugo, datum.toString(QStringLiteral("dd.MM.yyyy"))));
        const QString vec =
            Skalar(
                conn,
                QStringLiteral("SELECT z.Naziv FROM OsnovnaObracunAmortizacije r JOIN OsnovnaZaglavlja z ON "
                               "z.ID = r.ZaglavljeID WHERE ") +
                    redovi +
                    QStringLiteral(" AND EXISTS (SELECT 1 FROM OsnovnaStavke s WHERE s.ZaglavljeID = "
                                   "r.ZaglavljeID AND s.DokumentID = CAST(:dok AS uuid) AND s.Datum = "
                                   ":datum) LIMIT 1"),
                {{QStringLiteral("ro"), ro},
                 {QStringLiteral("grupa"), IliNull(grupaID)},
                 {QStringLiteral("dok"), dokument},
                 {QStringLiteral("datum"), Dan(datum)}})
                .toString();
        // One card already posted on the date refuses the whole posting, so a partly repeated one
        // cannot arise. The starting month plays no part: after 1-6/2026 a posting of 4-6/2026 is
        // refused too, since both end on 30.06.2026. Lines of other document kinds on that date do
        // not count.
        if (!vec.isEmpty())
            throw OdbijenaAmortizacija(
                QStringLiteral(
                    "Amortizacija na datum %1 je već proknjižena (%2).\r\nPrvo je obrišite (Brisanje "
                    "amortizacije na datum).")
                    .arg(datum.toString(QStringLiteral("dd.MM.yyyy")), vec));
        // No identifier is depreciated below zero: its lines up to the posting date less what this
        // posting writes off (a rate raised in the grid after a sale or write-off would).
        const QString negativna =
            Skalar(
                conn,
                QStringLiteral(
                    "SELECT z.Naziv || ' (inv. br. ' || COALESCE(z.InventurniBroj::text, '') || ', ident ' "
                    "|| x.VO || '): ' || to_char(k.KV - x.Iznos, 'FM999999999990.00') FROM (SELECT "
                    "r.ZaglavljeID, COALESCE(r.VeznaOznaka, 0) AS VO, SUM(r.IznosAmortizacije) AS Iznos "
                    "FROM OsnovnaObracunAmortizacije r WHERE ") +
                    redovi +
                    QStringLiteral(
                        " GROUP BY r.ZaglavljeID, COALESCE(r.VeznaOznaka, 0)) x JOIN OsnovnaZaglavlja z ON "
                        "z.ID = x.ZaglavljeID CROSS JOIN LATERAL (SELECT COALESCE(SUM(COALESCE("
                        "s.NabavniDugovniIznos, 0) - COALESCE(s.NabavniPotrazniIznos, 0) - COALESCE("
                        "s.IspravakPotrazniIznos, 0) + COALESCE(s.IspravakDugovniIznos, 0)), 0) AS KV FROM "
                        "OsnovnaStavke s WHERE s.ZaglavljeID = x.ZaglavljeID AND COALESCE(s.VeznaOznaka, 0) "
                        "= "
                        "x.VO AND s.Datum <= :datum) k WHERE k.KV - x.Iznos < 0 ORDER BY z.InventurniBroj, "
                        "z.Naziv LIMIT 1"),
                {{QStringLiteral("ro"), ro},
                 {QStringLiteral("grupa"), IliNull(grupaID)},
                 {QStringLiteral("datum"), Dan(datum)}})
                .toString();
        // The book value is purchase debit less purchase credit, less adjustment credit plus
        // adjustment debit. With 1000.00 bought and 900.00 already written off, 100.00 remains: an
        // amount of 100.00 passes and leaves zero, while 120.00 gives -20.00 and is refused.
        // Amounts of one identifier are summed first, and an empty VeznaOznaka counts as 0 on both
        // sides, so several rows cannot slip under the limit one by one.
        if (!negativna.isEmpty())
            throw OdbijenaAmortizacija(
                QStringLiteral("Knjigovodstvena vrijednost ne može biti negativna, a nakon amortizacije na "
                               "%1 bila bi:\r\n%2\r\nSmanjite stopu ili iznos amortizacije tog sredstva.")
                    .arg(datum.toString(QStringLiteral("dd.MM.yyyy")), negativna));
        // Fetched as text so that the total reaches the currency type without passing through a
        // floating-point number.
        const QVariant ukupno = Skalar(conn,
                                       QStringLiteral("SELECT SUM(r.IznosAmortizacije)::text FROM "
                                                      "OsnovnaObracunAmortizacije r WHERE ") +
                                           redovi,
                                       osnovne);
        // SUM over no rows is NULL, so this means there is nothing to post. The return leaves only
        // the lambda: the function still hands back rez, with no voucher and no lines added to it.
        if (ukupno.isNull())
            return;
        // The posting writes the general ledger's voucher too: without the right to add its vouchers
        // the clerk is told which right that is, before anything is written, rather than the
        // database's refusal naming a table.
        if (!Skalar(conn, QStringLiteral("SELECT has_table_privilege('FinancijskoZaglavlja', 'INSERT') AND "
                                         "has_table_privilege('FinancijskoStavke', 'INSERT')"))
                 .toBool())
            throw OdbijenaAmortizacija(QStringLiteral(
                "Knjiženje amortizacije upisuje i temeljnicu u financijsko knjigovodstvo, a nemate pravo "
                "dodavanja temeljnica financijskog knjigovodstva.\r\nPravo \"Dodavanje\" modula "
                "\"Financijsko knjigovodstvo\" daje administrator u prozoru \"Korisnici\", ili amortizaciju "
                "knjiži knjigovođa koji ima to pravo."));
        rez.ukupno = rtl::Currency::parse(ukupno.toString()).value_or(rtl::Currency());
        // Text of the ledger lines, for example "Amortizacija 1-6/2026".
        const QString opis =
            QStringLiteral("Amortizacija %1-%2/%3").arg(r.odMjeseca).arg(r.doMjeseca).arg(r.godina);
        // Status key put on each voucher made below. Should several statuses carry the mark 'A',
        // the order by ID makes the choice the same at every posting.
        const QString automatska =
            Skalar(conn,
                   QStringLiteral("SELECT ID FROM FinancijskoStatusi WHERE Oznaka = 'A' ORDER BY ID LIMIT 1"))
                .toString();
        if (automatska.isEmpty())
            throw OdbijenaAmortizacija(QStringLiteral("Nije upisan status temeljnice \"A\"."));
        // One automatic voucher per book, so that deleting one book's date deletes exactly its
        // depreciation from the ledger.
        const QStringList popis =
            Skalar(conn,
                   QStringLiteral(
                       "SELECT string_agg(DISTINCT z.KnjigaID::text, ',') FROM OsnovnaObracunAmortizacije "
                       "r JOIN OsnovnaZaglavlja z ON z.ID = r.ZaglavljeID WHERE ") +
                       redovi,
                   osnovne)
                .toString()
                .split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Uses the alias z, so it fits only queries that join OsnovnaZaglavlja under that name.
        const QString redoviKnjige = redovi + QStringLiteral(" AND z.KnjigaID = CAST(:knjiga AS uuid)");
        for (const QString& knjiga : popis) {
            // A new key for every book; all inserts of this pass refer to it.
            const QString temeljnica = NoviKljuc();
            // Asked for again in each pass, after the previous book's header has been inserted,
            // because every voucher needs its own number. The posting date is passed along, not
            // today's.
            const int broj = funkcije::DajSljedeciBrojDokumenta(conn, ro, postavke.DokumentKnjizenjaID,
                                                                QStringLiteral("Financijsko"), QString(),
                                                                Dan(datum), QString());
            // A number of zero or less means none could be given. The exception ends the posting
            // for all books, not only for this one.
            if (broj <= 0)
                throw OdbijenaAmortizacija(QStringLiteral("Broj temeljnice nije moguće odrediti."));
            // The header goes first because the ledger lines and the card lines written after it
            // carry its key.
            Izvrsi(conn,
                   QStringLiteral(
                       "INSERT INTO FinancijskoZaglavlja (ID, Broj, Datum, DokumentKnjizenjaID, "
                       "RadnaOrganizacijaID, StatusID) "
                       "VALUES (CAST(:zag AS uuid), :broj, :datum, CAST(:dok AS uuid), CAST(:ro AS uuid), "
                       "CAST(:status AS uuid))"),
                   {{QStringLiteral("zag"), temeljnica},
                    {QStringLiteral("broj"), broj},
                    {QStringLiteral("datum"), Dan(datum)},
                    {QStringLiteral("dok"), postavke.DokumentKnjizenjaID},
                    {QStringLiteral("ro"), ro},
                    {QStringLiteral("status"), automatska}});
            // Parameters of the credit insert only. The debit insert also needs the expense
            // account, and the card lines need the date, year and document, so they list their
            // own.
            const std::initializer_list<framework::Vrijednost> uKnjizi = {
                {QStringLiteral("zag"), temeljnica},
                {QStringLiteral("opis"), opis},
                {QStringLiteral("ro"), ro},
                {QStringLiteral("grupa"), IliNull(grupaID)},
                {QStringLiteral("knjiga"), knjiga}};
            // The expense debited with the book's total, each value-adjustment account credited
            // with its sum.
            Izvrsi(conn,
                   QStringLiteral(
                       "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, Opis, "
                       "Dugovni, Potrazni) "
                       "SELECT gen_random_uuid(), CAST(:zag AS uuid), 1, CAST(:konto AS uuid), :opis, "
                       "SUM(r.IznosAmortizacije), 0 FROM OsnovnaObracunAmortizacije r JOIN "
                       "OsnovnaZaglavlja z ON z.ID = r.ZaglavljeID WHERE ") +
                       redoviKnjige,
                   {{QStringLiteral("zag"), temeljnica},
                    {QStringLiteral("konto"), postavke.KontoAmortizacijeID},
                    {QStringLiteral("opis"), opis},
                    {QStringLiteral("ro"), ro},
                    {QStringLiteral("grupa"), IliNull(grupaID)},
                    {QStringLiteral("knjiga"), knjiga}});
            Izvrsi(
                conn,
                QStringLiteral(
                    "INSERT INTO FinancijskoStavke (ID, ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, "
                    "Potrazni) "
                    "SELECT gen_random_uuid(), CAST(:zag AS uuid), 1 + row_number() OVER (ORDER BY k.Konto), "
                    "z.KontoIspravkaID, :opis, 0, SUM(r.IznosAmortizacije) FROM OsnovnaObracunAmortizacije r "
                    "JOIN OsnovnaZaglavlja z ON z.ID = r.ZaglavljeID JOIN KontniPlan k ON k.ID = "
                    "z.KontoIspravkaID WHERE ") +
                    redoviKnjige + QStringLiteral(" GROUP BY z.KontoIspravkaID, k.Konto"),
                uKnjizi);
            // The card's lines: one number per card for every line of this posting.
            rez.stavaka += Izvrsi(
                conn,
                QStringLiteral(
                    "INSERT INTO OsnovnaStavke (ID, ZaglavljeID, RedniBroj, Datum, VeznaOznaka, "
                    "OpisKnjizenja, "
                    "KontoID, PostotakAmortizacije, IspravakPotrazniIznos, DokumentID, "
                    "FinancijskoZaglavljeID) "
                    "SELECT gen_random_uuid(), r.ZaglavljeID, COALESCE((SELECT MAX(s.RedniBroj) FROM "
                    "OsnovnaStavke s "
                    "WHERE s.ZaglavljeID = r.ZaglavljeID), 0) + 1, :datum, r.VeznaOznaka, "
                    "extract(month FROM r.OdDatuma)::int || '-' || extract(month FROM r.DoDatuma)::int || "
                    "'/' || "
                    ":godina, z.KontoIspravkaID, r.Stopa, r.IznosAmortizacije, CAST(:dok AS uuid), "
                    "CAST(:zag AS uuid) FROM OsnovnaObracunAmortizacije r JOIN OsnovnaZaglavlja z ON z.ID = "
                    "r.ZaglavljeID WHERE ") +
                    redoviKnjige,
                {{QStringLiteral("datum"), Dan(datum)},
                 {QStringLiteral("godina"), QString::number(r.godina)},
                 {QStringLiteral("dok"), dokument},
                 {QStringLiteral("zag"), temeljnica},
                 {QStringLiteral("ro"), ro},
                 {QStringLiteral("grupa"), IliNull(grupaID)},
                 {QStringLiteral("knjiga"), knjiga}});
            // The result can name only one voucher, so it keeps the first; rez.temeljnica tells
            // how many were made. With three books, the number shown is the first book's and the
            // count is 3.
            if (rez.temeljnicaID.isEmpty()) {
                rez.temeljnicaID = temeljnica;
                rez.brojTemeljnice = broj;
            }
            ++rez.temeljnica;
        }
    });
    return rez;
}

// Deletes a book's depreciation lines of one date together with the ledger vouchers they were
// posted on, and returns the number of card lines deleted, not of vouchers. With iBezDokumenta,
// lines without a document kind go too. The order matters: collect the lines, check the right,
// open the vouchers, delete the lines, and only then look at what is left on the vouchers.
int ObrisiAmortizacijuNaDatum(ado::TADOConnection& conn, const QString& ro, const QString& knjigaID,
                              const QDate& datum, bool iBezDokumenta) {
    int n = 0;
    framework::UTransakciji(conn, [&] {
        // ON COMMIT DROP removes the table only when the transaction ends, so a second call within
        // the same one would find the first call's table and the CREATE would fail.
        Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS osnovna_brisanje"));
        // The lines are noted with their vouchers before the deletion, because the link to the
        // voucher is a column of the card line and is gone once that line is deleted.
        Izvrsi(conn, QStringLiteral("CREATE TEMP TABLE osnovna_brisanje ON COMMIT DROP AS SELECT s.ID, "
                                    "s.FinancijskoZaglavljeID FROM OsnovnaStavke s WHERE s.ID IN (") +
                         UpitStavkiZaBrisanje(ro, knjigaID, datum, iBezDokumenta) + QStringLiteral(")"));
        // Lines posted to the general ledger take their vouchers with them: that needs the right to
        // delete the ledger's vouchers, asked before anything is deleted. Lines never posted leave
        // the ledger alone, so a user without its rights deletes them too.
        const bool proknjizeno =
            Skalar(conn, QStringLiteral("SELECT EXISTS (SELECT 1 FROM osnovna_brisanje WHERE "
                                        "FinancijskoZaglavljeID IS NOT NULL)"))
                .toBool();
        // The right is asked for only when a collected line has a voucher; for lines never posted
        // the second query is not run at all.
        if (proknjizeno &&
            !Skalar(conn, QStringLiteral("SELECT has_table_privilege('FinancijskoStavke', 'DELETE') AND "
                                         "has_table_privilege('FinancijskoZaglavlja', 'DELETE')"))
                 .toBool())
            throw OdbijenaAmortizacija(QStringLiteral("Amortizacija na taj datum proknjižena je u "
                                                      "financijsko knjigovodstvo, a nemate pravo brisanja "
                                                      "temeljnica financijskog knjigovodstva."));
        // The automatic vouchers of these lines are opened for this transaction's deletion.
        const QString zatvorena =
            Skalar(conn, QStringLiteral(
                             "SELECT t.Broj::text FROM (SELECT DISTINCT FinancijskoZaglavljeID AS ID "
                             "FROM osnovna_brisanje WHERE FinancijskoZaglavljeID IS NOT NULL) b JOIN "
                             "FinancijskoZaglavlja t ON t.ID = b.ID WHERE t.StatusID IS NOT NULL AND NOT "
                             "OsnovnaOtvoriTemeljnicuZaBrisanje(b.ID) ORDER BY t.Broj LIMIT 1"))
                .toString();
        // The query does more than read: for each voucher with a status it calls the database
        // function that opens it. A number comes back only when that function answered false for
        // some voucher, and then nothing may be deleted.
        if (!zatvorena.isEmpty())
            throw OdbijenaAmortizacija(
                QStringLiteral("Temeljnicu broj %1 nije moguće obrisati.").arg(zatvorena));
        // This count is the function's result; the ledger rows deleted further down are not added
        // to it.
        n = Izvrsi(conn,
                   QStringLiteral("DELETE FROM OsnovnaStavke WHERE ID IN (SELECT ID FROM osnovna_brisanje)"));
        // Leaves only the lambda, with n already set; there is no voucher to look after.
        if (!proknjizeno)
            return;
        // A voucher keeping lines of another book or date would keep the deleted depreciation.
        const QString ostaje =
            Skalar(conn,
                   QStringLiteral("SELECT t.Broj::text FROM FinancijskoZaglavlja t WHERE t.ID IN (SELECT "
                                  "b.FinancijskoZaglavljeID FROM osnovna_brisanje b) AND EXISTS (SELECT 1 "
                                  "FROM OsnovnaStavke s WHERE s.FinancijskoZaglavljeID = t.ID) ORDER BY "
                                  "t.Broj LIMIT 1"))
                .toString();
        // Can be asked only after the card lines are deleted, since it looks for lines that still
        // point to the voucher. If voucher 12 held lines of two books and only one book was
        // deleted, the other's lines remain and the whole deletion is refused.
        if (!ostaje.isEmpty())
            throw OdbijenaAmortizacija(
                QStringLiteral(
                    "Na temeljnici broj %1 ostaje amortizacija drugih stavki; obrišite je zajedno s njima.")
                    .arg(ostaje));
        // The vouchers they were posted with, once no line of a card stands on them.
        Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS osnovna_brisanje_temeljnice"));
        // Many card lines share one voucher, hence DISTINCT. The keys are stored first so that
        // both deletions below work on the same set of vouchers.
        Izvrsi(conn,
               QStringLiteral(
                   "CREATE TEMP TABLE osnovna_brisanje_temeljnice ON COMMIT DROP AS SELECT DISTINCT "
                   "b.FinancijskoZaglavljeID AS ID FROM osnovna_brisanje b WHERE b.FinancijskoZaglavljeID "
                   "IS NOT NULL AND NOT EXISTS (SELECT 1 FROM OsnovnaStavke s WHERE "
                   "s.FinancijskoZaglavljeID = b.FinancijskoZaglavljeID)"));
        // Lines before headers, as the lines refer to the header through ZaglavljeID.
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoStavke WHERE ZaglavljeID IN (SELECT ID FROM "
                                    "osnovna_brisanje_temeljnice)"));
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoZaglavlja WHERE ID IN (SELECT ID FROM "
                                    "osnovna_brisanje_temeljnice)"));
    });
    return n;
}

// Gives the euro rate in force on 1 January 2023, the newest one if several periods cover that
// day. It is returned as text, so that it enters the SQL as an exact numeric. Rates of zero are
// left out because the amounts are divided by it.
QString TecajKonverzije(ado::TADOConnection& conn) {
    const QVariant k =
        Skalar(conn, QStringLiteral("SELECT t.TecajValute::text FROM ValuteTecajevi t JOIN Valute v ON "
                                    "v.ID = t.ValutaID WHERE v.TroslovnaOznaka = 'EUR' AND t.OdDatuma <= "
                                    "'2023-01-01' AND (t.DoDatuma IS NULL OR t.DoDatuma >= '2023-01-01') "
                                    "AND t.TecajValute > 0 ORDER BY t.OdDatuma DESC LIMIT 1"));
    // Without a rate nothing can be converted; no default is assumed.
    if (k.isNull())
        throw OdbijenaAmortizacija(
            QStringLiteral("Nije upisan tečaj konverzije kune u euro na dan 1.1.2023."));
    return k.toString();
}

// Builds the text of a query and runs nothing. The values are written in as literals, not
// parameters, so the text can be placed inside another statement as it is. The LEFT JOIN keeps
// lines without a document for the wider condition; in the narrower one their name is NULL and
// they drop out. The opening lines of InicijalizirajEuroKnjigu are written without a document, so
// the wider condition also matches them on 31.12.2022.
QString UpitStavkiZaBrisanje(const QString& ro, const QString& knjigaID, const QDate& datum,
                             bool iBezDokumenta) {
    return QStringLiteral("SELECT OsnovnaStavke.ID FROM OsnovnaStavke INNER JOIN OsnovnaZaglavlja ON "
                          "OsnovnaStavke.ZaglavljeID = OsnovnaZaglavlja.ID LEFT JOIN OsnovnaDokumenti ON "
                          "OsnovnaStavke.DokumentID = OsnovnaDokumenti.ID WHERE "
                          "OsnovnaZaglavlja.RadnaOrganizacijaID = %1 "
                          "AND OsnovnaZaglavlja.KnjigaID = %2 AND OsnovnaStavke.Datum = %3 AND %4")
        .arg(funkcije::KljucLiteral(ro), funkcije::KljucLiteral(knjigaID), funkcije::DatumLiteral(datum),
             iBezDokumenta ? QStringLiteral("(OsnovnaStavke.DokumentID IS NULL OR OsnovnaDokumenti.Naziv = "
                                            "'Amortizacija')")
                           : QStringLiteral("OsnovnaDokumenti.Naziv = 'Amortizacija'"));
}

// Only puts a DELETE around a query of line keys, such as the one from UpitStavkiZaBrisanje. The
// statement touches the card lines alone; opening and deleting the vouchers is done in
// ObrisiAmortizacijuNaDatum.
QString NaredbaBrisanja(const QString& upitStavki) {
    return QStringLiteral("DELETE FROM OsnovnaStavke WHERE ID IN (") + upitStavki + QStringLiteral(")");
}

// Copies the cards of one book into another with their balances converted to euro, and returns the
// number of cards copied. Cards already written off are skipped, and so are those with a match in
// the target book, so a repeated run adds only the cards still lacking one. The source cards and
// their lines are left as they are.
int InicijalizirajEuroKnjigu(ado::TADOConnection& conn, const QString& ro, const QString& izKnjigeID,
                             const QString& uKnjiguID, const Napredak& napredak) {
    int n = 0;
    // The progress callback is optional; an empty one is skipped, so the steps below need no test
    // of their own.
    const auto javi = [&](const char* tekst, int korak, int koraka) {
        if (napredak)
            napredak(QString::fromUtf8(tekst), korak, koraka);
    };
    framework::UTransakciji(conn, [&] {
        // Read before anything is written, so a missing rate stops the copy at the start.
        const QString k = TecajKonverzije(conn);
        javi("Dohvat podataka u tijeku...", 0, 0);
        Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS osnovna_euro"));
        // Pairs each source card with the key of its copy, which lets the two inserts below, cards
        // and then lines, agree on the new keys. A match means the same name, inventory number and
        // inventory mark: two missing numbers count as equal, and a missing mark equals an empty
        // one. The e.ID <> z.ID part keeps a card from being taken for its own copy.
        Izvrsi(conn,
               QStringLiteral(
                   "CREATE TEMP TABLE osnovna_euro ON COMMIT DROP AS SELECT z.ID AS IzvorID, "
                   "gen_random_uuid() AS ID FROM OsnovnaZaglavlja z WHERE z.RadnaOrganizacijaID = "
                   "CAST(:ro AS uuid) AND z.KnjigaID = CAST(:iz AS uuid) AND z.DatumRasknjizenja IS NULL AND "
                   "NOT EXISTS (SELECT 1 FROM OsnovnaZaglavlja e WHERE e.RadnaOrganizacijaID = "
                   "z.RadnaOrganizacijaID AND e.KnjigaID = CAST(:u AS uuid) AND e.Naziv = z.Naziv AND "
                   "e.InventurniBroj IS NOT DISTINCT FROM z.InventurniBroj AND COALESCE(e.InventurnaOznaka, "
                   "'') = "
                   "COALESCE(z.InventurnaOznaka, '') AND e.ID <> z.ID)"),
               {{QStringLiteral("ro"), ro},
                {QStringLiteral("iz"), izKnjigeID},
                {QStringLiteral("u"), uKnjiguID}});
        // Serves only as the total for the progress messages.
        const int kartica = Skalar(conn, QStringLiteral("SELECT count(*) FROM osnovna_euro")).toInt();
        javi("Inicijalizacija podataka u tijeku...", 0, kartica);
        // The cards go in before their lines, which refer to them by the new keys. A card without
        // any lines is copied as well and counted in n.
        n = Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO OsnovnaZaglavlja (ID, KnjigaID, Naziv, RadnaOrganizacijaID, InventurniBroj, "
                "InventurnaOznaka, ObracunAmortizacije, AmortizacijskaSkupinaID, VijekTrajanja, "
                "KontoNabaveID, KontoIspravkaID, Opis, DatumNabave, NamjenaID) SELECT e.ID, "
                "CAST(:u AS uuid), z.Naziv, z.RadnaOrganizacijaID, z.InventurniBroj, z.InventurnaOznaka, "
                "z.ObracunAmortizacije, z.AmortizacijskaSkupinaID, z.VijekTrajanja, z.KontoNabaveID, "
                "z.KontoIspravkaID, z.Opis, z.DatumNabave, z.NamjenaID FROM osnovna_euro e JOIN "
                "OsnovnaZaglavlja z ON z.ID = e.IzvorID"),
            {{QStringLiteral("u"), uKnjiguID}});
        // All lines of an identifier become one opening line dated 31.12.2022. The sum is
        // converted and then rounded, not each line: at a rate of 7.5345, three lines of 10.00
        // give 30.00 / 7.5345 = 3.98, while rounding them singly would give 3 x 1.33 = 3.99. An
        // empty VeznaOznaka is written as 0, and the lines are numbered from 1 on every card.
        Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO OsnovnaStavke (ID, ZaglavljeID, RedniBroj, Datum, VeznaOznaka, "
                "NabavniDugovniIznos, "
                "NabavniPotrazniIznos, IspravakDugovniIznos, IspravakPotrazniIznos) SELECT "
                "gen_random_uuid(), e.ID, row_number() OVER (PARTITION BY e.ID ORDER BY t.VO), "
                "'2022-12-31', t.VO, ROUND(t.nd / CAST(:k AS numeric), 2), ROUND(t.np / CAST(:k AS "
                "numeric), 2), ROUND(t.idu / CAST(:k AS numeric), 2), ROUND(t.ip / CAST(:k AS numeric), 2) "
                "FROM osnovna_euro e JOIN (SELECT s.ZaglavljeID, COALESCE(s.VeznaOznaka, 0) AS VO, "
                "SUM(s.NabavniDugovniIznos) AS nd, SUM(s.NabavniPotrazniIznos) AS np, "
                "SUM(s.IspravakDugovniIznos) AS idu, SUM(s.IspravakPotrazniIznos) AS ip FROM OsnovnaStavke s "
                "GROUP BY s.ZaglavljeID, COALESCE(s.VeznaOznaka, 0)) t ON t.ZaglavljeID = e.IzvorID"),
            {{QStringLiteral("k"), k}});
        // Reported from inside the block, so the full count appears before the transaction has
        // ended.
        javi("Inicijalizacija podataka u tijeku...", kartica, kartica);
    });
    return n;
}

} // namespace assets
