#pragma once

// Closing a receipt at the till up to the payment dialog, and clearing it after the dialog
// reports it issued: the tests that may refuse it (year, position data, stock), the total
// stored in the header, and the reset for the next receipt. Plain rules over the connection
// and the receipt's tables; the sale screens show the messages.

#include "framework/Odbijanje.h"
#include "pos/prodaja/TempTablice.h"
#include "pos/prodaja/UpisStavke.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

inline constexpr char kZakljucakMinus[] = "Zaključak računa nije moguć zbog odlaska robe u minus:\r\n\r\n";

// The goods of an item as the stock test reads them: the entity's stock of the year (and of the
// year before where the entity counts it), its name and the flags that exempt it; none when the
// goods item is gone.
std::optional<RobaZaStavku> RobaZaZalihe(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                         const QString& robaID, int godina);
// The entity checks that goods do not go into minus (its RobnoNeProvjeravajOdlazakRobeUMinus not set).
bool KontrolaOdlaskaUMinus(ado::TADOConnection& conn, const QString& radnaOrganizacijaID);
// The signed-in user asked not to be warned of goods going into minus (Postavke).
bool NeUpozoriNaMinus(ado::TADOConnection& conn);
// The stock refusal of ProvjeraZaliha (the screen closes after it) against a failed read.
bool JeOdlazakUMinus(const QString& poruka);

// The fiscal service's request for the working hours registered for a business premises.
struct ZahtjevRadnogVremena {
    QString Oib, OibOper, OznPosPr, VrstaRadnogVremena;
    QString pjID; // the unit whose certificate signs
};

// The service's answer as the premises check reads it.
struct OdgovorRadnogVremena {
    bool prazan = true;      // no answer came
    QStringList greske;      // the answer's error texts
    bool pronadjeno = false; // a valid-from date, or the date of an entry of its list, is set
};

// The outcome of the premises check; the screen shows the texts and refuses to open unless
// `dopusteno`.
struct PrijavaPoslovnogProstora {
    bool dopusteno = false;
    QString greska;              // the reasons found
    QString porukaRadnogVremena; // when set: the "Radno vrijeme" dialog with the answer and this text
    QString obavijest;           // when set: to be posted to the maker's web API ("welmoobavjesti")
    QString zabrana;             // when set: the refusal shown after the deadline
};

class ZakljucakProdaje {
public:
    // `pozicija`: the new screen's position; none for the classic screen's receipt.
    ZakljucakProdaje(ado::TADOConnection& conn, NaziviTempTablica tablice, std::optional<int> pozicija);

    // The checks before a receipt is closed refuse naming no field (the receipt as a whole).
    // The new-year warning when the receipt is dated in another year than today.
    static framework::Odbijanje ProvjeraGodine(const QDate& datumRacuna, const QDate& danas);

    // New screen: the position (the course `slijed` when the screen shows one course only) must
    // still hold the items the screen shows.
    framework::Odbijanje ProvjeraPozicije(int prikazanihStavki, std::optional<int> slijed = std::nullopt);

    // The receipt's quantities summed per goods against the stock; the message names the goods
    // met last. `roba` gives the goods row (none: the goods is skipped).
    framework::Odbijanje
    ProvjeraZaliha(const std::function<std::optional<RobaZaStavku>(const QString&)>& roba,
                   const UvjetiBlagajne& u);

    // New screen, when receipts are issued only by signed-in clerks: the position's clerk
    // (`FakturiraID` of its header) must be among `prijavljeni` (IDs of the open sign-ins).
    framework::Odbijanje ProvjeraPrijaveDjelatnika(bool samoPrijavljenimDjelatnicima,
                                                   const QStringList& prijavljeni);

    // The sum of the line amounts (of the course `slijed` when one course is paid alone) into
    // the header's total and fiscal total; returns it. A
    // position whose header row is gone (taken by another screen or the waiter server) throws
    // the data layer's row-not-found error (ado::ErrorCategory::RowNotFound).
    double SpremiUkupanIznos(std::optional<int> slijed = std::nullopt);
    // The new screen's message for a failed store of the total (`SpremiUkupanIznos`).
    static QString PorukaNeuspjelogUkupnogIznosa(const std::exception& e);

    // After the receipt was issued. New screen: the position's items and header row are
    // deleted together. Classic: the header becomes the next receipt's (new number) and the
    // items (with their serial numbers and attributes) are emptied. Empty on success, else
    // the message.
    QString NakonIzdavanja(int oznakaBlagajne, const QString& DefDokumentFakturiranjaID,
                           const QString& FakturiraID, const QString& FakturiraIME);

    // Receipts may be issued in the unit's premises once its working hours are found at the
    // tax administration (the unit's sending date is written then); from the deadline on the
    // confirmation of the hours must be recorded as well. `dohvati` asks the service; it is
    // called only while one of the two dates is missing and the unit has its premises mark. The
    // touch screen words its reminder to confirm the hours its own way (`noviZaslon`).
    static PrijavaPoslovnogProstora ProvjeraPrijavePoslovnogProstora(
        ado::TADOConnection& conn, const QString& poslovnaJedinicaID, const QString& oib,
        const QDateTime& sada, bool welmoWebServisi,
        const std::function<OdgovorRadnogVremena(const ZahtjevRadnogVremena&)>& dohvati,
        bool noviZaslon = false);
    // After an issued receipt of a position: the kitchen-order application is told to refresh
    // the table. The operation, its time-out, the JSON body, and the message shown on failure
    // (the closing goes on).
    static constexpr const char* OperacijaOsvjezavanjaStola = "kworder_api/table_refresh";
    static constexpr const char* VrijemeCekanjaOsvjezavanjaStola = "10000";
    static QByteArray OsvjezavanjeStola(int pozicija, const QString& poslovnaJedinicaNaziv,
                                        const QString& poslovnaJedinicaID);
    static QString PorukaNeuspjelogOsvjezavanjaStola(const QString& greska);

    // 30.09.2026 at midnight.
    static QDateTime RokPotvrdeRadnogVremena();

private:
    QString uvjet() const;
    ado::TADOConnection& conn_;
    NaziviTempTablica t_;
    std::optional<int> pozicija_;
};

} // namespace pos::prodaja
