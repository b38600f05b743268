#pragma once

// The till's client of KEKS Pay: whether single receipts were paid ("adviceinfo", the status
// written back to the receipt), which transactions the service booked for the business unit
// in a period ("kekstrxqry", "trx_sum") and the tip totals ("tipssum"). Every request is one
// signed JSON POST over HTTPS on the caller's thread. Transport failures never raise: they end
// in the transport error and an empty answer, so nothing is written.

#include "funkcije/KeksPayProvjera.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace pos::uredaji {

struct IshodKeksPay {
    funkcije::KeksPayTransakcije rezultat; // result records by key ("0", "1", ...)
    QString poruke;                        // for the user, trimmed
    QString greskaPrijenosa;               // the HTTP failure of the call, empty when all went through
};

// One status record of an answer (`TOdgovor`: Value, epochtime, status_code, message, tid,
// tips, message_type, status): its members by name, as texts.
using ZapisKeksPay = QMap<QString, QString>;

// One transaction of the unit as the service lists it ("transaction_list").
struct TTransaction {
    QString bill_id, current_amount, amount, tips, keks_id, currency, timestamp;
};
using TTransactionList = QList<TTransaction>;
// The transactions of an answer; none when it is not JSON or has no list.
TTransactionList ProcitajTransakcijeKeksPay(const QByteArray& odgovor);

// The records of a status answer: a bare array is read as its elements; an object's nested
// objects and arrays give their records; an object with a text member is one record.
// Not JSON gives none.
QList<ZapisKeksPay> ProcitajOdgovorKeksPay(const QByteArray& odgovor);

// The KEKS Pay credentials of the settings (the API password and the signature's vector) are
// stored credentials: only the database owner and the users with the right to them may read them.
bool SmijePristupnePodatkeKeksPay(ado::TADOConnection& conn);
// What a user without that right is told instead of asking the service.
inline constexpr const char* kKeksPayBezPrava =
    "- KeksPay provjera nije moguća za ovog korisnika. \r\nPohranjene pristupne podatke mogu vidjeti i "
    "mijenjati samo vlasnik baze i korisnici s tim pravom.";

class ApiKeksPay {
public:
    explicit ApiKeksPay(ado::TADOConnection& conn) : conn_(conn) {}

    // The largest answer accepted; a longer one is a transport failure.
    qint64 NajveciOdgovor = 1024 * 1024;
    int VrijemeCitanjaMs = 72000;
    // The service's certificate authority; empty: the system's.
    QString CaFile;

    IshodKeksPay PozoviKeksPayAPI(const QString& operacija, const funkcije::TFilter& filter);

    // The hook of the shared payment check: true when records came back.
    bool Pozovi(const QString& operacija, const funkcije::TFilter& filter,
                funkcije::KeksPayTransakcije& placene, QString& greska, QString& poruka);

private:
    ado::TADOConnection& conn_;
};

} // namespace pos::uredaji
