/*
 * Ties the sales dialogs to the shell's registry: registriraj files each form under a string name
 * with a lambda that builds it, and each document dialog under a name with a function that runs it
 * over the form it is handed. The three dialog functions share one course: find the current
 * document, return false when there is none, run the dialog modally, reread the form's data
 * whatever the user chose, and return whether the dialog ended with mrOk. Generating a sales
 * document first passes a chain of checks, which can end the run with a message before the dialog
 * is shown.
 */
#include "sales/pregled/Modul.h"

#include "fiskal/StatusKupcaUsluge.h"
#include "framework/FormHelpers.h"
#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/ModalResult.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/StatusKnjizenja.h"
#include "framework/TekuciDokument.h"
#include "framework/TfrmInheritZaglavljaStavkeOsnova.h"
#include "platform/ado/TADOQuery.h"
#include "sales/pregled/GeneratorZaduzenja.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaProdaje.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeDokumentaZaduzenja.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje.h"
#include "sales/pregled/TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu.h"
#include "sales/pregled/TfrmFakturiranjeKnjizenjeRacunaPerioda.h"
#include "sales/pregled/TfrmFakturiranjeUvid.h"
#include "sales/pregled/TfrmProdajaGeneriranjeRacunaPoOtpremnicama.h"

#include <stdexcept>

