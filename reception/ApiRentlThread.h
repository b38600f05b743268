#pragma once

// The Rentl client (the channel manager of the bookings): one run on a worker thread reads the
// "rentl" settings row (the key scrambled at rest, sent only in the query part of the address and
// never logged), sends the run's GET requests, turns the JSON answers into the objects below and
// hands the reservation list to the import dialog (on the main thread) or imports the details of
// one reservation into the reception's rows. Runs do not overlap: a caller starts the next when
// the previous one has ended.

#include "platform/ado/TADOConnection.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QThread>
#include <functional>

namespace framework {
class TfrmProgressKruzni;
}

namespace reception::rentl {

struct TProperties {
    QString id;
};
struct TUnits {
    QString id;
};
struct TReservations {
    QString id, unitsId, unitName, guestName, propertiesId, arrivalDate, departureDate, pricePerNight,
        totalPrice, totalCost, discountPercentage, totalReservationPrice;
};
struct TReservationDetails_holder {
    QString id, name, dateOfBirth, touristTaxCategoriesId, isAdditional;
};
struct TReservationDetails_additionalGuests {
    QString id, name, dateOfBirth, isAdditional;
};
struct TReservationDetails {
    QString id, unitsId, propertiesId, arrivalDate, departureDate, pricePerNight, totalPrice, totalCost,
        origin, discountPercentage, totalReservationPrice;
    TReservationDetails_holder holder;
    QString bookedAt;
    // The booking's state at Rentl ("1" confirmed, as the listing asks for); empty when not given.
    QString status;
};
struct TGreska {
    QString ErrorCode, SystemMessage, UserMessage;
};

// The root address of the service (no trailing "/").
struct TURLs {
    QString RootUrl;
};

using TPropertiesList = QList<TProperties>;
using TUnitsList = QList<TUnits>;
using TReservationsList = QList<TReservations>;
using TReservationDetails_additionalGuestsList = QList<TReservationDetails_additionalGuests>;

// What a details import needs of the program besides the run's own connection.
struct OkolinaUvoza {
    QString poslovnaJedinicaID;  // the default business unit; empty when none
    QString radnaOrganizacijaID; // the business entity whose units are the bookings' properties
};

struct TReservationDetailsList : QList<TReservationDetails> {
    // Writes the holder and each additional guest of the one reservation read as reception rows;
    // the outcome text ("Uvoz je završen." or the failure).
    QString UveziRezervacije(ado::TADOConnection& conn, const TReservationDetails_additionalGuestsList& gosti,
                             const OkolinaUvoza& okolina) const;
};

// Request parameters: a parameter name to its query text.
struct TURIParamFilter {
    QMap<QString, QString> URIParams;
};

// Read time-out of every request, in milliseconds.
inline int RentlReadTimeoutMs = 30000;
// The longest answer read; a longer one is refused with the client's message.
inline qint64 RentlNajveciOdgovor = 16 * 1024 * 1024;

// The answer text of an error body: "Sistemska greška: " + "SystemMessage" and "Greška: " +
// "UserMessage", joined by CR LF when both are there.
QString RentlGreskaIzOdgovora(const QByteArray& tijelo);

// The lists and details read from one answer text (an answer that is no JSON object gives none).
TPropertiesList ListaObjekataIzJSON(const QString& odgovor);
TUnitsList ListaJedinicaIzJSON(const QString& odgovor);
TReservationsList ListaRezervacijaIzJSON(const QString& odgovor);
bool DetaljiRezervacijeIzJSON(const QString& odgovor, TReservationDetailsList& detalji,
                              TReservationDetails_additionalGuestsList& gosti);

// The Rentl key of the settings row, unscrambled; empty when there is none.
QString RentlApiKljuc(ado::TADOConnection& conn);
// The refusal shown to a user the administrator has not let read the stored credentials of the
// outside services (eVisitor, Rentl).
QString PorukaBezPravaNaPristupnePodatke();

// One run's requests on its own state; used by the worker thread.
class RentlRun {
public:
    RentlRun(ado::TADOConnection& conn, QString operacija, TURIParamFilter parametri, OkolinaUvoza okolina);

    // The whole run; false when the settings stopped it (the outcome then names why).
    bool Izvrsi();

    QString RentlZahtjev(const QString& adresa, const QString& upit, const QByteArray& metoda);
    QString DohvatiMojePodatke();
    QString DohvatiObjekte();
    QString DohvatiJedinice(const QString& objekt);
    QString DohvatiRezervacije();
    QString DohvatiDetaljeRezervacije(const QString& rezervacija);

    QString xmlOdgovor; // the outcome
    QString odgovori;   // every answer of the run, each after CR LF
    TReservationsList rezervacije;
    std::function<void(const TReservationsList&)> NapuniRadnuTablicu;

private:
    QString upit(const char* parametar) const;

    ado::TADOConnection& conn_;
    QString operacija_;
    TURIParamFilter parametri_;
    OkolinaUvoza okolina_;
    QString apiKljuc_; // "apikey=" + key
    TURLs urls_;
};

class TApiRentlThread : public QThread {
public:
    TApiRentlThread(ado::ConnectionParams prijava, QString operacija, TURIParamFilter parametri,
                    OkolinaUvoza okolina);

    QString xmlOdgovor;
    // Called on the main thread with a listing that holds reservations (the dialog's working table).
    std::function<void(const TReservationsList&)> NapuniRadnuTablicu;

    void ThreadTerminated();

protected:
    void run() override;

private:
    friend TApiRentlThread* PokreniRentlThread(ado::TADOConnection&, const QString&, const QString&,
                                               const QStringList&, const TURIParamFilter&,
                                               std::function<void(const TReservationsList&)>);
    ado::ConnectionParams prijava_;
    QString operacija_;
    TURIParamFilter parametri_;
    OkolinaUvoza okolina_;
    QString odgovori_;
    bool porukaPostavki_ = false;
    bool neuspjeh_ = false; // the run ended by a failure (the database, the settings' rights)
    QPointer<framework::TfrmProgressKruzni> progres_;
};

// Starts one run and returns at once; none when it could not start. The list is not used.
TApiRentlThread* PokreniRentlThread(ado::TADOConnection& conn, const QString& operacija,
                                    const QString& poruka, const QStringList& lista,
                                    const TURIParamFilter& parametri,
                                    std::function<void(const TReservationsList&)> napuniRadnuTablicu = {});

// Waits, serving the main thread's events, until the run has ended and is released.
void PricekajRentlRun(TApiRentlThread* t);

} // namespace reception::rentl
