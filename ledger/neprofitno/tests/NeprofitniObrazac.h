#pragma once

// The fixture of the statements' tests: the report fixture of the ledger, vouchers posted as the
// journal posts them, and an account mapped to a statement's position as its dialog maps it.

#include "ledger/neprofitno/MapiranjeObrasca.h"
#include "ledger/neprofitno/Temeljnica.h"
#include "ledger/neprofitno/tests/NeprofitniIzvjestaj.h"

namespace neprofitnotest {

class ObrazacNeprofitnog : public IzvjestajNeprofitnog {
protected:
    struct Stavka {
        const char *konto, *dug, *pot;
    };
    void knjizi(const QString& dokument, QDate datum, std::initializer_list<Stavka> stavke) {
        std::vector<ledger::neprofitno::StavkaTemeljnice> s;
        for (const Stavka& x : stavke)
            s.push_back({nkonto(QString::fromLatin1(x.konto)),
                         {},
                         {},
                         {},
                         QStringLiteral("Stavka"),
                         QString::fromLatin1(x.dug),
                         QString::fromLatin1(x.pot)});
        ledger::neprofitno::Proknjizi(knjigovodja(), {ro, ndokument(dokument), 0, datum, s});
    }
    void mapiraj(const ledger::neprofitno::OpisObrasca& o, const char* aop, const char* konto, bool d, bool p,
                 bool s) {
        ledger::neprofitno::MapiranjeObrasca m(knjigovodja(), o, QString::fromLatin1(aop));
        EXPECT_EQ(m.Dodaj(nkonto(QString::fromLatin1(konto)), d, p, s), QString()) << aop;
    }
    // One chart serves every entity: each statement's position column cleared before a test maps.
    void ocistiMapiranja() {
        for (const ledger::neprofitno::OpisObrasca* o : ledger::neprofitno::ObrasciNeprofitnih())
            vlasnik().Execute(QStringLiteral("UPDATE NeprofitnoKontniPlan SET ") + o->stupacAop + " = NULL");
    }
};

} // namespace neprofitnotest
