/*
 * Draws the rooms as rows and the days, or half days, as cells, with stays as bars over them, and
 * turns mouse work into changed items and signals. Dates become fractional cell positions, which
 * PravokutnikStavke turns into viewport pixels; painting, hit testing and dragging all use that
 * rectangle. A drag edits the item in place and keeps a copy of its former state, which goes out
 * with the signal on release so that the owner can put it back through VratiStavku. Items refer to
 * rooms by row index, and the selection holds cell indexes, so both depend on the current rooms
 * and period.
 */
#include "reception/TPlannerSmjestaj.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace reception {

namespace {

const QColor kMreza(0xA0, 0xA0, 0xA4);
const QColor kOdabir(0xA6, 0xCA, 0xF0);
const QColor kZaglavljeGore(0xDC, 0xEB, 0xFC);
const QColor kZaglavljeDolje(0xC1, 0xDB, 0xFC);
const QColor kRavnalo(0xFA, 0xFB, 0xFD);

// Monday comes first, to match QDate::dayOfWeek() less 1. The names are read with fromUtf8 because
// "Čet" is not ASCII.
const char* const kDani[] = {"Pon", "Uto", "Sri", "Čet", "Pet", "Sub", "Ned"};

} // namespace

TPlannerSmjestaj::TPlannerSmjestaj(QWidget* parent) : QAbstractScrollArea(parent) {
    // Without tracking, Qt sends moves only while a button is held, and the resize cursor over a
    // bar's edge would not appear.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    setFocusPolicy(Qt::StrongFocus);
}

void TPlannerSmjestaj::PostaviRazdoblje(const QDate& pocetak, int dana, bool poPolaDana) {
    pocetak_ = pocetak;
    dana_ = std::max(0, dana);
    poPolaDana_ = poPolaDana;
    // The selection is kept as cell numbers, which would point to other days after a new start or
    // another cell size. Items carry dates, so they stay and are placed anew at the next paint.
    odabir_.clear();
    azurirajKlizace();
    viewport()->update();
}

// The order given here fixes the row numbers that Stavka::pozicija and Raspon::red refer to;
// neither is renumbered here.
void TPlannerSmjestaj::PostaviSobe(const QVector<Soba>& sobe) {
    sobe_ = sobe;
    azurirajKlizace();
    viewport()->update();
}

void TPlannerSmjestaj::PostaviSlikuSobe(int red, const QPixmap& slika) {
    if (red < 0 || red >= sobe_.size())
        return;
    sobe_[red].slika = slika;
    viewport()->update();
}

// Section 0 is the corner above the room names and the rooms follow from 1, so section 3 names
// sobe_[2]. A section outside the list gives an empty text. The header menu signal counts the same
// way.
QString TPlannerSmjestaj::NaslovZaglavlja(int sekcija) const {
    if (sekcija == 0)
        return QStringLiteral("Stanje / Soba");
    return sekcija - 1 < sobe_.size() && sekcija > 0 ? sobe_[sekcija - 1].naziv : QString();
}

void TPlannerSmjestaj::PostaviStavke(const QVector<Stavka>& stavke) {
    stavke_ = stavke;
    // The chosen bar is an index into the old list and would mark an unrelated stay in the new
    // one. The scroll ranges depend on rooms and cells alone, so they need no update.
    odabrana_ = -1;
    viewport()->update();
}

// Undoes a drag: the index and the former state are those sent by stavkaPremjestena or
// stavkaPromijenjenaVelicina. An index outside the list changes nothing.
void TPlannerSmjestaj::VratiStavku(int indeks, const Stavka& prije) {
    if (indeks >= 0 && indeks < stavke_.size())
        stavke_[indeks] = prije;
    viewport()->update();
}

void TPlannerSmjestaj::PostaviBojuStavke(int indeks, const QColor& boja) {
    if (indeks >= 0 && indeks < stavke_.size())
        stavke_[indeks].boja = boja;
    viewport()->update();
}

void TPlannerSmjestaj::Isprazni() {
    sobe_.clear();
    stavke_.clear();
    odabir_.clear();
    odabrana_ = -1;
    azurirajKlizace();
    viewport()->update();
}

