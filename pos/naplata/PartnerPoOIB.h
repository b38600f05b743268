#pragma once

// The buyer's tax number in the payment dialog: what leaving the OIB box leads to, a new
// business partner made from the buyer data typed for the receipt, and the chosen partner's
// second name, tax number and place shown under the partner box.

#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::naplata {

inline constexpr char kNemaPartneraSOIB[] = "Ne postoji poslovni partner s tim OIB-om.\r\nŽelite ga dodati?";
inline constexpr char kUpisiteNaziv1[] = "Ako želite dodati poslovnog partnera morate upisati Naziv 1.";
inline constexpr char kGreskaAzuriranjaPartnera[] = "Greška u ažuriranju poslovnog partnera!\r\n\r\n";

enum class KorakOIB {
    Nista,           // empty, foreign (a letter first), a partner chosen, or a partner has it
    Neispravan,      // a Croatian number with a wrong check digit or form
    PonudiDodavanje, // valid and no partner has it: offer to add one
};

struct ProcjenaOIB {
    KorakOIB korak = KorakOIB::Nista;
    QString oib;    // the number trimmed
    QString greske; // the faults of an invalid number, one line each
};

// Leaving the OIB box: a number beginning with a letter is a foreign one and is taken as
// typed; an existing partner with the number is not chosen on its own.
ProcjenaOIB ProcijeniOIB(ado::TADOConnection& conn, const QString& oib, bool partnerIzabran);

struct PodaciNovogPartnera {
    QString Naziv1, Naziv2, Adresa, Mjesto, OIB;
};

// Inserts the partner from the typed buyer data in one statement and answers its ID; empty
// when Naziv1 is empty or the insert was refused (the refusal has shown its own message).
QString DodajPartneraIzKupca(ado::TADOConnection& conn, const PodaciNovogPartnera& p);

struct InfoPartnera {
    QString Naziv2, OIB, Mjesto;
};

// The chosen partner's second name, tax number and place; empty for no partner or an unknown
// one. Throws when the database cannot be read.
InfoPartnera ProcitajInfoPartnera(ado::TADOConnection& conn, const QString& partnerID);

} // namespace pos::naplata
