#pragma once

// The eleven text templates of a receipt printer as data: their column, tab and page, the
// editor's captions, the token list offered beside each one, the help texts and the
// factory templates for Epson and Star printers. The template editor of the printer
// register is built from this table.

#include "funkcije/JezikPredloska.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QListWidget;

namespace pos::postavke {

// The template language is the shared one of funkcije.
using funkcije::GreskaPredloska;
using funkcije::JezikPredloska;
using funkcije::PodaciFirme;
using funkcije::PodaciPoslovneJedinice;
using funkcije::ProcitajPodatkeFirme;
using funkcije::ProcitajPodatkePoslovneJedinice;

enum class PomocParametara { Opca, ZaglavljeKuhinja, ZaglavljeSank, PodnozjeKuhinja, PodnozjeSank };

struct VrstaPredloska {
    const char* stupac;
    const char* kartica;
    const char* stranica;
    const char* natpis;
    const char* natpisParametara;
    PomocParametara pomoc;
    QStringList parametri; // the token list, in its order
    QString epson;         // "Pretpostavljeno EPSON"
    QString star;          // "Pretpostavljeno STAR"
};

const std::vector<VrstaPredloska>& VrstePredlozaka();
const VrstaPredloska* NadjiVrstuPredloska(const QString& stupac);

// What a click on a token list's item copies: a token alone (without its range or width
// hint), any other item whole.
QString TekstZaKopiranje(const QString& stavka);
// A click on a token list's item: that text on the clipboard.
void KopirajUClipboard(const QString& stavka);
// The token lists of the template pages filled from the table.
void PopuniListeParametara(const std::vector<std::pair<const VrstaPredloska*, QListWidget*>>& liste);
// The help of a template's parameter label, and of every template's caption label.
QString TekstPomociParametara(PomocParametara p);
QString TekstPomociSadrzaja();
// The drawer and bell tokens, offered as the printer's drawer kind too.
QStringList OznakeLadica();

// The template as the editor previews it: the company's and the business unit's placeholders
// filled, the currency mark of today, the printer tags shown as their bytes in angle brackets
// ("<1B 69>"); the receipt's own placeholders stay as written.
QString PregledPredloska(const QString& predlozak, const PodaciFirme& firma,
                         const PodaciPoslovneJedinice& jedinica, bool euro);
// The same with the entity's values and those of its default sales unit, euro from 2023.
QString PregledPredloska(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const QString& predlozak);

} // namespace pos::postavke
