// Opening cash invoices to citizens from the sales and reception tabs.
#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "shell/vrpca/GotovinskiRacuni.h"
#include "testsupport/ScriptedDialogs.h"

#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace shell::vrpca;
using namespace framework;

class HostRibbonCash : public IRibbonHost {
public:
    QSet<QString> rights;
    QStringList asked;
    QMdiArea mdi;
    QWidget* ownerWidget() override { return &mdi; }
    bool ProvjeriPravoModula(const QString& m, const QString& o, bool poruka) override {
        // Noted before the answer is worked out, so refused questions are listed too. An empty
        // list therefore proves that the run stopped before asking for any right.
        asked << m + "/" + o;
        // The right depends on the module alone; the operation is recorded but does not affect the
        // answer.
        const bool ok = rights.contains(m);
        // The refusal goes through the dialog seam, so the fixture's scripted dialogs can read it
        // back as the last text. With poruka false the answer is a silent no.
        if (!ok && poruka) {
            framework::MessageRequest r;
            r.text = QStringLiteral("Niste ovlašteni.");
            framework::dialogSeam().message(r);
        }
        return ok;
    }
    bool posebnoPravo(const QString&) override { return false; }
    bool jeVlasnikBaze() override { return false; }
    bool AutorizirajKorisnika(const QString&, const QString&, const QString&, const QString&, bool) override {
        return false;
    }
    // The area wraps the widget in a sub-window and owns it from here on, which is why captions()
    // reads the title through s->widget().
    void OtvoriMDIFormu(QWidget* w) override { mdi.addSubWindow(w); }
    void ZatvoriOtvoreneForme(const QString&, bool) override {}
};

// The fields are settings a test changes before a run. The calls whose order matters append to the
// log, so comparing the whole list checks which were made, in what order and with what argument.
class Env : public IGotovinskiOkruzenje {
public:
    bool fiskalizacija = true;
    bool pdvNull = false;
    bool udaljena = false;
    QString jedinicaKlijenta = "{JK}";
    QString jedinicaSubjekta_ = "{JS}";
    // The blanks around {D1} are part of the data: the default clerk test expects "{D1}" in the
    // context, so the id has to be trimmed on its way there.
    QMap<QString, QString> djelatniciJedinica{{"{JS}", " {D1} "}};
    QString prijava = "{D7}";
    QStringList log;

    bool FiskalizacijaPrimjenjiva() override { return fiskalizacija; }
    QDate datumFiskalizacije{2013, 1, 1};
    QDate DajDatumPrimjeneFiskalizacije() override { return datumFiskalizacije; }
    bool USustavuPDVaNijeOdreden() override { return pdvNull; }
    void ShowGotovinskiRacuniMessage() override { log << "obavijest"; }
    bool JeUdaljenaSesija() override { return udaljena; }
    QString jedinicaUdaljenogKlijenta() override { return jedinicaKlijenta; }
    QString jedinicaSubjekta() override { return jedinicaSubjekta_; }
    // A unit missing from the map yields an empty string; that is how {JK} and {JGOT} come to have
    // no default clerk.
    QString zadaniDjelatnikJedinice(const QString& j) override {
        log << "jedinica:" + j;
        return djelatniciJedinica.value(j);
    }
    QString nazivDjelatnika(const QString& d) override { return d == "{D1}" ? "Ana" : "?"; }
    QString prijaviDjelatnika(bool magnetni) override {
        log << QString("prijava:%1").arg(magnetni);
        return prijava;
    }
    // Passed on to the sign-in, where true is logged as "prijava:1".
    bool magnetniIdentifikatorSubjekta() override { return true; }
    QString nazivDokumenta(const QString& id) override {
        return id == "{DOK}" ? "Računi krajnja potrošnja - bar" : QString();
    }
};

class CashInvoices : public ::testing::Test {
protected:
    void SetUp() override {
        host.rights << "Prodaja"
                    << "Recepcija";
        // The factory runs only when a window is really opened, so an empty args list means none
        // was. It sets the bare title; the "Prodaja - " seen in captions() is added by the code
        // under test.
        reg.registerForm("TfrmFakturiranjeGotovinskiRacuni", [this](QWidget* o, const FormArgs& a) {
            args << a.Modul + "|" + a.VrijednostFiltera;
            auto* w = new QWidget(o);
            w->setWindowTitle("Gotovinski računi");
            return w;
        });
    }
    // Each run uses a new GotovinskiRacuni, so only ctx, env, host and reg carry anything from one
    // run to the next, and the logs keep growing unless cleared.
    void run(const QString& modul) { GotovinskiRacuni(env, ctx, host, reg).izvrsi(modul); }
    QStringList captions() {
        QStringList out;
        for (auto* s : host.mdi.subWindowList())
            out << s->widget()->windowTitle();
        return out;
    }

    testsupport::ScriptedDialogs dialogs;
    HostRibbonCash host;
    Env env;
    GotovinskiKontekst ctx;
    FormRegistry reg;
    QStringList args;
};

