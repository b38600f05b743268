#pragma once

#include "pos/prodaja/TempTablice.h"

#include <QDate>
#include <QString>

namespace pos::prodaja {

// How the payment dialog is opened for a position.
struct OtvaranjePlacanja {
    int pozicija = 0;
    bool odmahIspisi = false; // the receipt prints at once (card panel, "[F12] Gotovina")
    bool storno = false;
    bool promjenaNacinaPlacanja = false;
    bool noviStornoRacun = false; // the new receipt that replaces a cancelled one
};

// What the till's windows opened from a sale screen read of it: the register, the day, the
// clerk and the receipt's tables and position.
struct KontekstZaslonaProdaje {
    QString RadnaOrganizacijaID, PoslovnaJedinicaID, BlagajnaID, DokumentID, FakturiraID;
    QDate datum;
    NaziviTempTablica tablice;
    int pozicija = 0;
    bool roUSustavuPDV = true;
};

// A sale screen (touch or classic) as the windows it opens see it; a registration finds it with
// dynamic_cast on the window's owner.
class ZaslonProdaje {
public:
    virtual ~ZaslonProdaje() = default;
    virtual KontekstZaslonaProdaje KontekstProdaje() const = 0;
    // The receipt's items were changed by the window: the screen reads them again.
    virtual void OsvjeziNakonProzora() = 0;
    // The screen's payment flow on a position of its receipt tables (where a window built a
    // storno or a replacement receipt); true when the receipt there was issued.
    virtual bool PlatiPoziciju(const OtvaranjePlacanja& o) = 0;
};

// The main window's number pad leaves with the last sale screen: a screen that closes while
// another one is open (touch or classic) leaves the pad beside that one.
void SakrijTipkovnicuAkoJeZadnjiZaslon(const ZaslonProdaje* zaslon);

} // namespace pos::prodaja
