#pragma once

// What the three intermediary clients share: the connection of one dispatch, the flat JSON
// request, the call with its display of requests and answers, the reading of answers, the
// failure texts and the database routines that apply an answer. Each client describes its
// texts and paths as data (OpisKlijenta) and fills its request and reads its answer itself.

#include "einvoice/posrednici/PosrednikTipovi.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

namespace ado {
class TADOQuery;
}
namespace netio {
class HttpClient;
struct HttpResponse;
} // namespace netio

namespace einvoice::posrednici {

struct recObradaERacunDatoteke;

// One answer object: the members of one JSON object, read by key without regard to case.
class OdgovorPosrednika {
public:
    explicit OdgovorPosrednika(nlohmann::ordered_json objekt = nlohmann::ordered_json::object());
    QString s(const QString& kljuc) const;         // a string member (a number as its text)
    qint64 i(const QString& kljuc) const;          // an integer member (a numeric text read; else 0)
    bool b(const QString& kljuc) const;            // a Boolean member ("true" text too)
    QStringList lista(const QString& kljuc) const; // an array of strings
    const nlohmann::ordered_json& json() const { return objekt_; }

private:
    const nlohmann::ordered_json* clan(const QString& kljuc) const;
    nlohmann::ordered_json objekt_;
};
using TOdgovorList = QList<OdgovorPosrednika>;

// The answer body read into answer objects, as every client reads it: an empty body gives no
// answer, a top-level array is wrapped, nested objects replace what was collected, an array
// gives one answer per object, the first string member makes the object one answer. A body
// that is not JSON adds "Pogreška prilikom obrade odgovora. " and the parser's message to greska.
TOdgovorList UcitajOdgovore(const QByteArray& tijelo, QString& greska);

// The texts and paths in which the clients differ.
struct OpisKlijenta {
    QString naziv;         // "Moj_eRacun", "ePoslovanje", "Dravik"
    QString nazivUBazi;    // PosredniciZaERacune.Naziv: "Moj-eRacun", "ePoslovanje", "Dravik"
    QString oznakaPovezi;  // "[Moj-eRačun-api]: "
    QString oznakaNaredbe; // "[eRačun-api] Dohvat podataka za eRačun: \r\n"
    QString oznakaPoziva;  // "[Moj_eRačun] "
    QString nedostupan;    // "MeR server je trenutno nedostupan. "
    // The fetch of one document names itself apart where the service does ("[MeR-api] ...");
    // empty: as oznakaNaredbe and nedostupan.
    QString oznakaDohvata, nedostupanDohvata;
    QString kodNeuspjeha;  // status code stored when a call fails: "9" or "0"
    QString prefiksPoruke; // "Moj-eRačun: "
    // Failure text of the incoming register's update.
    QString greskaUlaznih = QStringLiteral("Greška u spremanju podataka za poslani eRačun:");
    QHash<QString, QString> putanje; // action -> path below the root
    QStringList poljaZahtjeva;       // request fields in order ("FUsername" ...)
    QStringList tajnaPolja;          // JSON keys masked in the display ("Password" ...)
};

class KlijentPosrednika {
public:
    explicit KlijentPosrednika(OpisKlijenta opis);
    virtual ~KlijentPosrednika();

    QString Povezi(const TERacun_SvaPoljaRequests& zajednicki, const QString& apiRoot, bool prikaziJson);
    QString PosaljiNaredbu(const TeRacunPoljaFilterRec& filter);
    // One document of the inbox (outbox) fetched and imported into the incoming (outgoing)
    // register; the import's message, or the failure text.
    QString DohvatiUlazniERacun(const TeRacunInitData& podaci);
    QString DohvatiIzlazniERacun(const TeRacunInitData& podaci);

    QString DajURLAkcije(const QString& akcija) const;
    QString OpisiHTTPGresku(int kod);
    QString OznaciNeuspjeloSlanje(int kod);

    const OpisKlijenta& opis() const { return opis_; }
    // The serialised request of the last call (for the display and the tests).
    QByteArray tijeloZahtjeva() const;

protected:
    // Fills the request from the filter record (step 2 and 3 of PosaljiNaredbu).
    virtual void napuniZahtjev(const TeRacunPoljaFilterRec& filter) = 0;
    // What Povezi copies of the shared object into the request.
    virtual void kopirajZajednicko(const TERacun_SvaPoljaRequests& z) = 0;
    virtual QByteArray metoda(const QString& akcija) const;
    // The full address of an action (DajURLAkcije plus identifiers and query).
    virtual QString adresa(const QString& akcija) const;
    virtual void postaviZaglavlja(netio::HttpClient& http) const;
    virtual int citanjeMs(const QString& akcija) const;
    // Applies a successful answer (the list read from a JSON body, and the body itself).
    virtual QString obradiListu(const TOdgovorList& lista, const QString& akcija,
                                const QByteArray& tijelo) = 0;
    // The request of a document fetch (its identifier).
    virtual void pripremiDohvat(const TeRacunInitData& podaci) = 0;
    // What the import of a fetched document is told: the register row of the identifier and
    // what the listing said of it.
    virtual void pripremiUvoz(recObradaERacunDatoteke& o, const TeRacunInitData& podaci,
                              const QString& tablica) const;
    // Always true except for Moj-eRačun, which makes no call without a root address.
    virtual bool poziviBezRoota() const { return true; }

