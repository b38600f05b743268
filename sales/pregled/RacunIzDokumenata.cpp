/*
 * Turns a selection of sales documents into one invoice, and into charge documents for those
 * sources whose kind names a charge kind. UcitajIzabrane loads the selection into records that the
 * other functions take; ProvjeriIzbor questions and refuses it beforehand, and ProcitajSmjer with
 * RazloziSmjera judge whether the invoice kind's direction fits. NapraviRacun repeats the link and
 * direction checks under locks, then writes header, items, links and charge documents in one
 * transaction. The order of the selection carries meaning throughout: the first document gives the
 * entity, the last gives the base text and several header fields, and the items follow it.
 */
#include "sales/pregled/RacunIzDokumenata.h"

#include "documents/PravilaZaglavljaProdaje.h"
#include "documents/StavkeZaduzenja.h"
#include "documents/Zajednicko.h"
#include "fiskal/FiskalnoBrojenje.h"
#include "framework/StatusKnjizenja.h"
#include "framework/Upit.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

namespace sales::pregled {

namespace {

// Turns the comma-separated :ids into rows with their position, so "a,b" becomes (a, 1) and (b,
// 2). Queries that sort by i.n thus keep the selection order, which a plain "= ANY" would lose. A
// key listed twice gives two rows, and a key without a header drops out at the join.
const QString kIzIzabranih =
    QStringLiteral("unnest(CAST(string_to_array(:ids, ',') AS uuid[])) WITH ORDINALITY AS i(id, n)");

// A source whose kind names the kind of its charge document.
struct ZaduzenjeIzvora {
    // poslovnaJedinicaID is the source's own unit, while cjenikPJ is the unit set on the source's
    // kind and is handed to the item copy. zaduzenjeID is the key of a document kind, not of a
    // finished document.
    QString id, poslovnaJedinicaID, zaduzenjeID, zaduzenjeNaziv, cjenikPJ;
};

// Reads the query's current row. The values are matched to the fields by position, and all five
// are strings, so a changed order in the struct would still compile and silently mix them up. Both
// queries that feed this must use these column names.
ZaduzenjeIzvora procitajIzvor(const ado::TADOQuery& q) {
    return {q.FieldByName(QStringLiteral("ID")).AsString(),
            q.FieldByName(QStringLiteral("PoslovnaJedinicaID")).AsString(),
            q.FieldByName(QStringLiteral("ZaduzenjeID")).AsString(),
            q.FieldByName(QStringLiteral("ZaduzenjeNaziv")).AsString(),
            q.FieldByName(QStringLiteral("CjenikPJ")).AsString()};
}

// Declared ahead because NapraviRacun calls it, while its body stands further down where the
// unnamed namespace is opened again.
RezultatZaduzenja generirajZaduzenja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                     const QList<ZaduzenjeIzvora>& popis, const QDate& datum,
                                     const QString& poslovniPartnerID);

// The items of the selected documents (:ids) whose goods are no service, on a kind that is not
// output: the kind's Ulazni of each.
const QString kRobaBezIzlaza = QStringLiteral(
    "SELECT COALESCE(d.Ulazni, 0) AS Ulazni FROM FakturiranjeStavke s JOIN FakturiranjeZaglavlja z ON z.ID = "
    "s.ZaglavljeID JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeRoba r "
    "ON r.ID = s.RobaID WHERE z.ID = ANY(CAST(string_to_array(:ids, ',') AS uuid[])) AND COALESCE(d.Izlazni, "
    "0) = 0 AND COALESCE(r.Usluga, 0) = 0");

// What the user is told when an invoice of a selected document exists already.
QString porukaRacunPostoji(int izabranih) {
    // Shared by ProvjeriIzbor and NapraviRacun, so the user reads the same words whether the
    // invoice was found before the dialog or only under the lock.
    return izabranih == 1 ? QStringLiteral("Za odabrani dokument već postoji račun.")
                          : QStringLiteral("Za neke ili sve od odabranih dokumenata već postoji račun.");
}

// Whether a selection is looked up in the links: not when every kind has NeKontrolirajPostavkeDokumenta.
bool kontroliraVeze(const QList<IzabraniDokument>& izabrani) {
    // One document without the flag is enough to have the links looked up for the whole selection.
    // With flags (set, set) the result is false, with (set, unset) it is true, and an empty
    // selection gives false.
    for (const IzabraniDokument& d : izabrani)
        if (!d.neKontrolirajPostavke)
            return true;
    return false;
}

// Keeps the order of the selection, because the position of a key in this list becomes i.n in the
// SQL.
QStringList idovi(const QList<IzabraniDokument>& izabrani) {
    QStringList ids;
    for (const IzabraniDokument& d : izabrani)
        ids << d.id;
    return ids;
}

} // namespace

