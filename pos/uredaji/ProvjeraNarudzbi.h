#pragma once

// The review of online orders as rules: the web service's open orders read into three review
// tables of this connection (orders, their items, the options chosen with each item), the
// order list by filter, and an order accepted (its items written onto its table in the till's
// working items, in one transaction, taken once even when two workstations accept it) or
// rejected with a reason. The service is reached through the function passed in.

#include "pos/prodaja/TempTablice.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::uredaji {

using PozivWebServisa = std::function<std::optional<QJsonObject>(
    const QString& operacija, const QString& metoda, const QMap<QString, QString>& parametri)>;

inline constexpr char kNarudzbeZaglavlja[] = "_tempWelmoServiceProvjeraNarudzbiZaglavlja";
inline constexpr char kNarudzbeStavke[] = "_tempWelmoServiceProvjeraNarudzbiStavke";
inline constexpr char kNarudzbeVezneGrupe[] = "_tempWelmoServiceProvjeraNarudzbiVezneGrupe";

enum class FilterNarudzbi { Aktivne, Potvrdjene, Odbijene, Sve };

// A member's value as it is stored: its JSON text trimmed, quotes and brackets blanked, true
// and false as 1 and 0, null as empty.
QString VrijednostClana(const QJsonValue& v);

struct RobaInfo {
    QString RobaID;
    QString PorezNaDodanuVrijednostID;
    int PorezNaDodanuVrijednostPosto = 0;
    QString PorezNaPotrosnjuID;
    int PorezNaPotrosnjuPosto = 0;
};

// The outcome of a loading: false when a review table could not be made (its message first
// in `poruke`); the messages of rows that could not be stored otherwise.
struct UcitavanjeNarudzbi {
    bool tabliceFormirane = true;
    QStringList poruke;
};

// The outcome of an accept: the order's table number when it was taken; the messages to show
// (failed writes, goods not found, a refusal) in order.
struct PrihvatNarudzbe {
    bool preuzeta = false;
    QString brojStola;
    QStringList poruke;
};

class ProvjeraNarudzbi {
public:
    // `stavke` is the till's working item table the accepted items go into.
    ProvjeraNarudzbi(ado::TADOConnection& conn, QString stavke, PozivWebServisa servis);

    // Drops and makes the review tables, asks the service for the orders (of the table number
    // `pozicija` when it is set) and stores them; each step's text goes to `napredak` when set.
    UcitavanjeNarudzbi OsvjeziPodatke(const QString& pozicija,
                                      const std::function<void(const QString&)>& napredak = {});
    void ObrisiTablice();

    // The statements that open the three lists.
    static QString UpitZaglavlja(FilterNarudzbi f);
    static QString UpitStavki(const QString& zaglavljeID);
    static QString UpitVeznihGrupa(const QString& stavkaID);

    // Accept: the items onto the order's table, then the service told that it was taken.
    PrihvatNarudzbe Prihvati(const QString& zaglavljeID);
    // Reject with the reason (trimmed; empty allowed), reported to the service.
    void Odbij(const QString& zaglavljeID, const QString& razlog);

    QString GetNarudzbeRobaID(const QString& oznaka);
    RobaInfo GetNarudzbeRobaInfo(const QString& robaID);

    bool KreirajTempProvjeraNarudzbiTablicuZaglavlja();
    bool KreirajTempProvjeraNarudzbiTablicuStavke();
    bool KreirajTempProvjeraNarudzbiTablicuVezneGrupe();

private:
    bool KreirajTablicu(const char* naziv);
    void DohvatiPodatkeSaWelmoServisa(const QJsonObject& odgovor, QStringList& poruke);
    void InsertTempProvjeraNarudzbiZaglavljeTablicu(const QJsonObject& narudzba, QStringList& poruke);
    void InsertTempProvjeraNarudzbiStavkeTablicu(const QJsonObject& stavka, const QString& zaglavljeID,
                                                 QStringList& poruke);
    void InsertTempProvjeraNarudzbiVezneGrupeTablicu(const QJsonObject& opcija, const QString& stavkaID,
                                                     const QString& kolicina, QStringList& poruke);
    QStringList InsertUvezenihStavkiUPOSBlagajnuTempStavke(const QString& zaglavljeID, int brojStola);
    QStringList InsertUvezenihStavkiUPOSBlagajnuTempVezneGrupe(const QString& stavkaID, int brojStola,
                                                               QStringList& nepronadjene);

    ado::TADOConnection& conn_;
    QString stavke_;
    PozivWebServisa servis_;
};

} // namespace pos::uredaji
