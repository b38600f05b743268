#pragma once

// Issuing a till receipt: the position's temporary receipt becomes a row of
// POSBlagajnaZaglavlja with its items (serial numbers and attributes with them), booked into
// the day's sales document, and the temporary rows are emptied, all in one transaction on the
// connection given. The receipt number (and the accompanying document's number) is taken
// under its counter's lock inside that transaction, so tills issuing at once get numbers
// without gap or repeat. Fiscalization runs after the commit through the receipt builder of
// funkcije/, which stores the protective code before the request leaves and the JIR only into
// a header without one; a receipt that is closed without a JIR is left to the subsequent
// fiscalization.

#include "pos/prodaja/TempTablice.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace ado {
class TADOConnection;
}
namespace fiskal {
class TKWF;
}

namespace pos::naplata {

// What the payment dialog hands over: the position's receipt set and what the dialog knows
// beside the header row.
struct ZahtjevIzdavanja {
    prodaja::NaziviTempTablica tablice;
    int pozicija = 0;
    int brojNarudzbe = 0;
    QString PaymentPosID;         // the card terminal's transaction row of this payment, or empty
    bool epayPosTerminal = false; // the card terminal took the card payment
    // Only the items of this serving course are issued; the position's other items stay with
    // its header for a receipt of their own.
    std::optional<int> slijed;
    // The sale of plant-protection goods verified for the buyer is to be reported.
    bool fitoPotrebnaPrijavaProdaje = false;
};

// How the receipt is sold, decided from the header's payments.
enum class VrstaRacuna { Obicni, NaDokument, Kredit };

struct IshodIzdavanja {
    bool upisan = false; // written and booked (committed)
    QString ZaglavljeID, DokumentID, PoslovnaJedinicaID, FakturiranjeZaglavljeID;
    QDateTime Datum;
    int Broj = 0;
    VrstaRacuna vrsta = VrstaRacuna::Obicni;
    bool fiskalizira = false; // the receipt is fiscalized (as a receipt or accompanying document)
    bool prateci = false;     // as an accompanying document
    bool imaJIR = false;
    QString NazivDokumenta; // the document kind's name
    // On document, into an invoice of a kind fiscalized as an e-invoice: the invoice is to be
    // sent as one.
    bool eRacun = false;
    // The problems met, in the cashier's words; empty when all went well.
    QString greske;
};

class IzdavanjeRacuna {
public:
    explicit IzdavanjeRacuna(ado::TADOConnection& conn);

    // Writes, books and empties in one transaction (the header row goes with the last items of
    // its position). On any failure nothing is written, the temporary receipt stays as it was
    // and `greske` says why.
    IshodIzdavanja UpisiZaglavljaStavke(const ZahtjevIzdavanja& z);

    // Fiscalizes a written receipt (when its kind is fiscalized and the unit's certificate
    // loads). `kasnije`: the protective code is formed but the request is left to the
    // subsequent fiscalization. The accompanying document's fiscal data are copied into its
    // sales document. A receipt left without a protective code is reported in `greske`.
    void Fiskaliziraj(IshodIzdavanja& ishod, fiskal::TKWF& kwf, bool kasnije);

    // UpisiZaglavljaStavke, then Fiskaliziraj when the receipt was written.
    IshodIzdavanja Izdaj(const ZahtjevIzdavanja& z, fiskal::TKWF& kwf, bool kasnije);

    // Told at each step with the receipt's ID: "upisan" (everything written, before the
    // commit) and "potvrđen" (committed, before fiscalization). Fault tests stop the issue
    // there; whatever it throws ends the issue as a failure would.
    std::function<void(const QString& korak, const QString& zaglavljeID)> promatrac;

private:
    void javi(const QString& korak, const QString& id) const;
    ado::TADOConnection& conn_;
};

// The messages of the issue.
inline constexpr char kRacunNijeObraden[] = "Račun nije obrađen!\r\n(Neuspjelo zapisivanje "
                                            "računa).\r\n\r\nProbajte ponoviti izdavanje računa.\r\n\r\n";
inline constexpr char kNemaBrojaRacuna[] =
    "Račun nije obrađen jer nije uspio dohvat broja računa!\r\nProbajte ponoviti izdavanje računa.\r\n\r\n";
inline constexpr char kNemaBrojaPratecegDokumenta[] =
    "Račun nije obrađen jer nije uspio dohvat broja pratećeg "
    "dokumenta!\r\nProbajte ponoviti izdavanje računa.\r\n\r\n";
inline constexpr char kDanBlagajneZakljucen[] =
    "Račun nije izdan: blagajna je za taj datum zaključena.\r\n\r\n";
inline constexpr char kKarticnaTransakcijaNeOdgovara[] =
    "Račun nije izdan: kartična transakcija nije odobrena za kartični iznos ovog računa ili je "
    "već iskorištena.\r\n\r\n";
inline constexpr char kRacunNijeKorektan[] =
    "Račun nije korektan!.\r\n(Neuspjelo ažuriranje stavki računa).\r\n\r\n"
    "Odustanite od zaključivanja i ponovite izdavanje računa.\r\n\r\n";
inline constexpr char kStavkePromijenjene[] =
    "Račun nije izdan: stavke računa promijenjene su nakon provjere plaćanja (npr. narudžba s "
    "uređaja konobara), pa njihov iznos više nije jednak naplaćenom iznosu.\r\nProvjerite račun i "
    "ponovite naplatu.\r\n\r\n";
inline constexpr char kNijeFormiranZKI[] = "Za račun nije formiran ZKI!\r\nObratite se podršci Dravika.\r\n";
inline constexpr char kTijekomObrade[] = "Tijekom obrade došlo je do ovih grešaka:\r\n\r\n";

} // namespace pos::naplata
