#pragma once

#include "platform/rtl/Hook.h"

#include <QPoint>
#include <QSize>

namespace framework {

// The main window's on-screen keyboards as the till dialogs place them, as hooks the program fills.
struct TipkovniceHooks {
    // Shown at a point of the screen with a zoom, and hidden.
    rtl::Hook<void(QPoint polozaj, double zoom)> PrikaziTipkovnicuQWERTZ{
        "TipkovniceHooks::PrikaziTipkovnicuQWERTZ"};
    rtl::Hook<void()> SakrijTipkovnicuQWERTZ{"TipkovniceHooks::SakrijTipkovnicuQWERTZ"};
    // The numeric keyboard's size, for placing the letter keyboard under it.
    rtl::Hook<QSize()> VelicinaNumerickeTipkovnice{"TipkovniceHooks::VelicinaNumerickeTipkovnice"};
    // The numeric keyboard put away (the sale screen that used it is closed).
    rtl::Hook<void()> SakrijNumerickuTipkovnicu{"TipkovniceHooks::SakrijNumerickuTipkovnicu"};
};

TipkovniceHooks& tipkovnice();

} // namespace framework
