#pragma once

// The computer and the server around the program, as the start-up and the administration
// screens look at them on Linux: local and public IP address, size and use of a file system,
// the full-disk warning, the TLS library the program runs on, the locale's character set,
// ending processes by name, the installation's databases, the public connection of the
// database, and the timers of the web-shop transfer.

#include "platform/ado/TADOConnection.h"

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;

namespace funkcije {

// The first IPv4 address of a network interface that is up (loopback left out); empty when
// there is none.
QString DohvatiLokalnuIPAdresu();
// GET of the IP-information service's "/json"; its value "ip", or empty on any failure. The
// service is a setting of the installation (`adresaServisa`, e.g. "https://ipinfo.io").
QString DohvatiJavnuIPAdresu(const QString& adresaServisa);

// GiB (bytes ÷ 2^30) of the file system holding the path: "ukupno" its size, "slobodno" the
// space available to the user, "zauzeto" the difference; 0 for another kind or a failure.
double DohvatiProstorNaDisku(const QString& putanja, const QString& vrsta);

// The warning text of the full-disk check: the system file system ("/") and the program's
// file system, each listed when more than 90 % is taken; empty when neither is.
QString TekstZauzecaDiska(const QString& sistemskiNaziv, double sistemskiPosto, const QString& programNaziv,
                          double programPosto);
// The check run at start-up: nothing for a program on a network file system; otherwise a
// warning shown when a text results. Answers the text shown.
QString ProvjeriZauzeceDiska(const QString& putanjaPrograma);

// The TLS library check: the program's OpenSSL must be at least 1.1.1 (TLS 1.2 and 1.3) and
// libcurl must have been built with TLS. The reasons (each after a line break), empty when
// both hold.
QString RazloziTLSBiblioteke(unsigned long opensslVerzija, const QString& opensslTekst, bool curlImaTLS);
// At start-up: false after showing the reasons (the program then stops).
bool ProvjeriSSLDLLDatoteke();

// The regional settings check: the character set of the program's locale must be UTF-8 so
// that file names and texts with č ć đ š ž are read and written as they are. Answers the
// reason, empty when it holds.
QString RazlogRegionalnihPostavki(const QString& skupZnakova);
// At start-up: false after showing the reason.
bool ProvjeriRegionalnePostavke();

// Ends (SIGTERM) every process of this user whose executable file name or full path equals
// the name, case ignored. True when the last attempt succeeded, false when none matched.
bool UgasiProces(const QString& naziv);
// The same, answering the raw result of the last attempt: 1 ended, 0 failed or none matched.
int UgasiProces2(const QString& naziv);

// The names of the databases on the server that begin with "KWBaza"; after a failure the
// message is shown and the list so far answered.
QStringList DohvatiListuBaza(ado::TADOConnection& conn);

// The product web service's call (operation, method, parameters) as the composition root
// provides it; answers the JSON object of the answer.
using PozivWebApija = std::function<QJsonObject(const QString& operacija, const QString& metoda,
                                                const QMap<QString, QString>&)>;
// Whether the database is reached through a looked-up public address; when it is, the
// server ("address,port") and the database name from the web service.
bool DohvatiJavnuKonekciju(bool connectIpAdresa, const QString& loginNameIpAdresa, int loginPortIpAdresa,
                           const PozivWebApija& poziv, QString& server, QString& baza);

// The web API row of the entity as the two transfer timers read it.
struct WebApiPostavke {
    bool postoji = false;
    QString WebApiAccessCode, WebApiUserCode, WebApiURLImport;
    bool WebApiAutoImportRobe = false;
    int WebApiAutoImportRobeIntervalSec = 0;
    bool WebApiAutoExportNarudzbe = false;
    int WebApiAutoExportNarudzbeIntervalSec = 0;
};
WebApiPostavke UcitajWebApiPostavke(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID);
// Stops both timers, then starts each one its settings switch on (interval × 1000 ms) while
// the web API is on in the settings file and its codes and import address are all given.
void UcitajWebApiParametre(bool webApiIniAktivan, const WebApiPostavke& postavke,
                           QTimer& timerWebApiImportNaWeb, QTimer& timerWebApiExportSaWeba,
                           bool& WebApiAutoImportRobeUkljucen, bool& WebApiAutoExportNarudzbeUkljucen);
// Restarts the timer's interval from zero.
void PonovnoPokreniTimer(QTimer& timer);

} // namespace funkcije