QDate TPlannerSmjestaj::danCelije(int celija) const {
    // With half days two cells share a date: cells 4 and 5 both give the start plus 2 days.
    return pocetak_.addDays(poPolaDana_ ? celija / 2 : celija);
}

QDateTime TPlannerSmjestaj::VrijemeCelije(int celija) const {
    QDateTime t = danCelije(celija).startOfDay();
    // An odd cell is the second half of its day, so with half days cell 5 is the third day plus
    // twelve hours.
    if (poPolaDana_ && celija % 2 == 1)
        t = t.addSecs(12 * 3600);
    return t;
}

void TPlannerSmjestaj::PostaviOdabir(const QVector<Raspon>& odabir) {
    odabir_ = odabir;
    viewport()->update();
}

// Answers indexes that OdaberiStavku accepts, valid until the items are replaced. An empty text
// finds nothing, since contains() would otherwise match every item.
QVector<int> TPlannerSmjestaj::Pretrazi(const QString& tekst) const {
    QVector<int> pogoci;
    if (tekst.isEmpty())
        return pogoci;
    for (int i = 0; i < stavke_.size(); ++i)
        if (stavke_[i].naslov.contains(tekst, Qt::CaseInsensitive) ||
            stavke_[i].opis.contains(tekst, Qt::CaseInsensitive))
            pogoci << i;
    return pogoci;
}

void TPlannerSmjestaj::OdaberiStavku(int indeks) {
    if (indeks < 0 || indeks >= stavke_.size())
        return;
    odabrana_ = indeks;
    const Stavka& s = stavke_[indeks];
    // The end is exclusive, hence ceil less 1. A stay from day 2 to day 5 spans 2.5 to 5.5 and
    // selects cells 2 to 5; with half days it spans 5 to 11 and selects cells 5 to 10. A stay
    // begun before the period is selected from cell 0.
    const int prva = std::max(0, static_cast<int>(std::floor(pocetakStavke(s))));
    const int zadnja = std::max(prva, static_cast<int>(std::ceil(krajStavke(s))) - 1);
    odabir_ = {{s.pozicija, prva, std::min(zadnja, BrojCelija() - 1)}};
    horizontalScrollBar()->setValue(prva * SirinaCelije());
    verticalScrollBar()->setValue(s.pozicija * VisinaReda());
    viewport()->update();
}

double TPlannerSmjestaj::pocetakStavke(const Stavka& s) const {
    // The half places both ends of a stay in the middle of a day, so a stay ending on a date and
    // another starting on it meet in that day without overlapping. A start on day 2 gives 2.5, or
    // 5 with half days. The value is negative for a date before the period.
    const double dan = static_cast<double>(pocetak_.daysTo(s.od)) + 0.5;
    return poPolaDana_ ? dan * 2 : dan;
}

double TPlannerSmjestaj::krajStavke(const Stavka& s) const {
    const double dan = static_cast<double>(pocetak_.daysTo(s.do_)) + 0.5;
    return poPolaDana_ ? dan * 2 : dan;
}

// The bar in viewport coordinates, cut to the period and shifted by both scroll bars. With half
// days and cells 20 pixels wide, a stay from 5 to 11 starts 100 pixels into the grid and is 120
// wide. A stay wholly outside the period gives an empty rectangle, which contains no point and is
// skipped in painting.
QRect TPlannerSmjestaj::PravokutnikStavke(int indeks) const {
    if (indeks < 0 || indeks >= stavke_.size())
        return {};
    const Stavka& s = stavke_[indeks];
    const double a = std::max(0.0, pocetakStavke(s));
    const double b = std::min(static_cast<double>(BrojCelija()), krajStavke(s));
    if (b < a || b < 0 || a > BrojCelija())
        return {};
    const int x0 = SirinaZaglavlja() + static_cast<int>(a * SirinaCelije()) - horizontalScrollBar()->value();
    const int x1 = SirinaZaglavlja() + static_cast<int>(b * SirinaCelije()) - horizontalScrollBar()->value();
    const int y = VisinaRavnala() + s.pozicija * VisinaReda() - verticalScrollBar()->value();
    // Two pixels stay free above and below so that bars of adjacent rows do not touch, and the
    // least width of 6 keeps a very short piece visible and clickable.
    return QRect(x0, y + 2, std::max(6, x1 - x0), VisinaReda() - 4);
}

