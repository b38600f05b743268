/*
 * Selects issued till receipts, writes them as text or HTML into the report being built, and
 * supplies the lists, defaults and buyer data that a print dialog needs. OdaberiRacuneZaIspis
 * turns a UvjetiIspisaIzlaznih into an ordered list, and IspisiOdabraneRacune prints that list,
 * adding SaldoBlagajneDana after the last receipt of a closed day. Both steps need the same
 * conditions, because printing reads the number range, unit and till from them again. A buyer
 * change starts with the check in JedanRacunZaPartnera, reads the receipt with
 * DohvatiRacunZaPartnera and is stored by SpremiKupcaIzdanogRacuna. Nothing is kept here between
 * calls; the shared state is the database and the report environment.
 */
#include "pos/prodaja/IspisIzlaznihRacuna.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/StatusBlagajne.h"
#include "funkcije/TekstRacuna.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SqlLiteral.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "pos/prodaja/SaldoDanaBlagajne.h"
#include "shell/CommonPrint.h"
#include "shell/CommonSql.h"

namespace pos::prodaja {

namespace {
// An empty key is passed on as an empty QVariant, since empty text is no uuid. The queries here
// rely on it standing for NULL: a comparison with `=` then matches no row, ZadnjiDatumProdaje
// drops the condition, and SpremiKupcaIzdanogRacuna clears the partner.
QVariant kljucIzlaznih(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}

// Binds the four parameters named in kUvjetKljuceva. Every query built with that fragment has to
// call this before Open, and a parameter added to the fragment has to be bound here as well.
void postaviKljuceve(ado::TADOQuery& q, const UvjetiIspisaIzlaznih& u) {
    q.Parameters.ParamByName("ro").SetValue(kljucIzlaznih(u.radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucIzlaznih(u.poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzlaznih(u.blagajnaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucIzlaznih(u.dokumentID), ado::ftGuid);
}

// Expects the receipt header table under the alias `z`. All four keys are required: leaving one of
// them empty selects nothing, it does not widen the search.
const char kUvjetKljuceva[] = "z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND "
                              "z.PosBlagajnaBlagajnaID = :blag AND z.DokumentFakturiranjaID = :dok";

// The day's receipts of the till, of every document kind.
QString lijevoSaldo(const QString& t, int n) {
    return shell::PoravnajTekst(t, n, QStringLiteral("L"));
}

// Right-aligned with two decimals, so amounts printed with the same width stand under each other.
QString iznosSaldo(rtl::Currency v, int n) {
    return shell::PoravnajTekst(shell::FormatirajIznos(v, 2), n, QStringLiteral("R"));
}
} // namespace

// MAX without GROUP BY gives one row even when no receipt matches, and ISNULL turns its NULL into
// 0. That is why the field is read without testing for an empty result.
int ZadnjiBrojRacuna(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, int godina) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT ISNULL(MAX(z.Broj), 0) AS Broj FROM POSBlagajnaZaglavlja z WHERE ") +
                  QString::fromLatin1(kUvjetKljuceva) +
                  QStringLiteral(" AND EXTRACT(YEAR FROM z.Datum) = :g"));
    postaviKljuceve(q, u);
    q.Parameters.ParamByName("g").SetValue(godina);
    q.Open();
    return q.FieldByName("Broj").AsInteger();
}

std::vector<RacunZaIspis> OdaberiRacuneZaIspis(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // ISNULL matters here: comparing a NULL code with `<>` gives unknown and would drop the
    // receipt. Receipts with a missing or blank code therefore stay in the list, and only the
    // marked ones are left out.
    QString sql =
        QStringLiteral("SELECT z.ID, z.Datum, z.Broj, z.FisZastitniKodIzdavatelja, z.BrojPratecegDokumenta "
                       "FROM POSBlagajnaZaglavlja z WHERE ") +
        QString::fromLatin1(kUvjetKljuceva) +
        QStringLiteral(" AND ISNULL(TRIM(z.FisZastitniKodIzdavatelja), '') <> 'NEDODIJELJEN'");
    // Both ranges include their ends. Numbers 5 to 8 with an end date of 31.12.2023 give receipts
    // 5, 6, 7 and 8 of 2023; odDatuma plays no part in that mode. In date mode the numbers are
    // ignored.
    sql += u.zaBroj ? QStringLiteral(" AND z.Broj BETWEEN :od AND :do AND EXTRACT(YEAR FROM z.Datum) = :g")
                    : QStringLiteral(" AND z.Datum BETWEEN :od AND :do");
    // IspisiOdabraneRacune finds the end of a day by comparing neighbouring dates. Without the
    // date order, one day could be split into several groups and its balance printed more than
    // once.
    q.SQL.SetText(sql + QStringLiteral(" ORDER BY z.Datum, z.Broj"));
    postaviKljuceve(q, u);
    // The parameters `od` and `do` carry numbers in one mode and dates in the other, and `g`
    // exists only in the number mode, so this branch must follow the same condition as the SQL
    // text above.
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
    // The two flags are tested differently: a blank protective code counts as none, while an
    // accompanying document number counts as present whenever it is not NULL, even if it is empty
    // text.
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Datum").AsDateTime().date(),
                     q.FieldByName("Broj").AsInteger(),
                     !q.FieldByName("FisZastitniKodIzdavatelja").AsString().trimmed().isEmpty(),
                     !q.FieldByName("BrojPratecegDokumenta").IsNull()});
    return r;
}

