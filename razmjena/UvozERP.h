#pragma once

// The general ledger's import of an outside ERP system's export files: text files of numbered
// record kinds (descriptors), one line a row, fields ended by ":". The issued invoices
// (descriptor 12) post the buyers' receivables with their IRA book rows, the received invoices
// (13) the suppliers' payables with their URA book rows, and the daily turnovers (rows 12 marked
// "PROMET", with the day's payments 25 and refund fees 4) a voucher of the day's items. Vouchers
// are monthly, one per business unit (the file name's last three characters), account and
// month, found again by their import mark. Each file is one transaction, registered once.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace ado {
class TADOConnection;
}

namespace razmjena {

struct TDeskriptorRec {
    int BrDeskriptora = 0;
    QStringList Podaci; // the data rows, whole lines as read
    QList<int> Linije;  // the line of the file of each data row (from 1)
};
using TMyDeskriptorRecList = QList<TDeskriptorRec>;

// Reads the lines of a file into descriptor records (a new record wherever the number changes;
// only rows of kind "1" are kept).
TMyDeskriptorRecList ProcitajDeskriptore(const QStringList& linije);
// The largest export file the import reads (a year of a unit's books is a few megabytes).
inline constexpr qint64 kNajvecaDatotekaERP = 64LL * 1024 * 1024;
// The file message of a file above the bound; empty when it is within it.
QString PrevelikaDatotekaERP(const QString& put);
// The file's lines in the workstation's code page (Windows-1250); throws EPaket when unreadable
// or above the bound.
QStringList ProcitajDatotekuERP(const QString& put);
// Moves the file into the "Temp" folder under its name; a file of that name already there is
// kept, renamed to the name followed by "." and the first free number. The system's error text
// in `greska` when a move fails.
bool PremjestiUTemp(const QString& put, const QString& temp, QString& greska);
// Every data row of the descriptor, in file order.
QStringList DohvatiRedDeskriptora(const TMyDeskriptorRecList& lista, int brojDeskriptora);
// The same rows, each with its line of the file (0 when the list was made without lines).
QList<std::pair<int, QString>> DohvatiRedoveDeskriptoraSLinijama(const TMyDeskriptorRecList& lista,
                                                                 int brojDeskriptora);
// The entries of one row: every ":" opens one, up to the next ":"; longer than 50 cut to 49.
QStringList DohvatiPodatkeZaRedDeskriptora(const QString& red);
// The messages of the required entries that are empty, trimmed; empty when the file passes.
QString ProvjeriKoloneUDeskriptorima(const TMyDeskriptorRecList& lista);

// The posting defaults of the import (the row of PostavkeOpceERP, as the window shows them).
struct PostavkeERP {
    QString DefDokumentKnjizenjaID_URA, DefKontoID_URA, DefKnjigaID_URA;
    QString DefDokumentKnjizenjaID_IRA, DefKontoID_IRA, DefKnjigaID_IRA;
    QString DefDokumentKnjizenjaID_DnevniPrometi, DefKontoPrometaID_DnevniPrometi,
        DefKontoGotovineID_DnevniPrometi, DefKontoKarticeID_DnevniPrometi, DefKontoOstaloID_DnevniPrometi,
        DefKontoPDV25ID_DnevniPrometi, DefKontoPDV13ID_DnevniPrometi, DefKontoPDV5ID_DnevniPrometi,
        DefKontoSudjelovanjaID_DnevniPrometi, DefKontoPrihodaID_DnevniPrometi,
        DefKontoPovratneNaknadeID_DnevniPrometi, DefKnjigaIRAID_DnevniPrometi;
    QString NeutvrdeniPoslovniPartnerID, DefPutanjaZaUvoz;

    // The columns in the order of the table, with their captions (empty: no control).
    static const QList<std::pair<const char*, const char*>>& Stupci();
    QString& stupac(const QString& naziv);
};
PostavkeERP UcitajPostavkeERP(ado::TADOConnection& conn);

// The lines of the settings that are missing, the last check first; empty when all are set.
// `fokus` gets the name of the control of the last failed check (the setting's column, or
// "treeDatotekeZaUvoz" for the empty file list).
QString ProvjeriUpisanePodatke(const PostavkeERP& p, int brojDatoteka, QString* fokus = nullptr);

struct RezultatUvozaERP {
    QString sazetak;     // trimmed; empty when every file was imported
    bool greska = false; // the run ended on an error (the summary's "Greška: " line)
    int neutvrdeni = 0;  // rows given the undetermined partner
    QStringList uvezene; // the names of the files imported
};

class UvozERPPodataka {
public:
    UvozERPPodataka(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                    const PostavkeERP& postavke);

    // Imports the files in order; a failure ends the run with "Greška: " and its text in the
    // summary, the failed file neither registered nor moved.
    RezultatUvozaERP UveziERPPodatke(const QStringList& datoteke, bool dnevniPrometi);

    std::function<void(const QString&, int)> Napredak; // message, position of 12

private:
    void uveziDatoteku(const TMyDeskriptorRecList& lista, const QString& ime, bool dnevniPrometi,
                       int& neutvrdeni, const std::function<void(const QString&)>& prolaz);
    QString DohvatiTemeljnicuZaglavlja_ID(const QDate& Datum, const QString& DokumentKnjizenja,
                                          const QString& Oznaka);
    int DohvatiBrojZaglavlja(const QDate& Datum, const QString& DokumentKnjizenja);
    QString stavka(const QString& zaglavlje, const QList<std::pair<QString, QString>>& vrijednosti);
    // The row's partner by its trimmed tax number, added when unknown; a tax number with a blank
    // or a control character inside, or a new partner whose name another tax number holds,
    // refuses the row (EPaket naming its line).
    QString DohvatiPoslovnogPartnera_ID(const QString& NazivPoslovnogPartnera, const QString& MaticniBroj,
                                        int& BrNeutvrdenihPoslovnihPartnera, int linija);
    QString DohvatiERPKonto_ID(const QString& stupac, const QString& poslovniPartner_ID);
    QString DohvatiKonto(const QString& konto_ID);
    QString DohvatiMjestoTroska_ID(const QString& PJ);
    bool provjeraDatotekeUvoza(const QString& DokumentOznaka, const QString& DatotekaIme);

    ado::TADOConnection& conn_;
    QString ro_;
    PostavkeERP p_;
    int linija_ = 0; // the file's line of the row being written, 0 between the rows
};

// The amount of an entry: "." or "," as the decimal separator; strictly a text that is no
// number throws EPaket, leniently it counts as 0.
double IznosERP(const QString& tekst, bool strogo);
QDate DatumERP(const QString& tekst);

} // namespace razmjena
