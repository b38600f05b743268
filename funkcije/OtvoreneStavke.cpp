/*
 * Answers questions about a partner by building one SQL statement as text per call and running it
 * on the caller's connection. Single figures come back through ExecuteScalar, while open items are
 * read row by row into the caller's list, which PripremiPitanjeOtvorenihStavki can then copy into
 * a dialog. Amounts are cast to text in the SQL and read by Iznos, so none passes through a double
 * before that copy. A std::exception from a query is reported to the user and turned into zero, an
 * empty string or an empty list, which the caller cannot tell from a genuine empty result.
 */
#include "funkcije/OtvoreneStavke.h"

#include "framework/TfrmPorukaDaNeGrid.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Upiti.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QPushButton>
#include <exception>

namespace funkcije {

namespace {

// Text that does not parse as an amount counts as zero, so a bad value lowers a sum instead of
// stopping the call.
rtl::Currency Iznos(const QVariant& v) {
    return rtl::Currency::parse(v.toString()).value_or(rtl::Currency());
}

// Shared tail of a SELECT on the sales conditions valid on day d; the caller supplies only the
// column list. The dates stand in the ON part, so a partner without valid conditions still gives a
// row with NULLs, which the callers' ISNULL(SUM(...), 0) turns into 0. Both ends are inclusive and
// a NULL DoDatuma means no end. Conditions that overlap on the day are added up: limits of 1000
// and 500 give 1500.
QString UvjetiNaDan(const QString& partner, const QDate& d) {
    return "FROM PoslovniPartneri p LEFT JOIN PoslovniPartneriUvjetiProdaje u ON u.PoslovniPartnerID = p.ID "
           "AND "
           "u.OdDatuma <= " +
           DatumLiteral(d) + " AND (u.DoDatuma >= " + DatumLiteral(d) +
           " OR u.DoDatuma IS NULL) WHERE p.ID = " + NullIli(KljucLiteral(partner));
}

} // namespace

rtl::Currency DohvatiOdobreniLimitPoslovnogPartnera(ado::TADOConnection& conn, const QString& Vrsta,
                                                    const QString& PoslovniPartnerID, const QDate& Datum) {
    QString kolona;
    // The column name comes from these two constants and never from Vrsta itself, so the caller's
    // text does not reach the SQL. Another kind returns zero without a query or a message.
    if (Vrsta == "odgoda")
        kolona = "u.OdobreniLimit";
    else if (Vrsta == "dokument")
        kolona = "u.OdobreniLimitNaDokument";
    else
        return {};
    try {
        return Iznos(conn.ExecuteScalar("SELECT ISNULL(SUM(" + kolona + "), 0)::text " +
                                        UvjetiNaDan(PoslovniPartnerID, Datum)));
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu odobrenog limita za poslovnog partnera.\r\n" + TekstGreske(e));
        return {};
    }
}

int DohvatiOdobreniBrojNeplacenihRacuna(ado::TADOConnection& conn, const QString& PoslovniPartnerID,
                                        const QDate& Datum) {
    try {
        return conn
            .ExecuteScalar("SELECT ISNULL(SUM(u.OdobreniBrojNeplacenihRacunaNaDokument), 0) " +
                           UvjetiNaDan(PoslovniPartnerID, Datum))
            .toInt();
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu odobrenog broja neplaćenih računa za poslovnog partnera.\r\n" +
                     TekstGreske(e));
        return 0;
    }
}

rtl::Currency DohvatiSumuPrometaPoslovnogPartnera(ado::TADOConnection& conn,
                                                  const QString& PoslovniPartnerID) {
    try {
        // Only headers whose document type has Potrazni = 1 are added; the inner join also drops a
        // header without a matching document type.
        return Iznos(conn.ExecuteScalar(
            "SELECT ISNULL(SUM(z.IznosUkupnoPotrazuje), 0)::text FROM FakturiranjeZaglavlja z JOIN "
            "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE d.Potrazni = 1 AND "
            "z.PoslovniPartnerID = " +
            NullIli(KljucLiteral(PoslovniPartnerID))));
    } catch (const std::exception& e) {
        PorukaGreske("Greška u dohvatu sume prometa za poslovnog partnera.\r\n" + TekstGreske(e));
        return {};
    }
}

