/*
 * Gathers an entity's, a unit's, its devices' and its staff's data from the database and writes
 * one of three HTML documents from them: the internal act, the cash minimum or the cash maximum
 * decision. The window collects everything into a PodaciInternogAkta through podaci(), Problemi()
 * checks it, and PisiInterniAkt hands it to the writer of the chosen kind. The writers don't touch
 * the database; they append to the shared report through RepWrite, so the order of calls is the
 * order on paper. They have to run after RepBegin, and the click handler closes the report with
 * RepEnd.
 */
#include "fiskalmodul/InterniAkt.h"

#include "fiskalmodul/IzborPoslovneJedinice.h"

#include "fiskalmodul/FiskalnePomocne.h"
#include "framework/Guard.h"
#include "framework/Poruke.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "funkcije/PravaPoslovneJedinice.h"
#include "funkcije/ValutaZaDatum.h"
#include "platform/ado/TADOQuery.h"
#include "shell/CommonSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fiskalmodul {

namespace {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

// Char literals with Croatian letters are held as UTF-8; the comparison in vrstaUredjaja also
// depends on this decoding.
QString t8(const char* s) {
    return QString::fromUtf8(s);
}

QString datumAkta(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy."));
}

// Paragraph kinds of the documents.
void odlomak(const QString& html) {
    // The argument goes out as markup, which lets callers use <br> and &quot;. Plain text and
    // database values must therefore pass through HtmlTekst before they get here, while
    // naslovOdjeljka and odluka do that themselves.
    RepWrite("<p style=\"text-align: left; font-size: 3mm; font-weight: normal\">" + html + "</p>");
}
void naslovOdjeljka(const QString& tekst) {
    RepWrite("<p style=\"text-align: left; font-size: 3mm; font-weight: bold\">" + HtmlTekst(tekst) + "</p>");
}
void prazno() {
    RepWrite(QStringLiteral("<p>&nbsp;</p>"));
}
void odluka(const QStringList& podnaslovi) {
    RepWrite(
        QStringLiteral("<p style=\"text-align: center; font-size: 5mm; font-weight: bold\">O D L U K U</p>"));
    for (const QString& p : podnaslovi)
        RepWrite("<p style=\"text-align: center; font-size: 3mm; font-weight: bold\">" + HtmlTekst(p) +
                 "</p>");
    prazno();
}

// "1.234,56" or "2000" as a number; 0 when unreadable.
long double iznos(const QString& tekst) {
    QString t = tekst.trimmed();
    // The dots go first, as grouping marks, and then the comma becomes the decimal point:
    // "1.234,56" turns into "1234,56" and then "1234.56". In the other order the new decimal point
    // would be removed too, giving 123456.
    t.remove('.');
    t.replace(',', '.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

// The flag picks the legal basis: true for the internal act, false for both cash decisions. The
// rest of the sentence, with the entity and its tax number, is the same for the three documents.
void preambula(const PodaciInternogAkta& p, bool interniAkt) {
    QString s =
        interniAkt
            ? t8("Temeljem članka 9. stavka 9. Zakona o fiskalizaciji (NN 89/25), ")
            : t8("Temeljem odredaba članaka 31. i 32. Zakona o fiskalizaciji (NN 89/25), a prema "
                 "iznosima iz Pravilnika o fiskalizaciji računa u krajnjoj potrošnji (NN 153/25) čl.47 "
                 "st.1. i 2., ");
    s = HtmlTekst(s) + HtmlTekst(p.Naziv) + ", ";
    // The second name is printed just when it differs, so an entity with the same text in both
    // fields isn't named twice.
    if (p.Naziv1 != p.Naziv)
        s += HtmlTekst(p.Naziv1) + ", ";
    s += HtmlTekst(p.Mjesto) + ", OIB: " + HtmlTekst(p.OIB) + ", donosi";
    odlomak(s);
    prazno();
}

// Closes each document with a two-column table: place and decision date on the left, the
// signatory's function and name on the right.
void potpis(const PodaciInternogAkta& p) {
    prazno();
    RepWrite(QStringLiteral("<table width=\"100%\" border=\"0\"><tr>"));
    RepWrite("<td width=\"50%\" valign=\"top\">" + HtmlTekst(p.Mjesto) + ", dana " +
             datumAkta(p.datumOdluke) + " godine.</td>");
    RepWrite(t8("<td width=\"50%\" valign=\"top\">Potpis i pečat ovlaštene osobe <br>") +
             HtmlTekst(p.FunkcijaOdgovorneOsobe) + "<br>" + HtmlTekst(p.ImeOdgovorneOsobe) + "</td>");
    RepWrite(QStringLiteral("</tr></table>"));
}

QString vrstaUredjaja(const PodaciInternogAkta::Uredjaj& u) {
    // The match is on the exact class name, so other classes count as a fiscal register. Till
    // devices get the fixed class "Gotovinski računi" when they are loaded and so end up as
    // "Fiskalna blagajna".
    return u.KlasaNaziv == t8("Računi") ? t8("Transakcijski računi") : QStringLiteral("Fiskalna blagajna");
}

// Writes the sections in their printed order. Unlike the two decisions it doesn't end through
// stupaNaSnagu: its last sentence gives just the date of application, and the decision date
// appears beside the signature.
void interniAkt(const PodaciInternogAkta& p) {
    preambula(p, true);
    odluka({t8("o pravilima slijednosti numeričkih brojeva računa"),
            t8("i oznakama poslovnog prostora i operatera na naplatnim uređajima")});
    odlomak(HtmlTekst(
        t8("Ovom Odlukom određuje se oznaka poslovnog prostora s pripadajućom adresom, radno vrijeme, "
           "pravilo slijednosti numeričkih brojeva računa i popis operatera na naplatnim uređajima.")));
    prazno();
    naslovOdjeljka(t8("BROJEVI RAČUNA:"));
    odlomak(HtmlTekst(
                t8("Numerički broj računa po naplatnom uređaju u poslovnom prostoru počinje početkom rada na "
                   "naplatnom uređaju, na dan ")) +
            datumAkta(p.fiskalizacijaOd) + ", od rednog broja 1 do &quot;n&quot; na dan 31.12. " +
            HtmlTekst(t8("tekuće godine, poštujući pravilo slijednosti računa.")));
    prazno();
    naslovOdjeljka(QStringLiteral("POSLOVNI PROSTOR:"));
    QString prostor = "Oznaka poslovnog prostora: " + HtmlTekst(p.OznakaProstora) + ".<br>";
    // Premises of another type have no street address, so a filled FisOstaliTipPoslovnogProstora
    // replaces the whole address line; a text of blanks counts as empty.
    if (!p.FisOstaliTipPoslovnogProstora.trimmed().isEmpty())
        prostor += t8("Bez fizičke adrese: ") + HtmlTekst(p.FisOstaliTipPoslovnogProstora) + "<br>";
    else
        prostor += "Adresa: " + HtmlTekst(p.FisAdresaUlica) + " " + HtmlTekst(p.FisAdresaKucniBroj) + " " +
                   HtmlTekst(p.FisAdresaDodatakKucnomBroju) + ", " + HtmlTekst(p.FisAdresaBrojPoste) + " " +
                   HtmlTekst(p.FisAdresaNaselje) + ", " + HtmlTekst(p.FisAdresaOpcina) + ".<br>";
    prostor += "Radno vrijeme: " + HtmlTekst(p.FisRadnoVrijeme);
    odlomak(prostor);
    prazno();
    naslovOdjeljka(t8("NAPLATNI UREĐAJI:"));
    QString uredjaji;
    for (const auto& u : p.uredjaji)
        uredjaji += "- " + HtmlTekst(u.Oznaka) + " - (" + HtmlTekst(u.Naziv) + ") - " +
                    HtmlTekst(vrstaUredjaja(u)) + "<br>";
    odlomak(uredjaji);
    prazno();
    naslovOdjeljka(t8("PRIMJER BROJA RAČUNA:"));
    QString primjeri;
    for (const auto& u : p.uredjaji) {
        // Builds the tail of a receipt number from the premises and device marks. With premises P1
        // and device 2 the tail is "-P1-2" and the line reads 1-P1-2, 2-P1-2, 3-P1-2, one line for
        // each device.
        const QString pn = "-" + HtmlTekst(p.OznakaProstora) + "-" + HtmlTekst(u.Oznaka);
        primjeri += " 1" + pn + ",  2" + pn + ",  3" + pn + " itd<br>";
    }
    odlomak(primjeri);
    prazno();
    naslovOdjeljka(QStringLiteral("OPERATERI:"));
    QString operateri;
    for (const auto& d : p.djelatnici)
        operateri += "- " + HtmlTekst(d.Naziv) + ", oznaka: " + HtmlTekst(d.Oznaka) +
                     ", OIB: " + HtmlTekst(d.OIB) + ".<br>";
    odlomak(operateri);
    prazno();
    // Without accompanying documents the whole section is left out, heading included.
    if (!p.prateciDokumenti.isEmpty()) {
        naslovOdjeljka(t8("PRATEĆI DOKUMENTI:"));
        odlomak(HtmlTekst(t8("Prateći dokumenti imaju slijednost po naplatnom uređaju.")));
        odlomak(HtmlTekst(t8("Kao prateći dokumenti fiskaliziraju se:")));
        QString dokumenti;
        for (const QString& d : p.prateciDokumenti)
            dokumenti += "- " + HtmlTekst(d) + ".<br>";
        odlomak(dokumenti);
        prazno();
    }
    naslovOdjeljka(t8("PROIZVOĐAČ I ODRŽAVATELJ PROGRAMSKOG RJEŠENJA:"));
    odlomak(QStringLiteral("Dravik d.o.o."));
    odlomak(HtmlTekst(p.proizvodjacAdresa));
    odlomak("OIB: " + HtmlTekst(p.proizvodjacOIB));
    prazno();
    odlomak("Ova odluka primjenjuje se od " + datumAkta(p.primjenaOd) + " godine.");
    potpis(p);
}

// Shared ending of the minimum and maximum decisions: it names both the day the decision takes
// force and the day it applies from, then adds the signature.
void stupaNaSnagu(const PodaciInternogAkta& p) {
    prazno();
    odlomak("Ova odluka stupa na snagu " + datumAkta(p.datumOdluke) + " i primjenjuje se od " +
            datumAkta(p.primjenaOd) + " godine.");
    potpis(p);
}

void minimum(const PodaciInternogAkta& p) {
    preambula(p, false);
    odluka({t8("o visini blagajničkog minimuma")});
    // The amount is the text from the window's field, read by iznos and formatted again with two
    // decimals. A text that can't be read is therefore printed as zero, without an error.
    odlomak(HtmlTekst(t8("Ovom Odlukom određuje se blagajnički minimum od ")) +
            shell::FormatirajIznos(iznos(p.minimum), 2) + " " + HtmlTekst(p.valuta) + ".");
    if (p.minimumZaSvakuBlagajnu) {
        prazno();
        naslovOdjeljka(t8("NAPLATNI UREĐAJI:"));
        // The date of application decides the currency column, not today's date: 31.12.2022. still
        // takes Polog, 01.01.2023. takes PologEUR. FormShow uses the same limit for the suggested
        // minimum, so the two have to change together.
        const bool euro = p.primjenaOd > QDate(2022, 12, 31);
        QString s;
        // These amounts are each device's own deposit as stored, printed without going through
        // iznos; they aren't compared with the total above.
        for (const auto& u : p.uredjaji)
            s += "- " + HtmlTekst(u.Oznaka) + " - (" + HtmlTekst(u.Naziv) + ")" +
                 HtmlTekst(t8(" - Iznos blagajničkog minimuma: ")) + HtmlTekst(euro ? u.PologEUR : u.Polog) +
                 " " + HtmlTekst(p.valuta) + ".<br>";
        odlomak(s);
    }
    stupaNaSnagu(p);
}

void maksimum(const PodaciInternogAkta& p) {
    preambula(p, false);
    odluka({t8("o visini blagajničkog maksimuma")});
    odlomak(HtmlTekst(t8("Ovom Odlukom određuje se blagajnički maksimum od ")) +
            shell::FormatirajIznos(iznos(p.maksimum), 2) + " " + HtmlTekst(p.valuta) + ".");
    stupaNaSnagu(p);
}

} // namespace

QDate PrviFiskalniDatum(ado::TADOConnection& veza) {
    const QVariant v =
        JednaVrijednost(veza, "SELECT min(FisDatumVrijemeIzdavanja) FROM FakturiranjeZaglavlja");
    // An aggregate over an empty table still returns one row, holding NULL. JednaVrijednost turns
    // that into an invalid variant, and today's date takes its place.
    return v.isValid() && !v.isNull() ? v.toDateTime().date() : QDate::currentDate();
}

// Runs five queries one after another on the same object, closing it before each new statement. A
// missing entity or unit isn't an error: its fields just stay empty, and the callers judge by the
// lists whether a document can be written.
PodaciInternogAkta UcitajPodatkeInternogAkta(ado::TADOConnection& veza, const QString& ro, const QString& pj,
                                             const QString& modul) {
    PodaciInternogAkta p;
    p.Modul = modul;
    ado::TADOQuery q;
    q.SetConnection(&veza);
    q.SQL.SetText("SELECT Naziv, Naziv1, Mjesto, PorezniBroj, FunkcijaOdgovorneOsobe, ImeOdgovorneOsobe"
                  " FROM RadneOrganizacije WHERE ID = :RO");
    // An empty ID is bound as NULL. Since ID = NULL is never true in SQL, the query then returns
    // no row instead of comparing a key with an empty text.
    q.Parameters.ParamByName("RO").SetValue(ro.trimmed().isEmpty() ? QVariant() : QVariant(ro));
    q.Open();
    // Reads from whatever row q stands on at the moment of the call, so it serves the later
    // queries as well. NULL becomes an empty text.
    const auto t = [&q](const char* polje) {
        const ado::TField& f = q.FieldByName(QLatin1String(polje));
        return f.IsNull() ? QString() : f.AsString();
    };
    if (!q.IsEmpty()) {
        p.Naziv = t("Naziv");
        p.Naziv1 = t("Naziv1");
        p.Mjesto = t("Mjesto");
        p.OIB = t("PorezniBroj").trimmed();
        p.FunkcijaOdgovorneOsobe = t("FunkcijaOdgovorneOsobe");
        p.ImeOdgovorneOsobe = t("ImeOdgovorneOsobe");
    }
    q.Close();
    q.SQL.SetText("SELECT FiskalnaOznakaPJ, FisAdresaUlica, FisAdresaKucniBroj, FisAdresaDodatakKucnomBroju,"
                  " FisAdresaBrojPoste, FisAdresaNaselje, FisAdresaOpcina, FisOstaliTipPoslovnogProstora,"
                  " FisRadnoVrijeme FROM FakturiranjePoslovneJedinice WHERE ID = :PJ");
    // Kept in a variable because the till's device query binds the same value again.
    const QVariant jedinica = pj.trimmed().isEmpty() ? QVariant() : QVariant(pj);
    q.Parameters.ParamByName("PJ").SetValue(jedinica);
    q.Open();
    if (!q.IsEmpty()) {
        p.OznakaProstora = t("FiskalnaOznakaPJ");
        p.FisAdresaUlica = t("FisAdresaUlica");
        p.FisAdresaKucniBroj = t("FisAdresaKucniBroj");
        p.FisAdresaDodatakKucnomBroju = t("FisAdresaDodatakKucnomBroju");
        p.FisAdresaBrojPoste = t("FisAdresaBrojPoste");
        p.FisAdresaNaselje = t("FisAdresaNaselje");
        p.FisAdresaOpcina = t("FisAdresaOpcina");
        p.FisOstaliTipPoslovnogProstora = t("FisOstaliTipPoslovnogProstora");
        p.FisRadnoVrijeme = t("FisRadnoVrijeme");
    }
    q.Close();
    // The devices: every document kind with a device mark in sales, the unit's registers at the till.
    if (modul == QLatin1String("POS blagajna")) {
        // The registers have no document class of their own, so the query supplies a constant
        // KlasaNaziv. Registers without a fiscal mark are skipped, as the mark is part of the
        // receipt number.
        q.SQL.SetText("SELECT Naziv, PologBlagajne, PologBlagajneEUR, 'Gotovinski računi' AS KlasaNaziv,"
                      " FiskalnaOznakaBlagajne FROM POSBlagajnaBlagajne WHERE PoslovnaJedinicaID = :PJ"
                      " AND coalesce(FiskalnaOznakaBlagajne, '') <> '' ORDER BY FiskalnaOznakaBlagajne");
        q.Parameters.ParamByName("PJ").SetValue(jedinica);
    } else {
        // The aliases give the columns the same names as in the till query, so the loop below can
        // read either result. There is no :PJ here: the devices don't depend on the chosen unit.
        q.SQL.SetText(
            "SELECT D.Naziv, D.ProdajaPologBlagajne AS PologBlagajne, D.ProdajaPologBlagajneEUR AS"
            " PologBlagajneEUR, K.Naziv AS KlasaNaziv, D.FiskalnaOznakaBlagajne FROM FakturiranjeDokumenti D"
            " JOIN FakturiranjeKlaseDokumenata K ON K.ID = D.KlasaID"
            " WHERE coalesce(D.FiskalnaOznakaBlagajne, '') <> '' ORDER BY D.FiskalnaOznakaBlagajne");
    }
    q.Open();
    // The braces fill a device by position, so the order of these five calls matters: swapping the
    // last two would exchange the two deposit amounts.
    for (q.First(); !q.Eof(); q.Next())
        p.uredjaji.push_back({t("Naziv"), t("FiskalnaOznakaBlagajne"), t("KlasaNaziv"), t("PologBlagajne"),
                              t("PologBlagajneEUR")});
    q.Close();
    // Operators are those with an Identifikator who aren't marked inactive, where a NULL mark
    // counts as active. The list isn't narrowed to the entity or the unit.
    q.SQL.SetText(
        "SELECT Naziv, Oznaka, OIB FROM FakturiranjeDjelatnici WHERE coalesce(Identifikator, '') <> ''"
        " AND coalesce(NijeAktivan, 0) = 0 ORDER BY Naziv");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        p.djelatnici.push_back({t("Naziv"), t("Oznaka"), t("OIB")});
    q.Close();
    q.SQL.SetText(
        "SELECT Naziv FROM FakturiranjeDokumenti WHERE FiskalizirajKaoPrateciDokument = 1 ORDER BY Naziv");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        p.prateciDokumenti << t("Naziv");
    return p;
}

void PisiInterniAkt(const PodaciInternogAkta& p, VrstaAkta vrsta) {
    // Indexed by the numeric value of VrstaAkta, so the order here must follow the order of the
    // enumeration; a new kind needs a title here and a case in the switch below.
    static const char* const nazivi[] = {" - Interni akt o fiskalizaciji",
                                         " - Odluka o blagajničkom minimumu",
                                         " - Odluka o blagajničkom maksimumu"};
    framework::izvjestaj::RepBegin(1, false);
    RepWrite(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                            "\"http://www.w3.org/TR/html4/loose.dtd\">"));
    RepWrite(QStringLiteral("<html><head>"));
    RepWrite(
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">"));
    RepWrite(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"print.css\">"));
    RepWrite("<title>" + HtmlTekst(p.Modul + t8(nazivi[static_cast<int>(vrsta)])) + "</title>");
    RepWrite(QStringLiteral("<style type=\"text/css\">td { padding: 1mm }</style>"));
    RepWrite(QStringLiteral("</head><body style=\"line-height: 15px\">"));
    switch (vrsta) {
    case VrstaAkta::InterniAkt:
        interniAkt(p);
        break;
    case VrstaAkta::BlagajnickiMinimum:
        minimum(p);
        break;
    case VrstaAkta::BlagajnickiMaksimum:
        maksimum(p);
        break;
    }
    RepWrite(QStringLiteral("</body></html>"));
    // The report is left open at this point. The caller ends it with RepEnd, as btnPrikaziClick
    // does.
    framework::izvjestaj::RepStep();
}

