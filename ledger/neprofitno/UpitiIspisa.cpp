/*
 * Gathers the small reads that report forms need before printing. Some methods run a query on the
 * stored connection and return a single value; the static ones only supply SQL text or fill a
 * caller's query with text and parameters, leaving the caller to open it. Missing rows and nulls
 * come back as empty text, zero or false, so callers need no null checks of their own.
 */
#include "ledger/neprofitno/UpitiIspisa.h"

#include "framework/Upit.h"
#include "platform/ado/TADOQuery.h"

namespace ledger::neprofitno {

namespace {

// Strips the braces from a key, so "{ab12}" becomes "ab12"; the argument is taken by value, which
// leaves the caller's string unchanged.
QString kljuc(QString id) {
    return id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
}

} // namespace

// A column name cannot be a bound parameter, so it goes into the text through Identifikator, while
// the user's id is bound. A null column yields an empty string.
QString UpitiIspisa::KontoPostavke(const QString& stupac) const {
    return framework::Skalar(conn_,
                             "SELECT p." + framework::Identifikator(stupac) +
                                 "::text FROM NeprofitnoPostavke p WHERE p.UserID = :uid LIMIT 1",
                             {{QStringLiteral("uid"), framework::UidKorisnika(conn_)}})
        .toString();
}

// Finds the settings row through the database login (current_user) rather than through the uid
// that KontoPostavke binds.
int UpitiIspisa::GodinaKnjizenja() const {
    return framework::Skalar(conn_, QStringLiteral("SELECT p.KnjizenjeGodina FROM NeprofitnoPostavke p "
                                                   "JOIN sysusers u ON u.uid = p.UserID WHERE u.login = "
                                                   "current_user LIMIT 1"))
        .toInt();
}

QString UpitiIspisa::SqlDokumenata() {
    return QStringLiteral("SELECT ID::text AS ID, Naziv FROM NeprofitnoDokumentiKnjizenja ORDER BY Naziv");
}

// MAX over no rows still returns one row holding null, which COALESCE turns into 0; a kind without
// vouchers therefore gives "0" and not an empty string.
QString UpitiIspisa::NajveciBroj(const QString& radnaOrganizacijaID, const QString& dokumentID) const {
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT COALESCE(MAX(Broj), 0)::text FROM NeprofitnoZaglavlja WHERE "
                              "RadnaOrganizacijaID = CAST(:ro AS uuid) AND DokumentKnjizenjaID = "
                              "CAST(:d AS uuid)"),
               {{QStringLiteral("ro"), kljuc(radnaOrganizacijaID)}, {QStringLiteral("d"), kljuc(dokumentID)}})
        .toString();
}

// The book is recognised by address, so knjiga must be the very object Obrtnici() returns; a copy
// of it would be handled as another ledger. The WHERE on o.Naziv also drops books that have no
// description, despite the LEFT JOIN.
void UpitiIspisa::PripremiPorezneKnjige(ado::TADOQuery& q, bool ulazna, const Knjiga& knjiga) {
    const QString opis = ulazna ? QStringLiteral("URA") : QStringLiteral("IRA");
    q.SQL.SetText(QStringLiteral("SELECT k.ID::text AS ID, k.Naziv FROM PorezneKnjige k LEFT JOIN "
                                 "OpisiPoreznihKnjiga o ON o.ID = k.OpisPorezneKnjigeID WHERE o.Naziv IN "
                                 "(:opis, :blagajna) ORDER BY k.Naziv"));
    q.Parameters.ParamByName(QStringLiteral("opis")).SetValue(opis);
    // Both parameters must have a value, so outside the craftsmen's books the second repeats the
    // first and the list narrows to one kind. Received invoices give (URA, GOT) for craftsmen and
    // (URA, URA) for others; issued ones give (IRA, BLA) and (IRA, IRA).
    q.Parameters.ParamByName(QStringLiteral("blagajna"))
        .SetValue(&knjiga != &Obrtnici() ? opis
                  : ulazna               ? QStringLiteral("GOT")
                                         : QStringLiteral("BLA"));
}

// The outer joins keep the entity's row when it has no post office, municipality, county or main
// account. LIMIT 1 in the lateral part stops several accounts marked as main from multiplying that
// row.
void UpitiIspisa::PripremiPodatkeSubjekta(ado::TADOQuery& q, const QString& radnaOrganizacijaID) {
    q.SQL.SetText(QStringLiteral(
        "SELECT coalesce(RO.Naziv, '') AS Naziv, coalesce(RO.PorezniBroj, '') AS PorezniBroj, "
        "coalesce(RO.MaticniBroj, '') AS MaticniBroj, coalesce(RO.BrojRegistraNeprofitneOrganizacije, '') AS "
        "RNO, "
        "coalesce(RO.SifraDjelatnosti, '') AS SifraDjelatnosti, coalesce(RO.Adresa, '') AS Adresa, "
        "coalesce(RO.Adresa_KucniBroj::text, '') AS KucniBroj, coalesce(RO.Adresa_DodatakKucnomBroju, '') AS "
        "Dodatak, "
        "coalesce(RO.Mjesto, '') AS Mjesto, coalesce(RO.ImeOdgovorneOsobe, '') AS OdgovornaOsoba, "
        "coalesce(RO.ImeKontaktOsobeKnjigovodstvo, '') AS ImeKontakta, "
        "coalesce(RO.PrezimeKontaktOsobeKnjigovodstvo, '') AS PrezimeKontakta, "
        "coalesce(RO.TelefonKontaktOsobeKnjigovodstvo, '') AS TelefonKontakta, coalesce(RO.Telefax, '') AS "
        "Telefax, "
        "coalesce(RO.Email, '') AS Email, coalesce(RO.EmailKontaktOsobeKnjigovodstvo, '') AS EmailKontakta, "
        "coalesce(RO.OznakaVelicineFinancijskiIzvjestaj, '') AS OznakaVelicine, "
        "coalesce(RO.OznakaVlasnistvaFinancijskiIzvjestaj, '') AS OznakaVlasnistva, "
        "coalesce(P.Broj::text, '') AS PostaBroj, coalesce(P.Naziv, '') AS "
        "PostaNaziv, "
        "coalesce(left(O.SifraOpcineREGOS::text, 3), '') AS Opcina, coalesce(Z.Sifra::text, '') AS Zupanija, "
        "coalesce(R.Broj, '') AS Racun FROM RadneOrganizacije RO LEFT JOIN Poste P ON P.ID = RO.PostaID "
        "LEFT JOIN Opcine O ON O.ID = RO.OpcinaID LEFT JOIN Zupanije Z ON Z.ID = RO.ZupanijaID "
        "LEFT JOIN LATERAL (SELECT Broj FROM Racuni WHERE RadnaOrganizacijaID = RO.ID AND Glavni = 1 LIMIT "
        "1) R "
        "ON true WHERE RO.ID = CAST(:RO AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("RO")).SetValue(radnaOrganizacijaID);
}

// A null mark counts as 0, hence not liable, and an unknown entity also gives false.
bool UpitiIspisa::PorezNaPotrosnju(const QString& radnaOrganizacijaID) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT coalesce(PorezNaPotrosnju, 0) = 1 FROM "
                                            "RadneOrganizacije WHERE ID = CAST(:RO AS uuid)"),
                             {{QStringLiteral("RO"), radnaOrganizacijaID}})
        .toBool();
}

} // namespace ledger::neprofitno
