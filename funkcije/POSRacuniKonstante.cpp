/*
 * Finds a template placeholder with its bracketed numbers by plain text search, and separately
 * counts the storno receipts that point to a given receipt.
 */
#include "funkcije/POSRacuniKonstante.h"

#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"

#include <exception>

namespace funkcije {

recPOSRacuniParsirajKonstantu POSRacuniParsirajKonstantu(const QString& Predlozak, const QString& Naziv,
                                                         int PretpostavljenaDuljina) {
    recPOSRacuniParsirajKonstantu r{Naziv, 1, PretpostavljenaDuljina};
    // The bracket is part of the search, so an earlier occurrence without one is passed over. An
    // empty Naziv would match any "[", hence the test below.
    const int p = Predlozak.indexOf(Naziv + "[");
    if (Naziv.isEmpty() || p < 0)
        return r;
    const int otvorena = p + static_cast<int>(Naziv.size());
    const int zatvorena = Predlozak.indexOf(']', otvorena);
    if (zatvorena < 0)
        return r;
    r.Naziv = Naziv + Predlozak.mid(otvorena, zatvorena - otvorena + 1);
    const QString unutra = Predlozak.mid(otvorena + 1, zatvorena - otvorena - 1);
    bool ok = false;
    const int zarez = static_cast<int>(unutra.indexOf(','));
    // A single number is the length, not the start: "#Roba#[30]" gives 1 and 30,
    // "#RO_Naziv#[5,20]" gives 5 and 20. Each part falls back to its default on its own.
    if (zarez >= 0) {
        const int pocetak = unutra.left(zarez).trimmed().toInt(&ok);
        r.Pocetak = ok ? pocetak : 1;
        const int duljina = unutra.mid(zarez + 1).trimmed().toInt(&ok);
        r.Duljina = ok ? duljina : PretpostavljenaDuljina;
    } else {
        const int duljina = unutra.trimmed().toInt(&ok);
        r.Duljina = ok ? duljina : PretpostavljenaDuljina;
    }
    return r;
}

bool POSRacunStorniran(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    const QString z = KljucLiteral(ZaglavljeID);
    if (z.isEmpty())
        return false;
    try {
        return conn.ExecuteScalar(
                       "SELECT COUNT(*) AS uk FROM POSBlagajnaZaglavlja WHERE StorniranoZaglavljeID = " + z)
                   .toInt() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace funkcije
