#pragma once

// The help of the setup registers' settings: a click on a setting's caption shows it.

#include <QString>
#include <vector>

namespace pos::postavke {

class TfrmRegistarPOS;

struct PomocPostavke {
    const char* klasa; // the register's form class
    const char* polje;
    QString tekst;
};

// A group caption shown above a register's field, and a field's hint.
struct NaslovGrupe {
    const char* klasa;
    const char* polje; // the group's first field
    const char* naslov;
};
struct SavjetPolja {
    const char* klasa;
    const char* polje;
    const char* savjet;
};
const std::vector<NaslovGrupe>& NasloviGrupa();
const std::vector<SavjetPolja>& SavjetiPolja();
// The caption of the group that begins with that field of the register; empty for none.
QString NaslovGrupeIspred(const char* klasa, const char* polje);

// Every help text of every register.
const std::vector<PomocPostavke>& PomociPostavki();
// The captions of the window's settings that have help are made clickable.
void PostaviPomocPostavki(TfrmRegistarPOS& forma);

} // namespace pos::postavke
