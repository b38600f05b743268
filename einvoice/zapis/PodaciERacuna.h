#pragma once

// The data of one outgoing e-invoice as the writer needs them: the header with both parties,
// delivery and payment, the references, the attachments, the document allowances and charges
// and the lines. Texts are plain (the writer escapes them); amounts are in the document's
// currency, priced with or without VAT as the document is.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace einvoice::zapis {

// The kinds of VAT treatment a line, an allowance or a charge can have.
enum class VrstaKategorije {
    Standardna,                 // S, a rate above zero
    NultaStopa,                 // Z
    Neoporezivo,                // E, not taxable without a particular exemption
    PrijenosObveze,             // AE, domestic reverse charge
    TuzemneIsporuke,            // AE, domestic supplies under reverse charge
    IzvozneIsporuke,            // G, export
    OstalaOslobodjenja,         // E, other exemptions (outside the VAT base in the HR extension)
    IsporukeUDrugimClanicamaEU, // K, supplies in other member states
    IsporukeDobaraEU,           // K, intra-Community supply of goods
    UslugeEU,                   // K, services within the EU
    UslugeBezSjedistaUHR,       // K, services to persons not established in Croatia
    SastavljanjeUDrugojClanici, // K, assembly and installation in another member state
    IsporukeNPSuEU,             // K, new means of transport supplied in the EU
    NePodlijezePDVu,            // O, outside the scope of VAT
    PosebanPostupakMarze,       // E, margin scheme (VATEX-EU-F)
    PutnickeAgencije,           // E, travel agents (VATEX-EU-D)
    UmjetnickaDjela,            // E, works of art (VATEX-EU-I)
    KolekcionarskiPredmeti,     // E, collector's items and antiques (VATEX-EU-J)
    NijeUSustavuPDV,            // E, issuer outside the VAT system
    PovratnaNaknada,            // E, deposit return fee (outside the VAT base)
    PorezNaPotrosnju,           // E, consumption tax (outside the VAT base)
    TuristickaPristojba,        // E, tourist tax (outside the VAT base)
    NaknadaZaOkolis,            // E, environmental fee (outside the VAT base)
    PorezNaMotornaVozila,       // E, special tax on motor vehicles (outside the VAT base)
};

// A VAT category: its code in the EN 16931 breakdown, its code and mark in the Croatian
// extension (code "O": outside the VAT base), the rate, the exemption reason and its code.
struct PoreznaKategorija {
    VrstaKategorije vrsta = VrstaKategorije::Standardna;
    QString komentar;
    QString id;
    QString idHR;
    QString oznaka;
    double stopa = 0;
    QString razlog;
    QString kodRazloga;
    QString shemaHR;

    // The category of the kind; the rate counts only for the standard kind; the reason
    // replaces the kind's own one when given (the issuer's VAT statement).
    static PoreznaKategorija Za(VrstaKategorije vrsta, double stopa = 0, const QString& razlog = {});
    bool izvanOsnovice() const { return idHR == QLatin1String("O"); }
    int postotak() const { return static_cast<int>(stopa); }
};

// A party of the invoice (seller or buyer). A buyer is foreign when its VAT country is
// neither "HR" nor empty.
struct StrankaERacuna {
    QString oib;
    QString gln;
    QString naziv;
    QString puniNaziv;
    QString ulica;
    QString dodatakUlici;
    QString grad;
    QString postanskiBroj;
    QString adresaUJednojLiniji;
    QString drzava = QStringLiteral("HR");
    QString vatDrzava = QStringLiteral("HR");
    QString oznakaSheme = QStringLiteral("9934");
    QString poslovnaJedinica;
    QString pravniPodaci;
    QString kontaktIme;
    QString kontaktTelefon;
    QString kontaktEmail;

    bool strani() const {
        const QString d = vatDrzava.trimmed();
        return !d.isEmpty() && d != QLatin1String("HR");
    }
};

// An earlier invoice this one refers to; a paid amount (not of a storno) counts as prepaid.
struct ReferencaPrethodnogRacuna {
    QString broj;
    QDate datum;
    QString opis;
    double iznos = 0;
    bool storniranje = false;
};

