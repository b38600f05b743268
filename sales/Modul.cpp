#include "sales/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/report/TfrmIspisOmotnice.h"
#include "sales/PravaKorisnika.h"
#include "sales/Sifarnici.h"
#include "sales/TfrmFakturiranjeDjelatnici.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/TfrmFakturiranjeProdajniCjenik.h"
#include "sales/TfrmFakturiranjeRobaUsluge.h"
#include "sales/TfrmFakturiranjeUgovorniCjenik.h"
#include "sales/TfrmFakturiranjeUgovorniRabati.h"
#include "sales/TfrmMaticniPoslovniPartneri.h"
#include "sales/TfrmMaticniPoslovniPartneriDodaj.h"
#include "sales/TfrmPoslovneJedinice.h"
#include "sales/TfrmPoslovneJediniceDodaj.h"
#include "sales/TfrmRadneOrganizacije.h"
#include "sales/TfrmSkladisnoDokumenti.h"
#include "sales/dokumenti/OmotnicaDokumenta.h"
#include "sales/dokumenti/OperacijeDokumenata.h"
#include "sales/dokumenti/RutinaGotovinskihRacuna.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata.h"
#include "sales/dokumenti/TfrmNabavaUnosSerijskihBrojeva.h"
#include "sales/dokumenti/TfrmUnosOpisaNapomene.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QPlainTextEdit>
#include <stdexcept>

