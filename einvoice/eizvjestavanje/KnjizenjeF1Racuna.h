#pragma once

// The posting of F1 receipts into the general ledger and the received-invoice book (URA): the
// vouchers are prepared in temporary copies of the ledger's header, item and URA tables of the
// connection, where the user sees them, and written to the ledger on confirmation in one
// transaction. Per receipt: a header numbered in the year of its issue date, the supplier item
// (credit, the total), an input-VAT item per rate with tax (25, 13, 5 %), the expense item on
// the account of the supplier's last F1 posting, and the URA row of the supplier item. The
// header's description is the receipt's number text, so the list's status check knows it; a
// receipt the ledger already holds is refused at confirmation, also when another user posted
// it meanwhile.

#include <QString>
#include <QStringList>

namespace ado {
class TADOConnection;
}

namespace einvoice::eizvjestavanje {

// The F1 settings of the general ledger: supplier account, URA book, posting document, and the
// input-VAT accounts of the e-invoices at 25, 13 and 5 %.
struct PostavkeF1 {
    QString konto, knjiga, dokument, pretporez25, pretporez13, pretporez5;
    // The lines of the settings missing ("\r\n- Nedostaju postavke za ..."), empty when complete.
    QString Nedostaju() const;
};
PostavkeF1 ProcitajPostavkeF1(ado::TADOConnection& veza);

// An empty temporary copy of the table's columns under the name (made anew); false after the
// message "Neuspjelo formiranje tablice ..." when it failed.
bool KreirajKopijuTablice(ado::TADOConnection& veza, const QString& naziv, const QString& tablica);

// The receipt number text: number "/" premises "/" device, each trimmed.
QString BrojF1RacunaSQL(const QString& alias);

class KnjizenjeF1Racuna {
public:
    KnjizenjeF1Racuna(ado::TADOConnection& veza, const QString& radnaOrganizacijaID);
    ~KnjizenjeF1Racuna();
    KnjizenjeF1Racuna(const KnjizenjeF1Racuna&) = delete;
    KnjizenjeF1Racuna& operator=(const KnjizenjeF1Racuna&) = delete;

    // The temporary copies ("#_xTempF1Racuni" + table + "_" + GUID); empty when not made.
    QString Zaglavlja, Stavke, URA;
    // Makes the copies; false after the message "Neuspjelo formiranje tablice ..." when one failed.
    bool KreirajKopije();
    // Prepares the vouchers of the receipts `ids` of the list `tablicaF1`; the message of missing
    // settings (nothing prepared), empty otherwise.
    QString PostaviFinancijsko(const QString& tablicaF1, const QStringList& ids);
    // Writes the prepared vouchers to the ledger in one transaction, renumbered under the
    // counters' locks; the receipts already in the ledger are left out and named in `poruka`.
    // The number of vouchers written.
    int Proknjizi(QString& poruka);

private:
    ado::TADOConnection& veza_;
    QString ro_;
    PostavkeF1 p_;
};

} // namespace einvoice::eizvjestavanje