// Loads the selected headers in the order of the keys. An empty list is answered without a query.
// The result can be shorter than the list, since a key without a header is left out by the inner
// join; the contact is joined from the left, so a document without one stays in.
QList<IzabraniDokument> UcitajIzabrane(ado::TADOConnection& conn, const QStringList& ids) {
    QList<IzabraniDokument> rezultat;
    if (ids.isEmpty())
        return rezultat;
    ado::TADOQuery q(nullptr, QStringLiteral("qIzabrani"));
    q.SetConnection(&conn);
    q.SQL.SetText(
        QStringLiteral(
            "SELECT z.ID, z.RadnaOrganizacijaID, z.DokumentFakturiranjaID, d.Naziv AS Dokument, "
            "COALESCE(d.Izlazni, 0) AS DokumentIzlazni, COALESCE(d.NeKontrolirajPostavkeDokumenta, 0) "
            "AS NeKontroliraj, z.Datum, z.Broj, z.PoslovniPartnerID, k.OrganizacijskaJedinica AS "
            "PoslovniPartnerKontakt, z.PoslovniPartnerKontaktID, z.MjestoTroskaID, z.FakturiraID, "
            "z.PoNaloguID, z.NacinPlacanja, z.Provizija, z.Popust1, z.Popust2 FROM ") +
        kIzIzabranih +
        QStringLiteral(" JOIN FakturiranjeZaglavlja z ON z.ID = i.id JOIN FakturiranjeDokumenti d ON d.ID = "
                       "z.DokumentFakturiranjaID LEFT JOIN PoslovniPartneriKontakti k ON k.ID = "
                       "z.PoslovniPartnerKontaktID ORDER BY i.n"));
    q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(documents::PopisID(ids));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        IzabraniDokument d;
        auto s = [&q](const char* f) { return q.FieldByName(QString::fromLatin1(f)).AsString(); };
        d.id = s("ID");
        d.radnaOrganizacijaID = s("RadnaOrganizacijaID");
        d.dokumentID = s("DokumentFakturiranjaID");
        d.dokumentNaziv = s("Dokument");
        d.izlazni = q.FieldByName(QStringLiteral("DokumentIzlazni")).AsInteger() == 1;
        d.neKontrolirajPostavke = q.FieldByName(QStringLiteral("NeKontroliraj")).AsInteger() == 1;
        d.datum = q.FieldByName(QStringLiteral("Datum")).AsDateTime().date();
        d.broj = q.FieldByName(QStringLiteral("Broj")).AsInteger();
        d.poslovniPartnerID = s("PoslovniPartnerID");
        d.kontakt = s("PoslovniPartnerKontakt");
        d.kontaktID = s("PoslovniPartnerKontaktID");
        d.mjestoTroskaID = s("MjestoTroskaID");
        d.fakturiraID = s("FakturiraID");
        d.poNaloguID = s("PoNaloguID");
        d.nacinPlacanja = s("NacinPlacanja");
        // Kept as variants so that null stays apart from 0: NapraviRacun copies the value as it is
        // and tests these three for null to tell whether the invoice has document discounts.
        d.provizija = q.FieldByName(QStringLiteral("Provizija")).Value();
        d.popust1 = q.FieldByName(QStringLiteral("Popust1")).Value();
        d.popust2 = q.FieldByName(QStringLiteral("Popust2")).Value();
        rezultat << d;
    }
    return rezultat;
}

