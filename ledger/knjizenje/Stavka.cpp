#include "ledger/knjizenje/Stavka.h"

#include "framework/Upit.h"
#include "ledger/knjizenje/Postavke.h"
#include "ledger/knjizenje/Temeljnica.h"
#include "platform/ado/TADOQuery.h"

#include <QRegularExpression>
#include <cmath>

namespace ledger::knjizenje {

using framework::Izvrsi;
using framework::Skalar;

std::optional<Konto> ProcitajKonto(ado::TADOConnection& conn, const QString& kontoID) {
    if (kontoID.isEmpty())
        return std::nullopt;
    ado::TADOQuery q(nullptr, QStringLiteral("qKonto"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT k.ID, k.Konto, k.Naziv, v.Naziv AS VrstaKonta, o.Naziv AS OpisKonta, t.Naziv AS TipKonta, "
        "k.KnjigaID FROM KontniPlan k LEFT JOIN VrsteKonta v ON v.ID = k.VrstaKontaID LEFT JOIN OpisiKonta o "
        "ON o.ID = k.OpisKontaID LEFT JOIN TipoviKonta t ON t.ID = k.TipKontaID WHERE k.ID = "
        "CAST(:id AS uuid)"));
    q.Parameters.ParamByName("id").SetValue(kontoID);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return Konto{q.FieldByName("ID").AsString(),        q.FieldByName("Konto").AsString(),
                 q.FieldByName("Naziv").AsString(),     q.FieldByName("VrstaKonta").AsString(),
                 q.FieldByName("OpisKonta").AsString(), q.FieldByName("TipKonta").AsString(),
                 q.FieldByName("KnjigaID").AsString()};
}

PoljaVrsteKonta PoljaPoVrstiKonta(const QString& vrsta) {
    if (vrsta == QStringLiteral("Analitički"))
        return {true, false, true, true, true, false};
    if (vrsta == QStringLiteral("Analitički s mjestom troška"))
        return {true, true, true, true, true, true};
    if (vrsta == QStringLiteral("Mjesto troška"))
        return {false, true, false, false, false, true};
    return {}; // "Sintetički"
}

std::optional<rtl::Currency> ProcitajIznos(const QVariant& v) {
    if (v.isNull() || !v.isValid())
        return rtl::Currency{};
    if (v.canConvert<rtl::Currency>() && v.userType() == qMetaTypeId<rtl::Currency>())
        return v.value<rtl::Currency>();
    if (v.userType() == QMetaType::Double || v.userType() == QMetaType::Float) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) >= 1e15)
            return std::nullopt;
        return rtl::Currency::fromDouble(d);
    }
    QString t = v.toString().trimmed();
    if (t.isEmpty())
        return rtl::Currency{};
    static const QRegularExpression hr(
        QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{3})*(,[0-9]+)?$|^-?[0-9]+(,[0-9]+)?$"));
    static const QRegularExpression sql(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (hr.match(t).hasMatch()) {
        t.remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    } else if (!sql.match(t).hasMatch()) {
        return std::nullopt;
    }
    if (t.section(QLatin1Char('.'), 0, 0).remove(QLatin1Char('-')).size() > 15)
        return std::nullopt;
    return rtl::Currency::parse(t);
}

ProvjerenaStavka ProvjeriStavku(ado::TADOConnection& conn, const PostavkeKnjizenja& postavke,
                                const QDate& datumTemeljnice, PodaciStavke& s) {
    ProvjerenaStavka r;
    if (!postavke.UPeriodu(datumTemeljnice)) {
        r.Odbijanje = {QStringLiteral("Datum je izvan perioda."), {}};
        return r;
    }
    if (s.KontoID.isEmpty()) {
        r.BezKonta = true;
        return r;
    }
    const std::optional<Konto> konto = ProcitajKonto(conn, s.KontoID);
    if (!konto) {
        r.Odbijanje = {QStringLiteral("Konto ne postoji u kontnom planu."), QStringLiteral("KontoID")};
        return r;
    }
    const PoljaVrsteKonta polja = PoljaPoVrstiKonta(konto->VrstaKonta);
    if (!polja.Partner)
        s.PoslovniPartnerID.clear();
    if (!polja.MjestoTroska)
        s.MjestoTroskaID.clear();
    if (!polja.VeznaOznaka)
        s.VeznaOznaka.clear();
    if (polja.PartnerObavezan && s.PoslovniPartnerID.isEmpty()) {
        r.Odbijanje = {QStringLiteral("Niste odabrali poslovnog partnera."),
                       QStringLiteral("PoslovniPartnerID")};
        return r;
    }
    if (polja.MjestoTroskaObavezno && s.MjestoTroskaID.isEmpty()) {
        r.Odbijanje = {QStringLiteral("Niste odabrali profitni centar / mjesto troška."),
                       QStringLiteral("MjestoTroskaID")};
        return r;
    }
    const std::optional<rtl::Currency> d = ProcitajIznos(s.Dugovni), p = ProcitajIznos(s.Potrazni);
    if (!d || !p) {
        r.Odbijanje = {QStringLiteral("Iznos nije ispravno upisan."), QStringLiteral("Dugovni")};
        return r;
    }
    r.Dugovni = d->roundedTo(2);
    r.Potrazni = p->roundedTo(2);
    if (r.Dugovni.raw() == 0 && r.Potrazni.raw() == 0) {
        r.Odbijanje = {QStringLiteral("Niste upisali iznos."), QStringLiteral("Dugovni")};
        return r;
    }
    if (polja.OtvoreniIznosi) {
        r.DugovniOtvoren = r.Dugovni;
        r.PotrazniOtvoren = r.Potrazni;
    }
    return r;
}

