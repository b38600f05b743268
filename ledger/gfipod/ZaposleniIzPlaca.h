#pragma once

// The staff figures of the annual statements, counted from the entity's payroll runs of a year:
// one routine for every layout of GFI-POD (the 2017 head counts and position 287, the staff
// positions 269 to 273 of the layouts 2009 and 2010).

#include <QString>

#include <functional>

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod {

// The staff figures of one year. A monthly average is the sum of the months' counts of distinct
// employees over the months that have any, raised to the next whole number.
struct PodaciIzPlaca {
    int zaposleni = 0;         // employees paid a wage (runs of the income kind "Plaća"), monthly average
    int placeni = 0;           // the same over runs of every income kind
    int nepunoVrijeme = 0;     // as zaposleni, part-time employees only
    int neplaceni = 0;         // as zaposleni, those with a volunteer wage kind's item (unpaid persons)
    double satiRada = 0;       // hours of regular work and overtime of wage runs
    double satiMogucih = 0;    // full-time fund: the months' largest monthly hours, their weekday
                               // public holidays put back, added up
    int zaposleniPoSatima = 0; // hours of regular work (paid holidays among them) and leave over the
                               // fund, raised to a whole number
};

PodaciIzPlaca ProcitajPlace(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina);

// Whether the user may view the payroll runs the figures are counted from (the right "Pregled" of
// "Plaće"): the database hides them from a user without it, and the figures would read 0. The forms
// then leave the staff figures empty and say why (PorukaPlaceNedostupne).
bool PlaceDostupne();
QString PorukaPlaceNedostupne();

// The four head counts of the forms (at the period's end and by hours, the year before and the
// year), each written by postavi into its field (edtBrojZaposlenih...): counted from the runs, or
// empty with PorukaPlaceNedostupne shown to a user who may not view them.
void PopuniBrojeveZaposlenih(
    ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina,
    const std::function<void(const char* polje, const QString& vrijednost)>& postavi);

} // namespace ledger::gfipod
