#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace framework {

// The diagnostic switch of a parameter window: a click (or, where the window says so, a double
// click) on its bottom panel turns it on or off and says which; while it is on, the next run puts
// its statement on the clipboard, says so and turns it off.
class PrikazUpita : public QObject {
public:
    PrikazUpita(QWidget* panel, bool dvostrukiKlik);
    void Prebaci();
    void Iskljuci() { ukljucen_ = false; }
    // The run's statement, when the switch is on; a run of several statements shows each and turns
    // the switch off with its last (`zadnji`).
    void Prikazi(const QString& sql, bool zadnji = true);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool dvostrukiKlik_;
    bool ukljucen_ = false;
};

} // namespace framework
