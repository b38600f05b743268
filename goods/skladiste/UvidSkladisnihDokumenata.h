#pragma once

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace goods::skladiste {

// What the search asks: the period (both dates, or none), one partner, input or output kinds
// or one kind, one unit; an empty ID is "all".
struct UvjetiUvida {
    QDate od, doDatuma;
    bool period = false;
    QString partnerID;
    enum class Dokumenti { Svi, Ulazni, Izlazni, Jedan } dokumenti = Dokumenti::Svi;
    QString dokumentID;
    QString jedinicaID;
};
// The search statement (":ro" the entity; the other values as parameters of the same names).
QString SqlUvida(const UvjetiUvida& u);

// The stock documents' search as a model: the statements of its lookups and parameter row,
// the period the user's stock settings offer, the search with its values and the class of a
// found document, over the database.
class UvidSkladisnihDokumenata {
public:
    explicit UvidSkladisnihDokumenata(ado::TADOConnection& veza);

    // The one row of the lookups' values.
    static constexpr const char* UpitParametara =
        "SELECT CAST(NULL AS uuid) AS PoslovniPartnerID, CAST(NULL AS uuid) AS DokumentID, CAST(NULL AS "
        "uuid) AS PoslovnaJedinicaID, CAST(NULL AS timestamp) AS OdDatuma, CAST(NULL AS timestamp) AS "
        "DoDatuma";
    static constexpr const char* UpitPartnera =
        "SELECT ID, Naziv1, Naziv2, PorezniBroj, MaticniBroj, Mjesto, Adresa, Telefon, KontaktOsoba FROM "
        "PoslovniPartneri ORDER BY Naziv1";
    // The kinds of every class but invoicing, with their direction.
    static constexpr const char* UpitVrsta =
        "SELECT d.ID, d.Naziv, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS Izlazni FROM "
        "FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Naziv <> "
        "'Fakturiranje' ORDER BY d.Naziv";
    static constexpr const char* UpitJedinica =
        "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Naziv";

    // The period offered: the user's posting period, ending today when today lies within it.
    struct Period {
        bool postoji = false; // the user has stock settings
        QDate od, doDatuma;
    };
    Period PonudeniPeriod() const;
    // Sets the search of the conditions into the query, with the entity's ID.
    static void Postavi(ado::TADOQuery& q, const UvjetiUvida& u, const QString& radnaOrganizacijaID);
    // The name of a document class.
    QString NazivKlase(const QString& klasaID) const;

private:
    ado::TADOConnection& veza_;
};

} // namespace goods::skladiste
