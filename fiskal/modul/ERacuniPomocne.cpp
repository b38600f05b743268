/*
 * Answers two questions about the database for the e-invoice screens and strips formatting marks
 * from text. Both queries go through JednaVrijednost with bound parameters, so a result without a
 * row or value turns into 0 or false. The text routine needs no connection.
 */
#include "fiskal/modul/ERacuniPomocne.h"

#include "fiskal/modul/FiskalnePomocne.h"

namespace fiskal {

double DohvatiUkupniPredujam(ado::TADOConnection& veza, const QString& ro, const QString& pp) {
    if (pp.trimmed().isEmpty())
        return 0;
    return JednaVrijednost(
               veza,
               "SELECT CAST(coalesce(sum(coalesce(Z.IznosUkupnoPotrazuje, 0)), 0) AS double precision)"
               " FROM FakturiranjeZaglavlja Z"
               " JOIN FakturiranjeDokumenti D ON D.ID = Z.DokumentFakturiranjaID"
               " WHERE Z.RadnaOrganizacijaID = :RO AND Z.PoslovniPartnerID = :PP"
               " AND D.RacuniZaPredujam = 1 AND Z.Datum > timestamp '2026-01-01'",
               {{"RO", ro}, {"PP", pp}})
        .toDouble();
}

bool PostojiStupac(ado::TADOConnection& veza, const QString& tablica, const QString& stupac) {
    // Names as PostgreSQL keeps them: folded to lower case.
    return JednaVrijednost(veza,
                           "SELECT count(*) > 0 FROM information_schema.columns WHERE table_name = lower(:T)"
                           " AND (:S = '' OR column_name = lower(:S))",
                           {{"T", tablica.trimmed()}, {"S", stupac.trimmed()}})
        .toBool();
}

QString OcistiRTFOznake(const QString& tekst) {
    QString s = tekst;
    // The forms ending in 0 go before their shorter ones: removing \\b first would turn \\b0 into
    // a stray 0 in the text.
    for (const char* oznaka : {"\\\\b0", "\\\\ul0", "\\\\ul", "\\\\b"})
        s.remove(QLatin1String(oznaka));
    s.replace(QLatin1String("\\\\\""), QLatin1String("\\\""));
    return s;
}

} // namespace fiskal