// ---- the form ----

TfrmFakturiranjeIspisInterniAktOFiskalizaciji::TfrmFakturiranjeIspisInterniAktOFiskalizaciji(
    QWidget* owner, ado::TADOConnection& veza, const QString& modul, const QString& ro)
    : QWidget(owner), FModul(modul), veza_(veza), ro_(ro) {
    setWindowTitle(modul + " - Interni akt o fiskalizaciji");
    auto* glavni = new QVBoxLayout(this);
    auto* osnovno = new QGroupBox(QStringLiteral("Osnovno:"), this);
    auto* fo = new QFormLayout(osnovno);
    lePoslovnaJedinica = new QComboBox(osnovno);
    fo->addRow(QStringLiteral("Poslovna jedinica:"), lePoslovnaJedinica);
    const auto datumPolje = [&](const char* natpis) {
        auto* d = new QDateEdit(osnovno);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy."));
        d->setCalendarPopup(true);
        fo->addRow(QString::fromUtf8(natpis), d);
        return d;
    };
    dtpNaDatum = datumPolje("Fiskalizacija od datuma:");
    dtpDatumStupanjaNaSnagu = datumPolje("Datum odluke:");
    dtpDatumPrimjene = datumPolje("Primjenjuje se od:");
    glavni->addWidget(osnovno);
    auto* vrsta = new QGroupBox(QStringLiteral("Vrsta izvještaja:"), this);
    auto* fv = new QFormLayout(vrsta);
    rbInterniAktOFiskalizaciji = new QRadioButton(QStringLiteral("Interni akt o fiskalizaciji"), vrsta);
    rbOdlukaOBlagajnickomMinimumu = new QRadioButton(t8("Odluka o blagajničkom minimumu"), vrsta);
    rbOdlukaOBlagajnickomMaksimumu = new QRadioButton(t8("Odluka o blagajničkom maksimumu"), vrsta);
    fv->addRow(rbInterniAktOFiskalizaciji);
    fv->addRow(rbOdlukaOBlagajnickomMinimumu);
    fv->addRow(rbOdlukaOBlagajnickomMaksimumu);
    edtIznosBlagajnickogMinimuma = new QLineEdit(vrsta);
    edtIznosBlagajnickogMaksimuma = new QLineEdit(vrsta);
    fv->addRow(QStringLiteral("Ukupan iznos minimuma:"), edtIznosBlagajnickogMinimuma);
    fv->addRow(QStringLiteral("Iznos maksimuma:"), edtIznosBlagajnickogMaksimuma);
    auto* slijednost =
        new QRadioButton(t8("Slijednost računa/pratećih dokumenata po naplatnom uređaju"), vrsta);
    slijednost->setChecked(true);
    // Radio buttons with the same parent exclude each other by default. With that switched off,
    // this one stays ticked whichever of the three document kinds is chosen.
    slijednost->setAutoExclusive(false);
    fv->addRow(slijednost);
    cbMinimumZaSvakuBlagajnu = new QCheckBox(t8("Ispiši minimum za svaku POS blagajnu"), vrsta);
    fv->addRow(cbMinimumZaSvakuBlagajnu);
    glavni->addWidget(vrsta);
    glavni->addLayout(RedGumbaPrikaziZatvori(this, btnPrikazi, btnZatvori, [this] { btnPrikaziClick(); }));
    qPoslovneJedinice_ = std::make_unique<ado::TADOQuery>();
    qPoslovneJedinice_->SetConnection(&veza_);
    // Runs last because FormShow fills the controls and uses the query created just above.
    framework::Guard([this] { FormShow(); });
}

