#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Opening the POS sale screens: the entry checks, the register and clerk, and resuming the
// receipts interrupted on this register or starting a new one. The windows, dialogs and
// database routines are reached through IPOSOkruzenje, so the decisions run without them.

namespace shell::vrpca {

enum class ZaslonProdaje { Klasicni, Novi, RadniNalozi };

// The till context the main window keeps for the whole run.
struct POSKontekst {
    int DefaultPOSBlagajna = 0;
    QString DefaultPOSBlagajnaID;
    int OznakaPosPrintera = 0;
    QString NazivPosPrintera;
    int IndexPosPrintera = -1;
    bool UvijekIdentificirajDjelatnika = false;
    bool DefaultPOSBlagajna_UkljuciTouchScreen = false;
    double DefaultPOSBlagajna_KeybNumPad_zoom = 0;
    QString DefaultFakturiraDjelatnikID;
    bool PostojePrekinutiPOSRacuni = true;
    bool PostojePrekinutiPOSNalozi = true;
    bool PrikaziTouchKeyBoard = false;
};

// What the register dialog returns.
struct IzborBlagajne {
    int blagajna = 0;
    QString blagajnaID;
    int oznakaPrintera = 0;
    bool uvijekIdentificiraj = false;
    bool touchScreen = false;
    double zoomTipkovnice = 0;
};

struct PrijavaDjelatnika {
    int rezultat = 0; // the dialog's modal result: 1 OK, 2 Cancel, 11 Continue
    QString djelatnikID;
};

struct PrinterBlagajne {
    QString naziv;
    int index = -1;
};

// The services the opener uses. A routine that cannot answer throws; the opener handles
// that as each step says.
class IPOSOkruzenje {
public:
    virtual ~IPOSOkruzenje() = default;
    virtual bool FiskalizacijaPrimjenjiva() = 0; // on today's date
    virtual QDate DajDatumPrimjeneFiskalizacije() = 0;
    virtual int BrojDuplihIdentifikatoraDjelatnika() = 0;
    virtual bool POSNovaFormaZaUnosPoPozicijama() = 0; // general setting
    virtual bool USustavuPDVaNijeOdreden() = 0;        // no VAT period today and no entity flag
    virtual bool OpasneKemikalije() = 0;
    virtual bool PostojeNeprijavljeneFitoProdaje() = 0;
    virtual void prikaziFitosanitarnuPrijavuProdaje() = 0; // the modal report dialog
    virtual IzborBlagajne izaberiBlagajnu(int trenutna) = 0;
    virtual PrinterBlagajne printerBlagajne(int oznaka) = 0;
    virtual bool FiskProstorZatvoren(const QString& blagajnaID) = 0;
    virtual bool ProvjeriPravoModula(const QString& modul, const QString& operacija, bool prikaziPoruku) = 0;
    virtual bool magnetniIdentifikatorBlagajne(const QString& blagajnaID) = 0;
    virtual PrijavaDjelatnika prijaviDjelatnika(bool magnetniIdentifikator) = 0;
    virtual void sakrijNumerickuTipkovnicu() = 0;
    virtual QStringList PopisPrekinutihPOSRacuna(const QString& prefiks) = 0;
    virtual bool zaslonRadiNaTablici(ZaslonProdaje zaslon, const QString& tablica) = 0;
    virtual bool TablicaPostoji(const QString& tablica) = 0;
    virtual int BrojZapisaUTablici(const QString& tablica) = 0;
    virtual int BrojAktivnihPozicija(const QString& tablica) = 0;
    virtual void ObrisiTablicu(const QString& tablica) = 0;
    virtual QString NoviGUIDBezCrtica() = 0;
    virtual bool noviZaslonOtvoren() = 0;
    virtual void prikaziNoviZaslon() = 0; // brings the open new screen to the front
    virtual void otvoriZaslon(ZaslonProdaje zaslon, bool noviRacun, const QString& tablica, bool unosPozicije,
                              int inicPozicija) = 0;
};

class POSOtvaranjeProdaje {
public:
    POSOtvaranjeProdaje(IPOSOkruzenje& okruzenje, POSKontekst& kontekst) : env(okruzenje), ctx(kontekst) {}

    // Runs the opener an action names by its argument: "Nacin=racuni", "Nacin=pozicije" or
    // "Nacin=radniNalozi".
    void izvrsi(const QString& argument);

    // The three POS tab actions.
    void izdavanjeNovihRacuna();
    void izdavanjeNovihRacunaPozicije();
    void izdavanjeNovihRadnihNaloga();

    // Classic screen; also called by a sale screen for a position chosen there.
    void POSKnjizenjeIzdavanjeNovihRacuna(bool UnosPozicije, int InicPozicija);
    // New screen by positions.
    void POSKnjizenjeIzdavanjeNovihRacunaNovo();

    // Header table prefixes of a register.
    static QString prefiksKlasicni(int blagajna);
    static QString prefiksPozicije(int blagajna);
    static QString prefiksRadniNalozi(int blagajna);
    // The items tables of a header table, in the order they are dropped before the header.
    static QStringList tabliceStavki(const QString& zaglavlja);

private:
    // A blocking message ends the classic screen and the work-order till with a silent
    // abort (prekini), the new screen with a plain stop.
    bool ulazneProvjere();
    bool pdvOdreden(bool prekini);
    bool izborBlagajne();
    bool prostorOtvoren(bool prekini);
    void nastaviIliNovi(ZaslonProdaje zaslon, const QString& prefiks, bool& postojePrekinuti,
                        bool unosPozicije, int inicPozicija);
    void obrisiRacun(const QString& zaglavlja);
    bool imaStavaka(const QString& zaglavlja);

    IPOSOkruzenje& env;
    POSKontekst& ctx;
};

} // namespace shell::vrpca
