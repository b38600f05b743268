/*
 * Prints payment orders as positioned HTML slips for the report viewer and, when a PDF name is
 * given, draws the same orders into a PDF. The slip kind decides three things: which stored
 * positions are read, which row table places the texts, and whether the extra right-hand part and
 * the 2D code appear. Positions are settled first, since without them nothing is begun; then one
 * loop writes each order's HTML and PDF side by side from the same description lines. The PDF
 * stays in memory until the loop ends, and only a file that reached the disk is opened and handed
 * to the viewer.
 */
#include "ledger/nalozi/IspisNaloga.h"

#include "framework/FormRegistry.h"
#include "framework/Poruke.h"
#include "framework/Upit.h"
#include "framework/izvjestaj/ReportEnvironment.h"
#include "framework/izvjestaj/ReportWriter.h"
#include "framework/izvjestaj/TfrmIzvjestaj.h"
#include "funkcije/KodoviSlike.h"
#include "platform/ado/TADOConnection.h"
#include "platform/ado/TADOQuery.h"
#include "platform/ado/TField.h"
#include "platform/rtl/WholeFile.h"
#include "shell/CommonSql.h"

#include <QBuffer>
#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <optional>

namespace ledger::nalozi {

using framework::izvjestaj::HtmlTekst;
using framework::izvjestaj::RepWrite;

namespace {

// A number of millimetres as the styles write it (decimal point).
QString mmNaloga(double v) {
    // Fixed notation keeps a decimal point whatever the user's locale, because a decimal comma
    // would make the CSS length invalid; 6.5 becomes "6.50".
    return QString::number(v, 'f', 2);
}

QString iznosNaloga(const rtl::Currency& c) {
    return shell::FormatirajIznos(c, 2);
}

// The slip positions of the user for the kind: left, top and height of each slip of a sheet.
struct PolozajNaloga {
    double L = 0, T = 0, H = 0;
};

// Returns one position per slip of a sheet: three for HUB3A, one for the other kinds. An empty
// optional means the user still has to define the settings, and the caller loops on that. A kind
// with no columns of its own gets a single zero position without a query, so it never counts as
// undefined.
std::optional<std::vector<PolozajNaloga>> polozajiNaloga(ado::TADOConnection& conn, int UserID,
                                                         const QString& vrsta) {
    QStringList stupci;
    if (vrsta == QStringLiteral("HUB3A"))
        stupci = {"NaloziIspisL1", "NaloziIspisT1", "NaloziIspisH1", "NaloziIspisL2", "NaloziIspisT2",
                  "NaloziIspisH2", "NaloziIspisL3", "NaloziIspisT3", "NaloziIspisH3"};
    else if (vrsta == QStringLiteral("HUB3"))
        stupci = {"NaloziHUB11L", "NaloziHUB11T", "NaloziHUB11H"};
    else if (vrsta == QStringLiteral("HUB3 1+1"))
        stupci = {"NaloziHUB3_1plus1_L", "NaloziHUB3_1plus1_T", "NaloziHUB3_1plus1_H"};
    else
        return std::vector<PolozajNaloga>{PolozajNaloga{}};
    ado::TADOQuery q;
    q.SetConnection(&conn);
    // Column names cannot be bound as parameters, so they are joined into the text; they come only
    // from the literal lists above, while the user's ID is bound.
    q.SQL.SetText("SELECT " + stupci.join(", ") + " FROM Postavke WHERE UserID = :u ORDER BY ID LIMIT 1");
    q.Parameters.ParamByName(QStringLiteral("u")).SetValue(UserID);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    std::vector<PolozajNaloga> p;
    for (int i = 0; i < stupci.size(); i += 3) {
        // One null among the columns rejects the whole set, so a HUB3A sheet with only two slips
        // filled in is treated as not defined at all.
        for (int j = 0; j < 3; ++j)
            if (q.FieldByName(stupci[i + j]).IsNull())
                return std::nullopt;
        // The columns must stay listed in threes as left, top, height; the step of 3 in the loop
        // relies on that order.
        p.push_back({q.FieldByName(stupci[i]).AsFloat(), q.FieldByName(stupci[i + 1]).AsFloat(),
                     q.FieldByName(stupci[i + 2]).AsFloat()});
    }
    return p;
}

int uidNaloga(ado::TADOConnection& conn) {
    return framework::UidKorisnika(conn);
}

// The rows of the slip (millimetres from its top) by kind: A .. J.
struct ReciNaloga {
    double A, B, C, D, E, F, G, H, I, J;
};

// The values grow from top to bottom. Any kind other than HUB3 and HUB3A, "HUB3 1+1" included,
// takes the last set.
ReciNaloga reciNaloga(const QString& vrsta) {
    if (vrsta == QStringLiteral("HUB3"))
        return {11, 16, 24, 29, 36, 41, 45, 49, 53, 60};
    if (vrsta == QStringLiteral("HUB3A"))
        return {9, 15, 23, 29, 37, 43, 47, 51, 55, 60};
    return {10, 16, 24, 30, 38, 43, 47, 51, 55, 60};
}

// Builds one absolutely placed span, measured from the slip's div. The text goes in as it stands,
// so callers pass free text through HtmlTekst first and pass ready markup, such as the code's
// image, directly. A zero width leaves the width out, and right alignment has an effect only with
// a width given. Text beyond the width is cut unless vidljivPrelaz is set.
QString spanNaloga(double lijevo, double gore, const QString& tekst, const QString& dodatno = {},
                   double sirina = 0, bool vidljivPrelaz = false, const QString& klasa = {}) {
    QString stil = "position: absolute; left: " + mmNaloga(lijevo) + "mm; top: " + mmNaloga(gore) +
                   "mm; white-space: nowrap;" +
                   (vidljivPrelaz ? QString() : QStringLiteral(" overflow: hidden;"));
    if (sirina > 0)
        stil += " width: " + mmNaloga(sirina) + "mm;";
    stil += dodatno;
    return "<span" + (klasa.isEmpty() ? QString() : " class=\"" + klasa + "\"") + " style=\"" + stil + "\">" +
           tekst + "</span>";
}

// What the PDF draws of one slip at its origin (units of 1/96 inch).
void nacrtajNalog(QPainter& p, const QPointF& o, const TNalogZaPlacanje& n, const QStringList& opis,
                  bool hub3a, bool opisNaTalonu, const QString& slikaKoda) {
    // The point given to drawText is the left end of the text's baseline, not its top, so these
    // heights cannot be compared directly with the millimetre rows of the HTML.
    auto tekst = [&p, &o](double x, double y, double velicina, const QString& t) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(velicina);
        p.setFont(f);
        p.drawText(o + QPointF(x, y), t);
    };
    const QString iznos = iznosNaloga(n.Iznos);
    const QString valuta = n.Valuta.left(3);
    tekst(225, 30, 9, n.Hitnost.left(1));
    tekst(293, 33, 9, valuta);
    if (n.Iznos != rtl::Currency())
        tekst(420, 33, 10, "=" + iznos);
    if (hub3a)
        tekst(640, 35, 8, valuta + " =" + iznos);
    const QString platitelj[4] = {n.Platitelj1, n.Platitelj2, n.Platitelj3, n.Platitelj4};
    // The PDF has no clipping box here, so names are cut to 25 characters, where the HTML cuts
    // them by a 38 mm width.
    for (int i = 0; i < 4; ++i)
        tekst(25, 40 + 12 * i, 9, platitelj[i].left(25));
    tekst(293, 55, 9, n.PlatiteljZiroRacun);
    tekst(205, 86, 9, n.PlatiteljModel);
    tekst(293, 86, 9, n.PlatiteljPozivNaBroj);
    tekst(293, 110, 9, n.PrimateljRacun);
    const QString primatelj[4] = {n.Primatelj1, n.Primatelj2, n.Primatelj3, n.Primatelj4};
    for (int i = 0; i < 4; ++i)
        tekst(25, 140 + 12 * i, 9, primatelj[i].left(25));
    tekst(205, 139, 9, n.PrimateljModel);
    tekst(293, 139, 9, n.PrimateljPozivNaBroj);
    for (int i = 0; i < 4; ++i)
        tekst(318, 160 + 12 * i, hub3a ? 8 : 9, opis[i]);
    tekst(205, 173, 9, n.PrimateljSifra);
    if (n.Datum.isValid())
        tekst(205, 203, 9, n.Datum.toString(QStringLiteral("dd.MM.yyyy")));
    if (!n.PrimateljSWIFT.isEmpty())
        tekst(25, 200, 9, n.PrimateljSWIFT);
    if (hub3a) {
        tekst(580, 60, 8, n.Platitelj1);
        tekst(580, 90, 8, n.PlatiteljModel + " " + n.PlatiteljPozivNaBroj);
        tekst(580, 112, 8, n.PrimateljRacun);
        tekst(580, 143, 8, n.PrimateljModel + " " + n.PrimateljPozivNaBroj);
        if (opisNaTalonu)
            for (int i = 0; i < 3; ++i)
                tekst(580, 165 + 12 * i, 8, opis[i]);
    }
    if (!slikaKoda.isEmpty()) {
        // An image that cannot be loaded comes back null and is left out; the rest of the slip is
        // still drawn.
        const QImage slika(slikaKoda);
        if (!slika.isNull())
            p.drawImage(o + QPointF(25, 225), slika);
    }
}

} // namespace