// The boxes are compared as typed, so "7" and "07" do not count as one receipt although the number
// is the same. Text that is not a number converts to 0 and is refused too.
bool JedanRacunZaPartnera(const UvjetiIspisaIzlaznih& u, const QString& odBroja, const QString& doBroja) {
    return u.zaBroj && odBroja.trimmed().toInt() != 0 && odBroja == doBroja && u.odDatuma == u.doDatuma;
}

// LIMIT 2 is enough to tell one receipt from several, so the result is 0, 1 or 2, where 2 means
// "more than one". With 0 or 2 the caller's `r` is left unchanged.
int DohvatiRacunZaPartnera(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, RacunZaPartnera& r) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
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
        // Filled by position: the partner key first, then the descriptions 1 to 6. The order has
        // to follow the member order of KupacR1R2.
        r.kupac = {
            t("PoslovniPartnerID"), t("Opis1"), t("Opis2"), t("Opis3"), t("Opis4"), t("Opis5"), t("Opis6")};
    }
    return broj;
}

dijalozi::KupacR1R2 KupacIzPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    dijalozi::KupacR1R2 k;
    if (partnerID.isEmpty())
        return k;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The place and its post office are joined only when both are given and differ: "Kaštela" with
    // the post office "Split" gives "Kaštela, Split", while "Split" with "Split" gives "Split"
    // once. If only one is given, it stands alone. The left join keeps partners without a post
    // office.
    q.SQL.SetText(QStringLiteral(
        "SELECT p.ID, p.Naziv1, p.Naziv2, p.Adresa, p.PorezniBroj, CASE WHEN ISNULL(p.Mjesto, '') <> '' AND "
        "ISNULL(po.Naziv, '') <> '' AND p.Mjesto <> po.Naziv THEN p.Mjesto || ', ' || po.Naziv WHEN "
        "ISNULL(p.Mjesto, '') <> '' THEN p.Mjesto WHEN ISNULL(po.Naziv, '') <> '' THEN po.Naziv END AS "
        "MjestoPoste FROM PoslovniPartneri p LEFT JOIN Poste po ON po.ID = p.PostaID WHERE p.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(partnerID, ado::ftGuid);
    q.Open();
    // An unknown partner gives the same empty buyer as an empty key, so the caller cannot tell the
    // two cases apart by the result.
    if (q.IsEmpty())
        return k;
    // The descriptions have fixed roles: 1 and 2 hold the names, 3 the address, 4 the tax number
    // and 6 the place. Opis5 is not assigned here.
    k.PoslovniPartnerID = q.FieldByName("ID").AsString();
    k.Opis1 = q.FieldByName("Naziv1").AsString();
    k.Opis2 = q.FieldByName("Naziv2").AsString();
    k.Opis3 = q.FieldByName("Adresa").AsString();
    k.Opis6 = q.FieldByName("MjestoPoste").AsString();
    k.Opis4 = q.FieldByName("PorezniBroj").AsString();
    return k;
}

// Replaces all seven columns at once. An empty member is stored as NULL and does not keep the old
// value, so `k` must hold the complete buyer, not just the changed parts.
void SpremiKupcaIzdanogRacuna(ado::TADOConnection& conn, const QString& zaglavljeID,
                              const dijalozi::KupacR1R2& k) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("UPDATE POSBlagajnaZaglavlja SET PoslovniPartnerID = :pp, Opis1 = :o1, Opis2 = "
                       ":o2, Opis3 = :o3, Opis4 = :o4, Opis5 = :o5, Opis6 = :o6 WHERE ID = :id"));
    q.Parameters.ParamByName("pp").SetValue(kljucIzlaznih(k.PoslovniPartnerID), ado::ftGuid);
    // The array position gives the parameter name: index 0 goes to `o1`, index 5 to `o6`.
    // Reordering the array would swap the columns without any error.
    const QString* opisi[] = {&k.Opis1, &k.Opis2, &k.Opis3, &k.Opis4, &k.Opis5, &k.Opis6};
    for (int i = 0; i < 6; ++i)
        q.Parameters.ParamByName(QStringLiteral("o%1").arg(i + 1))
            .SetValue(opisi[i]->isEmpty() ? QVariant() : QVariant(*opisi[i]), ado::ftString);
    q.Parameters.ParamByName("id").SetValue(kljucIzlaznih(zaglavljeID), ado::ftGuid);
    q.ExecSQL();
}

