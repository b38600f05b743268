#pragma once

#include "documents/PravilaZaglavljaProdaje.h"
#include "platform/rtl/Currency.h"
#include "sales/dokumenti/ObracuniDijaloga.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>
#include <utility>

namespace ado {
class TADOConnection;
}

namespace sales::dokumenti {

// The defaults a new sales header takes from the user's settings and from its kind; null where
// there is none (a payment method or a clerk deleted since the setting was written is none).
struct ZadanoNovogZaglavlja {
    QVariant nacinPlacanjaID;
    QVariant fakturiraID;
    QVariant poslovniProcesID;       // an invoice's e-invoice business process
    QVariant eRacunVrstaDokumentaID; // an invoice's e-invoice document kind
    QVariant obracunPDVaID;          // the user's VAT kind, when the document kind offers it
};

// A business unit's own buyer and contact (null when it has none), whether they still exist, and
// whether the header must keep them.
struct PartnerJedinice {
    bool postoji = false; // the unit was found
    QVariant poslovniPartnerID;
    QVariant kontaktID;
    bool partnerPostoji = false;
    bool kontaktPostoji = false;
    bool strogo = false;
};

// What the save of a sales header writes besides the user's fields: a new valid price list of
// its unit (refused when it cannot be set), and what the check found.
struct NoviCjenikZaglavlja {
    documents::Odbijanje odbijanje;
    bool postavljen = false;
};

// The purchase price of an item's goods: the sales list's (or, for a product of a unit with a
// planning list, that list's contract price; 0 for a service), and the sales list's own, which
// the margin is checked against.
struct NabavnaCijenaStavke {
    bool pronadjena = false;
    bool usluga = false;
    rtl::Currency nabavna;
    rtl::Currency nabavnaIzProdajnogCjenika;
};

// The buyer's debt due by today within the user's period of the general ledger (saldo 0 when
// the user has no such period).
struct DugKupca {
    rtl::Currency saldo;
    QDate od, doDatuma;
};

// What a kind sets for the documents generated from one of its documents (empty where unset):
// the unit and kind of a generated sale, the kind of the next document, and which texts the
// generated document does not take over.
struct ZadanoGeneriranja {
    QString poslovnaJedinicaID, dokumentID, sljedecaVrstaID;
    bool neOpis = false, neNapomena = false, neOpisStavke = false;
};

// The sales document (every kind the sales form writes) over one connection: the queries its
// screens open (the kinds, units, purposes, headers, items and the header's lookups) and the
// checks and writes of its header's save and delete. The numbering, the ordered save checks and
// the fiscal number stay in PravilaZaglavljaProdaje, which this model calls.
class DokumentProdaje {
public:
    explicit DokumentProdaje(ado::TADOConnection& conn) : conn_(conn) {}

    // --- the queries ---------------------------------------------------------------------------
    // The sales and invoice kinds, by name, with the marks the form opens by.
    static QString SqlVrsta();
    // A form's kinds `sql` narrowed by a condition of the program's own action table (never from
    // input); the kinds as they are for no condition.
    static QString SqlVrstaUzUvjet(const QString& sql, const QString& uvjet);
    // The entity's (:ro) selling or production units.
    static QString SqlPoslovnihJedinica(bool proizvodnja);
    static QString SqlNamjena();
    // Headers of an entity (:ro), kind (:dok), unit (:pj, null for all) and period (:od, :do).
    static QString SqlZaglavlja();
    // Items of a header (:ID), in the order of their line numbers.
    static QString SqlStavaka();
    // The header's lookups.
    static QString SqlPartnera();
    static QString SqlDjelatnika();
    static QString SqlNacinaPlacanja();
    static QString SqlKontakataPartnera();    // :partner
    static QString SqlMjestaTroskaPartnera(); // :partner
    static QString SqlPoslovnihProcesa();
    static QString SqlVrstaERacuna();
    static QString SqlVrstaPosla();
    // The whole-document dialogs' lookups: the entity's (:ro) units by name (samoAktivne: the
    // inactive ones left out), the sales currencies.
    static QString SqlJedinicaSubjekta(bool samoAktivne);
    static QString SqlValuta();
    // The description, note and (of a sales header; other tables none) the due and delivery
    // dates of the header :id of one of the program's header tables (refused for a name that is
    // no plain identifier).
    static QString SqlOpisaNapomene(const QString& zaglavljeTablica);

