// Rights of the sale screen's item commands: the user's own right, the module right where it
// is needed, and the authorisation by another user with the filters and texts of the command.
#include "pos/sale/PravaStavki.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Korisnik {
    QStringList prava; // the flag columns set for the user
    bool pristup = true;
    QStringList trazeno; // authorisations asked: filter | module filter | caption | description
    bool autorizira = false;

    pos::ProvjeraPrava provjera() {
        pos::ProvjeraPrava p;
        p.pravoKorisnika = [this](const QString& s) { return prava.contains(s); };
        p.pravoModula = [this](const QString& m, const QString& pr) {
            return m == "POS blagajna" && pr == "Pristup" && pristup;
        };
        p.autoriziraj = [this](const QString& f, const QString& fm, const QString& n, const QString& o) {
            trazeno << f + " | " + fm + " | " + n + " | " + o;
            return autorizira;
        };
        return p;
    }
};

TEST(PravaStavki, OwnRightAllowsWithoutAskingAnyoneElse) {
    struct {
        pos::KomandaStavke k;
        QStringList prava;
    } const slucajevi[] = {
        {pos::KomandaStavke::Cijena, {}},
        {pos::KomandaStavke::Popust, {"POSNeDozvoliUnosCijene"}},
        {pos::KomandaStavke::KolicinaPoslaneStavke, {"POSOmoguciBrisanjeStavkeNarudzbe"}},
        {pos::KomandaStavke::BrisanjeStavke, {}},
        {pos::KomandaStavke::BrisanjePoslaneStavke, {"POSOmoguciBrisanjeStavkeNarudzbe"}},
        {pos::KomandaStavke::Popust2NaRacun, {"POSDozvoliUnosPopust2NaRacun"}},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(static_cast<int>(s.k));
        Korisnik k;
        k.prava = s.prava;
        EXPECT_TRUE(pos::DozvoljenaKomanda(s.k, k.provjera()));
        EXPECT_TRUE(k.trazeno.isEmpty());
    }
}

TEST(PravaStavki, WithoutTheRightAnotherUserIsAskedWithTheCommandsTexts) {
    struct {
        pos::KomandaStavke k;
        QStringList prava;
        bool pristup;
        const char* trazeno;
    } const slucajevi[] = {
        {pos::KomandaStavke::Cijena,
         {"POSNeDozvoliUnosCijene"},
         true,
         "POSNeDozvoliUnosCijene = 0 |  | Autorizacija korisnika za unos cijene | Pravo unosa cijene u POS "
         "blagajni"},
        {pos::KomandaStavke::KolicinaPoslaneStavke,
         {},
         true,
         "POSOmoguciBrisanjeStavkeNarudzbe = 1 | Modul='POS blagajna' AND Pristup=1 | Autorizacija korisnika "
         "za "
         "promjenu količine | Pravo promjene količine stavke za koju je otišla narudžbenica kuhinji"},
        // The module right is needed as well: without it the right alone does not allow.
        {pos::KomandaStavke::BrisanjeStavke,
         {},
         false,
         "POSNeDozvoliPonistiUnos=0 | Modul='POS blagajna' AND Pristup=1 | Autorizacija korisnika za "
         "poništenje "
         "unosa | Pravo poništenja unosa u POS blagajni"},
        {pos::KomandaStavke::PonistenjeRacunaSKuhinjom,
         {},
         true,
         "POSNeDozvoliPonistiUnos=0 AND POSOmoguciBrisanjeStavkeNarudzbe=1 | Modul='POS blagajna' AND "
         "Pristup=1 | "
         "Autorizacija korisnika za brisanje računa | Pravo brisanja računa za koji su otišle narudžbenice "
         "kuhinji"},
        {pos::KomandaStavke::Popust1NaRacun,
         {},
         true,
         "POSDozvoliUnosPopust1NaRacun = 1 |  | Autorizacija korisnika za unos popusta 1 na račun | Pravo "
         "unosa "
         "popusta 1 na račun u POS blagajni"},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.trazeno);
        for (bool autorizira : {false, true}) {
            Korisnik k;
            k.prava = s.prava;
            k.pristup = s.pristup;
            k.autorizira = autorizira;
            EXPECT_EQ(pos::DozvoljenaKomanda(s.k, k.provjera()), autorizira);
            EXPECT_EQ(k.trazeno, QStringList{QString::fromUtf8(s.trazeno)});
        }
    }
}

} // namespace
