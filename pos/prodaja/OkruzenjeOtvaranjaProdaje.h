#pragma once

// What the POS tab's opener needs, over the database and the main window: the checks, the
// till and clerk, the interrupted receipts of the till and the sale screen it opens. The
// classic screen and the work-order till come with their own parts.

#include "pos/prodaja/UslugeProdaje.h"
#include "shell/vrpca/POSOtvaranjeProdaje.h"

namespace ado {
class TADOConnection;
}
namespace framework {
class IRibbonHost;
}
class QWidget;

namespace pos::prodaja {

struct PokretanjeProdaje;

// The classic screen lives in its own folder above this one: it makes itself known here (its
// registration), so the opener starts it and finds the tables of one that is open without
// naming its class.
struct KlasicniZaslonProdaje {
    // A new classic screen of the till, made and created (RunCreate), not yet shown.
    rtl::Hook<QWidget*(QWidget* vlasnik, ado::TADOConnection& conn, const PokretanjeProdaje& p,
                       int inicPozicija, bool unosPozicije, const QString& tablica, bool noviRacun)>
        Otvori{"pos::prodaja::KlasicniZaslonProdaje::Otvori"};
    // The header table of an open classic screen; empty for any other window.
    rtl::Hook<QString(QWidget* prozor)> TablicaZaglavlja{
        "pos::prodaja::KlasicniZaslonProdaje::TablicaZaglavlja"};
};
KlasicniZaslonProdaje& klasicniZaslonProdaje();

class OkruzenjeOtvaranjaProdaje : public shell::vrpca::IPOSOkruzenje {
public:
    OkruzenjeOtvaranjaProdaje(ado::TADOConnection& conn, framework::IRibbonHost& host,
                              StanjeGlavnogProzora& stanje)
        : conn_(conn), host_(host), s_(stanje) {}

    bool FiskalizacijaPrimjenjiva() override;
    QDate DajDatumPrimjeneFiskalizacije() override;
    int BrojDuplihIdentifikatoraDjelatnika() override;
    bool POSNovaFormaZaUnosPoPozicijama() override;
    bool USustavuPDVaNijeOdreden() override;
    bool OpasneKemikalije() override;
    bool PostojeNeprijavljeneFitoProdaje() override;
    void prikaziFitosanitarnuPrijavuProdaje() override;
    shell::vrpca::IzborBlagajne izaberiBlagajnu(int trenutna) override;
    shell::vrpca::PrinterBlagajne printerBlagajne(int oznaka) override;
    bool FiskProstorZatvoren(const QString& blagajnaID) override;
    bool ProvjeriPravoModula(const QString& modul, const QString& operacija, bool prikaziPoruku) override;
    bool magnetniIdentifikatorBlagajne(const QString& blagajnaID) override;
    shell::vrpca::PrijavaDjelatnika prijaviDjelatnika(bool magnetniIdentifikator) override;
    void sakrijNumerickuTipkovnicu() override;
    QStringList PopisPrekinutihPOSRacuna(const QString& prefiks) override;
    bool zaslonRadiNaTablici(shell::vrpca::ZaslonProdaje zaslon, const QString& tablica) override;
    bool TablicaPostoji(const QString& tablica) override;
    int BrojZapisaUTablici(const QString& tablica) override;
    int BrojAktivnihPozicija(const QString& tablica) override;
    void ObrisiTablicu(const QString& tablica) override;
    QString NoviGUIDBezCrtica() override;
    bool noviZaslonOtvoren() override;
    void prikaziNoviZaslon() override;
    void otvoriZaslon(shell::vrpca::ZaslonProdaje zaslon, bool noviRacun, const QString& tablica,
                      bool unosPozicije, int inicPozicija) override;

private:
    ado::TADOConnection& conn_;
    framework::IRibbonHost& host_;
    StanjeGlavnogProzora& s_;
};

// The clerk's sign-in in "Identifikacija djelatnika" (typed identifier or card) among the staff
// who may work at the entity's tills: 1 with the clerk's ID, 2 when cancelled, 0 when the
// identification failed (told why; the caller asks again).
shell::vrpca::PrijavaDjelatnika PrijavaDjelatnikaIdentifikatorom(QWidget* owner, ado::TADOConnection& conn,
                                                                 const QString& radnaOrganizacijaID,
                                                                 bool magnetni = false);
// The position chooser's sign-out identifies the next clerk by that sign-in, on the program's
// connection (called once by the module's registration).
void PostaviIdentifikacijuNaPozicijama();

// The till starts the clerk's identification in card mode
// (`InicijalnoUkljuciMagnetniIdentifikatorDjelatnika`).
bool MagnetniIdentifikatorBlagajne(ado::TADOConnection& conn, const QString& blagajnaID);

// Text of the screens that are not in the program yet.
inline constexpr char kZaslonNijeDostupan[] =
    "Ovaj način rada POS blagajne još nije dostupan u ovoj verziji "
    "programa.\r\nU Općim postavkama uključite \"Nova forma za unos "
    "po pozicijama\" i koristite \"Izdavanje novih računa - pozicije\".";

} // namespace pos::prodaja
