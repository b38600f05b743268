/*
 * Hands out one shared, mutable settings object, built on the first call.
 */
#include "platform/rtl/FormatSettings.h"

namespace rtl {

FormatSettings croatianFormatSettings() {
    return FormatSettings{};
}

FormatSettings& userFormatSettings() {
    static FormatSettings settings = croatianFormatSettings();
    return settings;
}

} // namespace rtl