// Uses only the entity, unit and till from `u`. The document kind and the chosen numbers do not
// narrow the sums, so the balance can be larger than the total of the receipts printed above it.
QStringList SaldoBlagajneDana(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u, const QDate& dan,
                              int oznakaPrintera) {
    const auto pretvori = [&](const QString& t) {
        return shell::PretvoriZaPOSPrinter(conn, t, oznakaPrintera);
    };
    // The sums of the day are the closing's rule, over every receipt of the till that day.
    const SaldoDanaBlagajne saldo(conn);
    const QString uvjet = UvjetDanaBlagajne(u.radnaOrganizacijaID, u.poslovnaJedinicaID, u.blagajnaID, dan);
    const QString raspon = saldo.RasponGotovinskihRacuna(uvjet);
    const PlacanjaDana d = saldo.Placanja(uvjet);
    // The order is tied to the labels in `oznake` below, which are matched by index. Cash must
    // stay first, because the closing line takes iznosi[0] as the cash amount.
    const rtl::Currency iznosi[6] = {d.Gotovina, d.Cekovi, d.Kartice, d.Kredit, d.Ostalo, d.NaDokument};
    rtl::Currency ukupno;
    for (const rtl::Currency& i : iznosi)
        ukupno += i;
    // Rounded once after adding, so the parts are not rounded separately before they are summed.
    ukupno = ukupno.roundedTo(2);
    const rtl::Currency polog = saldo.Polog(u.poslovnaJedinicaID, u.blagajnaID, dan).Polog;
    QStringList porezi;
    rtl::Currency povratna, pnpOsnovica, pnpIznos;
    // One line per rate, laid out as 6 + 1 + 12 + 1 + 12 = 32 characters, the width given to the
    // heading "Stopa Osnovica Porez". The return fee and the consumption tax are summed over all
    // rates in the same pass and printed later.
    for (const PorezDana& p : saldo.PoreziPoStopama(uvjet, false)) {
        porezi << lijevoSaldo(rtl::FormatFloat(u"0.##", p.stopa.toDouble()) + QStringLiteral(" % "), 6) +
                      QStringLiteral(" ") + iznosSaldo(p.osnovica, 12) + QStringLiteral(" ") +
                      iznosSaldo(p.porez, 12);
        povratna += p.povratnaNaknada;
        pnpOsnovica += p.pnpOsnovica;
        pnpIznos += p.pnp;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The two tables are not joined to each other; each is fixed by its own key, so one row
    // carries the names of both.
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
    // The narrow widths fit their content: "Datum: " and a ten-character date make 17, "Valuta: "
    // and a three-letter code make 11. The currency is the one valid on the day of the balance,
    // not today's.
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
    // Label and amount take 20 + 12 characters, the same split as the float, total and balance
    // lines, so all amounts share one column.
    for (int i = 0; i < 6; ++i)
        r << lijevoSaldo(pretvori(QString::fromUtf8(oznake[i])), 20) + iznosSaldo(iznosi[i], 12);
    r << QStringLiteral(" ") << lijevoSaldo(QStringLiteral("UKUPNO:   "), 20) + iznosSaldo(ukupno, 12)
      << QStringLiteral(" ") << lijevoSaldo(QStringLiteral("RAZRADA POREZA"), 30)
      << lijevoSaldo(QStringLiteral("Stopa      Osnovica        Porez"), 32) << porezi;
    // The test is made on the rounded sum over all rates, so a remainder such as 0.004 prints no
    // line. The consumption tax below follows the same rule, tested on the tax and not on its
    // base.
    if (povratna.roundedTo(2) != rtl::Currency())
        r << QStringLiteral("Povratna naknada      ") + iznosSaldo(povratna, 10);
    if (pnpIznos.roundedTo(2) != rtl::Currency())
        r << QStringLiteral("PNP        ") + iznosSaldo(pnpOsnovica, 10) + QStringLiteral(" ") +
                 iznosSaldo(pnpIznos, 10);
    r << QStringLiteral(" ")
      << lijevoSaldo(QStringLiteral("S A L D O : "), 20) + iznosSaldo(iznosi[0] + polog, 12);
    return r;
}

void IspisiOdabraneRacune(ado::TADOConnection& conn, const UvjetiIspisaIzlaznih& u,
                          const std::vector<RacunZaIspis>& racuni, bool kaoHTML,
                          const QString& nazivDokumenta, bool kolicinaBezIznosa, bool zakljucak) {
    // Clearing the flag once for HTML switches off both the daily balances and the footer at the
    // end.
    zakljucak = zakljucak && !kaoHTML;
    const bool jedanBroj = u.zaBroj && u.odBroja == u.doBroja;
    for (std::size_t i = 0; i < racuni.size(); ++i) {
        const RacunZaIspis& r = racuni[i];
        ispis::ParametriIspisaPOSRacuna p;
        // Currency is looked up by each receipt's own date, so a list that spans a currency change
        // prints every receipt in the currency of its day. An empty QTime with a valid date means
        // midnight.
        p.posZaglavljeID = r.id;
        p.NazivDokumenta = nazivDokumenta;
        p.Format = kaoHTML ? QStringLiteral("HTML") : QStringLiteral("TXT");
        p.Valuta = funkcije::OznakaDomaceValute(conn, QDateTime(r.datum, QTime()));
        p.IspisSlika = u.zaBroj;
        p.RezanjePapira = !kaoHTML && jedanBroj;
        p.OtvoriLadicu = false; // copies of issued receipts
        // Matters only for a kind that prints quantities without amounts. There a receipt with a
        // code still shows its prices in HTML; in text, the same receipt with an accompanying
        // document has saCijenama false and BezIznosa true, so it prints quantities only.
        const bool saCijenama = r.zastitniKod && (kaoHTML || !r.prateciDokument);
        p.BezIznosa = kolicinaBezIznosa && !saCijenama;
        if (kaoHTML) {
            // The break is written before every receipt except the first, so no empty page follows
            // the last one.
            if (i > 0)
                framework::izvjestaj::RepWrite(
                    QStringLiteral("<div style=\"page-break-after: always\"></div>"));
            // This setting travels through the shared report environment and not through `p`, so
            // it has to be in place before IspisiPOSRacun runs.
            framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML = true;
        } else {
            framework::izvjestaj::RepWrite(QStringLiteral(" "));
            framework::izvjestaj::RepWrite(QStringLiteral(" "));
        }
        ispis::IspisiPOSRacun(conn, p);
        if (!kaoHTML)
            framework::izvjestaj::RepStep();
        // The day's balance after its last receipt, when its till is closed.
        const bool krajDana = i + 1 == racuni.size() || racuni[i + 1].datum != r.datum;
        // In krajDana the size test comes first and protects the read of racuni[i + 1]. For the
        // dates 1.3., 1.3., 2.3. the balance can follow the second and third receipt. The till
        // status is asked last, so it is looked up once per day and not for each receipt.
        if (zakljucak && krajDana &&
            funkcije::POSBlagajnaZakljucena(conn, u.poslovnaJedinicaID, u.blagajnaID, r.datum)) {
            framework::izvjestaj::RepWrite(QStringLiteral(" "));
            framework::izvjestaj::RepWrite(QStringLiteral(" "));
            funkcije::IspisiZaglavljeSaldaBlagajne(conn);
            // The header is written anew for every closed day, and the lines are converted for the
            // printer mark set in the report environment.
            for (const QString& red : SaldoBlagajneDana(
                     conn, u, r.datum, framework::izvjestaj::reportEnvironment().oznakaPosPrintera))
                framework::izvjestaj::RepWrite(red);
        }
    }
    // Written once after the whole list. It depends on the request and on a non-empty list, not on
    // whether a day's balance was printed.
    if (zakljucak && !racuni.empty())
        funkcije::IspisiPodnozjeSaldaBlagajne(conn);
}

namespace {

// Shared reader of the choice lists: the SQL passed in must return the columns ID, Oznaka and
// Naziv, and its ORDER BY decides the order of the entries.
QList<IzborIspisaIzlaznih> izborIspisa(ado::TADOConnection& conn, const QString& sql, const QString& ro) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    // VrsteRacunaZaIspis has no entity parameter, so binding is skipped there. The test is a plain
    // text search: a parameter whose name merely begins with "ro" would also trigger it.
    if (sql.contains(QStringLiteral(":ro")))
        q.Parameters.ParamByName("ro").SetValue(kljucIzlaznih(ro), ado::ftGuid);
    q.Open();
    QList<IzborIspisaIzlaznih> r;
    for (q.First(); !q.Eof(); q.Next())
        r.append({q.FieldByName("ID").AsString(), q.FieldByName("Oznaka").AsString(),
                  q.FieldByName("Naziv").AsString()});
    return r;
}

} // namespace

