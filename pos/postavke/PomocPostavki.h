#pragma once

// The help of the setup registers' settings: a click on a setting's caption shows it.

#include <QString>
#include <vector>

namespace pos {

class TfrmRegistarPOS;

struct PomocPostavke {
    const char* klasa; // the register's form class
    const char* polje;
    QString tekst;
};

// Every help text of every register.
const std::vector<PomocPostavke>& PomociPostavki();
// The captions of the window's settings that have help are made clickable.
void PostaviPomocPostavki(TfrmRegistarPOS& forma);

} // namespace pos
