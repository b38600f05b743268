#pragma once

// The five label and declaration forms as data: what each prints (labels or declarations),
// from what (document lines, chosen goods, one typed text), its caption, the second tab, the
// layout files' extension and the business entity's settings it starts from.

#include "goods/naljepnice/PodaciNaljepnica.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace goods::naljepnice {

enum class IzvorIspisa { PoPrijemu, PoIzboru, Pojedinacno };

struct ProfilIspisa {
    QString Klasa;  // the form class the ribbon names
    QString Naslov; // caption
    IzvorIspisa Izvor = IzvorIspisa::PoPrijemu;
    VrstaIspisa Vrsta = VrstaIspisa::Etikete;
    QString Kartica;             // the layout tab
    QString StupacPredloska;     // RadneOrganizacije column of the default layout file; empty: none
    QString StupacJedinice;      // RadneOrganizacije column of the default business unit
    QStringList KlaseDokumenata; // document classes offered (document lines only)
    QString Ekstenzija() const {
        return Vrsta == VrstaIspisa::Deklaracije ? QStringLiteral(".dek") : QStringLiteral(".etn");
    }
};

const std::vector<ProfilIspisa>& ProfiliIspisa();
const ProfilIspisa* ProfilIspisaZa(const QString& klasa);

} // namespace goods::naljepnice
