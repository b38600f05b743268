#include "funkcije/FiskalniRacun.h"

#include "fiskal/TFiskalizacija.h"
#include "fiskal/TKWF.h"
#include "fiskal/dijalozi/KWFProgress.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "funkcije/IznosiDokumenta.h"
#include "funkcije/IzvozRacuna.h"
#include "funkcije/ProvjeraOIB.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/Currency.h"
#include "shell/CommonSql.h"

#include <QRegularExpression>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <exception>

namespace funkcije {

using rtl::Currency;

namespace {

const QString kNL = QStringLiteral("\r\n");

enum class Vrsta { Racun, Nagrada, Promjena };

// What the requests read of a receipt's header.
struct Zaglavlje {
    bool nadjen = false;
    QString RadnaOrganizacijaID;
    QString OIB, DjelatnikOIB, KupacOIB, KupacDrzava;
    QString OznSlijed, OznPJ, OznBlagajne, NacinOstalo, PutanjaExporta;
    bool Export = false, ExportXML = false, PodOstalo = false, KaoPrateci = false;
    QString BrojTekst, DatumTekst, BrojPratecegDokumenta, OznakaPratecegDokumenta;
    qint64 Broj = 0;
    QDateTime Datum, Izdavanje;
    Currency Gotovina, Cekovi, Kartice, Kredit, Ostalo, IznosNaDokument, Odgoda;
    Currency UkupnoNaciniPlacanja, Iznos;
    QString UkupnoTekst, IznosTekst;
    QString Paragon, ZKI, JIR;
    bool BezPotpisa = false, NakDost = false;
    bool USustavuPDVa = false; // on the header's date
    // A sales header's discounts, read in the same statement, so the recapitulation need not
    // read them again.
    PopustiZaglavlja popusti;
    Currency NagradaGotovina, NagradaKartice, NagradaCek, NagradaOstalo, UkupnoNagrada;
};

QString tablica(bool pos, const char* dio) {
    return (pos ? QStringLiteral("POSBlagajna") : QStringLiteral("Fakturiranje")) + QLatin1String(dio);
}

// Where a receipt was made, as the program log names it.
QString izvorRacuna(bool pos) {
    return pos ? QStringLiteral("(POS blagajna)") : QStringLiteral("(prodaja)");
}

// A user who signs with the unit's key in the database signs as who issues that module's
// receipts: the database checks his right to issue them.
void odrediModulPotpisa(fiskal::TKWF& kwf, bool pos) {
    if (const std::shared_ptr<fiskal::PotpisnikBaze> baza = kwf.PotpisnikIzBaze())
        baza->PostaviModul(pos ? QStringLiteral("POS blagajna") : QStringLiteral("Prodaja"));
}

Currency iznos(ado::TADOQuery& q, const char* polje) {
    ado::TField& f = q.FieldByName(polje);
    return f.IsNull() ? Currency() : f.AsCurrency();
}

// Reads the header as the request of the kind needs it; nadjen stays false without a row.
// One call of FiskalniRacunZaglavlje (schema), which reads the header with its unit, the
// look-ups by key and the entity's VAT flag on the header's date; the server keeps its plan
// for the connection. A missing entity, document kind or register reads as NULL there and
// leaves the header not found.
Zaglavlje citajZaglavlje(ado::TADOConnection& conn, bool pos, Vrsta vrsta, const QString& id) {
    Zaglavlje z;
    const QString kljuc = KljucLiteral(id);
    if (kljuc.isEmpty())
        return z;
    // A sales header brings its discounts along from the same row; its key goes as a parameter,
    // so the connection keeps the joined statement prepared.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    if (pos) {
        q.SQL.SetText("SELECT * FROM FiskalniRacunZaglavlje(true, " + kljuc + ")");
    } else {
        q.SQL.SetText("SELECT h.*, ISNULL(d.Popust1, 0) AS Popust1, ISNULL(d.Popust2, 0) AS Popust2,"
                      " ISNULL(d.Provizija, 0) AS Provizija FROM FiskalniRacunZaglavlje(false, CAST(:id AS"
                      " uuid)) h LEFT JOIN FakturiranjeZaglavlja d ON d.ID = CAST(:id AS uuid)");
        q.Parameters.ParamByName("id").SetValue(
            QUuid::fromString(id.trimmed()).toString(QUuid::WithoutBraces));
    }
    q.Open();
    if (q.IsEmpty() || q.FieldByName("OIB").IsNull() ||
        q.FieldByName("FiskalizirajKaoPrateciDokument").IsNull() ||
        q.FieldByName("FiskalnaOznakaBlagajne").IsNull())
        return z;
    z.nadjen = true;
    if (!pos)
        z.popusti = {q.FieldByName("Popust1").AsFloat(), q.FieldByName("Popust2").AsFloat(),
                     q.FieldByName("Provizija").AsFloat()};
    z.USustavuPDVa = q.FieldByName("USustavuPDVaNaDan").AsBoolean();
    z.RadnaOrganizacijaID = KljucTekst(q.FieldByName("RadnaOrganizacijaID").Value());
    z.OIB = q.FieldByName("OIB").AsString();
    z.DjelatnikOIB = q.FieldByName("DjelatnikOIB").AsString();
    z.OznSlijed = q.FieldByName("FisOznakaSlijednosti").AsString();
    z.OznPJ = q.FieldByName("FiskalnaOznakaPJ").AsString();
    z.OznBlagajne = q.FieldByName("FiskalnaOznakaBlagajne").AsString();
    z.NacinOstalo = q.FieldByName("FisNacinPlacanjaZaOstalo").AsString();
    z.Export = q.FieldByName("RobnoRadiExportRacuna").AsBoolean();
    z.ExportXML = q.FieldByName("RobnoRadiExportRacunaUXML").AsBoolean();
    z.PutanjaExporta = q.FieldByName("RobnoPutanjaZaExportRacuna").AsString();
    z.PodOstalo = q.FieldByName("FiskalizirajPodOstalo").AsBoolean();
    z.KaoPrateci = vrsta == Vrsta::Racun && q.FieldByName("FiskalizirajKaoPrateciDokument").AsBoolean();
    z.BrojPratecegDokumenta = q.FieldByName("BrojPratecegDokumenta").AsString();
    z.Datum = q.FieldByName("Datum").AsDateTime();
    z.DatumTekst = q.FieldByName("Datum").AsString();
    ado::TField& izdavanje = q.FieldByName("FisDatumVrijemeIzdavanja");
    if (!izdavanje.IsNull())
        z.Izdavanje = izdavanje.AsDateTime();
    z.Gotovina = iznos(q, "Gotovina");
    z.Cekovi = iznos(q, "Cekovi");
    z.Kartice = iznos(q, "Kartice");
    z.Kredit = iznos(q, "Kredit");
    z.Ostalo = iznos(q, "Ostalo");
    if (pos) {
        z.IznosNaDokument = iznos(q, "IznosNaDokument");
        z.Odgoda = iznos(q, "Odgoda");
    }
    z.UkupnoNaciniPlacanja = iznos(q, "UkupnoNaciniPlacanja");
    z.UkupnoTekst = q.FieldByName("UkupnoNaciniPlacanja").AsString();
    z.Iznos = iznos(q, "IznosUkupnoPotrazuje");
    z.IznosTekst = q.FieldByName("IznosUkupnoPotrazuje").AsString();
    z.Paragon = q.FieldByName("FisOznakaParagonRacuna").AsString();
    z.ZKI = q.FieldByName("FisZastitniKodIzdavatelja").AsString();
    z.JIR = q.FieldByName("FisJIR").AsString();
    z.BezPotpisa = q.FieldByName("FisZastitniKodJeBezPotpisa").AsBoolean();
    z.NakDost = q.FieldByName("FisOznakaNaknadneDostave").AsBoolean();
    // A cash sales document is reported under its fiscal number; the changes and the tip use
    // the header's own number for both ledgers.
    ado::TField& broj = q.FieldByName(!pos && vrsta == Vrsta::Racun ? "FiskalniBroj" : "Broj");
    z.Broj = broj.IsNull() ? 0 : broj.Value().toLongLong();
    z.BrojTekst = broj.IsNull() ? QStringLiteral("0") : QString::number(z.Broj);
    if (vrsta == Vrsta::Racun) {
        z.KupacOIB = q.FieldByName("KupacOIB").AsString();
        z.KupacDrzava = q.FieldByName("Kupac_DrzavaOznakaDvoslovna").AsString();
    }
    if (vrsta == Vrsta::Nagrada) {
        z.NagradaGotovina = iznos(q, "NagradaGotovina");
        z.NagradaKartice = iznos(q, "NagradaKartice");
        z.NagradaCek = iznos(q, "NagradaCek");
        z.NagradaOstalo = iznos(q, "NagradaOstalo");
        z.UkupnoNagrada = iznos(q, "UkupnoNagrada");
    }
    if (vrsta == Vrsta::Promjena && !pos)
        z.OznakaPratecegDokumenta = q.FieldByName("OznakaPratecegDokumenta").AsString();
    return z;
}

const Currency kNula;

// The letters of the payment columns, in the fixed order.
QString slovaPlacanja(const Zaglavlje& z, bool pos, bool kreditKaoOstalo) {
    QString s;
    if (z.Gotovina != kNula)
        s += 'G';
    if (z.Cekovi != kNula)
        s += 'T';
    if (z.Kartice != kNula)
        s += 'K';
    if (kreditKaoOstalo && z.Kredit != kNula)
        s += 'O';
    if (z.Ostalo != kNula)
        s += z.NacinOstalo.isEmpty() ? QStringLiteral("O") : z.NacinOstalo;
    if (pos) {
        if (z.IznosNaDokument != kNula)
            s += 'O';
        if (z.Odgoda != kNula)
            s += 'O';
    }
    return s;
}

QString slovaNagrade(const Zaglavlje& z) {
    QString s;
    if (z.NagradaGotovina != kNula)
        s += 'G';
    if (z.NagradaKartice != kNula)
        s += 'K';
    if (z.NagradaCek != kNula)
        s += 'T';
    if (z.NagradaOstalo != kNula)
        s += z.NacinOstalo.isEmpty() ? QStringLiteral("O") : z.NacinOstalo;
    return s;
}

// The payment code of a letter text: none is cash, one is itself (a card reported as other
// when the card says so), more are other.
QString nacinPlacanja(const QString& slova, bool podOstalo) {
    if (slova.isEmpty())
        return QStringLiteral("G");
    if (slova.size() == 1)
        return slova == QLatin1String("K") && podOstalo ? QStringLiteral("O") : slova;
    return QStringLiteral("O");
}

// The checks all requests share (tip: Broj; changes: issue time and a zero total).
bool jedanaestZnamenaka(const QString& oib) {
    static const QRegularExpression uzorak(QStringLiteral("^[0-9]{11}$"));
    return uzorak.match(oib.trimmed()).hasMatch();
}

// A protective code the service accepts: 32 hexadecimal characters.
bool ispravanZKI(const QString& kod) {
    static const QRegularExpression uzorak(QStringLiteral("^[0-9a-fA-F]{32}$"));
    return uzorak.match(kod).hasMatch();
}

const char* const kBezZKI =
    "- Zaštitni kod izdavatelja nije izračunat (provjerite certifikat i njegovu lozinku); "
    "račun nije poslan na fiskalizaciju.";

void provjeri(const Zaglavlje& z, Vrsta vrsta, QString& problemi) {
    const QString racunBroj = "- Za račun broj " + z.BrojTekst + ". od " + z.DatumTekst;
    const QString kompletiran =
        kNL +
        QString::fromUtf8("   Provjerite da li je račun kompletiran i da li je za isti evidentiran način "
                          "plaćanja.");
    if (vrsta == Vrsta::Racun && !z.JIR.trimmed().isEmpty())
        problemi += kNL + QString::fromUtf8("- Račun je već fiskaliziran.");
    if (vrsta != Vrsta::Nagrada && !z.Izdavanje.isValid())
        problemi += kNL + racunBroj + QString::fromUtf8(" nisu ažurirani datum i vrijeme izdavanja računa.") +
                    kompletiran;
    if (shell::ZaokruziNa(2, z.UkupnoNaciniPlacanja) != shell::ZaokruziNa(2, z.Iznos))
        problemi += kNL + racunBroj + QString::fromUtf8(" zbroj načina plaćanja (") + z.UkupnoTekst +
                    QString::fromUtf8(") je različit od ukupnog iznosa računa (") + z.IznosTekst + ")." +
                    kompletiran;
    if (vrsta == Vrsta::Promjena && z.UkupnoNaciniPlacanja == kNula)
        problemi += kNL + racunBroj + QString::fromUtf8(" zbroj načina plaćanja iznosi 0.") + kompletiran;
    if (vrsta != Vrsta::Promjena && z.Broj < 1)
        problemi +=
            kNL + QString::fromUtf8("- Na fiskalizaciju nije moguće poslati račun s brojem manjim od 1.") +
            kNL + QString::fromUtf8("   Provjerite redni broj računa i po potrebi ponovo formirajte račun.");
    if (z.OIB.trimmed().isEmpty())
        problemi += kNL + QString::fromUtf8("- Nije ažuriran OIB poslovnog subjekta.");
    else if (!jedanaestZnamenaka(z.OIB))
        problemi += kNL + QString::fromUtf8("- OIB poslovnog subjekta (") + z.OIB.trimmed() +
                    QString::fromUtf8(") nije ispravan: mora imati točno 11 znamenaka.");
    if (z.DjelatnikOIB.trimmed().isEmpty())
        problemi += kNL + QString::fromUtf8("- Nije definiran djelatnik ili njegov OIB.");
    else if (!jedanaestZnamenaka(z.DjelatnikOIB))
        problemi += kNL + QString::fromUtf8("- OIB djelatnika (") + z.DjelatnikOIB.trimmed() +
                    QString::fromUtf8(") nije ispravan: mora imati točno 11 znamenaka.");
    if (z.OznSlijed.trimmed().isEmpty())
        problemi += kNL + QString::fromUtf8("- Nije definirana oznaka slijednosti u poslovnoj jedinici.");
    if (z.OznPJ.trimmed().isEmpty())
        problemi += kNL + QString::fromUtf8("- Nije definirana fiskalna oznaka poslovne jedinice.");
    if (z.OznBlagajne.trimmed().isEmpty())
        problemi += kNL + QString::fromUtf8("- Nije definirana fiskalna oznaka blagajne.");
}

// Reads the header and checks it; false (with the problems listed) when nothing may be sent.
bool procitajIProvjeri(ado::TADOConnection& conn, bool pos, Vrsta vrsta, const QString& id, Zaglavlje& z,
                       QString& problemi) {
    const bool promjena = vrsta == Vrsta::Promjena;
    try {
        z = citajZaglavlje(conn, pos, vrsta, id);
    } catch (const std::exception& e) {
        problemi +=
            kNL +
            (promjena ? QString::fromUtf8("- Greška u dohvatu zaglavlja računa za promjenu načina plaćanja.")
                      : QString::fromUtf8("- Greška u dohvatu zaglavlja računa za fiskalizaciju.")) +
            kNL + "   " + TekstGreske(e);
        return false;
    }
    if (!z.nadjen) {
        problemi +=
            kNL + (promjena ? QString::fromUtf8("- Ne postoji zaglavlje računa za promjenu načina plaćanja.")
                            : QString::fromUtf8("- Ne postoji zaglavlje računa za fiskalizaciju."));
        return false;
    }
    const int prije = problemi.size();
    provjeri(z, vrsta, problemi);
    return problemi.size() == prije;
}

void prikaziProbleme(const QString& problemi) {
    if (!problemi.trimmed().isEmpty())
        framework::ShowMessage("POZOR!" + kNL + problemi);
}

// The fields every request of a receipt carries, with the tax lines of the recapitulation.
void popuniOsnovu(ado::TADOConnection& conn, bool pos, const QString& id, const Zaglavlje& z,
                  const QString& nacin, fiskal::TRacunOsnova& r) {
    r.Oib = z.OIB.trimmed();
    r.USustPdv = z.USustavuPDVa;
    r.DatVrijeme = z.Izdavanje;
    r.OznSlijed = z.OznSlijed.left(1);
    r.BrRac = {z.BrojTekst, z.OznPJ, z.OznBlagajne};
    recRekapitulacijaRacuna rek;
    // A header read and checked: a sales one came with its discounts.
    if (pos)
        IzracunajRekapitulacijuRacuna(conn, QStringLiteral("POSBlagajna"), id, rek);
    else
        IzracunajRekapitulacijuRacuna(conn, id, z.popusti, rek);
    r.IznosOslobPdv = rek.IznosOslobPdv;
    r.IznosMarza = rek.IznosMarza;
    r.IznosNePodlOpor = rek.IznosNePodlOpor;
    // A rate's line goes out when it has a base: sales at 0 % carry no tax but belong to the total.
    for (const recPDVF1& p : rek.PDV_array)
        if (p.Iznos != 0 || p.Osnovica != 0)
            r.Pdv.push_back({p.Stopa, p.Osnovica, p.Iznos});
    if (rek.PNP.Iznos != 0)
        r.PNP.push_back({rek.PNP.Stopa, rek.PNP.Osnovica, rek.PNP.Iznos});
    int ostalih = 0;
    for (const recPorezOstalo& o : rek.OstaliPor)
        if (o.Iznos != 0) {
            r.OstaliPor.push_back({o.Naziv, o.Stopa, o.Osnovica, o.Iznos});
            ++ostalih;
        }
    if (ostalih == 0 && rek.Naknade[0].Iznos != 0)
        r.Naknade.push_back({rek.Naknade[0].Naziv, rek.Naknade[0].Iznos});
    r.IznosUkupno = z.Iznos.toDouble();
    r.NacinPlac = nacin;
    r.OibOper = z.DjelatnikOIB.trimmed().left(11);
}

void javi(fiskal::TKWF& kwf, const QString& korak, const QString& id) {
    if (kwf.DebugMode())
        kwf.LogAdd("{now}{@15}Fiskalizacija računa " + id + ": " + korak);
    if (promatracFiskalizacije())
        promatracFiskalizacije()(korak, id);
}

void zabiljeziBezZKI(fiskal::TKWF& kwf, const QString& prefiks, const QString& id) {
    kwf.LogAdd("{now}POZOR! Nije formiran ZKI za račun ID " + id + " " +
               izvorRacuna(prefiks == QLatin1String("POSBlagajna")) + "!");
}

QString tekstGresaka(const std::vector<fiskal::TGreska>& greske) {
    QStringList l;
    for (const fiskal::TGreska& g : greske)
        l << g.SifraGreske.str() + " : " + g.PorukaGreske;
    return l.isEmpty() ? QStringLiteral("nema odgovora fiskalizacijskog servisa") : l.join("; ");
}

// One workstation at a time works on the fiscal requests of a header: a session lock on the
// header's key, free again when the run ends (or its connection does).
class ZakljucaniRacun {
public:
    ZakljucaniRacun(ado::TADOConnection& conn, const QString& vrsta, const QString& id)
        : conn_(conn), vrsta_(vrsta) {
        const QUuid kljuc = QUuid::fromString(id.trimmed());
        if (kljuc.isNull()) {
            uzet_ = true; // no such header: nothing to guard
            return;
        }
        id_ = kljuc.toString(QUuid::WithoutBraces);
        // The kind and the key go as parameters, so the connection keeps both statements
        // prepared for every header.
        uzet_ = framework::Skalar(conn_, "SELECT pg_try_advisory_lock(" + kKljuc + ")::int",
                                  {{"vrsta", vrsta_}, {"id", id_}})
                    .toInt() == 1;
        drzi_ = uzet_;
    }
    ~ZakljucaniRacun() {
        if (!drzi_)
            return;
        try {
            framework::Skalar(conn_, "SELECT pg_advisory_unlock(" + kKljuc + ")",
                              {{"vrsta", vrsta_}, {"id", id_}});
        } catch (const std::exception&) {
            // A lost connection has freed the lock with itself.
        }
    }
    bool uzet() const { return uzet_; }

private:
    // The lock's key: the hash of the kind's prefix and the header's key as text.
    inline static const QString kKljuc =
        QStringLiteral("hashtextextended(CAST(:vrsta AS text) || CAST(:id AS uuid)::text, 0)");

