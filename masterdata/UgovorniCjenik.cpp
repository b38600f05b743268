/*
 * Computes and writes the items of contract price lists and rebate agreements, mostly as SQL
 * statements that work on whole lists at once. Writes that take several steps run through
 * uTransakciji, which joins a transaction already open, so a copied list and its marking as the
 * one in force succeed or fail together. The home currency on a list's date steers the rest: it
 * decides which other lists lose their mark, which fee column applies and which old price is
 * found. The price rules of a single item touch no database and work only on the values passed in.
 */
#include "masterdata/UgovorniCjenik.h"

#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "masterdata/CijeneRobe.h"
#include "masterdata/ProdajniCjenik.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QDateTime>

#include <stdexcept>

namespace masterdata {

namespace {

// The currency lookups take a date with a time, while a list carries only a date, so the start of
// that day stands for it.
QDateTime ponocUgovora(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// Runs the work in a transaction of its own, or inside the one already open.
template <class F> auto uTransakciji(ado::TADOConnection& conn, F rad) {
    // Only the call that opened the transaction ends it. Nested in another, a failure is just
    // passed on, and the outer owner must roll back what was already written.
    const bool vlastita = !conn.InTransaction();
    if (vlastita)
        conn.BeginTrans();
    try {
        // The result is kept until after the commit, so the work has to return a value; work with
        // nothing to answer returns a dummy 0.
        auto r = rad();
        if (vlastita)
            conn.CommitTrans();
        return r;
    } catch (...) {
        if (vlastita)
            conn.RollbackTrans();
        throw;
    }
}

} // namespace

void OznaciUgovorniCjenikVazecim(ado::TADOConnection& conn, const QString& cjenikID) {
    const QString id = funkcije::GuidLiteral(cjenikID);
    uTransakciji(conn, [&] {
        const QDate datum =
            conn.ExecuteScalar("SELECT Datum FROM FakturiranjeUgovorniCjenikZaglavlja WHERE ID = " + id)
                .toDate();
        // Asked before the first UPDATE, so a refusal leaves every mark as it was, and a caller's
        // transaction, such as that of KopirajUgovorniCjenik, ends with the exception.
        const QString domaca = funkcije::IDDomaceValute(conn, ponocUgovora(datum));
        // Without a home currency on the list's date the other lists in force cannot be told:
        // nothing is marked, so two lists are never in force together.
        if (domaca.isEmpty())
            throw std::runtime_error("Za datum cjenika nije definirana domaća valuta (Valute - tečajevi): "
                                     "cjenik nije označen kao važeći.");
        // IS NOT DISTINCT FROM treats two nulls as equal, so a list without a business unit
        // replaces another one without a unit; a plain = would never match them and both would
        // stay in force. The currency compared is the home currency, not the currency of the list
        // being marked.
        conn.Execute("UPDATE FakturiranjeUgovorniCjenikZaglavlja c SET Vazeci = 0 FROM "
                     "FakturiranjeUgovorniCjenikZaglavlja t WHERE t.ID = " +
                     id +
                     " AND c.ID <> t.ID AND c.Vazeci = 1 AND c.RadnaOrganizacijaID IS NOT DISTINCT FROM "
                     "t.RadnaOrganizacijaID AND c.PoslovniPartnerID IS NOT DISTINCT FROM t.PoslovniPartnerID "
                     "AND c.PoslovnaJedinicaID IS NOT DISTINCT FROM t.PoslovnaJedinicaID AND c.ValutaID = " +
                     funkcije::GuidLiteral(domaca));
        conn.Execute("UPDATE FakturiranjeUgovorniCjenikZaglavlja SET Vazeci = 1 WHERE ID = " + id);
        return 0;
    });
}

// Works on its own copy of the prices and returns it; a column name other than the four handled
// gives the prices back unchanged. The fee is added after VAT and bears none. With stopa 25 and
// naknada 0.07, a Cijena of 10 gives 10 * 1.25 + 0.07 = 12.57.
CijeneUgovorneStavke PromjenaCijeneUgovorneStavke(const QString& stupac, CijeneUgovorneStavke c, double stopa,
                                                  double naknada) {
    const double f = 1 + stopa / 100;
    const auto marza = [&c] { c.RUC = c.NabavnaCijena != 0 ? c.Cijena - c.NabavnaCijena : 0; };
    if (stupac == QLatin1String("Cijena")) {
        c.CijenaSPDV = R(2, c.Cijena * f + naknada);
        marza();
    } else if (stupac == QLatin1String("CijenaSPDV")) {
        // The reverse of the rule above: (12.57 - 0.07) / 1.25 = 10. The result is left unrounded,
        // so that the typed price with VAT can be reached from it again.
        c.Cijena = (c.CijenaSPDV - naknada) / f;
        marza();
    } else if (stupac == QLatin1String("NabavnaCijena") || stupac == QLatin1String("RUC")) {
        // A new purchase price sets the margin, which in turn sets the prices.
        if (stupac == QLatin1String("NabavnaCijena"))
            marza();
        // With a Cijena of 10, a new NabavnaCijena of 8 makes RUC 2 and Cijena comes back as 8 + 2
        // = 10; typing RUC 3 instead moves Cijena to 11. Without a purchase price both prices
        // stay, since the margin alone would otherwise become the whole price.
        if (c.NabavnaCijena != 0) {
            c.Cijena = c.NabavnaCijena + c.RUC;
            c.CijenaSPDV = R(2, c.Cijena * f + naknada);
        }
    }
    return c;
}

double NaknadaRobeZaCjenik(ado::TADOConnection& conn, const QString& robaID, const QDate& datum) {
    if (robaID.isEmpty())
        return 0;
    // The fee is stored in two columns, one per currency; the home currency on the list's date
    // picks the column, and no amount is converted here.
    const bool kune = funkcije::OznakaDomaceValute(conn, ponocUgovora(datum)) == QLatin1String("HRK");
    return conn
        .ExecuteScalar(QStringLiteral("SELECT isnull(%1, 0) FROM FakturiranjeRoba WHERE ID = %2")
                           .arg(kune ? QStringLiteral("AmbalazaIznosPovratneNaknade")
                                     : QStringLiteral("AmbalazaIznosPovratneNaknadeEUR"),
                                funkcije::GuidLiteral(robaID)))
        .toDouble();
}

double StopaRobeZaCjenik(ado::TADOConnection& conn, const QString& robaID, const QDate& datum) {
    if (robaID.isEmpty())
        return 0;
    // The latest rate that began on or before the date wins. With rates starting on 1 January and
    // 1 July, a list dated 15 March takes the January one.
    return conn
        .ExecuteScalar("SELECT ps.Stopa FROM FakturiranjeRoba r JOIN PoreziNaDodanuVrijednostStavke ps ON "
                       "ps.ZaglavljeID = r.PorezNaDodanuVrijednostID WHERE r.ID = " +
                       funkcije::GuidLiteral(robaID) + " AND ps.OdDatuma <= " + shell::SQLDatum(datum, true) +
                       " ORDER BY ps.OdDatuma DESC LIMIT 1")
        .toDouble();
}

std::optional<std::pair<double, double>> StaraCijenaUgovora(ado::TADOConnection& conn,
                                                            const QString& cjenikID, const QString& robaID) {
    if (cjenikID.isEmpty() || robaID.isEmpty())
        return std::nullopt;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // z is the given list and z2 the one in force that matches it. The given list is not excluded,
    // so if it is itself in force its own prices can be the answer. Where the goods appear more
    // than once, the highest RedniBroj counts.
    q.SQL.SetText(
        "SELECT s2.Cijena, s2.CijenaSPDV FROM FakturiranjeUgovorniCjenikZaglavlja z JOIN "
        "FakturiranjeUgovorniCjenikZaglavlja z2 ON z2.Vazeci = 1 AND z2.RadnaOrganizacijaID = "
        "z.RadnaOrganizacijaID AND z2.PoslovniPartnerID = z.PoslovniPartnerID AND z2.PoslovnaJedinicaID = "
        "z.PoslovnaJedinicaID JOIN FakturiranjeUgovorniCjenikStavke s2 ON s2.ZaglavljeID = z2.ID WHERE z.ID "
        "= " +
        funkcije::GuidLiteral(cjenikID) + " AND s2.RobaID = " + funkcije::GuidLiteral(robaID) +
        " AND z2.ValutaID = (SELECT vt.ValutaID FROM ValuteTecajevi vt WHERE vt.OdDatuma <= z.Datum AND "
        "vt.DoDatuma >= z.Datum LIMIT 1) ORDER BY s2.RedniBroj DESC LIMIT 1");
    q.Open();
    // No item found is kept apart from an item whose price is 0.
    if (q.IsEmpty())
        return std::nullopt;
    return std::make_pair(q.FieldByName("Cijena").AsFloat(), q.FieldByName("CijenaSPDV").AsFloat());
}

QString ProvjeriStavkuRabata(const QString& klasifikatorID, const QString& robaID) {
    const bool klasifikator = !klasifikatorID.trimmed().isEmpty(), roba = !robaID.trimmed().isEmpty();
    if (klasifikator && roba)
        return QStringLiteral("Ne možete upisati i klasifikator i robu.");
    if (!klasifikator && !roba)
        return QStringLiteral("Morate upisati klasifikator ili robu.");
    return {};
}

int KopirajUgovorniCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID) {
    return uTransakciji(conn, [&] {
        // IzraziKopije supplies SQL expressions for the currency and the amounts, which are
        // spliced into the SELECT below. The aliases s and v there must therefore stay in step
        // with it; v is joined for those expressions alone, and as a LEFT JOIN it keeps items
        // without a currency.
        const IzraziKopijeCjenika e = IzraziKopije(conn, QStringLiteral("Ugovorni"), izvorID, noviID);
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "INSERT INTO FakturiranjeUgovorniCjenikStavke (ID, ZaglavljeID, RedniBroj, RobaID, "
            "ValutaID, Cijena, CijenaSPDV, NabavnaCijena, RUC, Rabat, Akcija, BestBuy, PosebnaPonuda) "
            "SELECT gen_random_uuid(), " +
            funkcije::GuidLiteral(noviID) + ", s.RedniBroj, s.RobaID, " + e.valuta + ", " + e.cijena + ", " +
            e.cijenaSPDV + ", " + e.nabavnaCijena + ", " + e.ruc +
            ", s.Rabat, s.Akcija, s.BestBuy, s.PosebnaPonuda FROM FakturiranjeUgovorniCjenikStavke s "
            "LEFT JOIN FakturiranjeValute v ON v.ID = s.ValutaID WHERE s.ZaglavljeID = " +
            funkcije::GuidLiteral(izvorID));
        const int n = q.ExecSQL();
        // Runs inside the transaction already open, so if the marking throws for want of a home
        // currency, the copied items are not kept either.
        OznaciUgovorniCjenikVazecim(conn, noviID);
        return n;
    });
}

