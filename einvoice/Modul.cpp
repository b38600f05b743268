#include "einvoice/Modul.h"

#include "einvoice/TfrmPregledERacuna.h"
#include "einvoice/eizvjestavanje/FinancijskoF1UlazniRacuni.h"
#include "einvoice/eizvjestavanje/FinancijskoeIzvjestavanje.h"
#include "einvoice/posrednici/Posrednici.h"
#include "einvoice/razmjena/NaredbeERacunaDokumenta.h"
#include "einvoice/razmjena/ProvjeraKljucevaPosrednika.h"
#include "einvoice/razmjena/RacunPosrednika.h"
#include "einvoice/razmjena/RegistracijaERacuni.h"
#include "einvoice/razmjena/TfrmERacunIzmjenaPodataka.h"
#include "einvoice/razmjena/TfrmSlanjeERacuna.h"
#include "einvoice/registri/DatotekaKupaca.h"
#include "einvoice/registri/FinancijskoIzlazniERacuni.h"
#include "einvoice/registri/FinancijskoUlazniERacuni.h"
#include "framework/DialogSeam.h"
#include "framework/FormRegistry.h"
#include "framework/PlacanjaERacuna.h"
#include "framework/ShellHooks.h"
#include "shell/dmMain.h"

#include <QLineEdit>

