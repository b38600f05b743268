/*
 * Finds the open items a payment can close, checks the amounts entered, works out the VAT share a
 * payment carries and records the match. Protustavke reads items into OtvorenaStavka; Provjeri and
 * UdioRacuna are static and work on such a copy alone, while ProvjeriOtvoreno asks the database
 * again. Zatvori does not run the checks, so they belong before it. Debit and credit are crossed
 * throughout: the payment's debit stands against the invoice's credit, and the other way round.
 */
#include "crafts/ZatvaranjeRacuna.h"

#include "crafts/Pomocne.h"
#include "framework/Upit.h"
#include "ledger/Knjige.h"
#include "ledger/Uparivanje.h"
#include "ledger/automatsko/ZatvaranjePlacenihRacuna.h"
#include "ledger/knjizenje/Postavke.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"

namespace crafts {

namespace {

// Money arrives as text because the statement casts it so; a null field, or text that
// Currency::parse turns down, counts as zero.
rtl::Currency novac(const ado::TField& f) {
    return f.IsNull() ? rtl::Currency() : rtl::Currency::parse(f.AsString()).value_or(rtl::Currency());
}

} // namespace

std::vector<OtvorenaStavka> ZatvaranjeRacuna::Protustavke(const QString& ro, const QString& partnerID,
                                                          const QString& kontoID, int godina) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qProtustavke"));
    q.SetConnection(&conn_);
    // The VAT sums are subselects rather than joins, so an item with several URA or IRA rows still
    // comes out once, and one with none gets 0. An item stays in the list while either of its open
    // sides differs from zero.
    q.SQL.SetText(QStringLiteral(
        "SELECT v.ID::text AS ID, v.Datum, COALESCE(v.\"Dokument\"::text, '') AS Dokument, v.Broj, "
        "COALESCE(v.Opis::text, '') AS Opis, COALESCE(v.Dugovni, 0)::text AS Dugovni, "
        "COALESCE(v.\"Potražni\", "
        "0)::text AS Potrazni, COALESCE(v.\"Otv. dug.\", 0)::text AS DugovniOtvoren, "
        "COALESCE(v.\"Otv. pot.\", 0)::text AS PotrazniOtvoren, "
        "(SELECT COALESCE(sum(COALESCE(b.Pretporez5MSO, 0) + COALESCE(b.Pretporez10MSO, 0) + "
        "COALESCE(b.Pretporez13MSO, 0) + COALESCE(b.Pretporez22MSO, 0) + COALESCE(b.Pretporez23MSO, 0) + "
        "COALESCE(b.Pretporez25MSO, 0)), 0)::text FROM ObrtniciURA b WHERE b.StavkaID = v.ID) AS Pretporez, "
        "(SELECT COALESCE(sum(COALESCE(b.Porez5, 0) + COALESCE(b.Porez10, 0) + COALESCE(b.Porez13, 0) + "
        "COALESCE(b.Porez22, 0) + COALESCE(b.Porez23, 0) + COALESCE(b.Porez25, 0)), 0)::text FROM "
        "ObrtniciIRA b WHERE b.StavkaID = v.ID) AS Porez, "
        "(SELECT COALESCE(sum(COALESCE(b.Pretporez5NMSO, 0) + COALESCE(b.Pretporez10NMSO, 0) + "
        "COALESCE(b.Pretporez13NMSO, 0) + COALESCE(b.Pretporez22NMSO, 0) + COALESCE(b.Pretporez23NMSO, 0) + "
        "COALESCE(b.Pretporez25NMSO, 0)), 0)::text FROM ObrtniciURA b WHERE b.StavkaID = v.ID) AS "
        "NeodbitniPretporez, (SELECT COALESCE(sum(COALESCE(b.PoreznoNepriznato, 0)), 0)::text FROM "
        "ObrtniciURA b "
        "WHERE b.StavkaID = v.ID) AS PoreznoNepriznato "
        "FROM v_ObrtniciKarticaOtvorenihStavaka v WHERE v.TipDokumentaKnjizenja = 'Dugovni' AND "
        "v.RadnaOrganizacijaID = CAST(:ro AS uuid) AND v.PoslovniPartnerID = CAST(:pp AS uuid) AND "
        "v.KontoID = CAST(:k AS uuid) AND extract(year FROM v.Datum) = :god AND (COALESCE(v.\"Otv. dug.\", "
        "0) <> 0 "
        "OR COALESCE(v.\"Otv. pot.\", 0) <> 0) ORDER BY v.Datum, v.Broj"));
    q.Parameters.ParamByName("ro").SetValue(Kljuc(ro));
    q.Parameters.ParamByName("pp").SetValue(Kljuc(partnerID));
    q.Parameters.ParamByName("k").SetValue(Kljuc(kontoID));
    q.Parameters.ParamByName("god").SetValue(godina);
    q.Open();
    std::vector<OtvorenaStavka> r;
    // The fields fill OtvorenaStavka by position, in the order of its declaration. Eight amounts
    // of one type follow each other, so two swapped ones would compile and silently mix up sides
    // or taxes.
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.FieldByName("ID").AsString(), q.FieldByName("Dokument").AsString(),
                     q.FieldByName("Opis").AsString(), q.FieldByName("Datum").AsDate(),
                     q.FieldByName("Broj").AsInteger(), novac(q.FieldByName("Dugovni")),
                     novac(q.FieldByName("Potrazni")), novac(q.FieldByName("DugovniOtvoren")),
                     novac(q.FieldByName("PotrazniOtvoren")), novac(q.FieldByName("Pretporez")),
                     novac(q.FieldByName("Porez")), novac(q.FieldByName("NeodbitniPretporez")),
                     novac(q.FieldByName("PoreznoNepriznato"))});
    return r;
}

