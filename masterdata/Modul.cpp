#include "masterdata/Modul.h"

#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "masterdata/PravaKorisnika.h"
#include "masterdata/RemoteDesktopKlijenti.h"
#include "masterdata/Sifarnici.h"
#include "masterdata/TfrmFakturiranjeDjelatnici.h"
#include "masterdata/TfrmFakturiranjeProdajniCjenik.h"
#include "masterdata/TfrmFakturiranjeRobaUsluge.h"
#include "masterdata/TfrmFakturiranjeRobaUslugeDodaj.h"
#include "masterdata/TfrmFakturiranjeUgovorniCjenik.h"
#include "masterdata/TfrmFakturiranjeUgovorniRabati.h"
#include "masterdata/TfrmMaticniPoslovniPartneri.h"
#include "masterdata/TfrmMaticniPoslovniPartneriDodaj.h"
#include "masterdata/TfrmPoslovneJedinice.h"
#include "masterdata/TfrmPoslovneJediniceDodaj.h"
#include "masterdata/TfrmRadneOrganizacije.h"
#include "masterdata/TfrmSkladisnoDokumenti.h"
#include "platform/ado/DataSetRegistry.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/TADOQuery.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

namespace masterdata {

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

// The opener's part after a goods item was added: its goods list read again and the new code
// put into its goods field, which then resolves it.
void preuzmiNovuRobu(QWidget& forma, const QString& oznaka) {
    for (ado::TDataSet* ds : ado::registry::dataSetsOf(&forma))
        if (ds->Name() == QStringLiteral("qRoba") && ds->Active())
            if (auto* q = dynamic_cast<ado::TADOQuery*>(ds))
                q->Requery();
    for (const char* ime : {"leRobaOznaka", "edtRoba"})
        if (auto* e = forma.findChild<QLineEdit*>(QString::fromLatin1(ime))) {
            e->setText(oznaka);
            e->setFocus();
            framework::PosaljiTipku(Qt::Key_Tab);
            return;
        }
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
                f->KontrolaOdlaskaUMinus = &shell::frmMain->radnoMjesto().KontrolaOdlaskaUMinus;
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
    RegistrirajSifarnike(registar);
    // The ribbon has checked the right to maintain the business entities.
    registar.registerForm("TfrmRemoteDesktopKlijenti", [](QWidget* owner, const framework::FormArgs& args) {
        return NapraviRemoteDesktopKlijente(owner, args.Modul, trenutnaRadnaOrganizacija());
    });
    // The customers' contract price lists and rebates, on the company in use.
    registar.registerForm("TfrmFakturiranjeUgovorniCjenik",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmFakturiranjeUgovorniCjenik>(owner, args.Modul);
                          });
    registar.registerForm("TfrmFakturiranjeUgovorniRabati",
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmFakturiranjeUgovorniRabati>(owner, args.Modul);
                          });
    // The "+" beside a document's goods field.
    registar.registerDocumentDialog(QStringLiteral("DodavanjeRobeUsluge"), [](QWidget& forma, double) {
        QString oznaka;
        try {
            masterdata::TfrmFakturiranjeRobaUslugeDodaj d(&forma);
            d.RunCreate();
            if (framework::ShowModal(d) != QDialog::Accepted || d.robaID.isEmpty())
                return false;
            oznaka = d.robaOznaka;
        } catch (const ado::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            framework::ShowMessage(
                QStringLiteral("Greška pri otvaranju forme za unos nove robe/usluge!\r\n\r\n") +
                QString::fromUtf8(e.what()));
            throw ado::EAbort();
        }
        preuzmiNovuRobu(forma, oznaka);
        return true;
    });
}

} // namespace masterdata
