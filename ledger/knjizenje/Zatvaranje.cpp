/*
 * Works out and checks the amounts with which one open item closes another, builds the query for
 * the possible counter items, and closes or reopens links. The proposal and the check go by the
 * same eight combinations of side and sign, so a change to one has to be made in the other, and
 * the "all" mode of the query condition selects by them too. Closing and reopening are passed on
 * to the ledger functions, reopening with a check by fiskalmodul before it in the same
 * transaction. Nothing is kept between calls.
 */
#include "ledger/knjizenje/Zatvaranje.h"

#include "fiskalmodul/OdvezePrijavljenihVeza.h"
#include "framework/Upit.h"
#include "ledger/Uparivanje.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <algorithm>

namespace ledger::knjizenje {

using rtl::Currency;

namespace {
Currency abs(Currency c) {
    return c.raw() < 0 ? -c : c;
}
Currency min(Currency a, Currency b) {
    return a.raw() < b.raw() ? a : b;
}
bool poz(Currency c) {
    return c.raw() > 0;
}
bool neg(Currency c) {
    return c.raw() < 0;
}
// "1234,5": the shortest general number text with the decimal comma.
QString kratko(Currency c) {
    // For a text with decimals, "100.0000" loses its zeros to become "100." and then the point,
    // giving "100", while "1234.5000" ends as "1234,5".
    QString t = c.toSqlString();
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}
} // namespace

// The amount takes the sign of the counter item's open amount and the smaller of the two sizes, so
// neither item is closed past zero. It goes to A when the counter item is open on debit and to B
// when on credit. Debit 100 against credit 60 gives B = 60; debit 100 against debit -30 gives A =
// -30. Two debits of the same sign meet no case, and A and B stay as they were made.
IznosiZatvaranja PredloziIznoseZatvaranja(OtvoreniIznosi x, OtvoreniIznosi y) {
    const Currency xd = x.Dugovni, xc = x.Potrazni, yd = y.Dugovni, yc = y.Potrazni;
    IznosiZatvaranja r;
    // An item with nothing open sets no limit, so the whole counter item is proposed, on the
    // opposite sides: a counter item with credit 60 gives A = 60. ProvjeriIznoseNoveStavke checks
    // by the same crossing.
    if (xd.raw() == 0 && xc.raw() == 0) {
        r.A = yc;
        r.B = yd;
    }
    if (poz(xd) && poz(yc))
        r.B = min(xd, yc);
    if (poz(xd) && neg(yd))
        r.A = -min(xd, abs(yd));
    if (neg(xd) && neg(yc))
        r.B = -min(abs(xd), abs(yc));
    if (neg(xd) && poz(yd))
        r.A = min(abs(xd), abs(yd));
    if (poz(xc) && poz(yd))
        r.A = min(xc, yd);
    if (poz(xc) && neg(yc))
        r.B = -min(xc, abs(yc));
    if (neg(xc) && neg(yd))
        r.A = -min(abs(xc), abs(yd));
    if (neg(xc) && poz(yc))
        r.B = min(abs(xc), abs(yc));
    return r;
}

// Returns an empty text when the amounts fit, otherwise the message for the user; if two cases
// fail, the later message stays. With debit 100 against credit 60, B may be from 0 to 60, both
// included, so 70 is refused with the limit 60.
QString ProvjeriIznoseZatvaranja(OtvoreniIznosi x, OtvoreniIznosi y, IznosiZatvaranja i) {
    const Currency xd = x.Dugovni, xc = x.Potrazni, yd = y.Dugovni, yc = y.Potrazni;
    const QString dug = QStringLiteral("Iznos s kojim zatvarate dugovnu stranu mora biti: ");
    const QString pot = QStringLiteral("Iznos s kojim zatvarate potražnu stranu mora biti: ");
    QString poruka;
    // Amount v must lie from 0 to the limit (positive) or from the limit to 0 (negative).
    const auto pozitivno = [&](Currency v, Currency granica, const QString& strana) {
        if (neg(v) || v.raw() > granica.raw())
            poruka = strana + QStringLiteral(">= 0 i <= ") + kratko(granica);
    };
    const auto negativno = [&](Currency v, Currency granica, const QString& strana) {
        if (poz(v) || v.raw() < granica.raw())
            poruka = strana + QStringLiteral("<= 0 i >= ") + kratko(granica);
    };
    if (poz(xd) && poz(yc))
        pozitivno(i.B, min(yc, xd), pot);
    if (poz(xd) && neg(yd))
        negativno(i.A, -min(abs(yd), xd), dug);
    if (neg(xd) && neg(yc))
        negativno(i.B, -min(abs(yc), abs(xd)), pot);
    if (neg(xd) && poz(yd))
        pozitivno(i.A, min(abs(yd), abs(xd)), dug);
    if (poz(xc) && poz(yd))
        pozitivno(i.A, min(yd, xc), dug);
    if (poz(xc) && neg(yc))
        negativno(i.B, -min(abs(yc), xc), pot);
    if (neg(xc) && neg(yd))
        negativno(i.A, -min(abs(yd), abs(xc)), dug);
    if (neg(xc) && poz(yc))
        pozitivno(i.B, min(abs(yc), abs(xc)), pot);
    return poruka;
}

// The check for amounts that are limited by the counter item alone. Both amounts zero are refused
// at once, because zero would otherwise lie within both ranges.
QString ProvjeriIznoseNoveStavke(OtvoreniIznosi y, IznosiZatvaranja i) {
    if (i.A.raw() == 0 && i.B.raw() == 0)
        return QStringLiteral("Iznos zatvaranja je 0.");
    QString poruka;
    // Amount v closes the open amount o: it lies from 0 to o, on o's side of 0.
    const auto unutar = [&](Currency v, Currency o, const QString& strana) {
        // The sign of o turns the range round: o = -50 allows -50 to 0, o = 50 allows 0 to 50.
        // With o = 0 only zero passes, so a side with nothing open takes no amount.
        if (neg(o) ? (poz(v) || v.raw() < o.raw()) : (neg(v) || v.raw() > o.raw()))
            poruka = QStringLiteral("Iznos s kojim zatvarate ") + strana +
                     QStringLiteral(" stranu mora biti: ") +
                     (neg(o) ? QStringLiteral("<= 0 i >= ") : QStringLiteral(">= 0 i <= ")) + kratko(o);
    };
    unutar(i.A, y.Potrazni, QStringLiteral("potražnu"));
    unutar(i.B, y.Dugovni, QStringLiteral("dugovnu"));
    return poruka;
}

// Returns an SQL condition on the alias s with the parameters :xd, :xp and, in the approximate
// mode, :tol. Its parts are joined by OR, so it has to stand in brackets next to other conditions.
// An item amount of zero fulfils no part in any of the modes.
QString UvjetNacinaZatvaranja(NacinZatvaranja nacin) {
    const QString d = QStringLiteral("CAST(:xd AS numeric)"), p = QStringLiteral("CAST(:xp AS numeric)"),
                  t = QStringLiteral("CAST(:tol AS numeric)");
    QString uvjet;
    switch (nacin) {
    case NacinZatvaranja::Jednak:
        // An equal amount counts on the opposite side with the same sign or on the same side with
        // the opposite one: debit 100 finds credit 100 and debit -100.
        uvjet =
            QStringLiteral("(%1 <> 0 AND (s.PotrazniOtvoren = %1 OR s.DugovniOtvoren = -%1)) OR (%2 <> 0 AND "
                           "(s.DugovniOtvoren = %2 OR s.PotrazniOtvoren = -%2))")
                .arg(d, p);
        break;
    case NacinZatvaranja::Priblizan:
        // The tolerance is included in the range: with 5, debit 100 finds credit 95 to 105. The
        // tests for <> 0 keep out a side with nothing open, which a tolerance as large as the
        // amount would otherwise let in.
        uvjet = QStringLiteral(
                    "(%1 <> 0 AND (s.PotrazniOtvoren <> 0 AND abs(%1 - s.PotrazniOtvoren) <= %3 OR "
                    "s.DugovniOtvoren <> 0 AND abs(-%1 - s.DugovniOtvoren) <= %3)) OR (%2 <> 0 AND "
                    "(s.DugovniOtvoren <> 0 AND abs(%2 - s.DugovniOtvoren) <= %3 OR s.PotrazniOtvoren <> "
                    "0 AND "
                    "abs(-%2 - s.PotrazniOtvoren) <= %3))")
                    .arg(d, p, t);
        break;
    case NacinZatvaranja::Svi:
        uvjet =
            QStringLiteral("(%1 > 0 AND s.PotrazniOtvoren > 0 OR %1 < 0 AND s.PotrazniOtvoren < 0 OR %1 < 0 "
                           "AND s.DugovniOtvoren > 0 OR %1 > 0 AND s.DugovniOtvoren < 0) OR (%2 > 0 AND "
                           "s.DugovniOtvoren > 0 OR %2 < 0 AND s.DugovniOtvoren < 0 OR %2 < 0 AND "
                           "s.PotrazniOtvoren > 0 OR %2 > 0 AND s.PotrazniOtvoren < 0)")
                .arg(d, p);
        break;
    }
    return uvjet;
}

// Sets the text and the parameters and leaves opening the query to the caller. The conditions
// added depend on u, so the parameters present differ from call to call.
void PostaviProtustavke(ado::TADOQuery& q, const UvjetZatvaranja& u) {
    QString sql = QStringLiteral(
        "SELECT s.ID, z.Datum, d.Naziv AS Dokument, z.Broj, s.PoslovniPartnerID, p.Naziv1 AS "
        "PoslovniPartner, "
        "s.MjestoTroskaID, m.Naziv AS MjestoTroska, s.VeznaOznaka, s.Opis, s.Dugovni, s.Potrazni, "
        "s.DugovniOtvoren, "
        "s.PotrazniOtvoren FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
        "FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID JOIN PoslovniPartneri p ON p.ID = "
        "s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE z.RadnaOrganizacijaID "
        "= "
        "CAST(:ro AS uuid) AND z.Datum >= CAST(:od AS timestamp) AND z.Datum < CAST(:do AS timestamp) + "
        "interval '1 "
        "day' AND z.Godina = :godina AND s.KontoID = CAST(:konto AS uuid) AND (s.DugovniOtvoren <> 0 OR "
        "s.PotrazniOtvoren <> 0) ");
    // With neither a partner nor a cost centre the link mark is what ties the items together, so
    // it must be equal. Otherwise it narrows the list only if given, and IS NOT DISTINCT FROM lets
    // an empty partner or cost centre match an empty one, which = would not do in SQL.
    if (u.PoslovniPartnerID.isEmpty() && u.MjestoTroskaID.isEmpty()) {
        sql += QStringLiteral("AND s.VeznaOznaka = :vezna ");
    } else {
        sql += QStringLiteral("AND s.PoslovniPartnerID IS NOT DISTINCT FROM CAST(:partner AS uuid) ");
        if (!u.NeGledajMjestoTroska)
            sql += QStringLiteral("AND s.MjestoTroskaID IS NOT DISTINCT FROM CAST(:mt AS uuid) ");
        if (!u.VeznaOznaka.isEmpty())
            sql += QStringLiteral("AND s.VeznaOznaka = :vezna ");
    }
    if (u.DrugiTip)
        sql += QStringLiteral("AND d.TipDokumentaKnjizenjaID IS DISTINCT FROM CAST(:tip AS uuid) ");
    const Currency D = u.Stavka.Dugovni, P = u.Stavka.Potrazni;
    // With both amounts zero the condition would reject all rows, so it is left out and the open
    // items are listed whatever their amount.
    if (D.raw() != 0 || P.raw() != 0) {
        const QString uvjet = UvjetNacinaZatvaranja(u.Nacin);
        sql += QStringLiteral("AND (") + uvjet + QStringLiteral(") ");
    }
    sql += QStringLiteral("ORDER BY z.Datum, z.Broj");
    q.SQL.SetText(sql);
    auto param = [&q](const char* ime, const QVariant& v) {
        // Parameters that the text built above does not contain are passed over, so one list of
        // values serves all its forms.
        if (q.Parameters.FindParam(QLatin1String(ime)))
            q.Parameters.ParamByName(QLatin1String(ime)).SetValue(v);
    };
    // An empty id becomes NULL, since PostgreSQL cannot cast an empty text to uuid.
    const auto ili = [](const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    param("ro", u.RadnaOrganizacijaID);
    param("od", u.OdDatuma.isValid() ? u.OdDatuma : QDate(1900, 1, 1));
    // The query adds a day to this date and compares with <, so vouchers at any hour of the last
    // day are included. The open end still gives a date in the year 9999 after that.
    param("do", u.DoDatuma.isValid() ? u.DoDatuma : QDate(9999, 12, 30));
    param("godina", u.Godina);
    param("konto", u.KontoID);
    param("vezna", u.VeznaOznaka);
    param("partner", ili(u.PoslovniPartnerID));
    param("mt", ili(u.MjestoTroskaID));
    param("tip", ili(u.TipDokumentaID));
    param("xd", D.toSqlString());
    param("xp", P.toSqlString());
    param("tol", u.Tolerancija.toSqlString());
}

void ZatvoriStavke(ado::TADOConnection& conn, const QString& s1, const QString& s2, Currency dug,
                   Currency pot) {
    ledger::ZatvoriStavku(conn, ledger::Financijsko(), s1, s2, dug, pot);
}

void OtvoriJednuVezu(ado::TADOConnection& conn, const QString& ro, const QString& vezaID,
                     const Knjiga& knjiga) {
    framework::UTransakciji(conn, [&] {
        // The result of the check is not looked at, so it can stop the reopening only by throwing.
        // It therefore has to come before OtvoriVezu.
        fiskalmodul::ProvjeriPrijavuStavke(conn, ro, QString::fromLatin1(knjiga.prefiks), vezaID);
        ledger::OtvoriVezu(conn, knjiga, vezaID);
    });
}

void OtvoriSveVeze(ado::TADOConnection& conn, const QString& ro, const QString& stavkaID,
                   const Knjiga& knjiga) {
    framework::UTransakciji(conn, [&] {
        fiskalmodul::ProvjeriPrijavuVezaStavki(conn, ro, QString::fromLatin1(knjiga.prefiks), stavkaID);
        ledger::OtvoriStavku(conn, knjiga, stavkaID);
    });
}

// Rereads a list after its current row may have gone, and puts the cursor on the row that
// followed. From row 2 of 1, 2, 3 it ends on 3; from row 3, or when the next row has gone too, on
// the last one.
void ProcitajNaSljedecemRetku(ado::TADOQuery& q, const QString& kljuc,
                              const std::function<void()>& procitaj) {
    QVariant sljedeci;
    if (q.Active() && !q.IsEmpty()) {
        // The cursor has already moved when procitaj runs, so procitaj must not take the current
        // row for the one being worked on; its id has to be read before this call.
        q.Next();
        if (!q.Eof())
            sljedeci = q.FieldByName(kljuc).Value();
    }
    procitaj();
    if (!q.Active() || q.IsEmpty())
        return;
    if (sljedeci.isNull() || !q.Locate(kljuc, sljedeci, {}))
        q.Last();
}

// The item may be on either side of a link, so both columns are searched, and one row found is
// enough. A failed query gives false like a missing link, so false does not prove that there is
// none.
bool ProvjeraTemeljnicePlacenogR2Racuna(ado::TADOConnection& conn, const QString& stavkaID) {
    try {
        return !framework::Skalar(
                    conn,
                    QStringLiteral("SELECT 1 FROM FinancijskoR2Veze WHERE Stavka1ID = CAST(:s AS uuid) OR "
                                   "Stavka2ID = CAST(:s AS uuid) LIMIT 1"),
                    {{QStringLiteral("s"), stavkaID}})
                    .isNull();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace ledger::knjizenje