    ado::TADOConnection& conn_;
    QString vrsta_;
    QString id_;
    bool uzet_ = false;
    bool drzi_ = false;
};

const char* kDrugoRacunalo = "- Račun se upravo fiskalizira na drugom računalu.";

} // namespace

PromatracFiskalizacije& promatracFiskalizacije() {
    static PromatracFiskalizacije p;
    return p;
}

namespace {

// The recapitulation summed from the rows of FiskalniRacunStavke / FiskalniRacunStavkeProdaje
// left in q from its current row on, with the document discounts given.
void zbrojiRekapitulaciju(ado::TADOQuery& q, PopustiDokumenta popusti, recRekapitulacijaRacuna& rek) {
    rek.IznosOslobPdv = rek.IznosMarza = rek.IznosNePodlOpor = 0;
    rek.IznosPopusta = rek.IznosPrijePopusta = rek.IzlazniIznos = rek.NeoporezivaOsnovica = 0;
    // Taxed lines by the document amounts rule, as the receipt's VAT rows and the header total:
    // per rate, never per line, so the rows agree with both to the cent.
    IznosiDokumenta iznosi;
    // The untaxed amounts per field of the request (exempt, margin scheme, not subject) and per row
    // of the e-invoice's breakdown (VrstaNeoporezivog).
    double neoporezivo[3][8] = {};
    int slobodniOstali = 0;
    // The fields every row reads, looked up once (a result without rows has none to read them
    // on); those only some rows read are found as they are needed, as before.
    const auto polje = [&q](const char* ime) { return q.Eof() ? nullptr : &q.FieldByName(ime); };
    ado::TField* const pdvPosto = polje("PDVPosto");
    ado::TField* const pnpPosto = polje("PorezNaPotrosnjuPosto");
    ado::TField* const naknadaIznos = polje("PovratnaNaknadaIznos");
    ado::TField* const izlazniIznos = polje("IzlazniIznos");
    ado::TField* const oporezivo = polje("Oporezivo");
    // (Rows read for the total alone carry no special taxes, which no total includes.)
    ado::TField* const posebanPorez = q.Eof() ? nullptr : q.FindField(QStringLiteral("PosebanPorez"));
    ado::TField* const neto = q.FindField(QStringLiteral("Neto"));
    for (; !q.Eof(); q.Next()) {
        const double pdv = pdvPosto->AsFloat();
        const double pnp = pnpPosto->AsFloat();
        const double naknada = naknadaIznos->AsFloat();
        const double izlazni = izlazniIznos->AsFloat();
        if (oporezivo->AsBoolean()) {
            if (pnp != 0)
                iznosi.DodajSPorezomNaPotrosnju(pdv, pnp, izlazni - naknada);
            else
                iznosi.DodajSpremljenu(!(neto ? *neto : q.FieldByName("Neto")).AsBoolean(), pdv,
                                       izlazni - naknada);
        } else {
            // Exempt, margin scheme, or not subject to taxation (marked so or without another
            // reason: an untaxed amount left out would leave the tax elements short of the
            // total). The return fee is reported on its own line, never twice.
            const int polje = q.FieldByName("Osloboden").AsBoolean() ? 0
                              : q.FieldByName("Marza").AsBoolean()   ? 1
                                                                     : 2;
            const int vrsta = std::clamp(q.FieldByName("VrstaNeoporezivog").AsInteger(), 0, 7);
            neoporezivo[polje][vrsta] += izlazni - naknada;
        }
        if (pnp != 0)
            rek.PNP.Stopa = std::max(rek.PNP.Stopa, pnp);
        if (posebanPorez && posebanPorez->AsBoolean()) {
            for (int n = 1; n <= 3; ++n) {
                const QString i = QString::number(n);
                const double iznosPoreza = q.FieldByName("IznosPosebnogPoreza" + i).AsFloat();
                // Three slots; further special taxes of a receipt are not reported.
                if (iznosPoreza == 0 || slobodniOstali >= static_cast<int>(rek.OstaliPor.size()))
                    continue;
                recPorezOstalo& o = rek.OstaliPor[slobodniOstali++];
                o.Naziv = q.FieldByName("NazivPosebnogPoreza" + i).AsString();
                o.Stopa = q.FieldByName("StopaPosebnogPoreza" + i).AsFloat();
                o.Osnovica = q.FieldByName("OsnovicaPosebnogPoreza" + i).AsFloat();
                o.Iznos = iznosPoreza;
            }
        }
        if (naknada != 0) {
            rek.Naknade[0].Naziv = QStringLiteral("Povratna naknada");
            rek.Naknade[0].Iznos += naknada;
        }
    }
    // The document discounts row by row of the breakdown as the printed page and the e-invoice
    // take them: every rate with its VAT on the discounted base, each untaxed amount, the
    // consumption tax and the return fee.
    for (const IznosStope& s : iznosi.Stope()) {
        const IznosStope red = popusti.NaStopu(s);
        recPDVF1& linija = rek.PDV_array[IndeksStopePDV(rek.PDV_array, static_cast<double>(red.stopa))];
        linija.Osnovica += static_cast<double>(red.osnovica);
        linija.Iznos += static_cast<double>(red.pdv);
    }
    rek.PNP.Osnovica = static_cast<double>(iznosi.OsnovicaPnp());
    rek.PNP.Iznos = static_cast<double>(iznosi.Pnp());
    // Each untaxed row of the breakdown is discounted on its own; when one row holds amounts of
    // two fields, each part takes its own discount and the largest part the difference, so that
    // the parts add up to the discounted row.
    double* const polja[3] = {&rek.IznosOslobPdv, &rek.IznosMarza, &rek.IznosNePodlOpor};
    for (int vrsta = 0; vrsta < 8; ++vrsta) {
        double dijelovi[3] = {neoporezivo[0][vrsta], neoporezivo[1][vrsta], neoporezivo[2][vrsta]};
        if (popusti.Ima() && (dijelovi[0] != 0 || dijelovi[1] != 0 || dijelovi[2] != 0)) {
            const long double red = popusti.NaRed(dijelovi[0] + dijelovi[1] + dijelovi[2]);
            int najveci = 0;
            long double ostali = 0;
            for (int i = 0; i < 3; ++i)
                if (std::fabs(dijelovi[i]) > std::fabs(dijelovi[najveci]))
                    najveci = i;
            for (int i = 0; i < 3; ++i) {
                if (i == najveci || dijelovi[i] == 0)
                    continue;
                PopustiDokumenta dio = popusti;
                dijelovi[i] = static_cast<double>(dio.NaRed(dijelovi[i]));
                ostali += dijelovi[i];
            }
            dijelovi[najveci] = static_cast<double>(red - ostali);
        }
        for (int i = 0; i < 3; ++i)
            *polja[i] += dijelovi[i];
    }
    if (popusti.Ima()) {
        const auto naRed = [&popusti](double& iznos) {
            if (iznos != 0)
                iznos = static_cast<double>(popusti.NaRed(iznos));
        };
        naRed(rek.Naknade[0].Iznos);
        naRed(rek.PNP.Iznos);
        // The base of the consumption tax is stated after the discounts too.
        naRed(rek.PNP.Osnovica);
    }
}

void rekapitulacija(ado::TADOConnection& conn, const QString& prefiks, const QString& ZaglavljeID,
                    const PopustiZaglavlja* poznati, recRekapitulacijaRacuna& rek) {
    const bool pos = prefiks == QLatin1String("POSBlagajna");
    rek.IznosOslobPdv = rek.IznosMarza = rek.IznosNePodlOpor = 0;
    rek.IznosPopusta = rek.IznosPrijePopusta = rek.IzlazniIznos = rek.NeoporezivaOsnovica = 0;
    const QUuid kljuc = QUuid::fromString(ZaglavljeID.trimmed());
    if (kljuc.isNull())
        return;
    const QString id = kljuc.toString(QUuid::WithoutBraces);
    // The items as FiskalniRacunStavke (schema) reads them; the key goes as a parameter, so the
    // connection keeps the statement prepared for every document.
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT * FROM FiskalniRacunStavke(" + QString(pos ? "true" : "false") +
                  ", CAST(:id AS uuid))");
    q.Parameters.ParamByName("id").SetValue(id);
    try {
        q.Open();
    } catch (const std::exception& e) {
        framework::ShowMessage("Neuspio dohvat " + tablica(pos, "") + "Stavke za zaglavlje [" + ZaglavljeID +
                               "]." + kNL + kNL + TekstGreske(e));
        return;
    }
    // The document discounts of a sales document (funkcije::PopustiDokumenta).
    PopustiDokumenta popusti(0, 0, 0);
    if (!pos && poznati) {
        popusti = PopustiDokumenta(poznati->popust1, poznati->popust2, poznati->provizija);
    } else if (!pos) {
        ado::TADOQuery z;
        z.SetConnection(&conn);
        z.SQL.SetText(
            "SELECT ISNULL(Popust1, 0) AS Popust1, ISNULL(Popust2, 0) AS Popust2,"
            " ISNULL(Provizija, 0) AS Provizija FROM FakturiranjeZaglavlja WHERE ID = CAST(:id AS uuid)");
        z.Parameters.ParamByName("id").SetValue(id);
        z.Open();
        if (!z.IsEmpty())
            popusti = PopustiDokumenta(z.FieldByName("Popust1").AsFloat(), z.FieldByName("Popust2").AsFloat(),
                                       z.FieldByName("Provizija").AsFloat());
    }
    q.First();
    zbrojiRekapitulaciju(q, popusti, rek);
}

} // namespace

