/*
 * Supplies the list queries of the purchasing settings and creates a user's settings row on
 * demand.
 */
#include "goods/nabava/PostavkeNabave.h"

#include "framework/Upit.h"

namespace goods::nabava {

const char* PostavkeNabave::SqlDokumenata() {
    return "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata k ON "
           "k.ID = d.KlasaID WHERE k.Naziv = 'Prijemni list' ORDER BY d.Naziv";
}

const char* PostavkeNabave::SqlDjelatnika() {
    return "SELECT ID, Ime FROM FakturiranjeDjelatnici ORDER BY Ime";
}

// Calling it again is harmless to stored settings: the test and the insert are one statement,
// which adds nothing when the user's row exists.
void PostavkeNabave::UpisiRedak(ado::TADOConnection& conn, int uid) {
    framework::Izvrsi(
        conn,
        QStringLiteral("INSERT INTO NabavaPostavke (UserID) SELECT CAST(:uid AS integer) WHERE NOT "
                       "EXISTS (SELECT 1 FROM NabavaPostavke WHERE UserID = :postoji)"),
        {{"uid", uid}, {"postoji", uid}});
}

} // namespace goods::nabava
