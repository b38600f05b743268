/*
 * Turns posted debit items into credits in two steps that share nothing but the list of proposals.
 * PredloziKredite only reads: it takes the limits from the user's settings, sums the items and
 * fills each PrijedlogKredita with a name, a count of instalments and amounts. ZapisiKredite takes
 * that list and stores each proposal as a credit row followed by its instalments. The composed
 * name ties runs together: it is part of the lock key and the test for a credit that already
 * exists, so its format must stay stable. Refusals come back as texts for the caller to show.
 */
#include "ledger/planovi/InicijalizacijaKredita.h"

#include "ledger/Podaci.h"
#include "ledger/izvjestaji/Izvjestaj.h"
#include "ledger/planovi/Evidencije.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace ledger::planovi {

// The quotient is cut, not rounded, so that an equal share does not fall under the minimum:
// 1000.00 by 150.00 gives 6 (about 166.67 each), while 7 would give about 142.86. With a maximum
// of 5 the result is 5.
int BrojRataKredita(rtl::Currency ukupno, rtl::Currency minimalna, int maksimalno) {
    int n = 1;
    // A minimum of zero or less sets no limit and would be a bad divisor, so the count stays 1.
    // Both raw values have the same scale, which cancels out in the division.
    if (minimalna > rtl::Currency())
        n = static_cast<int>(ukupno.raw() / minimalna.raw());
    // Reached when the total is below the minimum, zero or negative: 100.00 by 150.00 gives 0,
    // raised to one instalment.
    if (n < 1)
        n = 1;
    // A maximum of 0 means no cap, so 6 stays 6.
    if (maksimalno > 0 && n > maksimalno)
        n = maksimalno;
    return n;
}

// The month has no leading zero: January 2026 gives "1/2026". As UvjetiInicijalizacije::Oznaka
// this text ends the credit's name, so another format would keep ZapisiKredite from recognising
// credits written earlier.
QString OznakaRazdoblja(const QDate& od) {
    return QString::number(od.month()) + QStringLiteral("/") + QString::number(od.year());
}

// Both steps start from the first of a month, so the length of the month and the turn of the year
// need no special case: 15.1.2026 gives 1.12.2025 and 31.12.2025, and 31.3.2026 gives 1.2.2026 and
// 28.2.2026.
std::pair<QDate, QDate> PrethodniMjesec(const QDate& danas) {
    const QDate prvi = QDate(danas.year(), danas.month(), 1).addMonths(-1);
    return {prvi, prvi.addMonths(1).addDays(-1)};
}

