/*
 * Supplies the layout of the stock settings and the condition that finds the connected user's row.
 * Asking for that condition can also write to the database, as it creates the row when the user
 * has none.
 */
#include "goods/skladiste/PostavkeSkladista.h"

#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"

#include <stdexcept>

namespace goods::skladiste {

using framework::VrstaPolja;

// The class names in the two document lookups are the same ones the period postings select by, so
// renaming a class in the data affects both. In the employee lookup a null NijeAktivan counts as
// active.
QList<framework::StranicaPostavki> StranicePostavkiSkladista() {
    return {
        {"Knjiženje",
         {{"Period u kojem je dozvoljeno knjiženje i iz kojeg se prikazuju podaci:",
           {{"KnjizenjeOdDatuma", "Od datuma:", VrstaPolja::Datum},
            {"KnjizenjeDoDatuma", "Do datuma:", VrstaPolja::Datum}}}}},
        {"Pretpostavljeno",
         {{"Dokumenti koji se otvaraju pritiskom na gumbove na alatnoj traci:",
           {{"DefaultUlazniDokumentID", "Ulazni:", VrstaPolja::Sifra,
             "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
             "d.KlasaID WHERE k.Naziv = 'Primke' ORDER BY d.Naziv"},
            {"DefaultIzlazniDokumentID", "Izlazni:", VrstaPolja::Sifra,
             "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON k.ID = "
             "d.KlasaID WHERE k.Naziv = 'Izdatnice' ORDER BY d.Naziv"}}},
          {"Djelatnik koji se inicijalizira kod unosa novog dokumenta:",
           {{"DefaultDjelatnikID", "Ime:", VrstaPolja::Sifra,
             "SELECT ID, Ime FROM FakturiranjeDjelatnici WHERE ISNULL(NijeAktivan, 0) = 0 ORDER BY Ime"}}}}}};
}

QString RedakPostavkiSkladista(ado::TADOConnection& conn) {
    const int uid = framework::UidKorisnika(conn);
    // A negative number means no matching user; stopping here keeps a row from being inserted for
    // it.
    if (uid < 0)
        throw std::runtime_error("Prijavljeni korisnik nije u popisu korisnika baze.");
    // The number is an int, so joining it into the statement text needs no quoting.
    const QString redak = "UserID = " + QString::number(uid);
    // Only a missing row is inserted: a user who keeps his row but may not add one still opens it.
    if (conn.ExecuteScalar("SELECT count(*) FROM SkladisnoPostavke WHERE " + redak).toInt() == 0)
        conn.Execute("INSERT INTO SkladisnoPostavke (UserID) VALUES (" + QString::number(uid) + ")");
    return redak;
}

} // namespace goods::skladiste
