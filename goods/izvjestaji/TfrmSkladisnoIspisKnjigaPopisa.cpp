/*
 * Sets up the dialog's filters in the constructor; Izvrsi then runs the date, currency and unit
 * checks and only afterwards hands the collected filters to IspisiKnjiguPopisa.
 */
#include "goods/izvjestaji/TfrmSkladisnoIspisKnjigaPopisa.h"

#include "goods/izvjestaji/KnjigaPopisa.h"

namespace goods::izvjestaji {

TfrmSkladisnoIspisKnjigaPopisa::TfrmSkladisnoIspisKnjigaPopisa(QWidget* owner, ado::TADOConnection& conn)
    : TfrmRobniIzvjestaj(owner, conn, QStringLiteral("Skladišno"),
                         QStringLiteral("Knjiga popisa po nabavnoj cijeni")) {
    FModul = QStringLiteral("Skladišno poslovanje");
    DodajRazdobljeRobe();
    DodajPoslovnuJedinicu(tsOsnovno);
    // The goods kinds go on the page "Podjela", while the unit sits on tsOsnovno.
    DodajVrste(Stranica(QStringLiteral("Podjela")));
}

void TfrmSkladisnoIspisKnjigaPopisa::Izvrsi() {
    ProvjeriDatume(QStringLiteral("Neispravan datum."));
    ProvjeriValutuRazdoblja();
    ProvjeriGrupu(*grpPoslovnaJedinica);
    IspisiKnjiguPopisa(veza(), this, Filtri());
}

} // namespace goods::izvjestaji
