/*
 * Reads the payouts of one payroll run from the database, groups them by bank and turns a bank's
 * group into the fixed-width records of an aggregate-order file. Banke has to run before Zapisi:
 * besides the list, it stores the run's month, year, identifier and OIB in the object, and Zapisi
 * builds the payment description and the payer's reference from them. Provjera and ProvjeraSifara
 * return messages about the entered data, with an empty list meaning nothing to report; Zapisi
 * calls neither, so they belong before it. Datoteka then joins the finished records into the bytes
 * of the file.
 */
#include "payroll/nalozi/ZbrojniNalog.h"

#include "framework/izvjestaj/Cp1250.h"
#include "funkcije/PlaceDatumi.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"

namespace payroll::nalozi {

namespace {

// An empty literal would leave the SQL condition without a right-hand side. NULL::uuid keeps the
// statement valid, and since a comparison with NULL is never true, the query finds no rows.
QString KljucZN(const QString& id) {
    const QString l = funkcije::KljucLiteral(id);
    return l.isEmpty() ? QStringLiteral("NULL::uuid") : l;
}

// A text cut to the width or blank-padded on the right.
QString Polje(const QString& t, int sirina) {
    return t.left(sirina).leftJustified(sirina, ' ');
}

QString Blanko(int sirina) {
    return QString(sirina, ' ');
}

} // namespace

// The module name decides between salary and other income by exact comparison: anything but
// "Plaće" counts as other income and switches the columns read in Banke and the description
// written in Zapisi.
IsplataPoTekucimRacunima::IsplataPoTekucimRacunima(ado::TADOConnection& conn, const QString& ro,
                                                   const QString& modul)
    : conn_(conn), ro_(ro), modul_(modul), place_(modul == QStringLiteral("Plaće")) {}

// Writes the amount in cents without a decimal separator or sign, padded with zeros on the left:
// 1234.50 at width 15 becomes 000000000123450. The padding doesn't cut, so an amount with more
// digits than the width would lengthen the record.
QString IsplataPoTekucimRacunima::Centi(rtl::Currency iznos, int sirina) {
    const qint64 c = iznos.roundedTo(2).raw() / (rtl::Currency::kScale / 100);
    return QString::number(c < 0 ? -c : c).rightJustified(sirina, '0');
}

IsplataPoTekucimRacunima::PlatiteljIsplate IsplataPoTekucimRacunima::Platitelj() const {
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(
        "SELECT coalesce(trim(PorezniBroj::text), '') AS OIB, coalesce(MaticniBroj::text, '') AS MB, "
        "coalesce(DodatniMaticniBroj::text, '') AS DMB FROM RadneOrganizacije WHERE ID = " +
        funkcije::KljucLiteral(ro_));
    q.Open();
    PlatiteljIsplate p;
    p.oib = q.FieldByName("OIB").AsString();
    // The result is empty when the stored numbers don't have the expected lengths; Provjera
    // reports such a value because it asks for exactly 11 characters.
    p.maticniBroj = MaticniBroj11(q.FieldByName("MB").AsString(), q.FieldByName("DMB").AsString());
    // The account flagged as main sorts first; when none is flagged, one of the organisation's
    // accounts is taken.
    p.racun = conn_
                  .ExecuteScalar("SELECT coalesce(Broj::text, '') FROM Racuni WHERE RadnaOrganizacijaID = " +
                                 funkcije::KljucLiteral(ro_) + " ORDER BY coalesce(Glavni, 0) DESC LIMIT 1")
                  .toString();
    return p;
}

QList<QPair<QString, QString>> IsplataPoTekucimRacunima::SveBanke() const {
    QList<QPair<QString, QString>> r;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    q.SQL.SetText(QStringLiteral("SELECT ID::text AS ID, Naziv::text AS Naziv FROM Banke ORDER BY Naziv"));
    for (q.Open(); !q.Eof(); q.Next())
        r.append({q.FieldByName("ID").AsString(), q.FieldByName("Naziv").AsString()});
    return r;
}

// Joins the number, padded to 8 places, with the suffix, padded to 3: "1234567" without a suffix
// gives "01234567000", and "12345678" with "1" gives "12345678001". Other lengths give an empty
// string; whether the characters are digits isn't checked.
QString IsplataPoTekucimRacunima::MaticniBroj11(const QString& maticni, const QString& dodatni) {
    const QString m = maticni.trimmed(), d = dodatni.trimmed();
    if ((m.size() != 7 && m.size() != 8) || d.size() > 3)
        return {};
    return m.rightJustified(8, '0') + d.rightJustified(3, '0');
}

// Returns the banks with their payout items, already filtered and sorted. Although const, it also
// refreshes the stored run data that Zapisi reads, so records should be made from the list of the
// latest call and not from one loaded earlier for another run.
QList<BankaIsplate> IsplataPoTekucimRacunima::Banke(const UvjetiIsplate& u) const {
    QList<BankaIsplate> r;
    // Prefix of the column names that differ by module, such as PlaceBankaID and
    // DrugiDohociBankaID. The columns of the protected account have no such variant and are read
    // under their Place names in both modules.
    const QString pr = place_ ? QStringLiteral("Place") : QStringLiteral("DrugiDohoci");
    {
        ado::TADOQuery o;
        o.SetConnection(&conn_);
        o.SQL.SetText(
            "SELECT O.MjesecObracuna, O.GodinaObracuna, coalesce(I.Oznaka::text, '') AS Identifikator, "
            "coalesce(trim(RO.PorezniBroj::text), '') AS OIB FROM PlacaObracunParametri O JOIN "
            "RadneOrganizacije RO ON RO.ID = O.RadnaOrganizacijaID LEFT JOIN PlacaIdentifikatoriIsplate I ON "
            "I.ID = O.PlacaIdentifikatorIsplateID WHERE O.ID = " +
            KljucZN(u.Obracun));
        o.Open();
        // Without the run there is nothing to list, and the stored month, year, identifier and OIB
        // stay as they were before the call.
        if (o.Eof())
            return r;
        mjesec_ = o.FieldByName("MjesecObracuna").AsInteger();
        godina_ = o.FieldByName("GodinaObracuna").AsInteger();
        identifikator_ = o.FieldByName("Identifikator").AsString();
        oib_ = o.FieldByName("OIB").AsString();
    }
    // The payout is the amount in hand less the annual tax and surtax correction, less deductions,
    // less IznosNemaIznosaZaIsplatu: 1000.00 with corrections of 20.00 and 2.00 and deductions of
    // 100.00 leaves 878.00. A negative correction raises it. Each part is rounded before
    // subtracting, so the result is in whole cents, and coalesce keeps one missing value from
    // turning the whole sum into NULL.
    const QString neto = QStringLiteral(
        "(round(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
        "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2) - round(coalesce(Z.IznosObustava, 0), 2) - "
        "round(coalesce(Z.IznosNemaIznosaZaIsplatu, 0), 2))");
    QString uvjet = "Z.ObracunID = " + KljucZN(u.Obracun) + " AND Z.RadnaOrganizacijaID = " + KljucZN(ro_);
    if (!u.Jedinica.isEmpty())
        uvjet += " AND Z.OrganizacijskaJedinicaID = " + KljucZN(u.Jedinica);
    if (!u.Banka.isEmpty())
        uvjet += " AND B.ID = " + KljucZN(u.Banka);
    // The same expression filters and is selected as ZaIsplatu, so the two can't disagree. With
    // Nule set, zero and negative payouts are listed too, and Zapisi has to pass over them.
    if (!u.Nule)
        uvjet += " AND " + neto + " > 0";
    const QString poredak = u.Poredak == PoredakIsplate::ImePrezime   ? QStringLiteral("Ime, Prezime")
                            : u.Poredak == PoredakIsplate::BrojRacuna ? QStringLiteral("Racun, Prezime, Ime")
                                                                      : QStringLiteral("Prezime, Ime");
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // The inner joins leave out employees who have no bank for this module, while the left join
    // keeps those without a residence, with an empty address. The lateral subquery takes just the
    // residence with the latest start date, so several residences don't multiply the payout row. A
    // bank without a mark gets the first five characters of its name, which end up in the file
    // name.
    q.SQL.SetText(
        "SELECT B.ID::text AS BankaID, B.Naziv::text AS Banka, coalesce(nullif(trim(B.Oznaka::text), ''), "
        "left(B.Naziv::text, 5)) AS "
        "OznakaBanke, Z.ID::text AS ZaglavljeID, coalesce(DJ.Prezime::text, '') AS Prezime, "
        "coalesce(DJ.Ime::text, "
        "'') AS Ime, coalesce(R.Adresa::text, '') AS Adresa, coalesce(R.Mjesto::text, '') AS Mjesto, "
        "coalesce(DJ." +
        pr +
        "BrojTekucegRacuna::text, '') AS Racun, coalesce(DJ.PlaceBrojZasticenogRacuna::text, '') AS "
        "ZasticeniRacun, coalesce(DJ.PlaceZasticeniRacunJeAktivan, 0) AS ZasticeniAktivan, coalesce(DJ." +
        pr + "Model::text, '') AS Model, coalesce(DJ." + pr +
        "PozivNaBroj::text, '') AS PozivNaBroj, coalesce(DJ.PlaceModelZaZasticeniRacun::text, '') AS "
        "ZasticeniModel, "
        "coalesce(DJ.PlacePozivNaBrojZaZasticeniRacun::text, '') AS ZasticeniPoziv, "
        "coalesce(Z.IznosNetoIsplateNaZasticeniRacun, 0) AS ZasticeniIznos, "
        "coalesce(Z.PostotakNetoIsplateNaZasticeniRacun, 0) AS ZasticeniPostotak, " +
        (place_ ? QStringLiteral("coalesce(B.PlaceVirmanZaduzenjeModel::text, '')") : QStringLiteral("''")) +
        " AS ModelPlatitelja, coalesce(B." + pr + "VirmanPrimateljModel::text, '') AS ModelPrimatelja, " +
        neto +
        " AS ZaIsplatu FROM PlacaZaglavlja Z JOIN KadrovskaDjelatnici DJ ON DJ.ID = Z.DjelatnikID JOIN Banke "
        "B ON "
        "B.ID = DJ." +
        pr +
        "BankaID LEFT JOIN LATERAL (SELECT P.Adresa, P.Mjesto FROM KadrovskaDjelatniciPrebivalista P WHERE "
        "P.DjelatnikID = DJ.ID ORDER BY P.OdDatuma DESC LIMIT 1) R ON true WHERE " +
        uvjet + " ORDER BY B.Naziv, B.ID, " + poredak);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString banka = q.FieldByName("BankaID").AsString();
        // A new group starts when the bank ID changes. This relies on the query sorting by bank
        // name and ID before the chosen order of employees; the ID keeps two banks of the same
        // name from interleaving.
        if (r.isEmpty() || r.last().ID != banka)
            r << BankaIsplate{
                banka, q.FieldByName("Banka").AsString(), q.FieldByName("OznakaBanke").AsString(), {}, {}};
        StavkaIsplate s;
        s.ZaglavljeID = q.FieldByName("ZaglavljeID").AsString();
        s.Prezime = q.FieldByName("Prezime").AsString();
        s.Ime = q.FieldByName("Ime").AsString();
        s.Adresa = q.FieldByName("Adresa").AsString();
        s.Mjesto = q.FieldByName("Mjesto").AsString();
        s.Racun = q.FieldByName("Racun").AsString();
        s.ZasticeniRacun = q.FieldByName("ZasticeniRacun").AsString();
        s.ZasticeniAktivan = q.FieldByName("ZasticeniAktivan").AsBoolean();
        s.Model = q.FieldByName("Model").AsString();
        s.PozivNaBroj = q.FieldByName("PozivNaBroj").AsString();
        s.ZasticeniModel = q.FieldByName("ZasticeniModel").AsString();
        s.ZasticeniPoziv = q.FieldByName("ZasticeniPoziv").AsString();
        s.ZasticeniIznos = q.FieldByName("ZasticeniIznos").AsCurrency();
        s.ZasticeniPostotak = q.FieldByName("ZasticeniPostotak").AsFloat();
        s.ModelPlatitelja = q.FieldByName("ModelPlatitelja").AsString();
        s.ModelPrimatelja = q.FieldByName("ModelPrimatelja").AsString();
        // The recipient's reference is the account number itself. Zapisi writes this field for the
        // ordinary account, not the PozivNaBroj read above.
        s.PozivNaBrojPrimatelja = s.Racun;
        s.ZaIsplatu = q.FieldByName("ZaIsplatu").AsCurrency();
        r.last().Ukupno = r.last().Ukupno + s.ZaIsplatu;
        r.last().Stavke << s;
    }
    return r;
}

