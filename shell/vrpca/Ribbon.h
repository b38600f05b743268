#pragma once

#include <QString>
#include <memory>

class QAction;
class QIcon;
class QTabWidget;
template <typename T> class QList;

namespace framework {
class IRibbonHost;
class FormRegistry;
} // namespace framework

namespace shell::vrpca {

using framework::FormRegistry;
using framework::IRibbonHost;
struct Akcija;
struct Kartica;

// Builds pcRibbon from the tab tables and runs the actions' handlers for a host.
class Ribbon {
public:
    explicit Ribbon(IRibbonHost& host, FormRegistry* registry = nullptr);
    ~Ribbon();
    Ribbon(const Ribbon&) = delete;
    Ribbon& operator=(const Ribbon&) = delete;

    // Adds the 21 tab sheets to the page control, each with its menu bar and tool bar.
    void izgradi(QTabWidget* pcRibbon);

    // Runs an action's handler as its bar items do (also when it is disabled, for tests
    // and callers that know better): a silent abort ends it quietly, any other error is
    // shown. False when no action has that name.
    bool izvrsi(const QString& akcija);

    // An action is enabled when it has a handler whose window or routine is registered.
    bool omogucena(const QString& akcija) const;
    // Why a disabled action cannot run (its module is not installed, it has no handler yet,
    // or it needs an open window); empty when it can. Its bar items show it in their tooltip
    // and status line; an enabled item names the module right it asks for.
    QString razlogNedostupnosti(const QString& akcija) const;
    // Re-reads the registry into the enabled state, tooltip and status line of every bar item.
    void osvjeziOmogucenost();

    // The bar items (menu items and tool buttons) that run the action.
    QList<QAction*> stavke(const QString& akcija) const;

    // The action of that name and the tab whose manager owns it; nullptr when none.
    static const Akcija* akcija(const QString& naziv, const Kartica** vlasnik = nullptr);

    // The icon of that name from the Tango theme's pictures (16 to 32 pixels), null when the
    // theme lacks it.
    static QIcon ikonaTeme(const QString& ime);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace shell::vrpca
