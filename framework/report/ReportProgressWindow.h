#pragma once

#include <QWidget>

class QProgressBar;

namespace framework {

// The progress window of report generation: caption "Generiranje izvještaja", a bar and
// the cancel button "Odustani", which sets the abort flag for the rest of the report.
class ReportProgressWindow : public QWidget {
public:
    explicit ReportProgressWindow(QWidget* owner);

    void setMaximum(int maximum);
    void step();
    int position() const { return position_; }
    int maximum() const;
    bool aborted() const { return FAbrt; }

private:
    QProgressBar* bar_;
    int position_ = 0;
    bool FAbrt = false;
};

} // namespace framework
