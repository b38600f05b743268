/*
 * Prepares and opens the preview of a single sales document. PregledDokumentaProdaje turns the
 * chosen variant, the settings of the document's kind and the user's copy count into
 * ParametriIspisa, has the document written as HTML, and passes it with its page frame to the
 * report viewer. ValutaZaPregled settles currency and rate for the two currency variants and can
 * refuse the preview. OsvjeziOkruzenjeIspisa fills the shared print environment separately; the
 * preview does not call it, so changed settings or rights arrive there only with a new call.
 */
#include "sales/ispis/IspisDokumentaProdaje.h"

#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/Upiti.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/rtl/SqlLiteral.h"
#include "sales/ispis/FakturiranjeIspisKnjizenje.h"
#include "shell/dmMain.h"
#include "shell/frmMain.h"

#include <QWidget>

namespace sales::ispis {

void OsvjeziOkruzenjeIspisa() {
    OkruzenjeIspisa& o = okruzenjeIspisa();
    o.PutanjaPrograma = framework::izvjestaj::reportEnvironment().programFolder;
    // Stored as a function, so the entity is asked for at the time of use and not fixed at this
    // refresh.
    o.RadnaOrganizacijaID = [] { return framework::izvjestaj::reportEntityId(); };
    // Without a main window the four values below keep what they had before.
    if (shell::frmMain) {
        o.KontrolaOdlaskaUMinus = shell::frmMain->radnoMjesto().KontrolaOdlaskaUMinus;
        o.IspisNaPosKaoHTML = shell::frmMain->radnoMjesto().IspisNaPosKaoHTML;
        o.QRKodSirinaA4 = shell::frmMain->QRKodSirinaA4;
        o.QRKodSirinaPOS = shell::frmMain->QRKodSirinaPOS;
    }
    // Reset first, so that a right granted in an earlier refresh does not survive when the rights
    // query is closed or empty.
    o.FaksimilUkljuci = false;
    if (shell::dmMain && shell::dmMain->qPrava.Active() && !shell::dmMain->qPrava.IsEmpty())
        o.FaksimilUkljuci =
            shell::dmMain->qPrava.FieldByName("Faksimil_Ukljuci").AsString() == QLatin1String("1");
}

ValutaPregleda ValutaZaPregled(ado::TADOConnection& conn, const QString& DokumentID) {
    ValutaPregleda v;
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT to_char(z.Datum, 'YYYY-MM-DD') AS Datum, v.TroslovnaOznaka, z.URUkupniIznosValutaID, "
        "z.URUkupniIznosTecaj FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeValute v ON v.ID = "
        "z.URUkupniIznosValutaID WHERE z.ID = " +
        funkcije::GuidLiteral(DokumentID));
    q.Open();
    if (q.IsEmpty())
        return v;
    const QDate datum = QDate::fromString(q.FieldByName("Datum").AsString(), Qt::ISODate);
    if (!q.FieldByName("URUkupniIznosValutaID").IsNull()) {
        v.oznaka = q.FieldByName("TroslovnaOznaka").AsString();
        const QString domaca = funkcije::OznakaDomaceValute(conn, QDateTime(datum, QTime(0, 0)));
        // For the home currency the rate stays 1, whatever rate the header holds. Only a foreign
        // currency takes the header's rate, and a zero there fills poruka, which the caller must
        // test before using the other fields.
        if (v.oznaka != domaca) {
            v.tecaj = q.FieldByName("URUkupniIznosTecaj").AsFloat();
            if (v.tecaj == 0)
                v.poruka = QStringLiteral("Za dokument je izabrana valuta [") + v.oznaka +
                           QStringLiteral("] ali nije upisan tečaj.\r\n\r\nIspis se prekida.");
        }
    } else {
        v.oznaka = datum.year() > 2022 ? QStringLiteral("EUR") : QStringLiteral("HRK");
    }
    // Has to come after both branches, as it needs the final label and rate. EUR as home currency
    // gives true; EUR as a foreign currency at a rate of 7.5 gives false.
    v.naEngleskom = v.oznaka == QLatin1String("EUR") && v.tecaj == 1;
    return v;
}

QString StupacBrojaPrimjeraka(const QString& klasa, const QString& nazivDokumenta) {
    // The retail kind is of class "Računi" too; its own setting wins.
    if (nazivDokumenta == QStringLiteral("Računi krajnja potrošnja"))
        return QStringLiteral("BrojPrimjerakaGotovinskihRacuna");
    if (klasa == QStringLiteral("Računi"))
        return QStringLiteral("BrojPrimjerakaRacuna");
    return {};
}

