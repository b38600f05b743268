/*
 * Decides whether a stock document's header and lines may be saved, turns price text into a number
 * and back, maps a class to its posting routine and gives out document numbers. The checks are
 * static and touch no database: they return the first refusal as a message with its field, or an
 * empty Odbijanje when nothing is wrong. Numbering works over the connection held by reference,
 * which must outlive the object. All of it except the count by date goes to the sales header
 * rules, so stock and sales documents share one counter.
 */
#include "goods/stock/PravilaSkladisnogDokumenta.h"

#include "framework/FormHelpers.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace goods {

namespace {

QVariant guidPravila(const QString& id) {
    return sales::GuidParametar(id);
}

} // namespace

QStringList KlaseSkladisnihDokumenata() {
    return {QStringLiteral("Primke"), QStringLiteral("Izdatnice"), QStringLiteral("Inventurne primke"),
            QStringLiteral("Inventurne izdatnice")};
}

bool InventurnaKlasa(const QString& klasa) {
    return klasa.contains(QLatin1String("Inventurne")) || klasa == QLatin1String("Inventura");
}

QString RutinaKnjizenjaKlase(const QString& klasa) {
    if (klasa == QLatin1String("Primke"))
        return QString::fromLatin1(funkcije::kKnjiziPrimkeUFinancijsko);
    // A return to the supplier (the purchasing class "Nabava") takes goods out as an issue note does.
    if (klasa == QLatin1String("Izdatnice") || klasa == QLatin1String("Nabava"))
        return QString::fromLatin1(funkcije::kKnjiziIzdatnice);
    return {};
}

Odbijanje PravilaSkladisnogDokumenta::ProvjeriZaglavlje(const ZaglavljeSkladisno& z) {
    // The validity tests are needed beside the comparisons: an invalid QDate sorts before every
    // valid one, so a missing start of the period would otherwise let any early date through.
    if (!z.datum.isValid() || !z.knjizenjeOd.isValid() || !z.knjizenjeDo.isValid() ||
        z.datum < z.knjizenjeOd || z.datum > z.knjizenjeDo)
        return {QStringLiteral("Datum je izvan perioda."), QStringLiteral("Datum")};
    if (z.poslovnaJedinicaID.isEmpty())
        return {QStringLiteral("Niste izabrali poslovnu jedinicu."), QStringLiteral("PoslovnaJedinicaID")};
    if (z.partnerObavezan && !InventurnaKlasa(z.klasa) && z.poslovniPartnerID.isEmpty())
        return {QStringLiteral("Niste izabrali poslovnog partnera."), QStringLiteral("PoslovniPartnerID")};
    return {};
}

bool PravilaSkladisnogDokumenta::CijenaIzTeksta(const QString& tekst, long double& cijena) {
    QString t = tekst.trimmed();
    // Empty text is a price of zero, not an error, so a line without a price passes
    // ProvjeriStavku.
    if (t.isEmpty()) {
        cijena = 0;
        return true;
    }
    // The order matters: "1.234,50" becomes "1234,50" and then "1234.50". Swapped, the new decimal
    // point would be removed too and the price would read 123450.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    cijena = d;
    return true;
}

QString PravilaSkladisnogDokumenta::TekstCijene(long double cijena) {
    return shell::FormatirajIznos(ObracunPrimke::Zaokruzi(cijena, 6), 6);
}

Odbijanje PravilaSkladisnogDokumenta::ProvjeriStavku(const StavkaSkladisna& s) {
    if (s.robaID.isEmpty())
        return {QStringLiteral("Niste upisali: Roba/usluga"), QStringLiteral("RobaID")};
    if (s.kolicina < 0)
        return {QStringLiteral("Količina ne može biti negativna."), QStringLiteral("Kolicina")};
    long double c = 0;
    if (!CijenaIzTeksta(s.cijenaTekst, c))
        return {QStringLiteral("Upisana cijena nije ispravan broj."), QStringLiteral("Cijena")};
    if (c < 0)
        return {QStringLiteral("Cijena ne može biti negativna."), QStringLiteral("Cijena")};
    return {};
}

int PravilaSkladisnogDokumenta::IduciBroj(const KljucBroja& k) const {
    return sales::PravilaZaglavljaProdaje(conn_).IduciBroj(k);
}

int PravilaSkladisnogDokumenta::IduciBrojNaDan(const KljucBroja& k) const {
    // The half-open range from midnight to midnight also catches dates that carry a time. On a day
    // without documents the maximum is 0, so the first number is 1.
    const int broj =
        framework::Skalar(
            conn_,
            "SELECT ISNULL(MAX(Broj), 0) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = "
            ":dok AND RadnaOrganizacijaID = :ro AND Datum >= :od AND Datum < :do",
            {{"dok", guidPravila(k.dokumentID)},
             {"ro", guidPravila(k.radnaOrganizacijaID)},
             {"od", QDateTime(k.datum, QTime(0, 0))},
             {"do", QDateTime(k.datum.addDays(1), QTime(0, 0))}})
            .toInt() +
        1;
    // The maximum above is of one day over all units, while this test is of one unit over the
    // whole year. If the day's highest is 4, the candidate is 5; when the unit already used 5 on
    // another day and its own counter stands at 9, the result is 9. IS NOT DISTINCT FROM lets a
    // null unit match a null unit, which "=" would not.
    const bool zauzet =
        framework::Skalar(
            conn_,
            "SELECT count(*) FROM FakturiranjeZaglavlja WHERE DokumentFakturiranjaID = :dok AND "
            "RadnaOrganizacijaID = :ro AND PoslovnaJedinicaID IS NOT DISTINCT FROM CAST(:pj AS "
            "uuid) AND extract(year FROM Datum) = :godina AND Broj = :broj",
            {{"dok", guidPravila(k.dokumentID)},
             {"ro", guidPravila(k.radnaOrganizacijaID)},
             {"pj", guidPravila(k.poslovnaJedinicaID)},
             {"godina", k.datum.year()},
             {"broj", broj}})
            .toInt() > 0;
    return zauzet ? std::max(broj, IduciBroj(k)) : broj;
}

int PravilaSkladisnogDokumenta::BrojNovogZaglavlja(const KljucBroja& k, int upisani, int predlozeni) const {
    return sales::PravilaZaglavljaProdaje(conn_).BrojNovogZaglavlja(k, upisani, predlozeni);
}

int PravilaSkladisnogDokumenta::Prenumeriraj(const KljucBroja& k) const {
    return sales::PravilaZaglavljaProdaje(conn_).Prenumeriraj(k, true);
}

} // namespace goods
