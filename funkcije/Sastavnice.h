#pragma once

// Bills of materials and purchase prices: a product's purchase price from the components its
// bill lists, the recomputation of the valid sales price lists after a component is bought
// again, the look-ups of the production screens and the check of a sale below the purchase
// price. The valid bill of a product is decided per product and business unit: the one with
// the latest OdDatuma not after the date among the unit's bills that have lines.

#include "platform/ado/TADOConnection.h"

#include <QDate>
#include <QString>

namespace funkcije {

// Sum over the valid bill's lines of (component's latest purchase price) × Kolicina ÷
// BaznaKolicina (null reads as 1; 0 adds nothing), unrounded. The latest purchase is the
// incoming debit line (not a financial-settlement or discount record) dated not after the date,
// and not before 1.1.2023 while the home currency is the euro; a component never bought adds
// nothing. 0 and a message when the query fails.
double IzracunajNabavnuCijenuPoSastavnici(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                          const QString& ProizvodID, const QString& PoslovnaJedinicaID,
                                          const QDate& datum);

// After a purchase of the component: every product of the unit whose valid bill uses it gets
// its new purchase price in the unit's valid sales price lists, in one statement. Nothing
// while the entity has RobnoNeObradjujNabavnuCijenuAutomatski set. The circular progress
// window is shown meanwhile when `prikaziNapredak` (the program passes true).
void ObradiNabavnuCijenuProizvoda(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                  const QString& RobaID, const QString& PoslovnaJedinicaID,
                                  const QDate& datum, bool prikaziNapredak = true);

// The product's bill in the unit with the latest OdDatuma, whatever its date; empty when none.
QString DohvatiVazecuSastavnicu(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                const QString& ProizvodID, const QString& PoslovnaJedinicaID);

// "br. <number> od <date>" CR LF "u PJ <unit>" of the production record's first issue note;
// empty when it has none. Errors reach the caller.
QString DohvatiIzdatniceZapisnika(ado::TADOConnection& conn, const QString& ZapisnikID);

// The product is among the record's lines and its valid bill in the record's unit on the
// record's date has lines.
bool PostojiSastavnicaProizvoda(ado::TADOConnection& conn, const QString& ZapisnikID,
                                const QString& ProizvodID);

// "- <name>" CR LF for every line of the record (in line order) whose product has no valid
// bill; a non-empty list is also shown, and the caller then refuses to generate issue notes.
QString DohvatiProizvodeBezSastavnica(ado::TADOConnection& conn, const QString& ZapisnikID);

// True when the sale is refused (a negative margin while the entity refuses sales below the
// purchase price); the notice or refusal is shown.
bool ProvjeriProdajuIspodNabavneCijene(bool onemoguciProdajuIspodNabavne, bool usluga, double marza,
                                       double nabavnaCijena);
bool ProvjeriProdajuIspodNabavneCijene(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                       bool usluga, double marza, double nabavnaCijena);

} // namespace funkcije