std::vector<PrijedlogKredita> PredloziKredite(ado::TADOConnection& conn, const UvjetiInicijalizacije& u,
                                              QString& poruka) {
    std::vector<PrijedlogKredita> r;
    ado::TADOQuery s;
    s.SetConnection(&conn);
    s.SQL.SetText(QStringLiteral(
        "SELECT KreditiMaksimalniBrojRata, KreditiMinimalniIznosMjesecneRate, KreditiDefPeriodOtplateID "
        "FROM FinancijskoPostavke WHERE UserID = :u LIMIT 1"));
    s.Parameters.ParamByName(QStringLiteral("u")).SetValue(UidKorisnika(conn));
    s.Open();
    // A user without a settings row gets the same refusal as one whose maximum is null. Both
    // limits must be filled in, even if every customer found has limits of their own.
    if (s.IsEmpty() || s.FieldByName(QStringLiteral("KreditiMaksimalniBrojRata")).IsNull()) {
        poruka = QStringLiteral("U postavkama financijskog za kredite nije upisan Maksimalni broj rata.");
        return r;
    }
    if (s.FieldByName(QStringLiteral("KreditiMinimalniIznosMjesecneRate")).IsNull()) {
        poruka =
            QStringLiteral("U postavkama financijskog za kredite nije upisan Minimalni iznos mjesečne rate.");
        return r;
    }
    const int maks = s.FieldByName(QStringLiteral("KreditiMaksimalniBrojRata")).AsInteger();
    const rtl::Currency min = s.FieldByName(QStringLiteral("KreditiMinimalniIznosMjesecneRate")).AsCurrency();
    // A missing default period is not refused here. The proposals then carry an empty
    // PeriodOtplateID, and ZapisiKredite turns each of them down with a message.
    const QString period = s.FieldByName(QStringLiteral("KreditiDefPeriodOtplateID")).AsString();
    const PostavkeRata p = UcitajPostavkeRata(conn, true);
    // All proposals of a run share NaDatum, so the first instalment's date is worked out once.
    const QDate pocetak = PocetakOtplate(u.NaDatum, p);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The left joins keep items without a customer or cost centre, so their sum still appears as a
    // proposal that ZapisiKredite can report. Only Dugovni is summed; amounts on the credit side
    // do not reduce it. The customer's limits stand in the GROUP BY because they are selected
    // beside the sum; they depend on the customer and split no group.
    q.SQL.SetText(QStringLiteral(
        "SELECT s.PoslovniPartnerID, pp.Naziv1 AS KupacNaziv1, s.MjestoTroskaID, m.Naziv AS "
        "MjestoTroskaNaziv, "
        "SUM(s.Dugovni) AS UkupanIznos, pp.KreditiMaksimalniBrojRata, pp.KreditiMinimalniIznosMjesecneRate "
        "FROM "
        "FinancijskoZaglavlja z JOIN FinancijskoStavke s ON s.ZaglavljeID = z.ID LEFT JOIN PoslovniPartneri "
        "pp ON pp.ID = "
        "s.PoslovniPartnerID LEFT JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE z.RadnaOrganizacijaID "
        "= CAST(:ro "
        "AS uuid) AND z.DokumentKnjizenjaID = CAST(:dok AS uuid) AND z.Datum >= :od AND z.Datum < :do AND "
        "s.KontoID = "
        "CAST(:konto AS uuid) GROUP BY s.PoslovniPartnerID, pp.Naziv1, s.MjestoTroskaID, m.Naziv, "
        "pp.KreditiMaksimalniBrojRata, pp.KreditiMinimalniIznosMjesecneRate ORDER BY pp.Naziv1, m.Naziv"));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(u.RadnaOrganizacijaID);
    q.Parameters.ParamByName(QStringLiteral("dok")).SetValue(u.DokumentID);
    q.Parameters.ParamByName(QStringLiteral("od")).SetValue(QDateTime(u.Od, QTime()));
    // The query compares with "less than", so the day after Do takes in items posted at any time
    // on the last day.
    q.Parameters.ParamByName(QStringLiteral("do")).SetValue(QDateTime(u.Do.addDays(1), QTime()));
    q.Parameters.ParamByName(QStringLiteral("konto")).SetValue(u.KontoID);
    q.Open();
    if (q.IsEmpty()) {
        poruka = QStringLiteral("Ne postoje krediti pod zadanim uvjetima.");
        return r;
    }
    for (; !q.Eof(); q.Next()) {
        PrijedlogKredita k;
        k.KupacID = q.FieldByName(QStringLiteral("PoslovniPartnerID")).AsString();
        k.KupacNaziv1 = q.FieldByName(QStringLiteral("KupacNaziv1")).AsString();
        k.MjestoTroskaID = q.FieldByName(QStringLiteral("MjestoTroskaID")).AsString();
        k.MjestoTroskaNaziv = q.FieldByName(QStringLiteral("MjestoTroskaNaziv")).AsString();
        const ado::TField& pMaks = q.FieldByName(QStringLiteral("KreditiMaksimalniBrojRata"));
        const ado::TField& pMin = q.FieldByName(QStringLiteral("KreditiMinimalniIznosMjesecneRate"));
        // Each limit falls back on its own: a customer may have their own maximum and still use
        // the user's minimum. Only null falls back; a customer's maximum of 0 is used as it stands
        // and lifts the cap.
        const int maksimalno = pMaks.IsNull() ? maks : pMaks.AsInteger();
        const rtl::Currency minimalno = pMin.IsNull() ? min : pMin.AsCurrency();
        IznosiRata i;
        i.UkupanIznos = izvjestaji::Novac(q, QStringLiteral("UkupanIznos"));
        i.BrojRata = BrojRataKredita(i.UkupanIznos, minimalno, maksimalno);
        k.Iznosi = IzracunajIznoseRata(QStringLiteral("UkupanIznos"), i);
        // The name identifies the credit in the lock and in the duplicate check. Changing the
        // prefix, the separators or the cuts at 40 and 33 characters makes the next run miss
        // credits already stored.
        k.Naziv = QStringLiteral("Kredit ") + k.KupacNaziv1.left(40) + QStringLiteral(" - ") +
                  k.MjestoTroskaNaziv.left(33) + QStringLiteral(" - ") + u.Oznaka;
        k.Oznaka = u.Oznaka;
        k.KontoID = u.KontoID;
        k.PeriodOtplateID = period;
        k.PeriodOtplateNaziv = p.PeriodOtplateNaziv;
        k.Datum = u.NaDatum;
        k.DatumPocetkaOtplate = pocetak;
        r.push_back(k);
    }
    return r;
}

