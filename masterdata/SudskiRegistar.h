#pragma once

// The court-register lookup of an entity or a partner by OIB: the answer's members and the
// columns they fill are a table per register; a column that already holds a value is never
// overwritten, so the lookup completes a row and never replaces what the user typed.

#include "masterdata/PravilaPoslovnogSubjekta.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <nlohmann/json.hpp>

class QWidget;

namespace ado {
class TCustomADODataSet;
}

namespace masterdata {

// Which register fills its row: the entity (street, house number and suffix apart, the
// post-office number and name too), the partner (house number after the street), or the
// partner's quick-add (as the partner, only the names, address, place, post office and e-mail).
enum class VrstaPopune { RadnaOrganizacija, PoslovniPartner, PoslovniPartnerDodavanje };

// A post office found by name: its ID, number and name (empty ID when there is none).
struct Posta {
    QString ID, Broj, Naziv;
};
using TraziPostu = std::function<Posta(const QString& naziv)>;

// Fills the empty columns of z from the answer; answers the columns it wrote.
QStringList PopuniIzSudskogRegistra(const nlohmann::ordered_json& odgovor, VrstaPopune vrsta, Zapis& z,
                                    const TraziPostu& traziPostu);

// The post office whose Naziv equals the name, from the database.
Posta PostaPoNazivu(ado::TADOConnection& conn, const QString& naziv);

// Asks the court register for the OIB and fills z; answers the text to show afterwards (the
// client's log or "[Api - Sudski registar] Greška: " and the transport's error), empty when
// there is nothing to show. A progress callback, when given, is called once per step.
QString ApiSudReg(ado::TADOConnection& conn, const QString& oib, bool popuniPodatke, VrstaPopune vrsta,
                  Zapis& z, const std::function<void()>& korak = {});

// The "Sudski registar >" button of the entity and partner registers: reads the OIB of the
// shown row (also one just typed), refuses an empty or bad OIB, fills the row's empty columns
// from the court register (editing the row when something changes) and shows the client's
// log. The focus goes to the form's "edtPorezniBroj" when the OIB is missing.
void PopuniRedakIzSudskogRegistra(ado::TCustomADODataSet& q, VrstaPopune vrsta, QWidget* forma);

} // namespace masterdata
