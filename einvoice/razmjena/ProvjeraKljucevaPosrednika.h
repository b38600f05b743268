#pragma once

// The start-up check of the entities' ePoslovanje accounts: a missing API key is asked for with the
// account's credentials and stored; a key the intermediary refuses is named to the user, and
// automatic fiscalization switched off at the intermediary is reported to the product web service.

#include <QDateTime>
#include <QString>

namespace ado {
class TADOConnection;
}

namespace einvoice::razmjena {

inline constexpr const char* kRutinaProvjeraKljucevaERacuna = "ProvjeraKljucevaERacuna";

struct ProvjeraKljuceva {
    QString nevazeci; // the entities' names, one a line, whose key the intermediary refuses
    QString servisi;  // "Servis za automatsku fiskalizaciju ... je isključen za <naziv>. " per switch
};

// Over the active entities, when there is one and the intermediary answers its ping: each entity
// in the second fiscalization scheme whose account is at ePoslovanje, from 1.1.2027 or while it is
// in the VAT system on that day. Entities whose stored credentials the user may not read are left
// out (nothing is asked for them and no key is written).
ProvjeraKljuceva ProvjeriKljuceveERacuna(ado::TADOConnection& conn, const QDateTime& sada);

// The start-up step: the check, "Nevažeći api key, provjerite postavke sljedećih radnih
// organizacija:" with the list, and the services list reported when the web service is in use.
void ProvjeriKljuceveERacunaPriPokretanju(ado::TADOConnection& conn, bool webServisAktivan);

} // namespace einvoice::razmjena
