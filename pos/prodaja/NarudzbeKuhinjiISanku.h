#pragma once

// Orders of a position sent to where they are prepared: items of goods prepared in the kitchen
// on one slip per kitchen printer, the other items on one bar slip, and every new item to the
// kitchen-order application KWOrder as one JSON order. An item goes once to each channel: its
// flag (NarudzbaKuhinji for the slips, kw_order_narudzba for KWOrder) is set in the same
// transaction that hands it over, so a hand-over that fails leaves it unsent for the next try,
// and two parties sending the same position at once (two screens, the waiters' server) never
// send it twice. Only the items that went out are marked; an item added meanwhile waits.

#include "pos/prodaja/TempTablice.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// The workstation's printers (the main window's fields); an index below 0 means none.
struct PrinteriRadnogMjesta {
    int IndexPosPrintera = -1, OznakaPosPrintera = 0;
    int IndexPosPrinteraKuhinje = -1, OznakaPosPrinteraKuhinje = 0;
    int IndexPosPrinteraSanka = -1, OznakaPosPrinteraSanka = 0;
};

enum class VrstaNarudzbenice { Kuhinja, Sank, Rekapitulacija };

// One slip handed to the printing: what goes on it and where it goes.
struct Narudzbenica {
    VrstaNarudzbenice vrsta = VrstaNarudzbenice::Kuhinja;
    // An HTML page printed through the report viewer on the default printer; else text sent
    // raw to `indexPrintera`.
    bool html = false;
    int pozicija = 0;
    QString blagajnaID, tablicaStavki, tablicaZaglavlja;
    QString poslanoOd;     // "POSKnjizenjeNovo" from the screen, "POSHttpServer" from the waiters' server
    QString nazivPrintera; // a text kitchen slip: the kitchen printer of its goods (empty: goods without one)
    int indexPrintera = -1; // a text slip: the printer it is sent to
    bool podnozje = false;  // the till's footer goes under the slip
    QStringList stavke;     // the items on the slip (none for the recapitulation)
};

// Writes and prints one slip; throws when it was not printed.
using IspisNarudzbenice = std::function<void(const Narudzbenica&)>;
// The index of a printer looked up by name; -1 when it is not there.
using IndeksPrintera = std::function<int(const QString& naziv)>;
// Posts a JSON body to a path of the order service; throws when it did not arrive.
using SlanjeNarudzbe = std::function<void(const QString& putanja, const QByteArray& tijelo)>;

// One item of a KWOrder order.
struct StavkaKWOrder {
    QString artiklSifra, naziv, napomena, printerID;
    int RedniBroj = 0;
    double kolicina = 0, cijena = 0;
    bool kuhinji = false;
};

class NarudzbeKuhinjiISanku {
public:
    // `bezPozicije`: a screen that sells without table positions keeps its receipt at position
    // 0 and sends its slips from there (the classic screen); the touch screen and the waiters'
    // server send nothing without a position.
    NarudzbeKuhinjiISanku(ado::TADOConnection& conn, NaziviTempTablica tablice, QString blagajnaID,
                          bool bezPozicije = false);

    // Kitchen slips of the position: nothing when the till prints none, without a position (unless
    // the screen sells without positions),
    // without unsent kitchen items or without a receipt printer. One slip per kitchen printer of
    // the goods, each marking only the items it lists: as text sent raw (by name; goods without
    // a printer, or a printer that is not found, go to the workstation's kitchen printer), or as
    // an HTML page printed on the default printer. The number of slips printed.
    int IspisNarudzbeniceKuhinji(int pozicija, const PrinteriRadnogMjesta& printeri,
                                 const IndeksPrintera& indeks, const IspisNarudzbenice& ispisi);
    // The bar slip of the position's other items: only when the till prints bar slips, with a
    // position, unsent bar items and a receipt printer. Text goes to the bar printer; without
    // one only the waiters' server prints it, on the receipt printer, and the screen marks the
    // items served at the till. The number of slips printed (0 or 1).
    int IspisNarudzbeniceSanku(const QString& PoslanoOd, int pozicija, const PrinteriRadnogMjesta& printeri,
                               const IspisNarudzbenice& ispisi);
    // The recapitulation of the position on the bar printer (or as HTML); false when nothing
    // was printed.
    bool IspisRekapitulacijePozicije(int pozicija, const PrinteriRadnogMjesta& printeri,
                                     const IspisNarudzbenice& ispisi);

    // The position's items not yet sent to KWOrder, newest line first, as one order posted to
    // "kworder_api/order_from_welmo"; the number of items sent (0: nothing was posted).
    int PosaljiNarudzbeniceKWOrder(int stol, const QString& poslovnaJedinicaNaziv,
                                   const QString& poslovnaJedinicaID, const QString& operater,
                                   const QDateTime& sada, const SlanjeNarudzbe& posalji);

    // The order object of KWOrder.
    static QJsonObject NarudzbaKWOrder(int stol, const QString& poslovnaJedinicaNaziv,
                                       const QString& poslovnaJedinicaID, const QString& operater,
                                       const QDateTime& sada, const QList<StavkaKWOrder>& stavke);

    static constexpr const char* OperacijaNarudzbe = "kworder_api/order_from_welmo";
    static constexpr const char* VrijemeCekanjaNarudzbe = "10000";
    static QString PorukaNeuspjeleNarudzbeKWOrder(const QString& greska);

private:
    struct Stavka {
        QString ID, printer;
    };
    // Unsent slip items of the position (kitchen or bar), locked for this transaction.
    QList<Stavka> zakljucaj(int pozicija, bool kuhinja);
    void oznaci(const QStringList& ids);
    QString nastavak(int pozicija) const;
    bool bezPozicije(int pozicija) const;
    bool zastavicaBlagajne(const char* stupac) const;
    Narudzbenica slip(VrstaNarudzbenice vrsta, int pozicija) const;

    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
    QString blagajnaID_;
    bool dopustiBezPozicije_ = false;
};

// The root address of the order service: the "welmoapi" row's ApiRootURL (the installation's
// default, setting [WelmoApi] ZadaniRootURL, when the column is empty), "/" added when the
// trimmed value does not end with one, the whole trimmed; empty without the row.
QString DohvatiApiRootURL(ado::TADOConnection& conn);

// One call of the order service: Metoda "POST" posts the JSON object, "GET" fetches; any other
// method sends nothing. The answer object holds `result` (the answer body) or, for an HTTP
// error answer, `error` (its text, also shown to the user). A time-out text that is no number,
// a missing "welmoapi" row, a refused connection or a bad address throws.
QJsonObject PozoviNarudzbeServis(ado::TADOConnection& conn, const QString& Putanja, const QString& TimeoutMs,
                                 const QString& Metoda, const QJsonObject& Zahtjev);

// An order the service answered with an error: the call has told the user its text already.
struct NarudzbaOdbijena : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The sale screen's hand-over of an order to the order service: one POST through
// PozoviNarudzbeServis with the order's time-out. An error answer throws NarudzbaOdbijena and a
// failed transfer its own error, so the hand-over's transaction leaves the items for the next one.
SlanjeNarudzbe SlanjeNaNarudzbeServis(ado::TADOConnection& conn);

} // namespace pos::prodaja
