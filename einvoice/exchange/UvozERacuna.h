#pragma once

// The one way an e-invoice document reaches the registers: the document read once by
// TeRacunFis2, its mapped values laid into a new row of each target table, the partner
// found or created, the row refused when the register already holds the same invoice or the
// document is not the entity's (as buyer of an incoming, as seller of an outgoing one). The
// partner and the row are written in one transaction, under a lock on the entity and number,
// so two workstations importing the same document never make two rows. The three viewing
// modes of the registers run through the same routine without writing anything.
//
// A list of ledger tables (FinancijskoZaglavlja, FinancijskoStavke, FinancijskoURA/IRA, or the
// craftsmen's) posts the document into that ledger and VAT book (KnjizenjeERacuna.h).

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace einvoice {

struct recERacunPoslovniPartner {
    QString FNaziv1, FPorezniBroj, FSchemeID = QStringLiteral("9934"), FAdresa, FBrojPoste, FMjesto,
                                   FOznakaDrzaveVAT, FERacunKontaktOsoba, FERacunKontaktEmail;
};

struct recPoslovniPartner {
    QString FPoslovniPartnerID;
    bool FObracunPremaNaplacenimNaknadama = false;
    QString FNazivPoslovnogPartnera;
    recERacunPoslovniPartner FERacunPoslovniPartner;
};

// The working record of one import; the caller may preset the fields marked "preset".
struct recObradaERacunDatoteke {
    QString FOIBKupca, FSchemeKupca = QStringLiteral("9934");
    QString FOIBDobavljaca, FSchemeDobavljaca = QStringLiteral("9934");
    QString FVrstaDokumenta, FVrstaPoslovnogProcesa;
    QString FBrojRacuna;
    QString FMjestoTroska;
    QString FNacinPlacanja;
    bool FPrijenostPorezneObveze = false;
    bool FNaplacenaNaknada = false;
    recPoslovniPartner FPoslovniPartner;
    QDateTime FDatumIzdavanjaRacuna;
    QString FxmlLokacijaNazivERacunDatoteke;
    QString FXMLString;
    QStringList FNazivTablicaZaUvozERacuna;
    QString FtablicaKategorije;
    bool FVizualizacija = false, FPrikazDodataka = false, FPrikazXMLa = false;
    QString FDatumKnjizenja; // "yyyy-MM-dd"
    // preset: the register row the document belongs to, and what the intermediary told
    QString FFinancijskoUlazniERacuniID, FFinancijskoIzlazniERacuniID;
    QString FeRacunPosrednikElectronicId, FeRacunDravikElectronicId;
    QString FUlazniPPOIB;
    QString FNapomena;
    QDateTime FDatumLikvidacije;
    bool FLikvidirano = false, FOdbijeno = false;
    QString defERacunPutanjaURAIRADatoteke;
    // What the last import wrote: the new register row.
    QString FNoviRedakID;
    // preset for a posting into a ledger and its VAT book: the register row's invoice number,
    // the posting document, the cost-centre mark, the books, the entity, the partner line's
    // account and the VAT accounts by rate
    QString FOznakaBrojaRacuna, FDokumentKnjizenjaID, FMjestoTroska_eOznaka, FKnjigaURA_ID, FKnjigaIRA_ID;
    QString FRadnaOrganizacijaID, FKontoID;
    QString FKontoPretporeza25_ID, FKontoPretporeza13_ID, FKontoPretporeza5_ID;
    QString FKontoPoreza25_IRA_ID, FKontoPoreza13_IRA_ID, FKontoPoreza5_IRA_ID;
    // What a posting wrote: the header and the partner line, and the reverse charge's account.
    QString FTablicaFinancijskoZaglavljeID, FTablicaObrtniciZaglavljeID, FFinancijskoStavkaID,
        FObrtniciStavkaID;
    QString FKontoPoreza25_URA_PrijenostPorezneObveze_ID;
};

// The document (file, text, or the register row's stored copy) imported into each of the
// tables in order, or shown in a viewing mode; the accumulated error text, empty for
// success.
QString UveziERacunUKnjige(recObradaERacunDatoteke& Obrada, const QString& OIBKupca,
                           const QString& BrojRacuna, const QDateTime& DatumIzdavanja,
                           const QStringList& Tablice, const QString& TablicaKategorije,
                           const QString& PutanjaXML, const QString& XMLTekst, bool Vizualizacija,
                           bool PrikazDodataka, bool PrikazXMLa);

// The duplicate and ownership check of a register row about to be written; the refusal
// text, empty when the row may be written.
QString ProvjeriERacunPrijeUvoza(const recObradaERacunDatoteke& Obrada, const QString& tablica);

// Finds the document's partner by tax number (or GLN; a foreign number with its country code
// also as the number without it of a partner of that country), gives a partner of exactly that
// name without one (or with the same number spelt otherwise) the number, or creates it; fills
// FPoslovniPartner. The one partner of that name holding another number keeps it, and the
// document is left without a partner. The message
// about several partners of one number or about that partner, or empty.
QString PronadjiIliDodajPoslovnogPartnera(recObradaERacunDatoteke& Obrada);

// The register row (incoming first) of an identifier at the intermediary, or empty.
QString DohvatiIDERacunaPoElektronickomID(const QString& electronicId);

} // namespace einvoice