// Always returns four lines, empty ones included. A line ends after the first space found at index
// 25 or later, so it can be longer than 25 characters; without such a space it is cut at 25.
// "Uplata po računu 12 za svibanj 2024" has that space at index 30, giving a first line of 31
// characters and "2024" as the second. Text left after the fourth line is dropped.
QStringList LinijeOpisaNaloga(const QString& opis, const QString& datumRacuna) {
    QString ostatak = opis;
    QStringList linije;
    for (int i = 0; i < 4; ++i) {
        const int praznina = ostatak.indexOf(QLatin1Char(' '), 25);
        const QString linija = praznina >= 0 ? ostatak.left(praznina + 1) : ostatak.left(25);
        linije << linija;
        ostatak.remove(0, linija.size());
    }
    if (!datumRacuna.isEmpty())
        for (QString& l : linije)
            if (l.isEmpty()) {
                // The date takes only the first empty line; when the description fills all four,
                // the date is not printed.
                l = datumRacuna;
                break;
            }
    return linije;
}

funkcije::Hub3Uplata Hub3IzNaloga(const TNalogZaPlacanje& n) {
    funkcije::Hub3Uplata u;
    u.Valuta = n.Valuta;
    // The raw value counts ten-thousandths, so rounding to two decimals first makes the division
    // by 100 exact: 623.33 is 6233300 raw and gives 62333 cents.
    u.IznosCenti = n.Iznos.roundedTo(2).raw() / 100;
    u.BezIznosa = true;
    u.PlatiteljNaziv = n.Platitelj1;
    u.PlatiteljAdresa = n.Platitelj3;
    u.PlatiteljMjesto = n.Platitelj4;
    u.PrimateljNaziv = n.Primatelj1;
    u.PrimateljAdresa = n.Primatelj2;
    u.PrimateljMjesto = n.Primatelj3;
    u.IBAN = n.PrimateljRacun;
    u.Model = n.PrimateljModel;
    u.PozivNaBroj = n.PrimateljPozivNaBroj;
    u.SifraNamjene = n.PrimateljSifra;
    u.Opis = n.PrimateljOpis;
    return u;
}

