#pragma once

// What the waiters' server takes from the rest of the program: the till data the sale screen
// hands over, the database it connects to, the back end of the ordering application that
// issues, cancels and tips receipts, and the few things done on the user-interface thread
// (the error message, the order slips, the tip check's box). The module and the composition
// root set the hooks; one left unset fails with its name.

#include "platform/ado/TADOConnection.h"
#include "platform/rtl/Hook.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>

namespace fiskal {
class TKWF;
}

namespace pos::konobari {

// The till the server works for, filled by the new sale screen after it started the server.
// IDs braced; all empty until then.
struct TPodaciPOSBlagajne {
    QString NazivTabliceZaglavlja;
    QString NazivTabliceStavke;
    QString RadnaOrganizacijaID;
    QString PoslovnaJedinicaID;
    QString DokumentFakturiranjaID;
    QString PosBlagajnaBlagajnaID;
    QString SmjenaID;
    int SmjenaOznaka = 0;
    QDateTime Datum;
    int OznakaBlagajne = 0; // the till's mark, which numbers its position headers
};

struct UslugeKonobara {
    // How the request threads connect (the program's own login).
    rtl::Hook<ado::ConnectionParams()> ParametriVeze{"pos::konobari::UslugeKonobara::ParametriVeze"};

    // The back end of the ordering application (card transactions, the posting-date check,
    // tips); each answers a JSON text.
    rtl::Hook<QString(const QByteArray& tijelo)> UpisiKarticnuTransakcijuPOS{
        "pos::konobari::UslugeKonobara::UpisiKarticnuTransakcijuPOS"};
    rtl::Hook<QString(int pozicija)> ProvjeriDatumPozicijeZaNarudzbe{
        "pos::konobari::UslugeKonobara::ProvjeriDatumPozicijeZaNarudzbe"};
    // Issuing and cancelling a receipt run here: on the user-interface thread with the program's
    // fiscal settings object (the payment dialog's; null: nothing is fiscalized), the request
    // waiting, so that a device's receipt and the cashier's are issued one after the other.
    rtl::Hook<void(const std::function<void(fiskal::TKWF*)>& posao)> IzdajNaGlavnojDretvi{
        "pos::konobari::UslugeKonobara::IzdajNaGlavnojDretvi"};
    rtl::Hook<bool(const QString& zaglavljeID, const QString& iznos, const QString& vrsta)>
        UpisiNagraduDjelatniku{"pos::konobari::UslugeKonobara::UpisiNagraduDjelatniku"};
    rtl::Hook<void()> ZatvoriOtvoreneDijaloge{"pos::konobari::UslugeKonobara::ZatvoriOtvoreneDijaloge"};

    // On the user-interface thread, the request waiting: the message "Greška: " + the log.
    rtl::Hook<void(const QString& poruka)> PrikaziGresku{"pos::konobari::UslugeKonobara::PrikaziGresku"};
    // On the user-interface thread, the request not waiting: the kitchen and bar slips of the
    // table's new lines; a failure is reported through `greska`.
    rtl::Hook<void(int stol, const TPodaciPOSBlagajne& blagajna, std::function<void(const QString&)> greska)>
        IspisiPrimljenuNarudzbu{"pos::konobari::UslugeKonobara::IspisiPrimljenuNarudzbu"};
    // On the user-interface thread: unchecks the open sale screens' periodic tip check and
    // returns what checks them again.
    rtl::Hook<std::function<void()>()> ZaustaviProvjeruNapojnica{
        "pos::konobari::UslugeKonobara::ZaustaviProvjeruNapojnica"};
};

UslugeKonobara& uslugeKonobara();

} // namespace pos::konobari
