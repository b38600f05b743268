#include "sales/dokumenti/TekstRacuna.h"

#include "framework/Upit.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "funkcije/IspisRacuna.h"
#include "funkcije/IznosiDokumenta.h"
#include "funkcije/KodoviSlike.h"
#include "funkcije/Numeracija.h"
#include "funkcije/POSRacuniKonstante.h"
#include "funkcije/PostavkeSubjektaNaDan.h"
#include "funkcije/PrelomTeksta.h"
#include "funkcije/Tablice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/CodePage.h"
#include "sales/dokumenti/PravilaZaglavljaProdaje.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"
#include "shell/CommonText.h"

#include <map>
#include <stdexcept>

namespace sales {

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString lijevo(const QString& s, int n) {
    return shell::PoravnajTekst(s, n, QStringLiteral("L"));
}
QString R(const QString& s, int n) {
    return shell::PoravnajTekst(s, n, QStringLiteral("R"));
}
QString iznosTekst(long double x, int n = 2) {
    return shell::FormatirajIznos(x, n);
}
// An amount with 2 decimals aligned right to 10: the column of every receipt amount.
QString iznos10(long double x) {
    return R(iznosTekst(x), 10);
}
long double zaokruziNa2(long double x) {
    return shell::ZaokruziNa(2, x);
}

// The placeholder with its line end first (so a line holding only it disappears), then bare.
void ukloni(QString& t, const QString& konstanta) {
    t.remove(konstanta + CRLF);
    t.remove(konstanta);
}

// "(Kn)" of the column captions as the home currency of the document's date.
void oznakaValute(ado::TADOConnection& conn, QString& t, const QDateTime& datum) {
    t.replace(QStringLiteral("(Kn)"), funkcije::KraticaDomaceValute(conn, datum) == QStringLiteral("€")
                                          ? QStringLiteral(" EUR")
                                          : QStringLiteral(" HRK"));
}

// The last two steps of every piece: the printer's code page, then its tags.
QString zaPisac(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& t, bool rezanje) {
    return ZamijeniOznakePisaca(shell::PretvoriZaPOSPrinter(conn, t, o.OznakaPosPrintera), rezanje);
}

QString predlozak(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& kolona) {
    return funkcije::DohvatiPostavkuPOSPrintera(conn, kolona, o.OznakaPosPrintera);
}

// The header table of a table family; only the two families exist.
QString tablicaZaglavlja(const QString& prefiks) {
    if (prefiks != QLatin1String("Fakturiranje") && prefiks != QLatin1String("POSBlagajna"))
        throw std::invalid_argument("receipt text: unknown table family " + prefiks.toStdString());
    return prefiks + QStringLiteral("Zaglavlja");
}

// One row of a query with one ":id" parameter; an empty map when there is none.
std::map<QString, QVariant> redak(ado::TADOConnection& conn, const QString& sql, const QString& id,
                                  const QString& ime = QStringLiteral("qTekstRacuna")) {
    ado::TADOQuery q(nullptr, ime);
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("id").SetValue(GuidParametar(id), ado::ftGuid);
    q.Open();
    std::map<QString, QVariant> r;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) {
            // Money arrives as the fixed-point type: kept as a plain number here.
            QVariant v = q.Fields(i).Value();
            if (!v.isNull() && v.metaType().id() >= QMetaType::User)
                v = q.Fields(i).AsFloat();
            r[q.Fields(i).FieldName().toLower()] = v;
        }
    return r;
}

struct Redak {
    std::map<QString, QVariant> v;
    QString s(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() || it->second.isNull() ? QString() : it->second.toString();
    }
    long double n(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() || it->second.isNull() ? 0 : static_cast<long double>(it->second.toDouble());
    }
    bool b(const char* ime) const { return n(ime) != 0 || s(ime) == QLatin1String("true"); }
    QDateTime d(const char* ime) const {
        const auto it = v.find(QString::fromLatin1(ime).toLower());
        return it == v.end() ? QDateTime() : it->second.toDateTime();
    }
};

// The shortest decimal text of a rate ("5", "13", "5,5").
QString stopa(long double x) {
    return QString::number(static_cast<double>(x), 'g', 15).replace('.', ',');
}

bool prazanGuid(const QString& id) {
    QString t = id;
    t.remove('{').remove('}').remove('-').remove('0');
    return t.trimmed().isEmpty();
}

} // namespace

QString ZamijeniOznakePisaca(const QString& tekst, bool rezanje) {
    // Each byte as the character that windows-1250 writes as that byte.
    auto b = [](std::initializer_list<int> bajtovi) {
        QByteArray a;
        for (int x : bajtovi)
            a.append(static_cast<char>(x));
        return rtl::fromWindows1250(a);
    };
    const QString ESC = b({0x1B});
    struct Oznaka {
        const char* tag;
        QString kod;
        bool rezac;
    };
    const Oznaka oznake[] = {
        {"#EpsonF1#", ESC + b({0x21, 0x00}), false},
        {"#EpsonF2#", ESC + b({0x21, 0x01}), false},
        {"#EpsonE#", ESC + b({0x21, 0x08}), false},
        {"#/EpsonE#", ESC + b({0x21, 0x00}), false},
        {"#EpsonDH#", ESC + b({0x21, 0x10}), false},
        {"#/EpsonDH#", ESC + b({0x21, 0x00}), false},
        {"#EpsonDW#", ESC + b({0x21, 0x20}), false},
        {"#/EpsonDW#", ESC + b({0x21, 0x00}), false},
        {"#EpsonSP#", ESC + b({0x32}) + ESC + b({0x33, 0x18}), false},
        {"#/EpsonSP#", ESC + b({0x32}), false},
        {"#B#", ESC + b({0x45}), false},
        {"#/B#", ESC + b({0x46}), false},
        {"#C#", ESC + b({0x0F}), false},
        {"#/C#", b({0x12}), false},
        {"#DW#", ESC + b({0x57, 0x31}), false},
        {"#/DW#", ESC + b({0x57, 0x30}), false},
        {"#DH#", ESC + b({0x77, 0x31}), false},
        {"#/DH#", ESC + b({0x77, 0x30}), false},
        {"#RezacEpson#", ESC + b({0x69}), true},
        {"#RezacStar#", ESC + b({0x64, 0x30}), true},
        {"#RezacStarSP#", ESC + b({0x64, 0x31}), true},
        {"#RezacMicroPOS#", ESC + b({0x6D}), true},
        {"#LadicaEpson#", ESC + b({0x70, 0xDB, 0x19, 0x64}), false},
        {"#LadicaStar#", b({0x1C}), false},
        {"#LadicaPosiflex1#", ESC + b({0x70, 0x01, 0x32, 0x64}), false},
        {"#LadicaPosiflex2#", ESC + b({0x70, 0x00, 0x7F}), false},
        {"#LadicaPoslink1#", ESC + b({0x70, 0x00, 0x64, 0xFA}), false},
        {"#LadicaPoslink2#", b({0x07}), false},
        {"#LadicaCitizen1#", ESC + b({0x70, 0x00, 0x32, 0xFA}), false},
        {"#LadicaCitizen2#", ESC + b({0x70, 0x01, 0x32, 0xFA}), false},
        {"#Zvono1#", ESC + b({0x70, 0x01, 0x19, 0x32}), false},
        {"#Zvono2#", ESC + b({0x70, 0x00, 0x14}), false},
        {"#Zvono25#", ESC + b({0x70, 0x00, 0x19}), false},
        {"#Zvono30#", ESC + b({0x70, 0x00, 0x1E}), false},
        {"#Zvono35#", ESC + b({0x70, 0x00, 0x23}), false},
        {"#Zvono40#", ESC + b({0x70, 0x00, 0x28}), false},
        {"#Zvono45#", ESC + b({0x70, 0x00, 0x2D}), false},
        {"#Zvono50#", ESC + b({0x70, 0x00, 0x32}), false},
        {"#PosBeep1#", ESC + b({0x28, 0x41}), false},
        {"#PosBeep2#", ESC + b({0x07}), false},
        {"#PosBeep3#", ESC + b({0x28, 0x41, 0x03, 0x00, 0x61, 0x02}) + QChar(0x012C), false},
        {"#PosBeep4#", ESC + b({0x28, 0x41, 0x03, 0x00, 0x30, 0x32, 0x30, 0x0A}), false},
    };
    QString t = tekst;
    for (const Oznaka& o : oznake)
        t.replace(QString::fromLatin1(o.tag), o.rezac && !rezanje ? QString() : o.kod);
    return t;
}

