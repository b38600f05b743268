#pragma once

// The closing rules of the year-end tests, chosen as the bookkeeper chooses them: in his ledger
// settings ("Matični podaci > Postavke", pages "Zatvaranje klase 7" and "Zatvaranje klase 4"),
// each column's list offering the document or the account (an empty key: the list's empty entry,
// the rule taken away), then "Potvrdi", which writes what was changed.

#include "ledger/TfrmFinancijskoPostavke.h"
#include "platform/ado/TADOConnection.h"

#include <QComboBox>
#include <QString>
#include <QUuid>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace zakljucaktest {

// Each pair: the settings column and the key of the document or account it takes.
inline void odaberiPravilaZatvaranja(ado::TADOConnection& korisnik,
                                     std::initializer_list<std::pair<const char*, QString>> stupci) {
    ledger::TfrmFinancijskoPostavke f(nullptr, korisnik);
    for (const auto& [stupac, id] : stupci) {
        auto* c = f.findChild<QComboBox*>(QString::fromLatin1(stupac));
        ASSERT_TRUE(c) << stupac;
        const int i = c->findData(id.isEmpty() ? QString() : QUuid(id).toString(QUuid::WithoutBraces));
        ASSERT_GE(i, 0) << stupac << " does not offer " << id.toStdString();
        c->setCurrentIndex(i);
    }
    f.btnPotvrdiClick();
}

} // namespace zakljucaktest
