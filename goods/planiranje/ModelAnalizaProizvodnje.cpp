/*
 * Builds the SQL texts for the pick lists and document overview of production analysis, checks the
 * users' entries, and generates charge and discharge documents from source documents. The Sql...
 * functions only return text: some leave :ro for the caller to bind, while SqlUvida writes its
 * values in as quoted literals. The Provjeri... functions return the messages to show, with an
 * empty result meaning that the entries pass; the generators do not call them, so the caller has
 * to check first. Both generators take their sources from izvoriBez, which leaves out documents
 * that already have a link row, so a linked source is not taken again by a later run. The shared
 * state is the connection conn_.
 */
#include "goods/planiranje/ModelAnalizaProizvodnje.h"

#include "documents/Zajednicko.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "goods/proizvodnja/GeneriranjeZaduzenjaIzSastavnica.h"
#include "platform/ado/EAbort.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/rtl/SqlLiteral.h"

#include <algorithm>

namespace goods::planiranje {

namespace {

// The literals here hold Croatian letters as UTF-8 bytes, so they have to be decoded as UTF-8 to
// match the names in the database and to show correctly.
QString utf8(const char* t) {
    return QString::fromUtf8(t);
}

// The inner quotes are part of the text, because the list goes straight into an IN (...) clause.
// SqlVrstaProizvodnje and SqlUvida share it, so the kinds offered and the documents listed stay
// within the same classes. A name must match the class's Naziv exactly.
const char* kKlaseProizvodnje =
    "'Prijemni listovi proizvodnje', 'Primke proizvodnje', 'Izdatnice proizvodnje', "
    "'Narudžbenice proizvodnji', 'Predlošci za narudžbenice proizvodnji'";

} // namespace

// With a null oznaka the list has the organisation's units without a further filter; otherwise
// oznaka is the name of a flag column that must be 1. It becomes part of the statement unquoted,
// so pass only a column name fixed in code.
QString ModelAnalizaProizvodnje::SqlJedinica(const char* oznaka) {
    return QStringLiteral(
               "SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE RadnaOrganizacijaID = "
               "CAST(:ro AS uuid)") +
           (oznaka ? QStringLiteral(" AND %1 = 1").arg(utf8(oznaka)) : QString()) +
           QStringLiteral(" ORDER BY Naziv");
}

// ISNULL makes a unit whose flag was never filled count as active: NULL becomes 0, and 0 <> 1
// holds. Without it the comparison with NULL would drop the unit.
QString ModelAnalizaProizvodnje::SqlAktivnihJedinica() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice WHERE "
                          "RadnaOrganizacijaID = CAST(:ro AS uuid) AND ISNULL(StatusNijeAktivna, 0) "
                          "<> 1 ORDER BY Naziv");
}

// Not limited to one organisation, so unlike the two queries above it has no :ro to bind.
QString ModelAnalizaProizvodnje::SqlSvihJedinica() {
    return QStringLiteral("SELECT ID, Oznaka, Naziv FROM FakturiranjePoslovneJedinice ORDER BY Naziv");
}

// uvjet is placed after WHERE as raw SQL and may use the aliases d and k. The LEFT JOIN keeps
// kinds without a class only as long as the condition does not test k: a comparison such as
// k.Naziv = '...' is not true for NULL and drops them.
QString ModelAnalizaProizvodnje::SqlVrsta(const QString& uvjet) {
    return QStringLiteral("SELECT d.ID, d.Oznaka, d.Naziv FROM FakturiranjeDokumenti d LEFT JOIN "
                          "FakturiranjeKlaseDokumenata k "
                          "ON k.ID = d.KlasaID WHERE ") +
           uvjet + QStringLiteral(" ORDER BY d.Naziv");
}

QString ModelAnalizaProizvodnje::SqlKlase(const char* klasa) {
    return SqlVrsta(QStringLiteral("k.Naziv = ") + rtl::QuotedStr(utf8(klasa)));
}

// The list already carries its quotes, so it must not go through QuotedStr as the single name in
// SqlKlase does.
QString ModelAnalizaProizvodnje::SqlVrstaProizvodnje() {
    return SqlVrsta(QStringLiteral("k.Naziv IN (") + utf8(kKlaseProizvodnje) + ")");
}