// Collects all the problems in one pass instead of stopping at the first, so the user can see them
// together. It works from the entered data alone, without the database.
QStringList IsplataPoTekucimRacunima::Provjera(const PodaciZbrojnogNaloga& d) {
    QStringList r;
    // The order of the dates is compared only when both are valid; sending and executing on the
    // same day is accepted.
    if (!d.DatumSlanja.isValid() || !d.DatumIzvrsenja.isValid())
        r << QStringLiteral("- ZN: Datumi slanja i izvršenja naloga nisu ispravno upisani.");
    else if (d.DatumSlanja > d.DatumIzvrsenja)
        r << QStringLiteral("- ZN: Datum slanja ne može biti veći od datuma izvršenja naloga.");
    if (d.VrstaNaloga.trimmed().isEmpty())
        r << QStringLiteral("- ZN: Nije upisana vrsta naloga.");
    if (d.NacinIzvrsenja.trimmed().isEmpty())
        r << QStringLiteral("- ZN: Nije upisan način izvršenja.");
    if (d.Valuta.trimmed().isEmpty())
        r << QStringLiteral("- ZN: Nije upisana valuta plaćanja.");
    if (d.IBANPlatitelja.trimmed().isEmpty())
        r << QStringLiteral("- ZN: Nije upisan IBAN platitelja.");
    if (d.NazivDatoteke.trimmed().isEmpty())
        r << QStringLiteral("- ZN: Nije upisan naziv datoteke zbrojnog naloga.");
    if (d.OibPlatitelja.size() != 11)
        r << QStringLiteral("- ZN: Neispravan OIB platitelja.");
    if (d.MaticniBrojPlatitelja.size() != 11)
        r << QStringLiteral("- ZN: Neispravan matični broj platitelja.");
    if (d.VrstaNaloga == QStringLiteral("4") && d.VrstaPrimanja.trimmed().isEmpty())
        r << QStringLiteral("- ZN: Za vrstu naloga 4 (plaće) morate izabrati vrstu primanja.");
    if (d.VrstaNaloga == QStringLiteral("5") &&
        (d.VrstaUstege.trimmed().isEmpty() || d.OibStvarnogUplatitelja.trimmed().isEmpty()))
        r << QStringLiteral(
            "- ZN: Za vrstu naloga 5 (ustege) morate izabrati vrstu ustege\n          i upisati OIB "
            "stvarnog platitelja ustege (fizičke osobe).");
    return r;
}

