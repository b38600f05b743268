/*
 * Makes a sales document out of an existing one, in two steps that both start by reading the
 * source and the chosen kind through procitaj. ProvjeriProdaju only reads and answers with a text,
 * empty when generating may go on. GenerirajProdaju then writes: an accompanying charge document
 * where the source's kind names one, the sales header with its items, the links between the
 * documents, and lastly the source's new status. It doesn't repeat the checks, so they have to be
 * called first. A final invoice for an advance takes a shorter path, with no charge document and
 * no copied items.
 */
#include "sales/pregled/GeneratorProdaje.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/StavkeZaduzenja.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace sales::pregled {

namespace {

// What the confirm reads of the source and the chosen kind.
struct Vrste {
    // The izvor flags and the "ne" flags come from the source document and its kind; izlazni,
    // ulazni, prodajna and the texts at the end belong to the chosen kind.
    bool izvorIzlazni = false, izvorUlazni = false, neKontroliraj = false, izvorImaRobu = false;
    bool neInicijalizirajOpis = false, neInicijalizirajNapomenu = false, neInitOpisStavke = false;
    // The kind of charge document the source's kind asks for; empty means that none is made.
    QString zaduzenjeID, izvorPJ;
    QDate izvorDatum;
    bool izlazni = false, ulazni = false, prodajna = false;
    QString klasa, naziv, poslovniProcesID, eRacunVrstaDokumentaID;
};

// Reads everything in one row. The chosen kind is joined with LEFT JOIN, so an unknown one leaves
// its flags false and its texts empty, while a missing source leaves no row at all. ImaRobu is
// true as soon as one item's goods are not a service.
Vrste procitaj(ado::TADOConnection& conn, const PodaciProdaje& p) {
    ado::TADOQuery q(nullptr, QStringLiteral("qVrste"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT COALESCE(d.Izlazni, 0) AS IzvorIzlazni, COALESCE(d.Ulazni, 0) AS IzvorUlazni, "
        "COALESCE(d.NeKontrolirajPostavkeDokumenta, 0) AS NeKontroliraj, COALESCE(d.NeInicijalizirajOpis, 0) "
        "AS "
        "NeOpis, COALESCE(d.NeInicijalizirajNapomenu, 0) AS NeNapomenu, COALESCE(d.NeInitOpisStavke, 0) AS "
        "NeOpisStavke, d.GeneriranjeNovogDokumentaDefDokumentID AS ZaduzenjeID, z.PoslovnaJedinicaID AS "
        "IzvorPJ, "
        "z.Datum AS IzvorDatum, EXISTS (SELECT 1 FROM FakturiranjeStavke s JOIN FakturiranjeRoba r ON r.ID = "
        "s.RobaID "
        "WHERE s.ZaglavljeID = z.ID AND COALESCE(r.Usluga, 0) = 0) AS ImaRobu, COALESCE(n.Izlazni, 0) AS "
        "Izlazni, "
        "COALESCE(n.Ulazni, 0) AS Ulazni, COALESCE(k.Prodaja, 0) AS Prodajna, k.Naziv AS Klasa, n.Naziv, "
        "n.PoslovniProcesID, n.eRacunVrstaDokumentaID FROM FakturiranjeZaglavlja z JOIN "
        "FakturiranjeDokumenti d ON "
        "d.ID = z.DokumentFakturiranjaID LEFT JOIN FakturiranjeDokumenti n ON n.ID = CAST(:dok AS uuid) LEFT "
        "JOIN "
        "FakturiranjeKlaseDokumenata k ON k.ID = n.KlasaID WHERE z.ID = CAST(:izvor AS uuid)"));
    q.Parameters.ParamByName(QStringLiteral("dok")).SetValue(documents::GuidParametar(p.dokumentID));
    q.Parameters.ParamByName(QStringLiteral("izvor")).SetValue(documents::GuidParametar(p.izvorID));
    q.Open();
    // The callers use the result without asking whether the source was found, so a source deleted
    // in the meantime has to end here.
    if (q.IsEmpty())
        throw std::runtime_error("The source document no longer exists");
    // The flags are numbers that the query turns from null into 0, so a flag never set reads as
    // false. ImaRobu comes from EXISTS and is a real boolean, which is why it is read separately.
    auto b = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f)).AsInteger() == 1; };
    Vrste v;
    v.izvorIzlazni = b("IzvorIzlazni");
    v.izvorUlazni = b("IzvorUlazni");
    v.neKontroliraj = b("NeKontroliraj");
    v.neInicijalizirajOpis = b("NeOpis");
    v.neInicijalizirajNapomenu = b("NeNapomenu");
    v.neInitOpisStavke = b("NeOpisStavke");
    v.zaduzenjeID = documents::ID(q.FieldByName(QStringLiteral("ZaduzenjeID")).Value());
    v.izvorPJ = q.FieldByName(QStringLiteral("IzvorPJ")).AsString();
    v.izvorDatum = q.FieldByName(QStringLiteral("IzvorDatum")).AsDateTime().date();
    v.izvorImaRobu = q.FieldByName(QStringLiteral("ImaRobu")).AsBoolean();
    v.izlazni = b("Izlazni");
    v.ulazni = b("Ulazni");
    v.prodajna = b("Prodajna");
    v.klasa = q.FieldByName(QStringLiteral("Klasa")).AsString();
    v.naziv = q.FieldByName(QStringLiteral("Naziv")).AsString();
    v.poslovniProcesID = documents::ID(q.FieldByName(QStringLiteral("PoslovniProcesID")).Value());
    v.eRacunVrstaDokumentaID = documents::ID(q.FieldByName(QStringLiteral("eRacunVrstaDokumentaID")).Value());
    return v;
}

} // namespace

