/*
 * Gathers the two sides of the KEKS Pay comparison and turns them into one text. One function sums
 * the recorded receipts in SQL, another asks the service for its totals, and the third formats
 * both results and adds the warning when the amounts differ. They share no state, so the caller
 * fetches both sides first and passes them on.
 */
#include "pos/zakljucak/KeksPaySalda.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/prodaja/SqlVrijednosti.h"
#include "pos/uredaji/ApiKeksPayThread.h"
#include "pos/zakljucak/SaldoBlagajne.h"
#include "shell/CommonSql.h"

#include <QStringList>

namespace pos::zakljucak {

ProgramKeksPay ProgramskiKeksPay(ado::TADOConnection& conn, const UvjetiSalda& u, const QDate& od,
                                 const QDate& doDatuma, bool samoBlagajna) {
    // The upper bound is the day after the last one, exclusive, so receipts with a time on the
    // last day still count: for 1 to 3 March the condition runs from 1 March to before 4 March.
    QString w = " z.RadnaOrganizacijaID = " + prodaja::KljucIliNull(u.RadnaOrganizacijaID) +
                " AND z.PoslovnaJedinicaID = " + prodaja::KljucIliNull(u.PoslovnaJedinicaID) +
                " AND z.RNProizvodID IS NULL AND z.Datum >= " + shell::SQLDatum(od, true) +
                " AND z.Datum < " + shell::SQLDatum(doDatuma.addDays(1), true);
    if (samoBlagajna)
        w += " AND z.POSBlagajnaBlagajnaID = " + prodaja::KljucIliNull(u.BlagajnaID);
    if (!u.FakturiraID.isEmpty())
        w += " AND z.FakturiraID = " + prodaja::KljucIliNull(u.FakturiraID);
    if (!u.SmjenaID.isEmpty())
        w += " AND z.PosBlagajnaSmjenaID = " + prodaja::KljucIliNull(u.SmjenaID);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Without GROUP BY the aggregates give one row even when no receipt matches, so the fields are
    // read without testing for an end, and COALESCE turns the empty sums into 0. The two insert
    // times are taken for the day od alone, whatever the clerk or shift.
    q.SQL.SetText(
        "SELECT ROUND(COALESCE(SUM(z.Kartice), 0), 2) AS Iznos, ROUND(COALESCE(SUM(z.NagradaOstalo), 0), "
        "2) AS Napojnice, (SELECT MIN(InsertTime) FROM POSBlagajnaZaglavlja WHERE Datum >= " +
        shell::SQLDatum(od, true) + " AND Datum < " + shell::SQLDatum(od.addDays(1), true) +
        ") AS Prvi, (SELECT MAX(InsertTime) FROM POSBlagajnaZaglavlja WHERE Datum >= " +
        shell::SQLDatum(od, true) + " AND Datum < " + shell::SQLDatum(od.addDays(1), true) +
        ") AS Zadnji FROM POSBlagajnaZaglavlja z JOIN FakturiranjeKartice k ON k.ID = z.KarticaID AND "
        "k.Naziv LIKE '%KEKS%Pay%' WHERE" +
        w);
    q.Open();
    ProgramKeksPay p;
    p.iznos = q.FieldByName("Iznos").AsCurrency();
    p.napojnice = q.FieldByName("Napojnice").AsCurrency();
    // MIN and MAX over no receipts are NULL; the time then stays an invalid QDateTime.
    if (!q.FieldByName("Prvi").IsNull())
        p.prviUnos = q.FieldByName("Prvi").AsDateTime();
    if (!q.FieldByName("Zadnji").IsNull())
        p.zadnjiUnos = q.FieldByName("Zadnji").AsDateTime();
    return p;
}

ServisKeksPay ServisniKeksPay(ado::TADOConnection& conn, const QString& PoslovnaJedinicaID,
                              const QDateTime& od, const QDateTime& doVremena) {
    funkcije::TFilter f;
    f.FPoslovnaJedinicaID = PoslovnaJedinicaID;
    f.FEpochTimeFilter = true;
    f.Fepochtime_from = od;
    f.Fepochtime_to = doVremena;
    const uredaji::IshodKeksPay ishod =
        uredaji::ApiKeksPay(conn).PozoviKeksPayAPI(QStringLiteral("tipssum"), f);
    ServisKeksPay s;
    s.poruke = ishod.poruke.trimmed();
    if (!s.poruke.isEmpty())
        return s;
    // The last record read counts; "." is the decimal separator, anything else reads as 0.
    for (const funkcije::TOutDataRecord& r : ishod.rezultat) {
        // Each conversion sets ok anew, so an unreadable total does not zero a good tip: "12.50"
        // gives 12.50, "12,50" gives 0.
        bool ok = false;
        const double iznos = r.sum_amount_tid.toDouble(&ok);
        s.iznos = ok ? rtl::Currency::fromDouble(iznos) : rtl::Currency();
        const double napojnice = r.sum_tips_tid.toDouble(&ok);
        s.napojnice = ok ? rtl::Currency::fromDouble(napojnice) : rtl::Currency();
    }
    return s;
}

QString SazetakKeksPay(const QDateTime& DatumVrijemeOd, const QDateTime& DatumVrijemeDo,
                       const QString& djelatnik, const QString& smjena, const ServisKeksPay& servis,
                       const ProgramKeksPay& program) {
    // QString::number writes a point whatever the locale, so it is swapped for a comma: 1234.5
    // becomes "1234,50", with no thousands separator.
    const auto iz = [](rtl::Currency c) { return QString::number(c.toDouble(), 'f', 2).replace('.', ','); };
    const QString vrijeme = QStringLiteral("dd.MM.yyyy HH:mm:ss");
    QStringList l{QStringLiteral("KeksPay provjera! "), QString(),
                  "Od: " + DatumVrijemeOd.toString(vrijeme) + " ",
                  "Do: " + DatumVrijemeDo.toString(vrijeme) + " ", QStringLiteral(" ")};
    if (!djelatnik.isEmpty())
        l << "Provjera za djelatnika: " + djelatnik + " ";
    if (!smjena.isEmpty())
        l << "Provjera za smjenu: " + smjena + " ";
    l << QString() << "Ukupno -  KeksPay servis: " + iz(servis.iznos)
      << "          Program računi: " + iz(program.iznos) << QString()
      << "Napojnice KeksPay servis: " + iz(servis.napojnice)
      << "          Program računi: " + iz(program.napojnice);
    // Only the service's figure is rounded here, as the program's comes rounded from its query.
    // Tips are listed above but do not trigger the warning.
    if (program.iznos != servis.iznos.roundedTo(2))
        l << QStringLiteral(" ") << QString() << QString::fromUtf8(kKeksPayRazlika);
    return l.join(QStringLiteral("\r\n")).trimmed();
}

} // namespace pos::zakljucak
