#pragma once

#include "framework/DialogSeam.h"

namespace framework {

// A message box of the report windows, through the dialog seam.
inline void showReportMessage(MessageKind kind, const QString& text) {
    MessageRequest request;
    request.kind = kind;
    request.text = text;
    dialogSeam().message(request);
}

} // namespace framework