QString ModelAnalizaProizvodnje::SqlPartneraUvida() {
    // The pick list's partner-status filter reads the kind flags.
    return QStringLiteral("SELECT ID, Naziv1 AS Naziv, Naziv2, PorezniBroj, MaticniBroj, Mjesto, Adresa, "
                          "Telefon, Kupac, Dobavljac, Proizvodjac, Uvoznik, Prijevoznik, "
                          "NeprofitnaOrganizacija, ProracunskaOrganizacija, InternaOrganizacijskaJedinica, "
                          "NijeUSustavuPDVa, NeDozvoliProdajuNaDokument, ProdajaNaOdgodu, ProdajaNaKredit, "
                          "UgovorniPartner, KupacUljeZaLozenje, KupacPlaviDizel, Kategorija1, Kategorija2, "
                          "KontaktOsoba FROM PoslovniPartneri ORDER BY Naziv1");
}

QString ModelAnalizaProizvodnje::SqlDjelatnika() {
    return QStringLiteral("SELECT ID, Ime AS Naziv FROM FakturiranjeDjelatnici ORDER BY Ime");
}

// Only goods that occur as an item in one of the organisation's bills are offered. A material used
// in several bills would come up once per item without DISTINCT.
QString ModelAnalizaProizvodnje::SqlRepromaterijala() {
    return QStringLiteral("SELECT DISTINCT r.ID, r.Naziv FROM FakturiranjeRoba r JOIN "
                          "ProizvodnjaSastavniceStavke ss ON ss.RobaID = r.ID JOIN "
                          "ProizvodnjaSastavniceZaglavlja sz ON sz.ID = ss.ZaglavljeID WHERE "
                          "sz.RadnaOrganizacijaID = CAST(:ro AS uuid) ORDER BY r.Naziv");
}

// Emptiness is tested first, so two unselected units give the message about the missing choice and
// not the one about equal units.
QString ModelAnalizaProizvodnje::ProvjeriPrijenos(const QString& iz, const QString& u) {
    if (iz.isEmpty() || u.isEmpty())
        return QStringLiteral("Niste izabrali poslovnu jedinicu.");
    // This compares text, case included, so both identifiers must come in the same written form.
    if (iz == u)
        return QStringLiteral("Poslovne jedinice moraju biti različite.");
    return {};
}

// Each filter left empty or unticked adds no condition, so with nothing chosen the result is the
// organisation's documents of the production classes. The text has no parameters and can be run as
// it stands.
QString ModelAnalizaProizvodnje::SqlUvida(const UvjetiUvida& u) {
    // The partner is joined with LEFT JOIN because a document may have none; kind, unit and class
    // are inner joins, so a document lacking one of them is not listed.
    QString sql =
        QStringLiteral(
            "SELECT z.ID, z.RadnaOrganizacijaID, z.DokumentFakturiranjaID, z.Datum, z.Broj, "
            "z.PoslovniPartnerID, pp.Naziv1 AS PoslovniPartner, d.Naziv AS Dokument, d.Ulazni, 0 AS "
            "Potrazuje, k.Naziv AS Klasa, z.PoslovnaJedinicaID, pj.Oznaka AS PoslovnaJedinica FROM "
            "FakturiranjeZaglavlja z JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN "
            "FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID JOIN "
            "FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID LEFT JOIN PoslovniPartneri pp ON pp.ID = "
            "z.PoslovniPartnerID WHERE k.Naziv IN (") +
        utf8(kKlaseProizvodnje) + QStringLiteral(") AND z.RadnaOrganizacijaID = ") +
        rtl::QuotedStr(u.radnaOrganizacijaID);
    if (!u.dokumentID.isEmpty())
        sql += QStringLiteral(" AND z.DokumentFakturiranjaID = ") + rtl::QuotedStr(u.dokumentID);
    // The two direction flags are independent conditions joined by AND. Ticking both asks for
    // kinds marked as both incoming and outgoing, not for either.
    if (u.ulazni)
        sql += QStringLiteral(" AND d.Ulazni = 1");
    if (u.izlazni)
        sql += QStringLiteral(" AND d.Izlazni = 1");
    if (!u.poslovniPartnerID.isEmpty())
        sql += QStringLiteral(" AND z.PoslovniPartnerID = ") + rtl::QuotedStr(u.poslovniPartnerID);
    if (!u.poslovnaJedinicaID.isEmpty())
        sql += QStringLiteral(" AND z.PoslovnaJedinicaID = ") + rtl::QuotedStr(u.poslovnaJedinicaID);
    if (u.period)
        sql +=
            QStringLiteral(" AND z.Datum >= %1 AND z.Datum <= %2")
                .arg(rtl::QuotedStr(u.od.toString(Qt::ISODate)), rtl::QuotedStr(u.do_.toString(Qt::ISODate)));
    return sql + QStringLiteral(" ORDER BY z.Datum, pj.Naziv, d.Naziv, z.Broj");
}