// Uses the same lookup as the printing, so true for the current user means the print will not stop
// to ask for settings.
bool PostavkeIspisaNalogaPostoje(ado::TADOConnection& conn, int UserID, const QString& vrsta) {
    return polozajiNaloga(conn, UserID, vrsta).has_value();
}

RezultatIspisaNaloga IspisiNalogeZaPlacanje(ado::TADOConnection& conn, const QList<TNalogZaPlacanje>& nalozi,
                                            int broj, QWidget* forma, const QString& vrsta,
                                            const QString& pdfNaziv, bool maska, bool barkod) {
    RezultatIspisaNaloga r;
    const int uid = uidNaloga(conn);
    std::optional<std::vector<PolozajNaloga>> polozaji = polozajiNaloga(conn, uid, vrsta);
    // Positions are read again after each visit to the settings form, so closing it without
    // filling everything in brings the question back. Only a refusal leaves the loop, and it
    // returns before any report or PDF is begun.
    while (!polozaji) {
        if (framework::AskYesNo(
                QStringLiteral("Nisu definirane postavke ispisa naloga za plaćanje.\r\nŽelite ih "
                               "sada definirati?")) != QMessageBox::Yes)
            return r;
        framework::FormArgs args;
        args.vrijednostNacina = QStringLiteral("pcNalozi");
        // The form is owned here although it has a parent, so each round destroys its own form
        // before the next is created.
        std::unique_ptr<QWidget> w(
            framework::FormRegistry::instance().create(QStringLiteral("TfrmPostavkeMoje"), forma, args));
        if (auto* d = qobject_cast<QDialog*>(w.get()))
            framework::ShowModal(*d);
        polozaji = polozajiNaloga(conn, uid, vrsta);
    }
    ado::TADOQuery post;
    post.SetConnection(&conn);
    post.SQL.SetText(
        QStringLiteral("SELECT ISNULL(NaloziVelicinaSlova, 0) AS Velicina, ISNULL(NaloziOpisNaTalonu, "
                       "0) AS Talon FROM Postavke WHERE UserID = :u ORDER BY ID LIMIT 1"));
    post.Parameters.ParamByName(QStringLiteral("u")).SetValue(uid);
    post.Open();
    // A user may have no settings row at this point, because a kind without position columns
    // passes the check above without one; size 0 and no description on the counterfoil then apply.
    const double velicinaSlova = post.IsEmpty() ? 0 : post.FieldByName(QStringLiteral("Velicina")).AsFloat();
    const bool opisNaTalonu = !post.IsEmpty() && post.FieldByName(QStringLiteral("Talon")).AsInteger() == 1;

    framework::izvjestaj::ReportEnvironment& env = framework::izvjestaj::reportEnvironment();
    funkcije::PostavkeKodova kodovi;
    kodovi.PutanjaPrograma = env.programFolder;
    const bool hub3a = vrsta == QStringLiteral("HUB3A");
    // The PDF is drawn into memory and written whole: the writer does not say when the disk
    // refuses its file.
    QByteArray pdfSadrzaj;
    // The buffer writes into pdfSadrzaj and the writer into the buffer, so both must outlive the
    // writer, and the writer must outlive the painter. The order of these declarations gives that
    // on destruction.
    QBuffer pdfSpremnik(&pdfSadrzaj);
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPainter> platno;
    if (!pdfNaziv.isEmpty()) {
        r.pdf = env.reportFolder() + pdfNaziv + ".pdf";
        pdfSpremnik.open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(&pdfSpremnik);
        pdf->setCreator(QStringLiteral("Dravik"));
        pdf->setTitle(QStringLiteral("Nalozi za plaćanje"));
        pdf->setPageSize(QPageSize(QPageSize::A4));
        // At 96 dots per inch one painter unit is 1/96 inch, the unit nacrtajNalog uses; the zero
        // margins below put the origin at the corner of the page.
        pdf->setResolution(96);
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
    }

    framework::izvjestaj::RepBegin(broj, false);
    framework::izvjestaj::RepPocetakHTML(QStringLiteral("Nalog za plaćanje"));
    // With size 0 no rule is written, and the spans of the class fontIzPostavki keep the report's
    // own font size.
    if (velicinaSlova != 0)
        RepWrite("<style type=\"text/css\">span.fontIzPostavki { font-size: " + mmNaloga(velicinaSlova) +
                 "mm }</style>");
    const ReciNaloga red = reciNaloga(vrsta);
    const QString nbsp = QStringLiteral("&nbsp;");
    // Both limits apply: broj 5 with a list of 3 orders prints 3, and broj 2 prints the first 2.
    for (int i = 0; i < broj && i < nalozi.size(); ++i) {
        framework::izvjestaj::RepStep();
        const TNalogZaPlacanje& n = nalozi[i];
        // A HUB3A sheet repeats its three positions, so the fifth order (i = 4) takes the second
        // one; other kinds use their single position for every slip.
        PolozajNaloga p = (*polozaji)[hub3a ? i % 3 : 0];
        double T = p.T, L = p.L - 6.32, H = p.H;
        if (vrsta == QStringLiteral("HUB3")) {
            T -= 6.5;
            // A stored height of 70 is raised to 80 and one of 95 lowered to 90. The div hides its
            // overflow, so the height also decides how much of the slip shows.
            H = std::clamp(H, 80.0, 90.0);
        } else if (hub3a) {
            T -= 6.5;
        } else {
            T -= 4.32;
        }
        RepWrite("<div style=\"position: relative; top: " + mmNaloga(T) + "mm; left: " + mmNaloga(L) +
                 "mm; height: " + mmNaloga(H) + "mm; width: 200mm; overflow: hidden\">");
        // A zero amount leaves the field blank to be filled in by hand. The value is not passed
        // through HtmlTekst, which would turn the entity into visible text.
        const QString iznos = n.Iznos == rtl::Currency() ? nbsp : "=" + iznosNaloga(n.Iznos);
        const QString fiz = QStringLiteral("fontIzPostavki");
        RepWrite(spanNaloga(62, red.A, HtmlTekst(n.Hitnost.left(1)), " text-align: left;", 0, true));
        RepWrite(spanNaloga(79, red.A, HtmlTekst(n.Valuta.left(3)), " text-align: left;", 0, true));
        RepWrite(spanNaloga(100, red.A, iznos, " text-align: right;", 40, true, fiz));
        const QString platitelj[4] = {n.Platitelj1, n.Platitelj2, n.Platitelj3, n.Platitelj4};
        for (int j = 0; j < 4; ++j)
            RepWrite(spanNaloga(8, 14 + 3 * j, HtmlTekst(platitelj[j]), {}, 38));
        RepWrite(spanNaloga(80, red.B, HtmlTekst(n.PlatiteljZiroRacun), {}, 0, false, fiz));
        RepWrite(spanNaloga(55, red.C, HtmlTekst(n.PlatiteljModel), {}, 0, false, fiz));
        RepWrite(spanNaloga(75, red.C, HtmlTekst(n.PlatiteljPozivNaBroj), {}, 0, false, fiz));
        RepWrite(spanNaloga(80, red.D, HtmlTekst(n.PrimateljRacun), {}, 0, false, fiz));
        const QString primatelj[4] = {n.Primatelj1, n.Primatelj2, n.Primatelj3, n.Primatelj4};
        for (int j = 0; j < 4; ++j)
            RepWrite(spanNaloga(8, 39 + 3 * j, HtmlTekst(primatelj[j]), {}, 38));
        RepWrite(spanNaloga(55, red.E, HtmlTekst(n.PrimateljModel), {}, 0, false, fiz));
        RepWrite(spanNaloga(75, red.E, HtmlTekst(n.PrimateljPozivNaBroj), {}, 0, false, fiz));
        // Split once and used for both the HTML and the PDF, so the two break the description at
        // the same places.
        const QStringList opis = LinijeOpisaNaloga(n.PrimateljOpis, n.DatumRacunaZaOpis);
        const double reciOpisa[4] = {red.F, red.G, red.H, red.I};
        for (int j = 0; j < 4; ++j)
            RepWrite(spanNaloga(85, reciOpisa[j], HtmlTekst(opis[j])));
        RepWrite(spanNaloga(55, red.G, HtmlTekst(n.PrimateljSifra)));
        if (n.Datum.isValid())
            RepWrite(spanNaloga(55, red.I, n.Datum.toString(QStringLiteral("dd.MM.yyyy"))));
        if (!n.PrimateljSWIFT.isEmpty())
            RepWrite(spanNaloga(8, red.I, "SWIFT: " + HtmlTekst(n.PrimateljSWIFT)));
        if (hub3a) {
            RepWrite(spanNaloga(160, red.A,
                                HtmlTekst(n.Valuta.left(3)) + " " +
                                    (n.Iznos == rtl::Currency() ? nbsp : "=" + iznosNaloga(n.Iznos)),
                                " text-align: right;", 40));
            RepWrite(spanNaloga(160, red.B, HtmlTekst(n.Platitelj1), {}, 40));
            RepWrite(spanNaloga(160, red.C, HtmlTekst(n.PlatiteljModel + " " + n.PlatiteljPozivNaBroj)));
            RepWrite(spanNaloga(160, red.D, HtmlTekst(n.PrimateljRacun), {}, 0, false, fiz));
            RepWrite(spanNaloga(160, red.E, HtmlTekst(n.PrimateljModel + " " + n.PrimateljPozivNaBroj),
                                " font-size: 2.5mm;"));
            if (opisNaTalonu)
                for (int j = 0; j < 3; ++j)
                    RepWrite(spanNaloga(160, reciOpisa[j] + 4, HtmlTekst(opis[j])));
        }
        // The 2D code: the HUB-3 record of the shared payment-code routine, with its checks.
        QString putanjaKoda, greska;
        // A code is made only when all three hold: the order names an image file, the kind is
        // HUB3A and the caller asked for codes. Otherwise both strings stay empty.
        if (!n.NazivDatotekeBarKoda.isEmpty() && hub3a && barkod) {
            const QStringList linije = funkcije::Hub3Linije(Hub3IzNaloga(n), &greska);
            // The payment code carries no negative amount (the order of a received credit note).
            if (linije.isEmpty() && greska.isEmpty() && n.Iznos < rtl::Currency())
                greska = QStringLiteral("Negativan iznos ne može se upisati u kod za plaćanje.");
            if (!linije.isEmpty()) {
                const QString slika = funkcije::FormirajHtml2DKod(
                    kodovi, QStringLiteral("PDF417"), n.NazivDatotekeBarKoda, linije, true, false, true);
                if (!slika.isEmpty()) {
                    RepWrite(spanNaloga(8, red.J, slika, {}, 0, true));
                    // The first call gives the markup for the HTML; this one, with the sixth
                    // argument changed to true, gives the path from which the PDF loads the image.
                    putanjaKoda = funkcije::FormirajHtml2DKod(
                        kodovi, QStringLiteral("PDF417"), n.NazivDatotekeBarKoda, linije, true, true, true);
                }
            }
        }
        // One entry is added to each list for every slip, empty or not, so index i in both lists
        // belongs to order i.
        r.kodovi << putanjaKoda;
        r.greske << greska;
        RepWrite(QStringLiteral("</div>"));
        if (pdf) {
            // The PDF places three slips on a page for every kind, independently of the stored
            // positions, which move only the HTML.
            const int mjesto = i % 3;
            if (mjesto == 0) {
                // The writer already starts with a page, so a new one is begun only from the
                // fourth order on; the single painter carries over from page to page.
                if (i > 0)
                    pdf->newPage();
                if (!platno)
                    platno = std::make_unique<QPainter>(pdf.get());
            }
            // Slips start at 0, 371 and 742; three of them take 1113 units of the roughly 1122
            // that an A4 page has in height.
            QPointF ishodiste(0, 371.0 * mjesto);
            if (maska) {
                const QImage slika(env.programFolder + "izvjestaji/_HUB3AMask.bmp");
                if (!slika.isNull())
                    platno->drawImage(ishodiste + QPointF(7, 13), slika);
                // Shifted after the mask is drawn, so only the texts of the third slip move down
                // by one unit.
                if (mjesto == 2)
                    ishodiste += QPointF(0, 1);
            }
            nacrtajNalog(*platno, ishodiste, n, opis, hub3a, opisNaTalonu, putanjaKoda);
        }
    }
    RepWrite(QStringLiteral("</body></html>"));
    // The painter must finish before its device is destroyed, and destroying the writer completes
    // the document in the buffer. Only after both is pdfSadrzaj whole and ready to be written to
    // disk.
    if (platno)
        platno->end();
    platno.reset();
    pdf.reset();
    if (QString razlog; !r.pdf.isEmpty() && !rtl::writeWholeFile(r.pdf, pdfSadrzaj, &razlog)) {
        framework::ShowMessage(QStringLiteral("PDF datoteka nije zapisana: ") + r.pdf +
                               QStringLiteral("\r\n") + razlog);
        // Clearing the path keeps a file that was not written from being opened or attached below.
        // The printing itself goes on, and the HTML report is still shown.
        r.pdf.clear();
    }
    if (!r.pdf.isEmpty())
        env.openFile(r.pdf);
    if (framework::izvjestaj::TfrmIzvjestaj* viewer = framework::izvjestaj::RepEnd(forma, false)) {
        viewer->FFooter = QStringLiteral(" ");
        viewer->FMarginTop = viewer->FMarginBottom = viewer->FMarginLeft = viewer->FMarginRight =
            QStringLiteral("0.17008");
        // The viewer's DodajHUB3APDFDatoteka: the PDF its e-mail attaches.
        if (!r.pdf.isEmpty())
            viewer->FDodajHUB3APDFDatoteka = r.pdf;
    }
    // Set even when the PDF could not be written or RepEnd gave no viewer; a caller that needs the
    // PDF has to look at r.pdf as well.
    r.ispisano = true;
    return r;
}

} // namespace ledger::nalozi
