#include "sales/dokumenti/SpremanjeDokumenta.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/FiskalniRacun.h"
#include "funkcije/Numeracija.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace sales::dokumenti {

namespace {

QVariant realni(long double x) {
    return QVariant(static_cast<double>(x));
}

// The items' JSON written directly (a document model per save costs more than the statement).
// A number's text, on the stack.
struct Broj {
    char znakovi[32];
    qsizetype duljina = 0;
};

// The separator and the key of a row's next field.
void kljucPolja(QByteArray& json, const char* ime) {
    json += ",\"";
    json += ime;
    json += "\":";
}

void polje(QByteArray& json, const char* ime, const Broj& vrijednost) {
    kljucPolja(json, ime);
    json.append(vrijednost.znakovi, vrijednost.duljina);
}

// A text field, quoted.
void tekst(QByteArray& json, const char* ime, const QString& vrijednost) {
    kljucPolja(json, ime);
    json += '"';
    for (const char c : vrijednost.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            json += buf;
        } else {
            json += c;
        }
    }
    json += '"';
}

// A quantity or amount as the shortest text that reads back as the same double (a whole number
// as digits), the digits the column then rounds.
Broj broj(long double x) {
    Broj b;
    const double d = static_cast<double>(x);
    constexpr double kCijeliDo = 9007199254740992.0; // 2^53: every whole double below it is exact
    const auto r = d == std::trunc(d) && std::fabs(d) < kCijeliDo
                       ? std::to_chars(b.znakovi, b.znakovi + sizeof b.znakovi, static_cast<long long>(d))
                       : std::to_chars(b.znakovi, b.znakovi + sizeof b.znakovi, d);
    b.duljina = static_cast<qsizetype>(r.ptr - b.znakovi);
    return b;
}

// A price, discount or consumption tax rate goes to its column as a double would: through 15
// significant digits (the database's conversion of a double to numeric), so these columns keep
// the digits they have always stored.
// (to_chars writes what printf's "%.15g" writes, at a quarter of its cost.)
Broj cijena(long double x) {
    Broj b;
    const auto r = std::to_chars(b.znakovi, b.znakovi + sizeof b.znakovi, static_cast<double>(x),
                                 std::chars_format::general, 15);
    b.duljina = static_cast<qsizetype>(r.ptr - b.znakovi);
    return b;
}

// The items computed forward, as the JSON arrays the save's statement and the recapitulation
// before it read. A key left empty is left out (both read it as null). The
// recapitulation's rows hold only the keys the row type FakturiranjeStavkeZaRekapitulaciju names,
// with the very texts of the items' rows, so that the recapitulation reads each value by its
// column's type, as the insert stores it; they are written only when asked for.
struct JsonStavki {
    QByteArray stavke;
    QByteArray rekapitulacija;
};

