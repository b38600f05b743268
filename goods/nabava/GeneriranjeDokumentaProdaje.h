#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace goods::nabava {

// One item of the purchasing document that becomes a sales item.
struct IzvornaStavka {
    QString RobaID;
    double UlaznaKolicina = 0;
    double UlazKomada = 0;
    QString LOTBroj;
};

// What the user chose for the sales document.
struct NoviDokumentProdaje {
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QString DokumentID;
    QString PoslovniPartnerID;
    QString FakturiraID;
    QString NacinPlacanjaID;
    QDateTime Datum;
    QDateTime Valuta;
};

// What the dialog proposes: the unit (the kind's default, else the entity's sales unit, while
// active), the kind (the purchase kind's default, else the user's invoice kind, else the kind
// "Otpremnice", among the sales classes), and the user's clerk and payment method while they
// exist; empty where there is none.
struct ZadanoDokumentaProdaje {
    QString poslovnaJedinicaID, dokumentID, fakturiraID, nacinPlacanjaID;
};

// The sales document made from the items of a purchasing document: a numbered header of the
// chosen kind for the buyer, and one item per source item (numbered 1, 2, 3 ... in the source's
// order) with its goods, quantity, pieces and LOT number, priced from the unit's sales price lists
// on the date (prices with VAT by the unit, cash-invoice items for a cash-invoice kind). Header
// and items are one transaction: a failed item leaves no document behind.
class GeneriranjeDokumentaProdaje {
public:
    explicit GeneriranjeDokumentaProdaje(ado::TADOConnection& conn) : conn_(conn) {}

    // The dialog's parameter row (every column null) and its lookups: the entity's (:ro) active
    // units, the kinds of the sales classes, the partners, clerks and payment methods.
    static QString SqlParametara();
    static QString SqlJedinica();
    static QString SqlVrsta();
    static QString SqlPartnera();
    static QString SqlDjelatnika();
    static QString SqlNacinaPlacanja();
    ZadanoDokumentaProdaje Zadano(const QString& jedinicaVrste, const QString& vrstaVrste,
                                  const QString& jedinicaSubjekta) const;

    // The new header's ID, or empty when nothing was made (the failure has shown its message).
    // `napredak` (may be empty) is told the number of each item as it is added.
    QString Generiraj(const NoviDokumentProdaje& d, const QList<IzvornaStavka>& stavke,
                      const std::function<void(int, int)>& napredak = {});

    // The items of the new header, numbered 1, 2, 3 ...; false when one was refused (the refusal
    // has shown its message).
    bool GenerirajStavkeIzlaza(const QString& ZaglavljeID, const NoviDokumentProdaje& d,
                               const QList<IzvornaStavka>& stavke,
                               const std::function<void(int, int)>& napredak);

private:
    ado::TADOConnection& conn_;
};

} // namespace goods::nabava
