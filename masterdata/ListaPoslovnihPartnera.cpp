#include "masterdata/ListaPoslovnihPartnera.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/SqlLiteral.h"

#include <QStringList>
#include <QUuid>

namespace masterdata {

namespace {

// The groups of the list: each cell holds its first and second choice (heading, column).
struct Skupina {
    bool StupciListePartnera::*prvi;
    const char* naslovPrvog;
    const char* stupacPrvog;
    bool StupciListePartnera::*drugi;
    const char* naslovDrugog;
    const char* stupacDrugog;
};
const Skupina kSkupine[] = {
    {&StupciListePartnera::Naziv1, "NAZIV 1", "Naziv1", &StupciListePartnera::Naziv2, "<br>NAZIV 2",
     "Naziv2"},
    {&StupciListePartnera::OIB, "O I B", "OIB", &StupciListePartnera::MB, "<br>MATIČNI BROJ", "MB"},
    {&StupciListePartnera::Adresa, "ADRESA", "Adresa", &StupciListePartnera::Mjesto, "<br>MJESTO", "Mjesto"},
    {&StupciListePartnera::Telefon, "TELEFON", "Telefon", &StupciListePartnera::Telefax, "<br>TELEFAX",
     "Telefax"},
    {&StupciListePartnera::Telefon2, "TELEFON2", "Telefon2", nullptr, nullptr, nullptr},
    {&StupciListePartnera::KontaktOsoba, "KONTAKT OSOBA", "KontaktOsoba", &StupciListePartnera::Email,
     "<br>E-MAIL", "Email"},
};

bool prviIzabran(const StupciListePartnera& s, const Skupina& k) {
    return s.*k.prvi;
}
bool drugiIzabran(const StupciListePartnera& s, const Skupina& k) {
    return k.drugi && s.*k.drugi;
}

} // namespace

QString SqlListePartnera(bool raspon, const QString& odNaziva, const QString& doNaziva, bool ugovorni) {
    QString sql =
        "SELECT   PoslovniPartneri.Naziv1,   PoslovniPartneri.Naziv2,   PoslovniPartneri.PorezniBroj AS "
        "OIB,   PoslovniPartneri.MaticniBroj AS MB,   PoslovniPartneri.Adresa,   Poste.Broj || ', ' || "
        "Poste.Naziv AS Mjesto,   PoslovniPartneri.Telefon,   PoslovniPartneri.Telefon2,   "
        "PoslovniPartneri.Telefax,   PoslovniPartneri.KontaktOsoba,   PoslovniPartneri.UgovorniPartner,   "
        "PoslovniPartneri.Email FROM   PoslovniPartneri   LEFT JOIN Poste ON PoslovniPartneri.PostaID = "
        "Poste.ID ";
    QStringList uvjeti;
    if (raspon)
        uvjeti << "  PoslovniPartneri.Naziv1 BETWEEN " + rtl::QuotedStr(odNaziva) + " AND " +
                      rtl::QuotedStr(doNaziva);
    if (ugovorni)
        uvjeti << "  PoslovniPartneri.UgovorniPartner = 1";
    if (!uvjeti.isEmpty())
        sql += "WHERE " + uvjeti.join(" AND ") + " ";
    return sql + "ORDER BY   PoslovniPartneri.Naziv1 ";
}

QString ZaglavljeListePartnera(const StupciListePartnera& s) {
    QString red = "<tr><td class=\"okvirLTRB\" align=\"right\">R.br.</td>";
    for (const Skupina& k : kSkupine) {
        if (!prviIzabran(s, k) && !drugiIzabran(s, k))
            continue;
        red += "<td class=\"okvirTRB\" align=\"left\">";
        if (prviIzabran(s, k))
            red += QString::fromUtf8(k.naslovPrvog);
        if (drugiIzabran(s, k))
            red += QString::fromUtf8(k.naslovDrugog);
        red += "</td>";
    }
    return red + "</tr>";
}

QString RedakListePartnera(int redniBroj, const StupciListePartnera& s, const QHash<QString, QString>& v) {
    QString red = "<tr><td class=\"okvirB\" align=\"right\">" + QString::number(redniBroj) + ".</td>";
    for (const Skupina& k : kSkupine) {
        if (!prviIzabran(s, k) && !drugiIzabran(s, k))
            continue;
        red += "<td class=\"okvirB\" align=\"left\">";
        if (prviIzabran(s, k))
            red += framework::izvjestaj::HtmlTekst(v.value(k.stupacPrvog)) + "&nbsp;";
        if (drugiIzabran(s, k))
            red += "<br>" + framework::izvjestaj::HtmlTekst(v.value(k.stupacDrugog)) + "&nbsp;";
        red += "</td>";
    }
    return red + "</tr>";
}

int NapisiListuPartnera(ado::TADOConnection& conn, const StupciListePartnera& s, bool raspon,
                        const QString& odNaziva, const QString& doNaziva, bool ugovorni) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(SqlListePartnera(raspon, odNaziva, doNaziva, ugovorni));
    q.Open();
    if (q.IsEmpty())
        return 0;
    framework::izvjestaj::RepBegin(q.RecordCount(), false);
    framework::izvjestaj::RepPocetakHTML("Matični podaci - Lista poslovnih partnera");
    framework::izvjestaj::RepHeader(" ", "Lista poslovnih partnera");
    framework::izvjestaj::RepWrite("<table width=\"100%\" cellspacing=\"0\">");
    framework::izvjestaj::RepWrite("<thead>" + ZaglavljeListePartnera(s) + "</thead>");
    int rb = 0;
    for (; !q.Eof(); q.Next()) {
        QHash<QString, QString> v;
        for (int c = 0; c < q.FieldCount(); ++c)
            v.insert(q.Fields(c).FieldName(), q.Fields(c).AsString());
        framework::izvjestaj::RepWrite(RedakListePartnera(++rb, s, v));
    }
    framework::izvjestaj::RepWrite("</table>");
    framework::izvjestaj::RepWrite("</body>");
    framework::izvjestaj::RepWrite("</html>");
    return rb;
}

bool NapisiOmotnicuPartnera(ado::TADOConnection& conn, const QString& partnerID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText("SELECT p.Naziv1, p.Naziv2, p.Adresa, po.Broj, po.Naziv FROM PoslovniPartneri p LEFT JOIN "
                  "Poste po ON po.ID = p.PostaID WHERE p.ID = CAST(:id AS uuid)");
    q.Parameters.ParamByName("id").SetValue(QUuid(partnerID.trimmed()).toString(QUuid::WithoutBraces));
    q.Open();
    if (q.IsEmpty())
        return false;
    const auto v = [&q](int i) { return framework::izvjestaj::HtmlTekst(q.Fields(i).AsString()); };
    framework::izvjestaj::RepBegin(1, false);
    framework::izvjestaj::RepPocetakHTML("Poslovni partneri - Omotnica");
    framework::izvjestaj::RepWrite(
        "<div style=\"position: absolute; left: 14cm; top: 4.5cm; font-size: 4mm\">");
    framework::izvjestaj::RepWrite("<b>" + v(0) + "</b><br>");
    framework::izvjestaj::RepWrite("<b>" + v(1) + "</b><br>");
    framework::izvjestaj::RepWrite(v(2) + "<br>");
    framework::izvjestaj::RepWrite(v(3) + " " + v(4) + "<br>");
    framework::izvjestaj::RepWrite("</div>");
    framework::izvjestaj::RepWrite("</body>");
    framework::izvjestaj::RepWrite("</html>");
    return true;
}

} // namespace masterdata
