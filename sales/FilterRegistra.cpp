/*
 * Builds filter texts for the registers: FilterPartnera hands its base condition to
 * DodajKriterije, which appends one "AND ..." piece per filled text and per flag, each ending in a
 * blank so that the next can follow.
 */
#include "sales/FilterRegistra.h"

#include "platform/ado/TDataSet.h"

namespace sales {

QString DodajKriterije(QString izraz, const QList<TekstKriterij>& tekstovi, const QStringList& zastavice) {
    for (const TekstKriterij& k : tekstovi) {
        if (k.tekst.isEmpty())
            continue;
        if (k.cijeliIzraz)
            izraz += "AND " + k.stupac + " = " + ado::QuotedFilterStr(k.tekst) + " ";
        else
            izraz += "AND " + k.stupac + " LIKE " + ado::QuotedFilterStr("%" + k.tekst + "%") + " ";
    }
    for (const QString& z : zastavice)
        izraz += "AND " + z + " = 1 ";
    return izraz;
}

QString FilterPartnera(const QList<TekstKriterij>& tekstovi, const QStringList& statusi, bool samoNeaktivni) {
    QString izraz = DodajKriterije(kOsnovaPartnera, tekstovi, statusi);
    if (samoNeaktivni)
        izraz += "AND StatusNeaktivno = 1";
    else if (izraz == kOsnovaPartnera)
        izraz = kAktivniPartneri;
    return izraz;
}

} // namespace sales