QString PopuniRasponskuKonstantu(const QString& predlozak, const QString& naziv, const QString& vrijednost,
                                 int duljina) {
    const funkcije::recPOSRacuniParsirajKonstantu k =
        funkcije::POSRacuniParsirajKonstantu(predlozak, naziv, duljina);
    const QString dio = vrijednost.mid(qMax(0, k.Pocetak - 1), qMax(0, k.Duljina)).trimmed();
    QString t = predlozak;
    return t.replace(k.Naziv, lijevo(dio, k.Duljina));
}

QString POSRacunPopuniFirmu(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                            const QString& zaglavljeID, const QString& prefiksTablice, QString t) {
    const Redak ro{redak(
        conn,
        QStringLiteral("SELECT ro.Naziv, ro.Naziv1, ro.Naziv2, ro.Adresa, ro.Adresa_KucniBroj, "
                       "ro.Adresa_DodatakKucnomBroju, ro.Mjesto, ro.Telefon, ro.Telefax, ro.EMail, "
                       "ro.PorezniBroj, ro.MaticniBroj, rn.Broj AS RacunBroj, b.Naziv AS Banka "
                       "FROM RadneOrganizacije ro LEFT JOIN Racuni rn ON rn.ID = (SELECT r.ID FROM Racuni r "
                       "WHERE r.RadnaOrganizacijaID = ro.ID AND r.Glavni = 1 AND r.PoslovniPartnerID IS NULL "
                       "LIMIT 1) LEFT JOIN Banke b ON b.ID = rn.BankaID WHERE ro.ID = :id"),
        o.RadnaOrganizacijaID, QStringLiteral("qPOSRacunPopuniFirmu"))};
    QString adresa = ro.s("Adresa");
    if (!ro.s("Adresa_KucniBroj").isEmpty())
        adresa += QLatin1Char(' ') + ro.s("Adresa_KucniBroj");
    adresa += ro.s("Adresa_DodatakKucnomBroju");
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#RO_Naziv#"), ro.s("Naziv"), 35);
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#RO_Naziv1#"), ro.s("Naziv1"), 35);
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#RO_Naziv2#"), ro.s("Naziv2"), 35);
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#RO_Adresa#"), adresa, 35);
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#RO_Mjesto#"), ro.s("Mjesto"), 35);
    t.replace(QStringLiteral("#RO_Telefon#"), lijevo(ro.s("Telefon"), 15));
    t.replace(QStringLiteral("#RO_Telefax#"), lijevo(ro.s("Telefax"), 15));
    t.replace(QStringLiteral("#RO_Email#"), lijevo(ro.s("EMail"), 40));
    t.replace(QStringLiteral("#RO_MB#"), lijevo(ro.s("MaticniBroj"), 13));
    t.replace(QStringLiteral("#RO_Banka#"), lijevo(ro.s("Banka"), 15));
    long double cekovi = 0;
    if (!zaglavljeID.trimmed().isEmpty() && !prefiksTablice.trimmed().isEmpty()) {
        QString c =
            funkcije::DohvatiPodatakKolone(conn, tablicaZaglavlja(prefiksTablice), QStringLiteral("Cekovi"),
                                           QStringLiteral("ID"), zaglavljeID);
        bool ok = false;
        cekovi = c.replace(',', '.').toDouble(&ok);
        if (!ok)
            cekovi = 0;
    }
    if (cekovi != 0) {
        // Paid by bank transfer: the account goes under the OIB as an IBAN line.
        t.replace(QStringLiteral("#RO_OIB#"), lijevo(ro.s("PorezniBroj"), 11) + CRLF +
                                                  lijevo(QStringLiteral("IBAN: ") + ro.s("RacunBroj"), 30) +
                                                  CRLF);
    } else {
        t.replace(QStringLiteral("#RO_Racun#"), lijevo(ro.s("RacunBroj"), 20));
        t.replace(QStringLiteral("#RO_OIB#"), lijevo(ro.s("PorezniBroj"), 11));
    }
    // Receipt printers get no raster logo here: the placeholder goes with its line.
    ukloni(t, QStringLiteral("#RO_Logo#"));
    return t;
}

