#include "fiskalmodul/Modul.h"

#include "fiskal/TKWF.h"
#include "fiskalmodul/AdministriranjeFiskalizatora.h"
#include "fiskalmodul/DuploKnjizeniRacuni.h"

#include "fiskalmodul/ERacuniPomocne.h"
#include "fiskalmodul/FiskalizatorTestiranje.h"
#include "fiskalmodul/FiskalnaPromjenaRadnogVremena.h"
#include "fiskalmodul/InterniAkt.h"
#include "fiskalmodul/KPDTablice.h"
#include "fiskalmodul/NaknadnaFiskalizacija.h"
#include "fiskalmodul/NarudzbeBackend.h"
#include "fiskalmodul/PrijaveRadnogVremena.h"
#include "fiskalmodul/RadnoVrijemeZahtjevi.h"
#include "fiskalmodul/StatusKupca.h"
#include "framework/FormRegistry.h"
#include "framework/PlacanjaERacuna.h"
#include "framework/Poruke.h"
#include "framework/RibbonHost.h"
#include "framework/ShellHooks.h"
#include "funkcije/NefiskaliziraniRacuni.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Hook.h"
#include "shell/CommonRights.h"
#include "shell/KlasifikacijaKPD.h"
#include "shell/PostavkeIni.h"
#include "shell/dmMain.h"

#include <QHash>
#include <functional>
#include <stdexcept>

