#include "sales/Modul.h"

#include "documents/UslugeDokumenata.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/izvjestaj/TfrmIspisOmotnice.h"
#include "sales/TfrmFakturiranjePostavke.h"
#include "sales/dokumenti/OmotnicaDokumenta.h"
#include "sales/dokumenti/OperacijeDokumenata.h"
#include "sales/dokumenti/OtvaranjeDokumenta.h"
#include "sales/dokumenti/RutinaGotovinskihRacuna.h"
#include "sales/dokumenti/TfrmFakturiranjeGotovinskiRacuni.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenje.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeUkljuciFaksimilNaViseDokumenata.h"
#include "sales/dokumenti/TfrmFakturiranjeKnjizenjeZakljuciViseDokumenata.h"
#include "sales/dokumenti/TfrmUnosOpisaNapomene.h"
#include "shell/dmMain.h"

#include <QPlainTextEdit>
#include <stdexcept>

namespace sales {

void registriraj(framework::FormRegistry& registar) {
    // The stock and production generators show the sales documents they write in the form of
    // the document's kind.
    documents::uslugeDokumenata().OtvoriDokumentUFormiKlase = [](ado::TADOConnection& conn,
                                                                 const QString& zaglavljeID) {
        return dokumenti::OtvoriDokumentUFormiKlase(conn, zaglavljeID);
    };
    // The description and note of one header (table in the mode word, key in its value), opened
    // by the receipt register of the tills.
    registar.registerForm("TfrmUnosOpisaNapomene", [](QWidget* owner, const framework::FormArgs& args) {
        if (args.nazivNacina != QLatin1String("FakturiranjeZaglavlja") &&
            args.nazivNacina != QLatin1String("POSBlagajnaZaglavlja"))
            throw std::invalid_argument("TfrmUnosOpisaNapomene: not a header table");
        return new dokumenti::TfrmUnosOpisaNapomene(owner, shell::dmMain->connMain, args.nazivNacina,
                                                    args.vrijednostNacina);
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
    // The sales document form of every kind, in the module of the opening command; the ribbon
    // then narrows and preselects the kind.
    registar.registerForm("TfrmFakturiranjeKnjizenje", [](QWidget* owner, const framework::FormArgs& args) {
        return framework::CreateForm<dokumenti::TfrmFakturiranjeKnjizenje>(owner, args.Modul,
                                                                           args.VrijednostFiltera);
    });
    // Cash invoices, opened by the sales and reception commands after they identified the clerk.
    registar.registerForm("TfrmFakturiranjeGotovinskiRacuni",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<dokumenti::TfrmFakturiranjeGotovinskiRacuni>(
                                  owner, args.Modul, args.VrijednostFiltera);
                          });
    dokumenti::registrirajRutinuGotovinskihRacuna(registar);
    registar.registerDocumentDialog("ZakljuciViseDokumenata", [](QWidget& forma, double) {
        return dokumenti::OtvoriZakljucivanjeViseDokumenata(forma);
    });
    dokumenti::registrirajOperacijeDokumenata(registar);
    // "Uključi ispis faksimila na više dokumenata" of the sales document form.
    registar.registerDocumentDialog("FaksimilNaViseDokumenata", [](QWidget& forma, double) {
        return dokumenti::OtvoriFaksimilNaViseDokumenata(forma);
    });
    // "Generiraj omotnicu za dokument": the envelope with the address of the header's partner.
    registar.registerDocumentDialog("OmotnicaDokumenta", [](QWidget& forma, double) {
        auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
        if (!f)
            throw std::logic_error("OmotnicaDokumenta: the form has no headers");
        if (!framework::ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pregled"), true))
            return false;
        framework::izvjestaj::TfrmIspisOmotnice d(&forma);
        d.memoAdresa->setPlainText(
            dokumenti::AdresaOmotnice(*f->qZaglavlja->Connection(),
                                      f->qZaglavlja->FieldByName("PoslovniPartnerID").AsString())
                .join(QStringLiteral("\n")));
        framework::ShowModal(d);
        return true;
    });
}

} // namespace sales
