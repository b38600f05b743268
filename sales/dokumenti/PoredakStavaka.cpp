/*
 * Turns the text of a user setting into the terms of an ORDER BY by looking it up in a fixed
 * table.
 */
#include "sales/dokumenti/PoredakStavaka.h"

namespace sales::dokumenti {

QString PoredakStavaka(const QString& postavka) {
    struct Poredak {
        const char* postavka;
        const char* stupci;
    };
    // Fixed texts only: the setting chooses a row, it never reaches the statement itself.
    static constexpr Poredak poreci[] = {
        {"Oznaka klasifikatora, naziv robe, redni broj",
         "(SELECT k.Oznaka FROM FakturiranjeKlasifikatori k WHERE k.ID = r.KlasifikatorID), r.Naziv, "
         "s.RedniBroj"},
        {"Naziv robe, redni broj", "r.Naziv, s.RedniBroj"},
        {"Oznaka robe, redni broj", "r.Oznaka, s.RedniBroj"},
        {"Kataloška oznaka robe, redni broj", "r.KataloskaOznaka, s.RedniBroj"},
    };
    // The whole text must match, letter case included. "Redni broj" has no row of its own and gets
    // the default below, as an unknown value does.
    for (const Poredak& p : poreci)
        if (postavka == QString::fromUtf8(p.postavka))
            return QString::fromLatin1(p.stupci);
    return QStringLiteral("s.RedniBroj");
}

} // namespace sales::dokumenti
