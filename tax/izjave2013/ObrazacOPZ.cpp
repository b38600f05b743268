/*
 * Produces the statement of overdue unpaid invoices: a date preset fixes the windows, two queries
 * read the links between ledger items and the invoices, and a single walk in memory decides what
 * is unpaid and builds buyers, invoices and totals. That result feeds both the e-filing file and
 * the print, neither of which goes back to the database. A finding about a listed invoice or its
 * buyer is added to a text beside the data and removes nothing. With poKupcima off, the same walk
 * runs over the URA book and the buyer fields hold suppliers.
 */
#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "shell/CommonSql.h"
#include "tax/izjave2013/Izjave2013.h"

#include <QHash>
#include <QSet>

namespace tax::izjave2013 {

namespace {

// The VAT columns of the IRA book, summed into one tax per invoice. This table and the next must
// both keep eight entries, the number the loop in TekstUpitaRacunaOPZ runs to.
const char* const kPorezIRA[] = {"Porez5",  "Porez10",       "Porez13",        "Porez23",
                                 "Porez25", "Porez5_Usluge", "Porez10_Usluge", "Porez25_Usluge"};
// Patterns for the URA book, where %1 takes MSO and then NMSO: Pretporez5%1_Usluge names
// Pretporez5MSO_Usluge and Pretporez5NMSO_Usluge, so sixteen columns are summed.
const char* const kPretporezURA[] = {"Pretporez5%1",         "Pretporez10%1",       "Pretporez13%1",
                                     "Pretporez23%1",        "Pretporez25%1",       "Pretporez5%1_Usluge",
                                     "Pretporez10%1_Usluge", "Pretporez25%1_Usluge"};

// The result is the table name's ending after the ledger prefix: Financijsko leads to
// FinancijskoIRA or FinancijskoURA.
QString knjigaRacuna(const UpitOPZ& u) {
    return u.poKupcima ? QStringLiteral("IRA") : QStringLiteral("URA");
}

// The tax number of a buyer as the statement files it, with the finding of a missing or
// malformed one.
void PorezniBroj(recXmlKupac& k, const QString& oib, const QString& drzava, const QString& oznakaVAT,
                 QString& upozorenja) {
    // A partner with no country recorded counts as domestic, so its number is held to the eleven
    // characters of an OIB. Otherwise either the country's name or the code HR is enough.
    const bool domaci =
        drzava.isEmpty() || drzava == QLatin1String("HRVATSKA") || oznakaVAT == QLatin1String("HR");
    // Reads the name from k, so K4_Naziv must be set before PorezniBroj is called.
    const auto nalaz = [&](const char* tekst) {
        upozorenja += QString::fromUtf8(tekst) + k.K4_Naziv + "\r\n";
    };
    if (domaci) {
        k.K2_OznakaPoreznogBroja = QStringLiteral("1");
        // A marker text takes the place of a number that is missing or of the wrong length. The
        // markers begin with NE, by which the print recognises them and colours them red, so a new
        // marker has to keep that beginning.
        if (oib.size() == 11)
            k.K3_PorezniBroj = oib;
        else if (!oib.isEmpty()) {
            k.K3_PorezniBroj = QStringLiteral("NEISPRAVAN OIB");
            nalaz("- neispravan OIB za ");
        } else {
            k.K3_PorezniBroj = QStringLiteral("NEUPISAN OIB");
            nalaz("- neupisan OIB za ");
        }
        return;
    }
    // A foreign number is filed with its country code in front: DE and 123456789 give DE123456789
    // under kind 2. Without a VAT code the number stands alone under kind 3. No length is tested
    // here, since it differs from country to country.
    k.K2_OznakaPoreznogBroja = oznakaVAT.isEmpty() ? QStringLiteral("3") : QStringLiteral("2");
    if (oib.isEmpty()) {
        k.K3_PorezniBroj = QStringLiteral("NEUPISAN PDV BROJ");
        nalaz("- neupisan PDV broj za ");
    } else
        k.K3_PorezniBroj = oznakaVAT + oib;
}

// A link as seen from one item. The date is that of the other side's voucher, which separates a
// payment up to the cut-off day from a later one; iks decides whether a negative amount keeps its
// sign.
struct Veza {
    QDate datum;
    rtl::Currency iznos;
    bool iks;
};

} // namespace

// A link with both sides posted in time returns two rows, one under each side's ID, so the walk
// can look links up by invoice without knowing which side the invoice is on. The other side has no
// upper date limit, because a later payment is what shows that an invoice was still open on the
// cut-off day.
QString TekstUpitaVezaOPZ(const UpitOPZ& u) {
    const QString p = u.prefiks;
    // Each link once from each side posted from the date on, with the posting date of the other
    // side's voucher, whenever that was: a collection booked before the date still pays the
    // invoice. Both sides are the entity's: a link to another entity's item pays nothing here. The link's key
    // keeps two equal links of the same pair apart.
    const QString strana = QStringLiteral(
        "SELECT V.ID AS VezaID, V.Iznos1 + V.Iznos2 AS Potrazni, ZD.Datum, V.Stavka1ID, V.Stavka2ID,"
        " V.Iks, S.ID FROM %1Veze V JOIN %1Stavke S ON V.%2 = S.ID"
        " JOIN %1Zaglavlja Z ON S.ZaglavljeID = Z.ID"
        " JOIN %1DokumentiKnjizenja DK ON Z.DokumentKnjizenjaID = DK.ID"
        " JOIN %1Stavke SD ON V.%4 = SD.ID JOIN %1Zaglavlja ZD ON SD.ZaglavljeID = ZD.ID"
        " WHERE Z.RadnaOrganizacijaID = :RO%3 AND ZD.RadnaOrganizacijaID = Z.RadnaOrganizacijaID"
        " AND Z.Datum >= :Od%3");
    // The suffixes 1 and 2 give the halves their own parameter names, RO1 and Od1, RO2 and Od2,
    // which DohvatiPodatkeOPZ binds in a loop. The column names swap places between the halves, so
    // the own side and the other side change roles.
    return strana.arg(p, QStringLiteral("Stavka1ID"), QStringLiteral("1"), QStringLiteral("Stavka2ID")) +
           QStringLiteral(" UNION ALL ") +
           strana.arg(p, QStringLiteral("Stavka2ID"), QStringLiteral("2"), QStringLiteral("Stavka1ID"));
}

// Selects the invoices due in the window whether paid or not; payment is judged later in
// DohvatiPodatkeOPZ. The test above zero leaves out credit notes and zero invoices, and items
// without a partner stay out because the walk groups by partner.
QString TekstUpitaRacunaOPZ(const UpitOPZ& u) {
    const QString p = u.prefiks, k = knjigaRacuna(u);
    QStringList porez;
    // Each column is rounded on its own before the addition, so the tax is a sum of whole cents,
    // and a null column counts as 0.
    for (int i = 0; i < 8; ++i)
        porez << (u.poKupcima ? QStringLiteral("round(coalesce(B.%1, 0), 2)").arg(QLatin1String(kPorezIRA[i]))
                              : QStringLiteral("round(coalesce(B.%1, 0), 2) + round(coalesce(B.%2, 0), 2)")
                                    .arg(QString::fromLatin1(kPretporezURA[i]).arg(QStringLiteral("MSO")),
                                         QString::fromLatin1(kPretporezURA[i]).arg(QStringLiteral("NMSO"))));
    const QString ukupno = u.poKupcima ? QStringLiteral("B.UkupanIznos") : QStringLiteral("B.UkupniIznos");
    // The days late are a difference of two dates: due on 31 March with the cut-off on 30 April
    // gives 30. An ampersand in the partner's name becomes a space.
    QString sql =
        QStringLiteral(
            "SELECT PP.ID AS KupacID, trim(coalesce(PP.PorezniBroj::text, '')) AS KupacOIB,"
            " replace(PP.Naziv1::text, '&', ' ') AS KupacNaziv,"
            " trim(coalesce(D.Naziv::text, '')) AS KupacDrzavaNaziv,"
            " trim(coalesce(D.OznakaVAT::text, '')) AS KupacDrzavaOznakaVAT, S.Opis AS BrojRacuna,"
            " B.DatumDokumenta, B.DatumValute, (CAST(:Nenaplaceni AS date) - B.DatumValute::date) AS "
            "BrojDanaKasnjenja, round(coalesce(%3, 0), 2)::numeric(19, 4) AS UkupanIznos, (") +
        porez.join(QStringLiteral(" + ")) +
        QStringLiteral(
            ")::numeric(19, 4) AS Porez, S.ID"
            " FROM %1Zaglavlja Z JOIN %1Stavke S ON Z.ID = S.ZaglavljeID JOIN %1%2 B ON S.ID = B.StavkaID"
            " JOIN %1DokumentiKnjizenja DK ON Z.DokumentKnjizenjaID = DK.ID"
            " LEFT JOIN PoslovniPartneri PP ON S.PoslovniPartnerID = PP.ID"
            " LEFT JOIN Drzave D ON PP.DrzavaID = D.ID"
            " WHERE Z.RadnaOrganizacijaID = :RO AND Z.Datum >= :KnjizenjeOd"
            " AND Z.Datum < :KnjizenjeDoIskljucivo"
            " AND S.PoslovniPartnerID IS NOT NULL AND B.DatumValute <= :DospjeliDo"
            " AND B.DatumValute >= :DospjeliOd AND %3 > 0");
    // The Knjiga parameter exists only when a book is chosen. DohvatiPodatkeOPZ binds it under the
    // same condition, so the two tests must change together.
    if (!u.knjigaID.isEmpty())
        sql += QStringLiteral(" AND B.KnjigaID = :Knjiga");
    // The markers are filled last and over the whole text, so clauses appended above may use %1 to
    // %3. This order also decides the ordinals that buyers and invoices receive.
    return (sql + QStringLiteral(" ORDER BY PP.Naziv1, Z.Datum, Z.Broj")).arg(p, k, ukupno);
}

// Loads the links into memory first and then walks the invoices once, so no query runs per
// invoice. Amounts are added to the buyer and to the whole statement as each invoice is accepted.
// If either query cannot be opened, the error is rethrown with the query's name, so the caller can
// tell which one failed.
PodaciOPZ DohvatiPodatkeOPZ(ado::TADOConnection& conn, const UpitOPZ& u,
                            const std::function<void(int redova, int korak)>& korak) {
    const auto datum = [](const QDate& d) { return QDateTime(d, QTime(0, 0)); };
    ado::TADOQuery qPlaceno(nullptr, "qPlaceno");
    qPlaceno.SetConnection(&conn);
    qPlaceno.SQL.SetText(TekstUpitaVezaOPZ(u));
    for (const char* n : {"1", "2"}) {
        qPlaceno.Parameters.ParamByName(QStringLiteral("RO") + n).SetValue(u.radnaOrganizacijaID);
        qPlaceno.Parameters.ParamByName(QStringLiteral("Od") + n).SetValue(datum(u.knjizenjeOd));
    }
    try {
        qPlaceno.Open();
    } catch (const std::exception& e) {
        throw GreskaDohvataOPZ(QStringLiteral("qPlaceno"), QString::fromUtf8(e.what()));
    }
    // Per item: whether it has a link row at all, and the other sides of its links (their dates).
    QHash<QString, std::vector<Veza>> druge;
    // Separates an invoice without any link, which is listed as wholly unpaid, from one whose
    // links have to be weighed.
    QSet<QString> imaVezu;
    // Both ends of a link are marked as linked, while date and amount are filed only under the
    // item the row was read for.
    for (qPlaceno.First(); !qPlaceno.Eof(); qPlaceno.Next()) {
        imaVezu << qPlaceno.FieldByName("Stavka1ID").AsString()
                << qPlaceno.FieldByName("Stavka2ID").AsString();
        druge[qPlaceno.FieldByName("ID").AsString()].push_back(
            {qPlaceno.FieldByName("Datum").AsDateTime().date(), qPlaceno.FieldByName("Potrazni").AsCurrency(),
             qPlaceno.FieldByName("Iks").AsInteger() == 1});
    }
    ado::TADOQuery q(nullptr, "qRacuni");
    q.SetConnection(&conn);
    q.SQL.SetText(TekstUpitaRacunaOPZ(u));
    // This value affects only the days late; for payments the cut-off day is applied in the walk
    // below.
    q.Parameters.ParamByName("Nenaplaceni").SetValue(datum(u.nenaplaceniDo));
    q.Parameters.ParamByName("RO").SetValue(u.radnaOrganizacijaID);
    q.Parameters.ParamByName("KnjizenjeOd").SetValue(datum(u.knjizenjeOd));
    // The whole last posting day, whatever time of it a voucher carries.
    q.Parameters.ParamByName("KnjizenjeDoIskljucivo").SetValue(datum(u.knjizenjeDo.addDays(1)));
    q.Parameters.ParamByName("DospjeliOd").SetValue(datum(u.dospjeliOd));
    q.Parameters.ParamByName("DospjeliDo").SetValue(datum(u.dospjeliDo));
    if (!u.knjigaID.isEmpty())
        q.Parameters.ParamByName("Knjiga").SetValue(u.knjigaID);
    try {
        q.Open();
    } catch (const std::exception& e) {
        throw GreskaDohvataOPZ(QStringLiteral("qRacuni"), QString::fromUtf8(e.what()));
    }
    PodaciOPZ d;
    QString kupacGrupe;
    bool kupacOtvoren = false;
    const rtl::Currency nula;
    // Taken before the walk so that korak can measure its steps against a total; an empty korak is
    // skipped.
    const int redova = q.RecordCount();
    int prodeno = 0;
    if (korak)
        korak(redova, 0);
    for (q.First(); !q.Eof(); q.Next()) {
        if (korak)
            korak(redova, ++prodeno);
        const QString kupacID = q.FieldByName("KupacID").AsString();
        // A change of partner only ends the former buyer. The next one is created further down, at
        // the first invoice that is listed, so a buyer who has paid everything takes no ordinal
        // and raises no finding about the tax number.
        if (kupacID != kupacGrupe) {
            kupacGrupe = kupacID;
            kupacOtvoren = false;
        }
        const QString id = q.FieldByName("ID").AsString();
        const rtl::Currency ukupno = q.FieldByName("UkupanIznos").AsCurrency();
        rtl::Currency placeno;
        // With 100.00 due, a single link of 100.00 up to the cut-off day drops the invoice, one of
        // 40.00 keeps it with 60.00 unpaid, and one dated after that day keeps it with nothing
        // paid and 100.00 unpaid.
        if (imaVezu.contains(id)) {
            bool kasnije = false;
            for (const Veza& v : druge.value(id)) {
                // A link dated on the cut-off day itself still pays. A negative amount counts by
                // its size unless iks is set: -100.00 adds 100.00 without it and takes off 100.00
                // with it.
                if (ukupno > nula && v.datum <= u.nenaplaceniDo)
                    placeno += v.iks || v.iznos >= nula ? v.iznos : -v.iznos;
                else if (v.datum > u.nenaplaceniDo)
                    kasnije = true;
            }
            // Rounded before the test below, because equality with the invoice total, itself
            // rounded to cents, decides whether the invoice is settled.
            placeno = placeno.roundedTo(2);
            if (!((placeno != nula && placeno != ukupno) || kasnije))
                continue;
        }
        if (!kupacOtvoren) {
            recXmlKupac k;
            k.K1_RbrKupca = static_cast<int>(d.arrXmlKupac.size()) + 1;
            k.K4_Naziv = q.FieldByName("KupacNaziv").AsString();
            PorezniBroj(k, q.FieldByName("KupacOIB").AsString(), q.FieldByName("KupacDrzavaNaziv").AsString(),
                        q.FieldByName("KupacDrzavaOznakaVAT").AsString(), d.upozorenja);
            d.arrXmlKupac.push_back(k);
            kupacOtvoren = true;
        }
        // Taken again for each invoice and after the push_back above, since adding a buyer may
        // move the vector's storage and leave an older reference dangling.
        recXmlKupac& k = d.arrXmlKupac.back();
        recXmlRacun r;
        r.R1_RbrRacuna = static_cast<int>(k.arrXmlRacun.size()) + 1;
        r.R2_BrojRacuna = q.FieldByName("BrojRacuna").AsString();
        r.R3_DatumRacuna = q.FieldByName("DatumDokumenta").AsDateTime().date();
        r.R4_ValutaPlacanjaRacuna = q.FieldByName("DatumValute").AsDateTime().date();
        r.R5_BrojDanaKasnjenja = q.FieldByName("BrojDanaKasnjenja").AsInteger();
        r.R7_IznosPDVa = q.FieldByName("Porez").AsCurrency();
        // The net is derived from gross and VAT, not read, so the three agree to the cent: 125.00
        // with 25.00 of VAT gives 100.00 net, and R8 comes back to 125.00.
        r.R6_IznosRacuna = ukupno - r.R7_IznosPDVa;
        r.R8_IznosRacunaSPDVom = r.R6_IznosRacuna + r.R7_IznosPDVa;
        r.R9_PlaceniIznos = placeno;
        r.R10_NeplaceniIznos = (r.R8_IznosRacunaSPDVom - r.R9_PlaceniIznos).roundedTo(2);
        r.stavkaID = id;
        // The schema takes no VAT above a quarter of the net amount; the invoice stays listed.
        const rtl::Currency granica =
            (r.R6_IznosRacuna * rtl::Currency::fromInt(25) / rtl::Currency::fromInt(100)).roundedTo(2);
        // For 130.00 gross with 30.00 of VAT the net is 100.00 and the limit 25.00, so a finding
        // is added; VAT equal to the limit passes. The ordinal quoted counts within the buyer,
        // hence the name beside it.
        if (r.R7_IznosPDVa > granica)
            d.upozorenja += QStringLiteral("- za račun rbr. ") + QString::number(r.R1_RbrRacuna) + ". " +
                            k.K4_Naziv +
                            QStringLiteral("\r\n   zbroj PDV-a je veći od dozvoljenog XML shemom (") +
                            shell::FormatirajIznos(r.R6_IznosRacuna, 2) + QStringLiteral(" * 25%)\r\n");
        // Reached only by listed invoices, since a settled one has left the loop turn earlier. The
        // sums of the buyer and of the statement must be extended together, or the lines of the
        // form stop adding up to its totals.
        k.K5_UkupanIznosRacuna += r.R6_IznosRacuna;
        k.K6_UkupanIznosPDVa += r.R7_IznosPDVa;
        k.K7_UkupanIznosRacunaSPDVom = k.K5_UkupanIznosRacuna + k.K6_UkupanIznosPDVa;
        k.K8_UkupanPlaceniIznos += r.R9_PlaceniIznos;
        k.K9_UkupanNeplaceniIznos += r.R10_NeplaceniIznos;
        d.UkupanIznosRacunaObrasca += r.R6_IznosRacuna;
        d.UkupanIznosPdvObrasca += r.R7_IznosPDVa;
        d.UkupniPlaceniIznosRacunaObrasca += r.R9_PlaceniIznos;
        d.NeplaceniIznosRacunaObrasca += r.R10_NeplaceniIznos;
        k.arrXmlRacun.push_back(r);
    }
    return d;
}

// The quarter presets follow the working year y, while the year presets and the current date
// follow the year of danas. The start of the due window is set last because it is derived from
// dospjeliDo: 31 March 2016 goes back to 31 March 2010 and then forward to 1 April 2010.
DatumiOPZ PodesiDatumeOPZ(PeriodOPZ period, int y, const QDate& danas) {
    const int c = danas.year();
    DatumiOPZ d;
    // Here mjesec is the last month of the quarter: 6 gives 1 April as the start, and stepping to
    // 1 July and back one day gives 30 June as the end, whatever the length of the month.
    const auto tromjesecje = [&](int mjesec, int godina, const QDate& nenaplaceni) {
        d.izvjestajOd = QDate(godina, mjesec - 2, 1);
        d.izvjestajDo = QDate(godina, mjesec, 1).addMonths(1).addDays(-1);
        d.dospjeliDo = d.izvjestajDo;
        d.nenaplaceniDo = nenaplaceni;
        d.knjizenjeOd = QDate(y, 1, 1);
        d.knjizenjeDo = QDate(y, 12, 31);
    };
    // One day ends the report, the postings and the due window and is the cut-off day as well, so
    // no later month is allowed for payment as in the quarters.
    const auto godina = [&](int g, const QDate& doDana) {
        d.izvjestajOd = d.knjizenjeOd = QDate(g, 1, 1);
        d.izvjestajDo = d.knjizenjeDo = d.dospjeliDo = d.nenaplaceniDo = doDana;
    };
    switch (period) {
    case PeriodOPZ::NaDan_31_03:
        tromjesecje(3, y, QDate(y, 4, 30));
        break;
    case PeriodOPZ::NaDan_30_06:
        tromjesecje(6, y, QDate(y, 7, 31));
        break;
    case PeriodOPZ::NaDan_30_09:
        tromjesecje(9, y, QDate(y, 10, 31));
        break;
    // With y = 2016 the quarter is 1 October to 31 December 2015 and the cut-off day 31 January
    // 2016, while the posting range remains the whole of 2016.
    case PeriodOPZ::NaDan_31_12:
        tromjesecje(12, y - 1, QDate(y, 1, 31));
        break;
    case PeriodOPZ::Godisnji:
        godina(c - 1, QDate(c - 1, 12, 31));
        break;
    case PeriodOPZ::TekucaGodina:
        godina(c, QDate(c, 12, 31));
        break;
    // Since the due window then ends on the cut-off day, DatumiUSkladuSaShemomOPZ accepts this
    // preset only when today is 31 December.
    case PeriodOPZ::TekuciDatum:
        godina(c, danas);
        break;
    }
    // Six years back, the day after (a 29 February due day counts from 28 February).
    d.dospjeliOd = d.dospjeliDo.addYears(-6).addDays(1);
    return d;
}

// The posting dates and dospjeliOd take no part in the test, so changing them does not affect the
// answer.
bool DatumiUSkladuSaShemomOPZ(const DatumiOPZ& d) {
    // The first eight numbers are pairs of day and month, in the order dospjeliDo, nenaplaceniDo,
    // izvjestajOd, izvjestajDo; godina is the number of years from dospjeliDo to the cut-off day.
    struct Kombinacija {
        int dd, dm, nd, nm, od, om, dod, dom, godina;
    };
    // Four quarters and the full year. Only the fourth quarter has a cut-off day in the following
    // year, hence its closing 1: 31 December 2015 goes with 31 January 2016.
    static const Kombinacija kombinacije[] = {{31, 3, 30, 4, 1, 1, 31, 3, 0},
                                              {30, 6, 31, 7, 1, 4, 30, 6, 0},
                                              {30, 9, 31, 10, 1, 7, 30, 9, 0},
                                              {31, 12, 31, 1, 1, 10, 31, 12, 1},
                                              {31, 12, 31, 12, 1, 1, 31, 12, 0}};
    for (const Kombinacija& k : kombinacije)
        if (d.dospjeliDo.day() == k.dd && d.dospjeliDo.month() == k.dm && d.nenaplaceniDo.day() == k.nd &&
            d.nenaplaceniDo.month() == k.nm && d.izvjestajOd.day() == k.od && d.izvjestajOd.month() == k.om &&
            d.izvjestajDo.day() == k.dod && d.izvjestajDo.month() == k.dom &&
            d.nenaplaceniDo.year() == d.dospjeliDo.year() + k.godina)
            return true;
    return false;
}

// The day the statement speaks of, naDan, is the end of the due window and not of the report
// period, although the presets make the two equal. The filer's fields come through PodnositeljZP,
// so a change there reaches this statement too.
MetapodaciIZaglavlje ZaglavljeIzPodataka(const MaticniPodaciPDV& p, const DatumiOPZ& d) {
    MetapodaciIZaglavlje z;
    z.od = d.izvjestajOd;
    z.do_ = d.izvjestajDo;
    z.naDan = d.dospjeliDo;
    z.nisuNaplaceniDo = d.nenaplaceniDo;
    const PodaciPodnositelja s = PodnositeljZP(p);
    z.oib = s.oib;
    z.naziv = s.naziv;
    z.mjesto = s.mjesto;
    z.ulica = s.ulica;
    z.broj = s.kucniBroj;
    z.email = s.email;
    z.ime = s.ime;
    z.prezime = s.prezime;
    z.telefon = s.telefon;
    return z;
}

// Only reports: one line for each check that fails, and an empty text when none does.
QString ProvjeriMetapodatkeIZaglavlje(const MetapodaciIZaglavlje& z) {
    QString r;
    // Both limits are inclusive and count characters; a minimum of 0, as for the house number,
    // lets the text be empty.
    const auto duljina = [&](const QString& t, int min, int max, const char* redak) {
        if (t.size() < min || t.size() > max)
            r += QString::fromUtf8(redak) + "\r\n";
    };
    duljina(z.oib, 11, 11, "- OIB podnositelja obrasca");
    duljina(z.naziv, 2, 128, "- Naziv podnositelja obrasca");
    duljina(z.mjesto, 2, 128, "- Mjesto podnositelja obrasca");
    duljina(z.ulica, 2, 128, "- Ulica podnositelja obrasca");
    duljina(z.broj, 0, 10, "- Kućni  broj podnositelja obrasca");
    // The taxpayer's and the compiler's e-mail are the same contact's, checked at both places.
    duljina(z.email, 10, 128, "- E-mail kontakt osobe za knjigovodstvo");
    duljina(z.ime, 2, 128, "- Ime kontakt osobe za knjigovodstvo");
    duljina(z.prezime, 2, 128, "- Prezime kontakt osobe za knjigovodstvo");
    // Fewer than 9 characters is always a finding, more than 14 only without a leading plus: a
    // number of 15 characters passes with it and is reported otherwise.
    if (z.telefon.size() < 9 || (z.telefon.size() > 14 && !z.telefon.startsWith(QLatin1Char('+'))))
        r += QStringLiteral("- Telefon kontakt osobe za knjigovodstvo\r\n");
    duljina(z.email, 10, 128, "- E-mail kontakt osobe za knjigovodstvo");
    return r;
}

namespace {
// The ISO order of year, month and day that XML dates use; the print formats its dates separately.
QString dan(const QDate& x) {
    return x.toString("yyyy-MM-dd");
}
} // namespace

QString ImenskiProstorOPZ() {
    return QStringLiteral("http://e-porezna.porezna-uprava.hr/sheme/zahtjevi/ObrazacOPZ/v1-0");
}

// Leaves the root element open. UpisiXmlTijelo closes it, so both must be called on the same x and
// in this order, as XmlObrascaOPZ does.
void UpisiXmlMetapodatkeIZaglavlja(XmlRedovi& x, const MetapodaciIZaglavlje& z, const Metapodaci& m) {
    x.Otvori(0, "ObrazacOPZ", {{"verzijaSheme", "1.0"}, {"xmlns", ImenskiProstorOPZ()}});
    UpisiMetapodatke(x, m, 2);
    x.Otvori(2, "Zaglavlje");
    x.Otvori(4, "Razdoblje");
    x.Element(6, "DatumOd", dan(z.od));
    x.Element(6, "DatumDo", dan(z.do_));
    x.Zatvori(4, "Razdoblje");
    x.Otvori(4, "PorezniObveznik");
    x.Element(6, "OIB", z.oib);
    x.Element(6, "Naziv", z.naziv);
    x.Otvori(6, "Adresa");
    x.Element(8, "Mjesto", z.mjesto);
    x.Element(8, "Ulica", z.ulica);
    x.Element(8, "Broj", z.broj);
    x.Zatvori(6, "Adresa");
    x.Element(6, "Email", z.email);
    x.Zatvori(4, "PorezniObveznik");
    x.Otvori(4, "IzvjesceSastavio");
    x.Element(6, "Ime", z.ime);
    x.Element(6, "Prezime", z.prezime);
    x.Element(6, "Telefon", z.telefon);
    x.Element(6, "Email", z.email);
    x.Zatvori(4, "IzvjesceSastavio");
    x.Element(4, "NaDan", dan(z.naDan));
    x.Element(4, "NisuNaplaceniDo", dan(z.nisuNaplaceniDo));
    x.Zatvori(2, "Zaglavlje");
}

// Writes buyers and invoices in their stored order, with the ordinals and sums computed by
// DohvatiPodatkeOPZ; nothing is sorted or renumbered. Without buyers the Kupci element is empty
// and the totals still follow.
void UpisiXmlTijelo(XmlRedovi& x, const PodaciOPZ& d) {
    x.Otvori(2, "Tijelo");
    x.Otvori(4, "Kupci");
    for (const recXmlKupac& k : d.arrXmlKupac) {
        x.Otvori(6, "Kupac");
        x.Element(8, "K1", QString::number(k.K1_RbrKupca));
        x.Element(8, "K2", k.K2_OznakaPoreznogBroja);
        x.Element(8, "K3", k.K3_PorezniBroj);
        x.Element(8, "K4", k.K4_Naziv);
        x.Element(8, "K5", XmlIznos(k.K5_UkupanIznosRacuna));
        x.Element(8, "K6", XmlIznos(k.K6_UkupanIznosPDVa));
        x.Element(8, "K7", XmlIznos(k.K7_UkupanIznosRacunaSPDVom));
        x.Element(8, "K8", XmlIznos(k.K8_UkupanPlaceniIznos));
        x.Element(8, "K9", XmlIznos(k.K9_UkupanNeplaceniIznos));
        x.Otvori(8, "Racuni");
        for (const recXmlRacun& r : k.arrXmlRacun) {
            x.Otvori(10, "Racun");
            x.Element(12, "R1", QString::number(r.R1_RbrRacuna));
            x.Element(12, "R2", r.R2_BrojRacuna);
            x.Element(12, "R3", dan(r.R3_DatumRacuna));
            x.Element(12, "R4", dan(r.R4_ValutaPlacanjaRacuna));
            x.Element(12, "R5", QString::number(r.R5_BrojDanaKasnjenja));
            x.Element(12, "R6", XmlIznos(r.R6_IznosRacuna));
            x.Element(12, "R7", XmlIznos(r.R7_IznosPDVa));
            x.Element(12, "R8", XmlIznos(r.R8_IznosRacunaSPDVom));
            x.Element(12, "R9", XmlIznos(r.R9_PlaceniIznos));
            x.Element(12, "R10", XmlIznos(r.R10_NeplaceniIznos));
            x.Zatvori(10, "Racun");
        }
        x.Zatvori(8, "Racuni");
        x.Zatvori(6, "Kupac");
    }
    x.Zatvori(4, "Kupci");
    // PodaciOPZ holds no gross total, so net and VAT are added where it is needed, here and in the
    // last row of the print; both places have to use the same sum.
    x.Element(4, "UkupanIznosRacunaObrasca", XmlIznos(d.UkupanIznosRacunaObrasca));
    x.Element(4, "UkupanIznosPdvObrasca", XmlIznos(d.UkupanIznosPdvObrasca));
    x.Element(4, "UkupanIznosRacunaSPdvObrasca",
              XmlIznos(d.UkupanIznosRacunaObrasca + d.UkupanIznosPdvObrasca));
    x.Element(4, "UkupniPlaceniIznosRacunaObrasca", XmlIznos(d.UkupniPlaceniIznosRacunaObrasca));
    x.Element(4, "NeplaceniIznosRacunaObrasca", XmlIznos(d.NeplaceniIznosRacunaObrasca));
    // The statement takes no invoices issued under the other act: its two totals stay 0.
    x.Element(4, "OPZUkupanIznosRacunaSPdv", XmlIznos({}));
    x.Element(4, "OPZUkupanIznosPdv", XmlIznos({}));
    x.Zatvori(2, "Tijelo");
    x.Zatvori(0, "ObrazacOPZ");
}

XmlRedovi XmlObrascaOPZ(const MetapodaciIZaglavlje& z, const PodaciOPZ& d, const Metapodaci& m) {
    XmlRedovi x;
    UpisiXmlMetapodatkeIZaglavlja(x, z, m);
    UpisiXmlTijelo(x, d);
    return x;
}

// Prints the data as they were gathered, for either kind of partner. With poKupcima off the
// heading speaks of suppliers, the form's name in the corner is left blank and section III is
// omitted.
void UpisiHtmlObrascaOPZ(const QString& modul, bool poKupcima, const MetapodaciIZaglavlje& z,
                         const PodaciOPZ& d) {
    using framework::izvjestaj::HtmlTekst;
    using framework::izvjestaj::RepWrite;
    const auto iznos = [](rtl::Currency c) { return shell::FormatirajIznos(c, 2); };
    const auto danIspisa = [](const QDate& x) { return x.toString("dd.MM.yyyy"); };
    // Inserts the text as markup, so free text has to pass through HtmlTekst first. Cells align
    // right, as amounts need, unless lijevo is set.
    const auto celija = [](const QString& t, bool lijevo = false) {
        return QStringLiteral("<td class=\"okvirRB\"") +
               (lijevo ? QString() : QStringLiteral(" align=\"right\"")) + ">" + t + "</td>";
    };
    const QString tablica =
        QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">");
    framework::izvjestaj::RepPocetakHTML(modul + QStringLiteral(" - Obrazac OPZ-STAT-1 (v.2015.12)"));
    RepWrite("<style>tr {page-break-inside: avoid; page-break-after: auto; }</style>");
    RepWrite(tablica + "<tr><td align=\"right\" style=\"font-weight: bold; font-size: 3mm\">" +
             (poKupcima ? QStringLiteral("Obrazac OPZ-STAT-1") : QStringLiteral("&nbsp;")) +
             "</td></tr></table>");
    RepWrite(tablica + "<tr><td align=\"center\" style=\"font-weight: bold; font-size: 4mm\">" +
             (poKupcima ? QStringLiteral("STATISTIČKO IZVJEŠĆE")
                        : QStringLiteral("STATISTIČKO IZVJEŠĆE PO DOBAVLJAČIMA")) +
             "</td></tr><tr><td align=\"center\" style=\"font-size: 3mm\">O DOSPJELIM A NENAPLAĆENIM "
             "RAČUNIMA NA DAN " +
             danIspisa(z.naDan) + " KOJI NISU NAPLAĆENI DO " + danIspisa(z.nisuNaplaceniDo) +
             "</td></tr></table>");
    RepWrite("<div>&nbsp;</div>");
    RepWrite(tablica +
             "<tr><td colspan=\"2\" class=\"okvirLTRB\">I. PODACI O POREZNOM OBVEZNIKU / PODNOSITELJU "
             "IZVJEŠĆA</td></tr>");
    RepWrite("<tr><td class=\"okvirLRB\" width=\"20%\">&nbsp;&nbsp;&nbsp;1. NAZIV / IME I PREZIME</td>" +
             celija(HtmlTekst(z.naziv), true) + "</tr>");
    RepWrite("<tr><td class=\"okvirLRB\">&nbsp;&nbsp;&nbsp;2. OIB</td>" + celija(HtmlTekst(z.oib), true) +
             "</tr>");
    RepWrite("<tr><td class=\"okvirLRB\">&nbsp;&nbsp;&nbsp;3. ADRESA</td>" +
             celija(HtmlTekst(z.mjesto + ", " + z.ulica + " " + z.broj), true) + "</tr></table>");
    RepWrite("<div>&nbsp;</div>");
    // The section's title stands in a table of its own: a header group that repeats on each page
    // is drawn at the top of its table, above any row written before it.
    RepWrite(tablica +
             "<tr><td colspan=\"14\" class=\"okvirLTRB\">II. PODACI O DOSPJELIM A NENAPLAĆENIM RAČUNIMA "
             "KOJI SU IZDANI SUKLADNO ODREDBAMA ZAKONA O PDV-U</td></tr></table>");
    RepWrite(tablica);
    // Four headers describe the buyer and ten the invoice. The loop bound below, the colspan of
    // the section title and the spans of the total rows all rest on these fourteen columns.
    static const char* const naslovi[] = {"Rbr.",
                                          "Oznaka<br>poreznog<br>broja",
                                          "Porezni<br>broj",
                                          "Naziv /<br>ime i<br>prezime<br>kupca",
                                          "Rbr.<br>računa",
                                          "Broj<br>izdanog<br>računa",
                                          "Datum<br>izdanog<br>računa",
                                          "Valuta<br>plaćanja<br>računa",
                                          "Broj dana<br>kašnjenja<br>plaćanja",
                                          "Iznos<br>računa<br>bez PDV-a",
                                          "Iznos<br>PDV-a",
                                          "Ukupan<br>iznos<br>računa<br>s PDV-om",
                                          "Plaćeni<br>iznos<br>računa",
                                          "Neplaćeni<br>dio<br>računa"};
    QString glava = QStringLiteral("<thead style=\"display: table-header-group\"><tr>");
    QString brojevi = QStringLiteral("<tr>");
    // Headers 2 to 6, which are indexes 1 to 5, align left. The same pass builds the row of column
    // numbers, counted from 1.
    for (int k = 0; k < 14; ++k) {
        glava += QStringLiteral("<td class=\"okvirLRB\"") +
                 (k >= 1 && k <= 5 ? QString() : QStringLiteral(" align=\"right\"")) + ">" +
                 QString::fromUtf8(naslovi[k]) + "</td>";
        brojevi += "<td class=\"okvirLRB\" align=\"center\">" + QString::number(k + 1) + "</td>";
    }
    RepWrite(glava + "</tr></thead>");
    // Written after the header group is closed, so the column numbers appear once while the
    // headers repeat on each page.
    RepWrite(brojevi + "</tr>");
    for (const recXmlKupac& k : d.arrXmlKupac) {
        framework::izvjestaj::RepStep();
        // The buyer's cells reach down over the invoices and the Ukupno row below them: 3 invoices
        // need a rowspan of 4.
        const QString raspon = QString::number(k.arrXmlRacun.size() + 1);
        // These four cells go out with the first invoice only. Repeating them in a later row would
        // push that row's cells to the right, because the span already occupies the columns.
        const QString kupac =
            "<td class=\"okvirLRB\" rowspan=\"" + raspon + "\" valign=\"top\" align=\"right\">" +
            QString::number(k.K1_RbrKupca) + ". </td><td class=\"okvirRB\" rowspan=\"" + raspon +
            "\" valign=\"top\">" + k.K2_OznakaPoreznogBroja + "</td><td class=\"okvirRB\" rowspan=\"" +
            raspon + "\" valign=\"top\"" +
            (k.K3_PorezniBroj.startsWith(QLatin1String("NE")) ? QStringLiteral(" style=\"color: red\"")
                                                              : QString()) +
            ">" + HtmlTekst(k.K3_PorezniBroj) + "</td><td class=\"okvirRB\" rowspan=\"" + raspon +
            "\" valign=\"top\" align=\"right\">" + HtmlTekst(k.K4_Naziv) + "</td>";
        bool prvi = true;
        for (const recXmlRacun& r : k.arrXmlRacun) {
            RepWrite("<tr>" + (prvi ? kupac : QString()) + celija(QString::number(r.R1_RbrRacuna) + ".") +
                     celija(HtmlTekst(r.R2_BrojRacuna), true) + celija(danIspisa(r.R3_DatumRacuna)) +
                     celija(danIspisa(r.R4_ValutaPlacanjaRacuna)) +
                     celija(QString::number(r.R5_BrojDanaKasnjenja)) + celija(iznos(r.R6_IznosRacuna)) +
                     celija(iznos(r.R7_IznosPDVa)) + celija(iznos(r.R8_IznosRacunaSPDVom)) +
                     celija(iznos(r.R9_PlaceniIznos)) + celija(iznos(r.R10_NeplaceniIznos)) + "</tr>");
            prvi = false;
        }
        // The spanned buyer cells still fill columns 1 to 4 here, so a label over 5 columns and 5
        // sums complete the fourteen.
        RepWrite("<tr><td class=\"okvirRB\" colspan=\"5\">Ukupno</td>" +
                 celija(iznos(k.K5_UkupanIznosRacuna)) + celija(iznos(k.K6_UkupanIznosPDVa)) +
                 celija(iznos(k.K7_UkupanIznosRacunaSPDVom)) + celija(iznos(k.K8_UkupanPlaceniIznos)) +
                 celija(iznos(k.K9_UkupanNeplaceniIznos)) + "</tr>");
    }
    // No buyer cell reaches into this row, so its label has to cover 9 columns before the 5 sums.
    RepWrite("<tr><td class=\"okvirLRB\" colspan=\"9\" align=\"right\">UKUPNO:</td>" +
             celija(iznos(d.UkupanIznosRacunaObrasca)) + celija(iznos(d.UkupanIznosPdvObrasca)) +
             celija(iznos(d.UkupanIznosRacunaObrasca + d.UkupanIznosPdvObrasca)) +
             celija(iznos(d.UkupniPlaceniIznosRacunaObrasca)) + celija(iznos(d.NeplaceniIznosRacunaObrasca)) +
             "</tr></table>");
    // Section III shows the zero totals that UpisiXmlTijelo writes in its two OPZ elements; if
    // those ever take real amounts, this table has to follow.
    if (poKupcima) {
        RepWrite("<div>&nbsp;</div>");
        RepWrite(tablica + "<tr><td colspan=\"3\" class=\"okvirLTRB\">III. PODACI O UKUPNO DOSPJELIM A "
                           "NENAPLAĆENIM RAČUNIMA KOJI SU IZDANI SUKLADNO ODREDBAMA OPZ-A</td></tr>");
        RepWrite(
            "<tr><td class=\"okvirLRB\" width=\"5%\">Rbr.</td><td class=\"okvirRB\">Ukupan iznos računa s "
            "PDV-om</td><td class=\"okvirRB\">Ukupan iznos PDV-a</td></tr>");
        RepWrite(
            "<tr><td class=\"okvirLRB\" align=\"center\">1</td><td class=\"okvirRB\" align=\"center\">2</td>"
            "<td class=\"okvirRB\" align=\"center\">3</td></tr>");
        RepWrite("<tr><td class=\"okvirLRB\">1.</td>" + celija(iznos({})) + celija(iznos({})) +
                 "</tr></table>");
    }
    RepWrite("<div>&nbsp;</div>");
    // Section IV carries the day of printing and not a date from z, so a copy printed on another
    // day differs here.
    RepWrite(tablica + "<tr><td width=\"30%\">IV. Datum: " + danIspisa(QDate::currentDate()) +
             "</td><td width=\"40%\">V. Obračun sastavio (ime i prezime):<br>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;" +
             HtmlTekst(z.ime + " " + z.prezime) + "</td><td width=\"30%\">VI. Potpis:</td></tr></table>");
    RepWrite("<div>&nbsp;</div>");
    RepWrite("</body>");
    RepWrite("</html>");
}

} // namespace tax::izjave2013
