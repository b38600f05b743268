/*
 * Reads one ledger item together with its voucher and descriptions in a single query, and offers
 * two helpers that work by the same ledger prefix. The prefix picks the tables: Ucitaj and
 * PostavkaKnjizenja build table names from it, while ModulKnjige turns it into a screen title.
 * Nothing is kept between calls, and the connection comes from the caller.
 */
#include "ledger/pdv/StavkaKnjige.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace ledger::pdv {

std::optional<StavkaKnjige> StavkaKnjige::Ucitaj(ado::TADOConnection& conn, const QString& stavkaID,
                                                 const QString& prefiks) {
    // Table names cannot be bound as parameters, so the prefix becomes part of the SQL text:
    // "Neprofitno" gives NeprofitnoStavke, NeprofitnoZaglavlja and NeprofitnoKontniPlan.
    const QString p = framework::Identifikator(prefiks);
    // The general ledger's chart is KontniPlan, the others' carry their prefix.
    const QString kontniPlan = p == "Financijsko" ? QStringLiteral("KontniPlan") : p + "KontniPlan";
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The voucher is an inner join, so an item without one counts as not found. The account, its
    // description and the document kind are left joins: when one is missing the item is still
    // returned, with those columns null.
    q.SQL.SetText(
        QString("SELECT s.ID, s.ZaglavljeID, s.RedniBroj, s.KontoID, s.Opis, s.Dugovni, s.Potrazni, "
                "s.PoslovniPartnerID, s.MjestoTroskaID, z.Broj, z.Datum, z.RadnaOrganizacijaID, k.KnjigaID, "
                "ok.Naziv AS OpisKonta, od.Naziv AS OpisDokumenta "
                "FROM %1Stavke s JOIN %1Zaglavlja z ON z.ID = s.ZaglavljeID "
                "LEFT JOIN %2 k ON k.ID = s.KontoID LEFT JOIN OpisiKonta ok ON ok.ID = k.OpisKontaID "
                "LEFT JOIN %1DokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID "
                "LEFT JOIN OpisiDokumenataKnjizenja od ON od.ID = d.OpisDokumentaKnjizenjaID "
                "WHERE s.ID = :StavkaID")
            .arg(p, kontniPlan));
    q.Parameters.ParamByName("StavkaID").SetValue(stavkaID);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // A null amount becomes zero, so Dugovni and Potrazni can be summed without a test for null.
    auto iznos = [&q](const char* f) {
        const ado::TField& p = q.FieldByName(f);
        return p.IsNull() ? rtl::Currency() : p.AsCurrency();
    };
    StavkaKnjige s;
    s.ID = q.FieldByName("ID").AsString();
    s.ZaglavljeID = q.FieldByName("ZaglavljeID").AsString();
    s.KontoID = q.FieldByName("KontoID").AsString();
    s.Opis = q.FieldByName("Opis").AsString();
    s.PoslovniPartnerID = q.FieldByName("PoslovniPartnerID").AsString();
    s.MjestoTroskaID = q.FieldByName("MjestoTroskaID").AsString();
    s.RedniBroj = q.FieldByName("RedniBroj").AsInteger();
    s.Broj = q.FieldByName("Broj").AsInteger();
    s.Datum = q.FieldByName("Datum").AsDate();
    s.Dugovni = iznos("Dugovni");
    s.Potrazni = iznos("Potrazni");
    s.RadnaOrganizacijaID = q.FieldByName("RadnaOrganizacijaID").AsString();
    s.KnjigaKontaID = q.FieldByName("KnjigaID").AsString();
    s.OpisKonta = q.FieldByName("OpisKonta").AsString().trimmed();
    s.OpisDokumenta = q.FieldByName("OpisDokumenta").AsString().trimmed();
    return s;
}

QVariant PostavkaKnjizenja(ado::TADOConnection& conn, int korisnikID, const QString& stupac,
                           const QString& prefiks) {
    // The column and table names go into the text through Identifikator, since only values can be
    // bound; the user's ID is bound.
    return framework::Skalar(conn,
                             "SELECT " + framework::Identifikator(stupac) + " FROM " +
                                 framework::Identifikator(prefiks + "Postavke") +
                                 " WHERE UserID = :UserID LIMIT 1",
                             {{"UserID", korisnikID}});
}

QString ModulKnjige(const QString& prefiks) {
    // The craftsmen's module is named the other way round.
    return prefiks == QStringLiteral("Obrtnici") ? QStringLiteral("Knjigovodstvo obrtnika")
                                                 : prefiks + " knjigovodstvo";
}

} // namespace ledger::pdv
