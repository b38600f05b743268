/*
 * Lists issued receipts, reprints one as a copy and reports that a copy was printed.
 * FormirajPregledKopije collects the print parameters of a stored receipt and hands them to
 * FormirajIspisRacuna, which writes through the shared report writer and its environment instead
 * of returning the text. PrijaviIspisKopije is not called by either of them, so a caller that
 * prints a copy has to report it separately.
 */
#include "pos/prodaja/IspisIzdanihRacuna.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/ispis/IspisPOSRacuna.h"
#include "pos/prodaja/UslugeProdaje.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace pos::prodaja {

namespace {
// An empty key is bound as NULL, since an empty string is not a valid GUID. A comparison with NULL
// is never true, so such a condition finds no rows.
QVariant kljucIzdanih(const QString& id) {
    return id.isEmpty() ? QVariant() : QVariant(id);
}
} // namespace

std::vector<IzdaniRacun> DohvatiIzdaneRacune(ado::TADOConnection& conn, const UvjetiIzdanihRacuna& u) {
    std::vector<IzdaniRacun> r;
    // Business unit, document and till are required: without any one of them the list is empty and
    // no query is run.
    if (u.poslovnaJedinicaID.isEmpty() || u.dokumentID.isEmpty() || u.blagajnaID.isEmpty())
        return r;
    // The dates filter only as a complete, ordered pair. If one is invalid or the start lies after
    // the end, receipts of all dates are listed.
    const bool poDatumu = u.od.isValid() && u.doDatuma.isValid() && u.od <= u.doDatuma;
    // The left joins keep receipts that have no card, partner or document; an inner join would
    // drop them from the list.
    QString sql = QStringLiteral(
        "SELECT z.ID, z.Datum, z.Broj, z.FisDatumVrijemeIzdavanja, z.FisIznosUkupno, z.Gotovina, z.Kartice, "
        "k.Naziv AS KarticaNaziv, pp.Naziv1 AS Partner, d.Naziv AS DokumentNaziv, z.Opis1 "
        "FROM POSBlagajnaZaglavlja z LEFT JOIN FakturiranjeKartice k ON k.ID = z.KarticaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "WHERE z.RadnaOrganizacijaID = :ro AND z.PoslovnaJedinicaID = :pj AND z.DokumentFakturiranjaID = "
        ":dok "
        "AND z.PosBlagajnaBlagajnaID = :blag");
    if (poDatumu)
        sql += QStringLiteral(" AND z.Datum BETWEEN :od AND :do");
    if (!u.partnerID.isEmpty())
        sql += QStringLiteral(" AND z.PoslovniPartnerID = :pp");
    // Newest date first, and within a date the highest number first.
    sql += QStringLiteral(" ORDER BY z.Datum DESC, z.Broj DESC");
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    q.Parameters.ParamByName("ro").SetValue(kljucIzdanih(u.radnaOrganizacijaID), ado::ftGuid);
    q.Parameters.ParamByName("pj").SetValue(kljucIzdanih(u.poslovnaJedinicaID), ado::ftGuid);
    q.Parameters.ParamByName("dok").SetValue(kljucIzdanih(u.dokumentID), ado::ftGuid);
    q.Parameters.ParamByName("blag").SetValue(kljucIzdanih(u.blagajnaID), ado::ftGuid);
    // The date parameters exist in the SQL only under this same condition, so the text and the
    // binding must change together. The partner filter below follows the same rule.
    if (poDatumu) {
        q.Parameters.ParamByName("od").SetValue(u.od);
        q.Parameters.ParamByName("do").SetValue(u.doDatuma);
    }
    if (!u.partnerID.isEmpty())
        q.Parameters.ParamByName("pp").SetValue(kljucIzdanih(u.partnerID), ado::ftGuid);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        IzdaniRacun i;
        i.id = q.FieldByName("ID").AsString();
        i.datum = q.FieldByName("Datum").AsDateTime().date();
        i.broj = q.FieldByName("Broj").AsInteger();
        i.izdan = q.FieldByName("FisDatumVrijemeIzdavanja").AsDateTime();
        i.ukupno = q.FieldByName("FisIznosUkupno").AsFloat();
        i.gotovina = q.FieldByName("Gotovina").AsFloat();
        i.kartice = q.FieldByName("Kartice").AsFloat();
        i.kartica = q.FieldByName("KarticaNaziv").AsString();
        i.partner = q.FieldByName("Partner").AsString();
        i.dokument = q.FieldByName("DokumentNaziv").AsString();
        i.opis1 = q.FieldByName("Opis1").AsString();
        r.push_back(i);
    }
    return r;
}

std::pair<QDate, QDate> DatumiGumba(QChar gumb, const QDate& danas, const QDate& knjizenjeOd,
                                    const QDate& knjizenjeDo) {
    const int g = danas.year();
    // A character outside Latin-1 becomes 0 here and ends in the default case.
    switch (gumb.toLatin1()) {
    case 'D':
        return {danas, danas};
    case 'J':
        // addDays crosses month and year ends, so on 1 January this gives 31 December.
        return {danas.addDays(-1), danas.addDays(-1)};
    case 'G':
        // Whole calendar years around the booking period, whatever its days: 1 March 2023 to 30
        // June 2024 becomes 1 January 2023 to 31 December 2024.
        return {QDate(knjizenjeOd.year(), 1, 1), QDate(knjizenjeDo.year(), 12, 31)};
    case 'T':
        return {QDate(g, 1, 1), QDate(g, 12, 31)};
    case 'P':
        return {QDate(g - 1, 1, 1), QDate(g - 1, 12, 31)};
    case 'M':
        // The length comes from the month itself, so a day in February 2024 gives 1 to 29
        // February.
        return {QDate(g, danas.month(), 1), QDate(g, danas.month(), danas.daysInMonth())};
    default:
        // Two invalid dates, which DohvatiIzdaneRacune takes as no date filter.
        return {};
    }
}

