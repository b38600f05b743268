// The rows the calculation takes on a day (the database's functions that the calculation's
// employee header calls), read from a new company's initial data on the days the law changed:
// the 2024 rules up to 31.12.2024 and the 2025 rules from 1.1.2025, against the figures of the
// income-tax and contributions acts.
#include "Place.h"
#include "payroll/parametri/Pravila.h"
#include "platform/rtl/SqlLiteral.h"

using namespace placetest;
using payroll::parametri::Broj;

namespace {

using Zapis = QHash<QString, QString>;

// The rows of the function on the group or municipality and the day, keyed by the lower-case
// column name; dates as ISO days.
QList<Zapis> naDan(ado::TADOConnection& c, const char* funkcija, const QString& kljuc, const QDate& dan,
                   const char* stupci = "*") {
    ado::TADOQuery q;
    q.SetConnection(&c);
    q.SQL.SetText(QStringLiteral("SELECT %1 FROM %2(%3, %4::date)")
                      .arg(QLatin1String(stupci), QLatin1String(funkcija),
                           kljuc.isEmpty() ? QStringLiteral("NULL") : rtl::QuotedStr(kljuc) + "::uuid",
                           rtl::QuotedStr(dan.toString(Qt::ISODate))));
    q.Open();
    QList<Zapis> r;
    for (; !q.Eof(); q.Next()) {
        Zapis z;
        for (int i = 0; i < q.FieldCount(); ++i) {
            ado::TField& f = q.Fields(i);
            z.insert(f.FieldName().toLower(), f.IsNull() ? QString()
                                              : f.DataType() == ado::ftBoolean
                                                  ? QString::number(f.AsBoolean())
                                              : f.DataType() == ado::ftDate || f.DataType() == ado::ftDateTime
                                                  ? f.AsDateTime().date().toString(Qt::ISODate)
                                                  : f.AsString());
        }
        r << z;
    }
    return r;
}

const char* const kDoprinosi =
    "RedniBroj, Sifra, OsnovniDoprinosiStavkeID, VaziOdDatuma, BrutoPostotak, DoprinosIzPlace";

Zapis prvi(const QList<Zapis>& r) {
    return r.isEmpty() ? Zapis() : r.first();
}

double broj(const Zapis& z, const char* stupac) {
    return Broj(z.value(QString::fromLatin1(stupac))).value_or(-1.0);
}

QString grupaPoreza(const QString& naziv) {
    return id("PlacaGrupaPoreza", "Naziv = '" + naziv + "'");
}

} // namespace

