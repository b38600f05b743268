/*
 * Three stay-on-top windows that accompany long work: a bar with a cancel button, a small bar
 * without one and a circular indicator. Cancelling only raises FAbrt, which the working code has
 * to poll. The bars and the indicator move when the caller sets them, and repaints and clicks get
 * through only while events are processed.
 */
#include "framework/TfrmProgress.h"

#include "framework/ShellHooks.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtMath>

namespace framework {

// A QPointer turns null by itself once the window is deleted, so test it before use.
QPointer<TfrmProgress> frmProgress;

namespace {

void setUpWindow(QDialog* w, const QString& caption) {
    w->setWindowTitle(caption);
    w->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // close() destroys the window, so it has to be created with new, and plain pointers to it
    // dangle afterwards.
    w->setAttribute(Qt::WA_DeleteOnClose);
    QFont f = w->font();
    f.setPointSize(shellHooks().VelicinaFonta() + 2);
    w->setFont(f);
}

void scaleAndCentre(QDialog* w) {
    const int skala = shellHooks().SkalaEkrana();
    if (skala > 0)
        w->resize(w->size() * skala / 100);
    // Runs after the resize so that the scaled size is centred. With the active window's centre at
    // (500, 400), a 300 x 200 window has its own centre at (149, 99) and moves to (351, 301).
    if (QWidget* main = QApplication::activeWindow(); main && main != w)
        w->move(main->geometry().center() - w->rect().center());
}

// A strip of blocks running across, standing in for the copy-file animation.
class Animation : public QWidget {
public:
    explicit Animation(QWidget* parent) : QWidget(parent) { setMinimumHeight(24); }
    int frame = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // One step per frame value, 0 to 21. At a width of 440 a step is 20 pixels, so frame 5
        // fills from 100 to 160.
        const int w = width() / 22;
        p.fillRect(frame * w, 4, w * 3, height() - 8, palette().highlight());
    }
};

} // namespace

TfrmProgress::TfrmProgress(QWidget* owner) : QDialog(owner) {
    setUpWindow(this, QStringLiteral("Generiranje izvještaja"));
    auto* main = new QVBoxLayout(this);
    auto* anim = new Animation(this);
    Animacija = anim;
    main->addWidget(Animacija);
    Label1 = new QLabel(QStringLiteral("Obrada je u tijeku..."), this);
    main->addWidget(Label1);
    Progress = new QProgressBar(this);
    main->addWidget(Progress);
    btnOdustani = new QPushButton(QStringLiteral("&Odustani"), this);
    main->addWidget(btnOdustani, 0, Qt::AlignHCenter);
    connect(btnOdustani, &QPushButton::clicked, this, [this] { btnOdustaniClick(); });
    tmrAnimacija = new QTimer(this);
    tmrAnimacija->setInterval(100);
    connect(tmrAnimacija, &QTimer::timeout, this, [anim] {
        anim->frame = (anim->frame + 1) % 22;
        anim->update();
    });
    tmrAnimacija->start();
}

void TfrmProgress::btnOdustaniClick() {
    FAbrt = true;
}

// Escape arrives here. The base method is not called, so the window stays open until the caller
// closes it.
void TfrmProgress::reject() {
    btnOdustaniClick();
}

void TfrmProgress::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    scaleAndCentre(this);
}

// QDialog::closeEvent() would call reject(), which here sets FAbrt and leaves the window visible,
// and the close would then be ignored.
void TfrmProgress::closeEvent(QCloseEvent* e) {
    tmrAnimacija->stop();
    // Closing is not a cancel request: the dialog's close handling (reject) is skipped.
    QWidget::closeEvent(e);
}

TfrmProgressMali::TfrmProgressMali(QWidget* owner) : QDialog(owner) {
    setUpWindow(this, QStringLiteral("Generiranje"));
    auto* main = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Obrada je u tijeku..."), this);
    main->addWidget(Label1);
    Progress = new QProgressBar(this);
    main->addWidget(Progress);
}

void TfrmProgressMali::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    scaleAndCentre(this);
}

TKruzniIndikator::TKruzniIndikator(QWidget* parent) : QWidget(parent) {
    setFixedSize(64, 64);
}

void TKruzniIndikator::setPosition(int p) {
    // Wraps any value into 0 to 11, negatives included: 12 gives 0, and -1 gives (-1 + 12) % 12 =
    // 11.
    position_ = ((p % kSegmenti) + kSegmenti) % kSegmenti;
    update();
}

void TKruzniIndikator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = rect().center();
    const double r = qMin(width(), height()) / 2.0 - 4;
    for (int i = 0; i < kSegmenti; ++i) {
        QColor colour = QColor(135, 206, 235); // inactive: sky blue
        if (i == position_)
            colour = Qt::blue;
        else if (i == (position_ + kSegmenti - 1) % kSegmenti)
            colour = QColor(0, 0, 128); // transition: navy
        // Angles run clockwise from the top, since sin is used for x and -cos for y: segment 3 is
        // at 90 degrees and points right. Each line covers the outer half of the radius.
        const double a = 2 * M_PI * i / kSegmenti;
        p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * r * 0.5,
                   c + QPointF(std::sin(a), -std::cos(a)) * r);
    }
}

TfrmProgressKruzni::TfrmProgressKruzni(QWidget* owner) : QDialog(owner) {
    setUpWindow(this, QStringLiteral("Progres"));
    auto* main = new QVBoxLayout(this);
    labPoruka = new QLabel(QStringLiteral("Izrada je u tijeku..."), this);
    labPoruka2 = new QLabel(this);
    labPoruka->setAlignment(Qt::AlignCenter);
    labPoruka2->setAlignment(Qt::AlignCenter);
    Indikator = new TKruzniIndikator(this);
    Indikator->hide();
    main->addWidget(labPoruka);
    main->addWidget(Indikator, 0, Qt::AlignHCenter);
    main->addWidget(labPoruka2);
    // Must stay last: show() runs showEvent() at once, and that uses Indikator.
    show();
}

void TfrmProgressKruzni::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Indikator->setPosition(0);
    Indikator->show();
}

void TfrmProgressKruzni::closeEvent(QCloseEvent* e) {
    Indikator->hide();
    QDialog::closeEvent(e);
}

} // namespace framework
