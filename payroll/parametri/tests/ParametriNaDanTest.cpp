// The rows the calculation takes on a day, read from a new company's initial data on the days
// the law changed: the 2024 rules up to 31.12.2024 and the 2025 rules from 1.1.2025, against the
// figures of the income-tax and contributions acts.
#include "payroll/parametri/ParametriNaDan.h"
#include "Place.h"
#include "payroll/parametri/Pravila.h"

using namespace placetest;
using payroll::parametri::Broj;

namespace {

double broj(const sales::Zapis& z, const char* stupac) {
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
        double odbitak, prvaStopa, prvaGranica, drugaStopa;
    } slucajevi[] = {
        {"Porez na dohodak", {2024, 12, 31}, 560.00, 20.0, 4200.00, 30.0},
        {"Porez na dohodak", {2025, 1, 1}, 600.00, 20.0, 5000.00, 30.0},
        {"Porez na dohodak", {2024, 1, 1}, 560.00, 20.0, 4200.00, 30.0},
        {"Mladi do 25 godina - oslobođenje 100 %", {2024, 12, 31}, 560.00, 0.0, 4200.00, 0.0},
        {"Mladi do 25 godina - oslobođenje 100 %", {2025, 1, 1}, 600.00, 0.0, 5000.00, 0.0},
        {"Mladi od 26 do 30 godina - oslobođenje 50 %", {2024, 12, 31}, 560.00, 10.0, 4200.00, 15.0},
        {"Mladi od 26 do 30 godina - oslobođenje 50 %", {2025, 1, 1}, 600.00, 10.0, 5000.00, 15.0},
    };
    for (const auto& s : slucajevi) {
        const sales::Zapis z =
            payroll::parametri::PorezNaDan(c, grupaPoreza(QString::fromUtf8(s.grupa)), s.dan);
        SCOPED_TRACE(std::string(s.grupa) + " " + s.dan.toString(Qt::ISODate).toStdString());
        ASSERT_FALSE(z.isEmpty());
        EXPECT_DOUBLE_EQ(broj(z, "neoporeziviosobniodbitak"), s.odbitak);
        EXPECT_DOUBLE_EQ(broj(z, "neoporezivaosnovica"), s.odbitak);
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznastopa"), s.prvaStopa);
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznagranica"), s.prvaGranica);
        EXPECT_DOUBLE_EQ(broj(z, "drugaporeznastopa"), s.drugaStopa);
    }
    // Before the first row nothing holds.
    EXPECT_TRUE(payroll::parametri::PorezNaDan(c, grupaPoreza("Porez na dohodak"), {2023, 12, 31}).isEmpty());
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
        {prviStup, {2024, 12, 31}, {"izMIO1_punoRV", "naZDRAVSTVENO"}, {20, 16.5}, {1, 0}, "2024-01-01"},
        {prviStup, {2025, 1, 1}, {"izMIO1_punoRV", "naZDRAVSTVENO"}, {20, 16.5}, {1, 0}, "2025-01-01"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.dan.toString(Qt::ISODate).toStdString());
        const QList<sales::Zapis> r = payroll::parametri::DoprinosiNaDan(c, s.grupa, s.dan);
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
    EXPECT_TRUE(payroll::parametri::DoprinosiNaDan(c, dvaStupa, {2023, 12, 31}).isEmpty());
}

TEST(ParametriNaDan, ZagrebsOwnRatesWithoutSurtax) {
    ado::TADOConnection& c = referent();
    const QString zagreb = id("Opcine", "Naziv = 'Zagreb'");
    const struct {
        QDate dan;
        double prva, granica, druga;
    } slucajevi[] = {{{2024, 12, 31}, 23.6, 4200.00, 35.4}, {{2025, 1, 1}, 23.0, 5000.00, 33.0}};
    for (const auto& s : slucajevi) {
        const sales::Zapis z = payroll::parametri::StopeOpcineNaDan(c, zagreb, s.dan);
        ASSERT_FALSE(z.isEmpty());
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznastopa"), s.prva);
        EXPECT_DOUBLE_EQ(broj(z, "prvaporeznagranica"), s.granica);
        EXPECT_DOUBLE_EQ(broj(z, "drugaporeznastopa"), s.druga);
        EXPECT_DOUBLE_EQ(broj(z, "prirezpostotak"), 0.0);
    }
    // A municipality with no rates of its own takes its tax group's default 20 % and 30 %.
    EXPECT_TRUE(
        payroll::parametri::StopeOpcineNaDan(c, id("Opcine", "Naziv = 'Split'"), {2025, 1, 1}).isEmpty());
}
