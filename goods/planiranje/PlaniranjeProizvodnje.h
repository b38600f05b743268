#pragma once

// The runs of production planning: general orders copied to other kinds of day, the day's daily
// orders from the general orders, delivery notes (and the receipts of internal customers) from
// the daily orders priced by the customer's terms, and the charge documents of the receiving
// units. Each run is one transaction, numbers every new header by the documents' one numbering
// routine under the counter's lock and gives it its fiscal data by the documents' fiscal-number
// rule; a run repeated for one day makes nothing twice (it replaces, skips or is refused). The
// parameter forms call them.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <array>
#include <functional>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace goods::planiranje {

inline constexpr const char* kKlasaGeneralnih = "Predlošci za narudžbenice proizvodnji";
inline constexpr const char* kKlasaDnevnih = "Narudžbenice proizvodnji";

// The rows of a statement with its parameters, each row by its lower-case column names.
using RedUpita = QMap<QString, QVariant>;
QList<RedUpita> Redovi(ado::TADOConnection& conn, const QString& sql,
                       const QList<std::pair<QString, QVariant>>& parametri);
// A date as the statements take it: its midnight.
inline QDateTime Ponoc(const QDate& d) {
    return QDateTime(d, QTime(0, 0));
}

// The ten kinds of day of an order header: the flag column, its caption and the grid title.
struct DanProizvodnje {
    const char* stupac;
    const char* naziv;
    const char* kratko;
};
const std::array<DanProizvodnje, 10>& DaniProizvodnje();
// The weekday of a date as an index of DaniProizvodnje: Monday 0 ... Sunday 6.
int DanUTjednu(const QDate& d);

// The Croatian plural forms of a count message: none; one; 2 to 4 (not 12 to 14); the others.
struct ObliciPoruke {
    const char* nijedan;
    const char* jedan;
    const char* nekolikoOd;
    const char* nekolikoDo;
    const char* viseOd;
    const char* viseDo;
};
QString PorukaBroja(int n, const ObliciPoruke& o);
extern const ObliciPoruke kPorukaPredlozaka, kPorukaNarudzbenica, kPorukaDostavnica;

using Pitanje = std::function<bool(const QString& pitanje)>;
using Obavijest = std::function<void(const QString& tekst)>;
// A stage of a run for its progress window: the title and the text.
using Napredak = std::function<void(const QString& naslov, const QString& tekst)>;

// What a run ended with: the count written, the message for the user, and whether it was
// refused or stopped before writing anything.
struct IshodRada {
    int broj = 0;
    QString poruka;
    bool prekinut = false;
};

// General orders of one kind of day copied into new general orders for other kinds of day.
struct ZahtjevPredlozaka {
    QString radnaOrganizacijaID, poslovnaJedinicaID, dokumentID;
    QDate datum;
    int izvorniDan = 0;
    QList<int> ciljniDani;
};
IshodRada GenerirajPredloske(ado::TADOConnection& conn, const ZahtjevPredlozaka& z);

// The daily orders of a date and kind of day from the active general orders of a unit and kind.
struct ZahtjevNarudzbenica {
    QString radnaOrganizacijaID, poslovnaJedinicaID, predlozakID;
    QDate datum;
    int dan = 0;
    QDate danas = QDate::currentDate();
};
IshodRada InicijalizirajNarudzbenice(ado::TADOConnection& conn, const ZahtjevNarudzbenica& z,
                                     const Pitanje& pitaj, const Napredak& napredak = {});

// The price lookups of a generated sales item as columns of one statement over the order items
// `s` and their headers `h`, the goods `r` joined: UgovornaCijena, Cijena, Rabat,
// RabatIzProdajnogCjenika and PopustUzStavku; parameters :valuta (the home currency of the run).
QString SqlCijeneIRabata();

// Delivery notes of a unit, daily-order kind, date and (or all) delivery period, one per order,
// and the twin receipts of internal customers.
struct ZahtjevDostavnica {
    QString radnaOrganizacijaID, poslovnaJedinicaID, narudzbenicaID, periodDostaveID;
    QDate datum;
    QDate danas = QDate::currentDate();
};
// The stages are told to napredak, and the source statement to upit before it runs.
IshodRada InicijalizirajDostavnice(ado::TADOConnection& conn, const ZahtjevDostavnica& z,
                                   const Pitanje& pitaj, const Obavijest& obavijesti,
                                   const Napredak& napredak = {}, const Obavijest& upit = {});
// "Obriši dokument": the headers of a unit and kind between two dates, with their items.
IshodRada ObrisiDokumente(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                          const QString& dokumentID, const QString& nazivDokumenta, const QDate& od,
                          const QDate& doDatuma, const Napredak& napredak = {});

// Charge documents in the receiving units of the sales documents of a production unit.
enum class PostojecaZaduzenja { Zadrzi, Obrisi, Odustani };
struct ZahtjevZaduzenja {
    QString radnaOrganizacijaID, poslovnaJedinicaID;
    QString dokumentID; // empty: every source kind that names a charge kind
    QDate od, doDatuma;
};
struct IshodZaduzenja {
    int obrisano = 0, formirano = 0;
    bool odustao = false;
    QString poruka;
};
IshodZaduzenja
InicijalizirajZaduzenja(ado::TADOConnection& conn, const ZahtjevZaduzenja& z,
                        const std::function<PostojecaZaduzenja(const QString& poruka)>& postojeci,
                        const Napredak& napredak = {}, const Obavijest& obavijesti = {});
// The dates a charge run proposes: the day after the newest charge document, else tomorrow.
QDate PredlozeniDatumZaduzenja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                               const QDate& danas = QDate::currentDate());

} // namespace goods::planiranje
