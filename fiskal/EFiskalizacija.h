#pragma once

#include <QString>
#include <stdexcept>

namespace fiskal {

// A failure of a fiscal operation, with the engine's own message text.
class EFiskalizacija : public std::runtime_error {
public:
    explicit EFiskalizacija(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace fiskal