// A file embedded in the invoice.
struct PrilogERacuna {
    QString naziv;
    QByteArray sadrzaj;
};

// A document discount by percentage (Popust 1, Popust 2, Provizija); they compound in order.
struct PostotniPopust {
    QString razlog;
    double postotak = 0;
};

// A document charge that is not VAT (consumption tax, tourist tax, environmental fee, special
// tax on motor vehicles): the amount, and for a percentage charge its rate and base.
struct TrosakZaglavlja {
    QString razlog;
    double iznos = 0;
    double postotak = 0;
    double osnovica = 0;
    PoreznaKategorija kategorija;
};

struct StavkaERacuna {
    QString naziv;
    QString opis;
    QString napomena;
    QString sifra;
    QString barkod;
    QString kataloskaOznaka;
    QString kpd;
    QString jedinicaMjere = QStringLiteral("H87");
    double kolicina = 0;
    // The unit price and the discount amount of the line, with VAT when the document is
    // priced with VAT.
    double cijena = 0;
    double popust = 0;
    double popustPosto = 0;
    PoreznaKategorija kategorija;
    QString otpremnica;
    QString otpremnicaRbr;
    // Packaged goods with a deposit return fee: quantity and fee per piece.
    double ambalazaKolicina = 0;
    double ambalazaIznos = 0;
    QString ambalazaKpd;

    bool ambalaza() const { return ambalazaIznos > 0; }
};

struct ERacun {
    bool odobrenje = false; // a credit note
    bool cijeneSPDV = false;
    bool cijenaNaDvijeDecimale = false;
    QString poslovniProces = QStringLiteral("P1");
    QString broj;
    bool kopija = false;
    QDate datumIzdavanja;
    QTime vrijemeIzdavanja;
    QDate datumDospijeca;
    QDate datumIsporuke;
    QDate datumPorezneObveze;
    QDate datumNarudzbe;
    QString vrstaRacuna = QStringLiteral("380");
    QString napomena;
    QString valuta = QStringLiteral("EUR");
    // The VAT total is also stated in this currency (the home currency of a foreign-currency
    // invoice), converted by the rate: units of it for one unit of the document's currency.
    QString valutaPoreza;
    double tecajValutePoreza = 0;
    QString racunovodstvenaOznaka;
    QString interniIdentifikatorKupca;
    bool obracunPoNaplati = false;
    bool racunZaPredujam = false;
    QString narudzba;
    QString nalogZaIsporuku;
    QString otpremnica;
    QString primka;
    QString ugovor;
    QString projekt;
    QString javnoNadmetanje;
    QString fakturiraniObjekt;        // BT-18
    QString shemaFakturiranogObjekta; // its scheme (UNTDID 1153), may be empty
    QList<ReferencaPrethodnogRacuna> reference;
    QList<PrilogERacuna> prilozi;
    StrankaERacuna prodavatelj;
    StrankaERacuna kupac;
    bool prodavateljUSustavuPDV = true;
    bool javniNarucitelj = false;
    QString oznakaOperatera;
    QString oibOperatera;
    QString dostavaGLN;
    QString dostavaOIB; // the registered OIB of the delivery location: the buyer's
    QString dostavaNaziv;
    QString dostavaAdresa;
    QString dostavaGrad;
    QString dostavaPostanskiBroj;
    QString dostavaDrzava;
    QString nacinPlacanja = QStringLiteral("30");
    QString model;
    QString pozivNaBroj;
    QString opisPlacanja;
    QString iban;
    QString uvjetiPlacanja;
    QList<PostotniPopust> popusti;
    QList<TrosakZaglavlja> troskovi;
    double placenoUnaprijed = 0;
    QList<StavkaERacuna> stavke;

    // Some line or document charge is not subject to VAT (category O): the document then
    // names neither the seller's nor the buyer's VAT identifier.
    bool izvanPodrucjaPDV() const {
        for (const StavkaERacuna& s : stavke)
            if (s.kategorija.id == QLatin1String("O"))
                return true;
        for (const TrosakZaglavlja& t : troskovi)
            if (t.kategorija.id == QLatin1String("O"))
                return true;
        return false;
    }
};

} // namespace einvoice::zapis
