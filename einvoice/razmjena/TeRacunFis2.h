#pragma once

// The reader of one incoming e-invoice: a UBL 2.1 Invoice or CreditNote (Croatian or plain
// European) or FINA's OutgoingInvoicesData envelope, laid out in work tables so that the
// import into the books and the goods receipt take values by column name: the header values
// in _tempERacunMapping (one row per value), the lines in _tempERacuniKnjizenjeStavke, the
// embedded attachments as Base64 texts and, for an entity in the VAT system on the
// document's date, the tax breakdown under the names of the VAT books' columns.
//
// A document from outside is checked before anything is written: it is refused with a
// Croatian message when it is larger than the limit, carries a DTD (external entities,
// entity expansion), is not well-formed, or its root is not one of the three documents.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

namespace ado {
class TADOConnection;
class TADOQuery;
} // namespace ado

namespace einvoice::razmjena {

// The largest e-invoice document read (attachments included).
inline constexpr qint64 kNajvecaVelicinaERacuna = 25LL * 1024 * 1024;

// The document's XML text, as the reader is given it: the text itself, else the file, else
// the stored XML of the register row (unless the action is "attachment"). greska explains
// an empty result.
QByteArray UcitajDokumentERacuna(ado::TADOConnection& veza, const QString& Akcija,
                                 const QString& FFinancijskoERacuni_ID, const QString& xmlDocString,
                                 const QString& LokacijaNazivXmlDatoteke, QString& greska);

class TeRacunFis2 {
public:
    // FtablicaKategorije: "FinancijskoURA", "FinancijskoIRA", "ObrtniciURA", "ObrtniciIRA",
    // "FinancijskoUlazniERacuni" or "FinancijskoIzlazniERacuni"; radnaOrganizacijaID the
    // receiving entity (its VAT position decides the tax rows).
    TeRacunFis2(ado::TADOConnection& veza, const QString& radnaOrganizacijaID, const QString& Akcija,
                const QString& FtablicaKategorije, const QString& FFinancijskoERacuni_ID,
                const QString& BrojRacuna, const QString& LokacijaNazivXmlDatoteke,
                const QString& xmlDocString, const QDateTime& DatumIzdavanjaRacuna,
                QString& xmlDocumentString, QString& TeRacunOdgovor, QString& eRacunTypeOut);
    ~TeRacunFis2();
    TeRacunFis2(const TeRacunFis2&) = delete;
    TeRacunFis2& operator=(const TeRacunFis2&) = delete;

    QStringList DodaciERacunaStr64;
    std::unique_ptr<ado::TADOQuery> qTempERacun;
    QString strERacunError;

    // What the last reader found: "HR" or "EU"; "Invoice", "CreditNote" or
    // "OutgoingInvoicesData"; the document date used for the VAT-system test.
    QString Norma() const { return norma_; }
    QString VrstaDokumenta() const { return vrsta_; }
    QString DatumDokumenta() const { return datumDokumenta_; }

private:
    struct Stanje;
    ado::TADOConnection& veza_;
    QString norma_ = QStringLiteral("HR");
    QString vrsta_ = QStringLiteral("Invoice");
    QString datumDokumenta_;
};

} // namespace einvoice::razmjena
