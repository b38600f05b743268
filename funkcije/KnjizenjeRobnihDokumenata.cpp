/*
 * Keeps one program-wide list of named posting runs and searches it in order of registration.
 * Pokreni hands the request to the match and returns its count.
 */
#include "funkcije/KnjizenjeRobnihDokumenata.h"

#include "platform/rtl/Hook.h"

namespace funkcije {

RutineKnjizenja& RutineKnjizenja::instance() {
    static RutineKnjizenja r;
    return r;
}

void RutineKnjizenja::Registriraj(const QString& naziv, RutinaKnjizenja rutina) {
    // Removing first keeps one entry per name: a second registration replaces the first, and an
    // empty rutina just unregisters the name.
    Ukloni(naziv);
    if (rutina)
        rutine_.append({naziv, std::move(rutina)});
}

void RutineKnjizenja::Ukloni(const QString& naziv) {
    rutine_.removeIf([&](const Stavka& s) { return s.naziv == naziv; });
}

bool RutineKnjizenja::Postoji(const QString& naziv) const {
    for (const Stavka& s : rutine_)
        if (s.naziv == naziv)
            return true;
    return false;
}

QStringList RutineKnjizenja::Nazivi() const {
    QStringList n;
    for (const Stavka& s : rutine_)
        n << s.naziv;
    return n;
}

int RutineKnjizenja::Pokreni(const QString& naziv, const ZahtjevKnjizenja& zahtjev) const {
    for (const Stavka& s : rutine_)
        if (s.naziv == naziv)
            return s.rutina(zahtjev);
    throw rtl::EHookNotSet(naziv);
}

} // namespace funkcije
