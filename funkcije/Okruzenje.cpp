/*
 * Gathers facts from Qt, libcurl, OpenSSL, the locale, /proc and the database, and turns them into
 * plain values, warning texts or timer settings. The disk, TLS and locale checks come in pairs:
 * one function builds the text purely from its arguments, the other collects the real values,
 * passes them on and shows a message only when text comes back. An empty text is therefore the
 * success signal. For the web shop, UcitajWebApiPostavke reads the database row and its result
 * goes to UcitajWebApiParametre, which sets the timers. No mutable state is kept between calls, so
 * results travel through return values and reference parameters.
 */
#include "funkcije/Okruzenje.h"

#include "framework/Poruke.h"
#include "funkcije/HttpKlijent.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/FormatFloat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QNetworkInterface>
#include <QStorageInfo>
#include <QTimer>

#include <curl/curl.h>
#include <langinfo.h>
#include <openssl/crypto.h>
#include <signal.h>
#include <unistd.h>

namespace funkcije {

QString DohvatiLokalnuIPAdresu() {
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto zastavice = i.flags();
        if (!(zastavice & QNetworkInterface::IsUp) || (zastavice & QNetworkInterface::IsLoopBack))
            continue;
        // With several active interfaces the winner depends on the order in which Qt lists them;
        // an interface that has only IPv6 addresses is passed over.
        for (const QNetworkAddressEntry& a : i.addressEntries())
            if (a.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return a.ip().toString();
    }
    return {};
}

QString DohvatiJavnuIPAdresu(const QString& adresaServisa) {
    HttpZahtjev zahtjev;
    zahtjev.url = adresaServisa + QStringLiteral("/json");
    zahtjev.vrijemeCitanjaMs = 10000;
    const HttpOdgovor odgovor = PosaljiHttp(zahtjev);
    if (!odgovor.odgovoreno || odgovor.kod >= 400)
        return {};
    // A body that isn't a JSON object needs no check of its own: Qt then gives an empty object,
    // the missing key an undefined value, and that an empty string.
    return QJsonDocument::fromJson(odgovor.tijelo).object().value(QStringLiteral("ip")).toString();
}

double DohvatiProstorNaDisku(const QString& putanja, const QString& vrsta) {
    const QStorageInfo info(putanja);
    if (!info.isValid() || !info.isReady())
        return 0;
    constexpr double gib = 1024.0 * 1024.0 * 1024.0;
    if (vrsta == QLatin1String("ukupno"))
        return info.bytesTotal() / gib;
    if (vrsta == QLatin1String("slobodno"))
        return info.bytesAvailable() / gib;
    // Space the file system reserves for root isn't available to the user, so it counts as taken.
    // With 100 GiB in total and 5 available the answer is 95, even if the files themselves fill
    // less.
    if (vrsta == QLatin1String("zauzeto"))
        return (info.bytesTotal() - info.bytesAvailable()) / gib;
    return 0;
}

QString TekstZauzecaDiska(const QString& sistemskiNaziv, double sistemskiPosto, const QString& programNaziv,
                          double programPosto) {
    QString retci;
    // The limit is strict and applied to each disk separately: 90.0 gives no line, 90.5 does. The
    // heading and closing advice are added only once at least one line exists.
    if (sistemskiPosto > 90)
        retci += "- Sistemski disk " + sistemskiNaziv + " je zauzet " +
                 rtl::FormatFloat(u"#,##0.00", sistemskiPosto) + QLatin1Char('%') + kCRLF;
    if (programPosto > 90)
        retci += "- Disk Welmoa " + programNaziv + " je zauzet " +
                 rtl::FormatFloat(u"#,##0.00", programPosto) + QLatin1Char('%') + kCRLF;
    if (retci.isEmpty())
        return {};
    return "POZOR\r\n\r\n" + retci + kCRLF + "Oslobodite prostor na disku.";
}

namespace {

double postoZauzeto(const QString& putanja) {
    const double ukupno = DohvatiProstorNaDisku(putanja, QStringLiteral("ukupno"));
    // A size of 0 is also the answer for an unreadable path. Returning 0 percent avoids dividing
    // by zero and stays under the warning limit. Otherwise, 190 taken of 200 GiB gives 190 / (200
    // / 100) = 95.
    if (ukupno <= 0)
        return 0;
    return DohvatiProstorNaDisku(putanja, QStringLiteral("zauzeto")) / (ukupno / 100);
}

// Compares the exact type name the system reports; a type not in the list, or an empty one, counts
// as local and the disk check goes on.
bool mreznaDatoteka(const QString& putanja) {
    static const QStringList mrezne = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs"};
    return mrezne.contains(QString::fromLatin1(QStorageInfo(putanja).fileSystemType()));
}

} // namespace

QString ProvjeriZauzeceDiska(const QString& putanjaPrograma) {
    if (mreznaDatoteka(putanjaPrograma))
        return {};
    const QString sistemski = QStorageInfo::root().rootPath();
    const QString programa = QStorageInfo(putanjaPrograma).rootPath();
    const QString tekst =
        TekstZauzecaDiska(sistemski, postoZauzeto(sistemski), programa, postoZauzeto(putanjaPrograma));
    if (!tekst.isEmpty())
        framework::WarningBox(tekst);
    return tekst;
}

QString RazloziTLSBiblioteke(unsigned long opensslVerzija, const QString& opensslTekst, bool curlImaTLS) {
    QString razlozi;
    if (opensslVerzija == 0)
        razlozi += "\r\n- Za ispravan rad Welmoa morate instalirati TLS biblioteku OpenSSL (libssl3).";
    else if (opensslVerzija < 0x10101000UL)
        razlozi += "\r\n- Imate zastarjelu TLS biblioteku " + opensslTekst +
                   " (potrebna je OpenSSL 1.1.1 ili novija).";
    if (!curlImaTLS)
        razlozi += QStringLiteral(
            "\r\n- Biblioteka libcurl nema podršku za TLS (instalirajte libcurl4 s OpenSSL-om).");
    return razlozi;
}

bool ProvjeriSSLDLLDatoteke() {
    const curl_version_info_data* curl = curl_version_info(CURLVERSION_NOW);
    const bool curlTLS = curl && (curl->features & CURL_VERSION_SSL);
    // OpenSSL_version_num reports the library loaded at run time, not the headers used for the
    // build, so the check reflects the computer the program runs on.
    const QString razlozi = RazloziTLSBiblioteke(
        OpenSSL_version_num(), QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)), curlTLS);
    if (razlozi.isEmpty())
        return true;
    framework::ShowMessage("Ne možete pokrenuti Welmo iz ovih razloga:" + kCRLF + razlozi + kCRLF + kCRLF +
                           "Kontaktirajte Dravik korisničku podršku.");
    return false;
}

