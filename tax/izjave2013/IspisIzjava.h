#pragma once

// The HTML form of the EU statements of layout 2013.07 (ZP and PDV-S): the header boxes, the
// title, the lines table with its totals and the signature block, the columns as data.

#include "platform/rtl/Currency.h"
#include "tax/MaticniPodaciPDV.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace tax::izjave2013 {

struct RedakIspisaEU {
    QString kod, broj;
    std::vector<rtl::Currency> iznosi;
};

struct IspisIzjaveEU {
    QString naslov;          // the page title
    QString oznaka;          // "OBRAZAC ZP"
    QString prijava;         // "ZBIRNA PRIJAVA"
    QString podnaslov;       // the line below it
    QStringList stupci;      // the headers after "Kod države": the number, then the amounts
    std::vector<int> ukupno; // the box numbers of the totals
    std::vector<int> potpis; // the boxes of the compiler, the signature and the telephone
    bool lijeviRub = false;  // the general ledger's ZP draws the left border of its boxes inline
    std::vector<RedakIspisaEU> redovi;
};

// The table of boxes (1) to (6): tax office, branch, the filer's number, name and address, the
// tax representative's number; VAT numbers (with the cell "HR") or OIBs.
void UpisiOkvireObveznika(const MaticniPodaciPDV& p, bool pdvBroj, const QString& rub = {});
void UpisiHtmlIzjaveEU(const IspisIzjaveEU& i, const MaticniPodaciPDV& p, const QDate& do_);

} // namespace tax::izjave2013