QString POSRacunPopuniPoslovnuJedinicu(ado::TADOConnection& conn, QString t, const QString& zaglavljeID,
                                       const QString& prefiksTablice) {
    Redak pj;
    if (!zaglavljeID.trimmed().isEmpty())
        pj.v = redak(
            conn,
            QStringLiteral("SELECT pj.Naziv, pj.UlicaIBroj, pj.Mjesto, pj.Telefon, pj.KontaktOsoba "
                           "FROM FakturiranjePoslovneJedinice pj INNER JOIN %1 z ON z.PoslovnaJedinicaID = "
                           "pj.ID WHERE z.ID = :id")
                .arg(tablicaZaglavlja(prefiksTablice)),
            zaglavljeID, QStringLiteral("qPOSRacunPopuniPoslovnuJedinicu"));
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#PJ_Naziv#"), pj.s("Naziv"), 35);
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#PJ_Adresa#"), pj.s("UlicaIBroj"), 35);
    t = PopuniRasponskuKonstantu(t, QStringLiteral("#PJ_Mjesto#"), pj.s("Mjesto"), 35);
    t.replace(QStringLiteral("#PJ_Telefon#"), lijevo(pj.s("Telefon"), 15));
    t.replace(QStringLiteral("#PJ_Kontakt#"), lijevo(pj.s("KontaktOsoba"), 20));
    return t;
}

// --- header -------------------------------------------------------------------------------

namespace {

// The title of the receipt: a cash receipt without credit by its register mark, any other
// document by the short form of its kind's name.
QString nazivRacuna(const QString& klasa, long double kredit, const QString& oznakaBlagajne,
                    const QString& dokument) {
    if (klasa == QStringLiteral("Gotovinski računi") && kredit == 0)
        return oznakaBlagajne.isEmpty() ? QStringLiteral("UKUPNO GOTOVINSKI RN")
                                        : QStringLiteral("RAČUN BR.");
    static const std::map<QString, QString> kratko = {
        {QStringLiteral("Računi"), QStringLiteral("Račun")},
        {QStringLiteral("Ponude"), QStringLiteral("Ponuda")},
        {QStringLiteral("Izdatnice"), QStringLiteral("Izdatnica")},
        {QStringLiteral("Otpremnice"), QStringLiteral("Otpremnica")},
        {QStringLiteral("Računi-otpremnice"), QStringLiteral("Račun-otpremnica")}};
    QString n = dokument;
    const auto it = kratko.find(dokument);
    if (it != kratko.end())
        n = it->second;
    else if (n.size() > 16)
        n = n.left(15) + QLatin1Char('.');
    return shell::VelikaSlova(n) + QStringLiteral(" BR.");
}

} // namespace

QString FormirajPOSRacunZaglavlje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                  const QString& zaglavljeID, bool bezIznosa) {
    QString t = predlozak(conn, o, QStringLiteral("POSRacunZaglavlje"));
    t = POSRacunPopuniFirmu(conn, o, zaglavljeID, QStringLiteral("Fakturiranje"), t);
    t = POSRacunPopuniPoslovnuJedinicu(conn, t, zaglavljeID, QStringLiteral("Fakturiranje"));
    const QString vrstaRacuna = funkcije::POSRacunDajVrstuRacuna(conn, o.RadnaOrganizacijaID);
    const Redak z{redak(
        conn,
        QStringLiteral("SELECT z.Broj, z.FiskalniBroj, z.FisDatumVrijemeIzdavanja, z.Datum, "
                       "z.BrojPratecegDokumenta, z.Opis, z.Napomena, z.Kredit, z.PoslovniPartnerID, "
                       "d.Naziv AS Dokument, k.Naziv AS Klasa, d.FiskalnaOznakaBlagajne, pj.FiskalnaOznakaPJ "
                       "FROM FakturiranjeZaglavlja z "
                       "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                       "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
                       "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
                       "WHERE z.ID = :id"),
        zaglavljeID, QStringLiteral("qIspisiPOSRacunZaglavlje"))};
    const QString klasa = z.s("Klasa");
    const QString broj = klasa == QStringLiteral("Računi") || klasa == QStringLiteral("Gotovinski računi")
                             ? z.s("FiskalniBroj")
                             : z.s("Broj");
    const QString oznakaBlagajne = z.s("FiskalnaOznakaBlagajne");
    QString oznake = QLatin1Char('-') + z.s("FiskalnaOznakaPJ");
    if (!oznakaBlagajne.isEmpty())
        oznake += QLatin1Char('-') + oznakaBlagajne;
    const QDateTime izdan = z.d("FisDatumVrijemeIzdavanja");
    const QDateTime datum = z.d("Datum");

    t = PopuniRasponskuKonstantu(t, QStringLiteral("#Dokument#"), z.s("Dokument"), 10);
    const QString prateci = z.s("BrojPratecegDokumenta");
    t.replace(QStringLiteral("#Broj#"),
              prateci.isEmpty()
                  ? lijevo(broj + oznake, 17)
                  : lijevo(broj + CRLF + QStringLiteral("PRATEĆI DOK.: ") + prateci + oznake, 31));
    t.replace(QStringLiteral("#Datum#"),
              lijevo((izdan.isValid() ? izdan : datum).toString(QStringLiteral("dd.MM.yyyy")), 10));
    t.replace(QStringLiteral("#Vrijeme#"),
              lijevo(izdan.isValid() ? izdan.toString(QStringLiteral("HH:mm:ss")) : QString(), 8));
    t.replace(QStringLiteral("#NazivRacuna#"),
              nazivRacuna(klasa, z.n("Kredit"), oznakaBlagajne, z.s("Dokument")));
    if (!z.s("Opis").isEmpty())
        t.replace(QStringLiteral("#Opis#"), QStringLiteral("Opis: ") + z.s("Opis"));
    if (!z.s("Napomena").isEmpty())
        t.replace(QStringLiteral("#Napomena#"), QStringLiteral("Napomena: ") + z.s("Napomena"));

    // The buyer block.
    const QString partnerID = z.s("PoslovniPartnerID");
    Redak pp;
    if (!partnerID.isEmpty() && !prazanGuid(partnerID))
        pp.v = redak(conn,
                     QStringLiteral("SELECT p.Naziv1, p.Naziv2, p.Adresa, p.Mjesto, p.PorezniBroj, "
                                    "p.PoslovniPartnerOznakaDokumenta, p.PoslovniPartnerNazivDokumenta, "
                                    "po.Broj AS PostaBroj, po.Naziv AS PostaNaziv FROM PoslovniPartneri p "
                                    "LEFT JOIN Poste po ON po.ID = p.PostaID WHERE p.ID = :id"),
                     partnerID, QStringLiteral("qIspisiPOSRacunZaglavljePartner"));
    if (pp.v.empty()) {
        ukloni(t, QStringLiteral("#VrstaRacuna#"));
        ukloni(t, QStringLiteral("#Kupac#"));
    } else {
        t.replace(QStringLiteral("#VrstaRacuna#"), lijevo(vrstaRacuna, 3) + CRLF);
        if (t.contains(QStringLiteral("#Kupac#"))) {
            QString blok;
            bool prvi = true;
            const auto dodaj = [&](const QString& redak) {
                blok += prvi ? redak : CRLF + QString(7, u' ') + redak;
                prvi = false;
            };
            if (!pp.s("Naziv1").trimmed().isEmpty())
                dodaj(QStringLiteral("Kupac: ") + lijevo(pp.s("Naziv1"), 30));
            else
                blok = QStringLiteral("Kupac: ");
            if (!pp.s("Naziv2").isEmpty())
                dodaj(lijevo(pp.s("Naziv2"), 30));
            if (!pp.s("PostaBroj").isEmpty() || !pp.s("PostaNaziv").isEmpty())
                dodaj((pp.s("PostaBroj").isEmpty() ? QString() : lijevo(pp.s("PostaBroj"), 6)) +
                      (pp.s("PostaNaziv").isEmpty() ? QString() : lijevo(pp.s("PostaNaziv"), 25)));
            if (!pp.s("Mjesto").isEmpty())
                dodaj(lijevo(pp.s("Mjesto"), 30));
            if (!pp.s("Adresa").isEmpty())
                dodaj(lijevo(pp.s("Adresa"), 30));
            dodaj(QStringLiteral("OIB: ") + lijevo(pp.s("PorezniBroj"), 11));
            if (!pp.s("PoslovniPartnerOznakaDokumenta").isEmpty())
                blok += CRLF + pp.s("PoslovniPartnerOznakaDokumenta").trimmed();
            if (!pp.s("PoslovniPartnerNazivDokumenta").isEmpty())
                blok += QLatin1Char(' ') + pp.s("PoslovniPartnerNazivDokumenta").trimmed();
            blok += CRLF;
            t.replace(QStringLiteral("#Kupac#"), blok);
        }
    }
    ukloni(t, QStringLiteral("#Opis#"));
    ukloni(t, QStringLiteral("#Napomena#"));
    for (const char* k : {"#Opis#", "#Napomena#", "#Pozicija#", "#BrojNarudzbe#"})
        t.remove(QString::fromLatin1(k));
    if (bezIznosa)
        for (const char* k : {" PDV posto", " Cijena", " Iznos", "(Kn)", " x", " ="})
            t.remove(QString::fromLatin1(k));
    oznakaValute(conn, t, datum);
    return zaPisac(conn, o, t, true);
}