// Gives the name of the form that opens a document of the class. A class not named here, an empty
// one included, falls through to TfrmProizvodnjaKnjizenje, so a new class with its own form needs
// a branch before that.
QString ModelAnalizaProizvodnje::FormaKlase(const QString& klasa) {
    return klasa == QLatin1String("Primke proizvodnje") ? QStringLiteral("TfrmProizvodnjaPredatnice")
           : klasa == utf8(kKlasaDnevnih) ? QStringLiteral("TfrmProizvodnjaNarudzbeniceProizvodnji")
           : klasa == utf8(kKlasaGeneralnih)
               ? QStringLiteral("TfrmProizvodnjaPredlosciZaNarudzbeniceProizvodnji")
               : QStringLiteral("TfrmProizvodnjaKnjizenje");
}

// A column name cannot be a bound parameter, so it is put into the text through Identifikator,
// while the organisation's ID is bound.
QVariant ModelAnalizaProizvodnje::PodatakSubjekta(const QString& stupac, const QString& ro) const {
    return framework::Skalar(conn_,
                             QStringLiteral("SELECT %1 FROM RadneOrganizacije WHERE ID = CAST(:ro AS uuid)")
                                 .arg(framework::Identifikator(stupac)),
                             {{QStringLiteral("ro"), ro}});
}

// Reads the units and kinds a document kind proposes for generating. No value means that the kind
// was not found; a kind with unfilled columns still gives a result, with empty texts in it.
std::optional<PrijedlogVrste> ModelAnalizaProizvodnje::Prijedlog(const QString& vrsta) const {
    const QList<RedUpita> r =
        Redovi(conn_,
               QStringLiteral("SELECT GeneriranjeNovogDokumentaDefPoslovnaJedinicaID AS a, "
                              "GeneriranjeNovogDokumentaDefDokumentID "
                              "AS b, GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID AS c, "
                              "GeneriranjeDokumentaProdajeDefDokumentID AS d FROM "
                              "FakturiranjeDokumenti "
                              "WHERE ID = CAST(:id AS uuid)"),
               {{QStringLiteral("id"), vrsta}});
    if (r.isEmpty())
        return std::nullopt;
    // The initialisation is positional, so the order a, b, c, d has to follow the order of the
    // fields in PrijedlogVrste.
    return PrijedlogVrste{
        r[0].value(QStringLiteral("a")).toString(), r[0].value(QStringLiteral("b")).toString(),
        r[0].value(QStringLiteral("c")).toString(), r[0].value(QStringLiteral("d")).toString()};
}

// Gathers the faults into one text, a line for each, so the user sees them together. The charge
// and discharge choices are required only when that generation is asked for.
QString ModelAnalizaProizvodnje::ProvjeriGeneriranje(const UvjetiGeneriranja& u) {
    QString p;
    const auto provjeri = [&p](bool ok, const char* poruka) {
        if (!ok)
            p += utf8(poruka) + QStringLiteral("\r\n");
    };
    provjeri(u.od.isValid(), "- Neispravano od datuma.");
    provjeri(u.do_.isValid(), "- Neispravano do datuma.");
    provjeri(!u.jedinica.isEmpty(), "- Nije izabrana poslovna jedinica za generiranje dokumenata.");
    provjeri(!u.dokument.isEmpty(), "- Nije izabran dokument.");
    if (u.zaduzenja) {
        provjeri(!u.jedinicaZaduzenja.isEmpty(), "- Nije izabrana poslovna jedinica zaduženja.");
        provjeri(!u.dokumentZaduzenja.isEmpty(), "- Nije izabran dokument zaduženja.");
    }
    if (u.razduzenja) {
        provjeri(!u.jedinicaRazduzenja.isEmpty(), "- Nije izabrana poslovna jedinica razduženja.");
        provjeri(!u.dokumentRazduzenja.isEmpty(), "- Nije izabran dokument razduženja.");
    }
    return p;
}

