/*
 * Turns a reservation into a sale by copying rows inside the database. Provjeri decides whether
 * the request may go ahead; Generiraj runs it first, then locks the source and writes the new
 * documents in one transaction. Both new headers are described by a PravilaKopije, which pairs
 * lower-case column names with SQL expressions and carries the values those expressions bind. The
 * charge document, if a follow-up kind is given, comes first with negated lines, then the sales
 * document, its links and last the status "F" on the source. Refusals travel as text: empty means
 * go on, and Generiraj throws the rest as std::runtime_error.
 */
#include "sales/dokumenti/StornoIGeneriranjeProdaje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "sales/dokumenti/KopijaRedova.h"

#include <stdexcept>

namespace sales::dokumenti {

namespace {

// Columns that tell what has happened to the source, such as its posting status, its sending as an
// e-invoice and its closing; both new headers list them in izuzeti. DatumIzdavanja, FiskalniBroj
// and Zakljucen get expressions of their own in Generiraj, and the sales document also takes
// PoslovniProcesID and eRacunVrstaDokumentaID from its kind.
const char* const kNePrenoseProdaji[] = {
    "StatusKnjizenjaID", "PoslovniProcesID", "eRacunVrstaDokumentaID", "ElectronicID", "DravikElectronicID",
    "eStatusiID",        "eRacunSentTime",   "DatumIzdavanja",         "FiskalniBroj", "Zakljucen"};
// Fiscal marks that belong to the source's own receipt and are written as NULL in the copies. A
// JIR carried over would make a new document look fiscalized.
const char* const kPrazniFiskalniProdaje[] = {"FisZastitniKodIzdavatelja",
                                              "FisZastitniKodJeBezPotpisa",
                                              "FisOznakaNaknadneDostave",
                                              "FisOznakaParagonRacuna",
                                              "FisJIR",
                                              "FisIznosUkupno",
                                              "FisSpecificnaNamjena"};

// A null scalar becomes an empty string, so the caller needs just one isEmpty() test.
QString tekstProdaje(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// An empty answer means that nothing was generated yet. The answer holds only for the moment it is
// given, so Generiraj asks after it has locked the source row.
QString StornoIGeneriranjeProdaje::VecGeneriran(const QString& izvorID) const {
    return fiskal::ProvjeriGeneriraniDokument(conn_, izvorID);
}

// Stops at the first failed check and returns its text. A class other than the two tested here,
// such as "Prodaja", passes without conditions.
QString StornoIGeneriranjeProdaje::Provjeri(const ZahtjevGeneriranjaProdaje& z) const {
    if (z.klasa == QStringLiteral("Gotovinski računi")) {
        ado::TADOQuery q(nullptr, QStringLiteral("qNezakljuceniGotovinski"));
        q.SetConnection(&conn_);
        // The LEFT JOIN with ISNULL counts an invoice without a status as unclosed; a bare NULL in
        // NOT IN would drop it from the result. The cast removes the time, so an invoice entered
        // at 14:30 still matches the date. The unit is not in the filter: an open invoice in
        // another unit of the same organization blocks as well.
        q.SQL.SetText(QStringLiteral("SELECT z.Broj, z.Datum, d.Naziv AS Dokument, ISNULL(s.Naziv, '') AS "
                                     "Status FROM FakturiranjeZaglavlja z "
                                     "JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
                                     "LEFT JOIN StatusiKnjizenja s ON s.ID = z.StatusKnjizenjaID "
                                     "WHERE z.RadnaOrganizacijaID = :ro AND z.DokumentFakturiranjaID = :dok "
                                     "AND CAST(z.Datum AS date) = :datum "
                                     "AND ISNULL(s.Oznaka, '') NOT IN ('Z', 'K', 'S') ORDER BY z.Broj"));
        q.Parameters.ParamByName("ro").SetValue(z.radnaOrganizacijaID);
        q.Parameters.ParamByName("dok").SetValue(z.dokumentID);
        q.Parameters.ParamByName("datum").SetValue(z.datum);
        q.Open();
        if (!q.IsEmpty()) {
            // Lists the blocking invoices one per line, for example "7. 05.03.2024 Gotovinski
            // račun [Otvoren]", with empty brackets for an invoice that has no status.
            QString poruka = QStringLiteral(
                "Generiranje dokumenata nije moguće zbog nezaključenih gotovinskih računa:\r\n");
            for (; !q.Eof(); q.Next())
                poruka += "\r\n" + q.FieldByName("Broj").AsString() + ". " +
                          q.FieldByName("Datum").AsDateTime().date().toString("dd.MM.yyyy") + " " +
                          q.FieldByName("Dokument").AsString() + " [" + q.FieldByName("Status").AsString() +
                          "]";
            return poruka;
        }
        if (z.fakturiraID.isEmpty())
            return QStringLiteral("Niste izabrali djelatnika.");
        // Counts the clerk only if the three fields are filled in; NULL is treated like blank
        // text. The filter on ID makes the result 0 or 1, and an ID that matches no clerk also
        // ends in the refusal below.
        const int potpun =
            framework::Skalar(
                conn_,
                "SELECT COUNT(*) FROM FakturiranjeDjelatnici WHERE ID = :id AND ISNULL(Identifikator, '') "
                "<> '' AND ISNULL(OIB, '') <> '' AND ISNULL(Oznaka, '') <> ''",
                {{"id", z.fakturiraID}})
                .toInt();
        if (potpun == 0)
            return QStringLiteral("Izabrani djelatnik mora imati Oznaku, OIB i Identifikator.");
    }
    // An invoice of this class needs a payment method and a clerk, but the clerk's own data is not
    // examined as it is for cash invoices.
    if (z.klasa == QStringLiteral("Računi")) {
        if (z.nacinPlacanjaID.isEmpty())
            return QStringLiteral("Niste izabrali način plaćanja.");
        if (z.fakturiraID.isEmpty())
            return QStringLiteral("Niste izabrali djelatnika.");
    }
    return {};
}

RezultatGeneriranjaProdaje StornoIGeneriranjeProdaje::Generiraj(const ZahtjevGeneriranjaProdaje& z,
                                                                const QDateTime& sada) const {
    // Runs before the transaction opens, so a refused request takes no locks.
    const QString greska = Provjeri(z);
    if (!greska.isEmpty())
        throw std::runtime_error(greska.toStdString());
    RezultatGeneriranjaProdaje r;
    framework::UTransakciji(conn_, [&] {
        // Looked up before the first insert because the last step needs it: without a status "F"
        // the source could not be marked, so the whole operation is refused here.
        const QString statusF = tekstProdaje(
            framework::Skalar(conn_, "SELECT ID FROM StatusiKnjizenja WHERE Oznaka = 'F' LIMIT 1"));
        if (statusF.isEmpty())
            throw std::runtime_error(
                "Ažurirajte statuse knjiženja.\r\nNe postoji status knjiženja s oznakom F");
        // The source is locked, so a second generation waits and then finds the first.
        if (framework::Skalar(conn_, "SELECT ID FROM FakturiranjeZaglavlja WHERE ID = :id FOR UPDATE",
                              {{"id", z.izvorID}})
                .isNull())
            throw std::runtime_error("Nije pronađeno zaglavlje.");
        const QString vec = VecGeneriran(z.izvorID);
        if (!vec.isEmpty())
            throw std::runtime_error(vec.toStdString());

        // Taken from the class of the sales document, but it steers the header rules of both new
        // documents.
        const bool racun =
            z.klasa == QStringLiteral("Računi") || z.klasa == QStringLiteral("Gotovinski računi");
        documents::PravilaZaglavljaProdaje pravila(conn_);
        // The header rules both new documents share.
        auto zaglavlje = [&](const QString& dokumentID, int broj) {
            // Carries the new document's unit, kind, date and number into the fiscal numbering.
            // DatumIzdavanja and FiskalniBroj are read back from it below, so the call must come
            // before the values are bound.
            fiskal::TFiskalnoZaglavlje f;
            f.PoslovnaJedinicaID = z.poslovnaJedinicaID;
            f.DokumentFakturiranjaID = dokumentID;
            f.Datum = z.datum;
            f.Broj = broj;
            fiskal::ZakljuciDokumentFiskalnimBrojem(conn_, z.radnaOrganizacijaID, &f, false, sada);
            PravilaKopije h;
            // Keys are lowered to match the lower-case names used for the other expressions.
            for (const char* s : kNePrenoseProdaji)
                h.izuzeti.insert(QString(s).toLower());
            for (const char* s : kPrazniFiskalniProdaje)
                h.izrazi.insert(QString(s).toLower(), "NULL");
            h.izrazi.insert("broj", "CAST(:broj AS integer)");
            h.izrazi.insert("datum", "CAST(:datum AS timestamp)");
            h.izrazi.insert("poslovnajedinicaid", "CAST(:pj AS uuid)");
            h.izrazi.insert("dokumentfakturiranjaid", "CAST(:dok AS uuid)");
            // The buyer's ID and the stored name change together, so the header cannot show one
            // buyer's name beside another's ID. With no buyer chosen, no expression is set for
            // either column.
            if (!z.poslovniPartnerID.isEmpty()) {
                h.izrazi.insert("poslovnipartnerid", "CAST(:partner AS uuid)");
                h.izrazi.insert("poslovnipartner",
                                "(SELECT Naziv1 FROM PoslovniPartneri WHERE ID = CAST(:partner AS uuid))");
            }
            // Set even when no due date was chosen; an invalid date is bound as NULL below, so the
            // source's due date does not carry over.
            h.izrazi.insert("valuta", "CAST(:valuta AS timestamp)");
            if (z.neInicijalizirajOpis)
                h.izrazi.insert("opis", "NULL");
            if (z.neInicijalizirajNapomenu)
                h.izrazi.insert("napomena", "NULL");
            h.izrazi.insert("iznosukupnopotrazuje", "0");
            if (racun) {
                h.izrazi.insert("fisdatumvrijemeizdavanja", "CAST(:sada AS timestamp)");
                if (!z.nacinPlacanjaID.isEmpty())
                    h.izrazi.insert("nacinplacanjaid", "CAST(:nacin AS uuid)");
            }
            if (!z.fakturiraID.isEmpty())
                h.izrazi.insert("fakturiraid", "CAST(:fakturira AS uuid)");
            h.izrazi.insert("datumizdavanja", "CAST(:izdavanje AS timestamp)");
            h.izrazi.insert("fiskalnibroj", "CAST(:fbroj AS integer)");
            h.izrazi.insert("zakljucen", "0");
            h.izrazi.insert("inserttime", "CAST(:sada AS timestamp)");
            h.izrazi.insert("updatetime", "CAST(:sada AS timestamp)");
            h.izrazi.insert("insertuser", "CAST(:korisnik AS text)");
            h.izrazi.insert("updateuser", "CAST(:korisnik AS text)");
            // Binds the whole set, including values whose expression was left out above, such as
            // :partner without a chosen buyer. Dates go in as midnight of the day, while :sada is
            // the same instant in both documents.
            h.vrijednosti = {
                {"sada", sada},
                {"broj", broj},
                {"datum", QDateTime(z.datum, QTime(0, 0))},
                {"pj", documents::GuidParametar(z.poslovnaJedinicaID)},
                {"dok", documents::GuidParametar(dokumentID)},
                {"partner", documents::GuidParametar(z.poslovniPartnerID)},
                {"valuta", z.valuta.isValid() ? QVariant(QDateTime(z.valuta, QTime(0, 0))) : QVariant()},
                {"nacin", documents::GuidParametar(z.nacinPlacanjaID)},
                {"fakturira", documents::GuidParametar(z.fakturiraID)},
                {"izdavanje", f.DatumIzdavanja.isValid() ? QVariant(f.DatumIzdavanja) : QVariant()},
                {"fbroj", f.FiskalniBroj},
                {"korisnik", z.korisnik}};
            return h;
        };
        // With trenutniNaziv the line takes the article's present name and falls back to the name
        // stored on the source line when there is none. The expressions depend on the aliases r
        // (article) and s (source line) in the copying SELECT.
        auto stavke = [&](bool trenutniNaziv) {
            PravilaKopije s;
            if (trenutniNaziv)
                s.izrazi.insert("robanaziv", "ISNULL(r.Naziv, s.RobaNaziv)");
            if (z.neInitOpisStavke)
                s.izrazi.insert("opis", "NULL");
            s.izrazi.insert("inserttime", "CAST(:sada AS timestamp)");
            s.izrazi.insert("updatetime", "CAST(:sada AS timestamp)");
            s.izrazi.insert("insertuser", "CAST(:korisnik AS text)");
            s.izrazi.insert("updateuser", "CAST(:korisnik AS text)");
            s.vrijednosti = {{"sada", sada}, {"korisnik", z.korisnik}};
            return s;
        };

        // 1. The charge document in the follow-up kind, numbered in its counter.
        if (!z.sljedecaVrstaID.isEmpty()) {
            // The number is drawn inside the transaction and stored first, because the header
            // rules on the next statement already use it.
            r.zaduzenjeBroj = pravila.IduciBrojZakljucano(documents::KljucBroja{
                z.sljedecaVrstaID, z.radnaOrganizacijaID, z.poslovnaJedinicaID, z.datum});
            r.zaduzenjeID = KopirajZaglavlje(conn_, z.izvorID, zaglavlje(z.sljedecaVrstaID, r.zaduzenjeBroj));
            // The rules are completed before the copy, so the lines are inserted with negated
            // values and need no later update.
            PravilaKopije s = stavke(true);
            Negiraj(s, StupciTablice(conn_, "FakturiranjeStavke"), {"IzlaznaKolicina", "IzlazniIznos"}, "s");
            KopirajStavke(conn_, z.izvorID, r.zaduzenjeID, s);
            // Comes after the lines are in, since the header is refreshed from a document that
            // must already be complete. The sales document follows the same order.
            pravila.OsvjeziZaglavlje(r.zaduzenjeID, z.radnaOrganizacijaID);
        }

        // 2. The sales document, with the number from the dialog and the kind's e-invoice data.
        PravilaKopije h = zaglavlje(z.dokumentID, z.broj);
        // These subselects reuse :dok, which the shared rules have already bound to the sales
        // document's kind.
        h.izrazi.insert("poslovniprocesid",
                        "(SELECT PoslovniProcesID FROM FakturiranjeDokumenti WHERE ID = CAST(:dok AS uuid))");
        h.izrazi.insert(
            "eracunvrstadokumentaid",
            "(SELECT eRacunVrstaDokumentaID FROM FakturiranjeDokumenti WHERE ID = CAST(:dok AS uuid))");
        h.izrazi.insert("natemelju", "''");
        r.prodajaID = KopirajZaglavlje(conn_, z.izvorID, h);
        // The job types hang on the new header's ID, so the header has to exist first. They are
        // copied for the sales document and not for the charge document.
        framework::Izvrsi(
            conn_,
            "INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv, Opis) "
            "SELECT CAST(:novi AS uuid), RedniBroj, Naziv, Opis FROM FakturiranjeZaglavljaVrstePosla "
            "WHERE ZaglavljeID = :izvor ORDER BY RedniBroj",
            {{"novi", r.prodajaID}, {"izvor", z.izvorID}});
        // The lines keep the article names and the signs they have on the source, unlike those of
        // the charge document.
        KopirajStavke(conn_, z.izvorID, r.prodajaID, stavke(false));
        pravila.OsvjeziZaglavlje(r.prodajaID, z.radnaOrganizacijaID);

        // 3. The links and the status "F" on the source.
        framework::Izvrsi(conn_,
                          "INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (:izvor, :prodaja)",
                          {{"izvor", z.izvorID}, {"prodaja", r.prodajaID}});
        framework::Izvrsi(
            conn_,
            "INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) VALUES (:izvor, :prodaja)",
            {{"izvor", z.izvorID}, {"prodaja", r.prodajaID}});
        // Done last and in the same transaction, so the source carries "F" only if both documents
        // and the links were stored. An exception earlier in the block leaves its status as it
        // was.
        framework::Izvrsi(conn_, "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = :f WHERE ID = :izvor",
                          {{"f", statusF}, {"izvor", z.izvorID}});
    });
    return r;
}

// The class names must stay identical to the literals compared in Provjeri and Generiraj; a
// renamed class would drop out of this list and skip its checks.
QString StornoIGeneriranjeProdaje::SqlVrsta() {
    return QStringLiteral(
        "SELECT d.ID, d.Naziv FROM FakturiranjeDokumenti d JOIN FakturiranjeKlaseDokumenata "
        "k ON k.ID = d.KlasaID WHERE k.Naziv IN ('Računi', 'Gotovinski računi', 'Prodaja') "
        "ORDER BY d.Naziv");
}

// Sets the same status as the last step of Generiraj, but as a single statement without the checks
// or the lock on the source.
void StornoIGeneriranjeProdaje::OznaciGeneriran(const QString& izvorID) const {
    framework::Izvrsi(conn_,
                      "UPDATE FakturiranjeZaglavlja SET StatusKnjizenjaID = (SELECT ID FROM StatusiKnjizenja "
                      "WHERE Oznaka = 'F' LIMIT 1) WHERE ID = :id",
                      {{"id", izvorID}});
}

} // namespace sales::dokumenti