QPoint TPlannerSmjestaj::TockaCelije(int red, int celija) const {
    return {SirinaZaglavlja() + celija * SirinaCelije() + SirinaCelije() / 2 - horizontalScrollBar()->value(),
            VisinaRavnala() + red * VisinaReda() + VisinaReda() / 2 - verticalScrollBar()->value()};
}

// The range is what does not fit: 1200 pixels of cells with 750 visible beside the header give 0
// to 450. It must run after a change of rooms, period or viewport size. Qt pulls the current value
// back into a smaller range.
void TPlannerSmjestaj::azurirajKlizace() {
    const int w = BrojCelija() * SirinaCelije() - (viewport()->width() - SirinaZaglavlja());
    const int h = static_cast<int>(sobe_.size()) * VisinaReda() - (viewport()->height() - VisinaRavnala());
    horizontalScrollBar()->setRange(0, std::max(0, w));
    horizontalScrollBar()->setPageStep(SirinaCelije() * 7);
    horizontalScrollBar()->setSingleStep(SirinaCelije());
    verticalScrollBar()->setRange(0, std::max(0, h));
    verticalScrollBar()->setPageStep(VisinaReda() * 10);
    verticalScrollBar()->setSingleStep(VisinaReda());
}

void TPlannerSmjestaj::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    azurirajKlizace();
}

int TPlannerSmjestaj::redNa(int y) const {
    // The ruler is ruled out before the division, which would otherwise round small negative
    // values to row 0. Below the last room the answer is also -1.
    if (y < VisinaRavnala())
        return -1;
    const int r = (y - VisinaRavnala() + verticalScrollBar()->value()) / VisinaReda();
    return r < sobe_.size() ? r : -1;
}

int TPlannerSmjestaj::celijaNa(int x) const {
    if (x < SirinaZaglavlja())
        return -1;
    const int c = (x - SirinaZaglavlja() + horizontalScrollBar()->value()) / SirinaCelije();
    return c < BrojCelija() ? c : -1;
}

int TPlannerSmjestaj::stavkaNa(const QPoint& p) const {
    // Backwards, because later items are painted over earlier ones: where bars overlap, the one on
    // top gets the click.
    for (int i = static_cast<int>(stavke_.size()) - 1; i >= 0; --i)
        if (PravokutnikStavke(i).contains(p))
            return i;
    return -1;
}

