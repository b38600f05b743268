#pragma once

// The posting of a payroll run to the general ledger, as the posting window calls it: one
// voucher of the user's posting rules (document kind, description, the account and side of every
// amount and of its cost) with its items from the run's amounts, written in one transaction with
// the run's mark of the voucher. A run already posted is refused (its voucher deleted in the
// journal, it may be posted again); a run another user is posting waits for him. The posting
// period and the rights of the ledger hold as for every voucher: the journal's refusal comes back
// as the message.

#include <QDate>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace payroll::obracun {

class KnjizenjePlaca {
public:
    KnjizenjePlaca(ado::TADOConnection& conn, QString radnaOrganizacijaID)
        : conn_(conn), ro_(std::move(radnaOrganizacijaID)) {}

    // Posts the run on the date; returns the voucher's ID, or empty with Greska() set (nothing
    // written then).
    QString Knjizi(const QString& obracunID, const QDate& datum);

    // The entity's salary runs the posting offers, newest first.
    QString UpitObracuna() const;
    // The posting date proposed for a run: the last day of its calculation's month.
    QDate DatumKnjizenja(const QString& obracunID);

    const QString& Greska() const { return greska_; }

private:
    bool PravilaPotpuna(const QString& obracunID);
    bool MjestaTroska(const QString& obracunID);

    ado::TADOConnection& conn_;
    QString ro_;
    QString greska_;
};

QString PorukaNisuDefiniranaPravila();
QString PorukaKnjizenjeZavrseno();

} // namespace payroll::obracun
