#include "pos/registar/StavkeEvidencije.h"

#include "funkcije/Cijene.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/sale/Transakcija.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QVariant>

namespace pos {

namespace {

using Dug = long double;

// A value shown with n decimals and read back.
double na(int n, Dug x) {
    return static_cast<double>(shell::ZaokruziNa(n, x));
}

// Algorithm of one treatment; `naknadaNaZaokruzenu` adds the fee to the rebated price already
// brought to the cent (the conversion into the tax-in-price treatment).
void obracunaj(CijeneStavkeEvidencije& c, bool naknadaNaZaokruzenu) {
    if (c.naknadaUpisiva)
        c.F = na(4, static_cast<Dug>(c.f) * c.Q);
    const Dug k = 1 + static_cast<Dug>(c.p) / 100;
    const Dug osnovica = c.porezUCijeni ? static_cast<Dug>(c.C) - c.f : static_cast<Dug>(c.C);
    c.RC = static_cast<double>(static_cast<Dug>(c.R) * osnovica / 100);
    c.RI = na(4, static_cast<Dug>(c.RC) * c.Q);
    c.S = na(4, (1 - static_cast<Dug>(c.R) / 100) * osnovica);
    c.SI = na(4, static_cast<Dug>(c.S) * c.Q);
    c.V = c.porezUCijeni ? na(4, c.S * (1 - 1 / k)) : na(4, static_cast<Dug>(c.S) * c.p / 100);
    c.VI = na(4, static_cast<Dug>(c.V) * c.Q);
    if (c.porezUCijeni)
        c.G = naknadaNaZaokruzenu ? na(2, static_cast<Dug>(na(2, c.S)) + c.f)
                                  : na(2, static_cast<Dug>(c.S) + c.f);
    else
        c.G = na(2, c.S * k + c.f);
    c.A = na(2, static_cast<Dug>(c.G) * c.Q);
    if (!c.porezUCijeni)
        c.SI = na(4, static_cast<Dug>(c.A) - c.VI - c.F);
}

QVariant kljucStavke(const QString& id) {
    return funkcije::KljucLiteral(id).isEmpty() ? QVariant() : QVariant(QString(id).remove('{').remove('}'));
}

QVariant tekstStavke(const QString& t) {
    return t.trimmed().isEmpty() ? QVariant() : QVariant(t.trimmed());
}

struct ZaglavljeStavki {
    bool postoji = false;
    QString PoslovnaJedinicaID, BlagajnaID, ZKI, GeneriraniDokumentID;
    QDate Datum;
};

ZaglavljeStavki procitajZaglavlje(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    ZaglavljeStavki z;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT PoslovnaJedinicaID, POSBlagajnaBlagajnaID, CAST(Datum AS date) AS Dan, "
        "COALESCE(FisZastitniKodIzdavatelja, '') AS ZKI, GeneriranFakturiranjeZaglavljaID FROM "
        "POSBlagajnaZaglavlja WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucStavke(ZaglavljeID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return z;
    z.postoji = true;
    z.PoslovnaJedinicaID = q.FieldByName("PoslovnaJedinicaID").AsString();
    z.BlagajnaID = q.FieldByName("POSBlagajnaBlagajnaID").AsString();
    z.Datum = q.FieldByName("Dan").AsDateTime().date();
    z.ZKI = q.FieldByName("ZKI").AsString().trimmed();
    z.GeneriraniDokumentID = q.FieldByName("GeneriranFakturiranjeZaglavljaID").AsString();
    return z;
}

QString zabranaZaglavlja(ado::TADOConnection& conn, const ZaglavljeStavki& z) {
    if (!z.ZKI.isEmpty())
        return QString::fromUtf8(kRacunSaZastitnimKodom);
    if (funkcije::POSBlagajnaZakljucena(conn, z.PoslovnaJedinicaID, z.BlagajnaID, z.Datum))
        return QString::fromUtf8("Blagajna je za taj datum zaključena.");
    return {};
}

void obrisiStavke(ado::TADOConnection& conn, const QString& uvjet, const QVariant& id) {
    for (const char* tablica : {"POSBlagajnaStavkeSerijskiBrojevi", "POSBlagajnaStavkeAtributi"}) {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tablica) +
                      QStringLiteral(" WHERE StavkaID IN (SELECT ID FROM POSBlagajnaStavke WHERE ") + uvjet +
                      QStringLiteral(" = :id)"));
        q.Parameters.ParamByName("id").SetValue(id, ado::ftGuid);
        q.ExecSQL();
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("DELETE FROM POSBlagajnaStavke WHERE ") + uvjet + QStringLiteral(" = :id"));
    q.Parameters.ParamByName("id").SetValue(id, ado::ftGuid);
    q.ExecSQL();
}

} // namespace

