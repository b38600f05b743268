/*
 * Translates between colours and the texts stored for them, and shows such a text as the current
 * entry of a combo box. Both directions pass through a number with red in the lowest byte, and
 * kBoje gives the names. Each entry carries its stored text as item data, so the picker finds and
 * returns texts while the user reads the captions.
 */
#include "framework/TDBColorBox.h"

#include "framework/Guard.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

#include <QIcon>
#include <QPixmap>

namespace framework {

namespace {

// Red is the lowest byte and alpha is dropped: red 128 alone gives 0x000080, the clMaroon entry.
unsigned uBGR(const QColor& c) {
    return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
           (static_cast<unsigned>(c.blue()) << 16);
}

QColor izBGR(unsigned v) {
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

// The toolkit's standard colours, as 0x00BBGGRR, with the names a user reads.
struct ImenovanaBoja {
    const char* naziv;
    unsigned vrijednost;
    const char* natpis;
};
// The names are what gets stored, so a renamed entry makes existing texts unreadable to
// BojaIzTeksta. Each value stands once, as TekstBoje returns the first match.
const ImenovanaBoja kBoje[] = {{"clBlack", 0x000000, "Crna"},
                               {"clMaroon", 0x000080, "Kestenjasta"},
                               {"clGreen", 0x008000, "Zelena"},
                               {"clOlive", 0x008080, "Maslinasta"},
                               {"clNavy", 0x800000, "Tamnoplava"},
                               {"clPurple", 0x800080, "Ljubičasta"},
                               {"clTeal", 0x808000, "Plavozelena"},
                               {"clGray", 0x808080, "Siva"},
                               {"clSilver", 0xC0C0C0, "Srebrna"},
                               {"clRed", 0x0000FF, "Crvena"},
                               {"clLime", 0x00FF00, "Svijetlozelena"},
                               {"clYellow", 0x00FFFF, "Žuta"},
                               {"clBlue", 0xFF0000, "Plava"},
                               {"clFuchsia", 0xFF00FF, "Fuksija"},
                               {"clAqua", 0xFFFF00, "Cijan"},
                               {"clWhite", 0xFFFFFF, "Bijela"},
                               {"clMoneyGreen", 0xC0DCC0, "Blijedozelena"},
                               {"clSkyBlue", 0xF0CAA6, "Nebeskoplava"},
                               {"clCream", 0xF0FBFF, "Krem"},
                               {"clMedGray", 0xA4A0A0, "Srednje siva"}};

} // namespace

std::optional<QColor> BojaIzTeksta(const QString& tekst) {
    const QString t = tekst.trimmed();
    for (const ImenovanaBoja& b : kBoje)
        if (t.compare(QLatin1String(b.naziv), Qt::CaseInsensitive) == 0)
            return izBGR(b.vrijednost);
    // At most eight digits fit 32 bits. "$00FF0000" gives red 0, green 0, blue 255, while a short
    // "$FF" is pure red.
    if (t.startsWith('$') && t.size() > 1 && t.size() <= 9) {
        bool ok = false;
        const unsigned v = t.mid(1).toUInt(&ok, 16);
        // The top byte names system colours and palette entries, which have no fixed value.
        if (ok && (v >> 24) == 0)
            return izBGR(v);
    }
    return std::nullopt;
}

QString TekstBoje(const QColor& boja) {
    const unsigned v = uBGR(boja);
    for (const ImenovanaBoja& b : kBoje)
        if (b.vrijednost == v)
            return QString::fromLatin1(b.naziv);
    // Padded to eight digits: red 171, green 205, blue 239 gives "$00EFCDAB".
    return "$" + QString("%1").arg(v, 8, 16, QChar('0')).toUpper();
}

TDBColorBox::TDBColorBox(QWidget* parent)
    : QComboBox(parent),
      link_({.refresh = [this] { refresh(); }, .updateRecord = [this] { updateRecord(); }}) {
    for (const ImenovanaBoja& b : kBoje)
        dodaj(QString::fromLatin1(b.naziv), izBGR(b.vrijednost), QString::fromUtf8(b.natpis));
    PostaviTekst({});
    setEnabled(false);
    // A choice is written at once, so that the field and the picker never differ.
    connect(this, &QComboBox::activated, this, [this] { Guard([this] { updateRecord(); }); });
}

TDBColorBox::~TDBColorBox() = default;

int TDBColorBox::dodaj(const QString& tekst, const QColor& boja, const QString& natpis) {
    QPixmap uzorak(16, 16);
    uzorak.fill(boja);
    addItem(QIcon(uzorak), natpis.isEmpty() ? tekst : natpis, tekst);
    return count() - 1;
}

void TDBColorBox::PostaviTekst(const QString& tekst) {
    const QColor boja = BojaIzTeksta(tekst).value_or(QColor(Qt::white));
    // Brings the text to its one stored form before the search, so "$0000FFFF" selects clYellow. A
    // colour without a name is added once and found by its text the next time.
    const QString t = TekstBoje(boja);
    int i = findData(t);
    if (i < 0)
        i = dodaj(t, boja);
    // setCurrentIndex does not emit activated, so showing a field's colour does not write it back.
    setCurrentIndex(i);
}

QString TDBColorBox::Tekst() const {
    return currentData().toString();
}

void TDBColorBox::refresh() {
    ado::TField* f = link_.Field();
    PostaviTekst(f && !f->IsNull() ? f->AsString() : QString());
    setEnabled(f && link_.Editing());
}

void TDBColorBox::updateRecord() {
    ado::TField* f = link_.Field();
    // Texts are compared, so a field that already holds the chosen text is not set again.
    if (f && link_.Editing() && f->AsString() != Tekst())
        f->SetAsString(Tekst());
}

} // namespace framework
