/*
 * Checks a price list's header and its items before they are saved, works out prices with and
 * without VAT, and copies or looks up item prices by single SQL statements on the connection the
 * caller passes in. The two checks return the text to show, so an empty string is their go-ahead.
 * PorezINaknadaUsluge supplies the rate and the fee that CijenaSPDV and CijenaBezPDV take, and
 * those two undo each other except for the rounding to cents. No state is kept between calls. In
 * the item rows the room is held in PoslovniPartnerID.
 */
#include "reception/Cjenik.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/ValutaZaDatum.h"
#include "reception/Rezervacije.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace reception {

// Collects the reasons instead of stopping at the first, so the user sees them together; the
// heading is put in front only when there is at least one. The database is asked only when both
// dates are valid and in order.
QString ProvjeriZaglavljeCjenika(ado::TADOConnection& conn, const ZaglavljeCjenika& z) {
    QString r;
    if (!z.DatumDo.isValid())
        r += QStringLiteral("- Niste upisali do datuma.") + kCRLF;
    if (!z.DatumOd.isValid())
        r += QStringLiteral("- Niste upisali od datuma.") + kCRLF;
    if (z.DatumOd.isValid() && z.DatumDo.isValid()) {
        // Equal dates pass, so a list may last a single day.
        if (z.DatumDo < z.DatumOd) {
            r += QStringLiteral("- Upisani \"datum od\" je veći od \"datuma do\". ");
        } else {
            // Counts the other lists whose period shares a day with this one. The first two
            // BETWEEN tests catch a new end that falls inside an existing list; the last two catch
            // an existing list lying wholly inside the new one. With a list of 10 to 20 July
            // stored, a new one of 1 to 31 July is found only by the last two. IS NOT DISTINCT
            // FROM lets an empty organization or unit, bound as null, match rows where it is null
            // too, and the ID test keeps a saved list from clashing with itself.
            const qlonglong broj =
                framework::Skalar(
                    conn,
                    QStringLiteral(
                        "SELECT count(*) AS BrojPostojecihDatumaUPeriodu FROM FakturiranjeCjenikZaglavlja "
                        "WHERE RadnaOrganizacijaID IS NOT DISTINCT FROM CAST(:ro AS uuid) AND "
                        "PoslovnaJedinicaID IS NOT DISTINCT FROM CAST(:pj AS uuid) AND (CAST(:id AS uuid) IS "
                        "NULL OR ID <> CAST(:id AS uuid)) AND (CAST(:od AS timestamp) BETWEEN DatumOd AND "
                        "DatumDo OR CAST(:do AS timestamp) BETWEEN DatumOd AND DatumDo OR DatumOd BETWEEN "
                        "CAST(:od AS timestamp) AND CAST(:do AS timestamp) OR DatumDo BETWEEN CAST(:od AS "
                        "timestamp) AND CAST(:do AS timestamp))"),
                    {{QStringLiteral("ro"),
                      z.RadnaOrganizacijaID.isEmpty() ? QVariant() : QVariant(z.RadnaOrganizacijaID)},
                     {QStringLiteral("pj"),
                      z.PoslovnaJedinicaID.isEmpty() ? QVariant() : QVariant(z.PoslovnaJedinicaID)},
                     {QStringLiteral("id"), z.ID.isEmpty() ? QVariant() : QVariant(z.ID)},
                     {QStringLiteral("od"), z.DatumOd.startOfDay()},
                     {QStringLiteral("do"), z.DatumDo.startOfDay()}})
                    .toLongLong();
            if (broj > 0)
                r += QStringLiteral("- Upisano razdoblje prelazi u postojeće razdoblje cjenika. ");
        }
    }
    if (z.PoslovnaJedinicaID.trimmed().isEmpty())
        r += QStringLiteral("- Niste upisali poslovnu jedinicu. ") + kCRLF;
    if (z.Oznaka.trimmed().isEmpty())
        r += QStringLiteral("- Niste upisali oznaku. ") + kCRLF;
    if (z.Naziv.trimmed().isEmpty())
        r += QStringLiteral("- Niste upisali naziv. ") + kCRLF;
    return r.isEmpty() ? r : QStringLiteral("Ne možete nastaviti iz ovih razloga:") + kCRLF + r;
}

// The duplicate is looked for only when list, room and service are all given. Otherwise the
// missing room is reported before the missing service, and an item that lacks just its list
// passes. A null id stands for a new item, so no row is left out of the count; a saved item leaves
// itself out.
QString ProvjeriStavkuCjenika(ado::TADOConnection& conn, const QString& id, const QString& zaglavljeID,
                              const QString& sobaID, const QString& robaID) {
    if (!zaglavljeID.isEmpty() && !sobaID.isEmpty() && !robaID.isEmpty()) {
        const qlonglong isti =
            framework::Skalar(
                conn,
                QStringLiteral("SELECT count(*) FROM FakturiranjeCjenikStavke WHERE ZaglavljeID = CAST(:z "
                               "AS uuid) AND PoslovniPartnerID = CAST(:s AS uuid) AND RobaID = CAST(:r AS "
                               "uuid) AND (CAST(:id AS uuid) IS NULL OR ID <> CAST(:id AS uuid))"),
                {{QStringLiteral("z"), zaglavljeID},
                 {QStringLiteral("s"), sobaID},
                 {QStringLiteral("r"), robaID},
                 {QStringLiteral("id"), id.isEmpty() ? QVariant() : QVariant(id)}})
                .toLongLong();
        return isti > 0 ? QStringLiteral("Roba/usluga već postoji za unesenu sobu/apartman. ") : QString();
    }
    if (sobaID.isEmpty())
        return QStringLiteral("Unesite sobu/apartman. ");
    return robaID.isEmpty() ? QStringLiteral("Unesite robu/uslugu. ") : QString();
}

