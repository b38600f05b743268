#pragma once

// Sections of the workstation's settings file described as data: each key with its caption,
// kind and the value read when the file has none. A section is read when its form opens and
// written only by its own button; a password key is stored scrambled, never shown on opening,
// and an empty password box keeps the stored one.

#include "framework/PoljaPostavki.h"

namespace admin {

// The settings fields of the form framework.
using framework::DodajPolja;
using framework::PoljePostavke;
using framework::PostaviVrijednosti;
using framework::ProcitajVrijednosti;
using framework::SpremiPostavke;
using framework::UcitajPostavke;
using framework::VrstaPolja;

struct PoljeSekcije {
    const char* kljuc;
    const char* natpis;
    VrstaPolja vrsta; // Tekst, Broj or DaNe
    const char* zadano;
    bool lozinka = false;
    // A box kept as "-1" (ticked) or "0"; only exactly "-1" reads as ticked.
    bool minusJedan = false;
};

// The boxes of a section's keys, each named "Sekcija/Kljuc".
void DodajPoljaSekcije(QFormLayout* forma, const QString& sekcija, const QList<PoljeSekcije>& polja);
void UcitajSekciju(QWidget* forma, const QString& sekcija, const QList<PoljeSekcije>& polja);
// Writes the section; a number box that holds no number writes 0. False when the file did not
// take the values (read back differently).
bool UpisiSekciju(QWidget* forma, const QString& sekcija, const QList<PoljeSekcije>& polja);

} // namespace admin
