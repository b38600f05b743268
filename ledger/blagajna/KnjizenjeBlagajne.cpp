/*
 * Posts the cash vouchers of one entity and period into either of its two ledgers as a single
 * ledger voucher. A constant description per ledger supplies the table and column names, so the
 * same SQL serves both. A caller finds the entity's ledger, loads the user's rules for it, may ask
 * for a proposed period, and then posts; rules that are not complete make the posting throw.
 * Inside one transaction the posting links the cash vouchers first, copies their items into a
 * temporary table, and derives from that table the totals, the ledger items, the output-VAT book
 * rows and the closing notice. The link rows are the lasting state: a voucher that has one for a
 * ledger is left out of later runs into that ledger.
 */
#include "ledger/blagajna/KnjizenjeBlagajne.h"

#include "framework/Upit.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QStringList>
#include <QUuid>
#include <stdexcept>

namespace ledger::blagajna {

namespace {

// What differs between the two ledgers: the rule columns of BlagajnaPostavke and the tables.
struct OpisKnjige {
    // Besides the text for callers, this word is part of the lock name and is passed to the
    // numbering, so each ledger locks separately.
    const char* rijec;
    // From here to neDodavati the fields name columns of BlagajnaPostavke that UcitajPravila
    // selects. They are pasted into the SQL as identifiers, which a bound parameter cannot be, so
    // they must remain constants of the program and never come from input.
    const char* dokument;
    const char* kontoUkupno;
    // The rules count as complete when either of these two columns is not NULL. The value itself
    // is not used, because the cash item carries receipts on the debit and payments on the credit
    // side at once.
    const char* ukupnoDugovna;
    const char* ukupnoPotrazna;
    const char* pdv10;
    const char* pdv22;
    const char* pdv23;
    // The three side columns are read only to check that they are filled in; the posting writes
    // the VAT on the credit side whatever they hold.
    const char* strana10;
    const char* strana22;
    const char* strana23;
    const char* knjiga;
    const char* opis;
    const char* neDodavati;
    // A row here marks a cash voucher as taken by this ledger. Each ledger has its own table, so a
    // link in one does not keep the voucher out of the other.
    const char* veze;       // link table
    const char* vezaStupac; // its voucher column
    const char* zaglavlja;  // the ledger's vouchers, items, chart and output-VAT book
    const char* stavke;
    const char* kontniPlan;
    const char* ira;
    // A column of BlagajnaUsluge, read under the alias KontoID; a NULL in it for a service used in
    // the run stops the posting.
    const char* kontoUsluge;      // the service's account in the ledger's chart
    const char* poljeKontaUsluge; // its field on the services' register window
    // Must be in the genitive, since the messages place it after "konto" and "kontnom planu". It
    // is read as UTF-8, like the field label above.
    const char* nazivKnjige;      // the ledger in a message ("financijskog knjigovodstva")
};

// The values are matched to the fields by position and all have the same type, so two swapped
// lines would still compile and read or write the wrong column. A field added to the struct needs
// its value at the same place in both constants.
const OpisKnjige kFinancijsko{"Financijsko",
                              "PravilaKnjizenjaDokumentID",
                              "PravilaKnjizenjaKontoUkupnoID",
                              "PravilaKnjizenjaUkupnoDugovna",
                              "PravilaKnjizenjaUkupnoPotrazna",
                              "PravilaKnjizenjaKontoPDV10ID",
                              "PravilaKnjizenjaKontoPDV22ID",
                              "PravilaKnjizenjaKontoPDV23ID",
                              "PravilaKnjizenjaKontoPDV10StranaID",
                              "PravilaKnjizenjaKontoPDV22StranaID",
                              "PravilaKnjizenjaKontoPDV23StranaID",
                              "PravilaKnjizenjaKnjigaID",
                              "PravilaKnjizenjaOpis",
                              "PravilaKnjizenjaNeDodavatiPDVKodPrihoda",
                              "BlagajnaFinancijsko",
                              "FinancijskoZaglavljeID",
                              "FinancijskoZaglavlja",
                              "FinancijskoStavke",
                              "KontniPlan",
                              "FinancijskoIRA",
                              "KontoID",
                              "Konto",
                              "financijskog knjigovodstva"};
// The column names are not the financial ones with a prefix: the word order differs too, as in
// UkupnoKontoID against KontoUkupnoID. They therefore have to be spelled out and cannot be built
// from rijec.
const OpisKnjige kNeprofitno{"Neprofitno",
                             "NeprofitnoPravilaKnjizenjaDokumentID",
                             "NeprofitnoPravilaKnjizenjaUkupnoKontoID",
                             "NeprofitnoPravilaKnjizenjaUkupnoDugovna",
                             "NeprofitnoPravilaKnjizenjaUkupnoPotrazna",
                             "NeprofitnoPravilaKnjizenjaPDV10KontoID",
                             "NeprofitnoPravilaKnjizenjaPDV22KontoID",
                             "NeprofitnoPravilaKnjizenjaPDV23KontoID",
                             "NeprofitnoPravilaKnjizenjaPDV10StranaID",
                             "NeprofitnoPravilaKnjizenjaPDV22StranaID",
                             "NeprofitnoPravilaKnjizenjaPDV23StranaID",
                             "NeprofitnoPravilaKnjizenjaKnjigaIRAID",
                             "NeprofitnoPravilaKnjizenjaOpis",
                             "NeprofitnoPravilaKnjizenjaNeDodavatiPDVKodPrihoda",
                             "BlagajnaNeprofitno",
                             "NeprofitnoZaglavljeID",
                             "NeprofitnoZaglavlja",
                             "NeprofitnoStavke",
                             "NeprofitnoKontniPlan",
                             "NeprofitnoIRA",
                             "NeprofitnoKontoID",
                             "Konto neprofitnog knjigovodstva",
                             "neprofitnog knjigovodstva"};

// Any value other than Neprofitno gets the financial description. The reference points to a
// constant with static lifetime, so callers may keep it.
const OpisKnjige& opisKnjige(Knjigovodstvo k) {
    return k == Knjigovodstvo::Neprofitno ? kNeprofitno : kFinancijsko;
}

// Gives the key as upper-case text in braces, 38 characters. The SQL here casts it to uuid, which
// accepts that form, so text comparison with a key read back from the database should not be
// relied on.
QString novaKljucVrijednost() {
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

// The refusal of a run whose items name services without an account in the ledger's chart
// (their names quoted, joined by ", ").
QString PorukaUslugaBezKonta(const OpisKnjige& o, const QString& usluge, bool jedna) {
    // Both values go in with one arg call, so a service name that itself contains "%2" is not
    // filled in by mistake. For one service the text starts: Usluga "Najam" nema konto
    // financijskog knjigovodstva.
    return (jedna ? QStringLiteral("Usluga %1 nema konto %2.") : QStringLiteral("Usluge %1 nemaju konto %2."))
               .arg(usluge, QString::fromUtf8(o.nazivKnjige)) +
           QStringLiteral("\r\nUpišite %1 u Blagajna > Matični podaci > Usluge (polje \"%2\").")
               .arg(jedna ? QStringLiteral("ga") : QStringLiteral("ih"),
                    QString::fromUtf8(o.poljeKontaUsluge));
}

// The receipts of the run whose VAT the voucher carries but the output-VAT book does not: those
// at a rate other than 0 on an account that is not marked "BLA" in the ledger's chart (or is not
// in it). Named by account and cash voucher, with what to set; empty when every such VAT is in
// the book. Receipts at 0 % on other accounts (cash from the bank, a deposit) are no sales.
QString PorukaPDVaIzvanKnjige(ado::TADOConnection& conn, const OpisKnjige& o, int broj) {
    // Works on the temporary table of the current run, so it must be called on the same connection
    // and before the commit that drops the table.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // DISTINCT lists a cash voucher once per account even when several of its items use that
    // account. The LEFT JOINs keep accounts that are missing from the chart or have no
    // description, and NULLS LAST puts the missing ones at the end. An entry reads like "Uplatnica
    // 12 (Glavna, 05.03.2024.)"; concat_ws leaves out a cash desk without a name together with its
    // comma.
    q.SQL.SetText(
        QStringLiteral(
            "SELECT x.Konto, string_agg(x.Dokument || ' ' || x.Broj::text || ' (' || concat_ws(', ', "
            "x.Blagajna, to_char(x.Datum, 'DD.MM.YYYY.')) || ')', ', ' ORDER BY x.Datum, x.Dokument, x.Broj) "
            "AS Dokumenti FROM (SELECT DISTINCT k.Konto, s.BlagajnaZaglavljeID, s.Dokument, s.Broj, s.Datum, "
            "s.Blagajna FROM blagajna_knjizenje_stavke s LEFT JOIN %1 k ON k.ID = s.KontoID LEFT JOIN "
            "OpisiKonta ok ON ok.ID = k.OpisKontaID WHERE s.UslugaID IS NOT NULL AND s.Primitak AND "
            "s.Stopa <> 0 AND s.Iznos <> 0 AND (ok.Naziv IS NULL OR ok.Naziv <> 'BLA')) x "
            "GROUP BY x.Konto ORDER BY x.Konto NULLS LAST")
            .arg(QString::fromLatin1(o.kontniPlan)));
    q.Open();
    if (q.IsEmpty())
        return {};
    // Used twice below: in the line for an account the chart does not have, and in the closing
    // instruction.
    const QString plan = QStringLiteral("kontnom planu ") + QString::fromUtf8(o.nazivKnjige);
    QStringList redovi;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString konto = q.FieldByName(QStringLiteral("Konto")).AsString();
        // The parentheses are needed because + binds tighter than ?:. Without them the colon and
        // the voucher list would be added only to the second alternative.
        redovi << (konto.isEmpty() ? "Konto kojeg nema u " + plan : "Konto " + konto) + ": " +
                      q.FieldByName(QStringLiteral("Dokumenti")).AsString();
    }
    // The arg calls apply to the last literal alone, as a member call binds before +. Percent
    // signs in account or document names in the joined lines are therefore left as they are.
    return QStringLiteral("PDV ovih uplata nije upisan u knjigu izlaznih računa, pa ga prijava PDV-a neće "
                          "sadržavati: konto usluge nije označen opisom \"BLA\".\r\n") +
           redovi.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nU %1 upišite tom kontu opis \"BLA\" (polje \"Opis:\"), zatim obrišite "
                          "temeljnicu br. %2 i ponovno proknjižite blagajnu.")
               .arg(plan)
               .arg(broj);
}

} // namespace

