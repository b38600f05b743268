/*
 * Supplies the SQL and small lookups for turning received e-invoices into receipts, and checks the
 * receipts' header. The static methods only return or set SQL text, and the caller binds what is
 * left and opens the query. The const methods run one-value queries over the shared connection.
 * The header check collects its refusals into one message and asks the database for the next
 * number only when everything else is filled in.
 */
#include "goods/nabava/KnjizenjeUlaznihERacuna.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/Zajednicko.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"

namespace goods::nabava {

QString KnjizenjeUlaznihERacuna::SqlJedinica() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = CAST(:ro AS uuid) AND (Nabava = 1 OR Skladisno = 1 "
                          "OR Proizvodnja = 1) ORDER BY Naziv");
}

// A null price-list flag is returned as 0, so the reader meets no null there.
QString KnjizenjeUlaznihERacuna::SqlDokumenata() {
    return QStringLiteral(
        "SELECT d.ID, d.Oznaka, d.Naziv, k.Naziv AS Klasa, COALESCE(d.NeAzurirajCijenuUProdajnomCjeniku, "
        "0) AS NeAzurirajCijenuUProdajnomCjeniku FROM FakturiranjeDokumenti d JOIN "
        "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE k.Nabava = 1 OR k.Skladisno = 1 ORDER "
        "BY d.Naziv");
}

// Goods whose flags are null count as neither derived nor products and stay in the list.
QString KnjizenjeUlaznihERacuna::SqlRobe() {
    return QStringLiteral("SELECT ID, Naziv, BarCode, Oznaka FROM FakturiranjeRoba WHERE "
                          "COALESCE(IzvedenaRoba, 0) = 0 AND COALESCE(Proizvod, 0) = 0 ORDER BY Naziv");
}

// The query is closed before its text changes and is left closed, so the caller opens it. The IDs
// travel as one comma-separated parameter that the database splits into an array. Rbr follows
// InsertTime, and ID decides between invoices imported at the same time.
void KnjizenjeUlaznihERacuna::PripremiOznaceneRacune(ado::TADOQuery& q, const QStringList& ids,
                                                     const QString& ro) {
    q.Close();
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(ID AS text) AS ID, ROW_NUMBER() OVER (ORDER BY InsertTime, ID) AS Rbr, Datum, "
        "PoslovniPartnerNaziv, BrojRacuna, IznosRacuna FROM FinancijskoUlazniERacuni WHERE ID = ANY "
        "(CAST(string_to_array(:ids, ',') AS uuid[])) AND RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY "
        "InsertTime, ID"));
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

// These settings are not kept by entity: the row with the lowest ID applies to all of them.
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

// The name must match exactly. When several goods share it, the lowest ID wins, so repeated calls
// give the same goods.
QString KnjizenjeUlaznihERacuna::RobaPoNazivu(const QString& naziv) const {
    return documents::ID(documents::Skalar(
        conn_, QStringLiteral("SELECT ID FROM FakturiranjeRoba WHERE Naziv = :g ORDER BY ID LIMIT 1"),
        {{QStringLiteral("g"), naziv}}));
}

framework::Odbijanje KnjizenjeUlaznihERacuna::ProvjeriZaglavlje(const ZaglavljePrimkeERacuna& z) const {
    framework::Odbijanje o;
    // Messages are appended while the field is overwritten, so the text grows and the field names
    // the latest refusal.
    auto odbij = [&o](const char* poruka, const char* polje) {
        o.poruka += QString::fromUtf8(poruka);
        o.polje = QString::fromLatin1(polje);
    };
    try {
        // Written without the helper because no input field belongs to this refusal; the field
        // stays as it was.
        if (!z.imaRacuna)
            o.poruka += QStringLiteral("\r\n- Nije pronađen niti jedan eRačun za uvoz. ");
        if (z.broj.trimmed().isEmpty())
            odbij("\r\n- Niste upisali broj. ", "Broj");
        if (!z.datumIspravan)
            odbij("\r\n- Niste upisali datum ili upisani datum je neispravan. ", "Datum");
        // Both the ID and its shown code are required, so a choice whose code is blank is refused
        // like no choice.
        if (z.dokumentID.isEmpty() || z.dokumentOznaka.trimmed().isEmpty())
            odbij("\r\n- Niste upisali dokument. ", "DokumentID");
        if (z.jedinicaID.isEmpty() || z.jedinicaOznaka.trimmed().isEmpty())
            odbij("\r\n- Niste upisali poslovnu jedinicu. ", "PoslovnaJedinicaID");
        // The next number depends on kind, unit and date, so it is asked for only when no earlier
        // test failed. The comparison is of texts: with 7 as the next number, " 7 " passes and
        // "007" is refused.
        if (o.poruka.isEmpty() &&
            QString::number(documents::PravilaZaglavljaProdaje(conn_).IduciBroj(
                {z.dokumentID, z.radnaOrganizacijaID, z.jedinicaID, z.datum})) != z.broj.trimmed())
            odbij("\r\n- Upisani broj ne odgovara zadanim parametrima. Upisan je novi broj. ", "Broj");
    } catch (const std::exception& e) {
        // A failed reading becomes a refusal, so a header whose number could not be checked is not
        // accepted.
        o.poruka += QStringLiteral("\r\nGreška kod provjere: ") + ado::messageOf(e);
    }
    return o;
}

} // namespace goods::nabava
