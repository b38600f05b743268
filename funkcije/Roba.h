#pragma once

// Goods item routines shared by the goods registry, the document forms and the till:
// whether an item sits on a document, the commission flag and initial supplier, the item's
// picture, raw material issued, and the plant-protection data of items.

#include <QDateTime>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
}

namespace funkcije {

// True when the sales header holds an item of the goods; false also on a database error.
bool RobaPostojiNaDokumentu(ado::TADOConnection& conn, const QString& ZaglavljeID, const QString& RobaID);
// Offers to mark the goods as commission goods (unless they are already); true when updated.
bool AzurirajKomisionuRobu(ado::TADOConnection& conn, const QString& RobaID, const QString& NazivRobe,
                           bool VecKomisiona);
// Sets the goods' initial supplier to the new one (asking first when it has one); true when
// updated. Nothing happens for an empty new supplier or one equal to the current.
bool AzurirajInicijalnogDobavljaca(ado::TADOConnection& conn, const QString& RobaID, const QString& NazivRobe,
                                   const QString& DobavljacID, const QString& NazivDobavljaca,
                                   const QString& NoviDobavljacID, const QString& NazivNovogDobavljaca);
// Shows the picture file from the folder "Roba" beside the program (or `mapa` when given) in
// the form's label `imgRobaSlika`; clears it when the file is missing or unreadable.
bool UcitajSlikuRobe(const QString& Datoteka, QWidget* forma, const QString& mapa = {});
// Quantity of the goods issued as raw material by output documents of the entity (and unit
// and kind, when given) dated in the period, both days included.
double DohvatiIzlaznuKolicinuRepromaterijala(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                             const QString& RobaID, const QString& PoslovnaJedinicaID,
                                             const QString& DokumentID, const QDateTime& OdDatuma,
                                             const QDateTime& DoDatuma);
// True when any till receipt with restricted plant-protection products awaits its report.
bool PostojeNeprijavljeneFitoProdaje(ado::TADOConnection& conn);
// True when the goods' catalogue use code begins with "2" or "3" (its sale must be reported).
bool RobaPotrebnaFitoVerifikacija(ado::TADOConnection& conn, const QString& RobaID);
// The trimmed use code of the goods' catalogue entry; empty when none.
QString DajKodUporabeRobe(ado::TADOConnection& conn, const QString& RobaID);

} // namespace funkcije