// Returns an empty text when generating may go on, otherwise the message that stops it. The checks
// run from the accounting year through the direction of the goods and open cash invoices to the
// required choices, and the first group that fails ends the run.
QString ProvjeriProdaju(ado::TADOConnection& conn, const PodaciProdaje& p, const Pitanje& pitaj) {
    const Vrste v = procitaj(conn, p);
    // Only the years are compared: 31 December and 1 January raise the question although they are
    // a day apart, and two dates within one year never do. A refusal returns a single space, which
    // has nothing to show but still differs from the empty text that means success.
    if (v.izvorDatum.year() != p.datum.year() &&
        !pitaj(
            QStringLiteral("Izabrani dokument i dokument prodaje kojeg želite generirati\r\nnisu u istoj "
                           "knjigovodstvenoj godini - provjerite datume!\r\n\r\nŽelite nastaviti generiranje "
                           "dokumenta pod tim uvjetima?"),
            true))
        return QStringLiteral(" ");
    // A final invoice for an advance copies no items, so none of the rules about goods and
    // direction are applied to it.
    if (!p.konacniPredujam) {
        QString razlozi;
        // Reasons are collected and returned together, so the user sees all that apply at once.
        if (!p.radniNalog && p.izabranIzlazni && v.izlazni && !v.neKontroliraj)
            razlozi += QStringLiteral("\r\n- Izlazni dokument ne možete proknjižiti kao izlazni.");
        if (!p.radniNalog && v.izvorImaRobu && !v.izvorIzlazni && !v.izlazni && !v.neKontroliraj)
            razlozi +=
                QStringLiteral("\r\n- U izvornom dokumentu postoji roba koja nije usluga a dokument nije "
                               "izlazni.\r\n   Takve dokumente morate proknjižiti kao izlazne.");
        // A narrower case of the rule above. For a source with goods that is neither incoming nor
        // outgoing, and a chosen kind that isn't outgoing, both reasons are listed.
        if (!p.radniNalog && v.izvorImaRobu && !v.izvorUlazni && !v.izvorIzlazni && !v.izlazni &&
            !v.neKontroliraj)
            razlozi +=
                QStringLiteral("\r\n- U izvornom dokumentu postoji roba koja nije usluga a dokument nije ni "
                               "ulazni ni izlazni.\r\n   Takve dokumente morate proknjižiti kao izlazne.");
        // The one rule for work orders; the three above are skipped for them.
        if (p.radniNalog && p.izabranIzlazni && v.ulazni)
            razlozi +=
                QStringLiteral("\r\n- Izlazni dokument Radnog naloga ne možete proknjižiti kao ulazni.");
        if (!razlozi.isEmpty())
            return QStringLiteral("Ne možete nastaviti iz ovih razloga: ") + razlozi;
    }
    // The class is recognised by its name, so renaming it in the database would switch off this
    // check and the ones below.
    if (v.klasa == QStringLiteral("Gotovinski računi")) {
        ado::TADOQuery q(nullptr, QStringLiteral("qOtvoreni"));
        q.SetConnection(&conn);
        // Looks for documents of the same entity, kind and day whose status is not Z, K or S. The
        // unit isn't part of the condition, so an open one in another unit blocks as well.
        // COALESCE matters: a document without a status would give null in NOT IN and drop out of
        // the list, whereas here it counts as open.
        q.SQL.SetText(QStringLiteral("SELECT z.Broj, z.Datum, s.Naziv AS Status FROM FakturiranjeZaglavlja z "
                                     "LEFT JOIN StatusiKnjizenja s ON "
                                     "s.ID = z.StatusKnjizenjaID WHERE z.RadnaOrganizacijaID = CAST(:ro AS "
                                     "uuid) AND z.DokumentFakturiranjaID = "
                                     "CAST(:dok AS uuid) AND CAST(z.Datum AS date) = CAST(:datum AS date) "
                                     "AND COALESCE(s.Oznaka, '') NOT IN "
                                     "('Z', 'K', 'S') ORDER BY z.Broj"));
        q.Parameters.ParamByName(QStringLiteral("ro"))
            .SetValue(documents::GuidParametar(p.radnaOrganizacijaID));
        q.Parameters.ParamByName(QStringLiteral("dok")).SetValue(documents::GuidParametar(p.dokumentID));
        q.Parameters.ParamByName(QStringLiteral("datum")).SetValue(QDateTime(p.datum, QTime(0, 0)));
        q.Open();
        QString popis;
        for (q.First(); !q.Eof(); q.Next())
            popis +=
                QStringLiteral("\r\n%1. %2 %3 [%4]")
                    .arg(q.FieldByName(QStringLiteral("Broj")).AsString(),
                         documents::TekstDatuma(q.FieldByName(QStringLiteral("Datum")).AsDateTime().date()),
                         v.naziv, q.FieldByName(QStringLiteral("Status")).AsString());
        // Each entry starts with its own line break and the heading already ends with one, so the
        // first two characters are cut off.
        if (!popis.isEmpty())
            return QStringLiteral(
                       "Generiranje dokumenata nije moguće zbog nezaključenih gotovinskih računa:\r\n") +
                   popis.mid(2);
    }
    if (v.klasa == QStringLiteral("Računi")) {
        if (p.nacinPlacanjaID.isEmpty())
            return QStringLiteral("Niste izabrali način plaćanja.");
        if (p.fakturiraID.isEmpty())
            return QStringLiteral("Niste izabrali djelatnika.");
    }
    // Cash invoices ask for no payment method, but their employee must have all three identifying
    // fields filled in.
    if (v.klasa == QStringLiteral("Gotovinski računi")) {
        if (p.fakturiraID.isEmpty())
            return QStringLiteral("Niste izabrali djelatnika.");
        // Null means that no row matched, whether the employee is missing or one of the fields is
        // null, empty or only spaces.
        if (documents::Skalar(
                conn,
                QStringLiteral(
                    "SELECT 1 FROM FakturiranjeDjelatnici WHERE ID = CAST(:id AS uuid) AND "
                    "trim(COALESCE(Identifikator, '')) <> '' AND trim(COALESCE(OIB, '')) <> '' AND "
                    "trim(COALESCE(Oznaka, '')) <> ''"),
                {{QStringLiteral("id"), documents::GuidParametar(p.fakturiraID)}})
                .isNull())
            return QStringLiteral("Izabrani djelatnik mora imati Oznaku, OIB i Identifikator.");
    }
    return {};
}