void ObracunajStavkuEvidencije(CijeneStavkeEvidencije& c) {
    obracunaj(c, false);
}

void PreracunajPoNamjeni(CijeneStavkeEvidencije& c, bool porezUCijeni, double p) {
    c.p = p;
    const Dug k = 1 + static_cast<Dug>(p) / 100;
    if (porezUCijeni)
        c.C = na(2, c.C * k + c.f);
    else
        c.C = static_cast<double>((static_cast<Dug>(c.C) - c.f) / k);
    c.porezUCijeni = porezUCijeni;
    obracunaj(c, porezUCijeni);
}

QString ZabranaPromjeneStavki(ado::TADOConnection& conn, const QString& ZaglavljeID, bool vlasnikBaze,
                              PromjenaEvidencije promjena) {
    if (!vlasnikBaze)
        return QString::fromUtf8(promjena == PromjenaEvidencije::Dodavanje
                                     ? "Nije dozvoljeno dodavanje podataka."
                                 : promjena == PromjenaEvidencije::Izmjena ? kNijeDozvoljenaIzmjena
                                                                           : kNijeDozvoljenoBrisanje);
    const ZaglavljeStavki z = procitajZaglavlje(conn, ZaglavljeID);
    if (!z.postoji)
        return QStringLiteral("Nije izabran račun.");
    return zabranaZaglavlja(conn, z);
}

void PostaviRobuStavke(ado::TADOConnection& conn, StavkaEvidencije& s, bool uSustavuPDV) {
    const ZaglavljeStavki z = procitajZaglavlje(conn, s.ZaglavljeID);
    CijeneStavkeEvidencije c;
    c.naknadaUpisiva =
        !z.PoslovnaJedinicaID.isEmpty() &&
        conn.ExecuteScalar(
                "SELECT COALESCE(PovratnaNaknada, 0) FROM FakturiranjePoslovneJedinice WHERE ID = " +
                funkcije::KljucLiteral(z.PoslovnaJedinicaID))
                .toInt() == 1;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT Naziv, PorezNaDodanuVrijednostID, COALESCE(CijenaEuro, 0) AS Cijena, "
        "COALESCE(AmbalazaIznosPovratneNaknadeEUR, 0) AS Naknada FROM FakturiranjeRoba WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucStavke(s.RobaID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty()) {
        s.RobaID.clear();
        s.RobaNaziv.clear();
        s.PorezNaDodanuVrijednostID.clear();
        c.Q = 1;
        s.NamjenaID = funkcije::DajIDNamjene(conn, 1, 1);
        c.porezUCijeni = true;
        ObracunajStavkuEvidencije(c);
        s.c = c;
        return;
    }
    s.RobaNaziv = q.FieldByName("Naziv").AsString().left(50);
    const QString porezRobe = q.FieldByName("PorezNaDodanuVrijednostID").AsString();
    const double stopa =
        uSustavuPDV ? funkcije::DajStopuPDVaRobe(conn, s.RobaID, QDateTime(z.Datum, QTime(0, 0))) : 0;
    if (uSustavuPDV && !porezRobe.isEmpty()) {
        s.PorezNaDodanuVrijednostID = porezRobe;
    } else {
        s.PorezNaDodanuVrijednostID =
            conn.ExecuteScalar(QStringLiteral("SELECT ZaglavljeID FROM PoreziNaDodanuVrijednostStavke WHERE "
                                              "Stopa = 0 ORDER BY OdDatuma LIMIT 1"))
                .toString();
    }
    c.Q = 1;
    c.C = q.FieldByName("Cijena").AsFloat();
    c.R = 0;
    if (c.naknadaUpisiva)
        c.f = q.FieldByName("Naknada").AsFloat();
    // The goods' price is without VAT: the item takes the purpose with the tax in the price.
    s.NamjenaID = funkcije::DajIDNamjene(conn, 1, 1);
    c.porezUCijeni = false;
    PreracunajPoNamjeni(c, true, stopa);
    s.c = c;
}