void IzracunajRekapitulacijuRacuna(ado::TADOConnection& conn, const QString& prefiks,
                                   const QString& ZaglavljeID, recRekapitulacijaRacuna& rek) {
    rekapitulacija(conn, prefiks, ZaglavljeID, nullptr, rek);
}

void IzracunajRekapitulacijuRacuna(ado::TADOConnection& conn, const QString& ZaglavljeID,
                                   const PopustiZaglavlja& popusti, recRekapitulacijaRacuna& rek) {
    rekapitulacija(conn, QStringLiteral("Fakturiranje"), ZaglavljeID, &popusti, rek);
}

UkupnoStavaka UkupnoRekapitulacijeStavaka(ado::TADOConnection& conn, const QString& poslovnaJedinicaID,
                                          const QByteArray& stavke, const PopustiZaglavlja& upisani) {
    // The discounts come back as the header's columns store them (what the total is taken with),
    // also when there is no item row to recapitulate. Only the columns the total is summed from
    // are read (the special taxes' twelve are not: no total includes them).
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT d.Popust1 AS PopustZaglavlja1, d.Popust2 AS PopustZaglavlja2, d.Provizija AS "
                  "ProvizijaZaglavlja, f.PDVPosto, f.PorezNaPotrosnjuPosto, f.PovratnaNaknadaIznos, "
                  "f.IzlazniIznos, f.Oporezivo, f.Osloboden, f.Marza, f.Neto, f.VrstaNeoporezivog FROM "
                  "(SELECT ISNULL(CAST(:p1 AS numeric(19,4)), 0) AS Popust1, ISNULL(CAST(:p2 AS "
                  "numeric(19,4)), 0) "
                  "AS Popust2, ISNULL(CAST(:prov AS numeric(19,4)), 0) AS Provizija) d "
                  // The rows as a column, not a sub-select in the call, so that the server takes the
                  // function's query into this one (planned once for the prepared statement).
                  "CROSS JOIN (SELECT array_agg(s) AS Redovi FROM json_populate_recordset("
                  "NULL::FakturiranjeStavkeZaRekapitulaciju, CAST(:stavke AS json)) s) x "
                  "LEFT JOIN LATERAL FiskalniRacunStavkeProdaje(CAST(:pj AS uuid), x.Redovi) f ON true "
                  "ORDER BY f.RedniBroj");
    q.Parameters.ParamByName("p1").SetValue(upisani.popust1);
    q.Parameters.ParamByName("p2").SetValue(upisani.popust2);
    q.Parameters.ParamByName("prov").SetValue(upisani.provizija);
    q.Parameters.ParamByName("pj").SetValue(poslovnaJedinicaID.isEmpty() ? QVariant()
                                                                         : QVariant(poslovnaJedinicaID));
    q.Parameters.ParamByName("stavke").SetValue(QString::fromUtf8(stavke));
    q.Open();
    const PopustiZaglavlja spremljeni{q.FieldByName("PopustZaglavlja1").AsFloat(),
                                      q.FieldByName("PopustZaglavlja2").AsFloat(),
                                      q.FieldByName("ProvizijaZaglavlja").AsFloat()};
    if (q.FieldByName("Oporezivo").IsNull()) // no item row (no items)
        q.Next();
    recRekapitulacijaRacuna rek;
    zbrojiRekapitulaciju(q, PopustiDokumenta(spremljeni.popust1, spremljeni.popust2, spremljeni.provizija),
                         rek);
    return {spremljeni, UkupnoRekapitulacije(rek)};
}