namespace fiskalmodul {

void registriraj(framework::FormRegistry& r) {
    // The ledgers' books report their e-invoice payments through the upload of this module.
    framework::placanjaERacuna().OsvjeziPlacanjaERacuna =
        [](ado::TADOConnection& veza, const QString& ro, const QString& knjigovodstvo, const QString& knjiga,
           bool napredak) { return OsvjeziPlacanjaERacuna(veza, ro, knjigovodstvo, knjiga, napredak); };
    // The working-hours exchange looks the unit's certificate up on the program's connection.
    radnovrijeme::PostaviVezu(framework::shellHooks().connMain);
    // The ordering back end connects as the program does and works for the current entity.
    NarudzbeBackend& b = NarudzbeBackend::instance();
    if (ado::TADOConnection* veza = framework::shellHooks().connMain) {
        b.IzvorParametara = [veza] { return veza->Params(); };
        b.RadnaOrganizacijaID = [] { return shell::dmMain ? shell::dmMain->subjektText("ID") : QString(); };
    }
    b.KWF = shell::FiskalniObjekt;
    // The buyer status the sales generators ask, on the program's connection.
    const auto connMain = []() -> ado::TADOConnection& {
        ado::TADOConnection* veza = framework::shellHooks().connMain;
        if (!veza)
            throw std::logic_error("the buyer status needs the program's connection");
        return *veza;
    };
    fiskal::StatusKupcaUsluge& sk = fiskal::statusKupcaUsluge();
    sk.DohvatiDokumentZaStatusKupca = [connMain] { return DohvatiDokumentZaStatusKupca(connMain()); };
    sk.OdaberiStatusKupca = [connMain](bool samoTransakcijski, const QString& predlozena,
                                       const QString& dok) {
        return OdaberiStatusKupca(connMain(), samoTransakcijski, predlozena, dok);
    };
    r.registerForm("TfrmAdministriranjeFiskalizatorModRada", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmAdministriranjeFiskalizatorModRada(owner, *shell::FiskalniObjekt);
    });
    r.registerForm("TfrmFiskalizatorIzracunZKI", [](QWidget* owner, const framework::FormArgs& a) {
        return new TfrmFiskalizatorIzracunZKI(owner, a.Modul, *framework::shellHooks().connMain,
                                              *shell::FiskalniObjekt, shell::dmMain->subjektText("ID"),
                                              shell::dmMain->subjektText("PorezniBroj").trimmed());
    });
    r.registerForm("TfrmFiskalnaPromjenaRadnogVremenaNovo", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmFiskalnaPromjenaRadnogVremenaNovo(
            owner, *framework::shellHooks().connMain, shell::FiskalniObjekt, shell::dmMain->subjektText("ID"),
            shell::dmMain->subjektText("PorezniBroj").trimmed(),
            shell::dmMain->subjektText("ProdajaDefaultPoslovnaJedinicaID"));
    });
    r.registerForm("TfrmDijeljeniMaticniPrijaveRadnogVremena",
                   [](QWidget* owner, const framework::FormArgs&) {
                       return new TfrmDijeljeniMaticniPrijaveRadnogVremena(
                           owner, *framework::shellHooks().connMain, shell::dmMain->subjektText("ID"),
                           shell::dmMain->subjektText("ProdajaDefaultPoslovnaJedinicaID"));
                   });
    r.registerForm("TfrmAdministriranjeFiskalizatorTestiranje", [](QWidget* owner,
                                                                   const framework::FormArgs&) {
        return new TfrmAdministriranjeFiskalizatorTestiranje(
            owner, *framework::shellHooks().connMain, *shell::FiskalniObjekt,
            shell::dmMain->subjektText("ID"), shell::dmMain->subjektText("ProdajaDefaultPoslovnaJedinicaID"),
            shell::GlobalniParametri ? shell::GlobalniParametri->User : QString());
    });
    r.registerForm(
        "TfrmFakturiranjeIspisInterniAktOFiskalizaciji", [](QWidget* owner, const framework::FormArgs& a) {
            auto* f = new TfrmFakturiranjeIspisInterniAktOFiskalizaciji(
                owner, *framework::shellHooks().connMain,
                a.Modul.isEmpty() ? QStringLiteral("Prodaja") : a.Modul, shell::dmMain->subjektText("ID"));
            // The producer's own data, as the installation's settings give them.
            f->ProizvodjacAdresa = shell::citajPostavku("Proizvodjac/Adresa").toString();
            f->ProizvodjacOIB = shell::citajPostavku("Proizvodjac/OIB").toString();
            return f;
        });
    // From the ribbon: the window with the rights check. When the main window becomes active
    // (argument "PriAktivaciji"): only when the module has unfiscalized receipts, without the
    // rights check and with the list loaded at once.
    r.registerRoutine(QStringLiteral("PokreniNaknadnuFiskalizaciju"), [](const framework::RoutineCall& c) {
        if (c.argument == QLatin1String("PriAktivaciji")) {
            ado::TADOConnection* veza = framework::shellHooks().connMain;
            if (!veza || !shell::dmMain)
                return;
            const QString knjiga = c.Modul == QLatin1String("POS blagajna") ? QStringLiteral("POSBlagajna")
                                                                            : QStringLiteral("Fakturiranje");
            if (funkcije::BrojNefiskaliziranihRacuna(*veza, shell::dmMain->subjektText("ID"), knjiga, {}, {},
                                                     {}, 0) <= 0)
                return;
            PokreniNaknadnuFiskalizaciju(true, true, QString(), c.Modul, QString(), QString());
            return;
        }
        PokreniNaknadnuFiskalizaciju(false, false, QString(), c.Modul, QString(), QString());
    });
    // After the window of a ledger's invoice book opens (argument "Financijsko|URA"): the
    // invoices booked twice within the ledger's posting period.
    r.registerRoutine(QStringLiteral("PrikaziDuploKnjizeneRacune"), [](const framework::RoutineCall& c) {
        ado::TADOConnection* veza = framework::shellHooks().connMain;
        const QStringList a = c.argument.split('|');
        if (!veza || !shell::dmMain || a.size() != 2)
            return;
        const QHash<QString, shell::TdmPostavkeModula*> moduli = {{"Financijsko", shell::dmFinancijsko},
                                                                  {"Neprofitno", shell::dmNeprofitno},
                                                                  {"Obrtnici", shell::dmObrtnici}};
        shell::TdmPostavkeModula* dm = moduli.value(a[0]);
        QDate od, doDatuma;
        if (dm && dm->qPostavke.Active() && !dm->qPostavke.IsEmpty()) {
            od = dm->qPostavke.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
            doDatuma = dm->qPostavke.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
        }
        PrikaziDuploKnjizeneRacune(*veza, a[0], a[1], shell::dmMain->subjektText("ID"), od, doDatuma);
    });
    // The start-up step of the KPD tables (argument "web": the product web service answered)
    // and of the entity's KPD sector. Errors are left to the log: the start-up goes on. The
    // tables are the important code lists: a user who may not write them writes nothing here,
    // and while the register holds no code he is told that the administrator loads it.
    r.registerRoutine(QStringLiteral("KPDTabliceSubjekta"), [](const framework::RoutineCall& c) {
        ado::TADOConnection* veza = framework::shellHooks().connMain;
        if (!veza)
            return;
        if (!c.host.jeVlasnikBaze() && !c.host.posebnoPravo(QStringLiteral("VazniMaticniIFiskalniPodaci"))) {
            if (veza->ExecuteScalar(QStringLiteral("SELECT count(*) FROM KPD")).toLongLong() == 0)
                framework::ShowMessage(shell::PorukaKPDUcitavaAdministrator());
            return;
        }
        const auto tiho = [](const std::function<void()>& korak) {
            try {
                korak();
            } catch (const rtl::EHookNotSet&) {
                throw;
            } catch (const std::exception& e) {
                if (shell::FiskalniObjekt)
                    shell::FiskalniObjekt->LogAddException(e);
            }
        };
        if (c.argument == QLatin1String("web")) {
            tiho([veza] { KreirajKPDTablicu(*veza); });
            tiho([veza] { KreirajKPDSektore(*veza); });
        }
        if (shell::dmMain && !shell::dmMain->subjektText("ID").isEmpty())
            tiho([veza] { PostaviKPDSektorSubjekta(*veza, shell::dmMain->subjektText("SifraDjelatnosti")); });
    });
}

} // namespace fiskalmodul
