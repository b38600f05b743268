#pragma once

// The receipt register's lists: issued till receipts of the entity and a document kind in a
// period (optionally one unit and one till), ordered by year and number, read a page at a time
// so that the first rows show at once however many receipts the period holds; the items of a
// receipt in the user's order; the receipt total; the header's calculated amounts.

#include "platform/rtl/Currency.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace ado {
class TADOConnection;
}

namespace pos::registar {

struct UvjetiEvidencije {
    QString RadnaOrganizacijaID, DokumentFakturiranjaID;
    QDate OdDatuma, DoDatuma;
    QString PoslovnaJedinicaID; // empty: every unit
    QString BlagajnaID;         // empty: every till
};

// The header list's statement (all columns, the register's order).
QString SqlZaglavljaEvidencije(const UvjetiEvidencije& u);
// The items of a receipt ordered by the user's setting "RobnoPoredakStavaka".
QString SqlStavkiEvidencije(const QString& ZaglavljeID, const QString& poredak);
// SUM(IzlazniIznos) of the receipt's items.
rtl::Currency UkupanIznosRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID);

// Calculated fields of a header row.
rtl::Currency UkupnoPlaceno(const QVariantMap& red);
rtl::Currency ZaVratiti(const QVariantMap& red);

// The refusals of the commands the register does not allow.
inline constexpr char kNacinPlacanjaNijeOmogucen[] = "Ažuriranje načina plaćanja nije omogućeno.";
inline constexpr char kStorniranjeNijeOmoguceno[] = "Storniranje nije omogućeno.";
inline constexpr char kPonistavanjeNijeOmoguceno[] = "Poništavanje statusa nije omogućeno.";
inline constexpr char kKopiranjeNijeOmoguceno[] = "Kopiranje dokumenta nije omogućeno.";

// The header list as a model that reads its rows a page at a time.
class ModelZaglavljaEvidencije : public QAbstractTableModel {
public:
    struct Stupac {
        const char* polje;
        const char* naslov;
        bool iznos;
    };
    static const QList<Stupac>& stupci();

    ModelZaglavljaEvidencije(ado::TADOConnection& conn, QObject* parent = nullptr);

    // Reads the first page of the list under the conditions: a screenful, so that it shows at
    // once; the pages after it are larger.
    void Otvori(const UvjetiEvidencije& u);
    int PrvaStranica = 50;
    int Stranica = 200;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    const QVariantMap& red(int i) const { return redovi_.at(i); }
    int redIzBroja(int broj) const;

private:
    void procitaj();
    ado::TADOConnection& conn_;
    QString sql_;
    QList<QVariantMap> redovi_;
    bool jos_ = false;
};

} // namespace pos::registar
