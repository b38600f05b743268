/*
 * Gives a caption a help cursor and a tooltip, and shows its help text when the left button is
 * released.
 */
#include "pos/postavke/NatpisPomoci.h"

#include "framework/Guard.h"
#include "framework/Poruke.h"

#include <QMouseEvent>

namespace pos::postavke {

NatpisPomoci::NatpisPomoci(const QString& natpis, const QString& pomoc, QWidget* parent)
    : QLabel(natpis, parent), Pomoc(pomoc) {
    setCursor(Qt::WhatsThisCursor);
    setToolTip(QStringLiteral("Klikom na natpis prikazuje se pomoć."));
}

void NatpisPomoci::mouseReleaseEvent(QMouseEvent* e) {
    // The base class goes first, so the label's own mouse handling is kept.
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        framework::Guard([this] { framework::ShowMessage(Pomoc); });
}

} // namespace pos::postavke
