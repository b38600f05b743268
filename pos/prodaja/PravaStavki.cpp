/*
 * Decides whether a command of the sale screen may run, using a table with one row per command.
 * The module right is checked first, then the user's own columns, and if one of them fails another
 * user is asked to authorise with the filter and texts of the same row. The questions go out
 * through the callbacks of `ProvjeraPrava`, so the decision itself touches neither database nor
 * screen; `DozvoljenaKomandaProdaje` connects them to the running program.
 */
#include "pos/prodaja/PravaStavki.h"

#include "framework/ShellHooks.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/prodaja/UslugeProdaje.h"

namespace pos::prodaja {

namespace {

constexpr char kModul[] = "POS blagajna";

// The columns have two senses: a "NeDozvoli" column forbids and must be false, a "Dozvoli" or
// "Omoguci" column permits and must be true. The filter repeats the same condition in SQL for the
// authorising user, so column, needed value and filter have to be changed together. An unused
// second column is an empty string, not null, because its first character is read.
const PravoKomande kPrava[] = {
    {KomandaStavke::Cijena, false, "POSNeDozvoliUnosCijene", false, "", "POSNeDozvoliUnosCijene = 0", false,
     "Autorizacija korisnika za unos cijene", "Pravo unosa cijene u POS blagajni"},
    {KomandaStavke::Iznos, false, "POSNeDozvoliUnosIznosa", false, "", "POSNeDozvoliUnosIznosa = 0", false,
     "Autorizacija korisnika za unos iznosa", "Pravo unosa iznosa u POS blagajni"},
    {KomandaStavke::Popust, false, "POSNeDozvoliUnosPopusta", false, "", "POSNeDozvoliUnosPopusta = 0", false,
     "Autorizacija korisnika za unos popusta", "Pravo unosa popusta u POS blagajni"},
    {KomandaStavke::KolicinaPoslaneStavke, true, "POSOmoguciBrisanjeStavkeNarudzbe", true, "",
     "POSOmoguciBrisanjeStavkeNarudzbe = 1", true, "Autorizacija korisnika za promjenu količine",
     "Pravo promjene količine stavke za koju je otišla narudžbenica kuhinji"},
    {KomandaStavke::BrisanjeStavke, true, "POSNeDozvoliPonistiUnos", false, "", "POSNeDozvoliPonistiUnos=0",
     true, "Autorizacija korisnika za poništenje unosa", "Pravo poništenja unosa u POS blagajni"},
    {KomandaStavke::BrisanjePoslaneStavke, true, "POSNeDozvoliPonistiUnos", false,
     "POSOmoguciBrisanjeStavkeNarudzbe", "POSNeDozvoliPonistiUnos=0 AND POSOmoguciBrisanjeStavkeNarudzbe=1",
     true, "Autorizacija korisnika za brisanje stavke računa",
     "Pravo brisanja stavke za koju je otišla narudžbenica kuhinji"},
    {KomandaStavke::PonistenjeRacuna, true, "POSNeDozvoliPonistiUnos", false, "", "POSNeDozvoliPonistiUnos=0",
     true, "Autorizacija korisnika za poništenje unosa", "Pravo poništenja unosa u POS blagajni"},
    {KomandaStavke::PonistenjeRacunaSKuhinjom, true, "POSNeDozvoliPonistiUnos", false,
     "POSOmoguciBrisanjeStavkeNarudzbe", "POSNeDozvoliPonistiUnos=0 AND POSOmoguciBrisanjeStavkeNarudzbe=1",
     true, "Autorizacija korisnika za brisanje računa",
     "Pravo brisanja računa za koji su otišle narudžbenice kuhinji"},
    {KomandaStavke::Popust1NaRacun, false, "POSDozvoliUnosPopust1NaRacun", true, "",
     "POSDozvoliUnosPopust1NaRacun = 1", false, "Autorizacija korisnika za unos popusta 1 na račun",
     "Pravo unosa popusta 1 na račun u POS blagajni"},
    {KomandaStavke::Popust2NaRacun, false, "POSDozvoliUnosPopust2NaRacun", true, "",
     "POSDozvoliUnosPopust2NaRacun = 1", false, "Autorizacija korisnika za unos popusta 2 na račun",
     "Pravo unosa popusta 2 na račun u POS blagajni"},
};

} // namespace

const PravoKomande& Pravo(KomandaStavke k) {
    for (const PravoKomande& p : kPrava)
        if (p.komanda == k)
            return p;
    // Every present command has a row. A new one needs its own too, as otherwise the row of
    // `Cijena` would answer for it.
    return kPrava[0];
}

bool DozvoljenaKomanda(KomandaStavke k, const ProvjeraPrava& p) {
    const PravoKomande& r = Pravo(k);
    const QString modul = QString::fromUtf8(kModul);
    // Rows that do not need the module right never call this callback, so its refusal message
    // cannot appear for them. When the module right is refused, the user's columns are no longer
    // asked.
    bool dozvoljeno = !r.pravoModula || p.pravoModula(modul, QStringLiteral("Pristup"));
    // For `Cijena` the needed value is false: a user with POSNeDozvoliUnosCijene set gives true ==
    // false, so the command goes on to authorisation.
    dozvoljeno = dozvoljeno && p.pravoKorisnika(QString::fromLatin1(r.stupac)) == r.potrebno;
    if (dozvoljeno && *r.stupac2)
        dozvoljeno = p.pravoKorisnika(QString::fromLatin1(r.stupac2));
    if (dozvoljeno)
        return true;
    // Becomes "Modul='POS blagajna' AND Pristup=1" for rows that need the module right, and stays
    // empty for the others.
    const QString filterModula =
        r.filterModula ? "Modul=" + rtl::QuotedStr(modul) + " AND Pristup=1" : QString();
    // The other user's answer is final, including after a refused module right. Caption and
    // description are read as UTF-8 because they contain Croatian letters.
    return p.autoriziraj(QString::fromLatin1(r.filter), filterModula, QString::fromUtf8(r.naslov),
                         QString::fromUtf8(r.opis));
}

bool DozvoljenaKomandaProdaje(KomandaStavke k) {
    UslugeProdaje& u = uslugeProdaje();
    ProvjeraPrava p;
    // Capturing `u` by reference is enough, since the callbacks are used only during this call.
    p.pravoKorisnika = [&u](const QString& stupac) { return u.PravoKorisnika(stupac); };
    p.pravoModula = [](const QString& modul, const QString& pravo) {
        return framework::ProvjeriPravoModula(modul, pravo, true);
    };
    p.autoriziraj = [&u](const QString& f, const QString& fm, const QString& n, const QString& o) {
        return u.AutorizirajKorisnika(f, fm, n, o);
    };
    return DozvoljenaKomanda(k, p);
}

} // namespace pos::prodaja