QString DohvatiPostavkeOtvorenihStavkiZaPP(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                           const QString& PoslovniPartnerID) {
    const QString ro = KljucLiteral(RadnaOrganizacijaID), pp = KljucLiteral(PoslovniPartnerID);
    // Both keys are concatenated into the SQL below, so an empty literal would break the
    // statement; the call ends here without a message.
    if (PoslovniPartnerID.trimmed().isEmpty() || ro.isEmpty() || pp.isEmpty())
        return {};
    try {
        // The partner's own account wins over the entity's, because ISNULL takes the first one
        // that is set. The partner is LEFT JOINed so that the entity's account still applies when
        // the partner is not found. The inner join to KontniPlan leaves no row when neither
        // account is set.
        return conn
            .ExecuteScalar(
                "SELECT k.Konto::text FROM RadneOrganizacije ro LEFT JOIN PoslovniPartneri p ON p.ID = " +
                pp +
                " JOIN KontniPlan k ON k.ID = ISNULL(p.RobnoOtvoreneStavkeZaPPKontoID, "
                "ro.RobnoOtvoreneStavkeZaPPKontoID) WHERE ro.ID = " +
                ro + " AND ISNULL(ro.RobnoOtvoreneStavkeZaPPProvjeri, 0) = 1")
            .toString();
    } catch (const std::exception& e) {
        PorukaGreske(
            "Nije uspio dohvat podatka u koloni RadneOrganizacije.RobnoOtvoreneStavkeZaPPKontoID.\r\n" +
            TekstGreske(e));
        return {};
    }
}

