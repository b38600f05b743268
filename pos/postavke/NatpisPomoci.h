#pragma once

// A caption label that explains its setting: a click shows the help text in a message box.

#include <QLabel>

namespace pos::postavke {

class NatpisPomoci : public QLabel {
public:
    NatpisPomoci(const QString& natpis, const QString& pomoc, QWidget* parent = nullptr);
    const QString Pomoc;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

} // namespace pos::postavke
