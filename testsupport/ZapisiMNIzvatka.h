#pragma once

// The records of a FINA "MN" bank statement as the published layouts give them: each record's
// fields by their widths in characters (1000 in all, the record type last), for tests that write
// a statement file field by field.

#include <QString>

#include <map>
#include <vector>

namespace testsupport {

// A record of the layout: the values of some fields by their ordinal (from 1; the type is the
// last), numbers right-aligned with zeros, texts left-aligned with blanks.
inline QString poSirinama(const std::vector<int>& sirine, const std::map<int, QString>& vrijednosti) {
    QString t;
    for (size_t i = 0; i < sirine.size(); ++i) {
        const auto v = vrijednosti.find(int(i) + 1);
        QString p = v == vrijednosti.end() ? QString() : v->second;
        const bool broj = !p.isEmpty() && p.toLongLong() > 0 && p.size() < sirine[i] && p.front().isDigit() &&
                          p.back().isDigit() && !p.contains(QLatin1Char('-'));
        p = broj ? p.rightJustified(sirine[i], QLatin1Char('0'))
                 : p.leftJustified(sirine[i], QLatin1Char(' '));
        t += p.left(sirine[i]);
    }
    return t;
}

// The file's leading record, an account's header, a transaction, an account's totals, the
// file's totals and its closing record.
inline const std::vector<int> k900{7, 50, 11, 4, 8, 917, 3};
inline const std::vector<int> k903{7, 11, 21, 3, 70, 35, 8, 11, 3, 3, 8, 4, 4, 809, 3};
inline const std::vector<int> k905{2, 34, 70, 35, 35, 8,   8,  3,  15,  1, 15,
                                   1, 15, 26, 26, 4,  140, 42, 35, 482, 3};
inline const std::vector<int> k907{21, 3,  70, 3,  3, 8,  8, 1,  15, 1, 15,  8,   15, 15,
                                   1,  15, 1,  15, 1, 15, 1, 15, 4,  6, 420, 317, 3};
inline const std::vector<int> k909{8, 5, 6, 978, 3};
inline const std::vector<int> k999{997, 3};

} // namespace testsupport
