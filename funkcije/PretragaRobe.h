#pragma once

// The item search of the document forms: what the user types into the search field above
// the item entry panel is read as a code, a catalogue code or a bar code (a number), or as
// a filter on the goods list that a pick list then shows (a text).

#include <QString>

class QWidget;

namespace ado {
class TDataSet;
}

namespace funkcije {

// The user's settings that steer the search (columns of the per-user settings row).
struct PostavkePretrageRobe {
    bool InicijalnoTraziPoKataloskojOznaci = false; // a short number is a catalogue code
    bool PretragaRobeTretirajRazmakKaoAND = false;  // blanks separate terms that must all occur
};

// How a search text is resolved.
struct PretragaRobe {
    enum Nacin { Nista, Trazi, Lista };
    Nacin nacin = Nista;
    QString Kolona;     // BarCode, KataloskaOznaka or Oznaka (Trazi); Naziv or KataloskaOznaka (Lista)
    QString Vrijednost; // the value to locate (Trazi)
    QString Filter;     // the filter of the goods list (Lista)
    QString Tekst;      // the text as searched, for the message
    QString Cilj;       // the lookup edit that receives the value and the focus
    QString Poruka;     // the message when nothing is found
};

// Reads a search text. `stariFilter` (the purchase form's own filter of its goods list) is
// kept in force by joining it with AND.
PretragaRobe ProtumaciPretraguRobe(const QString& tekst, const PostavkePretrageRobe& postavke,
                                   const QString& stariFilter = {});
// Runs the search on the goods list: a located row, or the filter switched on. True when
// a goods item was found (or passes the filter).
bool PronadjiRobu(ado::TDataSet& qRoba, const PretragaRobe& pretraga);

// The whole search of a document form (called when its field `edtRoba` is left): finds the
// form's components by name, runs the search, offers the pick list for a text and puts the
// chosen goods item into the item's lookup edits. Errors are swallowed.
void PronadjiRobuZaStavku(QWidget* forma, const PostavkePretrageRobe& postavke = {});

// The help text of the search field.
QString DohvatiUputeZaPretraguRobe();

} // namespace funkcije
