#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// One run of the export into the older goods program's dBASE tables: the folder, the entity,
// the period of the charge documents and the ticked parts ("Poslovne jedinice", "Klasifikatori",
// "Porezi", "Roba/usluge", "Cjenik", "Knjiženja").
struct PostavkeIzvozaDBF {
    QString Mapa;
    QString RadnaOrganizacijaID;
    QDate OdDatuma, DoDatuma;
    QSet<QString> Dijelovi;
};

// Writes the entity's data into the dBASE tables of the folder (a missing table is made with the
// older program's layout in code page 852): codes as numbers right-aligned in their widths (a VAT
// tax whose code is no number by its latest rate in percent, as that program's tax codes are), the
// price list replaced whole, the charge documents of own products of the period replaced. Units,
// kinds and goods whose codes are not numbers are left out of the documents after the question
// `pitaj` (given the list) said yes; a no leaves the headers (or the items) out. `faza` gets the
// phase texts.
class IzvozUDBF {
public:
    explicit IzvozUDBF(ado::TADOConnection& conn) : conn_(conn) {}
    void Izvezi(const PostavkeIzvozaDBF& p, const std::function<bool(const QString&)>& pitaj,
                const std::function<void(const QString&)>& faza);
    // "Od datuma" of the next export: the day after the folder's last charge document (TEZ of kind
    // '15'), or the first day of the month of `danas` when there is none; `zadnji` gets that
    // last date (invalid when none).
    static QDate SljedeciOdDatuma(const QString& mapa, const QDate& danas, QDate& zadnji);
    // The date of the latest charge document (kind '15') in the database; null when there is none.
    static QVariant ZadnjiTeretniDatum(ado::TADOConnection& conn);
    // Notices that do not stop the export (goods of the price list without a code).
    std::function<void(const QString&)> Obavijest;

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
