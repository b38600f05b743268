#pragma once

// The stock rebuild a till screen opens over itself (its button "Ažuriraj stanje zaliha
// (Alt+S)"): the till's business unit and, when the receipt has lines, the goods item of the
// current line, so only that unit's (item's) stock rows are recomputed.

#include <QString>

class QWidget;

namespace pos::dijalozi {

// Shown modally over the till as a dialog of its own; true when it closed with OK (after a run),
// when the screen re-reads its goods and lines.
bool AzurirajStanjeZalihaBlagajne(QWidget* blagajna, const QString& PoslovnaJedinicaID,
                                  const QString& RobaID);

} // namespace pos::dijalozi
