#pragma once

// The records that the e-invoice functions hand to the intermediary layer and its clients:
// the shared request object, the filter record of one action, the fetch record of one
// document, the action names, and the settings of the installation that name the services.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace einvoice::posrednici {

// The line break of the layer's message texts.
inline const QString kCRLF = QStringLiteral("\r\n");
// The statuses of a payment reported through an intermediary: handed to the tax
// administration, and recorded by it.
inline const QString kPoslanoIPu = QStringLiteral("POSLANO IPu");
inline const QString kUpisanoUPU = QStringLiteral("UPISANO U PU");

// Credentials and identifiers of the current entity, read once by UcitajPostavkePosrednika;
// each client copies them into its own request when it connects.
struct TERacun_SvaPoljaRequests {
    QString FUsername, FPassword, FAuthorization, FCompanyId, FCompanyBu, FSoftwareId, FFile, FFilter;
    qint32 FElectronicId = 0;
    QString FDravikElectronicId;
    qint32 FStatusId = 0;
    QString FFrom, FTo, FDocumentNr;
};

// One action for the active intermediary.
struct TeRacunPoljaFilterRec {
    QString FFakturiranjeZaglavljeID;
    QString FxmlDokument;
    bool FPrikaziJson = false;
    bool FDohvatiSamoXMLRacuna = false;
    QString FApiAction;
    QString FFilter;
    qint32 FElectronicId = 0;
    QString FDravikElectronicId;
    qint32 FStatusId = 0;
    QString FFrom, FTo, FDocumentNr, FDocumentDate, FinsertedFrom, FinsertedTo;
    QString FRazlogOdbijanja, FKodOdbijanja;
    QString FDatumPlacanja, FIznosPlacanja, FNacinPlacanja, FOibKupca, FPrijavaID;
    QString FVezeID, FOdvezeID, FPrefiksTablice;
};

// One document of an inbox or outbox listing to fetch.
struct TeRacunInitData {
    QString FElectronicID, FDravikElectronicID, FNapomena;
    QDateTime FDatumLikvidacije;
    bool FLikvidirano = false;
    bool FOdbijeno = false;
    QString FMjestoTroska;
};

// The action names of TeRacunPoljaFilterRec::FApiAction.
namespace akcija {
inline const QString SlanjeDokumenta = QStringLiteral("SlanjeDokumenta");
inline const QString DohvatiDokument = QStringLiteral("DohvatiDokument");
inline const QString Likvidiraj = QStringLiteral("Likvidiraj");
inline const QString QueryInbox = QStringLiteral("QueryInbox");
inline const QString QueryOutbox = QStringLiteral("QueryOutbox");
inline const QString QueryDocProcessStatusOutbox = QStringLiteral("QueryDocProcessStatusOutbox");
inline const QString DodatnaProvjeraERacuna = QStringLiteral("DodatnaProvjeraERacuna");
inline const QString OdbijDokument = QStringLiteral("OdbijDokument");
inline const QString OdobriDokument = QStringLiteral("OdobriDokument");
inline const QString OdbijDokumentEIzvjestavanje = QStringLiteral("OdbijDokumentEIzvjestavanje");
inline const QString ProvjeraNeuspjelogStatusa = QStringLiteral("ProvjeraNeuspjelogStatusa");
inline const QString PrijaviPlacanjeEIzvjestavanje = QStringLiteral("PrijaviPlacanjeEIzvjestavanje");
inline const QString ProvjeriPlacanjeEIzvjestavanje = QStringLiteral("ProvjeriPlacanjeEIzvjestavanje");
inline const QString eIzvjestavanjeSlanjeDokumenta = QStringLiteral("eIzvjestavanjeSlanjeDokumenta");
inline const QString NotifyImport = QStringLiteral("NotifyImport");
inline const QString DocumentAction = QStringLiteral("DocumentAction");
inline const QString Prilozi = QStringLiteral("Prilozi");
inline const QString Update = QStringLiteral("Update");
} // namespace akcija

// What the installation says of the services (not stored per entity). Tests shorten the
// time-outs and point the fixed addresses at their fakes.
struct PostavkePosrednika {
    // Moj-eRačun's production web and API hosts, and its demonstration host.
    QStringList mojERacunProdukcija{QStringLiteral("www.moj-eracun.hr"), QStringLiteral("api.moj-eracun.hr")};
    QString mojERacunDemo = QStringLiteral("demo.moj-eracun.hr");
    // The Dravik service's fixed root address (the report of the ledger state of e-invoices),
    // from the settings file ([eRacun] DravikRoot); empty: not configured.
    QString dravikFiksniRoot;
    // The Dravik service's local development address (port 4000 on this machine).
    QString dravikLokalno = QStringLiteral("localhost:4000");
    int citanjeMs = 95000;       // read time-out of a call
    int citanjeListeMs = 300000; // Dravik's inbox and outbox lists
    // An answer longer than this is refused before it is read (a document with its
    // attachments stays far below it).
    qint64 najvecaVelicinaOdgovora = 64LL * 1024 * 1024;
    QString caDatoteka;  // trusted authorities of the calls; empty: the program's
    QStringList resolve; // address overrides "host:port:address" of the calls
    // Opens a saved attachment with the system's default program (tests record it instead).
    std::function<void(const QString& putanja)> otvoriDatoteku;
};
PostavkePosrednika& postavkePosrednika();

} // namespace einvoice::posrednici
