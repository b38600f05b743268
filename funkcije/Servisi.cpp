/*
 * Finds out whether the PostgreSQL server and the CUPS print service run, starts them, fills a
 * printer list and opens pages of the desktop settings. The status functions only ask and the
 * start functions only launch a detached process, so a caller starts first and then polls the
 * status until it changes. Decisions on text are split from the calls to the system:
 * StatusSpoolera, TekstGreskePrintera and NaredbaUpravljackePloce compute from their arguments
 * alone, while the functions that use them run processes or show messages. Nothing is kept between
 * calls apart from a constant table of settings pages.
 */
#include "funkcije/Servisi.h"

#include "framework/Poruke.h"
#include "framework/izvjestaj/PrinterList.h"
#include "funkcije/Upiti.h"

#include <QListWidget>
#include <QProcess>

namespace funkcije {

// Only the first backslash splits the name: "PC1\15-main" gives "postgresql@15-main", and a
// further backslash would stay in the part after "@".
QString DohvatiNazivSQLServisa(const QString& nazivServera) {
    const qsizetype kosa = nazivServera.indexOf(QLatin1Char('\\'));
    if (kosa < 0)
        return QStringLiteral("postgresql");
    return "postgresql@" + nazivServera.mid(kosa + 1);
}

int DohvatiStatusServisa(const ado::ConnectionParams& parametri) {
    switch (ado::PingServer(parametri)) {
    case ado::ServerState::Running:
        return 4;
    case ado::ServerState::NoResponse:
        return 1;
    default:
        return 0;
    }
}

// The command word is passed on trimmed and in lower case, so " Stop " becomes "stop"; "continue"
// becomes "start" because neither pg_ctl nor systemctl knows that word. A non-empty cluster folder
// decides for pg_ctl, and the service name is then ignored.
bool PokreniSQLServerServis(const QString& naredba, const QString& mapaKlastera,
                            const QString& nazivServisa) {
    const QString rijec = naredba.trimmed().toLower();
    if (!mapaKlastera.isEmpty())
        QProcess::startDetached(QStringLiteral("pg_ctl"),
                                {rijec == QLatin1String("continue") ? QStringLiteral("start") : rijec,
                                 QStringLiteral("-D"), mapaKlastera, QStringLiteral("-l"),
                                 mapaKlastera + QStringLiteral("/server.log")});
    else
        QProcess::startDetached(QStringLiteral("pkexec"),
                                {QStringLiteral("systemctl"),
                                 rijec == QLatin1String("continue") ? QStringLiteral("start") : rijec,
                                 nazivServisa});
    // The result of startDetached is not looked at, so true does not mean that the process
    // started, let alone that the server runs.
    return true;
}

// The load state is tested first because a unit that does not exist is also reported as inactive;
// the other order would answer 1 (stopped) instead of 0.
int StatusSpoolera(const QString& ucitan, const QString& aktivan) {
    if (ucitan == QLatin1String("not-found"))
        return 0;
    if (aktivan == QLatin1String("active"))
        return 4;
    if (aktivan == QLatin1String("inactive") || aktivan == QLatin1String("failed"))
        return 1;
    // Passing states such as "activating" end here, and so do empty texts when the output held
    // neither property.
    return -1;
}

int DohvatiStatusSpoolera() {
    QProcess p;
    p.start(QStringLiteral("systemctl"), {QStringLiteral("show"), QStringLiteral("cups"),
                                          QStringLiteral("--property=LoadState,ActiveState")});
    // Blocks the caller for up to five seconds. A systemctl that cannot be started also makes the
    // wait fail, so a system without it answers -1 rather than 0.
    if (!p.waitForFinished(5000))
        return -1;
    QString ucitan, aktivan;
    for (const QString& red : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        // The output is one "Name=value" line per property, read by name so that their order does
        // not matter; 10 and 12 are the lengths of the two prefixes with their equals sign.
        if (red.startsWith(QLatin1String("LoadState=")))
            ucitan = red.mid(10).trimmed();
        else if (red.startsWith(QLatin1String("ActiveState=")))
            aktivan = red.mid(12).trimmed();
    }
    return StatusSpoolera(ucitan, aktivan);
}

bool PokreniSpoolerServis() {
    QProcess::startDetached(QStringLiteral("pkexec"),
                            {QStringLiteral("systemctl"), QStringLiteral("start"), QStringLiteral("cups")});
    return true;
}

QString TekstGreskePrintera(const QString& greskaPopisa, const QString& greskaZadanog) {
    // A failure to list the printers outranks one about the default printer, whose text is then
    // dropped.
    if (!greskaPopisa.isEmpty())
        return "Greška u dohvatu naziva printera." + kCRLF + greskaPopisa;
    if (greskaZadanog.isEmpty())
        return {};
    QString objasnjenje;
    // The cause is recognised by case-sensitive pieces of the English error text; an error that
    // matches none is shown without advice.
    if (greskaZadanog.contains(QLatin1String("not running")) ||
        greskaZadanog.contains(QLatin1String("refused")) ||
        greskaZadanog.contains(QLatin1String("Connection")))
        objasnjenje = "Servis za ispis (CUPS) je stopiran ili ne radi ispravno." + kCRLF +
                      "Zatvorite Welmo i pokrenite navedeni servis ili napravite restart računala.";
    else if (greskaZadanog.contains(QLatin1String("no default")))
        objasnjenje = QStringLiteral("Zatvorite Welmo i potom ga ponovo pokrenite.");
    if (!objasnjenje.isEmpty())
        return "Greška u pristupu printerima." + kCRLF + objasnjenje + kCRLF + kCRLF + greskaZadanog;
    return "Greška u pristupu printerima." + kCRLF + kCRLF + greskaZadanog;
}

bool UcitajListuPrintera(QListWidget& lista) {
    lista.clear();
    QString greska;
    const QStringList printeri = framework::izvjestaj::installedPrinters(&greska);
    lista.addItems(printeri);
    QString greskaZadanog;
    // The default printer is looked for only when the listing succeeded. An empty list without an
    // error counts as success: no message appears and the answer is true.
    if (greska.isEmpty()) {
        const QString zadani = framework::izvjestaj::defaultPrinterName();
        // Exact matching keeps a printer whose name merely contains the default's name from being
        // selected.
        const QList<QListWidgetItem*> nadjeni = lista.findItems(zadani, Qt::MatchExactly);
        if (!nadjeni.isEmpty())
            lista.setCurrentItem(nadjeni.first());
        else if (!printeri.isEmpty())
            greskaZadanog = QStringLiteral("There is no default printer currently selected (no default)");
    }
    const QString tekst = TekstGreskePrintera(greska, greskaZadanog);
    if (!tekst.isEmpty())
        framework::ShowMessage(tekst);
    return tekst.isEmpty();
}

QStringList NaredbaUpravljackePloce(const QString& kljucnaRijec) {
    // The desktop's settings program and the page of each keyword (GNOME's panels).
    static const QMap<QString, QString> stranice = {
        {"", ""},
        {"desktop", "background"},
        {"color", "color"},
        {"date/time", "datetime"},
        {"international", "region"},
        {"mouse", "mouse"},
        {"keyboard", "keyboard"},
        {"printers", "printers"},
        {"fonts", "appearance"},
        {"folders", "applications"},
        {"admintools", "system"},
        {"schedtasks", "power"},
        {"netconnections", "network"},
        {"userpasswords", "user-accounts"},
    };
    // The empty keyword has its own entry with an empty page, which keeps it apart from an unknown
    // keyword: the first gives the program alone, the second an empty list. For example,
    // "date/time" gives "gnome-control-center datetime".
    const auto it = stranice.constFind(kljucnaRijec);
    if (it == stranice.constEnd())
        return {};
    QStringList naredba{QStringLiteral("gnome-control-center")};
    if (!it.value().isEmpty())
        naredba << it.value();
    return naredba;
}

bool OtvoriUpravljackuPlocu(const QString& kljucnaRijec) {
    const QStringList naredba = NaredbaUpravljackePloce(kljucnaRijec);
    // An unknown keyword counts as handled: nothing starts, no message appears and the answer is
    // true.
    if (naredba.isEmpty())
        return true;
    if (!QProcess::startDetached(naredba.first(), naredba.mid(1))) {
        framework::ShowMessage("Nije moguće pokrenuti " + naredba.first() + ".");
        return false;
    }
    return true;
}

} // namespace funkcije