// --- items --------------------------------------------------------------------------------

QStringList FormirajPOSRacunStavke(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                   const QString& zaglavljeID, bool bezIznosa) {
    const QString sablon = predlozak(conn, o, QStringLiteral("POSRacunStavke"));
    const Redak vrsta{
        redak(conn,
              QStringLiteral("SELECT ISNULL(d.IspisStavkeValutaKonverzija, 0) AS Konverzija "
                             "FROM FakturiranjeZaglavlja z INNER JOIN FakturiranjeDokumenti d ON d.ID = "
                             "z.DokumentFakturiranjaID WHERE z.ID = :id"),
              zaglavljeID, QStringLiteral("qTemp"))};
    ado::TADOQuery q(nullptr, QStringLiteral("qIspisiPOSRacunStavke"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT s.ID, s.RedniBroj, s.RobaNaziv, ISNULL(s.IzlaznaKolicina, 0) AS IzlaznaKolicina, "
        "ISNULL(s.IzlaznaCijena, 0) AS IzlaznaCijena, ISNULL(s.IzlazniIznos, 0) AS IzlazniIznos, "
        "ISNULL(s.IzlazniRabatPosto, 0) AS IzlazniRabatPosto, "
        "ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS PorezNaDodanuVrijednostPosto, "
        "ISNULL(s.PovratnaNaknadaCijena, 0) AS PovratnaNaknadaCijena, "
        "ROUND(ISNULL(s.IzlaznaOsnovnaCijenaSPDVom, 0), 2) AS IzlaznaOsnovnaCijenaSPDVom, s.Opis, "
        "r.Oznaka, ISNULL(r.Masa, 0) AS Masa, ISNULL(kl.KlasifikatorCijena, 0) AS KlasifikatorCijena, "
        "jm.Oznaka AS Mjera, jm2.Oznaka AS MjeraMase, ISNULL(n.PorezUCijeni, 0) AS PorezUCijeni, z.Datum "
        "FROM FakturiranjeStavke s INNER JOIN FakturiranjeZaglavlja z ON z.ID = s.ZaglavljeID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID "
        "LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID "
        "LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID "
        "LEFT JOIN FakturiranjeJediniceMjere jm2 ON jm2.ID = r.MedjuodnosJedinicaMjereID "
        "LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
        "WHERE s.ZaglavljeID = :id ORDER BY s.RedniBroj"));
    q.Parameters.ParamByName("id").SetValue(GuidParametar(zaglavljeID), ado::ftGuid);
    q.Open();
    const QDateTime datum = q.IsEmpty() ? QDateTime() : q.FieldByName("Datum").AsDateTime();
    const bool drugaValuta = !q.IsEmpty() && vrsta.b("Konverzija") && !bezIznosa &&
                             funkcije::IskazUDrugojValuti(conn, true, datum);
    const QString kratica = q.IsEmpty() ? QString() : funkcije::KraticaDomaceValute(conn, datum);
    QStringList blokovi;
    for (q.First(); !q.Eof(); q.Next()) {
        auto n = [&q](const char* f) { return static_cast<long double>(q.FieldByName(f).AsFloat()); };
        auto s = [&q](const char* f) { return q.FieldByName(f).AsString(); };
        QString t =
            drugaValuta
                ? funkcije::FormirajRedakIznosaDV(sablon, funkcije::OznakaValuteIskaza(conn, true, datum))
                : sablon;
        const long double kolicina = n("IzlaznaKolicina");
        const long double cijena = kolicina == 0 ? 0 : zaokruziNa2(n("IzlazniIznos") / kolicina);
        const long double pdv = n("PorezNaDodanuVrijednostPosto");
        const bool porezUCijeni = n("PorezUCijeni") == 1;
        const long double osnovaPopusta = porezUCijeni ? zaokruziNa2(n("IzlaznaCijena"))
                                                       : zaokruziNa2(n("IzlaznaCijena") * (1 + pdv / 100));
        const long double iznosStavke = n("IzlazniIznos");
        const QString naziv = s("RobaNaziv");

        t = PopuniRasponskuKonstantu(t, QStringLiteral("#Roba#"), naziv, 30);
        {
            const funkcije::recPOSRacuniParsirajKonstantu k =
                funkcije::POSRacuniParsirajKonstantu(t, QStringLiteral("#Roba2#"), 30);
            const QString dio = naziv.mid(qMax(0, k.Pocetak - 1), qMax(0, k.Duljina)).trimmed();
            if (k.Pocetak > 1 && !dio.isEmpty())
                t.replace(k.Naziv, lijevo(dio, k.Duljina));
            else
                ukloni(t, k.Naziv);
        }
        t.replace(QStringLiteral("#Rbr#"), R(s("RedniBroj"), 3));
        t.replace(QStringLiteral("#Mjera#"), lijevo(s("Mjera"), 3));
        t.replace(QStringLiteral("#Oznaka#"), lijevo(s("Oznaka"), 5));
        t.replace(QStringLiteral("#PDVPosto#"), bezIznosa ? QString(5, u' ') : R(iznosTekst(pdv, 0), 5));
        if (t.contains(QStringLiteral("#POPUST#")) && n("IzlazniRabatPosto") != 0 && !bezIznosa)
            t.replace(QStringLiteral("#POPUST#"),
                      QStringLiteral("Cijena: ") + iznos10(osnovaPopusta) + QStringLiteral(" Popust: ") +
                          R(iznosTekst(n("IzlazniRabatPosto")), 5) + QLatin1Char('%'));
        if (t.contains(QStringLiteral("#POVRATNA_NAKNADA#")) && n("PovratnaNaknadaCijena") != 0 && !bezIznosa)
            t.replace(QStringLiteral("#POVRATNA_NAKNADA#"), QStringLiteral("U cijeni je povratna naknada ") +
                                                                kratica + QStringLiteral(": ") +
                                                                R(iznosTekst(n("PovratnaNaknadaCijena")), 6));
        if (t.contains(QStringLiteral("#Masa#")) && n("Masa") != 0) {
            QString masa = lijevo(iznosTekst(n("Masa"), 3) + QLatin1Char(' ') + s("MjeraMase"), 38);
            if (n("KlasifikatorCijena") != 0 && !bezIznosa)
                masa +=
                    QStringLiteral(" * ") + iznosTekst(n("KlasifikatorCijena")) + QLatin1Char(' ') + kratica;
            t.replace(QStringLiteral("#Masa#"), QStringLiteral("Masa: ") + masa);
        }
        t.replace(QStringLiteral("#IzlaznaOsnovnaCijena#"),
                  bezIznosa ? QString(10, u' ') : R(iznosTekst(n("IzlaznaOsnovnaCijenaSPDVom"), 3), 10));
        t.replace(QStringLiteral("#IzlaznaKolicina#"), R(iznosTekst(kolicina, 3), 10));
        t.replace(QStringLiteral("#IzlaznaCijena#"), bezIznosa ? QString(10, u' ') : iznos10(cijena));
        t.replace(QStringLiteral("#IzlazniIznos#"), bezIznosa ? QString(10, u' ') : iznos10(iznosStavke));
        if (drugaValuta) {
            t.replace(QStringLiteral("#IzlaznaCijenaDV#"),
                      iznos10(funkcije::PretvoriIznosUValutuIskaza(conn, true, static_cast<double>(cijena),
                                                                   datum)));
            t.replace(QStringLiteral("#IzlazniIznosDV#"),
                      iznos10(funkcije::PretvoriIznosUValutuIskaza(conn, true,
                                                                   static_cast<double>(iznosStavke), datum)));
        }
        if (t.contains(QStringLiteral("#SerijskiBrojevi#"))) {
            ado::TADOQuery sb(nullptr, QStringLiteral("qSerijskiBrojevi"));
            sb.SetConnection(&conn);
            sb.SQL.SetText(
                QStringLiteral("SELECT SerijskiBroj, Kolicina, Opis FROM FakturiranjeStavkeSerijskiBrojevi "
                               "WHERE StavkaID = :id ORDER BY SerijskiBroj"));
            sb.Parameters.ParamByName("id").SetValue(GuidParametar(s("ID")), ado::ftGuid);
            sb.Open();
            QStringList redovi;
            for (sb.First(); !sb.Eof(); sb.Next()) {
                if (sb.FieldByName("SerijskiBroj").AsString().isEmpty())
                    continue;
                QString r = lijevo(QStringLiteral("- SN: ") + sb.FieldByName("SerijskiBroj").AsString() +
                                       QStringLiteral(", Kol: ") + sb.FieldByName("Kolicina").AsString(),
                                   39);
                if (!sb.FieldByName("Opis").AsString().isEmpty())
                    r += CRLF + sb.FieldByName("Opis").AsString();
                redovi << r;
            }
            if (!redovi.isEmpty())
                t.replace(QStringLiteral("#SerijskiBrojevi#"), redovi.join(CRLF));
        }
        if (t.contains(QStringLiteral("#stOpis#")) && !s("Opis").isEmpty())
            t.replace(QStringLiteral("#stOpis#"), QStringLiteral("Opis: ") + s("Opis"));
        for (const char* k :
             {"#POPUST#", "#POVRATNA_NAKNADA#", "#stOpis#", "#SerijskiBrojevi#", "#AtributiRobe#", "#Masa#"})
            ukloni(t, QString::fromLatin1(k));
        if (bezIznosa)
            for (const char* k : {" %", " x ", " = "})
                t.remove(QString::fromLatin1(k));
        blokovi << zaPisac(conn, o, t, true);
    }
    return blokovi;
}