namespace sales {

namespace {

// The entity the user works in, when the shell has one.
QString trenutnaRadnaOrganizacija() {
    if (!shell::dmMain)
        return {};
    ado::TADOQuery& ro = shell::dmMain->qRadneOrganizacije;
    return ro.Active() && !ro.IsEmpty() ? ro.FieldByName("ID").AsString() : QString();
}

template <class T> void registriraj(framework::FormRegistry& registar, const char* klasa) {
    registar.registerForm(klasa, [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
        auto* f = new T(owner, args.Modul, trenutnaRadnaOrganizacija());
        f->RunCreate();
        return f;
    });
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // From the ribbon the register needs the user's right; the entity chooser opens it to every
    // user, for changes only to those with the right to important master data.
    registar.registerForm(
        "TfrmRadneOrganizacije", [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
            if (!args.akcija.isEmpty() && shell::dmMain &&
                !ProvjeriPravo(shell::dmMain->connMain, "RadneOrganizacije",
                               QStringLiteral("Niste ovlašteni za ažuriranje poslovnih subjekata.")))
                return nullptr;
            auto* f = new TfrmRadneOrganizacije(owner);
            f->OtvorenIzIzbora = args.akcija.isEmpty();
            f->TrenutnaRadnaOrganizacijaID = trenutnaRadnaOrganizacija();
            if (shell::dmMain)
                f->DijeljeniUpit = &shell::dmMain->qRadneOrganizacije;
            if (shell::frmMain)
                f->KontrolaOdlaskaUMinus = &shell::frmMain->KontrolaOdlaskaUMinus;
            return f;
        });
    // Registers opened by the ribbon, which has checked the module's right and passes the
    // module: each is created with the entity in use, then its creation handlers run.
    registriraj<TfrmPoslovneJedinice>(registar, "TfrmPoslovneJedinice");
    registriraj<TfrmMaticniPoslovniPartneri>(registar, "TfrmMaticniPoslovniPartneri");
    registriraj<TfrmFakturiranjeRobaUsluge>(registar, "TfrmFakturiranjeRobaUsluge");
    registriraj<TfrmFakturiranjeProdajniCjenik>(registar, "TfrmFakturiranjeProdajniCjenik");
    registriraj<TfrmSkladisnoDokumenti>(registar, "TfrmSkladisnoDokumenti");
    // The quick-add of a partner, opened by the document windows (results in the properties
    // "ppID" and "ppNaziv1").
    registar.registerForm("TfrmMaticniPoslovniPartneriDodaj", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmMaticniPoslovniPartneriDodaj(owner);
    });
    // The description and note of one header (table in the mode word, key in its value), opened
    // by the receipt register of the tills.
    registar.registerForm("TfrmUnosOpisaNapomene", [](QWidget* owner, const framework::FormArgs& args) {
        if (args.nazivNacina != QLatin1String("FakturiranjeZaglavlja") &&
            args.nazivNacina != QLatin1String("POSBlagajnaZaglavlja"))
            throw std::invalid_argument("TfrmUnosOpisaNapomene: not a header table");
        return new TfrmUnosOpisaNapomene(owner, shell::dmMain->connMain, args.nazivNacina,
                                         args.vrijednostNacina);
    });
    // The quick-add of an own business unit (results in the properties "pjID", "pjNaziv" and
    // "pjOznaka").
    registar.registerForm("TfrmPoslovneJediniceDodaj", [](QWidget* owner, const framework::FormArgs&) {
        return new TfrmPoslovneJediniceDodaj(owner, trenutnaRadnaOrganizacija());
    });
    // The clerks: the ribbon has checked the right to maintain users and passes its module.
    registar.registerForm("TfrmFakturiranjeDjelatnici", [](QWidget* owner, const framework::FormArgs& args) {
        auto* f = new TfrmFakturiranjeDjelatnici(owner, args.Modul);
        f->RunCreate();
        return f;
    });
    // The user's sales settings, opened by the ribbon after the module's right.
    registar.registerForm(
        "TfrmFakturiranjePostavke", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            if (!shell::dmMain)
                throw std::logic_error("TfrmFakturiranjePostavke: the data module is not created");
            auto* f = new TfrmFakturiranjePostavke(owner, shell::dmMain->connMain);
            f->RunCreate();
            return f;
        });
    RegistrirajSifarnike(registar);
    // The sales document form of every kind, in the module of the opening command; the ribbon
    // then narrows and preselects the kind.
    // The customers' contract price lists and rebates, on the company in use.
    registar.registerForm("TfrmFakturiranjeUgovorniCjenik",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmFakturiranjeUgovorniCjenik>(owner, args.Modul);
                          });
    registar.registerForm("TfrmFakturiranjeUgovorniRabati",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmFakturiranjeUgovorniRabati>(owner, args.Modul);
                          });
    registar.registerForm("TfrmFakturiranjeKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<TfrmFakturiranjeKnjizenje>(owner, args.Modul, args.VrijednostFiltera);
    });
    // Cash invoices, opened by the sales and reception commands after they identified the clerk.
    registar.registerForm("TfrmFakturiranjeGotovinskiRacuni",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmFakturiranjeGotovinskiRacuni>(
                                  owner, args.Modul, args.VrijednostFiltera);
                          });
    registrirajRutinuGotovinskihRacuna(registar);
    registar.registerDocumentDialog("ZakljuciViseDokumenata", [](QWidget& forma, double) {
        return OtvoriZakljucivanjeViseDokumenata(forma);
    });
    registrirajOperacijeDokumenata(registar);
    // "Uključi ispis faksimila na više dokumenata" of the sales document form.
    registar.registerDocumentDialog("FaksimilNaViseDokumenata", [](QWidget& forma, double) {
        return OtvoriFaksimilNaViseDokumenata(forma);
    });
    // "Generiraj omotnicu za dokument": the envelope with the address of the header's partner.
    registar.registerDocumentDialog("OmotnicaDokumenta", [](QWidget& forma, double) {
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("OmotnicaDokumenta: the form has no headers");
        if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
            return false;
        framework::TfrmIspisOmotnice d(&forma);
        d.memoAdresa->setPlainText(AdresaOmotnice(*f->qZaglavlja->Connection(),
                                                  f->qZaglavlja->FieldByName("PoslovniPartnerID").AsString())
                                       .join(QStringLiteral("\n")));
        framework::ShowModal(d);
        return true;
    });
    // "Unos serijskih brojeva" of a document form's current item.
    registar.registerDocumentDialog("UnosSerijskihBrojeva", [](QWidget& forma, double) {
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("UnosSerijskihBrojeva: the form has no items");
        return OtvoriUnosSerijskihBrojeva(*f);
    });
}

} // namespace sales
