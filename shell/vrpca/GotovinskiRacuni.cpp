/*
 * Decides whether a cash invoice window may open, settles the clerk who issues the invoices and
 * opens the window as an MDI child. izvrsi picks the sales or the reception path. Both paths can
 * be stopped by a message with Abort or by a plain return, and both store the clerk in the shared
 * context and finish in otvori. The clerk is written before the window is created, and a blank one
 * stops the opening.
 */
#include "shell/vrpca/GotovinskiRacuni.h"

#include "framework/DialogSeam.h"
#include "framework/EAbort.h"
#include "framework/FormRegistry.h"
#include "framework/RibbonHost.h"
#include "shell/UslugeFiskalizacije.h"

#include <QWidget>

namespace shell::vrpca {

using framework::FormArgs;

namespace {

void gotovinskiPoruka(framework::MessageKind kind, const QString& text) {
    framework::MessageRequest r;
    r.kind = kind;
    r.text = text;
    framework::dialogSeam().message(r);
}

const char* const kPdvNijeOdreden =
    "Izdavanje računa nije omogućeno zbog nepotpunih postavki:\r\nza poslovni subjekt nije upisano je li "
    "danas u sustavu PDV-a (Program > Matični podaci > Poslovni subjekti, stranica \"Pravnost i PDV\"); "
    "upisuje ga administrator.";

} // namespace

QString GotovinskiRacuni::vrstaDokumenta() {
    QString naziv;
    // A blank identifier skips the lookup, and an identifier without a row gives an empty name;
    // both cases end in the fixed kind below.
    if (!ctx.DefaultGOTDokumentFakturiranjaID.trimmed().isEmpty())
        naziv = env.nazivDokumenta(ctx.DefaultGOTDokumentFakturiranjaID);
    return naziv.isEmpty() ? QStringLiteral("Računi krajnja potrošnja") : naziv;
}

void GotovinskiRacuni::otvori(const QString& modul) {
    FormArgs args;
    args.Modul = modul;
    args.VrijednostFiltera = vrstaDokumenta();
    QWidget* w =
        registry_.create(QStringLiteral("TfrmFakturiranjeGotovinskiRacuni"), host_.ownerWidget(), args);
    if (!w)
        return;
    const QString prefiks = modul + QStringLiteral(" - ");
    // The prefix goes on once: "Računi" becomes "Prodaja - Računi", while a title that already
    // starts with "Prodaja - " is left alone.
    if (!w->windowTitle().startsWith(prefiks))
        w->setWindowTitle(prefiks + w->windowTitle());
    host_.OtvoriMDIFormu(w);
}

QString PorukaPDVNijeOdreden() {
    return QString::fromUtf8(kPdvNijeOdreden);
}

void GotovinskiRacuni::izvrsi(const QString& modul) {
    if (modul == QLatin1String("Recepcija"))
        recepcija();
    else
        prodaja();
}

void GotovinskiRacuni::prodaja() {
    if (!env.FiskalizacijaPrimjenjiva()) {
        gotovinskiPoruka(framework::MessageKind::Error,
                         shell::PorukaFiskalizacijaNijeAktivna(env.DajDatumPrimjeneFiskalizacije()));
        framework::Abort();
    }
    if (env.USustavuPDVaNijeOdreden()) {
        gotovinskiPoruka(framework::MessageKind::Warning, PorukaPDVNijeOdreden());
        framework::Abort();
    }
    if (!host_.ProvjeriPravoModula(QStringLiteral("Prodaja"), QStringLiteral("Pristup"), true))
        return;
    env.ShowGotovinskiRacuniMessage();

    // In a remote session the client's unit is used even when it is blank; the unit held in ctx
    // outranks the entity's unit only in a local session.
    QString jedinica;
    if (env.JeUdaljenaSesija())
        jedinica = env.jedinicaUdaljenogKlijenta();
    else if (!ctx.DefaultGOTPoslovnaJedinicaID.isEmpty())
        jedinica = ctx.DefaultGOTPoslovnaJedinicaID;
    else
        jedinica = env.jedinicaSubjekta();
    QString djelatnik;
    if (!jedinica.trimmed().isEmpty())
        djelatnik = env.zadaniDjelatnikJedinice(jedinica.trimmed()).trimmed();
    // A default clerk is announced and taken without a dialog. The sign-in is the fallback when
    // the unit or its clerk is blank.
    if (!djelatnik.isEmpty()) {
        gotovinskiPoruka(framework::MessageKind::Information, QStringLiteral("Prijavljen je djelatnik ") +
                                                                  env.nazivDjelatnika(djelatnik) +
                                                                  QStringLiteral(". "));
        ctx.DefaultFakturiraDjelatnikID = djelatnik;
    } else {
        ctx.DefaultFakturiraDjelatnikID = env.prijaviDjelatnika(env.magnetniIdentifikatorSubjekta());
    }
    // By now ctx already holds the new value, so a blank sign-in has replaced the clerk of the
    // previous opening.
    if (ctx.DefaultFakturiraDjelatnikID.trimmed().isEmpty())
        return;
    otvori(QStringLiteral("Prodaja"));
}

void GotovinskiRacuni::recepcija() {
    if (env.USustavuPDVaNijeOdreden()) {
        gotovinskiPoruka(framework::MessageKind::Warning, PorukaPDVNijeOdreden());
        framework::Abort();
    }
    if (!host_.ProvjeriPravoModula(QStringLiteral("Recepcija"), QStringLiteral("Pristup"), true))
        return;
    env.ShowGotovinskiRacuniMessage();
    // Reception looks up no unit and no default clerk, so the sign-in is asked for on every
    // opening.
    ctx.DefaultFakturiraDjelatnikID = env.prijaviDjelatnika(env.magnetniIdentifikatorSubjekta());
    if (ctx.DefaultFakturiraDjelatnikID.trimmed().isEmpty())
        return;
    otvori(QStringLiteral("Recepcija"));
}

} // namespace shell::vrpca