QString RazlogRegionalnihPostavki(const QString& skupZnakova) {
    // Spelling variants are folded before comparing: "utf-8", "UTF-8" and "utf8" all become
    // "UTF8". An empty name doesn't match and yields the reason.
    const QString s = skupZnakova.toUpper().remove(QLatin1Char('-'));
    if (s == QLatin1String("UTF8"))
        return {};
    return "- Regionalne postavke koriste skup znakova " + skupZnakova +
           "; za ispravan rad Welmoa postavite jezik sustava s UTF-8 (npr. LANG=hr_HR.UTF-8).";
}

bool ProvjeriRegionalnePostavke() {
    // nl_langinfo reads the locale active in the process, which stays "C" until setlocale has run
    // (Qt's application object does that on Unix). Calling this earlier would report a non-UTF-8
    // set whatever LANG says.
    const QString razlog = RazlogRegionalnihPostavki(QString::fromLatin1(nl_langinfo(CODESET)));
    if (razlog.isEmpty())
        return true;
    framework::WarningBox(razlog);
    return false;
}

namespace {

// The last attempt's result over the processes of this user that match.
int ugasiProcese(const QString& naziv) {
    const QString trazeno = naziv.toUpper();
    const QString ja = QString::number(getpid());
    int rezultat = 0;
    const QStringList pidovi = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& pid : pidovi) {
        bool broj = false;
        // /proc also holds entries that aren't processes; only names that convert to a number go
        // on. The program's own process is left out so that it can't end itself.
        const pid_t p = pid.toInt(&broj);
        if (!broj || pid == ja)
            continue;
        const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
        if (exe.ownerId() != getuid())
            continue;
        const QString putanja = exe.symLinkTarget();
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        // The kernel cuts comm to 15 characters, so a longer name can match only through the
        // executable's path or file name.
        const QString ime =
            comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll()).trimmed() : QString();
        const bool odgovara = (!putanja.isEmpty() && (putanja.toUpper() == trazeno ||
                                                      QFileInfo(putanja).fileName().toUpper() == trazeno)) ||
                              (!ime.isEmpty() && ime.toUpper() == trazeno);
        if (odgovara)
            rezultat = ::kill(p, SIGTERM) == 0 ? 1 : 0;
    }
    return rezultat;
}

} // namespace

// False covers two cases that can't be told apart here: nothing matched, or the last matching
// process couldn't be signalled.
bool UgasiProces(const QString& naziv) {
    return ugasiProcese(naziv) != 0;
}

int UgasiProces2(const QString& naziv) {
    return ugasiProcese(naziv);
}

QStringList DohvatiListuBaza(ado::TADOConnection& conn) {
    QStringList baze;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            QStringLiteral("SELECT datname AS dbName FROM pg_database WHERE datname ILIKE 'KWBaza%'"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            baze << q.FieldByName("dbName").AsString();
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška u dohvatu liste KWBaza.\r\n" + e.message());
    }
    return baze;
}

