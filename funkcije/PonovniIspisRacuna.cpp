#include "funkcije/PonovniIspisRacuna.h"

#include "framework/Poruke.h"
#include "framework/report/ReportEnvironment.h"
#include "framework/report/ReportWriter.h"
#include "framework/report/TfrmIzvjestaj.h"
#include "funkcije/PomocniTekstovi.h"
#include "funkcije/SqlPomocne.h"
#include "funkcije/Tablice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonPrint.h"

#include <exception>

namespace funkcije {

PonovniIspisRacunaUsluge& ponovniIspisRacunaUsluge() {
    static PonovniIspisRacunaUsluge u;
    return u;
}

namespace {

void PocetakStranice() {
    framework::RepTrebaSkripte(); // the logo script
    for (const QString& redak :
         {QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                         "\"http://www.w3.org/TR/html4/loose.dtd\">"),
          QStringLiteral("<html>"), QStringLiteral("<head>"),
          QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"),
          QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"),
          QStringLiteral("<title>Prodaja</title>"), QStringLiteral("<style type=\"text/css\">"),
          QStringLiteral("th { padding: 0.5mm; background: #E4E4E4; }"),
          QStringLiteral("td { padding: 0.5mm; }"), QStringLiteral("td.sum { padding: 0.5mm; }"),
          QStringLiteral("</style>"), QStringLiteral("<script type=\"text/javascript\">"),
          FormirajSkriptuZaLogotip(), QStringLiteral("</script>"), QStringLiteral("</head>"),
          QStringLiteral("<body onload=\"resizeAllLogo()\">")})
        framework::RepWrite(redak);
}

} // namespace

void PonovoIspisiPOSRacun(ado::TADOConnection& conn, const QString& ZaglavljeID, bool IspisSlika) {
    const QString kljuc = KljucLiteral(ZaglavljeID);
    QString naziv;
    QDateTime datum;
    bool kaoHTML = false;
    try {
        bool postoji = false;
        if (!kljuc.isEmpty()) {
            ado::TADOQuery q;
            q.SetConnection(&conn);
            q.SQL.SetText("SELECT z.ID, z.Datum, z.DokumentFakturiranjaID, d.Naziv AS DokumentNaziv,"
                          " ISNULL(b.POSRacunIspisiKaoHTML, 0) AS POSRacunIspisiKaoHTML"
                          " FROM POSBlagajnaZaglavlja z"
                          " LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID"
                          " LEFT JOIN FakturiranjeDokumenti d ON d.ID = z.DokumentFakturiranjaID"
                          " WHERE z.ID = " +
                          kljuc);
            q.Open();
            postoji = !q.IsEmpty();
            if (postoji) {
                naziv = q.FieldByName("DokumentNaziv").AsString();
                datum = DatumIzVrijednosti(q.FieldByName("Datum").Value());
                kaoHTML = q.FieldByName("POSRacunIspisiKaoHTML").AsBoolean();
            }
        }
        if (!postoji) {
            framework::ShowMessage(QString::fromUtf8("Ne postoji račun s tim ID-om."));
            return;
        }
    } catch (const std::exception& e) {
        PorukaGreske("Neuspjelo otvaranje tablice POSBlagajnaZaglavlja.\r\n" + TekstGreske(e));
        return;
    }
    const QString valuta = OznakaDomaceValute(conn, datum);
    framework::ReportEnvironment& env = framework::reportEnvironment();
    PonovniIspisRacunaUsluge& usluge = ponovniIspisRacunaUsluge();

    if (env.indexPosPrintera < 0 || kaoHTML) {
        framework::RepBegin(0, false);
        PocetakStranice();
        env.ispisNaPosKaoHTML = true;
        try {
            usluge.IspisiPOSRacun(ZaglavljeID, naziv, QStringLiteral("HTML"), valuta, IspisSlika);
        } catch (...) {
            env.ispisNaPosKaoHTML = false; // no viewer takes the receipt printer's margins now
            framework::RepClose(nullptr, false);
            throw;
        }
        framework::RepWrite(QStringLiteral("</body>"));
        framework::RepWrite(QStringLiteral("</html>"));
        framework::TfrmIzvjestaj* v = framework::RepEnd(nullptr, false);
        if (!v)
            return;
        v->FDefaultEmail.clear();
        v->FIspisNaDefPrinter = true;
        v->FNeVracajPostavke =
            DajNeVracajPostavkePrintera(conn, QStringLiteral("POS"), env.oznakaPosPrintera);
        v->waitForLoad();
        v->Ispisi();
        v->close();
        return;
    }

    framework::RepBegin(0, true);
    try {
        usluge.IspisiPOSRacun(ZaglavljeID, naziv, QStringLiteral("TXT"), valuta, IspisSlika);
    } catch (...) {
        framework::RepClose(nullptr, true);
        throw;
    }
    framework::RepClose(nullptr, true);
    shell::IspisiDatotekuNaPrinter(env.reportFile(true), env.indexPosPrintera);
}

} // namespace funkcije