JsonStavki jsonStavki(const QList<NovaStavkaProdaje>& stavke, bool zaRekapitulaciju) {
    JsonStavki json;
    QByteArray& redovi = json.stavke;
    QByteArray& rek = json.rekapitulacija;
    redovi.reserve(static_cast<qsizetype>(stavke.size()) * 320);
    redovi += '[';
    if (zaRekapitulaciju) {
        rek.reserve(static_cast<qsizetype>(stavke.size()) * 160);
        rek += '[';
    }
    for (int i = 0; i < stavke.size(); ++i) {
        const NovaStavkaProdaje& st = stavke[i];
        ObracunStavke o(st.nacin, st.vrijednosti);
        o.Naprijed();
        // A value that is no finite number is refused before anything is written; JSON
        // would carry it as null. Taxes of -100 % divide the gross by zero: refused too,
        // though the line without VAT may come out finite.
        const bool nultiDjelitelj = 100 + o.s.V + o.s.P == 0;
        for (const long double x : {o.s.Q, o.s.C, o.s.R, o.s.RC, o.s.RI, o.s.V, o.s.P, o.s.N, o.s.NI, o.s.I})
            if (!std::isfinite(x) || nultiDjelitelj)
                throw std::invalid_argument(
                    QStringLiteral("Stavka %1: iznos nije konačan broj. Provjerite količinu, cijenu, "
                                   "rabat i stopu poreza.")
                        .arg(i + 1)
                        .toStdString());
        const Broj rb = broj(i + 1);
        const Broj v = broj(o.s.V);
        const Broj p = cijena(o.s.P);
        const Broj ni = broj(o.s.NI);
        const Broj iznos = broj(o.s.I);
        // What the rows of both arrays hold: the line's number, goods and purpose first, its
        // rates and amounts last.
        const auto pocetak = [&](QByteArray& json) {
            if (i > 0)
                json += ',';
            json += "{\"rb\":";
            json.append(rb.znakovi, rb.duljina);
            if (!st.robaID.isEmpty())
                tekst(json, "roba", st.robaID);
            if (!st.namjenaID.isEmpty())
                tekst(json, "namjena", st.namjenaID);
        };
        const auto kraj = [&](QByteArray& json) {
            polje(json, "v", v);
            polje(json, "p", p);
            polje(json, "ni", ni);
            polje(json, "i", iznos);
            json += '}';
        };
        pocetak(redovi);
        tekst(redovi, "naziv", st.robaNaziv);
        if (!st.opis.isEmpty())
            tekst(redovi, "opis", st.opis);
        if (!st.porezNaDodanuVrijednostID.isEmpty())
            tekst(redovi, "pdv", st.porezNaDodanuVrijednostID);
        polje(redovi, "q", broj(o.s.Q));
        polje(redovi, "c", cijena(o.s.C));
        polje(redovi, "rp", cijena(o.s.R));
        polje(redovi, "rc", cijena(o.s.RC));
        polje(redovi, "ri", broj(o.s.RI));
        polje(redovi, "nc", broj(o.s.N));
        kraj(redovi);
        if (zaRekapitulaciju) {
            pocetak(rek);
            kraj(rek);
        }
    }
    redovi += ']';
    if (zaRekapitulaciju)
        rek += ']';
    return json;
}

