/*
 * Ties the correction dialogs to the program: each is registered under its class name with a
 * factory that checks what the window needs, gathers its data from the sale screen or the opener's
 * arguments, and returns the new window. A factory ends the opening by an exception, either a
 * quiet abort after a refusal the user has already been told of, or a logic error when the sale
 * screen, connection or fiscal object is absent. The same call also installs the cash float dialog
 * as a hook of the sale services, where it runs modally and returns amounts instead of a window.
 */
#include "pos/nakon/Registracija.h"

#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/nakon/TfrmPOSPromjenaPoslovnogPartnera.h"
#include "pos/nakon/TfrmPOSProvjeraPoslovnogPartnera.h"
#include "pos/nakon/TfrmPOSStornirajDokumentPromjenaNacinaPlacanja.h"
#include "pos/nakon/TfrmPologBlagajneDodatno.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "pos/prodaja/ZaslonProdaje.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos::nakon {

namespace {

// The user's right on the till's module (a missing one is told), or the authorisation of another
// user who has it and may enter quantities and sell into negative stock. Asked here once, for
// either sale screen.
bool pravoIliAutorizacija(const QString& pravo, const QString& uvjetPrava, const QString& opis) {
    // The same right is passed in two forms: its plain name for the check of the current user, and
    // an SQL condition for the search for another user who has it.
    if (framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), pravo, true))
        return true;
    return prodaja::uslugeProdaje().AutorizirajKorisnika(
        QStringLiteral("POSNeDozvoliUnosKolicine = 0 AND RobnoDozvoliOdlazakRobeUMinus = 1 "),
        "Modul=" + rtl::QuotedStr(QStringLiteral("POS blagajna")) + " AND " + uvjetPrava,
        QStringLiteral("Autorizacija korisnika"), opis);
}

// Shared by the buyer change and by the storno dialog when it is not in its cancel-only mode.
bool pravoDodavanja() {
    return pravoIliAutorizacija(QStringLiteral("Dodavanje"), QStringLiteral("Dodavanje=1"),
                                QStringLiteral("Pravo dodavanja - POS blagajne"));
}

// The sale screen that owns the window.
prodaja::ZaslonProdaje& zaslonProdaje(QWidget* owner, const char* forma) {
    // A null owner fails the cast too, so a window opened from anywhere but a sale screen stops
    // here.
    auto* zaslon = dynamic_cast<prodaja::ZaslonProdaje*>(owner);
    if (!zaslon)
        throw std::logic_error(std::string(forma) + ": no sale screen");
    return *zaslon;
}

// A window refused for want of a right ends its opening quietly: the refusal was the answer.
void bezPrava() {
    // Callers rely on this not returning: the lines after it would go on to build the window the
    // user has no right to.
    framework::Abort();
}

// Asked for at each opening and not at registration, so the connection need not exist yet when the
// forms are registered.
ado::TADOConnection& vezaPrograma(const char* forma) {
    ado::TADOConnection* conn = framework::shellHooks().connMain;
    if (!conn)
        throw std::logic_error(std::string(forma) + ": no main connection");
    return *conn;
}

} // namespace

