#pragma once

// The job of the master-data registers' suites: their program user keeps the important master
// and fiscal data (the entities, their accounts and units, the shared code lists, VAT rates and
// the web services' settings), the general right the administrator gives for that work. Given
// once per test program, before its first test, where the suite's database holds the module
// rights; a suite that plays the administrator (the owner) has them already.

#include "testsupport/TestDatabase.h"

#include <QLatin1String>
#include <QString>
#include <gtest/gtest.h>

namespace masterdatatest {

class PravaMaticnihPodataka : public ::testing::Environment {
public:
    void SetUp() override {
        if (testsupport::haveTestCluster() &&
            testsupport::suiteParams().User != QLatin1String(testsupport::kOwnerName))
            testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    }
};

inline ::testing::Environment* const pravaMaticnihPodataka =
    ::testing::AddGlobalTestEnvironment(new PravaMaticnihPodataka);

} // namespace masterdatatest