SpremljeniDokument spremi(ado::TADOConnection& conn, const NoviDokumentProdaje& d,
                          const QList<NovaStavkaProdaje>& stavke) {
    SpremljeniDokument rezultat;
    const QDateTime sada = QDateTime::currentDateTime();
    const bool popusti = d.popust1 != 0 || d.popust2 != 0 || d.provizija != 0;
    const JsonStavki json = stavke.isEmpty() ? JsonStavki() : jsonStavki(stavke, popusti);
    // The header goes in with its final buyer name and total, as "Osvježi zaglavlje dokumenta"
    // (PravilaZaglavljaProdaje::OsvjeziZaglavlje) would make them right after: the name of the
    // partner as the register holds it (none without a partner), and the total of the items, by
    // the recapitulation of the rows about to be stored when the header has document discounts.
    // The recapitulation is read before the statement; a refused read writes nothing.
    QString poRedovima;
    if (!stavke.isEmpty() && popusti) {
        const funkcije::UkupnoStavaka ukupno = funkcije::UkupnoRekapitulacijeStavaka(
            conn, d.kljuc.poslovnaJedinicaID, json.rekapitulacija,
            {static_cast<double>(d.popust1), static_cast<double>(d.popust2),
             static_cast<double>(d.provizija)});
        const funkcije::PopustiZaglavlja& spremljeni = ukupno.popusti;
        if (spremljeni.popust1 != 0 || spremljeni.popust2 != 0 || spremljeni.provizija != 0)
            poRedovima = QString::number(ukupno.ukupno, 'f', 2);
    }
    // Header and items are one statement, atomic on its own: no transaction of its own around it
    // (one round trip less; inside the caller's transaction it is part of that one).
    {
        // The next number under the counter's lock is taken by the header's own statement (the
        // numbering function of every other path, one round trip less).
        const funkcije::BrojacProdaje brojac =
            funkcije::BrojacDokumentaProdaje(d.kljuc.radnaOrganizacijaID, d.kljuc.dokumentID,
                                             d.kljuc.poslovnaJedinicaID, d.kljuc.datum.year());
        ado::TADOQuery zaglavlje;
        zaglavlje.SetConnection(&conn);
        zaglavlje.CommandTimeout = std::max(conn.CommandTimeout, funkcije::kSekundiBrojanja);
        // The open document's provisional fiscal number and issue time, as every save gives them
        // (fiskal::ZakljuciDokumentFiskalnimBrojem with the closed flag off): from the changeover
        // now and the open counter's next number, read under the counter's lock by the header's
        // own statement; before it the document's date and number.
        const bool fiskalnoBrojenje = sada.date() >= fiskal::kDatumFiskalnogBrojenja;
        const QString fiskalno =
            fiskalnoBrojenje
                ? QStringLiteral(":sada, FiskalniBrojacZadnjiBroj(CAST(:fkljuc AS text), CAST(:ro AS uuid), "
                                 "CAST(:dok AS uuid), CAST(:pj AS uuid), CAST(:fgodina AS integer), 0) + 1")
                : QStringLiteral(":datum, b.Broj");
        const auto sqlZaglavlja = [&fiskalno](const QString& id, const QString& iznos) {
            return QStringLiteral(
                       "INSERT INTO FakturiranjeZaglavlja (ID, RadnaOrganizacijaID, PoslovnaJedinicaID, "
                       "DokumentFakturiranjaID, Datum, Broj, PoslovniPartnerID, PoslovniPartner, "
                       "PoslovniPartnerKontaktID, FakturiraID, "
                       "NacinPlacanjaID, Valuta, Popust1, Popust2, Provizija, IznosUkupnoPotrazuje, "
                       "InsertUser, "
                       "UpdateUser, InsertTime, UpdateTime, DatumIzdavanja, FiskalniBroj, Zakljucen) "
                       "SELECT ") +
                   id +
                   QStringLiteral(
                       ", :ro, :pj, :dok, :datum, b.Broj, :partner, (SELECT p.Naziv1 FROM PoslovniPartneri p "
                       "WHERE p.ID = :partner), :kontakt, :fakturira, :nacin, :valuta, :p1, :p2, :prov, ") +
                   iznos + QStringLiteral(", :korisnik, :korisnik, :sada, :sada, ") + fiskalno +
                   // The document's number is taken once, before the fiscal one (OFFSET 0 keeps
                   // the call where it stands), as the screens take them.
                   QStringLiteral(
                       ", 0 FROM (SELECT CAST(ISNULL(FunkcijeSljedeciBroj(:brojac, :upit, NULL), 0) "
                       "AS integer) AS Broj OFFSET 0) b "
                       "RETURNING ID, Broj, CAST(IznosUkupnoPotrazuje AS double precision) AS Iznos");
        };
        if (stavke.isEmpty()) {
            // No items: the total is 0 with or without discounts.
            zaglavlje.SQL.SetText(sqlZaglavlja(QStringLiteral("gen_random_uuid()"), QStringLiteral("0")));
        } else {
            // The items go in the header's own statement, all of them from one JSON parameter, under
            // the header's key taken first; their foreign key and statement triggers see the header at
            // the statement's end. Without document discounts the header's total is summed from the
            // rows the items' insert gives back.
            zaglavlje.SQL.SetText(
                "WITH k AS (SELECT gen_random_uuid() AS ID), "
                "s AS (INSERT INTO FakturiranjeStavke (ZaglavljeID, RedniBroj, RobaID, RobaNaziv, "
                "NamjenaID, "
                "PorezNaDodanuVrijednostID, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, "
                "IzlazniRabatCijena, IzlazniRabatIznos, PorezNaDodanuVrijednostPosto, PorezNaPotrosnjuPosto, "
                "PovratnaNaknadaCijena, PovratnaNaknadaIznos, IzlazniIznos, StanjeNabavno, InsertUser, "
                "UpdateUser, InsertTime, UpdateTime, InsertServer, Opis) "
                "SELECT k.ID, x.rb, x.roba, x.naziv, x.namjena, x.pdv, x.q, x.c, x.rp, x.rc, x.ri, x.v, x.p, "
                "x.nc, x.ni, x.i, x.q, :korisnik, :korisnik, :sada, :sada, n.naziv, x.opis FROM k "
                // json, not jsonb: the rows are read once, in order, without sorting their keys.
                "CROSS JOIN json_to_recordset(CAST(:stavke AS json)) AS x(rb integer, roba uuid, naziv text, "
                "opis text, "
                "namjena uuid, pdv uuid, q numeric, c numeric, rp numeric, rc numeric, ri numeric, "
                "v numeric, p numeric, nc numeric, ni numeric, i numeric) "
                // The server's name read once for all lines (OFFSET 0 keeps the planner from
                // pulling the call up into every line): the lines come with every entry value,
                // so the database's per-line fill-in does not run for them.
                "CROSS JOIN (SELECT fn_NazivServera() AS naziv OFFSET 0) n "
                "RETURNING PorezNaDodanuVrijednostPosto, IzlaznaKolicina, IzlaznaCijena, IzlazniRabatPosto, "
                "PovratnaNaknadaIznos, IzlazniIznos, NamjenaID, RobaID), "
                "z AS (" +
                sqlZaglavlja(QStringLiteral("(SELECT ID FROM k)"),
                             poRedovima.isEmpty()
                                 ? QStringLiteral("(SELECT ") +
                                       documents::PravilaZaglavljaProdaje::SqlIznosaNovihStavaka(
                                           QStringLiteral("s"), QStringLiteral(":pj")) +
                                       QStringLiteral(")")
                                 : QStringLiteral("CAST(:redovi AS numeric)")) +
                ") SELECT ID, Broj, Iznos FROM z");
            zaglavlje.Parameters.ParamByName("stavke").SetValue(QString::fromUtf8(json.stavke));
            if (!poRedovima.isEmpty())
                zaglavlje.Parameters.ParamByName("redovi").SetValue(poRedovima);
        }
        for (const framework::Vrijednost& v : std::initializer_list<framework::Vrijednost>{
                 {"ro", documents::GuidParametar(d.kljuc.radnaOrganizacijaID)},
                 {"pj", documents::GuidParametar(d.kljuc.poslovnaJedinicaID)},
                 {"dok", documents::GuidParametar(d.kljuc.dokumentID)},
                 {"datum", QDateTime(d.kljuc.datum, QTime(0, 0))},
                 {"brojac", brojac.kljuc},
                 {"upit", brojac.upit},
                 {"partner", documents::GuidParametar(d.poslovniPartnerID)},
                 {"kontakt", documents::GuidParametar(d.poslovniPartnerKontaktID)},
                 {"fakturira", documents::GuidParametar(d.fakturiraID)},
                 {"nacin", documents::GuidParametar(d.nacinPlacanjaID)},
                 {"valuta", d.valuta.isValid() ? QVariant(QDateTime(d.valuta, QTime(0, 0))) : QVariant()},
                 {"p1", realni(d.popust1)},
                 {"p2", realni(d.popust2)},
                 {"prov", realni(d.provizija)},
                 {"korisnik", d.korisnik},
                 {"sada", sada}})
            zaglavlje.Parameters.ParamByName(v.first).SetValue(v.second);
        if (fiskalnoBrojenje) {
            zaglavlje.Parameters.ParamByName("fkljuc").SetValue(
                fiskal::KljucFiskalnogBrojaca(d.kljuc.radnaOrganizacijaID, d.kljuc.dokumentID,
                                              d.kljuc.poslovnaJedinicaID, false, sada.date().year()));
            zaglavlje.Parameters.ParamByName("fgodina").SetValue(sada.date().year());
        }
        zaglavlje.Open();
        rezultat.id = zaglavlje.FieldByName("ID").AsString();
        rezultat.broj = zaglavlje.FieldByName("Broj").AsInteger();
        rezultat.iznos = zaglavlje.FieldByName("Iznos").AsFloat();
    }
    return rezultat;
}

constexpr int kPokusajaUpisa = 5;

} // namespace

SpremljeniDokument SpremiDokumentProdaje(ado::TADOConnection& conn, const NoviDokumentProdaje& d,
                                         const QList<NovaStavkaProdaje>& stavke) {
    // A header of the same number that a user typed by hand on a screen meanwhile: the unique
    // index refuses this one, and the next attempt numbers past it. Inside the caller's
    // transaction the caller decides.
    if (conn.InTransaction())
        return spremi(conn, d, stavke);
    for (int i = 1;; ++i) {
        try {
            return spremi(conn, d, stavke);
        } catch (const ado::EDatabaseError& e) {
            if (e.sqlState() != QLatin1String("23505") || i >= kPokusajaUpisa)
                throw;
        }
    }
}

} // namespace sales::dokumenti