// An active protected account settles the code without a lookup; otherwise it is looked up by the
// payout's header ID, with pocetna passed along.
QString IsplataPoTekucimRacunima::SifraPrimanja(const StavkaIsplate& s, const QString& pocetna) const {
    if (s.ZasticeniAktivan)
        return QStringLiteral("120");
    return funkcije::DajOznakuVrsteOsobnogPrimanja(conn_, s.ZaglavljeID, pocetna).trimmed();
}

QStringList IsplataPoTekucimRacunima::ProvjeraSifara(const PodaciZbrojnogNaloga& d) const {
    QStringList r;
    // An empty code counts as found, so this check reports only codes that were entered but aren't
    // listed; the required ones are reported as missing by Provjera. Table and column names go
    // into the SQL as plain text and are therefore literals here, while the entered code is
    // quoted.
    const auto nema = [&](const char* tablica, const char* polje, const QString& sifra) {
        return !sifra.isEmpty() &&
               conn_.ExecuteScalar("SELECT count(*) FROM " + QString::fromLatin1(tablica) + " WHERE " +
                                   QString::fromLatin1(polje) + " = " + rtl::QuotedStr(sifra))
                       .toInt() == 0;
    };
    if (nema("NaloziOpisiPlacanja", "Sifra", d.SifraNamjene))
        r << "- ZN: Šifra namjene \"" + d.SifraNamjene + "\" nije na popisu opisa plaćanja.";
    if (d.VrstaNaloga == QStringLiteral("4") && nema("NaloziVrsteOsobnihPrimanja", "Oznaka", d.VrstaPrimanja))
        r << "- ZN: Vrsta primanja \"" + d.VrstaPrimanja + "\" nije na popisu vrsta osobnih primanja.";
    if (d.VrstaNaloga == QStringLiteral("5") && nema("NaloziVrsteUstega", "Oznaka", d.VrstaUstege))
        r << "- ZN: Vrsta ustege \"" + d.VrstaUstege + "\" nije na popisu vrsta ustega.";
    return r;
}

