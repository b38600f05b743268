#pragma once

#include "platform/rtl/Hook.h"

#include <QPoint>
#include <QSize>

namespace framework {

// The main window's letter keyboard as the till dialogs place it, as hooks the program fills.
struct TipkovniceHooks {
    // Shown at a point of the screen with a zoom, and hidden.
    rtl::Hook<void(QPoint polozaj, double zoom)> PrikaziTipkovnicuQWERTZ{
        "TipkovniceHooks::PrikaziTipkovnicuQWERTZ"};
    rtl::Hook<void()> SakrijTipkovnicuQWERTZ{"TipkovniceHooks::SakrijTipkovnicuQWERTZ"};
    // The numeric keyboard's size, for placing the letter keyboard under it.
    rtl::Hook<QSize()> VelicinaNumerickeTipkovnice{"TipkovniceHooks::VelicinaNumerickeTipkovnice"};
};

TipkovniceHooks& tipkovnice();

} // namespace framework