QList<IzborIspisaIzlaznih> JediniceZaIspis(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    return izborIspisa(conn,
                       QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                                      "RadnaOrganizacijaID = :ro ORDER BY Naziv"),
                       radnaOrganizacijaID);
}

// A till has its entity only through its unit, and because of the inner join a till without a unit
// is not listed.
QList<IzborIspisaIzlaznih> BlagajneZaIspis(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    return izborIspisa(conn,
                       QStringLiteral("SELECT b.ID, b.Oznaka, b.Naziv FROM POSBlagajnaBlagajne b JOIN "
                                      "FakturiranjePoslovneJedinice pj ON pj.ID = b.PoslovnaJedinicaID WHERE "
                                      "pj.RadnaOrganizacijaID = :ro ORDER BY b.Oznaka, b.Naziv"),
                       radnaOrganizacijaID);
}

// The left join keeps kinds without a class, which can still qualify by the transaction account
// setting. Classes are recognised by name, so renaming one in the database takes its kinds off the
// list unless that setting is on.
QList<IzborIspisaIzlaznih> VrsteRacunaZaIspis(ado::TADOConnection& conn) {
    return izborIspisa(
        conn,
        QString::fromUtf8("SELECT d.ID, d.Oznaka, d.Naziv FROM FakturiranjeDokumenti d LEFT JOIN "
                          "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE "
                          "(k.Naziv IN ('Prodaja', 'Računi', 'Gotovinski računi') OR "
                          "ISNULL(d.OmogucenaProdajaNaTransakcijski, 0) = 1) ORDER BY d.Naziv"),
        QString());
}