// With the name "isplata", the mark "ABC" and the extension "txt" the result is "isplata_ABC.txt";
// the dot is added here, so the extension is given without it.
QString IsplataPoTekucimRacunima::NazivDatoteke(const BankaIsplate& b, const PodaciZbrojnogNaloga& d) {
    return d.NazivDatoteke + "_" + b.Oznaka + "." + d.Ekstenzija;
}

// The fields are joined without separators, so their order and widths are the layout. Each must
// already have its full width, because one short field shifts everything after it.
QString zn300::Tekst() const {
    return DatumSlanja + VrstaNaloga + IzvorDokumenta + NacinIzvrsenja + OibPoslodavca +
           MaticniBrojPoslodavca + InternaSifraPoslodavcaUBanci + OibUplatitelja + Rezerva + TipSloga;
}

QString zn301::Tekst() const {
    return IBANPlatitelja + ValutaPlacanja + RacunNaknade + ValutaNaknade + BrojNalogaUkupno +
           IznosNalogaUkupno + DatumIzvrsenja + Rezerva + TipSloga;
}

QString zn309::Tekst() const {
    return IBANPrimatelja + NazivPrimatelja + AdresaPrimatelja + SjedistePrimatelja + SifraZemljePrimatelja +
           BrojModelaPlatitelja + PozivNaBrojPlatitelja + SifraNamjene + OpisPlacanja + Iznos +
           BrojModelaPrimatelja + PozivNaBrojPrimatelja + SWIFTBankePrimatelja + NazivBankePrimatelja +
           AdresaBankePrimatelja + SjedisteBankePrimatelja + SifraZemljeBankePrimatelja + VrstaStraneOsobe +
           ValutaPokrica + TroskovnaOpcija + OznakaHitnosti + SifraVrsteOsobnihPrimanja +
           OIBStvarnogUplatiteljaUstege + Rezerva + TipSloga;
}

