/*
 * Switches the facsimile on for a range of documents in three steps: the IDs that match the
 * criteria are read into a list, each one is updated inside a single transaction, and the two
 * counts become the closing message. The date range is checked by a separate function that the
 * switching does not call, so a caller runs that check first.
 */
#include "sales/dokumenti/FaksimilNaViseDokumenata.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"
#include "funkcije/Djelatnici.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>
#include <QStringList>

namespace sales::dokumenti {

QString ProvjeriRazdobljeFaksimila(bool datumiIspravni, const QDate& od, const QDate& doDatuma,
                                   const QDate& periodOd, const QDate& periodDo) {
    QString poruke;
    if (!datumiIspravni)
        poruke += QStringLiteral("Neispravno upisan datum.\r\n");
    // Dates that failed to parse are not compared, so the two messages exclude each other. A
    // missing end of the period leaves that side open: with only a start of 1.1.2024, 31.12.2023
    // is refused and every later date passes.
    if (datumiIspravni &&
        ((periodOd.isValid() && od < periodOd) || (periodDo.isValid() && doDatuma > periodDo)))
        poruke += QStringLiteral("Datum je izvan postavki datuma knjiženja.\r\n");
    return poruke;
}

RezultatFaksimila UkljuciFaksimilNaViseDokumenata(ado::TADOConnection& conn, const KriterijFaksimila& k) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // A null Faksimil_Ispisi counts as not set. The unit condition is added under the same test
    // that later binds :pj.
    q.SQL.SetText(
        QStringLiteral("SELECT ID FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = :ro "
                       "AND DokumentFakturiranjaID = :dok AND Datum >= :od AND Datum < :do "
                       "AND ISNULL(Faksimil_Ispisi, 0) = 0") +
        (k.poslovnaJedinicaID.isEmpty() ? QString() : QStringLiteral(" AND PoslovnaJedinicaID = :pj")) +
        QStringLiteral(" ORDER BY Datum, Broj"));
    q.Parameters.ParamByName("ro").SetValue(documents::GuidParametar(k.radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(documents::GuidParametar(k.dokumentFakturiranjaID), ado::ftGuid);
    // Whole days: the last day counts to its end.
    q.Parameters.ParamByName("od").SetValue(QDateTime(k.odDatuma, QTime(0, 0)));
    // A range ending on 31.3. becomes Datum < 1.4. 00:00, which keeps a document of 31.3. at
    // 15:40.
    q.Parameters.ParamByName("do").SetValue(QDateTime(k.doDatuma.addDays(1), QTime(0, 0)));
    if (!k.poslovnaJedinicaID.isEmpty())
        q.Parameters.ParamByName("pj").SetValue(documents::GuidParametar(k.poslovnaJedinicaID), ado::ftGuid);
    q.Open();
    // The IDs are collected first, so the updates walk a fixed list instead of the open query.
    QStringList ids;
    for (q.First(); !q.Eof(); q.Next())
        ids << q.FieldByName("ID").AsString();
    RezultatFaksimila r;
    r.dokumenata = static_cast<int>(ids.size());
    framework::UTransakciji(conn, [&] {
        for (const QString& id : ids)
            if (funkcije::PostaviFaksimilNaDokumentu(conn, true, id, k.djelatnikID))
                ++r.uspjelo;
    });
    return r;
}

QString PorukaFaksimila(const RezultatFaksimila& r) {
    // This also covers a range that found nothing, so "0/0" is never shown.
    if (r.uspjelo < 1)
        return QStringLiteral("Ispis faksimila nije postavljen niti za jedan dokument.");
    return QStringLiteral("Ispis faksimila je postavljen na ") + QString::number(r.uspjelo) +
           QLatin1Char('/') + QString::number(r.dokumenata) + QStringLiteral(" dokumenata.");
}

} // namespace sales::dokumenti
