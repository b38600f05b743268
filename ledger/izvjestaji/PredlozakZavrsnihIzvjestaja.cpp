/*
 * Fills the notes template in a fixed order: the text is trimmed and checked, its "#" pieces are
 * listed, the $funct blocks are kept or dropped, the placeholders in braces are replaced, and last
 * the cell references. Blocks go before parameters so that a dropped note takes no number. The
 * pieces are listed from the unfilled text, so a reference inside a dropped block is still looked
 * up but finds nothing to replace. A refused template throws before the workbook is read, while an
 * unreadable cell simply counts as empty text. The two RtfToHTML functions work apart from the
 * filling and clean the editor's HTML.
 */
#include "ledger/izvjestaji/PredlozakZavrsnihIzvjestaja.h"

#include "framework/izvjestaj/ReportWriter.h"
#include "platform/excel/Workbook.h"
#include "platform/rtl/FormatFloat.h"
#include "shell/CommonSql.h"

#include <QRegularExpression>
#include <stdexcept>

namespace ledger::izvjestaji {

namespace {

const QString kFunct = QStringLiteral("$funct");
const QString kFunctEnd = QStringLiteral("functend$");
const QString kIf = QStringLiteral("|if|");
const QString kBegin = QStringLiteral("|begin|");
const QString kEnd = QStringLiteral("|end|");
// Taken out of a copy of each block before its markers are sought, since trimmed() would not strip
// this entity from around a sheet name or a cell address.
const QString kNbsp = QStringLiteral("&nbsp;");
const QString kLt = QStringLiteral("&lt;");
const QString kGt = QStringLiteral("&gt;");

// The text between the first `a` and the first `b` of s; empty when either is missing or `b`
// comes first.
QString izmedju(const QString& s, const QString& a, const QString& b) {
    const int i = s.indexOf(a);
    const int j = s.indexOf(b);
    // Refuses a `b` that starts before the end of `a`, which also keeps the length given to mid()
    // from being negative. With "#Dodatno[C1]", "#" and "[" the result is "Dodatno".
    if (i < 0 || j < i + a.size())
        return {};
    return s.mid(i + a.size(), j - i - a.size());
}

// Text that is no number, an empty cell included, counts as 0. A block with "= 0" is therefore
// kept for an empty cell and one with "<> 0" is dropped.
double broj(const QString& v) {
    long double n = 0;
    return rtl::TryStrToFloat(v.trimmed(), n) ? static_cast<double>(n) : 0.0;
}

// Counts the line breaks before the position, so the first line is 1.
int redak(const QString& t, int pozicija) {
    return static_cast<int>(t.left(pozicija).count(QLatin1Char('\n'))) + 1;
}

QString odbij(const QString& t, int pozicija, const QString& razlog) {
    return QStringLiteral("Predložak nije ispravan (redak %1): %2").arg(redak(t, pozicija)).arg(razlog);
}

// The letter of the k-th sub-note (from 0): "a" to "z", then "aa", "ab" ... as spreadsheet
// columns go on.
QString slovo(int k) {
    QString s;
    // There is no zero digit here, hence the n - 1 in both steps. For k = 27, n is 28: 27 % 26
    // gives "b", n becomes 1 and gives "a", so the result is "ab".
    for (int n = k + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar('a' + (n - 1) % 26));
    return s;
}

} // namespace

// Starts from an empty table, so earlier changes to p are lost. The map keys carry no braces and
// serve AddParametersFromDoc, while ParseParamString matches the second field, letter case
// included: "{Datum}" is found under the key "datum". The starting values of the two note numbers
// are not printed, because ParseParamString counts them itself.
void AddInitJParams(Parametri& p, const QDate& danas) {
    p.clear();
    p.insert(QStringLiteral("OznakaValute"), {QStringLiteral("0"), QStringLiteral("{OznakaValute}"),
                                              QStringLiteral("€"), QStringLiteral("|€|")});
    p.insert(QStringLiteral("BiljeskaRedniBroj"), {QStringLiteral("1"), QStringLiteral("{BiljeskaRedniBroj}"),
                                                   QStringLiteral("0"), QStringLiteral("1+")});
    p.insert(QStringLiteral("BiljeskaRedniBrojSlovo"),
             {QStringLiteral("2"), QStringLiteral("{BiljeskaRedniBrojSlovo}"), QStringLiteral("1A"),
              QStringLiteral("n A+")});
    p.insert(QStringLiteral("datum"),
             {QStringLiteral("3"), QStringLiteral("{Datum}"), danas.toString(QStringLiteral("dd.MM.yyyy.")),
              QStringLiteral("(Now)")});
}

// Walks the blocks from left to right, with od standing just after the last complete one, so an
// end marker found before the next opening has no block of its own. Refusals are reported by
// positions in t, not in the stripped copy b, whose offsets no longer match the template's lines.
QString ProvjeriPredlozak(const QString& t) {
    int od = 0;
    for (;;) {
        const int p = t.indexOf(kFunct, od);
        const int e = t.indexOf(kFunctEnd, od);
        if (e >= 0 && (p < 0 || e < p))
            return odbij(t, e, QStringLiteral("\"functend$\" bez \"$funct\" prije njega."));
        if (p < 0)
            break;
        const int kraj = t.indexOf(kFunctEnd, p + kFunct.size());
        if (kraj < 0)
            return odbij(t, p, QStringLiteral("blok \"$funct\" nema završetak \"functend$\"."));
        const int unutra = t.indexOf(kFunct, p + kFunct.size());
        if (unutra >= 0 && unutra < kraj)
            return odbij(t, unutra, QStringLiteral("blok \"$funct\" unutar drugog bloka."));
        QString b = t.mid(p, kraj + kFunctEnd.size() - p);
        b.remove(kNbsp);
        const int i = b.indexOf(kIf);
        const int pocetak = b.indexOf(kBegin);
        const int k = b.indexOf(kEnd);
        // A missing marker has index -1 and so fails the same order test: without "|begin|",
        // pocetak is -1 and less than i.
        if (i < 0 || pocetak < i || k < pocetak)
            return odbij(t, p,
                         QStringLiteral("blok \"$funct\" nema redom \"|if|\", \"|begin|\" i \"|end|\"."));
        const QString c = b.mid(i, pocetak + kBegin.size() - i);
        if (izmedju(c, QStringLiteral("#"), QStringLiteral("[")).trimmed().isEmpty() ||
            izmedju(c, QStringLiteral("["), QStringLiteral("]")).trimmed().isEmpty())
            return odbij(t, p, QStringLiteral("uvjet bloka nema ćeliju (#List[Ćelija])."));
        // The comparison signs are sought as entities because the template is HTML, where a bare
        // "<" or ">" belongs to a tag.
        if (!c.contains(kLt) && !c.contains(kGt) && !c.contains(QLatin1Char('=')))
            return odbij(t, p, QStringLiteral("uvjet bloka nema usporedbu (<>, <=, >=, >, <, =)."));
        od = kraj + kFunctEnd.size();
    }
    // One "}" can serve several "{" before it: "{a {b}" passes, and ParseParamString later takes
    // all of it as one unknown placeholder and removes it.
    for (int p = t.indexOf(QLatin1Char('{')); p >= 0; p = t.indexOf(QLatin1Char('{'), p + 1))
        if (t.indexOf(QLatin1Char('}'), p) < 0)
            return odbij(t, p, QStringLiteral("\"{\" bez \"}\" iza njega."));
    return {};
}

// A cell without a value and a failed read both give empty text, so one bad reference does not
// stop the filling.
QString GetExcelValue(excel::Workbook& knjiga, const QString& list, const QString& celija) {
    try {
        return knjiga.cellText(list, celija).value_or(QString()).trimmed();
    } catch (const std::exception&) {
        return {};
    }
}

QString ParseFunctions(excel::Workbook& knjiga, QString t) {
    // Each pass replaces one whole block and searches again from the start, because the
    // replacement shifts the positions after it.
    for (int p = t.indexOf(kFunct); p >= 0; p = t.indexOf(kFunct)) {
        const int e = t.indexOf(kFunctEnd);
        // A template that was not checked: what has no end stays as it is.
        if (e < p)
            break;
        const int duljina = e + kFunctEnd.size() - p;
        QString b = t.mid(p, duljina);
        b.remove(kNbsp);
        const int i = b.indexOf(kIf);
        const int pocetak = b.indexOf(kBegin);
        // An incomplete condition leaves c empty, which matches no comparison below, so the block
        // is dropped.
        const QString c = i >= 0 && pocetak >= i ? b.mid(i, pocetak + kBegin.size() - i) : QString();
        const QString list = izmedju(c, QStringLiteral("#"), QStringLiteral("[")).trimmed();
        const QString celija = izmedju(c, QStringLiteral("["), QStringLiteral("]")).trimmed();
        const QString v =
            !list.isEmpty() && !celija.isEmpty() ? GetExcelValue(knjiga, list, celija) : QString();
        const QString tijelo = izmedju(b, kBegin, kEnd).trimmed();
        const double n = broj(v);
        bool ostaje = false;
        // The two-sign comparisons must be tested first, since "<>" and "<=" also contain "<".
        // With the cell at -5, "<=" keeps the text and ">" drops it.
        if (c.contains(kLt) && c.contains(kGt))
            ostaje = n != 0;
        else if (c.contains(kLt) && c.contains(QLatin1Char('=')))
            ostaje = n <= 0;
        else if (c.contains(kGt) && c.contains(QLatin1Char('=')))
            ostaje = n >= 0;
        else if (c.contains(kGt))
            ostaje = n > 0;
        else if (c.contains(kLt))
            ostaje = n < 0;
        else if (c.contains(QLatin1Char('=')))
            ostaje = n == 0;
        t.replace(p, duljina, ostaje ? tijelo : QString());
    }
    return t;
}

bool AddParametersFromDoc(excel::Workbook& knjiga, Parametri& p, const QDate& danas) {
    try {
        // The cell is only a test that the workbook can be read as expected; its text is not used.
        if (!knjiga.cellText(QStringLiteral("RefStr"), QStringLiteral("F12")))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    p[QStringLiteral("OznakaValute")].value = QStringLiteral("€");
    p[QStringLiteral("datum")].value = danas.toString(QStringLiteral("dd.MM.yyyy."));
    return true;
}

// Both counters start anew with each call. The placeholders number, letter, letter, number, letter
// come out as 1, 1A, 1B, 2, 2A. A letter placeholder before the first number gives 0A.
QString ParseParamString(QString t, const Parametri& p) {
    int brojac = 0;
    int slovoBiljeske = 0;
    for (int a = t.indexOf(QLatin1Char('{')); a >= 0; a = t.indexOf(QLatin1Char('{'))) {
        // A "}" before the first "{" is plain text; a "{" without a "}" after it stays.
        const int z = t.indexOf(QLatin1Char('}'), a);
        if (z < 0)
            break;
        const QString oznaka = t.mid(a, z - a + 1);
        // Stays empty when no record matches, which is how an unknown placeholder disappears.
        QString zamjena;
        for (const TParamsRecord& r : p) {
            if (r.parametar != oznaka)
                continue;
            if (oznaka == QLatin1String("{BiljeskaRedniBroj}")) {
                ++brojac;
                slovoBiljeske = 0;
                zamjena = QString::number(brojac);
            } else if (oznaka == QLatin1String("{BiljeskaRedniBrojSlovo}")) {
                zamjena = QString::number(brojac) + slovo(slovoBiljeske).toUpper();
                ++slovoBiljeske;
            } else {
                zamjena = r.value;
            }
            break;
        }
        t.replace(a, z - a + 1, zamjena);
    }
    return t;
}

// For "a #X[C1]# b" the pieces are "a ", "X[C1]" and " b". Plain text is listed along with
// references, and ZamijeniReference sorts them out by the brackets.
QStringList PopisReferenci(const QString& t) {
    // Split at every "#"; a piece that begins with a double quote is read as a quoted string
    // (a doubled quote is one quote), and what follows its closing quote starts the next piece.
    QStringList r;
    const int n = static_cast<int>(t.size());
    int i = 0;
    while (i < n) {
        QString s;
        if (t[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (t[i] == QLatin1Char('"')) {
                    if (i + 1 < n && t[i + 1] == QLatin1Char('"')) {
                        s += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                s += t[i++];
            }
        } else {
            const int j = i;
            while (i < n && t[i] != QLatin1Char('#'))
                ++i;
            s = t.mid(j, i - j);
        }
        r << s;
        if (i < n && t[i] == QLatin1Char('#')) {
            // A "#" at the very end still closes a piece, so "a#" gives "a" and an empty one.
            if (i + 1 == n)
                r << QString();
            ++i;
        }
    }
    return r;
}

QString ZamijeniReference(excel::Workbook& knjiga, QString t, const QStringList& reference) {
    for (const QString& komad : reference) {
        // The trimmed piece is what is searched for between "#" signs below, so a reference
        // written with spaces just inside the signs stays in the text.
        const QString r = komad.trimmed();
        if (r.isEmpty())
            continue;
        const int uglata = r.indexOf(QLatin1Char('['));
        const QString list = uglata >= 0 ? r.left(uglata).trimmed() : QString();
        const QString celija = izmedju(r, QStringLiteral("["), QStringLiteral("]")).trimmed();
        // No address in brackets means plain text between two references.
        if (celija.isEmpty())
            continue;
        const int crta = r.indexOf(QLatin1Char('|'));
        const int dvije = r.indexOf(QStringLiteral("||"));
        const QString izmedjuCrta =
            crta >= 0 && dvije >= crta ? r.mid(crta + 1, dvije - crta - 1) : QString();
        // Drops the entity's semicolon: "X[C5]|&euro;||" gives "&euro;" and then "&euro". The
        // empty case is kept apart because chopped() must not cut more than there is. The plain
        // "€" and "kn" have no semicolon and are compared uncut below.
        const QString format = izmedjuCrta.isEmpty() ? QString() : izmedjuCrta.chopped(1).trimmed();
        // The editor here writes the euro sign itself rather than its entity.
        const bool euri = format == QLatin1String("&euro") || izmedjuCrta.trimmed() == QStringLiteral("€");
        const bool kune = format == QLatin1String("kn") || izmedjuCrta.trimmed() == QLatin1String("kn");
        QString vrijednost = GetExcelValue(knjiga, list, celija);
        if (euri)
            vrijednost = shell::FormatirajIznos(static_cast<long double>(broj(vrijednost)), 2);
        else if (kune)
            vrijednost = shell::FormatirajIznos(static_cast<long double>(broj(vrijednost)), 0);
        else
            vrijednost = framework::izvjestaj::HtmlTekst(vrijednost);
        // Replaces every occurrence at once, so a reference listed again finds nothing left to do.
        t.replace(QLatin1Char('#') + r + QLatin1Char('#'), vrijednost);
    }
    return t;
}

QString PopuniPredlozak(excel::Workbook& knjiga, const QString& sadrzaj, Parametri& p, const QDate& danas) {
    QString t = sadrzaj.trimmed();
    const QString greska = ProvjeriPredlozak(t);
    if (!greska.isEmpty())
        throw std::runtime_error(greska.toStdString());
    const QStringList reference = PopisReferenci(t);
    t = ParseFunctions(knjiga, t);
    // When this is false the braces stay in the text, but blocks and cell references are still
    // filled.
    if (AddParametersFromDoc(knjiga, p, danas))
        t = ParseParamString(t, p);
    return ZamijeniReference(knjiga, t, reference);
}

QString RtfToHTMLPredloska(const QString& html) {
    // The editor writes a whole document: its doctype, head and body tag go with the body tag.
    QString s = html;
    static const QRegularExpression tijelo(QStringLiteral("<BODY[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = tijelo.match(s);
    // Without a body tag nothing is cut from the front, and only the tags below are removed.
    if (m.hasMatch())
        s.remove(0, m.capturedEnd());
    for (const char* oznaka : {"<HTML>", "</BODY>", "</HTML>"})
        s.remove(QLatin1String(oznaka), Qt::CaseInsensitive);
    return s.trimmed();
}

QString RtfToHTMLIspisa(const QString& html) {
    QString s = RtfToHTMLPredloska(html);
    static const std::pair<const char*, const char*> male[] = {
        {"<P ", "<p "},       {"</P>", "</p>"},     {"<B>", "<b>"},         {"</B>", "</b>"},
        {"<BR>", "<br>"},     {"<FONT ", "<font "}, {"</FONT>", "</font>"}, {"<DIV ", "<div "},
        {"</DIV>", "</div>"}, {"<DIV>", "<div>"}};
    // The match is case-sensitive and touches just the listed spellings. The openings that end in
    // a space leave the attributes after them as they were.
    for (const auto& [veliko, malo] : male)
        s.replace(QLatin1String(veliko), QLatin1String(malo));
    return s.trimmed();
}

QString PomocPredloska() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("U sadržaju na mjestima gdje se treba upisati podatak mora se upisati: ") + crlf +
           QStringLiteral("podatak iz excela (npr. #Dodatno[C1]#): #ExcelSheetNaziv[PoljeIzExcela]# ") +
           crlf +
           QStringLiteral("podatak iz excela sa formatiranjem: #ExcelSheetNaziv[PoljeIzExcela]|€||# ") +
           crlf + QString(32, QLatin1Char(' ')) +
           QStringLiteral("ili #ExcelSheetNaziv[PoljeIzExcela]|DD.MM.YYYY.||#") + crlf +
           QStringLiteral("Podatak iz parametra (npr. {OznakaValute}): {parametar} ") + crlf +
           QStringLiteral(
               "$funct |if| #ExcelSheetNaziv[PoljeIzExcela] <> 0 |begin| text koji se ispisuje. |end| "
               "functend$") +
           crlf + QStringLiteral("npr. ") + crlf + QStringLiteral(" $funct |if| #Dodatno[C1] <> 0 |begin| ") +
           crlf + QStringLiteral("    text koji se ispisuje. ") + crlf + QStringLiteral(" |end| functend$ ") +
           crlf;
}

} // namespace ledger::izvjestaji