TfrmFakturiranjeIspisInterniAktOFiskalizaciji::~TfrmFakturiranjeIspisInterniAktOFiskalizaciji() = default;

void TfrmFakturiranjeIspisInterniAktOFiskalizaciji::FormShow() {
    // A remote workstation bound to one unit lists only that unit.
    UcitajPoslovneJedinice(*qPoslovneJedinice_, lePoslovnaJedinica, ro_, JediniceZaIzbor::SFiskalnomOznakom,
                           funkcije::PravilaOveRadneStanice(veza_, ro_));
    lePoslovnaJedinica->setCurrentIndex(lePoslovnaJedinica->count() > 0 ? 0 : -1);
    // The dates must be in place before podaci() is called below: it copies them from the controls
    // and looks up the currency for the date of application.
    dtpNaDatum->setDate(PrviFiskalniDatum(veza_));
    dtpDatumStupanjaNaSnagu->setDate(QDate::currentDate());
    dtpDatumPrimjene->setDate(QDate::currentDate());
    edtIznosBlagajnickogMaksimuma->setText(QStringLiteral("2000"));
    rbInterniAktOFiskalizaciji->setChecked(true);
    const PodaciInternogAkta p = podaci();
    // Suggests the deposit of the first device, in the order of the fiscal marks, as the minimum.
    // Without devices, or with an empty deposit, the field gets "0". It is filled just here, so
    // choosing another unit or date later leaves the amount as it was.
    QString minimum;
    if (!p.uredjaji.empty())
        minimum = dtpDatumPrimjene->date() > QDate(2022, 12, 31) ? p.uredjaji.front().PologEUR
                                                                 : p.uredjaji.front().Polog;
    edtIznosBlagajnickogMinimuma->setText(minimum.trimmed().isEmpty() ? QStringLiteral("0") : minimum);
    lePoslovnaJedinica->setFocus();
}

