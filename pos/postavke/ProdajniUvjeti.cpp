/*
 * Answers which price list a sales condition puts in force and supplies the names and starting
 * values for the register that edits conditions. One numbering ties the functions together:
 * IzabranaCijena is the position of a name in the list that NaziviCjenikaUvjeta builds.
 */
#include "pos/postavke/ProdajniUvjeti.h"

#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/postavke/RegistarPOS.h"
#include "shell/CommonSql.h"

namespace pos::postavke {

int CjenikProdajnogUvjeta(ado::TADOConnection& conn, const QDateTime& trenutak) {
    const QString t = "CAST(" + shell::SQLDatumVrijeme(trenutak, {}) + " AS timestamp)";
    // isodow runs from 1 for Monday to 7 for Sunday, so Sunday falls to ELSE; on a Friday, Petak
    // must be 1. Where periods overlap, the one that began last wins, then the one that ends last.
    const QVariant v = conn.ExecuteScalar(
        "SELECT IzabranaCijena FROM POSBlagajnaProdajniUvjeti WHERE Aktivan = 1 AND " + t +
        " BETWEEN OdDatumVrijeme AND DoDatumVrijeme AND 1 = CASE extract(isodow FROM " + t +
        ") WHEN 1 THEN Ponedeljak WHEN 2 THEN Utorak WHEN 3 THEN Srijeda WHEN 4 THEN Cetvrtak WHEN 5 THEN "
        "Petak "
        "WHEN 6 THEN Subota ELSE Nedelja END ORDER BY OdDatumVrijeme DESC, DoDatumVrijeme DESC LIMIT 1");
    return v.isNull() || !v.isValid() ? -1 : v.toInt();
}

QStringList NaziviCjenikaUvjeta(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    QString akcijska, ekstra;
    if (!radnaOrganizacijaID.isEmpty()) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "SELECT PJ.PrikaziAkcijskiCjenikKao, PJ.PrikaziEkstraCjenikKao FROM POSBlagajnaBlagajne B "
            "JOIN FakturiranjePoslovneJedinice PJ ON PJ.ID = B.PoslovnaJedinicaID WHERE "
            "B.RadnaOrganizacijaID = " +
            funkcije::GuidLiteral(radnaOrganizacijaID) + " ORDER BY B.Oznaka, B.Naziv LIMIT 1");
        q.Open();
        if (!q.IsEmpty()) {
            akcijska = q.FieldByName("PrikaziAkcijskiCjenikKao").AsString().trimmed();
            ekstra = q.FieldByName("PrikaziEkstraCjenikKao").AsString().trimmed();
        }
    }
    // Keep this order, since the position is the number stored. A blank name, or no till at all,
    // falls back to the default.
    return {QStringLiteral("Prodajna"), akcijska.isEmpty() ? QStringLiteral("Akcijska") : akcijska,
            ekstra.isEmpty() ? QStringLiteral("Ekstra") : ekstra};
}

QStringList NaziviCjenikaForme(TfrmRegistarPOS& forma) {
    return NaziviCjenikaUvjeta(*forma.qMain->Connection(), forma.RadnaOrganizacijaID);
}

void NoviProdajniUvjet(TfrmRegistarPOS&, ado::TDataSet& d) {
    // The clock is read once, so both ends of the period are equal.
    const QDateTime sada = QDateTime::currentDateTime();
    d.FieldByName("IzabranaCijena").SetAsInteger(0);
    d.FieldByName("OdDatumVrijeme").SetAsDateTime(sada);
    d.FieldByName("DoDatumVrijeme").SetAsDateTime(sada);
    d.FieldByName("Aktivan").SetAsBoolean(true);
}

} // namespace pos::postavke
