/*
 * Loads a partner's row and two computed sums into one struct, and stores an approved limit by
 * updating today's terms row or inserting one. Both paths first turn the partner key into an SQL
 * literal and stop if that comes out empty. Nothing is kept between calls except a reference to
 * the caller's connection, which must outlive the object.
 */
#include "pos/nakon/LimitPartnera.h"

#include "framework/ShellHooks.h"
#include "funkcije/OtvoreneStavke.h"
#include "funkcije/SqlPomocne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "pos/prodaja/Transakcija.h"
#include "shell/CommonSql.h"

#include <QDate>

namespace pos::nakon {

LimitPartnera::LimitPartnera(ado::TADOConnection& conn) : conn_(conn) {}

PodaciLimitaNaDokument LimitPartnera::Podaci(const QString& PoslovniPartnerID) {
    PodaciLimitaNaDokument p;
    const QString id = funkcije::KljucLiteral(PoslovniPartnerID);
    if (id.isEmpty())
        return p;
    ado::TADOQuery q;
    q.SetConnection(&conn_);
    // Joining text with NULL gives NULL, so a missing part also drops its separator: "Riva 1" with
    // post 21000 Split reads "Riva 1; 21000 Split", and without a street just "21000 Split". The
    // LEFT JOIN keeps partners that have no post.
    q.SQL.SetText(
        "SELECT pp.Naziv1, pp.Naziv2, ISNULL(pp.InitIznosLimita, 0) AS InitIznosLimita, "
        "ISNULL(pp.Adresa || '; ', '') || ISNULL(po.Broj || ' ' || po.Naziv, '') AS Adresa, "
        "ISNULL(pp.Telefon || ';  ', '') || ISNULL(pp.KontaktOsoba, '') AS Kontakt FROM PoslovniPartneri pp "
        "LEFT JOIN Poste po ON po.ID = pp.PostaID WHERE pp.ID = " +
        id);
    q.Open();
    // An unknown partner yields the default struct, whose zero limit makes prikaziIznose() false.
    if (q.Eof())
        return p;
    p.Naziv1 = q.FieldByName("Naziv1").AsString();
    p.Naziv2 = q.FieldByName("Naziv2").AsString();
    p.adresa = q.FieldByName("Adresa").AsString();
    p.kontakt = q.FieldByName("Kontakt").AsString();
    p.dozvoljenoPrekoracenje = q.FieldByName("InitIznosLimita").AsCurrency();
    p.odobreniLimit = funkcije::DohvatiOdobreniLimitPoslovnogPartnera(
        conn_, QStringLiteral("dokument"), PoslovniPartnerID, QDate::currentDate());
    p.iskoristeno = funkcije::DohvatiSumuPrometaPoslovnogPartnera(conn_, PoslovniPartnerID);
    // Goes negative once turnover passes the limit: 1000 approved and 1200 used gives -200. The
    // allowed overrun is not counted in.
    p.ostalo = p.odobreniLimit - p.iskoristeno;
    return p;
}

bool LimitPartnera::OdobriNoviLimit(const QString& PoslovniPartnerID, const QString& iznos) {
    const QString id = funkcije::KljucLiteral(PoslovniPartnerID);
    if (id.isEmpty())
        return false;
    QString broj;
    try {
        broj = shell::BrojZaSQL(iznos.trimmed());
    } catch (const std::exception&) {
        return false;
    }
    // Checks the converted text, since that same text is put unquoted into the SQL below.
    const std::optional<rtl::Currency> a = rtl::Currency::parse(broj);
    if (!a || *a <= rtl::Currency())
        return false;
    // Midnight, not the current time, so that a second approval today matches the first one's
    // OdDatuma and updates that row.
    const QString danas = funkcije::DatumVrijemeLiteral(QDate::currentDate().startOfDay());
    QString akcija;
    prodaja::UTransakciji(conn_, [&] {
        // One approval of a partner at a time: today's row is found or added under the lock.
        conn_.Execute("SELECT ID FROM PoslovniPartneri WHERE ID = " + id + " FOR UPDATE");
        const int promijenjeno =
            conn_.Execute("UPDATE PoslovniPartneriUvjetiProdaje SET OdobreniLimitNaDokument = " + broj +
                          " WHERE PoslovniPartnerID = " + id + " AND OdDatuma = " + danas);
        akcija = promijenjeno > 0 ? QStringLiteral("Ažuriran limit na dokument")
                                  : QStringLiteral("Odobren novi limit na dokument");
        if (promijenjeno == 0)
            conn_.Execute("INSERT INTO PoslovniPartneriUvjetiProdaje (ID, PoslovniPartnerID, OdDatuma, "
                          "OdobreniLimitNaDokument) VALUES (gen_random_uuid(), " +
                          id + ", " + danas + ", " + broj + ")");
        return 0;
    });
    // Reached only if the transaction did not throw, so a failed approval leaves no activity
    // entry.
    framework::UpisiAktivnost(
        QStringLiteral("POS blagajna"), QStringLiteral("Provjera poslovnog partnera"), akcija,
        "PoslovniPartnerID: " + PoslovniPartnerID +
            "\r\n- od datuma: " + QDate::currentDate().toString("dd.MM.yyyy.") + "\r\n- iznos: " + broj);
    return true;
}

} // namespace pos::nakon
