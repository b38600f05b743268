/*
 * Loads the choices for opening a till and decides which shift and day to propose. Each loader
 * turns rows into plain structs, brings keys to one written form and sorts again in memory,
 * because numbers stored as text sort wrongly in SQL. ZadanaSmjena relies on the order
 * UcitajSmjene leaves. DanBlagajne keeps a connection reference, so the connection must outlive
 * it, and asks the till status functions afresh on each call.
 */
#include "pos/prodaja/IzborSmjene.h"

#include "pos/prodaja/SqlVrijednosti.h"

#include "funkcije/StatusBlagajne.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/DateUtils.h"

#include <algorithm>

namespace pos::prodaja {

namespace {

// Gives a key one form whatever its case or braces: both "ab-1" and "{ab-1}" become "{AB-1}". An
// empty key stays empty instead of turning into "{}", so isEmpty still works as the test for no
// key.
QString kljucIzbora(const QString& v) {
    return v.isEmpty() ? v : "{" + v.toUpper().remove('{').remove('}') + "}";
}

} // namespace

QString NazivJediniceBlagajne(ado::TADOConnection& conn, const QString& poslovnaJedinicaID) {
    return conn
        .ExecuteScalar("SELECT Naziv FROM FakturiranjePoslovneJedinice WHERE ID = " +
                       KljucIliNull(poslovnaJedinicaID))
        .toString();
}

QList<BlagajnaZaIzbor> UcitajBlagajne(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The LEFT JOIN keeps tills without a printer; ISNULL then gives them the printer number -1
    // and an empty printer name.
    q.SQL.SetText("SELECT b.ID, b.Oznaka, b.Naziv, ISNULL(b.UkljuciTouchScreen, 0) AS UkljuciTouchScreen, "
                  "ISNULL(b.KeybNumPad_zoom, 1.0) AS KeybNumPad_zoom, b.PoslovnaJedinicaID, "
                  "ISNULL(b.UvijekIdentificirajDjelatnika, 0) AS UvijekIdentificirajDjelatnika, "
                  "ISNULL(p.Oznaka, -1) AS POSPrinterOznaka, ISNULL(p.Naziv, '') AS POSPrinterNaziv "
                  "FROM POSBlagajnaBlagajne b LEFT JOIN POSPrinteri p ON b.POSPrinterID = p.ID "
                  "WHERE b.RadnaOrganizacijaID = " +
                  KljucIliNull(radnaOrganizacijaID) + " ORDER BY b.Oznaka, b.Naziv");
    q.Open();
    QList<BlagajnaZaIzbor> out;
    for (; !q.Eof(); q.Next()) {
        BlagajnaZaIzbor b;
        b.ID = kljucIzbora(q.FieldByName("ID").AsString());
        // Text that is not a whole number becomes 0, so such a till sorts before those numbered
        // from 1.
        b.Oznaka = q.FieldByName("Oznaka").AsString().trimmed().toInt();
        b.Naziv = q.FieldByName("Naziv").AsString();
        b.UkljuciTouchScreen = q.FieldByName("UkljuciTouchScreen").AsInteger() != 0;
        b.KeybNumPad_zoom = q.FieldByName("KeybNumPad_zoom").AsFloat();
        b.PoslovnaJedinicaID = kljucIzbora(q.FieldByName("PoslovnaJedinicaID").AsString());
        b.UvijekIdentificirajDjelatnika = q.FieldByName("UvijekIdentificirajDjelatnika").AsInteger() != 0;
        b.POSPrinterOznaka = q.FieldByName("POSPrinterOznaka").AsInteger();
        b.POSPrinterNaziv = q.FieldByName("POSPrinterNaziv").AsString();
        out << b;
    }
    // The till number is kept as text; "10" comes after "9".
    std::stable_sort(out.begin(), out.end(), [](const BlagajnaZaIzbor& a, const BlagajnaZaIzbor& b) {
        return a.Oznaka != b.Oznaka ? a.Oznaka < b.Oznaka : a.Naziv.localeAwareCompare(b.Naziv) < 0;
    });
    return out;
}

QList<SmjenaBlagajne> UcitajSmjene(ado::TADOConnection& conn, const QString& radnaOrganizacijaID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Shifts with no entity of their own are shared by all entities, hence the IS NULL branch.
    q.SQL.SetText("SELECT ID, Oznaka, Naziv, ISNULL(OdSati, 0) AS OdSati FROM POSBlagajnaSmjene "
                  "WHERE RadnaOrganizacijaID IS NULL OR RadnaOrganizacijaID = " +
                  KljucIliNull(radnaOrganizacijaID));
    q.Open();
    QList<SmjenaBlagajne> out;
    for (; !q.Eof(); q.Next())
        out << SmjenaBlagajne{kljucIzbora(q.FieldByName("ID").AsString()), q.FieldByName("Naziv").AsString(),
                              q.FieldByName("Oznaka").AsString().trimmed().toInt(),
                              q.FieldByName("OdSati").AsInteger()};
    // The shift number is kept as text; "10" comes after "9".
    std::stable_sort(out.begin(), out.end(), [](const SmjenaBlagajne& a, const SmjenaBlagajne& b) {
        return a.Oznaka != b.Oznaka ? a.Oznaka < b.Oznaka : a.Naziv.localeAwareCompare(b.Naziv) < 0;
    });
    return out;
}

// Walks the whole list and keeps the last match, so list order decides. With shifts starting at 6,
// 14 and 22, hour 15 gives index 1; hour 3 matches none and leaves the starting value 0.
int ZadanaSmjena(const QList<SmjenaBlagajne>& smjene, int sat) {
    int izbor = smjene.isEmpty() ? -1 : 0;
    for (int i = 0; i < smjene.size(); ++i)
        if (smjene[i].OdSati <= sat)
            izbor = i;
    return izbor;
}

// Accepts a decimal comma or point: "1,25" gives 1.25. Empty text, or "1.000,5", which turns into
// "1.000.5", is no number and yields the till's zoom.
double ZoomTipkovnice(const QString& postavka, double zoomBlagajne) {
    bool broj = false;
    const double v = QString(postavka).trimmed().replace(',', '.').toDouble(&broj);
    return broj ? v : zoomBlagajne;
}

// The status function answers with text. Both an empty answer and one that does not parse as a
// date come back as an invalid QDate, so callers must test isValid.
QDate DanBlagajne::OtvoreniPrethodniDan(const QDate& datum) const {
    const QString d = funkcije::ProvjeriZakljucenostPrethodnihDana(conn_, pj_, blagajna_, datum);
    QDate dan;
    if (d.isEmpty() || !rtl::TryStrToDate(d, dan))
        return {};
    return dan;
}

bool DanBlagajne::Zakljucen(const QDate& datum) const {
    return funkcije::POSBlagajnaZakljucena(conn_, pj_, blagajna_, datum);
}

// The order matters: a closed day is reported as closed even when an earlier day is open too. The
// final empty braces use the struct's defaults, Dopusten with an invalid date.
DanBlagajne::Provjera DanBlagajne::Provjeri(const QDate& datum) const {
    if (Zakljucen(datum))
        return {Ishod::Zakljucen, {}};
    const QDate prethodni = OtvoreniPrethodniDan(datum);
    if (prethodni.isValid())
        return {Ishod::PrethodniOtvoren, prethodni};
    return {};
}

} // namespace pos::prodaja
