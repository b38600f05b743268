/*
 * Wires posting into the rest of the program: it puts the open-items cards in the form registry
 * and fills the service callbacks and named routines that other screens call. The posting lambdas
 * hold no session data; a call builds a fresh environment, makes a posting or closing object on
 * the stack, hands the arguments through and drops the object on return. Connection, entity, login
 * and date are therefore those of the moment of the call, not of registration. Messages, the
 * open-items card and progress come back through callbacks set in that environment.
 */
#include "ledger/automatsko/Modul.h"

#include "framework/FormRegistry.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "ledger/Knjige.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "ledger/automatsko/KnjizenjeIzdatnica.h"
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"
#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"
#include "shell/UslugeMreze.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

namespace ledger::automatsko {

namespace {

// The shared progress window of a period run, shown at its first step, without cancel, and
// closed when the run's environment goes.
struct ProzorNapretka {
    QString naslov;
    // QPointer turns null by itself if the window is deleted elsewhere, so neither the destructor
    // nor the next step touches a dead widget; the next step would then make a new window.
    QPointer<framework::TfrmProgress> prozor;
    ~ProzorNapretka() {
        if (prozor)
            prozor->close();
    }
    void operator()(const QString& tekst, int gotovo, int ukupno) {
        if (!prozor) {
            prozor = new framework::TfrmProgress();
            prozor->setWindowTitle(naslov);
            prozor->btnOdustani->setEnabled(false);
            prozor->show();
        }
        prozor->Label1->setText(tekst);
        // The range goes first because a progress bar ignores a value outside its range: with
        // 0..10 left from an earlier step, a value of 25 out of 40 would be dropped if it were set
        // before the new range.
        prozor->Progress->setRange(0, ukupno);
        prozor->Progress->setValue(gotovo);
        // The run blocks the event loop, so the window repaints only if events are pumped here.
        // User input is held back, otherwise a click could start another action in the middle of a
        // posting.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

// Requires a connected shell, since connMain is dereferenced without a check. The date is read
// once, when the environment is built.
OkruzenjeKnjizenja okruzenjeSesije(const QString& napredak) {
    auto& s = framework::dokumentServisi();
    OkruzenjeKnjizenja o{*framework::shellHooks().connMain,
                         s.PodatakRadneOrganizacije(QStringLiteral("ID")),
                         s.Korisnik(),
                         QDate::currentDate(),
                         {},
                         {}};
    o.Poruka = [](const QString& t) { framework::ShowMessage(t); };
    o.OtvoriKarticu = [](const QString& modul, const QString& konto, const QString& partner,
                         const QString& stavka) {
        framework::FormArgs args;
        args.Modul = modul;
        // The factory may return nullptr, for example when the right to the module is refused; the
        // cast below then gives null as well and the callback ends without a message.
        QWidget* w = framework::FormRegistry::instance().create(
            QStringLiteral("TfrmFinancijskoKarticaOtvorenihStavaka"), nullptr, args);
        auto* k = qobject_cast<TfrmFinancijskoKarticaOtvorenihStavaka*>(w);
        if (!k)
            return;
        // The card is opened before anything is selected in it. The selections then narrow from
        // account to partner to item, and a failed one stops those after it, so closing starts
        // only when all three succeed.
        framework::izvjestaj::reportEnvironment().openMdiForm(k);
        // Only the item just written is offered for closing; when the card does not list it (the
        // user's display period), the card stays on its list and says so.
        if (k->OdaberiKonto(konto) && k->OdaberiPartnera(partner) && k->OdaberiStavku(stavka))
            framework::Guard([k] { k->btnZatvoriStavkuClick(); });
        else
            framework::ShowMessage(QStringLiteral("Niste odabrali niti jednu stavku."));
    };
    if (!napredak.isEmpty()) {
        // Shared ownership lets copies of the callback use one window. Captured by value, the
        // struct would be copied with the callback, and the destructor of a copy made after the
        // first step would close the window in mid-run.
        auto p = std::make_shared<ProzorNapretka>();
        p->naslov = napredak;
        o.Napredak = [p](const QString& t, int gotovo, int ukupno) { (*p)(t, gotovo, ukupno); };
    }
    return o;
}

// The order of the registrations does not matter, as none of them runs a posting or opens a form
// here; they only store lambdas for later calls.
void registriraj(framework::FormRegistry& registar) {
    // The open-items card: from the ribbon for the ledger (its right to open), from a posting run
    // with the run's module.
    registar.registerForm("TfrmFinancijskoKarticaOtvorenihStavaka",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              const QString modul = args.Modul.isEmpty()
                                                        ? QStringLiteral("Financijsko knjigovodstvo")
                                                        : args.Modul;
                              // The check follows the default above, so a request with an empty
                              // module is checked as the ledger. A run that names another module
                              // goes straight to the card.
                              if (modul == QStringLiteral("Financijsko knjigovodstvo") &&
                                  !framework::ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
                                  return nullptr;
                              auto* f = new TfrmFinancijskoKarticaOtvorenihStavaka(owner, modul);
                              f->RunCreate();
                              return f;
                          });
    // The same card over the non-profit ledger and the craftsmen's books (their tables, chart,
    // settings and paid-R2 posting).
    for (const char* ime : {"Neprofitno", "Obrtnici"}) {
        // Worked out here and captured by value, because the lambda runs long after the loop has
        // ended.
        const bool obrtnici = QLatin1String(ime) == QLatin1String("Obrtnici");
        // The two passes give TfrmNeprofitnoKarticaOtvorenihStavaka and
        // TfrmObrtniciKarticaOtvorenihStavaka.
        registar.registerForm(QStringLiteral("Tfrm%1KarticaOtvorenihStavaka").arg(QLatin1String(ime)),
                              [obrtnici](QWidget* owner, const framework::FormArgs&) -> QWidget* {
                                  // The module comes from the ledger's own definition and the form
                                  // arguments are ignored, so these cards check the right on every
                                  // opening.
                                  const QString modul =
                                      QString::fromUtf8(obrtnici ? Obrtnici().modul : Neprofitno().modul);
                                  if (!framework::ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
                                      return nullptr;
                                  auto* f = new TfrmFinancijskoKarticaOtvorenihStavaka(owner, modul);
                                  f->RunCreate();
                                  return f;
                              });
    }
    // Held by reference, so that the assignments below reach the service object the callers use
    // and not a local copy.
    auto& u = funkcije::knjizenjeUFinancijskoUsluge();
    u.KnjiziIzlazneRacune = [](const QString& z, const QString& d, bool p, const QDate& od, const QDate& doD,
                               bool uvezen) {
        // The caption turns on the progress window. The environment goes with this local object,
        // which is what closes the window, also when the posting throws.
        AutomatskoKnjizenje k(okruzenjeSesije(QStringLiteral("Obrada izlaznih računa")));
        return k.KnjiziIzlazneRacune(z, d, p, od, doD, uvezen);
    };
    u.KnjiziGotovinskeRacune = [](const QString& z, const QString& d, bool p, const QDate& od,
                                  const QDate& doD) {
        AutomatskoKnjizenje k(okruzenjeSesije(QStringLiteral("Obrada gotovinskih računa")));
        return k.KnjiziGotovinskeRacune(z, d, p, od, doD);
    };
    u.ZatvoriR2Racun = [](const QString& s1, const QString& s2, rtl::Currency zatvoreno) {
        // No caption is given, so closing a single invoice shows no progress window.
        ZatvaranjePlacenihRacuna z(okruzenjeSesije());
        // Set before the closing call, so that a notice raised during it has somewhere to go. The
        // web service is looked up when the notice is sent; if it is not set at that time, the
        // notice is dropped and the closing goes on.
        z.Obavijest = [](const QString& t) {
            auto& m = shell::uslugeMreze();
            if (m.PozoviWebApi.isSet())
                m.PozoviWebApi(QStringLiteral("welmoobavjesti"), QStringLiteral("POST"),
                               {{QStringLiteral("Obavjest"), t}});
        };
        z.ZatvoriR2Racun(s1, s2, zatvoreno);
    };
    // The stock screens' posting runs, called by name.
    auto& r = funkcije::RutineKnjizenja::instance();
    // Callers reach the routine by the text of the constant, so the name registered and the name
    // asked for must come from the same constant. The request carries the arguments as one
    // structure, which is unpacked here.
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziIzdatnice), [](const funkcije::ZahtjevKnjizenja& z) {
        KnjizenjeIzdatnica k(okruzenjeSesije(QStringLiteral("Obrada izdatnica")));
        return k.KnjiziIzdatnice(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke, z.OdDatuma, z.DoDatuma);
    });
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziPrimkeUFinancijsko),
                  [](const funkcije::ZahtjevKnjizenja& z) {
                      // Receipts run through the same class as issues; the method called and the
                      // caption tell them apart.
                      KnjizenjeIzdatnica k(okruzenjeSesije(QStringLiteral("Obrada primki")));
                      return k.KnjiziPrimkeUFinancijsko(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke,
                                                        z.OdDatuma, z.DoDatuma);
                  });
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziIzdatnicuUFinancijsko),
                  [](const funkcije::ZahtjevKnjizenja& z) {
                      KnjizenjeIzdatnica k(okruzenjeSesije(QStringLiteral("Obrada izdatnica")));
                      return k.KnjiziIzdatnicuUFinancijsko(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke,
                                                           z.OdDatuma, z.DoDatuma);
                  });
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziIzdatniceProizvodnje),
                  [](const funkcije::ZahtjevKnjizenja& z) {
                      KnjizenjeIzdatnica k(okruzenjeSesije(QStringLiteral("Obrada")));
                      return k.KnjiziIzdatniceProizvodnjeUFinancijsko(
                          z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke, z.OdDatuma, z.DoDatuma);
                  });
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziPrijemneListove),
                  [](const funkcije::ZahtjevKnjizenja& z) {
                      // Run by the class that posts invoices, and the one named routine here that
                      // also passes on PorukaAkoUvezen.
                      AutomatskoKnjizenje k(okruzenjeSesije(QStringLiteral("Obrada prijemnih listova")));
                      return k.KnjiziPrijemneListove(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke, z.OdDatuma,
                                                     z.DoDatuma, z.PorukaAkoUvezen);
                  });
    // Unlike the R2 closing above, this one sets no notice callback.
    u.ZatvoriUvozniRacun = [](const QString& s1, const QString& s2, rtl::Currency zatvoreno) {
        ZatvaranjePlacenihRacuna z(okruzenjeSesije());
        z.ZatvoriUvozniRacun(s1, s2, zatvoreno);
    };
}

} // namespace ledger::automatsko
