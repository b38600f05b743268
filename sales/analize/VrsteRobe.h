#pragma once

// The goods-kind filter of the sales reports: eleven kind flags of a goods item and "Neoznačeno"
// (none of them set) as twelve check boxes. The checked boxes admit an item when any checked
// kind matches; no box checked admits every item and adds no condition.

#include <QString>
#include <array>

class QCheckBox;
class QGridLayout;
class QWidget;

namespace sales::analize {

constexpr int kVrstaRobe = 12;
using OznaceneVrste = std::array<bool, kVrstaRobe>;

struct VrstaRobe {
    const char* ime;     // the check box's object name
    const char* naslov;  // its caption, also the text of the parameter block
    const char* stupac;  // the flag of FakturiranjeRoba; null for "Neoznačeno"
    const char* kratica; // the abbreviation of the receipt printer's list
};

// The twelve kinds in the order they are tested.
const std::array<VrstaRobe, kVrstaRobe>& VrsteRobe();

// " AND ( 1=0 OR ... ) " over the goods row named tablica; empty when no kind is checked.
QString UvjetVrsteRobe(const OznaceneVrste& o, const QString& tablica = QStringLiteral("FakturiranjeRoba"));
// The captions of the checked kinds, each followed by " &nbsp;", in the order of the parameter block.
QString PopisVrstaRobe(const OznaceneVrste& o);
// The abbreviations of the checked kinds for the receipt printer, in the same order, each followed by a
// blank.
QString KraticeVrstaRobe(const OznaceneVrste& o);
bool SveOznacene(const OznaceneVrste& o);
bool NistaOznaceno(const OznaceneVrste& o);

// The twelve check boxes in a group "Vrsta:", all checked at start.
class OkviriVrsteRobe {
public:
    void Dodaj(QGridLayout* grupa, QWidget* vlasnik);
    OznaceneVrste Oznacene() const;
    void Postavi(const OznaceneVrste& o);
    QCheckBox* Okvir(const char* ime) const;

private:
    std::array<QCheckBox*, kVrstaRobe> okviri_{};
};

} // namespace sales::analize
