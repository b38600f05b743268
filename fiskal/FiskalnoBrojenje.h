#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace fiskal {

// Fiscal numbering of commercial documents from 01.01.2026: a fiscal number per business
// entity, document type, business unit and year, with one counter over open documents
// and one over closed ones, and the number texts derived from it.

// The changeover date of the fiscal numbering.
inline const QDate kDatumFiskalnogBrojenja{2026, 1, 1};

// The fields of a FakturiranjeZaglavlja row that the numbering rule reads and writes.
struct TFiskalnoZaglavlje {
    QString PoslovnaJedinicaID;
    QString DokumentFakturiranjaID;
    QDate Datum;
    QVariant Broj;
    QDateTime DatumIzdavanja;
    QVariant FiskalniBroj;
    bool Zakljucen = false;
};

// The highest fiscal number used so far in one counting group of the current business
// entity and the current year; 0 when the type or unit is empty or nothing is numbered yet.
int DohvatiZadnjiFiskalniBroj(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                              const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                              bool Zakljucen, const QDate& danas = QDate::currentDate());

// The text of one counter's lock key, as every path that numbers the counter spells it: for a
// statement that numbers by the server's FiskalniBrojacZadnjiBroj itself.
QString KljucFiskalnogBrojaca(const QString& RadnaOrganizacijaID, const QString& DokumentFakturiranjaID,
                              const QString& PoslovnaJedinicaID, bool Zakljucen, int godina);

// Takes the transaction-scoped lock of one counter (entity, document type, business unit,
// year, open or closed documents): another connection numbering in the same counter waits
// until this transaction ends. Outside a transaction it protects nothing.
void ZakljucajFiskalniBrojac(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                             const QString& DokumentFakturiranjaID, const QString& PoslovnaJedinicaID,
                             bool Zakljucen, int godina);

// The counter's lock (as ZakljucajFiskalniBrojac) and its highest number (as
// DohvatiZadnjiFiskalniBroj for the year of danas) in one round trip; the number is read once
// the lock is held, so it counts what the lock's previous holder committed. For use inside a
// transaction.
int ZakljucajIDohvatiZadnjiFiskalniBroj(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                        const QString& DokumentFakturiranjaID,
                                        const QString& PoslovnaJedinicaID, bool Zakljucen,
                                        const QDate& danas = QDate::currentDate());

// Applies the numbering rule to a header about to be saved; never posts. Always true.
// Inside a transaction it first takes the counter's lock, which holds until the transaction
// ends, so the header must be written in the same transaction (SpremiSFiskalnimBrojem).
bool ZakljuciDokumentFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     TFiskalnoZaglavlje* zaglavlje, bool Zakljucen,
                                     const QDateTime& sada = QDateTime::currentDateTime());

// Numbers and writes one header safely for many workstations: in one transaction (the one
// open on the connection, else its own, committed at the end and rolled back on an error)
// the counter's lock, the rule, then upisi, which writes the header as numbered. A unique
// violation of the fiscal number (a writer that numbered without the lock) is retried with
// the next number, a few times. Always true; database errors propagate.
bool SpremiSFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                            TFiskalnoZaglavlje* zaglavlje, bool Zakljucen,
                            const std::function<void(const TFiskalnoZaglavlje&)>& upisi,
                            const QDateTime& sada = QDateTime::currentDateTime());
// The same on a FakturiranjeZaglavlja data set positioned on the record to save: the rule,
// then its Post.
bool SpremiSFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                            ado::TDataSet* zaglavlje, bool Zakljucen,
                            const QDateTime& sada = QDateTime::currentDateTime());

// The same rule on a FakturiranjeZaglavlja data set positioned on the record to save: puts
// it into edit state unless it is being edited or inserted; never posts. Always true.
bool ZakljuciDokumentFiskalnimBrojem(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                     ado::TDataSet* zaglavlje, bool Zakljucen,
                                     const QDateTime& sada = QDateTime::currentDateTime());

// A document number as it is shown and printed everywhere: number-premises-device ("15-PJ1-1");
// the number alone while the premises or the device mark is still empty.
QString OznakaBroja(const QString& broj, const QString& prostor, const QString& uredjaj);

// Printable number of a document ("15-PJ1-1", before 2026 "15-PJ1-1/2025-E"), or empty.
QString DohvatiBrojRacunaZaIspis(ado::TADOConnection& conn, const QString& dokumentID,
                                 const QDate& danas = QDate::currentDate());

// Sum of the gross item amounts of a document.
double DohvatiIznosDokumenta(ado::TADOConnection& conn, const QString& dokumentID);

// The document's number as the e-invoice status query sends it, or empty.
QString DohvatiOznakuFiskalnogRacuna(ado::TADOConnection& conn, const QString& dokumentID);

// The sentence naming the document already made from this one (as an invoice from a
// delivery note, or on its basis), or empty.
QString ProvjeriGeneriraniDokument(ado::TADOConnection& conn, const QString& dokumentID);

} // namespace fiskal