// Common query of both generators: documents of one unit and kind in the period for which the
// subquery bezVeze finds no row. bezVeze is SQL fixed in code and must refer to the outer document
// as h.ID, otherwise one link anywhere would exclude every document. Callers read the columns by
// lower-case names.
QList<RedUpita> ModelAnalizaProizvodnje::izvoriBez(const UvjetiGeneriranja& u, const char* bezVeze) const {
    return Redovi(
        conn_,
        QStringLiteral(
            "SELECT h.ID, h.Datum, h.Broj, d.Naziv, h.PoslovniPartnerID, d.Ulazni FROM "
            "FakturiranjeZaglavlja h JOIN "
            "FakturiranjeDokumenti d ON d.ID = h.DokumentFakturiranjaID WHERE h.PoslovnaJedinicaID = "
            "CAST(:pj AS uuid) AND h.DokumentFakturiranjaID = CAST(:dok AS uuid) AND h.Datum >= :od AND "
            "h.Datum < :do AND NOT EXISTS (%1) ORDER BY h.Datum, h.Broj")
            .arg(utf8(bezVeze)),
        {{QStringLiteral("pj"), u.jedinica},
         {QStringLiteral("dok"), u.dokument},
         {QStringLiteral("od"), Ponoc(u.od)},
         {QStringLiteral("do"), Ponoc(u.do_.addDays(1))}});
}

// A record counts as processed as soon as one row in ProizvodnjaZapisniciIzdatniceVeze names it.
QList<RedUpita> ModelAnalizaProizvodnje::IzvoriZaduzenja(const UvjetiGeneriranja& u) const {
    return izvoriBez(u, "SELECT 1 FROM ProizvodnjaZapisniciIzdatniceVeze v WHERE v.ZapisnikID = h.ID");
}

// Looks for the same kind of row that PoveziDokumentIzlaza writes, so the two must keep agreeing
// on the table and on NaTemeljuID being the source.
QList<RedUpita> ModelAnalizaProizvodnje::IzvoriRazduzenja(const UvjetiGeneriranja& u) const {
    return izvoriBez(u, "SELECT 1 FROM FakturiranjeVeze v WHERE v.NaTemeljuID = h.ID");
}

// This row is what marks the source as done. It has to be written in the same transaction as the
// sale document, since a document saved without it would leave the source eligible and the next
// run would make a second one.
void ModelAnalizaProizvodnje::PoveziDokumentIzlaza(const QString& izvor, const QString& prodaja) const {
    framework::Izvrsi(conn_,
                      QStringLiteral("INSERT INTO FakturiranjeVeze (NaTemeljuID, RacunID) VALUES "
                                     "(CAST(:izvor AS uuid), CAST(:prodaja AS uuid))"),
                      {{QStringLiteral("izvor"), izvor}, {QStringLiteral("prodaja"), prodaja}});
}

// Runs the bill-based generator once for each unlinked record and sums up the outcome in the
// returned text. Errors the generator reports for one record are collected and do not stop the
// following ones.
QString ModelAnalizaProizvodnje::GenerirajZaduzenja(const UvjetiGeneriranja& u) const {
    const proizvodnja::GeneriranjeZaduzenjaIzSastavnica gen(conn_);
    int n = 0;
    QString greske;
    QList<RedUpita> izvori;
    // Tells a failed read from a read that found nothing. Both leave izvori empty, but only the
    // second may be reported as a missing or already processed record.
    bool otvoreno = true;
    try {
        izvori = IzvoriZaduzenja(u);
    } catch (const std::exception& e) {
        greske = QStringLiteral("Greška u otvaranju qZapisnici: \r\n") + ado::messageOf(e) +
                 QStringLiteral("\r\n");
        otvoreno = false;
    }
    for (const RedUpita& i : izvori) {
        proizvodnja::ZahtjevZaduzenja z;
        z.zapisnikID = documents::ID(i.value(QStringLiteral("id")));
        // The bills are looked up in the unit of the source records, while the sales price list
        // and the new document both use the chosen charge unit.
        z.sastavnicePJID = u.jedinica;
        z.prodCjenikPJID = z.poslovnaJedinicaID = u.jedinicaZaduzenja;
        z.ulazni = i.value(QStringLiteral("ulazni")).toInt() == 1;
        z.dokumentID = u.dokumentZaduzenja;
        z.poslovniPartnerID = documents::ID(i.value(QStringLiteral("poslovnipartnerid")));
        z.datum = i.value(QStringLiteral("datum")).toDateTime().date();
        const proizvodnja::RezultatZaduzenja r = gen.Generiraj(z);
        // One record can add more than one document, so n counts documents and not processed
        // records.
        n += r.brojDokumenata;
        greske += r.greske;
    }
    // Documents made and errors met can occur together; the text then gives the errors first and
    // the count after them.
    if (n > 0)
        return (greske.isEmpty()
                    ? QStringLiteral("Obrada je završena.\r\n")
                    : QStringLiteral("Došlo je do greške: \r\n") + greske + QStringLiteral("\r\n\r\n")) +
               QStringLiteral("Ukupno formiranih dokumenata zaduženja: %1.").arg(n);
    // The note about a missing or processed record appears only after a successful, empty read. In
    // the remaining cases the collected errors follow instead.
    return QStringLiteral("Nije formiran niti jedan dokument zaduženja.") +
           (izvori.isEmpty() && otvoreno ? QStringLiteral("\r\nZapisnik ne postoji ili je već obrađen.")
                                         : QStringLiteral("\r\n") + greske);
}

