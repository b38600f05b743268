/*
 * Gives the key of a numbered document header for an entity, unit, kind and date, and adds the row
 * when none fits. The find-or-add routine first takes a lock on those keys, then searches, and
 * goes on to the inserting routine only when the search comes back empty. The inserting routine
 * takes the next number, hands it to the fiscal-number step and writes the row from that step's
 * callback. The caller owns the transaction, and the lock keeps search and insert together until
 * it ends.
 */
#include "funkcije/ZaglavljeDana.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "funkcije/Numeracija.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"

#include <QStringList>
#include <QUuid>

namespace funkcije {

QString DodajNumeriranoZaglavlje(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                                 const QDateTime& datum, const StupciZaglavlja& stupci) {
    const int broj = DajSljedeciBrojDokumenta(
        conn, KljucTekst(RadnaOrganizacijaID), KljucTekst(DokumentFakturiranjaID),
        QStringLiteral("Fakturiranje"), KljucTekst(PoslovnaJedinicaID), datum, QString());
    // Without a positive number nothing is inserted, and the empty answer is how callers learn of
    // it.
    if (broj <= 0)
        return {};
    // The key is made here and not by the database, so it can be returned without reading the row
    // back.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    fiskal::TFiskalnoZaglavlje z;
    z.PoslovnaJedinicaID = KljucTekst(PoslovnaJedinicaID);
    z.DokumentFakturiranjaID = KljucTekst(DokumentFakturiranjaID);
    z.Datum = datum.date();
    z.Broj = broj;
    // The INSERT runs inside the callback because the fiscal number and the issue time come in
    // through `n`; the key and `broj` are fixed before it.
    fiskal::SpremiSFiskalnimBrojem(
        conn, KljucTekst(RadnaOrganizacijaID), &z, false, [&](const fiskal::TFiskalnoZaglavlje& n) {
            QStringList imena{"ID",
                              "RadnaOrganizacijaID",
                              "PoslovnaJedinicaID",
                              "DokumentFakturiranjaID",
                              "Datum",
                              "Broj",
                              "DatumIzdavanja",
                              "FiskalniBroj",
                              "Zakljucen"};
            // Values pair with `imena` by position, so a column added to one list needs its value
            // at the same place in the other. Without an issue time the header's own date is
            // written, and without a fiscal number the plain one: `broj` 7 and a null FiskalniBroj
            // store 7 in both columns.
            QStringList vrijednosti{KljucLiteral(id),
                                    KljucLiteral(RadnaOrganizacijaID),
                                    KljucLiteral(PoslovnaJedinicaID),
                                    KljucLiteral(DokumentFakturiranjaID),
                                    DatumVrijemeLiteral(datum),
                                    QString::number(broj),
                                    n.DatumIzdavanja.isValid() ? DatumVrijemeLiteral(n.DatumIzdavanja)
                                                               : DatumVrijemeLiteral(datum),
                                    n.FiskalniBroj.isNull() ? QString::number(broj)
                                                            : QString::number(n.FiskalniBroj.toLongLong()),
                                    QStringLiteral("0")};
            // The caller's expressions go into the statement as they stand, so they must already
            // be finished SQL.
            for (const auto& [ime, vrijednost] : stupci) {
                imena << ime;
                vrijednosti << vrijednost;
            }
            conn.Execute("INSERT INTO FakturiranjeZaglavlja (" + imena.join(", ") + ") VALUES (" +
                         vrijednosti.join(", ") + ")");
        });
    return id;
}

QString DajIliDodajZaglavljeDana(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                 const QString& PoslovnaJedinicaID, const QString& DokumentFakturiranjaID,
                                 const QDateTime& datum, const StupciZaglavlja& stupci, const QString& put) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID);
    const QString pj = KljucLiteral(PoslovnaJedinicaID);
    const QString vrsta = KljucLiteral(DokumentFakturiranjaID);
    const QString d = DatumVrijemeLiteral(datum);
    // Callers with the same four keys wait here for each other. Without the lock two of them could
    // both find no header and both insert one. Outside a transaction it would end with this very
    // statement and protect nothing.
    conn.ExecuteScalar("SELECT pg_advisory_xact_lock(hashtextextended(" +
                       rtl::QuotedStr("zaglavlje dana|" + ro + "|" + pj + "|" + vrsta + "|" + d) + ", 0))");
    // An SQL condition on the row's ID, kept as text because the search and the second check below
    // both append it. It stays empty when no path is named, and then any header of the day fits.
    const QString prima =
        put.isEmpty() ? QString() : "welmo_putevi.PutPrimaDokument(" + rtl::QuotedStr(put) + ", ID)";
    for (;;) {
        // The lowest number wins when several headers fit. With number 1 refused by the path's
        // condition and number 2 accepted, the answer is number 2.
        const QString postojece =
            conn.ExecuteScalar("SELECT ID::text FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = " +
                               ro + " AND PoslovnaJedinicaID = " + pj +
                               " AND DokumentFakturiranjaID = " + vrsta + " AND Datum = " + d +
                               (prima.isEmpty() ? QString() : " AND " + prima) + " ORDER BY Broj LIMIT 1")
                .toString();
        if (postojece.isEmpty())
            return DodajNumeriranoZaglavlje(conn, RadnaOrganizacijaID, PoslovnaJedinicaID,
                                            DokumentFakturiranjaID, datum, stupci);
        if (prima.isEmpty())
            return postojece;
        // The header held until the commit and asked again once held: a posting run that held it
        // while it was read may have posted it since, and the path then looks for the day's
        // header again (a new one beside the posted one).
        conn.Execute("SELECT ID FROM FakturiranjeZaglavlja WHERE ID = " + KljucLiteral(postojece) +
                     " FOR UPDATE");
        // The answer is 1 while the header still passes the condition and 0 when it was posted or
        // removed during the wait. On 0 the loop searches again, so it ends with a header that is
        // held and writable or with a new one.
        if (conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeZaglavlja WHERE ID = " +
                               KljucLiteral(postojece) + " AND " + prima)
                .toInt() == 1)
            return postojece;
    }
}

} // namespace funkcije