// True says only that the lookup mode is on, not that it succeeded. The outputs are cleared first,
// so after an answer lacking the keys they are empty and the caller has to test them.
bool DohvatiJavnuKonekciju(bool connectIpAdresa, const QString& loginNameIpAdresa, int loginPortIpAdresa,
                           const PozivWebApija& poziv, QString& server, QString& baza) {
    server.clear();
    baza.clear();
    if (!connectIpAdresa)
        return false;
    const QJsonObject odgovor =
        poziv ? poziv(QStringLiteral("getkwwelmokwpublicconnection"), QStringLiteral("POST"),
                      {{QStringLiteral("Email"), loginNameIpAdresa},
                       {QStringLiteral("UcitajIzIniPostavki"), QStringLiteral("True")}})
              : QJsonObject();
    if (odgovor.contains(QStringLiteral("ipadresa")))
        server = odgovor.value(QStringLiteral("ipadresa")).toString() + QLatin1Char(',') +
                 QString::number(loginPortIpAdresa);
    if (odgovor.contains(QStringLiteral("databasename")))
        baza = odgovor.value(QStringLiteral("databasename")).toString();
    server = server.trimmed();
    baza = baza.trimmed();
    return true;
}

// Without a row the defaults come back with postoji false. Database errors aren't caught here and
// reach the caller.
WebApiPostavke UcitajWebApiPostavke(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID) {
    WebApiPostavke p;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT WebApiAccessCode, WebApiUserCode, WebApiURLImport, coalesce(WebApiAutoImportRobe, 0) AS"
        " WebApiAutoImportRobe, coalesce(WebApiAutoImportRobeIntervalSec, 0) AS "
        "WebApiAutoImportRobeIntervalSec,"
        " coalesce(WebApiAutoExportNarudzbe, 0) AS WebApiAutoExportNarudzbe,"
        " coalesce(WebApiAutoExportNarudzbeIntervalSec, 0) AS WebApiAutoExportNarudzbeIntervalSec"
        " FROM WebAPI WHERE RadnaOrganizacijaID = " +
        GuidLiteral(RadnaOrganizacijaID) + " LIMIT 1");
    q.Open();
    if (q.Eof())
        return p;
    p.postoji = true;
    p.WebApiAccessCode = q.FieldByName("WebApiAccessCode").AsString();
    p.WebApiUserCode = q.FieldByName("WebApiUserCode").AsString();
    p.WebApiURLImport = q.FieldByName("WebApiURLImport").AsString();
    // Only the value 1 switches a transfer on; NULL has become 0 in the query and any other number
    // also counts as off.
    p.WebApiAutoImportRobe = q.FieldByName("WebApiAutoImportRobe").AsInteger() == 1;
    p.WebApiAutoImportRobeIntervalSec = q.FieldByName("WebApiAutoImportRobeIntervalSec").AsInteger();
    p.WebApiAutoExportNarudzbe = q.FieldByName("WebApiAutoExportNarudzbe").AsInteger() == 1;
    p.WebApiAutoExportNarudzbeIntervalSec = q.FieldByName("WebApiAutoExportNarudzbeIntervalSec").AsInteger();
    return p;
}

void UcitajWebApiParametre(bool webApiIniAktivan, const WebApiPostavke& postavke,
                           QTimer& timerWebApiImportNaWeb, QTimer& timerWebApiExportSaWeba,
                           bool& WebApiAutoImportRobeUkljucen, bool& WebApiAutoExportNarudzbeUkljucen) {
    // Stopping and clearing come before the early return, so calling this again with incomplete
    // settings turns off transfers that were running. Afterwards each flag is true only if its
    // timer was started here.
    timerWebApiImportNaWeb.stop();
    timerWebApiExportSaWeba.stop();
    WebApiAutoImportRobeUkljucen = false;
    WebApiAutoExportNarudzbeUkljucen = false;
    if (!webApiIniAktivan || !postavke.postoji || postavke.WebApiAccessCode.isEmpty() ||
        postavke.WebApiUserCode.isEmpty() || postavke.WebApiURLImport.isEmpty())
        return;
    // A QTimer with interval 0 fires on every pass of the event loop, so a missing interval must
    // leave the transfer off. An interval of 60 seconds becomes 60000 ms.
    if (postavke.WebApiAutoImportRobe && postavke.WebApiAutoImportRobeIntervalSec > 0) {
        timerWebApiImportNaWeb.setInterval(postavke.WebApiAutoImportRobeIntervalSec * 1000);
        timerWebApiImportNaWeb.start();
        WebApiAutoImportRobeUkljucen = true;
    }
    if (postavke.WebApiAutoExportNarudzbe && postavke.WebApiAutoExportNarudzbeIntervalSec > 0) {
        timerWebApiExportSaWeba.setInterval(postavke.WebApiAutoExportNarudzbeIntervalSec * 1000);
        timerWebApiExportSaWeba.start();
        WebApiAutoExportNarudzbeUkljucen = true;
    }
}

// The interval itself is kept: a 60-second timer with 5 seconds left waits the full 60 again. A
// timer that was stopped is started too.
void PonovnoPokreniTimer(QTimer& timer) {
    timer.stop();
    timer.start();
}

} // namespace funkcije