QString zn399::Tekst() const {
    return Rezerva + TipSloga;
}

// Gives the records in file order: header 300, totals 301, one or two 309 records per paid
// employee and the closing 399. The blank Rezerva in each brings the record to 1000 characters, so
// changing a field's width means changing Rezerva by the same amount.
QStringList IsplataPoTekucimRacunima::Zapisi(const BankaIsplate& b, const PodaciZbrojnogNaloga& d) const {
    QStringList z;
    int placanja = 0;
    // The totals record precedes the payments, so they are counted in advance. The conditions must
    // match those of the writing loop below: three paid employees, one of them split, give four
    // payments, written as 00004.
    for (const StavkaIsplate& s : b.Stavke)
        if (s.ZaIsplatu.raw() > 0)
            placanja += s.Podijeljena() ? 2 : 1;
    zn300 r300;
    r300.DatumSlanja = d.DatumSlanja.toString(QStringLiteral("yyyyMMdd"));
    r300.VrstaNaloga = Polje(d.VrstaNaloga, 1);
    r300.IzvorDokumenta = QStringLiteral("000");
    r300.NacinIzvrsenja = Polje(d.NacinIzvrsenja, 1);
    r300.OibPoslodavca = Polje(d.OibPlatitelja, 11);
    r300.MaticniBrojPoslodavca = Polje(d.MaticniBrojPlatitelja, 11);
    r300.InternaSifraPoslodavcaUBanci = QString(11, '0');
    r300.OibUplatitelja = Polje(d.OibPlatitelja, 11);
    r300.Rezerva = Blanko(940);
    r300.TipSloga = QStringLiteral("300");
    z << r300.Tekst();
    zn301 r301;
    r301.IBANPlatitelja = Polje(d.IBANPlatitelja, 21);
    r301.ValutaPlacanja = Polje(d.Valuta, 3);
    r301.RacunNaknade = Blanko(21);
    r301.ValutaNaknade = Blanko(3);
    r301.BrojNalogaUkupno = QString::number(placanja).rightJustified(5, '0');
    r301.IznosNalogaUkupno = Centi(b.Ukupno, 20);
    r301.DatumIzvrsenja = d.DatumIzvrsenja.toString(QStringLiteral("yyyyMMdd"));
    r301.Rezerva = Blanko(916);
    r301.TipSloga = QStringLiteral("301");
    z << r301.Tekst();
    const QString opis = QStringLiteral("%1 za %2/%3")
                             .arg(place_ ? QStringLiteral("Plaća") : QStringLiteral("Drugi dohodak"))
                             .arg(mjesec_)
                             .arg(godina_);
    // For OIB 12345678901, March 2024 and identifier 7 this gives "12345678901-0324-7". The part
    // before the identifier takes 17 of the field's 22 characters, so an identifier longer than 5
    // is cut.
    const QString pozivPlatitelja = place_ && d.ModeliIPozivi && !identifikator_.isEmpty()
                                        ? oib_ + "-" + QStringLiteral("%1").arg(mjesec_, 2, 10, QChar('0')) +
                                              QString::number(godina_).right(2) + "-" + identifikator_
                                        : QString();
    const bool ustega = d.VrstaNaloga == QStringLiteral("5");
    // Builds one payment record. Account, amount, model and reference are parameters because a
    // split payout calls it twice for the same employee, with the name and address unchanged.
    const auto zapis309 = [&](const StavkaIsplate& s, const QString& iban, rtl::Currency iznos,
                              const QString& model, const QString& poziv) {
        zn309 r;
        r.IBANPrimatelja = Polje(iban, 34);
        r.NazivPrimatelja = Polje(s.Ime + " " + s.Prezime, 70);
        r.AdresaPrimatelja = Polje(s.Adresa, 35);
        r.SjedistePrimatelja = Polje(s.Mjesto, 35);
        r.SifraZemljePrimatelja = Blanko(3);
        r.BrojModelaPlatitelja = Polje(d.ModeliIPozivi ? s.ModelPlatitelja : QString(), 4);
        r.PozivNaBrojPlatitelja = Polje(pozivPlatitelja, 22);
        r.SifraNamjene = Polje(d.SifraNamjene, 4);
        r.OpisPlacanja = Polje(opis, 140);
        r.Iznos = Centi(iznos, 15);
        r.BrojModelaPrimatelja = Polje(d.ModeliIPozivi ? model : QString(), 4);
        r.PozivNaBrojPrimatelja = Polje(d.ModeliIPozivi ? poziv : QString(), 22);
        r.SWIFTBankePrimatelja = Blanko(11);
        r.NazivBankePrimatelja = Blanko(70);
        r.AdresaBankePrimatelja = Blanko(35);
        r.SjedisteBankePrimatelja = Blanko(35);
        r.SifraZemljeBankePrimatelja = QStringLiteral("000");
        r.VrstaStraneOsobe = QStringLiteral("0");
        r.ValutaPokrica = Blanko(3);
        r.TroskovnaOpcija = QStringLiteral("0");
        r.OznakaHitnosti = QStringLiteral("0");
        // Order kind 5 names the deduction kind and the actual payer; any other kind is written
        // as a salary order (kind 4) so that the record keeps its 1000 characters.
        r.SifraVrsteOsobnihPrimanja = Polje(ustega ? d.VrstaUstege : d.VrstaPrimanja, 3);
        r.OIBStvarnogUplatiteljaUstege = ustega ? Polje(d.OibStvarnogUplatitelja, 11) : QString();
        // The payer's OIB takes 11 characters only in kind 5, so the blank part is 11 shorter
        // there: 11 + 435 equals 446.
        r.Rezerva = Blanko(ustega ? 435 : 446);
        r.TipSloga = QStringLiteral("309");
        return r.Tekst();
    };
    for (const StavkaIsplate& s : b.Stavke) {
        if (s.ZaIsplatu.raw() <= 0)
            continue;
        // The ordinary account gets what remains after the protected amount: 900.00 with 300.00
        // protected gives payments of 600.00 and 300.00, so the employee's sum is unchanged.
        if (s.Podijeljena()) {
            z << zapis309(s, s.Racun, s.ZaIsplatu - s.ZasticeniIznos, s.ModelPrimatelja,
                          s.PozivNaBrojPrimatelja);
            z << zapis309(s, s.ZasticeniRacun, s.ZasticeniIznos, s.ZasticeniModel, s.ZasticeniPoziv);
        } else {
            z << zapis309(s, s.Racun, s.ZaIsplatu, s.ModelPrimatelja, s.PozivNaBrojPrimatelja);
        }
    }
    zn399 r399;
    r399.Rezerva = Blanko(997);
    r399.TipSloga = QStringLiteral("399");
    z << r399.Tekst();
    return z;
}

// Windows-1250 uses one byte per character, so the columns counted in characters hold in bytes
// too; in UTF-8 letters such as š would shift them. The last record also ends with a line break.
QByteArray IsplataPoTekucimRacunima::Datoteka(const QStringList& zapisi) {
    QByteArray r;
    for (const QString& z : zapisi)
        r += framework::izvjestaj::toCp1250(z) + "\r\n";
    return r;
}

} // namespace payroll::nalozi