// Paints from back to front: row stripes, selection, today, grid lines, bars, then the ruler and
// the room headers, which cover what has scrolled beneath them. Changing the order would hide one
// layer under another.
void TPlannerSmjestaj::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    const int W = viewport()->width();
    const int H = viewport()->height();
    const int sc = SirinaCelije();
    const int rh = VisinaReda();
    const int prvaCelija = sx / sc;
    // The extra cell covers one that is only partly visible at the right edge; the bound keeps to
    // the period. The last row below is bounded likewise, and there it also protects the access to
    // sobe_, as it is -1 without rooms.
    const int zadnjaCelija = std::min(BrojCelija() - 1, (sx + W - SirinaZaglavlja()) / sc + 1);
    const int prviRed = sy / rh;
    const int zadnjiRed = std::min(static_cast<int>(sobe_.size()) - 1, (sy + H - VisinaRavnala()) / rh + 1);

    // Rows, cells, the chosen ranges and today's column.
    p.save();
    p.setClipRect(SirinaZaglavlja(), VisinaRavnala(), W, H);
    const int danasniDan = static_cast<int>(pocetak_.daysTo(QDate::currentDate()));
    for (int r = prviRed; r <= zadnjiRed; ++r) {
        const int y = VisinaRavnala() + r * rh - sy;
        p.fillRect(SirinaZaglavlja(), y, W, rh,
                   r % 2 == 0 ? palette().color(QPalette::AlternateBase) : Qt::white);
    }
    for (const Raspon& o : odabir_) {
        const int y = VisinaRavnala() + o.red * rh - sy;
        p.fillRect(SirinaZaglavlja() + o.prva * sc - sx, y, (o.zadnja - o.prva + 1) * sc, rh, kOdabir);
    }
    // Before the period the day number is negative, after it at least dana_; then no column is
    // tinted. With half days the tint covers both cells of the day.
    if (danasniDan >= 0 && danasniDan < dana_) {
        const int c = poPolaDana_ ? danasniDan * 2 : danasniDan;
        QColor danas(Qt::cyan);
        danas.setAlpha(40);
        p.fillRect(SirinaZaglavlja() + c * sc - sx, VisinaRavnala(), sc * (poPolaDana_ ? 2 : 1), H, danas);
    }
    p.setPen(kMreza);
    // One line more than there are cells, to close the right side of the last one.
    for (int c = prvaCelija; c <= zadnjaCelija + 1; ++c) {
        const int x = SirinaZaglavlja() + c * sc - sx;
        if (poPolaDana_ && c % 2 == 1)
            p.setPen(QPen(Qt::red, 1, Qt::DotLine));
        else
            p.setPen(kMreza);
        p.drawLine(x, VisinaRavnala(), x, H);
    }
    p.setPen(kMreza);
    for (int r = prviRed; r <= zadnjiRed + 1; ++r) {
        const int y = VisinaRavnala() + r * rh - sy;
        p.drawLine(SirinaZaglavlja(), y, W, y);
    }

    // The bars.
    p.setRenderHint(QPainter::Antialiasing);
    // One document serves all bars in turn; its text and width are set anew for each.
    QTextDocument doc;
    for (int i = 0; i < stavke_.size(); ++i) {
        const Stavka& s = stavke_[i];
        if (s.pozicija < prviRed || s.pozicija > zadnjiRed)
            continue;
        const QRect rc = PravokutnikStavke(i);
        if (rc.isEmpty() || rc.right() < SirinaZaglavlja() || rc.left() > W)
            continue;
        QLinearGradient g(rc.topLeft(), rc.bottomLeft());
        g.setColorAt(0, s.boja.lighter(115));
        g.setColorAt(1, s.boja);
        QPainterPath put;
        put.addRoundedRect(rc, 5, 5);
        p.fillPath(put, g);
        p.setPen(i == odabrana_ ? QPen(Qt::black, 2) : QPen(s.boja.darker(150), 1));
        p.drawPath(put);
        p.save();
        // Intersecting keeps the grid's own clip in force while the text is cut to its bar. The
        // save and restore around it also undo the translation, which would otherwise add up from
        // bar to bar.
        p.setClipRect(rc.adjusted(2, 1, -2, -1), Qt::IntersectClip);
        doc.setDefaultFont(font());
        doc.setHtml(QStringLiteral("<b>") + s.naslov.toHtmlEscaped() + QStringLiteral("</b>"));
        doc.setTextWidth(std::max(10, rc.width() - 4));
        p.translate(rc.left() + 2, rc.top());
        doc.drawContents(&p);
        p.restore();
    }
    p.restore();

    // The day ruler above the grid.
    p.save();
    p.setClipRect(SirinaZaglavlja(), 0, W, VisinaRavnala());
    p.fillRect(SirinaZaglavlja(), 0, W, VisinaRavnala(), kRavnalo);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    const int sirinaDana = poPolaDana_ ? 2 * sc : sc;
    // Starts at the first visible day: with half days, first cell 5 means day 2, whose label
    // begins left of the edge and is clipped.
    for (int d = std::max(0, prvaCelija / (poPolaDana_ ? 2 : 1)); d < dana_; ++d) {
        const int x = SirinaZaglavlja() + d * sirinaDana - sx;
        if (x > W)
            break;
        const QDate dan = pocetak_.addDays(d);
        p.setPen(kMreza);
        p.drawLine(x, 0, x, VisinaRavnala());
        p.setPen(dan.dayOfWeek() >= 6 ? Qt::darkRed : Qt::black);
        p.drawText(QRect(x, 2, sirinaDana, VisinaRavnala() / 2), Qt::AlignCenter,
                   QString::fromUtf8(kDani[dan.dayOfWeek() - 1]));
        p.drawText(QRect(x, VisinaRavnala() / 2, sirinaDana, VisinaRavnala() / 2 - 2), Qt::AlignCenter,
                   dan.toString(QStringLiteral("dd.MM.")));
    }
    p.setPen(kMreza);
    p.drawLine(SirinaZaglavlja(), VisinaRavnala() - 1, W, VisinaRavnala() - 1);
    p.restore();

    // The room headers.
    QLinearGradient zg(0, 0, SirinaZaglavlja(), 0);
    zg.setColorAt(0, kZaglavljeGore);
    zg.setColorAt(1, kZaglavljeDolje);
    p.fillRect(0, 0, SirinaZaglavlja(), VisinaRavnala(), zg);
    p.setPen(Qt::black);
    p.drawText(QRect(6, 0, SirinaZaglavlja() - 6, VisinaRavnala()), Qt::AlignVCenter | Qt::AlignLeft,
               NaslovZaglavlja(0));
    p.save();
    // Keeps a row scrolled partly under the ruler from painting over the corner title.
    p.setClipRect(0, VisinaRavnala(), SirinaZaglavlja(), H);
    for (int r = prviRed; r <= zadnjiRed; ++r) {
        const int y = VisinaRavnala() + r * rh - sy;
        p.fillRect(0, y, SirinaZaglavlja(), rh, zg);
        p.setPen(kMreza);
        p.drawLine(0, y + rh, SirinaZaglavlja(), y + rh);
        if (!sobe_[r].slika.isNull())
            p.drawPixmap(4, y + (rh - 16) / 2,
                         sobe_[r].slika.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        p.setPen(Qt::black);
        // The name starts at the same place with or without a picture, so the names line up.
        p.drawText(QRect(26, y, SirinaZaglavlja() - 28, rh), Qt::AlignVCenter | Qt::AlignLeft,
                   sobe_[r].naziv);
    }
    p.restore();
    p.setPen(kMreza);
    p.drawLine(SirinaZaglavlja() - 1, 0, SirinaZaglavlja() - 1, H);
}