// Everything is written within one UTransakciji call, since the documents, their links and the
// source's status belong together. The lambda fills the result by reference. The caller supplies
// the current time, which becomes the issue time of an invoice.
RezultatProdaje GenerirajProdaju(ado::TADOConnection& conn, const PodaciProdaje& p, const QDateTime& sada) {
    RezultatProdaje r;
    framework::UTransakciji(conn, [&] {
        // Read again here and not taken over from the check, because the source may have changed
        // or gone since then.
        const Vrste v = procitaj(conn, p);
        documents::PravilaZaglavljaProdaje pravila(conn);
        const QString ulazni = documents::IDInternePrijenosnice(conn);

        // The accompanying charge document in the source's unit.
        if (!v.zaduzenjeID.isEmpty() && !p.konacniPredujam) {
            // Numbered in the source's unit, unlike the sales document below, which is numbered in
            // the chosen one.
            const int broj =
                pravila.IduciBrojZakljucano({v.zaduzenjeID, p.radnaOrganizacijaID, v.izvorPJ, p.datum});
            // Values that replace those of the source header in the copy. The unit isn't among
            // them, in keeping with the number taken for the source's unit.
            documents::Vrijednosti postavi{
                {QStringLiteral("Datum"), QDateTime(p.datum, QTime(0, 0))},
                {QStringLiteral("DokumentFakturiranjaID"), documents::GuidParametar(v.zaduzenjeID)},
                {QStringLiteral("Broj"), broj},
                {QStringLiteral("PoslovniPartnerID"), documents::GuidParametar(p.poslovniPartnerID)},
                {QStringLiteral("PoslovniPartner"), p.poslovniPartner}};
            // An empty QVariant stands for null, so the source's text isn't carried over; without
            // this entry the column isn't overridden.
            if (v.neInicijalizirajOpis)
                postavi << std::pair{QStringLiteral("Opis"), QVariant()};
            if (v.neInicijalizirajNapomenu)
                postavi << std::pair{QStringLiteral("Napomena"), QVariant()};
            r.zaduzenjeID = documents::KopirajZaglavljeZaduzenja(
                conn, p.izvorID, postavi, ulazni, documents::NekopiraniStupciGeneriranog(true));
            // Needs the ID of the new header, so it follows the copy, as it does for the sales
            // document below.
            documents::PrimijeniFiskalniBroj(conn, p.radnaOrganizacijaID, r.zaduzenjeID);
            // The items are priced for the chosen sales unit, not the source's, in the domestic
            // currency valid on the document's date.
            r.bezNabavneCijene = documents::UmetniStavkeZaduzenjaIzCjenika(
                conn, r.zaduzenjeID, p.izvorID, p.radnaOrganizacijaID, p.poslovnaJedinicaID,
                funkcije::IDDomaceValute(conn, QDateTime(p.datum, QTime(0, 0))), v.neInitOpisStavke, true);
        }

        // The sales document.
        const bool racun =
            v.klasa == QStringLiteral("Računi") || v.klasa == QStringLiteral("Gotovinski računi");
        // The number belongs to this combination of kind, entity, unit and date, so the same key
        // serves for the next number and for testing the wanted one.
        const documents::KljucBroja kljuc{p.dokumentID, p.radnaOrganizacijaID, p.poslovnaJedinicaID, p.datum};
        const int iduci = pravila.IduciBrojZakljucano(kljuc);
        // The wanted number is used only if it is positive and free. With 15 wanted and 18 next,
        // the result is 15 when no document has it, and 18 when one does or when 0 was passed.
        r.broj = p.broj > 0 && !pravila.PostojiBroj(kljuc, p.broj, QString()) ? p.broj : iduci;
        // An invalid due date is stored as null, and the amount starts from 0 so that the source's
        // total isn't carried into the copy.
        documents::Vrijednosti postavi{
            {QStringLiteral("Broj"), r.broj},
            {QStringLiteral("Datum"), QDateTime(p.datum, QTime(0, 0))},
            {QStringLiteral("PoslovnaJedinicaID"), documents::GuidParametar(p.poslovnaJedinicaID)},
            {QStringLiteral("DokumentFakturiranjaID"), documents::GuidParametar(p.dokumentID)},
            {QStringLiteral("Valuta"),
             p.valuta.isValid() ? QVariant(QDateTime(p.valuta, QTime(0, 0))) : QVariant()},
            {QStringLiteral("IznosUkupnoPotrazuje"), 0}};
        // With no partner chosen neither column is replaced. ID and name are set together so that
        // they can't point to different partners.
        if (!p.poslovniPartnerID.trimmed().isEmpty())
            postavi << std::pair{QStringLiteral("PoslovniPartnerID"),
                                 documents::GuidParametar(p.poslovniPartnerID)}
                    << std::pair{QStringLiteral("PoslovniPartner"), p.poslovniPartner};
        if (p.konacniPredujam) {
            QString proces = v.poslovniProcesID;
            // The chosen kind's own process has precedence; P7 is looked up only when the kind has
            // none.
            if (proces.isEmpty())
                proces = documents::ID(documents::Skalar(
                    conn,
                    QStringLiteral("SELECT ID FROM FakturiranjePoslovniProcesi WHERE Oznaka = "
                                   "'P7' LIMIT 1"),
                    {}));
            postavi << std::pair{QStringLiteral("PoslovniProcesID"), documents::GuidParametar(proces)}
                    << std::pair{QStringLiteral("NaTemelju"), QVariant()};
        }
        if (!v.eRacunVrstaDokumentaID.isEmpty())
            postavi << std::pair{QStringLiteral("eRacunVrstaDokumentaID"),
                                 documents::GuidParametar(v.eRacunVrstaDokumentaID)};
        if (v.neInicijalizirajOpis)
            postavi << std::pair{QStringLiteral("Opis"), QVariant()};
        if (v.neInicijalizirajNapomenu)
            postavi << std::pair{QStringLiteral("Napomena"), QVariant()};
        // Only the two invoice classes get an issue time and a payment method; other kinds are
        // generated without either being set here.
        if (racun) {
            postavi << std::pair{QStringLiteral("FisDatumVrijemeIzdavanja"), sada};
            if (!p.nacinPlacanjaID.isEmpty())
                postavi << std::pair{QStringLiteral("NacinPlacanjaID"),
                                     documents::GuidParametar(p.nacinPlacanjaID)};
        }
        if (!p.fakturiraID.isEmpty())
            postavi << std::pair{QStringLiteral("FakturiraID"), documents::GuidParametar(p.fakturiraID)};
        // Copies the source header except for the excluded columns, with the values gathered above
        // put in. The returned ID is what all the following statements attach to.
        r.prodajaID = documents::KopirajRed(conn, QStringLiteral("FakturiranjeZaglavlja"), p.izvorID,
                                            documents::NekopiraniStupciGeneriranog(false), postavi);
        documents::PrimijeniFiskalniBroj(conn, p.radnaOrganizacijaID, r.prodajaID);

        // Both IDs under the names used by the three statements below that copy or link from the
        // source to the new document.
        const documents::Vrijednosti obje{{QStringLiteral("izvor"), documents::GuidParametar(p.izvorID)},
                                          {QStringLiteral("novi"), documents::GuidParametar(r.prodajaID)}};
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeZaglavljaVrstePosla (ZaglavljeID, RedniBroj, Naziv, Opis) SELECT "
                "CAST(:novi AS uuid), RedniBroj, Naziv, Opis FROM FakturiranjeZaglavljaVrstePosla WHERE "
                "ZaglavljeID = CAST(:izvor AS uuid) ORDER BY RedniBroj"),
            obje);
        if (!p.konacniPredujam) {
            // The first three columns are left out because the INSERT below names them itself, and
            // a column named twice would make it fail. The times, users and servers describe the
            // source row's own history, so they aren't copied either.
            const QStringList stupci = documents::StupciZaKopiju(
                conn, QStringLiteral("FakturiranjeStavke"),
                {QStringLiteral("ZaglavljeID"), QStringLiteral("IzvornaStavkaID"), QStringLiteral("Opis"),
                 QStringLiteral("InsertTime"), QStringLiteral("InsertUser"), QStringLiteral("UpdateTime"),
                 QStringLiteral("UpdateUser"), QStringLiteral("InsertServer"),
                 QStringLiteral("UpdateServer")});
            // One column list serves both sides: "RobaID, Cijena" stays as it is for the target
            // and becomes "s.RobaID, s.Cijena" for the source. Each new item keeps the ID of the
            // one it came from in IzvornaStavkaID.
            documents::Izvrsi(
                conn,
                QStringLiteral(
                    "INSERT INTO FakturiranjeStavke (%1, ZaglavljeID, IzvornaStavkaID, Opis) SELECT %2, "
                    "CAST(:novi AS uuid), s.ID, %3 FROM FakturiranjeStavke s WHERE s.ZaglavljeID = "
                    "CAST(:izvor AS uuid)")
                    .arg(stupci.join(QStringLiteral(", ")),
                         QStringLiteral("s.") + stupci.join(QStringLiteral(", s.")),
                         v.neInitOpisStavke ? QStringLiteral("NULL") : QStringLiteral("s.Opis")),
                obje);
            // Has to follow the items, since the header was created with an amount of 0.
            pravila.OsvjeziZaglavlje(r.prodajaID, p.radnaOrganizacijaID);
        }
        // The pair is recorded in two tables with the source on one side and the new document on
        // the other; this is done for the final invoice too.
        documents::Izvrsi(
            conn,
            QStringLiteral(
                "INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES (CAST(:izvor AS uuid), "
                "CAST(:novi AS uuid)); INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) "
                "VALUES (CAST(:izvor AS uuid), CAST(:novi AS uuid))"),
            obje);
        // With no items copied, this row is what ties the final invoice to the advance's number,
        // date and amount. The amount is stored with its sign reversed, so an advance of 100.00 is
        // written as -100.00.
        if (p.konacniPredujam)
            documents::Izvrsi(
                conn,
                QStringLiteral(
                    "INSERT INTO FakturiranjeZaglavljaReference (TemeljniDokumentID, RacunID, "
                    "IdentifikatorPrethodnogDokumenta, DatumPrethodnogDokumenta, "
                    "IznosPrethodnogDokumenta, PovratPredujma) VALUES (CAST(:izvor AS uuid), CAST(:novi "
                    "AS uuid), :oznaka, :datum, :iznos, 0)"),
                {{QStringLiteral("izvor"), documents::GuidParametar(p.izvorID)},
                 {QStringLiteral("novi"), documents::GuidParametar(r.prodajaID)},
                 {QStringLiteral("oznaka"), fiskal::DohvatiBrojRacunaZaIspis(conn, p.izvorID)},
                 {QStringLiteral("datum"), QDateTime(v.izvorDatum, QTime(0, 0))},
                 {QStringLiteral("iznos"), -fiskal::DohvatiIznosDokumenta(conn, p.izvorID)}});
        // Comes last and on both paths, so the source changes status only after the new documents
        // and links have been written.
        framework::StatusiKnjizenja(conn).PostaviStatus(QStringLiteral("FakturiranjeZaglavlja"), p.izvorID,
                                                        QStringLiteral("F"));
    });
    return r;
}

} // namespace sales::pregled
