/*
 * Cleans text one UTF-16 unit at a time and returns a new string.
 */
#include "platform/rtl/TextClean.h"

namespace rtl {

QString UkloniDijakritike(const QString& tekst) {
    QString out = tekst;
    // Writing through the reference changes the copy only. Each letter becomes one letter, so the
    // length stays; a letter spelled with a separate combining mark is not matched.
    for (QChar& c : out) {
        switch (c.unicode()) {
        case u'Č':
        case u'Ć':
            c = u'C';
            break;
        case u'č':
        case u'ć':
            c = u'c';
            break;
        case u'Đ':
            c = u'D';
            break;
        case u'đ':
            c = u'd';
            break;
        case u'Š':
            c = u'S';
            break;
        case u'š':
            c = u's';
            break;
        case u'Ž':
            c = u'Z';
            break;
        case u'ž':
            c = u'z';
            break;
        default:
            break;
        }
    }
    return out;
}

QString UkloniZnakoveNazivaDatoteke(const QString& tekst) {
    static const QString zabranjeni = QStringLiteral("\\/:*?\"<>|");
    // Stays empty when the text holds nothing but forbidden characters.
    QString out;
    out.reserve(tekst.size());
    for (QChar c : tekst)
        if (!zabranjeni.contains(c))
            out += c;
    return out;
}

} // namespace rtl
