/*
 * Builds a sales document from purchase items in one transaction, and supplies the dialog with its
 * lookups and proposed values. Generiraj writes the header first, because GenerirajStavkeIzlaza
 * hangs the items on its ID. A refusal at either step is turned into an exception, so that the
 * transaction rolls back and the caller gets an empty ID. Zadano checks each ID against the tables
 * before proposing it. The Sql functions only return text; whoever runs SqlJedinica has to bind
 * :ro.
 */
#include "goods/nabava/GeneriranjeDokumentaProdaje.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QUuid>

namespace goods::nabava {

namespace {

// Thrown inside the transaction so that it rolls back after an item the price lists refused.
struct StavkaNijeDodana {};

} // namespace

// Opens no transaction of its own and stops at the first refused item, with the earlier ones
// already added. A caller must therefore roll back on false, as Generiraj does by throwing.
bool GeneriranjeDokumentaProdaje::GenerirajStavkeIzlaza(const QString& ZaglavljeID,
                                                        const NoviDokumentProdaje& d,
                                                        const QList<IzvornaStavka>& stavke,
                                                        const std::function<void(int, int)>& napredak) {
    // The class of the kind is recognised by its exact name, so renaming that class in the
    // register would turn its items into ordinary ones here.
    const bool gotovinski =
        framework::Skalar(conn_,
                          "SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                          "k.ID = d.KlasaID WHERE d.ID = :id",
                          {{"id", d.DokumentID}})
            .toString() == QStringLiteral("Gotovinski računi");
    // Depends on the unit alone, so it is read once and passed with every item.
    const bool sPDVom = funkcije::DajPoCijeniSaPDVom(conn_, d.PoslovnaJedinicaID);
    int n = 0;
    for (const IzvornaStavka& s : stavke) {
        ++n;
        // Reported before the item is added, so a refused item has already been announced. For
        // three items the calls are (1, 3), (2, 3) and (3, 3).
        if (napredak)
            napredak(n, static_cast<int>(stavke.size()));
        if (!funkcije::DodajIzlaznuStavkuDokumenta(conn_, ZaglavljeID, n, s.RobaID, d.Datum, s.UlaznaKolicina,
                                                   s.LOTBroj, s.UlazKomada, d.PoslovnaJedinicaID,
                                                   d.PoslovniPartnerID, sPDVom, gotovinski))
            return false;
    }
    return true;
}

QString GeneriranjeDokumentaProdaje::Generiraj(const NoviDokumentProdaje& d,
                                               const QList<IzvornaStavka>& stavke,
                                               const std::function<void(int, int)>& napredak) {
    QString id;
    try {
        // Leaving the lambda normally means success, so both refusals inside it have to leave by
        // an exception; a plain return would keep a header without its items.
        framework::UTransakciji(conn_, [&] {
            funkcije::DodajZaglavljeDokumenta(conn_, d.RadnaOrganizacijaID, d.PoslovnaJedinicaID,
                                              d.DokumentID, d.PoslovniPartnerID, d.FakturiraID,
                                              d.NacinPlacanjaID, d.Datum, d.Valuta, true, id);
            if (id.isEmpty())
                throw StavkaNijeDodana{};
            if (!GenerirajStavkeIzlaza(id, d, stavke, napredak))
                throw StavkaNijeDodana{};
        });
    } catch (const StavkaNijeDodana&) {
        // The header's ID may already be in `id` here although the header was rolled back, so an
        // empty string is returned instead.
        return {};
    } catch (const ado::EAbort&) {
        // The routine that refused has shown its message; the transaction is rolled back.
        return {};
    }
    return id;
}

// The casts give each column its type although the single row holds only nulls, so that the fields
// can be edited as IDs and dates.
QString GeneriranjeDokumentaProdaje::SqlParametara() {
    return QStringLiteral("SELECT CAST(NULL AS uuid) AS PoslovnaJedinicaID, CAST(NULL AS uuid) AS "
                          "DokumentID, CAST(NULL AS timestamp) AS Datum, CAST(NULL AS uuid) AS "
                          "PoslovniPartnerID, CAST(NULL AS timestamp) AS DatumValute, CAST(NULL AS "
                          "uuid) AS FakturiraID, CAST(NULL AS uuid) AS NacinPlacanjaID");
}

QString GeneriranjeDokumentaProdaje::SqlJedinica() {
    return QStringLiteral(
        "SELECT ID, Oznaka, Naziv, ISNULL(PorezNaPotrosnju, 0) AS PorezNaPotrosnju, "
        "ISNULL(PovratnaNaknada, 0) AS PovratnaNaknada FROM FakturiranjePoslovneJedinice WHERE "
        "RadnaOrganizacijaID = :ro AND ISNULL(StatusNijeAktivna, 0) = 0 ORDER BY Naziv");
}

QString GeneriranjeDokumentaProdaje::SqlVrsta() {
    return QStringLiteral(
        "SELECT d.ID, d.Oznaka, d.Naziv, ISNULL(d.Ulazni, 0) AS Ulazni, ISNULL(d.Izlazni, 0) AS "
        "Izlazni, k.Naziv AS Klasa FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
        "k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Računi', 'Gotovinski računi', 'Prodaja') "
        "ORDER BY d.Naziv");
}

QString GeneriranjeDokumentaProdaje::SqlPartnera() {
    return QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1");
}

QString GeneriranjeDokumentaProdaje::SqlDjelatnika() {
    return QStringLiteral("SELECT ID, Ime, Naziv, Oznaka FROM FakturiranjeDjelatnici ORDER BY Ime");
}

QString GeneriranjeDokumentaProdaje::SqlNacinaPlacanja() {
    return QStringLiteral("SELECT ID, Naziv FROM FakturiranjeNaciniPlacanja ORDER BY Naziv");
}

// Each value has its own fallbacks, and one that cannot be confirmed stays empty without affecting
// the others.
ZadanoDokumentaProdaje GeneriranjeDokumentaProdaje::Zadano(const QString& jedinicaVrste,
                                                           const QString& vrstaVrste,
                                                           const QString& jedinicaSubjekta) const {
    // An empty ID answers false without a query. Otherwise the ID is brought to the form without
    // braces and counted by the given statement, which must name its parameter :id.
    auto ima = [this](const char* sql, const QString& id) {
        return !id.isEmpty() && framework::Skalar(conn_, QString::fromUtf8(sql),
                                                  {{"id", QUuid(id).toString(QUuid::WithoutBraces)}})
                                        .toInt() > 0;
    };
    const char* uJedinicama =
        "SELECT count(*) FROM FakturiranjePoslovneJedinice WHERE ID = CAST(:id AS uuid) AND "
        "ISNULL(StatusNijeAktivna, 0) = 0";
    const char* uVrstama =
        "SELECT count(*) FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
        "k.ID = d.KlasaID WHERE d.ID = CAST(:id AS uuid) AND k.Naziv IN ('Računi', 'Gotovinski "
        "računi', 'Prodaja')";
    ZadanoDokumentaProdaje z;
    QString pj = jedinicaVrste;
    if (!ima(uJedinicama, pj))
        pj = jedinicaSubjekta;
    // Tested again because `pj` may now be the entity's unit, which has not been checked yet.
    if (ima(uJedinicama, pj))
        z.poslovnaJedinicaID = pj;
    // The user's sales settings.
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&conn_);
    p.SQL.SetText(
        QStringLiteral("SELECT p.DefaultDokumentRacunaID, p.DefFakturiraID, p.DefNacinPlacanjaID FROM "
                       "FakturiranjePostavke p WHERE p.UserID = :k LIMIT 1"));
    p.Parameters.ParamByName("k").SetValue(framework::UidKorisnika(conn_));
    p.Open();
    z.dokumentID = vrstaVrste;
    // The purchase kind's default wins if it is of a sales class. Otherwise the user's setting is
    // used if it is of one, and 'Otpremnice' is looked up only when that setting is filled in but
    // is not of a sales class. Without a setting the kind stays empty.
    if (!ima(uVrstama, z.dokumentID)) {
        z.dokumentID.clear();
        const QString zadana = p.IsEmpty() ? QString() : p.FieldByName("DefaultDokumentRacunaID").AsString();
        if (!zadana.isEmpty()) {
            if (ima(uVrstama, zadana))
                z.dokumentID = zadana;
            else
                z.dokumentID =
                    framework::Skalar(
                        conn_, "SELECT d.ID FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
                               "k ON k.ID = d.KlasaID WHERE d.Naziv = 'Otpremnice' AND k.Naziv IN "
                               "('Računi', 'Gotovinski računi', 'Prodaja') LIMIT 1")
                        .toString();
        }
    }
    // A user without a settings row gets neither a clerk nor a payment method; an ID that is no
    // longer in its register is dropped as well.
    if (!p.IsEmpty()) {
        const QString f = p.FieldByName("DefFakturiraID").AsString();
        if (ima("SELECT count(*) FROM FakturiranjeDjelatnici WHERE ID = CAST(:id AS uuid)", f))
            z.fakturiraID = f;
        const QString n = p.FieldByName("DefNacinPlacanjaID").AsString();
        if (ima("SELECT count(*) FROM FakturiranjeNaciniPlacanja WHERE ID = CAST(:id AS uuid)", n))
            z.nacinPlacanjaID = n;
    }
    return z;
}

} // namespace goods::nabava
