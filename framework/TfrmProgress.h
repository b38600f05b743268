#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace framework {

// Progress window with a bar and "&Odustani" (also on Escape), which only sets FAbrt:
// ending the work is the caller's decision. Stays on top and frees itself when closed.
class TfrmProgress : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* owner = nullptr);

    QLabel* Label1;
    QProgressBar* Progress;
    QPushButton* btnOdustani;
    QWidget* Animacija;   // the busy animation
    QTimer* tmrAnimacija; // repaints the animation every 100 ms

    bool FAbrt = false; // the cancel request; never reset while the window lives

    void btnOdustaniClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// The progress window of reports and of many long operations.
extern QPointer<TfrmProgress> frmProgress;

// Small bar without cancel.
class TfrmProgressMali : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgressMali(QWidget* owner = nullptr);
    QLabel* Label1;
    QProgressBar* Progress;

protected:
    void showEvent(QShowEvent* e) override;
};

// The circular busy indicator of 12 segments; its position is set by the caller.
class TKruzniIndikator : public QWidget {
    Q_OBJECT
public:
    explicit TKruzniIndikator(QWidget* parent = nullptr);
    int Position() const { return position_; }
    void setPosition(int p);
    static constexpr int kSegmenti = 12;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int position_ = 0;
};

// Circular "busy" window: visible as soon as it is created.
class TfrmProgressKruzni : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgressKruzni(QWidget* owner = nullptr);
    QLabel* labPoruka;
    QLabel* labPoruka2;
    TKruzniIndikator* Indikator;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

} // namespace framework
