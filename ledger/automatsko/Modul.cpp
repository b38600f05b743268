#include "ledger/automatsko/Modul.h"

#include "framework/Cursor.h"
#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "framework/TfrmInheritZaglavljaStavke.h"
#include "framework/TfrmProgress.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "funkcije/KnjizenjeUFinancijsko.h"
#include "ledger/automatsko/AutomatskoKnjizenje.h"
#include "ledger/automatsko/KnjizenjeIzdatnica.h"
#include "ledger/automatsko/TfrmFinancijskoKarticaOtvorenihStavaka.h"
#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"
#include "shell/UslugeMreze.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

namespace ledger::automatsko {

namespace {

// The progress window of a period run: shown at the run's first step, without cancel, with
// the hourglass cursor, and closed when the run (its last copy of the surroundings) ends.
class ProzorNapretka {
public:
    ProzorNapretka() = default;
    ProzorNapretka(const ProzorNapretka&) = delete;
    ProzorNapretka& operator=(const ProzorNapretka&) = delete;
    ~ProzorNapretka() {
        if (!prikazan_)
            return;
        if (prozor_)
            prozor_->close();
        framework::NormalCursor();
    }
    void Korak(const QString& naslov, const QString& labela, int gotovo, int ukupno) {
        if (!prikazan_) {
            prikazan_ = true;
            prozor_ = new framework::TfrmProgress();
            prozor_->btnOdustani->setEnabled(false);
            prozor_->show();
            framework::HourglassCursor();
        }
        if (!prozor_)
            return;
        prozor_->Label1->setText(labela);
        prozor_->Progress->setRange(0, qMax(1, ukupno));
        prozor_->Progress->setValue(gotovo);
        prozor_->setWindowTitle(naslov);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    bool prikazan_ = false;
    QPointer<framework::TfrmProgress> prozor_;
};

// A run over the session: its connection, entity and login; messages in message boxes; a
// period run's progress in the progress window.
OkruzenjeKnjizenja okruzenjeSesije() {
    auto& s = framework::dokumentServisi();
    OkruzenjeKnjizenja o{*framework::shellHooks().connMain,
                         s.PodatakRadneOrganizacije(QStringLiteral("ID")),
                         s.Korisnik(),
                         QDate::currentDate(),
                         {},
                         {}};
    o.Poruka = [](const QString& t) { framework::ShowMessage(t); };
    auto prozor = std::make_shared<ProzorNapretka>();
    o.Napredak = [prozor](const QString& naslov, const QString& labela, int gotovo, int ukupno) {
        prozor->Korak(naslov, labela, gotovo, ukupno);
    };
    return o;
}

} // namespace

void registriraj(framework::FormRegistry& registar) {
    // The open-items card: from the ribbon for the ledger (its right to open), from a posting run
    // with the run's module.
    registar.registerForm("TfrmFinancijskoKarticaOtvorenihStavaka",
                          [](QWidget* owner, const framework::FormArgs& args) -> QWidget* {
                              const QString modul = args.Modul.isEmpty()
                                                        ? QStringLiteral("Financijsko knjigovodstvo")
                                                        : args.Modul;
                              if (modul == QStringLiteral("Financijsko knjigovodstvo") &&
                                  !framework::ProvjeriPravoModula(modul, QStringLiteral("Pristup"), true))
                                  return nullptr;
                              auto* f = new TfrmFinancijskoKarticaOtvorenihStavaka(owner, modul);
                              f->RunCreate();
                              return f;
                          });
    auto& u = funkcije::knjizenjeUFinancijskoUsluge();
    u.KnjiziIzlazneRacune = [](const QString& z, const QString& d, bool p, const QDate& od, const QDate& doD,
                               bool uvezen) {
        AutomatskoKnjizenje k(okruzenjeSesije());
        return k.KnjiziIzlazneRacune(z, d, p, od, doD, uvezen);
    };
    u.KnjiziGotovinskeRacune = [](const QString& z, const QString& d, bool p, const QDate& od,
                                  const QDate& doD) {
        AutomatskoKnjizenje k(okruzenjeSesije());
        return k.KnjiziGotovinskeRacune(z, d, p, od, doD);
    };
    u.ZatvoriR2Racun = [](const QString& s1, const QString& s2) {
        ZatvaranjePlacenihRacuna z(okruzenjeSesije());
        z.Obavijest = [](const QString& t) {
            auto& m = shell::uslugeMreze();
            if (m.PozoviWebApi.isSet())
                m.PozoviWebApi(QStringLiteral("welmoobavjesti"), QStringLiteral("POST"),
                               {{QStringLiteral("Obavjest"), t}});
        };
        z.ZatvoriR2Racun(s1, s2);
    };
    // The stock screens' posting runs, called by name.
    auto& r = funkcije::RutineKnjizenja::instance();
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziIzdatnice), [](const funkcije::ZahtjevKnjizenja& z) {
        KnjizenjeIzdatnica k(okruzenjeSesije());
        return k.KnjiziIzdatnice(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke, z.OdDatuma, z.DoDatuma);
    });
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziPrimkeUFinancijsko),
                  [](const funkcije::ZahtjevKnjizenja& z) {
                      KnjizenjeIzdatnica k(okruzenjeSesije());
                      return k.KnjiziPrimkeUFinancijsko(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke,
                                                        z.OdDatuma, z.DoDatuma);
                  });
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziIzdatnicuUFinancijsko),
                  [](const funkcije::ZahtjevKnjizenja& z) {
                      KnjizenjeIzdatnica k(okruzenjeSesije());
                      return k.KnjiziIzdatnicuUFinancijsko(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke,
                                                           z.OdDatuma, z.DoDatuma);
                  });
    r.Registriraj(QString::fromLatin1(funkcije::kKnjiziPrijemneListove),
                  [](const funkcije::ZahtjevKnjizenja& z) {
                      AutomatskoKnjizenje k(okruzenjeSesije());
                      return k.KnjiziPrijemneListove(z.ZaglavljeID, z.DokumentID, z.PrikaziPoruke, z.OdDatuma,
                                                     z.DoDatuma, z.PorukaAkoUvezen);
                  });
    u.ZatvoriUvozniRacun = [](const QString& s1, const QString& s2) {
        ZatvaranjePlacenihRacuna z(okruzenjeSesije());
        z.ZatvoriUvozniRacun(s1, s2);
    };
}

} // namespace ledger::automatsko