// The right button only asks for menus; the left one starts a drag of a bar or a selection, which
// mouseMoveEvent carries on and mouseReleaseEvent ends.
void TPlannerSmjestaj::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const int i = stavkaNa(pos);
    if (e->button() == Qt::RightButton) {
        if (pos.x() < SirinaZaglavlja() && pos.y() >= VisinaRavnala()) {
            const int r = redNa(pos.y());
            // Row r is header section r + 1, as in NaslovZaglavlja; the space below the last room
            // counts as section 0.
            emit izbornikZaglavlja(r < 0 ? 0 : r + 1, e->globalPosition().toPoint());
        } else if (pos.x() < SirinaZaglavlja()) {
            emit izbornikZaglavlja(0, e->globalPosition().toPoint());
        } else if (i >= 0) {
            odabrana_ = i;
            viewport()->update();
            emit izbornikStavke(i, e->globalPosition().toPoint());
        } else {
            const int r = redNa(pos.y());
            const int c = celijaNa(pos.x());
            // A right click inside the selection keeps it, so the menu can act on several ranges.
            // A click on a free cell elsewhere selects that cell alone first.
            const bool uOdabiru = std::any_of(odabir_.begin(), odabir_.end(), [r, c](const Raspon& o) {
                return o.red == r && c >= o.prva && c <= o.zadnja;
            });
            if (!uOdabiru && r >= 0 && c >= 0)
                odabir_ = {{r, c, c}};
            viewport()->update();
            emit izbornikCelija(e->globalPosition().toPoint());
        }
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    emit klikCelija();
    if (i >= 0) {
        odabrana_ = i;
        vucenaStavka_ = i;
        // Moves are reckoned from this copy, the release compares with it, and the signals carry
        // it as the former state.
        prijeVucenja_ = stavke_[i];
        pocetakVucenja_ = pos;
        // The last pixels at the right edge stretch the stay, the rest of the bar moves it; the
        // hover cursor uses the same limit of 5.
        vucenje_ = pos.x() >= PravokutnikStavke(i).right() - 5 ? Vucenje::Velicina : Vucenje::Pomak;
        viewport()->update();
        return;
    }
    const int r = redNa(pos.y());
    const int c = celijaNa(pos.x());
    if (r < 0 || c < 0)
        return;
    // With Ctrl held the earlier ranges stay and a new one is added, which lets periods in several
    // rooms be chosen together.
    if (!(e->modifiers() & Qt::ControlModifier))
        odabir_.clear();
    odabir_.append({r, c, c});
    pocetnaCelija_ = c;
    vucenje_ = Vucenje::Odabir;
    odabrana_ = -1;
    viewport()->update();
}

