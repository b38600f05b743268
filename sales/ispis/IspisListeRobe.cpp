/*
 * Builds the goods list as an HTML table and passes it to the report viewer. The options decide
 * both the SQL filter and the printed columns: captions in o.Vrste are looked up in kVrste to get
 * register columns, and captions in o.Kolone are looked up in kStupci to get headings and result
 * fields. FormirajListuRobe runs the query and returns the table with its row count.
 * IspisiListuRobe calls it first and starts a report only when that count is not zero.
 */
#include "sales/ispis/IspisListeRobe.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "platform/ado/TADOQuery.h"
#include "sales/ispis/KontekstIspisa.h"

namespace sales::ispis {

namespace {

// Pairs the caption used in OpcijeListeRobe::Vrste with the flag column of FakturiranjeRoba. The
// two differ where the caption has spaces or diacritics, as in "Trgovačka roba" and TrgovackaRoba.
struct VrstaRobe {
    const char* naziv;
    const char* stupac;
};
// The captions must equal the texts put into o.Vrste letter for letter, since a caption that
// matches nothing here adds no condition. The column names are joined into the SQL as they stand.
const VrstaRobe kVrste[] = {{"Usluga", "Usluga"},
                            {"Roba", "Roba"},
                            {"Proizvod", "Proizvod"},
                            {"Poluproizvod", "Poluproizvod"},
                            {"Trgovačka roba", "TrgovackaRoba"},
                            {"Repromaterijal", "Repromaterijal"},
                            {"Ambalaža", "Ambalaza"},
                            {"KomisionaRoba", "KomisionaRoba"},
                            {"Opasna kemikalija", "OpasnaKemikalija"},
                            {"Osnovna roba", "OsnovnaRoba"},
                            {"Izvedena roba", "IzvedenaRoba"}};

// The seven columns, each of one or two parts: (box, caption, field).
struct DioStupca {
    const char* kutija;
    const char* naslov;
    const char* polje;
};
// A column without a second part leaves drugi empty, so its kutija is null. The loops below test
// that pointer before they build a string from it.
struct StupacListe {
    DioStupca prvi, drugi;
};
// The order here is the printed order from left to right; o.Kolone is a set and carries none. Each
// polje must be a column name or alias of the SELECT in FormirajListuRobe.
const StupacListe kStupci[] = {
    {{"Oznaka", "OZNAKA", "Oznaka"}, {}},
    {{"Naziv", "NAZIV", "Naziv"}, {"Naziv 2", "<br>NAZIV 2", "Naziv2"}},
    {{"Mjera", "MJERA", "Mjera"}, {}},
    {{"Bar-Code", "BAR-KOD", "BarCode"}, {"Kataloška oznaka", "<br>KATALOŠKA OZNAKA", "KataloskaOznaka"}},
    {{"PDV", "PDV", "PDVOznaka"}, {}},
    {{"Klasifikator", "KLASIFIKATOR", "KlasifikatorNaziv"}, {"Napomena", "<br>NAPOMENA", "Napomena"}},
    {{"Opis 1", "OPIS 1", "Opis1"}, {"Opis 2", "<br>OPIS 2", "Opis2"}},
};

} // namespace

OpcijeListeRobe ZadaneOpcijeListeRobe() {
    OpcijeListeRobe o;
    o.Kolone = {"Oznaka", "Naziv", "Mjera", "Klasifikator", "Opis 1", "Bar-Code", "PDV"};
    // Checks every kind except "Usluga", so services are left out until the user adds them.
    for (const VrstaRobe& v : kVrste)
        if (QString::fromUtf8(v.naziv) != QLatin1String("Usluga"))
            o.Vrste << QString::fromUtf8(v.naziv);
    o.Vrste << QStringLiteral("Neoznačeno");
    return o;
}

ListaRobe FormirajListuRobe(ado::TADOConnection& conn, const OpcijeListeRobe& o) {
    QString sql =
        "SELECT r.Oznaka, r.Naziv, r.Naziv2, jm.Oznaka AS Mjera, r.BarCode, r.KataloskaOznaka,"
        " kl.Oznaka AS KlasifikatorOznaka, kl.Naziv AS KlasifikatorNaziv, pdv.Oznaka AS PDVOznaka,"
        " pdv.Naziv AS PDVNaziv, r.Napomena, r.Opis1, r.Opis2 FROM FakturiranjeRoba r"
        " LEFT JOIN FakturiranjeJediniceMjere jm ON jm.ID = r.JedinicaMjereID"
        " LEFT JOIN FakturiranjeKlasifikatori kl ON kl.ID = r.KlasifikatorID"
        " LEFT JOIN PoreziNaDodanuVrijednostZaglavlja pdv ON pdv.ID = r.PorezNaDodanuVrijednostID WHERE true";
    // The placeholder enters the SQL under the same test that later sets its parameter. Both tests
    // must stay alike, or a value would be set for a name the text lacks, or the reverse.
    if (!o.KlasifikatorID.isEmpty())
        sql += " AND r.KlasifikatorID = :Klasifikator";
    if (!o.PDVID.isEmpty())
        sql += " AND r.PorezNaDodanuVrijednostID = :PDV";
    QStringList vrste, nijedna;
    // Collects one "= 1" condition for each checked kind and, for all kinds, the "= 0" conditions
    // that "Neoznačeno" needs. coalesce makes a NULL flag count as not set.
    for (const VrstaRobe& v : kVrste) {
        const QString stupac = "coalesce(r." + QString::fromLatin1(v.stupac) + ", 0)";
        nijedna << stupac + " = 0";
        if (o.Vrste.contains(QString::fromUtf8(v.naziv)))
            vrste << stupac + " = 1";
    }
    if (o.Vrste.contains(QStringLiteral("Neoznačeno")))
        vrste << "(" + nijedna.join(" AND ") + ")";
    // The brackets keep the OR list together, because AND binds tighter. With "Roba" and
    // "Neoznačeno" checked the filter reads: Roba = 1 OR (all eleven flags = 0).
    if (!vrste.isEmpty())
        sql += " AND (" + vrste.join(" OR ") + ")";
    switch (o.Red) {
    case OpcijeListeRobe::Poredak::PoNazivu:
        sql += " ORDER BY r.Naziv";
        break;
    case OpcijeListeRobe::Poredak::PoKataloskojOznaci:
        sql += " ORDER BY r.KataloskaOznaka, r.Naziv";
        break;
    case OpcijeListeRobe::Poredak::PoOznaci:
        // Numeric codes by value, as right-aligned texts of ten, ahead of the other codes.
        sql += " ORDER BY CASE WHEN isnumeric(r.Oznaka::text) > 0 THEN lpad(trim(r.Oznaka::text), 10) ELSE "
               "r.Oznaka::text END";
        break;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(sql);
    if (!o.KlasifikatorID.isEmpty())
        q.Parameters.ParamByName("Klasifikator").SetValue(o.KlasifikatorID);
    if (!o.PDVID.isEmpty())
        q.Parameters.ParamByName("PDV").SetValue(o.PDVID);
    q.Open();

    ListaRobe l;
    QString& h = l.html;
    h += "<table cellspacing=\"0\" style=\"width: 100%\">\r\n<thead style=\"display: "
         "table-header-group\">\r\n<tr><td "
         "class=\"okvirLTRB\" align=\"right\">R.br.</td>";
    // Pointers into the constant kStupci, kept so that the data rows have the same columns in the
    // same order as the heading.
    QVector<const StupacListe*> prisutni;
    for (const StupacListe& s : kStupci) {
        const bool prvi = o.Kolone.contains(QString::fromUtf8(s.prvi.kutija));
        const bool drugi = s.drugi.kutija && o.Kolone.contains(QString::fromUtf8(s.drugi.kutija));
        if (!prvi && !drugi)
            continue;
        prisutni << &s;
        h += "<td class=\"okvirTRB\" align=\"left\">" +
             (prvi ? QString::fromUtf8(s.prvi.naslov) : QString()) +
             (drugi ? QString::fromUtf8(s.drugi.naslov) : QString()) + "</td>";
    }
    h += "</tr>\r\n</thead>\r\n";
    for (; !q.Eof(); q.Next()) {
        // Serves both as the printed ordinal and as the count returned to the caller.
        ++l.redova;
        h += "<tr><td class=\"okvirB\" align=\"right\">" + QString::number(l.redova) + ".</td>";
        for (const StupacListe* s : prisutni) {
            h += "<td class=\"okvirB\" align=\"left\">";
            // A column is in prisutni when at least one of its parts is checked, so each part is
            // tested again. With "Naziv 2" alone, the cell starts with the line break and holds
            // Naziv2 only.
            if (o.Kolone.contains(QString::fromUtf8(s->prvi.kutija)))
                h += Html(q.FieldByName(s->prvi.polje).AsString()) + kNbsp;
            if (s->drugi.kutija && o.Kolone.contains(QString::fromUtf8(s->drugi.kutija)))
                h += "<br>" + Html(q.FieldByName(s->drugi.polje).AsString()) + kNbsp;
            h += "</td>";
        }
        h += "</tr>\r\n";
    }
    h += "</table>\r\n";
    return l;
}

bool IspisiListuRobe(ado::TADOConnection& conn, const OpcijeListeRobe& o, QWidget* forma) {
    const ListaRobe l = FormirajListuRobe(conn, o);
    // The query has already run, but nothing has been written yet, so an empty list leaves no
    // half-started report behind.
    if (l.redova == 0)
        return false;
    framework::izvjestaj::RepBegin(l.redova, false);
    framework::izvjestaj::RepWrite(
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                       "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n<head>\r\n"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\r\n"
                       "<link rel=\"stylesheet\" href=\"print.css\" type=\"text/css\">\r\n"
                       "<title>Matični podaci - Lista robe / usluga</title>\r\n</head>\r\n<body>"));
    framework::izvjestaj::RepHeader(QStringLiteral(" "), QStringLiteral("Lista robe / usluga"));
    framework::izvjestaj::RepWrite(l.html, false);
    framework::izvjestaj::RepWrite(QStringLiteral("</body>\r\n</html>"));
    // The viewer's header and footer texts are set only if RepEnd returned a form.
    if (framework::izvjestaj::TfrmIzvjestaj* v = framework::izvjestaj::RepEnd(forma, false)) {
        v->FHeader.clear();
        v->FFooter = QStringLiteral(" ");
    }
    return true;
}

} // namespace sales::ispis