QString RijecKnjigovodstva(Knjigovodstvo k) {
    return QString::fromLatin1(opisKnjige(k).rijec);
}

std::optional<Knjigovodstvo> VrstaKnjigovodstva(ado::TADOConnection& conn,
                                                const QString& RadnaOrganizacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The LEFT JOIN keeps an entity that has no form entered, so its legal-person flag can still
    // decide.
    q.SQL.SetText(QStringLiteral(
        "SELECT o.Naziv AS Oblik, ISNULL(r.PravnaOsoba, 0) AS PravnaOsoba FROM RadneOrganizacije r LEFT JOIN "
        "ObliciRadnihOrganizacija o ON o.ID = r.OblikRadneOrganizacijeID WHERE r.ID = CAST(:ro AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(RadnaOrganizacijaID);
    q.Open();
    // An unknown entity gets the same answer as one without a ledger, so the caller cannot tell
    // the two apart from the result.
    if (q.IsEmpty())
        return std::nullopt;
    // The form is tested before the flag: a non-profit organisation that is also a legal person
    // must get the non-profit ledger, and the reverse order would send it to the general one.
    if (q.FieldByName(QStringLiteral("Oblik")).AsString() == QStringLiteral("Neprofitna organizacija"))
        return Knjigovodstvo::Neprofitno;
    if (q.FieldByName(QStringLiteral("PravnaOsoba")).AsInteger() == 1)
        return Knjigovodstvo::Financijsko;
    return std::nullopt;
}

PravilaKnjizenjaBlagajne UcitajPravila(ado::TADOConnection& conn, int UserID, Knjigovodstvo k) {
    const OpisKnjige& o = opisKnjige(k);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The first arg call fills %1 to %9 and the second the four that are left, %10 to %13, so the
    // order of the arguments must follow the placeholders exactly. When a user has several
    // settings rows, the one with the lowest ID counts.
    q.SQL.SetText(
        QStringLiteral("SELECT %1 AS Dokument, %2 AS Ukupno, %3 AS UkupnoD, %4 AS UkupnoP, %5 AS P10, "
                       "%6 AS P22, %7 AS P23, %8 AS S10, %9 AS S22, %10 AS S23, %11 AS Knjiga, "
                       "%12 AS Opis, ISNULL(%13, 0) AS ND FROM BlagajnaPostavke WHERE UserID = :u "
                       "ORDER BY ID LIMIT 1")
            .arg(o.dokument, o.kontoUkupno, o.ukupnoDugovna, o.ukupnoPotrazna, o.pdv10, o.pdv22, o.pdv23,
                 o.strana10, o.strana22)
            .arg(o.strana23, o.knjiga, o.opis, o.neDodavati));
    q.Parameters.ParamByName(QStringLiteral("u")).SetValue(UserID);
    q.Open();
    // Without a settings row this default goes back as it is, with potpuna false, which
    // ProknjiziBlagajnu refuses.
    PravilaKnjizenjaBlagajne p;
    if (q.IsEmpty())
        return p;
    auto t = [&q](const char* ime) { return q.FieldByName(QString::fromLatin1(ime)).AsString(); };
    p.DokumentID = t("Dokument");
    p.KontoUkupnoID = t("Ukupno");
    p.KontoPDV10ID = t("P10");
    p.KontoPDV22ID = t("P22");
    p.KontoPDV23ID = t("P23");
    p.KnjigaID = t("Knjiga");
    p.Opis = t("Opis");
    // Changes only the output-VAT book row, not the ledger items. Take receipts of 100.00 at 0 %
    // and 125.00 at 25 % on one "BLA" account. With the flag set the row has 100.00 in
    // VrijednostIsporuke0, a base of 100.00, VAT of 25.00 and a total of 225.00. Without it the
    // 100.00 joins the standard base: base 200.00, VAT 50.00, total 250.00.
    p.NeDodavatiPDVKodPrihoda = q.FieldByName(QStringLiteral("ND")).AsInteger() == 1;
    // Tests for NULL and not for a value, so a stored 0 also counts as a chosen side.
    const bool strana = !q.FieldByName(QStringLiteral("UkupnoD")).IsNull() ||
                        !q.FieldByName(QStringLiteral("UkupnoP")).IsNull();
    // The description and the flag for VAT on receipts are left out of the test, so a posting can
    // run with an empty Opis. A new rule that the posting depends on has to be added here, since
    // this flag is all that ProknjiziBlagajnu checks.
    p.potpuna = !p.DokumentID.isEmpty() && !p.KontoUkupnoID.isEmpty() && strana &&
                !p.KontoPDV10ID.isEmpty() && !p.KontoPDV22ID.isEmpty() && !p.KontoPDV23ID.isEmpty() &&
                !t("S10").isEmpty() && !t("S22").isEmpty() && !t("S23").isEmpty() && !p.KnjigaID.isEmpty();
    return p;
}

QString PorukaNepotpunihPravila(Knjigovodstvo k) {
    return k == Knjigovodstvo::Neprofitno
               ? QStringLiteral("Nisu definirana pravila knjiženja za neprofitno knjigovodstvo!\r\nMatični "
                                "podaci > Postavke")
               : QStringLiteral("Nisu definirana pravila knjiženja za financijsko knjigovodstvo!\r\nMatični "
                                "podaci > Postavke");
}

std::pair<QDate, QDate> PredlozeniPeriod(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                         Knjigovodstvo k, const QDate& danas) {
    const OpisKnjige& o = opisKnjige(k);
    // When the ledger has no linked voucher yet, MAX gives NULL, the comparison holds for no row
    // and the start falls back to today. Otherwise the start is the date of the voucher with the
    // lowest RedniBroj among those dated after the latest linked one.
    const QVariant pocetak = framework::Skalar(
        conn,
        QStringLiteral(
            "SELECT z.Datum FROM BlagajnaZaglavlja z WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) "
            "AND z.Datum > (SELECT MAX(b.Datum) FROM BlagajnaZaglavlja b JOIN %1 v ON "
            "v.BlagajnaZaglavljeID = b.ID WHERE b.RadnaOrganizacijaID = CAST(:ro AS uuid)) "
            "ORDER BY z.RedniBroj LIMIT 1")
            .arg(QString::fromLatin1(o.veze)),
        {{QStringLiteral("ro"), RadnaOrganizacijaID}});
    // The last voucher is the one with the highest RedniBroj, whether it is posted or not; the
    // ledger plays no part in this end of the period.
    const QVariant kraj = framework::Skalar(
        conn,
        QStringLiteral("SELECT Datum FROM BlagajnaZaglavlja WHERE RadnaOrganizacijaID = CAST(:ro AS uuid) "
                       "ORDER BY RedniBroj DESC LIMIT 1"),
        {{QStringLiteral("ro"), RadnaOrganizacijaID}});
    return {pocetak.isNull() ? danas : pocetak.toDate(), kraj.isNull() ? danas : kraj.toDate()};
}

RezultatKnjizenjaBlagajne ProknjiziBlagajnu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                            Knjigovodstvo k, const PravilaKnjizenjaBlagajne& pravila,
                                            const QDate& odDatuma, const QDate& doDatuma,
                                            const QDate& naDatum, const QDate& danas) {
    // Checked before the transaction begins, so a refusal for incomplete rules leaves the database
    // untouched.
    if (!pravila.potpuna)
        throw std::invalid_argument("The cash-desk posting rules are incomplete");
    const OpisKnjige& o = opisKnjige(k);
    const QString L = QString::fromLatin1(o.rijec);
    const QString veze = QString::fromLatin1(o.veze);
    const QString vezaStupac = QString::fromLatin1(o.vezaStupac);
    const QString zaglavlja = QString::fromLatin1(o.zaglavlja);
    const QString stavke = QString::fromLatin1(o.stavke);
    // Filled in by the lambda through the reference capture and handed back only after the
    // transaction call returns; an exception passes the caller no half-filled result.
    RezultatKnjizenjaBlagajne r;
    // The key is made here and not by the database because the link rows carry it before the
    // voucher's own row is inserted.
    const QString zaglavlje = novaKljucVrijednost();
    // All steps share this transaction, so an exception at any point also takes back the links
    // already written. The lock must come before the link insert, or two runs could both find the
    // same vouchers unlinked. The period is half-open, from odDatuma up to but not including the
    // day after doDatuma: with an end of 31 March, a voucher stamped 31 March 14:30 is still
    // included.
    framework::UTransakciji(conn, [&] {
        // One run of the entity into the ledger at a time: the second waits and then finds the
        // vouchers the first one linked.
        framework::Zakljucaj(conn, "blagajna.knjizenje|" + L + "|" +
                                       funkcije::KljucLiteral(RadnaOrganizacijaID).mid(1, 36));
        // The links first: they fix which vouchers the voucher is made of, whatever is saved
        // meanwhile.
        r.Vezanih = framework::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO %1 (ID, Datum, BlagajnaZaglavljeID, %2) SELECT gen_random_uuid(), :danas, "
                "z.ID, CAST(:zag AS uuid) FROM BlagajnaZaglavlja z WHERE z.RadnaOrganizacijaID = "
                "CAST(:ro AS uuid) AND z.Datum >= :od AND z.Datum < :do1 AND NOT EXISTS (SELECT 1 "
                "FROM %1 v WHERE v.BlagajnaZaglavljeID = z.ID)")
                .arg(veze, vezaStupac),
            {{QStringLiteral("danas"), QDateTime(danas, QTime(0, 0))},
             {QStringLiteral("zag"), zaglavlje},
             {QStringLiteral("ro"), RadnaOrganizacijaID},
             {QStringLiteral("od"), QDateTime(odDatuma, QTime(0, 0))},
             {QStringLiteral("do1"), QDateTime(doDatuma.addDays(1), QTime(0, 0))}});
        // ON COMMIT DROP acts only at the commit, so a table of this name left from earlier in the
        // same transaction would make the CREATE below fail.
        framework::Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS blagajna_knjizenje_stavke"));
        // The items of this run's vouchers whose service exists, with the side of their document.
        framework::Izvrsi(
            conn,
            QStringLiteral(
                "CREATE TEMP TABLE blagajna_knjizenje_stavke ON COMMIT DROP AS SELECT s.Iznos, "
                "ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS Stopa, u.ID AS UslugaID, u.Naziv AS Usluga, "
                "u.%3 AS KontoID, "
                "z.PoslovniPartnerID, z.MjestoTroskaID, ISNULL(d.Dugovno, 0) = 1 AS Primitak, "
                "ISNULL(d.Potrazno, 0) = 1 AS Izdatak, z.ID AS BlagajnaZaglavljeID, d.Naziv AS Dokument, "
                "z.Broj, z.Datum, bv.Naziv AS Blagajna FROM %1 v JOIN BlagajnaZaglavlja z ON z.ID = "
                "v.BlagajnaZaglavljeID JOIN BlagajnaStavke s ON s.ZaglavljeID = z.ID JOIN BlagajnaDokumenti "
                "d "
                "ON d.ID = z.DokumentID LEFT JOIN BlagajnaVrste bv ON bv.ID = z.BlagajnaID "
                "LEFT JOIN BlagajnaUsluge u ON u.ID = s.UslugaID WHERE v.%2 = "
                "CAST(:zag AS uuid)")
                .arg(veze, vezaStupac, QString::fromLatin1(o.kontoUsluge)),
            {{QStringLiteral("zag"), zaglavlje}});
        // A service without an account in this ledger's chart stops the run: nothing is posted.
        ado::TADOQuery bezKonta;
        bezKonta.SetConnection(&conn);
        // An aggregate without GROUP BY returns one row even when it finds nothing, with Broj 0,
        // so the result is read without an IsEmpty test. The names are made distinct first, so a
        // service used by ten items is named and counted once.
        bezKonta.SQL.SetText(QStringLiteral(
            "SELECT string_agg('\"' || Usluga || '\"', ', ' ORDER BY Usluga) AS Usluge, COUNT(*) AS Broj "
            "FROM "
            "(SELECT DISTINCT Usluga FROM blagajna_knjizenje_stavke WHERE UslugaID IS NOT NULL AND KontoID "
            "IS NULL) x"));
        bezKonta.Open();
        // The exception also undoes the links, so after the accounts are entered the same period
        // can be posted again. The count chooses between the singular and plural wording.
        if (bezKonta.FieldByName(QStringLiteral("Broj")).AsInteger() > 0)
            throw std::runtime_error(
                PorukaUslugaBezKonta(o, bezKonta.FieldByName(QStringLiteral("Usluge")).AsString(),
                                     bezKonta.FieldByName(QStringLiteral("Broj")).AsInteger() == 1)
                    .toStdString());
        ado::TADOQuery ukupno;
        ukupno.SetConnection(&conn);
        // The CASE without ELSE gives NULL for items of the other side, which SUM skips; ISNULL
        // turns a side without items into 0.
        ukupno.SQL.SetText(
            QStringLiteral("SELECT ROUND(ISNULL(SUM(CASE WHEN Primitak THEN Iznos END), 0), 2) AS Uplatnice, "
                           "ROUND(ISNULL(SUM(CASE WHEN Izdatak THEN Iznos END), 0), 2) AS Isplatnice FROM "
                           "blagajna_knjizenje_stavke WHERE UslugaID IS NOT NULL"));
        ukupno.Open();
        // Item amounts include the VAT. A receipt of 125.00 at 25 % debits the cash account with
        // 125.00, while the credit side gets a net of 125 / 1.25 = 100.00 and a VAT of 125 * (1 -
        // 1 / 1.25) = 25.00.
        const rtl::Currency uplatnice = ukupno.FieldByName(QStringLiteral("Uplatnice")).AsCurrency();
        const rtl::Currency isplatnice = ukupno.FieldByName(QStringLiteral("Isplatnice")).AsCurrency();
        // Decided before a number is requested and the header is written, so a run with nothing to
        // post leaves no empty voucher behind.
        if (uplatnice == rtl::Currency() && isplatnice == rtl::Currency()) {
            // Nothing to post: the links go again with the rest of the transaction.
            r.Vezanih = 0;
            framework::Izvrsi(
                conn, QStringLiteral("DELETE FROM %1 WHERE %2 = CAST(:zag AS uuid)").arg(veze, vezaStupac),
                {{QStringLiteral("zag"), zaglavlje}});
            // Leaves only the lambda, so the function still returns r, with an empty ZaglavljeID
            // and a Broj of 0; that is how the caller recognises that nothing was posted.
            return;
        }
        // The number of the sequence of the voucher's own year, whichever year the period starts in.
        r.Broj = funkcije::DajSljedeciBrojDokumenta(conn, RadnaOrganizacijaID, pravila.DokumentID, L,
                                                    QString(), QDateTime(naDatum, QTime(0, 0)), QString());
        // A number of zero or less means that no number could be determined; throwing here takes
        // the links back too.
        if (r.Broj <= 0)
            throw std::runtime_error("Broj temeljnice nije moguće odrediti.");
        // The header gets the same key that the links already carry, and the items below refer to
        // it through ZaglavljeID.
        framework::Izvrsi(conn,
                          QStringLiteral("INSERT INTO %1 (ID, Broj, Datum, DokumentKnjizenjaID, "
                                         "RadnaOrganizacijaID) VALUES (CAST(:zag AS uuid), :broj, :datum, "
                                         "CAST(:dok AS uuid), CAST(:ro AS uuid))")
                              .arg(zaglavlja),
                          {{QStringLiteral("zag"), zaglavlje},
                           {QStringLiteral("broj"), r.Broj},
                           {QStringLiteral("datum"), QDateTime(naDatum, QTime(0, 0))},
                           {QStringLiteral("dok"), pravila.DokumentID},
                           {QStringLiteral("ro"), RadnaOrganizacijaID}});
        // The VAT of the receipts per rate, rounded per rate; the rates that have a VAT item.
        const QString pdvPoStopama = QStringLiteral(
            "(SELECT Stopa, ROUND(ISNULL(SUM(CASE WHEN Primitak AND Stopa <> 0 THEN Iznos * (1 - 1 / (1 + "
            "Stopa / 100)) END), 0), 2) AS PDV FROM blagajna_knjizenje_stavke GROUP BY Stopa) p "
            "WHERE Stopa IN (5, 10, 13, 22, 25, 23)");
        // 1: the cash account, receipts on the debit and payments on the credit side. The open
        // amounts of every item follow the ledger's rule for its account's kind (the database's).
        framework::Izvrsi(
            conn,
            QStringLiteral("INSERT INTO %1 (ID, ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, "
                           "Potrazni) VALUES (gen_random_uuid(), CAST(:zag AS uuid), 1, "
                           "CAST(:konto AS uuid), :opis, :d, :p)")
                .arg(stavke),
            {{QStringLiteral("zag"), zaglavlje},
             {QStringLiteral("konto"), pravila.KontoUkupnoID},
             {QStringLiteral("opis"), pravila.Opis},
             {QStringLiteral("d"), QVariant::fromValue(uplatnice)},
             {QStringLiteral("p"), QVariant::fromValue(isplatnice)}});
        // 2 ...: the services' accounts per account, partner and cost centre (payments debit the
        // gross amount, receipts credit the net amount), each with its output-VAT book row when
        // its account is a cash account ("BLA") and it has receipts at a known rate. The nets are
        // rounded per item and the VAT per rate: the cents by which they miss the cash go to the
        // largest receipts' item, so the voucher balances. Only what rounding leaves moves: the
        // difference is taken against the VAT of every rate of these receipts, so VAT that has no
        // item of its own is never turned into revenue.
        const int standard = naDatum < QDate(2012, 3, 1) ? 23 : 25;
        // Chosen by the voucher's date: 23 before 1 March 2012, 25 from that day on. The text is
        // pasted into the statement both as a column suffix (Iznos25, Osnovica25, Porez25) and as
        // a number. The SQL divides it by 100.0 because in PostgreSQL the integer division 25 /
        // 100 would give 0.
        const QString S = QString::number(standard);
        // Two receipts of 10.02 at 25 % on two accounts give nets of 8.02 each and a VAT of 4.01,
        // together 20.05 against 20.04 in cash. Razlika is then -0.01 and goes to the first of the
        // equal nets, which is credited with 8.01. It is one statement because the ID drawn in g0
        // serves both the item and its book row, and the book insert can match the new items only
        // through what s returns: parts of one PostgreSQL statement do not see each other's
        // inserts in the tables.
        framework::Izvrsi(
            conn,
            (QStringLiteral(
                 "WITH g0 AS (SELECT gen_random_uuid() AS ID, 1 + row_number() OVER (ORDER BY KontoID, "
                 "PoslovniPartnerID, MjestoTroskaID) AS RedniBroj, KontoID, PoslovniPartnerID, "
                 "MjestoTroskaID, "
                 "ROUND(ISNULL(SUM(CASE WHEN Primitak THEN Iznos / (1 + Stopa / 100) END), 0), 2) AS "
                 "UplatniceOsnovica, ROUND(ISNULL(SUM(CASE WHEN Izdatak THEN Iznos END), 0), 2) AS "
                 "IsplatniceIznos, ISNULL(SUM(CASE WHEN Primitak AND Stopa = 0 THEN Iznos END), 0) AS "
                 "Iznos0, "
                 "ISNULL(SUM(CASE WHEN Primitak AND Stopa = 5 THEN Iznos END), 0) AS Iznos5, "
                 "ISNULL(SUM(CASE WHEN Primitak AND Stopa = 10 THEN Iznos END), 0) AS Iznos10, "
                 "ISNULL(SUM(CASE WHEN Primitak AND Stopa = 13 THEN Iznos END), 0) AS Iznos13, "
                 "ISNULL(SUM(CASE WHEN Primitak AND Stopa = 22 THEN Iznos END), 0) AS Iznos22, "
                 "ISNULL(SUM(CASE WHEN Primitak AND Stopa = 25 THEN Iznos END), 0) AS Iznos25, "
                 "ISNULL(SUM(CASE WHEN Primitak AND Stopa = 23 THEN Iznos END), 0) AS Iznos23 "
                 "FROM blagajna_knjizenje_stavke WHERE UslugaID IS NOT NULL GROUP BY KontoID, "
                 "PoslovniPartnerID, "
                 "MjestoTroskaID), "
                 "r AS (SELECT CAST(:saldo AS numeric) - (SELECT ISNULL(SUM(UplatniceOsnovica - "
                 "IsplatniceIznos), 0) FROM g0) - (SELECT ISNULL(SUM(PDV), 0) FROM (SELECT "
                 "ROUND(SUM(Iznos * (1 - 1 / (1 + Stopa / 100))), 2) AS PDV FROM blagajna_knjizenje_stavke "
                 "WHERE UslugaID IS NOT NULL AND Primitak AND Stopa <> 0 GROUP BY Stopa) v) AS Razlika, "
                 "(SELECT ID FROM g0 WHERE UplatniceOsnovica <> 0 ORDER BY UplatniceOsnovica "
                 "DESC, RedniBroj LIMIT 1) AS NajvecaID), "
                 "g AS (SELECT g0.*, UplatniceOsnovica + CASE WHEN g0.ID = r.NajvecaID THEN r.Razlika ELSE 0 "
                 "END AS Potrazni FROM g0, r), "
                 "s AS (INSERT INTO %1 (ID, ZaglavljeID, RedniBroj, KontoID, PoslovniPartnerID, "
                 "MjestoTroskaID, Opis, Dugovni, Potrazni) SELECT ID, CAST(:zag AS uuid), RedniBroj, "
                 "KontoID, PoslovniPartnerID, MjestoTroskaID, :opis, IsplatniceIznos, Potrazni FROM g "
                 "RETURNING ID), "
                 "b AS (SELECT g.*, ROUND(Iznos5 / 1.05, 2) AS O5, ROUND(Iznos10 / 1.1, 2) AS O10, "
                 "ROUND(Iznos13 / 1.13, 2) AS O13, "
                 "ROUND(CASE WHEN :nd = 1 THEN Iznos%2 / (1 + %2 / 100.0) ELSE Iznos%2 / (1 + %2 / 100.0) + "
                 "Iznos0 END, 2) AS OS FROM g JOIN %3 k ON k.ID = g.KontoID JOIN OpisiKonta ok ON "
                 "ok.ID = k.OpisKontaID WHERE ok.Naziv = 'BLA' AND (Iznos0 <> 0 OR Iznos5 <> 0 OR "
                 "Iznos10 <> 0 OR Iznos13 <> 0 OR Iznos22 <> 0 OR Iznos25 <> 0 OR Iznos23 <> 0)) "
                 "INSERT INTO %4 (ID, StavkaID, KnjigaID, DatumDokumenta, DatumValute, "
                 "NePodlijezeOporezivanju, OslobodjenoIzvoz, OslobodjenoTuzemstvo, OslobodjenoOstalo, "
                 "VrijednostIsporuke0, Osnovica5, Porez5, Osnovica10, Porez10, Osnovica13, Porez13, "
                 "Osnovica%2, Porez%2, "
                 "UkupanIznos) "
                 "SELECT gen_random_uuid(), b.ID, CAST(:knjiga AS uuid), :datum, :valuta, 0, 0, 0, 0, "
                 "ROUND(CASE WHEN :nd = 1 THEN Iznos0 ELSE 0 END, 2), O5, ROUND(O5 * 0.05, 2), "
                 "O10, ROUND(O10 * 0.1, 2), O13, ROUND(O13 * 0.13, 2), OS, ROUND(OS * %2 / 100.0, 2), "
                 "ROUND(CASE WHEN :nd = 1 THEN Iznos0 + "
                 "Iznos5 + Iznos10 + Iznos13 + Iznos%2 ELSE Iznos0 * (1 + %2 / 100.0) + Iznos5 + Iznos10 + "
                 "Iznos13 + Iznos%2 "
                 "END, "
                 "2) FROM b WHERE EXISTS (SELECT 1 FROM s WHERE s.ID = b.ID)"))
                .arg(stavke, S, QString::fromLatin1(o.kontniPlan), QString::fromLatin1(o.ira)),
            {{QStringLiteral("zag"), zaglavlje},
             {QStringLiteral("opis"), pravila.Opis},
             {QStringLiteral("saldo"), QVariant::fromValue(uplatnice - isplatnice)},
             {QStringLiteral("nd"), pravila.NeDodavatiPDVKodPrihoda ? 1 : 0},
             {QStringLiteral("knjiga"), pravila.KnjigaID},
             {QStringLiteral("datum"), QDateTime(naDatum, QTime(0, 0))},
             {QStringLiteral("valuta"), QDateTime(naDatum.addDays(15), QTime(0, 0))}});
        // Then the VAT per rate, on the credit side: 10 and 13 on the first VAT account, 22 and 25
        // on the second, 5 and 23 on the third (as the sales posting books the 5 % VAT); other
        // rates have no VAT item.
        framework::Izvrsi(
            conn,
            (QStringLiteral(
                 "INSERT INTO %1 (ID, ZaglavljeID, RedniBroj, KontoID, Opis, Dugovni, Potrazni) SELECT "
                 "gen_random_uuid(), CAST(:zag AS uuid), (SELECT MAX(RedniBroj) "
                 "FROM %1 WHERE ZaglavljeID = CAST(:zag AS uuid)) + row_number() OVER (ORDER BY Stopa), "
                 "CASE WHEN Stopa IN (10, 13) THEN CAST(:k10 AS uuid) WHEN Stopa IN (22, 25) THEN CAST(:k22 "
                 "AS "
                 "uuid) ELSE CAST(:k23 AS uuid) END, :opis, 0, PDV FROM ") +
             pdvPoStopama)
                .arg(stavke),
            {{QStringLiteral("zag"), zaglavlje},
             {QStringLiteral("k10"), pravila.KontoPDV10ID},
             {QStringLiteral("k22"), pravila.KontoPDV22ID},
             {QStringLiteral("k23"), pravila.KontoPDV23ID},
             {QStringLiteral("opis"), pravila.Opis}});
        // Has to run before the transaction ends, while the temporary table exists, and after the
        // number is known, because the notice tells the user which voucher to delete. A notice
        // does not stop the posting.
        r.Upozorenje = PorukaPDVaIzvanKnjige(conn, o, r.Broj);
        // Set only once all the rows are written, so a filled key means that there is a voucher to
        // open or print.
        r.ZaglavljeID = zaglavlje;
        // Counted from the table because the number of service and VAT items is known only to the
        // SQL. Two receipts on two accounts at one rate give 4: the cash item, two service items
        // and one VAT item.
        r.Stavaka = framework::Skalar(conn,
                                      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ZaglavljeID = "
                                                     "CAST(:zag AS uuid)")
                                          .arg(stavke),
                                      {{QStringLiteral("zag"), zaglavlje}})
                        .toInt();
    });
    return r;
}

} // namespace ledger::blagajna
