/*
 * Reads one partner row by ID, joined to its post office, and lays the columns out as a fixed list
 * of four envelope lines.
 */
#include "sales/dokumenti/OmotnicaDokumenta.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace sales::dokumenti {

QStringList AdresaOmotnice(ado::TADOConnection& conn, const QString& poslovniPartnerID) {
    // The list has its four entries from the start, so positions 0 to 3 can be read after either
    // early return as well.
    QStringList redovi{QString(), QString(), QString(), QString()};
    if (poslovniPartnerID.isEmpty())
        return redovi;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The LEFT JOIN keeps a partner who has no post office.
    q.SQL.SetText(
        QStringLiteral("SELECT p.Naziv1, p.Naziv2, p.Adresa, po.Broj AS PosteBroj, po.Naziv AS PosteNaziv "
                       "FROM PoslovniPartneri p LEFT JOIN Poste po ON po.ID = p.PostaID WHERE p.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(documents::GuidParametar(poslovniPartnerID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return redovi;
    redovi[0] = q.FieldByName("Naziv1").AsString();
    redovi[1] = q.FieldByName("Naziv2").AsString();
    redovi[2] = q.FieldByName("Adresa").AsString();
    redovi[3] =
        q.FieldByName("PosteBroj").AsString() + QStringLiteral(" ") + q.FieldByName("PosteNaziv").AsString();
    return redovi;
}

} // namespace sales::dokumenti
