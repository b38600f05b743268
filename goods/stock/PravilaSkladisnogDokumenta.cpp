#include "goods/stock/PravilaSkladisnogDokumenta.h"

#include "framework/FormHelpers.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "platform/ado/TADOConnection.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <stdexcept>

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
    if (klasa == QLatin1String("Izdatnice"))
        return QString::fromLatin1(funkcije::kKnjiziIzdatnice);
    return {};
}

Odbijanje PravilaSkladisnogDokumenta::ProvjeriZaglavlje(const ZaglavljeSkladisno& z) {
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
    if (t.isEmpty()) {
        cijena = 0;
        return true;
    }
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

SpremljeniSkladisniDokument PravilaSkladisnogDokumenta::Spremi(const NoviSkladisniDokument& d,
                                                               const QList<NovaStavkaSkladisna>& stavke) {
    // Every line is checked and computed before anything is written.
    QJsonArray redovi;
    long double vrijednost = 0;
    for (int i = 0; i < stavke.size(); ++i) {
        const NovaStavkaSkladisna& st = stavke[i];
        const Odbijanje o = ProvjeriStavku({st.robaID, st.kolicina, TekstCijene(st.cijena)});
        if (o)
            throw std::invalid_argument(
                QStringLiteral("Stavka %1: %2").arg(i + 1).arg(o.poruka).toStdString());
        VrijednostiPrimke v;
        v.P = st.cijena;
        v.Q = st.kolicina;
        v.r = st.rabatPosto;
        v.v = st.pdvPosto;
        v.UlaznaCijena = st.cijena;
        if (d.ulazni)
            ObracunPrimke(v, d.partnerIzvanPDVa, d.subjektUPDVu).IzCijene();
        vrijednost += v.UlaznaNabavnaCijenaIznos;
        auto n = [](long double x) { return QJsonValue(static_cast<double>(x)); };
        redovi.append(QJsonObject{{"rb", i + 1},
                                  {"roba", st.robaID},
                                  {"naziv", st.robaNaziv},
                                  {"uq", n(d.ulazni ? v.Q : 0)},
                                  {"iq", n(d.ulazni ? 0 : v.Q)},
                                  {"c", n(d.ulazni ? v.P : 0)},
                                  {"rp", n(v.r)},
                                  {"rc", n(v.UlazniRabatCijena)},
                                  {"ri", n(v.UlazniRabatIznos)},
                                  {"nc", n(v.UlaznaCijenaBezPDVa)},
                                  {"ni", n(v.UlazniIznosBezPDVa)},
                                  {"pc", n(v.UlaznaPDVCijena)},
                                  {"pi", n(v.UlazniPDVIznos)},
                                  {"bc", n(v.UlaznaCijenaSPDVom)},
                                  {"bi", n(v.UlazniIznosSPDVom)},
                                  {"tc", n(v.UlaznaNabavnaCijena)},
                                  {"ti", n(v.UlaznaNabavnaCijenaIznos)},
                                  {"v", n(v.v)}});
    }
    SpremljeniSkladisniDokument r;
    r.nabavnaVrijednost = vrijednost;
    framework::UTransakciji(conn_, [&] {
        r.broj = sales::PravilaZaglavljaProdaje(conn_).IduciBrojZakljucano(d.kljuc);
        const QDateTime sada = QDateTime::currentDateTime();
        r.id =
            framework::Skalar(
                conn_,
                "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, UlazniDokumentID, "
                "UlazniDokumentBroj, "
                "DatumIzdavanja, FiskalniBroj, Zakljucen, InsertUser, UpdateUser, InsertTime, UpdateTime) "
                "VALUES (:ro, :pj, :dok, :datum, :broj, :partner, :ud, :udbroj, :datum, :broj, 0, :korisnik, "
                ":korisnik, :sada, :sada) RETURNING ID",
                {{"ro", guidPravila(d.kljuc.radnaOrganizacijaID)},
                 {"pj", guidPravila(d.kljuc.poslovnaJedinicaID)},
                 {"dok", guidPravila(d.kljuc.dokumentID)},
                 {"datum", QDateTime(d.kljuc.datum, QTime(0, 0))},
                 {"broj", r.broj},
                 {"partner", guidPravila(d.poslovniPartnerID)},
                 {"ud", guidPravila(d.ulazniDokumentID)},
                 {"udbroj", d.ulazniDokumentBroj},
                 {"korisnik", d.korisnik},
                 {"sada", sada}})
                .toString();
        if (redovi.isEmpty())
            return;
        framework::Izvrsi(
            conn_,
            "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, UlaznaKolicina, "
            "IzlaznaKolicina, UlaznaCijena, UlazniRabatPosto, UlazniRabatCijena, UlazniRabatIznos, "
            "UlazniIznos, "
            "UlaznaCijenaBezPDVa, UlazniIznosBezPDVa, UlaznaPDVCijena, UlazniPDVIznos, UlaznaCijenaSPDVom, "
            "UlazniIznosSPDVom, UlaznaNabavnaCijena, UlaznaNabavnaCijenaIznos, PorezNaDodanuVrijednostPosto, "
            "IzlaznaCijena, IzlazniIznos, IzlaznaNabavnaCijena, IzlaznaNabavnaCijenaIznos, StanjeNabavno, "
            "InsertUser, UpdateUser, InsertTime, UpdateTime) "
            "SELECT :z, x.rb, x.roba, x.naziv, x.uq, x.iq, x.c, x.rp, x.rc, x.ri, 0, x.nc, x.ni, x.pc, x.pi, "
            "x.bc, x.bi, x.tc, x.ti, x.v, 0, 0, 0, 0, CASE WHEN :ulazni = 1 THEN x.uq END, "
            ":korisnik, :korisnik, :sada, :sada "
            "FROM jsonb_to_recordset(CAST(:stavke AS jsonb)) AS x(rb integer, roba uuid, naziv text, "
            "uq numeric, iq numeric, c numeric, rp double precision, rc numeric, ri numeric, nc numeric, "
            "ni numeric, pc numeric, pi numeric, bc numeric, bi numeric, tc numeric, ti numeric, v numeric)",
            {{"z", r.id},
             {"ulazni", d.ulazni ? 1 : 0},
             {"korisnik", d.korisnik},
             {"sada", sada},
             {"stavke", QString::fromUtf8(QJsonDocument(redovi).toJson(QJsonDocument::Compact))}});
    });
    return r;
}

} // namespace goods
