/*
 * Builds the document search behind the overview form and supplies the period it first offers.
 * SqlUvida writes only the conditions that the UvjetiUvida asks for, and Postavi sets that text on
 * the caller's query and then fills whichever parameters it contains. Postavi neither opens nor
 * closes the query, which is left to the caller. PonudeniPeriod and NazivKlase run small queries
 * of their own on the connection held by reference, so it must outlive the object.
 */
#include "goods/skladiste/UvidSkladisnihDokumenata.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

#include <QDateTime>

namespace goods::skladiste {

QString SqlUvida(const UvjetiUvida& u) {
    // The partner is a LEFT JOIN, so a document without one is still listed with an empty Partner.
    // The other joins are inner: a document lacking its unit or incoming document type drops out.
    QString sql = QStringLiteral(
        "SELECT z.*, d.Naziv AS Dokument, ud.Naziv AS UlazniDokument, d.KlasaID, pj.Oznaka AS "
        "PoslovnaJedinica, "
        "pp.Naziv1 AS Partner FROM FakturiranjeZaglavlja z "
        "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID "
        "JOIN FakturiranjeUlazniDokumenti ud ON ud.ID = z.UlazniDokumentID "
        "JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID "
        "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID "
        "WHERE z.RadnaOrganizacijaID = :ro AND k.Naziv IN ('Primke', 'Izdatnice', 'Inventurne primke', "
        "'Inventurne izdatnice')");
    switch (u.dokumenti) {
    case UvjetiUvida::Dokumenti::Jedan:
        sql += QStringLiteral(" AND z.DokumentFakturiranjaID = :dok");
        break;
    case UvjetiUvida::Dokumenti::Ulazni:
        // ISNULL makes a kind with an unset flag count as not incoming; the outgoing branch does
        // the same with its own flag.
        sql += QStringLiteral(" AND ISNULL(d.Ulazni, 0) = 1");
        break;
    case UvjetiUvida::Dokumenti::Izlazni:
        sql += QStringLiteral(" AND ISNULL(d.Izlazni, 0) = 1");
        break;
    case UvjetiUvida::Dokumenti::Svi:
        break;
    }
    if (!u.partnerID.isEmpty())
        sql += QStringLiteral(" AND z.PoslovniPartnerID = :partner");
    if (!u.jedinicaID.isEmpty())
        sql += QStringLiteral(" AND z.PoslovnaJedinicaID = :pj");
    // The end is exclusive, so Postavi binds :do to the day after the chosen last day.
    if (u.period)
        sql += QStringLiteral(" AND z.Datum >= :od AND z.Datum < :do");
    return sql + QStringLiteral(" ORDER BY z.Datum, pj.Naziv, d.Naziv, z.Broj");
}

UvidSkladisnihDokumenata::UvidSkladisnihDokumenata(ado::TADOConnection& veza) : veza_(veza) {}

UvidSkladisnihDokumenata::Period UvidSkladisnihDokumenata::PonudeniPeriod() const {
    ado::TADOQuery p(nullptr, QStringLiteral("qPostavke"));
    p.SetConnection(&veza_);
    p.SQL.SetText(
        QStringLiteral("SELECT p.KnjizenjeOdDatuma, p.KnjizenjeDoDatuma FROM SkladisnoPostavke p WHERE "
                       "p.UserID = :uid LIMIT 1"));
    p.Parameters.ParamByName("uid").SetValue(framework::UidKorisnika(veza_));
    p.Open();
    Period r;
    // Without a settings row the result goes back as created, and FormShow tells this case by
    // postoji.
    if (p.IsEmpty())
        return r;
    r.postoji = true;
    r.od = p.FieldByName("KnjizenjeOdDatuma").AsDateTime().date();
    const QDate doD = p.FieldByName("KnjizenjeDoDatuma").AsDateTime().date();
    const QDate danas = QDate::currentDate();
    // The end is cut to today when today lies in the period. For 1 January to 31 December, 14 May
    // gives 14 May as the end, while a day in the next year gives 31 December.
    r.doDatuma = r.od <= danas && danas <= doD ? danas : doD;
    return r;
}

void UvidSkladisnihDokumenata::Postavi(ado::TADOQuery& q, const UvjetiUvida& u,
                                       const QString& radnaOrganizacijaID) {
    q.SQL.SetText(SqlUvida(u));
    auto& p = q.Parameters;
    p.ParamByName("ro").SetValue(radnaOrganizacijaID, ado::ftGuid);
    // FindParam yields null for a parameter the text does not contain, so the conditions are
    // decided in SqlUvida alone. The text must therefore be set before this point.
    if (ado::TParameter* x = p.FindParam("dok"))
        x->SetValue(u.dokumentID, ado::ftGuid);
    if (ado::TParameter* x = p.FindParam("partner"))
        x->SetValue(u.partnerID, ado::ftGuid);
    if (ado::TParameter* x = p.FindParam("pj"))
        x->SetValue(u.jedinicaID, ado::ftGuid);
    if (ado::TParameter* x = p.FindParam("od"))
        x->SetValue(QDateTime(u.od, QTime(0, 0)));
    // For a last day of 31 March this binds 1 April 00:00, so with the "<" a document dated 31
    // March 18:30 is still included.
    if (ado::TParameter* x = p.FindParam("do"))
        x->SetValue(QDateTime(u.doDatuma.addDays(1), QTime(0, 0)));
}

QString UvidSkladisnihDokumenata::NazivKlase(const QString& klasaID) const {
    return framework::Skalar(veza_, "SELECT Naziv FROM FakturiranjeKlaseDokumenata WHERE ID = :id",
                             {{"id", klasaID}})
        .toString();
}

} // namespace goods::skladiste
