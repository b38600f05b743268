/*
 * Supplies the SQL texts and single-value lookups behind booking received e-invoices as receipts.
 * The static methods return query text or load it into a caller's query without running it, so the
 * caller binds :ro where SqlJedinica needs it and opens the query. The const methods run at once
 * over the connection held by reference, which must outlive this object.
 */
#include "goods/purchasing/KnjizenjeUlaznihERacuna.h"

#include "documents/Zajednicko.h"
#include "platform/ado/TADOQuery.h"

namespace purchasing {

QString KnjizenjeUlaznihERacuna::SqlJedinica() {
    // The parentheses matter: AND binds tighter than OR, so without them stock and production
    // units of other entities would be listed too.
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = CAST(:ro AS uuid) AND (Nabava = 1 OR Skladisno = 1 "
                          "OR Proizvodnja = 1) ORDER BY Naziv");
}

QString KnjizenjeUlaznihERacuna::SqlDokumenata() {
    return QStringLiteral(
        "SELECT d.ID, d.Oznaka, d.Naziv, k.Naziv AS Klasa, COALESCE(d.NeAzurirajCijenuUProdajnomCjeniku, "
        "0) AS NeAzurirajCijenuUProdajnomCjeniku FROM FakturiranjeDokumenti d JOIN "
        "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Nabava = 1 OR k.Skladisno = 1 ORDER "
        "BY d.Naziv");
}

QString KnjizenjeUlaznihERacuna::SqlRobe() {
    // COALESCE keeps goods whose flags are null, since a bare comparison with 0 would drop them.
    return QStringLiteral("SELECT ID, Naziv, BarCode, Oznaka FROM FakturiranjeRoba WHERE "
                          "COALESCE(IzvedenaRoba, 0) = 0 AND COALESCE(Proizvod, 0) = 0 ORDER BY Naziv");
}

void KnjizenjeUlaznihERacuna::PripremiOznaceneRacune(ado::TADOQuery& q, const QStringList& ids,
                                                     const QString& ro) {
    q.Close();
    // The row number and the result use the same order, and ID breaks ties between equal import
    // times, so Rbr runs 1, 2, 3 down the rows.
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(ID AS text) AS ID, ROW_NUMBER() OVER (ORDER BY InsertTime, ID) AS Rbr, Datum, "
        "PoslovniPartnerNaziv, BrojRacuna, IznosRacuna FROM FinancijskoUlazniERacuni WHERE ID = ANY "
        "(CAST(string_to_array(:ids, ',') AS uuid[])) AND RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY "
        "InsertTime, ID"));
    // The IDs travel as one comma-separated text that the SQL splits and casts; one malformed ID
    // fails the whole query.
    q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(documents::PopisID(ids));
    q.Parameters.ParamByName(QStringLiteral("ro")).SetValue(ro);
}

QString KnjizenjeUlaznihERacuna::ZadanaJedinica(const QString& ro) const {
    return documents::ID(documents::Skalar(
        conn_,
        QStringLiteral(
            "SELECT NabavaDefaultPoslovnaJedinicaID FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)"),
        {{QStringLiteral("ro"), ro}}));
}

QString KnjizenjeUlaznihERacuna::ZadaniDokument() const {
    return documents::ID(documents::Skalar(
        conn_,
        QStringLiteral(
            "SELECT DefDokumentKnjizenjaERacunaID_PRI FROM PostavkeOpceERacuni ORDER BY ID LIMIT 1"),
        {}));
}

QString KnjizenjeUlaznihERacuna::NazivRobe(const QString& robaID) const {
    return documents::Skalar(
               conn_, QStringLiteral("SELECT Naziv FROM FakturiranjeRoba WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), robaID}})
        .toString();
}

QString KnjizenjeUlaznihERacuna::RobaPoNazivu(const QString& naziv) const {
    // Names may repeat, so ordering by ID makes the choice repeatable.
    return documents::ID(documents::Skalar(
        conn_, QStringLiteral("SELECT ID FROM FakturiranjeRoba WHERE Naziv = :g ORDER BY ID LIMIT 1"),
        {{QStringLiteral("g"), naziv}}));
}

} // namespace purchasing