// An empty or unknown till key returns the default value, with `nadena` false and both keys empty.
PocetakIspisaBlagajne PocetakIspisa(ado::TADOConnection& conn, const QString& blagajnaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT PoslovnaJedinicaID, DefDokumentFakturiranjaID FROM POSBlagajnaBlagajne WHERE ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucIzlaznih(blagajnaID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {true, q.FieldByName("PoslovnaJedinicaID").AsString(),
            q.FieldByName("DefDokumentFakturiranjaID").AsString()};
}

// Sets only the text; the connection and opening the query are left to the caller.
void PostaviUpitPartneraZaIspis(ado::TADOQuery& q) {
    q.SQL.SetText(QStringLiteral("SELECT ID, Naziv1, Naziv2, Mjesto FROM PoslovniPartneri ORDER BY Naziv1"));
}

// The caller must bind `id` before opening. The key column is selected together with the partner.
void PostaviUpitZaglavljaZaIspis(ado::TADOQuery& q) {
    q.SQL.SetText(QStringLiteral("SELECT ID, PoslovniPartnerID FROM POSBlagajnaZaglavlja WHERE ID = :id"));
}

QString NazivPartneraZaIspis(ado::TADOConnection& conn, const QString& partnerID) {
    return conn.ExecuteScalar("SELECT Naziv1 FROM PoslovniPartneri WHERE ID = " + rtl::QuotedStr(partnerID))
        .toString();
}

PostavkeIspisaVrste UcitajPostavkeIspisaVrste(ado::TADOConnection& conn, const QString& dokumentID,
                                              const QString& blagajnaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The kind and the till are unrelated rows, each fixed by its own key and read in one round
    // trip. A setting that is NULL counts as switched off.
    q.SQL.SetText(QStringLiteral("SELECT d.Naziv, ISNULL(d.IspisKolicinaBezIznosa, 0) AS BezIznosa, "
                                 "ISNULL(b.POSRacunIspisiKaoHTML, 0) "
                                 "AS KaoHTML FROM FakturiranjeDokumenti d, POSBlagajnaBlagajne b WHERE "
                                 "d.ID = :dok AND b.ID = :blag"));
    q.Parameters.ParamByName("dok").SetValue(kljucIzlaznih(dokumentID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzlaznih(blagajnaID), ado::ftGuid);
    q.Open();
    return {q.FieldByName("Naziv").AsString(), q.FieldByName("BezIznosa").AsInteger() != 0,
            q.FieldByName("KaoHTML").AsInteger() != 0};
}

// The left join lets a till without a unit still be found: `nadena` is then true and `jedinica`
// stays empty. The till's ID is the caller's key, not one read back from the database.
BlagajnaIspisaKopije UcitajBlagajnuIspisaKopije(ado::TADOConnection& conn, const QString& blagajnaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("SELECT b.Oznaka, b.Naziv, b.DefDokumentFakturiranjaID, pj.ID AS PJID, "
                                 "pj.Oznaka AS PJOznaka, pj.Naziv AS "
                                 "PJNaziv FROM POSBlagajnaBlagajne b LEFT JOIN FakturiranjePoslovneJedinice "
                                 "pj ON pj.ID = b.PoslovnaJedinicaID "
                                 "WHERE b.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucIzlaznih(blagajnaID), ado::ftGuid);
    q.Open();
    BlagajnaIspisaKopije r;
    r.nadena = !q.IsEmpty();
    if (r.nadena) {
        r.blagajna = {blagajnaID, q.FieldByName("Oznaka").AsString(), q.FieldByName("Naziv").AsString()};
        r.jedinica = {q.FieldByName("PJID").AsString(), q.FieldByName("PJOznaka").AsString(),
                      q.FieldByName("PJNaziv").AsString()};
        r.DefDokumentFakturiranjaID = q.FieldByName("DefDokumentFakturiranjaID").AsString();
    }
    return r;
}

QList<IzborIspisaIzlaznih> VrsteKopijaZaIspis(ado::TADOConnection& conn, const QString& defDokumentID) {
    ado::TADOQuery d;
    d.SetConnection(&conn);
    // The default kind is offered even if it meets none of the other conditions, so the dialog can
    // preselect it. With an empty default that last condition matches nothing and the rest of the
    // list is unaffected.
    d.SQL.SetText(QStringLiteral(
        "SELECT ID, Oznaka, Naziv FROM FakturiranjeDokumenti WHERE ISNULL(Izlazni, 0) = 1 OR (Naziv = "
        "'Ponude' AND "
        "ISNULL(PrikazUPOSBlagajni, 0) = 1) OR ISNULL(OmogucenaProdajaNaTransakcijski, 0) = 1 OR ID = :def "
        "ORDER BY Naziv"));
    d.Parameters.ParamByName("def").SetValue(kljucIzlaznih(defDokumentID), ado::ftGuid);
    QList<IzborIspisaIzlaznih> r;
    for (d.Open(); !d.Eof(); d.Next())
        r.append({d.FieldByName("ID").AsString(), d.FieldByName("Oznaka").AsString(),
                  d.FieldByName("Naziv").AsString()});
    return r;
}

QList<IzborIspisaIzlaznih> PartneriKopijaZaIspis(ado::TADOConnection& conn) {
    ado::TADOQuery p;
    p.SetConnection(&conn);
    p.SQL.SetText(QStringLiteral("SELECT ID, Naziv1 FROM PoslovniPartneri ORDER BY Naziv1"));
    QList<IzborIspisaIzlaznih> r;
    // The entry is filled by position, so the empty text holds the place of the mark between key
    // and name.
    for (p.Open(); !p.Eof(); p.Next())
        r.append({p.FieldByName("ID").AsString(), QString(), p.FieldByName("Naziv1").AsString()});
    return r;
}

// Looks in the sales documents table, not in the till receipts that the other functions read. The
// entity is required, while an empty unit or kind lifts its condition.
QDate ZadnjiDatumProdaje(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                         const QString& poslovnaJedinicaID, const QString& dokumentID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The `::uuid` casts give the parameters a type; PostgreSQL cannot infer one from `IS NULL`
    // alone.
    q.SQL.SetText(QStringLiteral(
        "SELECT MAX(Datum) AS D FROM FakturiranjeZaglavlja WHERE RadnaOrganizacijaID = :ro AND "
        "(:pj::uuid IS NULL OR PoslovnaJedinicaID = :pj) AND (:dok::uuid IS NULL OR "
        "DokumentFakturiranjaID = "
        ":dok)"));
    q.Parameters.ParamByName("ro").SetValue(kljucIzlaznih(radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucIzlaznih(poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucIzlaznih(dokumentID), ado::ftGuid);
    q.Open();
    // MAX returns a row holding NULL when no document matches, so the NULL test is what catches
    // that case and yields an invalid date.
    if (q.IsEmpty() || q.FieldByName("D").IsNull())
        return {};
    return q.FieldByName("D").AsDateTime().date();
}

// The amount is the stored one, not quantity times price worked out again, so it shows what was
// saved with the receipt. An empty key or a receipt without items gives an empty list.
std::vector<StavkaKopijeRacuna> StavkeKopijeRacuna(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery s;
    s.SetConnection(&conn);
    s.SQL.SetText(
        QStringLiteral("SELECT RedniBroj, RobaNaziv, IzlaznaKolicina, IzlaznaCijena, IzlazniIznos FROM "
                       "POSBlagajnaStavke WHERE ZaglavljeID = :id ORDER BY RedniBroj"));
    s.Parameters.ParamByName("id").SetValue(kljucIzlaznih(zaglavljeID), ado::ftGuid);
    std::vector<StavkaKopijeRacuna> r;
    for (s.Open(); !s.Eof(); s.Next())
        r.push_back({s.FieldByName("RedniBroj").AsString(), s.FieldByName("RobaNaziv").AsString(),
                     s.FieldByName("IzlaznaKolicina").AsFloat(), s.FieldByName("IzlaznaCijena").AsFloat(),
                     s.FieldByName("IzlazniIznos").AsFloat()});
    return r;
}

// The partner's name comes from the partner record as it is now, the descriptions from the receipt
// header, so the two can differ once a partner is renamed. A receipt without a partner is still
// found, because of the left join.
KupacKopijeRacuna UcitajKupcaKopije(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery k;
    k.SetConnection(&conn);
    k.SQL.SetText(
        QStringLiteral("SELECT z.Opis1, z.Opis2, z.Opis3, z.Opis4, z.Opis5, z.Opis6, pp.Naziv1 FROM "
                       "POSBlagajnaZaglavlja z LEFT JOIN PoslovniPartneri pp ON pp.ID = "
                       "z.PoslovniPartnerID WHERE z.ID = :id"));
    k.Parameters.ParamByName("id").SetValue(kljucIzlaznih(zaglavljeID), ado::ftGuid);
    k.Open();
    KupacKopijeRacuna r;
    r.nadeno = !k.IsEmpty();
    if (r.nadeno) {
        r.partner = k.FieldByName("Naziv1").AsString();
        r.Opis1 = k.FieldByName("Opis1").AsString();
        r.Opis2 = k.FieldByName("Opis2").AsString();
        r.Opis3 = k.FieldByName("Opis3").AsString();
        r.Opis4 = k.FieldByName("Opis4").AsString();
        r.Opis5 = k.FieldByName("Opis5").AsString();
        r.Opis6 = k.FieldByName("Opis6").AsString();
    }
    return r;
}

} // namespace pos::prodaja