namespace sales::pregled {

namespace {

// The document form the dialog works over, with a current header; null when there is none.
framework::TfrmInheritZaglavljaStavkeOsnova* formaSDokumentom(QWidget& forma, const char* dijalog) {
    // A form of another class is a wiring mistake in the program and throws, with the dialog's
    // name in the text. An empty header is an ordinary state and gives null, which the callers
    // turn into a plain false.
    auto* f = dynamic_cast<framework::TfrmInheritZaglavljaStavkeOsnova*>(&forma);
    if (!f)
        throw std::logic_error(std::string(dijalog) + ": the form has no document header");
    ado::TADOQuery* z = f->qZaglavlja;
    // The order matters: the query is asked whether it is active before it is asked for rows, and
    // the ID is read only when a row exists. A row whose ID is still null, such as one not yet
    // saved, counts as no document.
    if (!z || !z->Active() || z->IsEmpty() || z->FieldByName(QStringLiteral("ID")).IsNull())
        return nullptr;
    return f;
}

// Runs the charge dialog on the connection of the form's own header query, so the dialog and the
// form work in the same database session.
bool generirajZaduzenje(QWidget& forma) {
    auto* f = formaSDokumentom(forma, "GeneriranjeDokumentaZaduzenja");
    if (!f)
        return false;
    ado::TADOConnection& conn = *f->qZaglavlja->Connection();
    TfrmFakturiranjeGeneriranjeDokumentaZaduzenja d(
        f, conn, f->qZaglavlja->FieldByName(QStringLiteral("ID")).AsString());
    const bool ok = framework::ShowModal(d) == framework::mrOk;
    // Runs after a cancel too. The result was fixed in ok before it, so the reread has no say in
    // what the caller gets.
    framework::Guard([f] { f->qZaglavlja->Requery(); });
    return ok;
}

// The charge document of the till receipt current in the receipt register.
bool generirajZaduzenjeIzRacuna(QWidget& forma) {
    // The receipt register is reached through the TekuciDokument interface and not through a
    // header-and-items class. The key, the connection and the refresh used below all come from
    // that interface.
    auto* f = dynamic_cast<framework::TekuciDokument*>(&forma);
    if (!f)
        throw std::logic_error(
            "GeneriranjeDokumentaZaduzenjaIzRacunaBlagajne: the form has no current receipt");
    const QString racun = f->TekuceZaglavljeID();
    if (racun.isEmpty())
        return false;
    // RacunBlagajne has to be passed along: the key belongs to a till receipt, and the generator's
    // source parameter otherwise defaults to a sales document, whose items and links are in other
    // tables.
    TfrmFakturiranjeGeneriranjeDokumentaZaduzenja d(&forma, f->VezaDokumenta(), racun,
                                                    IzvorZaduzenja::RacunBlagajne);
    const bool ok = framework::ShowModal(d) == framework::mrOk;
    framework::Guard([f] { f->OsvjeziTekuciDokument(); });
    return ok;
}

// Generates a sales document from the current one. There are two ways to the dialog: a negative
// advance invoice goes straight there as a final invoice, and any other document must first pass
// the kind check, the check for an earlier document and the choice of customer and payment.
bool generirajProdaju(QWidget& forma) {
    auto* f = formaSDokumentom(forma, "GeneriranjeDokumentaProdaje");
    if (!f)
        return false;
    ado::TADOConnection& conn = *f->qZaglavlja->Connection();
    const QString id = f->qZaglavlja->FieldByName(QStringLiteral("ID")).AsString();
    ado::TADOQuery q(nullptr, QStringLiteral("qVrsta"));
    q.SetConnection(&conn);
    // The COALESCE calls turn unset flags and the sum of a document without items into 0, so such
    // a document isn't taken for a cancelled one. An advance kind with items of -100 and -25 sums
    // to -125 and takes the final invoice branch; with +125 it takes the other.
    q.SQL.SetText(
        QStringLiteral("SELECT d.Naziv, k.Naziv AS Klasa, COALESCE(d.Izlazni, 0) AS Izlazni, "
                       "COALESCE(d.RacuniZaPredujam, 0) AS "
                       "Predujam, (SELECT COALESCE(SUM(IzlazniIznos), 0) FROM FakturiranjeStavke WHERE "
                       "ZaglavljeID = z.ID) AS Iznos "
                       "FROM FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = "
                       "z.DokumentFakturiranjaID LEFT JOIN "
                       "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("id")).SetValue(id);
    q.Open();
    if (q.IsEmpty())
        return false;
    // A cancelled advance invoice (negative) becomes the final invoice; the form asked already.
    const bool konacni = q.FieldByName(QStringLiteral("Predujam")).AsInteger() == 1 &&
                         q.FieldByName(QStringLiteral("Iznos")).AsFloat() < 0;
    TfrmFakturiranjeGeneriranjeDokumentaProdaje d(f, conn, id);
    d.FIzabranIzlazniDokument = q.FieldByName(QStringLiteral("Izlazni")).AsInteger() == 1;
    if (konacni) {
        d.KonacniPredujam = true;
        d.FNacinPlacanja = QStringLiteral("Transakcijski");
    } else {
        // The end-consumption invoices are matched by the name of the kind, so they are refused
        // whatever class their kind belongs to.
        if (q.FieldByName(QStringLiteral("Klasa")).AsString() == QStringLiteral("Računi") ||
            q.FieldByName(QStringLiteral("Naziv")).AsString() == QStringLiteral("Računi krajnja potrošnja")) {
            framework::ShowMessage(QStringLiteral("Ne može se generirati dokument prodaje iz računa."));
            return false;
        }
        const QString poruka = PorukaVecGeneriran(conn, id, true);
        if (!poruka.isEmpty()) {
            framework::ShowMessage(poruka);
            // The earlier document shows that the source is already invoiced, so its status is set
            // to "F" as well; the reread that follows brings the new status to the form.
            framework::StatusiKnjizenja(conn).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), id,
                                                            QStringLiteral("F"));
            framework::Guard([f] { f->qZaglavlja->Requery(); });
            return false;
        }
        fiskal::OdabirKupca kupac;
        try {
            kupac = fiskal::OdaberiStatusKupcaZaGeneriranje(id);
        } catch (const std::exception& e) {
            framework::ShowMessage(QStringLiteral("[Način plaćanja] Greška: ") + QString::fromUtf8(e.what()));
            return false;
        }
        // An empty payment kind means that nothing was chosen, and the run ends without a message.
        // The dialog object exists by then but was not shown.
        if (kupac.vrsta.isEmpty())
            return false;
        d.FPoslovniPartner_KupacGradanin = kupac.gradanin;
        d.FNacinPlacanja = kupac.vrsta;
    }
    const bool ok = framework::ShowModal(d) == framework::mrOk;
    framework::Guard([f] { f->qZaglavlja->Requery(); });
    return ok;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // The overview of the sales and service ribbons ("Uvid").
    registar.registerForm(QStringLiteral("TfrmFakturiranjeUvid"), [](QWidget* owner,
                                                                     const framework::FormArgs& args) {
        // Built by hand because the module name needs a default: "Prodaja" stands in when the
        // arguments name none. RunCreate must follow the constructor before the form is handed
        // out.
        auto* f =
            new TfrmFakturiranjeUvid(owner, args.Modul.isEmpty() ? QStringLiteral("Prodaja") : args.Modul);
        f->RunCreate();
        return f;
    });
    // The invoice generators of the sales ribbon (the delivery-note one also of production's).
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje"),
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmFakturiranjeGeneriranjeRacunaPoNalozimaZaFakturiranje>(owner);
        });
    // The module name is passed on as it came, with no default, because more than one ribbon opens
    // this form.
    registar.registerForm(QStringLiteral("TfrmProdajaGeneriranjeRacunaPoOtpremnicama"),
                          [](QWidget* owner, const framework::FormArgs& args) {
                              return framework::CreateForm<TfrmProdajaGeneriranjeRacunaPoOtpremnicama>(
                                  owner, args.Modul);
                          });
    registar.registerForm(
        QStringLiteral("TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu"),
        [](QWidget* owner, const framework::FormArgs&) {
            return framework::CreateForm<TfrmFakturiranjeGeneriranjeZapisnikaOOdobrenomPopustu>(owner);
        });
    // The period postings of issued invoices and cash sales into the entity's ledger.
    registar.registerForm(QStringLiteral("TfrmFakturiranjeKnjizenjeIzlaznihRacuna"),
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmFakturiranjeKnjizenjeIzlaznihRacuna>(owner);
                          });
    registar.registerForm(QStringLiteral("TfrmFakturiranjeKnjizenjeGotovinskihRacuna"),
                          [](QWidget* owner, const framework::FormArgs&) {
                              return framework::CreateForm<TfrmFakturiranjeKnjizenjeGotovinskihRacuna>(owner);
                          });
    // The generators over a document form's current document.
    registar.registerDocumentDialog(QStringLiteral("GeneriranjeDokumentaZaduzenja"),
                                    [](QWidget& forma, double) { return generirajZaduzenje(forma); });
    registar.registerDocumentDialog(QStringLiteral("GeneriranjeDokumentaZaduzenjaIzRacunaBlagajne"),
                                    [](QWidget& forma, double) { return generirajZaduzenjeIzRacuna(forma); });
    registar.registerDocumentDialog(QStringLiteral("GeneriranjeDokumentaProdaje"),
                                    [](QWidget& forma, double) { return generirajProdaju(forma); });
}

} // namespace sales::pregled
