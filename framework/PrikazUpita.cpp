/*
 * Watches a panel's mouse events through an event filter to toggle a flag, and while the flag is
 * set copies a caller's SQL text to the clipboard.
 */
#include "framework/PrikazUpita.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace framework {

PrikazUpita::PrikazUpita(QWidget* panel, bool dvostrukiKlik) : QObject(panel), dvostrukiKlik_(dvostrukiKlik) {
    // The panel is also the QObject parent, so the filter is deleted with it.
    panel->installEventFilter(this);
}

void PrikazUpita::Prebaci() {
    ukljucen_ = !ukljucen_;
    ShowMessage(ukljucen_ ? QStringLiteral("Prikaz upita aktiviran.")
                          : QStringLiteral("Prikaz upita deaktiviran."));
}

void PrikazUpita::Prikazi(const QString& sql, bool zadnji) {
    if (!ukljucen_)
        return;
    QApplication::clipboard()->setText(sql);
    ShowMessage(QStringLiteral("SQL.Text je u Clipboardu..."));
    // With several statements the flag must survive until the last one.
    if (zadnji)
        ukljucen_ = false;
}

bool PrikazUpita::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type vrsta = dvostrukiKlik_ ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease;
    if (e->type() == vrsta && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        Guard([this] { Prebaci(); });
    // The click is passed on, so the panel still receives it.
    return QObject::eventFilter(o, e);
}

} // namespace framework
