#pragma once

// Settings typed into a settings window as its user types them: the boxes of the settings
// fields, each named after its column ("Postavke opće" filled in by the administrator:
// admin/tests/OpcePostavke.h).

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
#include <QRadioButton>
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
// Values typed into a settings window's boxes: a yes/no box ticked or cleared, a list's row picked
// by its key (a null key: the empty choice), a row of choices' button picked by its key (a side of a
// posting rule), a date (an invalid one: the box emptied), a text or a number as typed, a memo's text
// in place of what it held; false, with a failure, when a box is missing or its list or choices do
// not offer the key.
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
        } else if (const QList<QRadioButton*> gumbi =
                       w ? w->findChildren<QRadioButton*>() : QList<QRadioButton*>();
                   !gumbi.isEmpty()) {
            const QString id = QUuid(vrijednost.toString()).toString(QUuid::WithoutBraces);
            QRadioButton* izabran = nullptr;
            for (QRadioButton* b : gumbi)
                if (b->property("id").toString() == id)
                    izabran = b;
            if (!izabran) {
                ADD_FAILURE() << "the choices " << stupac.toStdString() << " do not offer "
                              << vrijednost.toString().toStdString();
                return false;
            }
            izabran->setChecked(true);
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

} // namespace testsupport
