/*
 * Fills a database with one payroll run ready to be calculated and hands back its ID. The order
 * follows the dependencies: initial data and rights first, then the entity and its employees,
 * their groups, the run, its headers and finally the wage lines. Later statements find earlier
 * rows by name or by the IDs kept in local variables. The employee inserts select the whole table
 * without a filter, so the data has the intended shape only when no other employees are present.
 * The run comes back uncalculated; the caller calculates it.
 */
#pragma once

// The run the payroll benchmarks work on: the company's initial data, the clerk's rights, an
// entity of n employees (half in Zagreb, half in Samobor, a third with a child), each with his
// contribution and tax group and five gross wage lines, put into a run of January 2026 paid in
// February 2026. Answers the run.
#include "platform/ado/TADOConnection.h"
#include "shell/ConstantValues.h"
#include "testsupport/ScriptedDialogs.h"
#include "testsupport/TestDatabase.h"

namespace placebench {

inline QString PripremiObracun(int kDjelatnika, int kStavaka) {
    QString obracun;
    // The initial data and the entity are written through the owner's connection, the employees
    // and the run through connMain.
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    {
        // The block limits both helper objects to the loading of the initial data: they are gone
        // before the rights are granted below.
        testsupport::ScriptedDialogs tiho;
        tiho.allowUnscriptedNotices(true);
        const testsupport::BezZadanihPrava zadanaPrava;
        shell::InicijalizacijaPodataka(vlasnik, qEnvironmentVariable("WELMO_SOURCE_DIR") +
                                                    "/shell/constantvalues.ini");
    }
    for (const char* m : {"Plaće", "Kadrovska evidencija"})
        for (const char* o : {"Pristup", "Dodavanje", "Izmjena", "Brisanje"})
            testsupport::dajPravoModula(QString::fromUtf8(m), QString::fromLatin1(o));
    ado::TADOConnection& c = testsupport::connMain();
    // connMain returns a shared connection, so this longer limit stays in force for the caller's
    // calculation and reports too.
    c.CommandTimeout = 1800;
    const QString ro =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Bench plaće d.o.o.') RETURNING ID::text")
            .toString();
    // Looked up by name among the initial data, which must therefore be loaded already. The ID
    // ties the groups, the wage type and the run to the same income type.
    const QString placa =
        c.ExecuteScalar("SELECT ID::text FROM PlacaVrsteDohotka WHERE Naziv = 'Plaća'").toString();
    c.Execute(QString("INSERT INTO KadrovskaDjelatnici (Ime, Prezime, OIB) SELECT 'Ime' || i, 'Prezime' || "
                      "lpad(i::text, 5, '0'), lpad(i::text, 11, '0') FROM generate_series(1, %1) i")
                  .arg(kDjelatnika));
    c.Execute(
        "INSERT INTO KadrovskaDjelatniciRadnaMjesta (DjelatnikID, RadnaOrganizacijaID, OdDatuma, PrimaPlacu) "
        "SELECT ID, '" +
        ro + "', DATE '2020-01-01', 1 FROM KadrovskaDjelatnici");
    // The number is the padded counter, so its parity alternates: employee 1 goes to Samobor,
    // employee 2 to Zagreb.
    c.Execute(
        "INSERT INTO KadrovskaDjelatniciPrebivalista (DjelatnikID, OdDatuma, OpcinaID) SELECT D.ID, DATE "
        "'2020-01-01', (SELECT ID FROM Opcine WHERE Naziv = CASE WHEN D.OIB::bigint % 2 = 0 THEN 'Zagreb' "
        "ELSE "
        "'Samobor' END) FROM KadrovskaDjelatnici D");
    // The child factor goes to every third employee: 3, 6, 9 and so on get 0.5, which makes 333 of
    // 1000.
    c.Execute("INSERT INTO KadrovskaDjelatniciOslobodjenja (DjelatnikID, OdDatuma, FaktorOsobni, "
              "FaktorDjeca) SELECT "
              "ID, DATE '2020-01-01', 1, CASE WHEN OIB::bigint % 3 = 0 THEN 0.5 ELSE 0 END FROM "
              "KadrovskaDjelatnici");
    // The group is found by its exact name. A scalar subquery without a match yields NULL rather
    // than an error, so a renamed group would show up only later.
    c.Execute(
        "INSERT INTO PlacaDjelatnikDoprinos (DjelatnikID, VaziOdDatuma, GrupaDoprinosaID, VrstaDohotkaID) "
        "SELECT "
        "D.ID, DATE '2020-01-01', (SELECT ID FROM PlacaGrupaDoprinosa WHERE Naziv = 'Radnik - I. i II. stup "
        "mirovinskog osiguranja'), '" +
        placa + "' FROM KadrovskaDjelatnici D");
    c.Execute("INSERT INTO PlacaDjelatnikPorez (DjelatnikID, VaziOdDatuma, GrupaPorezaID, VrstaDohotkaID) "
              "SELECT D.ID, "
              "DATE '2020-01-01', (SELECT ID FROM PlacaGrupaPoreza WHERE Naziv = 'Porez na dohodak'), '" +
              placa + "' FROM KadrovskaDjelatnici D");
    // The SELECT supplies the unit's ID, so the wage type is inserted only if the unit 'Iznos
    // bruto' exists; otherwise no ID comes back.
    const QString vrsta =
        c.ExecuteScalar("INSERT INTO PlacaVrsteZarada (Naziv, VrstaDohotkaID, JMZaradaID, ObracunDoprinosa, "
                        "ObracunPoreza, KoeficijentVrsteZarada) SELECT 'Bruto', '" +
                        placa +
                        "', ID, 1, 1, 1 FROM PlacaJMZarada WHERE Naziv = 'Iznos bruto' RETURNING ID::text")
            .toString();
    obracun = c.ExecuteScalar(
                   "INSERT INTO PlacaObracunParametri (RadnaOrganizacijaID, VrstaDohotkaID, GodinaObracuna, "
                   "MjesecObracuna, DatumObracuna, DatumIsplate, PlacaObracunata, ObradaObustava) VALUES ('" +
                   ro + "', '" + placa +
                   "', 2026, 1, DATE '2026-01-31', DATE '2026-02-10', 0, 1) "
                   "RETURNING ID::text")
                  .toString();
    // Employees are added one by one in surname order, which the zero padding makes the order of
    // their numbers. This has to come before the lines: the next insert selects the run's headers
    // and would write nothing if there were none.
    c.Execute("SELECT PlacaDodajDjelatnika('" + obracun + "', ID) FROM KadrovskaDjelatnici ORDER BY Prezime");
    c.Execute(
        QString(
            "INSERT INTO PlacaStavke (ZaglavljeID, RedniBroj, VrstaZaradeID, Koeficijent, BrutoOsnovica) "
            "SELECT Z.ID, n, '%1', 1, 200 + (Z.RedniBroj % 50) * 37.13 + n * 11.07 FROM PlacaZaglavlja Z, "
            "generate_series(1, %2) n WHERE Z.ObracunID = '%3'")
            .arg(vrsta)
            .arg(kStavaka)
            .arg(obracun));
    // Gives PostgreSQL current statistics on the freshly filled tables before the caller starts
    // timing.
    c.Execute("ANALYZE");
    return obracun;
}

} // namespace placebench
