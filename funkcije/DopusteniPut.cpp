#include "funkcije/DopusteniPut.h"

#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <stdexcept>

namespace funkcije {

QString NazivPuta(DopusteniPut put) {
    switch (put) {
    case DopusteniPut::Prenumeriranje:
        return QStringLiteral("prenumeriranje");
    case DopusteniPut::PreracunZbogKorekcije:
        return QStringLiteral("preracun_zbog_korekcije");
    case DopusteniPut::GeneriranjeZaduzenja:
        return QStringLiteral("generiranje_zaduzenja");
    case DopusteniPut::ObradaNabavneCijene:
        return QStringLiteral("obrada_nabavne_cijene");
    case DopusteniPut::KorekcijaIznosa:
        return QStringLiteral("korekcija_iznosa");
    case DopusteniPut::UskladaNabavnihCijena:
        return QStringLiteral("usklada_nabavnih_cijena");
    case DopusteniPut::NabavneIzProsjecnogRUCa:
        return QStringLiteral("nabavne_iz_prosjecnog_ruca");
    case DopusteniPut::KnjizenjeRacunaBlagajne:
        return QStringLiteral("knjizenje_racuna_blagajne");
    case DopusteniPut::RacunIzDokumenata:
        return QStringLiteral("racun_iz_dokumenata");
    case DopusteniPut::StornoDokumenta:
        return QStringLiteral("storno_dokumenta");
    }
    throw std::invalid_argument("Unknown path past the hold on closed documents");
}

bool OtvoriDopusteniPut(ado::TADOConnection& conn, DopusteniPut put) {
    if (!conn.InTransaction())
        throw std::logic_error("A path past the hold on closed documents is opened inside a transaction");
    ado::TADOQuery q(nullptr, QStringLiteral("qDopusteniPut"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT welmo_putevi.OtvoriPut(:put) AS Otvoren"));
    q.Parameters.ParamByName("put").SetValue(NazivPuta(put));
    q.Open();
    return q.FieldByName("Otvoren").AsBoolean();
}

} // namespace funkcije
