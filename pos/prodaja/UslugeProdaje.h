#pragma once

// What the touch sale screen hands to other parts of the program: the payment dialog that
// closes a receipt and the server for waiters' devices. The module's entry point sets them;
// until their own parts come they say so in Croatian, so a press never does nothing.

#include "funkcije/KeksPayProvjera.h"
#include "platform/rtl/Hook.h"
#include "pos/prodaja/FisValidacijaProdaje.h"
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"
#include "pos/prodaja/StartProdaje.h"
#include "pos/prodaja/ZakljucakProdaje.h"
#include "pos/prodaja/ZaslonProdaje.h"
#include "shell/vrpca/POSOtvaranjeProdaje.h"

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <optional>

class QWidget;

namespace pos::prodaja {

class TfrmPOSKnjizenjeNovo;

// What the main window keeps for the till between openings.
struct StanjeGlavnogProzora {
    shell::vrpca::POSKontekst kontekst;
    bool TouchScreen = false;
    QDate DefaultPOSDatum;
    QString RadnaOrganizacijaID; // the current business entity
    QString korisnik;            // the logged-in user's name
    bool DefaultDostava = false; // the workstation offers the delivery check box ("/dostava")
};

struct UslugeProdaje {
    // The main window's till context, read before the POS tab's opener runs and written back
    // after it (the register and clerk it chose).
    rtl::Hook<StanjeGlavnogProzora()> DajStanjeGlavnogProzora{
        "pos::prodaja::UslugeProdaje::DajStanjeGlavnogProzora"};
    rtl::Hook<void(const shell::vrpca::POSKontekst&)> SpremiKontekstBlagajne{
        "pos::prodaja::UslugeProdaje::SpremiKontekstBlagajne"};
    // The shift and working day chosen at the till, kept by the main window as its defaults.
    rtl::Hook<void(int smjenaOznaka, const QDate& datum)> SpremiSmjenuIDatum{
        "pos::prodaja::UslugeProdaje::SpremiSmjenuIDatum"};
    // The entity row of the main data module read again after the start corrected a setting.
    rtl::Hook<void()> OsvjeziRadnuOrganizaciju{"pos::prodaja::UslugeProdaje::OsvjeziRadnuOrganizaciju"};
    // The day's float dialog ("UPIS POLOGA BLAGAJNE") with its caption, the initial float and the
    // day; none when the cashier cancels it.
    rtl::Hook<std::optional<UnosPologa>(QWidget* owner, const QString& naslov, rtl::Currency inicijalni,
                                        const QDate& datum)>
        UnosPologaBlagajne{"pos::prodaja::UslugeProdaje::UnosPologaBlagajne"};
    // KEKS Pay is kept passive by the workstation's settings file.
    rtl::Hook<bool()> KeksPayPasivan{"pos::prodaja::UslugeProdaje::KeksPayPasivan"};
    // One automatic KEKS Pay check of the unit's paid transactions ("kekstrxqry"): what it has to
    // say, and the error that switches the check off for a while.
    rtl::Hook<void(const funkcije::TFilter& filter, QString& rezultat, QString& greska)> ProvjeriKeksPay{
        "pos::prodaja::UslugeProdaje::ProvjeriKeksPay"};
    // The fiscal settings run in test mode: the premises check is skipped.
    rtl::Hook<bool()> FiskalniTestniNacin{"pos::prodaja::UslugeProdaje::FiskalniTestniNacin"};
    // The working hours registered for a premises, asked of the fiscalization service, and the
    // "Radno vrijeme" dialog with the last answer under the text.
    rtl::Hook<OdgovorRadnogVremena(const ZahtjevRadnogVremena&)> DohvatiRadnoVrijeme{
        "pos::prodaja::UslugeProdaje::DohvatiRadnoVrijeme"};
    rtl::Hook<void(QWidget* owner, const QString& poruka)> PrikaziRadnoVrijeme{
        "pos::prodaja::UslugeProdaje::PrikaziRadnoVrijeme"};
    // "Pregled stanja": the goods' stock per business unit of the entity for the year.
    rtl::Hook<void(QWidget* owner, const QString& radnaOrganizacijaID, const QString& robaID, int godina)>
        PregledStanja{"pos::prodaja::UslugeProdaje::PregledStanja"};
    // The tip dialog of the till's issued receipts ("POSBlagajna").
    rtl::Hook<void(QWidget* owner, const QString& blagajnaID, const QString& poslovnaJedinicaID,
                   const QString& dokumentID, const QString& radnaOrganizacijaID)>
        OtvoriNagradu{"pos::prodaja::UslugeProdaje::OtvoriNagradu"};
    // The sales documents window on the invoice an on-document receipt was written into,
    // sending it as an e-invoice.
    rtl::Hook<void(const QString& fakturiranjeZaglavljeID, const QString& poslovnaJedinicaID,
                   const QString& nazivDokumenta)>
        PosaljiERacunDokumenta{"pos::prodaja::UslugeProdaje::PosaljiERacunDokumenta"};
    // The payment dialog bound to the screen's header row of the position; true when it issued
    // the receipt (the screen then gets ready for the next one).
    rtl::Hook<bool(TfrmPOSKnjizenjeNovo& zaslon, const OtvaranjePlacanja& o)> OtvoriNacinPlacanja{
        "pos::prodaja::UslugeProdaje::OtvoriNacinPlacanja"};
    // Starts the waiters' server for the screen's till, shift and date; returns whether its
    // listener runs and its status text.
    rtl::Hook<bool(TfrmPOSKnjizenjeNovo& zaslon, QString& status)> PokreniPosHttpServer{
        "pos::prodaja::UslugeProdaje::PokreniPosHttpServer"};
    // The fiscalization service answers its echo test.
    rtl::Hook<bool()> FiskalizacijaDostupna{"pos::prodaja::UslugeProdaje::FiskalizacijaDostupna"};
    // The subsequent fiscalization dialog for the unit and till ("POS blagajna"), checking the
    // receipts at once; `bezProvjerePrava` skips its own rights check.
    rtl::Hook<void(const QString& poslovnaJedinicaID, const QString& blagajnaID, bool bezProvjerePrava)>
        NaknadnaFiskalizacija{"pos::prodaja::UslugeProdaje::NaknadnaFiskalizacija"};
    // The logged-in user's right (a flag column of Prava), and the authorisation by another
    // user who signs in (user filter, module filter, caption, right description).
    rtl::Hook<bool(const QString& stupac)> PravoKorisnika{"pos::prodaja::UslugeProdaje::PravoKorisnika"};
    rtl::Hook<bool(const QString& filter, const QString& filterModula, const QString& naslov,
                   const QString& opis)>
        AutorizirajKorisnika{"pos::prodaja::UslugeProdaje::AutorizirajKorisnika"};
    // The background checks of the screen. A newer exchange package of the business unit waits
    // on the transfer server.
    rtl::Hook<bool(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID)> NoviPodaciNaFTPu{
        "pos::prodaja::UslugeProdaje::NoviPodaciNaFTPu"};
    // The tip of a till receipt fiscalized with the unit's certificate; false when it was not.
    rtl::Hook<bool(const QString& poslovnaJedinicaID, const QString& zaglavljeID)> FiskalizirajNagradu{
        "pos::prodaja::UslugeProdaje::FiskalizirajNagradu"};
    // One operation of the product web service: the answer object, or none on failure.
    rtl::Hook<std::optional<QJsonObject>(const QString& operacija, const QString& metoda,
                                         const QMap<QString, QString>& parametri)>
        PozoviWebApi{"pos::prodaja::UslugeProdaje::PozoviWebApi"};
    // Web notifications may wait to be sent (the service was set up at start and their
    // table exists), and their sending when the service answers; true when they went.
    rtl::Hook<bool()> ObavijestiNaCekanju{"pos::prodaja::UslugeProdaje::ObavijestiNaCekanju"};
    rtl::Hook<bool()> PosaljiObavijesti{"pos::prodaja::UslugeProdaje::PosaljiObavijesti"};
    // A notice of the entity kept to be sent later.
    rtl::Hook<void(const QString& radnaOrganizacijaID, const QString& naslov)> SpremiObavijest{
        "pos::prodaja::UslugeProdaje::SpremiObavijest"};
    // The workstation's receipt, kitchen and bar printers (the main window's fields).
    rtl::Hook<PrinteriRadnogMjesta()> DajPrintereRadnogMjesta{
        "pos::prodaja::UslugeProdaje::DajPrintereRadnogMjesta"};
    // Writes and prints one kitchen or bar slip or a position's recapitulation; throws when it
    // was not printed, so its items stay unsent.
    rtl::Hook<void(const Narudzbenica&)> IspisiNarudzbenicu{
        "pos::prodaja::UslugeProdaje::IspisiNarudzbenicu"};
    // One operation of the phytosanitary information system's client.
    rtl::Hook<void(const QString& operacija, const net::TParametriFis& parametri, net::TOdgovorList& odgovori,
                   QString& poruka)>
        PozoviFisApi{"pos::prodaja::UslugeProdaje::PozoviFisApi"};
    // The phytosanitary catalogue's products registered in the period downloaded into the
    // catalogue (the classic screen's "Preuzimanje Fis kataloga").
    rtl::Hook<void(QWidget* owner, const QDate& od, const QDate& doDatuma)> PreuzmiFisKatalog{
        "pos::prodaja::UslugeProdaje::PreuzmiFisKatalog"};
    // The sale of a receipt just issued at the classic screen reported to the phytosanitary
    // system (and marked reported when accepted; else it waits for the later report).
    rtl::Hook<void(const QString& zaglavljeID)> PrijaviProdajuFis{
        "pos::prodaja::UslugeProdaje::PrijaviProdajuFis"};
    // Raised while a receipt is closed or fiscalized: the receipt check keeps away meanwhile.
    bool FiskalizacijaUTijeku = false;
    // The phytosanitary client shows each request and answer (switched on the classic screen's
    // "FIS" menu, off when a classic screen opens).
    bool PrikaziFisZahtjevOdgovor = false;
};

UslugeProdaje& uslugeProdaje();

// The texts shown while those parts are not in the program.
inline constexpr char kPlacanjeNijeDostupno[] =
    "Zaključivanje računa (načini plaćanja) još nije dostupno u ovoj verziji programa.";

} // namespace pos::prodaja
