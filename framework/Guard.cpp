#include "framework/Guard.h"

#include "framework/Poruke.h"
#include "platform/ado/EDatabaseError.h"

#include "framework/Cursor.h"

namespace framework {

void ShowException(const std::exception& e) {
    NormalCursor();
    if (const auto* db = dynamic_cast<const ado::EDatabaseError*>(&e))
        ErrorBox(db->message());
    else
        ErrorBox(QString::fromUtf8(e.what()));
}

void ShowUnknownException() {
    ErrorBox(QStringLiteral("Nepoznata greška."));
}

} // namespace framework