bool StavkaImaVezu(ado::TADOConnection& conn, const QString& stavkaID) {
    if (stavkaID.isEmpty())
        return false;
    return !Skalar(conn,
                   QStringLiteral(
                       "SELECT 1 FROM FinancijskoVeze WHERE Stavka1ID = CAST(:id AS uuid) OR Stavka2ID = "
                       "CAST(:id AS uuid) LIMIT 1"),
                   {{QStringLiteral("id"), stavkaID}})
                .isNull();
}

framework::Odbijanje RazlogZabraneBrisanjaStavke(ado::TADOConnection& conn, const PostavkeKnjizenja& postavke,
                                                 const QString& stavkaID, const QString& korisnik) {
    const QVariant z =
        Skalar(conn, QStringLiteral("SELECT ZaglavljeID FROM FinancijskoStavke WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), stavkaID}});
    if (z.isNull())
        return {};
    const QString zaglavljeID = z.toString();
    const QString status = StatusTemeljnice(conn, zaglavljeID);
    if (framework::Odbijanje o = ZabranaIzmjene(status))
        return o;
    if (framework::Odbijanje o = ZabranaRezervacije(conn, zaglavljeID, korisnik))
        return o;
    const QDate datum =
        Skalar(conn, QStringLiteral("SELECT Datum FROM FinancijskoZaglavlja WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), zaglavljeID}})
            .toDate();
    if (!postavke.UPeriodu(datum))
        return {QStringLiteral("Datum je izvan perioda."), {}};
    const auto imaRbr = [&](const char* sql) {
        return !Skalar(conn, QString::fromLatin1(sql), {{QStringLiteral("id"), stavkaID}}).isNull();
    };
    if (imaRbr("SELECT 1 FROM FinancijskoURA WHERE StavkaID = CAST(:id AS uuid) AND RbrKnjigeURA IS NOT NULL "
               "LIMIT 1"))
        return {QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige URA."), {}};
    if (imaRbr("SELECT 1 FROM FinancijskoIRA WHERE StavkaID = CAST(:id AS uuid) AND RbrKnjigeIRA IS NOT NULL "
               "LIMIT 1"))
        return {QStringLiteral("Ne možete brisati zapis koji ima generiran Redni broj knjige IRA."), {}};
    if (StavkaImaVezu(conn, stavkaID))
        return {QStringLiteral("Stavka je zatvorena i ne može se mijenjati."), {}};
    return {};
}

framework::Odbijanje ObrisiKnjizenje(ado::TADOConnection& conn, const QString& stavkaID) {
    framework::Odbijanje razlog;
    framework::UTransakciji(conn, [&] {
        // The numbering of the books may have given the row its number since the journal looked:
        // the row as it stands, held until the delete, decides.
        razlog = ZabranaBrisanjaBrojaKnjige(conn, QStringLiteral("SELECT CAST(:id AS uuid)"), stavkaID);
        if (razlog)
            return;
        const QVariant z = Skalar(
            conn, QStringLiteral("SELECT ZaglavljeID FROM FinancijskoStavke WHERE ID = CAST(:id AS uuid)"),
            {{QStringLiteral("id"), stavkaID}});
        const std::initializer_list<framework::Vrijednost> v{{QStringLiteral("id"), stavkaID}};
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoIzlazniERacuni SET FinancijskoZaglavljaID = NULL, FinancijskoStavkaID "
                   "= NULL, KnjizenjeIRA = 0 WHERE FinancijskoStavkaID = CAST(:id AS uuid)"),
               v);
        Izvrsi(conn,
               QStringLiteral(
                   "UPDATE FinancijskoUlazniERacuni SET FinancijskoZaglavljaID = NULL, FinancijskoStavkaID "
                   "= NULL, KnjizenjeURA = 0 WHERE FinancijskoStavkaID = CAST(:id AS uuid)"),
               v);
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoIRA WHERE StavkaID = CAST(:id AS uuid)"), v);
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoURA WHERE StavkaID = CAST(:id AS uuid)"), v);
        Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoStavke WHERE ID = CAST(:id AS uuid)"), v);
        if (!z.isNull())
            Izvrsi(conn, QStringLiteral("DELETE FROM FinancijskoR2Veze WHERE ZaglavljeID = CAST(:z AS uuid)"),
                   {{QStringLiteral("z"), z.toString()}});
    });
    return razlog;
}

} // namespace ledger::knjizenje
