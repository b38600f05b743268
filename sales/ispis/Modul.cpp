#include "sales/ispis/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/TfrmInheritAzuriranje.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"
#include "sales/ispis/IspisDokumentaProdaje.h"
#include "sales/ispis/IspisUgovornogCjenika.h"
#include "sales/ispis/TfrmDijeljeniMaticniIspisListaRobeUsluga.h"
#include "sales/ispis/TfrmFakturiranjeCjenikPromjenaCijena.h"
#include "sales/ispis/TfrmFakturiranjeIspisDokumenata.h"
#include "sales/ispis/TfrmFakturiranjeIspisProdajniCjenik.h"
#include "sales/ispis/TfrmFakturiranjePregledStanja.h"
#include "sales/ispis/TfrmFakturiranjeRobaUslugeDodatno.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace sales::ispis {

namespace {

// The preview of the document under the cursor of a header/items form, in one of its variants;
// `dijalog` names the command in the error of a form without a document header.
bool pregledajDokumentForme(QWidget& forma, const char* dijalog, VarijantaPregleda varijanta) {
    auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
    if (!f)
        throw std::logic_error(std::string(dijalog) + ": the form has no document header");
    ado::TADOQuery* z = f->qZaglavlja;
    if (!z || !z->Active() || z->IsEmpty())
        return false;
    OsvjeziOkruzenjeIspisa();
    ado::TADOConnection* conn = z->Connection() ? z->Connection() : framework::izvjestaj::reportConnection();
    return PregledDokumentaProdaje(&forma, *conn, z->FieldByName("ID").AsString(), varijanta) != nullptr;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // The batch print of the sales and reception tabs ("Ispis dokumenata").
    registar.registerForm(
        "TfrmFakturiranjeIspisDokumenata", [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
            ado::TADOConnection* conn = framework::izvjestaj::reportConnection();
            if (!conn)
                throw std::logic_error("TfrmFakturiranjeIspisDokumenata: the program has no connection");
            OsvjeziOkruzenjeIspisa();
            auto* f =
                new TfrmFakturiranjeIspisDokumenata(owner, *conn, framework::izvjestaj::reportEntityId());
            f->RunCreate();
            return f;
        });
    // The goods list print of the goods register's menu.
    registar.registerForm("TfrmDijeljeniMaticniIspisListaRobeUsluga",
                          [](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                              ado::TADOConnection* conn = framework::izvjestaj::reportConnection();
                              if (!conn)
                                  throw std::logic_error(
                                      "TfrmDijeljeniMaticniIspisListaRobeUsluga: no connection");
                              auto* f = new TfrmDijeljeniMaticniIspisListaRobeUsluga(owner, *conn);
                              f->RunCreate();
                              return f;
                          });
    // The preview of the document under the cursor of a header/items form.
    registar.registerDocumentDialog(QStringLiteral("IspisDokumentaProdaje"), [](QWidget& forma, double) {
        return pregledajDokumentForme(forma, "IspisDokumentaProdaje", VarijantaPregleda::Pregled);
    });
    // The other preview commands of the sales document form, by the names of their handlers.
    const std::pair<const char*, VarijantaPregleda> varijante[] = {
        {"PregledDokumenta", VarijantaPregleda::PregledDokumenta},
        {"PregledDokumentaCijenasPDVom", VarijantaPregleda::CijeneSPDVom},
        {"PregledDokumentaSamoSaKolicinama", VarijantaPregleda::SamoKolicine},
        {"PregledDokumenataSNabavnimIznosima", VarijantaPregleda::SNabavnimIznosima},
        {"PregledDokumentaUValuti", VarijantaPregleda::UValuti},
        {"PregledDokumenataUValutiCijeneSPDVom", VarijantaPregleda::UValutiCijeneSPDVom}};
    for (const auto& [ime, varijanta] : varijante)
        registar.registerDocumentDialog(QString::fromLatin1(ime), [v = varijanta](QWidget& forma, double) {
            return pregledajDokumentForme(forma, "PregledDokumenta", v);
        });
    // The preview variants of the cash invoice form; the amount carries 1 for prices without VAT
    // and 2 for the document in the currency of its year.
    registar.registerDocumentDialog(
        QStringLiteral("PregledDokumentaProdajeVarijanta"), [](QWidget& forma, double iznos) {
            const int bitovi = static_cast<int>(iznos);
            const bool bezPDVa = (bitovi & 1) != 0, uValuti = (bitovi & 2) != 0;
            const VarijantaPregleda v =
                uValuti ? (bezPDVa ? VarijantaPregleda::UValuti : VarijantaPregleda::UValutiCijeneSPDVom)
                        : (bezPDVa ? VarijantaPregleda::PregledDokumenta : VarijantaPregleda::CijeneSPDVom);
            return pregledajDokumentForme(forma, "PregledDokumentaProdajeVarijanta", v);
        });
    // "Pregled stanja" of a document form: its per-unit stock (qStanjePoJedinicama) and the total
    // of its goods row (qRoba, column Stanje).
    registar.registerDocumentDialog(QStringLiteral("PregledStanja"), [](QWidget& forma, double) {
        ado::TDataSet* poJedinicama = nullptr;
        ado::TDataSet* roba = nullptr;
        for (ado::TDataSet* ds : ado::registry::dataSetsOf(&forma)) {
            if (ds->Name() == QLatin1String("qStanjePoJedinicama"))
                poJedinicama = ds;
            else if (ds->Name() == QLatin1String("qRoba"))
                roba = ds;
        }
        if (!poJedinicama || !roba)
            throw std::logic_error("PregledStanja: the form has no stock data sets");
        ado::TDataSource izvorPoJedinicama(poJedinicama), izvorUkupno(roba);
        TfrmFakturiranjePregledStanja d(&forma);
        d.PostaviPodatke(&izvorPoJedinicama, &izvorUkupno);
        framework::ShowModal(d);
        return true;
    });
    // The price change of the contract price list's items, over the form's item data set.
    registar.registerDocumentDialog(
        QStringLiteral("PromjenaCijenaUgovornogCjenika"), [](QWidget& forma, double) {
            auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
            if (!f || !f->qStavke)
                throw std::logic_error("PromjenaCijenaUgovornogCjenika: the form has no items");
            TfrmFakturiranjeCjenikPromjenaCijena d(&forma, *f->qStavke);
            return framework::ShowModal(d) == framework::mrOk;
        });
    // The vehicle and hazardous-chemical data of the goods register's current item, when the
    // item is marked as such.
    const auto dodatniPodaci = [&registar](const char* ime, const char* zastavica, const char* odbijanje,
                                           auto stvori) {
        registar.registerDocumentDialog(QString::fromLatin1(ime), [=](QWidget& forma, double) {
            auto* f = dynamic_cast<framework::TfrmInheritAzuriranje*>(&forma);
            if (!f || !f->qMain)
                throw std::logic_error(std::string(ime) + ": the form is not a register");
            ado::TADOQuery* q = f->qMain;
            if (!q->Active() || q->IsEmpty())
                return false;
            const QVariant v = q->FieldByName(QString::fromLatin1(zastavica)).Value();
            if (!(v.typeId() == QMetaType::Bool ? v.toBool() : v.toInt() == 1)) {
                framework::ShowMessage(QString::fromUtf8(odbijanje));
                return false;
            }
            ado::TADOConnection* conn =
                q->Connection() ? q->Connection() : framework::izvjestaj::reportConnection();
            auto dlg = stvori(&forma, *conn, q->FieldByName("ID").AsString());
            dlg->RunCreate();
            return framework::ShowModal(*dlg) == framework::mrOk;
        });
    };
    dodatniPodaci("VozilaRobe", "Vozilo",
                  "Pristup nije omogućen, u kartici Podjela treba označiti da je roba vozilo!",
                  [](QWidget* o, ado::TADOConnection& c, const QString& id) {
                      return std::make_unique<TfrmFakturiranjeRobaUslugeVozila>(o, c, id);
                  });
    dodatniPodaci("KemikalijeRobe", "OpasnaKemikalija",
                  "Pristup nije omogućen, u kartici Podjela treba označiti da je roba opasna kemikalija.",
                  [](QWidget* o, ado::TADOConnection& c, const QString& id) {
                      return std::make_unique<TfrmFakturiranjeRobaUslugeKemikalije>(o, c, id);
                  });
    // The print of the selling price list the calling register stands on, as a window of its own.
    // The prints of the contract price list and rebate agreement the calling register stands on.
    for (const bool rabati : {false, true})
        registar.registerDocumentDialog(
            rabati ? QStringLiteral("IspisUgovornihRabata") : QStringLiteral("IspisUgovornogCjenika"),
            [rabati](QWidget& forma, double) {
                auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
                if (!f)
                    throw std::logic_error("IspisUgovornogCjenika: the form has no headers");
                auto* prozor = new TfrmFakturiranjeIspisUgovorniCjenik(
                    framework::izvjestaj::reportEnvironment().mainWindow, f, rabati);
                prozor->RunCreate();
                framework::izvjestaj::reportEnvironment().openMdiForm(prozor);
                return true;
            });
    registar.registerDocumentDialog(QStringLiteral("IspisProdajnogCjenika"), [](QWidget& forma, double) {
        auto* f = dynamic_cast<framework::TfrmInheritAzuriranje*>(&forma);
        if (!f)
            throw std::logic_error("IspisProdajnogCjenika: the form is not a register");
        ado::TADOQuery* q = f->qMain;
        if (!q || !q->Active() || q->IsEmpty())
            return false;
        ado::TADOConnection* conn =
            q->Connection() ? q->Connection() : framework::izvjestaj::reportConnection();
        auto* prozor = new TfrmFakturiranjeIspisProdajniCjenik(
            framework::izvjestaj::reportEnvironment().mainWindow, *conn, q->FieldByName("ID").AsString());
        prozor->RunCreate();
        framework::izvjestaj::reportEnvironment().openMdiForm(prozor);
        return true;
    });
}

} // namespace sales::ispis
