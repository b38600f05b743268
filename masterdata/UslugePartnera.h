#pragma once

#include "platform/rtl/Hook.h"

#include <QString>

namespace masterdata {

// What the partners register takes from the e-invoice module; the program sets it.
struct UslugePartnera {
    // "<< Poslovne jedinice ": the business units the e-invoice intermediary has registered for
    // the partner's OIB, as the message to show (the codes go to the clipboard); empty when the
    // call has told its failure already.
    rtl::Hook<QString(const QString& oib)> PoslovneJediniceERacuna{"UslugePartnera::PoslovneJediniceERacuna"};
};
UslugePartnera& uslugePartnera();

} // namespace masterdata
