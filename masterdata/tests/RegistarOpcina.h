#pragma once

// The municipalities' register as the administrator keeps it in other modules' suites: a new
// municipality, dated surtax lines typed into a municipality's lines (the right to the shared
// registers is his).

#include "framework/Guard.h"
#include "framework/TDBNavigator.h"
#include "masterdata/Sifarnici.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "testsupport/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <gtest/gtest.h>

namespace masterdatatest {

inline void stopePrireza(const QString& opcina, const QList<QPair<QDate, double>>& redovi) {
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    masterdata::TfrmSifarnik f(nullptr, QString(), *masterdata::NadjiSifarnik("TfrmMaticniOpcine"));
    f.RunCreate();
    f.show();
    ASSERT_TRUE(f.qMain->Locate("Naziv", opcina));
    ASSERT_TRUE(f.qStavke);
    for (const auto& [od, postotak] : redovi) {
        f.qStavke->Append();
        f.qStavke->FieldByName("VaziOdDatuma").SetValue(QDateTime(od, QTime(0, 0)));
        f.qStavke->FieldByName("PrirezPostotak").SetAsFloat(postotak);
        framework::Guard([&] { f.qStavke->Post(); });
        ASSERT_EQ(f.qStavke->State(), ado::dsBrowse) << od.toString(Qt::ISODate).toStdString();
    }
}

// A municipality typed in with the fields given (its name first); its key, empty when refused.
inline QString novaOpcina(const QList<QPair<QString, QVariant>>& polja) {
    testsupport::dajOpcePravo(QStringLiteral("VazniMaticniIFiskalniPodaci"));
    masterdata::TfrmSifarnik f(nullptr, QString(), *masterdata::NadjiSifarnik("TfrmMaticniOpcine"));
    f.RunCreate();
    f.show();
    f.dbnCommand->Button(framework::nbInsert)->click();
    for (const auto& [stupac, vrijednost] : polja)
        f.qMain->FieldByName(stupac).SetValue(vrijednost);
    f.dbnPC->Button(framework::nbPost)->click();
    if (f.qMain->State() != ado::dsBrowse) {
        f.qMain->Cancel();
        return {};
    }
    return f.qMain->FieldByName("ID").AsString().remove('{').remove('}').toLower();
}

} // namespace masterdatatest
