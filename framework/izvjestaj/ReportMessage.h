#pragma once

#include "framework/DialogSeam.h"

namespace framework::izvjestaj {

// A message box of the report windows, through the dialog seam.
inline void showReportMessage(MessageKind kind, const QString& text) {
    MessageRequest request;
    request.kind = kind;
    request.text = text;
    dialogSeam().message(request);
}

} // namespace framework::izvjestaj