// --- footer -------------------------------------------------------------------------------

QString FormirajPOSRacunPodnozje(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o,
                                 const QString& zaglavljeID, bool bezIznosa, bool rezanjePapira) {
    QString t = predlozak(conn, o, QStringLiteral("POSRacunPodnozje"));
    const Redak z{redak(
        conn,
        QStringLiteral(
            "SELECT z.Datum, z.Gotovina, z.Cekovi, z.Kartice, z.Kredit, z.Ostalo, z.Uplata, z.KarticaID, "
            "ka.Naziv AS KarticaNaziv, z.NagradaGotovina, z.NagradaKartice, z.NagradaOstalo, "
            "z.FisNagradaDatumVrijemeIzdavanja, z.IznosUkupnoPotrazuje, z.FisZastitniKodIzdavatelja, "
            "ISNULL(z.FisZastitniKodJeBezPotpisa, 0) AS ZkiBezPotpisa, z.FisJIR, "
            "z.Opis, z.Napomena, dj.Oznaka AS Operater, dj.DjelatnikOznakaDokumenta, "
            "dj.DjelatnikBrojDokumenta, "
            "z.OznakaPratecegDokumenta, z.PoslovniPartnerID, ISNULL(d.NeIspisujFiskalniQrKodNaPosPrinteru, "
            "0) AS "
            "BezQr, d.QrCodePodnozjePosRnData, d.QrCodePodnozjePosRnTekst, "
            "d.QrCodePodnozjePosKalkulatorRnData, "
            "d.QrCodePodnozjePosKalkulatorRnTekst, ISNULL(d.IspisQrCodeKalkulatorPovrataNovca, 0) AS "
            "Kalkulator, "
            "(SELECT DatumPocetkaIspisaFiskalnogQrKoda FROM PostavkeOpce LIMIT 1) AS PocetakQr "
            "FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeDjelatnici dj ON dj.ID = z.FakturiraID "
            "LEFT JOIN FakturiranjeKartice ka ON ka.ID = z.KarticaID "
            "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = :id"),
        zaglavljeID, QStringLiteral("qIspisiPOSRacunPodnozje"))};
    const QDateTime datum = z.d("Datum");
    const long double gotovina = z.n("Gotovina"), cekovi = z.n("Cekovi"), kartice = z.n("Kartice"),
                      kredit = z.n("Kredit"), ostalo = z.n("Ostalo"), uplata = z.n("Uplata");
    const long double vratiti = gotovina == 0 ? 0 : uplata - gotovina;
    const bool keksPay = shell::VelikaSlova(z.s("KarticaNaziv")) == QStringLiteral("KEKSPAY");
    // A protective code made without the certificate's signature is no valid code.
    const bool bezPotpisa = z.b("ZkiBezPotpisa");
    const bool nijeFiskalni = !z.s("OznakaPratecegDokumenta").isEmpty() || bezPotpisa;
    const bool potpis =
        predlozak(conn, o, QStringLiteral("POSRacunZaglavlje")).contains(QStringLiteral("#Kupac#")) &&
        !z.s("PoslovniPartnerID").isEmpty();
    const bool placen = kredit == 0 && !bezIznosa;
    const QStringList placanja = {QStringLiteral("#ukPlaGotovina#"), QStringLiteral("#ukPlaCekovi#"),
                                  QStringLiteral("#ukPlaKartice#"),  QStringLiteral("#ukPlaKredit#"),
                                  QStringLiteral("#ukPlaOdgoda#"),   QStringLiteral("#ukPlaOstalo#"),
                                  QStringLiteral("#ukPlaUplata#"),   QStringLiteral("#ukPlaVratiti#")};

    if (placen) {
        if (gotovina != 0 && gotovina == uplata) {
            t.replace(QStringLiteral("#ukPlaGotovina#"), iznos10(gotovina));
            for (const char* k : {"Kartice:", "Uplata:", "Vratiti:"})
                t.remove(QString::fromUtf8(k));
        } else if (kartice != 0 && kartice == uplata) {
            t.remove(QStringLiteral("Gotovina:"));
            if (keksPay)
                t.replace(QStringLiteral("Kartice:"), QStringLiteral("KEKSPay - Ostalo:"));
            t.replace(QStringLiteral("#ukPlaKartice#"), iznos10(kartice));
            t.remove(QStringLiteral("Uplata:"));
            t.remove(QStringLiteral("Vratiti:"));
        } else {
            if (kartice != 0 && keksPay)
                t.replace(QStringLiteral("Kartice:"), QStringLiteral("KEKSPay - Ostalo:"));
            const long double vrijednosti[] = {gotovina, cekovi, kartice, kredit, 0, ostalo, uplata, vratiti};
            for (int i = 0; i < placanja.size(); ++i)
                t.replace(placanja[i], iznos10(vrijednosti[i]));
        }
    } else {
        const QString kart =
            kartice != 0 && keksPay ? QStringLiteral("KEKS Pay:") : QStringLiteral("Kartice:");
        const QStringList oznake = {
            QStringLiteral("Gotovina:"), QStringLiteral("Transakcijski:"), kart,
            QStringLiteral("Kredit:"),   QStringLiteral("Odgoda:"),        QStringLiteral("Ostalo:"),
            QStringLiteral("Uplata:"),   QStringLiteral("Vratiti:")};
        for (int i = 0; i < placanja.size(); ++i) {
            const int a = t.indexOf(oznake[i]);
            const int b = t.indexOf(placanja[i]);
            if (a >= 0 && b > a)
                t.remove(t.mid(a, b - a));
        }
    }
    if (!bezIznosa) {
        if (funkcije::IskazUDrugojValuti(conn, true, datum)) {
            t = funkcije::FormirajUkupnoDV(t, funkcije::OznakaValuteIskaza(conn, true, datum), 40, false);
            t.replace(
                QStringLiteral("#TecajDV#"),
                lijevo(QStringLiteral("1 EUR=") +
                           shell::FormatirajIznos(
                               static_cast<long double>(funkcije::TecajValuteIskaza(conn, true, datum)), 5) +
                           QStringLiteral(" HRK"),
                       19));
            t.replace(QStringLiteral("#ukIzlazniIznosDV#"),
                      iznos10(funkcije::PretvoriIznosUValutuIskaza(
                          conn, true, static_cast<double>(z.n("IznosUkupnoPotrazuje")), datum)));
        }
        t.replace(QStringLiteral("#ukIzlazniIznos#"), iznos10(z.n("IznosUkupnoPotrazuje")));
    }
    if (!z.s("Opis").isEmpty())
        t.replace(QStringLiteral("#Opis#"), QStringLiteral("Opis: ") + z.s("Opis"));
    if (!z.s("Napomena").isEmpty())
        t.replace(QStringLiteral("#Napomena#"), QStringLiteral("Napomena: ") + z.s("Napomena"));

    // Item totals and the recapitulation by VAT rate, by the document amounts rule as the header
    // total and the fiscal recapitulation sum them (StavkaBezPdvaPoPravilu says which lines are
    // net): lines with a consumption tax split their gross into base, VAT and the tax per pair of
    // rates.
    long double popust = 0, ukupno = 0, neoporezivo = 0, povratna = 0;
    funkcije::IznosiDokumenta iznosi;
    {
        ado::TADOQuery q(nullptr, QStringLiteral("qStavkePodnozja"));
        q.SetConnection(&conn);
        q.SQL.SetText(QStringLiteral(
            "SELECT ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS Pdv, ISNULL(s.PorezNaPotrosnjuPosto, 0) AS "
            "Pnp, "
            "ISNULL(s.IzlazniIznos, 0) AS IzlazniIznos, ISNULL(s.IzlazniRabatIznos, 0) AS IzlazniRabatIznos, "
            "ISNULL(s.PovratnaNaknadaIznos, 0) AS PovratnaNaknadaIznos, ISNULL(n.Oporezivo, 0) AS Oporezivo, "
            "ISNULL(n.PorezUCijeni, 0) AS PorezUCijeni, StavkaBezPdvaPoPravilu(n.PorezUCijeni, "
            "pj.PorezNaPotrosnju, pj.PoCijeniSaPDVom, pj.OsnovnaCijenaNaDvijeDecimale, r.Predujam)::int AS "
            "Neto "
            "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
            "JOIN FakturiranjeZaglavlja zs ON zs.ID = s.ZaglavljeID "
            "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = zs.PoslovnaJedinicaID "
            "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = :id ORDER BY "
            "s.RedniBroj"));
        q.Parameters.ParamByName("id").SetValue(GuidParametar(zaglavljeID), ado::ftGuid);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            auto n = [&q](const char* f) { return static_cast<long double>(q.FieldByName(f).AsFloat()); };
            const long double pdv = n("Pdv"), pnp = n("Pnp"), iznosStavke = n("IzlazniIznos");
            popust +=
                n("PorezUCijeni") == 1 ? n("IzlazniRabatIznos") : n("IzlazniRabatIznos") * (1 + pdv / 100);
            ukupno += iznosStavke;
            if (n("Oporezivo") != 1)
                neoporezivo += iznosStavke;
            else if (pnp == 0)
                iznosi.DodajSpremljenu(n("Neto") != 1, pdv, iznosStavke - n("PovratnaNaknadaIznos"));
            else
                iznosi.DodajSPorezomNaPotrosnju(pdv, pnp, iznosStavke - n("PovratnaNaknadaIznos"));
            povratna += n("PovratnaNaknadaIznos");
        }
    }
    const long double pnpOsnovica = iznosi.OsnovicaPnp(), pnpIznos = iznosi.Pnp();
    if (!bezIznosa)
        t.replace(QStringLiteral("#ukIzlazniIznosBezPopusta#"), iznos10(ukupno + popust));
    if (t.contains(QStringLiteral("#ukPOPUST#")) && popust != 0 && !bezIznosa)
        t.replace(QStringLiteral("#ukPOPUST#"),
                  QString(8, u' ') + QStringLiteral("Ukupan iznos popusta: ") + iznos10(popust));

    if (t.contains(QStringLiteral("#PDV_rekapitulacija#"))) {
        QString blok;
        const bool nagrada = z.d("FisNagradaDatumVrijemeIzdavanja").isValid();
        if (nagrada) {
            const QString dw = QString(QChar(0x1B)) + QChar(0x21) + QChar(0x20);
            const QString normal = QString(QChar(0x1B)) + QChar(0x21) + QChar(0);
            const std::pair<const char*, long double> nagrade[] = {{"Gotovina: ", z.n("NagradaGotovina")},
                                                                   {"Kartica:  ", z.n("NagradaKartice")},
                                                                   {"Ostalo:   ", z.n("NagradaOstalo")}};
            for (const auto& [oznaka, x] : nagrade)
                if (x != 0)
                    blok += dw + QStringLiteral("NAGRADA") + CRLF + QString::fromLatin1(oznaka) + iznos10(x) +
                            CRLF + normal;
        }
        if (!bezIznosa) {
            if (nagrada)
                blok += CRLF;
            blok += QStringLiteral("POREZ     Osnovica        PDV     Ukupno");
            if (neoporezivo != 0)
                blok += CRLF + QStringLiteral("Neopor: ") + iznos10(neoporezivo);
            for (const funkcije::IznosStope& v : iznosi.Stope()) {
                if (v.osnovica == 0)
                    continue;
                const QString s = stopa(v.stopa);
                blok += CRLF + (s.size() == 1 ? QStringLiteral(" ") : QString()) + s +
                        QStringLiteral("%:    ") + iznos10(v.osnovica) + QLatin1Char(' ') + iznos10(v.pdv) +
                        QLatin1Char(' ') + iznos10(v.osnovica + v.pdv);
            }
            if (povratna != 0)
                blok += CRLF + QStringLiteral("Povratna naknada:             ") + iznos10(povratna);
            if (pnpIznos != 0)
                blok += CRLF + QStringLiteral("PNP:    ") + iznos10(pnpOsnovica) + QString(12, u' ') +
                        iznos10(pnpIznos);
            blok += CRLF + CRLF + QStringLiteral("Datum knjiženja: ") +
                    lijevo(datum.toString(QStringLiteral("dd.MM.yyyy")), 10);
            if (!z.s("Operater").isEmpty())
                blok += CRLF + QStringLiteral("Operater: ") + lijevo(z.s("Operater"), 25);
            if (!z.s("DjelatnikOznakaDokumenta").isEmpty())
                blok += CRLF + z.s("DjelatnikOznakaDokumenta").trimmed();
            if (!z.s("DjelatnikBrojDokumenta").isEmpty())
                blok += QLatin1Char(' ') + z.s("DjelatnikBrojDokumenta").trimmed();
            const QString zki = bezPotpisa ? QStringLiteral("nije izračunat (bez certifikata)")
                                           : z.s("FisZastitniKodIzdavatelja");
            QString jir = z.s("FisJIR");
            while (jir.endsWith(u' '))
                jir.chop(1);
            if (z.v.count(QStringLiteral("fisjir")) && z.v.at(QStringLiteral("fisjir")).isNull())
                jir = QStringLiteral("Račun nije fiskaliziran.");
            if (!zki.trimmed().isEmpty()) {
                blok += CRLF + QStringLiteral("ZKI: ") + lijevo(zki.trimmed(), 32) + CRLF +
                        QStringLiteral("JIR:") + lijevo(jir, 36);
                if (nijeFiskalni) {
                    blok += CRLF + CRLF + QStringLiteral("OVO NIJE FISKALIZIRANI RAČUN");
                } else {
                    const QDateTime pocetak = z.d("PocetakQr");
                    if (pocetak.isValid() && pocetak <= datum && !z.b("BezQr")) {
                        const QString adresa = funkcije::FormirajHtmlFiskalniQRKod(
                            conn, funkcije::UcitajPostavkeKodova(conn, o.PutanjaPrograma), zaglavljeID,
                            QStringLiteral("Fakturiranje"), true, false);
                        if (!adresa.isEmpty())
                            blok += CRLF + shell::FormirajESCPosQRKod(adresa) +
                                    QStringLiteral("Fiskalna provjera računa") + CRLF;
                    }
                }
            } else {
                blok += CRLF + CRLF + QStringLiteral("OVO NIJE FISKALIZIRANI RAČUN");
            }
        }
        if (potpis && gotovina == 0 && kartice == 0)
            blok += CRLF + CRLF + CRLF + CRLF + QStringLiteral("Potpis: ______________________________");
        if (!bezIznosa) {
            const QString izjava = funkcije::DohvatiIzjavuOPDVu(conn, o.RadnaOrganizacijaID, datum);
            if (!izjava.isEmpty()) {
                blok += CRLF;
                for (const QString& r : funkcije::PrelomiTekst(izjava, 40))
                    blok += CRLF + r;
                blok += CRLF;
            }
            if (!z.s("QrCodePodnozjePosRnData").isEmpty())
                blok += CRLF + shell::FormirajESCPosQRKod(z.s("QrCodePodnozjePosRnData")) +
                        z.s("QrCodePodnozjePosRnTekst");
            if (z.b("Kalkulator") && !z.s("QrCodePodnozjePosKalkulatorRnData").trimmed().isEmpty()) {
                const QString podatak = z.s("QrCodePodnozjePosKalkulatorRnData").trimmed() +
                                        QStringLiteral("?price=") + stopa(gotovina).replace(',', '.');
                blok +=
                    CRLF + shell::FormirajESCPosQRKod(podatak) + z.s("QrCodePodnozjePosKalkulatorRnTekst");
            }
        }
        t.replace(QStringLiteral("#PDV_rekapitulacija#"), blok);
    }
    if (kredit != 0)
        for (const QString& k : placanja) {
            t.remove(k + CRLF);
            t.remove(k + QLatin1Char(' '));
        }
    for (const char* k :
         {"#ukIzlazniIznos#", "#ukIzlazniIznosDV#", "#TecajDV#", "#ukIzlazniIznosBezPopusta#"})
        t.remove(QString::fromLatin1(k));
    for (const QString& k : placanja)
        t.remove(k);
    for (const char* k : {"#Opis#", "#Napomena#", "#Pozicija#", "#PozicijaNaziv#"})
        t.remove(QString::fromLatin1(k));
    // A sales document has no KEKS Pay block; raster logos are not printed on the text receipt.
    for (const char* k : {"#PDV_rekapitulacija#", "#ukPOPUST#", "#KeksPay#", "#Logo_DnoPOS#", "#RO_Logo#"})
        t.remove(QString::fromLatin1(k) + CRLF);
    for (const char* k : {"#PDV_rekapitulacija#", "#ukPOPUST#", "#KeksPay#", "#Logo_DnoPOS#", "#RO_Logo#"})
        t.remove(QString::fromLatin1(k));
    if (bezIznosa) {
        t.remove(QStringLiteral(" UKUPNO"));
        t.remove(QStringLiteral("(Kn)"));
        t.remove(QStringLiteral(": "));
    }
    oznakaValute(conn, t, datum);
    t = POSRacunPopuniFirmu(conn, o, zaglavljeID, QStringLiteral("Fakturiranje"), t);
    t = POSRacunPopuniPoslovnuJedinicu(conn, t, zaglavljeID, QStringLiteral("Fakturiranje"));
    return zaPisac(conn, o, t, rezanjePapira);
}