QString ZatvaranjeRacuna::Provjeri(const OtvorenaStavka& racun, rtl::Currency dugovni,
                                   rtl::Currency potrazni) {
    // Equal amounts pass: against a credit of 1000.00 a debit of 1000.00 is taken and 1000.01
    // refused. An amount left at zero passes against a zero side.
    if (racun.Potrazni < dugovni || racun.Dugovni < potrazni)
        return QStringLiteral("Iznos mora biti manji ili jednak od iznosa računa.");
    return {};
}

// Stricter than Provjeri once an invoice is partly closed: with a credit of 1000.00 of which
// 300.00 is open, a debit of 400.00 passes there and is refused here.
QString ZatvaranjeRacuna::ProvjeriOtvoreno(const QString& racunID, rtl::Currency dugovni,
                                           rtl::Currency potrazni) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qOtvorenoRacuna"));
    q.SetConnection(&conn_);
    q.SQL.SetText(
        QStringLiteral("SELECT COALESCE(DugovniOtvoren, 0) AS DugovniOtvoren, COALESCE(PotrazniOtvoren, "
                       "0) AS PotrazniOtvoren FROM ObrtniciStavke WHERE ID = CAST(:id AS uuid)"));
    q.Parameters.ParamByName("id").SetValue(Kljuc(racunID));
    q.Open();
    // An invoice no longer in the table counts as having nothing open, so an amount above zero is
    // refused.
    const rtl::Currency dugOtvoren =
        q.IsEmpty() ? rtl::Currency() : q.FieldByName("DugovniOtvoren").AsCurrency();
    const rtl::Currency potOtvoren =
        q.IsEmpty() ? rtl::Currency() : q.FieldByName("PotrazniOtvoren").AsCurrency();
    if (potOtvoren < dugovni || dugOtvoren < potrazni)
        return QStringLiteral("Iznos mora biti manji ili jednak od otvorenog iznosa računa.");
    return {};
}

ZatvaranjeRacuna::Udio ZatvaranjeRacuna::UdioRacuna(const OtvorenaStavka& racun, rtl::Currency dugovni,
                                                    rtl::Currency potrazni) {
    Udio u;
    rtl::Currency brojnik, nazivnik;
    if (dugovni != rtl::Currency() && racun.Potrazni != rtl::Currency()) {
        brojnik = dugovni;
        nazivnik = racun.Potrazni;
    }
    // Runs second so that it overwrites the first pair when both amounts are given. Each branch
    // needs a nonzero counter side, which keeps zero out of the divisor; with neither taken the
    // share stays 0.
    if (potrazni != rtl::Currency() && racun.Dugovni != rtl::Currency()) {
        brojnik = potrazni;
        nazivnik = racun.Dugovni;
    }
    if (nazivnik == rtl::Currency())
        return u;
    u.m = brojnik.toDouble() / nazivnik.toDouble();
    // The product is formed before the division, so the ratio is not rounded on its own first. A
    // debit of 500.00 on a credit of 1250.00 gives m = 0.4, and input VAT of 250.00 yields 100.00.
    u.Pretporez = (racun.Pretporez * brojnik / nazivnik).roundedTo(2);
    u.Porez = (racun.Porez * brojnik / nazivnik).roundedTo(2);
    return u;
}

void ZatvaranjeRacuna::Zatvori(const QString& ro, const QString& placanjeID, const QString& racunID,
                               rtl::Currency dugovni, rtl::Currency potrazni,
                               const std::function<void(const QString&)>& poruka) const {
    // The amounts change places here: potrazni goes before dugovni, because the payment's credit
    // closes the invoice's debit side. If this call throws, the R2 posting below is not reached.
    ledger::ZatvoriStavku(conn_, ledger::Obrtnici(), placanjeID, racunID, potrazni, dugovni);
    PlaceniR2(ro, placanjeID, racunID, dugovni + potrazni, poruka);
}

void ZatvaranjeRacuna::PlaceniR2(const QString& ro, const QString& placanjeID, const QString& racunID,
                                 rtl::Currency placeno,
                                 const std::function<void(const QString&)>& poruka) const {
    if (!ledger::knjizenje::UcitajPostavke(conn_, ledger::Obrtnici()).AutomatskoKnjizenjeR2Racuna)
        return;
    // Designated initialisers have to keep the order in which OkruzenjeKnjizenja declares its
    // members. The user is the database role in force on this connection, asked from the server.
    ledger::automatsko::OkruzenjeKnjizenja o{
        .conn = conn_,
        .RadnaOrganizacijaID = ro,
        .Korisnik = framework::Skalar(conn_, QStringLiteral("SELECT "
                                                            "current_user::text"))
                        .toString(),
        .Poruka = poruka};
    ledger::automatsko::ZatvaranjePlacenihRacuna(o).KnjiziPlaceniR2RacunObrtnika(placanjeID, racunID,
                                                                                 placeno);
}

} // namespace crafts