// Judges the selection before an invoice is made of it. prekid with a text in poruka is a refusal
// to be shown; prekid with an empty poruka means that the selection was empty or the user answered
// no. The cheap checks on the loaded records come first and the database is read last.
ProvjeraIzbora ProvjeriIzbor(ado::TADOConnection& conn, const QList<IzabraniDokument>& izabrani,
                             const Pitanje& pitaj) {
    ProvjeraIzbora r;
    if (izabrani.isEmpty()) {
        r.prekid = true;
        return r;
    }
    bool mjesecRazlicit = false, neslaganje = false;
    int racuna = 0;
    QString kontakt;
    for (int i = 0; i < izabrani.size(); ++i) {
        const IzabraniDokument& d = izabrani[i];
        // Comparing each date with the one before it is enough: if the months are not all the
        // same, some two neighbours differ. The year is compared too, so March 2024 next to March
        // 2025 counts as different months.
        if (i > 0) {
            const QDate& p = izabrani[i - 1].datum;
            if (d.datum.month() != p.month() || d.datum.year() != p.year())
                mjesecRazlicit = true;
        }
        if (d.izlazni)
            r.izlazniIzabran = true;
        // Matches the beginning of the kind's name with its capital letter, so "Računi" and
        // "Računi krajnja potrošnja" count while "Predračuni" does not.
        if (d.dokumentNaziv.startsWith(QStringLiteral("Račun")))
            ++racuna;
        if (kontakt.isEmpty()) {
            kontakt = d.kontakt;
        } else if (d.kontakt != kontakt) {
            if (!pitaj(QStringLiteral("Poslovna jedinica poslovnog partnera nije ista!\r\nŽelite nastaviti "
                                      "generiranje računa bez inicijalizacije poslovne jedinice?"),
                       false)) {
                r.prekid = true;
                return r;
            }
            kontakt.clear();
        }
        // Each document is held against the first one, which is the same as comparing all of them
        // with each other. The finding is only noted here; the refusal comes after the loop.
        if (i > 0 && (d.poslovniPartnerID != izabrani[0].poslovniPartnerID ||
                      d.mjestoTroskaID != izabrani[0].mjestoTroskaID))
            neslaganje = true;
    }
    r.kontaktPostavljen = !kontakt.isEmpty();
    // Fills both result fields and returns a copy of r, so a refusal is a single return statement
    // and whatever r has gathered so far goes out with it.
    auto odbij = [&r](const QString& poruka) {
        r.prekid = true;
        r.poruka = poruka;
        return r;
    };
    if (neslaganje)
        return odbij(
            QStringLiteral("Ne može se napraviti račun za odabrane dokumente jer nemaju svi istu poslovnu "
                           "jedinicu, poslovnog partnera i profitni centar."));
    if (racuna >= 1)
        return odbij(
            QStringLiteral("Od odabranih dokumenata ukupno je računa: %1\r\nGeneriranje računa pod tim "
                           "uvjetom nije moguće!")
                .arg(racuna));
    // Only none or all may have the flag. One flagged document among three gives 0 < 1 < 3 and is
    // refused, because a single yes or no then has to decide the link check for the whole
    // selection.
    int neKontrolira = 0;
    for (const IzabraniDokument& d : izabrani)
        neKontrolira += d.neKontrolirajPostavke ? 1 : 0;
    if (neKontrolira > 0 && neKontrolira < izabrani.size())
        return odbij(QStringLiteral("Ne možete napraviti račun za odabrane dokumente jer nemaju svi isto "
                                    "postavljeno NeKontrolirajPostavkeDokumenta."));
    r.neKontrolirajPostavke = neKontrolira == izabrani.size();
    // The links and the goods are read in one statement, unless the month question comes between.
    const QString ids = documents::PopisID(idovi(izabrani));
    const bool veze = !r.neKontrolirajPostavke;
    // One statement serves three kinds of read: :veze and :roba switch its halves on and off with
    // 1 and 0. When a link is found the goods fields of r are left alone, since the selection is
    // refused then anyway. NOT MATERIALIZED lets the planner fold the item query into each EXISTS,
    // which can stop at its first row.
    const auto procitaj = [&](bool pitajVeze, bool pitajRobu) {
        ado::TADOQuery q(nullptr, QStringLiteral("qProvjeraIzbora"));
        q.SetConnection(&conn);
        q.SQL.SetText(
            QStringLiteral("WITH roba AS NOT MATERIALIZED (") + kRobaBezIzlaza +
            QStringLiteral(
                " AND CAST(:roba AS integer) = 1) SELECT CAST(:veze AS integer) = 1 AND EXISTS "
                "(SELECT 1 FROM FakturiranjeVeze WHERE NaTemeljuID = ANY(CAST(string_to_array(:ids, "
                "',') AS uuid[]))) AS Vezan, EXISTS (SELECT 1 FROM roba) AS NijeIzlazni, EXISTS "
                "(SELECT 1 FROM roba WHERE Ulazni = 0) AS NiUlazniNiIzlazni"));
        q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(ids);
        q.Parameters.ParamByName(QStringLiteral("veze")).SetValue(pitajVeze ? 1 : 0);
        q.Parameters.ParamByName(QStringLiteral("roba")).SetValue(pitajRobu ? 1 : 0);
        q.Open();
        const bool vezan = q.FieldByName(QStringLiteral("Vezan")).AsBoolean();
        if (pitajRobu && !vezan) {
            r.robaNijeUslugaNijeIzlazni = q.FieldByName(QStringLiteral("NijeIzlazni")).AsBoolean();
            r.robaNijeUslugaNiUlazniNiIzlazni =
                q.FieldByName(QStringLiteral("NiUlazniNiIzlazni")).AsBoolean();
        }
        return vezan;
    };
    // With all dates in one month, a single read answers both questions. With different months
    // only the links are read here, so a selection that is already invoiced is refused before the
    // user is bothered with the month question. With different months and no link check, this read
    // is skipped altogether.
    if ((veze || !mjesecRazlicit) && procitaj(veze, !mjesecRazlicit))
        return odbij(porukaRacunPostoji(izabrani.size()));
    if (mjesecRazlicit) {
        if (!pitaj(QStringLiteral("Odabrali ste dokumente koji nisu u istom mjesecu!\r\nŽelite "
                                  "nastaviti generiranje računa pod tim uvjetima?"),
                   true)) {
            r.prekid = true;
            return r;
        }
        // Reached only after the user agreed to the different months. The returned value can be
        // dropped: with :veze at 0 the link column comes out false, so the goods fields are sure
        // to be filled.
        procitaj(false, true);
    }
    return r;
}