// Selects items by their stored open amounts, but recomputes the amounts it returns from the links
// to counter-items within the period. The filters are appended to one WHERE text and the rows are
// read in partner, account and date order. Stavke is emptied first, so nothing from an earlier
// call survives.
void DohvatiOtvoreneStavkePoslovnogPartnera(ado::TADOConnection& conn, const QString& RadnaOrganizacijaID,
                                            const QString& KontoOd, const QString& KontoDo,
                                            const QString& PoslovniPartnerID, const QDate& OdDatuma,
                                            const QDate& DoDatuma, const QDate& DatumDospijeca,
                                            bool SamoDospjele, bool SamoUkupno,
                                            arrFinOtvoreneStavke& Stavke) {
    Stavke.clear();
    const QString od = DatumLiteral(OdDatuma), doD = DatumLiteral(DoDatuma),
                  dosp = DatumLiteral(DatumDospijeca);
    // The links of an item to counter-items posted in the period (and due by the limit).
    QString veze =
        "FROM FinancijskoVeze v JOIN FinancijskoStavke o ON o.ID = CASE WHEN v.Stavka1ID = s.ID THEN "
        "v.Stavka2ID ELSE v.Stavka1ID END JOIN FinancijskoZaglavlja oz ON oz.ID = o.ZaglavljeID WHERE "
        "(v.Stavka1ID = s.ID OR v.Stavka2ID = s.ID) AND oz.Datum BETWEEN " +
        od + " AND " + doD;
    // For counter-items the limit is compared with their posting date, not with a due date. A
    // payment posted after DatumDospijeca therefore does not reduce the open amount.
    if (SamoDospjele)
        veze += " AND oz.Datum <= " + dosp;
    // The stored columns only decide which items are listed; DugOtv and PotOtv are worked out in
    // the final SELECT.
    QString uvjet = "z.RadnaOrganizacijaID = " + NullIli(KljucLiteral(RadnaOrganizacijaID)) +
                    " AND (s.DugovniOtvoren <> 0 OR s.PotrazniOtvoren <> 0) AND z.Datum BETWEEN " + od +
                    " AND " + doD;
    if (!PoslovniPartnerID.isEmpty())
        uvjet += " AND s.PoslovniPartnerID = " + NullIli(KljucLiteral(PoslovniPartnerID));
    // The account range applies only when both ends are given; a single end is ignored. The
    // comparison is on text, not on numbers, so a range from "1200" to "1299" also takes in the
    // longer account "12005".
    if (!KontoOd.isEmpty() && !KontoDo.isEmpty())
        uvjet += " AND k.Konto::text BETWEEN " + rtl::QuotedStr(KontoOd) + " AND " + rtl::QuotedStr(KontoDo);
    // An item passes if either of its due dates is within the limit, or if it has no row in
    // FinancijskoIRA or FinancijskoURA and so no due date to test. An item that has such rows but
    // no date in them is left out.
    if (SamoDospjele)
        uvjet +=
            " AND ((ira.DatumValute IS NULL AND ura.DatumValute IS NULL AND NOT EXISTS (SELECT 1 FROM "
            "FinancijskoIRA i WHERE i.StavkaID = s.ID) AND NOT EXISTS (SELECT 1 FROM FinancijskoURA u WHERE "
            "u.StavkaID = s.ID)) OR ura.DatumValute <= " +
            dosp + " OR ira.DatumValute <= " + dosp + ")";
    // I1 and I2 sum the links of each item; veze refers to s.ID, so it works only inside a query
    // that has FinancijskoStavke as s. The MAX in each LATERAL join yields exactly one row, so
    // several due dates do not multiply an item. Without links the whole amount stays open;
    // otherwise the links bring it towards zero: D = 100 with I1 = 60 and I2 = 0 gives 40, and D =
    // -100 gives -40. When D is not 0 and links exist, PotOtv is 0.
    const QString sql =
        "WITH st AS (SELECT p.Naziv1 AS PartnerNaziv, " + GuidTekst("s.PoslovniPartnerID") +
        " AS PoslovniPartnerID, left(ISNULL(k.Konto, '') || ' ' || ISNULL(k.Naziv, ''), 40) AS "
        "KontoBrojNaziv, "
        "z.Datum AS DatumKnjizenja, ISNULL(ira.DatumValute, ura.DatumValute) AS DatumValute, dk.Naziv AS "
        "NazivDokumenta, t.Naziv AS TipNaziv, ISNULL(z.Broj, 0) AS BrojDokumenta, ISNULL(s.Dugovni, 0) AS D, "
        "ISNULL(s.Potrazni, 0) AS P, (SELECT ISNULL(SUM(CASE WHEN v.Iks = 1 THEN v.Iznos1 ELSE ABS(v.Iznos1) "
        "END), "
        "0) " +
        veze + ") AS I1, (SELECT ISNULL(SUM(CASE WHEN v.Iks = 1 THEN v.Iznos2 ELSE ABS(v.Iznos2) END), 0) " +
        veze +
        ") AS I2 FROM FinancijskoStavke s JOIN FinancijskoZaglavlja z ON z.ID = s.ZaglavljeID JOIN "
        "PoslovniPartneri p ON p.ID = s.PoslovniPartnerID LEFT JOIN KontniPlan k ON k.ID = s.KontoID LEFT "
        "JOIN "
        "FinancijskoDokumentiKnjizenja dk ON dk.ID = z.DokumentKnjizenjaID LEFT JOIN "
        "TipoviDokumenataKnjizenja t "
        "ON t.ID = dk.TipDokumentaKnjizenjaID LEFT JOIN LATERAL (SELECT MAX(i.DatumValute) AS DatumValute "
        "FROM "
        "FinancijskoIRA i WHERE i.StavkaID = s.ID) ira ON true LEFT JOIN LATERAL (SELECT MAX(u.DatumValute) "
        "AS "
        "DatumValute FROM FinancijskoURA u WHERE u.StavkaID = s.ID) ura ON true WHERE " +
        uvjet +
        ") SELECT PoslovniPartnerID, KontoBrojNaziv, DatumKnjizenja, DatumValute, NazivDokumenta, "
        "BrojDokumenta, "
        "D::text AS D, P::text AS P, ROUND(CASE WHEN I1 = 0 AND I2 = 0 THEN D WHEN D <> 0 THEN CASE WHEN I1 "
        "> 0 OR "
        "I2 > 0 THEN CASE WHEN D > 0 THEN D - (I1 + I2) ELSE D + (I1 + I2) END ELSE 0 END ELSE 0 END, "
        "2)::text AS "
        "DugOtv, ROUND(CASE WHEN I1 = 0 AND I2 = 0 THEN P WHEN D <> 0 THEN 0 WHEN P <> 0 THEN CASE WHEN I1 > "
        "0 OR I2 > "
        "0 THEN CASE WHEN P > 0 THEN P - (I1 + I2) ELSE P + (I1 + I2) END ELSE 0 END ELSE 0 END, 2)::text AS "
        "PotOtv "
        "FROM st ORDER BY PartnerNaziv, KontoBrojNaziv, DatumKnjizenja, TipNaziv, BrojDokumenta";
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    try {
        q.Open();
        recFinOtvoreneStavke ukupno;
        int n = 0;
        // n counts the rows read, so that an empty result can be told from a total that comes to
        // zero.
        for (; !q.Eof(); q.Next(), ++n) {
            recFinOtvoreneStavke r;
            r.PoslovniPartnerID = q.FieldByName("PoslovniPartnerID").AsString();
            r.KontoBrojNaziv = q.FieldByName("KontoBrojNaziv").AsString();
            const QVariant dk = q.FieldByName("DatumKnjizenja").AsVariant();
            const QVariant dv = q.FieldByName("DatumValute").AsVariant();
            r.DatumKnjizenja = dk.isNull() ? QString() : KratkiDatum(dk.toDateTime().date());
            r.DatumValute = dv.isNull() ? QString() : KratkiDatum(dv.toDateTime().date());
            r.NazivDokumenta = q.FieldByName("NazivDokumenta").AsString();
            r.BrojDokumenta = q.FieldByName("BrojDokumenta").AsInteger();
            r.IznosDugovni = Iznos(q.FieldByName("D").AsVariant());
            r.IznosPotrazni = Iznos(q.FieldByName("P").AsVariant());
            r.IznosDugovniOtvoren = Iznos(q.FieldByName("DugOtv").AsVariant());
            r.IznosPotrazniOtvoren = Iznos(q.FieldByName("PotOtv").AsVariant());
            // In total mode the rows are only added up and not kept, so the text fields of the
            // single element stay empty.
            if (SamoUkupno) {
                ukupno.IznosDugovni += r.IznosDugovni;
                ukupno.IznosPotrazni += r.IznosPotrazni;
                ukupno.IznosDugovniOtvoren += r.IznosDugovniOtvoren;
                ukupno.IznosPotrazniOtvoren += r.IznosPotrazniOtvoren;
                // Only rows with a positive open debit count as documents; credit rows still enter
                // the sums. In list mode this counter stays 0 in each element.
                if (r.IznosDugovniOtvoren.raw() > 0)
                    ++ukupno.UkupanBrojDokumenata;
            } else {
                Stavke << r;
            }
        }
        if (SamoUkupno && n > 0)
            Stavke << ukupno;
    } catch (const std::exception& e) {
        // Rows read before the failure are dropped, so the caller gets no partial list. The
        // message carries the whole SQL text.
        Stavke.clear();
        PorukaGreske("Greška u dohvatu otvorenih stavki.\r\n\r\n" + TekstGreske(e) + "\r\n\r\n" + sql);
    }
}

