#pragma once

// The touch panels of the sale screen described as data: the grids of goods, classifier,
// favourite, card and attribute buttons (sizes, names, placement), the captions and
// background colours of the buttons. The screens build their buttons from these rules.

#include "framework/TDBColorBox.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

namespace pos::prodaja {

enum class VrstaMreze { Roba, Klasifikatori, Favoriti, Kartice, AtributiRobe };

// Button height, width, buttons per row and spacing, in pixels.
struct RasporedMreze {
    int Visina = 77;
    int Sirina = 77;
    int Komada = 6;
    int Razmak = 6;
};

// The grid of a kind: its defaults (cards and attributes are fixed) and its button names.
struct OpisMreze {
    VrstaMreze vrsta;
    RasporedMreze zadano;
    bool fiksno;                // the settings do not change it
    const char* prefiksDugmeta; // button name = prefix + Rbr (or the running number)
    const char* prefiksPanela;  // holder panel name = prefix + Rbr; empty when none
    const char* postavkaVisina; // the new screen's settings of the grid (empty when fixed)
    const char* postavkaSirina;
    const char* postavkaKomada;
    const char* postavkaRazmak;
};
const OpisMreze& Mreza(VrstaMreze vrsta);

// The grid's numbers from the settings: a missing (null) value takes the default.
RasporedMreze RasporedIzPostavki(VrstaMreze vrsta, std::optional<int> visina, std::optional<int> sirina,
                                 std::optional<int> komada, std::optional<int> razmak);

// Top-left corner of the n-th button (from 0), row by row; fewer than 1 per row puts every
// button on a row of its own, starting one row down.
QPoint PolozajDugmeta(const RasporedMreze& r, int n);

// The caption wrapped to the button: names of up to 10 characters as they are; longer ones
// word by word, a word that does not fit in the width - 7 starting a new line (words of
// fewer than 3 characters always stay on the line). `sirinaTeksta` measures a text.
QString NamjestiNaslovZaGumb(const QString& naziv, int sirinaGumba,
                             const std::function<int(const QString&)>& sirinaTeksta);

// Captions before wrapping. Goods: with a picture the first 20 characters when the name is to
// be shown, else none; without a picture the name. Classifiers: with a picture the first 20
// characters, else the name; in keyboard mode the quick-access key follows in brackets.
QString NaslovDugmetaRobe(const QString& naziv, bool imaSliku, bool ispisiNaziv);
QString NaslovDugmetaKlasifikatora(const QString& naziv, bool imaSliku, const QString& brziPristup,
                                   bool fokusNaDugmeRobe);

// The picture file of a button: only a name ending exactly in ".bmp" of a file that exists
// in the folder; empty otherwise.
QString SlikaDugmeta(const QString& mapa, const QString& slikaMala);

// Background colours as the buttons' columns keep them: a colour name ("clYellow") or "$"
// with eight hexadecimal digits (00, blue, green, red), read and written as every register does.
using framework::BojaIzTeksta;
using framework::TekstBoje;
// The colour a holder panel takes: none for an empty or unreadable text, black, or the
// panel's font colour.
std::optional<QColor> BojaPanela(const QString& tekst, const QColor& bojaFonta);

} // namespace pos::prodaja