void RegistrirajIspravke(framework::FormRegistry& registar) {
    registar.registerForm(
        "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja",
        [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            prodaja::ZaslonProdaje& zaslon =
                zaslonProdaje(owner, "TfrmPOSStornirajDokumentPromjenaNacinaPlacanja");
            // Tested before the rights, so nobody is asked for an authorisation when the window
            // could not be built anyway.
            if (!shell::FiskalniObjekt)
                throw std::logic_error("TfrmPOSStornirajDokumentPromjenaNacinaPlacanja: no fiscal object");
            // Both the word and the value 1 are needed; any other pair opens the full dialog with
            // the payment change.
            const bool samoStorniraj = args.nazivNacina == QLatin1String("SamoStorniraj") &&
                                       args.vrijednostNacina == QLatin1String("1");
            // Cancelling alone asks for the right to delete. The full dialog asks for the right to
            // add, since it can also issue a new receipt.
            if (!(samoStorniraj
                      ? pravoIliAutorizacija(QStringLiteral("Brisanje"), QStringLiteral("Brisanje = 1"),
                                             QStringLiteral("Pravo brisanja - POS blagajne"))
                      : pravoDodavanja()))
                bezPrava();
            ado::TADOConnection& conn = vezaPrograma("TfrmPOSStornirajDokumentPromjenaNacinaPlacanja");
            // The dialog works on a copy of the screen's choice as it was at opening; a later
            // change of till or date on the screen does not reach it.
            const prodaja::KontekstZaslonaProdaje k = zaslon.KontekstProdaje();
            OkvirIspravka o;
            o.RadnaOrganizacijaID = k.RadnaOrganizacijaID;
            o.PoslovnaJedinicaID = k.PoslovnaJedinicaID;
            o.BlagajnaID = k.BlagajnaID;
            o.DokumentID = k.DokumentID;
            o.FakturiraID = k.FakturiraID;
            o.DefaultPOSDatum = k.datum;
            o.tablice = k.tablice;
            auto* d = new TfrmPOSStornirajDokumentPromjenaNacinaPlacanja(owner, conn, *shell::FiskalniObjekt,
                                                                         o, samoStorniraj);
            // The sale screen's payment flow at the position of the storno or replacement.
            d->placanje = [&zaslon](int pozicija, bool odmah, bool promjena, bool novi) {
                // The screen is held by reference and must outlive the dialog. The third value is
                // fixed at true for every payment started from here, and the other four come from
                // the dialog's call.
                return zaslon.PlatiPoziciju({pozicija, odmah, true, promjena, novi});
            };
            return d;
        });
    // The buyer's per-document limit, for the buyer of the sale screen's receipt (none when the
    // receipt has none), or for the partner the opener names (the partner registry).
    registar.registerForm(
        "TfrmPOSProvjeraPoslovnogPartnera", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            ado::TADOConnection& conn = vezaPrograma("TfrmPOSProvjeraPoslovnogPartnera");
            QString partner;
            // A sale screen as owner wins over the opener's arguments, which are read only when
            // another window opens this one. If they name no partner either, the window opens with
            // an empty one.
            if (auto* zaslon = dynamic_cast<prodaja::ZaslonProdaje*>(owner)) {
                try {
                    const prodaja::KontekstZaslonaProdaje k = zaslon->KontekstProdaje();
                    partner = funkcije::KljucTekst(
                        conn.ExecuteScalar("SELECT PoslovniPartnerID FROM " + k.tablice.Zaglavlja +
                                           " WHERE Pozicija = " + QString::number(k.pozicija)));
                } catch (const std::exception& e) {
                    framework::ErrorBox(
                        QStringLiteral("Nije moguće  otvoriti formu za provjeru poslovnog partnera!\r\n") +
                        funkcije::TekstGreske(e));
                    // The error has already been shown, so the opening ends quietly. The abort is
                    // thrown from inside the handler and is not caught by this same try.
                    bezPrava();
                }
            } else if (args.nazivNacina == QLatin1String("PoslovniPartnerID")) {
                partner = args.vrijednostNacina;
            }
            auto* d = new TfrmPOSProvjeraPoslovnogPartnera(owner, conn);
            d->FPoslovniPartnerID = partner;
            // Passes the request on to the sale services, which are looked up when the user is
            // asked and not when the window is built.
            d->autoriziraj = [](const QString& f, const QString& fm, const QString& n, const QString& o) {
                return prodaja::uslugeProdaje().AutorizirajKorisnika(f, fm, n, o);
            };
            return d;
        });
    // The buyer of a receipt issued today, by a user who may add on the till (or whom such a user
    // authorises).
    registar.registerForm(
        "TfrmPOSPromjenaPoslovnogPartnera", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            prodaja::ZaslonProdaje& zaslon = zaslonProdaje(owner, "TfrmPOSPromjenaPoslovnogPartnera");
            // The right comes first here, before the fiscal object is tested.
            if (!pravoDodavanja())
                bezPrava();
            if (!shell::FiskalniObjekt)
                throw std::logic_error("TfrmPOSPromjenaPoslovnogPartnera: no fiscal object");
            return new TfrmPOSPromjenaPoslovnogPartnera(
                owner, vezaPrograma("TfrmPOSPromjenaPoslovnogPartnera"), *shell::FiskalniObjekt,
                zaslon.KontekstProdaje().RadnaOrganizacijaID);
        });
    // The sale screen's float of a new day.
    prodaja::uslugeProdaje().UnosPologaBlagajne =
        [](QWidget* owner, const QString& naslov, rtl::Currency inicijalni,
           const QDate& datum) -> std::optional<prodaja::UnosPologa> {
        // The window lives on the stack, so the amounts must be copied out before this function
        // returns.
        TfrmPologBlagajneDodatno d(owner, vezaPrograma("TfrmPologBlagajneDodatno"));
        d.setWindowTitle(naslov);
        d.FPolog = inicijalni.toDouble();
        d.FDatum = datum;
        // Closing the window in any way but OK gives no value, which the caller can tell apart
        // from a float of zero.
        if (framework::ShowModal(d) != framework::mrOk)
            return std::nullopt;
        return prodaja::UnosPologa{rtl::Currency::fromDouble(d.Polog()),
                                   rtl::Currency::fromDouble(d.PologEUR()),
                                   rtl::Currency::fromDouble(d.PologHRK())};
    };
    // The same dialog opened by name: title, opening amount and date are not set here, unlike in
    // the hook above.
    registar.registerForm(
        "TfrmPologBlagajneDodatno", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            return new TfrmPologBlagajneDodatno(owner, vezaPrograma("TfrmPologBlagajneDodatno"));
        });
}

} // namespace pos::nakon
