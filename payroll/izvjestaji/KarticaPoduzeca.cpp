/*
 * Reads a year's payroll into one or more cards and prints them as one HTML page. ProcitajKartice
 * creates the cards first, then runs three grouped statements that share the filter of
 * UvjetKartice. Rows find their card by key and their month by number, and are added to arrays
 * whose index 0 carries the year. IspisKarticePoduzeca does no reading of figures itself; it lays
 * out what ProcitajKartice returns and pairs cards with employees by their position in the list.
 * In the converted layout amounts are changed to kuna row by row before they are added, so the
 * sums are in one currency.
 */
#include "payroll/izvjestaji/KarticaPoduzeca.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/ValutaZaDatum.h"
#include "payroll/izvjestaji/HtmlPlace.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/SqlLiteral.h"
#include "shell/CommonSql.h"

#include <QDateTime>
#include <QHash>

namespace payroll::izvjestaji {

namespace {

using framework::izvjestaj::HtmlTekst;

// Titles of the groups in the order of G.Grupa in the wage kinds' statement: group 1 there is
// index 0 here. A change in the order of the CASE branches has to be made here as well.
const char* const kGrupe[4] = {"REDOVAN RAD", "BOLOVANJE", "NAKNADE", "OSTALO"};
// Titles of the lines of PodaciKartice::ostalo, index for index: 0 and 1 are filled by the
// contributions' statement, 2 to 6 by the statement over the headers. They hold letters outside
// ASCII, so they are read with fromUtf8.
const char* const kOstalo[7] = {"Doprinosi NA plaću", "Doprinosi IZ plaće",  "Uplaćeni porez",
                                "Uplaćeni prirez",    "Iskorištene premije", "Iskorišteno oslobođenje",
                                "Isplaćeno"};
// Month headings from January at index 0, one less than the month's index in Mjeseci.
const char* const kMjeseci[12] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Rounds a converted amount to two decimals. It is applied to a row's sum before the row is added,
// so the totals are sums of rounded amounts and agree with the figures printed.
double CentKartice(double v) {
    return static_cast<double>(shell::ZaokruziNa(2, static_cast<long double>(v)));
}

// The month of a run by the year kind, and its payment year (for the converted layout).
QString MjesecKartice(const UvjetiKartice& u) {
    // With the payment year the month comes from the payment date; a run without that date does
    // not reach this expression, because the year filter on the same date has already dropped it.
    return u.poGodiniIsplate ? QStringLiteral("extract(month FROM O.DatumIsplate)::int")
                             : QStringLiteral("O.MjesecObracuna");
}

// Part of the GROUP BY in the three statements, so that amounts paid in 2022 and in 2023 arrive in
// separate rows and can be converted separately. A run without a payment date gives 0, which is
// not 2023, and its amounts stay as they are.
const char* const kGodinaIsplate = "coalesce(extract(year FROM O.DatumIsplate)::int, 0)";

// The filter every statement of a card carries.
QString UvjetKartice(const UvjetiKartice& u) {
    // The text relies on the aliases O for the run and Z for the header, so a statement that takes
    // this filter must use both.
    QString s = "O.RadnaOrganizacijaID = " + Kljuc(u.radnaOrganizacijaID) +
                " AND O.VrstaDohotkaID = " + Kljuc(u.vrstaDohotkaID);
    // A run where the mark is NULL counts as one without it and stays in the card.
    if (u.bezPoduzetnicke)
        s += QStringLiteral(" AND coalesce(O.Poduzetnicka, 0) = 0");
    s += u.poGodiniIsplate ? " AND extract(year FROM O.DatumIsplate) = " + QString::number(u.godina)
                           : " AND O.GodinaObracuna = " + QString::number(u.godina);
    // A condition on Z also drops runs without headers, although the wage kinds' statement joins
    // the headers with LEFT JOIN: a NULL unit does not equal the key.
    if (!u.jedinicaID.isEmpty())
        s += " AND Z.OrganizacijskaJedinicaID = " + Kljuc(u.jedinicaID);
    // With no employees chosen the list becomes "(NULL)", which matches no row, so the statement
    // stays valid and simply returns nothing.
    if (u.kartice) {
        QStringList k;
        for (const auto& d : u.djelatnici)
            k << d.first;
        s += " AND Z.DjelatnikID IN " + PopisObracuna(k);
    }
    return s;
}

// The first column of the statements, by which rows are sent to their card. For the company it is
// a constant, the same key under which ProcitajKartice registers its single card, so GROUP BY 1
// puts the whole company together.
QString KljucKartice(const UvjetiKartice& u) {
    return u.kartice ? QStringLiteral("Z.DjelatnikID::text") : QStringLiteral("''");
}

// Adds an amount to its month and to the year at index 0. The month must be 1 to 12, which
// procitaj checks beforehand. For example, 100 in month 3 and 50 in month 5 leave 100 in m[3], 50
// in m[5] and 150 in m[0].
void DodajMjesecu(Mjeseci& m, int mjesec, double v) {
    m[static_cast<size_t>(mjesec)] += v;
    m[0] += v;
}

} // namespace

// The title names the choice of entrepreneur's pay just for the company's card.
QString UvjetiKartice::NazivIzvjesca() const {
    QString n = kartice ? QStringLiteral("KARTICA DJELATNIKA")
                        : "KARTICA PODUZEĆA" + QString(bezPoduzetnicke ? " (bez poduzetničke plaće)"
                                                                       : " (s poduzetničkom plaćom)");
    // Returns before the conversion box is looked at, so a title by payment year does not carry
    // the testing mark. By calculation year the mark appears for any year when the box is not
    // ticked.
    if (poGodiniIsplate)
        return n + " PREMA GODINI ISPLATE";
    return n + " PREMA GODINI OBRAČUNA" +
           (pretvorba ? QString() : QStringLiteral(" - SAMO ZA TESTIRANJE - "));
}

// Returns the cards in the order of u.djelatnici, or the one card of the company. Cards are
// created before any statement runs, so an employee without payroll in the year still gets a card
// of zeros and the caller can pair card k with employee k.
QList<PodaciKartice> ProcitajKartice(ado::TADOConnection& conn, const UvjetiKartice& u) {
    QHash<QString, int> indeks;
    QList<PodaciKartice> kartice;
    if (u.kartice) {
        for (const auto& d : u.djelatnici) {
            // The key is brought to the form in which the statements answer it, lower case without
            // braces; otherwise the lookup of a row's card would miss. The position is taken
            // before the card is appended. A key listed twice would point to the later of its
            // cards.
            indeks.insert(d.first.toLower().remove('{').remove('}'), static_cast<int>(kartice.size()));
            kartice << PodaciKartice{};
        }
    } else {
        indeks.insert(QString(), 0);
        kartice << PodaciKartice{};
    }
    const bool prijelazno = u.Prijelazno();
    // A row's amount paid in 2023 (euro) taken into kuna at the rate of 1 January 2023, to the cent.
    const QDateTime dan2023(QDate(2023, 1, 1), QTime());
    // Reads a money column of the current row. Conversion happens in the converted layout alone,
    // and there just for rows paid in 2023; a row paid in 2022 passes unchanged. The statement
    // must therefore have a GodinaIsplate column. Hours are read directly with AsFloat, since they
    // have no currency.
    const auto iznos = [&](const ado::TADOQuery& q, const char* stupac) {
        const double v = q.FieldByName(stupac).AsFloat();
        if (prijelazno && q.FieldByName("GodinaIsplate").AsInteger() == 2023)
            return CentKartice(funkcije::PretvoriIznosUValutuIskaza(conn, true, v, dan2023));
        return v;
    };
    // Finds the card of the current row, nullptr when its key was not registered. The pointer goes
    // into the list kartice, which no longer grows once the statements start, so it stays valid
    // while the row is handled.
    const auto kartica = [&](const ado::TADOQuery& q) -> PodaciKartice* {
        const auto it = indeks.constFind(q.FieldByName("Kartica").AsString().toLower());
        return it == indeks.constEnd() ? nullptr : &kartice[*it];
    };
    // Built once and used by the three statements and by the month filter of the query display, so
    // they cannot drift apart.
    const QString uvjet = UvjetKartice(u), mjesec = MjesecKartice(u);
    // Each row of the statement with its card and month (1 to 12).
    const auto procitaj = [&](const QString& sql, const auto& red, const QList<PrikazIzvjestaja>& prikaz) {
        // Runs a statement and hands over the rows that have a card and a month from 1 to 12;
        // others are passed over. The handlers can therefore index the month arrays without
        // checking. The statement must return the columns Kartica and Mjesec.
        ado::TADOQuery q;
        Otvori(q, conn, sql, prikaz);
        for (; !q.Eof(); q.Next()) {
            PodaciKartice* k = kartica(q);
            const int m = q.FieldByName("Mjesec").AsInteger();
            if (k && m >= 1 && m <= 12)
                red(q, *k, m);
        }
    };

    // The statement of the wage kinds with a further filter (a group, a kind, a month).
    const auto zarade = [&](const QString& dodatno) {
        // The join with the four group numbers places each item by the flags of its wage kind; a
        // kind with both sick leave and compensation set falls into group 2, because group 3 asks
        // for no sick leave. Items are rounded before they are summed: three items of 1.004 give
        // 3.00, not 3.01. GROUP BY and ORDER BY name columns by position, so a new column shifts
        // them. The converted layout sorts by code before name, which decides the code a merged
        // line shows.
        return "SELECT " + KljucKartice(u) +
               " AS Kartica, G.Grupa, coalesce(R.Sifra, '') AS Sifra, coalesce(V.Naziv, '') AS Naziv, "
               "coalesce(V.UlaziUSatnicu, 0) AS UlaziUSatnicu, " +
               mjesec + " AS Mjesec, " + kGodinaIsplate +
               " AS GodinaIsplate, sum(round(coalesce(S.BrojSati, 0), 2)) AS Sati, "
               "sum(round(coalesce(S.BrutoPlaca, 0), 2)) AS Bruto, sum(round(coalesce(S.NetoPlaca, 0), 2)) "
               "AS Neto FROM PlacaObracunParametri O LEFT JOIN PlacaZaglavlja Z ON Z.ObracunID = O.ID "
               "LEFT JOIN PlacaStavke S ON S.ZaglavljeID = Z.ID LEFT JOIN PlacaVrsteZarada V ON V.ID = "
               "S.VrstaZaradeID LEFT JOIN PlacaOsnovRSOsiguranja R ON R.ID = V.OsnovRSOsiguranjaID "
               "JOIN (VALUES (1), (2), (3), (4)) G(Grupa) ON CASE G.Grupa "
               "WHEN 1 THEN coalesce(V.RedovanRad, 0) = 1 OR coalesce(V.GodisnjiOdmor, 0) = 1 "
               "WHEN 2 THEN coalesce(V.Bolovanje, 0) = 1 "
               "WHEN 3 THEN coalesce(V.Naknada, 0) = 1 AND coalesce(V.Bolovanje, 0) = 0 "
               "ELSE coalesce(V.RedovanRad, 0) = 0 AND coalesce(V.GodisnjiOdmor, 0) = 0 AND "
               "coalesce(V.Naknada, 0) = 0 AND coalesce(V.Bolovanje, 0) = 0 END WHERE " +
               uvjet + dodatno + " GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, " +
               (prijelazno ? QStringLiteral("3, 4") : QStringLiteral("4, 3")) + ", 5, 7, 6";
    };
    // The wage kinds of the four groups (a kind meeting two groups' conditions is in both), by
    // month and payment year; a header without items and a run without headers make a row of
    // empty code and name in the last group.
    {
        // The rows of a kind: by name, code and hour flag; in the converted layout by name alone
        // (its payment years one row, the code and flag of the first).
        QHash<QString, int> redovi;
        // The lines of a group appear in the order in which their first rows arrive, so the ORDER
        // BY of the statement is also the order of the printed card.
        procitaj(
            zarade(QString()),
            [&](const ado::TADOQuery& q, PodaciKartice& k, int m) {
                const int g = q.FieldByName("Grupa").AsInteger() - 1;
                const QString sifra = q.FieldByName("Sifra").AsString(),
                              naziv = q.FieldByName("Naziv").AsString();
                const bool ulazi = q.FieldByName("UlaziUSatnicu").AsInteger() != 0;
                // The card and the group belong to the key because the stored value is a position
                // within one group's list of one card. Outside the converted layout two kinds of
                // the same name but different codes remain two lines.
                const QString kljuc = q.FieldByName("Kartica").AsString() + '|' + QString::number(g) + '|' +
                                      naziv +
                                      (prijelazno ? QString() : '|' + sifra + '|' + QString::number(ulazi));
                auto it = redovi.constFind(kljuc);
                if (it == redovi.constEnd()) {
                    // The list's size before the append is the index the new line will have, so
                    // this must come before the append below.
                    it = redovi.insert(kljuc, static_cast<int>(k.grupe[static_cast<size_t>(g)].size()));
                    // The code is cut to 2 characters and the name to 50 for print. The whole name
                    // is kept apart, since the key above and the query display compare by it; two
                    // names alike in their first 50 characters stay separate lines.
                    k.grupe[static_cast<size_t>(g)]
                        << ZaradaKartice{sifra.left(2), naziv.left(50), ulazi, {}, naziv};
                }
                // Taken after the possible append, which may move the list's elements and would
                // leave an earlier reference invalid.
                IznosiKartice& z = k.grupe[static_cast<size_t>(g)][*it].iznosi;
                IznosiKartice& grupa = k.ukupnoGrupe[static_cast<size_t>(g)];
                const double sati = q.FieldByName("Sati").AsFloat(), bruto = iznos(q, "Bruto"),
                             neto = iznos(q, "Neto");
                DodajMjesecu(z.sati, m, sati);
                DodajMjesecu(z.bruto, m, bruto);
                DodajMjesecu(z.neto, m, neto);
                // The group and the year take hours just from rows flagged UlaziUSatnicu, while
                // gross and net are added from every row. With 160 flagged hours and 10 without
                // the flag, the lines show 160 and 10 and the group shows 160. The flag used is
                // the row's own, also where rows are merged into one line.
                for (IznosiKartice* t : {&grupa, &k.ukupno}) {
                    if (ulazi)
                        DodajMjesecu(t->sati, m, sati);
                    DodajMjesecu(t->bruto, m, bruto);
                    DodajMjesecu(t->neto, m, neto);
                }
            },
            {{QStringLiteral("-- zajednički uvjet za dohvat zarada u grupi:"),
              QStringLiteral("SQL.Text (zajednički uvjet za dohvat zarada u grupi) je u Clipboardu...")}});
    }
    // The month m's part of a statement (the filter of the month added), for the query display.
    const QString filtarMjeseca = " AND " + mjesec + " = ";
    // Builds the 13 entries of the query display for one statement: the whole of it first, with no
    // text of its own so that the opened statement is shown, then a part for each month. For month
    // 3 the filter " AND O.MjesecObracuna = 3" is added and the comment ends in "3/12:". The parts
    // are texts for display and are not run here.
    const auto poMjesecima = [&](const auto& upit, const QString& komentar, const QString& poruka,
                                 const QString& komentarMjeseca, const QString& porukaMjeseca,
                                 const QString& krajPoruke) {
        QList<PrikazIzvjestaja> l{{komentar, poruka}};
        for (int m = 1; m <= 12; ++m)
            l << PrikazIzvjestaja{komentarMjeseca + QString::number(m) + "/12:",
                                  porukaMjeseca + QString::number(m) + krajPoruke,
                                  upit(filtarMjeseca + QString::number(m))};
        return l;
    };
    // Contributions on pay and from pay.
    const auto doprinosi = [&](const QString& dodatno) {
        // Both kinds of contribution are summed in one pass, told apart by the start of the code:
        // "na" or "iz" in lower case, as LIKE minds the case. A code that begins otherwise adds to
        // neither column.
        return "SELECT " + KljucKartice(u) + " AS Kartica, " + mjesec + " AS Mjesec, " + kGodinaIsplate +
               " AS GodinaIsplate, sum(CASE WHEN D.Sifra LIKE 'na%' THEN "
               "round(coalesce(P.IznosDoprinosa, 0), "
               "2) ELSE 0 END) AS NaPlacu, sum(CASE WHEN D.Sifra LIKE 'iz%' THEN "
               "round(coalesce(P.IznosDoprinosa, 0), 2) ELSE 0 END) AS IzPlace FROM "
               "PlacaDoprinosiPrometna P "
               "JOIN PlacaOsnovniDoprinosiStavke V ON V.ID = P.OsnovniDoprinosiStavkeID JOIN "
               "PlacaOsnovniDoprinosi D ON D.ID = V.ZaglavljeID JOIN PlacaZaglavlja Z ON Z.ID = "
               "P.ZaglavljeID JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE " +
               uvjet + dodatno + " GROUP BY 1, 2, 3";
    };
    // One statement fills two lines of the summary, so two display sequences of 13 entries each
    // are joined for it.
    procitaj(
        doprinosi(QString()),
        [&](const ado::TADOQuery& q, PodaciKartice& k, int m) {
            DodajMjesecu(k.ostalo[0], m, iznos(q, "NaPlacu"));
            DodajMjesecu(k.ostalo[1], m, iznos(q, "IzPlace"));
        },
        poMjesecima(doprinosi, QStringLiteral("-- dohvat doprinosa NA:"),
                    QStringLiteral("qOstalo (dohvat doprinosa NA) je u Clipboardu..."),
                    QStringLiteral("-- dohvat doprinosa NA - "),
                    QStringLiteral("qOstalo (dohvat doprinosa NA - "),
                    QStringLiteral("/12) je u Clipboardu...")) +
            poMjesecima(doprinosi, QStringLiteral("-- dohvat doprinosa IZ:"),
                        QStringLiteral("qOstalo (dohvat doprinosa IZ) je u Clipboardu..."),
                        QStringLiteral("-- dohvat doprinosa IZ - "),
                        QStringLiteral("qOstalo (dohvat doprinosa IZ - "),
                        QStringLiteral("/12) je u Clipboardu...")));
    // Tax, surtax, premiums, relief and the amount paid out, with the annual corrections.
    const auto zaglavlja = [&](const QString& dodatno) {
        // The annual correction is added to tax and surtax and taken from the amount paid out.
        // With tax 500, a tax correction of -50 and 4000 in hand, the card shows tax 450 and paid
        // out 4050. The filter on O makes the LEFT JOIN keep just headers whose run is found.
        return "SELECT " + KljucKartice(u) + " AS Kartica, " + mjesec + " AS Mjesec, " + kGodinaIsplate +
               " AS GodinaIsplate, sum(round(coalesce(Z.PorezIznos, 0) + "
               "coalesce(Z.GodisnjaKorekcijaPorezIznos, "
               "0), 2)) AS Porez, sum(round(coalesce(Z.PrirezIznos, 0) + "
               "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0), 2)) AS Prirez, "
               "sum(round(coalesce(Z.IskoristenePremijeIznos, 0), 2)) AS Premije, "
               "sum(round(coalesce(Z.IskoristenoOslobodjenjeIznos, 0) + "
               "coalesce(Z.GodisnjaKorekcijaPoreznaOsnovicaIznos, 0), 2)) AS Oslobodjenje, "
               "sum(round(coalesce(Z.IznosIsplataNaRuke, 0) - (coalesce(Z.GodisnjaKorekcijaPorezIznos, 0) + "
               "coalesce(Z.GodisnjaKorekcijaPrirezIznos, 0)), 2)) AS Isplaceno FROM PlacaZaglavlja Z LEFT "
               "JOIN PlacaObracunParametri O ON O.ID = Z.ObracunID WHERE " +
               uvjet + dodatno + " GROUP BY 1, 2, 3";
    };
    procitaj(
        zaglavlja(QString()),
        [&](const ado::TADOQuery& q, PodaciKartice& k, int m) {
            // The columns fill ostalo[2] to ostalo[6] in the order of this list, which must match
            // the titles in kOstalo.
            size_t i = 2;
            for (const char* s : {"Porez", "Prirez", "Premije", "Oslobodjenje", "Isplaceno"})
                DodajMjesecu(k.ostalo[i++], m, iznos(q, s));
        },
        poMjesecima(
            zaglavlja, QStringLiteral("-- dohvat poreza, prireza, premija i oslobođenja:"),
            QStringLiteral("qOstalo (dohvat poreza, prireza, premija i oslobođenja) je u Clipboardu..."),
            QStringLiteral("-- dohvat poreza, prireza, premija i oslobođenja - "),
            QStringLiteral("qOstalo (dohvat poreza, prireza, premija i oslobođenja - "),
            QStringLiteral("/12 je u Clipboardu...")));
    // The query display of each group and of each of its wage kinds month by month: the parts
    // of the wage kinds' statement the card's figures are summed from.
    if (PrikazUpitaUkljucen()) {
        // Comes after the reading because the names of the wage kinds are known only from the
        // filled cards. The groups count from 1 here, as in the statement, hence the g - 1 for the
        // lists.
        for (int g = 1; g <= 4; ++g) {
            QList<PrikazIzvjestaja> l;
            const QString grupa = " AND G.Grupa = " + QString::number(g);
            const QString n = QString::number(g);
            l << PrikazIzvjestaja{"-- dohvat svih zarada u godini za grupu - " + n + "/4:",
                                  "qGrupe (dohvat svih zarada u godini za grupu - " + n +
                                      "/4) je u Clipboardu...",
                                  zarade(grupa)};
            // Names are gathered over all cards and taken once, as the displayed statement covers
            // the employees together. Three names in a group give 1 + 3 * 12 = 37 entries.
            QStringList nazivi;
            for (const PodaciKartice& k : kartice)
                for (const ZaradaKartice& z : k.grupe[static_cast<size_t>(g - 1)])
                    if (!nazivi.contains(z.punNaziv))
                        nazivi << z.punNaziv;
            for (const QString& naziv : nazivi)
                for (int m = 1; m <= 12; ++m) {
                    const QString mj = QString::number(m);
                    // The condition repeats the expression of the Naziv column, so a name read
                    // from it finds its own rows again; quoting keeps an apostrophe in a name from
                    // ending the literal.
                    l << PrikazIzvjestaja{
                        "-- Grupa " + n + " - dohvat iznosa po mjesecima za tekuću zaradu - " + mj + "/12:",
                        "qStavke (Grupa " + n + " - dohvat iznosa po mjesecima za tekuću zaradu - " + mj +
                            "/12) je u Clipboardu...",
                        zarade(grupa + " AND coalesce(V.Naziv, '') = " + rtl::QuotedStr(naziv) +
                               filtarMjeseca + QString::number(m))};
                }
            PrikaziUpite(l);
        }
    }
    return kartice;
}

// Builds the page with one set of tables for each card. The main table has 16 columns: code, kind,
// label, twelve months and the year. The colspan values below depend on that number.
QStringList IspisKarticePoduzeca(ado::TADOConnection& conn, const UvjetiKartice& u) {
    const QString naziv = u.NazivIzvjesca();
    // The class names begin with a space because they are appended to a border class; without
    // shading they are empty and the border class stands alone.
    const QString boja1 = u.osjencaj ? QStringLiteral(" bojaZuta") : QString(),
                  boja2 = u.osjencaj ? QStringLiteral(" bojaZelena") : QString(),
                  boja3 = u.osjencaj ? QStringLiteral(" bojaPlava") : QString();
    const QString ro =
        conn.ExecuteScalar("SELECT Naziv FROM RadneOrganizacije WHERE ID = " + Kljuc(u.radnaOrganizacijaID))
            .toString();
    const QString godina = QString::number(u.godina);
    QStringList h;
    GlavaStranice(h, u.modul + " - " + naziv, QStringLiteral("td { padding: 1mm }"));
    const QList<PodaciKartice> kartice = ProcitajKartice(conn, u);
    // The array holds the year first but the table shows it last, so the months 1 to 12 are
    // written before index 0.
    const auto vrijednosti = [](const Mjeseci& m, const QString& klasa) {
        QString s;
        for (size_t i = 1; i <= 12; ++i)
            s += TdD(Iznos(m[i]), "class=\"" + klasa + "\"");
        return s + TdD(Iznos(m[0]), "class=\"" + klasa + "\"");
    };
    // Three rows of hours, gross and net after the cells that open the first of them.
    const auto triReda = [&](QStringList& t, const QString& pocetak, const IznosiKartice& v) {
        // The opening cells span three rows, so they are written in the first row alone; the rows
        // for gross and net start with their label. A caller must pass cells with rowspan 3, or
        // the columns shift.
        t << "<tr>" + pocetak + Td("sati", "class=\"okvirRB" + boja1 + "\"") +
                 vrijednosti(v.sati, "okvirRB" + boja1) + "</tr>"
          << "<tr>" + Td("bruto", "class=\"okvirRB" + boja2 + "\"") +
                 vrijednosti(v.bruto, "okvirRB" + boja2) + "</tr>"
          << "<tr>" + Td("neto", "class=\"okvirRB" + boja3 + "\"") + vrijednosti(v.neto, "okvirRB" + boja3) +
                 "</tr>";
    };
    // The caption covers the code and name columns, which leaves the label and the 13 figures in
    // the same places as in the lines above.
    const auto ukupno = [&](QStringList& t, const QString& natpis, const IznosiKartice& v) {
        triReda(t,
                Td(HtmlTekst(natpis) + "&nbsp;",
                   "align=\"center\" colspan=\"2\" rowspan=\"3\" class=\"okvirLRB bojaSiva\""),
                v);
    };
    const QString razmak = "<tr>" + Td(QStringLiteral("&nbsp;"), "colspan=\"16\" class=\"okvirB\"") + "</tr>";
    // The index serves both lists: card k belongs to employee k, as ProcitajKartice keeps their
    // order.
    for (qsizetype k = 0; k < kartice.size(); ++k) {
        const PodaciKartice& p = kartice[k];
        h << "<table width=\"95%\" border=\"0\" cellspacing=\"0\">"
          << "<tr>" +
                 Td("<b>" + HtmlTekst(naziv + " ZA " + godina + ". GODINU (" + u.modul + ")") + "</b>",
                    "colspan=\"2\" class=\"fontVeliki bojaSiva\"") +
                 "</tr>"
          << "<tr>" + Td("Poslovni subjekt:", "width=\"20%\"") +
                 Td("<b>" + HtmlTekst(ro) + "</b>", "width=\"80%\"") + "</tr>";
        if (!u.jedinicaID.isEmpty())
            h << "<tr>" + Td("Organizacijska jedinica:", "width=\"20%\"") +
                     Td("<b>" + HtmlTekst(u.nazivJedinice) + "</b>", "width=\"80%\"") + "</tr>";
        // The employees' list is touched for their own cards alone; for the company's card it may
        // be empty.
        if (u.kartice)
            h << "<tr>" + Td("Djelatnik:", "width=\"20%\"") +
                     Td("<b>" + HtmlTekst(u.djelatnici[k].second) + "</b>", "width=\"80%\"") + "</tr>";
        h << "</table>"
          << "<div>&nbsp;</div>";
        // The header group style lets the browser repeat the column titles on each printed page of
        // a long card.
        QString glava = "<table width=\"95%\" border=\"0\" cellspacing=\"0\"><thead style=\"display: "
                        "table-header-group\"><tr>" +
                        Td("Šifra", "align=\"center\" width=\"5%\" class=\"okvirLTRB bojaSiva\"") +
                        Td("VRSTA ZARADE", "align=\"center\" width=\"20%\" class=\"okvirTB bojaSiva\"") +
                        Td(QString(), "align=\"center\" width=\"5%\" class=\"okvirTRB bojaSiva\"");
        for (const char* m : kMjeseci)
            glava += Td(QString::fromLatin1(m) + ".<br>mj.",
                        "align=\"center\" width=\"5%\" class=\"okvirTRB bojaSiva\"");
        h << glava + Td("UKUPNO", "align=\"center\" width=\"10%\" class=\"okvirTRB bojaSiva\"") +
                 "</tr></thead>";
        // A group without wage kinds still gets its title and a total of zeros, so cards have the
        // same four sections.
        for (size_t g = 0; g < 4; ++g) {
            h << "<tr>" + Td(QString::fromUtf8(kGrupe[g]), "colspan=\"16\" class=\"okvirLRB\"") + "</tr>";
            for (const ZaradaKartice& z : p.grupe[g])
                triReda(
                    h,
                    Td(HtmlTekst(z.sifra) + "&nbsp;", "align=\"center\" rowspan=\"3\" class=\"okvirLRB\"") +
                        Td(HtmlTekst(z.naziv) + "&nbsp;", "rowspan=\"3\" class=\"okvirRB\""),
                    z.iznosi);
            ukupno(h, "UKUPNO " + QString::fromUtf8(kGrupe[g]), p.ukupnoGrupe[g]);
        }
        h << razmak;
        ukupno(h, "UKUPNO ZA " + godina + ". GODINU", p.ukupno);
        h << razmak;
        // The summary: the stored lines, tax and surtax together after the surtax.
        Mjeseci porezIPrirez{};
        // Runs from 0 so that the year's sum is made along with the twelve months.
        for (size_t i = 0; i < 13; ++i)
            porezIPrirez[i] = p.ostalo[2][i] + p.ostalo[3][i];
        // The seven stored lines and the joint tax line at the fifth place. The entries point into
        // p and porezIPrirez, which both live until the end of this card's pass.
        const std::pair<QString, std::pair<const Mjeseci*, QString>> sazetak[8] = {
            {QString::fromUtf8(kOstalo[0]), {&p.ostalo[0], boja1}},
            {QString::fromUtf8(kOstalo[1]), {&p.ostalo[1], boja3}},
            {QString::fromUtf8(kOstalo[2]), {&p.ostalo[2], boja1}},
            {QString::fromUtf8(kOstalo[3]), {&p.ostalo[3], boja1}},
            {QStringLiteral("Ukupno porez i prirez"), {&porezIPrirez, boja3}},
            {QString::fromUtf8(kOstalo[4]), {&p.ostalo[4], boja1}},
            {QString::fromUtf8(kOstalo[5]), {&p.ostalo[5], boja3}},
            {QString::fromUtf8(kOstalo[6]), {&p.ostalo[6], boja1}}};
        for (size_t i = 0; i < 8; ++i) {
            const QString klasa = "okvirRB" + sazetak[i].second.second;
            // The caption cell is written with the first line and spans eight rows, the number of
            // entries in sazetak; a line added there needs the rowspan changed too.
            h << "<tr>" +
                     (i == 0 ? Td("UKUPNO<br>ZA<br>" + godina + ".<br>GODINU",
                                  "align=\"center\" rowspan=\"8\" class=\"okvirLRB bojaSiva\"")
                             : QString()) +
                     Td(HtmlTekst(sazetak[i].first), "colspan=\"2\" class=\"" + klasa + "\"") +
                     vrijednosti(*sazetak[i].second.first, klasa) + "</tr>";
        }
        // Depends on the conversion box and not on the kind of year, so it also stands under a
        // card by payment year, whose title carries no mark.
        if (!u.pretvorba && !u.Prijelazno())
            h << "<tr>" +
                     Td(QStringLiteral(
                            "UKUPNI IZNOSI SE NE MOGU KONTROLIRATI - OVO JE PRIKAZ ISPLATE U VALUTI "
                            "ISPLATE I SLUŽI ZA KONTROLU"),
                        "colspan=\"16\" class=\"okvirLRB\"") +
                     "</tr>";
        h << "</table>";
        // Breaks the page between cards and not after the last, which would print an empty page.
        if (k + 1 < kartice.size())
            h << QStringLiteral("<p style=\"page-break-after: always\">&nbsp;</p>");
    }
    h << "</body>"
      << "</html>";
    return h;
}

} // namespace payroll::izvjestaji