void IspisiTekstRacuna(ado::TADOConnection& conn, const OkruzenjeTekstaRacuna& o, const QString& zaglavljeID,
                       bool bezIznosa) {
    framework::RepWrite(FormirajPOSRacunZaglavlje(conn, o, zaglavljeID, bezIznosa));
    for (const QString& s : FormirajPOSRacunStavke(conn, o, zaglavljeID, bezIznosa))
        framework::RepWrite(s);
    framework::RepWrite(FormirajPOSRacunPodnozje(conn, o, zaglavljeID, bezIznosa, true));
}

int BrojPrimjerakaGotovinskihRacuna(ado::TADOConnection& conn) {
    const int n = framework::Skalar(
                      conn,
                      QStringLiteral("SELECT p.BrojPrimjerakaGotovinskihRacuna FROM FakturiranjePostavke p "
                                     "JOIN sysusers u ON u.uid = p.UserID WHERE :k IN (u.name, u.login) "
                                     "AND p.BrojPrimjerakaGotovinskihRacuna IS NOT NULL LIMIT 1"),
                      {{QStringLiteral("k"), framework::reportEnvironment().userName}})
                      .toInt();
    return n > 0 ? n : 1;
}

bool IspisujeHtmlNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID) {
    if (dokumentFakturiranjaID.isEmpty())
        return false;
    const QString v = funkcije::DohvatiPodatakKolone(conn, QStringLiteral("FakturiranjeDokumenti"),
                                                     QStringLiteral("IspisiHtmlNaPosPrinter"),
                                                     QStringLiteral("ID"), dokumentFakturiranjaID);
    return v.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || v == QLatin1String("1");
}