// Reads the database again at each call and lays the window's values over the result. Problemi()
// and Pisi() each call it, so the check and the printing work on separate readings.
PodaciInternogAkta TfrmFakturiranjeIspisInterniAktOFiskalizaciji::podaci() const {
    const QString pj =
        lePoslovnaJedinica->currentIndex() >= 0 ? lePoslovnaJedinica->currentData().toString() : QString();
    PodaciInternogAkta p = UcitajPodatkeInternogAkta(veza_, ro_, pj, FModul);
    p.fiskalizacijaOd = dtpNaDatum->date();
    p.datumOdluke = dtpDatumStupanjaNaSnagu->date();
    p.primjenaOd = dtpDatumPrimjene->date();
    p.minimum = edtIznosBlagajnickogMinimuma->text();
    p.maksimum = edtIznosBlagajnickogMaksimuma->text();
    p.minimumZaSvakuBlagajnu = cbMinimumZaSvakuBlagajnu->isChecked();
    p.proizvodjacAdresa = ProizvodjacAdresa;
    p.proizvodjacOIB = ProizvodjacOIB;
    // The currency name is the one for midnight of the date of application, so a decision applying
    // from another day can carry another currency than today's.
    p.valuta = funkcije::NazivDomaceValute(veza_, QDateTime(p.primjenaOd, QTime(0, 0)));
    return p;
}

