#pragma once

#include <QString>

namespace framework {

// A refused save, delete or post: the Croatian message the user reads and the field whose
// control takes the focus (empty: none). Every document model returns its refusals in this
// one shape; an empty message means the action is allowed. The screen maps the field to its
// widget and shows the message.
struct Odbijanje {
    QString poruka;
    QString polje;
    explicit operator bool() const { return !poruka.isEmpty(); }
};

} // namespace framework
