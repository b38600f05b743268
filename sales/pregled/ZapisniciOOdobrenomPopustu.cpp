/*
 * Finds the sales items sold away from their list price and writes them as records of approved
 * discount. The work goes through two temporary tables: zoop_stavke holds the items with their
 * recalculated prices, zoop_zapisnici one row per future record. Numbering completes the second
 * table, then the headers and after them the items are inserted from the two. All steps share one
 * transaction, and a later run leaves out items that were already recorded.
 */
#include "sales/pregled/ZapisniciOOdobrenomPopustu.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "sales/pregled/SkupNovihRacuna.h"

namespace sales::pregled {

// The document's two discounts and its commission multiply into one factor k: 10 % and 5 % give
// 0.9 x 0.95 = 0.855. With an amount of 100, quantity 4, k = 0.9, VAT of 25 % and no return fee,
// the new price with VAT is 90 / 4 = 22.5 and the net one 100 / 1.25 x 0.9 / 4 = 18. Against a
// list price of 25 the item is recorded.
RezultatOdobrenogPopusta GenerirajZapisnikeOOdobrenomPopustu(ado::TADOConnection& conn,
                                                             const PodaciOdobrenogPopusta& p,
                                                             const QDateTime& sada) {
    RezultatOdobrenogPopusta r;
    // Should several kinds carry this name, the lowest ID is taken, so repeated runs use the same
    // one. The lookup comes before the transaction, as without the kind there is nothing to write.
    const QString dokument = documents::ID(
        documents::Skalar(conn,
                          QStringLiteral("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Zapisnik o "
                                         "odobrenom popustu' ORDER BY ID LIMIT 1"),
                          {}));
    if (dokument.isEmpty()) {
        r.poruka = QStringLiteral("Nije definiran dokument s nazivom \"Zapisnik o odobrenom popustu\".");
        return r;
    }
    // The temporary tables are made with ON COMMIT DROP, so they last as long as this transaction;
    // outside it each would be gone before the next statement.
    framework::UTransakciji(conn, [&] {
        // One run per entity at a time, so no sales item is recorded twice.
        framework::Zakljucaj(conn, QStringLiteral("ZapisniciOOdobrenomPopustu|") + p.radnaOrganizacijaID);
        // CREATE TEMP TABLE fails on a name already taken in the session, so leftovers go first.
        documents::Izvrsi(conn, QStringLiteral("DROP TABLE IF EXISTS zoop_stavke, zoop_zapisnici"), {});
        // Takes items of output kinds in the period; a NULL unit parameter means every unit.
        // Services, zero quantities, by which the prices would be divided, and items without a
        // list price are left out. NOT EXISTS drops an item that some record already names in
        // IzlazniDokumentID. PNP adds the consumption tax to the divisor of the net price: 25 %
        // and 3 % make 1.28.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "CREATE TEMP TABLE zoop_stavke ON COMMIT DROP AS SELECT x.*, ROUND(ROUND(CAST(x.IzlazniIznos "
                "* x.k "
                "AS numeric), 4) / x.IzlaznaKolicina, 4) AS NovaSPDV, ROUND(ROUND(CAST((x.IzlazniIznos - "
                "x.PovratnaNaknadaIznos) / (1 + (ISNULL(x.PorezNaDodanuVrijednostPosto, 0) + CASE WHEN x.PNP "
                "= 1 "
                "THEN ISNULL(x.PorezNaPotrosnjuPosto, 0) ELSE 0 END) / 100) * x.k AS numeric), 4) / "
                "x.IzlaznaKolicina, 4) AS NovaBezPDVa FROM (SELECT s.ID AS StavkaID, z.RadnaOrganizacijaID, "
                "z.PoslovnaJedinicaID, z.Datum, s.RobaID, r.Naziv AS RobaNaziv, s.IzlaznaKolicina, "
                "s.IzlazniIznos, s.PovratnaNaknadaIznos, s.PovratnaNaknadaCijena, "
                "s.PorezNaDodanuVrijednostPosto, "
                "s.PorezNaDodanuVrijednostID, s.PorezNaPotrosnjuPosto, s.PorezNaPotrosnjuID, "
                "s.IzlaznaCijenaCjenik, "
                "s.IzlaznaCijenaCjenikSPDVom, ISNULL(pj.PorezNaPotrosnju, 0) AS PNP, (1 - ISNULL(z.Popust1, "
                "0) / "
                "100.0) * (1 - ISNULL(z.Popust2, 0) / 100.0) * (1 - ISNULL(z.Provizija, 0) / 100.0) AS k "
                "FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
                "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r ON r.ID "
                "= "
                "s.RobaID LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
                "WHERE z.RadnaOrganizacijaID = CAST(:ro AS uuid) AND z.Datum >= :od AND z.Datum < :do AND "
                "ISNULL(d.Izlazni, 0) = 1 AND (CAST(:pj AS uuid) IS NULL OR z.PoslovnaJedinicaID = CAST(:pj "
                "AS "
                "uuid)) AND ISNULL(r.Usluga, 0) = 0 AND ISNULL(s.IzlaznaKolicina, 0) <> 0 AND "
                "ISNULL(s.IzlaznaCijenaCjenikSPDVom, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM "
                "FakturiranjeStavke x "
                "WHERE x.IzlazniDokumentID = s.ID)) x WHERE ABS(ROUND(ROUND(CAST(x.IzlazniIznos * x.k AS "
                "numeric), "
                "4) / x.IzlaznaKolicina, 4) - x.IzlaznaCijenaCjenikSPDVom) > 0.01"),
            {{QStringLiteral("ro"), documents::GuidParametar(p.radnaOrganizacijaID)},
             {QStringLiteral("od"), QDateTime(p.odDatuma, QTime(0, 0))},
             {QStringLiteral("do"), QDateTime(p.doDatuma.addDays(1), QTime(0, 0))},
             {QStringLiteral("pj"), documents::GuidParametar(p.poslovnaJedinicaID)}});
        // One record per unit and document date.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "CREATE TEMP TABLE zoop_zapisnici ON COMMIT DROP AS SELECT gen_random_uuid() AS RacunID, "
                "RadnaOrganizacijaID, PoslovnaJedinicaID, Datum, row_number() OVER (ORDER BY "
                "PoslovnaJedinicaID, Datum) AS Redoslijed FROM zoop_stavke GROUP BY RadnaOrganizacijaID, "
                "PoslovnaJedinicaID, Datum"),
            {});
        // The IDs of the records were already drawn in zoop_zapisnici, which lets headers and
        // items be inserted by separate statements that refer to the same RacunID.
        r.zapisnika =
            documents::Skalar(conn, QStringLiteral("SELECT COUNT(*) FROM zoop_zapisnici"), {}).toInt();
        // Leaves before any number is given out; the result then shows zero records and an empty
        // message.
        if (r.zapisnika == 0)
            return;
        // Has to come before the headers: the insert below reads Broj, DatumIzdavanja and
        // FiskalniBroj, which zoop_zapisnici does not have when it is created.
        NumerirajNoveRacune(conn, QStringLiteral("zoop_zapisnici"), p.radnaOrganizacijaID, dokument, QDate(),
                            true, sada);
        // Headers go in before the items that refer to them, in the order of unit and date, and
        // are left open with Zakljucen 0.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Broj, DatumIzdavanja, FiskalniBroj, Zakljucen) SELECT "
                "RacunID, RadnaOrganizacijaID, PoslovnaJedinicaID, CAST(:dok AS uuid), Datum, Broj, "
                "DatumIzdavanja, FiskalniBroj, 0 FROM zoop_zapisnici ORDER BY Redoslijed"),
            {{QStringLiteral("dok"), documents::GuidParametar(dokument)}});
        // Finds the record of each item by unit and date; IS NOT DISTINCT FROM also pairs items
        // without a unit, which a plain = would lose. The list price becomes the old price and the
        // effective one the new, so the amount is the change in value: 4 x (22.5 - 25) = -10. The
        // return fee is the same on both sides. Line numbers start at 1 in each record.
        r.stavki = documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
                "PorezNaDodanuVrijednostPosto, PorezNaDodanuVrijednostID, PorezNaPotrosnjuPosto, "
                "PorezNaPotrosnjuID, "
                "PovratnaNaknadaCijena, StaraPovratnaNaknadaCijena, StaraProdajnaCijenaBezPDVa, "
                "StaraProdajnaCijenaSPDVom, ProdajnaCijenaBezPDVa, ProdajnaCijenaSPDVom, "
                "ProdajniIznosSPDVom, "
                "IzlazniDokumentID) SELECT z.RacunID, row_number() OVER (PARTITION BY z.RacunID ORDER BY "
                "s.RobaNaziv, "
                "s.StavkaID), s.RobaID, s.RobaNaziv, s.IzlaznaKolicina, s.PorezNaDodanuVrijednostPosto, "
                "s.PorezNaDodanuVrijednostID, CASE WHEN s.PNP = 1 THEN s.PorezNaPotrosnjuPosto END, CASE "
                "WHEN s.PNP = "
                "1 THEN s.PorezNaPotrosnjuID END, s.PovratnaNaknadaCijena, s.PovratnaNaknadaCijena, "
                "s.IzlaznaCijenaCjenik, s.IzlaznaCijenaCjenikSPDVom, s.NovaBezPDVa, s.NovaSPDV, "
                "ROUND(CAST(s.IzlaznaKolicina * (s.NovaSPDV - s.IzlaznaCijenaCjenikSPDVom) AS numeric), 4), "
                "s.StavkaID FROM zoop_stavke s JOIN zoop_zapisnici z ON z.PoslovnaJedinicaID IS NOT DISTINCT "
                "FROM "
                "s.PoslovnaJedinicaID AND z.Datum = s.Datum"),
            {});
    });
    return r;
}

} // namespace sales::pregled
