#pragma once

#include <QDate>
#include <QString>

namespace shell {

// The workstation's state for the run: its printers, the till and cash-invoice defaults the
// command line and the opened till chose, the clerk at work and the screen's touch mode. The
// main window keeps it from its start-up to its closing; the modules read and write it here.
struct StanjeRadnogMjesta {
    bool IspisNaPosKaoHTML = false;
    int OznakaPosPrintera = 0;
    QString NazivPosPrintera;
    int IndexPosPrintera = -1;
    int OznakaPosPrinteraKuhinje = 0;
    QString NazivPosPrinteraKuhinje;
    int IndexPosPrinteraKuhinje = -1;
    int OznakaPosPrinteraSanka = 0;
    QString NazivPosPrinteraSanka;
    int IndexPosPrinteraSanka = -1;
    int OznakaA4Printera = 0;
    QString NazivA4Printera;
    int IndexA4Printera = -1;
    QDate DefaultPOSDatum;
    int DefaultPOSSmjena = 0;
    QString DefaultPOSBlagajnaID;
    int DefaultPOSBlagajna = 0;
    bool DefaultPOSBlagajna_UkljuciTouchScreen = false;
    double DefaultPOSBlagajna_KeybNumPad_zoom = 1.0;
    QString DefaultPOSPoslovnaJedinicaID;
    QString DefaultGOTPoslovnaJedinicaID;
    QString DefaultGOTDokumentFakturiranjaID;
    bool PostojePrekinutiPOSRacuni = false;
    bool PostojePrekinutiPOSNalozi = false;
    QString DefaultFakturiraDjelatnikID;
    bool UvijekIdentificirajDjelatnika = false;
    bool DefaultDostava = false;
    bool KontrolaOdlaskaUMinus = true;
    int DefaultBrowserZoom = 0;
    bool PrikaziTouchKeyBoard = false;
    bool TouchScreen = false;
    bool InitWelmoWebServiceFlag = false; // the product's web service was set up in this run
};

// What keeps the workstation's state (the main window).
class RadnoMjesto {
public:
    virtual StanjeRadnogMjesta& radnoMjesto() = 0;

protected:
    ~RadnoMjesto() = default;
};

// The workstation of the run; throws while there is none (before the main window is made and
// after it is gone).
StanjeRadnogMjesta& radnoMjesto();
// Whether there is one, for the callers that also run without a main window.
bool postojiRadnoMjesto();
// The main window hands itself over when it is made and nullptr when it goes.
void postaviRadnoMjesto(RadnoMjesto* mjesto);

} // namespace shell
