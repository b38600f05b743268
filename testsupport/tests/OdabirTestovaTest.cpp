// The choice of one suite's tests in a binary that holds a whole folder's suites.
#include "testsupport/OdabirTestova.h"

#include <gtest/gtest.h>

using testsupport::odaberiTestove;
using testsupport::prolaziFilter;

TEST(OdabirTestova, FilterAsGoogleTestReadsIt) {
    struct Slucaj {
        const char* ime;
        const char* filter;
        bool prolazi;
    };
    // Patterns before '-' select and those after it exclude, and exclusion wins: "Racun.*-*Zbroj"
    // takes Racun.Zbroj and then drops it. With nothing before '-', whatever is not excluded
    // passes. The whole name must match, so "R*n.Z*j" refuses Racun.Zbrojevi, while a further '*'
    // at the end would accept it.
    const Slucaj slucajevi[] = {
        {"Racun.Zbroj", "*", true},
        {"Racun.Zbroj", "", true},
        {"Racun.Zbroj", "Racun.*", true},
        {"Racun.Zbroj", "Ponuda.*", false},
        {"Racun.Zbroj", "Ponuda.*:Racun.Zb?oj", true},
        {"Racun.Zbroj", "Racun.Zbro", false},
        {"Racun.Zbroj", "-Racun.Zbroj", false},
        {"Racun.Zbroj", "-Ponuda.*", true},
        {"Racun.Zbroj", "Racun.*-*Zbroj", false},
        {"Racun.Zbroj", "*.*roj-Ponuda.*", true},
        {"Oznake/Racun.Zbroj/2", "Oznake/*", true},
        {"Racun.Zbroj", "R*n.Z*j*", true},
        {"Racun.Zbrojevi", "R*n.Z*j", false},
    };
    for (const Slucaj& s : slucajevi)
        EXPECT_EQ(prolaziFilter(s.ime, s.filter), s.prolazi) << s.ime << " / " << s.filter;
}

TEST(OdabirTestova, OnlyTheSuitesSourcesWhateverPathTheCompilerRecorded) {
    // The same folder appears under an absolute path, a path climbing with "..", and a bare
    // relative one. ZbirniRacunTest.cpp also ends in "RacunTest.cpp" but must not be taken for it.
    const std::vector<testsupport::TestIzvora> testovi = {
        {"Racun.Zbroj", "/home/x/welmo/sales/tests/RacunTest.cpp"},
        {"Racun.Porez", "../../../sales/tests/RacunTest.cpp"},
        {"Ponuda.Zbroj", "/home/x/welmo/sales/tests/PonudaTest.cpp"},
        {"ZbirniRacun.Zbroj", "/home/x/welmo/sales/tests/ZbirniRacunTest.cpp"},
        {"Pomocni.Zbroj", "sales/tests/Pomocni.cpp"},
    };
    auto odabir = odaberiTestove(testovi, {"sales/tests/RacunTest.cpp"});
    EXPECT_EQ(odabir.imena, QStringList({"Racun.Zbroj", "Racun.Porez"}));
    EXPECT_TRUE(odabir.greska.isEmpty());

    // The filter narrows what the sources chose: Racun.Porez falls out, and Ponuda.Zbroj fits the
    // pattern but comes from another source.
    odabir = odaberiTestove(testovi, {"sales/tests/RacunTest.cpp", "sales/tests/Pomocni.cpp"}, "*.Zbroj");
    EXPECT_EQ(odabir.imena, QStringList({"Racun.Zbroj", "Pomocni.Zbroj"}));

    // A filter that leaves none of the suite's tests runs nothing, and that is no error.
    odabir = odaberiTestove(testovi, {"sales/tests/PonudaTest.cpp"}, "Racun.*");
    EXPECT_TRUE(odabir.imena.isEmpty());
    EXPECT_TRUE(odabir.greska.isEmpty());
}

TEST(OdabirTestova, SuiteWithoutTestsInTheBinaryIsAnError) {
    const std::vector<testsupport::TestIzvora> testovi = {
        {"Racun.Zbroj", "/home/x/welmo/sales/tests/RacunTest.cpp"},
    };
    // "les/tests/RacunTest.cpp" is a plain text ending of the recorded path but starts inside a
    // folder's name, so a match has to begin at a whole path component. The error must name the
    // source that was not found.
    for (const QString izvor :
         {"sales/tests/NemaTest.cpp", "sales/tests/acunTest.cpp", "les/tests/RacunTest.cpp"}) {
        const auto odabir = odaberiTestove(testovi, {izvor});
        EXPECT_TRUE(odabir.imena.isEmpty()) << izvor.toStdString();
        EXPECT_TRUE(odabir.greska.contains(izvor)) << izvor.toStdString();
    }
}
