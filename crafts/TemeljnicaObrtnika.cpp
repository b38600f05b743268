/*
 * Reads the ledger's tables for the questions a craftsman's voucher raises while it is posted, and
 * checks an item before it is saved. The statements written here are plain reads over the
 * connection given at construction, and no answer is kept between calls. MijenjaKonto decides from
 * the passed Stavka alone whether the account changes; ProvjeriStavku builds on it, looking for
 * book rows tied to the item before it tests for a missing account. A refusal carries its message
 * and the field it concerns.
 */
#include "crafts/TemeljnicaObrtnika.h"

#include "crafts/Pomocne.h"
#include "framework/Upit.h"
#include "funkcije/ProvjereDokumenata.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace crafts {

// The column is spliced in by text: the given statement must contain " AS PoslovniPartner, "
// exactly so and call its header z, otherwise it comes back without PPMT. concat_ws skips a
// missing partner or cost centre, so either one alone shows without a stray space.
QString TemeljnicaObrtnika::SqlZaglavlja(const QString& sqlKnjige) {
    return QString(sqlKnjige).replace(
        QStringLiteral(" AS PoslovniPartner, "),
        QStringLiteral(" AS PoslovniPartner, (SELECT trim(concat_ws(' ', p.Naziv1, m.Naziv)) FROM "
                       "ObrtniciStavke s LEFT JOIN PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT "
                       "JOIN MjestaTroska m ON m.ID = s.MjestoTroskaID WHERE s.ZaglavljeID = z.ID AND "
                       "s.RedniBroj = 1 LIMIT 1) AS PPMT, "));
}

QString TemeljnicaObrtnika::TipDokumenta(const QString& dokumentID) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT t.Naziv::text FROM ObrtniciDokumentiKnjizenja d JOIN "
                                            "TipoviDokumenataKnjizenja t ON t.ID = d.TipDokumentaKnjizenjaID "
                                            "WHERE d.ID = CAST(:d AS uuid)"),
                             {{QStringLiteral("d"), Kljuc(dokumentID)}})
        .toString()
        .trimmed();
}

// Left joins keep an account that has a type but no kind, or the reverse; the missing one reads as
// an empty string.
TemeljnicaObrtnika::VrstaKonta TemeljnicaObrtnika::Konto(const QString& kontoID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qKontoTaba"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT coalesce(t.Naziv, '')::text, coalesce(v.Naziv, '')::text FROM "
                       "ObrtniciKontniPlan k LEFT JOIN TipoviKonta t ON t.ID = k.TipKontaID LEFT JOIN "
                       "VrsteKonta v ON v.ID = k.VrstaKontaID WHERE k.ID = CAST(:k AS uuid)"));
    q.Parameters.ParamByName("k").SetValue(Kljuc(kontoID));
    q.Open();
    if (q.Eof())
        return {};
    return {q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()};
}

// Clearing the account counts as a change too: from "A1" to "" is true, while from "" to "A1" or
// from "a1" to "A1" is false.
bool TemeljnicaObrtnika::MijenjaKonto(const Stavka& s) {
    return s.Izmjena && !s.StariKontoID.isEmpty() &&
           s.StariKontoID.compare(s.KontoID, Qt::CaseInsensitive) != 0;
}

framework::Odbijanje TemeljnicaObrtnika::ProvjeriStavku(const Stavka& s) const {
    if (MijenjaKonto(s)) {
        // An item's new account may not take it out of the book rows it has.
        const auto ima = [&](const char* sql) {
            return framework::Skalar(conn_, QString::fromLatin1(sql), {{QStringLiteral("s"), s.ID}}).toBool();
        };
        // An account without a KPI description reads as empty, so moving between two such accounts
        // is no difference and the entry is not looked for.
        const auto opisKPI = [&](const QString& konto) {
            return framework::Skalar(
                       conn_,
                       QStringLiteral("SELECT COALESCE(o.Naziv::text, '') FROM ObrtniciKontniPlan k "
                                      "LEFT JOIN ObrtniciKPIOpisi o ON o.ID = k.OpisKPIID WHERE "
                                      "k.ID = CAST(NULLIF(:k, '') AS uuid)"),
                       {{QStringLiteral("k"), konto}})
                .toString();
        };
        // The descriptions are compared first, so the books are queried only when they differ.
        // These two come from the caller, while the KPI ones below are read here.
        if (s.OpisStarogKonta != s.OpisNovogKonta &&
            ima("SELECT EXISTS (SELECT 1 FROM ObrtniciURA WHERE StavkaID = CAST(:s AS uuid)) OR EXISTS "
                "(SELECT 1 FROM ObrtniciIRA WHERE StavkaID = CAST(:s AS uuid))"))
            return {QStringLiteral("Konto se ne može promijeniti jer\r\npostoji veza na knjige URA/IRA."),
                    QStringLiteral("KontoID")};
        if (opisKPI(s.StariKontoID) != opisKPI(s.KontoID) &&
            ima("SELECT EXISTS (SELECT 1 FROM ObrtniciKPI WHERE StavkaID = CAST(:s AS uuid))"))
            return {QStringLiteral("Konto se ne može promijeniti jer\r\npostoji veza na KPI."),
                    QStringLiteral("KontoID")};
    }
    // Tested for new and unchanged items as well. A wholly blank row passes here, and a negative
    // amount counts as an amount.
    if (s.KontoID.isEmpty() && (!s.PoslovniPartnerID.isEmpty() || !s.MjestoTroskaID.isEmpty() ||
                                s.Dugovni != rtl::Currency() || s.Potrazni != rtl::Currency()))
        return {QStringLiteral("Niste odabrali konto."), QStringLiteral("KontoID")};
    return {};
}

QString TemeljnicaObrtnika::IstiOpis(const QString& radnaOrganizacijaID, const QString& dokumentID,
                                     const QString& partnerID, const QString& opis,
                                     const QString& zaglavljeID, int godina) const {
    return funkcije::DohvatiDokumenteSIstimOpisom(conn_, radnaOrganizacijaID, QStringLiteral("Obrtnici"),
                                                  Kljuc(dokumentID), partnerID, opis, Kljuc(zaglavljeID),
                                                  godina);
}

} // namespace crafts
