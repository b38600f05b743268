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
#include "pos/sale/TfrmPOSKnjizenjeNovo.h"
#include "pos/sale/UslugeProdaje.h"
#include "pos/sale/ZaslonProdaje.h"
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos {

namespace {

// The user's right on the till's module, or another user's authorisation (among the users the
// filter admits).
bool pravoIliAutorizacija(const QString& pravo, const QString& opis, const QString& filterKorisnika = {}) {
    if (framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), pravo, false))
        return true;
    return uslugeProdaje().AutorizirajKorisnika(
        filterKorisnika, "Modul=" + rtl::QuotedStr(QStringLiteral("POS blagajna")) + " AND " + pravo + "=1",
        QStringLiteral("Autorizacija korisnika"), opis);
}

// A window refused for want of a right ends its opening quietly: the refusal was the answer.
void bezPrava() {
    framework::Abort();
}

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
            auto* zaslon = qobject_cast<TfrmPOSKnjizenjeNovo*>(owner);
            if (!zaslon)
                throw std::logic_error("TfrmPOSStornirajDokumentPromjenaNacinaPlacanja: no sale screen");
            if (!shell::FiskalniObjekt)
                throw std::logic_error("TfrmPOSStornirajDokumentPromjenaNacinaPlacanja: no fiscal object");
            const bool samoStorniraj = args.nazivNacina == QLatin1String("SamoStorniraj") &&
                                       args.vrijednostNacina == QLatin1String("1");
            if (!(samoStorniraj ? pravoIliAutorizacija(QStringLiteral("Brisanje"),
                                                       QStringLiteral("Pravo brisanja - POS blagajne"))
                                : pravoIliAutorizacija(QStringLiteral("Dodavanje"),
                                                       QStringLiteral("Pravo dodavanja - POS blagajne"))))
                bezPrava();
            ado::TADOConnection& conn = vezaPrograma("TfrmPOSStornirajDokumentPromjenaNacinaPlacanja");
            OkvirIspravka o;
            o.RadnaOrganizacijaID = zaslon->blagajna.RadnaOrganizacijaID;
            o.PoslovnaJedinicaID = zaslon->blagajna.PoslovnaJedinicaID;
            o.BlagajnaID = zaslon->blagajna.ID;
            o.DokumentID = zaslon->blagajna.DefDokumentFakturiranjaID;
            o.FakturiraID = zaslon->izbrDjelatnikID;
            o.DefaultPOSDatum = zaslon->datum;
            o.tablice = zaslon->tablice();
            auto* d = new TfrmPOSStornirajDokumentPromjenaNacinaPlacanja(zaslon, conn, *shell::FiskalniObjekt,
                                                                         o, samoStorniraj);
            // The sale screen's payment flow; paid when the position's receipt
            // has left the open-receipt table.
            d->placanje = [zaslon, &conn](int pozicija, bool odmah, bool promjena) {
                uslugeProdaje().OtvoriNacinPlacanja(*zaslon, {pozicija, odmah, true, promjena});
                return conn.ExecuteScalar("SELECT COUNT(*) FROM " + zaslon->tablice().Zaglavlja +
                                          " WHERE Pozicija = " + QString::number(pozicija))
                           .toInt() == 0;
            };
            return d;
        });
    // The buyer's per-document limit, for the buyer of the sale screen's receipt (none when the
    // receipt has none), or for the partner the opener names (the partner registry).
    registar.registerForm(
        "TfrmPOSProvjeraPoslovnogPartnera", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            ado::TADOConnection& conn = vezaPrograma("TfrmPOSProvjeraPoslovnogPartnera");
            QString partner;
            if (auto* zaslon = dynamic_cast<ZaslonProdaje*>(owner)) {
                try {
                    const KontekstZaslonaProdaje k = zaslon->KontekstProdaje();
                    partner = funkcije::KljucTekst(conn.ExecuteScalar("SELECT PoslovniPartnerID FROM " +
                                                                      k.tablice.Zaglavlja + " WHERE Pozicija = " +
                                                                      QString::number(k.pozicija)));
                } catch (const std::exception& e) {
                    framework::ErrorBox(
                        QStringLiteral("Nije moguće  otvoriti formu za provjeru poslovnog partnera!\r\n") +
                        funkcije::TekstGreske(e));
                    bezPrava();
                }
            } else if (args.nazivNacina == QLatin1String("PoslovniPartnerID")) {
                partner = args.vrijednostNacina;
            }
            auto* d = new TfrmPOSProvjeraPoslovnogPartnera(owner, conn);
            d->FPoslovniPartnerID = partner;
            d->autoriziraj = [](const QString& f, const QString& fm, const QString& n, const QString& o) {
                return uslugeProdaje().AutorizirajKorisnika(f, fm, n, o);
            };
            return d;
        });
    // The buyer of a receipt issued today, by a user who may add on the till (or whom such a user
    // authorises, one who may also enter quantities).
    registar.registerForm(
        "TfrmPOSPromjenaPoslovnogPartnera", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            auto* zaslon = qobject_cast<TfrmPOSKnjizenjeNovo*>(owner);
            if (!zaslon)
                throw std::logic_error("TfrmPOSPromjenaPoslovnogPartnera: no sale screen");
            if (!pravoIliAutorizacija(QStringLiteral("Dodavanje"),
                                      QStringLiteral("Pravo dodavanja - POS blagajne"),
                                      QStringLiteral(" POSNeDozvoliUnosKolicine = 0 ")))
                bezPrava();
            if (!shell::FiskalniObjekt)
                throw std::logic_error("TfrmPOSPromjenaPoslovnogPartnera: no fiscal object");
            return new TfrmPOSPromjenaPoslovnogPartnera(
                zaslon, vezaPrograma("TfrmPOSPromjenaPoslovnogPartnera"), *shell::FiskalniObjekt,
                zaslon->blagajna.RadnaOrganizacijaID);
        });
    // The sale screen's float of a new day.
    uslugeProdaje().UnosPologaBlagajne = [](QWidget* owner, const QString& naslov, rtl::Currency inicijalni,
                                            const QDate& datum) -> std::optional<UnosPologa> {
        TfrmPologBlagajneDodatno d(owner, vezaPrograma("TfrmPologBlagajneDodatno"));
        d.setWindowTitle(naslov);
        d.FPolog = inicijalni.toDouble();
        d.FDatum = datum;
        if (framework::ShowModal(d) != framework::mrOk)
            return std::nullopt;
        return UnosPologa{rtl::Currency::fromDouble(d.Polog()), rtl::Currency::fromDouble(d.PologEUR()),
                          rtl::Currency::fromDouble(d.PologHRK())};
    };
    registar.registerForm(
        "TfrmPologBlagajneDodatno", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            return new TfrmPologBlagajneDodatno(owner, vezaPrograma("TfrmPologBlagajneDodatno"));
        });
}

} // namespace pos
