/*
 * Turns texts and codes into BMP pictures in the program's Bitmap/ folder and answers a path, an
 * image tag or a table cell. QR symbols are encoded by zint and painted here pixel by pixel; zint
 * draws PDF417 and linear codes into the file itself. Named pictures go through nacrtajJednom and
 * its process-wide record of what was drawn, while linear codes get a new GUID name on each call.
 * The fiscal and KEKS Pay functions read a receipt from the database, build its address and pass
 * that on as QR content. A picture that can't be made is answered with an empty string.
 */
#include "funkcije/KodoviSlike.h"

#include "framework/Poruke.h"
#include "framework/SlikaUDatoteku.h"
#include "funkcije/KeksPayPotpis.h"
#include "funkcije/Upiti.h"
#include "platform/ado/EDatabaseError.h"
#include "platform/ado/TADOQuery.h"
#include "platform/rtl/TextClean.h"
#include "shell/CommonSql.h"
#include "shell/KWFunctions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <zint.h>

namespace funkcije {

namespace {

using Simbol = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

// The deleter frees the symbol on each way out of the caller. The result is null when zint could
// not create one, so it must be tested before use.
Simbol noviSimbol(int vrsta) {
    Simbol s(ZBarcode_Create(), ZBarcode_Delete);
    if (s)
        s->symbology = vrsta;
    return s;
}

// zint packs eight modules into a byte, lowest bit first: column 10 is bit 2 of byte 1. The caller
// must keep red and stupac within rows and width.
bool modul(const zint_symbol& s, int red, int stupac) {
    return (s.encoded_data[red][stupac >> 3] >> (stupac & 7)) & 1;
}

// Creates the folder when missing; empty when it still does not exist.
QString pripremiMapu(const PostavkeKodova& p) {
    const QString mapa = MapaSlikaKodova(p);
    if (QFileInfo(mapa).isDir())
        return mapa;
    // The answer of mkpath is not used; the second isDir decides, so a folder that another process
    // made in the meantime counts too.
    QDir().mkpath(mapa);
    return QFileInfo(mapa).isDir() ? mapa : QString();
}

// A named picture is drawn again on every print of its document; it is written only when its
// file does not hold what this process last drew there: per file, what was drawn (kind, size
// and content) and the file's size and time of change right after. A file changed or removed
// since (another program's print of the same name) is drawn again.
class NacrtaneSlike {
public:
    bool vecNacrtana(const QString& datoteka, const QByteArray& sto) {
        const QFileInfo fi(datoteka);
        const QMutexLocker zakljucano(&mutex);
        const auto z = zapisi.constFind(datoteka);
        return z != zapisi.cend() && z->sto == sto && fi.exists() && fi.size() == z->velicina &&
               fi.lastModified() == z->promjena;
    }
    // To be called once the drawing is finished, because size and time of change are read from the
    // file as it stands now. A missing file loses its record.
    void zapamti(const QString& datoteka, const QByteArray& sto) {
        const QFileInfo fi(datoteka);
        const QMutexLocker zakljucano(&mutex);
        if (fi.exists())
            zapisi.insert(datoteka, {sto, fi.size(), fi.lastModified()});
        else
            zapisi.remove(datoteka);
    }
    void zaboravi(const QString& datoteka) {
        const QMutexLocker zakljucano(&mutex);
        zapisi.remove(datoteka);
    }

private:
    struct Zapis {
        QByteArray sto;
        qint64 velicina = 0;
        QDateTime promjena;
    };
    // Guards zapisi. Each method locks it for itself and it is not recursive, so a method must not
    // call another one while holding it.
    QMutex mutex;
    QHash<QString, Zapis> zapisi;
};

NacrtaneSlike& nacrtane() {
    static NacrtaneSlike n;
    return n;
}

// Draws the picture into the file unless it already holds it.
template <typename Crtanje>
bool nacrtajJednom(const QString& datoteka, const QByteArray& sto, Crtanje&& nacrtaj) {
    if (nacrtane().vecNacrtana(datoteka, sto))
        return true;
    // Forgotten before drawing, so a drawing that fails or breaks off leaves no record and the
    // next call draws again. The mutex is not held while nacrtaj runs.
    nacrtane().zaboravi(datoteka);
    if (!nacrtaj())
        return false;
    nacrtane().zapamti(datoteka, sto);
    return true;
}

// A name from a caller goes into a file name: the characters a path would read are dropped.
QString nazivDatoteke(const QString& naziv) {
    return rtl::UkloniZnakoveNazivaDatoteke(naziv);
}

// QR image of W pixels: the module grid with a quiet zone of 4 modules, each module scaled
// by W / modules per side (W = 177 when the setting is not set).
bool nacrtajQR(const QByteArray& sadrzaj, int sirina, const QString& datoteka) {
    Simbol s = noviSimbol(BARCODE_QRCODE);
    if (!s)
        return false;
    s->input_mode = DATA_MODE;
    // Results below ZINT_ERROR are warnings and still leave a usable symbol, so only errors stop
    // the drawing.
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(sadrzaj.constData()),
                        static_cast<int>(sadrzaj.size())) >= ZINT_ERROR)
        return false;
    constexpr int kTihaZona = 4;
    const int stupci = s->width + 2 * kTihaZona;
    const int redovi = s->rows + 2 * kTihaZona;
    // Pixels per module. A symbol of 21 modules has stupci 29; at sirina 174 mjerilo is 6, so
    // pixels 0 to 23 are the quiet zone and module 0 covers pixels 24 to 29. A sirina below stupci
    // makes mjerilo less than 1, and some modules then get no pixel. Since w is truncated, the
    // picture can come out a pixel narrower than asked.
    const double mjerilo = static_cast<double>(sirina) / stupci;
    const int w = static_cast<int>(stupci * mjerilo);
    const int h = static_cast<int>(redovi * mjerilo);
    if (w < 1 || h < 1)
        return false;
    QImage slika(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Rows are written as QRgb values, so the image has to stay in a 32-bit format.
        auto* red = reinterpret_cast<QRgb*>(slika.scanLine(y));
        const int my = static_cast<int>(y / mjerilo) - kTihaZona;
        for (int x = 0; x < w; ++x) {
            const int mx = static_cast<int>(x / mjerilo) - kTihaZona;
            // In the quiet zone my and mx are negative or past the last module. The bounds are
            // tested before modul(), which would otherwise read outside the encoded rows.
            const bool crno = my >= 0 && my < s->rows && mx >= 0 && mx < s->width && modul(*s, my, mx);
            red[x] = crno ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return framework::SpremiSlikuCijelu(slika, datoteka, "BMP");
}

// The encoder answers success whatever its writes did, so a file the disk refused is short or
// empty: the file is taken only when it is as long as its BMP header says; another is removed.
bool cijelaBMP(const QString& datoteka) {
    QFile f(datoteka);
    const qint64 velicina = f.size();
    QByteArray glava;
    if (velicina >= 6 && f.open(QIODevice::ReadOnly))
        glava = f.read(6);
    f.close();
    // Bytes 2 to 5 of a BMP header hold the file's length, lowest byte first. A file shorter than
    // six bytes leaves glava empty and fails here as well. It is already closed at this point,
    // since Windows may refuse to remove an open file.
    const bool cijela = glava.size() == 6 && glava.startsWith("BM") &&
                        qFromLittleEndian<quint32>(glava.constData() + 2) == velicina;
    if (!cijela)
        QFile::remove(datoteka);
    return cijela;
}

// A symbol drawn by the encoder into a BMP file of its own size.
bool nacrtajZint(Simbol& s, const QByteArray& sadrzaj, const QString& datoteka) {
    const QByteArray ime = QFile::encodeName(datoteka);
    // outfile is a fixed array. A path that does not fit together with its closing zero is
    // refused, because a shortened one would name a different file.
    if (ime.size() >= static_cast<qsizetype>(sizeof(s->outfile)))
        return false;
    qstrncpy(s->outfile, ime.constData(), sizeof(s->outfile));
    // zint picks the output format from the ending of outfile, so the callers' names must end in
    // .bmp.
    return ZBarcode_Encode_and_Print(s.get(), reinterpret_cast<const unsigned char*>(sadrzaj.constData()),
                                     static_cast<int>(sadrzaj.size()), 0) < ZINT_ERROR &&
           cijelaBMP(datoteka);
}

// The EAN check digit of the digits before it: from the right, weights 3 and 1 by turns.
QChar kontrolnaZnamenkaEAN(const QString& znamenke) {
    // For 123456789012 the sum from the right is 3*2 + 1 + 3*0 + 9 + 3*8 + 7 + 3*6 + 5 + 3*4 + 3 +
    // 3*2 + 1 = 92, so the check digit is 8. The last % 10 turns a 10 into 0 when the sum is a
    // multiple of ten. The caller passes digits only.
    int zbroj = 0;
    for (qsizetype i = 0; i < znamenke.size(); ++i) {
        const int z = znamenke.at(znamenke.size() - 1 - i).digitValue();
        zbroj += i % 2 == 0 ? 3 * z : z;
    }
    return QChar('0' + (10 - zbroj % 10) % 10);
}

QString slikaTag(const QString& id, const QString& putanja) {
    return "<img id=\"" + id.toHtmlEscaped() + "\" src=\"" + putanja.toHtmlEscaped() + "\" alt=\"\">";
}

// vratiPutanju wins over samoSlika; with both false the tag is wrapped in a table cell. mapa must
// end with a slash, as the name is simply appended.
QString dovrsi(const QString& mapa, const QString& ime, bool samoSlika, bool vratiPutanju) {
    const QString putanja = mapa + ime;
    if (!QFileInfo::exists(putanja))
        return {};
    if (vratiPutanju)
        return putanja;
    const QString tag = slikaTag(ime, putanja);
    if (samoSlika)
        return tag;
    return "<td class=\"cell\" style=\"background: #FFFFFF\">" + kCRLF + tag + kCRLF + "</td>";
}

QString qrSlika(const PostavkeKodova& p, const QString& naziv, const QByteArray& sadrzaj, bool samoSlika,
                bool vratiPutanju, bool zaA4) {
    const QString mapa = pripremiMapu(p);
    if (mapa.isEmpty())
        return {};
    int sirina = zaA4 ? p.QRKodSirinaA4 : p.QRKodSirinaPOS;
    // A width of 0, which is also what an unreadable setting becomes, falls back to the default.
    if (sirina < 1)
        sirina = 177;
    // The file name does not contain the width, so the width is part of the remembered content:
    // going from the A4 to the POS size under one name draws the file again instead of reusing the
    // wrong size.
    const QString ime = "QRcode" + nazivDatoteke(naziv) + ".bmp";
    if (!nacrtajJednom(mapa + ime, "QR " + QByteArray::number(sirina) + ' ' + sadrzaj,
                       [&] { return nacrtajQR(sadrzaj, sirina, mapa + ime); }))
        return {};
    return dovrsi(mapa, ime, samoSlika, vratiPutanju);
}

// The payment slip's code page (ISO 8859-2): ASCII and the Croatian letters; anything else is
// a question mark (the callers hand over texts already fit for the slip).
QByteArray latin2(const QString& tekst) {
    // hrvatska and kodovi are parallel: the letter at position i is sent as the byte at position
    // i. A letter added to one needs its byte at the same place in the other.
    static const QString hrvatska = QString::fromUtf8("ŠĐČĆŽšđčćž");
    static const char kodovi[] = "\xA9\xD0\xC8\xC6\xAE\xB9\xF0\xE8\xE6\xBE";
    QByteArray b;
    b.reserve(tekst.size());
    // Each QChar gives exactly one byte, so a character stored as a surrogate pair becomes two
    // question marks.
    for (const QChar c : tekst) {
        const qsizetype i = hrvatska.indexOf(c);
        b += i >= 0 ? kodovi[i] : c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?';
    }
    return b;
}

// The prefix is joined into a table name in the SQL text, where a parameter can't stand. Both
// functions that build such a query test it here first.
bool dopusteniPrefiks(const QString& prefiks) {
    return prefiks == "Fakturiranje" || prefiks == "POSBlagajna";
}

} // namespace

PostavkeKodova UcitajPostavkeKodova(ado::TADOConnection& conn, const QString& PutanjaPrograma) {
    PostavkeKodova p;
    p.PutanjaPrograma = PutanjaPrograma;
    // Both widths come back as one text such as "300|177" and are split at the bar. Null columns
    // are read as 0, and an empty text gives 0 for both.
    const QString sirine = TekstIliPrazno(
        conn,
        "SELECT coalesce(QRKodSirinaA4, 0) || '|' || coalesce(QRKodSirinaPOS, 0) FROM PostavkeOpce LIMIT 1");
    p.QRKodSirinaA4 = sirine.section('|', 0, 0).toInt();
    p.QRKodSirinaPOS = sirine.section('|', 1, 1).toInt();
    return p;
}

// "C:/App" and "C:/App/" both give "C:/App/Bitmap/". An empty program path gives the relative
// "Bitmap/".
QString MapaSlikaKodova(const PostavkeKodova& p) {
    QString mapa = p.PutanjaPrograma;
    if (!mapa.isEmpty() && !mapa.endsWith('/'))
        mapa += '/';
    return mapa + "Bitmap/";
}

QString FormirajHtml2DKod(const PostavkeKodova& p, const QString& vrsta, const QString& naziv,
                          const QStringList& linije, bool samoSlika, bool vratiPutanju, bool zaA4) {
    // Each line, the last one included, ends with a single line feed. A vrsta other than "QR" or
    // "PDF417" answers empty before any folder is made.
    QString sadrzaj;
    for (const QString& l : linije)
        sadrzaj += l + '\n';
    if (vrsta == "QR")
        return qrSlika(p, naziv, sadrzaj.toUtf8(), samoSlika, vratiPutanju, zaA4);
    if (vrsta != "PDF417")
        return {};
    const QString mapa = pripremiMapu(p);
    if (mapa.isEmpty())
        return {};
    Simbol s = noviSimbol(BARCODE_PDF417);
    if (!s)
        return {};
    s->input_mode = DATA_MODE;
    s->option_1 = 4; // error-correction level
    s->option_2 = 9; // data columns
    const QString ime = "PDF417code" + nazivDatoteke(naziv) + ".bmp";
    // PDF417 gets one byte per letter in the slip's code page, while the QR branch above sends
    // UTF-8.
    const QByteArray bajtovi = latin2(sadrzaj);
    if (!nacrtajJednom(mapa + ime, "PDF417 4 9 " + bajtovi,
                       [&] { return nacrtajZint(s, bajtovi, mapa + ime); }))
        return {};
    return dovrsi(mapa, ime, samoSlika, vratiPutanju);
}

QString FormirajHtmlQRSliku(const PostavkeKodova& p, const QString& naziv, const QStringList& linije,
                            bool samoSlika, bool vratiPutanju, bool zaA4) {
    // Lines end with CRLF here but with a bare line feed in FormirajHtml2DKod, so the same lines
    // give different QR content. Both write to the same file name for one naziv.
    QString sadrzaj;
    for (const QString& l : linije)
        sadrzaj += l + kCRLF;
    return qrSlika(p, naziv, sadrzaj.toUtf8(), samoSlika, vratiPutanju, zaA4);
}

QString FormirajHtmlQRKod(const PostavkeKodova& p, const QString& naziv, const QString& tekst, bool zaA4) {
    if (naziv.isEmpty() || tekst.isEmpty())
        return {};
    return qrSlika(p, naziv, tekst.toUtf8(), true, false, zaA4);
}

QString FormirajHtmlEAN13Kod(const PostavkeKodova& p, const QString& kod, int sirina, int visina,
                             bool vratiPutanju, bool kontrolniBroj, bool prikaziTekst) {
    if (kod.length() != 13)
        return {};
    // EAN-13 is 95 modules wide: sirina 300 gives 300 / 95 = 3 pixels a module. Widths under 190
    // give 1, so the picture can differ from the width asked for.
    return FormirajHtmlLinijskiKod(p, LinijskiKod::EAN13, kod, std::max(1, sirina / 95), visina, vratiPutanju,
                                   kontrolniBroj, prikaziTekst);
}

QString FormirajHtmlLinijskiKod(const PostavkeKodova& p, LinijskiKod vrsta, const QString& kod,
                                int pikselaModula, int visina, bool vratiPutanju, bool kontrolniBroj,
                                bool prikaziTekst) {
    const bool ean = vrsta == LinijskiKod::EAN8 || vrsta == LinijskiKod::EAN13;
    if (ean) {
        // The length includes the check digit, also when kontrolniBroj is set and that digit will
        // not be compared.
        const int duljina = vrsta == LinijskiKod::EAN8 ? 8 : 13;
        if (kod.length() != duljina)
            return {};
        for (const QChar c : kod)
            if (c < '0' || c > '9')
                return {};
    } else {
        if (kod.isEmpty())
            return {};
        // Only printable ASCII passes, so toLatin1 below can't lose a character.
        for (const QChar c : kod)
            if (c.unicode() < 32 || c.unicode() > 126)
                return {};
    }
    const QString mapa = pripremiMapu(p);
    if (mapa.isEmpty())
        return {};
    // Both EAN kinds use one zint symbology, which tells them apart by the number of digits it is
    // given: 7 make an EAN-8 and 12 an EAN-13.
    int simbologija = BARCODE_EANX;
    QString prefiks = vrsta == LinijskiKod::EAN8 ? QStringLiteral("EAN8_") : QStringLiteral("EAN13_");
    if (vrsta == LinijskiKod::Code128) {
        simbologija = BARCODE_CODE128;
        prefiks = QStringLiteral("CODE128_");
    } else if (vrsta == LinijskiKod::Code93) {
        simbologija = BARCODE_CODE93;
        prefiks = QStringLiteral("CODE93_");
    }
    Simbol s = noviSimbol(simbologija);
    if (!s)
        return {};
    s->show_hrt = prikaziTekst ? 1 : 0;
    // The encoder draws two pixels a module at scale 1.
    const int moduli = std::max(1, pikselaModula);
    s->scale = static_cast<float>(moduli) / 2.0f;
    // zint counts the height in modules, so pixels are divided by the module width: visina 60 at 3
    // pixels a module gives 20, with a scale of 1.5. Zero or less leaves the height to zint.
    if (visina > 0)
        s->height = static_cast<float>(visina) / static_cast<float>(moduli);
    // The GUID gives each call its own file, so nothing is looked up or remembered in nacrtane().
    const QString ime = prefiks + NoviGUID() + ".bmp";
    // The encoder is given the digits before the check digit and adds it; a given check digit
    // must be the one computed.
    const QString ulaz = ean ? kod.left(kod.length() - 1) : kod;
    // With kontrolniBroj set the last digit is not compared and the computed one is drawn in its
    // place. Without it, 1234567890125 is refused because its first twelve digits call for 8.
    if (ean && !kontrolniBroj && kontrolnaZnamenkaEAN(ulaz) != kod.back())
        return {};
    if (!nacrtajZint(s, ulaz.toLatin1(), mapa + ime))
        return {};
    const QString putanja = mapa + ime;
    if (!QFileInfo::exists(putanja))
        return {};
    if (vratiPutanju)
        return putanja;
    // The tag's id is the whole path here, whereas dovrsi uses the bare file name.
    return slikaTag(putanja, putanja);
}

QString FormirajHtmlFiskalniQRKod(ado::TADOConnection& conn, const PostavkeKodova& p,
                                  const QString& ZaglavljeID, const QString& prefiks, bool samoAdresa,
                                  bool zaA4) {
    if (ZaglavljeID.isEmpty() || !dopusteniPrefiks(prefiks))
        return {};
    QString adresa;
    try {
        ado::TADOQuery q;
        q.SetConnection(&conn);
        // The amount is sent in hundredths without a separator: 12.5 becomes 1250. A missing
        // amount becomes 0 and a missing time 18991230_0000, so null columns don't break the
        // address.
        q.SQL.SetText(
            "SELECT rtrim(coalesce(FisZastitniKodIzdavatelja, '')) AS ZKI, rtrim(coalesce(FisJIR, '')) AS "
            "JIR,"
            " to_char(coalesce(FisDatumVrijemeIzdavanja, '1899-12-30'), 'YYYYMMDD_HH24MI') AS Datv,"
            " (round(coalesce(FisIznosUkupno, 0), 2) * 100)::bigint::text AS Iznos FROM " +
            prefiks + "Zaglavlja WHERE ID = " + GuidLiteral(ZaglavljeID));
        q.Open();
        if (!q.IsEmpty()) {
            const QString jir = q.FieldByName("JIR").AsString();
            // A receipt that has a JIR is looked up by it; the ZKI stands in while the JIR is
            // empty.
            adresa = p.AdresaProvjereRacuna + "/rn" +
                     (jir.isEmpty() ? "?zki=" + q.FieldByName("ZKI").AsString() : "?jir=" + jir) +
                     "&datv=" + q.FieldByName("Datv").AsString() +
                     "&izn=" + q.FieldByName("Iznos").AsString();
        }
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška u funkciji FormirajHtmlFiskalniQRKod." + kCRLF + e.message());
    }
    // With samoAdresa the address is returned even when empty, which is how the caller learns that
    // there is no such receipt or that the query failed.
    if (samoAdresa)
        return adresa;
    if (adresa.isEmpty())
        return {};
    return qrSlika(p, ZaglavljeID, adresa.toUtf8(), true, false, zaA4);
}

QString FormirajURLZaKeksPayQRKod(ado::TADOConnection& conn, const PostavkeKodova& p,
                                  const QString& ZaglavljeID, const QString& prefiks, bool samoAdresa,
                                  bool zaA4) {
    if (ZaglavljeID.isEmpty() || !dopusteniPrefiks(prefiks))
        return {};
    QString adresa;
    try {
        // Each kind of receipt keeps its till label in another table. Both are joined under the
        // alias b, so the SELECT list serves either prefix.
        const QString blagajna =
            prefiks == "Fakturiranje"
                ? QStringLiteral(" LEFT JOIN FakturiranjeDokumenti b ON b.ID = z.DokumentFakturiranjaID")
                : QStringLiteral(" LEFT JOIN POSBlagajnaBlagajne b ON b.ID = z.PosBlagajnaBlagajnaID");
        ado::TADOQuery q;
        q.SetConnection(&conn);
        q.SQL.SetText(
            "SELECT z.Broj::text AS Broj, extract(year FROM z.Datum)::int::text AS Godina,"
            " coalesce(trim_scale(z.FisIznosUkupno)::text, '') AS Iznos, ro.PorezniBroj, pj.KeksPayCid, "
            "pj.KeksPayTid,"
            " coalesce(pj.KeksPayOIBFirmenaQRCode, 0) AS SOIB, pj.FiskalnaOznakaPJ, b.FiskalnaOznakaBlagajne,"
            " (SELECT KeksPayUrl FROM FakturiranjeKartice WHERE coalesce(KeksPayUrl, '') <> '' LIMIT 1) AS "
            "KeksPayUrl,"
            " (SELECT WebApiKey FROM PostavkeAPI WHERE Naziv = 'KeksPay' LIMIT 1) AS WebApiKey,"
            " (SELECT ApiRootURL FROM PostavkeAPI WHERE Naziv = 'KeksPay' LIMIT 1) AS ApiRootURL FROM " +
            prefiks +
            "Zaglavlja z LEFT JOIN RadneOrganizacije ro ON ro.ID = z.RadnaOrganizacijaID"
            " LEFT JOIN FakturiranjePoslovneJedinice pj ON pj.ID = z.PoslovnaJedinicaID" +
            blagajna + " WHERE z.ID = " + GuidLiteral(ZaglavljeID));
        q.Open();
        if (!q.IsEmpty()) {
            const auto f = [&q](const char* ime) { return q.FieldByName(ime).AsString(); };
            QString baza = f("KeksPayUrl").trimmed().toLower();
            if (baza.endsWith('/') || baza.endsWith('\\'))
                baza.chop(1);
            const QString cid = f("KeksPayCid");
            const QString tid = f("KeksPayTid");
            const QString pj = f("FiskalnaOznakaPJ");
            const QString bl = f("FiskalnaOznakaBlagajne");
            // Receipt 125 of unit PP1 and till 1 from 2024 becomes 125_PP1_1_2024. The year
            // belongs in it because it is all that tells apart equal numbers of two years.
            const QString racun = f("Broj") + "_" + pj + "_" + bl + "_" + f("Godina");
            const QString iznos = f("Iznos").replace(',', '.');
            // Any one of these five being blank leaves adresa empty, and no code is drawn. The
            // amount is not among them.
            const bool prazno = baza.trimmed().isEmpty() || cid.trimmed().isEmpty() ||
                                tid.trimmed().isEmpty() || pj.trimmed().isEmpty() || bl.trimmed().isEmpty();
            if (!prazno) {
                const QString apiRoot = f("ApiRootURL");
                // The test path is taken only when the mark is set and occurs in ApiRootURL, in
                // upper or lower case. The mark is tested for being empty first, since every text
                // contains the empty string.
                const bool testni = !p.KeksPayOznakaTestnogPosluzitelja.isEmpty() &&
                                    apiRoot.contains(p.KeksPayOznakaTestnogPosluzitelja, Qt::CaseInsensitive);
                const QString putanja = testni ? QStringLiteral("/galebpay") : QStringLiteral("/pay");
                const QString parametri =
                    "/?qr_type=1&cid=" + cid + "&tid=" + tid + "&bill_id=" + racun + "&amount=" + iznos;
                // SOIB is 0 when the unit's setting is null. For values other than 1 the address
                // is complete with base, path and parameters.
                if (q.FieldByName("SOIB").AsInteger() != 1) {
                    adresa = baza + putanja + parametri;
                } else {
                    const QByteArray kljuc = shell::SifrirajTekst(f("WebApiKey").toLatin1());
                    adresa = baza;
                    if (!QString::fromLatin1(kljuc).trimmed().isEmpty()) {
                        const QString oib =
                            testni && !p.KeksPayTestniOIB.isEmpty() ? p.KeksPayTestniOIB : f("PorezniBroj");
                        const QString ko = SifrirajAES(oib.toLatin1(), kljuc, kljuc);
                        if (!ko.trimmed().isEmpty())
                            adresa += putanja;
                        adresa += parametri + "&ko=" + ko;
                    }
                }
            }
        }
    } catch (const ado::EDatabaseError& e) {
        framework::ShowMessage("Greška u funkciji FormirajURLZaKeksPayQRKod." + kCRLF + e.message());
    }
    if (samoAdresa)
        return adresa;
    if (adresa.isEmpty())
        return {};
    // The KP_ prefix keeps this picture apart from the fiscal code of the same receipt, which is
    // named by ZaglavljeID alone; without it the two would overwrite each other. The drawn content
    // ends with the CRLF that FormirajHtmlQRSliku adds, unlike the address returned for
    // samoAdresa.
    return FormirajHtmlQRSliku(p, "KP_" + ZaglavljeID, {adresa}, true, false, zaA4);
}

} // namespace funkcije