TEST_F(CashInvoices, BlockingChecksComeBeforeTheRight) {
    env.fiskalizacija = false;
    // Both obstacles are in place at once; the text shown tells which check comes first.
    host.rights.clear();
    dialogs.answer(QMessageBox::Ok);
    EXPECT_THROW(run("Prodaja"), framework::EAbort);
    EXPECT_EQ(dialogs.lastText(),
              "POZOR!\r\n\r\nNe možete izdavati gotovinske račune ako\r\nfiskalizacija na tekući "
              "datum nije aktivna.\r\n\r\nDatum početka fiskalizacije: 01.01.2013");
    EXPECT_TRUE(host.asked.isEmpty());
    // Without a start date the user is told where to enter it.
    env.datumFiskalizacije = QDate();
    dialogs.answer(QMessageBox::Ok);
    EXPECT_THROW(run("Prodaja"), framework::EAbort);
    EXPECT_EQ(dialogs.lastText(),
              "POZOR!\r\n\r\nNe možete izdavati gotovinske račune ako\r\nfiskalizacija na tekući "
              "datum nije aktivna.\r\n\r\nDatum početka fiskalizacije: nije upisan (Poslovni subjekt, "
              "kartica \"Fiskalizacija\", \"Datum kontrole fiskalizacije\").");

    env.fiskalizacija = true;
    env.pdvNull = true;
    dialogs.answer(QMessageBox::Ok);
    EXPECT_THROW(run("Prodaja"), framework::EAbort);
    EXPECT_TRUE(dialogs.lastText().startsWith("Izdavanje računa nije omogućeno"));
    // Still empty after three aborted runs: neither the fiscalization check nor the VAT check had
    // asked for the right.
    EXPECT_TRUE(host.asked.isEmpty());

    env.pdvNull = false;
    dialogs.answer(QMessageBox::Ok);
    // A missing right ends the run with a plain return, unlike the two checks above, which throw
    // EAbort.
    run("Prodaja");
    EXPECT_EQ(dialogs.lastText(), "Niste ovlašteni.");
    // Not even "obavijest" is logged, so the notice comes after the right has been granted.
    EXPECT_TRUE(env.log.isEmpty());
    EXPECT_TRUE(args.isEmpty());
}

TEST_F(CashInvoices, TheUnitsDefaultClerkSignsInWithoutTheDialog) {
    dialogs.answer(QMessageBox::Ok);
    run("Prodaja");
    EXPECT_EQ(dialogs.lastText(), "Prijavljen je djelatnik Ana. ");
    // No "prijava" entry: a clerk found for the unit {JS} replaces the sign-in.
    EXPECT_EQ(env.log, (QStringList{"obavijest", "jedinica:{JS}"}));
    EXPECT_EQ(ctx.DefaultFakturiraDjelatnikID, "{D1}");
    EXPECT_EQ(args, QStringList{"Prodaja|Računi krajnja potrošnja"});
    EXPECT_EQ(captions(), QStringList{"Prodaja - Gotovinski računi"});
}

TEST_F(CashInvoices, UnitAndKindComeFromTheRemoteClientOrTheCommandLine) {
    // A remote session takes the client's unit, which has no default clerk: sign-in.
    env.udaljena = true;
    // Set although the session is remote, to show precedence: the log below has {JK}, not {JGOT}.
    ctx.DefaultGOTPoslovnaJedinicaID = "{JGOT}";
    run("Prodaja");
    EXPECT_EQ(env.log, (QStringList{"obavijest", "jedinica:{JK}", "prijava:1"}));
    EXPECT_EQ(ctx.DefaultFakturiraDjelatnikID, "{D7}");

    // The command line's unit and document kind.
    env.log.clear();
    env.udaljena = false;
    ctx.DefaultGOTDokumentFakturiranjaID = "{DOK}";
    run("Prodaja");
    // With the session local, {JGOT} wins over the subject's own {JS}. The clerk {D7} left in the
    // context by the first run does not spare the second sign-in.
    EXPECT_EQ(env.log, (QStringList{"obavijest", "jedinica:{JGOT}", "prijava:1"}));
    EXPECT_EQ(args.last(), "Prodaja|Računi krajnja potrošnja - bar");

    // A kind that names no document falls back to the fixed kind.
    ctx.DefaultGOTDokumentFakturiranjaID = "{NEMA}";
    run("Prodaja");
    EXPECT_EQ(args.last(), "Prodaja|Računi krajnja potrošnja");
}

TEST_F(CashInvoices, NoClerkNoWindow) {
    // With no unit at all the default clerk is not even looked up, so the log goes straight from
    // the notice to the sign-in.
    env.jedinicaSubjekta_.clear();
    // An id of blanks counts as no clerk, and the run ends without a window or an exception.
    env.prijava = "  ";
    run("Prodaja");
    EXPECT_EQ(env.log, (QStringList{"obavijest", "prijava:1"}));
    EXPECT_TRUE(args.isEmpty());
}

TEST_F(CashInvoices, ReceptionAlwaysSignsInAndSkipsTheFiscalizationDate) {
    // The same setting aborts a run for "Prodaja"; here the run goes through with no dialog
    // scripted.
    env.fiskalizacija = false;
    run("Recepcija");
    EXPECT_EQ(host.asked, QStringList{"Recepcija/Pristup"});
    // The unit {JS} has a default clerk, yet no "jedinica" entry appears: the reception does not
    // consult it.
    EXPECT_EQ(env.log, (QStringList{"obavijest", "prijava:1"}));
    EXPECT_EQ(captions(), QStringList{"Recepcija - Gotovinski računi"});
}

} // namespace