// Makes a sale document for each unlinked source and links the two, in a separate transaction per
// source, so one failure does not undo the sources before it. korak is called before each source
// and greska with the text of an error; either may be left empty. The result is empty when there
// were no sources.
QString
ModelAnalizaProizvodnje::GenerirajRazduzenja(const UvjetiGeneriranja& u, const std::function<void()>& korak,
                                             const std::function<void(const QString&)>& greska) const {
    const proizvodnja::GeneriranjeZaduzenjaIzSastavnica gen(conn_);
    // Each source's outcome counts: a failed one is named in the closing text, whatever the
    // sources after it did.
    int uspjelih = 0;
    QStringList neuspjeli;
    // The list is read in full before the first pass, so the links inserted in the loop do not
    // disturb it. An error in this read is not caught here and goes to the caller.
    for (const RedUpita& i : IzvoriRazduzenja(u)) {
        const QString izvor = documents::ID(i.value(QStringLiteral("id")));
        const QDate datum = i.value(QStringLiteral("datum")).toDateTime().date();
        if (korak)
            korak();
        try {
            // Document and link are made inside one transaction, so that neither is kept without
            // the other.
            framework::UTransakciji(conn_, [&] {
                const QString prodaja = gen.GenerirajDokumentIzlaza(izvor, datum);
                // An empty ID means no document was made. Abort throws EAbort, which skips the
                // link and leaves the transaction by way of an exception; the handler below takes
                // it without calling greska, yet the source still ends up among the failed.
                if (prodaja.isEmpty())
                    ado::Abort();
                PoveziDokumentIzlaza(izvor, prodaja);
            });
            ++uspjelih;
            // Jumps over the entry into neuspjeli. Both handlers run on to that entry, so code
            // added after them would apply to failed sources only.
            continue;
        } catch (const ado::EAbort&) {
        } catch (const std::exception& e) {
            if (greska)
                greska(ado::messageOf(e));
        }
        // The three values go in with a single arg call, which replaces the markers in one pass; a
        // kind's name containing something like %2 is therefore left as it is.
        neuspjeli << QStringLiteral("- %1 br. %2 od %3")
                         .arg(i.value(QStringLiteral("naziv")).toString(),
                              i.value(QStringLiteral("broj")).toString(),
                              datum.toString(QStringLiteral("dd.MM.yyyy.")));
    }
    // One failure is enough for this text, even if other sources succeeded. With three sources of
    // which one failed it says "(1 od 3)" and then names that one.
    if (!neuspjeli.isEmpty())
        return QStringLiteral("Generiranje dokumenta prodaje NIJE USPJELO.\r\nIzvorni "
                              "dokumenti bez dokumenta prodaje (%1 od %2):\r\n")
                   .arg(neuspjeli.size())
                   .arg(neuspjeli.size() + uspjelih) +
               neuspjeli.join(QStringLiteral("\r\n"));
    if (uspjelih > 0)
        return QStringLiteral("Generiranje dokumenta razduženja je obavljeno. ");
    return {};
}

// Reads one column of the general settings as an identifier. ProvjeriPrirast takes an empty result
// as a setting that has not been filled in.
QString ModelAnalizaProizvodnje::OpcaPostavka(const char* stupac) const {
    return documents::ID(framework::Skalar(
        conn_,
        QStringLiteral("SELECT %1 FROM PostavkeOpce LIMIT 1").arg(framework::Identifikator(utf8(stupac))),
        {}));
}

// Each row pairs the settings column of a unit with that of a document kind. The last two rows
// share the unit column and differ only in the kind. The array is static, so the returned
// reference stays valid.
const std::array<std::array<const char*, 2>, 5>& ModelAnalizaProizvodnje::PocetnePostavkePrirasta() {
    static const std::array<std::array<const char*, 2>, 5> pocetne{{
        {"RobnoPrirastProdajaPoslovnaJedinicaID", "RobnoPrirastProdajaDokumentID"},
        {"RobnoPrirastPredatnicaPoslovnaJedinicaID", "RobnoPrirastPredatnicaDokumentID"},
        {"RobnoPrirastRepromaterijalPoslovnaJedinicaID", "RobnoPrirastRepromaterijalDokumentID"},
        {"RobnoPrirastPoslovnaJedinicaID", "RobnoPrirastIzdatnicaDokumentID"},
        {"RobnoPrirastPoslovnaJedinicaID", "RobnoPrirastPrimkaDokumentID"},
    }};
    return pocetne;
}