TEST(ParametriNaDan, TaxRowOfEachGroupOnTheDaysOfTheChange) {
    ado::TADOConnection& c = referent();
    const struct {
        const char* grupa;
        QDate dan;
        double odbitak, osnovica, prvaStopa, prvaGranica, drugaStopa, mladi = 0;
    } slucajevi[] = {
        {"Porez na dohodak", {2024, 12, 31}, 560.00, 560.00, 20.0, 4200.00, 30.0},
        {"Porez na dohodak", {2025, 1, 1}, 600.00, 600.00, 20.0, 5000.00, 30.0},
        // 2023: the personal allowance 1,6 x 331,81 (4.000,00 kn), the dependants' factors of
        // 331,81 (2.500,00 kn), 20 % to 47.780,28 a year (3.981,69 a month).
        {"Porez na dohodak", {2023, 1, 1}, 530.90, 331.81, 20.0, 3981.69, 30.0},
        {"Porez na dohodak", {2023, 12, 31}, 530.90, 331.81, 20.0, 3981.69, 30.0},
        {"Porez na dohodak", {2024, 1, 1}, 560.00, 560.00, 20.0, 4200.00, 30.0},
        // 2023: the young workers' groups forgive the lower rate's tax by their share (0 % and 10 %
        // to the limit), the part above it pays the 30 % of anyone.
        {"Mladi do 25 godina - oslobođenje 100 %", {2023, 12, 31}, 530.90, 331.81, 0.0, 3981.69, 30.0},
        // From 2024 the young workers' groups take the general rates and forgive their share of the
        // tax up to the first limit.
        {"Mladi do 25 godina - oslobođenje 100 %",
         {2024, 12, 31},
         560.00,
         560.00,
         20.0,
         4200.00,
         30.0,
         100.0},
        {"Mladi do 25 godina - oslobođenje 100 %", {2025, 1, 1}, 600.00, 600.00, 20.0, 5000.00, 30.0, 100.0},
        {"Mladi od 26 do 30 godina - oslobođenje 50 %", {2023, 12, 31}, 530.90, 331.81, 10.0, 3981.69, 30.0},
        {"Mladi od 26 do 30 godina - oslobođenje 50 %",
         {2024, 12, 31},
         560.00,
         560.00,
         20.0,
         4200.00,
         30.0,
         50.0},
        {"Mladi od 26 do 30 godina - oslobođenje 50 %",
         {2025, 1, 1},
         600.00,
         600.00,
         20.0,
         5000.00,
         30.0,
         50.0},
    };
    for (const auto& s : slucajevi) {
        const Zapis z = prvi(naDan(c, "PlacaPorezNaDan", grupaPoreza(QString::fromUtf8(s.grupa)), s.dan));
        SCOPED_TRACE(std::string(s.grupa) + " " + s.dan.toString(Qt::ISODate).toStdString());
        ASSERT_FALSE(z.isEmpty());
        EXPECT_DOUBLE_EQ(broj(z, "neoporeziviosobniodbitak"), s.odbitak);
        EXPECT_DOUBLE_EQ(broj(z, "neoporezivaosnovica"), s.osnovica);
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznastopa"), s.prvaStopa);
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznagranica"), s.prvaGranica);
        EXPECT_DOUBLE_EQ(broj(z, "drugaporeznastopa"), s.drugaStopa);
        ASSERT_TRUE(z.contains("postoumanjenjaporezazamlade"));
        // An empty share forgives nothing.
        EXPECT_DOUBLE_EQ(
            z.value("postoumanjenjaporezazamlade").isEmpty() ? 0.0 : broj(z, "postoumanjenjaporezazamlade"),
            s.mladi);
    }
    // Before the first row nothing holds.
    EXPECT_TRUE(naDan(c, "PlacaPorezNaDan", grupaPoreza("Porez na dohodak"), {2022, 12, 31}).isEmpty());
}

