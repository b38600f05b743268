#pragma once

// The annual statement of receipts and expenses of a non-profit organisation, G-PR-IZ-NPF: its
// 40 positions with their row numbers and descriptions, the positions read from the non-profit
// ledger through the chart's mapping of this statement (AopOznakaObrazacPRIZNPF with its own
// method flags), the staff and volunteer figures from payroll, the normalising of the amounts
// (whole numbers, the previous year only while "Računaj stupac 4" is ticked), the sums, the
// checks of the general data and the HTML print.

#include "ledger/gfipod/Kontrole.h"

#include <QDate>
#include <array>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace ledger::gfipod::npf {

constexpr int kBrojPozicija = 40;
const QString kVerzijaGPRIZNPF = QStringLiteral("(v.4.0.0 od 15.03.2015.)");

// The row number of the official form ("4.1.", "III.") and the description of a position 1..40.
QString RedniBroj(int n);
QString OpisPozicije(int n);
// The sum positions 004, 015, 016, 028 and 029: read-only, computed.
bool JeZbroj(int n);
// The positions read from the ledger, each with its "K" button: all but the sums, the staff
// figures 037 to 039 and the check sum 040.
bool IzKnjiga(int n);

// A typed amount as a whole number padded on the left to the width: what stands before the
// first comma, every "." removed; longer than the width, the fill character width times.
QString OblikujBroj(const QString& tekst, int sirina, QChar znak);

// The amounts of the form: pre the previous year (column 4), tek the current one (column 5).
struct IznosiNpf {
    std::array<QString, kBrojPozicija + 1> pre, tek;
};

// Every amount but 015, 016, 028, 029 and 040 normalised to a whole number (empty for zero); the
// previous year's emptied when column 4 is not computed.
void ProvjeriUpisaneIznose(IznosiNpf& iznosi, bool stupac4);
// 004, 015, 016, 028 and 029 of both columns; a zero sum shows empty.
void DajZbrojeve(IznosiNpf& iznosi);

// The staff figures of a period from the entity's payroll runs paid within it: 037 the whole
// employees by hours of regular work and leave over the fund of hours, 038 the volunteers the
// same way, 039 the volunteers' hours; all empty without a fund.
struct OsobljeIzPlaca {
    double sati = 0, satiVolontera = 0, fond = 0;
};
OsobljeIzPlaca ProcitajOsoblje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, const QDate& od,
                               const QDate& doDatuma);

// The whole fill for the year Y: the ledger positions of Y - 1 (pre) and Y (tek) and the staff
// figures, then the normalising and the sums.
void PopuniIzKnjiga(ado::TADOConnection& conn, const QString& radnaOrganizacijaID, int godina, bool stupac4,
                    IznosiNpf& iznosi);

// The general data as the non-profit statements show them (edtNaziv, edtAdresa, edtOIB ...),
// read for the entity.
OpciPodaci OpciPodaciNeprofitne(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
// The year of the period text: a positive number of four characters, else nothing.
std::optional<int> GodinaRazdoblja(const QString& tekst);

// The checks before the print, each failed one a line ended by CR LF; the registration number,
// the activity, county and municipality codes are written back padded as the print shows them.
// ziroRacun: the bank account is checked (the statement; the reference page does not).
QString ProvjeriOpcePodatke(OpciPodaci& podaci, bool ziroRacun);

// The signature of the legal representative and the contact of the non-profit statements' prints.
void UpisiPotpisIKontakt(const OpciPodaci& podaci);
// The print (RepBegin and RepEnd are the caller's).
void UpisiHtml(const OpciPodaci& podaci, const IznosiNpf& iznosi);

} // namespace ledger::gfipod::npf