int KopirajUgovorneRabate(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID) {
    // A single INSERT needs no transaction of its own, and unlike the copy of a price list nothing
    // is marked as in force afterwards.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("INSERT INTO FakturiranjeUgovorniRabatiStavke (ID, ZaglavljeID, RedniBroj, KlasifikatorID, "
                  "RobaID, Rabat) SELECT gen_random_uuid(), " +
                  funkcije::GuidLiteral(noviID) +
                  ", RedniBroj, KlasifikatorID, RobaID, Rabat FROM FakturiranjeUgovorniRabatiStavke WHERE "
                  "ZaglavljeID = " +
                  funkcije::GuidLiteral(izvorID));
    return q.ExecSQL();
}

int InicijalizirajUgovorniCjenik(ado::TADOConnection& conn, const QString& cjenikID) {
    const QString id = funkcije::GuidLiteral(cjenikID);
    return uTransakciji(conn, [&] {
        const QDate datum =
            conn.ExecuteScalar("SELECT Datum FROM FakturiranjeUgovorniCjenikZaglavlja WHERE ID = " + id)
                .toDate();
        const bool kune = funkcije::OznakaDomaceValute(conn, ponocUgovora(datum)) == QLatin1String("HRK");
        // The list's own numbers stay unique while the items are appended.
        conn.Execute("SELECT pg_advisory_xact_lock(hashtext('FakturiranjeUgovorniCjenikStavke:' || " +
                     QStringLiteral("CAST(%1 AS text)))").arg(id));
        // Looks through the whole company's lists in force, whoever the customer is; c.ID settles
        // equal names so that the choice is repeatable. With no list in force this yields null, no
        // item matches and the answer is 0.
        const QString izvor =
            "(SELECT c.ID FROM FakturiranjeUgovorniCjenikZaglavlja c LEFT JOIN "
            "PoslovniPartneri p ON p.ID = c.PoslovniPartnerID WHERE c.RadnaOrganizacijaID = "
            "(SELECT RadnaOrganizacijaID FROM FakturiranjeUgovorniCjenikZaglavlja WHERE ID = " +
            id + ") AND c.Vazeci = 1 ORDER BY p.Naziv1, c.ID LIMIT 1)";
        // The same choice of rate as in StopaRobeZaCjenik, but worked out for each item's goods
        // within the statement; r is the goods' row joined below.
        const QString stopa = "isnull((SELECT ps.Stopa FROM PoreziNaDodanuVrijednostStavke ps WHERE "
                              "ps.ZaglavljeID = r.PorezNaDodanuVrijednostID AND ps.OdDatuma <= " +
                              shell::SQLDatum(datum, true) + " ORDER BY ps.OdDatuma DESC LIMIT 1), 0)";
        const QString naknada = kune ? QStringLiteral("isnull(r.AmbalazaIznosPovratneNaknade, 0)")
                                     : QStringLiteral("isnull(r.AmbalazaIznosPovratneNaknadeEUR, 0)");
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // If the list's last number is 7, three new items get 8, 9 and 10; an empty list starts at
        // 1. A price with VAT of 12.57 with a fee of 0.07 and a rate of 25 gives 12.50 / 1.25 = 10
        // without VAT. Items whose goods are not found are kept, with fee and rate 0.
        q.SQL.SetText(
            "INSERT INTO FakturiranjeUgovorniCjenikStavke (ID, ZaglavljeID, RedniBroj, RobaID, ValutaID, "
            "Cijena, "
            "CijenaSPDV, NabavnaCijena, RUC, Rabat, Akcija, BestBuy, PosebnaPonuda) SELECT "
            "gen_random_uuid(), " +
            id +
            ", (SELECT isnull(max(RedniBroj), 0) FROM FakturiranjeUgovorniCjenikStavke WHERE ZaglavljeID = " +
            id +
            ") + row_number() OVER (ORDER BY s.RedniBroj, s.ID), s.RobaID, s.ValutaID, (isnull(s.CijenaSPDV, "
            "0) - " +
            naknada + ") / (1 + " + stopa +
            " / 100.0), s.CijenaSPDV, 0, 0, 0, s.Akcija, s.BestBuy, s.PosebnaPonuda FROM "
            "FakturiranjeUgovorniCjenikStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE "
            "s.ZaglavljeID = " +
            izvor + " ORDER BY s.RedniBroj");
        return q.ExecSQL();
    });
}

} // namespace masterdata
