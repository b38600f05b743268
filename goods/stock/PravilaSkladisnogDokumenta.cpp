#include "goods/stock/PravilaSkladisnogDokumenta.h"

#include "framework/FormHelpers.h"
#include "framework/Upit.h"
#include "funkcije/KnjizenjeRobnihDokumenata.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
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

QString htmlIspisa(const QString& s) {
    return s.toHtmlEscaped();
}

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

namespace {

struct RedakIspisa {
    int rb;
    QString naziv, jm;
    long double kolicina, cijena, rabat, nabavna, iznosIspisa;
};

struct PodaciIspisa {
    QString broj, datum, partner, ulazniDokument, udBroj, udDatum, jedinica;
    QList<RedakIspisa> redovi;
    long double ukupno = 0;
};

PodaciIspisa procitajIspis(ado::TADOConnection& conn, const QString& id, bool izlazni) {
    PodaciIspisa p;
    ado::TADOQuery z(nullptr, QStringLiteral("qIspisZaglavlja"));
    z.SetConnection(&conn);
    z.SQL.SetText(
        "SELECT z.Broj, z.Datum, pp.Naziv1 AS Partner, ud.Naziv AS UlazniDokument, z.UlazniDokumentBroj, "
        "z.UlazniDokumentDatum, pj.Naziv AS Jedinica FROM FakturiranjeZaglavlja z "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN FakturiranjeUlazniDokumenti ud ON ud.ID = z.UlazniDokumentID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID WHERE z.ID = :id");
    z.Parameters.ParamByName("id").SetValue(id);
    z.Open();
    if (z.IsEmpty())
        return p;
    p.broj = z.FieldByName("Broj").AsString();
    p.datum = z.FieldByName("Datum").AsDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    p.partner = z.FieldByName("Partner").AsString();
    p.ulazniDokument = z.FieldByName("UlazniDokument").AsString();
    p.udBroj = z.FieldByName("UlazniDokumentBroj").AsString();
    const QDateTime udd = z.FieldByName("UlazniDokumentDatum").AsDateTime();
    p.udDatum = udd.isValid() ? udd.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
    p.jedinica = z.FieldByName("Jedinica").AsString();
    ado::TADOQuery s(nullptr, QStringLiteral("qIspisStavki"));
    s.SetConnection(&conn);
    s.SQL.SetText(
        "SELECT s.RedniBroj, s.RobaNaziv, jm.Naziv AS JM, "
        "CAST(CASE WHEN :izl = 1 THEN s.IzlaznaKolicina ELSE s.UlaznaKolicina END AS double precision) AS "
        "Kol, "
        "CAST(CASE WHEN :izl = 1 THEN s.IzlaznaNabavnaCijena ELSE s.UlaznaCijena END AS double precision) AS "
        "C, "
        "CAST(CASE WHEN :izl = 1 THEN 0 ELSE ISNULL(s.UlazniRabatPosto, 0) END AS double precision) AS R, "
        "CAST(CASE WHEN :izl = 1 THEN s.IzlaznaNabavnaCijena ELSE s.UlaznaNabavnaCijena END AS double "
        "precision) "
        "AS NC, "
        "CAST(CASE WHEN :izl = 1 THEN s.IzlaznaNabavnaCijenaIznos ELSE s.UlaznaNabavnaCijenaIznos END AS "
        "double precision) AS NI "
        "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj");
    s.Parameters.ParamByName("izl").SetValue(izlazni ? 1 : 0);
    s.Parameters.ParamByName("id").SetValue(id);
    s.Open();
    for (s.First(); !s.Eof(); s.Next()) {
        RedakIspisa r{s.FieldByName("RedniBroj").AsInteger(), s.FieldByName("RobaNaziv").AsString(),
                      s.FieldByName("JM").AsString(),         s.FieldByName("Kol").AsFloat(),
                      s.FieldByName("C").AsFloat(),           s.FieldByName("R").AsFloat(),
                      s.FieldByName("NC").AsFloat(),          s.FieldByName("NI").AsFloat()};
        p.ukupno += ObracunPrimke::Zaokruzi(r.iznosIspisa, 2);
        p.redovi << r;
    }
    return p;
}

QString iznosIspisa(long double x, int n) {
    return shell::FormatirajIznos(x, n);
}

} // namespace

QString PravilaSkladisnogDokumenta::IspisHTML(const QString& zaglavljeID, const QString& nazivDokumenta,
                                              bool izlazni, bool ulazni) const {
    const PodaciIspisa p = procitajIspis(conn_, zaglavljeID, izlazni && !ulazni);
    QString h;
    h += "<h2>" + htmlIspisa(nazivDokumenta) + " br. " + htmlIspisa(p.broj) + "</h2>\n";
    h += "<table class=\"zaglavlje\">\n";
    auto red = [&](const QString& natpis, const QString& vrijednost) {
        h += "<tr><td>" + htmlIspisa(natpis) + "</td><td>" + htmlIspisa(vrijednost) + "</td></tr>\n";
    };
    red(QStringLiteral("Poslovna jedinica:"), p.jedinica);
    red(QStringLiteral("Datum:"), p.datum);
    red(QStringLiteral("Poslovni partner:"), p.partner);
    red(izlazni && !ulazni ? QStringLiteral("Izlazni dokument:") : QStringLiteral("Ulazni dokument:"),
        (p.ulazniDokument + " " + p.udBroj + " " + p.udDatum).trimmed());
    h += "</table>\n<table class=\"stavke\">\n<tr><th>R.br.</th><th>Naziv</th><th>JM</th><th>Količina</th>"
         "<th>Cijena</th><th>Rabat %</th><th>Nabavna cijena</th><th>Iznos</th></tr>\n";
    for (const RedakIspisa& r : p.redovi)
        h += "<tr><td>" + QString::number(r.rb) + "</td><td>" + htmlIspisa(r.naziv) + "</td><td>" +
             htmlIspisa(r.jm) + "</td><td class=\"broj\">" + iznosIspisa(r.kolicina, 3) +
             "</td><td class=\"broj\">" + iznosIspisa(r.cijena, 2) + "</td><td class=\"broj\">" +
             iznosIspisa(r.rabat, 2) + "</td><td class=\"broj\">" + iznosIspisa(r.nabavna, 2) +
             "</td><td class=\"broj\">" + iznosIspisa(r.iznosIspisa, 2) + "</td></tr>\n";
    h += "<tr><td colspan=\"7\"><b>Ukupno:</b></td><td class=\"broj\"><b>" + iznosIspisa(p.ukupno, 2) +
         "</b></td></tr>\n</table>\n";
    h += "<p>Izdao: ____________________ &nbsp; Primio: ____________________</p>\n";
    return h;
}

QString PravilaSkladisnogDokumenta::IspisTekst(const QString& zaglavljeID, const QString& nazivDokumenta,
                                               bool izlazni, bool ulazni) const {
    const PodaciIspisa p = procitajIspis(conn_, zaglavljeID, izlazni && !ulazni);
    const QString crta = QString(96, QLatin1Char('-'));
    QString t;
    t += nazivDokumenta + " br. " + p.broj + "   Datum: " + p.datum + "\r\n";
    t += "Poslovna jedinica: " + p.jedinica + "\r\nPoslovni partner: " + p.partner + "\r\n";
    t += "Stranica: 1\r\n" + crta + "\r\n";
    t += QStringLiteral("|%1|%2|%3|%4|%5|%6|\r\n")
             .arg(QStringLiteral("R.br."), 5)
             .arg(QStringLiteral("Naziv"), -30)
             .arg(QStringLiteral("Količina"), 13)
             .arg(QStringLiteral("Cijena"), 13)
             .arg(QStringLiteral("Rabat %"), 10)
             .arg(QStringLiteral("Iznos"), 16);
    t += crta + "\r\n";
    for (const RedakIspisa& r : p.redovi)
        t += QStringLiteral("|%1|%2|%3|%4|%5|%6|\r\n")
                 .arg(r.rb, 5)
                 .arg(r.naziv.left(30), -30)
                 .arg(iznosIspisa(r.kolicina, 3), 13)
                 .arg(iznosIspisa(r.cijena, 2), 13)
                 .arg(iznosIspisa(r.rabat, 2), 10)
                 .arg(iznosIspisa(r.iznosIspisa, 2), 16);
    t += crta + "\r\n" + QStringLiteral("Ukupno: %1\r\n").arg(iznosIspisa(p.ukupno, 2), 16);
    t += "\r\nIzdao: ____________________    Primio: ____________________\r\n";
    return t;
}

} // namespace goods
