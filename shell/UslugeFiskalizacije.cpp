/*
 * Keeps the one shared set of fiscal hooks and words the refusal of cash receipts, whose last line
 * gives either the start date or the place to enter it.
 */
#include "shell/UslugeFiskalizacije.h"

namespace shell {

UslugeFiskalizacije& uslugeFiskalizacije() {
    // Built on the first call, so registration code can ask for it at any point of start-up.
    static UslugeFiskalizacije u;
    return u;
}

QString PorukaFiskalizacijaNijeAktivna(const QDate& pocetak) {
    return QStringLiteral("POZOR!\r\n\r\nNe možete izdavati gotovinske račune ako\r\n"
                          "fiskalizacija na tekući datum nije aktivna.\r\n\r\n"
                          "Datum početka fiskalizacije: ") +
           (pocetak.isValid() ? pocetak.toString(QStringLiteral("dd.MM.yyyy"))
                              : QStringLiteral("nije upisan (Poslovni subjekt, kartica \"Fiskalizacija\", "
                                               "\"Datum kontrole fiskalizacije\")."));
}

} // namespace shell
