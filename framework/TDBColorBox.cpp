#include "framework/TDBColorBox.h"

#include "framework/Guard.h"
#include "platform/ado/TDataSet.h"
#include "platform/ado/TField.h"

#include <QIcon>
#include <QPixmap>

namespace framework {

namespace {

unsigned uBGR(const QColor& c) {
    return static_cast<unsigned>(c.red()) | (static_cast<unsigned>(c.green()) << 8) |
           (static_cast<unsigned>(c.blue()) << 16);
}

QColor izBGR(unsigned v) {
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

} // namespace

const std::vector<std::pair<QString, QColor>>& ImenovaneBoje() {
    // The toolkit's standard colours, as 0x00BBGGRR.
    static const std::vector<std::pair<QString, QColor>> boje = [] {
        const std::pair<const char*, unsigned> vrijednosti[] = {
            {"clBlack", 0x000000}, {"clMaroon", 0x000080},     {"clGreen", 0x008000},
            {"clOlive", 0x008080}, {"clNavy", 0x800000},       {"clPurple", 0x800080},
            {"clTeal", 0x808000},  {"clGray", 0x808080},       {"clSilver", 0xC0C0C0},
            {"clRed", 0x0000FF},   {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
            {"clBlue", 0xFF0000},  {"clFuchsia", 0xFF00FF},    {"clAqua", 0xFFFF00},
            {"clWhite", 0xFFFFFF}, {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
            {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0}};
        std::vector<std::pair<QString, QColor>> b;
        for (const auto& [naziv, v] : vrijednosti)
            b.emplace_back(QString::fromLatin1(naziv), izBGR(v));
        return b;
    }();
    return boje;
}

std::optional<QColor> BojaIzTeksta(const QString& tekst) {
    const QString t = tekst.trimmed();
    for (const auto& [naziv, boja] : ImenovaneBoje())
        if (t.compare(naziv, Qt::CaseInsensitive) == 0)
            return boja;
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
    for (const auto& [naziv, b] : ImenovaneBoje())
        if (uBGR(b) == v)
            return naziv;
    return "$" + QString("%1").arg(v, 8, 16, QChar('0')).toUpper();
}

TDBColorBox::TDBColorBox(QWidget* parent)
    : QComboBox(parent),
      link_({.refresh = [this] { refresh(); }, .updateRecord = [this] { updateRecord(); }}) {
    for (const auto& [naziv, boja] : ImenovaneBoje())
        dodaj(naziv, boja);
    PostaviTekst({});
    setEnabled(false);
    // A choice is written at once, so that the field and the picker never differ.
    connect(this, &QComboBox::activated, this, [this] { Guard([this] { updateRecord(); }); });
}

TDBColorBox::~TDBColorBox() = default;

int TDBColorBox::dodaj(const QString& tekst, const QColor& boja) {
    QPixmap uzorak(16, 16);
    uzorak.fill(boja);
    addItem(QIcon(uzorak), tekst.startsWith(QLatin1String("cl")) ? tekst.mid(2) : tekst, tekst);
    return count() - 1;
}

void TDBColorBox::PostaviTekst(const QString& tekst) {
    const QColor boja = BojaIzTeksta(tekst).value_or(QColor(Qt::white));
    const QString t = TekstBoje(boja);
    int i = findData(t);
    if (i < 0)
        i = dodaj(t, boja);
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
    if (f && link_.Editing() && f->AsString() != Tekst())
        f->SetAsString(Tekst());
}

} // namespace framework
