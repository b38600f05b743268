#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "platform/rtl/Currency.h"

#include <QVariant>
#include <utility>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace goods::nabava {

// The kinds of goods the recapitulation can be kept to: each a flag of FakturiranjeRoba, or
// "Neoznačeno" (none of the flags set).
struct VrstaRobe {
    const char* polje;  // the goods' flag, nullptr for "Neoznačeno"
    const char* natpis; // the check box's caption
};
// In the order the page lists the ticked ones.
const QList<VrstaRobe>& VrsteRobe();

struct UvjetiRekapitulacije {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QDate OdDatuma, DoDatuma;
    QString DokumentID; // one kind, or empty for every input kind
    QString KlasaID;    // one class, or empty
    QStringList Vrste;  // ticked flags ("" for "Neoznačeno"); none ticked: every kind of goods
};

// One row of a recapitulation: one VAT rate, with its figures worked from the items' selling
// amounts with VAT.
struct RedakRekapitulacije {
    QString PDVOznaka, PDVNaziv;
    double PDVPosto = 0;
    bool pjPovratnaNaknada = false, pjPorezNaPotrosnju = false;
    rtl::Currency Osnovica, Iznos, PovratnaNaknada, PNPOsnovica, PNPIznos, Ukupno;
};

// The tax recapitulation of purchasing documents by VAT rate over the items of the input documents
// of one unit in a date range: all items, and products with semi-products apart from the rest.
class RekapitulacijaPoreza {
public:
    explicit RekapitulacijaPoreza(ado::TADOConnection& conn) : conn_(conn) {}

    // The page's parameter row (every column null) and its lookups: the entity's (:ro) units, the
    // kinds and the classes of the purchasing classes.
    static QString SqlParametara();
    static QString SqlJedinica();
    static QString SqlVrsta();
    static QString SqlKlasa();
    // The posting period of the user's sales settings, else the year of `danas`.
    std::pair<QDate, QDate> Razdoblje(const QDate& danas = QDate::currentDate()) const;
    // The entity's default sales unit, else its unit named "Maloprodaja"; null for none.
    QVariant ZadanaJedinica(const QString& radnaOrganizacijaID) const;
    QString NazivJedinice(const QString& poslovnaJedinicaID) const;

    // The grouped rows; `dio` keeps them to products and semi-products (1), to the other goods (2),
    // or takes all (0).
    QList<RedakRekapitulacije> Redovi(const UvjetiRekapitulacije& u, int dio = 0) const;
    // Writes one recapitulation table under its title into the open report.
    static void IspisiIzvjestaj(const QList<RedakRekapitulacije>& redovi, const QString& naslov);

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
