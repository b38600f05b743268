#pragma once

#include <QString>
#include <stdexcept>

namespace rtl {

// A text that does not read as the number, date or time asked for; also an invalid
// date or time given by its parts.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace rtl
