// A clerk the administrator makes in "Korisnici" and gives the rights of sales, as the users
// screen gives them, saves his first numbered sales documents on a database that holds the module
// rights: the numbering's reservations of his connection (written for every module) are his to
// write with any right of sales.
#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Slucaj {
    const char* login;
    QStringList prava;    // the operations of "Prodaja" the administrator ticks
    bool prijavljenPrije; // logged in before the administrator gave him the rights
};

} // namespace

TEST(NoviProdavac, HisFirstNumberedDocumentsAreSavedWithTheRightsOfSales) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    ado::TADOConnection& vlasnik = testsupport::connOwner();
    // The administrator's rows: the business entity and its unit. The document kind is the
    // shipped offer ("Ponude"), numbered per entity, unit and year.
    const QString ro =
        vlasnik
            .ExecuteScalar(
                "INSERT INTO RadneOrganizacije (Naziv) VALUES ('Novi prodavač d.o.o.') RETURNING ID")
            .toString();
    const QString pj =
        vlasnik
            .ExecuteScalar("INSERT INTO FakturiranjePoslovneJedinice (RadnaOrganizacijaID, Naziv, "
                           "Oznaka) VALUES ('" +
                           ro + "', 'Prodavaonica', 'NP') RETURNING ID")
            .toString();
    const QString ponude = testsupport::connMain()
                               .ExecuteScalar("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Ponude'")
                               .toString();
    ASSERT_FALSE(ponude.isEmpty()) << "the shipped offers are missing";
    // The clerks one after another on one counter, each gone before the next comes (one logged in
    // while the administrator was still giving him his rights): each takes the next number and
    // gives up the reservation of the connection before him, which is no longer there.
    const Slucaj slucajevi[] = {
        {"prodavac_pun", {"Pristup", "Dodavanje", "Izmjena", "Brisanje"}, false},
        {"prodavac_dodaje", {"Pristup", "Dodavanje"}, false},
        {"prodavac_samo_dodaje", {"Dodavanje"}, false},
        {"prodavac_ceka_prava", {"Pristup", "Dodavanje", "Izmjena"}, true},
    };
    // A clerk at another workstation took the counter's first number and is still logged in.
    sales::dokumenti::NoviDokumentProdaje dDrugog;
    dDrugog.kljuc = {ponude, ro, pj, {2031, 3, 1}};
    dDrugog.korisnik = testsupport::suiteParams().User;
    ASSERT_EQ(sales::dokumenti::SpremiDokumentProdaje(testsupport::connMain(), dDrugog, {}).broj, 1);
    int ocekivani = 2;
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.login);
        const QString login = QString::fromLatin1(s.login);
        testsupport::kreirajKorisnikaPrograma(login, QStringLiteral("Lozinka-1"));
        ado::ConnectionParams params = testsupport::suiteParams();
        params.User = login;
        params.Password = QStringLiteral("Lozinka-1");
        ado::TADOConnection veza;
        if (s.prijavljenPrije)
            veza.Open(params);
        for (const QString& p : s.prava)
            testsupport::dajPravoModulaKorisniku(login, QStringLiteral("Prodaja"), p);
        if (!s.prijavljenPrije)
            veza.Open(params);
        sales::dokumenti::NoviDokumentProdaje d;
        d.kljuc = {ponude, ro, pj, {2031, 3, 2}};
        d.korisnik = login;
        sales::dokumenti::NovaStavkaProdaje stavka;
        stavka.robaNaziv = QStringLiteral("Usluga");
        stavka.vrijednosti.Q = 1;
        stavka.vrijednosti.C = 10;
        const sales::dokumenti::SpremljeniDokument prvi =
            sales::dokumenti::SpremiDokumentProdaje(veza, d, {stavka});
        const sales::dokumenti::SpremljeniDokument drugi =
            sales::dokumenti::SpremiDokumentProdaje(veza, d, {stavka});
        EXPECT_EQ(prvi.broj, ocekivani);
        EXPECT_EQ(drugi.broj, ocekivani + 1);
        ocekivani += 2;
        // His connection holds his reservation beside the one of the workstation still logged in;
        // the one of the clerk before him, who is gone, is given up.
        EXPECT_EQ(
            veza.ExecuteScalar("SELECT string_agg(CASE WHEN Pid = pg_backend_pid() THEN 'njegov ' ELSE "
                               "'drugi ' END || Broj, ', ' ORDER BY Broj) FROM FunkcijeRezervacijeBrojeva")
                .toString(),
            "drugi 1, njegov " + QString::number(drugi.broj));
        veza.Close();
    }
}

// Whoever the administrator gives any write right of any module, or its access, numbers his
// documents: every such group role of the database writes the reservations whole.
TEST(NoviProdavac, EveryModulesRightsWriteTheReservations) {
    if (!testsupport::drziPravaModula())
        GTEST_SKIP() << "the suite's folder does not hold the module rights";
    EXPECT_EQ(
        testsupport::connOwner()
            .ExecuteScalar(
                "SELECT coalesce(string_agg(m.Naziv || ' ' || o.pravo, ', ' ORDER BY m.Naziv, o.pravo), '') "
                "FROM Moduli m CROSS JOIN (VALUES ('dodavanje'), ('izmjena'), ('brisanje'), ('pristup')) "
                "o(pravo) WHERE NOT EXISTS (SELECT 1 FROM pg_roles r WHERE r.rolname = UlogaPrava(m.ID, "
                "o.pravo) AND has_table_privilege(r.oid, 'funkcijerezervacijebrojeva', 'INSERT') AND "
                "has_table_privilege(r.oid, 'funkcijerezervacijebrojeva', 'UPDATE') AND "
                "has_table_privilege(r.oid, 'funkcijerezervacijebrojeva', 'DELETE'))")
            .toString()
            .toStdString(),
        "");
}
