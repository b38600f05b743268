#pragma once

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TDataSource.h"

#include <QString>
#include <stdexcept>
#include <utility>

namespace fiskal {
class TKWF;
}

namespace shell {

// The settings, switch and log object of the fiscalization engine for the run; created
// with the data module, freed by the main window's destruction.
extern fiskal::TKWF* FiskalniObjekt;

// A failed login; the message is the text shown to the user.
class ELoginFailed : public std::runtime_error {
public:
    // `prekinutaVeza`: no server answered (the database layer's lost connection); `rijeciPosluzitelja`:
    // the server's or the client library's own words, for the program log only.
    explicit ELoginFailed(const QString& message, bool prekinutaVeza = false, QString rijeciPosluzitelja = {})
        : std::runtime_error(message.toStdString()), message_(message), prekinutaVeza_(prekinutaVeza),
          rijeciPosluzitelja_(std::move(rijeciPosluzitelja)) {}
    const QString& message() const { return message_; }
    bool prekinutaVeza() const { return prekinutaVeza_; }
    const QString& rijeciPosluzitelja() const { return rijeciPosluzitelja_; }

private:
    QString message_;
    bool prekinutaVeza_ = false;
    QString rijeciPosluzitelja_;
};

// Per-user settings row of one module (posting year and periods), opened at start-up.
class TdmPostavkeModula {
public:
    TdmPostavkeModula(const QString& ime, const QString& tablica);
    QString Ime;     // name of the data module ("dmFinancijsko")
    QString Tablica; // its settings table ("FinancijskoPostavke")
    ado::TADOQuery qPostavke;
};
// After the user's row of that settings table was saved: the data module of that table reads it
// again (not while the row is being edited), so that the module's windows and the status bar show
// the saved values.
void ProcitajPostavkeModula(const QString& tablica);
extern TdmPostavkeModula* dmFinancijsko;
extern TdmPostavkeModula* dmNeprofitno;
extern TdmPostavkeModula* dmObrtnici;
extern TdmPostavkeModula* dmBlagajna;
extern TdmPostavkeModula* dmPOSBlagajna;
extern TdmPostavkeModula* dmFakturiranje;
extern TdmPostavkeModula* dmProizvodnja;
extern TdmPostavkeModula* dmNabava;
extern TdmPostavkeModula* dmSkladisno;
extern TdmPostavkeModula* dmKamate;
extern TdmPostavkeModula* dmPlace;

// The data module of the run: the one connection connMain and the shared queries. The
// current row of qRadneOrganizacije is the current business entity; qUsers' current row
// is the logged-in user, whose settings and rights the detail queries follow.
class TdmMain {
public:
    // Creation: the settings file name from the command line.
    TdmMain();
    ~TdmMain();
    TdmMain(const TdmMain&) = delete;
    TdmMain& operator=(const TdmMain&) = delete;

    ado::TADOConnection connMain;

    ado::TADOQuery qUsers{this, "qUsers"};
    ado::TADOQuery qPostavke{this, "qPostavke"};
    ado::TADOQuery qPrava{this, "qPrava"};
    ado::TADOQuery qPravaModuli{this, "qPravaModuli"};
    ado::TADOQuery qRadneOrganizacije{this, "qRadneOrganizacije"};
    ado::TADOQuery qPoslovneJedinice{this, "qPoslovneJedinice"};
    ado::TADOQuery qRemoteDesktopKlijenti{this, "qRemoteDesktopKlijenti"};
    ado::TADOQuery qPostavkeWebAPI{this, "qPostavkeWebAPI"};
    ado::TADOQuery qPostavkeOpce{this, "qPostavkeOpce"};
    ado::TADOQuery qPostavkeOpceERP{this, "qPostavkeOpceERP"};
    ado::TADOQuery qPostavkeOpceERacuni{this, "qPostavkeOpceERacuni"};
    ado::TADOQuery qFakturiranjeRoba{this, "qFakturiranjeRoba"};

    ado::TDataSource dsUsers;
    ado::TDataSource dsPostavke;
    ado::TDataSource dsPrava;
    ado::TDataSource dsRadneOrganizacije;
    ado::TDataSource dsPostavkeOpce;
    ado::TDataSource dsPostavkeOpceERP;
    ado::TDataSource dsPostavkeOpceERacuni;

