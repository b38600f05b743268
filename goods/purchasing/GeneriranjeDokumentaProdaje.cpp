/*
 * Creates a sales document from incoming items: a header and one output line per item, saved
 * together or not at all. Generiraj opens a transaction on conn_, adds the header, whose ID comes
 * back through a reference, and hands that ID to GenerirajStavkeIzlaza for the lines. A refusal
 * leaves the transaction as an exception, and the caller gets an empty ID.
 */
#include "goods/purchasing/GeneriranjeDokumentaProdaje.h"

#include "framework/Upit.h"
#include "funkcije/Cijene.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "platform/ado/EAbort.h"

namespace purchasing {

namespace {

// Thrown inside the transaction so that it rolls back after an item the price lists refused.
struct StavkaNijeDodana {};

} // namespace

// Needs the caller's transaction: it stops at the first refused item and returns false, leaving
// the lines already added to be rolled back there. An empty list returns true, so a document with
// a header alone can result.
bool GeneriranjeDokumentaProdaje::GenerirajStavkeIzlaza(const QString& ZaglavljeID,
                                                        const NoviDokumentProdaje& d,
                                                        const QList<IzvornaStavka>& stavke,
                                                        const std::function<void(int, int)>& napredak) {
    // The class is recognised by its name, so renaming it in the data changes how the lines are
    // added.
    const bool gotovinski =
        framework::Skalar(conn_,
                          "SELECT k.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
                          "k.ID = d.KlasaID WHERE d.ID = :id",
                          {{"id", d.DokumentID}})
            .toString() == QStringLiteral("Gotovinski računi");
    const bool sPDVom = funkcije::DajPoCijeniSaPDVom(conn_, d.PoslovnaJedinicaID);
    int n = 0;
    for (const IzvornaStavka& s : stavke) {
        ++n;
        // Reported before the item is added, so 3 of 3 does not yet mean success.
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
        return {};
    } catch (const ado::EAbort&) {
        // The routine that refused has shown its message; the transaction is rolled back.
        return {};
    }
    return id;
}

} // namespace purchasing
