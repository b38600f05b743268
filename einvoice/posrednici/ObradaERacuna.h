#pragma once

// The working record of one import of an e-invoice document into the registers
// (einvoice/razmjena/UvozERacuna.h), and how the intermediaries' clients hand a document they
// fetched to that import: the import sits above them (it reads, maps and posts the document),
// so it gives itself to them through PostaviUvozERacuna when it is linked in.

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace einvoice::posrednici {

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

// The import of one document (UveziERacunUKnjige, with its parameters in that order); the
// accumulated error text, empty for success.
using FunkcijaUvozaERacuna = QString (*)(recObradaERacunDatoteke& Obrada, const QString& OIBKupca,
                                         const QString& BrojRacuna, const QDateTime& DatumIzdavanja,
                                         const QStringList& Tablice, const QString& TablicaKategorije,
                                         const QString& PutanjaXML, const QString& XMLTekst,
                                         bool Vizualizacija, bool PrikazDodataka, bool PrikazXMLa);

// Set once, by the import's own source, before main.
void PostaviUvozERacuna(FunkcijaUvozaERacuna uvoz);

// A document an intermediary answered with, imported into the register table by the import
// that was set: the import's text (empty for success).
QString UveziDohvaceniERacun(recObradaERacunDatoteke& Obrada, const QString& OIBKupca,
                             const QStringList& Tablice, const QString& TablicaKategorije,
                             const QString& XMLTekst);

// The register row (incoming first) of an identifier at the intermediary, or empty.
QString DohvatiIDERacunaPoElektronickomID(const QString& electronicId);

} // namespace einvoice::posrednici
