// Rights of the sale screen's item commands: the user's own right, the module right where it
// is needed, and the authorisation by another user with the filters and texts of the command.
#include "pos/prodaja/PravaStavki.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Plays the user for one case: the fields are set first, provjera() turns them into the callbacks,
// and trazeno afterwards shows what the command asked for.
struct Korisnik {
    QStringList prava; // the flag columns set for the user
    bool pristup = true;
    QStringList trazeno; // authorisations asked: filter | module filter | caption | description
    bool autorizira = false;

    // The callbacks hold this, not copies of the fields, so the Korisnik must outlive the returned
    // ProvjeraPrava and stay in place. Fields changed after the call still take effect.
    pos::prodaja::ProvjeraPrava provjera() {
        pos::prodaja::ProvjeraPrava p;
        p.pravoKorisnika = [this](const QString& s) { return prava.contains(s); };
        // Answers yes for this one pair of module and right, so a command that asks under another
        // name is refused even with pristup set.
        p.pravoModula = [this](const QString& m, const QString& pr) {
            return m == "POS blagajna" && pr == "Pristup" && pristup;
        };
        p.autoriziraj = [this](const QString& f, const QString& fm, const QString& n, const QString& o) {
            // An empty module filter leaves two spaces between the bars, as in "= 0 |  |
            // Autorizacija", and the expected texts below keep them.
            trazeno << f + " | " + fm + " | " + n + " | " + o;
            return autorizira;
        };
        return p;
    }
};

// A flag may forbid or permit: Cijena passes with no flag set, since POSNeDozvoliUnosCijene
// forbids it, while Popust passes even with that flag. The commands for sent items need
// POSOmoguciBrisanjeStavkeNarudzbe to be present.
TEST(PravaStavki, OwnRightAllowsWithoutAskingAnyoneElse) {
    struct {
        pos::prodaja::KomandaStavke k;
        QStringList prava;
    } const slucajevi[] = {
        {pos::prodaja::KomandaStavke::Cijena, {}},
        {pos::prodaja::KomandaStavke::Popust, {"POSNeDozvoliUnosCijene"}},
        {pos::prodaja::KomandaStavke::KolicinaPoslaneStavke, {"POSOmoguciBrisanjeStavkeNarudzbe"}},
        {pos::prodaja::KomandaStavke::BrisanjeStavke, {}},
        {pos::prodaja::KomandaStavke::BrisanjePoslaneStavke, {"POSOmoguciBrisanjeStavkeNarudzbe"}},
        {pos::prodaja::KomandaStavke::Popust2NaRacun, {"POSDozvoliUnosPopust2NaRacun"}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(static_cast<int>(s.k));
        Korisnik k;
        k.prava = s.prava;
        EXPECT_TRUE(pos::prodaja::DozvoljenaKomanda(s.k, k.provjera()));
        // autorizira stays false here, so a request would both refuse the command and leave a
        // trace in trazeno.
        EXPECT_TRUE(k.trazeno.isEmpty());
    }
}

TEST(PravaStavki, WithoutTheRightAnotherUserIsAskedWithTheCommandsTexts) {
    struct {
        pos::prodaja::KomandaStavke k;
        QStringList prava;
        bool pristup;
        const char* trazeno;
    } const slucajevi[] = {
        {pos::prodaja::KomandaStavke::Cijena,
         {"POSNeDozvoliUnosCijene"},
         true,
         "POSNeDozvoliUnosCijene = 0 |  | Autorizacija korisnika za unos cijene | Pravo unosa cijene u POS "
         "blagajni"},
        {pos::prodaja::KomandaStavke::KolicinaPoslaneStavke,
         {},
         true,
         "POSOmoguciBrisanjeStavkeNarudzbe = 1 | Modul='POS blagajna' AND Pristup=1 | Autorizacija korisnika "
         "za "
         "promjenu količine | Pravo promjene količine stavke za koju je otišla narudžbenica kuhinji"},
        // The module right is needed as well: without it the right alone does not allow.
        {pos::prodaja::KomandaStavke::BrisanjeStavke,
         {},
         false,
         "POSNeDozvoliPonistiUnos=0 | Modul='POS blagajna' AND Pristup=1 | Autorizacija korisnika za "
         "poništenje "
         "unosa | Pravo poništenja unosa u POS blagajni"},
        {pos::prodaja::KomandaStavke::PonistenjeRacunaSKuhinjom,
         {},
         true,
         "POSNeDozvoliPonistiUnos=0 AND POSOmoguciBrisanjeStavkeNarudzbe=1 | Modul='POS blagajna' AND "
         "Pristup=1 | "
         "Autorizacija korisnika za brisanje računa | Pravo brisanja računa za koji su otišle narudžbenice "
         "kuhinji"},
        {pos::prodaja::KomandaStavke::Popust1NaRacun,
         {},
         true,
         "POSDozvoliUnosPopust1NaRacun = 1 |  | Autorizacija korisnika za unos popusta 1 na račun | Pravo "
         "unosa "
         "popusta 1 na račun u POS blagajni"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.trazeno);
        // Both answers are tried, because without the right the result must be exactly what the
        // authorisation returns.
        for (bool autorizira : {false, true}) {
            // A new user for each answer, so trazeno starts empty and holds the requests of one
            // call.
            Korisnik k;
            k.prava = s.prava;
            k.pristup = s.pristup;
            k.autorizira = autorizira;
            EXPECT_EQ(pos::prodaja::DozvoljenaKomanda(s.k, k.provjera()), autorizira);
            // Comparing the whole list also fails on a second request, not just on a wrong text.
            EXPECT_EQ(k.trazeno, QStringList{QString::fromUtf8(s.trazeno)});
        }
    }
}

} // namespace
