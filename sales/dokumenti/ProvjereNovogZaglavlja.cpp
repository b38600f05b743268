/*
 * Holds two independent checks for a document header: one looks in the database for a retail
 * receipt without a payment, the other compares times only.
 */
#include "sales/dokumenti/ProvjereNovogZaglavlja.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "framework/Upit.h"

namespace sales::dokumenti {

QString NeplaceniRacunKrajnjePotrosnje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    // Only NULL counts as missing, so a 0 in one of the five columns already makes the receipt
    // paid. The oldest one is named first.
    const QVariant broj = framework::Skalar(
        conn,
        "SELECT z.Broj FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
        "z.DokumentFakturiranjaID "
        "WHERE d.Naziv = 'Računi krajnja potrošnja' AND z.RadnaOrganizacijaID = :ro AND z.Gotovina IS NULL "
        "AND z.Cekovi IS NULL AND z.Kredit IS NULL AND z.Kartice IS NULL AND z.Ostalo IS NULL "
        "ORDER BY z.Datum, z.Broj LIMIT 1",
        {{"ro", documents::GuidParametar(radnaOrganizacijaID)}});
    if (broj.isNull())
        return {};
    return QStringLiteral("Za račun broj ") + broj.toString() +
           QStringLiteral(" niste upisali način plaćanja.");
}

bool DostavnoVrijemeUPeriodu(const QTime& od, const QTime& doVremena, const QTime& vrijeme) {
    if (!od.isValid() || !doVremena.isValid() || !vrijeme.isValid())
        return true;
    // Milliseconds are dropped, so that 12:00:00.500 still fits a period ending at 12:00:00.
    const QTime v(vrijeme.hour(), vrijeme.minute(), vrijeme.second());
    return v >= od && v <= doVremena;
}

} // namespace sales::dokumenti