// Returns one line for each obstacle, and an empty text means the document can be written. For the
// till, having no unit chosen also leaves the device list empty, so both lines appear.
QString TfrmFakturiranjeIspisInterniAktOFiskalizaciji::Problemi() const {
    QString s;
    const PodaciInternogAkta p = podaci();
    if (lePoslovnaJedinica->currentIndex() < 0)
        s += "- Nije izabrana poslovna jedinica.\r\n";
    if (p.uredjaji.empty())
        s += t8("- Za izabranu poslovnu jedinicu ne postoji evidentirana niti jedna blagajna.\r\n");
    if (p.djelatnici.empty())
        s += "- Ne postoji evidentiran niti jedan djelatnik.\r\n";
    return s;
}

bool TfrmFakturiranjeIspisInterniAktOFiskalizaciji::Pisi() {
    const QString problemi = Problemi();
    if (!problemi.isEmpty()) {
        framework::ShowMessage(t8("Nije moguće formirati izvješće.\r\n\r\n") + problemi);
        lePoslovnaJedinica->setFocus();
        // False tells the click handler that no report was begun, so it must not call RepEnd.
        return false;
    }
    // The internal act is the fallback when neither decision is ticked.
    const VrstaAkta v = rbOdlukaOBlagajnickomMinimumu->isChecked()    ? VrstaAkta::BlagajnickiMinimum
                        : rbOdlukaOBlagajnickomMaksimumu->isChecked() ? VrstaAkta::BlagajnickiMaksimum
                                                                      : VrstaAkta::InterniAkt;
    PisiInterniAkt(podaci(), v);
    return true;
}

void TfrmFakturiranjeIspisInterniAktOFiskalizaciji::btnPrikaziClick() {
    btnPrikazi->setEnabled(false);
    // Switches the button back on from its destructor, so this also happens when loading or
    // writing the data throws. Until then the button is off and can't start a second report.
    struct Omoguci {
        QPushButton* b;
        ~Omoguci() { b->setEnabled(true); }
    } omoguci{btnPrikazi};
    if (Pisi())
        framework::izvjestaj::RepEnd(this, false);
}

} // namespace fiskalmodul
