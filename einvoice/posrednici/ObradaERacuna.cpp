#include "einvoice/posrednici/ObradaERacuna.h"

#include "einvoice/posrednici/Posrednici.h"
#include "framework/Upit.h"

namespace einvoice::posrednici {

namespace {

FunkcijaUvozaERacuna& postavljeniUvoz() {
    static FunkcijaUvozaERacuna uvoz = nullptr;
    return uvoz;
}

} // namespace

void PostaviUvozERacuna(FunkcijaUvozaERacuna uvoz) {
    postavljeniUvoz() = uvoz;
}

QString UveziDohvaceniERacun(recObradaERacunDatoteke& Obrada, const QString& OIBKupca,
                             const QStringList& Tablice, const QString& TablicaKategorije,
                             const QString& XMLTekst) {
    const FunkcijaUvozaERacuna uvoz = postavljeniUvoz();
    if (!uvoz)
        return QStringLiteral("[eRačun] Uvoz e-računa nije dostupan.");
    return uvoz(Obrada, OIBKupca, QString(), QDateTime(), Tablice, TablicaKategorije, QString(), XMLTekst,
                false, false, false);
}

QString DohvatiIDERacunaPoElektronickomID(const QString& electronicId) {
    return framework::Skalar(
               vezaPosrednika(),
               QStringLiteral("SELECT isnull((SELECT ID::text FROM FinancijskoUlazniERacuni WHERE"
                              " eRacunPosrednikElectronicId = :e LIMIT 1), (SELECT ID::text FROM"
                              " FinancijskoIzlazniERacuni WHERE eRacunPosrednikElectronicId = :e LIMIT 1))"),
               {{QStringLiteral("e"), electronicId}})
        .toString();
}

} // namespace einvoice::posrednici
