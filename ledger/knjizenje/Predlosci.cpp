#include "ledger/knjizenje/Predlosci.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"

#include <QRegularExpression>

namespace ledger::knjizenje {

namespace {
const QDate kPromjenaStope(2012, 3, 1);
using Veliki = rtl::Int128; // products of a factor and an amount

// A decimal text as an integer of millionths (the factors keep six decimals).
Veliki milijuntinke(const QString& t) {
    static const QRegularExpression re(QStringLiteral("^(-?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = re.match(t.trimmed());
    if (!m.hasMatch())
        return 0;
    const QString dec = (m.captured(3) + QStringLiteral("000000")).left(6);
    const Veliki v = static_cast<Veliki>(m.captured(2).toLongLong()) * 1000000 + dec.toLongLong();
    return m.captured(1).isEmpty() ? v : -v;
}
} // namespace

std::optional<Predlozak> NadjiPredlozak(ado::TADOConnection& conn, const QString& dok, const QString& konto,
                                        const QString& partner) {
    ado::TADOQuery q(nullptr, QStringLiteral("qPredlozak"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.ID, z.Datum, st.Naziv AS Strana, s.KontoID, s.Dugovni::text AS Dugovni, s.Potrazni::text "
        "AS "
        "Potrazni FROM FinancijskoPredlozakZaglavlja z LEFT JOIN Strane st ON st.ID = z.StranaID LEFT JOIN "
        "FinancijskoPredlozakStavke s ON s.ZaglavljeID = z.ID WHERE z.DokumentKnjizenjaID = CAST(:dok AS "
        "uuid) AND "
        "z.KontoID = CAST(:konto AS uuid) AND z.PoslovniPartnerID IS NOT DISTINCT FROM CAST(:pp AS uuid) "
        "ORDER BY "
        "z.Datum DESC NULLS LAST, z.ID, s.RedniBroj"));
    const QStringList partneri = partner.isEmpty() ? QStringList{QString()} : QStringList{partner, QString()};
    for (const QString& pp : partneri) {
        q.Close();
        q.Parameters.ParamByName("dok").SetValue(dok);
        q.Parameters.ParamByName("konto").SetValue(konto);
        q.Parameters.ParamByName("pp").SetValue(pp.isEmpty() ? QVariant() : QVariant(pp));
        q.Open();
        if (!q.IsEmpty())
            break;
    }
    if (!q.Active() || q.IsEmpty())
        return std::nullopt;
    Predlozak p;
    p.ID = q.FieldByName("ID").AsString();
    p.Datum = q.FieldByName("Datum").IsNull() ? QDate() : q.FieldByName("Datum").AsDate();
    p.Dugovna = q.FieldByName("Strana").AsString() == QStringLiteral("Dugovna");
    for (; !q.Eof() && q.FieldByName("ID").AsString() == p.ID; q.Next())
        if (!q.FieldByName("KontoID").IsNull())
            p.Linije.append({q.FieldByName("KontoID").AsString(), q.FieldByName("Dugovni").AsString(),
                             q.FieldByName("Potrazni").AsString(), p.Dugovna});
    return p;
}

StanjePredloska StanjeZaDatum(const std::optional<QDate>& predlozak, const QDate& temeljnica) {
    const bool stari = !predlozak || !predlozak->isValid() || *predlozak < kPromjenaStope;
    if (temeljnica >= kPromjenaStope && stari)
        return StanjePredloska::Zamijeni;
    if (temeljnica < kPromjenaStope && !stari)
        return StanjePredloska::Zanemari;
    return StanjePredloska::Vrijedi;
}

rtl::Currency IznosLinije(const QString& faktor, rtl::Currency prvi) {
    // millionths × ten-thousandths = 10^-10; to cents divide by 10^8, halves to even.
    const Veliki umnozak = milijuntinke(faktor) * static_cast<Veliki>(prvi.raw());
    const Veliki d = 100000000;
    Veliki q = umnozak / d, r = umnozak % d;
    if (r < 0) {
        r += d;
        q -= 1;
    }
    if (r * 2 > d || (r * 2 == d && (q % 2 != 0)))
        q += 1;
    return rtl::Currency::fromRaw(static_cast<int64_t>(q * 100));
}

QString ZapamtiPredlozak(ado::TADOConnection& conn, const QString& zaglavljeID, bool sPartnerom) {
    QString id;
    framework::UTransakciji(conn, [&] {
        id = framework::Skalar(
                 conn,
                 QStringLiteral(
                     "INSERT INTO FinancijskoPredlozakZaglavlja (Datum, DokumentKnjizenjaID, KontoID, "
                     "PoslovniPartnerID, "
                     "StranaID) SELECT z.Datum, z.DokumentKnjizenjaID, s.KontoID, CASE WHEN CAST(:pp AS "
                     "integer) = 1 THEN "
                     "s.PoslovniPartnerID END, (SELECT ID FROM Strane WHERE Naziv = CASE WHEN "
                     "COALESCE(s.Dugovni, 0) "
                     "<> 0 THEN 'Dugovna' ELSE 'Potražna' END LIMIT 1) FROM FinancijskoZaglavlja z JOIN "
                     "FinancijskoStavke s ON s.ZaglavljeID = z.ID WHERE z.ID = CAST(:id AS uuid) ORDER BY "
                     "s.RedniBroj "
                     "LIMIT 1 RETURNING ID::text"),
                 {{QStringLiteral("pp"), sPartnerom ? 1 : 0}, {QStringLiteral("id"), zaglavljeID}})
                 .toString();
        if (id.isEmpty())
            return;
        framework::Izvrsi(conn,
                          QStringLiteral("WITH prvi AS (SELECT CASE WHEN COALESCE(Dugovni, 0) <> 0 THEN "
                                         "Dugovni ELSE Potrazni END AS mjerilo, "
                                         "RedniBroj FROM FinancijskoStavke WHERE ZaglavljeID = CAST(:id AS "
                                         "uuid) ORDER BY RedniBroj LIMIT 1) "
                                         "INSERT INTO FinancijskoPredlozakStavke (ZaglavljeID, RedniBroj, "
                                         "KontoID, Dugovni, Potrazni) SELECT "
                                         "CAST(:p AS uuid), row_number() OVER (ORDER BY s.RedniBroj), "
                                         "s.KontoID, round(COALESCE(s.Dugovni, 0) / "
                                         "prvi.mjerilo, 6), round(COALESCE(s.Potrazni, 0) / prvi.mjerilo, 6) "
                                         "FROM FinancijskoStavke s, prvi "
                                         "WHERE s.ZaglavljeID = CAST(:id AS uuid) AND s.RedniBroj > "
                                         "prvi.RedniBroj AND prvi.mjerilo <> 0"),
                          {{QStringLiteral("id"), zaglavljeID}, {QStringLiteral("p"), id}});
    });
    return id;
}

void ObrisiPredlozak(ado::TADOConnection& conn, const QString& predlozakID) {
    framework::Izvrsi(
        conn, QStringLiteral("DELETE FROM FinancijskoPredlozakZaglavlja WHERE ID = CAST(:id AS uuid)"),
        {{QStringLiteral("id"), predlozakID}});
}

} // namespace ledger::knjizenje
