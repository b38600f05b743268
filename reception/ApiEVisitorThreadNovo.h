#pragma once

// The eVisitor client (the national tourist registration): one run signs in, sends the check-in,
// change, check-out or cancellation of each guest of a list of stay rows, signs out and gathers the
// service's answers into one text (empty: everything succeeded). The sign-in cookie is the run's only
// credential and lives no longer than the run; the password and the key are read scrambled from the
// "eVisitor" settings row and never logged. `IzvrsiEVisitorOperaciju` runs on the calling thread.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace reception {

// The check-in request (also the change of a check-in): every member a string, in this order.
struct TPrijavaTurista {
    QString ID, ArrivalOrganisation, TouristAgency, Citizenship, CityOfBirth, CityOfResidence, CountryOfBirth,
        CountryOfResidence, DateOfBirth, DocumentNumber, DocumentType, Facility, ForeseenStayUntil, Gender,
        OfferedServiceType, ResidenceAddress, StayFrom, TimeEstimatedStayUntil, TimeStayFrom, TouristEmail,
        TouristMiddleName, TouristName, TouristSurname, TTPaymentCategory;
};
struct TOdjavaTurista {
    QString ID, CheckOutDate, CheckOutTime;
};
struct TPonistenjePrijaveTurista {
    QString ID, Reason;
};
// The body of an answer with status 400.
struct TGreska {
    QString SystemMessage, UserMessage;
};

QByteArray ObjektUJSON(const TPrijavaTurista& o);
QByteArray ObjektUJSON(const TOdjavaTurista& o);
QByteArray ObjektUJSON(const TPonistenjePrijaveTurista& o);

// The text trimmed of leading and trailing blanks and control characters.
QString ObreziTekst(const QString& tekst);

// The guest query of the keys (each quoted, one per line); empty without keys.
QString EVisitorUpitGostiju(const QStringList& kljucevi);
// The answer text of an error body: its "UserMessage", else "Sistemska greška: " + "SystemMessage";
// a body that is no such JSON object throws.
QString EVisitorGreskaIzOdgovora(const QByteArray& tijelo);

// Read time-out of every request, in milliseconds.
inline int EVisitorReadTimeoutMs = 30000;
// The longest answer read; a longer one is refused with the client's message.
inline qint64 EVisitorNajveciOdgovor = 16 * 1024 * 1024;

// One run's state and its routines. The connection is the one of the thread that runs it.
class EVisitorRun {
public:
    EVisitorRun(ado::TADOConnection& conn, QString operacija, QStringList kljucevi, bool uDretvi);
    ~EVisitorRun();
    EVisitorRun(const EVisitorRun&) = delete;
    EVisitorRun& operator=(const EVisitorRun&) = delete;

    // The whole run: sign in, the guests, sign out; the gathered answer (not yet trimmed).
    QString Izvrsi();

    QString EVisitorLogin();
    QString EVisitorLogout();
    QString EVisitorURL(const QString& operacija);
    QString EVisitorZahtjev(const QByteArray& tijelo, const QString& operacija, const QByteArray& metoda,
                            int& status);
    bool PopuniPrijavuTurista(const QString& identifikator);
    QString ProvjeriPodatkeTurista(const QString& metoda);
    QString PrijaviTurista();
    QString IzmijeniPrijavuTurista(const QString& identifikator);
    QString OdjaviTurista();
    QString PonistiPrijavuTurista();
    QString SpremiPostojeciEVisitorID(const QString& odbijanje);

private:
    QString polje(const char* ime) const;
    bool jeNull(const char* ime) const;
    QString ime() const;

    ado::TADOConnection& conn_;
    QString operacija_;
    QStringList kljucevi_;
    bool uDretvi_;
    ado::TADOQuery* gosti_ = nullptr;
    QList<QPair<QByteArray, QByteArray>> kolacici_; // the sign-in's cookies
    TPrijavaTurista prijava_;
    TOdjavaTurista odjava_;
    TPonistenjePrijaveTurista ponistenje_;
};

// One run on the calling thread, with the circular progress form; the answer trimmed.
QString IzvrsiEVisitorOperaciju(ado::TADOConnection& conn, const QString& operacija, const QString& poruka,
                                const QStringList& kljucevi);

} // namespace reception