// Sets the texts and adds the items to the dialog's array. Rows already in that array stay, so a
// dialog prepared twice would show the items twice.
void PripremiPitanjeOtvorenihStavki(framework::TfrmPorukaDaNeGrid& dlg, const QString& naslov,
                                    const arrFinOtvoreneStavke& stavke) {
    dlg.setWindowTitle(QStringLiteral("OTVORENE STAVKE"));
    dlg.labNaslov->setText(naslov);
    dlg.labNaslov->setStyleSheet(QStringLiteral("color: blue;"));
    dlg.labPoruka->setText(QStringLiteral("Želite nastaviti s izdavanjem računa?"));
    dlg.btnDa->setText(QStringLiteral("&Da"));
    dlg.btnNe->setText(QStringLiteral("&Ne"));
    dlg.fokusNaPotvrdi = false;
    dlg.kojiGrid = QStringLiteral("FinOtvoreneStavke");
    for (const recFinOtvoreneStavke& s : stavke) {
        // This is the dialog's own record with the same short name, so the fields are copied one
        // by one. The exact amounts become doubles here, so sums should be made before this step.
        framework::recFinOtvoreneStavke r;
        r.PoslovniPartnerID = s.PoslovniPartnerID;
        r.KontoBrojNaziv = s.KontoBrojNaziv;
        r.DatumKnjizenja = s.DatumKnjizenja;
        r.DatumValute = s.DatumValute;
        r.NazivDokumenta = s.NazivDokumenta;
        r.BrojDokumenta = s.BrojDokumenta;
        r.IznosDugovni = s.IznosDugovni.toDouble();
        r.IznosPotrazni = s.IznosPotrazni.toDouble();
        r.IznosDugovniOtvoren = s.IznosDugovniOtvoren.toDouble();
        r.IznosPotrazniOtvoren = s.IznosPotrazniOtvoren.toDouble();
        r.UkupanBrojDokumenata = s.UkupanBrojDokumenata;
        dlg.arrZaGridFinOtvoreneStavke.push_back(r);
    }
}

} // namespace funkcije