TEST(ParametriNaDan, ContributionsOfBothGroupsOnTheDaysOfTheChange) {
    ado::TADOConnection& c = referent();
    const QString dvaStupa =
        id("PlacaGrupaDoprinosa", "Naziv = 'Radnik - I. i II. stup mirovinskog osiguranja'");
    const QString prviStup =
        id("PlacaGrupaDoprinosa", "Naziv = 'Radnik - samo I. stup mirovinskog osiguranja'");
    const struct {
        QString grupa;
        QDate dan;
        QStringList sifre;
        QList<double> stope;
        QList<int> izPlace;
        QString vrijediOd;
    } slucajevi[] = {
        {dvaStupa,
         {2024, 12, 31},
         {"izMIO1s2_punoRV", "izMIO2_punoRV", "naZDRAVSTVENO"},
         {15, 5, 16.5},
         {1, 1, 0},
         "2024-01-01"},
        {dvaStupa,
         {2025, 1, 1},
         {"izMIO1s2_punoRV", "izMIO2_punoRV", "naZDRAVSTVENO"},
         {15, 5, 16.5},
         {1, 1, 0},
         "2025-01-01"},
        // 2023: the same rates, from the sets and values of 1.1.2023.
        {dvaStupa,
         {2023, 1, 1},
         {"izMIO1s2_punoRV", "izMIO2_punoRV", "naZDRAVSTVENO"},
         {15, 5, 16.5},
         {1, 1, 0},
         "2023-01-01"},
        {dvaStupa,
         {2023, 12, 31},
         {"izMIO1s2_punoRV", "izMIO2_punoRV", "naZDRAVSTVENO"},
         {15, 5, 16.5},
         {1, 1, 0},
         "2023-01-01"},
        {prviStup, {2023, 12, 31}, {"izMIO1_punoRV", "naZDRAVSTVENO"}, {20, 16.5}, {1, 0}, "2023-01-01"},
        {prviStup, {2024, 12, 31}, {"izMIO1_punoRV", "naZDRAVSTVENO"}, {20, 16.5}, {1, 0}, "2024-01-01"},
        {prviStup, {2025, 1, 1}, {"izMIO1_punoRV", "naZDRAVSTVENO"}, {20, 16.5}, {1, 0}, "2025-01-01"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.dan.toString(Qt::ISODate).toStdString());
        const QList<Zapis> r = naDan(c, "PlacaDoprinosiNaDan", s.grupa, s.dan, kDoprinosi);
        ASSERT_EQ(r.size(), s.sifre.size());
        for (int i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].value("sifra"), s.sifre[i]);
            EXPECT_EQ(r[i].value("rednibroj").toInt(), i + 1);
            EXPECT_DOUBLE_EQ(broj(r[i], "brutopostotak"), s.stope[i]);
            EXPECT_EQ(r[i].value("doprinosizplace").toInt(), s.izPlace[i]);
            EXPECT_TRUE(r[i].value("vazioddatuma").startsWith(s.vrijediOd))
                << r[i].value("vazioddatuma").toStdString();
        }
    }
    EXPECT_TRUE(naDan(c, "PlacaDoprinosiNaDan", dvaStupa, {2022, 12, 31}, kDoprinosi).isEmpty());
    // The pension-base reduction began in 2024: the values of 2023 carry no band.
    EXPECT_EQ(
        skalar(c, "SELECT string_agg(O.Sifra || ' ' || coalesce(S.BrutoUmanjenjeFiksniIznos, 0)::numeric(9, "
                  "2) || ' ' || coalesce(S.BrutoUmanjenjeGornjaGranica, 0)::numeric(9, 2), ', ' ORDER BY "
                  "O.Sifra) FROM PlacaOsnovniDoprinosiStavke S JOIN PlacaOsnovniDoprinosi O ON O.ID = "
                  "S.ZaglavljeID WHERE S.VaziOdDatuma = '2023-01-01'"),
        "izMIO1_punoRV 0.00 0.00, izMIO1s2_punoRV 0.00 0.00, izMIO2_punoRV 0.00 0.00, naZDRAVSTVENO 0.00 "
        "0.00");
}

TEST(ParametriNaDan, ZagrebsOwnRatesWithoutSurtax) {
    ado::TADOConnection& c = referent();
    const QString zagreb = id("Opcine", "Naziv = 'Zagreb'");
    const struct {
        QDate dan;
        double prva, granica, druga;
    } slucajevi[] = {{{2024, 12, 31}, 23.6, 4200.00, 35.4}, {{2025, 1, 1}, 23.0, 5000.00, 33.0}};
    for (const auto& s : slucajevi) {
        const Zapis z = prvi(naDan(c, "PlacaStopeOpcineNaDan", zagreb, s.dan));
        ASSERT_FALSE(z.isEmpty());
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznastopa"), s.prva);
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznagranica"), s.granica);
        EXPECT_DOUBLE_EQ(broj(z, "drugaporeznastopa"), s.druga);
        EXPECT_DOUBLE_EQ(broj(z, "prirezpostotak"), 0.0);
    }
    // A municipality with no rates of its own takes its tax group's default 20 % and 30 %.
    EXPECT_TRUE(naDan(c, "PlacaStopeOpcineNaDan", id("Opcine", "Naziv = 'Split'"), {2025, 1, 1}).isEmpty());
}