// Gathers the same direction facts as ProvjeriIzbor but asks nothing, so it can run inside a
// transaction. The flags of the kinds come from the records loaded earlier, while the goods are
// read from the database at the time of the call. An empty selection gives the default values.
SmjerIzbora ProcitajSmjer(ado::TADOConnection& conn, const QList<IzabraniDokument>& izabrani) {
    SmjerIzbora s;
    if (izabrani.isEmpty())
        return s;
    s.neKontrolirajPostavke = !kontroliraVeze(izabrani);
    for (const IzabraniDokument& d : izabrani)
        s.izlazniIzabran = s.izlazniIzabran || d.izlazni;
    // One row comes back whatever the items are, because both columns are EXISTS tests; documents
    // without items simply give false twice.
    ado::TADOQuery q(nullptr, QStringLiteral("qSmjerIzbora"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral("WITH roba AS NOT MATERIALIZED (") + kRobaBezIzlaza +
                  QStringLiteral(") SELECT EXISTS (SELECT 1 FROM roba) AS NijeIzlazni, EXISTS (SELECT 1 FROM "
                                 "roba WHERE Ulazni = 0) AS NiUlazniNiIzlazni"));
    q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(documents::PopisID(idovi(izabrani)));
    q.Open();
    s.robaNijeUslugaNijeIzlazni = q.FieldByName(QStringLiteral("NijeIzlazni")).AsBoolean();
    s.robaNijeUslugaNiUlazniNiIzlazni = q.FieldByName(QStringLiteral("NiUlazniNiIzlazni")).AsBoolean();
    return s;
}

// Lists why an invoice kind of the given direction can't take the selection; an empty list means
// it can. The first reason concerns output kinds and the other two concern kinds that are not
// output.
QStringList RazloziSmjera(const SmjerIzbora& s, bool vrstaIzlazna) {
    QStringList r;
    // This reason doesn't look at neKontrolirajPostavke, unlike the next two: goods that already
    // left on an output document must not go out again, whatever the kind's settings say.
    if (s.izlazniIzabran && vrstaIzlazna)
        r << QStringLiteral(
            "- U izabranim dokumentima postoje dokumenti koji su izlazni.\r\n- Takve dokumente "
            "ne možete proknjižiti kao izlazne.");
    if (!s.neKontrolirajPostavke && s.robaNijeUslugaNijeIzlazni && !vrstaIzlazna)
        r << QStringLiteral("- U izabranim dokumentima postoji roba koja nije usluga i dokument nije "
                            "izlazni.\r\n  Takve dokumente morate proknjižiti kao izlazne.");
    // These sources are a part of those in the reason before, so the two appear together. Goods on
    // a kind with Ulazni 0 and Izlazni 0 give both reasons for a non-output invoice kind; with
    // Ulazni 1 only the former is given.
    if (!s.neKontrolirajPostavke && s.robaNijeUslugaNiUlazniNiIzlazni && !vrstaIzlazna)
        r << QStringLiteral("- U izabranim dokumentima postoji roba koja nije usluga a dokument nije ni "
                            "ulazni ni izlazni.\r\n  Takve dokumente morate proknjižiti kao izlazne.");
    return r;
}

// Finds the kind to propose for the new invoice. The argument is matched against the kinds table,
// so it is the key of a kind and not of a document; an empty one skips the first step.
QString PredlozenaVrsta(ado::TADOConnection& conn, const QString& jedanDokumentID) {
    if (!jedanDokumentID.isEmpty()) {
        const QString def = documents::ID(
            documents::Skalar(conn,
                              QStringLiteral("SELECT GeneriranjeDokumentaProdajeDefDokumentID FROM "
                                             "FakturiranjeDokumenti WHERE ID = CAST(:id AS uuid)"),
                              {{QStringLiteral("id"), jedanDokumentID}}));
        if (!def.isEmpty())
            return jedanDokumentID;
    }
    // The general settings come next, and only when they name no kind is one looked up by the name
    // "Računi". If that is missing as well, there is no kind to propose.
    const QString opci = documents::ID(
        documents::Skalar(conn, QStringLiteral("SELECT DefDokumentRacunaID FROM PostavkeOpce LIMIT 1"), {}));
    if (!opci.isEmpty())
        return opci;
    return documents::ID(documents::Skalar(
        conn, QStringLiteral("SELECT ID FROM FakturiranjeDokumenti WHERE Naziv = 'Računi' LIMIT 1"), {}));
}

// Stops at the first document from another year than the given date: a document of 30 December
// 2024 with an invoice dated 2 January 2025 gives true. An empty selection gives false.
bool RazlicitaGodina(const QList<IzabraniDokument>& izabrani, const QDate& datum) {
    for (const IzabraniDokument& d : izabrani)
        if (d.datum.year() != datum.year())
            return true;
    return false;
}

// Makes one invoice from the selection. The sequence inside the transaction is fixed: document
// number, fiscal number, locks on the sources, checks, header, items and links, totals, charge
// documents. The checks throw ESmjerVrste or ERacunVecPostoji before the invoice header is
// written, so callers can tell these two refusals from other failures.
RezultatRacuna NapraviRacun(ado::TADOConnection& conn, const QList<IzabraniDokument>& izabrani,
                            const NoviRacun& n, const QDateTime& sada) {
    if (izabrani.isEmpty())
        throw std::invalid_argument("No document is selected");
    RezultatRacuna r;
    // A reference into the selection, valid because the empty case has thrown already. The fields
    // that only one source can supply, such as cost centre, order and payment method, are taken
    // from this document and not from the first.
    const IzabraniDokument& zadnji = izabrani.last();
    const QStringList ids = idovi(izabrani);

    // Base text and business process by the kind of the last selected document.
    QString naTemelju, proces = QStringLiteral("P7"), dostavnica;
    // Other kinds keep an empty word and the process P7, so their base text starts with the part
    // added below.
    if (zadnji.dokumentNaziv == QLatin1String("Ponude"))
        naTemelju = QStringLiteral("Ponuda"), proces = QStringLiteral("P6");
    else if (zadnji.dokumentNaziv == QStringLiteral("Predračuni"))
        naTemelju = QStringLiteral("Predračuna"), proces = QStringLiteral("P6");
    else if (zadnji.dokumentNaziv == QLatin1String("Radni nalozi"))
        naTemelju = QStringLiteral("Radnih naloga"), proces = QStringLiteral("P6");
    // With all dates chosen, the text names the last document: an offer numbered 15 gives "Ponuda
    // br. 15 od" and its date. Otherwise it gives the period, which also goes into the delivery
    // note field; in the first case that field stays null.
    if (n.sviDatumi) {
        naTemelju +=
            QStringLiteral(" br. %1 od %2").arg(zadnji.broj).arg(documents::TekstDatuma(zadnji.datum));
    } else {
        const QString period =
            documents::TekstDatuma(n.odDatuma) + QStringLiteral(" - ") + documents::TekstDatuma(n.doDatuma);
        naTemelju += QLatin1Char(' ') + period;
        dostavnica = period;
    }
    // A kind without a word of its own leaves a leading space, as in " br. 15 od ...", and this
    // takes it off.
    naTemelju = naTemelju.trimmed();

    // The class names are compared in full. Either class lets the dialog's invoicing person count
    // and sets the issue time, while the payment method's key is written for this class alone.
    const bool racun = n.klasa == QStringLiteral("Računi");
    const bool gotovinski = n.klasa == QStringLiteral("Gotovinski računi");
    // Commission and discounts are carried over from a single source only. Two sources with 5 and
    // 10 percent have no common value, so the invoice gets null for them.
    const bool jedan = izabrani.size() == 1;

    framework::UTransakciji(conn, [&] {
        // The number under the counter's lock; one another writer took meanwhile gives way to the next.
        documents::PravilaZaglavljaProdaje pravila(conn);
        // The number runs in the series of the first source's entity, together with the kind, unit
        // and date chosen in the dialog.
        const documents::KljucBroja kljuc{n.dokumentID, izabrani[0].radnaOrganizacijaID, n.poslovnaJedinicaID,
                                          n.datum};
        // The dialog's number is kept when it is positive and still free, even if it isn't the
        // next in line. With 12 as the next number, a wish for 9 gives 9 if no document has it and
        // 12 if one does; 0 gives 12.
        const int iduci = pravila.IduciBrojZakljucano(kljuc);
        // The next free number is taken either way when the dialog's is that one.
        r.broj =
            n.broj > 0 && n.broj != iduci && !pravila.PostojiBroj(kljuc, n.broj, QString()) ? n.broj : iduci;

        // The person chosen in the dialog counts only for the two invoice classes; in other cases,
        // or when none was chosen, the last source's person is kept.
        const QString fakturira =
            (racun || gotovinski) && !n.fakturiraID.isEmpty() ? n.fakturiraID : zadnji.fakturiraID;
        // The fiscal number and issue time of the new header, taken under the fiscal counter's
        // lock before its insert writes them.
        fiskal::TFiskalnoZaglavlje fz;
        // The call below takes its input from this object, and the header insert later reads
        // DatumIzdavanja, FiskalniBroj and Zakljucen from it. The document number must therefore
        // be settled before this point.
        fz.PoslovnaJedinicaID = n.poslovnaJedinicaID;
        fz.DokumentFakturiranjaID = n.dokumentID;
        fz.Datum = n.datum;
        fz.Broj = r.broj;
        fiskal::ZakljuciDokumentFiskalnimBrojem(conn, izabrani[0].radnaOrganizacijaID, &fz, false);
        // The sources are locked in the order of their keys, after the counters, as the run of
        // invoices by delivery notes and the overview's generator of one document take them too:
        // another workstation invoicing or saving one of them is waited for here, and what is read
        // of the sources from here on is what it committed.
        documents::Skalar(
            conn,
            QStringLiteral("SELECT count(*) FROM (SELECT z.ID FROM ") + kIzIzabranih +
                QStringLiteral(" JOIN FakturiranjeZaglavlja z ON z.ID = i.id ORDER BY z.ID FOR NO KEY "
                               "UPDATE OF z) l"),
            {{QStringLiteral("ids"), documents::PopisID(ids)}});
        // The kind's direction against the sources as they stand under the lock, for every caller.
        const bool vrstaIzlazna =
            documents::Skalar(
                conn,
                QStringLiteral("SELECT COALESCE(Izlazni, 0) FROM FakturiranjeDokumenti WHERE ID = CAST(:d "
                               "AS uuid)"),
                {{QStringLiteral("d"), n.dokumentID}})
                .toInt() == 1;
        // What the dialog showed may have changed while it was open, so the direction is judged
        // again now that the sources are locked. Throwing at this point leaves the sources' status
        // untouched, as it is changed only together with the header insert.
        if (const QStringList razlozi = RazloziSmjera(ProcitajSmjer(conn, izabrani), vrstaIzlazna);
            !razlozi.isEmpty())
            throw ESmjerVrste(QStringLiteral("Ne možete nastaviti iz ovih razloga:\r\n\r\n") +
                              razlozi.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        // Under the lock: whether a source was invoiced meanwhile, and the description and note
        // gathered from the sources in selection order, in the same read the posting status the
        // sources take, while the register names it as it should.
        QString opis, napomena, f;
        {
            // The query lives in its own block, so it is closed before the statements that write.
            // It gives one row per source, in selection order.
            ado::TADOQuery q(nullptr, QStringLiteral("qOpisi"));
            q.SetConnection(&conn);
            q.SQL.SetText(
                QStringLiteral(
                    "SELECT trim(COALESCE(z.Opis, '')) AS Opis, trim(COALESCE(z.Napomena, "
                    "'')) AS Napomena, (SELECT s.ID FROM StatusiKnjizenja s WHERE "
                    "s.Oznaka = 'F' AND CAST(s.Naziv AS text) = :nazivF LIMIT 1) AS "
                    "StatusF, CAST(:veze AS integer) = 1 AND EXISTS (SELECT 1 FROM FakturiranjeVeze "
                    "v WHERE v.NaTemeljuID = z.ID) AS Vezan FROM ") +
                kIzIzabranih + QStringLiteral(" JOIN FakturiranjeZaglavlja z ON z.ID = i.id ORDER BY i.n"));
            q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(documents::PopisID(ids));
            // The status row must match in both its mark and its name. If the database has "F"
            // under another name, the column comes back null and the key is fetched by the call
            // after this block.
            q.Parameters.ParamByName(QStringLiteral("nazivF"))
                .SetValue(QString::fromUtf8(framework::StatusPoOznaci(QStringLiteral("F"))->naziv));
            q.Parameters.ParamByName(QStringLiteral("veze")).SetValue(kontroliraVeze(izabrani) ? 1 : 0);
            q.Open();
            // The row count tells the last row from the others, so that no separator is put behind
            // the last text.
            const int zadnjiRed = q.RecordCount();
            int red = 0;
            for (q.First(); !q.Eof(); q.Next()) {
                // A single linked source stops the whole invoice. The column is true only when at
                // least one selected kind has its links checked.
                if (q.FieldByName(QStringLiteral("Vezan")).AsBoolean())
                    throw ERacunVecPostoji(porukaRacunPostoji(izabrani.size()));
                ++red;
                // Empty texts add no separator: "A", "" and "B" give A, a blank line and B. With
                // "A", "" and "" a blank line is left at the end, and the trimming at the insert
                // removes it.
                const QString o = q.FieldByName(QStringLiteral("Opis")).AsString();
                const QString nap = q.FieldByName(QStringLiteral("Napomena")).AsString();
                if (!n.neInicijalizirajOpis)
                    opis += o + (red < zadnjiRed && !o.isEmpty() ? QStringLiteral("\r\n\r\n") : QString());
                if (!n.neInicijalizirajNapomenu)
                    napomena +=
                        nap + (red < zadnjiRed && !nap.isEmpty() ? QStringLiteral("\r\n\r\n") : QString());
                // The subquery doesn't depend on the source, so every row holds the same key and
                // it makes no difference which one is kept.
                f = q.FieldByName(QStringLiteral("StatusF")).AsString();
            }
        }
        if (f.isEmpty())
            f = framework::StatusiKnjizenja(conn).IDStatusa(QStringLiteral("F"));
        // The header is written and the sources are invoiced in one statement, after the header
        // (the update runs once the insert is done). The
        // list of keys is read once, in its own subquery: as the bare argument of "= ANY" a kept
        // plan would parse it again for every row it scans.
        r.racunID =
            documents::Skalar(
                conn,
                QStringLiteral(
                    "WITH i AS (SELECT * FROM unnest(CAST(string_to_array(:ids, ',') AS uuid[])) WITH "
                    "ORDINALITY AS i(id, n)), status AS (UPDATE FakturiranjeZaglavlja SET "
                    "StatusKnjizenjaID = CAST(:f AS uuid) WHERE ID = ANY(ARRAY(SELECT id FROM i))) "
                    "INSERT INTO FakturiranjeZaglavlja (RadnaOrganizacijaID, DokumentFakturiranjaID, "
                    "PoslovnaJedinicaID, PoslovniPartnerID, PoslovniPartner, PoslovniPartnerKontaktID, "
                    "Datum, Broj, "
                    "Valuta, MjestoTroskaID, FakturiraID, PoNaloguID, NacinPlacanja, "
                    "FisDatumVrijemeIzdavanja, "
                    "NacinPlacanjaID, NaTemelju, PoslovniProcesID, eRacunVrstaDokumentaID, DostavnicaBroj, "
                    "Provizija, "
                    "Popust1, Popust2, Opis, Napomena, InsertUser, InsertTime, DatumIzdavanja, FiskalniBroj, "
                    "Zakljucen) SELECT CAST(:ro AS uuid), "
                    "d.ID, "
                    "CAST(:pj AS uuid), CAST(:partner AS uuid), :partnerNaziv, CAST(:kontakt AS uuid), "
                    ":datum, :broj, "
                    ":valuta, CAST(:mt AS uuid), CAST(:fakturira AS uuid), CAST(:ponalogu AS uuid), :nacin, "
                    "CAST(:fisdatum AS timestamp), CAST(:nacinID AS uuid), :natemelju, (SELECT ID FROM "
                    "FakturiranjePoslovniProcesi WHERE Oznaka = :proces LIMIT 1), d.eRacunVrstaDokumentaID, "
                    ":dostavnica, CAST(:provizija AS double precision), CAST(:popust1 AS double precision), "
                    "CAST(:popust2 AS double precision), :opis, :napomena, :korisnik, :sada, :di, :fb, :zk "
                    "FROM "
                    "FakturiranjeDokumenti d WHERE d.ID = CAST(:dok AS uuid) RETURNING ID"),
                {{QStringLiteral("ro"), documents::GuidParametar(izabrani[0].radnaOrganizacijaID)},
                 {QStringLiteral("pj"), documents::GuidParametar(n.poslovnaJedinicaID)},
                 {QStringLiteral("partner"), documents::GuidParametar(n.poslovniPartnerID)},
                 {QStringLiteral("partnerNaziv"), n.poslovniPartner},
                 {QStringLiteral("kontakt"),
                  documents::GuidParametar(n.kontaktPostavljen ? zadnji.kontaktID : QString())},
                 {QStringLiteral("datum"), QDateTime(n.datum, QTime(0, 0))},
                 {QStringLiteral("broj"), r.broj},
                 {QStringLiteral("valuta"),
                  n.valuta.isValid() ? QVariant(QDateTime(n.valuta, QTime(0, 0))) : QVariant()},
                 {QStringLiteral("mt"), documents::GuidParametar(zadnji.mjestoTroskaID)},
                 {QStringLiteral("fakturira"), documents::GuidParametar(fakturira)},
                 {QStringLiteral("ponalogu"), documents::GuidParametar(zadnji.poNaloguID)},
                 {QStringLiteral("nacin"),
                  zadnji.nacinPlacanja.isEmpty() ? QVariant() : QVariant(zadnji.nacinPlacanja)},
                 {QStringLiteral("fisdatum"), racun || gotovinski ? QVariant(sada) : QVariant()},
                 {QStringLiteral("nacinID"), documents::GuidParametar(racun ? n.nacinPlacanjaID : QString())},
                 {QStringLiteral("natemelju"), naTemelju},
                 {QStringLiteral("proces"), proces},
                 {QStringLiteral("dostavnica"), dostavnica.isEmpty() ? QVariant() : QVariant(dostavnica)},
                 {QStringLiteral("provizija"), jedan ? izabrani[0].provizija : QVariant()},
                 {QStringLiteral("popust1"), jedan ? izabrani[0].popust1 : QVariant()},
                 {QStringLiteral("popust2"), jedan ? izabrani[0].popust2 : QVariant()},
                 {QStringLiteral("opis"), opis.trimmed()},
                 {QStringLiteral("napomena"), napomena.trimmed()},
                 {QStringLiteral("korisnik"), n.korisnik},
                 {QStringLiteral("sada"), sada},
                 {QStringLiteral("di"),
                  fz.DatumIzdavanja.isValid() ? QVariant(fz.DatumIzdavanja) : QVariant()},
                 {QStringLiteral("fb"), fz.FiskalniBroj},
                 {QStringLiteral("zk"), fz.Zakljucen ? 1 : 0},
                 {QStringLiteral("dok"), documents::GuidParametar(n.dokumentID)},
                 {QStringLiteral("ids"), documents::PopisID(ids)},
                 {QStringLiteral("f"), documents::GuidParametar(f)}})
                .toString();
        // The header is inserted from a select over the kinds table, so an unknown kind inserts
        // nothing and returns no key instead of failing. The sources' status update in the same
        // statement runs even then, and the exception is what keeps the transaction from going on
        // with it.
        if (r.racunID.isEmpty())
            throw std::runtime_error("The chosen document kind does not exist");

        // In one statement: every item of every source is copied in one running sequence, every
        // source is linked to the invoice, and the sources whose kind names a charge document are
        // read as they stand now. The items of each source are looked up by its key (OFFSET 0
        // keeps the lookup per source, where a join of all would scan every item of the table). The
        // lines come with the entry values the database would fill in (the transaction's time, the
        // login, the server's name read once: OFFSET 0 keeps the call out of every line), so its
        // per-line fill-in does not run.
        QList<ZaduzenjeIzvora> zaduzenja;
        {
            // Item numbers run on across the sources: with three items in the first and two in the
            // second, the invoice has 1 to 5. The item key settles equal numbers within a source.
            // The name is taken from the goods record as it is now; a line whose goods aren't
            // found stays in with a null name, thanks to the left join.
            ado::TADOQuery q(nullptr, QStringLiteral("qStavkeIVeze"));
            q.SetConnection(&conn);
            q.SQL.SetText(QStringLiteral(
                "WITH i AS (SELECT * FROM unnest(CAST(string_to_array(:ids, ',') AS uuid[])) WITH "
                "ORDINALITY AS i(id, n)), stavke AS (INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, "
                "RobaNaziv, NamjenaID, RobaID, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, "
                "IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostID, "
                "PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuID, PorezNaPotrosnjuPosto, IzlazniIznos, "
                "Opis, Napomena, DatumUsluge, PovratnaNaknadaCijena, PovratnaNaknadaIznos, InsertTime, "
                "InsertUser, "
                "InsertServer) SELECT CAST(:racun AS uuid), row_number() OVER (ORDER BY i.n, s.RedniBroj, "
                "s.ID), r.Naziv, s.NamjenaID, s.RobaID, s.IzlaznaKolicina, s.IzlaznaCijena, "
                "s.IzlazniRabatPosto, s.IzlazniRabatCijena, s.IzlazniRabatIznos, "
                "s.PorezNaDodanuVrijednostID, s.PorezNaDodanuVrijednostPosto, s.PorezNaPotrosnjuID, "
                "s.PorezNaPotrosnjuPosto, s.IzlazniIznos, s.Opis, s.Napomena, s.DatumUsluge, "
                "s.PovratnaNaknadaCijena, s.PovratnaNaknadaIznos, localtimestamp, CAST(session_user AS "
                "citext), srv.naziv FROM i CROSS JOIN LATERAL (SELECT * FROM FakturiranjeStavke x WHERE "
                "x.ZaglavljeID = i.id OFFSET 0) s LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID CROSS JOIN "
                "(SELECT fn_NazivServera() AS naziv OFFSET 0) srv), veze AS (INSERT INTO FakturiranjeVeze "
                "(NaTemeljuID, RacunID) SELECT id, CAST(:racun AS uuid) FROM i ORDER BY n), otpremnice AS "
                "(INSERT INTO FakturiranjeRacuniOtpremnice (OtpremnicaID, RacunID) SELECT id, CAST(:racun AS "
                "uuid) FROM i ORDER BY n) SELECT z.ID, z.PoslovnaJedinicaID, dz.ID AS ZaduzenjeID, dz.Naziv "
                "AS ZaduzenjeNaziv, d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID AS CjenikPJ FROM i "
                "JOIN FakturiranjeZaglavlja z ON z.ID = i.id JOIN FakturiranjeDokumenti d ON d.ID = "
                "z.DokumentFakturiranjaID JOIN FakturiranjeDokumenti dz ON dz.ID = "
                "d.GeneriranjeNovogDokumentaDefDokumentID ORDER BY i.n"));
            q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(documents::PopisID(ids));
            // The invoice key goes into the items and both link tables, which is why the header
            // had to be written in a statement before this one.
            q.Parameters.ParamByName(QStringLiteral("racun")).SetValue(documents::GuidParametar(r.racunID));
            q.Open();
            // Only sources whose kind names a charge kind come back, because that kind is joined
            // strictly. An empty list is normal and makes the charge step below do nothing.
            for (q.First(); !q.Eof(); q.Next())
                zaduzenja << procitajIzvor(q);
        }
        // A header written without document discounts (they come only from a single source) needs
        // no read of them for its total.
        const bool popusti = jedan && (!izabrani[0].provizija.isNull() || !izabrani[0].popust1.isNull() ||
                                       !izabrani[0].popust2.isNull());
        // The totals can be worked out only now, since the header was inserted before it had any
        // items.
        if (popusti)
            pravila.OsvjeziZaglavlje(r.racunID, izabrani[0].radnaOrganizacijaID);
        else
            pravila.OsvjeziZaglavlje(r.racunID, izabrani[0].radnaOrganizacijaID,
                                     funkcije::PopustiZaglavlja{});

        // The charge documents may belong to another entity than the invoice: the one given by the
        // dialog is used first and the first source's only when it is empty. They carry the
        // invoice's date and are part of the same transaction, so a failure here takes the invoice
        // back too.
        const RezultatZaduzenja z = generirajZaduzenja(
            conn, n.radnaOrganizacijaID.isEmpty() ? izabrani[0].radnaOrganizacijaID : n.radnaOrganizacijaID,
            zaduzenja, n.datum, n.partnerZaduzenjaID);
        // Both values only inform the user. Goods without a purchase price are reported to the
        // caller and don't stop the invoice.
        r.sazetakZaduzenja = z.sazetak;
        r.bezNabavneCijene = z.bezNabavneCijene;
    });
    return r;
}

// Makes the charge documents alone, for callers that have only the keys of the sources. It reads
// the same columns that NapraviRacun gets from its item statement and then joins the common path.
// Sources whose kind names no charge kind are passed over without a message, so fewer documents
// than keys can result.
RezultatZaduzenja GenerirajDokumenteZaduzenja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                              const QStringList& izvori, const QDate& datum,
                                              const QString& poslovniPartnerID) {
    if (izvori.isEmpty())
        return {};
    QList<ZaduzenjeIzvora> popis;
    {
        // The sources are collected into a list and the query is closed before the writing starts,
        // so no open result set stands in the way of the inserts.
        ado::TADOQuery q(nullptr, QStringLiteral("qIzvori"));
        q.SetConnection(&conn);
        q.SQL.SetText(
            QStringLiteral("SELECT z.ID, z.PoslovnaJedinicaID, dz.ID AS ZaduzenjeID, dz.Naziv AS "
                           "ZaduzenjeNaziv, d.GeneriranjeDokumentaProdajeDefPoslovnaJedinicaID AS CjenikPJ "
                           "FROM ") +
            kIzIzabranih +
            QStringLiteral(" JOIN FakturiranjeZaglavlja z ON z.ID = i.id JOIN FakturiranjeDokumenti d ON "
                           "d.ID = z.DokumentFakturiranjaID JOIN FakturiranjeDokumenti dz ON dz.ID = "
                           "d.GeneriranjeNovogDokumentaDefDokumentID ORDER BY i.n"));
        q.Parameters.ParamByName(QStringLiteral("ids")).SetValue(documents::PopisID(izvori));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            popis << procitajIzvor(q);
    }
    return generirajZaduzenja(conn, radnaOrganizacijaID, popis, datum, poslovniPartnerID);
}

namespace {

// Makes one charge document for each listed source, in list order, and gathers their keys, a text
// summary and the goods without a purchase price. The transaction is opened here because
// GenerirajDokumenteZaduzenja calls it without one, whereas NapraviRacun is already inside its
// own.
RezultatZaduzenja generirajZaduzenja(ado::TADOConnection& conn, const QString& radnaOrganizacijaID,
                                     const QList<ZaduzenjeIzvora>& popis, const QDate& datum,
                                     const QString& poslovniPartnerID) {
    RezultatZaduzenja r;
    if (popis.isEmpty())
        return r;
    framework::UTransakciji(conn, [&] {
        // This value and the home currency on the document date hold for the whole run, so they
        // are read once before the loop.
        const QString ulazni = documents::IDInternePrijenosnice(conn);
        const QString valuta = funkcije::IDDomaceValute(conn, QDateTime(datum, QTime(0, 0)));
        documents::PravilaZaglavljaProdaje pravila(conn);
        for (const ZaduzenjeIzvora& iz : popis) {
            // The number is asked for inside the loop, after the previous header was written. Two
            // sources with the same charge kind and unit then get, for example, 7 and 8, where
            // numbers fetched beforehand would be the same. The unit is the source's own.
            const int broj = pravila.IduciBrojZakljucano(
                {iz.zaduzenjeID, radnaOrganizacijaID, iz.poslovnaJedinicaID, datum});
            // The new header is copied from the source, but date, kind, number and partner are
            // replaced by the values listed here. The partner is the one given for the charge
            // documents and not the source's.
            const QString id = documents::KopirajZaglavljeZaduzenja(
                conn, iz.id,
                {{QStringLiteral("Datum"), QDateTime(datum, QTime(0, 0))},
                 {QStringLiteral("DokumentFakturiranjaID"), documents::GuidParametar(iz.zaduzenjeID)},
                 {QStringLiteral("Broj"), broj},
                 {QStringLiteral("PoslovniPartnerID"), documents::GuidParametar(poslovniPartnerID)}},
                ulazni, documents::NekopiraniStupciGeneriranog(true));
            // Needs the key of the finished header, so it can't run before the copy.
            documents::PrimijeniFiskalniBroj(conn, radnaOrganizacijaID, id);
            r.ids << id;
            // Each entry starts with its own line break, so the summary can be put straight behind
            // a heading. A kind named X with number 8 adds a new line reading "X br. 8. od" and
            // the date.
            r.sazetak += QStringLiteral("\r\n%1 br. %2. od %3")
                             .arg(iz.zaduzenjeNaziv)
                             .arg(broj)
                             .arg(documents::TekstDatuma(datum));
            // The items follow their header because they are written under its key. The goods
            // reported without a price are added to one list for all charge documents, so goods
            // that lack a price in two sources can appear twice.
            r.bezNabavneCijene << documents::UmetniStavkeZaduzenjaIzCjenika(
                conn, id, iz.id, radnaOrganizacijaID, iz.cjenikPJ, valuta, false);
        }
    });
    return r;
}

} // namespace

} // namespace sales::pregled
