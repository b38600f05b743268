#pragma once

// Settings typed into a settings window as its user types them: the boxes of the settings
// fields, each named after its column, and "Postavke opće" (the settings every user shares),
// which the administrator fills in and confirms. Header only: the suites that use
// `opcePostavke` link welmo_admin.

#include "admin/TfrmPostavkeOpce.h"
#include "platform/ado/TADOConnection.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Values typed into a settings window's boxes: a yes/no box ticked or cleared, a list's row picked
// by its key (a null key: the empty choice), a date (an invalid one: the box emptied), a text or a
// number as typed, a memo's text in place of what it held; false, with a failure, when a box is
// missing or its list does not offer the key.
inline bool upisiUPostavke(QWidget& prozor, const std::vector<std::pair<QString, QVariant>>& polja) {
    for (const auto& [stupac, vrijednost] : polja) {
        QWidget* w = prozor.findChild<QWidget*>(stupac);
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(vrijednost.toBool());
        else if (auto* d = qobject_cast<QDateEdit*>(w))
            d->setDate(vrijednost.toDate().isValid() ? vrijednost.toDate() : d->minimumDate());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(vrijednost.toString());
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setPlainText(vrijednost.toString());
        else if (auto* l = qobject_cast<QComboBox*>(w)) {
            const int i = vrijednost.isNull()
                              ? 0
                              : l->findData(QUuid(vrijednost.toString()).toString(QUuid::WithoutBraces));
            if (i < 0) {
                ADD_FAILURE() << "the list " << stupac.toStdString() << " does not offer "
                              << vrijednost.toString().toStdString();
                return false;
            }
            l->setCurrentIndex(i);
        } else {
            ADD_FAILURE() << "the settings window has no box " << stupac.toStdString();
            return false;
        }
    }
    return true;
}

// The messages a window showed, as a test prints them ("a | b"), empty when it showed none.
inline std::string porukeProzora(const ScriptedDialogs& poruke) {
    QStringList tekstovi;
    for (const auto& p : poruke.shown())
        tekstovi << p.text;
    return tekstovi.join(" | ").toStdString();
}

// The settings every user shares typed into "Postavke opće" by the administrator and confirmed
// with "&Potvrdi"; the window's messages, empty when it saved them.
inline std::string opcePostavke(const std::vector<std::pair<QString, QVariant>>& polja) {
    ScriptedDialogs poruke;
    poruke.allowUnscriptedNotices(true);
    admin::TfrmPostavkeOpce f(nullptr, connOwner());
    if (!upisiUPostavke(f, polja))
        return "not typed";
    f.btnPotvrdi->click();
    return porukeProzora(poruke);
}

} // namespace testsupport
