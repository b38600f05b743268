#pragma once

#include <QList>
#include <QString>

namespace shell {

// One module of table Moduli; KratkiNaziv equals the caption of its ribbon tab.
struct recModul {
    QString ID;
    QString Naziv;
    QString KratkiNaziv;
};

// The modules in RedniBroj order (room for 100).
extern QList<recModul> ListaModula;

// Reads the module list from the database (each pass of the start-up login loop).
void UcitajListuModula();

// Whether a bookkeeping tab ("Financijsko", "Neprofitno", "Obrtnici") fits the current
// business entity.
bool ProvjeriKnjigovodstvoSubjekta(const QString& natpis);

// Shows the ribbon pages of the modules the user has chosen that fit the entity; the
// Program page is always shown.
void PostaviVidljivostKartica();

// Hides the ribbon pages of the modules and brings the Program page to the front: no one is
// signed in (the first start before its login, and after a sign-out) until a user has chosen
// his entity.
void SakrijKarticeModula();

} // namespace shell
