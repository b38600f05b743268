/*
 * Selects issued till receipts by number or by date range, writes them into the open report and,
 * in text form, adds the day's balance of a closed till. OdaberiRacuneZaIspis delivers the list
 * that IspisiOdabraneRacune walks, and the day ends found there depend on that list being ordered
 * by date. A second path changes the buyer of an issued receipt: DohvatiRacunZaPartnera finds the
 * header, KupacIzPartnera builds the buyer from a partner and SpremiKupcaIzdanogRacuna stores it.
 * The queries share WHERE fragments and the helpers that bind their parameters, so a fragment and
 * its helper must change together.
 */
#include "pos/sale/IspisIzlaznihRacuna.h"

#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "funkcije/PologBlagajne.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatFloat.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"

namespace pos {

namespace {
// An empty id becomes SQL NULL. In a comparison NULL matches no row, so a missing key selects
// nothing instead of everything; in an UPDATE it clears the column.
QVariant kljucIzlaznih(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// Binds the four names that kUvjetKljuceva contains. Every query using that fragment sets its SQL
// text first, calls this, and then adds its own parameters.
void postaviKljuceve(ado::TADOQuery& q, const UvjetiIspisaIzlaznih& u) {
    q.Parameters.ParamByName("ro").SetValue(kljucIzlaznih(u.radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucIzlaznih(u.poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzlaznih(u.blagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucIzlaznih(u.dokumentID), ado::ftGuid);
}

// The fragment expects the header table under the alias z and starts without AND, so it goes
// directly after WHERE.
const char kUvjetKljuceva[] = "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND "
                              "z.PosBlagajnaBlagajnaID = :blag AND z.DokumentFakturiranjaID = :dok";

// The day's receipts of the till, of every document kind.
const char kUvjetDana[] = "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND "
                          "z.PosBlagajnaBlagajnaID = :blag AND CAST(z.Datum AS date) = :dan";

// Counterpart of postaviKljuceve for kUvjetDana. It binds no document kind, because that fragment
// has no :dok.
void postaviKljuceveDana(ado::TADOQuery& q, const UvjetiIspisaIzlaznih& u, const QDate& dan) {
    q.Parameters.ParamByName("ro").SetValue(kljucIzlaznih(u.radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucIzlaznih(u.poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzlaznih(u.blagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("dan").SetValue(dan);
}

// Width n is counted on the text as passed in, so text meant for the printer is converted before
// it is aligned.
QString lijevoSaldo(const QString& t, int n) {
    return shell::PoravnajTekst(t, n, QStringLiteral("L"));
}

// Takes the tax figures, which are computed in long double and rounded to two decimals only here,
// when they are formatted.
QString iznosSaldo(long double v, int n) {
    return shell::PoravnajTekst(shell::FormatirajIznos(v, 2), n, QStringLiteral("R"));
}

// Takes the payment sums and the float, which stay in Currency and so need no detour through
// binary floating point.
QString iznosSaldo(rtl::Currency v, int n) {
    return shell::PoravnajTekst(shell::FormatirajIznos(v, 2), n, QStringLiteral("R"));
}
} // namespace

// Receipts marked NEDODIJELJEN count here too, so the highest number may belong to a receipt that
// OdaberiRacuneZaIspis leaves out.
int ZadnjiBrojRacuna(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, int godina) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ISNULL(MAX(z.Broj), 0) AS Broj FROM POSBlagajnaZaglavlja z WHERE ") +
                  QString::fromLatin1(kUvjetKljuceva) +
                  QStringLiteral(" AND EXTRACT(YEAR FROM z.Datum) = :g"));
    postaviKljuceve(q, u);
    q.Parameters.ParamByName("g").SetValue(godina);
    q.Open();
    // MAX without GROUP BY gives one row even when nothing matches, and ISNULL turns its NULL into
    // 0, so no check for an empty result is needed.
    return q.FieldByName("Broj").AsInteger();
}

std::vector<RacunZaIspis> OdaberiRacuneZaIspis(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // ISNULL around the protective code matters: a bare NULL <> 'NEDODIJELJEN' is not true in SQL,
    // and receipts without a code would drop out of the list.
    QString sql =
        QStringLiteral("SELECT z.ID, z.Datum, z.Broj, z.FisZastitniKodIzdavatelja, z.BrojPratecegDokumenta "
                       "FROM POSBlagajnaZaglavlja z WHERE ") +
        QString::fromLatin1(kUvjetKljuceva) +
        QStringLiteral(" AND ISNULL(TRIM(z.FisZastitniKodIzdavatelja), '') <> 'NEDODIJELJEN'");
    // Numbers start again each year, so a number range needs the year beside it. With 5 to 8 and
    // an end date in 2024, receipts 5 to 8 of 2024 are taken and those of 2023 are not.
    sql += u.zaBroj ? QStringLiteral(" AND z.Broj BETWEEN :od AND :do AND EXTRACT(YEAR FROM z.Datum) = :g")
                    : QStringLiteral(" AND z.Datum BETWEEN :od AND :do");
    // IspisiOdabraneRacune recognises the end of a day by comparing neighbouring dates, so the
    // date must stay the first sort key.
    q.SQL.SetText(sql + QStringLiteral(" ORDER BY z.Datum, z.Broj"));
    postaviKljuceve(q, u);
    // The names od and do carry numbers in one branch and dates in the other; g exists only in the
    // number form of the SQL.
    if (u.zaBroj) {
        q.Parameters.ParamByName("od").SetValue(u.odBroja);
        q.Parameters.ParamByName("do").SetValue(u.doBroja);
        q.Parameters.ParamByName("g").SetValue(u.doDatuma.year());
    } else {
        q.Parameters.ParamByName("od").SetValue(u.odDatuma);
        q.Parameters.ParamByName("do").SetValue(u.doDatuma);
    }
    q.Open();
    std::vector<RacunZaIspis> r;
    // A protective code of blanks counts as none, while an accompanying document counts as present
    // whenever its column is not NULL, even if the text is empty.
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Datum").AsDateTime().date(),
                     q.FieldByName("Broj").AsInteger(),
                     !q.FieldByName("FisZastitniKodIzdavatelja").AsString().trimmed().isEmpty(),
                     !q.FieldByName("BrojPratecegDokumenta").IsNull()});
    return r;
}

// Works on the texts as typed. "15" and "15" with equal dates pass; "15" and "015" fail although
// both mean 15, and an empty, non-numeric or zero entry fails because toInt gives 0.
bool JedanRacunZaPartnera(const UvjetiIspisaIzlaznih& u, const QString& odBroja, const QString& doBroja) {
    return u.zaBroj && odBroja.trimmed().toInt() != 0 && odBroja == doBroja && u.odDatuma == u.doDatuma;
}

// Returns how many headers match, capped at 2: 0 is none, 1 is a clear hit, 2 means the number is
// ambiguous. Only for 1 is r filled; otherwise it keeps what the caller had in it.
int DohvatiRacunZaPartnera(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, RacunZaPartnera& r) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // LIMIT 2 is enough to tell a single match from several without fetching the rest.
    q.SQL.SetText(
        QStringLiteral("SELECT z.ID, z.Datum, z.Broj, z.PoslovniPartnerID, z.Opis1, z.Opis2, z.Opis3, "
                       "z.Opis4, z.Opis5, z.Opis6 FROM POSBlagajnaZaglavlja z WHERE ") +
        QString::fromLatin1(kUvjetKljuceva) +
        QStringLiteral(" AND z.Broj = :broj AND EXTRACT(YEAR FROM z.Datum) = :g LIMIT 2"));
    postaviKljuceve(q, u);
    q.Parameters.ParamByName("broj").SetValue(u.odBroja);
    q.Parameters.ParamByName("g").SetValue(u.doDatuma.year());
    q.Open();
    const int broj = q.RecordCount();
    if (broj == 1) {
        const auto t = [&q](const char* k) { return q.FieldByName(QString::fromLatin1(k)).AsString(); };
        r.id = t("ID");
        r.datum = q.FieldByName("Datum").AsDateTime().date();
        r.broj = q.FieldByName("Broj").AsInteger();
        // The values are assigned by position, so their order has to follow the field order of
        // KupacR1R2.
        r.kupac = {
            t("PoslovniPartnerID"), t("Opis1"), t("Opis2"), t("Opis3"), t("Opis4"), t("Opis5"), t("Opis6")};
    }
    return broj;
}

// Returns a buyer with an empty PoslovniPartnerID when no partner is given or the partner is not
// found, which lets the caller tell the cases apart from a real one.
KupacR1R2 KupacIzPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    KupacR1R2 k;
    if (partnerID.isEmpty())
        return k;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The place and the post office name are joined only when both are filled and differ: Sesvete
    // with Zagreb gives "Sesvete, Zagreb", Split with Split gives "Split". The LEFT JOIN keeps
    // partners that have no post office.
    q.SQL.SetText(QStringLiteral(
        "SELECT p.ID, p.Naziv1, p.Naziv2, p.Adresa, p.PorezniBroj, CASE WHEN ISNULL(p.Mjesto, '') <> '' AND "
        "ISNULL(po.Naziv, '') <> '' AND p.Mjesto <> po.Naziv THEN p.Mjesto || ', ' || po.Naziv WHEN "
        "ISNULL(p.Mjesto, '') <> '' THEN p.Mjesto WHEN ISNULL(po.Naziv, '') <> '' THEN po.Naziv END AS "
        "MjestoPoste FROM PoslovniPartneri p LEFT JOIN Poste po ON po.ID = p.PostaID WHERE p.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(partnerID, ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return k;
    k.PoslovniPartnerID = q.FieldByName("ID").AsString();
    k.Opis1 = q.FieldByName("Naziv1").AsString();
    k.Opis2 = q.FieldByName("Naziv2").AsString();
    k.Opis3 = q.FieldByName("Adresa").AsString();
    k.Opis6 = q.FieldByName("MjestoPoste").AsString();
    // Opis4 holds the tax number and Opis6 the place; Opis5 has no source in the partner's row and
    // stays empty.
    k.Opis4 = q.FieldByName("PorezniBroj").AsString();
    return k;
}

// Overwrites all seven buyer columns, so a field left empty in k erases the stored value. An empty
// zaglavljeID is bound as NULL and updates no row.
void SpremiKupcaIzdanogRacuna(ado::TADOConnection& conn, const QString& zaglavljeID, const KupacR1R2& k) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = :pp, Opis1 = :o1, Opis2 = "
                       ":o2, Opis3 = :o3, Opis4 = :o4, Opis5 = :o5, Opis6 = :o6 WHERE ID = :id"));
    q.Parameters.ParamByName("pp").SetValue(kljucIzlaznih(k.PoslovniPartnerID), ado::ftGuid);
    const QString* opisi[] = {&k.Opis1, &k.Opis2, &k.Opis3, &k.Opis4, &k.Opis5, &k.Opis6};
    // Index i maps to parameter o(i+1): i = 0 writes Opis1 to o1, i = 5 writes Opis6 to o6. The
    // type is given explicitly because an empty QVariant carries none.
    for (int i = 0; i < 6; ++i)
        q.Parameters.ParamByName(QStringLiteral("o%1").arg(i + 1))
            .SetValue(opisi[i]->isEmpty() ? QVariant() : QVariant(*opisi[i]), ado::ftString);
    q.Parameters.ParamByName("id").SetValue(kljucIzlaznih(zaglavljeID), ado::ftGuid);
    q.ExecSQL();
}

// Builds the balance as finished text lines and writes nothing itself. It covers every document
// kind of the till on that day, not just the receipts being printed. One query object runs five
// statements in turn, each closed before the next.
QStringList SaldoBlagajneDana(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, const QDate& dan,
                              int oznakaPrintera) {
    const auto pretvori = [&](const QString& t) {
        return shell::PretvoriZaPOSPrinter(conn, t, oznakaPrintera);
    };
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The number range of the cash receipts.
    q.SQL.SetText(QStringLiteral("SELECT MIN(z.Broj) AS Od, MAX(z.Broj) AS Do FROM POSBlagajnaZaglavlja z "
                                 "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                                 "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE ") +
                  QString::fromLatin1(kUvjetDana) + QString::fromUtf8(" AND k.Naziv = 'Gotovinski računi'"));
    postaviKljuceveDana(q, u, dan);
    q.Open();
    // MIN over no rows is NULL, so a day without cash receipts shows an empty range instead of a
    // lone dash.
    const QString raspon =
        q.FieldByName("Od").IsNull()
            ? QString()
            : q.FieldByName("Od").AsString() + QStringLiteral(" - ") + q.FieldByName("Do").AsString();
    q.Close();
    // The payments.
    const char* placanja[] = {"Gotovina", "Cekovi", "Kartice", "Kredit", "Ostalo", "IznosNaDokument"};
    QString sql = QStringLiteral("SELECT ");
    // Each name becomes both the summed column and its alias. Every piece ends in a comma, which
    // the COUNT(*) added next needs in front of it.
    for (const char* p : placanja)
        sql += QStringLiteral("ISNULL(SUM(z.%1), 0) AS %1, ").arg(QLatin1String(p));
    q.SQL.SetText(sql + QStringLiteral("COUNT(*) AS Broj FROM POSBlagajnaZaglavlja z WHERE ") +
                  QString::fromLatin1(kUvjetDana));
    postaviKljuceveDana(q, u, dan);
    q.Open();
    rtl::Currency iznosi[6], ukupno;
    // The index is the position in placanja, and it is used again for the labels in oznake and for
    // the cash amount in iznosi[0]. Reordering one array means reordering the others.
    for (int i = 0; i < 6; ++i) {
        iznosi[i] = q.FieldByName(QString::fromLatin1(placanja[i])).AsCurrency();
        ukupno += iznosi[i];
    }
    ukupno = ukupno.roundedTo(2);
    q.Close();
    // The float: the day's status row, else the till's own.
    q.SQL.SetText(
        QStringLiteral("SELECT IznosPologa FROM POSBlagajnaStatusiBlagajne WHERE PoslovnaJedinicaID = "
                       ":pj AND POSBlagajnaID = :blag AND CAST(Datum AS date) = :dan LIMIT 1"));
    // The keys are bound singly because this statement has no :ro, which postaviKljuceveDana would
    // try to set.
    q.Parameters.ParamByName("pj").SetValue(kljucIzlaznih(u.poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzlaznih(u.blagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("dan").SetValue(dan);
    q.Open();
    // The fallback applies only when the day has no status row; a row that exists is used as it
    // is, even with a float of 0.
    const rtl::Currency polog =
        q.IsEmpty() ? funkcije::RobnoDajPologBlagajne(conn, QStringLiteral("POS"), u.blagajnaID, {}, dan)
                    : q.FieldByName("IznosPologa").AsCurrency();
    q.Close();
    // The tax per VAT rate. Items of a non-taxable purpose are counted apart from those
    // taxed at the rate, so that they enter the base once.
    q.SQL.SetText(
        QStringLiteral("WITH s AS (SELECT ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS Stopa, "
                       "ISNULL(s.PorezNaPotrosnjuPosto, 0) AS PNP, ISNULL(s.IzlazniIznos, 0) AS Iznos, "
                       "ISNULL(s.PovratnaNaknadaIznos, 0) AS Povratna, ISNULL(n.Oporezivo, 1) AS Oporezivo, "
                       "(1 - ISNULL(z.Popust1, 0) / 100) * (1 - ISNULL(z.Popust2, 0) / 100) AS Faktor "
                       "FROM POSBlagajnaStavke s JOIN POSBlagajnaZaglavlja z ON z.ID = s.ZaglavljeID "
                       "LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID WHERE ") +
        QString::fromLatin1(kUvjetDana) +
        QStringLiteral(
            "), p AS (SELECT *, CASE WHEN PNP <> 0 THEN Iznos / (1 + Stopa / 100 + PNP / 100) "
            "ELSE 0 END AS PNPOsnovica FROM s) "
            "SELECT Stopa, SUM(CASE WHEN Oporezivo = 0 THEN Iznos * Faktor ELSE 0 END) AS Neoporezivo, "
            "SUM(CASE WHEN Oporezivo = 0 THEN 0 ELSE (Iznos - Povratna - PNPOsnovica * PNP / 100) * "
            "Faktor END) AS ZaPDV, SUM(PNPOsnovica) AS PNPOsnovica, "
            "SUM(PNPOsnovica * PNP / 100) AS PNPIznos, SUM(Povratna) AS Povratna "
            "FROM p GROUP BY Stopa ORDER BY Stopa"));
    postaviKljuceveDana(q, u, dan);
    q.Open();
    QStringList porezi;
    long double povratna = 0, pnpOsnovica = 0, pnpIznos = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        const long double stopa = q.FieldByName("Stopa").AsFloat();
        const long double zaPDV = q.FieldByName("ZaPDV").AsFloat();
        // ZaPDV still includes the VAT. With 125 at 25 %, k is 1.25, the base 125 / 1.25 = 100 and
        // the tax 125 * (1 - 0.8) = 25. At rate 0, k is 1 and the tax is 0.
        const long double k = 1 + stopa / 100;
        // The widths 6, 12 and 12 with two blanks make 32 characters, the width of the heading
        // above these lines.
        porezi << lijevoSaldo(rtl::FormatFloat(u"0.##", stopa) + QStringLiteral(" % "), 6) +
                      QStringLiteral(" ") +
                      iznosSaldo(q.FieldByName("Neoporezivo").AsFloat() + zaPDV / k, 12) +
                      QStringLiteral(" ") + iznosSaldo(zaPDV * (1 - 1 / k), 12);
        // These three are summed over the rates, because they are printed once for the day and not
        // per rate.
        povratna += q.FieldByName("Povratna").AsFloat();
        pnpOsnovica += q.FieldByName("PNPOsnovica").AsFloat();
        pnpIznos += q.FieldByName("PNPIznos").AsFloat();
    }
    q.Close();
    q.SQL.SetText(QStringLiteral("SELECT pj.Oznaka, pj.Naziv, b.Oznaka AS Blagajna FROM "
                                 "FakturiranjePoslovneJedinice pj, POSBlagajnaBlagajne b WHERE pj.ID = :pj "
                                 "AND b.ID = :blag"));
    q.Parameters.ParamByName("pj").SetValue(kljucIzlaznih(u.poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzlaznih(u.blagajnaID), ado::ftGuid);
    q.Open();
    const QString pj =
        q.FieldByName("Oznaka").AsString() + QStringLiteral(" ") + q.FieldByName("Naziv").AsString();
    const QString blagajna = q.FieldByName("Blagajna").AsString();
    q.Close();

    QStringList r;
    r << QStringLiteral(" ") << lijevoSaldo(pretvori(QStringLiteral("SALDO BLAGAJNE")).toUpper(), 40)
      << QStringLiteral(" ") << lijevoSaldo(pretvori(QStringLiteral("PJ: ") + pj), 40)
      << QStringLiteral("Blagajna: ") + pretvori(blagajna)
      << lijevoSaldo(QStringLiteral("Datum: ") + dan.toString(QStringLiteral("dd.MM.yyyy")), 17)
      << lijevoSaldo(QStringLiteral("Valuta: ") + funkcije::OznakaDomaceValute(conn, QDateTime(dan, QTime())),
                     11)
      << QStringLiteral(" ") << lijevoSaldo(pretvori(QString::fromUtf8("Računi:   ")) + raspon, 30)
      << lijevoSaldo(QStringLiteral("Polog:    "), 20) + iznosSaldo(polog, 12) << QStringLiteral(" ");
    const char* oznake[] = {
        "Gotovina: ", "Transakcijski:   ", "Kartice:  ", "Kredit:   ", "Ostalo:   ", "Na dokum: "};
    // Each payment line pairs oznake[i] with iznosi[i], so Cekovi is printed under the label
    // "Transakcijski:".
    for (int i = 0; i < 6; ++i)
        r << lijevoSaldo(pretvori(QString::fromUtf8(oznake[i])), 20) + iznosSaldo(iznosi[i], 12);
    r << QStringLiteral(" ") << lijevoSaldo(QStringLiteral("UKUPNO:   "), 20) + iznosSaldo(ukupno, 12)
      << QStringLiteral(" ") << lijevoSaldo(QStringLiteral("RAZRADA POREZA"), 30)
      << lijevoSaldo(QStringLiteral("Stopa      Osnovica        Porez"), 32) << porezi;
    // The test uses the rounded value, so a remainder such as 0.003 does not print a line of 0.00.
    if (shell::ZaokruziNa(2, povratna) != 0)
        r << QStringLiteral("Povratna naknada      ") + iznosSaldo(povratna, 10);
    if (shell::ZaokruziNa(2, pnpIznos) != 0)
        r << QStringLiteral("PNP        ") + iznosSaldo(pnpOsnovica, 10) + QStringLiteral(" ") +
                 iznosSaldo(pnpIznos, 10);
    // The balance is cash plus float. With cash 500, cards 300 and a float of 100, UKUPNO shows
    // 800 and S A L D O shows 600.
    r << QStringLiteral(" ")
      << lijevoSaldo(QStringLiteral("S A L D O : "), 20) + iznosSaldo(iznosi[0] + polog, 12);
    return r;
}

void IspisiOdabraneRacune(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u,
                          const std::vector<RacunZaIspis>& racuni, bool kaoHTML,
                          const QString& nazivDokumenta, bool kolicinaBezIznosa, bool zakljucak) {
    // The day's balance belongs to the text form; clearing the flag here spares the later
    // conditions a test for HTML.
    zakljucak = zakljucak && !kaoHTML;
    const bool jedanBroj = u.zaBroj && u.odBroja == u.doBroja;
    for (std::size_t i = 0; i < racuni.size(); ++i) {
        const RacunZaIspis& r = racuni[i];
        ParametriIspisaPOSRacuna p;
        p.posZaglavljeID = r.id;
        p.NazivDokumenta = nazivDokumenta;
        p.Format = kaoHTML ? QStringLiteral("HTML") : QStringLiteral("TXT");
        p.Valuta = funkcije::OznakaDomaceValute(conn, QDateTime(r.datum, QTime()));
        p.IspisSlika = u.zaBroj;
        p.RezanjePapira = !kaoHTML && jedanBroj;
        // With kolicinaBezIznosa set, a receipt that has both a protective code and an
        // accompanying document prints without amounts as text but with amounts as HTML. Without a
        // code it prints without amounts in both forms.
        const bool saCijenama = r.zastitniKod && (kaoHTML || !r.prateciDokument);
        p.BezIznosa = kolicinaBezIznosa && !saCijenama;
        if (kaoHTML) {
            // The break goes before every page but the first, so the report does not end on a
            // blank page.
            if (i > 0)
                framework::RepWrite(QStringLiteral("<div style=\"page-break-after: always\"></div>"));
            // The flag lives in the shared report environment, so it is set before IspisiPOSRacun
            // runs.
            framework::reportEnvironment().ispisNaPosKaoHTML = true;
        } else {
            framework::RepWrite(QStringLiteral(" "));
            framework::RepWrite(QStringLiteral(" "));
        }
        IspisiPOSRacun(conn, p);
        if (!kaoHTML)
            framework::RepStep();
        // The day's balance after its last receipt, when its till is closed.
        const bool krajDana = i + 1 == racuni.size() || racuni[i + 1].datum != r.datum;
        // The closing status is asked for last, so the call is made once per day and not for each
        // receipt.
        if (zakljucak && krajDana &&
            funkcije::POSBlagajnaZakljucena(conn, u.poslovnaJedinicaID, u.blagajnaID, r.datum)) {
            framework::RepWrite(QStringLiteral(" "));
            framework::RepWrite(QStringLiteral(" "));
            funkcije::IspisiZaglavljeSaldaBlagajne(conn);
            for (const QString& red :
                 SaldoBlagajneDana(conn, u, r.datum, framework::reportEnvironment().oznakaPosPrintera))
                framework::RepWrite(red);
        }
    }
    // The footer comes once, after the last receipt, not after each day's balance.
    if (zakljucak && !racuni.empty())
        funkcije::IspisiPodnozjeSaldaBlagajne(conn);
}

} // namespace pos
