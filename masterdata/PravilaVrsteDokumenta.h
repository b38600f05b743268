#pragma once

// The rules of a document kind (FakturiranjeDokumenti): the till's fiscal mark, the kinds
// whose name and class the stock actions rely on, the save checks and the initial partner
// status offered for its documents.

#include "masterdata/PravilaPoslovnogSubjekta.h"
#include "platform/ado/TADOConnection.h"

#include <QString>
#include <vector>

namespace masterdata {

// An initial partner status: the text shown and the column of PoslovniPartneri stored.
struct StatusPartnera {
    const char* prikaz;
    const char* vrijednost;
};
// In the order the register offers them; the first is the empty one.
const std::vector<StatusPartnera>& StatusiPartnera();

class PravilaVrsteDokumenta {
public:
    explicit PravilaVrsteDokumenta(ado::TADOConnection& conn) : conn_(conn) {}

    // Whether the fiscal mark is a whole number from 1 to 999 (blanks around it allowed).
    static bool IspravnaFiskalnaOznaka(const QString& oznaka);
    // Whether invoices of the kind were issued (closed) under a mark other than this one: their
    // numbers carry the mark, so a mark once given stays.
    bool IzdaniSDrugomOznakom(const QString& oznaka, const QString& id) const;
    // Whether another kind (a different ID) has the same mark, both trimmed.
    bool PostojiFiskalnaOznakaBlagajne(const QString& oznaka, const QString& id) const;
    // A kind the stock actions open by its name: every kind of class "Prodaja" and the
    // stock-taking kinds; its name and class stay as they are.
    static bool ZasticenaVrsta(const QString& klasa, const QString& naziv);
    // The first reason the row cannot be saved (columns ID, FiskalnaOznakaBlagajne,
    // ZapisnikOProizvodnji, IzdatnicaRepromaterijalaID, FiskalizirajKaoPrateciDokument,
    // KlasaID); an empty line when it can.
    Greska ProvjeriSpremanje(const Zapis& z) const;

private:
    ado::TADOConnection& conn_;
};

} // namespace masterdata