framework::izvjestaj::TfrmIzvjestaj* PregledDokumentaProdaje(QWidget* forma, ado::TADOConnection& conn,
                                                             const QString& DokumentID,
                                                             VarijantaPregleda varijanta) {
    const QString id = funkcije::GuidLiteral(DokumentID);
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        "SELECT d.Naziv, to_char(z.Datum, 'YYYY-MM-DD') AS Datum,"
        " coalesce(d.IspisKolicinaBezIznosa, 0) AS SamoKolicine,"
        " coalesce(d.IspisGrupiranjePoStavkamaICijeni, 0) AS Grupiraj, k.Naziv AS Klasa"
        " FROM FakturiranjeZaglavlja z LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
        " LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID"
        " WHERE z.ID = " +
        id);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    const QDateTime datum(QDate::fromString(q.FieldByName("Datum").AsString(), Qt::ISODate), QTime(0, 0));
    ParametriIspisa p;
    p.DokumentID = DokumentID;
    p.NazivDokumenta = q.FieldByName("Naziv").AsString();
    p.ProvjeriRobuUMinusu = true;
    // Only "Pregled" consults the kind's own switch; "PregledDokumenta" ignores it and so shows
    // amounts even for a kind set to quantities only.
    p.SamoKolicine = varijanta == VarijantaPregleda::SamoKolicine ||
                     (varijanta == VarijantaPregleda::Pregled &&
                      q.FieldByName("SamoKolicine").AsString() == QLatin1String("1"));
    p.SNabavnimIznosima = varijanta == VarijantaPregleda::SNabavnimIznosima;
    p.CijeneSPDV =
        varijanta == VarijantaPregleda::CijeneSPDVom || varijanta == VarijantaPregleda::UValutiCijeneSPDVom;
    // Starting value for every variant, with the rate left at 1; the currency variants replace
    // both below.
    p.OznakaValute = funkcije::OznakaDomaceValute(conn, datum);
    if (varijanta == VarijantaPregleda::UValuti || varijanta == VarijantaPregleda::UValutiCijeneSPDVom) {
        const ValutaPregleda v = ValutaZaPregled(conn, DokumentID);
        if (!v.poruka.isEmpty()) {
            framework::ShowMessage(v.poruka);
            // Leaves before any report is begun, so the caller gets nullptr and no half-written
            // report stays open.
            return nullptr;
        }
        p.OznakaValute = v.oznaka;
        p.Tecaj = v.tecaj;
        p.NaEngleskom = v.naEngleskom;
    }
    p.GrupirajStavke = q.FieldByName("Grupiraj").AsString() == QLatin1String("1") ? 1 : 0;
    // Copies: the user's setting for invoices and for the retail kind (none: one).
    const QString stupac = StupacBrojaPrimjeraka(q.FieldByName("Klasa").AsString(), p.NazivDokumenta);
    if (!stupac.isEmpty()) {
        ado::TADOQuery b;
        b.SetConnection(&conn);
        // A column name cannot be bound as a parameter, so it is joined into the text; it comes
        // from the fixed names in StupacBrojaPrimjeraka. The user's ID is bound.
        b.SQL.SetText("SELECT p." + stupac +
                      " AS Broj FROM FakturiranjePostavke p WHERE p.UserID = :uid AND p." + stupac +
                      " IS NOT NULL LIMIT 1");
        b.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(conn));
        b.Open();
        // A stored count of zero or less is passed over and the default of one copy stays.
        if (!b.IsEmpty() && b.FieldByName("Broj").AsInteger() > 0)
            p.BrojPrimjeraka = b.FieldByName("Broj").AsInteger();
    }
    // Cash invoices print their prices with VAT and every line on its own.
    if (varijanta == VarijantaPregleda::Pregled &&
        q.FieldByName("Klasa").AsString() == QStringLiteral("Gotovinski računi")) {
        // These values override the variant and the kind's settings, so this block must stay after
        // the lines that set them. A cash invoice of a kind with grouping and quantities only
        // still prints each line with its amounts.
        p.CijeneSPDV = true;
        p.GrupirajStavke = 0;
        p.SamoKolicine = false;
    }
    // The name is tested twice, so the count is zero for any kind not called "Radni nalozi"; a
    // result of exactly 1 selects the service title in the page head.
    const QString servis =
        conn.ExecuteScalar("SELECT count(*) FROM FakturiranjeDokumenti WHERE Naziv = " +
                           rtl::QuotedStr(p.NazivDokumenta) + " AND Naziv = 'Radni nalozi'")
            .toString();
    // Built before RepBegin, so an empty result can return without having opened a report.
    const QString html = FormirajDokumentFakturiranja(conn, p);
    if (html.isEmpty())
        return nullptr;
    framework::izvjestaj::RepBegin(0, false);
    framework::izvjestaj::RepTrebaSkripte();
    // Head, document and end must be written in this order between RepBegin and RepEnd, because
    // together they form one HTML page.
    framework::izvjestaj::RepWrite(PocetakStraniceDokumenta(conn, servis == QLatin1String("1")), false);
    framework::izvjestaj::RepWrite(html, false);
    framework::izvjestaj::RepWrite(KrajStraniceDokumenta(), false);
    framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false);
    // RepEnd may give no viewer; the margins and e-mail texts are then skipped and nullptr goes
    // back to the caller.
    if (v) {
        const EMailZadano& e = emailZadano();
        v->FFooter = QStringLiteral("&b&b&p");
        v->FMarginTop = QStringLiteral("0.39370");
        v->FMarginBottom = QStringLiteral("0.39370");
        v->FDefaultEmail = e.Email;
        v->FDefaultPoslovniPartnerNaziv = e.PartnerNaziv;
        v->FDefaultDokumentNaziv = e.DokumentNaziv;
        v->FDefaultDokumentBroj = e.DokumentBroj;
        v->FDefaultDokumentDatum = e.DokumentDatum;
    }
    return v;
}

} // namespace sales::ispis