void TPlannerSmjestaj::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (vucenje_ == Vucenje::Nista) {
        const int i = stavkaNa(pos);
        viewport()->setCursor(i >= 0 && pos.x() >= PravokutnikStavke(i).right() - 5 ? Qt::SizeHorCursor
                                                                                    : Qt::ArrowCursor);
        return;
    }
    if (vucenje_ == Vucenje::Odabir) {
        const int c = celijaNa(pos.x());
        if (c >= 0 && !odabir_.isEmpty()) {
            // The pressed cell stays one end whichever way the mouse goes: pressed at 5 and
            // dragged to 2 gives 2 to 5. The row remains that of the press, and outside the grid
            // the range keeps its last extent.
            odabir_.last().prva = std::min(pocetnaCelija_, c);
            odabir_.last().zadnja = std::max(pocetnaCelija_, c);
            viewport()->update();
        }
        return;
    }
    const int sirinaDana = SirinaCelije() * (poPolaDana_ ? 2 : 1);
    // Rounded to whole days even with half-day cells: with days 40 pixels wide, 50 pixels move by
    // 1 day and 60 pixels by 2.
    const int pomakDana =
        static_cast<int>(std::lround(static_cast<double>(pos.x() - pocetakVucenja_.x()) / sirinaDana));
    Stavka& s = stavke_[vucenaStavka_];
    if (vucenje_ == Vucenje::Pomak) {
        // Counted from the state before the drag, since adding to the already moved dates would
        // repeat the shift at each mouse move. Outside the rows the bar keeps the last row it was
        // over.
        s.od = prijeVucenja_.od.addDays(pomakDana);
        s.do_ = prijeVucenja_.do_.addDays(pomakDana);
        const int r = redNa(pos.y());
        if (r >= 0)
            s.pozicija = r;
    } else {
        // The end can be pulled back to the start date but no further.
        s.do_ = std::max(prijeVucenja_.od, prijeVucenja_.do_.addDays(pomakDana));
    }
    viewport()->update();
}

void TPlannerSmjestaj::mouseReleaseEvent(QMouseEvent*) {
    const Vucenje bilo = vucenje_;
    // The drag state is cleared before any signal goes out, so a slot finds no drag in progress.
    vucenje_ = Vucenje::Nista;
    if (vucenaStavka_ < 0 || (bilo != Vucenje::Pomak && bilo != Vucenje::Velicina))
        return;
    const int i = vucenaStavka_;
    vucenaStavka_ = -1;
    const Stavka& s = stavke_[i];
    // A plain click, or a drag brought back to where it began, reports nothing.
    if (s.od == prijeVucenja_.od && s.do_ == prijeVucenja_.do_ && s.pozicija == prijeVucenja_.pozicija)
        return;
    if (bilo == Vucenje::Pomak)
        emit stavkaPremjestena(i, prijeVucenja_);
    else
        emit stavkaPromijenjenaVelicina(i, prijeVucenja_);
}

void TPlannerSmjestaj::mouseDoubleClickEvent(QMouseEvent* e) {
    const int i = stavkaNa(e->position().toPoint());
    // Qt sends another release after a double click; with the drag cleared here, that release
    // reports no move.
    vucenje_ = Vucenje::Nista;
    vucenaStavka_ = -1;
    if (i >= 0)
        emit dvostrukiKlikStavke(i);
}

bool TPlannerSmjestaj::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const int i = stavkaNa(he->pos());
        if (i >= 0)
            QToolTip::showText(he->globalPos(),
                               QStringLiteral("<b>") + stavke_[i].naslov.toHtmlEscaped() +
                                   QStringLiteral("</b><br>") + stavke_[i].opis,
                               viewport());
        else
            QToolTip::hideText();
        // The tooltip is handled here, on a bar or off it. All other events must reach the base
        // class, which passes painting, mouse and resize events on to the handlers above.
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

} // namespace reception
