#pragma once

// The placeholders of label text and the picture symbols, as data: each placeholder names the
// column of a label row it takes, and its kind says how the sheet shows it; each symbol code
// names its picture in "Resources/Naljepnice/" under the program folder.

#include <QString>
#include <vector>

namespace goods::naljepnice {

enum class VrstaPolja { Vrijednost, Logotip, Slika, BarKod, Simboli };

struct PoljeNaljepnice {
    QString Oznaka; // "#Naziv#"
    QString Stupac; // "Naziv"
    VrstaPolja Vrsta = VrstaPolja::Vrijednost;
    int SirinaBarKoda = 0;     // pixels, bar codes only
    bool BrojeviIspod = false; // bar codes with the digits below
};

// The 44 placeholders in the order the sheet replaces them.
const std::vector<PoljeNaljepnice>& PoljaNaljepnice();
// True when the name between the hashes ("Naziv" of "#Naziv#") is a placeholder.
bool PoznatoPolje(const QString& naziv);

struct SimbolNaljepnice {
    QString Kod;      // "*PRANJE40*"
    QString Datoteka; // "simbol_pranje_40.bmp"
};
// The 36 symbols in the order the sheet replaces them.
const std::vector<SimbolNaljepnice>& SimboliNaljepnice();

} // namespace goods::naljepnice
