#pragma once

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace payroll::putni {

// A date or time picker typed over as the program's other date editors are: the first digit put
// where no section is selected (after Home or a click) replaces the section under the cursor, the
// next digits go on in it, and a section filled and left moves the next digit to the section it
// reached.
template <class Editor> class UpisniPicker : public Editor {
public:
    using Editor::Editor;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool znamenka = !e->text().isEmpty() && e->text().at(0).isDigit();
        if (znamenka && this->lineEdit()->selectedText().isEmpty() && this->currentSection() != zadnja_)
            this->setSelectedSection(this->currentSection());
        zadnja_ = znamenka ? this->currentSection() : QDateTimeEdit::NoSection;
        Editor::keyPressEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        zadnja_ = QDateTimeEdit::NoSection;
        Editor::focusOutEvent(e);
    }

private:
    QDateTimeEdit::Section zadnja_ = QDateTimeEdit::NoSection;
};

} // namespace payroll::putni