QString FormirajIspisRacuna(ado::TADOConnection& conn, const ispis::ParametriIspisaPOSRacuna& p,
                            const QString& naslov, bool naPOS) {
    const bool html = p.Format == QLatin1String("HTML");
    ispis::ParametriIspisaPOSRacuna kopija = p; // a receipt issued before: its copy opens no drawer
    kopija.OtvoriLadicu = false;
    framework::izvjestaj::RepBegin(0, !html);
    if (html) {
        framework::izvjestaj::RepPocetakHTML(naslov);
        framework::izvjestaj::RepWrite(
            QStringLiteral("<style>th { padding: 0.5mm; background: #E4E4E4; } td { padding: 0.5mm; } "
                           "td.sum { padding: 0.5mm; }</style>"));
        // Set on the shared environment before the receipt is printed, so the flag is already in
        // place while its content is written.
        framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML = naPOS;
    }
    // Without a header key no receipt is written, but in HTML the page is still opened and closed,
    // which leaves a page without a receipt.
    if (!p.posZaglavljeID.isEmpty())
        ispis::IspisiPOSRacun(conn, kopija);
    if (html) {
        framework::izvjestaj::RepWrite(QStringLiteral("</body>"));
        framework::izvjestaj::RepWrite(QStringLiteral("</html>"));
    }
    // The caller gets the buyer's e-mail address held by the printing module, not the report, so
    // this is read after the printing.
    return ispis::ZadnjiEmailKupca();
}

QString FormirajPregledKopije(ado::TADOConnection& conn, const QString& zaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral("SELECT z.Datum, d.Naziv FROM POSBlagajnaZaglavlja z LEFT JOIN "
                       "FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(kljucIzdanih(zaglavljeID), ado::ftGuid);
    q.Open();
    ispis::ParametriIspisaPOSRacuna p;
    p.Format = QStringLiteral("HTML");
    p.RezanjePapira = false;
    // If the receipt is not found the key stays empty, and FormirajIspisRacuna then skips the
    // receipt itself.
    if (!q.IsEmpty()) {
        p.posZaglavljeID = zaglavljeID;
        p.NazivDokumenta = q.FieldByName("Naziv").AsString();
        p.BezIznosa = ispis::BezIznosaZaPonovniIspis(conn, zaglavljeID);
        // The currency is looked up by the receipt's own date, not today's, so an old receipt is
        // not shown in a currency introduced later.
        p.Valuta = funkcije::OznakaDomaceValute(conn, q.FieldByName("Datum").AsDateTime());
    }
    return FormirajIspisRacuna(conn, p, QString::fromUtf8("Evidencija POS računa"), false); // the A4 page
}

void PrijaviIspisKopije(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                        const QDateTime& sada) {
    UslugeProdaje& u = uslugeProdaje();
    QJsonObject o;
    o.insert(QStringLiteral("Naslov"), QString::fromUtf8("Ispis kopije računa"));
    o.insert(QStringLiteral("ROID"), radnaOrganizacijaID);
    // Without an AM/PM mark in the format Qt writes hours from 0 to 23, for example "05.03.2024.
    // 14:07:09".
    o.insert(QStringLiteral("Datum"), sada.toString(QStringLiteral("dd.MM.yyyy. hh:mm:ss")));
    // The service gets an array even though there is one notice, serialised to text and sent as
    // the single field "data".
    const QString data = QString::fromUtf8(QJsonDocument(QJsonArray{o}).toJson(QJsonDocument::Compact));
    std::optional<QJsonObject> odgovor;
    try {
        odgovor = u.PozoviWebApi(QStringLiteral("send_welmonotif"), QStringLiteral("POST"),
                                 {{QStringLiteral("data"), data}});
    } catch (const std::exception&) {
        // A failed call is treated like a missing answer, so both take the fallback below.
        odgovor.reset();
    }
    // Only the exact message "ok" counts as delivered; an answer without that field reads as an
    // empty string and fails too. The notice is then saved through SpremiObavijest, and the second
    // notice is not attempted.
    if (!odgovor || odgovor->value(QStringLiteral("message")).toString() != QLatin1String("ok")) {
        u.SpremiObavijest(radnaOrganizacijaID, QString::fromUtf8("Ispis kopije računa"));
        return;
    }
    const QVariant iskljuceno = conn.ExecuteScalar(
        QStringLiteral("SELECT ISNULL(IskljuciSlanjeObavjestiWelmoWeb, 0) FROM PostavkeOpce LIMIT 1"));
    // The setting switches off only the second notice; the first has already been sent by now. A
    // NULL setting reads as 0 and leaves it on.
    if (iskljuceno.toInt() == 1)
        return;
    // This notice is optional: an exception from it is dropped, with no retry and no saved copy,
    // so it does not reach the caller after the first notice went through.
    try {
        u.PozoviWebApi(QStringLiteral("welmoobavjesti"), QStringLiteral("POST"),
                       {{QStringLiteral("Obavjest"), QString::fromUtf8("Došlo je do ispisa kopije računa")}});
    } catch (const std::exception&) {
    }
}

} // namespace pos::prodaja