int ZapisiKredite(ado::TADOConnection& conn, const QString& ro,
                  const std::vector<PrijedlogKredita>& prijedlozi, QStringList& poruke) {
    int broj = 0;
    const PostavkeRata p = UcitajPostavkeRata(conn, true);
    for (const PrijedlogKredita& k : prijedlozi) {
        // The credit of the entity and name is checked and written under its lock: a second
        // workstation initialising it at the same time waits here and then finds it written.
        conn.BeginTrans();
        // Each proposal has its own transaction, so one that fails leaves those before it stored
        // and the loop goes on to the next.
        try {
            ado::TADOQuery l;
            l.SetConnection(&conn);
            l.SQL.SetText(QStringLiteral(
                "SELECT pg_advisory_xact_lock(hashtextextended('FinancijskoKreditiZaglavlja|' || :ro || '|' "
                "|| :naziv, 0))::text"));
            l.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
            l.Parameters.ParamByName(QStringLiteral("naziv")).SetValue(k.Naziv);
            l.Open();
            l.Close();
            ado::TADOQuery q;
            q.SetConnection(&conn);
            // The check must be a statement of its own after the lock. Under PostgreSQL's default
            // isolation each statement sees what was committed before it began, so this one finds
            // the row of the workstation it waited for.
            q.SQL.SetText(QStringLiteral(
                "SELECT count(*) FROM FinancijskoKreditiZaglavlja WHERE RadnaOrganizacijaID = CAST(:ro AS "
                "uuid) AND Naziv = :naziv"));
            q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
            q.Parameters.ParamByName(QStringLiteral("naziv")).SetValue(k.Naziv);
            q.Open();
            if (q.Fields(0).AsInteger() > 0) {
                // The rollback ends the transaction and with it the advisory lock; without it the
                // next turn of the loop would begin inside an open transaction.
                conn.RollbackTrans();
                poruke << QStringLiteral("Za ") + k.Naziv +
                              QStringLiteral(" je već obavljeno automatska inicijalizacija kredita!");
                continue;
            }
            // An empty text cannot be cast to uuid, so such a proposal is turned down here with
            // its name instead of failing in the INSERT.
            if (k.KupacID.isEmpty() || k.MjestoTroskaID.isEmpty() || k.PeriodOtplateID.isEmpty()) {
                conn.RollbackTrans();
                poruke << QStringLiteral("Nije moguće upisati tekući red u privremenu tablicu\r\n") + k.Naziv;
                continue;
            }
            ado::TADOQuery w;
            w.SetConnection(&conn);
            w.SQL.SetText(QStringLiteral("INSERT INTO FinancijskoKreditiZaglavlja (RadnaOrganizacijaID, "
                                         "Naziv, Oznaka, KontoID, KupacID, "
                                         "MjestoTroskaID, Opis, Datum, UkupanIznos, BrojRata, IznosRate, "
                                         "IznosZadnjeRate, PeriodOtplateID, "
                                         "DatumPocetkaOtplate) VALUES (CAST(:ro AS uuid), :naziv, :oznaka, "
                                         "CAST(:konto AS uuid), CAST(:kupac AS "
                                         "uuid), CAST(:mjesto AS uuid), '', :datum, :ukupno, :broj, :rata, "
                                         ":zadnja, CAST(:period AS uuid), "
                                         ":pocetak) RETURNING ID"));
            w.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
            w.Parameters.ParamByName(QStringLiteral("naziv")).SetValue(k.Naziv);
            w.Parameters.ParamByName(QStringLiteral("oznaka")).SetValue(k.Oznaka);
            w.Parameters.ParamByName(QStringLiteral("konto")).SetValue(k.KontoID);
            w.Parameters.ParamByName(QStringLiteral("kupac")).SetValue(k.KupacID);
            w.Parameters.ParamByName(QStringLiteral("mjesto")).SetValue(k.MjestoTroskaID);
            w.Parameters.ParamByName(QStringLiteral("datum")).SetValue(QDateTime(k.Datum, QTime()));
            w.Parameters.ParamByName(QStringLiteral("ukupno")).SetValue(k.Iznosi.UkupanIznos.toSqlString());
            w.Parameters.ParamByName(QStringLiteral("broj")).SetValue(k.Iznosi.BrojRata);
            w.Parameters.ParamByName(QStringLiteral("rata")).SetValue(k.Iznosi.IznosRate.toSqlString());
            w.Parameters.ParamByName(QStringLiteral("zadnja"))
                .SetValue(k.Iznosi.IznosZadnjeRate.toSqlString());
            w.Parameters.ParamByName(QStringLiteral("period")).SetValue(k.PeriodOtplateID);
            w.Parameters.ParamByName(QStringLiteral("pocetak"))
                .SetValue(QDateTime(k.DatumPocetkaOtplate, QTime()));
            // Opened like a query because RETURNING yields a row: the new ID, which the
            // instalments need as their parent.
            w.Open();
            const QString id = w.Fields(0).AsString();
            w.Close();
            ado::TADOQuery m;
            m.SetConnection(&conn);
            m.SQL.SetText(QStringLiteral(
                "SELECT COALESCE(BrojMjeseciPerioda, 0) FROM FinancijskoPeriodiOtplate WHERE ID = "
                "CAST(:id AS uuid)"));
            m.Parameters.ParamByName(QStringLiteral("id")).SetValue(k.PeriodOtplateID);
            m.Open();
            // A period that is not found or has no months counts as 0.
            const int mjeseci = m.IsEmpty() ? 0 : m.Fields(0).AsInteger();
            // The plan takes the same count and amounts as the credit row above, and is written
            // before the commit, so no credit is stored without it.
            ZapisiPlan(conn, QStringLiteral("FinancijskoKreditiStavke"), id,
                       PlanRata(k.Iznosi.BrojRata, k.DatumPocetkaOtplate, mjeseci, p.BrojDanaValute,
                                k.Iznosi.IznosRate, k.Iznosi.IznosZadnjeRate));
            conn.CommitTrans();
            // Counted only once the commit has succeeded.
            ++broj;
        } catch (const std::exception& e) {
            // The credit row goes together with its unfinished plan, so the name stays free for
            // another run.
            conn.RollbackTrans();
            poruke << QStringLiteral("Neuspjelo zapisivanje u FinancijskoKreditiZaglavlja.\r\n\r\n") +
                          QString::fromUtf8(e.what());
        }
    }
    return broj;
}

QString PorukaInicijalizacije(int broj) {
    return broj == 0 ? QStringLiteral("Nije inicijaliziran niti jedan kredit.")
                     : QStringLiteral("Obavljena je automatska inicijalizacija ") + QString::number(broj) +
                           QStringLiteral(" kredita.");
}

} // namespace ledger::planovi
