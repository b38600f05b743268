#pragma once

// The checks of the sale screen's start that correct or refuse before the first receipt:
// the workstation's clock, the entity's VAT status and previous-year stock flag against the
// day, a new sales price list, receipts written but never confirmed, and, when the till's
// tables are taken up again, the interrupted receipts (their date, shift and clerk). Plain
// rules over the connection; the screen shows the texts and asks the questions.

#include "platform/rtl/Currency.h"
#include "pos/prodaja/TempTablice.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}

namespace pos::prodaja {

// What a corrective check found: a text that stops the start (empty: go on), whether it
// changed a setting of the entity (the entity row is read again), a warning to show.
struct IshodProvjere {
    QString greska;
    bool promijenjenePostavke = false;
    QString upozorenje;
};

// The cash float the cashier confirmed in the float dialog.
struct UnosPologa {
    rtl::Currency Polog, PologEUR, PologHRK;
};

// What the float step asks of the cashier: the float dialog (caption, the initial float, the
// day; none when cancelled) and a question answered Yes.
struct DijaloziPologa {
    std::function<std::optional<UnosPologa>(const QString& naslov, rtl::Currency inicijalni,
                                            const QDate& datum)>
        unos;
    std::function<bool(const QString& pitanje)> pitaj;
    // The confirmation of a float other than the till's, which Enter answers No; unset: `pitaj`.
    std::function<bool(const QString& pitanje)> potvrdi;
};

class StartProdaje {
public:
    StartProdaje(ado::TADOConnection& conn, QString radnaOrganizacijaID, QString poslovnaJedinicaID)
        : conn_(conn), ro_(std::move(radnaOrganizacijaID)), pj_(std::move(poslovnaJedinicaID)) {}

    // The workstation's clock behind the newest receipt change by more than one hour: the
    // warning, and whether the program must end (unless the general settings allow it).
    struct Sat {
        QString poruka;
        bool prekiniProgram = false;
    };
    Sat ProvjeraSistemskogVremena(const QDateTime& sada) const;

    // The stored VAT status follows the one valid on the day; `uSustavuPDV` gets that one.
    IshodProvjere UskladiPDVStatus(const QDate& datum, bool& uSustavuPDV) const;
    // "Kod prikaza stanja zaliha uzmi u obzir i prethodnu godinu" is on exactly when the unit has
    // no opening-balance document in the year of the day.
    IshodProvjere UskladiStanjePrethodneGodine(const QDate& datum) const;
    // The unit archives its receipts into a folder that is there (or does not archive them); else
    // the text that stops the start.
    QString ProvjeraArhiveRacuna() const;
    // A newer sales price list of the unit that has started by the day is made the valid one.
    IshodProvjere ProvjeraNovogCjenika(const QDate& datum) const;
    // The day's float of a new receipt day: when the till has no status row for the unit, its
    // document kind and the day, the cashier enters it (starting from the till's stored float);
    // a float other than that one is confirmed, and may become the till's stored float. The row
    // is written with the float (with its euro and kuna parts before 15 January 2023). The
    // text that stops the start, empty to go on.
    QString UpisPologaBlagajne(const QString& blagajnaID, const QString& oznakaBlagajne,
                               const QString& dokumentID, const QDate& datum, const DijaloziPologa& d) const;
    // The same step under the dialog's caption: the row was there or is written now, the dialog
    // was cancelled, or the different float was not confirmed (nothing written).
    enum class IshodPologa { Upisan, Odustao, NijePotvrden };
    IshodPologa UpisPologa(const QString& blagajnaID, const QString& dokumentID, const QDate& datum,
                           const QString& naslov, const DijaloziPologa& d) const;
    static QString PitanjePotvrdePologa(rtl::Currency novi, rtl::Currency inicijalni);
    static QString PitanjeInicijalnogPologa(rtl::Currency novi);

    // Issued receipts whose writing was never confirmed: the warning, empty when none.
    QString ProvjeraNepotvrdenihRacuna() const;

    // Issued receipts not yet charged by their bills of materials go on the automatic charge
    // document of their unit and date; a receipt charged (or not taking part) is marked done.
    // `prijePrvog` runs once before the first receipt.
    void ObradiRacunePoSastavnicama(const std::function<void()>& prijePrvog) const;

    // Resuming the till's tables. The start position's receipt dated before today: the notice.
    static QString ProvjeraDatumaPrekinutogRacuna(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                                  int pozicija, const QDate& danas);
    // Positions whose header has another shift than the chosen one.
    static int BrojPozicijaDrugeSmjene(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                       const QString& smjenaID);
    // The chosen shift into every open position's header, or only into the one position.
    static void PromijeniSmjenu(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                const QString& smjenaID, int smjenaOznaka, int samoPozicija = -1);
    // The clerk of the start position's header: found (the name and shift written into the
    // header), gone (the header's clerk is no longer among the staff), or no header at all.
    enum class DjelatnikPrekinutog { Pronaden, Nepostojeci, BezZaglavlja };
    struct PrekinutiRacun {
        DjelatnikPrekinutog stanje = DjelatnikPrekinutog::BezZaglavlja;
        QString djelatnikID, ime;
    };
    static PrekinutiRacun DjelatnikPrekinutogRacuna(ado::TADOConnection& conn, const NaziviTempTablica& t,
                                                    int pozicija, const QString& smjenaID, int smjenaOznaka);
    // `klasicniZaslon`: the classic screen drops only its own interrupted receipt.
    static QString PitanjeBrisanjaPrekinutih(const QString& ime, bool klasicniZaslon = false);

private:
    // Both marks of the entity put in step by the owner's routine; the letters of those it changed
    // ("P" the VAT status, "S" the previous-year stock), or none with `r.greska` set when refused.
    QString UskladiOznake(const QDate& datum, IshodProvjere& r) const;

    ado::TADOConnection& conn_;
    QString ro_, pj_;
};

} // namespace pos::prodaja
