#pragma once

// The new sale screen's per-computer screen settings (settings file section "SCREEN") as
// data: each field's key, the till register's column it falls back to when the key is
// empty, and its default. A switch is on only with "-1"; a number that does not read, or a
// null register column, gives the default.

#include <QMap>
#include <QString>
#include <QVariant>

namespace pos::prodaja {

struct PostavkaZaslona {
    const char* polje;  // the screen's field
    const char* kljuc;  // key of the "SCREEN" section
    const char* stupac; // column of POSBlagajnaBlagajne; empty: the main window's touch mode
    bool prekidac;      // a switch, else a number
    int zadano;         // default of a number
};

// Every setting, in the order the screen reads them.
const QList<PostavkaZaslona>& PostavkeZaslona();

// The values by field name: switches as bool, numbers as int. `ini` holds the texts of the
// section's keys, `blagajna` the register's columns, `touchScreen` the main window's mode.
QMap<QString, QVariant> UcitajPostavkeIni(const QMap<QString, QString>& ini,
                                          const QMap<QString, QVariant>& blagajna, bool touchScreen);

} // namespace pos::prodaja