// Checks only the ticked tabs and gathers the messages of them together. Besides the tab's own
// entries it looks into the database for the settings and code-list rows the tab depends on.
QString ModelAnalizaProizvodnje::ProvjeriPrirast(const std::array<KarticaPrirasta, 5>& kartice) const {
    QString p;
    // The sense is the reverse of the helper in ProvjeriGeneriranje: the message is added when the
    // condition is true.
    const auto nedostaje = [&p](bool prazno, const QString& poruka) {
        if (prazno)
            p += poruka + QStringLiteral("\r\n");
    };
    // Per tab: the general settings it needs with their messages, then its own unit, kind and dates.
    const struct {
        // Pairs of settings column and message; a null column means there is nothing to look up.
        // Rows 0 to 3 name the same columns as rows 1 to 4 of PocetnePostavkePrirasta, one place
        // further on, and the last row has none. The rows are matched to kartice by index, so
        // their order must not change.
        const char* postavke[2][2];
        const char* jedinica;
        const char* dokument;
        const char* datumi;
    } provjere[] = {
        {{{"RobnoPrirastPredatnicaPoslovnaJedinicaID",
           "- U Općim postavkama [Obračun prirasta] nije ažurirana poslovna jedinica za predatnicu."},
          {"RobnoPrirastPredatnicaDokumentID",
           "- U Općim postavkama [Obračun prirasta] nije ažuriran dokument za predatnicu."}},
         "- Nije izabrana poslovna jedinica za predatnicu.",
         "- Nije izabran dokument za predatnicu.",
         "- Neispravno upisani datumi za predatnicu."},
        {{{"RobnoPrirastRepromaterijalPoslovnaJedinicaID",
           "- U Općim postavkama [Obračun prirasta] nije ažurirana poslovna jedinica izdatnice "
           "repromaterijala."},
          {"RobnoPrirastRepromaterijalDokumentID",
           "- U Općim postavkama [Obračun prirasta] nije ažuriran dokument izdatnice repromaterijala."}},
         "- Nije izabrana poslovna jedinica za izdatnicu.",
         "- Nije izabran dokument za izdatnicu.",
         "- Neispravno upisani datumi za izdatnicu."},
        {{{"RobnoPrirastPoslovnaJedinicaID",
           "- U Općim postavkama [Obračun prirasta] nije ažurirana poslovna jedinica prirasta."},
          {"RobnoPrirastIzdatnicaDokumentID",
           "- U Općim postavkama [Obračun prirasta] nije ažuriran dokument izdatnice prirasta."}},
         "- Nije izabrana poslovna jedinica za izdatnicu prirasta.",
         "- Nije izabran dokument za izdatnicu prirasta.",
         "- Neispravno upisani datumi za izdatnicu prirasta."},
        {{{"RobnoPrirastPoslovnaJedinicaID",
           "- U Općim postavkama [Obračun prirasta] nije ažurirana poslovna jedinica prirasta."},
          {"RobnoPrirastPrimkaDokumentID",
           "- U Općim postavkama [Obračun prirasta] nije ažuriran dokument primke prirasta."}},
         "- Nije izabrana poslovna jedinica za primku prirasta.",
         "- Nije izabran dokument za primku prirasta.",
         "- Neispravno upisani datumi za primku prirasta."},
        {{{nullptr, nullptr}, {nullptr, nullptr}},
         "- Nije izabrana poslovna jedinica za izdatnicu repromaterijala.",
         "- Nije izabran dokument za izdatnicu repromaterijala.",
         "- Neispravno upisani datumi za izdatnicu repromaterijala."},
    };
    for (int i = 0; i < 5; ++i) {
        const KarticaPrirasta& k = kartice[i];
        if (!k.ukljucena)
            continue;
        for (const auto& [stupac, poruka] : provjere[i].postavke)
            if (stupac)
                nedostaje(OpcaPostavka(stupac).isEmpty(), utf8(poruka));
        // Only the first tab needs these two code-list rows. Skalar gives a null value when no row
        // is found, which is what adds the message.
        if (i == 0) {
            nedostaje(
                framework::Skalar(conn_, QStringLiteral("SELECT 1 FROM FakturiranjeUlazniDokumenti WHERE "
                                                        "Naziv = 'Otpremnica' LIMIT 1"))
                    .isNull(),
                QStringLiteral("- Ne postoji Ulazni dokument s nazivom \"Otpremnica\"."));
            nedostaje(
                framework::Skalar(conn_,
                                  QStringLiteral("SELECT 1 FROM StatusiKnjizenja WHERE Oznaka = 'A' LIMIT 1"))
                    .isNull(),
                QStringLiteral(
                    "- Ne postoji Status knjiženja s oznakom \"A\" (Automatski generirana temeljnica)."));
        }
        nedostaje(k.jedinica.isEmpty(), utf8(provjere[i].jedinica));
        // The kind may stay empty unless the tab is limited to one document kind.
        nedostaje(k.jedanDokument && k.dokument.isEmpty(), utf8(provjere[i].dokument));
        // A period of a single day passes, since only a start later than the end is refused.
        nedostaje(!k.od.isValid() || !k.do_.isValid() || k.od > k.do_, utf8(provjere[i].datumi));
    }
    return p;
}

