/*
 * Issues advance invoices on a base document and the final invoice that deducts them. Generiraj
 * writes a header with a single item; KonacniRacun copies the base document and appends the items
 * of its advances with the sign reversed. Each does its work in one transaction, and the rows of
 * FakturiranjeZaglavljaReference that Generiraj leaves behind are how Predujmovi and KonacniRacun
 * find the advances later. Provjeri has to be called before Generiraj, which does not repeat its
 * checks. The static Sql functions supply the lists from which the request is filled.
 */
#include "sales/dokumenti/RacunZaPredujam.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/GeneriranjeDokumenata.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/KopijaRedova.h"
#include "sales/dokumenti/KopiranjeDokumenta.h"
#include "sales/dokumenti/OpisPlacanja.h"
#include "shell/CommonSql.h"

#include <stdexcept>

namespace sales::dokumenti {

namespace {

QString tekstVrijednosti(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// The reference of a later document to an earlier one, with the earlier one's data as printed.
void upisiReferencu(ado::TADOConnection& conn, const QString& temeljID, const QString& racunID, double iznos,
                    bool povrat, const QDate& danas) {
    // The ID and date come from the earlier header through the SELECT, so an ID that matches no
    // header inserts nothing and raises no error. Number, description and amount are worked out
    // beforehand and stored as values, so a later change of the earlier document does not reach
    // them.
    framework::Izvrsi(
        conn,
        "INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
        "IdentifikatorPrethodnogDokumenta, DatumPrethodnogDokumenta, OpisPrethodnogDokumenta, "
        "IznosPrethodnogDokumenta, PovratPredujma) SELECT ID, CAST(:racun AS uuid), :broj, Datum, :opis, "
        ":iznos, :povrat FROM FakturiranjeZaglavlja WHERE ID = :temelj",
        {{"racun", racunID},
         {"broj", fiskal::DohvatiBrojRacunaZaIspis(conn, temeljID, danas)},
         {"opis", OpisiPlacanjePoDokumentima(conn, temeljID, false, danas).trimmed()},
         {"iznos", iznos},
         {"povrat", povrat ? 1 : 0},
         {"temelj", temeljID}});
}

} // namespace

QStringList RacunZaPredujam::Provjeri(const ZahtjevPredujma& z, const QString& oznakaDjelatnika,
                                      const QString& oznakaStavke, const QString& oznakaDokumenta) {
    // All complaints are gathered instead of stopping at the first, so the user sees them
    // together; an empty list means that the request may go on.
    QStringList g;
    if (oznakaDjelatnika.trimmed().isEmpty())
        g << QStringLiteral("- Nije unesen djelatnik.");
    if (oznakaStavke.trimmed().isEmpty())
        g << QStringLiteral("- Nije unesena stavka predujma.");
    // Iznos gives 0 for text it cannot read, so an entry such as "abc" is reported here as a zero
    // amount.
    if (z.iznos.trimmed().isEmpty())
        g << QStringLiteral("- Nije upisan iznos predujma.");
    else if (Iznos(z.iznos) == 0)
        g << QStringLiteral("- Iznos predujma ne može biti 0.");
    if (oznakaDokumenta.trimmed().isEmpty())
        g << QStringLiteral("- Nije unesen dokument predujma.");
    if (!z.datumUplate.isValid())
        g << QStringLiteral("- Nije ispravan datum uplate predujma.");
    return g;
}

double RacunZaPredujam::Iznos(const QString& tekstIznosa) {
    bool ok = false;
    const double x = shell::UkloniTocke(tekstIznosa.trimmed()).replace(',', '.').toDouble(&ok);
    return ok ? static_cast<double>(shell::ZaokruziNa(2, x)) : 0;
}

QList<IzdaniPredujam> RacunZaPredujam::Predujmovi(const QString& temeljID) const {
    ado::TADOQuery q(nullptr, QStringLiteral("qPlaceniPredujmovi"));
    q.SetConnection(&conn_);
    // Lists what was issued directly on the base document, whatever its kind or posting status;
    // KonacniRacun filters by both. The references written for a final invoice have the advance as
    // their base document, so they do not turn up here.
    q.SQL.SetText(QStringLiteral(
        "SELECT CAST(z.ID AS text) AS ID, z.Datum, (SELECT SUM(ISNULL(s.IzlazniIznos, 0)) FROM "
        "FakturiranjeStavke s "
        "WHERE s.ZaglavljeID = z.ID) AS Iznos, ISNULL(r.PovratPredujma, 0) AS Povrat "
        "FROM FakturiranjeZaglavljaReference r JOIN FakturiranjeZaglavlja z ON z.ID = r.RacunID "
        "WHERE r.TemeljniDokumentID = :temelj ORDER BY z.Datum, z.Broj"));
    q.Parameters.ParamByName("temelj").SetValue(temeljID);
    q.Open();
    QList<IzdaniPredujam> l;
    for (; !q.Eof(); q.Next())
        l.append({q.FieldByName("ID").AsString(), q.FieldByName("Datum").AsDateTime().date(),
                  q.FieldByName("Iznos").AsFloat(), q.FieldByName("Povrat").AsInteger() == 1});
    return l;
}

RezultatPredujma RacunZaPredujam::Generiraj(const ZahtjevPredujma& z, const QDateTime& sada) const {
    const double a = Iznos(z.iznos);
    RezultatPredujma r;
    // Everything from the number to the reference happens inside this one transaction, since each
    // step needs the one before: the header needs both numbers, the item and the reference need
    // the header's ID.
    try {
        framework::UTransakciji(conn_, [&] {
            ado::TADOQuery q(nullptr, QStringLiteral("qTemeljPredujma"));
            q.SetConnection(&conn_);
            // The two tables need no join condition, as each is narrowed to one row by its ID. If
            // either the base document or the document kind is missing, the result is empty and
            // the check below stops the work.
            q.SQL.SetText(QStringLiteral(
                "SELECT CAST(z.PoslovnaJedinicaID AS text) AS PJ, d.Oznaka, CAST(d.PoslovniProcesID AS text) "
                "AS "
                "Proces, CAST(d.eRacunVrstaDokumentaID AS text) AS Vrsta FROM FakturiranjeZaglavlja z, "
                "FakturiranjeDokumenti d WHERE z.ID = :temelj AND d.ID = :dok"));
            q.Parameters.ParamByName("temelj").SetValue(z.temeljID);
            q.Parameters.ParamByName("dok").SetValue(z.dokumentID);
            q.Open();
            if (q.IsEmpty())
                throw std::runtime_error("Nije pronađeno zaglavlje.");
            const QString pj = q.FieldByName("PJ").AsString();
            const QString oznaka = q.FieldByName("Oznaka").AsString();
            const QString proces = q.FieldByName("Proces").AsString();
            const QString vrsta = q.FieldByName("Vrsta").AsString();
            q.Close();

            documents::PravilaZaglavljaProdaje pravila(conn_);
            // The payment date, not sada, goes into the key of the number, and the same date
            // becomes the header's Datum, DatumDopreme and Valuta.
            r.broj = pravila.IduciBrojZakljucano(
                documents::KljucBroja{z.dokumentID, z.radnaOrganizacijaID, pj, z.datumUplate});
            // The call takes f by pointer, and its FiskalniBroj and DatumIzdavanja are read
            // afterwards for the INSERT. It must therefore come after the number is known and
            // before the header is written.
            fiskal::TFiskalnoZaglavlje f;
            f.PoslovnaJedinicaID = pj;
            f.DokumentFakturiranjaID = z.dokumentID;
            f.Datum = z.datumUplate;
            f.Broj = r.broj;
            fiskal::ZakljuciDokumentFiskalnimBrojem(conn_, z.radnaOrganizacijaID, &f, false, sada);
            r.fiskalniBroj = f.FiskalniBroj;
            // Kept as text for NaTemelju: mark "PR" and fiscal number 15 give "PR-15". Without a
            // fiscal number the column stays NULL instead of holding a bare "PR-".
            const QString fbroj = tekstVrijednosti(f.FiskalniBroj);
            const QDateTime datum(z.datumUplate, QTime(0, 0));
            // Unit and partner are copied from the base document inside the statement; RETURNING
            // hands back the new header's ID, which the item and the reference below depend on.
            r.id = framework::Skalar(
                       conn_,
                       "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, PoslovnaJedinicaID, "
                       "DokumentFakturiranjaID, "
                       "Broj, Datum, DatumDopreme, Valuta, DatumIzdavanja, FiskalniBroj, Zakljucen, "
                       "PoslovniPartnerID, "
                       "PoslovniPartner, FakturiraID, PoslovniProcesID, eRacunVrstaDokumentaID, NaTemelju, "
                       "InsertUser, "
                       "UpdateUser, InsertTime, UpdateTime) SELECT CAST(:ro AS uuid), z.PoslovnaJedinicaID, "
                       "CAST(:dok AS uuid), :broj, :datum, :datum, :datum, :izdavanje, :fbroj, 0, "
                       "z.PoslovniPartnerID, "
                       "z.PoslovniPartner, CAST(:fakturira AS uuid), CAST(:proces AS uuid), CAST(:vrsta AS "
                       "uuid), "
                       ":natemelju, :korisnik, :korisnik, :sada, :sada FROM FakturiranjeZaglavlja z WHERE "
                       "z.ID = :temelj "
                       "RETURNING ID",
                       {{"ro", z.radnaOrganizacijaID},
                        {"dok", z.dokumentID},
                        {"broj", r.broj},
                        {"datum", datum},
                        {"izdavanje", f.DatumIzdavanja.isValid() ? QVariant(f.DatumIzdavanja) : QVariant()},
                        {"fbroj", f.FiskalniBroj},
                        {"fakturira", documents::GuidParametar(z.fakturiraID)},
                        {"proces", documents::GuidParametar(proces)},
                        {"vrsta", documents::GuidParametar(vrsta)},
                        {"natemelju", fbroj.isEmpty() ? QVariant() : QVariant(oznaka + "-" + fbroj)},
                        {"korisnik", z.korisnik},
                        {"sada", sada},
                        {"temelj", z.temeljID}})
                       .toString();

            // One item of the advance goods, its taxes valid today, a taxable purpose without tax
            // in the price.
            const QString namjena = funkcije::DajIDNamjene(conn_, 1, 0);
            // The quantity is 1 and a return shows only in the amount: 100 with povrat gives price
            // 100 and amount -100, while an entered -100 stays -100. The rate is the one with the
            // latest start not after today: with rates starting on 1 March and 1 July, 15 May
            // takes the March one. Goods without a tax get a NULL rate; a tax with no rate valid
            // yet gets 0.
            framework::Izvrsi(
                conn_,
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, IzlaznaKolicina, "
                "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
                "PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, NamjenaID, InsertUser, UpdateUser, InsertTime, "
                "UpdateTime) "
                "SELECT CAST(:z AS uuid), 1, r.ID, r.Naziv, 1, :cijena, :iznos, r.PorezNaDodanuVrijednostID, "
                "CASE WHEN r.PorezNaDodanuVrijednostID IS NULL THEN NULL ELSE ISNULL((SELECT Stopa FROM "
                "PoreziNaDodanuVrijednostStavke WHERE ZaglavljeID = r.PorezNaDodanuVrijednostID AND OdDatuma "
                "<= :danas "
                "ORDER BY OdDatuma DESC LIMIT 1), 0) END, r.PorezNaPotrosnjuID, CASE WHEN "
                "r.PorezNaPotrosnjuID IS NULL "
                "THEN NULL ELSE ISNULL((SELECT Stopa FROM PoreziNaPotrosnjuStavke WHERE ZaglavljeID = "
                "r.PorezNaPotrosnjuID AND OdDatuma <= :danas ORDER BY OdDatuma DESC LIMIT 1), 0) END, "
                "CAST(:namjena AS uuid), :korisnik, :korisnik, :sada, :sada FROM FakturiranjeRoba r WHERE "
                "r.ID = :roba",
                {{"z", r.id},
                 {"cijena", a},
                 {"iznos", a > 0 && z.povrat ? -a : a},
                 {"danas", sada},
                 {"namjena", documents::GuidParametar(namjena)},
                 {"korisnik", z.korisnik},
                 {"sada", sada},
                 {"roba", z.robaID}});
            // Has to follow the item's INSERT, so that the refresh finds the header together with
            // its item.
            pravila.OsvjeziZaglavlje(r.id, z.radnaOrganizacijaID);
            // The amount stored is that of the base document, not of the advance. The povrat flag
            // is what Predujmovi reads back as a return.
            upisiReferencu(conn_, z.temeljID, r.id, fiskal::DohvatiIznosDokumenta(conn_, z.temeljID),
                           z.povrat, sada.date());
        });
    } catch (const std::exception& e) {
        // Errors raised by the steps above, the missing header included, get this heading before
        // they reach the caller. The message is taken as UTF-8 and written back as UTF-8, so its
        // Croatian letters survive.
        throw std::runtime_error(
            ("Neuspio upis u tablicu FakturiranjeZaglavlja/Stavke:\r\n" + QString::fromUtf8(e.what()))
                .toStdString());
    }
    return r;
}

RezultatPredujma RacunZaPredujam::KonacniRacun(const ZahtjevKonacnogRacuna& z, const QDateTime& sada) const {
    RezultatPredujma r;
    // Unlike in Generiraj, errors leave this method with their own text, without an added heading.
    framework::UTransakciji(conn_, [&] {
        const QString pj = tekstVrijednosti(framework::Skalar(
            conn_, "SELECT CAST(PoslovnaJedinicaID AS text) FROM FakturiranjeZaglavlja WHERE ID = :id",
            {{"id", z.temeljID}}));
        documents::PravilaZaglavljaProdaje pravila(conn_);
        // The number is taken first because the copy request has to carry it, along with the unit
        // read from the base document.
        r.broj = pravila.IduciBrojZakljucano(
            documents::KljucBroja{z.dokumentID, z.radnaOrganizacijaID, pj, z.datum});
        ZahtjevKopije k;
        k.izvorID = z.temeljID;
        k.radnaOrganizacijaID = z.radnaOrganizacijaID;
        k.poslovnaJedinicaID = pj;
        k.dokumentID = z.dokumentID;
        k.datum = z.datum;
        k.broj = r.broj;
        k.klasa = QStringLiteral("Računi");
        k.korisnik = z.korisnik;
        // The copier works on the same connection, so its rows belong to this transaction. The
        // returned ID is the invoice that all later steps change.
        r.id = KopiranjeDokumenta(conn_).Kopiraj(k, sada);
        // A null parameter keeps the value already on the copied header; only what was chosen in
        // the request replaces it.
        framework::Izvrsi(
            conn_,
            "UPDATE FakturiranjeZaglavlja SET FakturiraID = ISNULL(CAST(:fakturira AS uuid), FakturiraID), "
            "NacinPlacanjaID = ISNULL(CAST(:nacin AS uuid), NacinPlacanjaID) WHERE ID = :id",
            {{"fakturira", documents::GuidParametar(z.fakturiraID)},
             {"nacin", documents::GuidParametar(z.nacinPlacanjaID)},
             {"id", r.id}});

        // Every advance still standing on the base document is deducted at its own rate.
        ado::TADOQuery q(nullptr, QStringLiteral("qPredujmoviKonacnog"));
        q.SetConnection(&conn_);
        // An advance without a posting status must count as standing. ISNULL turns its mark into
        // an empty text, because comparing NULL with 'S' would drop the row.
        q.SQL.SetText(QStringLiteral(
            "SELECT CAST(p.ID AS text) AS ID FROM FakturiranjeZaglavljaReference ref "
            "JOIN FakturiranjeZaglavlja p ON p.ID = ref.RacunID JOIN FakturiranjeDokumenti d ON d.ID = "
            "p.DokumentFakturiranjaID LEFT JOIN StatusiKnjizenja st ON st.ID = p.StatusKnjizenjaID "
            "WHERE ref.TemeljniDokumentID = :temelj AND ISNULL(d.RacuniZaPredujam, 0) = 1 AND "
            "ISNULL(st.Oznaka, '') <> "
            "'S' ORDER BY p.Datum, p.Broj"));
        q.Parameters.ParamByName("temelj").SetValue(z.temeljID);
        q.Open();
        // The IDs are collected and the query closed before the loop starts writing on the same
        // connection.
        QStringList predujmovi;
        for (; !q.Eof(); q.Next())
            predujmovi << q.FieldByName("ID").AsString();
        q.Close();
        for (const QString& p : predujmovi) {
            // Numbering goes on from the highest existing item: after copied items 1 to 4, an
            // advance with two items gets 5 and 6, and the next advance starts at 7 because MAX is
            // read again. Price and tax rates are kept while quantity and amount change sign, so 1
            // x 100 becomes -1 x 100 = -100. A return of amount -40 becomes +40, so an advance of
            // 100 with a return of 40 deducts 60.
            framework::Izvrsi(
                conn_,
                "INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, IzlaznaKolicina, "
                "IzlaznaCijena, IzlazniIznos, PorezNaDodanuVrijednostID, PorezNaDodanuVrijednostPosto, "
                "PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, NamjenaID, InsertUser, UpdateUser, InsertTime, "
                "UpdateTime) "
                "SELECT CAST(:z AS uuid), (SELECT ISNULL(MAX(RedniBroj), 0) FROM FakturiranjeStavke WHERE "
                "ZaglavljeID = "
                "CAST(:z AS uuid)) + row_number() OVER (ORDER BY s.RedniBroj), s.RobaID, s.RobaNaziv, "
                "-s.IzlaznaKolicina, "
                "s.IzlaznaCijena, -s.IzlazniIznos, s.PorezNaDodanuVrijednostID, "
                "s.PorezNaDodanuVrijednostPosto, "
                "s.PorezNaPotrosnjuID, s.PorezNaPotrosnjuPosto, s.NamjenaID, :korisnik, :korisnik, :sada, "
                ":sada "
                "FROM FakturiranjeStavke s WHERE s.ZaglavljeID = :predujam",
                {{"z", r.id}, {"korisnik", z.korisnik}, {"sada", sada}, {"predujam", p}});
            // Here the advance is the earlier document and the final invoice the later one. The
            // link to the base document itself goes into FakturiranjeVeze below.
            upisiReferencu(conn_, p, r.id, fiskal::DohvatiIznosDokumenta(conn_, p), false, sada.date());
        }
        framework::Izvrsi(conn_,
                          "INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (:temelj, :racun)",
                          {{"temelj", z.temeljID}, {"racun", r.id}});
        // Comes after the last deduction, so that the refresh covers the copied items and the
        // reversed advances alike.
        pravila.OsvjeziZaglavlje(r.id, z.radnaOrganizacijaID);
        // This method assigns no fiscal number itself, so the result carries what the header holds
        // after the copy and the refresh, which may be null.
        r.fiskalniBroj = framework::Skalar(
            conn_, "SELECT FiskalniBroj FROM FakturiranjeZaglavlja WHERE ID = :id", {{"id", r.id}});
    });
    return r;
}

// Chooses the document kinds to offer. A private buyer is decided first, and the payment method is
// then ignored; for other buyers, payment by "Gotovinski račun" offers the cash kinds and any
// other method those marked for advances.
QString RacunZaPredujam::SqlVrsta(bool kupacGradanin, const QString& nacinPlacanja) {
    QString uvjet;
    if (kupacGradanin)
        uvjet = QStringLiteral(
            "k.Naziv LIKE '%Gotovinski račun%' OR ISNULL(d.OmogucenaProdajaNaTransakcijski, 0) = 1");
    else if (nacinPlacanja != QStringLiteral("Gotovinski račun"))
        uvjet = QStringLiteral("ISNULL(d.RacuniZaPredujam, 0) = 1");
    else
        uvjet = QStringLiteral("k.Naziv LIKE '%Gotovinski račun%'");
    // The LEFT JOIN keeps kinds without a class, which can still qualify through their own flags.
    // One of the conditions contains an OR without parentheses, so a further AND in this WHERE
    // would need them around uvjet.
    return QStringLiteral(
               "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d LEFT JOIN FakturiranjeKlaseDokumenata "
               "k ON k.ID = d.KlasaID WHERE ") +
           uvjet + QStringLiteral(" ORDER BY d.Naziv");
}

// Only goods flagged as an advance are offered; their ID becomes the robaID of the single item
// that Generiraj writes.
QString RacunZaPredujam::SqlRobe() {
    return QStringLiteral(
        "SELECT ID, Naziv FROM FakturiranjeRoba WHERE ISNULL(Predujam, 0) = 1 ORDER BY Naziv");
}

QString RacunZaPredujam::SqlDjelatnika() {
    // People without a mark are left out, which fits Provjeri, where a blank mark counts as no
    // person entered.
    return QStringLiteral(
        "SELECT ID, Naziv FROM FakturiranjeDjelatnici WHERE Oznaka IS NOT NULL ORDER BY Naziv");
}

QString RacunZaPredujam::FakturiraTemelja(const QString& temeljID) const {
    // Empty text comes back both when the base document does not exist and when it has nobody
    // entered; the caller cannot tell the two apart. The unit is read the same way below.
    return framework::Skalar(conn_,
                             "SELECT CAST(FakturiraID AS text) FROM FakturiranjeZaglavlja WHERE ID = :id",
                             {{"id", temeljID}})
        .toString();
}

QString RacunZaPredujam::PoslovnaJedinicaTemelja(const QString& temeljID) const {
    return framework::Skalar(
               conn_, "SELECT CAST(PoslovnaJedinicaID AS text) FROM FakturiranjeZaglavlja WHERE ID = :id",
               {{"id", temeljID}})
        .toString();
}

} // namespace sales::dokumenti
