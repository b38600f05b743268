#include "pos/nakon/Registracija.h"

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
#include "shell/dmMain.h"

#include <stdexcept>

namespace pos {

namespace {

// The user's right on the till's module, or another user's authorisation.
bool pravoIliAutorizacija(const QString& pravo, const QString& opis) {
    if (framework::ProvjeriPravoModula(QStringLiteral("POS blagajna"), pravo, false))
        return true;
    return uslugeProdaje().AutorizirajKorisnika(
        {}, "Modul=" + rtl::QuotedStr(QStringLiteral("POS blagajna")) + " AND " + pravo + "=1",
        QStringLiteral("Autorizacija korisnika"), opis);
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
                return nullptr;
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