bool IspisujeTekstNaPosPrinter(ado::TADOConnection& conn, const QString& dokumentFakturiranjaID) {
    return framework::reportEnvironment().indexPosPrintera >= 0 &&
           !IspisujeHtmlNaPosPrinter(conn, dokumentFakturiranjaID);
}

OkruzenjeTekstaRacuna OkruzenjeTekstaRacunaPrograma() {
    const framework::ReportEnvironment& env = framework::reportEnvironment();
    OkruzenjeTekstaRacuna o;
    o.OznakaPosPrintera = env.oznakaPosPrintera;
    o.RadnaOrganizacijaID = framework::reportEntityId();
    o.PutanjaPrograma = env.programFolder;
    return o;
}

bool IspisiTekstRacunaNaPOSPrinter(ado::TADOConnection& conn, const QString& zaglavljeID, int kopija,
                                   bool bezIznosa) {
    const framework::ReportEnvironment& env = framework::reportEnvironment();
    if (env.indexPosPrintera < 0)
        return false;
    const OkruzenjeTekstaRacuna o = OkruzenjeTekstaRacunaPrograma();
    framework::RepBegin(1, true);
    for (int i = 0; i < qMax(1, kopija); ++i)
        IspisiTekstRacuna(conn, o, zaglavljeID, bezIznosa);
    framework::RepClose(nullptr, true);
    return shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
}

} // namespace sales
