/*
 * Answers whether certain documents or book numbers exist by building one SQL text from the given
 * keys and reading a count, or, for vouchers with the same description, a list of lines. Optional
 * keys narrow the query only when they aren't empty. The ledger functions put the prefix into the
 * table names, so they test it with jePrefiksKnjige before they build a query. A database error in
 * a count is shown and answered with false, the same answer as nothing found.
 */
#include "funkcije/ProvjereDokumenata.h"

#include "framework/Poruke.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

namespace funkcije {
namespace {

// The prefix becomes part of table names without quoting, so only these exact spellings pass; the
// comparison is case-sensitive.
bool jePrefiksKnjige(const QString& prefiks) {
    return prefiks == QLatin1String("Financijsko") || prefiks == QLatin1String("Neprofitno") ||
           prefiks == QLatin1String("Obrtnici");
}

bool imaRbrKnjige(ado::TADOConnection& conn, const QString& prefiks, const QString& knjiga,
                  const QString& ZaglavljeID, const QString& StavkaID) {
    if (!jePrefiksKnjige(prefiks))
        return false;
    // With the prefix Financijsko and the book URA this reads from FinancijskoURA and tests
    // k.RbrKnjigeURA. Both the table and the column take the book's name, so a further book would
    // need the same naming.
    QString sql =
        "SELECT count(*) FROM " + prefiks + knjiga + " k WHERE k.RbrKnjige" + knjiga + " IS NOT NULL";
    // The voucher's key wins over the line's: when both are given, StavkaID is ignored and all
    // lines of the voucher are searched.
    if (!ZaglavljeID.isEmpty())
        sql += " AND k.StavkaID IN (SELECT ID FROM " + prefiks +
               "Stavke WHERE ZaglavljeID = " + GuidLiteral(ZaglavljeID) + ")";
    else if (!StavkaID.isEmpty())
        sql += " AND k.StavkaID = " + GuidLiteral(StavkaID);
    try {
        return conn.ExecuteScalar(sql).toLongLong() > 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Neuspjelo utvrđivanje " + prefiks + knjiga + ".RbrKnjige" + knjiga + "." +
                               kCRLF + e.message());
        return false;
    }
}

} // namespace

bool PostojiPrometBlagajneUGodini(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                  const QString& PoslovnaJedinicaID, const QString& POSBlagajnaID,
                                  int godina) {
    // The range is half-open. For 2024 it runs from 1 January 2024 up to but not including 1
    // January 2025, so a receipt with a time late on 31 December still counts.
    QString sql = "SELECT count(*) FROM POSBlagajnaZaglavlja WHERE RadnaOrganizacijaID = " +
                  GuidLiteral(RadnaOrganizacijaID) + " AND Datum >= make_date(" + QString::number(godina) +
                  ", 1, 1) AND Datum < make_date(" + QString::number(godina + 1) + ", 1, 1)";
    if (!PoslovnaJedinicaID.isEmpty())
        sql += " AND PoslovnaJedinicaID = " + GuidLiteral(PoslovnaJedinicaID);
    if (!POSBlagajnaID.isEmpty())
        sql += " AND PosBlagajnaBlagajnaID = " + GuidLiteral(POSBlagajnaID);
    try {
        return conn.ExecuteScalar(sql).toLongLong() != 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška pri otvaranju POSBlagajnaZaglavlja za utvrđivanje prometa u godini." +
                               kCRLF + e.message());
        return false;
    }
}

// The kind is recognised by its exact name in FakturiranjeDokumenti, so renaming that row would
// make this answer false. Unlike in the till check, the unit is part of the condition even when
// its key is empty.
bool PostojiTemeljnicaPocetnogStanja(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& PoslovnaJedinicaID, int godina) {
    const QString sql =
        "SELECT count(*) FROM FakturiranjeZaglavlja z"
        " JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
        " WHERE z.RadnaOrganizacijaID = " +
        GuidLiteral(RadnaOrganizacijaID) + " AND z.PoslovnaJedinicaID = " + GuidLiteral(PoslovnaJedinicaID) +
        " AND z.Godina = " + QString::number(godina) + " AND d.Naziv = 'Temeljnica početnog stanja'";
    try {
        return conn.ExecuteScalar(sql).toLongLong() > 0;
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška pri utvrđivanju da li postoji temeljnica početnog stanja." + kCRLF +
                               e.message());
        return false;
    }
}

