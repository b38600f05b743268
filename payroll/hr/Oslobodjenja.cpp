/*
 * Works out tax relief factors from the coefficients valid on a date and checks a relief record
 * before it is saved. The coefficients are read once into a Koeficijenti, and the factor functions
 * are plain arithmetic on it, with percentages given as 0 to 100 figures.
 */
#include "payroll/hr/Oslobodjenja.h"

#include "funkcije/PlaceDatumi.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

namespace payroll::hr {

// The words are parts of column names, so their spelling and order must match the table: index 2
// leads to KoefTreceDijete.
const std::array<const char*, 9>& RedniBrojeviDjece() {
    static const std::array<const char*, 9> r = {"Prvo",  "Drugo", "Trece", "Cetvrto", "Peto",
                                                 "Sesto", "Sedmo", "Osmo",  "Deveto"};
    return r;
}

// Takes the row with the latest OdDatuma not after the date. An invalid date or no such row
// answers a default Koeficijenti.
Koeficijenti KoeficijentiNaDan(ado::TADOConnection& conn, const QDate& datum) {
    Koeficijenti k;
    if (!datum.isValid())
        return k;
    ado::TADOQuery qKadrovskaOsobniOdbitak;
    qKadrovskaOsobniOdbitak.SetConnection(&conn);
    qKadrovskaOsobniOdbitak.SQL.SetText(
        "SELECT * FROM KadrovskaOsobniOdbitak WHERE KadrovskaOsobniOdbitak.OdDatuma <= " +
        rtl::QuotedStr(datum.toString(Qt::ISODate)) +
        "::timestamp ORDER BY OdDatuma DESC, DoDatuma DESC LIMIT 1");
    qKadrovskaOsobniOdbitak.Open();
    if (qKadrovskaOsobniOdbitak.Eof())
        return k;
    auto broj = [&qKadrovskaOsobniOdbitak](const QString& polje) {
        return qKadrovskaOsobniOdbitak.FieldByName(polje).AsFloat();
    };
    k.uzdrzavaniClan = broj("KoefUzdrzavaniClan");
    for (size_t n = 0; n < 9; ++n)
        k.dijete[n] = broj(QStringLiteral("Koef%1Dijete").arg(QLatin1String(RedniBrojeviDjece()[n])));
    k.invalidnost = broj("KoefInvalidnost");
    k.invalidnost100 = broj("KoefInvalidnost100Posto");
    return k;
}

// The position of a flag picks the coefficient, not the number of flags set. With the first child
// at 100 % of 0.7 and the third at 50 % of 1.4, the sum is 0.7 + 0.7 = 1.4.
double FaktorDjece(const std::array<bool, 9>& djeca, const std::array<double, 9>& postotci,
                   const Koeficijenti& k) {
    double f = 0;
    for (size_t n = 0; n < 9; ++n)
        if (djeca[n])
            f += postotci[n] / 100.0 * k.dijete[n];
    return f;
}

double FaktorObitelj(int broj, double postotak, const Koeficijenti& k) {
    return broj * (postotak / 100.0) * k.uzdrzavaniClan;
}

// The two groups are weighed separately and added: one at 100 % of 0.4 and one at 50 % of 1.0 give
// 0.9.
double FaktorInvalidnosti(int broj, double postotak, int broj100, double postotak100, const Koeficijenti& k) {
    return broj * (postotak / 100.0) * k.invalidnost + broj100 * (postotak100 / 100.0) * k.invalidnost100;
}

bool BrojClanovaVrijedi(int broj) {
    return broj >= 1;
}

// An empty answer means the record may be saved; otherwise the reasons are gathered under one
// heading.
QString ProvjeriOslobodjenje(ado::TADOConnection& conn, bool novi, const QString& id,
                             const QString& djelatnikID, const QDate& od, const QDate& do_,
                             double faktorOsobni) {
    QString s =
        funkcije::ProvjeriPeriodeDatuma(conn, novi ? QStringLiteral("insert") : QStringLiteral("edit"),
                                        QStringLiteral("KadrovskaDjelatniciOslobodjenja"), id, djelatnikID,
                                        QStringLiteral("DjelatnikID"), od, do_);
    // Only the start of the period decides: 31.12.2023 with a factor of 0.5 adds the message,
    // 1.1.2024 does not.
    if (od.isValid() && od >= QDate(2017, 1, 1) && od <= QDate(2023, 12, 31) && faktorOsobni != 1.0)
        s += QStringLiteral("\r\n- Od 1.1.2017. Faktor osobni mora biti 1.");
    return s.isEmpty() ? s : "Ne možete nastaviti iz ovih razloga:\r\n" + s;
}

} // namespace payroll::hr