double UkupnoRekapitulacije(const recRekapitulacijaRacuna& rek) {
    long long centi = 0;
    const auto dodaj = [&centi](double iznos) { centi += std::llround(iznos * 100); };
    for (const recPDVF1& p : rek.PDV_array) {
        dodaj(p.Osnovica);
        dodaj(p.Iznos);
    }
    dodaj(rek.IznosOslobPdv);
    dodaj(rek.IznosMarza);
    dodaj(rek.IznosNePodlOpor);
    dodaj(rek.PNP.Iznos);
    dodaj(rek.Naknade[0].Iznos);
    return static_cast<double>(centi) / 100;
}

bool FiskalizirajRacun(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                       const QString& ZaglavljeID, bool IgnorirajGreske, bool preskociFiskalizaciju) {
    const bool pos = prefiks == QLatin1String("POSBlagajna");
    odrediModulPotpisa(kwf, pos);
    const QString tabZaglavlja = tablica(pos, "Zaglavlja");
    QString problemi;
    ZakljucaniRacun zakljucan(conn, QStringLiteral("fiskalizacija:"), ZaglavljeID);
    if (!zakljucan.uzet()) {
        prikaziProbleme(kNL + QString::fromUtf8(kDrugoRacunalo));
        return false;
    }
    Zaglavlje z;
    if (!procitajIProvjeri(conn, pos, Vrsta::Racun, ZaglavljeID, z, problemi)) {
        prikaziProbleme(problemi);
        return false;
    }
    // The write-backs take their values as parameters, so the connection keeps them prepared.
    const QString idZaglavlja = QUuid::fromString(ZaglavljeID.trimmed()).toString(QUuid::WithoutBraces);
    // A receipt with a paragon mark, or one whose earlier run did not end with a JIR, goes out
    // as subsequent delivery.
    const bool nakDost = z.NakDost || !z.Paragon.isEmpty();

    QString zki, jir;
    bool bezPotpisa = false;
    QDateTime vrijemeOdgovora;
    std::vector<fiskal::TGreska> greske;
    // Stores the protective code and the subsequent-delivery mark before the request leaves,
    // so that a run that dies from here on leaves a receipt the subsequent fiscalization sends
    // again; false when another run stored a JIR meanwhile.
    auto pohrani = [&](const QString& kod, bool bez) {
        return framework::Izvrsi(
                   conn,
                   "UPDATE " + tabZaglavlja +
                       " SET FisZastitniKodIzdavatelja = :kod, FisZastitniKodJeBezPotpisa = :bez, "
                       "FisOznakaNaknadneDostave = 1 WHERE ID = CAST(:id AS uuid) AND "
                       "coalesce(trim(FisJIR), '') = ''",
                   {{"kod", kod}, {"bez", bez ? 1 : 0}, {"id", idZaglavlja}}) > 0;
    };
    try {
        if (z.KaoPrateci) {
            fiskal::TPrateciDokumentiZahtjev zahtjev;
            fiskal::TPrateciDokument& d = zahtjev.PrateciDokument;
            d.Oib = z.OIB.trimmed();
            d.DatVrijeme = z.Izdavanje;
            d.BrPratecegDokumenta = {z.BrojPratecegDokumenta, z.OznPJ, z.OznBlagajne};
            d.IznosUkupno = z.Iznos.toDouble();
            d.ZastKodBezDsig = z.BezPotpisa;
            d.NakDost = nakDost;
            const fiskal::TGenZastitniKodResult kod =
                fiskal::TFiskalizacija::GetZastitniKodPratecegDokumenta(kwf, d, d.ZastKodBezDsig);
            if (!ispravanZKI(kod.ZastitniKod.str())) {
                prikaziProbleme(kNL + QString::fromUtf8(kBezZKI));
                return false;
            }
            if (!pohrani(kod.ZastitniKod.str(), d.ZastKodBezDsig || kod.IzracunBezPotpisa)) {
                prikaziProbleme(kNL + QString::fromUtf8("- Račun je već fiskaliziran."));
                return false;
            }
            javi(kwf, QStringLiteral("pohranjen ZKI"), ZaglavljeID);
            // The worker sends the stored code: same input, same key, so no second signature.
            d.ZastKodPD = kod.ZastitniKod;
            d.ZastKodIzracunat = true;
            d.ZastKodIzracunatBezPotpisa = kod.IzracunBezPotpisa;
            fiskal::dijalozi::TKWFProgressPrateciDokument dlg;
            dlg.IgnorirajGreske = IgnorirajGreske;
            dlg.ObradiPrateciDokumentiZahtjev(&kwf, zahtjev, preskociFiskalizaciju);
            const fiskal::TPrateciDokumentiOdgovor o = dlg.PrateciDokumentiOdgovor;
            zki = o.ZastKodPD.str();
            bezPotpisa = o.ZastKodBezDsig;
            jir = o.JIR;
            vrijemeOdgovora = o.Zaglavlje.DatumVrijeme;
            greske = o.Greske;
        } else {
            fiskal::TRacunZahtjev zahtjev;
            fiskal::TRacun& r = zahtjev.Racun;
            const QString slova = slovaPlacanja(z, pos, false);
            popuniOsnovu(conn, pos, ZaglavljeID, z, nacinPlacanja(slova, z.PodOstalo), r);
            r.NakDost = nakDost;
            if (!z.Paragon.isEmpty())
                r.ParagonBrRac = z.Paragon;
            // The receiver's OIB: not for a receipt paid by cheque alone, never for a foreign
            // buyer, and only when it is a valid OIB.
            if (slova.trimmed() != QLatin1String("T")) {
                const QString drzava = z.KupacDrzava.trimmed();
                const QString kupac = z.KupacOIB.trimmed();
                if ((drzava.isEmpty() || drzava == QLatin1String("HR")) && !kupac.isEmpty() &&
                    ProvjeriOIB(kupac, false))
                    r.OibPrimateljaRacuna = kupac;
            }
            r.ZastKodBezDsig = z.BezPotpisa;
            const fiskal::TGenZastitniKodResult kod =
                fiskal::TFiskalizacija::GetZastitniKodRacuna(kwf, r, r.ZastKodBezDsig);
            if (!ispravanZKI(kod.ZastitniKod.str())) {
                prikaziProbleme(kNL + QString::fromUtf8(kBezZKI));
                return false;
            }
            if (!pohrani(kod.ZastitniKod.str(), r.ZastKodBezDsig || kod.IzracunBezPotpisa)) {
                prikaziProbleme(kNL + QString::fromUtf8("- Račun je već fiskaliziran."));
                return false;
            }
            javi(kwf, QStringLiteral("pohranjen ZKI"), ZaglavljeID);
            // The worker sends the stored code: same input, same key, so no second signature.
            r.ZastKod = kod.ZastitniKod;
            r.ZastKodIzracunat = true;
            r.ZastKodIzracunatBezPotpisa = kod.IzracunBezPotpisa;
            fiskal::dijalozi::TKWFProgressRacun dlg;
            dlg.IgnorirajGreske = IgnorirajGreske;
            dlg.ObradiRacunZahtjev(&kwf, zahtjev, preskociFiskalizaciju);
            const fiskal::TRacunOdgovor o = dlg.RacunOdgovor;
            zki = o.ZastKod.str();
            bezPotpisa = o.ZastKodBezDsig;
            jir = o.JIR;
            vrijemeOdgovora = o.Zaglavlje.DatumVrijeme;
            greske = o.Greske;
        }
    } catch (const std::exception& e) {
        // The receipt stays marked for subsequent delivery with its stored code.
        kwf.LogAdd("{now}{@15}Račun ID " + ZaglavljeID + " " + izvorRacuna(pos) +
                   " nije fiskaliziran: " + TekstGreske(e));
        throw;
    }
    if (zki.isEmpty())
        zabiljeziBezZKI(kwf, prefiks, ZaglavljeID);
    if (jir.isEmpty())
        kwf.LogAdd("{now}{@15}Račun ID " + ZaglavljeID + " " + izvorRacuna(pos) +
                   " nije fiskaliziran i čeka naknadnu dostavu: " +
                   (preskociFiskalizaciju ? QStringLiteral("zahtjev nije poslan") : tekstGresaka(greske)));
    javi(kwf, QStringLiteral("odgovor"), ZaglavljeID);

    // Write back, only into a header that still has no JIR.
    // The sending time only with a protective code; without one the stored code stays. Without
    // a JIR the receipt waits for subsequent delivery.
    bool rezultat = !jir.isEmpty();
    const QVariant vrijemeSlanja =
        !zki.isEmpty() && vrijemeOdgovora.isValid()
            ? QVariant(vrijemeOdgovora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")))
            : QVariant();
    bool spremljeno = false;
    try {
        spremljeno =
            framework::Izvrsi(
                conn,
                "UPDATE " + tabZaglavlja +
                    " SET FisZastitniKodJeBezPotpisa = :bez, FisDatumVrijemeSlanja = CAST(:vrijeme AS "
                    "timestamp), FisZastitniKodIzdavatelja = COALESCE(:zki, FisZastitniKodIzdavatelja), "
                    "FisJIR = :jir, FisOznakaNaknadneDostave = :naknadno WHERE ID = CAST(:id AS uuid) "
                    "AND coalesce(trim(FisJIR), '') = ''",
                {{"bez", bezPotpisa ? 1 : 0},
                 {"vrijeme", vrijemeSlanja},
                 {"zki", zki.isEmpty() ? QVariant() : QVariant(zki)},
                 {"jir", jir.isEmpty() ? QVariant() : QVariant(jir)},
                 {"naknadno", jir.isEmpty() || nakDost ? 1 : 0},
                 {"id", idZaglavlja}}) > 0;
        if (!spremljeno) {
            problemi += kNL + QString::fromUtf8("- Račun je već fiskaliziran.");
            rezultat = false;
        }
    } catch (const std::exception& e) {
        problemi +=
            kNL + QString::fromUtf8("- Greška u ažuriranju zaglavlja računa nakon odgovora fiskalizatora.") +
            kNL + kNL + TekstGreske(e);
        kwf.LogAdd("{now}{@15}Račun ID " + ZaglavljeID + " " + izvorRacuna(pos) + ": JIR " + jir +
                   " nije upisan: " + TekstGreske(e));
        rezultat = false;
    }
    if (spremljeno) {
        javi(kwf, QStringLiteral("upisan"), ZaglavljeID);
        if (z.Export && !z.PutanjaExporta.isEmpty())
            IzveziRacunUDatoteku(conn, kwf,
                                 pos ? QStringLiteral("POSBlagajna") : QStringLiteral("Fakturiranje"),
                                 ZaglavljeID, z.OznPJ, z.OznBlagajne, z.PutanjaExporta, z.ExportXML);
    }
    prikaziProbleme(problemi);
    return rezultat;
}

bool FiskalizirajNagradu(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                         const QString& ZaglavljeID, bool IgnorirajGreske, bool preskociFiskalizaciju) {
    const bool pos = prefiks == QLatin1String("POSBlagajna");
    odrediModulPotpisa(kwf, pos);
    ZakljucaniRacun zakljucan(conn, QStringLiteral("napojnica:"), ZaglavljeID);
    if (!zakljucan.uzet()) {
        prikaziProbleme(kNL + QString::fromUtf8(kDrugoRacunalo));
        return false;
    }
    QString problemi;
    Zaglavlje z;
    if (!procitajIProvjeri(conn, pos, Vrsta::Nagrada, ZaglavljeID, z, problemi)) {
        prikaziProbleme(problemi);
        return false;
    }
    fiskal::TNagradaZahtjev zahtjev;
    fiskal::TNagradaDokument& r = zahtjev.Racun;
    popuniOsnovu(conn, pos, ZaglavljeID, z, nacinPlacanja(slovaPlacanja(z, pos, false), z.PodOstalo), r);
    r.NakDost = z.NakDost || !z.Paragon.isEmpty();
    if (!z.Paragon.isEmpty())
        r.ParagonBrRac = z.Paragon;
    r.ZastKodBezDsig = z.BezPotpisa;
    r.IznosNagrade = z.UkupnoNagrada.toDouble();
    r.NacinPlacanjaNagrade = nacinPlacanja(slovaNagrade(z), z.PodOstalo);

    fiskal::dijalozi::TKWFProgressNagrada dlg;
    dlg.IgnorirajGreske = IgnorirajGreske;
    dlg.tekZKI_Racuna = z.ZKI;
    dlg.tekJIR_Racuna = z.JIR;
    dlg.ObradiNagradaZahtjev(&kwf, zahtjev, preskociFiskalizaciju);
    const fiskal::TNagradaOdgovor o = dlg.NagradaOdgovor;
    if (o.ZastKod.isEmpty())
        zabiljeziBezZKI(kwf, prefiks, ZaglavljeID);

    bool rezultat = true;
    const QString kljuc = KljucLiteral(ZaglavljeID);
    const QString tabZaglavlja = tablica(pos, "Zaglavlja");
    try {
        conn.ExecuteScalar("SELECT FisNagradaDatumVrijemeIzdavanja FROM " + tabZaglavlja +
                           " WHERE ID = " + kljuc);
    } catch (const std::exception&) {
        problemi += kNL + QString::fromUtf8("- Greška u dohvatu zaglavlja računa za fiskalizaciju.");
        prikaziProbleme(problemi);
        return false;
    }
    if (o.PorukaOdgovora.SifraPoruke.str().trimmed() != QLatin1String("p002")) {
        rezultat = false;
    } else if (o.Zaglavlje.DatumVrijeme.isValid()) {
        try {
            conn.Execute("UPDATE " + tabZaglavlja + " SET FisNagradaDatumVrijemeIzdavanja = " +
                         DatumVrijemeLiteral(o.Zaglavlje.DatumVrijeme) + " WHERE ID = " + kljuc);
        } catch (const std::exception& e) {
            problemi +=
                kNL +
                QString::fromUtf8("- Greška u ažuriranju zaglavlja računa nakon odgovora fiskalizatora.") +
                kNL + kNL + TekstGreske(e);
            rezultat = false;
        }
    }
    prikaziProbleme(problemi);
    return rezultat;
}

namespace {

// The change requests: the receipt request's fields, the stored codes of the receipt, and the
// changed payment code (and receiver OIB).
template <typename Dijalog, typename Zahtjev, typename Tijelo>
bool posaljiPromjenu(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks, const QString& id,
                     bool IgnorirajGreske, bool preskociFiskalizaciju,
                     const std::function<void(Tijelo&, const QString& slova)>& promjena,
                     int (Dijalog::*obradi)(fiskal::TKWF*, const Zahtjev&, bool), Tijelo Zahtjev::*tijelo,
                     bool (*odobreno)(const Dijalog&)) {
    const bool pos = prefiks == QLatin1String("POSBlagajna");
    odrediModulPotpisa(kwf, pos);
    QString problemi;
    Zaglavlje z;
    if (!procitajIProvjeri(conn, pos, Vrsta::Promjena, id, z, problemi)) {
        prikaziProbleme(problemi);
        return false;
    }
    Zahtjev zahtjev;
    Tijelo& r = zahtjev.*tijelo;
    const QString slova = slovaPlacanja(z, pos, true);
    popuniOsnovu(conn, pos, id, z, nacinPlacanja(slova, z.PodOstalo), r);
    r.NakDost = z.NakDost || !z.Paragon.isEmpty();
    if (!z.Paragon.isEmpty())
        r.ParagonBrRac = z.Paragon;
    r.ZastKodBezDsig = z.BezPotpisa;
    r.ZastKod = z.ZKI;
    const bool prateci = pos ? !z.BrojPratecegDokumenta.trimmed().isEmpty() && z.BrojPratecegDokumenta != "0"
                             : !z.OznakaPratecegDokumenta.trimmed().isEmpty();
    if (prateci) {
        r.JirPD = z.JIR;
        r.ZkiPD = z.ZKI;
    }
    promjena(r, slova);
    Dijalog dlg;
    dlg.IgnorirajGreske = IgnorirajGreske;
    dlg.tekZKI = z.ZKI;
    dlg.tekJIR = z.JIR;
    (dlg.*obradi)(&kwf, zahtjev, preskociFiskalizaciju);
    prikaziProbleme(problemi);
    return odobreno(dlg);
}

} // namespace

bool FiskalizirajPromjenuNacinaPlacanja(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                                        const QString& ZaglavljeID, const QString& noviNacinPlacanja,
                                        bool IgnorirajGreske, bool preskociFiskalizaciju) {
    return posaljiPromjenu<fiskal::dijalozi::TKWFProgressRacunPNP, fiskal::TRacunZahtjevPNP,
                           fiskal::TRacunPNP>(
        conn, kwf, prefiks, ZaglavljeID, IgnorirajGreske, preskociFiskalizaciju,
        [&](fiskal::TRacunPNP& r, const QString&) { r.PromijenjeniNacinPlac = noviNacinPlacanja.left(1); },
        &fiskal::dijalozi::TKWFProgressRacunPNP::ObradiRacunZahtjevPNP, &fiskal::TRacunZahtjevPNP::RacunPNP,
        [](const fiskal::dijalozi::TKWFProgressRacunPNP& d) { return d.RacunOdgovorPNP.Odobreno; });
}

bool FiskalizirajPromjenuPodatakaRacuna(ado::TADOConnection& conn, fiskal::TKWF& kwf, const QString& prefiks,
                                        const QString& ZaglavljeID, const TPodaciPromjeneRacuna& podaci,
                                        bool IgnorirajGreske, bool preskociFiskalizaciju) {
    return posaljiPromjenu<fiskal::dijalozi::TKWFProgressRacunPPR, fiskal::TRacunZahtjevPPR,
                           fiskal::TRacunPPR>(
        conn, kwf, prefiks, ZaglavljeID, IgnorirajGreske, preskociFiskalizaciju,
        [&](fiskal::TRacunPPR& r, const QString& slova) {
            // A receipt paid by cheque alone sends the three changes empty.
            const bool cek = slova.trimmed() == QLatin1String("T");
            r.NacinPlac = cek ? QString() : podaci.NacinPlacanjaPrijePromjene.left(1).trimmed();
            r.PromijenjeniNacinPlac = cek ? QString() : podaci.PromijenjeniNacinPlacanja.left(1).trimmed();
            r.PromijenjeniOibPrim = cek ? QString() : podaci.PromijenjeniOibPrimatelja.left(11).trimmed();
        },
        &fiskal::dijalozi::TKWFProgressRacunPPR::ObradiRacunZahtjevPPR, &fiskal::TRacunZahtjevPPR::RacunPPR,
        [](const fiskal::dijalozi::TKWFProgressRacunPPR& d) { return d.RacunOdgovorPPR.Odobreno; });
}

} // namespace funkcije