    // Shared lookup lists, opened by the forms that bind to them.
    ado::TADOQuery qKnjigeURA{this, "qKnjigeURA"};
    ado::TADOQuery qKnjigeIRA{this, "qKnjigeIRA"};
    ado::TADOQuery qKnjigeGOT{this, "qKnjigeGOT"};
    ado::TADOQuery qKnjigeBLA{this, "qKnjigeBLA"};
    ado::TADOQuery qPorezneKnjige{this, "qPorezneKnjige"};
    ado::TADOQuery qDokumentiKnjizenja{this, "qDokumentiKnjizenja"};
    ado::TADOQuery qDokumentiKnjizenjaIRA{this, "qDokumentiKnjizenjaIRA"};
    ado::TADOQuery qDokumentiKnjizenjaURA{this, "qDokumentiKnjizenjaURA"};
    ado::TADOQuery qDokumentiKnjizenjaBLAIRA{this, "qDokumentiKnjizenjaBLAIRA"};
    ado::TADOQuery qObrtniciDokumentiKnjizenja{this, "qObrtniciDokumentiKnjizenja"};
    ado::TADOQuery qObrtniciDokumentiKnjizenjaIRA{this, "qObrtniciDokumentiKnjizenjaIRA"};
    ado::TADOQuery qNeprofitnoDokumentiKnjizenja{this, "qNeprofitnoDokumentiKnjizenja"};
    ado::TADOQuery qNeprofitnoDokumentiKnjizenjaIRA{this, "qNeprofitnoDokumentiKnjizenjaIRA"};
    ado::TADOQuery qNeprofitnoDokumentiKnjizenjaBLAIRA{this, "qNeprofitnoDokumentiKnjizenjaBLAIRA"};
    ado::TADOQuery qKonta{this, "qKonta"};
    ado::TADOQuery qKonta25{this, "qKonta25"};
    ado::TADOQuery qKonta13{this, "qKonta13"};
    ado::TADOQuery qKonta5{this, "qKonta5"};
    ado::TADOQuery qKonta4{this, "qKonta4"};
    ado::TADOQuery qKonta7{this, "qKonta7"};
    ado::TADOQuery qObrtniciKontniPlan{this, "qObrtniciKontniPlan"};
    ado::TADOQuery qNeprofitnoKontniPlan{this, "qNeprofitnoKontniPlan"};
    ado::TADOQuery qStrane{this, "qStrane"};
    ado::TADOQuery qMjernePostaje{this, "qMjernePostaje"};
    ado::TADOQuery qValute{this, "qValute"};
    ado::TADOQuery qPlacaVrsteObveznika{this, "qPlacaVrsteObveznika"};
    ado::TADOQuery qPlacaVrsteObracuna{this, "qPlacaVrsteObracuna"};
    ado::TADOQuery qPlacaPodnositeljiIzvjesca{this, "qPlacaPodnositeljiIzvjesca"};
    ado::TADOQuery qPristupiInformacijama{this, "qPristupiInformacijama"};
    ado::TADOQuery qDokumentiFakturiranja{this, "qDokumentiFakturiranja"};
    ado::TADOQuery qDokumentiFakturiranjaTransakcijski{this, "qDokumentiFakturiranjaTransakcijski"};
    ado::TADOQuery qFakturiranjeDjelatnici{this, "qFakturiranjeDjelatnici"};
    ado::TADOQuery qFinancijskoPeriodiOtplate{this, "qFinancijskoPeriodiOtplate"};
    ado::TADOQuery qPoslovniPartneri{this, "qPoslovniPartneri"};
    ado::TADOQuery qBoravisnaPristojba{this, "qBoravisnaPristojba"};
    ado::TADOQuery qPredujam{this, "qPredujam"};

    // Connects connMain; raises ELoginFailed on every failure. A server is a host name or
    // address, optionally followed by "," and a port, or the folder of a Unix socket.
    bool Login(const QString& Server, const QString& DB, const QString& User, const QString& Pass);

    // The plain queries of the module, in order.
    QList<ado::TADOQuery*> upiti();

private:
    // Login without its log entry.
    void prijava(const QString& Server, const QString& DB, const QString& User, const QString& Pass);

public:
    // Conveniences over the current rows.
    QString subjektText(const QString& polje) const;
    bool subjektBool(const QString& polje) const;
    QString korisnikBaze() const; // name of qUsers' current row
    bool posebnoPravo(const QString& stupac) const;
    bool jeVlasnikBaze() const;

    struct Razdoblje {
        QString od;
        QString doDatuma;
        QString godina;
    };
    // Posting period of a ribbon page's module from its settings row (as text).
    Razdoblje razdobljeModula(const QString& listRibbona) const;

    // Drops the workstation's temporary tables (closing of the program).
    void obrisiPrivremeneTablice();
};

extern TdmMain* dmMain;

// Parses "host,port" / "host:port"; a socket folder (beginning with "/") keeps port 5432.
ado::ConnectionParams parametriPosluzitelja(const QString& server);

// A column of a query's current row as text: "True"/"False" for flags, empty when there is
// no row, no such column or a NULL.
QString TekstPolja(ado::TDataSet& q, const QString& kolona);

} // namespace shell