    QString PozoviAkciju(const QByteArray& tijelo, const QString& akcija, const QByteArray& metoda);
    QString ObradiOdgovor(const netio::HttpResponse& odgovor, const QString& akcija);
    // An answer that is an e-invoice (XML) of an inbox or outbox listing, imported into that
    // register (the row of the request's electronic ID, when there is one); the import's message.
    QString UveziXMLOdgovor(const QString& akcija, const QString& xml);

    // The request's fields by name ("FUsername"); an int 0 and an empty text are left out.
    void postavi(const QString& polje, const QVariant& vrijednost) { zahtjev_[polje] = vrijednost; }
    QVariant polje(const QString& polje) const { return zahtjev_.value(polje); }
    QString tekstPolja(const QString& p) const { return zahtjev_.value(p).toString(); }

    // Database routines shared by the clients. Documents and register rows are looked for
    // only within the current entity.
    struct StatusPoslanog {
        qint64 electronicId = 0;
        QString dravikId;
        QString kod;       // the system's status code
        QDateTime poslano; // send time (invalid: not written)
        bool neisporucen = false;
        QString brojDokumenta;
    };
    enum class NacinTrazenja { ID, ElectronicID, DravikElectronicID };
    QString SpremiStatusPoslanih(const QList<StatusPoslanog>& statusi, NacinTrazenja nacin, bool sNazivima);
    struct RedakPretinca {
        qint64 electronicId = 0;
        QString dravikId, nazivDokumenta, kod, oibPosiljatelja, nazivPosiljatelja, napomena, mjestoTroska;
        QDateTime slanje, likvidacija;
        bool odbijeno = false, likvidirano = false, saLikvidacijom = false;
    };
    QString NapuniPrivremenaZaglavlja(const QList<RedakPretinca>& retci);
    struct RedakRegistra {
        QString oibPartnera, glnPartnera, datum, brojRacuna, electronicId, dravikId;
        bool odbijeno = false;
        bool dravik = false; // the Dravik service also gives approval, note and cost centre
        bool likvidirano = false;
        QString likvidiranoDatum, napomena, mjestoTroska;
    };
    QString AzurirajIzlazneERacune(const QList<RedakRegistra>& retci);
    QString AzurirajUlazneERacune(const QList<RedakRegistra>& retci);
    // The received e-invoice of each answer's electronic ID (member kljucId), when exactly one.
    QString OznaciOdbijene(const TOdgovorList& lista, const QString& kljucId);
    QString OznaciLikvidirane(const TOdgovorList& lista, const QString& kljucId);

    // The e-reporting of a payment recorded on the remembered link row (prefix + "Veze"), or
    // else on the unlink row (prefix + "Odveze", its "Novi" columns): the intermediary, the
    // report ID (unchanged when null), the report time (with novoVrijeme) and the status
    // (unchanged when empty). Only a single row found is changed.
    void ZapisiPrijavuNaplate(const QVariant& prijavaID, bool novoVrijeme, const QString& status);
    // "Neuspjela prijava naplate za dokument broj ..." and "Opis greške: ...".
    static QString NeuspjelaPrijavaNaplate(const QString& broj, const QString& opis);

    // A query on the layer's connection with its parameters (name, value): opened, run.
    using Parametri = QList<std::pair<QString, QVariant>>;
    static std::unique_ptr<ado::TADOQuery> upit(const QString& sql, const Parametri& parametri);
    static void izvrsiSql(const QString& sql, const Parametri& parametri);

    // A time text of an answer (2025-03-07T10:15:30.123456) as a local time; invalid when
    // it is not one. bezDijelova drops the fraction of the second.
    static QDateTime procitajVrijeme(const QString& tekst, bool bezDijelova);

    OpisKlijenta opis_;
    QString apiRoot_;
    bool prikaziJson_ = false;
    bool samoTijelo_ = false;
    QByteArray zapamcenoTijelo_;
    QString zaglavljeID_, vezeID_, odvezeID_, prefiksTablice_;
    TERacun_SvaPoljaRequests zajednicki_;
    std::unique_ptr<netio::HttpClient> http_;
    int zadnjiKod_ = 0;
    QByteArray zadnjiRazlog_;
    QByteArray zadnjiTipSadrzaja_;

private:
    QHash<QString, QVariant> zahtjev_;
    bool povezan_ = false;
    QString dohvatiDokument(const TeRacunInitData& podaci, bool ulazni);
    QString azurirajRegistar(const QList<RedakRegistra>& retci, bool ulazni, const QString& tekstGreske);
    QString oznaciUlazne(const TOdgovorList& lista, const QString& kljucId, bool odbijeni);
    void prikaziKorak1(const QString& adresa, const QByteArray& metoda, const QByteArray& tijelo) const;
    void prikaziKorak2(const netio::HttpResponse& odgovor) const;
};

std::unique_ptr<KlijentPosrednika> NapraviKlijentMojERacun();
std::unique_ptr<KlijentPosrednika> NapraviKlijentEPoslovanje();
std::unique_ptr<KlijentPosrednika> NapraviKlijentDravik();

// Moj-eRačun's StatusId and DocumentProcessStatusId as the system's status code; neisporucen
// is set for a document reported to e-reporting but not delivered to the buyer.
QString MapirajStatusMojERacun(int statusId, int processStatusId, bool* neisporucen = nullptr);

} // namespace einvoice::posrednici
