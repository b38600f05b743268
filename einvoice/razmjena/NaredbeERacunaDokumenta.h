#pragma once

// The sales document form's e-invoice commands that talk to the intermediary: the outbox
// listing of the form's period, the additional status check of the current invoice and the
// reconciliation of its electronic identifiers through "eRačun pretinac". Each works on the
// form's current header and re-reads it afterwards; what the intermediary says is shown.

#include <QDate>
#include <QDateTime>
#include <QString>

class QWidget;

namespace ado {
class TADOConnection;
class TDataSet;
} // namespace ado

namespace einvoice::razmjena {

// The e-invoice name of a sales document ("15-PJ1-1/2026": number, business-unit mark, till
// mark, year) and the period its reconciliation lists: from its date, or from the moment it
// was written when the date lies later, up to now.
struct UskladaDokumenta {
    QString naziv;
    QDateTime od;
    QDateTime doVremena;
};
UskladaDokumenta PodaciUskladeDokumenta(ado::TADOConnection& conn, const QString& zaglavljeID,
                                        const QDateTime& sada);

// One listing action ("QueryOutbox" ...) from the start of `od` up to tomorrow; the collected
// texts of the intermediary layer, lines joined by "\r\n".
QString ERacunApiDohvati(const QString& akcija, const QDate& od);

// The additional status check of one sent invoice; "eRačun nije poslan iz Welmo-a. " when it
// carries neither electronic identifier.
QString ProvjeriDodatniStatusERacuna(ado::TADOConnection& conn, const QString& zaglavljeID);

// The commands as the form calls them: `forma` is the sales document form, whose current
// header they use; its property "eRacunPeriodOd" names the start of the listed period.
bool ProvjeraIzlaznogPretincaDokumenta(QWidget& forma);
bool DodatnaProvjeraStatusaDokumenta(QWidget& forma);
bool UskladaElectronicIDDokumenta(QWidget& forma);
// "Slanje eRačuna" (TfrmSlanjeERacuna) for the form's current invoice; true when it was sent
// (the dialog closed with OK).
bool OtvoriSlanjeERacunaDokumenta(QWidget& forma);

} // namespace einvoice::razmjena