namespace einvoice {

void registriraj(framework::FormRegistry& registar) {
    // The ledgers' books ask which intermediary the entity exchanges e-invoices through.
    framework::placanjaERacuna().NazivPosrednika = [] { return posrednici::DohvatiNazivPosrednika(); };
    // The start-up check of the entities' ePoslovanje keys (argument "web": the product web
    // service is in use this run). A database error here does not stop the start.
    registar.registerRoutine(QString::fromLatin1(razmjena::kRutinaProvjeraKljucevaERacuna),
                             [](const framework::RoutineCall& poziv) {
                                 try {
                                     razmjena::ProvjeriKljuceveERacunaPriPokretanju(
                                         shell::dmMain->connMain, poziv.argument == QLatin1String("web"));
                                 } catch (const std::exception&) {
                                 }
                             });
    // The registers of incoming and outgoing e-invoices (ribbon "Ulazni eRačuni",
    // "Izlazni eRačuni" of the ledgers, purchasing and sales).
    registar.registerForm(QStringLiteral("TfrmUlazniERacuni"), [](QWidget* o, const framework::FormArgs& a) {
        return new registri::TfrmUlazniERacuni(o, a.Modul);
    });
    registar.registerForm(QStringLiteral("TfrmIzlazniERacuni"), [](QWidget* o, const framework::FormArgs& a) {
        return new registri::TfrmIzlazniERacuni(o, a.Modul);
    });
    // E-reporting of payments (ribbon "eIzvještavanje" of the general ledger and the
    // craftsmen's books).
    registar.registerForm(QStringLiteral("TfrmeIzvjestavanje"), [](QWidget* o, const framework::FormArgs& a) {
        return new eizvjestavanje::TfrmeIzvjestavanje(o, a.Modul);
    });
    // The F1 receipts (ribbon "F1 ulazni računi" of the general ledger).
    registar.registerForm(QStringLiteral("TfrmF1UlazniRacuni"), [](QWidget* o, const framework::FormArgs& a) {
        return new eizvjestavanje::TfrmF1UlazniRacuni(o, a.Modul);
    });
    // The customers file of the sales ribbon: written ("Generiranje datoteke kupaca (eRačun)")
    // and read back ("Import podataka iz datoteke kupaca (eRačun)"); both are dialogs that
    // run at once, so nothing stays open afterwards.
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeERacunGeneriranjeDatoteke"),
        [](QWidget* o, const framework::FormArgs&) -> QWidget* {
            if (framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pristup"), true)) {
                registri::TfrmFakturiranjeERacunGeneriranjeDatoteke d(
                    posrednici::vezaPosrednika(), posrednici::radnaOrganizacijaPosrednika(), o);
                framework::dialogSeam().showModal(d);
            }
            return nullptr;
        });
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeERacunImportDatotekeKupaca"),
        [](QWidget* o, const framework::FormArgs&) -> QWidget* {
            if (framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pristup"), true)) {
                registri::TfrmFakturiranjeERacunImportDatotekeKupaca d(posrednici::vezaPosrednika(), o);
                framework::dialogSeam().showModal(d);
            }
            return nullptr;
        });
    // The sales document form's "Pregled eRačuna (XML)".
    registar.registerDocumentDialog(QStringLiteral("PregledERacuna"),
                                    [](QWidget& forma, double) { return PrikaziERacunDokumenta(forma); });
    // Its "Slanje eRačuna": the sending dialog for the current invoice, whose header is read
    // again afterwards.
    registar.registerDocumentDialog(QStringLiteral("SlanjeERacuna"), [](QWidget& forma, double) {
        return razmjena::OtvoriSlanjeERacunaDokumenta(forma);
    });
    // The sending dialog's "Ažuriraj postavke": the extra e-invoice data of the invoice it
    // names in its "eRacunZaglavljeID" property.
    registar.registerDocumentDialog(QStringLiteral("IzmjenaPodatakaERacuna"), [](QWidget& forma, double) {
        const QString id = forma.property("eRacunZaglavljeID").toString();
        razmjena::TfrmERacunIzmjenaPodataka d(posrednici::vezaPosrednika(), id, &forma);
        return framework::dialogSeam().showModal(d) == framework::mrOk;
    });
    // Its intermediary commands on the current invoice.
    registar.registerDocumentDialog(QStringLiteral("ProvjeraIzlaznogPretinca"), [](QWidget& forma, double) {
        return razmjena::ProvjeraIzlaznogPretincaDokumenta(forma);
    });
    registar.registerDocumentDialog(
        QStringLiteral("DodatnaProvjeraStatusaERacuna"),
        [](QWidget& forma, double) { return razmjena::DodatnaProvjeraStatusaDokumenta(forma); });
    registar.registerDocumentDialog(QStringLiteral("UskladaElectronicIDERacuna"), [](QWidget& forma, double) {
        return razmjena::UskladaElectronicIDDokumenta(forma);
    });
    // The entity register's "api": the API key of an ePoslovanje account. The form hands over
    // the request body and the intermediary's root as properties and reads the key back.
    registar.registerDocumentDialog(QStringLiteral("DohvatiApiKljucERacuna"), [](QWidget& forma, double) {
        if (razmjena::postavkeEPoslovanja().root.isEmpty())
            razmjena::UcitajPostavkeEPoslovanja();
        const QString root = razmjena::postavkeEPoslovanja().root.isEmpty()
                                 ? forma.property("eRacunApiKorijen").toString()
                                 : razmjena::postavkeEPoslovanja().root;
        const auto tijelo = nlohmann::ordered_json::parse(
            forma.property("eRacunApiZahtjev").toString().toStdString(), nullptr, false);
        if (tijelo.is_discarded())
            return false;
        forma.setProperty("eRacunApiKljuc", razmjena::DohvatiApiKljucPosrednika(tijelo, root));
        return true;
    });
    // The entity register's "Dravik": the registration for e-invoices. The form hands over the
    // prepared registration object and the entity; it reads back the service's PostavkeAPI row,
    // the user name and the password, which it stores scrambled with the row.
    registar.registerDocumentDialog(QStringLiteral("RegistracijaERacuna"), [](QWidget& forma, double) {
        auto registracija = nlohmann::ordered_json::parse(
            forma.property("eRacunRegistracija").toString().toStdString(), nullptr, false);
        if (registracija.is_discarded() || !registracija.is_object())
            registracija = nlohmann::ordered_json::object();
        razmjena::TfrmRegistracijaERacuni d(registracija,
                                            forma.property("eRacunRadnaOrganizacijaID").toString(), &forma);
        if (framework::dialogSeam().showModal(d) != framework::mrOk)
            return false;
        forma.setProperty("eRacunApiID", d.parametarAPI_eRacunID);
        forma.setProperty("eRacunApiNaziv", d.parametarAPI_eRacun);
        forma.setProperty("eRacunKorisnik", d.parametarKorisnik_eRacun);
        forma.setProperty("eRacunLozinka", d.edtLozinka->text());
        return true;
    });
}

} // namespace einvoice