// Builds the HTML block that describes the chosen conditions. Whether a unit's row appears depends
// on its ID in the request, while the text shown is the name passed in separately; the name goes
// through HtmlTekst because it is placed within markup.
QString ModelAnalizaProizvodnje::ParametriAnalize(const ZahtjevAnalize& z,
                                                  const QString& jedinicaRepromaterijala,
                                                  const QString& jedinicaProizvodnje) {
    QString par =
        QStringLiteral(
            "<table cellspacing=\"0\" cellpadding=\"0\"><tr><td><b>Period:</b></td><td>%1 - %2</td></tr>")
            .arg(z.odDatuma.toString(QStringLiteral("dd.MM.yyyy")),
                 z.doDatuma.toString(QStringLiteral("dd.MM.yyyy")));
    if (!z.pjRepromaterijala.isEmpty())
        par += QStringLiteral("<tr><td><b>PJ repromaterijala:</b></td><td>%1</td></tr>")
                   .arg(framework::izvjestaj::HtmlTekst(jedinicaRepromaterijala));
    if (!z.pjProizvodnje.isEmpty())
        par += QStringLiteral("<tr><td><b>PJ proizvodnje:</b></td><td>%1</td></tr>")
                   .arg(framework::izvjestaj::HtmlTekst(jedinicaProizvodnje));
    // The ticked kinds joined as the parameter block lists them.
    const auto popis = [](const auto& kv, const QList<int>& redoslijed, const QStringList& nazivi) {
        QString r;
        // redoslijed holds the indexes of the flags in display order, and nazivi is already in
        // that order, so the label of kv[redoslijed[i]] is nazivi[i] and both lists must be
        // equally long. For the documents, flags 0 and 4 give "Izdatnica repromaterijala, Interni
        // prijemni list, ", which is then trimmed.
        for (int i = 0; i < redoslijed.size(); ++i)
            if (kv[redoslijed[i]])
                r += nazivi[i];
        // The last labels carry no comma, so the ending has to be tested. Cutting two characters
        // regardless would turn "Neoznačeno" into "Neoznače".
        if (r.endsWith(QLatin1String(", ")))
            r.chop(2);
        return r;
    };
    const QString repro = popis(z.vrsteRepromaterijala, {0, 1, 2},
                                {QStringLiteral("Repromaterijal, "), QStringLiteral("Osnovna roba, "),
                                 QStringLiteral("Neoznačeno ")});
    const QString proizvodi = popis(z.vrsteProizvoda, {0, 1, 2, 3},
                                    {QStringLiteral("Proizvod, "), QStringLiteral("Poluproizvod, "),
                                     QStringLiteral("Izvedena roba, "), QStringLiteral("Neoznačeno")});
    const QString dokumentiRepro =
        popis(z.dokumenti, {0, 1, 4, 5, 2, 3},
              {QStringLiteral("Izdatnica repromaterijala, "), QStringLiteral("Izdatnica, "),
               QStringLiteral("Interni prijemni list, "), QStringLiteral("Zapisnik o proizvodnji, "),
               QStringLiteral("Otpad pripreme, "), QStringLiteral("Otpad skladištenja ")});
    if (!repro.isEmpty())
        par += QStringLiteral("<tr><td><b>Vrsta repromaterijala:</b></td><td>%1</td></tr>").arg(repro);
    if (!proizvodi.isEmpty())
        par += QStringLiteral("<tr><td><b>Vrsta proizvoda:</b></td><td>%1</td></tr>").arg(proizvodi);
    // Ticked documents count only when the choice of documents is switched on, the same condition
    // under which ProvjeriAnalizu requires at least one.
    if (z.izabraniDokumenti && !dokumentiRepro.isEmpty())
        par += QStringLiteral("<tr><td><b>Dokument repromaterijala:</b></td><td>%1</td></tr>")
                   .arg(dokumentiRepro);
    return par + QStringLiteral("</table>");
}

