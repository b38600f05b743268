/*
 * Fills the hooks through which the waiters' server reaches the rest of the program, and the sale
 * screen's hook that starts the server. One helper carries work over to the user-interface thread,
 * either queued or with the caller waiting for the end. Errors come back by the route that fits: a
 * callback where nobody waits, a rethrown exception where the caller does. The start hook copies
 * the till's data from the sale screen, hands it to the server's module and reports whether the
 * server is active.
 */
#include "pos/konobari/Registracija.h"

#include "fiskal/TKWF.h"
#include "framework/Poruke.h"
#include "framework/ShellHooks.h"
#include "net/MrezneUsluge.h"
#include "platform/ado/TADOConnection.h"
#include "pos/konobari/POSHttpServer.h"
#include "pos/prodaja/NarudzbeKuhinjiISanku.h"
#include "pos/prodaja/TfrmPOSKnjizenjeNovo.h"
#include "pos/prodaja/UslugeProdaje.h"
#include "shell/CommonPrint.h"
#include "shell/dmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace pos::prodaja;

namespace pos::konobari {

namespace {

// Runs the work on the user-interface thread; with `cekaj` the caller waits for it.
void naGlavnojDretvi(std::function<void()> posao, bool cekaj) {
    // Work already on the user-interface thread is run directly, because a blocking queued call to
    // one's own thread would deadlock.
    if (QThread::currentThread() == qApp->thread()) {
        posao();
        return;
    }
    // Without `cekaj` the caller may be gone before the work runs, so such work must own copies of
    // what it uses. Only waiting calls may capture locals by reference.
    QMetaObject::invokeMethod(qApp, std::move(posao),
                              cekaj ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

// Looks the connection up at each call instead of keeping it, and throws when there is none, so
// the callers can use the reference without a check.
ado::TADOConnection& connMain() {
    ado::TADOConnection* c = framework::shellHooks().connMain;
    if (!c)
        throw std::logic_error("the waiters' server needs the program's connection");
    return *c;
}

} // namespace

void RegistrirajPOSHttpServer() {
    UslugeKonobara& k = uslugeKonobara();
    k.ParametriVeze = [] { return connMain().Params(); };
    // The box does not hold the device's request: it is shown while the answer goes out.
    k.PrikaziGresku = [](const QString& poruka) {
        naGlavnojDretvi([poruka] { framework::ErrorBox(poruka); }, false);
    };
    k.IspisiPrimljenuNarudzbu = [](int stol, const TPodaciPOSBlagajne& b,
                                   std::function<void(const QString&)> greska) {
        // IspisiPrimljenuNarudzbu: the kitchen slips, then the bar slip, as the sale screen
        // prints them, on the user-interface thread.
        naGlavnojDretvi(
            [stol, b, greska] {
                // No exception may leave this block: it runs from the event loop after the caller
                // has gone on, so the failure is handed to the callback instead.
                try {
                    NarudzbeKuhinjiISanku n(connMain(),
                                            NaziviTempTablica::izZaglavlja(b.NazivTabliceZaglavlja),
                                            b.PosBlagajnaBlagajnaID);
                    UslugeProdaje& u = uslugeProdaje();
                    const auto ispisi = [&u](const Narudzbenica& s) { u.IspisiNarudzbenicu(s); };
                    n.IspisNarudzbeniceKuhinji(
                        stol, u.DajPrintereRadnogMjesta(),
                        [](const QString& naziv) {
                            return shell::DohvatiIndeksPOSPrintera(naziv, QStringLiteral("kuhinje"), false);
                        },
                        ispisi);
                    // Both slips share the try, so a failure in the kitchen part goes straight to
                    // the callback and the bar part is not attempted.
                    n.IspisNarudzbeniceSanku(QStringLiteral("POSHttpServer"), stol,
                                             u.DajPrintereRadnogMjesta(), ispisi);
                } catch (const std::exception& e) {
                    greska(QString::fromUtf8(e.what()));
                }
            },
            false);
    };
    k.IzdajNaGlavnojDretvi = [](const std::function<void(fiskal::TKWF*)>& posao) {
        // Carries an exception from the user-interface thread to the waiting caller, where it is
        // rethrown with its type kept.
        std::exception_ptr greska;
        naGlavnojDretvi(
            [&] {
                try {
                    posao(shell::FiskalniObjekt);
                } catch (...) {
                    greska = std::current_exception();
                }
            },
            true);
        if (greska)
            std::rethrow_exception(greska);
    };
    k.ZaustaviProvjeruNapojnica = [] {
        // Remembers just the boxes that were ticked and got unticked here, so the returned
        // function does not tick one that was already off. The caller has to run that function
        // when it is done.
        auto iskljuceni = std::make_shared<QList<QPointer<QCheckBox>>>();
        naGlavnojDretvi(
            [iskljuceni] {
                for (QWidget* w : QApplication::allWidgets()) {
                    auto* zaslon = dynamic_cast<TfrmPOSKnjizenjeNovo*>(w);
                    QCheckBox* cb = zaslon ? zaslon->cbProvjeraFisNapojnica : nullptr;
                    if (cb && cb->isChecked()) {
                        cb->setChecked(false);
                        iskljuceni->append(cb);
                    }
                }
            },
            true);
        return std::function<void()>([iskljuceni] {
            naGlavnojDretvi(
                [iskljuceni] {
                    // A sale screen may have been closed in the meantime; its QPointer is then
                    // null and is passed over.
                    for (const QPointer<QCheckBox>& cb : *iskljuceni)
                        if (cb)
                            cb->setChecked(true);
                },
                true);
        });
    };
    uslugeProdaje().PokreniPosHttpServer = [](TfrmPOSKnjizenjeNovo& zaslon, QString& status) {
        TPOSHttpServer server([](fiskal::TPOSHttpServerParametri& p) {
            if (!shell::FiskalniObjekt)
                throw std::logic_error("the waiters' server needs the fiscal settings object");
            shell::FiskalniObjekt->UcitajPOSHttpServerParametre(QStringLiteral("POSHttpServer"), p);
            // Set after the settings are read, so this folder wins over one read from them.
            p.CertifikatiMapa = net::MapaCertifikataWebServera();
        });
        TPodaciPOSBlagajne b;
        b.NazivTabliceZaglavlja = zaslon.tablice().Zaglavlja;
        b.NazivTabliceStavke = zaslon.tablice().Stavke;
        b.RadnaOrganizacijaID = zaslon.blagajna.RadnaOrganizacijaID;
        b.PoslovnaJedinicaID = zaslon.blagajna.PoslovnaJedinicaID;
        b.DokumentFakturiranjaID = zaslon.blagajna.DefDokumentFakturiranjaID;
        b.PosBlagajnaBlagajnaID = zaslon.blagajna.ID;
        b.SmjenaID = zaslon.smjenaID;
        b.SmjenaOznaka = zaslon.smjenaOznaka;
        // The day alone counts: the time part is midnight.
        b.Datum = zaslon.datum.startOfDay();
        b.OznakaBlagajne = zaslon.blagajna.Oznaka;
        PostaviPodatkePOSBlagajne(b);
        status = POSHttpServerPoruka();
        // The errors are shown only when the server's module has no message of its own.
        if (status.isEmpty())
            status = POSHttpServerGreske().trimmed();
        return POSHttpServerAktivan();
    };
}

} // namespace pos::konobari
