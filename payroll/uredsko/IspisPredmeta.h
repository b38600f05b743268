#pragma once

// "PREGLED PREDMETA": the cases of one registry book with their acts, work orders, attachments and
// linked cases, as the user's access level lets him see them (a user without a level counts as 0
// here), through the report writer.

#include <QDate>
#include <QString>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace payroll::uredsko {

struct UvjetiIspisaPredmeta {
    QString KnjigaID, PoslovniPartnerID, StatusID, HitnostID;
    enum class Poredak { PoDatumuDokumenta, PoDatumuRoka, PoDatumuZavrsetka, PoRednomBroju };
    Poredak poredak = Poredak::PoRednomBroju;
    // A range is asked for when its first date is valid (both are then required).
    struct Raspon {
        bool ukljucen = false;
        QDate od, doDatuma;
    };
    Raspon dokument, rok, podsjetnik, zavrsetak, preuzimanje;
};

// The cases' statement for the entity, the conditions and the user's level.
QString SqlIspisaPredmeta(const QString& radnaOrganizacijaID, const UvjetiIspisaPredmeta& u, int razina);

// Writes the report (RepBegin ... the body, not RepEnd); the number of cases, 0 when none (nothing
// written then).
int PisiPregledPredmeta(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                        const UvjetiIspisaPredmeta& u, int razina);

} // namespace payroll::uredsko
