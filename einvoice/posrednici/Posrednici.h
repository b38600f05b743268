#pragma once

// The intermediary layer: every e-invoice function calls it instead of a client. It reads
// the current entity's credentials and its intermediary's API settings into one shared
// request object, tells which intermediary is active, checks the sender data, hands one
// action to the active client and turns a status code into a text. Results are message
// texts, empty for success; nothing is raised to the caller.

#include "einvoice/posrednici/PosrednikTipovi.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace ado {
class TADOConnection;
}

namespace einvoice::posrednici {

class KlijentPosrednika;

// The program-wide intermediary context (main thread only, one caller at a time).
struct KontekstPosrednika {
    std::unique_ptr<TERacun_SvaPoljaRequests> zahtjev; // none: not prepared
    QString posrednik;                                 // "Moj_eRacun", "ePoslovanje", "Dravik" or empty
    QString apiRoot;
    bool prikaziJson = false;
    // The client of the last dispatch (kept so that the caller may read its state).
    std::unique_ptr<KlijentPosrednika> klijent;
};
KontekstPosrednika& kontekstPosrednika();

QString UcitajPostavkePosrednika();
void OslobodiPostavkePosrednika();
QString UcitajAPIPostavkePosrednika();
QString ProvjeriPodatkePosiljatelja();
QString DohvatiNazivPosrednika();
QString PosaljiNaredbuPosredniku(const TeRacunPoljaFilterRec& filter);
QString DohvatiUlazniERacunKodPosrednika(const TeRacunInitData& podaci);
QString DohvatiIzlazniERacunKodPosrednika(const TeRacunInitData& podaci);
// Field "ID", "Oznaka", "Naziv" or "DodatniStatusDokumenta"; an empty intermediary name
// means the current entity's.
QString DohvatiOpisStatusaERacuna(const QString& kod, const QString& posrednik, const QString& polje);

// Saves the attachments of an answer ({"attachments": [{"FileName", "FileData"}]}) in the
// data folder's "izvjestaji/eRacuni_Prilozi" folder under the last component of each name and opens
// each with its default program, unless it is of an executable or script type. "eRačun nema
// priloga" when the answer has none.
QString OtvoriPrilogeERacuna(const nlohmann::ordered_json& odgovor);

// The name of the intermediary that an API root address names (the first test that holds
// wins: "dravik", "moj-eracun", "eposlovanje", the Dravik service's local address).
QString PosrednikPoAdresi(const QString& apiRootURL);

// The current entity's OIB, user name, unscrambled password and API key (as far as the user
// may read them), in a request object of its own.
TERacun_SvaPoljaRequests VjerodajniceSubjekta();

// One registered e-invoice whose ledger state the Dravik service is told.
struct PlaceniERacunPosrednika {
    QString eRacunDravikElectronicId, BrojRacuna;
    double Otvoren = 0;
    bool Knjizen = false;
};
// Reports the ledger state of the e-invoices to the Dravik service's fixed root ("Update"):
// one line "[number] message" and an empty line per e-invoice of the answer, or the failure
// text, which begins "[Dravik_api]".
QString OznaciPlaceneERacuneKodPosrednika(const QList<PlaceniERacunPosrednika>& racuni, const QString& baza);

// An approval or rejection request of the incoming register (JSON text) posted to the Dravik
// service's fixed root ("api/likvidiraj"): the answer body (the e-invoices that failed), or
// the failure text, which begins "[Dravik_api]".
QString LikvidirajERacuneKodPosrednika(const QString& json);

// The connection and the current business entity of the layer (dmMain's connMain and the
// current row of its qRadneOrganizacije).
ado::TADOConnection& vezaPosrednika();
QString radnaOrganizacijaPosrednika();
// One statement on that connection with its named parameters.
void izvrsiNaVeziPosrednika(const QString& sql, const QList<std::pair<QString, QVariant>>& parametri);

} // namespace einvoice::posrednici
