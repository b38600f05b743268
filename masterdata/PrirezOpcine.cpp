/*
 * Checks a municipality's surtax row and creates a first row where there is none. The data set
 * version turns the fields into a date and an optional rate, runs the plain check on them, and
 * goes on to the municipality's own tax rates only if that passes. Refusals come back as text, and
 * an empty string means there is none.
 */
#include "masterdata/PrirezOpcine.h"

#include "funkcije/Upiti.h"
#include "masterdata/StopeOpcina.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

namespace masterdata {

QString ProvjeriPrirez(const QDate& odDatuma, const std::optional<double>& stopa) {
    // A missing rate is not refused here; it falls through to the list of missing items.
    if (odDatuma.isValid() && odDatuma >= QDate(2024, 1, 1) && stopa && *stopa != 0)
        return QStringLiteral("Od 1.1.2024 prireza nema, pa stopa prireza mora biti 0!");
    QString nedostaje;
    if (!odDatuma.isValid())
        nedostaje += QStringLiteral("- Niste upisali datum.\r\n");
    else if (odDatuma.day() != 1)
        nedostaje += QStringLiteral("- Datum primjene mora biti od 1. u mjesecu.\r\n");
    // A rate of 0 is a valid entry, which is why absence is tested and not the value.
    if (!stopa)
        nedostaje += QStringLiteral("- Morate upisati stopu prireza ili 0 ako prireza nema.\r\n");
    return nedostaje.isEmpty() ? QString() : QStringLiteral("Morate upisati podatke:\r\n") + nedostaje;
}

QString ProvjeriPrirez(ado::TDataSet& d) {
    const ado::TField& datum = d.FieldByName("VaziOdDatuma");
    const ado::TField& stopa = d.FieldByName("PrirezPostotak");
    if (const QString n =
            ProvjeriPrirez(datum.IsNull() ? QDate() : datum.AsDateTime().date(),
                           stopa.IsNull() ? std::nullopt : std::optional<double>(stopa.AsFloat()));
        !n.isEmpty())
        return n;
    // A row typed with the municipality's own rates is held to the rule of the imported ones.
    const ado::TField& niza = d.FieldByName("PrvaPoreznaStopa");
    const ado::TField& visa = d.FieldByName("DrugaPoreznaStopa");
    // The date is known to be filled here, since the check above refuses an empty one. Both rates
    // may be empty, but not just one of them.
    if (datum.AsDateTime().date() < QDate(2024, 1, 1) || (niza.IsNull() && visa.IsNull()))
        return {};
    if (niza.IsNull() || visa.IsNull())
        return QStringLiteral("Upišite i prvu (nižu) i drugu (višu) poreznu stopu općine.");
    if (const QString n = ProvjeriStopeOpcine(niza.AsFloat(), visa.AsFloat()); !n.isEmpty())
        return n;
    // The limits are looked up through the row's own connection, so a data set that cannot supply
    // one is refused.
    auto* upit = dynamic_cast<ado::TADOQuery*>(&d);
    if (!upit || !upit->Connection())
        return QStringLiteral("Granice poreznih stopa nisu poznate.");
    return DopuniGraniceStopa(*upit->Connection(), d);
}

QString DodajPrviPrirez(ado::TADOConnection& conn, const QString& opcinaID) {
    const QString id = funkcije::GuidLiteral(opcinaID);
    // One row of any date is enough, so a repeated call adds nothing.
    if (conn.ExecuteScalar("SELECT COUNT(*) AS uk FROM OpcinePrirez WHERE OpcinaID = " + id).toInt() > 0)
        return {};
    const QString sql =
        "INSERT INTO OpcinePrirez (ID, OpcinaID, VaziOdDatuma, PrirezPostotak) VALUES (newid(), " + id +
        ", '2017-01-01', 0)";
    // Only a failed insert becomes text; an exception from the count above reaches the caller.
    try {
        conn.Execute(sql);
    } catch (const std::exception& e) {
        return "Neuspio upis u tablicu PrirezPostotak:\r\n" + sql + "\r\n\r\n" + QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace masterdata