// The fee is added after VAT, so it is not taxed here: 10.00 at 25 % with a fee of 0.07 gives
// 12.57.
double CijenaSPDV(double cijena, double porezPosto, double naknada) {
    const double x = cijena * (1 + porezPosto / 100) + naknada;
    // Binary fractions can fall just under a half cent: 1.005 * 100 is 100.49999999999999, which
    // would round to 1.00. The tiny push makes it 1.01. It follows the sign because std::round
    // takes halves away from zero on both sides.
    return std::round(x * 100 + (x >= 0 ? 1e-10 : -1e-10)) / 100;
}

// Takes the fee off before dividing, the reverse order of CijenaSPDV: 12.57 less 0.07 is 12.50,
// and 12.50 / 1.25 is 10.00. The result is not rounded. The rate must not be -100, which would
// make the divisor zero.
double CijenaBezPDV(double cijenaSPDV, double porezPosto, double naknada) {
    return (cijenaSPDV - naknada) / (1 + porezPosto / 100);
}

// A blank service or an invalid day gives zero for both values without asking the database.
PorezINaknada PorezINaknadaUsluge(ado::TADOConnection& conn, const QString& robaID, const QDate& datum) {
    PorezINaknada p;
    if (robaID.trimmed().isEmpty() || !datum.isValid())
        return p;
    // A negative rate from the lookup becomes 0, which also keeps the divisor in CijenaBezPDV at 1
    // or more.
    p.porezPosto =
        std::max(0.0, funkcije::DajStopuPorezaRobe(conn, QStringLiteral("PDV"), robaID, datum.startOfDay()));
    // The fee has one column for kuna and one for euro; the home currency on the given day, not
    // today's, chooses between them.
    const bool kune = funkcije::OznakaDomaceValute(conn, datum.startOfDay()) == QLatin1String("HRK");
    p.naknada =
        framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT CAST(ISNULL(CASE WHEN CAST(:kune AS integer) = 1 THEN AmbalazaIznosPovratneNaknade "
                "ELSE AmbalazaIznosPovratneNaknadeEUR END, 0) AS double precision) "
                "FROM FakturiranjeRoba WHERE ID = CAST(:id AS uuid)"),
            {{QStringLiteral("kune"), kune}, {QStringLiteral("id"), robaID.trimmed()}})
            .toDouble();
    return p;
}

// The row of the given list, joined as t, supplies the unit, the organization and the start date,
// so the caller passes only its ID. The end date sorts before the room: if the latest earlier list
// prices the service only for another room, that price wins over an older list's price for this
// very room. An empty room becomes null through NULLIF and then gives no row preference.
StaraCijena StaraCijenaUsluge(ado::TADOConnection& conn, const QString& zaglavljeID, const QString& sobaID,
                              const QString& robaID) {
    StaraCijena c;
    if (zaglavljeID.trimmed().isEmpty() || robaID.trimmed().isEmpty())
        return c;
    // Both prices travel in one text value, as in "12.5;15.63". COALESCE is needed because a null
    // on either side of || would make the whole text null.
    const QString r =
        framework::Skalar(
            conn,
            QStringLiteral(
                "SELECT COALESCE(CAST(s.Cijena AS text), '0') || ';' || COALESCE(CAST(s.CijenaSPDV AS text), "
                "'0') FROM "
                "FakturiranjeCjenikStavke s JOIN FakturiranjeCjenikZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                "FakturiranjeCjenikZaglavlja t ON t.ID = CAST(:zaglavlje AS uuid) WHERE z.PoslovnaJedinicaID "
                "= "
                "t.PoslovnaJedinicaID AND z.RadnaOrganizacijaID IS NOT DISTINCT FROM t.RadnaOrganizacijaID "
                "AND z.DatumDo < t.DatumOd AND s.RobaID = CAST(:roba AS uuid) ORDER BY z.DatumDo DESC, "
                "CASE WHEN s.PoslovniPartnerID = CAST(NULLIF(:soba, '') AS uuid) THEN 0 ELSE 1 END, "
                "s.RedniBroj LIMIT 1"),
            {{QStringLiteral("zaglavlje"), zaglavljeID.trimmed()},
             {QStringLiteral("roba"), robaID.trimmed()},
             {QStringLiteral("soba"), sobaID.trimmed()}})
            .toString();
    const QStringList d = r.split(QLatin1Char(';'));
    // With no earlier price the text is empty and splits into one part, so postoji stays false.
    // That tells a missing old price from an old price of 0.
    if (d.size() != 2)
        return c;
    c.postoji = true;
    c.cijena = d[0].toDouble();
    c.cijenaSPDV = d[1].toDouble();
    return c;
}

// One INSERT from SELECT, so a failing row leaves none of the copy behind. Rows the target list
// already has are not touched.
int KopirajCjenik(ado::TADOConnection& conn, const QString& izvorID, const QString& noviID) {
    return framework::Izvrsi(
        conn,
        QStringLiteral("INSERT INTO FakturiranjeCjenikStavke (ZaglavljeID, RedniBroj, "
                       "PoslovniPartnerID, RobaID, ValutaID, Cijena, CijenaSPDV) SELECT "
                       "CAST(:novi AS uuid), RedniBroj, PoslovniPartnerID, RobaID, ValutaID, Cijena, "
                       "CijenaSPDV FROM FakturiranjeCjenikStavke WHERE ZaglavljeID = CAST(:izvor "
                       "AS uuid) ORDER BY RedniBroj"),
        {{QStringLiteral("novi"), noviID}, {QStringLiteral("izvor"), izvorID}});
}

} // namespace reception
