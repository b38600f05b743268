/*
 * Both the count and the list of an item's possible values are built on one shared FROM and WHERE
 * text, so they cover the same rows. The values recorded on a document line come from a separate
 * statement.
 */
#include "funkcije/AtributiRobe.h"

#include "funkcije/Upiti.h"

namespace funkcije {
namespace {

// The text starts with a space because callers append it directly to their SELECT list. An item
// without a classifier makes the inner SELECT null, which matches nothing.
QString atributiRobeIzraz(const QString& RobaID) {
    return " FROM FakturiranjeAtributi a"
           " JOIN FakturiranjeAtributiStavke v ON v.ZaglavljeID = a.ID"
           " JOIN FakturiranjeKlasifikatoriAtributi ka ON ka.AtributID = a.ID"
           " WHERE ka.KlasifikatorID = (SELECT k.ID FROM FakturiranjeKlasifikatori k"
           " JOIN FakturiranjeRoba r ON r.KlasifikatorID = k.ID WHERE r.ID = " +
           GuidLiteral(RobaID) + ")";
}

} // namespace

int BrojAtributaRobe(ado::TADOConnection& conn, const QString& RobaID) {
    if (RobaID.isEmpty())
        return 0;
    return VrijednostIliNull(conn, "SELECT count(*)" + atributiRobeIzraz(RobaID)).toInt();
}

QString DohvatiAtributeRobe(const QString& RobaID) {
    return "SELECT a.ID AS AtributID, v.ID AS AtributStavkaID, a.Naziv, v.Vrijednost" +
           atributiRobeIzraz(RobaID) + " ORDER BY a.Naziv, v.Vrijednost";
}

QString DohvatiAtributeStavke(const QString& StavkaID, const QString& AtributID, bool ukljuciNule) {
    QString sql = "SELECT sa.AtributID, sa.AtributStavkaID, a.Naziv, v.Vrijednost,"
                  " trunc(sa.Kolicina)::integer AS Kolicina"
                  " FROM FakturiranjeStavkeAtributi sa"
                  " JOIN FakturiranjeAtributi a ON a.ID = sa.AtributID"
                  " JOIN FakturiranjeAtributiStavke v ON v.ID = sa.AtributStavkaID"
                  " WHERE sa.StavkaID = " +
                  GuidLiteral(StavkaID);
    // The filter tests the stored quantity, not the truncated one: 0.4 passes and is listed as 0.
    if (!ukljuciNule)
        sql += " AND sa.Kolicina <> 0";
    if (!AtributID.isEmpty())
        sql += " AND sa.AtributID = " + GuidLiteral(AtributID);
    return sql + " ORDER BY a.Naziv, v.Vrijednost";
}

} // namespace funkcije