QString UpisiStavkuEvidencije(ado::TADOConnection& conn, StavkaEvidencije& s) {
    return UTransakciji(conn, [&] {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        if (s.ID.isEmpty())
            q.SQL.SetText(QStringLiteral(
                "INSERT INTO POSBlagajnaStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, NamjenaID, Opis, "
                "Napomena, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, IzlazniRabatCijena, "
                "IzlazniRabatIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, IzlazniIznos, "
                "PovratnaNaknadaCijena, PovratnaNaknadaIznos) SELECT :zag, COALESCE(MAX(RedniBroj), 0) + 1, "
                ":roba, :naziv, :namjena, :opis, :nap, :q, :c, :r, :rc, :ri, :pdv, :p, :a, :f, :ff FROM "
                "POSBlagajnaStavke WHERE ZaglavljeID = :zag RETURNING ID"));
        else
            q.SQL.SetText(QStringLiteral(
                "UPDATE POSBlagajnaStavke SET RobaID = :roba, RobaNaziv = :naziv, NamjenaID = :namjena, Opis "
                "= "
                ":opis, Napomena = :nap, IzlaznaKolicina = :q, IzlaznaCijena = :c, IzlazniRabatPosto = :r, "
                "IzlazniRabatCijena = :rc, IzlazniRabatIznos = :ri, PorezNaDodanuVrijednostID = :pdv, "
                "PorezNaDodanuVrijednostPosto = :p, IzlazniIznos = :a, PovratnaNaknadaCijena = :f, "
                "PovratnaNaknadaIznos = :ff WHERE ID = :id AND ZaglavljeID = :zag RETURNING ID"));
        auto& par = q.Parameters;
        if (!s.ID.isEmpty())
            par.ParamByName("id").SetValue(kljucStavke(s.ID), ado::ftGuid);
        par.ParamByName("zag").SetValue(kljucStavke(s.ZaglavljeID), ado::ftGuid);
        par.ParamByName("roba").SetValue(kljucStavke(s.RobaID), ado::ftGuid);
        par.ParamByName("naziv").SetValue(tekstStavke(s.RobaNaziv.left(50)), ado::ftString);
        par.ParamByName("namjena").SetValue(kljucStavke(s.NamjenaID), ado::ftGuid);
        par.ParamByName("opis").SetValue(tekstStavke(s.Opis), ado::ftString);
        par.ParamByName("nap").SetValue(tekstStavke(s.Napomena.left(200)), ado::ftString);
        par.ParamByName("q").SetValue(s.c.Q);
        par.ParamByName("c").SetValue(na(4, s.c.C));
        par.ParamByName("r").SetValue(s.c.R);
        par.ParamByName("rc").SetValue(na(4, s.c.RC));
        par.ParamByName("ri").SetValue(s.c.RI);
        par.ParamByName("pdv").SetValue(kljucStavke(s.PorezNaDodanuVrijednostID), ado::ftGuid);
        par.ParamByName("p").SetValue(s.c.p);
        par.ParamByName("a").SetValue(s.c.A);
        par.ParamByName("f").SetValue(s.c.f);
        par.ParamByName("ff").SetValue(s.c.F);
        q.Open();
        if (q.IsEmpty())
            throw std::runtime_error("Stavka nije pronađena na računu.");
        s.ID = q.FieldByName("ID").AsString();
        return s.ID;
    });
}

void ObrisiStavkuEvidencije(ado::TADOConnection& conn, const QString& StavkaID) {
    UTransakciji(conn, [&] {
        obrisiStavke(conn, QStringLiteral("ID"), kljucStavke(StavkaID));
        return 0;
    });
}

QString ZabranaBrisanjaRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID, bool vlasnikBaze,
                              bool iStavke) {
    if (!vlasnikBaze)
        return QString::fromUtf8(kNijeDozvoljenoBrisanje);
    const ZaglavljeStavki z = procitajZaglavlje(conn, ZaglavljeID);
    if (!z.postoji)
        return QStringLiteral("Nije izabran račun.");
    if (const QString zabrana = zabranaZaglavlja(conn, z); !zabrana.isEmpty())
        return zabrana;
    if (!z.GeneriraniDokumentID.isEmpty())
        return QString::fromUtf8(kRacunUDokumentu);
    if (!iStavke && conn.ExecuteScalar("SELECT COUNT(*) FROM POSBlagajnaStavke WHERE ZaglavljeID = " +
                                       funkcije::KljucLiteral(ZaglavljeID))
                            .toInt() > 0)
        return QString::fromUtf8(kPostojeStavke);
    return {};
}

void ObrisiRacunEvidencije(ado::TADOConnection& conn, const QString& ZaglavljeID) {
    UTransakciji(conn, [&] {
        obrisiStavke(conn, QStringLiteral("ZaglavljeID"), kljucStavke(ZaglavljeID));
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral("DELETE FROM POSBlagajnaZaglavlja WHERE ID = :id"));
        q.Parameters.ParamByName("id").SetValue(kljucStavke(ZaglavljeID), ado::ftGuid);
        q.ExecSQL();
        return 0;
    });
}

} // namespace pos
