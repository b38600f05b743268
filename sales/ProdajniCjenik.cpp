/*
 * Checks, switches and recalculates sales price lists. The checks and the arithmetic of a single
 * item work on their arguments alone, while OznaciCjenikVazecim and KorigirajCjenik write to the
 * database, each in its own transaction that is rolled back before the error goes on to the
 * caller. KorigirajCjenik does not call ProvjeriKorekciju, so the caller asks for the reasons
 * first.
 */
#include "sales/ProdajniCjenik.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/CijeneRobe.h"

namespace sales {

QString ProvjeriZaglavljeCjenika(const QDate& datum, bool imaValutu, const QString& troslovnaOznaka) {
    QString s;
    if (!datum.isValid())
        s += "- Niste upisali datum.\r\n";
    if (!imaValutu)
        s += "- Niste izabrali valutu.\r\n";
    // The currency is judged only when both date and currency are given, so a missing one yields
    // just its own message. With 31.12.2022 "eur" is refused and with 1.1.2023 "HRK" is; any other
    // code passes on either side of the limit.
    if (datum.isValid() && imaValutu) {
        const QString v = troslovnaOznaka.trimmed().toUpper();
        if (datum >= QDate(2023, 1, 1) && v == "HRK")
            s += "- Cjenik od 1.1.2023. godine mora biti u Eurima.\r\n";
        if (datum < QDate(2023, 1, 1) && v == "EUR")
            s += "- Cjenik do 31.12.2022. godine mora biti u Kunama.\r\n";
    }
    return s;
}

void OznaciCjenikVazecim(ado::TADOConnection& conn, const QString& cjenikID) {
    const QString id = funkcije::GuidLiteral(cjenikID);
    conn.BeginTrans();
    try {
        // NULL and 0 both count as not valid, so the toggle sees two states although the column
        // holds three.
        const bool vazeci =
            conn.ExecuteScalar(
                    "SELECT isnull(Vazeci, 0) FROM FakturiranjeProdajniCjenikZaglavlja WHERE ID = " + id)
                .toInt() == 1;
        if (vazeci) {
            conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " + id);
        } else {
            // The other valid lists of the same organisation, unit and currency. IS NOT DISTINCT
            // FROM treats two NULLs as equal; with "=" a list without a unit would never find its
            // counterpart.
            const QString drugi =
                "FROM FakturiranjeProdajniCjenikZaglavlja c, FakturiranjeProdajniCjenikZaglavlja t "
                "WHERE t.ID = " +
                id +
                " AND c.ID <> t.ID AND c.Vazeci = 1 AND c.RadnaOrganizacijaID IS NOT DISTINCT FROM "
                "t.RadnaOrganizacijaID AND c.PoslovnaJedinicaID IS NOT DISTINCT FROM "
                "t.PoslovnaJedinicaID AND c.ValutaID IS NOT DISTINCT FROM t.ValutaID";
            // The newest must be looked up before the UPDATE below: once Vazeci is cleared, the
            // condition c.Vazeci = 1 no longer finds it.
            const QString zadnji =
                conn.ExecuteScalar("SELECT c.ID " + drugi + " ORDER BY c.Datum DESC, c.ID LIMIT 1")
                    .toString();
            conn.Execute(
                "UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = NULL WHERE ID IN (SELECT c.ID " +
                drugi + ")");
            conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 1 WHERE ID = " + id);
            if (!zadnji.isEmpty())
                conn.Execute("UPDATE FakturiranjeProdajniCjenikZaglavlja SET Vazeci = 0 WHERE ID = " +
                             funkcije::GuidLiteral(zadnji));
        }
        conn.CommitTrans();
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

// Works on its own copy and returns it. With a rate of 25 and a deposit of 0.5, a CijenaSPDV of 13
// gives Cijena (13 - 0.5) / 1.25 = 10, and a NabavnaCijena of 8 then leaves RUC 2.
CijeneStavke PromjenaCijeneStavke(const QString& stupac, CijeneStavke c, double stopa, double depozit) {
    const double f = 1 + stopa / 100;
    if (stupac == "Cijena") {
        c.CijenaSPDV = R(2, f * c.Cijena + depozit);
    } else if (stupac == "CijenaSPDV") {
        c.Cijena = (c.CijenaSPDV - depozit) / f;
    } else if (stupac == "RUC") {
        // Without a purchase price a margin cannot be turned into a price, so Cijena stays. The
        // early return keeps the RUC that was entered.
        if (c.NabavnaCijena != 0)
            c.Cijena = c.NabavnaCijena + c.RUC;
        return c;
    }
    c.RUC = c.NabavnaCijena != 0 ? c.Cijena - c.NabavnaCijena : 0;
    return c;
}

QString ProvjeriKorekciju(const KorekcijaCjenika& k) {
    // A VAT change uses neither the classifiers nor the amount, so nothing more is asked of it.
    if (k.zbogPDV)
        return {};
    if (!k.sviKlasifikatori && (k.odKlasifikatora.isEmpty() || k.doKlasifikatora.isEmpty()))
        return QStringLiteral("Nisu izabrani klasifikatori.");
    if (k.iznos == 0)
        return QStringLiteral("Nije upisana vrijednost za sniženje/povećanje cijena.");
    return {};
}

namespace {

// A computed number as an SQL literal (plain decimal notation).
QString broj(double x) {
    // Fixed notation keeps an exponent or a decimal comma out of the statement: 25 becomes
    // "25.0000000000".
    return QString::number(x, 'f', 10);
}

} // namespace

int KorigirajCjenik(ado::TADOConnection& conn, const KorekcijaCjenika& k) {
    const QString cjenik = funkcije::GuidLiteral(k.cjenikID);
    // The items the list shows: every item, or each article's current one.
    QString stavke = "SELECT ID FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = " + cjenik;
    // DISTINCT ON keeps the first row of each article, and RedniBroj DESC makes that the one with
    // the highest number. RobaID has to lead the ORDER BY for PostgreSQL to accept it.
    if (k.samoZadnjeCijene)
        stavke = "SELECT DISTINCT ON (RobaID) ID FROM FakturiranjeProdajniCjenikStavke WHERE ZaglavljeID = " +
                 cjenik + " ORDER BY RobaID, RedniBroj DESC";
    QString sql;
    if (k.zbogPDV) {
        // One price stays and the other is derived: at a new rate of 25 a fixed CijenaSPDV of
        // 12.50 gives Cijena 10, or a fixed Cijena of 10 gives CijenaSPDV 12.50. RUC is rewritten
        // only where Cijena moves. The name and classifier limits do not apply here.
        const QString f = "(1 + " + broj(k.novaStopa) + " / 100.0)";
        sql = k.bezPDV ? "UPDATE FakturiranjeProdajniCjenikStavke s SET Cijena = s.CijenaSPDV / " + f +
                             ", RUC = s.CijenaSPDV / " + f + " - isnull(s.NabavnaCijena, 0)"
                       : "UPDATE FakturiranjeProdajniCjenikStavke s SET CijenaSPDV = round((s.Cijena * " + f +
                             ")::numeric, 2)";
        sql += " WHERE s.ID IN (" + stavke + ")";
    } else {
        // The direction comes from povecanje alone; the sign typed in iznos is dropped, so -5 with
        // povecanje set still raises prices.
        const double v = k.povecanje ? qAbs(k.iznos) : -qAbs(k.iznos);
        const QString V = broj(v);
        // Each item's article rate on the list date, restricted by name and classifier range.
        QString izvor =
            "SELECT s.ID, 1 + isnull((SELECT p.Stopa FROM PoreziNaDodanuVrijednostStavke p WHERE "
            "p.ZaglavljeID = r.PorezNaDodanuVrijednostID AND p.OdDatuma <= " +
            rtl::QuotedStr(k.datum.toString(Qt::ISODate)) +
            " ORDER BY p.OdDatuma DESC LIMIT 1), 0) / 100.0 AS f FROM FakturiranjeProdajniCjenikStavke s "
            "JOIN FakturiranjeRoba r ON r.ID = s.RobaID LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = "
            "r.KlasifikatorID WHERE s.ID IN (" +
            stavke + ")";
        if (!k.pocetakNaziva.isEmpty())
            izvor += " AND r.Naziv LIKE " + rtl::QuotedStr(k.pocetakNaziva + "%");
        // An article without a classifier has a NULL kl.Naziv from the LEFT JOIN and so falls out
        // as soon as a range is given.
        if (!k.sviKlasifikatori)
            izvor += " AND kl.Naziv BETWEEN " + rtl::QuotedStr(k.odKlasifikatora) + " AND " +
                     rtl::QuotedStr(k.doKlasifikatora);
        QString bez, sa;
        // The price named by bezPDV is corrected and rounded first, and the other follows from the
        // rounded result. At 25 % VAT and a 10 % rise, Cijena 10 becomes 11.00 and CijenaSPDV
        // 13.75; starting from CijenaSPDV 12.50, it becomes 13.75 and Cijena 11.00.
        if (k.bezPDV) {
            bez = k.postotak ? "round((s.Cijena + s.Cijena * " + V + " / 100.0)::numeric, 2)"
                             : "round((s.Cijena + " + V + ")::numeric, 2)";
            sa = "round((x.f * " + bez + ")::numeric, 2)";
        } else {
            sa = k.postotak ? "round((s.CijenaSPDV + s.CijenaSPDV * " + V + " / 100.0)::numeric, 2)"
                            : "round((s.CijenaSPDV + " + V + ")::numeric, 2)";
            bez = "round((" + sa + " / x.f)::numeric, 2)";
        }
        // The right sides of SET read the row as it was before the UPDATE, so RUC repeats the
        // whole expression for the new price instead of naming s.Cijena.
        sql = "UPDATE FakturiranjeProdajniCjenikStavke s SET Cijena = " + bez + ", CijenaSPDV = " + sa +
              ", RUC = " + bez + " - isnull(s.NabavnaCijena, 0) FROM (" + izvor + ") x WHERE x.ID = s.ID";
    }
    conn.BeginTrans();
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(sql);
        q.ExecSQL();
        const int n = q.RowsAffected();
        conn.CommitTrans();
        return n;
    } catch (...) {
        conn.RollbackTrans();
        throw;
    }
}

} // namespace sales
