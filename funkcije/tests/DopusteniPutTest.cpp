// The paths past the database's hold on closed documents, through the helper the runs call: every
// path the program names is one the database knows, the program user gets a path only with its
// right, and a path is opened only inside a transaction.
#include "funkcije/DopusteniPut.h"

#include "platform/ado/TADOConnection.h"
#include "testsupport/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

using funkcije::DopusteniPut;

namespace {

const DopusteniPut kPutevi[] = {
    DopusteniPut::Prenumeriranje,          DopusteniPut::PreracunZbogKorekcije,
    DopusteniPut::GeneriranjeZaduzenja,    DopusteniPut::ObradaNabavneCijene,
    DopusteniPut::KorekcijaIznosa,         DopusteniPut::UskladaNabavnihCijena,
    DopusteniPut::NabavneIzProsjecnogRUCa, DopusteniPut::KnjizenjeRacunaBlagajne,
    DopusteniPut::RacunIzDokumenata,       DopusteniPut::StornoDokumenta,
};

// A path of one document's run is opened for a document key.
bool otvori(ado::TADOConnection& c, DopusteniPut put) {
    c.BeginTrans();
    try {
        const bool r = funkcije::PutZaCijeluTransakciju(put)
                           ? funkcije::OtvoriDopusteniPut(c, put)
                           : funkcije::OtvoriDopusteniPut(c, put, {"{6f1c2d3e-0000-4000-8000-00000000a001}"});
        c.RollbackTrans();
        return r;
    } catch (...) {
        c.RollbackTrans();
        throw;
    }
}

} // namespace

TEST(DopusteniPut, EveryPathIsKnownAndOpensOnlyWithItsRight) {
    ado::TADOConnection& korisnik = testsupport::connMain();
    for (const DopusteniPut p : kPutevi) {
        SCOPED_TRACE(funkcije::NazivPuta(p).toStdString());
        // The administrator has every right: an unknown name would be refused here.
        EXPECT_TRUE(otvori(testsupport::connOwner(), p));
        EXPECT_FALSE(otvori(korisnik, p));
    }
    // A stock clerk may change stock documents: the stock tools open, the purchasing ones do not.
    testsupport::dajPravoModula(QString::fromUtf8("Skladišno poslovanje"), "Izmjena");
    EXPECT_TRUE(otvori(korisnik, DopusteniPut::KorekcijaIznosa));
    EXPECT_TRUE(otvori(korisnik, DopusteniPut::ObradaNabavneCijene));
    EXPECT_FALSE(otvori(korisnik, DopusteniPut::UskladaNabavnihCijena));
    EXPECT_FALSE(otvori(korisnik, DopusteniPut::KnjizenjeRacunaBlagajne));
    // Outside a transaction a mark would end with its statement: a fault of the caller.
    EXPECT_THROW(funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::KorekcijaIznosa), std::logic_error);
    // The storno opens its path for the documents it names, and those are document keys.
    korisnik.BeginTrans();
    EXPECT_THROW(funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::StornoDokumenta), std::logic_error);
    EXPECT_THROW(funkcije::OtvoriDopusteniPut(korisnik, DopusteniPut::StornoDokumenta, {"1}'); --"}),
                 std::invalid_argument);
    korisnik.RollbackTrans();
}
