// The receipt progress dialog driven offscreen against the fake fiscal service: a clean
// answer closes it by itself, an error answer keeps it open until "Zatvori", a service
// that does not answer lets the user give up.
#include "fiskal/dijalozi/KWFProgress.h"
#include "fiskal/dijalozi/tests/DoKrajaObrade.h"
#include "fiskal/tests/FiskalTestEnv.h"
#include "framework/DialogSeam.h"
#include "testsupport/PosluzivanjeDogadaja.h"
#include "testsupport/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

using namespace fiskaltest;
using namespace fiskal::dijalozi;
using Fake = testsupport::FakeFiscalService;

namespace {

TRacunZahtjev racun() {
    TRacunZahtjev z;
    TRacun& r = z.Racun;
    r.Oib = pki().clientOib;
    r.USustPdv = true;
    r.DatVrijeme = QDateTime::currentDateTime().addSecs(-5);
    r.OznSlijed = "P";
    r.BrRac = {"15", "PJ1", "1"};
    r.Pdv = {{25, 100, 25}};
    r.IznosUkupno = 125;
    r.NacinPlac = "G";
    r.OibOper = "01234567890";
    return z;
}

// Serves events until the dialog is hidden or the limit passes; the time it took.
qint64 cekajZatvaranje(QDialog& d, int limitMs) {
    QElapsedTimer t;
    t.start();
    testsupport::posluzujDok([&d] { return !d.isVisible(); }, limitMs);
    return t.elapsed();
}

// The control Tab moves to from w: the next one in the dialog's focus chain that takes the
// focus by Tab and could be reached.
QWidget* sljedeciTabom(QWidget& dlg, QWidget* w) {
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if ((n->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && n->isVisibleTo(&dlg) && n->isEnabled())
            return n;
    return nullptr;
}

void cekaj(const std::function<bool()>& uvjet, int limitMs) {
    testsupport::posluzujDok(uvjet, limitMs);
}

void slika(QWidget& w, const QString& ime) {
    const QString dir = qEnvironmentVariable("WELMO_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + "/" + ime);
}

QStringList statusi(const QTreeWidget& lv) {
    QStringList s;
    for (int i = 0; i < lv.topLevelItemCount(); ++i)
        s << lv.topLevelItem(i)->text(1);
    return s;
}

// Every row of the list: status and its progress.
QStringList redovi(const QTreeWidget& lv) {
    QStringList s;
    for (int i = 0; i < lv.topLevelItemCount(); ++i)
        s << lv.topLevelItem(i)->text(1) + " | " + lv.topLevelItem(i)->text(2);
    return s;
}

// Every row of a clean receipt's run, in order: the statuses up to the request's sending, the
// wait for the answer, and those after it.
QStringList redoviRacuna() {
    static const char* const redovi[] = {
        "Početak transakcije | Započeto",       "Početak transakcije | Izvodi se",
        "Obrada fiskalnog zahtjeva | Započeto", "Obrada fiskalnog zahtjeva | Izvodi se",
        "Obrada fiskalnog zahtjeva | Završeno", "Generiranje XML zahtjeva | Započeto",
        "Generiranje XML zahtjeva | Izvodi se", "Generiranje XML zahtjeva | Završeno",
        "Digitalni potpis zahtjeva | Započeto", "Digitalni potpis zahtjeva | Izvodi se",
        "Digitalni potpis zahtjeva | Završeno", "Komunikacijs s CIS-om | Započeto",
        "Komunikacijs s CIS-om | Završeno",     "Generiranje XML zahtjeva | Započeto",
        "Generiranje XML zahtjeva | Izvodi se", "Generiranje XML zahtjeva | Završeno",
        "Obrada odgovora | Započeto",           "Obrada odgovora | Izvodi se",
        "Obrada odgovora | Završeno",           "Kraj transakcije | Završeno",
    };
    QStringList s;
    for (const char* r : redovi)
        s << QString::fromUtf8(r);
    return s;
}
// The rows listed while the request waits for its answer.
constexpr int kRedovaDoSlanja = 12;

struct Slucaj {
    const char* naziv;
    Fake::Mode mode;
    bool ignorirajGreske;
    bool zatvaraSe; // closes by itself after the answer
    bool uspjeh;
    const char* tekst;
};

} // namespace

TEST(KWFProgress, ReceiptDialogShowsTheAnswerAndClosesItselfOnlyWhenClean) {
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    env.pointAt(fake);
    env.kwf->setTimeOutZatvaranja(300);
    const Slucaj slucajevi[] = {
        {"clean", Fake::Mode::Normal, false, true, true, "Račun je FISKALIZIRAN"},
        {"error", Fake::Mode::ServiceError, false, false, false, "Račun NIJE FISKALIZIRAN!"},
        {"error ignored", Fake::Mode::ServiceError, true, true, false, "Račun NIJE FISKALIZIRAN!"},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        fake.setMode(s.mode);
        TKWFProgressRacun dlg;
        dlg.IgnorirajGreske = s.ignorirajGreske;
        EXPECT_TRUE(FiskalizacijaRacunaUTijeku);
        bool zatvorioSam = false;
        seam.onShownDialog([&](QDialog& d) {
            // Wait for the answer, then for the automatic close.
            cekaj([&] { return !dlg.kontrole().lbUspjeh->text().isEmpty(); }, 15000);
            const qint64 ms = cekajZatvaranje(d, 2000);
            zatvorioSam = !d.isVisible();
            if (!zatvorioSam) {
                if (QString(s.naziv) == "error")
                    slika(d, "fiskal-progress-greska.png");
                EXPECT_TRUE(dlg.kontrole().btnZatvori->isEnabled()); // the last status was 9
                dlg.kontrole().btnZatvori->click();
            } else {
                EXPECT_GE(ms, 0);
            }
        });
        dlg.ObradiRacunZahtjev(env.kwf.get(), racun(), false);
        EXPECT_EQ(zatvorioSam, s.zatvaraSe);
        EXPECT_EQ(dlg.kontrole().lbUspjeh->text(), QString::fromUtf8(s.tekst));
        EXPECT_EQ(dlg.uspjeh(), s.uspjeh);
        EXPECT_EQ(dlg.RacunOdgovor.JIR.isEmpty(), !s.uspjeh);
        EXPECT_EQ(dlg.kontrole().edtJIR->text(), dlg.RacunOdgovor.JIR);
        EXPECT_EQ(dlg.kontrole().edtZKI->text().size(), 32);
        // Number, premises, device: as the printed receipt shows it.
        EXPECT_EQ(dlg.kontrole().edtBrojRacuna->text(), "15-PJ1-1");
        // The errors' box stands (below the list) only with an answer's errors.
        EXPECT_EQ(dlg.kontrole().meGreske && dlg.kontrole().meGreske->isVisibleTo(&dlg), !s.uspjeh);
        if (!s.uspjeh) {
            ASSERT_TRUE(dlg.kontrole().meGreske);
            EXPECT_TRUE(dlg.kontrole().meGreske->toPlainText().startsWith("s005 : "));
            const auto* l = dlg.layout();
            EXPECT_EQ(l->indexOf(dlg.kontrole().meGreske), l->indexOf(dlg.kontrole().lvObrada) + 1);
            // Tab goes from the list to the errors, and from them on to the buttons.
            EXPECT_EQ(sljedeciTabom(dlg, dlg.kontrole().lvObrada), dlg.kontrole().meGreske);
            EXPECT_EQ(sljedeciTabom(dlg, dlg.kontrole().meGreske), dlg.kontrole().btnZatvori);
        }
        const QStringList st = statusi(*dlg.kontrole().lvObrada);
        ASSERT_FALSE(st.isEmpty());
        EXPECT_EQ(st.first(), QString::fromUtf8("Početak transakcije"));
        EXPECT_EQ(st.last(), QString::fromUtf8("Kraj transakcije"));
        EXPECT_EQ(dlg.kontrole().pbFiskal->value(), 9);
    }
    EXPECT_FALSE(FiskalizacijaRacunaUTijeku);
}

// The dialog says it waits for the user only once the worker is done: with the answers archived,
// the worker moves the answer's copy into the day's zip after handing the answer over, and the
// end of the run comes after that. A dialog that closes by itself never says it waits.
TEST(KWFProgress, TheDialogWaitsForTheUserOnlyOnceTheWorkerIsDone) {
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    env.pointAt(fake);
    env.kwf->setTimeOutZatvaranja(300);
    env.kwf->ZIPArhiviranjeXML = true;
    const QString odgovori = env.kwf->Putanje().odgovor_xml_dir;
    const QString zip =
        odgovori + pki().clientOib + "_" + QDate::currentDate().toString("yyyy-MM-dd") + ".ZIP";
    const struct {
        const char* naziv;
        Fake::Mode mode;
        bool ignorirajGreske;
        bool ceka;
    } slucajevi[] = {
        {"clean", Fake::Mode::Normal, false, false},
        {"error", Fake::Mode::ServiceError, false, true},
        {"error ignored", Fake::Mode::ServiceError, true, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        fake.setMode(s.mode);
        QFile::remove(zip);
        TKWFProgressRacun dlg;
        dlg.IgnorirajGreske = s.ignorirajGreske;
        bool ceka = false, zatvoriOmogucen = false, zavrseno = false;
        QStringList labavi;
        QString zadnjiStatus;
        bool uZipu = false;
        seam.onShownDialog([&](QDialog& d) {
            EXPECT_TRUE(doKrajaObrade(d, 15000));
            ceka = dlg.cekaZatvaranje();
            zavrseno = dlg.obradaZavrsena();
            zatvoriOmogucen = dlg.kontrole().btnZatvori->isEnabled();
            zadnjiStatus =
                statusi(*dlg.kontrole().lvObrada).value(statusi(*dlg.kontrole().lvObrada).size() - 1);
            labavi = QDir(odgovori).entryList({"*.XML"}, QDir::Files);
            uZipu = QFile::exists(zip);
            if (d.isVisible())
                dlg.kontrole().btnZatvori->click();
        });
        dlg.ObradiRacunZahtjev(env.kwf.get(), racun(), false);
        EXPECT_EQ(ceka, s.ceka);
        EXPECT_TRUE(zavrseno);
        EXPECT_TRUE(zatvoriOmogucen);
        EXPECT_EQ(zadnjiStatus, QString::fromUtf8("Kraj transakcije"));
        EXPECT_EQ(labavi, QStringList{});
        EXPECT_TRUE(uZipu);
    }
}

// The request leaves with a dialog that shows, once however often it is shown; a dialog answered
// without being shown sends nothing.
TEST(KWFProgress, TheRequestLeavesOnceAndOnlyWithADialogThatShows) {
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    env.pointAt(fake);
    env.kwf->setTimeOutZatvaranja(0);
    const struct {
        const char* naziv;
        int prikaza;
        size_t zahtjeva;
    } slucajevi[] = {{"answered unseen", 0, 0}, {"shown", 1, 1}, {"shown again after its answer", 2, 1}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        const size_t prije = fake.received().size();
        {
            TKWFProgressRacun dlg;
            seam.onDialog([&](QDialog& d) {
                for (int i = 0; i < s.prikaza; ++i) {
                    d.show();
                    cekaj(
                        [&] {
                            return statusi(*dlg.kontrole().lvObrada)
                                .contains(QString::fromUtf8("Kraj transakcije"));
                        },
                        15000);
                    d.hide();
                }
                return int(QDialog::Rejected);
            });
            dlg.ObradiRacunZahtjev(env.kwf.get(), racun(), false);
            EXPECT_EQ(dlg.RacunOdgovor.JIR.isEmpty(), s.zahtjeva == 0);
        }
        EXPECT_TRUE(env.kwf->CekajFiskalneProcese(15000));
        EXPECT_EQ(fake.received().size() - prije, s.zahtjeva);
    }
}

TEST(KWFProgress, ServiceThatDoesNotAnswerCountsDownAndLetsTheUserGiveUp) {
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    env.pointAt(fake, 20000); // the request waits up to 20 s for the late answer
    fake.setMode(Fake::Mode::Late, 12000);
    env.kwf->setTimeOutStatusa(1200);
    TKWFProgressRacun dlg;
    QString odbrojavanje;
    bool prekidPrijeIsteka = true;
    seam.onShownDialog([&](QDialog& d) {
        // While the service keeps silent the dialog counts down and stays responsive.
        cekaj(
            [&] {
                return dlg.kontrole().lbOdbrojavanje->text().startsWith(QString::fromUtf8("Čekam odgovor"));
            },
            3000);
        odbrojavanje = dlg.kontrole().lbOdbrojavanje->text();
        prekidPrijeIsteka = dlg.kontrole().btnPrekini->isEnabled();
        cekaj([&] { return dlg.kontrole().btnPrekini->isEnabled(); }, 5000);
        slika(d, "fiskal-progress-cekanje.png");
        ASSERT_TRUE(dlg.kontrole().btnPrekini->isEnabled());
        dlg.kontrole().btnPrekini->click();
    });
    QElapsedTimer t;
    t.start();
    dlg.ObradiRacunZahtjev(env.kwf.get(), racun(), false);
    EXPECT_LT(t.elapsed(), 9000) << "the user could give up before the answer";
    EXPECT_FALSE(prekidPrijeIsteka);
    EXPECT_TRUE(odbrojavanje.contains(" s")) << odbrojavanje.toStdString();
    EXPECT_TRUE(dlg.RacunOdgovor.JIR.isEmpty());
    EXPECT_TRUE(dlg.kontrole().lbUspjeh->text().isEmpty());
    // The answer, let go now that the user has given up, reaches no dialog; the object waits
    // for the worker.
    fake.answerLateNow();
    EXPECT_TRUE(env.kwf->CekajFiskalneProcese(30000));
}

TEST(KWFProgress, PremisesDialogNeverClosesByItself) {
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    env.pointAt(fake);
    env.kwf->setTimeOutZatvaranja(100);
    TKWFProgressPP dlg;
    TPoslovniProstorZahtjev z;
    z.PoslovniProstor.Oib = pki().clientOib;
    z.PoslovniProstor.OznPoslProstora = "PJ1";
    z.PoslovniProstor.AdresniPodatak.OstaliTipoviPP = "Internet trgovina";
    z.PoslovniProstor.RadnoVrijeme = "Pon-Pet 8-16";
    z.PoslovniProstor.DatumPocetkaPrimjene = QDate::currentDate();
    z.PoslovniProstor.SpecNamj = pki().clientOib;
    bool otvoren = false;
    seam.onShownDialog([&](QDialog& d) {
        cekaj([&] { return !dlg.kontrole().lbUspjeh->text().isEmpty(); }, 15000);
        cekajZatvaranje(d, 600);
        otvoren = d.isVisible();
        dlg.kontrole().btnZatvori->click();
    });
    dlg.ObradiPProstorZahtjev(env.kwf.get(), z, true);
    EXPECT_TRUE(otvoren);
    EXPECT_EQ(dlg.kontrole().lbUspjeh->text(), "Poslovni prostor je prijavljen");
    EXPECT_EQ(dlg.kontrole().edOznakaPP->text(), "PJ1");
    EXPECT_EQ(dlg.kontrole().lvObrada->columnCount(), 2);
}

TEST(KWFProgress, OffScreenDialogsOfARunStillHandBackTheAnswerAndEveryStatus) {
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    env.pointAt(fake);
    env.kwf->setTimeOutZatvaranja(0);
    QStringList st;
    {
        BezPrikazaFiskalnihDijaloga bezPrikaza;
        TKWFProgressRacun dlg;
        EXPECT_TRUE(dlg.testAttribute(Qt::WA_DontShowOnScreen));
        seam.onShownDialog([&](QDialog& d) { cekajZatvaranje(d, 15000); });
        dlg.ObradiRacunZahtjev(env.kwf.get(), racun(), false);
        EXPECT_FALSE(dlg.RacunOdgovor.JIR.isEmpty());
        EXPECT_EQ(dlg.kontrole().edtJIR->text(), dlg.RacunOdgovor.JIR);
        st = statusi(*dlg.kontrole().lvObrada);
        // Each status of the run once, in order, those after the answer included.
        EXPECT_EQ(redovi(*dlg.kontrole().lvObrada), redoviRacuna());
        EXPECT_EQ(dlg.kontrole().lbUspjeh->text(), QString::fromUtf8("Račun je FISKALIZIRAN"));
        EXPECT_EQ(dlg.kontrole().pbFiskal->value(), 9);
    }
    ASSERT_FALSE(st.isEmpty());
    EXPECT_EQ(st.first(), QString::fromUtf8("Početak transakcije"));
    EXPECT_EQ(st.last(), QString::fromUtf8("Kraj transakcije"));
    EXPECT_FALSE(BezPrikazaFiskalnihDijaloga::aktivno());
    TKWFProgressRacun naZaslonu;
    EXPECT_FALSE(naZaslonu.testAttribute(Qt::WA_DontShowOnScreen)) << "only while the run lasts";
}

// A test-mode receipt answered unseen: its controls, asked for afterwards, carry the test mode's
// captions and the red bar, as those of a dialog that went on screen do.
TEST(KWFProgress, ControlsMadeAfterAnUnseenTestModeRunShowTheTestMode) {
    testsupport::ScriptedDialogs seam;
    Fake fake;
    Env env;
    env.pointAt(fake);
    env.kwf->setTESTmod(true);
    env.kwf->setTimeOutZatvaranja(0);
    TKWFProgressRacun dlg;
    seam.onShownDialog([&](QDialog& d) { cekajZatvaranje(d, 15000); });
    dlg.ObradiRacunZahtjev(env.kwf.get(), racun(), false);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Fiskaliziranje računa TEST MOD"));
    ASSERT_EQ(dlg.lvObrada, nullptr);
    const TKWFProgressOsnova& k = dlg.kontrole();
    EXPECT_EQ(k.lbZKI->text(), "TESTNI ZKI");
    EXPECT_EQ(k.lbJIR->text(), "TESTNI JIR");
    EXPECT_TRUE(dlg.crvenaTraka());
    EXPECT_EQ(k.pbFiskal->palette().color(QPalette::Highlight), QColor(Qt::red));
    EXPECT_EQ(k.pbFiskal->value(), 9);
    EXPECT_EQ(k.lbUspjeh->text(), QString::fromUtf8("Račun je FISKALIZIRAN"));
    EXPECT_EQ(k.edtJIR->text(), dlg.RacunOdgovor.JIR);
    EXPECT_EQ(redovi(*k.lvObrada), redoviRacuna());
}

// Run modally the way the program runs it (no scripted seam: the dialog's own modal loop), the
// dialog blocks the other windows from the start but goes on screen only when it is still open
// after its delay: a clean answer that closes it first never maps a window; a late answer puts it
// on screen, where it was placed, before the answer comes; a status time-out before the delay
// offers "Prekini" off screen, and the dialog appears with it; an answer with errors appears with
// them.
TEST(KWFProgress, DialogGoesOnScreenOnlyWhenStillOpenAfterItsDelay) {
    // The on-screen seam for this test (the suite's own answers every dialog); the watcher
    // below ends the dialog should it ever wait too long.
    struct NaZaslonu {
        framework::DialogSeam& prije = framework::dialogSeam();
        NaZaslonu() { framework::setDialogSeam(nullptr); }
        ~NaZaslonu() { framework::setDialogSeam(&prije); }
    } seam;
    Fake fake;
    Env env;
    env.pointAt(fake, 20000);
    env.kwf->setTimeOutZatvaranja(0);
    struct Opazanje {
        bool modalanPrijePrikaza = false; // blocked the other windows while off screen
        bool naZaslonu = false;
        bool odgovorPrijePrikaza = false;
        bool kontrolePrijePrikaza = false; // a control existed while the dialog was off screen
        QStringList redoviPriPrikazu;      // the list as the dialog went on screen
        bool zadnjiRedVidljiv = false;     // ... scrolled to its last row
        bool prviRedVidljiv = true;
        bool prekiniPriPrikazu = false; // "Prekini" stood offered as the dialog went on screen
        QString uspjehPriPrikazu;       // the success label as it went on screen, and its colour
        QColor bojaUspjeha;
        QString greskePriPrikazu; // the errors' box, when it stood on the dialog
        bool greskeIspodListe = false;
        bool tabListaGreskeZatvori = false; // Tab: list, errors, "Zatvori"
        bool korisnikOdgovorio = false;
        QPoint mjesto;
    };
    // What the user does once the dialog is on screen.
    enum class Korisnik { Ceka, EnterNaPrekini, ZatvoriNakonOdgovora };
    const auto pokreni = [&](TKWFProgressRacun& dlg, int kasnjenje, Korisnik korisnik = Korisnik::Ceka) {
        dlg.KasnjenjePrikazaMs = kasnjenje;
        Opazanje o;
        QElapsedTimer limit;
        limit.start();
        QTimer promatrac;
        promatrac.setInterval(5);
        QObject::connect(&promatrac, &QTimer::timeout, [&] {
            const bool vidljiv = dlg.windowHandle() && dlg.windowHandle()->isVisible();
            if (dlg.isVisible() && !vidljiv && !o.naZaslonu) {
                o.modalanPrijePrikaza = QApplication::activeModalWidget() == &dlg;
                o.kontrolePrijePrikaza = o.kontrolePrijePrikaza || !dlg.findChildren<QWidget*>().isEmpty();
            }
            if (vidljiv && !o.naZaslonu) {
                o.naZaslonu = true;
                o.odgovorPrijePrikaza = dlg.lbUspjeh && !dlg.lbUspjeh->text().isEmpty();
                if (const QTreeWidget* lv = dlg.lvObrada) {
                    o.redoviPriPrikazu = redovi(*lv);
                    const QTreeWidgetItem* zadnji = lv->topLevelItem(lv->topLevelItemCount() - 1);
                    o.zadnjiRedVidljiv =
                        zadnji && lv->viewport()->rect().contains(lv->visualItemRect(zadnji));
                    o.prviRedVidljiv =
                        lv->viewport()->rect().intersects(lv->visualItemRect(lv->topLevelItem(0)));
                }
                o.mjesto = dlg.windowHandle()->framePosition();
                o.prekiniPriPrikazu = dlg.btnPrekini && dlg.btnPrekini->isEnabled();
                if (dlg.lbUspjeh) {
                    o.uspjehPriPrikazu = dlg.lbUspjeh->text();
                    o.bojaUspjeha = dlg.lbUspjeh->palette().color(QPalette::WindowText);
                }
                if (dlg.meGreske && dlg.meGreske->isVisibleTo(&dlg)) {
                    o.greskePriPrikazu = dlg.meGreske->toPlainText();
                    o.greskeIspodListe =
                        dlg.layout()->indexOf(dlg.meGreske) == dlg.layout()->indexOf(dlg.lvObrada) + 1;
                    o.tabListaGreskeZatvori = sljedeciTabom(dlg, dlg.lvObrada) == dlg.meGreske &&
                                              sljedeciTabom(dlg, dlg.meGreske) == dlg.btnZatvori;
                }
            }
            if (vidljiv && !o.korisnikOdgovorio) {
                if (korisnik == Korisnik::EnterNaPrekini && dlg.btnPrekini && dlg.btnPrekini->isEnabled()) {
                    o.korisnikOdgovorio = true;
                    QWidget* fokus = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(fokus, &enter);
                } else if (korisnik == Korisnik::ZatvoriNakonOdgovora && dlg.btnZatvori &&
                           dlg.btnZatvori->isEnabled()) {
                    o.korisnikOdgovorio = true;
                    dlg.btnZatvori->click();
                }
            }
            if (limit.elapsed() > 20000 && dlg.isVisible())
                dlg.reject(); // never hang the suite
        });
        promatrac.start();
        dlg.ObradiRacunZahtjev(env.kwf.get(), racun(), false);
        return o;
    };

    QWidget glavni;
    glavni.resize(800, 600);
    glavni.show();
    {
        TKWFProgressRacun dlg(&glavni);
        const Opazanje o = pokreni(dlg, 60000); // far longer than the answer takes
        EXPECT_TRUE(o.modalanPrijePrikaza);
        EXPECT_FALSE(o.naZaslonu);
        EXPECT_FALSE(dlg.RacunOdgovor.JIR.isEmpty());
        // Answered before anyone could see it: not one control was made for it.
        EXPECT_FALSE(o.kontrolePrijePrikaza);
        EXPECT_TRUE(dlg.findChildren<QWidget*>().isEmpty());
        EXPECT_EQ(dlg.lvObrada, nullptr);
        EXPECT_EQ(dlg.lbUspjeh, nullptr);
        // Asked for afterwards, they show the run as it ended.
        const QStringList st = statusi(*dlg.kontrole().lvObrada);
        ASSERT_FALSE(st.isEmpty());
        EXPECT_EQ(st.last(), QString::fromUtf8("Kraj transakcije"));
        EXPECT_EQ(redovi(*dlg.lvObrada), redoviRacuna());
        EXPECT_EQ(dlg.lbUspjeh->text(), QString::fromUtf8("Račun je FISKALIZIRAN"));
        EXPECT_EQ(dlg.lbUspjeh->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
        EXPECT_EQ(dlg.edtJIR->text(), dlg.RacunOdgovor.JIR);
        EXPECT_EQ(dlg.edtBrojRacuna->text(), "15-PJ1-1");
        EXPECT_EQ(dlg.pbFiskal->value(), 9);
        EXPECT_FALSE(dlg.btnPrekini->isVisibleTo(&dlg));
    }
    {
        // The delay leaves the worker a second to report every status before the send, on a
        // loaded machine too; the answer comes well after the dialog is on screen.
        fake.setMode(Fake::Mode::Late, 3200);
        TKWFProgressRacun dlg(&glavni);
        dlg.resize(620, 340); // a list shorter than the rows before the answer: it has to scroll
        const Opazanje o = pokreni(dlg, 1000);
        EXPECT_TRUE(o.modalanPrijePrikaza);
        EXPECT_TRUE(o.naZaslonu);
        EXPECT_FALSE(o.odgovorPrijePrikaza);
        // Made as it went on screen, the list shows every status reported while it waited off
        // screen, in order, scrolled to the last; the later ones follow on the same list.
        EXPECT_FALSE(o.kontrolePrijePrikaza);
        EXPECT_EQ(o.redoviPriPrikazu, redoviRacuna().mid(0, kRedovaDoSlanja));
        EXPECT_TRUE(o.zadnjiRedVidljiv);
        EXPECT_FALSE(o.prviRedVidljiv);
        ASSERT_NE(dlg.lvObrada, nullptr);
        EXPECT_EQ(redovi(*dlg.lvObrada), redoviRacuna());
        EXPECT_EQ(o.mjesto, dlg.frameGeometry().topLeft());
        EXPECT_NE(o.mjesto, QPoint(0, 0)); // centred on its owner, not dropped in the corner
        EXPECT_TRUE(dlg.updatesEnabled());
        EXPECT_FALSE(dlg.testAttribute(Qt::WA_DontShowOnScreen));
        EXPECT_FALSE(dlg.RacunOdgovor.JIR.isEmpty());
        EXPECT_EQ(dlg.kontrole().lbUspjeh->text(), QString::fromUtf8("Račun je FISKALIZIRAN"));
    }
    {
        // The status time-out comes before the delay: the dialog offers "Prekini" while still
        // off screen, appears with it offered, and Enter gives up as the button does.
        fake.setMode(Fake::Mode::Late, 12000);
        env.kwf->setTimeOutStatusa(600);
        TKWFProgressRacun dlg(&glavni);
        QElapsedTimer t;
        t.start();
        const Opazanje o = pokreni(dlg, 1500, Korisnik::EnterNaPrekini);
        EXPECT_LT(t.elapsed(), 9000) << "given up before the answer";
        EXPECT_TRUE(o.naZaslonu);
        EXPECT_TRUE(o.kontrolePrijePrikaza);
        EXPECT_TRUE(o.prekiniPriPrikazu);
        EXPECT_EQ(o.redoviPriPrikazu, redoviRacuna().mid(0, kRedovaDoSlanja));
        EXPECT_TRUE(o.korisnikOdgovorio);
        EXPECT_TRUE(dlg.RacunOdgovor.JIR.isEmpty());
        ASSERT_NE(dlg.lbOdbrojavanje, nullptr);
        EXPECT_EQ(dlg.lbOdbrojavanje->text(),
                  QString::fromUtf8("Nema odgovora. Možete čekati ili prekinuti."));
        EXPECT_TRUE(dlg.lbUspjeh->text().isEmpty());
    }
    // The late answer, let go once its dialog is gone, reaches none.
    fake.answerLateNow();
    {
        // An answer with errors, come before the delay, keeps the dialog open: it appears with the
        // answer, in red, and the errors' box in its place under the list.
        fake.setMode(Fake::Mode::ServiceError);
        env.kwf->setTimeOutStatusa(20000);
        TKWFProgressRacun dlg(&glavni);
        const Opazanje o = pokreni(dlg, 300, Korisnik::ZatvoriNakonOdgovora);
        EXPECT_TRUE(o.naZaslonu);
        EXPECT_FALSE(o.kontrolePrijePrikaza);
        EXPECT_TRUE(o.odgovorPrijePrikaza);
        EXPECT_EQ(o.uspjehPriPrikazu, QString::fromUtf8("Račun NIJE FISKALIZIRAN!"));
        EXPECT_EQ(o.bojaUspjeha, QColor(Qt::red));
        EXPECT_TRUE(o.greskePriPrikazu.startsWith("s005 : ")) << o.greskePriPrikazu.toStdString();
        EXPECT_TRUE(o.greskeIspodListe);
        EXPECT_TRUE(o.tabListaGreskeZatvori);
        EXPECT_FALSE(o.prekiniPriPrikazu);
        ASSERT_FALSE(o.redoviPriPrikazu.isEmpty());
        EXPECT_EQ(o.redoviPriPrikazu.last(), QString::fromUtf8("Kraj transakcije | Završeno"));
        EXPECT_TRUE(o.korisnikOdgovorio);
        EXPECT_TRUE(dlg.RacunOdgovor.JIR.isEmpty());
    }
    EXPECT_TRUE(env.kwf->CekajFiskalneProcese(30000));
}