// Works in two steps: finds the class of the given voucher kind, then lists the vouchers whose
// kind shares that class and which have a matching line. Without a description it answers at once
// with an empty text, since lines with no description would otherwise match one another.
QString DohvatiDokumenteSIstimOpisom(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     const QString& prefiks, const QString& DokumentKnjizenjaID,
                                     const QString& PoslovniPartnerID, const QString& opis,
                                     const QString& ZaglavljeID, int godina) {
    if (!jePrefiksKnjige(prefiks) || opis.isEmpty())
        return {};
    // The VAT-book class of the kind; an error here reaches the caller.
    const QVariant klasa =
        conn.ExecuteScalar("SELECT o.ID::text FROM " + prefiks +
                           "DokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o"
                           " ON o.ID = d.OpisDokumentaKnjizenjaID WHERE d.ID = " +
                           GuidLiteral(DokumentKnjizenjaID) + " AND o.Naziv IN ('URA', 'IRA', 'BLA')");
    // No row means the kind belongs to none of the three classes, and such vouchers aren't
    // compared.
    if (klasa.isNull())
        return {};
    // DISTINCT folds a voucher with several matching lines into one row; two vouchers that agree
    // in kind name, number and date fold as well. Without a partner the test has to be IS NULL,
    // because = NULL is never true in SQL.
    QString sql =
        "SELECT DISTINCT dk.Naziv, z.Broj, z.Datum FROM " + prefiks + "Zaglavlja z JOIN " + prefiks +
        "DokumentiKnjizenja dk ON dk.ID = z.DokumentKnjizenjaID JOIN " + prefiks +
        "Stavke s ON s.ZaglavljeID = z.ID WHERE z.RadnaOrganizacijaID = " + GuidLiteral(RadnaOrganizacijaID) +
        " AND z.Godina = " + QString::number(godina) +
        " AND dk.OpisDokumentaKnjizenjaID = " + GuidLiteral(klasa.toString()) +
        " AND s.Opis = " + shell::QuotedStr(opis) +
        (PoslovniPartnerID.isEmpty() ? QStringLiteral(" AND s.PoslovniPartnerID IS NULL")
                                     : " AND s.PoslovniPartnerID = " + GuidLiteral(PoslovniPartnerID));
    // A voucher that is already stored would find itself through its own lines, so it is left out
    // by key.
    if (!ZaglavljeID.isEmpty())
        sql += " AND z.ID <> " + GuidLiteral(ZaglavljeID);
    // With SELECT DISTINCT the sort columns must also be in the select list, as Datum and Broj
    // are.
    sql += " ORDER BY z.Datum, z.Broj";
    QString rezultat;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            rezultat += q.FieldByName("Naziv").AsString() + " br. " + q.FieldByName("Broj").AsString() +
                        " od " + q.FieldByName("Datum").AsDateTime().toString(QStringLiteral("dd.MM.yyyy")) +
                        kCRLF;
    } catch (const ado::EDatabaseError& e) {
        // The lines read before the failure stay in the result and are returned after the message.
        framework::ShowMessage("Greška pri traženju dokumenta s istim opisom." + kCRLF + e.message());
    }
    return rezultat;
}

bool ImaRbrKnjigeURA(ado::TADOConnection& conn, const QString& prefiks, const QString& ZaglavljeID,
                     const QString& StavkaID) {
    return imaRbrKnjige(conn, prefiks, QStringLiteral("URA"), ZaglavljeID, StavkaID);
}

bool ImaRbrKnjigeIRA(ado::TADOConnection& conn, const QString& prefiks, const QString& ZaglavljeID,
                     const QString& StavkaID) {
    return imaRbrKnjige(conn, prefiks, QStringLiteral("IRA"), ZaglavljeID, StavkaID);
}

} // namespace funkcije
