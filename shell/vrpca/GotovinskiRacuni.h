#pragma once

#include <QDate>
#include <QString>

// Opening cash invoices to citizens from the sales and reception tabs: fiscalization and
// VAT status, the right, the clerk (the business unit's default clerk or a sign-in) and the
// document kind, then the window. The data and dialogs are reached through
// IGotovinskiOkruzenje; the window is created through the form registry.

namespace framework {
class IRibbonHost;
class FormRegistry;
} // namespace framework

namespace shell::vrpca {

using framework::FormRegistry;
using framework::IRibbonHost;

class IGotovinskiOkruzenje {
public:
    virtual ~IGotovinskiOkruzenje() = default;
    virtual bool FiskalizacijaPrimjenjiva() = 0; // on today's date
    virtual QDate DajDatumPrimjeneFiskalizacije() = 0;
    virtual bool USustavuPDVaNijeOdreden() = 0;
    virtual void ShowGotovinskiRacuniMessage() = 0; // the main window's notice
    virtual bool JeUdaljenaSesija() = 0;
    // ProdajaDefaultPoslovnaJedinicaID of the remote client's RemoteDesktopKlijenti row.
    virtual QString jedinicaUdaljenogKlijenta() = 0;
    // ProdajaDefaultPoslovnaJedinicaID of the current business entity.
    virtual QString jedinicaSubjekta() = 0;
    // DefFakturiraID of the unit's FakturiranjePoslovneJedinice row.
    virtual QString zadaniDjelatnikJedinice(const QString& jedinicaID) = 0;
    virtual QString nazivDjelatnika(const QString& djelatnikID) = 0;
    // The staff sign-in dialog; returns its DefaultFakturiraDjelatnikID whatever it ended with.
    virtual QString prijaviDjelatnika(bool magnetniIdentifikator) = 0;
    virtual bool magnetniIdentifikatorSubjekta() = 0; // InicijalnoUkljuciMagnetniIdentifikatorDjelatnika
    // Naziv of the FakturiranjeDokumenti row, empty when there is none.
    virtual QString nazivDokumenta(const QString& dokumentID) = 0;
};

// The main window's fields the openers read and write.
struct GotovinskiKontekst {
    QString DefaultGOTPoslovnaJedinicaID; // from the "/GOT" switch
    QString DefaultGOTDokumentFakturiranjaID;
    QString DefaultFakturiraDjelatnikID;
};

class GotovinskiRacuni {
public:
    GotovinskiRacuni(IGotovinskiOkruzenje& okruzenje, GotovinskiKontekst& kontekst, IRibbonHost& host,
                     FormRegistry& registry)
        : env(okruzenje), ctx(kontekst), host_(host), registry_(registry) {}

    // The opener of the module: "Recepcija" for the reception tab, the sales tab otherwise.
    void izvrsi(const QString& modul);
    void prodaja();   // the sales tab's "Računi krajnja potrošnja - Građani"
    void recepcija(); // the reception tab's "Gotovinski računi"

private:
    QString vrstaDokumenta();
    void otvori(const QString& modul);

    IGotovinskiOkruzenje& env;
    GotovinskiKontekst& ctx;
    IRibbonHost& host_;
    FormRegistry& registry_;
};

// The refusal of a receipt while the entity's VAT position of the day is not entered: it names
// the entity's page and that the administrator enters it.
QString PorukaPDVNijeOdreden();

} // namespace shell::vrpca