    // --- reads for the screen ------------------------------------------------------------------
    // The user's posting period (FakturiranjePostavke); null dates when it is not set in full.
    std::pair<QDate, QDate> PeriodKnjizenja() const;
    // The name of the kind that a "Tablica.Kolona" of the user's settings names (by name or by
    // key); empty when it names none.
    QString NazivZadaneVrste(const QString& zadanaPostavka) const;
    // The defaults of a new header of the kind (class `klasa`); obracuniVrste is the SQL of the
    // VAT kinds the document kind offers.
    ZadanoNovogZaglavlja ZadanoNovog(const QString& dokumentID, const QString& klasa,
                                     const QString& obracuniVrste) const;
    PartnerJedinice PartnerPoslovneJedinice(const QString& poslovnaJedinicaID) const;
    QVariant NazivPartnera(const QString& poslovniPartnerID) const;
    QString TekstObracunaPDVa(const QString& obracunPDVaID) const;
    QVariant FrekvencijaPoNazivu(const QString& naziv) const;
    QString NazivFrekvencije(const QString& frekvencijaID) const;
    // The class of a kind; empty for none.
    QString KlasaVrste(const QString& dokumentID) const;
    ZadanoGeneriranja ZadanoGeneriranjaVrste(const QString& dokumentID) const;

    // --- the header's save and delete ----------------------------------------------------------
    // The checks before a header is saved, in their order: PravilaZaglavljaProdaje's (the buyer's
    // NeDozvoliProdajuNaDokument read here), then the delivery time within its delivery period's
    // control times. The first refusal.
    documents::Odbijanje ProvjeriSpremanjeZaglavlja(documents::ZaglavljeZaProvjeru z,
                                                    const QString& periodDostaveID,
                                                    const QTime& dostavnoVrijeme) const;
    // A newer sales list of the unit that has started on the date becomes the valid one.
    NoviCjenikZaglavlja PostaviNoviCjenik(const QString& radnaOrganizacijaID,
                                          const QString& poslovnaJedinicaID, const QDate& datum) const;
    // A new header dated in another year than `danas`'s is refused once the unit has opened
    // that year with an opening balance (a database error lets the save go on).
    documents::Odbijanje ProvjeriPocetnoStanje(bool novo, const QDate& datum,
                                               const QString& radnaOrganizacijaID,
                                               const QString& poslovnaJedinicaID,
                                               const QDate& danas = QDate::currentDate()) const;
    // Before a header is deleted: refused for an invoice closed in the meantime; otherwise its
    // additional rows are deleted.
    documents::Odbijanje PripremiBrisanjeZaglavlja(const QString& zaglavljeID, const QString& klasa,
                                                   const QVariant& fiskalniBroj, bool zakljucen) const;

    // Before a new header: the entity must have a unit of the module (the message says who sets
    // one, by the user's right to the important master data), one chosen, and a kind chosen.
    documents::Odbijanje ProvjeriNovoZaglavlje(int brojJedinica, const QString& poslovnaJedinicaID,
                                               bool imaVrstu, bool proizvodnja) const;

    // Posting into a ledger serves invoices only.
    static documents::Odbijanje ProvjeriKnjizenje(const QString& klasa);
    // The named posting run of an invoice of a non-profit body (the non-profit ledger) or of a
    // craftsman (the craftsmen's books); empty for a legal person, whose invoices go into the
    // general ledger.
    static QString RutinaKnjizenja(const QString& oblikRadneOrganizacije, bool pravnaOsoba);

    // --- the items -----------------------------------------------------------------------------
    // An item may not be changed (brisanje: deleted) on an invoice closed in the meantime.
    static documents::Odbijanje ProvjeriIzmjenuStavke(const QString& klasa, const QVariant& fiskalniBroj,
                                                      bool zakljucen, bool brisanje);
    QVariant NazivRobe(const QString& robaID) const;
    // Whether lines of a discount-approval record point at the item.
    bool ImaZapisnikOPopustu(const QString& stavkaID) const;
    NabavnaCijenaStavke NabavnaCijena(const QString& radnaOrganizacijaID, const QString& poslovnaJedinicaID,
                                      const QString& poslovniPartnerID, const QDate& datum,
                                      const QString& robaID) const;
    // The key of the newest zero VAT rate.
    QVariant NultaStopaPDVa() const;
    // The purpose of a VAT calculation kind, and whether that purpose is taxable.
    QVariant NamjenaObracunaPDVa(const QString& obracunPDVaID) const;
    bool OporezivaNamjenaObracuna(const QString& obracunPDVaID) const;
    DugKupca DospjeliDug(const QString& radnaOrganizacijaID, const QString& poslovniPartnerID,
                         const QDate& danas = QDate::currentDate()) const;
    // Deletes the goods attributes written for the item; refused with the message naming the
    // statement and the database's error when the database refuses it.
    documents::Odbijanje ObrisiAtributeStavke(const QString& stavkaID) const;
    // The drying percentages of the goods and their loss on return (0 where the goods register has
    // none); none for goods that are not there.
    std::optional<std::pair<ZitoRobe, double>> SusenjeZitaRobe(const QString& robaID) const;
    // A column of the user's general settings row (Postavke).
    QVariant PostavkaKorisnika(const QString& kolona) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace sales::dokumenti
