#pragma once

// What the progress window of a posting run showed last, as the user saw it: for every progress
// window that closed, "caption / label" at its closing, and the windows, so a test can see they
// closed.

#include "framework/TfrmProgress.h"

#include <QEvent>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class PrikazNapretka : public QObject {
public:
    QStringList koraci;
    QList<QPointer<QWidget>> prozori;

    bool sviZatvoreni() const {
        for (const auto& p : prozori)
            if (p && p->isVisible())
                return false;
        return true;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* p = e->type() == QEvent::Close ? qobject_cast<framework::TfrmProgress*>(o) : nullptr;
        if (p) {
            koraci << p->windowTitle() + " / " + p->Label1->text();
            prozori << p;
        }
        return false;
    }
};
