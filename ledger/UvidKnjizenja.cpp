/*
 * Checks the criteria of a ledger item search and turns them into one parameterised SELECT.
 * ProvjeriUvid comes first: it answers with the first criterion that is missing or unreadable, and
 * PripremiUvid relies on that, since it does not report bad input itself. Both read the typed
 * dates and amounts through the same two parsers, so a text that passes the check gets the same
 * value in the query.
 */
#include "ledger/UvidKnjizenja.h"

#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"

#include <QRegularExpression>

namespace ledger {

namespace {

// "12,5" -> 12.5; a point (thousands separator), letters or a second comma: no amount.
std::optional<rtl::Currency> iznos(const QString& tekst) {
    // Trimmed text must match as a whole: "1250,00" and "-3" pass, while "1.250,00", ",5" and "+5"
    // do not. The comma becomes a point only after this test, so a typed point can never be taken
    // for a decimal sign.
    static const QRegularExpression oblik(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    const QString t = tekst.trimmed();
    if (!oblik.match(t).hasMatch())
        return std::nullopt;
    return rtl::Currency::parse(QString(t).replace(',', '.'));
}

} // namespace

QDate DatumUvida(const QString& tekst) {
    return QDate::fromString(tekst.trimmed(), QStringLiteral("d.M.yyyy"));
}

// A criterion whose "all" switch is on is not looked at, so a key or date left over in it does no
// harm. The order of the tests decides which message the user sees when several criteria are
// wrong.
OdbijanjeUvida ProvjeriUvid(ado::TADOConnection& conn, const KriterijUvida& k) {
    if (k.PoslovniPartnerID.isEmpty())
        return {QString::fromUtf8("Niste odabrali poslovnog partnera."), "cmbPoslovniPartner"};
    if (!k.SviDokumenti && k.DokumentKnjizenjaID.isEmpty())
        return {QString::fromUtf8("Niste odabrali dokument."), "cmbDokument"};
    if (!k.SviDatumi) {
        if (k.OdDatuma.trimmed().isEmpty() || k.DoDatuma.trimmed().isEmpty())
            return {QString::fromUtf8("Niste upisali period."), "edtOdDatuma"};
        const QDate od = DatumUvida(k.OdDatuma), doD = DatumUvida(k.DoDatuma);
        if (!od.isValid())
            return {QString::fromUtf8("Datum nije ispravno upisan."), "edtOdDatuma"};
        if (!doD.isValid())
            return {QString::fromUtf8("Datum nije ispravno upisan."), "edtDoDatuma"};
        // The domestic currency is looked up for the two ends of the period, and the ends must
        // agree. The dates have been proved valid above, which the lookups need.
        if (funkcije::IDDomaceValute(conn, od.startOfDay()) !=
            funkcije::IDDomaceValute(conn, doD.startOfDay()))
            return {QString::fromUtf8("Period mora biti unutar razdoblja jedne domaće valute."),
                    "edtOdDatuma"};
    }
    if (!k.SvaMjestaTroska && k.MjestoTroskaID.isEmpty())
        return {QString::fromUtf8("Niste odabrali mjesto troška."), "cmbMjestoTroska"};
    if (!k.SvaKonta && k.KontoID.isEmpty())
        return {QString::fromUtf8("Niste odabrali konto."), "cmbKonto"};
    // An empty amount means no condition on that side. When both amounts are unreadable the focus
    // goes to the debit box.
    if ((!k.Duguje.trimmed().isEmpty() && !iznos(k.Duguje)) ||
        (!k.Potrazuje.trimmed().isEmpty() && !iznos(k.Potrazuje)))
        return {QString::fromUtf8("Iznos nije ispravno upisan."),
                !k.Duguje.trimmed().isEmpty() && !iznos(k.Duguje) ? "edtDuguje" : "edtPotrazuje"};
    return {};
}

void PripremiUvid(ado::TADOQuery& q, const KriterijUvida& k) {
    QString sql = QStringLiteral(
        "SELECT z.ID, z.DokumentKnjizenjaID, d.Naziv AS Dokument, z.Datum, z.Broj, kp.Konto, kp.Naziv AS "
        "NazivKonta,"
        " pp.Naziv1 AS PoslovniPartner, mt.Naziv AS MjestoTroska, s.VeznaOznaka, s.Opis, s.Dugovni, "
        "s.Potrazni,"
        " s.DugovniOtvoren, s.PotrazniOtvoren"
        " FROM FinancijskoStavke s"
        " INNER JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID"
        " INNER JOIN FinancijskoDokumentiKnjizenja d ON d.ID = z.DokumentKnjizenjaID"
        " INNER JOIN KontniPlan kp ON kp.ID = s.KontoID"
        " LEFT JOIN PoslovniPartneri pp ON pp.ID = s.PoslovniPartnerID"
        " LEFT JOIN MjestaTroska mt ON mt.ID = s.MjestoTroskaID"
        " WHERE z.RadnaOrganizacijaID = CAST(:RO AS uuid) AND s.PoslovniPartnerID = CAST(:PP AS uuid)");
    // Each optional condition adds its SQL text and its named value together, so the list holds
    // exactly the parameters that the finished text names.
    QList<std::pair<QString, QVariant>> p{{"RO", k.RadnaOrganizacijaID}, {"PP", k.PoslovniPartnerID}};
    if (!k.Opis.isEmpty()) {
        sql += " AND s.Opis LIKE CAST(:OPIS AS citext)";
        p << std::pair<QString, QVariant>{"OPIS", "%" + k.Opis + "%"};
    }
    if (!k.Duguje.trimmed().isEmpty()) {
        sql += " AND s.Dugovni = CAST(:DUG AS numeric)";
        // The zero stands in for an unreadable amount, which ProvjeriUvid has already refused;
        // without that check the query would look for items of 0.
        p << std::pair<QString, QVariant>{"DUG", iznos(k.Duguje).value_or(rtl::Currency()).toSqlString()};
    }
    if (!k.Potrazuje.trimmed().isEmpty()) {
        sql += " AND s.Potrazni = CAST(:POT AS numeric)";
        p << std::pair<QString, QVariant>{"POT", iznos(k.Potrazuje).value_or(rtl::Currency()).toSqlString()};
    }
    if (!k.SviDokumenti) {
        sql += " AND z.DokumentKnjizenjaID = CAST(:DOK AS uuid)";
        p << std::pair<QString, QVariant>{"DOK", k.DokumentKnjizenjaID};
    }
    // The upper bound is the start of the following day, so items with a time on the last day are
    // found: for 31.3.2024 the condition is Datum before 2024-04-01 00:00.
    if (!k.SviDatumi) {
        sql +=
            " AND z.Datum >= CAST(:OD AS timestamp) AND z.Datum < CAST(:DO AS timestamp) + interval '1 day'";
        p << std::pair<QString, QVariant>{"OD", DatumUvida(k.OdDatuma).toString(Qt::ISODate)}
          << std::pair<QString, QVariant>{"DO", DatumUvida(k.DoDatuma).toString(Qt::ISODate)};
    }
    if (!k.SvaMjestaTroska) {
        sql += " AND s.MjestoTroskaID = CAST(:MT AS uuid)";
        p << std::pair<QString, QVariant>{"MT", k.MjestoTroskaID};
    }
    if (!k.SvaKonta) {
        sql += " AND s.KontoID = CAST(:KONTO AS uuid)";
        p << std::pair<QString, QVariant>{"KONTO", k.KontoID};
    }
    sql += " ORDER BY d.Naziv, z.Datum, z.Broj";
    q.SQL.SetText(sql);
    for (const auto& [ime, v] : p)
        q.Parameters.ParamByName(ime).SetValue(v);
}

} // namespace ledger
