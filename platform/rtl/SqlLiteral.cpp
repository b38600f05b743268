/*
 * Builds the literal in two passes: the first counts the characters that change its length, the
 * second fills a buffer of that exact size.
 */
#include "platform/rtl/SqlLiteral.h"

#include <algorithm>

namespace rtl {

QString QuotedStr(QStringView text) {
    qsizetype quotes = 0, backslashes = 0, nuls = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\'')
            ++quotes;
        else if (u == '\\')
            ++backslashes;
        else if (u == 0)
            ++nuls;
    }
    QString out;
    const qsizetype len = text.size() + quotes + backslashes - nuls + 2 + (backslashes ? 1 : 0);
    out.resize(len);
    QChar* o = out.data();
    if (backslashes)
        *o++ = QLatin1Char('E');
    *o++ = QLatin1Char('\'');
    if (quotes == 0 && backslashes == 0 && nuls == 0) {
        std::copy(text.begin(), text.end(), o);
        o += text.size();
    } else {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == 0)
                continue;
            if (u == '\'' || u == '\\')
                *o++ = c;
            *o++ = c;
        }
    }
    *o = QLatin1Char('\'');
    return out;
}

} // namespace rtl
