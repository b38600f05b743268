/*
 * Writes a till receipt into the open report, as an HTML page or as plain text repeated per copy,
 * and keeps the customer's e-mail address from that run in one process-wide string. The HTML path
 * gets the address with the page, while the text path reads it with its own query before forming
 * any text. A separate query decides whether a reprint leaves out the amounts, and it changes no
 * shared state.
 */
#include "pos/ispis/IspisPOSRacuna.h"

#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/TekstRacuna.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "pos/ispis/HtmlPOSRacuna.h"

namespace pos::ispis {

QString& ZadnjiEmailKupca() {
    static QString e;
    return e;
}

void IspisiPOSRacun(ado::TADOConnection& conn, const ParametriIspisaPOSRacuna& p) {
    // Cleared first so that a receipt that is not found leaves an empty address, not the previous
    // customer's.
    ZadnjiEmailKupca().clear();
    if (p.Format == QLatin1String("HTML")) {
        ParametriHtmlPOSRacuna h;
        h.posZaglavljeID = p.posZaglavljeID;
        h.NazivDokumenta = p.NazivDokumenta;
        h.BrojPrimjeraka = p.BrojPrimjeraka;
        h.PomakOznakeSlike = p.PomakOznakeSlike;
        h.GrupirajStavke = p.GrupirajStavke;
        h.CijeneSPDVom = p.CijeneSPDVom;
        h.Valuta = p.Valuta;
        h.Tecaj = p.Tecaj;
        h.BezIznosa = p.BezIznosa;
        h.IspisNaPos = framework::izvjestaj::reportEnvironment().ispisNaPosKaoHTML;
        h.PutanjaPrograma = framework::izvjestaj::reportEnvironment().programFolder;
        const HtmlPOSRacuna r = FormirajHtmlPOSRacuna(conn, h);
        ZadnjiEmailKupca() = r.emailKupca;
        if (!r.html.isEmpty())
            framework::izvjestaj::RepWrite(r.html);
        return;
    }
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // The inner join drops a receipt whose till is gone, while the left join keeps one with no
    // customer.
    q.SQL.SetText(
        QStringLiteral("SELECT pp.EMail AS PPEmail FROM POSBlagajnaZaglavlja z "
                       "INNER JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID "
                       "LEFT JOIN PoslovniPartneri pp ON pp.ID = z.PoslovniPartnerID WHERE z.ID = :id"));
    // An empty id is bound as NULL, which equals no row, so the run ends at the IsEmpty check.
    q.Parameters.ParamByName("id").SetValue(
        p.posZaglavljeID.isEmpty() ? QVariant() : QVariant(p.posZaglavljeID), ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return;
    ZadnjiEmailKupca() = q.FieldByName("PPEmail").AsString();
    // The address is already stored here, so zero copies or another format still yields it without
    // printing.
    if (p.BrojPrimjeraka < 1 || p.Format != QLatin1String("TXT"))
        return;
    funkcije::OpcijeTekstaRacuna op;
    op.prefiksTablice = QStringLiteral("POSBlagajna");
    op.bezIznosa = p.BezIznosa;
    op.rezanjePapira = p.RezanjePapira;
    op.ispisSlika = p.IspisSlika;
    op.ladica = p.OtvoriLadicu;
    const funkcije::OkruzenjeTekstaRacuna o = funkcije::OkruzenjeTekstaRacunaPrograma();
    const QString tekst = funkcije::FormirajTekstRacuna(conn, o, p.posZaglavljeID, op);
    // The drawer opens once, with the first copy; the further copies are the same text without it.
    QString kopija = tekst;
    // With the drawer on and 3 copies, the first uses tekst and the other two kopija; otherwise
    // one text serves them all.
    if (op.ladica && p.BrojPrimjeraka > 1) {
        op.ladica = false;
        kopija = funkcije::FormirajTekstRacuna(conn, o, p.posZaglavljeID, op);
    }
    for (int i = 0; i < p.BrojPrimjeraka; ++i)
        framework::izvjestaj::RepWrite(i == 0 ? tekst : kopija, false);
}

bool BezIznosaZaPonovniIspis(ado::TADOConnection& conn, const QString& posZaglavljeID) {
    ado::TADOQuery q;
    q.SetConnection(&conn);
    q.SQL.SetText(QStringLiteral(
        "SELECT ISNULL(d.IspisKolicinaBezIznosa, 0) AS BezIznosa, z.FisZastitniKodIzdavatelja, "
        "z.BrojPratecegDokumenta FROM POSBlagajnaZaglavlja z "
        "LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID WHERE z.ID = :id"));
    q.Parameters.ParamByName("id").SetValue(posZaglavljeID.isEmpty() ? QVariant() : QVariant(posZaglavljeID),
                                            ado::ftGuid);
    q.Open();
    if (q.IsEmpty())
        return false;
    // Both conditions must hold: a receipt with a code but also an accompanying document number
    // counts as not fiscalised, so the document type's flag decides.
    const bool fiskaliziran = !q.FieldByName("FisZastitniKodIzdavatelja").AsString().trimmed().isEmpty() &&
                              q.FieldByName("BrojPratecegDokumenta").IsNull();
    return !fiskaliziran && q.FieldByName("BezIznosa").AsInteger() != 0;
}

} // namespace pos::ispis
