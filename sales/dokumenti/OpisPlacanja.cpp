/*
 * Composes a text block on what an earlier document charged. The header query settles the label,
 * the printable number and the currency mark; the line query then feeds the stored amounts into an
 * IznosiDokumenta, which yields base and tax per rate. Return fees are taken off each line before
 * that and added back only in the total. The lines are written in Croatian number format and
 * joined with line breaks.
 */
#include "sales/dokumenti/OpisPlacanja.h"

#include "fiskal/FiskalnoBrojenje.h"
#include "framework/Upit.h"
#include "funkcije/IznosiDokumenta.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QLocale>

namespace sales::dokumenti {

QString OpisiPlacanjePoDokumentima(ado::TADOConnection& conn, const QString& dokumentID, bool storno,
                                   const QDate& danas) {
    if (dokumentID.trimmed().isEmpty())
        return {};
    ado::TADOQuery q(nullptr, QStringLiteral("qOpisPlacanja"));
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT z.Valuta, d.Naziv AS NazivDokumenta, ISNULL(d.RacuniZaPredujam, 0) AS Predujam, k.Naziv AS "
        "NazivKlaseDokumenta FROM FakturiranjeZaglavlja z "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID "
        "LEFT JOIN FakturiranjeKlaseDokumenata k ON k.ID = d.KlasaID WHERE z.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(dokumentID);
    q.Open();
    const QString broj = fiskal::DohvatiBrojRacunaZaIspis(conn, dokumentID, danas);
    // An ID that is not blank but has no header still gives text, a total of 0, unlike a blank ID.
    if (q.IsEmpty())
        return (QStringLiteral("Ukupni iznos: 0 ")).trimmed();
    // Valuta is read as a date here: the domestic currency's mark is looked up for that date, not
    // for today.
    const QString valuta = funkcije::OznakaDomaceValute(conn, q.FieldByName("Valuta").AsDateTime());
    const QString klasa = q.FieldByName("NazivKlaseDokumenta").AsString();
    const QString vrsta = q.FieldByName("NazivDokumenta").AsString();
    // The order of the tests matters: an advance invoice gets its own label even when its class is
    // "Računi", and an offer is recognised only by "ponud" in its kind's name, in upper or lower
    // case.
    QString oznaka;
    if (q.FieldByName("Predujam").AsInteger() == 1)
        oznaka = storno ? "Plaćeno po stornom računu za predujam" : "Plaćeno po računu za predujam";
    else if (klasa == QStringLiteral("Računi"))
        oznaka = storno ? "Plaćeno po stornom računu" : "Plaćeno po računu";
    else if (vrsta.contains(QStringLiteral("ponud"), Qt::CaseInsensitive))
        oznaka = storno ? "Plaćeno po stornoj ponudi" : "Plaćeno po ponudi";
    else
        oznaka = storno ? "Plaćeno po stornom dokumentu" : "Plaćeno po dokumentu";

    // The bases and VAT per rate by the document amounts rule, over the stored lines (net as the
    // header total takes them, StavkaBezPdvaPoPravilu); return fees lie outside the VAT and count
    // in the total only.
    ado::TADOQuery st(nullptr, QStringLiteral("qOpisPlacanjaStavke"));
    st.SetConnection(&conn);
    st.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(s.PorezNaDodanuVrijednostPosto, 0) AS Stopa, ISNULL(s.IzlazniIznos, 0) AS Iznos, "
        "ISNULL(s.PovratnaNaknadaIznos, 0) AS Naknada, StavkaBezPdvaPoPravilu(n.PorezUCijeni, "
        "pj.PorezNaPotrosnju, pj.PoCijeniSaPDVom, pj.OsnovnaCijenaNaDvijeDecimale, r.Predujam)::int AS Neto "
        "FROM FakturiranjeStavke s LEFT JOIN FakturiranjeNamjene n ON n.ID = s.NamjenaID "
        "JOIN FakturiranjeZaglavlja zs ON zs.ID = s.ZaglavljeID "
        "LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = zs.PoslovnaJedinicaID "
        "LEFT JOIN FakturiranjeRoba r ON r.ID = s.RobaID WHERE s.ZaglavljeID = :id"));
    st.Parameters.ParamByName("id").SetValue(dokumentID);
    st.Open();
    funkcije::IznosiDokumenta iznosi;
    // Summed apart from the rates, because the fee belongs to no VAT base.
    long double naknade = 0;
    for (; !st.Eof(); st.Next()) {
        const long double naknada = st.FieldByName("Naknada").AsFloat();
        naknade += naknada;
        // The first argument is true for a line that is not net. With an amount of 125.50 and a
        // fee of 0.50, 125.00 goes to the line's rate and 0.50 to the fee sum.
        iznosi.DodajSpremljenu(st.FieldByName("Neto").AsInteger() != 1, st.FieldByName("Stopa").AsFloat(),
                               static_cast<long double>(st.FieldByName("Iznos").AsFloat()) - naknada);
    }
    QStringList redovi{oznaka + ": " + broj};
    const QLocale hr(QLocale::Croatian, QLocale::Croatia);
    // Rounds to two decimals first and then formats, so 1234.5 becomes "1.234,50".
    auto broj2 = [&](long double x) {
        return hr.toString(static_cast<double>(shell::ZaokruziNa(2, static_cast<double>(x))), 'f', 2);
    };
    for (const funkcije::IznosStope& r : iznosi.Stope()) {
        const QString s = hr.toString(static_cast<double>(r.stopa));
        redovi << "Osnovica " + s + "%: " + broj2(r.osnovica) + " " + valuta + " " + "PDV " + s +
                      "%: " + broj2(r.pdv) + " " + valuta + " ";
    }
    redovi << "Ukupni iznos: " + broj2(iznosi.Ukupno() + naknade) + " " + valuta + " ";
    // The final trim removes the trailing space of the last line only; the rate lines before it
    // keep theirs.
    return redovi.join(QStringLiteral("\r\n")).trimmed();
}

} // namespace sales::dokumenti