// jednaP and jednaR say whether a single production or raw-material unit has to be chosen. datumi
// is set on each call, true when the dates are wrong, so the caller can tell that fault apart from
// the others in the text.
QString ModelAnalizaProizvodnje::ProvjeriAnalizu(const ZahtjevAnalize& z, bool jednaP, bool jednaR,
                                                 bool& datumi) {
    QString p;
    datumi = !z.odDatuma.isValid() || !z.doDatuma.isValid() || z.odDatuma > z.doDatuma;
    if (datumi)
        p += QStringLiteral("- Provjerite datume.\r\n");
    if (jednaP && z.pjProizvodnje.isEmpty())
        p += QStringLiteral("- Niste izabrali poslovnu jedinicu proizvodnje.\r\n");
    if (jednaR && z.pjRepromaterijala.isEmpty())
        p += QStringLiteral("- Niste izabrali poslovnu jedinicu repromaterijala.\r\n");
    if (z.izabraniDokumenti && std::none_of(z.dokumenti.begin(), z.dokumenti.end(), [](bool d) { return d; }))
        p += QStringLiteral("- Niste označili niti jedan dokument.\r\n");
    return p;
}

// The correction period has to lie within one calendar year: 20.12.2023 to 10.01.2024 is refused
// although the dates are in order.
QString ModelAnalizaProizvodnje::ProvjeriKorekciju(const UvjetiKorekcije& u) {
    QString p;
    if (u.roba.isEmpty())
        p += QStringLiteral("- Niste izabrali repromaterijal.\r\n");
    if (u.jedinica.isEmpty())
        p += QStringLiteral("- Niste izabrali poslovnu jedinicu.\r\n");
    if (u.dokumentRazduzenja.isEmpty())
        p += QStringLiteral("- Niste izabrali dokument razduženja.\r\n");
    // The years are compared only once the period itself is valid, so a wrong period gives one
    // message and not two.
    if (!u.od.isValid() || !u.do_.isValid() || u.od > u.do_)
        p += QStringLiteral("- Neispravno upisan period.\r\n");
    else if (u.od.year() != u.do_.year())
        p += QStringLiteral("- Datumi moraju biti unutar iste godine.\r\n");
    return p;
}

// Repeats the entry checks at confirmation and adds the conditions on the simulation and the
// user's right. prazna matters only if the simulation was run. The right is queried even when
// earlier checks failed, so its message appears along with theirs.
QString ModelAnalizaProizvodnje::ProvjeriPotvrduKorekcije(const UvjetiKorekcije& u, bool pokrenuta,
                                                          bool prazna) const {
    QString p = ProvjeriKorekciju(u);
    if (!pokrenuta)
        p += QStringLiteral("- Simulacija nije pokrenuta.\r\n");
    else if (prazna)
        p += QStringLiteral("- Nema podataka za simulaciju.\r\n");
    if (!SmijeKorigirati())
        p += QStringLiteral("- Niste ovlašteni za korekciju razduženja repromaterijala.\r\n");
    return p;
}

// Returns the message together with the name of the field it concerns, or an empty refusal when
// both values pass. It stops at the first fault, so a wrong year is reported only after the month
// is in order.
framework::Odbijanje ModelAnalizaProizvodnje::ProvjeriMjesecKEUB(const ZahtjevKEUB& z) {
    if (z.mjesec < 1 || z.mjesec > 12)
        return {QStringLiteral("Neispravno upisan mjesec."), QStringLiteral("Mjesec")};
    if (z.godina < 1900 || z.godina > 2099)
        return {QStringLiteral("Neispravno upisana godina."), QStringLiteral("Godina")};
    return {};
}

// Finds the right through the login of the current database user. The answer is no unless the flag
// is exactly 1: an unfilled flag becomes 0, and a user without a rights row gives a null value
// whose toInt is 0 as well.
bool ModelAnalizaProizvodnje::SmijeKorigirati() const {
    return framework::Skalar(
               conn_,
               QStringLiteral("SELECT ISNULL(p.RobnoOmoguciKorekcijuRazduzenjaRepromaterijala, 0) FROM "
                              "Prava p JOIN sysusers u ON u.uid = p.UserID WHERE u.login = "
                              "current_user LIMIT 1"),
               {})
               .toInt() == 1;
}

} // namespace goods::planiranje
